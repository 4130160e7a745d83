#pragma once

#include <QString>

class QLabel;

// Gives the label its picture from the file the first time the label is shown. Windows made
// at start-up and never opened then do not decode pictures nobody sees.
void SetPictureWhenShown(QLabel* label, const QString& file);
