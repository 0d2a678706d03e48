# The page and what it brings along, copied into the site whenever they change.
foreach(file index.html page.css page.js)
    configure_file(src/platform/page/${file} ${VERSEFALL_SITE}/${file} COPYONLY)
endforeach()

# The game's icon for the browser's tab, drawn by the build.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(OUTPUT ${VERSEFALL_SITE}/favicon.ico
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/web/favicon.py ${VERSEFALL_SITE}/favicon.ico
    DEPENDS tools/web/favicon.py)
add_custom_target(favicon ALL DEPENDS ${VERSEFALL_SITE}/favicon.ico)

# The fonts that platform/text/font.cpp names below the system's font folder, in the same places below the site's, and
# their list in the form of the host's list of the content.
set(font_folder /usr/share/fonts)
set(fonts opentype/mplus/Mplus1-Medium.otf opentype/mplus/Mplus1-Bold.otf opentype/mplus/Mplus2-Black.otf
    opentype/mplus/Mplus1Code-Medium.otf truetype/dejavu/DejaVuSans.ttf)
set(listed "")
foreach(font IN LISTS fonts)
    configure_file(${font_folder}/${font} ${VERSEFALL_SITE}/fonts/${font} COPYONLY)
    file(SIZE ${font_folder}/${font} size)
    list(APPEND listed "{\"path\": \"fonts/${font}\", \"size\": ${size}}")
endforeach()
list(JOIN listed ", " listed)
file(WRITE ${VERSEFALL_SITE}/fonts.json "{\"files\": [${listed}]}\n")
