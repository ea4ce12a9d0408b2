#pragma once
// A list print screen run from its button over all its data, written to a
// PDF file whose name the save dialog is given: any screen with a list
// report (Rapport()) bound to its panel (Panneau()).

#include <QString>
#include <QTest>
#include <string>

#include "printing/Cibles.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"

namespace vt::essai {

template <class Fiche>
void ExecuterEnPDF(Fiche& f, const QString& fichier) {
  auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
      [&](std::string& nom, const std::string&, const std::string&, const std::string&, bool) {
        nom = fichier.toStdString();
        return true;
      });
  f.Rapport()->DroitImpression = false;
  f.Rapport()->DroitPDF = true;
  f.Rapport()->LierImprimanteListe(f.Panneau());
  f.Panneau()->LireOptions();
  f.Panneau()->BoutonDonnees(2)->click();
  QTest::mouseClick(f.Panneau()->BoutonExecuter(), Qt::LeftButton);
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
}

}  // namespace vt::essai
