#pragma once
// The field frames: which pieces of an item's label (code, name, long
// label, colour, first name...) are written, for one kind of item and one
// place of display. Each frame reads its flag word when made and writes the
// whole word back at every click; a click that would leave none of the
// frame's required boxes ticked ticks the clicked box again.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "database/services/TypesNoyau.h"

class QCheckBox;
class QRadioButton;

namespace vt {

// The flag word of a kind and place, and its change (refused when not
// valid for the kind: the stored word then stays).
struct TPortsChampsAffichage {
  std::function<uint32_t(TypeCategorieRessource categorie, TypeGenreAffichage genre)> Lire;
  std::function<bool(TypeCategorieRessource categorie, TypeGenreAffichage genre, uint32_t mot)> Ecrire;
};
TPortsChampsAffichage& PortsChampsAffichage();

// CodeNom: the code and the name (cursus, modules, groups; diplomas through
// their own two bits); Etudiants: the teachers' pieces but the code.
enum class SorteChampsAffichage : uint8_t { Matieres, Salles, TDOptions, Enseignants, Promotions, CodeNom, Etudiants };

// The word a frame writes from the word read and the pieces ticked: the
// frames of subjects, rooms and teachers keep only their own bits, the
// TD/option frame keeps the bits outside 0xF80, the promotion frame of
// diplomas keeps the bits outside its three, as the code-and-name frame of
// diplomas keeps the bits outside its two; for other kinds the code-and-name
// frame writes exactly its two.
uint32_t MotChamps(SorteChampsAffichage sorte, TypeCategorieRessource categorie, uint32_t ancien, uint32_t coches);

class TFicheChoixChampsAffichage : public QWidget {
  Q_OBJECT
 public:
  TFicheChoixChampsAffichage(QWidget* parent, SorteChampsAffichage sorte, TypeGenreAffichage genre,
                             TypeCategorieRessource categorie);
  QCheckBox* Case(const char* nom) const;
  QRadioButton* Radio(const char* nom) const;

 private:
  struct Champ {
    QCheckBox* caseACocher;
    uint32_t bits;
    bool requise;
  };
  void Cliquer(QCheckBox* clique);
  void Ecrire();
  void MettreAJourActivation();
  uint32_t Coches() const;

  SorteChampsAffichage sorte_;
  TypeGenreAffichage genre_;
  TypeCategorieRessource categorie_;
  std::vector<Champ> champs_;
  std::vector<std::pair<QRadioButton*, uint32_t>> radios_;
};

}  // namespace vt
