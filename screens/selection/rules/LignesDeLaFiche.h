#pragma once
// The selection dialog opened from a course sheet (the course card, the
// creation screen, the extraction screen): which filters concern the course
// and which resources of the kind are offered for it. What the sheet knows
// (its courses, its rubrics, whether a resource is free on its weeks) comes
// through a port filled by the screens that hold the sheets; every member
// may stay empty, and the sheet then filters nothing out.

#include <cstdint>
#include <functional>
#include <vector>

#include "screens/selection/rules/GenresSelection.h"
#include "screens/selection/rules/LignesSelection.h"

namespace vt {

struct TArticleSelection;

enum class TypeContexteFiche : uint8_t { Carte = 0, Creation = 1, Extraction = 2 };

// What the course card's check gives for one resource: the sheet's courses
// examined, those on which it is free on all their weeks, on part of them.
struct TLiberteSurFiche {
  uint32_t Examines = 0;
  uint32_t Totalement = 0;
  uint32_t Partiellement = 0;
};

struct TPortsFicheSelection {
  // A course sheet is being edited; none: every resource is free.
  std::function<bool()> AvecFiche;
  std::function<TypeContexteFiche()> Contexte;
  // Creation and extraction: the current rubric refuses the resource.
  std::function<bool(TypeGenreRessource, uint32_t ressource)> RubriqueRefuse;
  // Course card: the check over the sheet's courses and the processing weeks.
  std::function<TLiberteSurFiche(TypeGenreRessource, uint32_t ressource)> Liberte;
  std::function<uint32_t()> NombreCours;
  // The current course of the course table is related (father or son) and
  // failed, to place or not placeable: the free choice is not offered.
  std::function<bool()> CoursCourantSansLiberte;
  // The sheet's rubrics: diplomas, tutorial groups and options together,
  // and subjects.
  std::function<uint32_t()> NombreGroupes;
  std::function<uint32_t()> NombreMatieres;
  // The cursus option of the base configuration.
  std::function<bool()> CursusActif;
  // The subjects of the cursus of the sheet's one group; the typologies of
  // the contributions of its group and subject.
  std::function<std::vector<uint32_t>()> MatieresDuCursus;
  std::function<std::vector<uint32_t>()> TypologiesAdequates;
  // Sites managed, and the site the rooms must suit (the creation's site,
  // or the common site of the sheet's courses; TSites::SiteIndefini() else).
  std::function<bool()> AvecSites;
  std::function<uint32_t()> SiteDeLaFiche;
  // The room's head count suits the course's places.
  std::function<bool(uint32_t salle)> CapaciteAdequate;
  // The room's site differs from `site` (or, site undefined, from the sites
  // the sheet's other room rubrics use).
  std::function<bool(uint32_t salle, uint32_t site)> SiteIncompatible;
  // Teachers: in the teaching team of the sheet's one group; teaching the
  // sheet's one subject.
  std::function<bool(uint32_t professeur)> DansLEquipe;
  std::function<bool(uint32_t professeur)> EnseigneLaMatiere;
  // The resource belongs to the sub-family (the families box's filter).
  std::function<bool(uint32_t ressource, uint32_t sousFamille)> DansSousFamille;
};
TPortsFicheSelection& PortsFicheSelection();

// Set by every build, cleared as soon as one resource passes the free test.
bool& AucunElementLibre();

// The head count suits the places asked: a course that asks for none, or
// a room that holds at least as many.
bool CapaciteSuffisante(int64_t effectifSalle, int64_t placesDemandees);

// Steps of the initialisation that depend on the sheet: the cursus,
// capacity, site, teaching-team, subject-teacher and compatible-typology
// filters offered, written into the genre's entry (a guard puts it back).
void PreparerOptionsDeLaFiche(uint8_t genre, TypeSelectionDuGenre& options, bool filtresDeFiche);

// The free test of one resource against the current sheet.
bool RessourceLibreSurPeriode(TypeGenreRessource genre, uint32_t ressource, bool extrait, bool masqueCache,
                              const TypeSelectionDuGenre& options);

// Whether the resource is offered for the sheet, and its row's sheet fields
// (DeLaFiche, AvecParties, Selectionnable, CapaciteAdequate,
// SiteIncompatible) when it is.
bool RetenirRessourceDeLaFiche(uint8_t genre, const TArticleSelection& article, bool masquesCaches,
                               const TypeSelectionDuGenre& options, TLigneSelection& ligne);

// The subjects and typologies the ticked cursus filters keep; empty when
// the filter does not apply (everything is kept then).
const std::vector<uint32_t>& MatieresRetenuesParLeCursus();
const std::vector<uint32_t>& TypologiesRetenues();

}  // namespace vt
