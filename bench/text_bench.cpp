/*
 * Times setting a label's text and drawing it, in three cases: the same text again, a new number
 * each frame, and a long wrapped message. They share one loop, which hands the label and a frame
 * number to the case's own `change` and then draws into a cleared list.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/render/draw_list.h"
#include "platform/text/label.h"

namespace vf {
namespace {

/// Times `change` and the drawing of an outlined label.
void DrawLabel(benchmark::State& state, auto change) {
    Object& object = Object::Create("Label");
    object.SetLocalScale(0.01f);
    Label& label = object.Add<Label>();
    label.size = {400, 0};
    label.outline = 2;
    DrawList list;
    for (int frame = 0; [[maybe_unused]] auto iteration : state) {
        change(label, frame++);
        list.Clear();
        label.Draw(list);
    }
    object.Destroy();
}

void UnchangedScoreLabel(benchmark::State& state) {
    DrawLabel(state, [](Label& label, int) { label.SetText("01234567"); });
}

void ChangingScoreLabel(benchmark::State& state) {
    // Padded to eight digits, so the length stays the same while the digits change: frame 3 gives
    // 00000111.
    DrawLabel(state, [](Label& label, int frame) { label.SetText(fmt::format("{:08}", frame * 37)); });
}

void NewWrappedMessage(benchmark::State& state) {
    // The number at the end turns between 0 and 1, so each frame's text differs from the one
    // before.
    DrawLabel(state, [](Label& label, int frame) {
        label.wrap = true;
        label.SetText(
            fmt::format("The city is one <i>great</i> night stage, where songs keep things real. "
                        "この街はひとつの大きな夜の舞台。歌がすべてをつなぎとめている。{}",
                        frame % 2));
    });
}

BENCHMARK(UnchangedScoreLabel);
BENCHMARK(ChangingScoreLabel);
BENCHMARK(NewWrappedMessage);

}  // namespace
}  // namespace vf
