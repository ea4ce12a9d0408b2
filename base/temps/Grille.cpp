#include "base/temps/Grille.h"

#include <algorithm>

#include "foundation/object/InstanceStatique.h"
#include "foundation/services/ExceptionsNet.h"
#include "foundation/text/Format.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {

namespace {

struct TGrille {
  uint32_t heures = HeuresParJourDefaut;
  uint32_t places = PlacesParJourDefaut;
  uint32_t placesParHeure = PlacesParJourDefaut / HeuresParJourDefaut;
  uint32_t nombrePlaces = 0;
  uint32_t placesAncienne = PlacesParJourDefaut;
  uint32_t placesParHeureAncienne = PlacesParJourDefaut / HeuresParJourDefaut;
  TJoursOuvres joursAncienne;
  TSuppressionDisponibilitesRessources suppression;
};

VT_INSTANCE_STATIQUE(G, TGrille)

}  // namespace

uint32_t HeuresParJour() noexcept { return G().heures; }
uint32_t PlacesParJour() noexcept { return G().places; }
uint32_t PlacesParHeure() noexcept { return G().placesParHeure; }
uint32_t DernierePlaceJour() noexcept { return G().places - 1; }
uint32_t NombrePlaces() noexcept { return G().nombrePlaces; }
uint32_t DernierePlace() noexcept { return G().nombrePlaces - 1; }
uint32_t NombreMotsPlaces() noexcept { return G().nombrePlaces / 32 + 1; }

bool EstGrilleValide(uint32_t placesParJour, uint32_t heuresParJour) noexcept {
  return heuresParJour >= 1 && placesParJour >= heuresParJour && placesParJour % heuresParJour == 0 &&
         placesParJour <= PlacesParJourMaximum;
}

std::string TexteGrilleInvalide(uint32_t placesParJour, uint32_t heuresParJour) {
  return Format(Grille_RS_GrilleInvalide_DD.Texte(), {placesParJour, heuresParJour});
}

void InitialiserGrille() {
  G().places = PlacesParJourDefaut;
  G().heures = HeuresParJourDefaut;
  CalculerGrille();
}

void CalculerGrille() {
  TGrille& g = G();
  g.placesParHeure = g.places / g.heures;
  // At most 7 days of 144 places: the product always fits.
  g.nombrePlaces = uint32_t(uint64_t(TTempsVT::JoursOuvres().Nombre()) * g.places);
}

void DefinirGrille(uint32_t placesParJour, uint32_t heuresParJour) {
  if (!EstGrilleValide(placesParJour, heuresParJour))
    throw EGrilleInvalide(TexteGrilleInvalide(placesParJour, heuresParJour));
  G().places = placesParJour;
  G().heures = heuresParJour;
  CalculerGrille();
}

void DefinirGrilleLue(uint32_t placesParJour, uint32_t heuresParJour) {
  if (!EstGrilleValide(placesParJour, heuresParJour))
    LeverErreurNet<EExceptionLectureFichier>(TexteGrilleInvalide(placesParJour, heuresParJour));
  DefinirGrille(placesParJour, heuresParJour);
}

uint32_t PlacesParJourAncienneGrille() noexcept { return G().placesAncienne; }
uint32_t PlacesParHeureAncienneGrille() noexcept { return G().placesParHeureAncienne; }
const TJoursOuvres& JoursOuvresAncienneGrille() noexcept { return G().joursAncienne; }

void DefinirAncienneGrille(uint32_t placesParJour, uint32_t placesParHeure, TypeEnsembleJours jours) {
  const uint32_t heures = placesParHeure ? placesParJour / placesParHeure : 0;
  if (placesParHeure == 0 || !EstGrilleValide(placesParJour, heures) || heures * placesParHeure != placesParJour)
    LeverErreurNet<EExceptionLectureFichier>(TexteGrilleInvalide(placesParJour, heures));
  G().placesAncienne = placesParJour;
  G().placesParHeureAncienne = placesParHeure;
  G().joursAncienne.SetJours(jours);
}

bool ConvertirPlacesAncienneGrille(uint32_t& premiere, uint32_t& derniere) {
  const TGrille& g = G();
  const TJoursOuvres& courants = TTempsVT::JoursOuvres();
  const uint64_t pf = g.placesAncienne, hf = g.placesParHeureAncienne, ph = g.placesParHeure;
  const uint32_t derniereDuJour = DernierePlaceJour();
  int32_t ds = g.joursAncienne.JourDIndice(int64_t(premiere / pf));
  int32_t df = g.joursAncienne.JourDIndice(int64_t(derniere / pf));
  uint64_t hs = (premiere % pf) * ph / hf;
  while ((!courants.EstJourOuvre(ds) || hs > derniereDuJour) && ds < df) {
    ++ds;
    hs = 0;
  }
  if (!courants.EstJourOuvre(ds)) return false;
  const uint64_t s = hs + uint64_t(courants.RangJourOuvre(ds, 1)) * g.places;
  premiere = uint32_t(s);
  uint64_t hf2 = std::min<uint64_t>((derniere % pf) * ph / hf, derniereDuJour);
  if (derniere % pf == 0) {
    if (df == ds) return false;
    --df;
    hf2 = derniereDuJour;
  }
  while (!courants.EstJourOuvre(df) && df > ds) {
    --df;
    hf2 = derniereDuJour;
  }
  if (!courants.EstJourOuvre(df)) return false;
  const uint64_t f = hf2 + uint64_t(courants.RangJourOuvre(df, 1)) * g.places;
  derniere = uint32_t(f);
  return s <= f;
}

std::string NomGenreDisponibilite(int32_t genre) {
  if (genre == int32_t(TypeGenreDisponibilite::GRVoeu)) return "GRVoeu";
  if (genre == int32_t(TypeGenreDisponibilite::GRDisponibilite)) return "GRDisponibilite";
  return {};
}

void InstallerSuppressionDisponibilitesRessources(TSuppressionDisponibilitesRessources suppression) {
  G().suppression = std::move(suppression);
}

void SupprimerDisponibilitesDesRessources(const TCardinalDynArray& ressources) {
  if (ressources.empty() || !G().suppression) return;
  TCardinalDynArray tries(ressources);
  std::sort(tries.begin(), tries.end());
  tries.erase(std::unique(tries.begin(), tries.end()), tries.end());
  G().suppression(tries);
}

}  // namespace vt
