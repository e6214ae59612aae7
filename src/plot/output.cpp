#include "plot/output.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/pngwriter.h"
#include "platform/system.h"
#include "plot/frame.h"
#include "plot/frameoptions.h"
#include "plot/metrics.h"
#include "state/module1.h"

namespace {

plot::MainWindowLink& mainWindow() {
  static plot::MainWindowLink link;
  return link;
}

// Canvas metrics from the main window's canvas at the current scale.
void screenMetrics() {
  if (mainWindow().screenMetrics) mainWindow().screenMetrics();
}

// The drawing scale of printing and export: the preference, or one half
// for its setting 0.
float outputScale() { return Module1::ipf != 0 ? static_cast<float>(Module1::ipf) : 0.5f; }

// Puts the screen's drawing state back when an export or a print leaves its
// scope, also through an exception: scale 1, the metrics of the main
// window, the Greek letters, and a repaint at screen scale.
class ScreenStateGuard {
 public:
  ScreenStateGuard()
      : alpha_(Module1::symbol_alpha), delta_(Module1::symbol_delta), phi_(Module1::symbol_phi) {}
  ~ScreenStateGuard() { restore(); }
  ScreenStateGuard(const ScreenStateGuard&) = delete;
  ScreenStateGuard& operator=(const ScreenStateGuard&) = delete;

  void restore() {
    if (restored_) return;
    restored_ = true;
    Module1::symbol_alpha = alpha_;
    Module1::symbol_delta = delta_;
    Module1::symbol_phi = phi_;
    Module1::pf = 1.0f;
    screenMetrics();
    if (mainWindow().refresh) mainWindow().refresh();
  }

 private:
  QString alpha_, delta_, phi_;
  bool restored_ = false;
};

// The export canvas: the main window's size times the export scale, each
// side truncated, with border and text size for that scale.
void setExportMetrics() {
  using namespace Module1;
  pf = outputScale();
  screenMetrics();
  const int width = static_cast<int>(std::trunc(static_cast<double>(pf) * canvaswidth));
  const int height = static_cast<int>(std::trunc(static_cast<double>(pf) * canvasheight));
  plot::setCanvasMetrics(width, height);
}

QString stampText(const QString& when) {
  return QStringLiteral(":") + when + QLatin1Char(' ');
}

// x of the time stamp: ending at the plot box's right edge, or centred on
// half of it for the two-half acid-base plot.
float stampX(platform::Graphics& g, const QString& text) {
  const double w = g.textWidth(text);
  const double right = Module1::xw(1.0f);
  return static_cast<float>(plot::outputOptions().stampCentred ? right * 0.5 - w * 0.5 : right - w);
}

// The export's stamp sits a quarter text height above the canvas bottom,
// where the x-axis title has its baseline.
void drawExportStamp(platform::Graphics& g, const QString& when) {
  if (Module1::istamp != 1) return;
  const QString text = stampText(when);
  const double y = Module1::canvasheight - g.textHeight() * 0.25;
  Module1::subscript(g, text, stampX(g, text), static_cast<float>(y));
}

// The printed page has room below the plot box: the stamp goes one border
// and one text line under it.
void drawPrintStamp(platform::Graphics& g, const QString& when) {
  if (Module1::istamp != 1) return;
  const QString text = stampText(when);
  const double y = static_cast<double>(Module1::yh(1.0f)) + Module1::bord + g.textHeight();
  Module1::subscript(g, text, stampX(g, text), static_cast<float>(y));
}

void reportUnwritable(const QString& path, const QString& reason) {
  platform::messageBox(QStringLiteral("The plot could not be saved as\n") + path + QStringLiteral("\n\n") +
                       (reason.isEmpty() ? QStringLiteral("The file could not be written.") : reason));
}

// Writes a file in one piece: it appears under its name only when every
// byte was written, so a failure never leaves a truncated file behind.
bool writeWhole(const QString& path, const std::function<bool(QIODevice&, QString*)>& write) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    reportUnwritable(path, file.errorString());
    return false;
  }
  QString error;
  if (!write(file, &error)) {
    file.cancelWriting();
    reportUnwritable(path, error.isEmpty() ? file.errorString() : error);
    return false;
  }
  if (!file.commit()) {
    reportUnwritable(path, file.errorString());
    return false;
  }
  return true;
}

// A Definitions picture on a printed page: as large as the page allows,
// its proportions kept, centred across the page.
void drawDefinitionOnPage(platform::Graphics& g, int width, int height) {
  if (!mainWindow().definitionPicture) return;
  const QImage picture = mainWindow().definitionPicture(Module1::itype);
  if (picture.isNull()) return;
  const QSizeF size = picture.deviceIndependentSize();
  if (size.isEmpty()) return;
  const double scale = std::min(width / size.width(), height / size.height());
  const double w = size.width() * scale, h = size.height() * scale;
  g.drawPicture(picture, (width - w) / 2.0, 0, w, h, 0, 0, size.width(), size.height());
}

}  // namespace

namespace plot {

void setMainWindowLink(MainWindowLink link) { mainWindow() = std::move(link); }

const MainWindowLink& mainWindowLink() { return mainWindow(); }

void drawForOutput(platform::Graphics& g) {
  g.setFontSize(Module1::textfontsize);
  g.setDrawingColor(platform::RGB(1, 1, 1));
  // A type without a draw function leaves the page blank.
  const OutputOptions output = outputOptions();
  if (output.what == Drawing::Plot && output.draw != nullptr) output.draw(g);
}

QString defaultFileBase() {
  using Module1::name;
  const int slot = outputOptions().noteSlot;
  return platform::fileBaseOfNote(slot >= 0 && slot <= name.upper() ? name(slot) : QString());
}

QString pageLayoutText(const QPageLayout& layout) {
  const QPageSize size = layout.pageSize();
  const QSizeF definition = size.definitionSize();
  const QMarginsF m = layout.margins();
  const auto num = [](double v) { return QString::number(v, 'g', 12); };
  return QStringList{QStringLiteral("layout1"),
                     QString::number(static_cast<int>(size.id())),
                     num(definition.width()),
                     num(definition.height()),
                     QString::number(static_cast<int>(size.definitionUnits())),
                     QString::number(static_cast<int>(layout.orientation())),
                     num(m.left()),
                     num(m.top()),
                     num(m.right()),
                     num(m.bottom()),
                     QString::number(static_cast<int>(layout.units()))}
      .join(QLatin1Char(';'));
}

bool pageLayoutFromText(const QString& text, QPageLayout* layout) {
  const QStringList f = text.split(QLatin1Char(';'));
  if (f.size() != 11 || f[0] != QLatin1String("layout1")) return false;
  bool ok = true;
  const auto integer = [&ok](const QString& s, int lo, int hi) {
    bool good = false;
    const int v = s.toInt(&good);
    if (!good || v < lo || v > hi) ok = false;
    return v;
  };
  const auto real = [&ok](const QString& s) {
    bool good = false;
    const double v = s.toDouble(&good);
    if (!good || !std::isfinite(v) || v < 0) ok = false;
    return v;
  };
  const int id = integer(f[1], 0, static_cast<int>(QPageSize::LastPageSize));
  const double width = real(f[2]), height = real(f[3]);
  const int sizeUnit = integer(f[4], 0, static_cast<int>(QPageSize::Cicero));
  const int orientation = integer(f[5], 0, 1);
  const QMarginsF margins(real(f[6]), real(f[7]), real(f[8]), real(f[9]));
  const int marginUnit = integer(f[10], 0, static_cast<int>(QPageLayout::Cicero));
  if (!ok) return false;
  const QPageSize size =
      id == QPageSize::Custom
          ? QPageSize(QSizeF(width, height), static_cast<QPageSize::Unit>(sizeUnit), QString(),
                      QPageSize::ExactMatch)
          : QPageSize(static_cast<QPageSize::PageSizeId>(id));
  if (!size.isValid()) return false;
  const QPageLayout result(size, static_cast<QPageLayout::Orientation>(orientation), margins,
                           static_cast<QPageLayout::Unit>(marginUnit));
  if (!result.isValid()) return false;
  *layout = result;
  return true;
}

bool printWithDialogs(QPrinter& printer) {
  QPageLayout layout = printer.pageLayout();
  if (!Module1::psettings.isEmpty() && pageLayoutFromText(Module1::psettings, &layout))
    printer.setPageLayout(layout);
  if (!platform::pageSetupDialog(printer)) return false;
  Module1::psettings = pageLayoutText(printer.pageLayout());
  if (!platform::printDialog(printer)) return false;
  return printPage(printer);
}

bool printPage(QPrinter& printer) {
  using namespace Module1;
  const QString when = platform::dateTimeText();
  QPainter painter;
  if (!painter.begin(&printer)) {
    const QString file = printer.outputFileName();
    platform::messageBox(QStringLiteral("The plot could not be printed: the printer could not be started.") +
                         (file.isEmpty() ? QString() : QStringLiteral("\n") + file));
    return false;
  }
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  ScreenStateGuard guard;

  // The page is drawn in units of 1/(72 pf) inch: the printable area in
  // points times the saving scale, so pens and text keep the proportions of
  // the screen and of the PNG export (in plain points, scale 4 would draw
  // 8-point lines beside 13-point text).
  pf = outputScale();
  const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
  const int width = std::max(1, static_cast<int>(std::trunc(area.width() * pf)));
  const int height = std::max(1, static_cast<int>(std::trunc(area.height() * pf)));
  const double dotsPerUnit = printer.resolution() / (72.0 * pf);
  painter.setViewport(0, 0, static_cast<int>(std::lround(width * dotsPerUnit)),
                      static_cast<int>(std::lround(height * dotsPerUnit)));
  painter.setWindow(0, 0, width, height);

  // A plot on a portrait page takes its upper half.
  plot::setCanvasMetrics(width, height > width ? height / 2 : height);
  platform::Graphics g(&painter, canvaswidth, canvasheight);
  if (outputOptions().what == Drawing::Picture) {
    drawDefinitionOnPage(g, width, height);
  } else {
    drawForOutput(g);
    drawPrintStamp(g, when);
  }
  const bool printed = painter.end();
  guard.restore();
  if (!printed) {
    platform::messageBox(QStringLiteral("The page could not be printed."));
    return false;
  }
  return true;
}

}  // namespace plot

namespace Module1 {

void printer() {
  QPrinter printer(QPrinter::HighResolution);
  plot::printWithDialogs(printer);
}

void saveplotpng() {
  const QString when = platform::dateTimeText();
  QImage image;
  {
    // The dialog below may let the main window repaint: the export scale
    // must be gone by then, so draw first and keep only the picture.
    ScreenStateGuard guard;
    setExportMetrics();
    platform::Picture picture(canvaswidth, canvasheight);
    if (picture.image().width() != canvaswidth || picture.image().height() != canvasheight ||
        picture.image().isNull()) {
      const QString size = QString::number(canvaswidth) + QStringLiteral(" x ") + QString::number(canvasheight);
      guard.restore();
      platform::messageBox(QStringLiteral("A picture of ") + size +
                           QStringLiteral(" pixels is too large to be made.\n"
                                          "Choose a smaller saving size in the preferences."));
      return;
    }
    plot::drawForOutput(picture.graphics());
    drawExportStamp(picture.graphics(), when);
    picture.finish();
    image = picture.image();
  }

  const std::optional<QString> path =
      platform::saveFileDialog(QStringLiteral("image/png"), plot::defaultFileBase() + QStringLiteral(".png"));
  if (!path) return;
  writeWhole(*path, [&image](QIODevice& device, QString* error) {
    return platform::writePng(image, device, error);
  });
}

void saveplotpdf() {
  const QString when = platform::dateTimeText();
  QByteArray pdf;
  {
    ScreenStateGuard guard;
    setExportMetrics();
    symbol_alpha = QStringLiteral("a");
    symbol_delta = QStringLiteral("d");
    symbol_phi = QStringLiteral("Fraction titrated");

    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // One canvas unit is one device unit of the document. Its resolution
    // follows the scale, so the page keeps the main window's size in points
    // at every saving size. Fonts are embedded and the streams compressed
    // by the writer itself.
    const int resolution = static_cast<int>(std::lround(72.0 * pf));
    writer.setResolution(resolution);
    writer.setCreator(QStringLiteral("Tarvo"));
    const double pointsPerUnit = 72.0 / resolution;
    const QPageSize page(QSizeF(canvasheight * pointsPerUnit, canvaswidth * pointsPerUnit),
                         QPageSize::Point, QString(), QPageSize::ExactMatch);
    writer.setPageLayout(QPageLayout(page, QPageLayout::Landscape, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    QPainter painter;
    if (!painter.begin(&writer)) {
      guard.restore();
      platform::messageBox(QStringLiteral("The PDF document could not be made."));
      return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    platform::Graphics g(&painter, canvaswidth, canvasheight);
    plot::drawForOutput(g);
    drawExportStamp(g, when);
    painter.end();
  }

  const std::optional<QString> path =
      platform::saveFileDialog(QStringLiteral("pdf"), plot::defaultFileBase() + QStringLiteral(".pdf"));
  if (!path) return;
  writeWhole(*path, [&pdf](QIODevice& device, QString*) {
    return device.write(pdf) == pdf.size();
  });
}

}  // namespace Module1
