# The fonts the tests and the documents' pictures are drawn with, and nothing else: a folder of
# links to the test fonts and a fontconfig configuration that lists only that folder, so that the
# suite and scripts/update-pictures.sh see the same faces on every machine, whatever else is
# installed there. Every test runs with FONTCONFIG_FILE set to ZOVA_TEST_FONTCONFIG; the programs
# themselves follow the user's configuration.
#
# The fonts come from the test purpose of scripts/install-deps.sh. A font missing here leaves
# its link out, and the tests that need its script skip and say so.
set(test_font_files
    # fonts-dejavu-core, fonts-dejavu-extra: the faces the recorded GDI numbers use
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-ExtraLight.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Oblique.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-BoldOblique.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSansMono-Oblique.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSansMono-BoldOblique.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSerif-Italic.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSerif-BoldItalic.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-Italic.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-BoldItalic.ttf
    # fonts-liberation2: the stand-ins of the Windows text faces
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSerif-BoldItalic.ttf
    /usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf
    /usr/share/fonts/truetype/liberation2/LiberationMono-Italic.ttf
    /usr/share/fonts/truetype/liberation2/LiberationMono-BoldItalic.ttf
    # fonts-noto-mono: a family with one upright face
    /usr/share/fonts/truetype/noto/NotoMono-Regular.ttf
    # fonts-noto-core: the scripts DejaVu lacks
    /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf
    /usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoSansHebrew-Bold.ttf
    /usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf
    /usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf
    # fonts-wqy-microhei: Chinese and Japanese
    /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
    # fonts-noto-color-emoji
    /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf
    # a font of coloured layers (COLR), which no Debian font has: tests/fonts says how it is made
    ${PROJECT_SOURCE_DIR}/tests/fonts/ZovaColourLayersTest.ttf)

set(font_folder "${PROJECT_BINARY_DIR}/test-fonts/files")
file(REMOVE_RECURSE "${font_folder}")
file(MAKE_DIRECTORY "${font_folder}")
foreach(font IN LISTS test_font_files)
    if(EXISTS "${font}")
        get_filename_component(name "${font}" NAME)
        file(CREATE_LINK "${font}" "${font_folder}/${name}" SYMBOLIC)
    endif()
endforeach()

set(ZOVA_TEST_FONT_FOLDER "${font_folder}")
set(ZOVA_TEST_FONT_CACHE "${PROJECT_BINARY_DIR}/test-fonts/cache")
set(ZOVA_TEST_FONTCONFIG "${PROJECT_BINARY_DIR}/test-fonts/fonts.conf")
configure_file("${PROJECT_SOURCE_DIR}/cmake/test-fonts.conf.in" "${ZOVA_TEST_FONTCONFIG}" @ONLY)
