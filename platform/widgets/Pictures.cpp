#include "platform/widgets/Pictures.h"

#include <QEvent>
#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QLabel>
#include <QPixmapCache>

QPixmap ReadPicture(const QString& pngFile)
{
    const QString key = QStringLiteral("ortavi-picture:") + pngFile;
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    QImageReader reader(pngFile, "png");
    reader.setAutoDetectImageFormat(false);
    picture = QPixmap::fromImage(reader.read());
    if (!picture.isNull())
        QPixmapCache::insert(key, picture);
    return picture;
}

namespace {

class PictureLoader : public QObject {
public:
    PictureLoader(QLabel* label, const QString& file) : QObject(label), label_(label), file_(file)
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The show event comes before the first paint, so the picture is never missing on screen.
        if (watched == label_ && event->type() == QEvent::Show) {
            label_->removeEventFilter(this);
            label_->setPixmap(ReadPicture(file_));
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel* label_;
    QString file_;
};

} // namespace

void SetPictureWhenShown(QLabel* label, const QString& pngFile)
{
    new PictureLoader(label, pngFile);
}

namespace {

// Answers as QIcon(ReadPicture(file)) would, loading that icon at the first question that
// needs the picture.
class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(const QString& file) : file_(file) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Whether there is a picture at all is known without decoding it.
    bool isNull() override { return loaded_ ? icon_.isNull() : !QFile::exists(file_); }
    QString key() const override { return QStringLiteral("ortavi-picture"); }
    QIconEngine* clone() const override
    {
        auto* copy = new PictureIconEngine(file_);
        copy->icon_ = icon_;
        copy->loaded_ = loaded_;
        return copy;
    }

private:
    const QIcon& icon()
    {
        if (!loaded_) {
            icon_ = QIcon(ReadPicture(file_));
            loaded_ = true;
        }
        return icon_;
    }

    QString file_;
    QIcon icon_;
    bool loaded_ = false;
};

} // namespace

QIcon PictureWhenDrawn(const QString& pngFile)
{
    return QIcon(new PictureIconEngine(pngFile));
}
