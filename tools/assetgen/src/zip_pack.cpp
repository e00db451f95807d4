/*
 * Packs the regular files under a folder into a zip archive with minizip. The relative paths are
 * collected and sorted first, because a directory walk has no fixed order; then each file is read
 * whole and written as one entry. The archive grows under a temporary name and takes its own only
 * after it has closed without error, so a failed write does not replace an earlier archive.
 */
#include "zip_pack.h"

#include <minizip/zip.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {
namespace {

namespace fs = std::filesystem;

// The match is case-sensitive: "a.PNG" is deflated.
bool storedAsIs(const fs::path& file) {
  const std::string ext = file.extension().string();
  return ext == ".png" || ext == ".jpg" || ext == ".ogg";
}

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in && !in.eof()) throw std::runtime_error("cannot read " + file.string());
  return bytes;
}

}  // namespace

void zipPack(const fs::path& dir, const fs::path& out) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), dir));
  std::sort(files.begin(), files.end());

  const fs::path temp = out.string() + ".tmp";
  zipFile zip = zipOpen64(temp.c_str(), APPEND_STATUS_CREATE);
  if (!zip) throw std::runtime_error("cannot write " + temp.string());
  bool ok = true;
  for (const auto& file : files) {
    const std::string bytes = bytesOf(dir / file);
    zip_fileinfo info{};
    info.tmz_date = {0, 0, 0, 1, 0, 2024};  // 1 January 2024: no build time in the archive
    const int method = storedAsIs(file) ? 0 : Z_DEFLATED;
    // generic_string gives forward slashes on every platform. The chain stops at the first call
    // that fails.
    ok = zipOpenNewFileInZip64(zip, file.generic_string().c_str(), &info, nullptr, 0, nullptr, 0,
                               nullptr, method, Z_DEFAULT_COMPRESSION,
                               bytes.size() >= 0xffffffff) == ZIP_OK &&
         zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK &&
         zipCloseFileInZip(zip) == ZIP_OK;
    if (!ok) break;
  }
  // zipClose stands first in the test so that the archive is closed even when an entry failed,
  // before the temporary file is removed.
  if (zipClose(zip, nullptr) != ZIP_OK || !ok) {
    fs::remove(temp);
    throw std::runtime_error("cannot write " + out.string());
  }
  fs::rename(temp, out);
}

}  // namespace assetgen
