// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line at its edges, as a careful and a hostile user would try it: closed and
// full streams, little memory, few descriptors, strange program paths and names.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "cases.h"
#include "glyphora_version.h"

namespace glyphora::test {
namespace {

const std::string kTryHelp = "Try 'glyphora --help' for more information.\n";
const std::string kBadDescriptor = "Bad file descriptor";
const std::string kNoSpace = "No space left on device";

std::string CannotWrite(const std::string& why) {
    return "glyphora: cannot write the output: " + why + "\n";
}

std::string CannotRead(const std::string& why) {
    return "glyphora: cannot read standard input: " + why + "\n";
}

// A test that cannot run here is skipped, unless every test is required to run.
void SkipUnlessRequired(const std::string& reason) {
    const char* required = std::getenv("GLYPHORA_REQUIRE_ALL_TESTS");
    if (required != nullptr && std::string(required) == "1") {
        FAIL() << "cannot run: " << reason;
    }
    GTEST_SKIP() << reason;
}

// A folder of its own for one test, removed with it.
class TemporaryFolder {
  public:
    TemporaryFolder() {
        std::string path = (std::filesystem::temp_directory_path() / "glyphora-XXXXXX").string();
        if (mkdtemp(path.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path_ = path;
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Every mode ends with a message and status 1 when its output or its input fails, and says
// nothing anywhere else when standard error is closed.
INSTANTIATE_TEST_SUITE_P(
    ClosedAndFullStreams, Runs,
    testing::Values(
        Case{"output closed", InShell(ExecWith(">&-"), {"-e", "A"}), "",
             CannotWrite(kBadDescriptor), 1},
        Case{"output closed, version", InShell(ExecWith(">&-"), {"--version"}), "",
             CannotWrite(kBadDescriptor), 1},
        Case{"output closed, table", InShell(ExecWith(">&-"), {"-t"}), "",
             CannotWrite(kBadDescriptor), 1},
        Case{"input closed, encode", InShell(ExecWith("<&-"), {"-e"}), "",
             CannotRead(kBadDescriptor), 1},
        Case{"input closed, decode", InShell(ExecWith("<&-"), {"-d"}), "",
             CannotRead(kBadDescriptor), 1},
        Case{"input a folder", InShell(ExecWith("</"), {"-d"}), "", CannotRead("Is a directory"),
             1},
        Case{"error closed, a note lost", InShell(ExecWith("2>&-"), {"-d", "--", "-300"}), "ÿ\n",
             "", 1},
        Case{"error closed, a usage error lost", InShell(ExecWith("2>&-"), {"--bogus"}), "", "", 2},
        Case{"error closed, nothing to say", InShell(ExecWith("2>&-"), {"-e", "A"}), "Chr(65)\n",
             "", 0},
        Case{"version, disk full", InShell(ExecWith(">/dev/full"), {"--version"}), "",
             CannotWrite(kNoSpace), 1},
        Case{"help, disk full", InShell(ExecWith(">/dev/full"), {"--help"}), "",
             CannotWrite(kNoSpace), 1},
        Case{"list of pages, disk full", InShell(ExecWith(">/dev/full"), {"--list-code-pages"}), "",
             CannotWrite(kNoSpace), 1},
        Case{"description, disk full", InShell(ExecWith(">/dev/full"), {"--describe", "65"}), "",
             CannotWrite(kNoSpace), 1},
        Case{"decode, disk full", InShell(ExecWith(">/dev/full"), {"-d", "65"}), "",
             CannotWrite(kNoSpace), 1}));

// A page named by a name outside the catalogue is opened with glibc's iconv: when it cannot
// be for want of descriptors, it is not called unknown. The catalogue's pages are built in
// and need none.
INSTANTIATE_TEST_SUITE_P(
    PagesWithoutDescriptors, Runs,
    testing::Values(
        Case{"a page by an alias", InShell("ulimit -n 4; " + ExecWith(""), {"-p", "koi8r", "-t"}),
             "", "glyphora: cannot open code page \"koi8r\": Too many open files\n", 1},
        Case{"the page asked for",
             InShell("ulimit -n 4; " + ExecWith(""), {"-p", "KOI8-R", "-e", "--plain", "Ж"}),
             "246\n", "", 0},
        Case{"the locale's page", InShell("ulimit -n 4; " + ExecWith(""), {"-d", "65"}), "A\n", "",
             0}));

// The modes that go through every page of the catalogue open no converter either.
TEST(PagesWithoutDescriptors, EveryPageOfTheCatalogue) {
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--list-code-pages"}, {"-a", "-d", "65"}, {"-a", "-e", "Hi"}, {"-r", "Ïðèâåò"}}) {
        const Ran unlimited = RunProgram(Args(arguments));
        const Ran limited = RunProgram(InShell("ulimit -n 4; " + ExecWith(""), arguments));
        EXPECT_EQ(limited.out, unlimited.out) << arguments.front() << " " << arguments.back();
        EXPECT_EQ(limited.err, unlimited.err) << arguments.front() << " " << arguments.back();
        EXPECT_EQ(limited.status, unlimited.status) << arguments.front() << " " << arguments.back();
        EXPECT_NE(unlimited.out, "") << arguments.front() << " " << arguments.back();
    }
}

// What comes from outside is shown escaped in messages, never acting on the terminal.
INSTANTIATE_TEST_SUITE_P(
    EscapedMessages, Runs,
    testing::Values(
        Case{"an escape sequence", Args({"-p", "\x1b[31mred", "-t"}), "",
             "glyphora: unknown code page \"\\033[31mred\"; --list-code-pages shows the accepted "
             "ones\n",
             2},
        Case{"a line break", Args({"-t", "a\nglyphora: fine"}), "",
             "glyphora: Unexpected argument 'a\\nglyphora: fine'.\n" + kTryHelp, 2},
        Case{"a tab and a C1 control", Args({"--describe", "\t\xC2\x9B"}), "",
             "glyphora: --describe takes a code from 0 to 255, not '\\t\\302\\233'.\n" + kTryHelp,
             2},
        Case{"a backslash", Args({"-p", "a\\033", "-t"}), "",
             "glyphora: unknown code page \"a\\\\033\"; --list-code-pages shows the accepted "
             "ones\n",
             2},
        Case{"an unknown option", Args({"--\x7f"}), "",
             "glyphora: Unknown option '\\177'.\n" + kTryHelp, 2},
        // The bidirectional controls would reorder the line that shows them.
        Case{"a right-to-left override", Args({"-p", "\u202Eabc", "-t"}), "",
             "glyphora: unknown code page \"\\342\\200\\256abc\"; --list-code-pages shows the "
             "accepted ones\n",
             2},
        Case{
            "the other bidirectional controls",
            Args({"-t", "\u061C\u200E\u200F\u202A\u202B\u202C\u202D\u2066\u2067\u2068\u2069"}), "",
            "glyphora: Unexpected argument '\\330\\234\\342\\200\\216\\342\\200\\217\\342\\200\\252"
            "\\342\\200\\253\\342\\200\\254\\342\\200\\255\\342\\201\\246\\342\\201\\247"
            "\\342\\201\\250\\342\\201\\251'.\n" +
                kTryHelp,
            2},
        Case{"letters of a right-to-left script", Args({"-t", "\u05D0\u0627"}), "",
             "glyphora: Unexpected argument '\u05D0\u0627'.\n" + kTryHelp, 2},
        // The search service says what D-Bus's library says of the bus's address, which
        // quotes the address.
        Case{"the session bus's address",
             Call{.arguments = {},
                  .input = {},
                  .environment = {"LC_ALL=C.UTF-8",
                                  "DBUS_SESSION_BUS_ADDRESS=unix:path=/run/\x1b[31mbus"},
                  .program = GLYPHORA_SEARCH_SERVICE},
             "",
             "glyphora: cannot reach the session bus: In D-Bus address, character '\\033' should "
             "have been escaped\n",
             1}));

// The note on a corrected number comes after the output it is about.
INSTANTIATE_TEST_SUITE_P(
    NotesInOrder, Runs,
    testing::Values(Case{"arguments", InShell(ExecWith("2>&1"), {"-d", "--", "-300", "65", "-65"}),
                         "ÿ\nglyphora: -300 is out of range, read as 255\nA\nA\n"
                         "glyphora: -65 is out of range, read as 65\n",
                         "", 0},
                    Case{"standard input", InShell(ExecWith("2>&1"), {"-d"}, "-300\n"),
                         "ÿglyphora: -300 is out of range, read as 255\n", "", 0}));

// A whole number too long to be a plain number is read as the nearest code like any other,
// and noted alike, however long; a list of numbers is not one number.
INSTANTIATE_TEST_SUITE_P(
    LongNumbersOutOfRange, Runs,
    testing::Values(
        Case{"past 64 bits", Args({"-d", "99999999999999999999"}), "ÿ\n",
             "glyphora: 99999999999999999999 is out of range, read as 255\n", 0},
        Case{"negative, past 15 digits", Args({"-d", "--", "-1234567890123456"}), "ÿ\n",
             "glyphora: -1234567890123456 is out of range, read as 255\n", 0},
        Case{"negative with leading zeros", Args({"-d", "--", " -00000000000000000065 "}), "A\n",
             "glyphora: -00000000000000000065 is out of range, read as 65\n", 0},
        Case{"in range with leading zeros", Args({"-d", "0000000000000000000000065"}), "A\n", "",
             0},
        Case{"zero, negative", Args({"-d", "--", "-0"}), std::string("\0\n", 2), "", 0},
        Case{"many digits on standard input", Args({"-d"}, std::string(200000, '7') + "\n"), "ÿ",
             "glyphora: 777777777777777777777777… is out of range, read as 255\n", 0},
        Case{"a list", Args({"-d", "99999999999999999999 65"}), "ÿA\n", "", 0},
        Case{"a number and more", Args({"-d", "99999999999999999999x"}), "ÿ\n", "", 0}));

TEST(LongNumbersOutOfRange, AreNotedOnceOnEveryPage) {
    const Ran ran = RunProgram(Args({"-a", "-d", "99999999999999999999"}));
    EXPECT_EQ(ran.err, "glyphora: 99999999999999999999 is out of range, read as 255\n");
    EXPECT_EQ(ran.status, 0);
    EXPECT_TRUE(ran.out.starts_with("windows-1252\tÿ\n")) << ran.out;
}

// A name with iconv's options ("//TRANSLIT"), none at all, or one of which glibc keeps nothing
// ("!!!") is no code page, in any mode and under any locale.
TEST(PageNames, WithIconvsOptionsAreUnknownEverywhere) {
    const std::vector<std::vector<std::string>> modes = {
        {"-t"}, {"-e", "x"}, {"-d", "65"}, {"--describe", "65"}, {}};
    for (const std::string name :
         {"/", "//", "//TRANSLIT", "KOI8-R//TRANSLIT", "CP1251/", "!!!", "#", " "}) {
        for (const char* locale : {"C", "C.UTF-8", "en_US.UTF-8"}) {
            for (std::vector<std::string> arguments : modes) {
                arguments.insert(arguments.begin(), {"-p", name});
                const Ran ran = RunProgram(WithLocale(locale, arguments));
                SCOPED_TRACE(name + " " + locale + " " + arguments.back());
                EXPECT_EQ(ran.err, "glyphora: unknown code page \"" + name +
                                       "\"; --list-code-pages shows the accepted ones\n");
                EXPECT_EQ(ran.out, "");
                EXPECT_EQ(ran.status, 2);
            }
        }
    }
}

// The program's own path is no input: neither invalid UTF-8 nor blanks in it matter.
TEST(ProgramPath, IsNotInput) {
    const TemporaryFolder folder;
    const std::filesystem::path odd = folder.Path() / "g\xff";
    std::filesystem::create_symlink(GLYPHORA_PROGRAM, odd);
    Call version = Args({"--version"});
    version.program = odd.string();
    const Ran ran = RunProgram(version);
    EXPECT_EQ(ran.out, "glyphora " GLYPHORA_VERSION "\n");
    EXPECT_EQ(ran.err, "");
    EXPECT_EQ(ran.status, 0);

    std::filesystem::create_directory(folder.Path() / "my dir");
    const std::filesystem::path blank = folder.Path() / "my dir" / "glyphora";
    std::filesystem::create_symlink(GLYPHORA_PROGRAM, blank);
    Call help = Args({"--help"});
    help.program = blank.string();
    const Ran helped = RunProgram(help);
    EXPECT_TRUE(helped.out.starts_with("Usage: glyphora [options] [TEXT...|CODES...]\n"))
        << helped.out;
    EXPECT_EQ(helped.status, 0);
}

// Without /proc the program cannot find its own file, and says so. The test hides /proc
// under an empty file system in a mount namespace of its own, as root or else in a user
// namespace. It leaves the mounts' propagation as it is, since making all of them private
// needs the root to be a mount point, which a chroot's is not, and makes /proc alone
// private, so that nothing it mounts reaches the system's mounts.
TEST(WindowMode, WithoutProcNamesWhatIsMissing) {
    const std::string hideProc =
        std::string(geteuid() == 0 ? "unshare --mount" : "unshare --user --map-root-user --mount") +
        " --propagation unchanged sh -c 'mount --make-rprivate /proc && "
        "mount -t tmpfs none /proc && ";
    const Ran hidden = RunProgram(InShell(hideProc + "test ! -e /proc/self/exe' \"$0\"", {}));
    if (hidden.status != 0) {
        SkipUnlessRequired("cannot hide /proc in a mount namespace of its own here: " + hidden.err);
        return;
    }
    const Ran ran = RunProgram(InShell(hideProc + "exec \"$0\"' \"$0\"", {}));
    EXPECT_EQ(ran.err,
              "glyphora: cannot find the window's module: cannot read /proc/self/exe: No such "
              "file or directory\n");
    EXPECT_EQ(ran.status, 1);
}

// Streams that do not block are waited on, not taken for failed.
TEST(NonBlockingStreams, AreWaitedOn) {
    Call encode = Args({"-e", "--plain"}, std::string(4 << 20, 'A'));
    encode.nonBlocking = true;
    const Ran encoded = RunProgram(encode);
    EXPECT_EQ(encoded.err, "");
    EXPECT_EQ(encoded.status, 0);
    EXPECT_EQ(encoded.out.size(), (4U << 20) * 3);

    Call decode = Args({"-d"}, encoded.out);
    decode.nonBlocking = true;
    const Ran decoded = RunProgram(decode);
    EXPECT_EQ(decoded.err, "");
    EXPECT_EQ(decoded.status, 0);
    EXPECT_TRUE(decoded.out == std::string(4 << 20, 'A'));
}

// What a run under a memory limit wrote: `out` counts the bytes of standard output and
// `misplaced` those that differ from the expected output.
struct Limited {
    int status = -1;
    std::string err;
    std::size_t out = 0;
    std::size_t misplaced = 0;
};

// Enough for the program and its slices, far too little to hold a text of 100 MB.
constexpr int kMemoryLimitKiB = 120000;

// Runs `arguments` under the memory limit with `head`, `times` repetitions of `block` and
// `tail` on standard input; `expected` is the output that is repeated.
Limited RunUnderMemoryLimit(std::vector<std::string> arguments, const std::string& head,
                            const std::string& block, std::size_t times, const std::string& tail,
                            std::string_view expected) {
    Limited limited;
    std::size_t given = 0;
    const Call call =
        InShell("ulimit -v " + std::to_string(kMemoryLimitKiB) + "; " + ExecWith(""), arguments);
    limited.status = RunStreaming(
        call,
        [&]() -> std::string_view {
            const std::size_t at = given++;
            if (at == 0 && !head.empty()) {
                return head;
            }
            const std::size_t repeated = at - (head.empty() ? 0 : 1);
            return repeated < times    ? std::string_view(block)
                   : repeated == times ? std::string_view(tail)
                                       : std::string_view();
        },
        [&](std::string_view bytes) {
            for (const char c : bytes) {
                limited.misplaced += c != expected[limited.out++ % expected.size()] ? 1U : 0U;
            }
        },
        limited.err);
    return limited;
}

// A Chr list of 100 MB and 200 MB of blanks decode as they come, in memory that could not
// hold either; so do texts whose two readings differ.
TEST(FlatMemory, AChrListAndBlanksUnderAMemoryLimit) {
    std::string terms;
    while (terms.size() + 21 <= (1U << 20)) {
        terms += "Chr(72) & Chr(105) & ";
    }
    const std::size_t pairs = terms.size() / 21;
    const Limited list = RunUnderMemoryLimit({"-d"}, {}, terms, 100, "Chr(72)\n", "Hi");
    EXPECT_EQ(list.err, "");
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.out, pairs * 100 * 2 + 1);
    EXPECT_EQ(list.misplaced, 0U);

    const Limited blanks =
        RunUnderMemoryLimit({"-d"}, {}, std::string(1 << 20, ' '), 200, "\n", "-");
    EXPECT_EQ(blanks.err, "");
    EXPECT_EQ(blanks.status, 0);
    EXPECT_EQ(blanks.out, 0U);

    // Read as a Chr list, "chr(-1 1 1 ..." is one piece; as a number list, which its end
    // makes it, a code a number: the two readings differ, so both are held, on disk, until
    // the end says which is the result.
    std::string ones;
    while (ones.size() < (1U << 20)) {
        ones += " 1";
    }
    const Limited differing =
        RunUnderMemoryLimit({"-d"}, "chr(-1", ones, 200, "\n", std::string_view("\x01", 1));
    EXPECT_EQ(differing.err, "");
    EXPECT_EQ(differing.status, 0);
    EXPECT_EQ(differing.out, ones.size() / 2 * 200 + 1);
    EXPECT_EQ(differing.misplaced, 0U);

    // And the other way: a Chr list of negative codes, each a 0, which as a number list
    // would be 1s.
    std::string negative;
    while (negative.size() + 10 <= (1U << 20)) {
        negative += "Chr(-1) & ";
    }
    const Limited chrList =
        RunUnderMemoryLimit({"-d"}, {}, negative, 150, "Chr(-1)\n", std::string_view("\0", 1));
    EXPECT_EQ(chrList.err, "");
    EXPECT_EQ(chrList.status, 0);
    EXPECT_EQ(chrList.out, negative.size() / 10 * 150 + 1);
    EXPECT_EQ(chrList.misplaced, 0U);
}

// A run out of memory says so and fails: --all-pages takes its one text whole, which 150 MB
// of digits under the limit cannot be.
TEST(FlatMemory, RunningOutOfMemoryFailsTheRun) {
    const Limited whole =
        RunUnderMemoryLimit({"-a", "-d"}, {}, std::string(1 << 20, '7'), 150, "\n", "-");
    EXPECT_EQ(whole.err, "glyphora: out of memory\n");
    EXPECT_EQ(whole.status, 1);
    EXPECT_EQ(whole.out, 0U);
}

// `arguments` under a memory limit of `kib` KiB.
Ran RunUnderLimit(int kib, const std::vector<std::string>& arguments, std::string input = {}) {
    return RunProgram(
        InShell("ulimit -v " + std::to_string(kib) + "; " + ExecWith(""), arguments, input));
}

// A run that started ended as it does with memory enough, or said that memory ran out and
// failed: with the program's own message, or for a page that glibc could not load.
::testing::AssertionResult EndedWell(const Ran& ran, const Ran& unlimited) {
    if (ran.status == 127) {
        // The dynamic loader could not map the libraries: the program never started.
        return ::testing::AssertionSuccess();
    }
    const bool done =
        ran.out == unlimited.out && ran.err == unlimited.err && ran.status == unlimited.status;
    const bool outOfMemory =
        ran.status == 1 && (ran.err == "glyphora: out of memory\n" ||
                            (ran.err.starts_with("glyphora: cannot open code page ") &&
                             ran.err.ends_with(": Cannot allocate memory\n")) ||
                            // The OpenMP runtime under Qt's hashing stops the start before
                            // the program runs, and says why.
                            ran.err.find("libgomp: Out of memory") != std::string::npos);
    if (done || outOfMemory) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "status " << ran.status << ", error «" << ran.err << "»";
}

// At every limit at which the program starts at all, each mode either does its work or says
// that memory ran out, with status 1: it neither aborts nor calls a page unknown. The limits
// go from below the lowest at which the program starts to where every mode has room.
TEST(FlatMemory, EveryLimitAtWhichTheProgramStarts) {
    int starts = 20000;
    while (starts < 1000000 && RunUnderLimit(starts, {"--version"}).status == 127) {
        starts += 1000;
    }
    ASSERT_LT(starts, 1000000) << "the program never started";
    const std::vector<std::vector<std::string>> modes = {
        {"--version"},        {"-p", "cp866", "-e", "Ж"}, {"-a", "-d", "65"},
        {"-a", "-e", "Hi"},   {"--list-code-pages"},      {"-t"},
        {"--describe", "65"}, {"-p", "nosuchpage", "-t"}, {"--bogus"}};
    int outOfMemory = 0;
    int done = 0;
    for (const std::vector<std::string>& mode : modes) {
        const Ran unlimited = RunProgram(Args(mode));
        for (int kib = starts - 2000; kib <= starts + 12000; kib += 200) {
            const Ran ran = RunUnderLimit(kib, mode);
            EXPECT_TRUE(EndedWell(ran, unlimited)) << mode[0] << " under " << kib << " KiB";
            outOfMemory += ran.status == 1 && unlimited.status != 1 ? 1 : 0;
            done += ran.status == unlimited.status && ran.out == unlimited.out ? 1 : 0;
        }
    }
    // Else the limits missed those where memory runs out, or those where it does not.
    EXPECT_GT(outOfMemory, 0);
    EXPECT_GT(done, 0);
}

// A text that fits in memory while its filtered copy does not: decoding it on every page
// gives every page's characters or says that memory ran out, never pages without them.
TEST(FlatMemory, DecodingOnEveryPageHasAllOrSaysMemoryRanOut) {
    std::string terms;
    for (int i = 0; i < 1000000; ++i) {
        terms += "Chr(65) & ";
    }
    const std::string line(1000000, 'A');
    int outOfMemory = 0;
    for (int kib = 80000; kib <= 160000; kib += 10000) {
        const Ran ran = RunUnderLimit(kib, {"-a", "-d"}, terms);
        if (ran.status == 1) {
            EXPECT_EQ(ran.err, "glyphora: out of memory\n") << kib;
            ++outOfMemory;
            continue;
        }
        EXPECT_EQ(ran.status, 0) << kib << ": " << ran.err;
        std::size_t lines = 0;
        for (std::size_t at = 0; at < ran.out.size(); ++lines) {
            const std::size_t end = ran.out.find('\n', at);
            const std::string_view page(ran.out.data() + at, end - at);
            EXPECT_TRUE(page.ends_with("\t" + line)) << kib << ": " << page.substr(0, 40);
            at = end + 1;
        }
        EXPECT_GT(lines, 40U) << kib;
    }
    EXPECT_GT(outOfMemory, 0);
}

// Codes that must be held on disk and cannot be: a message and status 1, not a wrong result.
TEST(FlatMemory, CodesThatCannotBeHeldOnDiskFailTheRun) {
    std::string input = "chr(-1";
    while (input.size() < (4U << 20)) {
        input += " 1";
    }
    Call call = Args({"-d"}, input);
    call.environment.push_back("TMPDIR=/nonexistent-folder");
    const Ran ran = RunProgram(call);
    EXPECT_EQ(ran.err,
              "glyphora: cannot hold the codes of the text on disk: No such file or directory\n");
    EXPECT_EQ(ran.status, 1);
}

}  // namespace
}  // namespace glyphora::test
