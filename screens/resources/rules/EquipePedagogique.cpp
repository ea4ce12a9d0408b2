/*
 * Turns the courses of a resource, and optionally of the resources related to it, into rows of
 * teaching minutes per teacher, per teacher and subject, and per personalised subject. Calculer
 * empties the rows, then each resource goes through AjouterRessource, AjouterCours and Ajouter,
 * which finds or inserts the row in lignes_. The rows stay in display order at each insertion, and
 * niveau_ is read at that moment to decide whether a new row is extracted.
 * CollecterIntervenantsRessource follows the same resources, courses and weeks but keeps only the
 * teachers.
 */
#include "screens/resources/rules/EquipePedagogique.h"

#include <algorithm>
#include <set>

#include "data/cours/EnregistrementCours.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/occupation/TauxOccupation.h"
#include "domain/relations/SupRelationCours.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

bool EstPartie(G g) { return g == G::TD || g == G::Option; }

// The resources whose courses make the resource's team.
std::vector<uint32_t> RessourcesDeLEquipe(uint32_t ressource, bool avecParties) {
  std::vector<uint32_t> ressources{ressource};
  // A resource that does not exist still comes back alone, before its kind is asked.
  if (!avecParties || !TRessource::Existe(ressource)) return ressources;
  TCardinalDynArray liees;
  if (EstPartie(TRessource::Genre(ressource))) {
    // A part brings its diploma and every part of the diploma.
    if (const uint32_t classe = ClasseDeLaRessource(ressource)) {
      ressources.push_back(classe);
      TClasse::TDEtOptionsDeLaClasse(classe, liees);
    }
  } else {
    RessourcesLiees(ressource, false, liees);
  }
  // The resource asked stays first and none is listed twice: a repeat would have its courses
  // walked again and their minutes added a second time.
  for (uint32_t l : liees)
    if (std::find(ressources.begin(), ressources.end(), l) == ressources.end()) ressources.push_back(l);
  return ressources;
}

// The distinct courses of the resource, every week.
std::vector<uint32_t> CoursDe(uint32_t ressource) {
  TCardinalDynArray cours;
  CoursDeLaRessource(ressource, false, true, true, TypeDomaineHebdomadaire::MasqueSemaines, false, cours);
  std::vector<uint32_t> distincts(cours.begin(), cours.end());
  // The same course listed twice would count its duration twice, hence the sort before unique,
  // which removes only neighbours.
  std::sort(distincts.begin(), distincts.end());
  distincts.erase(std::unique(distincts.begin(), distincts.end()), distincts.end());
  return distincts;
}

// For each teacher of the course, the weeks he counts for the resource's
// link: the course's, his link's, the resource link's and those asked,
// within weeks 1 to 52. Father courses give nothing.
template <typename F>
void PourChaqueProfesseurDuCours(uint32_t lien, uint32_t cours, uint64_t semaines, const TypeCoursXi& c,
                                 F&& appel) {
  if (Parente(c) == TypeParenteCours::CoursPere) return;
  const uint64_t annee = TypeDomaineHebdomadaire::Plage(1, 52).Semaines();
  uint64_t duLien = 0;
  DomaineRessourceDansCours(lien, cours, true, duLien, false, false);
  // Week sets are bit masks, so & keeps the weeks common to them. A course on weeks 1 to 10, a
  // link on 5 to 20 and a request for 8 to 30 leave 8 to 10; a teacher linked on weeks 1 to 8 then
  // gets week 8 alone.
  const uint64_t communes = TCours::DomaineCoursNumero(cours) & duLien & annee & semaines;
  if (!communes) return;
  TCardinalDynArray ressources;
  RessourcesDuCours(cours, true, 0, ressources);
  for (uint32_t p : ressources) {
    if (TRessource::Genre(p) != G::Professeur || !TRessource::Existe(p)) continue;
    uint64_t duProfesseur = 0;
    DomaineRessourceDansCours(p, cours, true, duProfesseur, false, false);
    if (const uint64_t w = communes & duProfesseur) appel(p, w);
  }
}

uint32_t RangRessource(uint32_t n) {
  return XiRessource ? XiRangArticle(XiRessource, n, IR_GenrePartitionNomPrenomCode) : n;
}
// Number 0, the absence of a subject, keeps rank 0 without a search; with no table open the number
// itself serves as rank.
uint32_t RangMatiere(uint32_t n) {
  return n == 0 ? 0 : XiMatiere ? XiRangArticle(XiMatiere, n, IndexMatiereLibelleCode) : n;
}

}  // namespace

// A row is identified by level, teacher, subject and personalised subject together. When it exists
// only its duration grows, so its place and its extracted flag stay as they were set at insertion.
void TEquipePedagogique::Ajouter(int32_t niveau, uint32_t professeur, uint32_t matiere, uint32_t perso,
                                 int64_t duree) {
  // Rows are few per resource (a team's teachers and subjects): kept in
  // display order, each found by a walk of that order.
  for (TLigneEquipe& l : lignes_)
    if (l.niveau == niveau && l.professeur == professeur && l.matiere == matiere && l.matierePerso == perso) {
      l.duree += duree;
      return;
    }
  TLigneEquipe l;
  l.professeur = professeur;
  l.matiere = matiere;
  l.matierePerso = perso;
  l.duree = duree;
  l.niveau = niveau;
  // Teacher rows are extracted at any setting, deeper ones only down to niveau_: with niveau_ at
  // 2, subject rows are extracted and personalised ones are not.
  l.extrait = niveau == 1 || niveau_ >= niveau;
  l.tri1 = RangRessource(professeur);
  l.tri2 = RangMatiere(matiere);
  l.tri3 = RangMatiere(perso);
  const auto avant = [](const TLigneEquipe& a, const TLigneEquipe& b) {
    // Extracted rows come before the others, so they form one block at the head of lignes_.
    if (a.extrait != b.extrait) return a.extrait;
    if (a.tri1 != b.tri1) return a.tri1 < b.tri1;
    // Two teachers of equal rank are separated by number; otherwise their subject rows would mix.
    if (a.professeur != b.professeur) return a.professeur < b.professeur;
    // A teacher's row before his subjects, a subject's before its
    // personalised one, whatever the ranks.
    if ((a.niveau > 1) != (b.niveau > 1)) return a.niveau == 1;
    if (a.tri2 != b.tri2) return a.tri2 < b.tri2;
    if (a.matiere != b.matiere) return a.matiere < b.matiere;
    if ((a.niveau > 2) != (b.niveau > 2)) return a.niveau == 2;
    return a.tri3 < b.tri3;
  };
  lignes_.insert(std::upper_bound(lignes_.begin(), lignes_.end(), l, avant), l);
}

// The two resources have different roles: lien is the one whose weeks in the course count,
// ressource the one whose personalised subject is looked up. They differ when the course comes
// from a related resource.
void TEquipePedagogique::AjouterCours(uint32_t ressource, uint32_t lien, uint32_t cours, uint64_t semaines,
                                      bool avecMatierePerso) {
  TypeCoursXi c{};
  if (!XiCours || !XiLireDans(XiCours, cours, &c)) return;
  const TypeOptionsOccupation options = OptionsOccupationUtilisateur();
  PourChaqueProfesseurDuCours(lien, cours, semaines, c, [&](uint32_t p, uint64_t w) {
    const int64_t minutes =
        VolumeCoursSurSemaines(c, TypeDomaineHebdomadaire::DepuisEntier64(w), options.coursNonPlaces, options);
    // The personalised row only where the resource has one for the subject:
    // without, it would be the subject's row again.
    const uint32_t perso = avecMatierePerso ? TRelationRessourceMatiere::MatierePerso(ressource, c.matiere, false) : 0;
    // The same minutes go to each level, so a teacher's row is the total of his subject rows: 60
    // minutes add 60 to both. Durations must therefore not be summed across levels. The order of
    // these calls is free, since Ajouter places the rows.
    if (perso && perso != c.matiere) Ajouter(3, p, c.matiere, perso, minutes);
    Ajouter(2, p, c.matiere, 0, minutes);
    Ajouter(1, p, 0, 0, minutes);
  });
}

void TEquipePedagogique::AjouterRessource(uint32_t ressource, bool avecParties, uint64_t semaines,
                                          bool avecMatierePerso) {
  for (uint32_t r : RessourcesDeLEquipe(ressource, avecParties))
    for (uint32_t cours : CoursDe(r)) AjouterCours(ressource, r, cours, semaines, avecMatierePerso);
}

// Unlike AjouterRessource with avecParties, each part is added in its own name, so personalised
// subjects are looked up for the part and not for the diploma. Rows accumulate on those present,
// as nothing is emptied here.
void TEquipePedagogique::AjouterRessourceEtParties(uint32_t ressource, bool avecTD, bool avecOptions,
                                                   uint64_t semaines, bool avecMatierePerso) {
  AjouterRessource(ressource, false, semaines, avecMatierePerso);
  if (!(avecTD || avecOptions) || EstPartie(TRessource::Genre(ressource))) return;
  TCardinalDynArray parties;
  TClasse::TDEtOptionsDeLaClasse(ressource, parties);
  for (uint32_t p : parties) {
    const G g = TRessource::Genre(p);
    if ((g == G::TD && avecTD) || (g == G::Option && avecOptions))
      AjouterRessource(p, false, semaines, avecMatierePerso);
  }
}

void TEquipePedagogique::Calculer(const std::vector<uint32_t>& ressources, const std::vector<bool>& avecParties,
                                  uint64_t semaines, bool avecMatierePerso) {
  Vider();
  std::set<uint32_t> faites;
  // A repeated resource counts once, with the flag of its first position, and a missing flag means
  // without parts: resources 5, 7, 5 with the single flag true give 5 with parts, then 7 without.
  for (size_t i = 0; i < ressources.size(); ++i)
    if (faites.insert(ressources[i]).second)
      AjouterRessource(ressources[i], i < avecParties.size() && avecParties[i], semaines, avecMatierePerso);
}

size_t TEquipePedagogique::NombreExtraits() const {
  return size_t(std::count_if(lignes_.begin(), lignes_.end(), [](const TLigneEquipe& l) { return l.extrait; }));
}

// One entry per extracted row, in row order: a teacher repeats when his subject rows are extracted
// too, and the size matches NombreExtraits.
std::vector<uint32_t> TEquipePedagogique::ProfesseursExtraits() const {
  std::vector<uint32_t> professeurs;
  for (const TLigneEquipe& l : lignes_)
    if (l.extrait) professeurs.push_back(l.professeur);
  return professeurs;
}

std::vector<uint32_t> CollecterIntervenantsRessource(uint32_t ressource, bool avecParties, uint64_t semaines) {
  std::set<uint32_t> professeurs;
  for (uint32_t r : RessourcesDeLEquipe(ressource, avecParties))
    for (uint32_t cours : CoursDe(r)) {
      TypeCoursXi c{};
      if (!XiCours || !XiLireDans(XiCours, cours, &c)) continue;
      // One week in common is enough to be collected, whatever the duration; the set returns each
      // teacher once, by increasing number.
      PourChaqueProfesseurDuCours(r, cours, semaines, c, [&](uint32_t p, uint64_t) { professeurs.insert(p); });
    }
  return {professeurs.begin(), professeurs.end()};
}

// Minutes take two digits: 65 gives 1h05, and a negative duration gives 0h00.
std::string TexteDureeEquipe(int64_t minutes) {
  if (minutes < 0) minutes = 0;
  const int64_t m = minutes % 60;
  return std::to_string(minutes / 60) + "h" + (m < 10 ? "0" : "") + std::to_string(m);
}

TLargeursEquipe LargeursEquipe(int32_t largeur, int32_t ascenseur, bool avecDuree) {
  const int32_t d = std::max(largeur - ascenseur, 0);
  // The width is split into 47 shares, the remainder going to the last column shown, and each
  // column gives up one pixel. For 500 less a scroll bar of 20, u is 10 and reste 10: 219, 199 and
  // 59 with the duration, 249 and 229 without.
  const int32_t u = d / 47, reste = d % 47;
  const auto positif = [](int32_t v) { return std::max(v, 0); };
  if (avecDuree) return {positif(22 * u - 1), positif(20 * u - 1), positif(5 * u + reste - 1)};
  return {positif(25 * u - 1), positif(22 * u + reste - 1), 0};
}

}  // namespace vt
