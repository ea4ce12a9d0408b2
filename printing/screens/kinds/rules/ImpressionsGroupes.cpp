/*
 * Turns groups and student lists into a flat run of print lines, where a line's index modulo the
 * page height l is its place on the page. No page number is stored: fillers push a title to a page
 * top, and titles are repeated when the index reaches a page boundary. The lines must therefore be
 * printed in order, l to a page.
 */
#include "printing/screens/kinds/rules/ImpressionsGroupes.h"

#include <algorithm>
#include <set>

namespace vt::impgroupes {

namespace {

template <class T>
size_t Reste(const std::vector<T>& lignes, int32_t l) {
  // Gives l, not 0, when a page has just been completed: with l = 10, 19 lines leave 1 and 20
  // lines leave 10. l must be positive.
  return size_t(l) - lignes.size() % size_t(l);
}

template <class T>
void RemplirPage(std::vector<T>& lignes, int32_t l, T vide) {
  while (lignes.size() % size_t(l) != 0) lignes.push_back(vide);
}

}  // namespace

std::vector<TLignePartie> LignesParties(const std::vector<TGroupeParties>& groupes, int32_t l, bool unGroupeParPage,
                                        const std::string& suite) {
  std::vector<TLignePartie> lignes;
  if (l <= 0) l = 1;
  for (size_t gi = 0; gi < groupes.size(); ++gi) {
    const TGroupeParties& g = groupes[gi];
    // Fillers carry this group's number, even those completing the page of the group before it.
    const TLignePartie vide{Vide, g.Numero, {}, {}, {}};
    // With l of 2 or more, a title is kept together with the row after it.
    if (Reste(lignes, l) < 2) RemplirPage(lignes, l, vide);
    lignes.push_back({TitreGroupe, g.Numero, g.Titre, g.Texte, {}});
    if (g.Composantes.empty()) {
      lignes.push_back({SansComposante, g.Numero, {}, {}, {}});
    } else {
      lignes.push_back({EnteteComposantes, g.Numero, {}, {}, {}});
      for (size_t ci = 0; ci < g.Composantes.size(); ++ci) {
        lignes.push_back({Composante, g.Numero, g.Composantes[ci].Libelle, {}, g.Composantes[ci].Effectif});
        // Titles are repeated only if a component remains; otherwise a page filled exactly would
        // be followed by headings alone.
        if (lignes.size() % size_t(l) == 0 && ci + 1 < g.Composantes.size()) {
          lignes.push_back({TitreGroupe, g.Numero, g.Titre + " " + suite, g.Texte, {}});
          lignes.push_back({EnteteComposantes, g.Numero, {}, {}, {}});
        }
      }
    }
    if (unGroupeParPage)
      RemplirPage(lignes, l, vide);
    else if (gi + 1 < groupes.size() && lignes.size() % size_t(l) != 0)
      lignes.push_back(vide);
  }
  return lignes;
}

// The lines point at the students inside listes, which must outlive the result.
std::vector<TLigneEleves> LignesEleves(const std::vector<TListeGroupe>& listes, int32_t l, bool parGroupe,
                                       bool parPage, const std::string& suite) {
  std::vector<TLigneEleves> lignes;
  if (l <= 0) l = 1;
  auto parNom = [](const TEleveListe* a, const TEleveListe* b) {
    return a->Nom != b->Nom ? a->Nom < b->Nom : a->Numero < b->Numero;
  };
  if (!parGroupe) {
    std::vector<const TEleveListe*> eleves;
    std::set<uint32_t> vus;
    // A student met in several groups keeps the first entry; later ones with the same Numero are
    // refused.
    for (const TListeGroupe& g : listes)
      for (const TEleveListe& e : g.Eleves)
        if (vus.insert(e.Numero).second) eleves.push_back(&e);
    std::stable_sort(eleves.begin(), eleves.end(), parNom);
    if (eleves.empty()) return lignes;
    lignes.push_back({Entetes, 0, 0, {}, nullptr});
    for (const TEleveListe* e : eleves) lignes.push_back({LigneEleve, 0, 0, {}, e});
    return lignes;
  }
  for (size_t gi = 0; gi < listes.size(); ++gi) {
    const TListeGroupe& g = listes[gi];
    if (g.Eleves.empty()) continue;
    std::vector<const TEleveListe*> eleves;
    for (const TEleveListe& e : g.Eleves) eleves.push_back(&e);
    std::stable_sort(eleves.begin(), eleves.end(), parNom);
    const TLigneEleves vide{LigneVide, g.Genre, g.Numero, {}, nullptr};
    // Title, blank row and headings add 3: 5 students need 8 lines, so with l = 40 and 35 lines
    // used, the last 5 are filled first.
    const size_t hauteur = eleves.size() + 3;
    if (lignes.size() % size_t(l) != 0 && hauteur <= size_t(l) && hauteur > Reste(lignes, l))
      RemplirPage(lignes, l, vide);
    const std::string titre = g.Nom + "  (" + std::to_string(eleves.size()) + ")";
    auto entete = [&](const std::string& t) {
      lignes.push_back({TitreListe, g.Genre, g.Numero, t, nullptr});
      lignes.push_back(vide);
      lignes.push_back({Entetes, g.Genre, g.Numero, {}, nullptr});
    };
    entete(titre);
    for (size_t i = 0; i < eleves.size(); ++i) {
      if (i > 0 && lignes.size() % size_t(l) == 0) entete(titre + " - " + suite);
      lignes.push_back({LigneEleve, g.Genre, g.Numero, {}, eleves[i]});
    }
    if (gi + 1 < listes.size()) {
      if (parPage)
        RemplirPage(lignes, l, vide);
      else
        lignes.push_back(vide);
    }
  }
  return lignes;
}

int32_t UniteColonnesEleves(int32_t largeur, bool parGroupe, bool td, bool options, bool email) {
  const int32_t u = 2 * (parGroupe ? 0 : 1) + 5 + 2 * int32_t(td) + 2 * int32_t(options) + 3 * int32_t(email);
  return u == 0 ? 1 : largeur / u;
}

std::pair<int32_t, int32_t> LargeursParties(int32_t gauche, int32_t droite, int32_t largeur) {
  // The 64-bit products cannot overflow, and rounding down keeps the scaled sum within largeur:
  // 1200 and 800 in 1500 give 900 and 600.
  const int64_t somme = int64_t(gauche) + droite;
  if (somme <= largeur || somme == 0) return {gauche, droite};
  return {int32_t(int64_t(gauche) * largeur / somme), int32_t(int64_t(droite) * largeur / somme)};
}

}  // namespace vt::impgroupes
