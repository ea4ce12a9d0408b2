// Step 2: the resources of the year typed on the creation rows of the
// resource tabs' lists.

#include "data/eleves/SupEleve.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "screens/settings/establishment/SMSEtEtudiants.h"
#include "screens/settings/pages/ArbresOnglets.h"
#include "screens/selection/affichages/AffichageParties.h"
#include "tests/road/PremieresEtapes.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "tests/road/Route.h"
#include "ui/toolkit/forms/SaisieDate.h"
#include "app/Lancement.h"

namespace vt::route {
namespace {

using G = TypeGenreRessource;

TEST_F(Route, Etape2_Ressources) {
  Programme programme;
  ASSERT_NE(Reprendre(programme, 2), nullptr);
  essai::TEntreesEnLigne entrees;
  // Students (and cursus) are managed once their box is ticked in the
  // settings window: their tab shows then.
  autre = SurFenetreParametres([this](QWidget* page) {
    auto* etudiants = qobject_cast<TFicheParametreEtablissementEtudiants*>(page);
    ASSERT_NE(etudiants, nullptr);
    for (TQLSkinCheckBox* c : {etudiants->CheckBoxGererEleve(), etudiants->CheckBoxGererCursus()})
      if (!c->Checked()) QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
    Capturer(2, "etudiants", page->window());
  });
  Choisir(Texte(EcrMenusParametres), Texte(EcrParametreNouveauModulesOptionnels), Texte(EcrParametreNouveauEtudiantsCursus));
  autre = {};
  // Each resource typed on its list's creation row, then looked for in the
  // base; what is there is a fact the last step checks again.
  struct Cas {
    const char *onglet, *colonne;
    QStringList textes;
    const char* genre;
    std::string fait;
    std::function<bool()> present;
  };
  const Cas cas[] = {
      {"PROFESSEURS", "ColProfNom", {"RIVIERE", "Anne"}, "professeur", "RIVIERE/Anne",
       [] { return ChercherRessourceParNomPrenom(G::Professeur, "RIVIERE", "Anne"); }},
      {"MATIERES", "ColMatiereLibelle", {"GEOGRAPHIE ROUTIERE"}, "matiere", "GEOGRAPHIE ROUTIERE",
       [] { return NumeroMatiereDeLibelle("GEOGRAPHIE ROUTIERE", 0) != 0; }},
      {"SALLES", "ColSalleNom", {"R101", "R101"}, "salle", "R101", [] { return RessourceNommee(G::Salle, "R101"); }},
      {"CLASSES", "ColClasseNom", {"BTS ROUTE", "BTSR"}, "classe", "BTS ROUTE",
       [] { return RessourceNommee(G::Classe, "BTS ROUTE"); }},
      {"ETUDIANTS", "ColEleveNom", {"CHEMIN", "Paul"}, "eleve", "CHEMIN/Paul",
       [] { return ChercherEleveParNomPrenom("CHEMIN", "Paul"); }},
  };
  // A student is made once his birth date is given, in the date entry that
  // follows his first name.
  QTimer dates;
  dates.setInterval(20);
  QObject::connect(&dates, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::allWidgets())
      if (auto* date = qobject_cast<TChampsSkinSaisieDate*>(w); date && date->isVisible()) {
        date->setDate(QDate(2005, 6, 15));
        QTest::keyClick(date, Qt::Key_Return);
        return;
      }
  });
  dates.start();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.onglet);
    IAffichageListe* liste = OuvrirOnglet(ecran_, c.onglet);
    if (!liste) {
      ADD_FAILURE() << "no list on the tab " << c.onglet;
      continue;
    }
    const int32_t avant = liste->NombreLignesDonnees();
    EXPECT_TRUE(CreerSurLaLigne(liste, c.colonne, c.textes, entrees));
    // The entries' chain may end a moment after the click.
    EXPECT_TRUE(QTest::qWaitFor(c.present, 10000)) << c.fait;
    EXPECT_TRUE(QTest::qWaitFor([&] { return liste->NombreLignesDonnees() == avant + 1; }, 5000))
        << liste->NombreLignesDonnees() << " rows, " << avant << " before";
    Capturer(2, QString(c.onglet).toLower().toStdString());
    if (c.present()) Noter(c.genre, c.fait);
  }
  dates.stop();

  // The diploma chosen in its list, its parts shown by the tab strip's
  // "COMPOSANTE" button: a partition typed on its creation row with the TD
  // group whose row opens after it, then an option.
  if (auto* diplomes = dynamic_cast<TFicheListeRessource*>(OuvrirOnglet(ecran_, "CLASSES"))) {
    diplomes->Liste()->CliquerLigne(1);
    QTest::qWait(100);
    OuvrirOnglet(ecran_, "CLASSES", "COMPOSANTE");
    TFicheAffichageParties* parties = nullptr;
    for (TFicheAffichageParties* f : ecran_->findChildren<TFicheAffichageParties*>())
      if (f->isVisible()) parties = f;
    ASSERT_NE(parties, nullptr);
    EXPECT_TRUE(CreerSurLaLigne(parties->Liste(TFicheAffichageParties::LPartitions), 0, {"Ateliers", "Groupe 1", "G1"}, entrees));
    EXPECT_TRUE(CreerSurLaLigne(parties->Liste(TFicheAffichageParties::LOptions), 0, {"Anglais", "ANG"}, entrees));
    Capturer(2, "parties");
    for (const auto& [genre, nom, fait] : {std::tuple{G::TD, "td", "BTS ROUTE/Groupe 1"}, std::tuple{G::Option, "option", "BTS ROUTE/Anglais"}}) {
      EXPECT_TRUE(QTest::qWaitFor([genre = genre, fait = fait] { return PartieDeLaClasse(genre, fait); }, 10000)) << fait;
      if (PartieDeLaClasse(genre, fait)) Noter(nom, fait);
    }
  } else {
    ADD_FAILURE() << "no diplomas list";
  }
  EXPECT_TRUE(messages.empty()) << messages.front();
  Enregistrer();
  ecran_->close();
}

}  // namespace
}  // namespace vt::route
