# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Draws an SVG picture into a square PNG at build time: with the build's own svg2png, or, where
# the build's Qt has no SVG module (the Windows build), with an svg2png built for the machine
# that builds, named in NUMBROOK_SVG2PNG.
set(NUMBROOK_SVG2PNG "" CACHE FILEPATH "svg2png built for this machine, for a Qt without its SVG module")
if(NOT TARGET Qt6::Svg AND NOT NUMBROOK_SVG2PNG)
    message(FATAL_ERROR "Qt has no SVG module here: set NUMBROOK_SVG2PNG to an svg2png built for this machine")
endif()

# svg2png runs Qt offscreen, which wants a runtime folder: one in the build tree, or Qt makes one
# in the system's temporary folder and leaves it there.
set(PICTURE_RUNTIME_DIR ${CMAKE_BINARY_DIR}/picture-runtime)
file(MAKE_DIRECTORY ${PICTURE_RUNTIME_DIR})
file(CHMOD ${PICTURE_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(draw_picture svg side png)
    if(TARGET Qt6::Svg)
        set(tool $<TARGET_FILE:svg2png>)
        set(tool_target svg2png)
    else()
        set(tool ${NUMBROOK_SVG2PNG})
        set(tool_target)
    endif()
    get_filename_component(folder ${png} DIRECTORY)
    get_filename_component(name ${png} NAME)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${PICTURE_RUNTIME_DIR}
                ${tool} ${svg} ${side} ${png}
        DEPENDS ${tool_target} ${svg}
        COMMENT "Drawing ${name}"
        VERBATIM)
endfunction()
