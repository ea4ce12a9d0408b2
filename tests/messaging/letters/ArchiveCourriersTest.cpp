// The sent letters of a tab: grouped rows and levels, folding, the viewer
// beside the list, a letter whose file is gone, deletion.

#include "messaging/letters/ArchiveCourriers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "data/courrier/SupCourrier.h"
#include "data/eleves/SupEleve.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "messaging/letters/CadreLettre.h"
#include "messaging/letters/Courrier.h"
#include "messaging/rules/CourrierStructure.h"
#include "messaging/rules/CourriersEnvoyes.h"
#include "screens/resources/rules/ArchiveCourrier.h"
#include "tests/messaging/letters/BaseCourriers.h"
#include "ui/lists/skin/AscenseursListe.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "tests/Captures.h"

namespace vt {
namespace {

using G = TypeGenreRessource;
using Col = TColonneArchiveCourrier;

class ArchiveCourriersTest : public essai::BaseCourriers {
 protected:
  void SetUp() override {
    BaseCourriers::SetUp();
    classe = Creer(G::Classe, "BTS1");
    TypeEleveXi e;
    InitialiserEleve(e);
    e.Nom.Definir("MARTIN");
    ASSERT_FALSE(Table("ELEVE")->CreerArticle(&e, eleve));
    TypeRelationRessourceEleveXi a;
    InitialiserRelationRessourceEleve(a);
    a.Genre = G::Classe;
    a.Ressource = classe;
    a.Eleve = eleve;
    uint32_t n = 0;
    ASSERT_FALSE(Table("RelationRessourceEleve")->CreerArticle(&a, n));
  }
  // A sent letter whose text is given.
  uint32_t Envoye(int32_t genre, uint32_t personne, const std::string& texte, double date) {
    TCourrierVT lettre(nullptr, true);
    lettre.Entete().Destinataire = genre;
    lettre.Editeur()->setPlainText(QString::fromStdString(texte));
    const std::string flux = lettre.EcrireFlux();
    uint32_t cree = 0;
    EXPECT_TRUE(AppelerService<IServiceCourrierEnvoye>([&](IServiceCourrierEnvoye& s) {
      TFluxSerialisable contenu(flux);
      return s.Creer(NomFichierArchiveCourrier(genre), &contenu, genre == 0 ? personne : 0, genre == 0 ? 0 : personne,
                     genre, date, "", 0, cree);
    }));
    return cree;
  }
  uint32_t classe = 0, eleve = 0;
};

TEST_F(ArchiveCourriersTest, LevelsFoldingViewerAndDeletion) {
  std::vector<uint32_t> courriers;
  for (int i = 0; i < 3; ++i) courriers.push_back(Envoye(1, eleve, "Lettre " + std::to_string(i), 46000 + i));
  TFicheListeArchiveCourriers liste(nullptr, 1);
  TFicheAffichageArchiveCourrier viewer;
  // Flat: the three letters, no count column.
  ASSERT_EQ(liste.NombreLignesDonnees(), 3);
  EXPECT_FALSE(liste.ColonneAffichee(Col::Cumul));
  EXPECT_EQ(liste.Liste()->NombreTris(), 2);
  // Level 2 (its button on the list): the class row, then one person row
  // counting three letters; no sort cursor.
  liste.resize(600, 400);
  liste.show();
  TQLFlatBoutonImage* deux = liste.Liste()->AscenseurV()->Niveau(3 - 2);
  ASSERT_NE(deux, nullptr);
  EXPECT_EQ(deux->Caption(), QString("2"));
  QTest::mouseClick(deux, Qt::LeftButton, {}, deux->rect().center());
  EXPECT_EQ(liste.Niveau(), 2);
  ASSERT_EQ(liste.NombreLignesDonnees(), 2);
  EXPECT_TRUE(liste.ColonneAffichee(Col::Cumul));
  EXPECT_EQ(liste.Liste()->NombreTris(), 0);
  EXPECT_EQ(liste.TexteCellule(0, Col::Classe), QString("BTS1"));
  EXPECT_EQ(liste.TexteCellule(1, Col::Cumul), QString("3"));
  EXPECT_TRUE(liste.EstGroupe(1));
  // A click on the person row opens it on its letters.
  TKvdStringList* grille = liste.Liste()->Liste();
  QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, grille->RectangleCellule(1, 2).center());
  EXPECT_EQ(liste.NombreLignesDonnees(), 5);
  // Closing the class hides them all.
  liste.Basculer(0);
  EXPECT_EQ(liste.NombreLignesDonnees(), 1);
  liste.Basculer(0);
  liste.Basculer(1);
  ASSERT_EQ(liste.NombreLignesDonnees(), 5);

  // A letter row clicked shows it, read-only.
  liste.Liste()->CliquerLigne(3);
  ASSERT_NE(viewer.CourrierAffiche(), 0u);
  EXPECT_TRUE(viewer.Cadre()->Courrier().Document()->toPlainText().startsWith("Lettre"));
  EXPECT_TRUE(viewer.MessageArchiveAbsente()->isHidden());
  EXPECT_TRUE(liste.BoutonSupprimer()->isEnabled());
  vt::essai::GarderCapture(liste.grab(), "archive_etudiants.png");

  // Deleting the selected letter leaves two; the rows are built again at
  // level 2. A group row clicked (it opens) shows no letter.
  ASSERT_TRUE(liste.Supprimer(false));
  ASSERT_EQ(liste.NombreLignesDonnees(), 2);
  liste.Liste()->CliquerLigne(2);
  EXPECT_EQ(liste.NombreLignesDonnees(), 4);
  EXPECT_EQ(viewer.CourrierAffiche(), 0u);
  EXPECT_FALSE(liste.BoutonSupprimer()->isEnabled());
  liste.ChoisirNiveau(0);
  EXPECT_EQ(liste.NombreLignesDonnees(), 2);
}

TEST_F(ArchiveCourriersTest, DeletionGoesOnPastALetterGoneMeanwhile) {
  for (int i = 0; i < 3; ++i) Envoye(1, eleve, "Lettre " + std::to_string(i), 46000 + i);
  TFicheListeArchiveCourriers liste(nullptr, 1);
  ASSERT_EQ(liste.NombreLignesDonnees(), 3);
  liste.resize(600, 400);
  liste.show();
  liste.Liste()->CliquerLignes({1, 2});
  const std::vector<uint32_t> choisis = liste.LireSelection();
  ASSERT_EQ(choisis.size(), 2u);
  // The first one is deleted elsewhere while the list still shows it.
  ASSERT_TRUE(TCourrierEnvoye::SupprimerTableau({choisis[0]}));
  std::vector<std::string> boites;
  const TBoiteDeDialogue avant = InstallerBoiteDeDialogue(
      [&](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t, TObject*, uint32_t, uint8_t) {
        boites.push_back(texte);
        return 0;
      });
  liste.Supprimer(false);
  InstallerBoiteDeDialogue(avant);
  // The planner is told that not all of them could be deleted.
  EXPECT_EQ(boites.size(), 1u);
  TypeCourrierEnvoyeXi c{};
  EXPECT_FALSE(LireCourrierEnvoye(choisis[1], c));
  EXPECT_EQ(liste.NombreLignesDonnees(), 1);
}

TEST_F(ArchiveCourriersTest, TeachersFlatAndMissingFile) {
  const uint32_t prof = Creer(G::Professeur, "DURAND");
  const uint32_t n = Envoye(0, prof, "Bonjour", 46000);
  TFicheListeArchiveCourriers liste(nullptr, 0);
  TFicheAffichageArchiveCourrier viewer;
  EXPECT_FALSE(liste.ColonneAffichee(Col::Classe));
  EXPECT_FALSE(liste.ColonneAffichee(Col::Cumul));
  EXPECT_EQ(liste.Liste()->NombreNiveaux(), 0);
  ASSERT_EQ(liste.NombreLignesDonnees(), 1);
  // The letter's file gone: the viewer says so and reprinting is off.
  TypeCourrierEnvoyeXi c{};
  ASSERT_TRUE(LireCourrierEnvoye(n, c));
  const std::string dossier = TableFichiersExternes(base_.get())->DossierGenre(GFE_CourrierEnvoye);
  for (const auto& f : std::filesystem::directory_iterator(dossier)) std::filesystem::remove(f.path());
  liste.Actualiser(false);
  liste.Liste()->CliquerLigne(1);
  EXPECT_EQ(viewer.CourrierAffiche(), 0u);
  EXPECT_FALSE(viewer.MessageArchiveAbsente()->isHidden());
  EXPECT_FALSE(liste.BoutonReimprimer()->isEnabled());
  if (!vt::essai::DossierCaptures().isEmpty()) {
    liste.resize(500, 300);
    vt::essai::GarderCapture(liste.grab(), "archive_enseignants.png");
  }
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// The range of days follows the planner's week selection: the start picker
// lists the first week's working days, the end picker the last week's.
TEST_F(ArchiveCourriersTest, RangeOfDaysAndSortCursors) {
  // A year of five working days from Monday 7 September 2026.
  TJoursOuvres ouvres(TypeEnsembleJours((1 << 1) | (1 << 2) | (1 << 3) | (1 << 4) | (1 << 5)));
  const TDateTime lundi = EncoderDate(2026, 9, 7);
  TTempsVT::InstallerContexte(&ouvres, lundi, lundi + 365, 0);
  TypeDomaineHebdomadaire semaines{};
  semaines.Inclure(3).Inclure(4);
  const TypeDomaineHebdomadaire avant = ParametresUtilisateur().SemainesSelectionnees();
  ParametresUtilisateur().DefinirSemainesSelectionnees(semaines);
  const TJoursOuvresSemaine s3 = JoursSemaine(3, 0), s4 = JoursSemaine(4, 0);
  ASSERT_GE(s3.dates.size(), 2u);
  ASSERT_FALSE(s4.dates.empty());
  // The first morning, the last evening at 23:59, and the day after.
  Envoye(1, eleve, "A", s3.dates.front() + 0.4);
  Envoye(1, eleve, "B", s4.dates.back() + 0.9993);
  Envoye(1, eleve, "C", s4.dates.back() + 1.3);
  {
    TFicheListeArchiveCourriers liste(nullptr, 1);
    liste.ChoisirNiveau(0);
    EXPECT_EQ(liste.ComboDateDebut()->count(), int(s3.dates.size()));
    EXPECT_EQ(liste.ComboDateDebut()->currentIndex(), 0);
    EXPECT_EQ(liste.ComboDateFin()->currentIndex(), int(s4.dates.size()) - 1);
    EXPECT_EQ(liste.NombreLignesDonnees(), 2);
    // Starting on the second day of week 3 leaves the first letter out.
    liste.ComboDateDebut()->setCurrentIndex(1);
    EXPECT_EQ(liste.PremierJour(), s3.dates[1]);
    EXPECT_EQ(liste.NombreLignesDonnees(), 1);
    // The sort cursors: the flat list sorted on the date, then on the model.
    EXPECT_EQ(liste.ColonneTri(1), 1);
    liste.ChoisirTri(1, 3);
    EXPECT_EQ(liste.ColonneTri(1), 3);
    EXPECT_EQ(liste.Liste()->GetColonneTri(1), QString("ColArcCourrierDate"));
  }
  // Kept in the planner's parameters; one week only: an end chosen before
  // the start takes the start.
  semaines = {};
  semaines.Inclure(3);
  ParametresUtilisateur().DefinirSemainesSelectionnees(semaines);
  {
    TFicheListeArchiveCourriers liste(nullptr, 1);
    EXPECT_EQ(liste.PremierJour(), s3.dates[1]);
    EXPECT_EQ(liste.ColonneTri(1), 3);
    liste.ComboDateFin()->setCurrentIndex(0);
    EXPECT_EQ(liste.DernierJour(), liste.PremierJour());
    EXPECT_EQ(liste.ComboDateFin()->currentIndex(), 1);
  }
  // No week selected: the pickers are empty and off.
  ParametresUtilisateur().DefinirSemainesSelectionnees({});
  {
    TFicheListeArchiveCourriers liste(nullptr, 1);
    EXPECT_EQ(liste.ComboDateDebut()->count(), 0);
    EXPECT_FALSE(liste.ComboDateFin()->isEnabled());
  }
  ParametresUtilisateur().DefinirSemainesSelectionnees(avant);
  TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
}

}  // namespace
}  // namespace vt
