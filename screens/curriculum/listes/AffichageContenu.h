#pragma once
// The contents of the modules (cursus) selected in their list, under it on
// the modules-and-cursus tab: one line per subject and one per subject with
// its course type, merged over the selection (grey where only some hold a
// line, "XXh00" where their durations disagree), folded by group. The
// creation line adds subjects and types through the choice dialog; a detail
// line is deleted by dragging it out. One class serves both kinds.

#include <QWidget>
#include <cstdint>
#include <vector>

#include "screens/curriculum/rules/ContenuModules.h"
#include "screens/curriculum/rules/ModulesCursus.h"
#include "ui/lists/columns/IndexElements.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"

class QLabel;
class QToolButton;

namespace vt {

class TQLFlatBoutonImage;
class TQLSkinListe;
class TQLSkinPanelTitre;

class TFicheAffichageContenu : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  TFicheAffichageContenu(QWidget* parent, TypeListeElements liste);
  ~TFicheAffichageContenu() override;
  // The one standing, or null.
  static TFicheAffichageContenu* Courante();
  TQLSkinListe* Liste() const noexcept { return liste_; }
  TQLSkinPanelTitre* Titre() const noexcept { return titre_; }
  const std::vector<TLigneContenuModules>& Lignes() const noexcept { return lignes_; }
  const std::vector<uint32_t>& Selection() const noexcept { return selection_; }
  // The lines shown, in display order (indices into Lignes()).
  const std::vector<size_t>& Montrees() const noexcept { return montrees_; }
  // A click on a group line folds or unfolds its details.
  void BasculerGroupe(size_t ligne);
  // The creation line: the subject-and-type choice for the selection.
  void AjouterMatieres();
  // A detail line's course type, chosen in the typology picker, and its
  // duration typed over the cell, for every element that holds it.
  void ModifierType(size_t ligne);
  void ModifierDuree(size_t ligne, const QRect& cellule, TypeToucheDeValidation& touche);
  // The pencils over the type and duration titles: the type, or through the
  // contribution entry the duration, of every selected detail line.
  void ModifierTypeSelection();
  void ModifierDureeSelection();
  // The duration (minutes) given to every selected detail line that does
  // not have it yet, then the display rebuilt.
  void AffecterDureeSelection(int32_t minutes);
  TQLFlatBoutonImage* CrayonType() const noexcept { return crayonType_; }
  TQLFlatBoutonImage* CrayonDuree() const noexcept { return crayonDuree_; }
  // The selected detail lines' contributions, asked about and deleted.
  void SupprimerApportsSelectionnes();
  // The cursus display's modules list above: the modules of the selected
  // cursus with their contents, its creation line adding modules, its module
  // lines taken out of the cursus by deletion.
  TQLSkinListe* ListeModules() const noexcept { return modules_; }
  const std::vector<TLigneModulesCursus>& LignesModules() const noexcept { return lignesModules_; }
  const std::vector<size_t>& ModulesMontres() const noexcept { return modulesMontres_; }
  void BasculerModule(size_t ligne);
  void AjouterModules();
  void EnleverModulesSelectionnes();
  // The level buttons of either list, kept in the user's parameters, and the
  // permutation of the subject and type columns, which groups the lines by
  // the column then first.
  void ChangerNiveau(int32_t niveau);
  void ChangerNiveauModules(int32_t niveau);
  void Permuter();
  void PermuterModules();
  bool ParMatiere() const noexcept { return parMatiere_; }
  bool ParMatiereModules() const noexcept { return parMatiereModules_; }
  QToolButton* BtnInverser() const noexcept { return inverser_; }
  QToolButton* BtnInverser2() const noexcept { return inverser2_; }
  // The cell text of a shown line (column 1 subject, 2 type, 3 duration).
  QString TexteCellule(size_t montree, int32_t colonne) const;

  // IAffichageFiche
  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille taille, const QRect& disponible, const QRect& zone) override;
  void Actualiser(int32_t code) override;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  // The list's own resizes, which come after the frame's while it is hidden.
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Remplir();
  void Montrer();
  // The detail lines selected, as indices into Lignes().
  std::vector<size_t> DetailsSelectionnes() const;
  void PlacerCrayons();
  uint32_t NiveauParametre() const;
  void ActiverCrayons();
  TypeListeElements sorte_;
  TQLSkinPanelTitre* titre_;
  TQLSkinListe* liste_;
  QLabel* message_;
  void MontrerModules();
  TQLSkinPanelTitre* titreModules_ = nullptr;
  TQLSkinListe* modules_ = nullptr;
  std::vector<TLigneModulesCursus> lignesModules_;
  std::vector<size_t> modulesMontres_;
  TQLFlatBoutonImage* crayonType_ = nullptr;
  TQLFlatBoutonImage* crayonDuree_;
  std::vector<uint32_t> selection_;
  std::vector<TLigneContenuModules> lignes_;
  std::vector<size_t> montrees_;
  QToolButton* inverser_ = nullptr;
  QToolButton* inverser2_ = nullptr;
  bool parMatiere_ = true;
  bool parMatiereModules_ = true;
};

// Registers "TFicheAffichageModule" and "TFicheAffichageCursus".
void InstallerAffichagesContenu();

}  // namespace vt
