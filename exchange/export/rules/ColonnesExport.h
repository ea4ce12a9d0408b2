#pragma once
// The texts of the exported columns: each routine is a value function of the
// walk's row (LignesExport.h), the only state it touches being the courses'
// row number, which their number column advances. The export screen and the
// automatic course export bind them to their writers by caption.
//
//   fichier.AjouterColonne("Numero", TCF_Texte, 9, 0,
//                          FonctionExport(parcours, ValeurColonneExport(TypeDonneeExport::Cours,
//                                                                       "SupImportExportNumeroC")));

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "exchange/export/rules/LignesExport.h"

namespace vt {

// The row number, then "." and each index asked: the session on two digits,
// the others on three, padded with "0" (the three without a separator left
// as they are). Fixed widths put the number right-justified in 6 characters.
std::string FormaterNumero(const TEtatLignesExport& etat, uint8_t typeFormat, bool avecSeance, bool avecSousLigne,
                           bool avecPartie, bool avecFamille);
// Right-justified in the width with fixed-width fields (never cut: the
// writer cuts); as it stands otherwise.
std::string JustifierExport(std::string_view texte, int32_t largeur, uint8_t typeFormat);
// Hours ":" minutes, or decimal hours with ",".
std::string TexteDureeExport(int64_t secondes, bool decimal);
// A memo on one line: each line break (CR LF, LF CR, LF or CR) made "§",
// at most 255 characters.
std::string MemoSurUneLigne(std::string_view memo);

using TValeurColonneExport = std::function<std::string(TParcoursExport& parcours, int32_t largeur)>;
struct TColonneExport {
  TValeurColonneExport Valeur;
  bool Protegee = false;  // "," made ";" when the file's separator is ","
};
// The routine of a kind's column by caption; an empty routine when there is
// none for it.
TColonneExport ValeurColonneExport(TypeDonneeExport donnee, std::string_view cle);
// The writer's routine over a column's value.
TFonctionColonne FonctionExport(TParcoursExport& parcours, TColonneExport colonne);

}  // namespace vt
