#pragma once
// Closed forms of the metal-ligand titration: a metal solution (CM mol/L,
// initial volume V0) titrated with a ligand solution (CL mol/L). The curve
// is explicit in the free ligand, so it is swept in pL and each point's
// amount titrated and free metal follow from these formulas.
//
// Notation: L is the free ligand in the form that binds the metal; aN the
// fraction of the unbound ligand in that form (1 without side reactions of
// the ligand), so the unbound ligand in all its forms is L / aN; nL the mean
// number of ligands bound per metal at that L; d0 the fraction of the
// metal that is free, [M] / total metal.

namespace chem {

// Ligands added per metal ion when the free ligand is L, from the ligand's
// mass balance with the dilution that the added titrant causes:
//   phi = (L/aN/CM + nL) / (1 - L/aN/CL).
// NaN where it has no value: aN, CM or CL not positive, L negative or not a
// number, or the pole L/aN = CL (more free ligand than the titrant holds).
double ligandFractionTitrated(double L, double nL, double aN, double CM, double CL);

// Total metal after phi ligands per metal were added: CM diluted by the
// titrant volume, CM * CL / (CL + CM * phi).
double dilutedMetal(double phi, double CM, double CL);

// pM = -log10 of the free metal d0 * dilutedMetal(phi, CM, CL). A free metal
// of exactly 0 (an underflow) gives 0, as the program's log10 does; NaN when
// the diluted metal has no meaning (phi at or below -CL/CM).
double titrationPM(double d0, double phi, double CM, double CL);

// Titrant volume in mL that brings V0 mL of metal solution to phi.
double ligandVolume(double phi, double V0, double CM, double CL);

// Free ligand (binding form) expected at phi = phiEnd, assuming nL ligands
// per metal stay bound: the excess (phiEnd - nL) * diluted metal, times aN.
// Used to estimate how high pM climbs at the end of a titration axis.
double endFreeLigand(double phiEnd, double nL, double aN, double CM, double CL);

}  // namespace chem
