#pragma once
// The "presentation" part of the grid print dialogs (timetables, plannings,
// occupation): the font and the sizes of each kind of text of a printed
// grid, how hours are shown, the extra lines of the grid, the colouring of
// the courses and the maximum width of the slice axis. It edits in place the
// options of the report's first printable, a product grid printable, and
// keeps the sheet sketch in step; the print screens re-parent its four
// panels into their own boxes. Its rules, on the options alone: the wished
// and minimum sizes of the fonts kept in order, the bounds of the slice
// axis' width on the page, and the course colouring's buttons (with the
// site colourings when sites are managed).

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/text/Textes.h"
#include "printing/rules/Options.h"
#include "ui/toolkit/forms/SkinFrame.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vt {

VT_TEXTE(FrameImpressionGrillePresentation_RS_ValeurImpossible, "Valeur impossible !")
VT_TEXTE(FrameImpressionGrillePresentation_RS_LargeurMaxTranche_SS,
         "En tenant compte du format d'impression et des marges, la largeur maximale sur l'axe vertical doit "
         "être comprise entre %s et %s cm.")
VT_TEXTE(FrameImpressionGrillePresentation_RS_TailleCours, "Taille dans les cours")
VT_TEXTE(FrameImpressionGrillePresentation_RS_Souhaitee, "Souhaitée :")
VT_TEXTE(FrameImpressionGrillePresentation_RS_MinimaleAutorisee, "Minimale autorisée :")
VT_TEXTE(FrameImpressionGrillePresentation_RS_TailleRessources, "Taille pour le nom des ressources")
VT_TEXTE(FrameImpressionGrillePresentation_RS_LargeurMaxTranche, "Largeur maximale sur l'axe vertical :")
VT_TEXTE(FrameImpressionGrillePresentation_RS_Cm, "cm")
VT_TEXTE(FrameImpressionGrillePresentation_RS_TailleTitreGrille, "Taille pour le titre de grille")
VT_TEXTE(FrameImpressionGrillePresentation_RS_AutresTailles, "Autres tailles")
VT_TEXTE(FrameImpressionGrillePresentation_RS_InfosCompl, "Info. compl. et pied de grille :")
VT_TEXTE(FrameImpressionGrillePresentation_RS_InfosComplAide, "Informations complémentaires (onglet \"Contenu\")")
VT_TEXTE(FrameImpressionGrillePresentation_RS_PiedDePage, "Pied de page :")
VT_TEXTE(EcrImpressionEmploiHorairesModifier, "Modifier les horaires")
VT_TEXTE(EcrImpressionEmploiHorairesSurLaGrille, "Sur la grille")
VT_TEXTE(EcrImpressionEmploiHorairesDansLesCours, "Dans les cours")
VT_TEXTE(EcrImpressionEmploiQuadrillage, "Quadrillage")
VT_TEXTE(EcrImpressionEmploiTraitsMiJournee, "Traits de mi-journée")
VT_TEXTE(EcrImpressionEmploiEncadrerHoraires, "Encadrer les horaires")
VT_TEXTE(EcrImpressionEmploiEncadrerJours, "Encadrer les jours")
VT_TEXTE(EcrImpressionEmploiCouleurFond, "Couleur de fond")
VT_TEXTE(EcrImpressionEmploiCouleurTexte, "Couleur du texte")
inline const TChaineRessource PresentationSupConstAucune{"SupConstAucune1", "Aucune"};
inline const TChaineRessource PresentationSupConstSite{"SupConstSite1", "Site"};
inline const TChaineRessource PresentationSupConstAutre{"SupConstAutre1", "Autre"};

class TRapport;
class TImprimableGrilleVT;
class TOptionsImprimableGrilleVT;
class TQLSkinImpressionPrevi;

// What the frame opens above itself: the settings window on a group and a
// page, filled at start by the settings screens.
struct TPortsPresentationGrille {
  std::function<void(const std::string& groupe, const std::string& onglet)> OuvrirFicheParametres;
};
TPortsPresentationGrille& PortsPresentationGrille();

namespace presentation {

// The wished size of a font with a minimum the user sees: a wished size
// below the minimum lowers it.
void FixerTailleSouhaitee(TPoliceImpression& police, int32_t taille);
// A minimum above the wished size raises it.
void FixerTailleMin(TPoliceImpression& police, int32_t taille);
// A font whose minimum no combo shows (comment, page foot): the wished size
// is stored; below half the minimum plus one, the minimum follows it.
void FixerTailleSansMinimum(TPoliceImpression& police, int32_t taille);

// The upper bound of the slice axis' width in centimetres: a third of the
// usable width of the page (millimetres: page size, the report's
// orientation, its left and right margins), at least 1.
long double BorneLargeurMaxTranche(int32_t largeurPageMm, int32_t hauteurPageMm, bool paysage,
                                   long double margeGaucheMm, long double margeDroiteMm);
// The value kept: within [1, bound]; `horsBornes` tells that it was not.
long double BornerLargeurMaxTranche(long double valeur, long double borne, bool& horsBornes);

// The buttons of a course colouring: none, background or text, and the
// sub-button (0 subject, 1 course type, 2 site, 3 one colour); -1 none.
struct TypeBoutonsCouleur {
  bool Aucune = false, Fond = false, Texte = false;
  int32_t SousBouton = -1;
  bool operator==(const TypeBoutonsCouleur&) const = default;
};
// Without site management a site colouring is shown as the subject's.
uint8_t CouleurAffichee(uint8_t couleur, bool gestionSites);
TypeBoutonsCouleur BoutonsCouleur(uint8_t couleur);
// The colouring a click on the background (text) button gives from the
// sub-button checked (-1: the subject's is checked).
uint8_t CouleurDuFond(int32_t sousBouton);
uint8_t CouleurDuTexte(int32_t sousBouton);

}  // namespace presentation

class TFrameImpGrillePresentation : public TQLSkinFrame {
  Q_OBJECT
 public:
  explicit TFrameImpGrillePresentation(QWidget* parent = nullptr);

  // The report's first printable must be a product grid printable.
  void Initialiser(TRapport& rapport, TQLSkinImpressionPrevi* apercu);
  void LibelleCadreJours(const QString& texte);
  void AfficherCadreHoraires(bool visible);
  // The saved width applied again within the current bounds, silently.
  void AfficherLargeurMaxTranche(TRapport* rapport);
  void LibelleTailleTranche(const QString& texte);
  void AfficherTailleTranche(bool visible);
  void ActiverLargeurMaxTranche(bool actif);
  void ActualiserApercu();
  // The value kept within the page's bounds and shown; with the warning,
  // the user is told the bounds when it was outside them.
  void AppliquerLargeurMaxTranche(long double valeur, bool avertir);
  // The entry in place over the width's edit.
  void EditerLargeurMaxTranche();

  QWidget* PanelPolice() const { return panelPolice_; }
  QWidget* PanelHoraire() const { return panelHoraire_; }
  QWidget* PanelLigneGrille() const { return panelLignes_; }
  QWidget* PanelCouleurs() const { return panelCouleurs_; }
  QWidget* PanelTaillePoliceTranche() const { return panelTranche_; }
  QComboBox* ComboBoxNomPolice() const { return nomPolice_; }
  QComboBox* ComboBoxTaillePolice() const { return taille_; }
  QComboBox* ComboBoxTailleMinPolice() const { return tailleMin_; }
  QComboBox* ComboBoxTaillePoliceTitreDeGrille() const { return titre_; }
  QComboBox* ComboBoxTailleMinPoliceTitreDeGrille() const { return titreMin_; }
  QComboBox* ComboBoxTaillePoliceTranche() const { return tranche_; }
  QComboBox* ComboBoxTaillePoliceTrancheMin() const { return trancheMin_; }
  QComboBox* ComboBoxTaillePoliceInfosEtPiedDeGrille() const { return infos_; }
  QComboBox* ComboBoxTaillePolicePiedDePage() const { return pied_; }
  QLineEdit* EditLargeurMaxTranche() const { return largeur_; }
  QRadioButton* RadioButtonHorairesGrille() const { return horairesGrille_; }
  QRadioButton* RadioButtonHorairesCours() const { return horairesCours_; }
  QPushButton* BtnModifierHoraire() const { return modifierHoraire_; }
  QCheckBox* CheckBoxLignesGrille() const { return lignesGrille_; }
  QCheckBox* CheckBoxLignesDemiPension() const { return demiPension_; }
  QCheckBox* CheckBoxCadreJours() const { return cadreJours_; }
  QCheckBox* CheckBoxCadreHoraires() const { return cadreHoraires_; }
  QRadioButton* RadioButtonCouleurAucune() const { return aucune_; }
  QRadioButton* RadioButtonFondCouleur() const { return fond_; }
  QRadioButton* RadioButtonTexteCouleur() const { return texte_; }
  // Sub-buttons: 0 subject, 1 course type, 2 site, 3 one colour (background only).
  QRadioButton* SousBoutonFond(int32_t i) const { return sousFond_[i]; }
  QRadioButton* SousBoutonTexte(int32_t i) const { return sousTexte_[i]; }
  QLabel* PanelCouleurFondUni() const { return couleurUni_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  TImprimableGrilleVT* Imprimable() const;
  void ActiverFondCouleur(bool actif);
  // The background (or text) colouring chosen: its sub-buttons enabled, the
  // first one checked when none is, the other side's disabled.
  void ChoisirCouleurPrincipale(bool fond);
  void ActiverTexteCouleur(bool actif);
  void ActualiserPanneauCouleur();
  void PeindrePanneauCouleur();
  void ChoisirCouleurUnie();
  void FixerCouleur(uint8_t couleur);
  void ChangerTaille(QComboBox* combo);
  // The desired and smallest sizes of the courses', titles' and slices'
  // fonts from the options: a change to one may move the other of its pair.
  void AfficherTaillesAppariees(const TOptionsImprimableGrilleVT& o);
  int32_t SousBoutonCoche(QRadioButton* const (&boutons)[4], int32_t nombre) const;

  TRapport* rapport_ = nullptr;
  TQLSkinImpressionPrevi* apercu_ = nullptr;
  bool gestionSites_ = false;
  QWidget *panelPolice_ = nullptr, *panelHoraire_ = nullptr, *panelLignes_ = nullptr, *panelCouleurs_ = nullptr;
  QWidget *panelTranche_ = nullptr, *panelTitreEtAutres_ = nullptr;
  QComboBox *nomPolice_ = nullptr, *taille_ = nullptr, *tailleMin_ = nullptr, *titre_ = nullptr, *titreMin_ = nullptr,
            *tranche_ = nullptr, *trancheMin_ = nullptr, *infos_ = nullptr, *pied_ = nullptr;
  QLabel *labelLargeur_ = nullptr, *labelCm_ = nullptr, *labelTailleTranche_ = nullptr;
  QLineEdit* largeur_ = nullptr;
  QRadioButton *horairesGrille_ = nullptr, *horairesCours_ = nullptr;
  QPushButton* modifierHoraire_ = nullptr;
  QCheckBox *lignesGrille_ = nullptr, *demiPension_ = nullptr, *cadreJours_ = nullptr, *cadreHoraires_ = nullptr;
  QRadioButton *aucune_ = nullptr, *fond_ = nullptr, *texte_ = nullptr;
  QRadioButton* sousFond_[4] = {};
  QRadioButton* sousTexte_[4] = {};
  QLabel* couleurUni_ = nullptr;
};

}  // namespace vt
