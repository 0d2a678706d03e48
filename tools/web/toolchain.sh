#!/usr/bin/env bash
# The web target's toolchain: a newer Debian root, made once in the user's cache, with the WebAssembly compiler and
# every library the game links built from Debian's source packages into a prefix there.
#
# Run from anywhere, it makes or brings up to date the root and the libraries. Sourced (from the project's root, after
# tools/setup.sh), it gives web_root, web_flavours, web_prefixes and in_web_root to the scripts that build the game
# for the web.
#
# The host's own compiler is too old for the game (no <coroutine>); the newer release's is not, and its packages run
# only on its own C library, so everything web is built inside that root, with the checkout mounted at /project.

web_cache=${XDG_CACHE_HOME:-$HOME/.cache}/versefall
web_root=$web_cache/web-root
web_release=trixie
# The two flavours of the libraries and the game: with threads, for pages that can share memory between them (those
# that are cross-origin isolated), and single-threaded, for all others. Each has its libraries' prefix and its work
# folder inside the root; the single flavour's sit beside the threads flavour's.
web_flavours=(threads single)
declare -A web_prefixes=([threads]=/opt/versefall-web [single]=/opt/versefall-web-single)
declare -A web_works=([threads]=/build [single]=/build/single)

# The Debian archive that apt uses on this machine, so that nothing comes from anywhere else.
web_mirror() {
    if [[ -n ${VERSEFALL_WEB_MIRROR:-} ]]; then
        echo "$VERSEFALL_WEB_MIRROR"
        return
    fi
    apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' | sort -u | head -n 1
}

# hold_lock PATH WHAT: takes an exclusive lock on PATH, a file or a folder, for the rest of this run or until
# release_lock, waiting for the run that holds it and saying so. One lock keeps two runs (./check beside ./play --web,
# say) from setting up the root under each other; another, on the checkout, keeps two builds of it out of build-web/.
web_lock_file=${XDG_CACHE_HOME:-$HOME/.cache}/versefall-web-root.lock
hold_lock() {
    local file=$1 what=$2
    if [[ -d $file ]]; then
        exec {held_lock}<"$file"
    else
        mkdir -p "$(dirname "$file")"
        exec {held_lock}>>"$file"
    fi
    if ! flock -n "$held_lock"; then
        say "Another run is using $what; waiting for it to finish"
        flock "$held_lock"
    fi
}
release_lock() {
    exec {held_lock}>&-
}

# Root is needed to make the root and to enter it; as another user, everything goes through sudo.
as_root() {
    if ((EUID == 0)); then
        "$@"
    else
        sudo "$@"
    fi
}

# in_web_root COMMAND...: runs COMMAND inside the root with the checkout at /project. The mounts are made in a private
# namespace of their own, so they go away with the command, however it ends.
in_web_root() {
    local project
    project=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    as_root unshare --mount --propagation private -- sh -c '
        root=$1 project=$2
        shift 2
        mkdir -p "$root/project" "$root/proc" "$root/dev/shm"
        mount -t proc proc "$root/proc" &&
            mount -t tmpfs shm "$root/dev/shm" &&
            mount --bind "$project" "$root/project" &&
            exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
                PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin "$@"
    ' sh "$web_root" "$project" "$@"
}

# The packages in the root are those of root-packages.txt; a change to that list is installed on the next run.
make_web_root() {
    local here list stamp mirror
    here=$(dirname "${BASH_SOURCE[0]}")
    list=$(grep -Ev '^(#|$)' "$here/root-packages.txt" | tr '\n' ' ')
    stamp=$web_root/.versefall-packages
    [[ -f $stamp && $(<"$stamp") == "$list" ]] && return 0

    mirror=$(web_mirror)
    [[ -n $mirror ]] || {
        say "No Debian archive found in apt's sources: set VERSEFALL_WEB_MIRROR to one"
        return 1
    }
    if [[ ! -f $web_root/.versefall-bootstrapped ]]; then
        say "Making a Debian $web_release root in $web_root (once)"
        as_root rm -rf "$web_root.partial"
        as_root mkdir -p "$web_cache"
        as_root debootstrap --variant=minbase "$web_release" "$web_root.partial" "$mirror" >&2 || return
        as_root tee "$web_root.partial/etc/apt/sources.list" >/dev/null <<EOF
deb $mirror $web_release main
deb-src $mirror $web_release main
EOF
        # Recommends would bring a browser-sized set of packages along with the compiler.
        echo 'APT::Install-Recommends "false";' | as_root tee "$web_root.partial/etc/apt/apt.conf.d/90versefall" >/dev/null
        as_root touch "$web_root.partial/.versefall-bootstrapped"
        as_root rm -rf "$web_root"
        as_root mv "$web_root.partial" "$web_root"
    fi
    say "Installing the web toolchain in the root: $list"
    # shellcheck disable=SC2086
    in_web_root sh -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $list" >&2 || return
    echo "$list" | as_root tee "$stamp" >/dev/null
}

# Builds each library the game links, in each flavour, each once: a library is built again only when its recipe or its
# pinned version changes (see libraries.sh). VERSEFALL_WEB_FLAVOURS names the flavours to build (both by default).
build_web_libraries() {
    local flavour
    for flavour in ${VERSEFALL_WEB_FLAVOURS:-${web_flavours[*]}}; do
        [[ -n ${web_prefixes[$flavour]:-} ]] || {
            say "No web flavour $flavour: ${web_flavours[*]}"
            return 2
        }
        say "The web libraries, $flavour"
        in_web_root nice -n 19 env JOBS="${VERSEFALL_WEB_JOBS:-$(nproc)}" FLAVOUR="$flavour" \
            PREFIX="${web_prefixes[$flavour]}" WORK="${web_works[$flavour]}" bash /project/tools/web/libraries.sh "$@" ||
            return
    done
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    set -euo pipefail
    cd "$(dirname "$0")/../.."
    source tools/setup.sh
    install_packages tools/web/packages.txt
    hold_lock "$web_lock_file" "the web root"
    make_web_root
    build_web_libraries "$@"
fi
