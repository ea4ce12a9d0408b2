/*
 * Answers the search's questions from ordered maps held in memory. A fixture fills the world with
 * AjouterCours, Poser and Indisponible; the search then opens a transaction, asks Evaluer about
 * one course, and changes the courses through PlacerCours and DeposerCours, which split a course
 * through Separer when only some weeks move. A place is a single number, day times places per day
 * plus the place in the day, and NombrePlaces(), one past the last, stands for no place. An
 * evaluation copies its neighbours when built, so it must be rebuilt once courses have moved.
 */
#pragma once
// A small world of courses in memory for the place search: a grid of days
// and places, courses with their resources, unavailabilities of resources,
// and transactions that restore a copy of the courses. Its evaluation knows
// two kinds only (courses sharing a resource, unavailabilities); it serves
// the tests and the benchmark, which check the search, not the constraints.

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "solver/search/MondeRecherche.h"
#include "solver/search/Pilotes.h"
#include "solver/search/Semaines.h"

namespace vt::banc {

class TValeurMemoire : public TValeurPlace {
 public:
  explicit TValeurMemoire(int64_t v) : valeur(v) {}
  void Reinitialiser() override { valeur = 0; }
  // The higher value first.
  int32_t Comparer(const TValeurPlace& autre) const override {
    // The cast requires both values to come from this world, whose ValeurPlace creates
    // TValeurMemoire objects. With valeur 3, comparing against 5 answers 1 and against 2 answers
    // -1.
    const int64_t b = static_cast<const TValeurMemoire&>(autre).valeur;
    return b > valeur ? 1 : (b < valeur ? -1 : 0);
  }
  std::string Texte() const override { return std::to_string(valeur); }
  int64_t valeur;
};

// The resource links carry no weeks of their own; the analysis takes the course's potential weeks
// for them.
struct TCoursMemoire {
  TypeCoursRecherche c;
  std::vector<uint32_t> ressources;
};

class TMondeMemoire : public IMondeRecherche {
 public:
  TMondeMemoire(int32_t jours, int32_t placesParJour) : jours_(jours), placesParJour_(placesParJour) {}

  // ---- Fixture ----
  uint32_t AjouterCours(uint32_t duree, TypeDomaineHebdomadaire semaines, std::vector<uint32_t> ressources,
                        TypeFractionnement f = TypeFractionnement::NonFractionnable) {
    // The course starts without a place: on 6 days of 12 places the valid numbers are 0 to 71, and
    // it gets 72. Both week domains start equal and part only when a course is split.
    TCoursMemoire m;
    m.c.numero = prochain_++;
    m.c.duree = duree;
    m.c.domaineCours = semaines;
    m.c.domainePotentiel = semaines;
    m.c.nombreSemaines = uint32_t(NombreSemainesDomaine(semaines));
    m.c.fractionnement = f;
    m.c.etat = TypeEtatCours::EnEchec;
    m.c.place = NombrePlaces();
    m.ressources = std::move(ressources);
    cours_[m.c.numero] = m;
    return m.c.numero;
  }
  // Writes the place and state directly, with no split and no check for conflicts. The number must
  // come from AjouterCours, as operator[] would create a blank course for an unknown one.
  void Poser(uint32_t cours, uint32_t place, TypeEtatCours etat = TypeEtatCours::Pose) {
    cours_[cours].c.place = place;
    cours_[cours].c.etat = etat;
  }
  // The resource unavailable at the place on the weeks.
  void Indisponible(uint32_t ressource, uint32_t place, TypeDomaineHebdomadaire semaines) {
    // Repeated calls accumulate: weeks 1-10 and then 5-20 leave the place blocked on 1-20.
    indispos_[ressource][place] = recherche::Union(indispos_[ressource][place], semaines);
  }
  TCoursMemoire& Cours(uint32_t n) { return cours_.at(n); }
  const std::map<uint32_t, TCoursMemoire>& Tous() const { return cours_; }
  // Values of the free places by place number (0 when not given).
  std::map<uint32_t, int64_t> valeurs;
  // Only handed back by SemainesVerrouillees; neither placing nor evaluating here consults it.
  TypeDomaineHebdomadaire verrouillees;
  bool fractionnerFixes = false;
  // Rises with each transaction opened and falls once when it ends, so a test can check that it is
  // back to zero.
  int32_t transactionsOuvertes = 0;
  int32_t operationsOuvertes = 0;
  std::map<uint32_t, TypeRaisonEchec> raisons;
  // The resource held responsible for each reason written.
  std::map<uint32_t, uint32_t> ressourcesEchec;
  // What the failure analysis reads: the kind and maxima of a resource (a
  // resource not given is a teacher without maxima), the subjects' maxima
  // (per day, per week) and incompatible pairs, the public holidays by day.
  std::map<uint32_t, TypeRessourceAnalyse> ressources;
  // Limits and incompatible pairs serve the failure analysis alone; EvaluerPlace does not read
  // them.
  std::map<uint32_t, std::pair<uint32_t, uint32_t>> limitesMatieres;
  std::set<std::pair<uint32_t, uint32_t>> incompatibles;
  // Unlike the limits, holidays do block places, both in EvaluerPlace and in SemainesSansPlace.
  std::map<int32_t, TypeDomaineHebdomadaire> feries;
  // Links both ways between two resources (a class and its TD group).
  void Lier(uint32_t a, uint32_t b) {
    liens_[a].insert(b);
    liens_[b].insert(a);
  }
  // The reference stays valid while other resources are added, so maxima can be filled in through
  // it. A second call for the same number keeps them and resets only the number and kind.
  TypeRessourceAnalyse& Ressource(uint32_t n, TypeGenreRessource genre) {
    TypeRessourceAnalyse& r = ressources[n];
    r.numero = n;
    r.genre = genre;
    return r;
  }

  // ---- IMondeRecherche ----
  bool LireCours(uint32_t n, TypeCoursRecherche& c) override {
    auto i = cours_.find(n);
    if (i == cours_.end()) return false;
    c = i->second.c;
    return true;
  }
  std::vector<uint32_t> TousLesCours() override {
    std::vector<uint32_t> t;
    for (auto& [n, m] : cours_) t.push_back(n);
    return t;
  }
  // An empty list of states accepts any state. Results come in ascending course number.
  std::vector<uint32_t> FilsFiltres(uint32_t pere, const std::vector<TypeEtatCours>& etats) override {
    std::vector<uint32_t> t;
    for (auto& [n, m] : cours_)
      if (m.c.pere == pere && (etats.empty() || std::count(etats.begin(), etats.end(), m.c.etat))) t.push_back(n);
    return t;
  }
  TypeDomaineHebdomadaire SemainesVerrouillees() override { return verrouillees; }
  uint32_t NombrePlaces() override { return uint32_t(jours_ * placesParJour_); }
  uint32_t PlacesParJour() override { return uint32_t(placesParJour_); }

  // Holds a full copy of the courses and the next number. Ending without Valider restores both, so
  // numbers given out meanwhile are used again. Failure reasons and the fixture's other tables are
  // not copied and survive a rollback. When transactions are nested, the outer Annuler also undoes
  // what an inner one validated.
  class TTransaction : public ITransactionRecherche {
   public:
    TTransaction(TMondeMemoire& m) : m_(m), copie_(m.cours_), prochain_(m.prochain_) { ++m_.transactionsOuvertes; }
    ~TTransaction() override {
      if (!fini_) Annuler();
    }
    void Valider() override { Finir(); }
    void Annuler() override {
      // Replaces the records, so references taken from Cours() or held by an evaluation must not
      // be used afterwards.
      m_.cours_ = copie_;
      m_.prochain_ = prochain_;
      Finir();
    }

   private:
    void Finir() {
      if (!fini_) --m_.transactionsOuvertes;
      fini_ = true;
    }
    TMondeMemoire& m_;
    std::map<uint32_t, TCoursMemoire> copie_;
    uint32_t prochain_;
    bool fini_ = false;
  };
  std::unique_ptr<ITransactionRecherche> DebuterTransaction() override { return std::make_unique<TTransaction>(*this); }

  // If only some weeks of a splittable course are asked for, the others are split off first and n
  // keeps the placed ones. Placing 1-20 of a course on 1-52 leaves n on 1-20 and a new son on
  // 21-52 in the former state. A course that cannot be split is placed whole, whatever weeks were
  // asked.
  uint32_t PlacerCours(uint32_t n, uint32_t place, const TypeDomaineHebdomadaire& semaines) override {
    TCoursMemoire& m = cours_.at(n);
    const TypeDomaineHebdomadaire reste = recherche::Moins(m.c.domaineCours, semaines);
    if (!reste.EstVide() && m.c.Fractionnable()) Separer(n, reste);
    TCoursMemoire& p = cours_.at(n);
    p.c.place = place;
    p.c.etat = TypeEtatCours::Pose;
    return n;
  }
  // Answers the course actually deposed, which may not be n. Deposing 1-20 of a splittable course
  // on 1-52 sends a new son with 1-20 to APoser, while n stays placed on 21-52. Callers must read
  // deposees: a course that cannot be split is deposed on all its weeks.
  uint32_t DeposerCours(uint32_t n, const TypeDomaineHebdomadaire& semaines, bool,
                        TypeDomaineHebdomadaire& deposees) override {
    TCoursMemoire& m = cours_.at(n);
    uint32_t d = n;
    const TypeDomaineHebdomadaire garde = recherche::Moins(m.c.domaineCours, semaines);
    if (m.c.Fractionnable() && !garde.EstVide()) {
      // The deposed weeks go to a new son; the course keeps the others.
      d = Separer(n, recherche::Inter(m.c.domaineCours, semaines));
    }
    TCoursMemoire& x = cours_.at(d);
    x.c.etat = TypeEtatCours::APoser;
    x.c.place = NombrePlaces();
    deposees = x.c.domaineCours;
    return d;
  }

  class TEvaluation : public IEvaluationSynthese {
   public:
    TEvaluation(TMondeMemoire& m, uint32_t cours, TypeDomaineHebdomadaire semaines, uint32_t restriction)
        : m_(m), c_(m.cours_.at(cours)), semaines_(semaines) {
      // Last start that keeps the course within a day: 12 places and a duration of 2 give 10. A
      // course longer than the day gives a negative value, and the zone stays empty.
      const int32_t dernier = m.placesParJour_ - int32_t(c_.c.duree);
      // A restriction below NombrePlaces() is a place number and reduces the zone to that point;
      // with 12 places a day, 30 is day 2, place 6. Larger values mean the entire grid.
      if (restriction < m.NombrePlaces()) {
        const TypePointPlace p = Point(int32_t(restriction) / m.placesParJour_, int32_t(restriction) % m.placesParJour_);
        zone_ = ZoneCoins(p, p);
      } else if (dernier >= 0) {
        zone_ = ZoneCoins(Point(0, 0), Point(m.jours_ - 1, dernier));
      }
      // The courses that share a resource, read once.
      for (auto& [n, autre] : m.cours_) {
        // A father is skipped because its sons hold the real places, though it may still carry a
        // placed state copied when it was split.
        if (n == cours || !EstPlace(uint8_t(autre.c.etat)) || autre.c.EstPere()) continue;
        for (uint32_t r : autre.ressources)
          if (std::count(c_.ressources.begin(), c_.ressources.end(), r)) {
            voisins_.push_back(autre.c);
            // Stops at the first shared resource, so a course sharing several is listed once.
            break;
          }
      }
    }
    TypeZonePlaces Zone() const override { return zone_; }
    uint32_t NumeroPlace(const TypePointPlace& p) const override {
      return uint32_t(p.jour * m_.placesParJour_ + p.place);
    }
    void ChoisirSemaines(const TypePointPlace&, const TypeDomaineHebdomadaire& demandees,
                         TypeDomaineHebdomadaire& choisies) override {
      // The place plays no part in the choice, and the result can be empty.
      choisies = recherche::Inter(demandees, c_.c.domainePotentiel);
    }
    // The answer is true whatever is found; whether the place is possible must be read from d.
    bool EvaluerPlace(const TypePointPlace& p, TDiagnosticPlace& d) override {
      d.Reinitialiser();
      const uint32_t debut = NumeroPlace(p);
      const uint32_t fin = debut + c_.c.duree;
      for (const TypeCoursRecherche& v : voisins_) {
        // Cuts short only the search through neighbours; holidays and unavailabilities are still
        // added below.
        if (d.Arreter()) break;
        const uint32_t jourV = v.place / uint32_t(m_.placesParJour_);
        // Ranges are half-open: a course of 2 places at 22 covers 22 and 23, so a neighbour
        // starting at 24 does not collide.
        if (jourV != uint32_t(p.jour) || v.place >= fin || v.place + v.duree <= debut) continue;
        const TypeDomaineHebdomadaire w = recherche::Inter(v.domaineCours, semaines_);
        if (w.EstVide()) continue;
        const int32_t i = d.AjouterDiagnostic(0, DOccupe, w);
        // The index attaches the course in the way to the diagnostic just added.
        d.AjouterGenant(i, v.numero, 1, w);
      }
      if (auto f = m_.feries.find(p.jour); f != m_.feries.end()) {
        const TypeDomaineHebdomadaire w = recherche::Inter(f->second, semaines_);
        if (!w.EstVide()) d.AjouterDiagnostic(0, DJourFerie, w);
      }
      for (uint32_t r : c_.ressources) {
        auto it = m_.indispos_.find(r);
        if (it == m_.indispos_.end()) continue;
        // Each blocked place is reported separately: two blocked places under a course of 2 cause
        // two calls for the same resource.
        for (uint32_t q = debut; q < fin; ++q)
          if (auto j = it->second.find(q); j != it->second.end()) {
            const TypeDomaineHebdomadaire w = recherche::Inter(j->second, semaines_);
            if (!w.EstVide()) d.AjouterDiagnostic(0, DIndispoRessource, w);
          }
      }
      return true;
    }
    std::unique_ptr<TValeurPlace> ValeurPlace(const TypePointPlace& p) override {
      auto i = m_.valeurs.find(NumeroPlace(p));
      return std::make_unique<TValeurMemoire>(i == m_.valeurs.end() ? 0 : i->second);
    }

   private:
    TMondeMemoire& m_;
    // A reference into the world's map, not a copy: the evaluation must outlive neither the world
    // nor a rollback.
    const TCoursMemoire& c_;
    TypeDomaineHebdomadaire semaines_;
    TypeZonePlaces zone_ = ZoneVide();
    std::vector<TypeCoursRecherche> voisins_;
  };
  // Its two kinds are occupation kinds: the flag changes nothing.
  std::unique_ptr<IEvaluationSynthese> Evaluer(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                               uint32_t restriction, bool) override {
    // An unknown course gives null, which callers must test before use.
    if (!cours_.count(cours)) return nullptr;
    return std::make_unique<TEvaluation>(*this, cours, semaines, restriction);
  }

  TypeRaisonEchec RaisonEchec(uint32_t n) override {
    auto i = raisons.find(n);
    return i == raisons.end() ? TypeRaisonEchec::Indetermine : i->second;
  }
  void EcrireRaisonEchec(uint32_t n, TypeRaisonEchec r, uint32_t ressource) override {
    raisons[n] = r;
    ressourcesEchec[n] = ressource;
  }
  bool FractionnerFixes() override { return fractionnerFixes; }

  // Gathers, for each start that fits in a day, the weeks blocked by holidays and by the course's
  // resources; placed courses are ignored. On 6 days of 12 places, a duration of 2 gives 66
  // entries.
  TypeDomaineHebdomadaire SemainesSansPlace(uint32_t n, const TypeDomaineHebdomadaire& semaines) override {
    const TCoursMemoire& m = cours_.at(n);
    std::vector<TypeDomaineHebdomadaire> bloquees;
    for (int32_t j = 0; j < jours_; ++j)
      for (int32_t s = 0; s + int32_t(m.c.duree) <= placesParJour_; ++s) {
        TypeDomaineHebdomadaire b;
        if (auto f = feries.find(j); f != feries.end()) b = f->second;
        for (uint32_t r : m.ressources)
          for (uint32_t q = 0; q < m.c.duree; ++q) {
            auto it = indispos_.find(r);
            if (it == indispos_.end()) continue;
            if (auto k = it->second.find(uint32_t(j * placesParJour_ + s) + q); k != it->second.end())
              b = recherche::Union(b, k->second);
          }
        // A start without blockage is pushed too, as an empty domain, so the list has one entry
        // per start.
        bloquees.push_back(b);
      }
    return SemainesSansPlaceSelonBlocages(m.c, semaines, bloquees, fractionnerFixes);
  }
  void RessourcesDuCoursAnalyse(uint32_t n, const TypeDomaineHebdomadaire& semaines,
                                std::vector<TypeRessourceAnalyse>& r) override {
    r.clear();
    const TCoursMemoire& m = cours_.at(n);
    // The weeks asked for only decide whether the course counts; the links below then cover its
    // full potential domain, not the intersection.
    if (recherche::Inter(m.c.domainePotentiel, semaines).EstVide()) return;
    for (uint32_t q : m.ressources) {
      r.push_back(LireRessource(q));
      r.back().semainesLien = m.c.domainePotentiel;
    }
  }
  void RessourcesLieesAnalyse(uint32_t q, std::vector<TypeRessourceAnalyse>& liees) override {
    // The resource itself comes first, followed by its direct links.
    liees.assign(1, LireRessource(q));
    if (auto i = liens_.find(q); i != liens_.end())
      for (uint32_t l : i->second) liees.push_back(LireRessource(l));
  }
  bool SontRessourcesLiees(uint32_t a, uint32_t b) override {
    // Only direct links count: linking a to b and a to c does not link b to c.
    auto i = liens_.find(a);
    return i != liens_.end() && i->second.count(b);
  }
  void CoursDeLaRessourceAnalyse(uint32_t q, const TypeDomaineHebdomadaire& semaines,
                                 std::vector<uint32_t>& t) override {
    t.clear();
    for (auto& [n, m] : cours_) {
      // A placed course counts on the weeks it occupies, an unplaced one on those it could take.
      const TypeDomaineHebdomadaire w = EstPlace(uint8_t(m.c.etat)) ? m.c.domaineCours : m.c.domainePotentiel;
      if (!m.c.EstPere() && std::count(m.ressources.begin(), m.ressources.end(), q) &&
          !recherche::Inter(w, semaines).EstVide())
        t.push_back(n);
    }
  }
  void IndisponibilitesRessource(uint32_t q, std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>>& t) override {
    t.clear();
    if (auto i = indispos_.find(q); i != indispos_.end()) t.assign(i->second.begin(), i->second.end());
  }
  void JoursFeries(uint32_t, const TypeDomaineHebdomadaire& semaines,
                   std::vector<TypeDomaineHebdomadaire>& parJour) override {
    // One entry per grid day, empty where there is no holiday, so callers can index it by day.
    parJour.assign(std::size_t(jours_), TypeDomaineHebdomadaire{});
    for (auto& [j, w] : feries)
      if (j >= 0 && j < jours_) parJour[std::size_t(j)] = recherche::Inter(w, semaines);
  }
  void LimitesMatiere(uint32_t matiere, uint32_t& maxJour, uint32_t& maxSemaine) override {
    auto i = limitesMatieres.find(matiere);
    // A subject without an entry answers 0 for both maxima.
    maxJour = i == limitesMatieres.end() ? 0 : i->second.first;
    maxSemaine = i == limitesMatieres.end() ? 0 : i->second.second;
  }
  bool MatieresIncompatibles(uint32_t a, uint32_t b) override {
    // Looked up both ways, so a test need enter a pair only once, in either order.
    return incompatibles.count({a, b}) || incompatibles.count({b, a});
  }

  void DebuterOperation(uint8_t) override { ++operationsOuvertes; }
  void TerminerOperation() override { --operationsOuvertes; }

 private:
  // Moves the weeks to a new son of the course's father (made when the
  // course had none); answers the new son, in the course's former state.
  uint32_t Separer(uint32_t n, const TypeDomaineHebdomadaire& semaines) {
    // n keeps its number and the remaining weeks. Splitting 21-52 off a lone course 1 on 1-52
    // creates father 2 with 1-52 and no place, then son 3 on 21-52, and leaves course 1 as a son
    // on 1-20. Splitting a son again reuses its father.
    TCoursMemoire& m = cours_.at(n);
    if (m.c.pere == 0) {
      // Copied before n is linked or reduced, so the father keeps the full set of weeks.
      TCoursMemoire pere = m;
      pere.c.numero = prochain_++;
      pere.c.parente = TypeParenteCours::CoursPere;
      pere.c.place = NombrePlaces();
      m.c.pere = pere.c.numero;
      m.c.parente = TypeParenteCours::CoursFils;
      cours_[pere.c.numero] = pere;
    }
    TCoursMemoire& c = cours_.at(n);
    // Copied after the link is set, so the new son inherits the father along with the state and
    // place.
    TCoursMemoire fils = c;
    fils.c.numero = prochain_++;
    // Taken without filtering, so the weeks must lie within the course's own; both callers ensure
    // this.
    fils.c.domaineCours = semaines;
    fils.c.nombreSemaines = uint32_t(NombreSemainesDomaine(semaines));
    c.c.domaineCours = recherche::Moins(c.c.domaineCours, semaines);
    c.c.nombreSemaines = uint32_t(NombreSemainesDomaine(c.c.domaineCours));
    // A fixed course's parts can go on their own weeks only; a mobile one's
    // keep choosing among the family's.
    if (!c.c.mobile) {
      fils.c.domainePotentiel = fils.c.domaineCours;
      c.c.domainePotentiel = c.c.domaineCours;
    }
    cours_[fils.c.numero] = fils;
    return fils.c.numero;
  }

  TypeRessourceAnalyse LireRessource(uint32_t q) const {
    auto i = ressources.find(q);
    if (i != ressources.end()) return i->second;
    TypeRessourceAnalyse r;
    r.numero = q;
    return r;
  }

  int32_t jours_, placesParJour_;
  std::map<uint32_t, std::set<uint32_t>> liens_;
  // Starts at 1 because a pere of 0 means that a course has no father.
  uint32_t prochain_ = 1;
  // Inserting into a std::map leaves references to other entries valid, which Separer relies on
  // while it adds courses.
  std::map<uint32_t, TCoursMemoire> cours_;
  std::map<uint32_t, std::map<uint32_t, TypeDomaineHebdomadaire>> indispos_;
};

}  // namespace vt::banc
