#include "base/users/Utilisateurs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "database/bases/NetFichier.h"
#include "database/xi/Xi.h"
#include "foundation/services/DossiersApplication.h"
#include "foundation/services/ExceptionsNet.h"
#include "foundation/text/Collation.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Cp1252.h"
#include "foundation/text/Fichiers.h"
#include "foundation/text/Format.h"

namespace vt {

TypeUtilisateur* XiUtilisateurs = nullptr;
TypeGroupeUtilisateurs* XiGroupesUtilisateurs = nullptr;
TypeProfilServeur* XiProfilsServeurs = nullptr;
TypeAffectationUtilisateur* XiAffectations = nullptr;

static_assert(offsetof(TypeUtilisateur, Login) == 37 && offsetof(TypeUtilisateur, MotDePasse) == 73 &&
              offsetof(TypeUtilisateur, AdministrateurPotentiel) == 90);
static_assert(offsetof(TypeGroupeUtilisateurs, Droits) == 38 && offsetof(TypeGroupeUtilisateurs, DelaiDeconnexion) == 71);

namespace {

// Counts the changes of what the rights are derived from; it never goes back,
// not even when the module starts afresh, so that no number seen before a
// restart can be seen again after it.
constinit uint64_t generation = 0;
void Changement() noexcept { ++generation; }

// The stored record of a user: the memory one without its kind.
constexpr size_t TailleUtilisateurStocke = offsetof(TypeUtilisateur, Genre);

// Section versions written, and end markers.
constexpr uint32_t VersionProfils = 4, VersionUtilisateurs = 10, VersionGroupes = 9, VersionAffectations = 1;
constexpr uint32_t FinProfils = 555, FinUtilisateurs = 666, FinGroupes = 666, FinAffectations = 555;

template <class F>
struct TAbonnes {
  std::vector<std::pair<uint32_t, F>> liste;
};

struct TEtatUtilisateurs {
  bool demarre = false;
  uint32_t dernierUtilisateur = 0, dernierGroupe = 0, dernierProfil = 0, derniereAffectation = 0;
  TypeLoginCrypte loginCourant{};
  uint32_t numeroCourant = 0;
  uint32_t profilCourant = 0;
  std::string loginPropose{LoginSuperviseur};
  bool motDePasseModifiable = false;
  std::string nomAdministration, nomModification, nomConsultation;
  uint32_t groupeAdministration = 0;  // a cache: checked before use
  bool chargement = false;
  std::string nomFichier;
  std::string motDePasseSuperviseur, motDePasseInvite;
  TypeRoutinesApresDefauts routines;
  uint32_t dernierJeton = 0;
  TAbonnes<TypeNotifierChangementUtilisateurs> abonnesUtilisateurs;
  TAbonnes<TypeNotifierChangementGroupesUtilisateurs> abonnesGroupes;
  TAbonnes<TypeNotifierChangementProfilsServeurs> abonnesProfils;
  TAbonnes<TypeNotifierChangementAffectationsUtilisateurs> abonnesAffectations;
  // A change of the file in progress: the lock on its folder (-1 when none)
  // and how many changes nest in it.
  int verrou = -1;
  int modifications = 0;
  // The bytes of the file as this program last read or wrote them: other
  // bytes mean another program changed it.
  std::string octetsConnus;
  TypeMiseAJourDroits miseAJour = nullptr;
  // The last login found in the table, as given and as its record held it,
  // with that record: every stamp of a course asks for the current user's
  // number, and finding a login unscrambles every login the search meets.
  // Each scrambling of a login gives other bytes, so the clear text of the
  // record's login is kept too: a login scrambled anew is known by it.
  struct {
    TypeLoginCrypte demande{}, stocke{};
    std::string clair;
    uint32_t article = 0;
  } dernierLogin;
};

void DetruireTables() {
  XiDetruire(XiUtilisateurs);
  XiDetruire(XiGroupesUtilisateurs);
  XiDetruire(XiProfilsServeurs);
  XiDetruire(XiAffectations);
  Changement();
}

TEtatUtilisateurs& EtatUtilisateurs() {
  // The tables go at the end of the program, after the state.
  static struct TFin {
    ~TFin() { DetruireTables(); }
  } fin;
  static TEtatUtilisateurs etat;
  return etat;
}

TEtatUtilisateurs& E() {
  if (!EtatUtilisateurs().demarre) DemarrerUtilisateurs();
  return EtatUtilisateurs();
}

// ---- Changes of the file --------------------------------------------------------------

bool CommencerModification(bool relire);
void FinirModification();

// A change of the users file, from the reading of the tables to the writing
// of the file, made as one step among programs: the file is held under an
// exclusive lock, and what another program wrote is read first (when
// relire), so that neither program's change is lost. Changes nest; nothing
// is done while loading or without a file.
class TModificationFichier {
 public:
  explicit TModificationFichier(bool relire = true) : actif_(CommencerModification(relire)) {}
  ~TModificationFichier() {
    if (actif_) FinirModification();
  }
  TModificationFichier(const TModificationFichier&) = delete;
  TModificationFichier& operator=(const TModificationFichier&) = delete;

 private:
  bool actif_;
};

// ---- Table helpers ------------------------------------------------------------------

// Puts a cursor back where it was when the scope ends.
class TPositionSauvee {
 public:
  explicit TPositionSauvee(void* xi) : xi_(xi) { XiEmpiler(xi_); }
  ~TPositionSauvee() { XiDepiler(xi_); }
  TPositionSauvee(const TPositionSauvee&) = delete;
  TPositionSauvee& operator=(const TPositionSauvee&) = delete;

 private:
  void* xi_;
};

template <class R>
uint32_t ArticleParNumero(R* xi, int32_t index, uint32_t numero) {
  if (numero == 0) return 0;
  R cle{};
  cle.Numero = numero;
  return XiTrouverEgal(xi, index, &cle);
}

uint32_t ArticleDuLogin(const TypeLoginCrypte& login) {
  TypeUtilisateur cle{};
  cle.Login = login;
  return XiTrouverEgal(XiUtilisateurs, IndexUtilisateurLogin, &cle);
}

uint32_t ArticleAffectation(uint32_t profil, uint32_t utilisateur) {
  TypeAffectationUtilisateur cle{};
  cle.Profil = profil;
  cle.Utilisateur = utilisateur;
  return XiTrouverEgal(XiAffectations, IndexAffectationProfilUtilisateur, &cle);
}

template <class R>
bool LireArticle(const R* xi, uint32_t article, R& r) {
  return article != 0 && XiLireDans(xi, article, &r);
}

template <class R>
bool ChercherArticle(R* xi, uint32_t article) {
  return article != 0 && XiLire(xi, article);
}

// The record numbers of a table in the order of an index.
std::vector<uint32_t> Articles(const void* xi, int32_t index) {
  std::vector<uint32_t> articles;
  const uint32_t n = XiNombre(xi);
  articles.reserve(n);
  for (uint32_t rang = 1; rang <= n; ++rang) articles.push_back(XiArticleDeRang(xi, rang, index));
  return articles;
}

template <class F>
uint32_t Abonner(TAbonnes<F>& abonnes, F notifier) {
  uint32_t jeton = ++EtatUtilisateurs().dernierJeton;
  abonnes.liste.emplace_back(jeton, std::move(notifier));
  return jeton;
}

template <class F>
bool RetirerAbonne(TAbonnes<F>& abonnes, uint32_t jeton) {
  return std::erase_if(abonnes.liste, [&](const auto& a) { return a.first == jeton; }) > 0;
}

// A listener may subscribe or leave while it is told: the list told is the one of the start.
template <class F, class R>
void Notifier(const TAbonnes<F>& abonnes, TypeGenreModif genre, uint32_t numero, const R* courant) {
  const auto liste = abonnes.liste;
  for (const auto& [jeton, notifier] : liste) notifier(genre, numero, courant);
}

void Enregistrer(bool demande) {
  if (demande && !E().chargement) EnregistrerFichierUtilisateurs();
}

std::string ClairDe(const TypeLoginCrypte& login) { return LoginCrypteVersChaine(login); }

// The record added from the buffer, or false with the buffer cleared.
template <class R>
bool Inserer(R* xi) {
  const bool ajoute = XiAjouter(xi);
  Changement();
  if (ajoute) return true;
  std::memset(static_cast<void*>(xi), 0, sizeof(R));
  return false;
}

// The change of the record in the buffer kept, or the record read again when
// the store refuses it (or `refus` holds); kept, the subscribers are told and
// the file saved.
template <class R, class F>
bool GarderModification(R* xi, const TAbonnes<F>& abonnes, uint32_t numero, bool refus = false) {
  const bool modifie = !refus && XiModifier(xi);
  Changement();
  if (!modifie) {
    XiRelire(xi);
    return false;
  }
  Notifier(abonnes, TypeGenreModif::GM_Modification, numero, xi);
  Enregistrer(true);
  return true;
}

// Deletes the record under the cursor (the one under it, found again by its
// number once the file is read anew), tells the subscribers, then runs
// `apres(numero)` for what went with the record, and saves the file when asked.
template <class R, class F, class A>
bool SupprimerArticleCourant(R* xi, int32_t indexNumero, const TAbonnes<F>& abonnes, bool enregistrer, A apres) {
  const uint32_t numeroCourant = XiArticleCourant(xi) != 0 ? xi->Numero : 0;
  TModificationFichier modification;
  if (numeroCourant == 0 || !ChercherArticle(xi, ArticleParNumero(xi, indexNumero, numeroCourant))) return false;
  if (XiArticleCourant(xi) == 0) return false;
  const uint32_t numero = xi->Numero;
  const bool supprime = XiSupprimer(xi);
  Changement();
  if (!supprime) return false;
  Notifier(abonnes, TypeGenreModif::GM_Suppression, numero, static_cast<const R*>(nullptr));
  apres(numero);
  Enregistrer(enregistrer);
  return true;
}

void Creer(TypeUtilisateur*& xi) {
  XiDetruire(xi);
  XiCreer(xi, 0, sizeof(TypeUtilisateur), 3);
  Changement();
  XiDeclarerIndex(xi, IndexUtilisateurNumero, 1, true);
  XiDeclarerChampIndex(xi, IndexUtilisateurNumero, 1, &xi->Numero, 4, ComparerCardinal);
  XiDeclarerIndex(xi, IndexUtilisateurLogin, 1, true);
  XiDeclarerChampIndex(xi, IndexUtilisateurLogin, 1, &xi->Login, sizeof xi->Login, ComparerLoginsCryptes);
  XiDeclarerIndex(xi, IndexUtilisateurNom, 1, false);
  XiDeclarerChampIndex(xi, IndexUtilisateurNom, 1, &xi->Nom, sizeof xi->Nom, ComparerChainesCourtesSansCasse);
}

void Creer(TypeGroupeUtilisateurs*& xi) {
  XiDetruire(xi);
  XiCreer(xi, 0, sizeof(TypeGroupeUtilisateurs), 3);
  Changement();
  XiDeclarerIndex(xi, IndexGroupeNumero, 1, true);
  XiDeclarerChampIndex(xi, IndexGroupeNumero, 1, &xi->Numero, 4, ComparerCardinal);
  XiDeclarerIndex(xi, IndexGroupeNom, 1, true);
  XiDeclarerChampIndex(xi, IndexGroupeNom, 1, &xi->Nom, sizeof xi->Nom, ComparerChainesCourtesSansCasse);
  XiDeclarerIndex(xi, IndexGroupeGenre, 1, false);
  XiDeclarerChampIndex(xi, IndexGroupeGenre, 1, &xi->Genre, 1, ComparerByte);
}

void Creer(TypeProfilServeur*& xi) {
  XiDetruire(xi);
  XiCreer(xi, 0, sizeof(TypeProfilServeur), 3);
  Changement();
  XiDeclarerIndex(xi, IndexProfilNom, 1, true);
  XiDeclarerChampIndex(xi, IndexProfilNom, 1, &xi->Nom, sizeof xi->Nom, ComparerChainesCourtesSansCasse);
  XiDeclarerIndex(xi, IndexProfilNumero, 1, true);
  XiDeclarerChampIndex(xi, IndexProfilNumero, 1, &xi->Numero, 4, ComparerCardinal);
  XiDeclarerIndex(xi, IndexProfilParametres, 1, true);
  XiDeclarerChampIndex(xi, IndexProfilParametres, 1, xi->ParametresServeur, 31, ComparerChainesCourtesSansCasse);
}

void Creer(TypeAffectationUtilisateur*& xi) {
  XiDetruire(xi);
  XiCreer(xi, 0, sizeof(TypeAffectationUtilisateur), 4);
  Changement();
  XiDeclarerIndex(xi, IndexAffectationNumero, 1, true);
  XiDeclarerChampIndex(xi, IndexAffectationNumero, 1, &xi->Numero, 4, ComparerCardinal);
  XiDeclarerIndex(xi, IndexAffectationProfilUtilisateur, 2, true);
  XiDeclarerChampIndex(xi, IndexAffectationProfilUtilisateur, 1, &xi->Profil, 4, ComparerCardinal);
  XiDeclarerChampIndex(xi, IndexAffectationProfilUtilisateur, 2, &xi->Utilisateur, 4, ComparerCardinal);
  XiDeclarerIndex(xi, IndexAffectationGroupe, 1, false);
  XiDeclarerChampIndex(xi, IndexAffectationGroupe, 1, &xi->Groupe, 4, ComparerCardinal);
  XiDeclarerIndex(xi, IndexAffectationUtilisateur, 1, false);
  XiDeclarerChampIndex(xi, IndexAffectationUtilisateur, 1, &xi->Utilisateur, 4, ComparerCardinal);
}

// ---- Groups of users, without moving any cursor -------------------------------------

// The number of the first administration group, 0 when there is none.
uint32_t NumeroPremierGroupeAdministration() {
  TEtatUtilisateurs& e = E();
  TypeGroupeUtilisateurs g;
  if (LireArticle(XiGroupesUtilisateurs, ArticleParNumero(XiGroupesUtilisateurs, IndexGroupeNumero,
                                                          e.groupeAdministration), g) &&
      g.Genre == TypeGenreGroupeUtilisateurs::GG_Administration)
    return e.groupeAdministration;
  TypeGroupeUtilisateurs cle{};
  cle.Genre = TypeGenreGroupeUtilisateurs::GG_Administration;
  e.groupeAdministration = LireArticle(XiGroupesUtilisateurs, XiTrouverEgal(XiGroupesUtilisateurs, IndexGroupeGenre, &cle), g)
                               ? g.Numero
                               : 0;
  return e.groupeAdministration;
}

// The number of the user's group for the profile (the supervisor's is the
// first administration group); 0 when none.
uint32_t NumeroGroupeDe(const TypeUtilisateur& u, uint32_t profil) {
  if (u.Genre == TypeGenreUtilisateur::GU_Superviseur) return NumeroPremierGroupeAdministration();
  TypeAffectationUtilisateur a;
  if (!LireArticle(XiAffectations, ArticleAffectation(profil, u.Numero), a)) return 0;
  return ArticleParNumero(XiGroupesUtilisateurs, IndexGroupeNumero, a.Groupe) ? a.Groupe : 0;
}

bool GroupeDe(const TypeUtilisateur& u, uint32_t profil, TypeGroupeUtilisateurs& g) {
  return LireArticle(XiGroupesUtilisateurs,
                     ArticleParNumero(XiGroupesUtilisateurs, IndexGroupeNumero, NumeroGroupeDe(u, profil)), g);
}

bool UtilisateurDuNumero(uint32_t numero, TypeUtilisateur& u) {
  return LireArticle(XiUtilisateurs, ArticleParNumero(XiUtilisateurs, IndexUtilisateurNumero, numero), u);
}

// ---- Hooks of the value types -------------------------------------------------------

bool MemesOctets(const TypeLoginCrypte& a, const TypeLoginCrypte& b) {
  return std::memcmp(a.octets, b.octets, TypeLoginCrypte::Taille) == 0;
}

uint32_t NumeroDeLogin(const TypeLoginCrypte& login) {
  auto& dernier = E().dernierLogin;
  TypeUtilisateur u;
  // The record found last answers again while it still holds the very bytes
  // it held then: the same login, and the login index admits one record per
  // login. A user renamed, removed or read again from the file has other
  // bytes or no record there, and the table is searched.
  if (dernier.article != 0 && LireArticle(XiUtilisateurs, dernier.article, u) &&
      MemesOctets(u.Login, dernier.stocke)) {
    if (MemesOctets(login, dernier.demande)) return u.Numero;
    // Other bytes: the login index holds this record for every login whose
    // clear text equals its own without case, and for no other record.
    // A new owner's login is scrambled anew for every resource made.
    // Those bytes answer at once from now on: the current user's login,
    // stamped on every course changed, is so unscrambled once, not once per
    // stamp, while another login was asked last.
    const std::string clair = LoginCrypteVersChaine(login);
    if (!clair.empty() && ComparerTexteSansCasse(clair, dernier.clair) == 0) {
      dernier.demande = login;
      return u.Numero;
    }
  }
  dernier.article = 0;
  if (LoginCrypteEstVide(login)) return 0;
  const uint32_t article = ArticleDuLogin(login);
  if (!LireArticle(XiUtilisateurs, article, u)) return 0;
  dernier.demande = login;
  dernier.stocke = u.Login;
  dernier.clair = LoginCrypteVersChaine(u.Login);
  dernier.article = article;
  return u.Numero;
}

TypeLoginCrypte LoginDeNumero(uint32_t numero) {
  E();
  TypeUtilisateur u;
  return UtilisateurDuNumero(numero, u) ? u.Login : LoginCrypteDeChaine("");
}

bool Existe(uint32_t numero) {
  E();
  return ArticleParNumero(XiUtilisateurs, IndexUtilisateurNumero, numero) != 0;
}

}  // namespace

// ---- Module -------------------------------------------------------------------------

void DemarrerUtilisateurs() {
  TEtatUtilisateurs& e = EtatUtilisateurs();
  // The initial passwords are settings, not state: they stay.
  std::string motDePasseSuperviseur = std::move(e.motDePasseSuperviseur);
  std::string motDePasseInvite = std::move(e.motDePasseInvite);
  e = TEtatUtilisateurs{};
  e.demarre = true;
  e.motDePasseSuperviseur = std::move(motDePasseSuperviseur);
  e.motDePasseInvite = std::move(motDePasseInvite);
  e.loginCourant = LoginCrypteDeChaine("");
  e.nomAdministration = GroupeUtilisateursAdministration.Texte();
  e.nomModification = GroupeUtilisateursModification.Texte();
  e.nomConsultation = GroupeUtilisateursConsultation.Texte();
  Changement();
  Creer(XiUtilisateurs);
  Creer(XiGroupesUtilisateurs);
  Creer(XiProfilsServeurs);
  Creer(XiAffectations);
  InstallerAccesUtilisateurs({NumeroDeLogin, LoginDeNumero, Existe});
}

void TerminerUtilisateurs() {
  if (EtatUtilisateurs().verrou >= 0) ::close(EtatUtilisateurs().verrou);
  InstallerAccesUtilisateurs({});
  DetruireTables();
  std::string motDePasseSuperviseur = std::move(EtatUtilisateurs().motDePasseSuperviseur);
  std::string motDePasseInvite = std::move(EtatUtilisateurs().motDePasseInvite);
  EtatUtilisateurs() = TEtatUtilisateurs{};
  EtatUtilisateurs().motDePasseSuperviseur = std::move(motDePasseSuperviseur);
  EtatUtilisateurs().motDePasseInvite = std::move(motDePasseInvite);
  Changement();
}

uint32_t AbonnerUtilisateurs(TypeNotifierChangementUtilisateurs notifier) {
  return Abonner(E().abonnesUtilisateurs, std::move(notifier));
}
uint32_t AbonnerGroupesUtilisateurs(TypeNotifierChangementGroupesUtilisateurs notifier) {
  return Abonner(E().abonnesGroupes, std::move(notifier));
}
uint32_t AbonnerProfilsServeurs(TypeNotifierChangementProfilsServeurs notifier) {
  return Abonner(E().abonnesProfils, std::move(notifier));
}
uint32_t AbonnerAffectations(TypeNotifierChangementAffectationsUtilisateurs notifier) {
  return Abonner(E().abonnesAffectations, std::move(notifier));
}
void Desabonner(uint32_t jeton) {
  TEtatUtilisateurs& e = E();
  RetirerAbonne(e.abonnesUtilisateurs, jeton) || RetirerAbonne(e.abonnesGroupes, jeton) ||
      RetirerAbonne(e.abonnesProfils, jeton) || RetirerAbonne(e.abonnesAffectations, jeton);
}

void InstallerRoutinesApresDefauts(TypeRoutinesApresDefauts routines) { E().routines = std::move(routines); }

void DefinirMotsDePasseInitiaux(std::string superviseur, std::string invite) {
  TEtatUtilisateurs& e = E();
  e.motDePasseSuperviseur = std::move(superviseur);
  e.motDePasseInvite = std::move(invite);
}

std::string NomGroupeAdministration() { return E().nomAdministration; }
std::string NomGroupeModification() { return E().nomModification; }
std::string NomGroupeConsultation() { return E().nomConsultation; }

void CreerProfilServeurParDefaut(bool) {
  TypeProfilServeur p;
  InitialiserProfilServeur(p);
  p.Nom.Definir(NomProfilServeurParDefaut);
  AjouterProfilServeur(p);
}

void CreerGroupesParDefautApplication(bool tableVide) {
  if (!tableVide) return;
  const std::pair<std::string, TypeGenreGroupeUtilisateurs> groupes[] = {
      {NomGroupeModification(), TypeGenreGroupeUtilisateurs::GG_Modification},
      {NomGroupeConsultation(), TypeGenreGroupeUtilisateurs::GG_Consultation},
  };
  for (const auto& [nom, genre] : groupes) {
    if (!AjouterGroupeUtilisateurs(nom)) continue;
    TypeGroupeUtilisateurs g = *XiGroupesUtilisateurs;
    g.Genre = genre;
    g.Droits = DroitsParDefautDuGenre(uint8_t(genre));
    ModifierGroupeUtilisateurs(g);
  }
}

// ---- Users ---------------------------------------------------------------------------

void CreerTableUtilisateurs() {
  E();
  EffacerUtilisateurCourant();
  Creer(XiUtilisateurs);
}

void InitialiserUtilisateur(TypeUtilisateur& utilisateur) {
  utilisateur = {};
  utilisateur.Login = LoginCrypteDeChaine("");
  utilisateur.MotDePasse = MotDePasseCrypteDeChaine("");
  utilisateur.AdministrateurPotentiel = 1;
  utilisateur.Genre = TypeGenreUtilisateur::GU_Ordinaire;
}

bool AjouterUtilisateur(std::string_view login) {
  TEtatUtilisateurs& e = E();
  TModificationFichier modification;
  const uint32_t numero = ++e.dernierUtilisateur;
  const TypeLoginCrypte crypte = LoginCrypteDeChaine(login);
  const std::string clair = ClairDe(crypte);
  // A user without a login could never log in, and would be dropped on reading.
  // A taken login is refused before the new user's empty password is digested:
  // the derivation is slow on purpose, and every reading of the users file and
  // every start offers the default accounts again.
  if (clair.empty() || ArticleDuLogin(crypte) != 0) {
    std::memset(static_cast<void*>(XiUtilisateurs), 0, sizeof(TypeUtilisateur));
    return false;
  }
  TypeUtilisateur u;
  InitialiserUtilisateur(u);
  u.Numero = numero;
  u.Login = crypte;
  if (clair == LoginSuperviseur) u.MotDePasseModifiable = 1;
  *XiUtilisateurs = u;
  if (!Inserer(XiUtilisateurs)) return false;
  Notifier(e.abonnesUtilisateurs, TypeGenreModif::GM_Creation, u.Numero, XiUtilisateurs);
  Enregistrer(true);
  return true;
}

bool ModifierUtilisateur(const TypeUtilisateur& utilisateur) {
  TEtatUtilisateurs& e = E();
  TModificationFichier modification;
  if (!ChercherArticle(XiUtilisateurs, ArticleParNumero(XiUtilisateurs, IndexUtilisateurNumero, utilisateur.Numero)))
    return false;
  TypeUtilisateur& u = *XiUtilisateurs;
  u.Nom = utilisateur.Nom;
  u.Login = utilisateur.Login;
  u.MotDePasse = utilisateur.MotDePasse;
  u.MotDePasseModifiable = utilisateur.MotDePasseModifiable;
  u.Genre = utilisateur.Genre;
  // Someone who administers a server profile cannot stop being able to.
  u.AdministrateurPotentiel =
      utilisateur.AdministrateurPotentiel || ClairDe(u.Login) == LoginSuperviseur || EstAdministrateurDUnProfil();
  return GarderModification(XiUtilisateurs, e.abonnesUtilisateurs, u.Numero);
}

namespace {
// Deletes the assignments whose field of the index holds the number.
void SupprimerAffectationsDe(int32_t index, uint32_t numero) {
  TypeAffectationUtilisateur cle{};
  cle.Groupe = cle.Utilisateur = numero;
  TListeCardinal articles;
  XiListerEgaux(XiAffectations, index, &cle, articles);
  for (uint32_t article : articles.ToArray())
    if (XiLire(XiAffectations, article)) SupprimerAffectationCourante(false);
}
}  // namespace

bool SupprimerUtilisateurCourant(bool enregistrer) {
  TEtatUtilisateurs& e = E();
  return SupprimerArticleCourant(XiUtilisateurs, IndexUtilisateurNumero, e.abonnesUtilisateurs, enregistrer,
                                 [](uint32_t numero) { SupprimerAffectationsDe(IndexAffectationUtilisateur, numero); });
}

bool SupprimerTousLesUtilisateurs(bool garderSuperviseur) {
  E();
  TModificationFichier modification;
  for (uint32_t article : Articles(XiUtilisateurs, 0)) {
    if (!XiLire(XiUtilisateurs, article)) continue;
    if (garderSuperviseur && ClairDe(XiUtilisateurs->Login) == LoginSuperviseur) continue;
    SupprimerUtilisateurCourant(false);
  }
  Enregistrer(true);
  return true;
}

bool ChercherUtilisateur(uint32_t numero) {
  E();
  return ChercherArticle(XiUtilisateurs, ArticleParNumero(XiUtilisateurs, IndexUtilisateurNumero, numero));
}

bool ChercherUtilisateurParLogin(const TypeLoginCrypte& login) {
  E();
  return ChercherArticle(XiUtilisateurs, ArticleDuLogin(login));
}

bool ChercherSuperviseur() { return ChercherUtilisateurParLogin(LoginCrypteDeChaine(LoginSuperviseur)); }

bool VerifierLoginMotDePasse(std::string_view login, std::string_view motDePasse, int32_t& code) {
  E();
  TypeUtilisateur u;
  if (!LireArticle(XiUtilisateurs, ArticleDuLogin(LoginCrypteDeChaine(login)), u)) {
    code = VLMP_LoginInconnu;
    return false;
  }
  const bool accepte = MotDePasseCrypteVerifier(u.MotDePasse, motDePasse);
  code = accepte ? VLMP_Accepte : VLMP_MotDePasseIncorrect;
  return accepte;
}

bool ParcourirUtilisateurs(const std::function<bool()>& routine) {
  E();
  return XiParcourirMethode(XiUtilisateurs, 0, [&](void*) { return routine(); }, nullptr, {}, nullptr, false);
}

TypeLoginCrypte LoginDeLArticle(uint32_t article) {
  E();
  TypeUtilisateur u;
  return LireArticle(XiUtilisateurs, article, u) ? u.Login : LoginCrypteDeChaine("");
}

uint32_t ArticleDeLoginExact(std::string_view login) {
  E();
  const uint32_t article = ArticleDuLogin(LoginCrypteDeChaine(login));
  TypeUtilisateur u;
  return LireArticle(XiUtilisateurs, article, u) && ClairDe(u.Login) == login ? article : 0;
}

bool EstSuperviseur() {
  E();
  return XiUtilisateurs->Genre == TypeGenreUtilisateur::GU_Superviseur;
}
bool EstInvite() {
  E();
  return XiUtilisateurs->Genre == TypeGenreUtilisateur::GU_Invite;
}

// ---- The current user -----------------------------------------------------------------

void DefinirUtilisateurCourant(const TypeLoginCrypte& login) {
  TEtatUtilisateurs& e = E();
  e.loginCourant = login;
  e.numeroCourant = XiNombre(XiUtilisateurs) > 0 ? NumeroUtilisateurDeLogin(login) : 0;
  Changement();
}

void DefinirLoginCourant(std::string_view login) { DefinirUtilisateurCourant(LoginCrypteDeChaine(login)); }

void EffacerUtilisateurCourant() {
  TEtatUtilisateurs& e = E();
  e.loginCourant = LoginCrypteDeChaine("");
  e.numeroCourant = 0;
  Changement();
}

TypeLoginCrypte LireLoginCourant() { return E().loginCourant; }
std::string LoginCourant() { return ClairDe(E().loginCourant); }
uint32_t NumeroUtilisateurCourant() { return E().numeroCourant; }
uint64_t GenerationUtilisateurs() { return generation; }

bool UtilisateurCourantEstSuperviseur() {
  TypeUtilisateur u;
  return UtilisateurDuNumero(E().numeroCourant, u) && u.Genre == TypeGenreUtilisateur::GU_Superviseur;
}

bool UtilisateurCourantEstAdministrateur() {
  TEtatUtilisateurs& e = E();
  TPositionSauvee position(XiUtilisateurs);
  return ChercherUtilisateur(e.numeroCourant) && EstAdministrateurDuProfil(e.profilCourant);
}

bool LoginEstAdministrateur(const TypeLoginCrypte& login) {
  TEtatUtilisateurs& e = E();
  TPositionSauvee position(XiUtilisateurs);
  return ChercherUtilisateurParLogin(login) && EstAdministrateurDuProfil(e.profilCourant);
}

bool PeutModifierDansProfilCourant() {
  TEtatUtilisateurs& e = E();
  return ArticleParNumero(XiProfilsServeurs, IndexProfilNumero, e.profilCourant) != 0 &&
         PeutModifierDansProfil(e.profilCourant);
}

uint32_t NumeroProfilCourant() { return E().profilCourant; }
void DefinirNumeroProfilCourant(uint32_t numero) {
  E().profilCourant = numero;
  Changement();
}
std::string LoginPropose() { return E().loginPropose; }
void DefinirLoginPropose(std::string login) { E().loginPropose = std::move(login); }
bool MotDePasseModifiableCourant() { return E().motDePasseModifiable; }
void DefinirMotDePasseModifiableCourant(bool modifiable) { E().motDePasseModifiable = modifiable; }

// ---- Groups ----------------------------------------------------------------------------

void CreerTableGroupesUtilisateurs() {
  E().groupeAdministration = 0;
  Creer(XiGroupesUtilisateurs);
}

void InitialiserGroupeUtilisateurs() {
  E();
  TypeGroupeUtilisateurs& g = *XiGroupesUtilisateurs;
  g = {};
  g.Genre = TypeGenreGroupeUtilisateurs::GG_Modification;
  g.Droits = DroitsTous;
  g.DelaiDeconnexion = 900;
}

bool AjouterGroupeUtilisateurs(std::string_view nom) {
  TEtatUtilisateurs& e = E();
  TModificationFichier modification;
  InitialiserGroupeUtilisateurs();
  XiGroupesUtilisateurs->Numero = e.dernierGroupe + 1;  // taken once the group is added
  XiGroupesUtilisateurs->Nom.Definir(nom);
  return AjouterGroupeUtilisateursDepuis(TypeGroupeUtilisateurs(*XiGroupesUtilisateurs));
}

bool AjouterGroupeUtilisateursDepuis(const TypeGroupeUtilisateurs& groupe) {
  TEtatUtilisateurs& e = E();
  TModificationFichier modification;
  *XiGroupesUtilisateurs = groupe;
  // A group without a number or a name would be dropped on reading.
  if (groupe.Numero == 0 || groupe.Nom.longueur == 0 || !Inserer(XiGroupesUtilisateurs)) {
    std::memset(static_cast<void*>(XiGroupesUtilisateurs), 0, sizeof(TypeGroupeUtilisateurs));
    return false;
  }
  e.dernierGroupe = std::max(e.dernierGroupe, uint32_t{groupe.Numero});
  Notifier(e.abonnesGroupes, TypeGenreModif::GM_Creation, groupe.Numero, XiGroupesUtilisateurs);
  Enregistrer(true);
  return true;
}

bool ModifierGroupeUtilisateurs(const TypeGroupeUtilisateurs& groupe) {
  TEtatUtilisateurs& e = E();
  TModificationFichier modification;
  if (!ChercherArticle(XiGroupesUtilisateurs,
                       ArticleParNumero(XiGroupesUtilisateurs, IndexGroupeNumero, groupe.Numero)))
    return false;
  *XiGroupesUtilisateurs = groupe;
  return GarderModification(XiGroupesUtilisateurs, e.abonnesGroupes, groupe.Numero, groupe.Nom.longueur == 0);
}

bool SupprimerGroupeUtilisateursCourant(bool enregistrer) {
  TEtatUtilisateurs& e = E();
  return SupprimerArticleCourant(XiGroupesUtilisateurs, IndexGroupeNumero, e.abonnesGroupes, enregistrer,
                                 [](uint32_t numero) { SupprimerAffectationsDe(IndexAffectationGroupe, numero); });
}

void SupprimerTousLesGroupesUtilisateurs() {
  E();
  TModificationFichier modification;
  for (uint32_t article : Articles(XiGroupesUtilisateurs, 0))
    if (XiLire(XiGroupesUtilisateurs, article)) SupprimerGroupeUtilisateursCourant(false);
  Enregistrer(true);
}

bool EstGroupeAdministration() {
  E();
  return XiArticleCourant(XiGroupesUtilisateurs) != 0 &&
         XiGroupesUtilisateurs->Genre == TypeGenreGroupeUtilisateurs::GG_Administration;
}

bool GroupeUtilisateursInutilise() {
  E();
  TypeAffectationUtilisateur cle{};
  cle.Groupe = XiGroupesUtilisateurs->Numero;
  return XiTrouverEgal(XiAffectations, IndexAffectationGroupe, &cle) == 0;
}

bool ChercherGroupeUtilisateursParNumero(uint32_t numero) {
  E();
  return ChercherArticle(XiGroupesUtilisateurs, ArticleParNumero(XiGroupesUtilisateurs, IndexGroupeNumero, numero));
}

bool ChercherGroupeUtilisateursParNom(std::string_view nom) {
  E();
  // The supervisor's rights look for the administration group at every
  // right checked: the last name's key is kept, for its conversion costs
  // more than the search.
  thread_local std::string dernierNom;
  thread_local TypeGroupeUtilisateurs cle{};
  thread_local bool cleFaite = false;
  if (!cleFaite || nom != dernierNom) {
    cle = {};
    cle.Nom.Definir(nom);
    dernierNom.assign(nom);
    cleFaite = true;
  }
  return ChercherArticle(XiGroupesUtilisateurs, XiTrouverEgal(XiGroupesUtilisateurs, IndexGroupeNom, &cle));
}

bool ChercherPremierGroupeAdministration() { return ChercherGroupeUtilisateursParNumero(NumeroPremierGroupeAdministration()); }

// ---- Server profiles ----------------------------------------------------------------------

void CreerTableProfilsServeurs() {
  E();
  Creer(XiProfilsServeurs);
}

void InitialiserProfilServeur(TypeProfilServeur& profil) { profil = {}; }

namespace {
bool AjouterProfilServeurDepuis(const TypeProfilServeur& profil) {
  TEtatUtilisateurs& e = E();
  *XiProfilsServeurs = profil;
  if (profil.Numero == 0 || profil.Nom.longueur == 0 || !Inserer(XiProfilsServeurs)) {
    std::memset(static_cast<void*>(XiProfilsServeurs), 0, sizeof(TypeProfilServeur));
    return false;
  }
  e.dernierProfil = std::max(e.dernierProfil, uint32_t{profil.Numero});
  Notifier(e.abonnesProfils, TypeGenreModif::GM_Creation, profil.Numero, XiProfilsServeurs);
  return true;
}
}  // namespace

bool AjouterProfilServeur(const TypeProfilServeur& profil) {
  TypeProfilServeur p = profil;
  // Taken once the profile is added: adding "Bidon" again at every load is no change.
  p.Numero = E().dernierProfil + 1;
  return AjouterProfilServeurDepuis(p);
}

void SupprimerTousLesProfilsServeurs() {
  TEtatUtilisateurs& e = E();
  for (uint32_t article : Articles(XiProfilsServeurs, 0)) {
    if (!XiLire(XiProfilsServeurs, article)) continue;
    const uint32_t numero = XiProfilsServeurs->Numero;
    const bool supprime = XiSupprimer(XiProfilsServeurs);
    Changement();
    if (supprime)
      Notifier<TypeNotifierChangementProfilsServeurs, TypeProfilServeur>(
          e.abonnesProfils, TypeGenreModif::GM_Suppression, numero, nullptr);
  }
}

bool ChercherProfilServeurParNom(std::string_view nom) {
  E();
  TypeProfilServeur cle{};
  cle.Nom.Definir(nom);
  return ChercherArticle(XiProfilsServeurs, XiTrouverEgal(XiProfilsServeurs, IndexProfilNom, &cle));
}

bool ChercherProfilServeurParNumero(uint32_t numero) {
  E();
  return ChercherArticle(XiProfilsServeurs, ArticleParNumero(XiProfilsServeurs, IndexProfilNumero, numero));
}

// ---- Assignments ---------------------------------------------------------------------------

void CreerTableAffectations() {
  E();
  Creer(XiAffectations);
}

namespace {
// The group and the user exist; only a potential administrator goes into an
// administration group.
bool AffectationPermise(const TypeAffectationUtilisateur& a) {
  TypeGroupeUtilisateurs g;
  TypeUtilisateur u;
  if (!LireArticle(XiGroupesUtilisateurs, ArticleParNumero(XiGroupesUtilisateurs, IndexGroupeNumero, a.Groupe), g) ||
      !UtilisateurDuNumero(a.Utilisateur, u))
    return false;
  return g.Genre != TypeGenreGroupeUtilisateurs::GG_Administration || u.AdministrateurPotentiel == 1;
}

bool AjouterAffectationDepuis(const TypeAffectationUtilisateur& affectation) {
  TEtatUtilisateurs& e = E();
  TModificationFichier modification;
  *XiAffectations = affectation;
  if (affectation.Numero == 0 || !Inserer(XiAffectations)) return false;
  e.derniereAffectation = std::max(e.derniereAffectation, uint32_t{affectation.Numero});
  Notifier(e.abonnesAffectations, TypeGenreModif::GM_Creation, affectation.Numero, XiAffectations);
  Enregistrer(true);
  return true;
}
}  // namespace

bool AjouterAffectationUtilisateur(const TypeAffectationUtilisateur& affectation) {
  TEtatUtilisateurs& e = E();
  TModificationFichier modification;
  if (!AffectationPermise(affectation)) return false;
  TypeAffectationUtilisateur a = affectation;
  a.Numero = e.derniereAffectation + 1;
  return AjouterAffectationDepuis(a);
}

bool ModifierAffectationUtilisateur(const TypeAffectationUtilisateur& affectation) {
  TEtatUtilisateurs& e = E();
  TModificationFichier modification;
  const uint32_t article = ArticleParNumero(XiAffectations, IndexAffectationNumero, affectation.Numero);
  if (article == 0 || !AffectationPermise(affectation) || !XiLire(XiAffectations, article)) return false;
  *XiAffectations = affectation;
  return GarderModification(XiAffectations, e.abonnesAffectations, affectation.Numero);
}

bool SupprimerAffectationCourante(bool enregistrer) {
  TEtatUtilisateurs& e = E();
  return SupprimerArticleCourant(XiAffectations, IndexAffectationNumero, e.abonnesAffectations, enregistrer,
                                 [](uint32_t) {});
}

void SupprimerToutesLesAffectations() {
  E();
  TModificationFichier modification;
  for (uint32_t article : Articles(XiAffectations, 0))
    if (XiLire(XiAffectations, article)) SupprimerAffectationCourante(false);
  Enregistrer(true);
}

bool ChercherAffectationParNumero(uint32_t numero) {
  E();
  return ChercherArticle(XiAffectations, ArticleParNumero(XiAffectations, IndexAffectationNumero, numero));
}

bool ParcourirAffectations(const std::function<bool()>& routine) {
  E();
  return XiParcourirMethode(XiAffectations, 0, [&](void*) { return routine(); }, nullptr, {}, nullptr, false);
}

bool AffecterUtilisateur(uint32_t utilisateur, uint32_t groupe, uint32_t profil) {
  E();
  TModificationFichier modification;
  TPositionSauvee position(XiAffectations);
  TypeAffectationUtilisateur a;
  if (LireArticle(XiAffectations, ArticleAffectation(profil, utilisateur), a)) {
    if (a.Groupe == groupe) return true;
    a.Groupe = groupe;
    return ModifierAffectationUtilisateur(a);
  }
  return AjouterAffectationUtilisateur({0, profil, groupe, utilisateur});
}

bool ChercherGroupeUtilisateurCourant(uint32_t profil) {
  E();
  return XiArticleCourant(XiUtilisateurs) != 0 &&
         ChercherGroupeUtilisateursParNumero(NumeroGroupeDe(*XiUtilisateurs, profil));
}

bool ChercherGroupeUtilisateur(uint32_t utilisateur, uint32_t profil) {
  E();
  TypeUtilisateur u;
  return UtilisateurDuNumero(utilisateur, u) && ChercherGroupeUtilisateursParNumero(NumeroGroupeDe(u, profil));
}

bool ChercherGroupeDeLogin(const TypeLoginCrypte& login, uint32_t profil) {
  E();
  TypeUtilisateur u;
  return LireArticle(XiUtilisateurs, ArticleDuLogin(login), u) &&
         ChercherGroupeUtilisateursParNumero(NumeroGroupeDe(u, profil));
}

std::string NomGroupeUtilisateurDeLogin(const TypeLoginCrypte& login, uint32_t profil) {
  E();
  TPositionSauvee position(XiGroupesUtilisateurs);
  return ChercherGroupeDeLogin(login, profil) ? XiGroupesUtilisateurs->Nom.Texte() : std::string();
}

bool EstAdministrateurDuProfil(uint32_t profil) {
  E();
  const TypeUtilisateur& u = *XiUtilisateurs;
  if (u.Genre == TypeGenreUtilisateur::GU_Superviseur) return true;
  if (u.Genre == TypeGenreUtilisateur::GU_Invite) return false;
  TypeGroupeUtilisateurs g;
  return GroupeDe(u, profil, g) && g.Genre == TypeGenreGroupeUtilisateurs::GG_Administration;
}

bool PeutModifierDansProfil(uint32_t profil) {
  E();
  const TypeUtilisateur& u = *XiUtilisateurs;
  if (u.Genre == TypeGenreUtilisateur::GU_Superviseur) return true;
  TypeGroupeUtilisateurs g;
  return GroupeDe(u, profil, g) && g.Genre != TypeGenreGroupeUtilisateurs::GG_Consultation;
}

bool AccedeAuProfil(uint32_t profil) {
  E();
  const TypeUtilisateur& u = *XiUtilisateurs;
  if (u.Genre == TypeGenreUtilisateur::GU_Superviseur || u.Genre == TypeGenreUtilisateur::GU_Invite) return true;
  return NumeroGroupeDe(u, profil) != 0;
}

bool EstAdministrateurDUnProfil() {
  E();
  const TypeUtilisateur u = *XiUtilisateurs;
  if (u.Genre == TypeGenreUtilisateur::GU_Superviseur) return true;
  for (uint32_t article : Articles(XiProfilsServeurs, IndexProfilNom)) {
    TypeProfilServeur p;
    TypeGroupeUtilisateurs g;
    if (LireArticle(XiProfilsServeurs, article, p) && GroupeDe(u, p.Numero, g) &&
        g.Genre == TypeGenreGroupeUtilisateurs::GG_Administration)
      return true;
  }
  return false;
}

bool AUneAffectation() {
  E();
  if (XiUtilisateurs->Genre == TypeGenreUtilisateur::GU_Superviseur) return true;
  TypeAffectationUtilisateur cle{};
  cle.Utilisateur = XiUtilisateurs->Numero;
  return cle.Utilisateur != 0 && XiTrouverEgal(XiAffectations, IndexAffectationUtilisateur, &cle) != 0;
}

// ---- Defaults ---------------------------------------------------------------------------------

void CreerUtilisateursParDefaut(bool tableVide) {
  TEtatUtilisateurs& e = E();
  struct Compte {
    std::string_view login;
    std::string nom;
    const std::string& motDePasse;
    TypeGenreUtilisateur genre;
  } const comptes[] = {
      {LoginSuperviseur, UtilisateurSupConstSuperviseur.Texte(), e.motDePasseSuperviseur,
       TypeGenreUtilisateur::GU_Superviseur},
      {LoginInvite, UtilisateurIn.Texte(), e.motDePasseInvite, TypeGenreUtilisateur::GU_Invite},
  };
  for (const Compte& c : comptes) {
    if (!AjouterUtilisateur(c.login)) continue;
    TypeUtilisateur u = *XiUtilisateurs;
    u.Nom.Definir(c.nom);
    u.MotDePasse = MotDePasseCrypteDeChaine(c.motDePasse);
    u.AdministrateurPotentiel = 1;
    u.Genre = c.genre;
    ModifierUtilisateur(u);
  }
  if (e.routines.Utilisateurs) e.routines.Utilisateurs(tableVide);
}

void CreerGroupesParDefaut(bool tableVide) {
  TEtatUtilisateurs& e = E();
  if (ChercherPremierGroupeAdministration() || AjouterGroupeUtilisateurs(e.nomAdministration)) {
    TypeGroupeUtilisateurs g = *XiGroupesUtilisateurs;
    g.Genre = TypeGenreGroupeUtilisateurs::GG_Administration;
    ModifierGroupeUtilisateurs(g);
  }
  if (e.routines.Groupes) e.routines.Groupes(tableVide);
}

// ---- The users file ------------------------------------------------------------------------------

std::string NomFichierUtilisateursParDefaut() {
  std::string dossier;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') {
    dossier = xdg;
  } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    dossier = std::string(home) + "/.config";
  } else {
    return {};
  }
  return dossier + "/" + NomEditeur + "/" + NomDossierProgramme + "/Veltaro2009.Profils";
}

void DefinirNomFichierUtilisateurs(std::string nom) { E().nomFichier = std::move(nom); }
std::string NomFichierUtilisateurs() { return E().nomFichier; }

namespace {

// A section read whole before anything is changed.
template <class R>
struct TSection {
  bool presente = false;
  uint32_t version = 0;
  uint32_t dernier = 0;
  std::vector<R> articles;
};

class TLecteur {
 public:
  TLecteur(std::string_view octets, const std::string& nom) : octets_(octets), nom_(nom) {}

  size_t Reste() const noexcept { return octets_.size() - position_; }
  [[noreturn]] void Endommage() const {
    LeverErreurNet<EExceptionLectureFichier>(Format(Utilisateurs_RS_FichierEndommage_S.Texte(), {nom_}));
  }
  uint32_t Entier() {
    uint32_t v;
    Octets(&v, 4);
    return v;
  }
  void Octets(void* cible, size_t n) {
    if (Reste() < n) Endommage();
    std::memcpy(cible, octets_.data() + position_, n);
    position_ += n;
  }
  const uint8_t* Enregistrement(size_t n) {
    if (Reste() < n) Endommage();
    const auto* p = reinterpret_cast<const uint8_t*>(octets_.data() + position_);
    position_ += n;
    return p;
  }

  // The section's header; false when the file ends before it. decoder(version)
  // gives the record size of a version, 0 for a version that is not read.
  template <class R, class Decoder>
  bool LireSection(TSection<R>& section, uint32_t fin, Decoder decoder, bool versionInconnueTolere) {
    if (Reste() == 0) return false;
    section.version = Entier();
    const uint32_t nombre = Entier();
    section.dernier = Entier();
    const size_t taille = decoder(section.version, nullptr, nullptr);
    if (taille == 0) {
      if (versionInconnueTolere) return false;
      Endommage();
    }
    if (nombre > (Reste() - std::min<size_t>(Reste(), 4)) / taille) Endommage();
    section.presente = true;
    section.articles.resize(nombre);
    for (R& r : section.articles) decoder(section.version, Enregistrement(taille), &r);
    if (Entier() != fin) Endommage();
    return true;
  }

 private:
  std::string_view octets_;
  const std::string& nom_;
  size_t position_ = 0;
};

// A field of a stored record, at any alignment.
template <class C>
C Lire(const uint8_t* source, size_t decalage) {
  C champ;
  std::memcpy(static_cast<void*>(&champ), source + decalage, sizeof champ);
  return champ;
}

// A short string of a record whose capacity may differ from the field's.
template <unsigned N>
TypeChaineCourte<N> ChaineCourteStockee(const uint8_t* source, size_t decalage, size_t capacite) {
  const size_t longueur = std::min<size_t>(source[decalage], capacite);
  return TypeChaineCourte<N>::De(Cp1252VersUtf8({reinterpret_cast<const char*>(source) + decalage + 1, longueur}));
}

size_t DecoderProfil(uint32_t version, const uint8_t* o, TypeProfilServeur* p) {
  static constexpr size_t tailles[] = {0, 372, 420, 448, 456};
  const size_t taille = version < std::size(tailles) ? tailles[version] : 0;
  if (o && taille) {
    *p = {};
    p->Numero = Lire<uint32_t>(o, 0);
    p->Nom = Lire<TypeChaineCourte32>(o, 4);
    // Older server settings are kept as they were, from the start of the field.
    std::memcpy(p->ParametresServeur, o + 37, taille - 37);
  }
  return taille;
}

size_t DecoderUtilisateur(uint32_t version, const uint8_t* o, TypeUtilisateur* u) {
  struct Disposition {
    size_t taille, motDePasse, modifiable, administrateur, capaciteLogin;
  };
  std::optional<Disposition> d;
  switch (version) {
    case 1: d = Disposition{80, 41, 57, 79, 3}; break;
    case 2:
    case 7: d = Disposition{112, 72, 88, 110, 34}; break;
    case 9:
    case 10: d = Disposition{TailleUtilisateurStocke, 73, 89, 90, 0}; break;
    default: return 0;
  }
  if (!o) return d->taille;
  *u = {};
  u->Numero = Lire<uint32_t>(o, 0);
  u->Nom = ChaineCourteStockee<32>(o, 4, 32);
  if (version >= 9) {
    u->Login = Lire<TypeLoginCrypte>(o, 37);
  } else {
    u->Login = LoginCrypteDeChaine(ChaineCourteStockee<255>(o, 37, d->capaciteLogin).Texte());
  }
  if (version == 10) {
    u->MotDePasse = Lire<TypeMotDePasseCrypte>(o, 73);
  } else if (version == 9) {
    u->MotDePasse = MotDePasseCrypteDeCrypte(o + 73, 16);
  } else {
    u->MotDePasse = MotDePasseCrypteDeAncienFormat(o + d->motDePasse, 16);
  }
  u->MotDePasseModifiable = o[d->modifiable];
  u->AdministrateurPotentiel = o[d->administrateur];
  return d->taille;
}

size_t DecoderGroupe(uint32_t version, const uint8_t* o, TypeGroupeUtilisateurs* g) {
  const size_t taille = version >= 1 && version <= 6 ? 72 : version == 7 ? 76 : version == 8 || version == 9 ? 75 : 0;
  if (!o || !taille) return taille;
  *g = {};
  g->Numero = Lire<uint32_t>(o, 0);
  g->Nom = Lire<TypeChaineCourte32>(o, 4);
  uint8_t genre = o[37];
  if (version <= 2) genre = genre <= 1 ? 0 : genre == 2 ? 1 : 3;
  g->Genre = TypeGenreGroupeUtilisateurs(genre);
  g->Droits = Lire<TypeDroitsFonctionnels>(o, 38);
  g->DelaiDeconnexion = 900;
  if (version >= 7) {
    g->DeconnexionAutomatique = o[70];
    g->DelaiDeconnexion = Lire<int32_t>(o, version == 7 ? 72 : 71);
  }
  return taille;
}

size_t DecoderAffectation(uint32_t version, const uint8_t* o, TypeAffectationUtilisateur* a) {
  if (version != 1) return 0;
  if (o) *a = Lire<TypeAffectationUtilisateur>(o, 0);
  return sizeof(TypeAffectationUtilisateur);
}

// The loading flag for a scope, as it was before afterwards.
class TChargement {
 public:
  TChargement() : avant_(E().chargement) { E().chargement = true; }
  ~TChargement() { E().chargement = avant_; }
  TChargement(const TChargement&) = delete;
  TChargement& operator=(const TChargement&) = delete;

 private:
  bool avant_;
};

template <class R>
void EcrireSectionUtilisateurs(std::string& octets, const R* xi, uint32_t version, uint32_t dernier, size_t taille, uint32_t fin) {
  auto entier = [&](uint32_t v) { octets.append(reinterpret_cast<const char*>(&v), 4); };
  const uint32_t nombre = XiNombre(xi);
  entier(version);
  entier(nombre);
  entier(dernier);
  R r;
  for (uint32_t rang = 1; rang <= nombre; ++rang)
    if (XiLireRang(xi, 0, rang, &r)) octets.append(reinterpret_cast<const char*>(&r), taille);
  entier(fin);
}

std::string LireFichier(const std::string& nom, bool& present) {
  present = TPath::Existe(nom);
  if (!present) return {};
  std::ifstream flux(nom, std::ios::binary);
  std::ostringstream contenu;
  if (flux) contenu << flux.rdbuf();
  if (!flux || flux.bad() || !TFile::Existe(nom))
    LeverErreurNet<EExceptionLectureFichier>(Format(Utilisateurs_RS_FichierIllisible_S.Texte(), {nom}));
  return std::move(contenu).str();
}

}  // namespace

namespace {

// The four sections of a users file, decoded.
struct TContenuFichier {
  TSection<TypeProfilServeur> profils;
  TSection<TypeUtilisateur> utilisateurs;
  TSection<TypeGroupeUtilisateurs> groupes;
  TSection<TypeAffectationUtilisateur> affectations;
};

// Reads the whole file before anything changes, so that a damaged file
// changes nothing; raises EExceptionLectureFichier for one. A file that ends
// before its last section (an empty one too) is damaged: read as it stands,
// it would drop users and groups for good at the next write. Only no bytes
// at all from no file read as empty.
TContenuFichier Decoder(std::string_view octets, TypeMiseAJourDroits miseAJour, const std::string& nom,
                        bool fichierPresent) {
  TContenuFichier c;
  auto groupe = [miseAJour](uint32_t version, const uint8_t* o, TypeGroupeUtilisateurs* g) {
    const size_t taille = DecoderGroupe(version, o, g);
    if (o && version < 9 && miseAJour) miseAJour(int32_t(version), g->Droits, g->Genre);
    return taille;
  };
  TLecteur lecteur(octets, nom);
  if (octets.empty() && !fichierPresent) return c;
  if (!lecteur.LireSection(c.profils, FinProfils, DecoderProfil, false) ||
      !lecteur.LireSection(c.utilisateurs, FinUtilisateurs, DecoderUtilisateur, false) ||
      !lecteur.LireSection(c.groupes, FinGroupes, groupe, false) || lecteur.Reste() == 0)
    lecteur.Endommage();
  lecteur.LireSection(c.affectations, FinAffectations, DecoderAffectation, true);
  return c;
}

// Adds what was read to the tables (what they already hold wins), then the defaults.
void Appliquer(const TContenuFichier& c) {
  TEtatUtilisateurs& e = E();
  TChargement chargement;
  e.dernierProfil = std::max(e.dernierProfil, c.profils.dernier);
  for (const TypeProfilServeur& p : c.profils.articles) AjouterProfilServeurDepuis(p);

  e.dernierUtilisateur = std::max(e.dernierUtilisateur, c.utilisateurs.dernier);
  for (TypeUtilisateur u : c.utilisateurs.articles) {
    const std::string login = ClairDe(u.Login);
    if (u.Numero == 0 || login.empty()) continue;
    u.Genre = TypeGenreUtilisateur::GU_Ordinaire;
    if (login == LoginSuperviseur) {
      u.Nom.Definir(UtilisateurSupConstSuperviseur.Texte());
      u.AdministrateurPotentiel = 1;
      u.Genre = TypeGenreUtilisateur::GU_Superviseur;
    } else if (login == LoginInvite) {
      u.Genre = TypeGenreUtilisateur::GU_Invite;
    }
    *XiUtilisateurs = u;
    if (Inserer(XiUtilisateurs)) {
      // A number above the counter must not be issued again.
      e.dernierUtilisateur = std::max(e.dernierUtilisateur, uint32_t{u.Numero});
      Notifier(e.abonnesUtilisateurs, TypeGenreModif::GM_Creation, u.Numero, XiUtilisateurs);
    }
  }

  e.dernierGroupe = std::max(e.dernierGroupe, c.groupes.dernier);
  for (const TypeGroupeUtilisateurs& g : c.groupes.articles) AjouterGroupeUtilisateursDepuis(g);

  e.derniereAffectation = std::max(e.derniereAffectation, c.affectations.dernier);
  if (XiNombre(XiUtilisateurs) > 0 && XiNombre(XiGroupesUtilisateurs) > 0) {
    for (const TypeAffectationUtilisateur& a : c.affectations.articles)
      if (ArticleParNumero(XiProfilsServeurs, IndexProfilNumero, a.Profil) &&
          ArticleParNumero(XiGroupesUtilisateurs, IndexGroupeNumero, a.Groupe) &&
          ArticleParNumero(XiUtilisateurs, IndexUtilisateurNumero, a.Utilisateur))
        AjouterAffectationDepuis(a);
  }

  if (e.routines.ProfilsServeurs) e.routines.ProfilsServeurs(XiNombre(XiProfilsServeurs) == 0);
  CreerUtilisateursParDefaut(XiNombre(XiUtilisateurs) == 0);
  CreerGroupesParDefaut(XiNombre(XiGroupesUtilisateurs) == 0);
  if (e.routines.Affectations) e.routines.Affectations(XiNombre(XiAffectations) == 0);
}

}  // namespace

namespace {

// Everything in the tables replaced by what the file holds.
void Remplacer(const TContenuFichier& contenu) {
  {
    TChargement chargement;
    SupprimerTousLesUtilisateurs(false);
    SupprimerToutesLesAffectations();
    SupprimerTousLesGroupesUtilisateurs();
    SupprimerTousLesProfilsServeurs();
  }
  Appliquer(contenu);
}

// Waits a while for another program's change of the users file to end. The
// wait is measured in time, not in tries: a slow machine or disk must not turn
// a long change of the other program into an error here, and short pauses let
// this program take the lock between two of the other's changes.
constexpr auto AttenteVerrou = std::chrono::seconds(60);
constexpr auto PauseVerrou = std::chrono::milliseconds(2);

bool CommencerModification(bool relire) {
  TEtatUtilisateurs& e = E();
  if (e.chargement || e.nomFichier.empty()) return false;
  if (e.modifications > 0) {
    ++e.modifications;
    return true;
  }
  // The lock is taken on the file's folder: the file itself is replaced by
  // each write, and a lock on it would go with the old one.
  const std::string dossier = std::filesystem::path(e.nomFichier).parent_path().string();
  if (!dossier.empty()) TDirectory::Creer(dossier);
  const int fd = ::open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    LeverErreurNet<EExceptionEcritureFichier>(Format(Utilisateurs_RS_EcritureImpossible_S.Texte(), {e.nomFichier}));
  const auto limite = std::chrono::steady_clock::now() + AttenteVerrou;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
    if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= limite) {
      ::close(fd);
      LeverErreurNet<EExceptionEcritureFichier>(Format(Utilisateurs_RS_FichierOccupe_S.Texte(), {e.nomFichier}));
    }
    std::this_thread::sleep_for(PauseVerrou);
  }
  e.verrou = fd;
  e.modifications = 1;
  if (!relire) return true;
  try {
    bool present = false;
    std::string octets = LireFichier(e.nomFichier, present);
    if (present && octets != e.octetsConnus) {
      Remplacer(Decoder(octets, e.miseAJour, e.nomFichier, true));
      e.octetsConnus = std::move(octets);
    }
  } catch (...) {
    FinirModification();
    throw;
  }
  return true;
}

void FinirModification() {
  TEtatUtilisateurs& e = EtatUtilisateurs();
  if (--e.modifications > 0) return;
  e.modifications = 0;
  if (e.verrou >= 0) ::close(e.verrou);  // releases the lock
  e.verrou = -1;
}

}  // namespace

void LireBaseUtilisateurs(std::string_view octets, TypeMiseAJourDroits miseAJour, const std::string& nom) {
  Appliquer(Decoder(octets, miseAJour, nom, !octets.empty()));
}

std::string EcrireBaseUtilisateurs() {
  TEtatUtilisateurs& e = E();
  std::string octets;
  EcrireSectionUtilisateurs(octets, XiProfilsServeurs, VersionProfils, e.dernierProfil, sizeof(TypeProfilServeur), FinProfils);
  EcrireSectionUtilisateurs(octets, XiUtilisateurs, VersionUtilisateurs, e.dernierUtilisateur, TailleUtilisateurStocke,
                FinUtilisateurs);
  EcrireSectionUtilisateurs(octets, XiGroupesUtilisateurs, VersionGroupes, e.dernierGroupe, sizeof(TypeGroupeUtilisateurs),
                FinGroupes);
  EcrireSectionUtilisateurs(octets, XiAffectations, VersionAffectations, e.derniereAffectation,
                sizeof(TypeAffectationUtilisateur), FinAffectations);
  return octets;
}

void EnregistrerFichierUtilisateurs() {
  TEtatUtilisateurs& e = E();
  if (e.chargement || e.nomFichier.empty()) return;
  TModificationFichier modification(false);
  const std::string dossier = e.nomFichier.substr(0, e.nomFichier.find_last_of('/') + 1);
  if (!dossier.empty()) TDirectory::Creer(dossier);
  // A program killed while it wrote the file left its copy beside it (the
  // whole file, password digests included); under the lock no other write
  // is under way, and a copy whose program still runs is left to it.
  SupprimerCopiesAbandonnees(e.nomFichier);
  // The file holds the password digests: only its owner may read it.
  std::string octets = EcrireBaseUtilisateurs();
  if (!TFile::EcrireEnRemplacant(e.nomFichier, octets, 0600))
    LeverErreurNet<EExceptionEcritureFichier>(Format(Utilisateurs_RS_EcritureImpossible_S.Texte(), {e.nomFichier}));
  e.octetsConnus = std::move(octets);
}

void ChargerFichierUtilisateurs(TypeMiseAJourDroits miseAJour) {
  TEtatUtilisateurs& e = E();
  e.miseAJour = miseAJour;
  // Read and written back as one change: another program's change waits.
  TModificationFichier modification(false);
  bool present = false;
  std::string octets = e.nomFichier.empty() ? std::string() : LireFichier(e.nomFichier, present);
  Appliquer(Decoder(octets, miseAJour, e.nomFichier, present));
  e.octetsConnus = std::move(octets);
  EnregistrerFichierUtilisateurs();
}

void RestaurerFichierUtilisateurs(const std::string& source, TypeMiseAJourDroits miseAJour) {
  bool present = false;
  const std::string octets = LireFichier(source, present);
  if (!present)
    LeverErreurNet<EExceptionLectureFichier>(Format(Utilisateurs_RS_FichierIllisible_S.Texte(), {source}));
  const TContenuFichier contenu = Decoder(octets, miseAJour, source, true);
  TModificationFichier modification(false);
  {
    TChargement chargement;
    SupprimerTousLesUtilisateurs(true);
    SupprimerToutesLesAffectations();
    SupprimerTousLesGroupesUtilisateurs();
    SupprimerTousLesProfilsServeurs();
  }
  Appliquer(contenu);
  EnregistrerFichierUtilisateurs();
}

}  // namespace vt
