# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Lays out the web site: cmake -DSITE=folder -DPROGRAM=folder -DNAME=program -DPAGE=folder
# -DMADE=folder -DICON=icon.svg -P site.cmake. The loader learns the sizes of the program, plain and
# packed, for its progress bar; the service worker's cache is named after the contents, so a
# changed site replaces a kept one.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
file(COPY ${PROGRAM}/${NAME}.js ${PROGRAM}/${NAME}.js.gz ${PROGRAM}/${NAME}.wasm ${PROGRAM}/${NAME}.wasm.gz
     ${PAGE}/index.html ${PAGE}/page.css ${PAGE}/page-texts.js ${MADE}/manifest.webmanifest ${MADE}/icon-192.png ${MADE}/icon-512.png DESTINATION ${SITE})
file(COPY_FILE ${ICON} ${SITE}/icon.svg)

file(SIZE ${SITE}/${NAME}.wasm PROGRAM_BYTES)
file(SIZE ${SITE}/${NAME}.wasm.gz PACKED_BYTES)

# The version: every file as laid out, and the two that are yet to be filled in.
file(GLOB laid_out ${SITE}/*)
list(SORT laid_out)
set(contents)
foreach(file ${laid_out} ${PAGE}/page.js.in ${PAGE}/service-worker.js.in)
    get_filename_component(name ${file} NAME)
    file(SHA256 ${file} hash)
    string(APPEND contents "${name} ${hash}\n")
endforeach()
string(SHA256 SITE_VERSION "${contents}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
configure_file(${PAGE}/page.js.in ${SITE}/page.js @ONLY)

# The service worker keeps the site on its first visit; the program the page keeps itself, once
# it has compiled and run, in whichever form the browser took: the browser fetches it only once.
# The home-screen icons are the browser's to fetch, when the site is added to the home screen.
file(GLOB site_files RELATIVE ${SITE} ${SITE}/*)
list(FILTER site_files EXCLUDE REGEX "^${NAME}\\.(js|wasm)(\\.gz)?$|^icon-[0-9]+\\.png$")
list(SORT site_files)
list(TRANSFORM site_files REPLACE "(.+)" "\"\\1\"")
list(JOIN site_files ", " SITE_FILES)
configure_file(${PAGE}/service-worker.js.in ${SITE}/service-worker.js @ONLY)
