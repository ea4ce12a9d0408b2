/*
 * Keeps a base's data objects, owned in registration order, with a second list of plain pointers
 * to those that are tables. Lookups by name scan these lists and answer nil when nothing matches.
 * The parameter sets are reached through one pointer, which aims at the base's own dictionary or,
 * after CopierProprietes, at another base's.
 */
#include "database/transactions/NetBase.h"

#include "database/transactions/NetFichier.h"
#include "database/transactions/NetNotifiantReseau.h"
#include "database/transactions/NetXi.h"
#include "database/transactions/ParametresBase.h"

namespace vt {

void TDictionnaireParametresBase::Ajouter(TParametresBase* parametres) { Definir(parametres->Nom, parametres); }

TParametresBase* TDictionnaireParametresBase::Parametres(const std::string& nom) const {
  // The cast is unchecked: only TParametresBase objects may be stored here.
  return static_cast<TParametresBase*>(Valeur(nom));
}

TNetBase::TNetBase(int32_t numeroBase)
    : TObjetInterfacable(nullptr, false),
      numeroBase_(numeroBase),
      dictionnairePropre_(Nouveau<TDictionnaireParametresBase>()),
      dictionnaire_(dictionnairePropre_.get()) {}

TNetBase::~TNetBase() { LibererDonnees(); }

void TNetBase::LibererDonnees() noexcept {
  // These pointers own nothing, so they go before the objects they point to.
  tables_.clear();
  // Last registered first: later objects may lean on earlier ones.
  while (!donnees_.empty()) donnees_.pop_back();
}

void TNetBase::EnregistrerDonnee(TCustomNetDonnee* donnee) {
  donnees_.emplace_back(donnee);
  if (auto* table = dynamic_cast<TNetXi*>(donnee)) {
    // Taken before the push, so the index is the table's position: 0 for the first, 1 for the
    // second.
    table->IndexTable = int32_t(tables_.size());
    tables_.push_back(table);
  }
  // Compares with the file held now, so the file must be given before its data are registered.
  if (fichier_ && donnee->NomFichier() == fichier_->NomFichier()) fichier_->AjouterDonnee(donnee);
}

void TNetBase::EnregistrerTable(TNetXi* table, const std::string& nomFichier) {
  // The name comes first because registration compares it with the base's file.
  table->DefinirNomFichier(nomFichier);
  EnregistrerDonnee(table);
}

TCustomNetDonnee* TNetBase::DonneeParNom(const std::string& nom) const {
  for (const auto& donnee : donnees_)
    if (donnee->Nom() == nom) return donnee.get();
  return nullptr;
}

TNetXi* TNetBase::TableParNom(const std::string& nom) const {
  for (TNetXi* table : tables_)
    if (table->Nom() == nom) return table;
  return nullptr;
}

void TNetBase::DefinirFichier(TNetFichier* fichier) { fichier_.reset(fichier); }

void TNetBase::DefinirNotifiantReseau(TNetNotifiantReseau* notifiant) { notifiant_.reset(notifiant); }

void TNetBase::DefinirVersionFichier(const TypeVersion& version, bool reference) {
  versionFichier_ = version;
  if (reference) versionReference_ = version;
}

void TNetBase::FinNotification() {
  if (notifiant_) notifiant_->FinNotification();
}

void TNetBase::CopierProprietes(TNetBase* autre) {
  if (!autre || autre == this) return;
  // The other base (a clone being saved) works on this base's sets.
  autre->dictionnaire_ = dictionnaire_;
  if (auto* parametres = dynamic_cast<TNetParametresBase*>(autre->DonneeParNom(NomDonneeParametresBase)))
    parametres->Dictionnaire = dictionnaire_;
}

void TNetBase::InitialiserDonnees() {
  auto* parametres = dynamic_cast<TNetParametresBase*>(DonneeParNom(NomDonneeParametresBase));
  // Unbound first, since the reset below frees the dictionary it may point to.
  if (parametres) parametres->Dictionnaire = nullptr;
  dictionnairePropre_.reset(Nouveau<TDictionnaireParametresBase>());
  dictionnaire_ = dictionnairePropre_.get();
  if (parametres) parametres->Dictionnaire = dictionnaire_;
  for (TNetXi* table : tables_) table->CreerStockage();
}

bool TNetBase::FichierOuvert() { return fichier_ && fichier_->Flux(); }

}  // namespace vt
