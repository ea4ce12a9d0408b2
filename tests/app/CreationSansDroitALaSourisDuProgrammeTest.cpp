// A planner of the consultation group clicks the subject list's creation
// row: he is told which right he lacks, and no subject is made. The click
// did nothing and said nothing.

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "base/users/Utilisateurs.h"
#include "data/matieres/SupMatiere.h"
#include "database/xi/Xi.h"
#include "foundation/text/Format.h"
#include "screens/resources/lists/ListeRessource.h"
#include "tests/AttenteQt.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/import/FicheImport.h"
#include "tests/app/ImportALaSourisEssai.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/app/ProgrammeEssai.h"
#include "tests/exchange/OutilsEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/legacy/Registre.h"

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

// The same planner imports subjects from "Fichier > Import ASCII": the
// report said "Aucune matière n'a été créée" as if the file were at fault;
// it names the right he lacks.
TEST_F(ListeProfesseurs, LImportSansLeDroitDeCreerLeDit) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ConnecterUtilisateurDuGroupe("LECTEUR", NomGroupeConsultation());
  ASSERT_FALSE(DroitCreerMatieres());
  DossierTemporaire dossier;
  const std::string fichier = dossier / "matieres.txt";
  std::ofstream(fichier, std::ios::binary) << "PH;Physique\r\nCH;Chimie\r\n";
  const uint32_t matieres = XiNombre(XiMatiere);
  messages.clear();
  ImporterDepuisLeMenu(fichier, DIE_Matieres, ";", [&] { Choisir(ecran_, "CmdImportASCII"); });
  std::string tout;
  for (const std::string& m : messages) tout += m + "\n";
  EXPECT_NE(tout.find(Format(EcrListeRessourceCreationSansDroit.Texte(), {DroitNomme_CreerDesMatieres.Texte()})),
            std::string::npos)
      << tout;
  EXPECT_EQ(XiNombre(XiMatiere), matieres);
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
