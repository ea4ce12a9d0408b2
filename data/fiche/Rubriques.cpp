#include "data/fiche/Rubriques.h"

#include <algorithm>

#include "foundation/text/Cp1252.h"

namespace vt {

TypeCategorieRubrique GenreVersCategorie(uint8_t genre) noexcept {
  genre &= 127;
  return genre >= uint8_t(TypeGenreRessource::Groupe) && genre <= uint8_t(TypeGenreRessource::Salle) ? genre + 1 : 1;
}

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
    if (l == '*' || l == '/') return {c, 0, false};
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

bool Ignore(uint8_t c) { return c == '-' || c == '\'' || c == 0x92; }

std::vector<TypePoidsCaractere> Cle(std::string_view texte) {
  std::string octets = Utf8VersCp1252(texte);
  std::vector<TypePoidsCaractere> cle;
  cle.reserve(octets.size());
  for (char c : octets)
    if (!Ignore(uint8_t(c))) cle.push_back(Poids(uint8_t(c)));
  return cle;
}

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

int ComparerLibellesRubriques(std::string_view a, std::string_view b) {
  auto ca = Cle(a), cb = Cle(b);
  if (int r = ComparerNiveau(ca, cb, [](const TypePoidsCaractere& p) { return int(p.base); })) return r;
  if (int r = ComparerNiveau(ca, cb, [](const TypePoidsCaractere& p) { return int(p.accent); })) return r;
  if (int r = ComparerNiveau(ca, cb, [](const TypePoidsCaractere& p) { return int(p.majuscule); })) return r;
  // Labels that differ only by the ignored signs still keep one order.
  std::string oa = Utf8VersCp1252(a), ob = Utf8VersCp1252(b);
  return oa == ob ? 0 : (oa < ob ? -1 : 1);
}

void TRubrique::CreerOccupations(uint32_t nombreMots) {
  for (auto& o : Occupations) o.assign(std::max<uint32_t>(1, nombreMots), 0);
}

void TRubrique::LibererOccupations() {
  for (auto& o : Occupations) std::vector<uint32_t>().swap(o);
}

int TListeRubriques::Comparer(const TRubrique& x, const TRubrique& y, bool regrouperSalles) {
  if (int r = ComparerLibellesRubriques(x.Libelle, y.Libelle)) return r;
  if (x.Element != y.Element) return x.Element < y.Element ? -1 : 1;
  if (!regrouperSalles && (x.Categorie & 127) == CategorieSalle && x.Relation != y.Relation)
    return x.Relation < y.Relation ? -1 : 1;
  return 0;
}

size_t TListeRubriques::Chercher(const TRubrique& r, bool regrouperSalles, TRubrique*& trouvee) const {
  trouvee = nullptr;
  const TListe* liste = Liste(r.Categorie);
  if (!liste) return 0;
  size_t bas = 0, haut = liste->size();
  while (bas < haut) {
    size_t milieu = bas + (haut - bas) / 2;
    if (Comparer(*(*liste)[milieu], r, regrouperSalles) < 0) bas = milieu + 1;
    else haut = milieu;
  }
  if (bas < liste->size() && Comparer(*(*liste)[bas], r, regrouperSalles) == 0) trouvee = (*liste)[bas].get();
  return bas;
}

void TListeRubriques::Ajouter(std::unique_ptr<TRubrique> r, const TypeDomaineHebdomadaire& semaines,
                              bool regrouperSalles) {
  if (!r) return;
  TListe* liste = Liste(r->Categorie);
  if (!liste) return;
  TRubrique* f = nullptr;
  size_t i = Chercher(*r, regrouperSalles, f);
  if (!f || SansRegroupement) {
    liste->insert(liste->begin() + std::ptrdiff_t(i), std::move(r));
    return;
  }
  auto unir = [](const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
    return TypeDomaineHebdomadaire::DepuisEntier64(a.Semaines() | b.Semaines());
  };
  if (f->Relation != r->Relation) f->Relation = 0;
  f->Nombre += r->Nombre;
  f->SemainesPotentielles = unir(f->SemainesPotentielles, r->SemainesPotentielles);
  f->SemainesRelation = unir(f->SemainesRelation, r->SemainesRelation);
  f->SemainesComplementaires = TypeDomaineHebdomadaire::DepuisEntier64(
      unir(f->SemainesComplementaires, semaines).Semaines() & ~r->SemainesRelation.Semaines());
  f->HorsSemainesFiche = f->HorsSemainesFiche && r->HorsSemainesFiche;
}

size_t TListeRubriques::Position(const TRubrique* r) const {
  if (!r) return 0;
  const TListe* liste = Liste(r->Categorie);
  if (!liste) return 0;
  TRubrique* egale = nullptr;
  for (size_t i = Chercher(*r, false, egale); i < liste->size() && Comparer(*(*liste)[i], *r, false) == 0; ++i)
    if ((*liste)[i].get() == r) return i + 1;
  return 0;
}

std::unique_ptr<TRubrique> TListeRubriques::Retirer(const TRubrique* r) {
  size_t rang = Position(r);
  if (!rang) return nullptr;
  TListe* liste = Liste(r->Categorie);
  std::unique_ptr<TRubrique> retiree = std::move((*liste)[rang - 1]);
  liste->erase(liste->begin() + std::ptrdiff_t(rang - 1));
  return retiree;
}

size_t TListeRubriques::Rang(const TRubrique* r) const { return Position(r); }

void TListeRubriques::RegrouperSalles(const TypeDomaineHebdomadaire& semaines) {
  TListe salles = std::move(listes_[CategorieSalle]);
  listes_[CategorieSalle].clear();
  for (auto& r : salles) Ajouter(std::move(r), semaines, true);
}

size_t TListeRubriques::Nombre(uint8_t categorie) const {
  const TListe* liste = Liste(categorie);
  return liste ? liste->size() : 0;
}

size_t TListeRubriques::NombreTotal() const {
  size_t n = 0;
  for (const auto& l : listes_) n += l.size();
  return n;
}

TRubrique* TListeRubriques::RubriqueDeCategorie(size_t i, uint8_t categorie) const {
  const TListe* liste = Liste(categorie);
  return liste && i >= 1 && i <= liste->size() ? (*liste)[i - 1].get() : nullptr;
}

TRubrique* TListeRubriques::Rubrique(size_t i) const {
  if (i == 0) return nullptr;
  for (const auto& l : listes_) {
    if (i <= l.size()) return l[i - 1].get();
    i -= l.size();
  }
  return nullptr;
}

std::vector<TRubrique*> TListeRubriques::VersTableau() const {
  std::vector<TRubrique*> tableau;
  tableau.reserve(NombreTotal());
  for (const auto& l : listes_)
    for (const auto& r : l) tableau.push_back(r.get());
  return tableau;
}

std::vector<TRubrique*> TListeRubriques::VersTableauCategorie(uint8_t categorie) const {
  std::vector<TRubrique*> tableau;
  if (const TListe* liste = Liste(categorie))
    for (const auto& r : *liste) tableau.push_back(r.get());
  return tableau;
}

size_t TListeRubriques::ChercherElement(uint8_t categorie, uint32_t element, uint32_t relation, bool elementSeul,
                                        TRubrique*& rubrique) const {
  rubrique = nullptr;
  const TListe* liste = Liste(categorie);
  if (!liste) return 0;
  for (size_t i = 0; i < liste->size(); ++i) {
    const TRubrique& r = *(*liste)[i];
    if (r.Element != element) continue;
    if (!elementSeul && (categorie & 127) == CategorieSalle && r.Relation != relation) continue;
    rubrique = (*liste)[i].get();
    return i;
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
