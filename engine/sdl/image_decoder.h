// Picture decoding for the texture cache with SDL_image (PNG and JPEG). The texture cache gets the
// picture's size from its header at once, after a check that the file is whole; the file's bytes
// ride along in Texture::handle until a renderer first asks for the pixels, so a picture never
// drawn is never decoded. Asked without waiting (a transition's frames: a scene's pictures at
// once), they are decoded by worker threads, in parallel, off the main thread; asked with waiting,
// at once on the asking thread (or, for a frame's pictures decoded ahead, as soon as ready).
// Either way into the layout the renderers upload.
#pragma once

#include <SDL.h>

#include <memory>
#include <utility>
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

struct PendingPicture;

// The pictures of a frame about to draw them all, decoded by worker threads while it draws: each
// texture that holds no pixels (a renderer took them, or its decoder kept none) is given the
// pixels takeDecodedSurface gives, decoded from its file, and a renderer asking for them waits
// only for that one picture (or decodes it itself if no worker has come to it yet). A file that
// does not decode is left to the renderer, which reports it. When the frame is drawn (this goes),
// the pictures it did not ask for are called off unless started, and those started are waited
// for: no decode outlives the frame.
class DrawingDecodes {
 public:
  DrawingDecodes() = default;
  explicit DrawingDecodes(const std::vector<TexturePtr>& textures);
  ~DrawingDecodes();
  DrawingDecodes(const DrawingDecodes&) = delete;
  DrawingDecodes& operator=(const DrawingDecodes&) = delete;

 private:
  friend Decode takeDecodedSurface(Texture& texture, bool wait, SDL_Surface*& surface);
  // Decodes on this thread the first picture no worker has taken yet; false when there is none.
  bool decodeNext();
  std::vector<std::pair<TexturePtr, std::shared_ptr<PendingPicture>>> jobs_;
  size_t next_ = 0;
};

}  // namespace engine::sdl
