#include "exchange/export/EntreesExport.h"

#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "data/eleves/SupEleve.h"
#include "data/matieres/SupMatiere.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/catalogue/ColonnesCalendriersStatutaire.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

// The resources of the links of a kind shown and marked, in display order,
// with their sub-entries for the diplomas and groups.
std::vector<TEntreeListeExport> EntreesRessources(G genre, bool sousEntrees) {
  std::vector<TEntreeListeExport> entrees;
  if (!XiRelationRessources) return entrees;
  uint32_t groupe = 0;
  ParcourirRelationsRessourcesDuGenre(
      2, genre,
      [&] {
        const uint32_t lien = XiArticleCourant(XiRelationRessources);
        TypeRelationRessourcesXi r{};
        if (!XiLireDans(XiRelationRessources, lien, &r)) return false;
        const uint32_t ressource = TRelationRessources::Ressource2(lien);
        if (!ressource) return false;
        TEntreeListeExport e{ressource};
        if (genre == G::Groupe) {
          e.genre = r.genre2 == G::Groupe ? EGE_Groupe : EGE_Membre;
          if (e.genre == EGE_Groupe) groupe = ressource;
          e.groupe = e.genre == EGE_Membre ? groupe : 0;
        } else if (genre == G::Classe) {
          e.genre = r.genre2 == G::Classe ? EGE_Classe : EGE_Partie;
          if (e.genre == EGE_Partie) {
            TypeRessourceXi x{};
            TRessource::Lire(ressource, x);
            e.partition = x.identPartition;
          }
        }
        entrees.push_back(e);
        return false;
      },
      sousEntrees);
  return entrees;
}

std::vector<TEntreeListeExport> EntreesMatieres() {
  std::vector<TEntreeListeExport> entrees;
  if (!XiMatiere) return entrees;
  TPositionXi position(XiMatiere);
  TypeMatiereXi m{};
  for (uint32_t rang = 1, n = XiNombre(XiMatiere); rang <= n; ++rang) {
    const uint32_t numero = XiLireRang(XiMatiere, IndexMatiereAffichage, rang, &m);
    if (!numero) break;
    // The default subject, which has neither code nor name, is no row.
    if (m.Code.Texte().empty() && m.Libelle.Texte().empty()) continue;
    entrees.push_back({numero, m.Visible != 0 && m.Extrait != 0});
  }
  return entrees;
}

std::vector<TEntreeListeExport> EntreesEleves() {
  std::vector<TEntreeListeExport> entrees;
  if (!XiEleve) return entrees;
  TPositionXi position(XiEleve);
  TypeEleveXi e{};
  // The students shown come first in this index.
  for (uint32_t rang = 1, n = XiNombre(XiEleve); rang <= n; ++rang) {
    const uint32_t numero = XiLireRang(XiEleve, IndexEleveVisible, rang, &e);
    if (!numero || !e.Visible) break;
    entrees.push_back({numero, e.Affiche != 0});
  }
  return entrees;
}

// The course list's order: its index of the filter, period and extraction
// flags, then the list's sort keys; a course out of any of them ends it.
std::vector<TEntreeListeExport> EntreesCours() {
  constexpr int32_t IndexListeCours = 5;
  std::vector<TEntreeListeExport> entrees;
  if (!XiCours) return entrees;
  TPositionXi position(XiCours);
  TypeCoursXi c{};
  for (uint32_t rang = 1, n = XiNombre(XiCours); rang <= n; ++rang) {
    const uint32_t numero = XiLireRang(XiCours, IndexListeCours, rang, &c);
    if (!numero || c.filtre != 1 || c.periode != 1 || c.extraction != 1) break;
    if (c.coursLocal) continue;
    entrees.push_back({numero});
  }
  return entrees;
}

}  // namespace

std::vector<TEntreeListeExport> EntreesExport(int32_t donnee, int32_t lignesServices) {
  switch (donnee) {
    case DIE_Matieres: return EntreesMatieres();
    case DIE_Professeurs:
    case DIE_BaseStatutaire: return EntreesRessources(G::Professeur, false);
    case DIE_Salles: return EntreesRessources(G::Salle, false);
    case DIE_Groupes: return EntreesRessources(G::Groupe, true);
    case DIE_Diplomes: return EntreesRessources(G::Classe, true);
    case DIE_Cours: return EntreesCours();
    case DIE_Eleves: return EntreesEleves();
    case DIE_Calendriers: return EntreesCalendriers();
    case DIE_ServicesProfs:
    case DIE_ServicesClasses:
    case DIE_ServicesSalles:
    case DIE_ServicesMatieres: {
      std::vector<TEntreeListeExport> entrees;
      for (int32_t i = 1; i <= lignesServices; ++i) entrees.push_back({uint32_t(i)});
      return entrees;
    }
    default: return {};
  }
}

}  // namespace vt
