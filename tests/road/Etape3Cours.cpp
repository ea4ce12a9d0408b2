// Step 3: courses. Two copies of a protected course made on the course
// creation screen (a subject and a teacher taken from their pickers), then
// the weeks of one of them changed from the course menu's period dialog;
// last, a course made from the diploma's cursus.

#include <QComboBox>
#include <QCheckBox>

#include "data/fiche/Rubriques.h"
#include "data/ressources/AccesRessources.h"
#include "data/matieres/SupMatiere.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/curriculum/creation/AffichageApportMatiere.h"
#include "screens/curriculum/creation/CreationCoursDuCursus.h"
#include "screens/curriculum/listes/AffichageContenu.h"
#include "screens/curriculum/listes/ChoixMatieresModules.h"
#include "screens/curriculum/listes/ListesCursus.h"
#include "tests/road/PremieresEtapes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/planning/domaines/FicheSaisieDomaine.h"
#include "tests/road/CoursEtVues.h"
#include "tests/road/Route.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"

namespace vt::route {
namespace {

// The row of the course list that shows that course, -1 when none.
int32_t LigneDuCours(uint32_t cours) {
  TKvdCustomAbstractList* liste = TFicheListeCours2::Instance()->ListeCours()->Liste();
  for (uint32_t r = 1; int32_t(r) < liste->RowCount() - liste->FixedRows() + 1; ++r)
    if (TFicheListeCours2::CoursDeLaLigne(r) == cours) return liste->FixedRows() + int32_t(r) - 1;
  return -1;
}

TEST_F(Route, Etape3_Cours) {
  Programme programme;
  TEcranPrincipal* ecran = Reprendre(programme, 3);
  ASSERT_NE(ecran, nullptr);
  Choisir("Cours", "Liste des cours");
  ASSERT_TRUE(QTest::qWaitFor([] { return TFicheListeCours2::Instance() != nullptr; }, 5000));
  const std::set<uint32_t> avant = CoursDeLaBase();

  // The creation screen: a subject and a teacher, each by a double click on
  // its list's "+" row and the picker's last row; two copies; protected.
  int etapeCreation = 0;
  autre = [this, &etapeCreation](QWidget* modale) {
    if (auto* choix = qobject_cast<TFicheSelection*>(modale)) {
      ChoisirDerniereLigne(choix);
      return true;
    }
    auto* creation = qobject_cast<TFicheCreation*>(modale);
    if (!creation) return false;
    if (++etapeCreation > 40) {
      QTest::mouseClick(creation->BoutonAnnuler(), Qt::LeftButton);
      return true;
    }
    if (AjouterMatiereEtProfesseur(creation)) return true;
    if (creation->Exemplaires()->currentIndex() == 0) {
      creation->Exemplaires()->setFocus();
      QTest::keyClick(creation->Exemplaires(), Qt::Key_Down);
      return true;
    }
    if (!creation->Protection()->isChecked()) {
      QTest::mouseClick(creation->Protection(), Qt::LeftButton, {}, QPoint(6, creation->Protection()->height() / 2));
      return true;
    }
    Capturer(3, "creation", creation);
    QTest::mouseClick(creation->BoutonCreer(), Qt::LeftButton);
    return true;
  };
  Choisir("Cours", "Nouveau cours...");
  ASSERT_TRUE(QTest::qWaitFor([] { return !TFicheCreation::Instance(); }, 20000)) << "the creation screen closed";
  Attendre();
  std::vector<uint32_t> crees;
  for (uint32_t c : CoursDeLaBase())
    if (!avant.contains(c)) crees.push_back(c);
  ASSERT_EQ(crees.size(), 2u) << "two copies made; messages: " << (messages.empty() ? "" : messages.back());
  for (uint32_t c : crees) {
    TypeCoursXi x{};
    ASSERT_TRUE(TCours::Lire(c, x));
    EXPECT_NE(uint32_t(x.protection), 0u) << "protected at its creation";
    EXPECT_NE(uint32_t(x.matiere), 0u);
    EXPECT_GE(LigneDuCours(c), 0) << "in the course list";
    Noter("cours", std::to_string(c));
    Noter("cours-protege", std::to_string(c));
  }
  Capturer(3, "cours-crees");

  // The first one alone in the sheet, by a click on its row; then its
  // period: one of its weeks clicked off in the period dialog.
  const uint32_t premier = crees.front();
  TKvdCustomAbstractList* liste = TFicheListeCours2::Instance()->ListeCours()->Liste();
  const int32_t ligne = LigneDuCours(premier);
  ASSERT_GE(ligne, 0);
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->RectangleCellule(1, ligne).center());
  Attendre();
  const uint64_t semainesAvant = TCours::DomaineCoursNumero(premier);
  ASSERT_NE(semainesAvant, 0u);
  int semaineOtee = 0;
  for (int s = 52; s >= 1 && !semaineOtee; --s)
    if (semainesAvant >> s & 1) semaineOtee = s;
  bool periodeVue = false;
  int essaisValidation = 0;
  autre = [&](QWidget* modale) {
    auto* periode = qobject_cast<TFicheSaisieDomaine*>(modale);
    if (!periode) return false;
    // A skinned button takes a click only in the active window.
    QApplication::setActiveWindow(periode);
    if (!periodeVue) {
      periodeVue = true;
      TQLSkinCustomDomaine* editeur = periode->DomaineEnSaisie()->Domaine(1);
      TQLSkinCustomPanelDomaine* rangee = editeur->Rangee();
      QTest::mouseClick(rangee, Qt::LeftButton, {}, rangee->RectCellule(semaineOtee).center());
      Capturer(3, "periode", periode);
    }
    // Validated once the dialog takes the change; left with "Annuler" when
    // it never does, the step then fails on the weeks.
    if (++essaisValidation > 100) QTest::mouseClick(periode->BoutonAnnuler(), Qt::LeftButton);
    else if (periode->BoutonValider()->isEnabled()) QTest::mouseClick(periode->BoutonValider(), Qt::LeftButton);
    return true;
  };
  Choisir("Cours", "Période des cours...");
  ASSERT_TRUE(QTest::qWaitFor([&] { return periodeVue && !qobject_cast<TFicheSaisieDomaine*>(QApplication::activeModalWidget()); }, 10000))
      << (messages.empty() ? "the period dialog was not shown" : messages.back());
  Attendre();
  const uint64_t semainesApres = TCours::DomaineCoursNumero(premier);
  EXPECT_EQ(semainesApres, semainesAvant & ~(uint64_t(1) << semaineOtee)) << "week " << semaineOtee << " taken off";
  Noter("cours-semaines", std::to_string(premier) + "=" + std::to_string(semainesApres));
  autre = nullptr;
  Capturer(3, "periode-changee");
  // A course made from the cursus. The module of step 2 is given a subject
  // and a course type in the choice its contents list opens, and a duration
  // typed over that line; the diploma is given the cursus in its list's
  // cursus column; then the diploma's subject contributions are shown, their
  // "Créer les cours" clicked, and on the creation screen the course line
  // given two weeks of the first course in the ruler, checked and created.
  const auto coursDuCursus = [&](uint32_t exemple) {
    essai::TEntreesEnLigne entrees;
    const auto cliquer = [](TQLSkinListe* l, int32_t colonne, int32_t rangee) {
      QTest::mouseClick(l->Liste()->viewport(), Qt::LeftButton, {}, l->Liste()->RectangleCellule(colonne, rangee).center());
    };
    const uint32_t matiere = NumeroMatiereDeLibelle("GEOGRAPHIE ROUTIERE", 0);
    const uint32_t module = ModuleNomme("MODULE ROUTE"), cursus = CursusNomme("CURSUS ROUTE");
    const uint32_t diplome = NumeroRessourceNommee(TypeGenreRessource::Classe, "BTS ROUTE");
    ASSERT_TRUE(matiere && module && cursus && diplome) << "step 2 made the subject, module, cursus and diploma";

    auto* modules = dynamic_cast<TFicheListeCursus*>(OuvrirOnglet(ecran_, "MODULESCURSUS", "MODULES"));
    ASSERT_NE(modules, nullptr) << "no modules list";
    const int32_t ligne = LigneDeLElement(modules, module);
    ASSERT_GT(ligne, 0) << "the module in its list";
    modules->Liste()->CliquerLigne(uint32_t(ligne));
    QTest::qWait(100);
    TFicheAffichageContenu* contenu = TFicheAffichageContenu::Courante();
    ASSERT_TRUE(contenu && contenu->Selection() == std::vector<uint32_t>{module}) << "the module's contents beside the list";
    // The subject's header unfolded, the subject and the first course type
    // ticked, then Valider, once the pilot has returned.
    bool choixVu = false;
    autre = UneFoisSur<TFicheListeSelectionModule>(choixVu, [this, matiere, cliquer](TFicheListeSelectionModule* f) {
      QApplication::setActiveWindow(f);
      const auto rangDe = [&f](size_t indice) {
        const std::vector<size_t> montrees = LignesMontrees(f->Lignes());
        const auto i = std::find(montrees.begin(), montrees.end(), indice);
        return i == montrees.end() ? -1 : int32_t(i - montrees.begin()) + f->ListeMatieres()->Liste()->FixedRows();
      };
      size_t sujet = 0, entete = 0;
      for (size_t i = 0; i < f->Lignes().size(); ++i)
        if (f->Lignes()[i].Matiere == matiere) sujet = i;
      for (size_t i = 0; i < f->Lignes().size(); ++i)
        if (!f->Lignes()[i].Matiere && f->Lignes()[i].Cle == f->Lignes()[sujet].Groupe) entete = i;
      if (rangDe(sujet) < 0 && rangDe(entete) >= 0) cliquer(f->ListeMatieres(), 1, rangDe(entete));
      if (rangDe(sujet) >= 0) cliquer(f->ListeMatieres(), 0, rangDe(sujet));
      cliquer(f->ListeTypes(), 0, f->ListeTypes()->Liste()->FixedRows());
      Capturer(3, "choix-matiere", f);
      if (f->BtnValider()->isEnabled()) QTest::mouseClick(f->BtnValider(), Qt::LeftButton);
      else if (auto* annuler = f->findChild<TQLbsSkinButton*>("BtnAnnuler")) QTest::mouseClick(annuler, Qt::LeftButton);
    });
    TQLSkinListe* lignes = contenu->Liste();
    cliquer(lignes, 0, lignes->Liste()->FixedRows() - 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return choixVu && !qobject_cast<TFicheListeSelectionModule*>(QApplication::activeModalWidget()); }, 10000))
        << "the subject choice was not shown";
    autre = nullptr;
    Attendre();
    contenu = TFicheAffichageContenu::Courante();
    ASSERT_NE(contenu, nullptr);
    // The detail line (its group unfolded when folded), its duration typed.
    const auto detail = [&contenu] {
      for (size_t i = 0; i < contenu->Montrees().size(); ++i)
        if (contenu->Lignes()[contenu->Montrees()[i]].Niveau == 2) return int32_t(i);
      return -1;
    };
    lignes = contenu->Liste();
    if (detail() < 0 && !contenu->Montrees().empty()) cliquer(lignes, 0, lignes->Liste()->FixedRows());
    ASSERT_TRUE(QTest::qWaitFor([&] { return detail() >= 0; }, 3000)) << "no subject line in the module";
    const int32_t colonneDuree = lignes->PositionAffichageColonne(lignes->IndiceColonne("3")) - 1;
    EXPECT_TRUE(SaisirDansLaCellule(lignes, colonneDuree, lignes->Liste()->FixedRows() + detail(), {"2h00"}, entrees));
    Attendre();
    EXPECT_EQ(contenu->TexteCellule(size_t(detail()), 3).toStdString(), "2h00") << "the module's subject duration";
    Capturer(3, "module-matiere");

    // The diploma's cursus, picked in its list's cursus column.
    auto* diplomes = dynamic_cast<TFicheListeRessource*>(OuvrirOnglet(ecran_, "CLASSES"));
    ASSERT_NE(diplomes, nullptr);
    const int32_t rangee = LigneDeLaRessource(diplomes, diplome);
    ASSERT_GT(rangee, 0);
    TQLSkinListe* l = diplomes->Liste();
    ASSERT_GE(l->IndiceColonne("ColClasseCursus"), 0) << "no cursus column in the diplomas list";
    autre = [](QWidget* modale) {
      auto* choix = qobject_cast<TFicheSelection*>(modale);
      if (choix) ChoisirDerniereLigne(choix);
      return choix != nullptr;
    };
    EXPECT_TRUE(SaisirDansLaCellule(l, l->PositionAffichageColonne(l->IndiceColonne("ColClasseCursus")) - 1,
                                    l->Liste()->FixedRows() + rangee - 1, {}, entrees));
    autre = nullptr;
    TypeRessourceXi r{};
    ASSERT_TRUE(QTest::qWaitFor([&] { return TRessource::Lire(diplome, r) && r.groupe.cursus == cursus; }, 5000))
        << "the diploma was not given the cursus";
    Noter("classe-cursus", "BTS ROUTE/CURSUS ROUTE");
    Capturer(3, "classe-cursus");

    // The diploma alone selected, its contributions shown, then the creation.
    l->CliquerLigne(uint32_t(rangee));
    QTest::qWait(100);
    OuvrirOnglet(ecran_, "CLASSES", "APPMATIERE");
    TFicheAffichageApportMatiere* apports = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
      for (auto* a : ecran_->findChildren<TFicheAffichageApportMatiere*>())
        if (a->isVisible()) apports = a;
      return apports != nullptr;
    }, 5000)) << "the subject contributions were not shown";
    ASSERT_EQ(apports->Ressources(), std::vector<uint32_t>{diplome});
    ASSERT_TRUE(apports->BtnCreationCours()->isEnabled()) << "no course creation for the diploma";
    Capturer(3, "apports");
    const std::set<uint32_t> avantCursus = CoursDeLaBase();
    const uint64_t semaines = TCours::DomaineCoursNumero(exemple);
    bool creationVue = false;
    autre = UneFoisSur<TFicheListeCreationCoursDuCursus>(creationVue, [this, semaines, cliquer](TFicheListeCreationCoursDuCursus* f) {
      QApplication::setActiveWindow(f);
      int32_t periode = -1;
      for (int32_t i = 0; i < f->Lignes().Nombre() && periode < 0; ++i)
        if (f->Lignes().Ligne(i).EstPeriode()) periode = i;
      if (periode < 0) {
        ADD_FAILURE() << "no course line on the creation screen";
        if (auto* annuler = f->findChild<TQLbsSkinButton*>("BtnAnnuler")) QTest::mouseClick(annuler, Qt::LeftButton);
        return;
      }
      const int32_t rangee = f->Liste()->Liste()->FixedRows() + periode;
      cliquer(f->Liste(), 1, rangee);
      QTest::qWait(50);
      if (!f->Lignes().Ligne(periode).Coche) cliquer(f->Liste(), 0, rangee);
      // Two weeks of the first course, when the line has none.
      if (f->Lignes().Ligne(periode).NombreSemaines == 0) {
        TQLSkinCustomPanelDomaine* regle = f->DomainePotentiel()->Domaine(1)->Rangee();
        int prises = 0;
        for (int s = 1; s <= 52 && prises < 2; ++s)
          if (semaines >> s & 1) {
            QTest::mouseClick(regle, Qt::LeftButton, {}, regle->RectCellule(s).center());
            QTest::qWait(50);
            ++prises;
          }
      }
      Capturer(3, "creation-cursus", f);
      QTest::mouseClick(f->BtnValider(), Qt::LeftButton);
    });
    // A skinned button takes a click only in the active window.
    QApplication::setActiveWindow(ecran_);
    QTest::mouseClick(apports->BtnCreationCours(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return creationVue && !qobject_cast<TFicheListeCreationCoursDuCursus*>(QApplication::activeModalWidget()); }, 15000))
        << (messages.empty() ? "the creation from the cursus was not shown" : messages.back());
    autre = nullptr;
    Attendre();
    std::vector<uint32_t> duCursus;
    for (uint32_t c : CoursDeLaBase())
      if (!avantCursus.contains(c)) duCursus.push_back(c);
    ASSERT_FALSE(duCursus.empty()) << "no course made from the cursus; messages: " << (messages.empty() ? "" : messages.back());
    for (uint32_t c : duCursus) {
      TypeCoursXi x{};
      ASSERT_TRUE(TCours::Lire(c, x));
      EXPECT_EQ(uint32_t(x.matiere), matiere) << "the module's subject";
      Noter("cours-cursus", std::to_string(c) + "=" + std::to_string(matiere));
    }
    Noter("cours", std::to_string(CoursDeLaBase().size()));
    Capturer(3, "cours-du-cursus");
  };
  coursDuCursus(premier);

  // The courses shown kept as the named extraction "Famille 1" from the
  // course menu: each shown course takes its bit, and choosing that family
  // again shows the same courses.
  const auto montres = [] {
    std::set<uint32_t> m;
    for (uint32_t c : CoursDeLaBase())
      if (TypeCoursXi x{}; TCours::Lire(c, x) && x.filtre && x.periode && x.extraction) m.insert(c);
    return m;
  };
  const std::set<uint32_t> famille = montres();
  ASSERT_FALSE(famille.empty()) << "no course shown";
  Choisir("Cours", "Mémoriser l'extraction", "Famille 1");
  Attendre();
  for (uint32_t c : CoursDeLaBase()) {
    TypeCoursXi x{};
    ASSERT_TRUE(TCours::Lire(c, x));
    EXPECT_EQ((x.drapeauxTravail >> 1 & 1) != 0, famille.contains(c)) << "course " << c << " in the family";
    if (famille.contains(c)) Noter("cours-famille", std::to_string(c) + "=1");
  }
  Choisir("Cours", "Extraire tous les cours");
  Attendre();
  Choisir("Cours", "Choisir une extraction", "Famille 1");
  Attendre();
  EXPECT_EQ(montres(), famille) << "the family chosen again shows its courses";
  Capturer(3, "famille");
  Enregistrer();
}

}  // namespace
}  // namespace vt::route
