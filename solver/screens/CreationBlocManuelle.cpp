/*
 * Turns a drag over a resource's grid into a course, from the check of the starting cell to the
 * creation on release. Verifier records the starting cell and settles subject, duration and weeks;
 * Commencer builds a temporary course from those members, Etendre changes its length as the drag
 * moves, and TerminerCours or Annuler removes it. The steps share their state through the members,
 * so Commencer relies on a Verifier that answered 2 before it. The overloads taking a position
 * read the cell through LireCellule and pass it to those taking a cell.
 */
#include "solver/screens/CreationBlocManuelle.h"

#include "ui/toolkit/forms/FichePatience.h"

namespace vt {

using namespace creationbloc;

// Reasons win over symptoms, and the order of the tests decides which one is told when several
// bits are set. A missing resource gives an empty text, so the refusal then has no message.
std::string MessageRefus(uint32_t symptomes, uint8_t raisons, std::optional<TypeGenreRessource> genre,
                         bool groupeDeSalles) {
  const std::string saut = "\r\n";
  auto deux = [&](const TChaineRessource& a, const TChaineRessource& b) { return a.Texte() + saut + b.Texte(); };
  if (raisons & RC_PeriodeCloturee) return deux(SupCreationBlocManuelleCreationImpossiblePE, SupCreationBlocManuellePeriodeCloturee);
  if (raisons & RC_PeriodeVide) return deux(SupCreationBlocManuelleCreationImpossiblePE, SupCreationBlocManuellePeriodeVide);
  if (raisons & RC_Eleve)
    return SupCreationBlocManuelleCreationImpossible.Texte() + SupCreationBlocManuelleAPartirEleve.Texte();
  if (raisons & RC_RegroupementVide)
    return deux(SupCreationBlocManuelleCreationImpossible, SupCreationBlocManuelleRegroupementVide);
  if (raisons & RC_SansRessource) return {};
  if (raisons & RC_RessourceProtegee)
    return deux(SupCreationBlocManuelleCreationImpossiblePE, SupCreationBlocManuelleRessourceProtegee);
  if (symptomes == 0 && raisons == 0) return {};

  const TChaineRessource* second = nullptr;
  const uint32_t occupe = SC_Occupe | SC_OccupeVerrouille | SC_OccupeVerrouilleSouple | SC_OccupeProtege;
  auto sature = [&] {
    return groupeDeSalles ? &SupCreationBlocManuellePicOccupation : &SupCreationBlocManuellePresenceCoursPicOccupation;
  };
  // Occupation is tested first and hides the other symptoms. Its wording follows the kind of
  // resource; a room both occupied and saturated gets the peak text instead.
  if (symptomes & occupe) {
    if (genre == TypeGenreRessource::Groupe)
      second = &SupCreationBlocManuellePresenceCoursDeComposante;
    else if (genre == TypeGenreRessource::Classe)
      second = &SupCreationBlocManuellePresenceCoursDePartie;
    else if (genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option)
      second = &SupCreationBlocManuellePresenceCoursClasseEtPartie;
    else if (genre == TypeGenreRessource::Salle && (symptomes & SC_GroupeSature))
      second = sature();
    else
      second = &SupCreationBlocManuellePresenceCours;
  } else if (symptomes & SC_GroupeSature) {
    second = sature();
  } else if (symptomes & SC_EspacementCours) {
    second = &SupCreationBlocManuelleRespectIntercours;
  } else if (symptomes & SC_IndispoRessource) {
    second = &SupCreationBlocManuelleIndisponibilite;
  } else if (symptomes & SC_DemiPension) {
    second = &SupCreationBlocManuelleCreationRespectPauseDejeuner;
  } else if (symptomes & SC_JourFerie) {
    second = &SupCreationBlocManuelleJourFerie;
  } else {
    // Symptoms without a branch above, such as SC_Sites, end here with the general text.
    second = &SupCreationBlocManuellePresenceCours;
  }
  return deux(SupCreationBlocManuelleCreationImpossiblePE, *second);
}

// Called for the starting cell and not by Etendre, so the resource, start place and day object
// stay those of the start during the whole drag.
void TCreationBlocManuelleCours::Lire(const TCelluleCreation& cellule) {
  place_ = cellule.place;
  jour_ = cellule.jour;
  genre_ = cellule.genre;
  ressource_ = cellule.ressource;
  genreObjetJour_ = cellule.genreObjetJour;
  semainesObjetJour_ = cellule.semainesObjetJour;
}

// Without the processed weeks, a day object on weeks 1 to 5 with 1 and 2 locked gives 3 to 5.
TypeDomaineHebdomadaire TCreationBlocManuelleCours::SemainesCreation(const TCelluleCreation& cellule) {
  if (cellule.semainesTraitees) return port_.SemainesTraiteesUtilisateur();
  return TypeDomaineHebdomadaire::DepuisEntier64(cellule.semainesObjetJour.Semaines() &
                                                 ~port_.SemainesVerrouillees().Semaines());
}

// Checks in three stages, each reached only when the one before found nothing: the resource, the
// period, then the solver's evaluation. The evaluation reads place_, duree_ and matiere_, so the
// caller sets them first. A refusal by the solver leaves raisons at 0 and speaks through
// symptomes.
bool TCreationBlocManuelleCours::VerifierCreation(const TypeDomaineHebdomadaire& semaines, uint8_t& raisons,
                                                  uint32_t& symptomes) {
  raisons = 0;
  symptomes = 0;
  if (genreObjetJour_ < 0 && !genre_) raisons |= RC_SansRessource;
  if (genre_ && port_.RessourceProtegee(*genre_, ressource_)) raisons |= RC_RessourceProtegee;
  if (genreObjetJour_ == GenreObjetJourEleve) raisons |= RC_Eleve;
  if (genre_ == TypeGenreRessource::Groupe && port_.GroupeSansRegroupement(ressource_)) raisons |= RC_RegroupementVide;
  if (raisons) return false;
  if (port_.SemainesTraiteesUtilisateur().EstVide()) {
    raisons |= RC_PeriodeVide;
  } else {
    const uint64_t verrouillees = port_.SemainesVerrouillees().Semaines();
    const uint64_t objet = semainesObjetJour_.Semaines();
    // A day object whose weeks are all locked, or that has none, counts as a closed period.
    if (port_.DomaineTraitement().EstVide() || (objet & ~verrouillees) == 0) raisons |= RC_PeriodeCloturee;
  }
  if (raisons) return false;
  // Kept for Commencer and TerminerCours, which create their courses on these weeks.
  semaines_ = semaines;
  return port_.EvaluerPlaceCoursManuelle(*genre_, ressource_, matiere_, semaines, duree_, place_, symptomes);
}

int32_t TCreationBlocManuelleCours::Verifier(const TCelluleCreation& cellule, std::string& message) {
  if (cellule.sansVerification) return 0;
  Lire(cellule);
  // Chosen before the check because the evaluation takes the subject; 0 when the cell has no
  // resource.
  matiere_ = genre_ ? port_.ChoisirMatiere(*genre_, ressource_) : 0;
  duree_ = 1;
  uint8_t raisons = 0;
  uint32_t symptomes = 0;
  if (VerifierCreation(SemainesCreation(cellule), raisons, symptomes)) return 2;
  message = MessageRefus(symptomes, raisons, genre_, genre_ == TypeGenreRessource::Salle && port_.EstGroupeDeSalles(ressource_));
  return 1;
}

// The cell is not read: everything comes from the members Verifier left. On failure coursLocal_
// stays 0, which the overload on positions reports as false.
void TCreationBlocManuelleCours::Commencer(const TCelluleCreation&) {
  coursLocal_ = port_.CreerCoursTemporaire(matiere_, 1, semaines_, ressource_);
  if (coursLocal_ == 0) return;
  port_.MontrerCoursLocal(coursLocal_, place_, semaines_);
}

bool TCreationBlocManuelleCours::Etendre(const TCelluleCreation& cellule) {
  // False means the cell cannot be used at all: outside the grid, or on another day when the grid
  // is in days.
  if (cellule.place < 0 || (port_.GrilleEnJours() && cellule.jour != jour_)) return false;
  const int32_t nouvelle = DureeEntre(place_, cellule.place);
  if (nouvelle != duree_) {
    const int32_t ancienne = duree_;
    // Set before the check, which evaluates duree_, and put back on refusal. From place 10 to 13
    // the duration tried is 4; if refused, the block keeps its former length and the answer is
    // still true.
    duree_ = nouvelle;
    uint8_t raisons = 0;
    uint32_t symptomes = 0;
    if (VerifierCreation(SemainesCreation(cellule), raisons, symptomes)) {
      if (coursLocal_) port_.DefinirDureeCoursLocal(coursLocal_, duree_);
    } else {
      duree_ = ancienne;
    }
  }
  return true;
}

// Zeroing the number keeps a second call from deleting the same course again; FinCreation is
// called even when there was no local course.
void TCreationBlocManuelleCours::SupprimerCoursLocal() {
  if (coursLocal_) port_.SupprimerCoursTemporaire(coursLocal_);
  coursLocal_ = 0;
  port_.FinCreation();
}

uint32_t TCreationBlocManuelleCours::TerminerCours() {
  // A refused drop ends like a cancelled drag, with no course created.
  if (!port_.AccepteDepot(place_)) {
    SupprimerCoursLocal();
    return 0;
  }
  IPtr<IProgression> patience = CreerPatienceSkinnee(SupConstTraitementEnCours7.Texte(), QLPOInfinie);
  patience->Afficher();
  // Hides the patience window on every way out of the function. Declared after patience, it is
  // destroyed first, while the window still exists.
  struct Fin {
    IProgression* p;
    ~Fin() { p->Masquer(); }
  } fin{patience.get()};
  // The local course goes before the real one is created.
  if (coursLocal_) port_.SupprimerCoursTemporaire(coursLocal_);
  coursLocal_ = 0;
  port_.MasquerEtRedessinerGrilles();
  std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>> ressources{{ressource_, semaines_}};
  // The classes of a group join the course on the same weeks as the group itself.
  if (genre_ == TypeGenreRessource::Groupe)
    for (uint32_t classe : port_.ClassesDuGroupe(ressource_)) ressources.emplace_back(classe, semaines_);
  const uint32_t cours = port_.CreerCoursEtActualiser(matiere_, duree_, ressources, semaines_);
  if (cours) port_.PlacerBloc(cours, place_);
  return cours;
}

void TCreationBlocManuelleCours::Annuler() {
  SupprimerCoursLocal();
  TCreationBlocManuelle::Annuler();
}

namespace {

// Without a reader the default cell has place -1, so TesterDebut answers TD_Rien and Etendre
// false.
TCelluleCreation Cellule(const std::function<TCelluleCreation(const TPositionCreation&)>& lire,
                         const TPositionCreation& position) {
  return lire ? lire(position) : TCelluleCreation{};
}

}  // namespace

uint8_t TCreationBlocManuelleCours::TesterDebut(const TPositionCreation& position, QString& texte) {
  const TCelluleCreation cellule = Cellule(LireCellule, position);
  // Outside the days there is nothing to refuse.
  if (cellule.place < 0) return TD_Rien;
  std::string message;
  const int32_t reponse = Verifier(cellule, message);
  texte = QString::fromStdString(message);
  // Verifier's 0, 1 and 2 go to the engine unchanged, so they must keep matching its TD_ codes.
  return static_cast<uint8_t>(reponse);
}

bool TCreationBlocManuelleCours::Commencer(const TPositionCreation& position) {
  Commencer(Cellule(LireCellule, position));
  return coursLocal_ != 0;
}

bool TCreationBlocManuelleCours::Etendre(const TPositionCreation& position) {
  return Etendre(Cellule(LireCellule, position));
}

}  // namespace vt
