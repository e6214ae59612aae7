#include "platform/numericfield.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// The red frame, drawn over the field's own edge. It takes no mouse or
// keyboard input and leaves the field's style alone.
class NotANumberFrame : public QWidget {
 public:
  explicit NotANumberFrame(QLineEdit* field) : QWidget(field) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("notANumberFrame"));
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QPen pen(QColor(220, 0, 0));
    pen.setWidth(2);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
};

// Watches one field: checks its text on every change and keeps the frame
// on the field's whole area.
class NumericWatcher : public QObject {
  Q_OBJECT

 public:
  explicit NumericWatcher(QLineEdit* field) : QObject(field), field_(field), frame_(new NotANumberFrame(field)) {
    field->installEventFilter(this);
    QObject::connect(field, &QLineEdit::textChanged, this, [this] { check(); });
    check();
  }

  bool marked() const { return marked_; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == field_ && event->type() == QEvent::Resize) frame_->setGeometry(field_->rect());
    return QObject::eventFilter(watched, event);
  }

 private:
  void check() {
    const bool bad = !isNumberInFull(field_->text());
    if (bad == marked_) return;
    marked_ = bad;
    if (bad) {
      ownTip_ = field_->toolTip();
      field_->setToolTip(QString::fromLatin1(kNotANumberTip));
      frame_->setGeometry(field_->rect());
      frame_->raise();
      frame_->show();
    } else {
      field_->setToolTip(ownTip_);
      frame_->hide();
    }
  }

  QLineEdit* field_;
  NotANumberFrame* frame_;
  QString ownTip_;
  bool marked_ = false;
};

NumericWatcher* watcherOf(const QLineEdit* field) {
  return field->findChild<NumericWatcher*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

bool isNumberInFull(const QString& text) {
  const int n = static_cast<int>(text.size());
  int i = 0;
  while (i < n && isBlank(text[i])) ++i;
  int end = n;
  while (end > i && isBlank(text[end - 1])) --end;
  if (i == end) return true;
  if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')) ++i;
  const int mantissaStart = i;
  while (i < end && isDigit(text[i])) ++i;
  int digits = i - mantissaStart;
  if (i < end && text[i] == QLatin1Char('.')) {
    const int fractionStart = ++i;
    while (i < end && isDigit(text[i])) ++i;
    digits += i - fractionStart;
  }
  if (digits == 0) return false;
  if (i < end && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
    ++i;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
    const int exponentStart = i;
    while (i < end && isDigit(text[i])) ++i;
    if (i == exponentStart) return false;
  }
  return i == end;
}

void declareNumeric(QLineEdit* field) {
  if (field == nullptr || watcherOf(field) != nullptr) return;
  new NumericWatcher(field);
}

bool showsNotANumber(const QLineEdit* field) {
  if (field == nullptr) return false;
  const NumericWatcher* w = watcherOf(field);
  return w != nullptr && w->marked();
}

}  // namespace platform

#include "numericfield.moc"
