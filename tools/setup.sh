# Shared by ./play and ./check, which source it from the project's root.

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

# install_packages [LIST]: installs what LIST (tools/packages.txt by default) names and this machine lacks, as root or
# through sudo. Without either, or when sudo refuses, it names the packages and the command for root and fails before
# apt-get has changed anything.
install_packages() {
    local wanted installed missing
    wanted=$(grep -Ev '^(#|$)' "${1:-tools/packages.txt}" | sort)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0

    local root=()
    if ((EUID != 0)); then
        # sudo -v asks for the password once, up front, so that a refusal comes before any change.
        if ! command -v sudo >/dev/null || ! sudo -v; then
            say "Versefall needs packages that are not installed. As root, run this, then ./${0##*/} again:"
            echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        fi
        root=(sudo)
    fi
    say "Installing ${missing[*]}"
    "${root[@]}" apt-get update -qq || return
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    if [[ ! -f $folder/build.ninja ]]; then
        say "Configuring (the first build compiles the game and renders its art and music: a few minutes)"
        cmake --preset "$preset" --log-level=WARNING
    fi
    say "Building"
    cmake --build "$folder" ${1:+--target "$@"}
}
