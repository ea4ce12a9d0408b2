// The automatic placement's results held fixed: a few bases drawn from a
// fixed seed are placed (with and without the resolution of failures) and
// every course's state, place and weeks must come out as recorded. Work on
// the cost of the placement must leave these untouched; a deliberate change
// of behaviour records them again (VT_AFFICHER_RESULTATS=1 prints them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>

#include "data/relations/RelationsCours.h"
#include "domain/placement/Placement.h"
#include "solver/search/EvaluationRecherche.h"
#include "solver/search/MondeRechercheBase.h"
#include "solver/search/Pilotes.h"
#include "solver/search/PlacementAuto.h"
#include "tests/solver/engine/BaseEvaluation.h"
#include "tests/solver/search/PortsEssai.h"

namespace vt {
namespace {

using essai::Sem;
using E = TypeEtatCours;
using G = TypeGenreRessource;

// A linear congruential generator written out here so that its sequence depends on the seed alone
// and not on a standard library. The product wraps modulo 2^32, and the upper 16 bits are used.
// From seed 7 the state becomes 3429651764, whose upper half is 52332, so Suivant(5) gives 2. The
// argument must not be zero.
struct TTirage {
  uint32_t graine;
  uint32_t Suivant(uint32_t n) {
    graine = graine * 1103515245u + 12345u;
    return (graine >> 16) % n;
  }
};

// One recorded base. The seed and the two counts decide what Peupler creates, the flags go to
// PlacerAutomatiquement, and the expected text is what Resultats must return, preceded by a line
// break.
struct TCasBase {
  const char* nom;
  uint32_t graine;
  int32_t cours;       // courses to place
  int32_t places;      // pre-placed courses, one of them locked
  uint32_t drapeaux;   // of the automatic placement
  const char* attendu;
};

// Gives each recorded case a fresh real base with the placement ports installed over it. The test
// fills the base with Peupler, runs the automatic placement and reads the outcome back with
// Resultats.
class ResultatsFiges : public essai::BaseEvaluation, public ::testing::WithParamInterface<TCasBase> {
 protected:
  void SetUp() override {
    BaseEvaluation::SetUp();
    // The base must exist first, because the port keeps the pointer returned by Cours() for its
    // writes.
    essai::InstallerPortPlacementEssai(Cours(), uint32_t(Jours * Places));
    // The courses on the course's own resources, so that a placement sends
    // them to be counted again.
    TypePortPlacement port = PortPlacement();
    // Goes from the course to its relations, from each relation to its resource, and from there to
    // the relations of that resource in the given weeks. The set removes courses met through
    // several resources and returns them in ascending order, which keeps the recount order stable.
    // The course itself is not filtered out.
    port.CoursDesRessources = [](uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
      std::set<uint32_t> lies;
      TCardinalDynArray relations;
      TRelationCours::RelationsDuCours(cours, relations);
      for (uint32_t n : relations) {
        TypeRelationCoursXi r{};
        // A relation that cannot be read is passed over, so it contributes no courses.
        if (!TRelationCours::Lire(n, r)) continue;
        TCardinalDynArray autres;
        TRelationCours::RelationsDeLaRessourceSurDomaine(r.ressource, semaines.Semaines(), autres);
        for (uint32_t a : autres) {
          TypeRelationCoursXi ra{};
          if (TRelationCours::Lire(a, ra)) lies.insert(ra.cours);
        }
      }
      return std::vector<uint32_t>(lies.begin(), lies.end());
    };
    InstallerPortPlacement(port);
    InstallerEvaluationCoursRecherche();
  }
  void TearDown() override {
    // The ports go before the base, in the reverse of SetUp, because their functions hold a
    // pointer into it.
    essai::RetirerPortsRechercheEssai();
    BaseEvaluation::TearDown();
  }

  // Teachers, classes and rooms (two of them in a group) shared by courses
  // of 1 to 3 places on all four weeks or on two of them, with whole days
  // and half days away and a few wishes, so that courses compete, some
  // split their weeks and some find no place.
  void Peupler(const TCasBase& cas) {
    // One generator feeds everything below. Adding, removing or moving a draw shifts all the later
    // ones and so changes the whole base, which makes the recorded results useless.
    TTirage t{cas.graine};
    std::vector<uint32_t> profs, classes, salles;
    for (int i = 0; i < 5; ++i) profs.push_back(Creer(G::Professeur, "P" + std::to_string(i)));
    for (int i = 0; i < 4; ++i) classes.push_back(Creer(G::Classe, "C" + std::to_string(i)));
    const uint32_t groupe = Salle("GS", 2);
    for (int i = 0; i < 3; ++i) salles.push_back(Salle("S" + std::to_string(i)));
    // The group is linked to itself as well as to its rooms. The third room stays outside it, so a
    // course on the group competes with those on the first two rooms only.
    Lier(groupe, groupe);
    Lier(groupe, salles[0]);
    Lier(groupe, salles[1]);
    for (uint32_t p : profs)
      for (int k = 0; k < 3; ++k) {
        // The start falls on one of the first twelve places of the day and the end 2 to 9 places
        // later. For instance, draws of 4 and 3 give places 4 to 9 of that day. Two draws in three
        // make it an absence and the others a wish.
        const uint32_t jour = t.Suivant(uint32_t(Jours)), debut = jour * Places + t.Suivant(12);
        Disponibilite(false, p, t.Suivant(3) ? GRDisponibilite : GRVoeu, debut, debut + 2 + t.Suivant(8),
                      t.Suivant(2) ? Sem(1, 4) : Sem(2, 3));
      }
    for (uint32_t c : classes)
      for (int k = 0; k < 2; ++k) {
        const uint32_t jour = t.Suivant(uint32_t(Jours));
        // A class is away for the whole day, from its first place to its last. Both draws may fall
        // on the same day, in which case the class loses only one.
        Disponibilite(false, c, GRDisponibilite, jour * Places, jour * Places + Places - 1, Sem(1, 4));
      }
    // The full span is listed twice so that half of the draws give weeks 1 to 4 and a quarter goes
    // to each half of them.
    const uint64_t semaines[] = {Sem(1, 4), Sem(1, 4), Sem(1, 2), Sem(3, 4)};
    // One teacher and one class, then a draw among five: 0 to 2 add that room, 3 adds the group
    // and 4 adds no room at all.
    auto ressources = [&] {
      std::vector<uint32_t> r = {profs[t.Suivant(uint32_t(profs.size()))], classes[t.Suivant(uint32_t(classes.size()))]};
      const uint32_t s = t.Suivant(5);
      if (s < 3) r.push_back(salles[s]);
      if (s == 3) r.push_back(groupe);
      return r;
    };
    // These courses are created before the ones to place, so they take the first numbers, and the
    // locked one is course 1. Nothing here checks that they are compatible with one another.
    for (int i = 0; i < cas.places; ++i) {
      const uint32_t c = CoursA(int32_t(t.Suivant(uint32_t(Jours))), int32_t(t.Suivant(17)),
                                int32_t(1 + t.Suivant(3)), semaines[t.Suivant(4)], ressources(),
                                i == 0 ? E::Impose : E::Pose);
      (void)c;
    }
    for (int i = 0; i < cas.cours; ++i) {
      const uint32_t c = CoursA(0, 0, int32_t(1 + t.Suivant(3)), semaines[t.Suivant(4)], ressources(), E::APoser);
      // CoursA creates the course at the first place of the week; the number just past the last
      // place is then written to say that it stands nowhere. This is the 120 seen in the recorded
      // lines of courses left unplaced.
      Modifier(c, [](TypeCoursXi& x) { x.place = uint32_t(Jours * Places); });
      // About one course in four gets a wish of its own over a whole day. The first argument is
      // true here because the number is that of a course, where it was false for teachers and
      // classes.
      if (t.Suivant(4) == 0) {
        const uint32_t debut = t.Suivant(uint32_t(Jours)) * Places;
        Disponibilite(true, c, GRVoeu, debut, debut + Places - 1, Sem(1, 4));
      }
    }
  }

  // Every course: number, state, place and weeks, one to a line.
  std::string Resultats() {
    std::ostringstream s;
    TMondeRechercheBase monde;
    for (uint32_t n : monde.TousLesCours()) {
      TypeCoursXi x{};
      // A course that cannot be read leaves no line, so it shows up as a difference from the
      // recorded text.
      if (!TCours::Lire(n, x)) continue;
      // The weeks are written in hexadecimal, and the stream has to return to decimal before the
      // next line, or the following numbers and places would come out in hexadecimal too.
      s << n << ' ' << int(x.etat) << ' ' << x.place << ' ' << std::hex
        << x.domaineCours.semaines.Semaines() << std::dec << '\n';
    }
    return s.str();
  }
};

// Each line reads number, state, place and week mask, where week w is bit w: 1e is weeks 1 to 4, 6
// is weeks 1 and 2, and 18 is weeks 3 and 4. State 1 is the locked course, 2 a placed one and 0
// one left unplaced, so "15 0 120 1e" is course 15 without a place. The last two bases have the
// same size but different seeds, so they do not measure what the resolution of failures gains.
const TCasBase Cas[] = {
    {"leger", 7, 30, 6, 0, R"(
1 1 110 1e
2 2 34 1e
3 2 36 1e
4 2 33 18
5 2 31 1e
6 2 27 1e
7 2 81 18
8 2 20 1e
9 2 21 6
10 2 80 18
11 2 31 6
12 2 81 6
13 2 28 18
14 2 24 1e
15 2 40 1e
16 2 29 6
17 2 33 1e
18 2 81 18
19 2 26 1e
20 2 84 18
21 2 28 18
22 2 36 18
23 2 86 18
24 2 81 18
25 2 28 1e
26 2 28 6
27 2 24 1e
28 2 30 1e
29 2 33 1e
30 2 39 1e
31 2 84 1e
32 2 87 6
33 2 35 18
34 2 32 1e
35 2 36 6
36 2 21 1e
)"},
    {"dense", 11, 170, 10, 0, R"(
1 1 36 1e
2 2 99 1e
3 2 86 18
4 2 63 6
5 2 52 1e
6 2 118 6
7 2 26 1e
8 2 18 1e
9 2 8 1e
10 2 48 18
11 2 30 18
12 2 6 18
13 2 76 1e
14 2 60 1e
15 0 120 1e
16 2 69 6
17 2 82 6
18 2 102 1e
19 2 14 18
20 2 90 6
21 2 83 18
22 2 41 18
23 2 43 1e
24 2 104 1e
25 2 49 1e
26 2 78 1e
27 2 87 1e
28 2 98 1e
29 2 20 6
30 2 13 1e
31 2 60 1e
32 2 49 1e
33 2 106 1e
34 2 88 1e
35 2 94 18
36 2 116 1e
37 2 14 6
38 2 89 1e
39 2 33 1e
40 2 69 1e
41 0 120 6
42 2 117 18
43 2 84 6
44 2 82 18
45 2 76 18
46 2 23 6
47 2 114 1e
48 2 63 18
49 2 43 18
50 2 113 1e
51 2 95 1e
52 2 63 18
53 2 16 1e
54 2 94 18
55 2 82 18
56 2 71 18
57 2 48 18
58 2 37 6
59 2 9 1e
60 2 37 6
61 2 90 1e
62 2 85 6
63 2 106 1e
64 2 63 6
65 2 74 1e
66 2 92 1e
67 2 94 1e
68 2 116 1e
69 2 82 6
70 2 37 18
71 2 11 6
72 2 86 18
73 2 84 18
74 2 80 1e
75 2 80 1e
76 2 74 1e
77 2 66 1e
78 2 65 6
79 2 95 6
80 2 37 18
81 2 113 1e
82 2 90 18
83 2 109 6
84 2 100 1e
85 2 71 6
86 2 54 1e
87 2 16 1e
88 2 98 1e
89 2 3 6
90 2 48 6
91 2 112 1e
92 2 108 1e
93 2 0 1e
94 2 108 6
95 2 114 1e
96 2 82 6
97 2 66 6
98 2 112 6
99 2 100 1e
100 2 84 18
101 2 3 18
102 2 91 1e
103 2 101 1e
104 2 23 18
105 2 96 1e
106 2 40 1e
107 2 117 6
108 2 58 1e
109 2 103 1e
110 2 33 6
111 2 92 1e
112 2 117 1e
113 2 46 6
114 2 35 6
115 2 66 18
116 2 88 6
117 2 23 18
118 2 14 18
119 2 84 18
120 2 118 1e
121 2 30 1e
122 2 106 1e
123 2 26 1e
124 2 10 6
125 2 12 18
126 2 89 1e
127 2 109 1e
128 2 66 1e
129 2 63 18
130 2 92 6
131 2 60 1e
132 2 64 18
133 2 107 1e
134 2 11 1e
135 2 52 1e
136 2 101 1e
137 2 46 18
138 2 55 6
139 2 27 1e
140 0 120 1e
141 2 109 18
142 2 63 6
143 2 117 18
144 2 46 6
145 2 65 18
146 2 109 6
147 2 94 6
148 2 103 1e
149 2 103 1e
150 2 36 1e
151 2 23 6
152 2 91 18
153 2 55 1e
154 2 58 1e
155 2 96 1e
156 2 33 18
157 2 27 1e
158 2 87 1e
159 2 96 1e
160 2 20 18
161 2 24 18
162 2 18 1e
163 2 85 6
164 2 80 1e
165 2 117 6
166 2 62 1e
167 2 111 1e
168 2 85 18
169 0 120 1e
170 2 109 18
171 2 81 1e
172 2 71 1e
173 2 69 18
174 0 120 1e
175 2 6 6
176 2 94 6
177 2 10 18
178 2 88 1e
179 2 100 1e
180 2 20 1e
)"},
    {"solveur", 23, 170, 10, PA_ResoudreEchecs, R"(
1 1 76 1e
2 2 28 1e
3 2 0 18
4 2 90 6
5 2 61 18
6 2 30 1e
7 2 21 6
8 2 35 1e
9 2 2 6
10 2 85 1e
11 2 17 1e
12 2 118 1e
13 2 29 1e
14 2 43 18
15 2 7 1e
16 2 60 1e
17 2 63 6
18 2 66 6
19 2 58 1e
20 2 69 18
21 2 63 1e
22 2 75 1e
23 2 108 1e
24 2 25 1e
25 2 63 18
26 2 12 1e
27 2 75 1e
28 2 111 6
29 2 67 1e
30 2 55 18
31 2 43 1e
32 2 9 1e
33 2 107 1e
34 2 15 1e
35 2 78 1e
36 2 64 18
37 2 73 1e
38 2 1 1e
39 2 6 6
40 2 45 6
41 2 73 6
42 2 22 1e
43 2 37 18
44 2 26 18
45 2 80 1e
46 2 51 1e
47 2 93 6
48 2 28 18
49 2 102 1e
50 2 69 1e
51 2 64 6
52 2 79 1e
53 2 66 18
54 2 48 6
55 2 36 1e
56 2 40 1e
57 2 41 1e
58 2 32 6
59 2 0 18
60 2 13 1e
61 2 72 1e
62 2 56 6
63 2 63 18
64 2 107 6
65 2 64 1e
66 2 117 6
67 2 43 18
68 2 12 6
69 2 13 1e
70 2 111 6
71 2 46 18
72 2 24 1e
73 2 15 1e
74 2 56 6
75 2 37 6
76 2 10 1e
77 2 20 18
78 2 57 18
79 2 15 18
80 2 46 6
81 2 100 1e
82 2 13 18
83 2 18 6
84 2 40 1e
85 2 18 18
86 2 83 1e
87 2 91 1e
88 2 30 18
89 2 43 6
90 2 37 1e
91 2 113 6
92 2 0 1e
93 2 34 18
94 2 78 1e
95 2 49 1e
96 2 55 18
97 2 13 6
98 2 53 18
99 2 77 1e
100 2 101 18
101 2 75 1e
102 2 16 1e
103 2 105 18
104 2 43 6
105 2 30 6
106 2 65 1e
107 2 66 1e
108 2 102 1e
109 2 82 1e
110 2 49 1e
111 2 105 1e
112 2 46 18
113 2 55 6
114 2 116 6
115 2 68 1e
116 2 19 1e
117 0 120 1e
118 2 60 6
119 2 105 18
120 2 72 1e
121 2 11 1e
122 2 37 1e
123 2 90 18
124 2 7 18
125 2 76 1e
126 2 102 18
127 2 12 18
128 2 23 18
129 2 69 1e
130 2 108 1e
131 2 7 18
132 2 35 1e
133 2 20 18
134 2 111 18
135 0 120 1e
136 2 51 1e
137 2 49 1e
138 2 113 1e
139 2 68 1e
140 2 66 18
141 2 0 18
142 2 114 1e
143 2 71 1e
144 2 3 18
145 2 27 6
146 2 46 6
147 2 32 18
148 2 57 6
149 0 120 1e
150 2 5 18
151 2 26 6
152 2 32 18
153 2 9 6
154 2 61 1e
155 2 59 1e
156 2 52 1e
157 2 88 1e
158 2 3 18
159 2 114 1e
160 2 53 6
161 2 57 18
162 2 28 1e
163 2 26 18
164 2 3 18
165 2 78 1e
166 2 95 1e
167 2 33 1e
168 2 40 18
169 2 55 1e
170 2 117 18
171 2 116 18
172 2 96 18
173 2 5 18
174 2 24 18
175 2 17 1e
176 2 61 6
177 2 19 18
178 2 105 6
179 2 10 1e
180 0 120 18
)"},
};

TEST_P(ResultatsFiges, ThePlacementsStayAsRecorded) {
  const TCasBase& cas = GetParam();
  // The base must be filled before the placement runs, and Resultats is read only afterwards, from
  // the base itself rather than from anything the placement returns.
  Peupler(cas);
  TMondeRechercheBase monde;
  TProgressionSansFenetre progression;
  // The weeks cover exactly the span from which Peupler draws, so no course falls outside the
  // calculation.
  PlacerAutomatiquement(monde, &progression, cas.drapeaux, TypeDomaineHebdomadaire::Plage(1, 4));
  const std::string r = Resultats();
  // Only the presence of the variable counts, so a value of 0 prints as well. Printing comes
  // before the comparison, which makes the new text available even when the test fails.
  if (std::getenv("VT_AFFICHER_RESULTATS")) std::printf("[%s]\n%s", cas.nom, r.c_str());
  // The recorded text opens on a line of its own.
  EXPECT_EQ(r, std::string(cas.attendu).substr(1));
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores, as GoogleTest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(Bases, ResultatsFiges, ::testing::ValuesIn(Cas),
                         [](const ::testing::TestParamInfo<TCasBase>& i) { return std::string(i.param.nom); });

}  // namespace
}  // namespace vt
