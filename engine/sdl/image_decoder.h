// Picture decoding for the texture cache with SDL_image (PNG and JPEG). The texture cache gets the
// picture's size from its header at once, after a check that the file is whole; the file's bytes
// ride along in Texture::handle until a renderer first asks for the pixels, so a picture never
// drawn is never decoded. Asked without waiting (a transition's frames: a scene's pictures at
// once), they are decoded by worker threads, in parallel, off the main thread; asked with waiting,
// at once on the asking thread. Either way into the layout the renderers upload.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/io/texture_cache.h"

namespace engine::sdl {

ImageDecoder sdlImageDecoder();

enum class Decode { Done, Pending, NotOurs };

// Takes the pixels this decoder made for the texture (ARGB8888; null when the file did not decode,
// logged), decoding them or waiting for them if they are not ready and `wait` is set (else their
// decoding starts); the caller owns them then. NotOurs when the handle is not ours (another backend
// decoded it, or a renderer already took them).
Decode takeDecodedSurface(Texture& texture, bool wait, SDL_Surface*& surface);

// Gives each texture that holds no pixels (a renderer took them, or its decoder kept none) the
// pixels takeDecodedSurface gives, decoded from its file, the work shared out to several threads
// while the caller waits: for a frame about to draw them all. A file that does not decode is left
// to the renderer, which reports it.
void decodeForDrawing(const std::vector<TexturePtr>& textures);

}  // namespace engine::sdl
