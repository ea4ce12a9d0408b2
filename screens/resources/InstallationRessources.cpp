#include "screens/resources/InstallationRessources.h"

#include "data/ressources/RelationRessources.h"
#include "data/commun/TableEntite.h"
#include "database/xi/Xi.h"
#include "screens/courses/rules/AccordSelections.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt {

namespace {

uint8_t GenreListeTriee(TypeListeTriee liste) {
  switch (liste) {
    case TypeListeTriee::Enseignants: return 3;
    case TypeListeTriee::Classes: return 4;
    case TypeListeTriee::Groupes: return 6;
    case TypeListeTriee::Salles: return 7;
  }
  return 0;
}

// The list of that genre when the main window shows it.
IAffichageListe* ListeAffichee(int32_t genre) {
  IAffichageListe* liste = AffichageListeCourant();
  return liste && genre > 0 && liste->GenreListe() == genre ? liste : nullptr;
}

// The row of a resource in the lists of links: its own display link.
uint32_t LienDeLaRessource(uint32_t ressource) {
  if (!XiRelationRessources) return 0;
  TPositionXi position(XiRelationRessources);
  return ExisteRelationEntreRessources(ressource, ressource) ? XiArticleCourant(XiRelationRessources) : 0;
}

void SelectionnerGenre(int32_t genre, const std::vector<uint32_t>& elements, uint32_t courant) {
  TInfosListe& infos = InfosListe(uint8_t(genre));
  infos.Selection = elements;
  infos.SelectionRetenue = elements;
  infos.ElementCourant = courant;
  if (IAffichageListe* liste = ListeAffichee(genre)) liste->SelectionnerElements(elements);
}

}  // namespace

void InstallerEcransRessources() {
  TPortsTriRessources& tri = PortsTriRessources();
  tri.ActualiserListe = [](TypeListeTriee l) {
    if (IAffichageListe* liste = ListeAffichee(GenreListeTriee(l))) liste->Actualiser(true);
  };
  tri.ReselectionnerListe = [](TypeListeTriee l) {
    const int32_t genre = GenreListeTriee(l);
    if (IAffichageListe* liste = ListeAffichee(genre)) liste->SelectionnerElements(InfosListe(uint8_t(genre)).Selection);
  };

  TypePortAccordSelections& accord = PortAccordSelections();
  accord.RessourceCourante = [](int32_t genre) { return InfosListe(uint8_t(genre)).ElementCourant; };
  accord.SelectionnerRessourceCourante = [](int32_t genre, uint32_t ressource) {
    const uint32_t lien = LienDeLaRessource(ressource);
    SelectionnerGenre(genre, lien ? std::vector<uint32_t>{lien} : std::vector<uint32_t>{}, ressource);
  };
  accord.ViderRessourceCourante = [](int32_t genre) { SelectionnerGenre(genre, {}, 0); };
}

}  // namespace vt
