/*
 * Sets up a small course base with its calendar and an empty course sheet, then lets tests prepare
 * courses by writing their records and drive the sheet's lists with simulated mouse events. The
 * sheet, the display port and the selections are globals, so they are reset around the tests. Row
 * ranks count from 1 with the creation row first, while the inner lists count from 0.
 */
#include "tests/screens/courses/fiche/BaseFicheCours.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "data/cours/SupMemoCours.h"
#include "data/cours/SupRegroupementCours.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/courses/fiche/InstallationFicheCours.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "ui/lists/multi/MultiListes.h"

#include <QTest>

namespace vt::essai {

FicheCoursEcran::FicheCoursEcran() = default;
FicheCoursEcran::~FicheCoursEcran() = default;

void FicheCoursEcran::EnregistrerAutresTables() {
  // Each table is registered with the address of its global Xi pointer; TearDown sets both back to
  // null once the base is taken down.
  EnregistrerClasseTable("MEMOCOURS", TNetMemoCours::ReferenceClasse(), &XiMemoCours);
  EnregistrerClasseTable("REGROUPEMENTCOURS", TNetRegroupementCours::ReferenceClasse(), &XiRegroupementCours);
  BaseRelations::EnregistrerAutresTables();
}

void FicheCoursEcran::SetUp() {
  // The calendar starts on Monday 2 November 2026 and its end date lies 364 days, or 52 full
  // weeks, later.
  TTempsVT::InstallerContexte(&ouvres_, EncoderDate(2026, 11, 2), EncoderDate(2026, 11, 2) + 364, 0);
  BaseRelations::SetUp();
  FicheCours().Initialiser(DomainePlein);
  PortAffichagesCours() = {};
  CoursSelectionnes().clear();
  CoursConserves().clear();
}

void FicheCoursEcran::TearDown() {
  PortAffichagesCours() = {};
  FicheCours().Initialiser(DomainePlein);
  BaseRelations::TearDown();
  XiMemoCours = nullptr;
  XiRegroupementCours = nullptr;
  // The context was given the address of ouvres_, a member of this fixture, so it must be cleared
  // before the fixture is destroyed.
  TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
}

void FicheCoursEcran::Montrer(uint32_t cours, bool extrait) {
  TypeCoursXi c;
  // The whole record is read, changed and written back, so the fields not set here keep their
  // values.
  ASSERT_TRUE(TCours::Lire(cours, c));
  c.extraction = extrait;
  c.filtre = 1;
  c.periode = 1;
  ASSERT_TRUE(XiModifierArticle(XiCours, cours, &c));
}

void FicheCoursEcran::Compacter(uint32_t cours) {
  TypeCoursXi c;
  ASSERT_TRUE(TCours::Lire(cours, c));
  // Adds one bit and keeps the others: 1 becomes 5, and 4 stays 4.
  c.compactabilite |= 4;
  ASSERT_TRUE(XiModifierArticle(XiCours, cours, &c));
}

std::vector<uint32_t> FicheCoursEcran::CoursFiche() {
  TCardinalDynArray t;
  IndicesVersTableau(FicheCours().Cours, t);
  return t;
}

FicheCoursEcran::Famille FicheCoursEcran::CreerFamille() {
  // The sons split the father's weeks 1 to 10 into 1 to 5 and 6 to 10, without overlap.
  Famille f{Cours(Sem(1, 10), Sem(1, 10)), Cours(Sem(1, 5), Sem(1, 10)), Cours(Sem(6, 10), Sem(1, 10))};
  LierFils(f.pere, f.a);
  LierFils(f.pere, f.b);
  for (uint32_t c : {f.pere, f.a, f.b}) Montrer(c);
  return f;
}

TypePortSaisieDomaines& FicheCoursEcran::InstallerSaisieSurFiche() {
  InstallerFicheCours();
  // This is the global port, changed in place. A test saves a copy before the call and puts it
  // back afterwards, as CoursFiche captures this fixture.
  TypePortSaisieDomaines& port = PortSaisieDomaines();
  port.DroitModifierCours = [] { return true; };
  port.CoursFiche = [this] { return CoursFiche(); };
  port.SemainesFiche = [] {
    TypeSemainesFicheSaisie s;
    s.unionCours = FicheCours().SemainesCours;
    s.unionPotentiel = FicheCours().SemainesPotentielles;
    s.nombreCours = FicheCours().Cours.Nombre;
    return s;
  };
  port.SemainesTravail = [] { return DomainePlein; };
  return port;
}

QPoint FicheCoursEcran::CentreLigneFiche(TFicheCours& fiche, int kind, int rang, int colonne) {
  TKvdStringList* l = fiche.Liste(kind)->Liste();
  // The row is scrolled into view first, since its rectangle depends on the scrolling; rang 2 is
  // list row 1.
  l->AmenerEnVue({colonne, rang - 1});
  return l->RectangleCellule(colonne, rang - 1).center();
}

void FicheCoursEcran::CliquerLigneFiche(TFicheCours& fiche, int kind, int rang, bool ajouter) {
  TKvdStringList* l = fiche.Liste(kind)->Liste();
  QTest::mouseClick(l->viewport(), Qt::LeftButton, ajouter ? Qt::ControlModifier : Qt::NoModifier,
                    CentreLigneFiche(fiche, kind, rang));
}

void FicheCoursEcran::DoubleCliquerLigneFiche(TFicheCours& fiche, int kind, int rang) {
  TKvdStringList* l = fiche.Liste(kind)->Liste();
  const QPoint p = CentreLigneFiche(fiche, kind, rang);
  // The creation row takes a single click, the other rows a double one.
  if (rang == 1) QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
  else QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
}

int FicheCoursEcran::LignesFiche(const TFicheCours& fiche, int kind) {
  // Kind 0 is list 1 here, and the last 1 adds the creation row: two teachers give 3.
  return fiche.MultiListes()->NombreLignes(kind + 1) + 1;
}

QString FicheCoursEcran::NombresLigneFiche(const TFicheCours& fiche, int kind, int rang) {
  QStringList nombres;
  // Markers without a number are skipped, so a row with none gives an empty string.
  for (const TypeMarqueFiche& m : fiche.MarquesLigne(kind, rang))
    if (m.nombre) nombres << QString::number(m.valeur);
  return nombres.join(' ');
}

}  // namespace vt::essai
