#pragma once
// The product's own refusals: what a service raises when it refuses a change
// for a reason of the timetable (a protected article, an identifier already
// taken, a room group that cannot hold its rooms ...). One class per reason,
// so that callers test the kind of refusal by class, and a refusal read back
// on the other side of a connection is the same class with the same text.

#include <string>

#include "database/transactions/ResultatsBase.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(ResultatBaseVT_RS_ErreurArticleProtege, "Article protégé")
VT_TEXTE(ResultatBaseVT_RS_IdentifiantDejaAffecte, "Cet identifiant est deja affecté à un autre élément")
VT_TEXTE(ResultatBaseVT_RS_ErreurCreationTDOuOptionSansPartition, "Impossible de créer un TD ou une option sans partition")
VT_TEXTE(ResultatBaseVT_RS_RessourceDansGroupe, "La ressource est déjà dans un groupe")
VT_TEXTE(ResultatBaseVT_RS_RessourceErronnee, "La ressource est érronée")
VT_TEXTE(ResultatBaseVT_RS_NombreSallesTropFaible, "Le nombre de salles est trop faible")
VT_TEXTE(ResultatBaseVT_RS_PlusDUneSalleUtilisee, "Plus d'une salle est utilisée")
VT_TEXTE(ResultatBaseVT_RS_PlusDUneSalleSimultanee, "Plus d'une salle simultanée")
VT_TEXTE(ResultatBaseVT_RS_GroupeDeSalleNonVide, "Le groupe de salles est non vide")
VT_TEXTE(ResultatBaseVT_RS_CoupleMatiereTypeExistant, "Il existe déjà un couple matière type dans ce cursus")
VT_TEXTE(ResultatBaseVT_RS_LienPartieEntreClasseEtTDOption,
         "On ne peut pas créer de PointeurLiensPartie entre une classe et un de ses TD/options")
VT_TEXTE(ResultatBaseVT_RS_IncompatibiliteAffiliationLiensPartie, "Incompatibilité d'affiliation")
VT_TEXTE(ResultatBaseVT_RS_IncompatibiliteKvdLiensPartie, "Les ressources ont un emploi du temps incompatible")
VT_TEXTE(ResultatBaseVT_RS_ElementAffecteAAutreElement, "L'élement est déjà affecté")
VT_TEXTE(ResultatBaseVT_RS_ModificationHorsDomaine, "La modification demandée est inefficace sur le domaine")
VT_TEXTE(ResultatBaseVT_RS_CompactageImpossible, "Les cours fils ne sont pas compactables")
VT_TEXTE(ResultatBaseVT_RS_FractionnementImpossible, "Le cours n'est pas fractionnable avec les paramètres passés")

// Looked up at each call, in the module in use; a module without it shows nothing.
inline constexpr const char* CleModificationGenreFamilleArticleParDefaut =
    "ModificationGenreFamilleArticleParDefautInterdit";

#define VT_RESULTAT_BASE_VT(Nom, Chaine, ...)                     \
  class Nom : public TResultatBase {                              \
    VT_CLASSE(Nom, TResultatBase)                                 \
   public:                                                        \
    using TResultatBase::TResultatBase;                           \
    /* A new refusal: a temporary object, as every new result. */ \
    Nom() : TResultatBase(true, false, nullptr) {}                \
    std::string Message() override { return Chaine.Texte(); }    \
    __VA_ARGS__                                                   \
  };

VT_RESULTAT_BASE_VT(TResultatBaseArticleProtege, ResultatBaseVT_RS_ErreurArticleProtege)
VT_RESULTAT_BASE_VT(TResultatBaseIdentifiantDejaAffecte, ResultatBaseVT_RS_IdentifiantDejaAffecte)
VT_RESULTAT_BASE_VT(TResultatBaseCreationTDOuOptionSansPartition, ResultatBaseVT_RS_ErreurCreationTDOuOptionSansPartition)
VT_RESULTAT_BASE_VT(TResultatBaseRessourceDansGroupe, ResultatBaseVT_RS_RessourceDansGroupe)
VT_RESULTAT_BASE_VT(TResultatBaseRessourceErronnee, ResultatBaseVT_RS_RessourceErronnee)
VT_RESULTAT_BASE_VT(TResultatBaseNombreSallesTropFaible, ResultatBaseVT_RS_NombreSallesTropFaible)
VT_RESULTAT_BASE_VT(TResultatBasePlusDUneSalleUtilisee, ResultatBaseVT_RS_PlusDUneSalleUtilisee)
VT_RESULTAT_BASE_VT(TResultatBasePlusDUneSalleSimultanee, ResultatBaseVT_RS_PlusDUneSalleSimultanee)
VT_RESULTAT_BASE_VT(TResultatBaseGroupeDeSalleNonVide, ResultatBaseVT_RS_GroupeDeSalleNonVide)
VT_RESULTAT_BASE_VT(TResultatBaseCoupleMatiereTypeExistant, ResultatBaseVT_RS_CoupleMatiereTypeExistant)
VT_RESULTAT_BASE_VT(TResultatBaseLiensPartieEntreClasseEtTDOption, ResultatBaseVT_RS_LienPartieEntreClasseEtTDOption)
VT_RESULTAT_BASE_VT(TResultatBaseIncompatibiliteAffiliationLiensPartie,
                    ResultatBaseVT_RS_IncompatibiliteAffiliationLiensPartie)
VT_RESULTAT_BASE_VT(TResultatBaseIncompatibiliteKvdLiensPartie, ResultatBaseVT_RS_IncompatibiliteKvdLiensPartie)
VT_RESULTAT_BASE_VT(TResultatBaseElementAffecteAAutreElement, ResultatBaseVT_RS_ElementAffecteAAutreElement)
// The same text, but the user asked for something that cannot be: a cancellation.
VT_RESULTAT_BASE_VT(TResultatBaseAnnulationElementAffecteAAutreElement, ResultatBaseVT_RS_ElementAffecteAAutreElement,
                    bool EstAnnulation() override { return true; })
VT_RESULTAT_BASE_VT(TResultatBaseModificationHorsDomaine, ResultatBaseVT_RS_ModificationHorsDomaine)
VT_RESULTAT_BASE_VT(TResultatBaseCompactageImpossible, ResultatBaseVT_RS_CompactageImpossible)
VT_RESULTAT_BASE_VT(TResultatBaseFractionnementImpossible, ResultatBaseVT_RS_FractionnementImpossible)

#undef VT_RESULTAT_BASE_VT

// A change of the family kinds of a default article; bound to its table.
class TResultatBaseModifArticleParDefautFamilles : public TResultatBaseArticleParDefaut {
  VT_CLASSE(TResultatBaseModifArticleParDefautFamilles, TResultatBaseArticleParDefaut)
 public:
  using TResultatBaseArticleParDefaut::TResultatBaseArticleParDefaut;
  std::string Message() override { return TraduireCle(CleModificationGenreFamilleArticleParDefaut); }
};

// Registers every class above, so that a stream can name them before any
// was made here (called at start-up).
void EnregistrerResultatsBaseVT();

}  // namespace vt
