/*
 * Exercises the tree of work group, tabs and displays: unique names, dotted full names, visible
 * positions, activation, refresh and colours. Activation is checked through a fixture whose
 * handlers write one mark per event to a journal, so a single string gives both the events and
 * their order. An activation first asks the objects concerned, and only when they accept does it
 * tell the old ones they are left and the new ones they are current. SetCourant and Actualiser
 * also change the current object, but without any event.
 */
#include "ui/lists/tabs/ObjetsAffichage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vt {
namespace {

// A work group "PRINCIPAL" with tabs A (displays LISTE, GRILLE) and B
// (LISTE), every event written to a journal.
struct GroupeObjets {
  TGroupeDeTravail groupe{"PRINCIPAL"};
  std::vector<std::string> journal;

  GroupeObjets() {
    for (const char* o : {"A", "B"}) {
      TOnglet* onglet = CreerDans<TOnglet>(groupe.Onglets(), o);
      Suivre(*onglet);
      for (const char* a : {"LISTE", "GRILLE"}) {
        if (std::string(o) == "B" && std::string(a) == "GRILLE") continue;
        Suivre(*CreerDans<TAffichage>(onglet->Affichages(), a));
      }
      // SetCourant writes nothing to the journal, so it is still empty when a test starts.
      onglet->Affichages().SetCourant(onglet->Affichages().Element(0));
    }
    groupe.Onglets().SetCourant(groupe.Onglets().Element(0));
  }
  void Suivre(TObjetAffichage& o) {
    // Drops the 10 characters of "PRINCIPAL.", so "PRINCIPAL.A.LISTE" is logged as "A.LISTE". The
    // object must already be in its collection: a detached one answers its bare name, and substr
    // throws when that is shorter than 10.
    const std::string n = o.GetNomComplet().substr(10);
    // The marks are "?" for asked, "+" for activated and "-" for left; a "*" follows the object
    // that Activer was called on. The accept flag is not touched here, which counts as consent.
    o.SurAvantActivation = [this, n](TObjetAffichage&, int32_t, bool&) { journal.push_back("?" + n); };
    o.SurActivation = [this, n](TObjetAffichage&, int32_t, bool cible) {
      journal.push_back("+" + n + (cible ? "*" : ""));
    };
    o.SurDesactivation = [this, n](TObjetAffichage&, int32_t) { journal.push_back("-" + n); };
  }
  TOnglet* Onglet(const char* n) { return groupe.Onglets().Rechercher(n); }
  // The tab must exist: Rechercher answers null for an unknown name, and the result is
  // dereferenced at once.
  TAffichage* Affichage(const char* o, const char* a) { return Onglet(o)->Affichages().Rechercher(a); }
  // Empties the journal too, so each expectation covers only the events since the previous
  // reading.
  std::string Journal() {
    std::string s;
    for (const auto& e : journal) s += e + " ";
    journal.clear();
    return s;
  }
};

TEST(ObjetsAffichage, NomsUniquesSansEgardALaCasse) {
  TGroupeDeTravail g("PRINCIPAL");
  std::unique_ptr<TObjetAffichage> classes = std::make_unique<TOnglet>("CLASSES");
  // Taken before the call, because Ajouter receives the unique_ptr itself and keeps the tab it
  // accepts.
  TObjetAffichage* brut = classes.get();
  EXPECT_EQ(g.Onglets().Ajouter(classes), 0);
  std::unique_ptr<TObjetAffichage> doublon = std::make_unique<TOnglet>("Classes");
  EXPECT_EQ(g.Onglets().Ajouter(doublon), -1);
  // The refused tab comes back to its caller, outside any collection.
  ASSERT_NE(doublon, nullptr);
  EXPECT_EQ(doublon->Collection(), nullptr);
  EXPECT_EQ(doublon->GetNomComplet(), "Classes");
  EXPECT_EQ(g.Onglets().Nombre(), 1);
  EXPECT_EQ(g.Onglets().Rechercher("classes"), brut);
  EXPECT_EQ(g.Onglets().Rechercher("SALLES"), nullptr);
  EXPECT_EQ(g.Onglets().Element(1), nullptr);
  EXPECT_EQ(g.Onglets().Element(-1), nullptr);
}

TEST(ObjetsAffichage, NomCompletComposeEtDecoupe) {
  TGroupeDeTravail g("PRINCIPAL");
  TOnglet* classes = CreerDans<TOnglet>(g.Onglets(), "CLASSES");
  TAffichage* liste = CreerDans<TAffichage>(classes->Affichages(), "LISTE");
  EXPECT_EQ(g.GetNomComplet(), "PRINCIPAL");
  EXPECT_EQ(classes->GetNomComplet(), "PRINCIPAL.CLASSES");
  EXPECT_EQ(liste->GetNomComplet(), "PRINCIPAL.CLASSES.LISTE");
  EXPECT_EQ(liste->GetLibelleOnglet(), "CLASSES");
  EXPECT_EQ(liste->GroupeDeTravail(), &g);
  // An empty name splits into no parts at all, not into one empty part.
  EXPECT_TRUE(DecouperNomComplet("").empty());
  EXPECT_EQ(DecouperNomComplet(liste->GetNomComplet()), (std::vector<std::string>{"PRINCIPAL", "CLASSES", "LISTE"}));
}

TEST(ObjetsAffichage, IndicesVisiblesEtAutreAccessible) {
  TGroupeDeTravail g("G");
  for (const char* n : {"A", "B", "C"}) CreerDans<TOnglet>(g.Onglets(), n);
  g.Onglets().Element(0)->Visible = false;
  // Hidden tabs are skipped in the count: with A hidden, B is 0 and C, at position 2, is 1.
  EXPECT_EQ(g.Onglets().Element(2)->IndiceVisible(), 1);
  EXPECT_EQ(g.Onglets().NombreVisibles(), 2);
  g.Onglets().Element(1)->Actif = false;
  // A is hidden and B inactive, which leaves C. B is still visible, yet that alone does not make
  // it accessible.
  EXPECT_EQ(g.Onglets().Element(1)->AutreAccessible(true), g.Onglets().Element(2));
  EXPECT_FALSE(g.Onglets().Element(1)->EstAccessible());
}

TEST(ObjetsAffichage, OrdreDesEvenementsDActivation) {
  GroupeObjets g;
  // A tab is asked before its current display; once accepted the old subtree
  // is told from the top down, then the tab and its display become current.
  EXPECT_TRUE(g.Onglet("B")->Activer(false, 1));
  EXPECT_EQ(g.Journal(), "?B ?B.LISTE -A -A.LISTE +B* -B.LISTE +B.LISTE ");
  EXPECT_EQ(g.groupe.Onglets().Courant(), g.Onglet("B"));

  // Re-activating the current object still tells it that it was left.
  EXPECT_TRUE(g.Onglet("B")->Activer(false, 0));
  // B.LISTE is told twice that it is left: first as part of the old subtree, then when B makes its
  // own display current again.
  EXPECT_EQ(g.Journal(), "?B ?B.LISTE -B -B.LISTE +B* -B.LISTE +B.LISTE ");

  // Without parents a display of another tab changes in its tab only.
  EXPECT_TRUE(g.Affichage("A", "GRILLE")->Activer(false, 0));
  EXPECT_EQ(g.Journal(), "?A.GRILLE -A.LISTE +A.GRILLE* ");
  EXPECT_EQ(g.groupe.Onglets().Courant(), g.Onglet("B"));
  // With true the parents follow, so tab A becomes current together with its display.
  EXPECT_TRUE(g.Affichage("A", "LISTE")->Activer(true, 0));
  EXPECT_EQ(g.groupe.Onglets().Courant(), g.Onglet("A"));
  EXPECT_EQ(g.Onglet("A")->Affichages().Courant(), g.Affichage("A", "LISTE"));
}

TEST(ObjetsAffichage, UnRefusNeChangeEtNeDeclencheRien) {
  GroupeObjets g;
  // This replaces the handler set by Suivre, so it has to write its own mark. A is already the
  // current tab and is asked all the same.
  g.Onglet("A")->SurAvantActivation = [&](TObjetAffichage&, int32_t, bool& accepter) {
    g.journal.push_back("?A");
    accepter = false;
  };
  EXPECT_FALSE(g.Affichage("A", "GRILLE")->Activer(true, 0));
  // The refusing tab is asked first; nobody below it is asked.
  EXPECT_EQ(g.Journal(), "?A ");
  EXPECT_EQ(g.Onglet("A")->Affichages().Courant(), g.Affichage("A", "LISTE"));
}

TEST(ObjetsAffichage, ActualiserRemplaceUnCourantDevenuInutilisable) {
  GroupeObjets g;
  bool voir = false;
  // Only A has this handler; B keeps its state, and the change reported for A is still in modifie
  // after the whole collection is refreshed.
  g.Onglet("A")->SurActualiser = [&](int32_t, TObjetAffichage& o, bool& modifie) {
    modifie = o.Visible != voir;
    o.Visible = o.Actif = voir;
  };
  bool modifie = false;
  g.groupe.Onglets().Actualiser(0, modifie);
  EXPECT_TRUE(modifie);
  EXPECT_EQ(g.groupe.Onglets().Courant(), g.Onglet("B"));
  EXPECT_EQ(g.Journal(), "");  // no event
  g.Onglet("B")->Visible = false;
  g.groupe.Onglets().SetCourant(g.Onglet("B"));
  g.Onglet("A")->Visible = true;  // the handler hides it again
  g.groupe.Onglets().Actualiser(0, modifie);
  // B was hidden by hand and A by its handler, so no tab can take over and the current one becomes
  // null.
  EXPECT_EQ(g.groupe.Onglets().Courant(), nullptr);
}

TEST(ObjetsAffichage, CouleursParNiveau) {
  TGroupeDeTravail g("G");
  TJeuxCouleurs jeu;
  // Tint i holds i + 1, so an expected value gives its entry: 6 is teintes[5], 4 is teintes[3] and
  // 1 is teintes[0]. A display's active colour is thus the background of its tab.
  for (int i = 0; i < 7; ++i) jeu.teintes[static_cast<size_t>(i)] = static_cast<TCouleur>(i + 1);
  g.SetJeuxCouleurs(jeu);
  TOnglet* o = CreerDans<TOnglet>(g.Onglets(), "O");
  TAffichage* a = CreerDans<TAffichage>(o->Affichages(), "A");
  EXPECT_EQ(o->CouleurActive(), 6u);
  EXPECT_EQ(o->CouleurFond(), 4u);
  EXPECT_EQ(o->CouleurTexte(), 1u);
  EXPECT_EQ(a->CouleurActive(), 4u);
  // This value is not among the tints 1 to 7: a display's background does not come from the
  // group's set.
  EXPECT_EQ(a->CouleurFond(), 0xFF00000Fu);
  // A tab outside any work group answers the model's defaults.
  TOnglet seul("SEUL");
  EXPECT_EQ(seul.CouleurTexte(), 0u);
  EXPECT_EQ(seul.CouleurActive(), 0u);
  EXPECT_EQ(seul.CouleurSelection(), 0xFF00000Du);
}

}  // namespace
}  // namespace vt
