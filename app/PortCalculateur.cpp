/*
 * Answers the calculation windows by handing their requests to the solver's drivers, the user's
 * settings and the course screens. Each solver request builds its own TMondeDuProgramme, so an
 * option changed through the port takes effect at the next request. The hour figures need no such
 * world: they read the courses through the hooks of PortPlacement. The port object itself holds no
 * data.
 */
#include "app/PortCalculateur.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "domain/fiche/FicheCours.h"
#include "domain/placement/Placement.h"
#include "screens/courses/colonnes/CellulesCours.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "solver/search/MondeRechercheBase.h"
#include "solver/search/Pilotes.h"
#include "solver/search/PlacementAuto.h"

namespace vt {

namespace {
using D = TypeDomaineHebdomadaire;

// The search over the open base, with the user's option that splits fixed
// courses by weeks.
struct TMondeDuProgramme : TMondeRechercheBase {
  // The option is read once, when the world is built; VolumeEchecs passes its own value instead of
  // the user's.
  explicit TMondeDuProgramme(bool fractionner) { fractionnerFixes = fractionner; }
  TMondeDuProgramme() : TMondeDuProgramme(vt::ParametresUtilisateur().FractionnerFixes()) {}
};
}  // namespace

TFiguresHeures CompterHeuresCours(const D& semaines, bool fractionnerFixes) {
  TFiguresHeures f;
  const TypePortPlacement& port = PortPlacement();
  if (!port.TousLesCours || !port.Lire) return f;
  // One bit stands for one week; without the hook no week counts as locked.
  const uint64_t verrouillees = port.SemainesVerrouillees ? port.SemainesVerrouillees().Semaines() : 0;
  for (uint32_t n : port.TousLesCours()) {
    TypeCoursXi x;
    if (!port.Lire(n, x)) continue;
    if ((port.VisibleSurPeriode && !port.VisibleSurPeriode(x)) || x.filtre == 0) continue;
    const TypeEtatCours etat = Etat(x);
    if (Parente(x) == TypeParenteCours::CoursPere || etat == TypeEtatCours::NonPlacable) continue;
    const uint64_t potentiel = x.domainePotentiel.semaines.Semaines();
    // With potential weeks 0110, asked weeks 0011 and locked weeks 0010, the only common week is
    // locked, so the course is left out.
    if ((potentiel & semaines.Semaines() & ~verrouillees) == 0) continue;
    // The locked weeks are masked out of the result as well as passed in, so none can be counted
    // whatever domain comes back.
    const uint64_t aPlacer =
        DomainePlacementCours(x, semaines, fractionnerFixes, D::DepuisEntier64(verrouillees)).Semaines() &
        ~verrouillees;
    uint32_t nombre = 0;
    // A placed course, or one with coursMobile at 0, counts the weeks it really holds. For the
    // others, take nombreSemaines 5 with 3 usable potential weeks: a superposable course counts 5,
    // any other counts 3.
    if (EstEtatPlace(etat) || x.coursMobile == 0)
      nombre = uint32_t(std::popcount(x.domaineCours.semaines.Semaines() & aPlacer));
    else if (TypeFractionnement(x.fractionnement) == TypeFractionnement::Superposable)
      nombre = x.nombreSemaines;
    else
      nombre = std::min<uint32_t>(x.nombreSemaines, uint32_t(std::popcount(potentiel & aPlacer)));
    // A duration of 4 over 3 weeks adds 12.
    const double heures = double(x.duree) * nombre;
    const size_t i = size_t(etat);
    f.total[i] += heures;
    // Extracted hours are also in total, so extraits is a part of it and not a complement. The
    // flag is set even when the hours come to 0, which tells that case from no extracted course at
    // all.
    if (x.extraction != 0) {
      f.extraits[i] += heures;
      f.totalExtraits += heures;
      f.coursExtraitCompte = true;
    }
  }
  return f;
}

D TPortCalculateurProgramme::SemainesTraitees() { return ParametresTraitement().DomaineTraitement(false); }

TOptionsCalcul TPortCalculateurProgramme::Options() {
  const TParametresUtilisateur& p = vt::ParametresUtilisateur();
  // The values are matched by position, so their order must follow the members of TOptionsCalcul.
  return {p.PlacementAutoAvecResoluteur(), p.ArretSurUnEchec(), p.FractionnerFixes()};
}

void TPortCalculateurProgramme::DefinirFractionnerFixes(bool valeur) {
  vt::ParametresUtilisateur().DefinirFractionnerFixes(valeur);
}

void TPortCalculateurProgramme::DefinirReinitialiserFamille(bool valeur) {
  ReinitialiserFamilleCoursDeplaces = valeur;
}

TFiguresHeures TPortCalculateurProgramme::CompterHeures(const D& semaines) {
  return CompterHeuresCours(semaines, vt::ParametresUtilisateur().FractionnerFixes());
}

void TPortCalculateurProgramme::PlacerAutomatiquement(IProgressionCalculCours& progression, uint32_t drapeaux,
                                                      const D& semaines) {
  TMondeDuProgramme monde;
  // The course it stopped on reaches the window through the progress.
  vt::PlacerAutomatiquement(monde, &progression, drapeaux, semaines);
}

void TPortCalculateurProgramme::ActualiserApresCalcul(uint32_t coursEnEchec) {
  // A failed course is shown alone; otherwise the set stays empty and the
  // course screens refresh the courses of their own sheet.
  const TypeEcransFicheCours& ecrans = EcransFicheCours();
  TCardinalDynArray cours;
  if (coursEnEchec != 0) cours.push_back(coursEnEchec);
  if (ecrans.ActualiserAffichagesCoursEnsemble) ecrans.ActualiserAffichagesCoursEnsemble(cours);
  if (ecrans.RafraichirAffichageCourant) ecrans.RafraichirAffichageCourant();
}

void TPortCalculateurProgramme::ReinitialiserEchecs(const D& semaines) {
  TMondeDuProgramme monde;
  vt::ReinitialiserEchecs(monde, semaines);
}

void TPortCalculateurProgramme::ResoudreEchecs(IProgressionSolutionneur& progression, const D& semaines) {
  TMondeDuProgramme monde;
  // Every failed course, with no limit of passes.
  vt::ResoudreEchecs(monde, &progression, semaines, 0, 0);
}

int64_t TPortCalculateurProgramme::VolumeEchecs(const D& semaines, bool fractionnerFixes) {
  TMondeDuProgramme monde(fractionnerFixes);
  // The world and the call get the same value, so both work under the caller's choice even when
  // the saved option differs.
  return vt::VolumeEchecs(monde, semaines, fractionnerFixes);
}

std::vector<std::string> TPortCalculateurProgramme::RaisonsDesEchecs(const D& semaines) {
  TMondeDuProgramme monde;
  std::vector<std::string> lignes;
  for (uint32_t n : vt::CoursEnEchec(monde, semaines)) {
    TypeCoursXi x;
    // A failed course that can't be read gives no line, so the result may be shorter than the list
    // of failures.
    if (!PortPlacement().Lire || !PortPlacement().Lire(n, x)) continue;
    TypeContexteCelluleCours contexte;
    contexte.cours = n;
    const auto sansBlancs = [](std::string t) {
      // For a text of spaces only, the first erase empties it; the second search then finds
      // nothing, and npos + 1 wraps to 0, a valid position in an empty string.
      t.erase(0, t.find_first_not_of(' '));
      t.erase(t.find_last_not_of(' ') + 1);
      return t;
    };
    const auto cellule = [&](uint8_t colonne) { return sansBlancs(ContenuCelluleCours(colonne, x, contexte).texte); };
    // LibelleHeure receives twice the duration, the unit TexteDuree passes as well: a duree of 3
    // goes in as 6.
    std::string ligne = cellule(CC_Matiere) + " " + sansBlancs(LibelleHeure(2 * x.duree));
    if (std::string profs = cellule(CC_Prof); !profs.empty()) ligne += " " + profs;
    // The reason comes from the state cell's bulle, not its texte; when it is empty, the line ends
    // without the colon.
    if (std::string raison = ContenuCelluleCours(CC_Etat, x, contexte).bulle; !raison.empty())
      ligne += " : " + raison;
    lignes.push_back(std::move(ligne));
  }
  return lignes;
}

int32_t TPortCalculateurProgramme::PlacesParHeure() { return int32_t(vt::PlacesParHeure()); }

std::string TPortCalculateurProgramme::TexteDuree(double demiHeures) {
  // Rounds to the nearest whole unit, 2.5 giving 3. Negative values are raised to 0 before the
  // cast, since converting a negative double such as -4 to an unsigned type is undefined.
  return LibelleHeure(uint32_t(std::max(0.0, std::round(demiHeures))));
}

bool TPortCalculateurProgramme::FicheCoursVisible() {
  // Instance may return null here, which counts as a hidden sheet.
  const TFicheCours* fiche = TFicheCours::Instance(false);
  return fiche && fiche->isVisible();
}

// The placement windows take the sheet away while they are shown: it would
// cover their options and figures.
void TPortCalculateurProgramme::AfficherFicheCours(bool visible) {
  if (!visible) MasquerFicheCours();
  else if (EcransFicheCours().AfficherFicheCours) EcransFicheCours().AfficherFicheCours();
}

TParametresUtilisateur* TPortCalculateurProgramme::ParametresUtilisateur() { return &vt::ParametresUtilisateur(); }

// A session without a logged-in user (the program run without its users)
// places as it may change the courses: only a profile restricts it.
bool TPortCalculateurProgramme::DroitPlacementAutomatique() {
  return NumeroUtilisateurCourant() == 0 || vt::DroitPlacementAutomatique();
}

IPortCalculateur& PortCalculateurProgramme() {
  // Built on the first call and kept until the program ends, so windows may hold the reference.
  static TPortCalculateurProgramme port;
  return port;
}

}  // namespace vt
