#pragma once
// The subject list of the subjects tab: one row per subject shown (visible
// and extracted), in the subject table's display order, the default subject
// left out; created on the creation line (label, then the code unless it is
// optional), changed in place, deleted, sorted by any column. It stands on
// the resource lists' frame, its rows read from the subject table instead of
// the display links.

#include <cstdint>

#include "data/matieres/SupMatiere.h"
#include "screens/resources/lists/ColonnesRessources.h"
#include "screens/resources/lists/ListeRessource.h"
#include "screens/resources/rules/ReglesMatieres.h"

namespace vt {

class TFichelisteMatiere;
class TQLFlatBoutonImage;

class TInfoColonneVTListeMatiere : public TInfoColonneVTListeRessource {
 public:
  TInfoColonneVTListeMatiere(TFichelisteMatiere* fiche, uint8_t genre, int32_t largeur, const QString& hint,
                             bool modifiable);
  void DessinerCellule(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  void DessinerTitre(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  void DessinerLigneCreation(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  // The full text of the row's cell for its hint; empty for the columns
  // drawn as pictures.
  QString TexteCellule() const;

 protected:
  void ModifierCellule(TInfoModificationCellule& m) override;

 private:
  TFichelisteMatiere* fiche_;
  void ModifierLibelle(TInfoModificationCellule& m);
  void ModifierCodeSaisi(TInfoModificationCellule& m);
  void ModifierCoefficient(TInfoModificationCellule& m);
  void ModifierMaximum(TInfoModificationCellule& m, bool parJour);
  // Creates the subject typed on the creation line; false, with the
  // refusal told, when the service refused it.
  bool Creer(TInfoModificationCellule& m);
};

class TFichelisteMatiere : public TFicheListeRessource {
  Q_OBJECT
 public:
  explicit TFichelisteMatiere(QWidget* parent);
  ~TFichelisteMatiere() override;

  // The subject record being entered, or the first selected subject.
  TypeMatiereXi& EnregistrementMatiere() noexcept { return enregistrement_; }

  // IAffichageListe, over the subject table.
  std::vector<uint32_t> LireSelection() const override;
  void SelectionnerElements(const std::vector<uint32_t>& matieres) override;
  int32_t NombreLignesDonnees() const override;
  void Activer() override;
  void SelectionChangee(bool actualiserFiche) override;
  void InitialiserColonnes(bool garder) override;
  // The subject of data row `ligne` (from 1) current; false past the rows.
  bool PositionnerLigne(int32_t ligne) const override;
  // The row's subject current and copied into the record being entered.
  bool PositionnerLigneModifiee(int32_t ligne) override;
  // The title and the counter of subjects shown over visible subjects.
  void AfficherCompteurs();

 protected:
  void DeclarerColonnes() override;
  std::optional<TypeGenreFamilles> GenreFamilles() const override { return GF_Matieres; }

 private:
  void Colonne(uint8_t genre, int32_t largeur, bool modifiable, const QString& hint = {});
  TypeMatiereXi enregistrement_{};
  TQLFlatBoutonImage* boutonReduction_ = nullptr;
};

// The subject of the subject list's current row (the subject table's
// current record), 0 without one.
uint32_t MatiereLigneListe();

// The frame class registered with the main window, the subjects and the
// modules-cursus tabs, and the subject list's side of the sorts and of the
// owner command.
void InstallerListeMatiere();

}  // namespace vt
