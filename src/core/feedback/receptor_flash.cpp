#include "core/feedback/receptor_flash.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {

void ReceptorFlash::Describe(Schema<ReceptorFlash>& s) {
    s.Field("judgment", &ReceptorFlash::judgment);
    s.Field("sRadiant", &ReceptorFlash::sRadiant);
    s.Field("radiant", &ReceptorFlash::radiant);
    s.Field("spark", &ReceptorFlash::spark);
    s.Operation("Display", &ReceptorFlash::Display);
}

void ReceptorFlash::Display(Judgment shown) {
    if (shown >= Judgment::SPARK)
        judgment->sprite = shown == Judgment::SPARK ? spark : shown == Judgment::RADIANT ? radiant : sRadiant;
    flash.Begin();
}

void ReceptorFlash::OnUpdate() {
    flash.Advance(Time::Delta());
    judgment->SetAlpha(flash.Alpha());
}

}  // namespace vf
