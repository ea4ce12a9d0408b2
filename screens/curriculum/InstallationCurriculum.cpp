/*
 * Fills the ports through which other screens pick, list, draw and print weightings, then runs the
 * installers of the curriculum's own screens. The lambdas read the weightings when they are
 * called, not at installation, so later changes show up.
 */
#include "screens/curriculum/InstallationCurriculum.h"

#include "data/civilites/SupPonderation.h"
#include "database/xi/Xi.h"
#include "domain/textes/TextesCours.h"
#include "screens/courses/commandes/CommandesCours.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/courses/extraction/FicheExtractionCours.h"
#include "screens/curriculum/Ponderations.h"
#include "screens/curriculum/creation/AffichageApportMatiere.h"
#include "screens/curriculum/listes/ListesCursus.h"
#include "screens/curriculum/rules/FormatsPonderation.h"
#include "screens/curriculum/services/AffichageServices.h"
#include "screens/curriculum/programmes/AffichageProgramme.h"
#include "screens/curriculum/suivi/SuiviHebdomadaireCFA.h"

namespace vt {

VT_TEXTE(EcrSelectionPonderationT2, "Pondération T2")

void InstallerEcransCurriculum() {
  PortsCommandesCours().ChoisirPonderation = [](bool secondePonderation, uint32_t& ponderation) {
    const TChaineRessource& titre = secondePonderation ? EcrSelectionPonderationT2 : EcrSaisiePonderationTitre;
    return SelectionnerPonderation(QString::fromStdString(titre.Texte()), ponderation);
  };
  // The combo draws each weighting's fraction and decimal value at their own places.
  PortsDialogueExtraction().Ponderations = [] {
    TPortsDialogueExtraction::TLignes lignes;
    const auto& liste = PortsEditionPonderation().Liste;
    // An unset Liste gives an empty combo; calling an empty std::function would throw.
    if (!liste) return lignes;
    // The tab separates the two texts of a row, the fraction in format 6 and the decimal value in
    // format 10.
    for (const auto& [numero, valeur] : liste())
      lignes.emplace_back(numero, FormaterPonderation(valeur, 6) + "\t" + FormaterPonderation(valeur, 10));
    return lignes;
  };
  // The creation dialog's weighting combo draws them the same way.
  PortsCreation().DessinerPonderation = [](QPainter& p, const QRect& cellule, uint32_t valeur, int32_t milieu) {
    DessinerPonderation(p, cellule, valeur, milieu);
  };
  // A course's weighting in the course texts: its value in the default format.
  TypePortTextesCours textes = PortTextesCours();
  // Only this function is replaced: textes is a copy of the current port, so its other functions
  // are kept when it is installed again.
  textes.TextePonderation = [](uint32_t ponderation) {
    // Takes a weighting's number, not its value. The text is empty when the table is absent or the
    // record cannot be read.
    TypePonderationXi p{};
    return XiPonderation && XiLireDans(XiPonderation, ponderation, &p) ? FormaterPonderation(p.Valeur, 0)
                                                                        : std::string();
  };
  InstallerPortTextesCours(std::move(textes));
  InstallerSuiviHebdomadaireCFA();
  InstallerAffichageProgramme();
  InstallerListesCursus();
  InstallerAffichageApportMatiere();
  InstallerAffichageServices();
}

}  // namespace vt
