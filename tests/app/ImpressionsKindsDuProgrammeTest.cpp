// The programme print reached from the program: the teachers tab's
// programme display shown for a selected teacher, "Imprimer" clicked in the
// "Fichier" menu of the main window's menu bar; the print screen opens for
// "PROFESSEURS.PROGRAMME" with that teacher's selected programme offered,
// and its run button writes the PDF of his programme.
#include "tests/AttenteQt.h"
#include <QMenu>
#include <QPushButton>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTemporaryDir>

#include "data/programmes/SupProgramme.h"
#include "data/programmes/SupProgrammeContenu.h"
#include "printing/Cibles.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/screens/curriculum/EcrImpDiplomeCursus.h"
#include "printing/screens/curriculum/EcrImpDiplomeLiens.h"
#include "printing/screens/kinds/EcrImpProgramme.h"
#include "screens/curriculum/programmes/AffichageProgramme.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/tabs/InfosListes.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class ImpressionsKindsDuProgramme : public ListeProfesseurs {};

TEST_F(ImpressionsKindsDuProgramme, ProgrammeDuMenuFichier) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TCardinalDynArray professeurs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
  ASSERT_FALSE(professeurs.empty());
  const uint32_t professeur = professeurs.front();
  uint32_t aller = 0, retour = 0;
  RelationsEntreRessources(professeur, professeur, aller, retour);
  AffichageListeCourant()->SelectionnerElements({aller});
  NoterSelectionListe(uint8_t(AffichageListeCourant()->GenreListe()), AffichageListeCourant()->LireSelection());
  ecran_->ActualiserListeCourante();
  Attendre();
  uint32_t algebre = 0, contenu = 0;
  ASSERT_TRUE(CreerProgramme(professeur, "Algebre", algebre));
  ASSERT_TRUE(CreerProgrammeContenu(algebre, TypeChaineCourte20::De("Ensembles"), contenu));
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.PROGRAMME"));
  Attendre();
  TFicheAffichageProgramme* fiche = TFicheAffichageProgramme::Instance();
  ASSERT_NE(fiche, nullptr);
  fiche->Rafraichir();
  Attendre();
  fiche->SelectionnerLignes({1});
  Attendre();

  QTemporaryDir dossier;
  const QString fichier = dossier.path() + "/programme.pdf";
  auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
      [&](std::string& f, const std::string&, const std::string&, const std::string&, bool) {
        f = fichier.toStdString();
        return true;
      });
  // The print screen, handled while it is shown: its state read, the PDF
  // output chosen and run. A bounded wait: the screen never stays open.
  bool vue = false, leProgrammeOffert = false;
  int essais = 0;
  QTimer gardien;
  gardien.setInterval(50);
  QObject::connect(&gardien, &QTimer::timeout, [&] {
    if (++essais > 200) {
      if (QWidget* m = QApplication::activeModalWidget()) m->close();
      gardien.stop();
      return;
    }
    auto* f = Modale<TFicheImpProgramme>();
    if (!f || !f->isVisible()) return;
    gardien.stop();
    vue = true;
    leProgrammeOffert = f->BoutonLeProgramme()->isEnabled();
    vt::essai::GarderCapture(f->grab(), "programme-impression.png");
    if (QRadioButton* pdf = f->Panneau()->BoutonCible(3)) QTest::mouseClick(pdf, Qt::LeftButton);
    QTest::mouseClick(f->BoutonLeProgramme(), Qt::LeftButton);
    QTest::mouseClick(f->Panneau()->BoutonExecuter(), Qt::LeftButton);
    if (f->isVisible()) f->reject();
  });
  gardien.start();

  // "Imprimer" of the "Fichier" menu, clicked where the menu bar shows it.
  QAction* imprimer = Commande("CmdImprimer");
  ASSERT_NE(imprimer, nullptr);
  Choisir(ecran_, "CmdImprimer");
  VT_ATTENDRE_VRAI(vue || essais > 200, 12000);
  gardien.stop();
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
  EXPECT_TRUE(vue);
  EXPECT_TRUE(leProgrammeOffert);
  ASSERT_TRUE(QFile::exists(fichier));
  QProcess info;
  info.start("pdfinfo", {fichier});
  if (info.waitForFinished(20000) && info.exitStatus() == QProcess::NormalExit) {
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\b")));
  }
  ecran_->close();
}

// The diplomas tab's contributions and links displays open their own print
// screens from "Imprimer" of the "Fichier" menu, the first diploma selected.
TEST_F(ImpressionsKindsDuProgramme, ApportsEtLiensDesDiplomesDuMenuFichier) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TCardinalDynArray diplomes;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, diplomes);
  ASSERT_FALSE(diplomes.empty());
  uint32_t aller = 0, retour = 0;
  RelationsEntreRessources(diplomes.front(), diplomes.front(), aller, retour);
  struct Cas {
    const char* affichage;
    const char* capture;
    bool (*DeLaClasse)(QWidget*);
  };
  const Cas cas[] = {
      {"PRINCIPAL.CLASSES.APPMATIERE", "apports-diplomes",
       [](QWidget* w) { return dynamic_cast<TFicheImpDiplomeCursus*>(w) != nullptr; }},
      {"PRINCIPAL.CLASSES.LIENS", "liens-diplomes",
       [](QWidget* w) { return dynamic_cast<TFicheImpDiplomeLiens*>(w) != nullptr; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.affichage);
    ASSERT_TRUE(ecran_->AfficherParNom(c.affichage));
    Attendre();
    ASSERT_NE(AffichageListeCourant(), nullptr);
    AffichageListeCourant()->SelectionnerElements({aller});
    NoterSelectionListe(uint8_t(AffichageListeCourant()->GenreListe()), AffichageListeCourant()->LireSelection());
    Attendre();
    bool deLaClasse = false;
    TRepondeur repondeur({[&](QWidget* w) {
      deLaClasse = c.DeLaClasse(w);
      vt::essai::GarderCapture(w->grab(), QString(c.capture) + "-ecran.png");
      if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    }});
    messages.clear();
    Choisir(ecran_, "CmdImprimer");
    ASSERT_TRUE(QTest::qWaitFor([&] { return repondeur.Fini() && !QApplication::activeModalWidget(); }, 20000));
    EXPECT_TRUE(deLaClasse);
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front());
  }
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
