# Debian's libraries, as imported targets.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

pkg_check_modules(Log REQUIRED IMPORTED_TARGET spdlog)
pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.2-c++)
pkg_check_modules(Database REQUIRED IMPORTED_TARGET sqlite3 libmariadb)
find_package(Boost 1.74 REQUIRED)
pkg_check_modules(Engine REQUIRED IMPORTED_TARGET
    sdl2 glesv2 stb freetype2 harfbuzz libunibreak sndfile kissfft-float
    libavcodec libavformat libavutil libswscale
    box2d libcurl libcrypto zlib libmariadb yaml-cpp)
