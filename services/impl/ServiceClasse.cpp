/*
 * Creates classes and switches whether the links between parts of classes are obligatory, for one
 * class, a list of classes or the links that join different classes. Switching on is handed to a
 * RendreObligatoires helper; switching off reads the links one by one and clears the obligation
 * between the two resources of each. The list method runs the single-class method on each element.
 * Creation and the removal of a teacher's diplomas go straight to shared functions.
 */
#include "services/impl/ServiceClasse.h"

#include "base/product/RegistresProduit.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/TableRessources.h"
#include "database/transactions/ResultatsBase.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/ProxiesTables.h"

namespace vt {

using G = TypeGenreRessource;

VT_RECENSER_RESSOURCE(TServiceClasse, IServiceClasse,
    {"ANumeroCree", "RESSOURCE", "Creer"},
    {"ATableauClasses", "RESSOURCE"},
    {"ANumeroProfesseur", "RESSOURCE"})

IPtr<IResultat> TServiceClasse::Creer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif,
                                      uint32_t& ANumeroCree) {
  return CreerRessource(G::Classe, ACode, ANom, "", 0, true, AEffectif, ANumeroCree);
}

// The right and the genre are checked before anything is written, and a flag that already has the
// asked value ends the call with no write and no walk over the links. The class record is written
// before its links are treated.
IPtr<IResultat> TServiceClasse::ModifierLiensSelonEleves(uint32_t ANumeroRessource, bool ALiensSelonEleves) {
  TTransactionService transaction(this);
  if (!DroitModifierDiplomes()) RefuserService<TResultatBaseDroitsInsuffisants>();
  TypeRessourceXi c = LireRessource(ANumeroRessource, true);
  if (c.genre != G::Classe) RefuserService<TResultatBaseContexteIncorrect>();
  if (bool(c.groupe.liensSelonEleves) == ALiensSelonEleves) return nullptr;
  c.groupe.liensSelonEleves = ALiensSelonEleves;
  ModifierArticle(Ressources(), ANumeroRessource, &c);
  if (ALiensSelonEleves) {
    RendreObligatoiresLiensSelonEleves(ANumeroRessource);
    return nullptr;
  }
  TCardinalDynArray liens;
  LiensPartieInternesALaClasse(ANumeroRessource, liens);
  // The link numbers are gathered before the walk, and a number that can no longer be read is
  // skipped rather than refused.
  for (uint32_t n : liens) {
    TypeLiensPartieXi l{};
    if (XiLireDans(XiLiensPartie, n, &l)) ModifierObligatoireLiensEntreLesRessources(l.ressource1, l.ressource2, false);
  }
  return nullptr;
}

IPtr<IResultat> TServiceClasse::ModifierLiensSelonElevesDuTableauDeClasses(const TC& ATableauClasses,
                                                                          bool ALiensSelonEleves, OOT AOption) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Ressources(), ATableauClasses, AOption,
      [&](uint32_t n) { return ModifierLiensSelonEleves(n, ALiensSelonEleves); });
}

IPtr<IResultat> TServiceClasse::ModifierLiensAutresClasses(bool ALiensSelonEleves) {
  if (ALiensSelonEleves) {
    RendreObligatoiresLiensAutresClasses();
    return nullptr;
  }
  TCardinalDynArray liens;
  LiensPartieEntreClasses(liens);
  for (uint32_t n : liens) {
    TypeLiensPartieXi l{};
    if (XiLireDans(XiLiensPartie, n, &l)) ModifierObligatoireLiensEntreLesRessources(l.ressource1, l.ressource2, false);
  }
  return nullptr;
}

IPtr<IResultat> TServiceClasse::SupprimerDiplomePreferentiel(uint32_t ANumeroProfesseur) {
  SupprimerDiplomesDuProfesseur(ANumeroProfesseur);
  return nullptr;
}

void EnregistrerServicesRessourceEtClasse() {
  EnregistrerFabrique<TServiceRessource>("TServiceRessource");
  EnregistrerFabrique<TServiceClasse>("TServiceClasse");
}

}  // namespace vt
