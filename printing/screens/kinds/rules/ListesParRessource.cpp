/*
 * Each print is built as one flat vector of rows, where a row's page is its index divided by the
 * rows per page. The vector's size modulo that length therefore tells where the next row falls,
 * and rows must be appended strictly in print order. Both builders walk the lists in order, skip
 * those without entries, then push headings, titles and entries; blank rows are what moves a list
 * to a later page. The column helpers at the end work on widths alone and share nothing with the
 * rows.
 */
#include "printing/screens/kinds/rules/ListesParRessource.h"

#include <algorithm>

namespace vt::listesressources {

namespace {
// Adds nothing when the rows already end on a page boundary, which includes an empty vector. The
// modulo needs l to be at least 1, which both builders ensure before calling.
template <class L>
void CompleterPage(std::vector<L>& lignes, int32_t l) {
  while (lignes.size() % size_t(l) != 0) lignes.push_back({});
}
// A list of n rows kept on one page when it fits on one: the page is
// completed first when the rest of it is too short.
template <class L>
void GarderEnsemble(std::vector<L>& lignes, int32_t n, int32_t l) {
  // On a page boundary this gives l, not 0, so a fresh page is not padded again. With l = 10 and 7
  // rows present, 3 remain: a list of 5 is moved to row 10, while one of 12 starts where it is
  // because no page could hold it.
  const int32_t reste = l - int32_t(lignes.size() % size_t(l));
  if (n <= l && n > reste) CompleterPage(lignes, l);
}
}  // namespace

std::vector<TLigneEleves> LignesEleves(const std::vector<int32_t>& nombres, bool uneListeParDiplome,
                                       bool uneListeParPage, int32_t lignesParPage) {
  std::vector<TLigneEleves> lignes;
  const int32_t l = std::max(1, lignesParPage);
  for (size_t j = 0; j < nombres.size(); ++j) {
    const int32_t n = nombres[j], liste = int32_t(j);
    if (n <= 0) continue;
    // The 3 extra rows are the heading, the blank row and the titles pushed below.
    if (uneListeParDiplome) GarderEnsemble(lignes, n + 3, l);
    if (uneListeParDiplome) {
      lignes.push_back({kEleveEntete, liste, -1, false});
      lignes.push_back({kEleveVide, liste, -1, false});
    }
    lignes.push_back({kEleveTitres, liste, -1, false});
    for (int32_t e = 0; e < n; ++e) {
      // Tested before a student is pushed, so a heading is repeated only when a student remains to
      // go under it.
      if (uneListeParDiplome && lignes.size() % size_t(l) == 0) {
        lignes.push_back({kEleveEntete, liste, -1, true});
        lignes.push_back({kEleveTitres, liste, -1, true});
      }
      lignes.push_back({kEleve, liste, e, false});
    }
    if (uneListeParDiplome && uneListeParPage) CompleterPage(lignes, l);
    else if (j + 1 < nombres.size()) lignes.push_back({});
  }
  return lignes;
}

std::vector<TLigneEquipe> LignesEquipe(const std::vector<TListeEquipe>& listes, bool uneListeParRessource,
                                       bool uneListeParPage, int32_t lignesParPage) {
  std::vector<TLigneEquipe> lignes;
  const int32_t l = std::max(1, lignesParPage);
  for (size_t j = 0; j < listes.size(); ++j) {
    const TListeEquipe& t = listes[j];
    const int32_t liste = int32_t(j);
    if (t.Entrees <= 0) continue;
    if (uneListeParRessource && !uneListeParPage) GarderEnsemble(lignes, t.Entrees + 3, l);
    auto entete = [&](bool suite) {
      for (int32_t k = 0; k < t.LignesEntete; ++k) {
        TLigneEquipe e;
        e.Genre = kEquipeEntete;
        e.Liste = liste;
        e.LigneEntete = k;
        e.Suite = suite;
        lignes.push_back(e);
      }
    };
    entete(false);
    // A list with no heading lines goes straight to its titles, without the blank row.
    if (t.LignesEntete > 0) lignes.push_back({kEquipeVide, liste});
    lignes.push_back({kEquipeTitres, liste});
    // There are as many rows as the larger count: 2 entries for 5 resources give 5 rows, the last
    // three with Entree -1 and shown only with one list per resource.
    const int32_t n = std::max(t.Entrees, t.Ressources);
    for (int32_t s = 0; s < n; ++s) {
      // Filler rows past the entries may cross onto a new page without bringing the titles back.
      if (lignes.size() % size_t(l) == 0 && s < t.Entrees) {
        if (uneListeParRessource) entete(true);
        lignes.push_back({kEquipeTitres, liste});
      }
      TLigneEquipe r;
      r.Genre = kEquipeLigne;
      r.Liste = liste;
      r.Entree = s < t.Entrees ? s : -1;
      r.Affichee = s < t.Entrees || uneListeParRessource;
      lignes.push_back(r);
    }
    if (uneListeParRessource && uneListeParPage) CompleterPage(lignes, l);
    else lignes.push_back({});
  }
  return lignes;
}

std::array<double, 3> LargeursColonnesEquipe(double largeurMm, const std::array<double, 3>& textesMm, double margeMm,
                                             bool avecDuree) {
  // For 200 mm, margins of 2 and texts of 100, 60 and 6, the shares 50, 50 and 10 grow to 124.8,
  // 76.8 and 12. Their total of 213.6 is then scaled back to about 116.9, 71.9 and 11.2.
  std::array<double, 3> l{largeurMm / 4, largeurMm / 4, avecDuree ? largeurMm / 20 : 0};
  for (size_t i = 0; i < 3; ++i) {
    // Stopping here keeps the missing column at 0; the margins alone would otherwise give it a
    // width.
    if (i == 2 && !avecDuree) break;
    l[i] = std::max(l[i], 1.2 * (textesMm[i] + 2 * margeMm));
  }
  const double total = l[0] + l[1] + l[2];
  if (total > largeurMm && total > 0)
    for (double& x : l) x = x * largeurMm / total;
  return l;
}

TUnitesColonnesEleves UnitesColonnesEleves(bool uneListeParDiplome, bool td, bool options, bool email) {
  TUnitesColonnesEleves u;
  u.Diplomes = uneListeParDiplome ? 0 : 2;
  u.TD = td ? 2 : 0;
  u.Options = options ? 2 : 0;
  u.Email = email ? 3 : 0;
  return u;
}

}  // namespace vt::listesressources
