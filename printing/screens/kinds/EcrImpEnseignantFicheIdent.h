#pragma once
// The teachers' identity sheets ("PROFESSEURS.IDENTITE"): one sheet a
// teacher of the teacher list's selection, extraction or all (identity,
// birth date, e-mail, address, telephones), each starting a page and, with
// one PDF document a resource, a document named after the teacher.

#include "printing/screens/kinds/ImpressionListeRessources.h"

namespace vt {

VT_TEXTE(EcrImpEnseignantImpressionFicheEnseignants, "Impression des fiches enseignants")
VT_TEXTE(EcrImpEnseignantFicheIdentFichesEnseignants, "Fiches enseignants")

class TFicheImpEnseignantFicheIdent : public TFicheImpFichesIdentite {
  Q_OBJECT
 public:
  explicit TFicheImpEnseignantFicheIdent(QWidget* parent = nullptr);

 protected:
  std::array<uint32_t, 3> Decomptes() override;
  void AjouterFiches(int choix, int32_t lignesParPage, std::vector<fiches::TLigneFiche>& lignes) override;
  std::string NomDocumentDe(uint32_t ressource) override;
};

}  // namespace vt
