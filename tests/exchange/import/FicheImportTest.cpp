// The import dialogue offscreen over a small base: how it opens from each
// source, the preview of the first lines with the whole-file box, the
// column choices, what a cell shows and its hint, the mandatory fields, and
// an import of subjects to its report, one of rooms with the wait window,
// the dialogue's minimum size.

#include "exchange/import/FicheImport.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>
#include <QSettings>
#include <QSignalSpy>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "database/bases/NetBaseApplication.h"
#include "data/matieres/SupMatiere.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/import/ApercuImport.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "exchange/import/rules/ImportCours.h"
#include "exchange/import/rules/ImportMatieres.h"
#include "exchange/import/rules/RapportImport.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "data/ressources/AccesRessources.h"
#include "exchange/import/rules/ImportRessources.h"
#include "tests/AttenteQt.h"
#include "tests/exchange/import/rules/BaseImportRessources.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/legacy/Registre.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinData.h"

namespace vt {
namespace {

class FicheImportEssai : public essai::BaseImportRessources {
 protected:
  void SetUp() override {
    BaseImportRessources::SetUp();
    // The last file chosen is kept in the user's settings: each test keeps
    // its own, so that tests run side by side do not pick each other's.
    ASSERT_TRUE(dossier_.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dossier_.filePath("utilisateur"));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, dossier_.filePath("machine"));
    InitialiserListeImportExport();
    TListeDonneesImportExportVT& liste = ListeDonneesImportExport();
    liste.Reinitialiser();
    liste.Separateur = ';';
    liste.AvecEntete = false;
    PortPressePapierEchanges().LireTexte = [this] { return pressePapier; };
    // The boxes answered at once, their texts kept.
    precedente_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string& titre, bool, int32_t,
                                                  int32_t, int32_t, TObject*, uint32_t boutons, uint8_t) {
      boites.push_back(titre + "|" + texte);
      return boutons == BD_OK ? BD_ReponseOK : reponse;
    });
  }
  void TearDown() override {
    InstallerBoiteDeDialogue(precedente_);
    PortPressePapierEchanges().LireTexte = nullptr;
    BaseImportRessources::TearDown();
  }
  // The dialogue on the clipboard's text, on a kind.
  // The dialogue on the clipboard's text, on a kind, ";" between fields.
  std::unique_ptr<TFicheImport> Ouvrir(int32_t type = DIE_Matieres, bool entete = false) {
    auto fiche = std::make_unique<TFicheImport>(1);
    EXPECT_TRUE(fiche->QueryFormShow());
    auto* choix = fiche->findChild<QComboBox*>("CBChoixDonnees");
    choix->setCurrentIndex(choix->findData(type));
    fiche->findChild<QRadioButton*>("SelPointVirgule")->click();
    if (entete != ListeDonneesImportExport().AvecEntete) fiche->findChild<QCheckBox*>("ChampsPremiereLigne")->click();
    fiche->SignalerParametresModifies(false);
    return fiche;
  }
  static std::string Lignes(int n, const std::string& ligne) {
    std::string texte;
    for (int i = 1; i <= n; ++i) texte += ligne + std::to_string(i) + "\r\n";
    return texte;
  }

  // A file of this test's own folder.
  std::string Fichier(const std::string& nom) const { return dossier_.filePath(QString::fromStdString(nom)).toStdString(); }

  std::string pressePapier;
  std::vector<std::string> boites;
  int32_t reponse = BD_ReponseOui;
  TBoiteDeDialogue precedente_;
  QTemporaryDir dossier_;
};

TEST_F(FicheImportEssai, OuvertureSelonLaSource) {
  // An empty clipboard: not shown, and said why.
  {
    TFicheImport fiche(1);
    EXPECT_FALSE(fiche.QueryFormShow());
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_NE(boites[0].find(EcrImportClipboardVide.Texte()), std::string::npos);
  }
  // The file's dialogue cancelled: not shown.
  {
    TFicheImport fiche(0);
    TRepondeur repondeur({[](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr);
      d->reject();
    }});
    EXPECT_FALSE(fiche.QueryFormShow());
    EXPECT_TRUE(repondeur.Fini());
  }
  // Text in the clipboard: no file panel, the text previewed, the first kind.
  pressePapier = "M1;Maths\r\nP1;Physique\r\n";
  auto fiche = Ouvrir();
  EXPECT_FALSE(fiche->findChild<QWidget*>("LabelNomFichier")->isVisibleTo(fiche.get()));
  EXPECT_EQ(fiche->ImportChoisi()->Type, DIE_Matieres);
  EXPECT_EQ(fiche->Grille()->Contenu().NombreLignes(), 2);
  EXPECT_EQ(fiche->Grille()->Contenu().Texte(1, 1), "Physique");

  // A chosen file gets ".TXT" unless it has it.
  for (auto [nom, attendu] : {std::pair{"eleves.csv", "eleves.csv.TXT"}, {"eleves.txt", "eleves.txt"}}) {
    fiche->ChoisirFichier(Fichier(nom));
    EXPECT_EQ(fiche->NomFichier(), Fichier(attendu));
  }
}

TEST_F(FicheImportEssai, ApercuDesPremieresLignesEtDuFichierEntier) {
  struct Cas {
    int lignes;
    bool entete;
    int montrees;
    bool toutVisible;
  };
  for (const Cas c : {Cas{100, false, 31, true}, Cas{100, true, 30, true}, Cas{10, false, 10, false}}) {
    pressePapier = Lignes(c.lignes, "M;Maths");
    auto fiche = Ouvrir(DIE_Matieres, c.entete);
    EXPECT_EQ(fiche->Grille()->Contenu().NombreLignes(), c.montrees) << c.lignes << " " << c.entete;
    auto* tout = fiche->findChild<QCheckBox*>("CBToutVisualiser");
    EXPECT_EQ(tout->isEnabled(), c.toutVisible) << c.lignes << " " << c.entete;
    if (c.toutVisible) {
      tout->click();
      EXPECT_EQ(fiche->Grille()->Contenu().NombreLignes(), c.lignes - (c.entete ? 1 : 0));
    }
  }
  // A line wider than the others widens the grid, mapped or not; no more
  // than the engine's 1,000 columns however many separators.
  pressePapier = "M;Maths\r\nA;B;C;D;E;F;G;H;I;J;K;L\r\n" + std::string(5000, ';') + "\r\n";
  auto fiche = Ouvrir();
  EXPECT_EQ(fiche->Grille()->Contenu().NombreColonnes(), 1000) << (boites.empty() ? "" : boites.back());
  pressePapier = "M;Maths\r\nA;B;C;D;E;F;G;H;I;J;K;L\r\n";
  // One run at a time: the former dialogue's preview goes with it.
  fiche.reset();
  fiche = Ouvrir();
  EXPECT_EQ(fiche->Grille()->Contenu().NombreColonnes(), 12);
  EXPECT_EQ(fiche->Grille()->NombreColonnes(), 12) << "the list declares a column a field of the file";
}

TEST_F(FicheImportEssai, ChoixDesColonnes) {
  pressePapier = "a;b;c;d;e;f\r\n";
  // The application's main skin, which the dialogue's list wears.
  struct TServices : IServicesApplicationToolkit {
    TQLbsSkinData skin;
    TQLbsSkinData* GetSkinData(int32_t numero) override { return numero == 0 ? &skin : nullptr; }
  } services;
  services.skin.SetSkinJeuxCouleurs(JeuCouleurs(4));
  const TJeuxCouleurs& jeu = services.skin.SkinJeuxCouleurs();
  InstallerServicesApplicationToolkit(&services);
  struct TRetrait {
    ~TRetrait() { InstallerServicesApplicationToolkit(nullptr); }
  } retrait;
  auto fiche = Ouvrir();
  TDonneeImportExport* matieres = fiche->ImportChoisi();
  TGrilleApercuImport* grille = fiche->Grille();
  const TContenuApercuImport& contenu = grille->Contenu();
  // The field a column already has: nothing changes.
  fiche->ChoisirChamp(1, DIE_Matieres * 256 + 2);
  EXPECT_FALSE(fiche->FormatModifie());
  // The defaults: code, label, family... in columns 1 to 8.
  EXPECT_EQ(contenu.Titre(1).toStdString(), Libelle(matieres->ChercherChampParIdentifiant(3), 2, GIE_Import));
  EXPECT_EQ(grille->Liste()->Colonne(2)->Libelle, contenu.Titre(1)) << "the list's title is the field's";

  // Column 2 takes the field of column 5: column 5 is no longer imported.
  const int32_t libelleLong = matieres->ChercherChampParIdentifiant(6)->Position(GIE_Import, 0);
  ASSERT_EQ(libelleLong, 5);
  fiche->ChoisirChamp(2, DIE_Matieres * 256 + 6);
  EXPECT_EQ(matieres->ChercherChampParIdentifiant(6)->Position(GIE_Import, 0), 2);
  EXPECT_EQ(matieres->ChercherChampParIdentifiant(3)->Position(GIE_Import, 0), 0);
  EXPECT_EQ(contenu.Titre(4), QString::fromStdString(VclImportExportChampIgnore.Texte()));
  EXPECT_TRUE(fiche->FormatModifie());
  // Not imported: on the list's own background; imported: on white.
  EXPECT_TRUE(contenu.SurFondListe(0, 4));
  EXPECT_EQ(grille->Fond(0, 4), VersQColor(TQLSkinListe::CouleurFond(grille->Liste())));
  EXPECT_EQ(grille->Fond(0, 1), QColor(Qt::white));

  EXPECT_TRUE(fiche->findChild<QPushButton*>("BtnSaveFormat")->isEnabled());

  // "Do not import" unmaps it.
  fiche->ChoisirChamp(2, 0);
  EXPECT_EQ(matieres->ChercherChampParIdentifiant(6)->Position(GIE_Import, 0), 0);
  EXPECT_EQ(contenu.Titre(1), QString::fromStdString(VclImportExportChampIgnore.Texte()));
  EXPECT_EQ(contenu.NombreColonnes(), 6) << "the file's columns stay";

  // The menu offers the kind's fields only.
  TMenuChoixColonne* menu = fiche->Menu();
  EXPECT_TRUE(menu->Action(DIE_Matieres * 256 + 3)->isVisible());
  EXPECT_FALSE(menu->Action(DIE_Professeurs * 256 + 3)->isVisible());
  EXPECT_FALSE(menu->Action(DIE_Matieres * 256 + 9)->isVisible()) << "no coefficient outside the centre";

  // A click on the third title opens the menu just under it; the field
  // chosen there with the mouse goes to that column.
  fiche->show();
  VT_ATTENDRE_VRAI(QTest::qWaitForWindowExposed(fiche.get()), 3000);
  QWidget* vue = grille->Liste()->viewport();
  const auto titre = [&](int32_t colonne) { return grille->RectangleCellule(-1, colonne - 1); };
  QTest::mouseClick(vue, Qt::LeftButton, {}, titre(3).center());
  VT_ATTENDRE_VRAI(menu->isVisible(), 3000);
  // Just under the title, unless the screen's edge moved it up.
  const QPoint sous = vue->mapToGlobal(QPoint(titre(3).left(), titre(3).bottom() + 1));
  EXPECT_EQ(menu->x(), sous.x());
  if (sous.y() + menu->height() <= menu->screen()->availableGeometry().bottom()) {
    EXPECT_EQ(menu->y(), sous.y());
  }
  // The program's skinned menu in the skin's popup colours: highlight shade
  // 6 framed in shade 4, separators in shade 6, the narrow bar.
  EXPECT_EQ(menu->SelectedColor, jeu.Teinte(6));
  EXPECT_EQ(menu->SelectedBorderColor, jeu.Teinte(4));
  EXPECT_EQ(menu->SeparatorColor, jeu.Teinte(6));
  EXPECT_EQ(menu->BarWidth, 10);
  // Drawn so: the gradient starts at the menu's left in the skin's colour.
  const QColor gauche = menu->grab().toImage().pixelColor(0, menu->actionGeometry(menu->Action(0)).center().y());
  const QColor attendu = VersQColor(menu->Color);
  EXPECT_LE(std::abs(gauche.red() - attendu.red()) + std::abs(gauche.green() - attendu.green()) +
                std::abs(gauche.blue() - attendu.blue()),
            9)
      << gauche.name().toStdString() << " " << attendu.name().toStdString();
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->Action(DIE_Matieres * 256 + 8)).center());
  VT_ATTENDRE_VRAI(!menu->isVisible(), 3000);
  EXPECT_EQ(matieres->ChercherChampParIdentifiant(8)->Position(GIE_Import, 0), 3);
  EXPECT_EQ(contenu.Titre(2).toStdString(), Libelle(matieres->ChercherChampParIdentifiant(8), 2, GIE_Import));

  // The menu closed without a choice: a second click on the same title
  // closes rather than opens; the next one opens it again.
  QTest::mouseClick(vue, Qt::LeftButton, {}, titre(2).center());
  VT_ATTENDRE_VRAI(menu->isVisible(), 3000);
  menu->close();
  QTest::mouseClick(vue, Qt::LeftButton, {}, titre(2).center());
  QApplication::processEvents();
  EXPECT_FALSE(menu->isVisible());
  QTest::mouseClick(vue, Qt::LeftButton, {}, titre(2).center());
  VT_ATTENDRE_VRAI(menu->isVisible(), 3000);
  menu->close();

  // A title's border dragged widens its column and opens no menu.
  const int32_t avant = grille->LargeurColonne(1);
  const QPoint bord(titre(1).right() + 1, titre(1).center().y());
  QTest::mousePress(vue, Qt::LeftButton, {}, bord);
  QMouseEvent glisse(QEvent::MouseMove, QPointF(bord + QPoint(40, 0)), vue->mapToGlobal(QPointF(bord + QPoint(40, 0))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(vue, &glisse);
  QTest::mouseRelease(vue, Qt::LeftButton, {}, bord + QPoint(40, 0));
  QApplication::processEvents();
  EXPECT_GT(grille->LargeurColonne(1), avant + 20);
  EXPECT_FALSE(menu->isVisible()) << "the end of a resize is no choice of a field";
  // The click after it is one again.
  QTest::mouseClick(vue, Qt::LeftButton, {}, titre(4).center());
  VT_ATTENDRE_VRAI(menu->isVisible(), 3000);
  menu->close();
}

TEST_F(FicheImportEssai, CellulesCorrigeesIgnoreesEtMasquees) {
  const std::string long31 = std::string(31, 'x');
  pressePapier = "M1;" + long31 + "\r\nM2;\r\n";
  auto fiche = Ouvrir();
  TGrilleApercuImport* grille = fiche->Grille();
  const TContenuApercuImport& contenu = grille->Contenu();
  // Cut to 30 characters: italic red, the reason in the hint.
  EXPECT_EQ(contenu.Encre(0, 1), QColor(Qt::red));
  EXPECT_TRUE(contenu.Police(0, 1).italic());
  EXPECT_FALSE(contenu.Police(0, 1).bold());
  EXPECT_EQ(contenu.Bulle(0, 1).toStdString(),
            SupImportErreurChampCorrige.Texte() + "\r\n" + SupImportErreurChampTropLong.Texte());
  // A refused line: every cell bold red, the line's reason.
  EXPECT_TRUE(contenu.Police(1, 0).bold());
  EXPECT_EQ(contenu.Encre(1, 0), QColor(Qt::red));
  EXPECT_EQ(contenu.Bulle(1, 0).toStdString(),
            SupImportErreurLigneIgnoree.Texte() + "\r\n" + EcrImportErreurLigneIgnoreeMatiereOuIdentVide.Texte());
  // A plain cell: black, no hint.
  EXPECT_EQ(contenu.Encre(0, 0), QColor(Qt::black));
  EXPECT_TRUE(contenu.Bulle(0, 0).isEmpty());
  // The hint: bold title over the body; without a line break all title.
  TBulleErreurImport* bulle = grille->BulleErreur();
  bulle->DefinirTexte(contenu.Bulle(1, 0));
  EXPECT_EQ(bulle->Titre().toStdString(), SupImportErreurLigneIgnoree.Texte());
  EXPECT_FALSE(bulle->Corps().isEmpty());
  bulle->DefinirTexte("Seul");
  EXPECT_TRUE(bulle->Corps().isEmpty());
  // Hovering the cut cell asks for its hint: shown under the cell.
  fiche->show();
  VT_ATTENDRE_VRAI(QTest::qWaitForWindowExposed(fiche.get()), 3000);
  QWidget* vue = grille->Liste()->viewport();
  const QPoint coupe = grille->RectangleCellule(0, 1).center();
  QHelpEvent aide(QEvent::ToolTip, coupe, vue->mapToGlobal(coupe));
  QApplication::sendEvent(vue, &aide);
  EXPECT_TRUE(bulle->isVisible());
  EXPECT_EQ(bulle->Titre().toStdString(), SupImportErreurChampCorrige.Texte());
  EXPECT_EQ(bulle->Corps().toStdString(), SupImportErreurChampTropLong.Texte());
  EXPECT_GT(bulle->pos().y(), vue->mapToGlobal(grille->RectangleCellule(0, 1).bottomLeft()).y());
  // A plain cell hides it.
  const QPoint simple = grille->RectangleCellule(0, 0).center();
  QHelpEvent ailleurs(QEvent::ToolTip, simple, vue->mapToGlobal(simple));
  QApplication::sendEvent(vue, &ailleurs);
  EXPECT_FALSE(bulle->isVisible());

  // A teacher's password is drawn masked; its hint says only why.
  TDonneeImportExport* profs = ListeDonneesImportExport().ChercherDonnee(DIE_Professeurs);
  TChampImportExport* motDePasse = profs->ChercherChampParIdentifiant(28);
  ASSERT_NE(motDePasse, nullptr);
  pressePapier = "Dupont;" + std::string(40, 's') + "\r\n";
  fiche.reset();
  fiche = Ouvrir(DIE_Professeurs);
  // The surname first, or the line would be refused for want of a name.
  fiche->ChoisirChamp(1, DIE_Professeurs * 256 + 3);
  fiche->ChoisirChamp(2, DIE_Professeurs * 256 + 28);
  const TContenuApercuImport& profsContenu = fiche->Grille()->Contenu();
  ASSERT_TRUE(profsContenu.ColonneMasquee(1));
  EXPECT_EQ(profsContenu.Texte(0, 1), QString(40, '*'));
  EXPECT_EQ(profsContenu.Bulle(0, 1).toStdString(), SupImportErreurChampCorrige.Texte());
}

TEST_F(FicheImportEssai, ChampsObligatoiresEtQuestionDesIdentifiants) {
  pressePapier = "Jean\r\n";
  auto fiche = Ouvrir(DIE_Professeurs);
  TDonneeImportExport* profs = fiche->ImportChoisi();
  profs->ReinitialiserPositions(false);
  TChampImportExport* prenom = nullptr;
  profs->Parcourir([&](TChampImportExport& c) { return c.Nom == "ColProfPrenom" && (prenom = &c); });
  ASSERT_NE(prenom, nullptr);
  prenom->ModifierPosition(GIE_Import, 0, 1);
  const auto manquants = ChampsObligatoiresManquants(*profs, 1);
  ASSERT_EQ(manquants.size(), 1u);
  EXPECT_EQ(manquants[0].substr(0, 3), "- \"");
  EXPECT_NE(manquants[0].find(TraduireCle("SupConstNom")), std::string::npos);
  EXPECT_NE(manquants[0].find(TraduireCle("SupConstIdentifiant")), std::string::npos);
  boites.clear();
  fiche->ImporterDonnees();
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].substr(0, EcrImportImportImpossible.Texte().size()), EcrImportImportImpossible.Texte());

  // Subjects with identifiers in the base, none in the file: asked first;
  // "no" imports nothing.
  TypeMatiereXi m;
  InitialiserMatiere(m);
  m.Libelle.Definir("Chimie");
  m.Identifiant.Definir("CH");
  uint32_t n = 0;
  ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, n));
  pressePapier = "PH;Physique\r\n";
  fiche.reset();
  fiche = Ouvrir();
  fiche->ImportChoisi()->ReinitialiserPositions(true);
  fiche->Previsualiser();
  EXPECT_TRUE(IdentifiantsIgnores(*fiche->ImportChoisi(), fiche->NombreColonnes()));
  reponse = 7;
  boites.clear();
  fiche->ImporterDonnees();
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_NE(boites[0].find(EcrImportVoulezVousContinuerImport.Texte()), std::string::npos);
  EXPECT_FALSE(BaseImportParDefaut().ExisteMatiereDeLibelle("Physique"));
}

TEST_F(FicheImportEssai, ImportDeMatieresJusquAuRapport) {
  pressePapier = "PH;Physique\r\nCH;Chimie\r\n;\r\n";
  auto fiche = Ouvrir();
  fiche->ImportChoisi()->ReinitialiserPositions(true);
  fiche->Previsualiser();
  fiche->findChild<QCheckBox*>("CheckBoxFermerImport")->setChecked(false);
  int modifications = 0;
  InstallerSignalementModificationBase([&] { ++modifications; });
  fiche->ImporterDonnees();
  InstallerSignalementModificationBase(nullptr);
  // The session is changed: closing the base asks to save it.
  EXPECT_EQ(modifications, 1);
  EXPECT_TRUE(BaseImportParDefaut().ExisteMatiereDeLibelle("Physique"));
  EXPECT_TRUE(BaseImportParDefaut().ExisteMatiereDeLibelle("Chimie"));
  TCompteursImport c;
  c.MatieresCreees = 2;
  c.LignesIgnorees = 1;
  c.Refus.Ajouter(3, EcrImportErreurLigneIgnoreeMatiereOuIdentVide.Texte());
  EXPECT_EQ(fiche->DernierRapport(), ComposerRapportImport(NombresRapportMatieres(c), c));
  EXPECT_NE(fiche->DernierRapport().find(" - " + EcrImportLigneNumero.Texte() + " 3 : "), std::string::npos);
  ASSERT_FALSE(boites.empty());
  EXPECT_EQ(boites.back(), EcrImportRapportDImport.Texte() + "|" + fiche->DernierRapport());
  // The preview is back after the run.
  EXPECT_EQ(fiche->Grille()->Contenu().NombreLignes(), 3);
}

TEST_F(FicheImportEssai, ImportDeSallesSousLaFenetreDAttente) {
  std::vector<std::string> attentes;
  const TCrochetsPatience avant = CrochetsPatience();
  TCrochetsPatience crochets = avant;
  crochets.Patienter = [&](const std::string& texte, const TRoutinePatience& routine) {
    attentes.push_back(texte);
    routine();
  };
  InstallerCrochetsPatience(crochets);
  pressePapier = "S1;<B> B12\r\nS2;Salle 2\r\n;\r\n";
  auto fiche = Ouvrir(DIE_Salles);
  fiche->ImportChoisi()->ReinitialiserPositions(true);
  fiche->Previsualiser();
  // The first lines of a preview come without the wait window.
  EXPECT_TRUE(attentes.empty());
  fiche->findChild<QCheckBox*>("CheckBoxFermerImport")->setChecked(false);
  fiche->ImporterDonnees();
  InstallerCrochetsPatience(avant);
  ASSERT_EQ(attentes.size(), 1u);
  EXPECT_EQ(attentes[0], EcrImportImportEnCours.Texte());
  EXPECT_NE(RessourceExacte(TypeGenreRessource::Salle, "S1", "B12"), 0u);
  EXPECT_NE(RessourceExacte(TypeGenreRessource::Salle, "S2", "Salle 2"), 0u);
  TCompteursImport c;
  c.SallesCreees = 3;
  c.LignesIgnorees = 1;
  c.Refus.Ajouter(3, EcrImportNomRessourceIdentVide.Texte());
  EXPECT_EQ(fiche->DernierRapport(), ComposerRapportImport(NombresRapportSalles(c), c));
}

// Hostile files through the dialogue, each opened from its file's dialogue,
// previewed and imported: a line is imported whole or not at all and every
// refusal is told (the report names each refused line with its reason and
// each value corrected); UTF-16 and UTF-8 read right; CR alone ends a line;
// an empty or binary file is named as such, never asked for its columns.
TEST_F(FicheImportEssai, FichiersHostiles) {
  auto utf16 = [](const std::string& ascii, bool gros) {
    std::string r = gros ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) r += gros ? std::string{'\0', c} : std::string{c, '\0'};
    return r;
  };
  auto octets = [](const char* s, size_t n) { return std::string(s, n); };
  struct Cas {
    const char* nom;
    int32_t type;
    std::vector<std::pair<int32_t, int32_t>> colonnes;  // (column, field)
    std::string contenu;
    std::vector<std::string> dansLesBoites;
    std::vector<std::string> matieres, sansMatieres;
    std::vector<std::string> sansProfesseurs = {};
    // What the report must not say (a refused line's value "corrected").
    std::vector<std::string> horsDesBoites = {};
  };
  const std::string duree = EcrImportErreurLigneIgnoreeDureeCours.Texte();
  const std::string vide = EcrImportFormatFichierVide.Texte().substr(0, 11);
  const std::string illisible = EcrImportFormatFichierIllisible.Texte().substr(0, 11);
  const Cas cas[] = {
      {"durée de cours illisible",
       DIE_Cours,
       {{1, 6}, {2, 28}, {3, 2}},
       "Maths;DUPONT;Lx\r\nPhysique;MARTIN;L100\r\nChimie;PETIT;L999\r\n",
       {"\r\n\r\n3 ", " - " + EcrImportLignesNumeros.Texte() + " 1 " + EcrImportLignesJusquA.Texte() + " 3 : " + duree},
       {},
       {"Maths", "Physique", "Chimie"},
       {"DUPONT", "MARTIN", "PETIT"},
       {"\u00AB Lx \u00BB", "\u00AB L100 \u00BB", EcrImportValeursCorrigees.Texte()}},
      {"UTF-16 petit bout", DIE_Matieres, {{1, 2}, {2, 3}}, utf16("M1;Maths\r\n", false), {}, {"Maths"}, {"M1", "\xC3\xBF\xC3\xBEM"}},
      {"UTF-16 gros bout", DIE_Matieres, {{1, 2}, {2, 3}}, utf16("P1;Physique\r\n", true), {}, {"Physique"}, {}},
      {"UTF-8 avec marque", DIE_Matieres, {{1, 2}, {2, 3}}, "\xEF\xBB\xBF" "E1;\xC3\x89" "conomie\r\n", {}, {"Économie"}, {}},
      {"UTF-8 sans marque", DIE_Matieres, {{1, 2}, {2, 3}}, "E2;G\xC3\xA9ographie\n", {}, {"Géographie"}, {"GÃ©ographie"}},
      {"CR seul", DIE_Matieres, {{1, 2}, {2, 3}}, "A1;Anglais\rA2;Allemand\rA3;Arabe\r", {}, {"Anglais", "Allemand", "Arabe"}, {}},
      {"fichier vide", DIE_Matieres, {{1, 2}, {2, 3}}, "", {vide}, {}, {}},
      {"blancs seuls", DIE_Matieres, {{1, 2}, {2, 3}}, " \r\n\r\n", {vide}, {}, {}},
      {"binaire", DIE_Matieres, {{1, 2}, {2, 3}}, octets("B1;Bio\r\n\x00\x01\x02\xFF", 12), {illisible}, {}, {"Bio"}},
      {"valeur corrigée",
       DIE_Matieres,
       {{1, 2}, {2, 3}},
       "C1;" + std::string(31, 'x') + "\r\n",
       {EcrImportValeursCorrigees.Texte(), " - " + EcrImportLigneNumero.Texte() + " 1, " + EcrImportColonne.Texte() + " 2 "},
       {std::string(30, 'x')},
       {}},
  };
  int numero = 0;
  for (const Cas& c : cas) {
    const std::string fichier = Fichier("hostile" + std::to_string(++numero) + ".txt");
    std::ofstream(fichier, std::ios::binary) << c.contenu;
    boites.clear();
    // The file's dialogue opens on the last file chosen: this one.
    TRegistre().EcrireChaine("Session", "Fichier Import", fichier);
    TFicheImport fiche(0);
    TRepondeur repondeur({[&](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr);
      QMetaObject::invokeMethod(d, "accept");
    }});
    ASSERT_TRUE(fiche.QueryFormShow()) << c.nom;
    ASSERT_EQ(fiche.NomFichier(), fichier) << c.nom;
    auto* choix = fiche.findChild<QComboBox*>("CBChoixDonnees");
    choix->setCurrentIndex(choix->findData(c.type));
    fiche.findChild<QRadioButton*>("SelPointVirgule")->click();
    fiche.ImportChoisi()->ReinitialiserPositions(false);
    for (auto [colonne, champ] : c.colonnes) fiche.ChoisirChamp(colonne, c.type * 256 + champ);
    fiche.findChild<QCheckBox*>("CheckBoxFermerImport")->setChecked(false);
    fiche.ImporterDonnees();
    std::string tout;
    for (const std::string& b : boites) tout += b + "\n";
    for (const std::string& attendu : c.dansLesBoites) EXPECT_NE(tout.find(attendu), std::string::npos) << c.nom << "\n" << tout;
    for (const std::string& exclu : c.horsDesBoites) EXPECT_EQ(tout.find(exclu), std::string::npos) << c.nom << "\n" << tout;
    // An empty or unreadable file is never asked for its columns.
    if (c.contenu.find_first_not_of(" \r\n") == std::string::npos || std::string(c.nom) == "binaire") {
      EXPECT_EQ(tout.find(EcrImportMessageBtnImporter1.Texte()), std::string::npos) << c.nom << "\n" << tout;
    }
    for (const std::string& m : c.matieres) EXPECT_TRUE(BaseImportParDefaut().ExisteMatiereDeLibelle(m)) << c.nom << " " << m;
    for (const std::string& m : c.sansMatieres) EXPECT_FALSE(BaseImportParDefaut().ExisteMatiereDeLibelle(m)) << c.nom << " " << m;
    for (const std::string& p : c.sansProfesseurs)
      EXPECT_FALSE(ChercherRessourceNommee(TypeGenreRessource::Professeur, "", p, "")) << c.nom << " " << p;
  }
}

TEST_F(FicheImportEssai, TailleMinimale) {
  pressePapier = "PH;Physique\r\n";
  auto fiche = Ouvrir();
  fiche->show();
  fiche->resize(50, 50);
  QApplication::processEvents();
  // The rows of choices and the buttons keep their room; the preview gives
  // way first.
  const QWidget* separateurs = fiche->findChild<QWidget*>("GroupBoxTypeImport");
  const QWidget* importer = fiche->findChild<QWidget*>("BtnImporter");
  ASSERT_NE(separateurs, nullptr);
  EXPECT_GE(fiche->width(), separateurs->minimumSizeHint().width());
  EXPECT_GE(fiche->height(), importer->mapTo(fiche.get(), QPoint(0, importer->height())).y());
  EXPECT_LT(fiche->minimumHeight(), 400);
}

}  // namespace
}  // namespace vt
