// The application object of the book: configures the window and the design resolution, prepares
// the scrambled store and runs the splash scene; stops and resumes the frame loop and the sounds
// when the application leaves the screen and comes back. The start-up hook engine_app_init
// (engine/scene/application.h) creates the one instance of the process.
#pragma once

#include "engine/scene/application.h"

class AppDelegate : public engine::Application {
 public:
  AppDelegate();
  ~AppDelegate() override;

  void initGLContextAttrs() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};
