#pragma once

#include <string>

#include "platform/scene/component.h"

namespace vf {

class Button;

/// Sends every stored record to the leaderboards, one at a time: after a fresh sign-in, or when the player asks. Once
/// all have arrived it rests until the next results screen. A run that keeps the player waiting in vain gives up.
class ScoreUploader final : public Component {
public:
    static void Describe(Schema<ScoreUploader>& s);

    void BulkUpload();

private:
    /// Seconds. Less than a request's time-out, so that a host that hangs costs one of those, not one for each record.
    static constexpr double kPatience = 5;

    void OnUpdate() override;

    Routine BulkUploadQM();
    Routine UploadSongRecords();
    Routine UploadArcadeRecords();
    void UploadCallback(const std::string& songDiffCode, bool success);
    void UploadBXCallback(const std::string& songDiffCode, bool success);
    void Lock();
    void Unlock(bool success);
    bool HasGivenUp() const { return secondsInVain > kPatience; }

    /// Covers the screen during a run.
    Ref<Object> blocker;
    Ref<Button> uploadButton;

    RoutineHandle run;
    bool locked = false;  ///< A write is in flight.
    double lockedAt = 0;
    bool allArrived = true;
    double secondsInVain = 0;  ///< Spent, in this run, on writes that failed.
};

}  // namespace vf
