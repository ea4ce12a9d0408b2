#pragma once
// After courses changed, one call brings every course display up to date:
// the course list's selected rows, the course sheet, the selected and kept
// courses the grids and plannings mark, and the list sort keys. Also which
// courses an action applies to (the sheet's courses, each family once), the
// end-of-action report and the warnings every action on courses shares.
//
// The unit holds no window: what it asks of the course list, the sheet
// window and the message boxes comes through TypePortAffichagesCours, which
// the course screens fill at start.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Association.h"
#include "foundation/values/Indices.h"

namespace vt {

VT_TEXTE(SupConstAucun_cours_na_pu_etre_supprime_10, "Aucun cours n'a pu être supprimé !")
VT_TEXTE(SupAffCoursAucunCoursEtreModifie, "Aucun cours n'a pu être modifié.")
VT_TEXTE(SupAffCoursCoursSupprimes, "Cours supprimés")
VT_TEXTE(SupAffCoursCoursModifies, "Cours modifiés")
VT_TEXTE(SupAffCoursProtegeAucuneModifAffectee,
         "Attention : vous n'avez pas de droit d'accès sur ce cours protégé, aucune modification ne lui a été appliquée.")
VT_TEXTE(SupConstAttention_3, "Attention :")
VT_TEXTE(SupConstVous_navez_pas_de_droit_dacces_sur8, "vous n'avez pas de droit d'accès sur")
VT_TEXTE(SupAffCoursDesCoursProtegesAucuneModifAffectees,
         "des cours protégés, aucune modification ne leur a été appliquée.")
VT_TEXTE(SupAffCoursSurLesSemainesActives, "sur les semaines actives")

inline constexpr int32_t GenreListeCours = 8;

struct TypePortAffichagesCours {
  // The genre of the current list screen (0 none, 8 the course list).
  std::function<int32_t()> GenreListeCourant;
  // The course list's selected rows: emptied, one course's row added, read
  // back as course numbers.
  std::function<void()> ViderSelectionListeCours;
  std::function<void(uint32_t cours)> AjouterSelectionListeCours;
  std::function<std::vector<uint32_t>()> CoursDesLignesSelectionnees;
  // The list table keeps its selection while it refreshes a list.
  std::function<bool()> ConserverSelection;
  // What decides how far a refresh follows the extraction.
  std::function<bool()> SelectionDepuisGrille;
  std::function<bool()> ZoomOuvert;
  std::function<bool()> CoursRessourceOuvert;
  std::function<bool()> EditeurListeOuvert;
  std::function<std::string()> NomAffichageCourant;
  std::function<void(uint32_t cours)> ActualiserClesTriCours;
  // The course sheet window: refreshed on the sheet, hidden; whether it exists.
  std::function<void()> ActualiserFicheCours;
  std::function<void()> MasquerFicheCours;
  std::function<bool()> FenetreFicheExiste;
  // An information box with OK (the title may be empty).
  std::function<void(const std::string& texte, const std::string& titre)> Informer;
  std::function<void()> ActualiserAffichageCourant;
};
TypePortAffichagesCours& PortAffichagesCours();

// Whether the current display works with the course sheet: the course list,
// the courses of a resource, the zoomed timetable, the plannings and the
// teaching programme.
bool AffichageAvecFicheCours();

// The selected courses (list genre 8) that the grids and plannings mark, and
// those kept across a refresh of the list.
std::set<uint32_t>& CoursSelectionnes();
std::set<uint32_t>& CoursConserves();

// Refreshes every course display for the courses given; with recharger the
// sheet is rebuilt on them (an empty array then hides the sheet).
void ActualiserAffichagesCours(const TCardinalDynArray& cours, bool recharger);
void ActualiserAffichagesCoursEnsemble(const TypeIndices& cours, bool recharger);
void ActualiserAffichagesCoursDepuisEnsemble(const std::set<uint32_t>& cours, bool recharger);

// The sheet's courses without the sons whose father is among them.
void SelectionnerCoursFiche(TypeIndices& resultat);
void SelectionnerCoursFicheTableau(TCardinalDynArray& resultat);
// The extracted courses the course list shows, a son only without its father.
void CoursExtraitsAffiches(TypeIndices& resultat);
// Vanished courses dropped, every father's sons added; true when the count changed.
bool CompleterCoursAvecFils(std::set<uint32_t>& cours);
void AjouterFilsDesPeres(const TypeIndices& source, TypeIndices& resultat);
// Every father replaced by its sons, sorted without repeats; with
// seulementVisibles, only the courses whose weeks are empty or meet the
// processing weeks.
void RemplacerPeresParFils(TCardinalDynArray& cours, bool seulementVisibles);
void RemplacerPeresParFilsIndices(TypeIndices& cours, bool seulementVisibles);

// A course created through the course service and shown at once: on
// success the course table is on it, it is extracted and its family's
// visibility flags are recomputed. The caller refreshes the displays.
bool CreerCoursEtActualiser(uint32_t matiere, uint32_t duree, TAssociationCardinalDomaine& ressources,
                            const TypeDomaineHebdomadaire& semaines, bool variable);
bool CreerCoursDetailleEtActualiser(uint32_t matiere, uint32_t duree, TAssociationCardinalDomaine& ressources,
                                    bool variable, const TypeDomaineHebdomadaire& semaines, int32_t nombreSemaines,
                                    bool cumulable);

// The report at the end of an action on courses (only when some were not
// done), then the refreshes asked.
void ConclureModificationCours(const TCardinalDynArray& cours, uint32_t faits, uint32_t demandes, bool actualiserCours,
                               bool actualiserCourant, bool enSuppression);
void ConclureModificationCoursIndices(const TypeIndices& cours, uint32_t faits, uint32_t demandes,
                                      bool actualiserCours, bool actualiserCourant);
// The texts alone, for the screens that show them otherwise; empty when all were done.
std::string TexteConclusionModification(uint32_t faits, uint32_t demandes, bool enSuppression);
void SignalerCoursProteges(uint32_t nombre, const std::string& detail);
// " ?" or " sur les semaines actives (n) ?" when the sheet's courses have
// weeks outside the processing weeks.
void AjouterTexteSemainesActives(std::string& texte);

}  // namespace vt
