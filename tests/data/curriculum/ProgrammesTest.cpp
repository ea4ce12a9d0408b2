/*
 * Checks the queries on teaching programmes: session numbering, order numbers, unique names, the
 * service a programme belongs to and the documents attached to its contents. The fixture gives
 * each test one teacher with one programme; contents, services and links are then added, and a
 * number of 0 stands for a refused creation or an empty search. Session numbers are not stored
 * with the contents but follow from their order and their session counts. The last tests write
 * document links straight into the tables, to check duplicates, saving and the verifiers that find
 * broken links.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/data/curriculum/ArticlesCurriculum.h"
#include "tests/data/curriculum/BaseCurriculum.h"

#include "database/xi/Xi.h"
#include "foundation/text/Format.h"

namespace vt::essai {
namespace {

class Programmes : public BaseCurriculum {
 protected:
  void SetUp() override {
    BaseCurriculum::SetUp();
    // The teacher comes first because the programme is created with the teacher's number.
    prof_ = Creer(TypeGenreRessource::Professeur, "Martin");
    programme_ = curriculum::Programme(prof_, "Algèbre");
  }
  // A content of the programme (by default the teacher's); 0 when refused.
  uint32_t Contenu(const std::string& nom, int32_t noOrdre, int32_t seances, uint32_t programme = 0) {
    return curriculum::Contenu(programme ? programme : programme_, nom, noOrdre, seances);
  }
  uint32_t prof_ = 0, programme_ = 0;
};

TEST_F(Programmes, NumerotationDesSeances) {
  const std::string seance = SupProgrammeContenuNumeroSeance.Texte();
  const uint32_t premier = Contenu("Intro", 1, 2);
  const uint32_t deuxieme = Contenu("Groupes", 2, 3);
  const uint32_t troisieme = Contenu("Anneaux", 3, 1);
  // A content without sessions takes no number, so "Corps" after it still starts at 7.
  const uint32_t vide = Contenu("Lectures", 4, 0);
  const uint32_t paire = Contenu("Corps", 5, 2);
  struct Cas {
    uint32_t contenu;
    std::string seances, numeros;
  };
  // Each content starts after the sum of the sessions before it: 2 for "Intro", then 3 for
  // "Groupes", gives 3 to 5, and "Anneaux" gets 6. Two numbers are listed with a comma, three or
  // more as a range. The empty content shows the number the next session would have, 7, but has no
  // numbers of its own.
  for (const Cas& c : {Cas{premier, seance + "1 - " + seance + "2", "1, 2"},
                       Cas{deuxieme, seance + "3 - " + seance + "5", "3 - 5"}, Cas{troisieme, seance + "6", "6"},
                       Cas{vide, seance + "7", ""}, Cas{paire, seance + "7 - " + seance + "8", "7, 8"}}) {
    EXPECT_EQ(TexteSeancesContenu(c.contenu), c.seances) << NomContenu(c.contenu);
    EXPECT_EQ(TexteNumerosSeancesContenu(c.contenu), c.numeros) << NomContenu(c.contenu);
  }
  struct CasSeance {
    int32_t seance;
    uint32_t contenu;
  };
  // The search in the other direction: session 7 belongs to "Corps", not to the empty content that
  // displays 7. Numbers outside 1 to 8 find nothing.
  for (const CasSeance& c : {CasSeance{1, premier}, CasSeance{2, premier}, CasSeance{3, deuxieme},
                             CasSeance{4, deuxieme}, CasSeance{6, troisieme}, CasSeance{7, paire},
                             CasSeance{8, paire}, CasSeance{9, 0}, CasSeance{0, 0}})
    EXPECT_EQ(ContenuDeLaSeance(c.seance, programme_), c.contenu) << c.seance;
  EXPECT_EQ(ContenuDeLaSeance(1, 0), 0u);
  EXPECT_EQ(NombreContenusDuProgramme(programme_), 5);
  // 2 + 3 + 1 + 0 + 2 sessions; the content without sessions still counts among the five.
  EXPECT_EQ(NombreSeancesDuProgramme(programme_), 8);
  EXPECT_EQ(TexteContenusEtSeancesProgramme(programme_), "5/8");
}

TEST_F(Programmes, NumeroDOrdreSuivantEtNomsUniques) {
  EXPECT_EQ(NoOrdreSuivant(programme_), 1);
  Contenu("a", 1, 1);
  Contenu("b", 2, 1);
  Contenu("c", 5, 1);
  // The next number follows the highest one in use, 5, and not the count of three contents; the
  // gap at 3 and 4 is not filled.
  EXPECT_EQ(NoOrdreSuivant(programme_), 6);
  EXPECT_EQ(ContenuDeNoOrdre(programme_, 2), 2u);
  EXPECT_EQ(ContenuDeNoOrdre(programme_, 3), 0u);
  // A shared order number is allowed; a name differing only by case is not.
  EXPECT_NE(Contenu("d", 5, 1), 0u);
  EXPECT_EQ(Contenu("A", 9, 1), 0u);
  const uint32_t autre = curriculum::Programme(prof_, "Analyse");
  // Both rules hold within one programme: another programme may reuse the name "a" and numbers its
  // contents separately.
  EXPECT_NE(Contenu("a", 1, 1, autre), 0u);
  EXPECT_EQ(NoOrdreSuivant(autre), 2);
  TCardinalDynArray parNom;
  ContenusDuProgramme(programme_, parNom);
  std::vector<std::string> noms;
  for (uint32_t n : parNom) noms.push_back(NomContenu(n));
  EXPECT_EQ(noms, (std::vector<std::string>{"a", "b", "c", "d"}));
  // Walked below an order number only.
  std::vector<std::string> avant;
  // The bound is exclusive, so "c" and "d", both at 5, are left out. Returning false lets the walk
  // go on, and the name is read from the content the walk currently stands on.
  ParcourirContenusDuProgramme(programme_, 5, [&] {
    avant.push_back(NomContenuCourant());
    return false;
  });
  EXPECT_EQ(avant, (std::vector<std::string>{"a", "b"}));
}

TEST_F(Programmes, NomsParRessourceEtProgrammesDUnService) {
  // Case is ignored for accented letters too, but only among the programmes of one teacher: a
  // colleague may use the same name.
  EXPECT_EQ(curriculum::Programme(prof_, "ALGÈBRE"), 0u);
  const uint32_t collegue = Creer(TypeGenreRessource::Professeur, "Durand");
  EXPECT_NE(curriculum::Programme(collegue, "Algèbre"), 0u);
  const uint32_t c1 = Creer(TypeGenreRessource::Classe, "C1");
  const uint32_t c2 = Creer(TypeGenreRessource::Classe, "C2");
  const uint32_t c3 = Creer(TypeGenreRessource::Classe, "C3");
  const uint32_t matiere = 1;
  // Three near matches for one search: exact has the teacher and both classes, large has one class
  // more, and sansProf has the classes but no teacher.
  const uint32_t exact = curriculum::ProgrammeDuService(prof_, "Service", matiere, {prof_, c1, c2});
  const uint32_t large = curriculum::ProgrammeDuService(collegue, "Service", matiere, {prof_, c1, c2, c3});
  const uint32_t sansProf = curriculum::ProgrammeDuService(prof_, "Sans professeur", matiere, {c1, c2});
  ASSERT_NE(large, 0u);
  ASSERT_NE(sansProf, 0u);
  TCardinalDynArray trouves;
  // The classes may come in any order, but the set must be the same, so large is rejected for C3
  // and sansProf for its absent teacher.
  EXPECT_EQ(ProgrammesDuService(matiere, {c2, c1}, {prof_}, trouves), 1u);
  EXPECT_EQ(trouves, TCardinalDynArray{exact});
  // An empty list of teachers finds nothing, not even sansProf, whose service has just these two
  // classes.
  EXPECT_EQ(ProgrammesDuService(matiere, {c1, c2}, {}, trouves), 0u);
  EXPECT_EQ(ProgrammeDuServicePourLaRessource(prof_, {prof_}, matiere, {c1, c2}), exact);
  // The owner counts as well: the colleague's only programme for this subject is large, which does
  // not match.
  EXPECT_EQ(ProgrammeDuServicePourLaRessource(collegue, {prof_}, matiere, {c1, c2}), 0u);
  TCardinalDynArray lies;
  EXPECT_EQ(ProgrammesLiesALaRessource(prof_, true, lies), 2u);
  EXPECT_EQ(ProgrammesLiesALaRessource(prof_, false, lies), 0u);
  EXPECT_EQ(TexteProfesseursDuProgramme(exact), "Martin");
  EXPECT_EQ(TexteRessourcesDuProgramme(exact), "C1, C2");
  EXPECT_EQ(TexteServiceProgramme(programme_), "");
  EXPECT_NE(TexteServiceProgramme(exact).find(" - C1, C2 - Martin)"), std::string::npos);
  EXPECT_TRUE(ProgrammeAUnService(exact));
  EXPECT_FALSE(ProgrammeAUnService(programme_));
}

TEST_F(Programmes, DocumentsAttachesAuxContenus) {
  const uint32_t contenu = Contenu("Intro", 1, 1);
  const uint32_t autre = Contenu("Suite", 2, 1);
  std::string relatif;
  ASSERT_TRUE(TNetDocumentJoint::CheminRelatif(prof_, "plan.pdf", relatif));
  const uint32_t fichier = Ajouter(relatif, "pdf");
  TypeDocumentJointXi d;
  InitialiserDocumentJoint(d);
  d.Professeur = prof_;
  d.FichierExterne = fichier;
  d.PathOriginalSurClient.Definir("C:\\Cours\\plan.pdf");
  uint32_t document = 0;
  ASSERT_FALSE(Table("DOJ")->CreerArticle(&d, document));
  // Links the document to a content and tells whether the table accepted it; a null result means
  // it did. The same pair is refused the second time, while one document may serve several
  // contents.
  auto attacher = [&](uint32_t c) {
    TypeRelationDocumentJointXi r;
    InitialiserRelationDocumentJoint(r);
    r.Contenu = c;
    r.Document = document;
    uint32_t n = 0;
    return !Table("RDJ")->CreerArticle(&r, n);
  };
  EXPECT_TRUE(attacher(contenu));
  EXPECT_FALSE(attacher(contenu));
  EXPECT_TRUE(attacher(autre));
  EXPECT_TRUE(DocumentAttacheAuContenu(document, autre));
  EXPECT_EQ(TexteDocumentsDuContenu(contenu), "plan.pdf");
  // The size is that of the stored file, three bytes for "pdf".
  EXPECT_EQ(TDocumentJoint::Taille(document), 3);
  TCardinalDynArray contenus;
  ContenusDuDocument(document, contenus);
  EXPECT_EQ(contenus, (TCardinalDynArray{contenu, autre}));
  // Saved and read back: every reference holds.
  Relire();
  EXPECT_EQ(TexteDocumentsDuContenu(contenu), "plan.pdf");
  EXPECT_EQ(NomProgramme(ProgrammeDuContenu(contenu)), "Algèbre");
  // Its file gone, a document has no name and no size.
  Fichiers()->SupprimerFichier(fichier, false);
  EXPECT_EQ(TDocumentJoint::Nom(document), "");
  EXPECT_EQ(TDocumentJoint::Taille(document), 0);
}

// A link whose content or document has left the base is reported with the
// number it names, each by its own verifier.
TEST_F(Programmes, LiensDocumentsVerifiesAvecLeurNumero) {
  // Takes the first content number, so that the linked content is number 2 while the document is
  // number 1. A verifier that reported the wrong one of the two would be caught.
  Contenu("Intro", 1, 1);
  const uint32_t contenu = Contenu("Suite", 2, 1);  // another number than the document's
  TypeDocumentJointXi d;
  InitialiserDocumentJoint(d);
  d.Professeur = prof_;
  uint32_t document = 0;
  ASSERT_FALSE(Table("DOJ")->CreerArticle(&d, document));
  TypeRelationDocumentJointXi r;
  InitialiserRelationDocumentJoint(r);
  r.Contenu = contenu;
  r.Document = document;
  uint32_t lien = 0;
  ASSERT_FALSE(Table("RDJ")->CreerArticle(&r, lien));
  // The pointer argument only carries the verifier's type and stays null; it is never
  // dereferenced. The link is read just before the check, because VerifierArticle is given no
  // record, and an empty text stands for no error.
  auto verifier = [&]<class V>(V*) {
    TPossede<V> v(Nouveau<V>());
    v->Table = dynamic_cast<TNetXiVT*>(Table("RDJ"));
    XiLire(XiRelationDocumentJoint, lien);
    IPtr<IResultat> erreur = v->VerifierArticle(nullptr);
    return erreur ? erreur->Message() : std::string();
  };
  TVerificateurProgrammeContenuRelationDocumentJoint* contenus = nullptr;
  TVerificateurDocumentJointRelationDocumentJoint* documents = nullptr;
  // With both ends present neither verifier complains, so the later messages can only come from
  // the deletions.
  EXPECT_EQ(verifier(contenus), "");
  EXPECT_EQ(verifier(documents), "");
  // Deleting straight from the tables leaves the link in place with both of its numbers pointing
  // at nothing.
  ASSERT_FALSE(Table("CTN")->SupprimerArticle(contenu));
  ASSERT_FALSE(Table("DOJ")->SupprimerArticle(document));
  EXPECT_THAT(verifier(contenus), testing::StartsWith(Format(SupDocumentJoint_RS_ContenuIncorrect_D.Texte(), {contenu})));
  EXPECT_THAT(verifier(documents),
              testing::StartsWith(Format(SupDocumentJoint_RS_DocumentIncorrect_D.Texte(), {document})));
}

}  // namespace
}  // namespace vt::essai
