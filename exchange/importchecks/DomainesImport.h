#pragma once
// The fields that say when a course takes place: its weeks as a week-domain
// expression ("1..3,5": the items of a domain without its brackets) and one
// named period of a calendar ("<C1>P1"). The numbers are teaching weeks, or
// calendar weeks when the importing user numbers weeks so. A field may not
// hold the file's separator, so the export wrote "," as ";" in a file
// separated by "," and "." as "-" in one separated by "."; the import reads
// them back (RegleSeparateurImport).

#include <string>
#include <string_view>

#include "exchange/files/FichierImportExport.h"
#include "exchange/files/LecteursChamps.h"
#include "exchange/importchecks/ImportEnCours.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(ImportDomaines_RS_ChampIgnore, "Champ ignoré")
VT_TEXTE(ImportDomaines_RS_ExpressionMalFormee, "Expression de période mal formée")

// The weeks of an expression written with or without its brackets, read in
// the user's week numbering from the base's first date; empty when it does
// not read.
TypeDomaineHebdomadaire DomaineDepuisTexteImport(std::string_view expression);

// Trimmed (RLC_Blancs when the field had a blank at either end) and stored
// whatever the outcome; RLC_Invalide when the items name no week.
TypeResultatLectureChamp VerifierDomaineImport(std::string_view texte, bool rogner, std::string& valeur);
// "<calendar>period": the calendar's name between the first character and
// the first ">", the period's after it, both trimmed and not empty.
bool DecouperCalendrierPeriode(std::string_view texte, std::string& calendrier, std::string& periode);
// Trimmed and stored whatever the outcome; RLC_Invalide when it does not
// split or names no period of a calendar of the base.
TypeResultatLectureChamp VerifierPeriodeCalendrierImport(std::string_view texte, bool rogner, std::string& valeur);

// The routines of a course's weeks and calendar period.
TFonctionColonne RoutineDomaineCours();
TFonctionColonne RoutinePeriodeCalendrier();
// A calendar's weeks, written with their brackets: the text check of at
// most `maximum` characters into `valeur`, which keeps the field as the file
// writes it; the preview also says when the weeks do not read.
void LireDomaineTexteImport(TKvdFichierImportExport& lecteur, uint32_t colonne, int32_t maximum, std::string& valeur,
                            std::string_view texte, bool& continuer);

}  // namespace vt
