#pragma once
// The biorhythm chart as pixels: where each sample, tick, dash and marker lands. The chart
// window only hands over its off-screen image (as a PixelCanvas), the day count and the
// button-face colour; everything it shows comes from here, so the drawing can be checked
// without a window. The printed page goes through the same routines onto a painter (a
// ChartTarget of its own), so paper and screen cannot drift apart.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

// 0xAARRGGBB, the layout of a 32-bit RGB image row.
using Rgb = std::uint32_t;

inline constexpr Rgb kChartRed = 0xFFFF0000;
inline constexpr Rgb kChartGreen = 0xFF008000;
inline constexpr Rgb kChartBlue = 0xFF0000FF;
inline constexpr Rgb kChartBlack = 0xFF000000;

// What the chart is drawn onto. Coordinates are the target's own pixels; what falls outside
// the W x H chart is dropped.
class ChartTarget {
public:
    virtual ~ChartTarget() = default;
    virtual void Fill(Rgb colour) = 0;
    virtual void Line(int x0, int y0, int x1, int y1, Rgb colour) = 0;
    // An ellipse inscribed in the box (left, top)-(right, bottom), outlined in one colour and
    // filled with the other.
    virtual void Ellipse(int left, int top, int right, int bottom, Rgb outline, Rgb fill) = 0;
    // One sample of a curve. `joined` says that it follows the previous sample without a
    // gap: the screen sets single pixels either way, paper joins such samples into a stroke.
    virtual void Sample(int x, int y, Rgb colour, bool joined) = 0;
};

// Rows of 32-bit pixels someone else owns (an image's memory). Every operation clips to the
// canvas, so coordinates outside it are harmless. Lines and boxes follow the Windows drawing
// rules: a line includes its start and excludes its end point, a box excludes its right and
// bottom edges.
class PixelCanvas final : public ChartTarget {
public:
    PixelCanvas(Rgb* bits, int width, int height, int stride) noexcept
        : bits_(bits), width_(width), height_(height), stride_(stride)
    {
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb Pixel(int x, int y) const { return bits_[static_cast<std::ptrdiff_t>(y) * stride_ + x]; }

    void SetPixel(int x, int y, Rgb colour)
    {
        if (x >= 0 && y >= 0 && x < width_ && y < height_)
            bits_[static_cast<std::ptrdiff_t>(y) * stride_ + x] = colour;
    }
    void Fill(Rgb colour) override;
    void Line(int x0, int y0, int x1, int y1, Rgb colour) override;
    void Ellipse(int left, int top, int right, int bottom, Rgb outline, Rgb fill) override;
    void Sample(int x, int y, Rgb colour, bool) override { SetPixel(x, y, colour); }

private:
    Rgb* bits_;
    int width_;
    int height_;
    int stride_;
};

// The size of the chart image.
inline constexpr int kChartWidth = 476;
inline constexpr int kChartHeight = 126;
// Samples per day, and how many days either side of the chosen day the curves run.
inline constexpr int kSamplesPerDay = 20;
inline constexpr int kDaysEachSide = 17;

// The curves in drawing order.
enum class ChartCurve { Intellectual = 0, Physical = 1, Emotional = 2, Wellbeing = 3 };

// Days from the birth date to the chosen date, negative before the birth date.
std::int32_t ChartDayCount(std::chrono::year_month_day chosen, std::chrono::year_month_day birth);

// The curve's value at t days since birth (a fractional day is allowed), as the chart stores
// it: a double, not cut to hundredths. The wellbeing curve is the mean of the other three.
double ChartValue(ChartCurve curve, long double t);

// `unit` is how many target pixels stand for one pixel of the screen's chart: the size of the
// ticks and markers, which do not grow with W and H. The screen's is 1.

// The background of a W x H chart: the face colour everywhere, the axis, the dashed line of
// the chosen day and the ticks.
void DrawChartFrame(ChartTarget& target, int W, int H, Rgb face, int unit = 1);

// One curve over the days D - 17 .. D + 17, then the three markers of the chosen day D.
// Every curve draws all three markers, so they stay on top of whatever curve comes later.
void DrawCurve(ChartCurve curve, ChartTarget& target, int W, int H, std::int32_t D, int unit = 1);

// The whole chart at any size: the frame and the four curves in their order.
void DrawChart(ChartTarget& target, int W, int H, std::int32_t D, Rgb face, int unit = 1);
// The whole image at the canvas's size, as the screen shows it.
void DrawChart(PixelCanvas& canvas, std::int32_t D, Rgb face);

// A legend swatch: the square (left, top)-(right, bottom), edges excluded.
struct LegendSwatch {
    int Left, Top, Right, Bottom;
    Rgb Colour;
};

// The four swatches beside the legend captions (intellectual, physical, emotional,
// wellbeing), placed from the legend box's left and top.
std::array<LegendSwatch, 4> LegendSwatchesAt(int boxLeft, int boxTop);
