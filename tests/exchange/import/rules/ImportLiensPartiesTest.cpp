// The links between parts read through the catalogue's columns, over the
// resources', classes', partitions', TDs' and options' services: the three
// import modes, what a line creates on the way, and the lines ignored.

#include "exchange/import/rules/ImportLiensParties.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/calendrier/SupCalendrier.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/libelles/SupLibelles.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/importchecks/ControlesImport.h"
#include "exchange/import/rules/RapportImport.h"
#include "services/impl/ImplServiceVT_Option.h"
#include "services/impl/ImplServiceVT_Partition.h"
#include "services/impl/ImplServiceVT_TD.h"
#include "services/impl/ServiceClasse.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "tests/exchange/import/BaseImport.h"
#include "tests/exchange/import/rules/TexteImportEssai.h"

namespace vt {
namespace {

using G = TypeGenreRessource;

class ImportLiensParties : public essai::BaseImport {
 protected:
  // What a creation of a class or part writes besides its record.
  void EnregistrerAutresTables() override {
    BaseImport::EnregistrerAutresTables();
    EnregistrerTablesDisponibilites();
    EnregistrerTablesLibelles();
    EnregistrerTableProtectionRessource();
  }
  void SetUp() override {
    BaseImport::SetUp();
    auto* proxies = base_->ListeProxiesServices();
    Nouveau<TServiceClasse>(proxies, base_.get());
    Nouveau<TServicePartition>(proxies, base_.get());
    Nouveau<TServiceTD>(proxies, base_.get());
    Nouveau<TServiceOption>(proxies, base_.get());
    CreerCalendrierParDefautSiAbsent();
    CompleterPortsRessourcePartitions();
    CompleterPortsRessourceTD();
    ListeDonneesImportExport().Reinitialiser();
  }

  // Lines of: diploma code, name, partition 1, part 1 code, name, partition
  // 2, part 2 code, name, diploma identifier, part 1 and part 2 identifiers
  // put in the kind's default places.
  static TCompteursImport Importer(const std::vector<std::vector<std::string>>& lignes, uint8_t mode) {
    static const size_t places[] = {0, 1, 8, 2, 3, 4, 9, 5, 6, 7, 10};
    std::string texte;
    for (std::vector<std::string> champs : lignes) {
      champs.resize(11);
      for (size_t i = 0; i < 11; ++i) texte += (i ? "\t" : "") + champs[places[i]];
      texte += "\n";
    }
    return essai::ImporterTexte(DIE_LiensParties, texte, "\t", false, [mode](TExecutionImport& e, TKvdFichierImport& l) {
      LierImportLiensParties(e, l, mode);
    });
  }

  static uint32_t Trouver(G genre, const std::string& nom) {
    TCardinalDynArray tous;
    RessourcesDuGenreHorsDefaut(genre, tous);
    for (uint32_t n : tous) {
      TypeRessourceXi r{};
      if (TRessource::Lire(n, r) && r.nom.Texte() == nom) return n;
    }
    return 0;
  }
  // The table keeps each link both ways: counted from its first side.
  static int Liens(uint32_t n) {
    int liens = 0;
    for (uint32_t rang = 1, total = XiNombre(XiLiensPartie); rang <= total; ++rang) {
      TypeLiensPartieXi l{};
      if (XiLireRang(XiLiensPartie, ILP_Position, rang, &l) && l.ressource1 == n) ++liens;
    }
    return liens;
  }
};

TEST_F(ImportLiensParties, CreeCeQuiManqueEtLie) {
  ASSERT_NE(XiLiensPartie, nullptr);
  const TCompteursImport c =
      Importer({{"B1", "BTS1", "Groupes", "", "G1", "", "", "Anglais"},
                {"B1", "BTS1", "Groupes", "", "G2", "", "", "Anglais"},
                // Refused: no diploma and not both part identifiers; no part 2.
                {"", "", "Groupes", "", "G3", "", "", "Espagnol"},
                {"B1", "BTS1", "Groupes", "", "G1"}},
               MIL_Ajouter);
  EXPECT_EQ(c.ClassesCreees, 1);
  EXPECT_EQ(c.PartitionsCreees, 1) << "Groupes: the new diploma brings its partition of options";
  EXPECT_EQ(c.TDsCrees, 2);
  EXPECT_EQ(c.OptionsCreees, 1);
  EXPECT_EQ(c.LiensPartiesCrees, 2);
  EXPECT_EQ(c.LignesIgnorees, 2);
  const uint32_t anglais = Trouver(G::Option, "Anglais");
  ASSERT_NE(anglais, 0u);
  EXPECT_EQ(Liens(anglais), 2);
  EXPECT_EQ(Liens(Trouver(G::TD, "G1")), 1);
  EXPECT_EQ(ComposerRapportImport(NombresRapportLiensParties(c), c),
            " - 2 liens entre parties ont été créés\r\n - Aucune donnée n'a été modifiée\r\n\r\n"
            "Ont également été créés :\r\n - 1 diplôme\r\n - 1 partition\r\n - 1 option\r\n - 2 TD\r\n\r\n"
            "2 lignes ont été ignorées :\r\n - ligne 3 : Le diplôme n'est pas désigné\r\n"
            " - ligne 4 : La partie 2 n'est pas désignée");
}

TEST_F(ImportLiensParties, ModesEtIdentifiants) {
  ASSERT_NE(XiLiensPartie, nullptr);
  Importer({{"B1", "BTS1", "Groupes", "", "G1", "", "", "Anglais"},
            {"B2", "BTS2", "Groupes", "", "H1", "", "", "Allemand", "", "", "ID-ALL"}},
           MIL_Ajouter);
  const uint32_t g1 = Trouver(G::TD, "G1"), h1 = Trouver(G::TD, "H1"), anglais = Trouver(G::Option, "Anglais");
  ModifierIdentifiantRessource(g1, "ID-G1");
  ASSERT_EQ(Liens(g1), 1);
  ASSERT_EQ(Liens(h1), 1);

  struct Cas {
    const char* nom;
    std::vector<std::vector<std::string>> lignes;
    uint8_t mode;
    int liensG1, liensH1, crees, ignorees;
  } cas[] = {
      // Parts of two diplomas: no link, nothing counted.
      {"deux diplomes", {{"", "", "", "", "", "", "", "", "", "ID-G1", "ID-ALL"}}, MIL_Ajouter, 1, 1, 0, 0},
      // A known identifier under another name: the line is ignored.
      {"nom contredit", {{"", "", "", "", "G9", "", "", "Anglais", "", "ID-G1", ""}}, MIL_Ajouter, 1, 1, 0, 1},
      // BTS1's links go once, before its first line; BTS2 keeps its own.
      {"diplomes rencontres",
       {{"B1", "BTS1", "Groupes", "", "G2", "", "", "Anglais"}, {"B1", "BTS1", "Groupes", "", "G3", "", "", "Anglais"}},
       MIL_RemplacerRencontres, 0, 1, 2, 0},
      // Every link goes, even when no line is read (a line of separators
      // alone is a blank line, not a refused one).
      {"tous", {{"", "", "", "", "", "", "", ""}}, MIL_RemplacerTous, 0, 0, 0, 0},
  };
  for (const Cas& k : cas) {
    const TCompteursImport c = Importer(k.lignes, k.mode);
    EXPECT_EQ(Liens(g1), k.liensG1) << k.nom;
    EXPECT_EQ(Liens(h1), k.liensH1) << k.nom;
    EXPECT_EQ(c.LiensPartiesCrees, k.crees) << k.nom;
    EXPECT_EQ(c.LignesIgnorees, k.ignorees) << k.nom;
  }
  EXPECT_EQ(Liens(anglais), 0);
}

}  // namespace
}  // namespace vt
