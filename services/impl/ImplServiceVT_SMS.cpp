/*
 * Records text messages, their type and their sending state; nothing here sends them. A message is
 * created either from a model object or from separate values, and ModifierEtat later stores the
 * status, error text and cost. The two list operations run the matching single operation on each
 * number through ExecuterSurTableau, so a rule added to Supprimer or ModifierSMSType also applies
 * to lists.
 */
#include "services/impl/ImplServiceVT_SMS.h"

#include "base/product/RegistresProduit.h"
#include "data/sms/SupSMS.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/EditionArticles.h"
#include "services/impl/FabriqueService.h"

namespace vt {

// Shared by the table accessor and CreerSurModele, so both use the same table name.
constexpr const char* NomTableSMS = "SMS";
VT_TABLE_SERVICE(SMS, NomTableSMS)

VT_RECENSER_PAR_TABLES(TServiceSMS, IServiceSMS,
    {"SMS", {"ANumeroCree", "ANumeroSMS", "ATableauSMS", "ANumeroSMSEnvoye", "ATableauSMSEnvoyes"}},
    {"SMSTYPE", {"ANumeroSMSType"}},
    {"RESSOURCE", {"ANumeroRessource"}},
    {"ELEVE", {"ANumeroEleve"}})

IPtr<IResultat> TServiceSMS::CreerSurModele(TObjetNetArticle* ASMS, uint32_t& ANumeroCree) {
  // The function passed in checks the message type named by the model; 0, meaning no type, is
  // accepted.
  return CreerDepuisModele<TypeSMSXi>(ASMS, SMS(), NomTableSMS, ANumeroCree, [](const TypeSMSXi& s) {
    VerifierArticle(TableService("SMSTYPE"), ChampDe(s, &TypeSMSXi::SMSType), OptionZeroAccepte);
  });
}

IPtr<IResultat> TServiceSMS::Creer(const std::string& AVDSMID, TDateTime ADateEnvoi, uint32_t ANumeroRessource,
                                   uint32_t ANumeroEleve, int32_t AGenreDestinataire, uint32_t ANumeroSMSType,
                                   const std::string& ATelephone, const std::string& ATexte, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  TNetXi* table = SMS();
  // A record has one recipient field, so a resource and a student cannot both be given. Both may
  // be 0.
  if (ANumeroRessource != 0 && ANumeroEleve != 0)
    RefuserSurTable<TResultatBaseAnnulationTraitementAvecErreur>(table);
  if (ATelephone.empty()) RefuserSurTable<TResultatBaseContexteIncorrect>(table);
  // These three references are optional: 0 passes, while any other number is checked against its
  // table.
  VerifierArticle(TableService("RESSOURCE"), ANumeroRessource, OptionZeroAccepte);
  VerifierArticle(TableService("ELEVE"), ANumeroEleve, OptionZeroAccepte);
  VerifierArticle(TableService("SMSTYPE"), ANumeroSMSType, OptionZeroAccepte);
  TypeSMSXi s;
  InitialiserSMS(s);
  // Starting status, replaced when ModifierEtat is called.
  s.CodeStatut = 0;
  s.VDSMID.Definir(AVDSMID);
  s.DateEnvoi = ADateEnvoi;
  s.GenreDestinataire = AGenreDestinataire;
  // The student wins when given: student 12 with resource 0 stores 12, student 0 with resource 7
  // stores 7. The record does not keep which argument supplied the number, and the recipient genre
  // is stored as passed.
  s.Destinataire = ANumeroEleve != 0 ? ANumeroEleve : ANumeroRessource;
  s.SMSType = ANumeroSMSType;
  s.Telephone.Definir(ATelephone);
  s.Texte.Definir(ATexte);
  CreerArticle(table, &s, ANumeroCree);
  return nullptr;
}

// The second argument has no name because it is not used; the false passed by SupprimerTableau has
// no effect.
IPtr<IResultat> TServiceSMS::Supprimer(uint32_t ANumeroSMS, bool) {
  TNetXi* table = SMS();
  VerifierArticle(table, ANumeroSMS, 0);
  SupprimerArticle(table, ANumeroSMS);
  return nullptr;
}

IPtr<IResultat> TServiceSMS::SupprimerTableau(const TCardinalDynArray& ATableauSMS, TypeOptionOperationTableau AOption) {
  return ExecuterSurTableau<TResultatBaseSuppressionTableauPartielle>(
      this, SMS(), ATableauSMS, AOption, [&](uint32_t n) { return Supprimer(n, false); });
}

IPtr<IResultat> TServiceSMS::ModifierSMSType(uint32_t ANumeroSMSEnvoye, uint32_t ANumeroSMSType) {
  // The member pointer names the field to change, and the SMSTYPE table is the one the new number
  // refers to.
  return ModifierReference(SMS(), ANumeroSMSEnvoye, &TypeSMSXi::SMSType, TableService("SMSTYPE"), ANumeroSMSType);
}

IPtr<IResultat> TServiceSMS::ModifierSMSTypeTableau(const TCardinalDynArray& ATableauSMSEnvoyes,
                                                    uint32_t ANumeroSMSType, TypeOptionOperationTableau AOption) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, SMS(), ATableauSMSEnvoyes, AOption, [&](uint32_t n) { return ModifierSMSType(n, ANumeroSMSType); });
}

IPtr<IResultat> TServiceSMS::ModifierEtat(uint32_t ANumeroSMS, int32_t ACodeStatut, const std::string& AErreur,
                                          double ACout) {
  // The three fields change together in one record update, so the error text and cost of an
  // earlier state do not outlive it.
  return ModifierArticleLu<TypeSMSXi>(SMS(), ANumeroSMS, OptionRefuserParDefaut, [&](TypeSMSXi& s) {
    s.CodeStatut = ACodeStatut;
    s.Erreur.Definir(AErreur);
    s.Cout = ACout;
  });
}

VT_ENREGISTRER_SERVICE(ServiceSMS)

}  // namespace vt
