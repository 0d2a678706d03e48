/*
 * Stocks the objects that patterns put into play and hands them out again. StockPools has to run
 * first, as it loads the arsenal, creates the two parent objects and fills the pools. After that a
 * request reuses the first inactive member or makes a new one, until the field is full. Object
 * bullets and markers are found through their template object, while lasers and the two sorts of
 * note have one pool each.
 */
#include "patterns/engine/pattern_pools.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/field/dash_note.h"
#include "core/field/slash_note.h"
#include "core/play/game_manager.h"
#include "core/state/game_state.h"
#include "patterns/objects/bullet_go.h"
#include "patterns/objects/laser.h"
#include "patterns/objects/spawn_go.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/bullets/danmaku_manager.h"
#include "platform/render/sprite_renderer.h"

namespace vf {
namespace {

// Dash notes have no figure here: their pool starts empty and grows through TakeFree.
constexpr int kLaserStock = 20, kSlashNoteStock = 10, kBulletStock = 16, kMarkerStock = 10;
constexpr float kDepth = 1;

// Added to the end of a name: red_bullet in set 2 gives the type obj_red_bullet2 and the template
// obj_red_bullet_go2.
constexpr std::string_view kSets[] = {"", "2", "3"};
constexpr std::string_view kBasicKinds[] = {"red_bullet", "red_knife_bullet", "red_big_bullet", "red_bigger_bullet",
                                            "red_huge_bullet"};
constexpr std::string_view kFurtherKinds[] = {
    "red_bullet_bullet",  "red_semihuge_bullet",  "fake_note",       "warning_bullet",    "image_bullet",
    "bigimage_bullet",    "horn_bullet",          "void_bullet",     "void_knife_bullet", "void_big_bullet",
    "void_bigger_bullet", "void_semihuge_bullet", "void_huge_bullet"};
/// These come in the first set only.
constexpr std::string_view kSingleKinds[] = {"blue_bullet", "blue_big_bullet", "big_cat", "left_cat", "right_cat"};

struct PoolSlot {
    std::string_view kind, set;
};

/// The order that `bulletDictOverrideIndices` counts in, which a boss's template gives by position. The first sixteen
/// places, the basic kinds in each set and the big cat in the first, count even when their kind is missing.
std::vector<PoolSlot> PoolOrder(const BulletKinds& available) {
    // Basic kinds are grouped by set: places 0 to 4 are the first set, 5 is the big cat, 6 to 10
    // the second set and 11 to 15 the third. Place 7 is therefore red_knife_bullet in set 2.
    std::vector<PoolSlot> slots;
    for (const std::string_view set : kSets) {
        for (const std::string_view kind : kBasicKinds) slots.push_back({kind, set});
        if (set.empty()) slots.push_back({"big_cat", set});
    }
    // From place 16 on the grouping is by kind, with three sets each. A missing kind takes no
    // places here, so those after it move up by three.
    for (const std::string_view kind : kFurtherKinds)
        for (const std::string_view set : kSets)
            if (available.contains(kind)) slots.push_back({kind, set});
    return slots;
}

/// The third set of photographs is smaller, or larger, than the other two.
float ExtraScale(PoolSlot slot) {
    // The result multiplies the kind's own scale, so 1 changes nothing. An image_bullet of scale 2
    // becomes 1.5 in the third set.
    if (slot.set != "3") return 1;
    return slot.kind == "image_bullet" ? 0.75f : slot.kind == "bigimage_bullet" ? 1.25f : 1;
}

// Appends without clearing, so the caller empties the list first.
template <class T>
void AddThoseInPlay(const std::vector<Ref<T>>& pool, std::vector<Ref<Object>>& objects) {
    for (const Ref<T>& member : pool)
        if (member->active) objects.emplace_back(member->Owner());
}

}  // namespace

// A member counts as free until its `active` is set, so a caller has to activate what it got
// before it takes another, or it gets the same one twice. A full field only stops growth; free
// members are still handed out. Callers have to check for null.
template <class T>
Ref<T> PatternPools::TakeFree(std::vector<Ref<T>>& pool, const auto& make) {
    const auto free = std::ranges::find_if(pool, [](const Ref<T>& member) { return !member->active; });
    if (free != pool.end()) return *free;
    if (FieldIsFull()) return nullptr;
    ++pooledObjects;
    return pool.emplace_back(make());
}

void PatternPools::StockPools(Vec2 place) {
    // `ownBullets` and the override sizes have to be set before this call, since the stock is made
    // from them.
    arsenal = Arsenal::Load(ownBullets);
    // Make places each new object here, so this has to come before the first one is made.
    storage = {place, kDepth};
    laserField = Object::Create("LaserField");
    otherNoteField = Object::Create("OtherNoteField");
    for (int i = 0; i < kLaserStock; ++i) lasers.emplace_back(Make<Laser>(arsenal.laser, laserField));
    for (int i = 0; i < kSlashNoteStock; ++i)
        slashNotes.emplace_back(Make<SlashNote>(arsenal.slashNote, otherNoteField));
    // The bulk types come first, because StockObjectBullets looks them up to link each template to
    // its type.
    AddBulletTypes();
    StockObjectBullets();
    StockMarkers();
    // Counted once at the end, as stocking does not touch the count. Templates are not members and
    // are left out; later growth is added in TakeFree.
    pooledObjects = static_cast<int>(lasers.size() + slashNotes.size());
    for (const auto& [model, pool] : bulletDictionary) pooledObjects += static_cast<int>(pool.members.size());
    for (const auto& [model, pool] : spawnGODictionary) pooledObjects += static_cast<int>(pool.members.size());
}

void PatternPools::DestroyPools() {
    // The check lets this run even when the pools were never stocked.
    for (const Ref<Object>& field : {laserField, otherNoteField})
        if (field) field->Destroy();
}

void PatternPools::AddBulletTypes() {
    for (const auto& [kind, look] : arsenal.bullets) {
        // With no bulk type of this kind, its templates get no link from a type, and ObjectsOf
        // cannot reach them.
        if (kind == "fake_note") continue;
        for (const std::string_view set : kSets) {
            const std::string name = fmt::format("obj_{}{}", kind, set);
            (bulletTypes[name] = look).name = name;
            // The test follows the insertion, so a single kind still gets its entry for the first
            // set.
            if (std::ranges::count(kSingleKinds, kind) > 0) break;
        }
    }
}

void PatternPools::StockObjectBullets() {
    const std::vector<PoolSlot> slots = PoolOrder(arsenal.bullets);
    for (int position = 0; position < std::ssize(slots); ++position) {
        const PoolSlot slot = slots[position];
        // `position` still moves on past a missing kind, which keeps the override indices in step
        // with the pool order.
        if (!arsenal.bullets.contains(slot.kind)) continue;
        // A copy, so the new name and scale do not reach the arsenal.
        BulletKind kind = arsenal.bullets.at(slot.kind);
        kind.name = fmt::format("obj_{}_go{}", slot.kind, slot.set);
        kind.scale *= ExtraScale(slot);

        // The template is built like a member but kept out of `members`, so TakeFree cannot hand
        // it out.
        Object& model = MakeBullet(kind).Owner();
        model.name = kind.name;
        // The key is the address of the type, so ObjectsOf needs the pointer that TypeNamed gives,
        // not one to a copy.
        if (const BulletKind* type = TypeNamed(fmt::format("obj_{}{}", slot.kind, slot.set)))
            danmakuToGODictionary[type] = model;

        BulletPool& pool = bulletDictionary[model] = {kind};
        // With indices {0, 7} and an override size of 40, red_bullet in the first set and
        // red_knife_bullet in the second start with 40 members, and the others with 16.
        const int size =
            std::ranges::count(bulletDictOverrideIndices, position) > 0 ? bulletDictOverrideSize : kBulletStock;
        for (int i = 0; i < size; ++i) pool.members.emplace_back(MakeBullet(kind));
        Log::Info("{} list instantiated with size {}", kind.name, size);
    }
}

void PatternPools::StockMarkers() {
    for (const auto& [name, source] : arsenal.markers) {
        // Only the template is given the marker's name here, and it is the key by which
        // SpawnObject finds the pool.
        Object& model = Make<SpawnGO>(source, otherNoteField).Owner();
        model.name = name;
        MarkerPool& pool = spawnGODictionary[model] = {source};
        for (int i = 0; i < kMarkerStock; ++i) pool.members.emplace_back(Make<SpawnGO>(source, otherNoteField));
    }
}

// All kinds start from the same object template, and Become makes the difference. The caller has
// to count the new bullet.
BulletGO& PatternPools::MakeBullet(const BulletKind& kind) const {
    auto& bullet = Make<BulletGO>(arsenal.objectBullet, otherNoteField);
    bullet.Become(kind);
    return bullet;
}

bool PatternPools::FieldIsFull() const {
    const Ref<DanmakuManager> bulk = DanmakuManager::Current();
    // Idle pool members count too: with 500 pooled objects the field is full at 99,500 bulk
    // bullets. Without a manager there are no bulk ones to add.
    return pooledObjects + (bulk ? bulk->BulletCount() : 0) >= kMostBullets;
}

Ref<Object> PatternPools::MarkerNamed(std::string_view name) const { return otherNoteField->Find(name); }

const std::vector<Ref<BulletGO>>& PatternPools::ObjectsOf(const BulletKind* type) const {
    static const std::vector<Ref<BulletGO>> kNone;
    const Ref<Object>* model = danmakuToGODictionary.Find(type);
    // `at` finds its entry because StockObjectBullets fills both maps for the same template. The
    // static empty list lets a reference be returned when there is none.
    return model ? bulletDictionary.at(*model).members : kNone;
}

// A template stands for its active members only: with 3 of 10 in play the list has 3 entries, and
// with none it is empty rather than holding the template.
std::span<const Ref<Object>> PatternPools::GetLaserReferences(const DanmakuEvent& event) {
    if (!event.originActor) return {};
    originObjects.clear();
    if (const MarkerPool* markers = spawnGODictionary.Find(event.originActor))
        AddThoseInPlay(markers->members, originObjects);
    else if (const BulletPool* bullets = bulletDictionary.Find(event.originActor))
        AddThoseInPlay(bullets->members, originObjects);
    else
        originObjects.push_back(event.originActor);
    return originObjects;
}

Ref<BulletGO> PatternPools::SpawnBullet(const DanmakuEvent& event) {
    BulletPool* pool = bulletDictionary.Find(event.gameObjectTag);
    // A tag that is no template is taken as a single bullet and used as it is, with no search for
    // a free one. That is how an active bullet can get here; it is reported and then spawned again
    // all the same.
    const Ref<BulletGO> bullet =
        pool ? TakeFree(pool->members, [&] { return &MakeBullet(pool->kind); }) : event.gameObjectTag->Get<BulletGO>();
    if (!bullet) return {};
    if (bullet->active)
        patternLog.Report(Log::Level::Warning, "already active",
                          fmt::format("WARNING this bullet {} is already active on beat {}", bullet->Owner().name,
                                      ShortestText(event.fBeat)));
    bullet->angle = event.angle;
    bullet->Spawn();
    return bullet;
}

Ref<SpawnGO> PatternPools::SpawnObject(const DanmakuEvent& event) {
    MarkerPool* pool = spawnGODictionary.Find(event.gameObjectTag);
    if (!pool) {
        // All unregistered markers share one kind of report, so only the first is named in the log
        // and the rest are counted.
        patternLog.Report(
            Log::Level::Warning, "unregistered spawn",
            fmt::format("WARNING this spawn {} needs to be registered in the VerixDanmakuBase code first {}",
                        event.gameObjectTag ? event.gameObjectTag->name : "nil", ShortestText(event.fBeat)));
        return {};
    }
    const Ref<SpawnGO> marker = TakeFree(pool->members, [&] { return &Make<SpawnGO>(pool->source, otherNoteField); });
    if (!marker) return {};
    marker->angle = event.angle;
    marker->Spawn();
    return marker;
}

// Only takes the laser and does not spawn it. Until the caller activates it, the next call gives
// the same one.
Ref<Laser> PatternPools::TakeLaser() {
    return TakeFree(lasers, [&] { return &Make<Laser>(arsenal.laser, laserField); });
}

Ref<DashNote> PatternPools::SpawnDashNote(const DanmakuEvent& event) {
    const Ref<DashNote> note = TakeFree(dashNotes, [&] { return &Make<DashNote>(arsenal.dashNote, otherNoteField); });
    if (!note) return {};
    note->Spawn();
    // A reused note still has the place of its last use, so the position is set each time.
    note->Owner().SetPosition(event.offset);
    return note;
}

Ref<SlashNote> PatternPools::SpawnSlashNote(const DanmakuEvent& event) {
    const Ref<SlashNote> note =
        TakeFree(slashNotes, [&] { return &Make<SlashNote>(arsenal.slashNote, otherNoteField); });
    if (!note) return {};
    // The angle and the fake flag are both written on each use, or a real note could keep the flag
    // of a fake one that used the object before.
    note->angle = event.angle;
    note->fake = event.fake;
    note->Spawn();
    // The picture points up.
    note->renderer->Owner().SetRotation(event.angle + 270);
    // Replaces the whole colour, so the alpha follows the current mods and not those of the note's
    // last use.
    note->renderer->color = kWhite.WithAlpha(GameState::gameManager->mods.modSlashNoteAlphaVal);
    note->Owner().SetPosition(event.offset);
    return note;
}

}  // namespace vf
