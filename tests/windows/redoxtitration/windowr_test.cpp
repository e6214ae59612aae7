// The redox titration window: store and retrieve, the roles and the title,
// the "mL" box and its warning, clear, the layout of the stacked type, the
// half reactions drawn between the fields, the examples and the navigator.

#include "windows/redoxtitration/windowr.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/numericfield.h"
#include "platform/numtext.h"
#include "plot/redoxtitration.h"
#include "shell/commands.h"
#include "state/module1.h"
#include "support/renderer.h"
#include "support/windows.h"

using namespace Module1;
using platform::DrawKind;
using platform::DrawOp;

namespace {

class WindowRTest : public testing_support::WindowTest {
 protected:
  static WindowR* open(int type) {
    chooseType(type);
    return WindowR::instance();
  }
  static void setSpecies(WindowR* w, std::vector<QString> texts) {
    texts.resize(8);
    for (size_t i = 0; i < 8; ++i) w->EditField1[i]->setText(texts[i]);
  }
  // Row r (1..6): electrons, H+, H2O, E°.
  static void setRow(WindowR* w, int r, const QString& n, const QString& h, const QString& water,
                     const QString& e0) {
    const auto k = static_cast<size_t>(r - 1);
    w->EditField2[k]->setText(n);
    w->EditField3[k]->setText(h);
    w->EditField10[k]->setText(water);
    w->EditField4[k]->setText(e0);
  }
  // The species texts of the half-reaction rows as painted: row (1..6) ->
  // {left text, right text}, read from where each was drawn.
  static std::pair<QString, QString> rowSpecies(const std::vector<DrawOp>& ops, WindowR* w, int row) {
    platform::Graphics m(WindowR::kWidth, WindowR::kHeight);
    const double th = m.textHeight();
    const double y = row <= 3 ? std::trunc(th + 42) + 35 * row : std::trunc(th + 220) + 35 * (row - 3);
    QString left, right;
    for (const DrawOp& o : ops) {
      if (o.kind != DrawKind::Text || std::fabs(o.y1 - y) > 0.3 * th) continue;
      if (o.x1 < 55) left += o.text;
      else if (o.x1 >= 205 && o.x1 < 270) right += o.text;
    }
    (void)w;
    return {left, right};
  }
};

// ---------------------------------------------------------------- the form

TEST_F(WindowRTest, OpensBesideTheMainWindowWithItsForm) {
  WindowR* w = open(33);
  EXPECT_TRUE(windowRisopen);
  EXPECT_EQ(w->windowTitle(), "Redox titration");
  EXPECT_EQ(w->EditField5->text(), "0");
  EXPECT_EQ(w->PopupMenu1->itemText(0), "analyte (flask)");
  EXPECT_EQ(w->PopupMenu2->itemText(0), "titrant (buret)");
  for (QWidget* hidden : std::initializer_list<QWidget*>{w->GroupBox2, w->PushButton2, w->PushButton3,
                                                        w->LabelOverlay, w->EditField9, w->Label3, w->StaticText4,
                                                        w->LabelExample})
    EXPECT_FALSE(visible(w, hidden)) << hidden->objectName().toStdString();
  EXPECT_TRUE(visible(w, w->Label10)) << "fraction titrated while mL is off";
  EXPECT_EQ(w->PushButton4->height(), 30);
  // The set members carry their index from 1.
  EXPECT_EQ(w->EditField1[7]->property("index").toInt(), 8);
  EXPECT_EQ(w->EditField10[5]->property("index").toInt(), 6);
  EXPECT_EQ(w->EditField10[5]->objectName(), "EditField10");
  // Every caption shows whole.
  for (QLabel* l : w->findChildren<QLabel*>()) {
    if (l->wordWrap() || l->text().contains('\n')) continue;
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->objectName().toStdString();
  }
  w->Close();
  EXPECT_FALSE(windowRisopen);

  // Type 40: the pH pair gives way to the note that the pH varies.
  w = open(40);
  EXPECT_FALSE(visible(w, w->EditField5));
  EXPECT_FALSE(visible(w, w->StaticText1));
  EXPECT_TRUE(visible(w, w->StaticText4));
}

// ---------------------------------------------------------------- store and retrieve

TEST_F(WindowRTest, StoreAndRetrieveKeepTextsAsTypedAndNumbersAsStored) {
  WindowR* w = open(33);
  setSpecies(w, {"Fe(s)", "", "Fe+3", "", "MnO4-", "MnO4-2", "", "Mn+2"});
  setRow(w, 1, "2", "0", "0", "-0.44");
  setRow(w, 4, "5", "8", "4", "1.507");
  setRow(w, 6, "x", "", "", "");
  w->EditField5->setText("2.50");
  w->EditField6->setText("0.241");
  w->EditField7->setText("0.100");
  w->EditField8->setText("0.02");
  w->EditField9->setText("abc");
  name(3) = "my note";
  w->store(1);

  EXPECT_EQ(iMs(1), 1);
  EXPECT_EQ(nK(1), 2) << "a gap does not lower the count";
  EXPECT_EQ(nK2(1), 3);
  EXPECT_FLOAT_EQ(ER(0, 1, 1), -0.44f);
  EXPECT_FLOAT_EQ(ER(1, 4, 1), 5);
  EXPECT_FLOAT_EQ(ER(2, 4, 1), 8);
  EXPECT_FLOAT_EQ(ER(3, 4, 1), 4);
  EXPECT_FLOAT_EQ(ER(1, 6, 1), 0) << "not a number reads as 0";
  EXPECT_FLOAT_EQ(pH(1), 2.5f);
  EXPECT_FLOAT_EQ(ref(1), 0.241f);
  EXPECT_FLOAT_EQ(C(1), 0.1f);
  EXPECT_FLOAT_EQ(mL(1), 0);
  EXPECT_EQ(ERtext(0, 0, 1), "my note");
  EXPECT_EQ(ERtext(4, 1, 1), "-0.44");
  EXPECT_EQ(speciesname(4, 1), "MnO4-") << "type 33 keeps the window's order";
  EXPECT_EQ(speciesname(8, 1), "H+") << "entries 8 and 9 keep their values";

  // The solid flag: "(s)" after the first character, in any case.
  for (auto [text, solid] : {std::pair{"FE(S)", 1}, std::pair{"(s)Fe", 0}, std::pair{"Fe", 0}}) {
    w->EditField1[0]->setText(text);
    w->store(1);
    EXPECT_EQ(iMs(1), solid) << text;
  }

  // Page away and back: texts as typed, the five numbers as stored.
  w->EditField1[0]->setText("Fe(s)");
  w->store(1);
  setSpecies(w, {});
  w->EditField7->setText("9");
  name(3) = QString();
  w->retrieve(1);
  EXPECT_TRUE(doprocess);
  EXPECT_EQ(w->EditField1[0]->text(), "Fe(s)");
  EXPECT_EQ(w->EditField1[7]->text(), "Mn+2");
  EXPECT_EQ(w->EditField4[0]->text(), "-0.44");
  EXPECT_EQ(w->EditField2[5]->text(), "x");
  EXPECT_EQ(w->EditField5->text(), "2.5");
  EXPECT_EQ(w->EditField7->text(), "0.1");
  EXPECT_EQ(w->EditField9->text(), "0");
  EXPECT_EQ(name(3), "my note");

  // Both pop-ups show the series' role.
  ior(1) = 1;
  w->retrieve(1);
  EXPECT_EQ(w->PopupMenu1->currentIndex(), 1);
  EXPECT_EQ(w->PopupMenu2->currentIndex(), 1);
}

TEST_F(WindowRTest, TheFractionLegendListsTheOxidantFromItsLowestForm) {
  WindowR* w = open(34);
  struct Case {
    std::vector<QString> species;
    std::vector<QString> legend;  // speciesname(4..9)
  } cases[] = {
      {{"Sn+2", "Sn+4", "", "", "Fe+3", "Fe+2"}, {"Fe+2", "Fe+3", "", "", "", ""}},
      {{"a", "b", "", "", "A", "B", "C"}, {"C", "B", "A", "", "", ""}},
      {{"a", "b", "", "", "A", "B", "C", "D"}, {"D", "C", "B", "A", "", ""}},
  };
  for (const Case& c : cases) {
    setSpecies(w, c.species);
    w->store(1);
    for (int e = 4; e <= 9; ++e) EXPECT_EQ(speciesname(e, 1), c.legend[static_cast<size_t>(e - 4)]) << e;
    EXPECT_EQ(speciesname(0, 1), c.species[0]);
  }
}

// ---------------------------------------------------------------- roles, mL, clear

TEST_F(WindowRTest, RoleChangeMovesBothPopUpsAndComposesTheTitle) {
  WindowR* w = open(33);
  setSpecies(w, {"Fe+2", "Fe+3", "", "", "Ce+4", "Ce+3"});
  w->PopupMenu1->setCurrentIndex(1);
  EXPECT_EQ(w->PopupMenu2->currentIndex(), 1);
  EXPECT_EQ(ior(1), 1);
  EXPECT_EQ(name(3), "Titration of Ce+4 with Fe+2");
  EXPECT_EQ(mytitle(5), name(3));
  w->PopupMenu2->setCurrentIndex(0);
  EXPECT_EQ(w->PopupMenu1->currentIndex(), 0);
  EXPECT_EQ(ior(1), 0);
  EXPECT_EQ(mytitle(5), "Titration of Fe+2 with Ce+4");
  // Empty species: the title still reads through.
  setSpecies(w, {});
  w->PopupMenu2->setCurrentIndex(1);
  EXPECT_EQ(name(3), "Titration of  with ");
}

TEST_F(WindowRTest, TheMLBoxShowsTheVolumeAndItsWarning) {
  WindowR* w = open(33);
  w->CheckboxmL->setChecked(true);
  EXPECT_EQ(imL, 1);
  EXPECT_TRUE(visible(w, w->EditField9));
  EXPECT_TRUE(visible(w, w->Label3)) << "no volume stored";
  EXPECT_FALSE(visible(w, w->Label10));
  w->EditField9->setText("25");
  w->PushButton4->click();
  EXPECT_FALSE(visible(w, w->Label3));
  w->EditField9->setText("-5");
  w->PushButton4->click();
  EXPECT_FALSE(visible(w, w->Label3)) << "a negative volume raises no warning";
  w->EditField9->setText("");
  w->PushButton4->click();
  EXPECT_TRUE(visible(w, w->Label3));
  w->CheckboxmL->setChecked(false);
  EXPECT_EQ(imL, 0);
  EXPECT_FALSE(visible(w, w->EditField9));
  EXPECT_FALSE(visible(w, w->Label3));
  EXPECT_TRUE(visible(w, w->Label10));
}

TEST_F(WindowRTest, ClearKeepsTheReferenceTheRolesAndTheBox) {
  WindowR* w = open(33);
  w->BevelButtonExample3->click();
  w->EditField6->setText("0.241");
  w->CheckboxmL->setChecked(true);
  w->PopupMenu1->setCurrentIndex(1);
  w->BevelButtonClear->click();
  for (size_t i = 0; i < 8; ++i) EXPECT_TRUE(w->EditField1[i]->text().isEmpty()) << i;
  for (size_t r = 0; r < 6; ++r)
    for (QLineEdit* f : {w->EditField2[r], w->EditField3[r], w->EditField4[r], w->EditField10[r]})
      EXPECT_TRUE(f->text().isEmpty());
  EXPECT_EQ(w->EditField5->text(), "0");
  EXPECT_EQ(w->EditField6->text(), "0.241");
  EXPECT_TRUE(w->EditField7->text().isEmpty());
  EXPECT_TRUE(w->EditField9->text().isEmpty());
  EXPECT_EQ(w->PopupMenu2->currentIndex(), 1);
  EXPECT_EQ(ior(1), 1);
  EXPECT_TRUE(w->CheckboxmL->isChecked());
  EXPECT_TRUE(name(3).isEmpty());
  EXPECT_TRUE(mytitle(5).isEmpty());
  EXPECT_EQ(nK(1), 0) << "the emptied series is stored";
}

// ---------------------------------------------------------------- the examples

TEST_F(WindowRTest, ExamplesFillTheFormAndNameTheRoles) {
  WindowR* w = open(33);
  struct Case {
    QPushButton* button;
    int role;
    QString note;
    int left, reductantRows;
  } cases[] = {
      {w->BevelButtonExample3, 0, "Titration of V+2 with MnO4-", 245, 3},
      {w->BevelButtonExample1, 0, "Titration of Sn+2 with Fe+3", 85, 1},
      {w->BevelButtonExample2, 1, "Titration of Ce+4 with U+4", 165, 1},
      {w->BevelButtonExample3, 1, "Titration of MnO4- with  V+2", 245, 3},
  };
  for (const Case& c : cases) {
    ior(1) = c.role;
    w->retrieve(1);
    c.button->click();
    EXPECT_EQ(name(3), c.note);
    EXPECT_EQ(mytitle(5), c.note);
    EXPECT_EQ(nameleft(3), c.left);
    EXPECT_EQ(nK(1), c.reductantRows) << c.note.toStdString();
    EXPECT_EQ(nK2(1), 1);
    EXPECT_EQ(w->PopupMenu1->currentIndex(), c.role) << "the roles stay";
    EXPECT_FLOAT_EQ(C(1), 0.1f);
    EXPECT_FLOAT_EQ(mL(1), 50);
    EXPECT_TRUE(plot::redoxTitrationDrawable(1));
  }
  // Example 2 as stored: U+4/UO2+2 with 4 H+ and 2 e-, Ce+4/Ce+3.
  w->BevelButtonExample2->click();
  EXPECT_FLOAT_EQ(ER(0, 1, 1), 0.334f);
  EXPECT_FLOAT_EQ(ER(2, 1, 1), 4);
  EXPECT_FLOAT_EQ(ER(1, 1, 1), 2);
  EXPECT_FLOAT_EQ(ER(0, 4, 1), 1.44f);
  EXPECT_TRUE(w->EditField1[2]->text().isEmpty()) << "example 3's species gone";
  EXPECT_TRUE(w->EditField4[1]->text().isEmpty());
}

// ---------------------------------------------------------------- the half reactions

TEST_F(WindowRTest, HalfReactionsPairTheSpeciesOfEachCouple) {
  WindowR* w = open(33);
  struct Case {
    const char* what;
    std::vector<QString> species;
    std::vector<std::pair<QString, QString>> rows;  // rows 1..6: left, right
  } cases[] = {
      {"nothing entered", {}, {{"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}}},
      {"species 1 only", {"Fe+2"}, {{"", "Fe+2"}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}}},
      {"two couples each side",
       {"V+2", "V+3", "VO+2", "", "A", "B", "C"},
       {{"V+3", "V+2"}, {"VO+2", "V+3"}, {"", ""}, {"B", "C"}, {"A", "B"}, {"", ""}}},
      {"oxidant 5 and 8 only",
       {"", "", "", "", "A", "", "", "D"},
       {{"", ""}, {"", ""}, {"", ""}, {"", "D"}, {"", ""}, {"A", ""}}},
      {"oxidant 5 alone", {"", "", "", "", "A"}, {{"", ""}, {"", ""}, {"", ""}, {"A", ""}, {"", ""}, {"", ""}}},
  };
  for (const Case& c : cases) {
    setSpecies(w, c.species);
    const auto ops = paintWindow(w);
    for (int row = 1; row <= 6; ++row) {
      auto [left, right] = rowSpecies(ops, w, row);
      // Formula texts are drawn in pieces (charges raised); joined they read back.
      EXPECT_EQ(left, c.rows[static_cast<size_t>(row - 1)].first) << c.what << " row " << row;
      EXPECT_EQ(right, c.rows[static_cast<size_t>(row - 1)].second) << c.what << " row " << row;
    }
    // Every row keeps its terms and arrows: 6 small arrows of 3 lines, 6
    // equilibrium arrows of 4 lines.
    EXPECT_EQ(count(ops, DrawKind::Line), 6 * 3 + 6 * 4) << c.what;
  }
}

// ---------------------------------------------------------------- the navigator

TEST_F(WindowRTest, NavigatorShowsWhileOverlaidSeriesAreShown) {
  WindowR* w = open(33);
  w->BevelButtonExample1->click();
  io = 1;
  no = 3;
  struct Case {
    int series;
    bool previous, next;
  } cases[] = {{1, false, true}, {2, true, true}, {3, true, false}};
  for (const Case& c : cases) {
    no2 = c.series;
    w->Refresh();
    EXPECT_TRUE(visible(w, w->GroupBox2));
    EXPECT_EQ(visible(w, w->PushButton2), c.previous) << c.series;
    EXPECT_EQ(visible(w, w->PushButton3), c.next) << c.series;
    EXPECT_EQ(w->LabelOverlay->text(), "Overlay series " + QString::number(c.series) + " of 3");
  }
  // ">" stores the series left and shows the next one; a role change then
  // alters only that series.
  no2 = 1;
  w->PushButton3->click();
  EXPECT_EQ(no2, 2);
  w->PopupMenu1->setCurrentIndex(1);
  EXPECT_EQ(ior(2), 1);
  EXPECT_EQ(ior(1), 0);
  w->PushButton2->click();
  EXPECT_EQ(no2, 1);
  EXPECT_EQ(w->PopupMenu1->currentIndex(), 0);
  EXPECT_EQ(w->EditField1[0]->text(), "Sn+2");
  // Not overlaid: hidden.
  io = 0;
  w->Refresh();
  EXPECT_FALSE(visible(w, w->GroupBox2));
  EXPECT_FALSE(visible(w, w->PushButton3));
}

// ---------------------------------------------------------------- commands

// ---------------------------------------------------------------- the plot while typing

TEST_F(WindowRTest, TypingOnlyTheAnalyteSetsTheAxesFromItsCouples) {
  // Only the analyte is typed, the titrant's rows are still empty: no curve
  // yet, but the axes are those its couple gives. Fe2+/Fe3+ (0.771 V)
  // spans 0..1 V, Ce4+/Ce3+ (1.44 V) 0..2 V; the fraction axis ends at the
  // analyte's whole titration, 1 + n1/n1 = 2. The mL axis needs the
  // titrant's electrons for the equivalence volume: it keeps 0..1.
  struct Case {
    const char* what;
    int role;  // index of the reductant's role pop-up: 0 analyte, 1 titrant
    bool mlAxis;
    std::vector<QString> species;
    int row;
    const char* e0;
    float maxX, maxY;
  } cases[] = {
      {"reductant in the flask", 0, false, {"Fe+2", "Fe+3"}, 1, "0.771", 2, 1},
      {"oxidant in the flask", 1, false, {"", "", "", "", "Ce+4", "Ce+3"}, 4, "1.44", 2, 2},
      {"reductant in the flask, mL axis", 0, true, {"Fe+2", "Fe+3"}, 1, "0.771", 1, 1},
  };
  WindowR* w = open(33);
  for (const Case& c : cases) {
    w->BevelButtonClear->click();
    w->PopupMenu1->setCurrentIndex(c.role);
    w->CheckboxmL->setChecked(c.mlAxis);
    setSpecies(w, c.species);
    setRow(w, c.row, "1", "0", "0", c.e0);
    w->EditField7->setText("0.1");
    w->EditField9->setText("25");
    w->PushButton4->click();
    ASSERT_EQ(nK2(1) == 0, c.role == 0) << c.what;
    const auto ops = paintMain();
    EXPECT_FLOAT_EQ(maxx, c.maxX) << c.what;
    EXPECT_FLOAT_EQ(miny, 0) << c.what;
    EXPECT_FLOAT_EQ(maxy, c.maxY) << c.what;
    EXPECT_TRUE(testing_support::RendererTest::curveLines(ops, platform::RGB(1, 1, 1)).empty()) << c.what;
    EXPECT_EQ(count(ops, DrawKind::NonFinite), 0) << c.what;
  }
}

TEST_F(WindowRTest, KeepStoresTheEditsThenAsksForTheFileAndHelpAndCloseWork) {
  WindowR* w = open(34);
  w->EditField1[0]->setText("Fe+2");
  script->queueSaveFile(std::nullopt);
  w->BevelButtonKeep->click();
  EXPECT_EQ(ERtext(1, 1, 1), "Fe+2") << "stored before the record is written";
  EXPECT_EQ(script->saveRequests().size(), 1u);
  w->BevelButtonHelp->click();
  EXPECT_TRUE(windowMessageisopen);
  w->PushButton1->click();
  pump();
  EXPECT_FALSE(windowRisopen);
}

// A reference voltage single precision cannot hold is marked in its field
// and never stored: the record keeps the 0.241 V before it (not "INF"), and
// after the window closes and File > Run opens it again the field still
// shows what was typed, still marked, while the record still reads 0.241
// (not the 0 that "INF" would read back as).
TEST_F(WindowRTest, AReferenceBeyondSinglePrecisionIsMarkedKeptAsTypedAndNeverStored) {
  QTemporaryDir dir;
  auto keepRecord = [&](WindowR* w) {
    const QString path = dir.filePath(QStringLiteral("record.txt"));
    QFile::remove(path);
    script->queueSaveFile(path);
    w->BevelButtonKeep->click();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
  };
  WindowR* w = open(33);
  w->BevelButtonExample1->click();
  w->EditField6->setText("0.241");  // a calomel reference
  keepRecord(w);
  w->EditField6->setText("1e39");
  EXPECT_TRUE(platform::showsOutOfRange(w->EditField6));
  QString record = keepRecord(w);
  EXPECT_TRUE(record.contains("reference voltage  = 0.241")) << record.toStdString();
  EXPECT_FALSE(record.contains("INF")) << record.toStdString();
  EXPECT_FLOAT_EQ(ref(1), 0.241f);

  w->PushButton1->click();
  pump();
  ASSERT_FALSE(windowRisopen);
  shell::commands::run();
  w = WindowR::instance();
  EXPECT_EQ(w->EditField6->text(), "1e39");
  EXPECT_TRUE(platform::showsOutOfRange(w->EditField6));
  record = keepRecord(w);
  EXPECT_TRUE(record.contains("reference voltage  = 0.241")) << record.toStdString();
  EXPECT_FLOAT_EQ(ref(1), 0.241f);
}

TEST_F(WindowRTest, NumericFieldsMarkATextThatIsNotANumber) {
  WindowR* w = open(33);
  std::vector<QLineEdit*> numeric = {w->EditField5, w->EditField6, w->EditField7, w->EditField8, w->EditField9};
  for (size_t r = 0; r < 6; ++r)
    for (QLineEdit* f : {w->EditField2[r], w->EditField3[r], w->EditField4[r], w->EditField10[r]}) numeric.push_back(f);
  for (QLineEdit* f : numeric) {
    f->setText("-4,76");
    EXPECT_TRUE(platform::showsNotANumber(f)) << f->objectName().toStdString() << " " << f->property("index").toInt();
    f->setText("-4.76");
    EXPECT_FALSE(platform::showsNotANumber(f));
  }
  // Species are formulas, not numbers.
  w->EditField1[0]->setText("Fe(s)");
  EXPECT_FALSE(platform::showsNotANumber(w->EditField1[0]));
}

}  // namespace
