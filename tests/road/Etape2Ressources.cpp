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
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/import/ApercuImport.h"
#include "exchange/import/FicheImport.h"
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QScopeGuard>
#include <iostream>
#include "data/disponibilites/SupDisponibilite.h"
#include "screens/curriculum/listes/AffichageContenu.h"
#include "screens/curriculum/listes/ChoixModulesCursus.h"
#include "screens/curriculum/listes/ListesCursus.h"
#include "screens/planning/panneau/PanneauDisponibilites.h"
#include "screens/resources/sheets/FicheGeneration.h"
#include "ui/grid/zoom/GrilleZoom.h"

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
    // The list beside shows them under their diploma.
    auto* liste = dynamic_cast<TFicheListeRessource*>(AffichageListeCourant());
    ASSERT_NE(liste, nullptr);
    const int32_t ligneDiplome = LigneDeLaRessource(liste, NumeroRessourceNommee(G::Classe, "BTS ROUTE"));
    EXPECT_GT(ligneDiplome, 0);
    EXPECT_GT(LigneDeLaRessource(liste, NumeroRessourceNommee(G::TD, "Groupe 1")), ligneDiplome);
    EXPECT_GT(LigneDeLaRessource(liste, NumeroRessourceNommee(G::Option, "Anglais")), ligneDiplome);
  } else {
    ADD_FAILURE() << "no diplomas list";
  }
  // A room group: a room made on the rooms' creation row, its number of
  // rooms typed in its cell opened by a double click; then, in the room-group sheet beside the list,
  // the room R101 chosen among the free rooms and added by its button.
  const auto groupeDeSalles = [&] {
    auto* salles = dynamic_cast<TFicheListeRessource*>(OuvrirOnglet(ecran_, "SALLES"));
    ASSERT_NE(salles, nullptr);
    EXPECT_TRUE(CreerSurLaLigne(salles, "ColSalleNom", {"LABORATOIRES", "LABOS"}, entrees));
    ASSERT_TRUE(QTest::qWaitFor([] { return RessourceNommee(G::Salle, "LABORATOIRES"); }, 10000));
    const uint32_t groupe = NumeroRessourceNommee(G::Salle, "LABORATOIRES"), salle = NumeroRessourceNommee(G::Salle, "R101");
    ASSERT_NE(salle, 0u);
    TQLSkinListe* l = salles->Liste();
    const int32_t colonne = l->PositionAffichageColonne(l->IndiceColonne("ColSalleNb")) - 1;
    ASSERT_GE(colonne, 0) << "the rooms' number column";
    const int32_t ligneGroupe = LigneDeLaRessource(salles, groupe);
    ASSERT_GT(ligneGroupe, 0) << "the new room in the list";
    EXPECT_TRUE(SaisirDansLaCellule(l, colonne, l->Liste()->FixedRows() + ligneGroupe - 1, {"2"}, entrees));
    Capturer(2, "nombre-salles");
    const auto nombreSalles = [groupe] {
      TypeRessourceXi r{};
      return TRessource::Lire(groupe, r) ? uint32_t(r.salle.nombreSalles) : 0u;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return nombreSalles() == 2; }, 5000)) << nombreSalles() << " rooms";
    l->CliquerLigne(uint32_t(LigneDeLaRessource(salles, groupe)));
    QTest::qWait(100);
    OuvrirOnglet(ecran_, "SALLES", "GROUPESALLE");
    TFicheGeneration* feuille = nullptr;
    for (TFicheGeneration* f : ecran_->findChildren<TFicheGeneration*>())
      if (f->isVisible()) feuille = f;
    ASSERT_NE(feuille, nullptr) << "the room-group sheet";
    TQLSkinListe* libres = feuille->ListeSallesTotales();
    int32_t ligne = 0;
    for (int32_t r = 1; r <= libres->Liste()->RowCount() - libres->Liste()->FixedRows() && !ligne; ++r)
      if (feuille->SalleDeLigne(libres, r) == salle) ligne = r;
    ASSERT_GT(ligne, 0) << "R101 among the free rooms";
    libres->CliquerLigne(uint32_t(ligne));
    // A skinned button takes a click only in the active window.
    QApplication::setActiveWindow(ecran_);
    QTest::mouseClick(feuille->BtnAjouterSalleTotale(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return TSalle::GroupeDeLaSalle(salle) == groupe; }, 5000));
    Capturer(2, "groupe-salles");
    if (TSalle::GroupeDeLaSalle(salle) == groupe) Noter("groupe-salles", "LABORATOIRES/R101");
    // The list shows the group with its rooms folded under it.
    ASSERT_NE(OuvrirOnglet(ecran_, "SALLES"), nullptr);
    Capturer(2, "salles-groupees");
  };

  // The teacher's unavailability: her row chosen in the list, then on the
  // grid display the red brush dragged over the first two places of the days.
  const auto indisponibiliteDuProfesseur = [&] {
    auto* professeurs = dynamic_cast<TFicheListeRessource*>(OuvrirOnglet(ecran_, "PROFESSEURS"));
    ASSERT_NE(professeurs, nullptr);
    ASSERT_TRUE(ChercherRessourceParNomPrenom(G::Professeur, "RIVIERE", "Anne"));
    const uint32_t professeur = XiArticleCourant(XiRessource);
    professeurs->Liste()->CliquerLigne(uint32_t(LigneDeLaRessource(professeurs, professeur)));
    QTest::qWait(100);
    OuvrirOnglet(ecran_, "PROFESSEURS", "GRILLEINDISPO");
    TFicheAffichageDonneeGrilleKvd* panneau = nullptr;
    for (TFicheAffichageDonneeGrilleKvd* p : ecran_->findChildren<TFicheAffichageDonneeGrilleKvd*>())
      if (p->isVisible()) panneau = p;
    ASSERT_NE(panneau, nullptr) << "the availability grid";
    ASSERT_TRUE(QTest::qWaitFor([panneau] { return panneau->Editable(); }, 5000)) << "the grid takes no paint";
    QTest::mouseClick(panneau->BtnIndisponibilites(), Qt::LeftButton);
    TCustomGrilleZoom& g = *panneau->Grille();
    const auto centre = [&g](int32_t col, int32_t row) {
      const TRect r = g.RectangleCellule({col, row});
      return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
    // Every day's: whichever day step 4 finds her course's best place on,
    // that day holds a place the course may not take.
    const int32_t dernier = g.ColCount() - 1;
    ASSERT_GT(dernier, 0) << "the grid shows the week's days";
    QTest::mousePress(g.CellArea(), Qt::LeftButton, {}, centre(0, 0));
    for (int32_t jour = 1; jour <= dernier; ++jour) QTest::mouseMove(g.CellArea(), centre(jour, 0));
    QTest::mouseMove(g.CellArea(), centre(dernier, 1));
    QTest::mouseRelease(g.CellArea(), Qt::LeftButton, {}, centre(dernier, 1));
    const auto indisponibilites = [professeur] {
      int n = 0;
      ParcourirDisponibilites(XiDisponibiliteRessource, professeur, GRDisponibilite, true, 0, [&n] {
        ++n;
        return false;
      });
      return n;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return indisponibilites() > 0; }, 5000)) << "the painted places were not kept";
    Capturer(2, "indisponibilite");
    if (indisponibilites() > 0) Noter("indisponibilite", "RIVIERE/Anne");
  };

  // A module and a cursus, each typed on the creation row of its list on
  // the modules-and-cursus tab; then the cursus chosen and the module added
  // to it from the creation line of the modules list beside it.
  const auto cursusEtModules = [&] {
    const auto creer = [&](const char* affichage, const QString& libelle) -> TFicheListeCursus* {
      auto* liste = dynamic_cast<TFicheListeCursus*>(OuvrirOnglet(ecran_, "MODULESCURSUS", affichage));
      if (!liste) return nullptr;
      TQLSkinListe* l = liste->Liste();
      EXPECT_TRUE(CreerSurLaLigne(l, l->PositionAffichageColonne(l->IndiceColonne("ColModuleLibelle")) - 1, {libelle},
                                  entrees));
      return liste;
    };
    ASSERT_NE(creer("MODULES", "MODULE ROUTE"), nullptr) << "no modules list";
    EXPECT_TRUE(QTest::qWaitFor([] { return ModuleNomme("MODULE ROUTE") != 0; }, 5000));
    Capturer(2, "modules");
    if (ModuleNomme("MODULE ROUTE")) Noter("module", "MODULE ROUTE");
    TFicheListeCursus* cursus = creer("CURSUS", "CURSUS ROUTE");
    ASSERT_NE(cursus, nullptr) << "no cursus list";
    ASSERT_TRUE(QTest::qWaitFor([] { return CursusNomme("CURSUS ROUTE") != 0; }, 5000));
    Noter("cursus", "/CURSUS ROUTE");
    const uint32_t numero = CursusNomme("CURSUS ROUTE");
    const int32_t ligne = LigneDeLElement(cursus, numero);
    ASSERT_GT(ligne, 0) << "the cursus in its list";
    cursus->Liste()->CliquerLigne(uint32_t(ligne));
    QTest::qWait(100);
    TFicheAffichageContenu* contenu = TFicheAffichageContenu::Courante();
    ASSERT_TRUE(contenu && contenu->ListeModules()) << "the cursus's modules beside the list";
    // The module choice: the module's line ticked in the first column, then
    // Valider, once the pilot has returned (its wait window runs a loop).
    bool choixVu = false;
    autre = [&choixVu](QWidget* modale) {
      auto* choix = qobject_cast<TFicheListeSelectionCursus*>(modale);
      if (!choix) return false;
      if (choixVu) return true;
      choixVu = true;
      TKvdStringList* l = choix->Liste()->Liste();
      QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, l->FixedRows()).center());
      QPointer<TFicheListeSelectionCursus> f(choix);
      QTimer::singleShot(0, choix, [f] {
        if (f) QTest::mouseClick(f->BtnValider(), Qt::LeftButton);
      });
      return true;
    };
    TKvdStringList* modules = contenu->ListeModules()->Liste();
    QTest::mouseClick(modules->viewport(), Qt::LeftButton, {},
                      modules->RectangleCellule(0, modules->FixedRows() - 1).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return choixVu && !qobject_cast<TFicheListeSelectionCursus*>(QApplication::activeModalWidget()); }, 10000))
        << "the module choice was not shown";
    autre = {};
    EXPECT_TRUE(QTest::qWaitFor([] { return CursusAvecModule("CURSUS ROUTE", "MODULE ROUTE"); }, 5000));
    Capturer(2, "cursus");
    if (CursusAvecModule("CURSUS ROUTE", "MODULE ROUTE")) Noter("cursus-module", "CURSUS ROUTE/MODULE ROUTE");
  };
  // Two teachers read from a text file the step writes: Fichier > Import
  // ASCII on the teachers' tab, the file named in its dialog; on the import
  // screen the semicolon chosen, the two columns given the name and the
  // first name from the menu under their headers, then Importer; the report
  // is read and closed.
  const auto importProfesseurs = [&] {
    const fs::path fichier = Dossier() / "professeurs.txt";
    std::ofstream(fichier, std::ios::binary) << "DURAND;Pierre\r\nMARTIN;Julie\r\n";
    ASSERT_NE(OuvrirOnglet(ecran_, "PROFESSEURS"), nullptr);
    nomFichier = fichier.string();
    auto etat = std::make_shared<int>(0);  // 0 waiting, 1 working, 2 done
    autre = [this, etat](QWidget* modale) {
      auto* import = qobject_cast<TFicheImport*>(modale);
      if (!import) return false;
      if (*etat != 0) return true;
      *etat = 1;
      // Outside the pilot: the import's boxes run their own loops.
      QPointer<TFicheImport> f(import);
      QTimer::singleShot(0, import, [this, f, etat] {
        const auto fin = qScopeGuard([etat] { *etat = 2; });
        if (!f) return;
        QApplication::setActiveWindow(f);
        if (auto* point = f->findChild<QRadioButton*>("SelPointVirgule")) QTest::mouseClick(point, Qt::LeftButton, {}, QPoint(6, point->height() / 2));
        if (auto* entete = f->findChild<QCheckBox*>("ChampsPremiereLigne"); entete && entete->isChecked())
          QTest::mouseClick(entete, Qt::LeftButton, {}, QPoint(6, entete->height() / 2));
        for (const auto& [colonne, champ] : {std::pair{1, 3}, std::pair{2, 11}}) {
          TGrilleApercuImport* grille = f->Grille();
          QTest::mouseClick(grille->Liste()->viewport(), Qt::LeftButton, {},
                            grille->RectangleCellule(-1, colonne - 1).center());
          TMenuChoixColonne* menu = f->Menu();
          if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000)) {
            ADD_FAILURE() << "no field menu under the header of column " << colonne;
            return;
          }
          QAction* action = menu->Action(DIE_Professeurs * 256 + champ);
          if (!action || !action->isVisible()) {
            ADD_FAILURE() << "no field " << champ << " in the menu";
            menu->close();
            return;
          }
          QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
          EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000)) << "the field menu stayed open";
        }
        Capturer(2, "import", f);
        // The report has one button; the format is not kept at closing.
        reponse = "Non";
        if (auto* importer = f->findChild<QPushButton*>("BtnImporter")) QTest::mouseClick(importer, Qt::LeftButton);
        if (f && f->isVisible()) {
          if (auto* fermer = f->findChild<QPushButton*>("BtnFermer")) QTest::mouseClick(fermer, Qt::LeftButton);
        }
      });
      return true;
    };
    const size_t avant = messages.size();
    Choisir(Texte(EcrMenusFichier), Texte(EcrMenusImportASCII));
    EXPECT_TRUE(QTest::qWaitFor([etat] { return *etat == 2 && !qobject_cast<TFicheImport*>(QApplication::activeModalWidget()); }, 20000))
        << (*etat == 0 ? "the import screen was not shown" : "the import screen stayed open");
    autre = {};
    reponse.clear();
    nomFichier.clear();
    // The report is the box the import showed; it is no refusal.
    ASSERT_GT(messages.size(), avant) << "no import report";
    for (size_t m = avant; m < messages.size(); ++m) std::cout << "import: " << messages[m] << "\n";
    messages.resize(avant);
    for (const auto& [nom, prenom] : {std::pair{"DURAND", "Pierre"}, std::pair{"MARTIN", "Julie"}}) {
      EXPECT_TRUE(ChercherRessourceParNomPrenom(G::Professeur, nom, prenom)) << nom << " imported";
      if (ChercherRessourceParNomPrenom(G::Professeur, nom, prenom)) Noter("professeur", std::string(nom) + "/" + prenom);
    }
    Capturer(2, "professeurs-importes");
  };
  importProfesseurs();
  groupeDeSalles();
  indisponibiliteDuProfesseur();
  cursusEtModules();

  EXPECT_TRUE(messages.empty()) << messages.front();
  Enregistrer();
  ecran_->close();
}

}  // namespace
}  // namespace vt::route
