// The hints of the main window, met with the mouse as a planner meets them.
// Every display button of every tab says what its display shows, without a
// menu's mnemonic mark, and resting the mouse on one shows that text. Before,
// most of them (the teachers' grid, the timetables, the plannings, the
// students...) had a description the language module did not hold: an empty
// hint, so the mouse resting on them showed nothing, under any window manager.
// A resource list's cell too narrow for its text shows it whole under the
// mouse. Before, the lists asked for the hint of the cell right of it and one
// row off, so that a cut name showed nothing, or another cell's text; the
// students' list gave no cell hint at all, and its options cut stayed cut.
// The hints of controls are the toolkit's balloons, made at the program's
// start; before, nothing made their manager and the platform's tooltips
// showed them. A list's cell hints go through that manager too, shown in the
// white rounded window given to the lists; before, the lists called the
// platform's tooltip themselves.

#include <QToolTip>
#include <functional>

#include "data/eleves/SupEleve.h"
#include "data/ressources/Partitions.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_Eleve.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "tests/app/ListeEtudiantsEssai.h"
#include "ui/lists/labels/TextesEleves.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Hint.h"

namespace vt::essai {
namespace {

class BullesALaSouris : public ListeEtudiantsEssai {
 protected:
  // The tab clicked where the strip draws it, and its displays' buttons once
  // they stand.
  // The mouse brought onto that point of the main window, as a hand moves,
  // the window active: the platform shows hints over the active window only.
  void Survoler(QPoint point) {
    QApplication::setActiveWindow(ecran_);
    QWindow* fenetre = ecran_->windowHandle();
    QTest::mouseMove(fenetre, ecran_->rect().topLeft() + QPoint(5, 5));
    Attendre(100);
    QTest::mouseMove(fenetre, point - QPoint(2, 0));
    QTest::mouseMove(fenetre, point);
  }
  // The hint window the program's manager shows, while it shows.
  static TQLHint* Bulle() {
    THintManager* gestionnaire = GestionnaireBullesInstalle();
    TQLHint* b = gestionnaire ? gestionnaire->BulleAffichee() : nullptr;
    return b && b->isVisible() ? b : nullptr;
  }
  static QString TexteBulle() { return Bulle() ? Bulle()->Texte() : QString(); }
  static bool BulleMontree(const std::function<bool(const QString&)>& attendu, int ms = 4000) {
    return QTest::qWaitFor([&] { return Bulle() && attendu(Bulle()->Texte()); }, ms);
  }
  static bool BulleMontree(const QString& texte, int ms = 4000) {
    return BulleMontree([&](const QString& t) { return t == texte; }, ms);
  }
  // A list's hint is shown in the white rounded window, once: the platform's
  // tooltip never shows over it, even with the mouse left resting.
  void BulleDeListe(const QString& texte) {
    EXPECT_NE(qobject_cast<TQLHintArrondiBlanc*>(Bulle()), nullptr);
    Attendre(1500);
    EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
    EXPECT_EQ(TexteBulle(), texte);
  }
  std::vector<TQLFlatBoutonImage*> MontrerOnglet(TOnglet* onglet) {
    TQLControleOngletsEtAffichages* controle = ecran_->ControleOnglets();
    TGraphicTab* graphique = controle->OngletDe(onglet);
    if (!graphique) return {};
    if (!onglet->EstCourant()) {
      // Within its caption: a current tab's right part holds its buttons.
      QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {},
                        graphique->mapTo(ecran_, QPoint(6, graphique->height() / 2)));
      Attendre();
    }
    std::vector<TQLFlatBoutonImage*> boutons;
    (void)QTest::qWaitFor([&] {
      if (!onglet->EstCourant() || PositionnementEnCours()) return false;
      boutons.clear();
      for (int32_t i = 0; i < onglet->Affichages().Nombre(); ++i) {
        auto* a = dynamic_cast<TAffichage*>(onglet->Affichages().Element(i));
        if (!a || !a->Visible) continue;
        TQLFlatBoutonImage* b = controle->BoutonDe(a);
        if (!b || !b->isVisible()) return false;
        boutons.push_back(b);
      }
      return !boutons.empty();
    }, 10000);
    return boutons;
  }
};

TEST_F(BullesALaSouris, ChaqueBoutonDAffichageDitCeQuIlMontre) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  int32_t vus = 0;
  TOnglets& onglets = ecran_->GroupePrincipal().Onglets();
  for (int32_t i = 0; i < onglets.Nombre(); ++i) {
    auto* onglet = dynamic_cast<TOnglet*>(onglets.Element(i));
    if (!onglet || !onglet->Visible || !onglet->Actif) continue;
    const std::vector<TQLFlatBoutonImage*> boutons = MontrerOnglet(onglet);
    EXPECT_FALSE(boutons.empty()) << onglet->Nom();
    for (TQLFlatBoutonImage* b : boutons) {
      const QString bulle = b->toolTip();
      EXPECT_FALSE(bulle.trimmed().isEmpty()) << onglet->Nom() << "." << b->objectName().toStdString();
      EXPECT_FALSE(bulle.contains('&')) << onglet->Nom() << "." << b->objectName().toStdString() << ": "
                                        << bulle.toStdString();
      ++vus;
    }
  }
  EXPECT_GT(vus, 0);
}

TEST_F(BullesALaSouris, LaSourisPoseeSurUnBoutonMontreSaBulle) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TOnglet* profs = ecran_->GroupePrincipal().Onglets().Rechercher("PROFESSEURS");
  ASSERT_NE(profs, nullptr);
  ASSERT_FALSE(MontrerOnglet(profs).empty());
  auto* grille = dynamic_cast<TAffichage*>(profs->Affichages().Rechercher("GRILLEINDISPO"));
  ASSERT_NE(grille, nullptr);
  TQLFlatBoutonImage* bouton = ecran_->ControleOnglets()->BoutonDe(grille);
  ASSERT_NE(bouton, nullptr);
  // The platform shows hints over the active window only.
  QApplication::setActiveWindow(ecran_);
  // Over the list first, then onto the button, as a hand moves: the strip
  // sees the mouse come in and the platform's hint delay starts there.
  QWindow* fenetre = ecran_->windowHandle();
  QTest::mouseMove(fenetre, ecran_->rect().center());
  Attendre(100);
  const QPoint centre = bouton->mapTo(ecran_, bouton->rect().center());
  QTest::mouseMove(fenetre, centre - QPoint(2, 0));
  QTest::mouseMove(fenetre, centre);
  const QString attendu = QString::fromStdString(TraduireCle("EcrMenusLaGrille"));
  EXPECT_EQ(attendu, "Afficher la grille d'occupation");
  // The program's hints are the toolkit's balloons, the platform's tooltip
  // shown nowhere.
  THintManager* gestionnaire = programme.application.GestionnaireBulles();
  ASSERT_NE(gestionnaire, nullptr);
  auto montree = [&]() -> TQLHint* {
    TQLHint* b = gestionnaire->BulleAffichee();
    return b && b->isVisible() ? b : nullptr;
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return montree() && montree()->Texte() == attendu; }, 4000))
      << "hint shown: " << (montree() != nullptr) << " '" << (montree() ? montree()->Texte().toStdString() : "") << "'";
  EXPECT_NE(qobject_cast<TQLHintBulle*>(montree()), nullptr);
  EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
  Capturer("bulle_bouton_affichage.png");
  // The balloon leaves with the mouse.
  QTest::mouseMove(fenetre, ecran_->rect().center());
  EXPECT_TRUE(QTest::qWaitFor([&] { return montree() == nullptr; }, 2000));
}

TEST_F(BullesALaSouris, UneCelluleCoupeeMontreSonTexteEntier) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  const TCardinalDynArray profs = Professeurs();
  ASSERT_GE(profs.size(), 2u);
  // The second teacher's code, too long for its column; the first's short.
  const std::string nom = "ÉNERGIES-RENOUV";
  ASSERT_TRUE(ModifierCodeRessource(profs[1], nom));
  ASSERT_TRUE(ModifierCodeRessource(profs[0], "RAY"));
  liste->Actualiser(true);
  Attendre();
  TKvdStringList* k = liste->Liste()->Liste();
  const QRect cellule = CelluleDe(liste, "ColProfCode", profs[1]);
  ASSERT_FALSE(cellule.isEmpty());
  ASSERT_GT(k->fontMetrics().horizontalAdvance(QString::fromStdString(nom)), cellule.width()) << cellule.width();
  QApplication::setActiveWindow(ecran_);
  QWindow* fenetre = ecran_->windowHandle();
  QTest::mouseMove(fenetre, ecran_->rect().topLeft() + QPoint(5, 5));
  Attendre(100);
  const QPoint sur = k->viewport()->mapTo(ecran_, cellule.center());
  QTest::mouseMove(fenetre, sur - QPoint(2, 0));
  QTest::mouseMove(fenetre, sur);
  EXPECT_TRUE(BulleMontree(QString::fromStdString(nom))) << "hint shown: '" << TexteBulle().toStdString() << "'";
  BulleDeListe(QString::fromStdString(nom));
  Capturer("bulle_cellule_coupee.png");
  // The short code above or below it fits: no hint there.
  const QRect court = CelluleDe(liste, "ColProfCode", profs[0]);
  QTest::mouseMove(fenetre, k->viewport()->mapTo(ecran_, court.center()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return Bulle() == nullptr; }, 2000)) << "'" << TexteBulle().toStdString() << "'";
  EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
}

TEST_F(BullesALaSouris, LesOptionsCoupeesDUnEtudiantSeLisentEnBulle) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TCardinalDynArray diplomes;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, diplomes);
  ASSERT_FALSE(diplomes.empty());
  ASSERT_TRUE(CreerPartition("Langues", diplomes.front()));
  TCardinalDynArray options;
  ASSERT_TRUE(CreerOptionsPourTableauPartition("LV", "LV", {PartitionDeLaClasseParNom(diplomes.front(), "Langues")}, 0,
                                               options));
  ASSERT_FALSE(options.empty());
  ASSERT_TRUE(ModifierNomRessource(options.front(), "Anglais renforcé"));
  ASSERT_TRUE(CreerEleve("DURAND", "Zoé", 36000));
  const uint32_t eleve = XiArticleCourant(XiEleve);
  for (uint32_t r : {diplomes.front(), options.front()}) {
    uint32_t lien = 0;
    ASSERT_TRUE(AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.InsererDansLaRessource(eleve, r, lien); }));
  }
  TFicheListeEtudiants* liste = MontrerEtudiants("LISTE");
  ASSERT_NE(liste, nullptr);
  TQLSkinListe* l = liste->Liste();
  TKvdStringList* k = l->Liste();
  const int32_t x = l->PositionAffichageColonne(l->IndiceColonne("ColEleveOption")) - 1;
  ASSERT_GE(x, 0) << "the options column is shown";
  const QPoint centreNom = CelluleEtudiant(liste, eleve);
  const QRect cellule = k->RectangleCellule(x, k->SourisVersCellule(centreNom.x(), centreNom.y()).Y);
  // The option's name, with its partition's, wider than the column.
  XiLire(XiEleve, eleve);
  const QString texte = QString::fromStdString(TexteOptionsEleveCourant());
  ASSERT_TRUE(texte.contains(QString::fromUtf8("Anglais renforcé"))) << texte.toStdString();
  ASSERT_GT(k->fontMetrics().horizontalAdvance(texte), cellule.width() - 4);
  Survoler(k->viewport()->mapTo(ecran_, cellule.center()));
  EXPECT_TRUE(BulleMontree(texte)) << "hint shown: '" << TexteBulle().toStdString() << "'";
  BulleDeListe(texte);
  Capturer("bulle_options_etudiant.png");
}

// The name column's hint, under the mouse over a name that fits its cell,
// says what a name in red or in red italics means. It named the column only.
TEST_F(BullesALaSouris, LeNomDUnEtudiantDitLaLegendeDesCouleurs) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TCardinalDynArray diplomes;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, diplomes);
  ASSERT_FALSE(diplomes.empty());
  const uint32_t eleve = EtudiantDans("LEO", "Zoé", 36000, diplomes.front());
  TFicheListeEtudiants* liste = MontrerEtudiants("LISTE");
  ASSERT_NE(liste, nullptr);
  TKvdStringList* k = liste->Liste()->Liste();
  Survoler(k->viewport()->mapTo(ecran_, CelluleEtudiant(liste, eleve)));
  const QString legende = Q(EcrListeEleveHintLegendeNomEleve);
  EXPECT_TRUE(BulleMontree([&](const QString& t) { return t.contains(legende); }))
      << "hint shown: '" << TexteBulle().toStdString() << "'";
  BulleDeListe(TexteBulle());
}

}  // namespace
}  // namespace vt::essai
