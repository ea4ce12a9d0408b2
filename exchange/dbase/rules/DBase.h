#pragma once
// One dBase III table (".DBF") written from field declarations and a routine
// that fills one record at a time. Only writes: the file is always made anew
// (beside its name, then renamed, the former file kept as ".BAK"), with no
// memo file.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/dbase/rules/FichierVoisin.h"
#include "foundation/calendar/Dates.h"
#include "foundation/object/Exceptions.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(DBaseErreurCreation_S, "Impossible de créer le fichier %s")
VT_TEXTE(DBaseErreurEcriture_S, "Erreur d'écriture du fichier %s")
VT_TEXTE(DBaseErreurTaille_S, "La table %s dépasse la taille d'en-tête ou d'enregistrement d'un fichier dBase")
VT_TEXTE(DBaseErreurConversionEnChaine, "Le champ n'est pas de type caractère")
VT_TEXTE(DBaseErreurConversionEnNombre, "Le champ n'est pas de type numérique")
VT_TEXTE(DBaseErreurConversionEnDate, "Le champ n'est pas de type date")
VT_TEXTE(DBaseNomFichierNomDuChamp_SS, "Fichier : %s, champ : %s")

VT_EXCEPTION(EDBError, Exception)

enum TypeGenreChampDBase : uint8_t {
  GCD_Date = 0,
  GCD_Logique = 1,
  GCD_Memo = 2,
  GCD_Caractere = 3,
  GCD_Numerique = 4,
};

struct TypeChampDBase {
  uint16_t Decalage = 0;  // in the record buffer
  std::array<uint8_t, 32> Descripteur{};
  uint8_t Largeur() const noexcept { return Descripteur[16]; }
  char Lettre() const noexcept { return char(Descripteur[11]); }
  std::string Nom() const;        // UTF-8
  std::string NomCp1252() const;  // as stored
};

struct TypeTableDBase {
  std::string NomFichier;
  std::array<uint8_t, 32> Entete{};
  std::vector<TypeChampDBase> Champs;
  std::array<uint8_t, 2> Terminateur{};
  int32_t NumeroEnregistrement = 0;
  std::string Enregistrement;
  // The field after the last one found by name: a record is filled in the
  // order its fields were declared, so that one is tried first.
  mutable size_t ChampSuivant = 0;
  // The file while it is written.
  TFichierVoisin Fichier;

  uint32_t NombreEnregistrements() const noexcept;
  uint16_t LongueurEntete() const noexcept;
  uint16_t LongueurEnregistrement() const noexcept;
};

// Each receives the table; the fill routine answers "finished".
using TRoutineTableDBase = std::function<void(TypeTableDBase&)>;
using TRoutineRemplirDBase = std::function<bool(TypeTableDBase&)>;

void DBaseInitialiserTable(std::string_view nomFichier, TypeTableDBase& table);
// Raises EDBError when the header or the record would pass 65,535 bytes,
// which the layout's 16-bit lengths cannot hold.
void DBaseAjouterChamp(std::string_view nom, TypeGenreChampDBase genre, uint8_t largeur, TypeTableDBase& table,
                       uint8_t decimales = 0);
// Raises EDBError when the file cannot be created or written; the former file
// is then untouched.
void DBaseEcrireTable(TypeTableDBase& table, const TRoutineTableDBase& avant, const TRoutineRemplirDBase& remplir,
                      const TRoutineTableDBase& apres);
void DBaseLibererTable(TypeTableDBase& table);
void DBaseEcrireChaine(TypeTableDBase& table, std::string_view nomChamp, std::string_view texte, bool convertirOEM);
// A number wider than its field is written as asterisks, never cut.
void DBaseEcrireNombre(TypeTableDBase& table, std::string_view nomChamp, double valeur);
void DBaseEcrireDate(TypeTableDBase& table, std::string_view nomChamp, TDateTime date);
void DBaseEcrireValeur(TypeTableDBase& table, std::string_view nomChamp, std::string_view texte);
// A field found by name once for all the records of a table: a table of
// thousands of records put each of its fields by name in each of them.
// Found after the last field is declared; an absent one puts nothing.
struct TChampDBase {
  int32_t Numero = -1;  // 1-based as DBaseChercherChamp answers
};
TChampDBase DBaseChamp(const TypeTableDBase& table, std::string_view nomChamp);
void DBaseEcrireChaine(TypeTableDBase& table, TChampDBase champ, std::string_view texte, bool convertirOEM);
void DBaseEcrireNombre(TypeTableDBase& table, TChampDBase champ, double valeur);
// 1-based; -1 when absent.
int32_t DBaseChercherChamp(const TypeTableDBase& table, std::string_view nomChamp);
// The field's value read back from the record (trimmed, OEM to UTF-8 when asked).
std::string DBaseLireValeur(const TypeTableDBase& table, std::string_view nomChamp, bool convertirOEM);

// UTF-8 to code page 850 and back, through a table made once.
std::string Utf8VersOem(std::string_view texte);
std::string OemVersUtf8(std::string_view octets);
// The number in fixed notation with `decimales`, at most 15 significant
// digits, "." as decimal point whatever the locale.
std::string TexteNombreDBase(double valeur, int32_t decimales);

}  // namespace vt
