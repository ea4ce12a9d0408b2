// Each kind of constraint the converter keeps, on a small instance of its
// own: kept and counted, held by the stripped instance, held by our
// placement of the converted base, and a placement that breaks it is
// caught by the checker. The kinds it drops, with why. The conversion
// command's counts, and a refused instance that leaves nothing behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include "solver/search/MondeRechercheBase.h"
#include "solver/search/PlacementAuto.h"
#include "tests/tools/fet/DossierEssai.h"
#include "tools/fet/ConversionFet.h"

namespace vt::fet {
namespace {

// Three days of four hours; S1 and S2 make up Y1 (20 students), Y2 (30) has
// no groups. Activities: 1 (T1, Y1, tag Lab), 2 (T1, Y1), 3 (T2, S1, two
// hours, tag Lab), 4 (T2, Y2). R2 holds 20, V is a virtual room.
std::string Instance(const std::string& temps, const std::string& espace, int32_t jours = 3) {
  // Seven names, so jours can go up to 7. The default 3 makes Lun, Mar and Mer days 0, 1 and 2,
  // the numbers used by the placements and messages below.
  const char* noms[] = {"Lun", "Mar", "Mer", "Jeu", "Ven", "Sam", "Dim"};
  std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<fet version=\"6.8.5\"><Days_List>";
  for (int32_t j = 0; j < jours; ++j) t += std::string("<Day><Name>") + noms[j] + "</Name></Day>";
  // Hours 8h to 11h are hours 0 to 3. Each added constraint is spliced in after the compulsory one
  // of its list, so index 0 of contraintesTemps and contraintesEspace is the compulsory one and a
  // test's own constraints start at index 1.
  return t + R"(</Days_List>
<Hours_List><Hour><Name>8h</Name></Hour><Hour><Name>9h</Name></Hour><Hour><Name>10h</Name></Hour><Hour><Name>11h</Name></Hour></Hours_List>
<Subjects_List><Subject><Name>Math</Name></Subject><Subject><Name>Art</Name></Subject></Subjects_List>
<Activity_Tags_List><Activity_Tag><Name>Lab</Name></Activity_Tag></Activity_Tags_List>
<Teachers_List><Teacher><Name>T1</Name></Teacher><Teacher><Name>T2</Name></Teacher></Teachers_List>
<Students_List>
<Year><Name>Y1</Name><Number_of_Students>20</Number_of_Students>
  <Group><Name>G1</Name><Number_of_Students>20</Number_of_Students>
    <Subgroup><Name>S1</Name><Number_of_Students>10</Number_of_Students></Subgroup>
    <Subgroup><Name>S2</Name><Number_of_Students>10</Number_of_Students></Subgroup></Group></Year>
<Year><Name>Y2</Name><Number_of_Students>30</Number_of_Students></Year>
</Students_List>
<Activities_List>
<Activity><Teacher>T1</Teacher><Subject>Math</Subject><Activity_Tag>Lab</Activity_Tag><Students>Y1</Students><Duration>1</Duration><Id>1</Id><Active>true</Active></Activity>
<Activity><Teacher>T1</Teacher><Subject>Math</Subject><Students>Y1</Students><Duration>1</Duration><Id>2</Id><Active>true</Active></Activity>
<Activity><Teacher>T2</Teacher><Subject>Art</Subject><Activity_Tag>Lab</Activity_Tag><Students>S1</Students><Duration>2</Duration><Id>3</Id><Active>true</Active></Activity>
<Activity><Teacher>T2</Teacher><Subject>Art</Subject><Students>Y2</Students><Duration>1</Duration><Id>4</Id><Active>true</Active></Activity>
</Activities_List>
<Rooms_List>
<Room><Name>R1</Name><Capacity>40</Capacity><Virtual>false</Virtual></Room>
<Room><Name>R2</Name><Capacity>20</Capacity><Virtual>false</Virtual></Room>
<Room><Name>V</Name><Capacity>40</Capacity><Virtual>true</Virtual></Room>
</Rooms_List>
<Time_Constraints_List><ConstraintBasicCompulsoryTime><Weight_Percentage>100</Weight_Percentage></ConstraintBasicCompulsoryTime>
)" + temps + R"(</Time_Constraints_List>
<Space_Constraints_List><ConstraintBasicCompulsorySpace><Weight_Percentage>100</Weight_Percentage></ConstraintBasicCompulsorySpace>
)" + espace + "</Space_Constraints_List></fet>\n";
}

// A constraint's text: its kind, weight 100% unless given, and its fields.
std::string C(const std::string& genre, const std::string& champs, const char* poids = "100") {
  // Nothing is escaped: champs goes in as raw XML, which lets callers nest the output of the
  // helpers below in it. poids is text and is written as given.
  return "<" + genre + "><Weight_Percentage>" + poids + "</Weight_Percentage>" + champs + "<Active>true</Active></" +
         genre + ">\n";
}
// Writes one element per (day, hour) pair, in the order given. The tag names are parameters
// because each kind of list names its element, day and hour differently. Days and hours must be
// names that Instance declares, such as Lun and 10h; an empty list gives an empty string.
std::string Heures(const char* element, const char* jour, const char* heure,
                   std::initializer_list<std::pair<const char*, const char*>> creneaux) {
  std::string t;
  // The first piece is made a std::string because two character literals cannot be added; the rest
  // of the chain then appends to it.
  for (auto [j, h] : creneaux)
    t += std::string("<") + element + "><" + jour + ">" + j + "</" + jour + "><" + heure + ">" + h + "</" + heure +
         "></" + element + ">";
  return t;
}
// Serves teachers, student sets and rooms alike: their constraints differ in the field that names
// the owner, not in this list.
std::string Indispos(std::initializer_list<std::pair<const char*, const char*>> creneaux) {
  return Heures("Not_Available_Time", "Day", "Hour", creneaux);
}
// Hours at which an activity may begin. Plages below lists time slots under other tag names, so
// the two cannot be swapped in a constraint.
std::string Departs(std::initializer_list<std::pair<const char*, const char*>> creneaux) {
  return Heures("Preferred_Starting_Time", "Preferred_Starting_Day", "Preferred_Starting_Hour", creneaux);
}
std::string Plages(std::initializer_list<std::pair<const char*, const char*>> creneaux) {
  return Heures("Preferred_Time_Slot", "Preferred_Day", "Preferred_Hour", creneaux);
}
// An empty argument leaves its filter open: T2 with no duration covers activities 3 and 4, T2 with
// duration 2 covers activity 3 alone, and the tag Lab alone covers 1 and 3. The students and
// subject filters are left open in every use.
const std::string Filtres(const char* prof, const char* etiquette, const char* duree) {
  return std::string("<Teacher_Name>") + prof + "</Teacher_Name><Students_Name/><Subject_Name/><Activity_Tag_Name>" +
         etiquette + "</Activity_Tag_Name><Duration>" + duree + "</Duration>";
}

// The base class gives each test a folder of its own, so fixed file names cannot clash between
// tests. The cases looped over inside one test do share them: base.vlt is removed after each
// placement and allegee.fet is written again by each case.
class GenresFet : public Dossier {
 protected:
  // The parse is checked with EXPECT because a gtest ASSERT returns without a value and so cannot
  // stand in a function that returns one. After a parse failure the caller carries on with the
  // instance as it was left.
  TInstance Lire(const std::string& texte) {
    TInstance i;
    std::string erreur;
    EXPECT_TRUE(i.LireTexte(texte, erreur)) << erreur;
    return i;
  }
  // Our automatic placement of the converted instance, as the user runs it.
  TPlacement PlacerConverti(const TInstance& i, const TTri& tri) {
    // Declared outside the block so that it outlives the conversion, the base and the search
    // world, which are all destroyed before the file is removed.
    TPlacement p;
    {
      // The order matters: convert, build the world, place, then read the result back through the
      // same conversion and the same base object that Convertir filled in.
      TConvertisseur conversion;
      // Set before Convertir, with a path inside the test's folder so that TearDown removes
      // whatever is written there.
      conversion.GarderUtilisateurs(Chemin("utilisateurs"));
      TBaseConvertie base;
      std::string erreur;
      // A failed conversion is reported here and yields an empty placement, so the callers' count
      // of placed activities fails as well. This return skips the removal of base.vlt below;
      // TearDown then clears the folder.
      if (!conversion.Convertir(i, tri, Chemin("base.vlt"), base, erreur)) {
        ADD_FAILURE() << erreur;
        return p;
      }
      TMondeRechercheBase monde;
      TProgressionSansFenetre progression;
      // Asks for week 1 alone: the instance describes a single week, so one week is enough to read
      // a placement back.
      PlacerAutomatiquement(monde, &progression, PA_ResoudreEchecs, TypeDomaineHebdomadaire::Plage(1, 1));
      p = conversion.Placement(base);
    }
    // Runs once the block has closed, so the next case can convert to the same path without
    // finding this base there.
    std::filesystem::remove(Chemin("base.vlt"));
    return p;
  }
};

// One constraint, or two that need each other, with a placement that breaks it. The side left
// empty holds just its compulsory constraint.
struct TCasGarde {
  std::string temps, espace;
  TPlacement mauvais;  // breaks the constraint
  // Part of the message the checker must give for mauvais. It also labels the case in the test's
  // output.
  const char* attendu;
};

// Both placements are checked against the instance read back from the stripped file, not against
// the one first parsed. A constraint lost or altered on the way to disk would therefore show as a
// missing violation in the last step.
TEST_F(GenresFet, AKeptKindIsHeldByBothProgramsAndChecked) {
  // Placements map an activity to its day and hour, both from 0, and optionally a room: {1, {1,
  // 0}} would put activity 1 on Mar at 8h. S1 belongs to Y1, so it attends activities 1, 2 and 3,
  // which last 1 + 1 + 2 = 4 hours; hence the "works 4 hours" messages when all three fall on day
  // 0.
  const TCasGarde cas[] = {
      {C("ConstraintTeacherNotAvailableTimes", "<Teacher>T1</Teacher>" + Indispos({{"Lun", "8h"}, {"Lun", "9h"}})), "",
       {{1, {0, 0}}}, "teacher T1 is busy at a time it is not available (day 0 hour 0)"},
      {C("ConstraintStudentsSetNotAvailableTimes",
         "<Students>G1</Students>" + Indispos({{"Mar", "8h"}, {"Mar", "9h"}, {"Mar", "10h"}, {"Mar", "11h"}})),
       "", {{3, {1, 0}}}, "students set S1 is busy at a time it is not available (day 1 hour 0)"},
      {C("ConstraintBreakTimes", Heures("Break_Time", "Day", "Hour", {{"Lun", "10h"}})), "", {{4, {0, 2}}},
       "activity 4 is placed over a break"},
      {C("ConstraintTeacherMaxHoursDaily", "<Teacher_Name>T1</Teacher_Name><Maximum_Hours_Daily>1</Maximum_Hours_Daily>"),
       "", {{1, {0, 0}}, {2, {0, 1}}}, "teacher T1 works 2 hours on day 0, more than 1"},
      {C("ConstraintTeachersMaxDaysPerWeek", "<Max_Days_Per_Week>1</Max_Days_Per_Week>"), "",
       {{1, {0, 0}}, {2, {1, 0}}}, "teacher T1 works 2 days, more than 1"},
      {C("ConstraintStudentsSetMaxHoursDaily", "<Students>Y1</Students><Maximum_Hours_Daily>2</Maximum_Hours_Daily>"),
       "", {{1, {0, 0}}, {2, {0, 1}}, {3, {0, 2}}}, "students set S1 works 4 hours on day 0, more than 2"},
      {C("ConstraintStudentsMaxHoursDaily", "<Maximum_Hours_Daily>3</Maximum_Hours_Daily>"), "",
       {{1, {0, 0}}, {2, {0, 1}}, {3, {0, 2}}}, "students set S1 works 4 hours on day 0, more than 3"},
      {C("ConstraintStudentsMaxDaysPerWeek", "<Max_Days_Per_Week>2</Max_Days_Per_Week>"), "",
       {{1, {0, 0}}, {2, {1, 0}}, {3, {2, 0}}}, "students set S1 works 3 days, more than 2"},
      {C("ConstraintMinDaysBetweenActivities", "<Activity_Id>1</Activity_Id><Activity_Id>2</Activity_Id><MinDays>1</MinDays>"),
       "", {{1, {0, 0}}, {2, {0, 1}}}, "activities 1 and 2 are less than 1 days apart"},
      // 1 and 4 share neither students nor teacher.
      {C("ConstraintMinDaysBetweenActivities", "<Activity_Id>1</Activity_Id><Activity_Id>4</Activity_Id><MinDays>1</MinDays>"),
       "", {{1, {0, 0}}, {4, {0, 1}}}, "activities 1 and 4 are less than 1 days apart"},
      {C("ConstraintActivitiesNotOverlapping", "<Activity_Id>1</Activity_Id><Activity_Id>4</Activity_Id>"), "",
       {{1, {0, 0}}, {4, {0, 0}}}, "activities 1 and 4 overlap"},
      {C("ConstraintActivitiesSameStartingTime", "<Activity_Id>1</Activity_Id><Activity_Id>4</Activity_Id>"), "",
       {{1, {0, 0}}, {4, {0, 1}}}, "activity 4 does not start with the others of its set"},
      {C("ConstraintActivityPreferredStartingTime",
         "<Activity_Id>4</Activity_Id><Preferred_Day>Mer</Preferred_Day><Preferred_Hour>9h</Preferred_Hour>"),
       "", {{4, {0, 0}}}, "activity 4 is not at its imposed time"},
      {C("ConstraintActivityPreferredStartingTime", "<Activity_Id>4</Activity_Id><Preferred_Day>Mar</Preferred_Day>"), "",
       {{4, {0, 0}}}, "activity 4 is not at its imposed time"},
      // Two hours long: barring Lun 9h and 10h bars the starts Lun 9h and 10h only.
      {C("ConstraintActivityPreferredStartingTimes",
         "<Activity_Id>3</Activity_Id>" + Departs({{"Lun", "8h"}, {"Mar", "10h"}})),
       "", {{3, {0, 1}}}, "activity 3 is outside its preferred times"},
      {C("ConstraintActivityPreferredTimeSlots",
         "<Activity_Id>3</Activity_Id>" + Plages({{"Mar", "8h"}, {"Mar", "9h"}, {"Mar", "10h"}, {"Mar", "11h"}})),
       "", {{3, {0, 0}}}, "activity 3 is outside its preferred times"},
      {C("ConstraintActivitiesPreferredTimeSlots",
         Filtres("", "Lab", "") + Plages({{"Lun", "8h"}, {"Lun", "9h"}, {"Lun", "10h"}, {"Lun", "11h"}, {"Mar", "8h"},
                                         {"Mar", "9h"}, {"Mar", "10h"}, {"Mar", "11h"}})),
       "", {{1, {2, 0}}}, "activity 1 is outside its preferred times"},
      // The duration filter leaves activity 4 (T2, one hour) free.
      {C("ConstraintActivitiesPreferredStartingTimes", Filtres("T2", "", "2") + Departs({{"Mer", "8h"}})), "",
       {{3, {0, 0}}}, "activity 3 is outside its preferred times"},
      // 1 and 4 share nothing but the room.
      {"",
       C("ConstraintActivityPreferredRoom", "<Activity_Id>4</Activity_Id><Room>R1</Room>") +
           C("ConstraintActivityPreferredRoom", "<Activity_Id>1</Activity_Id><Room>R1</Room>"),
       {{1, {0, 0}}, {4, {0, 0}}}, "room R1 has 2 activities at day 0 hour 0"},
      {"", C("ConstraintActivityTagPreferredRoom", "<Activity_Tag>Lab</Activity_Tag><Room>R1</Room>"),
       {{1, {0, 0, "R2"}}}, "activity 1 is in room R2, not in R1"},
      {"",
       C("ConstraintRoomNotAvailableTimes", "<Room>R1</Room>" + Indispos({{"Mer", "8h"}, {"Mer", "9h"}, {"Mer", "10h"},
                                                                         {"Mer", "11h"}})) +
           C("ConstraintActivityPreferredRoom", "<Activity_Id>4</Activity_Id><Room>R1</Room>"),
       {{4, {2, 0}}}, "room R1 is busy at a time it is not available (day 2 hour 0)"},
  };
  std::string erreur;
  for (const TCasGarde& c : cas) {
    SCOPED_TRACE(c.attendu);
    const TInstance i = Lire(Instance(c.temps, c.espace));
    const TTri tri = Trier(i);
    EXPECT_TRUE(tri.abandonnees.empty()) << ::testing::PrintToString(tri.abandonnees);
    const auto temps = CompterParGenre(i, tri, false), espace = CompterParGenre(i, tri, true);
    // The empty key holds the totals over all kinds, on the time side and on the space side.
    EXPECT_EQ(temps.at("").abandonneesDures + espace.at("").abandonneesDures, 0);
    // The totals include the compulsory constraints. A case with one time constraint has 2 on the
    // time side and 1 on the space side, so 3 must be kept as hard.
    EXPECT_EQ(temps.at("").gardeesDures + espace.at("").gardeesDures, int32_t(i.contraintesTemps.size() + i.contraintesEspace.size()));

    // The stripped instance holds it, unchanged.
    ASSERT_TRUE(EcrireInstanceAllegee(i, tri, Chemin("allegee.fet"), erreur)) << erreur;
    TInstance a;
    ASSERT_TRUE(a.Lire(Chemin("allegee.fet"), erreur)) << erreur;
    // Only the numbers are compared here; what the constraints say is tested by the two runs of
    // the checker on this instance below.
    EXPECT_EQ(a.contraintesTemps.size(), i.contraintesTemps.size());
    EXPECT_EQ(a.contraintesEspace.size(), i.contraintesEspace.size());

    // Our placement of the converted base places everything and holds it.
    const TPlacement p = PlacerConverti(i, tri);
    // The four activities of Instance. A failed conversion returns an empty placement and is
    // caught here too.
    EXPECT_EQ(p.size(), 4u);
    const TRapport r = Verifier(a, p);
    EXPECT_TRUE(r.Valide()) << ::testing::PrintToString(r.violations);
    // Tested apart from Valide, so that a constraint the checker lists as not verified fails the
    // case even when no violation is reported.
    EXPECT_TRUE(r.nonVerifiees.empty()) << ::testing::PrintToString(r.nonVerifiees);

    // The bad placements give only the activities that matter to the constraint, so the expected
    // message is searched for among the violations and their number is not tested.
    const TRapport x = Verifier(a, c.mauvais);
    EXPECT_TRUE(std::any_of(x.violations.begin(), x.violations.end(),
                            [&](const std::string& v) { return v.find(c.attendu) != std::string::npos; }))
        << ::testing::PrintToString(x.violations);
  }
}

// A students set's daily maximum holds for each of its subgroups apart: an
// activity of one subgroup does not count for the other. One day of two
// hours, Y1 at most 2 hours: S1 takes 1 and 3, S2 takes 2 and 3, so each
// subgroup has its 2 hours while the year as a whole has 3.
TEST_F(GenresFet, AYearsDailyMaximumCountsEachSubgroupApart) {
  // The grid leaves no slack. Activity 3 takes all of Y1, so it shares no hour with 1 or 2; these
  // have different teachers and subgroups and can run together. With two hours in all, 3 must have
  // one to itself and 1 and 2 must share the other.
  const std::string texte = R"(<?xml version="1.0" encoding="UTF-8"?>
<fet version="6.8.5"><Days_List><Day><Name>Lun</Name></Day></Days_List>
<Hours_List><Hour><Name>8h</Name></Hour><Hour><Name>9h</Name></Hour></Hours_List>
<Subjects_List><Subject><Name>Math</Name></Subject></Subjects_List>
<Teachers_List><Teacher><Name>T1</Name></Teacher><Teacher><Name>T2</Name></Teacher></Teachers_List>
<Students_List><Year><Name>Y1</Name><Number_of_Students>20</Number_of_Students>
  <Group><Name>G1</Name><Number_of_Students>20</Number_of_Students>
    <Subgroup><Name>S1</Name><Number_of_Students>10</Number_of_Students></Subgroup>
    <Subgroup><Name>S2</Name><Number_of_Students>10</Number_of_Students></Subgroup></Group></Year></Students_List>
<Activities_List>
<Activity><Teacher>T1</Teacher><Subject>Math</Subject><Students>S1</Students><Duration>1</Duration><Id>1</Id><Active>true</Active></Activity>
<Activity><Teacher>T2</Teacher><Subject>Math</Subject><Students>S2</Students><Duration>1</Duration><Id>2</Id><Active>true</Active></Activity>
<Activity><Teacher>T1</Teacher><Subject>Math</Subject><Students>Y1</Students><Duration>1</Duration><Id>3</Id><Active>true</Active></Activity>
</Activities_List><Rooms_List/>
<Time_Constraints_List><ConstraintBasicCompulsoryTime><Weight_Percentage>100</Weight_Percentage></ConstraintBasicCompulsoryTime>
)" + C("ConstraintStudentsSetMaxHoursDaily", "<Students>Y1</Students><Maximum_Hours_Daily>2</Maximum_Hours_Daily>") +
                             R"(</Time_Constraints_List><Space_Constraints_List/></fet>
)";
  const TInstance i = Lire(texte);
  const TTri tri = Trier(i);
  EXPECT_TRUE(tri.abandonnees.empty()) << ::testing::PrintToString(tri.abandonnees);
  // The only placement: 3 first, then 1 and 2 together.
  EXPECT_TRUE(Verifier(i, {{3, {0, 0}}, {1, {0, 1}}, {2, {0, 1}}}).Valide());
  // The same limit must survive conversion: if the base counted the year's three hours together
  // against the maximum of 2, one activity would stay unplaced and the count below would fall
  // short.
  const TPlacement p = PlacerConverti(i, tri);
  EXPECT_EQ(p.size(), 3u);
  // Checked against the parsed instance directly, as nothing was dropped and no stripped file is
  // written in this test.
  const TRapport r = Verifier(i, p);
  EXPECT_TRUE(r.Valide()) << ::testing::PrintToString(r.violations);
}

// Activities of several durations under one set of allowed starts: each is
// barred the hours that leave it exactly those starts for its own duration;
// an activity under two such constraints is barred the hours of both.
TEST_F(GenresFet, AllowedStartsBarEachDurationItsOwnHours) {
  // T2 teaches 3 (two hours) and 4 (one hour); both may start Monday at 8h
  // or 9h, and 4 also only Monday at 9h or Tuesday at 8h.
  const TInstance i = Lire(Instance(
      C("ConstraintActivitiesPreferredStartingTimes", Filtres("T2", "", "") + Departs({{"Lun", "8h"}, {"Lun", "9h"}})) +
          C("ConstraintActivityPreferredStartingTimes",
            "<Activity_Id>4</Activity_Id>" + Departs({{"Lun", "9h"}, {"Mar", "8h"}})),
      ""));
  // Barred hours are numbered day x 4 + hour, so 3 is Lun 11h and 4 is Mar 8h. Activity 3 lasts
  // two hours and may start at 0 or 1, so hours 0, 1 and 2 must stay open. Barring 3 rules out a
  // start at 2, and barring 4 to 11 closes the other two days.
  const TTri t = Trier(i);
  // Index 0 is the compulsory constraint, so 1 and 2 are the two given above, in that order.
  ASSERT_TRUE(t.gardees[1]);
  ASSERT_TRUE(t.gardees[2]);
  // Two hours from 10h would end at noon: only 11h on Monday need be barred.
  EXPECT_EQ(t.heuresInterdites.at(3), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // For a single hour, the first constraint allows 0 and 1 and bars 2 to 11; the second allows 1
  // and 4 and bars 0, 2, 3 and 5 to 11. Together they leave only hour 1, Lun 9h.
  EXPECT_EQ(t.heuresInterdites.at(4), (std::vector<int32_t>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // An activity that no such constraint covers has no entry at all, rather than an empty list, so
  // a lookup must allow for a missing key.
  EXPECT_EQ(t.heuresInterdites.count(1), 0u);
}

TEST_F(GenresFet, AKindWithoutCounterpartIsDroppedWithWhy) {
  // Exactly one of temps and espace is filled in each case, as the test tells from an empty temps
  // which side to count.
  struct Cas {
    std::string temps, espace;
    const char* motif;
  };
  // Figures behind three of the reasons: activity 3 starting at 8h or 10h needs all four hours of
  // Lun open, which also lets it start at 9h; R2 holds 20 while Y2 has 30 students; activity 1
  // carries the tag Lab and already requires R1 when the tag asks for R2.
  const Cas cas[] = {
      {C("ConstraintTeacherMaxGapsPerWeek", "<Teacher_Name>T1</Teacher_Name><Max_Gaps>0</Max_Gaps>"), "",
       "ConstraintTeacherMaxGapsPerWeek: no counterpart"},
      {C("ConstraintMinDaysBetweenActivities", "<Activity_Id>1</Activity_Id><Activity_Id>2</Activity_Id><MinDays>2</MinDays>"),
       "", "ConstraintMinDaysBetweenActivities: more than one day apart"},
      {C("ConstraintMinDaysBetweenActivities", "<Activity_Id>1</Activity_Id><Activity_Id>2</Activity_Id><MinDays>1</MinDays>",
         "95"),
       "", "ConstraintMinDaysBetweenActivities: weight below 100% (a preference)"},
      // Lun 9h is barred alone: an unavailable hour would bar 8h or 10h too.
      {C("ConstraintActivityPreferredStartingTimes",
         "<Activity_Id>3</Activity_Id>" + Departs({{"Lun", "8h"}, {"Lun", "10h"}})),
       "",
       "ConstraintActivityPreferredStartingTimes: starting times of a longer activity that unavailable hours cannot bar "
       "alone"},
      {"", C("ConstraintActivityPreferredRoom", "<Activity_Id>4</Activity_Id><Room>R2</Room>"),
       "ConstraintActivityPreferredRoom: the room is smaller than the students of one of its activities"},
      {"", C("ConstraintActivityPreferredRoom", "<Activity_Id>4</Activity_Id><Room>V</Room>"),
       "ConstraintActivityPreferredRoom: unknown or virtual room"},
      {"",
       C("ConstraintActivityPreferredRoom", "<Activity_Id>1</Activity_Id><Room>R1</Room>") +
           C("ConstraintActivityTagPreferredRoom", "<Activity_Tag>Lab</Activity_Tag><Room>R2</Room>"),
       "ConstraintActivityTagPreferredRoom: another room is already required of one of its activities"},
      {"",
       C("ConstraintActivityPreferredRooms",
         "<Activity_Id>4</Activity_Id><Number_of_Preferred_Rooms>2</Number_of_Preferred_Rooms><Preferred_Room>R1</"
         "Preferred_Room><Preferred_Room>R2</Preferred_Room>"),
       "ConstraintActivityPreferredRooms: no counterpart"},
  };
  std::string erreur;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.motif);
    const TInstance i = Lire(Instance(c.temps, c.espace));
    const TTri tri = Trier(i);
    // Fatal, because the lines below read the first entry of the map. Its key is a pair of kind
    // and reason, which joined by a colon gives the text of motif.
    ASSERT_EQ(tri.motifs.size(), 1u) << ::testing::PrintToString(tri.abandonnees);
    EXPECT_EQ(tri.motifs.begin()->first.first + ": " + tri.motifs.begin()->first.second, c.motif);
    const std::string genre = tri.motifs.begin()->first.first;
    const bool espace = c.temps.empty();
    const TCompteGenre compte = CompterParGenre(i, tri, espace).at(genre);
    // Hard and soft are added because the case with weight 95 counts as soft and the others as
    // hard.
    EXPECT_EQ(compte.abandonneesDures + compte.abandonneesSouples, 1);
    // The stripped instance does not hold it.
    ASSERT_TRUE(EcrireInstanceAllegee(i, tri, Chemin("allegee.fet"), erreur)) << erreur;
    TInstance a;
    ASSERT_TRUE(a.Lire(Chemin("allegee.fet"), erreur)) << erreur;
    // Asks that the kind be wholly absent, which holds because no case keeps another constraint of
    // the dropped kind. The case with two rooms fits since the one it keeps is of a different
    // kind. The stripped instance is sorted afresh, as the first sort describes the constraints of
    // i.
    EXPECT_EQ(CompterParGenre(a, Trier(a), espace).count(genre), 0u);
  }
}

TEST_F(GenresFet, TheCommandPrintsTheCountsAndARefusedInstanceLeavesNothing) {
  // Two dropped, one at 100% and one at 50%, and one kept. With the compulsory one that makes 2
  // hard time constraints kept, 1 hard and 1 soft dropped. The "no counterpart" line expects 1,
  // not 2: the constraint at 50% is not counted under that reason.
  const std::string temps =
      C("ConstraintTeacherMaxGapsPerWeek", "<Teacher_Name>T1</Teacher_Name><Max_Gaps>0</Max_Gaps>") +
      C("ConstraintTeacherMaxGapsPerWeek", "<Teacher_Name>T2</Teacher_Name><Max_Gaps>0</Max_Gaps>", "50") +
      C("ConstraintTeacherNotAvailableTimes", "<Teacher>T1</Teacher>" + Indispos({{"Lun", "8h"}}));
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the command reads it.
  std::ofstream(Chemin("i.fet")) << Instance(temps, "");
  std::ostringstream sortie, erreurs;
  ASSERT_EQ(ConvertirInstance(Chemin("i.fet"), Chemin("b.vlt"), Chemin("a.fet"), Chemin("u"), sortie, erreurs), 0)
      << erreurs.str();
  const std::string texte = sortie.str();
  // The line break at the end of each text is part of the match, so a line that goes on with more
  // text does not pass.
  for (const char* ligne : {"time constraints: kept 2 hard, 0 soft; dropped 1 hard, 1 soft\n",
                            "space constraints: kept 1 hard, 0 soft; dropped 0 hard, 0 soft\n",
                            "      1  ConstraintTeacherMaxGapsPerWeek: no counterpart\n"})
    EXPECT_NE(texte.find(ligne), std::string::npos) << ligne << " in\n" << texte;
  // The line for the kind itself is found by its start and the word "kept", so the test does not
  // depend on the padding between them. Searching backwards from position 0 is a test for a
  // prefix, and the two leading spaces keep the more deeply indented reason line out.
  std::istringstream lignes(texte);
  std::string l;
  // Without this flag the test would pass if the line were never printed, since the check inside
  // the loop would not run.
  bool trouvee = false;
  while (std::getline(lignes, l))
    if (l.rfind("  ConstraintTeacherMaxGapsPerWeek ", 0) == 0 && l.find(" kept ") != std::string::npos) {
      trouvee = true;
      // Here the padding of the numbers does count: the text must match to the space.
      EXPECT_NE(l.find("kept    0 hard    0 soft; dropped    1 hard    1 soft"), std::string::npos) << l;
    }
  EXPECT_TRUE(trouvee) << texte;
  EXPECT_TRUE(std::filesystem::exists(Chemin("a.fet")));

  // Seven days do not fit our grid: no stripped instance, no base, no users.
  std::filesystem::create_directory(Chemin("refus"));
  // A subfolder of its own keeps the files of the successful run out of the listing below. It has
  // to exist first, as opening a file for writing does not create folders.
  std::ofstream(Chemin("refus/i.fet")) << Instance(temps, "", 7);
  // New streams, so that nothing printed by the first run can satisfy the checks on the refusal.
  std::ostringstream s2, e2;
  EXPECT_EQ(ConvertirInstance(Chemin("refus/i.fet"), Chemin("refus/b.vlt"), Chemin("refus/a.fet"), Chemin("refus/u"),
                              s2, e2),
            3);
  EXPECT_NE(e2.str().find("7 days"), std::string::npos) << e2.str();
  std::vector<std::string> restants;
  // The listing does not go into subfolders, but a folder left behind would itself appear as an
  // entry. Its order is unspecified, which is harmless when a single entry is expected.
  for (const auto& f : std::filesystem::directory_iterator(Chemin("refus"))) restants.push_back(f.path().filename());
  // Comparing the whole list catches a leftover under any name, not just the three output paths
  // given to the command.
  EXPECT_EQ(restants, std::vector<std::string>{"i.fet"});
}

}  // namespace
}  // namespace vt::fet
