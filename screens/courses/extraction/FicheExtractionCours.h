#pragma once
// The course-extraction dialog: the planner composes the criteria of
// ExtractionCours.h and applies them in replace, add or remove mode. The
// dialog holds no extraction logic: it fills the criteria and runs the walk.

#include <QPointer>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "screens/courses/extraction/ExtractionCours.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace vt {
class TQLSkinCustomDomaine;
class TListesRubriquesFiche;
}

namespace vt {

// The rows the dialog lists, answered by the tables of the base.
struct TPortsDialogueExtraction {
  using TLignes = std::vector<std::pair<uint32_t, std::string>>;
  std::function<TLignes()> Ponderations, Typologies, Regroupements, Sites;
  // Every user's login (the owner combo), in the users' order.
  std::function<std::vector<std::string>()> Utilisateurs;
  // The week grid: the working days' names and the places of a day.
  std::function<std::vector<std::string>()> Jours;
  std::function<uint32_t()> PlacesParJour;
  // The label of a duration in half places.
  std::function<std::string(uint32_t demiPlaces)> LibelleHeure;
  // The resources chosen in the criteria sheet (the rubric editor of the
  // course sheet fills it); the subjects likewise.
  std::function<std::set<uint32_t>()> RessourcesChoisies, MatieresChoisies;
};
TPortsDialogueExtraction& PortsDialogueExtraction();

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

  QCheckBox* CheckBox(const char* nom) const;
  QRadioButton* RadioAuMoinsUne() const { return auMoinsUne_; }
  QRadioButton* RadioToutes() const { return toutes_; }
  QRadioButton* RadioChevauchant() const { return chevauchant_; }
  QRadioButton* RadioDansPlage() const { return dansPlage_; }
  QComboBox* ComboProprietaire() const { return proprietaire_; }
  QComboBox* ComboAccessibleA() const { return accessible_; }
  QComboBox* ComboDuree() const { return duree_; }
  QPushButton* Bouton(TypeModeExtraction mode) const;
  QTableWidget* Grille() const { return grille_; }
  // The criteria sheet's subjects and resources.
  TListesRubriquesFiche* ListesRubriques() const { return listesRubriques_; }
  TQLSkinCustomDomaine* DomaineExtraction() const { return domaine_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void CheckBoxClic();
  void GroupeTroisEtats(QCheckBox* parent, const std::vector<QCheckBox*>& enfants, bool& garde, bool depuisParent);
  void BtnExtraireClick(QAbstractButton* bouton);
  void RedessinerGrille();
  void Remplir();

  TGardeModeFicheExtraction modeFiche_;
  std::vector<QCheckBox*> etats_;
  QCheckBox *fixe_, *fixeMobiles_, *fixeDetermines_;
  QCheckBox *variable_, *variableMobiles_, *variableCumulables_, *variableDetermines_;
  QCheckBox* depuisListe_;
  bool gardeFixe_ = false, gardeVariable_ = false;
  QRadioButton *auMoinsUne_, *toutes_, *chevauchant_, *dansPlage_;
  QComboBox *ponderation_, *duree_, *proprietaire_, *accessible_;
  QLineEdit *auMoinsProfs_, *auMoinsClasses_;
  QListWidget *typologies_, *regroupements_, *sites_;
  QLabel *periodeTexte_, *ressources_;
  TListesRubriquesFiche* listesRubriques_ = nullptr;
  TQLSkinCustomDomaine* domaine_;
  QTableWidget* grille_;
  QPushButton *extraire_, *ajouter_, *enlever_, *annuler_;
  uint64_t periode_ = 0;
  std::set<uint32_t> plages_, plagesAuDepart_;
  int32_t jourAncre_ = -1, placeAncre_ = -1;
  bool choisir_ = true;
  std::set<uint32_t> typologiesChoisies_, regroupementsChoisis_, sitesChoisis_;
  bool sitesIncoherents_ = false;
  TCardinalDynArray coursFiche_;
};

// Opens the dialog modally (the menu's "define the extraction").
void DefinirExtractionCours();

}  // namespace vt
