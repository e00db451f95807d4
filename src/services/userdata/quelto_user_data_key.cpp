// Set-up of the scramble key: from the two packaged key files, which are the two halves of one
// zip archive, or the default key of the build settings.
#include <stdexcept>

#include "app/build_settings.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/zip_reader.h"
#include "services/userdata/quelto_user_data.h"

std::string QueltoUserData::_raw;
std::string QueltoUserData::_alphabets{build_settings::kFillerAlphabet};

namespace {

constexpr const char* kFirstHalf = "internal/data/aadt.quelto";
constexpr const char* kSecondHalf = "internal/data/abdt.quelto";
constexpr const char* kArchiveName = "tbbt.zip";
// The key is the start of the second entry followed by the start of the first.
constexpr size_t kFromSecondEntry = 3;
constexpr size_t kFromFirstEntry = 100;
// Each half of a real key archive is a few hundred bytes.
constexpr size_t kMaxHalfBytes = size_t{1} << 20;

// The packaged key, or none (with its one log line) when the files cannot give one.
std::optional<std::string> packagedKey() {
  auto first = engine::files::readAll(kFirstHalf, kMaxHalfBytes);
  auto second = engine::files::readAll(kSecondHalf, kMaxHalfBytes);
  if (!first || !second) {
    engine::log("QueltoUserData: the key files cannot be read; using the default key");
    return std::nullopt;
  }
  std::string archivePath = engine::files::writableDir() + kArchiveName;
  if (!engine::files::writeAtomically(archivePath, *first + *second)) {
    engine::log("QueltoUserData: cannot write %s; using the default key", archivePath.c_str());
    return std::nullopt;
  }
  auto zip = engine::ZipReader::open(archivePath);
  if (!zip) {
    engine::log("QueltoUserData: the key archive does not open; using the default key");
    return std::nullopt;
  }
  auto firstEntry = zip->firstEntryData(kFromFirstEntry);
  auto secondEntry = firstEntry ? zip->nextEntryData(kFromSecondEntry) : std::nullopt;
  if (!firstEntry || !secondEntry) {
    engine::log(
        "QueltoUserData: the key archive has fewer than two entries; using the default key");
    return std::nullopt;
  }
  if (firstEntry->size() < kFromFirstEntry || secondEntry->size() < kFromSecondEntry) {
    engine::log("QueltoUserData: the key archive's entries are too short; using the default key");
    return std::nullopt;
  }
  return secondEntry->substr(0, kFromSecondEntry) + firstEntry->substr(0, kFromFirstEntry);
}

}  // namespace

void QueltoUserData::init() { _setSuperKey(); }

void QueltoUserData::_setSuperKey() {
  if (!engine::files::exists(kFirstHalf) || !engine::files::exists(kSecondHalf)) {
    _setKey();
    return;
  }
  if (auto key = packagedKey()) {
    _raw = std::move(*key);
  } else {
    _setKey();
  }
}

void QueltoUserData::_setKey() { _raw = std::string(build_settings::kDefaultScrambleKey); }

bool QueltoUserData::_checkSuperKey() {
  if (_raw.size() > 4) return true;
  _setSuperKey();
  engine::log("WARNING : Key Belum di set di awal");
  throw std::invalid_argument("Belum di init");
}
