#pragma once
// The pages of a request print, drawn for the screen: the requests of a
// data choice, in colour or black and white, each page as a PNG; and the PDF
// file its runs write.

#include <QByteArray>
#include <QString>
#include <string>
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

// The PDF save dialog answered with `fichier`; gives back the one it replaced.
inline TPDFQuarlo::TDialogueEnregistrer EnregistrerPDFSous(const QString& fichier) {
  return TPDFQuarlo::InstallerDialogueEnregistrer(
      [fichier](std::string& f, const std::string&, const std::string&, const std::string&, bool) {
        f = fichier.toStdString();
        return true;
      });
}

}  // namespace vt::essai
