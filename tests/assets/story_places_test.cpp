// The generator places the story parts where their pages' tables put them, and refuses a manifest
// that disagrees with the tables.
#include "story_places.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "manifest.h"

namespace {

// Page 3 shows a backdrop, a hand sheet and a fruit twice, in the form nolu-story-pages writes.
const nlohmann::json kPages = nlohmann::json::parse(R"({"3": {"parts": [
  {"picture": "Backdrop3.jpg", "copy": 0, "pos": [512, 384], "anchor": [0.5, 0.5]},
  {"picture": "Tangan.png", "copy": 0, "pos": [290, 536], "anchor": [0.1, 0.2],
   "rotation": 60, "sheet": [30, 40]},
  {"picture": "Buah.png", "copy": 1, "pos": [200, 722], "anchor": [0.5, 0.5]},
  {"picture": "Buah.png", "copy": 2, "pos": [100, 649], "anchor": [0.5, 0.5]}
], "characters": [], "delays": [5.5, 5.5, 5.5]}})");

const char* kBackdrop =
    R"({"file": "gfx/SceneRead03/Backdrop3.jpg", "size": [1024, 768], "make": "backdrop"})";
// Agrees with kPages: two cells of 30 by 40 fill the width of 60, and the cell size equals the
// table's "sheet" [30, 40].
const char* kHand =
    R"({"file": "gfx/SceneRead03/Tangan.png", "size": [60, 40], "make": "cast", "cells": [30, 40, 2]})";
const char* kFruit = R"({"file": "gfx/SceneRead03/Buah.png", "size": [40, 40], "make": "cast"})";

// Joins the entries into one manifest text and parses it. An empty hand or fruit is left out,
// which lets a case lack a picture that its page shows.
assetgen::Manifest manifestOf(const std::string& backdrop, const std::string& hand,
                              const std::string& fruit) {
  std::string files = backdrop;
  for (const std::string* entry : {&hand, &fruit}) {
    // The comma goes in only after an earlier entry, so with an empty hand the list is still valid
    // JSON: backdrop, comma, fruit.
    if (!entry->empty()) files += (files.empty() ? "" : ",") + *entry;
  }
  return assetgen::Manifest::parse(R"({"files": [)" + files + "]}");
}

TEST(StoryPlaces, EachPictureTakesThePlaceOfItsFirstCopyAndTheBackdropNone) {
  auto manifest = manifestOf(kBackdrop, kHand, kFruit);
  assetgen::placeStoryParts(manifest, kPages);
  const auto& hand = manifest.find("gfx/SceneRead03/Tangan.png")->data;
  EXPECT_EQ(hand["at"], (nlohmann::json{290, 536}));
  EXPECT_EQ(hand["anchor"], (nlohmann::json{0.1, 0.2}));
  // The table lists this picture at [200, 722] as copy 1 and at [100, 649] as copy 2; the single
  // entry takes the former.
  EXPECT_EQ(manifest.find("gfx/SceneRead03/Buah.png")->data["at"], (nlohmann::json{200, 722}));
  // kPages does give the backdrop a "pos" and an "anchor", so their absence here shows that
  // placing skips it.
  const auto& backdrop = manifest.find("gfx/SceneRead03/Backdrop3.jpg")->data;
  EXPECT_FALSE(backdrop.contains("at"));
  EXPECT_FALSE(backdrop.contains("anchor"));
}

struct Disagreement {
  const char* what;
  std::string hand;  // the manifest's entry for Tangan.png, empty: none
  // A piece of the expected message, specific enough that a refusal for another reason does not
  // pass.
  const char* reported;
};

class StoryPlacesRefuse : public testing::TestWithParam<Disagreement> {};

TEST_P(StoryPlacesRefuse, AManifestThatDisagreesWithThePageTables) {
  auto manifest = manifestOf(kBackdrop, GetParam().hand, kFruit);
  try {
    assetgen::placeStoryParts(manifest, kPages);
    // FAIL records the failure and returns from the test, so reaching it does not run the handler
    // below.
    FAIL() << "accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().reported), std::string::npos) << e.what();
  }
}

// The second case repeats the table's own numbers and is still refused. In the third, three cells
// of 20 also fill the width of 60, so the mismatch shows only against the sheet's 30 by 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoryPlacesRefuse,
    testing::Values(
        Disagreement{"lacks the picture", "",
                     "shows gfx/SceneRead03/Tangan.png, which the manifest lacks"},
        Disagreement{"places it itself",
                     R"({"file": "gfx/SceneRead03/Tangan.png", "size": [60, 40], "make": "cast",
                         "cells": [30, 40, 2], "at": [290, 536], "anchor": [0.1, 0.2]})",
                     "Tangan.png: a story part's \"at\" and \"anchor\" come from its page's table"},
        Disagreement{"cuts other cells",
                     R"({"file": "gfx/SceneRead03/Tangan.png", "size": [60, 40], "make": "cast",
                         "cells": [20, 40, 3]})",
                     "Tangan.png: the manifest's \"cells\" are not the sheet"},
        Disagreement{"is no sheet",
                     R"({"file": "gfx/SceneRead03/Tangan.png", "size": [60, 40], "make": "cast"})",
                     "Tangan.png: the manifest's \"cells\" are not the sheet"}),
    [](const testing::TestParamInfo<Disagreement>& info) {
      // GoogleTest takes only letters, digits and underscores in these names, and no duplicates.
      // Only spaces are dropped here, so "is no sheet" becomes "isnosheet", and a label with other
      // punctuation would not be accepted.
      std::string name;
      for (const char* c = info.param.what; *c; ++c) {
        if (*c != ' ') name += *c;
      }
      return name;
    });

TEST(StoryPlaces, AMissingLayoutFileIsAnError) {
  EXPECT_THROW(assetgen::readStoryPages("/nonexistent/pages.json"), std::runtime_error);
}

}  // namespace
