# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Included by the checks that run CTest on the build folder BUILD. CTest writes the log of
# every run, a listing's too, to Testing/Temporary/ of the folder it runs in: run in BUILD,
# it would replace the log of the run that the check is part of. So it runs in a folder of
# its own, LISTING, whose only tests are those of BUILD.

# Runs `ctest ARG...` on the tests of BUILD in LISTING, which it makes afresh, and sets `out`
# to its output; fails if CTest does.
function(glyphora_ctest out)
    file(REMOVE_RECURSE ${LISTING})
    file(MAKE_DIRECTORY ${LISTING})
    file(WRITE ${LISTING}/CTestTestfile.cmake "subdirs(\"${BUILD}\")\n")
    execute_process(COMMAND ${CMAKE_CTEST_COMMAND} ${ARGN} WORKING_DIRECTORY ${LISTING}
        OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "ctest ${ARGN} failed (${status}):\n${output}")
    endif()
    set(${out} "${output}" PARENT_SCOPE)
endfunction()
