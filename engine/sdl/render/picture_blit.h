// Upright pictures copied or blended one texel a pixel straight into the software renderer's
// canvas: the very bytes SDL's own blits give (its run-length-encoded alpha blit for pictures with
// alpha, its plain copy for opaque ones), without the encoding SDL makes of every picture on its
// first blit, and with the translucent pixels blended several at a time.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::sdl {

// A picture's rows as runs, for a picture blitted again and again (a window's frames): stretches
// of clear pixels are skipped, opaque ones copied, only the rest blended (with the short
// stretches among them).
class PictureRuns {
 public:
  // Needs an ARGB8888 picture with its pixels at hand (not run-length encoded by SDL).
  explicit PictureRuns(const SDL_Surface* picture);
  struct Run {
    int from, to;  // pixels [from, to) of the row
    bool opaque;
  };
  // Row y's runs, clear ones left out, left to right.
  const Run* begin(int y) const { return runs_.data() + rows_[y]; }
  const Run* end(int y) const { return runs_.data() + rows_[y + 1]; }

 private:
  std::vector<Run> runs_;
  std::vector<uint32_t> rows_;  // each row's first run, then one past the last row's last
};

// Whether every pixel of the ARGB8888 picture is opaque (then copying it gives what blending it
// gives).
bool whollyOpaque(const SDL_Surface* picture);

// Whether blitPicture draws this picture onto this canvas: an ARGB picture, not run-length
// encoded, neither tinted nor keyed, blended (onto an ARGB or xRGB canvas) or copied (onto an
// ARGB canvas). `runs`, when given, are the picture's, made for it as a blended picture.
bool canBlitPicture(const SDL_Surface* canvas, const SDL_Surface* picture,
                    const PictureRuns* runs = nullptr);

// What SDL_BlitSurface(picture, &from, canvas, &{x, y}) draws, clipped as it clips (to the
// picture and to the canvas's clip rectangle). Needs canBlitPicture with the same runs.
void blitPicture(SDL_Surface* canvas, const SDL_Surface* picture, const SDL_Rect& from, int x,
                 int y, const PictureRuns* runs = nullptr);

}  // namespace engine::sdl
