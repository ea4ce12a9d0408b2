#pragma once
// What the plannings share: a sheet frame of the main window holding a title
// bar, a message shown in place of the grid when nothing is selected, and a
// week grid of courses whose rows are resources or weeks over the places of
// the shown days. The grid is registered while the frame stands, so that a
// course change reaches it.

#include <QLabel>
#include <array>
#include <QWidget>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "foundation/text/Textes.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

// The head of the class of a planning opened beside a list, after Q_OBJECT
// (which moc must read as it stands): the constructor on the list genre
// current at opening, the one open planning of the kind and the refresh.
// The open planning is kept in the class, not in its unit, so that the
// plannings' units can be compiled together.
#define VT_PLANNING_DE_LISTE(Nom)           \
 private:                                   \
  static inline Nom* instance = nullptr;    \
                                            \
 public:                                    \
  using TCadrePlanning::Disposer;           \
  Nom(QWidget* parent, int32_t genreListe); \
  ~Nom() override;                          \
  static Nom* Instance();                   \
  void Actualiser(int32_t code) override;

// Its unit's side: the one open planning, which the constructor records
// (instance = this) and the destructor forgets.
#define VT_INSTANCE_PLANNING(Nom)             \
  Nom* Nom::Instance() { return instance; }   \
  Nom::~Nom() {                               \
    if (instance == this) instance = nullptr; \
  }

class TMenuContextuel;

class TCadrePlanning : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  TCadrePlanning(QWidget* parent, TEcranGrilles ecran);
  ~TCadrePlanning() override;

  TGrilleZoom* Grille() const { return grille_; }
  TQLSkinPanelTitre* Titre() const { return titre_; }
  QLabel* Message() const { return message_; }
  // A planning takes 400 to 1300 pixels beside its list by the main window's
  // seven width classes, and keeps its splitter.
  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille, const QRect&, const QRect& zone) override;

  // The courses selected in the course list, which lives in the course
  // screens: they fill it at start.
  static std::function<std::set<uint32_t>()>& CoursChoisisDansLaListe();
  // The course sheet reset on the working weeks and loaded with these
  // courses; with resources given, it keeps only their courses (the one
  // course alone, else the placed ones).
  static void ChargerFicheSurCours(const std::set<uint32_t>& cours, const std::vector<uint32_t>* ressources);

 protected:
  // Lays the title, the grid and the message out over the frame.
  virtual void Disposer();
  void resizeEvent(QResizeEvent* e) override;
  // The grid's rows over the places of the shown days: columns = days × W,
  // titled by the days of the weeks given, one cell per place; the first
  // day is a working-day index from 0.
  void PreparerColonnesJours(int32_t jours, int32_t premierJour, uint64_t semaines, int32_t joursVisibles);
  // One row per resource over the working weeks and the shown days; the
  // grid is shown when it has rows.
  void AfficherLignesRessources(const std::vector<uint32_t>& ressources);
  // The message shown without selection, by the list genre current at opening.
  // The texts are the teachers', diplomas' and rooms' lists', the weekly
  // planning's unless told.
  void MessageSelonListe(int32_t genreListe, const std::array<const TChaineRessource*, 3>* textes = nullptr);
  // The text of a resource as the plannings title it.
  static QString TexteRessource(uint32_t ressource);
  // A planning's title: one resource by its text, several by the count the
  // current list gives its selection, then the planning's name.
  static QString TitreRessources(const std::vector<uint32_t>& ressources, const QString& planning);
  // The resources the current list's selection leads to, in its order: a
  // resource list selects composition links, not resources.
  static std::vector<uint32_t> RessourcesDeLaListe();
  // The sheet loaded with the course list's selection; beside a resource
  // list (teachers, diplomas, groups, rooms) only the courses of these
  // resources stay.
  static void ChargerFicheDeLaListeDesCours(const std::vector<uint32_t>& ressourcesDeLaListe);
  // With one course in the sheet: its block brought into view, and a course
  // still to place selected at its best place.
  void MontrerCoursDeLaFiche();
  // That, then the course sheet window shown.
  void MontrerFiche();
  // The grid's block menu: the shared right-click entries of those groups,
  // taken again from the main menu each time it opens, in the colours of
  // this display's skin as the lists' menus.
  void DonnerMenuBlocs(const std::vector<int32_t>& groupes);
  // The grid's menu over a row (over a column when time runs down the
  // grid): the display's configuration for that row's resource kind, and
  // the resource's unplaced courses; empty outside the rows. The title's
  // configuration button opens the same configuration for the selected
  // row, else the first. genreAffichage is the configuration's display
  // kind (1 plannings by day, 3 general and resource plannings).
  void DonnerMenuGrille(int32_t genreAffichage);
  // The block menu of the general, resource and day plannings: the zoomed
  // timetable's without the exchanges, which search its timetables.
  static inline const std::vector<int32_t> GroupesBlocsSansEchanges{11, 15, 17, 20, 21};

  TQLSkinPanelTitre* titre_;
  QLabel* message_;
  TGrilleZoom* grille_;
  int32_t hauteurBas_ = 0;  // room kept under the grid
  std::unique_ptr<TMenuContextuel> menuBlocs_;

 private:
  // The resource of the grid's line under that point of the screen, 0 outside.
  uint32_t RessourceSousPoint(QPoint ecran) const;
  // The configuration dialog for that resource's kind; kept, the user's
  // settings are marked changed and the display refreshed.
  void Configurer(uint32_t ressource);
  int32_t genreAffichage_ = 3;
};

}  // namespace vt
