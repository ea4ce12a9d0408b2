// The reservation requests as a planner handles them, the requests feature
// on and the "DEMANDE" tab's list shown. A pending request's state cell
// double-clicked, "Refuser la demande" clicked in the question and Oui
// clicked: every week of the request locked, the request service turns the
// refusal down, and the planner is told so, as from the main menu, the
// request left pending. The "Demandes" menu's commands on the selected
// requests clicked while none is selected: the planner is told to select one,
// and the list keeps its rows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <string>

#include "app/ApplicationVT.h"
#include "app/Lancement.h"
#include "data/reservations/SupDemandeReservation.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/ParametresTemps.h"
#include "messaging/merge/FicheEnvoiMail.h"
#include "screens/planning/plannings/TextesPlannings.h"
#include "screens/resources/requests/ListeDemandes.h"
#include "screens/resources/requests/TableDemandes.h"
#include "services/contrats/ServiceVT_DemandeReservation.h"
#include "services/contrats/ServiceVT_Salle.h"
#include "services/impl/ServicesVT.h"
#include "tests/AttenteQt.h"
#include "tests/app/SessionEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/core/ListeAbstraite.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/BoiteDeDialogueSkinnee.h"
#include "ui/toolkit/legacy/BoutonRapide.h"

namespace vt {
namespace {

using essai::Programme;

class DemandesALaSouris : public essai::SessionSurDisque {
 protected:
  // The program on a copy of the small base, the requests feature on, the
  // supervisor logged in: the message boxes are the program's own.
  TEcranPrincipal* Ouvrir(Programme& programme) {
    const std::string base = Chemin("Petit.vlt");
    std::filesystem::copy_file(std::string(VT_DOSSIER_SOURCES) + "/tests/tools/fet/PetitConverti.vlt", base,
                               std::filesystem::copy_options::overwrite_existing);
    programme.application.Fonctionnalites().DemandesReservation = true;
    programme.application.Demarrer();
    EXPECT_EQ(LancerSession(programme.application, base, ConnexionParEntree()), -1);
    TEcranPrincipal* ecran = programme.application.EcranPrincipal();
    ecran->show();
    QApplication::setActiveWindow(ecran);
    QApplication::processEvents();
    return ecran;
  }
  static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
  // A request of the first teacher for a new room, through the services.
  static uint32_t Demander() {
    TCardinalDynArray profs;
    ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, profs);
    EXPECT_FALSE(profs.empty());
    if (profs.empty()) return 0;
    TListeProxiesServicesInvocables* proxies = NetBaseApplication(0)->ListeProxiesServices();
    uint32_t salle = 0, cours = 0, demande = 0;
    EXPECT_FALSE(ServiceSalleDeListe(proxies)->Creer("B12", "Salle B12", 30, salle));
    EXPECT_FALSE(ServiceDemandeReservationDeListe(proxies)->Creer(
        profs.front(), 2, TypeDomaineHebdomadaire::Plage(3, 4), 0, 0, 0, 10, 1, TypeEtatLorsDemande::eld_Libre,
        {profs.front(), salle}, {}, {}, cours, demande));
    return demande;
  }
  // The text of the program's box answered with its first button.
  static std::function<void(QWidget*)> Lire(std::string& texte) {
    return [&texte](QWidget* w) {
      auto* boite = qobject_cast<TQLBoiteMessageSkinnee*>(w);
      ASSERT_NE(boite, nullptr) << w->metaObject()->className();
      texte = boite->LabelTexte()->text().toStdString();
      Cliquer(boite->Boutons().front());
    };
  }
};

TEST_F(DemandesALaSouris, UnRefusEnPlaceQueLeServiceRefuseEstDit) {
  Programme programme;
  TEcranPrincipal* ecran = Ouvrir(programme);
  ASSERT_NE(ecran, nullptr);
  const uint32_t demande = Demander();
  ASSERT_NE(demande, 0u);
  // The request's weeks locked since it was made.
  TParametresTemps* temps = TServicesVT::ParametresTemps();
  ASSERT_NE(temps, nullptr);
  temps->ModifierDomaineVerrouillage(TypeDomaineHebdomadaire::Plage(1, 52));

  ASSERT_TRUE(ecran->AfficherParNom("PRINCIPAL.DEMANDE.LISTE"));
  QApplication::processEvents();
  TFicheListeDemandeReservation* liste = TFicheListeDemandeReservation::Courante();
  ASSERT_NE(liste, nullptr);
  ASSERT_EQ(liste->NombreLignesDemandes(2), 1u);
  TQLSkinListe* l = liste->Liste();
  TKvdStringList* grille = l->Liste();
  const int32_t x = l->PositionAffichageColonne(l->IndiceColonne("ColEtatDR")) - 1;
  ASSERT_GE(x, 0);
  // The list scrolled to the state column, as with its scroll bar.
  grille->SetColonneGauche(x);
  QApplication::processEvents();
  const QRect cellule = grille->RectangleCellule(x, grille->FixedRows());
  ASSERT_FALSE(cellule.isEmpty());
  ASSERT_TRUE(liste->LigneDeLaListe(grille->FixedRows()) && liste->LigneDeLaListe(grille->FixedRows())->Traitable);

  bool refusChoisi = false;
  std::string dit;
  TRepondeur repondeur({[&](QWidget* w) {
                          auto* question = qobject_cast<TQLBoiteMessageSkinnee*>(w);
                          ASSERT_NE(question, nullptr) << w->metaObject()->className();
                          // The second choice is the refusal.
                          const QList<TQLCustomCBRB*> choix = question->findChildren<TQLCustomCBRB*>();
                          ASSERT_EQ(choix.size(), 2);
                          Cliquer(choix[1]);
                          refusChoisi = choix[1]->Checked() && !choix[0]->Checked();
                          Cliquer(question->Boutons().front());
                        },
                        Lire(dit)});
  // Through the main window's system window, as the planner's mouse.
  const QPoint point = grille->viewport()->mapTo(ecran, cellule.center());
  QTest::mouseClick(ecran->windowHandle(), Qt::LeftButton, {}, point);
  QTest::mouseDClick(ecran->windowHandle(), Qt::LeftButton, {}, point);
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 10000);
  EXPECT_TRUE(refusChoisi);
  EXPECT_EQ(dit, EcrListeDemandeReservationImpossibleRefuser.Texte());
  TypeDemandeReservationXi d{};
  ASSERT_TRUE(LireDemandeReservation(demande, d));
  EXPECT_EQ(d.EtatDemande, uint8_t(TypeEtatDemandeReservation::tdrDemandeAttente));
  temps->ModifierDomaineVerrouillage({});
  ecran->FermerSansQuestion();
}

TEST_F(DemandesALaSouris, LesCommandesSansDemandeSelectionneeLeDisent) {
  Programme programme;
  TEcranPrincipal* ecran = Ouvrir(programme);
  ASSERT_NE(ecran, nullptr);
  const uint32_t demande = Demander();
  ASSERT_NE(demande, 0u);
  ASSERT_TRUE(ecran->AfficherParNom("PRINCIPAL.DEMANDE.LISTE"));
  QApplication::processEvents();
  ASSERT_NE(TFicheListeDemandeReservation::Courante(), nullptr);
  ASSERT_TRUE(InfosListe(GenreListeDemandes).Selection.empty());
  TypeDemandeReservationXi avant{};
  ASSERT_TRUE(LireDemandeReservation(demande, avant));
  for (const char* entree : {"CmdModifierdestinataires", "CmdAffecterSalleDeLaDemande", "CmdValiderUnedemande",
                             "CmdRefuserunedemande", "CmdCreerCourDeDemandeReservation", "CmdExtraireSelectionDemandes",
                             "CmdRetirerSelectionDemandes"}) {
    SCOPED_TRACE(entree);
    std::string dit;
    TRepondeur repondeur({Lire(dit)});
    Choisir(ecran, entree);
    VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 5000);
    EXPECT_EQ(dit, EcrLibreAucuneSelectionDemandeReservation.Texte());
    TypeDemandeReservationXi d{};
    ASSERT_TRUE(LireDemandeReservation(demande, d));
    EXPECT_EQ(d.EtatDemande, avant.EtatDemande);
    EXPECT_EQ(uint32_t(d.Cours), uint32_t(avant.Cours));
    // The list keeps its extraction.
    ASSERT_NE(TFicheListeDemandeReservation::Courante(), nullptr);
    EXPECT_EQ(TFicheListeDemandeReservation::Courante()->NombreLignesDemandes(2), 1u);
  }
  ecran->FermerSansQuestion();
}

// The list's right-click menu offers the e-mail to the people who made the
// requests; clicked, it opens the mail window or says that nobody has an
// address. The entry was missing from the menu.
TEST_F(DemandesALaSouris, LeMenuDeLaListeEcritAuxDemandeurs) {
  Programme programme;
  TEcranPrincipal* ecran = Ouvrir(programme);
  ASSERT_NE(ecran, nullptr);
  ASSERT_NE(Demander(), 0u);
  ASSERT_TRUE(ecran->AfficherParNom("PRINCIPAL.DEMANDE.LISTE"));
  QApplication::processEvents();
  TFicheListeDemandeReservation* liste = TFicheListeDemandeReservation::Courante();
  ASSERT_NE(liste, nullptr);
  TKvdStringList* grille = liste->Liste()->Liste();
  const QPoint point =
      grille->viewport()->mapTo(ecran, grille->RectangleCellule(grille->FixedCols(), grille->FixedRows()).center());
  QTest::mouseClick(ecran->windowHandle(), Qt::LeftButton, {}, point);
  QApplication::processEvents();

  auto* commande = ecran->findChild<QAction*>("CmdEnvoiMailEtatDemande");
  ASSERT_NE(commande, nullptr);
  const QString texte = commande->text();
  bool offerte = false, ouvert = false;
  QTimer t;
  t.setInterval(30);
  QObject::connect(&t, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || !menu->isVisible()) return;
    t.stop();
    ouvert = true;
    for (QAction* a : menu->actions())
      if (a->text() == texte && a->isEnabled() && !offerte) {
        offerte = true;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        return;
      }
    menu->close();
  });
  std::string vu;
  TRepondeur repondeur({[&](QWidget* w) {
    vu = w->metaObject()->className();
    if (auto* mail = qobject_cast<TFicheEnvoiMail*>(w)) return static_cast<QDialog*>(mail)->done(2);
    if (auto* boite = qobject_cast<TQLBoiteMessageSkinnee*>(w)) {
      vu = boite->LabelTexte()->text().toStdString();
      Cliquer(boite->Boutons().front());
    }
  }});
  t.start();
  QTest::mouseClick(ecran->windowHandle(), Qt::RightButton, {}, point);
  VT_ATTENDRE_VRAI(ouvert, 3000);
  ASSERT_TRUE(offerte) << "no e-mail entry in the list's menu";
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 5000);
  EXPECT_TRUE(vu == "vt::TFicheEnvoiMail" || vu == SupMailAucunDestinataireAvecAdresse.Texte()) << vu;
  ecran->FermerSansQuestion();
}

}  // namespace
}  // namespace vt
