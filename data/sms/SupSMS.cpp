#include "data/sms/SupSMS.h"

#include "base/product/RegistresProduit.h"
#include "data/commun/RoutinesTable.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

void* XiSMSType = nullptr;
void* XiSMS = nullptr;

// ---- Templates ---------------------------------------------------------------------

void TNetSMSType::DeclarerIndex() {
  auto* m = static_cast<TypeSMSTypeXi*>(Xi());
  DeclarerIndexChamps(Xi(), IndexSMSTypeLibelle, true,
                      {{&m->GenreDestinataire, 4, ComparerInteger}, {&m->Categorie, 4, ComparerInteger},
                       ChampTexte(m->Libelle)});
}

// ---- SMS ---------------------------------------------------------------------------

void TNetSMS::DeclarerIndex() {
  auto* s = static_cast<TypeSMSXi*>(Xi());
  DeclarerIndexChamps(Xi(), IndexSMSVDSMID, true, {ChampTexte(s->VDSMID)});
  DeclarerIndexChamps(Xi(), IndexSMSDestinataire, false,
                      {{&s->GenreDestinataire, 4, ComparerInteger}, ChampCardinal(s->Destinataire)});
  DeclarerIndexChamps(Xi(), IndexSMSSMSType, false, {ChampCardinal(s->SMSType)});
}

IPtr<IResultat> TNetSMS::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  return StockeVersXi<TypeSMSStocke, TypeSMSXi>(stocke, xi, [this](const auto& s, auto& m, IPtr<IResultat>& erreur) {
    m.Destinataire = ReferenceVersNumero(this, TableDestinataire(s.GenreDestinataire), s.IdentDestinataire, erreur);
    m.SMSType = ReferenceVersNumero(this, "SMSTYPE", s.IdentSMSType, erreur);
  });
}

IPtr<IResultat> TNetSMS::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  return XiVersStocke<TypeSMSXi, TypeSMSStocke>(xi, stocke, [this](const auto& m, auto& s, IPtr<IResultat>& erreur) {
    s.IdentDestinataire = ReferenceVersIdent(this, TableDestinataire(m.GenreDestinataire), m.Destinataire, erreur);
    s.IdentSMSType = ReferenceVersIdent(this, "SMSTYPE", m.SMSType, erreur);
  });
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
