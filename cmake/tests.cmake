# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How every test is declared. Each carries labels, so that `ctest -L LABEL` runs one group:
# one or more for its layer or what it needs, and `slow` if it takes more than a few
# seconds. A test that cannot run here ends with status 77 and "skipped: REASON", which
# CTest counts as skipped; with GLYPHORA_REQUIRE_ALL_TESTS=1 it fails instead
# (tests/support/skip.sh).
set(GLYPHORA_TEST_LABELS core cli window x11 wayland packaging search slow)
set(GLYPHORA_NEEDS ${PROJECT_SOURCE_DIR}/tests/support/needs.sh)

function(glyphora_check_labels name)
    if(NOT ARGN)
        message(FATAL_ERROR "test ${name} has no labels")
    endif()
    foreach(label IN LISTS ARGN)
        if(NOT label IN_LIST GLYPHORA_TEST_LABELS)
            message(FATAL_ERROR "test ${name}: unknown label ${label} (known: ${GLYPHORA_TEST_LABELS})")
        endif()
    endforeach()
endfunction()

# glyphora_add_test(NAME name LABELS label... [NEEDS need...] [UNSANITIZED]
#                   [COMMAND_EXPAND_LISTS] COMMAND command [arg...])
#
# NEEDS: what the test needs beyond the build and test package sets, each a command on the
# PATH, `root` or `python3:MODULE`; without one of them the test is skipped, naming it.
# UNSANITIZED: the test cannot run under the sanitizers' runtime (say why beside it), and a
# sanitized build goes without it. COMMAND_EXPAND_LISTS: as add_test's, a list that a
# generator expression gives is so many arguments. Further properties (ENVIRONMENT, TIMEOUT...) go on with
# set_tests_properties.
function(glyphora_add_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "UNSANITIZED;COMMAND_EXPAND_LISTS" NAME
        "LABELS;NEEDS;COMMAND")
    glyphora_check_labels(${arg_NAME} ${arg_LABELS})
    if(arg_UNSANITIZED AND GLYPHORA_SANITIZE)
        return()
    endif()
    if(arg_NEEDS)
        # Behind the check a program target is an argument, which CTest does not resolve.
        list(POP_FRONT arg_COMMAND program)
        if(TARGET ${program})
            set(program $<TARGET_FILE:${program}>)
        endif()
        list(PREPEND arg_COMMAND ${GLYPHORA_NEEDS} ${arg_NEEDS} -- ${program})
    endif()
    set(expand_lists)
    if(arg_COMMAND_EXPAND_LISTS)
        set(expand_lists COMMAND_EXPAND_LISTS)
    endif()
    add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND} ${expand_lists})
    set_tests_properties(${arg_NAME} PROPERTIES LABELS "${arg_LABELS}" SKIP_RETURN_CODE 77)
endfunction()

# glyphora_discover_gtests(target PREFIX prefix LABELS label... [FILTER gtest-filter]
#                          [UNSANITIZED gtest-patterns] [TIMEOUT seconds])
#
# Each GoogleTest case of the target as a test of its own, named PREFIX plus the case;
# FILTER picks some of them (`-` before the pattern: all others), so that a few cases can
# carry other labels. UNSANITIZED: the cases (patterns joined by `:`) that cannot run under
# the sanitizers' runtime, which a sanitized build goes without. GTEST_SKIP counts as skipped.
include(GoogleTest)
function(glyphora_discover_gtests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;FILTER;UNSANITIZED;TIMEOUT" LABELS)
    glyphora_check_labels(${target} ${arg_LABELS})
    string(MAKE_C_IDENTIFIER "${target}${arg_FILTER}" cases)
    set(filter "${arg_FILTER}")
    if(arg_UNSANITIZED AND GLYPHORA_SANITIZE)
        # The patterns after the one `-` of a filter are the cases left out.
        if(filter MATCHES "-")
            string(APPEND filter ":${arg_UNSANITIZED}")
        else()
            string(APPEND filter "-${arg_UNSANITIZED}")
        endif()
    endif()
    set(options TEST_PREFIX ${arg_PREFIX} TEST_LIST ${cases} DISCOVERY_TIMEOUT 30)
    if(filter)
        list(APPEND options TEST_FILTER ${filter})
    endif()
    set(timeout)
    if(arg_TIMEOUT)
        set(timeout TIMEOUT ${arg_TIMEOUT})
    endif()
    gtest_discover_tests(${target} ${options} PROPERTIES SKIP_RETURN_CODE 77 ${timeout})
    # The discovery passes its properties on split at every semicolon, which a list of
    # labels would not survive; CTest reads this file after the discovered cases.
    set(labels_file ${CMAKE_CURRENT_BINARY_DIR}/${cases}_labels.cmake)
    file(WRITE ${labels_file}
        "if(${cases})\n"
        "    set_tests_properties(\${${cases}} PROPERTIES LABELS \"${arg_LABELS}\")\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_file})
endfunction()
