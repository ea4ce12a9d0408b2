#pragma once
// The two small containers of the list layer: a doubly linked chain of
// pointers addressed by positions counted from 1, and a growable list of
// untyped pointers whose positions also count from 1. Neither frees what its
// pointers point to: their owners do.

#include <cstdint>

#include "foundation/object/Exceptions.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(Chaine_RS_IndiceListe_D, "Indice de liste hors limites (%d)")
VT_TEXTE(Chaine_RS_CapaciteListe_D, "Capacité de liste hors limites (%d)")
VT_TEXTE(Chaine_RS_CompteListe_D, "Compte de liste hors limites (%d)")

struct TypeMaillon {
  void* Valeur = nullptr;
  TypeMaillon* Suivant = nullptr;
  TypeMaillon* Precedent = nullptr;
};

struct TypeChaine {
  TypeMaillon* Premier = nullptr;
  TypeMaillon* Dernier = nullptr;
};

TypeChaine* CreerChaine();
// Frees every link and the header, and sets the reference to nil.
void DetruireChaine(TypeChaine*& chaine);
TypeMaillon* CreerMaillon();
// Takes the link out of the chain (when it is there) and frees it.
void DetruireMaillon(TypeMaillon*& maillon, TypeChaine* chaine);
bool MaillonPresent(const TypeMaillon* maillon, const TypeChaine* chaine);
void RetirerMaillon(TypeMaillon* maillon, TypeChaine* chaine);
// The link becomes the p-th; past the end it becomes the last. A position of
// 0 is taken as 1, so that a careless caller still gets a sound chain.
void InsererMaillon(TypeMaillon* maillon, int32_t position, TypeChaine* chaine);
TypeMaillon* ExtraireMaillon(int32_t position, TypeChaine* chaine);
// 0 when the link is not in the chain.
int32_t PositionMaillon(const TypeMaillon* maillon, const TypeChaine* chaine);
TypeMaillon* MaillonA(int32_t position, const TypeChaine* chaine);
int32_t NombreMaillons(const TypeChaine* chaine);

// Growable list of pointers, positions 1..Nombre.
class TKvdList {
 public:
  static constexpr int32_t TailleMaximale = 134217727;

  TKvdList() = default;
  TKvdList(const TKvdList&) = delete;
  TKvdList& operator=(const TKvdList&) = delete;
  virtual ~TKvdList();

  int32_t Ajouter(void* pointeur);
  void* Element(int32_t i) const;
  void Supprimer(int32_t i);
  void Compacter();
  void SetCapacite(int32_t n);
  void SetNombre(int32_t n);
  void Vider();

  int32_t Nombre() const noexcept { return nombre_; }
  int32_t Capacite() const noexcept { return capacite_; }

 protected:
  virtual void Agrandir();
  // Raises EListError with the message whose %d is the value.
  [[noreturn]] static void Erreur(const TChaineRessource& message, int32_t valeur);

 private:
  void** elements_ = nullptr;
  int32_t nombre_ = 0;
  int32_t capacite_ = 0;
};

}  // namespace vt
