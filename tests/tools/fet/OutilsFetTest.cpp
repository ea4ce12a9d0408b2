// The converter and the checker of the comparison tools on a small instance
// written for these tests (Petit.fet beside this file).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/users/Utilisateurs.h"
#include "data/matieres/SupRelationMatieres.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "domain/acces/AccesCours.h"
#include "solver/search/MondeRechercheBase.h"
#include "solver/search/PlacementAuto.h"
#include "tests/tools/fet/DossierEssai.h"
#include "tools/fet/ConversionFet.h"

namespace vt::fet {
namespace {

const std::string Petit = std::string(VT_DOSSIER_ESSAIS) + "/Petit.fet";

TInstance Lire(const std::string& chemin) {
  TInstance i;
  std::string erreur;
  EXPECT_TRUE(i.Lire(chemin, erreur)) << erreur;
  return i;
}

using OutilsFet = Dossier;

TEST_F(OutilsFet, TheSortKeepsWhatHasACounterpartAndListsTheRest) {
  const TInstance i = Lire(Petit);
  EXPECT_EQ(i.classes, (std::vector<std::string>{"S1", "S2", "Y2"}));
  EXPECT_EQ(i.activites.size(), 6u) << "the inactive activity is left out";
  const TTri t = Trier(i);
  EXPECT_EQ(t.fusions, (std::vector<std::vector<int32_t>>{{3, 4}}));
  EXPECT_EQ(t.espacements, (std::vector<std::vector<int32_t>>{{1, 2}}));
  const std::vector<std::string> attendues = {
      "ConstraintMinDaysBetweenActivities (Activity_Id 1): weight below 100% (a preference)",
      "ConstraintActivitiesSameStartingTime (Activity_Id 1): durations differ: no single course",
      "ConstraintTeacherNotAvailableTimes (Teacher T2): inactive",
      "ConstraintTeacherMaxGapsPerWeek (Teacher_Name T1): no counterpart",
      "ConstraintMinDaysBetweenActivities (Activity_Id 1): an activity already spaced by another constraint",
      "ConstraintMinDaysBetweenActivities (Activity_Id 3): more than one day apart",
      "ConstraintActivityPreferredRoom (Activity_Id 1): unknown or virtual room",
  };
  EXPECT_EQ(t.abandonnees, attendues);

  // The stripped instance holds the kept constraints only, in their order.
  std::string erreur;
  ASSERT_TRUE(EcrireInstanceAllegee(i, t, Chemin("allegee.fet"), erreur)) << erreur;
  const TInstance a = Lire(Chemin("allegee.fet"));
  std::vector<std::string> genres;
  for (const pugi::xml_node& c : a.contraintesTemps) genres.push_back(c.name());
  EXPECT_EQ(genres, (std::vector<std::string>{
                        "ConstraintBasicCompulsoryTime", "ConstraintMinDaysBetweenActivities",
                        "ConstraintActivitiesSameStartingTime", "ConstraintTeacherNotAvailableTimes",
                        "ConstraintStudentsSetNotAvailableTimes", "ConstraintBreakTimes",
                        "ConstraintActivityPreferredStartingTime", "ConstraintActivityPreferredTimeSlots",
                        "ConstraintTeacherMaxDaysPerWeek", "ConstraintTeachersMaxHoursDaily"}));
  ASSERT_EQ(a.contraintesEspace.size(), 1u) << "the basic space rule, which the other program asks for";
  EXPECT_STREQ(a.contraintesEspace[0].name(), "ConstraintBasicCompulsorySpace");
  EXPECT_TRUE(Trier(a).abandonnees.empty());
  EXPECT_EQ(a.activites.size(), i.activites.size());
}

// An activity's fields, whatever their order: its lists in order, trimmed;
// its students given, else summed over its students sets; an inactive one
// left out.
TEST_F(OutilsFet, AnActivityIsReadWhateverTheOrderOfItsFields) {
  TInstance i;
  std::string erreur;
  ASSERT_TRUE(i.LireTexte(
      "<fet><Days_List><Day><Name>L</Name></Day></Days_List><Hours_List><Hour><Name>8</Name></Hour></Hours_List>"
      "<Students_List><Year><Name>A</Name><Number_of_Students>20</Number_of_Students></Year>"
      "<Year><Name>B</Name><Number_of_Students>12</Number_of_Students></Year></Students_List><Activities_List>"
      "<Activity><Students>A</Students><Duration> 2 </Duration><Teacher> T2 </Teacher><Id>5</Id>"
      "<Subject>Maths</Subject><Students>B</Students><Teacher>T1</Teacher><Activity_Tag>x</Activity_Tag></Activity>"
      "<Activity><Number_Of_Students>7</Number_Of_Students><Id>6</Id><Students>A</Students>"
      "<Active>true</Active></Activity>"
      "<Activity><Id>7</Id><Active>false</Active><Students>A</Students></Activity>"
      "</Activities_List></fet>",
      erreur))
      << erreur;
  ASSERT_EQ(i.activites.size(), 2u);
  const TActivite& a = *i.Activite(5);
  EXPECT_EQ(a.professeurs, (std::vector<std::string>{"T2", "T1"}));
  EXPECT_EQ(a.eleves, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(a.etiquettes, std::vector<std::string>{"x"});
  EXPECT_EQ(a.matiere, "Maths");
  EXPECT_EQ(a.duree, 2);
  EXPECT_EQ(a.effectif, 32);
  EXPECT_EQ(i.Activite(6)->effectif, 7);
  EXPECT_EQ(i.Activite(6)->duree, 1);
  EXPECT_EQ(i.Activite(7), nullptr);
}

TEST_F(OutilsFet, AGridOfMoreDaysThanOursIsRefused) {
  TInstance i;
  std::string erreur;
  std::string texte = "<fet><Days_List>";
  for (int j = 0; j < 7; ++j) texte += "<Day><Name>J" + std::to_string(j) + "</Name></Day>";
  texte += "</Days_List><Hours_List><Hour><Name>1</Name></Hour></Hours_List></fet>";
  ASSERT_TRUE(i.LireTexte(texte, erreur)) << erreur;
  EXPECT_EQ(RefusGrille(i), "7 days, more than the 6 working days of our grid");
  TConvertisseur conversion;
  TBaseConvertie base;
  EXPECT_FALSE(conversion.Convertir(i, Trier(i), Chemin("b.vlt"), base, erreur));
  EXPECT_EQ(erreur, RefusGrille(i));
}

TEST_F(OutilsFet, TheBaseHoldsTheMappingAndOurPlacementPassesTheChecker) {
  std::string erreur;
  const TInstance i = Lire(Petit);
  const TTri t = Trier(i);
  ASSERT_TRUE(EcrireInstanceAllegee(i, t, Chemin("allegee.fet"), erreur)) << erreur;
  TConvertisseur conversion;
  TBaseConvertie base;
  ASSERT_TRUE(conversion.Convertir(i, t, Chemin("base.vlt"), base, erreur)) << erreur;
  // One course per activity, the two starting together merged.
  ASSERT_EQ(base.activitesDuCours.size(), 5u);
  std::map<int32_t, uint32_t> coursDe;
  for (auto& [c, ids] : base.activitesDuCours)
    for (int32_t id : ids) coursDe[id] = c;
  EXPECT_EQ(coursDe[3], coursDe[4]);
  auto ressources = [](uint32_t cours) {
    std::vector<std::string> noms;
    TCardinalDynArray relations;
    TRelationCours::RelationsDuCours(cours, relations);
    for (uint32_t n : relations) {
      TypeRelationCoursXi r{};
      TRelationCours::Lire(n, r);
      TypeRessourceXi x{};
      TRessource::Lire(r.ressource, x);
      noms.push_back(x.nom.Texte());
    }
    std::sort(noms.begin(), noms.end());
    return noms;
  };
  EXPECT_EQ(ressources(coursDe[3]), (std::vector<std::string>{"S1", "S2", "T2", "T3"}));
  EXPECT_EQ(ressources(coursDe[1]), (std::vector<std::string>{"S1", "S2", "T1"})) << "a year covers its subgroups";
  auto cours = [](uint32_t n) {
    TypeCoursXi x{};
    EXPECT_TRUE(TCours::Lire(n, x));
    return x;
  };
  EXPECT_EQ(cours(coursDe[3]).duree, 2u);
  // The spaced activities share a subject of their own, incompatible with itself.
  const uint32_t espace = cours(coursDe[1]).matiere;
  EXPECT_EQ(cours(coursDe[2]).matiere, espace);
  EXPECT_NE(cours(coursDe[6]).matiere, espace);
  // A new subject is incompatible with itself: the others are made compatible.
  EXPECT_TRUE(MatieresIncompatibles(espace, espace));
  EXPECT_FALSE(MatieresIncompatibles(cours(coursDe[6]).matiere, cours(coursDe[6]).matiere));
  // The imposed activity is locked at its place: day 2, hour 0.
  EXPECT_EQ(TypeEtatCours(cours(coursDe[5]).etat), TypeEtatCours::Impose);
  EXPECT_EQ(cours(coursDe[5]).place, 2u * 4u);
  // Teachers' maxima.
  for (auto [nom, jours, heures] : {std::tuple("T1", 2, 3u), std::tuple("T2", 0, 3u)}) {
    ASSERT_TRUE(ChercherRessourceParNomPrenom(TypeGenreRessource::Professeur, nom, "")) << nom;
    EXPECT_EQ(+XiRessource->joursParSemaineMaximum, jours) << nom;
    EXPECT_EQ(+XiRessource->maxHeuresJour, heures) << nom;
  }

  // Our placement places everything, and the checker finds it sound
  // against the stripped instance: every mapped rule is held.
  TMondeRechercheBase monde;
  TProgressionSansFenetre progression;
  PlacerAutomatiquement(monde, &progression, 0, TypeDomaineHebdomadaire::Plage(1, 1));
  const TPlacement p = conversion.Placement(base);
  EXPECT_EQ(p.size(), 6u);
  const TRapport r = Verifier(Lire(Chemin("allegee.fet")), p);
  EXPECT_EQ(r.placees, 6);
  EXPECT_TRUE(r.Valide()) << ::testing::PrintToString(r.violations);
  EXPECT_TRUE(r.nonVerifiees.empty());
  // It is written as the other program writes its output, and read back.
  ASSERT_TRUE(EcrirePlacement(Chemin("placement.xml"), i, p, erreur)) << erreur;
  TPlacement relu;
  ASSERT_TRUE(LirePlacement(Chemin("placement.xml"), i, relu, erreur)) << erreur;
  EXPECT_EQ(relu.size(), p.size());
  conversion.Enregistrer();
  EXPECT_TRUE(std::filesystem::exists(Chemin("base.vlt")));
}

// The placement file is the text the XML writer makes of its document, byte
// for byte, whether or not a day's or an hour's name holds characters the
// writer turns into references, and with no activity at all.
TEST_F(OutilsFet, ThePlacementFileIsWhatTheXmlWriterMakes) {
  auto instance = [](const std::string& jour, const std::string& heure, bool activites) {
    return "<fet><Days_List><Day><Name>" + jour + "</Name></Day><Day><Name>Mardi</Name></Day></Days_List>"
           "<Hours_List><Hour><Name>" + heure + "</Name></Hour><Hour><Name>9h</Name></Hour></Hours_List>"
           "<Students_List><Year><Name>A</Name></Year></Students_List><Activities_List>" +
           (activites ? "<Activity><Id>3</Id><Students>A</Students></Activity>"
                        "<Activity><Id>-7</Id><Students>A</Students></Activity>"
                        "<Activity><Id>12</Id><Students>A</Students></Activity>"
                      : "") +
           "</Activities_List></fet>";
  };
  const struct {
    std::string jour, heure;
    bool activites;
  } cas[] = {{"Lundi", "8h", true}, {"L&amp;M", "8 &lt;h&gt;", true}, {"Lundi", "8h", false}};
  for (const auto& c : cas) {
    TInstance i;
    std::string erreur;
    ASSERT_TRUE(i.LireTexte(instance(c.jour, c.heure, c.activites), erreur)) << erreur;
    // Placed, off the grid, and not placed.
    const TPlacement p = {{3, {1, 0}}, {-7, {0, 5}}};
    pugi::xml_document d;
    pugi::xml_node decl = d.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node racine = d.append_child("Activities_Timetable");
    for (const TActivite& a : i.activites) {
      pugi::xml_node n = racine.append_child("Activity");
      n.append_child("Id").text().set(a.id);
      const bool place = a.id == 3;
      n.append_child("Day").text().set(place ? i.jours[1].c_str() : "");
      n.append_child("Hour").text().set(place ? i.heures[0].c_str() : "");
      n.append_child("Room");
    }
    std::ostringstream attendu;
    d.save(attendu, "\t");
    ASSERT_TRUE(EcrirePlacement(Chemin("p.xml"), i, p, erreur)) << erreur;
    std::ifstream f(Chemin("p.xml"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), attendu.str()) << c.jour;
  }
}

// The base converted once from Petit.fet and kept beside this file: the
// automatic placement's result on it is held fixed, whatever the converter
// becomes. Its grid is not the starting one, and nothing is made before it
// is opened: run alone (as ctest runs each test), it is read in the state a
// process starts with.
TEST_F(OutilsFet, ThePlacementOfTheKeptBaseStaysAsRecorded) {
  for (const auto& f : std::filesystem::directory_iterator(VT_DOSSIER_ESSAIS))
    if (f.path().filename().string().rfind("PetitConverti", 0) == 0)
      std::filesystem::copy_file(f.path(), Chemin(f.path().filename().string()));
  std::string erreur;
  TConvertisseur conversion;
  ASSERT_TRUE(conversion.Ouvrir(Chemin("PetitConverti.vlt"), erreur)) << erreur;
  TMondeRechercheBase monde;
  TProgressionSansFenetre progression;
  PlacerAutomatiquement(monde, &progression, PA_ResoudreEchecs, TypeDomaineHebdomadaire::Plage(1, 1));
  std::ostringstream r;
  for (uint32_t n : monde.TousLesCours()) {
    TypeCoursXi x{};
    if (TCours::Lire(n, x)) r << n << ' ' << int(x.etat) << ' ' << x.place << ' ' << x.domaineCours.semaines.Semaines() << '\n';
  }
  EXPECT_EQ(r.str(), "1 2 5 2\n2 2 4 2\n3 2 9 2\n4 1 8 2\n5 2 4 2\n");
}

TEST_F(OutilsFet, TheUsersAreMadeOnceThenReadFromTheirFile) {
  std::string erreur;
  const TInstance i = Lire(Petit);
  const TTri t = Trier(i);
  const std::string fichier = Chemin("allegee.fet.utilisateurs");
  auto convertir = [&](const std::string& base) {
    TConvertisseur conversion;
    conversion.GarderUtilisateurs(fichier);
    TBaseConvertie b;
    EXPECT_TRUE(conversion.Convertir(i, t, Chemin(base), b, erreur)) << erreur;
    EXPECT_TRUE(UtilisateurCourantEstSuperviseur());
  };
  auto contenu = [&] {
    std::ifstream f(fichier, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  };
  convertir("a.vlt");
  const std::string premier = contenu();
  ASSERT_FALSE(premier.empty());
  EXPECT_EQ(std::filesystem::status(fichier).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // Read, not made again: the digests are salted afresh when made.
  convertir("b.vlt");
  EXPECT_EQ(contenu(), premier);
  // A damaged file is made again.
  std::ofstream(fichier, std::ios::binary | std::ios::trunc) << "damaged";
  convertir("c.vlt");
  EXPECT_NE(contenu(), "damaged");
  EXPECT_FALSE(contenu().empty());
}

TEST_F(OutilsFet, TheCheckerRejectsABrokenPlacement) {
  std::string erreur;
  const TInstance i = Lire(Petit);
  ASSERT_TRUE(EcrireInstanceAllegee(i, Trier(i), Chemin("allegee.fet"), erreur)) << erreur;
  const TInstance a = Lire(Chemin("allegee.fet"));
  // A sound placement: Lun 8h: 6; Lun 9h-10h: 3 and 4; Mar 8h: 1; Mer 8h: 5; Mer 9h: 2.
  const TPlacement bon = {{6, {0, 0}}, {3, {0, 1}}, {4, {0, 1}}, {1, {1, 0}}, {5, {2, 0}}, {2, {2, 1}}};
  const TRapport r = Verifier(a, bon);
  EXPECT_TRUE(r.Valide()) << ::testing::PrintToString(r.violations);
  EXPECT_EQ(r.placees, 6);
  EXPECT_EQ(r.trousEleves + r.trousProfesseurs, 0);

  struct Cas {
    std::vector<std::pair<int32_t, TPosition>> deplacements;
    const char* attendu;
  };
  const Cas cas[] = {
      {{{2, {1, 1}}}, "activities 1 and 2 are less than 1 days apart"},
      {{{1, {0, 2}}}, "students set S1 has 2 activities at day 0 hour 2"},
      {{{2, {0, 1}}}, "teacher T1 is busy at a time it is not available (day 0 hour 1)"},
      {{{4, {1, 1}}}, "activity 4 does not start with the others of its set"},
      {{{5, {2, 2}}}, "activity 5 is not at its imposed time"},
      {{{6, {1, 1}}}, "activity 6 is outside its preferred times"},
      {{{6, {0, 3}}}, "activity 6 is placed over a break"},
      {{{3, {1, 2}}}, "students set S1 is busy at a time it is not available (day 1 hour 3)"},
      {{{6, {2, 0}}}, "students set Y2 has 2 activities at day 2 hour 0"},
      {{{2, {0, 2}}, {3, {1, 1}}, {4, {1, 1}}}, "teacher T1 works 3 days, more than 2"},
      {{{3, {2, 3}}, {4, {2, 3}}}, "activity 3 runs past the end of the day"},
  };
  for (const Cas& c : cas) {
    TPlacement p = bon;
    for (auto [activite, ailleurs] : c.deplacements) p[activite] = ailleurs;
    const TRapport x = Verifier(a, p);
    const bool trouve = std::any_of(x.violations.begin(), x.violations.end(),
                                    [&](const std::string& v) { return v.find(c.attendu) != std::string::npos; });
    EXPECT_TRUE(trouve) << c.attendu << " in " << ::testing::PrintToString(x.violations);
  }

  // T1's day of Mer with a hole: two gaps; an activity left out is not placed.
  TPlacement trous = bon;
  trous[2] = {2, 3};
  trous.erase(6);
  const TRapport t = Verifier(a, trous);
  EXPECT_TRUE(t.Valide()) << ::testing::PrintToString(t.violations);
  EXPECT_EQ(t.placees, 5);
  EXPECT_EQ(t.trousProfesseurs, 2);
}

}  // namespace
}  // namespace vt::fet
