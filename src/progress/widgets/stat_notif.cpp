#include "progress/widgets/stat_notif.h"

#include <cmath>

#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

/// The alpha swings this far either side of its middle, in radians of game time a second (a pulse every 2.1 s).
constexpr float kMiddleAlpha = 0.6f, kAlphaSwing = 0.4f, kPulseSpeed = 3;

}  // namespace

void StatNotif::Describe(Schema<StatNotif>& s) { s.Field("flashing", &StatNotif::flashing); }

void StatNotif::OnStart() {
    flashing = Wardrobe::Outfit().canLevel("PW") || Wardrobe::Outfit().canIgnite();
    Get<Renderer>()->SetEnabled(flashing);
}

void StatNotif::OnUpdate() {
    if (flashing)
        Get<Renderer>()->color = kWhite.WithAlpha(kMiddleAlpha + kAlphaSwing * std::sin(kPulseSpeed * Time::Now()));
}

}  // namespace vf
