#pragma once
// The base of every timetable grid: a grid of half-hour places whose lines
// stand for days, resources or week sets (GenreGrille), with its font and
// line colours, its smallest cells by kind, the lunch, half-day and pause
// lines inside cells, the day and hour titles, the hour labels typed in place
// on the row titles, and the translucent layer a row lays over itself.

#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Jours.h"
#include "ui/grid/control/GrilleSkinnee.h"
#include "ui/grid/zoom/GeometrieZoom.h"

class QPainter;

namespace vt {

// Where the mouse was when a hint was last shown.
class TPositionGrille {
 public:
  TCoordonneeGrille Cellule;
  uint8_t Zone = 0;  // 1 column titles, 2 row titles, 3 cells
  uint8_t Etat = 0;  // the mouse's shift state
  void Initialiser() { *this = TPositionGrille{}; }
  void Copier(const TPositionGrille& p) { *this = p; }
  void Definir(TCoordonneeGrille c, uint8_t zone, uint8_t etat) {
    Cellule = c;
    Zone = zone;
    Etat = etat;
  }
  static bool Egales(const TPositionGrille& a, const TPositionGrille& b) {
    return a.Cellule == b.Cellule && a.Zone == b.Zone && a.Etat == b.Etat;
  }
};

// The hour label a row title stands for.
struct TInfosLibelleHoraire {
  TypePositionPlage Position = H_Debut;
  int32_t Place = 0;
};

// A translucent colour over what lies under it; the mouse goes through.
class TGrilleBlendControl : public QWidget {
  Q_OBJECT
 public:
  explicit TGrilleBlendControl(QWidget* parent);
  QColor Couleur() const { return couleur_; }
  int32_t Alpha() const { return alpha_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor couleur_{0xB5, 0xB5, 0xB5};
  int32_t alpha_ = 141;
};

class TCustomGrilleZoom : public TQLCustomGrille {
  Q_OBJECT
 public:
  explicit TCustomGrilleZoom(QWidget* parent = nullptr);

  uint8_t GenreGrille() const { return genre_; }
  void SetGenreGrille(uint8_t g) { genre_ = g; }
  TPositionGrille& PositionSurvol() { return positionSurvol_; }

  // Lines of cells and the shown weekdays. A grid without places or hours
  // cannot be shown: false, and nothing changes.
  virtual bool InitialiserGrille(int32_t lignes, TypeEnsembleJours jours, int32_t placesParHeure);
  // The same from the base's grid: places and hours per day.
  bool InitialiserGrilleJour(int32_t lignes, TypeEnsembleJours jours, int32_t placesParJour, int32_t heuresParJour) {
    return InitialiserGrille(lignes, jours, PlacesParHeureGrille(placesParJour, heuresParJour));
  }
  void AjusterTaillesMinimales(uint8_t mode, int32_t placesParHeure);

  // The settings read by the boundary lines.
  const TLimitesJournee& Limites() const { return limites_; }
  void SetLimites(const TLimitesJournee& l) { limites_ = l; }
  void DessinerDemiPension(QPainter& p, int32_t place, const QRect& cellule);
  void DessinerDemiJournee(QPainter& p, int32_t place, const QRect& cellule);
  void DessinerPauses(QPainter& p, int32_t place, const QRect& cellule);

  // The hour label of each row title, when it is one.
  std::vector<std::optional<TInfosLibelleHoraire>> InfosHoraires;

 private:
  uint8_t genre_ = GG_EmploiDuTemps;
  TPositionGrille positionSurvol_;
  TLimitesJournee limites_;
};

// The title of one weekday: its date in the week when the set holds one week
// (an empty set counts as week 1), else its long name.
QString TitreJour(int32_t jour, uint64_t semaines, const QString& format, TDateTime premiereDate);
// One title per shown working day, in weekday order.
QStringList RemplirTitresJours(uint64_t semaines, const QString& format, TypeEnsembleJours jours,
                               const TJoursOuvres& ouvres, TDateTime premiereDate);
// n titles, one per place column: the day's title on its middle place.
QStringList RemplirTitresPlaces(int32_t n, uint64_t semaines, const QString& format, const TJoursOuvres& ouvres,
                                int32_t premierJourAffiche, int32_t placesParJour, TDateTime premiereDate);
// The hour labels as the grid reads them.
struct TLibellesHoraires {
  std::function<std::string(TypePositionPlage, uint32_t)> lire;
  std::function<bool(TypePositionPlage, uint32_t)> visibleEcran;
};
TLibellesHoraires LibellesDe(const TParametresLibelleHeure& p);
// n + 1 titles: the start label of each shown place, then the end label of the last.
QStringList RemplirTitresHeures(int32_t n, const TLibellesHoraires& libelles,
                                std::vector<std::optional<TInfosLibelleHoraire>>& infos);
// Those titles as a grid's row titles, each astride the boundary it names.
void DonnerTitresHeures(TCustomGrilleZoom& g, int32_t n, const TLibellesHoraires& libelles);
void InitialiserTitresGrilleJours(TCustomGrilleZoom& g, uint64_t semaines, int32_t n, TypeEnsembleJours jours,
                                  const TJoursOuvres& ouvres, TDateTime premiereDate,
                                  const TLibellesHoraires& libelles);

// A resource's week: n lines of places, one column per shown day, all shown,
// time down the rows when the counts let it choose, the titles above.
void InitialiserGrilleJours(TCustomGrilleZoom& g, uint64_t semaines, int32_t n, TypeEnsembleJours jours,
                            int32_t placesParHeure, const TJoursOuvres& ouvres, TDateTime premiereDate,
                            const TLibellesHoraires& libelles);

// The lunch break, half-day and active breaks of the open base, as the
// grids draw them; the defaults when no base is open.
TLimitesJournee LimitesJourneeBase();

// The thick line at each day boundary, for the grid's separator request.
TSeparateurGrille SeparateurJourGrille(const TCustomGrille& g, TDirectionStyle d, TCoordonneeGrille c,
                                       int32_t placesParJour);

// Typing an hour label over its row title. The entry and the save are given
// so that screens and tests choose them: the entry answers false when left
// without validating; the save is the hour-label service. Answers whether the
// titles must be repainted, with the label now stored in `libelle`.
struct TSaisieHoraire {
  std::function<bool(QWidget*, const QRect&, QString&)> saisir;
  std::function<bool(TypePositionPlage, uint32_t, const std::string&)> enregistrer;
  std::function<void(const QString&)> refuser;  // the invalid-time message
};
// The program's own: the in-place entry, the hour-label service and the
// message box.
TSaisieHoraire SaisieHoraireParDefaut();
bool SaisirLibelleHoraire(QWidget* sender, QRect rect, const TInfosLibelleHoraire& infos,
                          const TLibellesHoraires& libelles, const TSaisieHoraire& moyens, QString& libelle);

}  // namespace vt
