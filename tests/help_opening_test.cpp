// «Справка» and «Лицензия» open everywhere: help.chm (maximized) where a program opens it, the
// same help as HTML pages in the browser where none does (most Linux desktops); and the Qt
// shell tells the two cases apart from the desktop's lists without starting anything.
#include "app/CommandRules.h"
#include "app/main.h"
#include "platform/qt/DesktopHandlers.h"
#include "platform/qt/QtServices.h"
#include "support/QtTestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// Each test gets a fresh environment, built at a fixed time, whose log records each open the shell
// is asked for as "open:<name>", with " maximized" added when the window is to be maximized.
class HelpOpeningTest : public ::testing::Test {
protected:
    WindowTestEnvironment env{At(2026, 12, 11, 14, 25, 54)};
};

TEST_F(HelpOpeningTest, HelpChmOpensMaximizedWhereAProgramTakesIt)
{
    OpenHelp();
    // Only one entry is expected: when the shell reports help.chm opened, the HTML pages are not
    // opened.
    EXPECT_EQ(env.log, EventLog{"open:help.chm maximized"});
}

TEST_F(HelpOpeningTest, WhereNoProgramOpensHelpChmTheHtmlIndexIsOpened)
{
    // A name in unopened is still logged as asked for, but the shell reports it as not opened. The
    // log therefore shows the attempt first and the fallback second.
    env.shell().unopened = {"help.chm"};
    OpenHelp();
    EXPECT_EQ(env.log, (EventLog{"open:help.chm maximized", "open:help/index.html"}));
}

TEST_F(HelpOpeningTest, WhereNoProgramOpensTextFilesTheLicenceIsShownInTheHelpPages)
{
    OpenLicence();
    EXPECT_EQ(env.log, EventLog{"open:ReadMe.Txt"});
    // The log is cleared so that the second check sees only the second call's opens.
    env.log.clear();
    env.shell().unopened = {"ReadMe.Txt"};
    OpenLicence();
    EXPECT_EQ(env.log, (EventLog{"open:ReadMe.Txt", "open:help/about.html"}));
}

TEST_F(HelpOpeningTest, TheMainWindowsHelpAndLicenceItemsFallBack)
{
    env.shell().unopened = {"help.chm", "ReadMe.Txt"};
    auto form = std::make_unique<TForm1>();
    // Anything logged while the window is built is dropped, so that only the two triggered items
    // are compared.
    env.log.clear();
    // The actions are found by object name. The order of this loop fixes the order of the expected
    // log: help first, then licence.
    for (const char* item : {"CHTML1", "ReadMe1"}) {
        auto* action = form->findChild<QAction*>(QLatin1String(item));
        // The ASSERT stops the test before a missing action would be triggered through a null
        // pointer. The name is streamed to show which action was missing.
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
    EXPECT_EQ(env.log, (EventLog{"open:help.chm maximized", "open:help/index.html", "open:ReadMe.Txt",
                                 "open:help/about.html"}));
}

// ---- The desktop's lists

class DesktopLists : public ::testing::Test {
protected:
    // A fresh folder for each test. Folder and Write build the config and applications folders
    // inside it.
    TempDir root;
    QString Folder(const char* name)
    {
        std::filesystem::create_directories(root / name);
        return QString::fromStdString((root / name).string());
    }
    void Write(const QString& path, const char* text) { WriteBytes(path.toStdString(), text); }
};

TEST_F(DesktopLists, TheHelpFilesTypeIsKnownByItsName)
{
    // The result is checked with contains, so any other type names it lists do not affect the
    // test.
    EXPECT_TRUE(MimeNamesOf(QStringLiteral("help.chm")).contains(QStringLiteral("application/vnd.ms-htmlhelp")));
    EXPECT_TRUE(MimeNamesOf(QStringLiteral("ReadMe.Txt")).contains(QStringLiteral("text/plain")));
}

TEST_F(DesktopLists, AProgramIsFoundInTheCacheTheListsOrADesktopEntry)
{
    // HasProgramFor takes the type names, the config folders (where mimeapps.list is read) and the
    // application folders (where mimeinfo.cache and desktop entries are read).
    const QString config = Folder("config");
    const QString apps = Folder("applications");
    const QStringList chm{QStringLiteral("application/vnd.ms-htmlhelp")};
    const QStringList text{QStringLiteral("text/plain")};

    EXPECT_FALSE(HasProgramFor(chm, {config}, {apps}));
    // text/html is listed in the cache with an empty program list, and the check at 94 shows that
    // such a line counts as no program.
    Write(apps + "/mimeinfo.cache", "[MIME Cache]\ntext/plain=editor.desktop;\ntext/html=;\n");
    EXPECT_TRUE(HasProgramFor(text, {config}, {apps}));
    EXPECT_FALSE(HasProgramFor(chm, {config}, {apps}));
    EXPECT_FALSE(HasProgramFor({QStringLiteral("text/html")}, {config}, {apps}));

    // A viewer installed without the cache updated.
    Write(apps + "/hidden.desktop", "[Desktop Entry]\nName=Gone\nMimeType=application/vnd.ms-htmlhelp;\nHidden=true\n");
    EXPECT_FALSE(HasProgramFor(chm, {config}, {apps}));
    // The help type is the second of two types in this entry, so each listed type is matched, not
    // only the first.
    Write(apps + "/viewer.desktop", "[Desktop Entry]\nName=Viewer\nMimeType=image/png;application/vnd.ms-htmlhelp;\n");
    EXPECT_TRUE(HasProgramFor(chm, {config}, {apps}));

    // The user's own choice.
    const QString other = Folder("other");
    EXPECT_FALSE(HasProgramFor({QStringLiteral("application/pdf")}, {config}, {other}));
    // A type named only under Removed Associations counts as having no program, while one under
    // Default Applications counts as having one.
    Write(config + "/mimeapps.list", "[Removed Associations]\napplication/x-foo=a.desktop\n"
                                     "[Default Applications]\napplication/pdf=reader.desktop\n");
    EXPECT_TRUE(HasProgramFor({QStringLiteral("application/pdf")}, {config}, {other}));
    EXPECT_FALSE(HasProgramFor({QStringLiteral("application/x-foo")}, {config}, {other}));
}

TEST_F(DesktopLists, TheQtShellReportsHelpChmUnopenedOnADesktopWithoutAViewer)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString empty = Folder("empty");
    // qgetenv gives a null array for an unset variable. The restore loop uses that to unset the
    // variable again instead of setting it to an empty value.
    const QByteArray saved[] = {qgetenv("XDG_CONFIG_HOME"), qgetenv("XDG_CONFIG_DIRS"), qgetenv("XDG_DATA_HOME"),
                                qgetenv("XDG_DATA_DIRS")};
    // All four XDG variables point at one empty folder, so none of the machine's own lists are
    // read.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
        qputenv(name, empty.toUtf8());
    WriteBytes(root / "help.chm", "ITSF");
    const std::filesystem::path previous = std::filesystem::current_path();
    // Open is given a bare file name, so the working directory is switched to root, where help.chm
    // was written.
    std::filesystem::current_path(root.Path());
    QtShell shell;
    EXPECT_FALSE(shell.Open("help.chm", Shell::Show::Maximized));
    // The checks above are EXPECTs, not ASSERTs, so this restore and the environment restore below
    // run even when the check fails.
    std::filesystem::current_path(previous);
    int n = 0;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"}) {
        if (saved[n].isNull())
            qunsetenv(name);
        else
            qputenv(name, saved[n]);
        ++n;
    }
#else
    GTEST_SKIP() << "the desktop's lists are read on Linux only";
#endif
}

// ---- The pages themselves, in the program folder (built with the content)
#ifdef ORTAVI_PROGRAM_FOLDER

TEST(HelpPages, TheProgramFolderHasTheIndexAndEveryPageItLinks)
{
    // The macro is a string literal, so "/help" is joined to it at compile time.
    const QDir help(QStringLiteral(ORTAVI_PROGRAM_FOLDER "/help"));
    ASSERT_TRUE(help.exists(QStringLiteral("index.html")));
    const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#:]+)[\"#]"));
    // Only .html files directly in the help folder are checked; subfolders are not searched.
    for (const QString& page : help.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        QFile file(help.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Latin-1 maps each byte to one character, so the ASCII attributes and file names match
        // without decoding the windows-1251 text.
        const QString text = QString::fromLatin1(file.readAll());
        EXPECT_TRUE(text.contains(QStringLiteral("charset=windows-1251"))) << page.toStdString();
        for (auto match = link.globalMatch(text); match.hasNext();) {
            const QString target = match.next().captured(1);
            // exists resolves target relative to the help folder, the same place the page's
            // relative links point from.
            EXPECT_TRUE(help.exists(target)) << page.toStdString() << " links " << target.toStdString();
        }
    }
}
#endif

} // namespace
