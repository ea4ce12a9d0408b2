#include "printing/product/DefinitionImpressionVT.h"

#include "base/parametres/FluxParametresUtilisateur.h"
#include "database/formats/SauvegardeurTLV.h"
#include "foundation/object/InstanceStatique.h"
#include "printing/Cibles.h"

namespace vt {

namespace {

// The shared settings, under their key of the tree; null when absent.
const TProprietes* Communes(const TProprietes& arbre) {
  TypeValeurProp v;
  if (!arbre.Chercher(kClePropsImpressionCommunes, v)) return nullptr;
  return ValeurPropVersProprietes(v);
}

}  // namespace

TDefinitionImpressionVT::TDefinitionImpressionVT() : proprietes_(Nouveau<TProprietes>()) { Defaut(); }

void TDefinitionImpressionVT::Defaut() {
  communes_ = std::make_unique<TOptionsImpressionCommun>(TPDFQuarlo::DossierPDFParDefaut());
  proprietes_->Vider();
}

bool TDefinitionImpressionVT::Lire(TStream& flux, const TypeVersion& version) {
  Defaut();
  // Older streams held the print settings in layouts of their own.
  if (EstAnterieureA(version, {5, 0, 99})) return false;
  try {
    TSauvegardeurTLV::LireTLV(*proprietes_, flux);
    if (const TProprietes* communes = Communes(*proprietes_)) communes_->Charger(*communes);
    return true;
  } catch (const Exception&) {
    // A block that cannot be read loses nothing the user has now: defaults.
    Defaut();
    return false;
  }
}

void TDefinitionImpressionVT::Ecrire(TStream& flux) {
  auto* communes = new TProprietes();
  proprietes_->DefinirValeur(kClePropsImpressionCommunes, ValeurPropDepuisProprietes(communes));
  communes_->Sauver(*communes);
  TSauvegardeurTLV::EcrireTLV(proprietes_.get(), flux);
}

VT_INSTANCE_STATIQUE(DefinitionImpressionApplication, TDefinitionImpressionVT)

void InstallerDefinitionImpression() {
  TPortsFluxParametresUtilisateur& ports = PortsFluxParametresUtilisateur();
  ports.OptionsImpression.Lire = [](TStream& flux, const TypeVersion& version) {
    return DefinitionImpressionApplication().Lire(flux, version);
  };
  ports.OptionsImpression.Ecrire = [](TStream& flux) { DefinitionImpressionApplication().Ecrire(flux); };
  ports.OptionsImpression.Defaut = [] { DefinitionImpressionApplication().Defaut(); };
}

}  // namespace vt
