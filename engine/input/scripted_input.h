// Input as a script gives it, delivered as a device would report it: design points go to screen
// pixels through the view and come back to the dispatcher as design points, so an odd screen
// shape behaves as on a device; a point off the screen is dropped with a log line; one touch
// (id 0) at a time. Also the delegate's background and foreground callbacks and the running web
// view's reports. Both the headless host and the scripted desktop window deliver through this.
#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/input/events.h"

namespace engine {

class ScriptedInput {
 public:
  void tap(Vec2 p);
  void down(Vec2 p);
  void move(Vec2 p);
  void up(Vec2 p);
  void key(KeyCode k);
  void press(KeyCode k);
  void release(KeyCode k);
  void background();
  void foreground();
  // The newest web view of the running scene reports (a log line without one).
  void webStart(const std::string& url);
  void webFinish(const std::string& url);
  void webFail(const std::string& url);

 private:
  // The design point as the dispatcher would get it from a device's touch; false (with a log
  // line) when no view exists or the point is off the screen.
  bool throughScreen(Vec2 design, Vec2& delivered) const;
  bool touchDown_ = false;
  Vec2 lastTouch_;  // where the touch that is down was last delivered
};

}  // namespace engine
