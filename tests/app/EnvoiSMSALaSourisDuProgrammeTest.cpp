// SMS sent from the program's "Fichier" menu: the question before they leave
// does not offer Oui, and when a later request of the gateway fails, the
// planner is told how many SMS left with the earlier ones.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "data/etablissements/SupEtablissement.h"
#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "foundation/text/Format.h"
#include "messaging/rules/EnvoiSMS.h"
#include "messaging/rules/PasserelleSMS.h"
#include "messaging/rules/Publipostage.h"
#include "messaging/rules/RubriquesCourrier.h"
#include "messaging/sms/FicheEditionEtEnvoiSMS.h"
#include "messaging/sms/FichesSMSType.h"
#include "services/contrats/ServiceVT_Etablissement.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "tests/AttenteQt.h"

#include "tests/app/ListeProfesseursEssai.h"
#include "tests/messaging/rules/PasserelleEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"

namespace vt {
namespace {

using essai::Programme;

class EnvoiSMSALaSourisDuProgramme : public essai::ListeProfesseurs {
 protected:
  // The establishment's number given, every teacher with the mobile number
  // `numero` names for it (after "+33") and accepting SMS, all selected in
  // the list, and the teachers' default model with this text.
  void PreparerEnvoi(TFicheListeProfesseur* liste, const std::function<std::string(uint32_t)>& numero,
                     const std::string& texte) {
    ASSERT_FALSE(ServiceEtablissement()->ModifierNumeroRNE(TEtablissement::NumeroPrincipal(), "0750001A"));
    std::vector<uint32_t> liens;
    for (uint32_t p : Professeurs()) {
      ASSERT_FALSE(ServiceProfesseur()->ModifierTelephonePortableIndicatif(p, "+33"));
      ASSERT_FALSE(ServiceProfesseur()->ModifierTelephonePortable(p, numero(p)));
      ASSERT_FALSE(ServiceProfesseur()->ModifierReceptionSMS(p, true));
      liens.push_back(essai::LienDe(p));
    }
    liste->SelectionnerElements(liens);
    NoterSelectionListe(uint8_t(liste->GenreListe()), liste->LireSelection());
    Attendre();
    uint32_t modele = 0;
    ASSERT_TRUE(TSMSType::Creer(0, 0, "Rappel", modele));
    ASSERT_TRUE(TSMSType::ModifierTexte(modele, texte));
    ASSERT_TRUE(TSMSType::ModifierEstDefaut(modele, true));
  }
};

// The first request taken, the second refused by the gateway (HTTP 500):
// the gateway's failure is told, then that the first request's SMS left;
// the archive keeps them, the form stays open.
TEST_F(EnvoiSMSALaSourisDuProgramme, UnEnvoiInterrompuDitCombienDeSMSSontPartis) {
  essai::PasserelleEssai passerelle(R"([{}, {"statut": 500}])");
  ASSERT_NE(passerelle.Port(), 0);
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  ASSERT_FALSE(ServiceEtablissement()->ModifierNumeroRNE(TEtablissement::NumeroPrincipal(), "0750001A"));
  // More teachers than one request carries, each with a mobile number.
  for (int i = int(Professeurs().size()); i <= TailleRequeteEnvoiSMS; ++i) {
    uint32_t cree = 0;
    const std::string code = "S" + std::to_string(i);
    ASSERT_FALSE(ServiceProfesseur()->Creer(code, "SMS" + std::to_string(i), "P", cree));
  }
  const TCardinalDynArray professeurs = Professeurs();
  ASSERT_GT(int(professeurs.size()), TailleRequeteEnvoiSMS);
  for (uint32_t p : professeurs) {
    ASSERT_FALSE(ServiceProfesseur()->ModifierTelephonePortableIndicatif(p, "+33"));
    ASSERT_FALSE(ServiceProfesseur()->ModifierTelephonePortable(p, "0612345678"));
    ASSERT_FALSE(ServiceProfesseur()->ModifierReceptionSMS(p, true));
  }
  // The teachers made shown in the list, unfolded as those the list's own
  // creation row makes, then all of them selected.
  for (uint32_t p : professeurs) {
    TPositionXi position(XiRelationRessources);
    if (p && ExisteRelationEntreRessources(p, p) && !XiRelationRessources->deplie) {
      XiRelationRessources->deplie = 1;
      XiModifier(XiRelationRessources);
    }
  }
  ActualiserAffichageCourant(true, true, true, 0);
  Attendre();
  std::vector<uint32_t> liens;
  for (uint32_t p : professeurs) liens.push_back(essai::LienDe(p));
  liste->SelectionnerElements(liens);
  NoterSelectionListe(uint8_t(liste->GenreListe()), liste->LireSelection());
  Attendre();
  uint32_t modele = 0;
  ASSERT_TRUE(TSMSType::Creer(0, 0, "Rappel", modele));
  ASSERT_TRUE(TSMSType::ModifierTexte(modele, "Bonjour"));
  ASSERT_TRUE(TSMSType::ModifierEstDefaut(modele, true));

  messages.clear();
  bool ouverteApres = false;
  std::string aEnvoyer;
  TRepondeur envoi({[&](QWidget* w) {
    auto* fiche = qobject_cast<TFicheEditionEtEnvoiSMS*>(w);
    ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
    aEnvoyer = fiche->LabelNbSMS()->text().toStdString();
    ASSERT_TRUE(fiche->BtnEnvoyer()->isEnabled());
    QTest::mouseClick(fiche->BtnEnvoyer(), Qt::LeftButton);
    ouverteApres = fiche->isVisible();
    fiche->reject();
  }});
  Choisir(ecran_, "CmdPublipostageSMS");
  VT_ATTENDRE_VRAI(envoi.Fini() && !QApplication::activeModalWidget(), 60000);
  const int total = int(professeurs.size());
  EXPECT_EQ(aEnvoyer, "Nombre de SMS à envoyer : " + std::to_string(total));
  ASSERT_EQ(passerelle.Requetes().size(), 2u);
  std::string vus;
  for (const std::string& m : messages) vus += m + "\n---\n";
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().find(
                Format(SupEditionEtEnvoiSMSEnvoiInterrompu_DD.Texte(), {TailleRequeteEnvoiSMS, total})),
            std::string::npos)
      << vus;
  EXPECT_EQ(int(TSMSEnvoye::NumerosDuGenre(0).size()), TailleRequeteEnvoiSMS);
  EXPECT_TRUE(ouverteApres);
}

// "Fichier > SMS..." with a text holding "–" and "€", to the teachers, of
// whom one has a mobile typed without its 0 after "+33": before
// anything leaves, the planner is told that number cannot be read and why,
// and which characters the SMS cannot carry with what goes in their place;
// the gateway's XML parser reads each SMS, in the request's declared
// encoding, with the name first and those replacements.
TEST_F(EnvoiSMSALaSourisDuProgramme, NumeroIllisibleEtCaracteresRemplacesDitsAvantLEnvoi) {
  essai::PasserelleEssai passerelle;
  ASSERT_NE(passerelle.Port(), 0);
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  const TCardinalDynArray professeurs = Professeurs();
  ASSERT_GE(professeurs.size(), 2u);
  PreparerEnvoi(
      liste, [&](uint32_t p) { return p == professeurs[0] ? "612345678" : "0612345678"; },
      TexteBalise(RubriqueCourrierVT_BaliseCivNomProf.Texte()) + " – réunion à 12 € demain");
  if (HasFatalFailure()) return;
  messages.clear();
  TRepondeur envoi({[&](QWidget* w) {
    auto* fiche = qobject_cast<TFicheEditionEtEnvoiSMS*>(w);
    ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
    QTest::mouseClick(fiche->BtnEnvoyer(), Qt::LeftButton);
    fiche->reject();
  }});
  Choisir(ecran_, "CmdPublipostageSMS");
  VT_ATTENDRE_VRAI(envoi.Fini() && !QApplication::activeModalWidget(), 60000);
  std::string vus;
  for (const std::string& m : messages) vus += m + "\n---\n";
  ASSERT_GE(messages.size(), 2u) << vus;
  EXPECT_EQ(messages[0].rfind(SupEditionEtEnvoiSMSNumerosIllisibles.Texte(), 0), 0u) << vus;
  EXPECT_NE(messages[0].find("«\u00A0+33 612345678\u00A0», " + Format(PublipostageNumeroLongueur_S.Texte(), {"+33"})),
            std::string::npos)
      << vus;
  EXPECT_NE(messages[1].find("«\u00A0–\u00A0»\u00A0→ «\u00A0-\u00A0», «\u00A0€\u00A0»\u00A0→ «\u00A0EUR\u00A0»"),
            std::string::npos)
      << vus;
  const auto requetes = passerelle.Requetes();
  ASSERT_EQ(requetes.size(), 1u) << vus;
  std::vector<std::string> lus;
  for (size_t p = 0, q; p < requetes[0].lu.size(); p = q + 1) {
    q = requetes[0].lu.find('\n', p);
    if (q == std::string::npos) q = requetes[0].lu.size();
    lus.push_back(requetes[0].lu.substr(p, q - p));
  }
  EXPECT_EQ(lus.size(), professeurs.size() - 1) << requetes[0].lu;
  for (const std::string& l : lus) {
    EXPECT_NE(l.front(), ' ') << l;
    EXPECT_NE(l.find(" - réunion à 12 EUR demain"), std::string::npos) << l;
  }
}

// The send question answered with Return, as a planner who takes what the
// box offers: nothing leaves, since SMS sent cannot be called back. Before,
// Return sent them.
TEST_F(EnvoiSMSALaSourisDuProgramme, LaQuestionDEnvoiNeProposePasOui) {
  essai::PasserelleEssai passerelle;
  ASSERT_NE(passerelle.Port(), 0);
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  PreparerEnvoi(liste, [](uint32_t) { return "0612345678"; }, "Bonjour");
  if (HasFatalFailure()) return;
  RepondreParTouche(Qt::Key_Return);
  messages.clear();
  bool ouverteApres = false;
  TRepondeur envoi({[&](QWidget* w) {
    auto* fiche = qobject_cast<TFicheEditionEtEnvoiSMS*>(w);
    ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
    QTest::mouseClick(fiche->BtnEnvoyer(), Qt::LeftButton);
    ouverteApres = fiche->isVisible();
    fiche->reject();
  }});
  Choisir(ecran_, "CmdPublipostageSMS");
  VT_ATTENDRE_VRAI(envoi.Fini() && !QApplication::activeModalWidget(), 30000);
  RepondreParTouche(0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Confirmez-vous l'envoi"), std::string::npos) << messages[0];
  EXPECT_TRUE(passerelle.Requetes().empty());
  EXPECT_TRUE(TSMSEnvoye::NumerosDuGenre(0).empty());
  EXPECT_TRUE(ouverteApres);
}

}  // namespace
}  // namespace vt
