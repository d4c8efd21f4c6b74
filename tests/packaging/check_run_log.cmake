# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the tests of the build folder BUILD that match the regular expression TESTS, which
# themselves run CTest, in the folder LISTING (see test_listing.cmake), and fails unless
# they left BUILD's log of a run alone (the run they are part of writes it there) and the
# log of their own run holds what they wrote, the line SAID among it.
include(${CMAKE_CURRENT_LIST_DIR}/test_listing.cmake)

# What the log of BUILD is: its SHA-256, or "none".
function(build_log out)
    set(log ${BUILD}/Testing/Temporary/LastTest.log)
    set(state none)
    if(EXISTS ${log})
        file(SHA256 ${log} state)
    endif()
    set(${out} ${state} PARENT_SCOPE)
endfunction()

build_log(before)
glyphora_ctest(output -R "${TESTS}")
build_log(after)
set(log_file ${LISTING}/Testing/Temporary/LastTest.log)
set(log)
if(EXISTS ${log_file})
    file(READ ${log_file} log)
endif()
file(REMOVE_RECURSE ${LISTING})
if(NOT before STREQUAL after)
    message(FATAL_ERROR "${TESTS} wrote ${BUILD}/Testing/Temporary/LastTest.log:\n${output}")
endif()
string(REGEX MATCHALL "\n[0-9]+/[0-9]+ Test: [^\n]+" run "${log}")
string(FIND "${log}" "${SAID}" said)
if(NOT run OR said EQUAL -1)
    message(FATAL_ERROR "the log of their run lacks what they wrote (\"${SAID}\"):\n${log}")
endif()
list(LENGTH run count)
message("the log of a run of ${count} tests that run CTest holds what they wrote")
