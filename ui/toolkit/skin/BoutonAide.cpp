/*
 * Makes a help sheet's button, 18 pixels square, whose hint is read once, at creation.
 */
#include "ui/toolkit/skin/BoutonAide.h"

#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/ServicesApplication.h"

namespace vt {

TQLFlatBoutonImage* NouveauBoutonAide(QWidget* parent, const std::string& fiche) {
  auto* bouton = new TQLFlatBoutonImage(parent);
  bouton->ChargerPNG("MonsieurFiche");
  bouton->setFixedSize(18, 18);
  std::string titre;
  ServicesApplicationToolkit().LireTitreFiche(fiche, titre);
  bouton->setToolTip(QString::fromStdString(titre));
  // The name is captured by value, since the caller's string may be gone by the click.
  bouton->OnClick = [fiche] { ServicesApplicationToolkit().EditerTraduction(fiche); };
  return bouton;
}

}  // namespace vt
