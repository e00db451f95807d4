/*
 * Maps the language number to a code and puts that code into file names.
 */
#include "app/story_language.h"

std::string languageCode(int language) { return language == 1 ? "en" : "id"; }

std::string inLanguage(const std::string& file, int language) {
  const std::string code = languageCode(language);
  if (code == "id") return file;
  const size_t dot = file.rfind('.');
  // A dot followed by a slash belongs to a folder: "a.b/c" becomes "a.b/c_en".
  if (dot == std::string::npos || file.find('/', dot) != std::string::npos)
    return file + "_" + code;
  return file.substr(0, dot) + "_" + code + file.substr(dot);
}
