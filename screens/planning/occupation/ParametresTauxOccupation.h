#pragma once
// The occupation settings dialog, opened from the occupation display: what
// counts (extracted courses only, public holidays, unplaced courses), what
// is shown (times, rates, or the occupied time alone; rates over every
// place or over the available ones), and, on a grid of the working days,
// the places of the week that never count, marked by dragging.
//
// The boxes and buttons write the user's settings at once; the grid takes
// effect only on Validate, which refreshes the occupation display. Cancel
// puts back the three display choices as they were at opening; the boxes
// keep what was clicked.

#include <QDialog>
#include <functional>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/planning/occupation/ReglagesOccupation.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vt {

VT_TEXTE(EcrParametresTauxOccupationTitre, "Paramètres du taux d'occupation")
VT_TEXTE(EcrParametresTauxOccupationCBCoursExtrait, "Ne comptabiliser que les cours extraits")
inline const TChaineRessource SupConstComptabiliserCoursNonPlaces{"SupConstComptabiliserCoursNonPlacés",
                                                                 "Comptabiliser les cours non placés"};
inline const TChaineRessource SupConstComptabiliser_les_jours_feries6{"SupConstComptabiliser_les_jours_fériés6",
                                                                     "Comptabiliser les jours fériés"};
VT_TEXTE(EcrParametresTauxOccupationTexte,
         "Cliquez et glissez sur la grille pour choisir les places qui ne sont pas comptabilisées (hachurées).")
VT_TEXTE(SupConstValider, "Valider")
VT_TEXTE(SupConstAnnuler, "Annuler")
VT_TEXTE(SupConstPreferencesDeCalcul, "Préférences de calcul")
VT_TEXTE(SupConstTauxDOccupation, "Taux d'occupation")
VT_TEXTE(EcrParametrePreferenceDonneesApportOccTotale, "Occupation totale")
VT_TEXTE(EcrParametrePreferenceDonneesApportOccPartielle, "Occupation partielle")
VT_TEXTE(EcrParametrePreferenceDonneesApportOccDureeBrute, "Durée occupée seule")

// The week of the grid: the working days (0 Monday .. 6 Sunday) and the places of a day.
struct TypeGrillePlaces {
  std::vector<int> jours;
  uint32_t placesParJour = 0;
  uint32_t placesParHeure = 0;
};
// From the base's working days and grid.
TypeGrillePlaces GrillePlacesCourante();

// The grid of places: one column per working day, one row per place.
class TGrillePlacesOccupation : public QWidget {
  Q_OBJECT
 public:
  TGrillePlacesOccupation(const TypeGrillePlaces& grille, TypePlacesNonComptabilisees& places,
                          QWidget* parent = nullptr);
  // The cell under a point: column and row, false outside.
  bool Cellule(const QPoint& point, int& colonne, int& ligne) const;
  QRect RectCellule(int colonne, int ligne) const;
  uint32_t Place(int colonne, int ligne) const;
  bool Modifiee() const noexcept { return modifiee_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  void Peindre(int colonne, int ligne);
  QRect Zone() const;

  TypeGrillePlaces grille_;
  TypePlacesNonComptabilisees& places_;
  bool peinture_ = false, etat_ = false, modifiee_ = false;
  int ancreColonne_ = 0, ancreLigne_ = 0, colonne_ = -1, ligne_ = -1;
};

class TFicheAffichageParametreTauxOccupation : public QDialog {
  Q_OBJECT
 public:
  explicit TFicheAffichageParametreTauxOccupation(const TypeGrillePlaces& grille, QWidget* parent = nullptr);

  // After Validate: the display to refresh.
  std::function<void()> Actualiser;

  QCheckBox* CaseCoursExtraits() const noexcept { return coursExtraits_; }
  QCheckBox* CaseJoursFeries() const noexcept { return joursFeries_; }
  QCheckBox* CaseCoursNonPlaces() const noexcept { return coursNonPlaces_; }
  QRadioButton* BoutonVolumeHoraire() const noexcept { return volume_; }
  QRadioButton* BoutonTaux() const noexcept { return taux_; }
  QRadioButton* BoutonDureeBrute() const noexcept { return dureeBrute_; }
  QRadioButton* BoutonTotale() const noexcept { return totale_; }
  QRadioButton* BoutonPartielle() const noexcept { return partielle_; }
  QPushButton* BoutonValider() const noexcept { return valider_; }
  QPushButton* BoutonAnnuler() const noexcept { return annuler_; }
  TGrillePlacesOccupation* Grille() const noexcept { return grille_; }
  const TypePlacesNonComptabilisees& Copie() const noexcept { return copie_; }
  // Annuler, Escape and the window's close alike: the display settings as
  // they were at opening.
  void reject() override;

 private:
  void ChoixAffichage();
  void Valider();

  TypePlacesNonComptabilisees copie_;
  uint8_t modeInitial_;
  bool totaleInitiale_;
  QCheckBox *coursExtraits_, *joursFeries_, *coursNonPlaces_;
  QRadioButton *volume_, *taux_, *dureeBrute_, *totale_, *partielle_;
  QPushButton *valider_, *annuler_;
  TGrillePlacesOccupation* grille_;
};

}  // namespace vt
