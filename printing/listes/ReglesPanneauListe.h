#pragma once
// The decisions of the list print panel and of its column layout editor,
// without widgets: which output a user may use, the data choice forced by
// the counts, the font sizes offered, and the editor's arithmetic between
// the pixels of its columns and the millimetres of the printed zone.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vt {
class TChaineRessource;
}

namespace vt::impliste {

// The panel and its column editor keep their built-in French captions
// unless the language module gives a text for the printer set-up key
// ("VclQrImprimanteConfiguration"); then every caption is its key's text.
bool LibellesTraduits();
std::string LibellePanneau(const TChaineRessource& texte);

// Output kinds of the list prints.
inline constexpr uint8_t kSortieImprimante = 1, kSortieEmail = 2, kSortiePDF = 3;

// The outputs registered for the user: the printer (printing right), the
// PDF (PDF right), the e-mail (right to send and a mail target given).
struct TSortiesPermises {
  bool imprimante = false, email = false, pdf = false;
  bool Aucune() const { return !imprimante && !email && !pdf; }
};

// The output used when `genre` is asked, 0 when the user may use none.
uint8_t CibleAutorisee(uint8_t genre, const TSortiesPermises& permises);

// The three data choices: 0 the selection, 1 the extraction, 2 everything.
struct TChoixDonnees {
  bool actif[3] = {true, true, true};
  bool visible[3] = {true, true, true};
  bool coche[3] = {true, false, false};
  uint32_t nombre[3] = {0, 0, 0};

  // 2 when "Tout" is ticked, else 1 when "Extraction" is, else 0.
  int Choix() const { return coche[2] ? 2 : coche[1] ? 1 : 0; }
  void Cocher(int i);
  void FixerNombreSelection(uint32_t n);
  void FixerNombreExtraction(uint32_t n);
  void FixerNombreTout(uint32_t n);
};

// The sizes offered, min .. max points, and the entry of a wanted size
// (the first below the minimum, the last above the maximum).
std::vector<int32_t> TaillesPolice(int32_t minimum, int32_t maximum);
int32_t PositionTaille(int32_t souhaitee, int32_t minimum, int32_t maximum);

// The printed zone of the editor: `pixels` (the zone label's width + 1)
// stand for `mm` millimetres.
struct TEchelleZone {
  long double mm = 0;
  int32_t pixels = 0;

  long double PixelsVersMillimetres(int32_t p) const;
  int32_t MillimetresVersPixels(long double m) const;
  int32_t DixiemesVersPixels(int32_t dixiemes) const;
  // A column's pixel width kept at its millimetres when the zone was
  // `ancienMm` wide and is now this one.
  int32_t Reechelonner(int32_t largeurPixels, long double ancienMm) const;
};

// Columns begun inside the zone, the shown columns' pixel widths in display order.
int32_t ColonnesDansZone(const std::vector<int32_t>& pixels, int32_t largeurZonePixels);
// The same from the printed widths (tenths of a millimetre), for an editor
// not laid out yet (its tab never shown): the pixels are then not measured.
int32_t ColonnesDansZoneMm(const std::vector<int32_t>& dixiemes, long double zoneMm);
// The printed width (tenths of a millimetre) of column i (from 1) among the
// stored widths, c columns being in the zone: the last one cut at the zone's end.
int32_t LargeurImprimee(const std::vector<int32_t>& dixiemes, int32_t c, int32_t i, long double zoneMm);
// Every stored width (tenths of a millimetre), narrowed in proportion when
// together they pass the zone: a print that must show all its columns.
std::vector<int32_t> LargeursRameneesALaZone(const std::vector<int32_t>& dixiemes, long double zoneMm);
// The zone label's width where the printed widths run out, at the scale of
// the columns that fit; `ancienne` when no shown column has a printed width.
int32_t LargeurLibelleZone(const std::vector<int32_t>& pixels, const std::vector<int32_t>& dixiemes,
                           long double zoneMm, int32_t ancienne);

// A width typed in millimetres: whole and above 0 ("0", "00", "-3" are null).
enum class TLectureLargeur { Acceptee, Nulle, PasEntiere };
TLectureLargeur LireLargeurSaisie(std::string_view texte, int32_t& mm);

}  // namespace vt::impliste
