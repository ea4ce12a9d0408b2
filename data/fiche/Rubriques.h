#pragma once
// The rows of the course sheet: one rubric per subject or resource that the
// shown courses use, in one sorted list per category (0 the subject, 1 to 6
// the resource kinds). Two rows for the same element are merged into one,
// which then counts them and unites their weeks.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/values/Liste.h"

namespace vt {

using TypeCategorieRubrique = uint8_t;
inline constexpr TypeCategorieRubrique CategorieMatiere = 0;
inline constexpr TypeCategorieRubrique CategorieSalle = 6;
inline constexpr int NombreCategoriesRubriques = 7;

TypeCategorieRubrique GenreVersCategorie(uint8_t genre) noexcept;
TypeGenreRessource CategorieVersGenre(uint8_t categorie) noexcept;

// The order of labels: a case-sensitive collation of the Windows-1252 form of
// our own, the same on every machine: letters compare first without accents
// and case, then by accent, then lower case before upper case; hyphens and
// apostrophes are ignored until then.
int ComparerLibellesRubriques(std::string_view a, std::string_view b);

// The panel that shows a rubric's weeks. The screens give their editor this
// face, so that a rubric can own and free it without knowing the toolkit.
class IEditeurSemainesRubrique {
 public:
  virtual ~IEditeurSemainesRubrique() = default;
};
// The panel shared by every rubric that has none of its own: never freed by a
// rubric. The screens set it.
IEditeurSemainesRubrique*& EditeurSemainesParDefaut();

class TRubrique {
 public:
  static constexpr int NombreOccupations = 6;

  TRubrique(uint32_t element, TypeCategorieRubrique categorie) : Element(element), Categorie(categorie) {}
  // Frees its own panel, never the shared default one.
  ~TRubrique();
  TRubrique(const TRubrique&) = delete;
  TRubrique& operator=(const TRubrique&) = delete;

  // Six place sets of nombreMots 32-bit words, every bit clear.
  void CreerOccupations(uint32_t nombreMots);
  void LibererOccupations();
  bool AOccupations() const noexcept { return !Occupations[0].empty(); }

  uint32_t Element;
  TypeCategorieRubrique Categorie;
  std::string Libelle;
  uint32_t Relation = 0;
  uint32_t Nombre = 1;
  TypeDomaineHebdomadaire SemainesPotentielles;
  TypeDomaineHebdomadaire SemainesComplementaires;
  TypeDomaineHebdomadaire SemainesRelation;
  IEditeurSemainesRubrique* EditeurSemaines = nullptr;
  bool Traitee = false;
  std::array<std::vector<uint32_t>, NombreOccupations> Occupations;
  bool Marque = false;
  bool Protegee = false;
  bool HorsSemainesFiche = false;
  uint32_t GroupeDeSalles = 0;
};

// One category's rubrics: a list whose storage is shared by its copies and
// iterators and copied before a change, so an iterator keeps walking the
// items it started with; an index outside the items raises ERangeError.
using TListeRubrique = TEMPLATE_LISTE<TRubrique*>;
using TRubriqueDynArray = std::vector<TRubrique*>;

class TListeRubriques {
 public:
  TListeRubriques() = default;
  // Frees every rubric of every category.
  ~TListeRubriques();
  TListeRubriques(const TListeRubriques&) = delete;
  TListeRubriques& operator=(const TListeRubriques&) = delete;

  // When set, every rubric is inserted and none merged.
  bool SansRegroupement = false;

  // The index of the first rubric of r's category not below r; trouvee is the
  // equal one, if any.
  size_t Chercher(const TRubrique& r, bool regrouperSalles, TRubrique*& trouvee) const;
  // Inserts r, or merges it into its equal and frees it: the caller must not
  // use r afterwards. A rubric of a category beyond the rooms is freed.
  // Answers the rubric that holds r now (r itself, or the one it merged
  // into), nullptr when freed.
  TRubrique* Ajouter(std::unique_ptr<TRubrique> r, const TypeDomaineHebdomadaire& semaines, bool regrouperSalles);
  // r itself taken out of the list, given back to the caller; nullptr when absent.
  std::unique_ptr<TRubrique> Retirer(const TRubrique* r);
  // 1-based position of r itself; 0 when absent.
  size_t Rang(const TRubrique* r) const;
  void RegrouperSalles(const TypeDomaineHebdomadaire& semaines);
  size_t Nombre(uint8_t categorie) const;
  size_t NombreTotal() const;
  // 1-based; nullptr out of range.
  TRubrique* RubriqueDeCategorie(size_t i, uint8_t categorie) const;
  TRubrique* Rubrique(size_t i) const;
  TRubriqueDynArray VersTableau() const;
  TRubriqueDynArray VersTableauCategorie(uint8_t categorie) const;
  // The list of a category (empty beyond the rooms); a copy shares its storage.
  const TListeRubrique& Categorie(uint8_t categorie) const;
  // 0-based index of the first rubric of the element (and, for rooms unless
  // elementSeul, of the relation); 0 and nullptr when none.
  size_t ChercherElement(uint8_t categorie, uint32_t element, uint32_t relation, bool elementSeul,
                         TRubrique*& rubrique) const;
  TRubrique* RubriqueDeLElement(uint8_t categorie, uint32_t element) const;
  size_t RangDeLElement(uint8_t categorie, uint32_t element) const;

 private:
  using TListe = TListeRubrique;
  static int Comparer(const TRubrique& x, const TRubrique& y, bool regrouperSalles);
  // nullptr for a category beyond the rooms.
  const TListe* Liste(uint8_t categorie) const {
    return (categorie & 127) < NombreCategoriesRubriques ? &listes_[size_t(categorie & 127)] : nullptr;
  }
  TListe* Liste(uint8_t categorie) {
    return (categorie & 127) < NombreCategoriesRubriques ? &listes_[size_t(categorie & 127)] : nullptr;
  }
  size_t Position(const TRubrique* r) const;

  std::array<TListe, NombreCategoriesRubriques> listes_;
};

}  // namespace vt
