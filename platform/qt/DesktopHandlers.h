#pragma once

#include <QString>
#include <QStringList>

// Whether the desktop knows a program for a file, read as xdg-open reads it (the freedesktop.org
// MIME applications lists), without starting anything: the file's MIME type (by its name and
// content, with its aliases) named in a mimeapps.list, defaults.list or mimeinfo.cache, or in
// the MimeType= line of an application's desktop entry, in the user's and the system's folders
// ($XDG_CONFIG_HOME, $XDG_CONFIG_DIRS, $XDG_DATA_HOME/applications, $XDG_DATA_DIRS/applications).
// Used on Linux, where handing a file to xdg-open "succeeds" whether or not a program opens it.
bool DesktopHasProgramFor(const QString& filePath);

// The MIME type names of a file: its type and that type's aliases.
QStringList MimeNamesOf(const QString& filePath);

// Whether one of the MIME type names has a program in the given folders: configFolders hold
// mimeapps.list, applicationFolders hold mimeapps.list, defaults.list, mimeinfo.cache and the
// desktop entries.
bool HasProgramFor(const QStringList& mimeNames, const QStringList& configFolders, const QStringList& applicationFolders);
