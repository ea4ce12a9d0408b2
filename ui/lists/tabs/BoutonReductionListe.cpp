#include "ui/lists/tabs/BoutonReductionListe.h"

#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"

namespace vt {

TQLFlatBoutonImage* AjouterBoutonReductionListe(TQLSkinListe& liste) {
  TQLFlatBoutonImage* bouton = liste.AjouterBoutonAscenseur(false, 0);
  bouton->ChargerPNG("OeilPourScroll");
  bouton->setToolTip(QString::fromStdString(SupConstReductionContenuListesActive.Texte()));
  return bouton;
}

void RetirerBoutonReductionListe(TQLSkinListe& liste, TQLFlatBoutonImage*& bouton) {
  if (!bouton) return;
  liste.RetirerBoutonAscenseur(false, bouton);
  bouton = nullptr;
}

void AccorderBoutonReductionListe(TQLSkinListe& liste, TQLFlatBoutonImage*& bouton, bool reductionActive) {
  if (!reductionActive) RetirerBoutonReductionListe(liste, bouton);
  else if (!bouton) bouton = AjouterBoutonReductionListe(liste);
}

}  // namespace vt
