// The controls around the lists of the main window, used with the mouse as
// a planner uses them. The students' list: its two sort cursors stand over
// the name and the first name and carry their captions, a click on the
// strip over a column offers them by caption and the one chosen sorts the
// students on that column; the key button tells what it is for. Before, the
// first cursor stood over no column, both were offered as "Trier" and the
// key button had no hint. The teachers' list: a picker opened from a
// teacher's cell (civility, most hours a day or a week) and closed without
// a choice changes nothing and ends there; before, it opened again over
// each next teacher.

#include <QMenu>
#include <tuple>

#include "data/eleves/SupEleve.h"
#include "database/xi/Xi.h"
#include "screens/resources/lists/ColonnesRessources.h"
#include "screens/resources/lists/ListeEtudiants.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/ListeSelection.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/lists/skin/CurseurTri.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt::essai {
namespace {

class ControlesAutourDesListes : public ListeProfesseurs {
 protected:
  TFicheListeEtudiants* MontrerEtudiants() {
    if (!ecran_->AfficherParNom("PRINCIPAL.ETUDIANTS.LISTE")) return nullptr;
    Attendre();
    TFicheListeEtudiants* liste = nullptr;
    (void)QTest::qWaitFor([&] { return (liste = dynamic_cast<TFicheListeEtudiants*>(AffichageListeCourant())); },
                          10000);
    return liste;
  }
  // The students' names in the list's order.
  static std::vector<std::string> Noms(TFicheListeEtudiants* liste) {
    std::vector<std::string> noms;
    for (const auto& ligne : liste->Lignes()) {
      TypeEleveXi e{};
      if (XiLireDans(XiEleve, ligne.Eleve, &e)) noms.push_back(e.Nom.Texte());
    }
    return noms;
  }
  // A click on the sort strip over a column, beside its cursor; the texts of
  // the strip's menu that opens, and its entry of that text clicked where drawn.
  QStringList ChoisirSurLaBande(TQLSkinListe* l, const char* colonne, const QString& entree) {
    TKvdStringList* k = l->Liste();
    const int32_t x = l->PositionAffichageColonne(l->IndiceColonne(colonne)) - 1;
    // Near the column's left edge: its centre may hold a cursor.
    const QRect titre = k->RectangleCellule(x, 0);
    const QPoint centre = k->viewport()->mapToGlobal(QPoint(titre.left() + 4, titre.center().y()));
    QWidget* bande = l->BandeTris();
    const QPoint sur(bande->mapFromGlobal(centre).x(), bande->height() / 2);
    // The menu holds the click until an entry is chosen: answered from a timer.
    QStringList textes;
    QTimer reponse;
    reponse.setInterval(20);
    QObject::connect(&reponse, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu || !menu->isVisible()) return;
      reponse.stop();
      QAction* choisie = nullptr;
      for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        textes << a->text().remove('&');
        if (textes.back() == entree) choisie = a;
      }
      if (choisie) QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(choisie).center());
      else menu->close();
    });
    reponse.start();
    QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, bande->mapTo(ecran_, sur));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !reponse.isActive(); }, 3000)) << "no menu on the sort strip";
    reponse.stop();
    Attendre(300);
    return textes;
  }
};

TEST_F(ControlesAutourDesListes, LesCurseursDeTriDesEtudiantsSontPlacesNommesEtTrient) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  for (const auto& [nom, prenom] : {std::pair{"BRAVO", "Alice"}, {"ALPHA", "Zoé"}, {"CHARLIE", "Marc"}})
    ASSERT_TRUE(CreerEleve(nom, prenom, 36000));
  TFicheListeEtudiants* liste = MontrerEtudiants();
  ASSERT_NE(liste, nullptr);
  TQLSkinListe* l = liste->Liste();
  EXPECT_EQ(l->GetColonneTri(1), "ColEleveNom");
  EXPECT_EQ(l->GetColonneTri(2), "ColElevePrenom");
  EXPECT_EQ(l->GetLibelleTri(1), Q(SupConstTri1));
  EXPECT_EQ(l->GetLibelleTri(2), Q(SupConstTri2));
  ASSERT_NE(l->AscenseurV()->Bouton(TBoutonListe::Cle), nullptr);
  EXPECT_EQ(l->AscenseurV()->Bouton(TBoutonListe::Cle)->toolTip(), Q(ListeRessource_PersonnaliserColonnes));
  EXPECT_EQ(Noms(liste), (std::vector<std::string>{"ALPHA", "BRAVO", "CHARLIE"}));

  // The first cursor sent over the first names: the students follow them,
  // and the second cursor takes the name the first one left.
  EXPECT_EQ(ChoisirSurLaBande(l, "ColElevePrenom", Q(SupConstTri1)), (QStringList{Q(SupConstTri1), Q(SupConstTri2)}));
  liste = dynamic_cast<TFicheListeEtudiants*>(AffichageListeCourant());
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(liste->Liste()->GetColonneTri(1), "ColElevePrenom");
  EXPECT_EQ(liste->Liste()->GetColonneTri(2), "ColEleveNom");
  EXPECT_EQ(Noms(liste), (std::vector<std::string>{"BRAVO", "CHARLIE", "ALPHA"}));

  // Shown again, the list keeps the planner's sort.
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.LISTE"));
  Attendre();
  liste = MontrerEtudiants();
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(liste->Liste()->GetColonneTri(1), "ColElevePrenom");
  EXPECT_EQ(Noms(liste), (std::vector<std::string>{"BRAVO", "CHARLIE", "ALPHA"}));
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->FermerSansQuestion();
}

// Each picker opened from a teacher's cell, closed without a choice:
// nothing changes and no other picker opens over the next teachers.
TEST_F(ControlesAutourDesListes, ChoixFermeSansChoixNeSOuvrePasSurLEnseignantSuivant) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  const TCardinalDynArray profs = Professeurs();
  ASSERT_GE(profs.size(), 2u);
  auto lire = [&] {
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> valeurs;
    for (uint32_t p : profs) {
      TypeRessourceXi r{};
      EXPECT_TRUE(TRessource::Lire(p, r));
      // The record is packed: its fields are read by value.
      const uint32_t civilite = r.prof.civilite, jour = r.maxHeuresJour, semaine = r.maxHeuresHebdo;
      valeurs.emplace_back(civilite, jour, semaine);
    }
    return valeurs;
  };
  const auto avant = lire();
  // Each picker that opens is counted and closed without a choice.
  int32_t ouverts = 0;
  QTimer fermeur;
  fermeur.setInterval(20);
  QObject::connect(&fermeur, &QTimer::timeout, [&] {
    auto* f = qobject_cast<TFicheSelection*>(QApplication::activeModalWidget());
    if (!f || !f->isVisible()) return;
    ++ouverts;
    f->reject();
  });
  fermeur.start();
  for (const char* colonne : {"ColProfCivilite", "ColProfMHJ", "ColProfMHH"}) {
    SCOPED_TRACE(colonne);
    // The column shown, as the columns' editor shows it.
    liste->Liste()->SetColonneVisible(colonne, true);
    liste->Actualiser(false);
    Attendre();
    ouverts = 0;
    const QRect cellule = CelluleDe(liste, colonne, profs[0]);
    ASSERT_FALSE(cellule.isEmpty());
    QTest::mouseDClick(liste->Liste()->Liste()->viewport(), Qt::LeftButton, {}, cellule.center());
    Attendre(800);
    EXPECT_EQ(ouverts, 1);
    EXPECT_EQ(lire(), avant);
  }
  fermeur.stop();
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->FermerSansQuestion();
}

// The course list's key button tells what it does, as the other lists'
// do: its hint was given before the button existed, and was lost.
TEST_F(ControlesAutourDesListes, LaCleDeLaListeDesCoursDitCeQuElleFait) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.COURS.LISTE"));
  Attendre();
  auto* liste = ecran_->findChild<TQLSkinListe*>("ListeCours");
  ASSERT_NE(liste, nullptr);
  QWidget* cle = liste->AscenseurV()->Bouton(TBoutonListe::Cle);
  ASSERT_NE(cle, nullptr);
  EXPECT_EQ(cle->toolTip(), Q(ListeRessource_PersonnaliserColonnes));
  ecran_->FermerSansQuestion();
}

}  // namespace
}  // namespace vt::essai
