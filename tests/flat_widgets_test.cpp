// The painted stand-ins: the flat button, the 3-D label and the gradient progress bar.
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/GradientProgressBar.h"
#include "platform/widgets/Label3D.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <qdrawutil.h>
#include <string>

namespace {

// Without anti-aliasing every text pixel has exactly the colour it was drawn in.
QFont CrispFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The smallest rectangle holding every pixel of `color`; empty when there is none.
// Pixels are compared as RGB values: QColor's own equality also compares the colour model.
QRect BoxOf(const QImage& image, QColor color)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color.rgb())
                box |= QRect(x, y, 1, 1);
    return box;
}

int CountOf(const QImage& image, QColor color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == color.rgb();
    return count;
}

QImage Render(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A window holding a line edit and a flat button, shown and active so focus and hover work.
struct ButtonWindow {
    ButtonWindow()
    {
        // The 40 pixels of spacing below the button leave an empty area, used by Outside(), where
        // the mouse is over the window but not the button.
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(button);
        layout->addSpacing(40);
        // A crisp caption font makes rendered images repeatable, so two renders of the same state
        // compare equal.
        button->setFont(CrispFont(14));
        // A window shown under the mouse hovers its button at once; start with the mouse elsewhere.
        QCursor::setPos(QPoint(790, 790));
        window.move(0, 0);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // This point is the middle of the window, 5 pixels up from its bottom edge, inside the empty
    // spacing below the button.
    QPoint Outside() const { return QPoint(window.width() / 2, window.height() - 5); }

    QWidget window;
    // The window owns both children, so they are freed with it.
    QLineEdit* edit = new QLineEdit(&window);
    FlatButton* button = new FlatButton(QStringLiteral("Расчёт"), &window);
};

} // namespace

TEST(FlatButton, IsFlatUntilTheMouseIsOverIt)
{
    ButtonWindow w;
    ASSERT_FALSE(w.button->isHovered());
    const QImage flat = Render(*w.button);

    QTest::mouseMove(w.button, w.button->rect().center());
    ASSERT_TRUE(w.button->isHovered());
    // Hovering must change the rendering in some pixel. Which pixels change is left to the button.
    EXPECT_NE(Render(*w.button), flat);

    QTest::mouseMove(&w.window, w.Outside());
    ASSERT_FALSE(w.button->isHovered());
    // Leaving restores exactly the flat image, so hovering leaves no trace.
    EXPECT_EQ(Render(*w.button), flat);
}

TEST(FlatButton, PressedLooksDifferentFromHovered)
{
    ButtonWindow w;
    QTest::mouseMove(w.button, w.button->rect().center());
    const QImage hovered = Render(*w.button);
    // The pressed state is set directly, so its look is compared with the hovered one under the
    // same mouse position.
    w.button->setDown(true);
    EXPECT_NE(Render(*w.button), hovered);
}

TEST(FlatButton, LeavesTheBackgroundUnpaintedWhenFlat)
{
    QWidget window;
    // The window fills itself with a green found nowhere else. Any button pixel that keeps this
    // green is unpainted.
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(10, 200, 30));
    window.setPalette(palette);
    auto* button = new FlatButton(QStringLiteral("Расчёт"), &window);
    button->resize(button->sizeHint());

    const QImage image = Render(window);
    // These points are one pixel inside the button's corners, since the button sits at the
    // window's origin.
    EXPECT_EQ(image.pixelColor(1, 1), QColor(10, 200, 30));
    EXPECT_EQ(image.pixelColor(button->width() - 2, button->height() - 2), QColor(10, 200, 30));
}

TEST(FlatButton, DrawsTheCaptionInTheTextColourAndGreysItWhenDisabled)
{
    FlatButton button(QStringLiteral("Расчёт"));
    button.setFont(CrispFont(14));
    button.resize(button.sizeHint());
    const QColor red(255, 0, 0);
    button.setTextColor(red);

    EXPECT_GT(CountOf(Render(button), red), 20);
    button.setEnabled(false);
    const QImage disabled = Render(button);
    EXPECT_EQ(CountOf(disabled, red), 0);
    // A disabled caption has no red at all and is drawn in the palette's active Dark colour.
    EXPECT_GT(CountOf(disabled, button.palette().color(QPalette::Active, QPalette::Dark)), 20);
}

TEST(FlatButton, SizeHintGrowsWithTheCaptionAndFitsIt)
{
    FlatButton shortButton(QStringLiteral("Да"));
    FlatButton longButton(QStringLiteral("Рассчитать всё заново"));
    const QFontMetrics metrics(longButton.font());
    EXPECT_GT(longButton.sizeHint().width(), shortButton.sizeHint().width());
    // The hint is at least as wide as the caption's advance and as tall as the font's line height,
    // so the caption fits.
    EXPECT_GE(longButton.sizeHint().width(), metrics.horizontalAdvance(longButton.text()));
    EXPECT_GE(longButton.sizeHint().height(), metrics.height());
}

// The caption's size is kept between measurements; a new caption or font is measured anew.
TEST(FlatButton, SizeHintFollowsANewCaptionAndANewFont)
{
    FlatButton button(QStringLiteral("Да"));
    const QSize first = button.sizeHint();
    // A second query gives the same size from the kept measurement.
    EXPECT_EQ(button.sizeHint(), first);
    button.setText(QStringLiteral("Рассчитать всё заново"));
    const QSize longer = button.sizeHint();
    EXPECT_GT(longer.width(), first.width());
    button.setFont(CrispFont(28));
    EXPECT_GT(button.sizeHint().width(), longer.width());
    EXPECT_GT(button.sizeHint().height(), longer.height());
}

// A caption keeps its font while it fits between the bevel lines; a wider one is narrowed to fit.
TEST(FlatButton, ACaptionIsNarrowedOnlyWhereItWouldCoverTheBevel)
{
    QWidget window;
    const QFont font = CrispFont(14);
    const QString caption = QStringLiteral("Благодарности");
    const int advance = QFontMetrics(font).horizontalAdvance(caption);
    // Two pixels wider than the caption leaves room between the bevel lines, so the font is kept
    // unchanged.
    FlatButton* fits = PlaceFlatButton(&window, "fits", caption, QString(), {0, 0, advance + 2, 25}, font);
    EXPECT_EQ(fits->font(), font);
    FlatButton* wide = PlaceFlatButton(&window, "wide", caption, QString(), {0, 30, advance, 25}, font);
    // At exactly the caption's width, the stretch shrinks the text to the width minus two. With
    // integer division, an advance of 100 gives a stretch of 98.
    EXPECT_EQ(wide->font().stretch(), 100 * (advance - 2) / advance);
}

TEST(FlatButton, IsReachedByTabButKeepsTheFocusAwayOnAClick)
{
    ButtonWindow w;
    w.edit->setFocus();
    // A click fires the button but leaves focus in the edit.
    QTest::mouseClick(w.button, Qt::LeftButton);
    EXPECT_TRUE(w.edit->hasFocus());

    // Tab from the edit lands on the button, so it takes keyboard focus.
    QTest::keyClick(w.edit, Qt::Key_Tab);
    EXPECT_TRUE(w.button->hasFocus());
}

struct ClickRow {
    const char* name;
    std::function<void(FlatButton&)> act;
    // gtest uses PrintTo to name each parameter, so PrintToStringParamName turns the row names
    // into test names.
    friend void PrintTo(const ClickRow& row, std::ostream* os) { *os << row.name; }
};

class FlatButtonClick : public testing::TestWithParam<ClickRow> {};

TEST_P(FlatButtonClick, EmitsClickedOnceWhenEnabledAndNeverWhenDisabled)
{
    // Each pass builds a fresh window, so the disabled pass cannot see the enabled pass's hover or
    // focus.
    for (const bool enabled : {true, false}) {
        ButtonWindow w;
        w.button->setEnabled(enabled);
        // Focus is given as by Tab, because a click would not give it. The key rows need it to
        // reach the button.
        w.button->setFocus(Qt::TabFocusReason);
        QSignalSpy clicked(w.button, &FlatButton::clicked);
        GetParam().act(*w.button);
        EXPECT_EQ(clicked.count(), enabled ? 1 : 0) << (enabled ? "enabled" : "disabled");
    }
}

// The empty first argument leaves the instantiation without a prefix, so the tests are named
// FlatButtonClick/…/Mouse and so on.
INSTANTIATE_TEST_SUITE_P(
    , FlatButtonClick,
    testing::Values(ClickRow{"Mouse", [](FlatButton& b) { QTest::mouseClick(&b, Qt::LeftButton); }},
                    ClickRow{"Space", [](FlatButton& b) { QTest::keyClick(&b, Qt::Key_Space); }},
                    ClickRow{"Return", [](FlatButton& b) { QTest::keyClick(&b, Qt::Key_Return); }},
                    ClickRow{"KeypadEnter",
                             [](FlatButton& b) { QTest::keyClick(&b, Qt::Key_Enter, Qt::KeypadModifier); }}),
    testing::PrintToStringParamName());

namespace {

// Pure blue text and pure red shadow appear nowhere else in the render, so BoxOf finds each part
// alone.
const QColor kText(0, 0, 255);
const QColor kShadow(255, 0, 0);

QImage RenderLabel(Label3D::Direction direction, int depth, Label3D::ShadowStyle style = Label3D::Solid)
{
    Label3D label(QStringLiteral("Version 6.04"));
    label.setFont(CrispFont(16));
    label.setTextColor(kText);
    label.setShadowColor(kShadow);
    label.setDepth(depth);
    label.setDirection(direction);
    label.setShadowStyle(style);
    // Twenty spare pixels each way leave room for a shadow of depth up to 10 on either side of the
    // centred text.
    label.resize(label.sizeHint() + QSize(20, 20));
    label.setAlignment(Qt::AlignCenter);
    return Render(label);
}

struct DirectionRow {
    const char* name;
    Label3D::Direction direction;
    // Only the signs of dx and dy are used: positive means the shadow falls right or down.
    int dx, dy;
    friend void PrintTo(const DirectionRow& row, std::ostream* os) { *os << row.name; }
};

} // namespace

class Label3DDirection : public testing::TestWithParam<DirectionRow> {};

// The farthest shadow stamp sticks out exactly `depth` pixels on the shadow's sides, and no stamp
// reaches past the text on the other sides.
TEST_P(Label3DDirection, ShadowFallsOnlyTowardTheDirection)
{
    const DirectionRow& row = GetParam();
    const int depth = 7;
    const QImage image = RenderLabel(row.direction, depth);
    const QRect text = BoxOf(image, kText);
    const QRect shadow = BoxOf(image, kShadow);
    ASSERT_FALSE(text.isEmpty());
    ASSERT_FALSE(shadow.isEmpty());

    if (row.dx > 0) {
        // The farthest stamp sticks out exactly depth pixels on the right. The shadow also starts
        // right of the text's left edge, because no stamp falls to the left.
        EXPECT_EQ(shadow.right() - text.right(), depth);
        EXPECT_GT(shadow.left(), text.left());
    } else {
        EXPECT_EQ(text.left() - shadow.left(), depth);
        EXPECT_LT(shadow.right(), text.right());
    }
    if (row.dy > 0) {
        EXPECT_EQ(shadow.bottom() - text.bottom(), depth);
        EXPECT_GT(shadow.top(), text.top());
    } else {
        EXPECT_EQ(text.top() - shadow.top(), depth);
        EXPECT_LT(shadow.bottom(), text.bottom());
    }
}

INSTANTIATE_TEST_SUITE_P(, Label3DDirection,
                         testing::Values(DirectionRow{"LowerRight", Label3D::LowerRight, 1, 1},
                                         DirectionRow{"LowerLeft", Label3D::LowerLeft, -1, 1},
                                         DirectionRow{"UpperRight", Label3D::UpperRight, 1, -1},
                                         DirectionRow{"UpperLeft", Label3D::UpperLeft, -1, -1}),
                         testing::PrintToStringParamName());

// A single line is laid out once for all its stamps; it must land where the per-stamp drawText
// puts it, which a text with a line break behind it still uses.
TEST(Label3D, OneLineLandsWhereDrawTextPutsIt)
{
    // The same check is repeated with anti-aliasing allowed, where text edges blend into other
    // colours.
    QFont smooth = CrispFont(16);
    smooth.setStyleStrategy(QFont::PreferDefault);
    for (const QFont& font : {CrispFont(16), smooth}) {
        for (const Qt::Alignment horizontal : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight}) {
            SCOPED_TRACE(int(horizontal));
            auto render = [&](const QString& text) {
                Label3D label(text);
                label.setFont(font);
                label.setTextColor(kText);
                label.setShadowColor(kShadow);
                label.setShadowStyle(Label3D::Fun);
                label.setDepth(7);
                label.setAlignment(horizontal | Qt::AlignTop);
                label.resize(240, 60);
                return Render(label);
            };
            const QString text = QStringLiteral("Version 6.04 (Build 231)");
            const QImage once = render(text);
            EXPECT_GT(CountOf(once, kText), 20);
            // The trailing line break sends the label down the per-stamp drawing path, and the two
            // renders must be pixel for pixel the same.
            EXPECT_EQ(once, render(text + QLatin1Char('\n')));
        }
    }
}

TEST(Label3D, DepthZeroDrawsNoShadow)
{
    const QImage image = RenderLabel(Label3D::LowerRight, 0);
    EXPECT_GT(CountOf(image, kText), 20);
    // Depth zero draws only the text, without a single shadow pixel.
    EXPECT_EQ(CountOf(image, kShadow), 0);
}

TEST(Label3D, FunShadowFadesFromTheShadowColourToALighterTone)
{
    const int depth = 7;
    const QImage image = RenderLabel(Label3D::LowerRight, depth, Label3D::Fun);
    Label3D label;
    label.setShadowColor(kShadow);
    label.setDepth(depth);
    label.setShadowStyle(Label3D::Fun);
    // Steps run from 1, the stamp nearest the text, to depth, the farthest one.
    const QColor nearest = label.shadowColorAt(1);
    const QColor farthest = label.shadowColorAt(depth);

    EXPECT_EQ(nearest, kShadow);
    EXPECT_GT(farthest.lightness(), nearest.lightness());
    EXPECT_EQ(farthest.hue(), nearest.hue());
    // Each step is its own tone, and every one of them reaches the screen.
    for (int step = 1; step <= depth; ++step) {
        if (step > 1) {
            // Each step is strictly lighter than the one before, so no two steps share a tone.
            EXPECT_GT(label.shadowColorAt(step).lightness(), label.shadowColorAt(step - 1).lightness());
        }
        EXPECT_GT(CountOf(image, label.shadowColorAt(step)), 0) << "step " << step;
    }
    // The outermost pixels belong to the farthest stamp.
    const QRect text = BoxOf(image, kText);
    const QRect far = BoxOf(image, farthest);
    // The farthest step's colour reaches exactly depth pixels past the text to the right and
    // below.
    EXPECT_EQ(far.right(), text.right() + depth);
    EXPECT_EQ(far.bottom(), text.bottom() + depth);
}

namespace {

// The bar's sunken frame is two pixels on each side. The fill and the reference drawing both start
// inside it.
constexpr int kFrame = 2;

QImage RenderBar(int minimum, int maximum, int value, int width = 204)
{
    GradientProgressBar bar;
    // The percentage is turned off, so its text does not count as filled pixels.
    bar.setShowPercentage(false);
    bar.setRange(minimum, maximum);
    bar.setValue(value);
    bar.resize(width, 20);
    return Render(bar);
}

// Pixels of the middle row, inside the frame, that are not the window colour.
int FilledWidth(const QImage& image)
{
    // The bar's empty part shows the application's window colour, so anything else on the middle
    // row counts as filled.
    const QColor window = QApplication::palette().color(QPalette::Window);
    int filled = 0;
    for (int x = kFrame; x < image.width() - kFrame; ++x)
        filled += image.pixel(x, image.height() / 2) != window.rgb();
    return filled;
}

struct FillRow {
    const char* name;
    int minimum, maximum, value;
    double fraction;
    friend void PrintTo(const FillRow& row, std::ostream* os) { *os << row.name; }
};

} // namespace

class GradientProgressBarFill : public testing::TestWithParam<FillRow> {};

TEST_P(GradientProgressBarFill, FillsTheShareOfTheWidth)
{
    const FillRow& row = GetParam();
    // The bar is 204 pixels wide, which leaves 200 inside the frame. For example, 300 in a range
    // from 200 to 600 is (300 − 200) / 400 = 0.25, or 50 pixels.
    const int inner = 204 - 2 * kFrame;
    // A one-pixel tolerance absorbs rounding at the fill's edge.
    EXPECT_NEAR(FilledWidth(RenderBar(row.minimum, row.maximum, row.value)), row.fraction * inner, 1.0);
}

INSTANTIATE_TEST_SUITE_P(, GradientProgressBarFill,
                         testing::Values(FillRow{"Empty", 0, 100, 0, 0.0}, FillRow{"Half", 0, 100, 50, 0.5},
                                         FillRow{"Full", 0, 100, 100, 1.0},
                                         FillRow{"QuarterOfAnOffsetRange", 200, 600, 300, 0.25},
                                         FillRow{"AboveTheRangeIsFull", 0, 10, 99, 1.0},
                                         FillRow{"EmptyRange", 5, 5, 5, 0.0}),
                         testing::PrintToStringParamName());

// The bar tells Qt it paints all of itself, so Qt paints nothing behind it: no pixel of what lies
// behind may show through, at any value, with or without the percentage.
TEST(GradientProgressBar, CoversEveryPixelOfItself)
{
    QWidget window;
    window.resize(300, 60);
    QPalette red = window.palette();
    red.setColor(QPalette::Window, Qt::red);
    window.setPalette(red);
    window.setAutoFillBackground(true);
    auto* bar = new GradientProgressBar(&window);
    bar->setGeometry(8, 20, 257, 16);
    // Window and Button are set explicitly, so the bar keeps the application's colours for them
    // and does not inherit the parent's red. Red showing anywhere must then come through from
    // behind.
    QPalette own = QApplication::palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        own.setColor(role, QApplication::palette().color(role));
    bar->setPalette(own);
    for (const bool percentage : {false, true})
        for (const int value : {0, 37, 100}) {
            bar->setShowPercentage(percentage);
            bar->setValue(value);
            // The whole window is rendered and cut to the bar's rectangle, so what lies behind the
            // bar is included.
            const QImage image = Render(window).copy(bar->geometry());
            EXPECT_EQ(CountOf(image, Qt::red), 0) << value << (percentage ? " with percentage" : "");
        }
}

TEST(GradientProgressBar, ShadesFromNavyToWhiteAcrossTheWholeBar)
{
    const QImage half = RenderBar(0, 100, 50);
    const QImage full = RenderBar(0, 100, 100);
    const int y = full.height() / 2;
    // A point has one colour whatever the value: the value uncovers the shading, it does not squeeze it.
    for (int x : {kFrame, 40, 90})
        EXPECT_EQ(half.pixelColor(x, y), full.pixelColor(x, y)) << "x " << x;
    const QColor left = full.pixelColor(kFrame, y);
    EXPECT_LE(left.red(), 2);
    EXPECT_NEAR(left.blue(), 128, 2);
    // Halfway, the shade is the midpoint of navy (0, 0, 128) and white: about 128 red and 192
    // blue.
    const QColor middle = full.pixelColor(full.width() / 2, y);
    EXPECT_NEAR(middle.red(), 128, 3);
    EXPECT_NEAR(middle.blue(), 192, 3);
    const QColor right = full.pixelColor(full.width() - kFrame - 1, y);
    EXPECT_GE(right.red(), 252);
    EXPECT_GE(right.blue(), 252);
}

TEST(GradientProgressBar, ShowsThePercentageOnlyWhenAsked)
{
    GradientProgressBar bar;
    bar.setFont(CrispFont(12));
    bar.resize(200, 20);
    // At the value 0 the default bar still writes "0%" in the window text colour.
    bar.setValue(0);
    const QColor text = bar.palette().color(QPalette::WindowText);
    EXPECT_GT(CountOf(Render(bar), text), 0);
    bar.setShowPercentage(false);
    EXPECT_EQ(CountOf(Render(bar), text), 0);
}

struct ClampRow {
    const char* name;
    int minimum, maximum, value, expected;
    friend void PrintTo(const ClampRow& row, std::ostream* os) { *os << row.name; }
};

class GradientProgressBarClamp : public testing::TestWithParam<ClampRow> {};

TEST_P(GradientProgressBarClamp, KeepsTheValueInRangeAndReportsTheChange)
{
    const ClampRow& row = GetParam();
    GradientProgressBar bar;
    bar.setRange(row.minimum, row.maximum);
    QSignalSpy changed(&bar, &GradientProgressBar::valueChanged);
    const int before = bar.value();
    bar.setValue(row.value);
    EXPECT_EQ(bar.value(), row.expected);
    // The signal comes only when the clamped value differs from the one before, and its argument
    // is the new value.
    ASSERT_EQ(changed.count(), row.expected == before ? 0 : 1);
    if (changed.count() == 1) {
        EXPECT_EQ(changed.at(0).at(0).toInt(), row.expected);
    }
    // Setting the same value again emits nothing more.
    bar.setValue(row.value);
    EXPECT_EQ(changed.count(), row.expected == before ? 0 : 1) << "setting the same value again";
}

INSTANTIATE_TEST_SUITE_P(, GradientProgressBarClamp,
                         testing::Values(ClampRow{"Inside", 0, 100, 42, 42},
                                         ClampRow{"Above", 0, 100, 150, 100},
                                         ClampRow{"Below", 0, 100, -5, 0},
                                         ClampRow{"BelowAnOffsetRange", 10, 20, 3, 10},
                                         ClampRow{"Unchanged", 0, 100, 0, 0}),
                         testing::PrintToStringParamName());

TEST(GradientProgressBar, NarrowingTheRangeClampsTheValue)
{
    GradientProgressBar bar;
    bar.setValue(80);
    QSignalSpy changed(&bar, &GradientProgressBar::valueChanged);
    // Narrowing the range pulls 80 down to the new maximum of 50 and reports the change.
    bar.setRange(0, 50);
    EXPECT_EQ(bar.value(), 50);
    EXPECT_EQ(changed.count(), 1);
    // When the maximum is given below the minimum, it is raised to the minimum, and the value
    // follows it to 60.
    bar.setRange(60, 40);
    EXPECT_EQ(bar.minimum(), 60);
    EXPECT_EQ(bar.maximum(), 60);
    EXPECT_EQ(bar.value(), 60);
}

struct PercentRow {
    const char* name;
    int minimum, maximum, value;
    const char* text;
    friend void PrintTo(const PercentRow& row, std::ostream* os) { *os << row.name; }
};

class GradientProgressBarPercent : public testing::TestWithParam<PercentRow> {};

TEST_P(GradientProgressBarPercent, WritesTheWholePercentDone)
{
    const PercentRow& row = GetParam();
    GradientProgressBar bar;
    bar.setRange(row.minimum, row.maximum);
    bar.setValue(row.value);
    EXPECT_EQ(bar.percentText(), QString::fromUtf8(row.text));
}

// The whole percent is rounded down: 2 of 3 gives 66%. In −10 to 10, the value 0 is 10 of 20, or
// 50%. For the wide range, 1999999999 × 100 exceeds a 32-bit int, so the expected 99% needs a
// product that does not overflow. An empty range gives 0%.
INSTANTIATE_TEST_SUITE_P(, GradientProgressBarPercent,
                         testing::Values(PercentRow{"Start", 0, 100, 0, "0%"},
                                         PercentRow{"End", 0, 100, 100, "100%"},
                                         PercentRow{"OffsetRange", 50, 250, 100, "25%"},
                                         PercentRow{"RoundsDown", 0, 3, 2, "66%"},
                                         PercentRow{"NegativeRange", -10, 10, 0, "50%"},
                                         PercentRow{"SmallRangeEnd", 0, 58, 58, "100%"},
                                         PercentRow{"WideRangeNoOverflow", 0, 2000000000, 1999999999, "99%"},
                                         PercentRow{"EmptyRange", 7, 7, 7, "0%"}),
                         testing::PrintToStringParamName());

namespace {

// The bar as Qt's own routines draw it: the sunken Windows panel, the face, the shade, and the
// percentage centred over both in the two colours.
QImage ReferenceBar(const GradientProgressBar& bar)
{
    QImage image(bar.size(), QImage::Format_RGB32);
    // Magenta shows any pixel that the drawing below leaves unpainted, so the compared render must
    // cover it too.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    painter.setFont(bar.font());
    const QPalette& pal = bar.palette();
    qDrawWinPanel(&painter, bar.rect(), pal, true);
    const QRect inner = bar.rect().adjusted(kFrame, kFrame, -kFrame, -kFrame);
    painter.fillRect(inner, pal.window().color());
    // The fill's width is the inner width times the value divided by 100. This holds only for the
    // 0 to 100 range the callers set.
    const int filledWidth = inner.width() * bar.value() / 100;
    const QRect filled(inner.left(), inner.top(), filledWidth, inner.height());
    // The gradient spans the whole inner width whatever the value, so the value only uncovers more
    // of a fixed shade.
    QLinearGradient shade(inner.left(), 0, inner.left() + inner.width(), 0);
    shade.setColorAt(0, QColor(0, 0, 128));
    shade.setColorAt(1, Qt::white);
    painter.fillRect(filled, shade);
    // The text over the shade is white or black, whichever stands out against its middle.
    const QColor middle(128, 128, 192);
    // The text is drawn twice from the same centred position. Once it is clipped to the fill in
    // the contrast colour, and once to the unfilled rest in the window text colour.
    painter.setClipRect(filled);
    painter.setPen(middle.lightnessF() < 0.5 ? Qt::white : Qt::black);
    painter.drawText(inner, Qt::AlignCenter, bar.percentText());
    painter.setClipRect(QRect(filled.right() + 1, inner.top(), inner.width() - filledWidth, inner.height()));
    painter.setPen(pal.color(QPalette::WindowText));
    painter.drawText(inner, Qt::AlignCenter, bar.percentText());
    return image;
}

} // namespace

// The splash paints the bar at every step of the start-up, so the bar draws its panel and text
// the cheaper way; every pixel is the same as Qt's routines give.
TEST(GradientProgressBar, DrawsEveryPixelAsQtsPanelAndCentredTextWould)
{
    QPalette distinct = QApplication::palette();
    const QPalette::ColorRole roles[] = {QPalette::Dark, QPalette::Light, QPalette::Shadow, QPalette::Midlight,
                                         QPalette::Window, QPalette::WindowText};
    // The six roles get six different colours, for example (0, 200, 90) for Dark and (40, 170, 90)
    // for Light. A role swapped in the drawing would then show.
    for (int i = 0; i < 6; ++i)
        distinct.setColor(roles[i], QColor(40 * i, 200 - 30 * i, 90));
    QFont pixelFont(QStringLiteral("DejaVu Sans"));
    pixelFont.setPixelSize(11);
    const struct {
        const char* name;
        QSize size;
        QFont font;
        QPalette palette;
    } looks[] = {
        {"splash", {257, 16}, QApplication::font(), QApplication::palette()},
        {"tall, own font and colours", {150, 24}, pixelFont, distinct},
        {"narrower than its text", {30, 14}, QApplication::font(), distinct},
    };
    for (const auto& look : looks) {
        // The values include 0 and 100, the ends where the fill is empty or full and the text lies
        // wholly in one colour.
        for (const int value : {0, 1, 10, 28, 50, 94, 100}) {
            SCOPED_TRACE(std::string(look.name) + " at " + std::to_string(value));
            GradientProgressBar bar;
            bar.setFont(look.font);
            bar.setPalette(look.palette);
            bar.setStartColor(QColor(0, 0, 128));
            bar.setEndColor(Qt::white);
            bar.setShowPercentage(true);
            bar.setRange(0, 100);
            bar.setValue(value);
            bar.resize(look.size);
            EXPECT_EQ(Render(bar), ReferenceBar(bar));
        }
    }
}

// One bar stepping through the start-up's values (its shade made once) looks at each step as a
// bar drawn afresh; a new size or new colours make a new shade.
TEST(GradientProgressBar, KeepsLookingRightStepByStep)
{
    GradientProgressBar bar;
    bar.setStartColor(QColor(0, 0, 128));
    bar.setEndColor(Qt::white);
    bar.setRange(0, 100);
    bar.resize(257, 16);
    for (const int value : {10, 28, 34, 40, 46, 52, 58, 64, 70, 82, 88, 94, 100}) {
        bar.setValue(value);
        // The bar keeps its shade between values, and each step must still match a bar drawn
        // afresh.
        EXPECT_EQ(Render(bar), ReferenceBar(bar)) << value;
    }
    bar.resize(120, 20);
    EXPECT_EQ(Render(bar), ReferenceBar(bar)) << "resized";
    bar.setShowPercentage(false);
    // A new end colour must give a new shade. The right end of the bar turns yellow: high red and
    // green, low blue.
    bar.setEndColor(Qt::yellow);
    const QColor end = Render(bar).pixelColor(bar.width() - kFrame - 1, bar.height() / 2);
    EXPECT_GT(end.red(), 200);
    EXPECT_GT(end.green(), 200);
    EXPECT_LT(end.blue(), 60) << "recoloured";
}
