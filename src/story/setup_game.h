#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace vf {

struct SongData;

/// Starts the story scene: the engine, its first script and its volumes. The gates wait for it.
class SetupGame final : public Component {
public:
    static void Describe(Schema<SetupGame>& s);

    /// The song of a story battle; the first of them for an unknown code.
    const std::shared_ptr<SongData>& FindSong(std::string_view songCode) const;

    /// Applies the effect volumes, and lets the gates open.
    static void FinalizeInitialization();

private:
    /// The scene's other components read the save and the wardrobe as they wake.
    int Order() const override { return -10; }
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnInitializationFinished();

    std::vector<std::shared_ptr<SongData>> songData;
    /// Seconds since the first script was asked for.
    float scriptPreloadTimeFailsafe = 0;
    bool scriptPreloadTimerTicking = false;
};

}  // namespace vf
