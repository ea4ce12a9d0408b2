// The application's print definition in the per-user stream, the report and
// the targets filled from it.

#include <gtest/gtest.h>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "database/formats/SauvegardeurTLV.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "printing/product/RapportVT.h"

namespace vt::essai {
namespace {

// Takes the print definition on a round trip: a property tree is written to a stream, loaded into
// a definition, changed, saved, then read back as raw properties and by a second definition. A
// stream is rewound before each read, because the write leaves its position at the end. The later
// tests work on the application's own definition, from which a report and its targets take their
// options and to which a PDF target hands back its folder. That definition is shared by the
// process, so the report test resets it at both ends.
const TypeVersion kVersion = TypeVersion::De("", 7, 0, 7, 5);

TEST(DefinitionImpressionVT, SharedSettingsReadAndWritten) {
  TProprietes ecrit;
  ecrit.DefinirValeur("PropsImpression.PropsImpressionCommunes.Repertoire", ValeurPropDepuisString("/pdf"));
  ecrit.DefinirValeur("PropsImpression.PropsImpressionCommunes.AlerteImpression.Limite", ValeurPropDepuisInteger(7));
  TMemoryStream flux;
  TSauvegardeurTLV::EcrireTLV(&ecrit, flux);
  flux.Seek(0, TOrigineFlux::Debut);

  TDefinitionImpressionClientSW d;
  ASSERT_TRUE(d.Charger(flux, kVersion));
  EXPECT_EQ(d.OptionsCommunes().Repertoire, "/pdf");
  EXPECT_EQ(d.OptionsCommunes().AlerteLimite, 7);
  // The stream holds no value for this choice, so the definition's own value has to survive a load
  // that sets other options.
  EXPECT_TRUE(d.OptionsCommunes().ChoixRessourceCours(3));

  d.OptionsCommunes().AlerteDeclencher = true;
  d.OptionsCommunes().Email.Destinataires.Ajouter("A", "a@x");
  TMemoryStream sortie;
  ASSERT_TRUE(d.Sauver(sortie));
  sortie.Seek(0, TOrigineFlux::Debut);
  TProprietes relu;
  TSauvegardeurTLV::LireTLV(relu, sortie);
  EXPECT_TRUE(relu.LireBoolean("PropsImpression.PropsImpressionCommunes.AlerteImpression.Declencher", false));
  // Recipients are stored under numbered keys that start at No0, so the single one added is found
  // there.
  EXPECT_EQ(relu.LireString("PropsImpression.PropsImpressionCommunes.OptionsEmail.EmailsDestinataires.No0.Email", ""),
            "a@x");

  // Read again by fresh definitions: the same settings.
  sortie.Seek(0, TOrigineFlux::Debut);
  TDefinitionImpressionClientSW autre;
  ASSERT_TRUE(autre.Charger(sortie, kVersion));
  EXPECT_TRUE(autre.OptionsCommunes().AlerteDeclencher);
  EXPECT_EQ(autre.OptionsCommunes().Email.Destinataires.NomDe("a@x"), "A");
}

TEST(DefinitionImpressionVT, UnreadableBlocksAnswerFalse) {
  TDefinitionImpressionClientSW d;
  TMemoryStream illisible;
  // 14 is the length of the text without its terminating null.
  illisible.Write("pas un fichier", 14);
  illisible.Seek(0, TOrigineFlux::Debut);
  EXPECT_FALSE(d.Charger(illisible, kVersion));

  // A shared setting of the wrong kind: false, and the port puts the defaults back.
  TProprietes faux;
  faux.DefinirValeur("PropsImpression.PropsImpressionCommunes.Repertoire", ValeurPropDepuisInteger(1));
  TMemoryStream mauvais;
  TSauvegardeurTLV::EcrireTLV(&faux, mauvais);
  mauvais.Seek(0, TOrigineFlux::Debut);
  EXPECT_FALSE(d.Charger(mauvais, kVersion));
  InstallerDefinitionImpression();
  mauvais.Seek(0, TOrigineFlux::Debut);
  const auto& port = PortsFluxParametresUtilisateur().OptionsImpression;
  // Lire reports the failure and the caller must then ask for Defaut, otherwise a half-read
  // definition could stay in place.
  if (!port.Lire(mauvais, kVersion)) port.Defaut();
  EXPECT_EQ(DefinitionImpressionApplication().OptionsCommunes().Repertoire, TPDFQuarlo::DossierPDFParDefaut());
}

TEST(RapportVT, ReportAndTargetsTakeTheSharedSettings) {
  // A reference to the shared definition, not a copy: what is set on it here is what the report
  // and targets see.
  TDefinitionImpressionClientSW& d = DefinitionImpressionApplication();
  d.Reinitialiser();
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
    // The change is made on the target's options; the shared folder is checked after the closing
    // brace, once target and report are destroyed.
    pdf.OptionsPDF().Dossier = "/tmp/autre";
  }
  // The folder chosen for one PDF is proposed for the next.
  EXPECT_EQ(d.OptionsCommunes().Repertoire, "/tmp/autre");
  OptionsDeveloppeurImpression().TraceCadre = false;
  d.Reinitialiser();
}

}  // namespace
}  // namespace vt::essai
