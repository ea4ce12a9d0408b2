#pragma once
// TServiceStatutProfesseur: the table of teacher statuses, whose quotas
// split a teacher's service into T1, T2 and T3. No right is tested. The
// built-in statuses (the table's default articles) keep their name and
// cannot be deleted.
//
// Deleting a status moves its teachers, through the teacher contract, to the
// status nearest to the ratio 0.4887 of proportional T2 to T1 among the
// others, never to the one being deleted; with no such status, or no teacher
// service, a status that still has teachers is not deleted. The deletion runs in one
// transaction (nested in the caller's), so that a refusal half-way leaves
// every teacher where it was.

#include <cstdint>
#include <functional>

#include "services/contrats/ServiceVT_StatutProfesseur.h"
#include "services/impl/ServicesVT.h"

namespace vt {

struct TypeStatutProfesseurXi;

class TServiceStatutProfesseur : public TServicesVT, public IServiceStatutProfesseur {
  VT_SERVICE_VT(TServiceStatutProfesseur, IServiceStatutProfesseur)

  IPtr<IResultat> Creer(const std::string& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3,
                        uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroStatutProfesseur, const std::string& ANom) override;
  IPtr<IResultat> ModifierQuotite(uint32_t ANumeroStatutProfesseur, int32_t AQuotite) override;
  IPtr<IResultat> ModifierT1(uint32_t ANumeroStatutProfesseur, int32_t AT1) override;
  IPtr<IResultat> ModifierT2Forfait(uint32_t ANumeroStatutProfesseur, int32_t AT2Forfait) override;
  IPtr<IResultat> ModifierT3(uint32_t ANumeroStatutProfesseur, int32_t AT3) override;
  // Sets this status's flag only; another default status keeps its own.
  IPtr<IResultat> ModifierDefaut(uint32_t ANumeroStatutProfesseur, bool ADefaut) override;
  IPtr<IResultat> ModifierMaxT1ParSemaine(uint32_t ANumeroStatutProfesseur, int32_t AMaxT1) override;
  IPtr<IResultat> ModifierMaxT1ParCycle(uint32_t ANumeroStatutProfesseur, int32_t AMaxT1) override;
  // A domain without any week among 1 to 52 changes nothing.
  IPtr<IResultat> ModifierDomaineApplication(uint32_t ANumeroStatutProfesseur,
                                             const TypeDomaineHebdomadaire& ADomaine) override;
  // Per status: (current + added, within weeks 1 to 52) - removed.
  IPtr<IResultat> ModifierDomaineApplicationTableau(const TypeDomaineHebdomadaire& ADomAAjouter,
                                                    const TypeDomaineHebdomadaire& ADomAEnlever,
                                                    TArrayOfNumero* ATabStatutsProf,
                                                    TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierQuotiteHebdo(uint32_t ANumeroStatutProfesseur, int32_t AQuotite) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroStatutProfesseur) override;
  IPtr<IResultat> SupprimerTableau(TArrayOfNumero* ATableauStatuts, TypeOptionOperationTableau AOption) override;

  // The status whose ratio (x 10000) is nearest to the target, in table
  // order, the first of equals; only a distance below the target counts.
  // 0 when none, or when the only candidates are the excluded one.
  static uint32_t StatutLePlusProcheDuRatio(double cible, uint32_t exclu = 0);

 private:
  // Reads the status (options of LireArticleVerifie), changes it, writes it.
  IPtr<IResultat> Modifier(uint32_t numero, uint32_t options,
                           const std::function<void(TypeStatutProfesseurXi&)>& changement);
};

// The service joins the product base's services.
void EnregistrerServiceStatutProfesseur();

}  // namespace vt
