// The acid-base window, the species table and the buffer window together
// with the metal-ligand window they serve: what each Apply leaves in every
// open window, the values one hands to another, and the mirrored ionic
// strength coming to rest.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "support/picture.h"
#include "tables_fixture.h"

using namespace Module1;
using testing_support::TablesTest;

namespace {

class WindowBufferKfCascade : public TablesTest {
 protected:
  // Type 17 with every window of the family open: the metal-ligand window
  // (log Kf1 4, 0.01 M metal, pL 3), the ligand-acid window, the buffer
  // window with its chloride example and the species table.
  struct Family {
    WindowKf* kf;
    WindowKa* ka;
    WindowBufferKf* buffer;
    WindowAlpha* table;
  };
  static Family openFamily() {
    chooseType(17);
    Family f;
    f.kf = openMetalLigand(800, 40);
    f.kf->EditField2[0]->setText("4");
    f.kf->EditField1->setText("0.01");
    f.kf->EditField13->setText("3");
    f.kf->PushButton4->click();
    f.ka = WindowKa::instance();
    f.buffer = WindowBufferKf::instance();
    f.buffer->BevelButtonExample->click();
    f.table = WindowAlpha::instance();
    return f;
  }
};

TEST_F(WindowBufferKfCascade, EachApplyLeavesEveryOpenWindowWithWhatWasTyped) {
  // Whichever window's Apply is pressed, what was typed anywhere in the
  // family is stored and every open window shows the consequences: the
  // side windows process before the metal-ligand window stores what they
  // hand it, and the species table follows the series.
  Family f = openFamily();
  const double chloride = std::pow(10.0, 0.4);  // Kf1 of CuCl+
  auto expectTable = [&f](double logKf1, double an, const char* what) {
    // Chosen pL 3: [L] = 1e-3, one complex ML.
    const double term = std::pow(10.0, logKf1) * 1e-3;
    const double F = F0prime(1) + term;
    EXPECT_NEAR(value(f.table->EditField5), F, 1e-6 * F) << what << ": formation function";
    EXPECT_NEAR(value(f.table->EditField1[1]), term / F, 1e-6) << what << ": fraction ML";
    EXPECT_NEAR(value(f.table->EditField8), 1e-3 / an, 1e-9) << what << ": uncomplexed ligand";
  };

  // The metal-ligand Apply: a new constant, and the chloride typed into the
  // buffer window, both in the series and the table.
  f.kf->EditField2[0]->setText("5");
  f.buffer->EditField1->setText("0.2");
  f.kf->PushButton4->click();
  EXPECT_DOUBLE_EQ(Kf(1, 1), 1e5);
  EXPECT_NEAR(F0prime(1), 1 + chloride * 0.2, 1e-6);
  expectTable(5, 1, "metal-ligand Apply");

  // The acid-base Apply: the ligand's acid at pH = pKa is half deprotonated,
  // and the metal-ligand window, which it processes next, stores that.
  f.ka->CheckboxLogK->setChecked(true);
  f.ka->EditField2[0]->setText("-9.244");
  f.ka->EditField11->setText("9.244");
  f.ka->PushButton4->click();
  EXPECT_NEAR(platform::Val(f.kf->EditField9->text()), 0.5, 1e-6);
  EXPECT_NEAR(aN(1), 0.5, 1e-6);
  // The buffer window, processed last, captions the fraction with its pH.
  EXPECT_EQ(f.kf->StaticText10->text(), WindowKf::fractionCaption(f.buffer->bufferPh()));
  expectTable(5, aN(1), "acid-base Apply");

  // The buffer Apply: more chloride binds more metal; the factor reaches
  // the metal-ligand form and series, and the table.
  f.buffer->EditField1->setText("0.5");
  f.buffer->PushButton4->click();
  EXPECT_NEAR(F0prime(1), 1 + chloride * 0.5, 1e-6);
  EXPECT_EQ(f.kf->EditField10->text(), platform::Str(F0prime(1)));
  expectTable(5, aN(1), "buffer Apply");

  // The acid-base Apply does nothing while a form is being filled.
  doprocess = false;
  f.kf->EditField2[0]->setText("6");
  f.ka->PushButton4->click();
  doprocess = true;
  EXPECT_DOUBLE_EQ(Kf(1, 1), 1e5);
}

TEST_F(WindowBufferKfCascade, SideReactionReachesTheMetalSeriesAndTheTable) {
  Family f = openFamily();
  // Chloride at 0.1 M with log K1 0.4: the free metal's side reaction.
  const double sideReaction = 1 + std::pow(10.0, 0.4) * 0.1;
  EXPECT_NEAR(F0prime(1), sideReaction, 1e-6);
  EXPECT_EQ(f.kf->EditField10->text(), platform::Str(F0prime(1))) << "the form carries the factor to its store";
  // Typing the chosen pL (the same value in another form) recomputes.
  f.table->EditField3->setText("3.0");
  EXPECT_EQ(f.kf->EditField13->text(), "3.0") << "the chosen pL follows into the metal-ligand form";
  // The table's extra row holds the metal bound by chloride.
  const double F = sideReaction + 1e4 * 1e-3;
  EXPECT_NEAR(value(f.table->EditField1[2]), (sideReaction - 1) / F, 1e-7);
  EXPECT_NEAR(value(f.table->EditField5), F, 1e-5);

  // Closed metal-ligand window: the series keeps its factor.
  shell::Dialog::live(shell::DialogKind::Kf)->Close();
  pump();
  F0prime(1) = 1;
  f.buffer->EditField1->setText("1");
  f.buffer->PushButton4->click();
  EXPECT_DOUBLE_EQ(F0prime(1), 1);
}

TEST_F(WindowBufferKfCascade, IonicStrengthFollowsTheSeriesAcrossTheWindows) {
  Family f = openFamily();
  f.ka->Checkboxf->setChecked(true);
  EXPECT_EQ(iDavies(1), 1);
  EXPECT_TRUE(f.buffer->Checkboxf->isChecked()) << "the buffer window's f box follows the series";
  EXPECT_TRUE(visible(f.buffer, f.buffer->EditField12));
  EXPECT_TRUE(visible(f.table, f.table->Editfield10));

  struct Case {
    QLineEdit* typed;
    QString text;
  } cases[] = {{f.buffer->EditField12, "0.05"}, {f.ka->EditField13, "0.2"}, {f.table->Editfield10, "0.01"}};
  QLineEdit* fields[3] = {f.buffer->EditField12, f.ka->EditField13, f.table->Editfield10};
  for (const Case& c : cases) {
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QLineEdit* field : fields) spies.push_back(std::make_unique<QSignalSpy>(field, &QLineEdit::textChanged));
    c.typed->selectAll();
    QTest::keyClicks(c.typed, c.text);
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(fields[k]->text(), c.text) << fields[k]->objectName().toStdString();
      EXPECT_EQ(spies[k]->count(), c.text.size()) << "one change per keystroke in " << k;
    }
    // The table's live field stored it at once; the others store at Apply.
    EXPECT_FLOAT_EQ(ionicstrength(1), static_cast<float>(platform::Val(c.text)));
  }

  // The acid-base window's store brings fields that went apart back to its
  // own text, without the table processing what it receives.
  for (QLineEdit* other : {f.buffer->EditField12, f.table->Editfield10}) {
    const QSignalBlocker quiet(other);
    other->setText("9");
  }
  f.ka->store(1);
  EXPECT_EQ(f.buffer->EditField12->text(), "0.01");
  EXPECT_EQ(f.table->Editfield10->text(), "0.01");
  EXPECT_FLOAT_EQ(ionicstrength(1), 0.01f);
  EXPECT_TRUE(doprocess);
}

TEST_F(WindowBufferKfCascade, BufferPhFixesTheLigandAcidPh) {
  chooseType(13);
  WindowKa* ka = WindowKa::instance();
  WindowBufferKf* buffer = WindowBufferKf::instance();
  EXPECT_TRUE(visible(ka, ka->Label10));
  buffer->BevelButtonExample->click();
  EXPECT_EQ(ka->EditField11->text(), "9.244");
  EXPECT_NEAR(H(1), std::pow(10.0, -9.244), 1e-15) << "the acid-base window read the buffer pH";
  EXPECT_DOUBLE_EQ(F0prime(1), 1) << "no metal-ligand window to hand the factor to";
}

}  // namespace

namespace {

// Pictures of the windows as a person sees them, for a look after changes:
// each at its size with every field showing what it holds, and the
// acid-base window beside the buffer telling that the buffer fixes its pH.
TEST_F(WindowBufferKfCascade, PicturesOfTheWindows) {
  using testing_support::savedWindow;
  Family f = openFamily();
  f.ka->Checkboxf->setChecked(true);
  f.kf->EditField2[1]->setText("3");
  f.kf->PushButton4->click();
  f.table->EditField3->setText("3");
  f.table->EditField4->setText("0.01");
  savedWindow(f.table, "species_table_type17.png");
  savedWindow(f.buffer, "buffer_window_type17.png");
  f.buffer->Close();
  f.table->Close();
  f.ka->Close();
  f.kf->Close();
  pump();
  chooseType(13);
  name(1) = "Co+2 plus NH3";
  WindowKa* ka = WindowKa::instance();
  WindowBufferKf* buffer = WindowBufferKf::instance();
  buffer->BevelButtonExample->click();
  savedWindow(buffer, "buffer_window_type13.png");
  const QImage beside = savedWindow(ka, "acidbase_beside_buffer_type13.png");
  ASSERT_TRUE(visible(ka, ka->Label10));
  EXPECT_TRUE(testing_support::inkIn(beside, ka->Label10->geometry(), 160)) << "the buffer's note";
  chooseType(11);
  buffer->Close();
  pump();
  buffer = WindowBufferKf::instance();
  buffer->BevelButtonExample->click();
  savedWindow(buffer, "buffer_window_type11.png");
}

}  // namespace
