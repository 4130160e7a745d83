#include "app/Entry.h"

#include "app/Version.h"
#include "app/main.h"
#include "calc/Analyz.h"
#include "calc/Unit2.h"
#include "extras/Loading.h"
#include "platform/qt/Application.h"
#include "platform/widgets/GradientProgressBar.h"
#include "platform/widgets/Label3D.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>

#include <memory>

QWidget* StartUp(const std::vector<StartupWindow>& windows)
{
    auto splash = std::make_unique<TLOADD>();
    LOADD = splash.get();
    splash->show();
    splash->dxfLabel1->setText(QLatin1String(VersionText));
    // The queue runs so that the splash is painted. The window system answers the showing with
    // an expose event, which may come after the first turn of the queue (a window manager maps
    // the window first); until it has come nothing is painted, not the steps either, so the
    // queue turns until it has, half a second at most.
    QApplication::processEvents();
    QElapsedTimer waited;
    waited.start();
    while (!(splash->windowHandle() && splash->windowHandle()->isExposed()) && waited.elapsed() < 500) {
        QThread::msleep(1);
        QApplication::processEvents();
    }

    // The queue does not run between the creations, so the bar paints each step itself.
    const auto showProgress = [&](int progress) {
        splash->dxfProgressBar1->setValue(progress);
        splash->dxfProgressBar1->repaint();
    };
    showProgress(kStartupFirstProgress);
    SetApplicationTitle(QStringLiteral("Ortavi"));
    RunStartup(windows, showProgress);
    splash.reset();

    for (QWidget* window : std::initializer_list<QWidget*>{Form1, result, Analys})
        if (window != nullptr)
            return window;
    return nullptr;
}
