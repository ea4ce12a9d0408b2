#pragma once
// Rich text as RTF: a plain model of a document (page size and margins,
// paragraphs of runs with their character and paragraph attributes, tab
// stops, simple tables and PNG or JPEG pictures), the reader that builds it
// from RTF bytes and the writer that gives them back. Letters are kept as
// RTF after their header; the letters layer turns this model into its
// editor's document and back.
//
// The reader trusts nothing it is given: group depth, numeric parameters,
// control-word length and picture data are bounded, and a stream that does
// not parse as RTF fails the read whole, leaving the output untouched.
// Destinations it does not know are skipped.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

inline constexpr uint32_t CouleurRtfAucune = 0xFFFFFFFF;

struct TAttributsCaractereRtf {
  std::string Police = "Arial";
  double Taille = 10;  // points
  bool Gras = false, Italique = false, Souligne = false, Barre = false;
  int32_t Position = 0;  // 0 normal, 1 superscript, 2 subscript
  uint32_t Couleur = CouleurRtfAucune;  // 0xRRGGBB
  uint32_t Fond = CouleurRtfAucune;
  bool operator==(const TAttributsCaractereRtf&) const = default;
};

struct TTabulationRtf {
  int32_t Position = 0;  // twips from the left margin
  int32_t Genre = 0;     // 0 left, 1 centre, 2 right, 3 decimal
  bool operator==(const TTabulationRtf&) const = default;
};

struct TAttributsParagrapheRtf {
  int32_t Alignement = 0;  // 0 left, 1 centre, 2 right, 3 justified
  int32_t RetraitGauche = 0, RetraitDroit = 0, RetraitPremiereLigne = 0;  // twips
  int32_t EspaceAvant = 0, EspaceApres = 0;                               // twips
  bool SautDePageAvant = false;
  std::vector<TTabulationRtf> Tabulations;
  bool operator==(const TAttributsParagrapheRtf&) const = default;
};

struct TImageRtf {
  std::string Format;  // "png" or "jpeg"
  std::string Octets;
  int32_t Largeur = 0, Hauteur = 0;  // shown size in twips; 0 = the picture's own
  bool operator==(const TImageRtf&) const = default;
};

// A run of text in one set of attributes, or one picture. A tab is '\t',
// a line break inside a paragraph U+2028.
struct TFragmentRtf {
  std::string Texte;  // UTF-8
  TAttributsCaractereRtf Caractere;
  std::optional<TImageRtf> Image;
  bool operator==(const TFragmentRtf&) const = default;
};

struct TParagrapheRtf {
  TAttributsParagrapheRtf Paragraphe;
  std::vector<TFragmentRtf> Fragments;
  std::string Texte() const;
  bool operator==(const TParagrapheRtf&) const = default;
};

struct TLigneTableauRtf {
  std::vector<int32_t> BordsDroits;  // right edge of each cell, twips
  std::vector<std::vector<TParagrapheRtf>> Cellules;
  bool operator==(const TLigneTableauRtf&) const = default;
};

struct TTableauRtf {
  std::vector<TLigneTableauRtf> Lignes;
  bool operator==(const TTableauRtf&) const = default;
};

// A paragraph, or a table between paragraphs.
struct TBlocRtf {
  std::optional<TTableauRtf> Tableau;
  TParagrapheRtf Paragraphe;
  bool operator==(const TBlocRtf&) const = default;
};

struct TDocumentRtf {
  // A4 with 2 cm margins unless the stream says otherwise.
  int32_t LargeurPage = 11906, HauteurPage = 16838;
  int32_t MargeGauche = 1134, MargeDroite = 1134, MargeHaut = 1134, MargeBas = 1134;
  std::vector<TBlocRtf> Blocs;
  // Every paragraph's text, tables' cells included, one line each.
  std::string Texte() const;
  bool operator==(const TDocumentRtf&) const = default;
};

struct TLimitesLectureRtf {
  int32_t ProfondeurGroupes = 100;
  size_t OctetsImages = 64u << 20;
};

// False (document untouched) for bytes that are not a whole RTF document.
bool LireRtf(std::string_view octets, TDocumentRtf& document, const TLimitesLectureRtf& limites = {});
std::string EcrireRtf(const TDocumentRtf& document);

// UTF-8 helpers shared with the letters layer: the code points of a text,
// and one code point as UTF-8.
std::vector<char32_t> PointsDeCode(std::string_view texte);
void AjouterUtf8(std::string& texte, char32_t c);

}  // namespace vt
