// Selecting a course on a week grid: the course sheet gains, loses or holds
// alone the course pressed, by the modifier keys; a course looked at alone
// gets its best-place marker and the moving block on every grid of the
// timetable display whose resource takes part in it.

#include <bit>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/users/DroitsFonctionnels.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "data/commun/TableEntite.h"
#include "data/reservations/SupDemandeReservation.h"
#include "data/ressources/AccesRessources.h"
#include "domain/relations/SupRelationCours.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/week/MeilleurePlaceGrille.h"
#include "ui/grid/week/OutilsGrille.h"

namespace vt {

namespace {

using outils_grille::Annee;
using outils_grille::D;
using outils_grille::S;

// A week set holds a week neither locked nor outside the user's processing weeks.
bool SemainesModifiables(uint64_t semaines) {
  const auto& verrou = PortsParametresUtilisateur().SemainesVerrouillees;
  const uint64_t verrouillees = verrou ? S(verrou()) : 0;
  return (semaines & ~verrouillees & S(ParametresTraitement().DomaineTraitement(true))) != 0;
}

// The other grids of the timetable display follow this one's marker and
// moving block, when their resource takes part in the course.
void Repliquer(TGrilleZoom& g, uint32_t cours) {
  const auto affichage = GrillesAffichees();
  if (std::find(affichage.begin(), affichage.end(), &g) == affichage.end()) return;
  for (TGrilleZoom* autre : affichage) {
    if (autre == &g) continue;
    if (autre->RessourceDansCours(cours)) {
      autre->BlocMeilleurePlace()->Afficher(cours);
      if (!autre->BlocDeplacement()->Afficher(cours, nullptr)) autre->BlocDeplacement()->SetVisible(false);
    } else {
      autre->MasquerBlocs();
    }
  }
}

// The block of one kind of each other grid of the timetable display takes
// the course, start, duration and look of this grid's.
void RepliquerBloc(TGrilleZoom& g, TBloc* (*de)(TGrilleZoom&), void (*complement)(TBloc&, TBloc&)) {
  const auto affichage = GrillesDeLAffichageZoom();
  if (std::find(affichage.begin(), affichage.end(), &g) == affichage.end()) return;
  TBloc* source = de(g);
  if (!source || !source->JourneeCourante()) return;
  const int32_t indice = source->JourneeCourante()->IndiceDansGrille();
  for (TGrilleZoom* autre : affichage) {
    TBloc* cible = autre == &g ? nullptr : de(*autre);
    TKvdJourneeRessource* ligne = cible && cible->JourneeCourante() ? autre->Ligne(indice) : nullptr;
    if (!ligne) continue;
    cible->ViderCours();
    cible->SetJourneeCourante(ligne);
    if (source->NombreCours() > 0) cible->AjouterUnCours(source->Cours(1));
    cible->SetDebut(source->Debut());
    cible->SetDuree(source->Duree());
    cible->Possible = source->Possible;
    if (complement) complement(*source, *cible);
    cible->Positionner();
    cible->AmenerDevant();
  }
}

// The reservation request of a course follows it into and out of the
// selection of requests (both its sets), which the request list selects
// again when it reloads; vider first lets go of every request.
void SuivreDemandeDuCours(uint32_t cours, bool ajouter, bool vider) {
  constexpr uint8_t genreDemandes = 10;
  TInfosListe& demandes = InfosListe(genreDemandes);
  if (vider) {
    demandes.Selection.clear();
    demandes.SelectionRetenue.clear();
  }
  const uint32_t demande = XiDemandeReservation ? DemandeDuCours(cours) : 0;
  if (!demande) return;
  for (std::vector<uint32_t>* v : {&demandes.Selection, &demandes.SelectionRetenue}) {
    const auto it = std::lower_bound(v->begin(), v->end(), demande);
    const bool present = it != v->end() && *it == demande;
    if (ajouter && !present) v->insert(it, demande);
    else if (!ajouter && present) v->erase(it);
  }
}

}  // namespace

void RepliquerMeilleurePlace(TGrilleZoom& grille) {
  RepliquerBloc(grille, [](TGrilleZoom& g) -> TBloc* { return g.BlocMeilleurePlace(); }, nullptr);
}

void RepliquerBlocDeplacement(TGrilleZoom& grille) {
  RepliquerBloc(grille, [](TGrilleZoom& g) -> TBloc* { return g.BlocDeplacement(); },
                [](TBloc& source, TBloc& cible) {
                  auto& s = static_cast<TBlocDeplacement&>(source);
                  auto& c = static_cast<TBlocDeplacement&>(cible);
                  c.DebutCandidat = s.DebutCandidat;
                  c.DureeCandidate = s.DureeCandidate;
                  // A drop on the other grid checks the same course as it was framed here.
                  c.NumeroCours = s.NumeroCours;
                  c.DateModificationCours = s.DateModificationCours;
                  c.EmpreinteCours = s.EmpreinteCours;
                  c.DebutOrigine = s.DebutOrigine;
                  c.DureeOrigine = s.DureeOrigine;
                });
}

bool RemplacementRessourceAutorise(int32_t genreGrille, int32_t genreListe, bool droitModifierCours) {
  return genreGrille == GG_PlanningJour && ((genreListe == 3 && droitModifierCours) || genreListe == 7);
}

void PreparerRemplacementRessource(TGrilleZoom& grille, uint32_t ressource, uint32_t cours) {
  const IAffichageListe* liste = AffichageListeCourant();
  TBlocDeplacement* bloc = grille.BlocDeplacement();
  if (bloc && RemplacementRessourceAutorise(grille.GenreGrille(), liste ? liste->GenreListe() : 0, DroitModifierCours()))
    bloc->PreparerRemplacement(ressource, cours);
}

bool TGrilleZoom::RessourceDansCours(uint32_t cours) const {
  const uint32_t r = Ressource();
  if (!r || !TRessource::Existe(r)) return false;
  return RessourceConcerneeParCours(ParenteAffichee(r), false, r, S(ParametresTraitement().DomaineTraitement(false)),
                                    cours);
}

bool TGrilleZoom::SelectionCtrlAutorisee(uint32_t cours, Qt::KeyboardModifiers etat) const {
  if (GenreGrille() != 2 || !FicheCours) return true;
  const TypeIndices& fiche = FicheCours->Cours;
  if (fiche.Nombre == 0) return true;
  const uint32_t pere = TCours::NumeroPere(cours);
  if (fiche.Nombre == 1 && (ContientIndice(fiche, cours) || (pere && ContientIndice(fiche, pere)))) return true;
  return S(ParametresTraitement().SemainesTraitement) == 0 && (etat & Qt::ShiftModifier);
}

void TGrilleZoom::SelectionnerCours(uint32_t cours, Qt::KeyboardModifiers etat, TBloc* bloc) {
  if (SurSelectionCours) {
    SurSelectionCours(cours, etat, bloc);
    return;
  }
  if (EcransFicheCours().ReinitialiserPermutation) EcransFicheCours().ReinitialiserPermutation();
  const bool ctrl = etat & Qt::ControlModifier, alt = etat & Qt::AltModifier, shift = etat & Qt::ShiftModifier;
  if ((ctrl && alt) || (alt && shift)) return;
  if (ctrl && !SelectionCtrlAutorisee(cours, etat)) return;
  MasquerBlocsDesGrilles();
  MasquerBlocs();
  const uint64_t t0 = S(ParametresTraitement().DomaineTraitement(false));
  const uint64_t ligne = bloc && bloc->JourneeCourante() ? S(bloc->JourneeCourante()->Semaines()) : 0;
  // The weeks with which the course enters the sheet.
  uint64_t wc = 0;
  if (GenreGrille() == 2) {
    if (shift && Ressource()) DomaineRessourceDansCours(Ressource(), cours, false, wc, false, false), wc &= t0;
    else if (!shift) wc = ligne;
  }
  const TypeDomaineHebdomadaire entree = wc ? D(wc) : D(t0);
  TypeFicheCours* fiche = FicheCours;
  const bool pere = TCours::EstPere(cours);
  const bool avecBloc = bloc != nullptr;
  const uint64_t liberes = TListeBlocs::BlocsLiberes();
  auto selectionAutres = [&](const std::vector<uint32_t>& changes) {
    PourChaqueGrille(this, [&](TGrilleZoom& g) { g.ActualiserSelectionCours(changes); });
    const std::vector<uint32_t> courses = CoursDeLaFiche(fiche);
    if (EcransFicheCours().ActualiserAffichagesCoursEnsemble)
      EcransFicheCours().ActualiserAffichagesCoursEnsemble(TCardinalDynArray(courses.begin(), courses.end()));
    const bool avant = SelectionEnCours;
    SelectionEnCours = true;
    if (PortsGrilleCours().ActualiserListeCourante) PortsGrilleCours().ActualiserListeCourante();
    SelectionEnCours = avant;
  };
  if (ctrl && fiche) {
    const bool retire = ContientIndice(fiche->Cours, cours);
    if (retire) fiche->RetirerCours(cours, true, ligne ? D(ligne) : D(t0), true);
    else fiche->AjouterCours(cours, true, false, entree, true);
    SuivreDemandeDuCours(cours, !retire, false);
    selectionAutres({cours});
  } else if (!ctrl && fiche && !(fiche->Cours.Nombre == 1 && ContientIndice(fiche->Cours, cours))) {
    // A plain press replaces the selection.
    std::vector<uint32_t> changes = CoursDeLaFiche(fiche);
    changes.push_back(cours);
    if (PortsGrilleCours().ViderSelectionCours) PortsGrilleCours().ViderSelectionCours();
    // Outside the timetable display the user's own weeks go first: weeks
    // chosen for another course would keep this one from being framed.
    if (GrillesDeLAffichageZoom().empty()) ParametresTraitement().SemainesTraitement = {};
    else SuivreDemandeDuCours(cours, true, true);
    fiche->Initialiser(D(t0));
    fiche->AjouterCours(cours, true, false, entree, true);
    selectionAutres(changes);
  } else if (!fiche) {
    PourChaqueGrille(this, [&](TGrilleZoom& g) { g.ActualiserSelectionCours({cours}); });
  }
  // The lists the selection reloads may have built the grids' blocks
  // again, the pressed one among them: it is then found from its course.
  if (bloc && TListeBlocs::BlocsLiberes() != liberes) {
    bloc = nullptr;
    int32_t position = 0;
    if (TKvdJourneeRessource* j = LigneDuCours(cours); j && j->Blocs().ChercherBlocDuCours(cours, position))
      bloc = j->Blocs().Bloc(position);
  }
  // Whatever the press did, unless the course's weeks cannot be worked: the
  // plannings and the course screens' resource lists follow the sheet.
  auto suivreFiche = [&] {
    if (fiche && fiche->Cours.Nombre == 1 && PortsGrilleCours().ActualiserSemainesCoursPlannings)
      PortsGrilleCours().ActualiserSemainesCoursPlannings();
    if (!PortsGrilleCours().SynchroniserListesRessources) return;
    // Every row of this grid is a resource's row.
    const auto* rangee = static_cast<const TKvdJourneeRessource*>(bloc ? bloc->JourneeCourante() : nullptr);
    if (!rangee && deplacement_->EstVisible()) rangee = deplacement_->Ligne();
    const bool classe = rangee ? ParenteClasse.Passe(rangee->Ressource()) : ParenteClasse.PasseSansRessource();
    PortsGrilleCours().SynchroniserListesRessources(ParenteTDOption.PasseSansRessource(), classe,
                                                    ParenteGroupe.PasseSansRessource());
  };
  // With a block, the user's own week selection must meet its row's weeks.
  const uint64_t propres = S(ParametresTraitement().SemainesTraitement);
  const bool t = avecBloc ? (propres == 0 || (propres & ligne)) : true;
  if (!avecBloc) ParametresTraitement().SemainesTraitement = {};
  const bool seul = !fiche || (fiche->Cours.Nombre == 1 && ContientIndice(fiche->Cours, cours));
  if ((ctrl && !pere) || shift || !seul || !t) return suivreFiche();
  if (alt) {
    // Alt on the timetable display: the courses that could trade places with it.
    if (GrillesDeLAffichageZoom().empty()) return;
    if (PortsGrilleCours().RechercherCours) PortsGrilleCours().RechercherCours(cours);
    const std::vector<uint32_t> courses = CoursDeLaFiche(fiche);
    if (EcransFicheCours().ActualiserAffichagesCoursEnsemble)
      EcransFicheCours().ActualiserAffichagesCoursEnsemble(TCardinalDynArray(courses.begin(), courses.end()));
    ActualiserBlocsCours(courses);
    if (PortsGrilleCours().ActualiserListeCourante) PortsGrilleCours().ActualiserListeCourante();
    return suivreFiche();
  }
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return suivreFiche();
  const auto etat_ = TypeEtatCours(c.etat);
  const bool placeOuImpose = etat_ == TypeEtatCours::Impose || etat_ == TypeEtatCours::Pose;
  if (!c.coursMobile && !SemainesModifiables(S(c.domaineCours.semaines))) return;
  if (c.coursMobile && ((!placeOuImpose && !SemainesModifiables(S(c.domainePotentiel.semaines))) ||
                        (placeOuImpose && !SemainesModifiables(S(c.domaineCours.semaines)))))
    return;
  // A locked course among the user's locked states shows neither marker nor frame.
  if (etat_ == TypeEtatCours::Impose && ((ParametresUtilisateur().OptionPlacement(true) >> uint8_t(TypeEtatCours::Impose)) & 1))
    return suivreFiche();
  const uint64_t t1 = S(ParametresTraitement().DomaineTraitement(true));
  CalculerMeilleurePlace(cours, D(t0 & ~(S(c.domaineCours.semaines) & ~t1)));
  if (!pere || !MeilleurePlace(cours).rienAPlacer) {
    marqueur_->Afficher(cours);
    if (deplacement_->Afficher(cours, bloc)) {
      Repliquer(*this, cours);
      deplacement_->AfficherEtat();
    } else {
      deplacement_->SetVisible(false);
    }
    if (bloc && bloc->ShapeCourante()) AfficherBloc(bloc->ShapeCourante()->geometry(), bloc->Duree());
  }
  deplacement_->CalculerEtirements(false);
  suivreFiche();
}

}  // namespace vt
