// The application's print definition in the per-user stream, the report and
// the targets filled from it.

#include <gtest/gtest.h>

#include "database/formats/SauvegardeurTLV.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "printing/product/RapportVT.h"

namespace vt::essai {
namespace {

const TypeVersion kVersion = TypeVersion::De("", 7, 0, 7, 5);

TEST(DefinitionImpressionVT, SharedSettingsReadWrittenAndTheRestKept) {
  // A block as a later print screen may have saved it.
  TProprietes ecrit;
  ecrit.DefinirValeur("PropsImpression.PropsImpressionCommunes.Repertoire", ValeurPropDepuisString("/pdf"));
  ecrit.DefinirValeur("PropsImpression.PropsImpressionCommunes.AlerteImpression.Limite", ValeurPropDepuisInteger(7));
  ecrit.DefinirValeur("PropsImpression.GRILLEEDT.CouleurCours", ValeurPropDepuisInteger(3));
  ecrit.DefinirValeur("Autre", ValeurPropDepuisString("gardé"));
  TMemoryStream flux;
  TSauvegardeurTLV::EcrireTLV(&ecrit, flux);
  flux.Seek(0, TOrigineFlux::Debut);

  TDefinitionImpressionVT d;
  ASSERT_TRUE(d.Lire(flux, kVersion));
  EXPECT_EQ(d.OptionsCommunes().Repertoire, "/pdf");
  EXPECT_EQ(d.OptionsCommunes().AlerteLimite, 7);
  EXPECT_TRUE(d.OptionsCommunes().ChoixRessourceCours(3));

  d.OptionsCommunes().AlerteDeclencher = true;
  d.OptionsCommunes().Email.Destinataires.Ajouter("A", "a@x");
  TMemoryStream sortie;
  d.Ecrire(sortie);
  sortie.Seek(0, TOrigineFlux::Debut);
  TProprietes relu;
  TSauvegardeurTLV::LireTLV(relu, sortie);
  EXPECT_EQ(relu.LireInteger("PropsImpression.GRILLEEDT.CouleurCours", 0), 3);
  EXPECT_EQ(relu.LireString("Autre", ""), "gardé");
  EXPECT_TRUE(relu.LireBoolean("PropsImpression.PropsImpressionCommunes.AlerteImpression.Declencher", false));
  EXPECT_EQ(relu.LireString("PropsImpression.PropsImpressionCommunes.OptionsEmail.EmailsDestinataires.No0.Email", ""),
            "a@x");

  // Read again by a fresh definition: the same settings.
  sortie.Seek(0, TOrigineFlux::Debut);
  TDefinitionImpressionVT autre;
  ASSERT_TRUE(autre.Lire(sortie, kVersion));
  EXPECT_TRUE(autre.OptionsCommunes().AlerteDeclencher);
  EXPECT_EQ(autre.OptionsCommunes().Email.Destinataires.NomDe("a@x"), "A");
}

TEST(DefinitionImpressionVT, UnreadableOrOlderBlocksGiveTheDefaults) {
  TDefinitionImpressionVT d;
  d.OptionsCommunes().AlerteLimite = 5;
  TMemoryStream illisible;
  illisible.Write("pas un fichier", 14);
  illisible.Seek(0, TOrigineFlux::Debut);
  EXPECT_FALSE(d.Lire(illisible, kVersion));
  EXPECT_EQ(d.OptionsCommunes().AlerteLimite, 100);
  EXPECT_EQ(d.Proprietes().NombreProprietes(), 0);

  TProprietes ecrit;
  ecrit.DefinirValeur("PropsImpression.PropsImpressionCommunes.AlerteImpression.Limite", ValeurPropDepuisInteger(9));
  TMemoryStream ancien;
  TSauvegardeurTLV::EcrireTLV(&ecrit, ancien);
  ancien.Seek(0, TOrigineFlux::Debut);
  EXPECT_FALSE(d.Lire(ancien, TypeVersion::De("", 5, 0, 5, 0)));
  EXPECT_EQ(d.OptionsCommunes().AlerteLimite, 100);

  // A shared setting of the wrong kind: the whole block falls back.
  TProprietes faux;
  faux.DefinirValeur("PropsImpression.PropsImpressionCommunes.Repertoire", ValeurPropDepuisInteger(1));
  TMemoryStream mauvais;
  TSauvegardeurTLV::EcrireTLV(&faux, mauvais);
  mauvais.Seek(0, TOrigineFlux::Debut);
  EXPECT_FALSE(d.Lire(mauvais, kVersion));
  EXPECT_EQ(d.OptionsCommunes().Repertoire, TPDFQuarlo::DossierPDFParDefaut());
}

TEST(RapportVT, ReportAndTargetsTakeTheSharedSettings) {
  TDefinitionImpressionVT& d = DefinitionImpressionApplication();
  d.Defaut();
  d.OptionsCommunes().AlerteDeclencher = true;
  d.OptionsCommunes().AlerteLimite = 33;
  d.OptionsCommunes().Repertoire = "/tmp/choisi";
  OptionsDeveloppeurImpression().TraceCadre = true;
  {
    TRapportVT rapport;
    EXPECT_EQ(rapport.Options().NomProduit, "Veltaro");
    EXPECT_TRUE(rapport.Options().TraceCadre);
    TCibleRapportImprimanteVT imprimante(rapport);
    EXPECT_TRUE(imprimante.OptionsImprimante().DeclencherAlerte);
    EXPECT_EQ(imprimante.OptionsImprimante().LimiteAlerte, 33);
    TCibleRapportPDFVT pdf(rapport);
    EXPECT_EQ(pdf.OptionsPDF().Dossier, "/tmp/choisi");
    pdf.OptionsPDF().Dossier = "/tmp/autre";
  }
  // The folder chosen for one PDF is proposed for the next.
  EXPECT_EQ(d.OptionsCommunes().Repertoire, "/tmp/autre");
  OptionsDeveloppeurImpression().TraceCadre = false;
  d.Defaut();
}

}  // namespace
}  // namespace vt::essai
