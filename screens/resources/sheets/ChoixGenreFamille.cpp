/*
 * Supplies the tick dialog in which the user picks the kinds of elements a family applies to.
 * Initialiser loads the family's kinds and the rows to offer, and the row methods answer by index
 * into lignes_. Valider turns the changed rows into kinds to add and remove, and keeps the reason
 * of a failure in erreur_, which ChoisirGenresFamille shows once the dialog has ended.
 */
#include "screens/resources/sheets/ChoixGenreFamille.h"

#include "base/parametres/ParametresConfiguration.h"
#include "data/familles/SupFamille.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/resources/rules/GenresFamille.h"
#include "screens/selection/Confirmation.h"
#include "services/traitements/TraitementsVT_Famille.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

TFrameDecoSelecGenreFamille::TFrameDecoSelecGenreFamille(uint32_t famille) : famille_(famille) {}

bool TFrameDecoSelecGenreFamille::Initialiser() {
  genres_ = GenresDeLaFamille(famille_);
  TNetBase* base = BaseCourante();
  TNetXi* table = base ? base->TableParNom("FAMILLE") : nullptr;
  // Without a base or a table the family counts as an ordinary one, and no row is locked on that
  // ground.
  parDefaut_ = table && table->NumeroEstArticleParDefaut(famille_);
  const TParametresConfiguration* c = ParametresConfigurationDe(NetBaseApplication(0));
  lignes_ = LignesGenresFamille(genres_, c && c->GestionParEleves(), c && c->ModulesEtCursusActives());
  return !erreur_.empty();
}

QString TFrameDecoSelecGenreFamille::TexteLigne(int32_t ligne) const {
  return ligne >= 0 && ligne < NombreLignes() ? Q(LibelleGenreFamille(lignes_[size_t(ligne)])) : QString();
}

uint8_t TFrameDecoSelecGenreFamille::EtatLigne(int32_t ligne) const {
  // Reads the kinds loaded by Initialiser, not the ticks being changed in the dialog. A row out of
  // range reads as unticked.
  return ligne >= 0 && ligne < NombreLignes() && genres_.Contient(lignes_[size_t(ligne)]) ? DecoCoche : DecoSansCoche;
}

// Refusing a locked row also tells the user why; a row out of range is refused silently.
bool TFrameDecoSelecGenreFamille::LigneModifiable(int32_t ligne) {
  if (ligne < 0 || ligne >= NombreLignes()) return false;
  if (LigneGenreModifiable(lignes_[size_t(ligne)], parDefaut_)) return true;
  AfficherInformation(GenresFam_ArticleParDefaut.Texte());
  return false;
}

bool TFrameDecoSelecGenreFamille::LigneSurFondSimple(int32_t ligne) const {
  return parDefaut_ && ligne >= 0 && ligne < NombreLignes() && !LigneGenreModifiable(lignes_[size_t(ligne)], true);
}

bool TFrameDecoSelecGenreFamille::ChangementsSaisis(const std::vector<int32_t>& changements) {
  return ValidationGenresPermise(changements, lignes_, genres_);
}

bool TFrameDecoSelecGenreFamille::Valider(const std::vector<int32_t>& changements) {
  const TChangementsGenres c = ChangementsGenres(changements, lignes_);
  const TResultatGenresFamille r = ModifierGenresFamille(famille_, c.Ajoutes, c.Enleves);
  if (r.Succes) {
    SignalerModificationBase();
    return true;
  }
  // An exception is tested first, so its general message wins even if refused kinds were also
  // reported.
  if (r.Exception) {
    erreur_ = GenresFam_Impossible.Texte();
  } else if (!r.Refuses.empty()) {
    std::vector<std::string> libelles;
    for (TypeGenreFamilles g : r.Refuses) libelles.push_back(LibelleGenreFamille(g));
    erreur_ = TexteGenresRefuses(libelles);
    // The kinds that could change have changed.
    SignalerModificationBase();
  } else {
    erreur_ = r.Message.empty() ? GenresFam_Impossible.Texte() : r.Message;
  }
  return false;
}

void ChoisirGenresFamille(uint32_t famille) {
  TFrameDecoSelecGenreFamille frame(famille);
  TQLSelecAvecHandlers dialogue(&frame);
  if (frame.Executer(dialogue, Q(GenresFam_Titre), DecoSelecOptionsCourantes) == DecoSelecErreur && !frame.Erreur().empty())
    AfficherBoiteDeDialogue(true, frame.Erreur(), "", false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
}

}  // namespace vt
