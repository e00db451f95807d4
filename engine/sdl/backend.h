// The SDL2 desktop backend of the engine layer.
//
// Implements:
//   [x] window titled by the application, resizable, optionally fullscreen; the design
//       resolution mapped by the view (show all: bands; fixed height: crops or shows more)
//   [x] drawing through SDL_RenderGeometry: sprites (whole, texture rectangles, sprite frames),
//       labels (SDL2_ttf, text box and alignment, re-rendered only on a new revision), colour
//       layers, progress bars, particles (additive blending where asked); full affine
//       transforms, mirroring, displayed opacity and colour (as the cascade flags pass them down)
//   [x] invisible nodes hide their subtrees; negative z draws below the parent
//   [x] transitions: fade through black, page curl forwards and backwards (a rolled mesh of a
//       render-target texture), tile fades bottom-left to top-right, top-right to bottom-left,
//       bottom to top
//   [x] pictures decoded with SDL2_image (PNG, JPEG) for the texture cache
//   [x] sound with SDL2_mixer: Ogg effects and music as chunks on channels (32, more on
//       demand), pause, resume, stop, preload, drop from cache; ends handed from the mixer's
//       thread to the main thread; silent driver when there is no sound device
//   [x] input: mouse as the one touch, the back key (no other key), background and foreground
//       from focus and minimising (once each), closing the window ends the application
//   [x] platform services: SDL_OpenURL, SDL_ShowSimpleMessageBox, text measured with SDL2_ttf
//   [x] web views (engine/sdl/web): the page fetched off the main thread, shown as its title and
//       a list of its links in the node's frame
//   [x] the book letterboxed in a window narrower than its design shape; F11 switches
//       fullscreen; keys that tap a named button of a scene (the arrows turn story pages); a
//       back button for the mouse over scenes that show a web page
//   [x] frame loop paced by the wall clock with SDL_Delay: whole fixed-interval ticks, as many as
//       the wall clock asks for (capped); a frame log (one JSON line per frame shown)
//   [x] offscreen screenshots with the software renderer (engine/sdl/screenshot.h)
// Does not implement:
//   [ ] the depth-test switch (the page curl sorts its triangles instead)
//   [ ] web pages as a browser shows them (layout, pictures, scripts)
//   [ ] multi-touch, gestures, game controllers
//   [ ] frame statistics on screen
#pragma once

#include <memory>
#include <string>

#include "engine/sdl/frame_log.h"
#include "engine/sdl/frame_loop.h"
#include "engine/sdl/window.h"

namespace engine::sdl {

class DesktopPlatform;

// Starts SDL and installs the backend into the engine: the platform, the picture decoder and
// the audio backend. The destructor takes it all down again, in order.
class Backend {
 public:
  explicit Backend(WindowOptions options);
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  // False (with a log line) when SDL's video does not start.
  bool started() const { return started_; }
  // The frame loop, until the application ends or the window is closed. False when the
  // application never made its window.
  bool run();
  // The frame loop of the application's window (made on first use); null, with a log line,
  // when the application never made its window.
  FrameLoop* frameLoop();
  const FrameLoop* existingFrameLoop() const { return loop_.get(); }
  // Logs every frame to the file from now on; false (with a log line) when it cannot be written.
  bool logFramesTo(const std::string& path);
  // Silences every sound at the mixer (the book's own switches stay as they are).
  void setMuted(bool muted);
  // The application's window; null until the application has asked for its view.
  Window* window() const;

 private:
  bool started_ = false;
  DesktopPlatform* platform_ = nullptr;  // owned by the engine
  FrameLog frameLog_;
  std::unique_ptr<FrameLoop> loop_;
};

}  // namespace engine::sdl
