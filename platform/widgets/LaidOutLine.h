#pragma once

#include <QTextLayout>

class QPainter;
class QPaintDevice;

// One line of text laid out once, for drawing it several times (in several colours or places),
// where QPainter::drawText would lay it out again for each drawing. Drawn at its top-left
// point, it lands where drawText puts a line whose box starts there.
class LaidOutLine {
public:
    LaidOutLine(const QString& text, const QFont& font, const QPaintDevice* device);
    LaidOutLine(const LaidOutLine&) = delete;
    LaidOutLine& operator=(const LaidOutLine&) = delete;

    qreal advance() const { return line_.horizontalAdvance(); }
    qreal height() const { return line_.ascent() + line_.descent(); }
    void draw(QPainter& painter, const QPointF& topLeft) const { line_.draw(&painter, topLeft); }

private:
    QTextLayout layout_;
    QTextLine line_;
};
