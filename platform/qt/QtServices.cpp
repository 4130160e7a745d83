/*
 * Provides the dialog, shell and clipboard services over Qt, and a holder that installs them into
 * the global service slots. The holder also installs a tray icon and the system's process, power
 * and CD-drive services, for as long as it lives. Each dialog is a modal box parented to the
 * active window, and it returns only once it is closed. On destruction the holder takes back only
 * the slots that still hold its own services, so a service installed later by someone else
 * survives.
 */
#include "platform/qt/QtServices.h"

#include "platform/qt/Application.h"
#include "platform/qt/DesktopHandlers.h"
#include "platform/services/CdDrives.h"
#include "platform/services/Power.h"
#include "platform/services/Processes.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#ifdef Q_OS_WIN
#include <windows.h>
#include <shellapi.h>
#endif

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Runs a modal box with a single OK button. The box is a local object, so it is gone once exec
// returns.
void ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace

void QtDialogs::Message(const std::string& text)
{
    ShowBox(QMessageBox::NoIcon, ApplicationTitle(), Q(text));
}

void QtDialogs::TitledMessage(const std::string& title, const std::string& text)
{
    ShowBox(QMessageBox::NoIcon, Q(title), Q(text));
}

bool QtDialogs::Confirm(const std::string& text)
{
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), Q(text), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    // Enter answers Yes. Any other outcome, such as No or closing the box, makes Confirm return
    // false.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

// The caller owns the returned box and decides when to show it. Its one button is both the default
// and the escape button, so Enter, Esc and a click all close it through that button.
std::unique_ptr<QMessageBox> MakeInformationBox(const std::string& text)
{
    auto box = std::make_unique<QMessageBox>(QApplication::activeWindow());
    box->setObjectName(QStringLiteral("acInfoBox1"));
    box->setIcon(QMessageBox::Information);
    box->setWindowTitle(ApplicationTitle());
    box->setText(Q(text));
    QFont font(QStringLiteral("Comic Sans MS"));
    // The pixel size fixes the text's height whatever the screen's DPI.
    font.setPixelSize(11);
    box->setFont(font);
    box->setStyleSheet(QStringLiteral("QLabel { color: blue; }"));
    QPushButton* ok = box->addButton(QStringLiteral("Угу"), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    return box;
}

void QtDialogs::Information(const std::string& text)
{
    MakeInformationBox(text)->exec();
}

void QtDialogs::Error(const std::string& text)
{
    ShowBox(QMessageBox::Critical, ApplicationTitle(), Q(text));
}

void QtDialogs::Beep()
{
    QApplication::beep();
}

bool QtShell::Open(const std::string& target, Show show)
{
    const QString text = Q(target);
    // A name holding a colon counts as an address unless it is an absolute path. "mailto:x" is an
    // address, "C:\doc.txt" is absolute on Windows and so a file, and "help.chm" is a file taken
    // from the current folder.
    const bool address = text.contains(QLatin1Char(':')) && !QFileInfo(text).isAbsolute();
    const QString path = address ? QString() : QFileInfo(QDir::current(), text).absoluteFilePath();
#ifdef Q_OS_WIN
    // ShellExecute can ask the opened program for a maximized first window (help.chm), and
    // tells when no program is associated with the document.
    const std::wstring file = (address ? text : QDir::toNativeSeparators(path)).toStdWString();
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, nullptr,
                                                                show == Show::Maximized ? SW_SHOWMAXIMIZED
                                                                                        : SW_SHOWNORMAL));
    // ShellExecuteW reports success with a value greater than 32. Smaller values are error codes,
    // including the one for a document with no associated program.
    return result > 32;
#else
    // A maximized first window is the opened program's own business outside Windows; the
    // desktop gives no way to ask for it.
    (void)show;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // xdg-open is started whether or not a program opens the file: ask the desktop's lists
    // first, so that a type without a program (help.chm on most Linux desktops) reports false.
    if (!address && !DesktopHasProgramFor(path))
        return false;
#endif
    // A file goes as a file URL built from its absolute path. An address is parsed as a URL as it
    // stands.
    return QDesktopServices::openUrl(address ? QUrl(text) : QUrl::fromLocalFile(path));
#endif
}

void QtClipboard::SetText(const std::string& utf8)
{
    // When there is no clipboard, as before the application exists, the text is dropped without a
    // word.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(Q(utf8));
}

std::string QtClipboard::Text() const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The same absence reads as an empty string.
    return clipboard != nullptr ? clipboard->text().toStdString() : std::string();
}

QtServices::QtServices()
{
    // Each setter returns the service it replaced, and these calls ignore it.
    SetDialogs(&dialogs_);
    SetShell(&shell_);
    SetClipboard(&clipboard_);
    SetTray(&tray_);
    // The system services are shared objects taken by address. The destructor compares against
    // these same addresses.
    SetProcesses(&SystemProcesses());
    SetPower(&SystemPower());
    SetCdDrives(&SystemCdDrives());
}

QtServices::~QtServices()
{
    // Leave services that someone installed after us in place.
    if (Dialogs* current = SetDialogs(nullptr); current != &dialogs_)
        SetDialogs(current);
    if (Shell* current = SetShell(nullptr); current != &shell_)
        SetShell(current);
    if (Clipboard* current = SetClipboard(nullptr); current != &clipboard_)
        SetClipboard(current);
    if (Tray* current = SetTray(nullptr); current != &tray_)
        SetTray(current);
    if (Processes* current = SetProcesses(nullptr); current != &SystemProcesses())
        SetProcesses(current);
    if (Power* current = SetPower(nullptr); current != &SystemPower())
        SetPower(current);
    if (CdDrives* current = SetCdDrives(nullptr); current != &SystemCdDrives())
        SetCdDrives(current);
}
