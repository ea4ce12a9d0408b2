#pragma once
// The application's print definition: it holds the print settings shared by
// every print screen and keeps the user's print properties, which the
// per-user parameters stream reads and writes as one property tree. Until
// the print screens come, only the shared settings ("PropsImpression.
// PropsImpressionCommunes") are understood; every other branch of the tree
// is kept as read and written back unchanged.

#include <memory>
#include <string>

#include "database/model/Possede.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/services/Version.h"
#include "printing/DefinitionImpression.h"
#include "printing/product/rules/OptionsCommunes.h"

namespace vt {

inline constexpr const char* kClePropsImpressionCommunes = "PropsImpression.PropsImpressionCommunes";

class TDefinitionImpressionVT : public TDefinitionImpression {
 public:
  TDefinitionImpressionVT();

  TOptionsImpressionCommun& OptionsCommunes() noexcept { return *communes_; }
  // The whole tree of the user's print properties, as last read or written.
  const TProprietes& Proprietes() const noexcept { return *proprietes_; }

  // The print block of the per-user stream: a property file. False (and the
  // defaults) for a stream of another layout or a block that cannot be read.
  bool Lire(TStream& flux, const TypeVersion& version);
  void Ecrire(TStream& flux);
  void Defaut();

 private:
  std::unique_ptr<TOptionsImpressionCommun> communes_;
  TPossede<TProprietes> proprietes_;
};

// The one definition of the application.
TDefinitionImpressionVT& DefinitionImpressionApplication();

// The per-user stream's print block through the application's definition.
void InstallerDefinitionImpression();

}  // namespace vt
