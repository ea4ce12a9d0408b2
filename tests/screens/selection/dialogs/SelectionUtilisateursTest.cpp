/*
 * Checks which users a group may take, how the picked ones are assigned, and how the owner of
 * chosen elements is changed. Searches leave shared pointers such as XiGroupesUtilisateurs on the
 * record found, and the tests read its number from there. Dialogs are played by a zero-delay timer
 * queued before the blocking call, with done(3) as a way out if validation leaves them open. The
 * message box, the owner change and the list ports are global hooks, replaced by lambdas that
 * capture locals and reset before those locals disappear.
 */
#include "screens/selection/SelectionUtilisateurs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cstring>

#include "foundation/services/BoiteDeDialogue.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/rules/AffectationUtilisateurs.h"
#include "tests/screens/settings/UtilisateursEssai.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {
namespace {

class SelectionUtilisateurs : public essai::UtilisateursEnMemoire {
 protected:
  // The shared dialog instance is released first, while the base fixture's data still exists.
  void TearDown() override {
    TFicheSelection::Liberer();
    essai::UtilisateursEnMemoire::TearDown();
  }
  // Leaves XiGroupesUtilisateurs on the group found, so a call changes what later reads of that
  // pointer see. It uses EXPECT because a fatal ASSERT needs a function returning void.
  static uint32_t Groupe(const std::string& nom) {
    EXPECT_TRUE(ChercherGroupeUtilisateursParNom(nom));
    return XiGroupesUtilisateurs->Numero;
  }
};

TEST_F(SelectionUtilisateurs, AffectablesEtRevérificationALaValidation) {
  const uint32_t profil = NumeroProfilCourant();
  TypeProfilServeur autre;
  InitialiserProfilServeur(autre);
  autre.Nom.Definir("Autre");
  // Its parameters open with a name unique among the profiles.
  autre.ParametresServeur[0] = 5;
  // The first byte holds the length, 5, and the five letters follow it; no terminator is copied.
  std::memcpy(autre.ParametresServeur + 1, "Autre", 5);
  ASSERT_TRUE(AjouterProfilServeur(autre));
  ASSERT_TRUE(ChercherProfilServeurParNom("Autre"));
  // The search by name has just placed XiProfilsServeurs on the added record, which is where its
  // number is read.
  const uint32_t profilAutre = XiProfilsServeurs->Numero;
  const uint32_t consultationG = Groupe(NomGroupeConsultation());
  // In the other profile nobody is assigned yet: every user but SPR and INV.
  const auto libres = UtilisateursAffectables(consultationG, profilAutre);
  EXPECT_EQ(libres, (std::vector<uint32_t>{modification, consultation, fige, sansProfil}));  // login order
  // Already in the current profile: not offered there.
  const auto courant = UtilisateursAffectables(consultationG, profil);
  EXPECT_EQ(courant, (std::vector<uint32_t>{sansProfil}));
  // Only users bearing the administrator mark join an administration group.
  ASSERT_TRUE(ChercherUtilisateur(consultation));
  // Works on a copy of the current record, then writes it back. Losing the mark takes this user
  // out of the administration list below but not out of the consultation list used by the dialog.
  TypeUtilisateur u = *XiUtilisateurs;
  u.AdministrateurPotentiel = 0;
  ASSERT_TRUE(ModifierUtilisateur(u));
  EXPECT_EQ(UtilisateursAffectables(Groupe(NomGroupeAdministration()), profilAutre),
            (std::vector<uint32_t>{modification, fige, sansProfil}));

  // Played: pick two users; one is assigned meanwhile elsewhere and is not
  // assigned twice.
  QWidget appelante;
  appelante.setGeometry(50, 50, 200, 300);
  QTimer::singleShot(0, [&] {
    TFicheSelection& f = TFicheSelection::Instance();
    QApplication::setActiveWindow(&f);
    // By the list checked above, rows 1 and 2 are modification and consultation.
    f.ListeSelection()->CliquerLignes({1, 2});
    ASSERT_EQ(f.ListeSelection()->NombreSelections(), 2);
    // Assigns modification to another group after the dialog has listed and selected that user, so
    // validation meets a selection that is out of date. Only consultation should then join
    // consultationG.
    EXPECT_TRUE(AffecterUtilisateur(modification, Groupe(NomGroupeModification()), profilAutre));
    f.BoutonValider()->setFocus();
    f.BoutonValider()->click();
    // Ends the modal loop if validation did not close the dialog; otherwise the blocking call
    // would never return and the test would hang.
    if (f.isVisible()) f.done(3);
  });
  EXPECT_TRUE(SelectionnerUtilisateurs(&appelante, consultationG, profilAutre));
  EXPECT_TRUE(ChercherGroupeUtilisateur(consultation, profilAutre));
  EXPECT_EQ(XiGroupesUtilisateurs->Numero, consultationG);
  ASSERT_TRUE(ChercherGroupeUtilisateur(modification, profilAutre));
  EXPECT_EQ(XiGroupesUtilisateurs->Numero, Groupe(NomGroupeModification()));  // left as it was
}

// When nobody is left to join, the message says whether an administrator
// was looked for, and the dialog does not open.
TEST_F(SelectionUtilisateurs, PersonneAAjouter) {
  const uint32_t profil = NumeroProfilCourant();
  // sansProfil was the one user still offered in the current profile, so this assignment leaves no
  // candidate for either group.
  ASSERT_TRUE(AffecterUtilisateur(sansProfil, Groupe(NomGroupeModification()), profil));
  std::vector<std::pair<std::string, std::string>> messages;
  // The installer returns the previous handler, kept so that it can be put back at the end. The
  // replacement records text and title and answers OK at once, so no real box waits for a click.
  const auto ancienne = InstallerBoiteDeDialogue([&](const std::string& texte, const std::string& titre, bool, int32_t,
                                                     int32_t, int32_t, TObject*, uint32_t, uint8_t) {
    messages.emplace_back(texte, titre);
    return BD_ReponseOK;
  });
  const struct {
    std::string groupe;
    const TChaineRessource& attendu;
  } cas[] = {{NomGroupeAdministration(), EcranSelectionAucunAdministrateurDisponible},
             {NomGroupeConsultation(), EcranSelectionAucunUtilisateurDisponible}};
  QWidget appelante;
  for (const auto& c : cas) {
    // Emptied for each case, so that the count of 1 below concerns this call alone.
    messages.clear();
    EXPECT_FALSE(SelectionnerUtilisateurs(&appelante, Groupe(c.groupe), profil)) << c.groupe;
    ASSERT_EQ(messages.size(), 1u) << c.groupe;
    EXPECT_EQ(messages[0].first, c.attendu.Texte());
    EXPECT_EQ(messages[0].second, EcranSelectionAffectationImpossible.Texte());
    EXPECT_FALSE(TFicheSelection::Instance().isVisible());
  }
  InstallerBoiteDeDialogue(ancienne);
}

}  // namespace
}  // namespace vt

#include "screens/selection/ChoixProprietaire.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {
namespace {

TEST_F(SelectionUtilisateurs, ProprietaireDesElementsChoisis) {
  std::vector<std::string> appels;
  const TChangerProprietaire ancien = ChangementProprietaire();
  // The hook is returned by reference, so assigning to it replaces the global function. Each call
  // is noted as genre:count:login; one resource given to FIG reads "2:1:FIG".
  ChangementProprietaire() = [&](uint8_t genre, const std::vector<uint32_t>& e, const std::string& login) {
    appels.push_back(std::to_string(genre) + ":" + std::to_string(e.size()) + ":" + login);
    return true;
  };
  // Logged in as a user who is no administrator: the combo is advice only.
  DefinirLoginCourant("CON");
  {
    // The block destroys this first dialog before the login changes and the second one is built.
    TFicheProprio f(PR_Matieres, {4, 5}, "ABC");
    const QComboBox* c = f.ComboBoxProprietaire();
    QStringList logins;
    for (int i = 0; i < c->count(); ++i) logins << c->itemText(i);
    // The guest and users outside the current profile are not offered.
    EXPECT_FALSE(logins.contains("INV"));
    EXPECT_FALSE(logins.contains("SAN"));
    EXPECT_TRUE(logins.contains("ABC"));
    EXPECT_EQ(c->currentText(), "ABC");
    EXPECT_FALSE(c->isEnabled());
  }
  DefinirLoginCourant("SPR");
  TFicheProprio f(PR_Ressources, {9}, "");
  EXPECT_TRUE(f.ComboBoxProprietaire()->isEnabled());
  EXPECT_EQ(f.ComboBoxProprietaire()->currentIndex(), -1);
  QTimer::singleShot(0, [&] {
    QApplication::setActiveWindow(&f);
    f.BtnValider()->setFocus();
    // Had this click gone through, the dialog would have closed or appels would hold a second
    // entry; the single "2:1:FIG" comes from the click made after FIG is chosen.
    f.BtnValider()->click();  // nothing chosen: nothing happens
    EXPECT_TRUE(f.isVisible());
    f.ComboBoxProprietaire()->setCurrentText("FIG");
    f.BtnValider()->click();
    if (f.isVisible()) f.done(3);
  });
  EXPECT_EQ(f.exec(), 1);
  EXPECT_EQ(appels, (std::vector<std::string>{"2:1:FIG"}));
  ChangementProprietaire() = ancien;
}

TEST_F(SelectionUtilisateurs, CommandeProprietaireDeLaListeCourante) {
  // Whether a change of owner calls for a new sort depends on genre and criterion together: in
  // these cases students need 12 and subjects 10, while resources are sorted again for both 0 and
  // 7.
  struct Cas {
    uint8_t genre;
    uint32_t critere;
    bool retrier;
  } cas[] = {{PR_Eleves, 12, true},    {PR_Eleves, 10, false},   {PR_Matieres, 10, true},
             {PR_Matieres, 12, false}, {PR_Ressources, 0, true}, {PR_Ressources, 7, true}};
  for (const Cas& c : cas)
    EXPECT_EQ(ARetrierApresProprietaire(c.genre, c.critere), c.retrier) << int(c.genre) << " " << c.critere;

  std::vector<std::string> appels;
  const TChangerProprietaire ancien = ChangementProprietaire();
  ChangementProprietaire() = [&](uint8_t genre, const std::vector<uint32_t>& e, const std::string& login) {
    appels.push_back(std::to_string(genre) + ":" + std::to_string(e.size()) + ":" + login);
    return true;
  };
  DefinirLoginCourant("SPR");
  std::vector<uint32_t> selection;
  // A reference to the global ports: the lambdas set here stay installed until p = {} below, and
  // several capture locals of this test.
  auto& p = PortsListeProprietaire();
  p.Genre = [] { return uint8_t(PR_Eleves); };
  p.Selection = [&] { return selection; };
  p.ProprietaireCourant = [] { return std::string("ABC"); };
  // With the students' genre, 12 is a criterion that calls for a new sort, which is why "trier" is
  // expected at the end.
  p.CritereTri = [] { return 12u; };
  p.Trier = [&] { appels.push_back("trier"); };
  p.ActualiserAffichage = [&] { appels.push_back("actualiser"); };
  // No selected row: no dialog, nothing changes.
  EXPECT_FALSE(ModifierProprietaireSelection());
  EXPECT_TRUE(appels.empty());
  // The Selection port captures the vector by reference, so the next call sees these two elements
  // without the port being set again.
  selection = {3, 8};
  QTimer::singleShot(0, [] {
    // The command creates its dialog itself and hands back no pointer, so the visible one is
    // looked for among the top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TFicheProprio*>(w); f && f->isVisible()) {
        QApplication::setActiveWindow(f);
        EXPECT_EQ(f->ComboBoxProprietaire()->currentText(), "ABC");
        f->ComboBoxProprietaire()->setCurrentText("FIG");
        f->BtnValider()->click();
        if (f->isVisible()) f->done(3);
      }
  });
  EXPECT_TRUE(ModifierProprietaireSelection());
  // The order matters: the owner is changed for genre 1 and two elements, then the display is
  // refreshed, then the list is sorted.
  EXPECT_EQ(appels, (std::vector<std::string>{"1:2:FIG", "actualiser", "trier"}));
  p = {};
  ChangementProprietaire() = ancien;
}

}  // namespace
}  // namespace vt
