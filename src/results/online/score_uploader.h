#pragma once

#include <string>

#include "platform/scene/component.h"

namespace vf {

class Button;

/// Sends every stored record to the leaderboards, one at a time: after a fresh sign-in, or when the player asks. Once
/// all have arrived it rests until the next results screen.
class ScoreUploader final : public Component {
public:
    static void Describe(Schema<ScoreUploader>& s);

    void BulkUpload();

private:
    void OnUpdate() override;

    Routine BulkUploadQM();
    Routine UploadSongRecords();
    Routine UploadArcadeRecords();
    void UploadCallback(const std::string& songDiffCode, bool success);
    void UploadBXCallback(const std::string& songDiffCode, bool success);

    /// Covers the screen during a run.
    Ref<Object> blocker;
    Ref<Button> uploadButton;

    RoutineHandle run;
    bool locked = false;  ///< A write is in flight.
    bool allArrived = true;
};

}  // namespace vf
