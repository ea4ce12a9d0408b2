#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>
#include <vector>

#include "UtilisateursEssai.h"
#include "foundation/services/ExceptionsNet.h"
#include "foundation/text/TypesValeurs.h"

namespace vt::essai {
namespace {

using UtilisateursFichier = UtilisateursEssai;
using Utilisateurs = UtilisateursEssai;

TEST_F(UtilisateursFichier, MissingFileIsCreatedWithTheDefaultsOwnerOnly) {
  DossierEssai dossier;
  const std::string nom = dossier / "Quarlo/VELTARO/Veltaro2009.Profils";
  DefinirNomFichierUtilisateurs(nom);
  ChargerFichierUtilisateurs(MettreAJourDroitsGroupe);

  struct stat etat {};
  ASSERT_EQ(::stat(nom.c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 0777, 0600u);

  // Four sections: server profiles (version 4, 456-byte records, 555), users
  // (version 10, 91 bytes, 666), groups (version 9, 75 bytes, 666), and
  // assignments (version 1, 16 bytes, 555).
  const std::string o = DossierEssai::Lire(nom);
  ASSERT_EQ(o.size(), 927u);
  const size_t profils = 0, utilisateurs = 472, groupes = 670, affectations = 911;
  EXPECT_EQ(Entier32(o, profils), 4u);
  EXPECT_EQ(Entier32(o, profils + 4), 1u);
  EXPECT_EQ(Entier32(o, profils + 12), 1u);
  EXPECT_EQ(o.substr(profils + 16, 6), "\5Bidon");
  EXPECT_EQ(Entier32(o, utilisateurs - 4), 555u);
  EXPECT_EQ(Entier32(o, utilisateurs), 10u);
  EXPECT_EQ(Entier32(o, utilisateurs + 4), 2u);
  EXPECT_EQ(Entier32(o, utilisateurs + 8), 2u);
  const size_t spr = utilisateurs + 12, inv = spr + 91;
  EXPECT_EQ(Entier32(o, spr), 1u);
  EXPECT_EQ(o.substr(spr + 4, 12), "\x0BSuperviseur");
  TypeLoginCrypte login;
  std::memcpy(login.octets, o.data() + spr + 37, 36);
  EXPECT_EQ(LoginCrypteVersChaine(login), "SPR");
  EXPECT_EQ(o[spr + 89], 1);  // may change his password
  EXPECT_EQ(o[spr + 90], 1);
  EXPECT_EQ(Entier32(o, inv), 2u);
  std::memcpy(login.octets, o.data() + inv + 37, 36);
  EXPECT_EQ(LoginCrypteVersChaine(login), "INV");
  EXPECT_EQ(o[inv + 89], 0);
  EXPECT_EQ(Entier32(o, groupes - 4), 666u);
  EXPECT_EQ(Entier32(o, groupes), 9u);
  EXPECT_EQ(Entier32(o, groupes + 4), 3u);
  struct Groupe {
    const char* nom;
    uint8_t genre;
    TypeDroitsFonctionnels droits;
  } const attendus[] = {{"Administration", 0, DroitsTous},
                        {"Modification", 1, DroitsModificationStandard},
                        {"Consultation", 3, DroitsConsultation}};
  for (size_t i = 0; i < 3; ++i) {
    const size_t g = groupes + 12 + 75 * i;
    EXPECT_EQ(Entier32(o, g), i + 1);
    EXPECT_EQ(o.substr(g + 5, uint8_t(o[g + 4])), attendus[i].nom);
    EXPECT_EQ(o[g + 37], attendus[i].genre);
    EXPECT_EQ(std::memcmp(o.data() + g + 38, attendus[i].droits.Octets(), 32), 0) << attendus[i].nom;
    EXPECT_EQ(o[g + 70], 0);
    EXPECT_EQ(Entier32(o, g + 71), 900u);
  }
  EXPECT_EQ(Entier32(o, affectations - 4), 666u);
  EXPECT_EQ(Entier32(o, affectations), 1u);
  EXPECT_EQ(Entier32(o, affectations + 4), 0u);
  EXPECT_EQ(Entier32(o, affectations + 12), 555u);

  int32_t code = -1;
  EXPECT_TRUE(VerifierLoginMotDePasse("spr", "", code));
  EXPECT_TRUE(VerifierLoginMotDePasse("INV", "", code));
  EXPECT_FALSE(VerifierLoginMotDePasse("INV", "x", code));

  // Read back, the same file is written again, record for record; only the
  // users' counter moved, since adding an account that exists takes a number.
  TerminerUtilisateurs();
  DemarrerUtilisateurs();
  InstallerRoutinesApresDefauts({CreerProfilServeurParDefaut, {}, CreerGroupesParDefautApplication, {}});
  DefinirNomFichierUtilisateurs(nom);
  ChargerFichierUtilisateurs(MettreAJourDroitsGroupe);
  std::string attendu = o;
  attendu[utilisateurs + 8] = 4;
  EXPECT_EQ(DossierEssai::Lire(nom), attendu);
}

TEST_F(Utilisateurs, InitialPasswordsComeFromTheSettings) {
  DefinirMotsDePasseInitiaux("maître", "visite");
  DemarrerUtilisateurs();  // the settings outlive a restart of the module
  ChargerDefauts();
  int32_t code = -1;
  EXPECT_TRUE(VerifierLoginMotDePasse("SPR", "MAÎTRE", code));
  EXPECT_TRUE(VerifierLoginMotDePasse("INV", "visite", code));
  EXPECT_FALSE(VerifierLoginMotDePasse("SPR", "", code));
  DefinirMotsDePasseInitiaux("", "");
}

TEST_F(Utilisateurs, LoginAnswers) {
  ChargerDefauts();
  ASSERT_TRUE(AjouterUtilisateur("Dupont"));
  DonnerMotDePasse("DUPONT", "Secret-de-13c");
  struct Cas {
    const char* login;
    const char* motDePasse;
    bool accepte;
    int32_t code;
  } const cas[] = {
      {"  dupont\t", "secret-de-13c", true, VLMP_Accepte},  // trimmed, letter case ignored
      {"DUPONT", "SECRET-DE-13X", true, VLMP_Accepte},      // only the first 12 characters count
      {"dupont", "secret-de-1", false, VLMP_MotDePasseIncorrect},
      {"dupont", "", false, VLMP_MotDePasseIncorrect},
      {"durand", "secret-de-13c", false, VLMP_LoginInconnu},
      {"", "", false, VLMP_LoginInconnu},
  };
  for (const Cas& c : cas) {
    int32_t code = -1;
    EXPECT_EQ(VerifierLoginMotDePasse(c.login, c.motDePasse, code), c.accepte) << c.login << "/" << c.motDePasse;
    EXPECT_EQ(code, c.code) << c.login << "/" << c.motDePasse;
  }
}

TEST_F(Utilisateurs, LoginsAreUniqueWithoutCaseAndNotEmpty) {
  ChargerDefauts();
  ASSERT_TRUE(AjouterUtilisateur("Dupont"));
  const uint32_t dupont = XiUtilisateurs->Numero;
  EXPECT_EQ(dupont, 3u);
  EXPECT_FALSE(AjouterUtilisateur("DUPONT "));
  EXPECT_EQ(uint32_t{XiUtilisateurs->Numero}, 0u);  // the buffer is cleared
  EXPECT_FALSE(AjouterUtilisateur("  "));
  ASSERT_TRUE(AjouterUtilisateur("Durand"));
  EXPECT_EQ(uint32_t{XiUtilisateurs->Numero}, dupont + 3);  // numbers taken by failures are not reused

  EXPECT_EQ(NumeroDe("dupont"), dupont);
  EXPECT_EQ(ArticleDeLoginExact("dupont"), 0u);
  EXPECT_NE(ArticleDeLoginExact("DUPONT"), 0u);

  // Renaming into another user's login is refused and changes nothing.
  ASSERT_TRUE(ChercherUtilisateur(dupont));
  TypeUtilisateur u = *XiUtilisateurs;
  u.Login = LoginCrypteDeChaine("durand");
  EXPECT_FALSE(ModifierUtilisateur(u));
  EXPECT_EQ(NumeroDe("DUPONT"), dupont);
  u.Numero = 999;
  EXPECT_FALSE(ModifierUtilisateur(u));
}

TEST_F(Utilisateurs, CurrentUserAndReferencesFollowTheTable) {
  DefinirLoginCourant("dupont");
  EXPECT_EQ(NumeroUtilisateurCourant(), 0u);  // an empty table knows nobody
  ChargerDefauts();
  AjouterUtilisateur("dupont");
  DefinirLoginCourant(" Dupont ");
  EXPECT_EQ(LoginCourant(), "DUPONT");
  EXPECT_EQ(NumeroUtilisateurCourant(), 3u);
  EXPECT_FALSE(UtilisateurCourantEstSuperviseur());
  DefinirLoginCourant("spr");
  EXPECT_TRUE(UtilisateurCourantEstSuperviseur());
  EffacerUtilisateurCourant();
  EXPECT_EQ(NumeroUtilisateurCourant(), 0u);
  EXPECT_EQ(LoginCourant(), "");

  // The value types reach the table through the module.
  TypeReferenceUtilisateur r;
  r.DepuisChaine("dupont");
  EXPECT_EQ(r.numero, 3u);
  r.AffecterNumero(1);
  EXPECT_EQ(r.EnChaine(), "SPR");
  EXPECT_TRUE(UtilisateurExiste(2));
  EXPECT_FALSE(UtilisateurExiste(0));
}

// Every stamp of a change asks for the number of the same login bytes (the
// current user's): the answer must follow the user asked for and every change
// of the table, however often the same bytes were asked before.
TEST_F(Utilisateurs, TheNumberOfALoginAskedAgainFollowsTheTable) {
  ChargerDefauts();
  ASSERT_TRUE(AjouterUtilisateur("dupont"));
  const uint32_t dupont = XiUtilisateurs->Numero;
  const TypeLoginCrypte moi = LoginCrypteDeChaine("dupont");
  for (int fois = 0; fois < 3; ++fois) EXPECT_EQ(NumeroUtilisateurDeLogin(moi), dupont);
  // Another user, and the same login scrambled again.
  EXPECT_EQ(NumeroDe("spr"), 1u);
  EXPECT_EQ(NumeroDe("DUPONT"), dupont);
  EXPECT_EQ(NumeroUtilisateurDeLogin(moi), dupont);

  // Renamed, then named back.
  ASSERT_TRUE(ChercherUtilisateur(dupont));
  TypeUtilisateur u = *XiUtilisateurs;
  u.Login = LoginCrypteDeChaine("martin");
  ASSERT_TRUE(ModifierUtilisateur(u));
  EXPECT_EQ(NumeroUtilisateurDeLogin(moi), 0u);
  EXPECT_EQ(NumeroDe("martin"), dupont);
  // Scrambled anew: known by its clear text, whatever its bytes.
  EXPECT_EQ(NumeroDe(" Martin"), dupont);
  EXPECT_EQ(NumeroDe("dupont"), 0u);
  EXPECT_EQ(NumeroDe("martin"), dupont);
  EXPECT_EQ(NumeroDe(""), 0u);
  u.Login = LoginCrypteDeChaine("dupont");
  ASSERT_TRUE(ModifierUtilisateur(u));
  EXPECT_EQ(NumeroUtilisateurDeLogin(moi), dupont);

  // Removed, then made again under another number.
  ASSERT_TRUE(ChercherUtilisateur(dupont));
  ASSERT_TRUE(SupprimerUtilisateurCourant(false));
  EXPECT_EQ(NumeroUtilisateurDeLogin(moi), 0u);
  ASSERT_TRUE(AjouterUtilisateur("dupont"));
  const uint32_t nouveau = XiUtilisateurs->Numero;
  EXPECT_NE(nouveau, dupont);
  EXPECT_EQ(NumeroUtilisateurDeLogin(moi), nouveau);

  // The whole table replaced.
  CreerTableUtilisateurs();
  EXPECT_EQ(NumeroUtilisateurDeLogin(moi), 0u);
  ChargerDefauts();
  ASSERT_TRUE(AjouterUtilisateur("dupont"));
  EXPECT_EQ(NumeroUtilisateurDeLogin(moi), uint32_t{XiUtilisateurs->Numero});
}

TEST_F(Utilisateurs, DeletionsTakeTheirAssignmentsAndAreAnnounced) {
  ChargerDefauts();
  const uint32_t profil = ProfilBidon();
  AjouterUtilisateur("dupont");
  AjouterUtilisateur("durand");
  const uint32_t dupont = NumeroDe("dupont"), durand = NumeroDe("durand");
  ASSERT_TRUE(AjouterGroupeUtilisateurs("Secrétariat"));
  const uint32_t secretariat = XiGroupesUtilisateurs->Numero;
  ASSERT_TRUE(AffecterUtilisateur(dupont, secretariat, profil));
  ASSERT_TRUE(AffecterUtilisateur(durand, secretariat, profil));
  ASSERT_TRUE(AffecterUtilisateur(durand, NumeroGroupe("Consultation"), profil));  // changed, not added
  EXPECT_EQ(XiNombre(XiAffectations), 2u);

  std::vector<std::string> annonces;
  AbonnerAffectations([&](TypeGenreModif genre, uint32_t n, const TypeAffectationUtilisateur* a) {
    annonces.push_back("A" + std::to_string(int(genre)) + ":" + std::to_string(n) + (a ? "" : " nil"));
  });
  const uint32_t jeton = AbonnerGroupesUtilisateurs([&](TypeGenreModif genre, uint32_t n, const TypeGroupeUtilisateurs* g) {
    annonces.push_back("G" + std::to_string(int(genre)) + ":" + std::to_string(n) + (g ? "" : " nil"));
  });

  ASSERT_TRUE(ChercherGroupeUtilisateursParNumero(secretariat));
  EXPECT_FALSE(GroupeUtilisateursInutilise());
  ASSERT_TRUE(SupprimerGroupeUtilisateursCourant(true));
  EXPECT_EQ(annonces, (std::vector<std::string>{"G2:4 nil", "A2:1 nil"}));
  EXPECT_EQ(NomGroupeUtilisateurDeLogin(LoginCrypteDeChaine("durand"), profil), "Consultation");

  Desabonner(jeton);
  annonces.clear();
  ASSERT_TRUE(ChercherUtilisateur(durand));
  ASSERT_TRUE(SupprimerUtilisateurCourant(true));
  EXPECT_EQ(annonces, (std::vector<std::string>{"A2:2 nil"}));
  EXPECT_EQ(XiNombre(XiAffectations), 0u);
}

TEST_F(Utilisateurs, PotentialAdministrators) {
  ChargerDefauts();
  const uint32_t profil = ProfilBidon();
  const uint32_t administration = NumeroGroupe("Administration");
  AjouterUtilisateur("chef");
  AjouterUtilisateur("stagiaire");
  const uint32_t chef = NumeroDe("chef"), stagiaire = NumeroDe("stagiaire");

  ASSERT_TRUE(ChercherUtilisateur(stagiaire));
  TypeUtilisateur u = *XiUtilisateurs;
  u.AdministrateurPotentiel = 0;
  ASSERT_TRUE(ModifierUtilisateur(u));
  EXPECT_EQ(XiUtilisateurs->AdministrateurPotentiel, 0);
  EXPECT_FALSE(AffecterUtilisateur(stagiaire, administration, profil));
  EXPECT_FALSE(AjouterAffectationUtilisateur({0, profil, administration, stagiaire}));
  EXPECT_TRUE(AffecterUtilisateur(stagiaire, NumeroGroupe("Modification"), profil));

  // Someone who administers a profile keeps the permission; so does the supervisor.
  ASSERT_TRUE(AffecterUtilisateur(chef, administration, profil));
  for (const char* login : {"chef", "SPR"}) {
    ASSERT_TRUE(ChercherUtilisateurParLogin(LoginCrypteDeChaine(login)));
    u = *XiUtilisateurs;
    u.AdministrateurPotentiel = 0;
    ASSERT_TRUE(ModifierUtilisateur(u));
    EXPECT_EQ(XiUtilisateurs->AdministrateurPotentiel, 1) << login;
  }

  // Profile tests of the user under the cursor.
  DefinirNumeroProfilCourant(profil);
  struct Cas {
    const char* login;
    bool administre, modifie, accede, affecte;
  } const cas[] = {
      {"SPR", true, true, true, true},
      {"INV", false, false, true, false},
      {"chef", true, true, true, true},
      {"stagiaire", false, true, true, true},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(ChercherUtilisateurParLogin(LoginCrypteDeChaine(c.login)));
    EXPECT_EQ(EstAdministrateurDuProfil(profil), c.administre) << c.login;
    EXPECT_EQ(EstAdministrateurDUnProfil(), c.administre) << c.login;
    EXPECT_EQ(PeutModifierDansProfilCourant(), c.modifie) << c.login;
    EXPECT_EQ(AccedeAuProfil(profil), c.accede) << c.login;
    EXPECT_EQ(AUneAffectation(), c.affecte) << c.login;
    EXPECT_EQ(LoginEstAdministrateur(LoginCrypteDeChaine(c.login)), c.administre) << c.login;
  }
}

// A users file of older sections: server profiles of version 3, users of
// version 2 with logins in clear, groups of version 1 and assignments.
TEST_F(UtilisateursFichier, OlderSectionsAreUpgradedAndWrittenBackInTheCurrentOnes) {
  TypeDroitsFonctionnels droitsAnciens;
  droitsAnciens.Inclure(1);
  Octets f;
  f.Section(3, 1, 7).Entier(7).Chaine("Bidon", 32).Chaine("serveur", 30).Zeros(448 - 37 - 31).Entier(555);
  f.Section(2, 4, 12);
  auto utilisateur = [&](uint32_t n, std::string_view nom, std::string_view login, std::string_view motDePasse,
                         uint8_t modifiable, uint8_t administrateur) {
    f.Entier(n).Chaine(nom, 32).Chaine(login, 34).Crypte(motDePasse, 16).Octet(modifiable).Zeros(21).Octet(administrateur).Octet(0);
  };
  utilisateur(3, "Jean Dupont", "dupont", "SECRET", 1, 0);
  utilisateur(5, "Anonyme", "durand", "#MDP_ABSENT#", 0, 1);  // no password
  utilisateur(0, "Numéro nul", "nul", "", 0, 0);              // dropped
  utilisateur(6, "Sans login", "", "", 0, 0);                 // dropped
  f.Entier(666);
  f.Section(1, 2, 4);
  f.Entier(2).Chaine("Anciens", 32).Octet(2).Droits(droitsAnciens).Zeros(2);
  f.Entier(4).Chaine("Lecteurs", 32).Octet(7).Droits(droitsAnciens).Zeros(2);
  f.Entier(666);
  f.Section(1, 2, 9).Entier(8).Entier(7).Entier(2).Entier(3).Entier(9).Entier(7).Entier(4).Entier(99).Entier(555);

  DossierEssai dossier;
  const std::string nom = dossier / "Veltaro2009.Profils";
  DossierEssai::Ecrire(nom, f.o);
  DefinirNomFichierUtilisateurs(nom);
  ChargerFichierUtilisateurs(MettreAJourDroitsGroupe);

  int32_t code = -1;
  EXPECT_TRUE(VerifierLoginMotDePasse("DUPONT", "secret", code));
  EXPECT_TRUE(VerifierLoginMotDePasse("durand", "", code));
  EXPECT_EQ(NumeroDe("dupont"), 3u);
  EXPECT_EQ(NumeroDe("nul"), 0u);
  ASSERT_TRUE(ChercherUtilisateur(3));
  EXPECT_EQ(XiUtilisateurs->Nom.Texte(), "Jean Dupont");
  EXPECT_EQ(XiUtilisateurs->MotDePasseModifiable, 1);
  EXPECT_EQ(XiUtilisateurs->AdministrateurPotentiel, 0);
  EXPECT_EQ(NumeroDe("SPR"), 13u);  // the defaults come after the last number issued

  // Kinds of version 1 converted (2 → modification, 7 → consultation); the
  // rights of version 1 gain flag 5.
  ASSERT_TRUE(ChercherGroupeUtilisateursParNumero(2));
  EXPECT_EQ(XiGroupesUtilisateurs->Genre, TypeGenreGroupeUtilisateurs::GG_Modification);
  EXPECT_TRUE(XiGroupesUtilisateurs->Droits.Contient(5));
  EXPECT_EQ(int32_t{XiGroupesUtilisateurs->DelaiDeconnexion}, 900);
  ASSERT_TRUE(ChercherGroupeUtilisateursParNumero(4));
  EXPECT_EQ(XiGroupesUtilisateurs->Genre, TypeGenreGroupeUtilisateurs::GG_Consultation);
  // The groups table was not empty: only the administration group is added.
  EXPECT_EQ(XiNombre(XiGroupesUtilisateurs), 3u);

  // The assignment naming a missing user is dropped.
  EXPECT_EQ(XiNombre(XiAffectations), 1u);
  EXPECT_EQ(NomGroupeUtilisateurDeLogin(LoginCrypteDeChaine("dupont"), 7), "Anciens");
  ASSERT_TRUE(ChercherProfilServeurParNumero(7));
  EXPECT_EQ(XiProfilsServeurs->ParametresServeur[0], 7);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(XiProfilsServeurs->ParametresServeur) + 1, 7), "serveur");

  const std::string ecrit = DossierEssai::Lire(nom);
  ASSERT_GE(ecrit.size(), 472u + 12);
  EXPECT_EQ(Entier32(ecrit, 0), 4u);
  EXPECT_EQ(Entier32(ecrit, 472), 10u);
  EXPECT_EQ(ecrit.find("DUPONT"), std::string::npos);  // logins are no longer in clear
  EXPECT_EQ(ecrit.find("dupont"), std::string::npos);
}

TEST_F(Utilisateurs, EachOlderUserLayoutIsRead) {
  struct Cas {
    uint32_t version;
    size_t taille, login, capaciteLogin, motDePasse, modifiable, administrateur;
  } const cas[] = {
      {1, 80, 37, 3, 41, 57, 79},
      {2, 112, 37, 34, 72, 88, 110},
      {7, 112, 37, 34, 72, 88, 110},
      {9, 91, 37, 0, 73, 89, 90},
  };
  for (const Cas& c : cas) {
    DemarrerUtilisateurs();
    std::string record(c.taille, '\0');
    record[0] = 4;
    TypeChaineCourte32 nom = TypeChaineCourte32::De("Martin");
    std::memcpy(&record[4], &nom, 33);
    if (c.capaciteLogin) {
      record[c.login] = 3;
      std::memcpy(&record[c.login + 1], "Mar", 3);
    } else {
      TypeLoginCrypte login = LoginCrypteDeChaine("mar");
      std::memcpy(&record[c.login], login.octets, 36);
    }
    CrypterChaine("ABC", &record[c.motDePasse], 16);
    record[c.modifiable] = 1;
    record[c.administrateur] = 0;
    Octets f;
    f.Section(4, 0, 0).Entier(555).Section(c.version, 1, 4);
    f.o += record;
    f.Entier(666).SansGroupes().SansAffectations();
    Lire(f.o);

    int32_t code = -1;
    EXPECT_TRUE(VerifierLoginMotDePasse("MAR", "abc", code)) << c.version;
    ASSERT_TRUE(ChercherUtilisateur(4)) << c.version;
    EXPECT_EQ(XiUtilisateurs->Nom.Texte(), "Martin");
    EXPECT_EQ(XiUtilisateurs->MotDePasseModifiable, 1) << c.version;
    EXPECT_EQ(XiUtilisateurs->AdministrateurPotentiel, 0) << c.version;
  }
}

TEST_F(Utilisateurs, EachOlderGroupLayoutIsRead) {
  struct Cas {
    uint32_t version;
    size_t taille;
    uint8_t deconnexion;
    int32_t delai;
  } const cas[] = {{6, 72, 0, 900}, {7, 76, 1, 1200}, {8, 75, 1, 600}, {9, 75, 1, 60}};
  for (const Cas& c : cas) {
    DemarrerUtilisateurs();
    Octets f;
    f.Section(4, 0, 0).Entier(555).Section(10, 0, 0).Entier(666).Section(c.version, 1, 3);
    f.Entier(3).Chaine("Lecteurs", 32).Octet(3).Droits(DroitsTous);
    if (c.version == 6) f.Zeros(2);
    if (c.version == 7) f.Octet(c.deconnexion).Zeros(1).Entier(uint32_t(c.delai));
    if (c.version >= 8) f.Octet(c.deconnexion).Entier(uint32_t(c.delai));
    f.Entier(666).SansAffectations();
    Lire(f.o);
    ASSERT_TRUE(ChercherGroupeUtilisateursParNumero(3)) << c.version;
    EXPECT_EQ(XiGroupesUtilisateurs->Genre, TypeGenreGroupeUtilisateurs::GG_Consultation);
    EXPECT_EQ(XiGroupesUtilisateurs->DeconnexionAutomatique, c.deconnexion) << c.version;
    EXPECT_EQ(int32_t{XiGroupesUtilisateurs->DelaiDeconnexion}, c.delai) << c.version;
  }
}

TEST_F(UtilisateursFichier, DamagedFilesAreRefusedAndLeftAsTheyAre) {
  Octets bon;
  bon.Section(4, 1, 1).Entier(1).Chaine("Bidon", 32).Zeros(419).Entier(555);
  const std::string profils = bon.o;
  struct Cas {
    const char* quoi;
    std::string octets;
  } const cas[] = {
      {"header cut short", profils + std::string("\x0A\0\0", 3)},
      {"record cut short", profils + Octets().Section(10, 1, 1).Zeros(50).o},
      {"count beyond the end", profils + Octets().Section(10, 1000, 1).Zeros(91).Entier(666).o},
      {"wrong end marker", profils + Octets().Section(10, 0, 0).Entier(555).o},
      {"unknown version", profils + Octets().Section(11, 0, 0).Entier(666).o},
      {"unknown profiles version", Octets().Section(5, 0, 0).Entier(555).o},
  };
  DossierEssai dossier;
  const std::string nom = dossier / "Veltaro2009.Profils";
  DefinirNomFichierUtilisateurs(nom);
  for (const Cas& c : cas) {
    DossierEssai::Ecrire(nom, c.octets);
    EXPECT_THROW(ChargerFichierUtilisateurs(MettreAJourDroitsGroupe), EExceptionLectureFichier) << c.quoi;
    EXPECT_EQ(DossierEssai::Lire(nom), c.octets) << c.quoi;
    EXPECT_EQ(XiNombre(XiProfilsServeurs) + XiNombre(XiUtilisateurs), 0u) << c.quoi;
  }

  // A folder in place of the file cannot be read; a file cannot be written
  // where a file stands in place of its folder.
  DefinirNomFichierUtilisateurs(dossier.Chemin().string());
  EXPECT_THROW(ChargerFichierUtilisateurs(MettreAJourDroitsGroupe), EExceptionLectureFichier);
  DefinirNomFichierUtilisateurs(nom + "/Veltaro2009.Profils");
  EXPECT_THROW(ChargerFichierUtilisateurs(MettreAJourDroitsGroupe), EExceptionEcritureFichier);
}

// A users file cut at a section boundary, or empty, is refused and left as
// it is: read as it stands, it would lose users and groups for good at the
// next write. A missing file is still created.
TEST_F(UtilisateursFichier, FileEndingBeforeItsLastSectionIsRefused) {
  Octets f;
  f.Section(4, 1, 1).Entier(1).Chaine("Bidon", 32).Zeros(419).Entier(555);
  const size_t apresProfils = f.o.size();
  f.Section(10, 0, 0).Entier(666);
  const size_t apresUtilisateurs = f.o.size();
  f.SansGroupes();
  const size_t apresGroupes = f.o.size();
  f.SansAffectations();
  DossierEssai dossier;
  const std::string nom = dossier / "Veltaro2009.Profils";
  DefinirNomFichierUtilisateurs(nom);
  for (size_t longueur : {size_t(0), apresProfils, apresUtilisateurs, apresGroupes}) {
    const std::string coupe = f.o.substr(0, longueur);
    DossierEssai::Ecrire(nom, coupe);
    EXPECT_THROW(ChargerFichierUtilisateurs(MettreAJourDroitsGroupe), EExceptionLectureFichier) << longueur;
    EXPECT_EQ(DossierEssai::Lire(nom), coupe) << longueur;
    EXPECT_EQ(XiNombre(XiUtilisateurs), 0u) << longueur;
  }
  DossierEssai::Ecrire(nom, f.o);
  EXPECT_NO_THROW(ChargerFichierUtilisateurs(MettreAJourDroitsGroupe));
  EXPECT_NE(NumeroDe("SPR"), 0u);
}

TEST_F(Utilisateurs, ServerProfilesAreUniqueByTheTextOpeningTheirSettings) {
  Octets f;
  // Server profiles are unique by the text that opens their settings: this
  // one's is not the empty text of "Bidon".
  f.Section(4, 1, 5).Entier(5).Chaine("Serveur", 32).Chaine("base", 30).Zeros(419 - 31).Entier(555);
  f.Section(10, 0, 0).Entier(666).SansGroupes().SansAffectations();
  Lire(f.o);
  EXPECT_TRUE(ChercherProfilServeurParNumero(5));
  EXPECT_TRUE(ChercherProfilServeurParNom("bidon"));  // the default joins it
  TypeProfilServeur autre;
  InitialiserProfilServeur(autre);
  autre.Nom.Definir("Autre");
  EXPECT_FALSE(AjouterProfilServeur(autre));
  EXPECT_NE(NumeroDe("SPR"), 0u);
  EXPECT_EQ(XiNombre(XiGroupesUtilisateurs), 3u);
}

// Two programs adding users at once: each change is made on the file as the
// other left it, so that every user of both is there in the end.
TEST_F(UtilisateursFichier, TwoProgramsChangingTheFileLoseNothing) {
  DossierEssai dossier;
  const std::string nom = dossier / "Veltaro2009.Profils";
  DefinirNomFichierUtilisateurs(nom);
  ChargerFichierUtilisateurs(MettreAJourDroitsGroupe);
  constexpr int Ajouts = 15;
  std::vector<pid_t> enfants;
  for (char programme : {'A', 'B'}) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int code = 0;
      try {
        DemarrerUtilisateurs();
        InstallerRoutinesApresDefauts({CreerProfilServeurParDefaut, {}, CreerGroupesParDefautApplication, {}});
        DefinirNomFichierUtilisateurs(nom);
        ChargerFichierUtilisateurs(MettreAJourDroitsGroupe);
        for (int i = 0; i < Ajouts; ++i)
          if (!AjouterUtilisateur(std::string(1, programme) + std::to_string(i))) code = 2;
        // A deletion made by number on the file as it stands now.
        if (!ChercherUtilisateurParLogin(LoginCrypteDeChaine(std::string(1, programme) + "0")) ||
            !SupprimerUtilisateurCourant(true))
          code = 3;
      } catch (...) {
        code = 1;
      }
      ::_exit(code);
    }
    enfants.push_back(pid);
  }
  for (pid_t pid : enfants) {
    int etat = 0;
    ASSERT_EQ(::waitpid(pid, &etat, 0), pid);
    EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << etat;
  }
  DemarrerUtilisateurs();
  DefinirNomFichierUtilisateurs(nom);
  ChargerFichierUtilisateurs(MettreAJourDroitsGroupe);
  EXPECT_EQ(XiNombre(XiUtilisateurs), 2u + 2 * (Ajouts - 1));
  for (char programme : {'A', 'B'}) {
    EXPECT_EQ(NumeroDe(std::string(1, programme) + "0"), 0u);
    for (int i = 1; i < Ajouts; ++i) EXPECT_NE(NumeroDe(std::string(1, programme) + std::to_string(i)), 0u);
  }
}

// The copies "<users file>.tmp<pid>" in the file's folder, by name.
std::vector<std::string> CopiesDuFichier(const std::string& nom) {
  std::vector<std::string> copies;
  const std::filesystem::path fichier(nom);
  for (const auto& e : std::filesystem::directory_iterator(fichier.parent_path()))
    if (e.path().filename().string().rfind(fichier.filename().string() + ".tmp", 0) == 0)
      copies.push_back(e.path().filename().string());
  std::sort(copies.begin(), copies.end());
  return copies;
}

// A program killed while it writes the users file leaves its copy beside
// it; the next write of the file, by any program, removes the copies of
// writers that are gone, and leaves the copy of a program still running.
TEST_F(UtilisateursFichier, AWriterKilledMidWriteLeavesNothingAfterTheNextWrite) {
  DossierEssai dossier;
  const std::string nom = dossier / "Veltaro2009.Profils";
  DefinirNomFichierUtilisateurs(nom);
  ChargerFichierUtilisateurs(MettreAJourDroitsGroupe);
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(AjouterUtilisateur("U" + std::to_string(i)));

  // A child writes the file over and over and is killed at a random moment;
  // most of its time goes between making its copy and renaming it, so a few
  // kills leave one.
  pid_t tue = 0;
  for (int essai = 0; essai < 200 && tue == 0; ++essai) {
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(tube[0]);
      try {
        for (bool premier = true;; premier = false) {
          EnregistrerFichierUtilisateurs();
          if (premier) (void)!::write(tube[1], "x", 1);
        }
      } catch (...) {
      }
      ::_exit(1);
    }
    ::close(tube[1]);
    char pret = 0;
    const bool lance = ::read(tube[0], &pret, 1) == 1;
    ::close(tube[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(100 * (essai % 37)));
    ::kill(pid, SIGKILL);
    int etat = 0;
    ASSERT_EQ(::waitpid(pid, &etat, 0), pid);
    ASSERT_TRUE(lance);
    if (std::filesystem::exists(nom + ".tmp" + std::to_string(pid))) tue = pid;
  }
  ASSERT_NE(tue, 0) << "no kill landed during a write";
  // The copy of a program still running (a writer of another folder's file
  // could be busy the same way) stays.
  const pid_t vivant = ::fork();
  ASSERT_GE(vivant, 0);
  if (vivant == 0) {
    ::pause();
    ::_exit(0);
  }
  const std::string copieVivante = "Veltaro2009.Profils.tmp" + std::to_string(vivant);
  DossierEssai::Ecrire(dossier / copieVivante, "en cours");

  // The copy the killed writer left is the file cut short, never the file.
  EXPECT_EQ(CopiesDuFichier(nom).size(), 2u);
  ASSERT_TRUE(AjouterUtilisateur("APRES"));
  EXPECT_EQ(CopiesDuFichier(nom), std::vector<std::string>{copieVivante});
  ::kill(vivant, SIGKILL);
  ::waitpid(vivant, nullptr, 0);
  // Once that program is gone, the next write removes its copy too; the
  // file holds every user.
  ASSERT_TRUE(AjouterUtilisateur("ENCORE"));
  EXPECT_TRUE(CopiesDuFichier(nom).empty());
  DemarrerUtilisateurs();
  DefinirNomFichierUtilisateurs(nom);
  ChargerFichierUtilisateurs(MettreAJourDroitsGroupe);
  EXPECT_NE(NumeroDe("U19"), 0u);
  EXPECT_NE(NumeroDe("ENCORE"), 0u);
}

TEST_F(Utilisateurs, RestoreReplacesEverythingButTheSupervisor) {
  ChargerDefauts();
  AjouterUtilisateur("ancien");
  Octets f;
  f.Section(4, 1, 1).Entier(1).Chaine("Bidon", 32).Zeros(419).Entier(555);
  f.Section(10, 1, 4).Entier(4).Chaine("Nouveau", 32).Crypte("NOUVEAU", 36);
  TypeMotDePasseCrypte mdp = MotDePasseCrypteDeChaine("x");
  f.o.append(reinterpret_cast<const char*>(&mdp), 16);
  f.Octet(0).Octet(1).Entier(666).SansGroupes().SansAffectations();
  DossierEssai dossier;
  const std::string source = dossier / "copie.Prs", nom = dossier / "Veltaro2009.Profils";
  DossierEssai::Ecrire(source, f.o);
  DefinirNomFichierUtilisateurs(nom);
  RestaurerFichierUtilisateurs(source, MettreAJourDroitsGroupe);
  EXPECT_EQ(NumeroDe("ancien"), 0u);
  EXPECT_EQ(NumeroDe("nouveau"), 4u);
  EXPECT_EQ(NumeroDe("SPR"), 1u);
  EXPECT_EQ(DossierEssai::Lire(source), f.o);  // the chosen copy is not touched
  EXPECT_EQ(Entier32(DossierEssai::Lire(nom), 472), 10u);
}

}  // namespace
}  // namespace vt::essai
