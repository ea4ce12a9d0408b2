#include "screens/selection/FicheSelection.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScopeGuard>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "screens/selection/Selecteurs.h"
#include "screens/selection/ChoixFamille.h"
#include "screens/selection/TextesSelection.h"
#include "screens/selection/rules/LignesDeLaFiche.h"
#include "screens/selection/rules/RemplissageSelection.h"
#include "ui/lists/multi/ArbreSkinne.h"
#include "ui/toolkit/forms/GroupBox.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"
#include "tests/app/TextesPeints.h"

namespace vt {
namespace {

void CapturerFiche(QWidget& w, const char* nom) {
  vt::essai::GarderCapture(w.grab(), nom);
}

// Plays the user's steps once the dialog is shown, then lets it run.
void Pendant(std::function<void(TFicheSelection&)> etapes) {
  QTimer::singleShot(0, [etapes] {
    TFicheSelection& f = TFicheSelection::Instance();
    QApplication::setActiveWindow(&f);
    etapes(f);
    // A step that failed must not leave the modal loop running.
    if (f.isVisible()) f.done(3);
  });
}

void Valider(TFicheSelection& f) {
  f.BoutonValider()->setFocus();
  f.BoutonValider()->click();
}

class FicheSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserOptionsSelection();
    PortsDialogues().FenetrePrincipale = [] { return QRect(0, 0, 1000, 760); };
    ancienne_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t,
                                                int32_t, int32_t, TObject*, uint32_t, uint8_t) {
      messages.push_back(texte);
      return BD_ReponseOK;
    });
    // Subjects: the none subject first, then in name order.
    PortsSelection().Articles = [](uint8_t genre, uint32_t) {
      std::vector<TArticleSelection> a;
      if (genre == GS_Matieres) {
        const char* noms[][2] = {{"", ""}, {"1re langue", "L1"}, {"Allemand", "ALL"}, {"Anglais", "ANG"},
                                 {"Mathématiques", "MAT"}, {"Musique", "MUS"}, {"Physique", "PHY"}};
        for (uint32_t i = 0; i < 7; ++i) {
          TArticleSelection m;
          m.Numero = i + 1;
          m.Nom = noms[i][0];
          m.Code = noms[i][1];
          m.Extrait = i != 5;  // Musique is not extracted
          a.push_back(m);
        }
      } else if (genre == GS_Salles) {
        const int64_t effectifs[] = {0, 30, 12, 200000, 24};
        for (uint32_t i = 0; i < 5; ++i) {
          TArticleSelection s;
          s.Numero = 100 + i;
          s.Nom = std::string("Salle ") + char('A' + i);
          s.Effectif = effectifs[i];
          s.Proprietaire = i == 4 ? 7 : 0;  // closed to the user
          a.push_back(s);
        }
      }
      return a;
    };
  }
  void TearDown() override {
    InstallerBoiteDeDialogue(ancienne_);
    PortsSelection() = {};
    PortsDialogues() = {};
    TFicheSelection::Liberer();
  }
  static QString NomMatiere(uint32_t n) {
    const char* noms[] = {"", "(aucune)", "1re langue", "Allemand", "Anglais", "Mathématiques", "Musique", "Physique"};
    return n < 8 ? QString::fromUtf8(noms[n]) : QString();
  }
  std::vector<std::string> messages;
  TBoiteDeDialogue ancienne_;
};

void CelluleMatiere(TKvdCustomAbstractList* l, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  DessinerLigneSelection(l, aRow, rect, [](uint32_t n) {
    const char* noms[] = {"", "(aucune)", "1re langue", "Allemand", "Anglais", "Mathématiques", "Musique", "Physique"};
    return n < 8 ? QString::fromUtf8(noms[n]) : QString();
  });
}

TEST_F(FicheSelectionTest, MatieresCommeUnNouvelUtilisateur) {
  TFicheSelection& f = TFicheSelection::Instance();
  f.InitialiserSelection(GS_Matieres, false, false, false, 0, false);
  f.ListeSelection()->SupprimerColonnes();
  f.ListeSelection()->AjouterColonne("1", 180, "", TFicheSelection::ModifierCellule, CelluleMatiere);
  // First use: the headings only ('1', 'A', 'M', 'P').
  ASSERT_EQ(f.Lignes().NombreLignesVisibles(), 4);
  EXPECT_TRUE(f.CaseExtrait()->isVisibleTo(&f));
  EXPECT_FALSE(f.BtnTotalementLibre()->isVisibleTo(&f));

  uint32_t choisie = 0;
  Pendant([&](TFicheSelection& d) {
    // Unfold 'M': Mathématiques and Musique.
    d.ListeSelection()->CliquerLigne(3);
    EXPECT_EQ(d.Lignes().NombreLignesVisibles(), 6);
    EXPECT_FALSE(d.BoutonValider()->isEnabled());  // a heading cannot be validated
    // Tick the extracted-only filter: Musique goes, the groups fold again.
    d.CaseExtrait()->Click();
    EXPECT_TRUE(d.CaseExtrait()->Checked());
    EXPECT_EQ(d.Lignes().NombreLignesVisibles(), 4);
    EXPECT_EQ(d.Lignes().RangDeNumero(6), -1);
    // Type a name: its group unfolds and the row is selected.
    QTest::keyClicks(d.ListeSelection()->Liste(), "ang");
    QApplication::processEvents();
    ASSERT_EQ(d.ListeSelection()->NombreSelections(), 1);
    const TLigneSelection* l = d.Lignes().Ligne(int32_t(d.ListeSelection()->LigneSelectionnee(1)) - 1);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Numero, 4u);
    d.ListeSelection()->CliquerLigne(d.ListeSelection()->LigneSelectionnee(1));
    EXPECT_TRUE(d.BoutonValider()->isEnabled());
    CapturerFiche(d, "selection-matieres.png");
    choisie = l->Numero;
    Valider(d);
  });
  EXPECT_EQ(f.AfficherSelection(QRect(100, 100, 80, 20), f.Lignes().NombreLignesVisibles(), {}, {}, false, false), 1);
  EXPECT_EQ(choisie, 4u);
  // The ticked filter persists for the genre; the open group is kept.
  EXPECT_EQ(OptionsSelectionParGenre()[GS_Matieres].Extrait, 1);
  EXPECT_TRUE(f.RubriquesOuvertes().empty() || f.RubriquesOuvertes().count(11));
  // Placed right of the control, 12 pixels above it.
  EXPECT_EQ(f.x(), 180);
  EXPECT_EQ(f.y(), 88);
}

TEST_F(FicheSelectionTest, TriDesSallesEtLignesFermees) {
  TFicheSelection& f = TFicheSelection::Instance();
  f.InitialiserSelection(GS_Salles, false, false, false, 0, false);
  // Rooms without family sort are visible; the none room is not listed.
  EXPECT_EQ(f.Lignes().NombreLignesVisibles(), 4);
  EXPECT_EQ(f.LabelMenu()->text().toStdString(), "Trier par : nom");
  TQLPopupMenu* menu = f.ConstruireMenuTri();
  ASSERT_EQ(menu->actions().size(), 3);  // name, capacity, occupation (no sites)
  EXPECT_TRUE(menu->actions()[0]->isChecked());
  f.ChangerLeTriDeLaSelection(-1);
  EXPECT_EQ(OptionsSelectionParGenre()[GS_Salles].TriBase, 1u);
  EXPECT_EQ(f.LabelMenu()->text().toStdString(), "Trier par : capacité");
  // By head count, a 200000-seat room last (keys are 64-bit).
  std::vector<uint32_t> ordre;
  for (int32_t r = 0; r < 4; ++r) ordre.push_back(f.Lignes().Ligne(r)->Numero);
  EXPECT_EQ(ordre, (std::vector<uint32_t>{102, 104, 101, 103}));
  // Choosing a closed room with another keeps only the first row.
  Pendant([&](TFicheSelection& d) {
    d.ListeSelection()->Liste()->SetKvdOptions({TKvdOption::AvecMultiSelec, TKvdOption::AvecModification});
    d.ListeSelection()->CliquerLignes({1, 2});
    EXPECT_EQ(d.ListeSelection()->NombreSelections(), 1);
    EXPECT_TRUE(d.BoutonValider()->isEnabled());
    d.ListeSelection()->CliquerLigne(2);  // the closed room alone
    EXPECT_FALSE(d.BoutonValider()->isEnabled());
    d.BoutonAnnuler()->click();
  });
  EXPECT_EQ(f.AfficherSelection(QRect(900, 100, 80, 20), 4, {}, {}, false, false), 2);
  // No room to the right of the control: the dialog goes to its left.
  EXPECT_EQ(f.x() + f.width(), 900);
}

// The rows are built under the wait screen "Sélection en cours...": the
// screen is up while they are read, and gone before the dialog shows.
TEST_F(FicheSelectionTest, LesLignesSeConstruisentSousLEcranDAttente) {
  std::vector<std::string> attentes;
  int32_t lignesPendant = -1;
  TCrochetsPatience crochets = CrochetsPatience();
  crochets.Patienter2 = [&](const std::string& texte, const TRoutinePatience& routine) {
    attentes.push_back(texte);
    routine();
    lignesPendant = TFicheSelection::Instance().Lignes().NombreLignesVisibles();
  };
  const TCrochetsPatience anciens = InstallerCrochetsPatience(crochets);
  const auto retour = qScopeGuard([&] { InstallerCrochetsPatience(anciens); });
  TFicheSelection& f = TFicheSelection::Instance();
  f.InitialiserSelection(GS_Salles, false, false, false, 0, false);
  ASSERT_EQ(attentes, std::vector<std::string>{EcrSelecSelectionEnCours.Texte()});
  EXPECT_EQ(lignesPendant, 4);
}

void CelluleSalle(TKvdCustomAbstractList* l, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  DessinerLigneSelection(l, aRow, rect, [](uint32_t n) { return QString("Salle %1").arg(QChar('A' + int(n) - 100)); });
}

// Rooms for a course card of 25 places on site 3: the filters the sheet
// calls for, and the families box, tried as a planner would.
TEST_F(FicheSelectionTest, SallesDUneFicheDeCoursEtBoiteDesFamilles) {
  auto& p = PortsFicheSelection();
  p.AvecFiche = [] { return true; };
  p.AvecSites = [] { return true; };
  p.SiteDeLaFiche = [] { return 3u; };
  p.Liberte = [](TypeGenreRessource, uint32_t s) {
    return TLiberteSurFiche{1, s == 103 ? 0u : 1u, 0};  // Salle D is taken
  };
  p.CapaciteAdequate = [](uint32_t s) { return s == 101 || s == 103; };
  p.SiteIncompatible = [](uint32_t s, uint32_t site) { return site == 3 && s == 102; };
  p.DansSousFamille = [](uint32_t s, uint32_t sf) { return sf == 11 ? s == 101 || s == 104 : s == 104; };
  PortsSelection().Familles = [](TypeGenreFamilles) {
    return std::vector<std::pair<uint32_t, std::string>>{{1, "Bâtiments"}};
  };
  PortsChoixFamille().Familles = [](TypeGenreFamilles) {
    return std::vector<TPortsChoixFamille::TFamille>{{1, "Bâtiments", {{11, "Nord"}, {12, "Sud"}}}};
  };
  auto numeros = [](TFicheSelection& f) {
    std::vector<uint32_t> r;
    for (int32_t i = 0; i < f.Lignes().NombreLignesVisibles(); ++i) r.push_back(f.Lignes().Ligne(i)->Numero);
    std::sort(r.begin(), r.end());
    return r;
  };
  OptionsSelectionParGenre()[GS_Salles].SiteCompatible = 0;
  TFicheSelection& f = TFicheSelection::Instance();
  f.InitialiserSelection(GS_Salles, false, false, true, 0, true);
  f.ListeSelection()->SupprimerColonnes();
  f.ListeSelection()->AjouterColonne("1", 300, "", TFicheSelection::ModifierCellule, CelluleSalle);
  f.CalculTailleFenetre(true);
  // Salle D is not free on the course's weeks; Salle C is on another site.
  EXPECT_EQ(numeros(f), (std::vector<uint32_t>{101, 102, 104}));
  EXPECT_TRUE(f.CaseFiltre(CF_Capacite)->isVisibleTo(&f));
  EXPECT_TRUE(f.CaseFiltre(CF_SiteCompatible)->isVisibleTo(&f));
  EXPECT_FALSE(f.CaseFiltre(CF_Intervenant)->isVisibleTo(&f));
  ASSERT_TRUE(f.GroupBoxFamilles()->isVisibleTo(&f));
  EXPECT_GE(f.PanelCheckBox()->height(), 150);
  // One course in the sheet: the period, not "every course".
  EXPECT_EQ(f.BtnTotalementLibre()->Caption().toStdString(), EcrSelecLibreSurPeriode.Texte());
  Pendant([&](TFicheSelection& d) {
    // The site filter, then the capacity filter (Salle E, of no head count,
    // stays), then the families box: "Nord" and "Sud" together.
    QTest::mouseClick(d.CaseFiltre(CF_SiteCompatible), Qt::LeftButton);
    EXPECT_EQ(numeros(d), (std::vector<uint32_t>{101, 104}));
    QTest::mouseClick(d.CaseFiltre(CF_Capacite), Qt::LeftButton);
    EXPECT_EQ(numeros(d), (std::vector<uint32_t>{101}));
    QTest::mouseClick(d.CaseFiltre(CF_Capacite), Qt::LeftButton);
    TQLSkinTreeControl* arbre = d.TreeCtrlChoixRubrique();
    EXPECT_EQ(arbre->Valeurs(), (std::vector<int32_t>{11, 12}));
    arbre->ModifierValeurNoeud(11, true);
    arbre->ModifierValeurNoeud(12, true);
    d.FamillesCochees();
    EXPECT_EQ(numeros(d), (std::vector<uint32_t>{104}));
    QTest::mouseClick(d.RbAuMoinsUne(), Qt::LeftButton);
    EXPECT_FALSE(ToutesLesRubriques());
    EXPECT_EQ(numeros(d), (std::vector<uint32_t>{101, 104}));
    CapturerFiche(d, "selection-salles-fiche.png");
    d.BoutonAnnuler()->click();
  });
  EXPECT_EQ(f.AfficherSelection(QRect(100, 100, 80, 20), f.Lignes().NombreLignesVisibles(), {}, {}, false, false), 2);
  // What the user ticked stays for the next use; the sheet's site does not.
  EXPECT_EQ(OptionsSelectionParGenre()[GS_Salles].Familles, (std::vector<uint32_t>{11, 12}));
  EXPECT_EQ(OptionsSelectionParGenre()[GS_Salles].SiteCompatible, 1);
  EXPECT_EQ(OptionsSelectionParGenre()[GS_Salles].Site, 0u);
  // A related course that failed offers no choice of the free period.
  EXPECT_TRUE(f.BtnTotalementLibre()->isVisibleTo(&f));
  p.CoursCourantSansLiberte = [] { return true; };
  f.InitialiserSelection(GS_Salles, false, false, true, 0, true);
  EXPECT_FALSE(f.BtnTotalementLibre()->isVisibleTo(&f));
  EXPECT_EQ(OptionsSelectionParGenre()[GS_Salles].LibreTotalement, 1);
  ToutesLesRubriques() = true;
  PortsFicheSelection() = {};
  PortsChoixFamille() = {};
}

TEST_F(FicheSelectionTest, RienAChoisirEtPerteDActivation) {
  PortsSelection().Articles = nullptr;
  TFicheSelection& f = TFicheSelection::Instance();
  f.InitialiserSelection(GS_Professeurs, false, false, false, 0, false);
  EXPECT_EQ(f.AfficherSelection(QRect(10, 10, 10, 10), 0, {}, {}, false, false), 0);
  ASSERT_EQ(messages.size(), 1u);

  // The menu whose entry opened the dialog, handed the activation by the
  // window system once already closed, is no click outside: the dialog
  // stays open and takes the activation back.
  int32_t ligne = -1;
  bool resteOuverte = false, reactivee = false;
  Pendant([&](TFicheSelection& fiche) {
    QMenu menu;
    menu.addAction("Matière...");
    menu.popup(QPoint(0, 0));
    menu.hide();
    QApplication::setActiveWindow(&menu);
    QApplication::processEvents();
    resteOuverte = fiche.isVisible();
    reactivee = QTest::qWaitFor([&] { return QApplication::activeWindow() == &fiche; }, 2000);
  });
  EXPECT_FALSE(SelectionnerStructure(nullptr, ligne));
  EXPECT_TRUE(resteOuverte);
  EXPECT_TRUE(reactivee);

  // Another window taking the activation closes the dialog as cancelled.
  QWidget autre;
  autre.resize(50, 50);
  Pendant([&](TFicheSelection&) {
    autre.show();
    QApplication::setActiveWindow(&autre);
  });
  EXPECT_FALSE(SelectionnerStructure(nullptr, ligne));
  EXPECT_EQ(ligne, -1);
}

// A click on the first column's title opens the occupation menu of the
// genre; its choice goes to the user's parameters.
TEST_F(FicheSelectionTest, MenusOccupation) {
  PortsSelection().Articles = [](uint8_t genre, uint32_t) {
    std::vector<TArticleSelection> a(3);
    for (uint32_t i = 0; i < 3; ++i) a[i].Numero = 10 + i, a[i].Nom = "R" + std::to_string(genre) + std::to_string(i);
    return a;
  };
  struct Cas {
    uint8_t genre;
    const char* annuel;  // the first entry, none when the genre has no menu
  };
  const Cas cas[] = {{GS_Professeurs, " Occupation annuelle"},
                     {GS_Diplomes, " Volume horaire annuel"},
                     {GS_TD, " Volume horaire annuel"},
                     {GS_Salles, nullptr},
                     {GS_Matieres, nullptr}};
  for (const auto& c : cas) {
    TFicheSelection& f = TFicheSelection::Instance();
    f.InitialiserSelection(c.genre, false, false, false, 1, false);
    TQLPopupMenu* menu = f.ConstruireMenuOccupation();
    ASSERT_EQ(menu != nullptr, c.annuel != nullptr) << int(c.genre);
    if (!menu) continue;
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), QString::fromUtf8(c.annuel));
    EXPECT_TRUE(menu->actions()[0]->isChecked());  // annual by default
    menu->actions()[1]->trigger();
    const bool professeurs = c.genre == GS_Professeurs;
    EXPECT_EQ(OccupationAnnuelle(), !professeurs) << int(c.genre);
    EXPECT_EQ(VolumeHoraireAnnuel(), professeurs) << int(c.genre);
    EXPECT_TRUE(f.ConstruireMenuOccupation()->actions()[1]->isChecked());
    f.ConstruireMenuOccupation()->actions()[0]->trigger();
    EXPECT_TRUE(OccupationAnnuelle() && VolumeHoraireAnnuel());
  }
  // Tried with the mouse: a click on the title opens the menu, one on a row
  // does not.
  TFicheSelection& f = TFicheSelection::Instance();
  f.InitialiserSelection(GS_Professeurs, false, false, false, 1, false);
  f.ListeSelection()->SupprimerColonnes();
  f.ListeSelection()->AjouterColonne(
      "1", 260, "Nom", TFicheSelection::ModifierCellule,
      [](TKvdCustomAbstractList* l, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
        DessinerLigneSelection(l, aRow, rect, [](uint32_t n) { return "Professeur " + QString::number(n); });
      },
      nullptr, DessinerTitreLibelle);
  bool ouvertSurLeTitre = false, ouvertSurUneLigne = true;
  Pendant([&](TFicheSelection& f) {
    TKvdStringList* l = f.ListeSelection()->Liste();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, 0).center());
    ouvertSurLeTitre = qobject_cast<TQLPopupMenu*>(QApplication::activePopupWidget()) != nullptr;
    CapturerFiche(f, "selection-menu-occupation.png");
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, 1).center());
    ouvertSurUneLigne = QApplication::activePopupWidget() != nullptr;
    if (f.isVisible()) f.done(2);
  });
  f.AfficherSelection(QRect(100, 100, 80, 20), f.Lignes().NombreLignesVisibles(), {}, {}, false, false);
  EXPECT_TRUE(ouvertSurLeTitre);
  EXPECT_FALSE(ouvertSurUneLigne);
}

// Typologies: all of them over the main window, only the structured ones
// next to a control; letter categories in their order.
TEST_F(FicheSelectionTest, TypologiesEtCategories) {
  PortsSelection().Articles = [](uint8_t genre, uint32_t) {
    std::vector<TArticleSelection> a;
    if (genre == GS_Categories) {
      for (uint32_t i = 0; i < 2; ++i) a.push_back({}), a.back().Numero = 50 + i, a.back().Nom = i ? "Relances" : "Convocations";
      return a;
    }
    const char* noms[] = {"Cours", "Libre", "TP"};
    const uint8_t structures[] = {1, 0, 2};
    const uint32_t couleurs[] = {0x0000FF, 0x00FF00, 0xFF0000};
    for (uint32_t i = 0; i < 3; ++i) {
      a.push_back({});
      a.back().Numero = 20 + i;
      a.back().Nom = noms[i];
      a.back().Structure = structures[i];
      a.back().Couleur = couleurs[i];
    }
    return a;
  };
  struct Cas {
    const char* nom;
    std::function<bool(uint32_t&)> ouvrir;
    int32_t lignes;
    uint32_t deuxieme;  // chosen by clicking the second row
  };
  QWidget controle;
  controle.setGeometry(200, 200, 80, 20);
  const Cas cas[] = {
      {"toutes", [](uint32_t& n) { return SelectionnerTypologie(n); }, 3, 21},
      {"utilisables", [&](uint32_t& n) { return SelectionnerTypologieUtilisable(&controle, n); }, 2, 22},
      {"categories", [&](uint32_t& n) { return SelectionnerCategorie(&controle, n); }, 2, 51},
  };
  for (const auto& c : cas) {
    int32_t lignes = -1;
    Pendant([&](TFicheSelection& f) {
      lignes = f.Lignes().NombreLignesVisibles();
      if (std::string(c.nom) == "toutes") CapturerFiche(f, "selection-typologies.png");
      f.ListeSelection()->CliquerLigne(2);
      Valider(f);
    });
    uint32_t choisie = 0;
    EXPECT_TRUE(c.ouvrir(choisie)) << c.nom;
    EXPECT_EQ(lignes, c.lignes) << c.nom;
    EXPECT_EQ(choisie, c.deuxieme) << c.nom;
  }
}

TEST_F(FicheSelectionTest, SelecteursToutPrets) {
  struct Cas {
    const char* nom;
    std::function<bool(int32_t&)> ouvrir;
    int32_t lignes;
    int32_t choix;
  };
  PortsSelecteurs().NomsPeriodes = [] { return std::vector<QString>{"P1", "P2", "P3", "P4", "P5"}; };
  PortsSelecteurs().NomsRegroupements = [] { return std::vector<QString>{"R1", "R2"}; };
  PortsSelecteurs().PlacesParJour = [] { return 10; };
  PortsSelecteurs().LibelleHeure = [](int32_t p) { return QString::number(p / 2) + "h00"; };
  PortsSelecteurs().NomsSites = [] { return std::vector<QString>{"Nord", "Sud"}; };
  PortsSelecteurs().NomsStatuts = [] { return std::vector<QString>{"Certifié", "Agrégé", "Vacataire"}; };
  QWidget controle;
  controle.setGeometry(300, 200, 80, 20);
  const Cas cas[] = {
      {"periode", [&](int32_t& l) { return SelectionnerPeriode(&controle, l); }, 6, 3},
      {"regroupement", [&](int32_t& l) { return SelectionnerRegroupement(&controle, l); }, 3, 2},
      {"duree", [&](int32_t& l) { return SelectionnerDuree(nullptr, l); }, 10, 4},
      {"structure", [&](int32_t& l) { return SelectionnerStructure(&controle, l); }, 4, 1},
      {"site", [&](int32_t& l) { return SelectionnerSite(true, l); }, 3, 2},
      {"statut", [&](int32_t& l) { return SelectionnerStatut(QRect(50, 50, 60, 17), false, l); }, 3, 0},
  };
  for (const auto& c : cas) {
    int32_t nombre = -1;
    Pendant([&](TFicheSelection& d) {
      nombre = d.ListeSelection()->Liste()->RowCount() - d.ListeSelection()->Liste()->FixedRows();
      d.ListeSelection()->CliquerLigne(uint32_t(c.choix + 1));
      if (std::string(c.nom) == "periode") CapturerFiche(d, "selection-periode.png");
      Valider(d);
    });
    int32_t ligne = -1;
    EXPECT_TRUE(c.ouvrir(ligne)) << c.nom;
    EXPECT_EQ(nombre, c.lignes) << c.nom;
    EXPECT_EQ(ligne, c.choix) << c.nom;
  }
  PortsSelecteurs() = {};
}

// "Nouveau" on the sites: the settings window it opens takes the
// activation without closing the picker, which then lists the new site
// under the undefined one, with its name.
TEST_F(FicheSelectionTest, NouveauSiteGardeLeChoixOuvert) {
  std::vector<QString> sites{"Nord", "Sud"};
  PortsSelecteurs().NomsSites = [&sites] { return sites; };
  std::vector<uint8_t> ouverts;
  PortsDialogues().Nouveau = [&](uint8_t genre) {
    ouverts.push_back(genre);
    QWidget editeur;
    editeur.setGeometry(600, 300, 200, 100);
    editeur.show();
    QApplication::setActiveWindow(&editeur);
    QApplication::processEvents();
    sites.push_back("Est");
    return int32_t(sites.size());
  };
  int32_t lignesApres = -1;
  bool ouverteApres = false;
  QString derniere;
  Pendant([&](TFicheSelection& d) {
    d.PanelNouveau()->click();
    QApplication::processEvents();
    ouverteApres = d.isVisible();
    TKvdStringList* l = d.ListeSelection()->Liste();
    lignesApres = l->RowCount() - l->FixedRows();
    const std::vector<vt::essai::TTextePeint> textes = vt::essai::TEnregistreurTextes::De(l->viewport());
    for (const auto& t : textes) derniere = t.Texte == "Est" ? t.Texte : derniere;
    d.ListeSelection()->CliquerLigne(4);
    Valider(d);
  });
  int32_t ligne = -1;
  EXPECT_TRUE(SelectionnerSite(true, ligne));
  EXPECT_EQ(ouverts, std::vector<uint8_t>{7});
  EXPECT_TRUE(ouverteApres);
  EXPECT_EQ(lignesApres, 4);
  EXPECT_EQ(derniere, "Est");
  EXPECT_EQ(ligne, 3);
  PortsSelecteurs() = {};
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

void CelluleTD(TKvdCustomAbstractList* l, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  DessinerLigneSelection(l, aRow, rect, [](uint32_t n) {
    return n == 7 ? QString("BTS SIO") : QString("Groupe ") + QChar('A' + int(n) - 31);
  });
}

// A diploma row unfolds its partition, the partition its tutorial groups;
// only a tutorial group can be chosen.
TEST_F(FicheSelectionTest, TDSousLeurPartitionAuClic) {
  PortsSelection().Articles = [](uint8_t, uint32_t) {
    std::vector<TArticleSelection> a(3);
    for (uint32_t i = 1; i <= 2; ++i) {
      a[i].Numero = 30 + i;
      a[i].Diplome = 7;
      a[i].PositionDiplome = 1;
      a[i].Partition = 70;
      a[i].PositionPartition = 1;
      a[i].NomPartition = "Langues";
      a[i].RangDansLaPartition = i - 1;
    }
    return a;
  };
  TFicheSelection& f = TFicheSelection::Instance();
  f.InitialiserSelection(GS_TD, false, false, false, 0, false);
  TQLSkinListe* l = f.ListeSelection();
  l->SupprimerColonnes();
  l->AjouterColonne("1", 260, "", TFicheSelection::ModifierCellule, CelluleTD);
  Pendant([](TFicheSelection& d) {
    TQLSkinListe* liste = d.ListeSelection();
    EXPECT_EQ(d.Lignes().NombreLignesVisibles(), 1);
    liste->CliquerLigne(1);  // the diploma: its partition shows
    EXPECT_EQ(d.Lignes().NombreLignesVisibles(), 2);
    EXPECT_FALSE(d.BoutonValider()->isEnabled());
    liste->CliquerLigne(2);  // the partition: its groups show
    EXPECT_EQ(d.Lignes().NombreLignesVisibles(), 4);
    liste->CliquerLigne(4);
    EXPECT_TRUE(d.BoutonValider()->isEnabled());
    CapturerFiche(d, "selection-td-partitions.png");
    d.BoutonValider()->click();
  });
  EXPECT_EQ(f.AfficherSelection(QRect(100, 100, 80, 20), 1, {}, {}, false, false), 1);
  ASSERT_EQ(l->NombreSelections(), 1);
  EXPECT_EQ(f.Lignes().Ligne(int32_t(l->LigneSelectionnee(1)) - 1)->Numero, 32u);
}

}  // namespace
}  // namespace vt
