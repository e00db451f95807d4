// The two charts of the progress page, built from the kept days of the record.
//
// Pages per day ("ProgressChart"): one column a day for the last 60 days, today at the right
// ("ChartDay60"; "ChartDay1" is 59 days ago; a day without pages has no column). A column is as
// tall as the pages opened that day; from its foot, the pages read to the end in read to me
// (teal) and by myself (orange); the pale rest was opened and left before the end.
//
// Stars per game ("ProgressGame1" to "ProgressGame4"): the game's picture, five stars filled to
// the stars its runs earned on average, and the runs, stars and best score in words.
#pragma once

#include <vector>

#include "engine/nodes/node.h"
#include "services/progress/day_record.h"

namespace parents {

inline constexpr float kChartWidth = 840;
inline constexpr float kChartHeight = 160;

// Its lower-left corner is the foot of the first day's column.
engine::NodePtr dayChart(const std::vector<progress::DayRecord>& days, int today);

// The cell of game 1..4, centred on its own position, from the days added up.
engine::NodePtr gameCell(int game, const progress::DayRecord& total);

// The height the chart's scale reaches: at least 4 pages, then a round number above the most.
int chartScale(int mostPages);

}  // namespace parents
