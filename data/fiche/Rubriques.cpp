/*
 * Keeps rubrics in one sorted list per category, merges those that compare equal and finds them
 * again by rank, pointer or element. The order is that of Comparer, which starts with an
 * accent-aware and case-aware comparison of the labels. Insertion and search are binary and rely
 * on it, so label, element and, for rooms, relation must not change while a rubric is in a list.
 * The lists own their rubrics until Retirer hands one back. Ranks start at 1, and 0 means not
 * found.
 */
#include "data/fiche/Rubriques.h"

#include <algorithm>

#include "foundation/text/Cp1252.h"

namespace vt {

// The top bit is dropped first, so 131 is treated as 3. Genres outside the range all share
// category 1.
TypeCategorieRubrique GenreVersCategorie(uint8_t genre) noexcept {
  genre &= 127;
  return genre >= uint8_t(TypeGenreRessource::Groupe) && genre <= uint8_t(TypeGenreRessource::Salle) ? genre + 1 : 1;
}

// Not a full inverse: category 4 (or 132, its top bit dropped) gives genre 3, but category 1 and
// unknown ones all give Professeur.
TypeGenreRessource CategorieVersGenre(uint8_t categorie) noexcept {
  categorie &= 127;
  return categorie >= 2 && categorie <= 6 ? TypeGenreRessource(categorie - 1) : TypeGenreRessource::Professeur;
}

namespace {

// The letter without accent and case, the accent rank (0 none) and whether
// it is an upper-case letter, for one Windows-1252 byte.
struct TypePoidsCaractere {
  uint8_t base;
  uint8_t accent;
  bool majuscule;
};

// 'É' (0xC9) gives e, 2, true and 'é' (0xE9) gives e, 2, false: they differ only at the case
// level.
TypePoidsCaractere Poids(uint8_t c) {
  static const char* const Lettres =
      // 0xC0 .. 0xFF
      "aaaaaaaceeeeiiiidnooooo*ouuuuy*s"
      "aaaaaaaceeeeiiiidnooooo/ouuuuy*y";
  static const uint8_t Accents[64] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 5, 1, 2, 3, 5, 9, 4, 1, 2, 3, 4, 5, 0,
                                      10, 1, 2, 3, 5, 2, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 5, 1, 2, 3, 5,
                                      9, 4, 1, 2, 3, 4, 5, 0, 10, 1, 2, 3, 5, 2, 0, 5};
  if (c >= 'A' && c <= 'Z') return {uint8_t(c - 'A' + 'a'), 0, true};
  if (c >= 0xC0) {
    char l = Lettres[c - 0xC0];
    // These marks stand for bytes with no base letter in the table; such a byte is compared by its
    // own code.
    if (l == '*' || l == '/') return {c, 0, false};
    // 0xDF lies among the capitals but is a lower-case letter.
    return {uint8_t(l), Accents[c - 0xC0], c < 0xE0 && c != 0xDF};
  }
  switch (c) {
    case 0x8A: return {'s', 11, true};
    case 0x9A: return {'s', 11, false};
    case 0x8E: return {'z', 11, true};
    case 0x9E: return {'z', 11, false};
    case 0x8C: return {'o', 12, true};
    case 0x9C: return {'o', 12, false};
    case 0x9F: return {'y', 5, true};
    default: return {c, 0, false};
  }
}

// 0x92 is the typographic apostrophe in Windows-1252.
bool Ignore(uint8_t c) { return c == '-' || c == '\'' || c == 0x92; }

std::vector<TypePoidsCaractere> Cle(std::string_view texte) {
  std::string octets = Utf8VersCp1252(texte);
  std::vector<TypePoidsCaractere> cle;
  cle.reserve(octets.size());
  for (char c : octets)
    if (!Ignore(uint8_t(c))) cle.push_back(Poids(uint8_t(c)));
  return cle;
}

// Compares one weight over the whole key; a key that is the start of the other comes first. Key
// lengths are the same at each level, so the first pass settles any difference in length.
template <class F>
int ComparerNiveau(const std::vector<TypePoidsCaractere>& a, const std::vector<TypePoidsCaractere>& b, F&& valeur) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    int va = valeur(a[i]), vb = valeur(b[i]);
    if (va != vb) return va < vb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

// Base letters decide over the whole label before accents count, and accents before case: "été"
// comes before "Etes", "cote" before "côte", and "a" before "A".
int ComparerLibellesRubriques(std::string_view a, std::string_view b) {
  auto ca = Cle(a), cb = Cle(b);
  if (int r = ComparerNiveau(ca, cb, [](const TypePoidsCaractere& p) { return int(p.base); })) return r;
  if (int r = ComparerNiveau(ca, cb, [](const TypePoidsCaractere& p) { return int(p.accent); })) return r;
  if (int r = ComparerNiveau(ca, cb, [](const TypePoidsCaractere& p) { return int(p.majuscule); })) return r;
  // Labels that differ only by the ignored signs still keep one order.
  std::string oa = Utf8VersCp1252(a), ob = Utf8VersCp1252(b);
  // Gives 0 only for identical converted text: "Saint-Jean" comes before "SaintJean", as '-' has a
  // lower code than 'J'.
  return oa == ob ? 0 : (oa < ob ? -1 : 1);
}

// Returned by reference so that the panel can be installed by assignment.
IEditeurSemainesRubrique*& EditeurSemainesParDefaut() {
  static IEditeurSemainesRubrique* panneau = nullptr;
  return panneau;
}

TRubrique::~TRubrique() {
  // The default editor is shared and not owned. It is compared as it stands at destruction, so it
  // must not be replaced while rubrics still hold it.
  if (EditeurSemaines != EditeurSemainesParDefaut()) delete EditeurSemaines;
}

void TRubrique::CreerOccupations(uint32_t nombreMots) {
  // Keeps at least one word, zeroed, even for a count of 0.
  for (auto& o : Occupations) o.assign(std::max<uint32_t>(1, nombreMots), 0);
}

void TRubrique::LibererOccupations() {
  // The swap gives the memory back, which clear() would not do.
  for (auto& o : Occupations) std::vector<uint32_t>().swap(o);
}

TListeRubriques::~TListeRubriques() {
  for (auto& liste : listes_) {
    for (TRubrique* r : liste.ToArray()) delete r;
    liste.Clear();
  }
}

const TListeRubrique& TListeRubriques::Categorie(uint8_t categorie) const {
  static const TListeRubrique vide;
  const TListe* liste = Liste(categorie);
  return liste ? *liste : vide;
}

// Unless rooms are being grouped, one room under two relations makes two distinct rubrics.
int TListeRubriques::Comparer(const TRubrique& x, const TRubrique& y, bool regrouperSalles) {
  if (int r = ComparerLibellesRubriques(x.Libelle, y.Libelle)) return r;
  if (x.Element != y.Element) return x.Element < y.Element ? -1 : 1;
  if (!regrouperSalles && (x.Categorie & 127) == CategorieSalle && x.Relation != y.Relation)
    return x.Relation < y.Relation ? -1 : 1;
  return 0;
}

// Returns the index of the first rubric not before r, which is also where to insert it. 0 can be a
// real index, so only trouvee tells whether an equal one exists.
size_t TListeRubriques::Chercher(const TRubrique& r, bool regrouperSalles, TRubrique*& trouvee) const {
  trouvee = nullptr;
  const TListe* liste = Liste(r.Categorie);
  if (!liste) return 0;
  int32_t bas = 0, haut = liste->Count();
  while (bas < haut) {
    int32_t milieu = bas + (haut - bas) / 2;
    if (Comparer(*liste->GetItem(milieu), r, regrouperSalles) < 0) bas = milieu + 1;
    else haut = milieu;
  }
  if (bas < liste->Count() && Comparer(*liste->GetItem(bas), r, regrouperSalles) == 0) trouvee = liste->GetItem(bas);
  return size_t(bas);
}

// Takes ownership and returns the rubric that is in the list. After a merge that is the older one,
// and r is destroyed on return; do not keep a pointer to it.
TRubrique* TListeRubriques::Ajouter(std::unique_ptr<TRubrique> r, const TypeDomaineHebdomadaire& semaines,
                                    bool regrouperSalles) {
  if (!r) return nullptr;
  TListe* liste = Liste(r->Categorie);
  if (!liste) return nullptr;
  TRubrique* f = nullptr;
  size_t i = Chercher(*r, regrouperSalles, f);
  if (!f || SansRegroupement) {
    // Inserted before release(), so that r is still freed if the insertion throws.
    liste->Insert(int32_t(i), r.get());
    return r.release();
  }
  auto unir = [](const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
    return TypeDomaineHebdomadaire::DepuisEntier64(a.Semaines() | b.Semaines());
  };
  // A rubric merged from different relations no longer stands for one of them.
  if (f->Relation != r->Relation) f->Relation = 0;
  f->Nombre += r->Nombre;
  f->SemainesPotentielles = unir(f->SemainesPotentielles, r->SemainesPotentielles);
  f->SemainesRelation = unir(f->SemainesRelation, r->SemainesRelation);
  // With weeks 0x3 already there, semaines 0xC and a new relation on 0x6, this leaves 0xF without
  // 0x6, that is 0x9.
  f->SemainesComplementaires = TypeDomaineHebdomadaire::DepuisEntier64(
      unir(f->SemainesComplementaires, semaines).Semaines() & ~r->SemainesRelation.Semaines());
  f->HorsSemainesFiche = f->HorsSemainesFiche && r->HorsSemainesFiche;
  return f;
}

size_t TListeRubriques::Position(const TRubrique* r) const {
  if (!r) return 0;
  const TListe* liste = Liste(r->Categorie);
  if (!liste) return 0;
  TRubrique* egale = nullptr;
  // Several rubrics may compare equal when SansRegroupement is set, so the run of equals is
  // searched for the pointer itself.
  for (int32_t i = int32_t(Chercher(*r, false, egale));
       i < liste->Count() && Comparer(*liste->GetItem(i), *r, false) == 0; ++i)
    if (liste->GetItem(i) == r) return size_t(i) + 1;
  return 0;
}

std::unique_ptr<TRubrique> TListeRubriques::Retirer(const TRubrique* r) {
  size_t rang = Position(r);
  if (!rang) return nullptr;
  return std::unique_ptr<TRubrique>(Liste(r->Categorie)->Extract(int32_t(rang - 1)));
}

size_t TListeRubriques::Rang(const TRubrique* r) const { return Position(r); }

// The list is emptied before the rooms are added again, or each would meet itself. Merged rooms
// are destroyed, so pointers taken earlier may no longer be valid.
void TListeRubriques::RegrouperSalles(const TypeDomaineHebdomadaire& semaines) {
  TRubriqueDynArray salles = listes_[CategorieSalle].ToArray();
  listes_[CategorieSalle].Clear();
  for (TRubrique* r : salles) Ajouter(std::unique_ptr<TRubrique>(r), semaines, true);
}

size_t TListeRubriques::Nombre(uint8_t categorie) const {
  const TListe* liste = Liste(categorie);
  return liste ? size_t(liste->Count()) : 0;
}

size_t TListeRubriques::NombreTotal() const {
  size_t n = 0;
  for (const auto& l : listes_) n += size_t(l.Count());
  return n;
}

TRubrique* TListeRubriques::RubriqueDeCategorie(size_t i, uint8_t categorie) const {
  const TListe* liste = Liste(categorie);
  return liste && i >= 1 && i <= size_t(liste->Count()) ? liste->GetItem(int32_t(i - 1)) : nullptr;
}

TRubrique* TListeRubriques::Rubrique(size_t i) const {
  if (i == 0) return nullptr;
  for (const auto& l : listes_) {
    if (i <= size_t(l.Count())) return l.GetItem(int32_t(i - 1));
    // With lists of 3 and 4 rubrics, i = 5 becomes 2 and gives the second of the second list, the
    // same order as VersTableau.
    i -= size_t(l.Count());
  }
  return nullptr;
}

TRubriqueDynArray TListeRubriques::VersTableau() const {
  TRubriqueDynArray tableau;
  tableau.reserve(NombreTotal());
  for (const auto& l : listes_) {
    TRubriqueDynArray partie = l.ToArray();
    tableau.insert(tableau.end(), partie.begin(), partie.end());
  }
  return tableau;
}

TRubriqueDynArray TListeRubriques::VersTableauCategorie(uint8_t categorie) const {
  const TListe* liste = Liste(categorie);
  return liste ? liste->ToArray() : TRubriqueDynArray{};
}

// A linear search, since the lists are sorted by label and not by element. The index starts at 0,
// which is also the result when nothing is found, so test rubrique.
size_t TListeRubriques::ChercherElement(uint8_t categorie, uint32_t element, uint32_t relation, bool elementSeul,
                                        TRubrique*& rubrique) const {
  rubrique = nullptr;
  const TListe* liste = Liste(categorie);
  if (!liste) return 0;
  for (int32_t i = 0; i < liste->Count(); ++i) {
    TRubrique* r = liste->GetItem(i);
    if (r->Element != element) continue;
    if (!elementSeul && (categorie & 127) == CategorieSalle && r->Relation != relation) continue;
    rubrique = r;
    return size_t(i);
  }
  return 0;
}

TRubrique* TListeRubriques::RubriqueDeLElement(uint8_t categorie, uint32_t element) const {
  TRubrique* r = nullptr;
  ChercherElement(categorie, element, 0, true, r);
  return r;
}

size_t TListeRubriques::RangDeLElement(uint8_t categorie, uint32_t element) const {
  TRubrique* r = nullptr;
  size_t i = ChercherElement(categorie, element, 0, true, r);
  return r ? i + 1 : 0;
}

}  // namespace vt
