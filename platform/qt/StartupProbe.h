#pragma once

class QWidget;

// For start-up measurements: when the environment variable ORTAVI_REPORT_SHOWN is set, the
// first time the window is painted the wall-clock time (nanoseconds since the epoch) is
// written to standard output as "shown <ns>" and the program ends once that paint is done. With
// the value "quick" it ends there without tearing down its windows, so that a count of the
// instructions it ran (callgrind) covers exactly the start-up and the first paint.
void ReportWhenShown(QWidget* window);
