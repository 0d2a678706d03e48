/*
 * Times a scene's frame from its update to its filled draw list, in microseconds. The sprites,
 * routines and tweens are set up once; each pass then runs the scene, collects what is to be drawn
 * and batches it.
 */
#include <benchmark/benchmark.h>

#include "platform/render/draw_queue.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "support/test_scene.h"

namespace vf {
namespace {

Routine Spin(Ref<Object> object) {
    for (;; co_await NextFrame()) object->SetLocalRotation(Time::Now() * 90);
}

/// A whole frame but for the GL driver: 2,000 sprites, of which 200 are moved by routines and 200 by tweens.
void SceneFrame(benchmark::State& state) {
    const TestScene scene;
    for (int row = 0; row < 50; ++row) {
        Object& parent = Object::Create("Row");
        for (int column = 0; column < 40; ++column) {
            Object& object = Object::Create("Dot", parent);
            // Neighbours get different depths, five in all: row 1, column 4 gives 11 % 5 = 1, so z
            // is 0.1.
            object.SetLocalPosition(Vec3(column, row, (row * 7 + column) % 5) * 0.1f);
            auto& renderer = object.Add<SpriteRenderer>();
            renderer.sprite = Sprite::Load("ui/spark");
            // Columns 0, 10, 20 and 30 of 50 rows make the 200 routines; the next line picks
            // another 200.
            if (column % 10 == 0) renderer.Start(Spin(object));
            if (column % 10 == 1) Tween(object).LocalMoveY(1, 1).Relative().Loop();
        }
    }

    DrawQueue queue;
    DrawList list;
    for ([[maybe_unused]] auto pass : state) {
        TestScene::Frames();
        queue.Collect();
        queue.Fill(list, queue.world);
    }
    // Read after the loop, so it counts the batches of the last pass alone.
    state.counters["drawCalls"] = static_cast<double>(list.batches.size());
}
BENCHMARK(SceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vf
