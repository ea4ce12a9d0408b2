/*
 * Manages rooms and room groups, and replaces a group by concrete rooms in placed courses.
 * Settings are changed by reading the whole record, altering one field and writing it back after
 * the checks. The generation works in passes: it lists the courses still on the group, chooses a
 * room for each from week-by-week occupation grids, and puts any course it displaces back on the
 * group for a later pass. Week sets travel throughout as 64-bit masks. Fathers are brought into
 * line with their sons during the passes and once more at the end.
 */
#include "services/impl/ImplServiceVT_Salle.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "base/product/RegistresProduit.h"
#include "base/temps/Grille.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/cours/EnregistrementCours.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/libelles/SupLibelles.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/transactions/ResultatsBase.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/occupation/Occupation.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/RefusAppels.h"

namespace vt {

using G = TypeGenreRessource;

namespace {

constexpr uint64_t MasqueSalle = TypeDomaineHebdomadaire::MasqueSemaines;
// Bounds both the rooms kept from the caller's list and the candidates read by the choice.
constexpr size_t CandidatsMaximum = 100;
// Each pass displaces only courses that start later in the day than the
// course that takes their room, so passes end; this bounds them all the same.
constexpr int PassesMaximum = 1000;

// Bit k stands for week k and bit 0 is unused, so weeks 3 and 4 together are 0x18. The range test
// also keeps the shift below 64.
bool Contient(uint64_t semaines, uint32_t k) { return k >= 1 && k <= 52 && ((semaines >> k) & 1u) != 0; }
uint64_t Semaine(uint32_t k) { return uint64_t(1) << k; }
// Strips flags such as BitIndispo, so a place that is unavailable but holds no course gives 0.
uint32_t ValeurOccupation(uint32_t code) { return code & MasqueValeurOccupation; }

TypeDomaineHebdomadaire Domaine(uint64_t semaines) { return TypeDomaineHebdomadaire::DepuisEntier64(semaines & MasqueSalle); }

bool EstFils(const TypeCoursXi& c) { return Parente(c) == TypeParenteCours::CoursFils; }
bool EstPere(const TypeCoursXi& c) { return Parente(c) == TypeParenteCours::CoursPere; }
// Placed at a place of the course table's grid.
bool EstPlaceSurGrille(const TypeCoursXi& c) {
  // The course table's own number of places is the limit when there is such a table, and the
  // general grid's otherwise.
  if (!EstPlace(c.etat)) return false;
  TNetCours* cours = TableCours(BaseCourante());
  return c.place < (cours ? cours->NombrePlaces() : NombrePlaces());
}
uint64_t SemainesCours(const TypeCoursXi& c) { return c.domaineCours.semaines.Semaines() & MasqueSalle; }

TypeRelationCoursXi LireRelation(uint32_t relation) {
  TypeRelationCoursXi r{};
  TRelationCours::Lire(relation, r);
  return r;
}

// The weeks of the course's relations to the resource, all ranks together.
uint64_t SemainesRelations(uint32_t ressource, uint32_t cours) {
  TCardinalDynArray liste;
  RelationsRessourceCours(ressource, cours, liste);
  uint64_t s = 0;
  for (uint32_t n : liste) s |= LireRelation(n).semaines;
  return s & MasqueSalle;
}

// A room's occupation on one day of the grid, week by week: the placed
// courses that hold it (fathers aside: their sons hold the places) and its
// unavailabilities. The course being given a room is left out.
class TGrilleJourSalle {
 public:
  // Row 0 of the 53 is left unused so that a week number indexes its row directly. Everything
  // starts at 0, which reads as free.
  TGrilleJourSalle(uint32_t salle, uint32_t debutJour, uint32_t places, uint64_t semaines, uint32_t exclu)
      : debut_(debutJour), places_(places), codes_(53 * size_t(places), 0) {
    TCardinalDynArray relations;
    TRelationCours::RelationsDeLaRessource(salle, relations);
    for (uint32_t n : relations) {
      const TypeRelationCoursXi r = LireRelation(n);
      // Without this the course would find itself in a room it already has and take that room for
      // occupied.
      if (r.cours == exclu) continue;
      TypeCoursXi x{};
      if (!TCours::Lire(r.cours, x) || EstPere(x) || !EstPlaceSurGrille(x)) continue;
      // A place is held only in weeks common to the relation, the course and the request.
      const uint64_t s = r.semaines & SemainesCours(x) & semaines;
      // A length of 0 still takes one place. Places outside the day are dropped, and writing the
      // course number keeps the flags already on the place.
      for (uint32_t k = 1; k <= 52; ++k)
        if (Contient(s, k))
          for (uint32_t p = x.place; p < x.place + std::max<uint32_t>(x.duree, 1); ++p)
            if (Dans(p)) codes_[Indice(k, p)] = (codes_[Indice(k, p)] & ~MasqueValeurOccupation) | r.cours;
    }
    for (uint32_t n : DisponibilitesDeLaRessourceSurDomaine(salle, semaines)) {
      TypeDisponibiliteXi d{};
      if (!XiLireDans(XiDisponibiliteRessource, n, &d) || d.Genre != uint8_t(TypeGenreDisponibilite::GRDisponibilite))
        continue;
      // A record is the run of places from its first to its last, across the
      // ends of days, as the occupation grid reads it: this day's share.
      const uint64_t premiere = std::max<uint64_t>(d.PlaceDebut, debut_);
      // With a day of 10 places starting at 20, a record running from 15 to 23 marks 20 to 23. A
      // record that misses the day gives a first place after the last and is skipped.
      const uint64_t derniere = std::min<uint64_t>(d.PlaceFin, uint64_t(debut_) + places_ - 1);
      if (premiere > derniere) continue;
      for (uint32_t k = 1; k <= 52; ++k)
        if (Contient(d.Domaine & semaines, k))
          for (uint64_t p = premiere; p <= derniere; ++p) codes_[Indice(k, uint32_t(p))] |= BitIndispo;
    }
  }
  // Outside weeks 1 to 52 or outside the day the answer is 0, the same as free, so callers may ask
  // beyond the day's end.
  uint32_t Code(uint32_t semaine, uint32_t place) const {
    return semaine >= 1 && semaine <= 52 && Dans(place) ? codes_[Indice(semaine, place)] : 0;
  }

 private:
  bool Dans(uint32_t p) const { return p >= debut_ && p < debut_ + places_; }
  size_t Indice(uint32_t k, uint32_t p) const { return size_t(k) * places_ + (p - debut_); }
  uint32_t debut_, places_;
  std::vector<uint32_t> codes_;
};

}  // namespace

// For each candidate the requested weeks are walked in ascending order until one is blocked,
// adding up a score on the way. The result is compared with the best after every week, so a run
// that stops early still counts for the weeks it reached.
TypeChoixSalle ChoisirSalleDuGroupe(const TypeCoursAPourvoir& cours, uint64_t semaines,
                                    const std::vector<TypeCandidatSalle>& candidats,
                                    const std::function<int32_t(uint32_t voisin, uint32_t semaine)>& bonusVoisin) {
  TypeChoixSalle meilleur;
  const uint32_t ppj = std::max<uint32_t>(cours.placesParJour, 1);
  // With 10 places a day, place 23 gives a day from 20 to 30. A length of 3 ends the span at 26,
  // while a length of 9 is cut at 30.
  const uint32_t debutJour = cours.place / ppj * ppj, finJour = debutJour + ppj;
  const uint32_t finSpan = std::min(cours.place + std::max<uint32_t>(cours.duree, 1), finJour);
  for (size_t i = 0; i < candidats.size() && i < CandidatsMaximum; ++i) {
    const TypeCandidatSalle& c = candidats[i];
    // A candidate without an occupation function reads as free everywhere.
    auto code = [&](uint32_t k, uint32_t p) { return c.code ? c.code(k, p) : 0u; };
    uint64_t pris = 0;
    int64_t score = 0;
    for (uint32_t k = 1; k <= 52; ++k) {
      if (!Contient(semaines, k)) continue;
      // Only an occupied first place rules the week out, and it ends the run. A course sitting
      // later in the span does not: it can be displaced by LibererSalle. Hence a displaced course
      // starts after the one taking its room, which is what makes the passes end.
      if (ValeurOccupation(code(k, cours.place)) != 0) break;
      int64_t s = 0;
      // Staying in a room the course already has in the week before or after outweighs the other
      // terms computed here.
      if ((k > 1 && Contient(c.semainesDejaUtilisees, k - 1)) || (k < 52 && Contient(c.semainesDejaUtilisees, k + 1)))
        s += 1000;
      // Rewards a course that leaves no gap before it, either at the start of the day or right
      // behind another course.
      if (cours.place == debutJour || ValeurOccupation(code(k, cours.place - 1)) != 0) s += 400;
      bool libre = true;
      // Counts the free places up to the first occupied one: 1 for each, or -10 if the room is
      // unavailable there. Unavailability therefore lowers the score but does not exclude the
      // room. Four places with one unavailable give 3 - 10 = -7.
      for (uint32_t p = cours.place; p < finSpan; ++p) {
        const uint32_t x = code(k, p);
        if (ValeurOccupation(x) != 0) {
          libre = false;
          break;
        }
        s += (x & BitIndispo) ? -10 : 1;
      }
      // The same reward for leaving no gap after the course, given only when the whole span is
      // free.
      if (libre && (finSpan == finJour || ValeurOccupation(code(k, finSpan)) != 0)) s += 400;
      // Walks back over free places to the nearest earlier course of the day and asks the bonus
      // for that one alone.
      for (uint32_t p = cours.place; p > debutJour; --p)
        if (const uint32_t voisin = ValeurOccupation(code(k, p - 1))) {
          if (bonusVoisin) s += bonusVoisin(voisin, k);
          break;
        }
      pris |= Semaine(k);
      score += s;
      // Runs start at the same first week and do not skip a requested one, so a week the best
      // lacks means a longer run. For weeks 3, 4 and 5, a room free in 3 and 4 loses to a later
      // one free in all three, whatever the scores. The strict comparison leaves a tie to the
      // earlier candidate.
      if ((pris & ~meilleur.semaines) != 0 || (pris == meilleur.semaines && score > meilleur.score))
        meilleur = {int32_t(i), pris, score};
    }
  }
  return meilleur;
}

VT_RECENSER_RESSOURCE(TServiceSalle, IServiceSalle,
    {"ANumeroCree", "RESSOURCE", "Creer"},
    {"ANumeroCree", "LIBELLESALLE", "AjouterLibelleSalle"},
    {"ANumeroSite", "SITE"},
    {"ATableauSalles", "RESSOURCE"},
    {"ANumeroGroupe", "RESSOURCE"},
    {"ANumeroGroupeDeSalles", "RESSOURCE"},
    {"ASallesChoisies", "RESSOURCE"})

TypeRessourceXi TServiceSalle::LireSalle(uint32_t numero, bool refuserParDefaut) const {
  // The record is read first because its kind is what tells a room from another resource.
  TypeRessourceXi r = LireRessource(numero, refuserParDefaut);
  if (r.genre != G::Salle) RefuserSurTable<TResultatBaseContexteIncorrect>(Ressources());
  return r;
}

// The kind is not tested here, so callers that write room fields check it themselves.
TypeRessourceXi TServiceSalle::SalleModifiable(uint32_t numero) const {
  VerifierDroit(DroitModifierSalles());
  if (RessourceProtegee(numero)) RefuserSurTable<TResultatBaseArticleProtege>(Ressources());
  return LireRessource(numero, true);
}

IPtr<IResultat> TServiceSalle::Creer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif,
                                     uint32_t& ANumeroCree) {
  return CreerRessource(G::Salle, ACode, ANom, "", 0, true, AEffectif, ANumeroCree);
}

IPtr<IResultat> TServiceSalle::ModifierNombreSalles(uint32_t ANumeroRessource, uint32_t ANombreSalles) {
  TypeRessourceXi r = SalleModifiable(ANumeroRessource);
  if (ANombreSalles == 0) RefuserSurTable<TResultatBaseModificationImpossible>(Ressources());
  if (r.genre != G::Salle) RefuserSurTable<TResultatBaseContexteIncorrect>(Ressources());
  // Codes 0 to 4 let the count be written, and 5 to 10 each raise their own refusal. Those cases
  // have no break because they rely on RefuserSurTable not returning.
  switch (ControleNombreSalles(ANumeroRessource, ANombreSalles)) {
    case 0: case 1: case 2: case 3: case 4:
      r.salle.nombreSalles = ANombreSalles;
      ModifierArticle(Ressources(), ANumeroRessource, &r);
      return nullptr;
    case 5: RefuserSurTable<TResultatBaseRessourceDansGroupe>(Ressources());
    case 6: RefuserSurTable<TResultatBaseRessourceErronnee>(Ressources());
    case 7: RefuserSurTable<TResultatBaseNombreSallesTropFaible>(Ressources());
    case 8: RefuserSurTable<TResultatBasePlusDUneSalleUtilisee>(Ressources());
    case 9: RefuserSurTable<TResultatBasePlusDUneSalleSimultanee>(Ressources());
    case 10: RefuserSurTable<TResultatBaseGroupeDeSalleNonVide>(Ressources());
    default: return nullptr;
  }
}

IPtr<IResultat> TServiceSalle::ModifierNBSalleDuTableau(const TC& ATableauRessources, uint32_t ANbSalle, OOT AOption) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Ressources(), ATableauRessources, AOption, [&](uint32_t n) { return ModifierNombreSalles(n, ANbSalle); });
}

IPtr<IResultat> TServiceSalle::ModifierSite(uint32_t ANumeroRessource, uint32_t ANumeroSite) {
  TTransactionService transaction(this);
  VerifierDroit(DroitModifierSalles());
  VerifierArticle(TableNommee("SITE"), ANumeroSite, OptionZeroAccepte);
  TypeRessourceXi r = LireSalle(ANumeroRessource, false);
  // An unchanged site ends the call here, before the courses and the member rooms are touched.
  if (r.salle.site == ANumeroSite) return nullptr;
  r.salle.site = ANumeroSite;
  ModifierArticle(Ressources(), ANumeroRessource, &r);
  MettreAJourSiteDesCoursDeLaSalle(ANumeroRessource);
  // Each member goes through this same method, so its own courses follow too.
  // ModifierGroupeDeSalleDuTableau refuses a group as a member, so the recursion ends at the
  // member rooms.
  if (TSalle::EnregistrementEstGroupeDeSalles(r)) {
    TCardinalDynArray membres;
    TSalle::SallesDuGroupe(ANumeroRessource, membres);
    for (uint32_t m : membres) ModifierSite(m, ANumeroSite);
  }
  return nullptr;
}

IPtr<IResultat> TServiceSalle::ModifierSiteDuTableau(const TC& ATableauRessources, uint32_t ANumeroSite, OOT AOption) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Ressources(), ATableauRessources, AOption, [&](uint32_t n) { return ModifierSite(n, ANumeroSite); });
}

IPtr<IResultat> TServiceSalle::AjouterLibelleSalle(uint32_t ANumeroRessource, const std::string& ALibelle,
                                                   uint32_t& ANumeroCree) {
  LireSalle(ANumeroRessource, false);
  VerifierDroit(DroitModifierSalles());
  TNetXi* table = TableNommee("LIBELLESALLE");
  TypeLibelleXi libelle{};
  // An existing label is read before its text is replaced, which keeps its other fields, and its
  // number is returned as if it had just been created. This is how a room keeps a single label.
  if (const uint32_t n = NumeroLibelleDeSalle(ANumeroRessource)) {
    XiLireDans(XiLibelleSalle, n, &libelle);
    libelle.NomComplet.Definir(ALibelle);
    ModifierArticle(table, n, &libelle);
    ANumeroCree = n;
    return nullptr;
  }
  InitialiserLibelleSalle(libelle);
  libelle.Ressource = ANumeroRessource;
  libelle.NomComplet.Definir(ALibelle);
  CreerArticle(table, &libelle, ANumeroCree);
  return nullptr;
}

IPtr<IResultat> TServiceSalle::EffacerLibelleSalle(uint32_t ANumeroRessource) {
  if (LireRessource(ANumeroRessource, false).genre == G::Salle) VerifierDroit(DroitModifierSalles());
  // A resource without a label is a silent success.
  if (const uint32_t n = NumeroLibelleDeSalle(ANumeroRessource)) SupprimerArticle(TableNommee("LIBELLESALLE"), n);
  return nullptr;
}

IPtr<IResultat> TServiceSalle::ModifierGroupeDeSalleDuTableau(const TC& ATableauSalles, uint32_t ANumeroGroupe,
                                                              OOT /*AOption*/) {
  // One transaction whatever the option: the first refusal keeps every room where it was.
  TTransactionService transaction(this);
  VerifierDroit(DroitModifierSalles());
  if (ANumeroGroupe != 0) {
    const TypeRessourceXi g = LireSalle(ANumeroGroupe, false);
    TCardinalDynArray membres;
    // The places left are the group's count less its present members. A group of 5 with 3 members
    // accepts 2 more rooms and refuses 3. The min stops the unsigned subtraction at 0 when members
    // exceed the count.
    TSalle::SallesDuGroupe(ANumeroGroupe, membres);
    if (g.salle.nombreSalles < 2 || g.salle.nombreSalles - std::min<size_t>(membres.size(), g.salle.nombreSalles) <
                                        ATableauSalles.size())
      RefuserSurTable<TResultatBaseNombreSallesTropFaible>(Ressources());
  }
  for (uint32_t salle : ATableauSalles) {
    // Only a plain room joins a group: a group inside a group, or a group
    // inside itself, would stand for rooms that are not there.
    const TypeRessourceXi r = LireSalle(salle, false);
    if (ANumeroGroupe != 0 && (salle == ANumeroGroupe || TSalle::EnregistrementEstGroupeDeSalles(r)))
      RefuserSurTable<TResultatBaseContexteIncorrect>(Ressources());
    // The old link goes before the new one is made, so a room does not stand in two groups. With
    // group 0 this removal is the whole of the work.
    if (const uint32_t ancien = TSalle::GroupeDeLaSalle(salle)) SupprimerRelationsEntreLesRessources(ancien, salle);
    if (ANumeroGroupe != 0) {
      uint32_t lien = 0;
      CreerRelationRessources(ANumeroGroupe, salle, lien, false);
    }
  }
  return nullptr;
}

IPtr<IResultat> TServiceSalle::DissocierLesSallesDuGroupe(uint32_t ANumeroGroupeDeSalles) {
  TTransactionService transaction(this);
  VerifierDroit(DroitModifierSalles());
  const TypeRessourceXi g = LireSalle(ANumeroGroupeDeSalles, false);
  // A count of 0 or 1 is a plain room, which has nothing to dissociate.
  if (g.salle.nombreSalles <= 1) RefuserSurTable<TResultatBaseModificationImpossible>(Ressources());
  TCardinalDynArray membres;
  // The members are copied to a list first, so deleting relations does not disturb the loop. The
  // group's own count is left as it is.
  TSalle::SallesDuGroupe(ANumeroGroupeDeSalles, membres);
  for (uint32_t m : membres) SupprimerRelationsEntreLesRessources(ANumeroGroupeDeSalles, m);
  return nullptr;
}

IPtr<IResultat> TServiceSalle::ModifierEmailResponsable(uint32_t ANumeroRessource, const std::string& AEmail) {
  TypeRessourceXi r = SalleModifiable(ANumeroRessource);
  if (r.genre != G::Salle) RefuserSurTable<TResultatBaseContexteIncorrect>(Ressources());
  r.salle.DefinirEmailResponsable(TypeChaineCourte50::De(AEmail));
  ModifierArticle(Ressources(), ANumeroRessource, &r);
  return nullptr;
}

// ---- Generation of a group's rooms ----------------------------------------------------------------

namespace {

// One call of the generation: the group, the rooms to choose from, the
// weeks, and the fathers whose sons changed.
class TGenerationSalles {
 public:
  TGenerationSalles(IServiceCours& cours, uint32_t groupe, std::vector<uint32_t> salles, uint64_t semaines)
      : cours_(cours), groupe_(groupe), salles_(std::move(salles)), semaines_(semaines & MasqueSalle) {
    // Read once for the whole generation; LibererSalle uses it to find the other rooms of a
    // displaced course.
    TSalle::SallesDuGroupe(groupe, membres_);
  }

  // The placed courses (fathers aside) that still use the group on the
  // weeks, by place then number: those the planner works on (in the
  // displayed period, extracted, through the visibility filter), and those
  // this generation displaced, which need a room again wherever they are.
  std::vector<uint32_t> CoursATraiter() const {
    std::vector<std::pair<uint32_t, uint32_t>> v;
    TCardinalDynArray relations;
    TRelationCours::RelationsDeLaRessource(groupe_, relations);
    // A course may have several relations to the group, but it is examined once, with the weeks of
    // all of them taken together by SemainesRelations.
    std::set<uint32_t> vus;
    for (uint32_t n : relations) {
      const TypeRelationCoursXi r = LireRelation(n);
      TypeCoursXi c{};
      if (!vus.insert(r.cours).second || !TCours::Lire(r.cours, c) || EstPere(c) || !EstPlaceSurGrille(c)) continue;
      if (!EstTraite(c) && !deplaces_.count(r.cours)) continue;
      if ((SemainesRelations(groupe_, r.cours) & SemainesCours(c) & semaines_) != 0) v.emplace_back(c.place, r.cours);
    }
    // Earlier places go first, since a course can only push out courses that start after it.
    std::sort(v.begin(), v.end());
    std::vector<uint32_t> cours;
    for (const auto& [place, n] : v) cours.push_back(n);
    return cours;
  }

  // Gives the course rooms for its weeks of the group; false when it
  // displaced another course, which then needs a room again.
  bool Traiter(uint32_t numero) {
    // Read afresh, because a course handled earlier in the same pass may have changed this one.
    TypeCoursXi c{};
    if (!TCours::Lire(numero, c) || !EstPlaceSurGrille(c)) return false;
    bool deplace = false;
    const uint64_t dc = SemainesCours(c);
    // Each turn empties one group relation of the weeks to cover, then reads the list again, since
    // the calls below change or delete relations. The loop ends when no relation has such weeks
    // left.
    for (;;) {
      TCardinalDynArray liste;
      RelationsRessourceCours(groupe_, numero, liste);
      uint32_t relation = 0;
      uint64_t w = 0;
      // The test also sets w, which keeps the weeks of the relation that was found.
      for (uint32_t n : liste)
        if ((w = LireRelation(n).semaines & dc & semaines_) != 0) {
          relation = n;
          break;
        }
      if (relation == 0) break;
      // One room may cover only the first weeks. If w is weeks 3 to 6 and the best room takes 3
      // and 4, the next turn looks for 5 and 6. Choisir refuses rather than return no week, so w
      // shrinks every time.
      while (w != 0) {
        const auto [salle, pris] = Choisir(numero, c, w);
        w &= ~pris;
        // The occupants leave before this course is linked to the room. The call must follow
        // Choisir directly, as it reads the grid Choisir kept.
        if (LibererSalle(numero, c, salle, pris)) deplace = true;
        // A course that already has the room gets its relation widened instead of a second one.
        const uint32_t existante = PremiereRelationRessourceCours(salle, numero);
        if (existante != 0) {
          LeverSiRefus(cours_.ModifierRelationCours(existante, Domaine(LireRelation(existante).semaines | pris)));
        } else {
          uint32_t cree = 0;
          LeverSiRefus(cours_.CreerRelationCours(numero, salle, Domaine(pris), true, cree));
        }
      }
      // Weeks outside the request stay on the group: a relation on weeks 1 to 10, treated for 3 to
      // 6, keeps 1, 2 and 7 to 10. When nothing is left the relation is deleted, except for a son,
      // whose relation stays with no weeks.
      const uint64_t reste = LireRelation(relation).semaines & ~(dc & semaines_) & MasqueSalle;
      if (reste == 0 && !EstFils(c)) LeverSiRefus(cours_.SupprimerRelationCours(relation, false));
      else LeverSiRefus(cours_.ModifierRelationCours(relation, Domaine(reste)));
    }
    if (EstFils(c)) {
      // The father is updated at once and remembered, because its relation to the group can only
      // be judged when the passes are over.
      const uint32_t pere = TCours::NumeroPere(numero);
      if (pere != 0) {
        peres_.insert(pere);
        LeverSiRefus(cours_.MAJRelationsCoursPourPereNumero(pere));
      }
    }
    TCardinalDynArray seul{numero}, compactes;
    LeverSiRefus(cours_.CompacterTableau(seul, compactes, OOT_AnnulerSiErreur));
    return deplace;
  }

  // The fathers' relations to the group that no son uses any more go; the
  // others follow their sons.
  void TerminerPeres() {
    for (uint32_t pere : peres_) {
      if (!TCours::Existe(pere)) continue;
      LeverSiRefus(cours_.MAJRelationsCoursPourPereNumero(pere));
      TCardinalDynArray fils;
      TCours::ListeFils(pere, fils);
      // Weeks are added up rather than relations counted, since a son may keep a relation to the
      // group that has no weeks.
      uint64_t utilise = 0;
      for (uint32_t f : fils) utilise |= SemainesRelations(groupe_, f);
      if (utilise != 0) continue;
      TCardinalDynArray liste;
      RelationsRessourceCours(groupe_, pere, liste);
      for (uint32_t n : liste) LeverSiRefus(cours_.SupprimerRelationCours(n, true));
    }
  }

 private:
  // A course created since the period marks were last worked out holds no
  // mark yet: the period itself is asked.
  static bool EstTraite(const TypeCoursXi& c) {
    // Without a visibility hook the period mark is not required, but the extraction and filter
    // marks still are.
    const auto& visible = CrochetsCours().CoursVisibleSurDomaine;
    return (c.periode != 0 || !visible || visible(c)) && c.extraction != 0 && c.filtre != 0;
  }

  std::pair<uint32_t, uint64_t> Choisir(uint32_t numero, const TypeCoursXi& c, uint64_t w) {
    const uint32_t ppj = std::max<uint32_t>(PlacesParJour(), 1);
    const uint32_t debutJour = c.place / ppj * ppj;
    const uint64_t dc = SemainesCours(c);
    // Destroys the grids of the previous choice, so derniereGrille_ must not be read until it is
    // set again below.
    grilles_.clear();
    std::vector<TypeCandidatSalle> candidats;
    // Grids and candidates are built in the order of salles_, so one index serves all three. The
    // lambdas hold plain pointers to the grids, which stay valid as the vector grows because each
    // grid is allocated separately.
    for (uint32_t s : salles_) {
      grilles_.push_back(std::make_unique<TGrilleJourSalle>(s, debutJour, ppj, w, numero));
      const TGrilleJourSalle* grille = grilles_.back().get();
      candidats.push_back({s, SemainesRelations(s, numero) & dc,
                           [grille](uint32_t k, uint32_t p) { return grille->Code(k, p); }});
    }
    // The resources of the course by week, for the bonus of a shared neighbour.
    std::map<uint32_t, uint64_t> siennes;
    TCardinalDynArray relations;
    TRelationCours::RelationsDuCours(numero, relations);
    for (uint32_t n : relations) {
      const TypeRelationCoursXi r = LireRelation(n);
      siennes[r.ressource] |= r.semaines;
    }
    // Adds up what the course and its neighbour share in that week: a teacher gives 100, and a
    // class, TD or option 200, so one shared teacher and one shared class give 300. Rooms and
    // G::Groupe resources do not count.
    auto bonus = [&](uint32_t voisin, uint32_t k) {
      int32_t b = 0;
      TCardinalDynArray liste;
      TRelationCours::RelationsDuCours(voisin, liste);
      for (uint32_t n : liste) {
        const TypeRelationCoursXi r = LireRelation(n);
        if (!Contient(r.semaines, k) || r.genre == G::Salle || r.genre == G::Groupe) continue;
        auto it = siennes.find(r.ressource);
        if (it == siennes.end() || !Contient(it->second, k)) continue;
        if (r.genre == G::Professeur) b += 100;
        else if (r.genre == G::Classe || r.genre == G::TD || r.genre == G::Option) b += 200;
      }
      return b;
    };
    const TypeChoixSalle choix = ChoisirSalleDuGroupe({c.place, c.duree, ppj}, w, candidats, bonus);
    // Raising here is what keeps the loop in Traiter from running for ever when no room can take
    // the first week left.
    if (choix.candidat < 0 || choix.semaines == 0) RefuserSurTable<TResultatBaseModificationImpossible>(TableService("RESSOURCE"));
    derniereGrille_ = grilles_[size_t(choix.candidat)].get();
    return {salles_[size_t(choix.candidat)], choix.semaines};
  }

  // The courses that hold the chosen room within the course's span on the
  // weeks taken give it up and get the group back, to be given a room in
  // the next pass. True when one was displaced.
  bool LibererSalle(uint32_t numero, const TypeCoursXi& c, uint32_t salle, uint64_t pris) {
    // Read from the grid of the chosen room, which still shows the state before any change. A span
    // running past the day is harmless, as those places read as 0.
    std::map<uint32_t, uint64_t> occupants;
    const uint32_t fin = c.place + std::max<uint32_t>(c.duree, 1);
    for (uint32_t k = 1; k <= 52; ++k)
      if (Contient(pris, k))
        for (uint32_t p = c.place; p < fin; ++p)
          if (const uint32_t x = ValeurOccupation(derniereGrille_->Code(k, p)); x != 0 && x != numero)
            occupants[x] |= Semaine(k);
    for (const auto& [x, semainesX] : occupants) {
      (void)semainesX;
      TypeCoursXi xc{};
      if (!TCours::Lire(x, xc)) continue;
      const uint64_t dx = SemainesCours(xc);
      uint64_t y = 0;
      TCardinalDynArray liste;
      RelationsRessourceCours(salle, x, liste);
      for (uint32_t n : liste) {
        const TypeRelationCoursXi r = LireRelation(n);
        // Only weeks that are being taken, and in which the occupant really takes place, are
        // removed from its relation.
        const uint64_t enleve = r.semaines & pris & dx;
        if (enleve == 0) continue;
        y |= enleve;
        const uint64_t reste = r.semaines & ~enleve & MasqueSalle;
        if (reste == 0 && !EstFils(xc)) LeverSiRefus(cours_.SupprimerRelationCours(n, false));
        else LeverSiRefus(cours_.ModifierRelationCours(n, Domaine(reste)));
      }
      if (y == 0) continue;
      // The weeks it holds other rooms of the group are given back too, so
      // that it is given its rooms again as a whole; only those: a week in
      // which it had no room of the group does not gain one.
      const uint64_t f = dx & semaines_ & ~y;
      uint64_t rendues = 0;
      if (f != 0)
        for (uint32_t m : membres_) {
          if (m == salle) continue;
          TCardinalDynArray autres;
          RelationsRessourceCours(m, x, autres);
          for (uint32_t n : autres) {
            const TypeRelationCoursXi r = LireRelation(n);
            if ((r.semaines & f) == 0) continue;
            rendues |= r.semaines & f;
            const uint64_t reste = r.semaines & ~f & MasqueSalle;
            if (reste == 0 && !EstFils(xc)) LeverSiRefus(cours_.SupprimerRelationCours(n, false));
            else LeverSiRefus(cours_.ModifierRelationCours(n, Domaine(reste)));
          }
        }
      LeverSiRefus(cours_.AjouterGroupeDeSalles(x, groupe_, Domaine(y | rendues)));
      // Makes CoursATraiter list the course in the next pass even when the planner's view leaves
      // it out.
      deplaces_.insert(x);
      if (EstFils(xc)) peres_.insert(TCours::NumeroPere(x));
    }
    // True makes the caller run another pass.
    return !occupants.empty();
  }

  IServiceCours& cours_;
  uint32_t groupe_;
  std::vector<uint32_t> salles_;
  uint64_t semaines_;
  TCardinalDynArray membres_;
  std::set<uint32_t> peres_;
  // Not emptied between passes, so a course displaced once stays eligible until the generation
  // ends.
  std::set<uint32_t> deplaces_;
  // Owns the grids of the latest choice, one per room to choose from.
  std::vector<std::unique_ptr<TGrilleJourSalle>> grilles_;
  // Points into grilles_, and is valid only until the next call of Choisir.
  const TGrilleJourSalle* derniereGrille_ = nullptr;
};

}  // namespace

IPtr<IResultat> TServiceSalle::GenererSallesDuGroupe(const uint32_t& ANumeroGroupeDeSalles, const TC& ASallesChoisies,
                                                     const TD& ADomaine) {
  VerifierDroit(DroitModifierSalles());
  if (!TSalle::EnregistrementEstGroupeDeSalles(LireSalle(ANumeroGroupeDeSalles, false)))
    RefuserSurTable<TResultatBaseContexteIncorrect>(Ressources());
  std::vector<uint32_t> salles;
  for (uint32_t s : ASallesChoisies) {
    // The list ends at its first 0 or at the maximum, and what follows is ignored.
    if (s == 0 || salles.size() == CandidatsMaximum) break;
    // Called for its refusal alone: a number that is not a room stops the generation before any
    // course is changed.
    LireSalle(s, false);
    salles.push_back(s);
  }
  IPtr<IServiceCours> cours = ServiceCoursDeListe(Proxies());
  TGenerationSalles generation(*cours, ANumeroGroupeDeSalles, std::move(salles), ADomaine.Semaines());
  // The work is done when no course is left on the group or when a pass displaces nobody. A pass
  // that displaced a course is followed by another, which lists the courses afresh.
  for (int passe = 0;; ++passe) {
    if (passe == PassesMaximum) RefuserSurTable<TResultatBaseModificationImpossible>(Ressources());
    const std::vector<uint32_t> liste = generation.CoursATraiter();
    if (liste.empty()) break;
    bool deplace = false;
    for (uint32_t c : liste)
      if (generation.Traiter(c)) deplace = true;
    if (!deplace) break;
  }
  // Done after the last pass, since a later pass can still put a son back on the group.
  generation.TerminerPeres();
  return nullptr;
}

// ---- Registration ---------------------------------------------------------------------------------

void EnregistrerServiceSalle() { EnregistrerFabrique<TServiceSalle>("TServiceSalle", CompleterPortsRessourceSalles); }

// Fills three hooks of the resource service with calls to this one. Each looks the room service up
// when it runs, not at registration, and LeverSiRefus passes a refusal on as an error. The label
// made through the first hook has an empty text.
void CompleterPortsRessourceSalles() {
  CompleterPortsServiceRessource([](TPortsServiceRessource& ports) {
    ports.AjouterLibelleSalle = [](uint32_t salle) {
      uint32_t libelle = 0;
      LeverSiRefus(ServiceParDefaut<IServiceSalle>()->AjouterLibelleSalle(salle, "", libelle));
    };
    ports.DissocierSallesDuGroupe = [](uint32_t groupe) {
      LeverSiRefus(ServiceParDefaut<IServiceSalle>()->DissocierLesSallesDuGroupe(groupe));
    };
    ports.EffacerLibelleSalle = [](uint32_t salle) {
      LeverSiRefus(ServiceParDefaut<IServiceSalle>()->EffacerLibelleSalle(salle));
    };
  });
}

}  // namespace vt
