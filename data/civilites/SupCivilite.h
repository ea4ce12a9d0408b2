#pragma once
// Civilities: the short titles of address of teachers and students, at most
// five characters. The civility with an empty name is the neutral one that
// records converted from older files receive.

#include <cstdint>
#include <string>

#include "data/commun/TableEntite.h"

namespace vt {

inline const TChaineRessource SupCiviliteDefautM{"SupCivilite/DefautM", "M."};
inline const TChaineRessource SupCiviliteDefautMlle{"SupCivilite/DefautMlle", "Mlle"};
inline const TChaineRessource SupCiviliteDefautMme{"SupCivilite/DefautMme", "Mme"};

#pragma pack(push, 1)
struct TypeCiviliteStocke {
  uint32_t Ident;
  TypeChaineCourte5 Nom;
};
struct TypeCiviliteXi {
  uint32_t Position;
  uint32_t Ident;
  TypeChaineCourte5 Nom;
  uint8_t Remplissage[2];  // the in-memory record is 16 bytes
};
#pragma pack(pop)
static_assert(sizeof(TypeCiviliteStocke) == 10 && sizeof(TypeCiviliteXi) == 16);

inline constexpr int32_t IndexCiviliteNom = 3;

extern void* XiCivilite;
inline TypeCiviliteXi& CiviliteCourante() { return *static_cast<TypeCiviliteXi*>(XiCivilite); }

class TNetCivilite : public TNetXiVT {
  VT_TABLE_XI(TNetCivilite, TypeCiviliteStocke, TypeCiviliteXi, 3)
 public:
  using TNetXiVT::TNetXiVT;
  static const TClasseNetXi& Table(const TypeVersion& version);

  void ApresLecture() override;
  bool EstArticleParDefaut(const void* xi) override;
  bool NumeroEstArticleParDefaut(uint32_t numero) override;
};

class TNetCiviliteAvant7_0_0 : public TNetCivilite {
  VT_LECTEUR_ANCIEN(TNetCiviliteAvant7_0_0, TNetCivilite, sizeof(TypeChaineCourte5))
};

void InitialiserCivilite(TypeCiviliteXi& civilite);
void EmpilerPositionCivilite();
void DepilerPositionCivilite();
uint32_t NumeroCiviliteVide();
bool CiviliteExiste(const std::string& nom);
bool CiviliteCouranteUtilisee();
bool CiviliteUtilisee(uint32_t numero);
void NomCiviliteCourante(std::string& texte);
void NomCivilite(uint32_t numero, std::string& texte);
void CreerCivilitesParDefaut();

}  // namespace vt
