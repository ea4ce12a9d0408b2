#pragma once
// The site files that do not depend on one print: the static pages from
// their templates, the six data scripts and "_infos.xml", and the two
// indexes of published files read back from the kind folders.
//
// What the producer asks of the base (labels, modified weeks, period texts)
// comes through TypeSourceSite, so that the rules need no table: a resource
// the source does not know is left out of every script.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "foundation/calendar/TypeDomaine.h"
#include "publishing/rules/FichierGrille.h"

namespace vt {

VT_TEXTE(SupWebHeadTitle, "Emplois du temps")
VT_TEXTE(SupWebMetaDescription, "Emplois du temps publiés")
VT_TEXTE(SupWebMetaKeyWords, "emploi du temps, planning")
VT_TEXTE(SuWebEmploiDuTempsMaj, "Emplois du temps")
VT_TEXTE(SuWebMiseAJour, "Mise à jour le ")
VT_TEXTE(SupWebRechercheParMin, "Rechercher par :")
VT_TEXTE(SupWebChoisirPeriode, "Période :")
VT_TEXTE(SupWebSelecPeriode, "Sélectionnez une période")
VT_TEXTE(SupWebSignatureQuarloEmploi, "Emplois du temps publiés par VELTARO")
VT_TEXTE(SupWebSignatureUrlTitre, "Site de l'éditeur")
VT_TEXTE(SupWebSignatureQuarloEditeur, "Éditeur de VELTARO")

// One image or grid file found in a kind folder.
struct TypeFichierWeb {
  TypeGenreRessource genre = TypeGenreRessource::Professeur;  // of its folder
  uint32_t ressource = 0;
  std::string nom;          // without extension
  std::string libelle;      // entity-encoded, US-ASCII, line breaks as <BR/>
  std::string codePeriode;  // the last 13 characters of the name
  double dateFichier = 0;   // days since 30/12/1899, local time
  TypeDomaineHebdomadaire semaines{};  // an "S" name's weeks
  uint16_t mois = 0;                   // an "M" name's months, bit i - 1 for month i
  bool modifie = false;                // grid files only
  double cle1 = 0;
  double cle2 = 0;
};

// What the base gives the producer.
struct TypeSourceSite {
  // The resource's label for its folder's kind; empty when it is gone.
  std::function<std::optional<std::string>(TypeGenreRessource genre, uint32_t ressource)> libelle;
  // The weeks whose timetable changed since they were published.
  std::function<TypeDomaineHebdomadaire(uint32_t ressource)> semainesModifiees;
  // The weeks of a set of months within the base's 52 weeks.
  std::function<TypeDomaineHebdomadaire(uint16_t mois)> semainesDesMois;
  // The label of a period: a week domain, or a single month.
  std::function<std::string(const TypeDomaineHebdomadaire& semaines)> libelleSemaines;
  std::function<std::string(int32_t mois)> libelleMois;
};

// The texts written into the site, already as the site writes them.
struct TypeTextesSite {
  std::string version;  // four components
  std::string annee;    // four digits
  std::string date;     // today, short date format
  std::string titre, description, motsCles;
  std::string titrePage, miseAJour, rechercheParMin, choisirPeriode, selecPeriode;
  std::string signature, urlSite, urlTitre, editeur;
  std::array<std::string, 3> libelleGenre, choixGenre, selectionGenre;  // teachers, diplomas, rooms
};
// The texts from the language module, in US-ASCII with entities.
TypeTextesSite TextesSiteTraduits(std::string_view version, std::string_view annee, std::string_view date);

// A label as the scripts hold it: US-ASCII, entities, line breaks as
// "<BR/>", and the double quote and backslash as character references so
// that no text ends a script literal.
std::string TexteScript(std::string_view utf8);

// The index of the files of one extension in the kind folders, in the
// order (kind, label); a grid index also has the modified flags.
std::vector<TypeFichierWeb> LireIndex(std::string_view dossierSite, const TypeSourceSite& source, bool grilles,
                                      std::optional<TypeGenreRessource> seulGenre = std::nullopt);
// The modified grid files of one kind, without building the index.
int32_t NombreGrillesModifiees(std::string_view dossierSite, const TypeSourceSite& source,
                               TypeGenreRessource genre);
// The weeks of a file's period (the weeks of its months for months).
TypeDomaineHebdomadaire SemainesDuFichier(const TypeFichierWeb& f, const TypeSourceSite& source);

// The kind folder of a kind the site files (TD groups and options with the
// diplomas).
std::string DossierGenre(std::string_view dossierSite, TypeGenreRessource genre);

// Deletes a grid file of a kind folder with the images it lists (PNG, and
// the GIF of older sites); a name that is no plain file name deletes
// nothing. False when the grid file could not be deleted: its images are
// then kept.
bool SupprimerFichierGrille(std::string_view dossierSite, TypeGenreRessource genre, std::string_view nom);

// The whole file's bytes; false when it cannot be opened or read (a
// folder in its place).
bool LireFichierEntier(const std::string& chemin, std::string& octets);

// Which of the three kind folders exist.
std::array<bool, 3> DossiersPresents(std::string_view dossierSite);

std::string ScriptBandeau(const TypeTextesSite& t);
std::string ScriptGenre(const TypeTextesSite& t, const std::array<bool, 3>& presents);
std::string ScriptRessource(const TypeTextesSite& t, const std::array<bool, 3>& presents,
                            const std::vector<TypeFichierWeb>& images);
std::string ScriptPeriode(const TypeTextesSite& t, const std::vector<TypeFichierWeb>& images,
                          const TypeSourceSite& source);
// Each grid record with its file's content (images and footnotes).
std::string ScriptGrille(const std::vector<std::pair<TypeFichierWeb, TypeFichierGrille>>& grilles);
std::string ScriptSignature(const TypeTextesSite& t);

// The static pages, each tag replaced wherever it occurs.
std::string PageIndex(const TypeTextesSite& t);
// The page of a kind: teachers, diplomas or rooms.
std::string PageGenre(const TypeTextesSite& t, TypeGenreRessource genre);
std::string_view FeuilleStyle();
std::string_view FeuilleImpression();
std::string_view ScriptAffichage();

// The first file a production could not write, and the system's reason.
struct TypeEchecEcritureSite {
  std::string fichier;
  std::string cause;
};

// Writes every site file for the kind (whose folder it makes first); each
// file is written beside its name, and all are renamed together at the end
// (TRemplacementsFichiers). False with nothing written
// when the kind folder cannot be made; false too when a file could not be
// written. `echec`, when given, names the first file that failed (left
// empty when the kind folder could not be made).
bool GenererSite(std::string_view cheminIndex, TypeGenreRessource genre, const TypeTextesSite& textes,
                 const TypeSourceSite& source, TypeEchecEcritureSite* echec = nullptr);

}  // namespace vt
