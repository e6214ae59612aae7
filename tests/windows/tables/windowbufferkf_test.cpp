// The buffer window: record 0 and the text record, the buffer pH and the
// formation function, the examples, its handlers and the guards against a
// pair without a pH and charges outside the coefficient table.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "chem/davies.h"
#include "chem/fractions.h"
#include "platform/system.h"
#include "tables_fixture.h"

using namespace Module1;
using testing_support::TablesTest;

namespace {

class WindowBufferKfTest : public TablesTest {
 protected:
  static WindowBufferKf* open(int type) {
    chooseType(type);
    return WindowBufferKf::instance();
  }
  // Base and acid concentrations, then the constants Ka, Kf1.. (as typed).
  static void fill(WindowBufferKf* w, const QString& base, const QString& acid, std::vector<QString> constants) {
    w->EditField1->setText(base);
    w->EditField2->setText(acid);
    QLineEdit* fields[7] = {w->EditField3, w->EditField4, w->EditField5, w->EditField6,
                            w->EditField7, w->EditField8, w->EditField9};
    constants.resize(7);
    for (size_t k = 0; k < 7; ++k) fields[k]->setText(constants[k]);
  }
};

using WindowBufferKfRecord = WindowBufferKfTest;
using WindowBufferKfForm = WindowBufferKfTest;
using WindowBufferKfFaults = WindowBufferKfTest;

// ---------------------------------------------------------------- record 0

TEST_F(WindowBufferKfRecord, StoreThenRetrieveGivesBackEveryText) {
  WindowBufferKf* w = open(13);
  const std::vector<QString> typed = {" 0.2 mol", "0.05", "-9.244", "1.99", "", "0.93", "abc", "", ""};
  fill(w, typed[0], typed[1], {typed.begin() + 2, typed.end()});
  w->EditField10->setText("+2.7");
  w->EditField11->setText("-1.5");
  w->EditField12->setText("0.10");
  name(5) = "Co+2 with NH3";
  iDavies(1) = 1;
  w->store(1);

  EXPECT_EQ(Kfbtext(0, 1), "Co+2 with NH3");
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(Kfbtext(k, 1), typed[static_cast<size_t>(k - 1)]) << "slot " << k;
  EXPECT_EQ(Kfbtext(10, 1), "+2.7");
  EXPECT_EQ(Kfbtext(12, 1), "0.10");
  EXPECT_FLOAT_EQ(Ka(0, 0), static_cast<float>(std::pow(10.0, -9.244)));
  EXPECT_DOUBLE_EQ(Kf(1, 0), std::pow(10.0, 1.99));
  EXPECT_DOUBLE_EQ(Kf(2, 0), 0) << "an empty field is no constant";
  EXPECT_DOUBLE_EQ(Kf(4, 0), 1) << "letters read as log K 0";
  EXPECT_EQ(nK(0), 4) << "the highest position with a constant";
  EXPECT_DOUBLE_EQ(F0prime(0), 1);
  EXPECT_EQ(chargeM(0), 2) << "truncated toward zero";
  EXPECT_EQ(chargeL(0), -1);
  EXPECT_FLOAT_EQ(ionicstrength(1), 0.1f) << "the series' own ionic strength";
  EXPECT_EQ(iDavies(0), 1);

  // Scribble over the form, then bring the series back.
  for (QLineEdit* f : w->findChildren<QLineEdit*>()) f->setText("7");
  name(5) = "other";
  w->retrieve(1);
  EXPECT_EQ(name(5), "Co+2 with NH3");
  EXPECT_EQ(w->EditField1->text(), " 0.2 mol");
  EXPECT_EQ(w->EditField3->text(), "-9.244");
  EXPECT_EQ(w->EditField5->text(), "");
  EXPECT_EQ(w->EditField7->text(), "abc");
  EXPECT_EQ(w->EditField10->text(), "+2.7");
  EXPECT_EQ(w->EditField11->text(), "-1.5");
  EXPECT_EQ(w->EditField12->text(), "0.10");
  EXPECT_TRUE(doprocess);
  EXPECT_EQ(nK(0), 4) << "retrieve ends by processing the series";

  // An emptied Ka keeps the acid constant of the last store.
  iDavies(1) = 0;
  w->EditField3->setText("");
  w->PushButton4->click();
  EXPECT_FLOAT_EQ(Ka(0, 0), static_cast<float>(std::pow(10.0, -9.244)));
  EXPECT_NEAR(platform::Val(w->bufferPh()), 9.244 + std::log10(0.2 / 0.05), 0.0011);
  takeMessages();
}

TEST_F(WindowBufferKfRecord, SeriesWithoutABufferKeepsItsSharedValues) {
  // The metal charge and the ionic strength belong to the whole series.
  chargeM(1) = 2;
  ionicstrength(1) = 0.1f;
  WindowBufferKf* w = open(13);
  EXPECT_EQ(w->EditField10->text(), "2");
  EXPECT_EQ(w->EditField12->text(), "0.1");
  EXPECT_EQ(w->EditField11->text(), "");
  EXPECT_FLOAT_EQ(ionicstrength(1), 0.1f);
  EXPECT_EQ(nK(0), 0);
  EXPECT_EQ(w->StaticText13->text(), "Buffer formation function = 1");
  EXPECT_EQ(w->bufferPh(), "14.000");
}

TEST_F(WindowBufferKfRecord, LogModeIsTheSeriesFlag) {
  struct Case {
    int kflog;
    QString ka, kf1;
    float expectedKa;
    double expectedKf1;
  } cases[] = {{1, "-9.244", "2", static_cast<float>(std::pow(10.0, -9.244)), 100}, {0, "5.7e-10", "2", 5.7e-10f, 2}};
  for (const Case& c : cases) {
    Kflog(1) = c.kflog;
    WindowBufferKf* w = open(13);
    EXPECT_EQ(w->CheckboxLogK->isChecked(), c.kflog == 1);
    EXPECT_EQ(w->StaticText8->text(), c.kflog == 1 ? "Log K values (leave blank if no value)"
                                                   : "K values (may use E notation, leave blank if no value)");
    fill(w, "0.1", "0.1", {c.ka, c.kf1});
    w->PushButton4->click();
    EXPECT_FLOAT_EQ(Ka(0, 0), c.expectedKa);
    EXPECT_DOUBLE_EQ(Kf(1, 0), c.expectedKf1);
    w->Close();
    pump();
  }
  // The box writes the shared flag and relabels; the typed numbers stay.
  Kflog(1) = 1;
  WindowBufferKf* w = open(13);
  fill(w, "0.1", "0.1", {"", "2"});
  w->CheckboxLogK->setChecked(false);
  EXPECT_EQ(Kflog(1), 0);
  EXPECT_EQ(w->EditField4->text(), "2");
  EXPECT_DOUBLE_EQ(Kf(1, 0), 2) << "processed in K mode";
}

// ---------------------------------------------------------------- buffer pH

TEST_F(WindowBufferKfRecord, ExampleGivesTheAmmoniaBufferAndItsFormationFunction) {
  for (bool logMode : {true, false}) {
    Kflog(1) = logMode ? 1 : 0;
    WindowBufferKf* w = open(13);
    w->BevelButtonExample->click();
    EXPECT_EQ(w->bufferPh(), "9.244") << "pKa + log(0.1/0.1)";
    EXPECT_EQ(w->StaticText10->text(), "Buffer pH = 9.244");
    EXPECT_NEAR(platform::Val(w->StaticText13->text().mid(28)), 82.2, 0.3) << "log and K sets round apart";
    EXPECT_TRUE(w->StaticText13->text().startsWith("Buffer formation function = "));
    EXPECT_NEAR(H(1), std::pow(10.0, -9.244), 1e-12);
    // With zL = 0 the coefficients cancel: corrections leave the pH.
    w->Checkboxf->setChecked(true);
    EXPECT_EQ(iDavies(1), 1);
    EXPECT_EQ(w->bufferPh(), "9.244");
    w->Close();
    pump();
  }
}

TEST_F(WindowBufferKfRecord, BufferPhIsPkaPlusLogBaseOverAcid) {
  struct Case {
    QString base, acid, logKa;
  } cases[] = {{"0.2", "0.05", "-9.244"}, {"0.01", "0.1", "-4.76"}, {"1e-3", "1e-3", "-7.2"}, {"0.5", "0.05", "-3"}};
  WindowBufferKf* w = open(14);
  for (const Case& c : cases) {
    fill(w, c.base, c.acid, {c.logKa, "1"});
    w->PushButton4->click();
    const double expected = -platform::Val(c.logKa) + std::log10(platform::Val(c.base) / platform::Val(c.acid));
    EXPECT_NEAR(platform::Val(w->bufferPh()), expected, 0.0011) << c.base.toStdString() << "/" << c.acid.toStdString();
  }
}

TEST_F(WindowBufferKfRecord, ActivityCorrectedBufferPh) {
  // A charged pair, HL+ / L (zL = 0) and HL / L- (zL = -1): with Davies
  // coefficients at I = 0.1 the pH moves by the log of f(zL+1)/(f(zL) f(1)).
  WindowBufferKf* w = open(13);
  w->Checkboxf->setChecked(true);
  w->EditField12->setText("0.1");
  fill(w, "0.1", "0.1", {"-4.76", "1"});
  w->EditField11->setText("-1");
  w->PushButton4->click();
  davies(1);
  // [H+] = Ka [HL] / ([L] f(1)^2): more hydrogen ion than the plain ratio.
  const double expected = 4.76 + std::log10(static_cast<double>(f(1)) * f(1) / f(0));
  EXPECT_NEAR(platform::Val(w->bufferPh()), expected, 0.0011);
  EXPECT_LT(platform::Val(w->bufferPh()), 4.7);
}

// ---------------------------------------------------------------- examples

TEST_F(WindowBufferKfRecord, ExamplesByPlotType) {
  struct Case {
    int type;
    QString note, acid, ka, kf1, ligandCharge, titleEnd;
  } cases[] = {
      {11, "Cu+2 with Cl-", "", "", "0.4", "-1", ", Cu+2 with Cl- additional complexation"},
      {13, "Co+2 with NH3", "0.1", "-9.244", "1.99", "0", ", Co+2 with NH3 buffer complexation"},
      {17, "Cu+2 with Cl-", "0.1", "", "0.4", "-1", ", Cu+2 with Cl- buffer complexation"},
  };
  for (const Case& c : cases) {
    name(1) = "Cu+2 plus en";
    WindowBufferKf* w = open(c.type);
    w->BevelButtonExample->click();
    w->BevelButtonExample->click();  // twice: the same fields and title
    EXPECT_EQ(name(5), c.note);
    EXPECT_EQ(w->EditField1->text(), "0.1");
    EXPECT_EQ(w->EditField2->text(), c.acid);
    EXPECT_EQ(w->EditField3->text(), c.ka);
    EXPECT_EQ(w->EditField4->text(), c.kf1);
    EXPECT_EQ(w->EditField10->text(), "+2");
    EXPECT_EQ(w->EditField11->text(), c.ligandCharge);
    EXPECT_EQ(w->EditField12->text(), "0.1");
    const QString note1 = c.type == 11 ? QStringLiteral("Cu+2 plus en") : QStringLiteral("Cu+2");
    EXPECT_EQ(name(1), note1) << c.type;
    EXPECT_EQ(mytitle(1), note1 + c.titleEnd);
    EXPECT_EQ(nameleft(5), 202);
    EXPECT_EQ(Kfbtext(0, 1), c.note) << "applied";
    w->Close();
    pump();
  }
}

TEST_F(WindowBufferKfRecord, ExampleCutsTheMetalLigandNote) {
  struct Case {
    QString note, cut;
  } cases[] = {{"Cu+2 plus ethylenediamine", "Cu+2"}, {"Cu+2, 0.1 M NH3", "Cu+2"},
               {"Ni+2 PLUS x, y", "Ni+2"},           {"Ni+2, y plus z", "Ni+2"},
               {" plus only", " plus only"},         {"EDTA", "EDTA"}};
  WindowBufferKf* w = open(15);
  for (const Case& c : cases) {
    name(1) = c.note;
    w->BevelButtonExample->click();
    EXPECT_EQ(name(1), c.cut) << c.note.toStdString();
  }
  // A ligand less than fully deprotonated names its protonation in the title.
  aN(1) = 0.5f;
  name(0) = "NH3";
  w->BevelButtonExample->click();
  EXPECT_EQ(mytitle(1), "EDTA, NH3 titrant protonation, Cu+2 with Cl- buffer complexation");
}

// ---------------------------------------------------------------- form

TEST_F(WindowBufferKfForm, ControlsAsCreatedAndTitleByType) {
  struct Case {
    int type;
    QString title;
  } cases[] = {{13, "Metal and Buffer Equilibria"}, {19, "Metal and Buffer Equilibria"},
               {15, "Other Metal Formation Constants"}, {11, "Other Metal Formation Constants"}};
  for (const Case& c : cases) {
    WindowBufferKf* w = open(c.type);
    EXPECT_EQ(w->windowTitle(), c.title);
    w->Close();
    pump();
  }
  WindowBufferKf* w = open(16);
  EXPECT_EQ(w->Width(), 370);
  EXPECT_EQ(w->Height(), 405);
  EXPECT_TRUE(windowBufferKfisopen);
  int named = 0;
  for (QWidget* c : w->findChildren<QWidget*>())
    if (!c->objectName().isEmpty() && !c->objectName().startsWith("qt_") && c->objectName() != "notANumberFrame")
      ++named;
  EXPECT_EQ(named, 38);
  EXPECT_EQ(w->PushButton4->geometry(), QRect(230, 260, 80, 30));
  EXPECT_EQ(w->PushButton1->geometry(), QRect(229, 229, 80, 30));
  EXPECT_EQ(w->LabelEnter->y(), 290);
  EXPECT_EQ(w->EditField7->geometry(), QRect(70, 174, 80, 22));
  EXPECT_TRUE(w->PushButton4->isDefault());
  for (QWidget* c : std::vector<QWidget*>{w->StaticText14, w->StaticText20, w->StaticText19, w->LabelExample,
                                          w->EditField10, w->EditField11, w->EditField12, w->Label8})
    EXPECT_FALSE(visible(w, c)) << c->objectName().toStdString();
  EXPECT_TRUE(w->StaticText13->font().bold());
  EXPECT_TRUE(w->Checkboxf->font().italic());

  // Tab visits the twelve fields in order (the hidden ones when shown).
  iDavies(1) = 1;
  w->wDavies(1);
  std::vector<QWidget*> visited{w->EditField1};
  for (QWidget* next = w->EditField1->nextInFocusChain(); next != w->EditField1 && visited.size() < 12;
       next = next->nextInFocusChain())
    if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(w)) visited.push_back(next);
  EXPECT_EQ(visited, (std::vector<QWidget*>{w->EditField1, w->EditField2, w->EditField3, w->EditField4,
                                             w->EditField5, w->EditField6, w->EditField7, w->EditField8,
                                             w->EditField9, w->EditField10, w->EditField11, w->EditField12}));
}

TEST_F(WindowBufferKfForm, SecondLigandTypesHideTheBuffer) {
  for (int type : {11, 12, 13}) {
    WindowBufferKf* w = open(type);
    const bool other = type != 13;
    EXPECT_EQ(w->StaticText1->text(), other ? "Other ligand, mol/L" : "Buffer base form, mol/L");
    EXPECT_EQ(w->StaticText24->text(), other ? "Charge on          other ligand" : "charge on the\nbuffer ligand");
    for (QWidget* c : std::vector<QWidget*>{w->StaticText10, w->Label9, w->StaticText9, w->EditField2, w->EditField3})
      EXPECT_EQ(visible(w, c), !other) << type << " " << c->objectName().toStdString();
    // The paint leaves the acid caption row blank for a second ligand.
    platform::Graphics g(370, 405);
    const double row1 = std::trunc(g.textHeight()) + 35;
    const QString caption = drawnRow(paintWindow(w), 0, 70, row1, g.textHeight() / 2);
    // (The blanks are not drawn; the second letter sits 3 pixels lower.)
    EXPECT_EQ(caption, other ? "" : "LogKa") << type;
    EXPECT_EQ(drawnRow(paintWindow(w), 0, 70, row1 + 35, g.textHeight() / 2), "LogKf1");
    w->Close();
    pump();
  }
}

TEST_F(WindowBufferKfForm, NoteIsPaintedAtItsPlaceAndSmaller) {
  WindowBufferKf* w = open(13);
  name(5) = QString();
  std::vector<platform::DrawOp> ops = paintWindow(w);
  for (const auto& op : ops) EXPECT_DOUBLE_EQ(op.fontSize, 12) << "no note: the size is left alone";
  name(5) = "Co+2 with NH3";
  nameleft(5) = 202;
  ops = paintWindow(w);
  bool found = false;
  for (const auto& op : ops)
    if (op.kind == platform::DrawKind::Text && op.text == "C" && std::fabs(op.x1 - 202) < 0.01) {
      found = true;
      EXPECT_DOUBLE_EQ(op.fontSize, 10);
      EXPECT_GT(op.y1, 390);
    }
  EXPECT_TRUE(found);
}

TEST_F(WindowBufferKfForm, ActivityBoxAndClear) {
  name(1) = "Cu+2";
  WindowBufferKf* w = open(13);
  w->BevelButtonExample->click();
  w->Checkboxf->setChecked(true);
  EXPECT_EQ(iDavies(1), 1);
  for (QWidget* c : std::vector<QWidget*>{w->EditField10, w->EditField11, w->EditField12, w->StaticText23,
                                          w->StaticText24, w->StaticText25, w->Label8})
    EXPECT_TRUE(visible(w, c)) << c->objectName().toStdString();
  EXPECT_EQ(iDavies(0), 1);

  w->BevelButtonClear->click();
  for (QLineEdit* f : {w->EditField1, w->EditField2, w->EditField3, w->EditField4, w->EditField9})
    EXPECT_TRUE(f->text().isEmpty());
  EXPECT_EQ(w->EditField10->text(), "+2") << "charges and ionic strength stay";
  EXPECT_EQ(w->EditField12->text(), "0.1");
  EXPECT_TRUE(w->CheckboxLogK->isChecked());
  EXPECT_EQ(iDavies(1), 0);
  EXPECT_FALSE(w->Checkboxf->isChecked());
  EXPECT_FALSE(visible(w, w->EditField12)) << "the activity controls follow the cleared box";
  EXPECT_EQ(name(5), "");
  EXPECT_EQ(mytitle(1), "Cu+2");
  EXPECT_EQ(nK(0), 0) << "applied";
  EXPECT_EQ(w->bufferPh(), "14.000");
}

TEST_F(WindowBufferKfForm, EnterPressesApply) {
  WindowBufferKf* w = open(13);
  w->Show();
  w->EditField1->setFocus();
  QTest::keyClicks(w->EditField1, "0.3");
  EXPECT_EQ(Kfbtext(1, 1), "") << "typing alone stores nothing";
  QTest::keyClick(w->EditField1, Qt::Key_Return);
  EXPECT_EQ(Kfbtext(1, 1), "0.3");
}

TEST_F(WindowBufferKfForm, KeepAppliesThenWritesTheRecord) {
  WindowBufferKf* w = open(13);
  fill(w, "0.1", "0.1", {"-9", "1"});
  script->queueSaveFile(std::nullopt);
  w->BevelButtonKeep->click();
  EXPECT_EQ(Kfbtext(3, 1), "-9");
  EXPECT_EQ(script->saveRequests().size(), 1);
}

// ---------------------------------------------------------------- faults

TEST_F(WindowBufferKfFaults, PairWithoutAPositiveQuotientFixesNoPh) {
  struct Case {
    int type;
    QString base, acid, logKa;
  } cases[] = {
      {13, "", "0.1", "-9"},    {13, "0", "0.1", "-9"},     {13, "abc", "0", "-9"},     // no base: no infinite [H+]
      {13, "0.1", "", "-9"},    {13, "0.1", "-0.1", "-9"},  {13, "0.1", "0.1", "400"},  // Ka beyond single
      {11, "0.1", "0.1", "-9"}, {12, "0.1", "0.1", "-9"},                               // a second ligand is no buffer
  };
  for (const Case& c : cases) {
    WindowBufferKf* w = open(c.type);
    // Types 11 and 12 hide the acid fields but keep whatever they hold.
    fill(w, c.base, c.acid, {c.logKa, "1"});
    H(1) = 1e-7;
    w->process();
    EXPECT_EQ(H(1), 0.0) << c.type << " base " << c.base.toStdString() << " acid " << c.acid.toStdString();
    EXPECT_EQ(w->bufferPh(), "14.000");
    EXPECT_EQ(w->StaticText10->text(), "Buffer pH = 14.000");
    w->Close();
    pump();
  }
  // The acid-base window receives the same text, never ".000".
  chooseType(13);
  WindowKa* ka = WindowKa::instance();
  WindowBufferKf* w = WindowBufferKf::instance();
  fill(w, "", "0.1", {"-9", "1"});
  w->PushButton4->click();
  EXPECT_EQ(ka->EditField11->text(), "14.000");
}

TEST_F(WindowBufferKfFaults, ChargesOutsideTheCoefficientTable) {
  // One complex (log K1 = 1), so the complex charge zM + zL itself stays
  // inside the table in every case.
  struct Case {
    int type;
    QString metal, ligand, message;
  } cases[] = {
      {13, "+2", "0", ""},
      {13, "+1", "9", ""},
      {13, "+2", "-10", ""},
      {13, "+11", "-1", "A metal charge of +11 is too large for activity corrections!"},
      {13, "0", "10", "A charge on the buffer ligand of 10 is too large for activity corrections!"},
      {13, "+2", "-11", "A charge on the buffer ligand of -11 is too large for activity corrections!"},
      {11, "0", "10", ""},
      {11, "-12", "11", "A metal charge of -12 is too large for activity corrections!"},
      {12, "0", "11", "A charge on the other ligand of 11 is too large for activity corrections!"},
  };
  for (const Case& c : cases) {
    iDavies(1) = 1;
    WindowBufferKf* w = open(c.type);
    w->EditField12->setText("0.1");
    fill(w, "0.1", "0.1", {"-9", "1"});
    w->EditField10->setText(c.metal);
    w->EditField11->setText(c.ligand);
    takeMessages();
    w->PushButton4->click();
    w->PushButton4->click();  // the same charges are reported once
    const QStringList messages = takeMessages();
    const std::string what = std::to_string(c.type) + " " + c.metal.toStdString() + " " + c.ligand.toStdString();
    EXPECT_EQ(iDavies(1), 1) << "the series keeps its corrections: " << what;
    if (c.message.isEmpty()) {
      EXPECT_TRUE(messages.isEmpty()) << what;
      EXPECT_EQ(iDavies(0), 1) << what;
    } else {
      EXPECT_EQ(messages, QStringList{c.message}) << what;
      EXPECT_EQ(iDavies(0), 0) << "record 0 uncorrected: " << what;
      EXPECT_NEAR(platform::Val(w->StaticText13->text().section(" = ", 1)), 2.0, 1e-6) << "1 + K1 [L]: " << what;
      if (c.type == 13 && c.metal == "+11") {
        EXPECT_NE(w->bufferPh(), "9.000") << "the ligand's charges still correct the pH: " << what;
      } else if (c.type == 13) {
        EXPECT_EQ(w->bufferPh(), "9.000") << "uncorrected pH: " << what;
      }
    }
    w->Close();
    pump();
  }
}

}  // namespace
