/*
 * Turns a course into display rows that show what the export to Verdane would make of it.
 * RemplirDetailExportVerdane cuts the course inside ExecuterSansTrace,
 * AfficherCoursDetailExportVerdane empties the list and goes through the cuts, and
 * AjouterDetailExportVerdane builds the row of each. The rows hold finished text, so they can
 * still be read once the cuts have been rolled back. Labels come from two replaceable functions
 * shared by the whole program, with the stored names as a fallback.
 */
#include "exchange/verdane/DetailExportVerdane.h"

#include <algorithm>
#include <bit>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/cours/EnregistrementCours.h"
#include "data/matieres/SupMatiere.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/StatusExportVerdane.h"
#include "domain/relations/SupRelationCours.h"
#include "exchange/verdane/ExportVerdane.h"
#include "foundation/calendar/TextesSemainesJours.h"

namespace vt {

namespace {

using G = TypeGenreRessource;
const TChaineRessource DetailA{"SupConstà1", "à"};

// Empty texts are skipped before the separator is considered: {"A", "", "B"} gives "A, B", and a
// list of empty texts gives an empty string.
std::string Joindre(const std::vector<std::string>& textes) {
  std::string r;
  for (const auto& t : textes) {
    if (t.empty()) continue;
    if (!r.empty()) r += ", ";
    r += t;
  }
  return r;
}

// Numbers 0 and 1 give an empty label without any read. Otherwise the installed format comes
// first, then the stored label, and a subject that cannot be read gives an empty text.
std::string LibelleMatiere(uint32_t matiere) {
  if (matiere < 2) return {};
  // A format that gives nothing (none set for the user) leaves the label.
  if (LibellesDetailVerdane().Matiere)
    if (std::string texte = LibellesDetailVerdane().Matiere(matiere); !texte.empty()) return texte;
  TypeMatiereXi m{};
  return XiMatiere && XiLireDans(XiMatiere, matiere, &m) ? m.Libelle.Texte() : std::string();
}

std::string LibelleRessource(uint32_t ressource) {
  if (LibellesDetailVerdane().Ressource)
    if (std::string texte = LibellesDetailVerdane().Ressource(ressource); !texte.empty()) return texte;
  TypeRessourceXi r{};
  return TRessource::Lire(ressource, r) ? r.nom.Texte() : std::string();
}

bool NonPlace(uint8_t etat) { return !EstPlace(etat); }

}  // namespace

// One instance, built on the first call. A function assigned through the reference serves the rows
// made afterwards; rows already made keep their text.
TypeLibellesDetailVerdane& LibellesDetailVerdane() {
  static TypeLibellesDetailVerdane libelles;
  return libelles;
}

// ---- The rows ------------------------------------------------------------------------------

uint32_t TAffichageDetailExportVerdane::Ajouter(const TypeAffichageDetailExportVerdane& ligne) {
  // A row's number is its position in lignes_ plus 1, so it stays valid while other rows come and
  // go, and 0 is never given.
  uint32_t numero = 0;
  // The lowest freed number is taken first: with rows 1 to 3 and row 2 deleted, the next row gets
  // number 2, not 4.
  const auto libre = std::find(libres_.begin(), libres_.end(), true);
  if (libre != libres_.end()) {
    numero = uint32_t(libre - libres_.begin()) + 1;
    *libre = false;
    lignes_[numero - 1] = ligne;
  } else {
    lignes_.push_back(ligne);
    libres_.push_back(false);
    numero = uint32_t(lignes_.size());
  }
  // The index: date, then first week.
  const auto avant = [&](uint32_t a, uint32_t b) {
    const auto& x = lignes_[a - 1];
    const auto& y = lignes_[b - 1];
    return x.date != y.date ? x.date < y.date : x.premiereSemaine < y.premiereSemaine;
  };
  // Equal rows stay in the order they were added, since upper_bound places the new one after them.
  // The row must already be in lignes_, because the comparison reads it by its number.
  ordre_.insert(std::upper_bound(ordre_.begin(), ordre_.end(), numero, avant), numero);
  return numero;
}

void TAffichageDetailExportVerdane::Supprimer(uint32_t numero) {
  const auto it = std::find(ordre_.begin(), ordre_.end(), numero);
  if (it == ordre_.end()) return;
  // Only the order list shrinks. Erasing from lignes_ would shift the numbers of the rows behind
  // this one.
  ordre_.erase(it);
  libres_[numero - 1] = true;
  lignes_[numero - 1] = {};
}

void TAffichageDetailExportVerdane::Vider() {
  lignes_.clear();
  libres_.clear();
  ordre_.clear();
}

// Blocking reasons come first and are listed together; the services-only text is considered only
// when no blocking bit is set.
std::string RaisonsExportVerdane(uint16_t diagnostic) {
  if (diagnostic & MasqueBloquantVerdane) {
    std::vector<std::string> raisons;
    if (diagnostic & DEV_NonPlace) raisons.push_back(EcrListeCoursCoursNonPlacePasKVD.Texte());
    if (diagnostic & DEV_SansEleves) raisons.push_back(EcrListeCoursIlNeContientAucunEleve.Texte());
    if (diagnostic & DEV_SansProfesseur) raisons.push_back(EcrListeCoursIlNeContientAucunProfesseur.Texte());
    return EcrAffCoursDetailExportVERDANENonExporteVERDANE.Texte() + " " + Joindre(raisons);
  }
  if (diagnostic & DEV_NonPlaceNotation)
    return EcrListeCoursCoursSeulementService.Texte() + " " + EcrListeCoursCoursNonPlacePasKVD.Texte();
  return {};
}

bool AjouterDetailExportVerdane(TAffichageDetailExportVerdane& lignes, uint32_t cours) {
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return false;
  TypeAffichageDetailExportVerdane l;
  l.cours = cours;
  // A placed course is described by the weeks it occupies, another by its potential weeks. The
  // same mask filters the relations further down.
  const uint64_t semaines = (EstPlace(c.etat) ? c.domaineCours.semaines : c.domainePotentiel.semaines).Semaines();
  // The lowest set bit is the first week: bits 5 and 9 give 5. An empty mask is handled apart
  // because countr_zero would return 64.
  l.premiereSemaine = semaines ? std::countr_zero(semaines) : 0;
  const TDateTime premiereDate = TTempsVT::PremiereDate();
  const TJoursOuvres& jours = TTempsVT::JoursOuvres();
  l.duree = LibelleHeure(2 * uint32_t(c.duree));
  const TypeDomaineHebdomadaire domaine = TypeDomaineHebdomadaire::DepuisEntier64(semaines);
  if (!NonPlace(c.etat)) {
    const uint32_t place = c.place;
    const int32_t jour = jours.JourDeLaPlace(place);
    l.date = TJourVT::DateJourSemaine(jour, l.premiereSemaine, premiereDate);
    std::string date;
    TMethodesDomaineVT::LibelleDateDomaine(TypeDomaineHebdomadaire::Plage(l.premiereSemaine, l.premiereSemaine), jour,
                                           date, "dd mmm", premiereDate);
    std::string heure;
    const uint32_t parJour = PlacesParJour();
    // parJour is tested because it divides the place: with 20 places a day, place 45 is position 5
    // of its day. Without label settings the hour stays empty.
    if (const TParametresLibelleHeure* libelles = ParametresLibelleHeureDe(BaseCourante()); libelles && parJour)
      heure = libelles->LireLibelle(H_Debut, place % parJour);
    l.quand = TJourVT::NomJour(jour, true, false, true) + " " + date + " " + DetailA.Texte() + " " + heure;
  } else {
    // With no place there is no weekday, so the first working day of the first potential week
    // supplies the date that sorts the row.
    l.date = TJourVT::DateJourSemaine(jours.PremierJour(), l.premiereSemaine, premiereDate);
    TMethodesDomaineVT::LibelleDomaineDatesTiret(domaine, jours.PremierJour(), l.quand, "au dd mmm",
                                                 jours.DernierJour(), premiereDate);
  }
  l.matiere = LibelleMatiere(uint32_t(c.matiere));
  std::vector<std::string> classes, professeurs;
  ParcourirRelationsDuCours(cours, [&] {
    const TypeRelationCoursXi& r = RelationCoursCourante();
    // A resource attached only for other weeks than those of this cut is not listed.
    if (!(r.semaines & semaines)) return false;
    if (r.genre == G::Classe || r.genre == G::TD || r.genre == G::Option)
      classes.push_back(LibelleRessource(r.ressource));
    else if (r.genre == G::Professeur)
      professeurs.push_back(LibelleRessource(r.ressource));
    return false;
  }, true);
  l.classes = Joindre(classes);
  l.professeurs = Joindre(professeurs);
  const uint16_t diagnostic = DiagnosticExportVerdaneCours(cours);
  l.nonExporte = CoursNonExportableVerdane(diagnostic);
  l.seulementService = (diagnostic & DEV_NonPlaceNotation) != 0;
  l.raisons = RaisonsExportVerdane(diagnostic);
  // Ajouter ranks the row as it goes in, so its date and first week must be set by now.
  lignes.Ajouter(l);
  return true;
}

void AfficherCoursDetailExportVerdane(TAffichageDetailExportVerdane& lignes, const TCardinalDynArray& cours,
                                      bool& informationVisible) {
  lignes.Vider();
  informationVisible = false;
  for (uint32_t n : cours) {
    if (!AjouterDetailExportVerdane(lignes, n)) continue;
    if (DiagnosticExportVerdaneCours(n) & DEV_NonPlaceNotation) informationVisible = true;
  }
}

bool RemplirDetailExportVerdane(TAffichageDetailExportVerdane& lignes, uint32_t cours, bool& informationVisible) {
  // The list is emptied before the tests, so a refused course does not leave the rows of the
  // previous one on show.
  lignes.Vider();
  informationVisible = false;
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return false;
  const uint16_t diagnostic = DiagnosticExportVerdaneCours(cours);
  if (CoursNonExportableVerdane(diagnostic) ||
      c.statusExportationVerdane == uint8_t(TypeStatusExportationVerdane::SVD_NonExporte))
    return false;
  // The cut exists only inside the transaction: the rows are made there.
  ExecuterSansTrace([&] {
    std::vector<uint32_t> coupes;
    if (diagnostic & DEV_Pere) {
      TCardinalDynArray fils;
      TCours::ListeFils(cours, fils);
      for (uint32_t f : fils) {
        TypeCoursXi s{};
        if (!TCours::Lire(f, s)) continue;
        // A son that is not placed gives one row as it stands. A placed son is cut by week, unless
        // its own diagnosis blocks it: it then gives no row.
        if (NonPlace(s.etat))
          coupes.push_back(f);
        else if (!CoursNonExportableVerdane(DiagnosticExportVerdaneCours(f)))
          DecouperCoursParSemaine(f, coupes);
      }
    } else if (diagnostic & DEV_Place) {
      DecouperCoursParSemaine(cours, coupes);
    }
    // The rows have to be made before this routine returns, since the rollback that follows takes
    // the cuts away.
    AfficherCoursDetailExportVerdane(lignes, coupes, informationVisible);
  });
  return lignes.Nombre() > 0;
}

}  // namespace vt
