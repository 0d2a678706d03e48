#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/scene/registry.h"

namespace vf {

/// A field or operation named in text: "Engine.timeScale", "Popup/Object.visible", "../Fader.Show". What stands before
/// the last slash is the path of the object that has the component. Without one the member is static or belongs to
/// the scene's first such component. Every failure is a `LoadError` at the name's place.
class Member {
public:
    Member(const Value& name, Object* holder);

    Value Get() const;
    void Set(const Value& value) const;
    Value Call(std::span<const Value> arguments) const;

    /// Throws unless this names an operation.
    const OperationInfo& Operation() const;

private:
    void* Instance(bool isStatic) const;
    void* FieldOwner(std::string_view field) const;

    Value name;
    const Registry::Entry* entry = nullptr;
    std::string member;
    bool hasPath = false;
    Ref<Object> object, holder;
};

}  // namespace vf
