// The host's input: touches and keys as a device reports them, the delegate's background and
// foreground callbacks, and the web view's reports.
#include "engine/headless/host.h"
#include "engine/headless/host_impl.h"

namespace engine::headless {

void Host::tap(Vec2 p) { impl_->input.tap(p); }
void Host::down(Vec2 p) { impl_->input.down(p); }
void Host::move(Vec2 p) { impl_->input.move(p); }
void Host::up(Vec2 p) { impl_->input.up(p); }
void Host::key(KeyCode k) { impl_->input.key(k); }
void Host::press(KeyCode k) { impl_->input.press(k); }
void Host::release(KeyCode k) { impl_->input.release(k); }
void Host::background() { impl_->input.background(); }
void Host::foreground() { impl_->input.foreground(); }
void Host::webStart(const std::string& url) { impl_->input.webStart(url); }
void Host::webFinish(const std::string& url) { impl_->input.webFinish(url); }
void Host::webFail(const std::string& url) { impl_->input.webFail(url); }

}  // namespace engine::headless
