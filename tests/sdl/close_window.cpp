// Asks the X window with the given title to close, as a window manager's close button does
// (a WM_DELETE_WINDOW message). Waits up to the given seconds for the window to appear.
// Exit status 0 when the request was sent, 1 when no such window showed up.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

Window findByTitle(Display* display, Window root, const std::string& title) {
  // The name's bytes, whatever its encoding (SDL's message box names itself in UTF-8, which
  // XFetchName does not read).
  XTextProperty name{};
  if (XGetWMName(display, root, &name) && name.value) {
    const bool match = title == std::string(reinterpret_cast<const char*>(name.value), name.nitems);
    XFree(name.value);
    if (match) return root;
  }
  Window parent = 0, unused = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, root, &unused, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) found = findByTitle(display, children[i], title);
  if (children) XFree(children);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: close_window TITLE [SECONDS]\n");
    return 2;
  }
  const std::string title = argv[1];
  const double patience = argc > 2 ? std::atof(argv[2]) : 5;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "close_window: no X display\n");
    return 1;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(patience);
  Window window = 0;
  while (!(window = findByTitle(display, DefaultRootWindow(display), title)) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (!window) {
    std::fprintf(stderr, "close_window: no window titled \"%s\"\n", title.c_str());
    XCloseDisplay(display);
    return 1;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
  XCloseDisplay(display);
  return 0;
}
