#pragma once
// SMS templates ("SMSTYPE": a label and a text of at most 160 characters for
// a kind of recipient) and the SMS sent ("SMS": one record per message, with
// the gateway's identifier, the recipient, the template it was made from (0
// for none) and the delivery state the gateway reports). Both tables are
// kept in the control file.

#include <cstdint>

#include "data/commun/TableEntite.h"
#include "data/courrier/SupCourrier.h"
#include "foundation/calendar/Dates.h"

namespace vt {

using TypeChaineCourte15 = TypeChaineCourte<15>;
using TypeChaineCourte100 = TypeChaineCourte<100>;
using TypeChaineCourte160 = TypeChaineCourte<160>;

#pragma pack(push, 1)
VT_ENREGISTREMENTS_XI_REMPLIS(TypeSMSType, 1,
  int32_t GenreDestinataire;
  int32_t Categorie;
  TypeChaineCourte20 Libelle;
  TypeChaineCourte160 Texte;
  uint8_t EstDefaut;
)
struct TypeSMSStocke {
  uint32_t Ident;
  TypeChaineCourte15 VDSMID;
  TDateTime DateEnvoi;
  int32_t GenreDestinataire;
  uint32_t IdentDestinataire;
  uint32_t IdentSMSType;
  TypeChaineCourte20 Telephone;
  int32_t CodeStatut;
  TypeChaineCourte100 Erreur;
  double Cout;
  TypeChaineCourte160 Texte;
};
struct TypeSMSXi {
  uint32_t Position;
  uint32_t Ident;
  TypeChaineCourte15 VDSMID;
  TDateTime DateEnvoi;
  int32_t GenreDestinataire;
  uint32_t Destinataire;  // record number: resource (kind 0) or student (kind 1)
  uint32_t SMSType;       // 0 for none
  TypeChaineCourte20 Telephone;
  int32_t CodeStatut;
  TypeChaineCourte100 Erreur;
  double Cout;
  TypeChaineCourte160 Texte;
  uint8_t Remplissage[1];
};
#pragma pack(pop)
static_assert(sizeof(TypeSMSTypeStocke) == 195 && offsetof(TypeSMSTypeStocke, Texte) == 33);
static_assert(sizeof(TypeSMSTypeXi) == 200);
static_assert(sizeof(TypeSMSStocke) == 335 && offsetof(TypeSMSStocke, DateEnvoi) == 20 &&
              offsetof(TypeSMSStocke, Telephone) == 40 && offsetof(TypeSMSStocke, CodeStatut) == 61 &&
              offsetof(TypeSMSStocke, Cout) == 166 && offsetof(TypeSMSStocke, Texte) == 174);
static_assert(sizeof(TypeSMSXi) == 340);

inline constexpr int32_t IndexSMSTypeLibelle = 3;
inline constexpr int32_t IndexSMSVDSMID = 3;
inline constexpr int32_t IndexSMSDestinataire = 4;
inline constexpr int32_t IndexSMSSMSType = 5;

extern void* XiSMSType;
extern void* XiSMS;

VT_TEXTE(SupSMS_RS_SMSType, "NumeroSMSType incorrect")
VT_TEXTE(SupSMS_RS_Destinataire, "NumeroDestinataire incorrect")

VT_CLASSE_TABLE_XI(VT_TABLE_XI_COPIEE, TNetSMSType, TypeSMSType, 3, VT_TABLE_XI_SANS_LECTEUR)

// The fifth index (the template) is ours: a template's deletion finds its
// SMS without walking them all.
VT_CLASSE_TABLE_XI(VT_TABLE_XI, TNetSMS, TypeSMS, 5, VT_TABLE_XI_SANS_LECTEUR void Vider() override;)

// An SMS whose template is gone keeps its row, its state and its cost, with
// no template; one made from a template whose recipient is gone is deleted.
class TVerificateurSMSTypeDeSMS : public TVerificationArticleCorrectionModification {
  VT_VERIFICATEUR(TVerificateurSMSTypeDeSMS, TVerificationArticleCorrectionModification)
  void CorrigerArticle(void* xi) override;
};
VT_CLASSE_VERIFICATEUR(TVerificateurDestinataireDeSMS, TVerificationArticleCorrectionSuppression)

// Templates before SMS: an SMS names its template.
void EnregistrerTablesSMS();

void InitialiserSMSType(TypeSMSTypeXi& modele);
// Zero-filled, state -1 (sent).
void InitialiserSMS(TypeSMSXi& sms);
bool LireSMSType(uint32_t numero, TypeSMSTypeXi& modele);
bool LireSMS(uint32_t numero, TypeSMSXi& sms);
// The SMS made from a template, in index order.
TCardinalDynArray SMSDuModele(uint32_t modele);
// The SMS sent to that recipient of that kind (DestinataireEnseignant or
// DestinataireEleve).
TCardinalDynArray SMSDuDestinataire(int32_t genre, uint32_t destinataire);

}  // namespace vt
