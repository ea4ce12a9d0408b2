#pragma once
// The tick picker of diplomas with their TD and options: the user ticks the
// diplomas and parts the selected students or teachers belong to; a grey
// tick says only some of them do. The student and teacher pickers derive
// from it and fill its three hooks:
//
//   class TMonPicker : public TFicheSelectionAvecCocheEtDeploie {
//     void InitialiseCoche() override;   // AjouterLigne... once per object and assignment
//     bool ValidationListe() override;   // applies the modified ticks
//   };
//   picker.Lignes().NombreObjets = n;
//   picker.AjouterLigne(...) for every diploma and part, then picker.AfficherSelectionDeploie(true);

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/selection/rules/CochesDeploie.h"
#include "ui/lists/core/ListeAbstraite.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QLabel;

namespace vt {

class TQLSkinListe;
class TQLSkinCheckBox;
class TQLbsSkinButton;
class TQLPopupMenu;

VT_TEXTE(EcrAffLstPartiesDiplomeTDOption, "Diplômes, TD et options")
VT_TEXTE(FicheSelectionAvecCocheEtDeploieAffectation, "Affectation")
VT_TEXTE(SupColonNomLong, "Nom")
VT_TEXTE(SupColonEffEleveCourt, "Eff.")

class TFicheSelectionAvecCocheEtDeploie : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheSelectionAvecCocheEtDeploie(QWidget* parent = nullptr);

  // The hooks of the student and teacher pickers.
  virtual bool ValidationListe() { return true; }
  virtual void InitialiseCoche() {}
  virtual bool DeselectionneTDOptionLorsDeselectionDiplome() { return true; }

  TLignesCochesDeploie& Lignes() { return lignes_; }
  // The rows on screen, in order.
  const std::vector<TLigneCocheDeploie*>& Affichees() const { return affichees_; }
  // Builds the rows (the hook counts the ticks), sorts by the kept order,
  // unfolds the ticked groups and shows the form modally.
  int32_t AfficherSelectionDeploie(bool avecEntete);
  // The diplomas' extracted state, for "Uniquement les extraits".
  std::function<bool(uint32_t diplome)> DiplomeExtrait;
  // The diploma families of the sort menu (number, name) and what the
  // family orders ask of them; both empty by default.
  std::function<std::vector<std::pair<int32_t, std::string>>()> FamillesDiplomes;
  TFamillesCoches Familles;
  void Trier(int32_t ordre);
  static int32_t& TriCourant();
  TQLPopupMenu* ConstruireMenuTri();

  TQLSkinListe* ListePartieDiplome() const { return liste_; }
  TQLSkinCheckBox* CaseExtrait() const { return extrait_; }
  QLabel* LabelTri() const { return labelTri_; }
  TQLbsSkinButton* BoutonValider() const { return valider_; }
  // A click on a data row (from 1) in a column (1 tick, 2 name), as the
  // list's click gives it.
  void CliquerCellule(int32_t ligne, int32_t colonne);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Actualiser();
  TQLPopupMenu* menuTri_ = nullptr;
  TLignesCochesDeploie lignes_;
  std::vector<TLigneCocheDeploie*> affichees_;
  QWidget* entete_;
  TQLSkinCheckBox* extrait_;
  QLabel* labelTri_;
  TQLSkinListe* liste_;
  TQLbsSkinButton* valider_;
  TQLbsSkinButton* annuler_;
};

}  // namespace vt
