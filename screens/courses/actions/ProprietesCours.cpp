/*
 * Duplicates courses and changes one property of them, such as the type or the memo.
 * ModifierProprieteCours is the shared frame for property changes: it filters the courses, calls
 * the service it is given, then sorts, follows split courses and reports. The type and memo
 * functions supply just a column and a service call. DupliquerCours has its own path, because its
 * result is a set of new courses that must be extracted and made visible. SaisirMemoCours puts the
 * memo dialog and the question in front of the memo change.
 */
#include "screens/courses/actions/ProprietesCours.h"

#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/services/TraitementsCours.h"
#include "foundation/text/Textes.h"
#include "screens/courses/actions/ActionsEtatCours.h"
#include "screens/courses/actions/DureeRegroupementCours.h"
#include "screens/courses/colonnes/CellulesCours.h"
#include "screens/courses/creation/ReglesCreation.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/rules/VisibiliteDroitsCours.h"
#include "screens/selection/SaisiesSimples.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/grid/zoom/Bloc.h"
#include "ui/grid/zoom/GrilleZoom.h"

namespace vt {

namespace {

const TChaineRessource CleConfirmerDupliquer{"EcrCoursConfirmerDupliquerSelection",
                                             "Voulez-vous dupliquer les cours sélectionnés"};
const TChaineRessource CleAucunDuplique{"SupAffCoursAucunCoursNaPuEtreDuplique", "Aucun cours n'a pu être dupliqué."};
const TChaineRessource CleTitreDuplication{"EcrCoursDuplicationCoursTitre", "Duplication des cours"};

const TChaineRessource CleAffecter{"SupConstAffecter", "Affecter"};
const TChaineRessource CleLabelMemo{"SupAffCoursModificationMemoLabel", "Mémo des cours sélectionnés :"};
const TChaineRessource CleMemosDifferents{"SupAffCoursModificationMemoLabelAffichageImpossible",
                                          "(les mémos diffèrent)"};
const TChaineRessource CleConfirmerMemo{"SupAffCoursConfirmationChangerMemo",
                                        "Voulez-vous changer le mémo des cours sélectionnés"};

}  // namespace

void RetrierSurColonnes(std::initializer_list<uint8_t> colonnes) {
  const TypeEtatTriCours& e = EtatTriCours();
  // Sorting is skipped unless a changed column is the first or second criterion, since the order
  // cannot depend on it otherwise.
  if (std::none_of(colonnes.begin(), colonnes.end(), [&](uint8_t c) { return c == e.Premier || c == e.Second; }))
    return;
  bool attente = true;
  TrierListeCours(attente, 2, false, true, false);
}

uint8_t VerifierDuplicationCours(uint32_t cours, const TypeDomaineHebdomadaire& traitement, bool droitCreer) {
  TypeCoursXi c{};
  // The weeks are compared as bit sets: a course on weeks 1 to 3 processed over weeks 4 to 6
  // shares no bit and gives 15. This test comes first, so 15 also wins over a missing right.
  if (!TCours::Lire(cours, c) || (c.domaineCours.semaines.Semaines() & traitement.Semaines()) == 0) return 15;
  return droitCreer ? 0 : 16;
}

bool DupliquerCours(const TCardinalDynArray& cours) {
  const TypeDomaineHebdomadaire traitement = SemainesTraitementActions();
  const bool droit = DroitCreerActionCours();
  // One course that passes is enough to ask the question. The service then receives the whole
  // list, not just the courses that passed.
  const bool possible = std::any_of(cours.begin(), cours.end(),
                                    [&](uint32_t c) { return VerifierDuplicationCours(c, traitement, droit) == 0; });
  std::string question = CleConfirmerDupliquer.Texte();
  AjouterTexteSemainesActives(question);
  bool oui = false;
  TCardinalDynArray copies;
  if (possible && DemanderActionCours(question, CleTitreDuplication.Texte()) == 6) {
    oui = true;
    // The copies become the selection: no longer the grid's.
    SelectionSurGrille() = false;
    DupliquerTableauCoursParService(cours, traitement, copies);
    // The sorted list is the one walked below and handed to the conclusion as the new selection.
    std::sort(copies.begin(), copies.end());
    // The copies join the extraction and are seen on the working weeks.
    TPositionXi position(XiCours);
    for (uint32_t copie : copies) {
      // The read makes the copy the current record, which the next two calls depend on: neither
      // takes a course number. A copy that cannot be read is skipped.
      if (!XiLire(XiCours, copie)) continue;
      CocherCoursCourant(true);
      MettreAJourVisibiliteCoursEtFils();
    }
  }
  if (possible && !copies.empty()) {
    ConclureModificationCours(copies, uint32_t(copies.size()), uint32_t(cours.size()), true, true, false);
    SignalerModificationBase();
  } else {
    InformerActionCours(CleAucunDuplique.Texte());
  }
  // The display is refreshed on every path, including when no copy was made.
  if (PortAffichagesCours().ActualiserAffichageCourant) PortAffichagesCours().ActualiserAffichageCourant();
  return oui;
}

bool DupliquerCoursFiche() {
  TCardinalDynArray cours;
  SelectionnerCoursFicheTableau(cours);
  return DupliquerCours(cours);
}

bool ModifierProprieteCours(const TCardinalDynArray& cours, const TypeChangementProprieteCours& changement,
                            const std::function<uint32_t(const TCardinalDynArray&)>& service) {
  if (cours.empty() || !XiCours || !service) return false;
  TPositionXi position(XiCours);
  TypeIndices selection;
  InitialiserIndices(selection);
  SelectionnerCoursFiche(selection);
  // The fathers must be noted before the service runs: it may split courses, and
  // RemplacerCoursDisparus needs the earlier state to find what replaces those that are gone.
  const TCardinalDynArray peres =
      changement.memoriserPositions ? MemoriserPeresDesCoursIndices(selection) : TCardinalDynArray{};
  TCardinalDynArray soumis;
  for (uint32_t c : cours)
    if (!changement.sansProteges || (TCours::Existe(c) && !CoursFermeAUtilisateur(c))) soumis.push_back(c);
  const uint32_t faits = soumis.empty() ? 0 : service(soumis);
  if (faits == 0) {
    InformerActionCours(SupAffCoursAucunCoursEtreModifie.Texte());
    return false;
  }
  SignalerModificationBase();
  RetrierSurColonnes({changement.colonne});
  // Must come before the conclusion, which uses the selection and would otherwise still hold the
  // courses that disappeared.
  if (changement.memoriserPositions) RemplacerCoursDisparus(selection, peres);
  // The total is the number of courses given, not submitted. With 5 given, 1 closed to the user
  // and 4 changed, the outcome is 4 out of 5.
  ConclureModificationCoursIndices(selection, faits, uint32_t(cours.size()), true, true);
  return true;
}

bool ModifierTypologieCours(const TCardinalDynArray& cours, uint32_t typologie,
                            const TypeDomaineHebdomadaire& semaines) {
  // Only the column is given, so the other two settings keep their defaults: protected courses are
  // left out and the selection follows split courses. The list filled by the service is not used
  // afterwards.
  return ModifierProprieteCours(cours, {CC_Typologie}, [&](const TCardinalDynArray& ouverts) {
    TCardinalDynArray dest;
    return ModifierTypologieTableauParService(ouverts, typologie, semaines, dest);
  });
}

bool ModifierMemoCours(const TCardinalDynArray& cours, const std::string& memo,
                       const TypeDomaineHebdomadaire& semaines) {
  return ModifierProprieteCours(cours, {CC_Memo}, [&](const TCardinalDynArray& ouverts) {
    TCardinalDynArray copies;
    // The memo is put in its stored form first and then into the 255-byte string, so the limit
    // applies to the stored text.
    return ModifierMemoTableauParService(ouverts, TypeChaineCourte255::De(MemoStocke(memo)), semaines, copies);
  });
}

bool SaisirMemoCours(bool sansConfirmation, const TChaineRessource* entete) {
  TCardinalDynArray cours;
  SelectionnerCoursFicheTableau(cours);
  RemplacerPeresParFils(cours, false);
  if (cours.empty()) return false;
  std::string memo = TexteMemoCours(cours.front(), 0);
  std::string libelle = (entete ? *entete : CleLabelMemo).Texte();
  const bool differents =
      std::any_of(cours.begin() + 1, cours.end(), [&](uint32_t c) { return TexteMemoCours(c, 0) != memo; });
  if (differents) {
    // The entry opens empty when the memos differ, so that the first course's text is not given to
    // the others by a plain validation. Whatever is validated, even an empty text, then goes to
    // all the courses.
    memo.clear();
    libelle += " " + CleMemosDifferents.Texte();
  }
  if (!SaisirMemo(CleAffecter.Texte(), libelle, 0, 0, 255, memo, true)) return false;
  if (!sansConfirmation && DemanderActionCours(CleConfirmerMemo.Texte() + " ?") != 6) return false;
  const bool change = ModifierMemoCours(cours, memo, SemainesTraitementActions());
  // Runs once the change has been attempted, even if no course changed; a cancelled dialog or a
  // refused question returns earlier without it.
  if (!sansConfirmation && PortActionsCours().ApresAction) PortActionsCours().ApresAction();
  return change;
}

}  // namespace vt
