#pragma once
// The parameter-list edition dialog opened from the selection dialog's
// "new" button or the Courses menu. Mode 1 edits the course typologies on a
// skinned list: colour, name, duration and structure of each, the creation
// row under the pencils' row, several rows selected for the pencils and the
// deletion. The settings' course types page hosts the same body.

#include <cstdint>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/courses/typologies/Typologies.h"
#include "ui/toolkit/forms/FormeArrondie.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"

namespace vt {

class TQLbsSkinButton;
class TQLFlatBoutonImage;
class TQLSkinListe;

namespace edition {
VT_TEXTE(EcrEditionTypes, "Types")
VT_TEXTE(EcrEditionNouveauTypeCliquez, "Cliquez ici pour créer un nouveau type")
VT_TEXTE(EcrEditionQuitterEdition, "Fermer")
VT_TEXTE(EcrEditionHintTypeColonneCouleur, "Cliquez deux fois pour changer la couleur")
VT_TEXTE(EcrEditionHintTypeColonneDuree, "Cliquez pour changer la durée par défaut")
VT_TEXTE(EcrEditionHintTypeColonneStructure, "Cliquez pour changer la structure")
VT_TEXTE(EcrAffModuleBtnCrayonDureeHint, "Modifier la durée des typologies sélectionnées")
VT_TEXTE(EcrAffModuleBtnCrayonStructureHint, "Modifier la structure des typologies sélectionnées")
VT_TEXTE(EcrMenusTypologiesCours, "&Types de cours...")
VT_TEXTE(SupConstNom, "Nom")
}  // namespace edition

class TFicheEdition : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  // Only mode 1, the course typologies, is hosted here.
  explicit TFicheEdition(uint8_t mode, QWidget* parent = nullptr);

  // The columns' identifiers, in their display order.
  static constexpr const char *ColonneCouleur = "1", *ColonneNom = "2", *ColonneDuree = "3",
                              *ColonneStructure = "4";

  TQLSkinListe* ListeParametresDonnees() const { return liste_; }
  TQLFlatBoutonImage* BtnCrayonDuree() const { return crayonDuree_; }
  TQLFlatBoutonImage* BtnCrayonStructure() const { return crayonStructure_; }
  TQLbsSkinButton* BoutonFermer() const { return valider_; }
  bool Consultation() const { return consultation_; }
  // The fixed rows: titles, pencils, and the creation row unless in consultation.
  int32_t LignesFixes() const { return consultation_ ? 2 : 3; }
  // The rows from the table, the selection kept on the same typologies.
  void Recharger();
  // The typology of a grid row, nullptr off the data rows.
  const TypeTypologieListee* TypologieDeLigne(int32_t ligne) const;
  int32_t LigneDeTypologie(uint32_t numero) const;
  std::vector<uint32_t> TypologiesSelectionnees() const;
  // The grid rectangle of a column's cell on a row (the column by identifier).
  QRect RectangleCellule(const char* colonne, int32_t ligne) const;

  // The name typed on a row (the creation row creates); the row follows the
  // typology.
  bool ValiderNom(int32_t ligne, const std::string& texte);
  bool SupprimerSelection();
  void BtnCrayonDureeClick();
  void BtnCrayonStructureClick();
  // Both pencils answer for the selected typologies only.
  void PositionnerSelection();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void DeclarerColonnes();
  void PlacerCrayons();
  void ModifierCellule(const char* colonne, int32_t ligne, TypeToucheDeValidation& touche, bool& continuer);
  void SaisirNom(int32_t ligne, TypeToucheDeValidation& touche, bool& continuer);
  void DessinerCellule(const char* colonne, int32_t ligne, const QRect& rect, bool selectionnee);
  // After a duration or structure changed: the base marked changed and the
  // main window's current list shown again.
  void TypologiesChangees();
  bool ChoisirDuree(const std::vector<uint32_t>& typologies);
  bool ChoisirStructure(const std::vector<uint32_t>& typologies);
  uint8_t mode_;
  bool consultation_;
  std::vector<TypeTypologieListee> typologies_;
  TQLSkinListe* liste_;
  TQLFlatBoutonImage* crayonDuree_ = nullptr;
  TQLFlatBoutonImage* crayonStructure_ = nullptr;
  TQLbsSkinButton* valider_ = nullptr;
};

// Shows the edition dialog of the mode modally (1 typologies, 2 weightings,
// 3 civilities, 4 kinds of establishment).
void OuvrirFicheEdition(uint8_t mode);

}  // namespace vt
