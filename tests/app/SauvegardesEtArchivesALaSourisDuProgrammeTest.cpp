// The copies that keep the planner's work safe, as the program makes them:
// the automatic backup of the base when it is opened after its time, and an
// archive restored from the File menu under the name of the open base.

#include <QAbstractItemView>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "app/ChoixArchives.h"
#include "app/SauvegardeAutomatique.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/NetFichier.h"
#include "domain/ParametresTaches.h"
#include "foundation/text/Format.h"
#include "screens/settings/establishment/PagesGenerales.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "tests/app/SessionEssai.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt::essai {
namespace {

class SauvegardesEtArchives : public SessionSurDisque {
 protected:
  void TearDown() override {
    InstallerHorloge({});
    SessionSurDisque::TearDown();
  }
  // The boxes noted with their buttons; a question is answered Oui.
  void RepondreOui() {
    InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t,
                                    TObject*, uint32_t boutons, uint8_t) {
      messages.push_back(texte);
      return (boutons & BD_Oui) ? BD_ReponseOui : BD_ReponseOK;
    });
  }
  // The backup tab opened from the Paramètres menu; `agir` works on its page,
  // then the window's own button closes it.
  void SurLaPageSauvegarde(const std::function<void(TFicheParametrePreferencesGeneralesSauvegarde&)>& agir) {
    bool vue = false, fait = false;
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
      auto* fiche = qobject_cast<TFicheOnglets*>(QApplication::activeModalWidget());
      if (fait || !fiche || !fiche->isVisible()) return;
      fait = true;
      QApplication::setActiveWindow(fiche);
      if (auto* page = qobject_cast<TFicheParametrePreferencesGeneralesSauvegarde*>(fiche->Page())) {
        vue = true;
        agir(*page);
      }
      QApplication::setActiveWindow(fiche);
      QTest::mouseClick(fiche->BtnFermer(), Qt::LeftButton);
    });
    guet.start(20);
    ChoisirDans(ecran_, "Paramètres", "Autres", "Sauvegarde");
    VT_ATTENDRE_VRAI(!qobject_cast<TFicheOnglets*>(QApplication::activeModalWidget()), 5000);
    EXPECT_TRUE(vue);
  }
  // The File menu's entry run with its file dialogs answered in turn by the
  // names given (what the planner types in the name field); a dialog beyond
  // them is cancelled.
  void AvecLesFichiers(const char* commande, std::vector<QString> reponses) {
    QTimer pilote;
    QObject::connect(&pilote, &QTimer::timeout, [&] {
      // The dialog's own question before it names an existing file: Oui.
      if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        if (QAbstractButton* oui = m->button(QMessageBox::Yes)) oui->click();
        return;
      }
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!d || !d->isVisible()) return;
      if (reponses.empty()) return d->reject();
      auto* nom = d->findChild<QLineEdit*>("fileNameEdit");
      if (!nom) return d->reject();
      for (auto* vue : d->findChildren<QAbstractItemView*>())
        if (vue->selectionModel()) vue->selectionModel()->clearSelection();
      nom->setText(reponses.front());
      reponses.erase(reponses.begin());
      // Queued: the dialog's question about an existing file runs its own
      // loop, where this timer answers it.
      QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
    });
    pilote.start(20);
    Choisir(ecran_, commande);
    VT_ATTENDRE_VRAI(!QApplication::activeModalWidget(), 10000);
    pilote.stop();
    EXPECT_TRUE(reponses.empty()) << commande;
  }
  TEcranPrincipal* ecran_ = nullptr;
};

// A base opened after its backup time copies itself at once; when the copy
// cannot be written (here a folder holds its name), the planner is told which
// copy failed (nothing was said: the backup he counts on was silently missing).
TEST_F(SauvegardesEtArchives, UneSauvegardeAutomatiqueImpossibleEstDite) {
  const std::string copie = CheminSauvegardeAutomatique(Chemin("Base.vlt"), Chemin(""));
  std::filesystem::create_directory(copie);
  const TDateTime plusTard = Maintenant() + 1;
  InstallerHorloge([plusTard] { return plusTard; });
  Programme programme;
  ecran_ = OuvrirSession(programme);
  ASSERT_NE(ecran_, nullptr);
  const std::string attendu = Format(NetFichier_RS_CopieImpossible_SS.Texte(), {Chemin("Base.vlt"), copie});
  EXPECT_NE(std::find(messages.begin(), messages.end(), attendu), messages.end()) << ::testing::PrintToString(messages);
  // A copy that can be written is made without a word.
  std::filesystem::remove(copie);
  messages.clear();
  const TParametresParametresTaches* t = ParametresTachesDe(BaseCourante());
  ASSERT_NE(t, nullptr);
  const TDateTime encorePlusTard = t->SauvegardeAutomatique().DateProchaine + 1;
  InstallerHorloge([encorePlusTard] { return encorePlusTard; });
  ProgrammerSauvegardeAutomatique();
  EXPECT_TRUE(std::filesystem::is_regular_file(copie));
  EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
  ecran_->close();
}

// An archive restored under the name of the open base, whose last change is
// not saved: the question about that change comes before the restore, and
// the base that opens is the archive's (Oui saved the change over the
// restored file, and the restore was lost). Annuler keeps the open base and
// writes nothing.
TEST_F(SauvegardesEtArchives, UneArchiveRecupereeSurLaBaseOuverteLaRemplace) {
  Programme programme;
  ecran_ = OuvrirSession(programme);
  ASSERT_NE(ecran_, nullptr);
  RepondreOui();
  const auto active = [] {
    const TParametresParametresTaches* t = ParametresTachesDe(BaseCourante());
    return t && t->SauvegardeAutomatique().Active;
  };
  ASSERT_TRUE(active());
  AvecLesFichiers("CmdArchiverBase", {QString::fromStdString(Chemin("Base.vlt")), "Archive"});
  ASSERT_TRUE(std::filesystem::exists(Chemin("Archive.zip")));
  // The planner's change after the archive: the backup switched off.
  SurLaPageSauvegarde([](TFicheParametrePreferencesGeneralesSauvegarde& p) {
    QTest::mouseClick(p.CheckBoxActiverSauvegarde(), Qt::LeftButton);
  });
  ASSERT_FALSE(active());
  ASSERT_TRUE(BaseCourante()->EstModifie());

  // Annuler to the question: the base stays open with its change, the file as it was.
  const auto taille = std::filesystem::file_size(Chemin("Base.vlt"));
  const auto date = std::filesystem::last_write_time(Chemin("Base.vlt"));
  InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t,
                                  TObject*, uint32_t boutons, uint8_t) {
    messages.push_back(texte);
    return (boutons & BD_Annuler) ? BD_ReponseAnnuler : BD_ReponseOK;
  });
  messages.clear();
  AvecLesFichiers("CmdRestaurerBase", {QString::fromStdString(Chemin("Archive.zip")), "Base"});
  EXPECT_EQ(messages.size(), 1u) << ::testing::PrintToString(messages);
  ASSERT_NE(BaseCourante(), nullptr);
  EXPECT_EQ(BaseCourante()->NomFichier(), Chemin("Base.vlt"));
  EXPECT_FALSE(active());
  EXPECT_TRUE(BaseCourante()->EstModifie());
  EXPECT_EQ(std::filesystem::file_size(Chemin("Base.vlt")), taille);
  EXPECT_EQ(std::filesystem::last_write_time(Chemin("Base.vlt")), date);

  // Oui: the change is saved, then the archive put over it and opened.
  RepondreOui();
  AvecLesFichiers("CmdRestaurerBase", {QString::fromStdString(Chemin("Archive.zip")), "Base"});
  ASSERT_NE(BaseCourante(), nullptr);
  EXPECT_EQ(BaseCourante()->NomFichier(), Chemin("Base.vlt"));
  EXPECT_TRUE(active()) << "the archive's base, not the change saved over it";
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
