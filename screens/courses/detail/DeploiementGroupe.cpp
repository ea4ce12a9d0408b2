/*
 * Swaps the user's course extraction for the placed courses of one room group, gives it back
 * later, and carries out the deployment of rooms into that group. The kept extraction is one bit
 * in the working flags of each family head or simple course, and a file-wide flag tells whether
 * those bits mean anything. A restore belongs between two extractions, since each extraction
 * overwrites the bits. The deployment works apart from these marks, through ports that can replace
 * the base routines.
 */
#include "screens/courses/detail/DeploiementGroupe.h"

#include <algorithm>
#include <vector>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "screens/courses/detail/SallesCandidates.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "data/ressources/AccesRessources.h"
#include "foundation/services/Patience.h"
#include "services/traitements/TraitementsVT_Ressource.h"

namespace vt {

namespace {

// This flag, not the bit in the courses, tells whether an extraction is being kept.
bool sauvegardee = false;

// The fathers and simple courses: a mark written on them reaches the sons.
std::vector<uint32_t> TetesDeFamilles() {
  // The numbers are gathered before any mark is written, so records are not modified in the middle
  // of the table walk.
  std::vector<uint32_t> r;
  if (!XiCours) return r;
  TPositionXi position(XiCours);
  for (bool encore = XiPremier(XiCours, 0); encore; encore = XiSuivant(XiCours, 0))
    if (CoursCourant().parente != uint8_t(TypeParenteCours::CoursFils)) r.push_back(XiArticleCourant(XiCours));
  return r;
}

// Changes the one bit and leaves the other working flags alone; a course whose bit is already
// right is not written again.
void EcrireDrapeau(uint32_t cours, bool extrait) {
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return;
  const uint8_t bit = uint8_t(1u << BitExtractionDeploiement);
  const uint8_t drapeaux = uint8_t(extrait ? c.drapeauxTravail | bit : c.drapeauxTravail & ~bit);
  if (drapeaux == c.drapeauxTravail) return;
  c.drapeauxTravail = drapeaux;
  XiModifierArticle(XiCours, cours, &c);
}

}  // namespace

bool ExtractionDeploiementSauvegardee() { return sauvegardee; }

bool ExtraireCoursDuGroupeDeSalles(uint32_t groupe) {
  if (!XiCours) return false;
  const std::vector<uint32_t> tetes = TetesDeFamilles();
  for (uint32_t n : tetes) {
    // The mark has to be copied before the next line clears it.
    EcrireDrapeau(n, CoursExtrait(n));
    CocherCours(n, false);
  }
  sauvegardee = true;
  const uint64_t traitement = ParametresTraitement().DomaineTraitement(false).Semaines();
  const uint32_t places = NombrePlaces();
  // All courses are listed here, sons included, because a son may be linked to the group in weeks
  // of its own.
  std::vector<uint32_t> tous;
  {
    TPositionXi position(XiCours);
    for (bool encore = XiPremier(XiCours, 0); encore; encore = XiSuivant(XiCours, 0))
      tous.push_back(XiArticleCourant(XiCours));
  }
  bool trouve = false;
  for (uint32_t n : tous) {
    TypeCoursXi c{};
    // A course extracted with its family is not looked at again.
    if (!TCours::Lire(n, c) || !c.filtre || c.extraction || !EstPlace(c.etat) || c.place >= places) continue;
    // Weeks are bits: a link in weeks 3 and 4, a course in weeks 4 and 5 and a processing period
    // starting at week 4 share week 4, so the course is extracted.
    if (!(SemainesDuLien(groupe, n) & c.domaineCours.semaines.Semaines() & traitement)) continue;
    CocherCours(n, true);
    trouve = true;
  }
  return trouve;
}

void RestaurerExtractionSauvegardee() {
  if (!sauvegardee) return;
  for (uint32_t n : TetesDeFamilles()) {
    TypeCoursXi c{};
    if (TCours::Lire(n, c)) CocherCours(n, (c.drapeauxTravail >> BitExtractionDeploiement) & 1u, true);
  }
  sauvegardee = false;
}

bool DeployerCoursDuGroupe(uint32_t groupe, const std::vector<uint32_t>& choisies,
                           const TypePortsDeploiementGroupe& ports) {
  const auto modifierGroupe = [&](const std::vector<uint32_t>& salles, uint32_t g) {
    if (ports.ModifierGroupe) return ports.ModifierGroupe(salles, g);
    return ModifierGroupeDeSalleDuTableauSalles(salles, g);
  };
  const auto groupeDe = [&](uint32_t salle) {
    return ports.GroupeDeLaSalle ? ports.GroupeDeLaSalle(salle) : TSalle::GroupeDeLaSalle(salle);
  };
  const auto marquer = [&](uint32_t r, bool m) {
    if (ports.MarquerRessource) ports.MarquerRessource(r, m);
  };
  std::vector<uint32_t> salles;
  // Choices 5, 0, 5, 8 become rooms 5, 8 in the order chosen.
  for (uint32_t s : choisies)
    if (s != 0 && std::find(salles.begin(), salles.end(), s) == salles.end()) salles.push_back(s);
  if (groupe == 0 || salles.empty()) return true;
  bool reussi = true;
  const std::string attente = SupConstDéploiement_en_cours4.Texte();
  // The call stands before "&& reussi" here and below, so the step runs even after an earlier
  // failure.
  Patienter(attente, [&] { reussi = modifierGroupe(salles, 0) && reussi; });
  for (uint32_t s : salles) marquer(s, true);
  std::vector<uint32_t> libres;
  // The group is read again instead of relying on the service's answer: a room still attached
  // keeps its mark and is left out of what follows.
  for (uint32_t s : salles)
    if (groupeDe(s) == 0) {
      libres.push_back(s);
      marquer(s, false);
    }
  // With no room detached there is nothing to join, which counts as a failure whatever the service
  // answered.
  if (libres.empty()) return false;
  reussi = (ports.SupprimerDisponibilites
                ? ports.SupprimerDisponibilites(libres)
                : SuppressionDisponibiliteTableauRessources(libres)) &&
           reussi;
  Patienter(attente, [&] { reussi = modifierGroupe(libres, groupe) && reussi; });
  const bool obligatoire = ports.LienObligatoire ? ports.LienObligatoire(groupe) : RessourceAvecLienObligatoire(groupe);
  if (obligatoire) {
    marquer(groupe, true);
    if (ports.MarquerComposante)
      for (uint32_t s : libres)
        if (groupeDe(s) == groupe) ports.MarquerComposante(groupe, s);
  }
  return reussi;
}

}  // namespace vt
