#pragma once
// The shape of a new base's weekly grid: its working days, its hours per
// day and its time step. The dialog edits the creation parameters in place;
// the file manager then creates the base from them, or gives up on Cancel.

#include <cstdint>

#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QRadioButton;

namespace vt {

class TSupParametrageCreationBase;
class TQLbsSkinComboBox;
class TQLbsSkinButton;

VT_TEXTE(EcrParamTitreFenetre, "Paramètres de la grille horaire")
VT_TEXTE(EcrParamChoixJoursOuvre, "Jours ouvrés")
VT_TEXTE(EcrParamChoixPlageHoraire, "Amplitude de la journée")
VT_TEXTE(EcrParamChoixPasHoraire, "Pas horaire")
VT_TEXTE(EcrParamMinutes, "minutes")
VT_TEXTE(EcrParamHeure, "heure")
VT_TEXTE(SupConstHeures, "heures")

// The seven weekdays in one row; a press on a day toggles it in the set at
// once. Days outside the set are drawn on grey.
class TLigneJoursOuvres : public QWidget {
  Q_OBJECT
 public:
  explicit TLigneJoursOuvres(QWidget* parent = nullptr);
  void Lier(uint8_t* jours) { jours_ = jours; update(); }
  // The day (1 to 7) under a point, 0 when none.
  int32_t JourAuPoint(const QPoint& p) const;
  QRect RectangleJour(int32_t jour) const;
  static constexpr int32_t LargeurJour = 47;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  uint8_t* jours_ = nullptr;
};

class TFicheParametresAutorisations : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheParametresAutorisations(QWidget* parent = nullptr);
  void Initialiser(bool sansAide, TSupParametrageCreationBase& parametres);

  TQLbsSkinComboBox* ComboHeures() const { return heures_; }
  // 0: 10 minutes, 1: 15 minutes, 2: 30 minutes, 3: one hour.
  QRadioButton* BoutonPas(int32_t i) const { return pas_[i]; }
  TLigneJoursOuvres* ListeJoursOuvres() const { return jours_; }
  TQLbsSkinButton* OKBtn() const { return ok_; }
  TQLbsSkinButton* CancelBtn() const { return annuler_; }

 private:
  void Valider();
  TSupParametrageCreationBase* parametres_ = nullptr;
  TQLbsSkinComboBox* heures_;
  QRadioButton* pas_[4];
  TLigneJoursOuvres* jours_;
  TQLbsSkinButton* ok_;
  TQLbsSkinButton* annuler_;
};

// Shows the dialog modally over the parameters; true when closed with OK.
bool DemanderParametresGrille(bool sansAide, TSupParametrageCreationBase& parametres);

}  // namespace vt
