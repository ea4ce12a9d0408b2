#include "printing/product/RapportVT.h"

#include "base/parametres/ParametresConfiguration.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/etablissements/SupEtablissement.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "printing/product/rules/OptionsCommunes.h"

namespace vt {

namespace {

// The file name of the base without its folder, cut before its first ".".
std::string NomCourtBase(const std::string& chemin) {
  const size_t barre = chemin.find_last_of("/\\");
  std::string nom = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
  const size_t point = nom.find('.');
  return point == std::string::npos ? nom : nom.substr(0, point);
}

}  // namespace

TRapportVT::TRapportVT() {
  TOptionsRapport& o = Options();
  TNetBase* base = BaseCourante();
  // The name the planner gives the establishment ("Identité") is the main
  // establishment's record; the configuration's name is only what an older
  // base carried, kept for a base without that record.
  if (base && TEtablissement::NumeroPrincipal()) TEtablissement::NomPrincipal(o.TexteNomEtablissement);
  else if (const TParametresConfiguration* configuration = ParametresConfigurationDe(base))
    o.TexteNomEtablissement = configuration->NomEtablissementSPR();
  if (base) o.TexteNomBase = NomCourtBase(base->NomFichier());
  o.NomProduit = "Veltaro";
  o.TraceCadre = OptionsDeveloppeurImpression().TraceCadre;
}

TCibleRapportImprimanteVT::TCibleRapportImprimanteVT(TRapport& rapport, QPrinter* imprimante)
    : TCibleRapportImprimante(rapport, imprimante) {
  const TOptionsImpressionCommun& communes = DefinitionImpressionApplication().OptionsCommunes();
  OptionsImprimante().DeclencherAlerte = communes.AlerteDeclencher;
  OptionsImprimante().LimiteAlerte = communes.AlerteLimite;
}

TCibleRapportPDFVT::TCibleRapportPDFVT(TRapport& rapport, int32_t dpiReference, int32_t dpiEcran)
    : TCibleRapportPDF(rapport, dpiReference, dpiEcran) {
  PDFImprimable = DroitPDFImprimable();
  OptionsPDF().Dossier = DefinitionImpressionApplication().OptionsCommunes().Repertoire;
}

TCibleRapportPDFVT::~TCibleRapportPDFVT() {
  DefinitionImpressionApplication().OptionsCommunes().Repertoire = OptionsPDF().Dossier;
}

}  // namespace vt
