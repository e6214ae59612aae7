// The acid-base window's series record, warnings, activity switch and solver.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTest>
#include <cmath>

#include "keep/record.h"
#include "keep/textfile.h"
#include "platform/numtext.h"
#include "windowka_fixture.h"
#include "windows/common/fieldcopy.h"

using namespace Module1;
using testing_support::WindowKaTest;

namespace {

class WindowKaSeries : public WindowKaTest {};

TEST_F(WindowKaSeries, StoreThenRetrieveGivesBackEveryTextAsTyped) {
  struct Case {
    bool logK;
    float Ka[6];
    int nK;
  } cases[] = {
      // Ka1 blank, Ka2 "-4", letters and a lone blank read as 0: K = 1 in
      // log mode, no constant in K mode; a negative K is kept but not counted.
      {true, {0, 1e-4f, 1, 1, 0, 0}, 4},
      {false, {0, -4, 0, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    WindowKa* w = open(3);
    w->CheckboxLogK->setChecked(c.logK);
    const QString kw = c.logK ? QStringLiteral("-13.8") : QStringLiteral("1.6e-14");
    w->EditField1->setText(" 0.05 mol");
    setConstants(w, {"", "-4", "abc", " ", "", ""});
    w->EditField8->setText("0.1");
    w->EditField9->setText("+2.7");
    w->EditField10->setText("-1");
    w->EditField11->setText("5.5");
    w->EditField12->setText("25.0");
    w->EditField13->setText("0.10");
    w->EditFieldKw->setText(kw);
    name(0) = "H2A";
    nameleft(0) = 80;
    w->store(1);

    EXPECT_EQ(Kalog(1), c.logK ? 1 : 0);
    EXPECT_FLOAT_EQ(C(1), 0.05f);
    EXPECT_EQ(chargeH(1), 2) << "truncated toward zero";
    EXPECT_EQ(counter(1), -1);
    EXPECT_FLOAT_EQ(mL(1), 25);
    EXPECT_FLOAT_EQ(ionicstrength(1), 0.1f);
    EXPECT_EQ(cursor_pos, "5.5");
    for (int j = 1; j <= 6; ++j) EXPECT_FLOAT_EQ(Ka(j, 1), c.Ka[j - 1]) << "Ka" << j << " log " << c.logK;
    EXPECT_EQ(nK(1), c.nK);
    EXPECT_NEAR(Kw(1), c.logK ? std::pow(10.0, -13.8) : 1.6e-14, 1e-28);
    EXPECT_EQ(Katext(0, 1), "H2A");
    EXPECT_EQ(Katext(14, 1), "80");

    // Scribble over the form, then bring the series back.
    for (QLineEdit* f : w->findChildren<QLineEdit*>()) f->setText("x");
    name(0) = "other";
    nameleft(0) = 0;
    H(1) = 1e-5;
    w->retrieve(1);
    EXPECT_EQ(w->EditField1->text(), " 0.05 mol");
    EXPECT_EQ(constants(w), (std::vector<QString>{"", "-4", "abc", " ", "", ""}));
    EXPECT_EQ(w->EditField8->text(), "0.1");
    EXPECT_EQ(w->EditField9->text(), "+2.7");
    EXPECT_EQ(w->EditField10->text(), "-1");
    EXPECT_EQ(w->EditField12->text(), "25.0");
    EXPECT_EQ(w->EditFieldKw->text(), kw);
    EXPECT_EQ(w->EditField13->text(), "0.1") << "the stored number";
    EXPECT_EQ(w->EditField11->text(), "5.000") << "the pH of H";
    EXPECT_EQ(w->CheckboxLogK->isChecked(), c.logK);
    EXPECT_EQ(name(0), "H2A");
    EXPECT_EQ(mytitle(0), "H2A");
    EXPECT_EQ(nameleft(0), 80);
    EXPECT_TRUE(doprocess);
    w->Close();
    pump();
  }
}

TEST_F(WindowKaSeries, EmptyKwKeepsTheSeriesValue) {
  WindowKa* w = open(2);
  w->EditFieldKw->setText("-13");
  w->store(1);
  EXPECT_DOUBLE_EQ(Kw(1), 1e-13);
  w->EditFieldKw->setText("");
  w->store(1);
  EXPECT_DOUBLE_EQ(Kw(1), 1e-13);
  EXPECT_EQ(Katext(13, 1), "");
}

TEST_F(WindowKaSeries, LogKBoxConvertsOnlyTheKwText) {
  struct Case {
    QString kw;
    bool tick;
    QString expected;
  } cases[] = {
      {"-14", false, "1e-14"}, {"1e-14", true, "-14"}, {"", false, ""},
      {"", true, ""},          {"abc", false, "1"},    {"abc", true, "0"},
      // A value with no finite counterpart in the other mode keeps its text
      // (warned out of range), never INF or NaN; one that has one converts.
      {"1e155", false, "1e155"}, {"39", false, "1e+39"}, {"-5", true, "-5"},
  };
  WindowKa* w = open(2);
  for (const Case& c : cases) {
    w->CheckboxLogK->setChecked(!c.tick);
    setConstants(w, {"-4.76", "1e-5"});
    w->EditFieldKw->setText(c.kw);
    w->CheckboxLogK->setChecked(c.tick);
    EXPECT_EQ(w->EditFieldKw->text(), c.expected) << c.kw.toStdString() << " tick " << c.tick;
    const bool outOfRange = c.kw == "1e155" || c.kw == "39";
    EXPECT_EQ(visible(w, w->LabelRange[6]), outOfRange) << c.kw.toStdString() << " tick " << c.tick;
    EXPECT_EQ(constants(w), (std::vector<QString>{"-4.76", "1e-5", "", "", "", ""}));
    EXPECT_EQ(Kalog(1), c.tick ? 1 : 0);
    EXPECT_EQ(w->StaticText8->text(), c.tick ? "Log K values (leave blank if no value)"
                                             : "K values (may use E notation, leave blank if no value)");
  }
}

TEST_F(WindowKaSeries, OpeningShowsTheStoredKw) {
  struct Case {
    int logK;
    QString expected;
  } cases[] = {{1, "-13.69897"}, {0, "2e-14"}};
  for (const Case& c : cases) {
    Kalog(1) = c.logK;
    Kw(1) = 2e-14;
    Katext(13, 1) = "typed once";
    WindowKa* w = open(2);
    EXPECT_EQ(w->CheckboxLogK->isChecked(), c.logK == 1);
    EXPECT_EQ(w->EditFieldKw->text(), c.expected);
    w->Close();
    pump();
  }
}

TEST_F(WindowKaSeries, WarningsFollowEveryApply) {
  struct Case {
    int type;
    QString total, titrant, ka1, ka2;
    bool logK;
    bool label4, label3, label5;
  } cases[] = {
      {3, "0", "0.1", "-4", "", true, true, false, false},
      {3, "0.1", "", "4", "", true, false, true, true},
      {3, "0.1", "0.1", "4", "", false, false, false, false},  // K mode: no sign warning
      {3, "abc", "-1", "", "", true, true, false, true},
      {3, "0.1", "0.1", "-4", "3", true, false, false, false},  // only the first field counts
      {3, "0.1", "0.1", "-4.76", "", true, false, false, false},
      {7, "0", "0", "-4", "", true, false, false, false},  // both fields hidden in type 7
      {2, "", "", "2", "", true, true, true, false},
  };
  int openType = 0;
  WindowKa* w = nullptr;
  for (const Case& c : cases) {
    if (c.type != openType) {
      if (w) w->Close();
      pump();
      dlc(1) = c.type == 7 ? -1 : 1;  // type 7 stays 7 only for the distribution style
      w = open(c.type);
      openType = c.type;
    }
    w->CheckboxLogK->setChecked(c.logK);
    w->EditField1->setText(c.total);
    w->EditField8->setText(c.titrant);
    setConstants(w, {c.ka1, c.ka2});
    w->PushButton4->click();
    const QString what = c.total + "|" + c.titrant + "|" + c.ka1;
    EXPECT_EQ(visible(w, w->Label4), c.label4) << what.toStdString();
    EXPECT_EQ(visible(w, w->Label3), c.label3) << what.toStdString();
    EXPECT_EQ(visible(w, w->Label5), c.label5) << what.toStdString();
  }
  EXPECT_EQ(w->Label4->text(), "mol/L required");
  EXPECT_EQ(w->Label3->text(), "Log Ka are usually negative ");
}

TEST_F(WindowKaSeries, ConstantsBeyondSingleRangeWarnAndLeaveTheSeriesAlone) {
  struct Case {
    bool logK;
    int field;  // 0..5 constants, 6 Kw
    QString text;
  } cases[] = {
      {true, 0, "40"}, {true, 2, "-46"}, {false, 1, "1e39"}, {false, 0, "1e-50"}, {true, 6, "400"},
  };
  WindowKa* w = open(2);
  for (const Case& c : cases) {
    const QString what = c.text + (c.logK ? " log" : " K");
    w->CheckboxLogK->setChecked(c.logK);
    setConstants(w, c.logK ? std::vector<QString>{"-2", "-7", "-12"} : std::vector<QString>{"1e-2", "1e-7", "1e-12"});
    w->EditFieldKw->setText(c.logK ? "-14" : "1e-14");
    w->EditField1->setText("0.1");
    w->PushButton4->click();
    for (QLabel* l : w->LabelRange) EXPECT_FALSE(visible(w, l)) << what.toStdString();
    ASSERT_EQ(nK(1), 3);
    const int soundPlot = count(paintMain(), platform::DrawKind::Line);

    QLineEdit* field = c.field < 6 ? w->EditField2[static_cast<size_t>(c.field)] : w->EditFieldKw;
    field->setText(c.text);
    w->PushButton4->click();
    EXPECT_TRUE(visible(w, w->LabelRange[static_cast<size_t>(c.field)])) << what.toStdString();
    EXPECT_EQ(w->LabelRange[static_cast<size_t>(c.field)]->text(), "out of range");
    EXPECT_EQ(field->text(), c.text) << "what was typed stays";
    EXPECT_EQ(Katext(c.field < 6 ? c.field + 2 : 13, 1), c.text);
    EXPECT_FLOAT_EQ(Ka(1, 1), 1e-2f) << what.toStdString();
    EXPECT_FLOAT_EQ(Ka(2, 1), 1e-7f) << what.toStdString();
    EXPECT_FLOAT_EQ(Ka(3, 1), 1e-12f) << what.toStdString();
    EXPECT_EQ(nK(1), 3) << what.toStdString();
    EXPECT_DOUBLE_EQ(Kw(1), 1e-14) << what.toStdString();
    for (int j = 1; j <= 6; ++j) EXPECT_TRUE(std::isfinite(Ka(j, 1)));
    // The plot still draws the sound series.
    EXPECT_EQ(count(paintMain(), platform::DrawKind::Line), soundPlot) << what.toStdString();
    EXPECT_GT(soundPlot, 0);
  }
  // Just inside the range is accepted.
  w->CheckboxLogK->setChecked(true);
  setConstants(w, {"38", "-44"});
  w->EditFieldKw->setText("-14");
  w->PushButton4->click();
  for (QLabel* l : w->LabelRange) EXPECT_FALSE(visible(w, l));
  EXPECT_FLOAT_EQ(Ka(1, 1), 1e38f);
  EXPECT_GT(Ka(2, 1), 0.0f);
  EXPECT_EQ(takeMessages(), QStringList{});
}

TEST_F(WindowKaSeries, ChargeBeyondTheActivityTableUnticksF) {
  struct Case {
    QString chargeH, spectator;
    QString message;  // empty: corrections stay on
  } cases[] = {
      {"+11", "0", "A charge on the fully protonated species of +11 is too large for activity corrections!"},
      {"12.7", "50", "A charge on the fully protonated species of 12.7 is too large for activity corrections!"},
      {"1", "-50", "A spectator ion charge of -50 is too large for acitivty corrections!"},
      {"10", "-10.9", ""},
  };
  for (const Case& c : cases) {
    WindowKa* w = open(3);
    w->EditField9->setText(c.chargeH);
    w->EditField10->setText(c.spectator);
    w->EditField13->setText("0.1");
    w->Checkboxf->click();
    if (c.message.isEmpty()) {
      EXPECT_EQ(takeMessages(), QStringList{});
      EXPECT_TRUE(w->Checkboxf->isChecked());
      EXPECT_EQ(iDavies(1), 1);
      EXPECT_TRUE(visible(w, w->EditField13));
    } else {
      EXPECT_EQ(takeMessages(), QStringList{c.message}) << "shown once";
      EXPECT_FALSE(w->Checkboxf->isChecked());
      EXPECT_EQ(iDavies(1), 0);
      EXPECT_FALSE(visible(w, w->EditField13));
    }
    EXPECT_EQ(w->EditField9->text(), c.chargeH) << "nothing typed is lost";
    EXPECT_EQ(w->EditField10->text(), c.spectator);
    EXPECT_EQ(Katext(9, 1), c.chargeH);
    EXPECT_EQ(Katext(10, 1), c.spectator);
    w->Close();
    pump();
  }
}

TEST_F(WindowKaSeries, SolveFindsThePhOfTheMixture) {
  WindowKa* w = open(6);
  w->BevelButtonExample1->click();  // 0.1 M acetic acid
  EXPECT_EQ(icursor, 1);
  EXPECT_NEAR(platform::Val(cursor_pos), 2.88, 0.005);
  EXPECT_EQ(Katext(11, 1), cursor_pos);
  EXPECT_DOUBLE_EQ(H(1), std::pow(10.0, -platform::Val(cursor_pos))) << "H follows the text written";
  EXPECT_FLOAT_EQ(maxx, 14);

  // Add 0.1 M sodium acetate as a second series: the buffer's pH is pKa.
  shell::commands::overlay();
  ASSERT_EQ(no, 2);
  w->EditField1->setText("0.1");
  setConstants(w, {"-4.76"});
  w->EditField10->setText("1");
  w->PushButton4->click();
  EXPECT_NEAR(platform::Val(cursor_pos), 4.76, 0.005);
  // The result is marked on the plot.
  const auto ops = paintMain();
  EXPECT_TRUE(drewText(ops, platform::Format(platform::Val(cursor_pos), "-0.000")));
}

TEST_F(WindowKaSeries, SolveReportsNoAnswerBeyondTheScan) {
  // 2 M hydrochloric acid: its pH lies below 0.
  WindowKa* w = open(6);
  const double before = H(1);
  w->EditField1->setText("2");
  setConstants(w, {});
  w->EditField10->setText("-1");
  w->EditField11->setText("3.0");
  w->PushButton4->click();
  EXPECT_EQ(icursor, 2);
  EXPECT_EQ(cursor_pos, " No answer found.");
  EXPECT_DOUBLE_EQ(H(1), before);
  EXPECT_EQ(Katext(11, 1), "3.0") << "the pH field's text, as stored";
  EXPECT_TRUE(drewText(paintMain(), " No answer found."));
}

TEST_F(WindowKaSeries, NegativeConcentrationIsSolvedToNoAnswer) {
  // -0.1 M acetic acid would balance like 0.1 M base (pH 13); the field
  // warns, and the solve, the plot and the record say there is no answer.
  WindowKa* w = open(6);
  setConstants(w, {"-4.76"});
  w->EditField1->setText("-0.1");
  w->PushButton4->click();
  EXPECT_TRUE(visible(w, w->Label4)) << "mol/L required";
  EXPECT_EQ(icursor, 2);
  EXPECT_EQ(cursor_pos, " No answer found.");
  const auto ops = paintMain();
  EXPECT_TRUE(drewText(ops, " No answer found."));
  for (const auto& op : ops) EXPECT_FALSE(op.text.startsWith("13.")) << op.text.toStdString();
  keep::Record record;
  keep::buildRecord(6, record);
  EXPECT_EQ(record.lines().last(), "Found pH = No answer found.");

  // No acid at all is water.
  w->EditField1->setText("0");
  w->PushButton4->click();
  EXPECT_EQ(icursor, 1);
  EXPECT_EQ(cursor_pos, "7");
}

// Every segment of the plot is drawn and no text reads as an infinity or
// not-a-number.
void expectWholeFinitePlot(const std::vector<platform::DrawOp>& ops, const char* what) {
  static const QRegularExpression nonFinite(QStringLiteral("\\b(inf|nan)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
  int lines = 0;
  for (const auto& op : ops) {
    EXPECT_NE(op.kind, platform::DrawKind::NonFinite) << what;
    if (op.kind == platform::DrawKind::Line) ++lines;
    if (op.kind == platform::DrawKind::Text) {
      EXPECT_FALSE(nonFinite.match(op.text).hasMatch()) << what << ": " << op.text.toStdString();
    }
  }
  EXPECT_GT(lines, 50) << what << ": the curves are drawn";
}

TEST_F(WindowKaSeries, InputsThatWouldSpoilThePlotAreWarnedAtTheirField) {
  // An ionic strength beyond the activity correction, with the buffer
  // capacity drawn: the field warns, the series keeps its ionic strength,
  // and the plot stays whole.
  WindowKa* w = open(5);
  w->BevelButtonExample1->click();
  w->CheckboxBuffer->setChecked(true);
  w->Checkboxf->setChecked(true);
  w->EditField13->setText("0.1");
  w->PushButton4->click();
  ASSERT_EQ(iDavies(1), 1);
  EXPECT_FALSE(visible(w, w->LabelRangeI));
  w->EditField13->setText("5.75891182e27");
  w->PushButton4->click();
  EXPECT_TRUE(visible(w, w->LabelRangeI));
  EXPECT_EQ(w->LabelRangeI->text(), "out of range");
  EXPECT_FLOAT_EQ(ionicstrength(1), 0.1f) << "the series keeps what it had";
  expectWholeFinitePlot(paintMain(), "ionic strength 5.75891182e27");
  // A log Ka beyond any number: its own field warns.
  w->EditField2[0]->setText("3.164764507381048e317");
  w->PushButton4->click();
  EXPECT_TRUE(visible(w, w->LabelRange[0]));
  expectWholeFinitePlot(paintMain(), "log Ka 3.164764507381048e317");
  w->EditField13->setText("0.1");
  w->PushButton4->click();
  EXPECT_FALSE(visible(w, w->LabelRangeI));
  w->Close();
  pump();

  // Type 2 with the buffer capacity: log Kw "73", then K mode (Kw 1e+73).
  w = open(2);
  w->BevelButtonExample1->click();
  w->CheckboxBuffer->setChecked(true);
  w->CheckboxLogK->setChecked(true);
  const double kw = Kw(1);
  w->EditFieldKw->setText("73");
  w->PushButton4->click();
  EXPECT_TRUE(visible(w, w->LabelRange[6]));
  w->CheckboxLogK->setChecked(false);
  EXPECT_TRUE(visible(w, w->LabelRange[6])) << w->EditFieldKw->text().toStdString();
  EXPECT_DOUBLE_EQ(Kw(1), kw) << "the series keeps its Kw";
  expectWholeFinitePlot(paintMain(), "Kw 1e+73");
}

TEST_F(WindowKaSeries, ChosenPhAndLigandFraction) {
  WindowKa* w = open(7);
  w->EditField11->setText("");
  w->PushButton4->click();
  EXPECT_EQ(icursor, 1);
  EXPECT_EQ(cursor_pos, "");
  w->EditField11->setText("4.5");
  w->PushButton4->click();
  EXPECT_EQ(cursor_pos, "4.5");
  w->Close();
  pump();

  // Ligand acid at a fixed pH: the fully deprotonated fraction.
  w = open(14);
  setConstants(w, {"-6.848", "-9.928"});
  w->EditField11->setText("9.928");
  w->PushButton4->click();
  EXPECT_DOUBLE_EQ(H(1), std::pow(10.0, -9.928));
  EXPECT_TRUE(w->StaticText14->text().startsWith("Fraction fully deprotonated = 0.4"))
      << w->StaticText14->text().toStdString();
  EXPECT_EQ(chargeL(1), 0) << "written only for an open metal-ligand window";
  w->EditField11->setText("");
  w->PushButton4->click();
  EXPECT_DOUBLE_EQ(H(1), 1.0);
}

TEST_F(WindowKaSeries, SolveTypesGiveEverySeriesTheEditedActivitySettings) {
  struct Case {
    int type;
    bool shared;
  } cases[] = {{6, true}, {2, false}};
  for (const Case& c : cases) {
    WindowKa* w = open(c.type);
    no = 3;
    no2 = 2;
    w->EditField13->setText("0.1");
    w->Checkboxf->setChecked(true);  // recorded by store
    w->store(2);
    for (int s = 1; s <= 3; ++s) {
      EXPECT_EQ(iDavies(s), s == 2 || c.shared ? 1 : 0) << "type " << c.type << " series " << s;
      EXPECT_FLOAT_EQ(ionicstrength(s), s == 2 || c.shared ? 0.1f : 0.0f);
    }
    w->Close();
    pump();
    reset();
    doprocess = true;
  }
}

TEST_F(WindowKaSeries, PlausibilityQuestions) {
  const QString edit = "Each Ka must be larger than the next one.\nIs ";
  struct Case {
    std::vector<float> Ka;
    double Kw;
    QString question;
    int answer;
    bool result;
  } cases[] = {
      {{1e-3f, 1e-7f, 1e-12f}, 1e-14, "", 0, false},
      {{1, 0.1f}, 1e-14, "", 0, false},
      {{5, 10}, 1e-14, "Normally Ka are smaller than 1 or log Ka <= 0.", 1, true},
      {{0.5f, 1}, 1e-14, "Normally Ka are smaller than 1 or log Ka <= 0.", 3, false},
      {{0, 1e-5f}, 1e-14, edit + "0 > 1e-5?", 3, false},
      {{-3}, 1e-14, edit + "-3?", 1, true},
      {{1e-5f, 1e-5f}, 1e-14, "", 0, false},
      {{1e-5f}, -1e-14, "Equilibrium constants are always greater than zero", 0, false},
      {{1e-5f}, 0, "", 0, false},
  };
  WindowKa* w = open(2);
  for (const Case& c : cases) {
    for (int j = 1; j <= 6; ++j) Ka(j, 1) = j <= static_cast<int>(c.Ka.size()) ? c.Ka[static_cast<size_t>(j - 1)] : 0;
    nK(1) = 0;
    for (int j = 1; j <= 6; ++j)
      if (Ka(j, 1) > 0) nK(1) = j;
    Kw(1) = c.Kw;
    EXPECT_EQ(w->plausibilityQuestion(), c.question);
    if (!c.question.isEmpty()) script->queueChoice(c.answer);
    EXPECT_EQ(w->CheckInput(), c.result) << c.question.toStdString();
  }
}

TEST_F(WindowKaSeries, FieldCopiesComeToRest) {
  // Two fields that copy into each other, as the windows' ionic-strength
  // fields do: one edit writes each field once and the chain ends.
  QWidget parent;
  QLineEdit a(&parent), b(&parent);
  int writesA = 0, writesB = 0;
  QObject::connect(&a, &QLineEdit::textChanged, [&](const QString& t) {
    ++writesA;
    windows::copyText(&b, t);
  });
  QObject::connect(&b, &QLineEdit::textChanged, [&](const QString& t) {
    ++writesB;
    windows::copyText(&a, t);
  });
  a.setText("0.1");
  EXPECT_EQ(b.text(), "0.1");
  EXPECT_EQ(writesA, 1);
  EXPECT_EQ(writesB, 1);
  b.setCursorPosition(1);
  EXPECT_FALSE(windows::copyText(&b, "0.1"));
  EXPECT_EQ(b.cursorPosition(), 1) << "an identical text is left untouched";
}

}  // namespace
