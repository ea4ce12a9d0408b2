// The courses behind a recap total: a sub-family's subjects over a period,
// placed courses by their actual weeks, unplaced ones by their potential
// weeks, a teacher's own weeks, and a subject related twice listed once.

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <gtest/gtest.h>

#include "data/familles/EnregistrementFamilles.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "screens/courses/colonnes/InstallationColonnesCours.h"
#include "screens/courses/detail/DetailCours.h"
#include "foundation/calendar/Domaine.h"
#include "screens/planning/occupation/CalculTauxOccupation.h"
#include "services/contrats/TypesReference.h"
#include "tests/domain/occupation/BaseSemainesOuvrees.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/labels/FormatsAffichage.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "tests/Captures.h"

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
  uint32_t CoursDe(uint32_t matiere, uint64_t domaine, uint64_t potentiel, TypeEtatCours etat, int32_t cle,
                   bool mobile = false) {
    const uint32_t n = Cours(domaine, potentiel, etat, mobile, 0);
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

TEST(MoyenneCoursMobile, ResteReparti) {
  // 3 places at 2 an hour = 90 min, twice, over 7 potential weeks (3 to 9):
  // 180 / 7 = 25, remainder 5 for weeks 3 to 7.
  struct Cas {
    uint32_t placesParHeure;
    D potentielles, periode;
    std::optional<int64_t> attendu;
  };
  const Cas cas[] = {
      {2, D::Plage(3, 9), D::Plage(3, 3), 26},
      {2, D::Plage(3, 9), D::Plage(7, 7), 26},
      {2, D::Plage(3, 9), D::Plage(8, 8), 25},  // past the remainder
      {2, D::Plage(3, 9), D::Plage(3, 4), 25},  // several weeks: the average alone
      {2, D::Plage(3, 9), D::Plage(1, 1), 25},  // outside the potential weeks: no extra minute
      {0, D::Plage(3, 9), D::Plage(3, 3), std::nullopt},
      {2, D{}, D::Plage(3, 3), std::nullopt},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(MinutesMoyennesCoursMobile(3, c.placesParHeure, 2, c.potentielles, c.periode), c.attendu)
        << "period from week " << TMethodesDomaine::PremiereSemaine(c.periode);
}

TEST_F(DetailCoursCFA, VarianteDuSuiviHebdomadaire) {
  Relier(7, t1, 1);
  const uint32_t place = CoursDe(7, Sem(2, 5), Sem(2, 5), TypeEtatCours::Pose, 1);
  // One hour, twice over weeks 3 to 9: 120 / 7 = 17, remainder 1 for week 3.
  const uint32_t mobile = CoursDe(7, Sem(3, 9), Sem(3, 9), TypeEtatCours::APoser, 2, true);
  SuiviHebdomadaireCFAAffiche = true;
  TFicheDetailCours suivi(t1, D::Plage(3, 3), 0);
  SuiviHebdomadaireCFAAffiche = false;
  ASSERT_TRUE(suivi.Suivi());
  ASSERT_EQ(suivi.Lignes().size(), 2u);
  ASSERT_EQ(suivi.Lignes()[0].cours, place);
  ASSERT_EQ(suivi.Lignes()[1].cours, mobile);
  TKvdStringList* l = suivi.Liste()->Liste();
  ASSERT_EQ(l->RowCount() - l->FixedRows(), 2);
  EXPECT_EQ(suivi.Liste()->IdentifiantColonneAffichee(2).toStdString(), "0");
  EXPECT_EQ(l->Colonne(2)->Libelle.toStdString(), "Moy. hebdo.");
  EXPECT_FALSE(suivi.TexteDuree(0).isEmpty()) << "a placed course keeps its duration";
  EXPECT_TRUE(suivi.TexteCumul(0).isEmpty()) << "and gets no average";
  EXPECT_TRUE(suivi.TexteDuree(1).isEmpty()) << "an unplaced mobile course: no session duration";
  EXPECT_EQ(suivi.TexteCumul(1).toStdString(), TexteHeuresMinutes(18)) << "its average, with the remainder's minute";
  suivi.show();
  // The mouse resting on the average's title: its hint.
  const QPoint titre = l->RectangleCellule(1, 0).center();
  QHelpEvent aide(QEvent::ToolTip, titre, l->viewport()->mapToGlobal(titre));
  QApplication::sendEvent(l->viewport(), &aide);
  EXPECT_EQ(QToolTip::text().toStdString(), "Durée moyenne par semaine des cours mobiles non placés");
  QToolTip::hideText();
  vt::essai::GarderCapture(suivi.grab(), "shots-p/detail_cours_suivi.png");

  // With the course list's columns installed as the program does, their
  // titles and cells are the course list's.
  const bool tableAvant = TableColonnesExiste();
  ConstruireTableColonnes(false);
  InitialiserFormatsAffichage(ParametresUtilisateur().EtatListes());
  InstallerColonnesCours();
  TFicheDetailCours normal(t1, D::Plage(3, 3), 0);
  normal.show();
  vt::essai::GarderCapture(normal.grab(), "shots-p/detail_cours.png");
  EXPECT_FALSE(normal.Suivi());
  EXPECT_EQ(normal.Liste()->Liste()->Colonne(2)->Libelle.toStdString(), "Cumul");
  EXPECT_FALSE(normal.TexteDuree(1).isEmpty());
  // After the durations, the course list's columns, the teachers among them
  // with no teacher given.
  EXPECT_EQ(normal.Liste()->NombreColonnes(), 12);
  EXPECT_EQ(TFicheDetailCours(t1, D::Plage(3, 3), 7).Liste()->NombreColonnes(), 11) << "a teacher given: no teachers column";
  // The tests after this one start without the columns' table, as it did.
  if (!tableAvant) DetruireTableColonnes();
}

}  // namespace
}  // namespace vt::essai
