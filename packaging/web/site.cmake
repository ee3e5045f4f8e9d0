# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Lays out the web site: cmake -DSITE=folder -DPROGRAM=folder -DNAME=program -DPAGE=folder
# -DMADE=folder -DICON=icon.svg -P site.cmake. The loader learns the program's size for its progress bar; the
# service worker's cache is named after the contents, so a changed site replaces a kept one.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
file(COPY ${PROGRAM}/${NAME}.js ${PROGRAM}/${NAME}.wasm ${PAGE}/index.html ${PAGE}/page.css ${PAGE}/page-texts.js
     ${MADE}/manifest.webmanifest ${MADE}/icon-192.png ${MADE}/icon-512.png DESTINATION ${SITE})
file(COPY_FILE ${ICON} ${SITE}/icon.svg)

file(SIZE ${SITE}/${NAME}.wasm PROGRAM_BYTES)
configure_file(${PAGE}/page.js.in ${SITE}/page.js @ONLY)

file(GLOB site_files RELATIVE ${SITE} ${SITE}/*)
list(SORT site_files)
set(contents)
foreach(name ${site_files})
    file(SHA256 ${SITE}/${name} hash)
    string(APPEND contents "${name} ${hash}\n")
endforeach()
string(SHA256 SITE_VERSION "${contents}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
list(TRANSFORM site_files REPLACE "(.+)" "\"\\1\"")
list(JOIN site_files ", " SITE_FILES)
configure_file(${PAGE}/service-worker.js.in ${SITE}/service-worker.js @ONLY)
