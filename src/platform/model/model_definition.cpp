/*
 * Builds a model from its file laid over an optional rig. Layers are merged by name first; each
 * expression then starts as a copy of them all and takes its own changes; `Resolve` last turns
 * parent names into indices and sprite names into paths. Each expression therefore ends up with a
 * complete list of layers.
 */
#include "platform/model/model_definition.h"

#include <fmt/core.h>

#include "platform/reflect/schema.h"
#include "platform/reflect/yaml.h"

namespace vf {
namespace {

using NamedLayers = OrderedMap<std::string, ModelLayer>;

const std::vector<Value::Entry>& Entries(const Value& file, std::string_view key) {
    // Static because the caller gets a reference into it, which must outlive this call.
    static const Value kAbsent;
    const Value* map = file.Find(key);
    return (map ? *map : kAbsent).AsMap();
}

void ApplyChanges(NamedLayers& layers, const Value& changes) {
    for (const auto& [name, fields] : changes.AsMap()) {
        // An expression may change layers but not add them. All expressions thus keep the same
        // layers in the same order, which `ModelAnimator` needs: it makes its placements from the
        // first expression and indexes them by the layers of whichever is shown.
        if (!layers.contains(name)) fields.Fail(fmt::format("there is no layer '{}'", name));
        TypeOf<ModelLayer>().Read(layers.Find(name), fields);
    }
}

int IndexOf(const NamedLayers& layers, const std::string& name, const Value& file) {
    const auto found = std::ranges::find(layers, name, &NamedLayers::value_type::first);
    if (found == layers.end()) file.Fail(fmt::format("there is no layer '{}'", name));
    return static_cast<int>(found - layers.begin());
}

// A chain without a loop has fewer steps than there are layers, so a count above their number
// proves one: two layers that hang from each other fail at the third step. `ModelAnimator::Deform`
// follows the same chain and would never end.
void RequireNoLoop(const std::vector<ModelLayer>& layers, const Value& file) {
    for (const ModelLayer& layer : layers) {
        size_t depth = 0;
        for (int above = layer.parentIndex; above >= 0; above = layers[above].parentIndex)
            if (++depth > layers.size()) file.Fail(fmt::format("layer '{}' hangs from itself", layers[above].parent));
    }
}

std::vector<ModelLayer> Resolve(const NamedLayers& named, const Value& file) {
    // The folder comes from the model's own file, for the rig's layers too, so models can share a
    // rig and differ in pictures.
    const std::string folder = file.At("sprites").AsText();
    std::vector<ModelLayer> layers;
    for (const auto& entry : named) {
        ModelLayer& layer = layers.emplace_back(entry.second);
        if (!layer.parent.empty()) layer.parentIndex = IndexOf(named, layer.parent, file);
        // An empty name stays empty, since that is how a layer says it has no such picture.
        for (std::string* sprite : {&layer.sprite, &layer.blink, &layer.talk})
            if (!sprite->empty()) *sprite = fmt::format("{}/{}", folder, *sprite);
    }
    // Waits for the whole list, as a parent may come later in it than its child.
    RequireNoLoop(layers, file);
    return layers;
}

}  // namespace

void ModelLayer::Describe(Schema<ModelLayer>& s) {
    s.Field("sprite", &ModelLayer::sprite);
    s.Field("blink", &ModelLayer::blink);
    s.Field("talk", &ModelLayer::talk);
    s.Field("parent", &ModelLayer::parent);
    s.Field("pivot", &ModelLayer::pivot);
    s.Field("at", &ModelLayer::at);
    s.Field("angle", &ModelLayer::angle);
    s.Field("rock", &ModelLayer::rock);
    s.Field("sway", &ModelLayer::sway);
    s.Field("breath", &ModelLayer::breath);
    s.Field("look", &ModelLayer::look);
    s.Field("lookAngle", &ModelLayer::lookAngle);
    s.Field("turn", &ModelLayer::turn);
    s.Field("depth", &ModelLayer::depth);
}

ModelDefinition ModelDefinition::Load(std::string_view name) {
    return From(LoadYaml(fmt::format("models/{}.yaml", name)));
}

ModelDefinition ModelDefinition::From(const Value& file) {
    const Value* rigName = file.Find("rig");
    const Value rig = rigName ? LoadYaml(fmt::format("models/rigs/{}.yaml", rigName->AsText())) : Value::Map();

    ModelDefinition model;
    NamedLayers layers;
    // The rig goes first, so that the model's own size, tempo and layer fields win.
    for (const Value* source : {&rig, &file}) {
        if (const Value* size = source->Find("size")) model.size = FromValue<Vec2>(*size);
        if (const Value* tempo = source->Find("tempo")) model.tempo = tempo->AsFloat();
        for (const auto& [name, fields] : Entries(*source, "layers")) TypeOf<ModelLayer>().Read(&layers[name], fields);
    }

    OrderedMap<std::string, NamedLayers> expressions;
    for (const Value* source : {&rig, &file}) {
        for (const auto& [name, changes] : Entries(*source, "expressions")) {
            // Copies the layers only when the name is new, so an expression found in both sources
            // keeps the rig's changes beneath the model's.
            if (!expressions.contains(name)) expressions[name] = layers;
            ApplyChanges(expressions[name], changes);
        }
    }
    // `ModelAnimator` starts from the first expression without checking that there is one.
    if (expressions.empty()) file.Fail("a model needs an expression");
    for (const auto& [name, changed] : expressions) model.expressions[name] = Resolve(changed, file);
    return model;
}

}  // namespace vf
