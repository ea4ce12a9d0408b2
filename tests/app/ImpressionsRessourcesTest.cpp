// The resource list and sheet prints reached from the program's menu on a
// small base: "Imprimer" of the File menu on a tab's list opens the tab's
// print; run to PDF it writes a file that pdfinfo and qpdf accept, whose
// text holds the rows. Each screen is grabbed for a look.
#include <QCheckBox>
#include <memory>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <filesystem>

#include "data/eleves/SupEleve.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "data/relations/RelationsCours.h"
#include "database/xi/Xi.h"
#include "domain/services/TraitementsCours.h"
#include "printing/DefinitionImpression.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/ListesImpression.h"
#include "printing/Cibles.h"
#include "printing/screens/kinds/EcrImpDiplomeDomaineDePresence.h"
#include "printing/screens/kinds/EcrImpDiplomeEleve.h"
#include "printing/screens/kinds/EcrImpDiplomeListe.h"
#include "printing/screens/kinds/EcrImpEleveDomaineDePresence.h"
#include "printing/screens/kinds/EcrImpEnseignantDomaineDePresence.h"
#include "printing/screens/kinds/EcrImpEquipePedagogique.h"
#include "printing/screens/kinds/EcrImpEleveFicheIdent.h"
#include "printing/screens/kinds/EcrImpEleveListe.h"
#include "printing/screens/kinds/EcrImpEnseignantFicheIdent.h"
#include "printing/screens/kinds/EcrImpEnseignantListe.h"
#include "printing/screens/kinds/EcrImpGroupeEleve.h"
#include "printing/screens/kinds/EcrImpGroupeListe.h"
#include "printing/screens/kinds/EcrImpGroupeParties.h"
#include "printing/screens/kinds/EcrImpSalleListe.h"
#include "printing/screens/kinds/EcrImpEnseignantBaseAnnuStat.h"
#include "printing/screens/kinds/EcrImpEnseignantRealiseParSemaine.h"
#include "printing/screens/kinds/EcrImpEnseignantRecapitulatifAnnuel.h"
#include "printing/screens/kinds/EcrImpServiceEnseignant.h"
#include "printing/screens/kinds/EcrImpMatierePerso.h"
#include "printing/screens/kinds/EcrImpServiceMatiere.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "database/bases/NetBaseApplication.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "services/traitements/TraitementsVT_RelationRessourceEleve.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class ImpressionsRessources : public ListeProfesseurs {
 protected:
  void SetUp() override {
    ListeProfesseurs::SetUp();
    imprimantes_ = ListeImprimantes();
    ListeImprimantes() = [] { return QStringList{"Essai"}; };
    ancien_ = TPDFQuarlo::InstallerDialogueEnregistrer(
        [this](std::string& f, const std::string&, const std::string&, const std::string&, bool) {
          f = fichier_.toStdString();
          return true;
        });
  }
  void TearDown() override {
    TPDFQuarlo::InstallerDialogueEnregistrer(ancien_);
    ListeImprimantes() = imprimantes_;
    ListeProfesseurs::TearDown();
  }
  // "Imprimer" of the main window's menu clicked with the mouse; `agir`
  // runs on the print screen once it is the modal window.
  template <class T>
  bool ImprimerParLeMenu(const std::function<void(T&)>& agir) {
    QAction* action = Commande("CmdImprimer");
    if (!action) return false;
    QMenu* menu = nullptr;
    for (QAction* a : ecran_->menuBar()->actions())
      if (a->menu() && a->menu()->actions().contains(action)) menu = a->menu();
    if (!menu) return false;
    bool vue = false;
    TRepondeur repondeur({[&](QWidget* w) {
      auto* f = qobject_cast<T*>(w);
      if (!f) {
        ADD_FAILURE() << "not the print screen: " << w->metaObject()->className();
        w->close();
        return;
      }
      vue = true;
      agir(*f);
      if (f->isVisible()) f->reject();
    }});
    QTest::mouseClick(ecran_->menuBar(), Qt::LeftButton, {},
                      ecran_->menuBar()->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([&] { return menu->isVisible(); }, 2000)) return false;
    if (!action->isEnabled()) {
      menu->close();
      return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    (void)QTest::qWaitFor([&] { return vue; }, 5000);
    return vue;
  }
  // PDF output of all the data, then the run button.
  static void ExecuterEnPDF(TFicheImpressionListe& f) {
    f.RapportListe()->DroitPDF = true;
    f.RapportListe()->LierImprimanteListe(f.Panneau());
    f.Panneau()->LireOptions();
    f.Panneau()->BoutonDonnees(2)->click();
    if (QRadioButton* pdf = f.Panneau()->BoutonCible(3)) pdf->click();
    QTest::mouseClick(f.Panneau()->BoutonExecuter(), Qt::LeftButton);
  }
  void Capturer(QWidget& w, const char* nom) {
    vt::essai::GarderCapture(w.grab(), nom);
  }
  // pdfinfo's page count (0 when it fails) after qpdf --check passed.
  static int PagesValides(const QString& fichier) {
    QProcess qpdf;
    qpdf.start("qpdf", {"--check", fichier});
    if (!qpdf.waitForFinished(20000) || qpdf.exitCode() != 0) return 0;
    QProcess info;
    info.start("pdfinfo", {fichier});
    if (!info.waitForFinished(20000)) return 0;
    const QString sortie = QString::fromUtf8(info.readAllStandardOutput());
    const int i = sortie.indexOf("Pages:");
    return i < 0 ? 0 : sortie.mid(i + 6).section('\n', 0, 0).trimmed().toInt();
  }
  static QString TexteDuPDF(const QString& fichier) {
    QProcess texte;
    texte.start("pdftotext", {"-layout", fichier, "-"});
    return texte.waitForFinished(20000) ? QString::fromUtf8(texte.readAllStandardOutput()) : QString();
  }
  // The display shown, its print opened from the menu and run to a PDF of
  // all its data: the screen's class, and the text of the sound PDF (empty
  // when none was written).
  QString ImprimerAffichageEnPDF(const char* affichage, QString& classe) {
    if (!ecran_->AfficherParNom(affichage)) return {};
    Attendre();
    QFile::remove(fichier_);
    const bool ouverte = ImprimerParLeMenu<TFicheImpressionListe>([&](TFicheImpressionListe& f) {
      EXPECT_TRUE(f.MessageRefus.isEmpty());
      classe = f.metaObject()->className();
      Capturer(f, (std::string("impression_") + f.objectName().toStdString() + ".png").c_str());
      ExecuterEnPDF(f);
    });
    EXPECT_TRUE(ouverte) << (messages.empty() ? std::string() : messages.back());
    if (!ouverte || !QFile::exists(fichier_)) return {};
    EXPECT_GE(PagesValides(fichier_), 1);
    return TexteDuPDF(fichier_);
  }
  QTemporaryDir dossier_;
  QString fichier_ = dossier_.path() + "/liste.pdf";

 private:
  std::function<QStringList()> imprimantes_;
  TPDFQuarlo::TDialogueEnregistrer ancien_;
};

TEST_F(ImpressionsRessources, ListeDesEnseignantsParLeMenu) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  bool imprimee = false;
  ASSERT_TRUE(ImprimerParLeMenu<TFicheImpEnseignantListe>([&](TFicheImpEnseignantListe& f) {
    EXPECT_TRUE(f.MessageRefus.isEmpty());
    Capturer(f, "impression_enseignants.png");
    ExecuterEnPDF(f);
    imprimee = f.result() == QDialog::Accepted;
  }));
  EXPECT_TRUE(imprimee);
  ASSERT_TRUE(QFile::exists(fichier_));
  EXPECT_GE(PagesValides(fichier_), 1);
  const QString texte = TexteDuPDF(fichier_);
  EXPECT_TRUE(texte.contains(Q(SupConstListe_des_professeurs3))) << texte.left(300).toStdString();
  if (const char* copie = std::getenv("VT_PDF_ENSEIGNANTS")) QFile::copy(fichier_, copie);
  ecran_->close();
}

// A planner's first PDF: the program's save dialog opens in his documents,
// a folder that is there, not in one beside the program.
TEST_F(ImpressionsRessources, LePremierPDFSeChoisitDansLesDocuments) {
  TPDFQuarlo::InstallerDialogueEnregistrer({});
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  QString ouvert;
  ASSERT_TRUE(ImprimerParLeMenu<TFicheImpEnseignantListe>([&](TFicheImpEnseignantListe& f) {
    TRepondeur dialogue({[&](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr) << w->metaObject()->className();
      ouvert = d->directory().canonicalPath();
      Capturer(*d, "impression_dialogue_pdf.png");
      d->reject();
    }});
    ExecuterEnPDF(f);
    EXPECT_TRUE(dialogue.Fini());
  }));
  EXPECT_EQ(ouvert.toStdString(), std::filesystem::canonical(documents_).string());
  ecran_->close();
}

// Each tab's list print from the menu, run to PDF: the pages are valid and
// hold the page title and a name of the tab's list.
TEST_F(ImpressionsRessources, ListesDesOngletsEnPDF) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  // The small base has no room nor group: two rooms and a group added.
  ASSERT_NE(CreerSalle("B12", "Salle B12", 30), 0u);
  ASSERT_NE(CreerSalle("A01", "Amphi", 120), 0u);
  ASSERT_NE(CreerGroupe("G1", "Groupe un", 20), 0u);
  struct Cas {
    const char* affichage;
    const char* classe;
    std::string titre;
    TypeGenreRessource genre;
  };
  const Cas cas[] = {
      {"PRINCIPAL.SALLES.LISTE", "vt::TFicheImpSalleListe", SupConstListe_des_salles3.Texte(), TypeGenreRessource::Salle},
      {"PRINCIPAL.GROUPES.LISTE", "vt::TFicheImpGroupeListe", SupConstListe_des_groupes3.Texte(),
       TypeGenreRessource::Groupe},
      {"PRINCIPAL.CLASSES.LISTE", "vt::TFicheImpDiplomeListe", EcrImpDiplomeListeTitrePage.Texte(),
       TypeGenreRessource::Classe},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.affichage);
    QString classe;
    const QString texte = ImprimerAffichageEnPDF(c.affichage, classe);
    EXPECT_EQ(classe.toStdString(), c.classe);
    EXPECT_TRUE(texte.contains(QString::fromStdString(c.titre)));
    if (c.genre == TypeGenreRessource::Salle) {
      EXPECT_TRUE(texte.contains("Salle B12")) << texte.toStdString();
    } else if (c.genre == TypeGenreRessource::Groupe) {
      EXPECT_TRUE(texte.contains("G1")) << texte.toStdString();
    }
    if (const QString garde = vt::essai::CheminCapture(QString::fromStdString(c.titre).replace(' ', '_') + ".pdf"); !garde.isEmpty())
      QFile::copy(fichier_, garde);
  }
  ecran_->close();
}

// The teachers' identity sheets from the identity display's menu: one PDF
// document a teacher, each sheet starting a page.
TEST_F(ImpressionsRessources, FichesEnseignantsUnDocumentParEnseignant) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TCardinalDynArray professeurs;
  TListeImp::ListeRessources(uint8_t(TypeGenreRessource::Professeur), 2, professeurs);
  ASSERT_FALSE(professeurs.empty());
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.IDENTITE"));
  Attendre();
  ASSERT_TRUE(ImprimerParLeMenu<TFicheImpEnseignantFicheIdent>([&](TFicheImpEnseignantFicheIdent& f) {
    Capturer(f, "impression_fiches_enseignants.png");
    ExecuterEnPDF(f);
  }));
  ASSERT_TRUE(QFile::exists(fichier_));
  const int pages = PagesValides(fichier_);
  EXPECT_GE(pages, int(professeurs.size()));
  const QString texte = TexteDuPDF(fichier_);
  EXPECT_TRUE(texte.contains(Q(EcrImpEleveFicheIdentIdentite))) << texte.left(300).toStdString();
  // Each teacher's sheet begins a page: its name heads one page's text.
  ASSERT_TRUE(XiLire(XiRessource, professeurs.front()));
  const std::string premier = NomRessourceCourante();
  EXPECT_TRUE(texte.contains(QString::fromStdString(premier)));
  if (const char* copie = std::getenv("VT_PDF_FICHES")) QFile::copy(fichier_, copie);
  ecran_->close();
}

// A teacher's row: the password masked, the occupation columns computed
// only with the right, the presence display's columns only.
TEST_F(ImpressionsRessources, LigneEnseignantSelonDroitsEtPresence) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TCardinalDynArray professeurs;
  TListeImp::ListeRessources(uint8_t(TypeGenreRessource::Professeur), 2, professeurs);
  ASSERT_FALSE(professeurs.empty());
  const uint32_t n = professeurs.front();
  ASSERT_TRUE(XiLire(XiRessource, n));
  const auto avec = TFicheImpEnseignantListe::Ligne(n, false, true, false, 0);
  ASSERT_TRUE(XiLire(XiRessource, n));
  const auto sans = TFicheImpEnseignantListe::Ligne(n, false, false, false, 0);
  ASSERT_TRUE(XiLire(XiRessource, n));
  const auto presence = TFicheImpEnseignantListe::Ligne(n, true, true, false, 0);
  for (const char* id : {"ColProfMHJ", "ColProfApportAnnuel", "ColProfOccAnnuel", "ColProfEcartAnnuel"}) {
    EXPECT_TRUE(avec.Cellules.contains(id)) << id;
    EXPECT_FALSE(sans.Cellules.contains(id)) << id;
  }
  for (const char* id : {"ColProfEmail", "ColProfVisible", "ColProfSMS", "ColProfMatiere", "ColProfOccAnnuel"})
    EXPECT_FALSE(presence.Cellules.contains(id)) << id;
  for (const char* id : {"ColProfNom", "ColProfCode", "ColProfPond"})
    EXPECT_TRUE(presence.Cellules.contains(id)) << id;
  const QString masque = sans.Cellules.at("ColProfMotDePasse").Texte;
  EXPECT_TRUE(masque.isEmpty() || masque == QString(masque.size(), '*')) << masque.toStdString();
  ecran_->close();
}

// The services display gives no table to print yet: the room and diploma
// service prints refuse, saying there is nothing to print.
TEST_F(ImpressionsRessources, ServicesSansTableRefuses) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  for (const char* onglet : {"SALLES", "CLASSES"}) {
    SCOPED_TRACE(onglet);
    messages.clear();
    EXPECT_TRUE(DefinitionImpressionApplication().ImprimerDefinition({onglet, "SERVICE"}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.back(), TraduireCle("SupImpressionAucuneDonneeAImprimer"));
  }
  ecran_->close();
}

// The subjects' services display shown: its print, opened by the menu,
// prints the rows the display computed.
TEST_F(ImpressionsRessources, ServiceDesMatieresDeLAffichage) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  QString classe;
  const QString texte = ImprimerAffichageEnPDF("PRINCIPAL.MATIERES.SERVICE", classe);
  EXPECT_EQ(classe, "vt::TFicheimpServiceMatiere");
  const TTableServicesImprimee table = PortServicesImprimes().Matieres();
  ASSERT_FALSE(table.Lignes.empty());
  const auto sousFamille = table.Lignes.front().Textes.find("ColFamilleSM");
  ASSERT_NE(sousFamille, table.Lignes.front().Textes.end());
  EXPECT_TRUE(texte.contains(QString::fromStdString(sousFamille->second).left(8))) << texte.toStdString();
  ecran_->close();
}

// The personalised subjects display of the diplomas tab: its print, opened
// by the menu, lists the subjects under the diplomas' names.
TEST_F(ImpressionsRessources, MatieresPersonnaliseesParLeMenu) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  QString classe;
  const QString texte = ImprimerAffichageEnPDF("PRINCIPAL.CLASSES.MATIEREPERSO", classe);
  EXPECT_EQ(classe, "vt::TFicheImpMatierePerso");
  EXPECT_TRUE(texte.contains(Q(EcrImpMatierePersoTitrePage))) << texte.toStdString();
  if (const QString garde = vt::essai::CheminCapture("matieres_perso.pdf"); !garde.isEmpty()) QFile::copy(fichier_, garde);
  ecran_->close();
}

// The teachers' and subjects' service prints from their tabs' services
// displays, over a services table given as the display would, and the
// centre's statutory base, annual recap and weekly follow-up from theirs,
// the centre's follow-up on: each opened by "Imprimer" of the menu, run to a PDF whose
// pages are sound and hold the page title and the rows.
TEST_F(ImpressionsRessources, ServicesEtTablesDuCentreParLeMenu) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante());
  ASSERT_NE(configuration, nullptr);
  configuration->ModifierActivationCFA(true);
  const TPortServicesImprimes ancien = PortServicesImprimes();
  auto table = [](const char* famille, const char* ressource, const char* duree) {
    TTableServicesImprimee t;
    t.Debut = "01/09/2026";
    t.Fin = "30/06/2027";
    t.Lignes = {{0, {{std::string("ColFamille") + famille, "Enseignement"}, {std::string("ColDureeEnseignee") + famille, duree}}},
                {1, {{std::string(ressource), "SERVICE-ESSAI"}, {std::string("ColDureeEnseignee") + famille, duree}}}};
    t.Totaux = {{"ColDureeEnseigneeSP", duree}};
    return t;
  };
  PortServicesImprimes().Table = [&](TypeGenreRessource g) {
    return g == TypeGenreRessource::Professeur ? table("SP", "ColProfesseurSP", "12h30") : TTableServicesImprimee{};
  };
  PortServicesImprimes().Matieres = [&] { return table("SM", "ColMatiereSM", "7h15"); };
  struct Cas {
    const char* affichage;
    const char* classe;
    std::string titre;
    const char* attendu;
  };
  const Cas cas[] = {
      {"PRINCIPAL.PROFESSEURS.SERVICE", "vt::TFicheimpServiceEnseignant", EcrImpServiceEnseignantTitrePage.Texte(),
       "12h30"},
      {"PRINCIPAL.MATIERES.SERVICE", "vt::TFicheimpServiceMatiere", EcrImpServiceMatiereTitrePage.Texte(), "7h15"},
      {"PRINCIPAL.PROFESSEURS.CFABASESTATUTAIRE", "vt::TFicheImpEnseignantBaseAnnuStat",
       EcrImpEnseignantBaseAnnuStatTitrePage.Texte(), nullptr},
      {"PRINCIPAL.PROFESSEURS.CFARECAPANNUEL", "vt::TFicheImpEnseignantRecapitulatifAnnuel",
       EcrImpEnseignantRecapitulatifAnnuelTitrePage.Texte(), nullptr},
      {"PRINCIPAL.PROFESSEURS.CFASUIVIHEBDO", "vt::TFicheImpEnseignantRealiseParSemaine",
       SupConstSuivi_par_semaine_de_lenseignant5.Texte(), nullptr},
  };
  TCardinalDynArray professeurs;
  TListeImp::ListeRessources(uint8_t(TypeGenreRessource::Professeur), 2, professeurs);
  ASSERT_FALSE(professeurs.empty());
  ASSERT_TRUE(XiLire(XiRessource, professeurs.front()));
  const QString premier = QString::fromStdString(NomRessourceCourante());
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.affichage);
    QString classe;
    const QString texte = ImprimerAffichageEnPDF(c.affichage, classe);
    EXPECT_EQ(classe.toStdString(), c.classe);
    EXPECT_TRUE(texte.contains(QString::fromStdString(c.titre))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(c.attendu ? QString::fromUtf8(c.attendu) : premier)) << texte.toStdString();
    if (c.attendu) {
      EXPECT_TRUE(texte.contains("SERVICE-ESSAI")) << texte.toStdString();
    }
    if (const QString garde = vt::essai::CheminCapture(QString::fromStdString(c.titre).replace(' ', '_') + ".pdf"); !garde.isEmpty())
      QFile::copy(fichier_, garde);
  }
  PortServicesImprimes() = ancien;
  ecran_->close();
}

// Students added to the small base: their list printed from the students
// tab's menu in the order of the print's sort keys (by name), the list's
// own order untouched; their identity sheets a page each, a woman's with
// her maiden name.
TEST_F(ImpressionsRessources, ElevesListeEtFiches) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(CreerEleve("MARTIN", "Léa", 36000));
  ASSERT_TRUE(ModifierSexeEleveCourant(true));
  ASSERT_TRUE(ModifierNomJFEleveCourant("DUBOIS"));
  ASSERT_TRUE(CreerEleve("ALPHA", "Zoé", 0));
  ASSERT_TRUE(CreerEleve("DURAND", "Paul", 37000));
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.ETUDIANTS.LISTE"));
  Attendre();
  TCardinalDynArray avant;
  TListeImp::ListeEleves(2, avant);
  ASSERT_EQ(avant.size(), 3u);
  ASSERT_TRUE(ImprimerParLeMenu<TFicheImpEleveListe>([&](TFicheImpEleveListe& f) {
    Capturer(f, "impression_eleves.png");
    ExecuterEnPDF(f);
  }));
  ASSERT_TRUE(QFile::exists(fichier_));
  EXPECT_GE(PagesValides(fichier_), 1);
  const QString liste = TexteDuPDF(fichier_);
  const int alpha = liste.indexOf("ALPHA"), durand = liste.indexOf("DURAND"), martin = liste.indexOf("MARTIN");
  EXPECT_TRUE(alpha >= 0 && alpha < durand && durand < martin) << liste.toStdString();
  TCardinalDynArray apres;
  TListeImp::ListeEleves(2, apres);
  EXPECT_EQ(apres, avant);
  if (const QString garde = vt::essai::CheminCapture("eleves.pdf"); !garde.isEmpty()) QFile::copy(fichier_, garde);

  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.ETUDIANTS.IDENTITE"));
  Attendre();
  QFile::remove(fichier_);
  ASSERT_TRUE(ImprimerParLeMenu<TFicheImpEleveFicheIdent>([&](TFicheImpEleveFicheIdent& f) {
    Capturer(f, "impression_fiches_eleves.png");
    ExecuterEnPDF(f);
  }));
  ASSERT_TRUE(QFile::exists(fichier_));
  EXPECT_GE(PagesValides(fichier_), 3);
  const QString fiches = TexteDuPDF(fichier_);
  EXPECT_TRUE(fiches.contains("DUBOIS")) << fiches.toStdString();
  EXPECT_TRUE(fiches.contains(Q(EcrImpEleveFicheIdentScolarite)));
  if (const QString garde = vt::essai::CheminCapture("fiches_eleves.pdf"); !garde.isEmpty()) QFile::copy(fichier_, garde);
  ecran_->close();
}

// The components of groups from the groups tab's components display: a
// group without any prints its title and the "none" line; the options go
// back into the print's settings.
TEST_F(ImpressionsRessources, ComposantesDesGroupes) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NE(CreerGroupe("G1", "Groupe un", 20), 0u);
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.GROUPES.COMPOSANTE"));
  Attendre();
  ASSERT_TRUE(ImprimerParLeMenu<TFicheImpGroupeParties>([&](TFicheImpGroupeParties& f) {
    f.CaseCode()->click();
    EXPECT_FALSE(f.AvecCode);
    Capturer(f, "impression_composantes.png");
    ExecuterEnPDF(f);
  }));
  ASSERT_TRUE(QFile::exists(fichier_));
  EXPECT_GE(PagesValides(fichier_), 1);
  const QString texte = TexteDuPDF(fichier_);
  EXPECT_TRUE(texte.contains("Groupe un")) << texte.toStdString();
  EXPECT_TRUE(texte.contains(Q(EcrImpGroupePartiesAucuneComposante))) << texte.toStdString();
  TProprietes* p = DefinitionImpressionApplication().ProprietesImpression("ImpGroupeParties");
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->LireBoolean("AvecCode", true));
  if (const QString garde = vt::essai::CheminCapture("composantes.pdf"); !garde.isEmpty()) QFile::copy(fichier_, garde);
  ecran_->close();
}

// The students of groups from the groups tab's students display: a group
// without students gives no row, the run is refused and the screen stays
// open; the options go back into the print's settings.
TEST_F(ImpressionsRessources, ElevesDesGroupes) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NE(CreerGroupe("G1", "Groupe un", 20), 0u);
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.GROUPES.LISTEELEVES"));
  Attendre();
  ASSERT_TRUE(ImprimerParLeMenu<TFicheImpGroupeEleve>([&](TFicheImpGroupeEleve& f) {
    const auto listes = f.Listes(2);
    ASSERT_EQ(listes.size(), 1u);
    EXPECT_TRUE(listes.front().Eleves.empty());
    f.AvecEmail = true;
    Capturer(f, "impression_eleves_groupes.png");
    ExecuterEnPDF(f);
    EXPECT_NE(f.result(), QDialog::Accepted);
  }));
  EXPECT_FALSE(QFile::exists(fichier_));
  TProprietes* p = DefinitionImpressionApplication().ProprietesImpression("ImpGroupeEleve");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->LireBoolean("AvecColEmail", false));
  ecran_->close();
}

// The presence weeks of the teachers', diplomas' and students' tabs, each
// from its presence display's menu: its own screen, run to PDF, its title
// and a name of the tab in the file.
TEST_F(ImpressionsRessources, SemainesDePresenceDesTroisOnglets) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(CreerEleve("DURAND", "Paul", 37000));
  struct Cas {
    const char* affichage;
    const char* classe;
    std::string titre;
  };
  const Cas cas[] = {
      {"PRINCIPAL.PROFESSEURS.PRESENCE", "vt::TFicheImpEnseignantDomaineDePresence",
       EcrImpEnseignantDomaineDePresencetitre.Texte()},
      {"PRINCIPAL.CLASSES.PRESENCE", "vt::TFicheImpDiplomeDomaineDePresence",
       ecrImpDiplomeDomaineDePresencetitre.Texte()},
      {"PRINCIPAL.ETUDIANTS.PRESENCE", "vt::TFicheImpEleveDomaineDePresence",
       EcrImpEleveDomaineDePresenceTitre.Texte()},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.affichage);
    ASSERT_TRUE(ecran_->AfficherParNom(c.affichage));
    Attendre();
    QFile::remove(fichier_);
    QString classe;
    ASSERT_TRUE(ImprimerParLeMenu<TFicheImpDomaineDePresence>([&](TFicheImpDomaineDePresence& f) {
      EXPECT_TRUE(f.MessageRefus.isEmpty());
      classe = f.metaObject()->className();
      // The diplomas' screen has no calendar.
      EXPECT_EQ(f.BoutonCalendrier() != nullptr, f.Genre().AvecCalendrier);
      Capturer(f, (std::string("impression_") + f.objectName().toStdString() + ".png").c_str());
      ExecuterEnPDF(f);
    })) << (messages.empty() ? std::string() : messages.back());
    EXPECT_EQ(classe.toStdString(), c.classe);
    ASSERT_TRUE(QFile::exists(fichier_));
    EXPECT_GE(PagesValides(fichier_), 1);
    const QString texte = TexteDuPDF(fichier_);
    EXPECT_TRUE(texte.contains(QString::fromStdString(c.titre))) << texte.left(400).toStdString();
    if (const QString garde = vt::essai::CheminCapture(QString(c.affichage).section('.', 1, 1) + "_presence.pdf"); !garde.isEmpty())
      QFile::copy(fichier_, garde);
  }
  ecran_->close();
}

// The teaching team of the diplomas' and the rooms' tabs from their
// teachers display: one list a resource by default on the diplomas' tab,
// one for all on the rooms' tab; over the year, or over the period with
// its week ruler; the options go back into each print's own settings.
TEST_F(ImpressionsRessources, EquipePedagogiqueDiplomesEtSalles) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  // The small base has no room: one added to a teacher's first course.
  const uint32_t salle = CreerSalle("B12", "Salle B12", 30);
  ASSERT_NE(salle, 0u);
  TCardinalDynArray professeurs, relations;
  TListeImp::ListeRessources(uint8_t(TypeGenreRessource::Professeur), 2, professeurs);
  ASSERT_FALSE(professeurs.empty());
  TRelationCours::RelationsDeLaRessource(professeurs.front(), relations);
  ASSERT_FALSE(relations.empty());
  TypeRelationCoursXi lien{};
  ASSERT_TRUE(TRelationCours::Lire(relations.front(), lien));
  ASSERT_TRUE(AjouterRessourceCoursParService(lien.cours, salle, TypeDomaineHebdomadaire::Plage(1, 52), false));
  struct Cas {
    const char* affichage;
    bool salles;
    const char* proprietes;
  };
  for (const Cas& c : {Cas{"PRINCIPAL.CLASSES.INTERVENANT", false, "ImpEquipePedagogique"},
                       Cas{"PRINCIPAL.SALLES.INTERVENANT", true, "ImpSalleIntervenant"}}) {
    SCOPED_TRACE(c.affichage);
    ASSERT_TRUE(ecran_->AfficherParNom(c.affichage));
    Attendre();
    QFile::remove(fichier_);
    bool imprimee = false;
    // The rooms' team over the user's period, as if the display counted it.
    const auto annee = PortsImpressionEquipe().AnneeComplete;
    if (c.salles) PortsImpressionEquipe().AnneeComplete = [] { return false; };
    ASSERT_TRUE(ImprimerParLeMenu<TFicheImpEquipePedagogique>([&](TFicheImpEquipePedagogique& f) {
      EXPECT_TRUE(f.MessageRefus.isEmpty());
      EXPECT_EQ(f.Salles(), c.salles);
      EXPECT_EQ(f.UneListeParRessource, !c.salles);
      EXPECT_EQ(f.CaseParPage()->isEnabled(), !c.salles);
      Capturer(f, c.salles ? "impression_intervenants_salles.png" : "impression_equipe_pedagogique.png");
      ExecuterEnPDF(f);
      imprimee = f.result() == QDialog::Accepted;
    })) << (messages.empty() ? std::string() : messages.back());
    PortsImpressionEquipe().AnneeComplete = annee;
    EXPECT_TRUE(imprimee);
    ASSERT_TRUE(QFile::exists(fichier_));
    EXPECT_GE(PagesValides(fichier_), 1);
    const QString texte = TexteDuPDF(fichier_);
    EXPECT_TRUE(texte.contains(Q(EcrAffEquipePedagogiqueListeIntervenants))) << texte.left(400).toStdString();
    EXPECT_EQ(texte.contains(Q(SupConstAnneeComplete)), !c.salles) << texte.left(400).toStdString();
    EXPECT_EQ(texte.contains(Q(EcrAffEquipePedagogiqueSemainesConcernes)), c.salles) << texte.left(400).toStdString();
    TProprietes* p = DefinitionImpressionApplication().ProprietesImpression(c.proprietes);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->LireBoolean("AvecUneListeParRessource", c.salles), !c.salles);
    if (const QString garde = vt::essai::CheminCapture(c.salles ? "intervenants_salles.pdf" : "equipe_pedagogique.pdf"); !garde.isEmpty())
      QFile::copy(fichier_, garde);
  }
  ecran_->close();
}

// The students of the diplomas from the diplomas' students display: a
// student put in a diploma is listed under it, a list a diploma.
TEST_F(ImpressionsRessources, ElevesDesDiplomes) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TCardinalDynArray diplomes;
  TListeImp::ListeRessources(uint8_t(TypeGenreRessource::Classe), 2, diplomes);
  ASSERT_FALSE(diplomes.empty());
  ASSERT_TRUE(CreerEleve("DURAND", "Paul", 37000));
  const uint32_t eleve = XiArticleCourant(XiEleve);
  ASSERT_TRUE(InsererEleveDansLaRessource(eleve, diplomes.front()));
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.CLASSES.LISTEELEVES"));
  Attendre();
  ASSERT_TRUE(ImprimerParLeMenu<TFicheImpDiplomeEleve>([&](TFicheImpDiplomeEleve& f) {
    const auto listes = TFicheImpDiplomeEleve::Listes(2, true);
    ASSERT_EQ(listes.size(), diplomes.size());
    ASSERT_EQ(listes.front().Eleves.size(), 1u);
    EXPECT_EQ(listes.front().Eleves.front().Numero, eleve);
    // One list for all: the student once, with the diplomas column.
    EXPECT_EQ(TFicheImpDiplomeEleve::Listes(2, false).size(), 1u);
    f.AvecEmail = true;
    Capturer(f, "impression_eleves_diplomes.png");
    ExecuterEnPDF(f);
    EXPECT_EQ(f.result(), QDialog::Accepted);
  }));
  ASSERT_TRUE(QFile::exists(fichier_));
  EXPECT_GE(PagesValides(fichier_), 1);
  const QString texte = TexteDuPDF(fichier_);
  EXPECT_TRUE(texte.contains("DURAND")) << texte.toStdString();
  EXPECT_TRUE(texte.contains("(1)")) << texte.toStdString();
  TProprietes* p = DefinitionImpressionApplication().ProprietesImpression("ImpDiplomeEleve");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->LireBoolean("AvecColEmail", false));
  if (const QString garde = vt::essai::CheminCapture("eleves_diplomes.pdf"); !garde.isEmpty()) QFile::copy(fichier_, garde);
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
