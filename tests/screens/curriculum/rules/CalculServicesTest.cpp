// The teaching services read from a small base (two places an hour, Monday
// to Saturday): the lines of each view, the weeks no resource of the view's
// kind covers, unplaced courses, father courses, the selected weeks, and
// the teachers' grand totals with a teacher who has no course.

#include "screens/curriculum/rules/CalculServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/familles/EnregistrementFamilles.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "tests/ui/grid/week/BaseGrille.h"

namespace vt::essai {
namespace {

using namespace vt::services;
constexpr int64_t HeureCalcul = 3600;

class CalculServices : public BaseGrille {
 protected:
  void EnregistrerAutresTables() override {
    BaseGrille::EnregistrerAutresTables();
    EnregistrerTablesFamillesEtEleves();
  }
  uint32_t Famille(const std::string& nom, TypeGenreFamilles genre) {
    TypeFamilleXi f;
    InitialiserFamille(f);
    f.Nom.Definir(nom);
    f.Genres = TypeGenresFamilles{genre};
    uint32_t n = 0;
    return Table("FAMILLE")->CreerArticle(&f, n) ? 0 : n;
  }
  uint32_t Rubrique(uint32_t famille, const std::string& nom, std::vector<uint32_t> elements, TypeGenreFamilles genre) {
    TypeSousFamilleXi s;
    InitialiserSousFamille(s);
    s.Famille = famille;
    s.Nom.Definir(nom);
    uint32_t n = 0;
    EXPECT_FALSE(Table("SOUSFAMILLE")->CreerArticle(&s, n));
    for (uint32_t e : elements) {
      TypeRelationFamilleXi r{};
      r.Element = e;
      r.Genre = genre;
      r.Famille = famille;
      r.SousFamille = n;
      uint32_t m = 0;
      EXPECT_FALSE(Table("RELATIONFAMILLE")->CreerArticle(&r, m));
    }
    return n;
  }
  // The course lines as "rubric|resource{partial groups}:weeks".
  static std::vector<std::string> Decoupage(const TResultatServices& r) {
    std::vector<std::string> v;
    for (uint32_t n : r.Lignes.Ordre()) {
      const TLigneService& l = r.Lignes.Ligne(n);
      if (l.Niveau != 3) continue;
      const uint32_t res = RessourceDuRang(l.RangRessource);
      std::string t = NomRubriqueDuRang(l.RangRubrique) + "|" + (res ? NomRessource(res) : std::string("-")) + "{";
      for (uint32_t g : l.SousRessources) t += NomRessource(RessourceDuRang(g)) + ",";
      t += "}:";
      for (int w = 1; w <= 52; ++w)
        if ((l.Semaines >> w) & 1u) t += std::to_string(w) + ",";
      v.push_back(t);
    }
    std::sort(v.begin(), v.end());
    return v;
  }
  TResultatServices Calculer(TModeServices mode, uint64_t semaines = Sem(1, 52), bool nonPlaces = true) {
    TParametresCalculServices p;
    p.Vue.Mode = mode;
    p.Vue.Colonnes = {0, CS_Famille, uint8_t(mode == MS_Salles ? CS_Salle : CS_Professeur), CS_Matiere, CS_Diplome};
    p.SemainesCourantes = semaines;
    p.CompterNonPlaces = nonPlaces;
    return CalculerServices(p);
  }
  // The course lines as "resource name:weeks:placed hours:unplaced hours".
  static std::vector<std::string> Details(const TResultatServices& r) {
    std::vector<std::string> v;
    for (uint32_t n : r.Lignes.Ordre()) {
      const TLigneService& l = r.Lignes.Ligne(n);
      if (l.Niveau != 3) continue;
      const uint32_t res = RessourceDuRang(l.RangRessource);
      std::string semaines;
      for (int w = 1; w <= 52; ++w)
        if ((l.Semaines >> w) & 1u) semaines += std::to_string(w) + ",";
      v.push_back((res ? NomRessource(res) : std::string("-")) + ":" + semaines + ":" +
                  std::to_string(l.Enseignee() / HeureCalcul) + ":" + std::to_string(l.NonPlaces() / 60));
    }
    return v;
  }
  void Service(uint32_t professeur, int32_t centiemes) {
    TypeRessourceXi r{};
    ASSERT_TRUE(TRessource::Lire(professeur, r));
    r.prof.quotiteService = centiemes;
    ASSERT_TRUE(XiModifierArticle(XiRessource, professeur, &r));
  }
};

// Four places (two hours) on Monday, weeks 1-4, with the diploma on weeks
// 1-2 only: each view lists its own resource, and the diplomas view a line
// without diploma for weeks 3-4.
TEST_F(CalculServices, LignesParVueEtSemainesSansRessource) {
  const uint32_t c = CoursPlace(2, 4, E::Pose, Sem(1, 4), {salle});
  Relation(c, classe, Sem(1, 2));
  // The teacher's and the room's lines split by the public: the diploma
  // attends weeks 1-2 only.
  EXPECT_EQ(Details(Calculer(MS_Professeurs)), (std::vector<std::string>{"DUPONT:3,4,:4:0", "DUPONT:1,2,:4:0"}));
  EXPECT_EQ(Details(Calculer(MS_Salles)), (std::vector<std::string>{"B12:3,4,:4:0", "B12:1,2,:4:0"}));
  EXPECT_EQ(Details(Calculer(MS_Diplomes)), (std::vector<std::string>{"-:3,4,:4:0", "3A:1,2,:4:0"}));
  // The selected weeks bound everything.
  EXPECT_EQ(Details(Calculer(MS_Diplomes, Sem(2, 3))), (std::vector<std::string>{"-:3,:2:0", "3A:2,:2:0"}));
}

// An unplaced course counts its minutes in the unplaced column, and
// nothing (no line) when unplaced courses are not counted; a father course
// never counts, its son does.
TEST_F(CalculServices, NonPlacesEtCoursPeres) {
  const uint32_t aPlacer = Cours(Sem(1, 4), Sem(1, 4), E::APoser);
  Changer(aPlacer, [](TypeCoursXi& c) { c.nombreSemaines = 4; });
  Relation(aPlacer, prof, Sem(1, 4));
  const TResultatServices avec = Calculer(MS_Professeurs);
  EXPECT_EQ(Details(avec), (std::vector<std::string>{"DUPONT:1,2,3,4,:0:240"})) << "an hour in each of four weeks";
  EXPECT_EQ(avec.Lignes.Totaux().NonPlaces, 4 * HeureCalcul);
  EXPECT_EQ(avec.Lignes.Totaux().Enseignee, 0);
  EXPECT_TRUE(Details(Calculer(MS_Professeurs, Sem(1, 52), false)).empty());

  const uint32_t pere = CoursPlace(2, 4, E::Pose, Sem(1, 2));
  const uint32_t fils = CoursPlace(22, 2, E::Pose, Sem(1, 2));
  LierFils(pere, fils);
  const TResultatServices r = Calculer(MS_Professeurs, Sem(1, 52), false);
  EXPECT_EQ(Details(r), (std::vector<std::string>{"DUPONT:1,2,:2:0"})) << "the son's hour on two weeks";
  EXPECT_EQ(r.CoursLus, 2u) << "the father is not read as a course";
}

// Grand totals of the teachers view: hours once, every teacher's statutory
// service, a teacher without course included.
TEST_F(CalculServices, TotauxGenerauxDesEnseignants) {
  CoursPlace(2, 4, E::Pose, Sem(1, 3));
  Service(prof, 300);
  const uint32_t autre = Creer(G::Professeur, "MARTIN", "MAR");
  Service(autre, 150);
  const TResultatServices r = Calculer(MS_Professeurs);
  EXPECT_EQ(r.Lignes.Totaux().Enseignee, 6 * HeureCalcul);
  EXPECT_EQ(r.Lignes.Totaux().Apport, 3 * HeureCalcul + HeureCalcul * 3 / 2);
  // Another view has no grand totals.
  EXPECT_EQ(Calculer(MS_Salles).Lignes.Totaux().Apport, 0);
  // From the extracted courses only, a teacher is listed through his
  // courses: MARTIN, without any, is not, nor is his statutory service.
  TParametresCalculServices extraits;
  extraits.Vue.Mode = MS_Professeurs;
  extraits.Vue.Colonnes = {0, CS_Famille, CS_Professeur, CS_Matiere, CS_Diplome};
  extraits.UniquementCoursExtraits = true;
  const TResultatServices e = CalculerServices(extraits);
  for (uint32_t n = 1; n <= e.Lignes.Nombre(); ++n)
    EXPECT_NE(RessourceDuRang(e.Lignes.Ligne(n).RangRessource), autre) << "line " << n;
  EXPECT_EQ(e.Lignes.Totaux().Apport, 3 * HeureCalcul);
}

// Extraction requests replayed in order. Three courses: DUPONT alone in
// maths (the one extracted), DUPONT with room B12 in English, MARTIN alone
// in maths; the teachers view lists "teacher:subject" per course line.
TEST_F(CalculServices, DemandesRejoueesDansLOrdre) {
  const uint32_t martin = Creer(G::Professeur, "MARTIN", "MAR");
  CoursPlace(2, 2, E::Pose, Sem(1, 2), {}, maths);
  const uint32_t c2 = CoursPlace(6, 2, E::Pose, Sem(1, 2), {salle}, anglais);
  const uint32_t c3 = Cours(Sem(1, 2), Sem(1, 2), E::Pose, false, 10);
  Changer(c3, [&](TypeCoursXi& c) { c.matiere = maths; });
  Relation(c3, martin, Sem(1, 2));
  // Courses are made extracted: only the first stays so.
  for (uint32_t c : {c2, c3}) Changer(c, [](TypeCoursXi& x) { x.extraction = 0; });
  auto lignes = [&](const std::vector<TDemandeService>& demandes) {
    TParametresCalculServices p;
    p.Vue.Mode = MS_Professeurs;
    p.Vue.Colonnes = {0, CS_Famille, CS_Professeur, CS_Matiere, CS_Diplome};
    p.Demandes = &demandes;
    std::vector<std::string> v;
    const TResultatServices r = CalculerServices(p);
    for (uint32_t n : r.Lignes.Ordre()) {
      const TLigneService& l = r.Lignes.Ligne(n);
      TypeMatiereXi m{};
      if (l.Niveau == 3)
        v.push_back(NomRessource(RessourceDuRang(l.RangRessource)) + ":" +
                    (TMatiere::Lire(MatiereDuRang(l.RangMatiere), m) ? m.Libelle.Texte() : std::string()));
    }
    std::sort(v.begin(), v.end());
    return v;
  };
  using D = TDemandeService;
  const TCriteresDemande rienQue{}, dupont{{}, {prof}, {}, {}}, martinSeul{{}, {martin}, {}, {}},
      lesMaths{{maths}, {}, {}, {}}, laSalle{{}, {}, {}, {salle}};
  const std::vector<std::string> tous{"DUPONT:Anglais", "DUPONT:Maths", "MARTIN:Maths"};
  struct Cas {
    const char* quoi;
    std::vector<D> demandes;
    std::vector<std::string> attendu;
  } cas[] = {
      {"no request: every course", {}, tous},
      {"extract a teacher", {D{DS_Extraire, false, dupont}}, {"DUPONT:Anglais", "DUPONT:Maths"}},
      {"extract, then add", {D{DS_Extraire, false, dupont}, D{DS_Ajouter, false, martinSeul}}, tous},
      {"extract a subject, then among a teacher's",
       {D{DS_Extraire, false, lesMaths}, D{DS_ExtraireParmi, false, dupont}},
       {"DUPONT:Maths"}},
      {"a first removal starts from every course", {D{DS_Enlever, false, dupont}}, {"MARTIN:Maths"}},
      // A teacher's line is not the room's: the room names none of its
      // resources.
      {"removing a room in the teachers view", {D{DS_Enlever, false, laSalle}}, tous},
      {"the extracted courses only", {D{DS_ExtraireParmi, true, rienQue}}, {"DUPONT:Maths"}},
      {"an addition counts a course once", {D{DS_Ajouter, false, lesMaths}}, tous},
  };
  for (const Cas& c : cas) EXPECT_EQ(lignes(c.demandes), c.attendu) << c.quoi;
}

// The dialog's buttons: a plain extraction drops what was not retained, an
// empty addition appends nothing, the display's own request stays first.
TEST(DemandesServices, AjoutsSelonLeBouton) {
  TDemandesServices d;
  d.DefinirUniquementExtraits(true);
  EXPECT_TRUE(d.Ajouter(DS_Ajouter, {{1}, {}, {}, {}}));
  EXPECT_FALSE(d.Ajouter(DS_Ajouter, {}));
  EXPECT_TRUE(d.Ajouter(DS_ExtraireParmi, {{}, {2}, {}, {}}));
  EXPECT_EQ(d.Liste().size(), 3u);
  EXPECT_TRUE(d.Ajouter(DS_Extraire, {{}, {}, {3}, {}}));
  ASSERT_EQ(d.Liste().size(), 2u);
  EXPECT_TRUE(d.Liste()[0].Retenue);
  EXPECT_EQ(d.Liste()[1].Criteres.Diplomes, std::vector<uint32_t>{3});
  d.DefinirUniquementExtraits(false);
  EXPECT_EQ(d.Liste().size(), 1u);
  std::vector<uint32_t> l;
  for (uint32_t v : {5u, 2u, 5u, 9u}) InsererTrie(l, v);
  EXPECT_EQ(l, (std::vector<uint32_t>{2, 5, 9}));
}

// A diploma course given to two TDs in different weeks: the diploma's line
// splits by the set of TDs attending, the weeks no TD attends keep the
// whole diploma; each TD has its own line. In the teachers view the
// teacher's line splits by the public.
TEST_F(CalculServices, GroupesPartielsParSemaines) {
  const uint32_t partition = Partition(classe, "Groupes");
  const uint32_t td1 = Creer(G::TD, "TD1", "", "", partition), td2 = Creer(G::TD, "TD2", "", "", partition);
  Lier(classe, td1);
  Lier(classe, td2);
  const uint32_t c = CoursPlace(2, 2, E::Pose, Sem(1, 5));
  Relation(c, classe, Sem(1, 5));
  Relation(c, td1, Sem(1, 2));
  Relation(c, td2, Sem(2, 3));
  EXPECT_EQ(Decoupage(Calculer(MS_Diplomes)),
            (std::vector<std::string>{"|3A{TD1,TD2,}:2,", "|3A{TD1,}:1,", "|3A{TD2,}:3,", "|3A{}:4,5,",
                                      "|TD1{TD1,TD2,}:2,", "|TD1{TD1,}:1,", "|TD2{TD1,TD2,}:2,", "|TD2{TD2,}:3,"}));
  EXPECT_EQ(Decoupage(Calculer(MS_Professeurs)),
            (std::vector<std::string>{"|DUPONT{3A,TD1,TD2,}:2,", "|DUPONT{3A,TD1,}:1,", "|DUPONT{3A,TD2,}:3,",
                                      "|DUPONT{3A,}:4,5,"}));
}

// Rubrics: a teacher in two sub-families of the chosen family is listed in
// each; without a family chosen, once without rubric; a teacher in none is
// dropped when lines without rubric are hidden. The grand totals count the
// duplicated hours once.
TEST_F(CalculServices, RubriquesDeLaFamilleChoisie) {
  const uint32_t martin = Creer(G::Professeur, "MARTIN", "MAR");
  CoursPlace(2, 2, E::Pose, Sem(1, 2));
  const uint32_t c = Cours(Sem(1, 2), Sem(1, 2), E::Pose, false, 10);
  Relation(c, martin, Sem(1, 2));
  Famille("AUTRE", GF_Professeurs);
  const uint32_t f = Famille("STATUT", GF_Professeurs);
  Rubrique(f, "Certifiés", {prof}, GF_Professeurs);
  Rubrique(f, "Vacataires", {prof}, GF_Professeurs);
  auto calculer = [&](uint32_t rangFamille, bool sansRubrique) {
    TParametresCalculServices p;
    p.Vue.Mode = MS_Professeurs;
    p.Vue.Colonnes = {0, CS_Famille, CS_Professeur, CS_Matiere, CS_Diplome};
    p.RangFamilleRubriques = rangFamille;
    p.SansRubriqueAffichee = sansRubrique;
    return CalculerServices(p);
  };
  uint32_t rangStatut = 0;
  for (uint32_t i = 1; i <= 2; ++i)
    if (NumeroFamilleDuGenreAuRang(i, GF_Professeurs) == f) rangStatut = i;
  ASSERT_NE(rangStatut, 0u);
  EXPECT_EQ(Decoupage(calculer(0, true)), (std::vector<std::string>{"|DUPONT{}:1,2,", "|MARTIN{}:1,2,"}));
  const TResultatServices avec = calculer(rangStatut, true);
  EXPECT_EQ(Decoupage(avec), (std::vector<std::string>{"Certifiés|DUPONT{}:1,2,", "Vacataires|DUPONT{}:1,2,",
                                                       "|MARTIN{}:1,2,"}));
  EXPECT_EQ(avec.Lignes.Totaux().Enseignee, 4 * HeureCalcul) << "DUPONT's two hours once, MARTIN's two";
  EXPECT_EQ(Decoupage(calculer(rangStatut, false)),
            (std::vector<std::string>{"Certifiés|DUPONT{}:1,2,", "Vacataires|DUPONT{}:1,2,"}));
}

// The diplomas view's cells: one per sub-family of the subjects' families,
// the line's hours in those its subject belongs to.
TEST_F(CalculServices, CellulesDesRubriques) {
  const uint32_t f = Famille("Pôle", GF_Matieres);
  Rubrique(f, "Sciences", {maths}, GF_Matieres);
  Rubrique(f, "Langues", {anglais}, GF_Matieres);
  const uint32_t c = CoursPlace(2, 4, E::Pose, Sem(1, 3), {}, maths);
  Relation(c, classe, Sem(1, 3));
  EXPECT_EQ(NomsCellulesRubriques(MS_Diplomes, 0), (std::vector<std::string>{"Pôle/Langues", "Pôle/Sciences"}));
  EXPECT_TRUE(NomsCellulesRubriques(MS_Salles, 0).empty());
  const TResultatServices r = Calculer(MS_Diplomes);
  for (uint32_t n = 1; n <= r.Lignes.Nombre(); ++n) {
    const TLigneService& l = r.Lignes.Ligne(n);
    if (l.Niveau != 3) continue;
    ASSERT_EQ(l.Cellules.size(), 2u);
    EXPECT_EQ(l.Cellules[0].Duree, 0);
    EXPECT_EQ(l.Cellules[1].Duree, 6 * HeureCalcul);
  }
}

// The interrupt hook ends the walk: no totals.
TEST_F(CalculServices, Interruption) {
  CoursPlace(2, 4, E::Pose, Sem(1, 3));
  TParametresCalculServices p;
  p.Vue.Mode = MS_Professeurs;
  p.Interrompre = [] { return true; };
  const TResultatServices r = CalculerServices(p);
  EXPECT_TRUE(r.Interrompu);
  EXPECT_EQ(r.Lignes.Nombre(), 0u);
}

}  // namespace
}  // namespace vt::essai
