#pragma once
// The catalogue of exchange files: the kinds of data that can be imported or
// exported, the fields each offers per genre with their positions in the
// file, and the named formats (".FEX" export, ".FIM" import) in which a
// user saves these choices as INI text.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/files/FichierImportExport.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(VclImportExportChampIgnore, "(ignoré)")
// What every screen that saves or loads a format says when it cannot (one
// "%s": the file's full name).
VT_TEXTE(EcrExportFormatNonEnregistre,
         "Le format n'a pas pu être enregistré dans le fichier %s : son dossier est peut-être absent ou protégé.")
VT_TEXTE(EcrFormatEchangeIllisible,
         "Le fichier %s n'est pas un format d'import ou d'export lisible : le format actuel est conservé.")

enum TypeGenreImportExport : uint8_t { GIE_Import = 0, GIE_Export = 1 };
inline constexpr int32_t C_MaxPositions = 3;
// A position read from a format file outside this range reads 0.
inline constexpr int32_t C_PositionMaxFormat = 1000;

class TChampImportExport;
class TDonneeImportExport;
using TTestChamp = std::function<bool(TChampImportExport& champ)>;
using TPositions = std::array<int32_t, C_MaxPositions>;

class TConteneurChamps {
 public:
  virtual ~TConteneurChamps() = default;
  int32_t NombreChampsListe() const noexcept { return int32_t(FChamps.size()); }
  TChampImportExport& ChampListe(int32_t i) { return *FChamps[size_t(i)]; }

  // Depth first, in list order; stops at the first field the test accepts.
  bool Parcourir(const TTestChamp& fonction);
  bool ParcourirGenre(TypeGenreImportExport genre, bool disponibles, bool nonDisponibles, bool recursif,
                      const TTestChamp& fonction);
  // An index below 0 disables its test.
  bool ParcourirPositions(TypeGenreImportExport genre, int32_t indicePositionne, int32_t indiceNonPositionne,
                          bool disponibles, bool nonDisponibles, bool recursif, const TTestChamp& fonction);

 protected:
  std::vector<std::unique_ptr<TChampImportExport>> FChamps;
};

class TChampImportExport : public TConteneurChamps {
 public:
  int32_t Identifiant = 0;
  std::string Nom;
  std::string NomCourt;
  std::string Libelle;
  std::array<bool, 2> FGenreChamp{};
  bool FEstChampPere = false;
  std::array<bool, 2> Obligatoire{};
  TFonctionColonne FonctionImport, FonctionExport;
  int32_t Largeur = 0;
  int32_t Type = TCF_Texte;
  std::array<bool, 2> Disponible{true, true};
  std::array<TPositions, 2> Positions{};
  std::array<TPositions, 2> PositionsParDefaut{};
  TConteneurChamps* Conteneur = nullptr;
  TChampImportExport* Pere = nullptr;

  int32_t Position(TypeGenreImportExport genre, int32_t indice) const;
  void ModifierPosition(TypeGenreImportExport genre, int32_t indice, int32_t valeur);
  bool EstPositionne(TypeGenreImportExport genre, int32_t indice) const { return Position(genre, indice) > 0; }
  bool NonPositionne(TypeGenreImportExport genre, int32_t indice) const { return Position(genre, indice) == 0; }
  void ModifierDisponible(TypeGenreImportExport genre, bool valeur);
  void ReinitialiserPosition(int32_t indice, bool parDefaut);
  // The same for one direction alone, the other's positions kept.
  void ReinitialiserPosition(TypeGenreImportExport genre, int32_t indice, bool parDefaut);
  bool EstObligatoire(TypeGenreImportExport genre) const { return Obligatoire[genre]; }
  bool EstDuGenre(TypeGenreImportExport genre) const { return FGenreChamp[genre]; }
  // 1 a parent field, 2 a sub-field, 0 otherwise.
  int32_t GenreNoeud() const { return FEstChampPere ? 1 : (Pere ? 2 : 0); }
  const TFonctionColonne& Fonction(TypeGenreImportExport genre) const {
    return genre == GIE_Import ? FonctionImport : FonctionExport;
  }

  TChampImportExport* AjouterSousChampExport(int32_t identifiant, bool obligatoire, std::string_view nomCourt,
                                             std::string_view libelle, std::string_view nom, int32_t type,
                                             int32_t largeur, TFonctionColonne fonction,
                                             std::vector<int32_t> positionsParDefaut);
  void ViderSousChamps() { FChamps.clear(); }
};

// `quoi` 0 the name, 1 the short name, 2 the label ("* " in front for a
// mandatory field); no field gives the text of an ignored column.
std::string Libelle(const TChampImportExport* champ, int32_t quoi, TypeGenreImportExport genre);

class TDonneeImportExport : public TConteneurChamps {
 public:
  TDonneeImportExport(int32_t type, std::string_view nom, std::string_view libelle, bool import, bool export_);

  int32_t Type;
  std::string Nom;
  std::string Libelle;
  std::array<bool, 2> FGenreDonnee{};
  TKvdFichierImport* FichierImport = nullptr;  // not owned
  TKvdFichierExport* FichierExport = nullptr;  // not owned
  std::array<int32_t, 2> FNbPositions{};

  bool EstDuGenre(TypeGenreImportExport genre) const { return FGenreDonnee[genre]; }
  void ModifierGenreDonnee(TypeGenreImportExport genre, bool valeur) { FGenreDonnee[genre] = valeur; }

  TChampImportExport* AjouterChampImport(int32_t aIdentifiant, TChampImportExport* aPere, std::string_view aNom,
                                         std::string_view aNomCourt, std::string_view aLibelle, int32_t aType,
                                         bool aObligatoire, TFonctionColonne aFonction,
                                         std::vector<int32_t> aPosDefaut);
  TChampImportExport* AjouterChampExport(int32_t aIdentifiant, TChampImportExport* aPere, std::string_view aNom,
                                         std::string_view aNomCourt, std::string_view aLibelle, int32_t aType,
                                         bool aObligatoire, TFonctionColonne aFonction, int32_t aLargeur,
                                         std::vector<int32_t> aPosDefaut);
  TChampImportExport* AjouterChampImportExport(int32_t aIdentifiant, TChampImportExport* aPere,
                                               std::string_view aNom, std::string_view aNomCourt,
                                               std::string_view aLibelle, int32_t aType, bool aObligatoireImp,
                                               bool aObligatoireExp, TFonctionColonne aFonctionImp,
                                               TFonctionColonne aFonctionExp, int32_t aLargeur,
                                               std::vector<int32_t> aPosDefautImp,
                                               std::vector<int32_t> aPosDefautExp);

  TChampImportExport* ChercherChampParNom(std::string_view nom);
  TChampImportExport* ChercherChampParIdentifiant(int32_t identifiant);
  TChampImportExport* ChercherChampParPosition(TypeGenreImportExport genre, int32_t indice, int32_t valeur);
  // The import column (from 1) given the field of that number (its low byte
  // names it; 0: none), whichever held the column before leaving it. False
  // when the column already held that field.
  bool PlacerChampImport(int32_t colonne, int32_t numero);
  TChampImportExport* NiemeChamp(TypeGenreImportExport genre, int32_t n);
  TChampImportExport* NiemeChampSansPosition(TypeGenreImportExport genre, int32_t indice, int32_t n);
  int32_t NombreChamps(TypeGenreImportExport genre);
  int32_t NombreChampsPositionnes(TypeGenreImportExport genre, int32_t indice);
  int32_t NombreChampsSansPosition(TypeGenreImportExport genre, int32_t indice);
  int32_t PositionMax(TypeGenreImportExport genre, int32_t indice);

  void NormaliserPositions(TypeGenreImportExport genre, int32_t indice);
  void ReinitialiserPositions(bool parDefaut);
  void ReinitialiserPositions(TypeGenreImportExport genre, bool parDefaut);
  void LirePositions(TypeGenreImportExport genre, const class TFichierIniOrdonne& ini);
  void EcrirePositions(TypeGenreImportExport genre, class TFichierIniOrdonne& ini);
  void PreparerColonnes(TypeGenreImportExport genre, int32_t nbColonnes, TFonctionColonne fonctionVide,
                        int32_t largeurVide);
  // For each position 1..nbPositions (below 0: PositionMax), the field there
  // or nullptr; stops when the routine answers true.
  bool ParcourirParPosition(TypeGenreImportExport genre, int32_t indice,
                            const std::function<bool(TChampImportExport*, int32_t)>& fonction, int32_t nbPositions);

 private:
  TChampImportExport* Ajouter(int32_t identifiant, TChampImportExport* pere, std::string_view nom,
                              std::string_view nomCourt, std::string_view libelle, int32_t type);
  void FixerPositions(TChampImportExport& champ, TypeGenreImportExport genre, const std::vector<int32_t>& positions);
};

class TListeDonneesImportExport {
 public:
  virtual ~TListeDonneesImportExport() = default;

  bool AvecEntete = false;
  uint8_t TypeFormat = 0;  // 0 dBase, 1 fixed widths, 2 separator
  char Separateur = 0;
  uint8_t ModeImport = 0;

  TDonneeImportExport* AjouterDonnee(int32_t type, std::string_view nom, std::string_view libelle, bool import,
                                     bool export_);
  int32_t NombreDonnees(TypeGenreImportExport genre) const;
  TDonneeImportExport* NiemeDonnee(TypeGenreImportExport genre, int32_t n) const;
  TDonneeImportExport* ChercherDonnee(int32_t type) const;
  int32_t IndiceDonnee(TypeGenreImportExport genre, int32_t type) const;
  void DetacherFichiers();
  // The captions of the kinds of the genre, in order, each with its kind.
  std::vector<std::pair<std::string, TDonneeImportExport*>> RemplirChoixDonnees(TypeGenreImportExport genre) const;

  // Replaces the file entirely; false when it cannot be written (the former
  // file then kept).
  virtual bool SauverFormat(TypeGenreImportExport genre, const std::string& nomFichier);
  virtual void EcrireFormat(TypeGenreImportExport genre, TFichierIniOrdonne& ini);
  virtual void EcrireOptions(TFichierIniOrdonne& ini);
  // False when the file cannot be read (the format then left as reset).
  virtual bool ChargerFormat(TypeGenreImportExport genre, const std::string& nomFichier);
  // Whether the file is a format: a text that holds the general section
  // every saved format begins with. A text file or a picture chosen by
  // mistake is not, nor a file that cannot be read; a screen checks it
  // before loading, so that the format it holds stays when it is not.
  static bool EstFormat(const std::string& nomFichier);
  virtual void LireFormat(TypeGenreImportExport genre, const TFichierIniOrdonne& ini);
  virtual void LireOptions(const TFichierIniOrdonne& ini);
  virtual void Reinitialiser();
  virtual void OptionsParDefaut();

 protected:
  std::vector<std::unique_ptr<TDonneeImportExport>> donnees_;
};

// The application's list, with the options of the exported values.
class TListeDonneesImportExportVT : public TListeDonneesImportExport {
 public:
  bool NomsComplets = false;
  bool DureesEnDecimal = false;
  bool CoursParSeance = false;
  bool CoursDeployes = false;
  bool DiplomeSeulement = false;
  uint8_t FormatNomsProfs = 0;
  bool ExportToutesFamilles = false;
  bool ExportCapValley = false;

  void EcrireOptions(TFichierIniOrdonne& ini) override;
  void LireOptions(const TFichierIniOrdonne& ini) override;
  void OptionsParDefaut() override;
  // The layout the Cap Valley importer reads: a text with a tab and no
  // heading, one line per session of each deployed course, durations in
  // hours and minutes, short names, the teachers' names in format 1.
  void OptionsCapValley();
};

}  // namespace vt
