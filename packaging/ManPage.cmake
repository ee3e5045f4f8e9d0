# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Turns the manual page's scdoc source, with the build settings filled in, into a troff page and
# its gzip-compressed copy, the form that is installed.
# Usage: cmake -DSOURCE=page.scd -DPAGE=build/numbrook.1 -DSCDOC=scdoc -DGZIP=gzip
#              -DNUMBROOK_WEB_ADDRESS=... -DNUMBROOK_MAIL_ADDRESS=... -P ManPage.cmake
configure_file(${SOURCE} ${PAGE}.scd @ONLY)
execute_process(COMMAND ${SCDOC} INPUT_FILE ${PAGE}.scd OUTPUT_FILE ${PAGE} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${GZIP} -9 -n -c INPUT_FILE ${PAGE} OUTPUT_FILE ${PAGE}.gz COMMAND_ERROR_IS_FATAL ANY)
