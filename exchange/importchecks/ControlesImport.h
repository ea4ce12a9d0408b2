#pragma once
// The import routines of the catalogue's columns: each reads one field of
// the line, checks and corrects it the same way in both passes of the run
// that is open (ImportEnCours.h), stores the value in its member of the
// line, and, in the reading pass, puts the field in a preview cell with
// what it corrected or refused. A routine never raises: a value that does
// not read is an outcome of its check, which the cell reports.
//
//   donnee.AjouterChampImport(2, nullptr, "ColMatiereCode", ..., RoutineTexte(&TLigneImport::MatiereCode, 0, 16), {1});

#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/files/FichierImportExport.h"
#include "exchange/importchecks/ImportEnCours.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupImportErreurChampInsuffisant, "Champ insuffisant")
VT_TEXTE(SupImportErreurValeurNegativeOuNulle, "La valeur nulle ou négative a été portée au minimum")
VT_TEXTE(SupImportErreurSeuilJourDepasse, "La valeur a été ramenée au maximum d'une journée")
VT_TEXTE(SupImportErreurSeuilHebdoDepasse, "La valeur a été ramenée au maximum d'une semaine")
VT_TEXTE(SupImportErreurSeuilAnnuelDepasse, "La valeur a été ramenée au maximum d'une année")
VT_TEXTE(SupImportErreurPonderationArrondie, "La valeur a été arrondie")
VT_TEXTE(SupImportErreurEMailMalForme, "L'adresse électronique est mal formée, elle n'est pas prise")
VT_TEXTE(SupImportErreurValeurHorsLimites, "La valeur était hors des limites, elle a été ramenée à la limite")
VT_TEXTE(SupImportErreurFormatDomaine, "Expression de semaines mal formée")
VT_TEXTE(SupImportErreurCursusInconnu, "Aucun cursus ne porte ce nom")
VT_TEXTE(SupImportErreurChampAvecCodeCursus, "Plusieurs cursus portent ce nom, le code du cursus est nécessaire")
VT_TEXTE(SupImportErreurChampAvecNomCursus, "Le code du cursus ne suffit pas, son nom est nécessaire")
VT_TEXTE(SupImportErreurCalendrierInconnu, "Ce calendrier est inconnu")
VT_TEXTE(SupImportErreurChampSallesIgnore, "Propriétaire ignoré")
VT_TEXTE(SupImportErreurFormatDomaineCalendrier, "Période de calendrier mal formée ou inconnue")
// The detail is formatted with the login of the importing user.
inline const TChaineRessource SupConstUtilisateurInconnu{
    "SupConstCet_utilisateur_est_inconnu,_il_sera_rem8",
    "Cet utilisateur est inconnu, il sera remplacé par l'utilisateur %s"};

// The separator rule of a field that may hold the file's separator: in a
// file separated by "," every ";" reads ","; in one separated by "." every
// "-" reads "." (the export wrote them so).
std::string RegleSeparateurImport(std::string_view separateur, std::string_view texte);

// ---- Routines of the columns ---------------------------------------------------------

// Text of `minimum` (0 or 1) to `maximum` characters: blanks at both ends
// removed, a longer text cut (the cut counts the blanks it took).
TFonctionColonne RoutineTexte(std::string TLigneImport::*membre, int32_t minimum, int32_t maximum);
// A course's memo: text 255, each "§" a line break when imported.
TFonctionColonne RoutineMemo();
// A teacher's password: text 30 (what a user record keeps), taken only in a
// privileged session.
TFonctionColonne RoutineMotDePasse();
// An e-mail of at most 50 characters: a value needing no correction must
// hold "@" and "." or it is not taken.
TFonctionColonne RoutineEMail(std::string TLigneImport::*membre, int32_t maximum);
// A date of birth, day/month/year: a later date than today becomes today. A
// date before the first day a date value holds becomes no date, said for a
// student (`direAvantLimite`), silently for a teacher.
TFonctionColonne RoutineDateNaissance(bool direAvantLimite);

// Durations in places of the time grid.
TFonctionColonne RoutineMaxHeuresJour();     // 0 to a day
TFonctionColonne RoutineMaxHeuresSemaine();  // 0 to a week
TFonctionColonne RoutineDureeCours();        // one place to a day
// The yearly total of a course: checked and shown, never taken.
TFonctionColonne RoutineDureeAnnuelleCours();
// A teacher's contribution read in minutes (a week, or 52 when contributions
// are yearly), kept in hundredths of an hour.
TFonctionColonne RoutineApport();
// A subject's duration in a module, read in minutes, kept in hundredths.
TFonctionColonne RoutineDureeModule();

// Integers: the number of sessions (1 to 999) and a head-count (0 to max).
TFonctionColonne RoutineNombreSeances();
TFonctionColonne RoutineEffectif(int32_t maximum);
// A room's number of identical rooms, 1 to 99.
TFonctionColonne RoutineNombreSalles();
// A subject's coefficient, 0 to 100, kept in hundredths (separator rule).
TFonctionColonne RoutineCoefficient();
// A course weighting, 0 to 10, kept in 1/36000; a malformed one keeps 1.0.
TFonctionColonne RoutinePonderation(int32_t TLigneImport::*membre);
// A course's owner (a login of 3 characters): taken only in a privileged
// session, the importing user staying otherwise; the preview says so.
TFonctionColonne RoutineProprietaireCours();

// A room's owner: as a course's, but a session without the administrator's
// rights naming another user of the base is told its rights do not allow it.
TFonctionColonne RoutineProprietaireSalle();
// A diploma's cursus: its code (20; the preview says the name is needed
// too) and its name (50; the preview says when no cursus has that name, or
// when several do and the line gives no code before it).
TFonctionColonne RoutineCodeCursusDiplome();
TFonctionColonne RoutineCursusDiplome();
// A diploma's calendar (30): the preview says when the base has no
// calendar of that name, but for the default calendar's.
TFonctionColonne RoutineCalendrierDiplome();

// The routine of a field no column takes: a preview cell marked not
// imported, nothing else.
TFonctionColonne RoutineColonneIgnoree();

// ---- Helpers of the column routines of later kinds ----------------------------------

// The text check with minimum 1 into `valeur`, with the text reports.
void LireTexteImport(TKvdFichierImportExport& lecteur, uint32_t colonne, int32_t maximum, std::string& valeur,
                     std::string_view texte, bool& continuer);
// Hundredths of an hour, 0 to the maximum; -1 for an empty text or a refused
// line.
int32_t LireDureeImport(TKvdFichierImportExport& lecteur, uint32_t colonne, int32_t maximum, std::string_view texte,
                        bool& continuer);
// The reading pass keeps the checked value; the import pass any value that
// needed a correction as the minimum. 0 for a refused line.
int32_t LireEntierImport(TKvdFichierImportExport& lecteur, uint32_t colonne, int32_t minimum, int32_t maximum,
                         std::string_view texte, bool& continuer);

}  // namespace vt
