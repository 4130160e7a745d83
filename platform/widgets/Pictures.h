#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <functional>

class QLabel;

// Reads one of the program's own pictures, PNG unless another of Qt's own formats is named
// ("ppm"). The format is named, so Qt reads it with its reader at once instead of loading every
// installed image plugin to ask what the bytes are. A picture is decoded once and then kept in
// the pixmap cache.
QPixmap ReadPicture(const QString& file, const char* format = "png");

// Gives the label its picture the first time the label is shown. Windows made at start-up
// and never opened then do not decode pictures nobody sees.
void SetPictureWhenShown(QLabel* label, const QString& pngFile);

// An icon of one of those pictures that decodes it the first time it is drawn or measured: the
// menus' pictures are made with the main window, and most are seen only if the user opens
// their menu.
QIcon PictureWhenDrawn(const QString& pngFile);

// An icon that asks `make` for itself the first time it is drawn or measured.
QIcon IconWhenDrawn(std::function<QIcon()> make);
