#pragma once
// Gives the label prints of the product layer (printing/product) the print
// preview window; run at start by the program's registration.

namespace vt {

void InstallerApercuEtiquettes();

}  // namespace vt
