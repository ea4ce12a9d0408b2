/*
 * Creates a course from the sheet and applies its settings through the course service, inside one
 * transaction guard. Resources are merged and checked before the transaction opens. Each later
 * step must succeed: a refusal becomes an exception, the guard cancels the transaction while the
 * stack unwinds, and the caller gets false. The installed hook runs between the creation and the
 * settings.
 */
#include "domain/domaines/CreationCours.h"

#include <map>

#include "base/users/Utilisateurs.h"
#include "data/civilites/SupPonderation.h"
#include "data/cours/EnregistrementCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/bases/NetBaseApplication.h"
#include "database/transactions/NetBaseTrans.h"
#include "domain/OutilsDomaine.h"
#include "services/contrats/ServiceVT_Cours.h"

namespace vt {

namespace {
// A static local to the function is built at its first use, so the hook can be installed during
// the start-up of another unit.
std::function<void(uint32_t)>& ApresCreation() {
  static std::function<void(uint32_t)> apres;
  return apres;
}

// A step the service refused: the creation is undone.
struct ERefusEtape {};

// Turns a failed result into the exception that CreerCoursDeLaFiche catches, so that no step after
// a refusal runs.
void Exiger(const IPtr<IResultat>& resultat) {
  if (!EstSucces(resultat.get())) throw ERefusEtape{};
}

// The outer transaction: rolled back unless validated, whatever leaves the scope.
class TTransactionCreation {
 public:
  TTransactionCreation() {
    // When there is no transactional base, transaction_ stays null and both Valider and the
    // destructor do nothing.
    if (auto* base = BaseTransactionnelle(NetBaseApplication(ContexteParDefaut)))
      transaction_ = base->DebuterTransaction();
  }
  ~TTransactionCreation() {
    if (transaction_) transaction_->Annuler();
  }
  // A copy would hold the same pointer and cancel the same transaction a second time.
  TTransactionCreation(const TTransactionCreation&) = delete;
  TTransactionCreation& operator=(const TTransactionCreation&) = delete;
  void Valider() {
    TNetTransaction* t = transaction_;
    // Cleared before validating: if Valider throws, the destructor does not cancel a transaction
    // whose validation was already attempted.
    transaction_ = nullptr;
    if (t) t->Valider();
  }

 private:
  TNetTransaction* transaction_ = nullptr;
};

using outils_domaine::Courant;

bool OccupationVide(const TypeOccupation& occupation) {
  for (uint32_t mot : occupation)
    if (mot) return false;
  return true;
}
}  // namespace

void InstallerApresCreationCoursDeLaFiche(std::function<void(uint32_t)> apres) { ApresCreation() = std::move(apres); }

bool CreerCoursDeLaFiche(const TypeFicheCreationCours& fiche, bool appliquer) {
  // The resources and their weeks; a resource met twice takes the union.
  std::map<uint32_t, uint64_t> semainesParRessource;
  bool ressourceExistante = false;
  for (const auto& r : fiche.ressources) {
    if (!r.ressource) continue;
    // One existing resource is enough to go on; the other numbers are still passed to the service,
    // which may refuse them.
    ressourceExistante = ressourceExistante || TRessource::Existe(r.ressource);
    // Resource 7 entered for weeks 1 and 2, then for weeks 2 and 3, is sent once with weeks 1 to
    // 3.
    semainesParRessource[r.ressource] |= r.semaines.Semaines();
  }
  if (!ressourceExistante) return false;
  TCardinalDynArray ressources;
  TDomaineDynArray domaines;
  // The two arrays are parallel: domaines[i] holds the weeks of ressources[i].
  for (const auto& [ressource, semaines] : semainesParRessource) {
    ressources.push_back(ressource);
    domaines.push_back(TypeDomaineHebdomadaire::DepuisEntier64(semaines));
  }

  try {
    // Declared inside the try block so that its destructor has cancelled the changes before a
    // handler returns false.
    TTransactionCreation transaction;
    IPtr<IServiceCours> service = ServiceCours();
    uint32_t cours = 0;
    // A fixed course passes the same weeks twice and counts them itself, ignoring
    // fiche.nombreSemaines. A mobile one passes an empty set first, then its potential weeks and
    // the number entered on the sheet.
    if (fiche.mobilite == TypeMobiliteCours::Determine) {
      const TypeDomaineHebdomadaire semaines = fiche.semainesCours;
      Exiger(service->Creer(fiche.matiere, fiche.duree, ressources, domaines, fiche.choixFractionnement == 1, semaines,
                            semaines, NombreSemainesDomaine(semaines), false, false, cours));
    } else {
      Exiger(service->Creer(fiche.matiere, fiche.duree, ressources, domaines, fiche.choixFractionnement != 0,
                            DomaineVide, fiche.semainesPotentielles, fiche.nombreSemaines, true,
                            fiche.mobilite == TypeMobiliteCours::Cumulable, cours));
    }
    // A reported success is not enough: the new number must be nonzero and its record readable.
    if (!cours || !XiCours || !XiLire(XiCours, cours)) throw ERefusEtape{};
    // The transaction is still open here, so a later refusal undoes a course the hook has already
    // seen.
    if (ApresCreation()) ApresCreation()(cours);

    const TCardinalDynArray lui{cours};
    TCardinalDynArray dest;
    if (appliquer) {
      Exiger(service->ModifierTypologieTableau(lui, Courant(XiTypologieCours), DomainePlein, dest, OOT_AnnulerSiErreur));
      Exiger(service->ModifierPonderationTableau(lui, Courant(XiPonderation), DomainePlein, dest, OOT_AnnulerSiErreur));
      Exiger(service->ModifierPonderationT2Tableau(lui, Courant(XiPonderation), DomainePlein, dest, OOT_AnnulerSiErreur));
    }
    // Called in both cases, so an unprotected course is explicitly set to free access.
    Exiger(service->ModifierProtection(
        cours, fiche.nombreProteges ? TypeProtectionAcces::AccesProtege : TypeProtectionAcces::AccesLibre,
        LoginCourant()));
    if (fiche.nombreNonPlacables) Exiger(service->RendreNonPlacableTableau(lui, dest, OOT_AnnulerSiErreur));
    // A new course has no availability to clear: only entered places are written.
    XiLire(XiCours, cours);
    if (!OccupationVide(fiche.indisposCours) &&
        !EcrireDisponibilitesCours(fiche.indisposCours, TypeGenreDisponibilite::GRDisponibilite, DomainePlein))
      throw ERefusEtape{};
    if (!OccupationVide(fiche.voeuxCours) &&
        !EcrireDisponibilitesCours(fiche.voeuxCours, TypeGenreDisponibilite::GRVoeu, DomainePlein))
      throw ERefusEtape{};
    // Written even when it is 0, unlike the places above.
    Exiger(service->ModifierEffectifTableau(lui, fiche.effectif, OOT_AnnulerSiErreur));
    transaction.Valider();
    // Read again after validation, because callers rely on the new course being current.
    XiLire(XiCours, cours);
    return true;
  } catch (const ERefusEtape&) {
    // An exception of a type not caught here goes on to the caller, the transaction being
    // cancelled on the way.
    return false;
  } catch (const EResultat&) {
    return false;  // a refusal raised by the service
  } catch (const Exception&) {
    return false;  // the contract not registered, or a base refusing the change
  }
}

}  // namespace vt
