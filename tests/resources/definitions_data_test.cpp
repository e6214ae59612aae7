// The Definitions pictures are drawn by the generator at build time from its
// own copy of the formulas; what they show must be what the program computes
// and what its examples load.

#include <gtest/gtest.h>

#include <QLineEdit>

#include "chem/davies.h"
#include "platform/numtext.h"
#include "resources/gen/chemistry.h"
#include "windows/metalligand/windowkf_fixture.h"

namespace {

using namespace Module1;

// The worked coefficients of the ionic-strength page (f1 0.78, f2 0.37,
// f3 0.11 at I = 0.1) and its curves come from the generator's Davies
// function: it must give the program's coefficients.
TEST(DefinitionPictures, DaviesCoefficientsAreThoseOfTheProgram) {
  Module1::reset();
  for (const double I : {0.001, 0.01, 0.1, 0.5}) {
    iDavies(1) = 1;
    ionicstrength(1) = static_cast<float>(I);
    Module1::davies(1);
    for (int z = 1; z <= 5; ++z)
      EXPECT_FLOAT_EQ(static_cast<float>(gen::chem::davies(z, static_cast<double>(ionicstrength(1)))), f(z))
          << "z " << z << " at I " << I;
  }
  // The page's own numbers, and what a chemist computes by hand from
  // log f = -z^2 (0.51 sqrt(I) / (1 + sqrt(I)) - 0.15 I) at I = 0.1.
  EXPECT_NEAR(gen::chem::davies(1, 0.1), 0.7807, 5e-5);
  EXPECT_NEAR(gen::chem::davies(2, 0.1), 0.3714, 5e-5);
  EXPECT_NEAR(gen::chem::davies(3, 0.1), 0.1077, 5e-5);
}

class DefinitionPicturesWindow : public testing_support::WindowKfTest {};

// The copper-ammine sketch and table use the constants that the metal-ligand
// window's first example loads.
TEST_F(DefinitionPicturesWindow, CopperAmmineConstantsAreThoseOfTheExample) {
  WindowKf* w = open(11);
  w->CheckboxLogK->setChecked(true);
  w->BevelButtonExample1->click();
  ASSERT_EQ(name(1), QStringLiteral("Cu+2 with NH3"));
  const std::vector<double>& sketch = gen::chem::kCopperAmmineLogK;
  for (size_t k = 0; k < w->EditField2.size(); ++k) {
    const QString typed = w->EditField2[k]->text();
    if (k < sketch.size())
      EXPECT_DOUBLE_EQ(platform::Val(typed), sketch[k]) << "log K" << k + 1;
    else
      EXPECT_TRUE(typed.isEmpty()) << "log K" << k + 1;
  }
}

}  // namespace
