#include "state/module1.h"
#include "state/palettes.h"

namespace Module1 {

Color defaultPalette(int index) { return paletteEntry(0, index); }

Color kolorAt(int index) {
  const int n = kolor.upper() + 1;
  if (n <= 0) return defaultPalette(((index % 16) + 16) % 16);
  return kolor(((index % n) + n) % n);
}

void reset() {
  const int S = kMaxSeries;

  itype = 0;
  no = 1;
  no2 = 1;
  io = 0;
  dlc = Array1<int>("dlc", S);
  dlc(1) = 1;
  ab = Array1<int>("ab", S);
  ab(1) = 1;
  icursor = 0;
  cursor_pos.clear();
  iscale = 0;
  imL = 0;
  ind = 0;
  ndicator = Array1<float>("ndicator", 4);
  ndicator(0) = 5.0f;
  ndicator(1) = 5.0f;
  ndicator(2) = 5.0f;
  ndicator(3) = 0.5f;
  ndicator(4) = 0.5f;
  doprocess = false;
  track = false;

  Ka = Array2<float>("Ka", 6, S);
  Kw = Array1<double>("Kw", S);
  Kalog = Array1<int>("Kalog", S);
  chargeH = Array1<int>("chargeH", S);
  counter = Array1<int>("counter", S);
  C = Array1<float>("C", S);
  B = Array1<float>("B", S);
  mL = Array1<float>("mL", S);
  H = Array1<double>("H", S);
  Katext = Array2<QString>("Katext", 14, S);
  HA = Array2<QString>("HA", 8, S);
  iKw = 1;
  ibuffercap = 0;
  nK = Array1<int>("nK", S);

  Kf = Array2<double>("Kf", 6, S);
  Kflog = Array1<int>("Kflog", S);
  pLog = Array1<int>("pLog", S);
  chargeM = Array1<int>("chargeM", S);
  chargeL = Array1<int>("chargeL", S);
  chargeB = Array1<int>("chargeB", S);
  CM = Array1<float>("CM", S);
  CL = Array1<float>("CL", S);
  L = Array1<float>("L", S);
  aN = Array1<float>("aN", S);
  F0prime = Array1<double>("F0prime", S);
  F0prime(0) = 1.0;
  Kftext = Array2<QString>("Kftext", 16, S);
  Kfbtext = Array2<QString>("Kfbtext", 12, S);

  Ks = Array3<float>("Ks", 3, 10, S);
  Ktext = Array3<QString>("Ktext", 5, 9, S);
  Kslog = Array1<int>("Kslog", S);
  Kstext = Array2<QString>("Kstext", 4, S);
  masterion = Array1<QString>("masterion", S);
  constantspeciesname = Array1<QString>("constantspeciesname", S);
  constantspeciesvalue = Array1<float>("constantspeciesvalue", S);
  speciesname = Array2<QString>("speciesname", 10, S);
  speciesname(8, 1) = QStringLiteral("H+");
  speciesname(9, 1) = QStringLiteral("H2O");
  Ksraw = Array2<float>("Ksraw", 9, S);
  ititrant = 0;
  ianalyte = 1;

  EE = Array3<float>("EE", 5, 9, S);
  EEtext = Array3<QString>("EEtext", 7, 10, S);
  ER = Array3<float>("ER", 3, 6, S);
  ERtext = Array3<QString>("ERtext", 5, 8, S);
  EH = Array3<float>("EH", 3, 7, S);
  EHtext = Array3<QString>("EHtext", 5, 9, S);
  pH = Array1<float>("pH", S);
  ref = Array1<float>("ref", S);
  nK2 = Array1<int>("nK2", S);
  iel = Array1<int>("iel", S);
  ior = Array1<int>("ior", S);
  iMs = Array1<int>("iMs", S);
  cyclic = Array2<QString>("cyclic", 16, S);
  icyclic = 0;
  icxbutton = 0;
  IUPAC = 1;
  vt = Array1<float>("vt", 1);
  vv = Array1<float>("vv", 1);
  vi = Array1<float>("vi", 1);
  kvf = Array1<float>("kvf", 1);
  kvb = Array1<float>("kvb", 1);
  kvf2 = Array1<float>("kvf2", 1);
  kvb2 = Array1<float>("kvb2", 1);
  jox = Array1<float>("jox", 1);
  jox2 = Array1<float>("jox2", 1);
  dco = Array2<float>("dco", 1, 1);
  dcr = Array2<float>("dcr", 1, 1);
  dco2 = Array2<float>("dco2", 1, 1);
  dcr2 = Array2<float>("dcr2", 1, 1);

  // Every series starts with the same usable defaults, so an overlaid or
  // paged series never begins with Kw = 0 or empty voltammetry inputs.
  for (int s = 1; s <= S; ++s) {
    Kw(s) = 1e-14;
    H(s) = 1e-14;
    Kalog(s) = 1;
    Katext(9, s) = QStringLiteral("0");
    Katext(10, s) = QStringLiteral("0");
    Kflog(s) = 1;
    pLog(s) = 1;
    aN(s) = 1.0f;
    F0prime(s) = 1.0;
    Kftext(9, s) = QStringLiteral("1");
    Kftext(10, s) = QStringLiteral("1");
    Kftext(11, s) = QStringLiteral("14.000");
    Kslog(s) = 1;
    cyclic(2, s) = QStringLiteral("1");
    cyclic(6, s) = QStringLiteral("0.0314");
    cyclic(7, s) = QStringLiteral("0.00001");
    cyclic(8, s) = QStringLiteral("1");
    cyclic(9, s) = QStringLiteral("0");
    cyclic(10, s) = QStringLiteral("1");
    cyclic(11, s) = QStringLiteral("0");
    cyclic(12, s) = QStringLiteral("0.1");
  }

  iDavies = Array1<int>("iDavies", S);
  ionicstrength = Array1<float>("ionicstrength", S);
  ionictext = Array1<QString>("ionictext", S);
  f = Array1<float>("f", 10);
  f.fill(1.0f);
  a = Array1<double>("a", 6);
  d = Array1<double>("d", 6);
  D0 = 0;
  F0 = 0;
  p = Array1<double>("p", 7);
  nH = Array1<float>("nH", S);
  nL = Array1<float>("nL", S);

  KBS = Array1<float>("KBS", 3);
  CaX = Array1<float>("CaX", 3);
  KBStext = Array1<QString>("KBStext", 3);
  KBSlog = 1;

  mytitle = Array1<QString>("mytitle", 7);
  name = Array1<QString>("name", 6);
  nameleft = Array1<int>("nameleft", 6);
  plottitle = true;
  plotnote = true;

  canvaswidth = 0;
  canvasheight = 0;
  bord = 0;
  ibord = 3;
  textfontsize = 0;
  w0 = 0;
  h0 = 0;
  x0 = 0;
  y0 = 0;
  minx = 0;
  maxx = 0;
  miny = 0;
  maxy = 0;
  pf = 1.0f;
  iprint = 0;

  linethickness = 2;
  ifont = 0;
  ires = 1;
  ipf = 4;
  istamp = 1;
  icolor = 0;
  iflip = 0;
  ibeep = false;
  btype = false;
  psettings.clear();
  kolor = Array1<Color>("kolor", 15);
  for (int i = 0; i <= 15; ++i) kolor(i) = paletteEntry(0, i);

  windowKaisopen = false;
  windowKfisopen = false;
  windowAlphaisopen = false;
  windowBufferKfisopen = false;
  windowKisopen = false;
  windowKsisopen = false;
  windowFractionisopen = false;
  windowEisopen = false;
  windowRisopen = false;
  windowPisopen = false;
  windowCyclicisopen = false;
  WindowEDataisopen = false;
  windowBaseSaturationisopen = false;
  windowTitleisopen = false;
  windowIndicatorisopen = false;
  windowDaviesisopen = false;
  windowPreferencesisopen = false;
  windowColorisopen = false;
  windowMessageisopen = false;
  windowgapside = 4;
  windowgaptop = 20;

  CR = QStringLiteral("\n");
  appname = QStringLiteral("Tarvo(linux)");
  version.clear();
  websource.clear();
  symbol_alpha = QString(QChar(0x03B1));
  symbol_delta = QString(QChar(0x03B4));
  symbol_phi = QStringLiteral("Fraction titrated, ") + QChar(0x03D5);
  symbol_minus = QString(QChar(0x2212));
  symbol_degree = QString(QChar(0x00B0));
}

}  // namespace Module1
