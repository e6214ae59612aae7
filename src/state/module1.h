#pragma once
// Module1: the shared state of the program. Every input (as typed text and as
// parsed number), every option and every result lives here for the whole run;
// windows store into it, renderers and the keep writer read it. Arrays are
// zero-based with their declared upper bounds; per-series arrays use series
// 1..20 (record 0 of the metal-ligand arrays belongs to the buffer window).
// reset() gives every value its start-up default.

#include <QString>

#include "platform/color.h"
#include "state/checked_array.h"

namespace Module1 {

using state::Array1;
using state::Array2;
using state::Array3;
using Color = platform::Color;

constexpr int kMaxSeries = 20;

// --- plot type, series and result channel
inline int itype = 0;
inline int no = 1;
inline int no2 = 1;
inline int io = 0;
inline Array1<int> dlc;
inline Array1<int> ab;
inline int icursor = 0;
inline QString cursor_pos;
inline int iscale = 0;
inline int imL = 0;
inline int ind = 0;
inline Array1<float> ndicator;
inline bool doprocess = false;
inline bool track = false;

// --- acid-base tables
inline Array2<float> Ka;
inline Array1<double> Kw;
inline Array1<int> Kalog;
inline Array1<int> chargeH;
inline Array1<int> counter;
inline Array1<float> C;
inline Array1<float> B;
inline Array1<float> mL;
inline Array1<double> H;
inline Array2<QString> Katext;
inline Array2<QString> HA;
inline int iKw = 1;
inline int ibuffercap = 0;
inline Array1<int> nK;

// --- metal-ligand tables (record 0: the buffer or second ligand)
inline Array2<double> Kf;
inline Array1<int> Kflog;
inline Array1<int> pLog;
inline Array1<int> chargeM;
inline Array1<int> chargeL;
inline Array1<int> chargeB;
inline Array1<float> CM;
inline Array1<float> CL;
inline Array1<float> L;
inline Array1<float> aN;
inline Array1<double> F0prime;
inline Array2<QString> Kftext;
inline Array2<QString> Kfbtext;

// --- master-ion and precipitation tables
inline Array3<float> Ks;
inline Array3<QString> Ktext;
inline Array1<int> Kslog;
inline Array2<QString> Kstext;
inline Array1<QString> masterion;
inline Array1<QString> constantspeciesname;
inline Array1<float> constantspeciesvalue;
inline Array2<QString> speciesname;
// The constant of each master-ion row (row, series) as the window's store
// derived it from the typed text, before any activity correction: the
// activity pass starts from it, so that a correction is never applied on top
// of an earlier one.
inline Array2<float> Ksraw;
inline int ititrant = 0;
inline int ianalyte = 1;

// --- redox, Pourbaix and cyclic-voltammetry tables
inline Array3<float> EE;
inline Array3<QString> EEtext;
inline Array3<float> ER;
inline Array3<QString> ERtext;
inline Array3<float> EH;
inline Array3<QString> EHtext;
inline Array1<float> pH;
inline Array1<float> ref;
inline Array1<int> nK2;
inline Array1<int> iel;
inline Array1<int> ior;
inline Array1<int> iMs;
inline Array2<QString> cyclic;
inline int icyclic = 0;
inline int icxbutton = 0;
inline int IUPAC = 1;
inline Array1<float> vt, vv, vi, kvf, kvb, kvf2, kvb2, jox, jox2;
inline Array2<float> dco, dcr, dco2, dcr2;

// --- activity corrections and fraction work results
inline Array1<int> iDavies;
inline Array1<float> ionicstrength;
// A series' ionic strength as typed while the activity correction refuses it
// (the series keeps its last usable value meanwhile); empty otherwise.
inline Array1<QString> ionictext;
// Series `to` takes the ionic strength of series `from`, as typed.
inline void copyIonicStrength(int from, int to) {
  ionicstrength(to) = ionicstrength(from);
  ionictext(to) = ionictext(from);
}
inline Array1<float> f;
inline Array1<double> a;
inline Array1<double> d;
inline double D0 = 0;
inline double F0 = 0;
inline Array1<double> p;
inline Array1<float> nH;
inline Array1<float> nL;

// --- base saturation
inline Array1<float> KBS;
inline Array1<float> CaX;
inline Array1<QString> KBStext;
// The calculator's own log mode (1: its constants are typed as log10 K),
// kept for the run apart from the metal-ligand series' flags.
inline int KBSlog = 1;

// --- titles and notes
inline Array1<QString> mytitle;
inline Array1<QString> name;
inline Array1<int> nameleft;
inline bool plottitle = true;
inline bool plotnote = true;

// --- plot geometry
inline int canvaswidth = 0;
inline int canvasheight = 0;
inline int bord = 0;
inline int ibord = 3;
inline int textfontsize = 0;
inline int w0 = 0;
inline int h0 = 0;
inline float x0 = 0;
inline float y0 = 0;
inline float minx = 0;
inline float maxx = 0;
inline float miny = 0;
inline float maxy = 0;
inline float pf = 1.0f;
inline int iprint = 0;

// --- preferences (for the current run only)
inline int linethickness = 2;
inline int ifont = 0;
inline int ires = 1;
inline int ipf = 4;
inline int istamp = 1;
inline int icolor = 0;
inline int iflip = 0;
inline bool ibeep = false;
inline bool btype = false;
inline QString psettings;
inline Array1<Color> kolor;

// --- window bookkeeping
inline bool windowKaisopen = false;
inline bool windowKfisopen = false;
inline bool windowAlphaisopen = false;
inline bool windowBufferKfisopen = false;
inline bool windowKisopen = false;
inline bool windowKsisopen = false;
inline bool windowFractionisopen = false;
inline bool windowEisopen = false;
inline bool windowRisopen = false;
inline bool windowPisopen = false;
inline bool windowCyclicisopen = false;
inline bool WindowEDataisopen = false;
inline bool windowBaseSaturationisopen = false;
inline bool windowTitleisopen = false;
inline bool windowIndicatorisopen = false;
inline bool windowDaviesisopen = false;
inline bool windowPreferencesisopen = false;
inline bool windowColorisopen = false;
inline bool windowMessageisopen = false;
inline int windowgapside = 4;
inline int windowgaptop = 20;

// --- text constants
inline QString CR;
inline QString appname;
inline QString version;
inline QString websource;
inline QString symbol_alpha;
inline QString symbol_delta;
inline QString symbol_phi;
inline QString symbol_minus;
inline QString symbol_degree;

// The Default palette, entries 0..15.
Color defaultPalette(int index);

// Puts every global back to its start-up default.
void reset();

// Palette colour for any index: the palette repeats every 16 entries, so
// series and species numbers beyond 15 still get a colour.
Color kolorAt(int index);

}  // namespace Module1
