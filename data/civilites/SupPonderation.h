#pragma once
// Weightings: the values that courses refer to as their weighting and their
// T2 weighting; 36000 is the default weighting.

#include <cstdint>
#include <string>

#include "data/commun/TableEntite.h"

namespace vt {

#pragma pack(push, 1)
struct TypePonderationStocke {
  uint32_t Ident;
  uint32_t Valeur;
};
struct TypePonderationXi {
  uint32_t Position;
  uint32_t Ident;
  uint32_t Valeur;
};
#pragma pack(pop)
static_assert(sizeof(TypePonderationStocke) == 8 && sizeof(TypePonderationXi) == 12);

inline constexpr int32_t IndexPonderationValeur = 3;
inline constexpr uint32_t ValeurPonderationParDefaut = 36000;

extern void* XiPonderation;
inline TypePonderationXi& PonderationCourante() { return *static_cast<TypePonderationXi*>(XiPonderation); }

class TNetPonderation : public TNetXiVT {
  VT_TABLE_XI_COPIEE(TNetPonderation, TypePonderationStocke, TypePonderationXi, 3)
 public:
  using TNetXiVT::TNetXiVT;
  static const TClasseNetXi& Table(const TypeVersion& version);

  void ApresLecture() override;
  bool EstArticleParDefaut(const void* xi) override;
  bool NumeroEstArticleParDefaut(uint32_t numero) override;
};

class TNetPonderationAvant7_0_0 : public TNetPonderation {
  VT_LECTEUR_ANCIEN(TNetPonderationAvant7_0_0, TNetPonderation, 4)
};

void InitialiserPonderation(TypePonderationXi& ponderation);
void EmpilerPositionPonderation();
void DepilerPositionPonderation();
bool ChercherPonderationParDefaut();
uint32_t NumeroPonderationParDefaut();
bool PonderationCouranteUtilisee();
bool PonderationUtilisee(uint32_t numero);
void CreerPonderationsParDefaut();

}  // namespace vt
