#include "progress/widgets/stat_notif.h"

#include <cmath>

#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/time/time.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {

void StatNotif::Describe(Schema<StatNotif>& s) { s.Field("flashing", &StatNotif::flashing); }

void StatNotif::OnStart() {
    text = Get<Label>();
    flashing = Wardrobe::Outfit().canLevel("PW") || Wardrobe::Outfit().canIgnite();
    text->SetEnabled(flashing);
}

void StatNotif::OnUpdate() {
    if (flashing) text->color = kWhite.WithAlpha(0.6f + 0.4f * std::sin(3 * Time::Now()));
}

}  // namespace vf
