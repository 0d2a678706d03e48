/*
 * Parses YAML text with yaml-cpp and copies the node tree recursively into `Value`s, giving each
 * its file and line for later messages and turning the parser's own errors into `LoadError`.
 */
#include "platform/reflect/yaml.h"

#include <mutex>
#include <set>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "platform/assets/assets.h"

namespace vf {
namespace {

constexpr int kMaxDepth = 100;  // an alias can make a node contain itself

/// A copy of the name that lives as long as the process, for values to point at.
const char* Intern(const std::string& file) {
    static std::mutex mutex;
    static std::set<std::string> files;
    const std::lock_guard lock(mutex);
    // A set's strings do not move when others are added, so pointers handed out earlier stay good.
    return files.insert(file).first->c_str();
}

Value Convert(const YAML::Node& node, const char* file, int depth) {
    Value value = node.IsScalar()     ? node.Scalar()
                  : node.IsSequence() ? Value::List()
                  : node.IsMap()      ? Value::Map()
                                      : Value();
    // Marks count lines from 0, messages from 1. The origin is set before the depth check so that
    // its error has a line.
    value.origin = {file, node.Mark().line + 1};
    if (depth > kMaxDepth) value.Fail("nested too deeply");

    for (const auto& child : node) {
        if (node.IsSequence()) {
            value.Add(Convert(child, file, depth + 1));
            continue;
        }
        Value entry = Convert(child.second, file, depth + 1);
        entry.origin.line = child.first.Mark().line + 1;
        // Checked before `Set`, which would silently replace the first value.
        if (value.Find(child.first.Scalar())) entry.Fail(fmt::format("'{}' is given twice", child.first.Scalar()));
        value.Set(child.first.Scalar(), std::move(entry));
    }
    return value;
}

}  // namespace

Value ParseYaml(const std::string& text, const std::string& file) {
    try {
        return Convert(YAML::Load(text), Intern(file), 0);
    } catch (const YAML::Exception& error) {
        throw LoadError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

Value LoadYaml(std::string_view path) {
    if (!Assets::Exists(path)) throw LoadError(fmt::format("content/{}: there is no such file", path));
    return ParseYaml(Assets::Read(path), fmt::format("content/{}", path));
}

}  // namespace vf
