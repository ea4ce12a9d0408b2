#pragma once
// The display "LIENS" of the diplomas tab: for the one diploma or part
// selected in the list, the other parts of its diploma and (when the base
// manages students) the diplomas and parts of other diplomas its students
// follow, each with the link that forbids simultaneous courses of the two.
// A click switches the link; the pencils put or remove links in one go; the
// parameters say whether links follow the students.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/resources/rules/LiensDiplome.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QLabel;

namespace vt {

class TQLSkinListe;
class TQLSkinPanelTitre;
class TQLSkinRadioButton;
class TQLFlatBoutonImage;

VT_TEXTE(EcrAffLiensTitreBandeJaune, "Liens interdisant des cours simultanés")
VT_TEXTE(EcrAffLiensTitreAutresClasses, "Liens avec les autres diplômes des étudiants")
VT_TEXTE(EcrAffLiensTitreClasses, "Liens entre les parties du diplôme")
VT_TEXTE(EcrAffLiensAucuneSelection, "Sélectionnez un seul diplôme ou une seule partie.")
VT_TEXTE(EcrAffLiensAucuneSelectionSansDiplome, "Sélectionnez une seule partie (TD ou option).")
VT_TEXTE(EcrParamLiensParametresDesLiens, "Paramètres des liens")
VT_TEXTE(EcrAffLiensSaisieLienHint, "Mettre ou enlever des liens")
VT_TEXTE(EcrAffLiensDiplomeSelectionne, "Diplôme sélectionné")
VT_TEXTE(EcrAffLiensTDSelectionne, "Partie sélectionnée")
VT_TEXTE(EcrAffLiensAutresTDDe, "Autres parties de")
VT_TEXTE(EcrAffLiensListeDePartieOuDiplome, "Diplômes et parties")
VT_TEXTE(EcrSaisieLienTitre, "Saisie des liens")
VT_TEXTE(EcrSaisieLienMettreLien, "Mettre un lien")
VT_TEXTE(EcrSaisieLienEnleverLien, "Enlever le lien")
VT_TEXTE(EcrSaisieLienEntreSelection, "avec les parties sélectionnées")
VT_TEXTE(EcrSaisieLienEntreTous, "avec toutes les parties")
VT_TEXTE(EcrSaisieLienEntreSelectionDiplome, "avec les diplômes et parties sélectionnés")
VT_TEXTE(EcrSaisieLienEntreTousDiplome, "avec tous les diplômes et parties")
VT_TEXTE(EcrParamLiensSuppressionManuelle, "Dans tous les cas, la suppression des liens est manuelle.")
VT_TEXTE(EcrAffLiensGererLiensDiplome, "Gérer les liens du diplôme")
VT_TEXTE(EcrAffLiensGererLiensAutresClasses, "Gérer les liens avec les autres diplômes :")
VT_TEXTE(EcrAffLiensEnPrenantEnCompte, "en prenant en compte les étudiants affectés aux TD")
VT_TEXTE(EcrAffLiensEnPrenantEnCompte2, "en prenant en compte les étudiants")
VT_TEXTE(EcrAffLiensSansPrendreEnCompte, "sans prendre en compte les étudiants")

class TFicheAffichageLiens : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  enum TListe : uint8_t { LLiens, LAutres };
  explicit TFicheAffichageLiens(QWidget* parent);
  ~TFicheAffichageLiens() override;

  TQLSkinListe* Liste(TListe l) const noexcept { return l == LLiens ? liens_ : autres_; }
  QLabel* Message() const noexcept { return message_; }
  TQLFlatBoutonImage* Crayon(TListe l) const noexcept { return crayons_[l]; }
  // The picture of the rule in force after a title (the diploma's after the
  // first list's, the base's after the second's); a click opens the
  // parameters.
  QLabel* ImageRegle(TListe l) const noexcept { return imagesRegles_[l]; }
  // The band's configuration button, shown under student management.
  TQLFlatBoutonImage* BtnParam() const;
  uint32_t Reference() const noexcept { return reference_; }
  bool DiplomeSelectionne() const noexcept { return diplomeSelectionne_; }
  // The rows: the reference and the other resource of each, and whether it
  // was linked when built.
  size_t NombreLignes(TListe l) const;
  uint32_t AutreDeLaLigne(TListe l, size_t ligne) const;
  // A click on a data row (from 0): the link switched, then the refresh.
  void Basculer(TListe l, size_t ligne);
  // The link entry over a list; the link parameters.
  void OuvrirSaisie(TListe l);
  void OuvrirParametres();

  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille taille, const QRect& disponible, const QRect& zone) override;
  void Masquer() override;
  void Actualiser(int32_t code) override;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void DeclarerColonnes(TListe l);
  void DessinerCellule(TListe l, int32_t colonne, int32_t aRow, const QRect& rect, bool selectionnee);
  void MasquerLiens();
  void Disposition();

  TEtatAffichageLiens etat_;
  bool visibles_ = true;
  bool diplomeSelectionne_ = false;
  uint32_t reference_ = 0;
  TQLSkinPanelTitre* titre_;
  QLabel* message_;
  QLabel* titreClasses_;
  QLabel* titreAutres_;
  TQLSkinListe* liens_;
  TQLSkinListe* autres_;
  TQLFlatBoutonImage* crayons_[2];
  QLabel* imagesRegles_[2];
};

// The link entry: links put or removed between the reference and the
// selected rows or all rows of one of the display's lists.
class TFicheSaisieLien : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  TFicheSaisieLien(TFicheAffichageLiens* affichage, TFicheAffichageLiens::TListe liste);
  TQLSkinRadioButton* MettreSelection() const noexcept { return choix_[0]; }
  TQLSkinRadioButton* MettreTous() const noexcept { return choix_[1]; }
  TQLSkinRadioButton* EnleverSelection() const noexcept { return choix_[2]; }
  TQLSkinRadioButton* EnleverTous() const noexcept { return choix_[3]; }
  void Valider();

 private:
  TFicheAffichageLiens* affichage_;
  TFicheAffichageLiens::TListe liste_;
  TQLSkinRadioButton* choix_[4];
};

// The two rules by which links follow the students: the selected diploma's
// and the base's; each change applies at once.
class TFicheParamLiens : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  TFicheParamLiens(QWidget* parent, uint32_t diplome);
  TQLSkinRadioButton* SelonEleves(bool oui) const noexcept { return oui ? diplome_[0] : diplome_[1]; }
  TQLSkinRadioButton* SelonAutresClasses(bool oui) const noexcept { return oui ? base_[0] : base_[1]; }
  // The picture over the start of a choice's caption (1 to 4: the diploma's
  // rule with, without the students, then the base's).
  QLabel* Image(int32_t n) const noexcept { return n >= 1 && n <= 4 ? images_[n - 1] : nullptr; }
  void ChoisirRegleDiplome(bool voulu);
  void ChoisirRegleBase(bool voulu);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void CocherOptions();
  uint32_t diplome_numero_;
  TQLSkinRadioButton* diplome_[2];
  TQLSkinRadioButton* base_[2];
  QLabel* images_[4] = {};
  std::function<void()> clicsImages_[4];
};

// Registers "TFicheAffichageLiens".
void InstallerAffichageLiens();

}  // namespace vt
