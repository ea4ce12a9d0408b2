#pragma once
// The rows of the cursus and module prints, without widgets: each cursus
// (module) a header, the column titles, its lines down to the user's depth,
// the subjects outside modules, the concerned text cut in lines; a header
// repeated with the continued mark at the top of each later page, and blank
// rows that keep a header off the bottom of a page or start each element
// on a page of its own.

#include <cstdint>
#include <string>
#include <vector>

namespace vt::impcursus {

enum class TNatureLigne : uint8_t { Entete, Titres, Niveau1, Niveau2, Niveau3, Concerne, Vide };

struct TLigneImpCursus {
  TNatureLigne nature = TNatureLigne::Vide;
  std::string premier{};  // header text, or the module's text
  std::string matiere{}, typologie{}, duree{};
  bool suite = false;   // a header repeated on a later page
  friend bool operator==(const TLigneImpCursus&, const TLigneImpCursus&) = default;
};

// One line of the cursus (module) display, as its display built it.
struct TLigneAffichage {
  int32_t niveau = 1;
  bool masquee = false;
  bool existe = true;  // the module or subject still exists
  std::string module{}, matiere{}, typologie{}, duree{};
};

struct TElementAImprimer {
  std::string entete{}, duree{};
  std::vector<TLigneAffichage> lignes{};      // modules (cursus) or contents (module)
  std::vector<TLigneAffichage> horsModule{};  // the cursus's own contributions
  std::vector<std::string> concernes{};       // the concerned text, already in lines
};

struct TOptionsLignesCursus {
  bool module = false;          // the module print: no out-of-module part, one level less
  int32_t profondeur = 3;       // the user's depth for the lines
  int32_t profondeurHorsModule = 2;
  std::string texteHorsModule{};  // "outside modules"
  std::string texteSuite{};       // the continued mark, within the brackets
};

class TLignesCursus {
 public:
  TLignesCursus(int32_t lignesParPage, TOptionsLignesCursus options);
  void Imprimer(const TElementAImprimer& e);
  // Between two elements: to the end of the page with one per page, else one
  // blank row unless the page just ended.
  void Separer(bool unParPage);
  const std::vector<TLigneImpCursus>& Lignes() const { return lignes_; }

 private:
  bool DebutDePage() const { return int32_t(lignes_.size()) % L_ == 0; }
  int32_t Restantes() const { return L_ - int32_t(lignes_.size()) % L_; }
  void CompleterPage();
  void EnteteSuite(bool titres);
  void Ajouter(TLigneImpCursus l) { lignes_.push_back(std::move(l)); }
  int32_t L_;
  TOptionsLignesCursus options_;
  const TElementAImprimer* courant_ = nullptr;
  std::vector<TLigneImpCursus> lignes_{};
};

// "code - name - rubric, rubric": a " - " only between two non-empty parts.
std::string TexteEntete(const std::vector<std::string>& parties);
// "label : a ; b": the plural form when several.
std::string TexteConcernes(const std::vector<std::string>& libelles, const std::string& singulier,
                           const std::string& pluriel);
// The widths of the printed columns (tenths of a millimetre), scaled down
// together when they pass the printable width.
std::vector<int32_t> LargeursColonnes(std::vector<int32_t> largeurs, int32_t largeurUtileMm);

}  // namespace vt::impcursus
