/*
 * Turns a print's data choice (selection, extraction or all) into the relation records, resources
 * or students it covers, and counts them. The callbacks of PortsImpression supply the entries;
 * ListeRelations filters them by genre, and the resource lists are derived by replacing each entry
 * with its second resource. For a sorted relation list the on-screen list is sorted first, read,
 * then put back by destructors running in reverse order of declaration. Students are sorted on a
 * local copy of their keys instead. The counting methods clear their result, then fill one set of
 * counters per choice.
 */
#include "printing/product/ListesImpression.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "data/eleves/SupEleve.h"
#include "data/relations/ParcoursCours.h"
#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"
#include "printing/product/PortsImpression.h"
#include "printing/product/RessourcesAImprimer.h"
#include "printing/product/rules/GenresImpression.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/columns/TriRessources.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

// The entries of a list genre for a choice, as the main window gives them.
TCardinalDynArray EntreesDuChoix(uint8_t genreListe, uint8_t choix) {
  // A choice other than the selection and the extraction reads mode 1. A callback that is not set
  // gives an empty list, so the print covers nothing instead of failing.
  const TPortsImpression& ports = PortsImpression();
  if (choix == kChoixSelection) return ports.SelectionListe ? ports.SelectionListe(genreListe) : TCardinalDynArray{};
  return ports.EntreesListe ? ports.EntreesListe(genreListe, choix == kChoixExtraction ? 2 : 1) : TCardinalDynArray{};
}

// False when the relations table pointer is null or record n cannot be read; callers then skip the
// entry.
bool LireRelation(uint32_t n, TypeRelationRessourcesXi& r) {
  return XiRelationRessources && XiLireDans(XiRelationRessources, n, &r);
}

// The sorted list showing a resource genre.
std::optional<TypeListeTriee> ListeTrieeDuGenre(uint8_t genreRessource) {
  switch (G(genreRessource)) {
    case G::Professeur: return TypeListeTriee::Enseignants;
    case G::Groupe: return TypeListeTriee::Groupes;
    case G::Classe:
    case G::TD:
    case G::Option: return TypeListeTriee::Classes;
    case G::Salle: return TypeListeTriee::Salles;
  }
  return std::nullopt;
}

// Saving and restoring the sort states both walk this array, so index i of the saved states
// belongs to the same list in both.
constexpr std::array<TypeListeTriee, 4> kListesTriees{TypeListeTriee::Enseignants, TypeListeTriee::Classes,
                                                      TypeListeTriee::Groupes, TypeListeTriee::Salles};

// An entry whose second resource comes back as 0 is dropped, so the result can be shorter than
// relations and their indexes need not match.
void RessourcesDesRelations(const TCardinalDynArray& relations, TCardinalDynArray& liste) {
  liste.clear();
  for (uint32_t e : relations)
    if (const uint32_t r = TRelationRessources::Ressource2(e)) liste.push_back(r);
}

}  // namespace

TSauvegardeurRelationRessource::TSauvegardeurRelationRessource() {
  if (!XiRelationRessources) return;
  const uint32_t n = XiNombre(XiRelationRessources);
  copie_.reserve(n);
  TypeRelationRessourcesXi r{};
  // Ranks run from 1 to n. A rank that reads as 0 is left out, so Nombre() can be below the
  // table's count.
  for (uint32_t rang = 1; rang <= n; ++rang)
    if (const uint32_t numero = XiLireRang(XiRelationRessources, 0, rang, &r)) copie_.emplace_back(numero, r);
}

TSauvegardeurRelationRessource::~TSauvegardeurRelationRessource() {
  if (!XiRelationRessources) return;
  TPositionXi position(XiRelationRessources);
  // A record deleted since the copy is not created again, and one whose number is not in the copy
  // is left as it is.
  for (auto& [numero, r] : copie_)
    if (XiExiste(XiRelationRessources, numero)) XiModifierArticle(XiRelationRessources, numero, &r);
}

uint8_t TListeImp::GenreListeDuGenre(uint8_t genreRessource) {
  switch (G(genreRessource)) {
    case G::Professeur: return kListeProfesseurs;
    case G::Groupe: return kListeGroupes;
    case G::Classe:
    case G::TD:
    case G::Option: return kListeClasses;
    case G::Salle: return kListeSalles;
  }
  return kListeAucune;
}

void TListeImp::ListeRelations(uint8_t genreRessource, uint8_t choix, TCardinalDynArray& liste) {
  liste.clear();
  const uint8_t genreListe = GenreListeDuGenre(genreRessource);
  if (genreListe == kListeAucune) return;
  // TD groups and options are looked up in the diplomas' list.
  const G genre = genreRessource == uint8_t(G::TD) || genreRessource == uint8_t(G::Option) ? G::Classe
                                                                                            : G(genreRessource);
  const bool sousElements = TOutils::AvecSousElements(genreListe);
  TypeRelationRessourcesXi r{};
  for (uint32_t e : EntreesDuChoix(genreListe, choix)) {
    if (!LireRelation(e, r)) continue;
    // Selected entries pass whatever their genre. The others need a first resource of the genre:
    // asked for TD, genre is Classe here, so an entry from a class to a TD group passes.
    if (choix != kChoixSelection && r.genre1 != genre) continue;
    // When the list hides sub-entries, "all" keeps just the genre's own rows: an entry from a
    // class to a TD group is dropped for kChoixTout but would stay for the extraction.
    if (choix == kChoixTout && !sousElements && r.genre2 != genre) continue;
    liste.push_back(e);
  }
}

void TListeImp::ListeRelationsTriee(uint8_t genreRessource, uint8_t choix, TCardinalDynArray& liste,
                                    const std::function<void(bool)>& trier) {
  liste.clear();
  const std::optional<TypeListeTriee> triee = ListeTrieeDuGenre(genreRessource);
  // Last of all, once its rows are back, the sorted list selects its items
  // on them again.
  struct Reselection {
    // Inactive when trier is given or the genre has no sorted list; the fallback value of liste is
    // then never used.
    bool active;
    TypeListeTriee liste;
    ~Reselection() {
      if (active && PortsTriRessources().ReselectionnerListe) PortsTriRessources().ReselectionnerListe(liste);
    }
  } reselection{!trier && triee.has_value(), triee.value_or(TypeListeTriee::Enseignants)};
  TSauvegardeurRelationRessource sauvegarde;
  std::array<TypeEtatTri, kListesTriees.size()> etats{};
  // The states are copied before either sort below can change them.
  for (size_t i = 0; i < kListesTriees.size(); ++i) etats[i] = EtatTri(kListesTriees[i]);
  // Declared after the saver so that it runs first: the criteria come back,
  // then the saver's end writes the rows' keys back.
  struct Retour {
    const std::function<void(bool)>& trier;
    const std::array<TypeEtatTri, kListesTriees.size()>& etats;
    ~Retour() {
      // trier(false) comes first, so whatever it leaves in the four sort states is overwritten by
      // the saved ones.
      if (trier) trier(false);
      for (size_t i = 0; i < kListesTriees.size(); ++i) EtatTri(kListesTriees[i]) = etats[i];
    }
  } retour{trier, etats};
  if (trier) trier(true);
  else if (triee) TrierListe(*triee, 2, false, false);
  // The entries must be collected here, while the guards above are still alive: their destructors
  // undo the sort on return.
  ListeRelations(genreRessource, choix, liste);
}

void TListeImp::ListeRessources(uint8_t genreRessource, uint8_t choix, TCardinalDynArray& liste) {
  TCardinalDynArray relations;
  ListeRelations(genreRessource, choix, relations);
  RessourcesDesRelations(relations, liste);
}

// The relations are already back in their own state when the resources are looked up. The print
// order survives because the list holds record numbers, not display positions.
void TListeImp::ListeRessourcesTriee(uint8_t genreRessource, uint8_t choix, TCardinalDynArray& liste) {
  TCardinalDynArray relations;
  ListeRelationsTriee(genreRessource, choix, relations);
  RessourcesDesRelations(relations, liste);
}

void TListeImp::ListeEleves(uint8_t choix, TCardinalDynArray& liste) {
  liste = EntreesDuChoix(kListeEleves, choix);
}

void TListeImp::ListeElevesTriee(uint8_t choix, TCardinalDynArray& liste) {
  ListeEleves(choix, liste);
  const uint8_t cle1 = PreferencesTri().Eleves1, cle2 = PreferencesTri().Eleves2;
  struct Cles {
    std::string premiere, seconde;
    uint32_t eleve;
  };
  std::vector<Cles> cles;
  cles.reserve(liste.size());
  // Both keys are built once per student rather than at each comparison, and the number travels
  // with them.
  for (uint32_t e : liste) cles.push_back({CleEleve(cle1, e), CleEleve(cle2, e), e});
  // The second key decides when the first ones compare as 0. Students equal on both keep the order
  // the list gave them, because the sort is stable.
  std::stable_sort(cles.begin(), cles.end(), [](const Cles& a, const Cles& b) {
    if (const int32_t c = ComparerChainesSansCasse(a.premiere, b.premiere)) return c < 0;
    return ComparerChainesSansCasse(a.seconde, b.seconde) < 0;
  });
  for (size_t i = 0; i < cles.size(); ++i) liste[i] = cles[i].eleve;
}

void TListeImp::CompterRelation(const TypeRelationRessourcesXi& relation, TypeDecompteDonnees& decompte) {
  const int32_t genre = int32_t(relation.genre2);
  // Other kinds are ignored, which keeps genre - 1 within the four counters: kind 3 adds to
  // decompte[2].
  if (genre >= 1 && genre <= 4) ++decompte[size_t(genre - 1)];
}

void TListeImp::DecompterDonnees(uint8_t genreRessource, TypeDecomptesChoix& d) {
  ViderDecomptes(d);
  const uint8_t genreListe = GenreListeDuGenre(genreRessource);
  // The counters are already cleared, so an unsupported genre or a null table reports zeros.
  if (genreListe == kListeAucune || !XiRelationRessources) return;
  TPositionXi position(XiRelationRessources);
  const G genre = G(genreRessource);
  const bool sousElements = TOutils::AvecSousElements(genreListe);
  const uint32_t selection = uint32_t(EntreesDuChoix(genreListe, kChoixSelection).size());
  TypeRelationRessourcesXi r{};
  switch (genre) {
    case G::Professeur:
    case G::Salle:
      InitialiserDecompteDonnees(selection, d[kChoixSelection]);
      InitialiserDecompteDonnees(NombreRessourcesDuGenre(genre, 2), d[kChoixExtraction]);
      InitialiserDecompteDonnees(NombreRessourcesDuGenre(genre, 1), d[kChoixTout]);
      break;
    case G::Groupe:
      for (uint8_t choix : {kChoixSelection, kChoixExtraction, kChoixTout}) {
        for (uint32_t e : EntreesDuChoix(genreListe, choix))
          if (LireRelation(e, r)) CompterRelation(r, d[choix]);
        // When sub-entries are hidden, only counter 0 is kept outside the selection: {5, 12, 3, 0}
        // becomes {5, 0, 0, 0}.
        if (choix != kChoixSelection && !sousElements) d[choix] = {d[choix][0], 0, 0, 0};
      }
      break;
    // Classes, TD groups and options all end here, other genres having returned above. The layout
    // differs from CompterRelation's: classes in counter 0, TD groups in 1, options in 2.
    default:
      for (uint32_t e : EntreesDuChoix(genreListe, kChoixSelection)) {
        if (!LireRelation(e, r) || !TRelationRessources::Ressource2(e)) continue;
        if (r.genre2 == G::Classe) ++d[kChoixSelection][0];
        if (r.genre2 == G::TD) ++d[kChoixSelection][1];
        if (r.genre2 == G::Option) ++d[kChoixSelection][2];
      }
      for (int32_t mode : {2, 1}) {
        TypeDecompteDonnees& c = d[mode == 2 ? kChoixExtraction : kChoixTout];
        c[0] = NombreRessourcesDuGenre(G::Classe, mode);
        // Otherwise counters 1 and 2 keep the 0 set by ViderDecomptes.
        if (sousElements) {
          c[1] = NombreRessourcesDuGenre(G::TD, mode);
          c[2] = NombreRessourcesDuGenre(G::Option, mode);
        }
      }
  }
}

void TListeImp::DecompterEleves(TypeDecomptesChoix& d) {
  ViderDecomptes(d);
  InitialiserDecompteDonnees(uint32_t(EntreesDuChoix(kListeEleves, kChoixSelection).size()), d[kChoixSelection]);
  InitialiserDecompteDonnees(NombreEleves(2), d[kChoixExtraction]);
  InitialiserDecompteDonnees(NombreEleves(1), d[kChoixTout]);
}

void TListeImp::DecompterDonneesDuGenre(uint8_t genreListe, TypeDecomptesChoix& d) {
  ViderDecomptes(d);
  switch (genreListe) {
    case kListeProfesseurs: DecompterDonnees(uint8_t(G::Professeur), d); break;
    // Passing Classe is enough for the whole diplomas' list, since that branch counts its TD
    // groups and options too.
    case kListeClasses: DecompterDonnees(uint8_t(G::Classe), d); break;
    case kListeEleves: DecompterEleves(d); break;
    case kListeGroupes: DecompterDonnees(uint8_t(G::Groupe), d); break;
    case kListeSalles: DecompterDonnees(uint8_t(G::Salle), d); break;
    default: break;
  }
}

}  // namespace vt
