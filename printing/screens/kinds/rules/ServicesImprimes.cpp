/*
 * Turns the levels of services lines into print rows with their page-break flags, shares a width
 * among columns, and deals extra columns out in fours. The functions keep no state between calls.
 * LignesServiceDiplome repeats each block of lines for each page group and GroupeDeLaPage finds
 * the group back from a page number, so both need the same group count, which Nombre() gives for
 * the result of RepartirColonnes.
 */
#include "printing/screens/kinds/rules/ServicesImprimes.h"

#include <algorithm>
#include <cmath>

namespace vt::impservices {

std::vector<TLigneServiceSalle> LignesServiceSalle(const std::vector<int32_t>& niveaux, int32_t l) {
  std::vector<TLigneServiceSalle> lignes;
  if (l <= 0) l = 1;
  int32_t suite = 0;
  bool reprise = false, debut = false;
  const size_t n = niveaux.size();
  for (size_t i = 1; i <= n; ++i) {
    const int32_t niveau = niveaux[i - 1];
    if (niveau == 2) {
      suite = 0;
      debut = false;
    } else if (niveau == 3) {
      ++suite;
    }
    const bool finPage = i % size_t(l) == 0;
    lignes.push_back({niveau, suite, finPage || i == n, reprise, debut});
    if ((niveau == 2 || niveau == 3) && finPage) {
      reprise = debut = true;
      suite = 0;
    } else {
      reprise = false;
    }
  }
  return lignes;
}

std::vector<int32_t> LargeursServiceSalle(const std::vector<TColonneServiceSalle>& imprimees, int32_t largeur) {
  int32_t libelles = 0;
  for (const auto& c : imprimees)
    if (c.Numero >= 1 && c.Numero <= 5) ++libelles;
  std::vector<double> poids;
  // Starting at 1 avoids a division by zero when the stored widths are all 0.
  double somme = 1;
  for (const auto& c : imprimees) {
    // libelles is at least 1 whenever the division runs. Two label columns stored at 100 weigh 250
    // each.
    const double p = c.Numero >= 1 && c.Numero <= 5 ? 5.0 / libelles * c.Largeur : double(c.Largeur);
    poids.push_back(p);
    somme += p;
  }
  std::vector<int32_t> largeurs;
  for (double p : poids) largeurs.push_back(int32_t(largeur * p / somme));
  return largeurs;
}

TGroupesPages RepartirColonnes(std::vector<TColonneSupplementaire> colonnes) {
  TGroupesPages g;
  int32_t rang = 0;
  for (size_t i = 0; i < colonnes.size(); ++i) {
    TColonneSupplementaire& c = colonnes[i];
    const int32_t n = int32_t(i) + 1;
    c.Groupe = (n + 3) / 4;
    c.Place = n - 4 * (c.Groupe - 1);
    const bool premiereDeFamille = i == 0 || colonnes[i - 1].Famille != c.Famille || c.Famille == 0;
    // The rank restarts after place 4, since the family then goes on in another page group. Family
    // 0 never forms a run.
    rang = premiereDeFamille || colonnes[i - 1].Place == 4 ? 0 : rang + 1;
    c.Rang = rang;
  }
  const int32_t total = int32_t(colonnes.size());
  // No column still gives one group, of size 0; six columns give sizes 4 and 2.
  const int32_t nombre = total == 0 ? 1 : (total + 3) / 4;
  for (int32_t k = 1; k <= nombre; ++k) g.Tailles.push_back(k < nombre ? 4 : total - 4 * (nombre - 1));
  g.Colonnes = std::move(colonnes);
  return g;
}

std::vector<TLigneServiceDiplome> LignesServiceDiplome(const std::vector<int32_t>& niveaux, int32_t l,
                                                       int32_t groupes) {
  std::vector<TLigneServiceDiplome> lignes;
  if (l <= 0) l = 1;
  if (groupes < 1) groupes = 1;
  const int32_t n = int32_t(niveaux.size());
  bool debutPage = false;
  int32_t compte = 0, suite = 0;
  auto marquerNouvellePage = [&] {
    debutPage = true;
    compte = 0;
    suite = 1;
  };
  for (int32_t d = 0; d < n; d += l) {
    const int32_t fin = std::min(n, d + l);
    const bool dernierBloc = fin == n;
    for (int32_t g = 1; g <= groupes; ++g) {
      for (int32_t i = d; i < fin; ++i) {
        const int32_t niveau = niveaux[size_t(i)];
        if (niveau == 2) {
          compte = 0;
          suite = 0;
        } else if (niveau == 3) {
          ++compte;
        }
        const int32_t numero = int32_t(lignes.size()) + 1;
        lignes.push_back({i, g, numero % l == 0 || i == fin - 1, debutPage, compte, suite});
        if ((niveau == 2 || niveau == 3) && numero % l == 0)
          marquerNouvellePage();
        else
          debutPage = false;
      }
      if (dernierBloc) {
        const int32_t niveau = niveaux[size_t(fin - 1)];
        // A short last block never reaches the page-end test above, so the next group's copy is
        // marked here.
        if (niveau == 2 || niveau == 3) marquerNouvellePage();
        // Padding keeps numero % l aligned with page ends for the next group.
        while (lignes.size() % size_t(l) != 0) {
          TLigneServiceDiplome vide;
          vide.Groupe = g;
          lignes.push_back(vide);
        }
      }
    }
  }
  return lignes;
}

int32_t GroupeDeLaPage(int32_t page, int32_t groupes) {
  if (groupes < 1) return 1;
  // With 2 groups, page 3 gives 3 - (4 / 2 - 1) * 2 = 1.
  return page - ((page + groupes - 1) / groupes - 1) * groupes;
}

}  // namespace vt::impservices
