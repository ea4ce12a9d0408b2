// The main menu's extraction commands in the program, on the list shown:
// rows picked with the mouse, then Ctrl+X (the selection becomes the
// extraction), Ctrl+T (everything extracted) and the Cours menu's "remove
// the selection", on the teachers', the subjects', the cursus', the
// students' and the courses' lists; the list shows exactly the extracted
// rows after each. Then the Cours menu's resources of the selected courses
// and present resources, and the entries greyed with their reason where
// they do not apply.

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <iterator>
#include <set>

#include "base/parametres/ParametresConfiguration.h"
#include "data/cursus/SupCursus.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/MarquesRessources.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/acces/AccesCours.h"
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/extraction/FicheExtractionCours.h"
#include "screens/courses/extractionressources/ExtractionListes.h"
#include "screens/courses/extractionressources/ExtractionRessources.h"
#include "screens/courses/extractionressources/FicheExtractionMatiere.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/curriculum/listes/ListesCursus.h"
#include "screens/resources/lists/ListeEtudiants.h"
#include "screens/resources/lists/ListeRessource.h"
#include "screens/resources/rules/ReglesEleves.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "data/eleves/SupEleve.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_Eleve.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "tests/app/GrilleJoursEssai.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/app/TextesPeints.h"
#include "tests/AttenteQt.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "base/temps/Grille.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/lists/multi/MultiListes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class ExtractionListesDuProgramme : public ListeProfesseurs {
 protected:
  // A key pressed with Ctrl on the main window, as the planner types it.
  void Raccourci(Qt::Key touche) {
    QApplication::setActiveWindow(ecran_);
    QTest::keyClick(ecran_, touche, Qt::ControlModifier);
    Attendre();
  }
  // An entry of the Cours menu clicked: the menu opened from its title on
  // the menu bar, then the entry clicked where it is drawn.
  QAction* TitreCours() {
    for (QAction* a : ecran_->menuBar()->actions())
      if (a->text().remove('&') == "Cours") return a;
    return nullptr;
  }
  // The Cours menu as it is about to show (its entries' states set), and
  // its entry of that name.
  QAction* EntreeCours(const char* nom) {
    QAction* titre = TitreCours();
    if (!titre) return nullptr;
    emit titre->menu()->aboutToShow();
    return titre->menu()->findChild<QAction*>(nom);
  }
  void ChoisirDansCours(const QString& entree) {
    QMenuBar* barre = ecran_->menuBar();
    QAction* titre = TitreCours();
    ASSERT_NE(titre, nullptr);
    QMenu* menu = titre->menu();
    for (int essai = 0; essai < 3 && !menu->isVisible(); ++essai) {
      QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(titre).center());
      if (QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000)) break;
    }
    ASSERT_TRUE(menu->isVisible());
    QAction* choisie = nullptr;
    for (QAction* a : menu->actions())
      if (a->text().remove('&') == entree) choisie = a;
    ASSERT_NE(choisie, nullptr) << entree.toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(choisie).center());
    Attendre();
  }
  // The text of a menu entry as drawn, without its accelerator mark.
  static QString Entree(const TChaineRessource& texte) { return QString::fromStdString(texte.Texte()).remove('&'); }
  // The display shown by its name; its list frame as T, null when it is not.
  template <class T>
  T* Montrer(const char* nom) {
    if (!ecran_->AfficherParNom(nom)) return nullptr;
    Attendre();
    return dynamic_cast<T*>(AffichageListeCourant());
  }
  // Rows clicked, with Ctrl from the second on; the list's selection read.
  std::vector<uint32_t> Cliquer(TQLSkinListe* s, const std::vector<uint32_t>& lignes) {
    s->CliquerLignes(lignes);
    Attendre();
    return AffichageListeCourant()->LireSelection();
  }
  // No message was left over; the window closed.
  void Terminer() {
    EXPECT_TRUE(messages.empty()) << messages.front();
    ecran_->close();
  }
  static std::set<uint32_t> Ensemble(const std::vector<uint32_t>& v) { return {v.begin(), v.end()}; }
  // The message the last command showed, and the list of them emptied.
  std::string DernierMessage() {
    const std::string m = messages.empty() ? std::string() : messages.back();
    messages.clear();
    return m;
  }
};

TEST_F(ExtractionListesDuProgramme, EnseignantsSelectionTousEtRetrait) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000));
  const int32_t tous = liste->NombreLignesDonnees();
  ASSERT_GE(tous, 3);

  // Rows 1 and 3 picked, Ctrl+X: the two teachers alone, still selected.
  const std::set<uint32_t> choisis = Ensemble(Cliquer(liste->Liste(), {1, 3}));
  ASSERT_EQ(choisis.size(), 2u);
  Raccourci(Qt::Key_X);
  EXPECT_EQ(liste->NombreLignesDonnees(), 2);
  EXPECT_EQ(NombreRessourcesDuGenre(TypeGenreRessource::Professeur, 2), 2u);
  EXPECT_EQ(Ensemble(liste->LireSelection()), choisis);
  Capturer("extraction_professeurs_selection.png");

  // The first row removed from the extraction from the Cours menu.
  const std::vector<uint32_t> retire = Cliquer(liste->Liste(), {1});
  ASSERT_EQ(retire.size(), 1u);
  ChoisirDansCours(Entree(extractionlistes::EcrMenusEnleverSelection));
  EXPECT_EQ(liste->NombreLignesDonnees(), 1);
  ASSERT_TRUE(liste->PositionnerLigne(1));
  EXPECT_NE(XiArticleCourant(XiRelationRessources), retire.front());

  // Nothing selected: the removal says why and changes nothing.
  liste->SelectionnerLignes({});
  Attendre();
  ChoisirDansCours(Entree(extractionlistes::EcrMenusEnleverSelection));
  EXPECT_EQ(DernierMessage(), extractionlistes::SupExtraSelectionVide.Texte());
  EXPECT_EQ(liste->NombreLignesDonnees(), 1);
  // Adding the selection belongs to the course list: refused with its reason.
  ChoisirDansCours(Entree(extractionlistes::EcrMenusAjouterSelection));
  EXPECT_EQ(DernierMessage(), extractionlistes::SupExtraAjoutSurListeCours.Texte());

  // Ctrl+T: every teacher back.
  Raccourci(Qt::Key_T);
  EXPECT_EQ(liste->NombreLignesDonnees(), tous);
  Capturer("extraction_professeurs_tous.png");
  Terminer();
}

TEST_F(ExtractionListesDuProgramme, MatieresGardentLaMatiereParDefaut) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  auto* liste = Montrer<TFicheListeRessource>("PRINCIPAL.MATIERES.LISTE");
  ASSERT_NE(liste, nullptr);
  const int32_t tous = liste->NombreLignesDonnees();
  ASSERT_GE(tous, 2);
  const std::vector<uint32_t> choisie = Cliquer(liste->Liste(), {2});
  ASSERT_EQ(choisie.size(), 1u);
  Raccourci(Qt::Key_X);
  // The selected subject alone in the list; the default subject, which the
  // list never shows, stays extracted.
  EXPECT_EQ(liste->NombreLignesDonnees(), 1);
  EXPECT_EQ(liste->LireSelection(), choisie);
  TNetXi* table = BaseCourante()->TableParNom("MATIERE");
  ASSERT_NE(table, nullptr);
  for (uint32_t rang = 1; rang <= XiNombre(XiMatiere); ++rang) {
    const uint32_t m = XiArticleDeRang(XiMatiere, rang, 0);
    TypeMatiereXi x{};
    if (!m || !TMatiere::Lire(m, x)) continue;
    EXPECT_EQ(x.Extrait != 0, m == choisie.front() || table->NumeroEstArticleParDefaut(m)) << "subject " << m;
  }
  Capturer("extraction_matieres_selection.png");
  Raccourci(Qt::Key_T);
  EXPECT_EQ(liste->NombreLignesDonnees(), tous);
  Terminer();
}

// "Extraction des matières..." of the Cours menu: the colours' skinned list
// shows a row per colour of the subjects; a click on the first colour's row
// ticks it, "Extraire" clicked: the subjects of that colour are the
// extraction (the default subject kept), the others are not.
TEST_F(ExtractionListesDuProgramme, MatieresDUneCouleurCliquee) {
  Programme programme(QSize(1024, 768));
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NE(Montrer<TFicheListeRessource>("PRINCIPAL.MATIERES.LISTE"), nullptr);
  const std::vector<TypeMatiereListee> matieres = PortExtractionMatieres().Matieres();
  const auto couleurs = CouleursDesMatieres(matieres);
  ASSERT_FALSE(couleurs.empty());
  int32_t lignes = 0;
  bool cochee = false;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* fiche = qobject_cast<TFicheExtractionMatiere*>(w);
    ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
    TKvdStringList* l = fiche->ListeCouleurs()->Liste();
    lignes = l->RowCount() - l->FixedRows();
    const QRect ligne = l->RectangleCellule(1, l->FixedRows());
    QTest::mouseClick(fiche->windowHandle(), Qt::LeftButton, {}, l->viewport()->mapTo(fiche, ligne.center()));
    QApplication::processEvents();
    cochee = fiche->Criteres(0).couleurs == std::set<uint32_t>{couleurs.front().first};
    vt::essai::GarderCapture(fiche->grab(), "vt-extraction-matieres-couleur.png");
    QAbstractButton* extraire = nullptr;
    for (QAbstractButton* b : fiche->findChildren<QAbstractButton*>())
      if (b->text().remove('&') == Q(extraction::SupConstExtraire1)) extraire = b;
    ASSERT_NE(extraire, nullptr);
    QTest::mouseClick(fiche->windowHandle(), Qt::LeftButton, {}, extraire->mapTo(fiche, extraire->rect().center()));
  }});
  Choisir(ecran_, "Cours", Entree(extraction::EcrMenusExtractionMatieres));
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 30000);
  EXPECT_EQ(lignes, int32_t(couleurs.size()));
  EXPECT_TRUE(cochee) << "the click chose the first colour";
  for (const TypeMatiereListee& m : matieres) {
    if (m.matiere.parDefaut) continue;
    TypeMatiereXi x{};
    ASSERT_TRUE(TMatiere::Lire(m.numero, x));
    EXPECT_EQ(x.Extrait != 0, m.matiere.couleur == couleurs.front().first) << "subject " << m.numero;
  }
  Terminer();
}

// Ctrl+F on the subjects' and on the requests' lists opens their own
// extraction, not the courses'; at 1024 x 768 the subjects' restriction
// box shows its whole text.
TEST_F(ExtractionListesDuProgramme, CtrlFOuvreLExtractionDeLaListeMontree) {
  Programme programme(QSize(1024, 768));
  programme.application.Fonctionnalites().DemandesReservation = true;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const std::pair<const char*, const char*> cas[] = {
      {"PRINCIPAL.MATIERES.LISTE", "vt::TFicheExtractionMatiere"},
      {"PRINCIPAL.DEMANDE.LISTE", "vt::TFicheExtractionDemandeReservation"}};
  for (const auto& [affichage, attendue] : cas) {
    SCOPED_TRACE(affichage);
    ASSERT_TRUE(ecran_->AfficherParNom(affichage));
    Attendre();
    std::string ouverte;
    int largeur = 0, requise = 0;
    TRepondeur repondeur({[&](QWidget* w) {
      ouverte = w->metaObject()->className();
      if (auto* fiche = qobject_cast<TFicheExtractionMatiere*>(w)) {
        auto* restriction = fiche->findChild<QCheckBox*>("BtnDepuisListeMatieres");
        ASSERT_NE(restriction, nullptr);
        largeur = restriction->width();
        // The box's indicator and its spacing, then the text at the box's font.
        QStyleOptionButton option;
        option.initFrom(restriction);
        requise = restriction->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, restriction).left() +
                  restriction->fontMetrics().horizontalAdvance(restriction->text());
        vt::essai::GarderCapture(fiche->grab(), "shots-z/extraction-matieres.png");
      }
      w->close();
    }});
    Raccourci(Qt::Key_F);
    VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 30000);
    EXPECT_EQ(ouverte, attendue);
    EXPECT_GE(largeur, requise) << "the restriction box's text is cut";
  }
  Terminer();
}

// "Définir une extraction" on the courses' list: the typologies' and the
// groupings' skinned lists take a click on a row as its choice, a second
// click lets it go; the groupings' first row is "Aucun" (number 0).
TEST_F(ExtractionListesDuProgramme, CoursTypologiesEtRegroupementsCliques) {
  Programme programme(QSize(1024, 768));
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.COURS.LISTE"));
  Attendre();
  const TPortsDialogueExtraction::TLignes typologies = PortsDialogueExtraction().Typologies();
  ASSERT_FALSE(typologies.empty());
  std::set<uint32_t> apresUn, apresDeux, regroupements;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* fiche = qobject_cast<TFicheExtractionCours*>(w);
    ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
    const auto cliquer = [fiche](const char* nom, int32_t ligne) {
      auto* liste = fiche->findChild<TQLSkinListe*>(nom);
      ASSERT_NE(liste, nullptr) << nom;
      TKvdStringList* l = liste->Liste();
      const QRect r = l->RectangleCellule(1, l->FixedRows() + ligne - 1);
      QTest::mouseClick(fiche->windowHandle(), Qt::LeftButton, {}, l->viewport()->mapTo(fiche, r.center()));
      QApplication::processEvents();
    };
    cliquer("ListeTypologie", 1);
    apresUn = fiche->CriteresDesControles().typologies;
    cliquer("ListeRegroupementCours", 1);
    regroupements = fiche->CriteresDesControles().regroupements;
    vt::essai::GarderCapture(fiche->grab(), "vt-extraction-cours-listes.png");
    cliquer("ListeTypologie", 1);
    apresDeux = fiche->CriteresDesControles().typologies;
    auto* annuler = fiche->findChild<QAbstractButton*>("BtnAnnuler");
    ASSERT_NE(annuler, nullptr);
    QTest::mouseClick(fiche->windowHandle(), Qt::LeftButton, {}, annuler->mapTo(fiche, annuler->rect().center()));
  }});
  Choisir(ecran_, "CmdDefinirExtraction");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 30000);
  EXPECT_EQ(apresUn, std::set<uint32_t>{typologies.front().first});
  EXPECT_EQ(regroupements, std::set<uint32_t>{0});
  EXPECT_TRUE(apresDeux.empty()) << "the second click let it go";
  Terminer();
}

// "Définir une extraction" on the courses' list at 1024 x 768: the place
// grid is the program's day grid (a column per working day, 78 pixels at
// the least, its title whole), a drag from the first day's second place to
// the second day's third paints those four places navy; week 10 chosen
// alone in the period's editor sets the grid up again, its days titled with
// their dates that week, the painted places kept. Every label and box of the
// dialog is as wide as its text asks; the seven lists' adding rows draw the
// adding picture before their titles, no "+ ".
TEST_F(ExtractionListesDuProgramme, CoursGrilleDesJoursPeinteEtSuitLaPeriode) {
  Programme programme(QSize(1024, 768));
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.COURS.LISTE"));
  Attendre();
  const uint32_t ppj = PlacesParJour();
  std::set<uint32_t> choisies;
  QColor peinte, peinteApres, autre;
  QStringList titresAvant, titres;
  int32_t colonnes = 0, lignes = 0, largeurColonne = 0;
  uint64_t periode = 0;
  std::vector<std::string> ecrases, titresAjout, sansImage;
  QRect place;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* fiche = qobject_cast<TFicheExtractionCours*>(w);
    ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
    place = fiche->frameGeometry();
    QWindow* fenetre = fiche->windowHandle();
    TQLCustomGrille* grille = fiche->Grille();
    ASSERT_NE(grille, nullptr);
    colonnes = grille->ColCount();
    lignes = grille->RowCount();
    largeurColonne = grille->ColWidth();
    titresAvant = grille->TitreColonnes();
    for (const QString& t : titresAvant)
      if (QFontMetrics(grille->font()).horizontalAdvance(t) > largeurColonne) ecrases.push_back(t.toStdString());
    for (QWidget* c : fiche->findChildren<QWidget*>()) {
      if (!c->isVisible() || !(qobject_cast<QLabel*>(c) || qobject_cast<QAbstractButton*>(c))) continue;
      if (c->width() < c->sizeHint().width())
        ecrases.push_back(c->objectName().toStdString() + " " + std::to_string(c->width()) + " < " +
                          std::to_string(c->sizeHint().width()));
    }
    for (int32_t i = 1; i <= 7; ++i) {
      TKvdStringList* l = fiche->MultiListes()->Liste(i)->Liste();
      for (const TTextePeint& t : TEnregistreurTextes::De(l->viewport())) titresAjout.push_back(t.Texte.toStdString());
      if (!ImageAjoutPeinte(l->viewport(), l->RectangleCellule(0, 0))) sansImage.push_back(std::to_string(i));
    }
    QTest::mousePress(fenetre, Qt::LeftButton, {}, CentreCelluleJours(fiche, grille, 0, 1));
    QTest::mouseMove(fenetre, CentreCelluleJours(fiche, grille, 1, 2));
    QTest::mouseRelease(fenetre, Qt::LeftButton, {}, CentreCelluleJours(fiche, grille, 1, 2));
    QApplication::processEvents();
    choisies = fiche->PlacesChoisies();
    QImage image = fiche->grab().toImage();
    vt::essai::GarderCapture(image, "shots-y/extraction-cours-grille.png");
    peinte = image.pixelColor(CentreCelluleJours(fiche, grille, 1, 2));
    autre = image.pixelColor(CentreCelluleJours(fiche, grille, 2, 1));
    ChoisirSemaineSeule(fiche, fiche->DomaineExtraction(), fiche->CriteresDesControles().periode, 10);
    periode = fiche->CriteresDesControles().periode;
    titres = grille->TitreColonnes();
    image = fiche->grab().toImage();
    vt::essai::GarderCapture(image, "shots-y/extraction-cours-semaine10.png");
    peinteApres = image.pixelColor(CentreCelluleJours(fiche, grille, 0, 1));
    auto* annuler = fiche->findChild<QAbstractButton*>("BtnAnnuler");
    ASSERT_NE(annuler, nullptr);
    QTest::mouseClick(fenetre, Qt::LeftButton, {}, annuler->mapTo(fiche, annuler->rect().center()));
  }});
  Choisir(ecran_, "CmdDefinirExtraction");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 30000);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(place))
      << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
  EXPECT_EQ(colonnes, TTempsVT::JoursOuvres().Nombre());
  EXPECT_EQ(lignes, int32_t(ppj));
  EXPECT_GE(largeurColonne, 78);
  EXPECT_EQ(ecrases, std::vector<std::string>{});
  EXPECT_EQ(choisies, (std::set<uint32_t>{1, 2, ppj + 1, ppj + 2}));
  EXPECT_EQ(peinte, QColor(0, 0, 128)) << "a chosen place is navy";
  EXPECT_NE(autre, QColor(0, 0, 128));
  ASSERT_EQ(periode, uint64_t(1) << 10) << "week 10 alone";
  const QStringList debuts = DebutsTitresJours(10);
  ASSERT_EQ(titres.size(), debuts.size()) << titres.join(" | ").toStdString();
  for (qsizetype i = 0; i < titres.size(); ++i)
    EXPECT_TRUE(titres[i].startsWith(debuts[i])) << titres[i].toStdString() << " for " << debuts[i].toStdString();
  EXPECT_NE(titres, titresAvant) << "the grid was set up again over the new period";
  EXPECT_EQ(peinteApres, QColor(0, 0, 128)) << "the chosen places stay";
  EXPECT_NE(std::find(titresAjout.begin(), titresAjout.end(), "Enseignants"), titresAjout.end());
  for (const std::string& t : titresAjout) EXPECT_NE(t.rfind("+ ", 0), 0u) << t;
  EXPECT_EQ(sansImage, std::vector<std::string>{}) << "lists without the adding picture";
  Terminer();
}

TEST_F(ExtractionListesDuProgramme, CursusSelectionEtRetrait) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ParametresConfigurationDe(BaseCourante())->ModifierModulesEtCursusActives(true);
  for (const char* code : {"C1", "C2", "C3"}) ASSERT_TRUE(CreerCursus(code, std::string("Cursus ") + code));
  // The tab appears once the window has taken the switch in, which a slow
  // build may not have done yet.
  TFicheListeCursus* liste = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (liste = Montrer<TFicheListeCursus>("PRINCIPAL.MODULESCURSUS.CURSUS")); }, 10000));
  ASSERT_EQ(liste->NombreLignesDonnees(), 3);

  const std::set<uint32_t> choisis = Ensemble(Cliquer(liste->Liste(), {1, 2}));
  ASSERT_EQ(choisis.size(), 2u);
  Raccourci(Qt::Key_X);
  EXPECT_EQ(liste->NombreLignesDonnees(), 2);
  EXPECT_EQ(Ensemble(liste->LireSelection()), choisis);
  // The record keeps the mark with the row index.
  for (uint32_t c : choisis) EXPECT_TRUE(ElementExtraitDansSaTable(TypeListeElements::Cursus, c));
  Capturer("extraction_cursus_selection.png");

  const std::vector<uint32_t> retire = Cliquer(liste->Liste(), {1});
  ASSERT_EQ(retire.size(), 1u);
  ChoisirDansCours(Entree(extractionlistes::EcrMenusEnleverSelection));
  EXPECT_EQ(liste->NombreLignesDonnees(), 1);
  EXPECT_FALSE(ElementExtraitDansSaTable(TypeListeElements::Cursus, retire.front()));

  Raccourci(Qt::Key_T);
  EXPECT_EQ(liste->NombreLignesDonnees(), 3);
  Terminer();
}

TEST_F(ExtractionListesDuProgramme, CoursDeLaSelectionPuisTous) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  auto* liste = Montrer<TFicheListeCours2>("PRINCIPAL.COURS.LISTE");
  ASSERT_NE(liste, nullptr);
  TKvdStringList* grille = liste->ListeCours()->Liste();
  const auto lignes = [grille] { return grille->RowCount() - grille->FixedRows(); };
  const int32_t tous = lignes();
  ASSERT_GE(tous, 3);
  const std::vector<uint32_t> choisis = Cliquer(liste->ListeCours(), {1, 2});
  ASSERT_EQ(choisis.size(), 2u);
  Raccourci(Qt::Key_X);
  // Exactly the picked courses' families are extracted.
  std::set<uint32_t> familles;
  for (uint32_t c : choisis) familles.insert(TCours::EstFils(c) ? TCours::NumeroPere(c) : c);
  for (uint32_t rang = 1; rang <= XiNombre(XiCours); ++rang) {
    const uint32_t c = XiArticleDeRang(XiCours, rang, 0);
    TypeCoursXi x{};
    if (!c || !TCours::Lire(c, x)) continue;
    const uint32_t famille = TCours::EstFils(c) ? TCours::NumeroPere(c) : c;
    EXPECT_EQ(x.extraction != 0, familles.count(famille) != 0) << "course " << c;
  }
  EXPECT_LT(lignes(), tous);
  Capturer("extraction_cours_selection.png");
  Raccourci(Qt::Key_T);
  EXPECT_EQ(lignes(), tous);
  Terminer();
}

// A course's family: a son stands for his father.
uint32_t FamilleDuCours(uint32_t c) { return TCours::EstFils(c) ? TCours::NumeroPere(c) : c; }

// The families of the courses linked to the resource over the whole year.
std::set<uint32_t> FamillesDeLaRessource(uint32_t ressource) {
  std::set<uint32_t> r;
  for (uint32_t rang = 1; rang <= XiNombre(XiCours); ++rang) {
    const uint32_t c = XiArticleDeRang(XiCours, rang, 0);
    TCardinalDynArray siennes;
    if (c) RessourcesDuCours(c, true, 0, siennes);
    if (std::find(siennes.begin(), siennes.end(), ressource) != siennes.end()) r.insert(FamilleDuCours(c));
  }
  return r;
}

// The families of the extracted courses.
std::set<uint32_t> FamillesExtraites() {
  std::set<uint32_t> r;
  for (uint32_t rang = 1; rang <= XiNombre(XiCours); ++rang) {
    const uint32_t c = XiArticleDeRang(XiCours, rang, 0);
    TypeCoursXi x{};
    if (c && TCours::Lire(c, x) && x.extraction) r.insert(FamilleDuCours(c));
  }
  return r;
}

// The Cours menu's "…cours de la sélection" entries on a resource list: the
// list's rows are composition links, the courses are those of the resources
// the clicked rows show. On the teachers' and the diplomas' lists: the first
// resource's row clicked and "Extraire": the extraction is exactly its
// courses' families; a second resource's row and "Ajouter": its courses
// join; "Enlever" of that row: they leave, the first one's stay.
TEST_F(ExtractionListesDuProgramme, CoursDesRessourcesSelectionnees) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  for (const char* onglet : {"PRINCIPAL.PROFESSEURS.LISTE", "PRINCIPAL.CLASSES.LISTE"}) {
    SCOPED_TRACE(onglet);
    // The row showing a resource, read from the list as it is shown now.
    const auto rangDe = [&](uint32_t ressource) -> uint32_t {
      auto* liste = Montrer<TFicheListeRessource>(onglet);
      if (!liste || !QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000)) return 0;
      for (int32_t l = 1; l <= liste->NombreLignesDonnees(); ++l)
        if (liste->PositionnerLigne(l) && XiArticleCourant(XiRessource) == ressource) return uint32_t(l);
      return 0;
    };
    // Two resources of the list with courses, the second with some the
    // first has not.
    auto* liste = Montrer<TFicheListeRessource>(onglet);
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000));
    uint32_t premiere = 0, seconde = 0;
    std::set<uint32_t> siennes1, siennes2;
    for (int32_t l = 1; l <= liste->NombreLignesDonnees() && !seconde; ++l) {
      if (!liste->PositionnerLigne(l)) continue;
      const uint32_t r = XiArticleCourant(XiRessource);
      const std::set<uint32_t> f = FamillesDeLaRessource(r);
      if (f.empty()) continue;
      if (!premiere) {
        premiere = r;
        siennes1 = f;
      } else if (!std::includes(siennes1.begin(), siennes1.end(), f.begin(), f.end())) {
        seconde = r;
        siennes2 = f;
      }
    }
    ASSERT_NE(seconde, 0u) << "two resources with different courses";
    std::set<uint32_t> lesDeux = siennes1;
    lesDeux.insert(siennes2.begin(), siennes2.end());
    std::set<uint32_t> sansSeconde;
    std::set_difference(siennes1.begin(), siennes1.end(), siennes2.begin(), siennes2.end(),
                        std::inserter(sansSeconde, sansSeconde.end()));

    const struct {
      uint32_t ressource;
      const char* entree;
      const std::set<uint32_t>& attendues;
    } etapes[] = {{premiere, "Extraire les cours de la sélection", siennes1},
                  {seconde, "Ajouter les cours de la sélection", lesDeux},
                  {seconde, "Enlever les cours de la sélection", sansSeconde}};
    for (const auto& e : etapes) {
      SCOPED_TRACE(e.entree);
      const uint32_t rang = rangDe(e.ressource);
      ASSERT_NE(rang, 0u);
      auto* l = dynamic_cast<TFicheListeRessource*>(AffichageListeCourant());
      ASSERT_NE(l, nullptr);
      ASSERT_EQ(Cliquer(l->Liste(), {rang}).size(), 1u);
      ChoisirDansCours(QString::fromUtf8(e.entree));
      EXPECT_EQ(FamillesExtraites(), e.attendues);
      EXPECT_TRUE(messages.empty()) << messages.front();
    }
    Raccourci(Qt::Key_T);
  }
  Terminer();
}

// On the students' list a student brings the courses of his classes, TD and
// options: a new student put in a diploma that has courses, his row clicked
// and "Extraire les cours de la sélection": the extraction is exactly that
// diploma's courses' families.
TEST_F(ExtractionListesDuProgramme, CoursDesClassesDeLEtudiantSelectionne) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  // A diploma with courses, and not every course among them.
  uint32_t classe = 0;
  std::set<uint32_t> siennes;
  for (uint32_t rang = 1; rang <= XiNombre(XiRessource) && !classe; ++rang) {
    const uint32_t r = XiArticleDeRang(XiRessource, rang, 0);
    if (!r || TRessource::Genre(r) != TypeGenreRessource::Classe) continue;
    siennes = FamillesDeLaRessource(r);
    if (!siennes.empty()) classe = r;
  }
  ASSERT_NE(classe, 0u);
  ASSERT_TRUE(CreerEleve("DELTA", "Prénom", 36000));
  const uint32_t eleve = XiArticleCourant(XiEleve);
  uint32_t lien = 0;
  ASSERT_TRUE(AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.InsererDansLaRessource(eleve, classe, lien); }));
  auto* liste = Montrer<TFicheListeEtudiants>("PRINCIPAL.ETUDIANTS.LISTE");
  ASSERT_NE(liste, nullptr);
  ASSERT_EQ(liste->NombreLignesDonnees(), 1);
  ASSERT_EQ(Cliquer(liste->Liste(), {1}), std::vector<uint32_t>{eleve});
  ChoisirDansCours(QString::fromUtf8("Extraire les cours de la sélection"));
  EXPECT_EQ(FamillesExtraites(), siennes);
  EXPECT_TRUE(messages.empty()) << messages.front();
  Raccourci(Qt::Key_T);
  Terminer();
}

// On the course list, with no grid shown, the same entries have no
// resources and no blocks to take courses from: each says so and leaves the
// extraction as it was.
TEST_F(ExtractionListesDuProgramme, CoursDeLaSelectionSurLaListeDesCours) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  auto* liste = Montrer<TFicheListeCours2>("PRINCIPAL.COURS.LISTE");
  ASSERT_NE(liste, nullptr);
  ASSERT_TRUE(GrillesAffichees().empty());
  ASSERT_EQ(Cliquer(liste->ListeCours(), {1}).size(), 1u);
  const auto marques = [] {
    std::vector<bool> r;
    for (uint32_t rang = 1; rang <= XiNombre(XiCours); ++rang) {
      TypeCoursXi x{};
      r.push_back(TCours::Lire(XiArticleDeRang(XiCours, rang, 0), x) && x.extraction);
    }
    return r;
  };
  const std::vector<bool> avant = marques();
  for (const char* entree : {"Extraire les cours de la sélection", "Ajouter les cours de la sélection",
                             "Enlever les cours de la sélection"}) {
    ChoisirDansCours(QString::fromUtf8(entree));
    EXPECT_EQ(DernierMessage(), SupExtraCoursDeLaSelectionSansSource.Texte()) << entree;
    EXPECT_EQ(marques(), avant) << entree;
  }
  Terminer();
}

TEST_F(ExtractionListesDuProgramme, DiplomesSelectionPuisTous) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  auto* liste = Montrer<TFicheListeRessource>("PRINCIPAL.CLASSES.LISTE");
  ASSERT_NE(liste, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000));
  const int32_t tous = liste->NombreLignesDonnees();
  ASSERT_GE(tous, 2);
  const std::vector<uint32_t> choisi = Cliquer(liste->Liste(), {1});
  ASSERT_EQ(choisi.size(), 1u);
  Raccourci(Qt::Key_X);
  // The diploma's own link alone stays marked among the diplomas' own links.
  EXPECT_EQ(NombreRessourcesDuGenre(TypeGenreRessource::Classe, 2), 1u);
  EXPECT_LT(liste->NombreLignesDonnees(), tous);
  EXPECT_EQ(liste->LireSelection(), choisi);
  Capturer("extraction_diplomes_selection.png");
  Raccourci(Qt::Key_T);
  EXPECT_EQ(liste->NombreLignesDonnees(), tous);
  Terminer();
}

TEST_F(ExtractionListesDuProgramme, EtudiantsParLeurPropreCommande) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  for (const char* nom : {"ALPHA", "BRAVO", "CHARLIE"}) ASSERT_TRUE(CreerEleve(nom, "Prénom", 36000));
  auto* liste = Montrer<TFicheListeEtudiants>("PRINCIPAL.ETUDIANTS.LISTE");
  ASSERT_NE(liste, nullptr);
  const int32_t tous = liste->NombreLignesDonnees();
  ASSERT_GE(tous, 3);
  const std::vector<uint32_t> choisi = Cliquer(liste->Liste(), {2});
  ASSERT_EQ(choisi.size(), 1u);
  Raccourci(Qt::Key_X);
  EXPECT_EQ(liste->NombreLignesDonnees(), 1);
  Capturer("extraction_etudiants_selection.png");
  Raccourci(Qt::Key_T);
  EXPECT_EQ(liste->NombreLignesDonnees(), tous);
  Terminer();
}

TEST_F(ExtractionListesDuProgramme, RessourcesDesCoursSelectionnesEtDepassementT1) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  auto* liste = Montrer<TFicheListeCours2>("PRINCIPAL.COURS.LISTE");
  ASSERT_NE(liste, nullptr);
  const std::vector<uint32_t> choisis = Cliquer(liste->ListeCours(), {1, 2});
  ASSERT_EQ(choisis.size(), 2u);
  FiltreEleves().item = 0;
  ChoisirDansCours(Entree(extractionlistes::EcrMenusExtraireRessourcesDeSelection));
  EXPECT_TRUE(messages.empty());
  // The student list's chooser forgets its resource: the students marked are
  // those of the courses' groups, not one resource's.
  EXPECT_EQ(FiltreEleves().item, -1);
  // The teachers' list shows exactly the teachers of the picked courses.
  const uint64_t semaines = PortsExtractionCours().SemainesUtilisateur();
  std::set<uint32_t> attendus;
  for (uint32_t c : choisis) {
    TCardinalDynArray r;
    RessourcesDuCours(c, false, semaines, r);
    for (uint32_t n : r)
      if (TRessource::Genre(n) == TypeGenreRessource::Professeur) attendus.insert(n);
  }
  ASSERT_FALSE(attendus.empty());
  auto* enseignants = Montrer<TFicheListeProfesseur>("PRINCIPAL.PROFESSEURS.LISTE");
  ASSERT_NE(enseignants, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000));
  EXPECT_EQ(enseignants->NombreLignesDonnees(), int32_t(attendus.size()));
  for (uint32_t p : attendus) {
    EXPECT_TRUE(RessourceMarquee(p)) << "teacher " << p;
  }
  Capturer("extraction_professeurs_des_cours.png");

  // Outside the course list and the grids the entry is greyed with its
  // reason; so are the T1 overruns outside the apprenticeship centre.
  QAction* desCours = EntreeCours("CmdExtraireRessourcesDeSelection");
  ASSERT_NE(desCours, nullptr);
  if (GrillesAffichees().empty()) {
    EXPECT_FALSE(desCours->isEnabled());
    EXPECT_EQ(desCours->toolTip().toStdString(), extractionlistes::SupExtraRessourcesDesCoursSurListe.Texte());
  }
  ASSERT_FALSE(SuiviCFAActif());
  for (const char* nom : {"CmdExtraireEnseignantsMaxT1Hebdomadaire", "CmdExtraireEnseignantsMaxT1ParCycle"}) {
    QAction* a = EntreeCours(nom);
    ASSERT_NE(a, nullptr) << nom;
    EXPECT_FALSE(a->isEnabled()) << nom;
    EXPECT_EQ(a->toolTip().toStdString(), extractionlistes::SupExtraSuiviCFAInactif.Texte());
  }
  Raccourci(Qt::Key_T);
  Terminer();
}

TEST_F(ExtractionListesDuProgramme, RessourcesPresentesDuMenuCours) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000));
  // The teachers present over the user's weeks, as the engine sees them.
  ASSERT_TRUE(PortsExtractionCours().SemainesUtilisateur);
  const uint64_t semaines = PortsExtractionCours().SemainesUtilisateur();
  std::set<uint32_t> enseignants, presents;
  ParcourirRelationsRessourcesDuGenre(
      0, TypeGenreRessource::Professeur,
      [&] {
        const uint32_t r = XiRelationRessources->ressource1;
        if (r == XiRelationRessources->ressource2) enseignants.insert(r);
        return false;
      },
      false);
  for (uint32_t p : enseignants)
    if (RessourcePresente(p, semaines)) presents.insert(p);
  ASSERT_FALSE(presents.empty());
  ASSERT_LT(presents.size(), enseignants.size());

  // Every teacher extracted, then the present ones from the Cours menu: the
  // list shows exactly them.
  Raccourci(Qt::Key_T);
  ASSERT_EQ(liste->NombreLignesDonnees(), int32_t(enseignants.size()));
  ChoisirDansCours(Entree(extractionlistes::EcrMenusExtraireRessourcesPresentes));
  EXPECT_EQ(liste->NombreLignesDonnees(), int32_t(presents.size()));
  for (uint32_t p : enseignants) {
    EXPECT_EQ(RessourceMarquee(p), presents.count(p) != 0) << "teacher " << p;
  }
  Capturer("extraction_professeurs_presents.png");

  // On the rooms' list the entry speaks of occupied rooms.
  auto* salles = Montrer<TFicheListeRessource>("PRINCIPAL.SALLES.LISTE");
  ASSERT_NE(salles, nullptr);
  ChoisirDansCours(Entree(extractionlistes::EcrMenusExtraireSallesOccupees));
  EXPECT_TRUE(messages.empty());

  // On the subjects' list it is greyed and says why.
  ASSERT_NE(Montrer<TFicheListeRessource>("PRINCIPAL.MATIERES.LISTE"), nullptr);
  QAction* presentes = EntreeCours("CmdExtraireRessourcesPresentes");
  ASSERT_NE(presentes, nullptr);
  EXPECT_FALSE(presentes->isEnabled());
  EXPECT_EQ(presentes->toolTip().toStdString(), extractionlistes::SupExtraPresentesSurRessources.Texte());
  // Reached all the same (from another caller), the command refuses with the reason.
  ExtraireListeCouranteSelonCommande(TagRessourcesPresentes);
  Attendre();
  EXPECT_EQ(DernierMessage(), extractionlistes::SupExtraPresentesSurRessources.Texte());
  Terminer();
}

}  // namespace
}  // namespace vt::essai
