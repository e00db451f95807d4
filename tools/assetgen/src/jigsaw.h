#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// Design points, y up, as the game places its pieces.
struct PieceBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct PuzzleLevel {
  int cols = 1;
  int rows = 1;
  std::vector<std::pair<int, int>> targets;
  std::string scene;
};

struct JigsawData {
  int boardLeft = 0, boardBottom = 0, boardWidth = 0, boardHeight = 0;
  std::vector<PuzzleLevel> levels;

  static JigsawData load(const std::filesystem::path& path);
};

// How one level's picture is cut: a grid whose joints carry round knobs. The knobs go to the
// side that the pieces' targets imply (a piece centred off its cell has a knob on that side), so
// that every piece centred on its target covers its part of the board exactly.
class JigsawCut {
 public:
  JigsawCut(const JigsawData& data, int level);  // level is 1-based

  int pieces() const { return static_cast<int>(boxes_.size()); }
  const PieceBox& box(int piece) const { return boxes_[piece]; }  // piece is 0-based
  // The piece that owns the design point (x, y), or -1 outside the board.
  int owner(double x, double y) const;

 private:
  struct Knob {
    double cx, cy, radius;      // the round head
    double nx0, ny0, nx1, ny1;  // the neck, a rectangle joining it to its piece
    int piece;
  };
  int cellAt(double x, double y) const;

  const JigsawData& data_;
  int cols_, rows_;
  double cellW_, cellH_;
  std::vector<PieceBox> boxes_;
  std::vector<Knob> knobs_;
};

}  // namespace assetgen
