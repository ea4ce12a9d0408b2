/*
 * Sums up the week situation of one course from its own record, its father's and figures about its
 * sons, then folds such summaries into a running one for a set of courses. The entry points at the
 * end fetch a course through the installed port, read the locked weeks, compute the summary of
 * that course and merge it or take its counts out. The first course of a set has to be stored with
 * premier, later ones merged. The installed port is the shared state here, apart from the
 * intersection over sons, which works on the current course record.
 */
#include "data/fiche/SyntheseSemaines.h"

#include <algorithm>

#include "data/commun/CorpsTable.h"
#include "data/cours/SupRelationParenteCours.h"

namespace vt {

VT_PORT_INSTALLE(TypePortSyntheseSemaines, PortInstalleSyntheseSemaines, InstallerPortSyntheseSemaines)

namespace {

using D = TypeDomaineHebdomadaire;

D Union(const D& a, const D& b) { return D::DepuisEntier64(a.Semaines() | b.Semaines()); }
D Moins(const D& a, const D& b) { return D::DepuisEntier64(a.Semaines() & ~b.Semaines()); }
uint32_t Nombre(const D& d) { return uint32_t(NombreSemainesDomaine(d)); }

// Bounds that would fall below 0 from inconsistent counts stay at 0 instead
// of wrapping to huge numbers of weeks.
uint32_t Positif(int64_t v) { return uint32_t(std::clamp<int64_t>(v, 0, UINT32_MAX)); }

// Asked again at each call, so a change of the locked weeks is seen at once; without an installed
// function nothing counts as locked.
D Verrouillees() {
  return PortInstalleSyntheseSemaines().SemainesVerrouillees ? PortInstalleSyntheseSemaines().SemainesVerrouillees()
                                                             : DomaineVide;
}

}  // namespace

const TypePortSyntheseSemaines& PortSyntheseSemaines() { return PortInstalleSyntheseSemaines(); }

void InitialiserSyntheseSemainesCours(TypeSyntheseSemainesCours& s) { s = TypeSyntheseSemainesCours{}; }

// Works on its arguments alone. Because pere is the course itself for anything but a son, the
// formulas using dPere or pPere also hold for simple courses and fathers.
TypeSyntheseSemainesCours SyntheseSemainesCours(const TypeCoursPourSynthese& c, const D& verrouillees) {
  TypeSyntheseSemainesCours s;
  const TypeCoursXi& x = c.cours;
  const TypeCoursXi& pere = c.pere;
  const TypeParenteCours parente = Parente(x);
  const bool estPere = parente == TypeParenteCours::CoursPere;
  const bool estFils = parente == TypeParenteCours::CoursFils;
  const bool mobile = x.coursMobile != 0;
  const bool superposable = TypeFractionnement(x.fractionnement) == TypeFractionnement::Superposable;
  const bool pose = Etat(x) == TypeEtatCours::Impose || Etat(x) == TypeEtatCours::Pose;
  const D& d = x.domaineCours.semaines;
  const D& p = x.domainePotentiel.semaines;
  const D& dPere = pere.domaineCours.semaines;
  const D& pPere = pere.domainePotentiel.semaines;
  const uint32_t n = x.nombreSemaines;
  // A father stands for its sons in the counts: with 3 sons it adds 3.
  const uint32_t parCours = estPere ? c.nombreFils : 1;

  if (mobile) {
    s.NombreMobiles += parCours;
    s.SemainesPotentiellesMobiles = p;
  }
  if (mobile && !estFils) {
    s.NombreSemainesReference = superposable ? std::max(1u, Nombre(d)) : n;
    s.SemainesLibres = Moins(Moins(DomainePlein, verrouillees), d);
  } else {
    // The floor of 1 keeps the reference usable as a number of weeks when the course has none yet.
    s.NombreSemainesReference = superposable ? std::max(1u, Nombre(dPere)) : std::max(1u, uint32_t{pere.nombreSemaines});
    s.SemainesLibres = Moins(Moins(DomainePlein, dPere), verrouillees);
  }
  if (!d.EstVide()) {
    // The sons of a mobile father may still be waiting for a place, so just the placed ones count;
    // those of a fixed father count in full.
    s.NombreAvecSemaines += estPere ? (mobile ? c.nombreFilsPoses : c.nombreFils) : 1;
    s.SemainesCours = d;
  }
  const bool local = x.coursLocal != 0;
  // A local course, a father or a course without weeks gets no authorised weeks: the set stays
  // empty.
  if (!local && !estPere && !d.EstVide()) {
    D base = mobile ? p : DomainePlein;
    // Weeks held by the rest of the family are closed to a son that may not overlap it, but its
    // own stay open. With a base of weeks 1 to 10, a father on 1 to 4 and a son on 3, the result
    // is 3 and 5 to 10.
    if (estFils && !superposable) base = Union(Moins(base, dPere), d);
    s.SemainesAutorisees = Moins(base, verrouillees);
  }
  // -1 stands for no common number of weeks; the merge puts it back when two courses disagree.
  s.NombreSemainesMobile = -1;
  if (mobile) {
    s.NombreMobilesPourBornes += parCours;
    s.NombreSemainesMobile = int32_t(n);
    if (estPere) {
      s.NombreSemainesMin = s.NombreSemainesMax = n;
    } else {
      s.NombreSemainesMin = pose ? Nombre(d) : 1;
      // A son can grow into the potential weeks its family leaves unused. If the father has 20
      // potential weeks and needs 10, a son of 4 weeks can reach 20 - 10 + 4 = 14. For overlapping
      // sons the ceiling of 999 is shared, less what the other sons take.
      if (estFils)
        s.NombreSemainesMax = superposable ? Positif(999 - int64_t(c.semainesAutresFils))
                                           : Positif(int64_t(Nombre(pPere)) - pere.nombreSemaines + n);
      else
        s.NombreSemainesMax = superposable ? 999 : Nombre(p);
    }
  }
  if (!local) s.SemainesPotentiellesHorsVerrouillage = Moins(mobile && estFils ? pPere : p, verrouillees);
  if (estPere) {
    // What remains are the weeks that at least one member of the family lacks.
    s.SemainesCoursDifferentes = Moins(d, c.intersectionSemainesFils);
    if (mobile) s.SemainesPotentiellesDifferentes = Moins(p, c.intersectionPotentielFils);
  }
  return s;
}

void FusionnerSyntheseSemainesCours(TypeSyntheseSemainesCours& s, const TypeSyntheseSemainesCours& t, bool pere) {
  using S = TypeSyntheseSemainesCours;
  // Mobile courses and courses with weeks merge alike, each over its own
  // count and weeks: the weeks, the second set they carry, and the weeks that
  // differ from one course to another.
  auto fusionner = [&](uint32_t S::*nombre, D S::*semaines, D S::*secondes, D S::*differentes) {
    if (t.*nombre == 0) return;
    s.*nombre += t.*nombre;
    // Must be taken before the union below, after which it would be empty. For a course that is
    // not a father, s on weeks 1 to 3 and t on 2 to 4 give 4 here and 1 from the second step, so 1
    // and 4 are marked as different.
    D nouvelles = Moins(t.*semaines, s.*semaines);
    s.*semaines = Union(s.*semaines, t.*semaines);
    s.*secondes = Union(s.*secondes, t.*secondes);
    s.*differentes = Union(s.*differentes, nouvelles);
    s.*differentes = Union(s.*differentes, pere ? t.*differentes : Moins(s.*semaines, t.*semaines));
    s.NombreSemainesReference = std::max(s.NombreSemainesReference, t.NombreSemainesReference);
  };
  fusionner(&S::NombreMobiles, &S::SemainesPotentiellesMobiles, &S::SemainesLibres, &S::SemainesPotentiellesDifferentes);
  fusionner(&S::NombreAvecSemaines, &S::SemainesCours, &S::SemainesAutorisees, &S::SemainesCoursDifferentes);
  s.NombreMobilesPourBornes += t.NombreMobilesPourBornes;
  if (s.NombreMobilesPourBornes != 0) {
    if (s.NombreSemainesMobile != t.NombreSemainesMobile) s.NombreSemainesMobile = -1;
    // Bounds of mobile courses intersect: 2 to 10 merged with 3 to 8 gives 3 to 8.
    s.NombreSemainesMin = std::max(s.NombreSemainesMin, t.NombreSemainesMin);
    s.NombreSemainesMax = std::min(s.NombreSemainesMax, t.NombreSemainesMax);
  } else {
    s.NombreSemainesMobile = t.NombreSemainesMobile;
    s.NombreSemainesMin = t.NombreSemainesMin;
    s.NombreSemainesMax = t.NombreSemainesMax;
  }
  s.SemainesPotentiellesHorsVerrouillage =
      Union(s.SemainesPotentiellesHorsVerrouillage, t.SemainesPotentiellesHorsVerrouillage);
}

// The weeks cannot be taken back, since a union does not tell which course brought a week.
void RetirerSyntheseSemainesCours(TypeSyntheseSemainesCours& s, const TypeSyntheseSemainesCours& t) {
  auto retirer = [](uint32_t& a, uint32_t b) { a = b < a ? a - b : 0; };
  retirer(s.NombreMobiles, t.NombreMobiles);
  retirer(s.NombreAvecSemaines, t.NombreAvecSemaines);
  retirer(s.NombreMobilesPourBornes, t.NombreMobilesPourBornes);
}

bool SynthesesSemainesCoursDifferentes(const TypeSyntheseSemainesCours& a, const TypeSyntheseSemainesCours& b) {
  // Counts matter here just as zero or not: 2 mobile courses against 5 is no difference. Once this
  // test has passed, a nonzero count in a implies one in b, so the tests below look at a alone.
  auto unSeul = [](uint32_t x, uint32_t y) { return (x == 0) != (y == 0); };
  if (unSeul(a.NombreMobiles, b.NombreMobiles) || unSeul(a.NombreAvecSemaines, b.NombreAvecSemaines)) return true;
  if (a.NombreMobiles != 0 &&
      (a.SemainesPotentiellesMobiles != b.SemainesPotentiellesMobiles || a.SemainesLibres != b.SemainesLibres ||
       a.SemainesPotentiellesDifferentes != b.SemainesPotentiellesDifferentes))
    return true;
  if (a.NombreAvecSemaines != 0 &&
      (a.SemainesCours != b.SemainesCours || a.SemainesAutorisees != b.SemainesAutorisees ||
       a.SemainesCoursDifferentes != b.SemainesCoursDifferentes))
    return true;
  // The number of weeks is compared only when no course has weeks.
  if (a.NombreAvecSemaines == 0) {
    if (unSeul(a.NombreMobilesPourBornes, b.NombreMobilesPourBornes)) return true;
    if (a.NombreMobilesPourBornes != 0 && a.NombreSemainesMobile != b.NombreSemainesMobile) return true;
  }
  return false;
}

bool CalculerSyntheseSemainesCoursCourant(TypeSyntheseSemainesCours& s) {
  TypeCoursPourSynthese c;
  // Reset before the port is asked, so a false answer leaves a blank summary, whereas the adding
  // functions leave s untouched.
  InitialiserSyntheseSemainesCours(s);
  if (!PortInstalleSyntheseSemaines().CoursCourant || !PortInstalleSyntheseSemaines().CoursCourant(c)) return false;
  s = SyntheseSemainesCours(c, Verrouillees());
  return true;
}

bool AjouterSyntheseSemainesCoursCourant(TypeSyntheseSemainesCours& s, bool premier) {
  TypeCoursPourSynthese c;
  if (!PortInstalleSyntheseSemaines().CoursCourant || !PortInstalleSyntheseSemaines().CoursCourant(c)) return false;
  TypeSyntheseSemainesCours t = SyntheseSemainesCours(c, Verrouillees());
  // The first summary is copied because merging a mobile course into a blank one would mark its
  // potential weeks as different and hold the maximum at 0.
  if (premier) s = t;
  else FusionnerSyntheseSemainesCours(s, t, Parente(c.cours) == TypeParenteCours::CoursPere);
  return true;
}

bool AjouterSyntheseSemainesCours(TypeSyntheseSemainesCours& s, uint32_t cours, bool premier) {
  TypeCoursPourSynthese c;
  if (!PortInstalleSyntheseSemaines().Cours || !PortInstalleSyntheseSemaines().Cours(cours, c)) return false;
  TypeSyntheseSemainesCours t = SyntheseSemainesCours(c, Verrouillees());
  if (premier) s = t;
  else FusionnerSyntheseSemainesCours(s, t, Parente(c.cours) == TypeParenteCours::CoursPere);
  return true;
}

// The summary is computed afresh, so the counts taken out are those of the course as it reads now.
bool RetirerSyntheseSemainesCoursCourant(TypeSyntheseSemainesCours& s) {
  TypeCoursPourSynthese c;
  if (!PortInstalleSyntheseSemaines().CoursCourant || !PortInstalleSyntheseSemaines().CoursCourant(c)) return false;
  RetirerSyntheseSemainesCours(s, SyntheseSemainesCours(c, Verrouillees()));
  return true;
}

bool IntersectionDomainesDesFils(uint8_t quel, D& d) {
  if ((quel != 1 && quel != 2) || !XiCours) return false;
  // Reads the current record at each call, so the same function serves the father first and then
  // each son the walk reaches.
  const auto champ = [quel]() -> D {
    const TypeCoursXi& c = CoursCourant();
    return quel == 1 ? D(c.domaineCours.semaines) : D(c.domainePotentiel.semaines);
  };
  // The father's own weeks are the starting set and have to be read before the walk begins.
  d = D::DepuisEntier64(champ().Semaines());
  ParcourirCoursFils(
      [&](void*) {
        d = D::DepuisEntier64(d.Semaines() & champ().Semaines());
        // True stops the walk: an empty intersection cannot change any more.
        return d.EstVide();
      },
      nullptr, false);
  return true;
}

}  // namespace vt
