/*
 * Checks the local account, the browser opener and the lock that keeps one running game per data
 * folder, using temporary folders as separate devices. The account code works on whichever data
 * folder was set last, so the order of the SetDataFolder calls decides which secret is meant.
 */
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/services/browser.h"
#include "platform/services/instance_lock.h"
#include "platform/services/local_account.h"
#include "platform/storage/files.h"
#include "platform/storage/temp_folder.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

std::string SignInAt(const TempFolder& folder) {
    SetDataFolder(folder.path);
    LocalAccount::SignIn(LocalAccount::RequestIdToken().value());
    return LocalAccount::PlayerId();
}

TEST(LocalAccount, TheSecretIsThePlayer) {
    const TempFolder phone, tablet;
    const std::string player = SignInAt(phone);
    // Taken while the phone's folder is set. SecretFile follows the current folder, so after the
    // tablet has signed in, the copy below goes from phone to tablet.
    const fs::path secret = LocalAccount::SecretFile();
    EXPECT_EQ(fs::status(secret).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(SignInAt(phone), player);
    EXPECT_NE(SignInAt(tablet), player);

    fs::copy_file(secret, LocalAccount::SecretFile(), fs::copy_options::overwrite_existing);
    EXPECT_EQ(SignInAt(tablet), player);

    EXPECT_TRUE(LocalAccount::Delete());
    EXPECT_FALSE(LocalAccount::IsSignedIn());
    // Deleting removed the secret, so signing in again makes a new player.
    EXPECT_NE(SignInAt(tablet), player);
    LocalAccount::Delete();
}

TEST(LocalAccount, FailsRatherThanReplaceOrForgetASecret) {
    const TempFolder folder;
    SetDataFolder(folder.path);
    ReplaceFile(LocalAccount::SecretFile(), "damaged");
    EXPECT_THROW(SignInAt(folder), std::runtime_error);
    // Signing in must leave the unreadable file as it was, since writing a new secret would lose
    // the player for good.
    EXPECT_EQ(ReadFile(LocalAccount::SecretFile()), "damaged");

    // A folder cannot be made beneath an ordinary file, so no secret can be stored and no token is
    // given.
    SetDataFolder(LocalAccount::SecretFile() / "not a folder");
    EXPECT_FALSE(LocalAccount::RequestIdToken());
}

TEST(Browser, OpensOnlyWebAddresses) {
    Browser::headless = true;
    EXPECT_TRUE(Browser::Open("https://example.org/?a=1&b=$(x)"));
    for (const char* url :
         {"", "file:///etc/passwd", "--help", "/bin/sh", "https://example.org/ --flag", "http://a\nb"})
        EXPECT_FALSE(Browser::Open(url)) << url;
    // Refused addresses must not replace the last one opened.
    EXPECT_EQ(Browser::lastUrl, "https://example.org/?a=1&b=$(x)");
}

TEST(InstanceLock, ALaterLaunchHandsItsLinksToTheFirst) {
    const TempFolder folder;
    // The long name pushes the path beyond what a Unix socket address can hold, roughly a hundred
    // bytes.
    const fs::path data = folder.path / std::string(200, 'd');
    std::optional<InstanceLock> first(data);
    EXPECT_TRUE(first->Held());
    EXPECT_FALSE(first->Receive());
    EXPECT_TRUE(InstanceLock(folder.path / "other").Held());

    const std::string links[] = {"versefall://open?event:3D37F7", std::string(50'000, 'x')};
    // Each later lock is gone before the first one reads, so links must wait in order, and the
    // long one must arrive whole.
    for (const std::string& link : links) {
        const InstanceLock later(data);
        EXPECT_FALSE(later.Held());
        EXPECT_TRUE(later.HandOver(link));
    }
    for (const std::string& link : links) EXPECT_EQ(first->Receive(), link);
    EXPECT_FALSE(first->Receive());

    first.reset();
    // A leftover file where the socket belongs must not keep the next launch from holding the lock
    // or receiving links.
    ReplaceFile(data / "links.socket", "left by a killed game");
    const InstanceLock next(data);
    EXPECT_TRUE(next.Held());
    EXPECT_TRUE(InstanceLock(data).HandOver(links[0]));
}

}  // namespace
}  // namespace vf
