#pragma once
// Printing and PNG/PDF export of the current plot.

#include <QImage>
#include <QString>
#include <functional>

class QPageLayout;
class QPrinter;

namespace platform {
class Graphics;
}

namespace Module1 {
void printer();
void saveplotpng();
void saveplotpdf();
}  // namespace Module1

namespace plot {

// What printing and the exports need of the main window, which lives above
// this layer: the shell supplies it at start-up. Without it they draw at
// the canvas metrics they find and repaint nothing afterwards.
struct MainWindowLink {
  std::function<void()> screenMetrics;            // canvas metrics from the main window (Module1::screen)
  std::function<void()> refresh;                  // repaint the main window, later
  std::function<QImage(int)> definitionPicture;   // the picture of a Definitions type
};
void setMainWindowLink(MainWindowLink link);

// Draws the current plot for a printed page or an export with the draw
// function the type table names for the type (Definitions pictures are the
// printer's own case).
void drawForOutput(platform::Graphics& g);
// Default base name of an exported file: the type's note with path
// separators, control characters and a leading ":" removed, or "Tarvo".
QString defaultFileBase();

// The printer command on a given printer: page set-up (primed with and
// stored into psettings), print dialog, then the page. False when a dialog
// was cancelled or the page could not be printed.
bool printWithDialogs(QPrinter& printer);
// Prints the current plot on one page of an accepted printer, at the print
// scale, and puts the screen state back. False (after a message) when the
// printer cannot be started.
bool printPage(QPrinter& printer);

// The page layout as the text kept in psettings, and back. Reading an empty
// or damaged text gives false and leaves the layout alone.
QString pageLayoutText(const QPageLayout& layout);
bool pageLayoutFromText(const QString& text, QPageLayout* layout);
}  // namespace plot
