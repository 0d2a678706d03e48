#!/usr/bin/env bash
# Builds the game for the web inside the web root, after setting up the root and its libraries where they are missing;
# arguments go to the build (a target, or -k 0 to go on past the first failure).
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup.sh
source tools/web/toolchain.sh
if ((EUID != 0)) && ! { command -v sudo >/dev/null && sudo -v; }; then
    say "The web target is built inside a Debian root, which only root can make and enter: run this as root, or as a user who may use sudo"
    exit 1
fi
install_packages tools/web/packages.txt
make_web_root
build_web_libraries
say "Building the game for the web"
in_web_root nice -n 19 sh -c 'cd /project && { test -f build-web/build.ninja || cmake --preset web --log-level=WARNING; } &&
    jobs=$1 && shift && cmake --build build-web -j "$jobs" "$@"' sh "${VERSEFALL_WEB_JOBS:-$(nproc)}" "$@"
