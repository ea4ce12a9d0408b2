/*
 * Holds what print screens share: the list of printers, the check made before printing, the
 * opening of a screen and the registry of screen factories. OuvrirFiche checks for a printer,
 * gives the screen its definition, then shows it unless the screen refuses.
 */
#include "printing/DefinitionImpression.h"

#include <QPrinterInfo>

#include "foundation/services/BoiteDeDialogue.h"
#include "printing/rules/ClesImpression.h"
#include "printing/rules/ExceptionsImpression.h"

namespace vt {

std::function<QStringList()>& ListeImprimantes() {
  static std::function<QStringList()> liste = [] {
    QStringList noms = QPrinterInfo::availablePrinterNames();
    // The PDF entry is added last, so this default list is never empty; only a replaced list can
    // make the printer check below fail.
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

// The base version prints nothing and returns false even when a printer exists; the check serves
// only for its message.
bool TDefinitionImpression::ImprimerDefinition(const std::vector<std::string>&, const void*) {
  ImprimanteDisponibleSinonMessage();
  return false;
}

TQLSkinFormImpression::TQLSkinFormImpression(QWidget* parent) : TQLSkinFormArrondie(parent) {}

// The two pointers are kept as given, so what they point to must outlive the screen's use of them.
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

bool OuvrirFiche(TQLSkinFormImpression& ecran, const std::string& cle, TProprietes* proprietes,
                 const void* valeurInitiale) {
  if (!ImprimanteDisponibleSinonMessage()) return false;
  ecran.FixerDefinition(DecouperCle(cle), proprietes, valeurInitiale);
  // Read after the definition is set, so a refusal can depend on it.
  if (!ecran.MessageRefus.isEmpty()) {
    AfficherBoiteDeDialogue(true, ecran.MessageRefus.toStdString(), SupImpressionImpressionImpossible.Texte(), false,
                            0, 0, 0, nullptr, BD_OK, GB_Information);
    return false;
  }
  // The dialog's own result is ignored: true means that the screen was shown, not that something
  // was printed.
  ecran.exec();
  return true;
}

std::map<std::string, TFabriqueFicheImpression>& FabriquesFichesImpression() {
  // Created at the first call, so factories can be registered during static initialisation,
  // whatever the order of the files.
  static std::map<std::string, TFabriqueFicheImpression> fabriques;
  return fabriques;
}

void EnregistrerFicheImpression(const std::string& classe, TFabriqueFicheImpression fabrique) {
  // Registering a class again replaces its earlier factory.
  FabriquesFichesImpression()[classe] = std::move(fabrique);
}

}  // namespace vt
