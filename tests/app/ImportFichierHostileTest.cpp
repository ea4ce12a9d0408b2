// The import screen reached from the Fichier menu with the mouse, on hostile
// files, one table of them: each file chosen in the file dialogue, the kind
// chosen in its list, the separator ticked and the file's columns given
// their fields from the preview's column menu, as a planner does, then
// imported. The base and what the planner is told are checked after each:
// - an empty file and a binary one are named for what they are, at the
//   preview and again at "Importer", never asked for their columns;
// - course lines whose duration does not read create nothing (neither
//   their subject nor their teacher), the report names them with why, and
//   a sound line beside them is imported whole;
// - UTF-16 (either byte order, with its mark) and UTF-8 (with or without
//   its mark) read as written; CR alone ends a line;
// - the report names each refused line with its reason and each value
//   corrected.
// The files that the unattended teacher import may meet (an empty one, a
// binary one, one of teacher lines shorter than its format or without a
// name) are also set as that import's file from the Fichier menu and run at
// a save: what it refused is one line of the main window's status bar (a
// failure told on several lines once came apart into pieces shown last
// first), which the planner's click takes away, and the other lines are
// imported.

#include "tests/AttenteQt.h"
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <utility>
#include <vector>

#include <QStatusBar>

#include "app/EchecsEchanges.h"
#include "base/product/SupNetBase.h"
#include "data/ressources/AccesRessources.h"
#include "exchange/autoimport/rules/ImportAutomatiqueProfesseurs.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/import/ApercuImport.h"
#include "exchange/import/FicheImport.h"
#include "exchange/import/rules/ImportCours.h"
#include "exchange/import/rules/ImportMatieres.h"
#include "exchange/import/rules/LignesImport.h"
#include "exchange/import/rules/RapportImport.h"
#include "tests/app/ImportAutomatiqueEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/legacy/Registre.h"
#include "tests/Captures.h"
#include "tests/app/ImportALaSourisEssai.h"

namespace vt {
namespace {

void ClicEn(QWidget* w, QPoint point) { QTest::mouseClick(w, Qt::LeftButton, {}, point); }
void ClicAuCentre(QWidget* w) { ClicEn(w, w->rect().center()); }

// The column's title clicked, then the field chosen in the menu that opens
// under it.
void DonnerChampParLeMenu(TFicheImport& fiche, int32_t colonne, int32_t numero) {
  // The preview is the program's skinned list: its title row takes the click.
  auto* grille = qobject_cast<TGrilleApercuImport*>(fiche.findChild<TQLSkinListe*>("AffListe"));
  ASSERT_NE(grille, nullptr);
  ASSERT_LE(colonne, grille->Contenu().NombreColonnes()) << colonne;
  ClicEn(grille->Liste()->viewport(), grille->RectangleCellule(-1, colonne - 1).center());
  TMenuChoixColonne* menu = fiche.Menu();
  VT_ATTENDRE_VRAI(menu->isVisible(), 3000);
  QAction* action = menu->Action(numero);
  ASSERT_NE(action, nullptr) << numero;
  ASSERT_TRUE(action->isVisible()) << numero;
  ClicEn(menu, menu->actionGeometry(action).center());
  VT_ATTENDRE_VRAI(!menu->isVisible(), 3000);
}

std::string Utf16AvecMarque(const std::string& ascii, bool grosBout) {
  std::string r = grosBout ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : ascii) r += grosBout ? std::string{'\0', c} : std::string{c, '\0'};
  return r;
}

class ImportFichierHostile : public essai::SessionImportAutomatique {
 protected:
  // The file set as the unattended teacher import's, on saving; the base
  // saved; the status bar's line read, then clicked away.
  void ImporterALEnregistrement(TEcranPrincipal* ecran, const std::string& nom, const std::string& fichier,
                                const std::vector<std::string>& dansLaLigne) {
    // The settings window's own word on a file it is given is not what is
    // tried here.
    auto& dialogues = TFicheImportAutomatique::Dialogues();
    const auto signaler = dialogues.Signaler;
    dialogues.Signaler = [](const std::string&, const std::string&) {};
    ReglerImportAutomatique(ecran, fichier);
    dialogues.Signaler = signaler;
    SupBaseCourante()->MarquerModifie();
    Choisir(ecran, "CmdEnregistrer");
    QStatusBar* barre = ecran->findChild<QStatusBar*>();
    VT_ATTENDRE_VRAI(barre && barre->isVisible(), 10000);
    auto* ligne = barre->findChild<QPushButton*>("EchecsEchanges");
    ASSERT_NE(ligne, nullptr);
    const std::string texte = ligne->text().toStdString();
    EXPECT_EQ(texte.rfind(ImportAuto_RS_Echange.Texte() + " : ", 0), 0u) << texte;
    for (const std::string& attendu : dansLaLigne) EXPECT_NE(texte.find(attendu), std::string::npos) << texte;
    EXPECT_EQ(texte.find('\n'), std::string::npos) << texte;
    EXPECT_EQ(EchecsEchangesNonVus().size(), 1u);
    vt::essai::GarderCapture(ecran->grab(), QString::fromStdString("programme-import-automatique-" + nom + ".png"));
    ClicEn(ligne, QPoint(10, ligne->height() / 2));
    QApplication::processEvents();
    EXPECT_TRUE(EchecsEchangesNonVus().empty());
  }
};

TEST_F(ImportFichierHostile, LeFichierEstNommePourCeQuIlEst) {
  essai::Programme programme;
  TEcranPrincipal* ecran = OuvrirSession(programme);
  ASSERT_NE(ecran, nullptr);
  struct Cas {
    const char* nom;
    std::string contenu;
    int32_t type = DIE_Matieres;
    // (column, field) as the planner gives them.
    std::vector<std::pair<int32_t, int32_t>> colonnes = {};
    // The file's own message, said at the preview and again at "Importer".
    std::string message = {};
    std::vector<std::string> dansLesMessages = {}, horsDesMessages = {};
    std::vector<std::string> matieres = {}, sansMatieres = {}, sansProfesseurs = {}, professeurs = {};
    // Through the import screen; as the unattended teacher import's file,
    // with what its line of the status bar says.
    bool manuel = true, automatique = false;
    std::vector<std::string> dansLaLigne = {};
    std::vector<std::pair<std::string, std::string>> professeursImportes = {};
  };
  const std::string duree = EcrImportErreurLigneIgnoreeDureeCours.Texte();
  const std::string ligne = " - " + EcrImportLigneNumero.Texte() + " ";
  // Subject files give the label first, then the code.
  const std::vector<std::pair<int32_t, int32_t>> libelleCode = {{1, 3}, {2, 2}};
  const Cas cas[] = {
      {.nom = "vide.txt", .contenu = "", .message = EcrImportFormatFichierVide.Texte(), .automatique = true,
       .dansLaLigne = {"vide.txt"}},
      {.nom = "binaire.txt",
       .contenu = std::string("PK\x03\x04\0\0\x14\0", 8) + "\xFF\xFE\x01",
       .message = EcrImportFormatFichierIllisible.Texte(),
       .automatique = true,
       .dansLaLigne = {"binaire.txt"}},
      // The name or the identifier is all a teacher line must give: line 2
      // gives neither, line 3 stops before the name; line 4, as short, has it.
      {.nom = "enseignants-partiels.txt",
       .contenu = "M.\tDUR\tDurand\t\tJean\nMme\t\t\t\t\t\t\t\t\tx@ecole.fr\nM.\tPET\nM.\tBER\tBernard\n",
       .manuel = false,
       .automatique = true,
       .dansLaLigne = {"2 ligne", " - " + EcrImportLignesNumeros.Texte() + " 2, 3 : " + EcrImportNomRessourceIdentVide.Texte()},
       .professeursImportes = {{"Durand", "Jean"}, {"Bernard", ""}}},
      {.nom = "cours-durees.txt",
       .contenu = "Maths;DUPONT;Lx\r\nPhysique;MARTIN;L100\r\nChimie;PETIT;L999\r\nHistoire;LEROY;1h00\r\n",
       .type = DIE_Cours,
       .colonnes = {{1, 6}, {2, 28}, {3, 2}},
       .dansLesMessages = {" - " + EcrImportLignesNumeros.Texte() + " 1 " + EcrImportLignesJusquA.Texte() + " 3 : " +
                               duree,
                           " - 1 cours a été créé"},
       // A refused line's values are not listed as corrected.
       .horsDesMessages = {"\u00AB Lx \u00BB", "\u00AB L100 \u00BB", EcrImportValeursCorrigees.Texte()},
       .matieres = {"Histoire"},
       .sansMatieres = {"Maths", "Physique", "Chimie"},
       .sansProfesseurs = {"DUPONT", "MARTIN", "PETIT"},
       .professeurs = {"LEROY"}},
      {.nom = "utf16-petit-bout.txt",
       .contenu = Utf16AvecMarque("Maths;M1\r\n", false),
       .colonnes = libelleCode,
       .matieres = {"Maths"}},
      {.nom = "utf16-gros-bout.txt", .contenu = Utf16AvecMarque("Physique;P1\r\n", true), .colonnes = libelleCode,
       .matieres = {"Physique"}},
      {.nom = "utf8-marque.txt",
       .contenu = "\xEF\xBB\xBF" "\xC3\x89" "conomie;E1\r\n",
       .colonnes = libelleCode,
       .matieres = {"\xC3\x89" "conomie"}},
      {.nom = "utf8-sans-marque.txt",
       .contenu = "G\xC3\xA9ographie;E2\n",
       .colonnes = libelleCode,
       .matieres = {"G\xC3\xA9ographie"},
       .sansMatieres = {"G\xC3\x83\xC2\xA9ographie"}},
      {.nom = "cr-seul.txt",
       .contenu = "Anglais;A1\rAllemand;A2\rArabe;A3\r",
       .colonnes = libelleCode,
       .dansLesMessages = {" - 3 matières ont été créées"},
       .matieres = {"Anglais", "Allemand", "Arabe"}},
      {.nom = "refus-et-corrections.txt",
       .contenu = std::string(31, 'x') + ";C1\r\n;\r\n",
       .colonnes = libelleCode,
       .dansLesMessages = {EcrImportValeursCorrigees.Texte(), ligne + "1, " + EcrImportColonne.Texte() + " 1 ",
                           ligne + "2 : " + EcrImportErreurLigneIgnoreeMatiereOuIdentVide.Texte()},
       .matieres = {std::string(30, 'x')}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string fichier = Chemin(c.nom);
    std::ofstream(fichier, std::ios::binary) << c.contenu;
    if (c.automatique) ImporterALEnregistrement(ecran, c.nom, fichier, c.dansLaLigne);
    for (const auto& [nom, prenom] : c.professeursImportes)
      EXPECT_TRUE(ChercherRessourceParNomPrenom(TypeGenreRessource::Professeur, nom, prenom)) << nom;
    if (!c.manuel) continue;
    messages.clear();
    TRegistre().EcrireChaine("Session", "Fichier Import", fichier);
    size_t avantImporter = 0;
    TRepondeur repondeur({[&](QWidget* w) {
                            // The dialogue stands on the file last chosen; Return takes it.
                            auto* d = qobject_cast<QFileDialog*>(w);
                            ASSERT_NE(d, nullptr);
                            QTest::keyClick(d, Qt::Key_Return);
                          },
                          [&](QWidget* w) {
                            QPointer<TFicheImport> f = qobject_cast<TFicheImport*>(w);
                            ASSERT_NE(f, nullptr);
                            if (!c.colonnes.empty()) {
                              essai::ChoisirDonnee(*f, c.type);
                              ClicAuCentre(f->findChild<QRadioButton*>("SelPointVirgule"));
                              for (auto [colonne, champ] : c.colonnes) DonnerChampParLeMenu(*f, colonne, c.type * 256 + champ);
                              // The preview as the columns were given, before the run.
                              vt::essai::GarderCapture(f->grab(), QString(c.nom) + "-apercu.png");
                            }
                            avantImporter = messages.size();
                            ClicAuCentre(f->findChild<QPushButton*>("BtnImporter"));
                            QApplication::processEvents();
                            if (f && f->isVisible()) vt::essai::GarderCapture(f->grab(), QString(c.nom) + ".png");
                            // "Fermer après l'import" may have closed it.
                            if (f && f->isVisible()) ClicAuCentre(f->findChild<QPushButton*>("BtnFermer"));
                          }});
    Choisir(ecran, "CmdImportASCII");
    VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
    std::string tout;
    for (const std::string& m : messages) tout += m + "\n";
    if (!c.message.empty()) {
      // Told at the preview, and again at "Importer" in place of the columns.
      const std::string attendu = c.message.substr(0, c.message.find("%s"));
      ASSERT_GE(messages.size(), 2u) << tout;
      EXPECT_EQ(messages[0].rfind(attendu, 0), 0u) << messages[0];
      EXPECT_NE(messages[0].find(c.nom), std::string::npos) << messages[0];
      ASSERT_GT(messages.size(), avantImporter) << tout;
      EXPECT_EQ(messages.back(), messages[0]) << tout;
    }
    for (const std::string& m : messages) EXPECT_EQ(m.find(EcrImportMessageBtnImporter1.Texte()), std::string::npos) << m;
    for (const std::string& attendu : c.dansLesMessages) EXPECT_NE(tout.find(attendu), std::string::npos) << attendu << "\n" << tout;
    for (const std::string& exclu : c.horsDesMessages) EXPECT_EQ(tout.find(exclu), std::string::npos) << exclu << "\n" << tout;
    for (const std::string& m : c.matieres) EXPECT_TRUE(BaseImportParDefaut().ExisteMatiereDeLibelle(m)) << m << "\n" << tout;
    for (const std::string& m : c.sansMatieres) EXPECT_FALSE(BaseImportParDefaut().ExisteMatiereDeLibelle(m)) << m;
    for (const std::string& p : c.professeurs)
      EXPECT_TRUE(ChercherRessourceNommee(TypeGenreRessource::Professeur, "", p, "")) << p << "\n" << tout;
    for (const std::string& p : c.sansProfesseurs)
      EXPECT_FALSE(ChercherRessourceNommee(TypeGenreRessource::Professeur, "", p, "")) << p;
  }
  ecran->close();
}

}  // namespace
}  // namespace vt
