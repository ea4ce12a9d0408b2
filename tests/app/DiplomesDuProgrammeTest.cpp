// The diploma list of the diplomas tab, its cursus and calendar cells
// double-clicked as a planner does: each opens the selection list at the
// cell, and the row chosen there becomes the diploma's; the cursus list's
// first row takes the cursus away.

#include "base/parametres/ParametresConfiguration.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/cursus/SupCursus.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "screens/resources/lists/ColonnesRessources.h"
#include "screens/resources/lists/ListeClasse.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "services/traitements/TraitementsVT_Parametres.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt::essai {
namespace {

class DiplomesDuProgramme : public ListeProfesseurs {
 protected:
  // The cell of a column on the first diploma's row double-clicked; the
  // selection list that opens gets row `choix` double-clicked.
  bool Choisir(TFicheListeClasse* liste, uint8_t colonne, int32_t choix) {
    TQLSkinListe* l = liste->Liste();
    // A column the catalogue hides at first is shown as the column editor does.
    l->SetColonneVisible(IdentifiantColonneDeLaSorte(SorteListeClasses, colonne), true);
    const int32_t x = l->PositionAffichageColonne(l->IndiceColonne(IdentifiantColonneDeLaSorte(SorteListeClasses, colonne))) - 1;
    if (x < 0) {
      ADD_FAILURE() << "no column " << int(colonne) << " shown";
      return false;
    }
    const QRect cellule = l->Liste()->RectangleCellule(x, l->Liste()->FixedRows());
    bool ouverte = false;
    TRepondeur repondeur({[&](QWidget* w) {
      auto* f = qobject_cast<TFicheSelection*>(w);
      if (!f) return;
      ouverte = true;
      TKvdStringList* s = f->ListeSelection()->Liste();
      QTest::mouseDClick(s->viewport(), Qt::LeftButton, {}, s->RectangleCellule(0, s->FixedRows() + choix).center());
    }});
    QTest::mouseDClick(l->Liste()->viewport(), Qt::LeftButton, {}, cellule.center());
    Attendre(300);
    EXPECT_TRUE(ouverte) << "no selection list for column " << int(colonne);
    return ouverte && repondeur.Fini();
  }
  static TypeRessourceXi Diplome(uint32_t n) {
    TypeRessourceXi r{};
    EXPECT_TRUE(TRessource::Lire(n, r));
    return r;
  }
};

TEST_F(DiplomesDuProgramme, CursusEtCalendrierChoisisSurLaListe) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ParametresConfigurationDe(BaseCourante())->ModifierModulesEtCursusActives(true);
  ASSERT_TRUE(CreerCursus("BTS1", "Première année"));
  const uint32_t cursus = XiArticleCourant(XiCursus);
  ASSERT_TRUE(CreerCalendrier("Alternance", 0));
  const uint32_t calendrier = XiArticleCourant(XiCalendrier);
  ASSERT_NE(calendrier, 0u);
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.CLASSES.LISTE"));
  Attendre();
  auto* liste = dynamic_cast<TFicheListeClasse*>(AffichageListeCourant());
  ASSERT_NE(liste, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000));
  ASSERT_TRUE(liste->PositionnerLigne(1));
  const uint32_t diplome = XiArticleCourant(XiRessource);
  ASSERT_EQ(Diplome(diplome).genre, TypeGenreRessource::Classe);

  // The cursus list: "none" first, then the cursus by label.
  ASSERT_TRUE(Choisir(liste, CC_Cursus, 1));
  EXPECT_EQ(uint32_t(Diplome(diplome).groupe.cursus), cursus);
  Capturer("i103_diplome_cursus.png");
  ASSERT_TRUE(Choisir(liste, CC_Cursus, 0));
  EXPECT_EQ(uint32_t(Diplome(diplome).groupe.cursus), 0u);

  // The calendars by label, the chosen one stored.
  const int32_t rang = int32_t(XiRangArticle(XiCalendrier, calendrier, IndexCalendrierLibelle)) - 1;
  ASSERT_GE(rang, 0);
  ASSERT_TRUE(Choisir(liste, CC_Calendrier, rang));
  EXPECT_EQ(uint32_t(Diplome(diplome).groupe.calendrier), calendrier);
  Capturer("i103_diplome_calendrier.png");
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
