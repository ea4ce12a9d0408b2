#pragma once
// What the calendar editor decides without widgets: the calendars in name
// order, the default calendar (empty name) that keeps its name and cannot be
// deleted, a calendar that keeps at least one week in some period, the copy
// named after its model, and the user's current calendar cleared when it is
// deleted. Every change goes through the calendar service.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/calendrier/SupCalendrier.h"
#include "foundation/text/Textes.h"
#include "screens/selection/TextesSelection.h"

namespace vt {

namespace ecrcalen {
VT_TEXTE(EcrCalenEditeurDesCalendriers, "Éditeur des calendriers")
VT_TEXTE(EcrCalenDupliquer, "Dupliquer")
VT_TEXTE(EcrImpCalendrierImprimerCalendrierGeneral, "Imprimer le calendrier général")
VT_TEXTE(EcrImpCalendrierImprimerCalendrierDetaille, "Imprimer le calendrier détaillé")
VT_TEXTE(EcrCalenPeriodes, "Périodes")
VT_TEXTE(EcrCalenCliquezPourCreer, "Cliquez ici pour créer un calendrier")
VT_TEXTE(EcrCalenCalendrierNonModifiable, "Le calendrier par défaut ne peut pas être renommé.")
VT_TEXTE(EcrCalenSuppressionImpossibleDefaut, "Le calendrier par défaut ne peut pas être supprimé.")
VT_TEXTE(EcrCalenCalendrierVideInterdit, "Un calendrier doit comporter au moins une semaine.")
VT_TEXTE(EcrCalenCopieSansNomLibre, "Le calendrier n'a pas été dupliqué : tous les noms de copie sont déjà pris.")
VT_TEXTE(EcrCalenDuplicationRefusee, "Le calendrier n'a pas pu être dupliqué.")
inline const TChaineRessource Calendriers_NomDejaPris{"SupConstCe_nom_est_déjà_dans_la_liste.10",
                                                      "Ce nom est déjà dans la liste."};
inline const TChaineRessource Calendriers_Libelle{"SupConstLibellé2", "Libellé"};
inline const TChaineRessource Calendriers_PeriodeN{"SupConstPériode2", "Période"};
}  // namespace ecrcalen

// The calendar service as the editor calls it; the program's calls
// IServiceCalendrier, tests put stand-ins.
struct TypeServicesCalendrier {
  // The new calendar's number, 0 when refused.
  std::function<uint32_t(const std::string& nom, uint32_t modele)> Creer;
  std::function<bool(uint32_t calendrier, const TypeCalendrierXi& enregistrement)> Modifier;
  std::function<bool(uint32_t calendrier, const std::string& nom)> ModifierLibelle;
  // Asks and deletes (calendars in use refused); true when deleted.
  std::function<bool(uint32_t calendrier)> Supprimer;
};
TypeServicesCalendrier& ServicesCalendrier();

// The calendars in name order (the default one, unnamed, first).
std::vector<uint32_t> CalendriersParNom();
bool LireCalendrier(uint32_t calendrier, TypeCalendrierXi& c);
bool EstCalendrierParDefaut(uint32_t calendrier);
// The calendar the main window's week selector shows: the user's own
// choice, else the first in name order; 0 when there is none.
uint32_t CalendrierDuSelecteur();
// The weeks (1 to 52) holding a public holiday, whatever the day.
TypeDomaineHebdomadaire SemainesAvecJourFerie();
// The shown name: the default calendar's text for an empty name.
std::string NomAfficheCalendrier(uint32_t calendrier);
// The label of period k (1 to 5), "Période k" when unnamed.
std::string LibellePeriode(const TypeCalendrierXi& c, int k);

// Creation row (calendrier 0) or renaming: trailing blanks removed, 30
// characters at most; the default calendar keeps its name (false and the
// message). The calendar created or renamed, 0 when refused.
enum class TypeRefusCalendrier : uint8_t { Aucun, Defaut, NomPris, VideInterdit };
uint32_t NommerCalendrier(uint32_t calendrier, const std::string& saisi, TypeRefusCalendrier& refus);
// A copy named after the model ("Nom - copie", then numbered); 0 when no
// name could be made (refus NomPris: every copy name is taken) or the
// service refused it.
uint32_t DupliquerCalendrier(uint32_t modele, TypeRefusCalendrier& refus);
// Period k (1 to 5) given the weeks; refused when no period would keep a
// week, the stored weeks then staying.
bool ModifierPeriodeCalendrier(uint32_t calendrier, int k, uint64_t semaines, TypeRefusCalendrier& refus);
bool ModifierLibellesPeriodes(uint32_t calendrier, const std::array<std::string, 5>& libelles);
// The default calendar refused; the user's current calendar forgotten first.
bool SupprimerCalendrier(uint32_t calendrier, TypeRefusCalendrier& refus);

// The program's service calls.
void InstallerServicesCalendrier();

}  // namespace vt
