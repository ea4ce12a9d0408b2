// What a planner expects of the main window without being told: the usual
// key of a save, a new base's file dialog opened where the bases are, and
// course blocks that say nothing of a course given no typology.

#include <QFileDialog>
#include <QTimer>
#include <filesystem>

#include "base/fichiers/GestionnaireFichier.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/product/SupNetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "screens/settings/establishment/ParametresGrille.h"
#include "data/typologies/SupTypologieCours.h"
#include "screens/planning/affichage/OrdreAffichage.h"
#include "tests/app/GrillesDuProgrammeEssai.h"
#include "tests/app/TextesPeints.h"

namespace vt::essai {
namespace {

namespace fs = std::filesystem;

class AttentesDuPlanificateur : public GrillesDuProgramme {};

// Ctrl+S typed at the main window saves the open base, as "Enregistrer" of
// the Fichier menu does. Before, the entry had no key.
TEST_F(AttentesDuPlanificateur, CtrlSEnregistreLaBase) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSession(programme);
  ASSERT_NE(ecran, nullptr);
  ASSERT_TRUE(PortsGestionnaireFichier().BaseChargee());
  ParametresUtilisateur().MarquerModifie(true);
  NetBaseApplication(0)->MarquerModifie();
  ASSERT_TRUE(NetBaseApplication(0)->EstModifie());
  ecran->activateWindow();
  QTest::keyClick(ecran->windowHandle(), Qt::Key_S, Qt::ControlModifier);
  VT_ATTENDRE_VRAI(!NetBaseApplication(0)->EstModifie(), 5000);
  EXPECT_FALSE(ParametresUtilisateur().EstModifie());
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran->FermerSansQuestion();
}

// "Nouvelle base..." closes the open base before its file dialog: the dialog
// opens in that base's folder, the last one the planner had open, not in
// the folder the program was started from. Before, it opened in the
// program's working folder.
TEST_F(AttentesDuPlanificateur, LaNouvelleBaseSOuvreDansLeDossierDeLaDerniereBase) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSession(programme);
  ASSERT_NE(ecran, nullptr);
  ASSERT_TRUE(PortsGestionnaireFichier().BaseChargee());
  // The program was started from a folder of its own, where no base lies.
  const fs::path depart = fs::current_path(), programmes = Chemin("Programme");
  fs::create_directories(programmes);
  fs::current_path(programmes);
  bool grille = false;
  QString dossier;
  QTimer pilote;
  pilote.setInterval(20);
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    QWidget* modale = QApplication::activeModalWidget();
    // Clicked again at each turn until it closes: on a slow machine a click
    // can come before the window takes it.
    if (auto* f = qobject_cast<TFicheParametresAutorisations*>(modale); f && f->isVisible()) {
      grille = true;
      QTest::mouseClick(f->OKBtn(), Qt::LeftButton, {}, f->OKBtn()->rect().center());
    } else if (auto* d = qobject_cast<QFileDialog*>(modale); d && d->isVisible()) {
      dossier = d->directory().absolutePath();
      d->reject();
    }
  });
  pilote.start();
  Choisir(ecran, QString::fromStdString(EcrMenusFichier.Texte()).remove('&'),
          QString::fromStdString(EcrMenusNouvelleBase.Texte()).remove('&'));
  VT_ATTENDRE_VRAI(!dossier.isEmpty(), 10000);
  pilote.stop();
  fs::current_path(depart);
  EXPECT_TRUE(grille);
  EXPECT_EQ(fs::weakly_canonical(dossier.toStdString()), fs::weakly_canonical(fs::path(Chemin("Base.vlt")).parent_path()));
  ecran->FermerSansQuestion();
}

// A course of the typology "Aucun" (the one a course has when given none):
// its block on a teacher's timetable shows its subject and no "Aucun" line.
// Before, every such block had a line "Aucun", in the typology's colour.
TEST_F(AttentesDuPlanificateur, UnBlocNeMontrePasLaTypologieAucun) {
  Programme programme;
  uint32_t cours = 0;
  TGrilleZoom* g = OuvrirSur(programme, "PRINCIPAL.PROFESSEURS.GRILLEEDT", cours);
  ASSERT_NE(g, nullptr);
  // Every line shown, as a new user's blocks show them (the order of the
  // lines is the process's: an earlier test may have hidden some).
  OrdreAffichageParDefaut();
  TypeCoursXi c{};
  ASSERT_TRUE(TCours::Lire(cours, c));
  ASSERT_TRUE(EstTypologieAucun(c.typologie)) << "the base's courses have no typology";
  ASSERT_FALSE(Bloc(g, cours).isNull()) << "the course's block is drawn";
  QStringList textes;
  for (TBlocShapeCours* s : g->findChildren<TBlocShapeCours*>()) {
    uint32_t sous = 0;
    if (!s->isVisible() || !s->CoursSousPoint(s->RectangleContenu().center(), sous) || sous != cours) continue;
    for (const TTextePeint& t : TEnregistreurTextes::De(s)) textes << t.Texte;
  }
  EXPECT_FALSE(textes.contains(QString::fromStdString(TexteTypologieAucun()))) << textes.join(" | ").toStdString();
  // A small block has no room for every line (and the grid's font is the
  // process's: an earlier test may have made it larger): the lines it would
  // show, had it the height, name its subject and no typology.
  const std::vector<TLigneBloc> lignes = LignesDuCoursBloc(cours, 0, ~uint64_t{0}, 0);
  ASSERT_FALSE(lignes.empty());
  EXPECT_EQ(lignes.front().Type, lbMatiere);
  for (const TLigneBloc& l : lignes) EXPECT_NE(l.Type, lbTypologie) << l.Texte;
  ecran_->FermerSansQuestion();
}

}  // namespace
}  // namespace vt::essai
