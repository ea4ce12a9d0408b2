// The letters display of the models tab in the running program: reached from
// the tab strip, a model created on the list's creation line, written with a
// merge field, a picture and typed text, saved with the base, and found
// intact once the base is closed and opened again.

#include "tests/AttenteQt.h"
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <filesystem>

#include "app/ApplicationVT.h"
#include "app/Lancement.h"
#include "base/fichiers/GestionnaireFichier.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/Format.h"
#include "messaging/letters/FichesCourriers.h"
#include "messaging/rules/LettresTypes.h"
#include "services/contrats/Accesseurs.h"
#include "tests/app/SessionEssai.h"
#include "tests/screens/courses/colonnes/FrappeEnLigne.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "ui/toolkit/legacy/BoutonRapide.h"
#include "ui/toolkit/skin/BoiteDeDialogueSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "tests/Captures.h"

namespace vt {
namespace {

using essai::Programme;

class CourriersDuProgramme : public essai::SessionSurDisque {
 protected:
  void SetUp() override {
    SessionSurDisque::SetUp();
    ancien_ = PortDialoguesCourriers();
    PortDialoguesCourriers().Erreur = [this](const std::string& t) { erreurs.push_back(t); };
    PortDialoguesCourriers().Confirmer = [](const std::string&) { return true; };
    PortDialoguesCourriers().ChoisirCategorie = [this](const std::vector<std::pair<int32_t, int32_t>>& choix,
                                                       std::pair<int32_t, int32_t>& choisi) {
      offertes = choix;
      choisi = {0, 0};
      return true;
    };
  }
  void TearDown() override {
    PortDialoguesCourriers() = ancien_;
    SessionSurDisque::TearDown();
  }
  static void Attendre(int ms = 200) {
    QTest::qWait(ms);
    QApplication::processEvents();
  }
  TEcranPrincipal* Ouvrir(Programme& programme) { return OuvrirSession(programme); }
  // The models tab clicked in the strip, then its letters display.
  static void AllerAuxLettres(TEcranPrincipal* ecran) {
    TQLControleOngletsEtAffichages* bandeau = ecran->ControleOnglets();
    bandeau->SansAnimation = true;
    TGraphicTab* onglet = nullptr;
    for (TGraphicTab* t : bandeau->OngletsGraphiques())
      if (t->Objet()->Nom() == "COURRIERS") onglet = t;
    ASSERT_NE(onglet, nullptr);
    QTest::mouseClick(onglet, Qt::LeftButton, {}, onglet->rect().center());
    Attendre();
    if (!TFicheListeCourriers::Courante()) {
      ASSERT_TRUE(ecran->AfficherParNom("PRINCIPAL.COURRIERS.LETTRETYPE"));
    }
    Attendre();
    ASSERT_NE(TFicheListeCourriers::Courante(), nullptr);
    ASSERT_NE(TFicheAffichageCourrier::Courante(), nullptr);
  }
  // A title typed on the list's creation row, clicked as a planner does.
  static void SaisirCreation(TQLSkinListe* liste, const QString& texte) {
    essai::Frappe frappe({texte}, true);
    TKvdStringList* grille = liste->Liste();
    QTest::mouseClick(grille->viewport(), Qt::LeftButton, {},
                      grille->RectangleCellule(0, grille->FixedRows() - 1).center());
    Attendre();
  }

  std::vector<std::string> erreurs;
  std::vector<std::pair<int32_t, int32_t>> offertes;
  TPortDialoguesCourriers ancien_;
};

TEST_F(CourriersDuProgramme, ModeleCreeEcritEnregistreEtRelu) {
  Programme programme;
  TEcranPrincipal* ecran = Ouvrir(programme);
  ASSERT_NE(ecran, nullptr);
  ecran->resize(1280, 900);
  AllerAuxLettres(ecran);
  TFicheListeCourriers* liste = TFicheListeCourriers::Courante();
  TFicheAffichageCourrier* fiche = TFicheAffichageCourrier::Courante();
  // The creation line, under the titles.
  ASSERT_EQ(liste->Liste()->Liste()->FixedRows(), 2);
  SaisirCreation(liste->Liste(), "Convocation");
  EXPECT_TRUE(erreurs.empty()) << erreurs.front();
  ASSERT_FALSE(offertes.empty());
  const TCardinalDynArray modeles = TLettreType::ListeParDestinataireEtCategorie(0, 0);
  ASSERT_EQ(modeles.size(), 1u);
  const uint32_t modele = modeles.front();
  EXPECT_EQ(TLettreType::Libelle(modele), "Convocation");
  EXPECT_EQ(TLettreType::NomFichier(modele), "Convocation.COU");
  Attendre();
  ASSERT_EQ(liste->ModeleAffiche(), modele);
  ASSERT_EQ(fiche->ModeleCharge(), modele);
  TFrameRichTextWPTools* cadre = fiche->Cadre();
  ASSERT_TRUE(cadre->isVisible());
  // The new letter holds the envelope block of teachers' tags.
  const QString texte = cadre->Editeur()->toPlainText();
  EXPECT_TRUE(texte.contains(QString::fromUtf8("\t«CivilitéEns» «NomEns» «PrénomEns»"))) << texte.toStdString();

  // Typed text, a field from the button's menu, a picture.
  cadre->Editeur()->setFocus();
  cadre->Editeur()->moveCursor(QTextCursor::End);
  QTest::keyClicks(cadre->Editeur(), "Bonjour ");
  QTest::mouseClick(cadre->BoutonInsererRubrique(), Qt::LeftButton);
  QMenu* menu = cadre->MenuRubriques();
  VT_ATTENDRE_VRAI(menu->isVisible(), 2000);
  QAction* nom = nullptr;
  for (QAction* a : menu->actions())
    if (a->text() == "Nom") nom = a;
  ASSERT_NE(nom, nullptr);
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(nom).center());
  Attendre(50);
  QImage rouge(12, 8, QImage::Format_RGB32);
  rouge.fill(Qt::red);
  const std::string image = Chemin("rouge.png");
  ASSERT_TRUE(rouge.save(QString::fromStdString(image)));
  ASSERT_TRUE(cadre->InsererFichierImage(QString::fromStdString(image)));
  // A new letter prints the header: the switch takes it off.
  ASSERT_TRUE(cadre->CaseEntete()->isChecked());
  QTest::mouseClick(cadre->CaseEntete(), Qt::LeftButton);
  Attendre();
  ASSERT_FALSE(cadre->Courrier().Entete().AvecEntete);
  const QString ecrit = cadre->Editeur()->toPlainText();
  EXPECT_TRUE(ecrit.contains(QString::fromUtf8("Bonjour «NomEns»"))) << ecrit.toStdString();
  ecran->grab().save(QString::fromStdString(Chemin("lettres.png")));
  vt::essai::GarderCapture(ecran->grab(), "lettres.png");

  // Saved with the base (the file manager asks for the letter first), closed, opened again.
  ASSERT_TRUE(TGestionnaireFichier::EnregistrerBase());
  ASSERT_TRUE(TGestionnaireFichier::FermerBase(false));
  Attendre();
  EXPECT_EQ(TFicheAffichageCourrier::Courante(), nullptr);
  ASSERT_TRUE(TGestionnaireFichier::OuvrirBase(Chemin("Base.vlt")));
  Attendre();
  AllerAuxLettres(ecran);
  liste = TFicheListeCourriers::Courante();
  fiche = TFicheAffichageCourrier::Courante();
  const int ligne = liste->LigneDuModele(modele);
  ASSERT_GE(ligne, 0);
  liste->Liste()->CliquerLigne(uint32_t(ligne) + 1);
  Attendre();
  ASSERT_EQ(fiche->ModeleCharge(), modele);
  QTextEdit* relu = fiche->Cadre()->Editeur();
  EXPECT_TRUE(relu->toPlainText().contains(QString::fromUtf8("Bonjour «NomEns»"))) << relu->toPlainText().toStdString();
  EXPECT_TRUE(relu->toPlainText().contains(QChar::ObjectReplacementCharacter));
  EXPECT_FALSE(fiche->Cadre()->CaseEntete()->isChecked());
  EXPECT_TRUE(fiche->Cadre()->BoutonCadreAdresse()->isChecked());
  EXPECT_FALSE(fiche->Cadre()->Courrier().EstModifie());
  // Loading the model left the session as it was; a key typed marks it.
  TNetBase* base = NetBaseApplication(ContexteParDefaut);
  ASSERT_NE(base, nullptr);
  EXPECT_FALSE(base->EstModifie());
  relu->setFocus();
  QTest::keyClicks(relu, "x");
  EXPECT_TRUE(base->EstModifie());
  ecran->grab().save(QString::fromStdString(Chemin("relue.png")));
  vt::essai::GarderCapture(ecran->grab(), "relue.png");
}

// A model deleted from its list by the Delete key asks first, with "Non" the
// button Enter presses: Enter keeps the model, "Oui" deletes it.
TEST_F(CourriersDuProgramme, SupprimerUnModeleDemandeEtEntreeLeGarde) {
  // The program's own question, not the stand-in of the other tests.
  PortDialoguesCourriers().Confirmer = ancien_.Confirmer;
  std::vector<std::string> questions;
  QString defaut, reponse;
  QTimer pilote;
  pilote.setInterval(20);
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    auto* boite = qobject_cast<TQLBoiteMessageSkinnee*>(QApplication::activeModalWidget());
    if (!boite) return;
    questions.push_back(boite->LabelTexte()->text().toStdString());
    vt::essai::GarderCapture(boite->grab(), "suppression-modele.png");
    for (TKvdSpeedButton* b : boite->Boutons())
      if (b->Default()) defaut = b->Caption().remove('&').trimmed();
    if (reponse.isEmpty()) return QTest::keyClick(boite, Qt::Key_Return);
    for (TKvdSpeedButton* b : boite->Boutons())
      if (b->Caption().remove('&').trimmed() == reponse) QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  });
  Programme programme;
  TEcranPrincipal* ecran = Ouvrir(programme);
  ASSERT_NE(ecran, nullptr);
  // The program's skinned boxes again, in place of the session's capture.
  InstallerDialoguesSkinnes();
  AllerAuxLettres(ecran);
  TFicheListeCourriers* liste = TFicheListeCourriers::Courante();
  SaisirCreation(liste->Liste(), "Convocation");
  const TCardinalDynArray modeles = TLettreType::ListeParDestinataireEtCategorie(0, 0);
  ASSERT_EQ(modeles.size(), 1u);
  const uint32_t modele = modeles.front();
  const std::string question = Format(EcrListeCourrierSupprimerLettreType.Texte(), {TitreEtCategorie(modele)});
  pilote.start();
  for (const QString& r : {QString(), QString("Oui")}) {
    SCOPED_TRACE(r.isEmpty() ? "Entrée" : "Oui");
    questions.clear();
    defaut.clear();
    reponse = r;
    const int ligne = liste->LigneDuModele(modele);
    ASSERT_GE(ligne, 0);
    liste->Liste()->CliquerLigne(uint32_t(ligne) + 1);
    Attendre();
    QTest::keyClick(liste->Liste()->Liste(), Qt::Key_Delete);
    Attendre();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], question);
    EXPECT_EQ(defaut, "Non");
    EXPECT_EQ(TLettreType::ListeParDestinataireEtCategorie(0, 0).size(), r.isEmpty() ? 1u : 0u);
  }
  pilote.stop();
}

}  // namespace
}  // namespace vt
