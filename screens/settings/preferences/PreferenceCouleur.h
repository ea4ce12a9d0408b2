#pragma once
// The colour page of the preferences (tab CCOU): the colour set of the main
// work group (taken at once), of the windows and of the course sheet (left in
// the preferences window, which applies them when it goes), and the colour
// of the active period. A preview paints a sample list with the set looked at.

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/courses/rules/EnteteFiche.h"
#include "ui/toolkit/skin/Couleurs.h"

class QComboBox;
class QLabel;
class QRadioButton;

namespace vt {

class TFicheOnglets;
class TGroupeDeTravail;
class TGroupeDeTravailVT;
class TQLbsSkinButton;
class TQLbsSkinComboBox;
class TQLbsSkinData;
class TQLControleOngletsEtAffichages;
class TQLSkinListe;
class TQLSkinPanelTitre;

VT_TEXTE(EcrPreferenceCouleurPanelTitre, "Couleurs")
VT_TEXTE(EcrPreferenceCouleurChoixCouleur, "Choisissez les couleurs :")
VT_TEXTE(EcrPreferenceCouleurCouleurParDefaut, "Couleurs par défaut")
VT_TEXTE(EcrPreferenceCouleurApercuCouleur, "Aperçu :")
VT_TEXTE(EcrPreferenceCouleurChoixCouleurPeriodeActive, "Couleur de la période active")
VT_TEXTE(EcrPreferenceCouleurReglettePeriodeActive, "Sur la réglette des semaines")
VT_TEXTE(SupConstEcranPrincipal, "Écran principal")
VT_TEXTE(SupConstFenetre, "Fenêtres")
VT_TEXTE(EcrPreferenceCouleurBlanc, "Blanc")
VT_TEXTE(EcrPreferenceCouleurMarron, "Marron")
VT_TEXTE(EcrPreferenceCouleurOrange, "Orange")
VT_TEXTE(EcrPreferenceCouleurRose, "Rose")
VT_TEXTE(EcrPreferenceCouleurVertEau, "Vert d'eau")
VT_TEXTE(EcrPreferenceCouleurVioline, "Violine")
VT_TEXTE(FrameDemoCouleurPanelTitre, "Titre")
VT_TEXTE(FrameDemoCouleurButton, "Bouton")
VT_TEXTE(FrameDemoCouleurNomMatiere, "Mathématiques")
VT_TEXTE(FrameDemoCouleurLigneTotal, "Total")

// The six colours of the active period ($BBGGRR), in the combo's order.
struct TypeCouleurPeriode {
  const TChaineRessource* texte;
  uint32_t couleur;
};
const std::vector<TypeCouleurPeriode>& CouleursPeriodeActive();
// The item of a stored colour; -1 when it is none of the six.
int32_t IndiceCouleurPeriode(uint32_t couleur);

// The main window's work group "PRINCIPAL"; installed by the program (null
// without a main window).
std::function<TGroupeDeTravail*()>& PortGroupePrincipal();

// A sample of a colour set, made of the program's own skinned controls in
// that set: a title, the main window's tab strip over a private work group,
// a list of a subject's weeks, a combo box and a button.
class TFrameDemoCouleurs : public QWidget {
  Q_OBJECT
 public:
  TFrameDemoCouleurs(const TJeuxCouleurs& jeu, QWidget* parent);
  ~TFrameDemoCouleurs() override;
  const TJeuxCouleurs& Jeu() const { return jeu_; }
  TGroupeDeTravailVT* Groupe() const { return groupe_.get(); }
  TQLControleOngletsEtAffichages* Onglets() const { return onglets_; }
  TQLSkinListe* SkinListe() const { return liste_; }
  TQLSkinPanelTitre* PanelTitre() const { return titre_; }
  TQLbsSkinButton* SkinButton() const { return bouton_; }
  TQLbsSkinComboBox* SkinComboBox() const { return combo_; }
  TQLbsSkinData* Skin() const { return skin_.get(); }

 private:
  TJeuxCouleurs jeu_;
  std::unique_ptr<TGroupeDeTravailVT> groupe_;
  std::unique_ptr<TQLbsSkinData> skin_;
  QWidget* conteneur_ = nullptr;
  TQLSkinPanelTitre* titre_ = nullptr;
  TQLControleOngletsEtAffichages* onglets_ = nullptr;
  TQLSkinListe* liste_ = nullptr;
  TQLbsSkinComboBox* combo_ = nullptr;
  TQLbsSkinButton* bouton_ = nullptr;
};

class TFramePreferenceCouleur : public QWidget {
  Q_OBJECT
 public:
  explicit TFramePreferenceCouleur(QWidget* parent = nullptr);
  ~TFramePreferenceCouleur() override;
  // The combo of a row (IDSKINGT, IDSKINGRIS, IDSKINFC); null when absent.
  QComboBox* Combo(const char* nom) const;
  QComboBox* CBChoixCouleurPeriode() const { return periode_; }
  QWidget* ButtonCouleursParDefaut() const { return defaut_; }
  TFrameDemoCouleurs* Apercu() const { return apercu_; }
  // Makes the combo's set apply, as a choice in its list does.
  void Choisir(QComboBox* combo, int index);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  struct Rangee {
    QRadioButton* radio;
    QComboBox* combo;
  };
  void AjouterRangee(int32_t haut, const TChaineRessource& texte, const char* nom, const std::string& jeu);
  void Apercevoir(const TJeuxCouleurs& jeu);
  TFicheOnglets* Fiche() const;
  void Selectionner(const char* nom, const std::string& jeu);

  QWidget* conteneur_;
  QWidget* demo_;
  QLabel* nomCouleur_;
  QComboBox* periode_;
  QWidget* defaut_;
  TFrameDemoCouleurs* apercu_ = nullptr;
  std::vector<Rangee> rangees_;
  TGroupeDeTravail* principal_ = nullptr;
  std::string noteePrincipal_;
  bool notee_ = false;
};

}  // namespace vt
