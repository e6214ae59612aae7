// Species legends: every name drawn whole inside the canvas at every main
// window size Preferences offers, since a name cut at the canvas edge loses
// its charge and reads as another species; entries that fit stay where the
// legend puts them.

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <vector>

#include "platform/graphics.h"
#include "plot/axes_parts.h"
#include "plot/frame.h"
#include "plot/metrics.h"
#include "shell/typetable.h"
#include "state/module1.h"
#include "support/fixture.h"
#include "support/masterion_series.h"
#include "support/redox_series.h"
#include "windows/misc/windowpreferences.h"
#include "windows/pourbaix/pourbaixrows.h"

using namespace Module1;
using platform::DrawKind;
using platform::DrawOp;

namespace {

class Legend : public testing_support::TarvoTest {
 protected:
  static std::vector<DrawOp> draw(int type) {
    itype = type;
    platform::Graphics g(canvaswidth, canvasheight);
    g.startRecording();
    types::drawPlot(g);
    return g.ops();
  }
  // Every text run's extent, as the recording measures it in the font it
  // was drawn in, lies across the canvas.
  static void expectInside(const std::vector<DrawOp>& ops, const std::string& what) {
    const double right = static_cast<double>(x0) + canvaswidth;
    int texts = 0;
    for (const DrawOp& op : ops) {
      if (op.kind != DrawKind::Text) continue;
      ++texts;
      EXPECT_GE(op.x1, x0 - 1e-3) << what << ": \"" << op.text.toStdString() << "\" starts left of the canvas";
      EXPECT_LE(op.x2, right + 1e-3) << what << ": \"" << op.text.toStdString() << "\" ends at " << op.x2
                                     << ", past the canvas edge " << right;
    }
    EXPECT_GT(texts, 0) << what;
  }
  static std::string sizeName(const WindowPreferences::SizeRow& row) { return row.caption; }
};

// Series 1 as the master-ion window stores the silver chloride example,
// with the longest name a user of the copper-ammonia system types.
void storeMasterIonExample() {
  testing_support::storeMaster(1, QStringLiteral("Ag+"),
                               {{QStringLiteral("Ag+"), QStringLiteral("-9.7"), QStringLiteral("-1")},
                                {QStringLiteral("AgCl(aq)"), QStringLiteral("-6.4"), QStringLiteral("0")},
                                {QStringLiteral("AgCl2-"), QStringLiteral("-4.4"), QStringLiteral("1")},
                                {QStringLiteral("AgCl3-2"), QStringLiteral("-3.4"), QStringLiteral("2")},
                                {QStringLiteral("Cu(NH3)2+2"), QStringLiteral("-3.7"), QStringLiteral("3")}});
}

TEST_F(Legend, ExampleNamesAreDrawnWholeInsideTheCanvasAtEveryWindowSize) {
  struct Case {
    const char* what;
    int type;
    std::function<void()> store;
  };
  std::vector<Case> cases;
  // The redox examples hold the longest names (MnO4-2, NH3OH+, Fe(OH)3(s)):
  // log-concentration and fraction plots, legend beside the box.
  for (int example = 1; example <= 5; ++example)
    for (int type : {31, 32})
      cases.push_back({"redox example", type, [example] { testing_support::storeRedoxExample(1, example); }});
  for (int type : {21, 22})
    cases.push_back({"master-ion example", type, storeMasterIonExample});
  for (const pourbaix::Example* e : {&pourbaix::ironExample(), &pourbaix::sulfurExample()})
    cases.push_back({"Pourbaix example", 39, [e] { pourbaix::storeSeries(1, pourbaix::exampleTexts(*e)); }});

  for (const WindowPreferences::SizeRow& size : WindowPreferences::sizeRows()) {
    if (size.width == 0) continue;
    for (const Case& c : cases) {
      reset();
      no = 1;
      no2 = 1;
      plot::setCanvasMetrics(size.width, size.height);
      c.store();
      expectInside(draw(c.type), std::string(c.what) + " type " + std::to_string(c.type) + " in " + sizeName(size));
    }
  }
}

TEST_F(Legend, EntriesThatFitStayAndOthersEndABlankShortOfTheCanvasEdge) {
  plot::setCanvasMetrics(640, 480);
  const double right = static_cast<double>(x0) + canvaswidth;
  struct Case {
    const char* text;
    double x;
    bool moves;
  };
  const Case cases[] = {
      {" MnO4-2", 500, false},  // ends well inside: drawn where placed
      {" MnO4-2", 600, true},   // would lose its charge at the edge
      {" Cu(NH3)2+2", 590, true},
      {"Fe+3", 0, false},
  };
  for (const Case& c : cases) {
    platform::Graphics g(canvaswidth, canvasheight);
    g.setFontSize(textfontsize);
    const QString text = QString::fromLatin1(c.text);
    const double width = formulaWidth(g, text);
    g.startRecording();
    plot::frame::legendEntry(g, text, c.x, 100);
    platform::Graphics plain(canvaswidth, canvasheight);
    plain.setFontSize(textfontsize);
    plain.startRecording();
    const double x = c.moves ? right - g.textWidth(QStringLiteral(" ")) - width : c.x;
    subscript(plain, text, static_cast<float>(x), 100);
    ASSERT_EQ(g.ops().size(), plain.ops().size()) << c.text;
    for (size_t i = 0; i < g.ops().size(); ++i) {
      EXPECT_NEAR(g.ops()[i].x1, plain.ops()[i].x1, 1e-3) << c.text << " piece " << i;
      EXPECT_EQ(g.ops()[i].y1, plain.ops()[i].y1) << c.text << " piece " << i;
      EXPECT_EQ(g.ops()[i].text, plain.ops()[i].text) << c.text;
      EXPECT_LE(g.ops()[i].x2, right) << c.text;
    }
    EXPECT_EQ(g.fontSize(), textfontsize);
  }
}

TEST_F(Legend, ANameWiderThanTheCanvasIsDrawnWholeInASmallerFont) {
  plot::setCanvasMetrics(640, 480);
  QString name;
  for (int k = 0; k < 12; ++k) name += QStringLiteral("Cu(NH3)4");
  name += QStringLiteral("+2");
  // The right-aligned legends and those beside the box alike.
  for (const double x : {0.0, 500.0}) {
    platform::Graphics g(canvaswidth, canvasheight);
    g.setFontSize(textfontsize);
    ASSERT_GT(formulaWidth(g, name), canvaswidth);
    g.startRecording();
    plot::frame::legendEntry(g, name, x, 100);
    QString drawn;
    for (const DrawOp& op : g.ops()) {
      drawn += op.text;
      EXPECT_LT(op.fontSize, textfontsize);
      EXPECT_GE(op.x1, x0);
      EXPECT_LE(op.x2, canvaswidth);
    }
    EXPECT_EQ(drawn, name);
    EXPECT_EQ(g.fontSize(), textfontsize);
  }
}

// A person can look at them: the manganese and nitrogen examples and a
// master-ion system with a copper-ammonia complex in the smallest window.
TEST_F(Legend, PicturesOfLongNamesInTheSmallestWindow) {
  struct Case {
    const char* file;
    int type;
    std::function<void()> store;
  } cases[] = {
      {"legend_manganese_640x480.png", 31, [] { testing_support::storeRedoxExample(1, 3); }},
      {"legend_nitrogen_640x480.png", 32, [] { testing_support::storeRedoxExample(1, 4); }},
      {"legend_master_ion_640x480.png", 22, storeMasterIonExample},
  };
  for (const Case& c : cases) {
    reset();
    no = 1;
    no2 = 1;
    itype = c.type;
    plot::setCanvasMetrics(640, 480);
    c.store();
    platform::Picture picture(canvaswidth, canvasheight);
    types::drawPlot(picture.graphics());
    picture.finish();
    EXPECT_TRUE(picture.savePng(testing_support::outputDir() + "/" + c.file));
  }
}

}  // namespace
