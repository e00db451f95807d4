// A mouse has no back key. Over a scene that shows a web page (which the phone leaves with its
// back key, and which offline is only a spinner), the desktop shows a round button with an
// arrow in the book's top-left corner, and a click on it is the back key.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/scene/director.h"

namespace engine::sdl {

// Where the button is, in pixels of the book's area, when the running scene (alone, no
// transition) holds a web view; none otherwise. scale: pixels per design point.
std::optional<SDL_Rect> backButtonFor(const Director& director, float scale);

// Draws it at rect, in the renderer's current viewport.
void drawBackButton(SDL_Renderer* renderer, const SDL_Rect& rect);

}  // namespace engine::sdl
