#pragma once
// The printable of address labels: one label per print block, laid on the
// sheet row by row (or column by column), its size fitted to the printer's
// unprintable border at the sheet's edges; and `TImpressionEtiquettes`, the
// print of teachers' and students' labels on a printer, which refuses
// sheets whose labels and gutters do not fit the page.

#include <functional>
#include <memory>

#include "printing/Cibles.h"
#include "printing/Rapport.h"
#include "printing/product/RapportVT.h"
#include "printing/product/rules/Etiquettes.h"

namespace vt {

class TTexteBlocQt;

class TImprimableEtiquette : public TImprimable {
 public:
  TImprimableEtiquette(TRapport& rapport, std::unique_ptr<TSourcesEtiquettes> source,
                       std::unique_ptr<TRenduEtiquette> rendu);
  ~TImprimableEtiquette() override;

  TOptionsImprimableEtiquette& OptionsEtiquette() const {
    return static_cast<TOptionsImprimableEtiquette&>(Options());
  }
  TSourcesEtiquettes& SourceEtiquettes() const { return *source_; }
  // Column and row on the sheet of the current position.
  void Position(int32_t& colonne, int32_t& ligne) const;

  bool ImprimerBloc(TBlocImpression& bloc, bool debutPage) override;
  void DimensionnerBloc(bool debutPage, bool avecRenvois, QSize& taille, uint32_t& drapeaux) override;
  void Debuter() override;
  void Vider() override;
  void Suivant() override { source_->Suivant(); }
  bool EstTermine() override { return source_->Termine; }
  // The labels at the sheet's edges lose the device margin the sheet's
  // margin does not cover.
  virtual void AjusterTailleMarges(QSize& taille, int32_t colonne, int32_t ligne);
  // The text rectangle of a label's block: the block less the padding, the
  // device margin taken into account at the sheet's edges; never inverted.
  TRectImp RectTexte(const TRectImp& bloc, int32_t colonne, int32_t ligne) const;

  bool AjusterDerniereColonne = false, AjusterDerniereLigne = false;

 private:
  // Sides 0 left, 1 top, 2 right, 3 bottom in device pixels.
  int32_t MargePlanche(int i) const { return OptionsEtiquette().Planche.Marges.EnPixels(i); }
  int32_t MargePeripherique(int i) const;
  // What a label at that edge of the sheet loses to the printer's border:
  // the device margin when the sheet's margin is smaller, else nothing.
  int32_t PerteBord(int i) const { return MargePlanche(i) < MargePeripherique(i) ? MargePeripherique(i) : 0; }
  std::unique_ptr<TSourcesEtiquettes> source_;
  std::unique_ptr<TTexteBlocQt> mesure_;
};

// The preview window, which lies above this library (printing/dialogs):
// shows a built report and answers whether it was closed by printing.
// Filled at start.
struct TPortApercuEtiquettes {
  std::function<bool(TRapport&)> Apercu;
};
TPortApercuEtiquettes& PortApercuEtiquettes();

class TImpressionEtiquettes {
 public:
  TImpressionEtiquettes();
  ~TImpressionEtiquettes();

  TRapportVT& Rapport() const { return *rapport_; }
  TListeCibleRapport& Cibles() const { return *cibles_; }
  TImprimableEtiquette& Imprimable() const { return *imprimable_; }
  TRenduEtiquetteVT& Etiquette() const { return static_cast<TRenduEtiquetteVT&>(imprimable_->OptionsEtiquette().Etiquette()); }
  TRessourceEtiquettes& Source() const {
    return static_cast<TRessourceEtiquettes&>(imprimable_->SourceEtiquettes());
  }

  void AppliquerOptions();
  void Charger(const TProprietes& p);
  void Sauver(TProprietes& p);
  TypeAxeEtiquettes Axe(bool horizontal) const;
  int32_t EspaceDisponible(bool horizontal) const { return Axe(horizontal).EspaceDisponible(); }
  bool DernierAAjuster(bool horizontal) const { return Axe(horizontal).DernierAAjuster(); }
  bool TaillesCompatibles(bool horizontal) const { return Axe(horizontal).TaillesCompatibles(); }
  bool VerifierTailles();
  // True when the labels were printed (with the preview: when it was closed
  // by printing). A sheet that does not fit is refused with a message.
  bool Imprimer(const TTableRessourcesImp* ressources, bool apercu);
  void CopierMargesPlanche();
  void CopierGouttieres();

 private:
  const TMargesBase& MargesPeripherique() const;
  std::unique_ptr<TRapportVT> rapport_;
  std::unique_ptr<TListeCibleRapport> cibles_;
  std::unique_ptr<TImprimableEtiquette> imprimable_;
};

}  // namespace vt
