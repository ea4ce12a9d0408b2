// The calendars' page of the running program, opened from the Paramètres
// menu: a calendar's row clicked, then the Delete key, the question
// answered as a planner does.

#include <functional>

#include "base/parametres/ParametresUtilisateur.h"
#include "screens/planning/calendriers/FicheCalendrier.h"
#include "screens/planning/calendriers/ReglesCalendriers.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"

namespace vt::essai {
namespace {

class CalendriersDuProgramme : public ListeProfesseurs {
 protected:
  // The calendars' tab opened from the Paramètres menu; `agir` works on its
  // page once the window shows, then the window is closed with its button.
  void SurLaPage(const std::function<void(TFicheCalendrier&)>& agir) {
    bool vue = false, fait = false;
    QTimer guet;
    guet.setInterval(20);
    QObject::connect(&guet, &QTimer::timeout, [&] {
      auto* fiche = qobject_cast<TFicheOnglets*>(QApplication::activeModalWidget());
      if (fait || !fiche || !fiche->isVisible()) return;
      fait = true;
      if (auto* page = qobject_cast<TFicheCalendrier*>(fiche->Page())) {
        vue = true;
        agir(*page);
      }
      QApplication::setActiveWindow(fiche);
      QTest::mouseClick(fiche->BtnFermer(), Qt::LeftButton);
    });
    guet.start();
    ChoisirDans(ecran_, "Paramètres", "Autres", "Calendriers");
    VT_ATTENDRE_VRAI(!qobject_cast<TFicheOnglets*>(QApplication::activeModalWidget()), 5000);
    EXPECT_TRUE(vue);
  }
  // The calendar's row clicked, then Delete pressed on the list.
  static void Supprimer(TFicheCalendrier& page, uint32_t calendrier) {
    TKvdStringList* l = page.Liste()->Liste();
    const int ligne = page.LigneDeCalendrier(calendrier);
    ASSERT_GE(ligne, 0);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, ligne).center());
    ASSERT_EQ(page.CalendrierSelectionne(), calendrier);
    QTest::keyClick(l, Qt::Key_Delete);
  }
};

// The week selector's calendar, deleted: the question defaults to "Non",
// and a planner who takes it keeps the calendar and his choice of it (the
// choice was forgotten before the question). Answered "Oui", the calendar
// goes and the choice with it.
TEST_F(CalendriersDuProgramme, LeCalendrierGardeResteLeChoixDuPlanificateur) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TypeRefusCalendrier refus;
  const uint32_t lycee = NommerCalendrier(0, "Lycée", refus);
  ASSERT_NE(lycee, 0u);
  ParametresUtilisateur().DefinirCalendrierCourant(lycee);

  RepondreParTouche(Qt::Key_Return);
  SurLaPage([&](TFicheCalendrier& page) { Supprimer(page, lycee); });
  ASSERT_EQ(messages.size(), 1u) << "the deletion is asked first";
  TypeCalendrierXi c{};
  EXPECT_TRUE(LireCalendrier(lycee, c)) << "Return takes the refusal";
  EXPECT_EQ(ParametresUtilisateur().CalendrierCourant(), lycee);

  RepondreParTouche(0);
  SurLaPage([&](TFicheCalendrier& page) { Supprimer(page, lycee); });
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_FALSE(LireCalendrier(lycee, c));
  EXPECT_EQ(ParametresUtilisateur().CalendrierCourant(), 0u);
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
