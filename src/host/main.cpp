/*
 * Runs the web host from its command line: the arguments fill one Options, which opens the
 * database, prepares a site if asked, and starts listening. The process then waits for SIGTERM or
 * SIGINT, and returning from that wait destroys the host, the site and the store, in that order. A
 * std::exception on the way becomes a message on stderr and a failure status.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "host/store.h"
#include "host/web_host.h"

namespace vf::host {
namespace {

constexpr char kPasswordVariable[] = "VERSEFALL_DB_PASSWORD";

struct Options {
    std::string address = "127.0.0.1";
    int port = 0;
    std::string database;
    SiteFolders site;
    double addressShare = kDefaultAddressShare;
};

Database DatabaseAt(const std::string& location) {
    // The prefix alone decides: `scores.db`, or whatever else lacks it, is an SQLite location.
    if (!location.starts_with("mysql://")) return SqliteDatabase(location);
    const char* password = std::getenv(kPasswordVariable);
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    return MariaDatabase(location, password ? password : "");
}

void ServeUntilStopped(const Options& options) {
    // Blocked before any thread starts, the signals reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // Threads inherit this mask. Unblocked, either signal would end the process at once, with no
    // destructor run.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Store store(DatabaseAt(options.database));
    const auto site = options.site.page.empty() ? nullptr : std::make_unique<Site>(options.site);
    WebHost host(store, site.get(), options.addressShare);
    fmt::print("listening on http://{}:{}\n", options.address, host.Listen(options.address, options.port));
    // Output to a pipe is buffered in blocks, so a parent waiting for the port would otherwise not
    // see the line yet.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace vf::host

int main(int argc, char** argv) {
    vf::host::Options options;
    CLI::App arguments("The web host for Versefall's leaderboards and cloud copies.");
    arguments.add_option("--port", options.port, "The port; 0 picks a free one")->required()->check(CLI::Range(65535));
    arguments.add_option("--database", options.database, "An SQLite file, or mysql://user@host[:port]/database")
        ->required();
    arguments.add_option("--listen", options.address, "The address to listen on")->capture_default_str();
    arguments
        .add_option("--address-share", options.addressShare,
                    "The share of the connections that one client address may hold, from 0 to 1")
        ->check(CLI::Range(0.0, 1.0))
        ->capture_default_str();
    const auto assets = arguments.add_option("--assets", options.site.assets, "The content build's assets folder");
    const auto content = arguments.add_option("--content", options.site.content, "The checkout's content folder");
    arguments.add_option("--web", options.site.page, "Also serve the game for the web, its page from this folder")
        ->needs(assets, content);
    arguments.footer(fmt::format("The database password is taken from {}.", vf::host::kPasswordVariable));
    // On a bad argument, and on --help, this macro returns from main with the library's exit code.
    CLI11_PARSE(arguments, argc, argv);

    try {
        vf::host::ServeUntilStopped(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "versefall-host: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
