#include "engine/platform/platform.h"

#include <nlohmann/json.hpp>

#include "engine/base/trace.h"

namespace engine {
namespace {

// The frame of the default view: the design resolution, one pixel per point.
constexpr Size kDefaultFrame{1024, 768};

class NullWebViewImpl : public WebViewImpl {
 public:
  void loadURL(const std::string&) override {}
  void setVisible(bool) override {}
};

size_t codePoints(const std::string& text) {
  size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

std::unique_ptr<Platform>& current() {
  static std::unique_ptr<Platform> p = std::make_unique<Platform>();
  return p;
}

}  // namespace

std::shared_ptr<View> Platform::createView(const std::string& title) {
  return std::make_shared<View>(title, kDefaultFrame);
}

std::unique_ptr<WebViewImpl> Platform::createWebView() {
  return std::make_unique<NullWebViewImpl>();
}

// Without a font engine: an average glyph is about 0.55 em wide and a line 1.2 em high.
Size Platform::measureText(const std::string& text, const std::string&, float size) {
  return {0.55f * size * static_cast<float>(codePoints(text)), 1.2f * size};
}

void setPlatform(std::unique_ptr<Platform> platform) {
  current() = platform ? std::move(platform) : std::make_unique<Platform>();
}

Platform& platform() { return *current(); }

void showMessageBox(const std::string& message, const std::string& title) {
  trace::emit("messagebox", {{"message", message}, {"title", title}});
  platform().showMessageBox(message, title);
}

}  // namespace engine
