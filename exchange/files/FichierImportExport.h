#pragma once
// The reader and writer of exchange files: lines of fields split by one
// separator or of fixed widths, with an optional heading line. A value
// holding the separator, a double quote or a line break is written between
// double quotes, its quotes doubled, and read back whole; a field that does
// not open and close its quotes that way is read as it stands, quotes and
// all (files written elsewhere). The owner declares the
// columns, each with a routine that converts one field, and starts a run;
// the engine walks the lines, or asks its owner for one row after another,
// and hands every field to its column's routine.
//
// Texts are UTF-8 inside. A source is read as UTF-16 (little or big end)
// after its byte-order mark, as UTF-8 after its mark or when it is wholly
// valid UTF-8, else as Windows-1252; a source that holds control bytes no
// text has, bytes its encoding leaves undefined, or nothing but blanks is
// refused whole before any line is read (status 6 or 5). CR LF, LF and CR
// alone each end a line. Files are written in Windows-1252, widths counting
// characters. A file the writer replaces is written beside it, flushed and
// renamed, so that a failed run leaves the former file.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

class TKvdFichierImportExport;

// Statut of a run.
enum : uint8_t {
  SF_Succes = 0,
  SF_SourceAbsente = 1,        // no file, or an empty clipboard
  SF_NombreDeChamps = 2,       // reading stopped at a refused line (or one over 1 MiB)
  SF_Interrompu = 3,           // a routine or an event stopped the run during a line
  SF_EchecFichier = 4,         // the file cannot be opened, created or written
  SF_SourceVide = 5,           // the source holds nothing but blanks and line ends
  SF_Illisible = 6,            // the source is no text this reader decodes (a binary file)
};

// Kinds of value of a column.
enum : int32_t {
  TCF_Texte = 256,
  TCF_Entier = 3,
  TCF_Reel = 5,
  TCF_Date = 7,
  TCF_Booleen = 11,
};

// (sender, column number, type, width, data, continue, text, write).
using TFonctionColonne = std::function<void(TKvdFichierImportExport& aSender, int32_t aColonne, int32_t& aType,
                                            int32_t aLargeur, int32_t aDonnee, bool& aContinuer,
                                            std::string& aTexte, bool& aEcrire)>;

struct TColonneFichier {
  int32_t Numero = 0;
  std::string Nom;
  int32_t Type = TCF_Texte;
  int32_t Largeur = 0;
  int32_t Donnee = 0;
  TFonctionColonne Fonction;
  // When set, the number of what the column's value stands on, which its
  // owner changes whenever that value may change: while it holds the number
  // it held at the column's previous line, the writer neither calls the
  // routine again nor makes the field again, and writes the same bytes (the
  // routine's text, continue and write flags are those of that line).
  const uint32_t* Version = nullptr;
};

// The text of the run when it is held in memory (a clipboard or a text
// given); empty for a file, which is read in blocks.
using TLigneEvent = std::function<void(TKvdFichierImportExport& aSender, const std::string& aStream)>;
using TErreurEvent = std::function<void(TKvdFichierImportExport& aSender, bool& aOnContinu)>;
using TCelluleEvent = std::function<void(TKvdFichierImportExport& aSender, int32_t aCol, bool& aContinuerEdition,
                                         std::string& aResultat)>;
using TRequeteEvent = std::function<bool(TKvdFichierImportExport& aSender)>;
// Puts the handler after the one the event holds: each step of an import binds
// its work to the reader's events without dropping what was bound before it.
void AjouterApres(TLigneEvent& evenement, TLigneEvent suite);
using TNotifyEventFichier = std::function<void(TKvdFichierImportExport& aSender)>;

// The clipboard's text, given by the screens at start; empty until then (an
// import from it then finds nothing, an export to it fails with 4).
struct TypePortPressePapierEchanges {
  std::function<std::string()> LireTexte;
  std::function<bool(const std::string&)> EcrireTexte;
};
TypePortPressePapierEchanges& PortPressePapierEchanges();

// A format's separator is one Windows-1252 byte (0 for none); the screens
// show and take it as the first character of a text.
char SeparateurDuTexte(std::string_view texte);
std::string TexteDuSeparateur(char separateur);

class TKvdFichierImportExport {
 public:
  static constexpr int32_t NbColonnesMax = 1000;
  static constexpr size_t LongueurLigneMax = 1u << 20;

  explicit TKvdFichierImportExport(uint8_t genre) : GenreFichier(genre) {}
  virtual ~TKvdFichierImportExport() = default;
  TKvdFichierImportExport(const TKvdFichierImportExport&) = delete;
  TKvdFichierImportExport& operator=(const TKvdFichierImportExport&) = delete;

  // Answers the new column's number; 0 (nothing added) past 1,000 columns.
  int32_t AjouterColonne(std::string_view aNom, int32_t aType, int32_t aLargeur, int32_t aDonnee,
                         TFonctionColonne aFonction);
  void ViderColonnes() { colonnes_.clear(); }
  int32_t NombreColonnes() const noexcept { return int32_t(colonnes_.size()); }
  // 1-based; nullptr out of range.
  TColonneFichier* Colonne(int32_t numero);

  const std::string& NomFichier() const noexcept { return nomFichier_; }
  void ModifierNomFichier(std::string_view nom) { nomFichier_ = std::string(nom); }
  std::string NomFichierSeul() const;
  const std::string& Separateur() const noexcept { return separateur_; }
  // One byte past ASCII is a format's Windows-1252 character: it separates
  // as that character of the text read or written, never as a lone byte.
  void ModifierSeparateur(std::string_view s);
  bool AvecEntete() const noexcept { return avecEntete_; }
  void ModifierAvecEntete(bool v) { avecEntete_ = v; }

  uint8_t FormatSortie = 0;  // writer: 0 text, 1 dBase table
  uint8_t Statut = SF_Succes;
  const uint8_t GenreFichier;  // 0 reader, 1 writer
  int32_t NbLignesMax = 0;

  TLigneEvent SurDebutImport, SurDebutExport, SurFinImport, SurFinExport;

  // The heading line: the names joined by the separator, or each padded and
  // cut to its width side by side.
  std::string ConstruireEntete() const;

 protected:
  std::vector<TColonneFichier> colonnes_;
  std::string nomFichier_;
  std::string separateur_;
  bool avecEntete_ = false;
};

class TKvdFichierImport : public TKvdFichierImportExport {
 public:
  TKvdFichierImport() : TKvdFichierImportExport(0) {}

  int32_t NbLignesLues = 0;
  int32_t NbChampsLigne = 0;
  // How far the reading is in the source, in bytes: what a wait screen
  // shows of a long run.
  uint64_t OctetsLus = 0, OctetsSource = 0;
  bool IgnorerErreurNombreDeColonnes = true;
  uint8_t Source = 0;  // 0 the file, 1 the clipboard

  TErreurEvent SurErreurNombreDeColonnes;
  TCelluleEvent SurColonneNonDefinie;
  // Each field of an accepted line, before its column's routine, which
  // then takes the text as this event left it.
  TCelluleEvent SurChampLu;
  TLigneEvent SurDebutDeLigne, SurFinDeLigne;

  void Importer(int32_t aNbLignesMax);
  // Reads a text already in memory (the bytes of a file or the clipboard).
  void ImporterTexte(std::string_view octets, int32_t aNbLignesMax);

  // 0 for an empty line, else 1 plus the separators in it.
  int32_t CompterChamps(std::string_view ligne) const;

 private:
  // The run over the lines the source hands out: a raw line (without its
  // LF), whether bytes follow it; false at the end or past 1 MiB.
  using TLigneBrute = std::function<bool(std::string& ligne, bool& encore, bool& tropLongue)>;
  void Lire(const std::string& texte, int32_t aNbLignesMax, const TLigneBrute& suivante);
  void VerifierNombreDeColonnes(std::string_view ligne, bool& aContinuer);
};

class TKvdFichierExport : public TKvdFichierImportExport {
 public:
  TKvdFichierExport() : TKvdFichierImportExport(1) {}

  std::string LigneCourante;
  std::string LigneEntete;
  uint8_t Destination = 1;  // 0 file, 1 a string, 2 the clipboard

  TRequeteEvent SurAccederAuPremier, SurAvancer;
  TNotifyEventFichier SurSauverPointeurs, SurRestaurerPointeurs;
  // The rows of the last text run (from 1, the heading not counted) that
  // could not be written whole: a layout of fixed widths has no quoting, and
  // a line break in one of their values was written as a blank.
  std::vector<int64_t> LignesNonEntieres;

  // aMode 0 creates or replaces the file, 1 appends to it.
  void Exporter(int32_t aMode, int32_t aNbLignesMax);

 private:
  void ExporterDBase();
  bool LigneSuivante(bool& demandee);
};

// Splits a line as the reader does: one field per separator, a quoted
// field read whole; an empty separator never splits.
std::vector<std::string> DecouperLigne(std::string_view ligne, std::string_view separateur);
// A source's bytes as UTF-8 text (byte-order mark dropped): 0, or
// SF_SourceVide or SF_Illisible as the reader would refuse them.
uint8_t DecoderSource(std::string_view octets, std::string& texte);
// The source's bytes as UTF-8 (byte-order mark dropped); what the reader
// refuses is kept as well as it reads.
std::string DecoderSourceEchange(std::string_view octets);
void DecoderSourceEchangeEnPlace(std::string& octets);
// Characters (code points) of a UTF-8 text, and its first n characters.
size_t NombreCaracteres(std::string_view texte) noexcept;
std::string_view PremiersCaracteres(std::string_view texte, size_t n) noexcept;
// Without its leading and trailing characters of code 32 or less.
std::string_view RognerBlancs(std::string_view texte) noexcept;

}  // namespace vt
