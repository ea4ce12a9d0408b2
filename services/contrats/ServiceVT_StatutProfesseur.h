/*
 * Declares how teacher statuses are created, changed one property at a time and deleted. Creer
 * receives only the name, AQuotite, AT1 and AT3 and gives back a number; the other calls take such
 * numbers to reach the remaining properties. VT_METHODES repeats the methods with their argument
 * names, by which the article-number serialisers are chosen.
 */
#pragma once
// The contract of the teacher statuses.

#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypesReference.h"

namespace vt {

struct IServiceStatutProfesseur : IInvokable {
  // ProxyPartage looks up a ready proxy by contract identifier and table entries, so two contracts
  // sharing an identifier could be handed each other's proxy.
  VT_CONTRAT(IServiceStatutProfesseur, IInvokable, "{00467D1A-B16F-4254-AB2C-D1D2388CB62A}")
  virtual IPtr<IResultat> Creer(const std::string& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3,
                                uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> ModifierNom(uint32_t ANumeroStatutProfesseur, const std::string& ANom) = 0;
  virtual IPtr<IResultat> ModifierQuotite(uint32_t ANumeroStatutProfesseur, int32_t AQuotite) = 0;
  virtual IPtr<IResultat> ModifierT1(uint32_t ANumeroStatutProfesseur, int32_t AT1) = 0;
  virtual IPtr<IResultat> ModifierT2Forfait(uint32_t ANumeroStatutProfesseur, int32_t AT2Forfait) = 0;
  virtual IPtr<IResultat> ModifierT3(uint32_t ANumeroStatutProfesseur, int32_t AT3) = 0;
  virtual IPtr<IResultat> ModifierDefaut(uint32_t ANumeroStatutProfesseur, bool ADefaut) = 0;
  virtual IPtr<IResultat> ModifierMaxT1ParSemaine(uint32_t ANumeroStatutProfesseur, int32_t AMaxT1) = 0;
  virtual IPtr<IResultat> ModifierMaxT1ParCycle(uint32_t ANumeroStatutProfesseur, int32_t AMaxT1) = 0;
  virtual IPtr<IResultat> ModifierDomaineApplication(uint32_t ANumeroStatutProfesseur,
                                                     const TypeDomaineHebdomadaire& ADomaine) = 0;
  // Adds one domain and removes another over several statuses. The array is ATabStatutsProf here
  // but ATableauStatuts in the deletion; Decider matches whole names, so a table entry for one
  // does not cover the other.
  virtual IPtr<IResultat> ModifierDomaineApplicationTableau(const TypeDomaineHebdomadaire& ADomAAjouter,
                                                            const TypeDomaineHebdomadaire& ADomAEnlever,
                                                            TArrayOfNumero* ATabStatutsProf,
                                                            TypeOptionOperationTableau AOption) = 0;
  virtual IPtr<IResultat> ModifierQuotiteHebdo(uint32_t ANumeroStatutProfesseur, int32_t AQuotite) = 0;
  // Decider numbers methods by their place in the description, from PremierNumeroMethodeContrat:
  // Creer is +0, ModifierQuotite +2, ModifierQuotiteHebdo +11, then the deletions. Inserting a
  // method earlier shifts every later number.
  VT_SUPPRESSIONS(TArrayOfNumero*)
  VT_METHODES(VT_METHODE(Creer, "ANom", "AQuotite", "AT1", "AT3", "ANumeroCree"),
              VT_METHODE(ModifierNom, "ANumeroStatutProfesseur", "ANom"),
              VT_METHODE(ModifierQuotite, "ANumeroStatutProfesseur", "AQuotite"),
              VT_METHODE(ModifierT1, "ANumeroStatutProfesseur", "AT1"),
              VT_METHODE(ModifierT2Forfait, "ANumeroStatutProfesseur", "AT2Forfait"),
              VT_METHODE(ModifierT3, "ANumeroStatutProfesseur", "AT3"),
              VT_METHODE(ModifierDefaut, "ANumeroStatutProfesseur", "ADefaut"),
              VT_METHODE(ModifierMaxT1ParSemaine, "ANumeroStatutProfesseur", "AMaxT1"),
              VT_METHODE(ModifierMaxT1ParCycle, "ANumeroStatutProfesseur", "AMaxT1"),
              VT_METHODE(ModifierDomaineApplication, "ANumeroStatutProfesseur", "ADomaine"),
              VT_METHODE(ModifierDomaineApplicationTableau, "ADomAAjouter", "ADomAEnlever", "ATabStatutsProf", "AOption"),
              VT_METHODE(ModifierQuotiteHebdo, "ANumeroStatutProfesseur", "AQuotite"),
              VT_METHODES_SUPPRESSION("ANumeroStatutProfesseur", "ATableauStatuts"))
};
VT_ACCESSEURS_SERVICE(StatutProfesseur)

}  // namespace vt
