// The base verification over real tables: a small sound base is found
// clean; each kind of damage is found, repaired as the run says, and a
// second run finds nothing left.

#include <gtest/gtest.h>

#include "tests/services/impl/verification/BaseVerifiee.h"

namespace vt::essai {
namespace {


// The damage of one case, what the run must record (-1: a repair that
// records no kind), and what the repair left.
struct Cas {
  const char* nom;
  // Zero is a real kind (a child without a father records it), so only a negative value can mean
  // that nothing is recorded; the run is then expected to answer true.
  int32_t genre;
  // Runs before the repair. What the check needs later, such as the number of a course made here,
  // goes into the fixture's cible, since the two lambdas share nothing else.
  std::function<void(BaseVerifiee&)> abimer;
  // Runs between the repair and the second run, so EtatVerification() still describes the repair
  // when a case reads it.
  std::function<void(BaseVerifiee&)> verifier;
};

// GoogleTest prints a failing case through this; it finds the operator by its argument's
// namespace, so it must stay beside Cas.
std::ostream& operator<<(std::ostream& os, const Cas& c) { return os << c.nom; }

const Cas Cas_[] = {
    {"élément d'un genre que sa famille refuse", -1,
     [](BaseVerifiee& b) {
       // The family service does the deleting: without it the run leaves the relation in place and
       // the count would stay at 1.
       b.AvecServiceFamille();
       uint32_t famille = 0;
       // The sub-family accepts subjects only, and the call also fills famille, which the record
       // below needs.
       const uint32_t sousFamille = b.SousFamille(TypeGenresFamilles{GF_Matieres}, famille);
       const TypeRelationFamilleXi r{0, 0, b.prof, GF_Professeurs, famille, sousFamille};
       ASSERT_NE(XiAjouterDepuis(XiRelationFamille, &r), 0u);
     },
     [](BaseVerifiee&) { EXPECT_EQ(NombreEnregistrements(XiRelationFamille), 0u); }},
    {"disponibilités chevauchantes", 34,
     [](BaseVerifiee& b) {
       b.Disponibilite(b.salle, 10, 20);
       // The later record gives way: 15-25 loses what 10-20 already covers and becomes 21-25, both
       // bounds being inclusive.
       b.Disponibilite(b.salle, 15, 25);
       b.Disponibilite(b.prof, 10, 20);
       // This range surrounds the earlier one, so the repair has to split it: 5-30 around 10-20
       // leaves 5-9 and 21-30, three records where there were two.
       b.Disponibilite(b.prof, 5, 30);
     },
     [](BaseVerifiee& b) {
       using P = std::vector<std::pair<uint32_t, uint32_t>>;
       EXPECT_EQ(b.Plages(b.salle), (P{{10, 20}, {21, 25}}));
       EXPECT_EQ(b.Plages(b.prof), (P{{5, 9}, {10, 20}, {21, 30}}));
     }},
    {"durée nulle", 3, [](BaseVerifiee& b) { b.Abimer(b.cours, [](TypeCoursXi& c) { c.duree = 0; }); },
     [](BaseVerifiee& b) { EXPECT_EQ(Valeur(b.LireCours(b.cours).duree), b.PlacesParHeure()); }},
    {"durée plus longue qu'un jour", 3,
     [](BaseVerifiee& b) { b.Abimer(b.cours, [&](TypeCoursXi& c) { c.duree = b.PlacesParJour() + 3; }); },
     [](BaseVerifiee& b) { EXPECT_EQ(Valeur(b.LireCours(b.cours).duree), b.PlacesParJour()); }},
    {"placé au-delà de la fin du jour", 1,
     [](BaseVerifiee& b) {
       b.Abimer(b.cours, [&](TypeCoursXi& c) {
         c.etat = uint8_t(TypeEtatCours::Pose);
         // The last place of the first day: a course lasting more than one place runs over into
         // the next day from here.
         c.place = b.PlacesParJour() - 1;
       });
     },
     [](BaseVerifiee& b) {
       const TypeCoursXi c = b.LireCours(b.cours);
       // NombrePlaces() as a place means that the course is not placed. The repair doesn't look
       // for another place; it takes the course off the grid and marks it as failed.
       EXPECT_EQ(Valeur(c.place), b.NombrePlaces());
       EXPECT_EQ(Etat(c), TypeEtatCours::EnEchec);
     }},
    {"état inconnu", 4, [](BaseVerifiee& b) { b.Abimer(b.cours, [](TypeCoursXi& c) { c.etat = 9; }); },
     [](BaseVerifiee& b) { EXPECT_EQ(Etat(b.LireCours(b.cours)), TypeEtatCours::EnEchec); }},
    {"semaines hors de l'année", 9,
     [](BaseVerifiee& b) { b.Abimer(b.cours, [](TypeCoursXi& c) { c.domaineCours.semaines.octets[6] |= 0xE0; }); },
     [](BaseVerifiee& b) { EXPECT_EQ(b.LireCours(b.cours).domaineCours.semaines.EnEntier64(), Sem(1, 10)); }},
    {"semaines potentielles d'un cours fixe", 10,
     [](BaseVerifiee& b) {
       b.Abimer(b.cours, [](TypeCoursXi& c) {
         // A fixed course's potential weeks must equal its own, 1 to 10 here, so weeks 11 to 20
         // are the excess that the repair removes.
         c.domainePotentiel.semaines = TypeDomaineHebdomadaire::DepuisEntier64(Sem(1, 20));
       });
     },
     [](BaseVerifiee& b) {
       EXPECT_EQ(b.LireCours(b.cours).domainePotentiel.semaines.Semaines(), Sem(1, 10));
       // Repaired without the user's review: not listed.
       EXPECT_TRUE(EtatVerification().Cours().empty());
     }},
    {"nombre de séances", 13, [](BaseVerifiee& b) { b.Abimer(b.cours, [](TypeCoursXi& c) { c.nombreSemaines = 30; }); },
     [](BaseVerifiee& b) { EXPECT_EQ(Valeur(b.LireCours(b.cours).nombreSemaines), 10u); }},
    {"deux relations à une ressource", 24,
     [](BaseVerifiee& b) {
       b.Relation(b.cours, b.salle, Sem(1, 4));
       // The course already has this teacher for weeks 1 to 10, so this relation is the duplicate.
       // The room above is a different resource and keeps its relation: three relations become
       // two.
       b.Relation(b.cours, b.prof, Sem(1, 10));
     },
     [](BaseVerifiee& b) {
       EXPECT_EQ(b.SemainesRelations(b.cours), (std::vector<uint64_t>{Sem(1, 10), Sem(1, 4)}));
       EXPECT_EQ(EtatVerification().Cours(), (std::set<uint32_t>{b.cours}));
     }},
    {"relation hors des semaines du cours", 19,
     [](BaseVerifiee& b) {
       b.Relation(b.cours, b.salle, Sem(5, 20));
       // No week in common with the course's 1 to 10, so the whole relation goes, whereas the
       // room's 5 to 20 is only cut down to 5 to 10.
       b.Relation(b.cours, b.classe, Sem(30, 40));
     },
     [](BaseVerifiee& b) {
       EXPECT_EQ(b.SemainesRelations(b.cours), (std::vector<uint64_t>{Sem(1, 10), Sem(5, 10)}));
     }},
    {"cours fils sans père", 0,
     [](BaseVerifiee& b) { b.Abimer(b.cours, [](TypeCoursXi& c) { c.parente = uint8_t(TypeParenteCours::CoursFils); }); },
     [](BaseVerifiee& b) { EXPECT_EQ(Parente(b.LireCours(b.cours)), TypeParenteCours::CoursSimple); }},
    {"relation de parenté d'un cours simple", 23,
     [](BaseVerifiee& b) {
       const uint32_t autre = b.CoursFixe(Sem(1, 10));
       b.Relation(autre, b.prof, Sem(1, 10));
       // Neither course is marked as father or child, so the link contradicts both; the repair
       // deletes the link and leaves the courses simple.
       b.LierParente(b.cours, autre);
     },
     [](BaseVerifiee&) { EXPECT_EQ(NombreEnregistrements(XiRelationParenteCours), 0u); }},
    {"père à un seul fils", 6,
     [](BaseVerifiee& b) {
       b.cible = b.Cours(Sem(1, 10), Sem(1, 10));
       b.Relation(b.cible, b.prof, Sem(1, 10));
       const uint32_t fils = b.Cours(Sem(1, 10), Sem(1, 10));
       b.Relation(fils, b.prof, Sem(1, 10));
       b.Abimer(b.cible, [](TypeCoursXi& c) { c.parente = uint8_t(TypeParenteCours::CoursPere); });
       b.Abimer(fils, [](TypeCoursXi& c) { c.parente = uint8_t(TypeParenteCours::CoursFils); });
       // The marks and the link agree with each other, which leaves the lone child as the only
       // anomaly.
       b.LierParente(b.cible, fils);
     },
     [](BaseVerifiee& b) {
       EXPECT_EQ(Parente(b.LireCours(b.cible)), TypeParenteCours::CoursSimple);
       EXPECT_EQ(NombreEnregistrements(XiRelationParenteCours), 0u);
       // Three courses become two: the child is deleted, and the former father lives on as a
       // simple course beside the fixture's own.
       EXPECT_EQ(b.Cours()->NombreArticles(), 2u);
     }},
    {"relations du père sans celles des fils", 28,
     [](BaseVerifiee& b) {
       b.cible = b.CoursFixe(Sem(1, 10));
       b.Abimer(b.cible, [](TypeCoursXi& c) { c.parente = uint8_t(TypeParenteCours::CoursPere); });
       // Two children, because a father with only one is a different anomaly. Each has the teacher
       // for its own weeks and the father has no relation, so the repair must join 1-5 and 6-10
       // into a single relation over 1-10.
       for (uint64_t semaines : {Sem(1, 5), Sem(6, 10)}) {
         const uint32_t fils = b.CoursFixe(semaines);
         b.Relation(fils, b.prof, semaines);
         b.Abimer(fils, [](TypeCoursXi& c) { c.parente = uint8_t(TypeParenteCours::CoursFils); });
         b.LierParente(b.cible, fils);
       }
     },
     [](BaseVerifiee& b) { EXPECT_EQ(b.SemainesRelations(b.cible), (std::vector<uint64_t>{Sem(1, 10)})); }},
    {"professeur placé deux fois au même endroit", 18,
     [](BaseVerifiee& b) {
       b.cible = b.CoursFixe(Sem(1, 10));
       // The fixture's course has the same teacher for weeks 1 to 10, so at one shared place the
       // two clash in weeks 4 to 6.
       b.Relation(b.cible, b.prof, Sem(4, 6));
       for (uint32_t n : {b.cours, b.cible})
         b.Abimer(n, [](TypeCoursXi& c) {
           c.etat = uint8_t(TypeEtatCours::Pose);
           c.place = 1;
         });
     },
     [](BaseVerifiee& b) {
       // The first one met is unplaced and listed; the other keeps its place.
       EXPECT_EQ(Valeur(b.LireCours(b.cours).place), b.NombrePlaces());
       EXPECT_EQ(Valeur(b.LireCours(b.cible).place), 1u);
       EXPECT_EQ(EtatVerification().Cours(), (std::set<uint32_t>{b.cours}));
     }},
    {"classe placée deux fois au même endroit", 18,
     [](BaseVerifiee& b) {
       b.Relation(b.cours, b.classe, Sem(1, 10));
       b.cible = b.CoursFixe(Sem(1, 10));
       b.Relation(b.cible, b.classe, Sem(5, 10));
       b.Abimer(b.cours, [](TypeCoursXi& c) {
         c.etat = uint8_t(TypeEtatCours::Pose);
         c.place = 2;
       });
       b.Abimer(b.cible, [](TypeCoursXi& c) {
         c.etat = uint8_t(TypeEtatCours::Pose);
         // The places differ, yet the courses clash: the one placed at 2 lasts long enough to
         // cover place 3 as well. They share the class in weeks 5 to 10, which the first course
         // gives up, keeping 1 to 4.
         c.place = 3;
       });
     },
     [](BaseVerifiee& b) {
       // The class leaves the weeks in which it is taken; both stay placed.
       EXPECT_EQ(b.SemainesRelations(b.cours), (std::vector<uint64_t>{Sem(1, 10), Sem(1, 4)}));
       EXPECT_EQ(b.SemainesRelations(b.cible), (std::vector<uint64_t>{Sem(5, 10)}));
       EXPECT_EQ(Etat(b.LireCours(b.cours)), TypeEtatCours::Pose);
     }},
    {"cours sans semaines ni ressource", 16,
     [](BaseVerifiee& b) { b.cible = b.Cours(0, 0); },
     [](BaseVerifiee& b) {
       EXPECT_FALSE(TCours::Existe(b.cible));
       // The sound course must survive a repair that deletes its empty neighbour.
       EXPECT_TRUE(TCours::Existe(b.cours));
     }},
    {"lien de composition invalide", 22, [](BaseVerifiee& b) { b.Lier(b.prof, b.salle); },
     [](BaseVerifiee& b) {
       uint32_t ab = 0, ba = 0;
       EXPECT_FALSE(RelationsEntreRessources(b.prof, b.salle, ab, ba));
     }},
    {"TD sans lien à sa classe", 22,
     [](BaseVerifiee& b) {
       const uint32_t td = b.Partie(b.classe, G::TD, "G1");
       uint32_t ab = 0, ba = 0;
       RelationsEntreRessources(b.classe, td, ab, ba);
       // The delete answers false when it succeeds, so this confirms that the damage was really
       // done. Only the link from class to TD is removed; the TD itself stays.
       EXPECT_FALSE(b.Liens()->SupprimerArticle(ab));
     },
     [](BaseVerifiee& b) {
       TCardinalDynArray td;
       TDDeLaClasse(b.classe, td);
       // Stops here if the TD was lost, since td[0] is read next. The repair must restore the
       // link, not delete the TD.
       ASSERT_EQ(td.size(), 1u);
       EXPECT_TRUE(ExisteRelationEntreRessources(b.classe, td[0]));
     }},
    {"groupe sans nom, sans lien ni cours", 26, [](BaseVerifiee& b) { b.cible = b.Creer(G::Groupe, "", "GR"); },
     [](BaseVerifiee& b) { EXPECT_FALSE(TRessource::Existe(b.cible)); }},
    {"ressource sans nom avec un code", 26,
     [](BaseVerifiee& b) { b.Creer(G::Professeur, "", "MAR"); },
     [](BaseVerifiee&) { EXPECT_EQ(CompterRessourcesParNomEtCode(G::Professeur, "MAR", "MAR"), 1u); }},
    {"numéro de partition d'un professeur", 25,
     [](BaseVerifiee& b) { b.AbimerRessource(b.prof, [](TypeRessourceXi& r) { r.identPartition = 77; }); },
     [](BaseVerifiee& b) {
       TypeRessourceXi r{};
       TRessource::Lire(b.prof, r);
       EXPECT_EQ(Valeur(r.identPartition), 0u);
     }},
    {"prénom d'une salle", 27,
     [](BaseVerifiee& b) { b.AbimerRessource(b.salle, [](TypeRessourceXi& r) { r.prenom.Definir("Jean"); }); },
     [](BaseVerifiee& b) {
       TypeRessourceXi r{};
       TRessource::Lire(b.salle, r);
       EXPECT_EQ(r.prenom.Texte(), "");
       // Only the first name is cleared; the rest of the room's identity must come through the
       // repair unchanged.
       EXPECT_EQ(r.nom.Texte(), "B12");
     }},
    {"classe sans partition sans nom", 31,
     [](BaseVerifiee& b) { EXPECT_FALSE(b.Table("PARTITION")->SupprimerArticle(PartitionSansNom(b.classe))); },
     [](BaseVerifiee& b) { EXPECT_NE(PartitionSansNom(b.classe), 0u); }},
    {"genre inconnu", 32,
     [](BaseVerifiee& b) {
       // A spare room takes the damage because the repair deletes the resource; the fixture's own
       // room is left alone. It is created with a valid kind, then overwritten.
       b.cible = b.Nommee(G::Salle, "X");
       b.AbimerRessource(b.cible, [](TypeRessourceXi& r) { r.genre = G(7); });
     },
     [](BaseVerifiee& b) { EXPECT_FALSE(TRessource::Existe(b.cible)); }},
    {"salle protégée sans propriétaire", 15,
     [](BaseVerifiee& b) {
       b.AbimerRessource(b.salle, [](TypeRessourceXi& r) {
         r.salle.protection = uint32_t(TypeProtectionAcces::AccesProtege);
         r.proprietaire = {};
       });
     },
     [](BaseVerifiee& b) {
       TypeRessourceXi r{};
       TRessource::Lire(b.salle, r);
       // With no owner to restore, the repair lifts the protection and keeps the room.
       EXPECT_EQ(Valeur(r.salle.protection), uint32_t(TypeProtectionAcces::AccesLibre));
     }},
    {"groupe d'élèves sans les parties qu'il représente", 28,
     [](BaseVerifiee& b) {
       const uint32_t td = b.Partie(b.classe, G::TD, "G1");
       // The course gets the group but not the TD it stands for, so the group's relation is
       // removed and only the teacher's, weeks 1 to 10, is left.
       b.Relation(b.cours, b.Groupe("GR", {td}), Sem(1, 10));
     },
     [](BaseVerifiee& b) {
       EXPECT_TRUE(b.SemainesGroupes(b.cours).empty());
       EXPECT_EQ(b.SemainesRelations(b.cours), (std::vector<uint64_t>{Sem(1, 10)}));
     }},
    {"groupe d'élèves d'un fils présent où son TD manque", 28,
     [](BaseVerifiee& b) {
       const uint32_t td = b.Partie(b.classe, G::TD, "G1");
       const uint32_t groupe = b.Groupe("GR", {td});
       b.cible = b.CoursFixe(Sem(1, 5));
       const uint32_t autre = b.CoursFixe(Sem(6, 10));
       b.Relation(b.cible, td, Sem(1, 3));
       // The group covers weeks 1 to 5 but its TD only 1 to 3; the repair cuts the group back to
       // the weeks they share.
       b.Relation(b.cible, groupe, Sem(1, 5));
       b.Relation(autre, b.salle, Sem(6, 10));
       const uint32_t pere = b.Famille({b.cible, autre});
       // The father's relations are written to match its children's, damage included, so that the
       // fault starts in the child and the father's correction can only come from the repaired
       // children.
       b.Relation(pere, td, Sem(1, 3));
       b.Relation(pere, groupe, Sem(1, 5));
       b.Relation(pere, b.salle, Sem(6, 10));
     },
     [](BaseVerifiee& b) {
       EXPECT_EQ(b.SemainesGroupes(b.cible), (std::vector<uint64_t>{Sem(1, 3)}));
       // The father takes its relations from its children again.
       EXPECT_EQ(b.SemainesGroupes(TCours::NumeroPere(b.cible)), (std::vector<uint64_t>{Sem(1, 3)}));
     }},
    {"lien entre parties de deux classes", 33,
     [](BaseVerifiee& b) {
       const uint32_t autre = b.Nommee(G::Classe, "6B");
       // A class must have its unnamed partition, so the second one gets its own here; otherwise a
       // second anomaly would join the one being tested.
       b.Partition(autre, "");
       b.LienPartie(b.Partie(b.classe, G::TD, "G1"), b.Partie(autre, G::TD, "G2"));
     },
     [](BaseVerifiee&) { EXPECT_EQ(NombreEnregistrements(XiLiensPartie), 0u); }},
};

// BaseVerifiee is already a test fixture, so the parameter comes in through WithParamInterface.
// The test passes itself to the lambdas, which therefore work on the same tables as the run.
class Verification : public BaseVerifiee, public testing::WithParamInterface<Cas> {};

TEST_F(BaseVerifiee, BaseSaineSansAnomalie) {
  const uint32_t td = Partie(classe, G::TD, "G1");
  // A relation may cover fewer weeks than its course: 2 to 3 out of 1 to 10 is sound.
  Relation(CoursFixe(Sem(1, 10)), td, Sem(2, 3));
  Disponibilite(salle, 10, 20);
  // Starts right after the previous range ends at 20, so the two touch without overlapping.
  Disponibilite(salle, 21, 25);
  EXPECT_TRUE(VerifierToutesLesDonnees(AvecExtraction)) << EtatVerification().Ensemble();
  EXPECT_TRUE(VerifierCoursNumero(cours, true));
}

TEST_P(Verification, ReparationParGenreDAnomalie) {
  const Cas& c = GetParam();
  c.abimer(*this);
  // The answer is true only when no kind was recorded, so a repair that records none still answers
  // true although it changed the base.
  EXPECT_EQ(VerifierToutesLesDonnees(AvecReparation), c.genre < 0);
  if (c.genre >= 0) {
    EXPECT_TRUE(EtatVerification().Contient(c.genre)) << EtatVerification().Ensemble();
  }
  c.verifier(*this);
  // This run only looks for anomalies, so it shows that the repair left none and created none of
  // its own.
  EXPECT_TRUE(VerifierToutesLesDonnees(AvecExtraction)) << "left: " << EtatVerification().Ensemble();
}

// The cases are numbered by their position in the table, so inserting one in the middle renames
// the tests after it.
INSTANTIATE_TEST_SUITE_P(Genres, Verification, testing::ValuesIn(Cas_));

// Stopping mode: the first anomaly is an overlapping availability; the run
// stops after the availability passes and lists no course, though a course
// is damaged too.
}  // namespace
}  // namespace vt::essai
