#pragma once
// Reading back a picture a test wrote for a person to look at: the checks
// look at the file as saved, so what they pass is what the person sees.

#include <QImage>
#include <QRectF>
#include <QString>

#include "platform/color.h"

namespace platform {
class Picture;
}

namespace testing_support {

// Finishes the picture, saves it as outputDir()/name and reads the file
// back; a null image (after a failure) when it cannot be written or read.
QImage savedPicture(platform::Picture& picture, const QString& name);

// Plot type `type` of the current state drawn as the PNG export draws it,
// on a picture of the canvas size, saved and read back (see savedPicture);
// fails the test when the file does not have the canvas size.
QImage exportedPicture(int type, const QString& name);

// Is there a pixel of colour c within r pixels of (x, y): c itself, or c
// over white at half coverage or more, each component within tol?
bool colourNear(const QImage& image, platform::Color c, double x, double y, int r = 3, int tol = 24);

// Does the area hold ink: a pixel darker than the grey level?
bool inkIn(const QImage& image, const QRectF& area, int grey = 200);

// Where the frame writes the plot title: right-aligned on the box drawn
// with the given border count, on the line above the box.
QRectF titleArea(const QString& title, int border);

}  // namespace testing_support
