// The teachers' timetables mailed from the preview: Enseignants > Emploi du
// temps on the tab strip, "Imprimer" in the "Fichier" menu, the E-mail
// output chosen and "Aperçu" clicked; the preview's output button asks the
// recipients dialog before anything leaves, as the print button does.
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <deque>
#include <functional>

#include "messaging/mail/ParametresCourrier.h"
#include "messaging/rules/ClientSmtp.h"
#include "messaging/rules/EnvoiCourriers.h"
#include "printing/Cibles.h"
#include "printing/dialogs/ApercuImpression.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/dialogs/EmailEmploi.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/product/RessourcesAImprimer.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "tests/AttenteQt.h"
#include "tests/app/CourrielEssai.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/messaging/rules/ServeurSmtpEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"

namespace vt::essai {
namespace {

class ApercuEmploiParCourrielALaSourisDuProgramme : public ListeProfesseurs {
 protected:
  void TearDown() override {
    InstallerPortsEnvoiCourriers({});
    ListeProfesseurs::TearDown();
  }
};

TEST_F(ApercuEmploiParCourrielALaSourisDuProgramme, LaSortieDeLApercuDemandeLesDestinataires) {
  ServeurSmtpPython serveur(false);
  ASSERT_NE(serveur.Port(), 0) << serveur.Journal();
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NO_FATAL_FAILURE(EnvoyerVersLeServeur(serveur));
  const TCardinalDynArray professeurs = Professeurs();
  ASSERT_EQ(professeurs.size(), 3u);
  const char* adresses[] = {"premier@college.fr", "deuxieme@college.fr", "troisieme@college.fr"};
  for (size_t i = 0; i < 3; ++i) ASSERT_FALSE(ServiceProfesseur()->ModifierEmail(professeurs[i], adresses[i]));
  ASSERT_TRUE(CliquerAffichage("GRILLEEDT"));
  TFicheAffichageGrilleZoom* zoom = TFicheAffichageGrilleZoom::Instance();
  ASSERT_NE(zoom, nullptr);
  ASSERT_TRUE(zoom->AfficherRessourceSurGrille(1, professeurs.front()));
  Attendre();

  // Each run: the print screen with the E-mail output, its preview, the
  // preview's output, then the recipients dialog answered by `repondre`;
  // `apres` answers the windows left open after it, if any.
  int dialogues = 0;
  auto lancer = [&](const std::function<void(TFicheEmailEmploi*)>& repondre,
                    std::deque<std::function<void(QWidget*)>> apres) {
    std::deque<std::function<void(QWidget*)>> actions = {
        [&](QWidget* w) {
          auto* f = qobject_cast<TFicheImpressionEmploi*>(w);
          ASSERT_NE(f, nullptr) << w->metaObject()->className();
          QTest::mouseClick(f->CadreDonnees()->RadioButton(kChoixTout), Qt::LeftButton);
          QTest::mouseClick(f->CadreCible()->BoutonGenre(kCibleMail), Qt::LeftButton);
          QAbstractButton* apercu = f->ButtonApercu();
          QTimer::singleShot(0, f, [apercu] { QTest::mouseClick(apercu, Qt::LeftButton); });
        },
        [&](QWidget* w) {
          auto* a = qobject_cast<TFicheApercuImp*>(w);
          ASSERT_NE(a, nullptr) << w->metaObject()->className();
          auto* sortie = a->findChild<QAbstractButton*>("BoutonImprimer");
          ASSERT_NE(sortie, nullptr);
          QTimer::singleShot(0, a, [sortie] { QTest::mouseClick(sortie, Qt::LeftButton); });
        },
        [&](QWidget* w) {
          auto* d = qobject_cast<TFicheEmailEmploi*>(w);
          ASSERT_NE(d, nullptr) << w->metaObject()->className();
          ++dialogues;
          repondre(d);
        }};
    for (auto& a : apres) actions.push_back(std::move(a));
    TRepondeur repondeur(std::move(actions));
    messages.clear();
    Choisir(ecran_, "CmdImprimer");
    VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 60000);
    Attendre();
  };

  // Cancelled: nothing leaves, the preview stays open for another choice.
  bool apercuResteOuvert = false;
  size_t recusApresAnnulation = 99;
  lancer([](TFicheEmailEmploi* d) { QTest::mouseClick(d->findChild<QAbstractButton*>("ButtonAnnuler"), Qt::LeftButton); },
         {[&](QWidget* w) {
            auto* a = qobject_cast<TFicheApercuImp*>(w);
            apercuResteOuvert = a != nullptr;
            recusApresAnnulation = serveur.Recus().size();
            // Closed by its routine: the mouse of the test stays with the
            // output button until its click, which ran the dialog, is over.
            if (a) QTimer::singleShot(0, a, [a] { a->findChild<QAbstractButton*>("BoutonFermer")->click(); });
          },
          [&](QWidget* w) {
            auto* f = qobject_cast<TFicheImpressionEmploi*>(w);
            ASSERT_NE(f, nullptr) << w->metaObject()->className();
            QTimer::singleShot(0, f, [f] { f->findChild<QAbstractButton*>("ButtonFermer")->click(); });
          }});
  EXPECT_EQ(dialogues, 1);
  EXPECT_TRUE(apercuResteOuvert);
  EXPECT_EQ(recusApresAnnulation, 0u);
  EXPECT_EQ(serveur.Recus().size(), 0u);

  // Confirmed: each teacher's mail leaves and the screens close.
  lancer([](TFicheEmailEmploi* d) { QTest::mouseClick(d->ButtonOK(), Qt::LeftButton); }, {});
  EXPECT_EQ(dialogues, 2);
  EXPECT_EQ(serveur.Recus().size(), 3u) << serveur.Journal();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
