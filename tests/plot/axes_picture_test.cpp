// Pictures of representative frames, for a person to look at.

#include <gtest/gtest.h>

#include <QFileInfo>

#include "frame_probe.h"

using namespace Module1;

namespace {

class AxesPicture : public frame_probe::FrameTest {
 protected:
  static QString save(platform::Picture& picture, const char* name) {
    const QString path = testing_support::outputDir() + QStringLiteral("/") + QLatin1String(name);
    EXPECT_TRUE(picture.savePng(path));
    return path;
  }
};

TEST_F(AxesPicture, TitrationFrameWithLegendBandAndBufferScale) {
  itype = 4;
  ibord = 4;
  no = 1;
  nK(1) = 3;
  ind = 1;
  ndicator(0) = 9;
  minx = 0;
  maxx = 4;
  miny = 0;
  maxy = 14;
  mytitle(0) = QStringLiteral("H3PO4 titrated with NaOH");
  icursor = 1;
  cursor_pos = QStringLiteral("2.5");
  platform::Picture picture(canvaswidth, canvasheight);
  platform::Graphics& g = picture.graphics();
  g.setFontSize(textfontsize);
  indicator(g);
  axes(g, symbol_phi, QStringLiteral("pH"), minx, maxx, miny, maxy, symbol_alpha);
  axes4(g, QStringLiteral("Buffer capacity"), QStringLiteral("0.125"), -1);
  const QString path = save(picture, "axes_titration_frame.png");
  EXPECT_GT(QFileInfo(path).size(), 1000);
}

TEST_F(AxesPicture, MasterIonLogFrameWithActivityTitle) {
  itype = 22;
  ibord = 5;  // the master-ion plots widen the margin for their legend
  no = 1;
  iDavies(1) = 1;
  masterion(1) = QStringLiteral("Ag+");
  nK(1) = 2;
  speciesname(0, 1) = QStringLiteral("Ag+");
  speciesname(1, 1) = QStringLiteral("AgNH3+");
  speciesname(2, 1) = QStringLiteral("Ag(NH3)2+");
  constantspeciesvalue(1) = 0.01f;
  constantspeciesname(1) = QStringLiteral("AgCl(s)");
  mytitle(2) = QStringLiteral("Silver ammine complexes");
  platform::Picture picture(canvaswidth, canvasheight);
  platform::Graphics& g = picture.graphics();
  g.setFontSize(textfontsize);
  axes(g, QStringLiteral("pAg"), QStringLiteral("Log C"), 0, 14, 0, 9, QString());
  save(picture, "axes_log_frame.png");
}

TEST_F(AxesPicture, VoltammogramFrameWithRotatedCurrentTitle) {
  itype = 36;
  IUPAC = 1;
  mytitle(6) = QStringLiteral("Fe+3 / Fe+2");
  platform::Picture picture(canvaswidth, canvasheight);
  platform::Graphics& g = picture.graphics();
  g.setFontSize(textfontsize);
  axes(g, QStringLiteral("Volts"), QStringLiteral("i, mA"), -0.2f, 0.8f, -0.03f, 0.05f, QString());
  save(picture, "axes_current_frame.png");
}

}  // namespace
