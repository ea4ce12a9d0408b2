#pragma once
// The parameter-list edition dialog on a list of names (modes 2 to 4:
// weightings, civilities, kinds of establishment): the creation row first,
// a click on a row's name opens its entry, the deletion key deletes the
// selected rows. Under consultation it only shows the names.

#include <cstdint>
#include <functional>
#include <vector>

#include "screens/courses/typologies/ListesParametres.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QTableWidget;

namespace vt {

class TQLbsSkinButton;

// Both edition dialogs: the button closes, and unless in consultation the
// deletion key on the list deletes.
void BrancherFermetureEtSuppression(TQLSkinFormArrondie& fiche, TQLbsSkinButton* fermer, QTableWidget* liste,
                                    bool consultation, std::function<void()> supprimer);

class TFicheEditionListe : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheEditionListe(uint8_t mode, QWidget* parent = nullptr);

  QTableWidget* ListeParametresDonnees() const { return liste_; }
  bool Consultation() const { return consultation_; }
  void Recharger();
  // The entry of a row; nullptr on the creation row.
  const TypeParametreListe* ParametreDeLigne(int32_t ligne) const;
  std::vector<TypeParametreListe> Selection() const;
  void CelluleCliquee(int32_t ligne);
  // The name typed on a row; the row follows the entry it names.
  bool ValiderNom(int32_t ligne, const std::string& texte);
  bool SupprimerSelection();

 private:
  void Selectionner(uint32_t numero);
  uint8_t mode_;
  bool consultation_;
  TypePresentationListe presentation_;
  std::vector<TypeParametreListe> lignes_;
  QTableWidget* liste_;
  TQLbsSkinButton* valider_;
};

}  // namespace vt
