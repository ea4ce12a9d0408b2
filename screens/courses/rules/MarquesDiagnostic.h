#pragma once
// The markers of a course-sheet row: outside a move, how many of the shown
// courses use the resource (or the room-group picture); while a block is
// dragged on a grid, why the candidate place is a problem for the course or
// for the row's resource, each marker a picture with a hint naming the
// resource. The sheet window draws them; the choice is made here.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/fiche/Rubriques.h"
#include "domain/placement/Diagnostics.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrFicheCoursHintGroupeSalle, "%s est un groupe de salles")
VT_TEXTE(EcrFicheCoursHintIndispoCours, "Le cours est indisponible sur ce créneau")
VT_TEXTE(EcrFicheCoursHintVoeuCours, "Le créneau ne respecte pas les vœux du cours")
VT_TEXTE(EcrFicheCoursHintJoursFeries, "Le créneau tombe sur un jour férié")
VT_TEXTE(SupConstPauses, "Pauses")
VT_TEXTE(EcrFicheCoursHintIndispoRessource, "%s est indisponible sur ce créneau")
VT_TEXTE(EcrFicheCoursHintIndispoRessourceDiplomeTDOpt, "La promotion %s est indisponible sur ce créneau")
VT_TEXTE(EcrFicheCoursHintVoeuRessource, "Le créneau ne respecte pas les vœux de %s")
VT_TEXTE(EcrFicheCoursHintVoeuRessourceDiplomeTDOpt, "Le créneau ne respecte pas les vœux de la promotion %s")
VT_TEXTE(EcrFicheCoursHintRessourceVerrouilleeRougeInfo, "%s est occupé par un cours verrouillé")
VT_TEXTE(EcrFicheCoursHintRessourceVerrouilleeRougeInfoDiplomeTDOpt, "La promotion %s est occupée par un cours verrouillé")
VT_TEXTE(EcrFicheCoursHintRessourceProtegeeRougeInfo, "%s est occupé par un cours protégé")
VT_TEXTE(EcrFicheCoursHintRessourceProtegeeRougeInfoDiplomeTDOpt, "La promotion %s est occupée par un cours protégé")
VT_TEXTE(EcrFicheCoursHintIncompatibiliteSite, "Les sites de %s sont incompatibles")
VT_TEXTE(EcrFicheCoursHintIncompatibiliteSiteDiplomeTDOpt, "Les sites de la promotion %s sont incompatibles")
VT_TEXTE(EcrFicheCoursHintIntercours, "L'écart entre les cours de %s n'est pas respecté")
VT_TEXTE(EcrFicheCoursHintIntercoursDiplomeTDOpt, "L'écart entre les cours de la promotion %s n'est pas respecté")
VT_TEXTE(EcrFicheCoursHintPauseDejeuner, "%s n'a plus de pause déjeuner")
VT_TEXTE(EcrFicheCoursHintPauseDejeunerDiplomeTDOpt, "La promotion %s n'a plus de pause déjeuner")
VT_TEXTE(EcrFicheCoursHintMHRessourceJour, "%s dépasse son maximum d'heures par jour")
VT_TEXTE(EcrFicheCoursHintMHRessourceJourDiplomeTDOpt, "La promotion %s dépasse son maximum d'heures par jour")
VT_TEXTE(EcrListeProfesseurJoursParSemaineMaximum, "%s : maximum de jours par semaine")
VT_TEXTE(EcrListeProfesseurDemiJoursParSemaineMaximum, "%s : maximum de demi-journées par semaine")
VT_TEXTE(EcrListeProfesseurJoursParAnMaximum, "%s : maximum de jours par an")
VT_TEXTE(EcrFicheCoursHintMHRessourceSemaine, "%s dépasse son maximum d'heures par semaine")
VT_TEXTE(EcrFicheCoursHintMHRessourceSemaineDiplomeTDOpt, "La promotion %s dépasse son maximum d'heures par semaine")
VT_TEXTE(EcrFicheCoursHintIncompatibiliteMatiere, "%s a déjà une matière incompatible")
VT_TEXTE(EcrFicheCoursHintIncompatibiliteMatiereDiplomeTDOpt, "La promotion %s a déjà une matière incompatible")
VT_TEXTE(EcrFicheCoursHintMHMatiereJour, "%s dépasse le maximum d'heures par jour de la matière")
VT_TEXTE(EcrFicheCoursHintMHMatiereJourDiplomeTDOpt, "La promotion %s dépasse le maximum d'heures par jour de la matière")
VT_TEXTE(EcrFicheCoursHintMHMatiereSemaine, "%s dépasse le maximum d'heures par semaine de la matière")
VT_TEXTE(EcrFicheCoursHintMHMatiereSemaineDiplomeTDOpt,
         "La promotion %s dépasse le maximum d'heures par semaine de la matière")

// One marker: a number (without hint) or a picture with its hint.
struct TypeMarqueFiche {
  bool nombre = false;
  uint32_t valeur = 0;
  std::string image;
  std::string hint;
  friend bool operator==(const TypeMarqueFiche&, const TypeMarqueFiche&) = default;
};

// The candidate place of the moving block and what the grid diagnosed there.
struct TypeDeplacementFiche {
  uint32_t place = 0;
  // The block's weeks, and whether they leave out some processing weeks.
  TypeDomaineHebdomadaire semainesBloc;
  bool surDomainePartiel = false;
  // The course's weeks of the check when the block covers them all.
  TypeDomaineHebdomadaire semainesCours;
  // The block replaces a resource of the course.
  bool remplacement = false;
  std::function<TypeDomaineHebdomadaire(TypeEnsembleSymptomes, const TypeDomaineHebdomadaire& filtre)>
      SymptomesCours;
  std::function<TypeDomaineHebdomadaire(uint32_t ressource, uint32_t relation, TypeEnsembleSymptomes,
                                        const TypeDomaineHebdomadaire& filtre)>
      SymptomesRessource;
  // The holiday weeks of the place less the weeks the course leaves aside.
  std::function<TypeDomaineHebdomadaire()> SemainesFeriees;
  // The weeks the course's diagnosis flags at the place; a resource's
  // occupied weeks and flagged weeks there, for its link with the course.
  std::function<TypeDomaineHebdomadaire()> SemainesSignaleesCours;
  std::function<TypeDomaineHebdomadaire(uint32_t ressource, uint32_t relation)> SemainesOccupeesRessource,
      SemainesSignaleesRessource;
};

// What a row's week editor marks while a block moves: holidays and soft
// crosses on the course row, hard and soft crosses on a resource row;
// nothing outside a move.
struct TypeMarquesEditeurFiche {
  TypeDomaineHebdomadaire feriees, croix, croixSouples;
  friend bool operator==(const TypeMarquesEditeurFiche&, const TypeMarquesEditeurFiche&) = default;
};
TypeMarquesEditeurFiche MarquesEditeurFiche(const TRubrique& rubrique, const TypeDeplacementFiche* deplacement);
// The move as the grid's diagnosis gives it.
TypeDeplacementFiche DeplacementDepuisDiagnostics(TDiagnostics& diagnostics, uint32_t place,
                                                  const TypeDomaineHebdomadaire& semainesBloc, bool surDomainePartiel,
                                                  const TypeDomaineHebdomadaire& semainesCours);
// The same over the diagnosis the grids keep, read at each question: it may
// be replaced while the sheet shows the move (nothing is flagged then).
TypeDeplacementFiche DeplacementDepuisDiagnosticsCourants(uint32_t place, const TypeDomaineHebdomadaire& semainesBloc,
                                                          bool surDomainePartiel,
                                                          const TypeDomaineHebdomadaire& semainesCours);

// The key's text with the resource's display label in its "%s".
std::string FormaterHintRessource(const TChaineRessource& cle, const std::string& libelle);

// The markers of a row. plusieursCours: the sheet shows several courses or
// counts fathers; libelle: the row resource's display label; deplacement:
// none outside a move.
std::vector<TypeMarqueFiche> MarquesRubrique(const TRubrique& rubrique, bool plusieursCours, bool groupeDeSalles,
                                             const std::string& libelle, const TypeDeplacementFiche* deplacement);

}  // namespace vt
