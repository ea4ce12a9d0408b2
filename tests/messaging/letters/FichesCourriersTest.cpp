// The letters display of the models tab without the main window: the model
// list beside the letter-writing screen, as the planner uses them.

#include "messaging/letters/FichesCourriers.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "foundation/services/BoiteDeDialogue.h"
#include "messaging/letters/Courrier.h"
#include "messaging/rules/LettresTypes.h"
#include "tests/messaging/letters/BaseCourriers.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

class FichesCourriersTest : public essai::BaseCourriers {
 protected:
  void SetUp() override {
    BaseCourriers::SetUp();
    ancien_ = PortDialoguesCourriers();
    TPortDialoguesCourriers& p = PortDialoguesCourriers();
    p.Erreur = [this](const std::string& t) { erreurs.push_back(t); };
    p.Confirmer = [this](const std::string& t) {
      questions.push_back(t);
      return reponse;
    };
    p.ChoisirCategorie = [](const std::vector<std::pair<int32_t, int32_t>>& choix, std::pair<int32_t, int32_t>& c) {
      c = {0, 0};
      return !choix.empty();
    };
    p.ChoisirFichiers = [this](const std::string&, const std::string&) { return fichiers; };
    boite_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                             int32_t, TObject*, uint32_t, uint8_t) {
      informations.push_back(texte);
      return 0;
    });
    fiche = std::make_unique<TFicheAffichageCourrier>();
    liste = std::make_unique<TFicheListeCourriers>();
    liste->Activer();
    // Shown, as beside each other in the tab: the buttons take clicks.
    fiche->resize(700, 500);
    fiche->show();
    liste->show();
  }
  void TearDown() override {
    liste.reset();
    fiche.reset();
    InstallerBoiteDeDialogue(boite_);
    PortDialoguesCourriers() = ancien_;
    BaseCourriers::TearDown();
  }
  uint32_t Creer(const std::string& titre) {
    EXPECT_TRUE(liste->Creer(titre)) << titre;
    const std::vector<uint32_t> s = liste->LireSelection();
    return s.size() == 1 ? s.front() : 0;
  }
  // The text of a model as stored.
  static QString TexteStocke(uint32_t modele) {
    std::string flux;
    if (!TLettreType::RecupererStreamFichier(modele, flux)) return {};
    TCourrierVT lettre(nullptr, true);
    return lettre.LireFlux(flux) ? lettre.Document()->toPlainText() : QString();
  }
  std::string Dossier() const { return TableFichiersExternes(base_.get())->DossierGenre(GFE_LettreType); }

  std::unique_ptr<TFicheAffichageCourrier> fiche;
  std::unique_ptr<TFicheListeCourriers> liste;
  std::vector<std::string> erreurs, questions, informations, fichiers;
  bool reponse = true;

 private:
  TPortDialoguesCourriers ancien_;
  TBoiteDeDialogue boite_;
};

TEST_F(FichesCourriersTest, CreatedRenamedDuplicatedAndDeleted) {
  const uint32_t a = Creer("Convocation");
  ASSERT_NE(a, 0u);
  EXPECT_EQ(fiche->ModeleCharge(), a);
  EXPECT_FALSE(fiche->Cadre()->isHidden());
  // A second model of the same title is refused, and says why.
  EXPECT_FALSE(liste->Creer("Convocation"));
  ASSERT_EQ(erreurs.size(), 1u);
  EXPECT_EQ(erreurs.back(), SupConstLettreTypeDejaPresente.Texte());

  // Renamed: characters a file name refuses are dropped from title and file.
  ASSERT_TRUE(liste->Renommer(a, "Rappel: retard?"));
  EXPECT_EQ(TLettreType::Libelle(a), "Rappel retard");
  EXPECT_EQ(TLettreType::NomFichier(a), "Rappel retard.COU");
  const uint32_t b = Creer("Absence");
  EXPECT_FALSE(liste->Renommer(b, "Rappel retard"));
  EXPECT_EQ(erreurs.back(), SupConstLettreTypeDejaPresente.Texte());
  EXPECT_EQ(TLettreType::Libelle(b), "Absence");

  // Two copies of the same model are numbered apart, and each copy is selected.
  liste->SelectionnerElements({a});
  ASSERT_TRUE(liste->Dupliquer());
  const uint32_t copie1 = liste->LireSelection().front();
  liste->SelectionnerElements({a});
  ASSERT_TRUE(liste->Dupliquer());
  const uint32_t copie2 = liste->LireSelection().front();
  EXPECT_EQ(TLettreType::NomFichier(copie1), "Copie de Rappel retard.COU");
  EXPECT_EQ(TLettreType::NomFichier(copie2), "Copie (2) de Rappel retard.COU");
  EXPECT_EQ(TLettreType::Libelle(copie2), "Copie (2) de Rappel retard");
  EXPECT_EQ(TexteStocke(copie2), TexteStocke(a));

  // Deletion asks first; "no" keeps the model.
  liste->SelectionnerElements({copie1});
  reponse = false;
  EXPECT_FALSE(liste->Supprimer());
  EXPECT_GE(liste->LigneDuModele(copie1), 0);
  ASSERT_FALSE(questions.empty());
  EXPECT_NE(questions.back().find("Copie de Rappel retard"), std::string::npos) << questions.back();
  reponse = true;
  ASSERT_TRUE(liste->Supprimer());
  EXPECT_EQ(liste->LigneDuModele(copie1), -1);
  EXPECT_TRUE(liste->LireSelection().empty());
  EXPECT_EQ(fiche->ModeleCharge(), 0u);

  // A model shipped with the program is neither renamed nor deleted, and is
  // written read-only even for a planner who may write models.
  std::string flux;
  ASSERT_TRUE(TLettreType::RecupererStreamFichier(a, flux));
  uint32_t livre = 0;
  ASSERT_TRUE(TLettreType::Creer("Livree.COU", flux, "Livree", 0, 0, 46000, false, false, livre));
  liste->Actualiser(false);
  EXPECT_FALSE(liste->Renommer(livre, "Autre"));
  liste->SelectionnerElements({livre});
  EXPECT_FALSE(liste->Supprimer());
  EXPECT_EQ(fiche->ModeleCharge(), livre);
  EXPECT_TRUE(fiche->Cadre()->Editeur()->isReadOnly());
  EXPECT_FALSE(liste->TitreModifiable(livre));
}

// A letter changed then hidden by a selection of two models is kept; the
// single model selected again is read back from its file.
TEST_F(FichesCourriersTest, ChangedLetterKeptWhenTheSelectionGrows) {
  const uint32_t a = Creer("Convocation");
  const uint32_t b = Creer("Absence");
  liste->SelectionnerElements({a});
  ASSERT_EQ(fiche->ModeleCharge(), a);
  QTextCursor curseur(fiche->Cadre()->Editeur()->document());
  curseur.movePosition(QTextCursor::End);
  curseur.insertText("Texte tapé");
  ASSERT_TRUE(fiche->Cadre()->Courrier().EstModifie());
  liste->SelectionnerElements({a, b});
  EXPECT_EQ(fiche->ModeleCharge(), 0u);
  EXPECT_TRUE(fiche->Cadre()->isHidden());
  EXPECT_TRUE(TexteStocke(a).contains(QString::fromUtf8("Texte tapé")));
  liste->SelectionnerElements({a});
  ASSERT_EQ(fiche->ModeleCharge(), a);
  EXPECT_TRUE(fiche->Cadre()->Editeur()->toPlainText().contains(QString::fromUtf8("Texte tapé")));
  EXPECT_FALSE(fiche->Cadre()->Courrier().EstModifie());
  // Only the header switch changed: that too is saved on leaving.
  const bool entete = fiche->Cadre()->CaseEntete()->isChecked();
  QTest::mouseClick(fiche->Cadre()->CaseEntete(), Qt::LeftButton);
  liste->SelectionnerElements({b});
  std::string flux;
  ASSERT_TRUE(TLettreType::RecupererStreamFichier(a, flux));
  TCourrierVT relue(nullptr, true);
  ASSERT_TRUE(relue.LireFlux(flux));
  EXPECT_EQ(bool(relue.Entete().AvecEntete), !entete);
}

// A model whose file is gone is listed grey and offered to be written
// again; a model file is recovered once, a file that is no letter never.
TEST_F(FichesCourriersTest, MissingFileRewrittenAndFilesRecovered) {
  const uint32_t a = Creer("Convocation");
  std::string flux;
  ASSERT_TRUE(TLettreType::RecupererStreamFichier(a, flux));
  liste->SelectionnerElements({});
  for (const auto& f : fs::directory_iterator(Dossier())) fs::remove(f.path());
  liste->Actualiser(false);
  const int ligne = liste->LigneDuModele(a);
  ASSERT_GE(ligne, 0);
  EXPECT_TRUE(liste->TitreGrise(a));
  EXPECT_FALSE(liste->TitreModifiable(a));
  EXPECT_FALSE(liste->Renommer(a, "Autre"));
  ASSERT_EQ(erreurs.size(), 1u);
  EXPECT_EQ(erreurs.back(), "Le fichier de la lettre type Convocation.COU est introuvable.");
  erreurs.clear();
  liste->SelectionnerElements({a});
  EXPECT_EQ(fiche->ModeleCharge(), 0u);
  EXPECT_FALSE(fiche->PanneauFichierAbsent()->isHidden());
  EXPECT_TRUE(fiche->Cadre()->isHidden());
  ASSERT_FALSE(fiche->BoutonReattribuer()->isHidden());
  QTest::mouseClick(fiche->BoutonReattribuer(), Qt::LeftButton);
  EXPECT_TRUE(erreurs.empty()) << erreurs.front();
  EXPECT_TRUE(liste->Obsoletes().empty());
  EXPECT_EQ(fiche->ModeleCharge(), a);
  EXPECT_TRUE(fiche->PanneauFichierAbsent()->isHidden());

  // Files offered for recovery: a letter of another title, and a file that
  // is no letter.
  TCourrierVT lettre(nullptr, true);
  ASSERT_TRUE(lettre.LireFlux(flux));
  ModifierLibelleEntete(lettre.Entete(), "Relance");
  const std::string relance = Chemin("Relance.COU"), faux = Chemin("Faux.COU");
  std::ofstream(relance, std::ios::binary) << lettre.EcrireFlux();
  std::ofstream(faux, std::ios::binary) << "pas une lettre";
  fichiers = {faux, relance};
  EXPECT_EQ(liste->Recuperer(), 1);
  ASSERT_FALSE(informations.empty());
  EXPECT_EQ(informations.back(), "1 lettre type a été récupérée.");
  const TCardinalDynArray modeles = TLettreType::ListeParDestinataireEtCategorie(0, 0);
  ASSERT_EQ(modeles.size(), 2u);
  const uint32_t recupere = modeles.front() == a ? modeles.back() : modeles.front();
  EXPECT_EQ(TLettreType::Libelle(recupere), "Relance");
  EXPECT_EQ(TLettreType::NomFichier(recupere), "Relance.COU");
  // The same file again matches a model that is not obsolete: nothing taken.
  EXPECT_EQ(liste->Recuperer(), 0);
  EXPECT_EQ(informations.back(), EcrListeCourrierAucunCourrierRecupere.Texte());
  EXPECT_EQ(TLettreType::ListeParDestinataireEtCategorie(0, 0).size(), 2u);
}

}  // namespace
}  // namespace vt
