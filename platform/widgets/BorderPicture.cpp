/*
 * Draws a nine-part frame picture with 6-pixel margins. When the frame is large enough, the
 * picture has a device pixel ratio of 1 and its middle is a single colour, the picture is drawn in
 * pieces. Unscaled corners are drawn first, then the four edges as stretched fragments in one
 * call, then the middle as a tile of its one colour. In every other case the work goes to
 * qDrawBorderPixmap. The single-colour test caches its answer for the last picture checked.
 */
#include "platform/widgets/BorderPicture.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <qdrawutil.h>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kMargin = 6;

// Whether the picture's middle, inside the margins, is one colour.
bool EvenMiddle(const QPixmap& picture)
{
    // Only the most recently checked picture is remembered, by cache key. Switching between two
    // pictures repeats the scan on every switch.
    static qint64 checkedKey = 0;
    static bool even = false;
    if (picture.cacheKey() != checkedKey) {
        const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const int m = kMargin;
        // Both sides must exceed 12 pixels. A 12×20 picture is never counted as even.
        even = image.width() > 2 * m && image.height() > 2 * m;
        // The pixel at (6, 6) is the colour every middle pixel must match.
        const QRgb colour = even ? reinterpret_cast<const QRgb*>(image.constScanLine(m))[m] : 0;
        for (int y = m; even && y < image.height() - m; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            // Each row is compared from column m up to width − m. The loop stops at the first row
            // that does not match.
            even = std::all_of(line + m, line + image.width() - m, [colour](QRgb pixel) { return pixel == colour; });
        }
        checkedKey = picture.cacheKey();
    }
    return even;
}

} // namespace

void DrawBorderPicture(QPainter* painter, const QRect& frame, const QPixmap& picture)
{
    const int m = kMargin;
    const QRect inner = frame.adjusted(m, m, -m, -m);
    // A frame no larger than 12 pixels on a side, a scaled picture or a varied middle goes the
    // general way.
    if (inner.width() <= 0 || inner.height() <= 0 || picture.devicePixelRatio() != 1.0 || !EvenMiddle(picture)) {
        qDrawBorderPixmap(painter, frame, QMargins(m, m, m, m), picture);
        return;
    }
    // The corners and the edges as qDrawBorderPixmap places them, so that they land on the same
    // pixels (the stretched edges are sampled the way Qt samples them); the middle, the most of
    // the area, by repeating its one colour.
    const qreal left = frame.left(), top = frame.top();
    const qreal right = frame.left() + frame.width(), bottom = frame.top() + frame.height();
    const qreal innerLeft = inner.left(), innerTop = inner.top();
    // QRect's right and bottom are inclusive, hence the +1. For a frame at x 0, width 100, the
    // inner right is 93, so innerRight is 94 = 100 − 6.
    const qreal innerRight = inner.right() + 1, innerBottom = inner.bottom() + 1;
    const int w = picture.width(), h = picture.height();
    const int middleWidth = w - 2 * m, middleHeight = h - 2 * m;
    auto fragment = [](qreal x, qreal y, int sourceLeft, int sourceTop, int width, int height, qreal scaleX,
                       qreal scaleY) {
        return QPainter::PixmapFragment::create(QPointF(x, y), QRectF(sourceLeft, sourceTop, width, height), scaleX,
                                                scaleY);
    };
    // Fragments are placed by their centres. With the frame's left at 0 and the inner left at 6,
    // leftX is 3.
    const qreal midX = 0.5 * (innerLeft + innerRight), midY = 0.5 * (innerTop + innerBottom);
    const qreal leftX = 0.5 * (left + innerLeft), rightX = 0.5 * (innerRight + right);
    const qreal topY = 0.5 * (top + innerTop), bottomY = 0.5 * (innerBottom + bottom);
    // Stretch factors for the edges. An inner width of 88 over a 32-pixel picture gives a middle
    // of 20 and stretchX 4.4.
    const qreal stretchX = inner.width() / qreal(middleWidth), stretchY = inner.height() / qreal(middleHeight);
    const QPainter::PixmapFragment edges[] = {
        fragment(midX, topY, m, 0, middleWidth, m, stretchX, 1),
        fragment(midX, bottomY, m, h - m, middleWidth, m, stretchX, 1),
        fragment(leftX, midY, 0, m, m, middleHeight, 1, stretchY),
        fragment(rightX, midY, w - m, m, m, middleHeight, 1, stretchY),
    };
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    // Antialiasing is switched off only while a transform is in force, and it is restored after
    // drawing.
    if (antialiased && painter->combinedTransform().type() != QTransform::TxNone)
        painter->setRenderHint(QPainter::Antialiasing, false);
    // The corners are not stretched: copied as they are.
    painter->drawPixmap(frame.left(), frame.top(), picture, 0, 0, m, m);
    // inner.right() + 1 is the frame's right minus 6 plus 1, where the right-hand corners begin.
    painter->drawPixmap(inner.right() + 1, frame.top(), picture, w - m, 0, m, m);
    painter->drawPixmap(frame.left(), inner.bottom() + 1, picture, 0, h - m, m, m);
    painter->drawPixmap(inner.right() + 1, inner.bottom() + 1, picture, w - m, h - m, m, m);
    painter->drawPixmapFragments(edges, int(std::size(edges)), picture);
    // Tiling a single-colour patch gives the same pixels as stretching it.
    painter->drawTiledPixmap(inner, picture.copy(m, m, middleWidth, middleHeight));
    if (antialiased)
        painter->setRenderHint(QPainter::Antialiasing, true);
}
