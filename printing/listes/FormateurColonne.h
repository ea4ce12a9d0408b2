#pragma once
// Two drawing companions of list prints: the sizing of columns to their
// longest texts within an available width (texts measured in millimetres on
// a canvas), and the ruler of the school year drawn in a cell: the months
// as alternating bands with their names, the weeks of a week domain as
// small boxes.

#include <QStringList>
#include <memory>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "foundation/calendar/TypeDomaine.h"
#include "printing/rules/Blocs.h"
#include "printing/rules/Options.h"
#include "printing/rules/Unites.h"

class QPainter;

namespace vt {

class TImprimable;

class TFormateurColonne {
 public:
  // Texts are measured on the canvas, at its device's resolution.
  explicit TFormateurColonne(QPainter& canevas);

  // The canvas takes the font; that many columns of width 0.
  void Initialiser(int32_t nombre, const TPoliceImpression& police, long double largeurDisponibleMm);
  long double Largeur(int32_t i) const { return largeurs_.at(size_t(i)); }
  void FixerLargeur(int32_t i, long double mm) { largeurs_.at(size_t(i)) = mm; }
  int32_t NombreColonnes() const noexcept { return int32_t(largeurs_.size()); }
  long double LargeurDisponible() const noexcept { return disponible_; }

  // The letter "i", the inner margin of a cell.
  int32_t LargeurI() const;
  long double LargeurIMm() const;
  // In the canvas font with that style (bit 0 bold, 1 italic, 2 underline).
  long double LargeurTexteMm(const QString& texte, int32_t style) const;
  // Lines that fit the available width, cut at the separators; whether the text fits.
  bool Decouper(const QString& texte, const QString& separateurs, QStringList& lignes, int32_t variante) const;
  // Widths scaled down to fill the available width when they pass it.
  bool Ajuster();

 private:
  long double PixelsVersMm(int32_t pixels) const { return convertisseur_->PixelsVersDixiemesMmX(pixels) / 10; }

  QPainter& canevas_;
  std::unique_ptr<TConvertisseurUnitesImp> convertisseur_;
  std::vector<long double> largeurs_;
  long double disponible_ = 0;
};

class TImpressionReglette {
 public:
  bool NoirEtBlanc = false;
  uint32_t CouleurMois1 = 0xFFFFFF, CouleurMois2 = 0xC0C0C0;
  bool AvecNomsMois = false;
  bool AlternerMois = true;
  bool EncadrerMois = true;
  uint32_t CouleurSemaine = 0x808080;
  bool AvecLibellesSemaines = false;
  bool RemplirSemaines = true;
  bool EncadrerSemaines = true;
  // The week labels in calendar (ISO) numbers.
  bool LibelleSemaineIso = false;
  TDateTime DateDebut = 0, DateFin = 0;
  int32_t NombreSemaines = 52;

  // The boxes of the weeks, those of the domain filled.
  void DessinerSemaines(const TImprimable& imprimable, QPainter& p, const TypeDomaineHebdomadaire& domaine,
                        const TRectImp& r) const;
  // The months of the year as bands; a year of no day draws none.
  void DessinerMois(const TImprimable& imprimable, QPainter& p, const TRectImp& r) const;
};

}  // namespace vt
