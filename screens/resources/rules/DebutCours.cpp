/*
 * Builds, sorts and words the rows of the course start dates list, and shares out its column
 * widths. AjouterCoursDeRessource walks the resource's course relations, has
 * CalculerDatesDebutCours fill the weeks and dates of each row, then adds one row or several and
 * sorts the whole list again. The text functions read a row by its index, so an index holds only
 * until the next addition or clearing.
 */
#include "screens/resources/rules/DebutCours.h"

#include <algorithm>

#include "base/parametres/ParametresLibelleHeure.h"
#include "data/cours/EnregistrementCours.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/relations/ParcoursCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/GenresRessources.h"
#include "data/ressources/RelationRessources.h"
#include "domain/acces/AccesCours.h"
#include "domain/textes/TextesCours.h"
#include "foundation/calendar/Dates.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

bool CalculerDatesDebutCours(uint64_t semaines, const std::function<double(int32_t)>& dateSemaine,
                             TLigneDebutCours& ligne) {
  ligne.semaines = semaines & TypeDomaineHebdomadaire::MasqueSemaines;
  ligne.nombreSeances = 0;
  ligne.debut = ligne.fin = 0;
  for (int32_t s = 1; s <= 52; ++s) {
    // Bit s stands for week s, so bit 0 is never counted. With bits 3, 5 and 9 set, the count is
    // 3, debut is the date of week 3 and fin that of week 9.
    if (!(ligne.semaines >> s & 1)) continue;
    const double date = dateSemaine(s);
    if (ligne.nombreSeances++ == 0) ligne.debut = date;
    ligne.fin = date;
  }
  return ligne.nombreSeances > 0;
}

void TLignesDebutCours::AjouterCoursDeRessource(uint32_t ressource, const TTexteLigne& texte) {
  TypeRessourceXi r{};
  if (!TRessource::Lire(ressource, r)) return;
  const bool enseignant = r.genre == TypeGenreRessource::Professeur;
  TCardinalDynArray relations;
  TRelationCours::RelationsDeLaRessource(ressource, relations);
  for (uint32_t n : relations) {
    TypeRelationCoursXi rel;
    TypeCoursXi c;
    if (!TRelationCours::Lire(n, rel) || !TCours::Lire(rel.cours, c)) continue;
    if (Parente(c) == TypeParenteCours::CoursPere) continue;
    TLigneDebutCours ligne;
    ligne.cours = rel.cours;
    ligne.duree = c.duree;
    const uint32_t cours = rel.cours;
    // Only weeks set both in the relation and in the course count, so a resource attached for part
    // of the course gets its own first and last dates. A course left with no week gives no row.
    if (!CalculerDatesDebutCours(rel.semaines & c.domaineCours.semaines.Semaines(),
                                 [cours](int32_t s) { return DateSeance(cours, s); }, ligne))
      continue;
    if (!enseignant) {
      ligne.matiere = TRelationRessourceMatiere::MatierePerso(ressource, c.matiere, true);
      // Without a personalised subject the course's own subject is shown. It must be settled
      // before texte is called, since the row's name may depend on it.
      if (!ligne.matiere) ligne.matiere = c.matiere;
      ligne.texte = texte ? texte(ligne) : std::string();
      lignes_.push_back(std::move(ligne));
      continue;
    }
    // A teacher's course is listed once for each diploma it serves.
    TCardinalDynArray ressources, diplomes;
    RessourcesDuCours(cours, true, 0, ressources);
    for (uint32_t autre : ressources) {
      TypeRessourceXi a{};
      if (!TRessource::Lire(autre, a) || !genres_ressources::EstClasseOuPartie(a.genre)) continue;
      // A diploma stands for itself and a part is brought back to its diploma. Two TD groups of
      // one diploma therefore give a single row.
      const uint32_t diplome = a.genre == TypeGenreRessource::Classe ? autre : ClasseDeLaRessource(autre);
      if (diplome && std::find(diplomes.begin(), diplomes.end(), diplome) == diplomes.end()) diplomes.push_back(diplome);
    }
    // The 0 entry keeps a course that serves no diploma in the list, as one row with diplome 0.
    if (diplomes.empty()) diplomes.push_back(0);
    ligne.matiere = c.matiere;
    for (uint32_t diplome : diplomes) {
      TLigneDebutCours copie = ligne;
      copie.diplome = diplome;
      copie.texte = texte ? texte(copie) : std::string();
      lignes_.push_back(std::move(copie));
    }
  }
  // Rows from earlier calls are sorted along with the new ones, so several resources can be added
  // in turn. Rows equal in text and date keep their order of arrival.
  std::stable_sort(lignes_.begin(), lignes_.end(), [](const TLigneDebutCours& a, const TLigneDebutCours& b) {
    return a.texte != b.texte ? a.texte < b.texte : a.debut < b.debut;
  });
}

std::string TexteDateDebutCours(double date) {
  if (date <= 0) return {};
  return TexteJJMMAAAA(date);
}

std::string TLignesDebutCours::TexteDateDebut(size_t i) const { return TexteDateDebutCours(Ligne(i).debut); }
std::string TLignesDebutCours::TexteDateFin(size_t i) const { return TexteDateDebutCours(Ligne(i).fin); }
std::string TLignesDebutCours::TexteDuree(size_t i) const { return LibelleHeure(2 * Ligne(i).duree); }
std::string TLignesDebutCours::TexteNombreSeances(size_t i) const {
  return std::to_string(Ligne(i).nombreSeances);
}

}  // namespace vt

namespace vt {

TLargeursDebutCours LargeursDebutCours(int32_t largeurListe, int32_t ascenseur) {
  TLargeursDebutCours l;
  int32_t fixes = 0;
  for (int32_t w : LargeursFixesDebutCours) fixes += w;
  // The fixed columns total 360. A list of 800 with a scroll bar of 17 gives 800 - 17 - (90 + 360)
  // - 6 = 327 for the period.
  l.periode = std::max(largeurListe - ascenseur - (l.matiere + fixes) - 6, 270);
  if (l.periode > 470) {
    l.periode = 470;
    // Each column's grid line counts too.
    int32_t autres = l.periode + 1;
    for (int32_t w : LargeursFixesDebutCours) autres += w + 1;
    // A list of 1000 with a bar of 17 would give the period 527, so it is held at 470. The others
    // then take 471 + 364 = 835, and the subject gets 1000 - 17 - 1 - 835 = 147.
    l.matiere = std::max(largeurListe - ascenseur - 1 - autres, 0);
  }
  return l;
}

}  // namespace vt
