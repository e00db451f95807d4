/*
 * Keeps a fixed table of looks by character name and hands out references into it. Each row is
 * built from the inside out: the colours and hat first, then for people the clothes, then a mark
 * for age. A name outside the table gets a plain look instead of an error, so a misspelled name
 * shows up only in the drawing.
 */
#include "style.h"

#include <map>

namespace assetgen {

namespace {

// The five colours are all plain numbers in the order skin, cloth, trim, hair, accent, so two
// swapped ones still compile and only look wrong.
Style make(unsigned skin, unsigned cloth, unsigned trim, unsigned hair, unsigned accent,
           const char* hat, bool beard = false) {
  Style s;
  s.skin = Rgb::hex(skin);
  s.cloth = Rgb::hex(cloth);
  s.trim = Rgb::hex(trim);
  s.hair = Rgb::hex(hair);
  s.accent = Rgb::hex(accent);
  s.hat = hat;
  s.beard = beard;
  s.lowerColour = s.cloth.darker(0.3);
  s.pattern = s.trim;
  return s;
}

// How a person is dressed: top garment, lower garment with its colour, batik and its colour.
Style dressed(Style s, const char* top, const char* lower, unsigned lowerColour, const char* batik,
              unsigned pattern, double build = 1) {
  // Replaces the lower colour and pattern that make() derived, so it has to wrap make(); skin,
  // hair, hat and beard pass through untouched.
  s.top = top;
  s.lower = lower;
  s.lowerColour = Rgb::hex(lowerColour);
  s.batik = batik;
  s.pattern = Rgb::hex(pattern);
  s.build = build;
  return s;
}

// Works on its own copy and returns it, so it can wrap a finished look; only the flag changes, and
// the build stays as given.
Style child(Style s) {
  s.child = true;
  return s;
}

// Sets only the flag: grey or white hair has to be given in the row itself, as "nenek" does with
// 0xe6e6e6 and the "greybun" hat.
Style old(Style s) {
  s.old = true;
  return s;
}

// Built on the first call and kept until the program ends, which is what lets styleFor() return
// references into it. Names must be unique, as a repeated key would be dropped without a word. The
// rows from "nolu" on use make() alone, so they keep the struct's defaults for top, lower, batik
// and build.
const std::map<std::string, Style>& styles() {
  static const std::map<std::string, Style> table = {
      {"raja", dressed(make(0xf0c29a, 0xc8323c, 0xf2c14e, 0x2b1d18, 0xf2c14e, "crown", true),
                       "beskap", "kain", 0x7a4a2a, "parang", 0xf2d27a, 1.3)},
      {"permaisuri", dressed(make(0xf0c29a, 0x2e9e8f, 0xf2c14e, 0x2b1d18, 0xf7e3a3, "bun"),
                             "kebaya", "kain", 0x7a4a2a, "kawung", 0xf2dcae, 0.95)},
      {"selir", dressed(make(0xf3c7a0, 0x8e4a9c, 0xf29bc8, 0x201510, 0xf29bc8, "flower"), "kebaya",
                        "kain", 0x3d2a4a, "truntum", 0xf2b8d8, 0.9)},
      {"tabib",
       old(dressed(make(0xd9a97c, 0x8a5a2b, 0xc9a46a, 0xf2efe8, 0x6b8e3a, "blangkon", true),
                   "lurik", "kain", 0x4a3326, "lereng", 0xc9a46a))},
      {"pengawal", dressed(make(0xc48a58, 0x2f4f7f, 0xf2c14e, 0x2b1d18, 0xc8323c, "helmet"),
                           "uniform", "kain", 0x3a2a20, "parang", 0xc9a46a, 1.1)},
      {"pengawal2", dressed(make(0xb97a4e, 0x3d6a9e, 0xf2c14e, 0x2b1d18, 0xc8323c, "helmet"),
                            "uniform", "kain", 0x3a2a20, "parang", 0xc9a46a, 1.1)},
      {"bayuseta", child(dressed(make(0xd9a06b, 0xf2b630, 0xc8323c, 0x2b1d18, 0xc8323c, "iket"),
                                 "vest", "sarong", 0x2f5f8a, "check", 0xc8323c))},
      {"penjualjeruk", dressed(make(0xd29a6a, 0x7baa3f, 0xf28c28, 0x2b1d18, 0xe8c77a, "caping"),
                               "shirt", "trousers", 0x4a3a2a, "plain", 0x4a3a2a)},
      {"penontongendut", dressed(make(0xd9a06b, 0xe07b39, 0x7a4a2a, 0x2b1d18, 0x2b2b2b, "peci"),
                                 "shirt", "sarong", 0x5a3a7a, "check", 0xf2c14e, 1.35)},
      {"penontoncungkring", dressed(make(0xc98f5e, 0x5aa6a0, 0x2f5f5a, 0x2b1d18, 0xc8323c, "iket"),
                                    "shirt", "sarong", 0x8a3b2e, "check", 0xf2c14e, 0.8)},
      {"orangjengkel", dressed(make(0xc98f5e, 0x8a3b2e, 0x4a2a1a, 0x2b1d18, 0x2b2b2b, "peci", true),
                               "shirt", "sarong", 0x2f4f7f, "check", 0x9aa7b8, 1.15)},
      {"rakyat1", dressed(make(0xd9a06b, 0x4f9d57, 0xf2c14e, 0x2b1d18, 0xc8323c, "peci"), "shirt",
                          "sarong", 0x7a4a2a, "check", 0xf2c14e)},
      {"rakyat2", dressed(make(0xe0ae84, 0xe8a23a, 0x7a4a2a, 0x2b1d18, 0xf29bc8, "bun"), "kebaya",
                          "kain", 0x7a4a2a, "kawung", 0xf2dcae)},
      {"rakyat3", child(dressed(make(0xc98f5e, 0x4a7fc1, 0xf2f2f2, 0x2b1d18, 0xf2c14e, "iket"),
                                "shirt", "sarong", 0xc8323c, "check", 0xf2f2f2))},
      {"rakyat4", dressed(make(0xd9a06b, 0xd9534f, 0xf7e3a3, 0x2b1d18, 0x2b2b2b, "caping"), "shirt",
                          "trousers", 0x4a3a2a, "plain", 0x4a3a2a)},
      {"rakyat5", child(dressed(make(0xf0be94, 0x8e6bb0, 0xf2c14e, 0x2b1d18, 0xf29bc8, "flower"),
                                "kebaya", "kain", 0x2e9e8f, "truntum", 0xf2dcae))},
      {"nenek", old(dressed(make(0xe0ae84, 0x8e6bb0, 0xf2c14e, 0xe6e6e6, 0xf7e3a3, "greybun"),
                            "kebaya", "kain", 0x7a4a2a, "kawung", 0xf2dcae))},
      {"nolu", make(0xf59a3c, 0xf59a3c, 0xffffff, 0x7a3d12, 0x4a9fe0, "none")},
      {"jago", make(0xf2c14e, 0xb8402a, 0xe0302b, 0x1f3b34, 0xf2a83a, "none")},
      {"musuh", make(0xf2c14e, 0xecebe4, 0xe0302b, 0x8a8a8a, 0xf2a83a, "none")},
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

// The reference points to static data, either a row or the neutral look, so callers may keep it
// but not change it. The match is exact, including case.
const Style& styleFor(const std::string& name) {
  static const Style neutral = make(0xe0ae84, 0x9aa7b8, 0xf2f2f2, 0x3b2a22, 0xf2c14e, "none");
  const auto& table = styles();
  const auto found = table.find(name);
  return found == table.end() ? neutral : found->second;
}

}  // namespace assetgen
