# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails naming every test of the build folder BUILD whose name is longer than MAX_LENGTH
# characters, so that a line of `ctest`, its counters and the result beside the name, fits a
# terminal (listed in the folder LISTING, see test_listing.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/test_listing.cmake)
glyphora_ctest(listing -N)
file(REMOVE_RECURSE ${LISTING})
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" tests "${listing}")
# CMake counts bytes: the characters of a UTF-8 name are its bytes but the continuation
# bytes, 0x80 to 0xBF.
string(ASCII 128 first)
string(ASCII 191 last)
set(long)
foreach(test IN LISTS tests)
    string(REGEX REPLACE "^Test +#[0-9]+: " "" name "${test}")
    string(REGEX REPLACE "[${first}-${last}]" "" leads "${name}")
    string(LENGTH "${leads}" length)
    if(length GREATER MAX_LENGTH)
        list(APPEND long "${length}: ${name}")
    endif()
endforeach()
list(LENGTH tests count)
if(count EQUAL 0)
    message(FATAL_ERROR "ctest listed no tests:\n${listing}")
endif()
if(long)
    list(LENGTH long many)
    list(JOIN long "\n" long)
    message("${long}")
    message(FATAL_ERROR "${many} test names are longer than ${MAX_LENGTH} characters")
endif()
message("the names of all ${count} tests are at most ${MAX_LENGTH} characters long")
