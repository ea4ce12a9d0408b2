#pragma once
// What the protection dialog decides without a widget: the access list of
// users and user groups with their ticks, the protection merged over the
// listed courses or rooms, the tick shown for each entry, what a click on
// an entry or on the protected box does, and the access rights to add and
// remove on each item at validation.
//
// The ticks are advice: every change goes through the course and resource
// services, which check the modify right, the owner and the access list
// again, so a stale dialog never widens anyone's rights.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace vt {

// The state of an entry: untouched, ticked, ticked where protected, unticked.
enum : uint8_t { AccesIntact = 0, AccesCoche = 1, AccesCocheSiProtege = 2, AccesDecoche = 3 };
// The protection of the listed items: none listed, none protected, all, some.
enum : uint8_t { ProtectionAucunElement = 0, ProtectionAucune = 1, ProtectionTous = 2, ProtectionCertains = 3 };
// The choice made with the protected box: none, protect all, free all.
enum : uint8_t { ChoixAucun = 0, ChoixProteger = 1, ChoixLiberer = 3 };
// The tick drawn for an entry.
enum : uint8_t { CocheAucune = 0, CocheVerte = 1, CocheGrise = 2 };

struct TypeEntreeAcces {
  bool groupe = false;
  std::string nom;           // the group's name or the user's login
  uint32_t utilisateur = 0;  // the user's number, 0 for a group
  uint32_t numeroGroupe = 0;  // the group, or the user's group for this base
  uint8_t etat = AccesIntact;
  bool proprietaireSurProtege = false, accesSurProtege = false, sansAccesSurProtege = false;
  bool proprietaireSurLibre = false, accesSurLibre = false, sansAccesSurLibre = false;
};

// One listed course or room as the rules read it.
struct TypeElementProtege {
  uint32_t numero = 0;
  bool protege = false;
  uint32_t proprietaire = 0;
  std::set<uint32_t> utilisateursAvecAcces{};
  std::set<uint32_t> groupesAvecAcces{};
};

struct TypeEtatProtection {
  std::vector<TypeEntreeAcces> entrees;  // each group followed by its users
  uint8_t protectionCourante = ProtectionAucunElement;
  uint8_t choix = ChoixAucun;
  uint32_t proprietaire = 0;  // the chosen owner, 0 for none
  bool lectureSeule = false;
  bool creation = false;
  bool caseDecochee = false;  // the protected box is unchecked
  // The current user owns one of the items.
  bool utilisateurProprietaire = false;
};

// Each item brings 2 when protected, 1 when not; differing values give 3.
uint8_t FusionnerProtection(uint8_t courante, bool protege);
uint8_t ProtectionDesElements(const std::vector<TypeElementProtege>& elements);
// The list in order: each group of kind 1, then its users.
void OrdonnerEntrees(std::vector<TypeEntreeAcces>& entrees);
// The six flags of each entry from the listed items.
void MarquerEntrees(std::vector<TypeEntreeAcces>& entrees, const std::vector<TypeElementProtege>& elements);

uint8_t ProtectionEffective(const TypeEtatProtection& e);
// The display value of an untouched entry: 1 ticked, 2 not, 3 in part.
uint8_t ValeurAffichage(const TypeEtatProtection& e, const TypeEntreeAcces& entree);
uint8_t CocheEntree(const TypeEtatProtection& e, const TypeEntreeAcces& entree);

// A click on entry i (nothing when read-only or the box is unchecked); a
// group carries its users, an unticked user unticks its group.
void BasculerEntree(TypeEtatProtection& e, size_t i);
void DecocherTout(TypeEtatProtection& e);
// Everything unticked, then the owner's group ticked with its users.
void CocherGroupeDuProprietaire(TypeEtatProtection& e, const std::string& loginProprietaire);
// The choice from the box: 0 unchecked, 1 checked, 2 grayed.
uint8_t ChoixDepuisCase(uint8_t etatCase, uint8_t protectionCourante);
bool ListeUtilisateursVisible(uint8_t choix, uint8_t protectionCourante);
bool ModificationAValider(const TypeEtatProtection& e, bool proprietaireChange);

// The access rights to add and remove on one item. On an item being made
// (`creation`), every user ticked receives a right of his own.
struct TypeChangementsAcces {
  std::vector<uint32_t> utilisateursAjoutes, utilisateursRetires;
  std::vector<uint32_t> groupesAjoutes, groupesRetires;
  bool Vide() const {
    return utilisateursAjoutes.empty() && utilisateursRetires.empty() && groupesAjoutes.empty() &&
           groupesRetires.empty();
  }
};
TypeChangementsAcces ChangementsAcces(const TypeEtatProtection& e, const TypeElementProtege& element);

}  // namespace vt
