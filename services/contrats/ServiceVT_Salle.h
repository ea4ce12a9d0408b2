/*
 * Extends the resource interface with the operations that make sense for rooms alone. A caller
 * holding this contract can also use the inherited methods, such as ModifierNom or Supprimer, on a
 * room's number. Groups of rooms are handled by number: rooms are attached to a group by table,
 * detached by giving the group, or generated from chosen rooms over a domain.
 */
#pragma once
// The room contract: the resource contract, then what belongs to rooms:
// creation, number of rooms a room stands for (room groups), site, label,
// room groups and the e-mail address of the person in charge.

#include "services/contrats/ServiceVT_Ressource.h"

namespace vt {

struct IServiceSalle : IServiceRessource {
  // Names IServiceRessource as the parent, so the numbering goes on after its last number, 62, and
  // Creer gets 63.
  VT_CONTRAT(IServiceSalle, IServiceRessource, "{035F3226-642E-4B20-B07A-2A31A895EEFF}")
  virtual IPtr<IResultat> Creer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif,
                                uint32_t& ANumeroCree) = 0;
  // TC, OOT and TD are the aliases declared in IServiceRessource, visible here through
  // inheritance.
  virtual IPtr<IResultat> ModifierNBSalleDuTableau(const TC& ATableauRessources, uint32_t ANbSalle, OOT AOption) = 0;
  virtual IPtr<IResultat> ModifierNombreSalles(uint32_t ANumeroRessource, uint32_t ANombreSalles) = 0;
  virtual IPtr<IResultat> ModifierSite(uint32_t ANumeroRessource, uint32_t ANumeroSite) = 0;
  virtual IPtr<IResultat> ModifierSiteDuTableau(const TC& ATableauRessources, uint32_t ANumeroSite, OOT AOption) = 0;
  virtual IPtr<IResultat> AjouterLibelleSalle(uint32_t ANumeroRessource, const std::string& ALibelle,
                                              uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> ModifierGroupeDeSalleDuTableau(const TC& ATableauSalles, uint32_t ANumeroGroupe,
                                                         OOT AOption) = 0;
  // Takes the group alone, so the caller does not have to list its rooms as
  // ModifierGroupeDeSalleDuTableau requires.
  virtual IPtr<IResultat> DissocierLesSallesDuGroupe(uint32_t ANumeroGroupeDeSalles) = 0;
  virtual IPtr<IResultat> EffacerLibelleSalle(uint32_t ANumeroRessource) = 0;
  // The group number is a const reference, and an override must keep it so to match.
  virtual IPtr<IResultat> GenererSallesDuGroupe(const uint32_t& ANumeroGroupeDeSalles, const TC& ASallesChoisies,
                                                const TD& ADomaine) = 0;
  virtual IPtr<IResultat> ModifierEmailResponsable(uint32_t ANumeroRessource, const std::string& AEmail) = 0;
  // Lists the eleven methods added here and not the inherited ones. They run from 63 to 63 + 10 =
  // 73, the number checked below for the last.
  VT_METHODES(VT_METHODE(Creer, "ACode", "ANom", "AEffectif", "ANumeroCree"),
              VT_METHODE(ModifierNBSalleDuTableau, "ATableauRessources", "ANbSalle", "AOption"),
              VT_METHODE(ModifierNombreSalles, "ANumeroRessource", "ANombreSalles"),
              VT_METHODE(ModifierSite, "ANumeroRessource", "ANumeroSite"),
              VT_METHODE(ModifierSiteDuTableau, "ATableauRessources", "ANumeroSite", "AOption"),
              VT_METHODE(AjouterLibelleSalle, "ANumeroRessource", "ALibelle", "ANumeroCree"),
              VT_METHODE(ModifierGroupeDeSalleDuTableau, "ATableauSalles", "ANumeroGroupe", "AOption"),
              VT_METHODE(DissocierLesSallesDuGroupe, "ANumeroGroupeDeSalles"),
              VT_METHODE(EffacerLibelleSalle, "ANumeroRessource"),
              VT_METHODE(GenererSallesDuGroupe, "ANumeroGroupeDeSalles", "ASallesChoisies", "ADomaine"),
              VT_METHODE(ModifierEmailResponsable, "ANumeroRessource", "AEmail"))
};
VT_ACCESSEURS_SERVICE(Salle)

static_assert(NumeroMethode<IServiceSalle>("ModifierEmailResponsable") == 73);

}  // namespace vt
