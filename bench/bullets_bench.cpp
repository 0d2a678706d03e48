/*
 * Measures one frame of bullet work, in milliseconds, for 10,000 to 50,000 bullets. Two bullet
 * sets, one of them rotating, are filled in turn before the timing starts, and two probes with
 * circles of 0.1 and 0.4 are put on the same field. Each pass then moves the bullets, runs both
 * probes and refills the draw list.
 */
#include <benchmark/benchmark.h>

#include "platform/bullets/danmaku_collider.h"
#include "platform/bullets/danmaku_manager.h"

namespace vf {
namespace {

class ContactCounter final : public DanmakuCollider {
public:
    int contacts = 0;

private:
    void OnBulletContact(Bullet&, const BulletType&, const std::string&) override { ++contacts; }
};

ContactCounter& AddProbe(Object& field, float radius) {
    Object& probe = Object::Create("Probe", field);
    probe.Add<CircleCollider>().radius = radius;
    return probe.Add<ContactCounter>();
}

/// One frame of orbs and blades: moved, tested against the avatar's hit circle and graze ring, and batched.
void Bullets(benchmark::State& state) {
    Object& field = Object::Create("Field");
    auto& manager = field.Add<DanmakuManager>();
    manager.bounds = Rect::Around({12, 12});
    ContactCounter &hitbox = AddProbe(field, 0.1f), &graze = AddProbe(field, 0.4f);

    const std::shared_ptr<BulletSet> sets[] = {manager.CreateSet({.radius = 0.08f}),
                                               manager.CreateSet({.radius = 0.05f, .rotates = true})};
    for (int i = 0; i < state.range(0); ++i) {
        // The square root spreads the bullets evenly by area rather than crowding the middle: of
        // 10,000, number 2,500 lies at 5 * sqrt(0.25) = 2.5, so a quarter of them fill half the
        // radius.
        const float distance = 5 * std::sqrt(static_cast<float>(i) / static_cast<float>(state.range(0)));
        sets[i % 2]->Fire(Direction(i * 137.5f) * distance, i * 7.f, 3, 0, kWhite);
    }

    DrawList list;
    // Negated before each use, so the first pass moves by -1/60 and the second by +1/60.
    float step = 1 / 60.f;
    for ([[maybe_unused]] auto iteration : state) {
        // To and fro, so that none leaves the field.
        manager.Advance(step = -step);
        hitbox.OnFixedUpdate();
        graze.OnFixedUpdate();
        list.Clear();
        manager.Draw(list);
        benchmark::DoNotOptimize(list);
    }
    state.counters["live"] = manager.BulletCount();
    field.Destroy();
}

BENCHMARK(Bullets)->DenseRange(10'000, 50'000, 10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vf
