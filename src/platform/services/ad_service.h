#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/event.h"

namespace vf {

class Image;
class VideoPlayer;

enum class AdResult { Failed, Skipped, Finished };

/// Shows the packaged advert over the scene. It has one placement, a video, and sends nothing anywhere.
class AdService {
public:
    static void Describe(Schema<AdService>& s);

    /// A product without an id has no adverts. `placement` names the one that the product shows.
    static void Initialize(std::string_view gameId, std::string placement) {
        initialized = !gameId.empty();
        onlyPlacement = std::move(placement);
    }
    static bool IsInitialized() { return initialized; }

    /// Ends in `onFinish`, unless an advert is showing already or the scene is left.
    static void Show(const std::string& placement, float volume);
    /// Music should make way for it.
    static bool IsShowing();

    static inline Event<const std::string&> onError;
    /// With the placement.
    static inline Event<const std::string&, AdResult> onFinish;

    /// For tests: makes every advert fail.
    static inline bool failAdverts = false;

private:
    static inline bool initialized = false;
    static inline std::string onlyPlacement;
};

/// An advert while it runs (the template services/advert).
class AdScreen final : public Component {
public:
    static void Describe(Schema<AdScreen>& s);

    void Play(std::string newPlacement, float volume);
    void Skip() { End(AdResult::Skipped); }

private:
    void OnUpdate() override;
    void End(AdResult result);

    Ref<VideoPlayer> video;
    Ref<Image> progress;
    std::string placement;
};

}  // namespace vf
