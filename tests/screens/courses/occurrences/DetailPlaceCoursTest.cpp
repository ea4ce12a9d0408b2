// Occurrences of courses week by week over a small base: fathers give way to
// their sons, unplaced courses per potential week (or none), duplicate
// inputs, mobile courses' weekly share, and the window saved as a picture.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "data/programmes/EnregistrementCurriculum.h"
#include "data/programmes/SupDocumentJoint.h"
#include "foundation/services/CrochetsEcrans.h"

#include "screens/courses/occurrences/FenetreDetailPlaceCours.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "tests/data/curriculum/ArticlesCurriculum.h"
#include "tests/domain/occupation/BaseSemainesOuvrees.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using D = TypeDomaineHebdomadaire;

// Week 1 starts on Monday 31 August 2026.
using DetailPlaceCours = BaseSemainesOuvrees;

// The data rows of the window's list.
int32_t Rangees(const TFicheDetailPlaceCours& f) { return f.Liste()->Liste()->RowCount() - f.Liste()->Liste()->FixedRows(); }

// The centre of a data row's cell (0 the first) in a declared column, in the list's viewport.
QPoint Centre(const TFicheDetailPlaceCours& f, int ligne, int colonne) {
  TKvdStringList* l = f.Liste()->Liste();
  return l->RectangleCellule(l->PositionAffichage(colonne + 1) - 1, ligne + l->FixedRows()).center();
}

// A click on that cell as the planner makes it; the edit it asks runs once the click is over.
void Cliquer(const TFicheDetailPlaceCours& f, int ligne, int colonne) {
  QTest::mouseClick(f.Liste()->Liste()->viewport(), Qt::LeftButton, {}, Centre(f, ligne, colonne));
  QApplication::processEvents();
}

TEST_F(DetailPlaceCours, PeresNonPlacesEtDoublons) {
  const uint32_t ada = Creer(TypeGenreRessource::Professeur, "Ada", "ADA");
  const uint32_t salle = Salle("B12");
  const uint32_t pere = Cours(Sem(2, 4), Sem(2, 4), TypeEtatCours::Pose, false, 22);  // Tuesday, 2nd place
  const uint32_t fils = Cours(Sem(2, 3), Sem(2, 3), TypeEtatCours::Pose, false, 22);
  LierFils(pere, fils);
  Relation(fils, ada, Sem(1, 52));
  Relation(fils, salle, Sem(3, 3));
  const uint32_t libre = Cours(0, Sem(5, 7));

  // The father shows its son's two weeks, never a row of its own.
  std::vector<TypeAffichageDetailPlaceCours> l = CalculerLignesDetail({{pere, DomainePlein}}, {});
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].cours, fils);
  EXPECT_EQ(l[0].date, EncoderDate(2026, 9, 8));  // Tuesday of week 2
  EXPECT_EQ(l[0].nomJour, "Mardi ");
  EXPECT_EQ(l[0].enseignants, "Ada");
  EXPECT_EQ(l[0].salles, "");
  EXPECT_EQ(l[1].salles, "B12");
  EXPECT_EQ(l[1].semaine, 3);

  // Unplaced: one row per potential week asked, on the week's last working day.
  l = CalculerLignesDetail({{libre, D::Plage(6, 20)}}, {});
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].date, EncoderDate(2026, 10, 9));  // Friday of week 6
  EXPECT_TRUE(l[0].nomJour.empty());
  TypeFiltresDetailPlaceCours sansNonPlaces;
  sansNonPlaces.avecCoursNonPlaces = false;
  EXPECT_TRUE(CalculerLignesDetail({{libre, DomainePlein}}, sansNonPlaces).empty());

  // The same course twice with overlapping weeks: one row per week; weeks
  // that miss the course drop it.
  l = CalculerLignesDetail({{fils, D::Plage(1, 2)}, {fils, D::Plage(2, 3)}, {libre, D::Plage(30, 40)}}, {});
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].semaine, 2);
  EXPECT_EQ(l[1].semaine, 3);
  EXPECT_TRUE(CalculerLignesDetail({{9999, DomainePlein}}, {}).empty());
}

TEST_F(DetailPlaceCours, CoursMobileEtFenetre) {
  // Mobile, 2 places (one hour) for 2 weeks among 3: 40 minutes a week, shown in italics.
  const uint32_t mobile = Cours(0, Sem(5, 7), TypeEtatCours::APoser, true);
  ModifierCours(mobile, [](TypeCoursXi& c) { c.nombreSemaines = 2; });
  const uint32_t fixe = Cours(0, Sem(5, 5));
  ModifierCours(fixe, [](TypeCoursXi& c) { c.nombreSemaines = 1; });
  const uint32_t place = Cours(Sem(5, 6), Sem(5, 6), TypeEtatCours::Pose, false, 3);
  Relation(place, Creer(TypeGenreRessource::Professeur, "Bob", "BOB"), Sem(1, 52));
  const std::vector<TypeAffichageDetailPlaceCours> l =
      CalculerLignesDetail({{mobile, DomainePlein}, {fixe, DomainePlein}, {place, DomainePlein}}, {});
  ASSERT_EQ(l.size(), 6u);
  const auto& m = *std::find_if(l.begin(), l.end(), [&](auto& x) { return x.cours == mobile; });
  EXPECT_EQ(m.duree, "0h40");
  EXPECT_TRUE(m.approximative);
  const auto& f = *std::find_if(l.begin(), l.end(), [&](auto& x) { return x.cours == fixe; });
  EXPECT_FALSE(f.approximative);
  EXPECT_EQ(l.front().cours, place);  // Monday of week 5 comes first

  TFicheDetailPlaceCours fiche({{mobile, DomainePlein}, {fixe, DomainePlein}, {place, DomainePlein}}, {});
  fiche.show();
  ASSERT_EQ(Rangees(fiche), 6);
  EXPECT_EQ(fiche.Liste()->NombreColonnes(), 8);
  EXPECT_EQ(fiche.Liste()->LargeurColonneNommee("Memo"), 170);
  int approchees = 0, nonPlacees = 0;
  for (size_t i = 0; i < 6; ++i) {
    approchees += fiche.BulleCellule(i, 1).endsWith(Q(EcrDetailPlaceCoursExplicationArrondi)) ? 1 : 0;
    nonPlacees += fiche.BulleCellule(i, 0).startsWith(Q(SupConstNon_placeE3)) ? 1 : 0;
  }
  EXPECT_EQ(approchees, 3) << "the mobile course's weekly share, in italics, explained in its hint";
  EXPECT_EQ(nonPlacees, 4) << "each unplaced row shows its week and its state's picture, the two placed ones a date";
  QApplication::processEvents();
  vt::essai::GarderCapture(fiche.grab(), "shots-v/detail_seances.png");
}

// Opened on one course, the window shows its rows; once it is closed the main
// window's current display is refreshed, as edits may have changed courses.
TEST_F(DetailPlaceCours, UnCoursPuisAffichageCourantActualise) {
  const uint32_t place = Cours(Sem(5, 6), Sem(5, 6), TypeEtatCours::Pose, false, 3);
  int actualisations = 0, lignes = -1;
  const TCrochetEcran avant = InstallerActualisationAffichageCourant([&] { ++actualisations; });
  TRepondeur repondeur({[&](QWidget* w) {
    auto* fiche = qobject_cast<TFicheDetailPlaceCours*>(w);
    ASSERT_NE(fiche, nullptr);
    lignes = Rangees(*fiche);
    EXPECT_EQ(actualisations, 0) << "not while the window is open";
    fiche->reject();
  }});
  AfficherDetailPlaceCours(place, DomainePlein);
  InstallerActualisationAffichageCourant(avant);
  EXPECT_EQ(lignes, 2);
  EXPECT_EQ(actualisations, 1);
}

// A click edits the type, the duration or the memo of one course in one
// week; an approximate duration, a cancelled choice and a memo without the
// right change nothing.
TEST_F(DetailPlaceCours, EditionDesCellulesSurPlace) {
  const uint32_t mobile = Cours(0, Sem(5, 7), TypeEtatCours::APoser, true);
  ModifierCours(mobile, [](TypeCoursXi& c) { c.nombreSemaines = 2; });
  const uint32_t place = Cours(Sem(5, 6), Sem(5, 6), TypeEtatCours::Pose, false, 3);
  std::vector<std::string> appels;
  bool valider = true, droit = false, memoModifiable = true;
  TypeEditionDetailPlaceCours& e = EditionDetailPlaceCours();
  const TypeEditionDetailPlaceCours avant = e;
  e.ChoisirTypologie = [&](uint32_t& t) { t = 4; return valider; };
  e.ChoisirDuree = [&](uint32_t& d) { appels.push_back("choix durée"); d = 3; return valider; };
  e.SaisirMemo = [&](std::string& m, bool modifiable) { memoModifiable = modifiable; m = "salle info"; return valider; };
  e.PeutModifier = [&] { return droit; };
  auto note = [&](const char* quoi, uint32_t c, int s, const std::string& v) {
    appels.push_back(std::string(quoi) + " " + std::to_string(c) + " " + std::to_string(s) + " " + v);
  };
  e.ModifierTypologie = [&](uint32_t c, uint32_t t, int s) { note("type", c, s, std::to_string(t)); };
  e.ModifierDuree = [&](uint32_t c, uint32_t d, int s) { note("durée", c, s, std::to_string(d)); };
  e.ModifierMemo = [&](uint32_t c, const std::string& m, int s) { note("mémo", c, s, m); };

  TFicheDetailPlaceCours fiche({{mobile, DomainePlein}, {place, DomainePlein}}, {});
  auto ligne = [&](uint32_t c, int s) {
    for (size_t i = 0; i < fiche.Lignes().size(); ++i)
      if (fiche.Lignes()[i].cours == c && fiche.Lignes()[i].semaine == s) return int(i);
    return -1;
  };
  const int place6 = ligne(place, 6), mobile5 = ligne(mobile, 5);
  ASSERT_GE(place6, 0);
  ASSERT_GE(mobile5, 0);
  ASSERT_TRUE(fiche.Lignes()[size_t(mobile5)].approximative);
  fiche.resize(1100, 400);
  fiche.show();
  Cliquer(fiche, place6, 2);  // Type
  Cliquer(fiche, mobile5, 1);  // an approximate duration: no choice offered
  Cliquer(fiche, place6, 1);   // Duree
  Cliquer(fiche, place6, 6);   // Memo without the right: read only, nothing written
  EXPECT_FALSE(memoModifiable);
  droit = true;
  Cliquer(fiche, place6, 6);
  EXPECT_TRUE(memoModifiable);
  Cliquer(fiche, place6, 3);  // Enseignant: nothing
  valider = false;
  Cliquer(fiche, place6, 2);  // cancelled
  const std::string p = std::to_string(place);
  EXPECT_EQ(appels, (std::vector<std::string>{"type " + p + " 6 4", "choix durée", "durée " + p + " 6 3",
                                              "mémo " + p + " 6 salle info"}));
  // The edited row is selected again after the refresh.
  EXPECT_TRUE(fiche.Liste()->Liste()->EstSelectionnee(uint32_t(ligne(place, 6) + 1)));
  e = avant;
}

// The programme tables beside the courses.
class ContenusDesSeances : public BaseSemainesOuvrees {
 protected:
  void EnregistrerAutresTables() override {
    BaseSemainesOuvrees::EnregistrerAutresTables();
    EnregistrerTablesCurriculum();
  }
};

// Each lesson shows what its teacher's programme plans for it, a teacher
// without a programme adding nothing; a content with documents shows the
// paperclip, its row grows to the lines of its text, and a click opens the
// documents of the week's contents.
TEST_F(ContenusDesSeances, ColonneContenuEtDocuments) {
  const uint32_t martin = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t bob = Creer(TypeGenreRessource::Professeur, "Bob");
  const uint32_t classe = Creer(TypeGenreRessource::Classe, "L1");
  const uint32_t cours = Cours(Sem(1, 3), Sem(1, 3), TypeEtatCours::Pose, false, 0);
  for (uint32_t r : {martin, bob, classe}) Relation(cours, r, Sem(1, 3));
  TypeCoursXi c;
  TCours::Lire(cours, c);
  const uint32_t programme = curriculum::ProgrammeDuService(martin, "Géométrie", c.matiere, {martin, bob, classe});
  ASSERT_NE(programme, 0u);
  const uint32_t intro = curriculum::Contenu(programme, "Intro", 1, 2, "Vecteurs");
  const uint32_t suite = curriculum::Contenu(programme, "Suite", 2, 5,
                                             "Droites parallèles, droites perpendiculaires et leurs propriétés");
  TypeRelationDocumentJointXi attache{};
  attache.Contenu = suite;
  attache.Document = 1;
  uint32_t n = 0;
  ASSERT_FALSE(Table("RDJ")->CreerArticle(&attache, n));
  const uint32_t seul = Cours(Sem(1, 1), Sem(1, 1), TypeEtatCours::Pose, false, 3);  // no teacher

  const std::vector<TypeAffichageDetailPlaceCours> l = CalculerLignesDetail({{cours, DomainePlein}}, {});
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[1].contenu, "Intro - Vecteurs") << "Bob has no programme: no \" - \" of his";
  EXPECT_EQ(l[1].contenus, std::vector<uint32_t>{intro});
  EXPECT_FALSE(l[1].avecDocuments);
  EXPECT_EQ(l[2].contenus, std::vector<uint32_t>{suite});
  EXPECT_TRUE(l[2].avecDocuments);

  std::vector<std::vector<uint32_t>> ouverts;
  TypeEditionDetailPlaceCours& e = EditionDetailPlaceCours();
  const TypeEditionDetailPlaceCours avant = e;
  e.OuvrirDocuments = [&](const std::vector<uint32_t>& contenus, QWidget*) { ouverts.push_back(contenus); };
  TFicheDetailPlaceCours fiche({{cours, DomainePlein}, {seul, DomainePlein}}, {});
  fiche.resize(1000, 200);
  fiche.show();
  TKvdStringList* liste = fiche.Liste()->Liste();
  ASSERT_EQ(Rangees(fiche), 4);
  ASSERT_EQ(fiche.Lignes()[1].cours, seul);  // Monday of week 1, after the lesson of the same day
  ASSERT_EQ(fiche.Lignes()[3].cours, cours);
  const int32_t f = liste->FixedRows();
  EXPECT_EQ(liste->HauteurLigne(f + 0), 19) << "a short content: one line";
  EXPECT_EQ(liste->HauteurLigne(f + 1), 19) << "no content";
  EXPECT_GE(liste->HauteurLigne(f + 3), 38) << "a long content takes several lines";
  Cliquer(fiche, 3, 7);
  Cliquer(fiche, 1, 7);  // no content: nothing to open
  EXPECT_EQ(ouverts, std::vector<std::vector<uint32_t>>{{suite}});
  auto survoler = [&](int ligne) {
    const QPoint point = Centre(fiche, ligne, 7);
    QMouseEvent survol(QEvent::MouseMove, point, liste->viewport()->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(liste->viewport(), &survol);
  };
  survoler(3);
  EXPECT_TRUE(liste->viewport()->testAttribute(Qt::WA_SetCursor));
  survoler(1);
  EXPECT_FALSE(liste->viewport()->testAttribute(Qt::WA_SetCursor));
  QApplication::processEvents();
  vt::essai::GarderCapture(fiche.grab(), "shots-v/detail_contenus.png");
  e = avant;
}

}  // namespace
}  // namespace vt::essai
