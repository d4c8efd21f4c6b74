# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The build of `make test-sanitized`: the program and the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, the first fault ending the process. It goes with
# GLYPHORA_HARDENING off, as fortified calls would hide memory errors from AddressSanitizer.
# The few tests that cannot run under the sanitizers' runtime are left out of it
# (cmake/tests.cmake: UNSANITIZED).
option(GLYPHORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(GLYPHORA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
    unset(sanitizers)
endif()
