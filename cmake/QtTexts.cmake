# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Qt's own texts for a build that carries them inside the program (Windows, the web): of each
# qtbase_LANGUAGE.qm only the contexts of what this window can show or say, a few kilobytes of the
# 160-210 a language has (most of it is Qt's network, SQL, print and file-dialog texts).
# Run as cmake -DLCONVERT=tool -DQM=in.qm -DOUT=out.qm -P QtTexts.cmake
set(contexts
    # the boxes' buttons, their shortcuts and the window's layout direction
    QPlatformTheme QDialogButtonBox QMessageBox QDialog QShortcut QApplication QGuiApplication
    # the menus and the names a screen reader hears of the window's own widgets
    QWidget QScrollBar QTabBar CloseButton QComboBox QWidgetTextControl QUnicodeControlCharacterMenu
    QAccessibleActionInterface)

get_filename_component(work ${OUT} DIRECTORY)
get_filename_component(name ${OUT} NAME_WE)
set(all ${work}/${name}-all.ts)
set(kept ${work}/${name}.ts)
execute_process(COMMAND ${LCONVERT} -i ${QM} -o ${all} COMMAND_ERROR_IS_FATAL ANY)
file(READ ${all} ts)
string(REGEX MATCH "^.*<TS[^>]*>" head "${ts}")
set(body)
foreach(context ${contexts})
    string(REGEX MATCH "<context>[ \n\t]*<name>${context}</name>.*</context>" tail "${ts}")
    string(FIND "${tail}" "</context>" end)
    if(end GREATER -1)
        math(EXPR end "${end} + 10")
        string(SUBSTRING "${tail}" 0 ${end} block)
        string(APPEND body "${block}\n")
    endif()
endforeach()
file(WRITE ${kept} "${head}\n${body}</TS>\n")
execute_process(COMMAND ${LCONVERT} -i ${kept} -o ${OUT} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${all} ${kept})
