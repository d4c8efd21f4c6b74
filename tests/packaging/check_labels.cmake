# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails naming every test of the build folder BUILD that has no label matching the regular
# expression LAYERS.
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${BUILD} -N -LE "${LAYERS}"
    OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "ctest -N failed (${status}):\n${listing}")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" unlabelled "${listing}")
if(unlabelled)
    list(JOIN unlabelled "\n" unlabelled)
    message(FATAL_ERROR "tests without a label of their layer or needs:\n${unlabelled}")
endif()
message("every test has a label of its layer or needs")
