#pragma once
// The plain tick picker, whose rows its caller fills and draws, and the
// subject picker built on it: subjects under one header per initial or
// sub-family, sorted by code, name or a family of subjects.
//
//   TFicheSelectionAvecCoche f;
//   f.CreerStockageCoches();
//   f.StockageCoches().push_back({etat, ordre, {coche, 0, 0}, extrait});
//   f.ListeSelection()->AjouterColonne(...);   // the caller's columns
//   f.AfficherSelection({}, surSelection, validation, true);

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/selection/rules/LignesACocher.h"
#include "ui/lists/core/ListeAbstraite.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QLabel;
class QVBoxLayout;

namespace vt {

class TQLSkinListe;
class TQLSkinCheckBox;
class TQLbsSkinButton;
class TQLPopupMenu;

VT_TEXTE(EcrSelecCode2, "Code")
VT_TEXTE(EcrSelecNom2, "Nom")

// What the tick pickers ask of the base. The diploma picker: the extraction
// mark of a diploma (for "Uniquement les extraits"), the diploma families of
// the sort menu (number, name), the sub-family of a diploma within a family
// (0 when it has none there), whether a sub-family belongs to a family, and
// a sub-family's name for its header row. The subject picker: the subject
// families of its sort menu and the name of a subject's sub-family within
// one ("" when none). The program fills it at start
// (InstallerFamillesSelection); each picker starts from it.
struct TPortsSelectionAvecCoche {
  std::function<bool(uint32_t diplome)> DiplomeExtrait;
  std::function<std::vector<std::pair<int32_t, std::string>>()> FamillesDiplomes;
  std::function<uint32_t(uint32_t diplome, int32_t famille)> SousFamilleDuDiplome;
  std::function<bool(int32_t sousFamille, int32_t famille)> DansLaFamille;
  std::function<std::string(int32_t sousFamille)> NomSousFamille;
  std::function<std::vector<std::pair<int32_t, std::string>>()> FamillesMatieres;
  std::function<std::string(uint32_t matiere, int32_t famille)> SousFamilleMatiere;
};
TPortsSelectionAvecCoche& PortsSelectionAvecCoche();

class TFicheSelectionAvecCoche : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  using TSurEntete = std::function<void()>;
  // The row (from 1) the user clicked.
  using TSurSelection = std::function<void(int32_t ligne)>;
  using TSurValidation = std::function<bool()>;

  explicit TFicheSelectionAvecCoche(QWidget* parent = nullptr);

  void CreerStockageCoches() { coches_.clear(); }
  std::vector<TLigneACocher>& StockageCoches() { return coches_; }
  // The record of a row on screen (from 1), null out of range.
  TLigneACocher* LigneAffichee(int32_t ligne);
  // Shows the form modally; an application closing counts as 2.
  int32_t AfficherSelection(TSurEntete surEntete, TSurSelection surSelection, TSurValidation validation,
                            bool avecEntete);

  TQLSkinListe* ListeSelection() const { return liste_; }
  TQLSkinCheckBox* CaseExtrait() const { return extrait_; }
  TQLbsSkinButton* BoutonValider() const { return valider_; }
  TQLbsSkinButton* BoutonAnnuler() const { return annuler_; }
  // The label of the current order of the pickers that sort (null
  // otherwise), after "Trier par :", and the menu a click on it opens.
  QLabel* LabelTri() const { return labelTri_; }
  QLabel* ImageMenu() const { return imageMenu_; }
  QLabel* ImageTri() const { return imageTri_; }
  virtual TQLPopupMenu* ConstruireMenuTri() { return nullptr; }
  // The form holding a list, for the caller's cell routines.
  static TFicheSelectionAvecCoche* FicheDeLaListe(const QObject* liste);

 protected:
  // The rows on screen again after the filter changed.
  virtual void Actualiser();
  bool eventFilter(QObject* objet, QEvent* e) override;
  void Garder(TSurEntete surEntete, TSurSelection surSelection, TSurValidation validation);
  int32_t Montrer(bool avecEntete);
  QVBoxLayout* Colonne() const { return colonne_; }
  // Puts the sort panel under the filter box.
  void CreerLabelTri();
  // The green tick after the order's label (the orders it belongs to).
  void MontrerImageTri(bool montree);
  // The pickers close with "Fermer"; a dialog whose closing drops what was
  // ticked says "Annuler".
  void AnnulerSansFermer() { annulerSansFermer_ = true; }
  // The display column (from 0) of the last click on the list, -1 off the
  // columns; read by a row's click routine.
  int32_t ColonneCliquee() const noexcept { return colonneCliquee_; }

 private:
  int32_t colonneCliquee_ = -1;
  std::vector<TLigneACocher> coches_;
  bool annulerSansFermer_ = false;
  std::vector<TLigneACocher*> affichees_;
  QVBoxLayout* colonne_;
  QWidget* entete_;
  TQLSkinCheckBox* extrait_;
  TQLSkinListe* liste_;
  TQLbsSkinButton* valider_;
  TQLbsSkinButton* annuler_;
  TSurEntete surEntete_;
  TSurSelection surSelection_;
  TSurValidation validation_;
  QWidget* panelTri_ = nullptr;
  QLabel* imageMenu_ = nullptr;
  QLabel* labelTri_ = nullptr;
  QLabel* imageTri_ = nullptr;
};

class TFicheSelectionMatieres : public TFicheSelectionAvecCoche {
  Q_OBJECT
 public:
  explicit TFicheSelectionMatieres(QWidget* parent = nullptr);

  void CreerStockageMatieres() { lignes_.Matieres.clear(); }
  TLignesMatieres& StockageMatieres() { return lignes_; }
  // The tick of a subject: 2 green, 1 grey, 0 none.
  std::function<uint8_t(uint32_t matiere)> EtatCoche;
  // The subject families offered in the sort menu (number, name).
  std::function<std::vector<std::pair<int32_t, std::string>>()> Familles;

  // The selection routine receives the clicked subject's number.
  int32_t AfficherSelectionMatieres(std::function<void(uint32_t matiere)> surSelection, TSurValidation validation,
                                    bool avecEntete);
  void TrierStockageMatieres(int32_t ordre);
  // The order kept from one show to the next.
  static int32_t& TriCourant();
  const std::vector<TLigneMatiere>& Affichees() const { return lignes_.Affichees(); }
  TQLPopupMenu* ConstruireMenuTri() override;

 protected:
  void Actualiser() override;

 private:
  void Dimensionner();
  TLignesMatieres lignes_;
  TQLPopupMenu* menuTri_ = nullptr;
};

}  // namespace vt
