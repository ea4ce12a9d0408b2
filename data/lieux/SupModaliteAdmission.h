#pragma once
// Admission modes: the named ways a student was admitted.

#include <cstdint>
#include <string>

#include "data/commun/TableEntite.h"

namespace vt {

#pragma pack(push, 1)
struct TypeModaliteAdmissionStocke {
  uint32_t Ident;
  TypeChaineCourte<60> Libelle;
};
struct TypeModaliteAdmissionXi {
  uint32_t Position;
  uint32_t Ident;
  TypeChaineCourte<60> Libelle;
};
#pragma pack(pop)
static_assert(sizeof(TypeModaliteAdmissionStocke) == 65);

inline constexpr int32_t IndexModaliteAdmissionLibelle = 3;

extern void* XiModaliteAdmission;
inline TypeModaliteAdmissionXi& ModaliteAdmissionCourante() {
  return *static_cast<TypeModaliteAdmissionXi*>(XiModaliteAdmission);
}

class TNetModaliteAdmission : public TNetXiVT {
  VT_TABLE_XI_COPIEE(TNetModaliteAdmission, TypeModaliteAdmissionStocke, TypeModaliteAdmissionXi, 3)
 public:
  using TNetXiVT::TNetXiVT;
  static const TClasseNetXi& Table(const TypeVersion& version);
};
class TNetModaliteAdmissionAvant7_0_0 : public TNetModaliteAdmission {
  VT_LECTEUR_ANCIEN(TNetModaliteAdmissionAvant7_0_0, TNetModaliteAdmission, 61)
};

void InitialiserModaliteAdmission(TypeModaliteAdmissionXi& modalite);
void EmpilerPositionModaliteAdmission();
void DepilerPositionModaliteAdmission();
uint32_t NumeroModaliteAdmissionParDefaut();
void LibelleModaliteAdmissionCourante(std::string& texte);
void LibelleModaliteAdmission(uint32_t numero, std::string& texte);
bool ChercherModaliteAdmissionParLibelle(const TypeChaineCourte<60>& libelle);
bool ModaliteAdmissionCouranteUtilisee();

}  // namespace vt
