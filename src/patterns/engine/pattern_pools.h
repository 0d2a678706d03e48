#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "patterns/danmaku_event.h"
#include "patterns/engine/arsenal.h"
#include "patterns/engine/pattern_log.h"

namespace vf {

class BulletGO;
class DashNote;
class Laser;
class SlashNote;
class SpawnGO;

/// The most bullets in the field, bulk ones and pooled objects together. It is far beyond any pattern, and only keeps a
/// runaway script from filling the memory: past it, shots are skipped and pools stop growing.
inline constexpr int kMostBullets = 100'000;

/// The objects that a boss puts into play. Each pool hands out its first free member, and grows when there is none.
/// A pool of object bullets or markers is known by its template: a copy that never enters play.
class PatternPools {
public:
    struct BulletPool {
        BulletKind kind;
        std::vector<Ref<BulletGO>> members;
    };
    struct MarkerPool {
        Template source;
        std::vector<Ref<SpawnGO>> members;
    };

    /// What an event's origin stands for: a template's copies in play, or else the object itself. The list lasts until
    /// the next call.
    std::span<const Ref<Object>> GetLaserReferences(const DanmakuEvent& event);

    /// These give null when the event names nothing that can be had, or the field holds `kMostBullets`.
    Ref<BulletGO> SpawnBullet(const DanmakuEvent& event);
    Ref<SpawnGO> SpawnObject(const DanmakuEvent& event);
    Ref<Laser> TakeLaser();
    Ref<DashNote> SpawnDashNote(const DanmakuEvent& event);
    Ref<SlashNote> SpawnSlashNote(const DanmakuEvent& event);

    /// The object bullets, in play or not, of the same kind and set as a bullet type; empty when there are none.
    const std::vector<Ref<BulletGO>>& ObjectsOf(const BulletKind* type) const;
    /// It holds `kMostBullets`.
    bool FieldIsFull() const;
    /// Null for an unknown name.
    const BulletKind* TypeNamed(std::string_view name) const { return bulletTypes.Find(name); }
    Ref<Object> MarkerNamed(std::string_view name) const;

    /// The types of bulk bullet, by the names that scripts know them by. The templates below bear theirs.
    BulletKinds bulletTypes;
    OrderedMap<Ref<Object>, BulletPool> bulletDictionary;
    OrderedMap<Ref<Object>, MarkerPool> spawnGODictionary;
    std::vector<Ref<Laser>> lasers;
    std::vector<Ref<DashNote>> dashNotes;
    std::vector<Ref<SlashNote>> slashNotes;

protected:
    /// Makes the starting stock, out of sight at `place`.
    void StockPools(Vec2 place);
    void DestroyPools();

    BulletKinds ownBullets;
    /// Where the pools, the engine and its script write about the patterns.
    PatternLog patternLog;
    /// The pools of object bullets at these positions in the pool order start with the given size.
    std::vector<int> bulletDictOverrideIndices;
    int bulletDictOverrideSize = 16;

private:
    void AddBulletTypes();
    void StockObjectBullets();
    void StockMarkers();
    BulletGO& MakeBullet(const BulletKind& kind) const;
    template <class T>
    T& Make(const Template& source, Ref<Object> parent) const {
        return *source.Instantiate(parent, storage).template Get<T>();
    }
    /// The first free member, or else a new one from `make` while the field has room.
    template <class T>
    Ref<T> TakeFree(std::vector<Ref<T>>& pool, const auto& make);

    Arsenal arsenal;
    Vec3 storage{0};
    Ref<Object> laserField, otherNoteField;
    OrderedMap<const BulletKind*, Ref<Object>> danmakuToGODictionary;
    /// Members of every pool, in play or not.
    int pooledObjects = 0;
    /// Kept between events, so that a shot allocates nothing.
    std::vector<Ref<Object>> originObjects;
};

}  // namespace vf
