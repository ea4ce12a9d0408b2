#include "screens/resources/CommandesMatieres.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>
#include <cstdlib>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "base/users/Utilisateurs.h"
#include "database/xi/Xi.h"
#include "data/matieres/SupMatiere.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/resources/rules/OperationsMatieres.h"
#include "screens/selection/FicheSelection.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/data/ressources/BaseRessources.h"
#include "ui/lists/logic/SuppressionSelection.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/AffichagesProduit.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// The default subject and two others, one of them in a course; every box
// is recorded and answered.
class CommandesMatieres : public BaseRessources {
 protected:
  // The default subject has to exist before its number is read, and the base before either.
  void SetUp() override {
    BaseRessources::SetUp();
    CreerMatiereParDefautSiAbsente();
    defaut = NumeroMatiereParDefaut();
    maths = Matiere("MATH");
    latin = Matiere("LAT");
    ancienne_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                                int32_t, TObject*, uint32_t, uint8_t genre) {
      messages.push_back(texte);
      // Only confirmations receive the chosen answer; a plain message is simply acknowledged.
      return genre == GB_Confirmation ? reponse : BD_ReponseOK;
    });
  }
  // The installed box captures this fixture, so the previous one goes back before the fixture
  // dies.
  void TearDown() override {
    InstallerBoiteDeDialogue(ancienne_);
    BaseRessources::TearDown();
  }
  // Writes a subject whose label equals its code and returns its record number. CreerArticle gives
  // a false value on success.
  uint32_t Matiere(const std::string& code) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir(code);
    m.Libelle.Definir(code);
    uint32_t n = 0;
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, n));
    return n;
  }
  uint32_t defaut = 0, maths = 0, latin = 0;
  std::vector<std::string> messages;
  int32_t reponse = 7;  // No
  TBoiteDeDialogue ancienne_;
};

// A list frame of some genre with rows below its fixed ones, writing down
// the rows it is given and its refreshes.
class ListeLignes : public QLabel, public IAffichageListe {
 public:
  ListeLignes(QWidget* parent, int32_t genre, int32_t lignes) : QLabel(parent), genre_(genre), lignes_(lignes) {}
  int32_t GenreListe() const override { return genre_; }
  int32_t NombreLignesDonnees() const override { return lignes_; }
  void SelectionnerLignes(const std::vector<int32_t>& l) override { selection = l; }
  void Actualiser(bool garder) override { journal.push_back(garder ? "en gardant" : "sans garder"); }
  // Starts with row 2 rather than empty, so a list that was never touched can be told from one
  // given an empty selection.
  std::vector<int32_t> selection{2};
  std::vector<std::string> journal;

 private:
  int32_t genre_, lignes_;
};

// Select-all takes every data row of the subject list, fixed rows apart,
// and has the list record it; another kind of list is left alone.
TEST_F(CommandesMatieres, ToutSelectionnerDansLaListeDesMatieres) {
  struct Cas {
    int32_t genre, lignes;
    std::vector<int32_t> selection;
    std::vector<std::string> journal;
  };
  // Genre 1 with 3 rows gets 1 to 3; with 0 rows it gets an empty selection but is still refreshed
  // once, keeping it. Genre 7 keeps its initial {2} and an empty journal.
  const Cas cas[] = {{1, 3, {1, 2, 3}, {"en gardant"}}, {1, 0, {}, {"en gardant"}}, {7, 3, {2}, {}}};
  for (const Cas& c : cas) {
    ListeLignes* liste = nullptr;
    // The factory captures this pass's case and list pointer by reference, so it is replaced by an
    // empty one before the pass ends.
    EnregistrerCadre("TListeLignesEssai", [&](QWidget* parent, TAffichage&) -> QWidget* {
      return liste = new ListeLignes(parent, c.genre, c.lignes);
    });
    TGroupeDeTravailVT groupe{"PRINCIPAL"};
    auto* affichage = CreerDans<TListeEtAffichageVT>(CreerDans<TOnglet>(groupe.Onglets(), "MATIERES")->Affichages(), "LISTE");
    affichage->ClasseListe = "TListeLignesEssai";
    QWidget fenetre;
    std::unique_ptr<TCompositionAffichage> composition(ComposerAffichage(&fenetre, *affichage));
    ASSERT_NE(liste, nullptr);
    // The command takes no argument, so the composed list must be the current one for the checks
    // below to mean anything.
    ASSERT_EQ(AffichageListeCourant(), static_cast<IAffichageListe*>(liste));
    SelectionnerToutesMatieres();
    EXPECT_EQ(liste->selection, c.selection) << c.genre << " " << c.lignes;
    EXPECT_EQ(liste->journal, c.journal) << c.genre << " " << c.lignes;
    composition.reset();
    EnregistrerCadre("TListeLignesEssai", {});
  }
  SelectionnerToutesMatieres();  // no list at all
}

// The owner's group in the profile in force; an owner without one, or no
// owner, gives an empty name.
TEST_F(CommandesMatieres, ProfilDuProprietaire) {
  const uint32_t profil = DemarrerUtilisateursParDefaut("SPR");
  ASSERT_TRUE(AjouterGroupeUtilisateurs("Profs"));
  // Copied at once, while the current group record is still the one just added.
  const uint32_t profs = XiGroupesUtilisateurs->Numero;
  ASSERT_TRUE(AjouterUtilisateur("PROF"));
  ASSERT_TRUE(AffecterUtilisateur(XiUtilisateurs->Numero, profs, profil));
  ASSERT_TRUE(AjouterUtilisateur("SEUL"));
  const std::pair<const char*, const char*> cas[] = {{"PROF", "Profs"}, {"SEUL", ""}, {"", ""}, {"INCONNU", ""}};
  for (const auto& [login, groupe] : cas) {
    // Read afresh for each case; the owner is then set on the record in memory, and the test never
    // writes it back.
    ASSERT_TRUE(XiLire(XiMatiere, maths));
    MatiereCourante().Proprietaire.DepuisChaine(login);
    EXPECT_EQ(NomProfilProprietaireMatiere(), groupe) << login;
  }
  TerminerUtilisateurs();
}

TEST_F(CommandesMatieres, QuestionsDeSuppression) {
  ASSERT_NE(defaut, 0u);
  // The default subject alone: its own refusal, no question.
  EXPECT_FALSE(SupprimerMatieresSelectionnees({defaut}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back(), SupAffMatiereSuppressionImpossibleMatiereDefaut.Texte());
  // One of three in use (the default subject always is).
  EXPECT_FALSE(SupprimerMatieresSelectionnees({defaut, maths, latin}));
  EXPECT_EQ(messages.back(), SupAffMatiereUneMatiereSur.Texte() + " 3 " + Suppression_EstUtilisee.Texte() + "\r\n" +
                                 Suppression_LesAutres.Texte());
  EXPECT_FALSE(SupprimerMatieresSelectionnees({maths}));
  EXPECT_EQ(messages.back(),
            Suppression_VoulezVousSupprimer.Texte() + " " + SupAffMatiereLaMatiereSelectionnee.Texte());
  // An empty selection returns false without opening a box, so the count stays at the three
  // earlier messages.
  EXPECT_FALSE(SupprimerMatieresSelectionnees({}));
  EXPECT_EQ(messages.size(), 3u);
  EXPECT_TRUE(TMatiere::Existe(maths));
}

TEST_F(CommandesMatieres, ChoixDuMaximumJournalier) {
  DefinirGrille(20, 10);
  int32_t lignes = 0;
  // Queued before the command because the call blocks while the selection window is open; the
  // timer fires inside that wait and fills the row count before the call returns.
  QTimer::singleShot(0, [&] {
    TFicheSelection& f = TFicheSelection::Instance();
    lignes = f.ListeSelection()->Liste()->RowCount() - f.ListeSelection()->Liste()->FixedRows();
    vt::essai::GarderCapture(f.grab(), "i96_max_heures_jour.png");
    f.BoutonAnnuler()->click();
    // Closes a window the click left open, which would otherwise keep the test waiting forever.
    if (f.isVisible()) f.done(3);
  });
  EXPECT_FALSE(AffecterMaxHeuresMatieres(true, QRect(100, 100, 20, 20), {maths}));
  // Fixed rows excluded, the grid set with 20 gives 21 choices.
  EXPECT_EQ(lignes, 21);
  EXPECT_EQ(TexteLigneMaxHeures(true, 7), LibelleHeure(14));
  // The same queued approach, this time picking a row and validating, which turns the command's
  // result to true.
  QTimer::singleShot(0, [] {
    TFicheSelection& f = TFicheSelection::Instance();
    f.ListeSelection()->CliquerLigne(8);
    f.BoutonValider()->click();
    if (f.isVisible()) f.done(3);
  });
  EXPECT_TRUE(AffecterMaxHeuresMatieres(true, QRect(100, 100, 20, 20), {maths}));
}

}  // namespace
}  // namespace vt::essai
