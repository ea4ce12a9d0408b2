#pragma once
// Course typologies as every screen shows and edits them: the display name
// (the predefined ones translated), the stored name of a typed or imported
// one, the duration and structure texts, the change of structure with its
// refusals, and the deletion of typologies with its confirmations. Reads
// and changes go through TypePortTypologies; tests fill it with fakes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "domain/sites/SingletonSites.h"
#include "foundation/text/Textes.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {

VT_TEXTE(SupAffTypologieCoursSelectionnee, "la typologie sélectionnée ?")
VT_TEXTE(SupAffTypologieCoursSelectionnees, "les typologies sélectionnées ?")
VT_TEXTE(SupAffTypologieCoursUnTypoSur, "Une typologie sur")
VT_TEXTE(SupAffTypologieCoursTyposSur, "typologies sur")
VT_TEXTE(SupAffTypologieCoursSuppressionImpossibleDefaut, "Une typologie prédéfinie ne peut pas être supprimée.")
VT_TEXTE(SupAffTypologieCoursTypoUtilisee, "Cette typologie est utilisée.")
VT_TEXTE(SupAffTypologieCoursTyposUtilisees, "Ces typologies sont utilisées.")
VT_TEXTE(SupEditeSuppressionImpossible, "Suppression impossible")
VT_TEXTE(SupAffTypologieCoursTypeUtiliseDansModulesEtCursus,
         "Une typologie utilisée dans des modules ou des cursus doit garder une structure.")
VT_TEXTE(SupAffTypologieCoursModificationImpossible, "Modification impossible")
VT_TEXTE(SupAffTypologieCoursModificationPartielle, "Modification partielle")
VT_TEXTE(EcrEtatModifImpossibleDefaut, "Une typologie prédéfinie ne peut pas être renommée.")
inline const TChaineRessource Typologies_NomDejaDansLaListe{"SupConstCe_nom_est_déjà_dans_la_liste.10",
                                                           "Ce nom est déjà dans la liste."};

// The display name from the stored one: a predefined typology is shown in
// the user's language; "Aucun" shows blank when asked.
std::string LibelleTypologieNom(const std::string& stocke, bool predefinie, bool blancPourAucun);
// The stored name of a typed or imported name: the translated name of
// "Cours", "TD", "TP" or "Option", in any case, gives the fixed name.
std::string NomStockeTypologie(const std::string& saisi);
std::string TexteStructureTypologie(TypeStructureTypologie structure);
// The duration in places written as hours (twice the places, in half places).
std::string TexteDureeTypologie(int32_t duree);

// Why a typology cannot go: 0 it can, 1 predefined, 2 used. The question
// before a deletion is the lists' shared one (its box through the dialog
// hook).
// One typology as its lists show it.
struct TypeTypologieListee {
  uint32_t numero = 0;
  std::string nom;  // stored name
  uint32_t couleur = 0;
  int32_t duree = 0;
  TypeStructureTypologie structure = TypeStructureTypologie::ST_Aucune;
  bool predefinie = false;
};

struct TypePortTypologies {
  std::function<uint8_t(uint32_t typologie)> RaisonNonSupprimable;
  std::function<bool(uint32_t typologie)> UtiliseeParModulesOuCursus;
  std::function<bool(const std::vector<uint32_t>& typologies)> Supprimer;
  std::function<bool(uint32_t typologie, TypeStructureTypologie structure)> ModifierStructure;
  std::function<void(const std::string& texte, const std::string& titre)> Informer;
  std::function<void()> SignalerModificationBase;
  // The typologies in the order of their names.
  std::function<std::vector<TypeTypologieListee>()> Lister;
  // The structure of "Aucun" when it exists, else the diploma's.
  std::function<TypeStructureTypologie()> StructureCreation;
  // Services: false when refused (a name already taken, a predefined one).
  std::function<bool(const std::string& nom, TypeStructureTypologie structure)> Creer;
  std::function<bool(uint32_t typologie, const std::string& nom)> ModifierNom;
  std::function<bool(uint32_t typologie, uint32_t couleur)> ModifierCouleur;
  std::function<bool(uint32_t typologie, int32_t duree)> ModifierDuree;
  // The pickers, false when given up: a colour from the colour dialog, a
  // duration in places, a structure (0 none to 3 option).
  std::function<bool(uint32_t& couleur)> ChoisirCouleur;
  std::function<bool(int32_t& duree)> ChoisirDuree;
  std::function<bool(int32_t& structure)> ChoisirStructure;
  // Consultation only: the lists show and change nothing.
  std::function<bool()> Consultation;
  std::function<void()> ActualiserAffichageCourant;
};
TypePortTypologies& PortTypologies();

// True when the deletion was confirmed and at least one typology went, so
// that the list is read again after a partial refusal; only the deletable
// ones go, and those the service refused are named to the user.
bool SupprimerTypologies(const std::vector<uint32_t>& typologies);
// The structure given to each typology; "none" is refused on those used by
// modules or cursus. True when some changed.
bool ChoisirStructureTypologies(const std::vector<uint32_t>& typologies, TypeStructureTypologie structure);
// The duration of the chosen row given to each typology; true when some
// changed.
bool ChoisirDureeTypologies(const std::vector<uint32_t>& typologies, int32_t duree);
// A validated name entry: on typology 0 (the creation row) a creation, else
// a renaming. A predefined typology and a name already taken are refused
// with their message; an empty trimmed name changes nothing. True when the
// base changed.
bool SaisirNomTypologie(const TypeTypologieListee* typologie, const std::string& saisi);
// A new colour for the typology, through the colour picker.
bool ChoisirCouleurTypologie(const TypeTypologieListee& typologie);

// Where a typology cell puts its text and its colour marker, in cell
// coordinates with right and bottom excluded. Kind 0 and 1 for text on the
// left, 2 for centred text. The rectangle is the drawing rectangle of the
// domain (domain/sites/SingletonSites.h).
struct TypeGeometrieTypologie {
  TypeRectangle texte, marque;
  bool garderFormat = true;  // the text fits: its format flags stay
};
TypeGeometrieTypologie GeometrieCelluleTypologie(const TypeRectangle& cellule, int32_t largeurTexte, uint8_t genre);

}  // namespace vt
