#include "app/playtest/lookout.h"

#include "core/chart/song_list.h"
#include "core/field/slash_note.h"
#include "core/state/game_state.h"
#include "patterns/boss.h"
#include "patterns/objects/bullet_go.h"
#include "patterns/objects/laser.h"
#include "patterns/verix_danmaku_base.h"
#include "platform/bullets/danmaku_manager.h"
#include "platform/physics/collider.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

void AddBulkBullets(std::vector<Danger>& dangers, float height) {
    for (const auto& set : DanmakuManager::Current()->Sets()) {
        const float radius = set->type.radius * set->type.scale;
        for (const Bullet& bullet : set->Bullets())
            if (radius > 0 && bullet.position.y < height)
                dangers.push_back({.at = bullet.position, .velocity = bullet.heading * bullet.speed, .radius = radius});
    }
}

void AddObjectBullets(std::vector<Danger>& dangers, float height) {
    for (const Collider* collider : Collider::AllLive()) {
        const auto bullet = collider->Owner().Get<BulletGO>();
        const CollisionShape shape = collider->WorldShape();
        if (!bullet || shape.Points()[0].y >= height) continue;
        dangers.push_back(
            {.at = shape.Points()[0], .velocity = Direction(bullet->angle) * bullet->speed, .radius = shape.Radius()});
    }
}

void AddLasers(std::vector<Danger>& dangers) {
    for (const Ref<Laser>& laser : GameState::Boss->danmaku->lasers) {
        if (!laser->active) continue;
        const Object& beam = laser->Owner();
        const Vec2 size = beam.Get<BoxCollider>()->size;
        dangers.push_back({.at = Vec2(beam.Position()),
                           .reach = Direction(beam.LocalRotation() - 90) * size.y * beam.LocalScale().y,
                           .radius = size.x * laser->targetWidth / 2,
                           .hurts = laser->damageable});
    }
}

}  // namespace

void Danger::Describe(Schema<Danger>& s) {
    s.Field("at", &Danger::at);
    s.Field("reach", &Danger::reach);
    s.Field("velocity", &Danger::velocity);
    s.Field("radius", &Danger::radius);
    s.Field("hurts", &Danger::hurts);
}

void SlashCue::Describe(Schema<SlashCue>& s) {
    s.Field("at", &SlashCue::at);
    s.Field("angle", &SlashCue::angle);
    s.Field("secondsLeft", &SlashCue::secondsLeft);
}

void Lookout::Describe(Schema<Lookout>& s) {
    s.Operation("Catalogue", &SongList::Catalogue);
    s.Operation("Dangers", &Lookout::Dangers);
    s.Operation("Slashes", &Lookout::Slashes);
}

std::vector<Danger> Lookout::Dangers(float height) {
    std::vector<Danger> dangers;
    if (!GameState::Boss) return dangers;
    AddBulkBullets(dangers, height);
    AddObjectBullets(dangers, height);
    AddLasers(dangers);
    return dangers;
}

std::vector<SlashCue> Lookout::Slashes() {
    std::vector<SlashCue> cues;
    if (!GameState::Boss) return cues;
    for (const Ref<SlashNote>& note : GameState::Boss->danmaku->slashNotes)
        if (note->AwaitsJudgment())
            cues.push_back({Vec2(note->Owner().Position()), note->angle, note->time - GameState::CurrentTime});
    return cues;
}

}  // namespace vf
