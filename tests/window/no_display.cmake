# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM with no Wayland display, no platform chosen and the X display X11_DISPLAY
# (none if empty); expects one line on stderr that starts with MESSAGE, nothing on stdout
# and the exit status 1, not a crash.
if(X11_DISPLAY STREQUAL "")
    set(display --unset=DISPLAY)
else()
    set(display DISPLAY=${X11_DISPLAY})
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${display} --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            ${PROGRAM}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 60
)
if(NOT status STREQUAL "1")
    message(FATAL_ERROR "expected the exit status 1, got '${status}'")
endif()
if(NOT out STREQUAL "")
    message(FATAL_ERROR "expected nothing on stdout, got '${out}'")
endif()
string(REGEX MATCHALL "\n" line_ends "${err}")
list(LENGTH line_ends lines)
string(FIND "${err}" "${MESSAGE}" at)
if(NOT lines EQUAL 1 OR NOT at EQUAL 0 OR NOT err MATCHES "\n$")
    message(FATAL_ERROR "expected one line starting with '${MESSAGE}', got '${err}'")
endif()
