// The column manager of list prints over the catalogue, a transfer control
// and, for some, a layout editor: offered and mandatory columns, moves, the
// refusal of an empty printed list, the sort keys' fallbacks and the widths.
#include <gtest/gtest.h>

#include "foundation/services/BoiteDeDialogue.h"
#include "printing/listes/GestionnaireColonnes.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/multi/Transfert.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {
namespace {

constexpr uint8_t kMatieres = 1;  // the subject print's list kind

// A subject print offering four columns, the label mandatory.
class GestionnaireMatieres : public TGestionnaireColonnes {
 public:
  using TGestionnaireColonnes::TGestionnaireColonnes;
  bool EstDisponible(const TypeDefinitionColonne& c) const override {
    const std::string id = c.Identifiant.Texte();
    return id == "ColMatiereCode" || id == "ColMatiereLibelle" || id == "ColMatiereCoeff" || id == "ColMatiereMHH";
  }
  bool EstObligatoire(const TypeDefinitionColonne& c) const override {
    return c.Identifiant.Texte() == "ColMatiereLibelle";
  }
};

class Gestionnaire : public ::testing::Test {
 protected:
  TQLSkinTransfert transfert;
  std::vector<std::string> boites;
  TBoiteDeDialogue ancienne;
  TypeEtatTriMatieres triMatieres = EtatTriMatieres();

  void SetUp() override {
    ConstruireTableColonnes(false);
    // Code, label and coefficient printed in that order, the hours offered;
    // every column may change place.
    uint32_t rang = 1;
    for (const char* id : {"ColMatiereCode", "ColMatiereLibelle", "ColMatiereCoeff", "ColMatiereMHH"}) {
      auto d = RechercherDefinitionColonne(kMatieres, id);
      ASSERT_TRUE(d) << id;
      d->Indicateurs = uint8_t(ColonneOptionnelle | (std::string(id) == "ColMatiereMHH" ? 0 : ColonneAffichee));
      d->Rang = rang++;
      d->Largeurs[7] = 200;
      ASSERT_TRUE(ModifierDefinitionColonne(*d));
    }
    FixerCritereTriImpression(kMatieres, 1, uint8_t(NumeroColonne(kMatieres, "ColMatiereCode")));
    ancienne = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                               int32_t, TObject*, uint32_t, uint8_t) {
      boites.push_back(texte);
      return BD_ReponseOK;
    });
  }
  void TearDown() override {
    InstallerBoiteDeDialogue(ancienne);
    EtatTriMatieres() = triMatieres;
    DetruireTableColonnes();
  }
  static std::vector<std::string> Ids(const std::vector<uint32_t>& elements) {
    std::vector<std::string> v;
    for (uint32_t e : elements) {
      TypeDefinitionColonne d;
      if (TInfosColonneImp::Lire(e, d)) v.push_back(d.Identifiant.Texte());
    }
    return v;
  }
  static uint32_t Rang(const char* id) { return RechercherDefinitionColonne(kMatieres, id)->Rang; }
  using V = std::vector<std::string>;
};

TEST_F(Gestionnaire, SansEditeurListesOffertesObligatoiresEtRefusDeLaListeVide) {
  auto g = TGestionnaireColonnes::Creer<GestionnaireMatieres>(&transfert, kMatieres, nullptr);
  g->ConstruireListes();
  // A column the print does not offer shows in neither list, and loses its
  // offered flag in the catalogue.
  EXPECT_EQ(Ids(transfert.ElementsDestination()), (V{"ColMatiereCode", "ColMatiereLibelle", "ColMatiereCoeff"}));
  EXPECT_EQ(Ids(transfert.ElementsOrigine()), V{"ColMatiereMHH"});
  EXPECT_FALSE(RechercherDefinitionColonne(kMatieres, "ColMatiereFamille")->Indicateurs & ColonneDisponible);
  EXPECT_TRUE(RechercherDefinitionColonne(kMatieres, "ColMatiereMHH")->Indicateurs & ColonneDisponible);

  // The mandatory label cannot leave the printed list.
  transfert.Aucun();
  EXPECT_EQ(Ids(transfert.ElementsDestination()), V{"ColMatiereLibelle"});
  EXPECT_FALSE(EstColonneAffichee(kMatieres, "ColMatiereCode"));
  EXPECT_TRUE(boites.empty());

  // Emptying the printed list is refused and undone from the catalogue.
  transfert.ElementsOrigine().push_back(transfert.ElementsDestination()[0]);
  transfert.ElementsDestination().clear();
  g->SurListeChange();
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], SupImpContenuSelectionColonneObligatoire.Texte());
  EXPECT_EQ(Ids(transfert.ElementsDestination()), V{"ColMatiereLibelle"});
  EXPECT_TRUE(EstColonneAffichee(kMatieres, "ColMatiereLibelle"));

  // The destroyed manager leaves the control without its handlers.
  g.reset();
  EXPECT_FALSE(transfert.SurChange);
}

TEST_F(Gestionnaire, SortieDeLaColonneDeTriEtLargeurs) {
  auto g = TGestionnaireColonnes::Creer<GestionnaireMatieres>(&transfert, kMatieres, nullptr);
  g->ConstruireListes();
  // The code, the sort key, leaves the printed set: the print sorts on the label.
  transfert.Destination()->ViderSelection();
  transfert.Destination()->AjouterSelection(1);
  transfert.Rendre();
  EXPECT_FALSE(EstColonneAffichee(kMatieres, "ColMatiereCode"));
  EXPECT_EQ(CritereTriImpression(kMatieres, 1), NumeroColonne(kMatieres, "ColMatiereLibelle"));
  EXPECT_EQ(EtatTriMatieres().Courant, NumeroColonne(kMatieres, "ColMatiereLibelle"));  // the screen list's too
  EXPECT_TRUE(EtatTriMatieres().Demande);

  // Only offered and printed columns, in catalogue order, at their widths.
  const std::vector<TypeInfosTailleColonneImp> tailles = TInfosColonneImp::TaillesColonnes(kMatieres);
  ASSERT_EQ(tailles.size(), 2u);
  EXPECT_EQ(tailles[0].Identifiant, "ColMatiereLibelle");
  EXPECT_EQ(tailles[1].Identifiant, "ColMatiereCoeff");
  EXPECT_GT(tailles[0].Largeur, 0);
}

TEST_F(Gestionnaire, DeplacementsGardentLOrdreDesAutres) {
  auto g = TGestionnaireColonnes::Creer<GestionnaireMatieres>(&transfert, kMatieres, nullptr);
  g->ConstruireListes();
  TQLSkinListe* dest = transfert.Destination();
  // The coefficient moves up above the label: the two swap their numbers.
  dest->ViderSelection();
  dest->AjouterSelection(3);
  EXPECT_TRUE(g->SurAutoriserBoutonHaut());
  ASSERT_TRUE(transfert.Monter());
  EXPECT_LT(Rang("ColMatiereCoeff"), Rang("ColMatiereLibelle"));
  EXPECT_LT(Rang("ColMatiereCode"), Rang("ColMatiereCoeff"));

  // Equal numbers: the one below takes the next, the following keep their order.
  for (const char* id : {"ColMatiereCode", "ColMatiereCoeff"}) {
    auto d = RechercherDefinitionColonne(kMatieres, id);
    d->Rang = 1;
    ModifierDefinitionColonne(*d);
  }
  const uint32_t libelle = Rang("ColMatiereLibelle");
  g->SurColonneDeplacee();
  ASSERT_EQ(Ids(transfert.ElementsDestination()), (V{"ColMatiereCode", "ColMatiereCoeff", "ColMatiereLibelle"}));
  dest->ViderSelection();
  dest->AjouterSelection(1);
  ASSERT_TRUE(transfert.Descendre());
  EXPECT_EQ(Rang("ColMatiereCode"), 2u);
  EXPECT_EQ(Rang("ColMatiereLibelle"), libelle + 1);

  // A column that may not change place stays.
  auto fixe = RechercherDefinitionColonne(kMatieres, "ColMatiereCoeff");
  fixe->Indicateurs &= uint8_t(~ColonneOptionnelle);
  ModifierDefinitionColonne(*fixe);
  dest->ViderSelection();
  dest->AjouterSelection(1);
  EXPECT_FALSE(g->SurAutoriserBoutonBas());
  EXPECT_FALSE(transfert.Descendre());
  // Nor does the one below it pass above it.
  dest->ViderSelection();
  dest->AjouterSelection(2);
  EXPECT_FALSE(g->SurAutoriserBoutonHaut());
  EXPECT_FALSE(transfert.Monter());
  EXPECT_EQ(Ids(transfert.ElementsDestination()), (V{"ColMatiereCoeff", "ColMatiereCode", "ColMatiereLibelle"}));
}

TEST_F(Gestionnaire, AvecEditeurColonnesLargeursEtTri) {
  TQLSkinListe editeur;
  editeur.SetNombreTris(1);  // the editor sorts on one key: it shows the print's
  auto g = TGestionnaireColonnes::Creer<GestionnaireMatieres>(&transfert, kMatieres, &editeur);
  g->ConstruireListes();
  // One editor column per offered column, the printed ones shown.
  EXPECT_EQ(editeur.NombreColonnes(), 4);
  EXPECT_TRUE(editeur.EstColonneVisible("ColMatiereCode"));
  EXPECT_FALSE(editeur.EstColonneVisible("ColMatiereMHH"));
  EXPECT_LT(editeur.IndiceColonne("ColMatiereFamille"), 0);
  EXPECT_EQ(editeur.GetColonneTri(1), "ColMatiereCode");
  EXPECT_EQ(editeur.GetLibelleTri(1).toStdString(), Colonnes_Tri1.Texte());

  // A width changed in the editor reaches the catalogue.
  editeur.SetValeurColonne(editeur.IndiceColonne("ColMatiereCoeff"), 350);
  g->ActualiserPointeurInfosColonne();
  EXPECT_EQ(RechercherDefinitionColonne(kMatieres, "ColMatiereCoeff")->Largeurs[7], 350);

  // The editor's sort becomes the kind's.
  editeur.SetColonneTri(1, "ColMatiereCoeff");
  g->SurTrierColonnes(2);
  EXPECT_EQ(CritereTriImpression(kMatieres, 1), NumeroColonne(kMatieres, "ColMatiereCoeff"));

  // Leaving the printed set hides the editor's column.
  transfert.Destination()->ViderSelection();
  transfert.Destination()->AjouterSelection(1);
  transfert.Rendre();
  EXPECT_FALSE(editeur.EstColonneVisible("ColMatiereCode"));
}

// A key on a column that leaves the printed set falls back by the other key.
TEST(TriImpression, RepliSelonLAutreCle) {
  const TypePreferencesTri preferences = PreferencesTri();
  const TypeEtatTriCours cours = EtatTriCours();
  const auto eleve = [](std::string_view id) { return uint8_t(NumeroColonneEleve(id)); };
  struct Cas {
    uint8_t genre, cle1, cle2, retiree, attendu1, attendu2;
  } cas[] = {
      {13, eleve("ColEleveNom"), eleve("ColElevePrenom"), eleve("ColEleveNom"), eleve("ColEleveClasse"),
       eleve("ColElevePrenom")},
      {13, eleve("ColEleveSexe"), eleve("ColEleveNaissance"), eleve("ColEleveSexe"), eleve("ColEleveNom"),
       eleve("ColEleveNaissance")},
      {13, eleve("ColEleveNom"), eleve("ColEleveNaissance"), eleve("ColEleveNaissance"), eleve("ColEleveNom"),
       eleve("ColEleveClasse")},
      {13, eleve("ColElevePrenom"), eleve("ColEleveNaissance"), eleve("ColEleveNaissance"),
       eleve("ColElevePrenom"), eleve("ColEleveNom")},
      {15, 5, 14, 5, 13, 14},
      {15, 6, 3, 6, 14, 3},
      {15, 14, 7, 7, 14, 13},
      {15, 4, 8, 9, 4, 8},  // not a key: nothing moves
  };
  for (const Cas& c : cas) {
    FixerCritereTriImpression(c.genre, 1, c.cle1);
    FixerCritereTriImpression(c.genre, 2, c.cle2);
    TGestionnaireColonnes g(nullptr, c.genre, nullptr);
    g.AjusterTriApresRetrait(DefinitionVide(c.genre, IdentifiantsDeLaSorte(c.genre)[c.retiree]));
    EXPECT_EQ(CritereTriImpression(c.genre, 1), c.attendu1) << int(c.genre) << " " << int(c.retiree);
    EXPECT_EQ(CritereTriImpression(c.genre, 2), c.attendu2) << int(c.genre) << " " << int(c.retiree);
  }
  EXPECT_EQ(PreferencesTri().Eleves2, eleve("ColEleveNom"));  // the student list's own keys
  PreferencesTri() = preferences;
  EtatTriCours() = cours;
}

}  // namespace
}  // namespace vt
