// The columns of the course list: what a cell shows for a course (a table of
// states, failure reasons, families, dates and rights), which columns a user
// gets, and a head-count typed in place on an offscreen list reaching the
// course service.

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "ui/lists/labels/FormatsAffichage.h"
#include "screens/courses/colonnes/CellulesCours.h"
#include "screens/courses/colonnes/ColonnesCours.h"
#include "screens/courses/colonnes/InstallationColonnesCours.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "domain/textes/TextesCours.h"
#include "tests/domain/relations/BaseRelations.h"
#include "solver/search/MondeRechercheBase.h"
#include "domain/ParametresTaches.h"
#include "domain/acces/AccesCours.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/InstallationColonnes.h"
#include "ui/lists/core/ListeAbstraite.h"
#include "ui/lists/skin/ListeColonnes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "tests/screens/courses/colonnes/FrappeEnLigne.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using E = TypeEtatCours;
using P = TypeParenteCours;

// Builds a course record in memory only, zeroed apart from state, kinship and failure reason, the
// latter going into travail[0]. The list tests further down use another Cours, which takes weeks
// and returns a number that TCours::Lire can read.
TypeCoursXi Cours(E etat, P parente = P::CoursSimple, uint8_t raison = 0) {
  TypeCoursXi c{};
  c.etat = uint8_t(etat);
  c.parente = uint8_t(parente);
  c.travail[0] = raison;
  return c;
}

// Colour follows the state alone, while picture and key also need a reason and the failed state:
// reason 1 on a course still to place gives neither. Reason 1 is the red picture, reasons 2 and 4
// the green one.
TEST(CellulesCours, StatesReasonsAndPicturesAsATable) {
  // The consultation flag reaches the picture only: in the row with reason 8 it empties the
  // picture while the key stays.
  struct Cas {
    E etat;
    uint8_t raison;
    bool consultation;
    uint32_t couleur;
    std::string image, cle;
  };
  const std::vector<Cas> cas{
      {E::EnEchec, 1, false, 0x0000FF, "i+Rouge", "EcrCoursAucuneSolutionRaison1 EcrCoursAucuneSolutionRaison2"},
      {E::EnEchec, 2, false, 0x0000FF, "i+Vert", "EcrCoursAucunePlageLibrePeutContenirCours"},
      {E::EnEchec, 4, false, 0x0000FF, "i+Vert", "EcrCoursDebordementMHHSalle_S"},
      {E::EnEchec, 8, true, 0x0000FF, "", "EcrCoursTropCoursMêmeMatière/NombreJours"},
      {E::EnEchec, 0, false, 0x0000FF, "", ""},
      {E::APoser, 1, false, 0xFF0000, "", ""},
      {E::NonPlacable, 0, false, 0x808080, "", ""},
      {E::Pose, 0, false, 0x000000, "", ""},
      {E::Impose, 0, false, 0x000000, "", ""},
  };
  for (const Cas& k : cas) {
    // The trace packs state and reason in one number, the reason being the last two digits, so a
    // failing row can be found from the output.
    SCOPED_TRACE(int(k.etat) * 100 + k.raison);
    EXPECT_EQ(CouleurEtatCours(uint8_t(k.etat)), k.couleur);
    EXPECT_EQ(ImageRaisonEchec(uint8_t(k.etat), k.raison, k.consultation), k.image);
    // Every row is asked with genre 5, which shows only in reason 4, whose key ends in Salle_S.
    // Reasons 1, 2 and 8 have keys without a genre.
    EXPECT_EQ(CleRaisonEchec(uint8_t(k.etat), k.raison, 5), k.cle);
  }
  // The resource's genre picks one of the eighteen whole keys.
  EXPECT_EQ(CleRaisonEchec(uint8_t(E::EnEchec), 3, 0), "EcrCoursPasAssezPlacesDisponiblesEnseignant_S");
  EXPECT_EQ(CleRaisonEchec(uint8_t(E::EnEchec), 5, 4), "EcrCoursDebordementMHJOption_S");
  EXPECT_EQ(CleRaisonEchec(uint8_t(E::EnEchec), 5, 9), "") << "an unknown genre gives no key";
}

TEST(CellulesCours, SharedValuesBarsLettersAndTexts) {
  // Father shows a value only when its sons share it, a son only when they do not.
  EXPECT_TRUE(ValeurPartageeAffichee(uint8_t(P::CoursPere), true));
  EXPECT_FALSE(ValeurPartageeAffichee(uint8_t(P::CoursPere), false));
  EXPECT_FALSE(ValeurPartageeAffichee(uint8_t(P::CoursFils), true));
  EXPECT_TRUE(ValeurPartageeAffichee(uint8_t(P::CoursFils), false));
  EXPECT_TRUE(ValeurPartageeAffichee(uint8_t(P::CoursSimple), false));

  // Bit 4 takes precedence over bit 2: 4 | 2 does not give the colour of 2 alone, and no bit at
  // all gives a third colour.
  EXPECT_EQ(CouleurBarreDuree(4 | 2), 0x5913EAu);
  EXPECT_EQ(CouleurBarreDuree(2), 0x1094F7u);
  EXPECT_EQ(CouleurBarreDuree(0), 0xE8B753u);

  // The same record is altered step by step from here, so each check depends on the fields left by
  // the lines before it.
  TypeCoursXi c = Cours(E::Pose);
  c.coursMobile = 1;
  c.fractionnement = uint8_t(TypeFractionnement::Superposable);
  EXPECT_EQ(LettreMobilite(c), "C");
  c.fractionnement = uint8_t(TypeFractionnement::SansSuperposition);
  EXPECT_EQ(LettreMobilite(c), "M");
  EXPECT_EQ(ImageFractionnement(c), "CoursVariable");
  // coursMobile and fractionnement are still set here; being a son is enough to hide both the
  // letter and the picture.
  c.parente = uint8_t(P::CoursFils);
  EXPECT_EQ(LettreMobilite(c), "");
  EXPECT_EQ(ImageFractionnement(c), "");
  // The record is rebuilt so that it is a simple course again, and its state is what hides the
  // letter. The rebuild clears coursMobile, hence setting it once more.
  c = Cours(E::NonPlacable);
  c.coursMobile = 1;
  EXPECT_EQ(LettreMobilite(c), "");
  EXPECT_EQ(ImageFractionnement(c), "");

  // A head-count typed as letters is 0 (kept as it stands).
  for (auto [texte, valeur] : std::vector<std::pair<std::string, uint32_t>>{
           {"25", 25}, {" 7 ", 7}, {"abc", 0}, {"12a", 0}, {"", 0}, {"99999999999", 0}})
    EXPECT_EQ(EffectifDepuisTexte(texte), valeur) << texte;

  // Dates: nothing before 1995, the time alone for today.
  const TDateTime aujourdhui = EncoderDate(2026, 12, 14) + 0.5;
  // Dates are counted in days, the fraction being the time: 0.25 is 06:00 and 10.5 / 24 is 10:30.
  EXPECT_EQ(TexteDateModification(EncoderDate(1994, 12, 31) + 0.25, aujourdhui), "");
  // The reference moment is noon and the change is at 10:30, so "today" has to be decided on the
  // whole day, not on equal values.
  EXPECT_EQ(TexteDateModification(EncoderDate(2026, 12, 14) + 10.5 / 24, aujourdhui), "10:30");
  EXPECT_EQ(TexteDateModification(EncoderDate(2026, 11, 3) + 8.0 / 24, aujourdhui), "03/11/2026 08:00");
}

// A course without grouping (0) gets no band and does not count as a change. In the first row 3, 3
// take A, the 3 after the 0 is still A, 5 switches to B, and the last 3 switches back to A.
TEST(CellulesCours, GroupingBandsAlternateOnlyWhereTheGroupingChanges) {
  const uint32_t A = BandeRegroupement1, B = BandeRegroupement2;
  EXPECT_EQ(CouleursBandesRegroupement({3, 3, 0, 3, 5, 5, 0, 3}), (std::vector<uint32_t>{A, A, 0, A, B, B, 0, A}));
  // A leading 0 does not use up the first colour: 7 still starts on A and 8 follows on B.
  EXPECT_EQ(CouleursBandesRegroupement({0, 7, 8}), (std::vector<uint32_t>{0, A, B}));
}

TEST(CellulesCours, ColumnsDeclaredByRightsAndSettings) {
  TypeConditionsColonnesCours conditions;
  // Captures the conditions by reference, so each call filters the declarations again with the
  // flags as they stand at that moment.
  auto numeros = [&] {
    std::vector<uint8_t> r;
    for (const auto& d : DeclarationsColonnesCours())
      if (ColonneCoursDeclaree(d, conditions)) r.push_back(d.numero);
    return r;
  };
  auto contient = [](const std::vector<uint8_t>& v, uint8_t n) { return std::find(v.begin(), v.end(), n) != v.end(); };
  // A copy taken under the default conditions, which include the right to see teachers; later
  // changes to the flags do not touch it.
  const auto base = numeros();
  EXPECT_EQ(base.size(), 26u);
  EXPECT_EQ(base.front(), CC_Regroupement);
  EXPECT_TRUE(contient(base, CC_Prof));
  conditions.consulterEnseignants = false;
  EXPECT_FALSE(contient(numeros(), CC_Prof)) << "without the right the teacher column is absent";
  // With all five flags on, four columns join the 26 of the default conditions, making 30.
  conditions = {true, true, true, true, true};
  EXPECT_EQ(numeros().size(), 30u);
  // These identifiers are the names by which the list tests below look up a column and ask for a
  // sort value.
  EXPECT_EQ(IdentifiantColonneCours(CC_Eff), "ColCoursEff");
  EXPECT_EQ(IdentifiantColonneCours(CC_RespecterPause), "ColCoursRespecterPause");
}

// A course list of the base's courses over the real course table.
class ColonnesCoursListe : public BaseRelations, public TEcranListeCours {
 protected:
  void SetUp() override {
    BaseRelations::SetUp();
    ConstruireTableColonnes(false);
    InstallerColonnesCours();
    // Saved after the installation, so TearDown puts back the installed functions. Those not
    // replaced below stay as installed, which the status test relies on when it checks
    // DetailExport.
    sauvees_ = ModificationsColonnesCours();
    // Stands in for the course service: the call is noted and answered as accepted, and the course
    // record is left as it was.
    ModificationsColonnesCours().Effectif = [this](uint32_t c, uint32_t e) {
      appels.emplace_back(c, e);
      return true;
    };
    ModificationsColonnesCours().Informer = [this](const std::string& t) { messages.push_back(t); };
  }
  void TearDown() override {
    // The functions set by the tests capture the fixture or locals of a test body. They are
    // removed here, before the fixture goes, since these ports outlive it and a later call would
    // reach dead objects.
    ModificationsColonnesCours() = sauvees_;
    PortsCellulesCours() = {};
    DetruireTableColonnes();
    BaseRelations::TearDown();
  }
  // Rows count from 1 and a row outside the list gives 0, meaning no course. With lignes = {a, b},
  // row 2 is b, while rows 0 and 3 give 0.
  uint32_t AllerALaLigne(int32_t ligne) override {
    return ligne >= 1 && size_t(ligne) <= lignes.size() ? lignes[size_t(ligne - 1)] : 0;
  }
  TypeContexteCelluleCours Contexte(int32_t, uint32_t cours) override {
    TypeContexteCelluleCours x;
    x.cours = cours;
    return x;
  }
  // Only notes which column was to be redrawn, so a test can check that an entry led to a refresh.
  void Actualiser(uint8_t colonne) override { actualisations.push_back(colonne); }

  // Course numbers in row order; a test fills it with as many entries as the row count it gives to
  // the list.
  std::vector<uint32_t> lignes;
  std::vector<std::pair<uint32_t, uint32_t>> appels;
  std::vector<std::string> messages;
  std::vector<uint8_t> actualisations;
  TModificationsColonnesCours sauvees_;
};

// The debug option puts the memo's record number before the memo in its
// cell; a course without a memo shows nothing more.
TEST_F(ColonnesCoursListe, TheMemoNumberComesFirstWithTheDebugOption) {
  const TypePortAccesCours avant = PortAccesCours();
  TypePortAccesCours port = avant;
  // Knows memo 7 only and answers false for any other number, so a text can come only from a
  // course that really carries that memo.
  port.TexteDuMemo = [](uint32_t memo, std::string& texte) {
    if (memo != 7) return false;
    texte = "Apporter les copies";
    return true;
  };
  InstallerPortAccesCours(std::move(port));
  const uint32_t avec = Cours(Sem(1, 2), Sem(1, 2)), sans = Cours(Sem(1, 2), Sem(1, 2));
  TypeCoursXi x;
  ASSERT_TRUE(TCours::Lire(avec, x));
  x.memo = 7;
  ASSERT_TRUE(XiModifierArticle(XiCours, avec, &x));
  const auto& texte = PortsCellulesCours().TexteMemo;
  EXPECT_EQ(texte(avec), "Apporter les copies");
  TOptionsDebug& options = OptionsDebug();
  // The debug options are shared by the whole program, so they are copied here and put back at the
  // end of the test.
  const TOptionsDebug gardees = options;
  options.NumeroMemoCours = true;
  EXPECT_EQ(texte(avec), "7 > Apporter les copies");
  EXPECT_EQ(texte(sans), "");
  options = gardees;
  InstallerPortAccesCours(avant);
}

TEST_F(ColonnesCoursListe, FathersWithDifferingSonsShowTheirOwnDurations) {
  const uint32_t pere = Cours(Sem(1, 10), Sem(1, 10)), a = Cours(Sem(1, 5), Sem(1, 10)), b = Cours(Sem(6, 10), Sem(1, 10));
  LierFils(pere, a);
  LierFils(pere, b);
  TypeCoursXi x{};
  ASSERT_TRUE(TCours::Lire(pere, x));
  // compactabilite is a set with one bit per value; this leaves the father with the NonEvaluable
  // bit alone.
  x.compactabilite = uint8_t(1u << uint8_t(TypeCompactabilite::NonEvaluable));
  ASSERT_TRUE(XiModifierArticle(XiCours, pere, &x));
  PortsCellulesCours().TexteDuree = [](uint32_t cours) {
    TypeCoursXi c{};
    return TCours::Lire(cours, c) ? std::to_string(c.duree) + "h" : std::string();
  };
  // Reads the record again at each call, so that a change written to the table between two checks
  // shows in the cell.
  auto duree = [&](uint32_t cours) {
    TypeCoursXi c{};
    EXPECT_TRUE(TCours::Lire(cours, c));
    TypeContexteCelluleCours ctx;
    ctx.cours = cours;
    return ContenuCelluleCours(CC_Duree, c, ctx);
  };
  // All three last 2 places: the father shows it, the sons nothing.
  EXPECT_EQ(duree(pere).texte, "2h");
  EXPECT_TRUE(duree(pere).italique);
  EXPECT_EQ(duree(a).texte, "");
  // x is reused and now holds b, no longer the father. Raising b alone to 3 makes the sons differ
  // (2 and 3), so the father's cell empties and each son shows its own.
  ASSERT_TRUE(TCours::Lire(b, x));
  x.duree = 3;
  ASSERT_TRUE(XiModifierArticle(XiCours, b, &x));
  EXPECT_EQ(duree(pere).texte, "");
  EXPECT_EQ(duree(a).texte, "2h");
  EXPECT_EQ(duree(b).texte, "3h");
  EXPECT_EQ(duree(b).retrait, 0) << "quantities are right-aligned, not indented";
  EXPECT_TRUE(duree(b).avecFond) << "split courses are drawn on their family's bar";
}

TEST_F(ColonnesCoursListe, ResourceCellsNameTheResourcesOnTheUsersWeeks) {
  const uint32_t cours = Cours(Sem(1, 10), Sem(1, 10));
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "DUPONT", "DUP");
  const uint32_t classe = Creer(TypeGenreRessource::Classe, "2NDE A", "2A");
  const uint32_t salle = Salle("S12");
  Relation(cours, prof, Sem(1, 10));
  Relation(cours, classe, Sem(1, 10));
  // Weeks 40 to 45 share nothing with the user's weeks 1 to 10 set below, which is why the room's
  // text must come out empty.
  Relation(cours, salle, Sem(40, 45));
  ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::Plage(1, 10));
  InitialiserFormatsAffichage(ParametresUtilisateur().EtatListes());
  const auto& p = PortsCellulesCours();
  // Looks for the short name inside the text instead of comparing the whole, as the exact wording
  // depends on the display formats.
  EXPECT_NE(p.TexteProfesseurs(cours).find("DUP"), std::string::npos) << p.TexteProfesseurs(cours);
  EXPECT_EQ(p.TexteProfesseurs(cours).find("2A"), std::string::npos);
  EXPECT_FALSE(p.TexteDiplomes(cours).empty());
  EXPECT_EQ(p.TexteSalles(cours), "") << "the room is there only outside the user's weeks";
}

// The placed duration counts the placed weeks among the user's; the annual
// duration is duration x sessions (a father sums its sons), which is what
// the sort orders by: a mobile course of 3 sessions, not yet placed over
// its 10 weeks, counts 3.
TEST_F(ColonnesCoursListe, PlacedAndYearlyDurationsAndTextsOfTheOwners) {
  const uint32_t pere = Cours(Sem(1, 10), Sem(1, 10), E::Pose);
  const uint32_t place = Cours(Sem(1, 10), Sem(1, 10), E::Pose);
  const uint32_t nonPlace = Cours(Sem(11, 14), Sem(11, 14), E::APoser);
  const uint32_t mobile = Cours(Sem(1, 10), Sem(1, 10), E::APoser, true);
  LierFils(pere, place);
  LierFils(pere, nonPlace);
  // The father is given 0 sessions of its own, so its yearly figure can come only from its sons.
  for (auto [c, seances] : {std::pair{pere, 0u}, {place, 10u}, {nonPlace, 4u}, {mobile, 3u}}) {
    TypeCoursXi x{};
    ASSERT_TRUE(TCours::Lire(c, x));
    x.duree = 2;
    x.nombreSemaines = seances;
    ASSERT_TRUE(XiModifierArticle(XiCours, c, &x));
  }
  // Half of the placed course's ten weeks, so that the period figure and the yearly one cannot be
  // confused.
  ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::Plage(1, 5));
  const auto& p = PortsCellulesCours();
  struct Cas {
    uint32_t cours;
    uint32_t placesSurPeriode, placesAnnuelles;
  };
  // Figures in places. The placed son has 2 x 5 = 10 on the period and 2 x 10 = 20 on the year,
  // the unplaced one 0 and 8. The father adds them up: 10 and 28. The mobile course has 0 and 2 x
  // 3 = 6.
  const Cas cas[] = {
      {place, 2 * 5, 2 * 10},
      {nonPlace, 0, 2 * 4},
      {pere, 2 * 5, 2 * 14},
      {mobile, 0, 2 * 3},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.cours);
    // The label function takes two units per place: 10 places are passed as 20.
    EXPECT_EQ(p.DureePlaceeSurPeriode(k.cours), LibelleHeure(2 * k.placesSurPeriode));
    EXPECT_EQ(p.DureeAnnuelle(k.cours), LibelleHeure(2 * k.placesAnnuelles));
    // The sort's keys are the figures the cells write.
    EXPECT_EQ(ValeurTriCours("ColCoursDureePlaceeSurPeriode", k.cours), int64_t(k.placesSurPeriode));
    // The yearly sort key is in the doubled unit, 40 for the placed son, whereas the period key
    // above is in places, 10 for the same course.
    EXPECT_EQ(ValeurTriCours("ColCoursDureeAnnuelle", k.cours), int64_t(2 * k.placesAnnuelles));
  }
  // The debugging option shows the course's number and its identifier.
  OptionsDebug().NumeroCoursDansColonne = true;
  TypeCoursXi x{};
  ASSERT_TRUE(TCours::Lire(mobile, x));
  EXPECT_EQ(p.DureePlaceeSurPeriode(mobile), std::to_string(mobile));
  EXPECT_EQ(p.DureeAnnuelle(mobile), std::to_string(x.ident));
  // Switched off again because the option is shared by the program and would replace durations by
  // numbers in later tests.
  OptionsDebug().NumeroCoursDansColonne = false;
  // Texts that read the current course leave the cursor where it was.
  ASSERT_TRUE(XiLire(XiCours, place));
  EXPECT_EQ(p.TexteJourHeure(pere), "") << "a father has no place of its own";
  EXPECT_EQ(p.TexteJourHeure(nonPlace), SupConstNon_placé3.Texte());
  // The two texts just read concern other courses, yet the table's current record must still be
  // the one read before them.
  EXPECT_EQ(XiArticleCourant(XiCours), place);
  EXPECT_EQ(p.NomRegroupement(place), "") << "no grouping";
  EXPECT_EQ(p.TexteProfil(place), "") << "an unprotected course has no owner's group";
  EXPECT_EQ(p.TexteSite(place), "") << "no site without sites";
}

// A failure the placement search explained names the resource it failed
// on, whose genre picks the sentence; the record's own reason comes first.
TEST_F(ColonnesCoursListe, TheStateCellTellsTheFailureTheSearchKept) {
  const uint32_t cours = Cours(Sem(1, 10), Sem(1, 10), E::EnEchec);
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "DUPONT", "DUP");
  const uint32_t salle = Salle("S12");
  InitialiserFormatsAffichage(ParametresUtilisateur().EtatListes());
  TMondeRechercheBase monde;
  // Takes the cell afresh each time, from the record as stored and from whatever failure the
  // search has kept for this course by then.
  auto etat = [&] {
    TypeCoursXi x{};
    EXPECT_TRUE(TCours::Lire(cours, x));
    TypeContexteCelluleCours contexte;
    contexte.cours = cours;
    return ContenuCelluleCours(CC_Etat, x, contexte);
  };
  EXPECT_EQ(etat().bulle, "") << "no failure kept";
  EXPECT_EQ(etat().imageSurImposee, "");

  // The sentence is compared by its beginning only, since the resource's name follows it; resource
  // 0 stands for a reason that names none.
  struct Cas {
    TypeRaisonEchec raison;
    uint32_t ressource;
    std::string debut;
  };
  const Cas cas[] = {
      {TypeRaisonEchec::PasAssezPlacesDisponibles, prof, "Pas assez de places libres pour l'enseignant "},
      {TypeRaisonEchec::DebordementMHJ, salle, "Maximum d'heures journalier dépassé pour la salle "},
      {TypeRaisonEchec::DebordementMMJ, 0, "Trop de cours de la même matière"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(int(k.raison));
    // The same course is written at each turn, so each reason has to replace the one before it.
    monde.EcrireRaisonEchec(cours, k.raison, k.ressource);
    const TypeCelluleCours c = etat();
    // rfind from position 0 finds the text only at the very start, so this means "begins with".
    EXPECT_EQ(c.bulle.rfind(k.debut, 0), 0u) << c.bulle;
    EXPECT_EQ(c.imageSurImposee, "i+Vert");
    if (k.ressource) {
      EXPECT_NE(c.bulle.find(LibelleRessourceSelonListe(k.ressource)), std::string::npos) << c.bulle;
      // The sentence is a pattern with a slot for the name; no slot may be left once the name is
      // in.
      EXPECT_EQ(c.bulle.find("%s"), std::string::npos);
    }
  }
  // The record's reason, when the course carries one, wins.
  TypeCoursXi x{};
  ASSERT_TRUE(TCours::Lire(cours, x));
  // The loop left a reason shown in green. This one is shown in red, so the picture tells which of
  // the two sources was used.
  x.travail[0] = uint8_t(TypeRaisonEchec::AucuneSolution);
  ASSERT_TRUE(XiModifierArticle(XiCours, cours, &x));
  EXPECT_EQ(etat().imageSurImposee, "i+Rouge");
  // The failure kept by the search is not in the course record, so it is overwritten here with an
  // undetermined one.
  monde.EcrireRaisonEchec(cours, TypeRaisonEchec::Indetermine, 0);
}

// The third argument marks the course as protected, the fourth as locked. Kinship refuses without
// a message, and by column: a son refuses duration and pause, a father refuses state but accepts
// the subject. Only the record in memory is altered.
TEST_F(ColonnesCoursListe, ProtectedAndSonRefusals) {
  const uint32_t simple = Cours(Sem(1, 10), Sem(1, 10));
  TypeCoursXi c{};
  ASSERT_TRUE(TCours::Lire(simple, c));
  EXPECT_EQ(RefusModification(CC_Eff, c, true, false), RefusColonneCours::Protege);
  EXPECT_EQ(RefusModification(CC_Eff, c, false, false), RefusColonneCours::Aucun);
  EXPECT_EQ(RefusModification(CC_Duree, c, false, true), RefusColonneCours::Verrouille);
  c.parente = uint8_t(P::CoursFils);
  EXPECT_EQ(RefusModification(CC_Duree, c, false, false), RefusColonneCours::Silencieux);
  EXPECT_EQ(RefusModification(CC_RespecterPause, c, false, false), RefusColonneCours::Silencieux);
  c.parente = uint8_t(P::CoursPere);
  EXPECT_EQ(RefusModification(CC_Etat, c, false, false), RefusColonneCours::Silencieux);
  EXPECT_EQ(RefusModification(CC_Matiere, c, false, false), RefusColonneCours::Aucun);
}


TEST_F(ColonnesCoursListe, HeadCountTypedInPlaceReachesTheService) {
  const uint32_t a = Cours(Sem(1, 10), Sem(1, 10)), b = Cours(Sem(1, 10), Sem(1, 10));
  lignes = {a, b};
  TQLSkinListe liste;
  liste.resize(900, 140);
  // Returns the number of columns declared, the same 26 as under the default conditions.
  const int32_t n = DeclarerColonnesCours(liste, this, {});
  EXPECT_EQ(n, 26);
  liste.Liste()->SetKvdOptions({TKvdOption::AvecModification});
  liste.InitialiserNombreLignes(2, 0, 0);
  liste.show();
  // Display positions count from 1 and cell rectangles from 0, hence the - 1; the check below
  // stops the test before it clicks on a column that is not there.
  const int32_t colonne = liste.Liste()->PositionAffichage(liste.IndiceColonne("ColCoursEff")) - 1;
  ASSERT_GE(colonne, 0);
  // Rows are given from 1, as in AllerALaLigne, and the fixed header rows are skipped. With one
  // header row, row 2 is grid row 1 + 2 - 1 = 2.
  auto doubleClic = [&](int32_t ligne) {
    QWidget* v = liste.Liste()->viewport();
    const QPoint p = liste.Liste()->RectangleCellule(colonne, liste.Liste()->FixedRows() + ligne - 1).center();
    QTest::mouseDClick(v, Qt::LeftButton, Qt::NoModifier, p);
  };
  {
    // Created before the double click that opens the entry and gone at the end of the block, so
    // that each text serves one click only.
    Frappe f({"25"});
    doubleClic(2);
  }
  {
    Frappe f({"douze"});
    doubleClic(1);
  }
  // In order of clicking: row 2 (b) came first. Letters are not refused: "douze" reaches the
  // service as 0.
  EXPECT_EQ(appels, (std::vector<std::pair<uint32_t, uint32_t>>{{b, 25}, {a, 0}}));
  EXPECT_EQ(actualisations, (std::vector<uint8_t>{CC_Eff, CC_Eff}));
  vt::essai::GarderCapture(liste.grab(), "w70_colonnes_cours.png");

  // The hint of the state cell of a failed course tells why.
  TypeCoursXi x{};
  ASSERT_TRUE(TCours::Lire(a, x));
  x.etat = uint8_t(E::EnEchec);
  x.travail[0] = uint8_t(TypeRaisonEchec::TropDeCoursMemeMatiere);
  ASSERT_TRUE(XiModifierArticle(XiCours, a, &x));
  InstallerBullesColonnesCours(liste, this);
  QString nom;
  int32_t largeur = 0;
  // No - 1 this time: the hint functions take the display position counted from 1.
  const int32_t etat = liste.Liste()->PositionAffichage(liste.IndiceColonne("ColCoursEtat"));
  // nom is filled by this call with the column's identifier, and the permission check below needs
  // it.
  EXPECT_EQ(liste.SurAccederHint(&liste, uint32_t(etat), 1, nom, largeur).toStdString(),
            "Trop de jours avec des cours de la même matière.");
  EXPECT_EQ(nom, "ColCoursEtat");
  EXPECT_TRUE(liste.SurAutoriserHint(&liste, 1, nom));

  // A course closed to the user is refused with its message.
  PortsCellulesCours().Ferme = [](uint32_t) { return true; };
  PortsCellulesCours().TexteProprietaire = [](uint32_t) { return std::string("DUPONT"); };
  // Nothing is prepared to be typed, as the refusal must come before any entry opens; the count of
  // calls therefore stays at 2.
  doubleClic(1);
  EXPECT_EQ(appels.size(), 2u);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("DUPONT"), std::string::npos);
}

// The status cell: its picture at the left edge, the detail button at the
// right one; a click on the button opens the course's export detail (a son's
// too), elsewhere it changes the status but on a son.
TEST_F(ColonnesCoursListe, StatusCellDetailButtonAndSonRows) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "Prof");
  const uint32_t pere = Cours(Sem(1, 10), Sem(1, 10), E::Pose);
  const uint32_t fils1 = Cours(Sem(1, 5), Sem(1, 5), E::Pose), fils2 = Cours(Sem(6, 10), Sem(6, 10), E::Pose);
  LierFils(pere, fils1);
  LierFils(pere, fils2);
  for (uint32_t f : {fils1, fils2}) {
    Relation(f, prof, Sem(1, 10));
    TypeCoursXi x{};
    ASSERT_TRUE(TCours::Lire(f, x));
    x.statusExportationVerdane = uint8_t(TypeStatusExportationVerdane::SVD_ExporterKVD);
    ASSERT_TRUE(XiModifierArticle(XiCours, f, &x));
  }
  // Copies of the stored records; c1 also serves to put the first son back after its status is
  // changed for one check.
  TypeCoursXi cp{}, c1{};
  ASSERT_TRUE(TCours::Lire(pere, cp));
  ASSERT_TRUE(TCours::Lire(fils1, c1));
  auto contexte = [](uint32_t cours) {
    TypeContexteCelluleCours x;
    x.cours = cours;
    return x;
  };
  const TypeCelluleCours cellule = ContenuCelluleCours(CC_StatusExport, c1, contexte(fils1));
  EXPECT_EQ(cellule.image, "CoursExportVDCours");
  EXPECT_TRUE(cellule.imageAGauche);
  EXPECT_EQ(cellule.imageDroite, ImageDetailStatusExport);
  EXPECT_EQ(cellule.bulle, "Exporté vers Verdane avec l'emploi du temps") << "its status, nothing blocks it";
  {
    // The new status is both stored and passed to the cell, so that table and argument agree, then
    // the first son's record is restored for the rest of the test.
    TypeCoursXi x = c1;
    x.statusExportationVerdane = uint8_t(TypeStatusExportationVerdane::SVD_NonExporte);
    ASSERT_TRUE(XiModifierArticle(XiCours, fils1, &x));
    EXPECT_EQ(ContenuCelluleCours(CC_StatusExport, x, contexte(fils1)).bulle, "Non exporté vers Verdane");
    ASSERT_TRUE(XiModifierArticle(XiCours, fils1, &c1));
  }
  EXPECT_EQ(ContenuCelluleCours(CC_StatusExport, cp, contexte(pere)).imageDroite, ImageDetailStatusExport)
      << "a father has its sons to detail";
  // The alternate background needs both a son and the right row: the son has it for 2 but not for
  // 3, the father not even for 2.
  EXPECT_TRUE(FondAlterneStatusExport(c1, 2));
  EXPECT_FALSE(FondAlterneStatusExport(c1, 3));
  EXPECT_FALSE(FondAlterneStatusExport(cp, 2));
  ASSERT_TRUE(ModificationsColonnesCours().DetailExport) << "until the detail lands, it says so";

  std::vector<uint32_t> details;
  std::vector<bool> changements;
  // Replaced only after the check above, which needs the installed function; TearDown restores it.
  ModificationsColonnesCours().DetailExport = [&](uint32_t cours) { details.push_back(cours); };
  ModificationsColonnesCours().StatutExport = [&](bool depuisListe) {
    changements.push_back(depuisListe);
    return false;
  };
  lignes = {pere, fils1, fils2};
  TQLSkinListe liste;
  // Very wide, because the clicks are sent to the viewport at the cell's coordinates and the
  // status column has to lie within it.
  liste.resize(2600, 160);
  DeclarerColonnesCours(liste, this, {});
  liste.Liste()->SetKvdOptions({TKvdOption::AvecModification});
  liste.InitialiserNombreLignes(3, 0, 0);
  liste.show();
  const int32_t colonne = liste.Liste()->PositionAffichage(liste.IndiceColonne(QString::fromStdString(IdentifiantColonneCours(CC_StatusExport)))) - 1;
  ASSERT_GE(colonne, 0);
  // Aims 6 pixels inside the right edge for the button, or 6 inside the left edge for the rest of
  // the cell.
  auto clic = [&](int32_t ligne, bool bouton) {
    const QRect r = liste.Liste()->RectangleCellule(colonne, liste.Liste()->FixedRows() + ligne - 1);
    const QPoint p = bouton ? QPoint(r.right() - 6, r.center().y()) : QPoint(r.left() + 6, r.center().y());
    QTest::mouseDClick(liste.Liste()->viewport(), Qt::LeftButton, Qt::NoModifier, p);
  };
  clic(2, true);
  clic(2, false);  // a son's status is changed through its father
  clic(1, false);
  clic(1, true);
  // Of the four clicks, the two on the button give the first son, then the father. Of the two
  // beside it, only the father's asks for a status change, hence a single entry below.
  EXPECT_EQ(details, (std::vector<uint32_t>{fils1, pere}));
  EXPECT_EQ(changements, (std::vector<bool>{true}));
  vt::essai::GarderCapture(liste.grab(), "i128_statut_export.png");
}

}  // namespace
}  // namespace vt::essai
