/*
 * Prepares the services prints in three independent stages: column definitions, widths and rows.
 * The synchronising functions edit the definitions in place, fixing flags and ranks and setting
 * modifiee on those that really change. Variable columns are numbered into pages of five, and the
 * number of those pages feeds both the width scale and the teachers' row order. Rows are first
 * marked with their group and page state, then either returned as they are or repeated for each
 * column page with totals and fillers.
 */
#include "printing/screens/kinds/rules/ServicesImpression.h"

#include <algorithm>

namespace vt::impservices {
namespace {

// The pointer designates a place in the vector, not a column, so it must be looked up again after
// a sort.
TDefinitionService* Trouver(std::vector<TDefinitionService>& d, int32_t numero) {
  for (auto& c : d)
    if (c.numero == numero) return &c;
  return nullptr;
}
// The mark is only set, never cleared, so it accumulates over all the steps of a synchronisation.
void Fixer(TDefinitionService& c, uint32_t drapeaux) {
  if (c.drapeaux != drapeaux) c.modifiee = true;
  c.drapeaux = drapeaux;
}
// Accepts null, so callers can pass the result of a search for a column that may be absent.
void Placer(TDefinitionService* c, int32_t rang) {
  if (!c || c->rang == rang) return;
  c->rang = rang;
  c->modifiee = true;
}
bool OfferteEtImprimee(const TDefinitionService& c) { return (c.drapeaux & (kOfferte | kImprimee)) == (kOfferte | kImprimee); }
// In order: the columns after the one on working days take the places after
// it, the column on public holidays first.
void PlacerApres(std::vector<TDefinitionService>& d, int32_t apres, std::initializer_list<int32_t> numeros,
                 int32_t premierSurFeries) {
  TDefinitionService* base = Trouver(d, apres);
  if (!base) return;
  int32_t rang = base->rang;
  for (int32_t n : numeros) {
    TDefinitionService* c = Trouver(d, n);
    if (!c) continue;
    // A skipped column keeps its old rank and uses up no place. With the base at 5 and columns 6,
    // 8 and 9 printed but 7 not, they get 6, 7 and 8. The holidays column is placed whatever its
    // flags.
    if (n != premierSurFeries && !OfferteEtImprimee(*c)) continue;
    Placer(c, ++rang);
  }
}

}  // namespace

// Flags must be settled before the final placing, because PlacerApres reads them. The vector is
// sorted before ranks 3 and 4 and the later ones are assigned, so on return rang gives the order,
// not the position in the vector.
int32_t SynchroniserServiceMatiere(std::vector<TDefinitionService>& definitions, bool avecMatiere, bool feries,
                                   int32_t rangProfesseurAffichage, int32_t rangDiplomeAffichage) {
  std::stable_sort(definitions.begin(), definitions.end(),
                   [](const TDefinitionService& a, const TDefinitionService& b) { return a.rang < b.rang; });
  for (auto& c : definitions) {
    uint32_t f = c.drapeaux;
    switch (c.numero) {
      case 1: case 3: case 4: case 5: f = (f | kOfferte | kImprimee) & ~kDeplacable; break;
      case 2: {
        // Read before the offered bit changes: the column is printed only if it was already
        // offered on entry. From flags 0 with avecMatiere, one call gives 1 (offered) and the next
        // gives 3 (offered and printed).
        const bool offerte = f & kOfferte;
        f = avecMatiere ? (f | kOfferte) : (f & ~kOfferte);
        f = (offerte && avecMatiere) ? (f | kImprimee) : (f & ~kImprimee);
        if (c.drapeaux & kDeplacable) f = avecMatiere ? (f & ~kDeplacable) : (f | kDeplacable);
        break;
      }
      case 6:
        f = feries ? (f | kOfferte | kImprimee) : (f & ~(kOfferte | kImprimee));
        if (feries && (f & kDeplacable)) f &= ~kDeplacable;
        break;
      // The printed bit is left as it was, so the choice to print these columns survives.
      case 7: case 8: case 9: f |= kOfferte; break;
      default: break;
    }
    Fixer(c, f);
  }
  // Equal ranks put the teacher first.
  const bool professeurAvant = rangProfesseurAffichage <= rangDiplomeAffichage;
  Placer(Trouver(definitions, 3), professeurAvant ? 3 : 4);
  Placer(Trouver(definitions, 4), professeurAvant ? 4 : 3);
  if (feries) PlacerApres(definitions, 5, {6, 7, 8, 9}, 6);
  // This is the number of the column that now holds rank 3.
  return professeurAvant ? 3 : 4;
}

void SynchroniserServiceEnseignant(std::vector<TDefinitionService>& definitions, bool feries,
                                   const std::vector<int32_t>& rangsAffichage, int32_t secondRegroupement) {
  // Numbers beyond the table read as 0, which the callers below take as absent, leaving the
  // column's rank alone.
  auto rangAffichage = [&](int32_t n) { return size_t(n) < rangsAffichage.size() ? rangsAffichage[size_t(n)] : 0; };
  // Done before the sort, and before dernierFixe is computed, since both depend on these ranks.
  for (int32_t n = 1; n <= 6; ++n)
    if (rangAffichage(n) > 0) Placer(Trouver(definitions, n), rangAffichage(n));
  std::stable_sort(definitions.begin(), definitions.end(),
                   [](const TDefinitionService& a, const TDefinitionService& b) { return a.rang < b.rang; });
  for (auto& c : definitions) {
    uint32_t f = c.drapeaux;
    if (c.numero == 6) {
      f = feries ? (f | kOfferte | kImprimee) : (f & ~(kOfferte | kImprimee));
      if (feries) f &= ~kDeplacable;
    } else {
      f |= kOfferte;
      if (c.numero >= 1 && c.numero <= 5) f = (f | kImprimee) & ~kDeplacable;
    }
    Fixer(c, f);
  }
  // A totals column found among the fixed ones or past the printed service
  // columns takes the display's place again.
  int32_t dernierFixe = 0, imprimees = 0;
  // With fixed columns at ranks 1 to 6 and 8 printed columns in all, a totals column belongs at 7
  // or 8; a rank of 6 or less, or of 9 or more, triggers the reset.
  for (const auto& c : definitions) {
    if (c.numero >= 1 && c.numero <= (feries ? 6 : 5)) dernierFixe = std::max(dernierFixe, c.rang);
    if (c.numero >= 1 && c.numero <= 11 && OfferteEtImprimee(c)) ++imprimees;
  }
  bool reprendre = false;
  // One misplaced column is enough to reset all five, so that their ranks come from the same
  // source.
  for (const auto& c : definitions)
    if (c.numero >= 7 && c.numero <= 11 && (c.rang <= dernierFixe || c.rang > imprimees)) reprendre = true;
  if (reprendre)
    for (int32_t n = 7; n <= 11; ++n)
      if (rangAffichage(n) > 0) Placer(Trouver(definitions, n), rangAffichage(n));
  const bool matiereAvant = secondRegroupement == 2;
  Placer(Trouver(definitions, 3), matiereAvant ? 3 : 4);
  Placer(Trouver(definitions, 4), matiereAvant ? 4 : 3);
  // Runs last so that the printed totals are packed behind column 5 whatever ranks they were given
  // above.
  if (feries) PlacerApres(definitions, 5, {6, 7, 8, 9, 10, 11}, 6);
}

void SynchroniserServiceDiplome(std::vector<TDefinitionService>& definitions, bool feries,
                                const std::vector<int32_t>& rangsAffichage, bool professeurDabord) {
  auto rangAffichage = [&](int32_t n) { return size_t(n) < rangsAffichage.size() ? rangsAffichage[size_t(n)] : 0; };
  constexpr int32_t kComposante = 3, kSurFeries = 7, kNonPlaces = 8, kTotal = 9;
  // Column 3 is left out because its rank is forced to 0 just below, and 7 because its place is
  // set at the end when holidays are counted.
  for (int32_t n : {1, 2, 4, 5, 6})
    if (rangAffichage(n) > 0) Placer(Trouver(definitions, n), rangAffichage(n));
  Placer(Trouver(definitions, kComposante), 0);
  std::stable_sort(definitions.begin(), definitions.end(),
                   [](const TDefinitionService& a, const TDefinitionService& b) { return a.rang < b.rang; });
  for (auto& c : definitions) {
    // Family columns, numbered 0, and other numbers outside the catalogue keep their flags.
    if (c.numero < 1 || c.numero > kTotal) continue;
    uint32_t f = c.drapeaux;
    if (c.numero == kSurFeries) {
      // Counted, the holidays' placed duration stays printed beside the
      // working days'.
      f = feries ? ((f | kOfferte | kImprimee) & ~kDeplacable) : (f & ~(kOfferte | kImprimee));
    } else if (c.numero == kComposante) {
      f = (f | kOfferte) & ~kImprimee;
    } else {
      f |= kOfferte;
      if (c.numero <= 6) f = (f | kImprimee) & ~kDeplacable;
    }
    Fixer(c, f);
  }
  int32_t imprimees = 0;
  for (const auto& c : definitions)
    if (c.numero >= 1 && c.numero <= kTotal && OfferteEtImprimee(c)) ++imprimees;
  // The number of columns that are always printed: 1, 2, 4, 5 and 6, plus 7 with holidays. Unlike
  // in the teachers' print, it is a fixed count and not the highest rank found.
  const int32_t fixes = feries ? 6 : 5;
  bool reprendre = false;
  for (int32_t n : {kNonPlaces, kTotal})
    if (const TDefinitionService* c = Trouver(definitions, n); c && (c->rang <= fixes || c->rang > imprimees))
      reprendre = true;
  Placer(Trouver(definitions, 4), professeurDabord ? 4 : 3);
  Placer(Trouver(definitions, 5), professeurDabord ? 3 : 4);
  if (reprendre)
    for (int32_t n : {kNonPlaces, kTotal})
      if (rangAffichage(n) > 0) Placer(Trouver(definitions, n), rangAffichage(n));
  if (feries) PlacerApres(definitions, 6, {kSurFeries, kNonPlaces, kTotal}, kSurFeries);
}

std::vector<TColonneVariable> ConstruireColonnesVariables(const std::vector<TSourceVariable>& sources) {
  std::vector<TColonneVariable> colonnes;
  auto ajouter = [&](TColonneVariable c, uint32_t famille) {
    const int32_t n = int32_t(colonnes.size()) + 1;
    // The 7th column gets page (7 - 1) / 5 + 1 = 2 and position 7 - 5 = 2.
    c.page = (n - 1) / kColonnesVariablesParPage + 1;
    c.position = n - kColonnesVariablesParPage * (c.page - 1);
    c.suite = 0;
    // Walks back over the columns already added and stops at another family or a page change. A
    // family filling columns 4 to 7 gets 0, 1, then 0, 1 again on the second page. Totals columns
    // carry family 0 and are not grouped.
    if (famille != 0)
      for (auto it = colonnes.rbegin(); it != colonnes.rend() && it->page == c.page && it->famille == famille; ++it)
        ++c.suite;
    colonnes.push_back(std::move(c));
  };
  for (const auto& s : sources) {
    if (!s.famille) {
      ajouter({1, 1, 0, 0, 0, s.identifiant}, 0);
      continue;
    }
    // A family without sub-families produces no column.
    for (const auto& [numero, nom] : s.sousFamilles) {
      std::string id = s.identifiant + "/" + nom;
      if (id.size() > 30) id.resize(30);
      ajouter({1, 1, 0, s.numeroFamille, numero, id}, s.numeroFamille);
    }
  }
  return colonnes;
}

int32_t NombrePagesColonnes(const std::vector<TColonneVariable>& colonnes) {
  // Pages never decrease along the vector, so the last column has the highest one. Without
  // variable columns there is still one page.
  return colonnes.empty() ? 1 : colonnes.back().page;
}

int32_t NombreColonnesDeLaPage(const std::vector<TColonneVariable>& colonnes, int32_t page) {
  return int32_t(std::count_if(colonnes.begin(), colonnes.end(), [&](const auto& c) { return c.page == page; }));
}

// Without a slash, find gives npos and the whole identifier is returned. Both functions split at
// the first slash, so a sub-family name may itself contain one.
std::string NomFamilleColonne(const std::string& identifiant) { return identifiant.substr(0, identifiant.find('/')); }
std::string NomSousFamilleColonne(const std::string& identifiant) {
  const size_t p = identifiant.find('/');
  return p == std::string::npos ? std::string() : identifiant.substr(p + 1);
}

double FacteurLargeur(int32_t largeurUtileMm, int64_t sommeLargeurs) {
  return sommeLargeurs <= 0 ? 1.0 : double(largeurUtileMm) * 10.0 / double(sommeLargeurs);
}

double FacteurServiceEnseignant(int32_t largeurUtileMm, int64_t largeursFixes, int32_t variablesPage1,
                                int32_t pagesColonnes) {
  // With several column pages, a full page of five is counted even if the last has fewer, so one
  // scale serves them all. For 277 mm and 1000 fixed units, 3 variable columns on a single page
  // give 2770 / 1360, about 2.04; two pages give 2770 / 1600, about 1.73.
  const int64_t variables = pagesColonnes > 1 ? int64_t(kColonnesVariablesParPage) * kLargeurColonneVariable
                                              : int64_t(variablesPage1) * kLargeurColonneVariable;
  return FacteurLargeur(largeurUtileMm, largeursFixes + variables);
}

double PartLibelle(const std::vector<TColonneLargeur>& colonnes) {
  const auto k = std::count_if(colonnes.begin(), colonnes.end(), [](const auto& c) { return c.libelle; });
  // Two labels count double, four count once and five count 0.8 each.
  return k == 0 ? 1.0 : 4.0 / double(k);
}

double FacteurServiceMatiere(int32_t largeurUtileMm, const std::vector<TColonneLargeur>& colonnes) {
  const double part = PartLibelle(colonnes);
  double somme = 0;
  // Two labels of 200 and one column of 100 add up to 400 + 400 + 100 = 900, so 270 mm gives a
  // factor of 3. That factor fits the page only if the labels are drawn with the same share.
  for (const auto& c : colonnes) somme += c.libelle ? part * c.largeur : c.largeur;
  return somme <= 0 ? 1.0 : double(largeurUtileMm) * 10.0 / somme;
}

namespace {
// The rows of the services table with their group marks, page after page of L.
std::vector<TLigneService> Marquer(const std::vector<int32_t>& niveaux, int32_t L) {
  std::vector<TLigneService> lignes;
  int32_t suite = 0;
  bool repriseSuivante = false;
  const int32_t n = int32_t(niveaux.size());
  for (int32_t i = 0; i < n; ++i) {
    TLigneService l;
    l.ligne = i;
    l.niveau = niveaux[size_t(i)];
    if (l.niveau == 2) suite = 0;
    if (l.niveau == 3) ++suite;
    // Comes after the level tests so that it overrides their count. With L = 4 and levels 2 3 3 3
    // 3 3, suite runs 0 1 2 3 0 1 and the fifth row is marked reprise.
    if (repriseSuivante) {
      suite = 0;
      l.reprise = true;
    }
    l.suite = suite;
    // With L of 0 or less there are no page ends, and only the very last row is marked.
    const bool finDePage = L > 0 && (i + 1) % L == 0;
    l.dernierDePage = finDePage || i == n - 1;
    repriseSuivante = finDePage && (l.niveau == 2 || l.niveau == 3);
    lignes.push_back(l);
  }
  return lignes;
}
}  // namespace

std::vector<TLigneService> OrdonnerLignesServiceMatiere(const std::vector<int32_t>& niveaux, int32_t lignesParPage) {
  return Marquer(niveaux, lignesParPage);
}

std::vector<TLigneService> OrdonnerLignesServiceEnseignant(const std::vector<int32_t>& niveaux, int32_t L,
                                                           int32_t pagesColonnes) {
  std::vector<TLigneService> sortie;
  // Unlike the subjects' print, this one cannot do without a page length: it divides by it and
  // fills pages up to it.
  if (L <= 0) return sortie;
  const auto marquees = Marquer(niveaux, L);
  const int32_t n = int32_t(niveaux.size());
  const int32_t P = std::max(1, pagesColonnes);
  // The added 1 is the totals line. With L = 5, 9 rows fit on 2 pages with it, but 10 rows need a
  // third page holding only totals and fillers. No rows at all still give one page.
  const int32_t pagesLignes = (n + 1 + L - 1) / L;
  for (int32_t r = 0; r < pagesLignes; ++r) {
    const int32_t debut = r * L, fin = std::min(n, debut + L);
    for (int32_t c = 1; c <= P; ++c) {
      for (int32_t i = debut; i < fin; ++i) {
        // A copy, because the same marked row is output once per column page and only pageColonnes
        // differs.
        TLigneService l = marquees[size_t(i)];
        l.pageColonnes = c;
        sortie.push_back(l);
      }
      if (r != pagesLignes - 1) continue;
      TLigneService totaux;
      totaux.niveau = kNiveauTotaux;
      totaux.pageColonnes = c;
      totaux.dernierDePage = fin - debut + 1 == L;
      sortie.push_back(totaux);
      // Completes each column page to exactly L rows, so the output holds pagesLignes * P * L
      // rows: 12 rows with L = 5 and two column pages give 30.
      for (int32_t k = fin - debut + 1; k < L; ++k) {
        TLigneService vide;
        vide.vide = true;
        vide.pageColonnes = c;
        vide.dernierDePage = k == L - 1;
        sortie.push_back(vide);
      }
    }
  }
  return sortie;
}

}  // namespace vt::impservices
