/*
 * Times frames by really running them: each measured frame steps the game, fills the draw lists
 * and, if asked, draws. `MeasureFrame` does so once on demand, while `TimedFrames` collects the
 * costs of live frames. The scene name that `Start` records also serves as the switch: a frame
 * that ends in another scene empties it, which stops the timing but leaves the earlier frames to
 * be taken.
 */
#include "platform/engine/frame_cost.h"

#include <chrono>
#include <ctime>

#include "platform/engine/engine.h"
#include "platform/reflect/schema.h"
#include "platform/render/draw_queue.h"
#include "platform/render/frame_painter.h"
#include "platform/render/window.h"
#include "platform/scene/scenes.h"

namespace vf {
namespace {

double Milliseconds(const auto& task) {
    const auto start = std::chrono::steady_clock::now();
    task();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ThreadCpuMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    // Seconds and nanoseconds both become milliseconds: 2 s and 500000 ns give 2000.5.
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

FrameCost Measure(double seconds, Moment moment, bool draw) {
    static DrawQueue queue;
    static DrawList list;
    FrameCost cost{.seconds = seconds};
    const double cpuBefore = ThreadCpuMilliseconds();
    cost.work = Milliseconds([&] {
        Engine::Step(seconds, moment);
        queue.Collect();
        queue.Fill(list, queue.world);
        queue.Fill(list, queue.overlays);
    });
    cost.workCpu = ThreadCpuMilliseconds() - cpuBefore;
    if (!draw) return cost;
    cost.drawing = Milliseconds([&] {
        cost.drawCalls = PaintFrame(nullptr);
        Window::Finish();
    });
    return cost;
}

}  // namespace

void FrameCost::Describe(Schema<FrameCost>& s) {
    s.Field("seconds", &FrameCost::seconds);
    s.Field("work", &FrameCost::work);
    s.Field("workCpu", &FrameCost::workCpu);
    s.Field("drawing", &FrameCost::drawing);
    s.Field("drawCalls", &FrameCost::drawCalls);
}

FrameCost MeasureFrame(bool draw) { return Measure(1.0 / 60, {}, draw); }

void TimedFrames::Start() {
    scene = Scenes::Current();
    frames.clear();
}

void TimedFrames::Frame(double seconds, Moment moment) {
    const FrameCost cost = Measure(seconds, moment, true);
    // Compared after the step, which may itself have changed the scene.
    if (Scenes::Current() == scene) {
        frames.push_back(cost);
    } else {
        scene.clear();
    }
}

}  // namespace vf
