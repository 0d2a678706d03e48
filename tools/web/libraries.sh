#!/usr/bin/env bash
# Builds, inside the web root, every library the game links, from Debian's source packages at the versions pinned in
# versions.txt, as static WebAssembly libraries in PREFIX. Called by toolchain.sh with JOBS (the compilers to run at
# once), PREFIX, WORK and FLAVOUR set; names of libraries as arguments build only those.
#
# Each library is built once: its stamp holds its version and its recipe, and a change to either builds it again.
# The set comes in two flavours, each in a prefix and a work folder of its own. In "threads", everything is built with
# -pthread, since a WebAssembly module can share its memory between threads only when every object in it was compiled
# so. In "single", nothing is, for pages that cannot share memory (those that are not cross-origin isolated): there a
# module with shared memory does not even start. Both build the C++ ones with WebAssembly's own exceptions, which the
# game's code uses too.
set -euo pipefail
: "${JOBS:?} ${PREFIX:?} ${WORK:?}"
FLAVOUR=${FLAVOUR:-threads}
here=$(cd "$(dirname "$0")" && pwd)

# Shared memory, and WebAssembly's own exceptions for C++ and for C's longjmp (FreeType's), so that one module holds both.
case $FLAVOUR in
    threads) common="-pthread -sSUPPORT_LONGJMP=wasm" ;;
    single) common="-sSUPPORT_LONGJMP=wasm" ;;
    *)
        echo "No flavour $FLAVOUR: threads or single" >&2
        exit 2
        ;;
esac
export CFLAGS="-O2 $common"
export CXXFLAGS="-O2 $common -fwasm-exceptions"
export LDFLAGS="$common"
# Only the prefix's own libraries, never the root's.
export PKG_CONFIG_LIBDIR=$PREFIX/lib/pkgconfig:$PREFIX/share/pkgconfig
export PKG_CONFIG_PATH=

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

# source_of PACKAGE: unpacks the pinned version of PACKAGE, with Debian's patches applied, and enters it.
source_of() {
    local package=$1 version
    version=$(awk -v p="$package" '$1 == p { print $2 }' "$here/versions.txt")
    [[ -n $version ]] || {
        say "$package has no version in versions.txt"
        return 1
    }
    local folder=$WORK/src/$package
    rm -rf "$folder"
    mkdir -p "$folder"
    cd "$folder"
    if apt-get source -q --only-source "$package=$version"; then
        cd "$(find . -mindepth 1 -maxdepth 1 -type d | head -n 1)"
        return
    fi
    # A mirror may lack a package's description (.dsc) while it has the tarballs, which apt has checked against the
    # signed index all the same: unpack them as dpkg-source would, the upstream one and Debian's patches over it.
    local upstream
    upstream=$(find . -maxdepth 1 -name '*.orig.tar.*' | head -n 1)
    if [[ -z $upstream ]]; then
        local offered
        offered=$(apt-cache showsrc "$package" | sed -n 's/^Version: //p')
        if grep -qxF "$version" <<<"$offered"; then
            say "$package $version is in the archive, but apt-get source failed to fetch or unpack it (above)"
        else
            say "$package $version is not in the archive (it now offers ${offered//$'\n'/, }): pin that in versions.txt once it builds"
        fi
        return 1
    fi
    say "$package $version: unpacking its tarballs by hand, since the archive has no description of them"
    mkdir source
    tar -xf "$upstream" -C source --strip-components=1
    local debian
    debian=$(find . -maxdepth 1 -name '*.debian.tar.*' | head -n 1)
    if [[ -z $debian ]]; then
        say "$package $version: the archive has none of Debian's patches for it; built as it came"
    else
        tar -xf "$debian" -C source
        if [[ -f source/debian/patches/series ]]; then
            local patch
            grep -Ev '^(#|$)' source/debian/patches/series | while read -r patch _; do
                patch -d source -p1 --quiet <"source/debian/patches/$patch"
            done
        fi
    fi
    cd source
}

# cmake_build [OPTION...]: configures the library in the current folder for the web, builds and installs it.
# The optimisation is given to the build only, not to the configuration's checks, each of which links a program: at -O2
# a link takes half as long again, and the checks are most of the time that a small library takes.
cmake_build() {
    CFLAGS="$common" CXXFLAGS="$common -fwasm-exceptions" emcmake cmake -S . -B web-build -G Ninja -Wno-dev \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_PREFIX_PATH="$PREFIX" \
        -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF "$@"
    cmake --build web-build -j "$JOBS"
    cmake --install web-build
}

# meson_build [OPTION...]: the same for Meson, with a cross file for the web.
meson_build() {
    cat >web.cross <<EOF
[binaries]
c = 'emcc'
cpp = 'em++'
ar = 'emar'
ranlib = 'emranlib'
pkg-config = 'pkg-config'
[built-in options]
c_args = ['-O2', '-pthread', '-sSUPPORT_LONGJMP=wasm']
cpp_args = ['-O2', '-pthread', '-sSUPPORT_LONGJMP=wasm', '-fwasm-exceptions']
c_link_args = ['-pthread', '-sSUPPORT_LONGJMP=wasm']
cpp_link_args = ['-pthread', '-sSUPPORT_LONGJMP=wasm']
[host_machine]
system = 'emscripten'
cpu_family = 'wasm32'
cpu = 'wasm32'
endian = 'little'
EOF
    meson setup web-build --cross-file web.cross --prefix="$PREFIX" --libdir=lib --buildtype=release \
        --default-library=static "$@"
    ninja -C web-build -j "$JOBS"
    ninja -C web-build install
}

# pc NAME VERSION LIBS CFLAGS: writes a pkg-config file for a library whose build makes none.
pc() {
    mkdir -p "$PREFIX/lib/pkgconfig"
    cat >"$PREFIX/lib/pkgconfig/$1.pc" <<EOF
prefix=$PREFIX
Name: $1
Description: $1 for the web
Version: $2
Libs: -L\${prefix}/lib $3
Cflags: $4
EOF
}

build_zlib() {
    source_of zlib
    # Its CMake build names the static library differently from what FreeType and the game look for.
    emconfigure ./configure --prefix="$PREFIX" --static
    emmake make -j "$JOBS" install
}

build_freetype() {
    source_of freetype
    # The real zlib, not the copy inside FreeType, which clashes with it at the link.
    cmake_build -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
        -DFT_DISABLE_BROTLI=ON -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include"
}

build_harfbuzz() {
    source_of harfbuzz
    meson_build -Dfreetype=enabled -Dglib=disabled -Dgobject=disabled -Dcairo=disabled -Dicu=disabled \
        -Dchafa=disabled -Dgraphite2=disabled -Dtests=disabled -Ddocs=disabled -Dintrospection=disabled \
        -Dutilities=disabled -Dbenchmark=disabled
}

build_libunibreak() {
    source_of libunibreak
    [[ -x configure ]] || autoreconf -fi
    emconfigure ./configure --prefix="$PREFIX" --disable-shared --enable-static
    emmake make -j "$JOBS" install
}

build_libsdl2() {
    source_of libsdl2
    cmake_build -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=ON -DSDL_PTHREADS=ON
}

build_lua5.2() {
    source_of lua5.2
    # As C++, the way the game links it, so that a Lua error unwinds the game's frames as an exception; Debian's
    # luaconf.h keeps the interface's names those of C. Its paths for modules name the platform, as Debian's build has
    # it write.
    printf '#ifndef _LUA_DEB_MULTIARCH_\n#define _LUA_DEB_MULTIARCH_\n#define DEB_HOST_MULTIARCH "%s"\n#endif\n' \
        wasm32-emscripten >src/lua5.2-deb-multiarch.h
    local sources
    sources=$(ls src/*.c | grep -Ev '/luac?\.c$')
    mkdir -p web-build
    # shellcheck disable=SC2086
    (cd web-build && em++ -x c++ $CXXFLAGS -DLUA_COMPAT_ALL -DLUA_USE_POSIX -c $(printf '../%s ' $sources))
    mkdir -p "$PREFIX/include/lua5.2" "$PREFIX/lib"
    rm -f "$PREFIX/lib/liblua5.2-c++.a"
    emar rcs "$PREFIX/lib/liblua5.2-c++.a" web-build/*.o
    cp src/lua.h src/luaconf.h src/lualib.h src/lauxlib.h src/lua.hpp src/lua5.2-deb-multiarch.h "$PREFIX/include/lua5.2/"
    pc lua5.2-c++ 5.2.4 "-llua5.2-c++" "-I\${prefix}/include/lua5.2"
}

build_box2d() {
    source_of box2d
    cmake_build -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
    pc box2d 2.4.1 "-lbox2d" "-I\${prefix}/include"
}

build_yaml-cpp() {
    source_of yaml-cpp
    cmake_build -DYAML_CPP_BUILD_TESTS=OFF -DYAML_CPP_BUILD_TOOLS=OFF -DYAML_CPP_BUILD_CONTRIB=OFF \
        -DYAML_BUILD_SHARED_LIBS=OFF
}

build_libogg() {
    source_of libogg
    cmake_build -DINSTALL_DOCS=OFF
}

build_libvorbis() {
    source_of libvorbis
    cmake_build
}

build_flac() {
    source_of flac
    cmake_build -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOCS=OFF -DBUILD_CXXLIBS=OFF \
        -DINSTALL_MANPAGES=OFF -DWITH_OGG=ON -DWITH_STACK_PROTECTOR=OFF -DWITH_FORTIFY_SOURCE=OFF
}

build_opus() {
    source_of opus
    cmake_build -DOPUS_BUILD_PROGRAMS=OFF -DOPUS_BUILD_TESTING=OFF -DOPUS_STACK_PROTECTOR=OFF \
        -DOPUS_FORTIFY_SOURCE=OFF
}

build_libsndfile() {
    source_of libsndfile
    # The game's music is Ogg Vorbis; FLAC and Opus come along because the build takes Xiph's codecs together.
    cmake_build -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DENABLE_EXTERNAL_LIBS=ON -DENABLE_MPEG=OFF \
        -DENABLE_CPACK=OFF -DINSTALL_MANPAGES=OFF -DINSTALL_PKGCONFIG_MODULE=ON
}

build_openssl() {
    source_of openssl
    # Only libcrypto, for hashes, ciphers and Base64: no sockets, no engines, no assembly.
    emconfigure ./Configure linux-generic32 --prefix="$PREFIX" --libdir=lib no-asm no-shared no-dso no-engine \
        no-sock no-tests no-apps no-docs no-afalgeng no-ui-console no-async $CFLAGS
    # Configure takes the compiler's folder for a cross-compiling prefix, and would put it before the compiler again.
    sed -i 's|^CROSS_COMPILE=.*|CROSS_COMPILE=|' Makefile
    emmake make -j "$JOBS" build_generated
    emmake make -j "$JOBS" libcrypto.a libcrypto.pc
    mkdir -p "$PREFIX/lib/pkgconfig" "$PREFIX/include"
    cp libcrypto.a "$PREFIX/lib/"
    cp -r include/openssl "$PREFIX/include/"
    sed "s|^prefix=.*|prefix=$PREFIX|" libcrypto.pc >"$PREFIX/lib/pkgconfig/libcrypto.pc"
}

build_ffmpeg() {
    source_of ffmpeg
    # The game's films are H.264 in MP4, turned into RGBA by swscale; nothing else is built. Its build runs tools of
    # its own, made with the root's C compiler.
    emconfigure ./configure --prefix="$PREFIX" --target-os=none --arch=x86_32 --enable-cross-compile \
        --cc=emcc --cxx=em++ --ar=emar --ranlib=emranlib --nm=emnm --pkg-config=pkg-config \
        --disable-asm --disable-x86asm --disable-inline-asm --disable-stripping --disable-programs --disable-doc \
        --disable-debug --disable-network --disable-autodetect --disable-everything --enable-pthreads \
        --enable-decoder=h264 --enable-parser=h264 --enable-demuxer=mov --enable-protocol=file \
        --enable-swscale --disable-avdevice --disable-avfilter --disable-swresample \
        --extra-cflags="$CFLAGS" --extra-ldflags="$LDFLAGS"
    emmake make -j "$JOBS"
    emmake make install
}

build_fmtlib() {
    source_of fmtlib
    cmake_build -DFMT_TEST=OFF -DFMT_DOC=OFF
}

build_spdlog() {
    source_of spdlog
    cmake_build -DSPDLOG_FMT_EXTERNAL=ON -DSPDLOG_BUILD_EXAMPLE=OFF -DSPDLOG_BUILD_TESTS=OFF \
        -DSPDLOG_BUILD_BENCH=OFF -DSPDLOG_INSTALL=ON
}

build_glm() {
    source_of glm
    mkdir -p "$PREFIX/include"
    rm -rf "$PREFIX/include/glm"
    cp -r glm "$PREFIX/include/"
    find "$PREFIX/include/glm" -name '*.cpp' -o -name 'CMakeLists.txt' | xargs rm -f
}

build_libstb() {
    source_of libstb
    # Debian's library is the headers with their implementations compiled in once; the same here.
    mkdir -p "$PREFIX/include/stb" web-build
    cp ./*.h "$PREFIX/include/stb/"
    cat >web-build/stb.c <<'EOF'
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image.h"
#include "stb_image_write.h"
EOF
    emcc $CFLAGS -I. -c web-build/stb.c -o web-build/stb.o
    rm -f "$PREFIX/lib/libstb.a"
    emar rcs "$PREFIX/lib/libstb.a" web-build/stb.o
    pc stb 0.0 "-lstb" "-I\${prefix}/include/stb"
}

build_kissfft() {
    source_of kissfft
    cmake_build -DKISSFFT_DATATYPE=float -DKISSFFT_STATIC=ON -DKISSFFT_TEST=OFF -DKISSFFT_TOOLS=OFF \
        -DKISSFFT_PKGCONFIG=ON -DKISSFFT_OPENMP=OFF
}

build_cli11() {
    source_of cli11
    mkdir -p "$PREFIX/include"
    rm -rf "$PREFIX/include/CLI"
    cp -r include/CLI "$PREFIX/include/"
}

# The single flavour is these same recipes with their threads turned off, so that the two sets cannot drift apart, and
# the threads set's recipes, and so its stamps, stay as they were written: -pthread goes from every flag (above), and
# each library that turns threads on by itself is told not to.
unthread() {
    local recipe changed
    recipe=$(declare -f "$1")
    changed=$(sed -E "$2" <<<"$recipe")
    [[ $changed != "$recipe" ]] || {
        say "The single flavour's change to $1 no longer matches its recipe: mend it beside the recipe"
        exit 2
    }
    eval "$changed"
}
if [[ $FLAVOUR == single ]]; then
    unthread meson_build "s/'-pthread', //g"
    unthread build_libsdl2 's/-DSDL_THREADS=ON -DSDL_PTHREADS=ON/-DSDL_THREADS=OFF/'
    # FLAC's encoder would use threads where it finds them; the decoder never does.
    unthread build_flac 's/-DWITH_OGG=ON/& -DENABLE_MULTITHREADING=OFF/'
    unthread build_ffmpeg 's/--enable-pthreads/--disable-pthreads/'
    # OpenSSL's own configuration adds -pthread on every Linux-like target unless told otherwise.
    unthread build_openssl 's/ no-async / no-async no-threads /'
    # spdlog's pkg-config file asks every program that links it for -pthread, whatever it was built with.
    unthread build_spdlog 's|^( *)(cmake_build .*)$|\1\2;\n\1sed -i "s/ -pthread//" "$PREFIX/lib/pkgconfig/spdlog.pc"|'
    # HarfBuzz takes Meson's threads wherever they are found, and -pthread with them; without, it locks through the
    # standard library's mutex.
    unthread build_harfbuzz 's/^( *)meson_build /\1sed -i "s|dependency[(].threads., required: false[)]|null_dep|" meson.build\n\1meson_build /'
fi

# The longest first, so that they start at once.
libraries=(libsdl2 ffmpeg openssl zlib freetype harfbuzz libunibreak lua5.2 box2d yaml-cpp libogg libvorbis flac opus
    libsndfile fmtlib spdlog glm libstb kissfft cli11)
# What each library is built against; the others need nothing from the prefix.
declare -A needs=([freetype]=zlib [harfbuzz]=freetype [libvorbis]=libogg [flac]=libogg
    [libsndfile]="libogg libvorbis flac opus" [spdlog]=fmtlib)
(($#)) && libraries=("$@")
# Most of a small library's time is its configuration, which runs on one core: several libraries are built at once,
# sharing the JOBS compilers.
at_once=3
JOBS=$(((JOBS + at_once - 1) / at_once))

# What a library's stamp holds: a change to any of it builds the library again.
wanted() {
    local recipe step
    recipe=$(declare -f "build_$1") || return
    grep -E "^$1 " "$here/versions.txt"
    echo "$recipe"
    for step in source_of cmake_build meson_build pc; do
        [[ $recipe == *"$step "* ]] && declare -f "$step"
    done
    echo "$CFLAGS | $CXXFLAGS | $LDFLAGS"
    em++ --version | head -n 1
}

mkdir -p "$WORK/stamps" "$WORK/logs" "$PREFIX"
declare -A state=() started=() wants=()
declare -A running=() # process id -> library
for library in "${libraries[@]}"; do
    wants[$library]=$(wanted "$library") || {
        say "No recipe for $library"
        exit 2
    }
    stamp=$WORK/stamps/$library
    if [[ -f $stamp && $(<"$stamp") == "${wants[$library]}" ]]; then
        state[$library]=built
    else
        state[$library]=waiting
    fi
done

# ready LIBRARY: whether what LIBRARY needs is built (a need outside this run counts as built); fails for good when a
# need failed.
ready() {
    local need
    for need in ${needs[$1]:-}; do
        case ${state[$need]:-built} in
            built) ;;
            failed) return 2 ;;
            *) return 1 ;;
        esac
    done
}

while :; do
    for library in "${libraries[@]}"; do
        [[ ${state[$library]} == waiting ]] || continue
        status=0
        ready "$library" || status=$?
        if ((status == 2)); then
            state[$library]=failed
            say "$library is not built, since what it needs failed"
        elif ((status == 0 && ${#running[@]} < at_once)); then
            say "Building $library"
            state[$library]=building
            started[$library]=$SECONDS
            (
                set -e
                "build_$library"
            ) >"$WORK/logs/$library.log" 2>&1 &
            running[$!]=$library
        fi
    done
    ((${#running[@]})) || break
    status=0
    wait -n -p finished || status=$?
    library=${running[$finished]}
    unset "running[$finished]"
    if ((status == 0)); then
        echo "${wants[$library]}" >"$WORK/stamps/$library"
        state[$library]=built
        say "Built $library in $((SECONDS - started[$library])) s"
    else
        rm -f "$WORK/stamps/$library"
        state[$library]=failed
        tail -n 30 "$WORK/logs/$library.log" >&2
        say "$library failed to build: its log is $WORK/logs/$library.log in the web root"
    fi
done

failed=()
for library in "${libraries[@]}"; do
    [[ ${state[$library]} == built ]] || failed+=("$library")
done
((${#failed[@]} == 0)) || {
    say "Not built: ${failed[*]}"
    exit 1
}
# An object compiled for shared memory makes the module need it, and so does a pkg-config file that asks for -pthread:
# the single flavour holds neither.
if [[ $FLAVOUR == single ]]; then
    mapfile -t shared < <(grep -l -aP '\+\x07atomics' "$PREFIX"/lib/*.a
        grep -l -E -- '-pthread( |$)' "$PREFIX"/lib/pkgconfig/*.pc "$PREFIX"/share/pkgconfig/*.pc 2>/dev/null)
    ((${#shared[@]} == 0)) || {
        say "Made for shared memory, though the flavour is single: ${shared[*]}"
        exit 1
    }
fi
say "The web libraries are in $PREFIX in the web root"
