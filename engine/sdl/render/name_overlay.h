// The tester's overlay: over a drawn frame, every visible named node of the running scene gets its
// on-screen box (the rectangle a tap must land in) and its name. Hit areas (empty nodes that mark
// a rectangle the scene tests itself) are drawn in magenta, pictures and buttons in yellow.
// Nodes that cover the whole visible area (backgrounds, the layer) and transitions get nothing.
#pragma once

#include <SDL.h>

#include <map>
#include <string>

#include "engine/scene/view.h"

namespace engine::sdl {

class NameOverlay {
 public:
  explicit NameOverlay(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~NameOverlay();
  NameOverlay(const NameOverlay&) = delete;
  NameOverlay& operator=(const NameOverlay&) = delete;

  void draw(const View& view);

 private:
  struct Name {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  const Name& name(const std::string& text, int pixelSize);

  SDL_Renderer* renderer_;
  int pixelSize_ = 0;
  std::map<std::string, Name> names_;  // of pixelSize_
};

}  // namespace engine::sdl
