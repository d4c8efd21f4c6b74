// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window comes from a Qt plugin beside the program, which it loads only for the window:
// the command line loads no Qt library but Qt Core, and a plugin that is missing, of another
// version or of another interface is refused in one line, status 1.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "glyphora_version.h"
#include "run_program.h"

namespace glyphora::test {
namespace {

namespace fs = std::filesystem;

#define WINDOW_IID "org.glyphora.Glyphora.Window/" GLYPHORA_VERSION
#define OTHER_IID "org.glyphora.Glyphora.Other/" GLYPHORA_VERSION

// What lies in the window's place, and what the program says of it.
struct PluginCase {
    const char* name;
    const char* placed;  // nullptr: nothing
    const char* why;     // the message's end, after the file
};

constexpr const char* kWindowFile = "glyphora-window.so";

void PrintTo(const PluginCase& row, std::ostream* os) {
    *os << row.name;
}

class Plugin : public testing::TestWithParam<PluginCase> {};

TEST_P(Plugin, IsRefusedInOneLine) {
    const PluginCase& row = GetParam();
    std::string folder = (fs::temp_directory_path() / "glyphora-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    // The program finds its plugins from its own file, so it is copied, not linked.
    const fs::path program = fs::path(folder) / "bin" / "glyphora";
    const fs::path plugin = fs::path(folder) / GLYPHORA_MODULE_DIR / kWindowFile;
    fs::create_directories(program.parent_path());
    fs::create_directories(plugin.parent_path());
    fs::copy_file(GLYPHORA_PROGRAM, program);
    if (row.placed != nullptr) {
        fs::copy_file(row.placed, plugin);
    }

    Call call;
    call.program = program.string();
    call.environment.push_back("QT_QPA_PLATFORM=offscreen");
    const Ran ran = RunProgram(call);
    const std::string real = fs::canonical(folder).string();
    fs::remove_all(folder);
    EXPECT_EQ(ran.err, std::string("glyphora: cannot load the window from ") + real + "/bin/../" +
                           GLYPHORA_MODULE_DIR + "/" + kWindowFile + ": " + row.why + "\n");
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.status, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Refused, Plugin,
    testing::Values(
        PluginCase{"NoWindow", nullptr, "No such file or directory"},
        PluginCase{"OldWindow", GLYPHORA_OLD_WINDOW_PLUGIN,
                   "the module is of build org.glyphora.Glyphora.Window/0.9, this program of "
                   "build " WINDOW_IID},
        PluginCase{"OtherInterface", GLYPHORA_OTHER_PLUGIN,
                   "the module is of build " OTHER_IID ", this program of build " WINDOW_IID},
        PluginCase{"EmptyWindow", GLYPHORA_EMPTY_WINDOW_PLUGIN, "it has no entry"}),
    [](const testing::TestParamInfo<PluginCase>& row) { return std::string(row.param.name); });

// What the dynamic linker of glibc loads, as it reports it: the command line needs Qt Core
// alone, and leaves Qt GUI and Qt Widgets to the window's plugin, Qt D-Bus to the search's
// service.
TEST(CommandLine, LoadsQtCoreAlone) {
    Call call;
    call.arguments = {"-e", "A"};
    call.environment.push_back("LD_DEBUG=files");
    const Ran ran = RunProgram(call);
    EXPECT_EQ(ran.out, "Chr(65)\n");
    EXPECT_EQ(ran.status, 0);
    EXPECT_NE(ran.err.find("libQt6Core.so"), std::string::npos) << ran.err;
    for (const char* library : {"libQt6Gui", "libQt6Widgets", "libQt6DBus"}) {
        EXPECT_EQ(ran.err.find(library), std::string::npos) << library;
    }
}

}  // namespace
}  // namespace glyphora::test
