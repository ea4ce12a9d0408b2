#pragma once
// The courses of the teachers, diplomas, students or groups selected in the
// main window's list, over a period chosen between a day of the first
// working week and a day of the last: in chronological order under a head
// row per resource, or accumulated by resource, typology, subject, the other
// resources and the course down to each session, with durations, weighted
// durations and totals. Selecting rows puts their courses into the course
// sheet.

#include <QWidget>
#include <functional>
#include <memory>
#include <set>

#include "screens/courses/ressource/rules/LignesCoursRessource.h"
#include "ui/lists/tabs/CompositionAffichage.h"

class QComboBox;
class QImage;
class QLabel;
class QToolButton;

namespace vt {

class TAppuiMatieresPerso;
class TInfoColonneCallbacks;
class TKvdCustomAbstractList;
class TQLSkinListe;
class TQLSkinPanelTitre;

// The date of the working day of that rank (0 the first) in the week.
double DateJourPeriode(int32_t semaine, int32_t rang);
// The two combo boxes of a dated period: the working days of the first week
// and of the last, as long dates in the program's French form; the current
// items are the caller's.
void RemplirJoursPeriode(QComboBox* debut, QComboBox* fin, int32_t premiereSemaine, int32_t derniereSemaine);
// The "..." button "BoutonParametres" beside the period that opens a
// display's settings; this display and the services' put it alike.
QToolButton* CreerBoutonParametres(QWidget* parent, std::function<void()> ouvrir);
// Acting on a cell of the column folds or unfolds the shown row (0 the first
// under the titles) through basculer, once the list's modification walk has
// ended, since the rows change under it; queued on contexte, as this display
// and the services' do.
void BasculerLigneAuModifier(TInfoColonneCallbacks& colonne, QObject* contexte,
                             std::function<void(int32_t ligne)> basculer);

class TFicheAffichageCoursDeRessource : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  // The resources' courses as read from the base; tests give their own.
  using TSource = std::function<TEntreeCoursRessource(uint32_t ressource)>;
  TFicheAffichageCoursDeRessource(QWidget* parent, int32_t genreListe, TSource source = {});
  ~TFicheAffichageCoursDeRessource() override;
  // The one shown, or null: other screens ask whether it is open.
  static TFicheAffichageCoursDeRessource* Instance();
  // The parts a diploma's display adds to its own courses (those whose links
  // are not compulsory, read from the base); tests give their own.
  void DefinirParties(std::function<std::vector<uint32_t>(uint32_t diplome)> parties) { parties_ = std::move(parties); }

  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille, const QRect&, const QRect& zone) override;
  void Afficher() override;
  void Masquer() override;
  void Actualiser(int32_t code) override;

  // Rebuilds for these resources (the list's selection in the program).
  void AfficherRessources(const std::vector<uint32_t>& ressources, bool colonnes);
  // Level button n (1 to 5) of the accumulated display (the list's own
  // level buttons).
  void CliquerNiveau(int32_t bouton);
  // A click asking to edit a row: its rows beneath are shown or folded.
  void BasculerLigneAffichee(int32_t ligneAffichee);
  void ChoisirJourDebut(int32_t indice);
  void ChoisirJourFin(int32_t indice);
  // The subject and other-resource columns swapped.
  void Inverser();
  // The options dialog, modal; the display rebuilds with its columns after it.
  void OuvrirParametres();
  const std::set<uint32_t>& CoursSelectionnes() const { return coursSelectionnes_; }
  // A session row whose diplomas, TD groups and options carry at least two
  // personalised subjects other than the course's (never for diplomas).
  bool LigneAvecMatieresPerso(int32_t ligneAffichee) const;
  // The box of the sheet's first course's personalised subjects while a
  // press lasts on such a row's subject, or null.
  QWidget* BoiteMatieres() const;

  const std::vector<TLigneCoursRessource>& Lignes() const { return lignes_; }
  // The rows of these resources as the display computes them, accumulated
  // or not, over its period and the user's options; its own rows stay as
  // they are (the prints of the courses of a resource read them).
  // A period given (first and last day, JourPeriode) replaces the display's.
  std::vector<TLigneCoursRessource> CalculerLignes(const std::vector<uint32_t>& ressources, bool cumul, bool inverse,
                                                   const TPeriode* periode = nullptr) const;
  // A row's cell as the display writes it in that mode.
  QString TexteCelluleMode(const TLigneCoursRessource& l, const std::string& colonne, bool cumul,
                           bool inverse) const;
  int32_t Genre() const { return genre_; }
  bool AutresAvantMatiere() const { return inverse_; }
  TQLSkinListe* Liste() const { return liste_; }
  // What the list draws in a cell: shown row (0 the first) and declared
  // column (0 the first); the text, the picture of the state column, and the
  // hint the cell gives (its text when cut, the out-of-count text always).
  QString TexteAffiche(int32_t ligneAffichee, int32_t colonne) const;
  QImage ImageAffichee(int32_t ligneAffichee, int32_t colonne) const;
  QString BulleAffichee(int32_t ligneAffichee, int32_t colonne) const;
  // The declared columns' identifiers, in the list's order.
  const std::vector<std::string>& Colonnes() const { return colonnes_; }
  QLabel* MessageAucuneSelection() const { return message_; }
  QComboBox* ComboDebut() const { return comboDebut_; }
  QComboBox* ComboFin() const { return comboFin_; }
  TQLSkinPanelTitre* Titre() const { return titre_; }
  QToolButton* BoutonInverser() const { return boutonInverser_; }
  QToolButton* BoutonParametres() const { return parametres_; }
  const TPeriode& Periode() const { return periode_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  std::unique_ptr<TAppuiMatieresPerso> CreerAppuiMatieres();
  bool Cumul() const;
  bool Inverse() const { return Cumul() && inverse_; }
  void RemplirPeriode();
  void Reconstruire();
  void DeclarerColonnes();
  void RemplirListe();
  void SurSelection();
  void SelectionnerLignesDesCours();
  void ChoisirJour(bool debut, int32_t indice);
  void DisposerElements();
  void DessinerCellule(int32_t colonne, TKvdCustomAbstractList* liste, int32_t aRow, const QRect& rect,
                       bool selectionnee) const;
  const TLigneCoursRessource* LigneAffichee(int32_t ligneAffichee) const;
  // The shown row of a point of the list's viewport on the subject column, -1 elsewhere.
  int32_t LigneMatiereSous(const QPoint& p) const;
  void DonnerHintsNiveaux();
  // A title's own hint; empty for most columns.
  QString BulleTitre(const std::string& colonne) const;
  QString TexteCellule(const TLigneCoursRessource& l, const std::string& colonne) const;
  QString TitreColonne(const std::string& colonne) const;
  QString NomPrincipal(uint32_t n) const;
  std::vector<uint32_t> PartiesAjoutees(uint32_t ressource) const;

  int32_t genre_;
  TSource source_;
  std::function<std::vector<uint32_t>(uint32_t)> parties_;
  TQLSkinPanelTitre* titre_;
  QLabel* message_;
  QLabel* labelDu_;
  QLabel* labelAu_;
  QComboBox* comboDebut_;
  QComboBox* comboFin_;
  QToolButton* boutonInverser_;
  QToolButton* parametres_;
  TQLSkinListe* liste_;
  std::vector<uint32_t> ressources_;
  std::vector<uint32_t> ressourcesConstruites_;
  bool cumulConstruit_ = false;
  bool inverse_ = true;
  std::vector<TLigneCoursRessource> lignes_;
  std::vector<size_t> affichees_;
  std::vector<std::string> colonnes_;
  std::vector<int32_t> semainesOuvrees_;  // ascending
  TPeriode periode_;
  int32_t rangDebut_ = 0;  // working-day rank chosen in each combo
  int32_t rangFin_ = -1;
  std::set<uint32_t> coursSelectionnes_;
  QString titreComplet_;  // the title before it is cut to its room
  bool remplissage_ = false;
  std::unique_ptr<TAppuiMatieresPerso> appuiMatieres_;
};

}  // namespace vt
