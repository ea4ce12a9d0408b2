// The resource extraction reached from the teachers' list: "Définir une
// extraction" of the menus, the week grid painted with the mouse (the free
// brush over the week, dragged back to shrink the stroke), "Extraire" clicked; the
// teachers marked in the base are those the painted places pick, and the
// dialog stands whole on a 1024 x 768 screen with its title and grid; a
// sub-family ticked with the mouse in its skinned family tree picks the
// teachers of that sub-family.
#include <QDate>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QPushButton>
#include <bit>
#include <set>
#include <QScreen>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/MarquesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "domain/fiche/FicheCours.h"
#include "domain/occupation/Occupation.h"
#include "screens/selection/affichages/FicheExtractionRessource.h"
#include "screens/selection/affichages/rules/CriteresRessources.h"
#include "screens/selection/rules/GenresSelection.h"
#include "services/traitements/TraitementsVT_Famille.h"
#include "services/traitements/TraitementsVT_SousFamille.h"
#include "tests/AttenteQt.h"
#include "tests/app/GrilleJoursEssai.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/lists/multi/CliquerNoeud.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/grid/control/GrilleSkinnee.h"
#include "ui/lists/multi/ArbreSkinne.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/PuceTitre.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class ExtractionRessourcesDuProgramme : public ListeProfesseurs {};

// A teacher's occupation per place over the weeks, read from the base.
std::vector<uint32_t> OccupationLue(uint32_t prof, uint64_t semaines) {
  TTableauParPlace codes(NombrePlaces());
  TPositionSauvee position(XiRessource);
  XiLire(XiRessource, prof);
  CalculerOccupationRessource(nullptr, TypeDomaineHebdomadaire::DepuisEntier64(semaines), codes, true);
  return codes.Codes();
}

TEST_F(ExtractionRessourcesDuProgramme, LesPlacesPeintesALaSourisChoisissentLesEnseignants) {
  Programme programme(QSize(1024, 768));
  ASSERT_NE(Ouvrir(programme), nullptr);
  const TCardinalDynArray profs = Professeurs();
  ASSERT_GE(profs.size(), 2u);
  CliquerProfesseur(profs.front());
  TCriteresRessources vus;
  QRect place;
  bool domaineActif = false;
  int32_t dernier = 0, jours = 0;
  std::vector<std::string> ecrases;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* fiche = qobject_cast<TFicheExtractionRessource*>(w);
    ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
    place = fiche->frameGeometry();
    TQLCustomGrille* grille = fiche->Grille();
    ASSERT_NE(grille, nullptr);
    ASSERT_GE(grille->RowCount(), 3);
    // The title and every cell of the first day in view, the day's title whole.
    TQLSkinPuceTitre* titre = fiche->TitreOccupation();
    ASSERT_NE(titre, nullptr);
    if (titre->width() < titre->sizeHint().width()) ecrases.push_back("PuceTitreOccupation");
    if (grille->ColWidth() < 78) ecrases.push_back("GrilleExtraction " + std::to_string(grille->ColWidth()));
    QWindow* fenetre = fiche->windowHandle();
    // The free brush chosen with the mouse, then a stroke from Monday's
    // first place to the last place of the week, taken back by one row: the
    // band keeps every day's places but the last.
    auto* libre = fiche->findChild<QWidget*>("SpeedBoutonLibre");
    ASSERT_NE(libre, nullptr);
    QTest::mouseClick(fenetre, Qt::LeftButton, {}, libre->mapTo(fiche, libre->rect().center()));
    jours = grille->ColCount();
    dernier = grille->RowCount() - 1;
    QTest::mousePress(fenetre, Qt::LeftButton, {}, CentreCelluleJours(fiche, grille, 0, 0));
    QTest::mouseMove(fenetre, CentreCelluleJours(fiche, grille, jours - 1, dernier));
    QTest::mouseMove(fenetre, CentreCelluleJours(fiche, grille, jours - 1, dernier - 1));
    QTest::mouseRelease(fenetre, Qt::LeftButton, {}, CentreCelluleJours(fiche, grille, jours - 1, dernier - 1));
    QApplication::processEvents();
    vus = fiche->Criteres();
    domaineActif = fiche->ObjetDomaine()->isEnabled();
    // The painted cells are blue on screen, the third one is not.
    const QImage image = fiche->grab().toImage();
    vt::essai::GarderCapture(image, "i156_extraction_ressources.png");
    EXPECT_EQ(QColor(image.pixel(CentreCelluleJours(fiche, grille, 0, 0))), QColor(0, 255, 255));
    EXPECT_EQ(QColor(image.pixel(CentreCelluleJours(fiche, grille, jours - 1, dernier - 1))), QColor(0, 255, 255));
    EXPECT_NE(QColor(image.pixel(CentreCelluleJours(fiche, grille, jours - 1, dernier))), QColor(0, 255, 255));
    QAbstractButton* extraire = fiche->Bouton(OR_Extraire);
    QTest::mouseClick(fenetre, Qt::LeftButton, {}, extraire->mapTo(fiche, extraire->rect().center()));
  }});
  Choisir(ecran_, "CmdDefinirExtraction");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 30000);
  ASSERT_FALSE(place.isEmpty());
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(place))
      << place.width() << "x" << place.height();
  EXPECT_EQ(ecrases, std::vector<std::string>{});
  // The stroke painted free every place but each day's last, nothing
  // occupied.
  std::vector<size_t> peintes, attendues;
  for (size_t p = 0; p < vus.Libres.size(); ++p)
    if (vus.Libres[p]) peintes.push_back(p);
  for (int32_t j = 0; j < jours; ++j)
    for (int32_t t = 0; t < dernier; ++t) attendues.push_back(size_t(j * (dernier + 1) + t));
  EXPECT_EQ(peintes, attendues);
  EXPECT_EQ(std::count(vus.Occupees.begin(), vus.Occupees.end(), true), 0);
  EXPECT_TRUE(domaineActif);
  // The base marks the teachers free at those places, and those only.
  size_t extraits = 0;
  for (uint32_t prof : profs) {
    const bool attendu = RespecteOccupation(OccupationLue(prof, vus.Semaines), vus.Occupees, vus.Libres);
    EXPECT_EQ(RessourceMarquee(prof), attendu) << prof;
    extraits += attendu;
  }
  // The small base has a teacher busy there and others free.
  EXPECT_GT(extraits, 0u);
  EXPECT_LT(extraits, profs.size());
  ecran_->close();
}

// A place painted, then the weeks changed with the mouse in the dialog's
// week editor (every week let go by a drag, week 10 clicked): the grid is
// laid out again over the new week, one column per working day titled with
// its date that week, one row per place, and the painted place stays blue.
TEST_F(ExtractionRessourcesDuProgramme, LaGrilleSuitLesSemainesChoisiesALaSouris) {
  Programme programme(QSize(1024, 768));
  ASSERT_NE(Ouvrir(programme), nullptr);
  const TCardinalDynArray profs = Professeurs();
  ASSERT_GE(profs.size(), 1u);
  CliquerProfesseur(profs.front());
  QStringList titres;
  uint64_t semaines = 0;
  int32_t colonnes = 0, lignes = 0, largeurColonne = 0;
  std::vector<int> largeurTitre;
  QColor peinte;
  bool survole = false, resteOuverte = false;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* fiche = qobject_cast<TFicheExtractionRessource*>(w);
    ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
    QWindow* fenetre = fiche->windowHandle();
    TQLCustomGrille* grille = fiche->Grille();
    // The occupied brush (the one pressed at opening) over the first place.
    QTest::mousePress(fenetre, Qt::LeftButton, {}, CentreCelluleJours(fiche, grille, 0, 0));
    QTest::mouseRelease(fenetre, Qt::LeftButton, {}, CentreCelluleJours(fiche, grille, 0, 0));
    QApplication::processEvents();
    ASSERT_TRUE(fiche->ObjetDomaine()->isEnabled()) << "a painted place opens the weeks";
    TQLSkinCustomDomaine* editeur = fiche->ObjetDomaine()->Domaine(1);
    ASSERT_NE(editeur, nullptr);
    const uint64_t avant = fiche->Criteres().Semaines;
    ASSERT_NE(avant, 0u);
    ChoisirSemaineSeule(fiche, editeur, avant, 10);
    semaines = fiche->Criteres().Semaines;
    titres = grille->TitreColonnes();
    largeurColonne = grille->ColWidth();
    for (const QString& t : titres) largeurTitre.push_back(QFontMetrics(grille->font()).horizontalAdvance(t));
    colonnes = grille->ColCount();
    lignes = grille->RowCount();
    const QImage image = fiche->grab().toImage();
    vt::essai::GarderCapture(image, "vt-extraction-ressources-semaine10.png");
    peinte = QColor(image.pixel(CentreCelluleJours(fiche, grille, 0, 0)));
    // The mouse over a brush's label lights its button up.
    auto* libre = fiche->findChild<TQLFlatBoutonImage*>("SpeedBoutonLibre");
    auto* labelLibre = fiche->findChild<QWidget*>("PanelBtnLibre");
    ASSERT_TRUE(libre && labelLibre);
    QTest::mouseMove(fenetre, labelLibre->mapTo(fiche, labelLibre->rect().center()));
    QApplication::processEvents();
    survole = libre->EstSurvole();
    auto* annuler = fiche->findChild<QAbstractButton*>("BtnAnnuler");
    ASSERT_NE(annuler, nullptr);
    // An entry open in place keeps the dialog open: closing would lose it.
    InstallerTesterSaisieEnCours([] { return true; });
    QTest::mouseClick(fenetre, Qt::LeftButton, {}, annuler->mapTo(fiche, annuler->rect().center()));
    resteOuverte = fiche->isVisible();
    InstallerTesterSaisieEnCours(nullptr);
    QTest::mouseClick(fenetre, Qt::LeftButton, {}, annuler->mapTo(fiche, annuler->rect().center()));
  }});
  Choisir(ecran_, "CmdDefinirExtraction");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 30000);
  ASSERT_EQ(semaines, uint64_t(1) << 10) << "week 10 alone";
  // Each working day's title starts with its short name and its date that
  // week, and is whole in its column.
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  const QStringList attendus = DebutsTitresJours(10);
  ASSERT_EQ(titres.size(), attendus.size()) << titres.join(" | ").toStdString();
  for (qsizetype i = 0; i < titres.size(); ++i) {
    EXPECT_TRUE(titres[i].startsWith(attendus[i])) << titres[i].toStdString() << " for " << attendus[i].toStdString();
    EXPECT_LE(largeurTitre[size_t(i)], largeurColonne) << titres[i].toStdString() << " cut";
  }
  EXPECT_EQ(colonnes, ouvres.Nombre());
  EXPECT_EQ(lignes, int32_t(PlacesParJour()));
  EXPECT_EQ(peinte, QColor(0, 0, 255)) << "the painted place stays";
  EXPECT_TRUE(survole);
  EXPECT_TRUE(resteOuverte);
  ecran_->close();
}

// The selection dialog's choices left by an earlier base are not those of
// the base opened: it starts from the defaults.
TEST_F(ExtractionRessourcesDuProgramme, LesChoixDeSelectionRepartentDesDefautsAChaqueBase) {
  OptionsSelectionParGenre()[GS_Salles].Extrait = 0;
  OptionsSelectionParGenre()[GS_Professeurs].TriFamille = 3;
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  EXPECT_EQ(OptionsSelectionParGenre()[GS_Salles].Extrait, 1);
  EXPECT_EQ(OptionsSelectionParGenre()[GS_Professeurs].TriFamille, 0u);
  ecran_->close();
}

TEST_F(ExtractionRessourcesDuProgramme, UneRubriqueCocheeALaSourisChoisitSesEnseignants) {
  Programme programme(QSize(1024, 768));
  ASSERT_NE(Ouvrir(programme), nullptr);
  const TCardinalDynArray profs = Professeurs();
  ASSERT_GE(profs.size(), 2u);
  ASSERT_TRUE(CreerFamille(TypeGenresFamilles{GF_Professeurs}, "Statut"));
  const uint32_t famille = XiArticleCourant(XiFamille);
  ASSERT_TRUE(CreerSousFamille("Titulaire", famille));
  ASSERT_TRUE(AjouterSousFamilleAElement(XiArticleCourant(XiSousFamille), profs[1], GF_Professeurs));
  ASSERT_TRUE(CreerSousFamille("Vacataire", famille));
  const uint32_t vacataire = XiArticleCourant(XiSousFamille);
  ASSERT_TRUE(AjouterSousFamilleAElement(vacataire, profs.front(), GF_Professeurs));
  CliquerProfesseur(profs.front());
  std::vector<int32_t> valeurs;
  std::set<uint32_t> cochees;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* fiche = qobject_cast<TFicheExtractionRessource*>(w);
    ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
    TQLSkinTreeControl* arbre = fiche->Familles();
    ASSERT_TRUE(arbre->isVisible());
    valeurs = arbre->Valeurs();
    CliquerCocheNoeud(*arbre, int32_t(vacataire));
    cochees = fiche->Criteres().SousFamilles;
    vt::essai::GarderCapture(fiche->grab(), "i156_extraction_rubriques.png");
    QAbstractButton* extraire = fiche->Bouton(OR_Extraire);
    QTest::mouseClick(fiche->windowHandle(), Qt::LeftButton, {}, extraire->mapTo(fiche, extraire->rect().center()));
  }});
  Choisir(ecran_, "CmdDefinirExtraction");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 30000);
  EXPECT_EQ(valeurs.size(), 2u) << "the family's two sub-families";
  EXPECT_EQ(cochees, std::set<uint32_t>{vacataire});
  // Nothing painted in the grid: the sub-family alone decides.
  for (uint32_t prof : profs) EXPECT_EQ(RessourceMarquee(prof), prof == profs.front()) << prof;
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
