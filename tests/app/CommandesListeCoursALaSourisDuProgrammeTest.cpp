// The commands on the selected courses of the course list, reached with the
// mouse: the rows clicked (Ctrl for several), then the list's right-click
// menu or the Cours menu. Each command acts on the selected courses alone,
// or tells the planner why it does nothing.

#include <QDialog>

#include "data/cours/EnregistrementCours.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "app/Lancement.h"
#include "screens/courses/actions/FicheEtatCours.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt::essai {
namespace {

class CommandesListeCours : public ListeProfesseurs {
 protected:
  void SetUp() override {
    ListeProfesseurs::SetUp();
    // A window other than a message box is noted by its class and closed:
    // a command that opens one instead of refusing is seen, never waited on.
    fermeur_.setInterval(20);
    QObject::connect(&fermeur_, &QTimer::timeout, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || qobject_cast<TQLBoiteMessageSkinnee*>(w) || !w->isVisible()) return;
      fenetres.push_back(w->metaObject()->className());
      if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
      else w->close();
    });
  }
  void TearDown() override {
    fermeur_.stop();
    ListeProfesseurs::TearDown();
  }
  bool Demarrer(Programme& programme) {
    if (!Ouvrir(programme)) return false;
    fermeur_.start();
    return true;
  }
  static TKvdStringList* Lignes() {
    TFicheListeCours2* l = TFicheListeCours2::Instance();
    return l ? l->ListeCours()->Liste() : nullptr;
  }
  // Where row `rang` of the course list is drawn, on the screen.
  static QPoint PointDeLigne(int rang) {
    TKvdStringList* k = Lignes();
    return k->viewport()->mapToGlobal(k->RectangleCellule(k->FixedCols() + 1, k->FixedRows() + rang - 1).center());
  }
  // Row `rang` clicked where it is drawn (Ctrl adds it to the selection).
  void CliquerLigne(int rang, Qt::KeyboardModifiers touches = {}) {
    TKvdStringList* k = Lignes();
    ASSERT_NE(k, nullptr);
    Cliquer(k->viewport(), k->viewport()->mapFromGlobal(PointDeLigne(rang)), touches);
    Attendre(300);
  }
  // The entry of the right-click menu opened over row `rang`.
  bool MenuDeLaLigne(int rang, const QString& entree) {
    messages.clear();
    fenetres.clear();
    const bool clique = ClicDroitPuis(PointDeLigne(rang), entree);
    Attendre(400);
    return clique;
  }
  void MenuCours(const QString& entree) {
    messages.clear();
    fenetres.clear();
    Choisir(ecran_, "Cours", entree);
    Attendre(400);
  }
  static TCardinalDynArray CoursDeLaFiche() {
    TCardinalDynArray cours;
    IndicesVersTableau(FicheCours().Cours, cours);
    return cours;
  }
  static TypeEtatCours EtatDe(uint32_t cours) {
    TypeCoursXi c{};
    EXPECT_TRUE(TCours::Lire(cours, c)) << cours;
    return Etat(c);
  }
  std::vector<std::string> fenetres;

 private:
  QTimer fermeur_;
};

// A teacher's row clicked leaves the course sheet empty: each change of
// state and the deletion of the selected courses says that there is no
// course to change, before any question or dialog, and changes no course.
// Before, the planner was asked about "the selected course" (or shown the
// change-of-state dialog), and once they answered Oui nothing followed,
// without a word.
TEST_F(CommandesListeCours, SansCoursSelectionneChaqueChangementDEtatDitPourquoi) {
  Programme programme;
  ASSERT_TRUE(Demarrer(programme));
  const TCardinalDynArray profs = Professeurs();
  ASSERT_FALSE(profs.empty());
  CliquerProfesseur(profs.front());
  ASSERT_EQ(FicheCours().Cours.Nombre, 0u);
  const auto etats = [] {
    std::vector<int> r;
    for (uint32_t rang = 1; rang <= XiNombre(XiCours); ++rang) r.push_back(int(EtatDe(XiArticleDeRang(XiCours, rang, 0))));
    return r;
  };
  const std::vector<int> avant = etats();
  const std::string aucun = SupAffDomaineAucunCoursAModifier.Texte();
  for (const TChaineRessource* entree :
       {&EcrMenusModifierEtatCours, &EcrMenusDepositionnerSelection, &EcrMenusVerrouillerSelection,
        &EcrMenusDeverrouillerSelection, &EcrMenusRendreNonPlacable, &EcrMenusRendrePlacable,
        &EcrMenusSupprimerCours}) {
    const QString texte = Q(*entree).remove('&');
    SCOPED_TRACE(texte.toStdString());
    MenuCours(texte);
    EXPECT_EQ(messages, std::vector<std::string>{aucun});
    EXPECT_TRUE(fenetres.empty()) << fenetres.front();
    EXPECT_EQ(etats(), avant);
  }
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
