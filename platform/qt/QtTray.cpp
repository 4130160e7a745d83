/*
 * Shows the application's icon in the system tray and reports clicks on it. The QSystemTrayIcon is
 * made at the first Show, together with a helper that watches application events and copies any
 * new window icon to the tray. Show and the helper change the picture and tooltip only when they
 * differ, judged by icon cache key and text. Clicks go to whatever handler is set at the moment of
 * the click.
 */
#include "platform/qt/QtTray.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QSystemTrayIcon>

namespace {

// Keeps the tray's picture the program icon as it is now: sizes may be added to the icon once
// the main window shows.
class IconFollower : public QObject {
public:
    // The follower is a child of the tray icon and is deleted with it. Its filter sits on the
    // whole application, so it sees application-wide events.
    explicit IconFollower(QSystemTrayIcon* icon) : QObject(icon), icon_(icon) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt tells every window; the tray takes the new icon at the first of them.
        if (event->type() == QEvent::ApplicationWindowIconChange) {
            const QIcon icon = QApplication::windowIcon();
            // A null icon is ignored. A picture with the same cache key is not set again.
            if (!icon.isNull() && icon.cacheKey() != icon_->icon().cacheKey())
                icon_->setIcon(icon);
        }
        // The filter never consumes an event.
        return QObject::eventFilter(watched, event);
    }

private:
    QSystemTrayIcon* icon_;
};

} // namespace

QtTray::QtTray() = default;

QtTray::~QtTray() = default;

void QtTray::Show(const std::string& tip)
{
    const QString text = QString::fromStdString(tip);
    if (!icon_) {
        icon_ = std::make_unique<QSystemTrayIcon>();
        // The icon owns the follower through the parent link, so no pointer to it is kept.
        new IconFollower(icon_.get());
        // handler_ is read at click time, so SetClickHandler works before or after Show. Only a
        // trigger maps to Left and only a context request maps to Right; other activations are
        // ignored.
        QObject::connect(icon_.get(), &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
            if (!handler_)
                return;
            if (reason == QSystemTrayIcon::Trigger)
                handler_(Click::Left);
            else if (reason == QSystemTrayIcon::Context)
                handler_(Click::Right);
        });
    }
    QIcon picture = QApplication::windowIcon();
    // Without an application window icon, the style's computer icon stands in.
    if (picture.isNull())
        picture = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
    if (icon_->icon().cacheKey() != picture.cacheKey())
        icon_->setIcon(picture);
    if (icon_->toolTip() != text)
        icon_->setToolTip(text);
    if (!icon_->isVisible())
        icon_->show();
}

void QtTray::Hide()
{
    // Before the first Show there is no icon, so Hide does nothing.
    if (icon_)
        icon_->hide();
}

bool QtTray::IsShown() const
{
    // False before the first Show, and false whenever the desktop has no tray at that moment.
    return icon_ && icon_->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTray::SetClickHandler(std::function<void(Click)> handler)
{
    handler_ = std::move(handler);
}

QIcon QtTray::Picture() const
{
    return icon_ ? icon_->icon() : QIcon();
}
