/*
 * Checks which file SaveManager loads, when it writes the backups, and how it copes with files
 * that are damaged, incomplete or in the way. Intact and Lacking make the bytes of a save without
 * going through SaveManager, and NameIn tells from a file's Username which record it holds. The
 * last tests turn to the record itself: how DecodeSave upgrades old ones, and how story variables
 * are copied into it.
 */
#include "progress/save/save_manager.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/base/strings.h"
#include "platform/novel/novel.h"
#include "platform/storage/files.h"
#include "progress/save/save_format.h"
#include "progress/save/wardrobe_records.h"
#include "support/fresh_game.h"

namespace vf {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using SaveFiles = FreshGame;

std::string Intact(const std::string& username) {
    Save save;
    save.Username = username;
    return EncodeSave(save);
}

/// Renames a member in the stream, so that the record finds it absent.
std::string Lacking(const std::string& member, const std::string& bytes) {
    // In the stream a short string follows one byte with its length. Including that byte keeps
    // "wardrobe", of length 8, from matching the start of "wardrobeRecords", of length 15. The
    // replacement is equally long, so the stream stays well formed.
    const std::string length(1, static_cast<char>(member.size()));
    return Replace(bytes, length + member, length + std::string(member.size(), '?'));
}

std::string NameIn(const fs::path& file) { return DecodeSave(ReadFile(file).value()).save.Username; }

TEST_F(SaveFiles, BackupsFollowIntactReadsAndTheFirstIsKeptForGood) {
    SaveManager::LoadData().Username = "first";
    // No file existed to be read, so there was nothing to back up.
    EXPECT_FALSE(fs::exists(SaveManager::backupPath()));
    SaveManager::SaveData();
    // This load reads "first" intact and copies it to both the backup and the emergency backup.
    // The load after the next save renews only the backup, with "second".
    SaveManager::LoadData().Username = "second";
    SaveManager::SaveData();
    SaveManager::LoadData();
    EXPECT_EQ(NameIn(SaveManager::backupPath()), "second");
    EXPECT_EQ(NameIn(SaveManager::emergencyBackupPath()), "first");
    for (const auto& file : fs::directory_iterator(data.path))
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
}

TEST_F(SaveFiles, FallBackAsFarAsNeeded) {
    const std::string cut = Intact("main").substr(0, 900);
    const std::string lossyMain = Lacking("wardrobe", Intact("main"));
    const std::string lossyBackup = Lacking("songRecords", Intact("backup"));
    // An absent optional means no such file, while an empty string is a file of no bytes. If
    // `rewritten` is false, the main file must be just as it was, or still absent.
    struct Case {
        std::optional<std::string> main, backup;
        std::string loadedName;
        bool rewritten;
        std::string message;
    };
    // An intact backup beats a main file that lacks members, and such a main file beats a backup
    // that is no better. A backup with losses still beats a main file that cannot be read. If
    // neither can be read, the game starts with an empty record. One extra byte at the end already
    // makes a file unreadable.
    const Case cases[] = {
        {{}, Intact("backup"), "backup", true, "Savefile not found, restoring backup."},
        {{}, cut, "", true, "Backup save could not be restored."},
        {cut, {}, "", false, "Save could not be restored."},
        {"", Intact("backup"), "backup", true, "Attempting to restore from backup save."},
        {cut, lossyBackup, "backup", true, "Backup save restored, however lost data detected."},
        {cut, cut, "", true, "Backup save could not be restored."},
        {lossyMain, {}, "main", false},
        {Lacking("songFolders", Intact("main")), Intact("backup"), "backup", true,
         "Lost save data detected, attempting to restore from backup."},
        {Lacking("wardrobeRecords", Intact("main")), lossyBackup, "main", false,
         "Lost backup data detected, reverting save data."},
        {lossyMain, cut, "main", false, "Backup save could not be restored."},
        {Intact("main") + '\0', Intact("backup"), "backup", true, "Attempting to restore from backup save."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        for (const auto& file : fs::directory_iterator(data.path)) fs::remove(file);
        if (c.main) ReplaceFile(SaveManager::path(), *c.main);
        if (c.backup) ReplaceFile(SaveManager::backupPath(), *c.backup);
        // Would show up as the loaded name if LoadData kept the record in memory.
        SaveManager::save.Username = "stale";
        log.lines.clear();

        EXPECT_EQ(SaveManager::LoadData().Username, c.loadedName);
        EXPECT_EQ(ReadFile(SaveManager::path()), c.rewritten ? EncodeSave(SaveManager::save) : c.main);
        // No case has an intact main file, so no load has reason to renew the backup.
        EXPECT_EQ(ReadFile(SaveManager::backupPath()), c.backup);
        EXPECT_TRUE(c.message.empty() || std::ranges::count(log.lines, c.message) == 1);
    }
}

TEST_F(SaveFiles, EachUnreadableFileIsKeptOnce) {
    // The second "one" equals the file already kept and gets no new name. Only "two" differs and
    // takes the suffix 2.
    for (const char* bytes : {"one", "one", "two"}) {
        ReplaceFile(SaveManager::path(), bytes);
        SaveManager::LoadData();
        SaveManager::SaveData();
    }
    EXPECT_EQ(ReadFile(data.path / "gamesave.save.unreadable"), "one");
    EXPECT_EQ(ReadFile(data.path / "gamesave.save.unreadable2"), "two");
}

TEST_F(SaveFiles, AFailedWriteIsLoggedAndOnlyBackupsThrow) {
    SaveManager::SaveData();
    // A directory at each path keeps a file from being put there.
    for (const auto& blocked : {SaveManager::backupPath(), SaveManager::deepBackupPath()})
        fs::create_directory(blocked);
    EXPECT_ANY_THROW(SaveManager::SaveDeepBackup());
    // The main file is intact, so this load tries to renew the backup. That failure is only logged
    // and does not stop the load.
    SaveManager::LoadData();
    EXPECT_THAT(log.lines, testing::Contains("Backup save failed."));

    SetDataFolder(SaveManager::path());  // A file, where a folder is needed.
    SaveManager::SaveData();
    EXPECT_THAT(log.lines.back(), testing::StartsWith("The game could not be saved"));
}

TEST_F(SaveFiles, AStaleTemporaryOfAnyKindGivesWay) {
    const fs::path temporary = data.path / "gamesave.save.tmp", elsewhere = data.path / "elsewhere";
    // Each leftover would upset a plain open for writing: a directory refuses it, a pipe waits for
    // a reader, and a link leads the bytes to another file.
    const std::function<void()> leftovers[] = {
        [&] { fs::create_directories(temporary / "inside"); },
        [&] { mkfifo(temporary.c_str(), S_IRUSR | S_IWUSR); },
        [&] { fs::create_symlink(elsewhere, temporary); },
        [&] { ReplaceFile(temporary, "cut short"); },
    };
    ReplaceFile(elsewhere, "untouched");
    for (const auto& leave : leftovers) {
        SCOPED_TRACE(&leave - leftovers);
        leave();
        // A new name each round, so the file of the round before cannot pass for this one.
        SaveManager::save.Username = std::to_string(&leave - leftovers);
        SaveManager::SaveData();
        EXPECT_EQ(NameIn(SaveManager::path()), SaveManager::save.Username);
        // symlink_status looks at the entry itself, so a link would count even if its target were
        // gone.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    }
    EXPECT_EQ(ReadFile(elsewhere), "untouched");
}

TEST_F(SaveFiles, ADemonstrationRecordIsReplaced) {
    SaveManager::save.betaSave = true;
    SaveManager::save.Username = "tester";
    SaveManager::SaveData();
    // A record with betaSave set is not loaded. LoadData puts an empty one with legacySave in its
    // place and writes it out at once.
    EXPECT_TRUE(SaveManager::LoadData().legacySave);
    EXPECT_EQ(NameIn(SaveManager::path()), "");
}

TEST(SaveFormat, BringsOldRecordsUpToDate) {
    const std::string oldName = "mallarcade-2-11-1100", newName = "mallarcade-2-11-1001";
    Save save;
    save.Username = "Ada";
    save.Chapter6Ready = 6;
    save.settings.MusicVolume = 10;
    save.areaScripts = {"X_JP", oldName, "X", "Y_JP"};
    // A record of the current version comes back unchanged, even with the old name in it.
    EXPECT_EQ(DecodeSave(EncodeSave(save)).save.areaScripts, save.areaScripts);

    std::string bytes = EncodeSave(save);
    for (const char* member : {"version", "settings", "rerollAreaScript", "DashRegrab"}) bytes = Lacking(member, bytes);
    const auto [old, intact] = DecodeSave(bytes);
    // These four members may be absent without the record counting as damaged.
    EXPECT_TRUE(intact);
    // Without a version both upgrades run. "X_JP" becomes "X" and merges with the "X" already
    // there, "Y_JP" becomes "Y", and the old name is dropped while the new one goes to the end.
    EXPECT_THAT(old.areaScripts, ElementsAre("X", "Y", newName));
    EXPECT_EQ(old.version, 2);
    EXPECT_EQ(old.JokerName, "Ada");
    EXPECT_EQ(old.Chapter6Progress, 3);
    // The stored 10 went with the settings member, so the default of 50 applies.
    EXPECT_EQ(old.settings.MusicVolume, 50);
    EXPECT_FALSE(old.rerollAreaScript || old.exSettings.DashRegrab);

    // From version 1 only the renaming is left to do, so the "_JP" endings stay.
    save.version = 1;
    EXPECT_THAT(DecodeSave(EncodeSave(save)).save.areaScripts, ElementsAre("X_JP", "X", "Y_JP", newName));
}

TEST_F(SaveFiles, StoryGlobalsThatTheStoryLacksAreZero) {
    SaveManager::save.storyGlobals = {{"other", "kept"}, {"G_family", "3"}};
    Novel::Variables().Set("G_bondC", "2");
    SaveManager::SaveStoryGlobals();
    Novel::Shutdown();
    const auto& globals = SaveManager::save.storyGlobals;
    // "other" and twelve story variables. The 3 of G_family gives way to 0, because the story has
    // no such variable, while a key that is not a story variable is left alone.
    EXPECT_EQ(globals.size(), 13u);
    EXPECT_EQ(globals.at("other") + globals.at("G_family") + globals.at("G_bondC"), "kept02");
}

}  // namespace
}  // namespace vf
