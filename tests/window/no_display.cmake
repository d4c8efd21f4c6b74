# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM with no display and no platform chosen; expects one line on stderr naming
# the missing display, nothing on stdout and a failing exit status.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            --unset=QT_QPA_PLATFORM ${PROGRAM}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 60
)
if(status EQUAL 0 OR NOT status MATCHES "^[0-9]+$")
    message(FATAL_ERROR "expected a failing exit status, got '${status}'")
endif()
if(NOT out STREQUAL "")
    message(FATAL_ERROR "expected nothing on stdout, got '${out}'")
endif()
if(NOT err MATCHES "^glyphora: no display available[^\n]*\n$")
    message(FATAL_ERROR "expected one line about the missing display, got '${err}'")
endif()
