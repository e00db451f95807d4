/*
 * Draws the parents' two charts from day records as trees of coloured bars, labels and sprites.
 * The day chart finds the busiest day, rounds it up to a scale, and turns that into a height per
 * page which its columns share. The game cell works from one record of totals and shows a single
 * game. Both return finished nodes that do not follow later changes, so new figures need new
 * nodes.
 */
#include "scenes/parents/progress_chart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/nodes/layer.h"
#include "scenes/common/scene_sprites.h"
#include "scenes/parents/parent_page.h"
#include "scenes/parents/progress_words.h"
#include "services/progress/progress_record.h"

namespace parents {
namespace {

using engine::Color4B;
using engine::LayerColor;
using engine::Vec2;

constexpr engine::Size kGameCellSize{240, 130};
// With 60 kept days each day gets a slot of 840 / 60 = 14, of which the column fills 11.
constexpr float kColumnStep = kChartWidth / progress::kKeptDays;
constexpr float kColumnWidth = kColumnStep - 3;
constexpr Color4B kInkColour{0x3b, 0x2a, 0x22, 255};
constexpr Color4B kOpenedColour{0xf6, 0xe2, 0xbb, 255};
constexpr Color4B kReadToMeColour{0x2e, 0x9e, 0x8f, 255};
constexpr Color4B kByMyselfColour{0xf5, 0x9a, 0x3c, 255};
constexpr Color4B kGridColour{0x3b, 0x2a, 0x22, 50};

engine::Node* addBar(engine::Node& parent, Color4B colour, float x, float y, float w, float h,
                     const std::string& name) {
  auto bar = LayerColor::create(colour, w, h);
  bar->setPosition(x, y);
  bar->setName(name);
  parent.addChild(bar);
  return bar.get();
}

void addText(engine::Node& parent, const std::string& words, float size, engine::Size box,
             Vec2 centre, engine::TextHAlign align, const std::string& name) {
  auto label = text(words, size, false, box, align, kInk);
  label->setPosition(centre);
  label->setName(name);
  parent.addChild(label);
}

// One day's column: an ink edge round the pale opened part, with the read parts from its foot.
engine::NodePtr dayColumn(const progress::DayRecord& day, float unit, int index) {
  // With a scale of 8 a page is 160 / 8 = 20 high. A day with 7 pages opened, 3 read to me and 2
  // by myself is 140 high: teal from 0 to 60, orange from 60 to 100, pale above.
  auto column = engine::Node::create();
  const std::string name = "ChartDay" + std::to_string(index);
  column->setName(name);
  // The larger count is taken, so the read parts fit even on a day with more pages read than
  // opened.
  const float opened = static_cast<float>(std::max(day.pagesOpenedInAll(), day.pagesReadInAll()));
  // At least 2 high, so that one page on a scale of 200, only 0.8 high, can still be seen.
  const float height = std::max(2.0f, opened * unit);
  // Added first, so that it lies behind the others and shows 1 wide at the sides and top; the
  // chart's axis closes the foot.
  addBar(*column, kInkColour, -1, 0, kColumnWidth + 2, height + 1, name + "Edge");
  addBar(*column, kOpenedColour, 0, 0, kColumnWidth, height, name + "Opened");
  float foot = 0;
  const std::pair<int, Color4B> parts[] = {
      {day.pagesRead[static_cast<int>(progress::ReadingMode::ReadToMe)], kReadToMeColour},
      {day.pagesRead[static_cast<int>(progress::ReadingMode::ByMyself)], kByMyselfColour}};
  const char* names[] = {"ReadToMe", "ByMyself"};
  for (int p = 0; p < 2; ++p) {
    if (parts[p].first == 0) continue;
    const float h = std::min(height - foot, static_cast<float>(parts[p].first) * unit);
    addBar(*column, parts[p].second, 0, foot, kColumnWidth, h, name + names[p]);
    foot += h;
  }
  column->setContentSize({kColumnWidth, height});
  // Half of the 3 left free goes on each side: day 60 starts at 59 * 14 + 1.5 = 827.5 and ends at
  // 838.5, inside the 840.
  column->setPosition(static_cast<float>(index - 1) * kColumnStep + 1.5f, 0);
  return column;
}

}  // namespace

int chartScale(int mostPages) {
  // The floor of 4 also keeps the height per page finite when there are no pages.
  if (mostPages <= 4) return 4;
  // The step widens with the count, and a count already on a step stays: 7 gives 8, 20 gives 20,
  // 21 gives 25, 51 gives 60.
  const int step = mostPages <= 20 ? 2 : mostPages <= 50 ? 5 : 10;
  return (mostPages + step - 1) / step * step;
}

engine::NodePtr dayChart(const std::vector<progress::DayRecord>& days, int today) {
  auto chart = engine::Node::create();
  chart->setName("ProgressChart");
  chart->setContentSize({kChartWidth, kChartHeight});
  int most = 0;
  for (const progress::DayRecord& day : days) {
    most = std::max({most, day.pagesOpenedInAll(), day.pagesReadInAll()});
  }
  const int scale = chartScale(most);
  const float unit = kChartHeight / static_cast<float>(scale);
  addBar(*chart, kGridColour, 0, kChartHeight, kChartWidth, 1, "ChartTop");
  addBar(*chart, kGridColour, 0, kChartHeight / 2, kChartWidth, 1, "ChartMiddle");
  addText(*chart, std::to_string(scale), 18, {44, 24}, Vec2(-28, kChartHeight),
          engine::TextHAlign::Right, "ChartScale");
  addText(*chart, std::to_string(scale / 2), 18, {44, 24}, Vec2(-28, kChartHeight / 2),
          engine::TextHAlign::Right, "ChartHalfScale");
  // Today counts as one of the days, so the first is 59 back and gets index 1, and today gets
  // index 60.
  const int first = today - progress::kKeptDays + 1;
  for (const progress::DayRecord& day : days) {
    // A day without pages is left out here, or the least height of 2 would still draw it a column.
    if (day.day < first || day.day > today ||
        std::max(day.pagesOpenedInAll(), day.pagesReadInAll()) == 0)
      continue;
    chart->addChild(dayColumn(day, unit, day.day - first + 1));
  }
  addBar(*chart, kInkColour, -2, -2, kChartWidth + 4, 2, "ChartAxis");
  addText(*chart, shortDate(first), 17, {120, 22}, Vec2(60, -16), engine::TextHAlign::Left,
          "ChartFirstDay");
  // Day first + 30 is column 31, whose slot starts at 30 * 14 = 420, the middle of the chart.
  addText(*chart, shortDate(first + progress::kKeptDays / 2), 17, {120, 22},
          Vec2(kChartWidth / 2, -16), engine::TextHAlign::Center, "ChartMiddleDay");
  addText(*chart, "hari ini", 17, {120, 22}, Vec2(kChartWidth - 60, -16), engine::TextHAlign::Right,
          "ChartToday");
  if (most == 0) {
    addText(*chart, "Belum ada halaman yang dibuka dalam 60 hari terakhir.", 22, {kChartWidth, 40},
            Vec2(kChartWidth / 2, kChartHeight / 2 + 30), engine::TextHAlign::Center, "ChartEmpty");
  }
  return chart;
}

engine::NodePtr gameCell(int game, const progress::DayRecord& total) {
  // Games count from 1 and the array from 0, so game must lie in 1 to 4.
  const progress::GameDay& g = total.games[game - 1];
  auto cell = engine::Node::create();
  const std::string name = "ProgressGame" + std::to_string(game);
  cell->setName(name);
  cell->setContentSize(kGameCellSize);
  cell->setAnchorPoint({0.5f, 0.5f});
  // Places from the cell's centre.
  const Vec2 c(kGameCellSize.width / 2, kGameCellSize.height / 2);
  engine::Sprite* picture =
      scenes::addSprite(cell.get(), "ButtonPermainan" + std::to_string(game) + ".png",
                        name + "Picture", c + Vec2(-58, 0));
  picture->setScale(0.42f);
  // Rounded to the nearest whole star: 7 stars in 2 plays is 3.5 and gives 4 gold stars and 1
  // grey. The test keeps a game without plays from dividing by zero.
  const int average =
      g.plays > 0 ? static_cast<int>(std::lround(static_cast<double>(g.stars) / g.plays)) : 0;
  for (int s = 0; s < 5; ++s) {
    engine::Sprite* star = scenes::addSprite(
        cell.get(), s < average ? "ResultsBintangGold.png" : "ResultsBintangAbu.png",
        name + "Star" + std::to_string(s + 1), c + Vec2(10 + 24.0f * static_cast<float>(s), 36));
    star->setScale(0.27f);
  }
  const std::string plays =
      g.plays == 0 ? "belum dimainkan" : std::to_string(g.plays) + "x dimainkan";
  const engine::Size line{130, 22};
  addText(*cell, plays, 17, line, c + Vec2(60, 8), engine::TextHAlign::Left, name + "Plays");
  addText(*cell, std::to_string(g.stars) + " bintang", 17, line, c + Vec2(60, -16),
          engine::TextHAlign::Left, name + "Stars");
  // The jigsaw is rated by its stars alone: it has no score.
  const std::string best =
      game == 2 || g.plays == 0 ? "" : "skor terbaik " + std::to_string(g.bestScore);
  addText(*cell, best, 17, line, c + Vec2(60, -40), engine::TextHAlign::Left, name + "BestScore");
  return cell;
}

}  // namespace parents
