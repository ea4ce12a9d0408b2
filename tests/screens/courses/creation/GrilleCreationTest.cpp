// The creation dialog's day grid: its cell colours and the white marks
// where the sheet's resources are already taken; the breaks box shown only
// when the base's lunch-break rule concerns teachers.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

#include "base/parametres/ParametresDemiPension.h"
#include "domain/occupation/Occupation.h"
#include "screens/courses/creation/EditionRubriques.h"
#include "screens/courses/creation/ReglesCreation.h"
#include "screens/courses/creation/VolumesRessource.h"
#include "screens/courses/creation/DessinSiteCombo.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/creation/ChoixRessources.h"
#include "screens/planning/occupation/CalculTauxOccupation.h"
#include "base/temps/Grille.h"
#include "tests/screens/courses/creation/BaseCreation.h"
#include "database/bases/NetBaseApplication.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {
using E = TypeEtatCours;

class GrilleCreation : public BaseCreation {
 public:
  void SetUp() override {
    BaseCreation::SetUp();
    ecrans_ = EcransFicheCours();
    TypeEcransFicheCours e = ecrans_;
    e.EcranCreationActif = [] { return ModeFiche() == TypeModeFiche::Creation; };
    InstallerEcransFicheCours(std::move(e));
  }
  void TearDown() override {
    InstallerEcransFicheCours(ecrans_);
    BaseCreation::TearDown();
  }

 private:
  TypeEcransFicheCours ecrans_;
};

// The teacher's other course at places 4-5 marks them white; a painted
// unavailability and a wish colour their cells whatever the mark.
TEST_F(GrilleCreation, ColoursAndOccupationMarks) {
  Relation(Cours(Sem(1, 10), Sem(1, 10), E::Pose, false, 4), prof, Sem(3, 3));
  TGardeModeFiche creation(TypeModeFiche::Creation);
  TEditeurRubriques(Fiche(), GenreVersCategorie(uint8_t(G::Professeur))).AjouterRessourceFiche(nullptr, prof);
  CreerOccupation(Fiche().IndisposCours);
  CreerOccupation(Fiche().VoeuxCours);
  MarquerPlaceOccupation(Fiche().IndisposCours, 5);
  MarquerPlaceOccupation(Fiche().VoeuxCours, 8);
  Fiche().CalculerOccupations();
  const uint32_t gris = CouleurPeinteGrille, blanc = CouleurMarqueOccupee;
  EXPECT_EQ(CouleursCaseCreation(Fiche(), 3), (TypeCouleursCaseCreation{gris, gris}));
  EXPECT_EQ(CouleursCaseCreation(Fiche(), 4), (TypeCouleursCaseCreation{gris, blanc}));
  EXPECT_EQ(CouleursCaseCreation(Fiche(), 5), (TypeCouleursCaseCreation{CouleurPeinteIndispo, blanc}));
  EXPECT_EQ(CouleursCaseCreation(Fiche(), 6), (TypeCouleursCaseCreation{gris, gris}));
  EXPECT_EQ(CouleursCaseCreation(Fiche(), 8), (TypeCouleursCaseCreation{CouleurPeinteVoeu, gris}));
  // The teacher leaves: no mark any more.
  TEditeurRubriques(Fiche(), GenreVersCategorie(uint8_t(G::Professeur)))
      .RetirerRessourceFiche(Fiche().RubriqueDeLElement(prof, GenreVersCategorie(uint8_t(G::Professeur))));
  Fiche().CalculerOccupations();
  EXPECT_EQ(CouleursCaseCreation(Fiche(), 4).Marque, gris);
}

TEST_F(GrilleCreation, BreaksBoxFollowsTheLunchBreakRule) {
  TNetBase* base = NetBaseApplication(0);
  TParametresDemiPension* p = ParametresDemiPensionDe(base);
  if (!p) {
    p = Nouveau<TParametresDemiPension>(base);
    base->DictionnaireParametres()->Ajouter(p);
  }
  TParametresDemiPension& dp = *p;
  struct Cas {
    bool active;
    TypeListeGenreRessource genres;
    bool visible;
  };
  const std::vector<Cas> cas = {
      {true, GenresDemiPensionParDefaut(), false},
      {true, TypeListeGenreRessource{G::Groupe}, true},
      {false, TypeListeGenreRessource{G::Groupe}, false},
      {true, TypeListeGenreRessource{G::Professeur}, false},
  };
  for (const Cas& c : cas) {
    dp.Activation = c.active;
    dp.GenresRessources = c.genres;
    EXPECT_EQ(PausesConcernees(), c.visible) << c.active;
  }
}

// The hours a class has in a subject, as a table of its courses against
// the period asked (weeks 1-5): placed courses count their weeks in it, a
// course not placed all its weeks, a father nothing, another subject nothing.
TEST_F(GrilleCreation, HoursOfAClassInTheSubject) {
  uint32_t maths = 0, physique = 0;
  auto matieres = [&] {
    maths = NouvelleMatiere("MATHS");
    physique = NouvelleMatiere("PHYSIQUE");
  };
  matieres();
  auto cours = [&](uint32_t matiere, uint64_t semaines, E etat) { return CoursDeMatiere(matiere, semaines, etat, c1); };
  const uint64_t heure = 2ull * 3600 / PlacesParHeure();  // a course of two places
  struct Cas {
    const char* nom;
    std::function<void()> creer;
    uint64_t periode, annuel;  // in courses of one week
  };
  const std::vector<Cas> cas = {
      {"placed, weeks 4-7", [&] { cours(maths, Sem(4, 7), E::Pose); }, 2, 4},
      {"unplaced, weeks 4-7", [&] { cours(maths, Sem(4, 7), E::APoser); }, 4, 4},
      {"another subject", [&] { cours(physique, Sem(1, 5), E::Pose); }, 0, 0},
      {"a father and its son",
       [&] {
         const uint32_t pere = cours(maths, Sem(1, 5), E::APoser);
         LierFils(pere, cours(maths, Sem(1, 2), E::Pose));
       },
       2, 2},
  };
  for (const Cas& c : cas) {
    if (&c != &cas.front()) {
      TearDown();
      SetUp();
      matieres();
    }
    c.creer();
    EXPECT_EQ(SecondesCoursDeLaMatiere(c1, "MATHS", false, Sem(1, 5)), c.periode * heure) << c.nom;
    EXPECT_EQ(SecondesCoursDeLaMatiere(c1, "MATHS", true, 0), c.annuel * heure) << c.nom;
    EXPECT_EQ(SecondesCoursDeLaMatiere(c1, "MATHS", false, 0), 0u) << c.nom;
  }
}

// What the sheet's one course would bring a teacher in the choice list: its
// duration over the weeks the teacher is free to join it; nothing is added
// to a figure when the sheet holds two courses.
TEST_F(GrilleCreation, MinutesTheSheetsCourseWouldAdd) {
  const uint32_t cours = Cours(Sem(1, 10), Sem(1, 10), E::Pose, false, 4);
  Relation(cours, prof, Sem(1, 10));
  Relation(Cours(Sem(3, 4), Sem(3, 4), E::Pose, false, 4), prof2, Sem(3, 4));
  const int64_t parSemaine = 2 * 60 / int64_t(PlacesParHeure());
  EXPECT_EQ(MinutesAjouteesParLeCours(prof2, cours, Sem(1, 10)), 8 * parSemaine) << "busy in weeks 3 and 4";
  EXPECT_EQ(MinutesAjouteesParLeCours(prof2, cours, Sem(1, 5)), 3 * parSemaine) << "the weeks processed only";
  const uint32_t pere = Cours(Sem(1, 10), Sem(1, 10));
  LierFils(pere, Cours(Sem(1, 5), Sem(1, 5)));
  EXPECT_EQ(MinutesAjouteesParLeCours(prof2, pere, Sem(1, 10)), 0) << "a father brings nothing itself";

  const D avant = ParametresUtilisateur().SemainesSelectionnees();
  ParametresUtilisateur().DefinirSemainesSelectionnees(D::Plage(1, 10));
  ParametresTraitement().Reinitialiser();
  FicheCours().Initialiser(D::Plage(1, 10));
  FicheCours().ChargerCours(cours, false, false);
  EXPECT_EQ(TexteHeuresAvecAjout("4h00", prof2), "4h00 + " + TexteHeuresMinutes(8 * parSemaine));
  FicheCours().ChargerCours(Cours(Sem(1, 2), Sem(1, 2)), false, false);
  EXPECT_EQ(TexteHeuresAvecAjout("4h00", prof2), "4h00");
  FicheCours().Initialiser(D{});
  ParametresUtilisateur().DefinirSemainesSelectionnees(avant);
  ParametresTraitement().Reinitialiser();
}

// The site combo draws a site's triangle before its name, and the "no
// site" item as its text alone.
TEST(DessinSiteCombo, ATriangleBeforeASiteOnly) {
  QStandardItemModel modele;
  for (const auto& [nom, site] : {std::pair<const char*, uint32_t>{"Aucun", 0}, {"Nord", 1}}) {
    auto* item = new QStandardItem(nom);
    item->setData(site, Qt::UserRole);
    modele.appendRow(item);
  }
  TDessinSiteCombo dessin;
  auto dessiner = [&](int ligne) {
    QImage image(120, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.palette.setColor(QPalette::Base, Qt::white);
    option.palette.setColor(QPalette::Text, Qt::black);
    option.fontMetrics = p.fontMetrics();
    dessin.paint(&p, option, modele.index(ligne, 0));
    p.end();
    return image;
  };
  EXPECT_EQ(dessiner(0).pixel(4, 11), QColor(Qt::white).rgb()) << "no triangle for no site";
  const QImage site = dessiner(1);
  vt::essai::GarderCapture(site, "w67_site_combo.png");
  EXPECT_NE(site.pixel(4, 11), QColor(Qt::white).rgb()) << "the site's triangle";
}

}  // namespace
}  // namespace vt::essai
