#pragma once
// Three small reference tables of the student records: countries (a code, a
// name and the nationality), places (a town in a country) and admission
// modes. None has a default article, a verifier or a change hook.

#include <cstdint>
#include <string>

#include "data/commun/TableEntite.h"

namespace vt {

#pragma pack(push, 1)
struct TypePaysStocke {
  uint32_t Ident;
  TypeChaineCourte3 Code;
  TypeChaineCourte30 Nom;
  TypeChaineCourte30 Nationalite;
};
struct TypePaysXi {
  uint32_t Position;
  uint32_t Ident;
  TypeChaineCourte3 Code;
  TypeChaineCourte30 Nom;
  TypeChaineCourte30 Nationalite;
};
struct TypeLieuStocke {
  uint32_t Ident;
  uint32_t IdentPays;  // 0: no country
  TypeChaineCourte30 Libelle;
};
struct TypeLieuXi {
  uint32_t Position;
  uint32_t Ident;
  uint32_t Pays;  // record number in the country table
  TypeChaineCourte30 Libelle;
};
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
static_assert(sizeof(TypePaysStocke) == 70 && sizeof(TypeLieuStocke) == 39 && sizeof(TypeModaliteAdmissionStocke) == 65);

enum : int32_t { IndexPaysCode = 3, IndexPaysNom = 4, IndexPaysNationalite = 5 };
enum : int32_t { IndexLieuPays = 3, IndexLieuLibelle = 4 };
inline constexpr int32_t IndexModaliteAdmissionLibelle = 3;

extern void* XiPays;
extern void* XiLieu;
extern void* XiModaliteAdmission;
inline TypePaysXi& PaysCourant() { return *static_cast<TypePaysXi*>(XiPays); }
inline TypeLieuXi& LieuCourant() { return *static_cast<TypeLieuXi*>(XiLieu); }
inline TypeModaliteAdmissionXi& ModaliteAdmissionCourante() {
  return *static_cast<TypeModaliteAdmissionXi*>(XiModaliteAdmission);
}

class TNetPays : public TNetXiVT {
  VT_CLASSE(TNetPays, TNetXiVT)
 public:
  TNetPays(TNetBase* base, std::string nomFichier, std::string nom, void** adresseXi)
      : TNetXiVT(base, std::move(nomFichier), std::move(nom), adresseXi) {}
  static const TClasseNetXi& Table(const TypeVersion& version);
  uint32_t TailleEnregistrement() const override { return sizeof(TypePaysStocke); }
  uint32_t TailleXi() const override { return sizeof(TypePaysXi); }
  int32_t NombreIndex() const override { return 5; }
  void DeclarerIndex() override;
  bool StructureSQL(TStructureTable& structure) override;
  void RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) override;
};
class TNetPaysAvant7_0_0 : public TNetPays {
  VT_CLASSE(TNetPaysAvant7_0_0, TNetPays)
 public:
  using TNetPays::TNetPays;
  uint32_t TailleEnregistrement() const override { return 66; }
  IPtr<IResultat> EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) override;
};

class TNetLieu : public TNetXiVT {
  VT_CLASSE(TNetLieu, TNetXiVT)
 public:
  TNetLieu(TNetBase* base, std::string nomFichier, std::string nom, void** adresseXi)
      : TNetXiVT(base, std::move(nomFichier), std::move(nom), adresseXi) {}
  static const TClasseNetXi& Table(const TypeVersion& version);
  uint32_t TailleEnregistrement() const override { return sizeof(TypeLieuStocke); }
  uint32_t TailleXi() const override { return sizeof(TypeLieuXi); }
  int32_t NombreIndex() const override { return 4; }
  void DeclarerIndex() override;
  IPtr<IResultat> EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) override;
  IPtr<IResultat> XiVersEnregistrement(const void* xi, void* stocke, uint32_t numero, bool drapeau) override;
  bool StructureSQL(TStructureTable& structure) override;
  void RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) override;

 protected:
  TNetXi* TablePays() const;
};
class TNetLieuAvant7_0_0 : public TNetLieu {
  VT_CLASSE(TNetLieuAvant7_0_0, TNetLieu)
 public:
  using TNetLieu::TNetLieu;
  uint32_t TailleEnregistrement() const override { return 36; }
  IPtr<IResultat> EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) override;
};

class TNetModaliteAdmission : public TNetXiVT {
  VT_CLASSE(TNetModaliteAdmission, TNetXiVT)
 public:
  TNetModaliteAdmission(TNetBase* base, std::string nomFichier, std::string nom, void** adresseXi)
      : TNetXiVT(base, std::move(nomFichier), std::move(nom), adresseXi) {}
  static const TClasseNetXi& Table(const TypeVersion& version);
  uint32_t TailleEnregistrement() const override { return sizeof(TypeModaliteAdmissionStocke); }
  uint32_t TailleXi() const override { return sizeof(TypeModaliteAdmissionXi); }
  int32_t NombreIndex() const override { return 3; }
  void DeclarerIndex() override;
  bool StructureSQL(TStructureTable& structure) override;
  void RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) override;
};
class TNetModaliteAdmissionAvant7_0_0 : public TNetModaliteAdmission {
  VT_CLASSE(TNetModaliteAdmissionAvant7_0_0, TNetModaliteAdmission)
 public:
  using TNetModaliteAdmission::TNetModaliteAdmission;
  uint32_t TailleEnregistrement() const override { return 61; }
  IPtr<IResultat> EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) override;
};

void InitialiserPays(TypePaysXi& pays);
void InitialiserLieu(TypeLieuXi& lieu);
void InitialiserModaliteAdmission(TypeModaliteAdmissionXi& modalite);
void EmpilerPositionPays();
void DepilerPositionPays();
void EmpilerPositionLieu();
void DepilerPositionLieu();
void EmpilerPositionModaliteAdmission();
void DepilerPositionModaliteAdmission();
uint32_t NumeroPaysParDefaut();
uint32_t NumeroLieuParDefaut();
uint32_t NumeroModaliteAdmissionParDefaut();
uint32_t PaysParDefautDuLieu();
void NomPaysCourant(std::string& texte);
void NationalitePaysCourant(std::string& texte);
void CodePaysCourant(std::string& texte);
void NomPays(uint32_t numero, std::string& texte);
void NationalitePays(uint32_t numero, std::string& texte);
void CodePays(uint32_t numero, std::string& texte);
void LibelleLieuCourant(TypeChaineCourte30& valeur);
void LibelleLieu(uint32_t numero, TypeChaineCourte30& valeur);
void LibelleModaliteAdmissionCourante(std::string& texte);
void LibelleModaliteAdmission(uint32_t numero, std::string& texte);
bool ChercherLieuParLibelle(const TypeChaineCourte30& libelle);
bool ChercherModaliteAdmissionParLibelle(const TypeChaineCourte<60>& libelle);
uint32_t ListerLieuxDuPays(uint32_t pays, TCardinalDynArray& numeros);
bool PaysCourantUtilise();
bool LieuCourantUtilise();
bool ModaliteAdmissionCouranteUtilisee();

}  // namespace vt
