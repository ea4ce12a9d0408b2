#pragma once
// TServiceSalle: the rooms. The resource methods are the resource service's;
// this adds the room's own settings (capacity at creation, site, label,
// e-mail of the person in charge), room groups (a room whose count is 2 or
// more stands for that many interchangeable member rooms) and the
// generation that replaces a group by concrete member rooms in its placed
// courses. The right asked throughout is that of changing rooms.
//
// Transactions: a change of site (with the group's members), a group's
// dissociation and a change of group membership (the whole array: its first
// refusal rolls every room back) are one transaction each; the array of room
// counts runs each element on its own. The generation has none of its own:
// each course change it asks of the course service commits by itself.
//
// The generation refuses (TResultatBaseModificationImpossible) when no
// chosen room is free at a course's first place in the first week left to
// cover, rather than looking for ever; what it changed before stays.
//
// A room group's site may be 0: the site service moves rooms there when the
// default site itself is deleted.

#include <cstdint>
#include <functional>
#include <vector>

#include "services/contrats/ServiceVT_Salle.h"
#include "services/impl/ServiceRessource.h"

namespace vt {

// One candidate room as the choice reads it, on the course's day: Code gives
// the occupation of a place in a week (the occupying course in the low bits,
// 0 when free; BitIndispo where the room is unavailable), and semainesDejaUtilisees
// the weeks in which the course already has that room.
struct TypeCandidatSalle {
  uint32_t salle = 0;
  uint64_t semainesDejaUtilisees = 0;
  std::function<uint32_t(uint32_t semaine, uint32_t place)> code;
};
// The course to give a room: its first place, its length and the places of a day.
struct TypeCoursAPourvoir {
  uint32_t place = 0;
  uint32_t duree = 1;
  uint32_t placesParJour = 1;
};
struct TypeChoixSalle {
  int32_t candidat = -1;  // index in the candidates; -1 when none is free
  uint64_t semaines = 0;  // the weeks it takes
  int64_t score = 0;
};
// Chooses among the candidates, in order, the room that covers the longest
// run of the weeks from the first (each week scored by its neighbours, the
// free places of the span and the resources the course shares with the
// course just before it, which bonusVoisin gives); between equal runs the
// higher score, then the earlier candidate. At most 100 candidates are read.
TypeChoixSalle ChoisirSalleDuGroupe(const TypeCoursAPourvoir& cours, uint64_t semaines,
                                    const std::vector<TypeCandidatSalle>& candidats,
                                    const std::function<int32_t(uint32_t voisin, uint32_t semaine)>& bonusVoisin);

class TServiceSalle : public TServiceRessource, public IServiceSalle {
  VT_SERVICE_RESSOURCE(TServiceSalle, IServiceSalle)

  IPtr<IResultat> Creer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif,
                        uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierNBSalleDuTableau(const TC& ATableauRessources, uint32_t ANbSalle, OOT AOption) override;
  IPtr<IResultat> ModifierNombreSalles(uint32_t ANumeroRessource, uint32_t ANombreSalles) override;
  // Also the member rooms of a group, when the group's site changes.
  IPtr<IResultat> ModifierSite(uint32_t ANumeroRessource, uint32_t ANumeroSite) override;
  IPtr<IResultat> ModifierSiteDuTableau(const TC& ATableauRessources, uint32_t ANumeroSite, OOT AOption) override;
  // The room's one label, created or replaced; its number.
  IPtr<IResultat> AjouterLibelleSalle(uint32_t ANumeroRessource, const std::string& ALibelle,
                                      uint32_t& ANumeroCree) override;
  // Group 0 only takes the rooms out of their groups.
  IPtr<IResultat> ModifierGroupeDeSalleDuTableau(const TC& ATableauSalles, uint32_t ANumeroGroupe,
                                                 OOT AOption) override;
  IPtr<IResultat> DissocierLesSallesDuGroupe(uint32_t ANumeroGroupeDeSalles) override;
  // Any resource; the right is asked for rooms only.
  IPtr<IResultat> EffacerLibelleSalle(uint32_t ANumeroRessource) override;
  IPtr<IResultat> GenererSallesDuGroupe(const uint32_t& ANumeroGroupeDeSalles, const TC& ASallesChoisies,
                                        const TD& ADomaine) override;
  IPtr<IResultat> ModifierEmailResponsable(uint32_t ANumeroRessource, const std::string& AEmail) override;

  VT_METHODES_RESSOURCE_PAR(TServiceRessource)

 private:
  TypeRessourceXi LireSalle(uint32_t numero, bool refuserParDefaut) const;
  // The refusals a room's change of settings shares: right, protection, record.
  TypeRessourceXi SalleModifiable(uint32_t numero) const;
};

// The room service joins the product base's services; the resource
// service's room steps (label at birth, group and label at deletion) go
// through it.
void EnregistrerServiceSalle();
void CompleterPortsRessourceSalles();

}  // namespace vt
