// The letter-template and sent-letter tables: their SQL descriptions and
// rows, and their verifiers, over the real tables of a base on disk.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/courrier/SupCourrier.h"
#include "data/eleves/SupEleve.h"
#include "data/fichiers/TableFichiersExternes.h"
#include "database/formats/StructuresSQL.h"
#include "database/verification/VerificationArticles.h"
#include "tests/data/familles/BaseFamilles.h"

namespace vt::essai {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Fixture that adds the external-file, template and sent-letter tables to a families base. Its
// helpers create records and hand back their numbers, so a test can link a file to a template and
// both to a letter, then describe the tables in SQL or run their verifiers.
class TablesCourrier : public BaseFamilles {
 protected:
  // The inherited registrations are kept by calling the base method first. Templates and letters
  // both name records of FICHIEREXTERNE, so that table is registered along with them.
  void EnregistrerAutresTables() override {
    BaseFamilles::EnregistrerAutresTables();
    EnregistrerClasseTable("FICHIEREXTERNE", TNetTableFichiersExternes::ReferenceClasse(), &XiFichierExterne);
    EnregistrerTablesCourrier();
  }
  // CreerArticle gives back an error, so a false result means the record was created. A failure is
  // reported here with the path, and the number returned is then whatever n holds, 0 at the start.
  uint32_t Fichier(uint32_t genre, const std::string& chemin) {
    TypeFichierExterneXi f{};
    f.Genre = genre;
    f.CheminRelatif.Definir(chemin);
    uint32_t n = 0;
    EXPECT_FALSE(Table("FICHIEREXTERNE")->CreerArticle(&f, n)) << chemin;
    return n;
  }
  // Gives 0 when the table refuses the template, without failing the test by itself: the
  // uniqueness test relies on this to observe a refusal.
  uint32_t Modele(const std::string& titre, int32_t destinataire, uint8_t modifiable, uint32_t fichier) {
    TypeLettreTypeXi l;
    InitialiserLettreType(l);
    l.Libelle.Definir(titre);
    l.Destinataire = destinataire;
    l.Categorie = 1;
    l.FichierExterne = fichier;
    // Dates are counted in days, the fraction being the time of day: 45000.5 comes out in the SQL
    // row as 2023-03-15 at 12:00:00.
    l.DateCreation = 45000.5;
    l.EstModifiable = modifiable;
    uint32_t n = 0;
    return Table("LETTRETYPE")->CreerArticle(&l, n) ? 0 : n;
  }
  // Unlike Modele, expects the creation to succeed, even with a template number of 0 or a
  // recipient kind that no table backs. The date 45001.25 is a quarter of a day past midnight,
  // hence 06:00:00 on 2023-03-16 in the SQL row.
  uint32_t Courrier(int32_t genre, uint32_t destinataire, uint32_t fichier, uint32_t modele) {
    TypeCourrierEnvoyeXi c;
    InitialiserCourrierEnvoye(c);
    c.GenreDestinataire = genre;
    c.Destinataire = destinataire;
    c.FichierExterne = fichier;
    c.LettreType = modele;
    c.DateCE = 45001.25;
    c.Commentaire.Definir("relance");
    uint32_t n = 0;
    EXPECT_FALSE(Table("COURRIERENVOYE")->CreerArticle(&c, n));
    return n;
  }
  // Writes each column as name, "!" when it refuses nulls, then the class of the field: a
  // mandatory title gives "LIBELLE!:TStructureChampChaine". One comparison thus covers order,
  // nullability and type.
  static std::vector<std::string> Colonnes(const TStructureTable& s) {
    std::vector<std::string> c;
    for (int32_t i = 0; i < s.NombreChamps(); ++i)
      c.push_back(s.Champ(i)->Nom + (s.Champ(i)->NonNul ? "!" : "") + ":" + s.Champ(i)->ClassName());
    return c;
  }
  // Reads the values the fields of the structure hold at that moment, so RemplirLigneSQL must have
  // filled a row over the same structure beforehand.
  static std::vector<std::string> Valeurs(const TStructureTable& s) {
    std::vector<std::string> v;
    for (int32_t i = 0; i < s.NombreChamps(); ++i) v.push_back(s.Champ(i)->Nom + "=" + s.Champ(i)->ValeurSQL());
    return v;
  }
  // The table's own verifiers run over its records, correcting when asked;
  // their messages.
  std::string Verifier(const char* nom, bool corriger) {
    // Tracing is on in both cases, so a repairing run also returns messages; only
    // OV_AvecCorrection makes the difference between reporting and changing records.
    TOptionsVerification options(OV_Globale, false,
                                 corriger ? TypeOptionsVerification{OV_AvecTrace, OV_AvecCorrection}
                                          : TypeOptionsVerification{OV_AvecTrace});
    // No result at all and an empty message both give "", which the tests read as nothing to
    // report. The string is built before r releases the result.
    TPossede<TResultat> r(Table(nom)->Verifier(&options));
    return r ? r->Message() : std::string();
  }
};

TEST_F(TablesCourrier, SqlDescriptionsAndRows) {
  const uint32_t fichier = Fichier(GFE_LettreType, "Bilan.COU");
  const uint32_t modele = Modele("Bilan", DestinataireEnseignant, 1, fichier);
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "DUPONT");
  Courrier(DestinataireEnseignant, prof, Fichier(GFE_CourrierEnvoye, "a.ACP"), modele);

  // The order of the descriptions matters: templates refer to files, and letters to files and
  // templates, so each structure is filled before those whose foreign keys point at it.
  TStructureTable fichiers(FSSQL_Aucun), lettres(FSSQL_Aucun), courriers(FSSQL_Aucun);
  ASSERT_TRUE(dynamic_cast<IDescriptionSQL*>(Table("FICHIEREXTERNE"))->StructureSQL(fichiers));
  // Foreign keys find the structure they refer to through this callback, by table name. It returns
  // the local objects themselves, which lets the test compare TableReferencee by address.
  InstallerDescriptionsSQL([&](std::string_view nom) {
    return nom == "FICHIEREXTERNE" ? &fichiers : nom == "LETTRETYPE" ? &lettres : nullptr;
  });
  auto* tl = dynamic_cast<IDescriptionSQL*>(Table("LETTRETYPE"));
  auto* tc = dynamic_cast<IDescriptionSQL*>(Table("COURRIERENVOYE"));
  ASSERT_TRUE(tl && tc);
  ASSERT_TRUE(tl->StructureSQL(lettres));
  ASSERT_TRUE(tc->StructureSQL(courriers));
  // The callback holds references to the local structures, so it is removed once the three
  // descriptions are built.
  InstallerDescriptionsSQL({});

  EXPECT_EQ(lettres.Nom, "VLT_LETTRETYPE");
  EXPECT_THAT(Colonnes(lettres),
              ElementsAre("IDENT!:TStructureChampCardinal", "LIBELLE!:TStructureChampChaine",
                          "CATEGORIE:TStructureChampInteger", "DESTINATAIRE!:TStructureChampInteger",
                          "IDENTFICHIEREXTERNE!:TStructureChampReference", "DATECREATION:TStructureChampDate",
                          "ESTMODIFIABLE:TStructureChampBoolean", "ESTDEFAUT:TStructureChampBoolean"));
  EXPECT_EQ(lettres.ContraintePK()->Nom, "PK_VLT_LETTRETYPE");
  ASSERT_EQ(lettres.NombreContraintesFK(), 1);
  EXPECT_EQ(lettres.ContrainteFK(0)->Nom, "FK_LETTRETYPEFICHIEREXTERNE");
  EXPECT_EQ(lettres.ContrainteFK(0)->TableReferencee, &fichiers);
  ASSERT_EQ(lettres.NombreIndex(), 1);
  EXPECT_EQ(lettres.Index(0)->Nom, "IX_VLT_LETTRETYPE");
  EXPECT_TRUE(lettres.Index(0)->Unique);
  // These three columns, in this order, are the key behind the refusal of duplicate templates
  // tested below.
  std::vector<std::string> cles;
  for (TStructureChamp* c : lettres.Index(0)->Champs) cles.push_back(c->Nom);
  EXPECT_THAT(cles, ElementsAre("LIBELLE", "DESTINATAIRE", "ESTMODIFIABLE"));

  EXPECT_EQ(courriers.Nom, "VLT_COURRIERENVOYE");
  EXPECT_THAT(Colonnes(courriers),
              ElementsAre("IDENT!:TStructureChampCardinal", "GENREDESTINATAIRE:TStructureChampInteger",
                          "IDENTRESSOURCE:TStructureChampReference", "DATECE:TStructureChampDate",
                          "COMMENTAIRE:TStructureChampChaine", "IDENTFICHIEREXTERNE!:TStructureChampReference",
                          "IDENTLETTRETYPE!:TStructureChampReference"));
  EXPECT_EQ(courriers.ContraintePK()->Nom, "PK_VLT_COURRIERENVOYE");
  // Three columns are references but two carry a foreign key. IDENTRESSOURCE has none: the record
  // it names may be a teacher or a pupil, depending on GENREDESTINATAIRE.
  ASSERT_EQ(courriers.NombreContraintesFK(), 2);
  EXPECT_EQ(courriers.ContrainteFK(0)->Nom, "FK_COURRIERENVOYEFICHIEREXT");
  EXPECT_EQ(courriers.ContrainteFK(1)->Nom, "FK_COURRIERENVOYELETTRETYPE");
  EXPECT_EQ(courriers.ContrainteFK(1)->TableReferencee, &lettres);
  EXPECT_EQ(courriers.NombreIndex(), 0);

  // Rows carry the stored identifiers, not the record numbers.
  TDictionnaireStructureChamp ligneL(lettres), ligneC(courriers);
  // Each table holds a single record here, hence number 1 for both rows.
  tl->RemplirLigneSQL(ligneL, 1);
  tc->RemplirLigneSQL(ligneC, 1);
  // The identifier is looked up from the record number, since the two need not be equal.
  const std::string identFichier = std::to_string(Table("FICHIEREXTERNE")->IdentDeNumero(fichier));
  EXPECT_THAT(Valeurs(lettres), ElementsAre("IDENT=1", "LIBELLE='Bilan'", "CATEGORIE=1", "DESTINATAIRE=0",
                                            "IDENTFICHIEREXTERNE=" + identFichier,
                                            "DATECREATION='2023-03-15 12:00:00'", "ESTMODIFIABLE='oui'",
                                            "ESTDEFAUT='non'"));
  EXPECT_THAT(Valeurs(courriers),
              ElementsAre("IDENT=1", "GENREDESTINATAIRE=0",
                          "IDENTRESSOURCE=" + std::to_string(Ressources()->IdentDeNumero(prof)),
                          "DATECE='2023-03-16 06:00:00'", "COMMENTAIRE='relance'", ::testing::StartsWith("IDENTFICHIEREXTERNE="),
                          "IDENTLETTRETYPE=1"));
}

// Two templates may share a title when their kind or their flag differs;
// a third with the same title, kind and flag is refused.
TEST_F(TablesCourrier, TitlesAreUniquePerKindAndFlag) {
  // One file serves all four attempts, so only title, kind and flag can decide the outcome.
  const uint32_t f = Fichier(GFE_LettreType, "x.COU");
  EXPECT_NE(Modele("Convocation", DestinataireEnseignant, 1, f), 0u);
  EXPECT_NE(Modele("Convocation", DestinataireEleve, 1, f), 0u);
  EXPECT_NE(Modele("Convocation", DestinataireEnseignant, 0, f), 0u);
  // Same key as the first template except for capitals: the refusal shows that the comparison of
  // titles ignores case.
  EXPECT_EQ(Modele("CONVOCATION", DestinataireEnseignant, 1, f), 0u);
}

// Builds one sound letter and one for each kind of broken link, removes what they point at, then
// checks that a run without correction only reports, that a repairing run fixes, and that a
// further run finds nothing.
TEST_F(TablesCourrier, VerifiersReportAndRepair) {
  const uint32_t gardee = Fichier(GFE_LettreType, "a.COU"), perdue = Fichier(GFE_LettreType, "b.COU");
  const uint32_t bon = Modele("Bon", DestinataireEnseignant, 1, gardee);
  const uint32_t orphelin = Modele("Orphelin", DestinataireEnseignant, 1, perdue);
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "DUPONT");
  const uint32_t parti = Creer(TypeGenreRessource::Professeur, "MARTIN");
  TypeEleveXi e;
  InitialiserEleve(e);
  e.Nom.Definir("LEROY");
  uint32_t eleve = 0;
  ASSERT_FALSE(Table("ELEVE")->CreerArticle(&e, eleve));
  const uint32_t fc = Fichier(GFE_CourrierEnvoye, "c.ACP"), fd = Fichier(GFE_CourrierEnvoye, "d.ACO");
  const uint32_t sain = Courrier(DestinataireEnseignant, prof, fc, bon);
  // Its template still exists at this point. It disappears later, when the repair of LETTRETYPE
  // deletes orphelin for want of its file.
  const uint32_t sansModele = Courrier(DestinataireEnseignant, prof, fc, orphelin);
  const uint32_t sansFichier = Courrier(DestinataireEleve, eleve, fd, 0);
  const uint32_t sansDestinataire = Courrier(DestinataireEnseignant, parti, fc, 0);
  const uint32_t autreGenre = Courrier(7, 0, fc, 0);

  // The document of a template, then of a sent letter, leaves the base;
  // so does a recipient and a template.
  ASSERT_FALSE(Table("FICHIEREXTERNE")->SupprimerArticle(perdue));
  // The deletion is accepted although a letter still names this file; that is how the broken links
  // the verifiers look for come about.
  ASSERT_FALSE(Table("FICHIEREXTERNE")->SupprimerArticle(fd));
  ASSERT_FALSE(Table("RESSOURCE")->SupprimerArticle(parti));

  EXPECT_THAT(Verifier("LETTRETYPE", false),
              HasSubstr("NumeroFichierExterne incorrect"));
  // A template without its document is deleted, while bon, whose file remains, is kept.
  EXPECT_EQ(Verifier("LETTRETYPE", true).empty(), false);
  EXPECT_FALSE(Table("LETTRETYPE")->ArticleExiste(orphelin));
  EXPECT_TRUE(Table("LETTRETYPE")->ArticleExiste(bon));
  EXPECT_EQ(Verifier("LETTRETYPE", false), "");

  // This must follow the repair of the templates: until orphelin is deleted, sansModele still has
  // a valid template and the first message expected here would be absent.
  const std::string trouve = Verifier("COURRIERENVOYE", false);
  EXPECT_THAT(trouve, HasSubstr("NumeroLettreType incorrect"));
  EXPECT_THAT(trouve, HasSubstr("NumeroFichierExterne incorrect"));
  EXPECT_THAT(trouve, HasSubstr("NumeroRessource incorrect"));
  // The repair depends on which link is lost: a missing template only resets the field to 0,
  // whereas a missing file or recipient deletes the letter.
  Verifier("COURRIERENVOYE", true);
  TypeCourrierEnvoyeXi c{};
  ASSERT_TRUE(LireCourrierEnvoye(sansModele, c));  // kept, without its template
  EXPECT_EQ(ChampDe(c, &TypeCourrierEnvoyeXi::LettreType), 0u);
  EXPECT_TRUE(Table("COURRIERENVOYE")->ArticleExiste(sain));
  EXPECT_TRUE(Table("COURRIERENVOYE")->ArticleExiste(autreGenre));  // a kind without a table is not checked
  EXPECT_FALSE(Table("COURRIERENVOYE")->ArticleExiste(sansFichier));
  EXPECT_FALSE(Table("COURRIERENVOYE")->ArticleExiste(sansDestinataire));
  // An empty report also shows that a template number of 0 is accepted, since sansModele and
  // autreGenre both carry it.
  EXPECT_EQ(Verifier("COURRIERENVOYE", false), "");
}

}  // namespace
}  // namespace vt::essai
