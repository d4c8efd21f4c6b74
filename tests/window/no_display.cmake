# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM with no display, platform or session chosen but the SETTINGS (NAME=value,
# separated by commas); expects one line on stderr that starts with MESSAGE, nothing on
# stdout and the exit status 1, not a crash. In both, @RUNTIME_DIR@ stands for a runtime directory of
# the run's own, WORK_DIR, which holds the socket wayland-dead: one that a compositor that
# is gone left behind, where nothing listens.
set(RUNTIME_DIR ${WORK_DIR})
file(REMOVE_RECURSE ${RUNTIME_DIR})
file(MAKE_DIRECTORY ${RUNTIME_DIR})
execute_process(
    COMMAND python3 -c "import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])"
            ${RUNTIME_DIR}/wayland-dead
    RESULT_VARIABLE made
)
if(NOT made STREQUAL "0")
    message(FATAL_ERROR "cannot make the socket ${RUNTIME_DIR}/wayland-dead: ${made}")
endif()
string(CONFIGURE "${SETTINGS}" settings @ONLY)
string(REPLACE "," ";" settings "${settings}")
string(CONFIGURE "${MESSAGE}" message @ONLY)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            --unset=WAYLAND_SOCKET --unset=QT_QPA_PLATFORM --unset=XDG_SESSION_TYPE
            --unset=XDG_RUNTIME_DIR ${settings} ${PROGRAM}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 60
)
file(REMOVE_RECURSE ${RUNTIME_DIR})
if(NOT status STREQUAL "1")
    message(FATAL_ERROR "expected the exit status 1, got '${status}'")
endif()
if(NOT out STREQUAL "")
    message(FATAL_ERROR "expected nothing on stdout, got '${out}'")
endif()
string(REGEX MATCHALL "\n" line_ends "${err}")
list(LENGTH line_ends lines)
string(FIND "${err}" "${message}" at)
if(NOT lines EQUAL 1 OR NOT at EQUAL 0 OR NOT err MATCHES "\n$")
    message(FATAL_ERROR "expected one line starting with '${message}', got '${err}'")
endif()
