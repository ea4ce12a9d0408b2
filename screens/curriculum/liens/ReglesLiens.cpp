/*
 * Decides what happens to the link between two resources, and how that link is shown. Single
 * switches, grouped additions and removals, and the change of the base's rule all go through
 * resource commands or services; no state is kept here. Each query reads the link afresh, so the
 * cell and the hint follow the current data, while the caller supplies the row's earlier state. A
 * single switch checks the user's rights first, then the existing link, then whether a new one can
 * be made.
 */
#include "screens/curriculum/liens/ReglesLiens.h"

#include <algorithm>

#include "base/parametres/ParametresConfiguration.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/resources/commands/LiensParties.h"
#include "screens/resources/commands/OperationsEleves.h"
#include "screens/resources/rules/LiensDiplome.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_ParametresBase.h"
#include "services/traitements/TraitementsVT_Ressource.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

void Informer(const std::string& texte, const std::string& titre) {
  AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, BD_OK, GB_Information);
}

}  // namespace

// Both ends must pass: a Classe with a TD needs both rights, two TD need only droitTD, and kinds
// other than these three ask for nothing.
bool DroitSurLien(G a, G b, bool droitDiplomes, bool droitTD) {
  for (G g : {a, b}) {
    if (g == G::Classe && !droitDiplomes) return false;
    if ((g == G::TD || g == G::Option) && !droitTD) return false;
  }
  return true;
}

bool BasculerLien(uint32_t reference, uint32_t autre) {
  if (!DroitSurLien(GenreRessource(reference), GenreRessource(autre), DroitModifierDiplomes(), DroitModifierTD())) {
    Informer(Liens_DroitRefuse.Texte(), Liens_ModificationImpossible.Texte());
    return false;
  }
  uint8_t obligatoire = 0;
  if (LienEntreParties(reference, autre, obligatoire)) {
    // A mandatory link is left alone without a message; false tells the caller that nothing
    // changed.
    if (obligatoire) return false;
    return SupprimerLienRessources(reference, autre, false);
  }
  switch (TesterCreationLienPartie(reference, autre)) {
    case 0: return AjouterLienRessources(reference, autre, false);
    case 2:
      Informer(SupConstLien_impossible_ressources_appartiennent.Texte(), EcrAffLiensLienImpossible.Texte());
      return false;
    case 3: Informer(EcrAffLiensCoursCommun.Texte(), EcrAffLiensLienImpossible.Texte()); return false;
    // Codes other than 0, 2 and 3 also refuse the link, but silently.
    default: return false;
  }
}

TCelluleLien CelluleLien(uint32_t reference, uint32_t autre, bool lieALaConstruction, bool eleves) {
  TCelluleLien c;
  uint8_t obligatoire = 0;
  const bool lie = LienEntreParties(reference, autre, obligatoire);
  // The students are compared only when eleves is true; otherwise the indicator stays Lien or
  // Rien.
  const bool communs = eleves && ElevesEnCommunRessources(reference, autre);
  if (lieALaConstruction) {
    if (!lie) {
      c.Vide = true;
      return c;
    }
    c.Fond = obligatoire != 0;
    c.Indicateur = communs ? TIndicateurLien::LienAvecEtudiants : TIndicateurLien::Lien;
    return c;
  }
  // Here a nonzero code fills the cell, the same test by which BasculerLien refuses to create the
  // link.
  c.Fond = TesterCreationLienPartie(reference, autre) != 0;
  c.Indicateur = communs ? TIndicateurLien::EtudiantsSansLien : TIndicateurLien::Rien;
  return c;
}

std::string BulleLien(uint32_t reference, uint32_t autre, bool premiereListe, bool eleves) {
  uint8_t obligatoire = 0;
  const bool lie = LienEntreParties(reference, autre, obligatoire);
  // The mandatory link is tested first, so its text wins even when the pair also has students in
  // common.
  if (lie && obligatoire) return (premiereListe ? EcrAffLiensCommentaire2 : EcrAffLiensCommentaire4).Texte();
  if (eleves && ElevesEnCommunRessources(reference, autre))
    return (premiereListe ? EcrAffLiensCommentaire3 : EcrAffLiensCommentaire5).Texte();
  return {};
}

uint32_t MettreLiens(uint32_t reference, const std::vector<uint32_t>& autres) {
  if (autres.empty()) return 0;
  return AjouterLiensAvecCompteRendu(reference, TCardinalDynArray(autres.begin(), autres.end()));
}

bool EnleverLiens(uint32_t reference, const std::vector<uint32_t>& autres) {
  // Nothing to remove counts as success, whereas MettreLiens answers 0 for an empty list.
  if (autres.empty()) return true;
  return SupprimerLiensRessourceTableau(reference, TCardinalDynArray(autres.begin(), autres.end()), false);
}

bool ChangerLiensSelonAutresClasses(bool voulu) {
  const TParametresConfiguration* c = ParametresConfigurationDe(BaseCourante());
  // Without a configuration the answer is false; a setting already at the wanted value gives true
  // and leaves the links untouched.
  if (!c || c->LienSelonAutresClasses() == voulu) return c != nullptr;
  bool change = false;
  try {
    ServiceParDefaut<IServiceParametresConfiguration>()->ModifierLienSelonAutresClasses(voulu);
    // Set only once the setting has been written, so that the handler below restores it only if
    // there is something to undo.
    change = true;
    if (!ModifierLiensAutresClasses(voulu)) {
      ServiceParDefaut<IServiceParametresConfiguration>()->ModifierLienSelonAutresClasses(!voulu);
      change = false;
    }
  } catch (...) {
    // The links refused by raising: the setting goes back as for a refusal.
    if (change) {
      // A second failure is swallowed here so that the caller gets an answer and no exception.
      try {
        ServiceParDefaut<IServiceParametresConfiguration>()->ModifierLienSelonAutresClasses(!voulu);
      } catch (...) {
      }
    }
    change = false;
  }
  // The setting is read again, so true requires both a completed change and the wanted value in
  // the configuration.
  const TParametresConfiguration* apres = ParametresConfigurationDe(BaseCourante());
  return change && apres && apres->LienSelonAutresClasses() == voulu;
}

}  // namespace vt
