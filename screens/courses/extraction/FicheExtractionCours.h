#pragma once
// The course-extraction dialog: the planner composes the criteria of
// ExtractionCours.h and applies them in replace, add or remove mode. The
// dialog holds no extraction logic: it fills the criteria and runs the walk.

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "screens/courses/extraction/ExtractionCours.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vt {
class TListeCochee;
class TQLCustomGrille;
class TQLMultiListes;
class TQLSkinListe;
class TQLSkinCustomDomaine;
class TQLSkinObjetDomaine;
}

namespace vt {

// A row of the subjects and resources multi-list: a subject shows its colour.
struct TypeLigneRubriqueExtraction {
  std::string texte;
  bool avecCouleur = false;
  uint32_t couleur = 0;
};

// The rows the dialog lists, answered by the tables of the base.
struct TPortsDialogueExtraction {
  using TLignes = std::vector<std::pair<uint32_t, std::string>>;
  // A weighting's text holds its fraction and its decimal value, separated by
  // a tab: the combo draws each at its own place.
  std::function<TLignes()> Ponderations, Typologies, Regroupements, Sites;
  // Every user's login (the owner combo), in the users' order.
  std::function<std::vector<std::string>()> Utilisateurs;
  // The week grid: the working days' titles over the weeks given (each
  // day's date in the format given when they hold one week, its name
  // otherwise) and the places of a day.
  std::function<std::vector<std::string>(uint64_t semaines, const std::string& format)> Jours;
  std::function<uint32_t()> PlacesParJour;
  // The label of a duration in half places.
  std::function<std::string(uint32_t demiPlaces)> LibelleHeure;
  // The resources chosen in the criteria sheet (the rubric editor of the
  // course sheet fills it); the subjects likewise.
  std::function<std::set<uint32_t>()> RessourcesChoisies, MatieresChoisies;
  // The criteria sheet's rows of a category (0 subjects, 1 teachers, 2
  // groups, 3 diplomas, 4 TD, 5 options, 6 rooms); row n of the list (from
  // 1) is the n-th. The rubric editor adds (row 0) or replaces a row under
  // the anchor; a row is removed.
  std::function<std::vector<TypeLigneRubriqueExtraction>(uint8_t categorie)> Rubriques;
  std::function<void(uint8_t categorie, uint32_t ligne, const QRect& ancre)> ModifierRubrique;
  std::function<void(uint8_t categorie, uint32_t ligne)> RetirerRubrique;
};
TPortsDialogueExtraction& PortsDialogueExtraction();
// The week grid's day titles over the weeks, in the longest form of the
// date whose every title fits a column of that width at that font.
std::vector<std::string> TitresJoursExtraction(uint64_t semaines, int32_t largeur, const QFont& police);
// The place grid of the extraction dialogs set up as the program's day grid
// over the weeks, as wide as its days ask; answers the places of a day.
uint32_t InitialiserGrilleExtraction(TQLCustomGrille& grille, uint64_t semaines);

// One row of a list of the dialog whose rows are chosen or not: the entry's
// number, its text, and whether it is the sites' row of the courses whose
// sites disagree.
struct TLigneChoixExtraction {
  uint32_t numero = 0;
  QString texte;
  bool incoherents = false;
};
struct TListeChoixExtraction {
  TListeChoixExtraction();
  ~TListeChoixExtraction();
  void Remplir(std::vector<TLigneChoixExtraction> l);
  TQLSkinListe* liste = nullptr;
  std::unique_ptr<TListeCochee> cochee;
  std::vector<TLigneChoixExtraction> lignes;
};

class TFicheExtractionCours : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheExtractionCours(QWidget* parent = nullptr);

  // The criteria read from the controls (the rules of the empty choices applied).
  TypeCriteresExtractionCours CriteresDesControles() const;
  // The place grid: a press on a cell, the move to another, the release.
  void PresserCellule(int32_t jour, int32_t place);
  void GlisserVers(int32_t jour, int32_t place);
  void Relacher();
  const std::set<uint32_t>& PlacesChoisies() const { return plages_; }
  // The period of the extraction (weeks 1 to 52).
  void SetPeriode(uint64_t semaines);
  // The resource rubrics changed: the radio buttons follow.
  void ActualiserRessources();
  // The seven lists of subjects and resources (numbered from 1, the list of
  // category n - 1): their rows read again from the criteria sheet.
  TQLMultiListes* MultiListes() const { return multi_; }
  void ActualiserRubriques();
  const TypeLigneRubriqueExtraction* LigneRubrique(int32_t liste, int32_t ligne) const;
  // Row 0 (the list's title) adds through the rubric editor, another row
  // is replaced; the row last chosen is the one a deletion removes.
  void ModifierLigneRubrique(int32_t liste, int32_t ligne);
  void SupprimerLigneRubrique(int32_t liste);

  QCheckBox* CheckBox(const char* nom) const;
  QRadioButton* RadioAuMoinsUne() const { return auMoinsUne_; }
  QRadioButton* RadioToutes() const { return toutes_; }
  QRadioButton* RadioChevauchant() const { return chevauchant_; }
  QRadioButton* RadioDansPlage() const { return dansPlage_; }
  QComboBox* ComboProprietaire() const { return proprietaire_; }
  QComboBox* ComboAccessibleA() const { return accessible_; }
  QComboBox* ComboDuree() const { return duree_; }
  QPushButton* Bouton(TypeModeExtraction mode) const;
  TQLCustomGrille* Grille() const { return grille_; }
  TQLSkinCustomDomaine* DomaineExtraction() const { return domaine_; }
  TQLSkinObjetDomaine* ObjetDomaineExtraction() const { return objetDomaine_; }

 public slots:
  // Closing is refused while an in-place entry runs.
  void done(int resultat) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void CheckBoxClic();
  void GroupeTroisEtats(QCheckBox* parent, const std::vector<QCheckBox*>& enfants, bool& garde, bool depuisParent);
  void BtnExtraireClick(QAbstractButton* bouton);
  void RedessinerGrille();
  void Remplir();
  // The day grid over the period, set up again at each change of it.
  void InitialiserGrille();
  void DessinerCellule(int32_t jour, int32_t place, const QRect& r);

  TGardeModeFicheExtraction modeFiche_;
  std::vector<QCheckBox*> etats_;
  QCheckBox *fixe_, *fixeMobiles_, *fixeDetermines_;
  QCheckBox *variable_, *variableMobiles_, *variableCumulables_, *variableDetermines_;
  QCheckBox* depuisListe_;
  bool gardeFixe_ = false, gardeVariable_ = false;
  QRadioButton *auMoinsUne_, *toutes_, *chevauchant_, *dansPlage_;
  QComboBox *ponderation_, *duree_, *proprietaire_, *accessible_;
  QLineEdit *auMoinsProfs_, *auMoinsClasses_;
  TListeChoixExtraction typologies_, regroupements_, sites_;
  QLabel* periodeTexte_;
  TQLMultiListes* multi_;
  std::vector<std::vector<TypeLigneRubriqueExtraction>> rubriques_;
  int32_t listeChoisie_ = 0, ligneChoisie_ = 0;
  TQLSkinObjetDomaine* objetDomaine_;
  TQLSkinCustomDomaine* domaine_;
  TQLCustomGrille* grille_ = nullptr;
  uint32_t placesParJour_ = 1;
  QPushButton *extraire_, *ajouter_, *enlever_, *annuler_;
  uint64_t periode_ = 0;
  std::set<uint32_t> plages_, plagesAuDepart_;
  int32_t jourAncre_ = -1, placeAncre_ = -1;
  bool choisir_ = true;
  std::set<uint32_t> typologiesChoisies_, regroupementsChoisis_, sitesChoisis_;
  bool sitesIncoherents_ = false;
  TCardinalDynArray coursFiche_;
};

// Where the dialog opens on the screen's free area: at its top when the main
// window is no wider than 640 pixels, in its centre otherwise.
QPoint PositionFicheExtraction(const QSize& fiche, int32_t largeurFenetrePrincipale, const QRect& ecran);

// Opens the dialog modally (the menu's "define the extraction").
void DefinirExtractionCours();

}  // namespace vt
