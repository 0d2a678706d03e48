/*
 * Builds trees of objects from YAML nodes and fills in the templates they use. Every route ends in
 * `Apply`, which writes one node into one blueprint. Where a node has `use`, `Apply` calls `Use`,
 * which loads the template, puts the parameters in with `Substitute` and applies the result in
 * turn, so templates can build on templates. What the node says itself is then laid over that.
 * Parsed template files, templates built with their defaults, and scenes are cached for the life
 * of the process behind one mutex.
 */
#include "platform/scene/blueprint.h"

#include <algorithm>
#include <map>
#include <mutex>

#include <fmt/core.h>

#include "platform/assets/assets.h"
#include "platform/base/strings.h"
#include "platform/reflect/yaml.h"

namespace vf {
namespace {

// Counts templates within templates, not the depth of children, which pass their parent's count on
// unchanged.
constexpr int kMaxNesting = 64;

// Recursive, because `Cached` builds while it holds the lock, and building a scene comes back to
// `Cached` for each template file. A plain mutex would deadlock there.
std::recursive_mutex mutex;

// The type of `make` is a template parameter too, so each caller has a map of its own, even for
// the same `T`. The references handed out stay valid, as a `std::map` does not move its entries
// when others are added. If `make` throws, nothing is stored and the next call tries again.
template <class T>
const T& Cached(const std::string& key, const auto& make) {
    static std::map<std::string, T> cache;
    const std::lock_guard lock(mutex);
    const auto found = cache.find(key);
    return found != cache.end() ? found->second : cache.emplace(key, make()).first->second;
}

const Value& TemplateFile(std::string_view name, const Value& mention) {
    const std::string path = fmt::format("templates/{}.yaml", name);
    return Cached<Value>(path, [&] {
        if (!Assets::Exists(path)) mention.Fail(fmt::format("there is no template '{}'", name));
        return LoadYaml(path);
    });
}

/// "$name" as a whole value becomes the parameter, whatever its shape; "${name}" inside text becomes its text.
Value Substitute(const Value& value, const Value& parameters) {
    Value result;
    if (value.IsList()) {
        result = Value::List();
        for (const Value& item : value.AsList()) result.Add(Substitute(item, parameters));
    } else if (value.IsMap()) {
        result = Value::Map();
        for (const auto& entry : value.AsMap()) {
            // A parameter that is null leaves the field at its default.
            Value filled = Substitute(entry.value, parameters);
            // A null that the template itself writes is kept. So is a null item in a list, where
            // leaving it out would shift the items after it.
            if (!filled.IsNull() || entry.value.IsNull()) result.Set(entry.key, std::move(filled));
        }
    } else if (value.IsText() && Contains(value.AsText(), "$")) {
        std::string text = value.AsText();
        for (const auto& [key, parameter] : parameters.AsMap()) {
            // Returned as it is, with its own origin, so a later error points at where the
            // parameter was given. A name that is no parameter stays in the text as written.
            if (text == "$" + key) return parameter;
            const std::string placeholder = fmt::format("${{{}}}", key);
            if (Contains(text, placeholder)) text = Replace(text, placeholder, parameter.AsText());
        }
        result = text;
    } else {
        return value;
    }
    // Filled-in values report errors at their place in the template.
    result.origin = value.origin;
    return result;
}

void Apply(const Value& node, Blueprint& target, int nesting);

Blueprint Use(std::string_view name, const Value& mention, const Value* given, int nesting) {
    if (nesting > kMaxNesting) mention.Fail("a template uses itself");
    const Value& file = TemplateFile(name, mention);
    // `params` both declares the names and gives their defaults. With `{size: 10, label: null}`
    // and a given `{size: 20}`, size becomes 20 and fields that are just `$label` are left out; a
    // given `colour` is refused.
    Value parameters = file.Find("params") ? file.At("params") : Value();
    if (given) {
        for (const auto& [key, value] : given->AsMap()) {
            if (!parameters.Find(key)) value.Fail(fmt::format("template '{}' has no parameter '{}'", name, key));
            parameters.Set(key, value);
        }
    }
    Blueprint blueprint;
    // The whole file is filled in before it is applied, so parameters also reach the `with` of a
    // template used inside this one.
    Apply(Substitute(file, parameters), blueprint, nesting + 1);
    return blueprint;
}

// Each step looks only among the direct children, by their `name` field, and takes the first that
// matches: "panel/title" is the child `title` of the child `panel`. The reference points into the
// `children` vectors, so it lasts only until those change.
Blueprint& FindPart(Blueprint& whole, std::string_view path, const Value& mention) {
    Blueprint* part = &whole;
    for (const std::string_view step : Split(path, '/')) {
        const auto child = std::ranges::find_if(part->children, [&](const Blueprint& each) {
            return each.fields.Find("name") && each.fields.At("name").AsText() == step;
        });
        if (child == part->children.end()) mention.Fail(fmt::format("the template has no part '{}'", path));
        part = &*child;
    }
    return *part;
}

/// A component that the template has too keeps the fields that are not given again.
void Merge(Value& fields, const std::string& key, const Value& value) {
    const Value* inherited = fields.Find(key);
    if (!inherited || !inherited->IsMap()) return fields.Set(key, value);
    // Merges one level deep: `{a: 1, b: 2}` with `{b: 3}` gives `{a: 1, b: 3}`, but a map inside a
    // field is replaced whole.
    Value merged = *inherited;
    for (const auto& entry : value.AsMap()) merged.Set(entry.key, entry.value);
    fields.Set(key, std::move(merged));
}

void Apply(const Value& node, Blueprint& target, int nesting) {
    // Done before the loop, wherever `use` stands in the node, because it replaces the whole
    // target. For the same reason a part that has `use` loses all it inherited.
    if (const Value* use = node.Find("use")) target = Use(use->AsText(), *use, node.Find("with"), nesting);
    for (const auto& [key, value] : node.AsMap()) {
        if (key == "children") {
            // Added after the children that the template brought.
            for (const Value& child : value.AsList()) Apply(child, target.children.emplace_back(), nesting);
        } else if (key == "parts") {
            for (const auto& part : value.AsMap()) Apply(part.value, FindPart(target, part.key, part.value), nesting);
        } else if (key != "use" && key != "params" && (key != "with" || !node.Find("use"))) {
            Merge(target.fields, key, value);
        }
    }
}

}  // namespace

Blueprint Blueprint::From(const Value& node) {
    Blueprint blueprint;
    Apply(node, blueprint, 0);
    return blueprint;
}

const Blueprint& Blueprint::OfTemplate(std::string_view name, const Value& mention) {
    return Cached<Blueprint>(fmt::format("templates/{}", name), [&] { return Use(name, mention, nullptr, 0); });
}

const Blueprint& Blueprint::OfScene(std::string_view name) {
    const std::string path = fmt::format("scenes/{}.yaml", name);
    return Cached<Blueprint>(path, [&] {
        Blueprint scene;
        const Value file = LoadYaml(path);
        for (const Value& node : file.AsList()) scene.children.push_back(From(node));
        return scene;
    });
}

}  // namespace vf
