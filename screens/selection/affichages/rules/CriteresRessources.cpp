/*
 * Decides which resources of a kind carry the extracted mark, from criteria the caller has filled
 * in. ExecuterExtractionRessources walks the kind and asks NouvelEtatExtraction for each
 * resource's new state; that function calls back into Correspond only when the criteria matter.
 * Correspond gathers a resource's data through LireRessource and hands it to
 * RessourceRespecteCriteres, which touches no table. The brush stroke is separate: it only edits
 * the two place sets that later serve as occupation criteria. The ports let a caller replace the
 * reading of marks and occupation and the writing of marks.
 */
#include "screens/selection/affichages/rules/CriteresRessources.h"

#include <algorithm>

#include "base/temps/Grille.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupRelationFamille.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/MarquesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "domain/fiche/FicheCours.h"
#include "domain/occupation/Occupation.h"
#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {

// A place past the end reads as not painted, so an empty or short set can be tested against a full
// row of codes.
bool Marquee(const std::vector<bool>& places, size_t place) { return place < places.size() && places[place]; }

// Grows the set only to store a true. Clearing past the end changes nothing, because Marquee
// already reads such a place as false.
void Fixer(std::vector<bool>& places, size_t place, bool valeur) {
  if (place >= places.size()) {
    if (!valeur) return;
    places.resize(place + 1, false);
  }
  places[place] = valeur;
}

}  // namespace

uint8_t GenreCritereOccupation(const std::vector<bool>& occupees, const std::vector<bool>& libres) {
  const bool occ = std::find(occupees.begin(), occupees.end(), true) != occupees.end();
  const bool lib = std::find(libres.begin(), libres.end(), true) != libres.end();
  return occ && lib ? 4 : occ ? 2 : lib ? 3 : 0;
}

bool RespecteOccupation(const std::vector<uint32_t>& codes, const std::vector<bool>& occupees,
                        const std::vector<bool>& libres) {
  bool trouvee = false;
  for (size_t place = 0; place < codes.size(); ++place) {
    uint32_t valeur = 0;
    bool indispo = false, indispoTS = false, voeu = false, voeuTS = false;
    DecoderOccupation(codes[place], valeur, indispo, indispoTS, voeu, voeuTS);
    // One busy place among those painted free is enough to fail, so the scan stops here. Places
    // painted occupied are alternatives: with 3 and 5 painted and a course only at 5, the resource
    // passes, which is known only after the whole scan.
    if (Marquee(libres, place) && (valeur > 0 || indispo)) return false;
    if (Marquee(occupees, place) && valeur > 0) trouvee = true;
  }
  const uint8_t genre = GenreCritereOccupation(occupees, libres);
  return genre == 2 || genre == 4 ? trouvee : true;
}

// Starts a stroke: anchor, brush and copies must all be set before the closing call to Glisser,
// which paints the pressed cell from them.
void TTraitPinceau::Presser(int32_t jour, int32_t tranche, uint32_t placesParJour, bool pinceauOccupe,
                            std::vector<bool>& occupees, std::vector<bool>& libres) {
  // Kept at 1 or more because it multiplies the day in every place index.
  placesParJour_ = std::max<uint32_t>(placesParJour, 1);
  jourAncre_ = jour;
  trancheAncre_ = tranche;
  dernierJour_ = jour;
  derniereTranche_ = tranche;
  occupe_ = pinceauOccupe;
  const size_t ancre = size_t(jour) * placesParJour_ + size_t(tranche);
  // Decided once, from the anchor's state before the stroke, and kept for the whole stroke:
  // crossing cells of the other state does not switch between painting and rubbing.
  ajout_ = !Marquee(occupe_ ? occupees : libres, ancre);
  copieOccupees_ = occupees;
  copieLibres_ = libres;
  enCours_ = true;
  // Lets the first Glisser through although its cell equals the last one recorded above; without
  // it a simple click would paint nothing.
  premier_ = true;
  Glisser(jour, tranche, occupees, libres);
}

bool TTraitPinceau::Glisser(int32_t jour, int32_t tranche, std::vector<bool>& occupees, std::vector<bool>& libres) {
  if (!enCours_ || (!premier_ && jour == dernierJour_ && tranche == derniereTranche_)) return false;
  premier_ = false;
  // The sets are the copies plus the rectangle from the anchor: moving back
  // gives the cells left behind their state before the stroke.
  occupees = copieOccupees_;
  libres = copieLibres_;
  std::vector<bool>& pinceau = occupe_ ? occupees : libres;
  std::vector<bool>& autre = occupe_ ? libres : occupees;
  // The pointer may go up or left of the anchor, so the bounds are put in order on each axis.
  const auto [j0, j1] = std::minmax(jourAncre_, jour);
  const auto [t0, t1] = std::minmax(trancheAncre_, tranche);
  for (int32_t j = j0; j <= j1; ++j)
    for (int32_t t = t0; t <= t1; ++t) {
      // With 10 places a day, day 2 and slot 5 give place 25. The rectangle covers the same slots
      // on each day, not a continuous run of places.
      const size_t place = size_t(j) * placesParJour_ + size_t(t);
      Fixer(pinceau, place, ajout_);
      // Keeps a place from being both occupied and free. Rubbing off leaves the other brush's
      // paint alone.
      if (ajout_) Fixer(autre, place, false);
    }
  dernierJour_ = jour;
  derniereTranche_ = tranche;
  return true;
}

// Every active criterion must hold; one that is switched off or empty lets the resource through.
bool RessourceRespecteCriteres(const TRessourceAJuger& r, const TCriteresRessources& k) {
  if (k.AvecProprietaire && !TypeReferenceUtilisateur::Egal(r.Proprietaire, k.Proprietaire)) return false;
  if (k.AvecAcces && r.FermeeAAcces) return false;
  if (GenreCritereOccupation(k.Occupees, k.Libres) != 0 && !RespecteOccupation(r.Codes, k.Occupees, k.Libres))
    return false;
  if (!k.SousFamilles.empty()) {
    if (k.Toutes) {
      // std::includes needs both ranges sorted the same way, which std::set guarantees.
      if (!std::includes(r.SousFamilles.begin(), r.SousFamilles.end(), k.SousFamilles.begin(), k.SousFamilles.end()))
        return false;
    } else if (std::none_of(r.SousFamilles.begin(), r.SousFamilles.end(),
                            [&](uint32_t s) { return k.SousFamilles.contains(s); })) {
      return false;
    }
  }
  if (r.Salle && !k.Sites.empty() && !k.Sites.contains(r.Site)) return false;
  return true;
}

// The order of the operands matters: the callback is skipped whenever the present mark settles the
// answer. Adding does not examine a marked resource, removing does not examine an unmarked one,
// and a limited extraction gives false for an unmarked one without asking.
bool NouvelEtatExtraction(TOperationRessources operation, bool limiter, bool extraite,
                          const std::function<bool()>& correspond) {
  switch (operation) {
    case OR_Extraire: return limiter && !extraite ? false : correspond();
    case OR_Ajouter: return extraite || correspond();
    case OR_Enlever: return extraite && !correspond();
  }
  return extraite;
}

VT_INSTANCE_STATIQUE(PortsExtractionRessources, TPortsExtractionRessources)

namespace {

std::vector<uint32_t> OccupationDeLaBase(uint32_t ressource, uint64_t semaines) {
  TTableauParPlace codes(NombrePlaces());
  // Without the table or the resource, the codes are returned before any occupation is calculated.
  if (!XiRessource || !TRessource::Existe(ressource)) return codes.Codes();
  TPositionSauvee position(XiRessource);
  // The calculation below is given no resource number, so the record has to be read first.
  XiLire(XiRessource, ressource);
  CalculerOccupationRessource(nullptr, TypeDomaineHebdomadaire::DepuisEntier64(semaines), codes, true);
  return codes.Codes();
}

// Reads only what the active criteria will test, so the occupation is not calculated when no place
// is painted. Its conditions must stay in step with those of RessourceRespecteCriteres, or a
// criterion would be judged on default values.
TRessourceAJuger LireRessource(uint32_t ressource, TypeGenreRessource genreListe, const TCriteresRessources& k) {
  TRessourceAJuger r;
  TypeRessourceXi x{};
  if (!TRessource::Lire(ressource, x)) return r;
  r.Proprietaire = x.proprietaire;
  if (k.AvecAcces) r.FermeeAAcces = RessourceFermeeAUtilisateur(ressource, k.Acces);
  if (GenreCritereOccupation(k.Occupees, k.Libres) != 0) {
    const auto& occupation = PortsExtractionRessources().Occupation;
    r.Codes = occupation ? occupation(ressource, k.Semaines) : OccupationDeLaBase(ressource, k.Semaines);
  }
  if (!k.SousFamilles.empty()) {
    TCardinalDynArray sf;
    SousFamillesDeLElement(ressource, GenreFamilleDuGenreRessource(genreListe), sf);
    r.SousFamilles.insert(sf.begin(), sf.end());
  }
  r.Salle = x.genre == TypeGenreRessource::Salle;
  if (r.Salle) {
    r.Site = SiteDeLaSalle(ressource);
    // A room without a site lies on the default one.
    if (r.Site == 0 && PortRessources().SiteParDefaut) r.Site = PortRessources().SiteParDefaut();
  }
  return r;
}

// Each linked part or option is judged alone against the full criteria; two of them that each meet
// half do not make the diploma match.
bool Correspond(uint32_t ressource, TypeGenreRessource genre, const TCriteresRessources& k) {
  if (RessourceRespecteCriteres(LireRessource(ressource, genre, k), k)) return true;
  if (genre != TypeGenreRessource::Classe) return false;
  // A diploma also answers through its parts, and through its options.
  if (k.AvecParties) {
    TCardinalDynArray liees;
    RessourcesLiees(ressource, false, liees);
    for (uint32_t l : liees)
      if (RessourceRespecteCriteres(LireRessource(l, genre, k), k)) return true;
  }
  TCardinalDynArray options;
  OptionsDeLaClasse(ressource, options);
  for (uint32_t o : options)
    if (RessourceRespecteCriteres(LireRessource(o, genre, k), k)) return true;
  return false;
}

}  // namespace

void ExecuterExtractionRessources(TypeGenreRessource genre, const TCriteresRessources& k,
                                  TOperationRessources operation) {
  const TPortsExtractionRessources& p = PortsExtractionRessources();
  // The default resource of a kind is in no list.
  TCardinalDynArray ressources;
  RessourcesDuGenreHorsDefaut(genre, ressources);
  std::set<uint32_t> vues;
  for (uint32_t n : ressources) {
    const uint32_t principale = TRessource::RessourceDeReference(n);
    const uint32_t ressource = principale ? principale : n;
    // Several numbers can lead to the same main resource. It is handled once, so a mark set by
    // this walk is not read back as the earlier state.
    if (!vues.insert(ressource).second) continue;
    const bool extraite = p.Extraite ? p.Extraite(ressource) : RessourceMarquee(ressource);
    const bool etat = NouvelEtatExtraction(operation, k.LimiterAuxExtraites, extraite,
                                           [&] { return Correspond(ressource, genre, k); });
    // Adding and removing write only real changes, while an extraction writes the state of each
    // resource, even an unchanged one.
    if (etat == extraite && operation != OR_Extraire) continue;
    if (p.Marquer) p.Marquer(ressource, etat);
    else CocherRessource(ressource, etat);
  }
}

}  // namespace vt
