#pragma once
// The occupation printout on the print engine: each block is one whole page
// of the printout (names, total and week columns paged by width, rows by
// height), so that one run goes to a preview, a printer or a PDF file.
//
// TFicheImpTauxOccupation is its print screen (the common print screen of
// scopes): which resources (all, the rows selected in the display, or the
// display's extraction), black and white, and the output frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "printing/CibleImprimante.h"
#include "printing/Cibles.h"
#include "printing/Rapport.h"
#include "printing/dialogs/FicheImpressionPortees.h"
#include "screens/planning/occupation/ImpressionTauxOccupation.h"

namespace vt {

VT_TEXTE(EcrImpEnseignantTauxOccupationTitreFenetre, "Impression des taux d'occupation des enseignants")
VT_TEXTE(EcrImpDiplomeTauxOccupationTitreFenetre, "Impression des taux d'occupation des diplômes")
VT_TEXTE(EcrImpSalleTauxOccupationTitreFenetre, "Impression des taux d'occupation des salles")
VT_TEXTE(EcrImpTauxOccupationTout, "Tout")
VT_TEXTE(EcrImpTauxOccupationSelection, "Sélection")
VT_TEXTE(EcrImpTauxOccupationExtraction, "Extraction")
VT_TEXTE(EcrImpTauxOccupationNoirEtBlanc, "Noir et blanc")
VT_TEXTE(EcrImpTauxOccupationApercu, "Aperçu")
VT_TEXTE(EcrImpTauxOccupationPDF, "PDF")
VT_TEXTE(EcrImpTauxOccupationFermer, "Fermer")

class TImprimableTauxOccupation : public TImprimable {
 public:
  explicit TImprimableTauxOccupation(TRapport& rapport) : TImprimable(rapport) {}
  // What the next run prints: the table of a display (kept by the caller
  // for the run), the resources in this order (empty: all of them), the
  // title, black and white, and the first day of each week.
  void DefinirDonnees(const TTableOccupation& table, std::vector<uint32_t> ressources, std::string titre,
                      bool noirEtBlanc, std::function<QDate(int)> premierJour);

  void Debuter() override;
  void DimensionnerBloc(bool debutPage, bool avecRenvois, QSize& taille, uint32_t& drapeaux) override;
  bool ImprimerBloc(TBlocImpression& bloc, bool debutPage) override;
  void Suivant() override { ++page_; }
  bool EstTermine() override { return !table_ || (nombre_ >= 0 && page_ >= nombre_); }

 private:
  // The options of a page, its font in the device's pixels.
  TypeOptionsImpressionOccupation OptionsPage() const;

  const TTableOccupation* table_ = nullptr;
  std::vector<uint32_t> ressources_;
  std::string titre_;
  bool noirEtBlanc_ = false;
  std::function<QDate(int)> premierJour_;
  int page_ = 0;
  int nombre_ = -1;  // known once the first block gives the page's size
};

class TFicheImpTauxOccupation : public TFicheImpressionPortees {
  Q_OBJECT
 public:
  // The resources of each scope: all, selection, extraction (record
  // numbers, in the display's order).
  TFicheImpTauxOccupation(const TTableOccupation& table, std::vector<uint32_t> selection,
                          std::vector<uint32_t> extraction, QWidget* parent = nullptr);

  // The screen opens at the size the user last left it.
  static constexpr const char* NomPlacement = "TFicheImpTauxOccupation";
  // The resources of the scope chosen.
  std::vector<uint32_t> Ressources() const;

 protected:
  void Preparer() override;

 private:
  const TTableOccupation& table_;
  std::vector<uint32_t> portees_[3];
  TImprimableTauxOccupation* imprimable_;  // owned by the run
};

// The title of the printout of a list genre (3, 4 or 7).
std::string TitreImpressionOccupation(uint8_t genreListe);

// The print definitions' key of the occupation printout of a list genre
// (teachers, diplomas, rooms), empty for any other; and back, 0 for a key
// that is none of them.
std::string CleImpressionOccupation(uint8_t genreListe);
uint8_t GenreDeCleImpressionOccupation(const std::string& cle);

}  // namespace vt
