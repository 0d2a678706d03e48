/*
 * Binds the story's setup data to its fields by name, loads it once from YAML, and looks up
 * speakers and tracks in it by name.
 */
#include "platform/novel/novel_setup.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/reflect/schema.h"
#include "platform/reflect/yaml.h"

namespace vf {
namespace {

constexpr float kMessageTint = 0.14f;

}  // namespace

void Speaker::Describe(Schema<Speaker>& s) {
    s.Field("name", &Speaker::name);
    s.Field("color", &Speaker::color);
    s.Field("model", &Speaker::model);
    s.Field("avatar", &Speaker::avatar);
    s.Field("sound", &Speaker::sound);
    s.Field("clipSound", &Speaker::clipSound);
}

// Mixes 14% of the speaker's colour into white: a channel at 0 comes out as 0.86, and one at 1
// stays 1.
Color Speaker::MessageColor() const { return Lerp(kWhite, color, kMessageTint); }

void NovelSetup::Describe(Schema<NovelSetup>& s) {
    s.Field("titleScript", &NovelSetup::titleScript);
    s.Field("startScript", &NovelSetup::startScript);
    s.Field("speakers", &NovelSetup::speakers);
    s.Field("tracks", &NovelSetup::tracks);
}

const NovelSetup& NovelSetup::Get() {
    // Loaded on the first call and kept, so references into it stay good. If loading throws, the
    // next call tries again.
    static const auto setup = FromValue<NovelSetup>(LoadYaml("story/setup.yaml"));
    return setup;
}

const Speaker& NovelSetup::SpeakerNamed(std::string_view id) const {
    const Speaker* speaker = speakers.Find(id);
    // The throwing branch leaves the result a reference to the map's own entry, not to a temporary
    // copy.
    return speaker ? *speaker : throw std::runtime_error(fmt::format("there is no speaker '{}'", id));
}

const AudioClip& NovelSetup::TrackNamed(std::string_view track) const {
    const AudioClip* clip = tracks.Find(track);
    return clip ? *clip : throw std::runtime_error(fmt::format("there is no track '{}'", track));
}

}  // namespace vf
