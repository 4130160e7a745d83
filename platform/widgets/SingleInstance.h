#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

// Keeps a program to one running instance per user. The first instance listens on a local
// socket named from the key and the user; a later one finds it there, asks it to come to the
// front and reports that it is not the primary, so that its caller exits. On Linux the socket
// is a plain Unix-domain one: Qt's network module, with the libraries it brings along, would
// be loaded at every start for this alone.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    bool isPrimary() const { return primary_; }

    // The name the instances meet at. On Linux it carries the user id and lies in the
    // user's runtime folder when there is one.
    static QString ServerName(const QString& key);

    // Restores the window from minimized, shows it, raises it and gives it the focus.
    static void bringToFront(QWidget* window);

signals:
    // Another instance was started and has given way to this one.
    void activationRequested();

private:
    class Listener;
    static bool AskPrimaryToActivate(const QString& name);

    bool primary_ = false;
    std::unique_ptr<Listener> listener_;
};
