/*
 * Reaches fields and operations of components by name. The constructor splits the name and looks
 * up the component's type; `Get`, `Set` and `Call` then find the instance anew each time and hand
 * over to the reflected type. Failures are reported at the place where the name was written.
 */
#include "platform/scene/member.h"

#include <fmt/core.h>

#include "platform/base/strings.h"
#include "platform/reflect/parts.h"
#include "platform/scene/describe.h"
#include "platform/scene/world.h"

namespace vf {

Object& RequireObject(const Value& path, Object* holder) {
    const Ref<Object> object = ResolvePath(path.AsText(), holder);
    if (!object) path.Fail(fmt::format("there is no object '{}'", path.AsText()));
    return *object;
}

Member::Member(const Value& name, Object* holder) : name(name), holder(holder) {
    const std::string text = name.AsText();
    // In "panel/title/Label.color.r" the last slash ends the path and the first dot after it ends
    // the type, leaving "color.r" as the member. Without a slash, `npos` + 1 wraps to 0, so the
    // search and the type both begin at the start of the text.
    const size_t slash = text.rfind('/'), dot = text.find('.', slash + 1);
    if (dot == text.npos) name.Fail(fmt::format("'{}' is not of the form Component.member", text));
    const std::string type = text.substr(slash + 1, dot - slash - 1);
    member = text.substr(dot + 1);
    entry = Registry::Find(type);
    if (!entry) name.Fail(fmt::format("there is no component '{}'", type));

    hasPath = slash != text.npos;
    // Without a path no instance is needed yet: `Instance` takes the type's first one at the time
    // of use. With a path, a missing object or component fails here already.
    if (!hasPath) return;
    Value path = text.substr(0, slash);
    path.origin = name.origin;
    object = RequireObject(path, holder);
    if (!entry->On(*object)) name.Fail(fmt::format("'{}' has no {}", object->Path(), type));
}

void* Member::Instance(bool isStatic) const {
    // A static member has no instance, so it works even when the scene has no such component.
    if (isStatic) return nullptr;
    void* instance = hasPath ? entry->On(*object) : entry->First();
    if (!instance) name.Fail(fmt::format("the scene has no {}", entry->type().name));
    return instance;
}

void* Member::FieldOwner(std::string_view field) const {
    const FieldInfo* info = entry->type().FindField(field);
    if (!info) name.Fail(fmt::format("{} has no field '{}'", entry->type().name, field));
    // Only the first field of a dotted member decides this, since the later ones lie inside its
    // value.
    return Instance(info->isStatic);
}

Value Member::Get() const {
    const auto path = Split(member, '.');
    return entry->type().Get(FieldOwner(path.front()), path);
}

void Member::Set(const Value& value) const {
    const auto path = Split(member, '.');
    entry->type().Set(FieldOwner(path.front()), path, value);
}

const OperationInfo& Member::Operation() const {
    const OperationInfo* operation = entry->type().FindOperation(member);
    if (!operation) name.Fail(fmt::format("{} has no operation '{}'", entry->type().name, member));
    return *operation;
}

Value Member::Call(std::span<const Value> arguments) const {
    // In "style.Reset" the operation belongs to the value of the field `style`, so the owner is
    // found through that field and not through an operation of the component.
    if (const auto path = Split(member, '.'); path.size() > 1)
        return CallOnPart(entry->type(), FieldOwner(path.front()), path, arguments, holder.Get());
    const OperationInfo& operation = Operation();
    return operation.invoke(Instance(operation.isStatic), arguments, holder.Get());
}

}  // namespace vf
