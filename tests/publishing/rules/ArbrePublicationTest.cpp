// The publication parameter tree reconciled over an in-memory store that
// behaves as the service does: new, older and modified bases, nodes the
// declaration no longer has, and the value access.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "publishing/rules/ArbrePublication.h"

namespace vt {
namespace {

using G = TypeHttpVariable;

// Runs the tree reconciliation against a store held in a map, then checks the nodes it leaves.
// Magasin() hands out callbacks that capture this, so the store must outlive them, and two sets
// taken from one store work on the same nodes. Tests reconcile, find nodes with Chemin(), alter
// them directly or through EcrireValeurNoeud, then reconcile again and compare. The counters tell
// a pass that wrote from one that left the tree alone.
struct MagasinEssai {
  std::map<uint32_t, TypeNoeudArbre> noeuds;
  uint32_t suivant = 1;
  int32_t creations = 0, changements = 0;

  static bool Egaux(const std::string& a, const std::string& b) {
    // The four-iterator form of equal makes texts of different lengths unequal. The cast to
    // uint8_t matters for accented bytes, since tolower is undefined on a negative value.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower(uint8_t(x)) == std::tolower(uint8_t(y)); });
  }
  TypeMagasinArbre Magasin() {
    TypeMagasinArbre m;
    m.Lire = [this](uint32_t n) -> std::optional<TypeNoeudArbre> {
      auto it = noeuds.find(n);
      return it == noeuds.end() ? std::nullopt : std::optional(it->second);
    };
    m.Chercher = [this](uint32_t pere, const std::string& nom, uint32_t indice) -> uint32_t {
      // The map is walked by ascending number, so of two nodes with the same parent, name and
      // index the lower number is found.
      for (const auto& [n, x] : noeuds)
        if (x.pere == pere && x.indice == indice && Egaux(x.nom, nom)) return n;
      return 0;
    };
    m.Creer = [this](const TypeNoeudArbre& x) {
      TypeNoeudArbre n = x;
      // The number is given here, whatever the caller put in the copy. Counting from 1 keeps 0
      // free to mean both "missing" and the parent of the top nodes.
      n.numero = suivant++;
      noeuds[n.numero] = n;
      ++creations;
      return n.numero;
    };
    // As the service: nothing when the value and the flag are already so.
    m.ModifierValeur = [this](uint32_t n, const std::string& v, bool modifie) {
      // at() throws on an unknown number, where [] would quietly add an empty node.
      TypeNoeudArbre& x = noeuds.at(n);
      if (x.valeur == v && x.modifie == modifie) return;
      x.valeur = v;
      x.modifie = modifie;
      ++changements;
    };
    m.ModifierPublie = [this](uint32_t n, bool publie, bool modifie) {
      TypeNoeudArbre& x = noeuds.at(n);
      // Only publie is compared: a call that differs in modifie alone changes nothing and is not
      // counted.
      if (x.publie == publie) return;
      x.publie = publie;
      x.modifie = modifie;
      ++changements;
    };
    // Removes this one node and not its children, and counts nothing, so a test that looks for
    // deletions must compare the map itself.
    m.Supprimer = [this](uint32_t n) { noeuds.erase(n); };
    m.Numeros = [this] {
      // A copy of the numbers, so the caller can delete nodes while going through it.
      std::vector<uint32_t> r;
      for (const auto& [n, x] : noeuds) r.push_back(n);
      return r;
    };
    return m;
  }
  // The node at a path of (name, index) steps; 0 when missing.
  uint32_t Chemin(std::initializer_list<std::pair<const char*, uint32_t>> pas) {
    TypeMagasinArbre m = Magasin();
    // Starts at 0, the parent of the top nodes; each number found becomes the parent for the next
    // step. {"Espace", 0}, {"Onglet", 2} looks for Espace under 0, then for Onglet of index 2
    // under that node.
    uint32_t n = 0;
    for (const auto& [nom, indice] : pas)
      if (!(n = m.Chercher(n, nom, indice))) return 0;
    return n;
  }
};

TypeContexteArbre Contexte(bool ancienne = false) {
  TypeContexteArbre c;
  c.nomEtablissement = "Lycée des Essais";
  c.avant6_0_99 = ancienne;
  // Brackets around the key let an expected value show that a text was translated, and from which
  // key.
  c.traduire = [](std::string_view cle) { return "[" + std::string(cle) + "]"; };
  return c;
}

TEST(ArbrePublication, NewBaseGetsTheWholeTreeOnce) {
  MagasinEssai s;
  ReconcilierArbreParDefaut(s.Magasin(), Contexte());
  const size_t taille = s.noeuds.size();
  // Wide bounds: they catch a tree cut short or multiplied without tying the test to an exact
  // count.
  EXPECT_GT(taille, 1000u);
  EXPECT_LT(taille, 20000u);
  // Values as the tree stores them.
  struct Cas {
    std::initializer_list<std::pair<const char*, uint32_t>> chemin;
    const char* valeur;
    G genre;
    bool publie;
  };
  const std::string semaines(52, '1');
  // Eighty characters with only the second one set.
  const std::string mode = "01" + std::string(78, '0');
  const Cas cas[] = {
      {{{"Divers", 0}, {"NomEtablissement", 0}}, "Lycée des Essais", G::TypeHttpString, true},
      {{{"PageAccueil", 0}, {"Entete.CouleurFond", 0}}, "#990000", G::TypeHttpColor, true},
      {{{"PageAccueil", 0}, {"NombreAccesEspace", 0}}, "3", G::TypeHttpCardinal, false},
      {{{"PageAccueil", 0}, {"AccesEspace", 2}, {"NomEspace", 0}}, "[SupPublicationSurInternetEspaceInvite]",
       G::TypeHttpString, true},
      {{{"Espace", 0}, {"LongueurMotDePasse", 0}}, "12", G::TypeHttpCardinal, true},
      {{{"Espace", 0}, {"PeriodeConsultationIndispos", 0}}, semaines.c_str(), G::TypeHttpDomaine, true},
      {{{"Espace", 0}, {"Onglet", 0}, {"Onglet", 6}, {"AvecSaisie", 0}}, "true", G::TypeHttpBoolean, true},
      {{{"Espace", 0}, {"Onglet", 2}, {"ActifEditable", 0}}, "true", G::TypeHttpBoolean, false},
      {{{"Espace", 4}, {"Onglet", 4}, {"Couleur", 2}}, "#D6D6E8", G::TypeHttpColor, true},
      {{{"Ressource", 1}, {"Affichage", 0}, {"Genre", 2}, {"ModeAffichage", 0}}, mode.c_str(), G::TypeHttpEnsemble,
       true},
      {{{"Ressource", 1}, {"Affichage", 0}, {"Genre", 2}, {"Autre", 0}}, "true", G::TypeHttpBoolean, true},
      {{{"Ressource", 3}, {"Affichage", 3}, {"NombreGenresEditable", 0}}, "6", G::TypeHttpCardinal, false},
      {{{"Ressource", 2}, {"MessageRecherche", 0}}, "[EcrParametreInternetPublicationMessageRecherche]Etudiants",
       G::TypeHttpString, true},
      {{{"TraductionGenerale", 0}, {"Commande", 2}, {"Actif", 1}, {"Libelle", 1}}, "SupHttp.CommandeZoom.Actif.LibelleMoins",
       G::TypeHttpTraduction, true},
  };
  for (const Cas& c : cas) {
    const uint32_t n = s.Chemin(c.chemin);
    // Must stop the test here: with n at 0, the noeuds[n] below would insert an empty node into
    // the store.
    ASSERT_NE(n, 0u) << c.valeur;
    EXPECT_EQ(s.noeuds[n].valeur, c.valeur);
    EXPECT_EQ(s.noeuds[n].genre, c.genre) << c.valeur;
    EXPECT_EQ(s.noeuds[n].publie, c.publie) << c.valeur;
  }
  EXPECT_EQ(s.Chemin({{"Ressource", 2}, {"Recherche", 0}}), 0u) << "students are not searched by code";
  EXPECT_EQ(s.Chemin({{"Ressource", 0}, {"Affichage", 0}, {"Genre", 4}, {"ModeAffichage", 0}}), 0u);
  EXPECT_TRUE(s.noeuds[s.Chemin({{"Espace", 0}, {"LongueurMotDePasse", 0}})].modifie);

  // Reset so that the counters measure the second pass alone. The size is compared as well because
  // deletions have no counter.
  s.creations = s.changements = 0;
  ReconcilierArbreParDefaut(s.Magasin(), Contexte());
  EXPECT_EQ(s.noeuds.size(), taille);
  EXPECT_EQ(s.creations, 0);
  EXPECT_EQ(s.changements, 0) << "a tree in line is left alone";
}

TEST(ArbrePublication, OlderModifiedAndForeignNodes) {
  MagasinEssai ancienne;
  ReconcilierArbreParDefaut(ancienne.Magasin(), Contexte(true));
  // The same node holds "12" when the context is not marked as older.
  EXPECT_EQ(ancienne.noeuds[ancienne.Chemin({{"Espace", 0}, {"LongueurMotDePasse", 0}})].valeur, "0");

  MagasinEssai s;
  TypeMagasinArbre m = s.Magasin();
  ReconcilierArbreParDefaut(m, Contexte());
  const uint32_t espace = s.Chemin({{"Espace", 0}});
  const uint32_t accueil = s.Chemin({{"PageAccueil", 0}});
  // The planner's password length and header height survive; a node the
  // planner never changed returns to its declaration.
  EXPECT_TRUE(EcrireValeurNoeud(m, "8", G::TypeHttpCardinal, espace, "LongueurMotDePasse", 0));
  EXPECT_TRUE(EcrireValeurNoeud(m, "200", G::TypeHttpCardinal, accueil, "EnteteHauteurFixe", 0));
  const uint32_t taille = s.Chemin({{"PageAccueil", 0}, {"NomEtablissementTailleTexte", 0}});
  // Written straight into the map, so no callback runs and modifie keeps its value. The next pass
  // must bring 30 back to 26 and publish the node again.
  s.noeuds[taille].valeur = "30";
  s.noeuds[taille].publie = false;
  // A name the declaration no longer has, and a known name of another kind.
  TypeNoeudArbre vieux;
  vieux.pere = accueil;
  vieux.nom = "AncienneOption";
  vieux.genre = G::TypeHttpBoolean;
  const uint32_t v = m.Creer(vieux);
  const uint32_t pourcentage = s.Chemin({{"PageAccueil", 0}, {"EnteteHauteurPourcentage", 0}});
  // Parent, name and index still match the declaration and only the kind differs. One pass deletes
  // the node and the next creates it, which is why "10" is read only after a second call.
  s.noeuds[pourcentage].genre = G::TypeHttpString;

  ReconcilierArbreParDefaut(m, Contexte());
  EXPECT_EQ(LireValeurNoeud(m, G::TypeHttpCardinal, espace, "LongueurMotDePasse", 0), "8");
  EXPECT_EQ(LireValeurNoeud(m, G::TypeHttpCardinal, accueil, "EnteteHauteurFixe", 0), "200");
  EXPECT_EQ(s.noeuds[taille].valeur, "26");
  EXPECT_TRUE(s.noeuds[taille].publie);
  // count() looks without inserting, which [] would not.
  EXPECT_FALSE(s.noeuds.count(v));
  EXPECT_FALSE(s.noeuds.count(pourcentage)) << "deleted, made again with its kind next time";
  ReconcilierArbreParDefaut(m, Contexte());
  EXPECT_EQ(LireValeurNoeud(m, G::TypeHttpCardinal, accueil, "EnteteHauteurPourcentage", 0), "10");

  // Reading with another kind gives nothing; an empty value is written to
  // a text only.
  EXPECT_EQ(LireValeurNoeud(m, G::TypeHttpString, espace, "LongueurMotDePasse", 0), "");
  // The refusal depends on the kind: the same empty value is accepted below for a text node.
  EXPECT_FALSE(EcrireValeurNoeud(m, "", G::TypeHttpCardinal, espace, "LongueurMotDePasse", 0));
  EXPECT_TRUE(EcrireValeurNoeud(m, "", G::TypeHttpString, accueil, "AdresseLogoEtablissement", 0));
  EXPECT_EQ(LireValeurNoeud(m, G::TypeHttpString, accueil, "AdresseLogoEtablissement", 0), "");
}

}  // namespace
}  // namespace vt
