/*
 * Decides which changes of mobility and splitting a course may be given, and reads, shows and
 * checks typed placement criteria. The course rules only read a view of the course, and rest on
 * its mobility level, its week counts and whether its children overlap. Two criteria rows are
 * shown with the opposite sign to the stored one, so bounds apply to the shown value and
 * SaisirCritere turns the sign only after checking them.
 */
#include "solver/placement/ProprietesPlacement.h"

#include <charconv>
#include <string>

namespace vt {

bool EstFractionnable(const TVueCoursPlacement& c) { return c.fractionnement != TypeFractionnement::NonFractionnable; }

// Neither mobile nor superposable is level 0, one of the two is 1, both together are 2.
uint8_t NiveauMobilite(const TVueCoursPlacement& c) {
  return uint8_t(c.coursMobile + (c.fractionnement == TypeFractionnement::Superposable ? 1 : 0));
}

bool PeutPrendrePlaceFixe(const TVueCoursPlacement& c) {
  return !EstFractionnable(c) || (c.coursSimple && c.nombreSemainesPotentielles >= c.nombreSemaines);
}

bool FilsSeChevauchent(const TVueCoursPlacement& c) {
  uint64_t vues = 0;
  for (const TFilsPlacement& f : c.fils) {
    const uint64_t semaines = f.domaineCours.Semaines();
    // A placed or imposed child is tested against the weeks of the children before it, whatever
    // their state: weeks 3 and 4, then a placed child on weeks 4 and 5, meet on week 4.
    if ((f.etat == TypeEtatCours::Impose || f.etat == TypeEtatCours::Pose) && (semaines & vues)) return true;
    vues |= semaines;
  }
  return false;
}

// Bit n of the result stands for level n, and the current level is left out: at level 0,
// SansSuperposition gives 0b110.
TNiveauxMobilite MobilitesPossibles(const TVueCoursPlacement& c) {
  const uint8_t courant = NiveauMobilite(c);
  const TNiveauxMobilite sansCourant = TNiveauxMobilite(~(1u << courant));
  TNiveauxMobilite r = 0;
  switch (c.fractionnement) {
    case TypeFractionnement::SansSuperposition: r = 0b111 & sansCourant; break;
    case TypeFractionnement::Superposable:
      if (c.nombreSemainesPotentielles >= c.nombreSemaines && !FilsSeChevauchent(c)) r = 0b111 & sansCourant;
      break;
    case TypeFractionnement::NonFractionnable: r = 0b011 & sansCourant; break;
  }
  // A mobile course may return to level 0 only when its potential weeks equal its weeks. Even
  // then, a course with a parent that is still unplaced loses that choice if it is superposable or
  // has several children.
  if (c.coursMobile) {
    if (c.nombreSemainesPotentielles != c.nombreSemaines)
      r &= ~1u;
    else if (c.pere &&
             (c.etat == TypeEtatCours::EnEchec || c.etat == TypeEtatCours::APoser ||
              c.etat == TypeEtatCours::NonPlacable) &&
             (c.fractionnement == TypeFractionnement::Superposable || c.fils.size() > 1))
      r &= ~1u;
  }
  return r;
}

bool PeutModifierProprietes(const TVueCoursPlacement& c, bool variableVoulue, uint8_t niveauVoulu) {
  const bool variable = EstFractionnable(c);
  // Asking for the present state is refused, so true means a real change.
  if (variableVoulue == variable && niveauVoulu == NiveauMobilite(c)) return false;
  // Level 2 implies superposition, which a course that cannot be split does not have.
  if (niveauVoulu == 2) return variableVoulue;
  if (variable && !variableVoulue && !c.coursSimple) return false;
  if (c.fractionnement != TypeFractionnement::Superposable) return true;
  return c.nombreSemainesPotentielles >= c.nombreSemaines && (c.coursSimple || !FilsSeChevauchent(c));
}

bool CritereAfficheNegatif(int32_t ligne) { return ligne == 2 || ligne == 3; }

int32_t ValeurCritereAffichee(const TCriteresPlacement& criteres, int32_t ligne) {
  const int32_t v = criteres.at(size_t(ligne));
  return CritereAfficheNegatif(ligne) ? -v : v;
}

std::optional<int32_t> LireCritere(const std::string& saisie) {
  std::string texte = saisie;
  while (!texte.empty() && static_cast<unsigned char>(texte.back()) <= ' ') texte.pop_back();
  size_t debut = 0;
  while (debut < texte.size() && static_cast<unsigned char>(texte[debut]) <= ' ') ++debut;
  const char* d = texte.data() + debut;
  const char* f = texte.data() + texte.size();
  // from_chars accepts a minus sign but no plus, so the plus is skipped by hand.
  if (d != f && *d == '+') ++d;
  int32_t v = 0;
  const auto [fin, erreur] = std::from_chars(d, f, v);
  // The whole trimmed text must be one number: "12a", an empty entry and a value beyond 32 bits
  // are all refused.
  if (erreur != std::errc() || fin != f || d == f) return std::nullopt;
  return v;
}

TBornesCritere BornesCritere(int32_t ligne) {
  // "Répartir les matières" is a penalty kept negative by default (-10): its
  // bounds start there, or its own default would lie outside them. The third
  // row, shown with its sign turned, may be typed negative to turn the
  // preference round (a planner's search relies on it).
  static constexpr std::array<TBornesCritere, 9> bornes = {{
      {0, 0}, {0, 1000}, {-1000, 1000}, {0, 500}, {0, 100}, {0, 1000}, {0, 500}, {0, 100}, {-10, 1000}}};
  // A row outside 0 to 8 throws; a negative one does too, as it becomes a huge index.
  return bornes.at(size_t(ligne));
}

std::string TexteBornesCritere(int32_t ligne) {
  const TBornesCritere b = BornesCritere(ligne);
  std::string maximum = std::to_string(b.maximum);
  if (maximum.size() < 4) maximum.insert(0, 4 - maximum.size(), ' ');
  return "[" + std::to_string(b.minimum) + " > " + maximum + "]";
}

bool DansLesBornesCritere(int32_t ligne, int32_t valeur) {
  const TBornesCritere b = BornesCritere(ligne);
  return valeur >= b.minimum && valeur <= b.maximum;
}

bool SaisirCritere(TCriteresPlacement& criteres, int32_t ligne, const std::string& saisie) {
  std::optional<int32_t> v = LireCritere(saisie);
  // On row 3, a typed 200 lies within 0 to 500 and is then stored as -200.
  if (!v || !DansLesBornesCritere(ligne, *v)) return false;
  if (CritereAfficheNegatif(ligne)) *v = -*v;
  int32_t& cible = criteres.at(size_t(ligne));
  // False covers both a refused entry and an unchanged value; true means the criterion was
  // modified.
  if (cible == *v) return false;
  cible = *v;
  return true;
}

}  // namespace vt
