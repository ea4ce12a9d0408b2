/*
 * Adds up minutes per subject and per week for a set of resources. Calculer resets the totals,
 * stores the period and options, then sends each course of each resource to CompterCours, which
 * reads those stored values, finds the weeks to count and adds the minutes to a subject row and to
 * the shared totals. Trier then orders the rows, and TousLesCours follows that order.
 */
#include "screens/resources/rules/OccupationMatieres.h"

#include <algorithm>
#include <bit>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/cours/EnregistrementCours.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "domain/occupation/TauxOccupation.h"
#include "base/temps/Grille.h"
#include "domain/relations/SupRelationCours.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

TOptionsOccupationMatiere OptionsOccupationMatiereUtilisateur() {
  // The byte order here must match the one written by DefinirOptionsOccupationMatiereUtilisateur,
  // or the options would be swapped.
  const TypeTroisOctets o = ParametresUtilisateur().OccupationMatiere();
  return {o[0] != 0, o[1] != 0, o[2] != 0};
}

void DefinirOptionsOccupationMatiereUtilisateur(const TOptionsOccupationMatiere& options) {
  ParametresUtilisateur().DefinirOccupationMatiere(
      TypeTroisOctets{uint8_t(options.extraitsSeulement), uint8_t(options.avecJoursFeries), uint8_t(options.avecNonPlaces)});
}

// Clears the lowest set bit at each turn while counting n down. For weeks 3, 5 and 9, n = 2 gives
// 5 and n = 4 gives 0.
int NiemeSemaineDe(uint64_t semaines, int n) {
  semaines &= TypeDomaineHebdomadaire::MasqueSemaines;
  for (; semaines; semaines &= semaines - 1)
    if (--n == 0) return std::countr_zero(semaines);
  return 0;
}

void TOccupationMatieres::Calculer(const std::vector<uint32_t>& ressources, uint64_t periode,
                                   const TOptionsOccupationMatiere& options, const std::vector<bool>& avecParties) {
  lignes_.clear();
  totaux_ = {};
  total_ = 0;
  periode_ = periode & TypeDomaineHebdomadaire::MasqueSemaines;
  options_ = options;
  const auto compterRessource = [this](uint32_t r) {
    TCardinalDynArray cours;
    CoursDeLaRessource(r, false, false, false, periode_, false, cours);
    // Sorting brings equal numbers together so that unique can drop them; a course listed twice
    // would otherwise count its minutes twice for this resource.
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    for (uint32_t c : cours) CompterCours(r, c);
  };
  for (size_t i = 0; i < ressources.size(); ++i) {
    compterRessource(ressources[i]);
    // A resource beyond the end of avecParties is counted without its parts.
    if (i < avecParties.size() && avecParties[i]) {
      TCardinalDynArray liees;
      RessourcesLiees(ressources[i], false, liees);
      for (uint32_t l : liees)
        if (l != ressources[i]) compterRessource(l);
    }
  }
  Trier(false);
}

void TOccupationMatieres::CompterCours(uint32_t ressource, uint32_t numero) {
  if (!XiCours) return;
  TypeCoursXi c{};
  if (!XiLireDans(XiCours, numero, &c)) return;
  if (Parente(c) == TypeParenteCours::CoursPere) return;
  if (options_.extraitsSeulement && c.extraction == 0) return;
  uint64_t semaines = periode_ & c.domainePotentiel.semaines.Semaines();
  if (c.place < NombrePlaces()) {
    uint64_t dansCours = 0;
    DomaineRessourceDansCours(ressource, numero, true, dansCours, false, false);
    semaines &= dansCours;
  } else {
    // An unplaced course spreads over its potential weeks within the period.
    semaines = periode_;
  }
  TypeRepartitionCours r;
  // Leaving before the row is looked up means that a course with nothing to spread creates no
  // empty row.
  if (!RepartirCoursSurSemaines(c, semaines, options_.avecNonPlaces, options_.avecJoursFeries, r)) return;
  const uint32_t matiere = TRelationRessourceMatiere::MatierePerso(ressource, c.matiere, true);
  auto ligne = std::find_if(lignes_.begin(), lignes_.end(),
                            [matiere](const TLigneOccupationMatiere& l) { return l.matiere == matiere; });
  if (ligne == lignes_.end()) {
    lignes_.push_back({});
    // Taken again after push_back, which may move the rows and make the earlier iterator invalid.
    ligne = lignes_.end() - 1;
    ligne->matiere = matiere;
  }
  // The same course can come through several resources. Its number is kept once, in ascending
  // order as the binary search needs, but the minutes of each passage are added.
  if (!std::binary_search(ligne->cours.begin(), ligne->cours.end(), numero))
    ligne->cours.insert(std::upper_bound(ligne->cours.begin(), ligne->cours.end(), numero), numero);
  const auto ajouter = [&](uint64_t ensemble, int32_t minutes) {
    for (uint64_t s = ensemble & TypeDomaineHebdomadaire::MasqueSemaines; s; s &= s - 1) {
      const int w = std::countr_zero(s);
      // Index 0 of the arrays stays unused; the bound keeps w within their 53 entries.
      if (w < 1 || w > 52) continue;
      ligne->semaines[size_t(w)] += minutes;
      ligne->total += minutes;
      totaux_[size_t(w)] += minutes;
      total_ += minutes;
    }
  };
  ajouter(r.semaines, int32_t(r.minutes));
  // Weeks in enPlus take one minute more: with r.minutes at 33, they get 34 and those in
  // r.semaines 33.
  ajouter(r.enPlus, int32_t(r.minutes + 1));
}

void TOccupationMatieres::Trier(bool parTotal) {
  // Both orders go through one key: the total, or the subject's rank in the label index. Without
  // the subject table the subject number serves instead. Rows with equal keys keep their previous
  // order.
  for (TLigneOccupationMatiere& l : lignes_)
    l.cle = parTotal ? int64_t(l.total)
                     : int64_t(XiMatiere ? XiRangArticle(XiMatiere, l.matiere, IndexMatiereLibelleCode) : l.matiere);
  std::stable_sort(lignes_.begin(), lignes_.end(),
                   [](const TLigneOccupationMatiere& a, const TLigneOccupationMatiere& b) { return a.cle < b.cle; });
}

// A course appears once per row that holds it, so it can come twice when two resources show its
// subject differently.
std::vector<uint32_t> TOccupationMatieres::TousLesCours() const {
  std::vector<uint32_t> cours;
  for (const TLigneOccupationMatiere& l : lignes_) cours.insert(cours.end(), l.cours.begin(), l.cours.end());
  return cours;
}

}  // namespace vt
