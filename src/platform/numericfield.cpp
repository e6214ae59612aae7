#include "platform/numericfield.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/application.h"
#include "platform/numtext.h"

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
  enum class Mark { None, NotANumber, OutOfRange };

  NumericWatcher(QLineEdit* field, Precision precision, std::function<bool(double)> usable)
      : QObject(field),
        field_(field),
        frame_(new NotANumberFrame(field)),
        precision_(precision),
        usable_(std::move(usable)) {
    field->installEventFilter(this);
    QObject::connect(field, &QLineEdit::textChanged, this, platform::guarded([this] { check(); }));
    check();
  }

  Mark mark() const { return mark_; }
  void setPrecision(Precision precision, std::function<bool(double)> usable) {
    precision_ = precision;
    usable_ = std::move(usable);
    check();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == field_ && event->type() == QEvent::Resize) frame_->setGeometry(field_->rect());
    return QObject::eventFilter(watched, event);
  }

 private:
  Mark markOf(const QString& text) const {
    if (!isNumberInFull(text)) return Mark::NotANumber;
    const double v = Val(text);
    if (!fitsPrecision(v, precision_) || (usable_ && !usable_(v))) return Mark::OutOfRange;
    return Mark::None;
  }

  void check() {
    const Mark now = markOf(field_->text());
    if (now == mark_) return;
    if (mark_ == Mark::None) ownTip_ = field_->toolTip();
    mark_ = now;
    if (now == Mark::None) {
      field_->setToolTip(ownTip_);
      frame_->hide();
      return;
    }
    field_->setToolTip(QString::fromLatin1(now == Mark::NotANumber ? kNotANumberTip : kOutOfRangeTip));
    frame_->setGeometry(field_->rect());
    frame_->raise();
    frame_->show();
  }

  QLineEdit* field_;
  NotANumberFrame* frame_;
  Precision precision_;
  std::function<bool(double)> usable_;
  QString ownTip_;
  Mark mark_ = Mark::None;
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

bool fitsPrecision(double v, Precision precision) {
  const double top = precision == Precision::Single ? double(std::numeric_limits<float>::max())
                                                    : std::numeric_limits<double>::max();
  return std::fabs(v) <= top;
}

void declareNumeric(QLineEdit* field, Precision precision) { declareNumeric(field, precision, {}); }

void declareNumeric(QLineEdit* field, Precision precision, std::function<bool(double)> usable) {
  if (field == nullptr) return;
  if (NumericWatcher* w = watcherOf(field)) w->setPrecision(precision, std::move(usable));
  else new NumericWatcher(field, precision, std::move(usable));
}

bool showsNotANumber(const QLineEdit* field) {
  const NumericWatcher* w = field == nullptr ? nullptr : watcherOf(field);
  return w != nullptr && w->mark() == NumericWatcher::Mark::NotANumber;
}

bool showsOutOfRange(const QLineEdit* field) {
  const NumericWatcher* w = field == nullptr ? nullptr : watcherOf(field);
  return w != nullptr && w->mark() == NumericWatcher::Mark::OutOfRange;
}

}  // namespace platform

#include "numericfield.moc"
