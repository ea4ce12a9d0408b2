// The calendars' page of the running program, opened from the Paramètres
// menu: a calendar's row clicked, then the Delete key, the question
// answered as a planner does.

#include <QGroupBox>
#include <functional>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/MethodesMathematique.h"
#include "services/contrats/ServiceVT_JourFerie.h"
#include "screens/planning/calendriers/FicheCalendrier.h"
#include "screens/planning/calendriers/ReglesCalendriers.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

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

// The page opens on the calendar the week selector shows (it opened on
// none, its editors empty and disabled), and each period editor marks the
// week holding a public holiday (none was marked).
TEST_F(CalendriersDuProgramme, LaPageSOuvreSurLeCalendrierDuSelecteurAvecLesFeries) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TypeRefusCalendrier refus;
  const uint32_t lycee = NommerCalendrier(0, "Lycée", refus);
  ASSERT_NE(lycee, 0u);
  // A Tuesday of the third week off.
  uint32_t ferie = 0;
  const TDateTime mardi = TTempsVT::PremiereDate() + 14 + 1;
  EXPECT_FALSE(ServiceJourFerieDeListe(NetBaseApplication(0)->ListeProxiesServices())->Ajouter(mardi, mardi, ferie));
  ASSERT_NE(ferie, 0u);

  struct Cas {
    const char* nom;
    uint32_t choisi, attendu;
  };
  for (const Cas& c : {Cas{"the selector's calendar", lycee, lycee},
                       Cas{"no choice: the first by name, the default one", 0, CalendriersParNom().front()}}) {
    ParametresUtilisateur().DefinirCalendrierCourant(c.choisi);
    SurLaPage([&](TFicheCalendrier& page) {
      EXPECT_EQ(page.CalendrierSelectionne(), c.attendu) << c.nom;
      EXPECT_TRUE(page.GroupePeriodes()->isEnabled()) << c.nom;
      for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(page.Editeur(i)->DomaineFerie().Contient(3)) << c.nom << ", editor " << i;
        EXPECT_FALSE(page.Editeur(i)->DomaineFerie().Contient(2)) << c.nom << ", editor " << i;
      }
    });
  }
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// "Dupliquer" on a calendar whose every copy name is taken: the planner is
// told why, and no calendar is made (the click said nothing).
TEST_F(CalendriersDuProgramme, UneCopieSansNomLibreEstDite) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TypeRefusCalendrier refus;
  const uint32_t atelier = NommerCalendrier(0, "Atelier", refus);
  ASSERT_NE(atelier, 0u);
  TNomCopie noms;
  noms.Initialiser("Atelier", false, 100, 30);
  while (!noms.EstEpuise()) {
    const std::string nom = noms.Suivant();
    if (nom.empty()) break;
    ASSERT_NE(NommerCalendrier(0, nom, refus), 0u) << nom;
  }
  const size_t avant = CalendriersParNom().size();
  SurLaPage([&](TFicheCalendrier& page) {
    TKvdStringList* l = page.Liste()->Liste();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, page.LigneDeCalendrier(atelier)).center());
    ASSERT_EQ(page.CalendrierSelectionne(), atelier);
    QTest::mouseClick(page.BoutonDupliquer(), Qt::LeftButton);
    EXPECT_EQ(page.CalendrierSelectionne(), atelier);
  });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.front(), "Le calendrier n'a pas été dupliqué : tous les noms de copie sont déjà pris.");
  EXPECT_EQ(CalendriersParNom().size(), avant);
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
