// The export screen offscreen on a small base of teachers, driven by its
// named controls: the kind it opens on, its default paths, its option rules,
// the field moves with the preview, and the files it writes, read back by
// Python (csv in Windows-1252, dbfread).

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <deque>

#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/export/FicheExport.h"
#include "exchange/export/ListeChamps.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "tests/data/ressources/BaseRessources.h"
#include "tests/exchange/export/ClicListeChamps.h"
#include "tests/exchange/OutilsEssai.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/legacy/Registre.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt {
namespace {

using G = TypeGenreRessource;

class FicheExport : public essai::BaseRessources {
 protected:
  void SetUp() override {
    BaseRessources::SetUp();
    ASSERT_TRUE(reglages_.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, reglages_.filePath("utilisateur"));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, reglages_.filePath("machine"));
    ancienneBoite_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t,
                                                     int32_t, int32_t, TObject*, uint32_t boutons, uint8_t) {
      messages.push_back(texte);
      if (boutons == BD_OK || reponses.empty()) return BD_ReponseOK;
      const int32_t r = reponses.front();
      reponses.pop_front();
      return r;
    });
    Onglet("PROFESSEURS");
    Reinitialiser();
  }
  // The catalogue's options and default positions, whatever a test left.
  static void Reinitialiser() {
    TListeDonneesImportExportVT& liste = ListeDonneesImportExport();
    liste.Reinitialiser();
    for (int32_t i = 1; i <= liste.NombreDonnees(GIE_Export); ++i)
      liste.NiemeDonnee(GIE_Export, i)->ReinitialiserPositions(true);
  }
  void TearDown() override {
    InstallerBoiteDeDialogue(ancienneBoite_);
    PortAffichageCourant().NomOngletCourant = {};
    PortsColonnesProduit().NomAffichageCourant = {};
    Reinitialiser();
    BaseRessources::TearDown();
  }

  void Onglet(std::string onglet, std::string affichage = "LISTE") {
    PortAffichageCourant().NomOngletCourant = [onglet] { return onglet; };
    PortsColonnesProduit().NomAffichageCourant = [affichage] { return affichage; };
  }
  // A teacher shown and extracted in the teachers' list.
  uint32_t Professeur(const std::string& nom, const std::string& code, const std::string& prenom = "") {
    const uint32_t n = Creer(G::Professeur, nom, code, prenom);
    if (!ExisteRelationEntreRessources(n, n)) Lier(n, n);
    for (uint32_t rang = 1, total = XiNombre(XiRelationRessources); rang <= total; ++rang) {
      TypeRelationRessourcesXi l{};
      const uint32_t lien = XiLireRang(XiRelationRessources, 0, rang, &l);
      l.visible = l.deplie = 1;
      XiModifierArticle(XiRelationRessources, lien, &l);
    }
    return n;
  }
  // The screen as the menu opens it, shown.
  std::unique_ptr<TFicheExport> Ecran(uint8_t mode = 0) {
    auto f = std::make_unique<TFicheExport>();
    f->InitialiserExport(mode);
    f->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    return f;
  }
  template <class T>
  static T* Controle(TFicheExport& f, const char* nom) {
    T* c = f.findChild<T*>(nom);
    EXPECT_NE(c, nullptr) << nom;
    return c;
  }
  static void Cliquer(TFicheExport& f, const char* nom) {
    // A button, or an arrow on a list's bar.
    QWidget* b = Controle<QWidget>(f, nom);
    ASSERT_TRUE(b->isEnabled()) << nom;
    // Near its left edge: a check box or radio button takes a click on its
    // mark and text only.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(std::min(10, b->width() / 2), b->height() / 2));
  }
  // The field of that caption selected in a list of the screen.
  static void Selectionner(TFicheExport& f, const char* liste, const std::string& libelle) {
    TListeChamps* l = Controle<TListeChamps>(f, liste);
    ASSERT_EQ(TextesChamps(l).count(QString::fromStdString(libelle)), 1) << libelle;
    ASSERT_TRUE(CliquerChamp(l, QString::fromStdString(libelle))) << libelle;
  }
  static QStringList Textes(TListeChamps* l) { return TextesChamps(l); }
  static std::string LibelleChamp(int32_t donnee, const char* nom) {
    return ListeDonneesImportExport().ChercherDonnee(donnee)->ChercherChampParNom(nom)->Libelle;
  }
  // Code, name and first name to export, with ";" and a heading.
  void CodeNomPrenomAvecEntete(TFicheExport& f) {
    Cliquer(f, "BtnAucun");
    for (const char* nom : {"ColProfCode", "ColProfNom", "ColProfPrenom"}) {
      Selectionner(f, "ListChampsDisponibles", LibelleChamp(DIE_Professeurs, nom));
      Cliquer(f, "BtnAjouterChamps");
    }
    Cliquer(f, "RBExportTexteAvecSeparateur");
    Cliquer(f, "RBSeparateurPointVirgule");
    Cliquer(f, "CBChampsPremiereLigne");
  }
  QStringList Apercu(TFicheExport& f) { return Controle<TListeApercuExport>(f, "AffListe")->Lignes(); }

  QTemporaryDir reglages_;
  TBoiteDeDialogue ancienneBoite_;
  std::vector<std::string> messages;
  std::deque<int32_t> reponses;
};

// The kind the screen opens on follows the main window's tab (the statutory
// base by its display); a planning gives the kind of the resources it shows,
// the subjects for any other (the courses tab's general planning without
// rows); a kind the screen does not offer gives the first.
TEST_F(FicheExport, DonneeDeLaFenetrePrincipale) {
  struct Cas {
    const char* onglet;
    const char* affichage;
    int32_t donnee;
  };
  for (const Cas& c : {Cas{"PROFESSEURS", "LISTE", DIE_Professeurs}, Cas{"PROFESSEURS", "CFABASESTATUTAIRE", DIE_BaseStatutaire},
                       Cas{"SALLES", "LISTE", DIE_Salles}, Cas{"COURS", "LISTE", DIE_Cours},
                       Cas{"CLASSES", "LISTE", DIE_Diplomes}, Cas{"GROUPES", "LISTE", DIE_Groupes},
                       Cas{"ETUDIANTS", "LISTE", DIE_Matieres}, Cas{"MATIERES", "LISTE", DIE_Matieres},
                       Cas{"CLASSES", "PLANNINGJOUR", DIE_Diplomes}, Cas{"SALLES", "PLANNINGHEBDO", DIE_Salles},
                       Cas{"PROFESSEURS", "PLANNINGRESS", DIE_Professeurs}, Cas{"COURS", "PLANNINGRESS", DIE_Matieres}}) {
    Onglet(c.onglet, c.affichage);
    auto f = Ecran();
    EXPECT_EQ(f->DonneeCourante(), c.donnee) << c.onglet << " " << c.affichage;
    EXPECT_EQ(Controle<QComboBox>(*f, "CBTypeDonnees")->currentData().toInt(), c.donnee);
  }
  // Students managed one by one: their kind is offered and taken.
  TypePortRessources port = PortRessources();
  port.GestionParEleves = [] { return true; };
  InstallerPortRessources(port);
  Onglet("ETUDIANTS");
  EXPECT_EQ(Ecran()->DonneeCourante(), DIE_Eleves);
}

// Without settings the export file is in the base's folder under the kind's
// name and the format is "Defaut"; the settings' values are taken otherwise.
TEST_F(FicheExport, CheminsParDefautEtRegistre) {
  const std::string dossier = std::filesystem::path(Chemin("Base.vlt")).parent_path().string();
  {
    auto f = Ecran();
    EXPECT_EQ(f->FichierExport(), dossier + "/EXP_ENS");
    EXPECT_EQ(f->FichierFormat(), dossier + "/Defaut.FEX");
    EXPECT_EQ(Controle<QLabel>(*f, "LabelNomFichierFormat")->text(), "Defaut");
    EXPECT_FALSE(f->ParametresModifies());
  }
  // A saved format is loaded at opening, the last export file proposed.
  {
    TListeDonneesImportExportVT& liste = ListeDonneesImportExport();
    liste.TypeFormat = 2;
    liste.Separateur = ';';
    ASSERT_TRUE(liste.SauverFormat(GIE_Export, dossier + "/Mien.FEX"));
    liste.Reinitialiser();
  }
  TRegistre registre;
  registre.EcrireChaine("Session", "Format Export", dossier + "/Mien.FEX");
  registre.EcrireChaine("Session", "Fichier Export", dossier + "/sorties/profs.txt");
  auto f = Ecran();
  EXPECT_EQ(Controle<QLabel>(*f, "LabelNomFichierFormat")->text(), "Mien");
  EXPECT_TRUE(Controle<QRadioButton>(*f, "RBSeparateurPointVirgule")->isChecked());
  EXPECT_EQ(f->FichierExport(), dossier + "/sorties/EXP_ENS");
}

// A comma cannot part decimal durations: each choice disables the other,
// and a format where both meet takes the tab.
TEST_F(FicheExport, VirguleEtDureesDecimales) {
  auto f = Ecran();
  Cliquer(*f, "RBExportTexteAvecSeparateur");
  Cliquer(*f, "RBSeparateurVirgule");
  EXPECT_FALSE(Controle<QCheckBox>(*f, "CBDureeEnDecimales")->isEnabled());
  Cliquer(*f, "RBSeparateurPointVirgule");
  Cliquer(*f, "CBDureeEnDecimales");
  EXPECT_FALSE(Controle<QRadioButton>(*f, "RBSeparateurVirgule")->isEnabled());

  TListeDonneesImportExportVT& liste = ListeDonneesImportExport();
  liste.Separateur = ',';
  liste.DureesEnDecimal = true;
  const std::string format = Chemin("Mixte.FEX");
  ASSERT_TRUE(liste.SauverFormat(GIE_Export, format));
  f->DemanderFichierFormat = [&](bool, const std::string&) { return format; };
  Cliquer(*f, "BtnLoadFormat");
  EXPECT_TRUE(Controle<QRadioButton>(*f, "RBSeparateurTabulation")->isChecked());
  EXPECT_EQ(liste.Separateur, '\t');
  // Fixed widths: no separator to choose.
  Cliquer(*f, "RBExportTexteFixe");
  EXPECT_FALSE(Controle<QRadioButton>(*f, "RBSeparateurTabulation")->isEnabled());
}

// One line per family is offered only while the family column is exported,
// and unticked when it goes.
TEST_F(FicheExport, CaseFamillesSuitLaColonne) {
  auto f = Ecran();
  QCheckBox* familles = Controle<QCheckBox>(*f, "CBExporterToutesFamilles");
  Cliquer(*f, "BtnAucun");
  EXPECT_FALSE(familles->isEnabled());
  Selectionner(*f, "ListChampsDisponibles", LibelleChamp(DIE_Professeurs, "ColProfFamille"));
  Cliquer(*f, "BtnAjouterChamps");
  ASSERT_TRUE(familles->isEnabled());
  Cliquer(*f, "CBExporterToutesFamilles");
  EXPECT_TRUE(ListeDonneesImportExport().ExportToutesFamilles);
  Selectionner(*f, "ListChampsAExporter", LibelleChamp(DIE_Professeurs, "ColProfFamille"));
  Cliquer(*f, "BtnSupprimerChamps");
  EXPECT_FALSE(familles->isEnabled());
  EXPECT_FALSE(familles->isChecked());
  EXPECT_FALSE(ListeDonneesImportExport().ExportToutesFamilles);
}

// Cap Valley forces the courses' eight columns, the tab and its options;
// unticked, the positions stay but for its own codes, offered no more. The teachers' names follow their boxes.
TEST_F(FicheExport, CapValleyEtNomsEnseignants) {
  Onglet("COURS");
  auto f = Ecran();
  ASSERT_EQ(f->DonneeCourante(), DIE_Cours);
  TListeChamps* aExporter = Controle<TListeChamps>(*f, "ListChampsAExporter");
  Cliquer(*f, "CheckBoxExportCapValley");
  TListeDonneesImportExportVT& liste = ListeDonneesImportExport();
  const QStringList huit = Textes(aExporter);
  ASSERT_EQ(huit.size(), 8);
  EXPECT_EQ(huit.back().toStdString(), TraduireCle("SupExporDefColCODETDOPTIONCV"));
  EXPECT_EQ(liste.TypeFormat, 2);
  EXPECT_EQ(liste.Separateur, '\t');
  EXPECT_TRUE(liste.CoursDeployes && liste.CoursParSeance);
  EXPECT_FALSE(liste.AvecEntete || liste.DureesEnDecimal || liste.NomsComplets);
  EXPECT_EQ(liste.FormatNomsProfs, 1);
  // Unticked: the positions stay, the two Cap Valley codes are no longer
  // offered.
  Cliquer(*f, "CheckBoxExportCapValley");
  EXPECT_EQ(Textes(aExporter), huit.mid(0, 6));

  struct Cas {
    bool civilite, prenom;
    uint8_t format;
  };
  for (const Cas& c : {Cas{true, true, 3}, Cas{true, false, 2}, Cas{false, true, 1}, Cas{false, false, 0}}) {
    Controle<QCheckBox>(*f, "CBNomsProfsAvecCivilite")->setChecked(!c.civilite);
    Controle<QCheckBox>(*f, "CBNomsProfsAvecPrenom")->setChecked(c.prenom);
    Cliquer(*f, "CBNomsProfsAvecCivilite");
    EXPECT_EQ(liste.FormatNomsProfs, c.format);
  }
  EXPECT_FALSE(Controle<QCheckBox>(*f, "CBNomsProfsAvecNom")->isEnabled());
}

// Field moves rebuild the preview at once: the heading, then the rows;
// the arrows swap, "<<" closes the gap. The dBase preview always has its
// heading.
TEST_F(FicheExport, DeplacementsEtApercu) {
  Professeur("Lovelace", "ADA", "Ada");
  Professeur("Hopper", "GRACE", "Grace");
  auto f = Ecran();
  CodeNomPrenomAvecEntete(*f);
  EXPECT_TRUE(f->ParametresModifies());
  EXPECT_EQ(Apercu(*f), (QStringList{"CODE;NOM;PRENOM", "ADA;Lovelace;Ada", "GRACE;Hopper;Grace"}));
  (void)vt::essai::GarderCapture(f->grab(), "export.png");

  Selectionner(*f, "ListChampsAExporter", LibelleChamp(DIE_Professeurs, "ColProfPrenom"));
  Cliquer(*f, "BtnMonter");
  EXPECT_EQ(Controle<TListeChamps>(*f, "ListChampsAExporter")->Courante(), 1);
  EXPECT_EQ(Apercu(*f).front(), "CODE;PRENOM;NOM");
  Selectionner(*f, "ListChampsAExporter", LibelleChamp(DIE_Professeurs, "ColProfCode"));
  Cliquer(*f, "BtnSupprimerChamps");
  EXPECT_EQ(Apercu(*f), (QStringList{"PRENOM;NOM", "Ada;Lovelace", "Grace;Hopper"}));
  Cliquer(*f, "RBSeparateurTabulation");
  EXPECT_EQ(Apercu(*f).at(1), "Ada->Lovelace");

  Cliquer(*f, "CBChampsPremiereLigne");
  Cliquer(*f, "RBExportDBase");
  EXPECT_FALSE(Controle<QCheckBox>(*f, "CBChampsPremiereLigne")->isVisible());
  EXPECT_EQ(Apercu(*f).size(), 3);
  EXPECT_TRUE(Apercu(*f).front().startsWith("PRENOM")) << Apercu(*f).front().toStdString();

  Cliquer(*f, "BtnAucun");
  EXPECT_FALSE(Controle<TQLbsSkinButton>(*f, "BtnExporter")->isEnabled());
  EXPECT_FALSE(Controle<QToolButton>(*f, "BtnAucun")->isEnabled());
}

// A teaching-services kind is refused outside its display: the message,
// and the previous kind stays.
TEST_F(FicheExport, ServicesHorsDeLeurAffichage) {
  auto f = Ecran();
  QComboBox* types = Controle<QComboBox>(*f, "CBTypeDonnees");
  types->setCurrentIndex(types->findData(DIE_ServicesProfs));
  EXPECT_EQ(f->DonneeCourante(), DIE_Professeurs);
  EXPECT_EQ(types->currentData().toInt(), DIE_Professeurs);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("enseignant"), std::string::npos) << messages[0];
}

// The files written: ".TXT" appended to another extension, the replace
// question (no keeps the file), a file that cannot be created said, the
// text read back as Windows-1252 by Python's csv, the dBase table by dbfread
// and by shapelib's dbfdump.
TEST_F(FicheExport, FichiersEcritsEtRelus) {
  Professeur("Lovelace", "ADA", "Ada");
  Professeur("Dupré", "HEL", "Hélène");
  auto f = Ecran();
  CodeNomPrenomAvecEntete(*f);
  essai::DossierTemporaire dossier;
  std::string demande = dossier / "profs.csv";
  f->DemanderFichierExport = [&](const std::string&) { return demande; };
  Cliquer(*f, "BtnExporter");
  const std::string texte = dossier / "profs.csv.TXT";
  ASSERT_TRUE(std::filesystem::exists(texte));
  EXPECT_EQ(messages.back(), TraduireCle("EcrExportExportTermine"));
  const std::string lu = essai::Python(
      "import csv\n"
      "with open('" + texte + "', encoding='cp1252', newline='') as f:\n"
      "  for l in csv.reader(f, delimiter=';'): print('|'.join(l))\n",
      dossier);
  EXPECT_EQ(lu, "CODE|NOM|PRENOM\nADA|Lovelace|Ada\nHEL|Dupré|Hélène\n");
  EXPECT_EQ(f->FichierExport(), texte);

  // Asked to replace: no keeps it as it was.
  const std::string avant = essai::LireFichier(texte);
  Selectionner(*f, "ListChampsAExporter", LibelleChamp(DIE_Professeurs, "ColProfPrenom"));
  Cliquer(*f, "BtnSupprimerChamps");
  demande = texte;
  reponses = {7};
  messages.clear();
  Cliquer(*f, "BtnExporter");
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.front().find(texte), std::string::npos) << messages.front();
  EXPECT_EQ(essai::LireFichier(texte), avant);

  // A folder that does not exist: the writer's failure is said.
  demande = dossier / "absent/profs.TXT";
  messages.clear();
  Cliquer(*f, "BtnExporter");
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), TraduireCle("EcrExportFichierDejaOuvert"));
  EXPECT_FALSE(std::filesystem::exists(demande));

  // The dBase table, code page 850, read back by dbfread.
  Cliquer(*f, "RBExportDBase");
  demande = dossier / "profs";
  Cliquer(*f, "BtnExporter");
  const std::string table = dossier / "profs.DBF";
  ASSERT_TRUE(std::filesystem::exists(table));
  const std::string lignes = essai::Python(
      "from dbfread import DBF\n"
      "for r in DBF('" + table + "', encoding='cp850'): print('|'.join(str(v) for v in r.values()))\n",
      dossier);
  EXPECT_EQ(lignes, "ADA|Lovelace\nHEL|Dupré\n");
  // And by shapelib: names, types and widths, the accent in code page 850.
  const essai::TTableDbfdump shapelib = essai::LireAvecDbfdump(table);
  EXPECT_EQ(shapelib.champs, "CODE:C17 NOM:C31");
  ASSERT_EQ(shapelib.enregistrements.size(), 2u);
  EXPECT_EQ(shapelib.enregistrements[0].rfind("ADA", 0), 0u) << shapelib.enregistrements[0];
  EXPECT_NE(shapelib.enregistrements[1].find("Dupr\x82"), std::string::npos) << shapelib.enregistrements[1];
  essai::GarderExport(table);
}

}  // namespace
}  // namespace vt
