// The teachers' archive of sent SMS and the model SMS texts in the running
// program, driven with the mouse: what cannot be deleted, stored or saved
// is told to the planner, never passed over in silence nor reported done.
#include <algorithm>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "data/etablissements/SupEtablissement.h"
#include "domain/ParametresTemps.h"
#include "messaging/rules/EnvoiSMS.h"
#include "messaging/rules/PasserelleSMS.h"
#include "messaging/sms/ArchiveSMSEnvoyes.h"
#include "messaging/sms/FichesSMSType.h"
#include "services/contrats/ServiceVT_Etablissement.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/messaging/rules/PasserelleEssai.h"
#include "ui/lists/tabs/BandeauOnglets.h"

namespace vt {
namespace {

using essai::Programme;

class ArchiveSMSALaSourisDuProgramme : public essai::ListeProfesseurs {
 protected:
  // An SMS sent today to a teacher of the base, awaiting its state.
  uint32_t SMSEnvoye(int rang, const std::string& texte) {
    const TCardinalDynArray profs = Professeurs();
    EXPECT_FALSE(profs.empty());
    const TDateTime aujourdhui = std::floor(Maintenant());
    uint32_t n = 0;
    EXPECT_TRUE(TSMSEnvoye::Creer(CreerIdentifiantSMS(rang, aujourdhui), 0, false, aujourdhui + 0.3 + rang / 100.0,
                                  profs.front(), 0, "+33612345678", texte, n));
    EXPECT_TRUE(TSMSEnvoye::ModifierEtat(n, StatutSMSEnvoye, "", 0));
    return n;
  }
  // The teachers' archive, from its button on the teachers' tab.
  TFicheListeArchiveSMS* MontrerArchive() {
    if (!CliquerAffichage("ARCHIVESMSTYPE")) return nullptr;
    TFicheListeArchiveSMS* archive = nullptr;
    (void)QTest::qWaitFor([&] { return (archive = ecran_->findChild<TFicheListeArchiveSMS*>()) && archive->isVisible(); },
                          10000);
    return archive;
  }
  // A click on a shown row of the archive (from 0), with the modifiers.
  void CliquerLigne(TFicheListeArchiveSMS* archive, int ligne, Qt::KeyboardModifiers touches = {}) {
    TKvdStringList* grille = archive->Liste()->Liste();
    Cliquer(grille->viewport(), grille->RectangleCellule(grille->FixedCols() + 1, grille->FixedRows() + ligne).center(),
            touches);
  }
  // The models tab clicked, then its SMS models display.
  TFicheListeSMS* MontrerModeles() {
    TOnglet* onglet = ecran_->GroupePrincipal().Onglets().Rechercher("COURRIERS");
    TGraphicTab* bouton = onglet ? ecran_->ControleOnglets()->OngletDe(onglet) : nullptr;
    if (!bouton || !QTest::qWaitFor([] { return !PositionnementEnCours(); }, 10000)) return nullptr;
    Cliquer(bouton, bouton->rect().center());
    if (!CliquerAffichage("SMSTYPE", "COURRIERS")) return nullptr;
    TFicheListeSMS* liste = nullptr;
    (void)QTest::qWaitFor(
        [&] { return (liste = TFicheListeSMS::Courante()) && TFicheAffichageSMS::Courante() && liste->isVisible(); },
        10000);
    return liste;
  }
  // The centre of a model's row in the models list; null when not shown.
  static QPoint LigneDuModele(TFicheListeSMS* liste, uint32_t modele) {
    TKvdStringList* grille = liste->Modeles().Liste()->Liste();
    for (int32_t p = 1; p <= liste->NombreLignesDonnees(); ++p)
      if (liste->Modeles().ModeleDeLigne(p) == modele)
        return grille->RectangleCellule(grille->FixedCols() + 1, grille->FixedRows() + p - 1).center();
    return {};
  }
  bool Dit(const std::string& texte) const {
    return std::any_of(messages.begin(), messages.end(),
                       [&](const std::string& m) { return m.find(texte) != std::string::npos; });
  }
  std::string Vus() const {
    std::string vus;
    for (const std::string& m : messages) vus += m + "\n---\n";
    return vus;
  }
};

// Two SMS selected, one of them deleted meanwhile by another session, then
// "Supprimer les SMS sélectionnés" and Oui: the other goes, and the planner
// is told that not all could be deleted; the list shows what is left.
// Before, nothing was said and both rows stayed.
TEST_F(ArchiveSMSALaSourisDuProgramme, UneSuppressionQuiEchoueLeDit) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ecran_->resize(1280, 900);
  const uint32_t premier = SMSEnvoye(1, "Rappel 1"), second = SMSEnvoye(2, "Rappel 2");
  TFicheListeArchiveSMS* archive = MontrerArchive();
  ASSERT_NE(archive, nullptr);
  ASSERT_EQ(archive->Infos().Niveau(), 0);
  ASSERT_EQ(archive->NombreLignesDonnees(), 2);
  CliquerLigne(archive, 0);
  CliquerLigne(archive, 1, Qt::ControlModifier);
  ASSERT_EQ(archive->LireSelection().size(), 2u);
  ASSERT_TRUE(archive->BoutonSupprimer()->isEnabled());
  ASSERT_TRUE(TSMSEnvoye::SupprimerTableau({second}));

  messages.clear();
  Cliquer(archive->BoutonSupprimer(), archive->BoutonSupprimer()->rect().center());
  VT_ATTENDRE_VRAI(!QApplication::activeModalWidget() && messages.size() >= 2, 10000);
  EXPECT_TRUE(Dit("Confirmez-vous la suppression")) << Vus();
  EXPECT_TRUE(Dit("n'ont pas pu être supprimés")) << Vus();
  TypeSMSXi s{};
  EXPECT_FALSE(TSMSEnvoye::Lire(premier, s));
  EXPECT_EQ(archive->NombreLignesDonnees(), 0);
}

// "Mettre à jour l'état des SMS": the gateway answers the state of the SMS
// asked, and of one the base no longer holds, without number, which cannot
// be stored. The state stored is shown, the planner is told the update is
// incomplete, and the time of the last full update stays. Before, the update was
// said done.
TEST_F(ArchiveSMSALaSourisDuProgramme, DesEtatsNonEnregistresNeSontPasDitsAJour) {
  const TDateTime aujourdhui = std::floor(Maintenant());
  const std::string connu = CreerIdentifiantSMS(1, aujourdhui), perdu = CreerIdentifiantSMS(9, aujourdhui);
  const std::string document =
      "<?xml version=\\\"1.0\\\" encoding=\\\"ISO-8859-1\\\"?><QSMS VERSION=\\\"2.0\\\"><REPONSE>0</REPONSE>"
      "<SMS VDSMID=\\\"" + connu + "\\\" TEL=\\\"+33612345678\\\" STATUT=\\\"0\\\" ERREUR=\\\"\\\" COUT=\\\"0,05\\\">t</SMS>"
      "<SMS VDSMID=\\\"" + perdu + "\\\" TEL=\\\"\\\" STATUT=\\\"0\\\" ERREUR=\\\"\\\" COUT=\\\"0,05\\\">t</SMS></QSMS>";
  essai::PasserelleEssai passerelle("[{\"document\": \"" + document + "\"}]");
  ASSERT_NE(passerelle.Port(), 0);
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ecran_->resize(1280, 900);
  ASSERT_FALSE(ServiceEtablissement()->ModifierNumeroRNE(TEtablissement::NumeroPrincipal(), "0750001A"));
  const uint32_t sms = SMSEnvoye(1, "Rappel");
  ASSERT_EQ(TSMSEnvoye::Identifiant(sms), connu);
  TFicheListeArchiveSMS* archive = MontrerArchive();
  ASSERT_NE(archive, nullptr);
  ASSERT_EQ(archive->NombreLignesDonnees(), 1);
  ASSERT_NE(ParametresTempsDe(BaseCourante()), nullptr);
  const TDateTime derniereMaj = ParametresTempsDe(BaseCourante())->DateMajSMS();

  messages.clear();
  Cliquer(archive->BoutonMaj(), archive->BoutonMaj()->rect().center());
  VT_ATTENDRE_VRAI(!QApplication::activeModalWidget() && !messages.empty(), 30000);
  ASSERT_EQ(passerelle.Requetes().size(), 1u) << Vus();
  EXPECT_TRUE(Dit("la mise à jour est incomplète")) << Vus();
  EXPECT_FALSE(Dit(EcrListeArchiveSMSMajEffectuee.Texte())) << Vus();
  EXPECT_EQ(archive->TexteCellule(0, CAS_Etat).toStdString(), "Reçu");
  EXPECT_EQ(ParametresTempsDe(BaseCourante())->DateMajSMS(), derniereMaj);
}

// A model's text typed in the models tab while another session deletes the
// model, then the model's row clicked again: the planner is told the
// text was not saved, and it stays in the editor. Before, nothing was said.
TEST_F(ArchiveSMSALaSourisDuProgramme, UnTexteDeModeleNonEnregistreLeDit) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ecran_->resize(1280, 900);
  uint32_t modele = 0;
  ASSERT_TRUE(TSMSType::Creer(0, 0, "Rappel", modele));
  ASSERT_TRUE(TSMSType::ModifierTexte(modele, "Bonjour"));

  TFicheListeSMS* liste = MontrerModeles();
  ASSERT_NE(liste, nullptr);
  TFicheAffichageSMS* editeur = TFicheAffichageSMS::Courante();
  ASSERT_NE(editeur, nullptr);
  TKvdStringList* grille = liste->Modeles().Liste()->Liste();
  const QPoint ligne = LigneDuModele(liste, modele);
  ASSERT_FALSE(ligne.isNull());
  Cliquer(grille->viewport(), ligne);
  VT_ATTENDRE_VRAI(editeur->ModeleCharge() == modele, 5000);
  ASSERT_EQ(editeur->ModeleCharge(), modele);

  // The focus moves only within the active window.
  ecran_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(ecran_));
  QPlainTextEdit* memo = editeur->MemoTexte();
  Cliquer(memo->viewport(), memo->viewport()->rect().center());
  VT_ATTENDRE_VRAI(memo->hasFocus(), 5000);
  ASSERT_TRUE(memo->hasFocus());
  QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(memo, " demain");
  ASSERT_TRUE(TSMSType::Supprimer(modele, true));

  messages.clear();
  Cliquer(grille->viewport(), ligne);
  VT_ATTENDRE_VRAI(!QApplication::activeModalWidget() && !messages.empty(), 5000);
  EXPECT_TRUE(Dit("Le texte du SMS type n'a pas pu être enregistré")) << Vus();
  EXPECT_EQ(memo->toPlainText().toStdString(), "Bonjour demain");
}

// A model selected in the models tab, deleted meanwhile by another session,
// then the Delete key and Oui: the planner is told it could not be deleted,
// and the list no longer shows it. Before, nothing was said and the row
// stayed.
TEST_F(ArchiveSMSALaSourisDuProgramme, UneSuppressionDeModeleQuiEchoueLeDit) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ecran_->resize(1280, 900);
  uint32_t modele = 0;
  ASSERT_TRUE(TSMSType::Creer(0, 0, "Rappel", modele));
  TFicheListeSMS* liste = MontrerModeles();
  ASSERT_NE(liste, nullptr);
  ecran_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(ecran_));
  const QPoint ligne = LigneDuModele(liste, modele);
  ASSERT_FALSE(ligne.isNull());
  TKvdStringList* grille = liste->Modeles().Liste()->Liste();
  Cliquer(grille->viewport(), ligne);
  VT_ATTENDRE_VRAI(liste->ModeleAffiche() == modele, 5000);
  ASSERT_EQ(liste->ModeleAffiche(), modele);
  ASSERT_TRUE(TSMSType::Supprimer(modele, true));

  messages.clear();
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  VT_ATTENDRE_VRAI(!QApplication::activeModalWidget() && messages.size() >= 2, 5000);
  EXPECT_TRUE(Dit("Confirmez-vous la suppression du SMS type")) << Vus();
  EXPECT_TRUE(Dit("Le SMS type n'a pas pu être supprimé.")) << Vus();
  EXPECT_TRUE(LigneDuModele(liste, modele).isNull());
}

}  // namespace
}  // namespace vt
