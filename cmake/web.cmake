# The game compiled to WebAssembly, against the libraries that tools/web/toolchain.sh builds into its prefix. Only the
# game's own code is built here: the tests, the benchmarks, the web host and the content stay with the desktop build.
#
# It comes in two flavours, each in a binary folder of its own (the presets web and web-single): "threads", for pages
# that are cross-origin isolated and so may share memory between threads, and "single", without threads, for every
# other page, where a module with shared memory does not even start. Both put their module in the same site.
set(VERSEFALL_WEB_FLAVOUR threads CACHE STRING "threads, or single for pages that cannot share memory")
set_property(CACHE VERSEFALL_WEB_FLAVOUR PROPERTY STRINGS threads single)
if(VERSEFALL_WEB_FLAVOUR STREQUAL threads)
    set(web_libraries /opt/versefall-web)
    set(web_threads -pthread)
    # The memory grows as the content arrives. With threads, the module's JavaScript then checks for that growth at
    # each access of the memory, which the linker warns of: that JavaScript is the browser's side of calls, and the
    # game's frame work stays in WebAssembly.
    set(web_link_threads -pthread -Wno-pthreads-mem-growth)
elseif(VERSEFALL_WEB_FLAVOUR STREQUAL single)
    set(web_libraries /opt/versefall-web-single)
    set(web_threads)
    set(web_link_threads)
else()
    message(FATAL_ERROR "VERSEFALL_WEB_FLAVOUR is threads or single, not ${VERSEFALL_WEB_FLAVOUR}")
endif()
set(VERSEFALL_WEB_PREFIX ${web_libraries} CACHE PATH "Where the web target's libraries of this flavour are installed")
set(VERSEFALL_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "The site's folder, which each flavour's module goes below")
set(VERSEFALL_WEB_THREAD_POOL 24 CACHE STRING "How many threads the page starts ahead for the game")
list(APPEND CMAKE_FIND_ROOT_PATH ${VERSEFALL_WEB_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${VERSEFALL_WEB_PREFIX})
# The prefix's libraries are static: a library's own needs (FreeType's zlib, libsndfile's codecs) come from --static.
set(ENV{PKG_CONFIG_LIBDIR} ${VERSEFALL_WEB_PREFIX}/lib/pkgconfig:${VERSEFALL_WEB_PREFIX}/share/pkgconfig)
set(PKG_CONFIG_ARGN --static)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(Log REQUIRED IMPORTED_TARGET spdlog)
pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.2-c++)
# OpenGL ES 3 comes with the compiler, as WebGL 2.
pkg_check_modules(Engine REQUIRED IMPORTED_TARGET
    sdl2 stb freetype2 harfbuzz libunibreak sndfile kissfft-float
    libavcodec libavformat libavutil libswscale
    box2d libcrypto zlib yaml-cpp)
# SDL's flags with threads ask for a pool of 4 threads made ahead; the game's own pool, which it needs larger, is set
# below. Without threads, SDL asks for no flags.
get_target_property(options PkgConfig::Engine INTERFACE_LINK_OPTIONS)
if(options)
    list(FILTER options EXCLUDE REGEX "^-sPTHREAD_POOL_SIZE=")
    set_target_properties(PkgConfig::Engine PROPERTIES INTERFACE_LINK_OPTIONS "${options}")
endif()

# Every object shares the module's memory between threads (in the threads flavour) and throws WebAssembly's own
# exceptions, as the libraries were built to. Judgments and scores depend on every float operation being rounded on its
# own, as on the desktop. This libc++ still counts std::jthread and std::stop_token as experimental: they are only
# headers, and the game's streams use them.
add_compile_options(${web_threads} -fwasm-exceptions -sSUPPORT_LONGJMP=wasm -fexperimental-library
    -Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
# Vorbis decodes with more stack than the default 64 KiB.
add_link_options(${web_link_threads} -fwasm-exceptions -sSUPPORT_LONGJMP=wasm -sUSE_WEBGL2=1 -sFULL_ES3=1
    -sALLOW_MEMORY_GROWTH=1 -sSTACK_SIZE=1MB)
include_directories(src)

include(cmake/game.cmake)

# The site (VERSEFALL_SITE): the page at its top, the game's module below it (threads/, where pages that are
# cross-origin isolated load it from, and single/ for all others), and the fonts, which the desktop takes from the
# system. The host adds the content and the list of its files.
add_executable(versefall src/app/main.cpp)
target_link_libraries(versefall PRIVATE game)
# The module, which the site's page loads from the folder of the flavour that the page can run.
set_target_properties(versefall PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${VERSEFALL_SITE}/${VERSEFALL_WEB_FLAVOUR})
# The page writes the content into the module's file system before main runs and while the game plays. With threads,
# their workers are made ahead: one made while the page's thread waits for it would never start, since it needs that
# thread.
target_link_options(versefall PRIVATE -sENVIRONMENT=web,worker -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency
    -sINITIAL_MEMORY=256MB)
if(VERSEFALL_WEB_FLAVOUR STREQUAL threads)
    target_link_options(versefall PRIVATE -sPTHREAD_POOL_SIZE=${VERSEFALL_WEB_THREAD_POOL})
endif()
# A browser journey asks the game about itself through the probe (platform/playtest/probe_web.cpp), which a page
# opened with ?test offers; nothing else refers to it.
target_link_options(versefall PRIVATE -Wl,--undefined=VersefallProbe)
include(cmake/web_page.cmake)

# The page's side of the engine layer: the player's files in the browser's storage, links in the page's address,
# and the element that a phone's keyboard types into.
target_link_options(platform INTERFACE -lidbfs.js
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/src/platform/storage/data_folder_web.js"
    "SHELL:--js-library ${PROJECT_SOURCE_DIR}/src/platform/services/app_links_web.js"
    "SHELL:--js-library ${PROJECT_SOURCE_DIR}/src/platform/input/text_entry_web.js")
set_property(TARGET platform APPEND PROPERTY INTERFACE_LINK_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/platform/storage/data_folder_web.js
    ${PROJECT_SOURCE_DIR}/src/platform/services/app_links_web.js
    ${PROJECT_SOURCE_DIR}/src/platform/input/text_entry_web.js)

# The page that tests/web/storage_test.py drives in a browser.
add_executable(versefall-storage-page tests/web/storage_page_web.cpp)
target_link_libraries(versefall-storage-page PRIVATE platform)
set_target_properties(versefall-storage-page PROPERTIES SUFFIX .html)
target_link_options(versefall-storage-page PRIVATE -sMINIFY_HTML=0
    -sEXPORTED_FUNCTIONS=_main,_WriteStaleSave,_OpenPage,_TakeSaveAway)

# The page that tests/web/net_test.py drives in a browser.
add_executable(versefall-net-page tests/web/net_page_web.cpp)
target_link_libraries(versefall-net-page PRIVATE platform)
set_target_properties(versefall-net-page PROPERTIES SUFFIX .html)
# It touches no file, but the layer's start-up script opens the data folder all the same.
target_link_options(versefall-net-page PRIVATE -sMINIFY_HTML=0 -sFORCE_FILESYSTEM=1)
