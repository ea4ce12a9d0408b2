/*
 * Fills the label prints' preview hook with a modal preview aimed at the printer, which answers
 * true when that window is accepted.
 */
#include "printing/dialogs/ApercuEtiquettes.h"

#include "printing/dialogs/ApercuImpression.h"
#include "printing/product/ImprimableEtiquette.h"

namespace vt {

void InstallerApercuEtiquettes() {
  PortApercuEtiquettes().Apercu = [](TRapport& rapport) {
    TFicheApercuImp apercu;
    apercu.FixerRapport(rapport);
    apercu.CibleCourante = kCibleImprimante;
    // Closed by printing: accepted.
    return apercu.exec() == QDialog::Accepted;
  };
}

}  // namespace vt
