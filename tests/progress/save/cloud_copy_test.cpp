/*
 * Checks that a cloud blob carries exactly what the save file holds, and that a copy or an undo
 * which cannot be accepted leaves the running game as it was. PackCloudBlob builds the blobs,
 * InstallCloudCopy has to refuse the unsound ones, and CloudUndo reads the deep backup.
 * SaveManager's record and its files are static state, so the tests set up "Pip" first and then
 * look for "Pip" afterwards.
 */
#include <filesystem>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/codec/base64.h"
#include "platform/codec/compression.h"
#include "platform/storage/files.h"
#include "progress/save/cloud_blob.h"
#include "progress/save/save_format.h"
#include "progress/save/save_manager.h"
#include "progress/save/wardrobe_records.h"
#include "support/fresh_game.h"

namespace vf {
namespace {

using CloudCopy = FreshGame;

Save SaveOf(std::string name) {
    Save save;
    save.Username = save.JokerName = std::move(name);
    return save;
}

TEST_F(CloudCopy, IsTheFileInThreeWrappings) {
    const Save save = SaveOf("Ada");
    const std::string blob = PackCloudBlob(save);
    // From the outside in, the wrappings are Base64, deflate and Base64 again around the bytes of
    // EncodeSave.
    EXPECT_EQ(DecodeBase64(Inflate(DecodeBase64(blob).value(), 1 << 20).value()), EncodeSave(save));
    EXPECT_EQ(EncodeSave(UnpackCloudBlob(blob).value()), EncodeSave(save));
}

TEST_F(CloudCopy, AnUnsoundOneChangesNothing) {
    Save lacking = SaveOf("Ada"), beta = SaveOf("Ada"), huge = SaveOf(std::string(7 << 20, 'a'));
    lacking.wardrobeRecords->wardrobe.reset();
    beta.betaSave = true;
    // Cutting eight characters off this one removes two whole Base64 groups. The length stays
    // valid for Base64, so the damage has to be noticed further in.
    const std::string sound = PackCloudBlob(SaveOf("Ada"));

    SaveManager::SetSaveData(SaveOf("Pip"));
    const auto file = ReadFile(SaveManager::path());
    for (const std::string& blob : {std::string(), std::string("<html>"), sound.substr(0, sound.size() - 8),
                                    EncodeBase64(Deflate(EncodeBase64("no save"))), PackCloudBlob(lacking),
                                    PackCloudBlob(beta), PackCloudBlob(huge)}) {
        EXPECT_FALSE(SaveManager::InstallCloudCopy(blob));
        EXPECT_EQ(EncodeSave(SaveManager::save), file);
        EXPECT_EQ(ReadFile(SaveManager::path()), file);
    }
}

TEST_F(CloudCopy, OneThatCannotBeWrittenIsNotKept) {
    // Assigned directly, because SetSaveData would write a file where the next line needs a
    // directory.
    SaveManager::save = SaveOf("Pip");
    // The directory has content, so a rename cannot replace it with a file.
    std::filesystem::create_directories(SaveManager::path() / "in the way");
    EXPECT_FALSE(SaveManager::InstallCloudCopy(PackCloudBlob(SaveOf("Ada"))));
    EXPECT_EQ(SaveManager::save.Username, "Pip");
}

TEST_F(CloudCopy, AnUndoNeedsAnIntactRecord) {
    Save lacking = SaveOf("Ada");
    lacking.wardrobeRecords->wardrobe.reset();
    SaveManager::SetSaveData(SaveOf("Pip"));
    // The first cannot be decoded at all. The second is a well-formed record without its wardrobe,
    // which must be refused just the same.
    for (const std::string& bytes : {std::string("no save"), EncodeSave(lacking)}) {
        ReplaceFile(SaveManager::deepBackupPath(), bytes);
        SaveManager::CloudUndo();
        EXPECT_EQ(SaveManager::save.Username, "Pip");
        EXPECT_EQ(SaveManager::LoadData().Username, "Pip");
    }
}

}  // namespace
}  // namespace vf
