/*
 * Moves the rigid bodies, finds the colliders that touch and tells the components of both objects.
 * A step takes each live collider's shape once, grouped by tag, and pairs the groups that accept
 * each other. Comparing the pairs with those of the step before tells a new contact from a lasting
 * one. The queries use none of these lists: they go through the live colliders and take their
 * shapes afresh.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <utility>

#include "platform/base/recycled.h"
#include "platform/physics/dynamics.h"
#include "platform/scene/guard.h"

namespace vf {
namespace {

// Holds references, since a handler may destroy a collider before its contact is reported. The
// older collider comes first in both fields.
struct Contact {
    std::pair<uint64_t, uint64_t> serials;
    Ref<Collider> first, second;
};

struct PlacedCollider {
    Collider* collider;
    CollisionShape shape;
};

// The tag is a view of a collider's own string, so a group must not outlive the search for
// contacts, during which no handler runs.
struct TagGroup {
    std::string_view tag;
    std::pmr::vector<PlacedCollider> members{RecycledMemory()};
};

/// In the order of their serials.
std::pmr::vector<Contact> lastContacts(RecycledMemory());

std::pmr::vector<TagGroup> GroupByTag() {
    std::pmr::vector<TagGroup> groups(RecycledMemory());
    for (Collider* collider : Collider::AllLive()) {
        auto group = std::ranges::find(groups, collider->Tag(), &TagGroup::tag);
        // The insertion may move the groups, so the iterator it returns replaces the old one.
        if (group == groups.end()) group = groups.insert(group, {collider->Tag()});
        group->members.push_back({collider, collider->WorldShape()});
    }
    return groups;
}

/// Each pair is found once, from its older collider.
void AddContacts(const PlacedCollider& older, const TagGroup& group, std::pmr::vector<Contact>& contacts) {
    Collider& first = *older.collider;
    for (const PlacedCollider& newer : group.members) {
        Collider& second = *newer.collider;
        // Of serials 3 and 8, the pair is taken when 3 is the older and skipped when 8 is. This
        // also skips the collider itself, and others on the same object.
        if (second.Serial() <= first.Serial() || &first.Owner() == &second.Owner()) continue;
        const bool touching =
            older.shape.Overlaps(newer.shape) || (first.solid && Dynamics::HaveCollided(first, second));
        // The caller has checked that the older collider accepts this group's tag, so only the
        // other direction is left to ask.
        if (touching && second.Meets(first.Tag()) && !first.Ignores(second))
            contacts.push_back({{first.Serial(), second.Serial()}, first, second});
    }
}

std::pmr::vector<Contact> FindContacts() {
    const std::pmr::vector<TagGroup> groups = GroupByTag();
    std::pmr::vector<Contact> contacts(RecycledMemory());
    // Asking for the tag once for a whole group spares a collider that names its tags the shape
    // tests with all other groups.
    for (const TagGroup& own : groups)
        for (const PlacedCollider& placed : own.members)
            for (const TagGroup& group : groups)
                if (placed.collider->Meets(group.tag)) AddContacts(placed, group, contacts);
    // The pairs are found tag by tag, but `Report` searches this list by bisection in the next
    // step and needs it sorted by serial.
    std::ranges::sort(contacts, {}, &Contact::serials);
    return contacts;
}

/// A handler may add components, or disable or destroy either object; the memory lasts the frame.
void Tell(Object& object, Collider& other, bool entering) {
    // By index, since an added component may move the list; those added are told as well.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (!component.IsLive()) continue;
        Guarded(&component, [&] { entering ? component.OnContactEnter(other) : component.OnContactStay(other); });
    }
}

void Report(const Contact& contact) {
    Collider* first = contact.first.Get();
    Collider* second = contact.second.Get();
    // A handler called for an earlier contact of this step may have disabled or destroyed either
    // collider.
    if (!first || !second || !first->IsLive() || !second->IsLive()) return;
    const bool entering = !std::ranges::binary_search(lastContacts, contact.serials, {}, &Contact::serials);
    Tell(first->Owner(), *second, entering);
    Tell(second->Owner(), *first, entering);
}

}  // namespace

void Physics::Step(float seconds) {
    Dynamics::Step(seconds);
    std::pmr::vector<Contact> contacts = FindContacts();
    for (const Contact& contact : contacts) Report(contact);
    // Replaced only after the reports, which still need the contacts of the step before.
    lastContacts = std::move(contacts);
}

std::vector<Ref<Collider>> Physics::Overlapping(const CollisionShape& shape, std::string_view tag) {
    std::vector<Ref<Collider>> found;
    for (Collider* collider : Collider::AllLive())
        if ((tag.empty() || collider->Tag() == tag) && collider->WorldShape().Overlaps(shape))
            found.emplace_back(collider);
    return found;
}

Ref<Collider> Physics::AtPoint(Vec2 point, std::string_view tag) {
    // A circle of radius 0 is a point. Of several colliders there, the one that has been live the
    // longest is given.
    const std::vector<Ref<Collider>> found = InCircle(point, 0, tag);
    return found.empty() ? nullptr : found.front();
}

}  // namespace vf
