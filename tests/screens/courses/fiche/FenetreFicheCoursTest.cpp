// The course sheet's window driven offscreen (saved as a picture): its rows,
// the selection across a reload, the week editors, the problem courses, the
// room hint and the legend.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <map>

#include "foundation/services/BoiteDeDialogue.h"
#include "database/services/ServicesBaseTransactionnel.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/object/Exceptions.h"
#include "foundation/services/Resultat.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "ui/lists/multi/MultiListes.h"
#include "screens/courses/fiche/HintSiteFiche.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/courses/rules/EditeursSemainesFiche.h"
#include "screens/courses/rules/EnteteFiche.h"
#include "screens/courses/rules/MarquesDiagnostic.h"
#include "screens/courses/rules/RetraitRessourcesCours.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "tests/domain/relations/BaseRelations.h"
#include "tests/screens/courses/fiche/BaseFicheCours.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using D = TypeDomaineHebdomadaire;
using E = TypeEtatCours;

TEST_F(FicheCoursEcran, WindowShowsTheSheetAndRemovesDraggedRows) {
  const uint32_t martin = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t durand = Creer(TypeGenreRessource::Professeur, "Durand");
  const uint32_t salle = Salle("B12");
  const uint32_t a = Cours(Sem(1, 10), Sem(1, 10), E::Pose, false, 2);
  const uint32_t b = Cours(Sem(1, 10), Sem(1, 10), E::APoser);
  for (uint32_t c : {a, b}) {
    Relation(c, martin, Sem(1, 10));
    Relation(c, salle, Sem(1, 10));
  }
  Relation(b, durand, Sem(1, 10));
  FicheCours().ChargerCours(a, true, false);
  FicheCours().ChargerCours(b, true, true);
  AfficherFicheCours(true);
  TFicheCours* fiche = TFicheCours::Instance(false);
  ASSERT_NE(fiche, nullptr);
  EXPECT_TRUE(fiche->isVisible());
  EXPECT_EQ(fiche->Titre()->text().toStdString(), "2 " + SupConstCours.Texte());
  EXPECT_EQ(LignesFiche(*fiche, 1), 3) << "the creation row, Durand, Martin";
  EXPECT_EQ(fiche->TexteLigne(1, 3).toStdString(), "Martin");
  EXPECT_EQ(NombresLigneFiche(*fiche, 1, 3).toStdString(), "2") << "both courses use Martin";
  EXPECT_EQ(NombresLigneFiche(*fiche, 1, 2).toStdString(), "1");
  EXPECT_EQ(LignesFiche(*fiche, 6), int(FicheCours().NombreRubriques(CategorieSalle)));
  vt::essai::GarderCapture(fiche->grab(), "fiche-cours.png");
  // The outline keeps the lists and cuts the hollow corners beside them.
  const QPoint liste = fiche->Liste(1)->mapTo(fiche, fiche->Liste(1)->rect().center());
  EXPECT_TRUE(fiche->mask().contains(liste));
  EXPECT_FALSE(fiche->mask().contains(QPoint(2, liste.y())));
  QTest::mouseClick(fiche->BoutonEtendre(), Qt::LeftButton);
  EXPECT_TRUE(fiche->Etendue());
  ASSERT_NE(fiche->EditeurLigne(1, 3), nullptr) << "a week editor per row";
  EXPECT_TRUE(fiche->EditeurLigne(1, 3)->isVisible());
  vt::essai::GarderCapture(fiche->grab(), "fiche-cours-etendue.png");
  QTest::mouseClick(fiche->BoutonEtendre(), Qt::LeftButton);

  // Rows dragged out go to the service; a drag ending on the sheet does nothing.
  std::vector<std::pair<uint32_t, uint32_t>> retraits;
  const auto ancien = RetraitRessourceCours();
  RetraitRessourceCours() = [&](uint32_t c, uint32_t r) {
    retraits.emplace_back(c, r);
    return c == a;
  };
  std::vector<std::string> messages;
  PortAffichagesCours().Informer = [&](const std::string& t, const std::string&) { messages.push_back(t); };
  int actualisations = 0;
  PortAffichagesCours().ActualiserFicheCours = [&] { ++actualisations; };
  CliquerLigneFiche(*fiche, 1, 3);
  fiche->RetirerSelection(1, true, fiche->frameGeometry().center());
  EXPECT_TRUE(retraits.empty());
  fiche->RetirerSelection(0, false, {});
  EXPECT_TRUE(retraits.empty()) << "the course row is never removed";
  // Nobody is logged in: no right to modify courses. A teacher stays, with
  // a message; rooms of courses open to the user still leave.
  ASSERT_FALSE(DroitModifierCours());
  const QPoint dehors = fiche->frameGeometry().bottomRight() + QPoint(50, 50);
  fiche->RetirerSelection(1, true, dehors);
  EXPECT_TRUE(retraits.empty());
  EXPECT_EQ(messages, std::vector<std::string>{FenetreFicheCours_SupRessourceSuppressionImpossibleDroitUtilisateur.Texte()});
  messages.clear();
  CliquerLigneFiche(*fiche, 6, 2);
  // The removal's question defaults to the refusal: the planner answers "Oui".
  InstallerBoiteDeDialogue([](const std::string&, const std::string&, bool, int32_t, int32_t, int32_t, TObject*,
                              uint32_t, uint8_t) { return BD_ReponseOui; });
  fiche->RetirerSelection(6, true, dehors);
  InstallerBoiteDeDialogue(nullptr);
  EXPECT_EQ(retraits, (std::vector<std::pair<uint32_t, uint32_t>>{{a, salle}, {b, salle}}));
  ASSERT_EQ(messages.size(), 1u) << "one of two done is reported";
  EXPECT_EQ(messages[0], SupAffCoursCoursModifies.Texte() + " (1 / 2).");
  EXPECT_EQ(actualisations, 1) << "the sheet is refreshed after the change";
  RetraitRessourceCours() = ancien;
  MasquerFicheCours();
  EXPECT_FALSE(fiche->isVisible());
}

// The rows selected stay selected when the sheet reloads: by their
// resource, wherever its row went; one row at most once the sheet holds
// several courses; rows without a resource by their place.
// A single course with a room request waiting shows the request's mark.
TEST_F(FicheCoursEcran, RoomRequestMarkOfASingleCourse) {
  const uint32_t martin = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t a = Cours(Sem(1, 10), Sem(1, 10), E::Pose, false, 2);
  const uint32_t b = Cours(Sem(1, 10), Sem(1, 10), E::Pose, false, 6);
  for (uint32_t c : {a, b}) Relation(c, martin, Sem(1, 10));
  const TypePortAccesCours avant = PortAccesCours();
  TypePortAccesCours acces = avant;
  acces.DemandeReservation = [a](uint32_t c) { return c == a ? 7u : 0u; };
  InstallerPortAccesCours(acces);
  for (const auto& [cours, marque] : {std::pair{a, true}, std::pair{b, false}}) {
    FicheCours().Initialiser(TypeDomaineHebdomadaire::Plage(1, 52));
    FicheCours().ChargerCours(cours, true, false);
    AfficherFicheCours(true);
    TFicheCours* fiche = TFicheCours::Instance(false);
    ASSERT_NE(fiche, nullptr);
    ASSERT_NE(fiche->MarqueReservation(), nullptr);
    EXPECT_EQ(fiche->MarqueReservation()->isVisibleTo(fiche), marque) << cours;
  }
  InstallerPortAccesCours(avant);
}

TEST_F(FicheCoursEcran, SelectedRowsSurviveAReload) {
  const uint32_t martin = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t durand = Creer(TypeGenreRessource::Professeur, "Durand");
  const uint32_t salle = Salle("B12");
  const uint32_t a = Cours(Sem(1, 10), Sem(1, 10));
  const uint32_t b = Cours(Sem(1, 10), Sem(1, 10));
  Relation(a, martin, Sem(1, 10));
  Relation(a, salle, Sem(1, 10));
  Relation(b, martin, Sem(1, 10));
  Relation(b, durand, Sem(1, 10));
  FicheCours().ChargerCours(a, true, false);
  AfficherFicheCours(true);
  TFicheCours* fiche = TFicheCours::Instance(false);
  ASSERT_NE(fiche, nullptr);
  ASSERT_EQ(fiche->TexteLigne(1, 2).toStdString(), "Martin");
  CliquerLigneFiche(*fiche, 1, 2);
  EXPECT_EQ(fiche->RangsSelectionnes(1), std::vector<uint32_t>{2});
  // A click selects in one list only; the room is added to the selection here.
  CliquerLigneFiche(*fiche, 6, 2);
  EXPECT_TRUE(fiche->RangsSelectionnes(1).empty());
  fiche->Liste(1)->AjouterSelection(1);
  ASSERT_EQ(fiche->RangsSelectionnes(6), std::vector<uint32_t>{2});
  fiche->Charger();
  EXPECT_EQ(fiche->RangsSelectionnes(1), std::vector<uint32_t>{2});
  EXPECT_EQ(fiche->RangsSelectionnes(6), std::vector<uint32_t>{2});

  // Durand comes before Martin; only Martin's row, the first found, stays.
  FicheCours().ChargerCours(b, true, true);
  fiche->Charger();
  ASSERT_EQ(fiche->TexteLigne(1, 3).toStdString(), "Martin");
  EXPECT_EQ(fiche->RangsSelectionnes(1), std::vector<uint32_t>{3});
  EXPECT_TRUE(fiche->RangsSelectionnes(6).empty());

  // The course row has no resource: kept by its place.
  CliquerLigneFiche(*fiche, 0, 2);
  fiche->Charger();
  EXPECT_EQ(fiche->RangsSelectionnes(0), std::vector<uint32_t>{2});
  MasquerFicheCours();
  EXPECT_TRUE(fiche->RangsSelectionnes(0).empty()) << "a hidden sheet forgets its selection";
}

// A row's week editor changed by the planner goes through the week-domain
// entry: the course row as course weeks (potential weeks while no course has
// course weeks), a resource row as that resource's weeks; the service gets
// the change once even when the reload after it notifies again.
TEST_F(FicheCoursEcran, WeekEditorsOfTheRowsGoThroughTheDomainChange) {
  const uint32_t martin = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t a = Cours(Sem(1, 10), Sem(1, 20), E::APoser);
  const uint32_t b = Cours(Sem(1, 10), Sem(1, 20), E::APoser);
  for (uint32_t c : {a, b}) Relation(c, martin, Sem(1, 10));
  FicheCours().ChargerCours(a, true, false);
  FicheCours().ChargerCours(b, true, true);
  // What the course summaries give in the program: resource weeks change within these.
  FicheCours().Synthese.SemainesAutorisees = D::Plage(2, 20);

  const TypePortSaisieDomaines ancien = PortSaisieDomaines();
  TypePortSaisieDomaines& port = InstallerSaisieSurFiche();
  port.LireCours = [](uint32_t n, TypeCoursSaisie& c) {
    c = {};
    c.numero = n;
    return true;
  };
  port.Evaluer = [](uint32_t, TypeParametresModificationDomaines&) { return uint8_t(0); };
  std::vector<std::string> questions;
  port.Confirmer = [&](const std::string& t) {
    questions.push_back(t);
    return true;
  };
  std::vector<TypeParametresModificationDomaines> changements;
  std::vector<std::vector<uint32_t>> coursChanges;
  port.ModifierDomaines = [&](const std::vector<uint32_t>& cours, const TypeParametresModificationDomaines& p) {
    changements.push_back(p);
    coursChanges.push_back(cours);
    // The refresh after the change reloads the sheet under the editor.
    ActualiserFicheCours();
    return uint32_t(cours.size());
  };
  std::vector<std::pair<uint32_t, TypeDemandeModificationDomaineRessource>> ressources;
  port.ModifierDomaineRessource = [&](uint32_t r, const std::vector<uint32_t>& cours,
                                      const TypeDemandeModificationDomaineRessource& d) {
    ressources.emplace_back(r, d);
    return uint32_t(cours.size());
  };
  std::vector<int32_t> succes;
  port.ApresSucces = [&](int32_t genre) { succes.push_back(genre); };

  AfficherFicheCours(true);
  TFicheCours* fiche = TFicheCours::Instance(false);
  ASSERT_NE(fiche, nullptr);
  if (!fiche->Etendue()) fiche->BasculerEtendue();
  auto editeur = [&](int kind, int ligne) {
    return fiche->EditeurLigne(kind, ligne);
  };

  // The course row: weeks 11 and 12 added to both courses.
  TQLSkinCustomDomaine* cours = editeur(CategorieMatiere, 2);
  ASSERT_NE(cours, nullptr);
  EXPECT_EQ(cours->Domaine(), D::Plage(1, 10));
  cours->SetDomaine(D::Plage(1, 12));
  cours->SurPostModificationDomaine(cours);
  ASSERT_EQ(changements.size(), 1u);
  EXPECT_EQ(changements[0].ADCAAjouter, D::Plage(11, 12));
  EXPECT_TRUE(changements[0].ADCAEnlever.EstVide());
  EXPECT_EQ(coursChanges[0], (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(succes, std::vector<int32_t>{GenreEditeurCours});
  EXPECT_EQ(questions.size(), 1u);

  // A resource row: the row becomes the only selection and its resource's
  // weeks change; weeks outside the sheet's allowed weeks are not touched.
  ASSERT_GE(LignesFiche(*fiche, 1), 2);
  TQLSkinCustomDomaine* ligne = editeur(1, 2);
  ASSERT_NE(ligne, nullptr);
  for (int rang = 2; rang <= LignesFiche(*fiche, 6); ++rang) CliquerLigneFiche(*fiche, 6, rang, true);
  ligne->SurPreModificationDomaine(ligne);
  EXPECT_EQ(fiche->RubriqueSelectionnee(), FicheCours().RubriqueDeCategorie(2, 1));
  ligne->SetDomaine(D::Plage(3, 10));
  ligne->SurPostModificationDomaine(ligne);
  ASSERT_EQ(ressources.size(), 1u);
  EXPECT_EQ(ressources[0].first, martin);
  EXPECT_EQ(ressources[0].second.aEnlever, D::Plage(2, 2)) << "week 1 lies outside the allowed weeks";
  EXPECT_TRUE(ressources[0].second.aAjouter.EstVide());
  EXPECT_EQ(succes.back(), GenreEditeurRessource);

  // With no course weeks the course row changes the potential weeks.
  EXPECT_EQ(GenreEditeurFiche(FicheCours(), CategorieMatiere), GenreEditeurCours);
  TypeFicheCours vide;
  vide.Initialiser(DomainePlein);
  EXPECT_EQ(GenreEditeurFiche(vide, CategorieMatiere), GenreEditeurPotentiel);
  EXPECT_EQ(GenreEditeurFiche(vide, CategorieSalle), GenreEditeurRessource);

  // Without the right to modify courses nothing reaches the service.
  port.DroitModifierCours = [] { return false; };
  port.Informer = [](const std::string&, const std::string&) {};
  cours = editeur(CategorieMatiere, 2);
  cours->SetDomaine(D::Plage(1, 5));
  cours->SurPostModificationDomaine(cours);
  EXPECT_EQ(changements.size(), 1u);
  PortSaisieDomaines() = ancien;
  fiche->BasculerEtendue();
  MasquerFicheCours();
}

// Courses a change of weeks cannot take as asked: among several, they may
// become the extraction, nothing changes and the sheet's editors go back to
// the courses' own weeks once the editor's handling is over.
TEST_F(FicheCoursEcran, ProblemCoursesBecomeTheExtractionAndTheEditorsComeBack) {
  const uint32_t a = Cours(Sem(1, 10), Sem(1, 20), E::APoser);
  const uint32_t b = Cours(Sem(1, 10), Sem(1, 20), E::APoser);
  const uint32_t autre = Cours(Sem(1, 10), Sem(1, 20), E::APoser);
  Montrer(a, false);
  Montrer(b, false);
  Montrer(autre);
  FicheCours().ChargerCours(a, true, false);
  FicheCours().ChargerCours(b, true, true);

  const TypePortSaisieDomaines ancien = PortSaisieDomaines();
  TypePortSaisieDomaines& port = InstallerSaisieSurFiche();
  port.Evaluer = [](uint32_t, TypeParametresModificationDomaines&) { return uint8_t(ModificationIncoherente); };
  bool extraire = false;
  port.InformerAvecCoche = [&](const std::string&, const std::string&, const std::string&) { return extraire; };
  int changements = 0;
  port.ModifierDomaines = [&](const std::vector<uint32_t>&, const TypeParametresModificationDomaines&) {
    return uint32_t(++changements);
  };

  AfficherFicheCours(true);
  TFicheCours* fiche = TFicheCours::Instance(false);
  ASSERT_NE(fiche, nullptr);
  if (!fiche->Etendue()) fiche->BasculerEtendue();
  auto editeur = [&] { return fiche->EditeurLigne(CategorieMatiere, 2); };
  auto extraits = [&] {
    std::set<uint32_t> r;
    for (uint32_t n : {a, b, autre}) {
      TypeCoursXi c;
      if (TCours::Lire(n, c) && c.extraction) r.insert(n);
    }
    return r;
  };
  for (bool coche : {false, true}) {
    extraire = coche;
    ASSERT_NE(editeur(), nullptr);
    editeur()->SetDomaine(D::Plage(1, 12));
    editeur()->SurPostModificationDomaine(editeur());
    EXPECT_EQ(changements, 0);
    QTest::qWait(20);
    ASSERT_NE(editeur(), nullptr);
    EXPECT_EQ(editeur()->Domaine(), D::Plage(1, 10)) << coche;
    EXPECT_EQ(extraits(), coche ? (std::set<uint32_t>{a, b}) : (std::set<uint32_t>{autre})) << coche;
  }
  PortSaisieDomaines() = ancien;
  fiche->BasculerEtendue();
  MasquerFicheCours();
}

// A room row's name hint names the room's site only when sites are in use
// and some course of the sheet has no site of its own.
TEST_F(FicheCoursEcran, RoomRowHintNamesTheSiteOfCoursesWithoutOne) {
  struct Cas {
    const char* hint;
    uint8_t categorie;
    bool avecSites, sansSite;
    const char* attendu;
  };
  const std::string site = ecrcreat::EcrCreatSite.Texte() + " Nord";
  for (const Cas& c : std::vector<Cas>{{"", CategorieSalle, true, true, ""},
                                       {"occupied", CategorieSalle, true, true, "occupied\n"},
                                       {"occupied", CategorieSalle, false, true, nullptr},
                                       {"occupied", CategorieSalle, true, false, nullptr},
                                       {"", 1, true, true, nullptr}}) {
    const std::string attendu = c.attendu ? std::string(c.attendu) + site : std::string(c.hint);
    EXPECT_EQ(HintAvecSiteSalle(c.hint, c.categorie, c.avecSites, c.sansSite, "Nord"), attendu)
        << c.hint << int(c.categorie) << c.avecSites << c.sansSite;
  }

  const uint32_t a = Cours(Sem(1, 10), Sem(1, 10));
  const uint32_t b = Cours(Sem(1, 10), Sem(1, 10));
  for (uint32_t n : {a, b}) {
    TypeCoursXi c;
    ASSERT_TRUE(TCours::Lire(n, c));
    c.site = 3;
    ASSERT_TRUE(XiModifierArticle(XiCours, n, &c));
  }
  FicheCours().ChargerCours(a, true, true);
  EXPECT_FALSE(FicheAvecCoursSansSite(FicheCours()));
  const uint32_t sansSite = Cours(Sem(1, 10), Sem(1, 10));
  FicheCours().AjouterCours(sansSite, true, false, DomainePlein, false);
  EXPECT_TRUE(FicheAvecCoursSansSite(FicheCours()));
}

TEST_F(FicheCoursEcran, LegendContextMenuAndShowingAgain) {
  const uint32_t a = Cours(Sem(1, 10), Sem(1, 10));
  FicheCours().ChargerCours(a, true, true);
  AfficherFicheCours(true);
  TFicheCours* fiche = TFicheCours::Instance(false);
  ASSERT_NE(fiche, nullptr);

  // The legend follows its button and the sheet's visibility.
  std::string legende;
  PortLegendeFicheCours() = {[&](const QRect&) { legende += "+"; }, [&] { legende += "-"; }};
  QTest::mouseClick(fiche->BoutonLegende(), Qt::LeftButton);
  EXPECT_TRUE(fiche->LegendeAffichee());
  EXPECT_EQ(fiche->BoutonLegende()->toolTip().toStdString(), EcrFicheCoursHintMasquerLegende.Texte());
  fiche->hide();
  fiche->show();
  QTest::mouseClick(fiche->BoutonLegende(), Qt::LeftButton);
  EXPECT_EQ(legende, "+-+-");
  EXPECT_EQ(fiche->BoutonLegende()->toolTip().toStdString(), EcrFicheCoursHintMontrerLegende.Texte());
  PortLegendeFicheCours() = {};

  // The right-click menu holds the block commands of the shared catalogue;
  // a right click on a list opens nothing.
  QAction bloc("Verrouiller"), liste("Trier");
  const size_t avant = CatalogueMenuContextuel().Items().size();
  CatalogueMenuContextuel().Ajouter(&bloc, 15, -1, -1, {}, 0);
  CatalogueMenuContextuel().Ajouter(&liste, 5, -1, -1, {}, 0);
  QWidget* vueListe = fiche->Liste(1)->Liste()->viewport();
  QContextMenuEvent surListe(QContextMenuEvent::Mouse, QPoint(5, 5), vueListe->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(vueListe, &surListe);
  EXPECT_EQ(fiche->Menu(), nullptr);
  // Its entries take the sheet's state first, as the grids' block menu has
  // them take it.
  const TypePortsGrilleCours grilles = PortsGrilleCours();
  TypePortsGrilleCours preparation = grilles;
  preparation.PreparerMenuBlocs = [&bloc] { bloc.setEnabled(false); };
  InstallerPortsGrilleCours(preparation);
  QContextMenuEvent surFiche(QContextMenuEvent::Mouse, QPoint(2, 2), fiche->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(fiche, &surFiche);
  InstallerPortsGrilleCours(grilles);
  ASSERT_NE(fiche->Menu(), nullptr);
  QStringList textes;
  for (QAction* x : fiche->Menu()->actions())
    if (!x->isSeparator()) textes << x->text();
  EXPECT_EQ(textes, QStringList{"Verrouiller"});
  EXPECT_FALSE(bloc.isEnabled());
  fiche->Menu()->hide();
  CatalogueMenuContextuel().Items().resize(avant);

  // Shown again after a modal window only where the display works with the sheet.
  fiche->hide();
  std::string nom = "OCCUPATION";
  PortAffichagesCours().NomAffichageCourant = [&] { return nom; };
  ReafficherFicheCours();
  EXPECT_FALSE(fiche->isVisible());
  nom = "PLANNINGHEBDO";
  ReafficherFicheCours();
  EXPECT_TRUE(fiche->isVisible());
  fiche->hide();
  FicheCours().Initialiser(DomainePlein);
  ReafficherFicheCours();
  EXPECT_FALSE(fiche->isVisible()) << "an empty sheet stays hidden";
}

}  // namespace
}  // namespace vt::essai
