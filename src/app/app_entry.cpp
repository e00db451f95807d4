// The engine's fixed start-up hook: the one application delegate of the process.
#include <memory>

#include "app/app_delegate.h"
#include "engine/base/log.h"

namespace {

std::unique_ptr<AppDelegate>& delegateHolder() {
  static std::unique_ptr<AppDelegate> holder;
  return holder;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void engine_app_init() {
  engine::log("engine_app_init: creating the application delegate");
  // The earlier delegate goes first, so that the engine's current application is the new one.
  delegateHolder().reset();
  delegateHolder() = std::make_unique<AppDelegate>();
}
