// How long each window takes to open as the user's command opens it: the command's own
// handler creates the fresh window, shows it (its show handlers run), the modal loop runs
// until the window has been painted once, then the window is closed and destroyed. The
// windows read the shipped data files, and a calculated person fills the result, chart and
// horoscope windows.
//
// Usage: window_open_bench [--runs N]   (QT_QPA_PLATFORM defaults to offscreen)
#include "app/main.h"
#include "calc/Unit2.h"
#include "extras/Uarclock.h"
#include "platform/qt/Modal.h"
#include "platform/qt/QtPlatform.h"
#include "support/QtTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

// Closes the dialog once its first paint is over; gives up (and says so) after a while, so a
// window that never paints or refuses to close cannot hang the run.
class CloseWhenPainted : public QObject {
public:
    explicit CloseWhenPainted(QDialog& dialog) : dialog_(dialog)
    {
        dialog.installEventFilter(this);
        watchdog_.setSingleShot(true);
        connect(&watchdog_, &QTimer::timeout, this, [this] {
            std::fprintf(stderr, "%s was not painted and closed in time\n", qPrintable(dialog_.objectName()));
            std::exit(1);
        });
        watchdog_.start(10000);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &dialog_ && event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // The children are painted after their window; the close waits for them.
            QTimer::singleShot(0, &dialog_, [this] { dialog_.close(); });
        }
        return QObject::eventFilter(watched, event);
    }

public:
    bool painted() const { return painted_; }

private:
    QDialog& dialog_;
    QTimer watchdog_;
    bool painted_ = false;
};

int ShowUntilPainted(QDialog& dialog)
{
    CloseWhenPainted closer(dialog);
    const int code = dialog.exec();
    if (!closer.painted()) {
        std::fprintf(stderr, "%s closed before it was painted\n", qPrintable(dialog.objectName()));
        std::exit(1);
    }
    return code;
}

// The offscreen platform cannot shape windows; the round windows say so at every showing.
QtMessageHandler g_standardMessages = nullptr;
void QuietAboutMasks(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support setting window masks")))
        g_standardMessages(type, context, message);
}

struct Opening {
    const char* window;
    std::function<void()> open;
};

struct Figures {
    double first, median, min, max;
};

Figures Measure(const Opening& opening, int runs)
{
    auto once = [&] {
        QElapsedTimer timer;
        timer.start();
        opening.open();
        return timer.nsecsElapsed() / 1e6;
    };
    Figures figures{};
    figures.first = once();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(once());
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    figures.median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    figures.min = times.front();
    figures.max = times.back();
    return figures;
}

void CopyProgramData(const std::filesystem::path& to)
{
    const std::filesystem::path built = ORTAVI_PROGRAM_FOLDER;
    std::filesystem::copy(built / "Data", to / "Data", std::filesystem::copy_options::recursive);
    for (const char* file : {"Prikol.dat", "names.dat"})
        std::filesystem::copy_file(built / file, to / file);
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 15;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_standardMessages = qInstallMessageHandler(QuietAboutMasks);
    QApplication app(argc, argv);
    InstallQtTranslation();
    InstallFonts();

    WindowTestEnvironment env(At(2026, 12, 11, 14, 25, 54));
    CopyProgramData(env.folder.Path());
    SetModalRunner(ShowUntilPainted);

    // The main window owns the windows it opens and holds the person they show.
    TForm1 form;
    Form1 = &form;
    FillIvan(form, env.clock);

    // The result window is the long-lived one the main window fills; the diagnosis, chart
    // and horoscope open from it.
    Tresult resultWindow(&form);
    result = &resultWindow;
    {
        // Calculate once so that the windows opened from the result window have data.
        const ModalRunner previous = SetModalRunner([](QDialog&) { return 0; });
        form.SpeedButton1Click();
        SetModalRunner(previous);
    }
    if (!env.log.empty()) {
        std::fprintf(stderr, "the calculation did not go through: %s\n", env.log.front().c_str());
        return 1;
    }

    const std::vector<Opening> openings = {
        {"result (Tresult)",
         [&] {
             // As at start-up, a result window of its own, filled by Calculate and shown.
             const QPointer<Tresult> kept = result;
             {
                 Tresult fresh(&form);
                 result = &fresh;
                 form.SpeedButton1Click();
             }
             result = kept;
         }},
        {"diagnosis (TAnalys)", [&] { resultWindow.SpeedButton2Click(); }},
        {"chart (TBio)", [&] { resultWindow.SpeedButton4Click(); }},
        {"horoscope (THoroscop)", [&] { resultWindow.SpeedButton5Click(); }},
        {"name days (TNameDay)", [&] { form.SpeedButton7Click(); }},
        {"options (TOpt)", [&] { form.N35Click(); }},
        {"profiles (TOpen)", [&] { form.LoadExecute(); }},
        {"phrase (TTip)", [&] { form.ShowTipOfTheDay(); }},
        {"clock (TClock1)",
         [&] {
             // The command keeps the clock hidden; the benchmark destroys it with the rest.
             form.ShowClock();
             delete Clock1.data();
         }},
        {"timer (TkTime)", [&] { form.ShowTimer(); }},
        {"monitor (TSyst)", [&] { form.ShowSystemInfo(); }},
        {"about (TAboutBox)", [&] { form.ShowAbout(); }},
        {"thanks (TOKBottomDlg)", [&] { form.ShowThanks(); }},
    };

    std::printf("%d openings of each window after a first one, milliseconds (platform %s)\n", runs,
                qPrintable(QGuiApplication::platformName()));
    std::printf("%-24s %10s  %-17s %9s\n", "window", "median ms", "(min-max)", "first ms");
    for (const Opening& opening : openings) {
        const Figures f = Measure(opening, runs);
        char range[64];
        std::snprintf(range, sizeof range, "(%.2f-%.2f)", f.min, f.max);
        std::printf("%-24s %10.2f  %-17s %9.2f\n", opening.window, f.median, range, f.first);
        std::fflush(stdout);
    }
    if (!env.log.empty())
        for (const std::string& entry : env.log)
            std::fprintf(stderr, "while opening: %s\n", entry.c_str());
    result = nullptr;
    Form1 = nullptr;
    return 0;
}
