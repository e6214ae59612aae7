#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>

#include "platform/graphics.h"
#include "plot/frame.h"
#include "plot/output.h"
#include "shell/commands.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/environment.h"
#include "support/fixture.h"
#include "support/picture.h"
#include "support/series.h"

using namespace Module1;

namespace {

const QString kAlpha = QString(QChar(0x03B1));
const QString kDelta = QString(QChar(0x03B4));
const QString kPhi = QStringLiteral("Fraction titrated, ") + QChar(0x03D5);

// Runs a poppler tool; nothing (after a failure naming its package) when it
// is not installed.
std::optional<QByteArray> poppler(const char* tool, const QStringList& args) {
  const QString exe = testing_support::toolPath(tool);
  if (exe.isEmpty()) return std::nullopt;
  QProcess p;
  p.start(exe, args);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return QByteArray();
  return p.readAllStandardOutput();
}

// The page of a PDF as a small picture, through a real reader.
std::optional<QImage> renderPdf(const QString& pdf, const QString& prefix) {
  if (!poppler("pdftoppm", {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("20"),
                            QStringLiteral("-singlefile"), pdf, prefix}))
    return std::nullopt;
  return QImage(prefix + QStringLiteral(".png"));
}

// Bounding box of the pixels where two pictures of one size differ.
QRect differenceBox(const QImage& a, const QImage& b) {
  QRect box;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

class PlotOutput : public testing_support::TarvoTest {
 protected:
  void SetUp() override {
    TarvoTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    setWindow(1000, 750);
    // A small acetic-acid plot: the tests are about the output, not the plot.
    testing_support::setAcid(1, {-4.76}, 0.1);
    itype = 2;
    no = no2 = 1;
    istamp = 0;
  }

  void setWindow(int width, int height) {
    Window1::instance()->setWidth(width);
    Window1::instance()->setHeight(height);
    Module1::screen();
  }

  QString path(const QString& name) const { return dir.filePath(name); }

  QImage exportPng(const QString& name) {
    script->queueSaveFile(path(name));
    saveplotpng();
    return QImage(path(name));
  }

  // Scale 1, the main window's metrics and the Greek letters, as on screen.
  void expectScreenState() {
    const int w = Window1::instance()->Width(), h = Window1::instance()->Height();
    EXPECT_EQ(pf, 1.0f);
    EXPECT_EQ(canvaswidth, w);
    EXPECT_EQ(canvasheight, h);
    EXPECT_EQ(bord, std::min(w, h) / 20);
    EXPECT_EQ(symbol_alpha, kAlpha);
    EXPECT_EQ(symbol_delta, kDelta);
    EXPECT_EQ(symbol_phi, kPhi);
  }

  QTemporaryDir dir;
};

using Export = void (*)();
struct Command {
  const char* name;
  Export run;
  const char* extension;
};
const Command kExports[] = {{"png", saveplotpng, ".png"}, {"pdf", saveplotpdf, ".pdf"}};

TEST_F(PlotOutput, PictureSizeFollowsTheSavingSize) {
  struct Case {
    int ipf, width, height, pictureWidth, pictureHeight;
  };
  for (const Case c : {Case{4, 1000, 750, 4000, 3000}, Case{0, 1001, 751, 500, 375},
                       Case{2, 640, 480, 1280, 960}}) {
    SCOPED_TRACE(c.ipf);
    setWindow(c.width, c.height);
    ipf = c.ipf;
    const QImage picture = exportPng(QStringLiteral("size.png"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(c.pictureWidth, c.pictureHeight));
    // White where nothing is drawn, the plot where it is.
    EXPECT_EQ(picture.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_TRUE(testing_support::inkIn(picture, picture.rect()));
    expectScreenState();
    if (c.ipf == 4) QFile::copy(path(QStringLiteral("size.png")),
                                testing_support::outputDir() + QStringLiteral("/output_export_scale4.png"));
    QFile::remove(path(QStringLiteral("size.png")));
  }
}

TEST_F(PlotOutput, ScreenStateIsBackBeforeTheSaveDialogOpens) {
  // A repaint while the dialog is up must draw at screen scale.
  for (const Command& c : kExports) {
    SCOPED_TRACE(c.name);
    float pfSeen = 0;
    int widthSeen = 0;
    QString phiSeen;
    script->onUnexpected = [&](const QString&) {
      pfSeen = pf;
      widthSeen = canvaswidth;
      phiSeen = symbol_phi;
    };
    c.run();  // nothing queued: the dialog is "cancelled" after the check
    EXPECT_EQ(pfSeen, 1.0f);
    EXPECT_EQ(widthSeen, 1000);
    EXPECT_EQ(phiSeen, kPhi);
    expectScreenState();
  }
}

TEST_F(PlotOutput, DefaultNameIsTheCleanedFamilyNote) {
  struct Case {
    int type;
    int slot;
    QString note;
    QString base;
  };
  const Case cases[] = {
      {2, 0, QString(), QStringLiteral("Tarvo")},
      {10, 0, QStringLiteral("Acetic acid"), QStringLiteral("Acetic acid")},
      {15, 1, QStringLiteral("Cu ammonia"), QStringLiteral("Cu ammonia")},
      {40, 4, QStringLiteral("Stacked"), QStringLiteral("Stacked")},
      {2, 1, QStringLiteral("other family"), QStringLiteral("Tarvo")},
      {2, 0, QStringLiteral("../etc/pH 1\\2"), QStringLiteral("..etcpH 12")},
      {2, 0, QStringLiteral(":Fe+3 SO4-2"), QStringLiteral("Fe+3 SO4-2")},
      {2, 0, QStringLiteral("::x"), QStringLiteral(":x")},
      {2, 0, QStringLiteral("a\tb\nc\x7f"), QStringLiteral("abc")},
      {2, 0, QStringLiteral(" : / "), QStringLiteral("Tarvo")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note.toStdString());
    for (int i = 0; i <= name.upper(); ++i) name(i) = QString();
    itype = c.type;
    name(c.slot) = c.note;
    EXPECT_EQ(plot::defaultFileBase(), c.base);
  }
  // The dialogs get the name with the type's extension.
  for (int i = 0; i <= name.upper(); ++i) name(i) = QString();
  itype = 2;
  name(0) = QStringLiteral("a/b");
  for (const Command& c : kExports) {
    script->queueSaveFile(std::nullopt);
    c.run();
  }
  EXPECT_EQ(script->saveRequests(),
            QStringList({QStringLiteral("image/png|ab.png"), QStringLiteral("pdf|ab.pdf")}));
}

TEST_F(PlotOutput, CancelWritesNothingAndRestoresTheScreen) {
  for (const Command& c : kExports) {
    SCOPED_TRACE(c.name);
    script->queueSaveFile(std::nullopt);
    c.run();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    expectScreenState();
  }
}

TEST_F(PlotOutput, UnwritableFileIsReportedAndLeavesNothing) {
  for (const Command& c : kExports) {
    SCOPED_TRACE(c.name);
    const QString target = path(QStringLiteral("missing/plot")) + QLatin1String(c.extension);
    script->queueSaveFile(target);
    c.run();
    const QStringList messages = takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(target)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("No such file"), Qt::CaseInsensitive))
        << messages[0].toStdString();
    EXPECT_FALSE(QFile::exists(target));
    expectScreenState();
  }
}

TEST_F(PlotOutput, ExceptionWhileDrawingStillRestoresTheScreen) {
  no = 25;  // beyond the series bound: the renderer throws
  for (const Command& c : kExports) {
    SCOPED_TRACE(c.name);
    EXPECT_ANY_THROW(c.run());
    expectScreenState();
  }
}

TEST_F(PlotOutput, PdfIsOneLandscapePageWithPlainLetters) {
  // A titration in fraction titrated: its x title uses the phi text.
  testing_support::setAcid(1, {-4.76}, 0.1, 0.1);
  itype = 3;
  const QString pdf = path(QStringLiteral("plot.pdf"));
  script->queueSaveFile(pdf);
  saveplotpdf();
  ASSERT_TRUE(QFile::exists(pdf));
  expectScreenState();
  QFile::copy(pdf, testing_support::outputDir() + QStringLiteral("/output_export.pdf"));

  const auto info = poppler("pdfinfo", {pdf});
  ASSERT_TRUE(info);
  const QString infoText = QString::fromUtf8(*info);
  const auto field = [&infoText](const char* key) {
    const QRegularExpression re(QString::fromLatin1(key) + QStringLiteral(":\\s+([^\\n]*)"));
    return re.match(infoText).captured(1).trimmed();
  };
  EXPECT_EQ(field("Pages"), QStringLiteral("1"));
  EXPECT_EQ(field("Creator"), QStringLiteral("Tarvo"));
  // The page keeps the main window's size, in points, at every saving size.
  EXPECT_EQ(field("Page size"), QStringLiteral("1000 x 750 pts"));

  const auto page = renderPdf(pdf, path(QStringLiteral("page")));
  ASSERT_TRUE(page && !page->isNull());
  EXPECT_GT(page->width(), page->height());
  EXPECT_TRUE(testing_support::inkIn(*page, page->rect()));

  const QString text = QString::fromUtf8(
      poppler("pdftotext", {pdf, QStringLiteral("-")}).value_or(QByteArray()));
  EXPECT_TRUE(text.contains(QStringLiteral("Fraction titrated"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QChar(0x03D5)));
}

TEST_F(PlotOutput, StampOnlyWhenAskedForAndUnderThePlotBox) {
  // The difference between a picture with and without the stamp is the
  // stamp: right-aligned at the box's right edge, or centred on half of it
  // for the two-half plot, on the canvas's last text line.
  ipf = 1;
  for (const int type : {2, 10}) {
    SCOPED_TRACE(type);
    itype = type;
    istamp = 0;
    const QImage without = exportPng(QStringLiteral("plain.png"));
    istamp = 1;
    const QImage with = exportPng(QStringLiteral("stamped.png"));
    ASSERT_EQ(without.size(), with.size());
    const QRect stamp = differenceBox(without, with);
    ASSERT_FALSE(stamp.isEmpty());
    const double right = xw(1);
    EXPECT_GT(stamp.top(), yh(1) + bord);
    EXPECT_LT(stamp.bottom(), canvasheight);
    if (type == 10) {
      EXPECT_NEAR(stamp.center().x(), right * 0.5, 0.02 * canvaswidth);
    } else {
      EXPECT_LE(stamp.right(), right + 1);
      EXPECT_GT(stamp.right(), right - 0.03 * canvaswidth);
    }
    EXPECT_GT(stamp.width(), 0.05 * canvaswidth);  // a date and a time, not a speck
  }
}

// A printer writing a PDF file, so the printed page can be read back.
struct PdfPrinter {
  explicit PdfPrinter(const QString& file, QPageSize::PageSizeId size, QPageLayout::Orientation o)
      : printer(QPrinter::HighResolution) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageLayout(QPageLayout(QPageSize(size), o, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
  }
  QPrinter printer;
};

TEST_F(PlotOutput, PrintedPageUsesHalfAPortraitPage) {
  struct Case {
    const char* name;
    int type;
    QPageLayout::Orientation orientation;
    std::optional<bool> lowerHalfInked;
  };
  // A Definitions picture keeps its proportions: how much of the page it
  // fills depends on the picture.
  const Case cases[] = {{"portrait", 2, QPageLayout::Portrait, false},
                        {"landscape", 2, QPageLayout::Landscape, true},
                        {"definitions", 41, QPageLayout::Portrait, std::nullopt}};
  istamp = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    itype = c.type;
    const QString pdf = path(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
    {
      PdfPrinter p(pdf, QPageSize::A4, c.orientation);
      EXPECT_TRUE(plot::printPage(p.printer));
    }
    expectScreenState();
    QFile::copy(pdf, testing_support::outputDir() + QStringLiteral("/output_print_") +
                         QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
    const auto page = renderPdf(pdf, path(QString::fromLatin1(c.name)));
    ASSERT_TRUE(page);
    ASSERT_FALSE(page->isNull());
    EXPECT_EQ(page->width() > page->height(), c.orientation == QPageLayout::Landscape);
    const int half = page->height() / 2;
    EXPECT_TRUE(testing_support::inkIn(*page, QRect(0, 0, page->width(), half)));
    if (c.lowerHalfInked) {
      EXPECT_EQ(testing_support::inkIn(*page, QRect(0, half + 2, page->width(), page->height() - half - 4)),
                *c.lowerHalfInked);
    }
  }
}

TEST_F(PlotOutput, PrinterDialogsCancelAndPageSetupIsRemembered) {
  const QString pdf = path(QStringLiteral("print.pdf"));
  {
    // Page set-up cancelled: no print dialog, nothing kept, nothing printed.
    PdfPrinter p(pdf, QPageSize::A4, QPageLayout::Portrait);
    script->queuePageSetup(false);
    EXPECT_FALSE(plot::printWithDialogs(p.printer));
    EXPECT_TRUE(psettings.isEmpty());
  }
  {
    // Print dialog cancelled: the page set-up is kept for the next time.
    PdfPrinter p(pdf, QPageSize::A5, QPageLayout::Landscape);
    script->queuePageSetup(true);
    script->queuePrint(false);
    EXPECT_FALSE(plot::printWithDialogs(p.printer));
    EXPECT_FALSE(psettings.isEmpty());
  }
  EXPECT_FALSE(QFile::exists(pdf));
  {
    // The next printer starts from the kept page set-up.
    PdfPrinter p(pdf, QPageSize::A4, QPageLayout::Portrait);
    script->queuePageSetup(true);
    script->queuePrint(true);
    EXPECT_TRUE(plot::printWithDialogs(p.printer));
    EXPECT_EQ(p.printer.pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_EQ(p.printer.pageLayout().orientation(), QPageLayout::Landscape);
  }
  EXPECT_TRUE(QFile::exists(pdf));
  expectScreenState();
}

TEST_F(PlotOutput, PageLayoutTextRoundTrips) {
  const QPageLayout layouts[] = {
      QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0.5, 0.25, 0.5, 1),
                  QPageLayout::Inch),
      QPageLayout(QPageSize(QSizeF(300, 200.5), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                  QPageLayout::Landscape, QMarginsF(12, 8, 12, 8), QPageLayout::Millimeter)};
  for (const QPageLayout& layout : layouts) {
    QPageLayout back;
    ASSERT_TRUE(plot::pageLayoutFromText(plot::pageLayoutText(layout), &back));
    EXPECT_TRUE(back.isEquivalentTo(layout)) << plot::pageLayoutText(layout).toStdString();
    EXPECT_EQ(back.units(), layout.units());
  }
  QPageLayout untouched;
  for (const char* bad : {"", "layout1;0", "layout1;999;0;0;0;0;0;0;0;0;0", "nonsense;1;2;3;4;5;6;7;8;9;0",
                          "layout1;0;210;297;0;7;10;10;10;10;0"})
    EXPECT_FALSE(plot::pageLayoutFromText(QString::fromLatin1(bad), &untouched)) << bad;
}

TEST_F(PlotOutput, FileMenuCommandsAreWired) {
  // Start-up registers the three commands; choosing one runs the export.
  script->queueSaveFile(std::nullopt);
  shell::commands::savePng();
  script->queueSaveFile(std::nullopt);
  shell::commands::savePdf();
  EXPECT_EQ(script->saveRequests().size(), 2);
  script->queuePageSetup(false);
  shell::commands::print();
}

}  // namespace
