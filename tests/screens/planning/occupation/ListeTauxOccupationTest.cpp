// The occupation display on the offscreen platform: rows, columns, the red
// marks of over-occupied and unavailable weeks (sampled from the saved
// picture), clicks that open the detail of a cell or choose rows, the hints
// and the settings button.

#include <gtest/gtest.h>

#include <QPixmap>
#include <filesystem>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QToolButton>

#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "printing/DefinitionImpression.h"
#include "ui/lists/tabs/InfosListes.h"
#include "screens/planning/occupation/ImprimableTauxOccupation.h"
#include "screens/planning/occupation/InstallationOccupation.h"
#include "screens/planning/occupation/ListeTauxOccupation.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"
#include "ui/toolkit/legacy/FormesPatience.h"
#include "screens/planning/occupation/ReglagesOccupation.h"
#include "tests/AttenteQt.h"
#include "tests/screens/planning/occupation/MondeOccupation.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/SkinData.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "ui/lists/skin/AscenseursListe.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using D = TypeDomaineHebdomadaire;

bool ZoneAvecRouge(const QImage& image, const QRect& zone) {
  for (int y = zone.top(); y <= zone.bottom(); ++y)
    for (int x = zone.left(); x <= zone.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 60 && c.blue() < 60) return true;
    }
  return false;
}

class AffichageOccupation : public ::testing::Test {
 protected:
  Monde m;
  TypeReglagesOccupation r;
  std::vector<std::pair<std::vector<uint32_t>, D>> details;
  bool parametre = false;

  void SetUp() override {
    r.semaines = D::Plage(9, 14);
    r.semaines.Exclure(12);
    m.ressources = {Ressource(20, 5, "Salle 101"), Ressource(21, 5, "Salle 102"), Ressource(22, 5, "Labo"),
                    Ressource(23, 5, "Amphis")};
    m.ressources[3].groupeDeSalles = true;
    m.ressources[3].nombreSalles = 2;
    m.cours = {Cours(100, {Lien(20, 5), Lien(23, 5)}), Cours(101, {Lien(21, 5)}), Cours(102, {Lien(20, 5)})};
    for (int s = 9; s <= 14; ++s) {
      m.minutes[{100, 20, s}] = 240;
      m.minutes[{101, 21, s}] = 30 * s;
      m.groupes[{23, s}] = s % 3;
    }
    m.minutes[{102, 20, 10}] = 480;  // 24 places of 20 in week 10
    m.cours[2].semaines = D::Plage(10, 10);
    m.places[{21, 13}] = {20, 0, 20};
    m.feriees = {11};
    FabriquePortTauxOccupation() = [this](const TypeReglagesOccupation&) { return m.Port(); };
    TypePortAffichageOccupation& port = PortAffichageOccupation();
    port = {};
    port.DateSemaine = [](int s) { return std::to_string((s * 7 - 5) % 28 + 1) + "/" + std::to_string(9 + s / 5); };
    port.MoisSemaine = [](int s) { return (9 + s / 5 - 1) % 12 + 1; };
    port.DetailCours = [this](const std::vector<uint32_t>& c, const D& s) { details.emplace_back(c, s); };
    port.Parametrer = [this](QWidget*) { return parametre = true; };
  }
  void TearDown() override {
    FabriquePortTauxOccupation() = {};
    PortAffichageOccupation() = {};
  }
  // Shown at the tests' size and computed; false when interrupted.
  bool Montrer(TFicheListeSallesTauxOccupation& fiche) {
    fiche.resize(640, 220);
    fiche.show();
    return fiche.Actualiser(r);
  }
  // The cell of the resource at this index of the table under a column of
  // the list (from 0), in the inner list's viewport.
  static QRect Cellule(const TFicheListeSallesTauxOccupation& fiche, TQLSkinListe* liste, int index, int colonne) {
    TKvdStringList* l = liste->Liste();
    return l->RectangleCellule(l->FixedCols() + colonne, l->FixedRows() + fiche.LigneAffichee(index));
  }
  static QPoint Centre(const TFicheListeSallesTauxOccupation& fiche, TQLSkinListe* liste, int index, int colonne) {
    return Cellule(fiche, liste, index, colonne).center();
  }
  static void Cliquer(const TFicheListeSallesTauxOccupation& fiche, TQLSkinListe* liste, int index, int colonne,
                      Qt::KeyboardModifiers touches = {}) {
    QTest::mouseClick(liste->Liste()->viewport(), Qt::LeftButton, touches, Centre(fiche, liste, index, colonne));
  }
  // The hint the mouse resting on a list's point shows.
  static QString Bulle(TQLSkinListe* liste, const QPoint& point) {
    QWidget* vue = liste->Liste()->viewport();
    QToolTip::hideText();
    QHelpEvent aide(QEvent::ToolTip, point, vue->mapToGlobal(point));
    QApplication::sendEvent(vue, &aide);
    return QToolTip::text();
  }
  // The centre of the totals row under a week column (from 0), in the list's viewport.
  QPoint CentreTotal(TQLSkinListe* totaux, int colonne) {
    TKvdStringList* l = totaux->Liste();
    return l->RectangleCellule(l->FixedCols() + colonne, 0).center();
  }
  // The group "Amphis" (23) of the rooms 24 and 25, then the room 20.
  void SallesDUnGroupe() {
    m.ressources = {Ressource(23, 5, "Amphis"), Ressource(24, 5, "Amphi A"), Ressource(25, 5, "Amphi B"),
                    Ressource(20, 5, "Salle 101")};
    m.ressources[0].groupeDeSalles = true;
    m.ressources[0].nombreSalles = 2;
    m.ressources[1].principale = m.ressources[2].principale = 23;
  }
  static QRect DansFiche(const TFicheListeSallesTauxOccupation& fiche, TQLSkinListe* liste, int index, int colonne) {
    const QRect v = Cellule(fiche, liste, index, colonne);
    return QRect(liste->Liste()->viewport()->mapTo(&fiche, v.topLeft()), v.size());
  }
};

TEST_F(AffichageOccupation, LignesColonnesEtMarquesRouges) {
  r.totale = false;  // partial: room 102 unavailable in week 13 shows the block
  m.ressources[2].lienObligatoire = true;
  TFicheListeSallesTauxOccupation fiche(GenreListeSalles);
  fiche.resize(640, 220);
  fiche.show();
  ASSERT_TRUE(fiche.Actualiser(r));
  TQLSkinListe* semaines = fiche.ListeSemaines();
  TQLSkinListe* noms = fiche.ListeNoms();
  ASSERT_EQ(semaines->NombreColonnes(), 5);  // weeks 9, 10, 11, 13, 14
  EXPECT_EQ(semaines->IdentifiantColonneAffichee(1).toStdString(), "Occ1");
  EXPECT_EQ(semaines->IdentifiantColonneAffichee(5).toStdString(), "Occ5");
  ASSERT_EQ(fiche.NombreLignesAffichees(), 4);
  for (TQLSkinListe* l : {noms, semaines}) EXPECT_EQ(l->Liste()->RowCount() - l->Liste()->FixedRows(), 4);
  EXPECT_EQ(noms->IdentifiantColonneAffichee(1).toStdString(), "Nom");
  EXPECT_EQ(noms->IdentifiantColonneAffichee(2).toStdString(), "Total");
  EXPECT_EQ(noms->LargeurColonneNommee("Nom"), 92);
  EXPECT_EQ(noms->LargeurColonneNommee("Total"), 44);
  EXPECT_EQ(fiche.SemaineDeColonne(3), 13);
  EXPECT_EQ(semaines->LargeurColonneNommee("Occ1"), 44);
  EXPECT_EQ(fiche.TexteSemaine(0, 1), "120 %");
  EXPECT_EQ(fiche.TexteSemaine(0, 2), "F");
  EXPECT_EQ(fiche.TexteSemaine(3, 0), " 0");
  EXPECT_EQ(fiche.TexteNom(3), "Amphis (2)");
  EXPECT_TRUE(fiche.NomEnItalique(2)) << "a room with a mandatory link";
  EXPECT_EQ(fiche.TexteNom(2), "Labo");
  EXPECT_FALSE(fiche.NomEnItalique(1));
  EXPECT_EQ(fiche.TexteTotalLigne(3), " 2/ 2");
  EXPECT_TRUE(fiche.Titre()->text().contains("toute la grille"));
  EXPECT_TRUE(fiche.Titre()->text().contains("cours non placés"));

  QApplication::processEvents();
  const QImage image = fiche.grab().toImage();
  vt::essai::GarderCapture(image, "shots-D/occupation_salles.png");
  EXPECT_TRUE(ZoneAvecRouge(image, DansFiche(fiche, semaines, 0, 1)));   // 120 %
  EXPECT_FALSE(ZoneAvecRouge(image, DansFiche(fiche, semaines, 0, 0)));  // 60 %
  EXPECT_TRUE(ZoneAvecRouge(image, DansFiche(fiche, semaines, 1, 3)));   // the unavailable block
  EXPECT_TRUE(ZoneAvecRouge(image, DansFiche(fiche, semaines, 2, 2)));   // "F"
  EXPECT_EQ(fiche.ExtraireSurOccupees(), std::vector<uint32_t>{20});
  ASSERT_TRUE(fiche.Actualiser(r));
  const std::vector<QImage> pages = fiche.Imprimer(true);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_FALSE(ZoneAvecRouge(pages[0], pages[0].rect()));  // black and white: the red block turns grey

  // Times with the available time double the columns.
  r.enTaux = false;
  ASSERT_TRUE(fiche.Actualiser(r));
  EXPECT_EQ(semaines->LargeurColonneNommee("Occ1"), 88);
  EXPECT_EQ(noms->LargeurColonneNommee("Total"), 108);
  EXPECT_EQ(fiche.TexteSemaine(0, 0), "4h00 / 10h00");
  QApplication::processEvents();
  vt::essai::GarderCapture(fiche.grab(), "shots-D/occupation_salles_temps.png");
  // Too many weeks for the display: a click in the bar's zone scrolls them
  // by whole weeks, the totals and the month band with them.
  r.semaines = D::Plage(9, 30);
  ASSERT_TRUE(fiche.Actualiser(r));
  QApplication::processEvents();
  TQLbsSkinScrollBar* barre = semaines->AscenseurH()->Barre();
  ASSERT_TRUE(barre->isVisible());
  QTest::mouseClick(barre, Qt::LeftButton, {}, QPoint(barre->width() - 30, barre->height() / 2));
  TKvdStringList* l = semaines->Liste();
  EXPECT_GT(l->ColonneGauche(), l->FixedCols());
  EXPECT_EQ(fiche.ListeTotaux()->Liste()->ColonneGauche() - fiche.ListeTotaux()->Liste()->FixedCols(),
            l->ColonneGauche() - l->FixedCols());
  EXPECT_EQ(l->RectangleCellule(l->ColonneGauche(), 0).left(), 0) << "a whole week at the left edge";
  QApplication::processEvents();
  vt::essai::GarderCapture(fiche.grab(), "shots-D/occupation_salles_defilees.png");
  vt::essai::GarderCapture(fiche.grab(), "shots-D/occupation_salles_temps.png");
}

TEST_F(AffichageOccupation, CurseurSurLesCellulesQuiSOuvrent) {
  r.totale = false;
  TFicheListeSallesTauxOccupation fiche(GenreListeSalles);
  fiche.resize(640, 220);
  fiche.show();
  ASSERT_TRUE(fiche.Actualiser(r));
  TQLSkinListe* semaines = fiche.ListeSemaines();
  const auto curseurSur = [&fiche](TQLSkinListe* liste, int ligne, int colonne) {
    QTest::mouseMove(liste->Liste()->viewport(), Centre(fiche, liste, ligne, colonne));
    return liste->Liste()->viewport()->testAttribute(Qt::WA_SetCursor);
  };
  struct Cas {
    int ligne, colonne;
    bool ouvrable;
    const char* quoi;
  };
  for (const Cas& c : {Cas{0, 1, true, "a rate"}, Cas{0, 2, false, "a holiday week"},
                       Cas{1, 3, false, "a week the room is unavailable"}, Cas{0, 0, true, "another rate"}})
    EXPECT_EQ(curseurSur(semaines, c.ligne, c.colonne), c.ouvrable) << c.quoi;
  QEvent depart(QEvent::Leave);
  QApplication::sendEvent(semaines->Liste()->viewport(), &depart);
  EXPECT_FALSE(semaines->Liste()->viewport()->testAttribute(Qt::WA_SetCursor)) << "leaving the list gives the plain cursor";
  EXPECT_FALSE(curseurSur(fiche.ListeNoms(), 0, 0)) << "names open nothing";
  EXPECT_TRUE(curseurSur(fiche.ListeNoms(), 0, 1)) << "a row's total opens its sessions";
  // The totals row: the cursor follows the mouse over its cells.
  QWidget* vueTotaux = fiche.ListeTotaux()->Liste()->viewport();
  QTest::mouseMove(vueTotaux, CentreTotal(fiche.ListeTotaux(), 0));
  EXPECT_TRUE(vueTotaux->testAttribute(Qt::WA_SetCursor)) << "a week's total opens its sessions";
  QTest::mouseMove(vueTotaux, CentreTotal(fiche.ListeTotaux(), 2));
  EXPECT_FALSE(vueTotaux->testAttribute(Qt::WA_SetCursor)) << "a holiday week's total opens nothing";
  QTest::mouseMove(vueTotaux, CentreTotal(fiche.ListeTotaux(), 0));
  QApplication::sendEvent(vueTotaux, &depart);
  EXPECT_FALSE(vueTotaux->testAttribute(Qt::WA_SetCursor));
  // The totals' hints: the figure, or the holiday convention over an "F".
  const auto bulle = [&](int colonne) {
    QString nom;
    int32_t largeur = 0;
    return fiche.ListeTotaux()->SurAccederHint(fiche.ListeTotaux(), uint32_t(colonne + 1), 1, nom, largeur);
  };
  EXPECT_EQ(bulle(0), fiche.TexteTotalColonne(0));
  EXPECT_FALSE(bulle(0).trimmed().isEmpty());
  EXPECT_EQ(fiche.TexteTotalColonne(2), "F");
  EXPECT_EQ(bulle(2), "Semaine fériée : non comptabilisée");
  // The titles' hints: the week's label, the total's meaning.
  TKvdStringList* l = semaines->Liste();
  EXPECT_TRUE(Bulle(semaines, l->RectangleCellule(0, 0).center()).startsWith("Semaine")) << "the week's label as hint";
  TKvdStringList* n = fiche.ListeNoms()->Liste();
  EXPECT_EQ(Bulle(fiche.ListeNoms(), n->RectangleCellule(1, 0).center()), "Total sur les semaines sélectionnées");
  // A week cell's hint: its convention (the holiday week, third column, first row).
  QString nom;
  int32_t largeur = 0;
  EXPECT_EQ(semaines->SurAccederHint(semaines, 3, 1, nom, largeur), "Semaine fériée : non comptabilisée");
  EXPECT_EQ(nom.toStdString(), "Occ3");
}

// The mouse resting on a cell: a name's whole text when its column cuts it,
// a week cell's convention always, nothing over a figure.
TEST_F(AffichageOccupation, BullesDesCellulesSousLaSouris) {
  r.totale = false;
  m.ressources[1].libelle = "Salle de conférences du bâtiment principal";
  TFicheListeSallesTauxOccupation fiche(GenreListeSalles);
  ASSERT_TRUE(Montrer(fiche));
  QApplication::processEvents();
  struct Cas {
    TQLSkinListe* liste;
    int index, colonne;
    QString attendu;
    const char* quoi;
  };
  const Cas cas[] = {
      {fiche.ListeNoms(), 1, 0, "Salle de conférences du bâtiment principal", "a name the column cuts"},
      {fiche.ListeNoms(), 2, 0, "", "a name that fits"},
      {fiche.ListeSemaines(), 0, 2, "Semaine fériée : non comptabilisée", "a holiday week"},
      {fiche.ListeSemaines(), 1, 3, "Ressource indisponible toute la semaine", "an unavailable week"},
      {fiche.ListeSemaines(), 3, 0, "Nombre maximal de salles du groupe occupées en même temps", "a room group"},
      {fiche.ListeSemaines(), 0, 0, "", "a rate"},
  };
  for (const Cas& c : cas) {
    // The former hint gone first: Qt hides it after a delay.
    QToolTip::hideText();
    VT_ATTENDRE_VRAI(!QToolTip::isVisible(), 3000);
    QTest::mouseMove(c.liste->Liste()->viewport(), Centre(fiche, c.liste, c.index, c.colonne));
    const QString bulle = QToolTip::isVisible() ? QToolTip::text() : QString();
    EXPECT_EQ(bulle.toStdString(), c.attendu.toStdString()) << c.quoi;
  }
  QToolTip::hideText();
}

TEST_F(AffichageOccupation, ClicsSurLesCellulesEtParametres) {
  TFicheListeSallesTauxOccupation fiche(GenreListeSalles);
  fiche.resize(640, 220);
  fiche.show();
  ASSERT_TRUE(fiche.Actualiser(r));
  TQLSkinListe* semaines = fiche.ListeSemaines();
  TQLSkinListe* noms = fiche.ListeNoms();
  Cliquer(fiche, semaines, 0, 1);
  ASSERT_EQ(details.size(), 1u);
  EXPECT_EQ(details[0].first, (std::vector<uint32_t>{100, 102}));
  EXPECT_EQ(details[0].second, D::Plage(10, 10));
  Cliquer(fiche, semaines, 0, 2);  // "F": nothing
  EXPECT_EQ(details.size(), 1u);
  // A click on a name chooses its row in both lists, Ctrl adds another.
  Cliquer(fiche, noms, 0, 0);
  EXPECT_EQ(details.size(), 1u) << "a name opens nothing";
  EXPECT_EQ(fiche.Selection(), std::vector<uint32_t>{20});
  Cliquer(fiche, noms, 2, 0, Qt::ControlModifier);
  EXPECT_EQ(fiche.Selection(), (std::vector<uint32_t>{20, 22}));
  ASSERT_EQ(semaines->NombreSelections(), 2);
  EXPECT_EQ(semaines->LigneSelectionnee(1) + semaines->LigneSelectionnee(2), 1u + 3u) << "the weeks' rows follow";
  QApplication::processEvents();
  vt::essai::GarderCapture(fiche.grab(), "shots-D/occupation_salles_choisies.png");
  // The print button's screen offers the chosen rows, chosen by default.
  uint32_t choisies = 0;
  int portee = -1;
  QTimer::singleShot(0, [&] {
    if (auto* ecran = qobject_cast<TFicheImpTauxOccupation*>(QApplication::activeModalWidget())) {
      choisies = ecran->NombrePortee(1);
      portee = ecran->PorteeCourante();
      ecran->reject();
    }
  });
  QTest::mouseClick(fiche.BoutonImprimer(), Qt::LeftButton);
  EXPECT_EQ(choisies, 2u);
  EXPECT_EQ(portee, 1);
  EXPECT_EQ(fiche.Selection(), (std::vector<uint32_t>{20, 22})) << "still chosen once the screen closed";
  // The print screen computed with the user's settings: the test's again.
  ASSERT_TRUE(fiche.Actualiser(r));
  // A click on a week's row chooses it in both lists; the Down key the next.
  Cliquer(fiche, semaines, 1, 2);  // "F": chosen, nothing opened
  EXPECT_EQ(fiche.Selection(), std::vector<uint32_t>{21});
  QTest::keyClick(semaines->Liste(), Qt::Key_Down);
  EXPECT_EQ(fiche.Selection(), std::vector<uint32_t>{22});
  ASSERT_EQ(noms->NombreSelections(), 1);
  EXPECT_EQ(noms->LigneSelectionnee(1), 3u);
  EXPECT_EQ(details.size(), 1u);
  Cliquer(fiche, noms, 1, 1);
  ASSERT_EQ(details.size(), 2u);
  EXPECT_EQ(details[1].first, std::vector<uint32_t>{101});
  EXPECT_EQ(details[1].second, r.semaines);
  QTest::mouseClick(fiche.ListeTotaux()->Liste()->viewport(), Qt::LeftButton, {}, CentreTotal(fiche.ListeTotaux(), 0));
  ASSERT_EQ(details.size(), 3u);
  EXPECT_EQ(details[2].first, (std::vector<uint32_t>{100, 101}));
  QTest::mouseClick(fiche.BoutonParametres(), Qt::LeftButton);
  EXPECT_TRUE(parametre);

  // No week chosen: one column of width 0, zero totals.
  r.semaines = DomaineVide;
  ASSERT_TRUE(fiche.Actualiser(r));
  EXPECT_EQ(semaines->NombreColonnes(), 1);
  EXPECT_EQ(semaines->LargeurColonneNommee("Total"), 0);
  EXPECT_EQ(fiche.TexteTotalLigne(0), "  0 %");
}

// The wait screen's button stops the walk once the user confirms; the lists
// stay hidden until a refresh completes.
TEST_F(AffichageOccupation, InterruptionParLeBoutonDeLAttente) {
  int confirmations = 0;
  const TBoiteDeDialogue avant = InstallerBoiteDeDialogue(
      [&](const std::string&, const std::string&, bool, int32_t, int32_t, int32_t, TObject*, uint32_t, uint8_t) {
        ++confirmations;
        return int32_t(MR_Oui);
      });
  int pas = 0;
  bool clique = false;
  FabriquePortTauxOccupation() = [&](const TypeReglagesOccupation&) {
    TypePortTauxOccupation p = m.Port();
    p.Avancer = [&] {
      if (++pas == 2 && !clique)
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* attente = qobject_cast<TPatienterImp*>(w); attente && attente->isVisible()) {
            clique = true;
            attente->Interrompre()->click();
          }
      return false;
    };
    return p;
  };
  // Only a computation that completes has the main window lay the display
  // out again for its columns.
  int redispositions = 0;
  const TPortAffichageCourant affichageAvant = PortAffichageCourant();
  PortAffichageCourant().Redisposer = [&] { ++redispositions; };
  TFicheListeSallesTauxOccupation fiche(GenreListeSalles);
  fiche.resize(640, 220);
  fiche.show();
  EXPECT_FALSE(fiche.Actualiser(r));
  EXPECT_EQ(redispositions, 0);
  EXPECT_TRUE(clique);
  EXPECT_EQ(confirmations, 1);
  EXPECT_EQ(pas, 2);  // the walk stopped at the step that saw the click
  EXPECT_FALSE(fiche.ListeSemaines()->isVisible());
  EXPECT_TRUE(fiche.Actualiser(r));  // the next refresh runs whole
  EXPECT_EQ(redispositions, 1);
  PortAffichageCourant() = affichageAvant;
  EXPECT_TRUE(fiche.ListeSemaines()->isVisible());
  EXPECT_EQ(fiche.TexteSemaine(0, 1), "120 %");
  InstallerBoiteDeDialogue(avant);
}

// The main menu's command hands the over-occupied rooms to the list and
// selects them; the components button hides the TD and options of every
// display of diplomas and comes back.
TEST_F(AffichageOccupation, ExtractionDuMenuEtBoutonDesComposantes) {
  std::vector<std::pair<uint8_t, std::vector<uint32_t>>> extraites;
  PortAffichageOccupation().Extraire = [&](uint8_t g, const std::vector<uint32_t>& rs) { extraites.emplace_back(g, rs); };
  const D semainesAvant = ParametresUtilisateur().SemainesSelectionnees();
  ParametresUtilisateur().DefinirSemainesSelectionnees(r.semaines);
  EXPECT_TRUE(ExtraireRessourcesSurOccupees().empty());  // no display open: nothing
  {
    TFicheListeSallesTauxOccupation fiche(GenreListeSalles);
    fiche.resize(640, 220);
    fiche.show();
    ASSERT_TRUE(fiche.Actualiser(r));
    EXPECT_EQ(ExtraireRessourcesSurOccupees(), std::vector<uint32_t>{20});
    ASSERT_EQ(extraites.size(), 1u);
    EXPECT_EQ(extraites[0], std::make_pair(GenreListeSalles, std::vector<uint32_t>{20}));
    EXPECT_EQ(fiche.Selection(), std::vector<uint32_t>{20});
    ASSERT_NE(fiche.BoutonComposantes(), nullptr);
    EXPECT_EQ(fiche.BoutonComposantes()->toolTip(), "Masquer les salles des groupes");
  }
  EXPECT_EQ(TFicheListeSallesTauxOccupation(GenreListeProfesseurs).BoutonComposantes(), nullptr);

  m.ressources = {Ressource(30, 2, "BTS 1"), Ressource(31, 3, "TD A"), Ressource(32, 3, "TD B")};
  m.ressources[1].couleurPartition = 0x0000FF;  // red, as the skin's colours are written
  m.cours = {Cours(110, {Lien(31, 3)})};
  for (int s = 9; s <= 14; ++s) m.minutes[{110, 31, s}] = 600;  // 20 places of 20
  TFicheListeSallesTauxOccupation une(GenreListeDiplomes), autre(GenreListeDiplomes);
  ASSERT_TRUE(Montrer(une) && Montrer(autre));
  TQLSkinListe* noms = une.ListeNoms();
  ASSERT_EQ(une.NombreLignesAffichees(), 3);
  EXPECT_EQ(une.BoutonComposantes()->toolTip(), "Masquer les TD et options");
  // On the vertical bar the names and the weeks share, pressed while the rows show.
  EXPECT_TRUE(une.ListeSemaines()->AscenseurV()->isAncestorOf(une.BoutonComposantes()));
  EXPECT_TRUE(une.BoutonComposantes()->isVisible());
  EXPECT_TRUE(une.BoutonComposantes()->GetEnfonce());
  EXPECT_EQ(une.TexteSemaine(1, 0), "100 %");  // the TD's course counts for the TD's row only
  EXPECT_EQ(une.TexteSemaine(0, 0), "  0 %");
  QApplication::processEvents();
  {
    const QImage image = une.grab().toImage();
    // The 5 x 7 mark in the partition's colour, 10 pixels before the TD's name (35 from the left).
    const QRect nom = DansFiche(une, noms, 1, 0);
    const QRect marque(nom.left() + 25, nom.top() + (nom.height() - 7) / 2, 5, 7);
    EXPECT_EQ(image.pixelColor(marque.center()), VersQColor(0x0000FF)) << "a TD's row shows its partition's colour";
    EXPECT_FALSE(ZoneAvecRouge(image, marque.translated(-6, 0))) << "5 pixels wide";
    EXPECT_FALSE(ZoneAvecRouge(image, DansFiche(une, noms, 2, 0))) << "no partition read, no mark";
  }
  EXPECT_TRUE(une.NomEnItalique(1));
  Cliquer(une, noms, 1, 0);
  QTest::mouseClick(une.BoutonComposantes(), Qt::LeftButton);
  EXPECT_TRUE(une.Selection().empty()) << "a hidden row is let go";
  EXPECT_EQ(une.LigneAffichee(0), 0);
  EXPECT_TRUE(une.LigneAffichee(1) < 0 && une.LigneAffichee(2) < 0);
  EXPECT_EQ(une.NombreLignesAffichees(), 1);
  EXPECT_EQ(une.ListeSemaines()->Liste()->RowCount() - une.ListeSemaines()->Liste()->FixedRows(), 1);
  EXPECT_LT(autre.LigneAffichee(2), 0);
  EXPECT_EQ(autre.BoutonComposantes()->toolTip(), "Afficher les TD et options");
  EXPECT_FALSE(une.BoutonComposantes()->GetEnfonce() || autre.BoutonComposantes()->GetEnfonce());
  QApplication::processEvents();
  vt::essai::GarderCapture(une.grab(), "shots-N/occupation_diplomes_sans_td.png");
  QTest::mouseClick(autre.BoutonComposantes(), Qt::LeftButton);
  EXPECT_EQ(une.LigneAffichee(1), 1);
  QApplication::processEvents();
  vt::essai::GarderCapture(une.grab(), "shots-N/occupation_diplomes_avec_td.png");
  EXPECT_EQ(une.BoutonComposantes()->toolTip(), "Masquer les TD et options");
  ParametresUtilisateur().DefinirSemainesSelectionnees(semainesAvant);
}

// The rooms of a room group are its component rows: the mark at the left of
// the group's name opens or closes them alone, in every display of rooms;
// the kind's button then opens or closes every row. The weekly totals count
// the rooms, never the group.
TEST_F(AffichageOccupation, SallesDesGroupesOuvertesLigneParLigne) {
  SallesDUnGroupe();
  m.cours = {Cours(100, {Lien(24, 5)}), Cours(101, {Lien(25, 5)})};
  for (int s = 9; s <= 14; ++s) {
    m.minutes[{100, 24, s}] = 300;  // 10 places of 20
    m.minutes[{101, 25, s}] = 600;
    m.groupes[{23, s}] = 2;
  }
  TFicheListeSallesTauxOccupation une(GenreListeSalles), autre(GenreListeSalles);
  ASSERT_TRUE(Montrer(une) && Montrer(autre));
  TQLSkinListe* noms = une.ListeNoms();
  ASSERT_EQ(une.NombreLignesAffichees(), 4);
  EXPECT_EQ(une.TexteNom(0), "Amphis (2)");
  EXPECT_TRUE(une.NomEnItalique(1) && une.NomEnItalique(2));
  EXPECT_FALSE(une.NomEnItalique(3));
  EXPECT_EQ(une.TexteSemaine(0, 0), " 2");
  EXPECT_EQ(une.TexteTotalLigne(0), " 2/ 2");
  EXPECT_EQ(une.TexteTotalColonne(0), " 50 %") << "50, 100 and 0: the group left out";

  // Dark pixels of the zone of the mark at the left of a name.
  const auto encreDuRepere = [&](int ligne) {
    QApplication::processEvents();
    const QImage image = une.grab().toImage();
    const QRect cellule = DansFiche(une, noms, ligne, 0);
    int n = 0;
    for (int y = cellule.top(); y <= cellule.bottom(); ++y)
      for (int x = cellule.left(); x < cellule.left() + 15; ++x) n += image.pixelColor(x, y).lightness() < 110;
    return n;
  };
  const int ouvert = encreDuRepere(0);
  EXPECT_GT(ouvert, 0);
  EXPECT_EQ(encreDuRepere(3), 0) << "a room without rooms has no mark";
  vt::essai::GarderCapture(une.grab(), "shots-D/occupation_groupe_ouvert.png");

  const auto clic = [&](int ligne, int x) {
    const QRect v = Cellule(une, noms, ligne, 0);
    QTest::mouseClick(noms->Liste()->viewport(), Qt::LeftButton, {}, QPoint(v.left() + x, v.center().y()));
  };
  const auto masquee = [](const TFicheListeSallesTauxOccupation& f, int index) { return f.LigneAffichee(index) < 0; };
  clic(0, 50);  // on the name: nothing opens or closes
  EXPECT_FALSE(masquee(une, 1));
  clic(0, 7);
  EXPECT_TRUE(masquee(une, 1) && masquee(une, 2));
  EXPECT_EQ(une.LigneAffichee(3), 1) << "the next room takes the first hidden row";
  EXPECT_FALSE(masquee(une, 0));
  EXPECT_TRUE(masquee(autre, 1)) << "every display of rooms follows";
  EXPECT_GT(encreDuRepere(0), ouvert) << "the closed mark adds the plus's bar";
  vt::essai::GarderCapture(une.grab(), "shots-D/occupation_groupe_ferme.png");
  EXPECT_EQ(une.TexteTotalColonne(0), " 50 %") << "hidden rooms still count";
  EXPECT_EQ(une.BoutonComposantes()->toolTip(), "Masquer les salles des groupes");
  clic(3, 7);  // no rooms under it
  EXPECT_FALSE(masquee(une, 3));

  // The kind's button closes every row, then opens every row, the group's too.
  QTest::mouseClick(une.BoutonComposantes(), Qt::LeftButton);
  EXPECT_TRUE(masquee(une, 1));
  QTest::mouseClick(une.BoutonComposantes(), Qt::LeftButton);
  EXPECT_FALSE(masquee(une, 1) || masquee(une, 2));
  clic(0, 7);
  clic(0, 7);
  EXPECT_FALSE(masquee(une, 1)) << "a second press opens the row again";
}

// The display is a skinned frame: in the main window's skin, its face
// around the lists is the skin's first shade.
TEST_F(AffichageOccupation, CadreAuxCouleursDuSkin) {
  TQLbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleurs(4));
  const TCouleur face = skin.SkinJeuxCouleurs().Teinte(1);
  TQLSkinFrame fenetre;
  fenetre.SetQLSkinData(&skin);
  auto* fiche = new TFicheListeSallesTauxOccupation(GenreListeSalles, &fenetre);
  fenetre.resize(640, 220);
  fenetre.show();
  ASSERT_TRUE(Montrer(*fiche));
  QApplication::processEvents();
  const QImage image = fiche->grab().toImage();
  EXPECT_EQ(fiche->Color(), face);
  EXPECT_EQ(DeQColor(image.pixelColor(1, 1)), face);
  EXPECT_EQ(DeQColor(image.pixelColor(1, image.height() - 2)), face);
  vt::essai::GarderCapture(image, "shots-N/occupation_salles_skin.png");
  // The title is the displays' skinned title panel, in the skin's colours,
  // with its settings button and that button's hint.
  TQLSkinPanelTitre* titre = fiche->PanelTitre();
  EXPECT_EQ(titre->objectName(), "PanelTitreTauxOccupation");
  EXPECT_TRUE(titre->isVisible());
  EXPECT_EQ(titre->Caption(), fiche->Titre()->text());
  EXPECT_TRUE(titre->Caption().startsWith("Taux d'occupation des salles"));
  ASSERT_NE(fiche->BoutonParametres(), nullptr);
  EXPECT_TRUE(fiche->BoutonParametres()->isVisible());
  EXPECT_EQ(fiche->BoutonParametres()->toolTip(), "Paramètres du calcul d'occupation");
  EXPECT_NE(DeQColor(image.pixelColor(titre->geometry().center())), face) << "the panel draws its own band";
  vt::essai::GarderCapture(image, "occ-titre-salles.png");
}

// The print definitions' screen of an OCCUPATION key prints the open
// display of the key's kind; without one, the planner is told why.
TEST_F(AffichageOccupation, ImpressionParLaCleDuGenreAffiche) {
  const auto anciennes = FabriquesFichesImpression();
  EnregistrerImpressionOccupation();
  const TFabriqueFicheImpression fabrique = FabriquesFichesImpression()["TFicheImpTauxOccupation"];
  ASSERT_TRUE(fabrique);
  std::vector<std::string> dits;
  const TBoiteDeDialogue ancienne = InstallerBoiteDeDialogue(
      [&](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t, TObject*, uint32_t, uint8_t) {
        dits.push_back(texte);
        return BD_ReponseOK;
      });
  TFicheListeSallesTauxOccupation fiche(GenreListeSalles);
  ASSERT_TRUE(Montrer(fiche));

  QString titre, tout;
  QTimer::singleShot(0, [&] {
    if (auto* ecran = qobject_cast<TFicheImpTauxOccupation*>(QApplication::activeModalWidget())) {
      titre = ecran->windowTitle();
      tout = ecran->Portee(0)->text();
      ecran->reject();
    }
  });
  const std::unique_ptr<TQLSkinFormImpression> salles = fabrique(nullptr);
  EXPECT_TRUE(OuvrirFiche(*salles, "SALLES.OCCUPATION", nullptr, nullptr));
  EXPECT_EQ(titre.toStdString(), EcrImpSalleTauxOccupationTitreFenetre.Texte());
  EXPECT_TRUE(tout.endsWith("(4)")) << tout.toStdString();
  EXPECT_TRUE(dits.empty());

  // No teachers' display is open.
  const std::unique_ptr<TQLSkinFormImpression> enseignants = fabrique(nullptr);
  OuvrirFiche(*enseignants, "PROFESSEURS.OCCUPATION", nullptr, nullptr);
  ASSERT_EQ(dits.size(), 1u);
  EXPECT_EQ(dits[0], SupImpressionAucuneDonneeAImprimer.Texte());

  InstallerBoiteDeDialogue(ancienne);
  FabriquesFichesImpression() = anciennes;
}

// The display stands for the kind's list, whose selection is made of display
// links: a row reads as the link of its resource (a room of a group as the
// group's link to it), the links select the rows of their resources, the
// list's rows from 1 select rows; without the port's links nothing is read.
TEST_F(AffichageOccupation, SelectionEnLiensDeLaListe) {
  SallesDUnGroupe();
  m.cours = {Cours(100, {Lien(24, 5)})};
  TFicheListeSallesTauxOccupation fiche(GenreListeSalles);
  ASSERT_TRUE(Montrer(fiche));
  EXPECT_EQ(fiche.GenreListe(), GenreListeSalles);
  ASSERT_EQ(fiche.NombreLignesDonnees(), 4);
  Cliquer(fiche, fiche.ListeNoms(), 1, 0);
  Cliquer(fiche, fiche.ListeNoms(), 3, 0, Qt::ControlModifier);
  EXPECT_EQ(fiche.Selection(), (std::vector<uint32_t>{24, 20}));
  EXPECT_EQ(fiche.LireSelection(), std::vector<uint32_t>{}) << "no links without the port";

  TypePortAffichageOccupation& port = PortAffichageOccupation();
  port.LienDeRessource = [](uint32_t ressource, uint32_t principale) {
    return (principale ? principale : ressource) * 1000 + ressource;
  };
  port.RessourceDuLien = [](uint32_t lien) { return lien / 1000 == 99 ? 0 : lien % 1000; };
  EXPECT_EQ(fiche.LireSelection(), (std::vector<uint32_t>{20020, 23024}));
  // A gone link (99...) selects nothing; the others their rows, both lists.
  fiche.SelectionnerElements({99024, 23025, 20020});
  EXPECT_EQ(fiche.Selection(), (std::vector<uint32_t>{25, 20}));
  EXPECT_EQ(fiche.ListeSemaines()->NombreSelections(), 2);
  fiche.SelectionnerLignes({1, 4, 9});
  EXPECT_EQ(fiche.Selection(), (std::vector<uint32_t>{23, 20}));
  EXPECT_EQ(fiche.LireSelection(), (std::vector<uint32_t>{20020, 23023}));
  // Recomputed, the rows chosen stay chosen (it is no tab's current list).
  fiche.Actualiser(true);
  EXPECT_EQ(fiche.Selection(), (std::vector<uint32_t>{23, 20}));
}

}  // namespace
}  // namespace vt::essai
