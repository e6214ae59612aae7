#include "chem/cyclic_shared.h"

#include "state/module1.h"

namespace cyclic {

CyclicInput inputFromState(int series) {
  CyclicInput in;
  for (int k = 1; k <= 16; ++k) in.text[static_cast<size_t>(k)] = Module1::cyclic(k, series);
  in.ires = Module1::ires;
  return in;
}

void prepareShared(int ires) {
  const CyclicGrid g = cyclicGrid(ires);
  for (state::Array1<float>* a : {&Module1::vt, &Module1::vv, &Module1::vi, &Module1::kvf, &Module1::kvf2,
                                  &Module1::kvb, &Module1::kvb2, &Module1::jox, &Module1::jox2})
    a->redim(g.N);
  for (state::Array2<float>* a : {&Module1::dco, &Module1::dco2, &Module1::dcr, &Module1::dcr2})
    a->redim(g.N, g.M);
}

void storeShared(const CyclicResult& r) {
  Module1::vt = r.vt;
  Module1::vv = r.vv;
  Module1::vi = r.vi;
  Module1::kvf = r.kvf;
  Module1::kvb = r.kvb;
  Module1::kvf2 = r.kvf2;
  Module1::kvb2 = r.kvb2;
  Module1::jox = r.jox;
  Module1::jox2 = r.jox2;
  Module1::dco = r.dco;
  Module1::dcr = r.dcr;
  Module1::dco2 = r.dco2;
  Module1::dcr2 = r.dcr2;
  Module1::maxx = r.maxx;
  Module1::minx = r.minx;
}

void simulateSeries(int series, CyclicResult& work) {
  simulateCyclic(inputFromState(series), work);
  storeShared(work);
}

}  // namespace cyclic
