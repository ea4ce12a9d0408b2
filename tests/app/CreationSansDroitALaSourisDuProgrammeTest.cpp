// A planner of the consultation group clicks the subject list's creation
// row: he is told which right he lacks, and no subject is made. The click
// did nothing and said nothing.

#include <QTest>

#include "base/users/Utilisateurs.h"
#include "data/matieres/SupMatiere.h"
#include "database/xi/Xi.h"
#include "foundation/text/Format.h"
#include "screens/resources/lists/ListeRessource.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/app/ProgrammeEssai.h"

namespace vt::essai {
namespace {

TEST_F(ListeProfesseurs, LaLigneDeCreationDitLeDroitQuiManque) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ConnecterUtilisateurDuGroupe("LECTEUR", NomGroupeConsultation());
  ASSERT_FALSE(DroitCreerMatieres());
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.MATIERES.LISTE"));
  Attendre();
  auto* liste = dynamic_cast<TFicheListeRessource*>(AffichageListeCourant());
  ASSERT_NE(liste, nullptr);
  const uint32_t matieres = XiNombre(XiMatiere);

  messages.clear();
  TKvdStringList* l = liste->Liste()->Liste();
  const QPoint creation = l->RectangleCellule(l->FixedCols() + 1, l->FixedRows() - 1).center();
  QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, l->viewport()->mapTo(ecran_, creation));
  VT_ATTENDRE_VRAI(!messages.empty(), 5000);
  EXPECT_EQ(messages.front(), Format(EcrListeRessourceCreationSansDroit.Texte(), {DroitNomme_CreerDesMatieres.Texte()}));
  EXPECT_EQ(XiNombre(XiMatiere), matieres);
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
