#pragma once
// The diplomas' service print ("CLASSES.SERVICE"): the teaching-services
// table of the diplomas as the services display computed it, through
// `PortServicesImprimes`; it refuses to open while the table has no line.

#include "printing/screens/kinds/EcrImpServiceSalle.h"

namespace vt {

VT_TEXTE(EcrImpServiceDiplomeTitreFenetre, "Impression du service des diplômes")
VT_TEXTE(EcrImpServiceDiplomeTitrePage, "Service des diplômes")

class TFicheimpServiceDiplome : public TFicheImpListeRessources {
  Q_OBJECT
 public:
  explicit TFicheimpServiceDiplome(QWidget* parent = nullptr);
  std::vector<TLigneRessourceImp> Lignes(int choix) override;

 protected:
  std::array<uint32_t, 3> Decomptes() override;
};

// The rows of a services table, their cells by column.
std::vector<TLigneRessourceImp> LignesServicesImprimees(TypeGenreRessource genre);

}  // namespace vt
