/*
 * Decides whether the desktop has a program for a file by reading the freedesktop MIME lists and
 * desktop entries directly, without starting anything. DesktopHasProgramFor builds the config and
 * application folders from the XDG variables (user's folder first, then the system's) and passes
 * them, with the file's MIME names, to HasProgramFor. HasProgramFor searches the config folders'
 * mimeapps.list first, then each application folder's list files and finally its .desktop entries,
 * and stops at the first match.
 */
#include "platform/qt/DesktopHandlers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>
#include <QTextStream>

namespace {

// The fallback is split and filtered like a set value, so an empty or unset variable still yields
// absolute folders only; for example "/opt/share:rel:" gives just "/opt/share".
QStringList EnvFolders(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    QStringList folders = (value.isEmpty() ? fallback : value).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // The XDG base-directory rules say a relative folder is to be ignored.
    folders.removeIf([](const QString& folder) { return QDir::isRelativePath(folder); });
    return folders;
}

// A relative value is dropped as a whole and the fallback used in its place.
QString EnvFolder(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    return !value.isEmpty() && QDir::isAbsolutePath(value) ? value : fallback;
}

// Whether a list file names a desktop entry for one of the types, in one of the given groups.
bool ListNames(const QString& path, const QStringList& groups, const QStringList& mimeNames)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    bool inGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Any group header switches the state, so keys count only under a listed group until the
        // next header.
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = groups.contains(line);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // An index of 0 means a line such as "=foo" with an empty key, which is skipped like a
        // line without '='.
        if (!inGroup || equals <= 0)
            continue;
        // A key whose value holds no entry, as in "text/plain=;", names no program and does not
        // count.
        if (mimeNames.contains(line.left(equals).trimmed()) &&
            !line.mid(equals + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts).isEmpty())
            return true;
    }
    return false;
}

// Whether a desktop entry of an application declares one of the types.
bool EntryDeclares(const QString& path, const QStringList& mimeNames)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    bool inEntry = false;
    bool declares = false;
    bool hidden = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry)
            continue;
        if (line.startsWith(QLatin1String("MimeType="))) {
            // mid(9) skips the nine characters of "MimeType=".
            for (const QString& type : line.mid(9).split(QLatin1Char(';'), Qt::SkipEmptyParts))
                declares = declares || mimeNames.contains(type.trimmed());
        } else if (line == QLatin1String("Hidden=true")) {
            // Hidden=true vetoes the entry wherever it stands in the group, before or after
            // MimeType=.
            hidden = true;
        }
    }
    return declares && !hidden;
}

} // namespace

QStringList MimeNamesOf(const QString& filePath)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(filePath);
    QStringList names{type.name()};
    names += type.aliases();
    return names;
}

bool HasProgramFor(const QStringList& mimeNames, const QStringList& configFolders, const QStringList& applicationFolders)
{
    const QStringList listGroups{QStringLiteral("[Default Applications]"), QStringLiteral("[Added Associations]")};
    for (const QString& folder : configFolders)
        if (ListNames(folder + QStringLiteral("/mimeapps.list"), listGroups, mimeNames))
            return true;
    // Within one folder the list files are read before the individual entries; the first folder to
    // answer ends the search.
    for (const QString& folder : applicationFolders) {
        if (ListNames(folder + QStringLiteral("/mimeapps.list"), listGroups, mimeNames) ||
            ListNames(folder + QStringLiteral("/defaults.list"), listGroups, mimeNames) ||
            ListNames(folder + QStringLiteral("/mimeinfo.cache"), {QStringLiteral("[MIME Cache]")}, mimeNames))
            return true;
        // Entries installed without the cache being updated.
        const QFileInfoList entries = QDir(folder).entryInfoList({QStringLiteral("*.desktop")}, QDir::Files);
        for (const QFileInfo& entry : entries)
            if (EntryDeclares(entry.filePath(), mimeNames))
                return true;
    }
    return false;
}

bool DesktopHasProgramFor(const QString& filePath)
{
    const QString home = QDir::homePath();
    QStringList config{EnvFolder("XDG_CONFIG_HOME", home + QStringLiteral("/.config"))};
    config += EnvFolders("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    QStringList data{EnvFolder("XDG_DATA_HOME", home + QStringLiteral("/.local/share"))};
    data += EnvFolders("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    QStringList applications;
    for (const QString& folder : data)
        applications += folder + QStringLiteral("/applications");
    return HasProgramFor(MimeNamesOf(filePath), config, applications);
}
