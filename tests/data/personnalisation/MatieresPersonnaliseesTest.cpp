/*
 * Covers links that give a resource its own subject in place of another, from the stored record to
 * the subject that a resource or a student sees for a course. The fixture creates subjects,
 * students and links through their tables, with 0 for a refused creation. Questions about a course
 * also need a reader, installed by the test, that supplies the course's subject and its resources
 * with their weeks. The walks move shared cursors, XiRessource and XiMatiere, which the callbacks
 * read.
 */
#include <gtest/gtest.h>

#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "tests/data/familles/BaseFamilles.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

class MatieresPersonnalisees : public BaseFamilles {
 protected:
  // The reader installed by a test captures local variables by reference, so an empty one replaces
  // it before another test could call it.
  void TearDown() override {
    InstallerLecteurCoursMatierePerso({});
    BaseFamilles::TearDown();
  }
  uint32_t Matiere(const std::string& code) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir(code);
    m.Libelle.Definir(code);
    uint32_t n = 0;
    return Table("MATIERE")->CreerArticle(&m, n) ? 0 : n;
  }
  // The genre is taken from the resource itself, so the two fields cannot disagree. A perso of 0
  // means no personalised subject. Returns 0 if the link is refused, for instance when the
  // resource already has one for that subject.
  uint32_t Lien(uint32_t ressource, uint32_t matiere, uint32_t perso) {
    TypeRelationRessourceMatiereXi l;
    InitialiserRelationRessourceMatiere(l);
    l.Genre = TRessource::Genre(ressource);
    l.Ressource = ressource;
    l.Matiere = matiere;
    l.MatierePerso = perso;
    uint32_t n = 0;
    return Table("RELATIONRESSOURCEMATIERE")->CreerArticle(&l, n) ? 0 : n;
  }
  // Scans the resource numbers from 1, skipping those that do not exist; 0 means that no resource
  // has this name.
  static uint32_t NumeroRessourceDeNom(const std::string& nom) {
    for (uint32_t n = 1; n <= XiNombre(XiRessource); ++n)
      if (XiExiste(XiRessource, n) && BaseRessources::Nom(n) == nom) return n;
    return 0;
  }
  uint32_t Eleve(const std::string& nom) {
    TypeEleveXi e;
    InitialiserEleve(e);
    e.Nom.Definir(nom);
    uint32_t n = 0;
    return Table("ELEVE")->CreerArticle(&e, n) ? 0 : n;
  }
  // Returns void because a fatal GoogleTest assertion requires it; on failure the assertion leaves
  // only this helper, not the calling test.
  void Inscrire(uint32_t eleve, uint32_t ressource) {
    TypeRelationRessourceEleveXi a;
    InitialiserRelationRessourceEleve(a);
    a.Genre = TRessource::Genre(ressource);
    a.Ressource = ressource;
    a.Eleve = eleve;
    uint32_t n = 0;
    ASSERT_FALSE(Table("RelationRessourceEleve")->CreerArticle(&a, n));
  }
};

TEST_F(MatieresPersonnalisees, StoredRecordAndOlderLayout) {
  const uint32_t classe = Creer(G::Classe, "L1");
  const uint32_t s = Matiere("MATH"), p = Matiere("ALG");
  const uint32_t l = Lien(classe, s, p);
  // The record stores IDENTs where memory holds numbers: 4 bytes for the link, 1 for the genre,
  // then 4 each for the resource, the subject and the personalised subject, 17 in all.
  EXPECT_EQ(Stocke(Table("RELATIONRESSOURCEMATIERE"), l),
            Octets({Mot(Table("RELATIONRESSOURCEMATIERE")->IdentDeNumero(l)), Octet(uint8_t(G::Classe)),
                    Mot(Ressources()->IdentDeNumero(classe)), Mot(Table("MATIERE")->IdentDeNumero(s)),
                    Mot(Table("MATIERE")->IdentDeNumero(p))}));
  EXPECT_EQ(Lien(classe, s, 0), 0u);  // one link per resource and subject
  // Without a personalised subject the stored IDENT is 0.
  const uint32_t sans = Lien(classe, p, 0);
  // The personalised subject starts at byte 13, after 4 + 1 + 4 + 4.
  EXPECT_EQ(Stocke(Table("RELATIONRESSOURCEMATIERE"), sans).substr(13), Mot(0));
  auto ancien = Lecteur(base_.get(), TNetRelationRessourceMatiere::ReferenceClasse(), 6, 0, 0);
  EXPECT_EQ(ancien->TailleEnregistrement(), 12u);
}

TEST_F(MatieresPersonnalisees, PersonalisedSubjectWithAndWithoutFallback) {
  const uint32_t s = Matiere("MATH"), p = Matiere("ALG"), autre = Matiere("PHYS");
  // Each pass makes one resource named after the number of its genre and links it to the same
  // subject, which gives the six names and the single class link counted below.
  for (G genre : {G::Classe, G::TD, G::Option, G::Professeur, G::Salle, G::Groupe}) {
    SCOPED_TRACE(int(genre));
    const uint32_t r = Creer(genre, "R" + std::to_string(int(genre)));
    ASSERT_NE(Lien(r, s, p), 0u);
    EXPECT_EQ(TRelationRessourceMatiere::MatierePerso(r, s, true), p);
    // No link exists for autre. With true as last argument the subject itself comes back; with
    // false the result is 0, which lets a caller notice the missing link.
    EXPECT_EQ(TRelationRessourceMatiere::MatierePerso(r, autre, true), autre);
    EXPECT_EQ(TRelationRessourceMatiere::MatierePerso(r, autre, false), 0u);
    EXPECT_TRUE(ExisteRelationRessourceMatiere(s, r));
    EXPECT_TRUE(ExisteRelationParMatierePerso(p, r));
  }
  EXPECT_EQ(NombreRelationsDuGenre(G::Classe), 1u);
  std::vector<std::string> noms;
  // Returning false lets the walk go on, so all six resources are reached. XiRessource stands on
  // the resource being visited.
  ParcourirRessourcesDeLaMatiere(s, [&] {
    noms.push_back(XiRessource->nom.Texte());
    return false;
  });
  EXPECT_EQ(noms.size(), 6u);
  uint32_t vues = 0;
  // R2 is meant to be the class, as the names carry the genre's number; this ties the test to the
  // value of G::Classe.
  ParcourirMatieresDeLaRessource(G::Classe, NumeroRessourceDeNom("R2"), [&] {
    // Adds 1 only when the cursor is on s, so a total of 1 shows that s is visited exactly once.
    vues += XiArticleCourant(XiMatiere) == s;
    return false;
  });
  EXPECT_EQ(vues, 1u);
  // The same walks from the current resource and the current subject.
  ASSERT_TRUE(XiLire(XiRessource, NumeroRessourceDeNom("R2")));
  vues = 0;
  // Takes no resource number: the walk starts from the record XiRessource stands on, hence the
  // XiLire above.
  ParcourirMatieresDeLaRessourceCourante([&] {
    vues += XiArticleCourant(XiMatiere) == s;
    return false;
  });
  EXPECT_EQ(vues, 1u);
  // Sets the starting subject explicitly instead of relying on where the earlier walks left the
  // cursor.
  ASSERT_TRUE(XiLire(XiMatiere, s));
  noms.clear();
  ParcourirRessourcesDeLaMatiereCourante([&] {
    noms.push_back(XiRessource->nom.Texte());
    return false;
  });
  EXPECT_EQ(noms.size(), 6u);
}

TEST_F(MatieresPersonnalisees, SubjectOfACourseForAResourceOrAStudent) {
  const uint32_t s = Matiere("MATH"), p1 = Matiere("ALG"), p2 = Matiere("GEO");
  const uint32_t c1 = Creer(G::Classe, "C1"), c2 = Creer(G::Classe, "C2");
  const uint32_t prof = Creer(G::Professeur, "P"), salle = Creer(G::Salle, "S");
  Lien(c1, s, p1);
  Lien(c2, s, p2);
  Lien(prof, s, p1);  // a teacher still sees the course's subject
  InstallerLecteurCoursMatierePerso([&](uint32_t cours, TypeCoursPourMatierePerso& c) {
    if (cours != 7) return false;
    c.matiere = s;
    // Pairs of a resource and its week mask: all weeks for the teacher and the room, bits 1 and 2
    // for the classes. c2 is listed before c1, the reverse of their creation.
    c.ressources = {{prof, ~0ull}, {salle, ~0ull}, {c2, 0b110}, {c1, 0b110}};
    return true;
  });
  // Bit 1 lies inside the classes' mask 0b110. The last check passes 0b1000 instead: 0b1000 &
  // 0b110 is 0, so the student gets no subject.
  const uint64_t semaine1 = 0b10;
  // The teacher is linked to p1 and still gets s, while class c1 gets p1 below: on this path a
  // link counts for the class but not for the teacher.
  EXPECT_EQ(TRelationRessourceMatiere::MatiereDuCoursPourRessource(false, prof, semaine1, 7), s);
  EXPECT_EQ(TRelationRessourceMatiere::MatiereDuCoursPourRessource(false, salle, semaine1, 7), s);
  EXPECT_EQ(TRelationRessourceMatiere::MatiereDuCoursPourRessource(false, c1, semaine1, 7), p1);
  EXPECT_EQ(TRelationRessourceMatiere::MatiereDuCoursPourRessource(false, c1, semaine1, 8), 0u);  // unreadable

  const uint32_t seul = Eleve("Seul"), double_ = Eleve("Double"), aucun = Eleve("Aucun");
  Inscrire(seul, c2);
  // Enrolled in c2 first, and the course lists c2 first too. The expectation below follows the
  // lower resource number, so neither of these orders may decide.
  Inscrire(double_, c2);
  Inscrire(double_, c1);
  EXPECT_EQ(TRelationRessourceMatiere::MatiereDuCoursPourRessource(true, seul, semaine1, 7), p2);
  // Two classes that show the course differently: the first resource decides.
  EXPECT_EQ(TRelationRessourceMatiere::MatiereDuCoursPourRessource(true, double_, semaine1, 7),
            c1 < c2 ? p1 : p2);
  // Without an enrolment there is no resource to go through, and the result is 0 rather than the
  // course's own subject.
  EXPECT_EQ(TRelationRessourceMatiere::MatiereDuCoursPourRessource(true, aucun, semaine1, 7), 0u);
  // Weeks outside the domain are not the course's for the student.
  EXPECT_EQ(TRelationRessourceMatiere::MatiereDuCoursPourRessource(true, seul, 0b1000, 7), 0u);
}

}  // namespace
}  // namespace vt::essai
