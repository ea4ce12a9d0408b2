/*
 * Takes resources out of the courses selected in the sheet, and answers a few small display
 * questions for rows dragged out of it. The removal first lists the course and resource pairs that
 * really exist, then checks them if a single resource is asked, puts the question, and sends the
 * remaining pairs one by one to the replaceable service call. The counts of asked and done pairs
 * then go to the closing refresh. Nothing is removed before the user has answered Yes.
 */
#include "screens/courses/rules/RetraitRessourcesCours.h"

#include <set>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "data/relations/ParcoursCours.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/services/TraitementsCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"
#include "foundation/services/Patience.h"
#include "foundation/text/Format.h"
#include "screens/courses/creation/SemainesLibres.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/rules/VisibiliteDroitsCours.h"

namespace vt {

TRetraitRessourceCours& RetraitRessourceCours() {
  // The static keeps one call for the whole program; handing out a reference lets a caller put
  // another in its place, which later removals then use.
  static TRetraitRessourceCours retrait = [](uint32_t cours, uint32_t ressource) {
    return SupprimerRelationsCoursRessourceParService(cours, ressource);
  };
  return retrait;
}

std::string MessageRetraitRessource(const TypeControleRetrait& controle) {
  std::vector<std::string> lignes;
  if (controle.Proteges) lignes.push_back(Format(SupEditeCoursProteges.Texte(), {int32_t(controle.Proteges)}));
  if (controle.DerniereRessource)
    lignes.push_back(SupEditePour.Texte() + " " + std::to_string(controle.DerniereRessource) + " " +
                     SupEditeCoursAvecDerniereRessource.Texte());
  if (lignes.empty()) return {};
  // The heading is only right while some course can still be treated. With 5 courses, 2 protected
  // and 1 on its last resource, 3 is below 5, so the heading comes before the two detail lines;
  // with 3 courses it is left out.
  if (!controle.Aucun()) lignes.insert(lignes.begin(), SupEditeCertainsCoursNePeuventEtreTraites.Texte());
  std::string texte;
  for (const std::string& l : lignes) texte += (texte.empty() ? "" : "\r\n") + l;
  return texte;
}

std::string QuestionRetraitRessources(const std::string& message, size_t ressources) {
  // A message means some courses are left alone, so the question speaks of the rest of the
  // selection and no longer depends on the number of resources.
  if (!message.empty()) return message + "\r\n" + SupEditeVoulezVousSupprimerRessResteSelection.Texte();
  return (ressources == 1 ? Retrait_VoulezVousSupprimer : SupEditeRetraitRessourcesDuCours).Texte();
}

namespace {
// Cancel is the default: the resources leave the courses on Yes only.
constexpr uint32_t BoutonsOuiAnnuler = 1 | 4 | MDB_DefautRefus;

// Whether the user may not take the resource from the course (the service
// checks the rights again).
bool RetraitRefuse(uint32_t cours, uint32_t ressource) {
  if (!XiCours) return false;
  TPositionXi position(XiCours);
  // The rights question receives no course number, so the course is read first. A course that
  // cannot be read counts as not refused here.
  return XiLire(XiCours, cours) && RetraitRessourceRefuse(ressource);
}
}  // namespace

uint32_t RetirerRessourcesCours(const std::vector<uint32_t>& ressources) {
  if (ressources.empty()) return 0;
  TCardinalDynArray cours;
  SelectionnerCoursFicheTableau(cours);
  // The courses each resource is in.
  std::vector<std::pair<uint32_t, uint32_t>> paires;
  // Only resources the course holds make a pair, so the counts below ignore courses that have
  // nothing to lose.
  for (uint32_t c : cours) {
    TCardinalDynArray siennes;
    RessourcesDuCours(c, true, 0, siennes);
    const std::set<uint32_t> du(siennes.begin(), siennes.end());
    for (uint32_t r : ressources)
      if (du.count(r)) paires.emplace_back(c, r);
  }
  // One resource: the courses it cannot leave are named before the
  // question and left alone.
  std::set<uint32_t> laisses;
  std::string message;
  if (ressources.size() == 1) {
    const uint64_t traitement = ParametresTraitement().DomaineTraitement(true).Semaines();
    TypeControleRetrait controle;
    for (const auto& [c, r] : paires) {
      ++controle.Cours;
      // The protected test goes first and excludes the other, so a course that meets both is
      // counted once and the two counts never add up to more than the courses.
      if (RetraitRefuse(c, r)) ++controle.Proteges;
      else if (!RessourceRetirableDuCours(r, c, traitement)) ++controle.DerniereRessource;
      else continue;
      laisses.insert(c);
    }
    message = MessageRetraitRessource(controle);
    if (controle.Aucun()) {
      AfficherBoiteDeDialogue(true, message, Retrait_SuppressionImpossible.Texte(), false, 0, 0, 0, nullptr, BD_OK,
                              GB_Information);
      return 0;
    }
  }
  if (AfficherBoiteDeDialogue(true, QuestionRetraitRessources(message, ressources.size()), "", false, 0, 0, 0,
                              nullptr, BoutonsOuiAnnuler, GB_Confirmation) != BD_ReponseOui)
    return 0;
  uint32_t faits = 0, demandes = 0;
  std::set<uint32_t> refuses;
  Patienter(SupConstTraitementEnCours.Texte(), [&] {
    for (const auto& [c, r] : paires) {
      // Courses are set aside only when one resource was asked, so skipping the whole course drops
      // just that one pair.
      if (laisses.count(c)) continue;
      ++demandes;
      // Several resources were not checked before: a protected course is
      // named once after.
      if (RetraitRefuse(c, r)) {
        refuses.insert(c);
        continue;
      }
      // A pair the service turns down stays in the asked count but not in the done count, as does
      // a refused one.
      if (RetraitRessourceCours()(c, r)) ++faits;
    }
  });
  SignalerCoursProteges(uint32_t(refuses.size()), {});
  ConclureModificationCours(cours, faits, demandes, true, true, false);
  return faits;
}

uint32_t CouleurFantomeFiche(TZoneGlisserFiche zone, bool consultation, bool grillesAffichees) {
  constexpr uint32_t Marine = 0x800000, Vert = 0x008000, Rouge = 0x0000FF;
  switch (zone) {
    case TZoneGlisserFiche::Fiche: return Marine;
    case TZoneGlisserFiche::Grille: return Vert;
    default: return consultation && grillesAffichees ? Marine : Rouge;
  }
}

bool GlisserFicheSansAffichage(int32_t categorie, bool ressourceVisible) {
  return categorie == 0 || !ressourceVisible;
}

bool DepotFicheSurGrilles(int32_t genreListe, bool affichageServices) {
  switch (genreListe) {
    case 5: case 8: case 10: return true;
    case 3: case 4: case 6: case 7: return !affichageServices;
    default: return false;
  }
}

}  // namespace vt
