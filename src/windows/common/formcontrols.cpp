#include "windows/common/formcontrols.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>


namespace windows {

namespace {

void setColor(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  QPalette palette = w->palette();
  palette.setColor(role, c);
  w->setPalette(palette);
}

}  // namespace

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, int w,
                  int h, bool visible) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  setColor(label, QPalette::WindowText, Qt::black);
  label->setText(text);
  label->setGeometry(x, y, w, h);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  label->setFocusPolicy(Qt::NoFocus);
  label->setVisible(visible);
  return label;
}

QLineEdit* makeField(QWidget* parent, const QString& name, const QString& text, int x, int y,
                     int w, int h, bool visible) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  setColor(field, QPalette::Base, Qt::white);
  setColor(field, QPalette::Text, Qt::black);
  field->setText(text);
  field->setGeometry(x, y, w, h);
  field->setVisible(visible);
  return field;
}

QCheckBox* makeCheck(QWidget* parent, const QString& name, const QString& text, int x, int y,
                     int w, int h, bool visible) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  box->setGeometry(x, y, w, h);
  box->setFocusPolicy(Qt::ClickFocus);
  box->setVisible(visible);
  return box;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, int x, int y,
                        int w, int h, bool visible) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(x, y, w, h);
  button->setAutoDefault(false);
  button->setFocusPolicy(Qt::NoFocus);
  button->setVisible(visible);
  return button;
}

QLabel* makeImageView(QWidget* parent, const QString& name, const QImage& picture, int x, int y, int w, int h) {
  auto* view = new QLabel(parent);
  view->setObjectName(name);
  view->setGeometry(x, y, w, h);
  view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  view->setFocusPolicy(Qt::NoFocus);
  if (!picture.isNull()) view->setPixmap(QPixmap::fromImage(picture));
  return view;
}

void fitFontPixelSize(QLabel* label, int pixels, int smallest) {
  QFont font = label->font();
  int size = pixels;
  font.setPixelSize(size);
  while (size > smallest && QFontMetrics(font).horizontalAdvance(label->text()) > label->width()) {
    --size;
    font.setPixelSize(size);
  }
  label->setFont(font);
}

namespace {

// The text width a field has inside its frame and margins.
int textRoom(const QLineEdit* field) { return field->width() - 10; }

bool fitsIn(const QFont& font, const QLineEdit* field) {
  return QFontMetrics(font).horizontalAdvance(field->text()) <= textRoom(field);
}

}  // namespace

int fontPixels(const QWidget* w) { return QFontInfo(w->font()).pixelSize(); }

bool showsWholeText(const QLineEdit* field) { return fitsIn(field->font(), field); }

void fitFieldFonts(const std::vector<QLineEdit*>& fields) {
  if (fields.empty() || fields.front()->parentWidget() == nullptr) return;
  const QFont base = fields.front()->parentWidget()->font();
  QFont font = base;
  int size = QFontInfo(base).pixelSize();
  auto allFit = [&fields](const QFont& f) {
    for (const QLineEdit* field : fields)
      if (!fitsIn(f, field)) return false;
    return true;
  };
  while (size > 8 && !allFit(font)) {
    --size;
    font.setPixelSize(size);
  }
  for (QLineEdit* field : fields) field->setFont(font);
}

void setBold(QWidget* w) {
  QFont font = w->font();
  font.setBold(true);
  w->setFont(font);
}

void setItalic(QWidget* w) {
  QFont font = w->font();
  font.setItalic(true);
  w->setFont(font);
}

}  // namespace windows
