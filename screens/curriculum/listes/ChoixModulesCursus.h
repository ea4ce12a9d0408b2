#pragma once
// The module choice of the selected cursus: the modules the selection does
// not hold yet, each unfolded into its subjects, types and durations;
// modules ticked in the first column; Valider adds every ticked module to
// every selected cursus and tells the refusals once.

#include <cstdint>
#include <vector>

#include "screens/curriculum/rules/ModulesCursus.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QToolButton;

namespace vt {

class TQLSkinListe;
class TQLbsSkinButton;

VT_TEXTE(EcrLstSelectionCursusTitre, "Ajouter des modules")
VT_TEXTE(EcrLstSelectionCursuMessageEchec, "Certains modules n'ont pas pu être ajoutés")
VT_TEXTE(EcrLstSelectionCursusMessageEchecMono, "au cursus")
VT_TEXTE(EcrLstSelectionCursusMessageEchecMulti, "aux cursus sélectionnés")
VT_TEXTE(EcrLstSelectionModificationImpossible, "Modification impossible")

class TFicheListeSelectionCursus : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  // `horsModules` and `modules`: what the contents display shows of the
  // selected cursus, to leave out what they all hold already.
  TFicheListeSelectionCursus(QWidget* parent, std::vector<uint32_t> cursus,
                             std::vector<TLigneContenuModules> horsModules, std::vector<TLigneModulesCursus> modules);
  TQLSkinListe* Liste() const noexcept { return liste_; }
  TQLbsSkinButton* BtnValider() const noexcept { return valider_; }
  const std::vector<TLigneModulesCursus>& Lignes() const noexcept { return lignes_; }
  const std::vector<size_t>& Montrees() const noexcept { return montrees_; }
  // A click on a shown line (from 0): the first column ticks a module line;
  // a double click elsewhere folds or unfolds.
  void Cocher(size_t montree);
  void Basculer(size_t montree);
  // The ticked modules added to every cursus; the refusals told.
  void AjouterModulesChoisis();
  // The failure message, empty when none failed.
  static std::string MessageEchec(const std::vector<uint32_t>& cursus, int32_t echecs, int32_t tentatives);
  // The level buttons (kept in the user's parameters) and the permutation of
  // the subject and type columns, which groups the lines by the first of
  // them and keeps the ticks.
  void ChangerNiveau(int32_t niveau);
  void Permuter();
  QToolButton* BtnInverser() const noexcept { return inverser_; }
  bool ParMatiere() const noexcept { return parMatiere_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Remplir();
  void Actualiser();
  void MettreAJourBtnValider();
  std::vector<uint32_t> cursus_;
  std::vector<TLigneContenuModules> horsModules_;
  std::vector<TLigneModulesCursus> modules_;
  std::vector<TLigneModulesCursus> lignes_;
  std::vector<size_t> montrees_;
  TQLSkinListe* liste_;
  TQLbsSkinButton* annuler_ = nullptr;
  TQLbsSkinButton* valider_ = nullptr;
  QToolButton* inverser_ = nullptr;
  bool parMatiere_ = true;
};

// The dialog, modal: 1 after Valider, 2 when cancelled.
int32_t ChoisirModulesPourCursus(const std::vector<uint32_t>& cursus, std::vector<TLigneContenuModules> horsModules,
                                 std::vector<TLigneModulesCursus> modules);

}  // namespace vt
