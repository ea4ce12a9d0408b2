/*
 * Runs the single-user base of the product against files in a test folder: which tables it takes
 * and into which files they go, reading and saving, version rules, dialogs, and the exceptions
 * raised when a file cannot be used. Table classes are registered before the base that uses them
 * is made, and the fixture empties the registries and the providers after each test.
 * NouvelleBaseProduit hands its caller a base that is also application base 0. Boites answers the
 * message boxes, and providers that capture locals by reference let a test change their answer
 * between two calls.
 */
#include "base/product/SupNetBase.h"
#include "database/network/ProxiesServices.h"
#include "foundation/services/OptionsWrapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../BaseDisque.h"
#include "base/product/RegistresProduit.h"
#include "base/users/Utilisateurs.h"
#include "foundation/serialisation/Formats.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "foundation/text/TypesValeurs.h"

namespace vt::essai {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A table of the product as a data-table unit declares one, and the reader
// of its layout before the single file.
class TTableProduit : public TNetEssai {
  VT_CLASSE(TTableProduit, TNetEssai)
 public:
  TTableProduit(TNetBase* base, std::string, std::string nom, void**) : TNetEssai(base, std::move(nom)) {}
  static const TClasseNetXi& Table(const TypeVersion& version);
};
class TTableProduitAvant7_0_0 : public TTableProduit {
  VT_CLASSE(TTableProduitAvant7_0_0, TTableProduit)
 public:
  using TTableProduit::TTableProduit;
};
const TClasseNetXi& TTableProduit::Table(const TypeVersion& version) {
  // The comparison is strict: 7.0.0 itself gets the current class, 6.0.0 the older reader.
  if (EstAnterieureA(version, {7, 0, 0})) return TTableProduitAvant7_0_0::ReferenceClasse();
  return ReferenceClasse();
}

// The single-user base, its protected steps within reach.
class TBaseProduit : public TSupNetBaseMonoposte {
  VT_CLASSE(TBaseProduit, TSupNetBaseMonoposte)
 public:
  TBaseProduit()
      : TSupNetBaseMonoposte(0, &TSupSessionDeTravailMonoposte::ReferenceClasse(),
                             &TSupNetControleBaseAvecParametres::ReferenceClasse()) {}
  using TSupNetBaseMonoposte::ApresEnregistrerSous;
  using TSupNetBaseMonoposte::DemanderNomFichier;
  using TSupNetBaseMonoposte::ModesOuverture;
  using TSupNetBaseMonoposte::NomFichierParametresUtilisateur;
  using TSupNetBaseMonoposte::SignalerEchecOuverture;
  using TSupNetBaseMonoposte::SignalerFichiersManquants;
  using TSupNetBaseMonoposte::VerifierVersionLecture;

  std::vector<std::string> Donnees() const {
    std::vector<std::string> noms;
    for (int32_t i = 0; i < NombreDonnees(); ++i) noms.push_back(Donnee(i)->Nom());
    return noms;
  }
};

// The boxes shown, each answered with the next answer (Yes when none is left).
struct Boites {
  std::vector<std::string> textes;
  std::vector<int32_t> reponses;
  TBoiteDeDialogue precedente;
  Boites() {
    // The handler captures this, so a Boites must stay where it was built until its destructor
    // puts the previous handler back.
    precedente = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t,
                                                 int32_t, int32_t, TObject*, uint32_t boutons, uint8_t) {
      textes.push_back(texte);
      // A box with just an OK button returns here and uses up none of the prepared answers.
      if (boutons == BD_OK) return BD_ReponseOK;
      if (reponses.empty()) return BD_ReponseOui;
      int32_t r = reponses.front();
      reponses.erase(reponses.begin());
      return r;
    });
  }
  ~Boites() { InstallerBoiteDeDialogue(precedente); }
};
constexpr int32_t ReponseNon = 7;

// The copy avoids reading through a misaligned pointer. The four bytes are taken in the machine's
// own order, and the caller must keep position + 4 within o.
uint32_t Entier32Essai(const std::string& o, size_t position) {
  uint32_t v;
  std::memcpy(&v, o.data() + position, 4);
  return v;
}

class BaseProduit : public BaseSurDisque {
 protected:
  void TearDown() override {
    // Registries and providers outlive a test: left in place, they would give the next test's base
    // tables it did not register, and providers whose captured locals are gone.
    OublierRegistresProduit();
    InstallerFournisseursBase({});
    BaseSurDisque::TearDown();
  }
  static void Inscrire(std::initializer_list<const char*> noms) {
    // The names share one class, so the tables differ by name alone. The call comes before the
    // base is made, as the base takes its tables from this registry.
    for (const char* nom : noms) EnregistrerClasseTable(nom, TTableProduit::ReferenceClasse(), nullptr);
  }
  TPossede<TBaseProduit> NouvelleBaseProduit() {
    TPossede<TBaseProduit> base(Nouveau<TBaseProduit>());
    // Calls that receive an index instead of a base, such as Verifier(0), find this one; a later
    // call of this method takes index 0 over for its own base. The caller owns the result.
    DefinirNetBaseApplication(0, base.get());
    return base;
  }
  static TypeVersion Version(uint32_t a, uint32_t b, uint32_t c) { return TypeVersion::De("VELTARO", a, b, c, 0); }
};

TEST(RegistresProduit, EveryTableServiceAndSetHasItsName) {
  std::set<std::string> noms;
  // The set drops duplicates, so a name entered twice would lower the count.
  for (const TypeTableProduit& t : TablesProduit) noms.insert(t.nom);
  EXPECT_EQ(noms.size(), 58u);
  EXPECT_EQ(std::set<std::string>(ServicesProduit.begin(), ServicesProduit.end()).size(), 50u);
  EXPECT_STREQ(ParametresProduit.back(), "TParametresEtablissementEntete");
}

TEST_F(BaseProduit, TablesJoinInTheProductOrderAndTheirFilesFollowTheVersion) {
  Inscrire({"SMS", "COURS", "PRO", "CIVILITE", "MODALITEADMISSION"});
  auto base = NouvelleBaseProduit();
  base->DefinirVersionFichier(Version(7, 0, 7), true);
  std::vector<std::string> donnees = base->Donnees();
  // Drops the data that merely stand for unregistered tables, which TableParNom does not return.
  // PARAMBASE is no table either, but is kept.
  std::erase_if(donnees, [&](const std::string& n) { return !base->TableParNom(n) && n != "PARAMBASE"; });
  EXPECT_THAT(donnees, ElementsAre("PARAMBASE", "CIVILITE", "MODALITEADMISSION", "COURS", "PRO", "SMS"));
  EXPECT_EQ(base->NombreFichiers(), 1);
  // A table has a version of its own: with the file at 7.0.7, PRO has 7 as first number,
  // MODALITEADMISSION has 6 as third and CIVILITE has 0 as first.
  EXPECT_EQ(base->TableParNom("PRO")->Version().Composantes[0], 7u);
  EXPECT_EQ(base->TableParNom("MODALITEADMISSION")->Version().Composantes[2], 6u);
  EXPECT_EQ(base->TableParNom("CIVILITE")->Version().Composantes[0], 0u);
  EXPECT_TRUE(base->TableParNom("COURS")->Est<TTableProduit>());
  EXPECT_FALSE(base->TableParNom("COURS")->Est<TTableProduitAvant7_0_0>());
  // Every table not registered has a data object that keeps its block.
  EXPECT_EQ(base->NombreDonnees(), 59);
  EXPECT_NE(base->DonneeParNom("MATIERE"), nullptr);

  // A base of version 6: each table in the file of its extension, with the
  // reader of that version, the letters and SMS tables in the control file.
  base->DefinirNom(Chemin("Ancienne.vlt"));
  // Setting the version lays the data out again: one file becomes five, named after the base, and
  // the tables are rebuilt with the reader that Table picks for 6.0.0.
  base->DefinirVersionFichier(Version(6, 0, 0), true);
  EXPECT_TRUE(base->TableParNom("COURS")->Est<TTableProduitAvant7_0_0>());
  std::vector<std::string> fichiers;
  for (int32_t i = 0; i < base->NombreFichiers(); ++i)
    fichiers.push_back(std::filesystem::path(base->FichierNumero(i)->NomFichier()).filename().string() + ":" +
                       (base->FichierNumero(i)->NombreDonnees() ? base->FichierNumero(i)->Donnee(0)->Nom() : ""));
  EXPECT_THAT(fichiers, ElementsAre("Ancienne.vlt:PARAMBASE", "Ancienne.CIV:CIVILITE", "Ancienne.MAD:MODALITEADMISSION",
                                    "Ancienne.CRS:COURS", "Ancienne.PRO:PRO"));
  ASSERT_EQ(base->Fichier()->NombreDonnees(), 2);
  EXPECT_EQ(base->Fichier()->Donnee(1)->Nom(), "SMS");
  EXPECT_EQ(base->DonneeParNom("MATIERE"), nullptr);  // nothing stands for the tables missing there
}

TEST_F(BaseProduit, BlocksOfTablesNotRegisteredYetAreKeptAsTheyWere) {
  Inscrire({"COURS", "SALLE"});
  {
    auto base = NouvelleBaseProduit();
    base->CreerVide(Chemin("Base.vlt"), {}, nullptr, nullptr);
    static_cast<TNetEssai*>(base->TableParNom("COURS"))->Creer(10, "lundi");
    base->Enregistrer(nullptr);
  }
  // A program without the course table reads the base and saves it...
  OublierRegistresProduit();
  {
    auto base = NouvelleBaseProduit();
    // With the registry emptied, the COURS and SALLE blocks are kept without being understood, and
    // Enregistrer has to write them back whole.
    base->Lire(Chemin("Base.vlt"), {}, nullptr);
    EXPECT_EQ(base->TableParNom("COURS"), nullptr);
    base->Enregistrer(nullptr);
  }
  // ... and the courses are still there for the next one that knows them.
  Inscrire({"COURS"});
  auto base = NouvelleBaseProduit();
  // SALLE is still unknown here; its kept block must not upset the reading of COURS.
  IPtr<IResultat> erreurs = base->Lire(Chemin("Base.vlt"), {}, nullptr);
  EXPECT_EQ(Messages(erreurs.get()), "");
  auto* cours = static_cast<TNetEssai*>(base->TableParNom("COURS"));
  ASSERT_NE(cours, nullptr);
  EXPECT_EQ(XiNombre(cours->Xi()), 1u);
  EXPECT_EQ(cours->Lire(1).s.code, 10u);
}

TEST_F(BaseProduit, VersionRuleOfOlderFormats) {
  auto base = NouvelleBaseProduit();
  const TClasseNetFormatter* multi = &TSupFormatterSMPMultiFichier::ReferenceClasse();
  const TClasseNetFormatter* mono = &TSupFormatterSMPMonoFichier::ReferenceClasse();
  struct Cas {
    const TClasseNetFormatter* classe;
    TypeVersion version;
    int32_t reponse;
    bool erreur;
  } const cas[] = {
      {multi, Version(3, 9, 0), -1, true},
      {multi, Version(4, 0, 0), 1, false},
      {mono, Version(7, 0, 7), 1, false},
      {mono, Version(7, 1, 0), 1, true},  // a later version
      {&TNetXiMultiFichierSansEnteteFormatter::ReferenceClasse(), Version(6, 0, 0), 0, false},
  };
  // The answer and the message are independent: 7.1.0 returns 1 like 7.0.7 yet leaves a message,
  // whereas the format without a header returns 0 and leaves none. erreur is new for each case, so
  // a message cannot carry over to the next.
  for (const Cas& c : cas) {
    std::string erreur;
    EXPECT_EQ(base->VerifierVersionLecture(1, c.classe, erreur, c.version), c.reponse) << EnTexte(c.version, false, 3, "");
    EXPECT_EQ(!erreur.empty(), c.erreur) << erreur;
  }
  std::string erreur;
  base->VerifierVersionLecture(1, multi, erreur, Version(3, 9, 0));
  EXPECT_EQ(erreur, Format(SupNetBasesVersionNonRelue.Texte(), {"VELTARO 7.0", "3.9", "VELTARO 6.0"}));
}

TEST_F(BaseProduit, BaseOfALaterVersionIsRefused) {
  // The temporary base is destroyed at the end of this statement, so the bytes are altered with no
  // base on the file.
  NouvelleBaseProduit()->CreerVide(Chemin("Base.vlt"), {}, nullptr, nullptr);
  std::string octets = LireOctets(Chemin("Base.vlt"));
  octets[4 + 256] = 8;  // the version record's first number
  EcrireOctets(Chemin("Base.vlt"), octets);
  auto base = NouvelleBaseProduit();
  try {
    base->Lire(Chemin("Base.vlt"), {}, nullptr);
    FAIL();
  } catch (const EExceptionNet& e) {
    EXPECT_STREQ(e.what(), "Lecture de base ultérieure impossible");
  }
  // The refusal must leave the file byte for byte as it was.
  EXPECT_EQ(LireOctets(Chemin("Base.vlt")), octets);
}

TEST_F(BaseProduit, LockedFilesMessages) {
  struct Cas {
    int32_t r, t, f;
    bool existe;
    const char* attendu;
  } const cas[] = {
      {0, 1, 1, true, "la base B est en cours d'utilisation."},
      {0, 3, 1, true, "1/3 fichiers de la base B sont en cours d'utilisation."},
      {1, 1, 1, true, "la base B est en lecture seule."},
      {2, 3, 2, true, "2/3 fichiers de la base B sont en lecture seule."},
      {0, 1, 1, false, "Vous ne possédez pas les droits permettant d'écrire le fichier F"},
      {0, 1, 0, true, ""},
  };
  // r counts the read-only files, t the files of the base and f those that failed. With t = 1 the
  // fraction is left out, and f = 0 gives no message; a file that does not exist gives the message
  // about rights, which names the file instead of the base.
  for (const Cas& c : cas) EXPECT_EQ(MessageFichiersVerrouilles(c.r, c.t, c.f, c.existe, "B", "F"), c.attendu);

  auto base = NouvelleBaseProduit();
  base->CreerVide(Chemin("Base.vlt"), {}, nullptr, nullptr);
  base->FermerFichiers();
  // SignalerFichiersVerrouilles is told which files failed, not why: the permissions set here make
  // it choose the read-only text. The files are closed first, so that the base itself holds none
  // open.
  ASSERT_EQ(::chmod(Chemin("Base.vlt").c_str(), 0444), 0);
  Boites boites;
  try {
    base->SignalerFichiersVerrouilles({base->Fichier()}, true);
    FAIL();
  } catch (const EExceptionVerrouillageFichier& e) {
    const std::string attendu = "la base " + base->Fichier()->NomFichier() + " est en lecture seule.";
    EXPECT_EQ(e.what(), attendu);
    EXPECT_THAT(boites.textes, ElementsAre(attendu));  // shown first when asked
  }
  // The single-user base raises at every failed mode; a last exclusive
  // read-only mode without a result.
  try {
    base->SignalerEchecOuverture(GOF_LectureSeuleExclusive, GOF_Aucun, {base->Fichier()});
    FAIL();
  } catch (EExceptionVerrouillageFichier& e) {
    EXPECT_FALSE(e.GetResultat());
  }
  EXPECT_THROW(base->SignalerEchecOuverture(GOF_LectureEcriture, GOF_LectureSeule, {base->Fichier()}),
               EExceptionVerrouillageFichier);
  EXPECT_EQ(base->ModesOuverture(), (TypeModesOuverture{GOF_LectureEcriture, GOF_LectureSeule}));
}

TEST_F(BaseProduit, MissingFilesAreTheUsersChoice) {
  auto base = NouvelleBaseProduit();
  Boites boites;
  boites.reponses = {ReponseNon};
  try {
    base->SignalerFichiersManquants({base->Fichier(), base->Fichier()});
    FAIL();
  } catch (const EExceptionAbandonLecture& e) {
    EXPECT_EQ(e.Raison(), 6);
  }
  EXPECT_THAT(boites.textes, ElementsAre(Format(SupPreferenceFichiersmanquants.Texte(), {"2"})));
  base->SignalerFichiersManquants({base->Fichier()});  // Yes: the read goes on
  // An empty list shows no box, hence two texts in all and not three.
  base->SignalerFichiersManquants({});
  EXPECT_EQ(boites.textes.size(), 2u);
}

TEST_F(BaseProduit, SaveDialogNamesTheFile) {
  auto base = NouvelleBaseProduit();
  base->DefinirNom(Chemin("Base.vlt"));
  std::vector<std::string> proposes;
  std::string reponse = "Copie";
  TypeFournisseursBase f;
  // The lambda reads reponse by reference, so each new value below changes the next dialog's
  // answer without another installation. An empty one makes it return false, as a cancelled dialog
  // does.
  f.DialogueEnregistrement = [&](const std::string& titre, const std::string& nom, const std::string& dossier,
                                 std::string& dossierChoisi, std::string& nomChoisi) {
    proposes.push_back(titre + "|" + nom + "|" + dossier);
    dossierChoisi = dossier_;
    nomChoisi = reponse;
    return !reponse.empty();
  };
  InstallerFournisseursBase(f);
  std::string nom;
  bool ecraser = true;
  ASSERT_TRUE(base->DemanderNomFichier("", nom, ecraser));
  // With no folder given, the base's own is proposed, and a name typed without extension receives
  // .vlt.
  EXPECT_EQ(nom, Chemin("Copie.vlt"));
  EXPECT_FALSE(ecraser);
  EXPECT_THAT(proposes, ElementsAre(SupFichiEnregistrerSous.Texte() + "|Base.vlt|" + dossier_));

  // An existing file is replaced only when the user says so.
  EcrireOctets(Chemin("Copie.txt"), "x");
  reponse = "Copie.txt";
  Boites boites;
  boites.reponses = {ReponseNon};
  // The No is used up by this first call, which returns false; the second finds no answer left,
  // gets Yes and reports the overwrite. The folder returned by the dialog counts, not the proposed
  // /ailleurs.
  EXPECT_FALSE(base->DemanderNomFichier("/ailleurs", nom, ecraser));
  ASSERT_TRUE(base->DemanderNomFichier("/ailleurs", nom, ecraser));
  EXPECT_EQ(nom, Chemin("Copie.txt"));
  EXPECT_TRUE(ecraser);
  reponse.clear();
  EXPECT_FALSE(base->DemanderNomFichier("", nom, ecraser));
}

TEST_F(BaseProduit, SavingAsCopiesTheAttachedDocuments) {
  auto base = NouvelleBaseProduit();
  base->DefinirNom(Chemin("Base.vlt"));
  // The documents of Base.vlt lie in the folder Base beside it, subfolders included.
  std::filesystem::create_directories(Chemin("Base/annexes"));
  EcrireOctets(Chemin("Base/plan.pdf"), "plan");
  EcrireOctets(Chemin("Base/annexes/liste.txt"), "liste");
  std::filesystem::create_directories(Chemin("Copie"));
  EcrireOctets(Chemin("Copie/ancien.txt"), "ancien");

  // The same name copies nothing.
  TProgressionEssai progression;
  base->ApresEnregistrerSous(Chemin("Base.vlt"), &progression);
  EXPECT_TRUE(progression.Messages.empty());

  // ApresEnregistrerSous receives the old name and takes the new one from the base, so DefinirNom
  // comes first.
  base->DefinirNom(Chemin("Copie.vlt"));
  base->ApresEnregistrerSous(Chemin("Base.vlt"), &progression);
  EXPECT_EQ(LireOctets(Chemin("Copie/plan.pdf")), "plan");
  EXPECT_EQ(LireOctets(Chemin("Copie/annexes/liste.txt")), "liste");
  // The target folder is replaced, not merged: a file that was already there goes.
  EXPECT_FALSE(std::filesystem::exists(Chemin("Copie/ancien.txt")));
  EXPECT_THAT(progression.Messages, ElementsAre(SupNetBasesCopieDesDocumentsJoints.Texte()));
  EXPECT_EQ(progression.Maximum, 2u);
  EXPECT_EQ(progression.Valeur, 2u);
  EXPECT_EQ(LireOctets(Chemin("Base/plan.pdf")), "plan");
}

TEST_F(BaseProduit, UserParametersFileStaysInTheBasesFolder) {
  DemarrerUtilisateurs();
  auto base = NouvelleBaseProduit();
  base->DefinirNom(Chemin("Base.vlt"));
  EXPECT_EQ(base->NomFichierParametresUtilisateur(), "");  // nobody logged in
  DefinirLoginCourant("../../etc/x y");
  // The login is put in capitals, and its dots, slashes and blanks become %2E, %2F and %20, so
  // that no path separator survives and the file stays beside the base.
  EXPECT_EQ(base->NomFichierParametresUtilisateur(), Chemin("Base.%2E%2E%2F%2E%2E%2FETC%2FX%20Y"));
  DefinirLoginCourant("spr");
  EXPECT_EQ(base->NomFichierParametresUtilisateur(), Chemin("Base.SPR"));
  TerminerUtilisateurs();
}

TEST_F(BaseProduit, RepairedBaseAfterReading) {
  std::vector<uint32_t> repares;
  std::vector<uint32_t> extraits;
  TypeFournisseursBase f;
  // Runs after each reading and reports through its two references: whether the base was modified,
  // and the repaired courses, copied from repares as it stands at that moment.
  f.TraiterApresLecture = [&](TSupNetBase&, bool& modifiee, std::vector<uint32_t>& cours) {
    modifiee = true;
    cours = repares;
  };
  f.ExtraireCoursRepares = [&](TSupNetBase&, const std::vector<uint32_t>& cours) { extraits = cours; };
  InstallerFournisseursBase(f);
  NouvelleBaseProduit()->CreerVide(Chemin("Base.vlt"), {}, nullptr, nullptr);

  // Nothing to extract: only the information.
  Boites boites;
  auto base = NouvelleBaseProduit();
  base->Lire(Chemin("Base.vlt"), {}, nullptr);
  EXPECT_THAT(boites.textes, ElementsAre(SupFichiReparationBaseNecessaire.Texte()));
  // The flag set by the provider ends up as the modified state of the base.
  EXPECT_TRUE(base->EstModifie());

  repares = {4, 9};
  boites.textes.clear();
  base->Fermer(false, nullptr);
  // This time the box asks a question; with no prepared answer Boites says Yes, and the two
  // courses are passed to ExtraireCoursRepares.
  base->Lire(Chemin("Base.vlt"), {}, nullptr);
  ASSERT_EQ(boites.textes.size(), 1u);
  EXPECT_THAT(boites.textes[0], HasSubstr(EcrMenusExtraireCoursRepares.Texte()));
  EXPECT_THAT(extraits, ElementsAre(4u, 9u));
}

TEST_F(BaseProduit, ContributionElementsTravelByIdent) {
  Inscrire({"MODULE"});
  auto base = NouvelleBaseProduit();
  base->CreerVide(Chemin("Base.vlt"), {}, nullptr, nullptr);
  auto* modules = static_cast<TNetEssai*>(base->TableParNom("MODULE"));
  // A freed record number is reused, an IDENT never.
  modules->Creer(1, "a");
  modules->Creer(2, "b");
  ASSERT_FALSE(modules->SupprimerArticle(1));
  // Record number 1 is free again and is taken, while the IDENT goes on to 3. The two now differ,
  // so the bytes show which one is stored.
  const uint32_t numero = modules->Creer(3, "c");
  const uint32_t ident = modules->IdentDeNumero(numero);
  ASSERT_EQ(numero, 1u);
  ASSERT_EQ(ident, 3u);

  TPossede<TNumeroEtGenreApport> apport(Nouveau<TNumeroEtGenreApport>(numero, TNumeroEtGenreApport::GA_Module));
  TPossede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>());
  apport->Ecrire(f.get(), ClasseFormat<TFSComplet>());
  const std::string octets = static_cast<TMemoryStream*>(f->TCustomFormatter::Flux())->Octets();
  // The IDENT is the four bytes that start 8 before the end of the stream.
  EXPECT_EQ(Entier32Essai(octets, octets.size() - 8), ident);

  f->TCustomFormatter::Flux()->SetPosition(0);
  TPossede<TNumeroEtGenreApport> relu(Nouveau<TNumeroEtGenreApport>());
  relu->Lire(f.get(), ClasseFormat<TFSComplet>());
  EXPECT_EQ(relu->Numero, numero);
  relu->Verifier(0);
  relu->Numero = 99;
  EXPECT_THROW(relu->Verifier(0), EResultat);
  relu->Genre = TNumeroEtGenreApport::GA_Cursus;  // a table this base does not hold
  EXPECT_THROW(relu->Verifier(0), EResultat);
}

TEST_F(BaseProduit, ListSortingStoresFollowTheTransactions) {
  void* magasins[2] = {nullptr, nullptr};
  for (void*& m : magasins) XiCreer(m, 0, 4, 0);
  TypeFournisseursBase f;
  f.MagasinsTriListes = [&] { return std::array<void*, 2>{magasins[0], magasins[1]}; };
  InstallerFournisseursBase(f);
  auto base = NouvelleBaseProduit();
  // The pointer to a store also leads to its current record: the value is written there, and
  // XiAjouter then adds it.
  auto ajouter = [&](void* m, uint32_t v) {
    *static_cast<uint32_t*>(m) = v;
    XiAjouter(m);
  };

  TNetTransaction* t = base->DebuterTransaction();
  ajouter(magasins[0], 1);
  ajouter(magasins[1], 2);
  t->Annuler();
  // The records went straight into the stores, not through the base, which knows these stores from
  // MagasinsTriListes; Annuler still has to take both records out.
  EXPECT_EQ(XiNombre(magasins[0]) + XiNombre(magasins[1]), 0u);

  t = base->DebuterTransaction();
  ajouter(magasins[1], 3);
  t->Valider();
  EXPECT_EQ(XiNombre(magasins[1]), 1u);
  for (void*& m : magasins) XiDetruire(m);
}

}  // namespace
}  // namespace vt::essai

namespace vt::essai {
namespace {

struct IContratProduitEssai : IInterface {
  VT_INTERFACE(IContratProduitEssai, "{5C1F0E8A-7B2D-4E61-9A3C-2F8D6B4E1A07}")
};
class TServiceProduitEssai : public TObjetInterfacable, public IContratProduitEssai {
  VT_CLASSE(TServiceProduitEssai, TObjetInterfacable)
  VT_INTERFACES(IContratProduitEssai)
 public:
  TServiceProduitEssai() : TObjetInterfacable(nullptr, true) {}
};

TEST_F(BaseProduit, ContractsAreServedAgainAfterTheBaseIsEmptied) {
  // Each call of the factory makes a new proxy and a new service for the list it receives.
  EnregistrerFabriqueService("TServiceCours", [](TListeProxiesServicesInvocables* proxies, TNetBase*) {
    auto* proxy = Nouveau<TProxyAutoServiceInvocable>();
    proxy->Service = IContratProduitEssai::IID;
    proxy->ServiceLocal = IPtr<IContratProduitEssai>(Nouveau<TServiceProduitEssai>()).Query<IInterface>();
    proxies->AjouterProxy(proxy);
  });
  auto base = NouvelleBaseProduit();
  // The second round fails if the proxies do not come back after Fermer.
  for (int fois = 0; fois < 2; ++fois) {
    EXPECT_TRUE(base->ListeProxiesUtilisateur()->ObtenirService(IContratProduitEssai::IID));
    EXPECT_TRUE(base->ListeProxiesInterne()->ObtenirService(IContratProduitEssai::IID));
    base->Fermer(false, nullptr);
  }
}

}  // namespace
}  // namespace vt::essai

namespace vt::essai {
namespace {

// A stream that refuses to be written.
class TFluxPlein : public TMemoryStream {
  VT_CLASSE(TFluxPlein, TMemoryStream)
 public:
  // Zero bytes accepted is how this stream signals the failure; it does not throw by itself.
  int64_t Write(const void*, int64_t) override { return 0; }
};

TEST_F(BaseProduit, AFailedWriteIsReportedWhenTheOptionAsksAndStillRaises) {
  std::vector<std::string> messages;
  TypeFournisseursBase fournisseurs;
  fournisseurs.AfficherMessage = [&](const std::string& titre, const std::string&) { messages.push_back(titre); };
  InstallerFournisseursBase(fournisseurs);
  auto base = NouvelleBaseProduit();
  base->Initialiser(nullptr);
  TFluxPlein plein;
  // The option is global, so it is saved here and put back after the calls; EXPECT_THROW, unlike
  // ASSERT_THROW, lets the test reach that line even when a check fails.
  const bool avant = OptionsLibrairies.NetbaseAffichageTrace;
  OptionsLibrairies.NetbaseAffichageTrace = false;
  EXPECT_THROW(base->Ecrire(&plein, nullptr), EExceptionEcritureFichier);
  EXPECT_TRUE(messages.empty());
  OptionsLibrairies.NetbaseAffichageTrace = true;
  EXPECT_THROW(base->Ecrire(&plein, nullptr), EExceptionEcritureFichier);
  OptionsLibrairies.NetbaseAffichageTrace = avant;
  EXPECT_EQ(messages, std::vector<std::string>{"Erreur Base de données"});
}

}  // namespace
}  // namespace vt::essai
