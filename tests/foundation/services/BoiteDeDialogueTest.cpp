#include "foundation/services/BoiteDeDialogue.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

// A tool without screens has no box installed: its questions answer the
// button Enter would press, so a question whose Yes loses data is refused
// there, while a box not shown keeps the answer its callers rely on.
TEST(BoiteDeDialogue, SansBoiteInstalleeLaReponseEstLeBoutonParDefaut) {
  const TBoiteDeDialogue ancienne = InstallerBoiteDeDialogue({});
  struct Cas {
    const char* nom;
    bool afficher;
    uint32_t boutons;
    int32_t reponse;
  };
  const Cas cas[] = {
      {"oui/non", true, BD_Oui | BD_Non, BD_ReponseOui},
      {"ok", true, BD_OK, BD_ReponseOK},
      {"oui/non qui perd", true, BD_Oui | BD_Non | BD_DefautRefus, BD_ReponseNon},
      {"oui/annuler qui perd", true, BD_Oui | BD_Annuler | BD_DefautRefus, BD_ReponseAnnuler},
      {"oui/non/annuler qui perd", true, BD_Oui | BD_Non | BD_Annuler | BD_DefautRefus, BD_ReponseAnnuler},
      {"non montree", false, BD_Oui | BD_Non | BD_DefautRefus, BD_ReponseOui},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(AfficherBoiteDeDialogue(c.afficher, "Supprimer ?", "Titre", false, 0, 0, 0, nullptr, c.boutons,
                                      GB_Confirmation),
              c.reponse)
        << c.nom;
  InstallerBoiteDeDialogue(ancienne);
}

}  // namespace
}  // namespace vt
