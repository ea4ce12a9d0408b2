// The pictures the course and planning screens load by name are in the
// program, at the size their places expect; the course list and the course
// sheet show them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "domain/fiche/FicheCours.h"
#include "screens/courses/actions/ChoixEtatsCours.h"
#include "screens/courses/colonnes/CellulesCours.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/courses/rules/MarquesDiagnostic.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "tests/ui/grid/week/BaseGrille.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

QImage Charger(const std::string& nom, bool& charge) {
  return ChargerImageRessource(TClasseImage::Png, nom, &charge)->Image();
}

TEST(ImagesEcrans, ChaqueNomEstDansLeProgrammeASaTaille) {
  struct Cas {
    const char* nom;
    int largeur, hauteur;
  };
  const Cas cas[] = {
      // The five states (list cells, sheet head, state chooser) and what a
      // failed course's cell draws over its state.
      {"EtatEnEchec", 16, 16}, {"VerrouRouge", 16, 16}, {"EtatPlace", 16, 16}, {"EtatNonPlace", 16, 16},
      {"EtatNonPlacable", 16, 16}, {"i+Rouge", 16, 16}, {"i+Vert", 16, 16},
      // List cells: owner's protection, placement kind, room request.
      {"PointRougeEnRelief", 11, 11}, {"PointVertEnRelief", 11, 11}, {"CoursFixe", 14, 14},
      {"CoursVariable", 14, 14}, {"ReservationSalle", 14, 14},
      // The sheet's head and its rows' markers.
      {"CoursFixe12Encadrer", 12, 12}, {"CoursVariable12Encadrer", 12, 12}, {"CoursMobile12Encadrer", 12, 12},
      {"CoursCumulable12Encadrer", 12, 12}, {"VerrouRougePetit", 11, 11}, {"DiagFicheCoursIndispo", 11, 11},
      {"DiagFicheCoursVoeu", 11, 11}, {"JoursFeries", 11, 11}, {"GroupeSalle", 11, 11}, {"Pauses", 11, 11},
      {"IncompatibiliteSite", 11, 11}, {"Intercours", 11, 11}, {"PauseDejeuner", 11, 11},
      {"MaximumHoraireRessourceJour", 11, 11}, {"MaximumHoraireRessourceHebdo", 11, 11},
      {"MaximumJoursParSemaine", 11, 11}, {"MaximumDemiJourParSemaine", 11, 11}, {"MaximumJoursParAn", 11, 11},
      {"IncompatibiliteMatiere", 11, 11}, {"MaximumHoraireMatiereJour", 11, 11},
      {"MaximumHoraireMatiereHebdo", 11, 11},
      // The open or closed mark of a row with components.
      {"DeployerDetailLigneOuvert", 11, 11}, {"DeployerDetailLigneFerme", 11, 11},
      // The zoomed grid's title button: five states side by side.
      {"BtnCoursNonPlaces", 90, 18},
      // The up and down arrows on the bar of an ordered list (course display
      // order, export fields, programmes): five states side by side.
      {"FlecheVersLeHautPourListe", 75, 15}, {"FlecheVersLeBasPourListe", 75, 15},
  };
  for (const Cas& c : cas) {
    bool charge = false;
    const QImage image = Charger(c.nom, charge);
    EXPECT_TRUE(charge) << c.nom;
    EXPECT_EQ(image.size(), QSize(c.largeur, c.hauteur)) << c.nom;
    // Drawn on a transparent ground, never an empty picture.
    bool encre = false;
    for (int y = 0; y < image.height() && !encre; ++y)
      for (int x = 0; x < image.width() && !encre; ++x) encre = qAlpha(image.pixel(x, y)) == 255;
    EXPECT_TRUE(encre) << c.nom;
  }
}

// The names the screens compute resolve to those pictures, and the list
// cells take the program's picture before their own drawing.
TEST(ImagesEcrans, LesNomsCalculesParLesEcransSontDessines) {
  for (uint8_t etat : {0, 1, 2, 3, 4, 0x80 | 2}) {
    const std::string nom = ImageEtatCours(etat);
    bool charge = false;
    Charger(nom, charge);
    EXPECT_TRUE(charge) << int(etat) << " " << nom;
    EXPECT_EQ(ImageColonne(nom).size(), QSize(16, 16)) << nom;
  }
  EXPECT_EQ(ImageEtatCours(5), "");
  for (uint8_t raison : {1, 2}) {
    const std::string nom = ImageRaisonEchec(uint8_t(TypeEtatCours::EnEchec), raison, false);
    bool charge = false;
    Charger(nom, charge);
    EXPECT_TRUE(charge) << nom;
  }
  // A name the program has no picture for still gets the column's own; the
  // marks of rows with components are the program's.
  EXPECT_EQ(ImageColonne("CocheVerte").size(), QSize(14, 14));
  EXPECT_EQ(ImageColonne("DeployerDetailLigneFerme").size(), QSize(11, 11));
}

// The state column of the course list and the head of the sheet, painted
// offscreen: each state's own colour is found where its picture goes.
class ImagesListeEtFiche : public BaseGrille {
 protected:
  void SetUp() override {
    BaseGrille::SetUp();
    FicheCours().Initialiser(DomainePlein);
    PortAffichagesCours() = {};
    CoursSelectionnes().clear();
    CoursConserves().clear();
  }
  void TearDown() override {
    liste.reset();
    if (TFicheCours* f = TFicheCours::Instance(false)) f->hide();
    PortAffichagesCours() = {};
    CoursSelectionnes().clear();
    FicheCours().Initialiser(DomainePlein);
    BaseGrille::TearDown();
  }
  static bool Contient(const QImage& image, const QRect& zone, QRgb couleur) {
    for (int y = std::max(zone.top(), 0); y <= std::min(zone.bottom(), image.height() - 1); ++y)
      for (int x = std::max(zone.left(), 0); x <= std::min(zone.right(), image.width() - 1); ++x) {
        const QRgb p = image.pixel(x, y);
        if (std::abs(qRed(p) - qRed(couleur)) < 12 && std::abs(qGreen(p) - qGreen(couleur)) < 12 &&
            std::abs(qBlue(p) - qBlue(couleur)) < 12)
          return true;
      }
    return false;
  }
  std::unique_ptr<TFicheListeCours2> liste;
};

TEST_F(ImagesListeEtFiche, LaListeEtLaFicheMontrentLesEtats) {
  const uint32_t echec = CoursPlace(0, 2, E::EnEchec);
  const uint32_t aPlacer = CoursPlace(0, 2, E::APoser);
  const uint32_t pose = CoursPlace(4, 2, E::Pose);
  const uint32_t verrou = CoursPlace(8, 2, E::Impose);
  const uint32_t nonPlacable = CoursPlace(0, 2, E::NonPlacable);
  for (uint32_t c : {echec, aPlacer, pose, verrou, nonPlacable})
    Changer(c, [](TypeCoursXi& x) {
      x.extraction = true;
      x.filtre = 1;
      x.periode = 1;
    });
  liste = std::make_unique<TFicheListeCours2>();
  liste->resize(760, 220);
  liste->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(liste.get()));
  liste->Actualiser(false);
  const QImage image = liste->grab().toImage();
  ASSERT_TRUE(vt::essai::GarderCapture(image, "wimg_liste_etats.png"));
  // The inner colour of each state's picture, as drawn.
  struct Cas {
    const char* etat;
    QRgb couleur;
  };
  const Cas cas[] = {{"placed", qRgb(40, 170, 60)},  {"failed", qRgb(220, 40, 35)},
                     {"to place", qRgb(60, 120, 200)}, {"not placeable", qRgb(150, 150, 150)},
                     {"locked", qRgb(220, 40, 35)}};
  for (const Cas& c : cas) EXPECT_TRUE(Contient(image, image.rect(), c.couleur)) << c.etat;

  // The sheet of the placed course shows its state and placement kind as pictures.
  FicheCours().ChargerCours(pose, true, false);
  AfficherFicheCours(true);
  TFicheCours* fiche = TFicheCours::Instance(false);
  ASSERT_NE(fiche, nullptr);
  const QImage tete = fiche->grab().toImage();
  ASSERT_TRUE(vt::essai::GarderCapture(tete, "wimg_fiche_etat.png"));
  EXPECT_TRUE(Contient(tete, QRect(0, 0, tete.width(), 60), qRgb(40, 170, 60))) << "the placed state";
  EXPECT_TRUE(Contient(tete, QRect(0, 0, tete.width(), 80), qRgb(60, 120, 200))) << "the fixed block";
  bool nomEcrit = false;
  for (const QLabel* l : fiche->findChildren<QLabel*>()) nomEcrit |= l->text().contains("EtatPlace");
  EXPECT_FALSE(nomEcrit) << "the picture's name is never written";

  // While a block moves, the teacher's row shows what the grid found there
  // as pictures side by side, with no text.
  auto d = std::make_unique<TypeDeplacementFiche>();
  d->semainesBloc = TypeDomaineHebdomadaire::Plage(1, 30);
  d->SymptomesRessource = [](uint32_t, uint32_t, TypeEnsembleSymptomes masque, const TypeDomaineHebdomadaire& f) {
    const auto bit = [](TypeSymptome s) { return TypeEnsembleSymptomes(1) << s; };
    return masque == bit(DVoeuRessource) || masque == bit(DOccupeProtege) || masque == bit(DDemiPension)
               ? f
               : TypeDomaineHebdomadaire{};
  };
  fiche->SetBlocDeplacement(std::move(d));
  const auto marques = fiche->MarquesLigne(1, 2);
  ASSERT_EQ(marques.size(), 3u) << "wish, protected, lunch break";
  for (const TypeMarqueFiche& m : marques) {
    EXPECT_FALSE(m.nombre);
    EXPECT_FALSE(ImageColonne(m.image).isNull()) << m.image;
  }
  ASSERT_TRUE(vt::essai::GarderCapture(fiche->grab(), "wimg_fiche_marqueurs.png"));
  fiche->SetBlocDeplacement(nullptr);
}

// The zoomed grid's title button for the unplaced courses carries its
// strip: one 18-pixel square per state, not the empty stand-in.
TEST_F(ImagesListeEtFiche, LeBoutonDesCoursNonPlacesDuZoomASonImage) {
  TGrilleZoomAvecLabel zoom(nullptr, 0);
  TQLFlatBoutonImage* bouton = zoom.Titre()->Bouton("CoursNonPlaces");
  ASSERT_NE(bouton, nullptr);
  EXPECT_EQ(bouton->size(), QSize(18, 18));
}

}  // namespace
}  // namespace vt::essai
