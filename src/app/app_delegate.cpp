/*
 * Takes the application through its launch and through its trips to the background. The launch
 * goes in a fixed order: view, design resolution, recorded geometry, user data and reading
 * options, then the first scene. Going to the background stops the frame loop, the sounds and the
 * progress record together, and coming back restarts them subject to the sound switches.
 */
#include "app/app_delegate.h"

#include "app/global_var.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/director.h"
#include "scenes/shell/scene_splash.h"
#include "services/audio/quelto_audio.h"
#include "services/progress/progress_record.h"
#include "services/userdata/quelto_user_data.h"
#include "services/userdata/reading_options.h"

namespace {

constexpr const char* kWindowTitle = "Nolu Bayuseta";
constexpr float kDesignWidth = 1024;
constexpr float kDesignHeight = 768;
constexpr double kFrameInterval = 1.0 / 60;

// Fixed height keeps the 768 points of height; on a screen wider than 4:3 that would show more
// than the design width, so such screens show all of the design rectangle instead, with bands.
void setDesignResolution(engine::Director& director) {
  engine::View* view = director.view();
  view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::FixedHeight);
  // The width read here results from the fixed height just set: a 1920 x 1080 screen gives about
  // 1365 and switches to ShowAll, while a 4:3 screen gives 1024 and keeps FixedHeight.
  if (director.winSize().width > kDesignWidth) {
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::ShowAll);
  }
}

}  // namespace

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() = default;

void AppDelegate::initGLContextAttrs() {
  engine::GLContextAttrs attrs;
  attrs.red = attrs.green = attrs.blue = attrs.alpha = 8;
  attrs.depth = 24;
  attrs.stencil = 8;
  setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
  engine::Director& director = engine::Director::instance();
  // A view that the host has already set is kept; one is created only when there is none.
  if (!director.view()) director.setView(engine::platform().createView(kWindowTitle));
  if (!director.view()) {
    engine::log("the platform gave no view; the application cannot start");
    return false;
  }
  director.setDisplayStats(false);
  director.setAnimationInterval(kFrameInterval);
  setDesignResolution(director);

  engine::Size win = director.winSize();
  GlobalVar::winSize = win;
  // Must follow setDesignResolution, which decides the window size. A window 1024 wide gives a
  // margin of 0, and a narrower one a negative margin: 960 gives -32.
  GlobalVar::relativeSize = {(win.width - kDesignWidth) / 2, (win.height - kDesignHeight) / 2};

  QueltoUserData::init();
  ReadingOptions::applyAtLaunch();
  // The name given here must match the scene run on the next line.
  progress::ProgressRecord::start("SceneSplash");
  director.runWithScene(SceneSplash::scene());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  engine::Director::instance().stopAnimation();
  QueltoAudio::pauseAllEffects();
  QueltoAudio::pauseBackgroundMusic();
  progress::ProgressRecord::pause();
}

void AppDelegate::applicationWillEnterForeground() {
  engine::Director::instance().startAnimation();
  progress::ProgressRecord::resume();
  // The pause ignores the switches but the resume obeys them, so sounds switched off in the
  // settings stay silent on return.
  if (QueltoAudio::isEffectEnabled()) QueltoAudio::resumeAllEffects();
  if (QueltoAudio::isMusicEnabled()) QueltoAudio::resumeBackgroundMusic();
}
