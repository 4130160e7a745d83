/*
 * Sets up the process-wide services that window tests need and undoes them afterwards. The
 * constructor moves into the test folder, points each global service setter at an object the
 * environment owns, and installs a modal runner that logs the dialog's objectName and returns 0
 * without a modal loop. The destructor clears the same setters and goes back to the previous
 * folder. FillIvan types one sample person into the main form, with the birth date taken from the
 * fixed clock.
 */
#include "support/QtTestSupport.h"

#include "app/main.h"
#include "platform/qt/Application.h"
#include "platform/qt/Locale.h"
#include "platform/qt/Modal.h"
#include "platform/qt/QtServices.h"
#include "platform/services/Clipboard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSlider>

WindowTestEnvironment::WindowTestEnvironment(LocalTime now)
    : clock(now), dialogs_(log), shell_(log),
      paths_(std::make_unique<FixedPaths>(folder.Path().string(), folder.Path().string())),
      clipboard_(std::make_unique<QtClipboard>()), previousFolder_(std::filesystem::current_path())
{
    // The test folder becomes the current folder, so relative paths the program opens resolve
    // inside it.
    std::filesystem::current_path(folder.Path());
    SetDialogs(&dialogs_);
    SetShell(&shell_);
    SetClock(&clock);
    SetPaths(paths_.get());
    SetClipboard(clipboard_.get());
    SetProcesses(&processes);
    SetPower(&power);
    SetCdDrives(&cdDrives);
    SetTray(&tray);
    SetDecimalSeparator(",");
    SetApplicationTitle(QStringLiteral("Ortavi"));
    // The runner returns 0 for every dialog. A test that must act on the dialog sets onModal
    // before the call that shows it.
    SetModalRunner([this](QDialog& dialog) {
        log.push_back("modal:" + dialog.objectName().toStdString());
        if (onModal)
            onModal(dialog);
        return 0;
    });
}

WindowTestEnvironment::~WindowTestEnvironment()
{
    // Cleared in the reverse order of installation. The modal runner goes first because its lambda
    // captures this.
    SetModalRunner({});
    SetDecimalSeparator(std::nullopt);
    SetTray(nullptr);
    SetCdDrives(nullptr);
    SetPower(nullptr);
    SetProcesses(nullptr);
    SetClipboard(nullptr);
    SetPaths(nullptr);
    SetClock(nullptr);
    SetShell(nullptr);
    SetDialogs(nullptr);
    // The error_code overload keeps the destructor from throwing if the previous folder can no
    // longer be entered.
    std::error_code ignored;
    std::filesystem::current_path(previousFolder_, ignored);
}

std::string WindowTestEnvironment::ProgramFile(const char* name) const
{
    return (folder.Path() / name).string();
}

void FillIvan(TForm1& form, const Clock& clock)
{
    // The birth date is split into the day, month and year fields. The combo box is zero-based, so
    // month 3 becomes index 2.
    const auto birth = DaysBefore(clock.Now(), 10000);
    form.Edit2->setText(QStringLiteral("Иван"));
    form.Edit1->setText(QString::number(static_cast<unsigned>(birth.day())));
    form.ComboBox1->setCurrentIndex(static_cast<int>(static_cast<unsigned>(birth.month())) - 1);
    form.Edit3->setText(QString::number(static_cast<int>(birth.year())));
    form.TrackBar2->setValue(180);
    form.TrackBar1->setValue(80);
    form.CheckBox1->setChecked(true);
}
