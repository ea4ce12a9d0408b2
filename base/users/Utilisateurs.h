#pragma once
// The people who may use the program: four tables kept in memory and saved
// together in the users file.
//
// - users: a login, a password, a display name, a kind and two permissions;
//   two accounts always exist, the supervisor "SPR" and the guest "INV";
// - user groups (profiles on screen): a name, a kind and a set of functional
//   rights (DroitsFonctionnels.h);
// - server profiles: this edition keeps one, "Bidon", the current profile;
// - assignments: the group of a user for a server profile (one at most).
//
// Each table is an Xi store whose handle is its current record (XiUtilisateurs
// and its siblings): operations named Chercher leave the cursor on what they
// found, operations that only look something up put it back. Every change is
// announced to the table's listeners and then, outside loading, written to
// the users file at once. Changes of server profiles are announced only.
//
// The users file holds four sections (server profiles, users, groups,
// assignments), each a version, a count, the last number issued, the records
// and an end marker; sections of older versions are read and written back in
// the current ones. A missing file is created with the default accounts and
// groups; an unreadable or damaged one is an error and is left as it is.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/users/DroitsFonctionnels.h"
#include "base/users/MotDePasse.h"
#include "foundation/object/ChaineCourte.h"
#include "foundation/text/LoginCrypte.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(GroupeUtilisateursAdministration, "Administration")
VT_TEXTE(GroupeUtilisateursModification, "Modification")
VT_TEXTE(GroupeUtilisateursConsultation, "Consultation")
VT_TEXTE(UtilisateurSupConstSuperviseur, "Superviseur")
VT_TEXTE(UtilisateurIn, "Invité")
VT_TEXTE(Utilisateurs_RS_FichierIllisible_S, "Le fichier des utilisateurs %s est illisible.")
VT_TEXTE(Utilisateurs_RS_FichierEndommage_S, "Le fichier des utilisateurs %s est endommagé ou d'une version ultérieure.")
VT_TEXTE(Utilisateurs_RS_FichierOccupe_S,
         "Le fichier des utilisateurs %s est en cours de modification par un autre programme.")
VT_TEXTE(Utilisateurs_RS_EcritureImpossible_S, "Impossible d'enregistrer le fichier des utilisateurs %s.")

// Kept here because the course tables and the protections store them.
enum class TypeEtatCours : uint8_t { EnEchec, Impose, Pose, APoser, NonPlacable };
enum class TypeProtectionAcces : uint8_t { AccesLibre, AccesProtege };

enum class TypeGenreUtilisateur : uint8_t { GU_Ordinaire, GU_Superviseur, GU_Invite };
enum class TypeGenreModif : uint8_t { GM_Creation, GM_Modification, GM_Suppression };

inline constexpr std::string_view LoginSuperviseur = "SPR";
inline constexpr std::string_view LoginInvite = "INV";
inline constexpr std::string_view NomProfilServeurParDefaut = "Bidon";

#pragma pack(push, 1)
// The first 91 bytes are the stored record.
struct TypeUtilisateur {
  uint32_t Numero;
  TypeChaineCourte32 Nom;
  TypeLoginCrypte Login;
  TypeMotDePasseCrypte MotDePasse;
  uint8_t MotDePasseModifiable;
  uint8_t AdministrateurPotentiel;
  TypeGenreUtilisateur Genre;  // in memory only: derived from the login
};
static_assert(sizeof(TypeUtilisateur) == 92);

struct TypeGroupeUtilisateurs {
  uint32_t Numero;
  TypeChaineCourte32 Nom;
  TypeGenreGroupeUtilisateurs Genre;
  TypeDroitsFonctionnels Droits;
  uint8_t DeconnexionAutomatique;
  int32_t DelaiDeconnexion;  // seconds
};
static_assert(sizeof(TypeGroupeUtilisateurs) == 75);

struct TypeProfilServeur {
  uint32_t Numero;
  TypeChaineCourte32 Nom;
  // Kept with the record and written back; this edition does not read it.
  // It opens with a 30-character short string, unique without case.
  uint8_t ParametresServeur[419];
};
static_assert(sizeof(TypeProfilServeur) == 456);

struct TypeAffectationUtilisateur {
  uint32_t Numero;
  uint32_t Profil;
  uint32_t Groupe;
  uint32_t Utilisateur;
};
static_assert(sizeof(TypeAffectationUtilisateur) == 16);
#pragma pack(pop)

// The handles: each points at its table's current record.
extern TypeUtilisateur* XiUtilisateurs;
extern TypeGroupeUtilisateurs* XiGroupesUtilisateurs;
extern TypeProfilServeur* XiProfilsServeurs;
extern TypeAffectationUtilisateur* XiAffectations;

// Index numbers (0 is the creation order).
inline constexpr int32_t IndexUtilisateurNumero = 1, IndexUtilisateurLogin = 2, IndexUtilisateurNom = 3;
inline constexpr int32_t IndexGroupeNumero = 1, IndexGroupeNom = 2, IndexGroupeGenre = 3;
inline constexpr int32_t IndexProfilNom = 1, IndexProfilNumero = 2, IndexProfilParametres = 3;
inline constexpr int32_t IndexAffectationNumero = 1, IndexAffectationProfilUtilisateur = 2,
                         IndexAffectationGroupe = 3, IndexAffectationUtilisateur = 4;

// ---- Module ---------------------------------------------------------------------

// Creates the four tables empty and clears the current user, the counters,
// the listeners, the after-defaults routines and the users file's name; the
// default group names are looked up again. The first use of the module does
// it by itself.
void DemarrerUtilisateurs();
// Frees the tables.
void TerminerUtilisateurs();

// Listeners get the kind of change, the record's number and the current
// record (nil for a deletion), in the order they subscribed.
using TypeNotifierChangementUtilisateurs = std::function<void(TypeGenreModif, uint32_t, const TypeUtilisateur*)>;
using TypeNotifierChangementGroupesUtilisateurs =
    std::function<void(TypeGenreModif, uint32_t, const TypeGroupeUtilisateurs*)>;
using TypeNotifierChangementProfilsServeurs = std::function<void(TypeGenreModif, uint32_t, const TypeProfilServeur*)>;
using TypeNotifierChangementAffectationsUtilisateurs =
    std::function<void(TypeGenreModif, uint32_t, const TypeAffectationUtilisateur*)>;
// Each answers a token for Desabonner.
uint32_t AbonnerUtilisateurs(TypeNotifierChangementUtilisateurs notifier);
uint32_t AbonnerGroupesUtilisateurs(TypeNotifierChangementGroupesUtilisateurs notifier);
uint32_t AbonnerProfilsServeurs(TypeNotifierChangementProfilsServeurs notifier);
uint32_t AbonnerAffectations(TypeNotifierChangementAffectationsUtilisateurs notifier);
void Desabonner(uint32_t jeton);

// Called after the defaults of each table were made at every load, with
// whether the table was empty once the file had been read.
using TypeApresDefauts = std::function<void(bool tableVide)>;
struct TypeRoutinesApresDefauts {
  TypeApresDefauts ProfilsServeurs, Utilisateurs, Groupes, Affectations;
};
void InstallerRoutinesApresDefauts(TypeRoutinesApresDefauts routines);
// The application's routines: the server profile "Bidon"; and, when the
// groups table was empty, a modification group and a consultation group with
// their kinds' default rights.
void CreerProfilServeurParDefaut(bool tableVide);
void CreerGroupesParDefautApplication(bool tableVide);

// The initial passwords of the supervisor and of the guest, given by the
// program's settings; both empty unless set.
void DefinirMotsDePasseInitiaux(std::string superviseur, std::string invite);

// The translated names of the default groups.
std::string NomGroupeAdministration();
std::string NomGroupeModification();
std::string NomGroupeConsultation();

// ---- Users ----------------------------------------------------------------------

// Frees the table (the current user is cleared) and creates it empty.
void CreerTableUtilisateurs();
// Zeroes, empty login and password, AdministrateurPotentiel 1, GU_Ordinaire.
void InitialiserUtilisateur(TypeUtilisateur& utilisateur);
// A new user with that login and the next number (taken even on failure);
// false for a login already used (without case). "SPR" may change his own
// password. The new user is current.
bool AjouterUtilisateur(std::string_view login);
// Name, login, password, MotDePasseModifiable and kind of the user with the
// record's number; AdministrateurPotentiel stays set for the supervisor and
// for whoever administers a server profile. False when the number is unknown
// or the login is another user's.
bool ModifierUtilisateur(const TypeUtilisateur& utilisateur);
// Deletes the current user and his assignments; saves when asked.
bool SupprimerUtilisateurCourant(bool enregistrer);
// Every user in creation order, "SPR" excepted when asked; always true.
bool SupprimerTousLesUtilisateurs(bool garderSuperviseur);
bool ChercherUtilisateur(uint32_t numero);
bool ChercherUtilisateurParLogin(const TypeLoginCrypte& login);
bool ChercherSuperviseur();

// The answers of a login check.
enum : int32_t { VLMP_Accepte = 0, VLMP_LoginInconnu = 1, VLMP_MotDePasseIncorrect = 2 };
// The login as typed (trimmed, without case) and the password as typed
// (without case, its first 12 characters); the code tells why it failed.
bool VerifierLoginMotDePasse(std::string_view login, std::string_view motDePasse, int32_t& code);

// Calls the routine for every user in creation order, the user being
// current, until it answers true; answers that.
bool ParcourirUtilisateurs(const std::function<bool()>& routine);
// The login of a record (the empty login when there is none).
TypeLoginCrypte LoginDeLArticle(uint32_t article);
// The record of the user whose login is exactly that text (case counts); 0 when none.
uint32_t ArticleDeLoginExact(std::string_view login);
// The kind of the user under the cursor.
bool EstSuperviseur();
bool EstInvite();

// ---- The current user -----------------------------------------------------------

// Keeps the login; the number is that login's user while the users table has
// records, else 0.
void DefinirUtilisateurCourant(const TypeLoginCrypte& login);
void DefinirLoginCourant(std::string_view login);
void EffacerUtilisateurCourant();
TypeLoginCrypte LireLoginCourant();
std::string LoginCourant();
uint32_t NumeroUtilisateurCourant();
// A number that changes at every change of what the rights of the logged-in
// user are derived from: a record of the four tables written, added or
// deleted, a table made or freed, the current user or server profile set,
// the module started or ended. Equal numbers mean none of these happened in
// between; the tables are written here only, so nothing escapes it.
uint64_t GenerationUtilisateurs();
bool UtilisateurCourantEstSuperviseur();
bool UtilisateurCourantEstAdministrateur();
bool LoginEstAdministrateur(const TypeLoginCrypte& login);
// The current server profile exists and the user under the cursor may
// change data in it.
bool PeutModifierDansProfilCourant();

// The number of the server profile "Bidon", set when the main window shows.
uint32_t NumeroProfilCourant();
void DefinirNumeroProfilCourant(uint32_t numero);
// The login the login dialog proposes: "SPR" at first, then each login that succeeded.
std::string LoginPropose();
void DefinirLoginPropose(std::string login);
// Whether the logged-in user may change his own password (read by the menus).
bool MotDePasseModifiableCourant();
void DefinirMotDePasseModifiableCourant(bool modifiable);

// ---- Groups ---------------------------------------------------------------------

// Frees the table and creates it empty; the first administration group is
// looked up again.
void CreerTableGroupesUtilisateurs();
// The current group record: GG_Modification, every right, a delay of 900 s.
void InitialiserGroupeUtilisateurs();
// A new group with the defaults, the next number and that name (cut at 32).
bool AjouterGroupeUtilisateurs(std::string_view nom);
// The record as it is (its number included); false for a duplicate name or number.
bool AjouterGroupeUtilisateursDepuis(const TypeGroupeUtilisateurs& groupe);
// Every field but the number, over the group with that number.
bool ModifierGroupeUtilisateurs(const TypeGroupeUtilisateurs& groupe);
// Deletes the current group and its assignments; saves when asked.
bool SupprimerGroupeUtilisateursCourant(bool enregistrer);
void SupprimerTousLesGroupesUtilisateurs();
// Of the group under the cursor.
bool EstGroupeAdministration();
bool GroupeUtilisateursInutilise();
bool ChercherGroupeUtilisateursParNumero(uint32_t numero);
bool ChercherGroupeUtilisateursParNom(std::string_view nom);
bool ChercherPremierGroupeAdministration();

// ---- Server profiles ------------------------------------------------------------

void CreerTableProfilsServeurs();
void InitialiserProfilServeur(TypeProfilServeur& profil);
// The record with the next number; false for a duplicate name or key.
bool AjouterProfilServeur(const TypeProfilServeur& profil);
void SupprimerTousLesProfilsServeurs();
bool ChercherProfilServeurParNom(std::string_view nom);
bool ChercherProfilServeurParNumero(uint32_t numero);

// ---- Assignments ----------------------------------------------------------------

void CreerTableAffectations();
// The group and the user must exist, and a user put in an administration
// group must be a potential administrator. An addition takes the next number;
// the pair (profile, user) must be new.
bool AjouterAffectationUtilisateur(const TypeAffectationUtilisateur& affectation);
bool ModifierAffectationUtilisateur(const TypeAffectationUtilisateur& affectation);
bool SupprimerAffectationCourante(bool enregistrer);
void SupprimerToutesLesAffectations();
bool ChercherAffectationParNumero(uint32_t numero);
bool ParcourirAffectations(const std::function<bool()>& routine);
// Puts the user in the group for the profile: changes his assignment or adds
// one. The assignments cursor is put back.
bool AffecterUtilisateur(uint32_t utilisateur, uint32_t groupe, uint32_t profil);
// The group of the user under the cursor for the profile (the supervisor's is
// the first administration group); the groups table is left on it.
bool ChercherGroupeUtilisateurCourant(uint32_t profil);
bool ChercherGroupeUtilisateur(uint32_t utilisateur, uint32_t profil);
bool ChercherGroupeDeLogin(const TypeLoginCrypte& login, uint32_t profil);
// Empty when none; the groups cursor is put back.
std::string NomGroupeUtilisateurDeLogin(const TypeLoginCrypte& login, uint32_t profil);

// Of the user under the cursor (the supervisor passes them all).
bool EstAdministrateurDuProfil(uint32_t profil);
bool PeutModifierDansProfil(uint32_t profil);
bool AccedeAuProfil(uint32_t profil);
bool EstAdministrateurDUnProfil();
bool AUneAffectation();

// ---- The users file ---------------------------------------------------------------

// The default place: the user's configuration folder ($XDG_CONFIG_HOME, else
// ~/.config), then the maker's folder and the program's, "Veltaro2009.Profils".
std::string NomFichierUtilisateursParDefaut();
// The file that loading reads and every change writes; none at first, and
// then nothing is written.
void DefinirNomFichierUtilisateurs(std::string nom);
std::string NomFichierUtilisateurs();

// The upgrade of the rights of groups read from older sections.
using TypeMiseAJourDroits = void (*)(int32_t version, TypeDroitsFonctionnels& droits,
                                     TypeGenreGroupeUtilisateurs genre);
// Reads the users file (a missing one reads as empty), makes the defaults and
// writes the file back in the current versions. Raises EExceptionLectureFichier
// for a file that cannot be read or is damaged (nothing is changed then) and
// EExceptionEcritureFichier when it cannot be written.
void ChargerFichierUtilisateurs(TypeMiseAJourDroits miseAJour);
// The same from the bytes of a users file, without writing anything; the
// name is for the messages.
void LireBaseUtilisateurs(std::string_view octets, TypeMiseAJourDroits miseAJour, const std::string& nom = {});
// The bytes of the users file in the current versions.
std::string EcrireBaseUtilisateurs();
// Writes the users file (owner-only); nothing while loading or without a
// name. Raises EExceptionEcritureFichier on failure.
void EnregistrerFichierUtilisateurs();
// Replaces every user but the supervisor, and every group, server profile and
// assignment, by those of a saved users file, then writes the users file.
void RestaurerFichierUtilisateurs(const std::string& source, TypeMiseAJourDroits miseAJour);

// Defaults made at every load: the accounts "SPR" and "INV" when missing,
// and an administration group.
void CreerUtilisateursParDefaut(bool tableVide);
void CreerGroupesParDefaut(bool tableVide);

}  // namespace vt
