/*
 * Provokes faults around saving and checks that the files on disk survive them. FullDisk and
 * ReadOnlyFolder impose a fault for the length of a scope, and SaveFaults first writes a main file
 * and its backups for the fault to threaten. Most comparisons take FilesOnDisk before and after.
 * The kill tests instead fork a game that saves in a loop and reports its progress through a page
 * of shared memory.
 */
#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <new>
#include <random>
#include <string>

#include <gmock/gmock.h>

#include "platform/storage/files.h"
#include "platform/storage/nrbf/document.h"
#include "platform/storage/nrbf/limits.h"
#include "progress/save/save_format.h"
#include "progress/save/save_manager.h"
#include "progress/save/wardrobe_records.h"
#include "support/fresh_game.h"

namespace vf {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::StartsWith;

/// While it lives, a write fails part of the way through, as on a full disk.
class FullDisk {
public:
    // SIGXFSZ ends the process by default. Once it is ignored, a write over the limit fails with
    // an error that the code under test can handle.
    FullDisk() : formerHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &former);
        // Only the soft limit drops to 100 bytes. The hard limit stays, because a process without
        // privileges could not raise it again in the destructor.
        const rlimit tight{100, former.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &former);
        std::signal(SIGXFSZ, formerHandler);
    }

private:
    sighandler_t formerHandler;
    rlimit former{};
};

/// While it lives, the data folder cannot be changed, not even by root.
class ReadOnlyFolder {
public:
    ReadOnlyFolder() {
        // Files can still be listed and read, but no entry can be created, renamed or removed.
        fs::permissions(DataFolder(), fs::perms::owner_read | fs::perms::owner_exec);
        syscall(SYS_capget, &header, former);
        __user_cap_data_struct humble[] = {former[0], former[1]};
        // Root ignores permission bits through CAP_DAC_OVERRIDE, whose bit lies in the first of
        // the two words. It is cleared from the effective set only. The permitted set keeps it,
        // which allows the destructor to raise it again.
        humble[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, humble);
    }
    ~ReadOnlyFolder() {
        syscall(SYS_capset, &header, former);
        fs::permissions(DataFolder(), fs::perms::owner_all);
    }

private:
    // Process id 0 means the calling thread. Version 3 spreads the capabilities over two 32-bit
    // words, hence the arrays of data.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct former[_LINUX_CAPABILITY_U32S_3]{};
};

// Keyed by path, so a comparison also notices a file that was added or removed, such as a
// temporary left behind.
std::map<fs::path, std::string> FilesOnDisk() {
    std::map<fs::path, std::string> files;
    for (const auto& file : fs::directory_iterator(DataFolder())) files[file] = ReadFile(file).value();
    return files;
}

/// Shared by the test and the games that it starts.
struct Progress {
    std::atomic<bool> started = false;
    std::atomic<int> completedSaves = 0;
};

/// Each record counts the saves so far. Their sizes differ widely, so that no two could pass for one.
[[noreturn]] void LoadAndSaveForEver(Progress& progress) {
    // Set by the child itself, so the delay before the kill does not run out while the process is
    // still starting.
    for (progress.started = true;;) {
        Save& save = SaveManager::LoadData();
        // An odd count gives a name of 200,000 characters and an even one 10. A file that mixed
        // two saves could not decode as either.
        save.Username.assign(++save.herz % 2 == 0 ? 10 : 200'000, 'a');
        // Raised only after SaveData has returned. A kill between the two leaves a file one save
        // ahead of this count, never behind it.
        progress.completedSaves = SaveManager::SaveData().herz;
    }
}

class SaveFaults : public FreshGame {
protected:
    SaveFaults() {
        SaveManager::save.Username = "old";
        SaveManager::SaveData();
        SaveManager::SaveBackup();
        SaveManager::SaveDeepBackup();
    }

    /// The files stay as they were, and so does the record in memory, which the first write that works then keeps.
    template <class Fault>
    void ExpectOldFilesToOutlast() {
        // Taken before the fault, while all files still hold "old".
        const auto oldFiles = FilesOnDisk();
        {
            const Fault fault;
            SaveManager::save.Username = "new";
            // SaveData logs a failure and returns the record, whereas SaveDeepBackup throws.
            EXPECT_EQ(SaveManager::SaveData().Username, "new");
            EXPECT_ANY_THROW(SaveManager::SaveDeepBackup());
            // The files still say "old" here, so LoadData must prefer the unsaved record in memory
            // to reading them.
            EXPECT_EQ(SaveManager::LoadData().Username, "new");
            SaveManager::SaveData();
            EXPECT_TRUE(FilesOnDisk() == oldFiles);
        }
        EXPECT_THAT(log.lines, Contains(StartsWith("The game could not be saved")));
        // Several writes failed above, yet they count as one run, because none succeeded in
        // between.
        EXPECT_EQ(SaveManager::failedRuns, 1);
        // With the fault gone, LoadData itself writes the pending record. The next line finds
        // "new" on disk without a call of SaveData.
        EXPECT_EQ(SaveManager::LoadData().Username, "new");
        EXPECT_EQ(DecodeSave(ReadFile(SaveManager::path()).value()).save.Username, "new");
        EXPECT_FALSE(SaveManager::unsaved);
        {
            const Fault fault;
            SaveManager::SaveData();
        }
        EXPECT_EQ(SaveManager::failedRuns, 2);
    }

    static void KillWhileSaving(Progress& progress, useconds_t delay) {
        // The round before left this true, so it has to be cleared before the fork or the wait
        // below would end at once.
        progress.started = false;
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) LoadAndSaveForEver(progress);
        while (!progress.started) usleep(100);
        usleep(delay);
        kill(game, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so that nothing writes to the files while they are
        // examined. The status then proves that the kill ended it, and not a crash.
        waitpid(game, &status, 0);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
    }

    static void ExpectNoSaveLostIn(int kills) {
        // MAP_SHARED lets the parent see what the child stores after the fork. Ordinary memory
        // would be copied on the first write.
        void* page = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        Progress& progress = *new (page) Progress;
        // A fixed seed repeats the same delays in each run, from 0 to 19,999 microseconds.
        std::mt19937 random(kills);
        for (int round = 0; round < kills && !HasFailure(); ++round) {
            KillWhileSaving(progress, random() % 20'000);
            const DecodedSave found = DecodeSave(ReadFile(SaveManager::path()).value());
            EXPECT_TRUE(found.intact);
            // At least, not equal, since the last save may have reached the disk before it was
            // counted.
            EXPECT_GE(found.save.herz, progress.completedSaves) << "after kill " << round;
            EXPECT_TRUE(DecodeSave(ReadFile(SaveManager::backupPath()).value()).intact);
        }
        munmap(page, sizeof(Progress));
    }
};

TEST_F(SaveFaults, AFullDiskLeavesTheOldFiles) { ExpectOldFilesToOutlast<FullDisk>(); }

TEST_F(SaveFaults, AReadOnlyFolderLeavesTheOldFiles) { ExpectOldFilesToOutlast<ReadOnlyFolder>(); }

TEST_F(SaveFaults, AnUnreadableFileIsKeptEvenOnAFullDisk) {
    // At 500 bytes this is over FullDisk's limit of 100, so a copy could not be written during the
    // fault. The damaged bytes must still turn up under the other name later.
    const std::string damaged(500, 'x');
    ReplaceFile(SaveManager::path(), damaged);
    {
        const FullDisk fault;
        EXPECT_EQ(SaveManager::LoadData().Username, "old");
    }
    SaveManager::SaveData();
    EXPECT_EQ(ReadFile(data.path / "gamesave.save.unreadable"), damaged);
}

TEST_F(SaveFaults, ARecordThatCouldNotBeReadBackIsNotWritten) {
    const std::function<void(Save&)> growths[] = {
        [](Save& save) {
            // The bound is inclusive, which makes one entry more than kMaxMapEntries.
            for (size_t i = 0; i <= nrbf::kMaxMapEntries; ++i) save.brelRecords[std::to_string(i)] = {};
        },
        // Few enough values for the stream, but more than reading may build.
        [](Save& save) { save.wardrobeRecords->unlockedHeaders.assign(600'000, 1); },
    };
    const auto oldFiles = FilesOnDisk();
    for (const auto& grow : growths) {
        SCOPED_TRACE(&grow - growths);
        // Starts again from the file, so that the first growth does not add to the second.
        SaveManager::save = DecodeSave(ReadFile(SaveManager::path()).value()).save;
        grow(SaveManager::save);
        EXPECT_THROW(EncodeSave(SaveManager::save), nrbf::FormatError);
        log.lines.clear();
        SaveManager::SaveData();
        EXPECT_THAT(log.lines, Contains(StartsWith("The game could not be saved")));
        EXPECT_TRUE(FilesOnDisk() == oldFiles);
    }
}

TEST_F(SaveFaults, SpecialAndHugeFilesAreSetAsideUnread) {
    struct Case {
        std::function<void(const fs::path&)> make;
        fs::file_type type;
    };
    // Opening the pipe would wait for a writer, and reading /dev/zero would never end. The third
    // file is 1 GiB long but sparse, so it takes hardly any disk space.
    const Case cases[] = {
        {[](const fs::path& file) { mkfifo(file.c_str(), S_IRUSR | S_IWUSR); }, fs::file_type::fifo},
        {[](const fs::path& file) { fs::create_symlink("/dev/zero", file); }, fs::file_type::symlink},
        {[](const fs::path& file) { std::ofstream(file).close(), fs::resize_file(file, 1 << 30); },
         fs::file_type::regular},
    };
    const fs::path kept = data.path / "gamesave.save.unreadable";
    alarm(60);  // An open that blocks would hang the test for ever.
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        fs::remove(SaveManager::path());
        c.make(SaveManager::path());
        EXPECT_EQ(SaveManager::LoadData().Username, "old");
        // symlink_status does not follow links. It shows that the entry itself was moved, not a
        // copy of what it leads to.
        EXPECT_EQ(fs::symlink_status(kept).type(), c.type);
        EXPECT_TRUE(DecodeSave(ReadFile(SaveManager::path()).value()).intact);
        // Frees the name for the next case, which would otherwise be kept under a numbered one.
        fs::remove(kept);
    }
    alarm(0);
    EXPECT_FALSE(fs::exists(data.path / "gamesave.save.unreadable2"));
}

TEST_F(SaveFaults, KillsLoseNoCompletedSave) { ExpectNoSaveLostIn(20); }

TEST_F(SaveFaults, LongRunOfKillsLosesNoCompletedSave) {
    ExpectNoSaveLostIn(500);
    EXPECT_GT(SaveManager::LoadData().herz, 0);
}

}  // namespace
}  // namespace vf
