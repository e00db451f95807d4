// The five boards of the memory card game and its fourteen card pictures.
#pragma once

#include <array>

#include "engine/base/geometry.h"

namespace games {

struct MemoryBoard {
  int cards;
  int columns;
  std::array<float, 6> columnX;  // the first `columns` entries are used
  std::array<float, 3> rowY;     // top to bottom
  float cardScale;
};

inline constexpr int kMemoryStages = 5;
inline constexpr int kMaxCards = 32;
inline constexpr int kCardPictures = 14;

// Boards 1..5 at indices 0..4.
inline constexpr std::array<MemoryBoard, kMemoryStages> kMemoryBoards{{
    {4, 2, {387, 637}, {534, 254}, 1.0f},
    {6, 3, {272, 512, 752}, {554, 254}, 0.9f},
    {8, 4, {212, 412, 612, 812}, {554, 254}, 0.8f},
    {12, 4, {212, 412, 612, 812}, {590, 399, 208}, 0.6f},
    {18, 6, {137, 287, 437, 587, 737, 887}, {584, 404, 224}, 0.6f},
}};

// Position k of a board, counted row by row from the top left.
constexpr engine::Vec2 cardPosition(const MemoryBoard& board, int k) {
  return {board.columnX[k % board.columns], board.rowY[k / board.columns]};
}

inline constexpr std::array<const char*, kCardPictures> kCardPictureFiles{
    "gfx/SceneGame04/Gambar01Jeruk.png",   "gfx/SceneGame04/Gambar02Rambutan.png",
    "gfx/SceneGame04/Gambar03Burung.png",  "gfx/SceneGame04/Gambar04Kipas.png",
    "gfx/SceneGame04/Gambar05Cermin.png",  "gfx/SceneGame04/Gambar06Vas.png",
    "gfx/SceneGame04/Gambar07Bingkai.png", "gfx/SceneGame04/Gambar08Mangkuk.png",
    "gfx/SceneGame04/Gambar09Sigung.png",  "gfx/SceneGame04/Gambar10Buntelan.png",
    "gfx/SceneGame04/Gambar11Kumbang.png", "gfx/SceneGame04/Gambar12Kadal.png",
    "gfx/SceneGame04/Gambar13Telur.png",   "gfx/SceneGame04/Gambar14AyamJago.png",
};

}  // namespace games
