#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "database/xi/Xi.h"
#include "ui/lists/columns/ApplicationColonnes.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/multi/Transfert.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt {
namespace {

// The subject list of a screen, its columns declared, and the editor on it.
class EditeurDeColonnes : public ::testing::Test {
 protected:
  TQLSkinListe liste;
  void SetUp() override {
    ConstruireTableColonnes(false);
    for (std::string_view id : IdentifiantsDeLaSorte(0))
      if (!EstColonneFictive(id)) liste.AjouterColonne(QString::fromStdString(std::string(id)), 60, "");
    AppliquerTableColonnes(liste, 0, 0);
    PortsEditeurColonnes().GenreListeCourante = [] { return std::optional<int32_t>(1); };
  }
  void TearDown() override {
    PortsEditeurColonnes() = {};
    DetruireTableColonnes();
  }
  static std::vector<std::string> Ids(const TFicheEditionDesListes& f, const std::vector<uint32_t>& elements) {
    std::vector<std::string> v;
    for (uint32_t e : elements) v.push_back(f.IdentifiantDe(e));
    return v;
  }
  static void Cliquer(TQLSkinListe* l, uint32_t ligne) {
    l->ViderSelection();
    l->AjouterSelection(ligne);
  }
  static uint32_t Ligne(const std::vector<uint32_t>& v, uint32_t e) {
    return uint32_t(std::find(v.begin(), v.end(), e) - v.begin() + 1);
  }
};

TEST_F(EditeurDeColonnes, ObligatoiresGardeesDeplacementsEtAnnulation) {
  const auto avant = DefinitionsDeLaSorte(0);
  {
    TFicheEditionDesListes f(nullptr, &liste);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    TQLSkinTransfert* t = f.Transfert();
    const auto affichees = Ids(f, t->ElementsDestination());
    ASSERT_FALSE(affichees.empty());
    // The mandatory name stays shown whatever "< Aucun" does.
    QTest::mouseClick(t->BoutonAucun(), Qt::LeftButton);
    EXPECT_EQ(Ids(f, t->ElementsDestination()), std::vector<std::string>{"ColMatiereLibelle"});
    EXPECT_FALSE(liste.EstColonneVisible("ColMatiereCode"));
    EXPECT_TRUE(liste.EstColonneVisible("ColMatiereLibelle"));
    // One optional column back, then moved above the name.
    const uint32_t code = f.ElementDe("ColMatiereCode");
    Cliquer(t->Origine(), Ligne(t->ElementsOrigine(), code));
    // The table's current record, wherever a caller left it, is the same
    // after the panel's operations as before.
    ASSERT_TRUE(XiLire(TableColonnes(), NombreDefinitionsColonnes() - 1));
    const uint32_t courant = XiArticleCourant(TableColonnes());
    t->Passer();
    EXPECT_EQ(XiArticleCourant(TableColonnes()), courant);
    EXPECT_TRUE(liste.EstColonneVisible("ColMatiereCode"));
    EXPECT_TRUE(RechercherDefinitionColonne(0, "ColMatiereCode")->Indicateurs & ColonneAffichee);
    const auto ordre = [&] { return Ids(f, t->ElementsDestination()); };
    const std::vector<std::string> codeDessous{"ColMatiereLibelle", "ColMatiereCode"};
    const std::vector<std::string> codeDessus{"ColMatiereCode", "ColMatiereLibelle"};
    const bool dessous = ordre() == codeDessous;
    Cliquer(t->Destination(), Ligne(t->ElementsDestination(), code));
    ASSERT_TRUE(XiLire(TableColonnes(), courant));
    EXPECT_TRUE(dessous ? t->Monter() : t->Descendre());
    EXPECT_EQ(XiArticleCourant(TableColonnes()), courant);
    EXPECT_EQ(ordre(), dessous ? codeDessus : codeDessous);
    EXPECT_EQ(liste.RangColonneNommee("ColMatiereCode") < liste.RangColonneNommee("ColMatiereLibelle"), dessous);
    // The moved column stays selected, so a second click moves it back.
    EXPECT_TRUE(dessous ? t->Descendre() : t->Monter());
    EXPECT_EQ(ordre(), dessous ? codeDessous : codeDessus);
    vt::essai::GarderCapture(f.grab(), "w63_editeur_colonnes.png");
    QTest::mouseClick(f.BoutonAnnuler(), Qt::LeftButton);
  }
  // Cancel: the table as it was when the dialog opened, and the list with it.
  const auto apres = DefinitionsDeLaSorte(0);
  ASSERT_EQ(apres.size(), avant.size());
  for (size_t i = 0; i < avant.size(); ++i) {
    EXPECT_EQ(apres[i].Identifiant.Texte(), avant[i].Identifiant.Texte());
    EXPECT_EQ(apres[i].Indicateurs, avant[i].Indicateurs) << avant[i].Identifiant.Texte();
    EXPECT_EQ(apres[i].Rang, avant[i].Rang);
  }
  EXPECT_EQ(liste.EstColonneVisible("ColMatiereCode"),
            bool(RechercherDefinitionColonne(0, "ColMatiereCode")->Indicateurs & ColonneAffichee));
}

TEST_F(EditeurDeColonnes, ValiderGardeEtLargeursDuCatalogue) {
  {
    TFicheEditionDesListes f(nullptr, &liste);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.Transfert()->Aucun();
    liste.SetLargeurColonneNommee("ColMatiereLibelle", 13);
    f.LargeursParDefaut();
    EXPECT_NE(liste.LargeurColonneNommee("ColMatiereLibelle"), 13);
    QTest::mouseClick(f.BoutonFermer(), Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
  }
  EXPECT_FALSE(RechercherDefinitionColonne(0, "ColMatiereCode")->Indicateurs & ColonneAffichee);
}

// A sort criterion whose column the planner hid and validated goes back to
// its default; Cancel leaves it.
TEST_F(EditeurDeColonnes, CritereMasqueRevientAuDefaut) {
  const uint8_t code = uint8_t(NumeroColonneMatiere("ColMatiereCode"));
  const uint8_t libelle = uint8_t(NumeroColonneMatiere("ColMatiereLibelle"));
  for (bool valider : {false, true}) {
    ModifierIndicateursColonne(0, "ColMatiereCode", true, ColonneAffichee);
    EtatTriMatieres().Courant = code;
    liste.SetColonneTri(1, "ColMatiereCode");
    {
      TFicheEditionDesListes f(nullptr, &liste);
      f.show();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
      f.Transfert()->Aucun();
      QTest::mouseClick(valider ? f.BoutonFermer() : f.BoutonAnnuler(), Qt::LeftButton);
    }
    EXPECT_EQ(EtatTriMatieres().Courant, valider ? libelle : code);
    if (valider) {
      EXPECT_EQ(liste.GetColonneTri(1), "ColMatiereLibelle");
    }
  }
  EtatTriMatieres() = {};
}

// "< Aucun" hides the column the list sorts by, and the list moves its
// cursor to a shown neighbour, telling the screen, which sorts by it. Cancel
// gives back the cursor and the sort of the opening; Valider the default.
TEST_F(EditeurDeColonnes, CurseurDuCritereMasqueApresAnnulerOuValider) {
  const uint8_t code = uint8_t(NumeroColonneMatiere("ColMatiereCode"));
  const uint8_t libelle = uint8_t(NumeroColonneMatiere("ColMatiereLibelle"));
  liste.SurTrierColonnes = [](TQLSkinListe* l, TypeTrisChanges) {
    EtatTriMatieres().Courant = uint8_t(NumeroColonneMatiere(l->GetColonneTri(1).toStdString()));
  };
  for (bool valider : {false, true}) {
    ModifierIndicateursColonne(0, "ColMatiereCode", true, ColonneAffichee);
    AppliquerTableColonnes(liste, 0, 0);
    liste.SetColonneTri(1, "ColMatiereCode");
    EtatTriMatieres().Courant = code;
    {
      TFicheEditionDesListes f(nullptr, &liste);
      f.show();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
      f.Transfert()->Aucun();
      QTest::mouseClick(valider ? f.BoutonFermer() : f.BoutonAnnuler(), Qt::LeftButton);
    }
    const char* attendue = valider ? "ColMatiereLibelle" : "ColMatiereCode";
    EXPECT_EQ(liste.GetColonneTri(1).toStdString(), attendue) << (valider ? "Valider" : "Annuler");
    EXPECT_EQ(EtatTriMatieres().Courant, valider ? libelle : code) << (valider ? "Valider" : "Annuler");
  }
  EtatTriMatieres() = {};
}

// The course list's two criteria: a hidden one takes the teacher, or the
// subject when the other one sorts by teacher; a shown one stays.
TEST_F(EditeurDeColonnes, CriteresDesCoursMasques) {
  const auto n = [](const char* id) { return uint8_t(NumeroColonneCours(id)); };
  struct Cas {
    const char *premier, *second, *attenduPremier, *attenduSecond;
  } cas[] = {
      {"ColCoursSalle", "ColCoursProf", "ColCoursMatiere", "ColCoursProf"},
      {"ColCoursSalle", "ColCoursJourHeure", "ColCoursProf", "ColCoursJourHeure"},
      {"ColCoursJourHeure", "ColCoursSalle", "ColCoursJourHeure", "ColCoursProf"},
      {"ColCoursProf", "ColCoursSalle", "ColCoursProf", "ColCoursMatiere"},
      {"ColCoursSalle", "ColCoursClasse", "ColCoursProf", "ColCoursMatiere"},
      {"ColCoursJourHeure", "ColCoursProf", "ColCoursJourHeure", "ColCoursProf"},
  };
  ModifierIndicateursColonne(SLC_Cours, "ColCoursSalle", false, ColonneAffichee);
  ModifierIndicateursColonne(SLC_Cours, "ColCoursClasse", false, ColonneAffichee);
  for (const Cas& c : cas) {
    EtatTriCours().Premier = n(c.premier);
    EtatTriCours().Second = n(c.second);
    ReinitialiserCriteresTriMasques(SLC_Cours, nullptr);
    EXPECT_EQ(EtatTriCours().Premier, n(c.attenduPremier)) << c.premier << " " << c.second;
    EXPECT_EQ(EtatTriCours().Second, n(c.attenduSecond)) << c.premier << " " << c.second;
  }
  EtatTriCours() = {};
  // The other kinds' first criteria and their defaults.
  ModifierIndicateursColonne(SLC_Salles, "ColSalleEff", false, ColonneAffichee);
  EtatTri(TypeListeTriee::Salles).Courant = uint8_t(NumeroColonneSalle("ColSalleEff"));
  ReinitialiserCriteresTriMasques(SLC_Salles, nullptr);
  EXPECT_EQ(EtatTri(TypeListeTriee::Salles).Courant, NumeroColonneSalle("ColSalleNom"));
  EtatTri(TypeListeTriee::Salles).Courant = 2;
}

}  // namespace
}  // namespace vt
