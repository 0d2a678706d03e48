/*
 * Hands back SDL's own moment for every press and movement, whichever finger, button or key it
 * was.
 */
#include "platform/input/press_moments.h"

namespace vf {

double PressMoments::OfFinger(std::int64_t /*finger*/, double taken) { return taken; }
double PressMoments::OfButton(int /*button*/, double taken) { return taken; }
double PressMoments::OfKey(Key /*key*/, double taken) { return taken; }
double PressMoments::OfMove(std::int64_t /*finger*/, double taken) { return taken; }

}  // namespace vf
