/*
 * Finds which limit keeps a failed course from being placed, and which resource carries that
 * limit. AnalyserEchec first takes out the weeks that no start place can serve, and blames
 * unavailabilities if that already settles the matter. Otherwise TAnalyseRessources goes through
 * the course's resources. For each one it counts what the linked resources hold week by week,
 * merges those counts into one record, and compares the record with the places, hour maxima and
 * days on offer. The weeks found impossible for one resource are withdrawn before the next is
 * examined, so the order of the resources matters. The working vectors are members refilled for
 * each resource, so their contents last only until the next one.
 */
#include "solver/search/AnalyseEchec.h"

#include <algorithm>
#include <bit>

#include "domain/placement/ParcoursSemaines.h"
#include "solver/search/Semaines.h"

namespace vt {

using recherche::Inter;
using recherche::Moins;

namespace {

using R = TypeRaisonEchec;

// Reasons are gathered as bits of a 32-bit mask, so each value of the enumeration used here must
// stay below 32. The values also rank the reasons, since the lowest bit set is the one reported.
constexpr uint32_t Bit(R r) { return 1u << uint32_t(r); }

int32_t Jours(uint64_t masque) { return std::popcount(masque); }

using Stats = TypeStatistiquesRessource;

// Adds b's hours and mobile hours, in total and per week, to a's: the
// course's hours and its subject's are summed the same way.
void AjouterHeures(Stats& a, const Stats& b, int64_t Stats::*total, int64_t Stats::*totalMobiles,
                   std::array<int32_t, 52> Stats::*semaine, std::array<int32_t, 52> Stats::*mobilesSemaine) {
  a.*total += b.*total;
  a.*totalMobiles += b.*totalMobiles;
  for (std::size_t i = 0; i < 52; ++i) {
    (a.*semaine)[i] += (b.*semaine)[i];
    (a.*mobilesSemaine)[i] += (b.*mobilesSemaine)[i];
  }
}

void AjouterHeures(Stats& a, const Stats& b) {
  AjouterHeures(a, b, &Stats::heures, &Stats::heuresMobiles, &Stats::heuresSemaine, &Stats::mobiles);
}

// Kept apart from the general hours so that Fusionner can pick different groups for the subject's
// figures than for the hours.
void AjouterMatiere(Stats& a, const Stats& b) {
  AjouterHeures(a, b, &Stats::heuresMatiere, &Stats::heuresMobilesMatiere, &Stats::matiere, &Stats::mobilesMatiere);
}

// Days are a mask: a day taken through two resources is one day.
void AjouterJours(TypeStatistiquesRessource& a, const TypeStatistiquesRessource& b) {
  // The total is rebuilt from the merged masks, not summed. Days 0 and 1 joined with days 1 and 2
  // give three days, not four. The mobile figures are added, as a course not yet placed has no day
  // to compare.
  a.jours = 0;
  a.semainesMobilesJours += b.semainesMobilesJours;
  for (std::size_t i = 0; i < 52; ++i) {
    a.joursPris[i] |= b.joursPris[i];
    a.joursMobiles[i] += b.joursMobiles[i];
    a.jours += Jours(a.joursPris[i]);
  }
}

}  // namespace

// Starts from all the weeks to place and strikes out those that some start place serves, so an
// empty list of places returns them all. Take weeks 1 to 3, one place blocked in 1 and 2, another
// in 2 and 3: a splittable course lacks only week 2, while a fixed course fits at neither and
// lacks all three.
TypeDomaineHebdomadaire SemainesSansPlaceSelonBlocages(const TypeCoursRecherche& c,
                                                       const TypeDomaineHebdomadaire& semaines,
                                                       const std::vector<TypeDomaineHebdomadaire>& bloqueesParPlace,
                                                       bool fractionnerFixes) {
  const TypeDomaineHebdomadaire aPlacer = Inter(c.domainePotentiel, semaines);
  TypeDomaineHebdomadaire sansPlace = aPlacer;
  if (c.Fractionnable()) {
    for (const TypeDomaineHebdomadaire& b : bloqueesParPlace) {
      if (sansPlace.EstVide()) break;
      sansPlace = Inter(sansPlace, b);
    }
    return sansPlace;
  }
  const int32_t dehors = fractionnerFixes ? NombreSemainesDomaine(Moins(c.domainePotentiel, semaines)) : 0;
  for (const TypeDomaineHebdomadaire& b : bloqueesParPlace) {
    if (sansPlace.EstVide()) break;
    const TypeDomaineHebdomadaire libres = Moins(aPlacer, b);
    // A mobile course needing two of weeks 1 to 3 fits at a place blocked only in week 1, which
    // frees 2 and 3. A place blocked in 2 and 3 leaves one week, too few, so it frees nothing and
    // week 1 stays without place. A fixed course is all or nothing: the first place that fits
    // empties the result.
    const bool tient =
        c.mobile ? NombreSemainesDomaine(libres) + dehors >= int32_t(c.nombreSemaines) : libres == aPlacer;
    if (tient) sansPlace = Moins(sansPlace, libres);
  }
  return sansPlace;
}

// ---- Statistics of the resources --------------------------------------------------------

TAnalyseRessources::TAnalyseRessources(IMondeRecherche& monde, const TypeCoursRecherche& cours,
                                       const TypeDomaineHebdomadaire& semaines, bool fractionnerFixes)
    : monde_(monde),
      cours_(cours),
      aPlacer_(Inter(cours.domainePotentiel, semaines)),
      dehors_(Moins(cours.domainePotentiel, semaines)),
      rigide_(!cours.Fractionnable() && !cours.mobile && !fractionnerFixes) {
  parJour_ = int32_t(monde.PlacesParJour());
  // Stays at 0 when a day has no places, which avoids the division; Analyser then gives up at
  // once.
  jours_ = parJour_ > 0 ? int32_t(monde.NombrePlaces()) / parJour_ : 0;
  if (cours.matiere != 0) monde.LimitesMatiere(cours.matiere, maxJourMatiere_, maxSemaineMatiere_);
  std::vector<TypeDomaineHebdomadaire> parJour;
  monde.JoursFeries(cours.numero, aPlacer_, parJour);
  // Holidays come by day but are kept by place, at day * parJour_ + slot, so that unavailabilities
  // can be merged into copies of the same table.
  feries_.assign(std::size_t(std::max(jours_ * parJour_, 0)), TypeDomaineHebdomadaire{});
  for (int32_t j = 0; j < jours_ && std::size_t(j) < parJour.size(); ++j)
    for (int32_t s = 0; s < parJour_; ++s) feries_[std::size_t(j * parJour_ + s)] = Inter(parJour[std::size_t(j)], aPlacer_);
  // One empty record, so that Statistiques has something to return before any resource is
  // analysed.
  magasin_.emplace_back();
}

void TAnalyseRessources::MarquerIndisponibilites(uint32_t ressource, std::vector<TypeDomaineHebdomadaire>& parPlace) {
  monde_.IndisponibilitesRessource(ressource, indisponibles_);
  for (const auto& [place, semaines] : indisponibles_)
    if (place < parPlace.size()) parPlace[place] = recherche::Union(parPlace[place], Inter(semaines, aPlacer_));
}

// Fills the record of one linked resource. It relies on vus_, which Construire clears once for the
// whole set of linked resources and not between two calls.
void TAnalyseRessources::Compter(const TypeRessourceAnalyse& l, TypeStatistiquesRessource& s) {
  s = TypeStatistiquesRessource{};
  s.horsParties = !l.EstPartie();
  s.ressource = l.numero;
  const uint32_t nombrePlaces = uint32_t(jours_ * parJour_);
  monde_.CoursDeLaRessourceAnalyse(l.numero, aPlacer_, coursRessource_);
  for (uint32_t k : coursRessource_) {
    // A course met through two linked resources counts once, with the first.
    if (k == cours_.numero || std::find(vus_.begin(), vus_.end(), k) != vus_.end()) continue;
    vus_.push_back(k);
    TypeCoursRecherche x;
    if (!monde_.LireCours(k, x) || x.EstPere()) continue;
    // Subject 0 means none, so two courses without a subject do not count as sharing one.
    const bool memeMatiere = cours_.matiere != 0 && x.matiere == cours_.matiere;
    const bool incompatible =
        cours_.matiere != 0 && x.matiere != 0 && monde_.MatieresIncompatibles(cours_.matiere, x.matiere);
    const int32_t duree = int32_t(x.duree);
    if (EstPlace(uint8_t(x.etat))) {
      const TypeDomaineHebdomadaire w = Inter(x.domaineCours, aPlacer_);
      if (x.place >= nombrePlaces || w.EstVide()) continue;
      const int32_t jour = int32_t(x.place) / parJour_;
      // The mask has 64 bits: a course on a later day still counts in hours but marks no day, as a
      // larger shift would be undefined.
      const uint64_t bit = jour < 64 ? uint64_t{1} << jour : 0;
      const int64_t n = NombreSemainesDomaine(w);
      s.heures += duree * n;
      if (memeMatiere) s.heuresMatiere += duree * n;
      PourChaqueSemaine(w, [&](int semaine) {
        const std::size_t i = std::size_t(semaine - 1);
        s.places[i] += duree;
        s.heuresSemaine[i] += duree;
        if (memeMatiere) s.matiere[i] += duree;
        if (incompatible) s.joursPris[i] |= bit;
      });
    } else if (x.mobile) {
      const TypeDomaineHebdomadaire w = Inter(x.domainePotentiel, aPlacer_);
      if (w.EstVide()) continue;
      // The total counts the weeks the course must hold, but the weekly figures below count it in
      // every week it might take. With a duration of 2, 3 weeks to hold and 10 possible, the total
      // gets 6 and each of the ten weeks gets 2. AnalyserRessource must therefore not expect the
      // weeks to add up to the total.
      s.heuresMobiles += int64_t(duree) * x.nombreSemaines;
      if (memeMatiere) s.heuresMobilesMatiere += int64_t(duree) * x.nombreSemaines;
      if (incompatible) s.semainesMobilesJours += x.nombreSemaines;
      PourChaqueSemaine(w, [&](int semaine) {
        const std::size_t i = std::size_t(semaine - 1);
        s.mobiles[i] += duree;
        if (memeMatiere) s.mobilesMatiere[i] += duree;
        if (incompatible) ++s.joursMobiles[i];
      });
    }
  }
  // A day whose longest free stretch is shorter than the course is taken.
  bloquees_ = feries_;
  MarquerIndisponibilites(l.numero, bloquees_);
  const int32_t duree = int32_t(cours_.duree);
  PourChaqueSemaine(aPlacer_, [&](int semaine) {
    const std::size_t i = std::size_t(semaine - 1);
    for (int32_t j = 0; j < jours_ && j < 64; ++j) {
      int32_t suite = 0, plusLongue = 0;
      for (int32_t p = 0; p < parJour_; ++p) {
        // A blocked slot resets the run. In a day of 8 slots with slot 3 blocked, the runs are 3
        // and 4 long, so a course of 5 finds the day taken and a course of 4 does not.
        suite = bloquees_[std::size_t(j * parJour_ + p)].Contient(semaine) ? 0 : suite + 1;
        plusLongue = std::max(plusLongue, suite);
      }
      if (plusLongue < duree) s.joursPris[i] |= uint64_t{1} << j;
    }
    s.jours += Jours(s.joursPris[i]);
  });
}

void TAnalyseRessources::Construire(const TypeRessourceAnalyse& r) {
  monde_.RessourcesLieesAnalyse(r.numero, liees_);
  // The resource itself must come first: a course shared with a linked resource is then credited
  // to it, and its record is the one at the front when there is nothing to merge.
  auto soi = std::find_if(liees_.begin(), liees_.end(), [&](const TypeRessourceAnalyse& l) { return l.numero == r.numero; });
  if (soi == liees_.end()) liees_.insert(liees_.begin(), r);
  else std::rotate(liees_.begin(), soi, soi + 1);

  vus_.clear();
  magasin_.resize(liees_.size());
  for (std::size_t i = 0; i < liees_.size(); ++i) Compter(liees_[i], magasin_[i]);

  // The places lost to the resource: public holidays, its unavailabilities
  // and, for a TD group or an option, those of its class.
  perdues_ = feries_;
  MarquerIndisponibilites(r.numero, perdues_);
  if (r.EstPartie())
    for (const TypeRessourceAnalyse& l : liees_)
      if (l.genre == TypeGenreRessource::Classe) MarquerIndisponibilites(l.numero, perdues_);
  // Counts lost places per week. The table was built by union, so a slot lost both to a holiday
  // and to an unavailability counts once.
  perduesSemaine_.fill(0);
  for (const TypeDomaineHebdomadaire& p : perdues_) PourChaqueSemaine(p, [&](int w) { ++perduesSemaine_[std::size_t(w - 1)]; });

  if (magasin_.size() > 1) Fusionner(r);
}

// The resource's own figures, with those of the resources that are not
// parts; then, figure by figure, the TD groups and options from the fullest
// down, each one only when it is linked to all those already taken: parts
// of one partition run in parallel and never add up.
void TAnalyseRessources::Fusionner(const TypeRessourceAnalyse& r) {
  TypeStatistiquesRessource m;
  m.horsParties = !r.EstPartie();
  m.ressource = r.numero;
  pris_.clear();
  candidats_.clear();
  for (std::size_t i = 0; i < magasin_.size(); ++i) {
    const TypeStatistiquesRessource& s = magasin_[i];
    if (s.horsParties || s.ressource == r.numero) {
      AjouterHeures(m, s);
      AjouterMatiere(m, s);
      AjouterJours(m, s);
      for (std::size_t w = 0; w < 52; ++w) m.places[w] += s.places[w];
      pris_.push_back(i);
    } else {
      candidats_.push_back(i);
    }
  }
  // Checks against everything taken so far for the current figure, including the records taken
  // unconditionally above.
  const auto lieATous = [&](std::size_t i) {
    for (std::size_t t : prisGenre_)
      if (!monde_.SontRessourcesLiees(magasin_[i].ressource, magasin_[t].ressource)) return false;
    return true;
  };
  // Each figure restarts from pris_, so a group retained for the hours does not limit the choice
  // made for the subject or the days.
  const auto prendre = [&](auto&& total, auto&& ajouter) {
    // The walk's order among equals (no stable sort: it would allocate).
    std::sort(candidats_.begin(), candidats_.end(), [&](std::size_t a, std::size_t b) {
      const auto ta = total(magasin_[a]), tb = total(magasin_[b]);
      return ta != tb ? ta > tb : a < b;
    });
    prisGenre_ = pris_;
    for (std::size_t i : candidats_)
      if (lieATous(i)) {
        ajouter(magasin_[i]);
        prisGenre_.push_back(i);
      }
  };
  prendre([](const TypeStatistiquesRessource& s) { return s.heures; },
          [&](const TypeStatistiquesRessource& s) { AjouterHeures(m, s); });
  prendre([](const TypeStatistiquesRessource& s) { return s.heuresMatiere; },
          [&](const TypeStatistiquesRessource& s) { AjouterMatiere(m, s); });
  prendre([](const TypeStatistiquesRessource& s) { return s.jours; },
          [&](const TypeStatistiquesRessource& s) { AjouterJours(m, s); });
  // Places are chosen afresh each week, as the fullest group may change. If parallel groups hold 4
  // and 6 places in week 1, then 5 and 2 in week 2, the weeks add 6 and 5.
  PourChaqueSemaine(aPlacer_, [&](int semaine) {
    const std::size_t w = std::size_t(semaine - 1);
    prendre([w](const TypeStatistiquesRessource& s) { return s.places[w]; },
            [&](const TypeStatistiquesRessource& s) { m.places[w] += s.places[w]; });
  });
  // Only now may the separate records go, since every choice above reads them by index.
  magasin_.resize(1);
  magasin_.front() = m;
}

// Returns true only for a reason that settles the failure. Even when it returns false, it may have
// removed from restantes the weeks this resource makes impossible.
bool TAnalyseRessources::AnalyserRessource(const TypeRessourceAnalyse& r, TypeDomaineHebdomadaire& restantes,
                                           TypeRaisonEchec& raison) {
  const TypeDomaineHebdomadaire& lien = r.semainesLien;
  // The weeks the course still needs of this resource.
  int64_t besoin;
  if (cours_.Fractionnable()) {
    besoin = 1;
  } else if (cours_.mobile) {
    // Weeks that do not involve this resource are used up first. A course of 10 weeks with 2
    // outside the period and 5 not linked to the resource needs it for 3; if the unlinked weeks
    // suffice, the resource cannot be to blame.
    besoin = std::max<int64_t>(1, int64_t(cours_.nombreSemaines) - NombreSemainesDomaine(dehors_));
    const int64_t horsLien = NombreSemainesDomaine(Moins(aPlacer_, lien));
    if (horsLien >= besoin) return false;
    besoin -= horsLien;
  } else {
    besoin = NombreSemainesDomaine(Inter(aPlacer_, lien));
  }
  const TypeDomaineHebdomadaire analysees = Inter(restantes, lien);
  if (analysees.EstVide()) return false;

  // What a week can hold: the daily maximum over the working days, or the
  // weekly maximum when that is tighter.
  const auto capacite = [&](uint32_t maxJour, uint32_t maxSemaine, R parJour, R parSemaine, R& pourquoi) {
    // A result of 0 means no limit. With 6 hours a day over 5 days, a weekly maximum of 35 leaves
    // 30 and the daily reason; one of 30 gives the weekly reason, which wins ties.
    int64_t c = int64_t(maxJour) * jours_;
    pourquoi = parJour;
    if (maxSemaine != 0 && (c == 0 || c >= int64_t(maxSemaine))) {
      c = maxSemaine;
      pourquoi = parSemaine;
    }
    return c;
  };
  R raisonR, raisonM = R::DebordementMMJ;
  const int64_t capR = capacite(r.maxHeuresJour, r.maxHeuresSemaine, R::DebordementMHJ, R::DebordementMHH, raisonR);
  const bool eleves = r.DeGenreEleves();
  const int64_t capM =
      eleves ? capacite(maxJourMatiere_, maxSemaineMatiere_, R::DebordementMMJ, R::DebordementMMH, raisonM) : 0;

  Construire(r);
  const TypeStatistiquesRessource& s = magasin_.front();
  const int64_t duree = cours_.duree, placesSemaine = int64_t(jours_) * parJour_;
  int64_t libreR = 0, libreM = 0, libreJ = 0;
  int64_t mobilesR = s.heuresMobiles, mobilesM = s.heuresMobilesMatiere, mobilesJ = s.semainesMobilesJours;
  // The mobile demand of a week beyond what the week can spare is not
  // counted against the other weeks.
  const auto retrancher = [](int64_t& mobiles, int64_t demande, int64_t libre) {
    // A week with a demand of 10 and room for 6 takes 4 off the mobile total. The minimum keeps
    // the cut within the week's own demand if the room were negative.
    if (demande > libre) mobiles -= std::min(demande, demande - libre);
  };
  bool possible = false;
  uint32_t trouvees = 0;
  TypeDomaineHebdomadaire impossibles;
  PourChaqueSemaine(analysees, [&](int semaine) {
    const std::size_t i = std::size_t(semaine - 1);
    const int32_t joursPris = Jours(s.joursPris[i]);
    R pourquoi = R::Indetermine;
    // The first test met names the week's reason. With 40 places, 30 held and 8 lost, a course of
    // 3 needs 41 and the week is impossible.
    if (s.places[i] + perduesSemaine_[i] + duree > placesSemaine) pourquoi = R::PasAssezPlacesDisponibles;
    else if (capR != 0 && s.heuresSemaine[i] + duree > capR) pourquoi = raisonR;
    else if (capM != 0 && s.matiere[i] + duree > capM) pourquoi = raisonM;
    else if (eleves && joursPris >= jours_) pourquoi = R::TropDeCoursMemeMatiere;
    if (pourquoi != R::Indetermine) {
      impossibles.Inclure(semaine);
      trouvees |= Bit(pourquoi);
      return;
    }
    possible = true;
    if (capR != 0) {
      libreR += capR - s.heuresSemaine[i];
      retrancher(mobilesR, s.mobiles[i], capR - s.heuresSemaine[i]);
    }
    if (capM != 0) {
      libreM += capM - s.matiere[i];
      retrancher(mobilesM, s.mobilesMatiere[i], capM - s.matiere[i]);
    }
    if (eleves) {
      libreJ += jours_ - joursPris;
      retrancher(mobilesJ, s.joursMobiles[i], jours_ - joursPris);
    }
  });
  if (possible) {
    // Weeks that pass one by one may still fall short together. With a maximum of 30 and two weeks
    // holding 28 and 27, 5 hours are free; a course of 2 needed for 3 weeks asks for 6.
    if (capR != 0 && libreR < mobilesR + duree * besoin) trouvees |= Bit(raisonR);
    if (capM != 0 && libreM < mobilesM + duree * besoin) trouvees |= Bit(raisonM);
    if (eleves && libreJ < mobilesJ + besoin) trouvees |= Bit(R::TropDeCoursMemeMatiere);
  }
  restantes = Moins(restantes, impossibles);
  // A lack of places or days in some weeks only narrows the search, unless the course is rigid or
  // no week remains. An hour maximum exceeded is enough by itself.
  const bool decisive = restantes.EstVide() || (rigide_ && !impossibles.EstVide()) ||
                        (capR != 0 && (trouvees & Bit(raisonR))) || (capM != 0 && (trouvees & Bit(raisonM)));
  if (!decisive || trouvees == 0) return false;
  // The zero test above matters here: an empty mask would give 32, which is no reason.
  raison = R(std::countr_zero(trouvees));
  return true;
}

// The weeks are taken by value, as they shrink from one resource to the next while the caller's
// set stays whole.
bool TAnalyseRessources::Analyser(TypeDomaineHebdomadaire restantes, TypeRaisonEchec& raison, uint32_t& ressource) {
  if (jours_ <= 0 || parJour_ <= 0) return false;
  monde_.RessourcesDuCoursAnalyse(cours_.numero, restantes, ressources_);
  for (const TypeRessourceAnalyse& r : ressources_) {
    if (r.genre == TypeGenreRessource::Groupe || r.groupeDeSalles) continue;
    if (AnalyserRessource(r, restantes, raison)) {
      ressource = r.numero;
      return true;
    }
    if (restantes.EstVide()) break;
  }
  return false;
}

// ---- The analysis -----------------------------------------------------------------------

bool AnalyserEchec(IMondeRecherche& monde, uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                   bool fractionnerFixes) {
  const TGardePositionMonde position(monde);
  TypeCoursRecherche c;
  if (!monde.LireCours(cours, c)) return false;
  const TypeDomaineHebdomadaire aPlacer = Inter(c.domainePotentiel, semaines);
  const TypeDomaineHebdomadaire sansPlace = Inter(monde.SemainesSansPlace(cours, semaines), aPlacer);
  // A course that must have every week at one place fails on any week
  // without place; one that can spread its weeks only when no week has any.
  const bool rigide = !c.Fractionnable() && !c.mobile && !fractionnerFixes;
  // Without the test for emptiness, a course with no week to place would compare equal to its
  // empty set of blocked weeks and be blamed on unavailabilities.
  const bool fatal = rigide ? !sansPlace.EstVide() : (!aPlacer.EstVide() && sansPlace == aPlacer);
  if (fatal) {
    // Resource 0 is written because no single resource is held responsible at this stage.
    monde.EcrireRaisonEchec(cours, TypeRaisonEchec::TropDIndisponibilites, 0);
    return true;
  }
  const TypeDomaineHebdomadaire restantes = Moins(aPlacer, sansPlace);
  // Reached with nothing left only when there was no week to place at all; no reason is written
  // then.
  if (restantes.EstVide()) return false;
  TAnalyseRessources analyse(monde, c, semaines, fractionnerFixes);
  TypeRaisonEchec raison = TypeRaisonEchec::Indetermine;
  uint32_t ressource = 0;
  if (!analyse.Analyser(restantes, raison, ressource)) return false;
  monde.EcrireRaisonEchec(cours, raison, ressource);
  return true;
}

}  // namespace vt
