// The yardstick for start-up measurements: a bare Qt Widgets window of the main window's size
// with the least any program with text shows (a menu bar, a label and a button, in the window's
// font), reporting when it is first painted exactly as the program does.
#include "platform/qt/StartupProbe.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(338, 417);

    auto* menuBar = new QMenuBar(&window);
    menuBar->addMenu(QStringLiteral("Файл"))->addAction(QStringLiteral("Выход"), &app, &QApplication::quit);
    menuBar->addMenu(QStringLiteral("Справка"));
    menuBar->setGeometry(0, 0, window.width(), menuBar->sizeHint().height());

    auto* label = new QLabel(QStringLiteral("Здравствуйте!"), &window);
    label->move(16, 48);
    label->adjustSize();
    auto* button = new QPushButton(QStringLiteral("Выход"), &window);
    button->move(16, 80);
    button->adjustSize();
    QObject::connect(button, &QPushButton::clicked, &app, &QApplication::quit);

    ReportWhenShown(&window);
    window.show();
    return app.exec();
}
