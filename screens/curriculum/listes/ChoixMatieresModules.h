#pragma once
// The subject-and-type choice of the modules and cursus contents: the
// subjects under their header rows (folded at first) and the typologies,
// ticked in their first column; Valider adds one contribution of every
// ticked subject with every ticked typology to each selected module (cursus)
// and tells the refusals once.

#include <cstdint>
#include <vector>

#include "screens/curriculum/rules/ChoixMatieres.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QPushButton;

namespace vt {

class TQLSkinCheckBox;
class TQLSkinListe;
class TQLbsSkinButton;

class TFicheListeSelectionModule : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  TFicheListeSelectionModule(QWidget* parent, TypeListeElements liste, std::vector<uint32_t> elements);
  TQLSkinListe* ListeMatieres() const noexcept { return matieres_; }
  TQLSkinListe* ListeTypes() const noexcept { return types_; }
  TQLSkinCheckBox* UniquementExtraites() const noexcept { return extraites_; }
  QPushButton* PanelTri() const noexcept { return tri_; }
  TQLbsSkinButton* BtnValider() const noexcept { return valider_; }
  const std::vector<TLigneChoixMatiere>& Lignes() const noexcept { return lignes_; }
  // The rows read again (the ticks go), in the order given.
  void ChangerTri(TTriChoixMatieres tri);
  // The contributions added; the refusals told.
  TBilanApportsChoisis AjouterApportsChoisis();

 private:
  void Remplir();
  void ActualiserFicheSelection();
  void MettreAJourBtnValider();
  void MettreAJourTitreLabelMenu();
  void OuvrirMenuTri();
  void CliquerMatiere(int32_t colonne, int32_t ligne);
  void CliquerType(int32_t colonne, int32_t ligne);
  TypeListeElements liste_;
  std::vector<uint32_t> elements_;
  std::vector<TLigneChoixMatiere> lignes_;
  std::vector<size_t> montrees_;
  std::vector<uint32_t> typologies_;
  std::vector<bool> typesCoches_;
  QPushButton* tri_;
  TQLSkinCheckBox* extraites_;
  TQLSkinListe* matieres_;
  TQLSkinListe* types_;
  TQLbsSkinButton* annuler_ = nullptr;
  TQLbsSkinButton* valider_ = nullptr;
};

// The order of the subjects, kept from one opening to the next.
TTriChoixMatieres& TriChoixMatieres();

// The dialog for the elements selected in the list of that kind: 1 after
// Valider, 2 when cancelled.
int32_t ChoisirMatieresEtTypologies(TypeListeElements liste, const std::vector<uint32_t>& elements);

}  // namespace vt
