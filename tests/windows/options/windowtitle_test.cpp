// The title and note editor: the slot maps, Apply over plain state, and the
// window's opening, reload, boxes and repaints.

#include <gtest/gtest.h>

#include <QTest>

#include "options_fixture.h"
#include "windows/options/titlenotes.h"

using namespace Module1;
using types::WindowKind;
using testing_support::MainPaints;
using testing_support::OptionsTest;

namespace {

void openFlags(std::initializer_list<WindowKind> kinds) {
  for (const types::WindowRow& row : types::familyWindows()) *row.openFlag = false;
  for (WindowKind k : kinds)
    for (const types::WindowRow& row : types::familyWindows())
      if (row.kind == k) *row.openFlag = true;
}

using TitleSlots = OptionsTest;
using TitleApply = OptionsTest;
using TitleWindow = OptionsTest;

// Title slot (the family's plot title), note slot shown in the editor, and
// the editor's height, by plot type.
TEST_F(TitleSlots, EveryTypeMapsToItsSlots) {
  const struct {
    int type, title, note, height;
  } cases[] = {
      {0, -1, 0, 109}, {1, 0, 0, 109},  {10, 0, 0, 109},  {11, 1, 1, 135}, {12, 1, 1, 135}, {13, 1, 1, 161},
      {19, 1, 1, 161}, {20, -1, 0, 109}, {21, 2, 2, 109}, {22, 2, 2, 109}, {23, 4, 4, 109}, {24, 4, 4, 109},
      {25, 2, 2, 109}, {28, 2, 2, 109}, {29, -1, 0, 109}, {30, -1, 0, 109}, {31, 3, 3, 109}, {32, 3, 3, 109},
      {33, 5, 3, 109}, {34, 5, 3, 109}, {35, 3, 3, 109}, {36, 6, 3, 109}, {37, 3, 3, 109}, {38, 3, 3, 109},
      {39, 7, 3, 109}, {40, 5, 3, 109}, {41, -1, 0, 109}, {54, -1, 0, 109}, {60, -1, 0, 109},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(options::titleSlot(c.type), c.title) << "type " << c.type;
    EXPECT_EQ(options::noteSlotShown(c.type), c.note) << "type " << c.type;
    EXPECT_EQ(WindowTitle::heightFor(c.type), c.height) << "type " << c.type;
  }
}

// Apply over plain state: which notes and which title it writes, and what it
// asks to repaint.
TEST_F(TitleApply, NotesAndTitleByTypeOpenWindowsAndBoxes) {
  const options::TitleForm ligand{"Cu+2 with NH3", "Tartrate", "NH4+", false};
  const struct {
    const char* what;
    int type;
    float aN;
    double F0prime;
    std::initializer_list<WindowKind> open;
    options::TitleForm form;
    bool title, note;
    // Expected: the notes 0..5 ("-" for untouched), the title slot's text
    // ("-" for none written), the windows repainted, the plot repainted.
    std::vector<const char*> names;
    const char* mytitle;
    std::vector<WindowKind> repainted;
    bool main;
  } cases[] = {
      {"both clauses", 13, 0.5f, 2.0, {WindowKind::Ka, WindowKind::Kf, WindowKind::BufferKf}, ligand, true, true,
       {"NH4+", "Cu+2 with NH3", "-", "-", "-", "Tartrate"},
       "Cu+2 with NH3, NH4+ titrant protonation, Tartrate buffer complexation",
       {WindowKind::Ka, WindowKind::Kf, WindowKind::BufferKf}, true},
      {"no side reactions", 13, 1.0f, 1.0, {WindowKind::Kf}, ligand, true, true,
       {"-", "Cu+2 with NH3", "-", "-", "-", "-"}, "Cu+2 with NH3", {WindowKind::Kf}, true},
      {"protonation only", 14, 0.9f, 1.0, {}, ligand, true, true, {"-", "-", "-", "-", "-", "-"},
       "Cu+2 with NH3, NH4+ titrant protonation", {}, true},
      {"complexation only", 19, 1.0f, 1.5, {}, ligand, true, true, {"-", "-", "-", "-", "-", "-"},
       "Cu+2 with NH3, Tartrate buffer complexation", {}, true},
      {"plain text: one colon, none inside", 13, 0.5f, 2.0, {WindowKind::Ka, WindowKind::BufferKf},
       {"Cu+2 with NH3", ":Tartrate", "NH4+", true}, true, true, {":NH4+", "-", "-", "-", "-", ":Tartrate"},
       ":Cu+2 with NH3, NH4+ titrant protonation, Tartrate buffer complexation",
       {WindowKind::Ka, WindowKind::BufferKf}, true},
      {"acid-base type: no clauses, note 0 from the main field", 3, 0.5f, 2.0, {WindowKind::Ka}, ligand, true, true,
       {"Cu+2 with NH3", "-", "-", "-", "-", "-"}, "Cu+2 with NH3", {WindowKind::Ka}, true},
      {"notes only", 2, 1.0f, 1.0, {WindowKind::Ka}, {"HOAc", "", "", false}, false, true,
       {"HOAc", "-", "-", "-", "-", "-"}, "-", {WindowKind::Ka}, false},
      {"both boxes off", 2, 1.0f, 1.0, {WindowKind::Ka}, {"HOAc", "", "", false}, false, false,
       {"-", "-", "-", "-", "-", "-"}, "-", {}, false},
      {"no title slot: still repaints", 0, 1.0f, 1.0, {}, {"HOAc", "", "", false}, true, true,
       {"-", "-", "-", "-", "-", "-"}, "-", {}, true},
      {"four redox windows share note 3", 33, 1.0f, 1.0,
       {WindowKind::E, WindowKind::R, WindowKind::Cyclic, WindowKind::P}, {"Fe+2 by Ce+4", "", "", false}, true, true,
       {"-", "-", "-", "Fe+2 by Ce+4", "-", "-"}, "Fe+2 by Ce+4",
       {WindowKind::E, WindowKind::R, WindowKind::Cyclic, WindowKind::P}, true},
      {"precipitation", 23, 1.0f, 1.0, {WindowKind::Ks, WindowKind::K}, {"AgCl", "", "", false}, true, true,
       {"-", "-", "AgCl", "-", "AgCl", "-"}, "AgCl", {WindowKind::K, WindowKind::Ks}, true},
  };
  const int notes[] = {0, 1, 2, 3, 4, 5};
  for (const auto& c : cases) {
    reset();
    for (int s : notes) name(s) = "-";
    for (int k = 0; k <= 7; ++k) mytitle(k) = "-";
    itype = c.type;
    no2 = 2;
    aN(2) = c.aN;
    F0prime(2) = c.F0prime;
    plottitle = c.title;
    plotnote = c.note;
    openFlags(c.open);
    const options::Applied applied = options::applyTitleForm(c.form);
    for (int s : notes) EXPECT_EQ(name(s), c.names[static_cast<size_t>(s)]) << c.what << ": note " << s;
    const int k = options::titleSlot(c.type);
    if (k >= 0) {
      EXPECT_EQ(mytitle(k), c.mytitle) << c.what;
    }
    for (int j = 0; j <= 7; ++j) {
      if (j == k) continue;
      EXPECT_EQ(mytitle(j), "-") << c.what << ": title " << j;
    }
    EXPECT_EQ(applied.notesWritten, c.repainted) << c.what;
    EXPECT_EQ(applied.repaintMain, c.main) << c.what;

    // Applying again gives the same result: nothing accumulates.
    const QString first = k >= 0 ? mytitle(k) : QString();
    options::applyTitleForm(c.form);
    if (k >= 0) {
      EXPECT_EQ(mytitle(k), first) << c.what << ": second Apply";
    }
  }
  openFlags({});
}

// The reload: one leading colon comes off what the fields show; the shown
// note's prefix follows the formatting box.
TEST_F(TitleApply, ReloadStripsOneColonAndFollowsTheBox) {
  itype = 13;
  name(0) = ":NH4+";
  name(1) = "::Cu+2";
  name(5) = ":Tartrate";
  options::TitleForm form;
  options::reloadTitleForm(form);
  EXPECT_EQ(form.main, ":Cu+2");
  EXPECT_EQ(form.protonation, "NH4+");
  EXPECT_EQ(form.complexation, "Tartrate");
  EXPECT_EQ(name(1), ":Cu+2") << "one colon per reload with the box off";
  options::reloadTitleForm(form);
  EXPECT_EQ(name(1), "Cu+2");

  form.plain = true;
  for (int i = 0; i < 3; ++i) options::reloadTitleForm(form);
  EXPECT_EQ(name(1), ":Cu+2") << "exactly one colon with the box on";
  EXPECT_EQ(form.main, "Cu+2");
  EXPECT_EQ(name(0), ":NH4+") << "the extra fields' notes are only shown";

  // A type of another family shows its own note and leaves the extra fields.
  itype = 33;
  name(3) = ":Fe";
  form = {};
  options::reloadTitleForm(form);
  EXPECT_EQ(form.main, "Fe");
  EXPECT_TRUE(form.protonation.isEmpty());
}

// ---------------------------------------------------------------- the window

TEST_F(TitleWindow, OpensBesideTheMainWindowWithTheHeightOfItsType) {
  const QSize display = platform::firstDisplaySize();
  Window1* main = Window1::instance();
  const struct {
    int type;
    int height;
    bool tab1, tab2, tab3;
  } cases[] = {{13, 161, true, true, true}, {11, 135, true, true, false}, {2, 109, false, false, false}};
  for (const auto& c : cases) {
    chooseType(c.type);
    for (int mainLeft : {0, display.width() - 300}) {
      main->move(mainLeft, 30);
      WindowTitle* w = WindowTitle::instance();
      EXPECT_TRUE(windowTitleisopen);
      EXPECT_EQ(w->Height(), c.height) << "type " << c.type;
      EXPECT_EQ(w->minimumHeight(), c.height);
      EXPECT_EQ(w->maximumHeight(), c.height) << "only the width can change";
      EXPECT_EQ(w->minimumWidth(), 500);
      EXPECT_EQ(w->maximumWidth(), 32000);
      EXPECT_EQ(w->Left(), std::min(main->Left() + main->Width(), display.width() - w->Width()));
      EXPECT_EQ(w->Top(), std::min(main->Top() + main->Height() - w->Height(), display.height() - w->Height()));
      EXPECT_EQ(w->EditField1->focusPolicy() == Qt::StrongFocus, c.tab1);
      EXPECT_EQ(w->EditField2->focusPolicy() == Qt::StrongFocus, c.tab2);
      EXPECT_EQ(w->EditField3->focusPolicy() == Qt::StrongFocus, c.tab3);
      EXPECT_EQ(w->PushButton4->height(), 30);
      EXPECT_EQ(w->LabelEnter->y(), 94);
      EXPECT_TRUE(w->PushButton4->isDefault());
      w->Close();
      pump();
    }
  }
}

TEST_F(TitleWindow, FieldsFillAfterTheOpeningAndFollowTheInputWindows) {
  chooseType(13);
  WindowKf* kf = WindowKf::instance();
  pump();
  // After the metal-ligand window's opening, which restores its series' note.
  name(1) = ":Cu+2 with NH3";
  name(0) = "NH4+";
  name(5) = ":Tartrate";
  WindowTitle* w = WindowTitle::instance();
  EXPECT_TRUE(w->EditField1->text().isEmpty()) << "the opening fills no field";
  pump();
  EXPECT_EQ(w->EditField1->text(), "Cu+2 with NH3");
  EXPECT_EQ(w->EditField3->text(), "NH4+");
  EXPECT_EQ(w->EditField2->text(), "Tartrate");
  EXPECT_EQ(name(1), "Cu+2 with NH3") << "the box is off: the stored note loses its colon";

  // Typed but not applied: a system repaint keeps it, an input window's
  // processing brings the stored note back.
  w->EditField1->setText("typed");
  w->repaint();
  pump();
  EXPECT_EQ(w->EditField1->text(), "typed");
  kf->process();
  pump();
  EXPECT_EQ(w->EditField1->text(), "Cu+2 with NH3");
}

TEST_F(TitleWindow, NoteGoesOffWithNoInputWindowOpen) {
  chooseType(2);
  plotnote = true;
  name(0) = "HOAc";
  WindowTitle* w = WindowTitle::instance();
  EXPECT_TRUE(w->CheckBox3->isChecked());
  pump();
  EXPECT_FALSE(w->CheckBox3->isChecked());
  EXPECT_FALSE(plotnote);
  EXPECT_TRUE(plottitle);
  EXPECT_EQ(w->EditField1->text(), "HOAc");
  // Apply writes the title only, and creates no input window.
  w->EditField1->setText("Acetic acid");
  QTest::keyClick(w->EditField1, Qt::Key_Return);
  EXPECT_EQ(mytitle(0), "Acetic acid");
  EXPECT_EQ(name(0), "HOAc");
  EXPECT_EQ(shell::Dialog::live(shell::DialogKind::Ka), nullptr);
  w->Close();
  pump();
  EXPECT_FALSE(WindowTitle::instance()->CheckBox3->isChecked()) << "the next opening follows plotnote";
}

// With the acid-base window serving as the ligand's acid, Apply keeps its
// note: it comes back from the Protonation field that shows it, not from the
// main field (which would make the title read "X, X titrant protonation").
TEST_F(TitleWindow, LigandTitleKeepsTheAcidNoteAndNoColonGrows) {
  chooseType(13);
  WindowKa* ka = WindowKa::instance();
  WindowKf* kf = WindowKf::instance();
  pump();
  name(0) = "Acetic acid";
  name(1) = "Cu+2 with OAc-";
  name(5) = ":Tartrate";
  WindowTitle* w = WindowTitle::instance();
  pump();
  w->CheckBoxOff->setChecked(true);  // applies at once
  for (int i = 0; i < 2; ++i) {
    w->PushButton4->click();
    kf->process();  // the reload that follows every processing
    pump();
  }
  EXPECT_EQ(name(0), ":Acetic acid");
  EXPECT_EQ(name(1), ":Cu+2 with OAc-");
  EXPECT_EQ(name(5), ":Tartrate") << "the buffer window is closed: its note is untouched";
  aN(1) = 0.5f;
  F0prime(1) = 3;
  w->PushButton4->click();
  EXPECT_EQ(mytitle(1), ":Cu+2 with OAc-, Acetic acid titrant protonation, Tartrate buffer complexation");
  EXPECT_EQ(mytitle(1).count(QLatin1Char(':')), 1);
  EXPECT_EQ(shell::Dialog::live(shell::DialogKind::BufferKf), nullptr) << "a closed window is never created";
  (void)ka;

  w->CheckBoxOff->setChecked(false);
  EXPECT_EQ(name(0), "Acetic acid");
  EXPECT_EQ(mytitle(1), "Cu+2 with OAc-, Acetic acid titrant protonation, Tartrate buffer complexation");
}

TEST_F(TitleWindow, RepaintsFollowTheBoxes) {
  chooseType(0);
  MainPaints paints;
  WindowTitle* w = WindowTitle::instance();
  pump();
  paints.take();
  for (int k = 0; k <= 7; ++k) mytitle(k) = "kept";
  w->EditField1->setText("no family");
  w->PushButton4->click();
  EXPECT_GT(paints.take(), 0) << "Title ticked: the plot repaints without a title slot";
  for (int k = 0; k <= 7; ++k) EXPECT_EQ(mytitle(k), "kept");
  w->CheckBox2->setChecked(false);
  EXPECT_FALSE(plottitle);
  w->PushButton4->click();
  EXPECT_EQ(paints.take(), 0) << "Title unticked: no repaint";
}

TEST_F(TitleWindow, MenuItemOpensAndClosingClearsItsMark) {
  chooseType(2);
  QAction* title = item("OptionTitle");
  title->trigger();
  ASSERT_TRUE(windowTitleisopen);
  EXPECT_TRUE(title->isChecked());
  WindowTitle::instance()->PushButton1->click();
  pump();
  EXPECT_FALSE(windowTitleisopen);
  EXPECT_FALSE(title->isChecked());
  title->trigger();
  title->trigger();
  pump();
  EXPECT_FALSE(windowTitleisopen);
}

}  // namespace
