#pragma once
// The report and targets of every product printout: the engine's, filled
// from the establishment, the open base and the shared print settings.

#include "printing/CibleImprimante.h"
#include "printing/Cibles.h"
#include "printing/Rapport.h"

namespace vt {

// The establishment's name, the base's file name (before its first "."),
// the product's name and the developer's frame tracing.
class TRapportVT : public TRapport {
 public:
  TRapportVT();
};

// Takes the print alert of the shared print settings.
class TCibleRapportImprimanteVT : public TCibleRapportImprimante {
 public:
  explicit TCibleRapportImprimanteVT(TRapport& rapport, QPrinter* imprimante = nullptr);
};

// Starts in the shared settings' folder with the user's right to printable
// PDFs; the folder chosen goes back to the shared settings when it ends.
class TCibleRapportPDFVT : public TCibleRapportPDF {
 public:
  explicit TCibleRapportPDFVT(TRapport& rapport, int32_t dpiReference = 0, int32_t dpiEcran = 0);
  ~TCibleRapportPDFVT() override;
};

}  // namespace vt
