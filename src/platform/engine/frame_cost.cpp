#include "platform/engine/frame_cost.h"

#include <chrono>

#include "platform/engine/engine.h"
#include "platform/reflect/schema.h"
#include "platform/render/draw_queue.h"
#include "platform/render/frame_painter.h"
#include "platform/render/window.h"

namespace vf {
namespace {

double Milliseconds(const auto& task) {
    const auto start = std::chrono::steady_clock::now();
    task();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void FrameCost::Describe(Schema<FrameCost>& s) {
    s.Field("work", &FrameCost::work);
    s.Field("drawing", &FrameCost::drawing);
    s.Field("drawCalls", &FrameCost::drawCalls);
}

FrameCost MeasureFrame(bool draw) {
    static DrawQueue queue;
    static DrawList list;
    FrameCost cost;
    cost.work = Milliseconds([] {
        Engine::Step(1.0 / 60);
        queue.Collect();
        queue.Fill(list, queue.world);
        queue.Fill(list, queue.overlays);
    });
    if (!draw) return cost;
    cost.drawing = Milliseconds([&] {
        cost.drawCalls = PaintFrame(nullptr);
        Window::Finish();
    });
    return cost;
}

}  // namespace vf
