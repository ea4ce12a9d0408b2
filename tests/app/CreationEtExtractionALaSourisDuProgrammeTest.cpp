// The course creation window and the course-extraction dialog driven with
// the mouse and the keys on the program: what the planner chose shows on
// the course list as soon as the dialog closes, Annuler changes nothing,
// and a key that validates a field does only that.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <bit>
#include <set>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/relations/ParcoursCours.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/domaines/CreationCours.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/extraction/FicheExtractionCours.h"
#include "screens/courses/liste/ListeCours.h"
#include "tests/AttenteQt.h"
#include "tests/app/GrilleJoursEssai.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/lists/multi/MultiListes.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt::essai {
namespace {

class CreationEtExtractionALaSouris : public ListeProfesseurs {
 protected:
  // The rows the course list shows.
  static int LignesListeCours() {
    TFicheListeCours2* liste = TFicheListeCours2::Instance();
    if (!liste || !liste->isVisible()) return -1;
    TKvdStringList* l = liste->ListeCours()->Liste();
    return l->RowCount() - l->FixedRows();
  }
  static uint32_t CoursExtraits() {
    uint32_t n = 0;
    for (uint32_t rang = 1; XiCours && rang <= XiNombre(XiCours); ++rang)
      n += CoursExtrait(XiArticleDeRang(XiCours, rang, 0)) ? 1 : 0;
    return n;
  }
  // A click on a control of a dialog, sent to the dialog's own window.
  static void CliquerDans(QWidget* fiche, QWidget* w, QPoint p = {}) {
    QTest::mouseClick(fiche->windowHandle(), Qt::LeftButton, {}, w->mapTo(fiche, p.isNull() ? w->rect().center() : p));
    QApplication::processEvents();
  }
  // An item of a drop-down list chosen with the mouse: the list opened by a
  // click, the item clicked in it.
  static void ChoisirItem(QWidget* fiche, QComboBox* liste, int rang) {
    CliquerDans(fiche, liste);
    QAbstractItemView* vue = liste->view();
    VT_ATTENDRE_VRAI(vue->isVisible(), 3000);
    // The list takes no click in its first moments.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QModelIndex item = vue->model()->index(rang, liste->modelColumn());
    vue->scrollTo(item);
    QApplication::processEvents();
    const QPoint point(vue->viewport()->width() / 2, vue->visualRect(item).center().y());
    QTest::mouseMove(vue->viewport(), point);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, point);
    VT_ATTENDRE_VRAI(!vue->isVisible(), 3000);
    EXPECT_EQ(liste->currentIndex(), rang);
  }
};

// "Définir l'extraction des cours..." on the course list: a duration chosen
// then Annuler leaves the extraction and the list as they were; the same
// duration then "Extraire": the list shows at once the courses extracted,
// the one course of two hours of the base, without the planner having to
// leave the list and come back.
TEST_F(CreationEtExtractionALaSouris, ExtractionMontreeDesLaFermeture) {
  Programme programme(QSize(1024, 768));
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.COURS.LISTE"));
  Attendre();
  const uint32_t tous = XiNombre(XiCours);
  ASSERT_EQ(CoursExtraits(), tous);
  ASSERT_EQ(LignesListeCours(), int(tous));
  // The duration items are the blank one, then one per number of places.
  const int deuxHeures = int(2 * PlacesParHeure());
  auto choisirDuree = [&](const char* bouton) {
    return [=](QWidget* w) {
      auto* fiche = qobject_cast<TFicheExtractionCours*>(w);
      ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
      ChoisirItem(fiche, fiche->ComboDuree(), deuxHeures);
      auto* b = fiche->findChild<QAbstractButton*>(bouton);
      ASSERT_NE(b, nullptr) << bouton;
      CliquerDans(fiche, b);
    };
  };
  {
    TRepondeur repondeur({choisirDuree("BtnAnnuler")});
    Choisir(ecran_, "CmdDefinirExtraction");
    VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 30000);
  }
  Attendre();
  EXPECT_EQ(CoursExtraits(), tous) << "Annuler extracted";
  EXPECT_EQ(LignesListeCours(), int(tous));
  {
    TRepondeur repondeur({choisirDuree("BtnExtraire")});
    Choisir(ecran_, "CmdDefinirExtraction");
    VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 30000);
  }
  Attendre();
  EXPECT_EQ(CoursExtraits(), 1u);
  EXPECT_EQ(LignesListeCours(), 1) << "the list still shows the former extraction";
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// "Cours → Nouveau cours...": the entered head-count, then the number of
// mobile sessions, typed then validated with Return take the number and
// leave the planner in the window, no settings page opened nor anything
// else pressed for him; Annuler then creates nothing.
TEST_F(CreationEtExtractionALaSouris, EffectifValideParEntreeSansAutreEffet) {
  Programme programme(QSize(1024, 768));
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.COURS.LISTE"));
  Attendre();
  const uint32_t avant = XiNombre(XiCours);
  // Any other window the key would open is noted and closed.
  std::vector<std::string> autres;
  QTimer garde;
  garde.setInterval(20);
  QObject::connect(&garde, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (!m || qobject_cast<TFicheCreation*>(m) || qobject_cast<TQLBoiteMessageSkinnee*>(m)) return;
    autres.push_back(m->metaObject()->className());
    if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
    else m->close();
  });
  garde.start();
  bool resteOuverte = false;
  QString effectif;
  uint32_t effectifFiche = 0, seancesFiche = 0;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* fiche = qobject_cast<TFicheCreation*>(w);
    ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
    CliquerDans(fiche, fiche->Effectif());
    ASSERT_EQ(QApplication::focusWidget(), fiche->Effectif());
    QTest::keyClick(fiche->windowHandle(), '3');
    QTest::keyClick(fiche->windowHandle(), '0');
    QTest::keyClick(fiche->windowHandle(), Qt::Key_Return);
    Attendre();
    resteOuverte = QApplication::activeModalWidget() == fiche && fiche->isVisible();
    effectif = fiche->Effectif()->text();
    effectifFiche = FicheCreation().Effectif;
    // The number of sessions of mobile sessions, typed in the same way.
    CliquerDans(fiche, fiche->MobilesFixe(), QPoint(6, fiche->MobilesFixe()->height() / 2));
    Attendre();
    TQLSkinCustomDomaine* seances = fiche->Editeur(RangCours);
    ASSERT_NE(seances, nullptr);
    ASSERT_TRUE(seances->ChampValeur()->isVisible());
    CliquerDans(fiche, seances->ChampValeur());
    QTest::keyClick(fiche->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(fiche->windowHandle(), '5');
    QTest::keyClick(fiche->windowHandle(), Qt::Key_Return);
    Attendre();
    resteOuverte = resteOuverte && QApplication::activeModalWidget() == fiche && fiche->isVisible();
    seancesFiche = FicheCreation().NombreSemaines;
    CliquerDans(fiche, fiche->BoutonAnnuler());
  }});
  Choisir(ecran_, "Cours", "Nouveau cours...");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !TFicheCreation::Instance(), 30000);
  garde.stop();
  EXPECT_TRUE(autres.empty()) << "Return opened " << autres.front();
  EXPECT_TRUE(resteOuverte) << "Return closed the creation window";
  EXPECT_EQ(effectif.toStdString(), "30");
  EXPECT_EQ(effectifFiche, 30u);
  EXPECT_EQ(seancesFiche, 5u);
  EXPECT_EQ(XiNombre(XiCours), avant) << "Annuler created a course";
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// "Définir l'extraction des cours..." with the period on week 1 alone: one
// teacher chosen in the teachers' list (the resource radio buttons stay
// off for one) and "Extraire" extract the courses in which he takes part
// that week, as "Toutes les ressources" judges them; not a course of the
// year in which he takes part in the other weeks only.
TEST_F(CreationEtExtractionALaSouris, UneRessourceJugeeSurLaPeriode) {
  Programme programme(QSize(1024, 768));
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.COURS.LISTE"));
  Attendre();
  const uint32_t t1 = Professeurs().front();
  std::set<uint32_t> coursDeT1;
  for (uint32_t rang = 1; rang <= XiNombre(XiCours); ++rang) {
    const uint32_t c = XiArticleDeRang(XiCours, rang, 0);
    TCardinalDynArray ressources;
    RessourcesDuCours(c, true, 0, ressources);
    if (std::find(ressources.begin(), ressources.end(), t1) != ressources.end()) coursDeT1.insert(c);
  }
  ASSERT_FALSE(coursDeT1.empty());
  const uint64_t annee = TypeDomaineHebdomadaire::MasqueSemaines;
  const uint64_t semaine1 = uint64_t(1) << std::countr_zero(annee);
  // A course of the whole year in which the teacher takes part from week 2.
  TypeCoursXi premier{};
  ASSERT_TRUE(TCours::Lire(*coursDeT1.begin(), premier));
  TypeFicheCreationCours autre;
  autre.matiere = premier.matiere;
  autre.duree = 1;
  autre.semainesCours = autre.semainesPotentielles = TypeDomaineHebdomadaire::DepuisEntier64(annee);
  autre.nombreSemaines = std::popcount(annee);
  autre.ressources.push_back({t1, TypeDomaineHebdomadaire::DepuisEntier64(annee & ~semaine1)});
  ASSERT_TRUE(CreerCoursDeLaFiche(autre, false));
  ASSERT_EQ(ParametresUtilisateur().SemainesSelectionnees().Semaines() & annee, annee);
  uint64_t periode = 0;
  bool radios = true;
  TRepondeur repondeur({[&](QWidget* w) {
                          auto* fiche = qobject_cast<TFicheExtractionCours*>(w);
                          ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
                          ChoisirSemaineSeule(fiche, fiche->DomaineExtraction(), fiche->CriteresDesControles().periode,
                                              std::countr_zero(semaine1));
                          periode = fiche->CriteresDesControles().periode;
                          // The teachers' adding row, clicked once this answer has returned.
                          TKvdStringList* l = fiche->MultiListes()->Liste(2)->Liste();
                          const QPoint titre = l->viewport()->mapTo(fiche, l->RectangleCellule(0, 0).center());
                          QTimer::singleShot(0, fiche, [fiche, titre] {
                            QTest::mouseClick(fiche->windowHandle(), Qt::LeftButton, {}, titre);
                          });
                        },
                        [&](QWidget* w) {
                          auto* choix = qobject_cast<TFicheSelection*>(w);
                          ASSERT_NE(choix, nullptr) << w->metaObject()->className();
                          // The teacher's row, wherever the picker's order puts it.
                          int32_t rang = 0;
                          for (int32_t r = 1; r <= choix->Lignes().NombreLignesVisibles() && !rang; ++r)
                            if (const TLigneSelection* x = choix->Lignes().Ligne(r - 1); x && x->Numero == t1) rang = r;
                          ASSERT_GT(rang, 0);
                          TKvdStringList* l = choix->ListeSelection()->Liste();
                          const QRect cellule = l->RectangleCellule(0, l->FixedRows() + rang - 1);
                          CliquerDans(choix, l->viewport(), cellule.center());
                          CliquerDans(choix, choix->BoutonValider());
                        },
                        [&](QWidget* w) {
                          auto* fiche = qobject_cast<TFicheExtractionCours*>(w);
                          ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
                          EXPECT_EQ(fiche->CriteresDesControles().ressources, std::set<uint32_t>{t1});
                          radios = fiche->RadioToutes()->isEnabled();
                          CliquerDans(fiche, fiche->Bouton(ME_Remplacer));
                        }});
  Choisir(ecran_, "CmdDefinirExtraction");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 30000);
  Attendre();
  EXPECT_EQ(periode, semaine1);
  EXPECT_FALSE(radios) << "the radio buttons are on for one resource";
  std::set<uint32_t> extraits;
  for (uint32_t rang = 1; rang <= XiNombre(XiCours); ++rang)
    if (const uint32_t c = XiArticleDeRang(XiCours, rang, 0); CoursExtrait(c)) extraits.insert(c);
  EXPECT_EQ(extraits, coursDeT1);
  EXPECT_EQ(LignesListeCours(), int(coursDeT1.size()));
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
