#include "style.h"

#include <map>

namespace assetgen {

namespace {

Style make(unsigned skin, unsigned cloth, unsigned trim, unsigned hair, unsigned accent,
           const char* hat, bool beard = false) {
  return {Rgb::hex(skin), Rgb::hex(cloth), Rgb::hex(trim), Rgb::hex(hair), Rgb::hex(accent), hat,
          beard};
}

const std::map<std::string, Style>& styles() {
  static const std::map<std::string, Style> table = {
      {"raja", make(0xf2c29b, 0xc8323c, 0xf2c14e, 0x3b2a22, 0xf2c14e, "crown", true)},
      {"permaisuri", make(0xf0be94, 0x2e9e8f, 0xf2c14e, 0x2b1d18, 0xf7e3a3, "bun")},
      {"selir", make(0xf3c7a0, 0xa0449c, 0xf29bc8, 0x201510, 0xf29bc8, "flower")},
      {"tabib", make(0xe0ae84, 0xb8742e, 0x6b8e3a, 0xf5f0e6, 0x6b8e3a, "turban", true)},
      {"pengawal", make(0xd9a06b, 0x2f5fa8, 0xf2c14e, 0x2b1d18, 0x9aa7b8, "helmet")},
      {"pengawal2", make(0xc98f5e, 0x3d7dc4, 0xf2c14e, 0x2b1d18, 0x9aa7b8, "helmet")},
      {"bayuseta", make(0xd9a06b, 0xf2b630, 0xc8323c, 0x2b1d18, 0x7a4a2a, "iket")},
      {"penjualjeruk", make(0xd29a6a, 0x7baa3f, 0xf28c28, 0x2b1d18, 0xe8c77a, "caping")},
      {"penontongendut", make(0xd9a06b, 0xe07b39, 0x7a4a2a, 0x2b1d18, 0x2b2b2b, "peci")},
      {"penontoncungkring", make(0xc98f5e, 0x5aa6a0, 0x2f5f5a, 0x2b1d18, 0xc8323c, "iket")},
      {"orangjengkel", make(0xc98f5e, 0x8a3b2e, 0x4a2a1a, 0x2b1d18, 0x2b2b2b, "peci", true)},
      {"rakyat1", make(0xd9a06b, 0x4f9d57, 0xf2c14e, 0x2b1d18, 0xc8323c, "peci")},
      {"rakyat2", make(0xe0ae84, 0xe8a23a, 0x7a4a2a, 0x2b1d18, 0xf29bc8, "bun")},
      {"rakyat3", make(0xc98f5e, 0x4a7fc1, 0xf2f2f2, 0x2b1d18, 0xf2c14e, "iket")},
      {"rakyat4", make(0xd9a06b, 0xd9534f, 0xf7e3a3, 0x2b1d18, 0x2b2b2b, "caping")},
      {"rakyat5", make(0xf0be94, 0x8e6bb0, 0xf2c14e, 0x2b1d18, 0xf29bc8, "flower")},
      {"nenek", make(0xe8b590, 0x8e6bb0, 0xf2c14e, 0xe6e6e6, 0xf7e3a3, "bun")},
      {"nolu", make(0xf59a3c, 0xf59a3c, 0xffffff, 0x7a3d12, 0x4a9fe0, "none")},
      {"jago", make(0xf2c14e, 0xd9662b, 0xe0302b, 0x2e4a3a, 0xf2a83a, "none")},
      {"musuh", make(0xf2c14e, 0xd8d2c4, 0xe0302b, 0x6b6b6b, 0xf2a83a, "none")},
      {"garuda", make(0xf2c14e, 0xb07a3a, 0xf7e3c4, 0x6b4420, 0xf2a83a, "none")},
      {"elang", make(0xf2c14e, 0x8a5a2b, 0xf7f2e6, 0x5a3a1a, 0xf2a83a, "none")},
      {"anakayam", make(0xf28c28, 0xf7d64a, 0xf2b630, 0xf2b630, 0xf28c28, "none")},
      {"sigung", make(0xf2f2f2, 0x2b2b35, 0xf2f2f2, 0x2b2b35, 0xf29bc8, "none")},
      {"badak", make(0xb8b8bf, 0x8e8e96, 0xf7f2e6, 0x6b6b73, 0xf29bc8, "none")},
      {"bunglon", make(0xf2c14e, 0x5daa3c, 0xa6d65a, 0x3b7a2a, 0xe8a23a, "none")},
      {"kumbang", make(0xf2c14e, 0x2c4f8f, 0x6fa8dc, 0x1b2f55, 0xbfe3ff, "none")},
      {"belalang", make(0xf2c14e, 0x7cc242, 0xb5e07a, 0x4a8a2a, 0xe8a23a, "none")},
  };
  return table;
}

}  // namespace

const Style& styleFor(const std::string& name) {
  static const Style neutral = make(0xe0ae84, 0x9aa7b8, 0xf2f2f2, 0x3b2a22, 0xf2c14e, "none");
  const auto& table = styles();
  const auto found = table.find(name);
  return found == table.end() ? neutral : found->second;
}

}  // namespace assetgen
