/*
 * Brings a stored tree of web publication settings into line with the default tree written out
 * here. A single TDeclarant goes through all the declaring functions; for each expected node it
 * finds or makes the node, refreshes it unless it is marked modified, and records its number. When
 * everything has been declared, the stored nodes whose numbers were not recorded are deleted, so
 * dropping a declaration also drops the user's value for it. The two functions at the end read and
 * write one value, using the same address (parent, name, index) and the same check of the kind.
 */
#include "publishing/rules/ArbrePublication.h"

#include <bitset>
#include <limits>
#include <set>

#include "publishing/rules/HttpChaine.h"

namespace vt {

namespace {

using G = TypeHttpVariable;

// A parent that could not be made: its children are not declared, rather
// than being made at the top of the tree.
constexpr uint32_t kAucun = std::numeric_limits<uint32_t>::max();

// Collects, over all the declarations, the numbers of the nodes to keep. It holds references to
// the store and the context, so both must outlive it, and one instance must serve the whole
// reconciliation.
class TDeclarant {
 public:
  TDeclarant(const TypeMagasinArbre& m, const TypeContexteArbre& c) : m_(m), c_(c) {}

  // Finds the node, or makes it when the lookup gives 0. A node found with another kind is not
  // recorded, so the final sweep removes it, and nothing is made in its place during this pass.
  // The result is useful for categories only: their number, or kAucun, which turns every
  // declaration below them into a no-op.
  uint32_t Assurer(uint32_t pere, const std::string& nom, uint32_t indice, G genre, const std::string& texte,
                   bool publie, bool modifie) {
    if (pere == kAucun) return kAucun;
    // An empty name with index 0 designates the parent itself. Such a node is never created, only
    // checked and refreshed.
    const bool luiMeme = nom.empty() && indice == 0;
    const uint32_t numero = luiMeme ? pere : m_.Chercher(pere, nom, indice);
    if (numero) {
      const std::optional<TypeNoeudArbre> n = m_.Lire(numero);
      if (n && n->genre == genre) {
        // Recorded before the modified test: a node changed by a user escapes the sweep although
        // its value is not refreshed.
        gardes_.insert(numero);
        // Either mark blocks the refresh: the one stored on the node, or the one given by the
        // declaration. A declaration with modifie true thus sets the value at creation only.
        if (!n->modifie && !modifie) {
          m_.ModifierPublie(numero, publie, false);
          // False here, where EcrireValeurNoeud passes true: a refresh from the defaults is not a
          // user's change, and the next run may refresh the node again.
          m_.ModifierValeur(numero, texte, false);
        }
      }
    } else if (!luiMeme) {
      TypeNoeudArbre neuf;
      neuf.pere = pere;
      neuf.nom = nom;
      neuf.indice = indice;
      neuf.valeur = texte;
      neuf.genre = genre;
      neuf.publie = publie;
      neuf.modifie = modifie;
      // A creation that returns 0 records nothing; for a category, the second lookup below then
      // yields kAucun.
      if (const uint32_t cree = m_.Creer(neuf)) gardes_.insert(cree);
    }
    // Leaves have no children. Their 0 must not serve as a parent, since 0 is the top of the tree;
    // the leaf helpers return nothing for that reason.
    if (genre != G::TypeHttpCategorie) return 0;
    // The category found again, only when it is one.
    const uint32_t c = luiMeme ? pere : m_.Chercher(pere, nom, indice);
    // Read again from the store, so that one test covers a node just made, one already there, and
    // one of another kind.
    const std::optional<TypeNoeudArbre> n = c ? m_.Lire(c) : std::nullopt;
    return n && n->genre == G::TypeHttpCategorie ? c : kAucun;
  }

  uint32_t C(uint32_t pere, const std::string& nom, uint32_t indice = 0, bool publie = true) {
    return Assurer(pere, nom, indice, G::TypeHttpCategorie, "", publie, false);
  }
  // The only helper that lets a caller declare a value as modified.
  void N(uint32_t pere, const std::string& nom, int64_t v, bool publie = true, bool modifie = false) {
    Assurer(pere, nom, 0, G::TypeHttpCardinal, THttpChaine::EntierEnTexte(v), publie, modifie);
  }
  void B(uint32_t pere, const std::string& nom, bool v, bool publie = true) {
    Assurer(pere, nom, 0, G::TypeHttpBoolean, THttpChaine::BooleenEnTexte(v), publie, false);
  }
  void T(uint32_t pere, const std::string& nom, const std::string& v, bool publie = true, uint32_t indice = 0) {
    Assurer(pere, nom, indice, G::TypeHttpString, v, publie, false);
  }
  void K(uint32_t pere, const std::string& nom, const char* couleur, uint32_t indice = 0) {
    Assurer(pere, nom, indice, G::TypeHttpColor, couleur, true, false);
  }
  // The default domain is weeks 1 to 52, with no choice left to the caller.
  void D(uint32_t pere, const std::string& nom, bool publie) {
    Assurer(pere, nom, 0, G::TypeHttpDomaine, THttpChaine::DomaineEnTexte(TypeDomaineHebdomadaire::Plage(1, 52)),
            publie, false);
  }
  // The default set holds the single element 2.
  void S2(uint32_t pere, const std::string& nom) {
    std::bitset<88> deux;
    deux.set(2);
    Assurer(pere, nom, 0, G::TypeHttpEnsemble, THttpChaine::EnsembleEnTexte(deux, 80), true, false);
  }
  // Stores the translation key itself, under the translation kind. TT below stores the translated
  // words as plain text instead, so those follow the language only when a reconciliation runs and
  // the node is not marked modified.
  void Tr(uint32_t pere, const std::string& nom, const std::string& cle, uint32_t indice = 0) {
    Assurer(pere, nom, indice, G::TypeHttpTraduction, cle, true, false);
  }
  // A text that is a translation at the time of the reconciliation.
  void TT(uint32_t pere, const std::string& nom, std::string_view cle) {
    T(pere, nom, c_.traduire ? c_.traduire(cle) : std::string(cle));
  }
  // With no translator in the context, the key itself serves as the text.
  std::string Traduit(std::string_view cle) const { return c_.traduire ? c_.traduire(cle) : std::string(cle); }

  // A tab: Position, Numero, Actif, ActifEditable (unpublished) and Libelle.
  uint32_t Onglet(uint32_t pere, uint32_t n, int64_t position, bool actif, bool editable, std::string_view cle,
                  bool publie = true) {
    const uint32_t o = C(pere, "Onglet", n, publie);
    N(o, "Position", position);
    N(o, "Numero", n);
    B(o, "Actif", actif);
    B(o, "ActifEditable", editable, false);
    TT(o, "Libelle", cle);
    return o;
  }

  const std::set<uint32_t>& Gardes() const { return gardes_; }

 private:
  const TypeMagasinArbre& m_;
  const TypeContexteArbre& c_;
  // Numbers of the nodes found with the right kind or made in this pass; the final sweep spares
  // exactly these.
  std::set<uint32_t> gardes_;
};

// Declares the spaces 0, 1, 2 and 4 at the top of the tree. No space 3 is declared, so a stored
// one would be swept away. Space 0 is written out in full, 1 and 2 come from a small table, and 4
// only carries colours for its tabs.
void DeclarerEspaces(TDeclarant& d, const TypeContexteArbre& c) {
  {
    const uint32_t e = d.C(0, "Espace", 0);
    d.N(e, "NombreCouleurs", 4);
    d.K(e, "CouleurFond", "#FDDBBA");
    d.K(e, "CouleurTexte", "#631E03");
    d.K(e, "CouleurIntermediaire", "#EFD2B7");
    d.K(e, "CouleurListe", "#FFF7E5");
    d.N(e, "NumeroGenreEspace", 0);
    d.N(e, "NumeroGenreRessource", 0);
    d.B(e, "AvecRecherche", true);
    d.B(e, "AfficherOnglets", true);
    d.B(e, "AvecIdentification", true);
    // Declared modified: the length a planner chose is never reset.
    d.N(e, "LongueurMotDePasse", c.avant6_0_99 ? 0 : 12, true, true);
    d.N(e, "NumeroGenreRecherche", 1);
    d.B(e, "SaisieNomDansListe", false);
    // The dot is part of the name: this is one node directly under the space, not a child of a
    // node called "Entete".
    d.K(e, "Entete.CouleurFond", "#FFFFFF");
    d.K(e, "Entete.CouleurTexte", "#631E03");
    d.B(e, "EnteteRappelNom", true);
    d.TT(e, "EnteteNom", "SupPublicationSurInternetEspaceEnseignant");
    d.N(e, "EnteteNomTailleTexte", 18);
    d.N(e, "NombreOnglets", 5);
    d.B(e, "AvecConsultationIndispos", true, false);
    d.D(e, "PeriodeConsultationIndispos", true);
    const uint32_t r = d.C(e, "ReservationDeSalle");
    d.B(r, "AfficherDiagnostic", true);
    d.B(r, "AutoriserSaisieInvalide", true);
    // Its number becomes the parent of the four tabs that follow. Positions start again at 0
    // inside it and do not follow the indices: tab 6 stands at position 1 and tab 1 at position 3.
    const uint32_t donnees = d.Onglet(e, 0, 0, false, false, "SupHttp.Onglet.MesDonnees", false);
    d.Onglet(donnees, 0, 0, false, false, "SupHttp.Onglet.EmploiDuTemps", false);
    d.B(d.Onglet(donnees, 6, 1, false, false, "SupHttp.Onglet.Indisponibilite", false), "AvecSaisie", true);
    d.B(d.Onglet(donnees, 10, 2, false, false, "SupHttp.Onglet.Programme", false), "AvecSaisie", true);
    d.Onglet(donnees, 1, 3, false, false, "SupHttp.Onglet.Compte", false);
    const uint32_t demandes = d.Onglet(e, 7, 1, false, false, "SupHttp.Onglet.MesDemandes", false);
    d.B(d.Onglet(demandes, 8, 0, false, false, "SupHttp.Onglet.ReservationDeSalle.ReserverSalle", false), "AvecSaisie",
        true);
    d.B(d.Onglet(demandes, 9, 1, false, false, "SupHttp.Onglet.ReservationDeSalle.Historique", false), "AvecSaisie",
        true);
    const uint32_t autres = d.Onglet(e, 2, 2, true, true, "EcrParametreInternetPublicationOngletAutresEnseignants", false);
    d.B(autres, "AvecMotDePasse", false);
    d.T(autres, "MotDePasse", "", false);
    const uint32_t diplomes = d.Onglet(e, 3, 3, true, true, "EcrParametreInternetPublicationOngletDiplomes");
    d.B(diplomes, "FiltreEditable", true, false);
    d.B(diplomes, "AvecFiltre", false, false);
    const uint32_t etudiants = d.Onglet(e, 4, 4, true, true, "EcrParametreInternetPublicationOngletEtudiants", false);
    d.B(etudiants, "FiltreEditable", true, false);
    d.B(etudiants, "AvecFiltre", false, false);
    const uint32_t salles = d.Onglet(e, 5, 5, true, true, "EcrParametreInternetPublicationOngletSalles");
    d.B(salles, "AvecMotDePasse", false);
    d.T(salles, "MotDePasse", "", false);
  }
  // The students' and the guests' spaces.
  struct TEspace {
    // Serves as the node's index and as NumeroGenreEspace, and selects the branches below.
    uint32_t indice;
    const char *fond, *texte, *intermediaire, *liste, *nom;
  };
  for (const TEspace& s : {TEspace{1, "#CCCCFF", "#340F57", "#D6D6E8", "#F2F4FF", "SupPublicationSurInternetEspaceEtudiant"},
                           TEspace{2, "#CEF2D5", "#1F5310", "#CBE1CF", "#CEF2D5", "SupPublicationSurInternetEspaceInvite"}}) {
    const uint32_t e = d.C(0, "Espace", s.indice);
    d.N(e, "NombreCouleurs", 3);
    d.K(e, "CouleurFond", s.fond);
    d.K(e, "CouleurTexte", s.texte);
    d.K(e, "CouleurIntermediaire", s.intermediaire);
    d.K(e, "CouleurListe", s.liste);
    d.N(e, "NumeroGenreEspace", s.indice);
    // Space 2 gets no such node at all; adding one there means declaring it, or the sweep would
    // remove it.
    if (s.indice == 1) d.N(e, "NumeroGenreRessource", 2);
    d.B(e, "AvecRecherche", true);
    d.B(e, "AfficherOnglets", true);
    d.B(e, "AvecIdentification", false);
    d.K(e, "Entete.CouleurFond", "#FFFFFF");
    d.K(e, "Entete.CouleurTexte", s.texte);
    d.B(e, "EnteteRappelNom", true);
    d.TT(e, "EnteteNom", s.nom);
    d.N(e, "EnteteNomTailleTexte", 18);
    d.N(e, "NombreOnglets", 4);
    // Both spaces have the same four tabs, but order and publication differ: tab 4 is published at
    // position 1 in space 1, and unpublished at position 2 in space 2.
    if (s.indice == 1) {
      d.Onglet(e, 2, 0, true, false, "EcrParametreInternetPublicationOngletAutresEnseignants", false);
      d.Onglet(e, 4, 1, true, false, "EcrParametreInternetPublicationOngletEtudiants");
      d.Onglet(e, 3, 2, true, false, "EcrParametreInternetPublicationOngletDiplomes");
      d.Onglet(e, 5, 3, true, false, "EcrParametreInternetPublicationOngletSalles");
    } else {
      d.Onglet(e, 2, 0, true, false, "EcrParametreInternetPublicationOngletAutresEnseignants", false);
      d.Onglet(e, 3, 1, true, false, "EcrParametreInternetPublicationOngletDiplomes");
      d.Onglet(e, 4, 2, true, false, "EcrParametreInternetPublicationOngletEtudiants", false);
      d.Onglet(e, 5, 3, true, false, "EcrParametreInternetPublicationOngletSalles");
    }
  }
  {
    const uint32_t e = d.C(0, "Espace", 4);
    d.N(e, "NumeroGenreEspace", 4);
    // One row per tab, from 2 to 5, and one column per colour index. The rows repeat the
    // background, text and intermediate colours of spaces 0, 2, 1 and 2, so a change of palette
    // has to be made in both places.
    const char* couleurs[4][3] = {{"#FDDBBA", "#631E03", "#EFD2B7"},
                                  {"#CEF2D5", "#1F5310", "#CBE1CF"},
                                  {"#CCCCFF", "#340F57", "#D6D6E8"},
                                  {"#CEF2D5", "#1F5310", "#CBE1CF"}};
    for (uint32_t i = 0; i < 4; ++i) {
      // Made with C and not Onglet, because these tabs have no Actif, ActifEditable or Libelle.
      // With i = 0 this is tab 2 at position 0, with the first row of colours.
      const uint32_t o = d.C(e, "Onglet", 2 + i);
      d.N(o, "Position", i);
      d.N(o, "Numero", 2 + i);
      for (uint32_t k = 0; k < 3; ++k) d.K(o, "Couleur", couleurs[i][k], k);
    }
  }
}

// Declares four resources, indexed as in sections: 0 teachers, 1 diplomas, 2 students, 3 rooms.
// The tests on i below rely on that order, as do the rows of affichages.
void DeclarerRessources(TDeclarant& d) {
  const char* sections[4] = {"Enseignants", "Diplomes", "Etudiants", "Salles"};
  for (uint32_t i = 0; i < 4; ++i) {
    const uint32_t r = d.C(0, "Ressource", i);
    // The index is also stored as the kind of search; position gives the order in which the
    // searches stand.
    auto recherche = [&](const char* nom, uint32_t indice, int64_t position) {
      const uint32_t c = d.C(r, nom, indice);
      d.N(c, "Position", position);
      d.N(c, "NumeroGenreRecherche", indice);
    };
    recherche("Recherche", 1, 0);
    // Students have only search 1, and only diplomas and students have a secondary one. The two
    // AvecChoix flags below repeat these conditions and must change with them.
    if (i != 2) recherche("Recherche", 0, 1);
    if (i == 1 || i == 2) recherche("RechercheSecondaire", 1, 0);
    d.B(r, "AvecAffichageEnListe", true);
    d.B(r, "AvecChoixRecherche", i != 2, false);
    d.B(r, "AvecChoixRechercheSecondaire", i == 1 || i == 2, false);
    d.B(r, "AvecLesCoursDuDiplome", false, false);
    d.T(r, "MessageRecherche", d.Traduit("EcrParametreInternetPublicationMessageRecherche") + sections[i]);
    d.B(r, "SaisieNomDansListe", false);
    d.B(r, "AfficherDomainePresence", true);
    d.B(r, "NePasAfficherSequences", false);
    d.B(r, "DebutJournee", true);
    d.B(r, "FinJournee", true);
    d.B(r, "NePasAfficherDemiJournee", false);
    d.B(r, "AvecLibelleLongSurBandeau", i == 3, false);
    d.B(r, "AfficherLibelleLongSurBandeau", false, false);
    d.B(r, "AvecZonesIndisponibilites", i != 2, false);
    d.B(r, "AfficherZonesIndisponibilites", i != 2);
    // For students these nodes are not declared at all, so any that are stored go in the final
    // sweep.
    if (i != 2) {
      d.B(r, "ActiverPeriodeConsultation", false);
      d.N(r, "PeriodeConsultation.Semaines", 4, false);
      d.N(r, "PeriodeConsultation.Genre", 0, false);
      d.B(r, "PeriodeConsultation.Ressource", i == 1, false);
      d.D(r, "PeriodeConsultation", false);
    }
    d.N(r, "GenreCouleurCours", 0, false);
    d.B(r, "AvecExportICAL", true);
    // Per display: (genre, position, published) in order.
    struct TGenre {
      uint32_t genre;
      int64_t position;
      bool publie;
    };
    const bool salles = i == 3;
    // Row i belongs to resource i and serves all four of its displays. Within a row the positions
    // run from 1 without a gap; a genre added in the middle means renumbering those after it.
    const std::vector<TGenre> affichages[4] = {
        {{8, 1, false}, {0, 2, true}, {1, 3, true}, {2, 4, true}, {3, 5, true}, {10, 6, false}, {4, 7, false},
         {5, 8, false}, {6, 9, false}, {7, 10, false}},
        {{0, 1, true}, {1, 2, true}, {2, 3, true}, {3, 4, true}, {10, 5, false}, {4, 6, false}, {5, 7, false},
         {6, 8, false}, {7, 9, false}, {11, 10, false}},
        {{9, 1, true}, {0, 2, true}, {1, 3, true}, {2, 4, true}, {3, 5, true}, {10, 6, false}, {4, 7, true},
         {5, 8, true}, {6, 9, true}, {7, 10, true}, {11, 11, false}},
        {{0, 1, true}, {1, 2, true}, {2, 3, true}, {3, 4, true}, {10, 5, false}, {7, 6, false}, {11, 7, false}},
    };
    // Indexed by display, not by resource: 10, 10, 10, 7 in general, and 10, 9, 9, 6 for rooms.
    const int64_t editables[4] = {10, salles ? 9 : 10, salles ? 9 : 10, salles ? 6 : 7};
    const int64_t positionsEditables[4] = {0, 0, 1, 0};
    for (uint32_t a = 0; a < 4; ++a) {
      // Display 1 is the one unpublished, yet its children are declared like the others' and so
      // survive the sweep.
      const uint32_t aff = d.C(r, "Affichage", a, a != 1);
      d.N(aff, "NumeroAffichage", a);
      if (a == 2) {
        d.B(aff, "AfficherCoursNonPlace", true);
        d.B(aff, "AfficherEnseignantCivilite", true, false);
        d.B(aff, "AfficherSalleLibelleLong", true, false);
      }
      d.N(aff, "NombreGenresEditable", editables[a], false);
      d.N(aff, "PositionGenreEditable", positionsEditables[a], false);
      for (const TGenre& g : affichages[a]) {
        const uint32_t genre = d.C(aff, "Genre", g.genre, g.publie);
        d.N(genre, "Position", g.position);
        d.N(genre, "NumeroGenre", g.genre);
        if (g.genre <= 3) d.S2(genre, "ModeAffichage");
        // True for genre 1 under teachers, genre 2 under diplomas, and genre 3 under rooms except
        // in display 0. Where it is false no node is declared, which is not the same as a node
        // holding false.
        const bool autre = (i == 0 && g.genre == 1) || (i == 1 && g.genre == 2) || (i == 3 && g.genre == 3 && a >= 1);
        if (autre) d.B(genre, "Autre", true);
      }
    }
  }
}

void DeclarerTraductions(TDeclarant& d) {
  for (uint32_t j = 0; j < 6; ++j) {
    const uint32_t o = d.C(0, "OngletGeneral", j);
    d.B(o, "AvecRecherche", j >= 2);
    // Tabs 2 to 5 point to resources 0 to 3, and they are the ones with a search; tabs 0 and 1
    // have none and carry 0.
    const int64_t genres[6] = {0, 0, 0, 1, 2, 3};
    d.N(o, "NumeroGenreRessource", genres[j]);
  }
  const char* recherches[2] = {"EcrParametreInternetPublicationRechercheParCode",
                               "EcrParametreInternetPublicationRechercheParNom"};
  for (uint32_t k = 0; k < 2; ++k) {
    const uint32_t r = d.C(0, "RechercheGenerale", k);
    // The key is put together from two parts: for k = 0 it is
    // "EcrParametreInternetPublicationRechercheParCodeLibelle".
    d.Tr(r, "Libelle", std::string(recherches[k]) + "Libelle");
    d.Tr(r, "MessageAucunElement", std::string(recherches[k]) + "MessageAucunElement");
  }
  const uint32_t t = d.C(0, "TraductionGenerale");
  const char* commandes[4] = {"Validation", "Impression", "Zoom", "Deconnexion"};
  for (uint32_t c = 0; c < 4; ++c) {
    // Start of every key of the command. For c = 1 and a = 1 the label's key becomes
    // "SupHttp.CommandeImpression.Actif.Libelle".
    const std::string base = std::string("SupHttp.Commande") + commandes[c];
    const uint32_t cmd = d.C(t, "Commande", c);
    d.N(cmd, "NumeroGenre", c);
    d.Tr(cmd, "Libelle", base + ".Libelle");
    for (uint32_t a = 0; a < 2; ++a) {
      const uint32_t actif = d.C(cmd, "Actif", a);
      d.N(actif, "NumeroGenre", a);
      const std::string etat = base + (a ? ".Actif" : ".Inactif");
      // Zoom is the one command with two labels per state, told apart by index: 0 for plus, 1 for
      // minus.
      if (c == 2) {
        d.Tr(actif, "Libelle", etat + ".LibellePlus", 0);
        d.Tr(actif, "Libelle", etat + ".LibelleMoins", 1);
      } else if (c == 3 && a == 0) {
        // The inactive state of Deconnexion has no key, but its node is still declared so that it
        // exists and is kept.
        d.Tr(actif, "Libelle", "");
      } else {
        d.Tr(actif, "Libelle", etat + ".Libelle");
      }
    }
  }
}

}  // namespace

// All declarations must come before the sweep at the end, which removes whatever they did not
// record. Repeating the call keeps the values users changed and refreshes the others from the
// defaults and the context.
void ReconcilierArbreParDefaut(const TypeMagasinArbre& magasin, const TypeContexteArbre& contexte) {
  TDeclarant d(magasin, contexte);
  d.T(d.C(0, "Divers"), "NomEtablissement", contexte.nomEtablissement);
  {
    const uint32_t p = d.C(0, "PageAccueil");
    d.N(p, "NombreAccesEspace", 3, false);
    d.TT(p, "TexteIntroductif", "EcrParametreInternetPublicationTexteIntroductif");
    d.B(p, "AvecEnteteHauteurFixe", true);
    d.N(p, "EnteteHauteurFixe", 150);
    d.N(p, "EnteteHauteurPourcentage", 10);
    d.K(p, "Entete.CouleurFond", "#990000");
    d.K(p, "Corps.CouleurFond", "#FFFFFF");
    d.K(p, "NomEtablissementCouleurTexte", "#FFFFFF");
    d.N(p, "NomEtablissementTailleTexte", 26);
    d.T(p, "AdresseLogoEtablissement", "http://");
    const char* noms[3] = {"SupPublicationSurInternetEspaceEnseignant", "SupPublicationSurInternetEspaceEtudiant",
                           "SupPublicationSurInternetEspaceInvite"};
    const char* textes[3] = {"#631F03", "#340F57", "#1F5310"};
    // s links three things: the entry's index, the space it leads to, and the rows of noms and
    // textes.
    for (uint32_t s = 0; s < 3; ++s) {
      const uint32_t a = d.C(p, "AccesEspace", s);
      d.N(a, "NumeroGenreEspace", s);
      d.N(a, "BoutonAccesEspaceLongueur", 250);
      d.N(a, "BoutonAccesEspaceHauteur", 100);
      d.K(a, "CouleurFond", "#FFFFFF");
      d.TT(a, "NomEspace", noms[s]);
      d.K(a, "CouleurTexte", textes[s]);
      d.N(a, "NomEspaceTailleTexte", 14);
      d.T(a, "TexteInformatif", "");
    }
  }
  DeclarerEspaces(d, contexte);
  {
    const uint32_t p = d.C(0, "PlanningGeneral");
    d.B(p, "ConserverNumerosCalendaires", true);
    d.N(p, "PeriodeConsultation.Genre", 0, false);
    d.N(p, "PeriodeConsultation.Semaines", 4, false);
    d.B(p, "PeriodeConsultation.Ressource", false, false);
    d.D(p, "PeriodeConsultation", false);
  }
  DeclarerRessources(d);
  DeclarerTraductions(d);
  // What the declaration no longer has, or has with another kind, goes.
  for (uint32_t numero : magasin.Numeros())
    if (!d.Gardes().count(numero)) magasin.Supprimer(numero);
}

// An empty result can mean a missing node, a node of another kind, or a value that really is
// empty; the caller cannot tell them apart.
std::string LireValeurNoeud(const TypeMagasinArbre& magasin, TypeHttpVariable genre, uint32_t pere,
                            const std::string& nom, uint32_t indice) {
  const uint32_t numero = nom.empty() && indice == 0 ? pere : magasin.Chercher(pere, nom, indice);
  const std::optional<TypeNoeudArbre> n = numero ? magasin.Lire(numero) : std::nullopt;
  return n && n->genre == genre ? n->valeur : std::string();
}

// Changes an existing node only and never creates one. False means that nothing was written: no
// such node, another kind, a refused empty value, or a value already equal.
bool EcrireValeurNoeud(const TypeMagasinArbre& magasin, const std::string& valeur, TypeHttpVariable genre,
                       uint32_t pere, const std::string& nom, uint32_t indice) {
  // Only plain texts may be emptied; a number, colour or boolean without text is refused before
  // the store is consulted.
  if (valeur.empty() && genre != TypeHttpVariable::TypeHttpString) return false;
  const uint32_t numero = nom.empty() && indice == 0 ? pere : magasin.Chercher(pere, nom, indice);
  const std::optional<TypeNoeudArbre> n = numero ? magasin.Lire(numero) : std::nullopt;
  // Writing the same value again stops here, so the node is not marked modified and keeps
  // following the defaults.
  if (!n || n->genre != genre || n->valeur == valeur) return false;
  // Marks the node as modified, which makes Assurer leave its value alone in later
  // reconciliations.
  magasin.ModifierValeur(numero, valeur, true);
  return true;
}

}  // namespace vt
