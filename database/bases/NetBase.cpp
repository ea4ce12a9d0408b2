/*
 * Holds the data objects of a base and the files that store them, and carries out what concerns
 * them together: registration, renaming, rebuilding for another version, states, snapshots and
 * verification. An object enters through EnregistrerDonnee, goes to the file that ObtenirFichier
 * finds or makes for its extension, and is owned by donnees_ through Inscrire. Tables are listed
 * again in tables_ and tablesParNom_ as bare pointers, so both lists are emptied before the
 * objects are freed, and generationTables_ moves on. The switches of the control go to the first
 * file when it can answer them.
 */
#include "database/bases/NetBase.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <string_view>

#include "database/bases/CheminsBase.h"
#include "database/bases/NetFichier.h"
#include "database/bases/ParametresBase.h"
#include "database/network/NetNotifiantReseau.h"
#include "database/network/ProxiesServices.h"
#include "database/stores/NetXi.h"
#include "database/xi/Xi.h"
#include "foundation/services/IdentiteProduit.h"
#include "foundation/text/Collation.h"
#include "foundation/text/Fichiers.h"

namespace vt {

namespace {
const TypeEventId evenementRenommage = NouvelEventId();
}  // namespace

void TDictionnaireParametresBase::Ajouter(TParametresBase* parametres) { Definir(parametres->Nom, parametres); }

TParametresBase* TDictionnaireParametresBase::Parametres(const std::string& nom) const {
  // First byte plus twice the last, cut to 4 bits: "AB" gives 65 + 132 = 197, hence place 5. The
  // mask works only while the size of places_ is a power of two.
  const size_t empreinte = nom.empty() ? 0u : uint8_t(nom.front()) + 2u * uint8_t(nom.back());
  // A lookup is a read of the dictionary, which more than one thread may
  // make at once: the hint is read and written as one atomic word.
  std::atomic_ref<uint32_t> place(places_[empreinte & (places_.size() - 1)]);
  // Relaxed order is enough: the index is checked against the bounds and the key before it is
  // used, and it publishes no other data.
  const uint32_t indice = place.load(std::memory_order_relaxed);
  // Keys are unique: the pair holding this very key is the one a search finds.
  if (indice < uint32_t(Vivants()) && EntreeCle(int32_t(indice)).cle == nom)
    return static_cast<TParametresBase*>(EntreeCle(int32_t(indice)).valeur);
  // The search apart, so that the frequent answer above stays short.
  auto chercher = [this, &nom, &place]() __attribute__((noinline)) -> TParametresBase* {
    int32_t position;
    // A failed search leaves the hint alone, since it may still serve another name that shares the
    // place.
    if (!ChercherCle(nom, position)) return nullptr;
    place.store(uint32_t(position), std::memory_order_relaxed);
    return static_cast<TParametresBase*>(EntreeCle(position).valeur);
  };
  return chercher();
}

void TDictionnaireParametresBase::EcrireParametres(IFormatter* formateur) const {
  for (int32_t i = 0; i < NombreElements(); ++i) static_cast<TParametresBase*>(EntreeCle(i).valeur)->EcrireNom(formateur);
}

void TDictionnaireParametresBase::LireParametres(IFormatter* formateur) const {
  for (int32_t i = 0; i < NombreElements(); ++i) static_cast<TParametresBase*>(EntreeCle(i).valeur)->LireNom(formateur);
}

// ---- Construction ------------------------------------------------------------------------

TNetBase::TNetBase(int32_t numeroBase, TClasseSession classeSession, const TClasseNetFichier* classeControle)
    : TObjetEvent(false, false, nullptr),
      numeroBase_(numeroBase),
      classeSession_(classeSession ? classeSession : &TNetSessionDeTravail::ReferenceClasse()),
      dictionnairePropre_(Nouveau<TDictionnaireParametresBase>()),
      dictionnaire_(dictionnairePropre_.get()),
      proxiesUtilisateur_(Nouveau<TListeProxiesServicesInvocables>()),
      proxiesInterne_(Nouveau<TListeProxiesServicesInvocables>()) {
  // The control file is made with an empty extension and put first. Fichier() takes the front of
  // fichiers_ without a check, so the list must stay non-empty until the destructor clears it.
  const TClasseNetFichier* controle = classeControle ? classeControle : &TNetControleBase::ReferenceClasse();
  fichiers_.emplace_back(controle->Creer(this, std::string()));
  if (IPtr<IServiceInterfaces> verifiables = TSingletonVerifiables::Service(true))
    verifiables->Ajouter(static_cast<IVerifiable*>(this));
}

TNetBase::~TNetBase() {
  // The base leaves the service first, so that it is no longer listed while it is taken apart.
  // LibererDonnees must run before fichiers_ is cleared, because it calls the files to detach
  // their objects.
  if (IPtr<IServiceInterfaces> verifiables = TSingletonVerifiables::Service(false))
    verifiables->Retirer(static_cast<IVerifiable*>(this));
  proxiesUtilisateur_.reset();
  proxiesInterne_.reset();
  LibererDonnees();
  for (void** adresse : stockagesADetruire_) XiDetruire(*adresse);
  fichiers_.clear();
  notifiant_.reset();
}

bool TNetBase::ChercherInterface(const TGUID& iid, void** obj) {
  // This interface is asked of the control file alone, and its answer is final even when it
  // refuses; other interfaces are sought in the parent class, then among those of the base.
  if (iid == INetFichierParametres::IID && Fichier()) {
    *obj = nullptr;
    return Fichier()->QueryInterface(iid, obj) == S_OK;
  }
  return TObjetEvent::ChercherInterface(iid, obj) ||
         ChercherParmi<TNetBase, IBaseDeDonnees, ISessionDeTravail, INetControleBase, IVerifiable>(this, iid, obj);
}

void TNetBase::LibererDonnees() noexcept {
  // Bare pointers go first, then the links held by the files, and the owning entries last, so that
  // no list still names an object already freed.
  tables_.clear();
  tablesParNom_.clear();
  ++generationTables_;
  for (auto& f : fichiers_)
    while (f->NombreDonnees() > 0) f->RetirerDonnee(f->Donnee(0));
  // Last registered first: later objects may lean on earlier ones.
  while (!donnees_.empty()) donnees_.pop_back();
}

// ---- Data objects and files ----------------------------------------------------------------

void TNetBase::Inscrire(TCustomNetDonnee* donnee) {
  // Registering the same object twice does nothing; a second owning entry would free it twice.
  for (const EntreeDonnee& d : donnees_)
    if (d.donnee.get() == donnee) return;
  // The value of enCreation_ at this moment decides the object's fate: true marks it as made by
  // CreerDonnees, so ReconstruireDonnees will drop it at a change of version.
  donnees_.push_back({TPossede<TCustomNetDonnee>(donnee), enCreation_});
  if (auto* table = dynamic_cast<TNetXi*>(donnee)) {
    // IndexTable is the position in tables_, so it is taken before the table is appended.
    // IndexerTable comes after, because it sizes the name index from tables_ and may refill it
    // from there.
    table->IndexTable = int32_t(tables_.size());
    tables_.push_back(table);
    ++generationTables_;
    IndexerTable(table);
  }
}

void TNetBase::EnregistrerDonnee(TCustomNetDonnee* donnee) {
  // std::filesystem finds no extension in a name like ".tab", so a leading point means that the
  // text is itself the extension. "Gares.tab" gives ".tab"; "Gares" gives nothing and goes to the
  // control file.
  const std::string& nom = donnee->NomFichier();
  // A data object names the extension of its file, or a file name whose
  // extension is taken; none means the control file.
  std::string extension = nom.empty() || nom.front() == '.' ? nom : ExtensionNom(nom);
  if (extension.empty()) extension = Fichier()->Extension();
  ObtenirFichier(extension, nullptr, donnee);
}

void TNetBase::EnregistrerTable(TNetXi* table, const std::string& nomFichier) {
  table->DefinirNomFichier(nomFichier);
  EnregistrerDonnee(table);
}

TNetXi* TNetBase::EnregistrerTable(const TClasseNetXi* classe, void** adresseXi, const std::string& extension,
                                   const std::string& nom) {
  if (!classe) {
    EnregistrerStockage(adresseXi);
    return nullptr;
  }
  // The class may answer no table; nothing is then registered and the caller gets null.
  TNetXi* table = classe->CreerTable(this, extension, nom, adresseXi);
  if (table) EnregistrerTable(table, extension);
  return table;
}

// Only the address of the handle variable is kept, and Vider and the destructor read through it,
// so the variable must live as long as the base. A null address is ignored.
void TNetBase::EnregistrerStockage(void** adresseXi) {
  if (adresseXi) stockagesADetruire_.push_back(adresseXi);
}

TCustomNetDonnee* TNetBase::DonneeParNom(const std::string& nom) const {
  for (const EntreeDonnee& d : donnees_)
    if (d.donnee->Nom() == nom) return d.donnee.get();
  return nullptr;
}

namespace {
// Where a table's name starts its search among the names.
size_t EmpreinteNomTable(std::string_view nom) noexcept {
  const size_t n = nom.size();
  if (n == 0) return 0;
  // Bytes are taken unsigned, so that accented letters do not turn negative. For "AB": 2 * 131 +
  // 65 * 31 + 66 * 7 + 66 = 2805, which is slot 5 in an index of 16.
  return n * 131 + size_t(uint8_t(nom[0])) * 31 + size_t(uint8_t(nom[n / 2])) * 7 + size_t(uint8_t(nom[n - 1]));
}
}  // namespace

void TNetBase::IndexerTables() {
  // The size is a power of two, as the masks require, and at least twice the number of tables: 8
  // tables fit in 16 slots, 9 need 32. IndexerTable therefore never calls back here during the
  // refill.
  size_t taille = 16;
  while (taille < 2 * tables_.size()) taille *= 2;
  tablesParNom_.assign(taille, nullptr);
  for (TNetXi* table : tables_) IndexerTable(table);
}

void TNetBase::IndexerTable(TNetXi* table) {
  // The table is already in tables_, so the rebuild indexes it too. An index just cleared has size
  // 0 and takes this path at the first table.
  if (2 * tables_.size() > tablesParNom_.size()) {
    IndexerTables();
    return;
  }
  const size_t masque = tablesParNom_.size() - 1;
  // Goes from slot to slot, wrapping at the end. The loop has no bound of its own: it ends because
  // at least half of the slots are empty.
  for (size_t i = EmpreinteNomTable(table->Nom()) & masque;; i = (i + 1) & masque) {
    TNetXi*& place = tablesParNom_[i];
    if (!place) {
      place = table;
      return;
    }
    // The earlier table keeps the name, so the later one is reachable by index but not through
    // TableParNom.
    if (place->Nom() == table->Nom()) return;
  }
}

TNetXi* TNetBase::TableParNom(const std::string& nom) const {
  // Without this test the mask of an empty index would wrap round to the largest size_t.
  if (tablesParNom_.empty()) return nullptr;
  const size_t masque = tablesParNom_.size() - 1;
  for (size_t i = EmpreinteNomTable(nom) & masque;; i = (i + 1) & masque) {
    TNetXi* table = tablesParNom_[i];
    // An empty slot proves the name absent, because entries are never removed one by one; the
    // index is only cleared or rebuilt whole. The null found there is the answer.
    if (!table || table->Nom() == nom) return table;
  }
}

TNetFichier* TNetBase::ObtenirFichier(const std::string& extension, const TClasseNetFichier* classe,
                                      TCustomNetDonnee* donnee) {
  TNetFichier* fichier = nullptr;
  // The control file takes part in the search. When a file is found, the class passed by the
  // caller plays no role.
  for (const auto& f : fichiers_)
    if (TextesEgauxSansCasse(f->Extension(), extension)) {
      fichier = f.get();
      break;
    }
  if (!fichier) {
    const TClasseNetFichier* c = classe ? classe : &TNetFichier::ReferenceClasse();
    fichier = fichiers_.emplace_back(c->Creer(this, extension)).get();
    // A file made after DefinirNom must receive the base's name here, since DefinirNom only
    // reaches the files that exist when it runs.
    fichier->DefinirNom(nomFichier_);
  }
  if (donnee) {
    // Ownership is taken before the object is linked to the file. Asking again for an object the
    // file already holds changes nothing.
    Inscrire(donnee);
    for (int32_t i = 0; i < fichier->NombreDonnees(); ++i)
      if (fichier->Donnee(i) == donnee) return fichier;
    fichier->AjouterDonnee(donnee);
    donnee->DefinirFichier(fichier);
  }
  return fichier;
}

void TNetBase::DefinirFichier(TNetFichier* fichier) {
  if (!fichier || fichier == Fichier()) return;
  // The old control file stays alive in ancien while its objects move over, and is freed on
  // return. Taking Donnee(0) each time suits a list that shrinks at each removal.
  TPossede<TNetFichier> ancien = std::move(fichiers_.front());
  fichiers_.front().reset(fichier);
  while (ancien->NombreDonnees() > 0) {
    TCustomNetDonnee* donnee = ancien->Donnee(0);
    ancien->RetirerDonnee(donnee);
    fichier->AjouterDonnee(donnee);
    donnee->DefinirFichier(fichier);
  }
}

TypeEventId TNetBase::EvenementRenommage() { return evenementRenommage; }

void TNetBase::DefinirNom(const std::string& nom) {
  const std::string ancien = nomFichier_;
  // The control file settles the full name first; the others are then named from its answer, not
  // from the text received.
  Fichier()->DefinirNom(TPath::Developper(nom), true);
  for (size_t i = 1; i < fichiers_.size(); ++i) fichiers_[i]->DefinirNom(Fichier()->NomFichier());
  nomFichier_ = Fichier()->NomFichier();
  // Listeners are told last, once every file and nomFichier_ agree, and only when the name really
  // differs.
  if (nomFichier_ != ancien) Notifier(evenementRenommage, this);
}

// ---- Versions --------------------------------------------------------------------------

void TNetBase::DefinirVersionFichier(const TypeVersion& version, bool reference) {
  const bool change = !EgaleA(version, versionFichier_, 3);
  versionFichier_ = version;
  if (!reference) return;
  versionReference_ = version;
  // A version no later than the default TypeVersion on its first three numbers asks for emptying
  // only: the objects are dropped and none are made again.
  if (change) ReconstruireDonnees(!EstAnterieureA(TypeVersion{}, version, 3));
}

TypeVersion TNetBase::VersionLogiciel() { return IdentiteProduit(); }

namespace {
// A table freed without its store: the store is handed to the table of the
// same name that replaces it.
void* DetacherStockage(TCustomNetDonnee* donnee) {
  auto* table = dynamic_cast<TNetXi*>(donnee);
  if (!table) return nullptr;
  // The handle is cleared once the store is taken, so that the freed table no longer refers to it;
  // the caller now has charge of the store.
  void* xi = *table->AdresseXi();
  *table->AdresseXi() = nullptr;
  return xi;
}
}  // namespace

// The data objects of CreerDonnees are dropped with their files (the control
// file stays) and made again for the version; each table's counter and store
// go to the new table of its name.
void TNetBase::ReconstruireDonnees(bool vider) {
  TAssociationStringObject compteurs(true);
  // Counters are read while the old tables still exist; they come back by way of compteurs at the
  // end.
  for (TNetXi* table : tables_) table->SauverInfosDans(compteurs);
  std::map<std::string, void*> stockages;
  // Stores that no new table takes are freed.
  struct Restes {
    std::map<std::string, void*>& stockages;
    // A destructor does this so that unclaimed stores are freed on every way out: normal end,
    // emptying, or an exception from CreerDonnees.
    ~Restes() {
      for (auto& [nom, xi] : stockages) XiDetruire(xi);
    }
  } restes{stockages};
  std::vector<EntreeDonnee> restants;
  // Cleared before the loop frees tables, since these lists do not own what they point to.
  tables_.clear();
  tablesParNom_.clear();
  ++generationTables_;
  for (EntreeDonnee& d : donnees_) {
    if (!d.parCreation) {
      restants.push_back(std::move(d));
      continue;
    }
    // The object leaves the files and gives up its store before it is freed, and its name is read
    // while it still exists.
    for (auto& f : fichiers_) f->RetirerDonnee(d.donnee.get());
    if (void* xi = DetacherStockage(d.donnee.get())) stockages[d.donnee->Nom()] = xi;
    d.donnee.reset();
  }
  donnees_.clear();
  // Objects registered from outside go through Inscrire again to get new table positions. This
  // comes before enCreation_ is raised; otherwise they would be taken for objects of CreerDonnees
  // and dropped at the next change.
  for (EntreeDonnee& d : restants) Inscrire(d.donnee.release());
  // Runs backwards so that an erasure does not shift the files still to be examined, and stops
  // before index 0, the control file.
  for (size_t i = fichiers_.size(); i-- > 1;)
    if (fichiers_[i]->NombreDonnees() == 0) fichiers_.erase(fichiers_.begin() + std::ptrdiff_t(i));
  if (vider) {
    versionReference_ = TypeVersion{};
    return;
  }
  // Raised only around the two hooks and lowered on an exception too, so that later registrations
  // from outside are not marked for rebuilding.
  enCreation_ = true;
  try {
    CreerDonnees();
    ApresCreerDonnees();
  } catch (...) {
    enCreation_ = false;
    throw;
  }
  enCreation_ = false;
  for (TNetXi* table : tables_) {
    auto i = stockages.find(table->Nom());
    if (i != stockages.end() && !*table->AdresseXi()) {
      *table->AdresseXi() = i->second;
      // The new table now has the store; left in the map, it would also be freed by restes. A
      // table that already has a store keeps its own, and the old one is freed.
      stockages.erase(i);
    }
    table->RestaurerInfosDepuis(compteurs);
  }
}

// ---- States, session, control ---------------------------------------------------------------

namespace {
void SelectionFichiers(const std::vector<TPossede<TNetFichier>>& fichiers, bool selection) {
  for (const auto& fichier : fichiers)
    for (int32_t i = 0; i < fichier->NombreDonnees(); ++i) fichier->Donnee(i)->SetSelection(selection);
}
}  // namespace

void TNetBase::AjouterEtat(TypeEtatBase etat) {
  if (etats_.Contient(etat)) return;
  // Tables are told before the state is set here, and after it is removed in RetirerEtat, so
  // EstDansEtat answers false for this state during both calls.
  for (TNetXi* table : tables_) table->DebutEtatBase(etat);
  etats_.Inclure(etat);
  if (etat == EB_SelectionArticles) SelectionFichiers(fichiers_, true);
}

void TNetBase::RetirerEtat(TypeEtatBase etat) {
  if (!etats_.Contient(etat)) return;
  etats_.Exclure(etat);
  for (TNetXi* table : tables_) table->FinEtatBase(etat);
  if (etat == EB_SelectionArticles) SelectionFichiers(fichiers_, false);
}

TNetSessionDeTravail* TNetBase::SessionDeTravail() {
  // Made on first use, so even asking whether the base is modified creates the session.
  if (!session_) {
    session_.reset(classeSession_->Creer(static_cast<IBaseDeDonnees*>(this)));
    session_->DefinirBase(this);
  }
  return session_.get();
}

void TNetBase::MarquerEnregistre() { SessionDeTravail()->MarquerEnregistre(); }
void TNetBase::MarquerModifie() { SessionDeTravail()->MarquerModifie(); }
bool TNetBase::EstModifie() { return SessionDeTravail()->EstModifie(); }

namespace {
// Only the control file answers the control interface: its class says so,
// where a cast would walk the whole hierarchy of the file at every journalled
// change, which asks whether the base is shared.
INetControleBase* ControleDe(TNetFichier* fichier) {
  return fichier && fichier->Est<TNetControleBase>() ? static_cast<TNetControleBase*>(fichier) : nullptr;
}

// A switch of the base is the control file's when there is one, and held
// by the base itself otherwise.
bool LireInterrupteur(TNetFichier* fichier, bool (INetControleBase::*lire)(), bool local) {
  INetControleBase* controle = ControleDe(fichier);
  // The local value is read only when the first file does not answer the control;
  // DefinirInterrupteur follows the same choice, so a value set through the control file leaves
  // the local one unchanged.
  return controle ? (controle->*lire)() : local;
}
void DefinirInterrupteur(TNetFichier* fichier, void (INetControleBase::*definir)(bool), bool& local, bool valeur) {
  if (INetControleBase* controle = ControleDe(fichier)) (controle->*definir)(valeur);
  else local = valeur;
}
}  // namespace

bool TNetBase::FichierOuvert() { return Fichier()->EstOuvert(); }

bool TNetBase::ControleActif() {
  return LireInterrupteur(Fichier(), &INetControleBase::ControleActif, controleActif_);
}
void TNetBase::DefinirControleActif(bool valeur) {
  DefinirInterrupteur(Fichier(), &INetControleBase::DefinirControleActif, controleActif_, valeur);
}
bool TNetBase::ModeClientServeur() {
  return LireInterrupteur(Fichier(), &INetControleBase::ModeClientServeur, modeClientServeur_);
}
void TNetBase::DefinirModeClientServeur(bool valeur) {
  DefinirInterrupteur(Fichier(), &INetControleBase::DefinirModeClientServeur, modeClientServeur_, valeur);
}

TListeProxiesServicesInvocables* TNetBase::ListeProxiesServices() {
  return TraitementInterne() ? proxiesInterne_.get() : proxiesUtilisateur_.get();
}

void TNetBase::DefinirNotifiantReseau(TNetNotifiantReseau* notifiant) { notifiant_.reset(notifiant); }

bool TNetBase::DebutNotification() {
  // Batches do not nest. Only the caller that received true should call FinNotification, which
  // closes the batch without checking who opened it.
  if (notificationOuverte_) return false;
  notificationOuverte_ = true;
  if (notifiant_) notifiant_->DebutLot();
  return true;
}

void TNetBase::FinNotification() {
  notificationOuverte_ = false;
  if (notifiant_) notifiant_->FinLot();
}

// ---- Lifecycle ------------------------------------------------------------------------------

void TNetBase::InitialiserDonnees() {
  auto* parametres = dynamic_cast<TNetParametresBase*>(DonneeParNom(NomDonneeParametresBase));
  // Unbound before the reset, which frees the dictionary this object may still point to. The base
  // also returns to a dictionary of its own if CopierProprietes had lent it another's.
  if (parametres) parametres->Dictionnaire = nullptr;
  dictionnairePropre_.reset(Nouveau<TDictionnaireParametresBase>());
  dictionnaire_ = dictionnairePropre_.get();
  if (parametres) parametres->Dictionnaire = dictionnaire_;
  for (TNetXi* table : tables_) table->CreerStockage();
}

void TNetBase::Vider() {
  proxiesUtilisateur_->LibererProxies();
  proxiesInterne_->LibererProxies();
  // The state is left while the stores still exist, because the tables are told of it through
  // FinEtatBase.
  RetirerEtat(EB_FichiersLus);
  if (auto* parametres = dynamic_cast<TNetParametresBase*>(DonneeParNom(NomDonneeParametresBase)))
    parametres->Dictionnaire = nullptr;
  // A dictionary borrowed through CopierProprietes belongs to another base and must not be emptied
  // from here.
  if (dictionnaire_ == dictionnairePropre_.get()) dictionnairePropre_->Vider();
  for (TNetXi* table : tables_) table->DetruireStockage();
  for (void** adresse : stockagesADetruire_) XiDetruire(*adresse);
}

void TNetBase::Fermer(bool enregistrerParametresUtilisateur, IProgression* progression) {
  // Saved before Vider, which empties the parameter sets.
  if (enregistrerParametresUtilisateur && AvecParametresUtilisateur()) EnregistrerParametresUtilisateur(progression);
  Vider();
}

void TNetBase::CopierProprietes(TNetBase* autre) {
  if (!autre || autre == this) return;
  autre->IdentifiantBase = IdentifiantBase;
  autre->DefinirModeClientServeur(ModeClientServeur());
  // This may rebuild the other base's objects, so it comes before its parameter object and tables
  // are looked up below.
  autre->DefinirVersionFichier(versionFichier_, true);
  // The other base works on this base's parameter sets.
  autre->dictionnaire_ = dictionnaire_;
  // Only the pointer is shared: this base keeps ownership of its own dictionary, so the other must
  // not use it once it has been replaced or freed here.
  if (auto* parametres = dynamic_cast<TNetParametresBase*>(autre->DonneeParNom(NomDonneeParametresBase)))
    parametres->Dictionnaire = dictionnaire_;
  for (TNetXi* table : autre->tables_)
    if (TNetXi* source = TableParNom(table->Nom())) table->CompteurIdent = source->CompteurIdent;
}

// ---- Snapshot ---------------------------------------------------------------------------------

int32_t TNetBase::Sauvegarder() {
  AvantSauvegarde();
  // The previous snapshot is dropped first, so its counters cannot mix with the new ones.
  OublierSauvegarde();
  int32_t code = 0;
  for (TNetXi* table : tables_) table->SauverInfosDans(compteursSauvegarde_);
  for (TNetXi* table : tables_)
    if ((code = table->SauvegarderStockage()) != 0) break;
  sauvegardeFaite_ = true;
  ApresSauvegarde();
  return code;
}

void TNetBase::Restaurer(bool garder) {
  // Without a snapshot nothing happens, and the hooks are not called either.
  if (!sauvegardeFaite_) return;
  AvantRestauration();
  for (TNetXi* table : tables_) table->RestaurerStockage(garder);
  for (TNetXi* table : tables_) table->RestaurerInfosDepuis(compteursSauvegarde_);
  sauvegardeFaite_ = garder;
  if (!garder) compteursSauvegarde_.Vider();
  ApresRestauration();
}

void TNetBase::OublierSauvegarde() {
  AvantOubliSauvegarde();
  for (TNetXi* table : tables_) table->OublierSauvegardeStockage();
  compteursSauvegarde_.Vider();
  sauvegardeFaite_ = false;
  ApresOubliSauvegarde();
}

// ---- Verification ------------------------------------------------------------------------------

TCustomVerifiable& TNetBase::Verification() {
  if (!verification_) verification_.reset(Nouveau<TCustomVerifiable>(true, nullptr));
  return *verification_;
}

TResultat* TNetBase::Verifier(TOptionsVerification* options) {
  if (!options) return nullptr;
  IPtr<IResultat> erreur = Verifier(options->Options, options->Portee);
  auto* resultat = dynamic_cast<TResultat*>(erreur.get());
  // Handed back as the interface hands results: to the collector.
  if (resultat) {
    // The local reference is released on return, so the result must first be set to survive a
    // count of zero, then given to the collector.
    resultat->DefinirLibererAZero(false);
    resultat->SetCollecte(true);
  }
  return resultat;
}

IPtr<IResultat> TNetBase::Verifier(const TypeOptionsVerification& demandees, TypePorteeVerification portee) {
  if (!GetActive()) return nullptr;
  // Keeps the options that are both enabled for this scope and asked for; with none left there is
  // nothing to verify, and null is answered as for a success.
  const TypeOptionsVerification options = GetOptions(portee) * demandees;
  if (options.EstVide()) return nullptr;
  TPossede<TOptionsVerificationBase> opt(Nouveau<TOptionsVerificationBase>(this, portee, options));
  IPtr<IResultat> erreur;
  // Paired with FinMiseAJourTables on both ways out, including an exception.
  DebutMiseAJourTables();
  try {
    IPtr<IResultat> avant;
    TraiterAvantVerifier(opt.get(), avant);
    ChainerSous(avant.get(), erreur, NetBase_RS_VerifierAvant.Texte());
    for (int32_t i = 0; i < NombreTables(); ++i) {
      IPtr<IVerifiable> verifiable;
      // Tables that do not offer IVerifiable are passed over.
      if (!Supports(Table(i)->Identite(), verifiable)) continue;
      TResultat* echec = verifiable->Verifier(opt.get());
      if (echec) {
        IPtr<IResultat> garde = AdopterResultat(echec);
        opt->TablesEnErreur.push_back(i);
        ChainerSous(garde.get(), erreur, NetBase_RS_VerifierErreur.Texte());
        if (options.Contient(OV_ArretSurErreur)) break;
      }
      // A table may also stop the run through the shared options, without reporting an error. The
      // closing hook below still runs after either stop.
      if (opt->Arret) break;
    }
    IPtr<IResultat> apres;
    TraiterApresVerifier(opt.get(), apres);
    ChainerSous(apres.get(), erreur, NetBase_RS_VerifierApres.Texte());
    // After an error, the default DesactiverVerification makes further calls return null at the
    // GetActive test until SetActive turns verification on again.
    if (erreur) DesactiverVerification();
  } catch (...) {
    FinMiseAJourTables();
    throw;
  }
  FinMiseAJourTables();
  return erreur;
}

}  // namespace vt
