/*
 * Declares two separate interfaces, one for the templates and one for the messages. A message
 * refers to its template by number, ANumeroSMSType, given at creation and changed later through
 * ModifierSMSType. Both interfaces can create from an existing record or from separate values, and
 * both give the new number back by reference. Each one numbers its own methods from 3.
 */
#pragma once
// The contracts of SMS templates and of the SMS sent.

#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypeArticle.h"

namespace vt {

struct IServiceSMSType : IInvokable {
  VT_CONTRAT(IServiceSMSType, IInvokable, "{8ABABB66-A81E-4DA4-B1ED-1D1B0674318D}")
  // A template made from a copy of the record the object carries.
  virtual IPtr<IResultat> CreerSurModele(TObjetNetArticle* ASMSType, uint32_t& ANumeroCree) = 0;
  // Recipient kind and category are both int32_t, so their order is not checked by the compiler.
  // No text is passed; it is set afterwards with ModifierTexte.
  virtual IPtr<IResultat> Creer(int32_t AGenreDestinataire, int32_t ACategorie, const std::string& ALibelle,
                                uint32_t& ANumeroCree) = 0;
  // AForcerSiParDefaut lets the caller state whether the deletion should go ahead for a default
  // template.
  virtual IPtr<IResultat> Supprimer(uint32_t ANumeroSMSType, bool AForcerSiParDefaut) = 0;
  virtual IPtr<IResultat> ModifierLibelle(uint32_t ANumeroSMSType, const std::string& ALibelle) = 0;
  virtual IPtr<IResultat> ModifierTexte(uint32_t ANumeroSMSType, const std::string& ATexte) = 0;
  // Declares the single and the table form, numbers 8 and 9, after the five methods above.
  VT_MODIFICATION_ET_TABLEAU(ModifierEstDefaut, bool, const TCardinalDynArray&)
  VT_METHODES(VT_METHODE(CreerSurModele, "ASMSType", "ANumeroCree"),
              VT_METHODE(Creer, "AGenreDestinataire", "ACategorie", "ALibelle", "ANumeroCree"),
              VT_METHODE(Supprimer, "ANumeroSMSType", "AForcerSiParDefaut"),
              VT_METHODE(ModifierLibelle, "ANumeroSMSType", "ALibelle"),
              VT_METHODE(ModifierTexte, "ANumeroSMSType", "ATexte"),
              VT_METHODES_MODIFICATION(ModifierEstDefaut, "ANumeroSMSType", "AEstDefaut", "ATableauSMSType"))
};
VT_ACCESSEURS_SERVICE(SMSType)

struct IServiceSMS : IInvokable {
  VT_CONTRAT(IServiceSMS, IInvokable, "{F19FF407-D5F8-4630-9ACC-E574B1A8790F}")
  virtual IPtr<IResultat> CreerSurModele(TObjetNetArticle* ASMS, uint32_t& ANumeroCree) = 0;
  // The telephone number and the text are neighbouring strings, and a swap would compile. The
  // output ANumeroCree comes last, after eight inputs.
  virtual IPtr<IResultat> Creer(const std::string& AVDSMID, TDateTime ADateEnvoi, uint32_t ANumeroRessource,
                                uint32_t ANumeroEleve, int32_t AGenreDestinataire, uint32_t ANumeroSMSType,
                                const std::string& ATelephone, const std::string& ATexte, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> Supprimer(uint32_t ANumeroSMS, bool AForcerSiParDefaut) = 0;
  virtual IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauSMS, TypeOptionOperationTableau AOption) = 0;
  // The uint32_t is the new template number, not the message's. The pair takes the numbers 7 and
  // 8, which leaves 9 for ModifierEtat.
  VT_MODIFICATION_ET_TABLEAU(ModifierSMSType, uint32_t, const TCardinalDynArray&)
  virtual IPtr<IResultat> ModifierEtat(uint32_t ANumeroSMS, int32_t ACodeStatut, const std::string& AErreur,
                                       double ACout) = 0;
  VT_METHODES(VT_METHODE(CreerSurModele, "ASMS", "ANumeroCree"),
              VT_METHODE(Creer, "AVDSMID", "ADateEnvoi", "ANumeroRessource", "ANumeroEleve", "AGenreDestinataire",
                         "ANumeroSMSType", "ATelephone", "ATexte", "ANumeroCree"),
              VT_METHODE(Supprimer, "ANumeroSMS", "AForcerSiParDefaut"),
              VT_METHODE(SupprimerTableau, "ATableauSMS", "AOption"),
              VT_METHODES_MODIFICATION(ModifierSMSType, "ANumeroSMSEnvoye", "ANumeroSMSType", "ATableauSMSEnvoyes"),
              VT_METHODE(ModifierEtat, "ANumeroSMS", "ACodeStatut", "AErreur", "ACout"))
};
VT_ACCESSEURS_SERVICE(SMS)

}  // namespace vt
