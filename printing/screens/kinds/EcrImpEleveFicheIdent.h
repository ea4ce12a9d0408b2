#pragma once
// The students' identity sheets ("ETUDIANTS.IDENTITE"): one sheet a student
// of the student list's selection, extraction or all, in the order of the
// list's sort keys: a framed identity block and a framed schooling block
// (diplomas, TD groups and options under their diplomas, registration,
// cursus); every sheet starts a page and, with one PDF document a resource,
// is a document named after the student.

#include "printing/screens/kinds/ImpressionListeRessources.h"

namespace vt {

VT_TEXTE(EcrImpEleveFicheIdentImpressionDesFichesEleves, "Impression des fiches étudiants")
VT_TEXTE(EcrImpEleveFicheIdentFichesEtudiants, "Fiches étudiants")

class TFicheImpEleveFicheIdent : public TFicheImpFichesIdentite {
  Q_OBJECT
 public:
  explicit TFicheImpEleveFicheIdent(QWidget* parent = nullptr);
  // The current student's sheet contents.
  static fiches::TIdentiteEleve IdentiteEleveCourant(uint32_t eleve);

 protected:
  std::array<uint32_t, 3> Decomptes() override;
  void AjouterFiches(int choix, int32_t lignesParPage, std::vector<fiches::TLigneFiche>& lignes) override;
  std::string NomDocumentDe(uint32_t ressource) override;
};

}  // namespace vt
