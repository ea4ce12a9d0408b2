/*
 * Turns a course into a prepared evaluation and puts it to use: searching its best place, listing
 * the occupants of a place, or filling the stores of values and diagnostics. Ownership runs one
 * way: the master moves into the context and the context into the evaluation, which then receives
 * the constraints. The week evaluators of a mobile course point back into the evaluation, from
 * which they read the wanted number of weeks and the place's values during a search. The entry
 * routines set up the master first, because it is given away when the evaluation is built. The
 * domain reaches this code through the two callbacks installed at the end.
 */
#include "solver/engine/Evaluateur.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "base/parametres/ParametresDemiPension.h"
#include "base/temps/Grille.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/acces/AccesCours.h"
#include "domain/acces/GardeCalcul.h"
#include "domain/placement/MeilleurePlace.h"
#include "domain/placement/Semaines64.h"
#include "foundation/services/Resultat.h"

namespace vt {

namespace {
using D = TypeDomaineHebdomadaire;
// Counts weeks as set bits; week w is bit w of the mask, so an array that starts at week 1 is
// indexed by bit number less one.
int32_t Nombre(const D& d) { return std::popcount(d.Semaines()); }
bool EstPlaceEtatEvaluateur(TypeEtatCours e) { return e == TypeEtatCours::Impose || e == TypeEtatCours::Pose; }

// A son's former weeks are those it keeps first when it moves.
D SemainesMobiles(const TypeCoursXi& c) {
  // Any other course gets an empty set, so its former-week count is 0 at each place and that
  // criterion never separates two candidates.
  return Parente(c) == TypeParenteCours::CoursFils ? c.domaineCours.semaines : DomaineVide;
}

TypeClassesContraintes Toutes(const std::vector<TypeGenreContrainte>& exclues) {
  TypeClassesContraintes r;
  // Walking the enumeration rather than the exclusions keeps the order of examination, whatever
  // order the exclusions come in. NombreGenresContraintes must match the enumeration, since the
  // counter is cast straight to a kind.
  for (int i = 0; i < NombreGenresContraintes; ++i) {
    const auto g = TypeGenreContrainte(i);
    if (std::find(exclues.begin(), exclues.end(), g) == exclues.end()) r.push_back(&ClasseContrainte(g));
  }
  return r;
}
}  // namespace

// ---- Evaluators -------------------------------------------------------------------------------

std::unique_ptr<TEvaluation> TEvaluateur::Evaluer(uint32_t cours, std::unique_ptr<TContexteMaster> master,
                                                  int32_t duree) {
  // Zero means the course's own length, read from the base; another duration evaluates the course
  // as if it had that length.
  if (duree == 0) {
    TypeCoursXi c{};
    TCours::Lire(cours, c);
    duree = int32_t(c.duree);
  }
  // Both virtual calls take ownership, so the caller's master is gone from here on; whatever is
  // needed from it must be read before.
  auto evaluation = CreerEvaluation(CreerContexte(cours, std::move(master), duree));
  PreparerEvaluation(*evaluation);
  return evaluation;
}

void TEvaluateur::PreparerEvaluation(TEvaluation& evaluation) {
  // Held until the return, so it spans the discovery of the cousins and the preparation of each
  // constraint.
  const TGardePreparation preparation;
  TContexteEvalCours& contexte = evaluation.Contexte();
  // The cousins are emptied by the discovery (PreparerCours), the first to
  // write them: the kinds' needs below only mark relations.
  bool autresSemaines = false;
  // The |= calls the hook of each kind concerned even when the answer is already true. A
  // short-circuiting || would skip the marks that later kinds put on relations.
  for (const TypeClasseContrainte* c : classes_)
    if (c->cousins && c->enregistrerBesoins) autresSemaines |= c->enregistrerBesoins(&contexte);
  // Must come before PreparerCours: the discovery of the cousins has to know by then whether weeks
  // outside the evaluated ones are needed.
  contexte.LireAutresSemaines(autresSemaines);
  PreparerCours(contexte);
  // The constraints are added in the order of the list, which is therefore the order in which a
  // place is examined.
  for (const TypeClasseContrainte* c : classes_) {
    if (!c->creer) continue;
    std::unique_ptr<TContrainteEval> contrainte = c->creer();
    // A constraint that answers false has nothing to say about this course; it is destroyed at the
    // end of the turn and costs nothing per place.
    if (contrainte->Preparer(contexte)) evaluation.AjouterContrainte(std::move(contrainte));
  }
}

TEvaluateurCours::TEvaluateurCours() : TEvaluateur(Toutes({})) {}

std::unique_ptr<TEvaluateurCours> TEvaluateurCours::CreerSansClasses(const std::vector<TypeGenreContrainte>& exclues) {
  return std::make_unique<TEvaluateurCours>(Toutes(exclues));
}

std::unique_ptr<TEvaluateurCours> TEvaluateurCours::CreerOccupation() {
  return std::make_unique<TEvaluateurCours>(TypeClassesContraintes{
      &ClasseContrainte(TypeGenreContrainte::SuperpositionCours), &ClasseContrainte(TypeGenreContrainte::PicOccupation)});
}

std::unique_ptr<TContexteEvalCours> TEvaluateurCours::CreerContexte(uint32_t cours,
                                                                    std::unique_ptr<TContexteMaster> master,
                                                                    int32_t duree) {
  // The run's master is nearly always of the class itself: its type is
  // compared before the search through the hierarchy, once per evaluation.
  const TContexteMaster* m = master.get();
  // The null test comes first because typeid on a null pointer's target throws. A master of a
  // derived class fails the exact comparison and is accepted by the dynamic_cast.
  if (!m || (typeid(*m) != typeid(TContexteMasterVT) && !dynamic_cast<const TContexteMasterVT*>(m)))
    Nouveau<TResultatBaseContexteIncorrect>(true, false, nullptr)->Lever();
  return std::make_unique<TContexteEvalCours>(std::move(master), duree, cours);
}

std::unique_ptr<TEvaluation> TEvaluateurCours::CreerEvaluation(std::unique_ptr<TContexteEvalCours> contexte) {
  return std::make_unique<TEvaluationCours>(std::move(contexte));
}

// ---- Course evaluation ------------------------------------------------------------------------

TEvaluationCours::TEvaluationCours(std::unique_ptr<TContexteEvalCours> contexte)
    : TEvaluation(std::move(contexte)) {}

std::unique_ptr<TDiagnosticPlace> TEvaluationCours::CreerDiagnostic() {
  return std::make_unique<TDiagnosticPlaceCours>(Contexte().Semaines());
}

// The evaluators of the base come first. The two added here keep the address of nombreVoulu_ and a
// reference to this evaluation, so they must not outlive it.
void TEvaluationCours::EvaluateursDomaine(TypeEvaluateurs& liste) {
  TEvaluation::EvaluateursDomaine(liste);
  const TypeCoursXi& c = Contexte().CopieCours();
  if (!c.coursMobile) return;
  liste.push_back(std::make_unique<TEvaluateurDomaineMobile>(uint32_t(c.nombreSemaines), SemainesMobiles(c),
                                                             &nombreVoulu_));
  liste.push_back(std::make_unique<TEvaluateurDomaineMeilleurePlace>(*this));
}

uint32_t TEvaluateurDomaineMobile::Limite() const noexcept {
  const uint32_t v = voulu_ ? *voulu_ : 0;
  // For a course of 10 weeks, a wanted number of 4 gives 4, while 0 (no search running) or 15
  // gives 10.
  return v > 0 && v < nombreSemaines_ ? v : nombreSemaines_;
}

// Only the size of the set decides. With a limit of 4, a set of 3 weeks accepts, 4 ends the choice
// and 5 refuses.
TypeAcceptationSemaine TEvaluateurDomaineMobile::AccepterSemaine(int, bool, const D& choisies) {
  const uint32_t n = uint32_t(Nombre(choisies)), limite = Limite();
  if (n == limite) return ChoixTermine;
  return n > limite ? SemaineRefusee : SemaineAcceptee;
}

void TEvaluationCours::ValeursParSemaine(const TypePointPlace& place, const D& semaines, TypeValeursSemaines& v) {
  if (!valeur_) valeur_ = std::make_unique<TValeurPlaceCours>();
  TValeurPlaceCours& valeur = *valeur_;
  ValeurPlace(place, valeur, false);
  // A copy, so the corrections below leave the totals held by valeur_ as they were. Weeks outside
  // the given set keep their plain total.
  v = valeur.Totaux();
  const auto& premieres = valeur.Ligne(LVPremieresSemaines);
  const auto& secondes = valeur.Ligne(LVSecondesSemaines);
  // Each turn clears the lowest set bit. Bit 0 must be clear in the mask, or the index would wrap
  // below zero.
  for (uint64_t m = semaines.Semaines(); m; m &= m - 1) {
    const auto i = std::size_t(std::countr_zero(m) - 1);
    // A week with 1 in the second row and 0 in the first gains 1000; the reverse loses 1000. The
    // difference is widened to 64 bits before it is multiplied.
    AjouterAuCumul(v[i], 1000 * (int64_t(secondes[i]) - premieres[i]));
  }
}

namespace {

// The score of one place. The defaults describe "nothing found": impossible and without weeks, so
// any possible place beats them. The total is costly and is filled only when a comparison or a
// table asks for it.
struct Candidat {
  bool impossible = true;
  int32_t nombre = 0;
  int32_t nombreMobiles = 0;
  int64_t total = 0;
  bool totalCalcule = false;
  int32_t preference = 0;
  int64_t distance = 0;
  TypePointPlace point = PointHorsGrille();
  D semaines;
  TypeValeursSemaines valeurs{};
};

// Nearest to the lunch break when courses gather around it, else earliest.
int64_t DistanceDemiPension(int32_t place, int32_t duree) {
  const TParametresDemiPension* p = ParametresDemiPensionDe(NetBaseApplication(0));
  // Without grouping the place itself serves as distance, so the smaller number, the earlier
  // place, wins.
  if (!p || !p->RegroupementAutourDP) return place;
  const int64_t m = p->PlaceDemiJournee;
  // Measures from the nearer end of the course. With the break at 5 and a duration of 2, place 3
  // ends at 5 and gives 0, place 5 gives 0, place 6 gives 1.
  return std::min(std::abs(m - place), std::abs(m - place - duree));
}

}  // namespace

bool TEvaluationCours::MeilleurePlace(const D& semaines, uint32_t nombreVoulu, const TypeTablesMeilleurePlace& tables,
                                      D& semainesTrouvees, TypePointPlace& place, const std::set<uint32_t>& preferees,
                                      bool repli) {
  // Puts the wanted number back to 0 on every exit, exceptions included. Left set, it would go on
  // limiting the choice of weeks of a mobile course after the search.
  struct Remise {
    uint32_t& n;
    ~Remise() { n = 0; }
  } remise{nombreVoulu_};
  nombreVoulu_ = nombreVoulu;
  TContexteEvalCours& ctx = Contexte();
  const TypeCoursXi& cours = ctx.CopieCours();
  // A course that is not placed has no current place: p0 is then off the grid, which also rules
  // out the second choice of weeks below.
  const TypePointPlace p0 =
      EstPlaceEtatEvaluateur(Etat(cours)) ? ctx.Master().PointDePlace(int64_t(cours.place)) : PointHorsGrille();
  const D mobiles = SemainesMobiles(cours);

  auto total = [this](Candidat& c) {
    if (!c.totalCalcule) {
      ValeursParSemaine(c.point, c.semaines, c.valeurs);
      c.total = 0;
      // Sums over the chosen weeks only, although the array holds a value for the others too.
      for (uint64_t m = c.semaines.Semaines(); m; m &= m - 1) c.total += c.valeurs[std::size_t(std::countr_zero(m) - 1)];
      c.totalCalcule = true;
    }
    return c.total;
  };
  // The first criterion that differs decides; a tie keeps the earlier place.
  auto meilleur = [&](Candidat& a, Candidat& b) {
    // Possibility outranks everything: a possible place with no week beats an impossible one with
    // 10.
    if (a.impossible != b.impossible) return !a.impossible;
    if (a.nombre != b.nombre) return a.nombre > b.nombre;
    if (a.nombreMobiles != b.nombreMobiles) return a.nombreMobiles > b.nombreMobiles;
    // Totals are worked out only once the counts above are equal, which spares most of the cost of
    // valuing places that lose earlier.
    if (const int64_t ta = total(a), tb = total(b); ta != tb) return ta > tb;
    if (a.preference != b.preference) return a.preference > b.preference;
    return a.distance < b.distance;
  };

  Candidat best;
  best.distance = ctx.ZoneGrille().nombrePlaces;
  // The starting candidate has no place to value, so its total is declared known, at 0, to keep
  // the comparison from valuing a point off the grid.
  best.totalCalcule = true;
  TypeParcoursZone parcours;
  DebuterParcours(parcours, ctx.ZoneEvaluation());
  // With no week asked, no place is tried and the tables are left unwritten.
  while (!semaines.EstVide() && PointSuivant(parcours)) {
    const TypePointPlace p = parcours.point;
    D choisies, bloquees;
    ChoisirSemaines(p, semaines, choisies, bloquees, false);
    // Tried again in fallback mode only when the first choice found some weeks but too few: 6 of
    // 10 wanted is retried, 0 is not.
    if (repli && !choisies.EstVide() && !EstHorsGrille(p0) && uint32_t(Nombre(choisies)) < nombreVoulu) {
      ChoisirSemaines(p, semaines, choisies, bloquees, true);
      // The fallback found nothing, so all the weeks asked are reported as blocked at this place.
      if (choisies.EstVide()) bloquees = semaines;
    }
    if (tables.choisies) tables.choisies->Ecrire(p, choisies);
    if (tables.bloquees) tables.bloquees->Ecrire(p, bloquees);
    Candidat c;
    // A place is impossible when one of its chosen weeks is also blocked; with no chosen week it
    // counts as possible.
    c.impossible = (choisies.Semaines() & bloquees.Semaines()) != 0;
    c.nombre = Nombre(choisies);
    c.nombreMobiles = Nombre(Domaine64(choisies.Semaines() & mobiles.Semaines()));
    const uint32_t numero = uint32_t(ctx.Master().NumeroDePlace(p));
    // A preferred place scores 2 even when it is also the current one, which alone scores 1.
    c.preference = preferees.count(numero) ? 2 : p == p0 ? 1 : 0;
    c.distance = DistanceDemiPension(p.place, ctx.Duree());
    c.point = p;
    c.semaines = choisies;
    if (meilleur(c, best)) best = c;
    if (tables.valeurs) {
      // The comparison may have been settled without the total; without this call the table would
      // receive zeros.
      total(c);
      tables.valeurs->Ecrire(p, c.valeurs);
    }
  }
  // The caller must go by this answer: a possible place without weeks still sets the place while
  // the result is false.
  const bool trouve = best.nombre > 0 && !best.impossible;
  place = best.impossible ? PointHorsGrille() : best.point;
  semainesTrouvees = best.semaines;
  return trouve;
}

// ---- Entry routines ---------------------------------------------------------------------------

std::unique_ptr<TEvaluation> EvaluerCoursSurZone(uint32_t cours, const D& semaines,
                                                 const TypeClassesContraintes* classes, const TypeZonePlaces& zone,
                                                 int32_t nombrePlaces, int32_t placesParJour) {
  // 50 places at 10 per day give 5 days; an incomplete last day is dropped, and 0 places per day
  // gives 0 days instead of a division by zero.
  const int32_t jours = placesParJour > 0 ? nombrePlaces / placesParJour : 0;
  auto master = std::make_unique<TContexteMasterVT>(jours, semaines, placesParJour);
  master->FixerZone(zone);
  auto evaluateur = classes ? std::make_unique<TEvaluateurCours>(*classes) : TEvaluateurCours::CreerSansClasses({});
  return evaluateur->Evaluer(cours, std::move(master), 0);
}

void OccupantsDeLaPlace(uint32_t cours, int32_t place, int32_t nombrePlaces, int32_t placesParJour,
                        TypeNumerosEtDomaines& liste) {
  liste.Vider();
  const int32_t jours = placesParJour > 0 ? nombrePlaces / placesParJour : 0;
  auto master = std::make_unique<TContexteMasterVT>(jours, DomainePlein, placesParJour);
  // Both restrictions must be set before Evaluer, which discovers the cousins.
  master->RestreindreAPlace(place);
  master->LimiterCousinsALaZone();
  // Taken now because master is empty once moved into Evaluer.
  const TypePointPlace p = master->PointDePlace(place);
  // The evaluator holds nothing but its kinds: one per thread serves every call.
  thread_local const std::unique_ptr<TEvaluateurCours> occupation = TEvaluateurCours::CreerOccupation();
  auto evaluation = occupation->Evaluer(cours, std::move(master), 0);
  evaluation->OccupationsALaPlace(p, liste);
}

std::unique_ptr<TEvaluation> EvaluerCoursAvecParametres(uint32_t cours, int32_t jours, int32_t placesParJour,
                                                        const TypeParametresEvaluation& parametres,
                                                        uint32_t coursExclu,
                                                        const std::vector<TypeGenreContrainte>& exclues,
                                                        const D& semaines) {
  auto evaluateur = TEvaluateurCours::CreerSansClasses(exclues);
  auto master = std::make_unique<TContexteMasterVT>(jours, semaines, placesParJour);
  master->FixerParametres(parametres);
  // A number of 0, or one that does not exist in the base, adds no temporary placement.
  if (coursExclu && TCours::Existe(coursExclu)) master->AjouterPlacementsTemporaires({coursExclu}, semaines);
  return evaluateur->Evaluer(cours, std::move(master), 0);
}

void RemplirValeursEtDiagnostics(TValPlaces& valeurs, TEvaluation& evaluation, TDiagnostics* diagnostics,
                                 const TypeParametresEvaluation& parametres) {
  // Set on the class and not on v, so it must precede the first valuation; the weights are not put
  // back on return.
  TValeurPlaceCours::DefinirPoids(parametres[7], parametres[6], 500, parametres[8]);
  TContexteEvalCours& ctx = evaluation.Contexte();
  const D run = ctx.Semaines();
  TDiagnosticPlaceCours d(run);
  TValeurPlaceCours v;
  // Looks among the relations of the context first and reads the base only for one not found
  // there; 0 when both fail.
  auto ressource = [&ctx](uint32_t relation) -> uint32_t {
    for (const TRelationCoursVT* r : ctx.Relations())
      if (r->numero == relation) return r->relation.ressource;
    TypeRelationCoursXi r{};
    return TRelationCours::Lire(relation, r) ? r.ressource : 0;
  };
  std::array<int32_t, 55> totaux{};
  TypeParcoursZone parcours;
  DebuterParcours(parcours, ctx.ZoneGrille());
  while (PointSuivant(parcours)) {
    const TypePointPlace p = parcours.point;
    const uint32_t n = uint32_t(ctx.Master().NumeroDePlace(p));
    // A refused place gets the off-grid symptom on all the evaluated weeks and no values.
    if (!evaluation.EvaluerPlace(p, d, false)) {
      valeurs.AjouterSymptome(n, run, 0, 0, diagnostics, false, DHorsGrille);
      continue;
    }
    for (int32_t i = 0; i < d.Nombre(); ++i) {
      const TypeDiagnostic& r = d.Diagnostic(i);
      valeurs.AjouterSymptome(n, r.semaines, r.relation, r.relation ? ressource(r.relation) : 0, diagnostics,
                              r.relation != 0, r.symptome);
    }
    evaluation.ValeurPlace(p, v, false);
    // Shifted by one so that the index is the week number: week 1 lands in entry 1 and entry 0
    // stays 0.
    std::copy(v.Totaux().begin(), v.Totaux().end(), totaux.begin() + 1);
    valeurs.AjouterValeurs(n, totaux, run);
  }
}

namespace {
// A local static is built at first use, so tracing works even while other static objects are being
// initialised.
TypeSortieDebogage& SortieDebogage() {
  static TypeSortieDebogage sortie;
  return sortie;
}
void Envoyer(const std::string& ligne) {
  if (SortieDebogage())
    SortieDebogage()(ligne);
  else
    std::fprintf(stderr, "%s\n", ligne.c_str());
}
}  // namespace

void InstallerSortieDebogage(TypeSortieDebogage sortie) { SortieDebogage() = std::move(sortie); }

// Cuts at carriage returns and drops the line feed that follows: "a\r\nb" sends "a" then "b", and
// "a\r\n" sends "a" then an empty line. A line feed alone does not cut the text.
void TraceDebogage(const std::string& texte) {
  if (texte.find('\r') == std::string::npos) {
    Envoyer(texte);
    return;
  }
  std::size_t debut = 0;
  for (;;) {
    const std::size_t fin = texte.find('\r', debut);
    std::string ligne = texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
    if (!ligne.empty() && ligne.front() == '\n') ligne.erase(0, 1);
    Envoyer(ligne);
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
}

// ---- Installation into the domain's port ------------------------------------------------------

namespace {

std::unique_ptr<TEvaluation> EvaluationDuPort(uint32_t cours, const D& semaines, bool sansJoursFeries,
                                              uint32_t nombrePlaces) {
  const int32_t parJour = int32_t(PlacesParJour());
  // Less than one full day of places gives no evaluation, so callers must handle null. The sign is
  // tested before the unsigned cast, which would turn a negative number into a huge one.
  if (parJour <= 0 || nombrePlaces < uint32_t(parJour)) return nullptr;
  std::vector<TypeGenreContrainte> exclues;
  if (sansJoursFeries) exclues.push_back(TypeGenreContrainte::JourFerie);
  return EvaluerCoursAvecParametres(cours, int32_t(nombrePlaces) / parJour, parJour, ParametresEvaluationParDefaut(),
                                    0, exclues, semaines);
}

}  // namespace

void InstallerEvaluateurPlacement() {
  TypePortEvaluateur port;
  port.RemplirValeursEtDiagnostics = [](uint32_t cours, const D& semaines, int32_t, bool joursFeriesAutorises,
                                        TValPlaces* valeurs, TDiagnostics* diagnostics) {
    if (!valeurs || semaines.EstVide()) return;
    TGardeCalcul garde;
    // Allowing public holidays means leaving out the JourFerie constraint, hence the flag passed
    // as it is.
    if (auto e = EvaluationDuPort(cours, semaines, joursFeriesAutorises, valeurs->NombrePlaces()))
      RemplirValeursEtDiagnostics(*valeurs, *e, diagnostics, ParametresEvaluationParDefaut());
  };
  port.Chercher = [](TypeRechercheMeilleurePlace& q, uint32_t& place, D& semaines) {
    TGardeCalcul garde;
    const uint32_t n = uint32_t(q.possibles.size());
    auto e = EvaluationDuPort(q.cours, q.semaines, false, n);
    // A null evaluation also casts to null, so one test covers both cases; the outputs and the
    // caller's tables are then untouched.
    auto* evaluation = dynamic_cast<TEvaluationCours*>(e.get());
    if (!evaluation) return false;
    TContexteMaster& master = evaluation->Contexte().Master();
    TypeDomaineParPlace bloquees, choisies;
    // Both tables need the grid's dimensions before the search writes into them.
    bloquees.Initialiser(master.ZoneGrille());
    choisies.Initialiser(master.ZoneGrille());
    TypePointPlace point;
    const std::set<uint32_t> preferees(q.placesOccupees.begin(), q.placesOccupees.end());
    // The tables go in the order values, blocked, chosen; the null first one avoids valuing each
    // place just to fill a table.
    const bool trouve = evaluation->MeilleurePlace(q.semaines, q.semainesRequises, {nullptr, &bloquees, &choisies},
                                                   semaines, point, preferees, false);
    // What the choice of weeks found at each tried place narrows the
    // caller's tables.
    TypeParcoursZone parcours;
    DebuterParcours(parcours, evaluation->Contexte().ZoneEvaluation());
    while (PointSuivant(parcours)) {
      const uint32_t k = uint32_t(master.NumeroDePlace(parcours.point));
      // The caller's two tables may differ in size, so a place must fit in both.
      if (k >= n || k >= q.impossibles.size()) continue;
      q.impossibles[k] = Domaine64(q.impossibles[k].Semaines() | bloquees.Lire(parcours.point).Semaines());
      // Blocked weeks are added and possible weeks only removed: possible weeks 1 to 4 with 3 to 6
      // chosen leave 3 and 4. Places outside the evaluation zone keep their entries.
      q.possibles[k] = Domaine64(q.possibles[k].Semaines() & choisies.Lire(parcours.point).Semaines());
    }
    place = uint32_t(master.NumeroDePlace(point));
    return trouve;
  };
  InstallerPortEvaluateur(std::move(port));
}

}  // namespace vt
