/*
 * Builds sleeping objects from blueprints, fills in their components and wakes them together. The
 * calls must come in the order `Create`, `SetFields`, `Wake`. The blueprints have to live until
 * `SetFields`, because `unfilled` points into them.
 */
#include "platform/scene/object_builder.h"

#include <cctype>

#include <fmt/core.h>

#include "platform/scene/describe.h"

namespace vf {

ObjectBuilder::~ObjectBuilder() {
    for (const Ref<Object>& top : tops)
        if (top) top->Destroy();
}

Object& ObjectBuilder::Create(const Blueprint& blueprint, Ref<Object> parent) {
    Object& top = Object::Create("", parent);
    // Set before anything is attached; children take it over as they are parented, so the whole
    // subtree sleeps.
    top.activeInHierarchy = false;
    tops.emplace_back(top);
    Fill(top, blueprint);
    return top;
}

void ObjectBuilder::Fill(Object& object, const Blueprint& blueprint) {
    for (const Value::Entry& field : blueprint.fields.AsMap()) {
        if (field.key == "active") {
            // Sets the flag directly, as `SetActive` would refresh the activity and could wake
            // components too early.
            object.active = field.value.AsBool();
        } else if (!std::isupper(static_cast<unsigned char>(field.key[0]))) {
            // A key without a capital first letter is a field of the object itself; the others
            // name components.
            TypeOf<Object>().ReadField(&object, field.key, field.value, &object);
        } else if (const auto* entry = Registry::Find(field.key); entry && entry->create) {
            unfilled.push_back({&object.Attach(entry->create()), entry, &field.value});
        } else {
            field.value.Fail(fmt::format("there is no component '{}'", field.key));
        }
    }
    for (const Blueprint& child : blueprint.children) Fill(Object::Create("", object), child);
}

void ObjectBuilder::SetFields() {
    for (const auto& [component, entry, fields] : std::exchange(unfilled, {})) {
        for (const Value::Entry& field : fields->AsMap()) {
            if (field.key == "enabled") {
                component->SetEnabled(field.value.AsBool());
            } else {
                entry->type().ReadField(entry->cast(*component), field.key, field.value, &component->Owner());
            }
        }
    }
}

void ObjectBuilder::Wake() {
    std::vector<Component*> woken;
    // Emptying `tops` keeps the destructor from destroying what is now awake. One shared list lets
    // components wake by order across all the tops.
    for (const Ref<Object>& top : std::exchange(tops, {})) top->CollectActivityChanges(woken);
    Object::Refresh(woken);
}

}  // namespace vf
