// The key set-up from the two packaged key files (the halves of one zip archive) on any bytes:
// the first two input bytes say where the archive is cut in two. Whatever the files hold, the
// store ends up with the packaged key (103 bytes) or the default key, and the archive reader
// walks every entry without a fault.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/build_settings.h"
#include "engine/io/files.h"
#include "engine/io/zip_reader.h"
#include "fuzz_check.h"
#include "services/userdata/quelto_user_data.h"

namespace {

const std::string& folder() {
  static const std::string dir = [] {
    std::string d = fuzz::scratchFolder("keys");
    std::filesystem::create_directories(d + "internal/data");
    engine::files::setSearchPaths({d});
    engine::files::setWritableDir(d + "data");
    return d;
  }();
  return dir;
}

constexpr size_t kPackagedKeySize = 103;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietLog();
  const std::string& dir = folder();
  if (size < 2) return 0;
  const std::string archive(reinterpret_cast<const char*>(data) + 2, size - 2);
  const size_t cut = std::min<size_t>(archive.size(), data[0] | (data[1] << 8));
  FUZZ_REQUIRE(fuzz::writeInput(dir + "internal/data/aadt.quelto", archive.substr(0, cut)));
  FUZZ_REQUIRE(fuzz::writeInput(dir + "internal/data/abdt.quelto", archive.substr(cut)));

  QueltoUserData::_raw.clear();
  QueltoUserData::_setSuperKey();
  FUZZ_REQUIRE(QueltoUserData::_raw.size() == kPackagedKeySize ||
               QueltoUserData::_raw == build_settings::kDefaultScrambleKey);

  if (auto zip = engine::ZipReader::open(engine::files::writableDir() + "tbbt.zip")) {
    int entries = 0;
    for (auto entry = zip->firstEntryData(); entry && entries < 64; entry = zip->nextEntryData()) {
      ++entries;
    }
  }
  return 0;
}
