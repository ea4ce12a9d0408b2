#include "data/sms/SupSMS.h"

#include "base/product/RegistresProduit.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

void* XiSMSType = nullptr;
void* XiSMS = nullptr;

// ---- Templates ---------------------------------------------------------------------

void TNetSMSType::DeclarerIndex() {
  auto* m = static_cast<TypeSMSTypeXi*>(Xi());
  XiDeclarerIndex(Xi(), IndexSMSTypeLibelle, 3, true);
  XiDeclarerChampIndex(Xi(), IndexSMSTypeLibelle, 1, &m->GenreDestinataire, 4, ComparerInteger);
  XiDeclarerChampIndex(Xi(), IndexSMSTypeLibelle, 2, &m->Categorie, 4, ComparerInteger);
  XiDeclarerChampIndex(Xi(), IndexSMSTypeLibelle, 3, &m->Libelle, sizeof m->Libelle, ComparerChainesCourtesSansCasse);
}

IPtr<IResultat> TNetSMSType::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  std::memcpy(static_cast<uint8_t*>(xi) + 4, stocke, sizeof(TypeSMSTypeStocke));
  return nullptr;
}

IPtr<IResultat> TNetSMSType::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  std::memcpy(stocke, static_cast<const uint8_t*>(xi) + 4, sizeof(TypeSMSTypeStocke));
  return nullptr;
}

// ---- SMS ---------------------------------------------------------------------------

void TNetSMS::DeclarerIndex() {
  auto* s = static_cast<TypeSMSXi*>(Xi());
  XiDeclarerIndex(Xi(), IndexSMSVDSMID, 1, true);
  XiDeclarerChampIndex(Xi(), IndexSMSVDSMID, 1, &s->VDSMID, sizeof s->VDSMID, ComparerChainesCourtesSansCasse);
  XiDeclarerIndex(Xi(), IndexSMSDestinataire, 2, false);
  XiDeclarerChampIndex(Xi(), IndexSMSDestinataire, 1, &s->GenreDestinataire, 4, ComparerInteger);
  DeclarerChampNombre(Xi(), IndexSMSDestinataire, 2, &s->Destinataire, 4);
  XiDeclarerIndex(Xi(), IndexSMSSMSType, 1, false);
  DeclarerChampNombre(Xi(), IndexSMSSMSType, 1, &s->SMSType, 4);
}

IPtr<IResultat> TNetSMS::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  TypeSMSStocke s;
  std::memcpy(&s, stocke, sizeof s);
  TypeSMSXi m{};
  std::memcpy(&m.Ident, &s, sizeof s);
  IPtr<IResultat> erreur;
  m.Destinataire = ReferenceVersNumero(this, TableDestinataire(s.GenreDestinataire), s.IdentDestinataire, erreur);
  m.SMSType = ReferenceVersNumero(this, "SMSTYPE", s.IdentSMSType, erreur);
  std::memcpy(xi, &m, sizeof m);
  return erreur;
}

IPtr<IResultat> TNetSMS::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  TypeSMSXi m;
  std::memcpy(&m, xi, sizeof m);
  TypeSMSStocke s;
  std::memcpy(static_cast<void*>(&s), &m.Ident, sizeof s);
  IPtr<IResultat> erreur;
  s.IdentDestinataire = ReferenceVersIdent(this, TableDestinataire(m.GenreDestinataire), m.Destinataire, erreur);
  s.IdentSMSType = ReferenceVersIdent(this, "SMSTYPE", m.SMSType, erreur);
  std::memcpy(stocke, &s, sizeof s);
  return erreur;
}

void EnregistrerTablesSMS() {
  EnregistrerClasseTable("SMSTYPE", TNetSMSType::ReferenceClasse(), &XiSMSType);
  EnregistrerClasseTable("SMS", TNetSMS::ReferenceClasse(), &XiSMS);
}

// ---- Routines ----------------------------------------------------------------------

void InitialiserSMSType(TypeSMSTypeXi& modele) { modele = TypeSMSTypeXi{}; }

void InitialiserSMS(TypeSMSXi& sms) {
  sms = TypeSMSXi{};
  sms.CodeStatut = -1;
}

bool LireSMSType(uint32_t numero, TypeSMSTypeXi& modele) {
  return LireEnregistrement(XiSMSType, numero, &modele, sizeof modele);
}

bool LireSMS(uint32_t numero, TypeSMSXi& sms) { return LireEnregistrement(XiSMS, numero, &sms, sizeof sms); }

TCardinalDynArray SMSDuModele(uint32_t modele) {
  TCardinalDynArray numeros;
  if (XiSMS && modele != 0) {
    TPositionXi position(XiSMS);
    ListerParPremierChamp(XiSMS, IndexSMSSMSType, &TypeSMSXi::SMSType, modele, numeros);
  }
  return numeros;
}

TCardinalDynArray SMSDuDestinataire(int32_t genre, uint32_t destinataire) {
  return ListerParDestinataire<TypeSMSXi>(XiSMS, IndexSMSDestinataire, genre, destinataire);
}

}  // namespace vt
