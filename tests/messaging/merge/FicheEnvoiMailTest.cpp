// One e-mail to the people of a list: the mode of each display, the texts
// kept per kind of list, and one mail received by a loopback peer.

#include "messaging/merge/FicheEnvoiMail.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "messaging/merge/ChoixDestinataires.h"
#include "messaging/rules/DonneesPublipostage.h"
#include "messaging/rules/EnvoiCourriers.h"
#include "messaging/rules/ListeDestinataires.h"
#include "tests/data/familles/BaseFamilles.h"
#include "tests/messaging/rules/PairSmtp.h"
#include "tests/Captures.h"

namespace vt {
namespace {

// Checks the mail form from the choice of its mode to the message that leaves it. A table test
// maps a list kind and display name to a mode, then the mode to the table its texts are kept under
// and to the kind of recipients. The fixture test fills a base with two teachers, sends from the
// form to a local SMTP peer and reads back what arrived. It then opens new forms to see which
// texts return.
TEST(EnvoiMail, ModeOfEachDisplay) {
  struct Cas {
    uint8_t genre;
    const char* affichage;
    uint8_t mode;
    const char* table;
  } cas[] = {
      {GenreListeProfesseurs, "GRILLEKVD", 1, "ListeEnseignant"},
      {GenreListeProfesseurs, "INTERVENANT", 0, ""},
      {GenreListeEleves, "IDENTITE", 2, "ListeEtudiant"},
      {GenreListeGroupes, "LISTEELEVES", 3, "ListeEtudiant"},
      {GenreListeDiplomes, "LISTEELEVES", 4, "ListeEtudiant"},
      {GenreListeDiplomes, "INTERVENANT", 5, "ListeIntervenant"},
      {GenreListeSalles, "PLANNINGJOUR", 6, "ListeSalle"},
      {GenreListeSalles, "INTERVENANT", 7, "ListeIntervenant"},
      {GenreListeDemandesReservation, "LISTE", 8, "ListeEtudiant"},
      {9, "LISTE", 0, ""},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ModeEnvoiMail(c.genre, c.affichage), c.mode) << int(c.genre) << c.affichage;
    // Mode 0 means no mail form for that display, so the empty table name in those rows is never
    // compared.
    if (c.mode) {
      EXPECT_EQ(TableTextesEnvoiMail(c.mode), c.table);
    }
  }
  EXPECT_EQ(ListeEnvoiMail(5, {3}).Genre(), GD_EquipePedagogique);
  EXPECT_EQ(ListeEnvoiMail(6, {3}).Genre(), GD_ResponsablesDeSalle);
  EXPECT_EQ(ListeEnvoiMail(4, {3}).Genre(), GD_Etudiants);
}

class FicheEnvoiMailTest : public essai::BaseFamilles {
 protected:
  // The sending ports outlive a test, so they are emptied before the base is torn down.
  void TearDown() override {
    InstallerPortsEnvoiCourriers({});
    BaseFamilles::TearDown();
  }
};

TEST_F(FicheEnvoiMailTest, OneMailToTheScopeChosen) {
  essai::TPairSmtp pair;
  pair.Demarrer();
  pair.InstallerParametres();
  const uint32_t a = Creer(TypeGenreRessource::Professeur, "ALBERT"), b = Creer(TypeGenreRessource::Professeur, "BRUN");
  for (auto [n, adresse] : {std::pair{a, "albert@college.fr"}, {b, "brun@college.fr"}}) {
    TypeRessourceXi r{};
    ASSERT_TRUE(TRessource::Lire(n, r));
    r.email.Definir(adresse);
    // ModifierArticle returns zero on success, hence the false expected here.
    ASSERT_FALSE(Ressources()->ModifierArticle(n, &r));
  }
  TDonneesPublipostage d;
  d.GenreListe = GenreListeProfesseurs;
  // The two scopes differ on purpose: scope 0 holds only b and scope 2 holds both, so a mail
  // reaching a would reveal the wrong scope.
  d.Personnes[0] = {b};
  d.Personnes[2] = {a, b};
  {
    TFicheEnvoiMail fiche(nullptr, 1, d);
    EXPECT_EQ(fiche.Choix()->Choix(), 0);  // the selected rows first
    fiche.Objet()->setText("Réunion");
    fiche.Corps()->setPlainText("Rendez-vous lundi.\nSalle B12.");
    ASSERT_TRUE(fiche.Envoyer());
    fiche.reject();
  }
  const auto messages = pair.Messages();
  // Stops the test here if nothing arrived, since messages[0] is read next.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("brun@college.fr"), std::string::npos);
  EXPECT_EQ(messages[0].find("albert@college.fr"), std::string::npos);
  // Each line typed is a line of the mail.
  EXPECT_NE(messages[0].find("Rendez-vous lundi.<BR>Salle B12."), std::string::npos) << messages[0];
  // The texts come back on a teachers list, not on a students one.
  TFicheEnvoiMail encore(nullptr, 1, d);
  EXPECT_EQ(encore.Objet()->text(), QString("Réunion"));
  // Mode 2 keeps its texts under ListeEtudiant while mode 1 uses ListeEnseignant, so the subject
  // typed above must not appear.
  TFicheEnvoiMail etudiants(nullptr, 2, d);
  EXPECT_NE(etudiants.Objet()->text(), QString("Réunion"));
  if (!vt::essai::DossierCaptures().isEmpty()) {
    encore.show();
    vt::essai::GarderCapture(encore.grab(), "fiche_envoi_mail.png");
  }
}

}  // namespace
}  // namespace vt
