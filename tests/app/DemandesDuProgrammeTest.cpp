// The reservation requests in the program as a planner reaches them: the
// requests feature on, the supervisor logged in on a copy of the converted
// base holding two requests, the "DEMANDE" tab clicked in the tab strip, the
// list shown with its rows, the recipients of both requests chosen from the
// main menu in their tick dialog, a request refused from the main menu's
// "Demandes" entries, and the print screen of "DEMANDE.LISTE" opened from
// the print definitions, its pages built. The commands the service turns down
// tell the planner why.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/ApplicationVT.h"
#include "app/Lancement.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "data/reservations/SupDemandeReservation.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "screens/resources/requests/DemandesReservation.h"
#include "screens/resources/requests/DestinatairesDemandes.h"
#include "screens/selection/DecoSelection.h"
#include "tests/AttenteQt.h"
#include "tests/screens/selection/DialogueDeco.h"
#include "screens/resources/requests/ImpressionDemandes.h"
#include "screens/resources/requests/ListeDemandes.h"
#include "screens/resources/requests/TableDemandes.h"
#include "services/contrats/ServiceVT_DemandeReservation.h"
#include "services/contrats/ServiceVT_Salle.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "tests/app/SessionEssai.h"
#include "tests/printing/screens/kinds/PDFEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "tests/screens/resources/requests/PagesDemandes.h"
#include "ui/lists/core/ListeAbstraite.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "tests/Captures.h"

namespace vt {
namespace {

using essai::Programme;

class DemandesDuProgramme : public essai::SessionSurDisque {
 protected:
  TEcranPrincipal* Ouvrir(Programme& programme) {
    const std::string base = Chemin("Petit.vlt");
    std::filesystem::copy_file(std::string(VT_DOSSIER_SOURCES) + "/tests/tools/fet/PetitConverti.vlt", base,
                               std::filesystem::copy_options::overwrite_existing);
    programme.application.Fonctionnalites().DemandesReservation = true;
    programme.application.Demarrer();
    EXPECT_EQ(LancerSession(programme.application, base, Crochets([](TPasswordDlgSkinee& d) {
                              QTest::keyClick(d.EditMotDePasse(), Qt::Key_Return);
                              QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
                            })),
              -1);
    TEcranPrincipal* ecran = programme.application.EcranPrincipal();
    ecran->show();
    QApplication::setActiveWindow(ecran);
    QApplication::processEvents();
    return ecran;
  }
  static uint32_t Premiere(TypeGenreRessource genre) {
    for (uint32_t n = 1; n < 10'000; ++n) {
      TypeRessourceXi r{};
      if (TRessource::Lire(n, r) && r.genre == genre && !TRessource::EstRessourceParDefaut(r)) return n;
    }
    return 0;
  }
  // The entry of the "Demandes" menu clicked where drawn, the messages it
  // showed.
  std::vector<std::string> Lancer(TEcranPrincipal* ecran, const char* entree) {
    messages.clear();
    Choisir(ecran, entree);
    QApplication::processEvents();
    return messages;
  }
  static void Capturer(QWidget& w, const char* nom) {
    vt::essai::GarderCapture(w.grab(), nom);
  }
};

// The converted base has teachers but no room: one is made through the room
// service, as the planner would, before the teacher's two requests for it
// (a request names its teacher among its resources: the course it makes
// needs one besides the room).
TEST_F(DemandesDuProgramme, LaListeDesDemandesDepuisLOngletEtLeMenu) {
  Programme programme;
  TEcranPrincipal* ecran = Ouvrir(programme);
  ASSERT_NE(ecran, nullptr);
  CapturerMessages();
  const uint32_t prof = Premiere(TypeGenreRessource::Professeur);
  ASSERT_NE(prof, 0u);
  TListeProxiesServicesInvocables* proxies = NetBaseApplication(0)->ListeProxiesServices();
  uint32_t salle = 0;
  ASSERT_FALSE(ServiceSalleDeListe(proxies)->Creer("B12", "Salle B12", 30, salle));
  IPtr<IServiceDemandeReservation> service = ServiceDemandeReservationDeListe(proxies);
  ASSERT_TRUE(service);
  uint32_t demandes[2] = {}, cours = 0;
  for (uint32_t& d : demandes)
    ASSERT_FALSE(service->Creer(prof, 2, TypeDomaineHebdomadaire::Plage(3, 4), 0, 0, 0, 10, 1,
                                TypeEtatLorsDemande::eld_Libre, {prof, salle}, {}, {}, cours, d));

  auto* controle = ecran->ControleOnglets();
  TOnglets& onglets = ecran->GroupePrincipal().Onglets();
  TOnglet* onglet = onglets.Rechercher("DEMANDE");
  ASSERT_NE(onglet, nullptr);
  QTest::mouseClick(controle->OngletDe(onglet), Qt::LeftButton, {}, QPoint(6, 8));
  QApplication::processEvents();
  ASSERT_EQ(onglets.Courant(), onglet);
  ASSERT_NE(ecran->AffichageCompose(), nullptr);
  EXPECT_EQ(ecran->AffichageCompose()->GetNomComplet(), "PRINCIPAL.DEMANDE.LISTE");
  TFicheListeDemandeReservation* liste = TFicheListeDemandeReservation::Courante();
  ASSERT_NE(liste, nullptr);
  // Reached by the tab alone (the list only activated), the state boxes
  // show the user's states and the rows are there.
  const uint8_t etats = ParametresUtilisateur().EtatsDemandesAffiches();
  ASSERT_NE(etats, 0u);
  using namespace demandes;
  const uint8_t bits[4] = {BitValidee, BitAnnulee, BitEnAttente, BitRefusee};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(liste->CaseEtat(i)->isChecked(), (etats & bits[i]) != 0) << i;
  EXPECT_EQ(liste->NombreLignesDemandes(2), 2u);
  Capturer(*ecran, "programme-demandes.png");

  TKvdStringList* grille = liste->Liste()->Liste();
  // Both rows selected with the mouse, their recipients chosen from the
  // menu: the planner, named by the first request only, is grey; typed to,
  // clicked empty then ticked, then Valider: both requests name the planner.
  const std::string moi = UtilisateurCourantDestinataire().EnChaine();
  ASSERT_FALSE(moi.empty());
  ASSERT_TRUE(AjouterDestinatairesDemandesParService({demandes[0]}, {moi}, {}));
  auto nomme = [&](uint32_t demande) {
    const std::vector<std::string> n = ListerNomsDestinataires(demande, 0b11);
    return std::find(n.begin(), n.end(), moi) != n.end();
  };
  ASSERT_FALSE(nomme(demandes[1]));
  QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, grille->RectangleCellule(1, grille->FixedRows()).center());
  QTest::mouseClick(grille->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    grille->RectangleCellule(1, grille->FixedRows() + 1).center());
  QApplication::processEvents();
  ASSERT_EQ(InfosListe(GenreListeDemandes).Selection.size(), 2u);
  bool choisis = false;
  TRepondeur destinataires({[&](QWidget* w) {
    auto* d = qobject_cast<TQLSelecAvecHandlers*>(w);
    ASSERT_NE(d, nullptr) << w->metaObject()->className();
    QApplication::setActiveWindow(d);
    const int32_t ligne = essai::TaperDansDeco(*d, QString::fromStdString(moi));
    ASSERT_GT(ligne, 0);
    EXPECT_EQ(d->Frame()->TexteLigne(ligne - 1).trimmed(), QString::fromStdString(moi));
    EXPECT_EQ(essai::CocheDessinee(*d, ligne), DecoCocheGrise);
    Capturer(*d, "programme-demandes-destinataires.png");
    {
      // The dialog where it stands over the main window, on a 1024 x 768 screen.
      QPixmap ecranEntier(1024, 768);
      ecranEntier.fill(Qt::black);
      QPainter p(&ecranEntier);
      p.drawPixmap(ecran->geometry().topLeft(), ecran->grab());
      p.drawPixmap(d->geometry().topLeft(), d->grab());
      p.end();
      vt::essai::GarderCapture(ecranEntier, "programme-demandes-destinataires-ecran.png");
    }
    essai::CliquerLigneDeco(*d, ligne);
    EXPECT_EQ(essai::CocheDessinee(*d, ligne), DecoSansCoche);
    essai::CliquerLigneDeco(*d, ligne);
    EXPECT_EQ(essai::CocheDessinee(*d, ligne), DecoCoche);
    choisis = true;
    QTest::mouseClick(d->BoutonValider(), Qt::LeftButton);
  }});
  Choisir(ecran, "CmdModifierdestinataires");
  VT_ATTENDRE_VRAI(destinataires.Fini(), 5000);
  EXPECT_TRUE(choisis);
  EXPECT_TRUE(nomme(demandes[0]));
  EXPECT_TRUE(nomme(demandes[1]));

  // The first row selected by a click, then refused from the menu.
  QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, grille->RectangleCellule(1, grille->FixedRows()).center());
  QApplication::processEvents();
  ASSERT_EQ(InfosListe(GenreListeDemandes).Selection.size(), 1u);
  const uint32_t choisie = InfosListe(GenreListeDemandes).Selection[0];
  QMenu* menu = ecran->menuBar()->findChild<QMenu*>("MenuDemandes");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->menuAction()->isVisible());
  QAction* refuser = menu->findChild<QAction*>("CmdRefuserunedemande");
  ASSERT_NE(refuser, nullptr);
  emit menu->aboutToShow();
  ASSERT_TRUE(refuser->isEnabled());
  refuser->trigger();
  TypeDemandeReservationXi d{};
  ASSERT_TRUE(LireDemandeReservation(choisie, d));
  EXPECT_EQ(d.EtatDemande, uint8_t(TypeEtatDemandeReservation::tdrDemandeRefusee));

  // The print of the list: two requests of the extraction, its pages.
  TFicheImpDemandeReservationListe impression(ecran);
  EXPECT_TRUE(impression.MessageRefus.isEmpty());
  EXPECT_EQ(impression.Nombre(1), 2u);
  const std::vector<QByteArray> pages = essai::PagesDemandes(impression, 1, false);
  ASSERT_FALSE(pages.empty());
  QImage page;
  ASSERT_TRUE(page.loadFromData(pages[0]));
  vt::essai::GarderCapture(page, "programme-demandes-page.png");

  // The main menu's "Imprimer" on the requests tab opens the print on the
  // list print panel, columns tab shown; its run writes the extraction as a
  // PDF.
  QTemporaryDir dossier;
  const QString fichier = dossier.path() + "/demandes.pdf";
  auto ancien = essai::EnregistrerPDFSous(fichier);
  bool ouverte = false, contenu = false;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheImpDemandeReservationListe*>(w);
    ASSERT_NE(f, nullptr) << w->metaObject()->className();
    ouverte = true;
    TQLSkinImprimanteListe* panneau = f->Panneau();
    contenu = panneau->ContenuAffiche();
    Capturer(*f, "programme-demandes-impression.png");
    f->RapportListe()->DroitPDF = true;
    f->RapportListe()->LierImprimanteListe(panneau);
    panneau->LireOptions();
    panneau->BoutonCible(3)->click();
    QTest::mouseClick(panneau->BoutonDonnees(1), Qt::LeftButton);
    QTest::mouseClick(panneau->BoutonExecuter(), Qt::LeftButton);
    if (f->isVisible()) f->reject();
  }});
  QAction* imprimer = ecran->findChild<QAction*>("CmdImprimer");
  ASSERT_NE(imprimer, nullptr);
  QMenu* fichiers = nullptr;
  for (QAction* a : ecran->menuBar()->actions())
    if (a->menu() && a->menu()->actions().contains(imprimer)) fichiers = a->menu();
  ASSERT_NE(fichiers, nullptr);
  QTest::mouseClick(ecran->menuBar(), Qt::LeftButton, {}, ecran->menuBar()->actionGeometry(fichiers->menuAction()).center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return fichiers->isVisible(); }, 2000));
  ASSERT_TRUE(imprimer->isEnabled());
  QTest::mouseClick(fichiers, Qt::LeftButton, {}, fichiers->actionGeometry(imprimer).center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return repondeur.Fini(); }, 5000));
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
  EXPECT_TRUE(ouverte);
  EXPECT_TRUE(contenu);
  EXPECT_TRUE(essai::PDFValide(fichier));
  EXPECT_EQ(essai::PagesDuPDF(fichier), 1);
}

// The requests' commands the request service turns down, run from the main
// menu's "Demandes" entries over a clicked row: the planner is told why and
// the request stays as it was. A waiting request is made with its course, so
// creating it again is refused; once validated, a request keeps its state,
// rooms and course for good.
TEST_F(DemandesDuProgramme, LeServiceRefuseEtLePlanificateurLeSait) {
  Programme programme;
  TEcranPrincipal* ecran = Ouvrir(programme);
  ASSERT_NE(ecran, nullptr);
  CapturerMessages();
  // A teacher's request for a room, made through the services.
  TCardinalDynArray profs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, profs);
  ASSERT_FALSE(profs.empty());
  TListeProxiesServicesInvocables* proxies = NetBaseApplication(0)->ListeProxiesServices();
  uint32_t salle = 0, cours = 0, demande = 0;
  ASSERT_FALSE(ServiceSalleDeListe(proxies)->Creer("B12", "Salle B12", 30, salle));
  ASSERT_FALSE(ServiceDemandeReservationDeListe(proxies)->Creer(
      profs.front(), 2, TypeDomaineHebdomadaire::Plage(3, 4), 0, 0, 0, 10, 1, TypeEtatLorsDemande::eld_Libre,
      {profs.front(), salle}, {}, {}, cours, demande));
  ASSERT_TRUE(ecran->AfficherParNom("PRINCIPAL.DEMANDE.LISTE"));
  QApplication::processEvents();
  TFicheListeDemandeReservation* liste = TFicheListeDemandeReservation::Courante();
  ASSERT_NE(liste, nullptr);
  TKvdStringList* grille = liste->Liste()->Liste();
  auto cliquer = [&] {
    QTest::mouseClick(grille->viewport(), Qt::LeftButton, {},
                      grille->RectangleCellule(1, grille->FixedRows()).center());
    QApplication::processEvents();
    ASSERT_EQ(InfosListe(GenreListeDemandes).Selection, std::vector<uint32_t>{demande});
  };
  auto etat = [&] {
    TypeDemandeReservationXi d{};
    EXPECT_TRUE(LireDemandeReservation(demande, d));
    return std::pair{TypeEtatDemandeReservation(d.EtatDemande), uint32_t(d.Cours)};
  };

  // Waiting, with its course: a second course is refused, and said.
  cliquer();
  const auto attente = etat();
  ASSERT_EQ(attente.first, TypeEtatDemandeReservation::tdrDemandeAttente);
  ASSERT_NE(attente.second, 0u);
  EXPECT_EQ(Lancer(ecran, "CmdCreerCourDeDemandeReservation"),
            std::vector<std::string>{EcrListeDemandeReservationDejaAvecCours.Texte()});
  EXPECT_EQ(etat(), attente);
  // Its rooms put into its course, then validated: nothing to say.
  cliquer();
  EXPECT_TRUE(Lancer(ecran, "CmdAffecterSalleDeLaDemande").empty());
  cliquer();
  EXPECT_TRUE(Lancer(ecran, "CmdValiderUnedemande").empty());
  const auto validee = etat();
  ASSERT_EQ(validee.first, TypeEtatDemandeReservation::tdrDemandeValidee);

  // Answered: each command is refused, the planner told why, the request
  // left validated.
  for (const char* entree : {"CmdRefuserunedemande", "CmdAffecterSalleDeLaDemande", "CmdCreerCourDeDemandeReservation"}) {
    SCOPED_TRACE(entree);
    cliquer();
    EXPECT_EQ(Lancer(ecran, entree), std::vector<std::string>{EcrListeDemandeReservationDejaRepondues.Texte()});
    EXPECT_EQ(etat(), validee);
  }
}

}  // namespace
}  // namespace vt
