/*
 * Joins the page loader, the touches on the owner node and the drawn tree. A loaded page replaces
 * the held one and raises the revision; the layout and nodes catch up when next asked for. A touch
 * records its start and row, a move may turn it into a scroll, and its end opens the row if it is
 * still a tap. Touch handlers and drawing share the scroll and pressed row.
 */
#include "engine/sdl/web/sdl_web_view.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/input/events.h"
#include "engine/scene/director.h"
#include "engine/sdl/web/web_address.h"

namespace engine::sdl::web {

namespace {

// A finger that moves farther than this scrolls the list instead of tapping a row.
constexpr float kDragThreshold = 10;

}  // namespace

// Each report looks at the owner when it is called; without one, a start is refused and the other
// reports notify nobody.
SdlWebView::SdlWebView(FetchLimits limits)
    : loader_(PageLoader::Reports{
                  [this] { return holdOwner(); },
                  [this](const std::string& url) { return owner && owner->notifyShouldStart(url); },
                  [this](const std::string& url, const PageContent& page) { loaded(url, page); },
                  [this](const std::string& url) {
                    if (owner) owner->notifyDidFail(url);
                  }},
              limits) {}

void SdlWebView::loadURL(const std::string& url) {
  listenForTouches();
  loader_.load(url);
}

void SdlWebView::setVisible(bool visible) {
  listenForTouches();
  visible_ = visible;
  if (!visible) pressed_ = -1;
}

bool SdlWebView::shown() const {
  if (!visible_ || !owner) return false;
  for (const Node* n = owner; n; n = n->parent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

const PageLayout& SdlWebView::layout() {
  const Size size = owner ? owner->contentSize() : Size();
  if (layout_.view != size || layout_.rows.size() != page_.links.size()) {
    layout_ = layoutPage(size, page_.links.size());
    // A taller view or a shorter list can leave the old scroll out of range.
    scroll_ = clampScroll(layout_, scroll_);
  }
  return layout_;
}

Node& SdlWebView::pageTree() {
  // Taken before the call below, since layout() may clamp scroll_, and the order in which
  // arguments are evaluated is not fixed.
  const PageLayout& l = layout();
  return tree_.update(page_, page_.title.empty() ? pageUrl_ : page_.title, revision_, l, scroll_,
                      pressed_);
}

void SdlWebView::openLink(size_t row) {
  if (row >= page_.links.size() || !owner) return;
  // The callback may change the page or close the view: keep both until the end.
  const std::string url = page_.links[row].url;
  auto keep = holdOwner();
  if (!owner->notifyShouldStart(url)) return;
  // Checked after the node was asked, so the node still hears of a link with another scheme, which
  // is then not fetched.
  if (!isFetchable(url)) {
    log("webview: %s is not fetched (only http and https are)", url.c_str());
    return;
  }
  owner->loadURL(url);
}

void SdlWebView::listenForTouches() {
  if (listening_ || !owner) return;
  listening_ = true;
  // The listener goes with the node, which outlives this view.
  auto listener = TouchListener::create();
  listener->onTouchBegan = [this](Touch* t, Event*) { return touchBegan(t->getLocation()); };
  listener->onTouchMoved = [this](Touch* t, Event*) { touchMoved(t->getLocation()); };
  listener->onTouchEnded = [this](Touch* t, Event*) { touchEnded(t->getLocation()); };
  listener->onTouchCancelled = [this](Touch*, Event*) { pressed_ = -1; };
  Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(listener, owner);
}

bool SdlWebView::touchBegan(Vec2 world) {
  if (!shown()) return false;
  const Vec2 local = owner->convertToNodeSpace(world);
  const Size size = owner->contentSize();
  if (!Rect(0, 0, size.width, size.height).contains(local)) return false;
  drag_ = Drag{local, scroll_, false};
  pressed_ = rowAt(layout(), local, scroll_);
  return true;
}

void SdlWebView::touchMoved(Vec2 world) {
  const Vec2 local = owner->convertToNodeSpace(world);
  const Vec2 moved = local - drag_.start;
  // Measured from the touch's start: a move of (6, 8) is exactly 10 and still a tap, (6, 9)
  // scrolls. Once set, scrolling stays on even if the finger comes back.
  if (std::hypot(moved.x, moved.y) > kDragThreshold) {
    drag_.scrolling = true;
    pressed_ = -1;
  }
  // The page follows the finger: moving up shows what lies below.
  if (drag_.scrolling) scroll_ = clampScroll(layout(), drag_.startScroll + moved.y);
}

void SdlWebView::touchEnded(Vec2 world) {
  const int pressed = pressed_;
  // Cleared before anything else, so no path out leaves a row tinted, and nothing here is written
  // after openLink, whose callbacks may change the page.
  pressed_ = -1;
  if (pressed < 0 || drag_.scrolling || !shown()) return;
  if (rowAt(layout(), owner->convertToNodeSpace(world), scroll_) == pressed) {
    openLink(static_cast<size_t>(pressed));
  }
}

std::shared_ptr<const void> SdlWebView::holdOwner() const {
  return owner ? owner->shared_from_this() : nullptr;
}

void SdlWebView::loaded(const std::string& url, const PageContent& page) {
  page_ = page;
  pageUrl_ = url;
  // Two pages with equally many links have the same layout; only this number makes the tree drop
  // the old text.
  ++revision_;
  scroll_ = 0;
  pressed_ = -1;
  // Last, so that the node finds the new page, address and scroll in place if it looks at them or
  // starts another load.
  if (owner) owner->notifyDidFinish(url);
}

}  // namespace engine::sdl::web
