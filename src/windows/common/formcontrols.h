#pragma once
// Control construction shared by the input windows: every control carries
// its name as objectName, sits at its design place and size, and takes the
// colours and focus behaviour of the program's forms.

#include <QString>
#include <vector>

class QCheckBox;
class QImage;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace windows {

// A label with black text, not selectable, no focus, read from its top edge.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, int w,
                  int h, bool visible);
// A text field with a white background and black text.
QLineEdit* makeField(QWidget* parent, const QString& name, const QString& text, int x, int y,
                     int w, int h, bool visible);
// A check box that the Tab key passes by.
QCheckBox* makeCheck(QWidget* parent, const QString& name, const QString& text, int x, int y,
                     int w, int h, bool visible);
// A push button that never takes the focus, so it never becomes the
// dialog's default by being focused.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, int x, int y,
                        int w, int h, bool visible);

// An image view: the picture at its own size in the view's frame (a view
// without a picture when it could not be loaded).
QLabel* makeImageView(QWidget* parent, const QString& name, const QImage& picture, int x, int y, int w, int h);

void setBold(QWidget* w);
// Gives a group of result fields one font, the window's own or the largest
// smaller one (down to 8 pixels) in which every field shows its whole text:
// a value cut short could hide its exponent.
void fitFieldFonts(const std::vector<QLineEdit*>& fields);
// True when the field shows its whole text in its current font.
bool showsWholeText(const QLineEdit* field);
// Sets the label's font to a pixel size, smaller where its one line of text
// would not fit its width otherwise (the design sizes were made for a
// narrower font), never below `smallest`. Bold and italic stay.
void fitFontPixelSize(QLabel* label, int pixels, int smallest = 6);
// The pixel size of a widget's own font.
int fontPixels(const QWidget* w);
void setItalic(QWidget* w);

}  // namespace windows
