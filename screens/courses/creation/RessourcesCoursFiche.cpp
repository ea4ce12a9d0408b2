/*
 * Carries a choice made on the course sheet through to one replacement call over an array of
 * courses. ChoisirRessourcesCours gathers the sheet's courses and the chosen resources and passes
 * them to ConfirmerRessourcesCours, which gets a refusal or a question from
 * QuestionRessourcesCours, shows it, and after a yes runs the function held by
 * RemplacementRessources. The replaced resource is not a parameter of these last steps: they read
 * it from the shared editing context, so SetRessourceRemplacee has to run before them.
 */
#include "screens/courses/creation/RessourcesCoursFiche.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/protection/SupProtectionCours.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "domain/services/TraitementsCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/creation/ChoixRessources.h"
#include "screens/courses/creation/ContexteEdition.h"
#include <algorithm>

#include "screens/selection/rules/GenresSelection.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/courses/rules/ActualisationCours.h"

namespace vt {
using namespace ecrcreat;

using G = TypeGenreRessource;

namespace {
constexpr uint32_t BoutonsOuiNonRessources = BD_Oui | BD_Non;
}  // namespace

TRemplacementRessources& RemplacementRessources() {
  // Built on the first call and returned by reference, so a function assigned through it serves
  // the later callers too. The service takes dest second while this signature puts it last: keep
  // the order when changing either.
  static TRemplacementRessources remplacer = [](const TCardinalDynArray& cours, uint32_t ancienne,
                                                const TCardinalDynArray& nouvelles, bool partielle,
                                                TCardinalDynArray& dest) {
    return RemplacerRessourcesTableauParService(cours, dest, ancienne, nouvelles,
                                                ParametresTraitement().DomaineTraitement(true), partielle);
  };
  return remplacer;
}

TypeQuestionRessources QuestionRessourcesCours(const TCardinalDynArray& cours, const TCardinalDynArray& ressources,
                                               bool ajout) {
  TypeQuestionRessources q;
  const uint32_t remplacee = RessourceRemplacee();
  // The first resource alone decides whether the change is about rooms; with an empty list the
  // replaced resource decides.
  const uint32_t reference = !ressources.empty() ? ressources.front() : remplacee;
  const bool salles = reference && TRessource::Genre(reference) == G::Salle;
  const bool salleFermee = salles && remplacee && RessourceProtegee(remplacee);
  // The rooms of a protected course stay open to who may change them,
  // unless the room replaced is closed to the user.
  const bool aucunProtege = salles && !salleFermee && DroitGererSallesCoursProteges();
  // When the right on rooms applies, the protected courses are not counted at all, so neither the
  // refusal below nor the warning about some courses can appear.
  if (!aucunProtege)
    for (uint32_t c : cours)
      if (CoursProtege(c)) ++q.Proteges;
  // The test on empty matters: without it 0 protected out of 0 courses would be refused. With 3
  // courses, 3 protected give a refusal, while 2 protected only put a warning before the question.
  if (!cours.empty() && q.Proteges == cours.size()) {
    const bool un = cours.size() == 1;
    if (!salles) q.Refus = (un ? SupEditeAccesProtege : SupEditeAccesProteges).Texte();
    else if (salleFermee) q.Refus = (un ? SupEditeAccesProtegePourSalleEtCours : SupEditeAccesProtegePourSalleEtCourss).Texte();
    else
      q.Refus = (un ? SupEditeAccesProtegeEtPasDroitSallesDesCoursProteges
                    : SupEditeAccesProtegesEtPasDroitSallesDesCoursProteges)
                    .Texte();
    return q;
  }
  // Reached only when some course can be changed or none is given. A lone grouping without
  // components would bring nothing to the courses.
  if (ajout && ressources.size() == 1 && TRessource::Genre(ressources[0]) == G::Groupe &&
      NombreComposantesDuGroupe(ressources[0]) == 0) {
    q.Refus = SupConstLe_regroupement_ne_contient_pas_de_compo7.Texte();
    return q;
  }
  if (q.Proteges) q.Question = SupEditeAccesProtegesPourCertainsCours.Texte() + " ";
  q.Question += Ressources_VoulezVous.Texte() + " ";
  if (!ajout) q.Question += Ressources_Remplacer.Texte() + " " + Ressources_LaSelection.Texte();
  else if (ressources.size() == 1) q.Question += Ressources_Ajouter.Texte() + " " + Ressources_LaSelection.Texte();
  else q.Question += SupEditeAjouterRessourcesSelectionnees.Texte();
  return q;
}

int32_t ConfirmerRessourcesCours(const TCardinalDynArray& choisis, const TCardinalDynArray& ressources, bool partielle,
                                 bool ajout) {
  TCardinalDynArray cours = choisis;
  // Done on a copy and before any count, so the protected courses, the service call and the totals
  // given to ConclureModificationCours all refer to the same list.
  RemplacerPeresParFils(cours, false);
  const TypeQuestionRessources q = QuestionRessourcesCours(cours, ressources, ajout);
  if (!q.Refus.empty()) {
    // The refusal carries no code, so its text tells an access refusal, which gets a title, from
    // the empty grouping, which gets none.
    const bool acces = q.Refus != SupConstLe_regroupement_ne_contient_pas_de_compo7.Texte();
    AfficherBoiteDeDialogue(true, q.Refus, acces ? SupEditeModificationNonAutorise.Texte() : std::string{}, false, 0,
                            0, 0, nullptr, BD_OK, GB_Information);
    return 0;
  }
  if (cours.empty()) return 1;
  // A replacement takes the replaced resource off the courses: No is its default.
  const uint32_t boutons = BoutonsOuiNonRessources | (ajout ? 0 : BD_DefautRefus);
  if (AfficherBoiteDeDialogue(true, q.Question, "", false, 0, 0, 0, nullptr, boutons, GB_Confirmation) != BD_ReponseOui)
    return 0;
  TCardinalDynArray dest;
  // The function is tested first because calling an empty std::function throws. An addition passes
  // 0 as the old resource, whatever the editing context still holds.
  const bool ok = RemplacementRessources() &&
                  RemplacementRessources()(cours, ajout ? 0 : RessourceRemplacee(), ressources, partielle, dest);
  const bool change = ok && !dest.empty();
  // Also reached when the service fails, with 0 courses changed out of the total.
  ConclureModificationCours(cours, uint32_t(ok ? dest.size() : 0), uint32_t(cours.size()), true, true, false);
  return change ? 2 : 1;
}

int32_t ChoisirRessourcesCours(uint8_t categorie, uint32_t remplacee) {
  // Lives until the function returns, so the confirmation runs under it as well.
  TGardeModeFiche garde(TypeModeFiche::Cours);
  SetRessourceRemplacee(remplacee);
  TCardinalDynArray cours;
  IndicesVersTableau(FicheCours().Cours, cours);
  TCardinalDynArray ressources;
  // A resource is repeated once per occurrence, and an occurrence of 0 counts as one: A twice and
  // B with 0 give A, A, B.
  for (const TypeRessourceChoisie& c : ChoisirRessources(CategorieVersGenre(categorie), remplacee == 0, {}))
    for (uint32_t n = 0; n < std::max<uint32_t>(c.Occurrences, 1); ++n) ressources.push_back(c.Ressource);
  if (ressources.empty()) return 0;
  // Must follow the test on empty, since resize would otherwise create a resource numbered 0.
  if (remplacee) ressources.resize(1);
  bool partielle = false;
  // Several courses keep partielle false. For a single one it becomes true as soon as its record
  // cannot be read, it is not placed, or the option is off; the options are indexed one past the
  // kind, so kind 6 reads entry 7.
  if (cours.size() == 1) {
    TypeCoursXi c{};
    // A placed course takes the resource whole only when the list asked
    // for resources free over the whole period.
    partielle = !TCours::Lire(cours[0], c) || !EstPlace(c.etat) ||
                !OptionsSelectionParGenre()[size_t(categorie) + 1].LibreTotalement;
  }
  return ConfirmerRessourcesCours(cours, ressources, partielle, remplacee == 0);
}

}  // namespace vt
