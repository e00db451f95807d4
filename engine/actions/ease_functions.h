// Easing equations as pure functions of progress t in [0, 1].
#pragma once

namespace engine::ease {

float backIn(float t);
float backOut(float t);
float bounceOut(float t);  // Penner
float sineOut(float t);
float in(float t, float rate);   // t^rate
float out(float t, float rate);  // t^(1/rate)

}  // namespace engine::ease
