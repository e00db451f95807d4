// Rendered label text, one texture per label, made again only when the label's revision (text,
// font, colour) or the pixel size changes. The text is rendered white; the tint is applied when
// drawing, so a parent's colour passed down needs no new texture.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/nodes/label.h"

namespace engine::sdl {

class LabelTextures {
 public:
  struct Rendered {
    SDL_Texture* texture = nullptr;  // null for empty text or a missing font
    Size size;                       // in design points
  };

  explicit LabelTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~LabelTextures();
  LabelTextures(const LabelTextures&) = delete;
  LabelTextures& operator=(const LabelTextures&) = delete;

  // pixelsPerPoint: how many surface pixels one design point covers, for crisp text.
  const Rendered& get(const Label& label, float pixelsPerPoint);
  // How many times text was rendered (to check that unchanged labels are not redone).
  unsigned renderCount() const { return renders_; }
  // A new frame begins (for keepOnlyUsedThisFrame).
  void beginFrame() { ++frame_; }
  // Frees the text of labels that are gone.
  void purge();
  // Frees the text that the current frame did not draw.
  void keepOnlyUsedThisFrame();

 private:
  struct Entry {
    std::weak_ptr<const Node> owner;
    unsigned revision = 0;
    int pixelSize = 0;
    Rendered rendered;
    uint64_t usedInFrame = 0;
  };
  template <typename Drop>
  void dropWhere(Drop drop);
  Rendered render(const Label& label, int pixelSize);
  SDL_Renderer* renderer_;
  std::unordered_map<const Label*, Entry> entries_;
  unsigned renders_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace engine::sdl
