// The metal-ligand window as a form: controls, placement, layout by plot
// type, paint and the handlers of its boxes and buttons.

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "platform/system.h"
#include "windowkf_fixture.h"
#include "windows/misc/windowmessage.h"

using namespace Module1;
using testing_support::WindowKfTest;

namespace {

class WindowKfForm : public WindowKfTest {};

TEST_F(WindowKfForm, CreatedControlsAndDefaults) {
  dlc(1) = -1;
  WindowKf* w = open(0);
  EXPECT_EQ(w->windowTitle(), "Metal Ligand Formation Constants");
  EXPECT_EQ(w->Width(), 370);
  EXPECT_EQ(w->Height(), 530);
  EXPECT_TRUE(windowKfisopen);

  // The window's own controls, without the marks of its numeric fields.
  int controls = 0;
  for (QWidget* c : w->findChildren<QWidget*>())
    controls += !c->objectName().isEmpty() && !c->objectName().startsWith("qt_") &&
                c->objectName() != "notANumberFrame";
  EXPECT_EQ(controls, 59);
  EXPECT_EQ(w->findChildren<QLineEdit*>("EditField2").size(), 6u);
  EXPECT_EQ(w->findChildren<QRadioButton*>("RadioButton1").size(), 2u);

  // A type without a layout of its own keeps the created form.
  std::set<QString> shown = shownControls(w);
  shown.erase("LabelEnter");  // follows activation, which the offscreen platform may not give
  const std::set<QString> expected = {
      "StaticText8",         "EditField2",          "CheckboxLogK",        "Checkboxf",
      "StaticText11",        "EditField10",         "PushButton1",         "PushButton4",
      "BevelButtonClear",    "BevelButtonHelp",     "BevelButtonKeep",     "BevelButtonExample1",
      "BevelButtonExample2", "BevelButtonExample3", "BevelButtonExample4", "BevelButtonExample5"};
  EXPECT_EQ(shown, expected);

  struct Place {
    QWidget* control;
    QRect rect;
  } places[] = {
      {w->EditField2[0], {70, 33, 80, 22}},      {w->EditField2[5], {70, 208, 80, 22}},
      {w->EditField1, {200, 68, 80, 22}},        {w->EditField13, {200, 173, 80, 22}},
      {w->EditField16, {106, 324, 60, 22}},      {w->EditField9, {200, 365, 80, 22}},
      {w->CheckboxpL, {304, 174, 63, 20}},       {w->Label10, {182, 207, 188, 20}},
      {w->StaticText10, {10, 361, 185, 34}},     {w->GroupBox1, {10, 422, 190, 46}},
      {w->BevelButtonExample4, {221, 491, 75, 20}}, {w->BevelButtonKeep, {323, 469, 45, 20}},
      // The opening makes the seven push buttons 30 high; Show Table only
      // meets the row of clear, help and keep.
      {w->PushButton4, {245, 295, 80, 30}},      {w->PushButton7, {237, 443, 100, 26}},
      {w->PushButton6, {288, 365, 45, 30}},
  };
  for (const Place& p : places) EXPECT_EQ(p.control->geometry(), p.rect) << p.control->objectName().toStdString();
  EXPECT_EQ(w->RadioButton1[1]->mapTo(w, QPoint(0, 0)), QPoint(120, 443));
  EXPECT_EQ(w->PushButton3->mapTo(w, QPoint(0, 0)), QPoint(331, 441));
  EXPECT_EQ(w->LabelEnter->y(), 325) << "under the enlarged Apply button";

  EXPECT_EQ(w->EditField9->text(), "1");
  EXPECT_EQ(w->EditField10->text(), "1");
  // A series never stored gives empty charges and the text of its ionic
  // strength.
  EXPECT_EQ(w->EditField14->text(), "");
  EXPECT_EQ(w->EditField15->text(), "");
  EXPECT_EQ(w->EditField16->text(), "0");
  EXPECT_EQ(w->EditField1->text(), "");
  EXPECT_EQ(w->StaticText10->text(), "Fraction of free ligand fully deprotonated at pH 14.000");
  EXPECT_TRUE(w->RadioButton1[0]->isChecked());
  EXPECT_FALSE(w->RadioButton1[1]->isChecked());
  // The opening sets the mode boxes from the series' start values.
  EXPECT_TRUE(w->CheckboxLogK->isChecked());
  EXPECT_TRUE(w->CheckboxpL->isChecked());
  EXPECT_FALSE(w->CheckboxmL->isChecked());
  EXPECT_FALSE(w->Checkboxf->isChecked());
  EXPECT_TRUE(w->Checkboxf->font().italic());
  EXPECT_TRUE(w->PushButton4->isDefault());
  EXPECT_TRUE(w->PushButton7->font().bold());
  EXPECT_EQ(w->Label4->palette().color(QPalette::WindowText),
            platform::isDarkMode() ? QColor(255, 225, 0) : QColor(255, 0, 0));
  EXPECT_TRUE(w->Label5->font().bold());
  EXPECT_FALSE(w->StaticText15->isEnabled());

  w->Close();
  pump();
  EXPECT_FALSE(windowKfisopen);
  EXPECT_EQ(WindowKf::ifOpen(), nullptr);
}

TEST_F(WindowKfForm, LayoutByPlotType) {
  struct Case {
    int type;
    int dlc;      // stored plot style of series 1
    int opensAs;  // the type after the radio pair has followed the style
    std::set<QString> shown, hidden;
  } cases[] = {
      {11, 1, 11, {"StaticText15", "PushButton5", "EditField10"},
       {"EditField1", "StaticText1", "EditField9", "GroupBox1", "CheckboxmL", "EditField13"}},
      {12, 1, 12, {"EditField1", "StaticText1", "PushButton5"}, {"EditField8", "EditField9", "PushButton6"}},
      {13, 1, 13,
       {"EditField1", "EditField8", "EditField9", "StaticText10", "Label9", "PushButton6", "StaticText20",
        "CheckboxmL", "PushButton5", "StaticText15"},
       {"GroupBox1", "EditField13", "EditField12", "StaticText13"}},
      {19, 1, 19, {"StaticText1", "EditField9", "CheckboxmL"}, {"EditField1", "EditField8"}},
      {15, -1, 15, {"EditField1", "EditField8", "GroupBox1", "EditField9"}, {"EditField13", "PushButton7"}},
      {15, 1, 16, {"EditField1", "EditField8", "GroupBox1"}, {}},
      {17, -1, 17, {"EditField13", "CheckboxpL", "StaticText14", "PushButton7", "GroupBox1"},
       {"EditField1", "StaticText1", "EditField8"}},
      {17, 1, 18, {"EditField13", "EditField1", "StaticText1"}, {"EditField8"}},
  };
  for (const Case& c : cases) {
    dlc(1) = c.dlc;
    WindowKf* w = open(c.type);
    EXPECT_EQ(itype, c.opensAs) << "type " << c.type;
    const std::set<QString> shown = shownControls(w);
    for (const QString& n : c.shown) EXPECT_TRUE(shown.count(n)) << n.toStdString() << " in type " << c.type;
    for (const QString& n : c.hidden) EXPECT_FALSE(shown.count(n)) << n.toStdString() << " in type " << c.type;
    EXPECT_EQ(w->RadioButton1[1]->isChecked(), c.dlc == 1) << "type " << c.type;
    const QString formation = c.type <= 12 ? "Other formation function" : "Buffer formation function";
    EXPECT_EQ(w->StaticText11->text(), formation);
    if (c.type == 13) {
      EXPECT_EQ(w->StaticText1->text(), "Initial metal, mol/L");
    } else if (c.type == 19) {
      EXPECT_EQ(w->StaticText1->text(), "Titrant and analyte\nwill have same mol/L\n(see key on plot)");
    } else if (c.type == 15) {
      EXPECT_EQ(w->StaticText9->text(), "Total ligand, mol/L");
    }
    w->Close();
    pump();
  }

  // Type 13 with the x axis in mL: the box ticked and the volume shown.
  imL = 1;
  WindowKf* w = open(13);
  EXPECT_TRUE(w->CheckboxmL->isChecked());
  EXPECT_TRUE(visible(w, w->EditField12));
  EXPECT_TRUE(visible(w, w->StaticText13));
  w->Close();
  pump();

  // A stored ligand pH that is not a number reads as the top of the scale.
  Kftext(11, 1) = "nan";
  w = open(15);
  EXPECT_EQ(Kftext(11, 1), "14.000");
  EXPECT_EQ(w->StaticText10->text(), "Fraction of free ligand fully deprotonated at pH 14.000");
}

TEST_F(WindowKfForm, EnterPressesApplyAndTabVisitsTheFields) {
  WindowKf* w = open(13);
  w->Show();
  w->EditField2[0]->setFocus();
  QTest::keyClicks(w->EditField2[0], "8");
  EXPECT_DOUBLE_EQ(Kf(1, 1), 0) << "typing alone stores nothing";
  QTest::keyClick(w->EditField2[0], Qt::Key_Return);
  EXPECT_DOUBLE_EQ(Kf(1, 1), 1e8);
  EXPECT_EQ(nK(1), 1);

  // Tab over the fields shown in type 13 (initial volume shown).
  w->CheckboxmL->setChecked(true);
  std::vector<QWidget*> visited{w->EditField1};
  for (QWidget* next = w->EditField1->nextInFocusChain(); next != w->EditField1 && visited.size() < 13;
       next = next->nextInFocusChain())
    if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(w) && next->isEnabled()) visited.push_back(next);
  const std::vector<QWidget*> expected{w->EditField1,    w->EditField8,    w->EditField12,   w->EditField2[0],
                                       w->EditField2[1], w->EditField2[2], w->EditField2[3], w->EditField2[4],
                                       w->EditField2[5], w->EditField9,    w->EditField10};
  EXPECT_EQ(visited, expected);
  for (QWidget* c : {static_cast<QWidget*>(w->PushButton4), static_cast<QWidget*>(w->CheckboxLogK),
                     static_cast<QWidget*>(w->RadioButton1[0])})
    EXPECT_FALSE(c->focusPolicy() & Qt::TabFocus);
}

// The characters drawn on one baseline, left to right.
QString row(const std::vector<platform::DrawOp>& ops, double y, double tolerance) {
  std::vector<std::pair<double, QString>> chars;
  for (const auto& op : ops)
    if (op.kind == platform::DrawKind::Text && std::fabs(op.y1 - y) <= tolerance) chars.emplace_back(op.x1, op.text);
  std::stable_sort(chars.begin(), chars.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QString out;
  for (const auto& c : chars) out += c.second;
  return out;
}

TEST_F(WindowKfForm, PaintDrawsCaptionsAndFollowsTheState) {
  WindowKf* w = open(17);
  platform::Graphics probe(10, 10);
  const int T = static_cast<int>(std::trunc(probe.textHeight()));
  auto ops = paintWindow(w);
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(row(ops, T + 35 * i, 6), "LogKf" + QString::number(i)) << "row " << i;
  auto noteOps = [](const std::vector<platform::DrawOp>& drawn) {
    std::vector<platform::DrawOp> out;
    for (const auto& op : drawn)
      if (op.kind == platform::DrawKind::Text && op.y1 > 480) out.push_back(op);
    return out;
  };
  EXPECT_TRUE(noteOps(ops).empty()) << "no note while the name is empty";

  Kflog(1) = 0;
  ops = paintWindow(w);
  EXPECT_EQ(row(ops, T + 35, 6), "Kf1");

  // The chosen-ligand caption follows the entry mode and the corrections.
  struct Caption {
    int davies, pLog;
    const char* text;
  } captions[] = {{1, 1, "Chosen -log[L]"}, {1, 0, "Chosen [L]"}, {0, 1, "Chosen pL"}, {0, 0, "Chosen [L]"}};
  for (const Caption& c : captions) {
    iDavies(1) = c.davies;
    pLog(1) = c.pLog;
    paintWindow(w);
    EXPECT_EQ(w->StaticText14->text(), c.text);
  }

  // The note: two sizes smaller at the foot of the window, size restored.
  name(1) = "Cu+2 with NH3";
  nameleft(1) = 4;
  platform::Graphics g(WindowKf::kWidth, WindowKf::kHeight);
  g.setFontSize(12.5);
  g.startRecording();
  w->paintForm(g);
  EXPECT_DOUBLE_EQ(g.fontSize(), 12);
  const std::vector<platform::DrawOp> note = noteOps(g.ops());
  ASSERT_FALSE(note.empty());
  EXPECT_DOUBLE_EQ(note.front().x1, 4);
  QString text;
  for (const auto& op : note) {
    EXPECT_DOUBLE_EQ(op.fontSize, 10);
    text += op.text;
  }
  EXPECT_EQ(text, "Cu+2withNH3");
  w->Close();
  pump();

  // The fraction-titrated hint of the titrations.
  w = open(13);
  imL = 0;
  paintWindow(w);
  EXPECT_TRUE(visible(w, w->Label10));
  imL = 1;
  paintWindow(w);
  EXPECT_FALSE(visible(w, w->Label10));
}

TEST_F(WindowKfForm, BoxesRecordTheirOptions) {
  // A series stored in K mode opens with the box and the heading for K.
  Kflog(1) = 0;
  WindowKf* w = open(13);
  EXPECT_FALSE(w->CheckboxLogK->isChecked());
  EXPECT_EQ(w->StaticText8->text(), "K values (may use E notation, leave blank if no value)");
  w->CheckboxLogK->setChecked(true);
  w->EditField2[0]->setText("3");
  w->CheckboxLogK->setChecked(false);
  EXPECT_EQ(Kflog(1), 0);
  EXPECT_EQ(w->StaticText8->text(), "K values (may use E notation, leave blank if no value)");
  EXPECT_DOUBLE_EQ(Kf(1, 1), 3) << "the text is read as K, not converted";
  EXPECT_EQ(w->EditField2[0]->text(), "3");
  w->CheckboxLogK->setChecked(true);
  EXPECT_EQ(w->StaticText8->text(), "Log K values (leave blank if no value)");
  EXPECT_DOUBLE_EQ(Kf(1, 1), 1000);

  // The pL box writes its flag also in a type that hides the field.
  w->CheckboxpL->setChecked(false);
  EXPECT_EQ(pLog(1), 0);

  // "mL" switches the titration axis for every series and shows the volume.
  w->CheckboxmL->setChecked(true);
  EXPECT_EQ(imL, 1);
  EXPECT_TRUE(visible(w, w->EditField12));
  doprocess = false;
  w->CheckboxmL->setChecked(false);
  EXPECT_EQ(imL, 0) << "the flag follows while a form is filled";
  EXPECT_FALSE(visible(w, w->EditField12));

  // "f" acts only while doprocess is set.
  w->Checkboxf->setChecked(true);
  EXPECT_EQ(iDavies(1), 0);
  doprocess = true;
  w->Checkboxf->setChecked(false);
  w->Checkboxf->setChecked(true);
  EXPECT_EQ(iDavies(1), 1);
  for (QWidget* c : {static_cast<QWidget*>(w->EditField14), static_cast<QWidget*>(w->EditField15),
                     static_cast<QWidget*>(w->EditField16), static_cast<QWidget*>(w->Label8)})
    EXPECT_TRUE(visible(w, c)) << c->objectName().toStdString();
}

TEST_F(WindowKfForm, RadioPairSwitchesTheSolveStyle) {
  struct Case {
    int type;
    int member;  // selected
    int becomes;
    int dlc;
  } cases[] = {{15, 1, 16, 1}, {16, 0, 15, -1}, {17, 1, 18, 1}, {18, 0, 17, -1}, {13, 1, 13, 1}};
  for (const Case& c : cases) {
    dlc(1) = c.member == 1 ? -1 : 1;  // opens on the other member
    WindowKf* w = open(c.type);
    iscale = 1;
    w->RadioButton1[static_cast<size_t>(c.member)]->setChecked(true);
    EXPECT_EQ(itype, c.becomes) << c.type;
    EXPECT_EQ(dlc(1), c.dlc) << c.type;
    EXPECT_EQ(iscale, 0);
    EXPECT_FALSE(w->RadioButton1[static_cast<size_t>(1 - c.member)]->isChecked());
    if (c.becomes == 17 || c.becomes == 18) {
      EXPECT_EQ(visible(w, w->EditField1), c.becomes == 18) << c.type;
    }
    w->Close();
    pump();
  }
}

TEST_F(WindowKfForm, ButtonsOpenTheirWindows) {
  WindowKf* w = open(17);
  w->PushButton7->click();
  EXPECT_TRUE(windowAlphaisopen);
  WindowAlpha* table = WindowAlpha::ifOpen();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Left(), std::max(w->Left() - table->Width() - windowgapside, 0));
  w->PushButton7->click();
  EXPECT_EQ(WindowAlpha::ifOpen(), table) << "an open table is refreshed, not opened again";

  w->PushButton5->click();
  EXPECT_TRUE(windowBufferKfisopen);
  w->PushButton6->click();
  EXPECT_TRUE(windowKaisopen);
  EXPECT_EQ(WindowKa::instance()->windowTitle(), "Ligand Acid Dissociation Constants");
  w->BevelButtonHelp->click();
  EXPECT_TRUE(windowMessageisopen);

  w->PushButton1->click();
  pump();
  EXPECT_FALSE(windowKfisopen);
}

TEST_F(WindowKfForm, KeepAppliesThenAsksForTheFile) {
  WindowKf* w = open(12);
  w->EditField2[0]->setText("4");
  script->queueSaveFile(std::nullopt);
  w->BevelButtonKeep->click();
  EXPECT_EQ(Kftext(2, 1), "4") << "stored by the Apply that comes first";
  EXPECT_EQ(script->saveRequests().size(), 1u);
}

TEST_F(WindowKfForm, ClearEmptiesTheFormAndRebuildsTheTitle) {
  struct Case {
    int type;
    float aN;
    double F0prime;
    QString title;
  } cases[] = {
      {13, 1, 1, ""},
      {13, 0.5f, 1, ", EDTA titrant protonation"},
      {13, 0.5f, 3, ", EDTA titrant protonation, NH3 buffer complexation"},
      {11, 1, 3, ", NH3 additional complexation"},
  };
  for (const Case& c : cases) {
    WindowKf* w = open(c.type);
    name(0) = "EDTA";
    name(5) = "NH3";
    name(1) = "Co+2 with EDTA";
    aN(1) = c.aN;
    F0prime(1) = c.F0prime;
    setConstants(w, {"16", "2"});
    w->EditField1->setText("0.1");
    w->EditField13->setText("3");
    w->EditField9->setText("0.5");
    w->EditField14->setText("2");
    w->BevelButtonClear->click();
    EXPECT_EQ(mytitle(1), c.title) << c.type;
    EXPECT_EQ(name(1), "");
    EXPECT_EQ(constants(w), std::vector<QString>(6));
    EXPECT_EQ(w->EditField1->text(), "");
    EXPECT_EQ(w->EditField13->text(), "");
    EXPECT_EQ(w->EditField9->text(), "1");
    EXPECT_EQ(w->EditField10->text(), "1");
    EXPECT_EQ(w->EditField14->text(), "2") << "the charges stay";
    EXPECT_EQ(nK(1), 0) << "applied";
    EXPECT_FLOAT_EQ(aN(1), 1);
    EXPECT_TRUE(doprocess);
    w->Close();
    pump();
  }
}

}  // namespace
