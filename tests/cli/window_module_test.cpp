// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program and the window's module refuse each other when they come from different
// builds: one line, status 1, and no call that hands an object across.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "glyphora_version.h"
#include "run_program.h"

namespace glyphora::test {
namespace {

namespace fs = std::filesystem;

// Pairs a program with a loadable module of another build and checks the exact error line and
// status 1. Two tests lay out a temporary folder with copies of the program and of a module from
// another build, run the program there, and delete the folder before they compare. The third turns
// the roles round: a small caller loads the module and claims to be of another build. All of them
// run through RunProgram and compare what it collected.
TEST(WindowModule, OfAnotherBuildIsRefusedByTheProgram) {
    std::string folder = (fs::temp_directory_path() / "glyphora-XXXXXX").string();
    // mkdtemp replaces the X's in place, so folder holds the real name from here on. The assertion
    // ends the test before anything is copied under a name that was not created.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    // The program finds the module from its own file, so both are copied, not linked.
    const fs::path program = fs::path(folder) / "bin" / "glyphora";
    const fs::path module = fs::path(folder) / GLYPHORA_MODULE_DIR / "glyphora-window.so";
    fs::create_directories(program.parent_path());
    fs::create_directories(module.parent_path());
    fs::copy_file(GLYPHORA_PROGRAM, program);
    fs::copy_file(GLYPHORA_OTHER_WINDOW_MODULE, module);

    Call call;
    call.program = program.string();
    call.environment.push_back("QT_QPA_PLATFORM=offscreen");
    const Ran ran = RunProgram(call);
    // canonical needs a path that exists, so it must come before remove_all. It resolves links in
    // the temporary folder's path, and the expected message has the resolved form.
    const std::string real = fs::canonical(folder).string();
    fs::remove_all(folder);
    EXPECT_EQ(ran.err, "glyphora: cannot load the window from " + real +
                           "/bin/../" GLYPHORA_MODULE_DIR
                           "/glyphora-window.so: the module is of build " GLYPHORA_VERSION
                           "+another-build, "
                           "this program of build " GLYPHORA_BUILD_IDENTITY "\n");
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.status, 1);
}

// The same layout with the search module, asked for by --search-provider; the expected line speaks
// of the search service instead of the window.
TEST(SearchModule, OfAnotherBuildIsRefusedByTheProgram) {
    std::string folder = (fs::temp_directory_path() / "glyphora-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const fs::path program = fs::path(folder) / "bin" / "glyphora";
    const fs::path module = fs::path(folder) / GLYPHORA_MODULE_DIR / "glyphora-search.so";
    fs::create_directories(program.parent_path());
    fs::create_directories(module.parent_path());
    fs::copy_file(GLYPHORA_PROGRAM, program);
    fs::copy_file(GLYPHORA_OTHER_SEARCH_MODULE, module);

    Call call;
    call.program = program.string();
    call.arguments = {"--search-provider"};
    const Ran ran = RunProgram(call);
    const std::string real = fs::canonical(folder).string();
    fs::remove_all(folder);
    EXPECT_EQ(ran.err, "glyphora: cannot load the search service from " + real +
                           "/bin/../" GLYPHORA_MODULE_DIR
                           "/glyphora-search.so: the module is of build " GLYPHORA_VERSION
                           "+another-build, "
                           "this program of build " GLYPHORA_BUILD_IDENTITY "\n");
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.status, 1);
}

// The caller exits with 99 when it cannot load the module, so status 1 tells a refusal by the
// entry from a failed load.
TEST(WindowModule, RefusesAProgramOfAnotherBuild) {
    Call call;
    call.arguments = {GLYPHORA_WINDOW_MODULE, GLYPHORA_VERSION "+another-build"};
    call.program = GLYPHORA_MODULE_CALLER;
    call.environment.push_back("QT_QPA_PLATFORM=offscreen");
    const Ran ran = RunProgram(call);
    EXPECT_EQ(ran.err, "glyphora: the window's module of build " GLYPHORA_BUILD_IDENTITY
                       " was loaded by a program of another build\n");
    EXPECT_EQ(ran.status, 1);
}

}  // namespace
}  // namespace glyphora::test
