// The export reached from the program's "Fichier" menu on the teachers tab:
// "Export ASCII..." opens the export screen on the teachers, which writes
// them with ";" and a heading, then as a dBase table, both read back by
// Python; "Copier la liste dans le presse-papier" puts the list shown there,
// its columns in their order, with a heading and tabs. From the services
// display it writes that display's rows; from the general planning it opens
// on the kind of its rows.
#include "tests/AttenteQt.h"
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTemporaryDir>

#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/export/FicheExport.h"
#include "screens/curriculum/services/AffichageServices.h"
#include "screens/planning/plannings/PlanningGeneral.h"
#include "tests/app/ImportALaSourisEssai.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/exchange/OutilsEssai.h"
#include "tests/exchange/export/ClicListeChamps.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class ExportDuProgramme : public ListeProfesseurs {
 protected:
  static void Bouton(TFicheExport& f, const char* nom) {
    auto* b = f.findChild<QAbstractButton*>(nom);
    ASSERT_NE(b, nullptr) << nom;
    // Clicked as the keyboard's space bar clicks it: a mouse click's
    // release would still be under way while the message it opens waits.
    ASSERT_TRUE(b->isEnabled()) << nom;
    b->click();
  }
};

TEST_F(ExportDuProgramme, EnseignantsEnTexteEtEnDBase) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  QAction* commande = Commande("CmdExportASCII");
  ASSERT_NE(commande, nullptr);
  DossierTemporaire dossier;
  int32_t donnee = -1;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheExport*>(w);
    if (!f) return;
    donnee = f->DonneeCourante();
    // The screen stays open after an export, for the second one.
    if (f->findChild<QCheckBox*>("CheckBoxFermerExport")->isChecked()) Bouton(*f, "CheckBoxFermerExport");
    f->DemanderFichierExport = [&](const std::string&) { return dossier / "enseignants"; };
    Bouton(*f, "BtnAucun");
    for (const char* nom : {"ColProfCode", "ColProfNom"}) {
      auto* l = f->findChild<TListeChamps*>("ListChampsDisponibles");
      const std::string libelle = ListeDonneesImportExport().ChercherDonnee(DIE_Professeurs)->ChercherChampParNom(nom)->Libelle;
      EXPECT_TRUE(CliquerChamp(l, QString::fromStdString(libelle))) << libelle;
      Bouton(*f, "BtnAjouterChamps");
    }
    Bouton(*f, "RBExportTexteAvecSeparateur");
    Bouton(*f, "RBSeparateurPointVirgule");
    Bouton(*f, "CBChampsPremiereLigne");
    vt::essai::GarderCapture(f->grab(), "export-ascii.png");
    // Each export ends on its message, answered before the screen takes
    // a click again.
    Bouton(*f, "BtnExporter");
    VT_ATTENDRE_VRAI(QApplication::activeModalWidget() == f, 5000);
    Bouton(*f, "RBExportDBase");
    Bouton(*f, "BtnExporter");
    VT_ATTENDRE_VRAI(QApplication::activeModalWidget() == f, 5000);
    Bouton(*f, "ButtonFermer");
  }});
  Choisir(ecran_, commande->objectName().toUtf8().constData());
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  Attendre();
  EXPECT_EQ(donnee, DIE_Professeurs);
  EXPECT_EQ(std::count(messages.begin(), messages.end(), TraduireCle("EcrExportExportTermine")), 2)
      << (messages.empty() ? std::string("no message") : messages.back());

  TCardinalDynArray professeurs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
  const std::string texte = Python("import csv\n"
                                   "with open('" + (dossier / "enseignants.TXT") +
                                       "', encoding='cp1252', newline='') as f:\n"
                                       "  l = list(csv.reader(f, delimiter=';'))\n"
                                       "print(len(l), l[0])\n",
                                   dossier);
  EXPECT_EQ(texte, std::to_string(professeurs.size() + 1) + " ['CODE', 'NOM']\n");
  const std::string table = Python("from dbfread import DBF\n"
                                   "t = DBF('" + (dossier / "enseignants.DBF") + "', encoding='cp850')\n"
                                   "print(len(list(t)), t.field_names)\n",
                                   dossier);
  EXPECT_EQ(table, std::to_string(professeurs.size()) + " ['CODE', 'NOM']\n");
  ecran_->close();
}

// The teachers and the courses as dBase tables with the screen's default
// columns (durations, shares, dates among them): dbfread, told nothing of
// the code page, reads every row of both.
TEST_F(ExportDuProgramme, EnseignantsEtCoursEnDBaseLusParDbfread) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  DossierTemporaire dossier;
  CatalogueParDefaut();
  std::string nom = "enseignants";
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheExport*>(w);
    if (!f) return;
    if (f->findChild<QCheckBox*>("CheckBoxFermerExport")->isChecked()) Bouton(*f, "CheckBoxFermerExport");
    f->DemanderFichierExport = [&](const std::string&) { return dossier / nom; };
    Bouton(*f, "RBExportDBase");
    Bouton(*f, "BtnExporter");
    VT_ATTENDRE_VRAI(QApplication::activeModalWidget() == f, 5000);
    nom = "cours";
    ChoisirDonnee(*f, DIE_Cours);
    Bouton(*f, "BtnExporter");
    VT_ATTENDRE_VRAI(QApplication::activeModalWidget() == f, 5000);
    Bouton(*f, "ButtonFermer");
  }});
  Choisir(ecran_, "CmdExportASCII");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  Attendre();
  EXPECT_EQ(std::count(messages.begin(), messages.end(), TraduireCle("EcrExportExportTermine")), 2)
      << (messages.empty() ? std::string("no message") : messages.back());
  TCardinalDynArray professeurs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
  const std::string lu = Python("from dbfread import DBF\n"
                                "for n in ('enseignants', 'cours'):\n"
                                "  t = DBF('" + (dossier / "") + "' + n + '.DBF', load=True)\n"
                                "  types = {f.name: f.type for f in t.fields}\n"
                                "  print(n, len(t.records), len(t.fields) > 10, types.get('NOM', types.get('DUREE')))\n",
                                dossier);
  const std::string cours = lu.substr(lu.find('\n') + 1);
  EXPECT_EQ(lu.substr(0, lu.find('\n') + 1), "enseignants " + std::to_string(professeurs.size()) + " True C\n") << lu;
  EXPECT_EQ(cours.rfind("cours ", 0), 0u) << lu;
  EXPECT_EQ(cours.find("cours 0 "), std::string::npos) << lu;
  CatalogueParDefaut();
  ecran_->close();
}

TEST_F(ExportDuProgramme, ListeAfficheeDansLePressePapier) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  QAction* commande = Commande("CmdExporterVersPressePapier");
  ASSERT_NE(commande, nullptr);
  QApplication::clipboard()->clear();
  Choisir(ecran_, commande->objectName().toUtf8().constData());
  VT_ATTENDRE_VRAI(!QApplication::clipboard()->text().isEmpty(), 10000);
  const QStringList lignes = QApplication::clipboard()->text().split("\r\n", Qt::SkipEmptyParts);
  // The heading names the list's columns of the catalogue, in their order.
  TDonneeImportExport* profs = ListeDonneesImportExport().ChercherDonnee(DIE_Professeurs);
  QStringList entete;
  TQLSkinListe* l = liste->Liste();
  for (int32_t p = 0; p < l->NombreColonnes(); ++p)
    if (TChampImportExport* c = profs->ChercherChampParNom(l->IdentifiantColonneAffichee(p).toStdString()))
      if (!entete.contains(QString::fromStdString(c->NomCourt))) entete << QString::fromStdString(c->NomCourt);
  ASSERT_FALSE(lignes.isEmpty());
  ASSERT_GE(entete.size(), 2);
  EXPECT_EQ(lignes.front(), entete.join('\t'));
  TCardinalDynArray professeurs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
  EXPECT_EQ(size_t(lignes.size()), professeurs.size() + 1);
  ecran_->close();
}

// On the teachers' services display, "Export ASCII..." opens the screen on
// the teachers' services, the kind that display alone may export; its
// default columns write the display's rows as the display shows them: the
// levels' texts, the durations in hours and minutes.
TEST_F(ExportDuProgramme, DepuisLAffichageDesServices) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(CliquerAffichage("SERVICE"));
  TFicheAffichageServices* services = TFicheAffichageServices::Instance();
  ASSERT_NE(services, nullptr);
  // Every line down to the courses.
  services->CliquerNiveau(4);
  Attendre();
  const size_t lignes = services->Affichees().size();
  ASSERT_GT(lignes, 1u);
  QAction* commande = Commande("CmdExportASCII");
  ASSERT_NE(commande, nullptr);
  DossierTemporaire dossier;
  int32_t donnee = -1;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheExport*>(w);
    if (!f) return;
    donnee = f->DonneeCourante();
    vt::essai::GarderCapture(f->grab(), "export-services.png");
    f->DemanderFichierExport = [&](const std::string&) { return dossier / "services"; };
    Bouton(*f, "RBExportTexteAvecSeparateur");
    Bouton(*f, "RBSeparateurPointVirgule");
    if (!f->findChild<QCheckBox*>("CBChampsPremiereLigne")->isChecked()) Bouton(*f, "CBChampsPremiereLigne");
    if (f->findChild<QCheckBox*>("CheckBoxFermerExport")->isChecked()) Bouton(*f, "CheckBoxFermerExport");
    Bouton(*f, "BtnExporter");
    VT_ATTENDRE_VRAI(QApplication::activeModalWidget() == f, 5000);
    Bouton(*f, "ButtonFermer");
  }});
  Choisir(ecran_, commande->objectName().toUtf8().constData());
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  Attendre();
  EXPECT_EQ(donnee, DIE_ServicesProfs);
  EXPECT_EQ(std::count(messages.begin(), messages.end(), TraduireCle("EcrExportExportTermine")), 1)
      << (messages.empty() ? std::string("no message") : messages.back());

  const std::string json = Python("import csv, json, sys\n"
                                  "with open('" + (dossier / "services.TXT") +
                                      "', encoding='cp1252', newline='') as f:\n"
                                      "  sys.stdout.write(json.dumps(list(csv.reader(f, delimiter=';'))))\n",
                                  dossier);
  const QJsonArray lus = QJsonDocument::fromJson(QByteArray::fromStdString(json)).array();
  ASSERT_EQ(size_t(lus.size()), lignes + 1) << json.substr(0, 300);
  const QJsonArray entete = lus.at(0).toArray();
  TDonneeImportExport* d = ListeDonneesImportExport().ChercherDonnee(DIE_ServicesProfs);
  const auto indice = [&](const char* nom) {
    const QString court = QString::fromStdString(d->ChercherChampParNom(nom)->NomCourt);
    for (qsizetype i = 0; i < entete.size(); ++i)
      if (entete.at(i).toString() == court) return int(i);
    return -1;
  };
  size_t enseignants = 0, durees = 0;
  for (const char* nom : {"ColFamilleSP", "ColProfesseurSP", "ColMatiereSP", "ColDiplomeSP", "ColDureeTotaleSP"}) {
    const int k = indice(nom);
    ASSERT_GE(k, 0) << nom;
    for (size_t i = 0; i < lignes; ++i) {
      QString attendu = services->Cellule(int32_t(i), nom);
      // The display writes its hours "12h30", the export "12:30".
      if (std::string(nom) == "ColDureeTotaleSP") attendu.replace('h', ':');
      const QString ecrit = lus.at(qsizetype(i + 1)).toArray().at(k).toString();
      EXPECT_EQ(ecrit, attendu) << nom << " row " << i;
      enseignants += std::string(nom) == "ColProfesseurSP" && !ecrit.isEmpty();
      durees += std::string(nom) == "ColDureeTotaleSP" && !ecrit.isEmpty();
    }
  }
  EXPECT_GT(enseignants, 0u);
  EXPECT_GT(durees, 0u);
  // The level is kept for the run: the rubric totals again, as at first.
  services->CliquerNiveau(1);
  ecran_->close();
}

// On the courses tab's general planning the screen opens on the kind of the
// resources of its rows: the teachers while they are all teachers, the
// subjects once they mix kinds.
TEST_F(ExportDuProgramme, DepuisLePlanningGeneral) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.COURS.PLANNINGRESS"));
  Attendre();
  TFicheAffichagePlanningGeneral* general = TFicheAffichagePlanningGeneral::Instance();
  ASSERT_NE(general, nullptr);
  general->Vider();
  const auto donnee = [&] {
    int32_t d = -1;
    TRepondeur repondeur({[&](QWidget* w) {
      if (auto* f = qobject_cast<TFicheExport*>(w)) {
        d = f->DonneeCourante();
        Bouton(*f, "ButtonFermer");
      }
    }});
    Choisir(ecran_, "CmdExportASCII");
    EXPECT_TRUE(QTest::qWaitFor([&] { return repondeur.Fini() && !QApplication::activeModalWidget(); }, 20000));
    Attendre();
    return d;
  };
  TCardinalDynArray professeurs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
  ASSERT_FALSE(professeurs.empty());
  ASSERT_TRUE(general->AjouterRessourcePlanning(professeurs.front()));
  Attendre();
  EXPECT_EQ(donnee(), DIE_Professeurs);
  bool autre = false;
  for (TypeGenreRessource g : {TypeGenreRessource::Salle, TypeGenreRessource::Classe}) {
    TCardinalDynArray ressources;
    ListeRessourcesDuGenreHorsDefaut(g, ressources);
    for (size_t i = 0; i < ressources.size() && !autre; ++i) autre = general->AjouterRessourcePlanning(ressources[i]);
  }
  ASSERT_TRUE(autre) << "a room or a diploma in the planning";
  Attendre();
  EXPECT_EQ(donnee(), DIE_Matieres);
  general->Vider();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
