#include "platform/qt/QtTray.h"

#include <QApplication>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Minimizing to the tray relies on this: where the desktop has no tray, an icon that was
// asked for is not there, so the window must not leave the task bar.
TEST(QtTrayTest, WithoutATrayOnTheDesktopTheIconCountsAsNotShown)
{
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable()) << "the offscreen desktop has no tray";
    QtTray tray;
    EXPECT_FALSE(tray.IsShown());
    tray.Show("ORTAVI!!!");
    tray.Show("ORTAVI!!!");
    EXPECT_FALSE(tray.IsShown());
    tray.Hide();
    EXPECT_FALSE(tray.IsShown());
}

// The tray shows the program icon as it is when sizes are added to it.
TEST(QtTrayTest, ThePictureFollowsTheProgramIcon)
{
    QPixmap small(16, 16);
    small.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(small));
    QWidget window; // Qt tells the windows that the icon changed
    QtTray tray;
    EXPECT_TRUE(tray.Picture().isNull());
    tray.Show("ORTAVI!!!");
    EXPECT_EQ(tray.Picture().availableSizes(), QList<QSize>{QSize(16, 16)});
    QIcon more = QApplication::windowIcon();
    QPixmap large(64, 64);
    large.fill(Qt::blue);
    more.addPixmap(large);
    QApplication::setWindowIcon(more);
    EXPECT_EQ(tray.Picture().availableSizes(), (QList<QSize>{QSize(16, 16), QSize(64, 64)}));
}

} // namespace
