/*
 * Runs the placement search for an existing course over a set of weeks and reports where it may
 * start. The direct entry point works on the records as they stand. The one for wanted weeks first
 * widens the course and its relations through a scoped object, then calls the direct one, which
 * reads the altered course back from the store. The saved records are written back when that
 * object is destroyed, so the search has to finish while it is alive.
 */
#include "screens/planning/plannings/rules/PlacesPossibles.h"

#include <bit>
#include <utility>
#include <vector>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "data/relations/RelationsCours.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/placement/Diagnostics.h"
#include "domain/placement/MeilleurePlace.h"
#include "domain/relations/SupRelationCours.h"

namespace vt {

bool PlacesPossiblesCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, TValPlaces& valeurs,
                          TDiagnostics* diagnostics) {
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c) || c.duree == 0) return false;
  const TParametresUtilisateur& u = ParametresUtilisateur();
  TypeMeilleurePlace r{};
  // For a father course the diagnostics pointer is dropped, so a caller that passed one gets
  // places but no diagnosis from this search.
  const bool pere = Parente(c) == TypeParenteCours::CoursPere;
  MeilleurePlace(cours, semaines, &valeurs, r, 0, u.OptionPlacement(true), u.OccupationJoursFeries(), true, true,
                 pere ? nullptr : diagnostics);
  return true;
}

namespace {

// The records of a course and of its relations as they stood, written back
// when the computation ends, whatever way it ends. Written straight into
// the stores, as the solver's own temporary courses are: no service, no
// journal, nothing for the base to mark as modified.
class TSemainesProvisoires {
 public:
  TSemainesProvisoires(uint32_t cours, const TypeCoursXi& c) : cours_(cours), avant_(c) {
    // The relations are copied before anything is written, so the destructor has the untouched
    // records to put back.
    ParcourirRelationsDuCours(
        cours,
        [this] {
          relations_.emplace_back(XiArticleCourant(XiRelationCours), RelationCoursCourante());
          return false;
        },
        true);
  }
  ~TSemainesProvisoires() {
    // Until Donner has run the stores still hold the original records, and there is nothing to
    // restore.
    if (!donnees_) return;
    XiModifierArticle(XiCours, cours_, &avant_);
    for (const auto& [numero, r] : relations_) XiModifierArticle(XiRelationCours, numero, &r);
  }
  TSemainesProvisoires(const TSemainesProvisoires&) = delete;
  TSemainesProvisoires& operator=(const TSemainesProvisoires&) = delete;

  void Donner(uint64_t voulues) {
    donnees_ = true;
    const uint64_t potentiel = avant_.domainePotentiel.semaines.Semaines();
    TypeCoursXi c = avant_;
    c.domaineCours.semaines = TypeDomaineHebdomadaire::DepuisEntier64(voulues);
    // The course takes exactly the wanted weeks, while its potential weeks only grow. With
    // potential weeks 3 and 4 and wanted weeks 4 and 5, it holds 4 and 5, its potential becomes 3
    // to 5 and its week count 2.
    c.domainePotentiel.semaines = TypeDomaineHebdomadaire::DepuisEntier64(voulues | potentiel);
    c.nombreSemaines = uint32_t(std::popcount(voulues & TypeDomaineHebdomadaire::MasqueSemaines));
    XiModifierArticle(XiCours, cours_, &c);
    for (const auto& [numero, avant] : relations_) {
      TypeRelationCoursXi r = avant;
      // A relation gains only the wanted weeks that were outside the course's potential. In the
      // same example a resource linked in week 3 alone gains week 5 but not week 4, where its
      // absence was already settled.
      r.semaines = (avant.semaines | (voulues & ~potentiel)) & MasqueSemainesRelation;
      XiModifierArticle(XiRelationCours, numero, &r);
    }
  }

 private:
  uint32_t cours_;
  TypeCoursXi avant_;
  std::vector<std::pair<uint32_t, TypeRelationCoursXi>> relations_;
  bool donnees_ = false;
};

}  // namespace

bool PlacesPossiblesCoursSurSemaines(uint32_t cours, uint64_t voulues, TValPlaces& valeurs,
                                     TDiagnostics* diagnostics) {
  voulues &= TypeDomaineHebdomadaire::MasqueSemaines;
  TypeCoursXi c{};
  if (!XiCours || !XiRelationCours || !LireEnregistrement(XiCours, cours, &c, sizeof c)) return false;
  const uint64_t potentiel = c.domainePotentiel.semaines.Semaines();
  // Without a wanted week the records are searched as they are, with no temporary write.
  if (voulues == 0) return PlacesPossiblesCours(cours, TypeDomaineHebdomadaire::DepuisEntier64(potentiel), valeurs,
                                                diagnostics);
  // Destruction runs in reverse order, so the records are written back before these two position
  // objects are released.
  TPositionXi positionCours(XiCours), positionRelations(XiRelationCours);
  TSemainesProvisoires provisoires(cours, c);
  provisoires.Donner(voulues);
  return PlacesPossiblesCours(cours, TypeDomaineHebdomadaire::DepuisEntier64(voulues), valeurs, diagnostics);
}

}  // namespace vt
