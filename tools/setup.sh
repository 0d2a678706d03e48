# Shared by ./play and ./check, which source it from the project's root.

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

install_packages() {
    local wanted installed missing
    wanted=$(grep -Ev '^(#|$)' tools/packages.txt | sort)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0

    local root=()
    ((EUID == 0)) || root=(sudo)
    say "Installing ${missing[*]}"
    "${root[@]}" apt-get update -qq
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
