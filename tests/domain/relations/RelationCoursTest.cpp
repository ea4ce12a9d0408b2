// The course relation table: its stored record and older layout, and the
// routines that read a resource's weeks in a course.

#include <gtest/gtest.h>

#include "foundation/services/ExceptionsNet.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

class RelationCours : public BaseRelations {};

// The stored record is the relation's own ident, the resource's ident, the course's ident and the
// week mask, in that order. Record numbers are turned into idents before they are written, and the
// genre, although present in the record read back, takes no room in the stored bytes.
TEST_F(RelationCours, EnregistrementStockeOctetParOctet) {
  const uint32_t prof = Creer(G::Professeur, "DUPONT");
  const uint32_t cours = Cours(Sem(1, 10), Sem(1, 10));
  const uint32_t n = Relation(cours, prof, Sem(2, 3));
  TypeRelationCoursXi r;
  ASSERT_TRUE(TRelationCours::Lire(n, r));
  EXPECT_EQ(r.genre, G::Professeur);
  const uint32_t identProf = Ressources()->IdentDeNumero(prof), identCours = Cours()->IdentDeNumero(cours);
  // Bit n of the mask stands for week n, so weeks 2 to 3 give 0b1100 and bit 0 stays unset.
  EXPECT_EQ(Stocke(Relations(), n),
            Octets({OctetsDe(r.ident), OctetsDe(identProf), OctetsDe(identCours), Mot64(0b1100)}));

  // A relation the placement engine added is never written.
  r.local = 1;
  // Three idents of 4 bytes and a mask of 8 make 20 bytes, so the buffer holds a whole record and
  // the exception comes from the local flag, not from a lack of room.
  std::string stocke(20, '\0');
  EXPECT_THROW(Relations()->XiVersEnregistrement(&r, stocke.data(), n, false), EExceptionSerialisationArticle);
}

TEST_F(RelationCours, EnregistreeEtRelue) {
  const uint32_t salle = Salle("B12");
  const uint32_t cours = Cours(Sem(1, 10), Sem(1, 10));
  Relation(cours, salle, Sem(4, 6));
  // Idents are noted before the reread because the checks that follow find the course and the room
  // by ident and do not count on record numbers staying the same.
  const uint32_t identSalle = Ressources()->IdentDeNumero(salle), identCours = Cours()->IdentDeNumero(cours);
  Relire();
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(Cours()->NumeroDIdent(identCours), relations);
  ASSERT_EQ(relations.size(), 1u);
  TypeRelationCoursXi r;
  ASSERT_TRUE(TRelationCours::Lire(relations[0], r));
  EXPECT_EQ(Ressources()->IdentDeNumero(r.ressource), identSalle);
  // The genre is not among the stored bytes, so a correct value here shows that it is filled in
  // again from the resource when the table is read.
  EXPECT_EQ(r.genre, G::Salle);
  EXPECT_EQ(uint64_t{r.semaines}, Sem(4, 6));
}

TEST_F(RelationCours, AncienneDispositionParPositions) {
  const uint32_t salle = Salle("B12");
  const uint32_t cours = Cours(Sem(1, 10), Sem(1, 10));
  // What a file read before 6.0.99 would have left as file positions.
  TypeRessourceXi r{};
  TRessource::Lire(salle, r);
  // The positions 700 and 900 are arbitrary but must match the bytes converted below, since the
  // older layout names its resource and its course by position, not by ident.
  r.position = 700;
  XiModifierArticle(XiRessource, salle, &r);
  TypeCoursXi c{};
  XiLireDans(XiCours, cours, &c);
  c.position = 900;
  XiModifierArticle(XiCours, cours, &c);

  TPossede<TNetXi> lecteur = Lecteur(base_.get(), TNetRelationCours::ReferenceClasse(), 6, 0, 0);
  // The older record is 4 + 4 + 8 bytes: resource position, course position and week mask. It has
  // no ident of its own, hence the 16 bytes against 20 in the present layout.
  ASSERT_EQ(lecteur->TailleEnregistrement(), 16u);
  IPtr<IResultat> erreur;
  const auto xi = Converti(lecteur.get(), Octets({OctetsDe(uint32_t(700)), OctetsDe(uint32_t(900)), Mot64(0b10)}),
                           &erreur);
  const auto& lu = *reinterpret_cast<const TypeRelationCoursXi*>(xi.data());
  EXPECT_FALSE(erreur);
  EXPECT_EQ(lu.ressource, salle);
  EXPECT_EQ(lu.cours, cours);
  EXPECT_EQ(lu.genre, G::Salle);
  EXPECT_EQ(uint64_t{lu.semaines}, 0b10u);
  EXPECT_EQ(lu.ident, 1u);  // a fresh IDENT from the table's counter
  // A position that names no resource is reported.
  Converti(lecteur.get(), Octets({OctetsDe(uint32_t(701)), OctetsDe(uint32_t(900)), Mot64(0b10)}), &erreur);
  // The same result holder was still empty after the first conversion, so what it holds now comes
  // from position 701.
  EXPECT_TRUE(erreur);
}

TEST_F(RelationCours, VerificateursSaufRelationsLocales) {
  const uint32_t prof = Creer(G::Professeur, "DUPONT");
  const uint32_t cours = Cours(Sem(1, 10), Sem(1, 10));
  const uint32_t bonne = Relation(cours, prof, Sem(1, 1));
  // No course has number 999, which makes this relation an orphan that the verifier has to report.
  const uint32_t orpheline = Relation(999, prof, Sem(1, 1));
  TypeRelationCoursXi locale{};
  // Course 998 is missing too, so this relation has the same defect as the orphan and differs from
  // it by its local flag. CreerArticle answers with an empty result on success, hence the
  // ASSERT_FALSE.
  locale.cours = 998;
  locale.ressource = prof;
  locale.local = 1;
  uint32_t numeroLocale = 0;
  ASSERT_FALSE(Relations()->CreerArticle(&locale, numeroLocale));

  // The verifier is built around the filter that passes over local relations, and its table has to
  // be set before the check runs.
  TVerificateurCoursDeRelationCours verificateur(Nouveau<TRelationCoursAIgnorerLocal>());
  verificateur.Table = dynamic_cast<TNetXiVT*>(Relations());
  // The correction option is what turns the report on the orphan into its deletion. Without it the
  // existence checks below would not be testing a repair.
  TOptionsVerification options(OV_Globale, false, TypeOptionsVerification{OV_AvecCorrection});
  IPtr<IResultat> erreur;
  TVerificationArticles::VerifierArticles(&options, {&verificateur}, erreur, {bonne, orpheline, numeroLocale},
                                          verificateur.Table);
  ASSERT_TRUE(erreur);
  EXPECT_NE(erreur->Message().find("NumeroCours incorrect"), std::string::npos);
  EXPECT_TRUE(XiExiste(XiRelationCours, bonne));
  EXPECT_FALSE(XiExiste(XiRelationCours, orpheline)) << "corrected by deletion";
  EXPECT_TRUE(XiExiste(XiRelationCours, numeroLocale)) << "a local relation is never reported";
}

TEST_F(RelationCours, SemainesDUneRessourceDansUnCours) {
  const uint32_t prof = Creer(G::Professeur, "DUPONT");
  const uint32_t groupe = Creer(G::Groupe, "G1");
  // A placed; B mobile (course weeks 1-5), not placed or placed; C not placed.
  const uint32_t a = Cours(Sem(1, 30), Sem(1, 40), TypeEtatCours::Pose);
  const uint32_t b = Cours(Sem(1, 5), Sem(1, 40), TypeEtatCours::APoser, true);
  const uint32_t c = Cours(Sem(1, 30), Sem(1, 40), TypeEtatCours::APoser);
  const uint32_t bPlace = Cours(Sem(1, 5), Sem(1, 40), TypeEtatCours::Pose, true);
  const uint32_t vide = Cours(Sem(1, 30), Sem(1, 40), TypeEtatCours::Pose);
  Relation(a, prof, Sem(1, 10));
  // These weeks run past the course weeks (1 to 30) but stay within the potential weeks (1 to 40),
  // so the two ways of cutting the relation give different answers.
  Relation(a, prof, Sem(20, 35));
  Relation(b, prof, Sem(20, 25));
  Relation(bPlace, prof, Sem(20, 25));
  Relation(c, prof, Sem(35, 38));
  Relation(vide, prof, 0);
  Relation(a, groupe, Sem(1, 10));

  uint64_t s = 0;
  // With true the union of weeks 1-10 and 20-35 is cut by the course weeks 1-30, which leaves 1-10
  // and 20-30. With false it is cut by the potential weeks 1-40 and nothing is lost.
  DomaineRessourceDansCours(prof, a, true, s, false, false);
  EXPECT_EQ(s, Sem(1, 10) | Sem(20, 30)) << "union of both relations within the course weeks";
  DomaineRessourceDansCours(prof, a, false, s, false, false);
  EXPECT_EQ(s, Sem(1, 10) | Sem(20, 35)) << "within the potential weeks";
  // The result replaces what s held: weeks 20 to 35 from the call before are gone, as only the
  // relation with weeks 1 to 10 is read.
  DomaineRessourceDansCoursAvecLiees(prof, a, Sem(1, 52), s);
  EXPECT_EQ(s, Sem(1, 10)) << "the first relation only";

  struct Cas {
    uint32_t cours;
    uint64_t semaines;
    bool placeesSeulement;
    bool attendu;
    const char* pourquoi;
  };
  // Each row asks whether the teacher is in the course during the given weeks. For c, the
  // relation's weeks 35 to 38 lie outside course weeks 1 to 30, so nothing is left. For b, weeks
  // 20 to 25 lie outside course weeks 1 to 5 as well, but being mobile the course keeps them.
  const Cas cas[] = {
      {a, Sem(20, 30), false, false, "only the first relation (weeks 1-10) counts"},
      {a, Sem(5, 5), false, true, "first relation within the course weeks"},
      {b, Sem(20, 20), true, true, "mobile and not placed: weeks outside the course weeks count"},
      {bPlace, Sem(20, 20), false, true, "mobile and placed: they count unless only placed weeks are asked"},
      {bPlace, Sem(20, 20), true, false, "mobile and placed, placed weeks only"},
      {c, Sem(35, 35), false, false, "not mobile: the course weeks cut the relation"},
      {vide, Sem(1, 52), false, false, "a relation without weeks"},
      {a, Sem(1, 52), true, true, "placed, within the course weeks"},
  };
  for (const Cas& k : cas) EXPECT_EQ(RessourceDansCoursSurDomaine(prof, k.cours, k.semaines, k.placeesSeulement), k.attendu) << k.pourquoi;
  // The group has weeks 1 to 10 in this placed course, just like the teacher's first relation, so
  // it is its genre and not its weeks that gives false.
  EXPECT_FALSE(RessourceDansCoursSurDomaine(groupe, a, Sem(1, 52), false)) << "a group never";
  EXPECT_FALSE(RessourceDansCoursSurDomaine(prof, 999, Sem(1, 52), false)) << "a missing course";
}

TEST_F(RelationCours, RangsEtPositions) {
  const uint32_t prof = Creer(G::Professeur, "DUPONT");
  const uint32_t a = Cours(Sem(1, 30), Sem(1, 30)), b = Cours(Sem(1, 30), Sem(1, 30));
  const uint32_t r1 = Relation(a, prof, Sem(1, 10));
  const uint32_t r2 = Relation(a, prof, Sem(20, 30));
  Relation(b, prof, Sem(1, 10));
  const uint32_t h2 = Relation(b, prof, Sem(20, 30));
  EXPECT_EQ(PremiereRelationRessourceCours(prof, a), r1);
  // Making r1 current first gives the two refused moves below a known record to leave in place.
  XiLire(XiRelationCours, r1);
  // Ranks count from 1 among the relations of one resource in one course. The teacher has two in
  // a, so both 0 and 3 are out of range.
  EXPECT_FALSE(PositionnerRelationCours(a, prof, 0));
  EXPECT_FALSE(PositionnerRelationCours(a, prof, 3));
  EXPECT_EQ(XiArticleCourant(XiRelationCours), r1) << "the table stays where it was";
  ASSERT_TRUE(PositionnerRelationCours(a, prof, 2));
  EXPECT_EQ(XiArticleCourant(XiRelationCours), r2);
  EXPECT_EQ(RangRelationCoursCourante(), 2u);
  // The homologous relation has the same resource and the same rank in the other course: from r2,
  // second in a, the move leads to h2, second in b.
  ASSERT_TRUE(PositionnerRelationHomologue(b));
  EXPECT_EQ(XiArticleCourant(XiRelationCours), h2);
  // The current record is now h2, of rank 2, so the answer 1 depends on the number passed and not
  // on the table's position.
  EXPECT_EQ(RangRelationCours(r1), 1u);
}

TEST_F(RelationCours, ParcoursDeLaRessourceAvecFusion) {
  const uint32_t prof = Creer(G::Professeur, "DUPONT");
  const uint32_t a = Cours(Sem(1, 30), Sem(1, 30)), b = Cours(Sem(1, 30), Sem(1, 30));
  Relation(a, prof, Sem(1, 10));
  Relation(a, prof, Sem(20, 30));
  Relation(b, prof, 0);
  std::vector<std::pair<uint32_t, uint64_t>> vus;
  // Answering false lets the walk go on. The callback reads the current course and the current
  // relation, which the walk has to set before each call.
  auto noter = [&] {
    vus.emplace_back(XiArticleCourant(XiCours), uint64_t{RelationCoursCourante().semaines});
    return false;
  };
  ParcourirRelationsDeLaRessource(prof, noter, Sem(1, 52), false, false, true);
  EXPECT_EQ(vus, (std::vector<std::pair<uint32_t, uint64_t>>{{a, Sem(1, 10)}}))
      << "merged into one entry; the relation without weeks left out; the table's own record unchanged";
  vus.clear();
  // Accepting relations without weeks and not merging gives two entries for a and one for b, three
  // in all.
  ParcourirRelationsDeLaRessource(prof, noter, Sem(1, 52), true, false, false);
  EXPECT_EQ(vus.size(), 3u) << "each relation, and the one without weeks when accepted";

  // The walk may delete the relations it is given.
  TCardinalDynArray relations;
  TRelationCours::RelationsDeLaRessource(prof, relations);
  // The callback deletes the current record and answers false as long as SupprimerArticle returns
  // null, so the walk carries on through the remaining relations although the table shrinks under
  // it.
  ParcourirRelationsDeLaRessource(
      prof, [&] { return Relations()->SupprimerArticle(XiArticleCourant(XiRelationCours)) != nullptr; }, 0, true,
      true, false);
  TRelationCours::RelationsDeLaRessource(prof, relations);
  EXPECT_TRUE(relations.empty());
}

TEST_F(RelationCours, ConflitsEtDisponibilites) {
  const uint32_t a = Creer(G::Professeur, "A"), b = Creer(G::Professeur, "B");
  const uint32_t nonPlace = Cours(Sem(1, 10), Sem(1, 10));
  Relation(nonPlace, a, Sem(1, 10));
  EXPECT_TRUE(RessourcesSansConflit(a, b, false)) << "B takes no part in the course not placed";
  // Weeks 5 and 6 fall within A's weeks 1 to 10 in the same course, which is enough for a conflict
  // even though the course is not placed.
  Relation(nonPlace, b, Sem(5, 6));
  EXPECT_FALSE(RessourcesSansConflit(a, b, false)) << "B already in it during the weeks at stake";

  const uint32_t place = Cours(Sem(1, 10), Sem(1, 10), TypeEtatCours::Pose, false, 4);
  Relation(place, a, Sem(1, 10));
  // The port captures these bounds by reference, so it is installed once and each check below only
  // changes them.
  uint32_t debut = 0, fin = 0;
  TypePortRelationsCours port;
  port.IndisponibilitesDeLaRessource = [&](uint32_t r,
                                           const std::function<void(uint32_t, uint32_t, uint64_t)>& visiter) {
    // Only B is unavailable, in weeks 1 to 3, which overlap the weeks 1 to 10 that A has in the
    // placed course. The answer then depends on the places alone.
    if (r == b) visiter(debut, fin, Sem(1, 3));
  };
  InstallerPortRelationsCours(std::move(port));
  debut = fin = 5;
  EXPECT_FALSE(RessourceDisponiblePourCoursDe(b, a)) << "an unavailability over the course's places";
  // Places 10 to 12 are clear of the course, so the same weeks no longer matter.
  debut = 10, fin = 12;
  EXPECT_TRUE(RessourceDisponiblePourCoursDe(b, a));
  EXPECT_FALSE(RessourceDisponiblePourCoursDe(b, 999)) << "A missing";
}

TEST_F(RelationCours, SansCoursCommun) {
  const uint32_t p1 = Creer(G::Professeur, "A"), p2 = Creer(G::Professeur, "B"), p3 = Creer(G::Professeur, "C");
  const uint32_t a = Cours(Sem(1, 30), Sem(1, 30));
  Relation(a, p1, Sem(1, 10));
  // Weeks 20 to 30 do not meet the first teacher's weeks 1 to 10, so only the shared course can
  // make the answer false.
  Relation(a, p2, Sem(20, 30));
  EXPECT_FALSE(SansCoursCommun(p1, p2, false)) << "a course in common, whatever the weeks";
  EXPECT_TRUE(SansCoursCommun(p1, p3, true));
}

}  // namespace
}  // namespace vt::essai
