/*
 * Collects the links that open the game, the launch link after a short delay and later ones by
 * polling at each update, and routes them by the text before the first ":" of the query. Score
 * links are decrypted here and passed on as text. For the other kinds the wardrobe reads the link
 * back through `linkHeader` and `Query`, so both must be set before it is called.
 */
#include "progress/links/deep_link_manager.h"

#include "platform/base/strings.h"
#include "platform/scene/describe.h"
#include "platform/services/app_links.h"
#include "progress/links/shrimp.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr std::string_view kFreePlayHeader = "tambrel-freeplay", kCourseHeader = "tambrel-course";
constexpr size_t kVectorLength = 16;
constexpr float kLaunchDelay = 1;

}  // namespace

void DeepLinkManager::Describe(Schema<DeepLinkManager>& s) {
    s.Field("deeplinkURL", &DeepLinkManager::deeplinkURL);
    s.Field("linkHeader", &DeepLinkManager::linkHeader);
    s.Field("bxPopup", &DeepLinkManager::bxPopup);
    s.Field("ePopup", &DeepLinkManager::ePopup);
    s.Field("rPopup", &DeepLinkManager::rPopup);
    s.Operation("onDeepLinkActivated", &DeepLinkManager::onDeepLinkActivated);
    s.Operation("brelPopup", &DeepLinkManager::brelPopup);
    s.Operation("eventPopup", &DeepLinkManager::eventPopup);
    s.Operation("remPopup", &DeepLinkManager::remPopup);
}

void DeepLinkManager::OnWake() {
    // A later copy leaves before it starts the routine, so the launch link is not handled again.
    if (Instance) return Owner().Destroy();
    Instance = this;
    if (!AppLinks::LaunchLink().empty()) Start(delayActivation());
    for (const Ref<Object>& popup : {bxPopup, ePopup, rPopup}) popup->SetActive(false);
    Owner().KeepAcrossScenes();
}

void DeepLinkManager::OnUpdate() {
    while (const auto link = AppLinks::Poll()) onDeepLinkActivated(*link);
}

Routine DeepLinkManager::delayActivation() {
    co_await RealSeconds(kLaunchDelay);
    onDeepLinkActivated(AppLinks::LaunchLink());
}

std::string_view DeepLinkManager::Query() const {
    // The result is a view into `deeplinkURL` and is valid until the next link replaces it.
    const auto pieces = Split(deeplinkURL, '?');
    return pieces.size() > 1 ? pieces[1] : "";
}

void DeepLinkManager::onDeepLinkActivated(const std::string& url) {
    deeplinkURL = url;
    if (!Contains(url, "?")) return;
    const auto parts = Split(Query(), ':');
    linkHeader = parts[0];

    if (linkHeader == kFreePlayHeader || linkHeader == kCourseHeader) {
        // The second part holds 16 characters of vector and then the Base64 text, with nothing
        // between them.
        if (parts.size() < 2 || parts[1].size() < kVectorLength) return;
        if (auto payload = Shrimp::de(parts[1].substr(kVectorLength), parts[1].substr(0, kVectorLength)))
            Start(ImportScores(std::move(*payload), linkHeader == kCourseHeader));
    } else if (linkHeader == kEventHeader) {
        if (Wardrobe::loaded) Wardrobe::birthdayEvent();
    } else {
        // What was stored is the first piece of the carry-over data, not a header. The wardrobe
        // recognises such a link by the empty header.
        linkHeader.clear();
        if (Wardrobe::loaded) Wardrobe::updateRemOutfits();
    }
}

// Takes the payload by value, since the routine may wait long after the caller's text is gone.
Routine DeepLinkManager::ImportScores(std::string payload, bool course) {
    // Loading the wardrobe reads the save file again, which would drop what was merged before.
    co_await Until([] { return Wardrobe::loaded; });
    Wardrobe::brel(payload, course);
}

}  // namespace vf
