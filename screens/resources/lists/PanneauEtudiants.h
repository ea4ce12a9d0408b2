#pragma once
// The folding students panel under the diploma and group lists: a tab with
// its fold button over the page that receives the students of the list's
// selection (through TypePortsListeGroupes::Integrer). Unfolded, the list
// and the students share the height; folded, the students keep a tenth of it
// and the students list is let go.

#include <QString>
#include <QWidget>
#include <functional>

#include "screens/resources/lists/ListeRessource.h"

class QResizeEvent;
class QToolButton;

namespace vt {

class TPanneauEtudiants : public QWidget {
 public:
  // `deplie` is the list kind's fold state, kept for the session; a click on
  // the fold button calls `basculer`, which decides whether it may fold.
  TPanneauEtudiants(QWidget* parent, const QString& libelle, bool& deplie, QString refermer, QString deployer,
                    std::function<void()> basculer);
  ~TPanneauEtudiants() override;
  QToolButton* Bouton() const noexcept { return bouton_; }
  // The students list is in the panel.
  bool Integre() const noexcept { return integre_; }
  // Folds or unfolds, then shows what `avec` says.
  void Basculer(bool avec);
  // Shown when `avec`; the students list put in or let go with the fold.
  void MettreAJour(bool avec);
  // Lays the list and the panel from `haut` down over a frame `largeur` by
  // `hauteur`; nothing while the panel is hidden.
  void Disposer(QWidget& liste, int32_t haut, int32_t largeur, int32_t hauteur);

 private:
  bool& deplie_;
  QString refermer_, deployer_;
  QToolButton* bouton_;
  QWidget* onglet_;
  bool integre_ = false;
};

// A resource list with the students panel under it (the diplomas and the
// groups): the panel shows, folds, unfolds and lays itself out the same way
// for both.
class TFicheListeAvecEtudiants : public TFicheListeRessource {
  Q_OBJECT
 public:
  using TFicheListeRessource::TFicheListeRessource;
  // The panel shows beside the timetable on a base managed by students: its
  // tab folds it to a tenth of the height.
  bool AvecListeEtudiants() const;
  QWidget* PanneauEtudiants() const;
  QToolButton* BoutonPanneauEtudiants() const;
  // The panel folded to a tenth of the height (its students let go) or
  // unfolded to half of it; the state is kept for the session. Not while a
  // cell is being typed in.
  void BasculerPanneauEtudiants();
  void MettreAJourPanneauEtudiants();
  // The students panel follows the selection.
  void SelectionChangee(bool actualiserFiche) override;

 protected:
  // Made by the list's constructor: its tab's text, the list kind's fold
  // state and the fold button's hints.
  void CreerPanneauEtudiants(const QString& libelle, bool& deplie, QString refermer, QString deployer);
  // At the list's activation, the panel set at once and again once the main
  // window's switch is over: it activates the list before it names the new
  // display.
  void ActiverPanneauEtudiants();
  void resizeEvent(QResizeEvent* e) override;

  TPanneauEtudiants* panneauEtudiants_ = nullptr;
};

}  // namespace vt
