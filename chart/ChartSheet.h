#pragma once
// The biorhythm chart on paper: a sheet with a title line (whose chart, born when, from which
// day), the scale, the chart itself, the dates under it and the legend. The chart is drawn
// for the sheet's own resolution by the screen's routines (chart/ChartGeometry.h), never
// scaled up from the screen's image. Printing, saving as PDF or PNG and the clipboard
// picture all draw this same sheet.

#include <QImage>
#include <QString>

#include <chrono>
#include <functional>

class QPainter;
class QPrinter;
class QRect;
class QWidget;

struct ChartSheet {
    QString Name;
    std::chrono::year_month_day Birth;
    // The day of the dashed line; the chart runs 17 days either side of it.
    std::chrono::year_month_day Chosen;
};

// The title line, in Russian: the name, the birth date and the first day shown.
QString ChartSheetTitle(const ChartSheet& sheet);

// Draws the sheet into `area` of the painter's device, at that device's resolution.
void PaintChartSheet(QPainter& painter, const QRect& area, const ChartSheet& sheet);

// The sheet as a picture: an A4 landscape page at 150 dots per inch (1754 x 1240).
QImage ChartSheetImage(const ChartSheet& sheet);

// Writes the sheet to a file: PNG when the name ends in ".png", otherwise a one-page PDF.
// False when the file cannot be written.
bool SaveChartSheet(const QString& path, const ChartSheet& sheet);

// Prints the sheet on a printer already set up; false when printing could not start.
bool PrintChartSheet(QPrinter& printer, const ChartSheet& sheet);

// The questions printing and saving ask. Tests replace them, so that no test waits on a
// modal dialog; an empty function restores the real one.
// Asks where to save the chart; an empty name when the user cancels. The name the real
// dialog returns always ends in ".pdf" or ".png".
using SaveNameAsker = std::function<QString(QWidget* parent)>;
QString AskChartSaveName(QWidget* parent);
SaveNameAsker SetSaveNameAsker(SaveNameAsker asker);
// Runs the print dialog on the printer; true when the user chose to print.
using PrintDialogRunner = std::function<bool(QPrinter& printer, QWidget* parent)>;
bool RunPrintDialog(QPrinter& printer, QWidget* parent);
PrintDialogRunner SetPrintDialogRunner(PrintDialogRunner runner);
