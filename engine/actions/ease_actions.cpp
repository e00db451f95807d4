/*
 * Wraps an interval action so that it runs on a bent time scale. Each create call pairs the inner
 * action with a curve through CurveEase::make, and update passes curve_(t) on to the inner action,
 * which does the visible work. Start and stop are forwarded too, so the inner action lives exactly
 * as long as its wrapper runs.
 */
#include "engine/actions/actions.h"
#include "engine/actions/ease_functions.h"
#include "engine/actions/timing.h"
#include "engine/base/log.h"

namespace engine {
namespace {

class CurveEase : public EaseAction {
 public:
  // Yields null when inner is null, so init can dereference it unchecked.
  static std::shared_ptr<EaseAction> make(IntervalPtr inner, std::function<float(float)> curve) {
    if (!inner) {
      logLine("ease: no action to ease");
      return nullptr;
    }
    auto ease = std::make_shared<CurveEase>();
    ease->init(std::move(inner), std::move(curve));
    return ease;
  }
};

}  // namespace

void EaseAction::init(IntervalPtr inner, std::function<float(float)> curve) {
  // Read the duration before the next line moves inner away; afterwards the parameter is null.
  initDuration(inner->duration());
  inner_ = std::move(inner);
  curve_ = std::move(curve);
}

void EaseAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

// The end is exact whatever rounding the curve has at 1.
void EaseAction::update(float t) { inner_->update(atEnd(t) ? 1 : curve_(t)); }

void EaseAction::stop() {
  inner_->stop();
  Action::stop();
}

std::shared_ptr<EaseAction> EaseBackIn::create(IntervalPtr inner) {
  return CurveEase::make(std::move(inner), ease::backIn);
}

std::shared_ptr<EaseAction> EaseBackOut::create(IntervalPtr inner) {
  return CurveEase::make(std::move(inner), ease::backOut);
}

std::shared_ptr<EaseAction> EaseBounceOut::create(IntervalPtr inner) {
  return CurveEase::make(std::move(inner), ease::bounceOut);
}

std::shared_ptr<EaseAction> EaseSineOut::create(IntervalPtr inner) {
  return CurveEase::make(std::move(inner), ease::sineOut);
}

std::shared_ptr<EaseAction> EaseIn::create(IntervalPtr inner, float rate) {
  // The rate is captured by value because the curve is called long after create has returned. With
  // rate 2, progress 0.5 becomes 0.25.
  return CurveEase::make(std::move(inner), [rate](float t) { return ease::in(t, rate); });
}

std::shared_ptr<EaseAction> EaseOut::create(IntervalPtr inner, float rate) {
  return CurveEase::make(std::move(inner), [rate](float t) { return ease::out(t, rate); });
}

}  // namespace engine
