#include "support/windows.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>
#include <optional>

#include "shell/commands.h"
#include "shell/dialog.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/picture.h"
#include "windows/acidbase/windowka.h"
#include "windows/metalligand/windowkf.h"
#include "windows/precipitation/windowks.h"
#include "windows/tables/windowalpha.h"
#include "windows/tables/windowbufferkf.h"

namespace testing_support {

void WindowTest::SetUp() {
  TarvoTest::SetUp();
  windows::registerAccessor<WindowKa>();
  windows::registerAccessor<WindowKf>();
  windows::registerAccessor<WindowAlpha>();
  windows::registerAccessor<WindowBufferKf>();
  windows::registerAccessor<WindowKs>();
  Window1* main = Window1::instance();
  main->setWidth(mainWidth_);
  main->setHeight(mainHeight_);
  main->move(40, 30);
  Module1::screen();
  Module1::doprocess = true;  // as the plot-type commands leave it
}

void WindowTest::chooseType(int type) {
  Module1::itype = type;
  Module1::no = 1;
  Module1::no2 = 1;
}

std::vector<platform::DrawOp> WindowTest::paintMain() {
  platform::Graphics g(Module1::canvaswidth, Module1::canvasheight);
  g.startRecording();
  Window1::instance()->paintPlot(g);
  return g.ops();
}

int WindowTest::count(const std::vector<platform::DrawOp>& ops, platform::DrawKind kind) {
  int n = 0;
  for (const auto& op : ops) n += op.kind == kind;
  return n;
}

bool WindowTest::drewText(const std::vector<platform::DrawOp>& ops, const QString& text) {
  for (const auto& op : ops)
    if (op.kind == platform::DrawKind::Text && op.text == text) return true;
  return false;
}

namespace {

// The size of a text laid out in a rectangle, to the nearest pixel: an
// advance of 10.05 pixels fills a 10-pixel box.
QSize roundedSize(const QFont& font, const QRect& in, int flags, const QString& text) {
  const QSizeF size = QFontMetricsF(font).boundingRect(QRectF(in), flags, text).size();
  return QSize(qRound(size.width()), qRound(size.height()));
}

// The same text placed in the rectangle by the flags' alignment.
QRect placedText(const QWidget* w, const QRect& in, int flags, const QString& text) {
  const Qt::Alignment align(flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask));
  return QStyle::alignedRect(w->layoutDirection(), align, roundedSize(w->font(), in, flags, text), in);
}

// A control's text as the control lays it out, in the control's own
// coordinates: where it is drawn, whether it has the room it needs, and
// what must stay uncovered for it to be read (a push button's caption is
// read in its frame: the whole face; a label's text in its lines).
struct LaidOutText {
  QRect drawn;
  bool fits;
  QRect read = drawn;
  std::vector<QRect> lines = {read};
};

// The lines of a label's plain text where the label draws them, each as
// wide as its own advance and placed by the alignment: a short first line
// beside a button is clear of it, though a longer line below reaches under
// the button's column. Laid out as the painter lays out a text in a
// rectangle: each line on a whole pixel below the one before, the block
// aligned as one in height, each line on its own in width.
std::vector<QRect> labelLines(const QLabel* label, const QRect& room, int flags) {
  QString text = label->text();
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(text, label->font());
  QTextOption option;
  const bool wraps = (flags & Qt::TextWordWrap) != 0;
  option.setWrapMode(wraps ? QTextOption::WordWrap : QTextOption::ManualWrap);
  layout.setTextOption(option);
  const qreal leading = QFontMetricsF(label->font()).leading();
  qreal height = -leading;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(wraps ? room.width() : 1e6);
    height = std::ceil(height + leading);
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  layout.endLayout();
  qreal top = room.top();
  if ((flags & Qt::AlignBottom) != 0) top += room.height() - height;
  else if ((flags & Qt::AlignVCenter) != 0) top += (room.height() - height) / 2;
  std::vector<QRect> lines;
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    const qreal advance = line.horizontalAdvance();
    qreal left = room.left();
    if ((flags & Qt::AlignRight) != 0) left += room.width() - advance;
    else if ((flags & Qt::AlignHCenter) != 0) left += (room.width() - advance) / 2;
    lines.emplace_back(qRound(left), qRound(top + line.y()), qRound(advance), qRound(line.height()));
  }
  return lines;
}

// A label's plain text is drawn in its contents, less its margin, with its
// alignment, wrapped where it wraps.
std::optional<LaidOutText> labelText(const QLabel* label) {
  if (label->text().isEmpty()) return std::nullopt;
  const int m = label->margin();
  const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
  const Qt::Alignment align = label->alignment();
  int flags = static_cast<int>(align);
  if (label->wordWrap()) flags |= Qt::TextWordWrap;
  auto sizeOf = [&](const QString& text) {
    return roundedSize(label->font(), QRect(0, 0, room.width(), 100000), flags, text);
  };
  QRect drawn = QStyle::alignedRect(label->layoutDirection(), align, sizeOf(label->text()), room);
  // Line ends at the end take their place in the alignment but draw nothing.
  QString shown = label->text();
  while (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
  if (shown.size() < label->text().size()) drawn.setHeight(sizeOf(shown).height());
  return LaidOutText{drawn, room.contains(drawn), drawn, labelLines(label, room, flags)};
}

}  // namespace

void expectWholeText(const QLabel* label, const QWidget* window, const char* what) {
  const std::optional<LaidOutText> text = labelText(label);
  EXPECT_TRUE(text && text->fits) << what << ": [" << label->text().toStdString() << "]";
  const QRect inWindow(label->mapTo(window, QPoint(0, 0)), label->size());
  EXPECT_TRUE(window->rect().contains(inWindow)) << what << ": the label ends inside the window";
  EXPECT_GE(QFontInfo(label->font()).pixelSize(), 9) << what;
}

namespace {

QStyleOptionButton buttonOption(const QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  if (const auto* push = qobject_cast<const QPushButton*>(button))
    if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
  return option;
}

// A check box's or radio button's text stands right of its indicator and
// the style's spacing, in the rest of the box, centred in height.
std::optional<LaidOutText> boxText(const QAbstractButton* box) {
  if (box->text().isEmpty()) return std::nullopt;
  const QStyleOptionButton option = buttonOption(box);
  const bool radio = qobject_cast<const QRadioButton*>(box) != nullptr;
  const QRect room = box->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                                  &option, box);
  const QRect drawn = placedText(box, room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box->text());
  return LaidOutText{drawn, room.contains(drawn)};
}

// A push button's text is centred inside its frame, and needs the style's
// margin beside it besides. It is read in the button's face, less the two
// pixels of rounded frame that buttons set edge to edge may share.
std::optional<LaidOutText> buttonText(const QPushButton* button) {
  if (button->text().isEmpty()) return std::nullopt;
  const QStyleOptionButton option = buttonOption(button);
  const QStyle* style = button->style();
  const QRect inside = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  const QRect drawn = placedText(button, inside, Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
  const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
  return LaidOutText{drawn, drawn.width() + margin <= inside.width() && drawn.height() <= inside.height(),
                     button->rect().adjusted(2, 2, -2, -2)};
}

QStyleOptionGroupBox groupOption(const QGroupBox* box) {
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = box->title();
  option.lineWidth = 1;
  option.midLineWidth = 0;
  option.textAlignment = box->alignment();
  option.subControls = QStyle::SC_GroupBoxFrame;
  if (!box->title().isEmpty()) option.subControls |= QStyle::SC_GroupBoxLabel;
  if (box->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
  if (box->isFlat()) option.features |= QStyleOptionFrame::Flat;
  return option;
}

// A group box's title sits in the frame's top edge.
std::optional<LaidOutText> groupTitle(const QGroupBox* box) {
  if (box->title().isEmpty()) return std::nullopt;
  const QStyleOptionGroupBox option = groupOption(box);
  const QRect drawn = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
  return LaidOutText{drawn, box->rect().contains(drawn)};
}

std::optional<LaidOutText> controlText(const QWidget* w) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) return labelText(label);
  if (const auto* push = qobject_cast<const QPushButton*>(w)) return buttonText(push);
  if (const auto* box = qobject_cast<const QAbstractButton*>(w)) return boxText(box);
  if (const auto* group = qobject_cast<const QGroupBox*>(w)) return groupTitle(group);
  return std::nullopt;
}

// What a control paints over the controls below it, in its own coordinates:
// a label only its text or picture (its background is the window's), a
// check box or radio button its indicator and text, a group box its frame's
// edges and title; any other control its whole box.
std::vector<QRect> paintedAreas(const QWidget* w) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    if (!label->pixmap().isNull() || label->autoFillBackground() || label->frameShape() != QFrame::NoFrame)
      return {label->rect()};
    std::vector<QRect> out;
    if (const std::optional<LaidOutText> text = labelText(label))
      for (const QRect& line : text->lines) out.push_back(line & label->rect());
    return out;
  }
  if (qobject_cast<const QCheckBox*>(w) != nullptr || qobject_cast<const QRadioButton*>(w) != nullptr) {
    const auto* box = static_cast<const QAbstractButton*>(w);
    const QStyleOptionButton option = buttonOption(box);
    const bool radio = qobject_cast<const QRadioButton*>(box) != nullptr;
    const QStyle::SubElement indicator = radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
    std::vector<QRect> out{box->style()->subElementRect(indicator, &option, box)};
    if (const std::optional<LaidOutText> text = boxText(box)) out.push_back(text->drawn & box->rect());
    return out;
  }
  if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
    const QStyleOptionGroupBox option = groupOption(group);
    const QRect frame = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, group);
    std::vector<QRect> out{QRect(frame.topLeft(), QSize(frame.width(), 2)),
                           QRect(frame.bottomLeft() - QPoint(0, 1), QSize(frame.width(), 2)),
                           QRect(frame.topLeft(), QSize(2, frame.height())),
                           QRect(frame.topRight() - QPoint(1, 0), QSize(2, frame.height()))};
    if (const std::optional<LaidOutText> title = groupTitle(group)) out.push_back(title->drawn);
    return out;
  }
  // A resizable window's grip draws its dots in the window's corner.
  if (qobject_cast<const QSizeGrip*>(w) != nullptr) return {};
  return {w->rect()};
}

// The controls of a form that are shown, bottom first in the order they are
// painted: each before its children, siblings in their stacking order. The
// parts of composite controls (a combo box's list, a field's buttons) are
// not controls of the form.
std::vector<const QWidget*> shownControls(const QWidget* window) {
  std::vector<const QWidget*> out;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    bool ofTheForm = w->isVisibleTo(window) && !w->isWindow();
    for (const QWidget* p = w->parentWidget(); ofTheForm && p != window; p = p->parentWidget())
      ofTheForm = p != nullptr && qobject_cast<const QGroupBox*>(p) != nullptr;
    if (ofTheForm) out.push_back(w);
  }
  return out;
}

std::string describe(const QWidget* w) {
  std::string name = w->objectName().toStdString();
  if (w->property("index").isValid()) name += "(" + std::to_string(w->property("index").toInt()) + ")";
  return name;
}

std::string shownText(const QWidget* w) {
  QString text;
  if (const auto* label = qobject_cast<const QLabel*>(w)) text = label->text();
  else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) text = button->text();
  else if (const auto* group = qobject_cast<const QGroupBox*>(w)) text = group->title();
  return " [" + text.replace(QLatin1Char('\n'), QLatin1Char('|')).toStdString() + "]";
}

std::string rectText(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

}  // namespace

std::vector<std::string> textFaults(const QWidget* window) {
  std::vector<std::string> faults;
  const std::vector<const QWidget*> controls = shownControls(window);
  // findChildren lists a widget before its children and siblings in their
  // stacking order, which is the order in which they are painted.
  for (size_t i = 0; i < controls.size(); ++i) {
    const QWidget* w = controls[i];
    const std::optional<LaidOutText> text = controlText(w);
    if (!text) continue;
    const QRect drawn(w->mapTo(window, text->drawn.topLeft()), text->drawn.size());
    const QRect read(w->mapTo(window, text->read.topLeft()), text->read.size());
    // A text wholly outside the window is a row the window's height leaves
    // out on purpose; one that is partly in must be wholly in.
    if (!drawn.intersects(window->rect())) continue;
    const std::string what = describe(w) + shownText(w);
    if (!text->fits) faults.push_back(what + ": does not fit its box " + rectText(w->geometry()));
    if (!window->rect().contains(read)) faults.push_back(what + ": ends outside the window at " + rectText(read));
    std::vector<QRect> readLines;
    for (const QRect& line : text->lines) readLines.emplace_back(w->mapTo(window, line.topLeft()), line.size());
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const QWidget* above = controls[j];
      // A label that repeats another's text in its place adds nothing a
      // person could tell apart.
      const std::optional<LaidOutText> aboveText = controlText(above);
      if (aboveText && shownText(above) == shownText(w) && above->font() == w->font() &&
          QRect(above->mapTo(window, aboveText->drawn.topLeft()), aboveText->drawn.size()) == drawn)
        continue;
      const auto coveredAt = [&]() -> std::optional<QRect> {
        for (const QRect& area : paintedAreas(above)) {
          const QRect inWindow(above->mapTo(window, area.topLeft()), area.size());
          for (const QRect& line : readLines)
            if (inWindow.intersects(line)) return inWindow & line;
        }
        return std::nullopt;
      };
      if (const std::optional<QRect> at = coveredAt())
        faults.push_back(what + ": covered by " + describe(above) + shownText(above) + " at " + rectText(*at));
    }
  }
  return faults;
}

QImage savedGrab(QWidget* w, const QString& name) {
  const QString path = outputDir() + QStringLiteral("/") + name;
  EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
  const QImage image(path);
  EXPECT_FALSE(image.isNull()) << path.toStdString();
  int fields = 0;
  for (const QLineEdit* field : w->findChildren<QLineEdit*>()) {
    if (!field->isVisibleTo(w)) continue;
    ++fields;
    // Inside the frame, where only the text is drawn.
    const QRect inner = QRect(field->mapTo(w, QPoint(0, 0)), field->size()).adjusted(3, 3, -3, -3);
    EXPECT_EQ(inkIn(image, inner, 160), !field->text().isEmpty())
        << name.toStdString() << ": " << field->objectName().toStdString() << " [" << field->text().toStdString()
        << "]";
  }
  EXPECT_GT(fields, 0) << name.toStdString();
  return image;
}

}  // namespace testing_support
