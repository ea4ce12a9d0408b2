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
#include "screens/selection/SelectionCoches.h"

namespace vt {


VT_TEXTE(EcrAffLstPartiesDiplomeTDOption, "Diplômes, TD et options")
VT_TEXTE(FicheSelectionAvecCocheEtDeploieAffectation, "Affectation")
VT_TEXTE(SupColonNomLong, "Nom")
VT_TEXTE(SupColonEffEleveCourt, "Eff.")

VT_TEXTE(EcrAffLstPartiesHintNbEtu, "Nombre d'élèves")

// The plain tick picker's form, with the sort label of "Trier par", four
// columns (tick, name, count, a white column under the scroll bar's width)
// and its own rows.
class TFicheSelectionAvecCocheEtDeploie : public TFicheSelectionAvecCoche {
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
  // unfolds the ticked groups, centres the form on the main window and shows
  // it modally.
  int32_t AfficherSelectionDeploie(bool avecEntete);

  // The diplomas' extracted state, for "Uniquement les extraits".
  std::function<bool(uint32_t diplome)> DiplomeExtrait;
  // The diploma families of the sort menu (number, name), what the family
  // orders ask of them and the names of the sub-families' headers; taken
  // from PortsSelectionAvecCoche when the picker is made.
  std::function<std::vector<std::pair<int32_t, std::string>>()> FamillesDiplomes;
  TFamillesCoches Familles;
  std::function<std::string(int32_t sousFamille)> NomSousFamille;
  // A header row for every sub-family a diploma row has in a diploma
  // family, in increasing number, and the one of the diplomas without
  // sub-family; none without diploma families.
  void AjouterRubriques();
  void Trier(int32_t ordre);
  static int32_t& TriCourant();
  TQLPopupMenu* ConstruireMenuTri() override;

  TQLSkinListe* ListePartieDiplome() const { return ListeSelection(); }
  // A click on a data row (from 1) in a column (1 tick, 2 name), as the
  // list's click gives it.
  void CliquerCellule(int32_t ligne, int32_t colonne);

 protected:
  void Actualiser() override;

 private:
  TQLPopupMenu* menuTri_ = nullptr;
  TLignesCochesDeploie lignes_;
  std::vector<TLigneCocheDeploie*> affichees_;
};

}  // namespace vt
