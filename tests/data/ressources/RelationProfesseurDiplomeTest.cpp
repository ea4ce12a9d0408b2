/*
 * Tests the table RELPROFDIPLOME, whose records link a teacher to a diploma by two resource record
 * numbers. It covers lookups in both directions, the stored bytes, the SQL description and row,
 * and the verifier of the table. The fixture adds the link table to those of BaseRessources, so a
 * test first makes resources with Creer and then ties them with Lier. In memory a link holds
 * record numbers, while its stored form and its SQL row hold IDENTs, and the tests compare both
 * sides of that conversion.
 */
#include "data/ressources/SupRelationProfesseurDiplome.h"

#include <gtest/gtest.h>

#include <cstring>

#include "database/formats/StructuresSQL.h"
#include "database/verification/VerificationArticles.h"
#include "database/xi/Xi.h"
#include "tests/data/ressources/BaseRessources.h"
#include "tests/data/tables/BaseTables.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

class RelationProfesseurDiplome : public BaseRessources {
 protected:
  void EnregistrerAutresTables() override { EnregistrerTableRelationProfesseurDiplome(); }
  TNetXi* LiensDiplomes() const { return Table("RELPROFDIPLOME"); }
  // Gives the number of the new link, or 0 when CreerArticle returns an error. A refused duplicate
  // pair and any other refusal therefore look the same to the caller.
  uint32_t Lier(uint32_t professeur, uint32_t diplome) {
    TypeRelationProfesseurDiplomeXi l{};
    l.Professeur = professeur;
    l.Diplome = diplome;
    uint32_t n = 0;
    return LiensDiplomes()->CreerArticle(&l, n) ? 0 : n;
  }
  // Runs the verifier over the whole link table and returns its message, empty when no error came
  // back. VerifierArticles works on a list of record numbers, so the loop first turns each rank,
  // counted from 1 up to XiNombre inclusive, into the number of its article.
  std::string Verifier() {
    TVerificateurNumeroProfesseurNumeroDiplomeDeRelationProfesseurDiplome verificateur;
    verificateur.Table = dynamic_cast<TNetXiVT*>(LiensDiplomes());
    TOptionsVerification options(OV_Globale, false, TypeOptionsVerification{OV_AvecTrace});
    IPtr<IResultat> erreur;
    TCardinalDynArray numeros;
    for (uint32_t rang = 1; rang <= XiNombre(LiensDiplomes()->Xi()); ++rang)
      numeros.push_back(XiArticleDeRang(LiensDiplomes()->Xi(), rang, 0));
    TVerificationArticles::VerifierArticles(&options, {&verificateur}, erreur, numeros, verificateur.Table);
    return erreur ? erreur->Message() : std::string();
  }
};

TEST_F(RelationProfesseurDiplome, LinksAreReadBothWaysAndStoredByIdent) {
  const uint32_t p1 = Creer(G::Professeur, "P1"), p2 = Creer(G::Professeur, "P2");
  const uint32_t bts = Creer(G::Classe, "BTS"), seconde = Creer(G::Classe, "Seconde");
  const uint32_t l1 = Lier(p1, seconde);
  ASSERT_NE(l1, 0u);
  ASSERT_NE(Lier(p1, bts), 0u);
  ASSERT_NE(Lier(p2, bts), 0u);
  EXPECT_EQ(Lier(p1, bts), 0u) << "one link per pair";

  TCardinalDynArray v;
  TRelationProfesseurDiplome::DiplomesDuProfesseur(p1, v);
  // The link to seconde was made first, yet bts comes first: the result does not follow the order
  // in which the links were created.
  EXPECT_EQ(v, (TCardinalDynArray{bts, seconde}));
  // A class given as the teacher has no diplomas. v still holds two numbers from the call before,
  // so this also shows that the function empties the list it is given.
  TRelationProfesseurDiplome::DiplomesDuProfesseur(bts, v);
  EXPECT_TRUE(v.empty());
  TRelationProfesseurDiplome::ProfesseursDuDiplome(bts, v);
  EXPECT_EQ(v, (TCardinalDynArray{p1, p2}));
  EXPECT_EQ(TRelationProfesseurDiplome::ChercherRelation(p1, seconde), l1);
  EXPECT_EQ(TRelationProfesseurDiplome::ChercherRelation(p2, seconde), 0u);

  // The stored record names both resources by IDENT.
  EXPECT_EQ(Stocke(LiensDiplomes(), l1), Octets({Mot(0), Mot(LiensDiplomes()->IdentDeNumero(l1)),
                                         Mot(Ressources()->IdentDeNumero(p1)),
                                         Mot(Ressources()->IdentDeNumero(seconde))}));
  // And read back as record numbers.
  TypeRelationProfesseurDiplomeXi relu;
  std::memcpy(&relu, Converti(LiensDiplomes(), Stocke(LiensDiplomes(), l1)).data(), sizeof relu);
  // The unary plus makes a temporary value, so that EXPECT_EQ does not bind a reference to the
  // field inside the record.
  EXPECT_EQ(+relu.Professeur, p1);
  EXPECT_EQ(+relu.Diplome, seconde);
  // One SQL row gives the three values in that order.
  TStructureTable structure(FSSQL_Aucun);
  ASSERT_TRUE(static_cast<TNetXiVT*>(LiensDiplomes())->StructureSQL(structure));
  EXPECT_EQ(structure.Nom, "VLT_RELATIONPROFESSEURDIPLOME");
  TDictionnaireStructureChamp ligne(structure);
  // The row is filled from a rank, not from a record number, hence the conversion of l1 by
  // XiRangArticle.
  static_cast<TNetXiVT*>(LiensDiplomes())->RemplirLigneSQL(ligne, int32_t(XiRangArticle(LiensDiplomes()->Xi(), l1, 1)));
  EXPECT_EQ(ligne.ChampParNom("IDENTNUMERODIPLOME")->ValeurSQL(),
            std::to_string(Ressources()->IdentDeNumero(seconde)));
}

TEST_F(RelationProfesseurDiplome, TheVerifierNamesTheMissingResource) {
  const uint32_t p = Creer(G::Professeur, "P"), bts = Creer(G::Classe, "BTS");
  Lier(p, bts);
  EXPECT_EQ(Verifier(), "");
  // CreerArticle accepts a link to a diploma that does not exist; the missing reference comes out
  // when the verifier runs.
  ASSERT_NE(Lier(p, 9999), 0u);
  EXPECT_NE(Verifier().find("LRelationProfesseurDiplome.NumeroDiplome incorrect"), std::string::npos);
  const uint32_t sansProfesseur = Creer(G::Classe, "Autre");
  // Autre exists, so in this link the teacher alone is missing. The link to 9999 is still in the
  // table, and the message must name this second fault all the same.
  ASSERT_NE(Lier(8888, sansProfesseur), 0u);
  EXPECT_NE(Verifier().find("LRelationProfesseurDiplome.NumeroProfesseur incorrect"), std::string::npos);
}

TEST_F(RelationProfesseurDiplome, LaTableSQLDuLien) {
  // IDENT the primary key, both references not null with a foreign key to
  // the resources, unique together.
  TStructureTable ressources(FSSQL_Aucun);
  ASSERT_TRUE(static_cast<TNetXiVT*>(Ressources())->StructureSQL(ressources));
  // The foreign keys point to the description of the resources, so that one has to be built and
  // installed before StructureSQL is called on the links.
  InstallerDescriptionsSQL([&](std::string_view nom) { return nom == "RESSOURCE" ? &ressources : nullptr; });
  TStructureTable s(FSSQL_Aucun);
  ASSERT_TRUE(static_cast<TNetXiVT*>(LiensDiplomes())->StructureSQL(s));
  // The installed function captures the local ressources by reference, so it is removed before
  // that variable goes out of scope.
  InstallerDescriptionsSQL({});
  ASSERT_EQ(s.NombreChamps(), 3);
  EXPECT_EQ(s.Champ(0)->Nom, "IDENT");
  EXPECT_EQ(s.Champ(1)->Nom, "IDENTNUMEROPROFESSEUR");
  EXPECT_EQ(s.Champ(2)->Nom, "IDENTNUMERODIPLOME");
  for (int32_t i = 0; i < 3; ++i) EXPECT_NE(s.Champ(i)->TypeSQL().find("NOT NULL"), std::string::npos) << i;
  ASSERT_NE(s.ContraintePK(), nullptr);
  // The table name is cut in the names of constraints and index: PK_ before the full
  // VLT_RELATIONPROFESSEURDIPLOME would take 32 characters, and the cut after DIPL leaves 29. None
  // of the four names checked here is longer than 30.
  EXPECT_EQ(s.ContraintePK()->Nom, "PK_VLT_RELATIONPROFESSEURDIPL");
  ASSERT_EQ(s.ContraintePK()->NombreChamps(), 1);
  // Pointers are compared: the key refers to the very field object of the table, not to a copy
  // with the same name.
  EXPECT_EQ(s.ContraintePK()->Champ(0), s.Champ(0));
  ASSERT_EQ(s.NombreContraintesFK(), 2);
  EXPECT_EQ(s.ContrainteFK(0)->Nom, "FK_RELATIONPROFESSEURDIPLPROF");
  EXPECT_EQ(s.ContrainteFK(0)->Champ, s.Champ(1));
  EXPECT_EQ(s.ContrainteFK(1)->Nom, "FK_RELATIONPROFESSEURDIPLEDIPL");
  EXPECT_EQ(s.ContrainteFK(1)->TableReferencee, &ressources);
  ASSERT_EQ(s.NombreIndex(), 1);
  EXPECT_EQ(s.Index(0)->Nom, "IX_VLT_RELATIONPROFESSEURDIPL");
  EXPECT_TRUE(s.Index(0)->Unique);
  ASSERT_EQ(s.Index(0)->NombreChamps(), 2);
  EXPECT_EQ(s.Index(0)->Champ(0), s.Champ(1));
  EXPECT_EQ(s.Index(0)->Champ(1), s.Champ(2));
}

}  // namespace
}  // namespace vt::essai
