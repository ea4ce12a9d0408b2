/*
 * Holds each label format as a set of bits, one set per category and display place, and checks it
 * against the pieces its category allows. Validation reads a stored format, repairs or replaces an
 * unfit one and writes it back through the setter, which is also what raises the modified byte.
 * Loading and initialising both end in that validation, so the table leaves them with usable
 * formats. Adding pieces goes around the check, which matters for the order of calls.
 */
#include "ui/lists/labels/FormatsAffichage.h"

#include "foundation/text/LoginCrypte.h"
#include "ui/lists/labels/LibellesElements.h"

namespace vt {

namespace {

// A category outside the switch allows no piece, so there only a format without known pieces
// passes. A piece added to a category must be listed here, or validation will replace the formats
// that hold it.
TypeFormatAffichage PiecesPermises(TypeCategorieRessource c) {
  switch (c) {
    case CR_Matieres: return Format({PAI_Couleur, PAI_Code, PAI_LibelleLong, PAI_Nom});
    case CR_Enseignants:
      return Format({PAI_Civilite, PAI_Code, PAI_Nom, PAI_Prenom, PAI_InitialeDuPrenom, PAI_PrenomComplet,
                     PAI_EnMajuscule});
    case CR_Diplomes:
      return Format({PAI_Partition, PAI_Diplome, PAI_CodeTDOpt, PAI_NomTDOpt, PAI_LibelleLongTDOpt, PAI_CodeDiplome,
                     PAI_NomDiplome, PAI_LibelleLongDiplome});
    case CR_Etudiants:
      return Format({PAI_Civilite, PAI_Nom, PAI_Prenom, PAI_InitialeDuPrenom, PAI_PrenomComplet, PAI_EnMajuscule});
    case CR_Salles: return Format({PAI_Code, PAI_LibelleLong, PAI_Nom, PAI_Site});
    case CR_Regroupements:
    case CR_Cursus:
    case CR_Modules: return Format({PAI_Code, PAI_Nom});
  }
  return 0;
}

// Bits 0 to PAI_GroupeSalle inclusive: with a last bit of 3 this would give 16 - 1 = 15. Bits
// above it are outside the mask and so never make a format invalid.
constexpr TypeFormatAffichage ToutesLesPieces = (1u << (PAI_GroupeSalle + 1)) - 1;

bool AucuneDe(TypeFormatAffichage f, TypeFormatAffichage pieces) { return (f & pieces) == 0; }

}  // namespace

// The range test follows the masking, so 0x82 reads the row of category 2. Out of range gives 0, a
// format without pieces.
TypeFormatAffichage FormatAffichageGenre(const TFormatsAffichage& table, uint8_t categorie, TypeGenreAffichage genre) {
  const uint8_t c = categorie & 0x7F;
  if (c >= NombreCategoriesRessource || genre >= NombreGenresAffichage) return 0;
  return table.affiches[c][genre];
}

bool EstGenreAffichagePermis(TypeCategorieRessource c, TypeGenreAffichage genre) {
  if (c >= NombreCategoriesRessource || genre >= NombreGenresAffichage) return false;
  return genre == GA_Liste || !(c == CR_Etudiants || c == CR_Cursus || c == CR_Modules);
}

// An empty format passes here; it is ValiderFormatAffichageGenre that refuses to leave one in
// place.
bool EstFormatAffichageValide(TypeCategorieRessource c, TypeGenreAffichage genre, TypeFormatAffichage format) {
  return EstGenreAffichagePermis(c, genre) && (format & ToutesLesPieces & ~PiecesPermises(c)) == 0;
}

bool SetFormatAffichageGenre(TFormatsAffichage& table, TypeCategorieRessource c, TypeGenreAffichage genre,
                             TypeFormatAffichage format) {
  const bool valide = EstFormatAffichageValide(c, genre, format);
  if (c >= NombreCategoriesRessource || genre >= NombreGenresAffichage) return false;
  uint32_t& stocke = table.affiches[c][genre];
  // Raised before the validity is looked at, so a refused format that differs raises it too.
  if (format != stocke) table.change = 1;
  if (valide) stocke = format;
  return valide;
}

// PAI_GroupeSalle is in no category's allowed pieces, so a later validation of the room format
// would replace the whole of it by the default. Pieces added here must therefore come after
// validation.
bool AjouterFormatAffichageGenre(TFormatsAffichage& table, TypeCategorieRessource c, TypeGenreAffichage genre,
                                 TypeFormatAffichage format) {
  if (c < NombreCategoriesRessource && genre < NombreGenresAffichage) table.affiches[c][genre] |= format;
  return true;
}

bool ValiderFormatAffichageGenre(TFormatsAffichage& table, TypeCategorieRessource c, TypeGenreAffichage genre) {
  // This also stops a category or place out of range, so the table can be indexed just after. An
  // entry for a forbidden place stays as it is.
  if (!EstGenreAffichagePermis(c, genre)) return true;
  TypeFormatAffichage f = table.affiches[c][genre];
  const bool valide = EstFormatAffichageValide(c, genre, f);
  switch (c) {
    case CR_Enseignants:
      // A civility or a capitals flag alone names nobody, hence the need for a code, a name or a
      // first name.
      if (!valide || AucuneDe(f, Format({PAI_Code, PAI_Nom, PAI_Prenom})))
        f = Format({PAI_Civilite, PAI_Nom, PAI_Prenom, PAI_PrenomComplet});
      break;
    case CR_Diplomes:
      if (f == 0 || !valide) {
        f = Format({PAI_NomTDOpt, PAI_NomDiplome});
      } else {
        // The two halves are completed apart, since the same format names both classes and their
        // TD groups. With PAI_CodeTDOpt alone, the first test passes and the second adds
        // PAI_NomDiplome.
        if (AucuneDe(f, Format({PAI_CodeTDOpt, PAI_NomTDOpt, PAI_LibelleLongTDOpt}))) f |= Format({PAI_NomTDOpt});
        if (AucuneDe(f, Format({PAI_CodeDiplome, PAI_NomDiplome, PAI_LibelleLongDiplome})))
          f |= Format({PAI_NomDiplome});
      }
      break;
    case CR_Etudiants:
      if (!valide || AucuneDe(f, Format({PAI_Prenom, PAI_Nom}))) f = Format({PAI_Nom, PAI_Prenom, PAI_PrenomComplet});
      break;
    case CR_Salles:
      if (f == 0 || !valide) f = Format({PAI_Code, PAI_Nom});
      break;
    case CR_Matieres:
    case CR_Regroupements:
    case CR_Cursus:
    case CR_Modules:
      if (f == 0 || !valide) f = Format({PAI_Nom});
      break;
  }
  // The setter leaves the modified byte alone when the format came through unchanged.
  return SetFormatAffichageGenre(table, c, genre, f);
}

void ValiderFormatsAffichage(TFormatsAffichage& table) {
  for (uint8_t c = 0; c < NombreCategoriesRessource; ++c)
    for (uint8_t g = 0; g < NombreGenresAffichage; ++g)
      ValiderFormatAffichageGenre(table, TypeCategorieRessource(c), TypeGenreAffichage(g));
}

void InitialiserFormatsAffichage(TFormatsAffichage& table) {
  table = {};
  ValiderFormatsAffichage(table);
}

void ChargerFormatsAffichage(TFormatsAffichage& table, TStream& flux) {
  if (!LireEtatListesTLV(table, flux)) {
    // Starts again from an empty table, so that nothing of a partial read remains.
    InitialiserFormatsAffichage(table);
    return;
  }
  ValiderFormatsAffichage(table);
}

void EnregistrerFormatsAffichage(const TFormatsAffichage& table, TStream& flux) { EcrireEtatListesTLV(table, flux); }

// Only the first word counts. For "marc-olivier paul" the word is "marc-olivier": the first turn
// takes 0 to 4 and gives "M.", the second starts at 5 and adds "-O.", then the start moves to 13,
// past the 12 characters, and the loop ends.
std::string InitialesPrenom(std::string_view prenom) {
  const std::string_view mot = prenom.substr(0, prenom.find(' '));
  std::string initiales;
  size_t debut = 0;
  while (debut <= mot.size()) {
    // The last part has no hyphen after it; the minimum turns "not found" into the end of the
    // word.
    const size_t fin = std::min(mot.find('-', debut), mot.size());
    if (fin > debut) {
      // The whole first character, whatever its length in UTF-8.
      size_t n = 1;
      while (debut + n < fin && (uint8_t(mot[debut + n]) & 0xC0) == 0x80) ++n;
      if (!initiales.empty()) initiales += '-';
      initiales += EnMajuscules(mot.substr(debut, n)) + ".";
    }
    debut = fin + 1;
  }
  return initiales;
}

void InstallerFormatsAffichage() {
  // Validates without emptying first, so list states that already hold fit formats keep them.
  PortsParametresUtilisateur().DefautsEtatListes = [](TypeEtatListes& etat) { ValiderFormatsAffichage(etat); };
  InstallerLibellesAffichage();
}

}  // namespace vt
