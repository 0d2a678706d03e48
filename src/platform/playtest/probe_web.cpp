// A page opened with ?test lets a browser journey ask the running game what a playtest script may ask: the scene, a
// described field or operation, a label's text, and where a finger would touch an object; and a benchmark what the
// browser's frames cost. A page without the flag has none of it.
#include <string>

#include <emscripten.h>
#include <fmt/core.h>

#include "platform/engine/frame_cost.h"
#include "platform/playtest/playtest.h"
#include "platform/reflect/json.h"
#include "platform/reflect/schema.h"
#include "platform/reflect/yaml.h"
#include "platform/scene/describe.h"
#include "platform/scene/member.h"
#include "platform/scene/scenes.h"
#include "platform/text/label.h"

namespace vf {
namespace {

Value TextOf(const Value& path) {
    const Ref<Label> label = RequireObject(path, nullptr).GetInChildren<Label>();
    if (!label) path.Fail(fmt::format("'{}' has no label", path.AsText()));
    return label->Text();
}

Value PointOf(Vec2 point) { return Value::List({point.x, point.y}); }

/// What the browser's frames cost since the last asking.
Value TakeFrames() {
    Value frames = Value::List();
    for (const FrameCost& cost : TimedFrames::Take()) frames.Add(ToValue(cost));
    return frames;
}

/// A request is a list: its first item names the question, the rest are its arguments.
Value Answer(const Value& request) {
    const std::vector<Value>& items = request.AsList();
    const std::string question = items.empty() ? "" : items[0].AsText();
    const auto argument = [&](size_t i) -> const Value& {
        if (i >= items.size()) request.Fail(fmt::format("'{}' needs {} arguments", question, i));
        return items[i];
    };
    if (question == "scene") return Scenes::Current();
    if (question == "get") return Member(argument(1), nullptr).Get();
    if (question == "set") return Member(argument(1), nullptr).Set(argument(2)), Value();
    if (question == "call") return Member(argument(1), nullptr).Call(std::span(items).subspan(2));
    if (question == "text") return TextOf(argument(1));
    if (question == "place") return PointOf(TapPoint(argument(1)));
    if (question == "time frames") return TimedFrames::Start(), Value();
    if (question == "frames") return TakeFrames();
    request.Fail(fmt::format("no question '{}'", question));
}

}  // namespace
}  // namespace vf

/// Answers a JSON request with {"value": ...} or {"error": "..."}; the answer stays valid until the next request.
extern "C" EMSCRIPTEN_KEEPALIVE const char* VersefallProbe(const char* request) {
    static std::string answer;
    try {
        answer = "{\"value\":" + vf::ToJson(vf::Answer(vf::ParseYaml(request, "probe"))) + "}";
    } catch (const std::exception& error) {
        answer = "{\"error\":" + vf::ToJson(error.what()) + "}";
    }
    return answer.c_str();
}

EM_JS_DEPS(probe, "$UTF8ToString,$stringToUTF8OnStack,$withStackSave");

// JSON is YAML's flow style, which the game's parser reads. The formatter would take the script for C++.
// clang-format off
EM_JS(void, OfferProbe, (), {
    if (!new URLSearchParams(location.search).has("test")) return;
    globalThis.versefallProbe = function(...request) {
        const text = withStackSave(function() {
            return UTF8ToString(_VersefallProbe(stringToUTF8OnStack(JSON.stringify(request))));
        });
        const answer = JSON.parse(text);
        if ("error" in answer) throw new Error(answer.error);
        return answer.value;
    };
});
// clang-format on

namespace {
[[maybe_unused]] const bool offered = (OfferProbe(), true);
}
