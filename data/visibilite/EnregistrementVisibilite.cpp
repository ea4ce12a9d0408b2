#include "data/visibilite/EnregistrementVisibilite.h"

#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/product/SupNetBase.h"
#include "data/calendrier/SupCalendrier.h"
#include "database/xi/Xi.h"
#include "data/commun/PortsTables.h"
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
