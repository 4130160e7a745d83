#include "platform/widgets/Pictures.h"

#include <QEvent>
#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QLabel>
#include <QPixmapCache>

#include <cctype>
#include <cstring>

#include <utility>

namespace {

// A binary netpbm picture (P6, 8 bits a channel) as we write them: its rows are the bytes of
// an RGB888 image, copied as they are. Null where the file is not one.
QImage ReadPlainPixels(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = in.readAll();
    qsizetype at = 0;
    auto number = [&]() -> int {
        while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at])))
            ++at;
        int value = 0;
        const qsizetype from = at;
        while (at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at])) && value < 100000)
            value = value * 10 + (bytes[at++] - '0');
        return at > from ? value : -1;
    };
    if (!bytes.startsWith("P6"))
        return {};
    at = 2;
    const int width = number(), height = number(), depth = number();
    if (width <= 0 || height <= 0 || depth != 255 || at >= bytes.size() ||
        !std::isspace(static_cast<unsigned char>(bytes[at])))
        return {};
    ++at;
    const qsizetype row = qsizetype(width) * 3;
    if (bytes.size() - at < row * height)
        return {};
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), bytes.constData() + at + y * row, static_cast<std::size_t>(row));
    return image;
}

} // namespace

QPixmap ReadPicture(const QString& file, const char* format)
{
    const QString key = QStringLiteral("ortavi-picture:") + file;
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    if (qstrcmp(format, "ppm") == 0) {
        // Our own plain pictures are copied, not decoded: the window tile is read at every start.
        const QImage plain = ReadPlainPixels(file);
        if (!plain.isNull()) {
            picture = QPixmap::fromImage(plain);
            QPixmapCache::insert(key, picture);
            return picture;
        }
    }
    QImageReader reader(file, format);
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

// Answers as the icon `make` returns would, calling it at the first question that needs the
// picture. Whether there is a picture at all may be answered without it, by `isNull`.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(std::function<QIcon()> make, std::function<bool()> isNull)
        : make_(std::move(make)), isNull_(std::move(isNull))
    {
    }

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
    bool isNull() override { return loaded_ || !isNull_ ? icon().isNull() : isNull_(); }
    QString key() const override { return QStringLiteral("ortavi-deferred"); }
    QIconEngine* clone() const override
    {
        auto* copy = new DeferredIconEngine(make_, isNull_);
        copy->icon_ = icon_;
        copy->loaded_ = loaded_;
        return copy;
    }

private:
    const QIcon& icon()
    {
        if (!loaded_) {
            icon_ = make_();
            loaded_ = true;
        }
        return icon_;
    }

    std::function<QIcon()> make_;
    std::function<bool()> isNull_;
    QIcon icon_;
    bool loaded_ = false;
};

} // namespace

QIcon PictureWhenDrawn(const QString& pngFile)
{
    return QIcon(new DeferredIconEngine([pngFile] { return QIcon(ReadPicture(pngFile)); },
                                        [pngFile] { return !QFile::exists(pngFile); }));
}

QIcon IconWhenDrawn(std::function<QIcon()> make)
{
    return QIcon(new DeferredIconEngine(std::move(make), nullptr));
}
