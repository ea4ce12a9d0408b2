/*
 * Builds the rows of the occurrences window from the base. CalculerLignesDetail has its entries
 * sifted by ConstruireListesDetail, reads each remaining course, then walks the weeks of the year
 * and fills one row for each week both asked for and held by the course. The rows gather in a map
 * whose key gives their order and turns away duplicates, and they leave it as a vector. Nothing is
 * kept between calls.
 */
#include "screens/courses/occurrences/LignesDetailPlaceCours.h"

#include <cmath>
#include <map>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/cours/EnregistrementCours.h"
#include "data/cours/SupMemoCours.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/relations/ParcoursCours.h"
#include "data/typologies/SupTypologieCours.h"
#include "data/ressources/AccesRessources.h"
#include "domain/acces/AccesCours.h"
#include "domain/textes/TextesCours.h"
#include "screens/planning/occupation/CalculTauxOccupation.h"
#include "screens/planning/occupation/OccupationDeLaBase.h"

namespace vt {

VT_TEXTE(SupConsta1, "à")

namespace {

// The result refers into c, so it lasts only as long as the caller's record.
const TypeDomaineHebdomadaire& SemainesDuCours(const TypeCoursXi& c) {
  return EstPlace(c.etat) ? c.domaineCours.semaines : c.domainePotentiel.semaines;
}

// Only the avecCoursNonPlaces filter uses these states; dates and durations depend on EstPlace
// instead.
bool NonPlace(TypeEtatCours etat) {
  return etat == TypeEtatCours::EnEchec || etat == TypeEtatCours::APoser || etat == TypeEtatCours::NonPlacable;
}

// The names of the course's resources present in a week, by kind.
void TextesRessources(uint32_t cours, int semaine, TypeAffichageDetailPlaceCours& ligne) {
  TCardinalDynArray ressources;
  RessourcesDuCours(cours, false, TypeDomaineHebdomadaire::Plage(semaine, semaine).Semaines(), ressources);
  auto ajouter = [](std::string& texte, const std::string& nom) {
    if (nom.empty()) return;
    if (!texte.empty()) texte += ", ";
    texte += nom;
  };
  for (uint32_t n : ressources) {
    TypeRessourceXi r;
    if (!TRessource::Lire(n, r)) continue;
    std::string nom = EnChaine(r.nom);
    // A resource without a name is shown by its code; with neither, ajouter skips it.
    if (nom.empty()) nom = EnChaine(r.code);
    switch (r.genre) {
      case TypeGenreRessource::Professeur: ajouter(ligne.enseignants, nom); break;
      case TypeGenreRessource::Salle: ajouter(ligne.salles, nom); break;
      // Every kind other than teacher and room is listed with the diplomas.
      default: ajouter(ligne.diplomes, nom); break;
    }
  }
}

// The hour of a place of the day, from the base's hour labels.
std::string HeureDeLaPlace(uint32_t place) {
  const std::string jourHeure = LibelleJourHoraire(place, 0);  // "lun. 08h00"
  // Cutting after the last space leaves "08h00"; a label without a space is returned whole.
  const size_t espace = jourHeure.rfind(' ');
  return espace == std::string::npos ? jourHeure : jourHeure.substr(espace + 1);
}

// semaine counts from 1. The remainder is made positive because % keeps the sign of a negative
// difference: with depart 3 and jour 1, -2 becomes 5, so in week 2 the date is 7 + 5 = 12 days
// after the first date.
TDateTime DateDeLaSemaine(int semaine, int32_t jour) {
  const TDateTime debut = TTempsVT::PremiereDate();
  const int32_t depart = TJourVT::JourDeLaDate(debut);
  return std::floor(debut) + 7.0 * (semaine - 1) + double(((jour - depart) % 7 + 7) % 7);
}

}  // namespace

std::vector<TypeEntreeDetailPlaceCours> ConstruireListesDetail(const std::vector<TypeEntreeDetailPlaceCours>& entrees) {
  std::vector<TypeEntreeDetailPlaceCours> retenus;
  for (const TypeEntreeDetailPlaceCours& e : entrees) {
    TypeCoursXi c;
    if (!TCours::Lire(e.cours, c)) continue;
    if (!(SemainesDuCours(c).Semaines() & e.semaines.Semaines())) continue;
    // The weeks tested above are the father's own; his sons take the requested weeks unchecked,
    // and CalculerLignesDetail tests each son's weeks later.
    if (c.parente == uint8_t(TypeParenteCours::CoursPere)) {
      TCardinalDynArray fils;
      TCours::ListeFils(e.cours, fils);
      for (uint32_t f : fils) retenus.push_back({f, e.semaines});
    } else {
      retenus.push_back(e);
    }
  }
  return retenus;
}

std::vector<TypeAffichageDetailPlaceCours> CalculerLignesDetail(const std::vector<TypeEntreeDetailPlaceCours>& entrees,
                                                                const TypeFiltresDetailPlaceCours& filtres) {
  std::map<std::pair<int64_t, uint32_t>, TypeAffichageDetailPlaceCours> lignes;
  const TJoursOuvres& jours = TTempsVT::JoursOuvres();
  for (const TypeEntreeDetailPlaceCours& e : ConstruireListesDetail(entrees)) {
    TypeCoursXi c;
    if (!TCours::Lire(e.cours, c)) continue;
    const TypeEtatCours etat = TypeEtatCours(c.etat);
    if (!filtres.avecCoursNonPlaces && NonPlace(etat)) continue;
    const bool place = EstPlace(c.etat);
    for (int s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s) {
      if (!e.semaines.Contient(s) || !SemainesDuCours(c).Contient(s)) continue;
      TypeAffichageDetailPlaceCours ligne;
      ligne.cours = e.cours;
      ligne.semaine = s;
      ligne.etat = etat;
      ligne.typologie = c.typologie;
      TypeTypologieCoursXi typologie;
      if (c.typologie && XiTypologieCours && TTypologieCours::Lire(c.typologie, typologie))
        ligne.nomTypologie = EnChaine(typologie.Nom);
      if (place) {
        const int32_t jour = jours.JourDeLaPlace(c.place);
        ligne.date = DateDeLaSemaine(s, jour);
        // The holiday and uncounted-place filters bear on placed courses only: the date of an
        // unplaced one is a convention.
        if (!filtres.avecJoursFeries && EstJourFerie(ligne.date)) continue;
        if (filtres.horsPlacesNonComptees && PlacesDuCoursToutesNonComptees(c)) continue;
        ligne.place = c.place;
        ligne.nomJour = TJourVT::NomJour(jour, true, false, true) + " ";
        const std::string heure = HeureDeLaPlace(c.place);
        if (!heure.empty()) ligne.heure = " " + SupConsta1.Texte() + " " + heure;
      } else {
        ligne.date = DateDeLaSemaine(s, jours.DernierJour());
        // No real place exists here, so the row takes the number of places instead.
        ligne.place = NombrePlaces();
      }
      const std::string nominale = LibelleHeure(c.duree * 2);
      if (!place && c.coursMobile) {
        // A mobile course not placed yet: its share of minutes in this week.
        ligne.duree = TexteHeuresMinutes(MinutesCoursNonPlaceSemaine(c, s));
        // The displayed texts are compared, so a share that reads the same as the full duration is
        // not marked approximate.
        ligne.approximative = ligne.duree != nominale;
      } else {
        ligne.duree = nominale;
      }
      TextesRessources(e.cours, s, ligne);
      ligne.contenus = ContenusDeLaSeance(e.cours, s);
      ligne.contenu = TexteDesContenus(ligne.contenus, true);
      ligne.avecDocuments = ContenusAvecDocuments(ligne.contenus);
      if (c.memo) {
        ligne.memoPremiereLigne = TMemoCours::PremiereLigne(c.memo);
        bool coupe = false;
        TMemoCours::Texte(c.memo, MTM_Entier, ligne.memo, coupe);
      }
      // Dates count days, so 45000 becomes 3888000000 seconds, beyond 32 bits; whole seconds avoid
      // comparing floating-point keys. The key is taken before ligne is moved from.
      const std::pair<int64_t, uint32_t> cle{int64_t(std::llround(ligne.date * 86400.0)), e.cours};
      lignes.emplace(cle, std::move(ligne));  // a second row of the same date and course is refused
    }
  }
  std::vector<TypeAffichageDetailPlaceCours> resultat;
  resultat.reserve(lignes.size());
  for (auto& [cle, ligne] : lignes) resultat.push_back(std::move(ligne));
  return resultat;
}

}  // namespace vt
