// The resources extracted from courses: those of the course sheet's courses
// (with their students and subjects) and those of the selected blocks (on
// the composition links), then the teachers over their T1 maximum in the
// apprenticeship-centre follow-up.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/parametres/EnregistrementParametres.h"
#include "data/eleves/SupEleve.h"
#include "data/familles/EnregistrementFamilles.h"
#include "data/matieres/SupMatiere.h"
#include "data/reservations/SupCumulFamille.h"
#include "data/ressources/MarquesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/extractionressources/ExtractionListes.h"
#include "screens/courses/extractionressources/FicheExtractionMatiere.h"
#include "tests/data/eleves/ElevesEssai.h"
#include "tests/data/familles/BaseFamilles.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {
namespace {

using E = TypeEtatCours;
using G = TypeGenreRessource;

bool LienMarque(uint32_t lien) {
  TypeRelationRessourcesXi l{};
  return XiLireDans(XiRelationRessources, lien, &l) && l.deplie != 0;
}

// Two teachers, a diploma with a TD group and its students, a room group
// holding one room, a lone room; two courses, the first with the teacher
// P, the TD group and the room of the group, the second with Q and the
// lone room.
class RessourcesDesCours : public BaseRelations {
 protected:
  void EnregistrerAutresTables() override {
    BaseRelations::EnregistrerAutresTables();
    EnregistrerTablesFamillesEtEleves();
  }
  void SetUp() override {
    BaseRelations::SetUp();
    PortsExtractionListes() = {};
    PortExtractionMatieres() = {};
    p = Creer(G::Professeur, "P");
    q = Creer(G::Professeur, "Q");
    diplome = Creer(G::Classe, "BTS");
    td = Creer(G::TD, "TD1", "", "", Partition(diplome, "Demi"));
    groupe = Salle("Labos", 1);
    labo = Salle("Labo");
    amphi = Salle("Amphi");
    for (uint32_t r : {p, q, diplome, td, groupe, labo, amphi}) propres[r] = Lier(r, r);
    composanteTD = Lier(diplome, td);
    composanteLabo = Lier(groupe, labo);
    premier = Cours(Sem(1, 10), Sem(1, 10), E::Pose, false, 1);
    second = Cours(Sem(1, 10), Sem(1, 10), E::Pose, false, 3);
    for (uint32_t r : {p, td, labo}) Relation(premier, r, Sem(1, 10));
    for (uint32_t r : {q, amphi}) Relation(second, r, Sem(1, 10));
    dansTD = Eleve("Alpha", {td});
    dansDiplome = Eleve("Bravo", {diplome});
    ailleurs = Eleve("Charlie", {});
  }
  void TearDown() override {
    PortsExtractionListes() = {};
    PortExtractionMatieres() = {};
    BaseRelations::TearDown();
  }
  uint32_t Eleve(const char* nom, std::initializer_list<uint32_t> dans) {
    TypeEleveXi e;
    InitialiserEleve(e);
    e.Nom.Definir(nom);
    e.Affiche = 1;
    uint32_t n = 0;
    EXPECT_FALSE(Table("ELEVE")->CreerArticle(&e, n));
    for (uint32_t r : dans) EXPECT_NE(InscrireEleve(*Table("RelationRessourceEleve"), n, r), 0u);
    return n;
  }
  static bool EleveExtrait(uint32_t n) {
    TypeEleveXi e{};
    return XiLireDans(XiEleve, n, &e) && e.Affiche != 0;
  }
  void ToutMarquer() {
    for (G g : {G::Professeur, G::Classe, G::Salle}) ExtraireRessourcesDeLaListe(g, {}, TagToutExtraire);
  }
  uint32_t p = 0, q = 0, diplome = 0, td = 0, groupe = 0, labo = 0, amphi = 0;
  uint32_t composanteTD = 0, composanteLabo = 0, premier = 0, second = 0;
  uint32_t dansTD = 0, dansDiplome = 0, ailleurs = 0;
  std::map<uint32_t, uint32_t> propres;
};

TEST_F(RessourcesDesCours, TheSheetsCoursesGiveTheirResourcesStudentsAndSubjects) {
  ToutMarquer();
  // Subjects 1 (the default one, unmarked), 5 (the first course's), 6.
  std::map<uint32_t, bool> matieres{{1, false}, {5, false}, {6, true}};
  PortExtractionMatieres().Matieres = [&] {
    std::vector<TypeMatiereListee> l;
    for (const auto& [n, marque] : matieres) {
      TypeMatiereListee m;
      m.numero = n;
      m.matiere.parDefaut = n == 1;
      m.matiere.marque = marque;
      l.push_back(m);
    }
    return l;
  };
  PortExtractionMatieres().Cocher = [&](uint32_t n, bool marque) { matieres[n] = marque; };
  TypeCoursXi c{};
  ASSERT_TRUE(TCours::Lire(premier, c));
  c.matiere = 5;
  ASSERT_FALSE(Cours()->ModifierArticle(premier, &c));
  bool oubliee = false;
  PortsExtractionListes().OublierRessourceEleves = [&] { oubliee = true; };

  ExtraireRessourcesDesCours({premier}, Sem(1, 10));
  // The TD group is marked through its diploma, the room through its group.
  for (uint32_t r : {p, diplome, groupe, labo}) {
    EXPECT_TRUE(RessourceMarquee(r)) << r;
  }
  for (uint32_t r : {q, amphi}) {
    EXPECT_FALSE(RessourceMarquee(r)) << r;
  }
  EXPECT_TRUE(LienMarque(composanteTD));
  EXPECT_TRUE(LienMarque(composanteLabo));
  // The TD group's students; a student of the diploma alone is not in it.
  EXPECT_TRUE(EleveExtrait(dansTD));
  EXPECT_FALSE(EleveExtrait(dansDiplome));
  EXPECT_FALSE(EleveExtrait(ailleurs));
  EXPECT_TRUE(oubliee);
  EXPECT_EQ(matieres, (std::map<uint32_t, bool>{{1, false}, {5, true}, {6, false}}));

  // Over weeks the courses do not meet, nothing stays extracted.
  ExtraireRessourcesDesCours({premier, second}, Sem(30, 40));
  for (uint32_t r : {p, q, diplome, td, groupe, labo, amphi}) {
    EXPECT_FALSE(RessourceMarquee(r)) << r;
  }
  EXPECT_FALSE(EleveExtrait(dansTD));
}

TEST_F(RessourcesDesCours, TheBlocksCoursesGiveTheirResourcesOnTheLinks) {
  ToutMarquer();
  ExtraireRessourcesDesBlocs({premier}, Sem(1, 10));
  // The TD group brings its diploma's own link, not its own nor the
  // diploma's TD component; the room shows under its group only.
  const std::map<uint32_t, bool> attendu{
      {propres[p], true},       {propres[q], false},      {propres[diplome], true}, {propres[td], false},
      {composanteTD, false},    {propres[groupe], true},  {composanteLabo, true},   {propres[labo], false},
      {propres[amphi], false}};
  for (const auto& [lien, marque] : attendu) {
    EXPECT_EQ(LienMarque(lien), marque) << "link " << lien;
  }
  // The lone room of the second course shows on its own.
  ExtraireRessourcesDesBlocs({second}, Sem(1, 10));
  EXPECT_TRUE(LienMarque(propres[amphi]));
  EXPECT_TRUE(LienMarque(propres[q]));
  EXPECT_FALSE(LienMarque(propres[p]));
}

// The follow-up's figures from the family cumulation: the T1 sub-family
// of the centre's family, one subject in it.
class DepassementT1 : public BaseFamilles {
 protected:
  void SetUp() override {
    BaseFamilles::SetUp();
    PortsExtractionCours() = {};
    PortsExtractionCours().Informer = [this](const std::string& t) { messages.push_back(t); };
    ModeCFA(true);
    const uint32_t cfa = Famille("CFA", {GF_Matieres});
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Libelle.Definir("Atelier");
    ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, atelier));
    Relation(SousFamille(cfa, "T1"), atelier, GF_Matieres);
  }
  void TearDown() override {
    PortsExtractionCours() = {};
    DetruireCumulsFamille();
    InitialiserSuiviHebdomadaireCFA();
    BaseFamilles::TearDown();
  }
  // A teacher with his own link, a T1 maximum of 10 hours a week and these
  // T1 minutes by week.
  uint32_t Enseignant(const char* nom, const std::map<int32_t, int32_t>& semaines) {
    const uint32_t n = Creer(G::Professeur, nom);
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    r.prof.quotiteT1MaxHebdo = 1000;
    EXPECT_FALSE(Ressources()->ModifierArticle(n, &r));
    EXPECT_NE(Lier(n, n), 0u);
    parSemaine[n] = semaines;
    return n;
  }
  void Cumuler() {
    CreerCumulsFamille();
    InitialiserFamillesCumulees();
    for (const auto& [n, semaines] : parSemaine) {
      TFixedArrayOfValeurHebdomadaire s;
      TFixedArrayOfValeurMensuelle m;
      for (const auto& [t, v] : semaines) s.Ecrire(t, v);
      ASSERT_TRUE(XiLire(XiRessource, n));
      AjouterCumulsCoursRessourceCourante(atelier, s, s, m, m);
    }
  }
  uint32_t atelier = 0;
  std::map<uint32_t, std::map<int32_t, int32_t>> parSemaine;
  std::vector<std::string> messages;
};

TEST_F(DepassementT1, TeachersOverTheirWeeklyMaximumAndTheRefusalOutsideTheCentre) {
  const uint32_t au = Enseignant("Au-dessus", {{3, 900}});  // 15 h in week 3
  const uint32_t en = Enseignant("En dessous", {{3, 300}, {4, 300}});
  Cumuler();
  ASSERT_TRUE(ExtraireEnseignantsDepassementT1(TagDepassementT1Hebdomadaire));
  EXPECT_TRUE(RessourceMarquee(au));
  EXPECT_FALSE(RessourceMarquee(en));
  EXPECT_TRUE(messages.empty());

  // Outside the centre's mode: refused with the reason, the marks kept.
  ModeCFA(false);
  EXPECT_FALSE(ExtraireEnseignantsDepassementT1(TagDepassementT1ParCycle));
  EXPECT_EQ(messages, std::vector<std::string>{extractionlistes::SupExtraSuiviCFAInactif.Texte()});
  EXPECT_TRUE(RessourceMarquee(au));
}

}  // namespace
}  // namespace vt::essai
