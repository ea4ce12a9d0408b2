#pragma once
// The dialog that moves a window's columns between "available" and "shown",
// orders the shown ones and may ask for the default widths. It works on its
// own copy of the caller's set: the caller's set changes only on Validate.

#include <QDialog>

#include "foundation/text/Textes.h"
#include "screens/courses/detail/Colonnes.h"

class QListWidget;
class QPushButton;

namespace vt {

VT_TEXTE(EcrColonneFicheEditionDesListes, "Personnaliser la liste")
VT_TEXTE(EcrColonneDisponibles, "Colonnes disponibles")
VT_TEXTE(EcrColonneAffichees, "Colonnes affichées")
VT_TEXTE(EcrColonneLargeursParDefaut, "Largeurs par défaut")
VT_TEXTE(SupConstTous1, "Tous >")
// The key SupConstAucun1 of data/typologies/SupTypologieCours.h, under a name of
// this dialog, with the button's own default.
inline const TChaineRessource ChoixColonnesAucun{"SupConstAucun1", "< Aucun"};

class TFicheChoixColonne : public QDialog {
  Q_OBJECT
 public:
  TFicheChoixColonne(const TColonnes& colonnes, bool deuxColonnes, QWidget* parent = nullptr);

  const TColonnes& Colonnes() const noexcept { return colonnes_; }
  bool LargeursParDefautDemandees() const noexcept { return largeursParDefaut_; }

  QListWidget* ListeDisponibles() const noexcept { return disponibles_; }
  QListWidget* ListeAffichees() const noexcept { return affichees_; }
  QPushButton* BoutonPasser() const noexcept { return passer_; }
  QPushButton* BoutonRendre() const noexcept { return rendre_; }
  QPushButton* BoutonTous() const noexcept { return tous_; }
  QPushButton* BoutonAucun() const noexcept { return aucun_; }
  QPushButton* BoutonMonter() const noexcept { return monter_; }
  QPushButton* BoutonDescendre() const noexcept { return descendre_; }
  QPushButton* BoutonLargeurs() const noexcept { return largeurs_; }
  QPushButton* BoutonValider() const noexcept { return valider_; }
  QPushButton* BoutonAnnuler() const noexcept { return annuler_; }

 private:
  void Remplir();
  void Rendre(QListWidget* de, bool visible, bool tout);
  void Deplacer(int sens);

  TColonnes colonnes_;
  bool deuxColonnes_;
  bool largeursParDefaut_ = false;
  QListWidget *disponibles_, *affichees_;
  QPushButton *passer_, *rendre_, *tous_, *aucun_, *monter_, *descendre_, *largeurs_, *valider_, *annuler_;
};

// Answers true on Validate, the caller's set then replaced; the default
// widths are asked only when the user clicked for them and validated.
bool ChoisirColonnes(TColonnes& colonnes, bool deuxColonnes, bool& largeursParDefaut, QWidget* parent = nullptr);

}  // namespace vt
