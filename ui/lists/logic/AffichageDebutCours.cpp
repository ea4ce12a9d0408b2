/*
 * Gathers the placed courses of one resource into rows, one a key, and writes the texts of their
 * sessions. Remplir walks the resource's relations with courses, makes an entry for each key a
 * course counts under and hands it to Ajouter, which merges it into the key's row or inserts a new
 * one at its place by name. Remplir does not empty the table first, so rows add up from one call
 * to the next unless Vider is called in between.
 */
#include "ui/lists/logic/AffichageDebutCours.h"

#include <algorithm>
#include <cstdio>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/cours/EnregistrementCours.h"
#include "database/bases/NetBaseApplication.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/relations/ParcoursCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/GenresRessources.h"
#include "data/ressources/RelationRessources.h"
#include "domain/acces/AccesCours.h"
#include "domain/textes/TextesCours.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Collation.h"

namespace vt {

namespace {
const TChaineRessource DebutCours_A{"SupConstà1", "à"};

// Bit s of the set stands for week s, and bit 0 is not looked at. With bits 3 and 7 set, the
// forward scan answers 3 and the backward one, which starts at 53 - 1 = 52, answers 7. Zero means
// that no week from 1 to 52 is set.
int32_t Semaine(uint64_t semaines, bool derniere) {
  for (int32_t i = 1; i <= 52; ++i) {
    const int32_t s = derniere ? 53 - i : i;
    if ((semaines >> s) & 1) return s;
  }
  return 0;
}
}  // namespace

void TAffichageDebutCours::Ajouter(const TCoursDebutCours& c) {
  // The rows are sorted by name and not by key, so the key has to be searched from one end to the
  // other.
  auto l = std::find_if(lignes_.begin(), lignes_.end(), [&](const auto& x) { return x.Cle == c.Cle; });
  if (l != lignes_.end()) {
    l->NombreSeances += c.NombreSeances;
    // The total is in places: 10 sessions of 4 places add 40.
    l->Total += c.NombreSeances * c.Duree;
    // The date and its text change together so that both describe the same session. On equal dates
    // the text already there stays.
    if (c.Debut < l->Debut) {
      l->Debut = c.Debut;
      l->TexteDebut = c.TexteDebut;
    }
    if (c.Fin > l->Fin) {
      l->Fin = c.Fin;
      l->TexteFin = c.TexteFin;
    }
    l->Semaines |= c.Semaines;
    return;
  }
  TypeAffichageDebutCours n;
  n.Cle = c.Cle;
  n.Nom = c.Nom;
  n.TexteDebut = c.TexteDebut;
  n.TexteFin = c.TexteFin;
  n.Debut = c.Debut;
  n.Fin = c.Fin;
  n.Total = c.NombreSeances * c.Duree;
  n.NombreSeances = c.NombreSeances;
  n.Semaines = c.Semaines;
  // Kept in name order, whatever the order the courses come in.
  const auto ou = std::upper_bound(lignes_.begin(), lignes_.end(), n, [](const auto& a, const auto& b) {
    // Names that compare equal without case are ordered by key, so two keys with the same name
    // keep separate rows in a fixed order.
    const int8_t r = ComparerTexteSansCasse(a.Nom, b.Nom);
    return r != 0 ? r < 0 : a.Cle < b.Cle;
  });
  lignes_.insert(ou, std::move(n));
}

void TAffichageDebutCours::Remplir(uint32_t ressource, const TNomCle& nom) {
  TypeRessourceXi r{};
  if (!TRessource::Lire(ressource, r)) return;
  const bool enseignant = r.genre == TypeGenreRessource::Professeur;
  const uint32_t places = NombrePlaces(), parJour = PlacesParJour(), parHeure = PlacesParHeure();
  // Both values are divisors below, so a grid without them yields no rows.
  if (!parJour || !parHeure) return;
  const TParametresLibelleHeure* libelles = ParametresLibelleHeureDe(BaseCourante());
  auto libelle = [&](TypePositionPlage pos, uint64_t place) {
    // The remainder turns a place in the whole grid into a place in its day: with 20 places a day,
    // place 47 becomes 7.
    return libelles ? libelles->LireLibelle(pos, uint32_t(place % parJour)) : std::string();
  };
  TCardinalDynArray relations;
  TRelationCours::RelationsDeLaRessource(ressource, relations);
  for (uint32_t n : relations) {
    TypeRelationCoursXi rel;
    TypeCoursXi c;
    if (!TRelationCours::Lire(n, rel) || !TCours::Lire(rel.cours, c)) continue;
    // A father course is skipped, as is a course whose place falls outside the grid.
    if (Parente(c) == TypeParenteCours::CoursPere || c.place >= places) continue;
    const uint32_t cours = rel.cours;
    const uint64_t domaine = c.domaineCours.semaines.Semaines() & TypeDomaineHebdomadaire::MasqueSemaines;
    auto ajouter = [&](uint32_t cle, uint64_t semaines, bool diplome) {
      semaines &= TypeDomaineHebdomadaire::MasqueSemaines;
      const int32_t premiere = Semaine(semaines, false), derniere = Semaine(semaines, true);
      // Without a week there is no session to date, so the key gets no row from this course.
      if (!premiere) return;
      TCoursDebutCours e;
      e.Cle = cle;
      e.Nom = nom ? nom(cle, diplome) : std::string();
      e.Semaines = semaines;
      e.NombreSeances = int32_t(c.nombreSemaines);
      e.Duree = int32_t(c.duree);
      e.Debut = DateSeance(cours, premiere);
      // Dates count in days, so places are divided by the places in 24 hours: with 2 places an
      // hour, 3 places add 3 / 48 of a day, or an hour and a half.
      e.Fin = DateSeance(cours, derniere) + double(c.duree % parJour) / (parHeure * 24.0);
      e.TexteDebut = TexteSeanceDebutCours(e.Debut, libelle(H_Debut, c.place));
      // The end label belongs to the last place occupied: a course at place 10 that lasts 4 places
      // ends with place 13.
      e.TexteFin = TexteSeanceDebutCours(DateSeance(cours, derniere), libelle(H_Fin, uint64_t(c.place) + c.duree - 1));
      Ajouter(e);
    };
    if (!enseignant) {
      // Zero means that the resource has no personalised subject for this one, and the course's
      // own subject is the key.
      uint32_t matiere = TRelationRessourceMatiere::MatierePerso(ressource, c.matiere, true);
      if (!matiere) matiere = c.matiere;
      ajouter(matiere, domaine, false);
      continue;
    }
    // A teacher's course counts under each of its diplomas, on the weeks of
    // the diploma's own relation with it when it has one.
    TCardinalDynArray autres, vus;
    TRelationCours::RelationsDuCours(cours, autres);
    std::vector<std::pair<uint32_t, uint64_t>> diplomes;
    for (uint32_t a : autres) {
      TypeRelationCoursXi ra;
      if (!TRelationCours::Lire(a, ra) || !genres_ressources::EstClasseOuPartie(ra.genre)) continue;
      // A part of a class counts under its class; a part for which no class is found is left out.
      const uint32_t diplome = ra.genre == TypeGenreRessource::Classe ? ra.ressource : ClasseDeLaRessource(ra.ressource);
      if (!diplome) continue;
      auto d = std::find_if(diplomes.begin(), diplomes.end(), [&](const auto& x) { return x.first == diplome; });
      // Only a link with the diploma itself narrows the weeks. A link through a part counts on all
      // the weeks of the course.
      const uint64_t semaines = ra.ressource == diplome ? ra.semaines & domaine : domaine;
      if (d == diplomes.end()) diplomes.push_back({diplome, semaines});
      else if (ra.ressource == diplome) d->second = semaines;
    }
    for (const auto& [diplome, semaines] : diplomes) ajouter(diplome, semaines, true);
  }
}

std::string TAffichageDebutCours::TexteTotal(int32_t n) const { return LibelleHeure(uint32_t(2 * Ligne(n).Total)); }

std::string TexteSeanceDebutCours(TDateTime date, const std::string& heure) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(date, annee, mois, jour);
  // A day has at most two digits, which fit here with the closing zero.
  char numero[4];
  std::snprintf(numero, sizeof numero, "%02d", int(jour));
  return TJourVT::NomJour(TJourVT::JourDeLaDate(date), false, false, true) + " " + numero + " " +
         TMethodesCalendrier::NomDuMois(mois, false, false) + " " + DebutCours_A.Texte() + " " + heure;
}

}  // namespace vt
