/*
 * Turns each particle of a system into a rotated, coloured quad, worked out in the parent's space
 * and then mapped to pixels, and queues them in list order with one texture and one blend mode for
 * the whole system.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/sdl/render/node_kinds.h"

namespace engine::sdl {

namespace {

// Clamped first, as a value outside 0 to 1 would not fit the byte.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

void drawParticles(RenderResources& res, const Particles& particles, const Affine& parentToPixels) {
  const auto& list = particles.particles();
  if (list.empty()) return;
  SDL_Texture* texture =
      particles.texture() ? res.textures.get(particles.texture()) : res.textures.particleDot();
  if (!texture) return;
  const Blend blend = particles.blendAdditive() ? Blend::Additive : Blend::Alpha;
  const float opacity = particles.displayedOpacity() / 255.0f;
  // Same corner order as the offsets below, from bottom left; v is 1 at the bottom because local y
  // is up.
  const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (const Particle& p : list) {
    if (p.size <= 0) continue;
    const float half = p.size / 2;
    // Spin is clockwise, as node rotation is.
    const float rad = p.rotation * std::numbers::pi_v<float> / 180;
    const float c = std::cos(rad), s = std::sin(rad);
    const Vec2 offsets[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    const SDL_Color color{channel(p.color.r), channel(p.color.g), channel(p.color.b),
                          channel(p.color.a * opacity)};
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
      const Vec2 o = offsets[i];
      // At 90 degrees c is 0 and s is 1, so the top right corner (half, half) lands at (half,
      // -half), the bottom right.
      const Vec2 local(p.position.x + o.x * c + o.y * s, p.position.y - o.x * s + o.y * c);
      const Vec2 px = parentToPixels.apply(local);
      quad[i] = SDL_Vertex{SDL_FPoint{px.x, px.y}, color, uv[i]};
    }
    res.batch.addQuad(texture, blend, quad);
  }
}

}  // namespace engine::sdl
