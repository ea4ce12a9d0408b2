// The courses and tranches of a timetable grid: one resource (or student)
// over a week domain or a month, its days, weeks or days of the month.

#include <algorithm>
#include <bit>

#include "base/temps/Jours.h"
#include "data/cours/EnregistrementCours.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "database/xi/Xi.h"
#include "foundation/calendar/Calendrier.h"
#include "printing/product/rules/ContenuGrilleVT.h"

namespace vt {

namespace {

uint8_t GrilleAImprimer(const TOptionsImprimableGrille& options) {
  const auto* emploi = dynamic_cast<const TOptionsImprimableEmploi*>(&options);
  return emploi ? emploi->GrilleAImprimer : kGrilleSemaineUnique;
}

}  // namespace

// The values pushed here are the ones Placer writes into a course's Tranche: working-day indices,
// week numbers or days of the month. Change both together, or courses no longer fall in a listed
// tranche.
void TCoordsUtilesEmploi::ListerTranches(const TOptionsImprimableGrille& options, std::vector<int32_t>& tranches) {
  tranches.clear();
  switch (GrilleAImprimer(options)) {
    case kGrilleSemaineUnique:
    case kGrilleSemainesIdentiques:
    case kGrilleParSemaine:
      for (uint32_t j : options.RenduGrille.JoursUtiles) tranches.push_back(int32_t(j));
      break;
    case kGrilleSemainesEnLignes:
      // Clearing the lowest set bit on each turn lists the weeks in rising order: bits 3 and 5 set
      // give 3, then 5.
      for (uint64_t s = Domaine.Semaines(); s; s &= s - 1) tranches.push_back(std::countr_zero(s));
      break;
    case kGrilleParMois: {
      // The constructor leaves the month at 0 when weeks are given, and such a grid gets no
      // tranche here.
      if (Periode < 1) break;
      const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
      const auto& utiles = options.RenduGrille.JoursUtiles;
      if (utiles.empty()) break;
      // Just the smallest and largest shown indices matter here: a working day between the two
      // gets its tranche even if JoursUtiles does not hold it.
      const int32_t premierJour = ouvres.JourDIndice(*std::min_element(utiles.begin(), utiles.end()));
      const int32_t dernierJour = ouvres.JourDIndice(*std::max_element(utiles.begin(), utiles.end()));
      // The month's first and last days within the school year.
      int32_t annee = 0, mois = 0, premier = 0, dernier = 0;
      TMethodesCalendrier::DecomposerMois(Periode, TTempsVT::PremiereDate(), annee, mois, premier, dernier);
      for (int32_t d = premier; d <= dernier; ++d) {
        const int32_t jour = TJourVT::JourDeLaDate(EncoderDate(annee, mois, d));
        if (ouvres.EstJourOuvre(jour) && jour >= premierJour && jour <= dernierJour) tranches.push_back(d);
      }
      break;
    }
    default: break;
  }
}

// The weeks must be settled before the coordinates are built, because weeks as lines copy them.
// Other grids receive empty weeks, which makes their horaires the places of a single day.
TCoursDansGrilleEmploi::TCoursDansGrilleEmploi(bool grilleEtudiant, uint8_t periode,
                                               const TypeDomaineHebdomadaire& semaines, bool semainesEnLignes,
                                               const TTableauIndices& ressources, uint32_t ressource)
    : TCoursDansGrilleVT(semaines), ressource_(ressource) {
  GrilleEtudiant = grilleEtudiant;
  ressources_.Copier(ressources);
  // The month is kept only when no weeks are given, and its weeks then become those of the
  // courses.
  if (semaines.EstVide()) {
    periode_ = periode;
    domaineCours_ = DomaineDuMois(periode);
  }
  if (semainesEnLignes)
    FixerCoordonnees(std::make_unique<TCoordsUtilesEmploi>(domaineCours_, 0));
  else
    FixerCoordonnees(std::make_unique<TCoordsUtilesEmploi>(DomaineVide, periode_));
}

// Narrows the weeks to the one of the current block when the tranche fixes it, so that colours,
// texts and lesson number speak of that week and not of the whole grid.
void TCoursDansGrilleEmploi::DomaineCours(const TOptionsImprimableGrille& options,
                                          TypeDomaineHebdomadaire& semaines) {
  switch (GrilleAImprimer(options)) {
    case kGrilleSemainesEnLignes:
      semaines = DomaineVide;
      semaines.Inclure(Tranche());
      break;
    case kGrilleParMois: {
      // The week of the date: the month's year and month, the tranche's day.
      semaines = DomaineVide;
      int32_t annee = 0, mois = 0;
      TMethodesCalendrier::AnneeEtMois(periode_, TTempsVT::PremiereDate(), annee, mois);
      int32_t semaine = 0, jour = 0;
      // Goes back from the block's date to its week, the reverse of the date computed in Placer.
      // The day is returned too but has no use here.
      TMethodesCalendrier::SemaineEtJour(TTempsVT::PremiereDate(), EncoderDate(annee, mois, Tranche()), semaine,
                                         jour);
      semaines.Inclure(semaine);
      break;
    }
    default: semaines = domaineCours_;
  }
}

void TCoursDansGrilleEmploi::Remplir(const TOptionsImprimableGrille& options, bool arretAuPremier) {
  ArretAuPremier = arretAuPremier;
  bool ajoute = false;
  // The walk of each resource stops at its first course added when asked;
  // the filling then stops too, one course being all it was asked for.
  const uint8_t grille = GrilleAImprimer(options);
  // Each resource is prepared once, before any walk, so the relations read for a teacher or room
  // serve again for every week walked.
  std::vector<TypeRessourceParcourue> parcourues;
  for (int32_t i = 1; i <= ressources_.Nombre(); ++i) parcourues.push_back(RessourceParcourue(ressources_.Element(i)));
  auto parcourir = [&](uint64_t semaines, int32_t semaineCourante) {
    for (const TypeRessourceParcourue& r : parcourues) {
      if (ArretAuPremier && ajoute) break;
      if (r.AvecSemainesParCours) {
        // Its courses are those of its relations read for the walk.
        for (const auto& [cours, semainesCours] : r.SemainesParCours) {
          // This test is on the walked weeks, which may be a single one, while AjouterCours tests
          // the resource against all the weeks of the grid.
          if (!(semainesCours & semaines)) continue;
          if (AjouterCours(options, r, cours, grille, semaineCourante)) ajoute = true;
          if (ArretAuPremier && ajoute) break;
        }
        continue;
      }
      ParcourirCoursDesRessources({r.Numero}, semaines, [&] {
        if (AjouterCours(options, r, XiArticleCourant(XiCours), grille, semaineCourante)) ajoute = true;
        return ArretAuPremier && ajoute;
      });
    }
  };
  // These grids are walked week by week, so a course held in weeks 3 and 5 can give two blocks,
  // one for each. The other grids take all the weeks in one pass, with 0 as a week that Placer's
  // timetable placement leaves unread.
  if (grille == kGrilleSemainesEnLignes || grille == kGrilleParMois) {
    for (uint64_t s = domaineCours_.Semaines(); s && !(ArretAuPremier && ajoute); s &= s - 1) {
      const int32_t w = std::countr_zero(s);
      parcourir(uint64_t(1) << w, w);
    }
  } else {
    parcourir(domaineCours_.Semaines(), 0);
  }
}

}  // namespace vt
