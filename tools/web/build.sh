#!/usr/bin/env bash
# Builds the game for the web inside the web root, after setting up the root and its libraries where they are missing,
# in both flavours (or those that VERSEFALL_WEB_FLAVOURS names): build-web/threads and build-web/single, whose modules
# go to build-web/site/threads and build-web/site/single. Arguments go to each build (a target, or -k 0 to go on past
# the first failure).
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup.sh
source tools/web/toolchain.sh
if ((EUID != 0)) && ! { command -v sudo >/dev/null && sudo -v; }; then
    say "The web target is built inside a Debian root, which only root can make and enter: run this as root, or as a user who may use sudo"
    exit 1
fi
install_packages tools/web/packages.txt
hold_lock "$web_lock_file" "the web root"
make_web_root
build_web_libraries
release_lock
hold_lock . "this checkout's web build"
declare -A presets=([threads]=web [single]=web-single)
for flavour in ${VERSEFALL_WEB_FLAVOURS:-${web_flavours[*]}}; do
    say "Building the game for the web, $flavour"
    in_web_root nice -n 19 sh -c 'cd /project && folder=build-web/$1 && preset=$2 && jobs=$3 && shift 3 &&
        { test -f "$folder/build.ninja" || cmake --preset "$preset" --log-level=WARNING; } &&
        cmake --build "$folder" -j "$jobs" "$@"' sh "$flavour" "${presets[$flavour]}" "${VERSEFALL_WEB_JOBS:-$(nproc)}" "$@"
done
