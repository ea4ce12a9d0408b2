/*
 * Simulates the replacement of a course's resource on a temporary copy while a block is dragged,
 * then applies it to the real course on the drop. SetJournee fixes the starting resource and makes
 * the copy; each ChangerRessource rewrites one link of that copy and reloads the course sheet;
 * Appliquer goes back to the real course for the confirmation. The origin stays fixed during the
 * drag, the target follows it, and detenteur_ remembers which resource holds the dragged link in
 * the copy.
 */
#include "screens/resources/commands/RemplacementRessource.h"

#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "database/xi/Xi.h"
#include "domain/fiche/FicheCours.h"
#include "domain/relations/SupRelationCours.h"
#include "screens/courses/creation/ContexteEdition.h"
#include "screens/courses/creation/RessourcesCoursFiche.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/resources/rules/RemplacementRessource.h"
#include "solver/engine/CoursTemporaires.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/week/JourneeRessource.h"
#include "ui/grid/zoom/GrilleZoom.h"
#include "foundation/services/BoiteDeDialogue.h"

namespace vt {

namespace {

constexpr uint64_t Annee = TypeDomaineHebdomadaire::MasqueSemaines;

bool Regroupe(TypeGenreRessource g) {
  return g == TypeGenreRessource::Groupe || g == TypeGenreRessource::TD || g == TypeGenreRessource::Option;
}

}  // namespace

// A null row, or one whose resource is not among those given, leaves origin and target at 0 with
// no copy made, so EstPret answers false.
TRemplacementRessource::TRemplacementRessource(uint32_t cours, const std::vector<uint32_t>& ressources,
                                               TKvdJourneeRessource* ligne)
    : cours_(cours), ressources_(ressources) {
  SetJournee(ligne);
}

// The sheet may still show the copy, so it is reset once the copy is deleted.
TRemplacementRessource::~TRemplacementRessource() {
  SupprimerCopie();
  if (XiCours) FicheCours().Reinitialiser();
}

uint32_t TRemplacementRessource::CoursDeTravail() const { return surCopie_ && copie_ ? copie_ : cours_; }

void TRemplacementRessource::SetJournee(TKvdJourneeRessource* ligne) {
  if (!ligne || std::find(ressources_.begin(), ressources_.end(), ligne->Ressource()) == ressources_.end()) return;
  ligne_ = ligne;
  Initialiser(ligne->Ressource());
}

// Starting again from another row drops the earlier copy before a new one is made, so there is one
// copy at most. The weeks are cut to the year's mask because they are later written into links as
// raw bits.
void TRemplacementRessource::Initialiser(uint32_t ressource) {
  origine_ = cible_ = detenteur_ = ressource;
  etat_ = 0;
  const TypeGenreRessource g = TRessource::Genre(ressource);
  uint64_t semaines = 0;
  DomaineRessourceDansCours(ressource, cours_, true, semaines, Regroupe(g), Regroupe(g) || g == TypeGenreRessource::Classe);
  semainesOrigineBits_ = semaines & Annee;
  semainesOrigine_ = TypeDomaineHebdomadaire::DepuisEntier64(semainesOrigineBits_);
  semainesCibleSauvees_ = 0;
  surCopie_ = false;
  TPositionXi position(XiCours);
  SupprimerCopie();
  uint32_t copie = 0;
  // A copy that could not be made leaves nothing behind; the link changes
  // then find no link and do nothing.
  if (XiCours && DupliquerCoursTemporaire(cours_, DomainePlein, copie)) copie_ = copie;
}

void TRemplacementRessource::SupprimerCopie() {
  if (!copie_) return;
  if (XiCours) {
    TPositionXi position(XiCours);
    SupprimerCoursTemporaire(copie_);
  }
  copie_ = 0;
  surCopie_ = false;
}

bool TRemplacementRessource::LienDeLaCopie(uint32_t ressource) const {
  return copie_ && XiRelationCours && PositionnerRelationCours(copie_, ressource, 1);
}

// The holder is updated even when the copy has no link to change, so that later moves look for the
// link under the latest resource.
void TRemplacementRessource::ChangerLienDetenteur(uint32_t r) {
  if (LienDeLaCopie(detenteur_)) {
    TypeRelationCoursXi& lien = RelationCoursCourante();
    lien.ressource = r;
    lien.genre = TRessource::Genre(r);
    lien.semaines = semainesOrigineBits_;
    XiModifier(XiRelationCours);
  }
  detenteur_ = r;
}

void TRemplacementRessource::SupprimerLienDetenteur() {
  if (LienDeLaCopie(detenteur_)) XiSupprimer(XiRelationCours);
}

// Undoes FusionnerDans: the link that took in the dragged weeks gets back the weeks saved at that
// time.
void TRemplacementRessource::RendreSemainesCible() {
  if (!LienDeLaCopie(detenteur_)) return;
  RelationCoursCourante().semaines = semainesCibleSauvees_;
  XiModifier(XiRelationCours);
}

// The target already has a link in the copy, so the weeks are joined instead of adding a second
// link. With target weeks 0011 and dragged weeks 0110, the link becomes 0111 and 0011 is saved for
// RendreSemainesCible.
void TRemplacementRessource::FusionnerDans(uint32_t r) {
  detenteur_ = r;
  if (!LienDeLaCopie(r)) return;
  TypeRelationCoursXi& lien = RelationCoursCourante();
  semainesCibleSauvees_ = lien.semaines;
  lien.semaines = (lien.semaines | semainesOrigineBits_) & Annee;
  XiModifier(XiRelationCours);
}

// The new link carries the dragged weeks, as a moved link does: the weeks
// the previous target's own link had are that link's, not the dragged ones.
void TRemplacementRessource::NouveauLien(uint32_t r) {
  detenteur_ = r;
  if (!copie_ || !XiRelationCours) return;
  TypeRelationCoursXi lien{};
  lien.ident = NumeroTemporaireLibre(XiRelationCours);
  lien.ressource = r;
  lien.cours = copie_;
  lien.genre = TRessource::Genre(r);
  lien.semaines = semainesOrigineBits_;
  lien.local = 1;
  XiAjouterDepuis(XiRelationCours, &lien);
}

// The code picks which links change. Codes 2 and 3 move the dragged link, 5 and 6 delete it and
// join its weeks to the target's, 7 and 8 undo a join and make a link again, and 9 goes from one
// join to another. Code 1 keeps the previous target and sheet.
uint8_t TRemplacementRessource::ChangerRessource(uint32_t r) {
  const uint8_t code = CodeRemplacementRessource(origine_, cible_, r, ressources_);
  etat_ = code;
  if (code == 1) return code;
  switch (code) {
    case 2:
    case 3:
      ChangerLienDetenteur(r);
      surCopie_ = true;
      break;
    case 4:
      // The real course is shown again but the copy is not put back: its link stays with
      // detenteur_, from which the next move takes it.
      surCopie_ = false;
      break;
    case 5:
    case 6:
      SupprimerLienDetenteur();
      FusionnerDans(r);
      surCopie_ = true;
      break;
    case 7:
    case 8:
      RendreSemainesCible();
      NouveauLien(r);
      surCopie_ = code == 7;
      break;
    case 9:
      RendreSemainesCible();
      FusionnerDans(r);
      break;
    default: break;
  }
  cible_ = r;
  ChargerFiche(CoursDeTravail());
  return code;
}

void TRemplacementRessource::ChargerFiche(uint32_t cours) const {
  if (!XiCours) return;
  FicheCours().ChargerCoursSurDomaine(cours, true, true, true, ParametresUtilisateur().SemainesSelectionnees());
  AfficherFicheCours(true);
}

int32_t TRemplacementRessource::Appliquer() {
  if (RessourceProtegee(cible_)) {
    AfficherBoiteDeDialogue(true, SupRemplacementRessourceAccesSalleLimite.Texte(),
                            SupEditeModificationImpossible.Texte(), false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
    return 1;
  }
  // The sheet may be on the copy, while the confirmation works on the real course, so the real one
  // is loaded first.
  ChargerFiche(cours_);
  TGardeModeFiche garde(TypeModeFiche::Cours);
  SetRessourceRemplacee(origine_);
  const int32_t resultat = ConfirmerRessourcesCours({cours_}, {cible_}, false, false);
  // Declined: the simulated state stays shown.
  if (resultat == 0 && copie_) ChargerFiche(copie_);
  return resultat;
}

}  // namespace vt
