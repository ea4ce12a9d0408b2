/*
 * Adds and removes the components of a group and carries the change over to the courses that use
 * the group. AjouterComposante and SoustraireComposante follow one path: checks, then the link
 * between the two resources, then the courses through ChaqueCoursDuGroupe, all under one
 * transaction. Unprotected courses are changed by the course service, protected ones are handed to
 * an installable port. That port is shared by the whole process and may be unset.
 */
#include "services/impl/ImplServiceVT_Groupe.h"

#include <set>

#include "base/product/RegistresProduit.h"
#include "data/cours/EnregistrementCours.h"
#include "data/protection/SupProtectionCours.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "domain/verification/GroupesDuCours.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/object/InstanceStatique.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/ElevesReferencant.h"
#include "services/impl/FabriqueService.h"

namespace vt {

using G = TypeGenreRessource;

namespace {

VT_INSTANCE_STATIQUE(PortsGroupe, TPortsServiceGroupe)

bool EstComposante(G g) { return g == G::Classe || g == G::TD || g == G::Option; }

// More than a question: the true argument asks the port to correct the course as well. With no
// port installed the answer is false and nothing is done.
bool CorrectionNecessaire(uint32_t cours) {
  return PortsGroupe().VerifierGroupesDuCours && PortsGroupe().VerifierGroupesDuCours(cours, true);
}

}  // namespace

// Replaces the whole set of ports, so installing an empty one removes the correction.
void InstallerPortsServiceGroupe(TPortsServiceGroupe ports) { PortsGroupe() = std::move(ports); }

VT_RECENSER_RESSOURCE(TServiceGroupe, IServiceGroupe,
    {"ANumeroCree", "RESSOURCE", "Creer"},
    {"ANumeroGroupe", "RESSOURCE"})

IPtr<IResultat> TServiceGroupe::Creer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif,
                                      uint32_t& ANumeroCree) {
  return CreerRessource(G::Groupe, ACode, ANom, "", 0, true, AEffectif, ANumeroCree);
}

void TServiceGroupe::VerifierGenres(uint32_t composante, uint32_t groupe) {
  // Both resources are read before either kind is judged.
  const G c = LireRessource(composante, false).genre;
  const G g = LireRessource(groupe, false).genre;
  if (!EstComposante(c) || g != G::Groupe) RefuserSurTable<TResultatBaseContexteIncorrect>(Ressources());
}

// Lists the group's courses over the full week mask, then drops repeats and fathers before calling
// the handler. Protection is worked out for each remaining course just before its turn.
void TServiceGroupe::ChaqueCoursDuGroupe(uint32_t groupe,
                                         const std::function<void(uint32_t cours, bool protege)>& traiter) {
  TCardinalDynArray liste;
  CoursDeLaRessource(groupe, false, false, false, TypeDomaineHebdomadaire::MasqueSemaines, false, liste);
  TNetXi* table = TableService("COURS");
  std::set<uint32_t> vus;
  for (uint32_t cours : liste) {
    // The list may name a course more than once: 12, 15, 12 calls the handler for 12 and 15.
    // Without this, a component could be added twice to one course.
    if (!vus.insert(cours).second) continue;
    TypeCoursXi c;
    LireArticleVerifie(table, cours, 0, &c);
    // A father takes its resources from its sons.
    if (Parente(c) == TypeParenteCours::CoursPere) continue;
    traiter(cours, CoursProtege(cours));
  }
}

IPtr<IResultat> TServiceGroupe::AjouterComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) {
  TTransactionService transaction(this);
  VerifierGenres(ANumeroRessource, ANumeroGroupe);
  // Any answer but 0 is a reason to refuse, and it is tested before the link is written.
  if (TesterAjoutComposante(ANumeroRessource, ANumeroGroupe) != 0)
    RefuserSurTable<TResultatBaseCreationImpossible>(Ressources());
  uint32_t lien = 0;
  // The link is written before the courses are visited, so a correction made by the port runs with
  // the component already in the group.
  CreerRelationRessources(ANumeroGroupe, ANumeroRessource, lien, false);
  ChaqueCoursDuGroupe(ANumeroGroupe, [&](uint32_t cours, bool protege) {
    if (protege) {
      // A protected course that needed no correction makes the whole addition fail.
      if (!CorrectionNecessaire(cours)) RefuserSurTable<TResultatBaseCreationImpossible>(Ressources());
      return;
    }
    // The course service returns its refusal as a result; LeverSiRefus raises it, so that the loop
    // stops and the transaction does not keep a partial change.
    LeverSiRefus(ServiceRequis<IServiceCours, TResultatBaseCreationImpossible>(Proxies(), Ressources())
                     ->AjouterRessourceNumero(cours, ANumeroRessource, DomainePlein, true));
  });
  return nullptr;
}

IPtr<IResultat> TServiceGroupe::SoustraireComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) {
  TTransactionService transaction(this);
  // This test looks at the group alone, before the component is examined.
  if (!PeutSoustraireComposante(ANumeroGroupe))
    RefuserSurTable<TResultatBaseSuppressionImpossible>(Ressources());
  VerifierGenres(ANumeroRessource, ANumeroGroupe);
  SupprimerRelationsEntreLesRessources(ANumeroGroupe, ANumeroRessource);
  ChaqueCoursDuGroupe(ANumeroGroupe, [&](uint32_t cours, bool protege) {
    if (protege) {
      // The answer is ignored, unlike in AjouterComposante: a protected course that needs no
      // correction does not prevent the removal.
      CorrectionNecessaire(cours);
      return;
    }
    LeverSiRefus(ServiceRequis<IServiceCours, TResultatBaseSuppressionImpossible>(Proxies(), Ressources())
                     ->SoustraireRessourceNumero(cours, ANumeroRessource, DomainePlein, DomainePlein, 0, false));
  });
  return nullptr;
}

// Recomputes the groups one by one, leaving out the default one; the option is passed on to the
// array operation.
IPtr<IResultat> TServiceGroupe::MettreAJourEffectifCalculeTousLesGroupes(OOT AOption) {
  TCardinalDynArray groupes;
  RessourcesDuGenreHorsDefaut(G::Groupe, groupes);
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Ressources(), groupes, AOption, [&](uint32_t g) { MettreAJourEffectifGroupe(g); });
}

VT_ENREGISTRER_SERVICE(ServiceGroupe)

const TPortsServiceGroupe& PortsServiceGroupe() { return PortsGroupe(); }

}  // namespace vt
