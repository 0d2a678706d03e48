#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/reflect/value.h"
#include "platform/storage/temp_folder.h"
#include "support/captured_log.h"

namespace vf {

/// A fixture for tests that touch `GameState`, the save or the wardrobe. Each starts as a first launch does, with an
/// empty data folder, and leaves nothing behind.
class FreshGame : public testing::Test {
protected:
    FreshGame();
    ~FreshGame() override;

    /// Forgets everything but the files, as quitting does.
    void Relaunch();

    TempFolder data;
    CapturedLog log;

private:
    std::filesystem::path formerDataFolder;
    Value initialState;
};

}  // namespace vf
