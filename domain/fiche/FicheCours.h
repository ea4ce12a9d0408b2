#pragma once
// The model behind the course card: one course, several selected courses, or
// the blank sheet of a course to create, shown as rubrics grouped by category
// (the subject, then the resource kinds), with the weeks, durations, states
// and per-place availability they share or in which they differ. The grid and
// the course screens read it to draw the card and colour the places; one
// sheet serves the whole program (FicheCours).
//
// The sheet reads the course, relation and resource tables directly and
// restores their cursors. What belongs to the screens (labels in a display
// format, which screen is active, the grid's permutation of courses, what to
// redraw after a change) comes through TypeEcransFicheCours.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include <string>

#include "data/cours/EnregistrementCours.h"
#include "data/fiche/Rubriques.h"
#include "data/fiche/SyntheseSemaines.h"
#include "domain/occupation/Occupation.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Association.h"
#include "foundation/values/Indices.h"
#include "services/contrats/ServiceVT_Cours.h"

namespace vt {

VT_TEXTE(SupConstAucune1, "Aucune")

// What the sheet asks of the screens; an empty entry does nothing, or answers
// what a program without screens would.
struct TypeEcransFicheCours {
  // A resource's display label in a format; its name when unset.
  std::function<std::string(uint32_t ressource, TypeGenreRessource genre, int32_t format)> LibelleRessource;
  // The grid's permutation of courses reset.
  std::function<void()> ReinitialiserPermutation;
  std::function<bool()> EcranCreationActif;
  std::function<bool()> EcranListeCoursActif;
  // Two subjects related for the per-day totals; equal subjects when unset.
  std::function<bool(uint32_t a, uint32_t b)> MatieresEnRelation;
  // After courses changed (RafraichirApresModification):
  std::function<void(uint32_t cours)> RafraichirEchecs;
  // The zoom grids and the services display that are shown, on the courses.
  std::function<void(const TCardinalDynArray& cours)> RafraichirAffichagesModifies;
  // The screens suspend the removal of the unplaced courses from the sheet.
  std::function<bool()> RetraitNonPlacesSuspendu;
  std::function<bool()> PlanningHebdomadaireAffiche;
  std::function<void(uint32_t jour)> PlanningAllerAuJour;
  // The weekly planning, room and resource grids that are shown display the
  // course; whether one of them is shown.
  std::function<void(uint32_t cours)> GrillesAfficherCours;
  std::function<bool()> GrilleAffichee;
  std::function<std::string()> EcranCourant;
  std::function<void()> AfficherFicheCours;
  std::function<void()> RafraichirAffichageCourant;
  // Reloading the sheet on the period: the grid blocks hidden, the course
  // screens' selection rule, their displays refreshed on the courses, the
  // current list refreshed.
  std::function<void()> MasquerBlocsGrille;
  std::function<void(TCardinalDynArray& cours)> FiltrerSelectionCours;
  std::function<void(const TCardinalDynArray& cours)> ActualiserAffichagesCoursEnsemble;
  std::function<void()> ActualiserListeCourante;
  // The main window switched to the course list.
  std::function<void()> AfficherListeCours;
};
void InstallerEcransFicheCours(TypeEcransFicheCours ecrans);
const TypeEcransFicheCours& EcransFicheCours();

class TypeFicheCours {
 public:
  static constexpr int NombreJours = 7;
  static constexpr int NombreCategories = NombreCategoriesRubriques;

  TypeFicheCours();
  TypeFicheCours(const TypeFicheCours&) = delete;
  TypeFicheCours& operator=(const TypeFicheCours&) = delete;

  std::unique_ptr<TListeRubriques> Rubriques;
  TypeIndices Cours;
  uint32_t Duree = 0;
  uint32_t Effectif = 0;
  TypeOccupation IndisposUnion, IndisposIntersection;
  TypeOccupation VoeuxUnion, VoeuxIntersection;
  TypeOccupation IndisposCours, VoeuxCours;
  TypeOccupation IndisposRessources, OccupationRessources;
  std::array<uint32_t, NombreJours> TotauxJours{};
  TypeDomaineHebdomadaire SemainesTraitement;
  TypeDomaineHebdomadaire SemainesCoursDifferentes;
  TypeDomaineHebdomadaire SemainesPotentiellesDifferentes;
  TypeDomaineHebdomadaire SemainesCours;
  TypeDomaineHebdomadaire SemainesPotentielles;
  uint32_t NombreSemaines = 0;
  uint32_t NombreProteges = 0;
  uint32_t NombreRessourcesProtegees = 0;
  uint32_t NombrePeres = 0;
  uint32_t NombreFils = 0;
  uint32_t NombreSuperposables = 0;
  uint32_t NombreImposes = 0;
  uint32_t NombrePoses = 0;
  uint32_t NombreNonPlaces = 0;
  uint32_t NombreEnEchec = 0;
  uint32_t NombreNonPlacables = 0;
  uint8_t ChoixFractionnement = 1;
  TypeMobiliteCours Mobilite = TypeMobiliteCours::Determine;
  TypeSyntheseSemainesCours Synthese;
  // Set whenever the week sets are recomputed, for the displays to redraw.
  bool Modifiee = false;
  // The resource extraction's criteria painted on the week grid, by place
  // of the week (day x places per day + slot): a resource must have a
  // course on one of the first and none on any of the second. Emptied
  // with the sheet.
  std::vector<bool> PlacesOccupees, PlacesLibres;

  void Initialiser(const TypeDomaineHebdomadaire& semaines);
  // On the user's display period, with the courses it showed loaded back.
  void Reinitialiser();
  void ChargerCours(uint32_t cours, bool calculerDomaines, bool calculerOccupations);
  void AjouterCours(uint32_t cours, bool calculerDomaines, bool reinitialiserPermutation,
                    const TypeDomaineHebdomadaire& semaines, bool calculerOccupations);
  void ChargerCoursCourant(bool initialiser, const TypeDomaineHebdomadaire& semaines, bool calculerDomaines,
                           bool calculerOccupations);
  void ChargerCoursSurDomaine(uint32_t cours, bool initialiser, bool calculerOccupations, bool calculerDomaines,
                              const TypeDomaineHebdomadaire& semaines);
  void RetirerCours(uint32_t cours, bool calculerDomaines, const TypeDomaineHebdomadaire& semaines,
                    bool calculerOccupations);
  void RetirerCoursCourant();
  void RetirerCoursNonAffiches(bool parPeriode);
  void RetirerCoursNonPlaces(bool garderAffiches);
  // The default resources of each kind are dropped from the resources first.
  void RetirerCoursHorsRessources(int32_t jour, const TCardinalDynArray& ressources);
  void CalculerDomaines();
  void CalculerOccupations();

  TRubrique* AjouterRubrique(uint32_t element, uint32_t relation, bool avecOccupations, bool protege,
                             const TypeDomaineHebdomadaire& potentielles,
                             const TypeDomaineHebdomadaire& semainesRelation, uint8_t categorie,
                             uint32_t groupeDeSalles);
  TRubrique* Rubrique(size_t rang) const { return Rubriques->Rubrique(rang); }
  TRubrique* RubriqueDeCategorie(size_t rang, uint8_t categorie) const {
    return Rubriques->RubriqueDeCategorie(rang, categorie);
  }
  size_t NombreRubriques(uint8_t categorie) const { return Rubriques->Nombre(categorie); }
  size_t NombreTotalRubriques() const { return Rubriques->NombreTotal(); }
  TRubriqueDynArray ListeRubriques() const { return Rubriques->VersTableau(); }
  TRubriqueDynArray ListeRubriquesDeCategorie(uint8_t categorie) const {
    return Rubriques->VersTableauCategorie(categorie);
  }
  TRubrique* RubriqueDeLElement(uint32_t element, uint8_t categorie) const {
    return Rubriques->RubriqueDeLElement(categorie, element);
  }
  // Over all categories; 0 when absent.
  size_t RangDeLElement(uint32_t element, uint8_t categorie) const;
  size_t RangDeRubrique(const TRubrique* rubrique) const;
  // Taken out, not freed.
  bool RetirerRubrique(TRubrique* rubrique);
  TRubriqueDynArray RubriquesDeLElement(uint32_t element) const;
  // False as soon as the routine answers true; true otherwise.
  bool Parcourir(const std::function<bool(TRubrique&, void*)>& routine, void* donnees) const;
  bool ARessource() const;
  TRubrique* PremiereRubriqueMatiere() const;
  uint32_t Matiere() const;
  void DecrementerRubrique(uint32_t element, uint32_t nombre, uint8_t categorie);
  bool EstRangDerniereCategorie(size_t rang, uint8_t categorie) const;
  uint32_t NombreSallesDansGroupes(uint32_t salle) const;
  TRubrique* RubriqueGroupeDeLaSalle(TRubrique* rubrique) const;
  TypeDomaineHebdomadaire SemainesDansGroupe(const TRubrique& rubrique) const;
  void RemplirRessourcesDomaines(TAssociationCardinalDomaine& ressources) const;
  bool AFilsNonLocal() const;

 private:
  void Compter(TypeEtatCours etat, int sens);
  void RetirerCoursSelon(const std::function<bool(const TypeCoursXi&)>& retirer);
  void AjouterRubriquesDuCours(uint32_t cours, const TypeCoursXi& c, const TypeDomaineHebdomadaire& potentielles,
                               bool avecOccupations, bool& protegee);
  void CalculerOccupationRubrique(TRubrique& r, uint32_t coursSeul, uint32_t matiere,
                                  std::array<uint32_t, NombreJours>& totaux, TypeIndices& groupesTraites);
};

// The program's sheet, made on first use.
TypeFicheCours& FicheCours();
void CreerFicheCours(std::unique_ptr<TypeFicheCours>& fiche);

// The text of a rubric: empty for none; with avecAucun, an element-less
// rubric reads "Aucune" (options and rooms) or "Aucun".
std::string TexteRubrique(const TRubrique* rubrique, bool avecAucun, int32_t format);
// The course exists and it, or its father for a son, is in the sheet.
bool CoursDansFicheOuPere(uint32_t cours);
// And the processing weeks are empty or meet the weeks.
bool CoursDansFicheSurTraitement(uint32_t cours, const TypeDomaineHebdomadaire& semaines);
// The occupation of the current resource (and, when asked, of the resources
// linked to it) per place over the weeks (within the sheet's weeks when one
// is given): its unavailability and wish flags, and the course that holds the
// place (MasqueValeurOccupation when several do). A room group gives the
// summary of its week occupation.
void CalculerOccupationRessource(const TypeFicheCours* fiche, const TypeDomaineHebdomadaire& semaines,
                                 TTableauParPlace& codes, bool avecRessourcesLiees);
// The sorted courses of the array kept by the resource filter of the sheet.
void CoursConcernantRessources(const TCardinalDynArray& cours, int32_t jour, const TCardinalDynArray& ressources,
                               TCardinalDynArray& resultat);

// The sheet again on the user's display period with the courses it showed
// that the lists show (a son only without its father); with filtre, through
// the screens' selection rule and present on the period.
void RechargerFicheSurPeriode(bool filtre);
// The course list on screen, the courses it does not show out of the sheet.
void AfficherListeCours();
// For the creation screen: the courses of the sheet loaded into the other
// one, which keeps at most one subject row; ReduireRubriques also keeps at
// most one group row and one tutorial-group row, made again with occupations.
void ReduireRubriquesMatiere(const TypeFicheCours& source, TypeFicheCours& cible);
void ReduireRubriques(const TypeFicheCours& source, TypeFicheCours& cible);

// After courses changed: the sheet's one course recomputed and diagnosed,
// the unplaced courses of a sheet of several taken out, and the screens told.
void RafraichirApresModification(const TCardinalDynArray& modifies, bool rafraichir);

}  // namespace vt
