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

// What a record read along an index makes of the walk.
enum TPas { P_Fin, P_Passe, P_Ligne };

// The records of a table in the order of one of its indexes, its cursor
// kept: `juger` says of each, given its entry (numbered), whether it is a
// row, is passed over, or ends the walk; a rank with no record ends it too.
template <class Article, class Juger>
std::vector<TEntreeListeExport> EntreesParIndex(void* table, int32_t index, Juger juger) {
  std::vector<TEntreeListeExport> entrees;
  if (!table) return entrees;
  TPositionXi position(table);
  Article a{};
  for (uint32_t rang = 1, n = XiNombre(table); rang <= n; ++rang) {
    TEntreeListeExport e{XiLireRang(table, index, rang, &a)};
    if (!e.numero) break;
    const TPas pas = juger(a, e);
    if (pas == P_Fin) break;
    if (pas == P_Ligne) entrees.push_back(e);
  }
  return entrees;
}

std::vector<TEntreeListeExport> EntreesMatieres() {
  return EntreesParIndex<TypeMatiereXi>(XiMatiere, IndexMatiereAffichage,
                                        [](const TypeMatiereXi& m, TEntreeListeExport& e) {
                                          // The default subject, which has neither code nor name, is no row.
                                          if (m.Code.Texte().empty() && m.Libelle.Texte().empty()) return P_Passe;
                                          e.extrait = m.Visible != 0 && m.Extrait != 0;
                                          return P_Ligne;
                                        });
}

std::vector<TEntreeListeExport> EntreesEleves() {
  // The students shown come first in this index.
  return EntreesParIndex<TypeEleveXi>(XiEleve, IndexEleveVisible, [](const TypeEleveXi& x, TEntreeListeExport& e) {
    if (!x.Visible) return P_Fin;
    e.extrait = x.Affiche != 0;
    return P_Ligne;
  });
}

// The course list's order: its index of the filter, period and extraction
// flags, then the list's sort keys; a course out of any of them ends it.
std::vector<TEntreeListeExport> EntreesCours() {
  constexpr int32_t IndexListeCours = 5;
  return EntreesParIndex<TypeCoursXi>(XiCours, IndexListeCours, [](const TypeCoursXi& c, TEntreeListeExport&) {
    if (c.filtre != 1 || c.periode != 1 || c.extraction != 1) return P_Fin;
    return c.coursLocal ? P_Passe : P_Ligne;
  });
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
