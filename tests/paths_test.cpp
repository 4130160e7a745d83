/*
 * Tests how program and temporary folder paths are built and found. JoinProgramPath and FixedPaths
 * are checked against tables of inputs that use either separator. SystemPaths is asked for real
 * folders: the folder that holds this test binary, and a temporary folder that must exist and end
 * in the separator. On POSIX that temporary folder must also be a directory that only the current
 * user owns and can use. The temporary folder is found once per process, so each hostile-TMPDIR
 * case runs in a death-test child that prepares the folder, asks SystemPaths for it and reports
 * its verdict through the exit code.
 */
#include "data/Tools.h"
#include "platform/FileIo.h"
#include "platform/services/Paths.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#ifndef _WIN32
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
// The native separator and root differ per platform, so every expected path is built with S;
// kOtherSeparatorRoot ends in a forward slash, which is the non-native separator on Windows.
const std::string S = "\\";
const std::string kRoot = "C:\\Ortavi";
const std::string kOtherSeparatorRoot = "C:/Ortavi/";
// File name of this test binary, expected to sit directly inside ProgramFolder.
const char* const kTestProgram = "paths_test.exe";
#else
const std::string S = "/";
const std::string kRoot = "/opt/Ortavi";
const std::string kOtherSeparatorRoot = "/opt/Ortavi/";
const char* const kTestProgram = "paths_test";
#endif

TEST(JoinProgramPathTest, Rows)
{
    struct Row {
        const char* what;
        std::string folder;
        std::string name;
        std::string expected;
    };
    // Each row expects exactly one separator between folder and name, a folder that already ends
    // in a forward slash kept as given, and either slash inside the name turned into S. For
    // example, on POSIX kRoot with "Data\\Oven.dat" is expected to give kRoot + "/Data/Oven.dat".
    const Row rows[] = {
        {"folder with a trailing separator", kRoot + S, "names.dat", kRoot + S + "names.dat"},
        {"folder without a trailing separator", kRoot, "names.dat", kRoot + S + "names.dat"},
        {"folder ending in a forward slash", kOtherSeparatorRoot, "names.dat",
         kOtherSeparatorRoot + "names.dat"},
        {"backslash sub-folder name", kRoot + S, "Data\\Oven.dat", kRoot + S + "Data" + S + "Oven.dat"},
        {"forward-slash sub-folder name", kRoot, "Data/Oven.dat", kRoot + S + "Data" + S + "Oven.dat"},
        {"Cyrillic names pass through", kRoot + S + "Программа", "Данные\\Овен.dat",
         kRoot + S + "Программа" + S + "Данные" + S + "Овен.dat"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(JoinProgramPath(r.folder, r.name), r.expected) << r.what;
}

TEST(FixedPathsTest, AddsTheSeparatorOnlyWhenMissing)
{
    // A folder given without a trailing separator gets S appended, while one that already ends in
    // either separator, such as kOtherSeparatorRoot, is expected back unchanged.
    const FixedPaths without(kRoot, kRoot + S + "tmp");
    EXPECT_EQ(without.ProgramFolder(), kRoot + S);
    EXPECT_EQ(without.TempFolder(), kRoot + S + "tmp" + S);
    const FixedPaths with(kRoot + S, kOtherSeparatorRoot);
    EXPECT_EQ(with.ProgramFolder(), kRoot + S);
    EXPECT_EQ(with.TempFolder(), kOtherSeparatorRoot);
}

#ifndef _WIN32
// Empty when the folder is one only this user can use.
std::string PrivacyProblem(const std::string& folder)
{
    // The folder must end in '/' and be longer than "/" alone; that slash is stripped before
    // lstat, so a symbolic link at the path is reported as a link instead of being followed.
    if (folder.size() < 2 || folder.back() != '/')
        return "does not end with the separator: " + folder;
    struct stat st {};
    if (::lstat(folder.substr(0, folder.size() - 1).c_str(), &st) != 0)
        return "missing: " + folder;
    if (S_ISLNK(st.st_mode))
        return "a symbolic link: " + folder;
    if (!S_ISDIR(st.st_mode))
        return "not a folder: " + folder;
    // Ownership is compared with the effective user id, the id the process runs with.
    if (st.st_uid != ::geteuid())
        return "owned by user " + std::to_string(st.st_uid) + ": " + folder;
    // Only the permission, setuid, setgid and sticky bits are compared, and anything other than
    // exactly 0700 is reported; a mode of 0755, for example, comes back as "mode 0755: " followed
    // by the folder.
    if ((st.st_mode & 07777) != 0700) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        return std::string("mode ") + mode + ": " + folder;
    }
    return {};
}
#endif

TEST(SystemPathsTest, TempFolderIsAnExistingPrivateFolder)
{
    const std::string folder = SystemPaths().TempFolder();
    ASSERT_FALSE(folder.empty());
    // Callers can append a file name directly because the folder ends in the native separator.
    EXPECT_EQ(folder.back(), S[0]);
    EXPECT_TRUE(fs::is_directory(PathFromUtf8(folder))) << folder;
    // A second SystemPaths must return the same string, since the folder is found once per
    // process.
    EXPECT_EQ(SystemPaths().TempFolder(), folder);
#ifndef _WIN32
    EXPECT_EQ(PrivacyProblem(folder), "");
#endif
}

TEST(SystemPathsTest, ProgramFolderIsTheFolderOfThisTestProgram)
{
    const std::string folder = SystemPaths().ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), S[0]);
    EXPECT_TRUE(PathFromUtf8(folder).is_absolute()) << folder;
    // ProgramFolder must be absolute and hold this test binary, so folder plus kTestProgram must
    // be an existing regular file.
    EXPECT_TRUE(fs::is_regular_file(PathFromUtf8(folder + kTestProgram))) << folder;
}

#ifndef _WIN32
// The launcher of an installation for all users names the user's own program folder.
TEST(SystemPathsTest, LauncherMayNameTheProgramFolder)
{
    // Read before the environment variable is set, to serve as the expected folder for the rows
    // that must not override it.
    const std::string executableFolder = SystemPaths().ProgramFolder();
    const struct {
        const char* what;
        const char* value;
        std::string expected;
    } rows[] = {
        {"absolute, separator added", "/home/anna/.local/share/ortavi", "/home/anna/.local/share/ortavi/"},
        {"absolute with separator", "/srv/ortavi/", "/srv/ortavi/"},
        {"relative is ignored", "share/ortavi", executableFolder},
        {"empty is ignored", "", executableFolder},
    };
    // Each row sets the launcher's variable and checks both ProgramFolder and ProgramFilePath. An
    // absolute value gains a trailing '/', and a relative or empty value falls back to the
    // executable's folder. The rows expect a new value to take effect on the next SystemPaths.
    for (const auto& row : rows) {
        ::setenv("ORTAVI_PROGRAM_FOLDER", row.value, 1);
        EXPECT_EQ(SystemPaths().ProgramFolder(), row.expected) << row.what;
        EXPECT_EQ(ProgramFilePath("users.dat"), row.expected + "users.dat") << row.what;
    }
    ::unsetenv("ORTAVI_PROGRAM_FOLDER");
    // Once the variable is unset, the executable's own folder is expected again, so no row's value
    // carries into later tests.
    EXPECT_EQ(SystemPaths().ProgramFolder(), executableFolder);
}
#endif

#ifndef _WIN32
// The temporary folder is found once per process, so each row runs in a fresh one: it
// prepares a TMPDIR, asks for the folder and exits with 0 when it is private.
struct HostileRow {
    const char* what;
    // prepare receives the fresh TMPDIR and the per-user folder name expected inside it: a fixed
    // prefix followed by the effective uid.
    std::function<void(const fs::path& tmpdir, const std::string& usualName)> prepare;
    bool underTmpdir; // false: TMPDIR is unusable and /tmp must serve
};

// Runs in a death-test child. It builds a scratch TMPDIR, lets the row spoil it, then checks that
// the folder SystemPaths returns is private and starts with the expected root plus the prefix. Any
// exception becomes problem text instead of escaping the child.
[[noreturn]] void ExitWithVerdict(const HostileRow& row)
{
    std::string problem;
    {
        TempDir dir;
        const fs::path tmpdir = dir / "tmp";
        fs::create_directory(tmpdir);
        row.prepare(tmpdir, "ortavi-" + std::to_string(::geteuid()));
        ::setenv("TMPDIR", tmpdir.c_str(), 1);
        try {
            const std::string folder = SystemPaths().TempFolder();
            problem = PrivacyProblem(folder);
            // A row that makes TMPDIR unusable expects the folder under /tmp instead.
            const std::string root = row.underTmpdir ? tmpdir.string() + "/" : "/tmp/";
            // rfind with position 0 only tests for the prefix.
            if (problem.empty() && folder.rfind(root + "ortavi-", 0) != 0)
                problem = "not under " + root + ": " + folder;
        } catch (const std::exception& e) {
            problem = std::string("raised: ") + e.what();
        }
    }
    // _Exit does not flush stdio, so the reason for a failing row is written and flushed first,
    // where the death-test report can show it.
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::fflush(stderr);
    std::_Exit(problem.empty() ? 0 : 1);
}

void MakeFolder(const fs::path& path, fs::perms mode)
{
    // create_directory leaves an existing folder alone, and permissions then sets the exact mode
    // whatever the umask is.
    fs::create_directory(path);
    fs::permissions(path, mode);
}

TEST(SystemPathsTest, TempFolderStaysPrivateWhateverHoldsItsName)
{
    // The threadsafe style re-executes the test binary for each death test instead of only
    // forking, so every row starts in a process that has not yet found its temporary folder.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    using P = fs::perms;
    // Only root can hand a folder to another user, which the foreign-owner row needs.
    const bool root = ::geteuid() == 0;
    // Whatever a row leaves at the usual name (nothing, a too-open or unwritable folder, a link, a
    // plain file or another user's folder, or a restrictive umask), SystemPaths must still return
    // a private folder of this user under the expected root.
    const HostileRow rows[] = {
        {"nothing there yet", [](const fs::path&, const std::string&) {}, true},
        {"our own private folder",
         [](const fs::path& t, const std::string& n) { MakeFolder(t / n, P::owner_all); }, true},
        {"our folder open to everyone",
         [](const fs::path& t, const std::string& n) { MakeFolder(t / n, P::all); }, true},
        {"our folder we cannot write to",
         [](const fs::path& t, const std::string& n) { MakeFolder(t / n, P::owner_read | P::owner_exec); },
         true},
        {"a umask that takes the owner's write bit",
         [](const fs::path&, const std::string&) { ::umask(0277); }, true},
        {"a link to a private folder",
         [](const fs::path& t, const std::string& n) {
             // The link target is itself private, so only the link check can catch this row.
             MakeFolder(t / "elsewhere", P::owner_all);
             fs::create_directory_symlink(t / "elsewhere", t / n);
         },
         true},
        {"a plain file", [](const fs::path& t, const std::string& n) { WriteBytes(t / n, "x"); }, true},
        {"a folder of another user",
         [](const fs::path& t, const std::string& n) {
             MakeFolder(t / n, P::owner_all);
             if (::chown((t / n).c_str(), 65534, 65534) != 0)
                 std::perror("chown");
         },
         true},
        {"TMPDIR is a plain file",
         [](const fs::path& t, const std::string&) {
             // TMPDIR itself is replaced by a plain file, so the code has to fall back to /tmp.
             fs::remove(t);
             WriteBytes(t, "x");
         },
         false},
    };
    for (const HostileRow& r : rows) {
        // Rows are matched by their description, so this text must stay identical to the row's
        // what.
        if (!root && std::string(r.what) == "a folder of another user") {
            std::cout << "[  SKIPPED ] " << r.what << ": needs root to give a folder away\n";
            continue;
        }
        // The empty matcher accepts any stderr output, so only the exit code decides the row.
        EXPECT_EXIT(ExitWithVerdict(r), ::testing::ExitedWithCode(0), "") << r.what;
    }
}
#endif

} // namespace
