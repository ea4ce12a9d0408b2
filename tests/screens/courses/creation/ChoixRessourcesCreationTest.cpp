// The resource choice list as the creation dialog opens it: what the course
// being created adds to the hours, the room list's columns and the count of
// a room group typed in place. Pictures saved and looked at.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QMenu>
#include <QFont>
#include <QFontMetrics>
#include <QTimer>
#include <QToolButton>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "foundation/text/Format.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/courses/creation/VolumesRessource.h"
#include "screens/planning/occupation/CalculTauxOccupation.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/rules/RemplissageSelection.h"
#include "tests/screens/courses/creation/EcranCreation.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "tests/Captures.h"

namespace vt::essai {
using namespace ecrcreat;
namespace {

// In creation mode the choice list adds what the course being created would
// bring: the chosen duration over its course weeks, or over the editor's
// active weeks while it has none.
TEST_F(FicheCreationEcran, ChoiceListAddsTheCourseBeingCreated) {
  struct Cas {
    uint32_t places, parHeure;
    uint64_t semaines, actives;
    int64_t minutes;
  } cas[] = {
      {2, 2, D::Plage(1, 10).Semaines(), D::Plage(1, 52).Semaines(), 600},
      {1, 4, 0, D::Plage(1, 3).Semaines(), 45},  // no week yet: the active weeks
      {3, 0, D::Plage(1, 10).Semaines(), 0, 0},   // no places per hour
      {1, 2, 0, 0, 0},
  };
  for (const auto& c : cas)
    EXPECT_EQ(MinutesCreation(c.places, c.parHeure, c.semaines, c.actives), c.minutes) << c.places << "/" << c.parHeure;

  TFicheCreation d;
  d.Initialiser(D::Plage(1, 10));
  d.Duree()->setCurrentIndex(1);
  const int64_t attendu = MinutesCreation(2, PlacesParHeure(), FicheCreation().SemainesCours.Semaines(),
                                          d.Editeur(1)->DomaineActif().Semaines());
  EXPECT_GT(attendu, 0);
  EXPECT_EQ(TexteHeuresAvecAjout("1h00", prof), "1h00 + " + TexteHeuresMinutes(attendu));
}

// The room choice list on the creation sheet: four columns without sites,
// the room group's count of rooms and its "n/m" occurrences.
TEST_F(FicheCreationEcran, RoomChoiceList) {
  TGardeModeFiche creation(TypeModeFiche::Creation);
  PreparerListeSalles();
  int colonnes = 0, lignes = 0, titres = 0;
  QTimer::singleShot(0, [&] {
    TFicheSelection& f = TFicheSelection::Instance();
    colonnes = f.ListeSelection()->NombreColonnes();
    lignes = f.Lignes().NombreLignesVisibles();
    titres = f.ListeSelection()->Liste()->FixedRows();
    // Each title whole in its column ("Groupe/Capac." was cut to "roupe/Capa").
    QFont gras = f.ListeSelection()->Liste()->font();
    gras.setBold(true);
    const auto noms = TitresColonnesSalles(false);
    for (int i = 0; i < int(noms.size()) && i < colonnes; ++i)
      EXPECT_GE(f.ListeSelection()->LargeurColonneNommee(QString::number(i + 1)),
                QFontMetrics(gras).horizontalAdvance(QString::fromStdString(noms[size_t(i)])))
          << noms[size_t(i)];
    vt::essai::GarderCapture(f.grab(), "choix-salles.png");
    f.done(2);
  });
  const auto choisies = ChoisirRessourcesDansSelection(TypeGenreRessource::Salle, true, QRect(100, 100, 200, 20));
  EXPECT_TRUE(choisies.empty());
  EXPECT_EQ(colonnes, 4);
  EXPECT_EQ(lignes, 7);  // S10, S40, S0, GS and its three rooms
  EXPECT_EQ(titres, 1);
  EXPECT_EQ(OccurrencesDisponibles(Fiche(), gs), 2u);
  PortsDialogues() = {};
}

// In a multi-selection room list, the count of a room group is typed in
// place over its cell: a count above the rooms left is refused with its
// message, an accepted one comes back with the choice.
TEST_F(FicheCreationEcran, RoomGroupCountTypedInPlace) {
  TGardeModeFiche creation(TypeModeFiche::Creation);
  PreparerListeSalles();
  ASSERT_EQ(OccurrencesDisponibles(Fiche(), gs), 2u);
  // Typed into the edit over the cell once it shows, and validated.
  std::function<void(QWidget*, const char*, int)> taper = [&taper](QWidget* liste, const char* texte, int essais) {
    QTimer::singleShot(5, [&taper, liste, texte, essais] {
      QLineEdit* edit = nullptr;
      for (QLineEdit* e : liste->findChildren<QLineEdit*>())
        if (e->isVisible()) edit = e;
      if (!edit) {
        if (essais > 0) return taper(liste, texte, essais - 1);
        return ADD_FAILURE() << "no edit over the cell";
      }
      edit->selectAll();
      QTest::keyClicks(edit, texte);
      QTest::keyClick(edit, Qt::Key_Return);
    });
  };
  QTimer::singleShot(0, [&] {
    TFicheSelection& f = TFicheSelection::Instance();
    TKvdStringList* l = f.ListeSelection()->Liste();
    int32_t rang = -1;
    for (int32_t r = 0; r < f.Lignes().NombreLignesVisibles(); ++r)
      if (const TLigneSelection* ligne = f.Lignes().Ligne(r); ligne && ligne->Numero == gs && !ligne->EstRubrique)
        rang = r;
    ASSERT_GE(rang, 0);
    // The occurrences are the third column (no sites); cells count from 0.
    const int32_t colonne = f.ListeSelection()->IndiceColonne("3") - 1;
    const QPoint cellule = l->RectangleCellule(colonne, rang + l->FixedRows()).center();
    for (const char* texte : {"5", "2"}) {
      taper(l, texte, 100);
      QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, cellule);
    }
    vt::essai::GarderCapture(f.grab(), "choix-salles-occurrences.png");
    f.done(1);
  });
  const auto choisies = ChoisirRessourcesDansSelection(TypeGenreRessource::Salle, true, QRect(100, 100, 200, 20));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Format(EcrLibreVeuillezSaisirUneValeurCompriseEntre.Texte(), {2u}));
  EXPECT_EQ(choisies, (std::vector<TypeRessourceChoisie>{{gs, 2}}));
  PortsDialogues() = {};
}

// The hours columns follow the list menu's choice of the year or the
// user's period: their text and the weeks they count.
TEST_F(FicheCreationEcran, HoursColumnsOverTheYearOrThePeriod) {
  auto& u = ParametresUtilisateur();
  const uint8_t occupation = u.ModeCalculOccupation(), volume = u.ModeCalculVolumeHoraire();
  const D periode = u.SemainesSelectionnees();
  u.DefinirSemainesSelectionnees(D::Plage(3, 9));
  struct Cas {
    uint8_t mode;
    TypeGenreRessource genre;
    std::string texte;
  } cas[] = {
      {1, TypeGenreRessource::Professeur, EcrLibreOccupationAnnuelle.Texte()},
      {0, TypeGenreRessource::Professeur, EcrLibreOccupationPeriode.Texte()},
      {1, TypeGenreRessource::Classe, EcrLibreVolumeHoraireAnnuel.Texte()},
      {0, TypeGenreRessource::TD, EcrLibreVolumeHorairePeriode.Texte()},
  };
  for (const Cas& c : cas) {
    u.DefinirModeCalculOccupation(c.mode);
    u.DefinirModeCalculVolumeHoraire(c.mode);
    EXPECT_EQ(TexteColonneHeures(c.genre), c.texte);
  }
  // The teachers' list with its title row, the hours over the period.
  TGardeModeFiche creation(TypeModeFiche::Creation);
  InitialiserOptionsSelection();
  PortsDialogues().FenetrePrincipale = [] { return QRect(0, 0, 1000, 760); };
  InstallerArticlesRessources();
  QTimer::singleShot(0, [] {
    TFicheSelection& f = TFicheSelection::Instance();
    vt::essai::GarderCapture(f.grab(), "choix-enseignants.png");
    f.done(2);
  });
  ChoisirRessourcesDansSelection(TypeGenreRessource::Professeur, true, QRect(100, 100, 200, 20));
  PortsDialogues() = {};
  EXPECT_EQ(SemainesDesHeures(true), D::MasqueSemaines);
  EXPECT_EQ(SemainesDesHeures(false), D::Plage(3, 9).Semaines());
  u.DefinirModeCalculOccupation(occupation);
  u.DefinirModeCalculVolumeHoraire(volume);
  u.DefinirSemainesSelectionnees(periode);
}

// Over the year, a teacher's figure is red past the maximum, else the
// course's " + X" is red when it would take the teacher past it.
TEST(HeuresEnseignant, RedPastTheMaximum) {
  struct Cas {
    bool annuel;
    int64_t maximum, volume, ajout;
    bool figure, ajout_;
  } cas[] = {
      {true, 600, 601, 0, true, false},    {true, 600, 601, 100, true, false},  // X not red as well
      {true, 600, 600, 0, false, false},   {true, 600, 500, 101, false, true},
      {true, 600, 500, 100, false, false}, {true, 0, 5000, 100, false, false},  // no maximum
      {false, 600, 5000, 100, false, false},                                    // over the period
  };
  for (const Cas& c : cas) {
    const TypeRougesHeures r = RougesHeuresEnseignant(c.annuel, c.maximum, c.volume, c.ajout);
    EXPECT_EQ(r.Figure, c.figure) << c.maximum << " " << c.volume << " " << c.ajout;
    EXPECT_EQ(r.Ajout, c.ajout_) << c.maximum << " " << c.volume << " " << c.ajout;
  }
}

// The teachers' list: its hours title carries the dialog's choice button,
// which opens the year or period menu; over the year, a teacher whose
// maximum the course would pass shows a red " + X", over the period not.
TEST_F(FicheCreationEcran, TeachersMaximumAndChoiceButton) {
  auto& u = ParametresUtilisateur();
  const uint8_t occupation = u.ModeCalculOccupation();
  TypeRessourceXi r{};
  ASSERT_TRUE(TRessource::Lire(prof2, r));
  r.prof.quotiteService = 150;  // 1 h 30
  EXPECT_FALSE(Ressources()->ModifierArticle(prof2, &r));
  EXPECT_EQ(MaximumEnseignant(prof2), 90);
  EXPECT_EQ(MaximumEnseignant(prof), 0);

  TGardeModeFiche creation(TypeModeFiche::Creation);
  TFicheCreation d;
  d.Initialiser(D::Plage(1, 10));
  d.Duree()->setCurrentIndex(1);
  ASSERT_GT(MinutesAjout(prof2).value_or(0), 90);
  InitialiserOptionsSelection();
  PortsDialogues().FenetrePrincipale = [] { return QRect(0, 0, 1000, 760); };
  InstallerArticlesRessources();
  auto rouges = [] {
    const QImage image = TFicheSelection::Instance().ListeSelection()->Liste()->viewport()->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        n += c.red() > 200 && c.green() < 80 && c.blue() < 80;
      }
    return n;
  };
  int annuel = -1, periode = -1, entrees = 0;
  QRect bouton;
  QTimer::singleShot(0, [&] {
    TFicheSelection& f = TFicheSelection::Instance();
    f.grab();
    vt::essai::GarderCapture(f.grab(), "choix-enseignants-maximum.png");
    annuel = rouges();
    if (QToolButton* b = f.BoutonOccupation(); b && b->isVisible()) {
      bouton = b->geometry();
      b->click();
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        entrees = int(menu->actions().size());
        menu->close();
      }
    }
    f.ChangerLeModeDeCalculDeOccupation(-1);
    f.grab();
    periode = rouges();
    f.done(2);
  });
  u.DefinirModeCalculOccupation(1);
  ChoisirRessourcesDansSelection(TypeGenreRessource::Professeur, true, QRect(100, 100, 200, 20));
  PortsDialogues() = {};
  u.DefinirModeCalculOccupation(occupation);
  EXPECT_GT(annuel, 0) << "the red + X";
  EXPECT_EQ(periode, 0);
  EXPECT_EQ(bouton.size(), QSize(17, 17));
  EXPECT_EQ(entrees, 2) << "the year and the period";
}

// The general planning's plain list: rooms by name and head-count with no
// title row and no course figures, other kinds by name alone; the rooms
// picked come back, nothing when it is closed.
TEST_F(FicheCreationEcran, PlainChoiceList) {
  PreparerListeSalles();
  struct Cas {
    TypeGenreRessource genre;
    std::vector<int32_t> largeurs;
  } cas[] = {
      {TypeGenreRessource::Salle, {260, 70}},
      {TypeGenreRessource::Classe, {360}},
      {TypeGenreRessource::Professeur, {260}},
  };
  for (const Cas& c : cas) {
    std::vector<int32_t> largeurs;
    int32_t titres = -1;
    QTimer::singleShot(0, [&] {
      TFicheSelection& f = TFicheSelection::Instance();
      for (int32_t i = 1; i <= f.ListeSelection()->NombreColonnes(); ++i)
        largeurs.push_back(f.ListeSelection()->LargeurColonneNommee(QString::number(i)));
      titres = f.ListeSelection()->Liste()->FixedRows();
      vt::essai::GarderCapture(f.grab(), QString("choix-simple-%1.png").arg(int(c.genre)));
      f.done(2);
    });
    EXPECT_TRUE(ChoisirRessourcesSimple(c.genre, true).empty());
    EXPECT_EQ(largeurs, c.largeurs) << int(c.genre);
    EXPECT_EQ(titres, 0);
  }
  std::vector<uint32_t> attendues;
  QTimer::singleShot(0, [&] {
    TFicheSelection& f = TFicheSelection::Instance();
    for (int32_t r = 0; r < f.Lignes().NombreLignesVisibles() && attendues.size() < 2; ++r)
      if (const TLigneSelection* ligne = f.Lignes().Ligne(r); ligne && ligne->Numero && !ligne->EstRubrique) {
        f.ListeSelection()->AjouterSelection(uint32_t(r + 1));
        attendues.push_back(ligne->Numero);
      }
    f.done(1);
  });
  const std::vector<uint32_t> choisies = ChoisirRessourcesSimple(TypeGenreRessource::Salle, true);
  ASSERT_EQ(attendues.size(), 2u);
  EXPECT_EQ(choisies, attendues);
  PortsDialogues() = {};
}

}  // namespace
}  // namespace vt::essai
