// Picture decoding for the texture cache: PNG and JPEG bytes are decoded for real (SDL2_image), so
// a corrupt picture, or one in another format, is refused as on a device; the size is kept, and
// the pixels when a renderer asks for them.
#pragma once

#include <string>

#include "engine/io/texture.h"

struct SDL_Surface;

namespace engine::headless {

bool decodeImage(const std::string& bytes, Texture& out);

// Where the pixels that decodeImage made go: by default they are freed. A renderer that will
// draw the pictures (the simulator's screenshots) can have them kept with the texture instead of
// decoding the file a second time; the keeper takes the surface.
using PixelKeeper = void (*)(Texture& texture, SDL_Surface* pixels);
void setPixelKeeper(PixelKeeper keeper);

}  // namespace engine::headless
