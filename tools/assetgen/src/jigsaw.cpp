/*
 * Works out how a board picture is cut into jigsaw pieces from nothing but the grid and the target
 * centre of each piece. The constructor measures how far each target lies off its cell centre,
 * lets solveLine turn those shifts into knob owners per row and per column, and then builds the
 * piece boxes and knob shapes. After that the object is fixed, and owner answers point queries
 * from the knobs first and the plain grid second.
 */
#include "jigsaw.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace assetgen {

namespace {

// Gives 0 only for an exact zero, so a piece counts as unshifted only when its target is exactly
// its cell centre.
int sign(double v) { return (v > 0) - (v < 0); }

// Knob owners along one line of pieces: flag i is true when piece i owns the knob on its joint
// with piece i + 1. offsets[i] = knob after - knob before, each 0 or 1.
std::vector<int> solveLine(const std::vector<int>& offsets) {
  const int n = static_cast<int>(offsets.size());
  // Tries each ownership pattern, so the cost doubles with each piece. At most one can fit,
  // because the first offset fixes the first flag and each later offset the next. Offsets {1, 0,
  // -1} give flags {1, 0}: piece 0 owns the first knob and piece 2 the second.
  for (int bits = 0; bits < (1 << (n - 1)); ++bits) {
    bool ok = true;
    for (int i = 0; i < n && ok; ++i) {
      const int after = i < n - 1 ? (bits >> i) & 1 : 0;
      const int before = i > 0 ? 1 - ((bits >> (i - 1)) & 1) : 0;
      ok = after - before == offsets[i];
    }
    if (ok) {
      std::vector<int> flags(n > 1 ? n - 1 : 0);
      for (int i = 0; i + 1 < n; ++i) flags[i] = (bits >> i) & 1;
      return flags;
    }
  }
  throw std::runtime_error("the puzzle targets do not describe a cut");
}

}  // namespace

JigsawData JigsawData::load(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  const auto root = nlohmann::json::parse(in);
  JigsawData data;
  const auto& board = root.at("board");
  data.boardLeft = board[0];
  data.boardBottom = board[1];
  data.boardWidth = board[2];
  data.boardHeight = board[3];
  for (const auto& item : root.at("levels")) {
    PuzzleLevel level;
    level.cols = item.at("grid")[0];
    level.rows = item.at("grid")[1];
    for (const auto& t : item.at("targets")) level.targets.emplace_back(t[0], t[1]);
    level.scene = item.value("scene", "");
    data.levels.push_back(std::move(level));
  }
  return data;
}

// Keeps a reference to data, which must outlive the cut. A level outside the list throws from
// at().
JigsawCut::JigsawCut(const JigsawData& data, int level) : data_(data) {
  const PuzzleLevel& lv = data.levels.at(level - 1);
  cols_ = lv.cols;
  rows_ = lv.rows;
  cellW_ = static_cast<double>(data.boardWidth) / cols_;
  cellH_ = static_cast<double>(data.boardHeight) / rows_;
  const int n = cols_ * rows_;
  if (static_cast<int>(lv.targets.size()) != n)
    throw std::runtime_error("targets do not fill the grid");
  const double top = data.boardBottom + data.boardHeight;
  std::vector<double> dx(n), dy(n);
  double knobW = 0, knobH = 0;
  for (int k = 0; k < n; ++k) {
    const int c = k % cols_, r = k / cols_;
    // A knob on one side moves the centre of the piece's box by half the knob depth, hence the
    // doubling below: a 100 wide cell with a 20 deep knob has a 120 wide box centred 10 off.
    dx[k] = lv.targets[k].first - (data.boardLeft + (c + 0.5) * cellW_);
    dy[k] = lv.targets[k].second - (top - (r + 0.5) * cellH_);
    knobW = std::max(knobW, 2 * std::abs(dx[k]));
    knobH = std::max(knobH, 2 * std::abs(dy[k]));
  }
  // outLeft[k] etc.: whether piece k carries a knob on that side.
  std::vector<int> outLeft(n), outRight(n), outTop(n), outBottom(n);
  for (int r = 0; r < rows_; ++r) {
    std::vector<int> offsets(cols_);
    for (int c = 0; c < cols_; ++c) offsets[c] = sign(dx[r * cols_ + c]);
    const auto flags = solveLine(offsets);
    for (int c = 0; c + 1 < cols_; ++c) {
      outRight[r * cols_ + c] = flags[c];
      outLeft[r * cols_ + c + 1] = 1 - flags[c];
    }
  }
  for (int c = 0; c < cols_; ++c) {
    // Walking down a column, the knob "after" a piece is on its bottom side.
    std::vector<int> offsets(rows_);
    // Rows count downwards but y points up, so a bottom knob gives a negative dy; the minus turns
    // it into the +1 that solveLine expects.
    for (int r = 0; r < rows_; ++r) offsets[r] = -sign(dy[r * cols_ + c]);
    const auto flags = solveLine(offsets);
    for (int r = 0; r + 1 < rows_; ++r) {
      outBottom[r * cols_ + c] = flags[r];
      outTop[(r + 1) * cols_ + c] = 1 - flags[r];
    }
  }
  for (int k = 0; k < n; ++k) {
    const int c = k % cols_, r = k / cols_;
    const double cellLeft = data.boardLeft + c * cellW_, cellTop = top - r * cellH_;
    PieceBox b;
    b.left = static_cast<int>(std::lround(cellLeft - knobW * outLeft[k]));
    b.top = static_cast<int>(std::lround(cellTop + knobH * outTop[k]));
    b.width = static_cast<int>(std::lround(cellW_ + knobW * (outLeft[k] + outRight[k])));
    b.height = static_cast<int>(std::lround(cellH_ + knobH * (outTop[k] + outBottom[k])));
    boxes_.push_back(b);
  }
  // Knob shapes: a head of radius 0.55 of the knob depth whose far edge touches the box edge.
  auto addKnob = [&](int owner, double jx, double jy, int dirX, int dirY, double depth) {
    Knob knob;
    // With depth 20 the radius is 11 and the centre lies 9 past the joint, so the head ends
    // exactly 20 out.
    knob.radius = depth * 0.55;
    knob.cx = jx + dirX * (depth - knob.radius);
    knob.cy = jy + dirY * (depth - knob.radius);
    const double neck = knob.radius * 0.6;
    knob.nx0 = std::min(jx, knob.cx) - (dirX == 0 ? neck : 0);
    knob.nx1 = std::max(jx, knob.cx) + (dirX == 0 ? neck : 0);
    knob.ny0 = std::min(jy, knob.cy) - (dirY == 0 ? neck : 0);
    knob.ny1 = std::max(jy, knob.cy) + (dirY == 0 ? neck : 0);
    knob.piece = owner;
    knobs_.push_back(knob);
  };
  for (int k = 0; k < n; ++k) {
    const int c = k % cols_, r = k / cols_;
    const double midY = top - (r + 0.5) * cellH_, midX = data.boardLeft + (c + 0.5) * cellW_;
    // Each joint is handled once, by the piece to its left or above it.
    if (c + 1 < cols_) {
      const double jx = data.boardLeft + (c + 1) * cellW_;
      if (outRight[k])
        addKnob(k, jx, midY, 1, 0, knobW);
      else
        addKnob(k + 1, jx, midY, -1, 0, knobW);
    }
    if (r + 1 < rows_) {
      const double jy = top - (r + 1) * cellH_;
      if (outBottom[k])
        addKnob(k, midX, jy, 0, -1, knobH);
      else
        addKnob(k + cols_, midX, jy, 0, 1, knobH);
    }
  }
}

int JigsawCut::cellAt(double x, double y) const {
  const double top = data_.boardBottom + data_.boardHeight;
  // The right and bottom edges are excluded because a point on them would give column cols_ or row
  // rows_.
  if (x < data_.boardLeft || x >= data_.boardLeft + data_.boardWidth || y <= data_.boardBottom ||
      y > top)
    return -1;
  const int c = static_cast<int>((x - data_.boardLeft) / cellW_);
  const int r = static_cast<int>((top - y) / cellH_);
  return r * cols_ + c;
}

int JigsawCut::owner(double x, double y) const {
  const int cell = cellAt(x, y);
  if (cell < 0) return -1;
  // Knobs come before the cell because a knob lies in the neighbour's cell and must win there.
  for (const auto& knob : knobs_) {
    const bool inHead = std::hypot(x - knob.cx, y - knob.cy) <= knob.radius;
    const bool inNeck = x >= knob.nx0 && x <= knob.nx1 && y >= knob.ny0 && y <= knob.ny1;
    if (inHead || inNeck) return knob.piece;
  }
  return cell;
}

}  // namespace assetgen
