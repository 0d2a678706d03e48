# The engine layer and the game above it, built alike for the desktop and the web; each target links its own programs.
find_sources(sources src/platform)
add_library(platform STATIC ${sources})
target_link_libraries(platform PUBLIC fmt::fmt Threads::Threads PRIVATE PkgConfig::Engine PkgConfig::Log PkgConfig::Lua)
set_source_files_properties(src/platform/storage/files.cpp PROPERTIES COMPILE_DEFINITIONS PRODUCT_FOLDER="versefall")

find_sources(sources src/core src/progress src/avatar src/patterns src/menus src/results src/story src/minigame src/app)
add_library(game STATIC ${sources})
target_link_libraries(game PUBLIC platform PkgConfig::Lua)
set_source_files_properties(src/app/launch.cpp PROPERTIES COMPILE_DEFINITIONS VERSEFALL_VERSION="${PROJECT_VERSION}")
