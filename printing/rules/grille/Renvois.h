#pragma once
// Footnotes of printed grids: a course whose texts do not fit its block
// shows "(n)" and its texts go under the grid or into footnote blocks. Each
// grid keeps its own group; a group gives one number per distinct text. The
// drawing of the pieces is in printing/grille/RenvoisImp.h.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/rules/grille/ContenuGrille.h"

namespace vt {

VT_TEXTE(ImpressionContenuGrille_RS_Suite, "suite")

// A part of a footnote as it is written: its separator (no style), then
// its text in its style.
struct TypeMorceauRenvoi {
  std::string Separateur;
  std::string Texte;
  uint8_t Style = 0;
  uint8_t Enchainement = 0;
};

class TRenvoisCoursImp;

class TRenvoisCoursGrille {
 public:
  TRenvoisCoursGrille(std::string titre, TRenvoisCoursImp& proprietaire)
      : titre_(std::move(titre)), proprietaire_(proprietaire) {}

  // The number of the footnote holding these texts, a new one when none does.
  uint32_t NumeroRenvoi(const TypeInfosCours& infos);
  std::vector<uint32_t> Numeros() const;
  uint32_t DernierNumero() const;
  uint32_t PremierNumero() const noexcept { return premier_; }
  bool EstVide() const noexcept { return textes_.empty(); }
  int32_t Nombre() const noexcept { return int32_t(textes_.size()); }
  const std::string& Titre() const noexcept { return titre_; }
  // The title followed by the "suite" mention when the group resumes.
  std::string TitreAvecSuite(bool suite) const;
  const TInfosCours* Renvoi(uint32_t n) const;
  // The pieces of footnote n: "(n) ", the items, " ; "; empty when none.
  std::vector<TypeMorceauRenvoi> Morceaux(uint32_t n) const;

  // A table row: the number cell and the items with their styles.
  bool RenvoiHTML(uint32_t n, std::string& html) const;
  // The items on one line with <b>, <i>, <u>.
  bool RenvoiHTMLLigne(uint32_t n, std::string& texte) const;

  uint32_t NumeroReprise = 1;

 private:
  std::string titre_;
  TRenvoisCoursImp& proprietaire_;
  std::map<uint32_t, std::unique_ptr<TInfosCours>> textes_;
  uint32_t premier_ = 0;
};

// The footnotes of a print run, one group per grid.
class TRenvoisCoursImp {
 public:
  void Vider() {
    groupes_.clear();
    suivant_ = 1;
  }
  uint32_t ProchainNumero() { return suivant_++; }
  uint32_t NumeroSuivant() const noexcept { return suivant_; }
  void RemettreAUn() { suivant_ = 1; }
  TRenvoisCoursGrille* RenvoisGrille(uint32_t grille) const;
  uint32_t PremiereGrilleEnAttente() const { return groupes_.empty() ? 0 : groupes_.begin()->first; }
  bool EstVide() const noexcept { return groupes_.empty(); }
  // The numbering goes back to the group's first number.
  void Retirer(uint32_t grille);
  TRenvoisCoursGrille& CreerRenvoisGrille(uint32_t grille, std::string titre);
  // "(" + as many "8" as the highest number has digits + ") ".
  std::string GabaritNumeros() const;

 private:
  std::map<uint32_t, std::unique_ptr<TRenvoisCoursGrille>> groupes_;
  uint32_t suivant_ = 1;
};

// A UTF-8 text as US-ASCII with HTML character entities.
std::string TexteHTML(const std::string& texte);
// The opening of a footnote table in the given font.
std::string OuvertureTableRenvois(const std::string& police, int32_t taille);

}  // namespace vt
