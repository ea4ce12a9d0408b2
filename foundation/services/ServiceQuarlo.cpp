/*
 * Runs named services on idle passes and keeps the registry that orders them by kind and priority.
 * A service is registered in one list, and a pass calls Executer on the active ones; that cleans
 * the store, calls Traiter and publishes what it reports. Services over objects or interfaces keep
 * their elements in the store's current data object. The registry table is made on first use and
 * deleted by Finaliser.
 */
#include "foundation/services/ServiceQuarlo.h"

#include <algorithm>
#include <utility>

namespace vt {

const TypeEventId EvenementServiceActivation = NouvelEventId();
const TypeEventId EvenementServiceResultat = NouvelEventId();

// ---- TServiceQuarlo ------------------------------------------------------------

TServiceQuarlo::TServiceQuarlo(std::string nom, TStockageDonnees* stockage)
    : TObjetAbonnant(false, false, nullptr), nom_(std::move(nom)), stockage_(stockage) {}

// Deactivation comes first, so subscribers hear of it while the service is still whole. The store
// is freed only if this service is its Proprietaire; the subscription base goes last.
void TServiceQuarlo::AvantDestruction() {
  SetActif(false);
  if (stockage_ && stockage_->Proprietaire == this) FreeAndNil(stockage_);
  TObjetAbonnant::AvantDestruction();
}

// An unchanged value publishes nothing. The flag is set before the event, so subscribers already
// read the new state.
void TServiceQuarlo::SetActif(bool valeur) {
  if (valeur == actif_) return;
  actif_ = valeur;
  Notifier(EvenementServiceActivation, nullptr);
}

TObject* TServiceQuarlo::Executer() {
  if (enCours_) return nullptr;
  enCours_ = true;
  if (stockage_) stockage_->Nettoyer();
  TObject* resultat = Traiter();
  // Published while enCours_ is still true: a subscriber that calls Executer from here gets nil
  // instead of starting a nested run.
  if (resultat) Notifier(EvenementServiceResultat, resultat);
  enCours_ = false;
  // A single-run service switches itself off after the run, so later passes skip it until it is
  // activated again.
  if (executionUnique_) SetActif(false);
  return resultat;
}

// ---- TServiceObjets --------------------------------------------------------------

bool TServiceObjets::Ajouter(TObject* objet) {
  TObjectList* objets = Objets();
  if (objets->IndexOf(objet) >= 0) return false;
  objets->Add(objet);
  return true;
}

bool TServiceObjets::Retirer(TObject* objet) { return Objets()->Extract(objet) != nullptr; }

// ---- TServiceInterfaces ------------------------------------------------------------

namespace {
TStockageDonnees* StockageOuCommun(TStockageDonnees* stockage) {
  return stockage ? stockage : Nouveau<TStockageInterfaces>();
}
}  // namespace

TServiceInterfaces::TServiceInterfaces(std::string nom, TStockageDonnees* stockage)
    : TServiceQuarlo(std::move(nom), StockageOuCommun(stockage)) {
  // The parameter is still nil when the default store was made; owning that store makes
  // AvantDestruction free it. A store passed in keeps the owner its caller gives it.
  if (!stockage) Stockage()->Proprietaire = this;
}

bool TServiceInterfaces::Ajouter(IInterface* interface) {
  TListeInterfaces* liste = Interfaces();
  if (!interface || liste->IndexOf(interface) >= 0) return false;
  liste->Add(interface);
  return true;
}

// Remove answers an index, so 0 is a successful removal and a negative value means absent.
bool TServiceInterfaces::Retirer(IInterface* interface) { return interface && Interfaces()->Remove(interface) >= 0; }

// ---- TServicesApplication ------------------------------------------------------------

namespace {
using ListeServices = std::vector<IPtr<IServiceApplication>>;
using TableServices = std::array<std::array<ListeServices, TServicesApplication::NombrePriorites>,
                                 TServicesApplication::NombreGenres>;
TableServices* table = nullptr;

TableServices& Table() {
  if (!table) {
    table = new TableServices();
    TClasseNonInstanciable::EnregistrerFinalisation(TServicesApplication::ReferenceClasse());
  }
  return *table;
}

bool RetirerDe(ListeServices& liste, IServiceApplication* service) {
  auto it = std::find_if(liste.begin(), liste.end(), [&](const auto& s) { return s.get() == service; });
  if (it == liste.end()) return false;
  // Moving the reference out delays its release until after the erase, when the list is consistent
  // again.
  IPtr<IServiceApplication> retire = std::move(*it);
  liste.erase(it);
  return true;
}
}  // namespace

// Kind 1 with priority 2 is accepted, priority 3 is refused. False means either refused arguments
// or a service that was already registered and has just been moved to the end of its new list.
// Without activer, the active flag stays as it was.
bool TServicesApplication::Enregistrer(IServiceApplication* service, int32_t genre, int32_t priorite,
                                       bool activer) {
  if (!service || genre < 0 || genre >= NombreGenres || priorite < 0 || priorite >= NombrePriorites) return false;
  Table();
  bool deja = Retirer(service);
  Table()[size_t(genre)][size_t(priorite)].emplace_back(service);
  if (activer) service->SetActif(true);
  return !deja;
}

bool TServicesApplication::Retirer(IServiceApplication* service) {
  if (!table || !service) return false;
  bool retire = false;
  for (auto& genre : *table)
    for (auto& liste : genre)
      if (RetirerDe(liste, service)) {
        retire = true;
        break;  // the first list of that kind that holds it
      }
  return retire;
}

void TServicesApplication::Executer(int32_t genre) {
  if (genre < 0 || genre >= NombreGenres) return;
  for (auto& liste : Table()[size_t(genre)]) {
    // The count is read once: a service registered during the pass waits for the next.
    size_t nombre = liste.size();
    // The second bound covers services removed during the pass: if a list of 3 shrinks to 2, the
    // loop stops at i = 2.
    for (size_t i = 0; i < nombre && i < liste.size(); ++i) {
      // A counted copy, not a reference into the list, because a run may register or remove
      // services and so move the list's storage.
      IPtr<IServiceApplication> service = liste[i];
      if (service->GetActif()) service->Executer();
    }
  }
}

// Walks a copy of each list, since SetActif notifies subscribers, which may change the registry.
// The services stay registered.
void TServicesApplication::DesactiverTout() {
  for (auto& genre : Table())
    for (auto& liste : genre)
      for (auto& service : ListeServices(liste)) service->SetActif(false);
}

void TServicesApplication::Finaliser() {
  // The pointer is cleared before the delete, so a Retirer called while the lists are released
  // finds no table and answers false.
  delete std::exchange(table, nullptr);
}

}  // namespace vt
