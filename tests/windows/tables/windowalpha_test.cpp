// The species table: fractions and concentrations at the chosen pH or pL,
// the live fields and their copies, the labels it paints, its placement and
// the guards against values that have no finite text.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <set>

#include "platform/numericfield.h"
#include "platform/system.h"
#include "tables_fixture.h"
#include "windows/common/formcontrols.h"
#include "windows/redox/windowe.h"

using namespace Module1;
using testing_support::TablesTest;

namespace {

class WindowAlphaTable : public TablesTest {
 protected:
  // What the table's paint draws now.
  static std::vector<platform::DrawOp> paint(WindowAlpha* t) {
    platform::Graphics g(WindowAlpha::kWidth, WindowAlpha::kHeight);
    g.startRecording();
    t->paintTable(g);
    return g.ops();
  }
  // The label drawn on table row i from x0 to x1.
  static QString label(const std::vector<platform::DrawOp>& ops, int row, double x0, double x1) {
    platform::Graphics g(WindowAlpha::kWidth, WindowAlpha::kHeight);
    const double P = std::trunc(g.textHeight() + 77);
    return drawnRow(ops, x0, x1, P + 30 * row, g.textHeight() / 2);
  }
  // An acid of series 1 put straight into the shared state: the numbers the
  // table reads, without the typed texts of a record.
  static void putAcid(std::vector<float> logKa, int charge, float total) {
    nK(1) = static_cast<int>(logKa.size());
    for (size_t j = 0; j < logKa.size(); ++j) Ka(static_cast<int>(j) + 1, 1) = std::pow(10.0f, logKa[j]);
    chargeH(1) = charge;
    C(1) = total;
  }
  // A metal-ligand series 1 put straight into the shared state: log K1..,
  // total metal, side reaction and aN.
  static void putMetal(std::vector<double> logKf, float total, double f0prime, float an) {
    nK(1) = static_cast<int>(logKf.size());
    for (size_t j = 0; j < logKf.size(); ++j) Kf(static_cast<int>(j) + 1, 1) = std::pow(10.0, logKf[j]);
    CM(1) = total;
    F0prime(1) = f0prime;
    aN(1) = an;
  }
};

TEST_F(WindowAlphaTable, PhosphoricAcidAtItsSecondPka) {
  chooseType(8);
  WindowKa* ka = acidWindow({"-2.15", "-7.20", "-12.35"}, "0.1", "7.20");
  ka->PushButton6->click();
  WindowAlpha* t = WindowAlpha::ifOpen();
  ASSERT_NE(t, nullptr) << "Show Table opens the table";

  // The chemist's values: H2PO4- and HPO4 2- half each, the outer species
  // a few parts per million.
  EXPECT_NEAR(value(t->EditField1[1]), 0.5, 1e-4);
  EXPECT_NEAR(value(t->EditField1[2]), 0.5, 1e-4);
  EXPECT_NEAR(value(t->EditField1[0]), 4.46e-6, 0.02e-6) << "H3PO4: 0.5 x 10^(2.15 - 7.20)";
  EXPECT_NEAR(value(t->EditField1[3]), 3.54e-6, 0.02e-6) << "PO4 3-: 0.5 x 10^(7.20 - 12.35)";
  double sum = 0;
  for (int j = 0; j <= 3; ++j) {
    sum += value(t->EditField1[static_cast<size_t>(j)]);
    EXPECT_NEAR(value(t->EditField2[static_cast<size_t>(j)]), 0.1 * value(t->EditField1[static_cast<size_t>(j)]), 1e-8)
        << "concentration of row " << j;
  }
  EXPECT_NEAR(sum, 1.0, 1e-6);
  // Each value shows whole, exponent included.
  for (QLineEdit* e : std::vector<QLineEdit*>{t->EditField1[0], t->EditField1[3], t->EditField2[0], t->EditField2[1],
                                              t->EditField5, t->EditField6})
    EXPECT_TRUE(windows::showsWholeText(e)) << e->text().toStdString();
  for (int j = 4; j < WindowAlpha::kRows; ++j) {
    EXPECT_TRUE(t->EditField1[static_cast<size_t>(j)]->text().isEmpty());
    EXPECT_TRUE(t->EditField2[static_cast<size_t>(j)]->text().isEmpty());
  }
  EXPECT_NEAR(value(t->EditField5), 1 / value(t->EditField1[0]), 1.0) << "D0 = 1/alpha0";
  EXPECT_NEAR(value(t->EditField6), 1.5, 1e-4) << "protons lost";
  EXPECT_EQ(t->EditField3->text(), "7.20");
  EXPECT_EQ(t->EditField4->text(), "0.1");
  EXPECT_EQ(t->StaticText3->text(), "Chosen pH");
  EXPECT_FALSE(visible(t, t->EditField8));

  const auto ops = paint(t);
  const QString rows[4] = {"[H3A]", "[H2A-]", "[HA-2]", "[A-3]"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(label(ops, i, 178, 226), rows[i]) << "row " << i;
    EXPECT_EQ(label(ops, i, 27, 50), symbol_alpha + QString::number(i));
  }
  EXPECT_EQ(HA(3, 1), "H3A");
  EXPECT_EQ(HA(0, 1), "A-3");
}

TEST_F(WindowAlphaTable, RowsOfTheChosenPh) {
  struct Case {
    QString chosen;
    std::vector<float> logKa;
    double a0;  // expected fraction of row 0
    int rows;
  } cases[] = {
      {"", {-4.76f}, 1 / (1 + std::pow(10.0, -4.76)), 2},     // empty: [H+] = 1
      {"abc", {-4.76f}, 1 / (1 + std::pow(10.0, -4.76)), 2},  // no leading number: the same
      {"4.76", {-4.76f}, 0.5, 2},
      {"9", {}, 1.0, 1},  // no constant: one species
  };
  chooseType(7);
  for (const Case& c : cases) {
    putAcid(c.logKa, 0, 0.02f);
    cursor_pos = c.chosen;
    WindowAlpha* t = WindowAlpha::instance();
    EXPECT_EQ(t->LabelExample->text(), "") << "no input window to point to";
    EXPECT_NEAR(value(t->EditField1[0]), c.a0, 1e-6) << c.chosen.toStdString();
    EXPECT_NEAR(value(t->EditField2[0]), 0.02 * c.a0, 1e-8);
    for (int j = 0; j < WindowAlpha::kRows; ++j)
      EXPECT_EQ(t->EditField1[static_cast<size_t>(j)]->text().isEmpty(), j >= c.rows) << "row " << j;
    t->Close();
    pump();
  }
}

TEST_F(WindowAlphaTable, ActivityScaleShowsTheIonicStrengthAndThePh) {
  chooseType(8);
  putAcid({-4.76f}, 0, 0.1f);
  iDavies(1) = 1;
  ionicstrength(1) = 0.1f;
  cursor_pos = "4.76";
  WindowAlpha* t = WindowAlpha::instance();
  EXPECT_EQ(t->StaticText3->text(), QStringLiteral("Chosen ") + symbol_minus + "log[H+]");
  for (QWidget* w : std::vector<QWidget*>{t->Editfield10, t->StaticText10, t->Label3, t->EditField8, t->StaticText8})
    EXPECT_TRUE(visible(t, w)) << w->objectName().toStdString();
  EXPECT_EQ(t->StaticText8->text(), "pH");
  EXPECT_EQ(t->Editfield10->text(), "0.1");
  // f(1) < 1 at I = 0.1, so the activity pH lies above -log[H+].
  EXPECT_GT(value(t->EditField8), 4.76);
  EXPECT_NEAR(value(t->EditField8), 4.76 - std::log10(f(1)), 1e-4);
  EXPECT_LT(value(t->EditField1[0]), 0.5) << "the corrected Ka is larger";

  // Switching the corrections off hides the activity lines at the next process.
  iDavies(1) = 0;
  t->process();
  EXPECT_EQ(t->StaticText3->text(), "Chosen pH");
  for (QWidget* w : std::vector<QWidget*>{t->Editfield10, t->StaticText10, t->Label3, t->EditField8, t->StaticText8})
    EXPECT_FALSE(visible(t, w)) << w->objectName().toStdString();
  EXPECT_NEAR(value(t->EditField1[0]), 0.5, 1e-5);
}

TEST_F(WindowAlphaTable, LiveFieldsRecomputeAndTheCopiesComeToRest) {
  chooseType(8);
  WindowKa* ka = acidWindow({"-4.76"}, "0.1", "4.76");
  ka->PushButton6->click();
  WindowAlpha* t = WindowAlpha::ifOpen();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->LabelExample->text(), "See menu Definitions/Acid alpha fractions for details.");
  EXPECT_NEAR(value(t->EditField1[1]), 0.5, 1e-5);

  struct Case {
    QLineEdit* typed;    // the table's live field
    QLineEdit* copy;     // the acid-base window's field that follows it
    QString text;
  } cases[] = {{t->EditField3, ka->EditField11, "5"},
               {t->EditField4, ka->EditField1, "0.2"},
               {t->Editfield10, ka->EditField13, ".05"}};
  for (const Case& c : cases) {
    QSignalSpy typedChanges(c.typed, &QLineEdit::textChanged);
    QSignalSpy copyChanges(c.copy, &QLineEdit::textChanged);
    c.typed->selectAll();
    QTest::keyClicks(c.typed, c.text);
    EXPECT_EQ(c.copy->text(), c.text) << c.typed->objectName().toStdString();
    EXPECT_EQ(typedChanges.count(), c.text.size()) << "one change per keystroke, no echo";
    EXPECT_EQ(copyChanges.count(), c.text.size());
  }
  // Each keystroke stored and recomputed: acetate at pH 5 with 0.2 M total.
  EXPECT_EQ(cursor_pos, "5");
  EXPECT_DOUBLE_EQ(H(1), 1e-5);
  EXPECT_FLOAT_EQ(C(1), 0.2f);
  EXPECT_FLOAT_EQ(ionicstrength(1), 0.05f);
  const double acetate = 1 / (1 + std::pow(10.0, 4.76 - 5));
  EXPECT_NEAR(value(t->EditField1[1]), acetate, 1e-5);
  EXPECT_NEAR(value(t->EditField2[1]), 0.2 * acetate, 1e-6);
  EXPECT_EQ(icursor, 1);
  EXPECT_TRUE(drewText(paintMain(), "5.000")) << "the plot marks the typed pH";

  // The acid-base window's chosen pH reaches the table, which recomputes.
  ka->EditField11->setText("6");
  EXPECT_EQ(t->EditField3->text(), "6");
  EXPECT_NEAR(value(t->EditField1[1]), 1 / (1 + std::pow(10.0, 4.76 - 6)), 1e-5);
  // An Apply brings the table back to the window's series.
  ka->EditField1->setText("0.3");
  ka->PushButton4->click();
  EXPECT_EQ(t->EditField4->text(), "0.3");
  EXPECT_EQ(t->EditField3->text(), "6");
}

TEST_F(WindowAlphaTable, TotalAndPhReachTheTableOnlyInTheAcidTypes) {
  // In the metal-ligand types the table's fields hold the total metal and a
  // pL; the ligand acid's fields must not overwrite them.
  chooseType(17);
  putMetal({2}, 0.01f, 1, 1);
  WindowKa* ka = WindowKa::instance();
  WindowAlpha* t = WindowAlpha::instance();
  const QString total = t->EditField4->text();
  const QString chosen = t->EditField3->text();
  ka->EditField1->setText("0.5");
  ka->EditField11->setText("9.2");
  EXPECT_EQ(t->EditField4->text(), total);
  EXPECT_EQ(t->EditField3->text(), chosen);
  // The ionic strength follows in every type.
  ka->EditField13->setText("0.2");
  EXPECT_EQ(t->Editfield10->text(), "0.2");
}

TEST_F(WindowAlphaTable, MetalLigandRowsAndResults) {
  chooseType(17);
  // log K1 4, log K2 3 at pL 3: the free metal's side reaction (1.5) and the
  // two complexes (10 each) share the metal.
  putMetal({4, 3}, 0.01f, 1.5, 0.5f);
  cursor_pos = "3";
  WindowAlpha* t = WindowAlpha::instance();
  const double F = 1.5 + 10 + 10;
  EXPECT_NEAR(value(t->EditField5), F, 1e-4);
  const double expected[4] = {1 / F, 10 / F, 10 / F, 0.5 / F};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(value(t->EditField1[static_cast<size_t>(i)]), expected[i], 1e-6) << "row " << i;
    EXPECT_NEAR(value(t->EditField2[static_cast<size_t>(i)]), 0.01 * expected[i], 1e-8) << "row " << i;
  }
  EXPECT_TRUE(t->EditField1[4]->text().isEmpty());
  const double ligands = (10 + 20) / F;
  EXPECT_NEAR(value(t->EditField6), ligands, 1e-5);
  EXPECT_NEAR(value(t->EditField7), 0.001 / 0.5 + 0.01 * ligands, 1e-7) << "total L";
  EXPECT_NEAR(value(t->EditField8), 0.002, 1e-9) << "uncomplexed L";
  EXPECT_EQ(t->EditField9->text(), "0.001");
  EXPECT_FALSE(visible(t, t->StaticText11)) << "aN below 1";
  EXPECT_EQ(t->windowTitle(), "Metal Ligand Formation");
  EXPECT_EQ(t->StaticText3->text(), "Chosen pL");
  EXPECT_EQ(t->StaticText4->text(), "Total M, mol/L");
  EXPECT_EQ(t->StaticText5->text(), "Formation Function, Fo");
  EXPECT_EQ(t->StaticText6->text(), "Ligands gained");
  EXPECT_EQ(t->StaticText8->text(), "Uncomplexed L");
  for (QWidget* w : std::vector<QWidget*>{t->StaticText7, t->EditField7, t->StaticText8, t->EditField8, t->StaticText9,
                                          t->EditField9})
    EXPECT_TRUE(visible(t, w)) << w->objectName().toStdString();
  EXPECT_FALSE(visible(t, t->Editfield10));

  const auto ops = paint(t);
  const QString rows[3] = {"[M]", "[ML]", "[ML2]"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(label(ops, i, 190, 226), rows[i]) << "row " << i;
  platform::Graphics g(WindowAlpha::kWidth, WindowAlpha::kHeight);
  EXPECT_EQ(label(ops, 3, 190 - g.textWidth("fer]"), 226), "[MBuffer]");
  EXPECT_EQ(label(ops, 3, 27, 50), symbol_delta);

  // Without a side reaction there is no buffer row; aN = 1 shows its note.
  F0prime(1) = 1;
  aN(1) = 1;
  t->process();
  EXPECT_TRUE(t->EditField1[3]->text().isEmpty());
  EXPECT_TRUE(visible(t, t->StaticText11));
  EXPECT_EQ(label(paint(t), 3, 100, 226), "");
}

TEST_F(WindowAlphaTable, ZeroLigandFractionLeavesTheLigandTotalsEmpty) {
  chooseType(18);
  putMetal({4}, 0.01f, 1, 0);
  cursor_pos = "3";
  WindowAlpha* t = WindowAlpha::instance();
  EXPECT_EQ(t->EditField7->text(), "");
  EXPECT_EQ(t->EditField8->text(), "");
  EXPECT_EQ(t->EditField9->text(), "0.001");
  EXPECT_FALSE(t->EditField1[1]->text().isEmpty()) << "the species rows do not depend on aN";
}

TEST_F(WindowAlphaTable, ChosenValueWithoutPositiveConcentrationDrawsNoMarker) {
  struct Case {
    int type;
    QString chosen;
    int icursor;
  } cases[] = {
      {7, "3", 1}, {7, "400", 0}, {7, "", 1},  // [H+] = 10^-400 is no concentration
      {17, "3", 1}, {17, "60", 0},             // [L] is a single: 10^-60 underflows
      {17, "-2", 1},
  };
  for (const Case& c : cases) {
    chooseType(c.type);
    putAcid({-4.76f}, 0, 0.1f);
    putMetal({4}, 0.01f, 1, 1);
    icursor = 1;
    cursor_pos = "1";
    WindowAlpha* t = WindowAlpha::instance();
    t->EditField3->setText(c.chosen);
    EXPECT_EQ(icursor, c.icursor) << c.type << " " << c.chosen.toStdString();
    EXPECT_EQ(cursor_pos, c.chosen);
    if (c.icursor == 0) {
      EXPECT_FALSE(drewText(paintMain(), platform::Format(platform::Val(c.chosen), "-0.000")));
    }
    t->Close();
    pump();
  }
}

TEST_F(WindowAlphaTable, SpeciesLabelsFollowTheChargeOfTheAcid) {
  struct Case {
    int nK, chargeH;
    std::vector<QString> labels;  // rows 0..nK
  } cases[] = {
      {3, 0, {"[H3A]", "[H2A-]", "[HA-2]", "[A-3]"}},
      {3, 2, {"[H3A+2]", "[H2A+]", "[HA]", "[A-]"}},
      {0, 0, {"[A]"}},
  };
  chooseType(7);
  for (const Case& c : cases) {
    putAcid(std::vector<float>(static_cast<size_t>(c.nK), -5.0f), c.chargeH, 0.1f);
    WindowAlpha* t = WindowAlpha::instance();
    const auto ops = paint(t);
    for (int i = 0; i <= c.nK; ++i) {
      EXPECT_EQ(label(ops, i, 178, 226), c.labels[static_cast<size_t>(i)]);
      // HA holds the name by the number of protons, without brackets.
      EXPECT_EQ(QStringLiteral("[") + HA(c.nK - i, 1) + "]", c.labels[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(label(ops, c.nK + 1, 0, 370), "");
    t->Close();
    pump();
  }
}

TEST_F(WindowAlphaTable, ControlsAsCreated) {
  chooseType(0);
  WindowAlpha* t = WindowAlpha::instance();
  EXPECT_EQ(t->windowTitle(), "Acid Dissociation");
  EXPECT_EQ(t->Width(), 370);
  EXPECT_EQ(t->Height(), 510);
  EXPECT_TRUE(windowAlphaisopen);
  EXPECT_EQ(t->findChildren<QLineEdit*>("EditField1").size(), 8);
  EXPECT_EQ(t->findChildren<QLabel*>("StaticText2").size(), 7);
  EXPECT_EQ(t->EditField2[5]->geometry(), QRect(226, 227, 120, 22));
  EXPECT_EQ(t->StaticText2[8]->geometry(), QRect(194, 109, 30, 20));
  EXPECT_EQ(t->StaticText2[7]->text(), "0");
  EXPECT_EQ(t->PushButton1->geometry(), QRect(266, 341, 80, 30)) << "enlarged by the opening";
  EXPECT_FALSE(t->Label1->isEnabled());
  EXPECT_FALSE(t->PushButton1->isDefault());
  EXPECT_FALSE(t->PushButton1->focusPolicy() & Qt::TabFocus);
  for (QLabel* l : t->StaticText1) EXPECT_FALSE(visible(t, l));
  // Any other type: the rows are empty and nothing is relabelled.
  for (QLineEdit* e : t->EditField1) EXPECT_TRUE(e->text().isEmpty());
  EXPECT_EQ(t->StaticText3->text(), "Chosen pH");
  EXPECT_TRUE(doprocess);

  // Tab: the inputs, then the table row by row, then the results.
  std::vector<QWidget*> visited{t->EditField3};
  for (QWidget* next = t->EditField3->nextInFocusChain(); next != t->EditField3 && visited.size() < 5;
       next = next->nextInFocusChain())
    if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(t)) visited.push_back(next);
  EXPECT_EQ(visited, (std::vector<QWidget*>{t->EditField3, t->EditField4, t->EditField1[0], t->EditField2[0],
                                             t->EditField1[1]}));

  // Enter presses no button: the table stays open.
  t->Show();
  QTest::keyClick(t->EditField3, Qt::Key_Return);
  pump();
  EXPECT_TRUE(windowAlphaisopen);

  t->PushButton1->click();
  pump();
  EXPECT_FALSE(windowAlphaisopen);
}

TEST_F(WindowAlphaTable, KeepWritesTheRecordOfTheTypeWithoutProcessing) {
  chooseType(7);
  putAcid({-4.76f}, 0, 0.1f);
  WindowAlpha* t = WindowAlpha::instance();
  H(1) = 0.5;  // would be rewritten by a process
  script->queueSaveFile(std::nullopt);
  t->BevelButtonKeep->click();
  EXPECT_EQ(script->saveRequests().size(), 1);
  EXPECT_DOUBLE_EQ(H(1), 0.5);
}

TEST_F(WindowAlphaTable, AcidBaseKeepShowsTheTableFirst) {
  chooseType(7);
  WindowKa* ka = acidWindow({"-4.76"}, "0.1", "5");
  EXPECT_FALSE(windowAlphaisopen);
  script->queueSaveFile(std::nullopt);
  ka->BevelButtonKeep->click();
  EXPECT_TRUE(windowAlphaisopen) << "opened before the save dialog";
  EXPECT_EQ(script->saveRequests().size(), 1);
}

}  // namespace

namespace {

bool readsNonFinite(const QString& text) {
  return text.contains(QLatin1String("INF")) || text.contains(QLatin1String("NaN"));
}

// A chosen pH or total the table cannot use (beyond the single range, or a
// pH whose [H+] no single holds) is marked in its field and leaves the series
// as it was: no field of the table reads INF, nor do the fields that show
// the same series later, the redox window's total and the acid-base
// window's pH after Run.
TEST_F(WindowAlphaTable, ARefusedChosenPhOrTotalReachesNoField) {
  const struct {
    const char* field;
    const char* typed;
  } cases[] = {{"EditField3", "8e127"}, {"EditField3", "-8e127"}, {"EditField3", "-50"},
               {"EditField4", "1e39"},  {"EditField4", "-1e39"}};
  for (const auto& c : cases) {
    reset();
    doprocess = true;
    chooseType(7);
    WindowKa* ka = acidWindow({"-4.76"}, "0.1", "4.76");
    ka->PushButton6->click();
    WindowAlpha* t = WindowAlpha::ifOpen();
    ASSERT_NE(t, nullptr);
    const double h = H(1);
    const float total = C(1);
    auto* field = t->findChild<QLineEdit*>(QString::fromLatin1(c.field));
    field->setText(QString::fromLatin1(c.typed));
    EXPECT_TRUE(platform::showsOutOfRange(field)) << c.typed;
    EXPECT_EQ(H(1), h) << c.typed;
    EXPECT_EQ(C(1), total) << c.typed;
    for (const QLineEdit* shown : t->findChildren<QLineEdit*>())
      EXPECT_FALSE(readsNonFinite(shown->text())) << c.typed << ": " << shown->objectName().toStdString();
    // The record gives the pH the fractions were computed at.
    const QString path = QDir(testing_support::outputDir()).filePath(QStringLiteral("refused_keep.txt"));
    script->queueSaveFile(path);
    t->BevelButtonKeep->click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.typed;
    const QString record = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(record.contains(QStringLiteral("Chosen pH = 4.760"))) << c.typed << "\n" << record.toStdString();
    EXPECT_FALSE(readsNonFinite(record)) << c.typed;
    shell::commands::run();
    pump();
    EXPECT_FALSE(readsNonFinite(ka->EditField11->text())) << c.typed << ": " << ka->EditField11->text().toStdString();
    testing_support::closeAllDialogs();
    chooseType(37);
    WindowE* e = WindowE::instance();
    EXPECT_FALSE(readsNonFinite(e->EditField7->text())) << c.typed;
    takeMessages();
    testing_support::closeAllDialogs();
  }
}

}  // namespace
