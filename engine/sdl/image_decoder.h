// Picture decoding for the texture cache with SDL_image (PNG and JPEG). The texture cache gets the
// picture's size from its header at once, after a check that the file is whole; the pixels are
// decoded by worker threads meanwhile (a scene's pictures at once, in parallel, off the main
// thread), into the layout the renderers upload. They ride along in Texture::handle until a
// renderer takes them, which waits for them only if they are not ready yet.
#pragma once

#include <SDL.h>

#include "engine/io/texture_cache.h"

namespace engine::sdl {

ImageDecoder sdlImageDecoder();

enum class Decode { Done, Pending, NotOurs };

// Takes the pixels this decoder made for the texture (ARGB8888; null when the file did not decode,
// logged), waiting for them if they are still being decoded and `wait` is set; the caller owns
// them then. NotOurs when the handle is not ours (another backend decoded it, or a renderer
// already took them).
Decode takeDecodedSurface(Texture& texture, bool wait, SDL_Surface*& surface);

// Pixels another decoder made for the texture (in any layout; the surface is taken), kept in it
// as if this decoder had made them, so that a renderer takes them instead of reading the file.
void keepDecodedSurface(Texture& texture, SDL_Surface* surface);

}  // namespace engine::sdl
