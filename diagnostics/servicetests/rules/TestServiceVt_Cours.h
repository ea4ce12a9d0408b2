#pragma once
// The course contract: creation, copies, field changes over part of a
// course's weeks (which split it into a father and sons) and back (which
// merge them), placement and states, resources and course relations,
// availabilities, protections and deletion. Every test changes the first
// course that the set-up makes.

#include <cstdint>

#include "data/cours/EnregistrementCours.h"
#include "diagnostics/servicetests/rules/TestServiceVT.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

class TTestServiceCours : public TTestServiceVT {
 public:
  void SetUp() override;

  void TesterCreer();
  void TesterDupliquerTableau();
  void TesterDupliquerTableauPartiellement();
  void TesterModifierPonderationTableau();
  void TesterModifierPonderationTableauAvecFractionnement();
  void TesterModifierPonderationTableauAvecCompactage();
  void TesterModifierPonderationT2Tableau();
  void TesterModifierPonderationT2TableauAvecFractionnement();
  void TesterModifierPonderationT2TableauAvecCompactage();
  void TesterModifierTypologieTableau();
  void TesterModifierTypologieTableauAvecFractionnement();
  void TesterModifierTypologieTableauAvecCompactage();
  void TesterModifierSiteTableau();
  void TesterModifierSiteTableauAvecFractionnement();
  void TesterModifierSiteTableauAvecCompactage();
  void TesterModifierProtection();
  void TesterCreerProtection();
  void TesterSupprimerProtectionNumero();
  void TesterModifierMemoTableau();
  void TesterModifierMemoTableauAvecFractionnement();
  void TesterModifierMemoTableauAvecCompactage();
  void TesterModifierMatiereTableauPere();
  void TesterModifierMatiere();
  void TesterModifierMatiereAvecFractionnement();
  void TesterModifierMatiereAvecCompactage();
  void TesterModifierDureeTableau();
  void TesterModifierDureeTableauAvecFractionnement();
  void TesterModifierDureeTableauAvecCompactage();
  void TesterModifierPlaceSurDomaine();
  void TesterModifierPlaceSurDomaineAvecFractionnement();
  void TesterModifierPlaceSurDomaineAvecCompactage();
  void TesterDepositionnerTableau();
  void TesterDepositionnerTableauAvecFractionnement();
  void TesterDepositionnerTableauAvecCompactage();
  void TesterRendreNonPlacableTableau();
  void TesterRendrePlacableTableau();
  void TesterVerrouillerTableau();
  void TesterDeverrouillerTableau();
  void TesterRemplacerRessourcesPourTableau();
  void TesterAjouterRessourceNumero();
  void TesterSoustraireRessourceNumero();
  void TesterModifierEffectifTableau();
  void TesterModifierRegroupementDuTableau();
  void TesterAjouterUneDisponibilite();
  void TesterAjouterDisponibilite();
  void TesterEnleverUneDisponibilite();
  void TesterEnleverDisponibilite();
  void TesterSupprimerDisponibilitesDuGenre();
  void TesterSupprimerTableau();
  void TesterSupprimerTableauSurPeriode();
  void TesterMAJRelationsCoursPourPereNumero();
  void TesterCompacterTableau();
  void TesterFractionner();
  void TesterAjouterGroupeDeSalles();
  void TesterModifierProprietesPlacementTableau();
  void TesterModifierDomainesTableau();
  void TesterModifierDomaineRessourceNumeroTableau();
  void TesterCreerRelationCours();
  void TesterModifierRelationCours();
  void TesterSupprimerRelationCours();
  void TesterSupprimerRelationCoursCoursEtRessource();

  VT_TESTS(TTestServiceCours, TesterCreer, TesterDupliquerTableau, TesterDupliquerTableauPartiellement,
           TesterModifierPonderationTableau, TesterModifierPonderationTableauAvecFractionnement,
           TesterModifierPonderationTableauAvecCompactage, TesterModifierPonderationT2Tableau,
           TesterModifierPonderationT2TableauAvecFractionnement, TesterModifierPonderationT2TableauAvecCompactage,
           TesterModifierTypologieTableau, TesterModifierTypologieTableauAvecFractionnement,
           TesterModifierTypologieTableauAvecCompactage, TesterModifierSiteTableau,
           TesterModifierSiteTableauAvecFractionnement, TesterModifierSiteTableauAvecCompactage,
           TesterModifierProtection, TesterCreerProtection, TesterSupprimerProtectionNumero,
           TesterModifierMemoTableau, TesterModifierMemoTableauAvecFractionnement,
           TesterModifierMemoTableauAvecCompactage, TesterModifierMatiereTableauPere, TesterModifierMatiere,
           TesterModifierMatiereAvecFractionnement, TesterModifierMatiereAvecCompactage, TesterModifierDureeTableau,
           TesterModifierDureeTableauAvecFractionnement, TesterModifierDureeTableauAvecCompactage,
           TesterModifierPlaceSurDomaine, TesterModifierPlaceSurDomaineAvecFractionnement,
           TesterModifierPlaceSurDomaineAvecCompactage, TesterDepositionnerTableau,
           TesterDepositionnerTableauAvecFractionnement, TesterDepositionnerTableauAvecCompactage,
           TesterRendreNonPlacableTableau, TesterRendrePlacableTableau, TesterVerrouillerTableau,
           TesterDeverrouillerTableau, TesterRemplacerRessourcesPourTableau, TesterAjouterRessourceNumero,
           TesterSoustraireRessourceNumero, TesterModifierEffectifTableau, TesterModifierRegroupementDuTableau,
           TesterAjouterUneDisponibilite, TesterAjouterDisponibilite, TesterEnleverUneDisponibilite,
           TesterEnleverDisponibilite, TesterSupprimerDisponibilitesDuGenre, TesterSupprimerTableau,
           TesterSupprimerTableauSurPeriode, TesterMAJRelationsCoursPourPereNumero, TesterCompacterTableau,
           TesterFractionner, TesterAjouterGroupeDeSalles, TesterModifierProprietesPlacementTableau,
           TesterModifierDomainesTableau, TesterModifierDomaineRessourceNumeroTableau, TesterCreerRelationCours,
           TesterModifierRelationCours, TesterSupprimerRelationCours, TesterSupprimerRelationCoursCoursEtRessource)

 protected:
  // The fields changed three ways: over all the weeks, over weeks 1 to 12
  // (a son holds the value), and over weeks 1 to 12 and back (one course again).
  enum class TChamp : uint8_t { Ponderation, PonderationT2, Typologie, Site, Memo, Matiere, Duree };
  // The value changed over the weeks on the course; the first course returned.
  uint32_t ModifierChamp(TChamp champ, uint32_t cours, uint32_t valeur, const TypeDomaineHebdomadaire& semaines);
  // The value of the field (for the memo: 1 when the course has one).
  static uint32_t ValeurChamp(TChamp champ, const TypeCoursXi& cours);
  // The value each field test gives.
  uint32_t NouvelleValeur(TChamp champ) const;
  void TesterChamp(TChamp champ);
  void TesterChampAvecFractionnement(TChamp champ);
  void TesterChampAvecCompactage(TChamp champ);
  // The father of a split course: the course returned, or the father of the
  // son returned (the service hands back the course that carries the
  // change); 0 when the course was not split.
  uint32_t PereDuChangement(uint32_t cours);
  // The son of the weeks 1 to 12 of a father that holds the value; 0 when none.
  uint32_t FilsDuChangement(uint32_t pere);

  static TypeCoursXi LireCours(uint32_t cours);
  static TypeParenteCours Parente(uint32_t cours) { return TypeParenteCours(LireCours(cours).parente); }
  // FNumeroCours1 placed at 12 over the weeks; the course that holds the placement.
  uint32_t Placer(const TypeDomaineHebdomadaire& semaines);
  // FNumeroCours1 placed at 12 over the year (checked), then unplaced over
  // the weeks; the first course returned.
  uint32_t PlacerPuisDepositionner(const TypeDomaineHebdomadaire& semaines);
  // Whether the course is of that split kind, at the unplaced position, to place.
  static bool NonPlace(uint32_t cours, TypeParenteCours parente);
  // The son of weeks 1 to 12 of FNumeroCours1 that is to place; 0 when none.
  uint32_t FilsAPoser();
  // A relation of FNumeroCours1 to FNumeroRessource1 on the weeks, which must exist.
  uint32_t CreerRelation(const TypeDomaineHebdomadaire& semaines, const char* message);
  static uint32_t NombrePlacesSemaine();
  static uint32_t DernierePlaceJour();

  uint32_t FNumeroCours1 = 0, FNumeroCours2 = 0;
  uint32_t FNumeroMatiere1 = 0, FNumeroMatiere2 = 0;
  uint32_t FNumeroPonderation1 = 0, FNumeroPonderation2 = 0;
  uint32_t FNumeroRegroupement1 = 0, FNumeroRegroupement2 = 0;
  uint32_t FNumeroRessource1 = 0, FNumeroRessource2 = 0;
  uint32_t FNumeroSite1 = 0, FNumeroSite2 = 0;
  uint32_t FNumeroTypologie1 = 0, FNumeroTypologie2 = 0;
  uint32_t FNumeroUtilisateur = 0;
  uint32_t FNumeroSalle = 0;
};

}  // namespace vt
