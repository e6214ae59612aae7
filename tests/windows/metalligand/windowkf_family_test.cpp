// The metal-ligand window with the other windows of its family: the
// ligand-acid fraction and the buffer's formation function that reach its
// form, and the commands that reach it when it is closed.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/numtext.h"
#include "support/trace.h"
#include "windowkf_fixture.h"

using namespace Module1;
using testing_support::TraceLines;
using testing_support::WindowKfTest;

namespace {

class WindowKfFamily : public WindowKfTest {};

TEST_F(WindowKfFamily, LigandAcidGivesTheDeprotonatedFraction) {
  WindowKf* kf = open(13);
  kf->BevelButtonExample3->click();  // cobalt with ethylenediamine
  kf->PushButton6->click();
  WindowKa* ka = WindowKa::instance();
  ka->CheckboxLogK->setChecked(true);
  for (size_t k = 0; k < 6; ++k) ka->EditField2[k]->setText(k == 0 ? "-6.848" : k == 1 ? "-9.928" : "");
  ka->EditField11->setText("9.928");
  ka->PushButton4->click();
  // At pH = pKa2 about half of the free diamine is fully deprotonated:
  // a2 = K1 K2 / (h^2 + K1 h + K1 K2).
  const double h = std::pow(10.0, -9.928), K1 = std::pow(10.0, -6.848), K2 = std::pow(10.0, -9.928);
  const double a2 = K1 * K2 / (h * h + K1 * h + K1 * K2);
  EXPECT_NEAR(platform::Val(kf->EditField9->text()), a2, 1e-6);
  EXPECT_EQ(kf->StaticText10->text(), "Fraction of free ligand fully deprotonated at pH 9.928");
  EXPECT_NEAR(aN(1), a2, 1e-6) << "the acid-base Apply runs the metal-ligand process next";
  EXPECT_EQ(chargeL(1), 0) << "the charge of the fully deprotonated form";

  // The title names the ligand's protonation once the fraction is below 1.
  kf->BevelButtonExample3->click();
  EXPECT_EQ(mytitle(1), "Co+2 with H2NCH2CH2NH2, " + name(0) + " titrant protonation");
  EXPECT_NEAR(aN(1), a2, 1e-6) << "the acid-base window writes its fraction again";
}

TEST_F(WindowKfFamily, BufferGivesTheFormationFunction) {
  WindowKf* kf = open(13);
  kf->BevelButtonExample1->click();
  kf->PushButton5->click();
  WindowBufferKf* buffer = WindowBufferKf::instance();
  buffer->BevelButtonExample->click();  // the ammonia buffer
  EXPECT_GT(F0prime(1), 1);
  EXPECT_EQ(kf->EditField10->text(), platform::Str(F0prime(1)));
  EXPECT_EQ(kf->StaticText10->text(), "Fraction of free ligand fully deprotonated at pH " + buffer->bufferPh());
  const double F = F0prime(1);
  kf->PushButton4->click();
  EXPECT_DOUBLE_EQ(F0prime(1), F) << "the form stores the same factor";

  // The buffer's activity switch sets the box without processing.
  iDavies(1) = 1;
  {
    TraceLines trace;
    buffer->wDavies(1);
    EXPECT_TRUE(kf->Checkboxf->isChecked());
    EXPECT_TRUE(TraceLines::only({"WindowKf.process"}).isEmpty());
  }
  // The metal charge typed in the buffer window reaches the form.
  buffer->EditField10->setText("3");
  EXPECT_EQ(kf->EditField14->text(), "3");
}

TEST_F(WindowKfFamily, ClosedWindowIsLeftAlone) {
  WindowKf* kf = open(13);
  kf->BevelButtonExample1->click();
  WindowKa* ka = WindowKa::instance();
  WindowBufferKf* buffer = WindowBufferKf::instance();
  kf->Close();
  pump();
  const QString record = Kftext(2, 1);
  ka->PushButton4->click();
  buffer->PushButton4->click();
  ka->EditField13->setText("0.3");
  EXPECT_FALSE(windowKfisopen);
  EXPECT_EQ(WindowKf::ifOpen(), nullptr);
  EXPECT_EQ(Kftext(2, 1), record);
}

TEST_F(WindowKfFamily, RunAndOverlayReachAClosedWindow) {
  WindowKf* kf = open(11);
  kf->BevelButtonExample1->click();
  kf->Close();
  pump();
  shell::commands::run();
  kf = WindowKf::ifOpen();
  ASSERT_NE(kf, nullptr) << "Run reopens the window of the type";
  EXPECT_EQ(constants(kf)[0], "3.99") << "restored from the shared state";
  paintWindow(kf);
  EXPECT_FALSE(visible(kf, kf->LabelOverlay));

  kf->Close();
  pump();
  shell::commands::overlay();
  kf = WindowKf::ifOpen();
  ASSERT_NE(kf, nullptr);
  EXPECT_EQ(no, 2);
  paintWindow(kf);
  EXPECT_TRUE(visible(kf, kf->LabelOverlay));
  EXPECT_EQ(kf->LabelOverlay->text(), "Equilibrium series 2 of 2");
  EXPECT_EQ(constants(kf)[0], "") << "a new series starts empty";
}

}  // namespace
