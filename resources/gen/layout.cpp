#include "layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <map>
#include <mutex>

namespace gen {

namespace {

QFont fontFor(const TextStyle& st) {
  QFont f(st.serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(st.size))));
  f.setBold(st.bold);
  // Unhinted outlines keep the widths the same at every scale of the picture.
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// Height of the fraction bar and of the minus sign above the baseline.
double mathAxis(const TextStyle& st) {
  // Pictures are drawn on several threads; the cache is shared by them.
  static std::mutex lock;
  static std::map<std::pair<int, bool>, double> cache;
  const auto key = std::make_pair(static_cast<int>(std::lround(st.size)), st.serif);
  {
    std::lock_guard<std::mutex> guard(lock);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
  }
  const QRectF r = QFontMetricsF(fontFor(st)).tightBoundingRect(QStringLiteral("\u2212"));
  const double axis = r.isEmpty() ? 0.3 * st.size : -r.center().y();
  std::lock_guard<std::mutex> guard(lock);
  cache[key] = axis;
  return axis;
}

struct Node {
  enum Kind { Row, Text, Space, Break, Script, Frac, Sqrt, Delim } kind = Row;
  QString text;  // Text: the characters; Delim: the opening and closing character
  TextStyle st;
  std::vector<Node> kids;  // Script: base, sub, sup; Frac: num, den; Sqrt, Delim: content
  bool hasSub = false, hasSup = false;
  double w = 0, asc = 0, desc = 0;
  double shiftUp = 0, shiftDown = 0;  // Script
  bool bigDelim = false;
};

class Parser {
 public:
  explicit Parser(const QString& s) : s_(s) {}

  Node row(TextStyle st, bool inGroup) {
    Node r;
    r.kind = Node::Row;
    r.st = st;
    QString run;
    auto flush = [&] {
      if (run.isEmpty()) return;
      Node t;
      t.kind = Node::Text;
      t.text = run;
      t.st = st;
      r.kids.push_back(t);
      run.clear();
    };
    while (i_ < s_.size()) {
      const QChar c = s_[i_];
      if (c == '}' && inGroup) {
        ++i_;
        break;
      }
      if (c == '{') {
        flush();
        ++i_;
        r.kids.push_back(row(st, true));
      } else if (c == '_' || c == '^') {
        flush();
        ++i_;
        TextStyle ss = st;
        ss.size = st.size * 0.7;
        Node arg = atom(ss);
        if (r.kids.empty() || r.kids.back().kind == Node::Space) {
          Node empty;
          empty.kind = Node::Text;
          empty.st = st;
          r.kids.push_back(empty);
        }
        Node* last = &r.kids.back();
        const bool down = c == '_';
        if (last->kind != Node::Script || (down ? last->hasSub : last->hasSup)) {
          Node sc;
          sc.kind = Node::Script;
          sc.st = st;
          sc.kids.resize(3);
          sc.kids[0] = *last;
          *last = sc;
        }
        if (down) {
          last->kids[1] = arg;
          last->hasSub = true;
        } else {
          last->kids[2] = arg;
          last->hasSup = true;
        }
      } else if (c == '\\') {
        flush();
        ++i_;
        command(r, st);
      } else if (c == '$') {
        flush();
        ++i_;
        st.serif = !st.serif;
      } else if (c == '*') {
        flush();
        ++i_;
        st.bold = !st.bold;
      } else if (c == ' ') {
        flush();
        ++i_;
        r.kids.push_back(space(st, 0));
      } else if (c == '\n') {
        flush();
        ++i_;
        Node b;
        b.kind = Node::Break;
        r.kids.push_back(b);
      } else {
        run += c;
        ++i_;
      }
    }
    flush();
    return r;
  }

 private:
  // A blank em wide, or of the face's own blank width for 0.
  static Node space(const TextStyle& st, double em) {
    Node n;
    n.kind = Node::Space;
    n.st = st;
    n.w = em == 0 ? QFontMetricsF(fontFor(st)).horizontalAdvance(QLatin1Char(' ')) : em * st.size;
    return n;
  }

  // One argument: a braced group or a single character.
  Node atom(const TextStyle& st) {
    if (i_ < s_.size() && s_[i_] == '{') {
      ++i_;
      return row(st, true);
    }
    Node t;
    t.kind = Node::Text;
    t.st = st;
    if (i_ < s_.size()) t.text = s_[i_++];
    return t;
  }

  QString name() {
    QString n;
    while (i_ < s_.size() && s_[i_].isLetter()) n += s_[i_++];
    return n;
  }

  void command(Node& r, const TextStyle& st) {
    const QString n = name();
    if (n.isEmpty()) {
      if (i_ >= s_.size()) return;
      const QChar c = s_[i_++];
      if (c == ',') r.kids.push_back(space(st, 0.17));
      else if (c == ';') r.kids.push_back(space(st, 0.3));
      else if (c == '!') r.kids.push_back(space(st, -0.12));
      else {
        Node t;
        t.kind = Node::Text;
        t.st = st;
        t.text = c;
        r.kids.push_back(t);
      }
      return;
    }
    if (n == "frac") {
      Node f;
      f.kind = Node::Frac;
      f.st = st;
      f.kids.push_back(atom(st));
      f.kids.push_back(atom(st));
      r.kids.push_back(f);
    } else if (n == "sqrt") {
      Node q;
      q.kind = Node::Sqrt;
      q.st = st;
      q.kids.push_back(atom(st));
      r.kids.push_back(q);
    } else if (n == "p" || n == "sb") {
      Node d;
      d.kind = Node::Delim;
      d.st = st;
      d.text = n == "p" ? QStringLiteral("()") : QStringLiteral("[]");
      d.kids.push_back(atom(st));
      r.kids.push_back(d);
    } else if (n == "bf") {
      TextStyle b = st;
      b.bold = true;
      r.kids.push_back(atom(b));
    } else if (n == "color") {
      const Node spec = atom(st);
      TextStyle cs = st;
      QString colour;
      for (const Node& k : spec.kids) colour += k.text;
      if (spec.kind == Node::Text) colour = spec.text;
      cs.color = QColor(colour);
      r.kids.push_back(atom(cs));
    } else if (n == "quad") {
      r.kids.push_back(space(st, 1.0));
    } else {
      Node t;
      t.kind = Node::Text;
      t.st = st;
      t.text = n;
      r.kids.push_back(t);
    }
  }

  const QString& s_;
  int i_ = 0;
};

void layout(Node& n) {
  const double S = n.st.size;
  switch (n.kind) {
    case Node::Text: {
      n.w = n.text.isEmpty() ? 0 : QFontMetricsF(fontFor(n.st)).horizontalAdvance(n.text);
      n.asc = 0.74 * S;
      n.desc = 0.2 * S;
      break;
    }
    case Node::Space:
    case Node::Break:
      n.asc = n.desc = 0;
      break;
    case Node::Row: {
      n.w = 0;
      n.asc = 0.74 * S;
      n.desc = 0.2 * S;
      for (Node& k : n.kids) {
        layout(k);
        n.w += k.w;
        n.asc = std::max(n.asc, k.asc);
        n.desc = std::max(n.desc, k.desc);
      }
      break;
    }
    case Node::Script: {
      Node& base = n.kids[0];
      layout(base);
      double scriptW = 0;
      n.asc = base.asc;
      n.desc = base.desc;
      if (n.hasSup) {
        Node& sup = n.kids[2];
        layout(sup);
        n.shiftUp = std::max(0.4 * S, base.asc - 0.55 * sup.asc);
        n.asc = std::max(n.asc, n.shiftUp + sup.asc);
        scriptW = std::max(scriptW, sup.w);
      }
      if (n.hasSub) {
        Node& sub = n.kids[1];
        layout(sub);
        n.shiftDown = std::max(0.22 * S, base.desc - 0.45 * sub.asc);
        if (n.hasSup) n.shiftDown = std::max(n.shiftDown, 0.28 * S);
        n.desc = std::max(n.desc, n.shiftDown + sub.desc);
        scriptW = std::max(scriptW, sub.w);
      }
      n.w = base.w + scriptW + 0.04 * S;
      break;
    }
    case Node::Frac: {
      Node& num = n.kids[0];
      Node& den = n.kids[1];
      layout(num);
      layout(den);
      const double axis = mathAxis(n.st);
      const double gap = 0.14 * S;
      n.w = std::max(num.w, den.w) + 0.4 * S;
      n.asc = axis + gap + num.desc + num.asc;
      n.desc = gap + den.asc + den.desc - axis;
      break;
    }
    case Node::Sqrt: {
      Node& arg = n.kids[0];
      layout(arg);
      n.w = 0.62 * S + arg.w + 0.1 * S;
      n.asc = arg.asc + 0.18 * S;
      n.desc = arg.desc + 0.04 * S;
      break;
    }
    case Node::Delim: {
      Node& arg = n.kids[0];
      layout(arg);
      n.bigDelim = arg.asc > 0.95 * S || arg.desc > 0.4 * S;
      if (n.bigDelim) {
        n.asc = arg.asc + 0.06 * S;
        n.desc = arg.desc + 0.06 * S;
        n.w = arg.w + 2 * (0.36 * S);
      } else {
        const QFontMetricsF fm(fontFor(n.st));
        n.w = arg.w + fm.horizontalAdvance(n.text[0]) + fm.horizontalAdvance(n.text[1]);
        n.asc = std::max(arg.asc, 0.78 * S);
        n.desc = std::max(arg.desc, 0.22 * S);
      }
      break;
    }
  }
}

void drawDelimiter(QPainter& p, QChar which, double x, double top, double bottom, double w,
                   const TextStyle& st) {
  const double S = st.size;
  QPen pen(st.color, std::max(1.0, 0.065 * S));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  const double h = bottom - top;
  QPainterPath path;
  if (which == '(' || which == ')') {
    const double inner = which == '(' ? x + w * 0.78 : x + w * 0.22;
    const double outer = which == '(' ? x + w * 0.18 : x + w * 0.82;
    path.moveTo(inner, top);
    path.cubicTo(outer, top + h * 0.22, outer, bottom - h * 0.22, inner, bottom);
  } else {
    const double inner = which == '[' ? x + w * 0.75 : x + w * 0.25;
    const double outer = which == '[' ? x + w * 0.3 : x + w * 0.7;
    path.moveTo(inner, top);
    path.lineTo(outer, top);
    path.lineTo(outer, bottom);
    path.lineTo(inner, bottom);
  }
  p.drawPath(path);
}

void render(QPainter& p, const Node& n, double x, double y) {
  const double S = n.st.size;
  switch (n.kind) {
    case Node::Text:
      if (n.text.isEmpty()) return;
      p.setFont(fontFor(n.st));
      p.setPen(n.st.color);
      p.drawText(QPointF(x, y), n.text);
      return;
    case Node::Space:
    case Node::Break:
      return;
    case Node::Row:
      for (const Node& k : n.kids) {
        render(p, k, x, y);
        x += k.w;
      }
      return;
    case Node::Script:
      render(p, n.kids[0], x, y);
      if (n.hasSup) render(p, n.kids[2], x + n.kids[0].w + 0.02 * S, y - n.shiftUp);
      if (n.hasSub) render(p, n.kids[1], x + n.kids[0].w + 0.02 * S, y + n.shiftDown);
      return;
    case Node::Frac: {
      const Node& num = n.kids[0];
      const Node& den = n.kids[1];
      const double axis = mathAxis(n.st);
      const double gap = 0.14 * S;
      const double t = std::max(1.0, 0.06 * S);
      p.fillRect(QRectF(x + 0.1 * S, y - axis - t / 2, n.w - 0.2 * S, t), n.st.color);
      render(p, num, x + (n.w - num.w) / 2, y - axis - gap - num.desc);
      render(p, den, x + (n.w - den.w) / 2, y - axis + gap + den.asc);
      return;
    }
    case Node::Sqrt: {
      const Node& arg = n.kids[0];
      const double top = y - n.asc + 0.04 * S;
      const double bottom = y + n.desc;
      QPen pen(n.st.color, std::max(1.0, 0.06 * S));
      pen.setJoinStyle(Qt::MiterJoin);
      pen.setCapStyle(Qt::FlatCap);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      QPainterPath path;
      const double mid = y - 0.32 * S;
      path.moveTo(x + 0.06 * S, mid + 0.06 * S);
      path.lineTo(x + 0.18 * S, mid);
      path.lineTo(x + 0.34 * S, bottom);
      path.lineTo(x + 0.56 * S, top);
      path.lineTo(x + 0.62 * S + arg.w + 0.06 * S, top);
      p.drawPath(path);
      render(p, arg, x + 0.62 * S, y);
      return;
    }
    case Node::Delim: {
      const Node& arg = n.kids[0];
      if (n.bigDelim) {
        const double dw = 0.36 * S;
        drawDelimiter(p, n.text[0], x, y - n.asc, y + n.desc, dw, n.st);
        render(p, arg, x + dw, y);
        drawDelimiter(p, n.text[1], x + dw + arg.w, y - n.asc, y + n.desc, dw, n.st);
      } else {
        const QFont f = fontFor(n.st);
        const QFontMetricsF fm(f);
        p.setFont(f);
        p.setPen(n.st.color);
        p.drawText(QPointF(x, y), QString(n.text[0]));
        const double ow = fm.horizontalAdvance(n.text[0]);
        render(p, arg, x + ow, y);
        p.setFont(f);
        p.setPen(n.st.color);
        p.drawText(QPointF(x + ow + arg.w, y), QString(n.text[1]));
      }
      return;
    }
  }
}

Node parse(const QString& src, const TextStyle& st) {
  Parser parser(src);
  Node n = parser.row(st, false);
  layout(n);
  return n;
}

}  // namespace

Extent measure(const QString& src, const TextStyle& st) {
  const Node n = parse(src, st);
  return {n.w, n.asc, n.desc};
}

Extent draw(QPainter& p, double x, double y, const QString& src, const TextStyle& st,
            double align) {
  const Node n = parse(src, st);
  render(p, n, x - align * n.w, y);
  return {n.w, n.asc, n.desc};
}

double paragraph(QPainter& p, double x, double top, double width, const QString& src,
                 const TextStyle& st, double lineHeight) {
  const Node n = parse(src, st);
  const double lh = lineHeight > 0 ? lineHeight : st.size * 1.42;
  // Words are the runs of items between blanks; a line takes words while they fit.
  struct Line {
    std::vector<std::pair<const Node*, double>> items;  // an item, or a blank of a width
    double asc = 0, desc = 0;
  };
  std::vector<Line> lines(1);
  std::vector<const Node*> word;
  double lineW = 0, wordW = 0, pendingSpace = 0;
  auto place = [&] {
    if (word.empty()) return;
    Line* line = &lines.back();
    if (!line->items.empty() && lineW + pendingSpace + wordW > width) {
      lines.emplace_back();
      line = &lines.back();
      lineW = 0;
    } else if (!line->items.empty()) {
      line->items.emplace_back(nullptr, pendingSpace);
      lineW += pendingSpace;
    }
    for (const Node* k : word) line->items.emplace_back(k, 0.0);
    lineW += wordW;
    word.clear();
    wordW = 0;
  };
  for (const Node& k : n.kids) {
    if (k.kind == Node::Space) {
      place();
      pendingSpace = k.w;
    } else if (k.kind == Node::Break) {
      place();
      lines.emplace_back();
      lineW = 0;
    } else {
      word.push_back(&k);
      wordW += k.w;
    }
  }
  place();
  double y = top + st.size * 0.95;
  double prevDesc = 0;
  bool first = true;
  for (const Line& line : lines) {
    double asc = 0.74 * st.size, desc = 0.2 * st.size;
    for (const auto& [k, blank] : line.items) {
      if (!k) continue;
      asc = std::max(asc, k->asc);
      desc = std::max(desc, k->desc);
    }
    if (!first) {
      // Tall items (fractions) push the line down; ordinary lines keep lh.
      y += std::max(lh, prevDesc + asc + 0.02 * st.size);
    } else {
      y = top + asc;
    }
    first = false;
    double cx = x;
    for (const auto& [k, blank] : line.items) {
      if (!k) {
        cx += blank;
        continue;
      }
      render(p, *k, cx, y);
      cx += k->w;
    }
    prevDesc = desc;
  }
  return y + std::max(prevDesc, 0.2 * st.size) + 0.95 * st.size;
}

double pageFrame(QPainter& p, const QString& title) {
  p.fillRect(QRectF(-1, -1, 2000, 2000), Qt::white);
  TextStyle t;
  t.size = 36;
  t.bold = true;
  t.color = kTeal;
  draw(p, 40, 62, title, t);
  p.fillRect(QRectF(40, 80, 920, 2), kTeal);
  return 104;
}

void panel(QPainter& p, const QRectF& r) {
  p.setPen(Qt::NoPen);
  p.setBrush(kPanel);
  p.drawRoundedRect(r, 8, 8);
  p.setBrush(Qt::NoBrush);
}

QString num(double v, int decimals) {
  QString s = QString::number(v, 'f', decimals);
  if (s.startsWith('-')) {
    bool zero = true;
    for (QChar c : s)
      if (c.isDigit() && c != '0') zero = false;
    s = zero ? s.mid(1) : QStringLiteral("\u2212") + s.mid(1);
  }
  return s;
}

void Plot::frame(QPainter& p, double xstep, int xdec, double ystep, int ydec,
                 const QString& xtitle, const QString& ytitle) const {
  TextStyle ls;
  ls.size = labelSize;
  p.setBrush(Qt::NoBrush);
  // Light grid at every tick.
  QPen grid(QColor(225, 225, 225), 1);
  const double eps = 1e-9;
  auto ticks = [&](double lo, double hi, double step) {
    std::vector<double> v;
    const double first = std::ceil(lo / step - eps) * step;
    for (double t = first; t <= hi + step * eps; t += step) v.push_back(std::abs(t) < step * eps ? 0 : t);
    return v;
  };
  const std::vector<double> xt = ticks(xmin, xmax, xstep);
  const std::vector<double> yt = ticks(ymin, ymax, ystep);
  p.setPen(grid);
  for (double t : xt) p.drawLine(QPointF(X(t), box.top()), QPointF(X(t), box.bottom()));
  for (double t : yt) p.drawLine(QPointF(box.left(), Y(t)), QPointF(box.right(), Y(t)));
  p.setPen(QPen(kInk, 1.4));
  p.drawRect(box);
  for (double t : xt) {
    p.setPen(QPen(kInk, 1.4));
    p.drawLine(QPointF(X(t), box.bottom()), QPointF(X(t), box.bottom() + 5));
    draw(p, X(t), box.bottom() + 7 + labelSize * 0.9, num(t, xdec), ls, 0.5);
  }
  for (double t : yt) {
    p.setPen(QPen(kInk, 1.4));
    p.drawLine(QPointF(box.left() - 5, Y(t)), QPointF(box.left(), Y(t)));
    draw(p, box.left() - 8, Y(t) + labelSize * 0.35, num(t, ydec), ls, 1);
  }
  TextStyle ts = ls;
  ts.size = labelSize + 1;
  if (!xtitle.isEmpty())
    draw(p, box.center().x(), box.bottom() + 12 + labelSize * 2.0, xtitle, ts, 0.5);
  if (!ytitle.isEmpty()) draw(p, box.left() - 8, box.top() - 12, ytitle, ts, 0);
}

void Plot::curve(QPainter& p, const std::function<double(double)>& f, const QColor& c,
                 double width, double x0, double x1, Qt::PenStyle style, int n) const {
  if (std::isnan(x0)) x0 = xmin;
  if (std::isnan(x1)) x1 = xmax;
  std::vector<QPointF> pts;
  pts.reserve(n + 1);
  for (int i = 0; i <= n; ++i) {
    const double x = x0 + (x1 - x0) * i / n;
    pts.emplace_back(x, f(x));
  }
  polyline(p, pts, c, width, style);
}

void Plot::polyline(QPainter& p, const std::vector<QPointF>& pts, const QColor& c, double width,
                    Qt::PenStyle style) const {
  p.save();
  p.setClipRect(box.adjusted(-1, -1, 1, 1));
  QPen pen(c, width, style);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  QPainterPath path;
  bool open = false;
  for (const QPointF& d : pts) {
    if (!std::isfinite(d.x()) || !std::isfinite(d.y())) {
      open = false;
      continue;
    }
    // Keep far-away points finite for the painter; the clip does the rest.
    const double yy = std::clamp(Y(d.y()), box.top() - 2000, box.bottom() + 2000);
    const QPointF q(X(d.x()), yy);
    if (open) path.lineTo(q);
    else path.moveTo(q);
    open = true;
  }
  p.drawPath(path);
  p.restore();
}

void Plot::line(QPainter& p, double x0, double y0, double x1, double y1, const QColor& c,
                double width, Qt::PenStyle style) const {
  QPen pen(c, width, style);
  p.setPen(pen);
  p.drawLine(P(x0, y0), P(x1, y1));
}

void Plot::dot(QPainter& p, double x, double y, const QColor& c, double r) const {
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(c);
  p.drawEllipse(P(x, y), r, r);
  p.setBrush(Qt::NoBrush);
}

void Plot::arrow(QPainter& p, double x, double y, double dx, double dy, const QColor& c,
                 double size) const {
  const QPointF tip = P(x, y);
  QPointF d = P(x + dx, y + dy) - tip;
  const double len = std::hypot(d.x(), d.y());
  if (len <= 0) return;
  d /= len;
  const QPointF n(-d.y(), d.x());
  const QPointF back = tip - d * size;
  QPolygonF head;
  head << tip << back + n * (size * 0.42) << back - n * (size * 0.42);
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPolygon(head);
  p.setBrush(Qt::NoBrush);
}

void Plot::label(QPainter& p, double x, double y, const QString& src, const QColor& c,
                 double align, double size, bool halo) const {
  TextStyle st;
  st.size = size > 0 ? size : labelSize + 1;
  st.color = c;
  if (halo) {
    const Extent e = measure(src, st);
    const double left = X(x) - align * e.width;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRoundedRect(QRectF(left - 3, Y(y) - e.ascent - 2, e.width + 6, e.ascent + e.descent + 4),
                      3, 3);
    p.setBrush(Qt::NoBrush);
  }
  draw(p, X(x), Y(y), src, st, align);
}

}  // namespace gen
