#include "platform/widgets/Pictures.h"

#include <QEvent>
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
