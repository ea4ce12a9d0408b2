/*
 * Implements reference counting, interface lookup and the joining of extensions to a container
 * whose count they share. An object counts for itself until a controller is set; from then on
 * queries, additions and releases go to the controller. The last part creates instances through
 * class references and keeps the list of classes that FinaliserClasses drains.
 */
#include "foundation/object/ObjetInterfacable.h"

#include <algorithm>

namespace vt {

// ---- TObjetInterfacable ----------------------------------------------------

TObjetInterfacable::~TObjetInterfacable() {
  libererAZero_ = false;
  controleur_ = nullptr;
}

TObjetInterfacable::TObjetInterfacable(IInterface* controleur, bool libererAZero) noexcept
    : controleur_(controleur), libererAZero_(libererAZero) {}

HRESULT TObjetInterfacable::QueryInterface(const TGUID& iid, void** obj) {
  if (controleur_) return controleur_->QueryInterface(iid, obj);
  return ChercherInterface(iid, obj) ? S_OK : E_NOINTERFACE;
}

int32_t TObjetInterfacable::_AddRef() {
  if (controleur_) return controleur_->_AddRef();
  return ++compte_;
}

// A release through the controller can destroy the container, whose destructor releases this
// object again. The inner call finds releasesEnCours_ still at 1 after its own decrement, sets
// liberationDifferee_ and returns 0; the outer call brings the counter to 0, forces the result to
// 0 and frees the object.
int32_t TObjetInterfacable::_Release() {
  int32_t resultat;
  if (controleur_) {
    ++releasesEnCours_;
    try {
      resultat = controleur_->_Release();
    } catch (...) {
      resultat = -1;
    }
    --releasesEnCours_;
    if (liberationDifferee_ && releasesEnCours_ == 0) resultat = 0;
  } else {
    resultat = --compte_;
  }
  // A reference taken and dropped inside a constructor moves the count 0, 1, 0;
  // constructionTerminee_ keeps that from freeing a half-built object.
  if (resultat == 0 && libererAZero_ && constructionTerminee_) {
    if (releasesEnCours_ > 0) {
      liberationDifferee_ = true;
      return 0;
    }
    try {
      Detruire(this);
    } catch (...) {
    }
  }
  return resultat;
}

int32_t TObjetInterfacable::Relacher(TObjetInterfacable* objet) noexcept {
  if (!objet) return -1;
  try {
    return objet->_Release();
  } catch (...) {
    return -1;
  }
}

bool TObjetInterfacable::ChercherInterface(const TGUID& iid, void** obj) {
  *obj = nullptr;
  return ChercherParmi<TObjetInterfacable, IInterface, IAvecConteneur>(this, iid, obj);
}

// Moves the references held so far to the container, because later releases will go there: with
// compte_ at 2 the container gets two _AddRef calls and compte_ becomes 0. A second container is
// refused.
bool TObjetInterfacable::AttacherConteneur(IInterface* conteneur) {
  if (controleur_) return false;
  controleur_ = conteneur;
  for (int32_t i = 0; i < compte_; ++i) conteneur->_AddRef();
  compte_ = 0;
  return true;
}

void TObjetInterfacable::Liberer() {
  if (!controleur_ && compte_ == 0)
    Detruire(this);
  else
    libererAZero_ = true;
}

// ---- TListeObjetsInterfacable ----------------------------------------------

HRESULT TListeObjetsInterfacable::QueryInterface(const TGUID& iid, void** obj) {
  if (controleur_) return controleur_->QueryInterface(iid, obj);
  *obj = nullptr;
  return ChercherParmi<TListeObjetsInterfacable, IInterface>(this, iid, obj) ? S_OK : E_NOINTERFACE;
}

// ---- TObjetInterfacableExtensible ------------------------------------------

TObjetInterfacableExtensible::~TObjetInterfacableExtensible() {
  // The pairs of _AddRef and release below take the count from 0 to 1 and back, which would free
  // this object again if the flag were still set.
  DefinirLibererAZero(false);
  // Last key first: each removal releases the extension, counted on us; the
  // reference taken first balances the one released at attachment.
  while (!extensions_.empty()) {
    _AddRef();
    auto entree = std::move(extensions_.back());
    extensions_.pop_back();
    entree.second.reset();
  }
}

bool TObjetInterfacableExtensible::AjouterExtension(const TGUID& guid, IAvecConteneur* extension) {
  if (!extension) return false;
  IPtr<IInterface> interfaceExtension;
  if (extension->QueryInterface(guid, interfaceExtension.Sortie()) != S_OK || !interfaceExtension)
    return false;
  auto position = std::lower_bound(
      extensions_.begin(), extensions_.end(), guid,
      [](const auto& e, const TGUID& g) { return ComparerGuid(e.first, g) < 0; });
  if (position != extensions_.end() && position->first == guid) return false;
  // With the container at n and a fresh extension at 0, the query makes the extension 1,
  // attachment moves that to the container as n+1, and the final _Release restores n. For a
  // container that frees itself at zero, n must be at least 1.
  if (!extension->AttacherConteneur(Identite())) return false;
  extensions_.insert(position, {guid, std::move(interfaceExtension)});
  // The stored reference now counts on us: give one back so that we do not keep
  // ourselves alive.
  _Release();
  return true;
}

bool TObjetInterfacableExtensible::ChercherInterface(const TGUID& iid, void** obj) {
  if (ChercherParmi<TObjetInterfacableExtensible, IInterfaceExtensible>(this, iid, obj)) return true;
  // Extensions are searched last, so one added under an IID the class itself implements stays
  // hidden from queries.
  if (TObjetInterfacable::ChercherInterface(iid, obj)) return true;
  auto position = std::lower_bound(
      extensions_.begin(), extensions_.end(), iid,
      [](const auto& e, const TGUID& g) { return ComparerGuid(e.first, g) < 0; });
  if (position == extensions_.end() || !(position->first == iid)) return false;
  *obj = position->second.get();
  position->second->_AddRef();
  return true;
}

// ---- TCustomInstanciateur ---------------------------------------------------

TObject* TCustomInstanciateur::CreerInstance() { return classe_ ? classe_->Instancier() : nullptr; }

IPtr<IInterface> TCustomInstanciateur::CreerInterface() {
  TObject* objet = CreerInstance();
  if (!objet) return nullptr;
  // Tried first because a class with several interfaces has several IInterface bases, for which
  // the plain cast to IInterface is ambiguous and gives nil.
  if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(objet)) return IPtr<IInterface>(interfacable->Identite());
  if (auto* interfacee = dynamic_cast<IInterface*>(objet)) return IPtr<IInterface>(interfacee);
  return nullptr;
}

// ---- Finalisation of static classes ------------------------------------------

namespace {
std::vector<const TClasseFinalisable::Metaclasse*>*& ClassesAFinaliser() {
  static std::vector<const TClasseFinalisable::Metaclasse*>* liste = nullptr;
  return liste;
}

}  // namespace

void TClasseNonInstanciable::EnregistrerFinalisation(const TClasseObjet& classe) {
  auto* finalisable = dynamic_cast<const TClasseFinalisable::Metaclasse*>(&classe);
  if (!finalisable) return;
  auto*& liste = ClassesAFinaliser();
  if (!liste) liste = new std::vector<const TClasseFinalisable::Metaclasse*>();
  if (std::find(liste->begin(), liste->end(), finalisable) == liste->end()) liste->push_back(finalisable);
}

void FinaliserClasses() {
  auto*& liste = ClassesAFinaliser();
  if (!liste) return;
  // Bounds the loop if Finaliser calls keep registering classes: 3 classes at the start allow 104
  // calls, and what remains is dropped unfinalised.
  size_t limite = liste->size() + 101;
  for (size_t appels = 0; !liste->empty() && appels < limite; ++appels) {
    const auto* classe = liste->front();
    // Removed before the call, so a class can register itself again while it is being finalised.
    liste->erase(liste->begin());
    classe->Finaliser();
  }
  delete liste;
  liste = nullptr;
}

TCustomInstanciateur::TCustomInstanciateur(TClass classe) : TObjetInterfacable(nullptr, true), classe_(classe) {}

VT_INTERFACES_DEFINIES(TCustomInstanciateur, IInstanciateur)

VT_CLASSE_INSTANCIEE(TObjetInterfacable)
VT_CLASSE_INSTANCIEE(TListeObjetsInterfacable)
VT_CLASSE_INSTANCIEE(TObjetInterfacableExtensible)
VT_CLASSE_INSTANCIEE(TCustomInstanciateur)
VT_CLASSE_INSTANCIEE(TClasseNonInstanciable)
VT_CLASSE_INSTANCIEE(TClasseFinalisable)
template class IPtr<IInterface>;

}  // namespace vt
