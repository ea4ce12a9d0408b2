#pragma once
// A row of a week grid of courses: one or more consecutive days of one
// resource (or of one student) over a set of weeks. It keeps the courses of
// each of its places, the wish and unavailability values of its places, the
// blocks of placed courses built from the occupation, and its translucent
// overlay. It reloads as a whole when its resource or its activity changes,
// and otherwise follows single course changes, rebuilding only the run of
// places around the course.

#include <QPointer>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "ui/grid/week/OccupationLigne.h"
#include "ui/grid/zoom/Bloc.h"

namespace vt {

class TGrilleZoom;
class TGrilleBlendControl;
class TBlocCours;

// The wish and unavailability value of each place of the row's days, in the
// occupation encoding (flags, and the owning resource in the low bits).
class TVoeuxIndispo {
 public:
  TVoeuxIndispo(int32_t nombreJours, int32_t placesParJour);
  void SetNombreJours(int32_t n);
  void SetPlacesParJour(int32_t n);
  void SetPremierePlace(int32_t p) { premierePlace_ = p; }
  // 0 outside the row.
  uint32_t Valeur(int32_t jour, int32_t place) const;
  void Effacer();
  // Merges in the values of the current resource of the resource table.
  void Calculer(const TypeDomaineHebdomadaire& semaines);
  // Flags are or-ed; the owner stays when equal, else becomes "several".
  static uint32_t Fusionner(uint32_t a, uint32_t b) noexcept;

 private:
  void Allouer();
  int32_t nombreJours_, placesParJour_, premierePlace_ = 0;
  std::vector<std::vector<uint32_t>> valeurs_;
};

class TKvdJourneeRessource : public TJourneeGrille {
 public:
  TKvdJourneeRessource(TGrilleZoom* grille, bool avecVoile, int32_t nombreJours, int32_t placesParJour, int32_t jour);
  ~TKvdJourneeRessource() override;
  TKvdJourneeRessource(const TKvdJourneeRessource&) = delete;
  TKvdJourneeRessource& operator=(const TKvdJourneeRessource&) = delete;

  TGrilleZoom* Grille() const;
  uint8_t Genre() const { return genre_; }
  uint32_t Ressource() const { return ressource_; }
  int32_t NombreJours() const { return occupation_.NombreJours(); }
  int32_t PlacesParJour() const { return occupation_.PlacesParJour(); }
  int32_t NombrePlaces() const { return occupation_.NombrePlaces(); }
  int32_t Jour() const { return jour_; }
  bool Actif() const { return actif_; }
  bool AvecVoile() const { return avecVoile_; }
  TGrilleBlendControl* Voile() const;
  TListeBlocs& Blocs() { return blocs_; }
  const TListeBlocs& Blocs() const { return blocs_; }
  const TOccupationLigne& Occupation() const { return occupation_; }
  const TVoeuxIndispo& VoeuxIndispo() const { return voeux_; }

  void SetGenre(uint8_t code);
  void SetRessource(uint32_t ressource);
  void SetJour(int32_t jour) { jour_ = jour; }
  void SetSemaines(const TypeDomaineHebdomadaire& semaines);
  void SetNombreJours(int32_t n);
  void SetPlacesParJour(int32_t n);
  void SetActif(bool actif);
  void SetAvecVoile(bool avec);
  void SetPremierePlace(uint32_t place);

  uint32_t ValeurVoeux(int32_t jour, int32_t place) const { return voeux_.Valeur(jour, place); }
  void Actualiser();
  void AjouterCours(uint32_t cours) { ChangerCours(cours, true); }
  void RetirerCours(uint32_t cours) { ChangerCours(cours, false); }
  void PositionnerBlocs();
  void PositionnerVoile();
  // Builds the blocks of the runs met from place premiere (absolute) over
  // nombre places.
  void CreerBlocs(uint32_t premiere, int32_t nombre);

  // TJourneeGrille.
  int32_t IndiceDansGrille() const override;
  uint32_t PremierePlace() const override { return premierePlace_; }
  TypeDomaineHebdomadaire Semaines() const override { return semaines_; }
  bool MontreCours(uint32_t cours) const override;

 private:
  bool ConcerneLaLigne(uint32_t cours) const;
  bool SurLaLigne(uint32_t place) const;
  void ChargerRessource(uint32_t ressource);
  void ChargerRelation(uint64_t semainesRelation);
  void ChangerCours(uint32_t cours, bool ajouter);
  bool Chargeable() const;

  QPointer<TGrilleZoom> grille_;
  uint8_t genre_ = 0;
  uint32_t ressource_ = 0;
  int32_t jour_ = 0;
  TypeDomaineHebdomadaire semaines_{};
  uint32_t premierePlace_ = 0;
  TOccupationLigne occupation_;
  bool actif_ = true;
  TVoeuxIndispo voeux_;
  QPointer<TGrilleBlendControl> voile_;
  bool avecVoile_ = false;
  TListeBlocs blocs_;
};

}  // namespace vt
