#pragma once
// The subject contributions print of the diplomas tab ("CLASSES.APPMATIERE"):
// the contributions of the chosen diplomas, TD groups and options as the
// contributions display groups them in its view mode, group lines coloured
// by level with their totals, each contribution with its period and its
// green or grey tick, optionally one diploma a page when the diploma groups
// the lines. Fixed columns sized by the screen, without column editor; the
// rows are laid out by impdiplome (printing/screens/kinds/rules).

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/listes/FicheImpressionListe.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/screens/kinds/rules/LignesDiplomeImpression.h"

class QCheckBox;
class QFont;
class QFontMetricsF;
class QGroupBox;
class QString;

namespace vt {


VT_TEXTE(EcrImpDiplomeApportMatiereTitreFenetre, "Impression des apports matière par diplôme")
VT_TEXTE(EcrAffApportMatiereListeApportMatiereParDiplome, "Apports matière par diplôme")
VT_TEXTE(EcrImpDiplomeApportMatiereUnDiplomeParPage, "Un diplôme par page")

// The report's font as the run sets it, bold when asked; a text's width in
// it in tenths of a millimetre (a factor of 1.2 for the contributions'
// columns).
QFont PoliceDuRapport(const TImprimableListe& imprimable, bool gras);
int32_t LargeurEnDixiemes(const QFontMetricsF& mesure, const QString& texte, double facteur = 1.0);

class TImprimableDiplomeCursus : public TImprimableOldListe {
 public:
  using TImprimableOldListe::TImprimableOldListe;
  std::vector<impdiplome::TLigneApportImp> Lignes;
  std::vector<impdiplome::TColonneApport> Colonnes;
  // Each column's measured width (tenths of a millimetre), the filler aside.
  std::vector<int32_t> Mesurees;
  bool Modules = false;

  void DeclarerColonnes() override;
  void PositionnerArticle(int32_t numero) override { courante_ = numero; }

 private:
  void Dessiner(size_t k, uint16_t nature, const TRectImp& r, QPainter& p);
  void DessinerCoche(const TRectImp& r, QPainter& p, uint8_t coche, bool titre);
  int32_t courante_ = 0;
};

// The print rows of the lines the contributions display shows for these
// resources in that view mode, read from the tables.
std::vector<impdiplome::TLigneApportImp> LignesApportsAImprimer(const std::vector<uint32_t>& ressources,
                                                                int32_t mode, bool modules);

class TFicheImpDiplomeCursus : public TFicheImpressionOldListe {
  Q_OBJECT
 public:
  explicit TFicheImpDiplomeCursus(QWidget* parent = nullptr);
  TImprimableDiplomeCursus* Imprimable() const noexcept { return imprimable_; }
  bool Imprimer(int numeroBouton) override;
  void done(int resultat) override;

  QGroupBox* BoiteOption() const noexcept { return option_; }
  QCheckBox* CaseUnDiplomeParPage() const noexcept { return unParPage_; }
  bool AvecUnDiplomeParPage() const noexcept { return avecUnParPage_; }

 protected:
  std::unique_ptr<TRapportListeVT> CreerRapport() override;
  void ApresChargement() override;

 private:
  // The box may be ticked only when the data choice holds several diplomas.
  void ActualiserCase();
  TImprimableDiplomeCursus* imprimable_ = nullptr;
  bool avecUnParPage_ = false;
  QGroupBox* option_ = nullptr;
  QCheckBox* unParPage_ = nullptr;
};

}  // namespace vt
