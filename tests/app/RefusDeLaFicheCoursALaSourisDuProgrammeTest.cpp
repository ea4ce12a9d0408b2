// A course made mobile without weeks yet, as the cursus' course creation
// makes them, shown in the course sheet from the course list: a double
// click on the teachers' creation row tells the planner that its resources
// change only on the processing weeks, where the course has no allowed
// week. The click did nothing and said nothing.

#include <QTest>

#include "data/matieres/SupMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/lists/multi/MultiListes.h"

namespace vt::essai {
namespace {

TEST_F(ListeProfesseurs, LaFicheDitPourquoiUnCoursSansSemaineNePrendPasDEnseignant) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TCardinalDynArray diplomes;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, diplomes);
  ASSERT_FALSE(diplomes.empty());
  uint32_t matiere = 0;
  for (uint32_t rang = 1; !matiere && rang <= XiNombre(XiMatiere); ++rang) {
    const uint32_t n = XiArticleDeRang(XiMatiere, rang, 0);
    if (XiLire(XiMatiere, n) && !MatiereCourante().Libelle.Texte().empty()) matiere = n;
  }
  ASSERT_NE(matiere, 0u);
  TAssociationCardinalDomaine carte;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Plage(1, 52);
  carte.Definir(diplomes.front(), annee);
  ASSERT_TRUE(CreerCoursDetailleEtActualiser(matiere, 2, carte, false, annee, 5, false));
  const uint32_t cours = XiArticleCourant(XiCours);

  // The course list's rows clicked until the sheet shows that course.
  bool montre = false;
  for (int rang = 1; !montre && rang <= int(XiNombre(XiCours)); ++rang) montre = ChoisirCours(rang) == cours;
  ASSERT_TRUE(montre) << "the course is not in the course list";
  ASSERT_TRUE(FicheCours().Synthese.SemainesAutorisees.EstVide()) << "the course has allowed weeks";
  TFicheCours* fiche = TFicheCours::Instance(false);
  ASSERT_TRUE(fiche && fiche->isVisible());

  messages.clear();
  TKvdStringList* l = fiche->Liste(GenreVersCategorie(uint8_t(TypeGenreRessource::Professeur)))->Liste();
  const QPoint creation = l->viewport()->mapTo(fiche, l->RectangleCellule(0, l->FixedRows() - 1).center());
  QTest::mouseDClick(fiche->windowHandle(), Qt::LeftButton, {}, creation);
  VT_ATTENDRE_VRAI(!messages.empty(), 5000);
  EXPECT_EQ(messages.front(), EcrFicheCoursAucuneSemaineATraiter.Texte());
  TypeCoursXi c{};
  ASSERT_TRUE(TCours::Lire(cours, c));
  EXPECT_TRUE(c.domaineCours.semaines.EstVide());
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
