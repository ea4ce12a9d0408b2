#pragma once
// The parameter-list edition dialog opened from the selection dialog's
// "new" button or the Courses menu. Mode 1 edits the course typologies:
// colour, name, duration and structure of each, the creation row first,
// several rows selected for the pencil buttons and the deletion.

#include <cstdint>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/courses/typologies/Typologies.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QTableWidget;

namespace vt {

class TQLbsSkinButton;

namespace edition {
VT_TEXTE(EcrEditionTypes, "Types")
VT_TEXTE(EcrEditionNouveauTypeCliquez, "Cliquez ici pour créer un nouveau type")
VT_TEXTE(EcrEditionQuitterEdition, "Fermer")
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
  // Only mode 1, the course typologies, is hosted yet.
  explicit TFicheEdition(uint8_t mode, QWidget* parent = nullptr);

  static constexpr int ColonneCouleur = 0, ColonneNom = 1, ColonneDuree = 2, ColonneStructure = 3;

  QTableWidget* ListeParametresDonnees() const { return liste_; }
  TQLbsSkinButton* BtnCrayonDuree() const { return crayonDuree_; }
  TQLbsSkinButton* BtnCrayonStructure() const { return crayonStructure_; }
  bool Consultation() const { return consultation_; }
  // The rows from the table, the selection kept on the same typologies.
  void Recharger();
  // The typology of a row, nullptr on the creation row.
  const TypeTypologieListee* TypologieDeLigne(int32_t ligne) const;
  int32_t LigneDeTypologie(uint32_t numero) const;
  std::vector<uint32_t> TypologiesSelectionnees() const;

  // A click on a cell: the colour, duration or structure picker; the name
  // column opens the in-place entry.
  void CelluleCliquee(int32_t ligne, int32_t colonne);
  // The name typed on a row (the creation row creates); the row follows the
  // typology.
  bool ValiderNom(int32_t ligne, const std::string& texte);
  bool SupprimerSelection();
  void BtnCrayonDureeClick();
  void BtnCrayonStructureClick();

 private:
  void Remplir();
  void Selectionner(const std::vector<uint32_t>& numeros);
  void SaisirNom(int32_t ligne);
  bool ChoisirDuree(const std::vector<uint32_t>& typologies);
  bool ChoisirStructure(const std::vector<uint32_t>& typologies);
  uint8_t mode_;
  bool consultation_;
  std::vector<TypeTypologieListee> typologies_;
  QTableWidget* liste_;
  TQLbsSkinButton* crayonDuree_;
  TQLbsSkinButton* crayonStructure_;
  TQLbsSkinButton* valider_;
};

// Shows the edition dialog of the mode modally (1 typologies, 2 weightings,
// 3 civilities, 4 kinds of establishment).
void OuvrirFicheEdition(uint8_t mode);

}  // namespace vt
