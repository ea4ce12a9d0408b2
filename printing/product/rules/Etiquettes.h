#pragma once
// Address labels on sheets of self-adhesive labels: the sheet (X by Y labels,
// its margins and gutters), one label (size in tenths of a millimetre, the
// padding kept free inside it), the label options, the numbering of the
// positions a print fills (row by row or column by column), the checks that
// the sheet, labels and gutters agree with the page, and the address lines
// of a teacher's or a student's label.

#include <cstdint>
#include <string>

#include "foundation/text/Textes.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/rules/Options.h"
#include "printing/rules/grille/ContenuGrille.h"

namespace vt {

VT_TEXTE(SupImpressionEtiquette_RS_JobEtiquettes, "Etiquettes")
VT_TEXTE(SupImpressionEtiquette_RS_TitreInadequationTailles, "Impression impossible !")
VT_TEXTE(SupImpressionEtiquette_RS_Corps1InadequationTailles,
         "Les tailles respectives de la planche, des étiquettes et des gouttières ne sont pas en adéquation.")
VT_TEXTE(SupImpressionEtiquette_RS_Corps2InadequationTailles, "Il est impératif de les redéfinir.")

class TRenduPlanche {
 public:
  int32_t NombreEtiquettesX() const noexcept { return x_; }
  int32_t NombreEtiquettesY() const noexcept { return y_; }
  // A count below 1 counts as 1: a sheet holds at least one label.
  void FixerNombreEtiquettesX(int32_t n) { x_ = n < 1 ? 1 : n; }
  void FixerNombreEtiquettesY(int32_t n) { y_ = n < 1 ? 1 : n; }
  int32_t NombreEtiquettes() const noexcept { return x_ * y_; }

  TGouttieres Gouttieres{0, 0};  // horizontal: between rows; vertical: between columns
  TMarges Marges{0, 0, 0, 0};

 private:
  int32_t x_ = 2, y_ = 8;
};

class TRenduEtiquette {
 public:
  // The padding starts from the device margins (see AjusterPadding).
  explicit TRenduEtiquette(const TMargesBase& marges);
  virtual ~TRenduEtiquette() = default;

  int32_t Largeur() const noexcept { return largeur_; }
  int32_t Hauteur() const noexcept { return hauteur_; }
  void FixerLargeur(int32_t n) { largeur_ = n; }
  void FixerHauteur(int32_t n) { hauteur_ = n; }
  // Each side of the padding becomes the larger of the margin's and its own
  // (in centimetres).
  void AjusterPadding(const TMargesBase& marges);
  void Charger(const TProprietes& p);
  void Sauver(TProprietes& p) const;

  TMarges Padding;
  bool AvecStyleBold = false;

 private:
  int32_t largeur_ = 1050, hauteur_ = 370;  // tenths of a millimetre
};

// The product's label: a text the label screens empty before each print.
class TRenduEtiquetteVT : public TRenduEtiquette {
 public:
  using TRenduEtiquette::TRenduEtiquette;
  // Every side: the smaller of the width and height in centimetres over 7,
  // then the device margins where larger.
  void PaddingParDefaut(const TMargesBase& marges);
  void ViderTexte() { Texte.clear(); }
  std::string Texte;
};

inline constexpr uint8_t kParcoursLignes = 0, kParcoursColonnes = 1;

class TOptionsImprimableEtiquette : public TOptionsImprimable {
 public:
  explicit TOptionsImprimableEtiquette(std::unique_ptr<TRenduEtiquette> rendu) : rendu_(std::move(rendu)) {}
  TRenduEtiquette& Etiquette() const { return *rendu_; }
  TRenduPlanche Planche;
  uint8_t OrdreParcours = kParcoursLignes;

  void Charger(const TProprietes& p) override;
  void Sauver(TProprietes& p) const override;

 private:
  std::unique_ptr<TRenduEtiquette> rendu_;
};

// The positions of the labels to print on the sheets, from 1.
class TSourcesEtiquettes {
 public:
  virtual ~TSourcesEtiquettes() = default;
  // Prepares the labels; the number of positions.
  virtual int32_t Initialiser(const TOptionsImprimableEtiquette& options) = 0;
  virtual void Vider() { Nombre = Indice = 0; }
  // The items of label `numero` (from 1).
  virtual void TexteEtiquette(int32_t numero, const TOptionsImprimableEtiquette& options, TypeInfosCours& infos) {
    (void)numero;
    (void)options;
    infos.clear();
  }

  void Suivant();
  // The positions n labels take: with the column order, up to the last
  // row-major position a label lies on.
  void FixerNombre(int32_t n, const TOptionsImprimableEtiquette& options);
  int32_t IndiceCourant() const noexcept { return Indice; }
  void Rembobiner() { Indice = 0; }

  bool Termine = true;
  int32_t Nombre = 0, Indice = 0;
};

// Column and row (from 1) on its sheet of a position (from 1).
void PositionEtiquette(int32_t indice, const TRenduPlanche& planche, int32_t& colonne, int32_t& ligne);
// The label number printed at a position: the position itself, or with the
// column order (sheet's first position - 1) + (column - 1) x Y + row.
int32_t NumeroEtiquette(int32_t indice, const TRenduPlanche& planche, uint8_t ordre);

// The size checks along one axis, all lengths in tenths of a millimetre.
struct TypeAxeEtiquettes {
  int32_t Page = 0, Marge1 = 0, Marge2 = 0, Gouttiere = 0, Nombre = 0, Taille = 0;
  int32_t EspaceDisponible() const { return Page - Marge1 - Marge2 - Gouttiere * (Nombre - 1); }
  // The labels differ from the space (gutters already out) by more than 1 %.
  bool HorsTolerance() const;
  bool DernierAAjuster() const;
  bool TaillesCompatibles() const;
};
// The axis of a sheet on a page (tenths of a millimetre): margins from
// millimetres x 10, gutters from centimetres x 100, truncated.
TypeAxeEtiquettes AxeEtiquettes(bool horizontal, int32_t page, const TOptionsImprimableEtiquette& options);

// The labels of resources: teachers (genre 0) and students (genre 6).
class TRessourceEtiquettes : public TSourcesEtiquettes {
 public:
  // A copy of the table.
  void FixerRessources(const TTableRessourcesImp& table);
  int32_t NombreRessources() const { return table_.Nombre(); }

  int32_t Initialiser(const TOptionsImprimableEtiquette& options) override;
  void Vider() override;
  void TexteEtiquette(int32_t numero, const TOptionsImprimableEtiquette& options, TypeInfosCours& infos) override;

 private:
  TTableRessourcesImp table_{16};
};

// The address items of a resource: name, address lines, postcode, town, each
// only when not blank; none for other genres.
void AdresseEtiquette(uint32_t numero, uint8_t genre, bool gras, TypeInfosCours& infos);

}  // namespace vt
