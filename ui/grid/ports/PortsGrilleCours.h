#pragma once
// What the week grids of courses ask of the screens built above them: the
// course sheet window and the course list, the display choices of the
// plannings, the labels and colours of subjects and resources, the groups of
// a student, the shell's refresh flag. The screens fill these at start; an
// empty entry answers what a program without that screen shows (see each
// entry), so that a grid stands on its own in tests.

#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPainter;

#include "foundation/calendar/TypeDomaine.h"

namespace vt {

class TBlocDeplacement;
class TGrilleZoom;
class TKvdJourneeRessource;

// The replacement of one resource of a course by another, prepared when the
// course's block is dragged onto another resource's row (the resource
// screens build it).
class IRemplacementRessource {
 public:
  virtual ~IRemplacementRessource() = default;
  virtual uint32_t CoursDeTravail() const = 0;
  virtual uint32_t RessourceDepart() const = 0;
  virtual uint32_t RessourceCible() const = 0;
  virtual TypeDomaineHebdomadaire Semaines() const = 0;
  virtual uint8_t Etat() const = 0;
  // The target differs from the starting resource.
  virtual bool EstPret() const = 0;
  // The row becomes the replacement's when its resource is a candidate.
  virtual void SetJournee(TKvdJourneeRessource* ligne) = 0;
  virtual TKvdJourneeRessource* Journee() const = 0;
  // 1 when refused.
  virtual int32_t Appliquer() = 0;
  virtual uint8_t ChangerRessource(uint32_t ressource) = 0;
};

// The line types of a course block, in display order.
enum TypeLigneBloc : uint8_t {
  lbMatiere,
  lbEnseignants,
  lbGroupes,
  lbSalles,
  lbPonderation,
  lbMemo,
  lbTypologie,
  lbSites,
};

struct TChoixAffichageBloc {
  TypeLigneBloc Ligne = lbMatiere;
  bool Affiche = true;
};

struct TypePortsGrilleCours {
  // ---- The course screens ----
  // The unplaced courses of a resource listed; nothing when unset.
  std::function<void(uint32_t ressource)> AfficherCoursNonPlacesRessource;
  // The title over a shown grid (a labelled grid of the timetable display,
  // the weekly planning) shows its unplaced-courses button exactly when the
  // grid's resource has some; nothing when unset.
  std::function<void(TGrilleZoom& grille)> ActualiserCoursNonPlaces;
  // Just before a block menu opens: the main-menu entries it repeats take
  // the state of the course sheet it is opened on; nothing when unset.
  std::function<void()> PreparerMenuBlocs;
  // The course-sheet window shown for the sheet (hidden when it holds no
  // course); nothing when unset.
  std::function<void()> AfficherFicheCours;
  // The course-sheet window placed next to a block's screen rectangle, off
  // the grid's (both in screen pixels) where the screen leaves room.
  std::function<void(const QRect& bloc, const QRect& grille)> PlacerFicheCours;
  // The window learns the moving block when it shows and after each change
  // of its candidate place; none when it is hidden or destroyed.
  std::function<void(TBlocDeplacement* bloc)> FicheCoursBlocDeplacement;
  // The application's course selection emptied, and the course and request
  // lists' selections when they are the current list.
  std::function<void()> ViderSelectionCours;
  // The courses that could take a place listed, or the message that none can.
  std::function<void(uint32_t cours, uint32_t place)> AfficherCoursPourPlace;
  // The user's selection: the timetable display shows a place.
  std::function<void(uint32_t place)> MontrerPlace;
  // The timetable display's search for the course among the resources of
  // its grids (Alt on a course looked at alone); nothing when unset.
  std::function<void(uint32_t cours)> RechercherCours;
  // After a press has selected on a grid: the plannings show the weeks of
  // the sheet's course (called when the sheet holds exactly one course);
  // nothing when unset.
  std::function<void()> ActualiserSemainesCoursPlannings;
  // After the same press: the course screens' resource lists follow the
  // sheet, given whether the grid's TD-and-option filter passes, whether
  // its class filter passes for the resource of the row pressed (or of the
  // moving block's row) and whether its group filter passes; nothing when
  // unset.
  std::function<void(bool tdOption, bool classe, bool groupe)> SynchroniserListesRessources;

  // ---- The resource screens ----
  // A replacement of a resource of the course among those given, from the
  // row; none when unset.
  std::function<std::unique_ptr<IRemplacementRessource>(uint32_t cours, const std::vector<uint32_t>& ressources,
                                                        TKvdJourneeRessource* ligne)>
      CreerRemplacement;

  // ---- The plannings' display choices, by display kind (0, 1, 2, 5) ----
  // Unset: subject, teachers, groups and rooms, all shown.
  std::function<std::vector<TChoixAffichageBloc>(int32_t genreAffichage)> ChoixAffichage;

  // ---- Labels and colours ----
  // The subject as seen from the row's resource; unset: its label.
  std::function<std::string(uint32_t matiere, uint32_t ressourceLigne)> LibelleMatiere;
  // A resource's label by the user's formats; unset: its code, else its name.
  std::function<std::string(uint32_t ressource)> LibelleRessource;
  // The subject's colour (0x00BBGGRR); unset: the subject's own.
  std::function<uint32_t(uint32_t matiere)> CouleurMatiere;
  // A block's typology line (the typology's own painter, with its colour
  // marker) and its site line (the sites' painter), drawn in the rectangle;
  // unset, or answering false: the line's text, plain.
  std::function<bool(QPainter& p, const QRect& r, uint32_t typologie)> DessinerTypologie;
  std::function<bool(QPainter& p, const QRect& r, uint32_t cours)> DessinerSites;

  // ---- Students ----
  // The groups of which a student is a member; none when unset.
  std::function<std::vector<uint32_t>(uint32_t eleve)> GroupesEleve;

  // ---- Questions and selections ----
  // A question answered yes (true) or no. With a check box (libelleCoche not
  // empty) its state comes back in coche. An imperative question is asked
  // even to a user who turned confirmations off; one whose yes overrides a
  // constraint or loses something has no as its default. Unset: the
  // program's message box with yes and no, always asked.
  std::function<bool(const std::string& texte, const std::string& titre, const std::string& libelleCoche,
                     bool& coche, bool imperative, bool refusParDefaut)>
      Confirmer;
  // Why the place the moving block stands on is blocked for its course: one
  // line for the course or each resource of the sheet, naming it and what
  // stands in the way (an unavailability, another course, a maximum...), as
  // the course sheet's markers tell it. None when unset.
  std::function<std::vector<std::string>(const TBlocDeplacement& bloc)> RaisonsPlace;
  // A course of the application's course selection replaced by the course
  // that the service made of it; nothing when unset.
  std::function<void(uint32_t ancien, uint32_t nouveau)> RemplacerCoursSelection;
  // The application-wide option to reset the courses moved by the solver.
  std::function<void(bool reinitialiser)> ReinitialiserCoursDeplaces;
  // The course displays and the current list reload after a course changed.
  std::function<void()> ActualiserListeCourante;

  // ---- The solver ----
  // Which set of the solver's grid permutation holds the course: 0 none,
  // 1 the first, 2 the second; 0 when unset.
  std::function<uint8_t(uint32_t cours)> EnsemblePermutation;

  // ---- The placement data of an open base ----
  // The working sets of the resource update routines and of the family
  // cumulation, prepared with the placement data and freed with them;
  // nothing when unset.
  std::function<void()> PreparerMAJRessource;
  std::function<void()> LibererMAJRessource;
  std::function<void()> PreparerCumulFamille;
  std::function<void()> LibererCumulFamille;
  // What the timetable display's grids showed, forgotten when another base
  // opens: its resources are not the new base's. Nothing when unset.
  std::function<void()> OublierContenuGrillesZoom;

  // ---- The shell ----
  // The week sets of the screens must be recomputed at the next idle pass.
  std::function<void()> ActualisationDomaines;
};
void InstallerPortsGrilleCours(TypePortsGrilleCours ports);
// What the program itself answers at start: labels in the user's grid
// formats, the current list reloaded through the course sheet's screens and
// the family cumulations made and freed with the placement data; entries
// already filled are kept.
void InstallerPortsGrilleCoursProgramme();
const TypePortsGrilleCours& PortsGrilleCours();

// The entries as the grid uses them, each with its default.
std::vector<TChoixAffichageBloc> ChoixAffichageBloc(int32_t genreAffichage);
// What a block writes while no display choice is known.
std::vector<TChoixAffichageBloc> ChoixAffichageBlocParDefaut();
std::string LibelleMatiereBloc(uint32_t matiere, uint32_t ressourceLigne);
std::string LibelleRessourceBloc(uint32_t ressource);
uint32_t CouleurMatiereBloc(uint32_t matiere);
bool ConfirmerGrille(const std::string& texte, const std::string& titre, const std::string& libelleCoche,
                     bool& coche, bool imperative, bool refusParDefaut = false);
// The lines of RaisonsPlace for the block, none without the entry.
std::vector<std::string> RaisonsPlaceGrille(const TBlocDeplacement& bloc);
// A message through the program's message box, OK alone.
void MessageGrille(const std::string& texte, const std::string& titre, uint8_t genre);

}  // namespace vt
