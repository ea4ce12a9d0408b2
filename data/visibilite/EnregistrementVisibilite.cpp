#include "data/cursus/SupCursus.h"
#include "data/modules/SupModule.h"
#include "data/visibilite/EnregistrementVisibilite.h"

#include "data/ressources/MarquesRessources.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/product/SupNetBase.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/matieres/SupMatiere.h"
#include "data/reservations/SupDemandeReservation.h"
#include "database/xi/Xi.h"
#include "data/commun/PortsTables.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/visibilite/BlocVisibilite.h"
#include "data/visibilite/SupPreferenceVisibilite.h"
#include "data/visibilite/SupVisibiliteMatiere.h"
#include "data/visibilite/SupVisibiliteRessource.h"

namespace vt {

namespace {
void CreerStores() {
  CreerPreferencesVisibilite();
  CreerVisibilitesMatieres();
  CreerVisibiliteRessource();
}

// The four blocks of the per-user stream, in their order.
bool LireVisibilites(TStream& flux) {
  // Each block reads itself: a refused one does not keep the next from being read.
  const bool matieres = LireVisibilitesMatieres(flux);
  const bool ressources = LireVisibiliteRessource(flux);
  const bool eleves = LireVisibiliteEleve(flux);
  const bool preferences = LirePreferencesVisibilite(flux);
  return matieres && ressources && eleves && preferences;
}
void EcrireVisibilites(TStream& flux) {
  EcrireVisibilitesMatieres(flux);
  EcrireVisibiliteRessource(flux);
  EcrireVisibiliteEleve(flux);
  EcrirePreferencesVisibilite(flux);
}
// The extraction state of a table whose in-memory record holds its flag at
// that offset (after the position and the IDENT); changed in memory only.
TypeTableExtraction TableExtraction(void** handle, size_t decalage) {
  auto drapeau = [handle, decalage](uint32_t numero, const uint8_t* valeur) -> uint8_t {
    void* xi = *handle;
    if (!xi) return 0;
    std::vector<uint8_t> r(XiTailleArticle(xi));
    if (!XiLireDans(xi, numero, r.data())) return 0;
    if (valeur) {
      r[decalage] = *valeur;
      XiModifierArticle(xi, numero, r.data());
    }
    return r[decalage];
  };
  TypeTableExtraction t;
  t.Articles = [handle] {
    std::vector<std::pair<uint32_t, uint32_t>> articles;
    void* xi = *handle;
    if (!xi) return articles;
    std::vector<uint8_t> r(XiTailleArticle(xi));
    for (uint32_t rang = 1; XiLireRang(xi, 1, rang, r.data()) != 0; ++rang) {
      uint32_t ident = 0;
      std::memcpy(&ident, r.data() + 4, 4);
      articles.push_back({ident, XiArticleDeRang(xi, rang, 1)});
    }
    return articles;
  };
  t.Drapeaux = [drapeau](uint32_t n) { return std::array<uint8_t, 2>{drapeau(n, nullptr), 0}; };
  t.Appliquer = [drapeau](uint32_t n, const std::array<uint8_t, 2>& d) { drapeau(n, &d[0]); };
  t.Extraire = [drapeau](uint32_t n) {
    const uint8_t un = 1;
    drapeau(n, &un);
  };
  return t;
}

void CompleterVisibilites() {
  SynchroniserPreferencesVisibilite();
  InitialiserVisibilitesMatieres();
  InitialiserVisibiliteToutesRessources();
  InitialiserVisibiliteTousEleves();
}
}  // namespace

void InstallerVisibilites() {
  CreerStores();
  TypePortsTables tables = PortsTables();
  tables.InitialiserVisibiliteMatiere = [](uint32_t n) { InitialiserVisibiliteMatiere(n); };
  tables.SupprimerVisibiliteMatiere = [](uint32_t n) { SupprimerVisibiliteMatiere(n); };
  InstallerPortsTables(std::move(tables));
  TypePortRessources ressources = PortRessources();
  ressources.CreerVisibilite = [](uint32_t n) { InitialiserVisibiliteRessource(n); };
  ressources.SupprimerVisibilite = [](uint32_t n) { SupprimerVisibiliteRessource(n); };
  InstallerPortRessources(std::move(ressources));
  TypePortRelations relations = PortRelations();
  relations.VisibiliteNouveauLien = [] { return VisibiliteRelationCourante(GestionVisibiliteActive()); };
  InstallerPortRelations(std::move(relations));
  InstallerVisibiliteInitialeEleve([](const TypeReferenceUtilisateur& p) { return VisibiliteInitialeDuProprietaire(p); });
  TPortsFluxParametresUtilisateur& flux = PortsFluxParametresUtilisateur();
  flux.Visibilites = {[](TStream& f, const TypeVersion&) { return LireVisibilites(f); }, EcrireVisibilites, [] {
                        CreerStores();
                        CreerVisibiliteEleve();
                      }};
  flux.CompleterVisibilites = CompleterVisibilites;
  // The extraction states of the subjects, booking requests, modules and cursus.
  flux.TablesExtraction[0] = TableExtraction(&XiMatiere, offsetof(TypeMatiereXi, Extrait));
  flux.TablesExtraction[6] = TableExtraction(&XiDemandeReservation, offsetof(TypeDemandeReservationXi, Extrait));
  // The modules' and cursus' marks, kept in memory the same way.
  flux.TablesExtraction[4] = TableExtraction(&XiModule, offsetof(TypeModuleXi, Selection));
  flux.TablesExtraction[5] = TableExtraction(&XiCursus, offsetof(TypeCursusXi, coche));
  // The students' working set: the student list's own flag, kept in memory.
  flux.TablesExtraction[3] = TableExtraction(&XiEleve, offsetof(TypeEleveXi, Affiche));
  // The resources' marks live on their list entries (the composition links).
  flux.TablesExtraction[1] = TableExtractionRessources();
  // The current calendar travels as its place in the calendars' label order.
  flux.RangCalendrier = [](uint32_t calendrier) {
    return XiCalendrier && XiExiste(XiCalendrier, calendrier) ? XiRangArticle(XiCalendrier, calendrier, IndexCalendrierLibelle)
                                                              : 0;
  };
  flux.CalendrierDuRang = [](uint32_t rang) {
    return XiCalendrier && rang <= XiNombre(XiCalendrier) ? XiArticleDeRang(XiCalendrier, rang, IndexCalendrierLibelle) : 0;
  };
  static bool abonne = false;
  if (!abonne) {
    abonne = true;
    AbonnerEtapeBase(TypeEtapeBase::ApresInitialiserDonneesClient, [](TSupNetBase&) { CreerStores(); });
    AbonnerEtapeBase(TypeEtapeBase::AvantViderClient, [](TSupNetBase&) { CreerStores(); });
  }
}

}  // namespace vt
