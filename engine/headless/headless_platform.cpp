#include "engine/headless/headless_platform.h"

#include "engine/headless/headless_web_view.h"

namespace engine::headless {

namespace {
// Average advance of a glyph, and line height, as parts of the font size: close enough for
// layouts that only need a plausible box.
constexpr float kAdvancePerSize = 0.55f;
constexpr float kLineHeightPerSize = 1.2f;

size_t codePoints(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}
}  // namespace

std::shared_ptr<View> HeadlessPlatform::createView(const std::string& title) {
  return std::make_shared<View>(title, screen_);
}

std::unique_ptr<WebViewImpl> HeadlessPlatform::createWebView() {
  return std::make_unique<HeadlessWebView>();
}

Size HeadlessPlatform::measureText(const std::string& text, const std::string& /*fontFile*/,
                                   float size) {
  return {static_cast<float>(codePoints(text)) * size * kAdvancePerSize, size * kLineHeightPerSize};
}

}  // namespace engine::headless
