// The options of a printed planning and the placement of its rows' courses.

#include "printing/product/rules/ContenuPlanning.h"

#include <algorithm>
#include <cstring>

#include "base/temps/Grille.h"
#include "data/cours/EnregistrementCours.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "database/xi/Xi.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

// The sub-set under a key, created when missing.
TProprietes& SousEnsemble(TProprietes& p, const std::string& cle) {
  // An entry of another kind, or one holding a null set, is replaced like a missing one. The
  // second lookup makes the returned reference point at what p holds under the key, so callers can
  // fill it in place.
  TypeValeurProp v;
  if (!p.Chercher(cle, v) || v.genre != tvProprietes || !v.proprietes) {
    p.DefinirValeur(cle, ValeurPropDepuisProprietes(new TProprietes()));
    p.Chercher(cle, v);
  }
  return *v.proprietes;
}

// Indexed like titres_: 0 teachers, 1 classes, 2 rooms.
constexpr const char* kClesTitres[3] = {"RessourceTitre.Enseignants", "RessourceTitre.Diplomes",
                                        "RessourceTitre.Salles"};
// Entry 0 has no key because its slot is never allocated; loops over this table start at 1.
constexpr const char* kClesRendus[3] = {nullptr, "RenduCoursPlanning.Diplome", "RenduCoursPlanning.Salle"};


}  // namespace

// ---- Options ---------------------------------------------------------------------------------

const TOptionsImprimablePlanning* OptionsPlanning(const TOptionsImprimableGrille& options) {
  return dynamic_cast<const TOptionsImprimablePlanning*>(&options);
}

// Only kind 3 allocates slots 1 and 2, and slot 0 stays null for each kind. Charger and Sauver
// test Genre alone before dereferencing the two slots, so that pairing must hold.
TOptionsImprimablePlanning::TOptionsImprimablePlanning(uint8_t genre) : Genre(genre) {
  if (Genre == kPlanningCours) {
    rendus_[1] = std::make_unique<TRenduCoursVT>();
    rendus_[2] = std::make_unique<TRenduCoursVT>();
  }
}

const TRenduCoursVT& TOptionsImprimablePlanning::RenduCours(int32_t entree) const {
  // The range is tested before the cast, since -1 as size_t would index far outside the array. A
  // null slot falls through to the planning's own rendering, which is the case for entry 0.
  if (entree >= 0 && entree <= 2 && rendus_[size_t(entree)]) return *rendus_[size_t(entree)];
  return Rendu();
}

TRenduCoursVT& TOptionsImprimablePlanning::RenduCours(int32_t entree) {
  if (entree >= 0 && entree <= 2 && rendus_[size_t(entree)]) return *rendus_[size_t(entree)];
  return Rendu();
}

// For an entry the kind does not own, the target is the planning's shared rendering, so the change
// shows in each entry that falls back to it.
void TOptionsImprimablePlanning::FixerRenduCours(int32_t entree, const TRenduCoursVT& rendu) {
  TRenduCoursVT& cible = RenduCours(entree);
  // Both references can be the same object, for instance when Rendu() is passed for an entry that
  // resolves to Rendu(); there is then nothing to copy.
  if (&cible == &rendu) return;
  // Through the property set: the rendering's order holds no copy operator.
  TProprietes p;
  rendu.Sauver(p);
  cible.Charger(p);
  // Copied by hand, so that it does not depend on the property set carrying it.
  cible.NumeroSeance = rendu.NumeroSeance;
}

void TOptionsImprimablePlanning::Charger(const TProprietes& p) {
  TOptionsImprimableGrilleVT::Charger(p);
  TypeValeurProp v;
  // A missing key leaves the current value in place. The number is not checked here: 2 or more is
  // kept and makes ListerTranches and Remplir give nothing.
  if (p.Chercher("GrilleAImprimer", v)) GrilleAImprimer = uint8_t(ValeurPropVersInteger(v));
  LireOctetBrut(p, "JoursPlanning", JoursPlanning);
  for (size_t i = 0; i < 3; ++i) LireOctetBrut(p, kClesTitres[i], titres_[i]);
  if (p.Chercher("SansEnchainementDesJours", v)) SansEnchainementDesJours = ValeurPropVersBoolean(v);
  // The other kinds have null slots, so the loop below must not run for them.
  if (Genre != kPlanningCours) return;
  for (size_t i = 1; i <= 2; ++i)
    if (p.Chercher(kClesRendus[i], v) && v.genre == tvProprietes && v.proprietes) rendus_[i]->Charger(*v.proprietes);
}

void TOptionsImprimablePlanning::Sauver(TProprietes& p) const {
  TOptionsImprimableGrilleVT::Sauver(p);
  p.DefinirValeur("GrilleAImprimer", ValeurPropDepuisInteger(GrilleAImprimer));
  EcrireOctetBrut(p, "JoursPlanning", JoursPlanning);
  // The parent set is put in place before the dotted keys beneath it are written.
  SousEnsemble(p, "RessourceTitre");
  for (size_t i = 0; i < 3; ++i) EcrireOctetBrut(p, kClesTitres[i], titres_[i]);
  p.DefinirValeur("SansEnchainementDesJours", ValeurPropDepuisBoolean(SansEnchainementDesJours));
  if (Genre != kPlanningCours) return;
  SousEnsemble(p, "RenduCoursPlanning");
  for (size_t i = 1; i <= 2; ++i) rendus_[i]->Sauver(SousEnsemble(p, kClesRendus[i]));
}

std::vector<uint32_t> PositionsJoursOuvres(TypeEnsembleJours jours) {
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  std::vector<uint32_t> positions;
  // Bit 0 is ignored. With jours = 2 only bit 1 is set, so only Monday is tested, and it is added
  // if it is a working day.
  for (int32_t j = 1; j <= 7; ++j)
    if (((jours >> j) & 1) && ouvres.EstJourOuvre(j)) positions.push_back(uint32_t(ouvres.RangJourOuvre(j, 1)));
  return positions;
}

// ---- Coordinates -----------------------------------------------------------------------------

void TCoordsUtilesPlanning::ListerTranches(const TOptionsImprimableGrille& options, std::vector<int32_t>& tranches) {
  // Cleared before the early return, so a grid without rows leaves an empty list and not the
  // caller's old one.
  tranches.clear();
  const auto* o = OptionsPlanning(options);
  if (o && o->GrilleAImprimer > kPlanningParJour) return;
  // With 12 rows and NbLignesParGrille at 10, rows 1 to 10 are listed. Options that are not a
  // planning's list all the rows.
  const int32_t maximum = o ? std::min(NombreLignes, o->NbLignesParGrille) : NombreLignes;
  for (int32_t r = 1; r <= maximum; ++r) tranches.push_back(r);
}

// ---- Courses ---------------------------------------------------------------------------------

TCoursDansGrillePlanning::TCoursDansGrillePlanning(const std::vector<std::vector<uint32_t>>& lignes,
                                                   const TypeDomaineHebdomadaire* domaine, bool enchaines)
    : TCoursDansGrilleVT(domaine ? *domaine : DomaineVide), lignes_(lignes), enchaines_(enchaines) {
  // Chained days run the horaires across the week (day x places per day +
  // slot); a single day's are its slots.
  FixerCoordonnees(std::make_unique<TCoordsUtilesPlanning>(enchaines_ ? domaineCours_ : DomaineVide,
                                                           int32_t(lignes_.size())));
}

uint32_t TCoursDansGrillePlanning::Ressource() const {
  // While filling, the row being filled takes precedence over the current course's Tranche(). An
  // empty row or a row number out of range answers 0.
  const int32_t ligne = ligneRemplie_ > 0 ? ligneRemplie_ : Tranche();
  if (ligne < 1 || size_t(ligne) > lignes_.size() || lignes_[size_t(ligne) - 1].empty()) return 0;
  return lignes_[size_t(ligne) - 1].front();
}

const TRenduCoursVT& TCoursDansGrillePlanning::RenduCours(const TOptionsImprimableGrille& options) const {
  const auto* o = OptionsPlanning(options);
  if (!o) return TCoursDansGrilleVT::RenduCours(options);
  // The choice follows the row's resource, not the planning's kind; on kinds other than 3, each
  // entry resolves to the planning's own rendering anyway.
  switch (TRessource::Genre(Ressource())) {
    case G::Classe:
    case G::TD:
    case G::Option: return o->RenduCours(1);
    case G::Salle: return o->RenduCours(2);
    default: return o->RenduCours(0);
  }
}

// Walks the rows in order and hands each course to AjouterCours; Placer then reads ligneRemplie_
// and joursPlanning_, which must therefore be set first. In stop-at-first mode the three nested
// loops each test ajoute, so that one accepted course ends the whole fill.
void TCoursDansGrillePlanning::Remplir(const TOptionsImprimableGrille& options, bool arretAuPremier) {
  ArretAuPremier = arretAuPremier;
  const auto* o = OptionsPlanning(options);
  if (o && o->GrilleAImprimer > kPlanningParJour) return;
  // 0xFE sets bits 1 to 7, hence the seven weekdays, when the options are not a planning's.
  joursPlanning_ = o ? o->JoursPlanning : TypeEnsembleJours(0xFE);
  TPositionXi position(XiRessource);
  bool ajoute = false;
  // The destructor resets the row number on each way out, exceptions included; otherwise
  // Ressource() would keep answering for the last filled row.
  struct Fin {
    int32_t& ligne;
    ~Fin() { ligne = 0; }
  } fin{ligneRemplie_};
  for (size_t r = 0; r < lignes_.size() && !(ArretAuPremier && ajoute); ++r) {
    ligneRemplie_ = int32_t(r) + 1;
    OublierGenreRessource();
    for (uint32_t ressource : lignes_[r]) {
      if (ArretAuPremier && ajoute) break;
      const TypeRessourceParcourue parcourue = RessourceParcourue(ressource);
      // Such a resource brings its own courses with their weeks, so they are taken from its map
      // and the general walk is skipped. One week in common with the domain is enough to keep a
      // course.
      if (parcourue.AvecSemainesParCours) {
        for (const auto& [cours, semainesCours] : parcourue.SemainesParCours) {
          if (!(semainesCours & domaineCours_.Semaines())) continue;
          if (AjouterCours(options, parcourue, cours, 0, 0)) ajoute = true;
          if (ArretAuPremier && ajoute) break;
        }
        continue;
      }
      ParcourirCoursDesRessources({ressource}, domaineCours_.Semaines(), [&] {
        if (AjouterCours(options, parcourue, XiArticleCourant(XiCours), 0, 0)) ajoute = true;
        return ArretAuPremier && ajoute;
      });
    }
  }
}

bool TCoursDansGrillePlanning::Placer(TypeCoursDansGrille& g, uint32_t jour, uint32_t creneau, uint8_t, int32_t,
                                      bool) {
  g.Tranche = ligneRemplie_;
  // Without chaining, the columns are the slots of one day and the day filter does not apply.
  if (!enchaines_) {
    g.Debut = creneau;
    return true;
  }
  // The day comes as a working-day index, while joursPlanning_ is indexed by weekday, hence the
  // conversion before the bit test.
  const int32_t jourSemaine = TTempsVT::JoursOuvres().JourDIndice(jour);
  if (!((joursPlanning_ >> jourSemaine) & 1)) return false;
  // With 20 places per day, slot 5 of day index 2 starts at 45. Days that are not chosen still
  // count in this numbering. The floor of 1 keeps the multiplier from being zero.
  g.Debut = creneau + jour * std::max<uint32_t>(vt::PlacesParJour(), 1);
  return true;
}

}  // namespace vt
