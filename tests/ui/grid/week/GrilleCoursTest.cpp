// The week grid of courses over a small base: which courses become blocks,
// how blocks follow a course change, rows by orientation, loading only the
// rows in view, and a planner clicking a course.

#include <QDir>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "data/civilites/SupPonderation.h"
#include "domain/fiche/FicheCours.h"
#include "domain/textes/TextesCours.h"
#include "tests/ui/grid/week/BaseGrille.h"

namespace vt::essai {
namespace {

class GrilleCours : public BaseGrille {};

TEST_F(GrilleCours, CoursPlacesDevenusBlocs) {
  const uint32_t a = CoursPlace(2, 3), b = CoursPlace(4, 3);  // overlapping on place 4
  const uint32_t c = CoursPlace(8, 2), d = CoursPlace(10, 2);  // touching only
  CoursPlace(12, 2, E::APoser);
  CoursPlace(13, 2, E::EnEchec);
  CoursPlace(14, 2, E::NonPlacable);
  CoursPlace(16, 2, E::Pose, Sem(40, 45));  // weeks the rows do not show
  const uint32_t local = CoursPlace(18, 2);
  Changer(local, [](TypeCoursXi& x) { x.coursLocal = 1; });
  const uint32_t pere = CoursPlace(22, 2), fils = CoursPlace(24, 2);
  LierFils(pere, fils);
  const uint32_t impose = CoursPlace(38, 2, E::Impose);  // the last two places of Tuesday

  TGrilleZoom& g = Emploi(prof);
  ASSERT_EQ(g.NombreLignes(), 6);
  EXPECT_EQ(g.Orientation(), 2);
  EXPECT_EQ(Blocs(g, 0), (std::vector<Bloc>{{2, 5, {a, b}}, {8, 2, {c}}, {10, 2, {d}}}))
      << "overlapping courses make one block; excluded states, other weeks and local copies none";
  EXPECT_EQ(Blocs(g, 1), (std::vector<Bloc>{{24, 2, {fils}}, {38, 2, {impose}}})) << "a father never, its son does";
  EXPECT_TRUE(g.CoursAffiche(fils));
  EXPECT_FALSE(g.CoursAffiche(pere));
  for (int32_t i = 1; i <= g.Ligne(0)->Blocs().Nombre(); ++i)
    EXPECT_TRUE(g.Ligne(0)->Blocs().Bloc(i)->EstVisible()) << "every block shown once the row is built";

  // Rows that load nothing.
  g.SetJourLigne(1, 7);
  EXPECT_TRUE(Blocs(g, 1).empty()) << "a day past the week";
  g.SetJourLigne(2, 6);
  EXPECT_TRUE(Blocs(g, 2).empty()) << "a row running past the week's last place";
  g.Ligne(0)->SetActif(false);
  EXPECT_TRUE(Blocs(g, 0).empty());
  g.Ligne(0)->SetActif(true);
  EXPECT_EQ(Blocs(g, 0).size(), 3u);
  g.SetSemaines(TypeDomaineHebdomadaire::Plage(40, 45));
  EXPECT_EQ(Blocs(g, 0).size(), 3u) << "new weeks do not reload by themselves";
  g.SetRessourceLigne(0, 0);
  EXPECT_TRUE(Blocs(g, 0).empty()) << "no resource";
}

TEST_F(GrilleCours, BlocsSuiventLesChangementsDeCours) {
  const uint32_t c = CoursPlace(8, 2), d = CoursPlace(11, 2);
  TGrilleZoom& g = Emploi(prof);
  TGrilleZoom& autre = Emploi(prof);
  EnregistrerGrille(egPlanningJour, &autre);
  ASSERT_EQ(Blocs(g, 0), (std::vector<Bloc>{{8, 2, {c}}, {11, 2, {d}}}));

  // A course placed across both joins them into one block, on every shown grid.
  const uint32_t x = CoursPlace(9, 3, E::APoser);
  Changer(x, [](TypeCoursXi& k) {
    k.etat = uint8_t(E::Pose);
    k.place = 9;
  });
  ActualiserCoursDansGrille(&g, x, true);
  ActualiserCoursDansGrilles(x, true);
  for (TGrilleZoom* grille : {&g, &autre}) {
    EXPECT_EQ(Blocs(*grille, 0), (std::vector<Bloc>{{8, 5, {c, d, x}}}));
    EXPECT_TRUE(grille->Ligne(0)->Blocs().Bloc(1)->EstVisible());
  }
  // Unplaced (its record moved first): the run splits back into two.
  Changer(x, [](TypeCoursXi& k) {
    k.etat = uint8_t(E::APoser);
    k.place = 0;
  });
  ActualiserCoursDansGrilles(x, false);
  EXPECT_EQ(Blocs(autre, 0), (std::vector<Bloc>{{8, 2, {c}}, {11, 2, {d}}}));
  EXPECT_EQ(Blocs(g, 0).size(), 1u) << "an unregistered grid is not visited";
  RetirerGrille(&autre);

  // What the course sheet asks of the grids.
  const TypeEcransFicheCours avant = EcransFicheCours();
  InstallerCrochetsGrilleCours();
  EXPECT_FALSE(EcransFicheCours().GrilleAffichee());
  EnregistrerGrille(egPlanningHebdo, &autre);
  EXPECT_TRUE(EcransFicheCours().GrilleAffichee());
  EXPECT_TRUE(EcransFicheCours().PlanningHebdomadaireAffiche());
  ASSERT_TRUE(autre.BlocDeplacement()->Afficher(c, nullptr));
  ASSERT_TRUE(autre.BlocDeplacement()->EstVisible());
  EcransFicheCours().MasquerBlocsGrille();
  EXPECT_FALSE(autre.BlocDeplacement()->EstVisible());
  RetirerGrille(&autre);
  InstallerEcransFicheCours(avant);
}

TEST_F(GrilleCours, LignesSelonOrientationEtColonnes) {
  grilles_.push_back(std::make_unique<TGrilleZoom>());
  TGrilleZoom& g = *grilles_.back();
  g.CreerLignes(0);
  EXPECT_EQ(g.Ressource(), 0u);
  EXPECT_EQ(g.Genre(), 0);
  EXPECT_EQ(g.Ligne(0), nullptr);
  uint32_t place = 0;
  EXPECT_FALSE(g.PlaceDeCellule(0, 0, place));
  g.SetRowCount(40);
  g.SetColCount(4);
  ASSERT_EQ(g.Orientation(), 2);
  ASSERT_EQ(g.NombreLignes(), 4) << "one row per column, time down the rows";
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(g.Ligne(i)->Jour(), i);
    EXPECT_EQ(g.Ligne(i)->NombreJours(), 2);
  }
  ASSERT_TRUE(g.PlaceDeCellule(1, 5, place));
  g.ActualiserLigne(1);
  EXPECT_EQ(g.Ligne(1)->PremierePlace(), 20u) << "its first day times the places of a day";
  ASSERT_TRUE(g.PlaceDeCellule(1, 5, place));
  EXPECT_EQ(place, 25u);
  g.SetRowCount(20);
  EXPECT_EQ(g.Ligne(3)->NombreJours(), 1) << "more rows along the time axis change the days, not the rows";

  TypeFiltreParente f;
  f.Mode = 2;
  f.Ressources = {classe};
  EXPECT_TRUE(f.Passe(classe));
  EXPECT_FALSE(f.Passe(prof));
  g.ParenteClasse = f;
  EXPECT_FALSE(g.ParenteAffichee(classe)) << "a class of the set shows its own courses only";
  g.ParenteClasse.Ressources.clear();
  EXPECT_TRUE(g.ParenteAffichee(classe));
  EXPECT_FALSE(g.ParenteAffichee(prof));
}

TEST_F(GrilleCours, LignesDEleveEtRessourcesLieesEtVoiles) {
  const uint32_t groupe = Creer(G::Groupe, "G1"), td = Creer(G::TD, "3A1");
  const uint32_t duGroupe = CoursPlace(4, 2, E::Pose, Sem(1, 30), {groupe});
  const uint32_t duTD = CoursPlace(26, 2, E::Pose, Sem(1, 30), {td});
  TypePortsGrilleCours ports;
  ports.GroupesEleve = [groupe](uint32_t eleve) { return eleve == 77 ? std::vector<uint32_t>{groupe} : std::vector<uint32_t>{}; };
  InstallerPortsGrilleCours(ports);
  TypePortAccesCours liees;
  liees.RessourcesLiees = [&](uint32_t r) { return r == classe ? TCardinalDynArray{classe, td} : TCardinalDynArray{r}; };
  InstallerPortAccesCours(liees);

  TGrilleZoom& eleve = Emploi(0);
  eleve.SetGenre(6);
  eleve.SetRessource(77);
  EXPECT_EQ(Blocs(eleve, 0), (std::vector<Bloc>{{4, 2, {duGroupe}}})) << "a student's row shows the courses of its groups";

  TGrilleZoom& g = Emploi(0);
  g.SetAvecVoiles(true);
  g.SetGenre(3);
  g.SetRessource(classe);
  EXPECT_TRUE(Blocs(g, 1).empty()) << "a class alone by default";
  g.ParenteClasse.Mode = 1;
  g.ActualiserLignes();
  EXPECT_EQ(Blocs(g, 1), (std::vector<Bloc>{{26, 2, {duTD}}})) << "with its parts when the filter lets none pass alone";
  TGrilleBlendControl* voile = g.Ligne(1)->Voile();
  ASSERT_NE(voile, nullptr);
  const TRect colonne = g.RectangleBloc({1, 0, 1, g.RowCount() - 1});
  EXPECT_EQ(voile->geometry(), QRect(colonne.left, colonne.top, colonne.Largeur(), colonne.Hauteur()))
      << "the overlay covers its row's column";
  InstallerPortAccesCours({});
}

TEST_F(GrilleCours, LignesDUnCours) {
  const uint32_t td = Creer(G::TD, "3A1");
  const uint32_t cours = CoursPlace(4, 2, E::Pose, Sem(1, 30), {salle, classe, td});
  // The base holds the usual weightings: the record of a value.
  auto ponderation = [](uint32_t valeur) {
    TypePonderationXi p{};
    for (uint32_t n = 1; n < 100; ++n)
      if (XiLireDans(XiPonderation, n, &p) && p.Valeur == valeur) return n;
    ADD_FAILURE() << "no weighting of " << valeur;
    return 0u;
  };
  const uint32_t neutre = ponderation(ValeurPonderationParDefaut), double_ = ponderation(72000);
  TypePortTextesCours textes;
  textes.TextePonderation = [](uint32_t p) { return "P" + std::to_string(p); };
  InstallerPortTextesCours(textes);
  TypePortAccesCours memos;
  memos.TexteDuMemo = [](uint32_t, std::string& t) {
    t = "Labo\nsecond";
    return true;
  };
  InstallerPortAccesCours(memos);
  TypePortsGrilleCours ports;
  ports.ChoixAffichage = [](int32_t) {
    return std::vector<TChoixAffichageBloc>{{lbMatiere, true}, {lbEnseignants, false}, {lbGroupes, true},
                                            {lbSalles, true}, {lbPonderation, true}, {lbMemo, true}};
  };
  InstallerPortsGrilleCours(ports);
  Changer(cours, [&](TypeCoursXi& c) {
    c.ponderation = neutre;
    c.memo = 3;
  });
  auto lignes = [&](int32_t genre) {
    std::vector<std::pair<TypeLigneBloc, std::string>> v;
    for (const TLigneBloc& l : LignesDuCoursBloc(cours, prof, Sem(1, 30), genre)) v.emplace_back(l.Type, l.Texte);
    return v;
  };
  using V = std::vector<std::pair<TypeLigneBloc, std::string>>;
  EXPECT_EQ(lignes(0), (V{{lbMatiere, "Maths"}, {lbGroupes, "3A"}, {lbGroupes, "3A1"}, {lbSalles, "B12"}, {lbMemo, "Labo"}}))
      << "a line per group, none for the default weighting, the memo's first line";
  EXPECT_EQ(LignesDuCoursBloc(cours, prof, Sem(1, 30), 2)[1].Texte, "3A, 3A1") << "under a class heading: one line";
  EXPECT_TRUE(LignesDuCoursBloc(cours, prof, Sem(1, 30), 2)[1].Reduite);
  Changer(cours, [&](TypeCoursXi& c) { c.ponderation = double_; });
  EXPECT_EQ(lignes(0)[4], (std::pair<TypeLigneBloc, std::string>{lbPonderation, "P" + std::to_string(double_)}));
  InstallerPortTextesCours({});
  InstallerPortAccesCours({});

  EXPECT_EQ(CouleurFondCours(anglais, 0, 0, 0), 0x00FFC080u) << "the subject's colour";
  EXPECT_EQ(CouleurFondCours(anglais, 0, 0, 1), 0x00FFC080u) << "no typology: the subject's still";
}

TEST_F(GrilleCours, SeulesLesLignesVisiblesChargent) {
  CoursPlace(2, 2);
  grilles_.push_back(std::make_unique<TGrilleZoom>());
  TGrilleZoom& g = *grilles_.back();
  g.ChargerVisiblesSeules = true;
  g.SetGenreGrille(1);
  g.SetEpaisseurTitreLignes(44);
  g.SetRowCount(20);
  g.SetCellulesParLigne(2);
  g.SetColCount(10);
  g.SetVisibleCol(3);
  g.SetVisibleRow(20);
  g.resize(400, 300);
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  ASSERT_EQ(g.NombreLignes(), 10);
  g.SetGenre(1);
  g.SetSemaines(TypeDomaineHebdomadaire::Plage(1, 30));
  for (int32_t i = 0; i < 10; ++i) {
    g.SetJourLigne(i, 0);
    g.SetRessourceLigne(i, prof);
  }
  auto actives = [&g] {
    g.grab();
    std::vector<int32_t> v;
    for (int32_t i = 0; i < g.NombreLignes(); ++i)
      if (g.Ligne(i)->Actif()) v.push_back(i);
    return v;
  };
  EXPECT_EQ(actives(), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(Blocs(g, 2).size(), 1u);
  EXPECT_TRUE(Blocs(g, 3).empty()) << "a row out of view holds no course";

  QTest::keyClick(g.GetScrollBox(), Qt::Key_Right);
  EXPECT_EQ(actives(), (std::vector<int32_t>{1, 2, 3})) << "one column on: one row in, one out";
  EXPECT_TRUE(Blocs(g, 0).empty());
  EXPECT_EQ(Blocs(g, 3).size(), 1u);

  QWidget* vue = g.GetScrollBox()->viewport();
  const QPoint centre = vue->rect().center();
  QWheelEvent roue(centre, vue->mapToGlobal(centre), {}, {-120, 0}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                   false);
  QApplication::sendEvent(vue, &roue);
  const auto apres = actives();
  ASSERT_EQ(apres.size(), 3u);
  EXPECT_GT(apres.front(), 1) << "the wheel moved the window on";
}

TEST_F(GrilleCours, UnClicSelectionneEtEncadreLeCours) {
  const uint32_t a = CoursPlace(22, 4, E::Impose, Sem(1, 30), {salle, classe});
  const uint32_t b = CoursPlace(44, 3, E::Pose, Sem(1, 30), {salle, classe}, anglais);
  const uint32_t c = CoursPlace(45, 4, E::Pose, Sem(1, 30), {classe}, maths);
  CoursPlace(66, 6, E::Pose, Sem(1, 30), {salle}, anglais);
  TypeFicheCours fiche;
  fiche.Initialiser(TypeDomaineHebdomadaire::Plage(1, 30));
  TGrilleZoom& g = Emploi(prof, 700, 520);
  g.FicheCours = &fiche;
  EnregistrerGrille(egAffichageGrilles, &g);
  auto* bloc = static_cast<TBlocCours*>(g.Ligne(1)->Blocs().Bloc(1));
  ASSERT_NE(bloc, nullptr);
  ASSERT_EQ(bloc->ListeCours(), (std::vector<uint32_t>{a}));
  TBlocShape* shape = bloc->ShapeCourante();
  ASSERT_TRUE(shape && shape->isVisible());

  QTest::mouseClick(shape, Qt::LeftButton, {}, shape->rect().center());
  EXPECT_TRUE(ContientIndice(fiche.Cours, a)) << "the course sheet holds the course clicked";
  TBlocDeplacement* cadre = g.BlocDeplacement();
  ASSERT_TRUE(cadre->EstVisible()) << "the moving block frames it";
  EXPECT_EQ(cadre->JourneeCourante(), g.Ligne(1));
  EXPECT_EQ(cadre->ShapeCourante()->geometry(), shape->geometry());
  EXPECT_EQ(cadre->DebutCandidat, 22u);
  EXPECT_EQ(cadre->NumeroCours, a);
  EXPECT_TRUE(cadre->CoursInchange());
  EXPECT_FALSE(g.SourisHorsBlocs(shape->mapToGlobal(shape->rect().center()))) << "no grid menu over a block";
  EXPECT_TRUE(g.SourisHorsBlocs(g.CellArea()->mapToGlobal(QPoint(5, 5))));

  // The block of two courses shows buttons; its second course is picked there.
  auto* deux = static_cast<TBlocCours*>(g.Ligne(2)->Blocs().Bloc(1));
  ASSERT_EQ(deux->ListeCours(), (std::vector<uint32_t>{b, c}));
  g.grab();
  auto* shapeDeux = deux->ShapeCours();
  const TRect bouton2 = shapeDeux->Boutons().Case(2, g.Orientation());
  QTest::mouseClick(shapeDeux, Qt::LeftButton, {}, QPoint(bouton2.left + 2, bouton2.top + 2));
  EXPECT_TRUE(ContientIndice(fiche.Cours, c));
  EXPECT_FALSE(ContientIndice(fiche.Cours, a)) << "without Ctrl the sheet holds the new course alone";
  EXPECT_EQ(shapeDeux->Boutons().Selectionnes, (std::vector<int32_t>{2}));

  if (const QByteArray dossier = qgetenv("VT_CAPTURES"); !dossier.isEmpty()) {
    QStringList heures;
    for (int32_t i = 0; i <= 20; ++i) heures << (i % 2 ? QString() : QString("%1h00").arg(8 + i / 2, 2, 10, QChar('0')));
    g.SetTitreColonnes({"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"});
    g.SetTitreLignes(heures);
    g.grab().save(QDir(QString::fromLocal8Bit(dossier)).filePath("grille_semaine_cours.png"));
  }

  // Alt-press on a cell of the timetable display: the next escape clears nothing.
  g.GrilleMouseDown(Qt::AltModifier, {0, 3});
  g.EchapperGrille();
  EXPECT_TRUE(cadre->EstVisible());
  EXPECT_FALSE(g.IgnorerEchappement);
  g.EchapperGrille();
  EXPECT_FALSE(cadre->EstVisible());
  EXPECT_EQ(fiche.Cours.Nombre, 0u);
  RetirerGrille(&g);
}

}  // namespace
}  // namespace vt::essai
