// Course access: the family of a course and the checks every operation asks
// for, as a table of courses and answers.

#include <gtest/gtest.h>

#include "base/temps/Grille.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/cours/SupRelationParenteCours.h"
#include "domain/acces/AccesCours.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {
namespace {

using E = TypeEtatCours;

// These tests put courses, sons and resources into the tables of BaseRelations, then compare the
// answers of the access functions with fixed codes, lists and week sets. The fixture adds a user
// base with a profile and a login, because the operation checks look at rights before anything
// about the course's duration. What the functions ask of the outside goes through a port of
// callbacks, which a test replaces when it needs a given answer and which TearDown empties.
// Several functions work on the current record of the course table, so the tests place it with
// XiLire first and sometimes check that it was put back.
class AccesCours : public BaseRelations {
 protected:
  void SetUp() override {
    BaseRelations::SetUp();
    // The supervisor of the default users holds every right.
    DemarrerUtilisateurs();
    InstallerRoutinesApresDefauts({CreerProfilServeurParDefaut, {}, CreerGroupesParDefautApplication, {}});
    LireBaseUtilisateurs("", MettreAJourDroitsGroupe, "essai");
    ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
    // Takes the number from the table's current record, so it must directly follow the search by
    // name that found the profile.
    DefinirNumeroProfilCourant(XiProfilsServeurs->Numero);
    // The rights seen by the operation checks hang on this login: ModificationDeDuree replaces it
    // and gets 16 where the duration alone would give 14.
    DefinirLoginCourant("SPR");
  }
  void TearDown() override {
    // Emptied before the users and the base go, since the installed callbacks read the course
    // table or hold references to a test's own variables.
    InstallerPortAccesCours({});
    TerminerUtilisateurs();
    BaseRelations::TearDown();
  }
  // The course is created first and linked afterwards, because LierFils needs the son's number.
  // Its weeks are always 1 to 10, both held and potential, so that sons differ only by their
  // state.
  uint32_t Fils(uint32_t pere, E etat) {
    const uint32_t fils = Cours(Sem(1, 10), Sem(1, 10), etat);
    LierFils(pere, fils);
    return fils;
  }
  // Marks the course as a father before it has a son; the tests link the sons afterwards with
  // Fils.
  uint32_t Pere() {
    const uint32_t pere = Cours(Sem(1, 10), Sem(1, 10), E::APoser);
    MarquerParente(pere, TypeParenteCours::CoursPere);
    return pere;
  }
};

TEST_F(AccesCours, Famille) {
  const uint32_t simple = Cours(Sem(1, 10), Sem(1, 10));
  const uint32_t pere = Pere();
  const uint32_t f1 = Fils(pere, E::Pose), f2 = Fils(pere, E::Impose);
  EXPECT_EQ(TCours::NumeroPere(simple), 0u);
  EXPECT_EQ(TCours::NumeroCoursOuPere(simple), simple);
  EXPECT_EQ(TCours::NumeroPere(f2), pere);
  TCardinalDynArray liste;
  // The same list is handed to each call: ListeFreres must leave only f2 in it after ListeFils
  // left f1 and f2, so a call replaces the contents and does not append.
  TCours::ListeFils(simple, liste);
  EXPECT_TRUE(liste.empty());
  TCours::ListeFils(pere, liste);
  EXPECT_EQ(liste, (TCardinalDynArray{f1, f2}));
  TCours::ListeFreres(f1, liste);
  EXPECT_EQ(liste, (TCardinalDynArray{f2}));
  CompleterAvecPeres({f1, f2, simple}, liste);
  // The answer follows the order of creation, not the order asked, and the father shared by f1 and
  // f2 is added once.
  EXPECT_EQ(liste, (TCardinalDynArray{simple, pere, f1, f2}));
  CoursOuPeres({f2, simple, f1}, true, liste);
  // Both sons give way to their father, which again appears once, while a course without a father
  // stands for itself.
  EXPECT_EQ(liste, (TCardinalDynArray{simple, pere}));
}

TEST_F(AccesCours, UniformiteDeLaFamille) {
  const uint32_t pere = Pere();
  const uint32_t f1 = Fils(pere, E::Pose), f2 = Fils(pere, E::Pose);
  // Reads the whole record, changes it and writes it back, so fields the caller does not touch
  // keep their values. ModifierArticle gives something false when the write is accepted.
  auto changer = [&](uint32_t n, auto&& f) {
    TypeCoursXi c;
    TCours::Lire(n, c);
    f(c);
    EXPECT_FALSE(Cours()->ModifierArticle(n, &c));
  };
  changer(f2, [](TypeCoursXi& c) { c.duree = 3; });
  // FamilleDureeIdentique takes no course number: it works from the current record, so a son is
  // made current before each call.
  XiLire(XiCours, f1);
  EXPECT_TRUE(FamilleDureeIdentique()) << "the father does not ask for it";
  // Only the father's record changes here. The duration of 3 given to f2 was already in place, so
  // this single bit is what turns the next answer to false.
  changer(pere, [](TypeCoursXi& c) { c.compactabilite = 1u << uint8_t(TypeCompactabilite::NonEvaluable); });
  XiLire(XiCours, f1);
  EXPECT_FALSE(FamilleDureeIdentique());
  EXPECT_EQ(XiArticleCourant(XiCours), f1);
  EXPECT_TRUE(FamilleSiteIdentique(Sem(1, 52)));
  {
    TypePortAccesCours port;
    // The port says that f2 uses site 2 and the other courses site 1. The same question was
    // answered true just before, without this callback.
    port.SitesEnUsage = [f2](uint32_t cours, uint64_t) { return std::set<uint32_t>{cours == f2 ? 2u : 1u}; };
    InstallerPortAccesCours(std::move(port));
  }
  EXPECT_FALSE(FamilleSiteIdentique(Sem(1, 52))) << "no site of their own, other sites in use";
}

TEST_F(AccesCours, RessourcePresenteParLesFils) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "DUPONT");
  const uint32_t pere = Pere();
  const uint32_t fils = Fils(pere, E::Pose);
  Relation(fils, prof, Sem(1, 10));
  // The fourth argument decides whether the sons are searched. The teacher is linked to the son
  // only, so false finds nothing and true, below, finds him.
  EXPECT_FALSE(RessourcePresenteDansCoursSurDomaine(prof, pere, true, false, Sem(1, 52)));
  // Makes the son current before a search that starts from the father, so that the check after it
  // can show the position restored.
  XiLire(XiCours, fils);
  EXPECT_TRUE(RessourcePresenteDansCoursSurDomaine(prof, pere, true, true, Sem(1, 52))) << "through its son";
  EXPECT_EQ(XiArticleCourant(XiCours), fils) << "the course table back where it was";
  EXPECT_FALSE(RessourcePresenteDansCoursSurDomaine(prof, pere, true, true, Sem(20, 30))) << "outside the weeks";
  EXPECT_TRUE(RessourceConcerneeParCours(false, false, prof, Sem(5, 5), fils));
}

TEST_F(AccesCours, ControlesDesOperations) {
  const uint32_t pose = Cours(Sem(1, 10), Sem(1, 10), E::Pose);
  const uint32_t impose = Cours(Sem(1, 10), Sem(1, 10), E::Impose);
  const uint32_t aPoser = Cours(Sem(1, 10), Sem(1, 20), E::APoser);
  const uint32_t nonPlacable = Cours(Sem(1, 10), Sem(1, 10), E::NonPlacable);
  const uint32_t pere = Pere();
  Fils(pere, E::Pose);
  Fils(pere, E::Impose);
  const uint32_t protege = Cours(Sem(1, 10), Sem(1, 10), E::Pose);
  const uint32_t absent = 999;
  {
    TypePortAccesCours port;
    // The callback receives no course number and looks at the current record, so a check must make
    // the course it examines current before asking.
    port.CoursCourantProtege = [protege] { return XiArticleCourant(XiCours) == protege; };
    InstallerPortAccesCours(std::move(port));
  }

  struct Cas {
    uint32_t cours;
    uint8_t depositionner, depositionnerVerrous, nonPlacable, placable, verrouiller, deverrouiller, supprimer;
  };
  // Each row holds the expected codes in the order of the calls in the loop; 0 means the operation
  // is allowed. An imposed course is refused with 5 only where locks count: taking it off its
  // place gives 0 with option 0 and 5 with option 2. The protected course shows the order of the
  // checks: unlocking gives 6, as for any placed course that is not locked, and not the 4 of
  // protection. The father answers 0 although one of its sons is imposed.
  const Cas cas[] = {
      {pose, 0, 0, 7, 10, 0, 6, 0},
      {impose, 0, 5, 7, 10, 5, 0, 5},
      {aPoser, 8, 8, 0, 10, 8, 8, 0},
      {nonPlacable, 9, 9, 11, 0, 8, 8, 0},
      {pere, 0, 0, 0, 10, 0, 0, 0},
      {protege, 4, 4, 7, 10, 4, 6, 4},
      {absent, 15, 15, 15, 15, 15, 15, 15},
  };
  for (const Cas& k : cas) {
    // Adds the course number to each failure, as the seven checks below do not name the row.
    SCOPED_TRACE(k.cours);
    EXPECT_EQ(TCours::CodeDepositionnement(k.cours, 0), k.depositionner);
    EXPECT_EQ(TCours::CodeDepositionnement(k.cours, 2), k.depositionnerVerrous);
    EXPECT_EQ(TCours::CodeRendreNonPlacable(k.cours), k.nonPlacable);
    EXPECT_EQ(TCours::CodeRendrePlacable(k.cours), k.placable);
    EXPECT_EQ(TCours::CodeVerrouillage(k.cours), k.verrouiller);
    EXPECT_EQ(TCours::CodeDeverrouillage(k.cours), k.deverrouiller);
    EXPECT_EQ(TCours::CodeSuppression(k.cours), k.supprimer);
  }
  // States outside the set asked.
  EXPECT_EQ(TCours::CodeVerrouillage(pose, true, {E::Impose}), 15);
  // The same call on the same course, with only the set of states changed: 15 therefore stands for
  // a state outside the set as well as for an absent course.
  EXPECT_EQ(TCours::CodeVerrouillage(pose, true, {E::Pose}), 0);
}

TEST_F(AccesCours, ModificationDeDuree) {
  const uint32_t pose = Cours(Sem(1, 10), Sem(1, 10), E::Pose);
  const uint32_t aPoser = Cours(Sem(1, 10), Sem(1, 20), E::APoser);
  const uint32_t pere = Pere();
  const uint32_t fils = Fils(pere, E::Pose);
  const uint64_t toutes = Sem(1, 52);
  struct Cas {
    uint32_t cours, duree;
    uint64_t semaines;
    uint8_t attendu;
    const char* pourquoi;
  };
  // Code 1 means that the change would not cover the course as a whole. The placed course holds
  // weeks 1 to 10, so weeks 1 to 5 are only a part. The course to place is measured on its
  // potential weeks, 1 to 20, so weeks 1 to 10 are not enough even though they are all the weeks
  // it holds. A son gets 1 even when every week is given.
  const Cas cas[] = {
      {999, 2, toutes, 15, "absent"},
      {pose, 0, toutes, 14, "no duration"},
      {pose, PlacesParJour() + 1, toutes, 14, "longer than a day"},
      {pose, 3, toutes, 0, "every week"},
      {pose, 3, Sem(1, 5), 1, "part of a placed course's weeks"},
      {aPoser, 3, Sem(1, 10), 1, "a course not placed: its potential weeks"},
      {fils, 3, toutes, 1, "a son"},
  };
  for (const Cas& k : cas) EXPECT_EQ(TCours::VerifierModificationDuree(k.cours, k.duree, true, false, k.semaines), k.attendu) << k.pourquoi;

  {
    TypePortAccesCours port;
    // The port's answer comes back as the code: the same request on the same course gave 0 in the
    // table above.
    port.ExtensionPossible = [](bool, bool, uint64_t) { return 2u; };
    InstallerPortAccesCours(std::move(port));
  }
  EXPECT_EQ(TCours::VerifierModificationDuree(pose, 3, true, false, toutes), 2) << "no free places";
  DefinirLoginCourant("");
  // A duration of 0 gave 14 in the table, so 16 shows that the rights are tried first.
  EXPECT_EQ(TCours::VerifierModificationDuree(pose, 0, true, false, toutes), 16) << "rights before the duration";
}

TEST_F(AccesCours, EtatsEtSemaines) {
  EXPECT_EQ(EtatPrioritaire(E::Pose, E::EnEchec), E::EnEchec);
  EXPECT_EQ(EtatPrioritaire(E::Impose, E::NonPlacable), E::Impose);
  const uint32_t aPoser = Cours(Sem(1, 10), Sem(1, 20), E::APoser);
  const uint32_t pose = Cours(Sem(1, 10), Sem(1, 20), E::Pose);
  // A course to place answers with its potential weeks, a placed one with the weeks it holds, and
  // an absent one with the empty set.
  EXPECT_EQ(TCours::DomaineCoursNumero(aPoser), Sem(1, 20));
  EXPECT_EQ(TCours::DomaineCoursNumero(pose), Sem(1, 10));
  EXPECT_EQ(TCours::DomaineCoursNumero(999), 0u);
}

TEST_F(AccesCours, NombreDeSemainesParLEcran) {
  const uint32_t mobile = Cours(Sem(1, 10), Sem(1, 20), E::APoser, true);
  const uint32_t fixe = Cours(Sem(1, 10), Sem(1, 20), E::APoser, false);
  std::vector<uint32_t> demandes;
  {
    TypePortAccesCours port;
    // Records each course the port is asked about, so the test can tell a course that was never
    // submitted from one that was refused.
    port.ModifierNombreSemainesAffiche = [&](uint32_t cours, int32_t) {
    demandes.push_back(cours);
    return true;
  };
    InstallerPortAccesCours(std::move(port));
  }
  // Only the mobile course is submitted; the fixed one and the absent one are dropped before the
  // port is called, as the recorded requests confirm.
  EXPECT_EQ(ModifierNombreSemainesAffiche({mobile, fixe, 999}, 4), (TCardinalDynArray{mobile}));
  EXPECT_EQ(demandes, (std::vector<uint32_t>{mobile}));
}

TEST(TexteMemo, SelonLeMode) {
  const std::string texte = "Salle A\r\nApporter\n\rle TP\rfin";
  struct Cas {
    int32_t mode, ligne;
    const char* attendu;
  };
  const Cas cas[] = {
      {0, 0, "Salle A\r\nApporter\n\rle TP\rfin"},
      {1, 0, "Salle A / Apporter / le TP / fin"},
      {2, 0, "Salle A"},
      {3, 2, "le TP"},
      {3, 9, "Salle A\r\nApporter\n\rle TP\rfin"},
  };
  for (const Cas& k : cas) EXPECT_EQ(TexteMemoSelonMode(texte, k.mode, k.ligne, " / "), k.attendu) << k.mode;
  bool tronque = false;
  TexteMemoSelonMode("court", 2, 0, " ", &tronque);
  EXPECT_TRUE(tronque);
  EXPECT_EQ(TexteMemoSelonMode(std::string(300, 'x'), 0, 0, " ").size(), 255u) << "held as a short string";
}

TEST_F(AccesCours, EffectifsEtCapacites) {
  using G = TypeGenreRessource;
  // Returns the number it was given, so that a resource can be created and sized in one
  // expression.
  auto avecEffectif = [&](uint32_t n, uint32_t effectif) {
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    r.effectifSaisi = effectif;
    EXPECT_FALSE(Ressources()->ModifierArticle(n, &r));
    return n;
  };
  const uint32_t groupe = avecEffectif(Creer(G::Groupe, "G"), 30);
  const uint32_t c1 = avecEffectif(Creer(G::Classe, "C1"), 20);
  const uint32_t c2 = avecEffectif(Creer(G::Classe, "C2"), 15);
  // Makes C1 part of the group, so that its 20 pupils are not added to the group's 30 where both
  // attend.
  Lier(groupe, c1);
  const uint32_t salle = Salle("S", 1, 32);
  const uint32_t cours = Cours(Sem(1, 10), Sem(1, 10), E::Pose);
  Relation(cours, groupe, Sem(1, 5));
  Relation(cours, c1, Sem(1, 10));
  Relation(cours, c2, Sem(6, 10));
  Relation(cours, salle, Sem(1, 10));

  // Weeks 1-5: the group (its class counted in it), 30; weeks 6-10: 20 + 15.
  XiLire(XiCours, cours);
  // The largest weekly total is kept: 35 from weeks 6 to 10, against 30 in weeks 1 to 5.
  EXPECT_EQ(EffectifCalcule(), 35u);
  std::array<int32_t, 52> excedents;
  uint64_t semaines = 0;
  EXPECT_TRUE(SemainesSurEffectif(cours, Sem(1, 52), 0, excedents, semaines));
  EXPECT_EQ(semaines, Sem(6, 10));
  // The array starts at 0, so index 5 is week 6: 35 pupils for 32 places leave 3 too many.
  EXPECT_EQ(excedents[5], 3);
  // The limit is inclusive: an excess of 3 is within 3 but not within 2.
  EXPECT_TRUE(ExcedentBorne(3, excedents, Sem(1, 52)));
  EXPECT_FALSE(ExcedentBorne(2, excedents, Sem(1, 52)));
  // Without C2, weeks 6 to 10 fall to 20 pupils, and weeks 1 to 5 stay at 30, both under 32.
  EXPECT_FALSE(SemainesSurEffectif(cours, Sem(1, 52), c2, excedents, semaines)) << "C2 left out";
  // A room without capacity bounds nothing.
  const uint32_t ouverte = Salle("Cour", 1, 0);
  Relation(cours, ouverte, Sem(6, 10));
  EXPECT_FALSE(SemainesSurEffectif(cours, Sem(1, 52), 0, excedents, semaines));
}

TEST_F(AccesCours, CoursAffichesEtArticlesReferences) {
  const uint32_t a = Cours(Sem(1, 10), Sem(1, 10), E::Pose);
  const uint32_t b = Cours(Sem(1, 10), Sem(1, 10), E::APoser);
  auto vues = [&](uint32_t n, bool filtre, bool periode, bool extraction, uint32_t site) {
    TypeCoursXi c;
    TCours::Lire(n, c);
    c.site = site;
    EXPECT_FALSE(Cours()->ModifierArticle(n, &c));
    // The view flags live in memory only: set in the store directly.
    XiLireDans(XiCours, n, &c);
    c.filtre = filtre;
    c.periode = periode;
    c.extraction = extraction;
    XiModifierArticle(XiCours, n, &c);
  };
  vues(a, true, true, true, 0);
  vues(b, true, true, false, 7);
  EXPECT_EQ(NombreCours(), 1u);
  EXPECT_EQ(NombreCoursAffiches(), 2u);
  // Course a has its extraction flag set and is placed; b has it clear and is to be placed. Asking
  // for a clear flag therefore finds b, and finds no placed course.
  EXPECT_EQ(NombreCoursSelonFiltres(true, true, false, E::APoser), 1u);
  EXPECT_FALSE(ExisteCoursSelonFiltres(true, true, false, E::Pose));
  TCardinalDynArray liste;
  EXPECT_EQ(CoursDuSite(7, liste), 1u);
  EXPECT_EQ(liste, (TCardinalDynArray{b}));

  // The period flag recomputed by the course table's hook.
  CrochetsCours().CoursVisibleSurDomaine = [b](const TypeCoursXi& c) { return c.site != 7; };
  liste = {a, b, 999};
  FiltrerCoursVisibles(liste);
  // Removed before the checks, because the hook is shared by the whole program and TearDown does
  // not reset it.
  CrochetsCours().CoursVisibleSurDomaine = nullptr;
  EXPECT_EQ(liste, (TCardinalDynArray{a}));
  // The count falls from 2 to 1, so the filtering also changed the stored period flag of b and not
  // just the list.
  EXPECT_EQ(NombreCoursAffiches(), 1u);
}

}  // namespace
}  // namespace vt::essai
