#include "printing/product/ListesImpression.h"

#include "data/eleves/SupEleve.h"
#include "data/relations/ParcoursCours.h"
#include "database/xi/Xi.h"
#include "printing/product/PortsImpression.h"
#include "printing/product/RessourcesAImprimer.h"
#include "printing/product/rules/GenresImpression.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

// The entries of a list genre for a choice, as the main window gives them.
TCardinalDynArray EntreesDuChoix(uint8_t genreListe, uint8_t choix) {
  const TPortsImpression& ports = PortsImpression();
  if (choix == kChoixSelection) return ports.SelectionListe ? ports.SelectionListe(genreListe) : TCardinalDynArray{};
  return ports.EntreesListe ? ports.EntreesListe(genreListe, choix == kChoixExtraction ? 2 : 1) : TCardinalDynArray{};
}

bool LireRelation(uint32_t n, TypeRelationRessourcesXi& r) {
  return XiRelationRessources && XiLireDans(XiRelationRessources, n, &r);
}

}  // namespace

TSauvegardeurRelationRessource::TSauvegardeurRelationRessource() {
  if (!XiRelationRessources) return;
  const uint32_t n = XiNombre(XiRelationRessources);
  copie_.reserve(n);
  TypeRelationRessourcesXi r{};
  for (uint32_t rang = 1; rang <= n; ++rang)
    if (const uint32_t numero = XiLireRang(XiRelationRessources, 0, rang, &r)) copie_.emplace_back(numero, r);
}

TSauvegardeurRelationRessource::~TSauvegardeurRelationRessource() {
  if (!XiRelationRessources) return;
  TPositionXi position(XiRelationRessources);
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
    if (choix != kChoixSelection && r.genre1 != genre) continue;
    if (choix == kChoixTout && !sousElements && r.genre2 != genre) continue;
    liste.push_back(e);
  }
}

void TListeImp::ListeRelationsTriee(uint8_t genreRessource, uint8_t choix, TCardinalDynArray& liste,
                                    const std::function<void(bool)>& trier) {
  liste.clear();
  TSauvegardeurRelationRessource sauvegarde;
  struct Retour {
    const std::function<void(bool)>& trier;
    ~Retour() {
      if (trier) trier(false);
    }
  } retour{trier};
  if (trier) trier(true);
  ListeRelations(genreRessource, choix, liste);
}

void TListeImp::ListeRessources(uint8_t genreRessource, uint8_t choix, TCardinalDynArray& liste) {
  TCardinalDynArray relations;
  ListeRelations(genreRessource, choix, relations);
  liste.clear();
  for (uint32_t e : relations)
    if (const uint32_t r = TRelationRessources::Ressource2(e)) liste.push_back(r);
}

void TListeImp::ListeEleves(uint8_t choix, TCardinalDynArray& liste) {
  liste = EntreesDuChoix(kListeEleves, choix);
}

void TListeImp::CompterRelation(const TypeRelationRessourcesXi& relation, TypeDecompteDonnees& decompte) {
  const int32_t genre = int32_t(relation.genre2);
  if (genre >= 1 && genre <= 4) ++decompte[size_t(genre - 1)];
}

void TListeImp::DecompterDonnees(uint8_t genreRessource, TypeDecomptesChoix& d) {
  ViderDecomptes(d);
  const uint8_t genreListe = GenreListeDuGenre(genreRessource);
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
        if (choix != kChoixSelection && !sousElements) d[choix] = {d[choix][0], 0, 0, 0};
      }
      break;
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
    case kListeClasses: DecompterDonnees(uint8_t(G::Classe), d); break;
    case kListeEleves: DecompterEleves(d); break;
    case kListeGroupes: DecompterDonnees(uint8_t(G::Groupe), d); break;
    case kListeSalles: DecompterDonnees(uint8_t(G::Salle), d); break;
    default: break;
  }
}

}  // namespace vt
