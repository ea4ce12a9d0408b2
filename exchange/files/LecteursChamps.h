#pragma once
// The import journal (the cells read, with the corrections and rejections
// made to them) and the readers that turn one field's text into a checked
// value, each answering a result code.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupImportErreurLigneIgnoree, "Ligne ignorée")
VT_TEXTE(SupImportErreurChampCorrige, "Champ corrigé")
VT_TEXTE(SupImportErreurChampIgnore, "Champ ignoré")
VT_TEXTE(SupImportErreurChampTropLong, "Le texte a été tronqué à la longueur maximale")
VT_TEXTE(SupImportErreurCaractereRemplace_SS, "Le caractère %s, que la base ne peut garder, est remplacé par « %s ».")
VT_TEXTE(SupImportErreurBlancsEnBoutDeChaine, "Les espaces en début et en fin ont été supprimés")
VT_TEXTE(SupImportErreurValeurNegative, "La valeur a été portée au minimum")
VT_TEXTE(SupImportErreurSeuilMaxDepasse, "La valeur a été ramenée au maximum")
VT_TEXTE(SupImportErreurChampMalForme, "Valeur mal formée")
VT_TEXTE(SupImportErreurChampMalFormeDefaut, "Valeur mal formée, la valeur par défaut est prise")
VT_TEXTE(SupImportErreurValeurNonMultiplePasHoraire, "La durée n'est pas un nombre entier de pas horaires")

enum TypeResultatLectureChamp : uint8_t {
  RLC_Accepte = 0,
  RLC_Minimum = 1,    // raised to the minimum, or a text too short (not taken)
  RLC_Maximum = 2,    // lowered to the maximum, or a text cut
  RLC_Invalide = 3,   // not a number, a date, a duration, an address
  RLC_NonMultiple = 4,
  RLC_Blancs = 5,     // surrounding blanks removed
};

// The journal's message for a reader's code ("" for an accepted value):
// the corrected title, CR LF and the detail. `texte` tells a text's cut from
// a number's maximum; `defaut` a malformed value replaced by a default.
std::string MessageLecture(TypeResultatLectureChamp code, bool texte, bool defaut = false);

// Trimming removes every leading and trailing character of code 32 or less.
TypeResultatLectureChamp LireChaine(std::string_view texte, bool lire, int32_t longueurMin, std::string& resultat,
                                    int32_t longueurMax);
TypeResultatLectureChamp LireEMail(std::string_view texte, int32_t longueurMin, int32_t longueurMax,
                                   std::string& resultat);
// Read in 64 bits: a number past any bound is clamped and reported, never
// wrapped.
TypeResultatLectureChamp LireEntier(std::string_view texte, int32_t minimum, int32_t maximum, int32_t& resultat);
// "." or "," as the decimal point; an unreadable text gives 0 and code 3.
TypeResultatLectureChamp LireReel(std::string_view texte, double& resultat, double maximum, double minimum);
// Day/month/year (short date); an invalid text gives the default and code 3.
TypeResultatLectureChamp LireDate(std::string_view texte, TDateTime& resultat, TDateTime defaut, TDateTime maximum,
                                  TDateTime minimum);
enum TypeUniteDuree : uint8_t { UD_Minutes = 0, UD_Centiemes = 1, UD_Places = 2 };
// An empty text (or a sign alone) answers 0 and leaves the result unset.
TypeResultatLectureChamp LireDuree(std::string_view texte, bool decimalAutorise, TypeUniteDuree unite,
                                   int32_t& resultat, int32_t maximum, int32_t minimum = 0,
                                   int32_t placesParHeure = 2);

// One cell of the import journal.
struct TEntreeJournalImport {
  uint32_t Ligne = 0;
  uint32_t Colonne = 0;
  bool Ignore = false;
  bool Corrige = false;
  uint8_t Genre = 0;  // 1 a column no field takes
  std::string Source;   // at most 255 characters
  std::string Message;  // at most 255 characters
};

// Made anew before each preview or automatic import.
class TJournalImport {
 public:
  void PreparerEntreeJournal(std::string_view source, uint32_t ligne, uint32_t colonne, uint8_t genre);
  void CorrigerEntreeJournal(std::string_view texte, std::string_view detail);
  // Stores the current entry (one per line and column: a later one replaces it).
  void AjouterEntreeJournal();
  void IgnorerLigneJournal(uint32_t ligne, std::string_view raison);

  const TEntreeJournalImport& EntreeCourante() const noexcept { return courante_; }
  const TEntreeJournalImport* Chercher(uint32_t ligne, uint32_t colonne) const;
  size_t Nombre() const noexcept { return entrees_.size(); }
  // In line then column order.
  std::vector<const TEntreeJournalImport*> Entrees() const;

 private:
  TEntreeJournalImport courante_;
  std::map<std::pair<uint32_t, uint32_t>, TEntreeJournalImport> entrees_;
};

// The export screen's preview: each line exported, cut to 2,500 characters.
class TApercuExport {
 public:
  static constexpr size_t LongueurMax = 2500;
  void Ajouter(std::string_view ligne);
  void Vider() { lignes_.clear(); }
  const std::vector<std::string>& Lignes() const noexcept { return lignes_; }

 private:
  std::vector<std::string> lignes_;
};

// The value with every "," made ";" when the file's separator is ",".
std::string RemplacerSeparateur(std::string_view separateur, std::string_view valeur);
// The same in the value itself: an export writes it for every line.
void RemplacerSeparateurEnPlace(std::string_view separateur, std::string& valeur);
struct TypeTelephone {
  std::string Numero;
  std::string Indicatif;
};
// "+", the country code and the number without its first character; empty
// unless both are given.
std::string TelephoneInternational(const TypeTelephone& telephone);

}  // namespace vt
