// Picture decoding for the texture cache with SDL_image (PNG, JPEG and whatever else it reads).
// The decoded pixels ride along in Texture::handle until a renderer uploads them.
#pragma once

#include <SDL.h>

#include "engine/io/texture_cache.h"

namespace engine::sdl {

ImageDecoder sdlImageDecoder();

// The pixels this decoder left in the texture, or null when the handle is not ours (another
// backend decoded it, or a renderer already took them).
SDL_Surface* decodedSurface(const Texture& texture);

}  // namespace engine::sdl
