#pragma once
// The replacement of a course's resource by dragging its block from one
// resource's row to another's in the plannings and the zoomed timetable.
// While the block moves, a temporary copy of the course is rewritten so that
// the course sheet shows the course as it would be; the drop applies the
// change to the real course through the course card's replacement, after
// its confirmation. The copy goes with the object, whatever way it ends.

#include <cstdint>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "screens/courses/actions/AssociationProgramme.h"
#include "ui/grid/ports/PortsGrilleCours.h"

namespace vt {

VT_TEXTE(SupRemplacementRessourceAccesSalleLimite,
         "Vous ne pouvez pas utiliser cette salle : son accès est limité et vous n'en avez pas le droit.")

class TRemplacementRessource : public IRemplacementRessource {
 public:
  // ressources: the course's resources of the kind of the row's resource.
  TRemplacementRessource(uint32_t cours, const std::vector<uint32_t>& ressources, TKvdJourneeRessource* ligne);
  ~TRemplacementRessource() override;
  TRemplacementRessource(const TRemplacementRessource&) = delete;
  TRemplacementRessource& operator=(const TRemplacementRessource&) = delete;

  // The course the sheet shows: the copy while it stands for the change.
  uint32_t CoursDeTravail() const override;
  uint32_t RessourceDepart() const override { return origine_; }
  uint32_t RessourceCible() const override { return cible_; }
  // The weeks the starting resource takes part in the course.
  TypeDomaineHebdomadaire Semaines() const override { return semainesOrigine_; }
  // The code of the last move.
  uint8_t Etat() const override { return etat_; }
  bool EstPret() const override { return origine_ != cible_; }
  // The row where the drag starts, when its resource is one of the course's.
  void SetJournee(TKvdJourneeRessource* ligne) override;
  TKvdJourneeRessource* Journee() const override { return ligne_; }
  // 1 refused; otherwise the course card's answer (0 declined, 1 not done, 2 done).
  int32_t Appliquer() override;
  // The target moved onto resource r; the decision code.
  uint8_t ChangerRessource(uint32_t r) override;

  uint32_t Copie() const { return copie_; }
  uint32_t Detenteur() const { return detenteur_; }

 private:
  void Initialiser(uint32_t ressource);
  void SupprimerCopie();
  // The link of the copy to the resource made current; false when none.
  bool LienDeLaCopie(uint32_t ressource) const;
  void ChangerLienDetenteur(uint32_t r);
  void SupprimerLienDetenteur();
  void RendreSemainesCible();
  void FusionnerDans(uint32_t r);
  void NouveauLien(uint32_t r);
  void ChargerFiche(uint32_t cours) const;

  uint32_t cours_ = 0;
  uint32_t origine_ = 0;
  uint64_t semainesOrigineBits_ = 0;
  TypeDomaineHebdomadaire semainesOrigine_;
  uint32_t cible_ = 0;
  uint64_t semainesCibleSauvees_ = 0;
  uint32_t copie_ = 0;
  bool surCopie_ = false;
  TKvdJourneeRessource* ligne_ = nullptr;
  std::vector<uint32_t> ressources_;
  uint32_t detenteur_ = 0;
  uint8_t etat_ = 0;
};

}  // namespace vt
