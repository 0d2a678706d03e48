/*
 * Walks a blueprint alongside the reflected types of its components and preloads the pictures it
 * names. Typed values lead into lists, records and templates, while values of unknown type are
 * searched for any text. Templates already visited and preload functions already gathered are
 * remembered for the life of the walk.
 */
#include "platform/scene/picture_walk.h"

#include <algorithm>

#include "platform/reflect/schema.h"
#include "platform/render/sprite.h"
#include "platform/scene/registry.h"
#include "platform/scene/template.h"

namespace vf {

void PictureWalk::Walk(const Blueprint& blueprint, bool active) {
    // An inactive parent makes everything below it inactive, whatever the children's own flags
    // say.
    if (const Value* flag = blueprint.fields.Find("active")) active = active && flag->AsBool();
    for (const auto& [key, value] : blueprint.fields.AsMap()) {
        const Registry::Entry* entry = Registry::Find(key);
        if (!active || !entry || !value.IsMap()) {
            // Without types a template's name is only looked up as a picture, so templates named
            // here are not opened.
            WalkUntyped(value);
            continue;
        }
        if (entry->preload && std::ranges::find(declared, entry->preload) == declared.end())
            declared.push_back(entry->preload);
        WalkTyped(value, entry->type());
    }
    for (const Blueprint& child : blueprint.children) Walk(child, active);
}

void PictureWalk::RunDeclared() const {
    for (void (*preload)() : declared) preload();
}

/// Where the type is not known, any text may name a picture.
void PictureWalk::WalkUntyped(const Value& value) {
    if (value.IsText()) return Sprite::Find(value.AsText()).Preload();
    if (value.IsMap()) {
        for (const auto& entry : value.AsMap()) WalkUntyped(entry.value);
    } else {
        for (const Value& item : value.AsList()) WalkUntyped(item);
    }
}

void PictureWalk::WalkTyped(const Value& value, const Type& type) {
    if (&type == &TypeOf<Template>() && value.IsText()) return WalkTemplate(value.AsText());
    // Frames given by the start of their names are every picture that starts so.
    if (&type == &TypeOf<Frames>() && value.IsText() && copies > 0) {
        for (const Sprite& frame : Sprite::AllStartingWith(value.AsText())) frame.Preload();
        return;
    }
    // A value whose shape does not fit its type, such as text where a list is expected, leaves the
    // switch and is walked as untyped.
    switch (type.kind) {
        case Type::Kind::Record:
            if (!value.IsMap()) break;
            for (const auto& [key, field] : value.AsMap()) {
                const FieldInfo* info = type.FindField(key);
                // A key that the record does not know may still name a picture.
                info ? WalkTyped(field, info->type()) : WalkUntyped(field);
            }
            return;
        case Type::Kind::List:
            if (!value.IsList()) break;
            for (const Value& item : value.AsList()) WalkTyped(item, type.element());
            return;
        case Type::Kind::Optional:
            if (!value.IsNull()) WalkTyped(value, type.element());
            return;
        default: break;
    }
    WalkUntyped(value);
}

/// Each template once, since one may make copies of itself.
void PictureWalk::WalkTemplate(const std::string& name) {
    // `insert` reports false for a name seen before, which ends the recursion when a template
    // names itself.
    if (name.empty() || !templates.insert(name).second) return;
    // A depth, not a flag: a template inside a template counts 1, 2, 1, 0, so the outer one still
    // counts as a copy after the inner one returns.
    ++copies;
    Walk(Blueprint::OfTemplate(name));
    --copies;
}

}  // namespace vf
