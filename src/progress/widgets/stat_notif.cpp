#include "progress/widgets/stat_notif.h"

#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {

void StatNotif::Describe(Schema<StatNotif>& s) { s.Field("flashing", &StatNotif::flashing); }

void StatNotif::OnStart() {
    flashing = Wardrobe::Outfit().canLevel("PW") || Wardrobe::Outfit().canIgnite();
    Get<Renderer>()->SetEnabled(flashing);
}

}  // namespace vf
