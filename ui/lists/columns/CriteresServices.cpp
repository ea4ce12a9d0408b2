/*
 * Builds the 20 bytes that tell which grouping criterion stands at each position of four service
 * views, five positions to a view, starting at 0, 5, 10 and 15. ConstruireCriteresServices reads
 * the columns' ranks from the catalogue and Poser writes the bytes, so the table must be built
 * again after ranks change.
 */
#include "ui/lists/columns/CatalogueColonnes.h"

#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {

uint32_t RangDe(uint8_t sorte, std::string_view identifiant) {
  const auto d = RechercherDefinitionColonne(sorte, identifiant);
  return d ? d->Rang : 0;
}

// A byte of one view's group; a position outside the group (a column
// without definition) changes nothing.
void Poser(size_t premier, int64_t decalage, uint8_t critere) {
  if (decalage < 0 || decalage > 4) return;
  CriteresServices()[premier + size_t(decalage)] = critere;
}

}  // namespace

VT_INSTANCE_STATIQUE(CriteresServices, std::array<uint8_t, 20>)

VT_INSTANCE_STATIQUE_VALEUR(ChoixColonnesFamilles, uint8_t, 0)

void ConstruireCriteresServices() {
  // Signed, so that a missing column's rank 0 becomes position -1, which Poser ignores.
  const auto r = [](uint8_t sorte, std::string_view id) { return int64_t(RangDe(sorte, id)); };
  Poser(0, r(16, "ColFamilleSM") - 1, 1);
  const auto& sans = PortsCatalogueColonnes().SansColonneMatiere;
  if (sans && sans()) Poser(0, r(16, "ColMatiereSM") - 1, 2);
  else Poser(0, 1, 2);
  Poser(0, r(16, "ColProfesseurSM") - 1, 3);
  Poser(0, r(16, "ColDiplomeSM") - 1, 4);
  // Clears the group's last position, which may still hold a byte from an earlier build.
  Poser(0, 4, 0);

  Poser(5, r(18, "ColFamilleSP") - 1, 1);
  Poser(5, r(18, "ColProfesseurSP") - 1, 3);
  Poser(5, r(18, "ColMatiereSP") - 1, 2);
  Poser(5, r(18, "ColDiplomeSP") - 1, 4);
  Poser(5, 4, 0);

  Poser(10, r(20, "ColFamilleSC") - 1, 1);
  Poser(10, r(20, "ColDiplomeSC") - 1, 4);
  // The component column, when it stands before them, takes no criterion.
  const int64_t saut = r(20, "ColMatiereSC") > 4 || r(20, "ColProfesseurSC") > 4 ? 2 : 1;
  // With the jump, rank 5 gives 5 - 2 = 3, the position that rank 4 has without it.
  Poser(10, r(20, "ColMatiereSC") - saut, 2);
  Poser(10, r(20, "ColProfesseurSC") - saut, 3);

  Poser(15, r(22, "ColFamilleSS") - 1, 1);
  Poser(15, r(22, "ColSalleSS") - 1, 5);
  Poser(15, r(22, "ColMatiereSS") - 1, 2);
  Poser(15, r(22, "ColProfesseurSS") - 1, 3);
  Poser(15, r(22, "ColDiplomeSS") - 1, 4);
}

}  // namespace vt
