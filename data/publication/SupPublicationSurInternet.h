#pragma once
// The publication settings of a base ("PUBLICATIONSURINTERNET", ".PSI"): a
// tree of named, typed values, one article per node. A node is found under
// its parent by name (without regard to case) and index; its value and the
// default it returns to are kept side by side, with whether the user
// changed it and whether it is published.
//
// The table keeps the list of the nodes that the rebuilding of the default
// tree keeps: one flag per node number, 20000 of them. A number outside the
// list (0, or above its size) is never marked and never reads as marked,
// so that no number can write outside it.

#include <bitset>
#include <cstdint>
#include <functional>

#include "data/commun/TableEntite.h"
#include "services/contrats/ServiceVT_PublicationSurInternet.h"

namespace vt {

#pragma pack(push, 1)
struct TypePublicationSurInternetStocke {
  uint32_t Ident;
  uint32_t IdentPere;  // 0 for a top node
  TypeChaineCourte30 Nom;
  uint8_t Remplissage1;
  uint32_t Indice;
  TypeChaineCourte255 Valeur;
  TypeChaineCourte255 ValeurParDefaut;
  TypeHttpVariable TypeVariable;
  uint8_t Publie;
  uint8_t Modifie;
  uint8_t Remplissage2;
};
struct TypePublicationSurInternetXi {
  uint32_t Position;
  TypePublicationSurInternetStocke Noeud;
};
#pragma pack(pop)
static_assert(sizeof(TypePublicationSurInternetStocke) == 560 &&
              offsetof(TypePublicationSurInternetStocke, Indice) == 40 &&
              offsetof(TypePublicationSurInternetStocke, ValeurParDefaut) == 300 &&
              offsetof(TypePublicationSurInternetStocke, TypeVariable) == 556);
static_assert(sizeof(TypePublicationSurInternetXi) == 564);

inline constexpr int32_t IndexPublicationNoeud = 3;  // parent, name, index; unique
inline constexpr int32_t IndexPublicationPere = 4;
inline constexpr int32_t IndexPublicationPereNom = 5;

// The flags of the nodes kept, by node number (number n is flag n - 1).
class TNoeudsConserves {
 public:
  static constexpr uint32_t Taille = 20000;
  void Vider() noexcept { flags_.reset(); }
  void Marquer(uint32_t numero) noexcept {
    if (numero >= 1 && numero <= Taille) flags_.set(numero - 1);
  }
  bool EstMarque(uint32_t numero) const noexcept { return numero >= 1 && numero <= Taille && flags_.test(numero - 1); }

 private:
  std::bitset<Taille> flags_;
};

extern void* XiPublicationSurInternet;

class TNetPublicationSurInternet : public TNetXiVT {
  VT_TABLE_XI_COPIEE(TNetPublicationSurInternet, TypePublicationSurInternetStocke,
                              TypePublicationSurInternetXi, 5)
  VT_TABLE_XI_LECTEURS

  // The tree brought into line with the default one, by the layer that
  // declares it.
  void ApresLecture() override;

  TNoeudsConserves NoeudsConserves;
};

// Files before 6.0.99 have the same layout, but older programs left what
// they pleased beyond each text's length byte: the texts are taken by their
// length and the rest of each field cleared, so that nothing of it is kept
// or written back.
class TNetPublicationSurInternetAvant7_0_0 : public TNetPublicationSurInternet {
  VT_LECTEUR_ANCIEN(TNetPublicationSurInternetAvant7_0_0, TNetPublicationSurInternet,
                    sizeof(TypePublicationSurInternetStocke))
};

// What the table does after it was read; empty, nothing.
std::function<void(TNetPublicationSurInternet& table)>& ApresLecturePublicationSurInternet();

void EnregistrerTablePublicationSurInternet();

void InitialiserPublicationSurInternet(TypePublicationSurInternetXi& noeud);
bool LirePublicationSurInternet(uint32_t numero, TypePublicationSurInternetXi& noeud);
// The node (parent, name, index) of the current table, or of the table
// whose handle is given; 0 when none.
uint32_t ChercherNoeud(uint32_t pere, const std::string& nom, uint32_t indice, void* xi = nullptr);

}  // namespace vt
