// The picture generator's ways of drawing come from several tables merged into one: a name two
// tables share would let the later one silently redraw every picture of the earlier one (the page
// chooser's ribbon once replaced the title ribbons this way).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cast.h"
#include "draw.h"

namespace assetgen {
namespace {

TEST(DrawerNames, NoTwoTablesShareAName) {
  const std::vector<std::pair<std::string, std::function<void(DrawerTable&)>>> tables = {
      {"screen cast", addScreenCastDrawers},
      {"animals", addAnimalDrawers},
      {"props", addPropDrawers},
      {"scenes", addSceneDrawers},
      {"interface", addInterfaceDrawers},
      {"games", addGameDrawers},
      {"cast", addCastDrawers},
      {"reading", addReadingDrawers},
      {"parents", addParentDrawers}};
  std::map<std::string, std::string> owner;
  for (const auto& [tableName, add] : tables) {
    DrawerTable table;
    add(table);
    for (const auto& entry : table) {
      auto [at, fresh] = owner.emplace(entry.first, tableName);
      EXPECT_TRUE(fresh) << "\"" << entry.first << "\" is drawn by both " << at->second << " and "
                         << tableName;
    }
  }
}

}  // namespace
}  // namespace assetgen
