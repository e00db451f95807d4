/*
 * Decodes a picture of the pack with SDL_image into tightly packed RGBA bytes, the form that at()
 * indexes by width alone.
 */
#include "pack_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

PackImage PackImage::load(const std::string& relativePath) {
  const std::string path = std::string(NOLU_PACK_DIR) + "/" + relativePath;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) throw std::runtime_error("cannot load " + path);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  PackImage image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  // SDL may pad rows, making pitch larger than w * 4, so each row is copied separately without its
  // padding.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&image.rgba[static_cast<size_t>(y) * rgba->w * 4],
                static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return image;
}
