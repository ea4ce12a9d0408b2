/*
 * Keeps a private copy of the resources to print and marks one availability cell from their
 * records. The marking walks the resources in list order and each one's records in turn, adding to
 * what the cell already holds, and stops at the first unavailability that covers all the printed
 * weeks.
 */
#include "printing/product/rules/SourcesGrillesVT.h"

#include "data/commun/TableEntite.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "database/xi/Xi.h"

namespace vt {

// The copy is finished before the old list is released, so the list given may be the one already
// held.
void TSourcesGrillesVT::FixerRessources(const TTableauIndices& ressources) {
  auto copie = std::make_unique<TTableauIndices>(16);
  copie->Copier(ressources);
  ressources_ = std::move(copie);
}

std::unique_ptr<TTableauIndices> TSourcesGrillesVT::CopieRessources() const {
  auto copie = std::make_unique<TTableauIndices>(16);
  if (ressources_) copie->Copier(*ressources_);
  return copie;
}

bool TSourcesGrillesVT::MarquerDisponibilite(const TOptionsImprimableGrille& options,
                                             const TTableauIndices& ressources, TDisponibilitesImp& cellule,
                                             const TypeDomaineHebdomadaire& semaines, uint32_t place) {
  const uint8_t genres = options.RenduGrille.Disponibilites;
  const uint64_t imprimees = semaines.Semaines();
  if (!XiDisponibiliteRessource) return cellule.Present(0);
  for (int32_t i = 1; i <= ressources.Nombre(); ++i) {
    const uint32_t ressource = ressources.Element(i);
    {
      // The table's current record is put back, also when a read fails.
      TPositionXi position(XiDisponibiliteRessource);
      ParcourirDisponibilitesProprietaire(
          XiDisponibiliteRessource, ressource, GRVoeu, [&](const TypeDisponibiliteXi& d, uint32_t) {
            if (place < d.PlaceDebut || place > d.PlaceFin || (d.Domaine & imprimees) == 0) return true;
            // No printed week lies outside the record: for printed weeks 0110, a record on 0111 is
            // complete, one on 0011 only present.
            const bool plein = (imprimees & ~d.Domaine) == 0;
            if (d.Genre == GRDisponibilite && (genres & 1)) {
              cellule.FixerPresent(0, true);
              cellule.FixerComplet(0, plein);
              if (plein) return false;
            } else if (d.Genre == GRVoeu && (genres & 2)) {
              // A complete wish is left alone, since a later partial one would otherwise set it
              // back to incomplete.
              if (cellule.Present(1) && cellule.Complet(1)) return true;
              cellule.FixerPresent(1, true);
              cellule.FixerComplet(1, plein);
            }
            return true;
          });
    }
    if (cellule.Present(0) && cellule.Complet(0)) break;
  }
  return cellule.Present(0);
}

}  // namespace vt
