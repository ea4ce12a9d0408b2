// The SMS template and sent-SMS tables: their SQL descriptions and rows,
// their verifiers, and the example template a base without any gets.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "database/formats/StructuresSQL.h"
#include "database/verification/VerificationArticles.h"
#include "database/xi/Xi.h"
#include "messaging/rules/EnvoiSMS.h"
#include "tests/messaging/rules/BaseSMS.h"

namespace vt {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Fixture for the two tables. Its creation helpers check with EXPECT, so a refused creation marks
// the test failed but lets it run on with the number left in n, 0 unless Creer changed it.
// Colonnes and Valeurs flatten a table description into strings, so one ElementsAre checks content
// and order together.
class TablesSMS : public essai::BaseSMS {
 protected:
  uint32_t Modele(int32_t genre, const std::string& libelle) {
    uint32_t n = 0;
    EXPECT_TRUE(TSMSType::Creer(genre, 0, libelle, n));
    return n;
  }
  // The sending date is a day count with the time as its fraction: 45001.25 is 16 March 2023 plus
  // a quarter of a day, read back below as 2023-03-16 06:00:00. The telephone is the same whatever
  // the recipient, and the third argument is true only for kind 1.
  uint32_t SMS(const std::string& identifiant, int32_t genre, uint32_t destinataire, uint32_t modele) {
    uint32_t n = 0;
    EXPECT_TRUE(TSMSEnvoye::Creer(identifiant, genre, genre == 1, 45001.25, destinataire, modele, "+33612345678",
                                  "Cours annulé", n));
    return n;
  }
  // One string per column, as name, "!" when it refuses NULL, then the field's class:
  // "IDENT!:TStructureChampCardinal" against "TEXTE:TStructureChampChaine".
  static std::vector<std::string> Colonnes(const TStructureTable& s) {
    std::vector<std::string> c;
    for (int32_t i = 0; i < s.NombreChamps(); ++i)
      c.push_back(s.Champ(i)->Nom + (s.Champ(i)->NonNul ? "!" : "") + ":" + s.Champ(i)->ClassName());
    return c;
  }
  static std::vector<std::string> Valeurs(const TStructureTable& s) {
    std::vector<std::string> v;
    for (int32_t i = 0; i < s.NombreChamps(); ++i) v.push_back(s.Champ(i)->Nom + "=" + s.Champ(i)->ValeurSQL());
    return v;
  }
  // Runs the table's verifier and returns its message, or an empty string when it hands back no
  // result. The trace option is set in both modes; corriger adds the correction, so a call with
  // false serves to look before or after a repair.
  std::string Verifier(const char* nom, bool corriger) {
    TOptionsVerification options(OV_Globale, false,
                                 corriger ? TypeOptionsVerification{OV_AvecTrace, OV_AvecCorrection}
                                          : TypeOptionsVerification{OV_AvecTrace});
    TPossede<TResultat> r(Table(nom)->Verifier(&options));
    return r ? r->Message() : std::string();
  }
};

TEST_F(TablesSMS, SqlDescriptionsAndRows) {
  const uint32_t modele = Modele(0, "Absence");
  ASSERT_TRUE(TSMSType::ModifierTexte(modele, "Cours annulé"));
  const uint32_t prof = ProfesseurAvecPortable("DUPONT", "0612345678");
  const uint32_t sms = SMS("ABCDEFGHIJKLMNO", 0, prof, modele);
  ASSERT_TRUE(TSMSEnvoye::ModifierEtat(sms, 0, "", 0.065));

  TStructureTable modeles(FSSQL_Aucun), envoyes(FSSQL_Aucun);
  // The lookup answers for SMSTYPE alone and gives null for other names. The foreign key of the
  // SMS description is expected to point at this very modeles object, which is why both
  // descriptions are built while the lookup is installed.
  InstallerDescriptionsSQL([&](std::string_view nom) { return nom == "SMSTYPE" ? &modeles : nullptr; });
  auto* tm = dynamic_cast<IDescriptionSQL*>(Table("SMSTYPE"));
  auto* ts = dynamic_cast<IDescriptionSQL*>(Table("SMS"));
  ASSERT_TRUE(tm && ts);
  ASSERT_TRUE(tm->StructureSQL(modeles));
  ASSERT_TRUE(ts->StructureSQL(envoyes));
  // The lookup holds references to this test's local variables, so it is taken out before they go.
  InstallerDescriptionsSQL({});

  EXPECT_EQ(modeles.Nom, "VLT_SMSTYPE");
  EXPECT_THAT(Colonnes(modeles),
              ElementsAre("IDENT!:TStructureChampCardinal", "GENREDESTINATAIRE!:TStructureChampInteger",
                          "CATEGORIE!:TStructureChampInteger", "LIBELLE!:TStructureChampChaine",
                          "TEXTE:TStructureChampChaine", "ESTDEFAUT:TStructureChampBoolean"));
  EXPECT_EQ(modeles.ContraintePK()->Nom, "PK_VLT_SMSTYPE");
  ASSERT_EQ(modeles.NombreIndex(), 1);
  EXPECT_EQ(modeles.Index(0)->Nom, "IX_VLT_SMSTYPE");
  EXPECT_TRUE(modeles.Index(0)->Unique);
  // The order of the fields matters in an index: the label comes before the category here, unlike
  // in the table's columns. Being unique over all three, it lets a label recur under another kind
  // or category.
  std::vector<std::string> cles;
  for (TStructureChamp* c : modeles.Index(0)->Champs) cles.push_back(c->Nom);
  EXPECT_THAT(cles, ElementsAre("GENREDESTINATAIRE", "LIBELLE", "CATEGORIE"));

  EXPECT_EQ(envoyes.Nom, "VLT_SMS");
  EXPECT_THAT(Colonnes(envoyes),
              ElementsAre("IDENT!:TStructureChampCardinal", "VDSMID!:TStructureChampChaine",
                          "DATEENVOI:TStructureChampDate", "GENREDESTINATAIRE:TStructureChampInteger",
                          "IDENTDESTINATAIRE!:TStructureChampReference", "IDENTSMSTYPE!:TStructureChampReference",
                          "TELEPHONE:TStructureChampChaine", "CODESTATUT:TStructureChampInteger",
                          "ERREUR:TStructureChampChaine", "COUT:TStructureChampDouble",
                          "TEXTE:TStructureChampChaine"));
  EXPECT_EQ(envoyes.ContraintePK()->Nom, "PK_VLT_SMS");
  ASSERT_EQ(envoyes.NombreContraintesFK(), 1);
  EXPECT_EQ(envoyes.ContrainteFK(0)->Nom, "FK_SMSSMSType");
  EXPECT_EQ(envoyes.ContrainteFK(0)->TableReferencee, &modeles);
  ASSERT_EQ(envoyes.NombreIndex(), 1);
  EXPECT_EQ(envoyes.Index(0)->Nom, "IX_VLT_SMS");

  // Rows carry the stored identifiers, not the record numbers.
  TDictionnaireStructureChamp ligneM(modeles), ligneS(envoyes);
  // Each table holds a single record, number 1. Filling goes through the dictionary built over a
  // description, and the values are then read from that description's own fields.
  tm->RemplirLigneSQL(ligneM, 1);
  ts->RemplirLigneSQL(ligneS, 1);
  // The prefix stops before the accented letter, so its encoding in the SQL text is left
  // unchecked.
  EXPECT_THAT(Valeurs(modeles), ElementsAre("IDENT=1", "GENREDESTINATAIRE=0", "CATEGORIE=0", "LIBELLE='Absence'",
                                            ::testing::StartsWith("TEXTE='Cours annul"), "ESTDEFAUT='non'"));
  const std::vector<std::string> valeurs = Valeurs(envoyes);
  EXPECT_THAT(valeurs,
              ElementsAre("IDENT=1", "VDSMID='ABCDEFGHIJKLMNO'", "DATEENVOI='2023-03-16 06:00:00'",
                          "GENREDESTINATAIRE=0",
                          "IDENTDESTINATAIRE=" + std::to_string(Ressources()->IdentDeNumero(prof)), "IDENTSMSTYPE=1",
                          "TELEPHONE='+33612345678'", "CODESTATUT=0", "ERREUR=''", HasSubstr("0.065"),
                          ::testing::StartsWith("TEXTE='Cours annul")));
}

TEST_F(TablesSMS, VerifiersReportAndRepair) {
  const uint32_t modele = Modele(0, "Absence"), perdu = Modele(0, "Ancien");
  const uint32_t prof = ProfesseurAvecPortable("DUPONT", "0612345678");
  const uint32_t parti = ProfesseurAvecPortable("MARTIN", "0687654321");
  // Four cases: both references good, the template to be deleted, the recipient to be deleted, and
  // that same recipient with no template at all (0).
  const uint32_t sain = SMS("AAAAAAAAAAAAAA1", 0, prof, modele);
  const uint32_t sansModele = SMS("AAAAAAAAAAAAAA2", 0, prof, perdu);
  const uint32_t sansDestinataire = SMS("AAAAAAAAAAAAAA3", 0, parti, modele);
  const uint32_t libre = SMS("AAAAAAAAAAAAAA4", 0, parti, 0);
  ASSERT_TRUE(TSMSEnvoye::ModifierEtat(sansModele, 0, "", 0.065));
  // Deletion comes after the SMS are created, leaving them with references to records that are
  // gone. A result that tests false means success here.
  ASSERT_FALSE(Table("SMSTYPE")->SupprimerArticle(perdu));
  ASSERT_FALSE(Table("RESSOURCE")->SupprimerArticle(parti));

  // First pass without correction: it must name both faults, and the records are still as they
  // were for the repairing pass that follows.
  const std::string trouve = Verifier("SMS", false);
  EXPECT_THAT(trouve, HasSubstr("NumeroSMSType incorrect"));
  EXPECT_THAT(trouve, HasSubstr("NumeroDestinataire incorrect"));
  Verifier("SMS", true);
  // Kept without its template, with its state and cost.
  TypeSMSXi s{};
  ASSERT_TRUE(TSMSEnvoye::Lire(sansModele, s));
  EXPECT_EQ(ChampDe(s, &TypeSMSXi::SMSType), 0u);
  const int32_t statut = s.CodeStatut;
  const double cout = s.Cout;
  EXPECT_EQ(statut, 0);
  EXPECT_DOUBLE_EQ(cout, 0.065);
  EXPECT_TRUE(Table("SMS")->ArticleExiste(sain));
  // Only an SMS made from a template answers for its recipient.
  EXPECT_TRUE(Table("SMS")->ArticleExiste(libre));
  EXPECT_FALSE(Table("SMS")->ArticleExiste(sansDestinataire));
  // A last pass with nothing to report shows that the repair left no fault behind, the template
  // number reset to 0 included.
  EXPECT_EQ(Verifier("SMS", false), "");
}

TEST_F(TablesSMS, ExampleTemplateOnlyInABaseWithoutAny) {
  ASSERT_TRUE(CreerModeleSMSExemple());
  const TCardinalDynArray modeles = TSMSType::Numeros();
  ASSERT_EQ(modeles.size(), 1u);
  EXPECT_EQ(TSMSType::Libelle(modeles[0]), SupSMSTypeExemple.Texte());
  EXPECT_EQ(TSMSType::Genre(modeles[0]), 0);
  EXPECT_FALSE(TSMSType::EstDefaut(modeles[0]));
  // The example's text is the teacher name tag, a CR LF line break, then the stock wording.
  EXPECT_EQ(TSMSType::Texte(modeles[0]), TexteBalise(RubriqueCourrierVT_BaliseCivNomProf.Texte()) + "\r\n" +
                                             SupSMSTypeExempleTexte.Texte());
  // A base with a template gets none.
  EXPECT_FALSE(CreerModeleSMSExemple());
  // The count shows that the refusal added nothing, beyond the false returned.
  EXPECT_EQ(TSMSType::Numeros().size(), 1u);
}

TEST_F(TablesSMS, DefaultFlagOfSeveralModels) {
  const uint32_t a = Modele(0, "Absence"), b = Modele(0, "Retard");
  // An empty list succeeds and sets no flag.
  EXPECT_TRUE(TSMSType::ModifierEstDefautTableau({}, true));
  EXPECT_FALSE(TSMSType::GroupeAvecDefaut(0, 0));
  // A model gone among them leaves the others changed.
  EXPECT_FALSE(TSMSType::ModifierEstDefautTableau({a, b + 1000}, true));
  EXPECT_TRUE(TSMSType::EstDefaut(a));
  // Setting a flag that a already carries is no failure, and b takes it too although both are of
  // kind 0 and category 0.
  EXPECT_TRUE(TSMSType::ModifierEstDefautTableau({a, b}, true));
  EXPECT_TRUE(TSMSType::EstDefaut(b));
  EXPECT_TRUE(TSMSType::ModifierEstDefautTableau({a, b}, false));
  // Both templates belong to this group, so a flag left on either would show here.
  EXPECT_FALSE(TSMSType::GroupeAvecDefaut(0, 0));
}

}  // namespace
}  // namespace vt
