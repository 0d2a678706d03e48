#pragma once

#include "platform/scene/component.h"

namespace vf {

/// The longer effect that follows a burst's window. By itself it only shows its `look` while it runs, which is all
/// that Grace's, Blaster's and the plain one need: what they change is asked for by the rules concerned.
class CharacterBurst : public Component {
public:
    static void Describe(Schema<CharacterBurst>& s);

    /// Also when it is fired again while it runs.
    virtual void Begin() { look->SetActive(true); }
    /// Each frame of play while it runs.
    virtual void Step() {}
    virtual void End() { look->SetActive(false); }
    virtual bool EndsByTime() const { return true; }

protected:
    Ref<Object> look;
};

}  // namespace vf
