#include "printing/DefinitionImpression.h"

#include <QPrinterInfo>

#include "foundation/services/BoiteDeDialogue.h"
#include "printing/rules/ExceptionsImpression.h"

namespace vt {

std::function<QStringList()>& ListeImprimantes() {
  static std::function<QStringList()> liste = [] {
    QStringList noms = QPrinterInfo::availablePrinterNames();
    noms << QStringLiteral("PDF");
    return noms;
  };
  return liste;
}

bool ImprimanteDisponibleSinonMessage() {
  if (!ListeImprimantes()().isEmpty()) return true;
  AfficherBoiteDeDialogue(true, SupImpressionClientServeur_RS_AucuneImprimanteDisponible.Texte(),
                          TraduireCle("ImpressionUtilImpressionImpossible"), false, 0, 0, 0, nullptr, BD_OK,
                          GB_Information);
  return false;
}

bool TDefinitionImpression::ImprimerDefinition(const std::string&) {
  ImprimanteDisponibleSinonMessage();
  return false;
}

TQLSkinFormImpression::TQLSkinFormImpression(QWidget* parent) : TQLSkinFormArrondie(parent) {}

void TQLSkinFormImpression::FixerDefinition(std::vector<std::string> cles, TProprietes* proprietes,
                                            const void* valeurInitiale) {
  ClesDefinition = std::move(cles);
  ProprietesDefinition = proprietes;
  ValeurInitiale = valeurInitiale;
}

bool TQLSkinFormImpression::ContientCle(const std::string& texte) const {
  for (const std::string& c : ClesDefinition)
    if (c == texte) return true;
  return false;
}

bool OuvrirEcranImpression(TQLSkinFormImpression& ecran, const std::string& cle, TProprietes* proprietes,
                           const void* valeurInitiale) {
  if (!ImprimanteDisponibleSinonMessage()) return false;
  std::vector<std::string> parties;
  size_t debut = 0;
  for (size_t i = 0; i <= cle.size(); ++i)
    if (i == cle.size() || cle[i] == '.') {
      parties.push_back(cle.substr(debut, i - debut));
      debut = i + 1;
    }
  ecran.FixerDefinition(std::move(parties), proprietes, valeurInitiale);
  if (!ecran.MessageRefus.isEmpty()) {
    AfficherBoiteDeDialogue(true, ecran.MessageRefus.toStdString(), SupImpressionImpressionImpossible.Texte(), false,
                            0, 0, 0, nullptr, BD_OK, GB_Information);
    return false;
  }
  ecran.exec();
  return true;
}

}  // namespace vt
