/*
 * Merges the modules of several cursus into one flat list that reads as a three-level tree, then
 * folds, unfolds and filters that list. `ModulesDesCursus` reads the modules,
 * `LignesModulesCursus` merges and sorts them, and the folding functions change only visibility.
 * The tree exists only through the order of the lines: a line's children are the deeper ones that
 * directly follow it, so the sorted order must be kept for folding to work.
 */
#include "screens/curriculum/rules/ModulesCursus.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "data/modules/SupModule.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

std::vector<TLigneModulesCursus> LignesModulesCursus(const std::vector<TModulesDuCursus>& cursus, bool parMatiere,
                                                     int32_t niveau, const TTextesContenu& textes) {
  std::vector<TLigneModulesCursus> lignes;
  // Key 2 of the lines: (level, module, subject, type).
  std::map<std::tuple<int32_t, uint32_t, uint32_t, uint32_t>, size_t> parCle;
  // Finds or creates the line of a key and returns its index, not a reference, since a later
  // `push_back` may move the lines.
  const auto ligne = [&](const std::tuple<int32_t, uint32_t, uint32_t, uint32_t>& cle, bool& nouvelle) -> size_t {
    auto it = parCle.find(cle);
    nouvelle = it == parCle.end();
    if (!nouvelle) return it->second;
    TLigneModulesCursus l;
    l.Niveau = std::get<0>(cle);
    l.Module = std::get<1>(cle);
    l.Matiere = std::get<2>(cle);
    l.Typologie = std::get<3>(cle);
    l.Visible = l.Niveau == 1 ? niveau >= 1 : l.Niveau == 2 ? niveau > 1 : niveau >= 3;
    parCle.emplace(cle, lignes.size());
    lignes.push_back(std::move(l));
    return lignes.size() - 1;
  };
  for (const TModulesDuCursus& c : cursus) {
    for (const TModuleContenu& m : c.Modules) {
      bool nouvelle = false;
      const size_t lm = ligne({1, m.Module, 0u, 0u}, nouvelle);
      if (nouvelle) lignes[lm].Libelle1 = m.Libelle;
      AjouterElementContenu(lignes[lm].Cursus, c.Cursus);
      for (const TApportContenu& a : m.Apports) {
        const std::string matiere = TexteSelonContenu(textes.Matiere, a.Matiere), type = TexteSelonContenu(textes.Typologie, a.Typologie);
        // Level 2 keeps only the first grouping and leaves 0 for the other, so contributions of
        // one subject with different types share a line.
        const size_t l2 = ligne(parMatiere ? std::tuple{2, m.Module, a.Matiere, 0u} : std::tuple{2, m.Module, 0u, a.Typologie},
                                nouvelle);
        if (nouvelle) {
          lignes[l2].Libelle1 = m.Libelle;
          lignes[l2].Libelle2 = parMatiere ? matiere : type;
        }
        AjouterElementContenu(lignes[l2].Cursus, c.Cursus);
        const size_t l3 = ligne({3, m.Module, a.Matiere, a.Typologie}, nouvelle);
        // This reference holds because no line is added before the next contribution.
        TLigneModulesCursus& detail = lignes[l3];
        if (nouvelle) {
          detail.Libelle1 = m.Libelle;
          detail.Libelle2 = parMatiere ? matiere : type;
          detail.Libelle3 = parMatiere ? type : matiere;
          detail.Duree = a.Duree;
          detail.Cursus = {c.Cursus};
          // A duration is added to the parents only when its detail line is created. Two cursus
          // holding the same 1000 hundredths therefore leave 1000 on the parents, not 2000.
          lignes[lm].Duree = SommerDureesContenu(lignes[lm].Duree, a.Duree);
          lignes[l2].Duree = SommerDureesContenu(lignes[l2].Duree, a.Duree);
          continue;
        }
        // A repeat within one cursus is neither added nor compared.
        if (std::find(detail.Cursus.begin(), detail.Cursus.end(), c.Cursus) != detail.Cursus.end()) continue;
        detail.Cursus.push_back(c.Cursus);
        // A later cursus with 1200 against 1000 marks the detail and both its parents as
        // differing, since no single total suits them all.
        if (detail.Duree != a.Duree) {
          detail.Duree = DureeDifferente;
          lignes[lm].Duree = DureeDifferente;
          lignes[l2].Duree = DureeDifferente;
        }
      }
    }
  }
  // Two modules of the same text keep their lines apart.
  std::stable_sort(lignes.begin(), lignes.end(), [](const TLigneModulesCursus& a, const TLigneModulesCursus& b) {
    if (const int32_t c = ComparerChainesSansCasse(a.Libelle1, b.Libelle1)) return c < 0;
    if (a.Module != b.Module) return a.Module < b.Module;
    if (const int32_t c = ComparerChainesSansCasse(a.Libelle2, b.Libelle2)) return c < 0;
    // Puts the module line ahead of its group even when a second label is empty; the final level
    // test does the same for a level-2 line against its details.
    if (a.Niveau != b.Niveau && (a.Niveau == 1 || b.Niveau == 1)) return a.Niveau < b.Niveau;
    if (const int32_t c = ComparerChainesSansCasse(a.Libelle3, b.Libelle3)) return c < 0;
    return a.Niveau < b.Niveau;
  });
  return lignes;
}

std::string TexteDureeModulesCursus(int32_t duree, int32_t niveau) {
  if (duree == DureeDifferente) return niveau == 3 ? std::string("XXh00") : std::string();
  return TCustomTime::MinutesVersTexte(TCustomTime::CentiemesVersMinutes(duree));
}

// Needs the lines in sorted order, as the walk stops at the first line of the same or a higher
// rank. The next line's state is read before the loop changes it. Unfolding a module shows level 2
// and hides level 3, so details reopen folded.
void BasculerLigneModulesCursus(std::vector<TLigneModulesCursus>& lignes, size_t ligne) {
  if (ligne >= lignes.size()) return;
  const int32_t niveau = lignes[ligne].Niveau;
  if (niveau < 1 || niveau >= 3) return;
  const bool premiereCachee = ligne + 1 < lignes.size() && !lignes[ligne + 1].Visible;
  for (size_t i = ligne + 1; i < lignes.size() && lignes[i].Niveau > niveau; ++i) {
    if (niveau == 1) lignes[i].Visible = lignes[i].Niveau == 2 && premiereCachee;
    else lignes[i].Visible = !lignes[i].Visible;
  }
}

void AppliquerNiveauModulesCursus(std::vector<TLigneModulesCursus>& lignes, int32_t niveau) {
  for (TLigneModulesCursus& l : lignes) l.Visible = niveau >= l.Niveau;
}

// Only the size of each cursus set is compared with `nombreCursus`, so both line lists must be
// built from that same selection. With 2 cursus selected, a subject and type held by one of them
// does not block the module; held by both, it does.
bool ModuleOffertAuxCursus(const TModuleContenu& module, size_t nombreCursus,
                           const std::vector<TLigneContenuModules>& horsModules,
                           const std::vector<TLigneModulesCursus>& modules) {
  for (const TLigneModulesCursus& l : modules)
    if (l.Niveau == 1 && l.Module == module.Module && l.Cursus.size() >= nombreCursus) return false;
  for (const TApportContenu& a : module.Apports) {
    for (const TLigneContenuModules& l : horsModules)
      if (l.Niveau == 2 && l.Matiere == a.Matiere && l.Typologie == a.Typologie && l.Modules.size() >= nombreCursus)
        return false;
    // A level-2 line has 0 for its subject or type, so it matches only a contribution with the
    // same 0.
    for (const TLigneModulesCursus& l : modules)
      if (l.Niveau >= 2 && l.Matiere == a.Matiere && l.Typologie == a.Typologie && l.Cursus.size() >= nombreCursus)
        return false;
  }
  return true;
}

// The order given is kept, and it becomes the order of the cursus within each merged line. A
// cursus without modules still gets an entry.
std::vector<TModulesDuCursus> ModulesDesCursus(const std::vector<uint32_t>& cursus) {
  std::vector<TModulesDuCursus> resultat;
  for (uint32_t c : cursus) {
    TCardinalDynArray modules;
    ListerModulesDuCursus(c, modules);
    resultat.push_back({c, ContenuDesModules(std::vector<uint32_t>(modules.begin(), modules.end()))});
  }
  return resultat;
}

}  // namespace vt
