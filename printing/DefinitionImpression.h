#pragma once
// The catalogue of what can be printed, its check that a printer exists, and
// the base form of every print screen.

#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/serialisation/Proprietes.h"
#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/FormeArrondie.h"

namespace vt {

VT_TEXTE(SupImpressionClientServeur_RS_AucuneImprimanteDisponible, "Aucune imprimante n'est disponible")
VT_TEXTE(SupImpressionImpressionImpossible, "Impression impossible")

class TDefinitionImpression {
 public:
  TDefinitionImpression() = default;
  virtual ~TDefinitionImpression() = default;
  virtual void Declarer() {}
  virtual bool ImpressionPossible() { return false; }
  virtual bool EnvoiPossible() { return false; }
  virtual bool Imprimer() { return false; }
  // The screen of an explicit key, given the caller's opening parameter
  // (read by the screen in its own way; most callers pass nothing).
  virtual bool ImprimerDefinition(const std::vector<std::string>& parties, const void* parametreOuverture = nullptr);
};

// The installed printers; Qt's PDF output counts as one, so that a machine
// without printers still opens its print screens. Replaceable in tests.
std::function<QStringList()>& ListeImprimantes();
// False, after telling the user once, when no printer is installed.
bool ImprimanteDisponibleSinonMessage();

class TQLSkinFormImpression : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TQLSkinFormImpression(QWidget* parent = nullptr);
  // Set while the screen is created when it cannot open (nothing to print).
  QString MessageRefus;
  const void* ValeurInitiale = nullptr;
  TProprietes* ProprietesDefinition = nullptr;
  std::vector<std::string> ClesDefinition;
  bool PagesPubliees = false;

  void FixerDefinition(std::vector<std::string> cles, TProprietes* proprietes, const void* valeurInitiale);
  bool ContientCle(const std::string& texte) const;
};

// Opens a print screen as the catalogue does: printer check, the key's
// parts, properties and opening parameter given, the refusal shown instead
// of the form when the screen set one. True when the form was shown.
bool OuvrirFiche(TQLSkinFormImpression& ecran, const std::string& cle, TProprietes* proprietes,
                 const void* valeurInitiale);

// Print screens are made by the name of their class: each library registers
// its own at start; a name without a maker opens nothing.
using TFabriqueFicheImpression = std::function<std::unique_ptr<TQLSkinFormImpression>(QWidget* parent)>;
std::map<std::string, TFabriqueFicheImpression>& FabriquesFichesImpression();
void EnregistrerFicheImpression(const std::string& classe, TFabriqueFicheImpression fabrique);
// The maker of a screen built from its parent alone.
template <class Fiche>
void EnregistrerFicheImpression(const std::string& classe) {
  EnregistrerFicheImpression(classe, [](QWidget* parent) -> std::unique_ptr<TQLSkinFormImpression> {
    return std::make_unique<Fiche>(parent);
  });
}

}  // namespace vt
