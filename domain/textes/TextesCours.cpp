/*
 * Builds the display texts of a course and works out where its lessons fall in a programme. The
 * TTextesCours texts copy the current record of the course table through CoursCourant and come
 * back empty when there is none, while the free functions take a course number. Labels and figures
 * owned by other layers go through the functions set by InstallerPortTextesCours, each tested
 * before its call, so a missing one gives a default. For the lessons, the teachers of a week lead
 * to a programme, the lesson's rank among earlier ones is counted, and programme and rank together
 * select the content.
 */
#include "domain/textes/TextesCours.h"
#include "domain/textes/SeancesCours.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/cours/EnregistrementCours.h"
#include "data/cours/SupRegroupementCours.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/matieres/SupMatiere.h"
#include "data/typologies/SupTypologieCours.h"
#include "data/programmes/SupProgramme.h"
#include "data/programmes/SupDocumentJoint.h"
#include "data/programmes/SupProgrammeContenu.h"
#include "database/bases/NetBaseApplication.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "domain/OutilsDomaine.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/OperationUtilisateur.h"
#include "domain/relations/SupRelationCours.h"
#include "foundation/calendar/Dates.h"
#include "foundation/object/InstanceStatique.h"

namespace vt {

// Only ever raised in this code, by Salles, so it adds up over successive texts: clear it before
// building the texts it should answer for.
bool SalleProtegeeRencontree = false;

namespace {
VT_INSTANCE_STATIQUE(PortTextesInstalle, TypePortTextesCours)

// 1 January 1995: a course stamped before it was never modified.
constexpr double DateMinimaleModification = 34700;

// Copies the table's current record into c, so the caller keeps its values even if the current
// article moves later. The copy is made before the article number is tested: on false, c may hold
// a record that is not current and must not be used.
bool CoursCourant(TypeCoursXi& c) {
  if (!XiCours) return false;
  c = *static_cast<const TypeCoursXi*>(XiCours);
  return XiArticleCourant(XiCours) != 0;
}

// Zero is shown as "-", so a headcount text is empty only when there is no current course.
std::string Nombre(uint32_t n) { return n == 0 ? "-" : std::to_string(n); }

// The installed function decides alone when there is one. The fallback is the resource's name, for
// which the layout plays no part, or an empty text when the resource cannot be read.
std::string LibelleRessource(uint32_t ressource, int32_t disposition) {
  if (PortTextesInstalle().LibelleRessource) return PortTextesInstalle().LibelleRessource(ressource, disposition);
  TypeRessourceXi r;
  return TRessource::Lire(ressource, r) ? r.nom.Texte() : std::string();
}

// Has the same signature as LibelleRessource so that Salles can take either one; the layout is
// ignored.
std::string NomRessource(uint32_t ressource, int32_t) {
  TypeRessourceXi r;
  return TRessource::Lire(ressource, r) ? r.nom.Texte() : std::string();
}

// The rooms of the course's relations that meet the weeks, by rank in the
// names index (equal ranks keep relation order), each with its label.
std::string Salles(uint32_t cours, uint64_t semaines, int32_t disposition, bool separateurEnTete,
                   std::string (*libelle)(uint32_t, int32_t)) {
  // All the course's room relations are fetched here, whatever their weeks; the week filter is
  // applied one relation at a time in the loop below.
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCoursDuGenre(cours, TypeGenreRessource::Salle, relations);
  std::vector<std::pair<uint32_t, uint32_t>> salles;  // (rank, room)
  TypeRelationCoursXi r;
  for (uint32_t n : relations)
    if (TRelationCours::Lire(n, r) && SemainesSeRencontrent(r.semaines, semaines))
      salles.emplace_back(XiRangArticle(XiRessource, r.ressource, IR_Nom), r.ressource);
  // Sorting by rank brings the relations of one room side by side, which the run counting below
  // relies on. Relations to rooms 7, 3, 7 with ranks 5, 2, 5 become 3, 7, 7 and are written as
  // room 3's label, then room 7's followed by "(2)".
  std::stable_sort(salles.begin(), salles.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string texte;
  // Each turn handles a whole run of the same room and then jumps to its end. The run holds at
  // least salles[i] itself, so j always ends beyond i and the loop advances.
  for (size_t i = 0; i < salles.size();) {
    size_t j = i;
    while (j < salles.size() && salles[j].second == salles[i].second) ++j;
    const uint32_t salle = salles[i].second;
    // Without an installed test no room counts as closed. The flag is a side effect only and does
    // not change the text being built.
    if (PortTextesInstalle().RessourceProtegee && PortTextesInstalle().RessourceProtegee(salle))
      SalleProtegeeRencontree = true;
    std::string entree = libelle(salle, disposition);
    if (j - i > 1) entree += "(" + std::to_string(j - i) + ")";
    // The first room never gets a separator. A later room with an empty label gets one only when
    // separateurEnTete is set, which keeps its place visible in the list.
    if (i > 0 && (!entree.empty() || separateurEnTete)) texte += ", ";
    texte += entree;
    i = j;
  }
  return texte;
}

std::string DeuxChiffres(int32_t v) {
  char t[8];
  std::snprintf(t, sizeof t, "%02d", int(v));
  return t;
}

bool CoursParNumero(uint32_t cours, TypeCoursXi& c) { return TCours::Lire(cours, c); }

using outils_domaine::EstPere;

// Returned as an ordered set so that two lessons can be compared with a plain != in
// RangSeanceProgramme, whatever the order of their relations.
std::set<uint32_t> Classes(uint32_t cours, int32_t semaine) {
  std::set<uint32_t> classes;
  TCours::ClassesSurSemaine(cours, semaine, classes);
  return classes;
}
}  // namespace

// Replaces the whole set of functions at once: an entry left empty in the new port goes back to
// its default, even if the previous port filled it.
void InstallerPortTextesCours(TypePortTextesCours port) { PortTextesInstalle() = std::move(port); }

// ---- Texts ----------------------------------------------------------------------------------

std::string TTextesCours::TexteDuree() {
  TypeCoursXi c;
  return CoursCourant(c) ? LibelleHeure(2 * c.duree) : std::string();
}

std::string TTextesCours::TexteEffectif() {
  TypeCoursXi c;
  return CoursCourant(c) ? Nombre(c.effectif) : std::string();
}

std::string TTextesCours::TexteEffectifCalcule() {
  TypeCoursXi c;
  if (!CoursCourant(c)) return {};
  // Without the function the count is 0, which Nombre writes as "-".
  return Nombre(PortTextesInstalle().EffectifCalcule ? PortTextesInstalle().EffectifCalcule(XiArticleCourant(XiCours))
                                                     : 0);
}

std::string TTextesCours::TexteEffectifCours() {
  TypeCoursXi c;
  if (!CoursCourant(c)) return {};
  // A headcount stored on the course wins over the computed one; 0 means that none is stored and
  // sends the text to the computation.
  if (c.effectif != 0) return Nombre(c.effectif);
  return TexteEffectifCalcule();
}

std::string TTextesCours::TexteSalles(uint64_t semaines, int32_t disposition, bool separateurEnTete) {
  TypeCoursXi c;
  return CoursCourant(c) ? Salles(XiArticleCourant(XiCours), semaines, disposition, separateurEnTete, LibelleRessource)
                         : std::string();
}

std::string TTextesCours::TexteSallesNoms(uint64_t semaines) {
  TypeCoursXi c;
  // Passing NomRessource goes round any installed label function, so this text always shows plain
  // names; the 0 is an unused layout.
  return CoursCourant(c) ? Salles(XiArticleCourant(XiCours), semaines, 0, false, NomRessource) : std::string();
}

std::string TexteSallesCours(uint32_t cours, uint64_t semaines, int32_t disposition, bool separateurEnTete) {
  // The table pointer is tested first because this function takes a number and does not pass
  // through CoursCourant, which makes that test for the other room texts.
  if (!XiCours || !TCours::Existe(cours)) return {};
  return Salles(cours, semaines, disposition, separateurEnTete, LibelleRessource);
}

std::string TexteHeureFixe(double date) {
  // Taking the fraction from floor keeps it between 0 and 1 even for a negative date. For example,
  // 0.75 gives 64800 seconds, written "18:00:00".
  const double fraction = date - std::floor(date);
  int64_t secondes = std::llround(fraction * 86400.0);
  // Rounding to the nearest second can reach the next midnight: 0.999999 of a day is 86399.9
  // seconds and rounds to 86400. Without this cap the text would read "24:00:00"; with it, it
  // stays at "23:59:59" on the same day.
  if (secondes >= 86400) secondes = 86399;
  return DeuxChiffres(int32_t(secondes / 3600)) + ":" + DeuxChiffres(int32_t(secondes / 60 % 60)) + ":" +
         DeuxChiffres(int32_t(secondes % 60));
}

std::string TexteDateHeureFixe(double date) { return TexteJJMMAAAA(date) + " " + TexteHeureFixe(date); }

std::string TTextesCours::TexteDateModification(double maintenant) {
  TypeCoursXi c;
  // Written as a negated >= so that a date that is not a number is also treated as never modified.
  if (!CoursCourant(c) || !(c.dateModif >= DateMinimaleModification)) return {};
  // The whole part of a date is its day, so equal floors mean the change was made on the day of
  // maintenant.
  return std::floor(c.dateModif) == std::floor(maintenant) ? TexteHeureFixe(c.dateModif)
                                                             : TexteDateHeureFixe(c.dateModif);
}

std::string TTextesCours::TexteDateModification() { return TexteDateModification(Maintenant()); }

std::string TTextesCours::TexteDerniereModification() {
  TypeCoursXi c;
  return CoursCourant(c) ? TOperationUtilisateur::Libelle(c.derniereModif) : std::string();
}

std::string TTextesCours::TexteJourHeure(bool avecFin) {
  TypeCoursXi c;
  if (!CoursCourant(c) || Parente(c) == TypeParenteCours::CoursPere) return {};
  if (!EstPlace(c.etat))
    return Etat(c) == TypeEtatCours::NonPlacable ? std::string() : SupConstNon_placé3.Texte();
  const uint32_t placesParJour = PlacesParJour();
  TParametresLibelleHeure* heures = ParametresLibelleHeureDe(BaseCourante());
  // Must stay ahead of the modulo operations below, which would divide by zero.
  if (placesParJour == 0) return {};
  const int32_t jour = TTempsVT::JoursOuvres().JourDeLaPlace(c.place);
  std::string texte = TJourVT::NomJour(jour, true, false, false);
  // Without hour settings the text is the day's name alone.
  if (heures) {
    texte += " " + heures->LireLibelle(H_Debut, c.place % placesParJour);
    // A place counts across the whole week, so the modulo brings it back to a position in its day.
    // The end uses the last place occupied, hence the -1: with 20 places a day, place 43 and a
    // duration of 4 start at position 3 and end at position 6. A zero duration has no last place
    // and shows no end.
    if (avecFin && c.duree > 0) texte += " - " + heures->LireLibelle(H_Fin, (c.place + c.duree - 1) % placesParJour);
  }
  return texte;
}

std::string TTextesCours::TexteEnseignants(uint64_t semaines, int32_t disposition) {
  TypeCoursXi c;
  if (!CoursCourant(c)) return {};
  // A mobile course keeps the weeks as asked; any other is limited to the weeks of its own domain.
  if (!c.coursMobile) semaines &= c.domaineCours.semaines.EnEntier64();
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCoursDuGenreSurDomaine(XiArticleCourant(XiCours), TypeGenreRessource::Professeur, relations,
                                                     semaines);
  std::set<uint32_t> vus;
  std::string texte;
  TypeRelationCoursXi r;
  for (uint32_t n : relations) {
    // The set only remembers which teachers were already written; the order of the text remains
    // that of the relations. The read comes first, so a relation that fails to load marks nobody
    // as seen.
    if (!TRelationCours::Lire(n, r) || !vus.insert(r.ressource).second) continue;
    if (!texte.empty()) texte += ", ";
    texte += LibelleRessource(r.ressource, disposition);
  }
  return texte;
}

std::string TTextesCours::TexteMatiere() {
  TypeCoursXi c;
  if (!CoursCourant(c) || c.matiere <= 1) return {};
  if (PortTextesInstalle().LibelleMatiere) return PortTextesInstalle().LibelleMatiere(c.matiere, 20);
  TypeMatiereXi m;
  return TMatiere::Lire(c.matiere, m) ? m.Libelle.Texte() : std::string();
}

std::string TTextesCours::TextePonderation() {
  TypeCoursXi c;
  return CoursCourant(c) && PortTextesInstalle().TextePonderation ? PortTextesInstalle().TextePonderation(c.ponderation)
                                                                  : std::string();
}

std::string TTextesCours::TextePonderationT2() {
  TypeCoursXi c;
  return CoursCourant(c) && PortTextesInstalle().TextePonderation
             ? PortTextesInstalle().TextePonderation(c.ponderationT2)
             : std::string();
}

std::string TTextesCours::TextePeriode(uint64_t semaines) {
  TypeCoursXi c;
  if (!CoursCourant(c) || !PortTextesInstalle().LibelleDomaineDates) return {};
  // The course's own weeks are applied here even to a mobile course, unlike in SemainesVues.
  const uint64_t vues = semaines & c.domaineCours.semaines.EnEntier64();
  const TJoursOuvres& jours = TTempsVT::JoursOuvres();
  if (EstPlace(c.etat)) {
    const int32_t jour = jours.JourDeLaPlace(c.place);
    // The same day is given as first and last, which narrows the dates to the day of the placed
    // course.
    return PortTextesInstalle().LibelleDomaineDates(vues, jour, jour);
  }
  return PortTextesInstalle().LibelleDomaineDates(vues, jours.PremierJour(), jours.DernierJour());
}

namespace {
// The distinct resources of genre g among the course's relations meeting the weeks, in relation order.
std::vector<uint32_t> RessourcesDuGenre(uint32_t cours, TypeGenreRessource genre, uint64_t semaines) {
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCoursDuGenreSurDomaine(cours, genre, relations, semaines);
  std::vector<uint32_t> ressources;
  TypeRelationCoursXi r;
  // Searching the vector, instead of filling a set, keeps the order of first appearance: resources
  // 9, 4, 9 give 9, 4 and not 4, 9.
  for (uint32_t n : relations)
    if (TRelationCours::Lire(n, r) && std::find(ressources.begin(), ressources.end(), r.ressource) == ressources.end())
      ressources.push_back(r.ressource);
  return ressources;
}

// The separator depends on the text gathered so far, so empty texts at the head of the list leave
// no leading comma.
std::string Joindre(const std::vector<uint32_t>& ressources, const std::function<std::string(uint32_t)>& texte) {
  std::string resultat;
  for (uint32_t r : ressources) {
    if (!resultat.empty()) resultat += ", ";
    resultat += texte(r);
  }
  return resultat;
}

// The week rule shared by the teacher, public and student texts: the weeks asked for a mobile
// course, otherwise only those that the course also has.
uint64_t SemainesVues(const TypeCoursXi& c, uint64_t semaines) {
  return c.coursMobile ? semaines : semaines & c.domaineCours.semaines.EnEntier64();
}
}  // namespace

std::string TexteEnseignantsCours(uint32_t cours, uint64_t semaines, int32_t disposition) {
  TypeCoursXi c;
  if (!CoursParNumero(cours, c)) return {};
  return Joindre(RessourcesDuGenre(cours, TypeGenreRessource::Professeur, SemainesVues(c, semaines)),
                 [&](uint32_t r) { return LibelleRessource(r, disposition); });
}

std::string TTextesCours::TexteEnseignantsIdentifiants(uint64_t semaines) {
  TypeCoursXi c;
  if (!CoursCourant(c)) return {};
  // A teacher whose record cannot be read contributes an empty identifier.
  return Joindre(RessourcesDuGenre(XiArticleCourant(XiCours), TypeGenreRessource::Professeur, SemainesVues(c, semaines)),
                 [](uint32_t r) {
                   TypeRessourceXi x;
                   return TRessource::Lire(r, x) ? x.identifiant.Texte() : std::string();
                 });
}

std::string TextePublicsCours(uint32_t cours, uint64_t semaines, int32_t dispositionClasses, int32_t dispositionAutres) {
  TypeCoursXi c;
  if (!CoursParNumero(cours, c)) return {};
  const uint64_t vues = SemainesVues(c, semaines);
  std::vector<uint32_t> publics = RessourcesDuGenre(cours, TypeGenreRessource::Groupe, vues);
  // The choice between groups and the other kinds is made on the weeks viewed, not on the whole
  // course. A course whose only group relation is in week 3 shows that group for week 3, and its
  // classes, TD and options for week 4.
  if (publics.empty())
    for (TypeGenreRessource g : {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option})
      for (uint32_t r : RessourcesDuGenre(cours, g, vues)) publics.push_back(r);
  return Joindre(publics, [&](uint32_t r) {
    return LibelleRessource(r, TRessource::Genre(r) == TypeGenreRessource::Classe ? dispositionClasses
                                                                                  : dispositionAutres);
  });
}

std::string TextePublicsSeance(uint32_t cours, int32_t semaine, bool avecGroupes, std::set<TypeGenreRessource>& genres,
                               int32_t dispositionClasses, int32_t dispositionAutres) {
  // Refuses the week before a domain is built from it. Only the course's existence is checked: the
  // week is not compared with the course's own weeks, so the relations alone decide what is shown.
  if (semaine < 1 || semaine > 52 || !TCours::Existe(cours)) return {};
  const uint64_t vues = TypeDomaineHebdomadaire::Plage(semaine, semaine).Semaines();
  std::vector<uint32_t> publics;
  if (avecGroupes) publics = RessourcesDuGenre(cours, TypeGenreRessource::Groupe, vues);
  // Reached directly when groups are not asked for, and also when they are asked for but the week
  // has none.
  if (publics.empty())
    for (TypeGenreRessource g : {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option})
      for (uint32_t r : RessourcesDuGenre(cours, g, vues)) publics.push_back(r);
  // Adds to the caller's set without clearing it, so one set can collect the kinds met over
  // several lessons.
  for (uint32_t r : publics) genres.insert(TRessource::Genre(r));
  return Joindre(publics, [&](uint32_t r) {
    return LibelleRessource(r, TRessource::Genre(r) == TypeGenreRessource::Classe ? dispositionClasses
                                                                                  : dispositionAutres);
  });
}

namespace {
// The students of the course's publics whose relations meet the weeks, each
// once, in the order their resources come.
std::vector<uint32_t> ElevesDuCoursCourant(uint64_t semaines) {
  TypeCoursXi c;
  std::vector<uint32_t> eleves;
  if (!CoursCourant(c)) return eleves;
  const uint32_t cours = XiArticleCourant(XiCours);
  // All four kinds are visited, not just the groups when there are some as in TextePublicsCours. A
  // student can therefore come up through both a class and a group, and the search below keeps the
  // first occurrence only.
  for (TypeGenreRessource g :
       {TypeGenreRessource::Groupe, TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option})
    for (uint32_t r : RessourcesDuGenre(cours, g, SemainesVues(c, semaines)))
      for (uint32_t e : ElevesDeLaRessource(r))
        if (std::find(eleves.begin(), eleves.end(), e) == eleves.end()) eleves.push_back(e);
  return eleves;
}
}  // namespace

// Uses the same student list as TexteCivilitesEleves, so for the same weeks both texts follow the
// same order.
std::string TTextesCours::TexteNomsEleves(uint64_t semaines) {
  return Joindre(ElevesDuCoursCourant(semaines), [](uint32_t e) { return NomEleve(e); });
}

std::string TTextesCours::TexteCivilitesEleves(uint64_t semaines) {
  return Joindre(ElevesDuCoursCourant(semaines), [](uint32_t e) { return CiviliteEleve(e); });
}

std::string TTextesCours::TextePublics(uint64_t semaines, int32_t dispositionClasses, int32_t dispositionAutres) {
  TypeCoursXi c;
  return CoursCourant(c) ? TextePublicsCours(XiArticleCourant(XiCours), semaines, dispositionClasses, dispositionAutres)
                         : std::string();
}

std::string TTextesCours::TexteProprietaire() {
  TypeCoursXi c;
  return CoursCourant(c) ? c.proprietaire.EnChaine() : std::string();
}

std::string TTextesCours::TexteDernierModificateur() {
  TypeCoursXi c;
  return CoursCourant(c) ? c.modificateur.EnChaine() : std::string();
}

std::string NomRegroupement(uint32_t regroupement) {
  TypeRegroupementCoursXi g;
  // Number 0 means no grouping and is never looked up.
  return regroupement && LireEnregistrement(XiRegroupementCours, regroupement, &g, sizeof g) ? g.nom.Texte()
                                                                                              : std::string();
}

std::string NomRegroupementCourant() {
  return XiRegroupementCours ? NomRegroupement(XiArticleCourant(XiRegroupementCours)) : std::string();
}

std::string TTextesCours::TexteRegroupement() {
  TypeCoursXi c;
  return CoursCourant(c) ? NomRegroupement(c.regroupement) : std::string();
}

std::string TTextesCours::TexteTypologie() {
  TypeCoursXi c;
  std::string texte;
  if (CoursCourant(c) && c.typologie) NomTypologieCours(c.typologie, texte);
  return texte;
}

namespace {
// The groups and teachers of one course on one week. Being sets, they compare equal whatever the
// order in which the relations were read.
struct TypeSeance {
  std::set<uint32_t> groupes, enseignants;
};
TypeSeance RessourcesDeLaSeance(uint32_t cours, int32_t semaine) {
  TypeSeance s;
  TCours::GroupesSurSemaine(cours, semaine, s.groupes);
  TCours::EnseignantsSurSemaine(cours, semaine, s.enseignants);
  return s;
}
}  // namespace

// Collects candidate courses according to the mode, then examines each of their weeks and counts
// those whose groups, and teachers except in mode 2, equal the reference lesson's. With the
// reference in week 10 at place 43, a matching lesson in week 9 at place 60 raises the rank, while
// one in week 10 at place 50 adds to the count only.
int32_t TTextesCours::NombreSeances(uint32_t cours, int32_t semaine, int32_t& rang, double& premiere,
                                    double& derniere, int32_t mode) {
  rang = 0;
  // Starts above any real date so that the first lesson counted replaces it through std::min. It
  // is left as is when nothing is counted, so test the returned number before using this date.
  premiere = 1e300;
  derniere = 0;
  TypeCoursXi c;
  if (!CoursParNumero(cours, c) || !EstPlace(c.etat)) return 0;
  const TypeSeance reference = RessourcesDeLaSeance(cours, semaine);
  std::set<uint32_t> candidats;
  if (mode == 3) {
    // A matching lesson must have exactly the same groups and teachers, so it must include this
    // one resource, and looking at its relations is enough. The set is ordered: the lowest group
    // number is taken, or the lowest teacher number when there is no group.
    const uint32_t premier = !reference.groupes.empty()       ? *reference.groupes.begin()
                             : !reference.enseignants.empty() ? *reference.enseignants.begin()
                                                              : 0;
    if (premier) {
      TCardinalDynArray relations;
      TRelationCours::RelationsDeLaRessource(premier, relations);
      TypeRelationCoursXi r;
      for (uint32_t n : relations)
        if (TRelationCours::Lire(n, r)) candidats.insert(r.cours);
    } else {
      // With neither group nor teacher there is nothing to narrow the search, so every existing
      // course is a candidate. Course numbers start at 1 and the upper bound is included.
      for (uint32_t n = 1, fin = XiNombre(XiCours); n <= fin; ++n)
        if (TCours::Existe(n)) candidats.insert(n);
    }
  } else {
    TCours::CoursPlacesDeLaMatiere(c.matiere, candidats);
  }
  const TJoursOuvres& jours = TTempsVT::JoursOuvres();
  int32_t nombre = 0;
  for (uint32_t autre : candidats) {
    TypeCoursXi a;
    if (!CoursParNumero(autre, a) || Parente(a) == TypeParenteCours::CoursPere) continue;
    if (mode != 3 && !EstPlace(a.etat)) continue;
    for (int32_t s = 1; s <= 52; ++s) {
      if (!a.domaineCours.semaines.Contient(s)) continue;
      const TypeSeance seance = RessourcesDeLaSeance(autre, s);
      // Full equality is required: a lesson that has one more group than the reference is a
      // different teaching.
      if (seance.groupes != reference.groupes) continue;
      if (mode != 2 && seance.enseignants != reference.enseignants) continue;
      ++nombre;
      // This date is the day without the start time, unlike DateSeance, so the first and last
      // dates returned are whole days.
      const double date = TJourVT::DateJourSemaine(jours.JourDeLaPlace(a.place), s, TTempsVT::PremiereDate());
      premiere = std::min(premiere, date);
      derniere = std::max(derniere, date);
      // Earlier weeks, then earlier places of the week; the same place counts (c itself).
      if (s < semaine || (s == semaine && a.place <= c.place)) ++rang;
    }
  }
  return nombre;
}

int32_t TTextesCours::RangSeance(uint32_t cours, int32_t semaine, int32_t mode) {
  int32_t rang = 0;
  double premiere = 0, derniere = 0;
  // Runs the full count and keeps only the rank, so a caller that needs the number or the dates as
  // well should call NombreSeances once. The rank is 0 for a course not placed.
  NombreSeances(cours, semaine, rang, premiere, derniere, mode);
  return rang;
}

// ---- Lessons ----------------------------------------------------------------------------------

namespace {
// The date of a session; an unplaced one on the given working day plus 0.999.
double DateDeLaSeance(uint32_t cours, int32_t semaine, bool premierJourSiNonPlace) {
  TypeCoursXi c;
  if (!CoursParNumero(cours, c)) return 0;
  const TJoursOuvres& jours = TTempsVT::JoursOuvres();
  const uint32_t placesParJour = PlacesParJour();
  // A grid with no places in the day is treated like an unplaced course, which also keeps the
  // modulo below from dividing by zero.
  if (EstPlace(c.etat) && placesParJour != 0) {
    const int32_t jour = jours.JourDeLaPlace(c.place);
    // Turns the position in the day into a fraction of a day, in floating point so that it is not
    // cut to 0. With 2 places an hour and 20 a day, place 43 is position 3, and 3 / 48 = 0.0625,
    // or 1 h 30 after the day's first place.
    const double debut = double(c.place % placesParJour) / (double(PlacesParHeure()) * 24.0);
    return TJourVT::DateJourSemaine(jour, semaine, TTempsVT::PremiereDate()) + debut;
  }
  const int32_t jour = premierJourSiNonPlace ? jours.PremierJour() : jours.DernierJour();
  return TJourVT::DateJourSemaine(jour, semaine, TTempsVT::PremiereDate()) + 0.999;
}
}  // namespace

// Unplaced lessons go on the last working day here and on the first one in DateEnSemaine, so the
// two functions agree only for placed courses and their results should not be mixed in one
// ordering.
double DateSeance(uint32_t cours, int32_t semaine) { return DateDeLaSeance(cours, semaine, false); }

double DateEnSemaine(uint32_t cours, int32_t semaine) { return DateDeLaSeance(cours, semaine, true); }

TCardinalDynArray PublicEnSemaine(uint32_t cours, int32_t semaine) {
  TCardinalDynArray publics;
  ClassesSurSemaineTableau(cours, int(semaine), publics);
  return publics;
}

uint32_t ProgrammeSeance(uint32_t cours, int32_t semaine, uint32_t ressource, bool memeNonPlace) {
  TypeCoursXi c;
  if (!CoursParNumero(cours, c) || (!EstPlace(c.etat) && !memeNonPlace)) return 0;
  std::set<uint32_t> enseignants;
  TCours::EnseignantsSurSemaine(cours, semaine, enseignants);
  const std::set<uint32_t> classes = Classes(cours, semaine);
  // Both sets are copied into arrays in ascending order, so the same teachers and classes give the
  // same arguments whatever the order of the relations.
  return ProgrammeDuServicePourLaRessource(ressource, TCardinalDynArray(enseignants.begin(), enseignants.end()),
                                           c.matiere, TCardinalDynArray(classes.begin(), classes.end()));
}

int32_t RangSeanceProgramme(uint32_t cours, int32_t semaine, uint32_t ressource) {
  TypeCoursXi c;
  if (!CoursParNumero(cours, c)) return 0;
  const std::set<uint32_t> classes = Classes(cours, semaine);
  // A course not placed still gets a date, late on the week's last working day, and so ranks after
  // the lessons placed earlier in that week.
  const double date = DateSeance(cours, semaine);
  std::set<uint32_t> coursDeLaMatiere;
  TCours::CoursPlacesDeLaMatiere(c.matiere, coursDeLaMatiere);
  int32_t rang = 0;
  for (uint32_t autre : coursDeLaMatiere) {
    TypeCoursXi a;
    if (!CoursParNumero(autre, a) || !EstPlace(a.etat) || EstPere(a)) continue;
    for (int32_t s = 1; s <= 55; ++s) {
      if (!a.domaineCours.semaines.Contient(s)) continue;
      const uint64_t laSemaine = TypeDomaineHebdomadaire::Plage(s, s).EnEntier64();
      if (!RessourcePresenteDansCoursSurDomaine(ressource, autre, true, false, laSemaine)) continue;
      // The classes are compared week by week because a course's public can change from one week
      // to another; only weeks with exactly the same classes count.
      if (Classes(autre, s) != classes) continue;
      // The comparison is strict, so the lesson does not count itself and lessons starting at the
      // same moment share a rank. With three earlier lessons, the function returns 4.
      if (date == 0 || DateSeance(autre, s) < date) ++rang;
    }
  }
  return rang + 1;
}

uint32_t ContenuSeance(uint32_t cours, int32_t semaine, uint32_t ressource) {
  const uint32_t programme = ProgrammeSeance(cours, semaine, ressource, false);
  // The rank, which scans every placed course of the subject, is computed only once a programme is
  // found. As false was passed above, a course not placed ends here with 0.
  return programme ? ContenuDeLaSeance(RangSeanceProgramme(cours, semaine, ressource), programme) : 0;
}

// Contents are not merged: if the services of two teachers lead to the same content, it appears
// twice.
TCardinalDynArray ContenusDeLaSeance(uint32_t cours, int32_t semaine) {
  std::set<uint32_t> enseignants;
  TCours::EnseignantsSurSemaine(cours, semaine, enseignants);
  TCardinalDynArray contenus;
  for (uint32_t enseignant : enseignants) {
    // A teacher whose service has no programme, or whose programme is
    // already over, teaches nothing written down that lesson.
    if (const uint32_t contenu = ContenuSeance(cours, semaine, enseignant)) contenus.push_back(contenu);
  }
  return contenus;
}

std::string TexteDesContenus(const TCardinalDynArray& contenus, bool avecDescription) {
  std::string texte;
  for (uint32_t contenu : contenus) {
    if (!texte.empty()) texte += ", ";
    texte += NomContenu(contenu);
    if (avecDescription) texte += " - " + DescriptionContenu(contenu);
  }
  return texte;
}

bool ContenusAvecDocuments(const TCardinalDynArray& contenus) {
  for (uint32_t contenu : contenus) {
    TCardinalDynArray documents;
    DocumentsDuContenu(contenu, documents);
    // Stops at the first content that has a document; an empty list gives false.
    if (!documents.empty()) return true;
  }
  return false;
}

// The contents are worked out again on each call, as in SeanceADocuments. A caller needing both
// answers can call ContenusDeLaSeance once and pass the result to TexteDesContenus and
// ContenusAvecDocuments.
std::string TexteContenuSeance(uint32_t cours, int32_t semaine, bool avecDescription) {
  return TexteDesContenus(ContenusDeLaSeance(cours, semaine), avecDescription);
}

bool SeanceADocuments(uint32_t cours, int32_t semaine) {
  return ContenusAvecDocuments(ContenusDeLaSeance(cours, semaine));
}

// Gives read-only access to the installed port itself, not to a copy; changes go through
// InstallerPortTextesCours.
const TypePortTextesCours& PortTextesCours() { return PortTextesInstalle(); }

}  // namespace vt
