/*
 * Keeps one selection record per list genre in a static array and refreshes the current display
 * with its help. NoterSelectionListe writes a record; a refresh that does not follow the rows
 * freezes the retained items, reloads the list, selects them again and notes what the list then
 * reports. The main window is reached through the callbacks of PortAffichageCourant, each tested
 * before it is called.
 */
#include "ui/lists/tabs/InfosListes.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/ressources/RelationRessources.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"

namespace vt {

namespace {

std::array<TInfosListe, NombreGenresListe>& Infos() {
  static std::array<TInfosListe, NombreGenresListe> infos;
  return infos;
}

bool& Suivre() {
  static bool suivre = true;
  return suivre;
}

bool ListeDeLiens(uint8_t genre) { return genre == 3 || genre == 4 || genre == 6 || genre == 7; }

}  // namespace

TInfosListe& InfosListe(uint8_t genre) { return Infos()[genre < NombreGenresListe ? genre : 0]; }

bool SuivreSelectionListe() { return Suivre(); }

void ViderInfosListes() { Infos().fill({}); }

uint32_t ElementDeLaListe(uint8_t genre, uint32_t item) {
  return ListeDeLiens(genre) ? TRelationRessources::Ressource2(item) : item;
}

void NoterSelectionListe(uint8_t genre, std::vector<uint32_t> selection) {
  // The sort must come first, as std::unique drops neighbours only: 7, 3, 7 is stored as 3, 7. The
  // current element thus comes from the smallest number, not from the first row picked.
  std::sort(selection.begin(), selection.end());
  selection.erase(std::unique(selection.begin(), selection.end()), selection.end());
  TInfosListe& infos = InfosListe(genre);
  infos.Selection = std::move(selection);
  if (Suivre()) infos.SelectionRetenue = infos.Selection;
  // While the selection is followed both lists are equal, so an empty selection gives 0; the
  // retained items serve here only when following is off.
  const std::vector<uint32_t>& source = infos.Selection.empty() ? infos.SelectionRetenue : infos.Selection;
  infos.ElementCourant = source.empty() ? 0 : ElementDeLaListe(genre, source.front());
}

uint8_t GenreListeDeRessource(TypeGenreRessource genre) {
  switch (genre) {
    case TypeGenreRessource::Professeur: return 3;
    case TypeGenreRessource::Groupe: return 6;
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option: return 4;
    case TypeGenreRessource::Salle: return 7;
  }
  return 0;
}

// Not an exact inverse of GenreListeDeRessource: TD and Option both give 4, but 4 comes back as
// Classe.
TypeGenreRessource GenreRessourceDeListe(uint8_t genreListe) {
  switch (genreListe) {
    case 4: return TypeGenreRessource::Classe;
    case 6: return TypeGenreRessource::Groupe;
    case 7: return TypeGenreRessource::Salle;
    default: return TypeGenreRessource::Professeur;
  }
}

TPortAffichageCourant& PortAffichageCourant() {
  static TPortAffichageCourant port;
  return port;
}

void ActualiserAffichageCourant(bool avecListe, bool suivreSelection, bool actualiserFiche, int32_t codeFiche) {
  SaisieEnCours(false);
  const auto& fiche = PortAffichageCourant().ActualiserFiche;
  IAffichageListe* liste = AffichageListeCourant();
  const int32_t genre = liste ? liste->GenreListe() : 0;
  // A list of genre 0 counts as no list: the sheet is then refreshed with codeFiche whatever
  // actualiserFiche says.
  if (avecListe && genre > 0) {
    // The retained selection is not overwritten while the list is reloaded
    // without following its rows.
    const bool avant = std::exchange(Suivre(), suivreSelection);
    liste->Actualiser(suivreSelection);
    if (!suivreSelection) {
      liste->SelectionnerElements(InfosListe(uint8_t(genre)).SelectionRetenue);
      // Noted while following is still off, so items the list could not select again leave
      // Selection but stay in SelectionRetenue.
      NoterSelectionListe(uint8_t(genre), liste->LireSelection());
    }
    // The former value goes back, not simply true, so a refresh nested in another keeps the outer
    // one's setting.
    Suivre() = avant;
    if (actualiserFiche && fiche) fiche(1);
    return;
  }
  if (fiche) fiche(codeFiche);
}

void RedisposerAffichageCourant() {
  SaisieEnCours(false);
  if (const auto& redisposer = PortAffichageCourant().Redisposer) redisposer();
}

TypeGenreFamilles GenreFamilleDeOnglet(const std::string& nomOnglet, bool affichageModules) {
  if (nomOnglet == "MATIERES") return GF_Matieres;
  if (nomOnglet == "MODULESCURSUS") return affichageModules ? GF_Modules : GF_Cursus;
  if (nomOnglet == "PROFESSEURS") return GF_Professeurs;
  if (nomOnglet == "CLASSES") return GF_Classes;
  if (nomOnglet == "SALLES") return GF_Salles;
  if (nomOnglet == "ETUDIANTS") return GF_Eleves;
  return GF_Professeurs;
}

bool& AffichageModulesPresent() {
  static bool present = false;
  return present;
}

TypeGenreFamilles GenreFamilleDeOngletCourant() {
  const auto& nom = PortAffichageCourant().NomOngletCourant;
  return GenreFamilleDeOnglet(nom ? nom() : std::string(), AffichageModulesPresent());
}

}  // namespace vt
