// The services display offscreen over a small base: the view by tab, the
// period's French dates, the level buttons, a total line expanded, the swap
// of the two deepest groupings, the weighting menu's text, the parameters
// dialog by view, a course line putting its course into the sheet, and the
// rows the services export writes.

#include "screens/curriculum/services/AffichageServices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <cstdlib>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "database/xi/Xi.h"
#include "exchange/export/rules/ColonnesExport.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/ressource/DetailMatieresPerso.h"
#include "screens/resources/sheets/FicheFamille.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "printing/screens/kinds/EcrImpServiceSalle.h"
#include "tests/ui/grid/week/BaseGrille.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using namespace vt::services;

class AffichageServices : public BaseGrille {
 protected:
  void EnregistrerAutresTables() override {
    BaseGrille::EnregistrerAutresTables();
    EnregistrerTableRelationRessourceMatiere();
  }
  void SetUp() override {
    BaseGrille::SetUp();
    // The year from Monday 1 September 2025.
    TTempsVT::InstallerContexte(&ouvres, 45901, 45901 + 364, 0);
    ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::Plage(1, 4));
    CriteresServices() = {};
    InstallerAffichageServices();
    premier = CoursPlace(2, 4, E::Pose, Sem(1, 4), {salle, classe});
    CoursPlace(23, 2, E::Pose, Sem(1, 3), {classe}, anglais);
  }
  void TearDown() override {
    MasquerFicheCours();
    PortAffichageCourant().NomOngletCourant = nullptr;
    PortsFicheFamille().GenreAffichageServices = nullptr;
    PortsEditeurColonnes() = {};
    PortServicesImprimes() = {};
    PortsColonnesExport() = {};
    CriteresServices() = {};
    ReinitialiserParametresUtilisateur();
    BaseGrille::TearDown();
  }
  std::unique_ptr<TFicheAffichageServices> Ouvrir(const char* onglet) {
    PortAffichageCourant().NomOngletCourant = [onglet] { return std::string(onglet); };
    auto f = std::make_unique<TFicheAffichageServices>(nullptr);
    f->resize(900, 420);
    f->show();
    f->Afficher();
    f->Actualiser(1);
    return f;
  }
  static QString Cellule(const TFicheAffichageServices& f, int ligne, const char* identifiant) {
    return f.Cellule(ligne, QString::fromLatin1(identifiant));
  }
  // The rows the list shows, as the list counts them.
  static int Lignes(const TFicheAffichageServices& f) {
    const TKvdStringList* l = f.Liste()->Liste();
    return l->RowCount() - l->FixedRows();
  }
  // The shown columns' identifiers, in display order, joined by "|".
  static std::string Colonnes(const TFicheAffichageServices& f) {
    std::string s;
    for (int p = 1; p <= f.Liste()->NombreColonnes(); ++p)
      if (!f.Liste()->IdentifiantColonneAffichee(p).isEmpty())
        s += f.Liste()->IdentifiantColonneAffichee(p).toStdString() + "|";
    return s;
  }
  // A level button of the list's bar, clicked (1 rubrics .. 4 courses).
  static void Niveau(TFicheAffichageServices& f, int n) {
    QWidget* b = f.Liste()->AscenseurV()->Niveau(4 - n);
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
  }
  // The cell of a column on a shown row (-1 and -2: the two title rows).
  static QRect Case(const TFicheAffichageServices& f, const char* identifiant, int ligne) {
    TKvdStringList* l = f.Liste()->Liste();
    const int32_t x = f.Liste()->PositionAffichageColonne(f.Liste()->IndiceColonne(identifiant)) - 1;
    return l->RectangleCellule(x, ligne < 0 ? ligne + 2 : l->FixedRows() + ligne);
  }
  TJoursOuvres ouvres{JoursLundiASamedi};
  uint32_t premier = 0;
  static void Capturer(QWidget& w, const char* nom) {
    vt::essai::GarderCapture(w.grab(), nom);
  }
};

TEST_F(AffichageServices, EnseignantsNiveauxDeploiementEtFicheCours) {
  auto f = Ouvrir("PROFESSEURS");
  EXPECT_EQ(f->Mode(), MS_Professeurs);
  // At first the rubric totals alone: 4 x 2h and 3 x 1h.
  ASSERT_EQ(Lignes(*f), 1);
  EXPECT_EQ(Cellule(*f, 0, "ColFamilleSP").toStdString(), "Sans rubrique");
  EXPECT_EQ(Cellule(*f, 0, "ColDureeTotaleSP").toStdString(), "11h00");
  EXPECT_EQ(Colonnes(*f).substr(0, 50), "ColFamilleSP|ColProfesseurSP|ColMatiereSP|ColDiplo");
  EXPECT_TRUE(f->Totaux()->isVisibleTo(f.get()));
  EXPECT_EQ(f->Cellule(-1, "ColDureeTotaleSP").toStdString(), "11h00") << "the grand total";
  // The teacher service print takes the rows and the totals line.
  {
    const TTableServicesImprimee imprimee = TableServicesImprimee(TypeGenreRessource::Professeur);
    EXPECT_EQ(imprimee.Lignes.size(), 1u);
    EXPECT_EQ(imprimee.Totaux.count("ColDureeTotaleSP") ? imprimee.Totaux.at("ColDureeTotaleSP") : "", "11h00");
  }
  // The period's days are written in French.
  ASSERT_EQ(f->ComboDebut()->count(), 6);
  EXPECT_EQ(f->ComboDebut()->itemText(0).toStdString(), "lundi 1 septembre 2025");
  EXPECT_EQ(f->ComboFin()->itemText(5).toStdString(), "samedi 27 septembre 2025");
  EXPECT_EQ(f->ComboFin()->currentIndex(), 5) << "the last working day";

  // A double click on the rubric's cell unfolds it: its teacher shows.
  TKvdStringList* l = f->Liste()->Liste();
  const QRect cellule = l->RectangleCellule(0, l->FixedRows());
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, cellule.center());
  QCoreApplication::processEvents();
  ASSERT_EQ(Lignes(*f), 2);
  EXPECT_EQ(Cellule(*f, 1, "ColProfesseurSP").toStdString(), "DUPONT");
  EXPECT_EQ(Cellule(*f, 1, "ColFamilleSP").toStdString(), "Sans rubrique") << "its rubric, in grey";
  Niveau(*f, 4);
  ASSERT_EQ(Lignes(*f), 1 + 1 + 2 + 2) << "rubric, teacher, two subjects, two courses";
  EXPECT_EQ(f->Liste()->NiveauCourant(), 4);
  Capturer(*f, "AffichageServicesEnseignants.png");
  f->BasculerLigneAffichee(0);
  EXPECT_EQ(Lignes(*f), 1) << "folding the rubric hides everything beneath";
  Niveau(*f, 4);

  // A course line clicked loads its course into the sheet.
  int ligneCours = -1;
  for (int i = 0; i < Lignes(*f); ++i)
    if (f->Lignes()->Ligne(f->Affichees()[size_t(i)]).Cours) ligneCours = i;
  ASSERT_GE(ligneCours, 0);
  f->Liste()->CliquerLigne(uint32_t(ligneCours) + 1);
  EXPECT_EQ(f->CoursSelectionnes().size(), 1u);
  EXPECT_GE(f->Liste()->NombreSelections(), 1);

  // The weighting menu's second entry writes each course's weighting and
  // titles the column so.
  EXPECT_EQ(f->TitreColonne("ColDureePondereeSP").toStdString(), "Écart P.");
  f->ChoisirTextePonderation(true);
  EXPECT_EQ(f->TitreColonne("ColDureePondereeSP").toStdString(), "Pondération");

  // The column editor's hooks reach this display while it is shown.
  ASSERT_TRUE(PortsEditeurColonnes().VueServices);
  EXPECT_EQ(PortsEditeurColonnes().VueServices(), std::optional<int32_t>(1));
  EXPECT_EQ(PortsEditeurColonnes().ListeServices(), f->Liste());
  EXPECT_EQ(PortsEditeurColonnes().ListeTotaux(), f->Totaux());

  // The families editor over this display makes teacher families.
  ASSERT_TRUE(PortsFicheFamille().GenreAffichageServices);
  EXPECT_EQ(PortsFicheFamille().GenreAffichageServices(), std::optional<TypeGenreRessource>(G::Professeur));
}

TEST_F(AffichageServices, PeriodeDebutApresFin) {
  auto f = Ouvrir("CLASSES");
  EXPECT_EQ(f->Mode(), MS_Diplomes);
  EXPECT_FALSE(f->Totaux()->isVisibleTo(f.get())) << "the totals are the teachers view's";
  // The end on Monday of week 4, then the start on Tuesday: still weeks 1
  // to 4, the end no earlier than the start.
  f->ChoisirJourFin(0);
  f->ChoisirJourDebut(1);
  const TypePeriode p = ParametresUtilisateur().DatesPeriodes()[MS_Diplomes];
  EXPECT_LE(p.debut, p.fin);
  EXPECT_EQ(f->ComboDebut()->currentIndex(), 1);
  // From Tuesday of week 1 to Monday of week 4: Monday's maths loses its
  // first week, Tuesday's English (weeks 1-3) keeps all.
  EXPECT_EQ(Cellule(*f, 0, "ColDureeTotaleSC").toStdString(), "9h00");
  // The diploma print prints what the display shows; the room print has no
  // display of its view and refuses.
  const TTableServicesImprimee table = TableServicesImprimee(TypeGenreRessource::Classe);
  ASSERT_EQ(table.Lignes.size(), 1u);
  EXPECT_EQ(table.Lignes[0].Textes.at("ColDureeTotaleSC"), "9h00");
  EXPECT_TRUE(TableServicesImprimee(TypeGenreRessource::Salle).Lignes.empty());
  EXPECT_TRUE(TableServicesImprimee(TypeGenreRessource::Professeur).Lignes.empty())
      << "the diplomas view gives no teacher's table";
}

// The title says when the services come from the planner's own extraction;
// the default request (every course) and the display's retained one do not.
TEST_F(AffichageServices, ExtractionPersonnaliseeAnnonceeDansLeTitre) {
  DemandesServices().Vider();
  auto f = Ouvrir("PROFESSEURS");
  const std::string personnalisee = TraduireCle("EcrAffServicesPersonnalise"),
                    tous = TraduireCle("EcrAffServicesAPartirTousCours");
  ASSERT_FALSE(personnalisee.empty());
  EXPECT_EQ(f->LabelDetail()->text().toStdString(), tous);
  DemandesServices().Ajouter(DS_Extraire, {});
  f->Actualiser(1);
  EXPECT_EQ(f->LabelDetail()->text().toStdString(), tous) << "an extraction of nothing is the default one";
  DemandesServices().Ajouter(DS_Ajouter, {{}, {prof}, {}, {}});
  f->Actualiser(1);
  EXPECT_EQ(f->LabelDetail()->text().toStdString(), personnalisee + " " + tous);
  DemandesServices().Vider();
  f->Actualiser(1);
  EXPECT_EQ(f->LabelDetail()->text().toStdString().find(personnalisee), std::string::npos);
}

// The parameters open from the title band's own configuration button,
// whose hint names the view's preferences.
TEST_F(AffichageServices, ParametresParLeBoutonDuBandeau) {
  auto f = Ouvrir("PROFESSEURS");
  auto* titre = f->findChild<TQLSkinPanelTitre*>("PanelTitreService");
  ASSERT_NE(titre, nullptr);
  QWidget* bouton = titre->BoutonConfigurationControle();
  ASSERT_NE(bouton, nullptr);
  EXPECT_EQ(bouton->toolTip().toStdString(), TraduireCle("EcrParametresListesPreferencesServicesEnseignants"));
  bool vue = false;
  QTimer guet;
  guet.setInterval(10);
  QObject::connect(&guet, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<TFicheParamServices*>(w); d && d->isVisible()) {
        vue = true;
        d->reject();
      }
  });
  guet.start();
  QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(bouton->width() / 2, bouton->height() / 2));
  guet.stop();
  EXPECT_TRUE(vue) << "the parameters dialog opened";
}

// With holidays counted apart, the catalogue's titles of the taught column
// (those the column editor lists) read the working days, and "Placés" again
// once they are not.
TEST_F(AffichageServices, TitresDuCatalogueDeLaColonnePlacee) {
  const bool table = TableColonnesExiste();
  if (!table) ConstruireTableColonnes(false);
  const auto titres = [] {
    const auto d = RechercherDefinitionColonne(SLC_ServicesProfesseur, "ColDureeEnseigneeSP");
    return d ? LibelleCourtColonne(*d) + "|" + LibelleLongColonne(*d) : std::string("none");
  };
  ParametresUtilisateur().DefinirComptabiliserJoursFeries(true);
  Ouvrir("PROFESSEURS");
  EXPECT_EQ(titres(), TraduireCle("SupColonSurOuvresC") + "|" + TraduireCle("SupColonSurOuvresL"));
  ParametresUtilisateur().DefinirComptabiliserJoursFeries(false);
  Ouvrir("PROFESSEURS");
  EXPECT_EQ(titres(), TraduireCle("SupConstPlacés2") + "|" + TraduireCle("SupConstPlacés2"));
  if (!table) DetruireTableColonnes();
}

TEST_F(AffichageServices, InversionDesColonnesDiplomes) {
  auto f = Ouvrir("CLASSES");
  Niveau(*f, 3);
  const int avant = Lignes(*f);
  EXPECT_EQ(Colonnes(*f).substr(0, 55), "ColFamilleSC|ColDiplomeSC|ColMatiereSC|ColProfesseurSC|") << Colonnes(*f);
  ASSERT_TRUE(f->BoutonInverser()->isVisible());
  QTest::mouseClick(f->BoutonInverser(), Qt::LeftButton);
  EXPECT_EQ(Colonnes(*f).substr(0, 55), "ColFamilleSC|ColDiplomeSC|ColProfesseurSC|ColMatiereSC|") << Colonnes(*f);
  // By subject: a level-2 line per subject; swapped, one for the diploma's
  // partial groups (none here).
  EXPECT_EQ(avant, 1 + 1 + 2);
  EXPECT_EQ(Lignes(*f), 1 + 1 + 1);
  Capturer(*f, "AffichageServicesDiplomes.png");
}

// The parameters by view: no holiday box in the rooms view, the subject
// column box in the subjects view only; each box writes at once.
TEST_F(AffichageServices, ParametresParVue) {
  struct Cas {
    TModeServices mode;
    bool feries, matiere;
  };
  for (const Cas& c : {Cas{MS_Matieres, true, true}, Cas{MS_Professeurs, true, false}, Cas{MS_Salles, false, false}}) {
    TFicheParamServices d(c.mode, nullptr);
    d.show();
    // The form is as high as its boxes and its button.
    const QWidget* fermer = d.findChild<QWidget*>("BtnFermer");
    ASSERT_NE(fermer, nullptr);
    EXPECT_GT(d.Client()->height(), fermer->geometry().bottom());
    EXPECT_EQ(d.Feries()->isVisible(), c.feries);
    EXPECT_EQ(d.ColonneMatiere()->isVisible(), c.matiere);
  }
  TFicheParamServices d(MS_Professeurs, nullptr);
  d.show();
  const bool avant = ParametresUtilisateur().CompterCoursNonPlaces();
  QTest::mouseClick(d.NonPlaces(), Qt::LeftButton, {}, QPoint(6, d.NonPlaces()->height() / 2));
  EXPECT_EQ(ParametresUtilisateur().CompterCoursNonPlaces(), !avant);
  Capturer(d, "ParamServices.png");
}

// A course whose diploma has a subject of its own: its subject cell bears
// the picture, a press there shows the box of personalised subjects until
// the button is released; the other course's cell does neither.
TEST_F(AffichageServices, MatieresPersonnaliseesAuLongAppui) {
  const uint32_t appliquee = Matiere("Maths appliquées", 0x00FFFFFF);
  TypeRelationRessourceMatiereXi r{};
  InitialiserRelationRessourceMatiere(r);
  r.Genre = TypeGenreRessource::Classe;
  r.Ressource = classe;
  r.Matiere = maths;
  r.MatierePerso = appliquee;
  uint32_t n = 0;
  ASSERT_FALSE(Table("RELATIONRESSOURCEMATIERE")->CreerArticle(&r, n));
  auto f = Ouvrir("PROFESSEURS");
  Niveau(*f, 4);
  int ligne = -1, autre = -1;
  for (int i = 0; i < Lignes(*f); ++i)
    if (const uint32_t c = f->Lignes()->Ligne(f->Affichees()[size_t(i)]).Cours) (c == premier ? ligne : autre) = i;
  ASSERT_GE(ligne, 0);
  ASSERT_GE(autre, 0);
  EXPECT_TRUE(f->LigneAvecMatieresPerso(ligne));
  EXPECT_FALSE(f->LigneAvecMatieresPerso(autre)) << "English keeps its subject";
  EXPECT_FALSE(f->LigneAvecMatieresPerso(0)) << "a total line";
  QWidget* v = f->Liste()->Liste()->viewport();
  // On the other course nothing opens.
  QTest::mousePress(v, Qt::LeftButton, {}, Case(*f, "ColMatiereSP", autre).center());
  QTest::qWait(50);
  EXPECT_EQ(f->DetailMatieres(), nullptr);
  QTest::mouseRelease(v, Qt::LeftButton, {}, Case(*f, "ColMatiereSP", autre).center());
  // Pressed on the course's subject: the box follows, then goes on release.
  QTest::mousePress(v, Qt::LeftButton, {}, Case(*f, "ColMatiereSP", ligne).center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return f->DetailMatieres() != nullptr; }, 5000));
  // The box: its title band over the frame of the lines.
  QWidget* detail = f->DetailMatieres();
  auto* boite = detail->findChild<TCadreDetailCoursMatierePerso*>();
  ASSERT_NE(boite, nullptr);
  EXPECT_EQ(detail->windowTitle().toStdString(), "Matières personnalisées du cours");
  EXPECT_EQ(boite->Lignes(), (std::vector<TLigneMatierePersoCours>{{classe, appliquee}}));
  Capturer(*f, "AffichageServicesMatierePerso.png");
  // While the box shows, a refresh keeps the lines it reads.
  const std::vector<uint32_t> avant = f->Affichees();
  f->Actualiser(1);
  EXPECT_EQ(f->Affichees(), avant);
  QTest::mouseRelease(v, Qt::LeftButton, {}, Case(*f, "ColMatiereSP", ligne).center());
  EXPECT_EQ(f->DetailMatieres(), nullptr);
}

// The hints of the duration titles, by view, and the hint shown when the
// mouse rests on a title.
TEST_F(AffichageServices, AidesDesTitresDeDurees) {
  struct Cas {
    const char* onglet;
    const char* colonne;
    const char* aide;
  };
  const char* total = "Total des heures placées, non placées et pondérées";
  const char* total2 = "Total des heures placées et non placées";
  for (const Cas& c : {Cas{"MATIERES", "ColDureeTotaleSM", total}, Cas{"MATIERES", "ColDureePondereeSM", "Heures pondérées"},
                       Cas{"PROFESSEURS", "ColDureeTotaleSP", total},
                       Cas{"PROFESSEURS", "ColEcartApportSP", "Écart entre le total et l'apport"},
                       Cas{"PROFESSEURS", "ColDureePondereeSP", ""}, Cas{"PROFESSEURS", "ColProfesseurSP", ""},
                       Cas{"CLASSES", "ColDureeTotaleSC", total2}, Cas{"SALLES", "ColDureeTotaleSS", total2}}) {
    auto f = Ouvrir(c.onglet);
    EXPECT_EQ(f->AideTitre(c.colonne).toStdString(), c.aide) << c.onglet << " " << c.colonne;
    if (!*c.aide) continue;
    QWidget* v = f->Liste()->Liste()->viewport();
    const QPoint p = Case(*f, c.colonne, -1).center();
    QHelpEvent aide(QEvent::ToolTip, p, v->mapToGlobal(p));
    QApplication::sendEvent(v, &aide);
    EXPECT_EQ(QToolTip::text().toStdString(), c.aide) << c.onglet << " " << c.colonne;
    QToolTip::hideText();
  }
}

// With room to spare the rubric and grouping columns share it equally; once
// the list is narrower than its columns they go back to their own widths.
TEST_F(AffichageServices, LesGroupementsSePartagentLaLargeurLibre) {
  auto f = Ouvrir("CLASSES");
  f->resize(1400, 420);
  QCoreApplication::processEvents();
  TQLSkinListe* l = f->Liste();
  const auto largeur = [&](const char* id) { return l->LargeurColonneNommee(id); };
  const int32_t groupement = largeur("ColFamilleSC");
  EXPECT_GT(groupement, 75);
  for (const char* id : {"ColDiplomeSC", "ColMatiereSC", "ColProfesseurSC"}) EXPECT_EQ(largeur(id), groupement) << id;
  EXPECT_EQ(largeur("ColDureeEnseigneeSC"), 150) << "durations keep theirs";
  EXPECT_LE(l->LargeurTotale(), l->width());
  EXPECT_GT(l->LargeurTotale(), l->width() - 4) << "the free width is taken";
  f->resize(300, 420);
  QCoreApplication::processEvents();
  for (const char* id : {"ColFamilleSC", "ColDiplomeSC", "ColMatiereSC", "ColProfesseurSC"})
    EXPECT_EQ(largeur(id), 75) << id;
}

// The services export writes the rows shown, from 1: each column the cell of
// the display's column of its kind, the durations in the export's "h:mm" or
// decimal hours; the gap over the period on total lines only. A teacher's
// weighting is given for a teacher alone.
TEST_F(AffichageServices, LignesDeLExport) {
  auto f = Ouvrir("PROFESSEURS");
  const auto& ligne = PortsColonnesExport().LigneServices;
  ASSERT_TRUE(ligne);
  EXPECT_EQ(ligne(1, "SupImportExportFamilleC", false), "Sans rubrique");
  EXPECT_EQ(ligne(1, "SupImportExportDureeTotalC", false), "11:00");
  EXPECT_EQ(ligne(1, "SupImportExportDureeTotalC", true), "11,00");
  EXPECT_EQ(ligne(1, "SupImportExportEnseignantC", false), "") << "a rubric total shows no teacher";
  EXPECT_EQ(ligne(Lignes(*f) + 1, "SupImportExportFamilleC", false), "") << "past the rows shown";
  EXPECT_EQ(ligne(0, "SupImportExportFamilleC", false), "");
  EXPECT_EQ(ligne(1, "SupImportExportInconnuC", false), "");
  Niveau(*f, 4);
  QCoreApplication::processEvents();
  ASSERT_GT(Lignes(*f), 2);
  bool cours = false;
  for (int i = 0; i < Lignes(*f); ++i) {
    EXPECT_EQ(ligne(i + 1, "SupImportExportEnseignantC", false), Cellule(*f, i, "ColProfesseurSP").toStdString()) << i;
    EXPECT_EQ(ligne(i + 1, "SupImportExportMatiereC", false), Cellule(*f, i, "ColMatiereSP").toStdString()) << i;
    QString total = Cellule(*f, i, "ColDureeTotaleSP");
    total.replace('h', ':');
    EXPECT_EQ(ligne(i + 1, "SupImportExportDureeTotalC", false), total.toStdString()) << i;
    if (f->LigneAffichee(i)->Cours) {
      cours = true;
      EXPECT_EQ(ligne(i + 1, "SupImportExportEcartPeriodeC", false), "") << i;
    }
  }
  EXPECT_TRUE(cours);
  // The level is kept for the run: the rubric totals again, as at first.
  Niveau(*f, 1);
  const auto& ponderation = PortsColonnesExport().PonderationProfesseur;
  ASSERT_TRUE(ponderation);
  EXPECT_TRUE(ponderation(prof).has_value());
  EXPECT_FALSE(ponderation(salle).has_value());
  EXPECT_FALSE(ponderation(0).has_value());
}

}  // namespace
}  // namespace vt::essai
