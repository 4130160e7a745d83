#include "platform/widgets/LaidOutLine.h"

LaidOutLine::LaidOutLine(const QString& text, const QFont& font, const QPaintDevice* device)
    : layout_(text, font, device)
{
    // As drawText lays out one line: its trailing spaces count, and it is never wrapped.
    layout_.setCacheEnabled(true);
    QTextOption option = layout_.textOption();
    option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);
    layout_.setTextOption(option);
    layout_.beginLayout();
    line_ = layout_.createLine();
    line_.setLineWidth(0x01000000);
    line_.setPosition(QPointF(0, 0));
    layout_.endLayout();
}
