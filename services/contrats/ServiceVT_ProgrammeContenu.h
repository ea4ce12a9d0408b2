/*
 * Declares the operations on the items of a programme as pure virtual methods that return an
 * IResultat. Creer takes the number of the parent programme and gives the new item's number back
 * by reference; the edits take that item number, not the programme's. VT_METHODES then lists the
 * methods again, in declaration order, with their parameter names.
 */
#pragma once
// The contract of the contents of a programme: its ordered items, with
// their name, description, order and number of sessions.

#include "services/contrats/Accesseurs.h"

namespace vt {

struct IServiceProgrammeContenu : IInvokable {
  VT_CONTRAT(IServiceProgrammeContenu, IInvokable, "{8F0611F7-7E3C-44F9-9874-52713F1D2D4E}")
  virtual IPtr<IResultat> Creer(uint32_t ANumeroProgramme, const std::string& ANom, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> ModifierNom(uint32_t ANumeroProgrammeContenu, const std::string& ANomProgrammeContenu) = 0;
  virtual IPtr<IResultat> ModifierDescription(uint32_t ANumeroProgrammeContenu,
                                              const std::string& ADescriptionProgrammeContenu) = 0;
  // The flag carries the caller's choice on inversion in the same call as the new order number,
  // which is signed.
  virtual IPtr<IResultat> ModifierNoOrdre(uint32_t ANumeroProgrammeContenu, int32_t ANoOrdreProgrammeContenu,
                                          bool AAvecInversion) = 0;
  virtual IPtr<IResultat> ModifierNbSeance(uint32_t ANumeroProgrammeContenu, int32_t ANbSeanceProgrammeContenu) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TArrayOfNumero* ATableauProgrammeContenus,
                                           TypeOptionOperationTableau AOption) = 0;
  // The quoted names follow the order of the parameters, so a change to a signature must be
  // repeated here.
  VT_METHODES(VT_METHODE(Creer, "ANumeroProgramme", "ANom", "ANumeroCree"),
              VT_METHODE(ModifierNom, "ANumeroProgrammeContenu", "ANomProgrammeContenu"),
              VT_METHODE(ModifierDescription, "ANumeroProgrammeContenu", "ADescriptionProgrammeContenu"),
              VT_METHODE(ModifierNoOrdre, "ANumeroProgrammeContenu", "ANoOrdreProgrammeContenu", "AAvecInversion"),
              VT_METHODE(ModifierNbSeance, "ANumeroProgrammeContenu", "ANbSeanceProgrammeContenu"),
              VT_METHODE(SupprimerTableau, "ATableauProgrammeContenus", "AOption"))
};
VT_ACCESSEURS_SERVICE(ProgrammeContenu)

}  // namespace vt
