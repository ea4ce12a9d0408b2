#pragma once
// The list from which a resource is chosen for a course or a sheet row: the
// selection dialog set up for one resource kind, with the columns that tell
// which rooms are protected and by whom, which are too small, on which site
// they are and how many rooms of a room group can still be taken.

#include <QRect>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "foundation/text/Textes.h"

namespace vt {

class TypeFicheCours;

// The texts of the creation screens, in a namespace of their own so that
// another screen may declare the same key.
namespace ecrcreat {
VT_TEXTE(EcrLibreNom, "Nom")
VT_TEXTE(EcrLibreSite, "Site")
inline const TChaineRessource ChoixRessources_EcrLibreGroupeCapac{"EcrLibreGroupe/Capac", "Groupe/Capac."};
VT_TEXTE(EcrLibreNb, "Nb")
VT_TEXTE(EcrLibreOcc, "Occ.")
VT_TEXTE(EcrLibreVolumeHorairePeriode, "Volume horaire (période)")
VT_TEXTE(EcrLibreVolumeHoraireAnnuel, "Volume horaire annuel")
VT_TEXTE(EcrLibreOccupationPeriode, "Occupation (période)")
VT_TEXTE(EcrLibreOccupationAnnuelle, "Occupation annuelle")
VT_TEXTE(EcrLibreT1Annuel, "T1 annuel")
inline const TChaineRessource ChoixRessources_SupConstGr2{"SupConstGr.2", "Gr."};
VT_TEXTE(EcrLibreImpossibleDInsererPlusDUneOccurence, "Impossible d'insérer plus d'une occurrence de ce groupe.")
VT_TEXTE(EcrLibreVeuillezSaisirUneValeurCompriseEntre, "Veuillez saisir une valeur comprise entre 1 et %d.")
VT_TEXTE(EcrLibreNbOccurenceTropEleve, "Nombre d'occurrences trop élevé")
}  // namespace ecrcreat

// One chosen resource and how many times it is asked (rooms of a group).
struct TypeRessourceChoisie {
  uint32_t Ressource = 0;
  uint32_t Occurrences = 1;
  bool operator==(const TypeRessourceChoisie&) const = default;
};
using TChoixRessources =
    std::function<std::vector<TypeRessourceChoisie>(TypeGenreRessource genre, bool multi, const QRect& ancre)>;
// The list the editing opens; the program's is ChoisirRessourcesDansSelection,
// tests put a stand-in. Empty: nothing is chosen.
TChoixRessources& PortChoixRessources();
std::vector<TypeRessourceChoisie> ChoisirRessources(TypeGenreRessource genre, bool multi, const QRect& ancre);

// The subject chosen for a sheet row, 0 when none; tests put a stand-in.
using TChoixMatiere = std::function<uint32_t(const QRect& ancre)>;
TChoixMatiere& PortChoixMatiere();
uint32_t ChoisirMatiere(const QRect& ancre);
// Several subjects at once (the extraction's criteria); tests put a stand-in.
using TChoixMatieres = std::function<std::vector<uint32_t>(const QRect& ancre)>;
TChoixMatieres& PortChoixMatieres();
std::vector<uint32_t> ChoisirMatieres(const QRect& ancre);

// The selection dialog set up for the kind (course checks on the sheet of
// the editing context); empty when cancelled.
std::vector<TypeRessourceChoisie> ChoisirRessourcesDansSelection(TypeGenreRessource genre, bool multi,
                                                                 const QRect& ancre);

// The plain list of the kind, without course figures (the general
// planning's): the name, and the head-count of rooms; the chosen resources,
// empty when cancelled.
std::vector<uint32_t> ChoisirRessourcesSimple(TypeGenreRessource genre, bool multi);

// The occupation of a room over the processing weeks as the occupation
// screens write it; the column stays blank until they give it.
std::function<std::string(uint32_t salle)>& PortTexteOccupationSalle();

// In an apprenticeship centre's base the teachers' hours are their yearly
// T1 total; the addition counts only a subject filed under the centre's
// family's "T1".
bool MatiereEnT1CFA(uint32_t matiere);

// The course a choice list's figures add to: the course sheet's one course
// when it holds exactly one that is not a father, 0 otherwise.
uint32_t CoursUniqueDeLaFiche();
// The minutes the course would bring the resource, shown as " + X" in the
// hours columns: the course being created, or the course sheet's one
// course; none otherwise.
std::optional<int64_t> MinutesAjout(uint32_t ressource);
// A figure of the hours columns, with " + " and the minutes the course
// would bring when there is one.
std::string TexteHeuresAvecAjout(const std::string& figure, uint32_t ressource);

// The weeks of the hours columns: the year's, or the user's period.
uint64_t SemainesDesHeures(bool annuel);
// The text of the hours column of teachers (occupation) or of classes, TD
// and options (hour volume), after the year or period choice of the list's
// menu.
std::string TexteColonneHeures(TypeGenreRessource genre);

// The column titles of the room list (the site column only with sites).
std::vector<std::string> TitresColonnesSalles(bool avecSites);
// The head-count cell of a room: its capacity (" - " for 0), or "Gr. (n)"
// for a room group unless the list is sorted by capacity.
std::string TexteCapaciteSalle(uint32_t salle, bool triParCapacite);
// How many more rooms of a room group the sheet's course can take (0 for a
// plain room). On the creation sheet: the group's rooms less the most rows
// of it in a week; on a sheet of courses, the most rooms for which some
// course still has a free week.
uint32_t OccurrencesDisponibles(const TypeFicheCours& fiche, uint32_t salle);
// An entered occurrence count: blanks removed, a text that is no number is
// 1; false (with the message to show) when above the rooms available.
bool LireOccurrences(const std::string& texte, uint32_t disponibles, uint32_t& valeur, std::string& refus);

// The subject whose hours the class list shows: the creation sheet's, else
// that of the course sheet's first course.
std::string MatiereDeReference();

// The rows of the resource kinds for the selection dialog, read from the
// resource table (installed at start unless a screen gave its own).
void InstallerArticlesRessources();

}  // namespace vt
