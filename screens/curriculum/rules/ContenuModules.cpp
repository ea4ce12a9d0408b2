/*
 * Merges the contributions of several modules or cursus into two levels of lines: groups by
 * subject or by type, and details for one subject and type pair. ContenuDesModules or
 * ContenuDesCursusHorsModules reads the tables, LignesContenuModules merges and sorts, and
 * GrouperLignesContenu can then put the details back under their groups. DureeDifferente stands in
 * a duration wherever the elements disagree. The editing functions go the other way, from a detail
 * line to the contribution of each element listed in its Modules, whatever the line's own kind of
 * element.
 */
#include "screens/curriculum/rules/ContenuModules.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "data/textes/TextesRessources.h"
#include "data/apports/SupApportMatiere.h"
#include "data/cursus/SupCursus.h"
#include "data/matieres/SupMatiere.h"
#include "data/modules/SupModule.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"
#include "ui/lists/labels/LibellesElements.h"

namespace vt {

void AjouterElementContenu(std::vector<uint32_t>& elements, uint32_t element) {
  if (std::find(elements.begin(), elements.end(), element) == elements.end()) elements.push_back(element);
}

// DureeDifferente absorbs everything: once in a total, it stays there whatever is added. The sum
// is made in 64 bits so that it cannot overflow before it is compared.
int32_t SommerDureesContenu(int32_t a, int32_t b) {
  if (a == DureeDifferente || b == DureeDifferente) return DureeDifferente;
  const int64_t s = int64_t(a) + b;
  // A sum past what a line holds cannot be shown as agreed either.
  return s >= DureeDifferente ? DureeDifferente : int32_t(s);
}

std::string TexteSelonContenu(const std::function<std::string(uint32_t)>& texte, uint32_t numero) {
  return texte ? texte(numero) : std::to_string(numero);
}

// The sort in LignesContenuModules puts hidden lines last, so at level 1 it yields group A, group
// B, detail A, detail B; this gives A, detail A, B, detail B. Groups keep their relative order, as
// do the details within each. A detail without its group in the list is dropped.
void GrouperLignesContenu(std::vector<TLigneContenuModules>& lignes) {
  std::vector<TLigneContenuModules> ordonnees;
  ordonnees.reserve(lignes.size());
  for (const TLigneContenuModules& g : lignes) {
    if (g.Niveau != 1) continue;
    ordonnees.push_back(g);
    // A group by subject has no type, a group by type no subject.
    for (const TLigneContenuModules& d : lignes)
      if (d.Niveau == 2 && (g.Matiere ? d.Matiere == g.Matiere : d.Typologie == g.Typologie)) ordonnees.push_back(d);
  }
  lignes = std::move(ordonnees);
}

void AppliquerNiveauContenu(std::vector<TLigneContenuModules>& lignes, int32_t niveau) {
  // Level 0 hides both kinds, 1 shows the groups and 2 adds the details. The lines are not sorted
  // again here.
  for (TLigneContenuModules& l : lignes) l.Visible = niveau >= l.Niveau;
}

std::string HintDureesContenu(const std::vector<std::pair<std::string, int32_t>>& durees) {
  std::string hint;
  for (const auto& [texte, duree] : durees) {
    if (!hint.empty()) hint += "\r\n";
    // Shorter durations get more padding, two blanks per missing digit: 950 gets six, 1200 four
    // and 12000 two.
    const size_t blancs = duree < 1000 ? 6 : duree <= 9999 ? 4 : duree <= 99999 ? 2 : 0;
    hint += texte + " :  " + std::string(blancs, ' ') +
            TCustomTime::MinutesVersTexte(TCustomTime::CentiemesVersMinutes(duree));
  }
  return hint;
}

std::string HintDureesContenuModules(const TLigneContenuModules& ligne) {
  // Only a detail whose modules disagree has something to list. The values are read again from the
  // table, because the line has kept none of them.
  if (ligne.Niveau != 2 || ligne.Duree != DureeDifferente) return {};
  std::vector<std::pair<std::string, int32_t>> durees;
  for (uint32_t m : ligne.Modules) {
    const uint32_t apport = ApportExact(GA_ApportModule, m, ligne.Matiere, ligne.Typologie);
    TypeApportMatiereXi a{};
    if (!apport || !XiLireDans(XiApportMatiere, apport, &a)) continue;
    durees.emplace_back(TexteAffichageModule(m, 0), int32_t(a.Apport));
  }
  return HintDureesContenu(durees);
}

std::vector<TLigneContenuModules> LignesContenuModules(const std::vector<TModuleContenu>& modules, bool parMatiere,
                                                       int32_t niveau, const TTextesContenu& textes) {
  std::vector<TLigneContenuModules> lignes;
  // Key 2 of the lines: (level, subject, type).
  std::map<std::tuple<int32_t, uint32_t, uint32_t>, size_t> parCle;
  for (const TModuleContenu& m : modules) {
    if (m.Libelle.empty()) continue;
    for (const TApportContenu& a : m.Apports) {
      const std::string matiere = TexteSelonContenu(textes.Matiere, a.Matiere), type = TexteSelonContenu(textes.Typologie, a.Typologie);
      const auto cleGroupe = parMatiere ? std::tuple{1, a.Matiere, 0u} : std::tuple{1, 0u, a.Typologie};
      auto g = parCle.find(cleGroupe);
      if (g == parCle.end()) {
        TLigneContenuModules l;
        l.Niveau = 1;
        l.Matiere = std::get<1>(cleGroupe);
        l.Typologie = std::get<2>(cleGroupe);
        l.Libelle1 = parMatiere ? matiere : type;
        l.Visible = niveau != 0;
        g = parCle.emplace(cleGroupe, lignes.size()).first;
        lignes.push_back(std::move(l));
      }
      AjouterElementContenu(lignes[g->second].Modules, m.Module);
      const auto cleDetail = std::tuple{2, a.Matiere, a.Typologie};
      auto d = parCle.find(cleDetail);
      if (d == parCle.end()) {
        TLigneContenuModules l;
        l.Niveau = 2;
        l.Matiere = a.Matiere;
        l.Typologie = a.Typologie;
        // Apport is that of the first element met; the editing functions look up each element's
        // own contribution instead.
        l.Apport = a.Apport;
        l.Duree = a.Duree;
        l.Libelle1 = parMatiere ? matiere : type;
        l.Libelle2 = parMatiere ? type : matiere;
        l.Visible = niveau >= 2;
        l.Modules = {m.Module};
        parCle.emplace(cleDetail, lignes.size());
        TLigneContenuModules& groupe = lignes[g->second];
        // The group grows only when a pair first appears, so it totals the agreed durations and
        // not the modules. Two modules with 200 for the same pair give 200, and a further pair of
        // 150 gives 350. This must come before the push_back, which may invalidate the reference.
        groupe.Duree = SommerDureesContenu(groupe.Duree, a.Duree);
        lignes.push_back(std::move(l));
      } else {
        TLigneContenuModules& detail = lignes[d->second];
        // A module counts once per pair: a second contribution of the same subject and type is
        // ignored, duration included.
        if (std::find(detail.Modules.begin(), detail.Modules.end(), m.Module) != detail.Modules.end()) continue;
        detail.Modules.push_back(m.Module);
        if (detail.Duree != a.Duree) {
          detail.Duree = DureeDifferente;
          // If one module has 200 and the next 300, neither the detail nor its group has a common
          // figure, and later sums leave the group that way.
          lignes[g->second].Duree = DureeDifferente;
        }
      }
    }
  }
  // A group has no second label, so it comes before details that share its first label and
  // visibility.
  std::stable_sort(lignes.begin(), lignes.end(), [](const TLigneContenuModules& a, const TLigneContenuModules& b) {
    if (a.Visible != b.Visible) return a.Visible;
    if (const int32_t c = ComparerChainesSansCasse(a.Libelle1, b.Libelle1)) return c < 0;
    return ComparerChainesSansCasse(a.Libelle2, b.Libelle2) < 0;
  });
  return lignes;
}

std::string TexteDureeContenuModule(int32_t duree, int32_t niveau) {
  // A group that cannot be totalled shows nothing, while a detail shows a placeholder.
  if (duree == DureeDifferente) return niveau == 1 ? std::string() : std::string("XXh00");
  return TCustomTime::MinutesVersTexte(TCustomTime::CentiemesVersMinutes(duree));
}

namespace {

// The flag picks the label and the kind of contribution together, as the numbers belong to one
// table or the other. Elements without contributions are kept, with an empty list.
std::vector<TModuleContenu> ContenuDesElements(const std::vector<uint32_t>& elements, bool cursus) {
  std::vector<TModuleContenu> contenu;
  for (uint32_t m : elements) {
    TModuleContenu c{m, cursus ? LibelleCursus(m) : LibelleModule(m), {}};
    ParcourirApportsDeLElement(m, cursus ? GA_ApportCursus : GA_ApportModule, [&c] {
      const TypeApportMatiereXi& a = ApportMatiereCourant();
      c.Apports.push_back({XiArticleCourant(XiApportMatiere), a.Matiere, a.Type, a.Apport});
      return false;
    });
    contenu.push_back(std::move(c));
  }
  return contenu;
}

}  // namespace

std::vector<TModuleContenu> ContenuDesModules(const std::vector<uint32_t>& modules) {
  return ContenuDesElements(modules, false);
}

std::vector<TModuleContenu> ContenuDesCursusHorsModules(const std::vector<uint32_t>& cursus) {
  return ContenuDesElements(cursus, true);
}

std::optional<int32_t> CentiemesDeMinutesSaisies(int64_t minutes) {
  if (minutes < 0) return std::nullopt;
  const int64_t centiemes = TCustomTime::MinutesVersCentiemes(minutes);
  // The upper bound is excluded so that a typed duration can never be taken for DureeDifferente.
  // The test is made before narrowing to 32 bits.
  if (centiemes < 0 || centiemes >= DureeDifferente) return std::nullopt;
  return int32_t(centiemes);
}

TBilanEditionContenu ModifierDureeLigneContenu(
    const TLigneContenuModules& ligne, bool cursus, int32_t centiemes,
    const std::function<bool(uint32_t apport, int32_t centiemes)>& modifier) {
  TBilanEditionContenu bilan;
  // Groups are not editable, and a line already agreed on this duration needs no call.
  if (ligne.Niveau != 2 || ligne.Duree == centiemes) return bilan;
  const TypeGenreApport genre = cursus ? GA_ApportCursus : GA_ApportModule;
  for (uint32_t e : ligne.Modules) {
    const uint32_t apport = ApportExact(genre, e, ligne.Matiere, ligne.Typologie);
    TypeApportMatiereXi a{};
    if (!apport || !XiLireDans(XiApportMatiere, apport, &a)) break;
    // Elements already at the duration count neither as done nor as failed: with 200 and 300
    // stored, asking for 300 makes one call.
    if (a.Apport == centiemes) continue;
    if (modifier(apport, centiemes)) ++bilan.Faits;
    else ++bilan.Echecs;
  }
  return bilan;
}

TBilanEditionContenu ModifierTypeLigneContenu(const TLigneContenuModules& ligne, bool cursus, uint32_t typologie,
                                              const std::function<bool(uint32_t apport, uint32_t typologie)>& modifier) {
  TBilanEditionContenu bilan;
  if (ligne.Niveau != 2 || !typologie) return bilan;
  const TypeGenreApport genre = cursus ? GA_ApportCursus : GA_ApportModule;
  for (uint32_t e : ligne.Modules) {
    // The lookup uses the line's present type, so the line must still describe the tables as they
    // were before the change. An element without the contribution counts as a failure.
    const uint32_t apport = ApportExact(genre, e, ligne.Matiere, ligne.Typologie);
    if (apport && modifier(apport, typologie)) ++bilan.Faits;
    else ++bilan.Echecs;
  }
  return bilan;
}

std::string TexteMatiereContenu(uint32_t matiere) {
  std::string texte = LibelleSelonAffichage(CR_Matieres, matiere, GA_Liste);
  TypeMatiereXi m{};
  // The label stored in the table is used when the display setting gives no text; the result stays
  // empty if that read fails too.
  if (texte.empty() && XiMatiere && XiLireDans(XiMatiere, matiere, &m)) texte = m.Libelle.Texte();
  return texte;
}

TTextesContenu TextesContenuDesTables() {
  return {[](uint32_t matiere) { return TexteMatiereContenu(matiere); },
          [](uint32_t typologie) {
            std::string t;
            NomTypologieCours(typologie, t);
            return t;
          }};
}

}  // namespace vt
