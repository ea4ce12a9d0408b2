#pragma once
// The pages of a request print, drawn for the screen: the requests of a
// data choice, in colour or black and white, each page as a PNG.

#include <QByteArray>
#include <vector>

#include "printing/Cibles.h"
#include "printing/listes/RapportListe.h"
#include "screens/resources/requests/ImpressionDemandes.h"

namespace vt::essai {

inline std::vector<QByteArray> PagesDemandes(TFicheImpDemandeReservationListe& ecran, int choix, bool noirEtBlanc) {
  ecran.Construire();
  ecran.Imprimable()->DefinirDemandes(ecran.DemandesAImprimer(choix));
  ecran.Imprimable()->NoirEtBlanc = noirEtBlanc;
  TRapportListeVT& rapport = *ecran.RapportListe();
  TCibleRapportEcran cible(rapport);
  rapport.FixerCible(&cible, kCibleAucune);
  std::vector<QByteArray> pages;
  rapport.Generer();
  rapport.LibererCanvas();
  for (int32_t i = 1; i <= rapport.NombrePages(); ++i) pages.push_back(rapport.PageEnPNG(i));
  rapport.Liberer();
  return pages;
}

}  // namespace vt::essai
