#pragma once

class QPainter;
class QPixmap;
class QRect;

// Draws a frame picture over `frame` as qDrawBorderPixmap(painter, frame, QMargins(6, 6, 6, 6),
// picture) does: the corners as they are, the edges and the middle stretched. Where the middle is
// one colour, as in Fusion's group-box picture, the middle, most of the area, is filled by
// repeating it, at a fraction of the cost of stretching it.
void DrawBorderPicture(QPainter* painter, const QRect& frame, const QPixmap& picture);
