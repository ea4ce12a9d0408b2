#pragma once
// The other lists of the parameter-list edition dialog: weightings (mode 2),
// civilities (mode 3) and kinds of establishment (mode 4). Each list is a
// column of names; the dialog creates, renames and deletes through the
// port of its mode, which the screen owning the list fills (the weightings
// belong to the curriculum screens).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"

namespace vt {

namespace parametres {
VT_TEXTE(SupConstNouvelle1, "Nouvelle")
VT_TEXTE(SupConstCivilites2, "Civilités")
VT_TEXTE(SupConstPonderations2, "Pondérations")
VT_TEXTE(EcrEditionNouveauPonderationCliquez, "Cliquez ici pour créer une nouvelle pondération")
VT_TEXTE(EcrEditionNouveauCiviliteCliquez, "Cliquez ici pour créer une nouvelle civilité")
VT_TEXTE(EcrEdition_RS_TitreGenreEtablissement, "Type d'etablissement")
VT_TEXTE(EcrEdition_RS_SuppressionGenreEtabImpossible, "C'est un genre par défaut ou un genre encore référencé")
VT_TEXTE(EcrEdition_RS_GenreEtablissementParDefaut, "C'est un genre par défaut.")
VT_TEXTE(SupEditeModificationImpossible, "Modification impossible")
VT_TEXTE(SupAffCiviliteCiviliteParDefaut, "La civilité par défaut ne peut pas être modifiée.")
}  // namespace parametres

inline constexpr uint8_t ModePonderations = 2, ModeCivilites = 3, ModeGenresEtablissement = 4;

struct TypeParametreListe {
  uint32_t numero = 0;
  std::string nom;
  bool predefini = false;
};

struct TypePortListeParametres {
  // The rows in name order.
  std::function<std::vector<TypeParametreListe>()> Lister;
  std::function<bool(const std::string& nom)> Creer;
  std::function<bool(uint32_t numero, const std::string& nom)> Renommer;
  // Asks the user when the list's own rule wants it; true when deleted.
  std::function<bool(const std::vector<uint32_t>& numeros)> Supprimer;
  // Still referenced somewhere (kinds of establishment).
  std::function<bool(uint32_t numero)> Utilise;
};
// Modes 2 to 4; any other mode answers an empty port.
TypePortListeParametres& PortListeParametres(uint8_t mode);

// What the dialog of a mode shows: its caption, the creation row's texts,
// the column width and the longest name the entry takes.
struct TypePresentationListe {
  std::string titre, nouveau, nouveauLong;
  int32_t largeur = 0;
  int32_t longueur = 0;
};
TypePresentationListe PresentationListe(uint8_t mode);

// The name typed on a row: creates (no row) or renames, a kind of
// establishment cut to its 25 stored characters. A refusal is said (a
// predefined kind of establishment, otherwise the name already listed).
bool SaisirNomParametre(uint8_t mode, const TypeParametreListe* ligne, const std::string& texte);
// The selected rows deleted; a kind of establishment one at a time, the
// first selected, refused when predefined or still referenced.
bool SupprimerParametres(uint8_t mode, const std::vector<TypeParametreListe>& selection);

}  // namespace vt
