// The catalogue's export routines write from the walk that is running: the
// teachers' default layout over a small base.

#include <gtest/gtest.h>

#include "exchange/catalogue/CatalogueImportExport.h"
#include "tests/data/ressources/BaseRessources.h"

namespace vt {
namespace {

class ExportCatalogue : public essai::BaseRessources {};

TEST_F(ExportCatalogue, ColonnesParDefautDesProfesseurs) {
  const uint32_t ada = Creer(TypeGenreRessource::Professeur, "Lovelace", "ADA", "Ada");
  TListeDonneesImportExportVT& liste = ListeDonneesImportExport();
  liste.Reinitialiser();
  TDonneeImportExport* profs = liste.ChercherDonnee(DIE_Professeurs);
  profs->ReinitialiserPositions(true);
  TKvdFichierExport fichier;
  fichier.Destination = 1;
  fichier.ModifierSeparateur(";");
  profs->FichierExport = &fichier;
  profs->PreparerColonnes(GIE_Export, -1, {}, 0);
  profs->FichierExport = nullptr;
  ASSERT_EQ(fichier.NombreColonnes(), 31);

  TApercuExport apercu;
  TParcoursExport parcours(TypeDonneeExport::Professeurs, liste, TEcranExport{});
  parcours.Apercu = &apercu;
  parcours.Entrees = {{ada}};
  parcours.Lier(fichier);
  {
    const TExportCatalogue enCours(parcours);
    fichier.Exporter(0, 0);
  }
  ASSERT_EQ(apercu.Lignes().size(), 1u);
  const std::vector<std::string> champs = DecouperLigne(apercu.Lignes()[0], ";");
  ASSERT_EQ(champs.size(), 31u);
  EXPECT_EQ(champs[1], "ADA");
  EXPECT_EQ(champs[2], "Lovelace");
  EXPECT_EQ(champs[4], "Ada");

  // Without a walk running, a routine writes nothing.
  apercu.Vider();
  fichier.Exporter(0, 0);
  EXPECT_EQ(apercu.Lignes(), (std::vector<std::string>{std::string(30, ';')}));
}

}  // namespace
}  // namespace vt
