// What a planner reads in his first year on a room's timetable and on a
// printed timetable, through the main window: the one-hour courses of a
// room name their class; the timetable written to PDF with "Nom de
// l'établissement" ticked carries the establishment's name.
#include <QCheckBox>
#include <QRadioButton>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <set>

#include "base/temps/Grille.h"
#include "data/etablissements/SupEtablissement.h"
#include "domain/acces/AccesCours.h"
#include "data/relations/RelationsCours.h"
#include "domain/services/TraitementsCours.h"
#include "printing/Cibles.h"
#include "services/contrats/ServiceVT_Etablissement.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/app/TextesPeints.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/BlocCours.h"
#include "ui/grid/zoom/GrilleZoom.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class AffichagesPremiereAnnee : public ListeProfesseurs {};

bool EstGroupe(uint32_t ressource) {
  const TypeGenreRessource g = TRessource::Genre(ressource);
  return g == TypeGenreRessource::Groupe || g == TypeGenreRessource::Classe || g == TypeGenreRessource::TD ||
         g == TypeGenreRessource::Option;
}

// Each room on the timetable's first grid: every block of a one-hour course
// with a class paints that class's name (the block held the subject and the
// teacher, the class line left out for want of height).
TEST_F(AffichagesPremiereAnnee, LesCoursDUneHeureDUneSalleNommentLeurClasse) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.SALLES.GRILLEEDT"));
  Attendre();
  TFicheAffichageGrilleZoom* zoom = TFicheAffichageGrilleZoom::Instance();
  ASSERT_NE(zoom, nullptr);
  // The small base has no room: one added to every placed one-hour course
  // of a class.
  const uint32_t salle = CreerSalle("S101", "Salle 101", 30);
  ASSERT_NE(salle, 0u);
  TCardinalDynArray classes, relations;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, classes);
  for (uint32_t classe : classes) {
    TCardinalDynArray deLaClasse;
    TRelationCours::RelationsDeLaRessource(classe, deLaClasse);
    relations.insert(relations.end(), deLaClasse.begin(), deLaClasse.end());
  }
  std::set<uint32_t> avecSalle;
  for (uint32_t n : relations) {
    TypeRelationCoursXi lien{};
    TypeCoursXi c{};
    if (TRelationCours::Lire(n, lien) && TCours::Lire(lien.cours, c) && EstPlace(c.etat) &&
        c.duree == PlacesParHeure() && avecSalle.insert(lien.cours).second) {
      ASSERT_TRUE(AjouterRessourceCoursParService(lien.cours, salle, TypeDomaineHebdomadaire::Plage(1, 52), false));
    }
  }
  ASSERT_FALSE(avecSalle.empty());
  const TCardinalDynArray salles{salle};
  int32_t blocs = 0;
  bool capture = false;
  for (uint32_t salle : salles) {
    ASSERT_TRUE(zoom->AfficherRessourceSurGrille(1, salle));
    Attendre();
    for (TBlocShapeCours* forme : zoom->Grille(1)->findChildren<TBlocShapeCours*>()) {
      uint32_t cours = 0;
      TypeCoursXi c{};
      if (!forme->isVisible() || !forme->CoursSousPoint(forme->rect().center(), cours) || !TCours::Lire(cours, c) ||
          c.duree != PlacesParHeure())
        continue;
      TCardinalDynArray ressources;
      RessourcesDuCours(cours, true, 0, ressources);
      QStringList classes;
      for (uint32_t r : ressources)
        if (EstGroupe(r)) classes << QString::fromStdString(LibelleRessourceBloc(r));
      if (classes.isEmpty()) continue;
      ++blocs;
      QStringList peints;
      for (const TTextePeint& t : TEnregistreurTextes::De(forme)) peints << t.Texte;
      for (const QString& classe : classes)
        EXPECT_TRUE(peints.join('|').contains(classe)) << classe.toStdString() << " not in " << peints.join('|').toStdString();
      if (!capture) {
        Capturer("vt-salle-cours-une-heure.png");
        capture = true;
      }
    }
  }
  EXPECT_GT(blocs, 0) << "no one-hour course with a class in a room";
  ecran_->close();
}

// The pages' text of a PDF file by pdftotext, empty when it cannot be read.
QString TexteDuPDF(const QString& fichier) {
  QProcess texte;
  texte.start("pdftotext", {"-layout", fichier, "-"});
  if (!texte.waitForFinished(20000) || texte.exitStatus() != QProcess::NormalExit || texte.exitCode() != 0) return {};
  return QString::fromUtf8(texte.readAllStandardOutput());
}

// A teacher's timetable printed from "Fichier" to PDF, "Nom de
// l'établissement" ticked on the page tab: the page's header names the
// establishment the base holds (the header was left out: it read a name the
// establishment's page never writes).
TEST_F(AffichagesPremiereAnnee, LEmploiDuTempsEnPDFPorteLeNomDeLEtablissement) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  // The name the establishment's page gives, not the base's default one.
  const std::string etablissement = "Lycée Jean Moulin";
  ASSERT_FALSE(ServiceEtablissement()->ModifierNom(TEtablissement::NumeroPrincipal(), etablissement));
  TCardinalDynArray professeurs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
  ASSERT_FALSE(professeurs.empty());
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.GRILLEEDT"));
  Attendre();
  TFicheAffichageGrilleZoom* zoom = TFicheAffichageGrilleZoom::Instance();
  ASSERT_NE(zoom, nullptr);
  ASSERT_TRUE(zoom->AfficherRessourceSurGrille(1, professeurs.front()));
  Attendre();
  QTemporaryDir dossier;
  const QString fichier = dossier.path() + "/emploi.pdf";
  auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
      [&](std::string& f, const std::string&, const std::string&, const std::string&, bool) {
        f = fichier.toStdString();
        return true;
      });
  bool coche = false;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheImpressionEmploi*>(w);
    ASSERT_NE(f, nullptr) << w->metaObject()->className();
    auto* etab = f->findChild<QCheckBox*>("CheckBoxEnteteEtab");
    ASSERT_NE(etab, nullptr);
    // Its tab shown by a click on the tab's title, then the box ticked as
    // the planner does when it is not.
    QTabWidget* onglets = f->Onglets();
    for (int i = 0; i < onglets->count(); ++i)
      if (onglets->widget(i)->isAncestorOf(etab))
        QTest::mouseClick(onglets->tabBar(), Qt::LeftButton, {}, onglets->tabBar()->tabRect(i).center());
    QApplication::processEvents();
    if (!etab->isChecked()) QTest::mouseClick(etab, Qt::LeftButton, {}, QPoint(6, etab->height() / 2));
    coche = etab->isChecked();
    vt::essai::GarderCapture(f->grab(), "vt-emploi-pdf-ecran.png");
    f->CadreCible()->BoutonGenre(kCiblePDF)->click();
    QTest::mouseClick(f->ButtonImprimer(), Qt::LeftButton);
  }});
  messages.clear();
  Choisir(ecran_, "CmdImprimer");
  const bool fini = QTest::qWaitFor([&] { return repondeur.Fini() && !QApplication::activeModalWidget(); }, 60000);
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
  ASSERT_TRUE(fini);
  EXPECT_TRUE(coche);
  EXPECT_TRUE(messages.empty()) << messages.front();
  ASSERT_TRUE(QFile::exists(fichier));
  const QString texte = TexteDuPDF(fichier);
  EXPECT_TRUE(texte.contains(QString::fromStdString(etablissement))) << etablissement << " not in:\n"
                                                                        << texte.left(600).toStdString();
  if (const QString pages = vt::essai::CheminCapture("vt-emploi-pdf"); !pages.isEmpty())
    QProcess::execute("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", fichier, pages});
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
