// Sound names to files: the main folder first, then the voice folder.
#include "app/global_var.h"
#include "app/story_language.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "services/audio/quelto_audio.h"
#include "services/res/quelto_res.h"

namespace {

// The voice folder of the story's language: "sfx/voices_id", or "sfx/voices_en" in English.
constexpr const char* kVoiceFolderPrefix = "sfx/voices_";
constexpr const char* kExtension = ".ogg";
// The leading "sfx" of a sound name, replaced by the voice folder.
constexpr size_t kMainFolderPrefix = 3;
constexpr size_t kExtensionLength = 4;

}  // namespace

std::string QueltoAudio::getFullPath(const std::string& name) { return name + kExtension; }

int QueltoAudio::isSFXExist(const std::string& path) {
  if (!_autoLanguage) return 1;
  if (engine::files::exists(QueltoRes::getResourcesPath() + path)) return 1;
  if (engine::files::exists(getNewPath(path))) return 2;
  engine::log("path/format SALAH!");
  return 0;
}

std::string QueltoAudio::getNewPath(const std::string& path) {
  std::string rest = path.size() > kMainFolderPrefix ? path.substr(kMainFolderPrefix) : "";
  if (_autoLanguage && rest.size() > kExtensionLength &&
      rest[rest.size() - kExtensionLength] == '.') {
    rest.resize(rest.size() - kExtensionLength);
  }
  return QueltoRes::getResourcesPath() + kVoiceFolderPrefix + languageCode(GlobalVar::language) +
         rest + kExtension;
}
