/*
 * Builds the archive with minizip as a file in a temporary directory, then reads it back as bytes;
 * the directory goes when the function returns. If the archive cannot be created, the result is
 * empty.
 */
#include "zip_archive.h"

#include <minizip/zip.h>

#include <fstream>
#include <iterator>

#include "test_files.h"

namespace test_support {

std::string zipArchive(const std::vector<std::pair<std::string, std::string>>& entries) {
  TempDir dir("nolu-zip");
  std::string path = dir.path() + "archive.zip";
  zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
  if (!zip) return "";
  for (const auto& [name, data] : entries) {
    zip_fileinfo info{};
    zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                        Z_DEFAULT_COMPRESSION);
    zipWriteInFileInZip(zip, data.data(), static_cast<unsigned>(data.size()));
    zipCloseFileInZip(zip);
  }
  // Writes the central directory at the end of the file, so reading must wait until after this.
  zipClose(zip, nullptr);
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace test_support
