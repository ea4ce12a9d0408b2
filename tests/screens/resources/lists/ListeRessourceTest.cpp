// The frame every resource list is built on, with a small room list of two
// columns (code and name) over the resource service: rows walk the display
// links, the selection goes to the genre's record and to the record being
// entered, a code already taken is refused with its message and the cell
// stays in edition, an empty name is not taken, the list kind's widths and
// the zone follow the display size.

#include "screens/resources/lists/ListeRessource.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include "base/temps/Grille.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/libelles/SupLibelles.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/RelationRessources.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/resources/lists/ColonnesRessources.h"
#include "screens/resources/rules/CellulesRessources.h"
#include "services/impl/ServiceRessource.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/data/ressources/BaseRessources.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

class ColonneSalleEssai : public TInfoColonneVTListeRessource {
 public:
  using TInfoColonneVTListeRessource::TInfoColonneVTListeRessource;
  void DessinerCellule(int32_t, int32_t, const QRect& rect, TListKvdDrawState etat) override {
    if (NumeroColonne == 1) DessinerCode(rect, etat);
    else DessinerTexteRessource(rect, etat, QString::fromStdString(RessourceEnSaisie().nom.Texte()));
  }
  void DessinerTitre(int32_t, int32_t, const QRect& rect, TListKvdDrawState) override { DessinerTitreColonne(rect); }

 protected:
  void ModifierCellule(TInfoModificationCellule& m) override {
    if (NumeroColonne == 1) ModifierCode(m);
    else ModifierNom(m);
  }
};

class ListeSallesEssai : public TFicheListeRessource {
 public:
  ListeSallesEssai() : TFicheListeRessource(nullptr, 7, G::Salle, SLC_Salles, "ListeSallesEssai") {}

 protected:
  void DeclarerColonnes() override {
    liste_->AjouterInfoColonne(new ColonneSalleEssai(TypeChaineCourte30::De("ColSalleCode"), 60, "Code", 1, this));
    liste_->AjouterInfoColonne(new ColonneSalleEssai(TypeChaineCourte30::De("ColSalleNom"), 120, "Nom", 2, this));
    liste_->Liste()->SetKvdOptions({TKvdOption::AvecMultiSelec, TKvdOption::AvecModification});
  }
};

class ListeRessource : public BaseRessources {
 protected:
  void EnregistrerAutresTables() override {
    InitialiserGrille();
    EnregistrerTablesDisponibilites();
    EnregistrerTablesLibelles();
    EnregistrerTableProtectionRessource();
    EnregistrerTableRelationRessourceMatiere();
  }
  void SetUp() override {
    BaseRessources::SetUp();
    ConnecterSuperviseurEssai();
    Nouveau<TServiceRessource>(base_->ListeProxiesServices(), base_.get());
    // A code and a name together name one room only.
    s1 = Creer(G::Salle, "Amphi", "A");
    s2 = Creer(G::Salle, "Amphi", "B");
    s3 = Creer(G::Salle, "Bureau", "A");
    l1 = Lier(s1, s1);
    l2 = Lier(s2, s2);
    Lier(s3, s3);
    ConstruireTableColonnes(false);
    ancienne_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                                int32_t, TObject*, uint32_t, uint8_t) {
      boites.push_back(texte);
      return BD_ReponseOK;
    });
    fiche = std::make_unique<ListeSallesEssai>();
    fiche->resize(400, 300);
    fiche->Activer();
    fiche->Actualiser(false);
    fiche->show();
  }
  void TearDown() override {
    fiche.reset();
    DetruireTableColonnes();
    InstallerBoiteDeDialogue(ancienne_);
    ViderInfosListes();
    ViderRessourceEnSaisie();
    TerminerUtilisateurs();
    BaseRessources::TearDown();
  }
  // Types each text into the open in-place edit, one entry after the other.
  void Taper(QStringList textes) {
    QTimer::singleShot(0, fiche.get(), [this, textes]() mutable {
      if (textes.isEmpty()) return;
      // The edit of the entry that runs: a closed one waits to be freed.
      QPointer<QLineEdit> edit;
      for (QLineEdit* e : fiche->Liste()->Liste()->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) edit = e;
      if (!edit) return;
      edit->clear();
      for (QChar c : textes.takeFirst()) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &e);
      }
      QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(edit, &e);
      if (!textes.isEmpty()) Taper(textes);
    });
  }
  // Edits the cell of that column on data row 1 as the list does.
  void Modifier(const char* identifiant, TypeToucheDeValidation& touche, bool& continuer) {
    TKvdStringList* l = fiche->Liste()->Liste();
    // Display positions count from 1, grid columns from 0.
    const int32_t colonne = fiche->Liste()->PositionAffichageColonne(fiche->Liste()->IndiceColonne(identifiant)) - 1;
    ASSERT_NE(l->ColonneALaPosition(colonne), nullptr);
    fiche->SelectionnerElements({l1});
    fiche->SelectionChangee(false);
    ASSERT_TRUE(fiche->PositionnerLigne(1));
    touche = TypeToucheDeValidation::tvRetour;
    continuer = true;
    l->ColonneALaPosition(colonne)->Modifier(colonne, l->FixedRows(), touche, continuer);
  }
  std::unique_ptr<ListeSallesEssai> fiche;
  std::vector<std::string> boites;
  uint32_t s1 = 0, s2 = 0, s3 = 0, l1 = 0, l2 = 0;
  TBoiteDeDialogue ancienne_;
};

TEST_F(ListeRessource, LignesSelectionEtRessourceEnSaisie) {
  EXPECT_EQ(fiche->NombreLignesDonnees(), 3);
  EXPECT_EQ(fiche->GenreListe(), 7);
  ASSERT_TRUE(fiche->PositionnerLigne(2));
  EXPECT_EQ(XiArticleCourant(XiRessource), s2);
  EXPECT_FALSE(fiche->PositionnerLigne(4));
  fiche->SelectionnerElements({l2});
  EXPECT_EQ(fiche->LireSelection(), std::vector<uint32_t>{l2});
  fiche->SelectionChangee(false);
  EXPECT_EQ(InfosListe(7).ElementCourant, s2);
  EXPECT_EQ(InfosListe(7).SelectionRetenue, std::vector<uint32_t>{l2});
  EXPECT_EQ(RessourceEnSaisie().code.Texte(), "B");
  // A refresh keeps the rows selected.
  fiche->Actualiser(false);
  EXPECT_EQ(fiche->LireSelection(), std::vector<uint32_t>{l2});
  // Nothing selected: no current resource, an empty record.
  fiche->SelectionnerElements({});
  fiche->SelectionChangee(false);
  EXPECT_EQ(InfosListe(7).ElementCourant, 0u);
  EXPECT_EQ(RessourceEnSaisie().nom.Texte(), "");
}

// A refresh keeps the rows the planner scrolled to: the list's top row is a
// grid row, counted below the titles, while the refresh asks for a data row.
TEST_F(ListeRessource, ActualiserGardeLaLigneDuHaut) {
  for (int i = 0; i < 40; ++i) {
    const uint32_t s = Creer(G::Salle, "Salle " + std::to_string(i), "S" + std::to_string(i));
    Lier(s, s);
  }
  fiche->resize(400, 160);
  TKvdStringList* l = fiche->Liste()->Liste();
  // Titles over two rows and the creation line, as the teacher list has.
  l->SetFixedRows(3);
  fiche->Actualiser(false);
  ASSERT_GT(fiche->NombreLignesDonnees(), 20);
  l->SetLigneHaut(l->FixedRows() + 9);
  const int32_t haut = l->LigneHaut();
  fiche->Actualiser(false);
  EXPECT_EQ(l->LigneHaut(), haut);
  fiche->Actualiser(false);
  EXPECT_EQ(l->LigneHaut(), haut);
}

TEST_F(ListeRessource, CodeDejaPrisRefuseLaCelluleResteEnSaisie) {
  TypeToucheDeValidation touche{};
  bool continuer = false;
  Taper({"B"});
  Modifier("ColSalleCode", touche, continuer);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], CellulesRes_CodeDejaDansListe.Texte());
  // The cell is edited again where it stands; the record keeps the old code.
  EXPECT_EQ(touche, TypeToucheDeValidation::tvAucune);
  EXPECT_TRUE(continuer);
  EXPECT_EQ(RessourceEnSaisie().code.Texte(), "A");
  // A free code goes through, trimmed.
  Taper({" C "});
  Modifier("ColSalleCode", touche, continuer);
  TypeRessourceXi r{};
  ASSERT_TRUE(TRessource::Lire(s1, r));
  EXPECT_EQ(r.code.Texte(), "C");
  EXPECT_EQ(touche, TypeToucheDeValidation::tvRetour);
  EXPECT_EQ(boites.size(), 1u);
}

TEST_F(ListeRessource, NomVideNonPrisNomPrisRefuse) {
  TypeToucheDeValidation touche{};
  bool continuer = false;
  // An empty name beeps and stays; the name of the other room of code A is
  // refused with its message.
  Taper({"", "Bureau"});
  Modifier("ColSalleNom", touche, continuer);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], CellulesRes_NomDejaDansListe.Texte());
  Taper({"Atelier"});
  Modifier("ColSalleNom", touche, continuer);
  TypeRessourceXi r{};
  ASSERT_TRUE(TRessource::Lire(s1, r));
  EXPECT_EQ(r.nom.Texte(), "Atelier");
}

TEST_F(ListeRessource, DimensionsEtBoutonsDeTitre) {
  TDimensionsListe d;
  d.ClasseLargeur = 2;
  QRect zone(0, 0, 2000, 300);
  fiche->Disposer(d, zone);
  const auto code = RechercherDefinitionColonne(SLC_Salles, "ColSalleCode");
  ASSERT_TRUE(code);
  EXPECT_EQ(fiche->Liste()->LargeurColonneNommee("ColSalleCode"), code->Largeurs[2]);
  // The zone is narrowed to what the list needs, never widened.
  EXPECT_EQ(zone.width(), fiche->Liste()->LargeurTotale());
  QRect etroite(0, 0, 50, 300);
  fiche->Disposer(d, etroite);
  EXPECT_EQ(etroite.width(), 50);
  // A title button over a wide cell shows and leaves the text its right;
  // over a cell narrower than itself it hides.
  const QRect reste = fiche->PlacerBoutonTitre(TBoutonTitre::Famille, QRect(10, 0, 80, 38));
  EXPECT_TRUE(fiche->BoutonTitre(TBoutonTitre::Famille)->isVisibleTo(fiche.get()));
  EXPECT_GT(reste.left(), 10);
  fiche->PlacerBoutonTitre(TBoutonTitre::Famille, QRect(10, 0, 12, 38));
  EXPECT_FALSE(fiche->BoutonTitre(TBoutonTitre::Famille)->isVisibleTo(fiche.get()));
}

}  // namespace
}  // namespace vt::essai

#include "base/users/Utilisateurs.h"
#include "screens/resources/lists/ListeProfesseur.h"

namespace vt::essai {
namespace {

// The teacher list's two variants over the same base: the presence one has
// no creation line and no edits; the password column is declared for an
// administrator only.
TEST_F(ListeRessource, VariantesDeLaListeDesEnseignants) {
  ASSERT_TRUE(UtilisateurCourantEstAdministrateur());
  struct Cas {
    bool presence;
    bool creation, modification, motDePasse, email;
  };
  for (const Cas c : {Cas{false, true, true, true, true}, Cas{true, false, false, false, false}}) {
    TFicheListeProfesseur liste(nullptr, c.presence);
    liste.Activer();
    const TKvdOptions o = liste.Liste()->Liste()->KvdOptions();
    EXPECT_EQ(o.Contient(TKvdOption::AvecCreation), c.creation) << c.presence;
    EXPECT_EQ(o.Contient(TKvdOption::AvecModification), c.modification) << c.presence;
    EXPECT_EQ(liste.Liste()->Liste()->Editable, !c.presence);
    EXPECT_EQ(liste.Liste()->IndiceColonne("ColProfMotDePasse") >= 0, c.motDePasse) << c.presence;
    EXPECT_EQ(liste.Liste()->IndiceColonne("ColProfEmail") >= 0, c.email) << c.presence;
    EXPECT_GE(liste.Liste()->IndiceColonne("ColProfNom"), 0);
  }
}

}  // namespace
}  // namespace vt::essai
