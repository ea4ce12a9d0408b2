// The courses behind a recap total: a sub-family's subjects over a period,
// placed courses by their actual weeks, unplaced ones by their potential
// weeks, a teacher's own weeks, and a subject related twice listed once.

#include <gtest/gtest.h>

#include "data/familles/EnregistrementFamilles.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "screens/courses/detail/DetailCours.h"
#include "services/contrats/TypesReference.h"
#include "tests/screens/planning/occupation/BaseSemainesOuvrees.h"

namespace vt::essai {
namespace {

using D = TypeDomaineHebdomadaire;

class DetailCoursCFA : public BaseSemainesOuvrees {
 protected:
  uint32_t famille = 0, t1 = 0, t2 = 0;
  void EnregistrerAutresTables() override {
    BaseSemainesOuvrees::EnregistrerAutresTables();
    EnregistrerTablesFamillesEtEleves();
  }
  void SetUp() override {
    BaseSemainesOuvrees::SetUp();
    TypeFamilleXi f;
    InitialiserFamille(f);
    f.Nom.Definir("CFA");
    f.Genres = TypeGenresFamilles{GF_Matieres};
    ASSERT_FALSE(Table("FAMILLE")->CreerArticle(&f, famille));
    t1 = Sous("T1");
    t2 = Sous("T2");
  }
  uint32_t Sous(const char* nom) {
    TypeSousFamilleXi s;
    InitialiserSousFamille(s);
    s.Famille = famille;
    s.Nom.Definir(nom);
    uint32_t n = 0;
    EXPECT_FALSE(Table("SOUSFAMILLE")->CreerArticle(&s, n));
    return n;
  }
  void Relier(uint32_t matiere, uint32_t sousFamille, uint32_t ident) {
    const TypeRelationFamilleXi r{0, ident, matiere, GF_Matieres, famille, sousFamille};
    ASSERT_NE(XiAjouterDepuis(XiRelationFamille, &r), 0u);
  }
  uint32_t CoursDe(uint32_t matiere, uint64_t domaine, uint64_t potentiel, TypeEtatCours etat, int32_t cle) {
    const uint32_t n = Cours(domaine, potentiel, etat, false, 0);
    TypeCoursXi c;
    EXPECT_TRUE(TCours::Lire(n, c));
    c.matiere = matiere;
    c.clesTri[0] = cle;
    c.nombreSemaines = 2;
    EXPECT_FALSE(Cours()->ModifierArticle(n, &c));
    return n;
  }
};

TEST_F(DetailCoursCFA, SemainesDeLaPeriodeEtDeLEnseignant) {
  const uint32_t ada = Creer(TypeGenreRessource::Professeur, "Ada", "ADA");
  Relier(7, t1, 1);
  // The relation table keeps one link per subject, family and sub-family.
  const TypeRelationFamilleXi double_{0, 2, 7, GF_Matieres, famille, t1};
  EXPECT_EQ(XiAjouterDepuis(XiRelationFamille, &double_), 0u);
  Relier(8, t2, 3);
  const uint32_t hors = CoursDe(7, Sem(20, 21), Sem(1, 30), TypeEtatCours::Pose, 1);  // placed outside the period
  const uint32_t place = CoursDe(7, Sem(2, 5), Sem(2, 5), TypeEtatCours::Pose, 3);
  const uint32_t libre = CoursDe(7, Sem(3, 3), Sem(3, 6), TypeEtatCours::APoser, 2);
  CoursDe(8, Sem(2, 5), Sem(2, 5), TypeEtatCours::Pose, 0);  // another sub-family
  Relation(place, ada, Sem(4, 52));
  const D periode = D::Plage(2, 4);

  std::vector<TypeLigneDetailCours> l = CalculerCoursDetail(t1, periode, 0, true);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].cours, libre);  // by the list's sort keys
  EXPECT_EQ(l[1].cours, place);
  EXPECT_EQ(l[1].minutes, 3 * 60);  // three weeks of one hour
  // Unplaced: counted on its actual weeks within the period, spread share: 2 h over 4 weeks.
  EXPECT_EQ(l[0].minutes, 30);
  for (const auto& x : l) EXPECT_NE(x.cours, hors);

  // A teacher: only the weeks in which Ada takes part.
  l = CalculerCoursDetail(t1, periode, ada, true);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].minutes, 60);

  TFicheDetailCours fiche(t1, periode, 0);
  EXPECT_EQ(fiche.windowTitle().toStdString(), "Détail des cours de 'T1'");
  EXPECT_EQ(fiche.Lignes().size(), 2u);
}

}  // namespace
}  // namespace vt::essai
