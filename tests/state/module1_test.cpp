#include <gtest/gtest.h>

#include <cmath>

#include "platform/system.h"
#include "shell/startup.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/environment.h"
#include "support/fixture.h"
#include "windows/misc/windowintro.h"

using namespace Module1;

class StartUp : public testing_support::TarvoTest {};

TEST_F(StartUp, OpeningEventGivesEveryDefault) {
  // The main window as the process creates it.
  Window1::instance()->setWidth(1024);
  Window1::instance()->setHeight(768);
  // The web folder comes from the environment; the final "/" is added.
  {
    testing_support::ScopedEnvironment url("TARVO_UPDATE_URL", "https://tarvo.example.org/classes/programs");
    shell::openingEvent();
  }
  pump();
  // Scalars.
  EXPECT_EQ(itype, 0);
  EXPECT_EQ(no, 1);
  EXPECT_EQ(no2, 1);
  EXPECT_EQ(io, 0);
  EXPECT_EQ(iKw, 1);
  EXPECT_EQ(ibord, 3);
  EXPECT_EQ(linethickness, 2);
  EXPECT_EQ(ires, 1);
  EXPECT_EQ(ipf, 4);
  EXPECT_EQ(istamp, 1);
  EXPECT_EQ(IUPAC, 1);
  EXPECT_EQ(ianalyte, 1);
  EXPECT_EQ(windowgapside, 4);
  EXPECT_EQ(windowgaptop, 20);
  EXPECT_FLOAT_EQ(pf, 1.0f);
  EXPECT_TRUE(plottitle);
  EXPECT_TRUE(plotnote);
  EXPECT_FALSE(doprocess);
  EXPECT_FALSE(track);
  EXPECT_EQ(appname, QStringLiteral("Tarvo(linux)"));
  EXPECT_EQ(version, QStringLiteral("6.50 March 7, 2024"));
  EXPECT_EQ(websource, QStringLiteral("https://tarvo.example.org/classes/programs/"));
  EXPECT_EQ(CR, QStringLiteral("\n"));
  EXPECT_EQ(symbol_phi, QStringLiteral("Fraction titrated, ") + QChar(0x03D5));
  EXPECT_EQ(symbol_minus, QString(QChar(0x2212)));

  // The canvas is narrowed to the display width minus 400 (height three
  // quarters of that); the offscreen display is 800 wide.
  const int limit = platform::firstDisplaySize().width() - 400;
  const int width = std::min(1024, limit);
  const int height = width < 1024 ? width * 3 / 4 : 768;
  EXPECT_EQ(canvaswidth, width);
  EXPECT_EQ(canvasheight, height);
  EXPECT_EQ(bord, std::min(width, height) / 20);
  EXPECT_EQ(textfontsize, static_cast<int>(std::round(bord * 0.5)));

  // Per-series defaults hold for every series, not only the first.
  for (int s = 1; s <= 20; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(Kw(s), 1e-14);
    EXPECT_EQ(H(s), 1e-14);
    EXPECT_EQ(Kalog(s), 1);
    EXPECT_EQ(Kflog(s), 1);
    EXPECT_EQ(pLog(s), 1);
    EXPECT_EQ(Kslog(s), 1);
    EXPECT_FLOAT_EQ(aN(s), 1.0f);
    EXPECT_EQ(F0prime(s), 1.0);
    EXPECT_EQ(Katext(9, s), QStringLiteral("0"));
    EXPECT_EQ(Kftext(11, s), QStringLiteral("14.000"));
    EXPECT_EQ(cyclic(7, s), QStringLiteral("0.00001"));
    EXPECT_EQ(cyclic(12, s), QStringLiteral("0.1"));
  }
  EXPECT_EQ(F0prime(0), 1.0);
  EXPECT_EQ(dlc(1), 1);
  EXPECT_EQ(dlc(2), 0);
  EXPECT_EQ(ab(1), 1);
  EXPECT_EQ(ab(2), 0);
  EXPECT_EQ(speciesname(8, 1), QStringLiteral("H+"));
  EXPECT_EQ(speciesname(9, 1), QStringLiteral("H2O"));
  for (int z = 0; z <= 10; ++z) EXPECT_EQ(f(z), 1.0f);
  EXPECT_FLOAT_EQ(ndicator(0), 5.0f);
  EXPECT_FLOAT_EQ(ndicator(4), 0.5f);
  EXPECT_EQ(kolor(0), platform::RGB(128, 128, 128));
  EXPECT_EQ(kolor(15), platform::RGB(219, 195, 163));
  EXPECT_EQ(iMs.upper(), 20);
  for (int i = 0; i <= 7; ++i) EXPECT_TRUE(mytitle(i).isEmpty());

  // The about window is the only visible window.
  EXPECT_TRUE(WindowIntro::instance()->isVisible());
  EXPECT_FALSE(Window1::instance()->isVisible());
}

TEST_F(StartUp, ArraysKeepDeclaredBoundsAndRefuseOthers) {
  EXPECT_EQ(Ka.upper(0), 6);
  EXPECT_EQ(Ka.upper(1), 20);
  EXPECT_NO_THROW(Ka(6, 20) = 1.0f);
  EXPECT_THROW(Ka(7, 1), state::IndexError);
  EXPECT_THROW(Ka(0, 21), state::IndexError);
  EXPECT_THROW(f(11), state::IndexError);
  EXPECT_THROW(kolor(-1), state::IndexError);
  try {
    (void)Ks(1, 11, 1);
    FAIL();
  } catch (const state::IndexError& e) {
    EXPECT_NE(std::string(e.what()).find("Ks(1, 11, 1)"), std::string::npos) << e.what();
  }
  // The palette repeats for series beyond 15.
  EXPECT_EQ(kolorAt(16), kolor(0));
  EXPECT_EQ(kolorAt(19), kolor(3));
}

TEST_F(StartUp, ResetUndoesEveryChange) {
  itype = 12;
  Kw(3) = 0;
  Katext(9, 4) = QStringLiteral("x");
  kolor(2) = platform::RGB(1, 2, 3);
  windowKaisopen = true;
  reset();
  EXPECT_EQ(itype, 0);
  EXPECT_EQ(Kw(3), 1e-14);
  EXPECT_EQ(Katext(9, 4), QStringLiteral("0"));
  EXPECT_EQ(kolor(2), platform::RGB(0, 0, 255));
  EXPECT_FALSE(windowKaisopen);
}
