#include "screens/curriculum/rules/LignesServices.h"

#include <gtest/gtest.h>

#include <map>

namespace vt::services {
namespace {

constexpr int64_t Heure = 3600;

// A course line of one hour a week over the weeks given.
TLigneService Detail(uint32_t cours, uint32_t ressource, uint32_t matiere, uint64_t semaines, uint32_t rubrique = 0,
                     int64_t apport = 0, std::vector<uint32_t> sous = {}) {
  TLigneService l;
  l.Cours = cours;
  l.RangRessource = ressource;
  l.RangMatiere = matiere;
  l.RangRubrique = rubrique;
  l.Apport = apport;
  l.SousRessources = std::move(sous);
  l.Semaines = semaines;
  l.Durees.Enseignee.InitialiserSurDomaine(Heure, semaines);
  return l;
}

TVueServices Vue(TModeServices mode, uint8_t troisieme, uint8_t niveau = 3) {
  TVueServices v;
  v.Mode = mode;
  v.Colonnes[3] = troisieme;
  v.NiveauAffiche = niveau;
  return v;
}

// The lines in display order as "level:resource/subject" texts.
std::vector<std::string> Arbre(const TLignesServices& t, bool visiblesSeulement = true) {
  std::vector<std::string> v;
  for (uint32_t n : t.Ordre()) {
    const TLigneService& l = t.Ligne(n);
    if (visiblesSeulement && !l.Visible) continue;
    v.push_back(std::to_string(l.Niveau) + ":" + std::to_string(l.RangRessource) + "/" + std::to_string(l.RangMatiere) +
                "=" + std::to_string(l.Enseignee() / Heure));
  }
  return v;
}

TEST(LignesServices, ArbreDesEnseignantsParMatiereEtParents) {
  TLignesServices t(Vue(MS_Professeurs, CS_Matiere));
  t.AjouterDetail(Detail(3, 20, 5, 1ull << 2, 0, 18 * Heure));
  t.AjouterDetail(Detail(1, 10, 5, 1ull << 2, 0, 10 * Heure));
  t.AjouterDetail(Detail(2, 10, 6, 0b1100, 0, 10 * Heure));
  TSourcesTotaux s;
  s.Apport = [](uint32_t r) { return r == 10 ? 10 * Heure : 18 * Heure; };
  t.Cumuler(s);
  EXPECT_EQ(Arbre(t), (std::vector<std::string>{"0:0/0=4", "1:10/0=3", "2:10/5=1", "3:10/5=1", "2:10/6=2", "3:10/6=2",
                                                 "1:20/0=1", "2:20/5=1", "3:20/5=1"}));
  // Every line adds into its parent, up to the rubric.
  for (uint32_t n = 1; n <= t.Nombre(); ++n) {
    const TLigneService& l = t.Ligne(n);
    if (l.Niveau == 0) {
      EXPECT_EQ(l.LigneParente, 0u);
      continue;
    }
    ASSERT_NE(l.LigneParente, 0u);
    const TLigneService& p = t.Ligne(l.LigneParente);
    EXPECT_EQ(p.Niveau + 1, l.Niveau);
    EXPECT_EQ(p.RangRessource, l.Niveau == 1 ? 0u : l.RangRessource);
  }
  EXPECT_EQ(t.Totaux().Enseignee, 4 * Heure);
  EXPECT_EQ(t.Totaux().Apport, 28 * Heure);

  // The level shown only hides lines.
  t.AfficherNiveau(1);
  EXPECT_EQ(Arbre(t), (std::vector<std::string>{"0:0/0=4", "1:10/0=3", "1:20/0=1"}));
  EXPECT_EQ(t.NombreVisibles(), 3u);
}

// A total line expanded shows its children only; collapsed, every line
// beneath it goes, down to the courses, whatever was open under it.
TEST(LignesServices, DeploiementEtRepliDUneLigne) {
  TLignesServices t(Vue(MS_Professeurs, CS_Matiere, 0));
  t.AjouterDetail(Detail(1, 10, 5, 1ull << 2));
  t.AjouterDetail(Detail(2, 10, 6, 0b1100));
  t.AjouterDetail(Detail(3, 20, 5, 1ull << 2));
  t.Cumuler({});
  ASSERT_EQ(Arbre(t), (std::vector<std::string>{"0:0/0=4"}));
  const uint32_t rubrique = t.Ordre().front();
  t.BasculerLigne(rubrique, true);
  EXPECT_EQ(Arbre(t), (std::vector<std::string>{"0:0/0=4", "1:10/0=3", "1:20/0=1"}));
  const uint32_t dix = t.Ordre()[1];
  t.BasculerLigne(dix, true);
  EXPECT_EQ(Arbre(t), (std::vector<std::string>{"0:0/0=4", "1:10/0=3", "2:10/5=1", "2:10/6=2", "1:20/0=1"}));
  t.BasculerLigne(t.Ordre()[2], true);
  EXPECT_EQ(t.NombreVisibles(), 6u) << "a course line under the first subject";
  t.BasculerLigne(rubrique, false);
  EXPECT_EQ(Arbre(t), (std::vector<std::string>{"0:0/0=4"}));
  // A course line has nothing to fold; a number out of range is ignored.
  t.BasculerLigne(1, false);
  t.BasculerLigne(t.Nombre() + 1, true);
  EXPECT_EQ(t.NombreVisibles(), 1u);
}

// The third column by partial groups: a diploma's lines split by the TDs
// that attend, each under the diploma.
TEST(LignesServices, TroisiemeColonneParGroupesPartiels) {
  TLignesServices t(Vue(MS_Diplomes, CS_Rien));
  t.AjouterDetail(Detail(1, 30, 5, 1ull << 2, 0, 0, {41}));
  t.AjouterDetail(Detail(1, 30, 5, 1ull << 3, 0, 0, {}));
  t.AjouterDetail(Detail(2, 30, 6, 1ull << 2, 0, 0, {41}));
  t.Cumuler({});
  EXPECT_EQ(Arbre(t),
            (std::vector<std::string>{"0:0/0=3", "1:30/0=3", "2:30/0=1", "3:30/5=1", "2:30/0=2", "3:30/5=1", "3:30/6=1"}));
  EXPECT_EQ(t.Totaux().Enseignee, 0) << "grand totals are the teachers view's";
}

TEST(LignesServices, VueMatieresAvecEtSansColonneMatiere) {
  for (bool avec : {true, false}) {
    TVueServices v = Vue(MS_Matieres, CS_Professeur);
    v.AvecColonneMatiere = avec;
    TLignesServices t(v);
    t.AjouterDetail(Detail(1, 10, avec ? 5 : 0, 1ull << 2));
    t.AjouterDetail(Detail(2, 11, avec ? 5 : 0, 1ull << 2));
    t.Cumuler({});
    if (avec)
      EXPECT_EQ(Arbre(t), (std::vector<std::string>{"0:0/0=2", "1:0/5=2", "2:10/5=1", "3:10/5=1", "2:11/5=1",
                                                     "3:11/5=1"}));
    else
      EXPECT_EQ(Arbre(t), (std::vector<std::string>{"0:0/0=2", "1:10/0=1", "2:10/0=1", "3:10/0=1", "1:11/0=1",
                                                     "2:11/0=1", "3:11/0=1"}));
  }
}

// A teacher in the two sub-families 1 and 2 of the chosen family is listed
// under both rubrics; the grand totals count his hours and his service
// once. A teacher with a service and no course still shows his service.
TEST(LignesServices, TotauxGenerauxSansDoublesEtEnseignantSansCours) {
  TLignesServices t(Vue(MS_Professeurs, CS_Matiere));
  t.AjouterDetail(Detail(1, 10, 5, 0b1100, 1, 18 * Heure));
  t.AjouterDetail(Detail(1, 10, 5, 0b1100, 2, 18 * Heure));
  TSourcesTotaux s;
  s.Apport = [](uint32_t r) { return r == 10 ? 18 * Heure : 9 * Heure; };
  s.Enseignants = {10, 12};
  s.RubriquesEnseignant = [](uint32_t r) { return r == 10 ? std::vector<uint32_t>{1, 2} : std::vector<uint32_t>{1}; };
  s.AvecLignesEnseignants = true;
  s.EnseignantsDuCours = [](uint32_t) { return std::vector<uint32_t>{10}; };
  s.SousFamillesDansFamille = [](uint32_t, uint32_t r) { return r == 10 ? 2u : 1u; };
  t.Cumuler(s);
  EXPECT_EQ(t.Totaux().Enseignee, 2 * Heure);
  EXPECT_EQ(t.Totaux().Apport, 27 * Heure);
  bool sansCours = false;
  for (uint32_t n = 1; n <= t.Nombre(); ++n) {
    const TLigneService& l = t.Ligne(n);
    if (l.RangRessource == 12) {
      sansCours = true;
      EXPECT_EQ(l.Niveau, 1u);
      EXPECT_EQ(l.Apport, 9 * Heure);
      EXPECT_EQ(l.Enseignee(), 0);
      EXPECT_EQ(t.Ligne(l.LigneParente).RangRubrique, 1u);
    }
  }
  EXPECT_TRUE(sansCours);

  s.AvecLignesEnseignants = false;  // extracted courses only
  t.Cumuler(s);
  for (uint32_t n = 1; n <= t.Nombre(); ++n) EXPECT_NE(t.Ligne(n).RangRessource, 12u);
  EXPECT_EQ(t.Totaux().Apport, 18 * Heure);
}

}  // namespace
}  // namespace vt::services
