/*
 * Turns an activated or removed list row into a change of a sheet or of existing courses.
 * ModifierRubriqueFiche and RetirerRubriqueFiche work on the sheet of the current mode through
 * TEditeurRubriques. ModifierRessourceCoursSelectionnes works on the courses behind the course
 * card, through RemplacerMatiereCoursSelectionnes for a subject and ChoisirRessourcesCours for the
 * other kinds. Where resources are chosen, the replaced one is first recorded with
 * SetRessourceRemplacee, as the selection rules read it from there.
 */
#include "screens/courses/creation/ModificationFiche.h"

#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/Sessions.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "database/xi/Xi.h"
#include "data/ressources/RelationRessources.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/services/TraitementsCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/actions/TraitementCours.h"
#include "screens/courses/creation/ChoixRessources.h"
#include "screens/courses/creation/ContexteEdition.h"
#include "screens/courses/creation/EditionRubriques.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/courses/creation/OutilsRubriques.h"
#include "screens/courses/creation/RessourcesCoursFiche.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/selection/FicheSelection.h"

namespace vt {
using namespace ecrcreat;

using G = TypeGenreRessource;

namespace {
constexpr uint32_t BoutonsOuiNon = 1 | 2;

// The top bit of Categorie is not part of the kind, so 130 reads as 2.
uint8_t CategorieDuMode(const TRubrique* r) { return uint8_t(r->Categorie & 127); }
}  // namespace

TRubrique* ModifierRubriqueFiche(uint8_t k, uint32_t ligne, const QRect& ancre) {
  TypeFicheCours& fiche = FicheDuMode();
  const bool extraction = ModeFiche() == TypeModeFiche::Extraction;
  TEditeurRubriques edition(fiche, k, extraction);
  // Row 0 is the creation row and holds rank 1, so row n is rank n + 1; a null here means an
  // addition.
  TRubrique* remplacee = ligne > 0 ? fiche.RubriqueDeCategorie(size_t(ligne) + 1, k) : nullptr;
  if (k == CategorieMatiere) {
    if (extraction && !remplacee) {
      for (uint32_t m : ChoisirMatieres(ancre)) edition.ChoisirMatiereFiche(nullptr, m);
      return nullptr;
    }
    // Outside the criteria a sheet holds one subject: the creation row
    // replaces it.
    if (!remplacee && !extraction) remplacee = fiche.PremiereRubriqueMatiere();
    if (const uint32_t m = ChoisirMatiere(ancre)) edition.ChoisirMatiereFiche(remplacee, m);
    return nullptr;
  }
  SetRessourceRemplacee(remplacee ? remplacee->Element : 0);
  TRubrique* choisie = nullptr;
  for (const TypeRessourceChoisie& c : ChoisirRessources(CategorieVersGenre(k), remplacee == nullptr, ancre)) {
    // Occurrences of 0 still gives one row. Only the first success replaces: remplacee is then
    // cleared, so further occurrences are added as new rows. A refusal ends this resource's
    // occurrences; in a replacement the old row then stays the target for the next resource
    // chosen.
    for (uint32_t n = 0; n < std::max<uint32_t>(c.Occurrences, 1); ++n) {
      TRubrique* r = nullptr;
      if (!edition.AjouterRessourceChoisie(remplacee, c.Ressource, r)) {
        if (TRessource::Genre(c.Ressource) == G::Groupe)
          AfficherBoiteDeDialogue(true, SupConstLe_regroupement_ne_contient_pas_de_compo7.Texte(), "", false, 0, 0, 0,
                                  nullptr, BD_OK, GB_Information);
        break;
      }
      remplacee = nullptr;
      if (r) choisie = r;
    }
    if (remplacee == nullptr && ligne > 0) break;  // a replacement takes the first row chosen
  }
  if (!extraction) fiche.CalculerOccupations();
  return choisie;
}

// A null row is ignored. For a subject the sheet only lets go of the row, which is then deleted
// here, so the caller must not use its pointer afterwards.
void RetirerRubriqueFiche(TRubrique* rubrique) {
  if (!rubrique) return;
  TypeFicheCours& fiche = FicheDuMode();
  const bool extraction = ModeFiche() == TypeModeFiche::Extraction;
  TFicheSelection::Instance().hide();
  if (CategorieDuMode(rubrique) == CategorieMatiere) {
    // A course keeps its subject; only the criteria may drop theirs.
    if (extraction && fiche.RetirerRubrique(rubrique)) delete rubrique;
    return;
  }
  TEditeurRubriques(fiche, CategorieDuMode(rubrique), extraction).RetirerRessourceFiche(rubrique);
  if (!extraction) fiche.CalculerOccupations();
}

TModificationMatiere& ModificationMatiere() {
  static TModificationMatiere modifier = [](uint32_t cours, uint32_t matiere) {
    return ModifierMatiereCoursParService(cours, matiere, ParametresTraitement().DomaineTraitement(true)) != 0;
  };
  return modifier;
}

uint32_t RemplacerMatiereCoursSelectionnes(uint32_t matiere, uint32_t remplacee) {
  TypeMatiereXi m{};
  // A subject that cannot be read, or whose label is empty, changes nothing, so that no course is
  // given a subject without a name.
  if (!matiere || !XiMatiere || !XiLireDans(XiMatiere, matiere, &m) || m.Libelle.Texte().empty()) return 0;
  const uint64_t traitement = ParametresTraitement().DomaineTraitement(true).Semaines();
  TOptionsTraitement options;
  options.CoursDeLaFiche = true;
  options.Conclure = true;
  return TraiterCours(
      [&](uint32_t cours) {
        // The subject is compared course by course, because the sheet's courses may differ; those
        // outside the processing weeks or with another subject count as not changed.
        TypeCoursXi c{};
        if (!TCours::Lire(cours, c) || !(c.domaineCours.semaines.Semaines() & traitement) || c.matiere != remplacee)
          return false;
        return ModificationMatiere() && ModificationMatiere()(cours, matiere);
      },
      {}, options);
}

int32_t ModifierRessourceCoursSelectionnes(uint8_t k, uint32_t ligne, const QRect& ancre) {
  if (ModeConnexion() == MC_Consultation || k >= NombreCategoriesRubriques) return 0;
  TGardeModeFiche garde(TypeModeFiche::Cours);
  TypeFicheCours& fiche = FicheCours();
  // The list counts the creation row, so a size of 2 means one shared subject, found at row 1;
  // above 2 the courses have several subjects and the creation row cannot tell which one to
  // replace.
  const size_t rangs = fiche.ListeRubriquesDeCategorie(k).size();
  if (k == CategorieMatiere && ligne == 0) {
    // The creation row changes the one subject the courses share.
    if (rangs > 2) return 0;
    if (rangs == 2) ligne = 1;
  }
  const TRubrique* r = ligne > 0 ? fiche.RubriqueDeCategorie(size_t(ligne) + 1, k) : nullptr;
  if (ligne > 0 && !r) return 0;
  const uint32_t remplacee = r ? r->Element : 0;
  SetRessourceRemplacee(remplacee);
  if (k != CategorieMatiere && r &&
      !(r->SemainesRelation.Semaines() & ParametresTraitement().DomaineTraitement(true).Semaines())) {
    // The row is replaced on the processing weeks only, where it has none.
    AfficherBoiteDeDialogue(true, EcrFicheCoursAucuneSemaineATraiter.Texte(), EcrFicheCoursModificationImpossible.Texte(),
                            false, 0, 0, 0, nullptr, BD_OK, 3);
    return 0;
  }
  if (k != CategorieMatiere) return ChoisirRessourcesCours(k, remplacee);
  const uint32_t matiere = ChoisirMatiere(ancre);
  if (!matiere) return 0;
  if (fiche.Cours.Nombre >= 2) {
    std::string question = SupEditeConfirmezModificationMatiere.Texte();
    AjouterTexteSemainesActives(question);
    if (AfficherBoiteDeDialogue(true, question, "", false, 0, 0, 0, nullptr, BoutonsOuiNon, GB_Confirmation) !=
        BD_ReponseOui)
      return 0;
  }
  // A count of 0 still means that the planner went through with the choice, hence 1 here rather
  // than the 0 of a cancelled one.
  return RemplacerMatiereCoursSelectionnes(matiere, remplacee) ? 2 : 1;
}

}  // namespace vt
