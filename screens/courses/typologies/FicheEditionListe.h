#pragma once
// The parameter-list edition dialog on a list of names (modes 2 to 4:
// weightings, civilities, kinds of establishment), in the program's skinned
// list: the creation row first, a double click on a row's name opens its
// entry, the deletion key deletes the selected rows. Under consultation it
// only shows the names.

#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "screens/courses/typologies/ListesParametres.h"
#include "ui/toolkit/forms/FormeArrondie.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"

namespace vt {

class TKvdStringList;
class TQLbsSkinButton;
class TQLSkinListe;

// The name of a row of an editing list typed over its cell (`texte` the one
// it has), then given to `valider`. Whether the list goes on to the next
// entry: only on the creation row, once the name was taken and the entry not
// left for good.
bool SaisirNomDeLigne(TKvdStringList* liste, const QRect& cellule, QString texte, int32_t longueur, bool creation,
                      TypeToucheDeValidation& touche, const std::function<bool(const std::string&)>& valider);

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
