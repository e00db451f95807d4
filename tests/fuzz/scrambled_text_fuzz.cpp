// The scrambled-text decoder on any text (it reads what another program may have left in the
// settings file), and the round trip of any text the store can hold.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "services/userdata/quelto_user_data.h"
#include "services/userdata/scrambled_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietLog();
  if (QueltoUserData::_raw.empty()) QueltoUserData::_setKey();
  const std::string& key = QueltoUserData::_raw;
  const std::string text(reinterpret_cast<const char*>(data), size);

  // Decoding never fails; one byte per number, never more than the key is long.
  FUZZ_REQUIRE(QueltoUserData::_DecryptString(text).size() <= key.size());
  QueltoUserData::_DecryptInt(text);
  QueltoUserData::_DecryptFloat(text);
  QueltoUserData::_DecryptBool(text);

  // A text no longer than the key comes back as it went in, in both forms; a longer one is
  // refused.
  for (bool nameForm : {true, false}) {
    std::optional<std::string> scrambled = QueltoUserData::_EncryptString(text, nameForm);
    if (text.size() > key.size()) {
      FUZZ_REQUIRE(!scrambled);
      continue;
    }
    FUZZ_REQUIRE(scrambled.has_value());
    FUZZ_REQUIRE(scrambled_text::isWellFormed(*scrambled, key.size()));
    FUZZ_REQUIRE(QueltoUserData::_DecryptString(*scrambled) == text);
  }
  return 0;
}
