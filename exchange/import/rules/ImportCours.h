#pragma once
// The courses of the manual import: every accepted line creates one course
// (a subject, a session's duration, its weeks and number of sessions, its
// teachers, diplomas, parts, groups and rooms), finding or creating the
// subject and the resources it names on the way, then gives it the line's
// typology, weightings, memo and head-count. Courses are never matched:
// the same file imported twice creates every course twice. A line is
// imported whole or not at all: what would keep its course from being made
// (a duration that does not read, no week) refuses it before its subject or
// any resource is looked for; what the course service refuses once they are
// made undoes them (the line runs in one transaction of the base).

#include <cstdint>
#include <functional>
#include <vector>

#include "exchange/import/rules/LignesImport.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrImportErreurLigneIgnoreePasDeRessource, "Le cours ne désigne aucun enseignant, diplôme ou salle")
VT_TEXTE(EcrImportErreurLigneIgnoreeDureeCours, "La durée du cours ne se lit pas ou dépasse une journée")
VT_TEXTE(EcrImportErreurLigneIgnoreeSeancesCours, "Le nombre de séances ne se lit pas")
VT_TEXTE(EcrImportErreurLigneIgnoreeSansSemaine, "Le cours n'aurait aucune semaine")
VT_TEXTE(EcrImportErreurLigneIgnoreeCoursRefuse, "Le cours n'a pas pu être créé")
VT_TEXTE(EcrImportErreurLigneIgnoreeRessourcesIntrouvables,
         "Aucun des enseignants, diplômes ou salles nommés n'existe ni n'a pu être créé (un groupe n'est jamais créé)")
VT_TEXTE(EcrImportErreurLigneIgnoreeMatiereCours,
         "Aucune matière n'a cet identifiant, ou la matière n'a pas pu être créée")

// The weeks of a course line: the weeks text, else the named period of the
// named calendar, else (and when the text names no week) the processing
// weeks.
TypeDomaineHebdomadaire SemainesLigneCours(const TLigneImport& ligne);

void FinDeLigneCours(TExecutionImport& execution);
// What the course screens do for a course just made (its visibility flags
// worked out, so that the course list shows it); nothing until installed.
std::function<void(uint32_t cours)>& ApresCreationCoursImporte();

std::vector<int32_t> NombresRapportCours(const TCompteursImport& c);

}  // namespace vt
