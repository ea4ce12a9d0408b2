#pragma once
// The parameter-list edition dialog on a list of names (modes 2 to 4:
// weightings, civilities, kinds of establishment), in the program's skinned
// list: the creation row first, a double click on a row's name opens its
// entry, the deletion key deletes the selected rows. Under consultation it
// only shows the names.

#include <cstdint>
#include <functional>
#include <vector>

#include "screens/courses/typologies/ListesParametres.h"
#include "ui/toolkit/forms/FormeArrondie.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"

namespace vt {

class TQLbsSkinButton;
class TQLSkinListe;

class TFicheEditionListe : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheEditionListe(uint8_t mode, QWidget* parent = nullptr);

  TQLSkinListe* ListeParametresDonnees() const { return liste_; }
  bool Consultation() const { return consultation_; }
  void Recharger();
  // The entry of a row of the list's grid; nullptr on the creation row.
  const TypeParametreListe* ParametreDeLigne(int32_t ligne) const;
  // The grid row of an entry; -1 when none.
  int32_t LigneDuParametre(uint32_t numero) const;
  std::vector<TypeParametreListe> Selection() const;
  // The name typed on a row; the row follows the entry it names.
  bool ValiderNom(int32_t ligne, const std::string& texte);
  bool SupprimerSelection();

 private:
  void Selectionner(uint32_t numero);
  void SaisirNom(int32_t ligne, TypeToucheDeValidation& touche, bool& continuer);
  uint8_t mode_;
  bool consultation_;
  TypePresentationListe presentation_;
  std::vector<TypeParametreListe> lignes_;
  TQLSkinListe* liste_;
  TQLbsSkinButton* valider_;
};

}  // namespace vt
