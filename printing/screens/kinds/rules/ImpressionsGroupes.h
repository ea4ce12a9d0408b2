#pragma once
// The group prints' page layouts without widgets: the components of each
// group with their titles continued over pages, and the students of groups,
// one list per group (a list kept on one page when it fits one) or one
// list for all.

#include <cstdint>
#include <string>
#include <vector>

namespace vt::impgroupes {

// ---- Components of groups ----
struct TComposante {
  std::string Libelle, Effectif;
};
struct TGroupeParties {
  uint32_t Numero = 0;
  std::string Titre, Texte;  // label; occupation and headcount text
  std::vector<TComposante> Composantes;
};
enum TGenrePartie : uint8_t { TitreGroupe = 0, EnteteComposantes = 1, Composante = 2, SansComposante = 3, Vide = 4 };
struct TLignePartie {
  uint8_t Genre = Vide;
  uint32_t Groupe = 0;
  std::string Libelle, Texte, Effectif;
};
// `suite` is appended (after a blank) to a title repeated on a new page.
std::vector<TLignePartie> LignesParties(const std::vector<TGroupeParties>& groupes, int32_t lignesParPage,
                                        bool unGroupeParPage, const std::string& suite);

// ---- Students of groups ----
struct TEleveListe {
  uint32_t Numero = 0;
  std::string Nom;  // the sort key and first cell
  std::vector<std::string> Textes;  // the other cells
};
struct TListeGroupe {
  uint8_t Genre = 0;  // resource genre of the group or component
  uint32_t Numero = 0;
  std::string Nom;
  std::vector<TEleveListe> Eleves;
};
enum TGenreLigneEleve : uint8_t { LigneVide = 0, TitreListe = 1, Entetes = 2, LigneEleve = 3 };
struct TLigneEleves {
  uint8_t Genre = LigneVide;
  uint8_t GenreRessource = 0;
  uint32_t Ressource = 0;
  std::string Titre;
  const TEleveListe* Eleve = nullptr;
};
// One list per group: each list titled "name  (count)", a blank row and the
// headings; continued under "title - suite" when a page fills; a list that
// fits a page but not its rest starts a page. One list for all: every
// student once, by name, under one headings row.
std::vector<TLigneEleves> LignesEleves(const std::vector<TListeGroupe>& listes, int32_t lignesParPage,
                                       bool uneListeParGroupe, bool uneListeParPage, const std::string& suite);

// Width unit of the students' columns: the printable width over
// 2 (groups, one list for all) + 5 + 2 TD + 2 options + 3 e-mail units.
int32_t UniteColonnesEleves(int32_t largeurDixiemes, bool uneListeParGroupe, bool td, bool options, bool email);

// The two component columns scaled down to the printable width, never up.
std::pair<int32_t, int32_t> LargeursParties(int32_t gauche, int32_t droite, int32_t largeurDixiemes);

}  // namespace vt::impgroupes
