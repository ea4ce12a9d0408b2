/*
 * Drives the file manager against a fake base and checks the exact order of what it asks for when
 * saving, closing, opening, copying, creating and converting. The fixture installs a dialog and a
 * set of ports whose lambdas append to the same journal as the fake, so one string shows the whole
 * sequence. Dialog answers come from the queue reponses and chosen names from choix. Tests assign
 * a new BaseFactice to base between cases; its address stays the same, so the installed lambdas
 * remain valid.
 */
#include "base/fichiers/GestionnaireFichier.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>

#include "base/creation/ParametrageCreation.h"
#include "database/formats/FichierReseau.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/ExceptionsNet.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// A base that records what the manager asks of it.
class BaseFactice : public IBaseGeree {
 public:
  std::string NomFichier() override { return nom; }
  // Leaves no trace in the journal, so an empty journal in a test can still include a header read.
  void LireEntete(const std::string& n, TypeVersion& v) override {
    if (enteteIllisible) throw EExceptionNet(NouvelleErreur("entête illisible"));
    v = version;
    (void)n;
  }
  // Takes over the name it was given, so a later EnregistrerSous derives its new path from the
  // file last read. The journal keeps the bare file name, which makes it independent of the
  // folder.
  void Lire(const std::string& n) override {
    journal.push_back("Lire " + fs::path(n).filename().string());
    nom = n;
  }
  // Written to the journal before the throw, so a failed attempt still shows. It leaves modifiee
  // alone: after a save in place the flag falls only if the manager calls MarquerEnregistre.
  void Enregistrer() override {
    journal.push_back("Enregistrer");
    if (ecritureEnErreur) throw EExceptionEcritureFichier(NouvelleErreur("disque"));
  }
  // Ignores the requested name and moves to Nouveau.vlt in the same folder. A cancellation throws
  // before the name and the flag change, so the base stays as it was.
  void EnregistrerSous(const std::string&) override {
    journal.push_back("EnregistrerSous");
    if (sousAnnule) throw EExceptionAbandonUtilisateur(NouvelleErreur(""));
    nom = (fs::path(nom).parent_path() / "Nouveau.vlt").string();
    modifiee = false;
  }
  IPtr<IResultat> EnregistrerUneCopieSous(const std::string& cible, bool ecraser) override {
    journal.push_back("Copie " + fs::path(cible).filename().string() + (ecraser ? " ecraser" : ""));
    return nullptr;
  }
  // A null result means success and an error object means failure; the manager must check it, as
  // nothing is thrown here.
  IPtr<IResultat> CopierFichiersBase(const std::string& cible) override {
    journal.push_back("Sauvegarde " + fs::path(cible).filename().string());
    return copieEnErreur ? NouvelleErreur("copie") : nullptr;
  }
  void Fermer(bool) override { journal.push_back("Fermer"); }
  void ArreterVerifications() override { journal.push_back("SansVerifications"); }
  void Vider() override { journal.push_back("Vider"); }
  void DefinirConversion(bool c) override { journal.push_back(c ? "Conversion" : "FinConversion"); }
  // Records the places per day too, which shows that the grid chosen in the dialog reached the
  // base.
  void CreerVide(const std::string& n, TSupParametrageCreationBase& p) override {
    journal.push_back("CreerVide " + fs::path(n).filename().string() + " " + std::to_string(p.PlacesParJour()));
    nom = n;
  }
  bool Convertie() override { return convertie; }
  bool EnConversion() override { return false; }
  TypeVersion VersionFichier() override { return version; }
  TypeVersion VersionLogiciel() override { return logiciel; }
  bool SessionModifiee() override { return modifiee; }
  void MarquerEnregistre() override { modifiee = false; }

  std::string nom = "/d/Base.vlt";
  // File and program versions are equal by default, so the later-release path is taken only by a
  // test that sets them apart.
  TypeVersion version = TypeVersion::De("", 7, 0, 7, 0);
  TypeVersion logiciel = TypeVersion::De("", 7, 0, 7, 0);
  bool enteteIllisible = false, ecritureEnErreur = false, sousAnnule = false, copieEnErreur = false;
  bool convertie = false, modifiee = true;
  std::vector<std::string> journal;
};

class Gestionnaire : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each message is kept and answered from the front of reponses, or with OK when the queue is
    // empty. A test can thus count the questions as well as steer them.
    InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t,
                                    TObject*, uint32_t, uint8_t) {
      messages.push_back(texte);
      if (reponses.empty()) return BD_ReponseOK;
      // Copied before pop_front, which destroys the element that front refers to.
      const int32_t r = reponses.front();
      reponses.pop_front();
      return r;
    });
    TPortsGestionnaireFichier ports;
    ports.BaseApplication = [this] { return &base; };
    // Only recorded: the fake is a member of the fixture, so it survives the release and the next
    // case can use it.
    ports.LibererBaseApplication = [this] { base.journal.push_back("Liberer"); };
    ports.BaseChargee = [this] { return charge; };
    ports.DefinirFichierPrincipal = [this](bool c, const std::string& n, const std::string&) {
      charge = c;
      fichierPrincipal = n;
    };
    ports.CommandeEnregistrer = [this] { base.journal.push_back("CommandeEnregistrer"); };
    // The moment is part of the entry: the tests expect 1 after a save in place and 0 while
    // closing. With echangesModifient set, the exchange also dirties the base, as an import would.
    ports.EchangesAutomatiques = [this](int32_t moment) {
      base.journal.push_back("Echanges " + std::to_string(moment));
      if (echangesModifient) base.modifiee = true;
    };
    // An empty choix plays the part of a cancelled dialog.
    ports.DialogueEnregistrement = [this](const std::string&, const std::string&, const std::string&, std::string& choisi) {
      choisi = choix;
      return !choix.empty();
    };
    InstallerPortsGestionnaireFichier(ports);
    InstallerSuppressionFichiersAnciennesVersions([this](const std::string& fichier, const TypeVersion& v) {
      base.journal.push_back("Anciens " + fs::path(fichier).filename().string() + " " +
                             std::to_string(v.Composantes[0]) + std::to_string(v.Composantes[1]) +
                             std::to_string(v.Composantes[2]));
    });
  }
  // The installed lambdas hold this, so they must be removed before the fixture is destroyed.
  void TearDown() override {
    InstallerSuppressionFichiersAnciennesVersions(nullptr);
    InstallerPortsGestionnaireFichier({});
    InstallerBoiteDeDialogue(nullptr);
  }
  std::string Journal() const {
    std::string j;
    for (const std::string& e : base.journal) j += (j.empty() ? "" : "; ") + e;
    return j;
  }

  BaseFactice base;
  bool charge = true;
  bool echangesModifient = false;
  std::string fichierPrincipal, choix;
  std::vector<std::string> messages;
  std::deque<int32_t> reponses;
};

TEST_F(Gestionnaire, NomsDesCopies) {
  const TypeVersion v602 = TypeVersion::De("", 6, 0, 2, 0);
  EXPECT_EQ(TGestionnaireFichier::NomFichierAncien("/b/Base.vlt"), "/b/Base_ancien.vlt");
  // A name without a folder is completed with the current directory.
  EXPECT_EQ(TGestionnaireFichier::NomFichierAncien("Base.vlt"), (fs::current_path() / "Base_ancien.vlt").string());
  // A blank name comes back unchanged, with no folder or suffix added.
  EXPECT_EQ(TGestionnaireFichier::NomFichierAncien("  "), "  ");
  EXPECT_EQ(TGestionnaireFichier::NomFichierVersion("/b/Base.vlt", v602), "/b/Base_V_6_0_2.vlt");
}

TEST_F(Gestionnaire, Enregistrements) {
  struct Cas {
    const char* nom;
    std::string fichier;
    bool convertie, copieEnErreur, ecritureEnErreur;
    std::string journal;
    bool resultat;
    size_t messages;
    bool resteModifiee;
  };
  // The backup comes first in every row, and nothing follows it when it fails. The example file
  // (.smp) goes straight to a new name, so the cleanup then names Nouveau.vlt and no exchange
  // takes place. In the last row the result is false although the fallback succeeded and left the
  // base unmodified.
  const Cas cas[] = {
      {"en place", "/d/Base.vlt", false, false, false,
       "Sauvegarde Base_ancien.vlt; Enregistrer; Anciens Base.vlt 707; Echanges 1", true, 0, false},
      {"exemple", "/d/Base.smp", false, false, false,
       "Sauvegarde Base_ancien.smp; EnregistrerSous; Anciens Nouveau.vlt 707", true, 0, false},
      // The files of older versions go once the backup holds them and the new file is written.
      {"ancienne version", "/d/Base.vlt", true, false, false,
       "Sauvegarde Base_V_7_0_7.vlt; Enregistrer; Anciens Base.vlt 707; Echanges 1", true, 0, false},
      // A failed backup stops the save: the previous file stays the only good one.
      {"sauvegarde en échec", "/d/Base.vlt", false, true, false, "Sauvegarde Base_ancien.vlt", false, 1, true},
      // A write error falls back to a new name.
      {"écriture en erreur", "/d/Base.vlt", false, false, true,
       "Sauvegarde Base_ancien.vlt; Enregistrer; EnregistrerSous; Anciens Nouveau.vlt 707", false, 1, false},
  };
  for (const Cas& c : cas) {
    base = BaseFactice();
    base.nom = c.fichier;
    base.convertie = c.convertie;
    base.copieEnErreur = c.copieEnErreur;
    base.ecritureEnErreur = c.ecritureEnErreur;
    messages.clear();
    // No file name is given, so the names in the journal derive from base.nom: /d/Base.smp is
    // backed up as Base_ancien.smp.
    TGestionnaireFichierMonoposte g(std::string(), &base);
    EXPECT_EQ(g.Enregistrer(), c.resultat) << c.nom;
    EXPECT_EQ(Journal(), c.journal) << c.nom;
    EXPECT_EQ(messages.size(), c.messages) << c.nom;
    EXPECT_EQ(base.modifiee, c.resteModifiee) << c.nom;
  }
  // A cancelled save-as says nothing.
  base = BaseFactice();
  // The fake throws EExceptionAbandonUtilisateur here, which the manager must turn into a plain
  // false instead of letting it escape.
  base.sousAnnule = true;
  messages.clear();
  TGestionnaireFichierMonoposte g(std::string(), &base);
  EXPECT_FALSE(g.EnregistrerSous(""));
  EXPECT_TRUE(messages.empty());
}

TEST_F(Gestionnaire, QuestionsAvantFermeture) {
  struct Cas {
    const char* nom;
    bool modifiee;
    std::deque<int32_t> reponses;
    bool resultat;
    std::string journal;
  };
  // Cancel stops before any step, which is why its journal is empty. No and Yes differ by the save
  // command alone, and it comes before the exchanges and the closing.
  const Cas cas[] = {
      {"annulée", true, {GF_ReponseAnnuler}, false, ""},
      {"non", true, {GF_ReponseNon}, true, "Echanges 0; SansVerifications; Fermer; Liberer"},
      {"oui", true, {BD_ReponseOui}, true, "CommandeEnregistrer; Echanges 0; SansVerifications; Fermer; Liberer"},
      {"rien à enregistrer", false, {}, true, "Echanges 0; SansVerifications; Fermer; Liberer"},
  };
  for (const Cas& c : cas) {
    base = BaseFactice();
    base.modifiee = c.modifiee;
    // A successful close in the previous row cleared this through DefinirFichierPrincipal, so it
    // is set again.
    charge = true;
    reponses = c.reponses;
    messages.clear();
    EXPECT_EQ(TGestionnaireFichier::FermerBaseApresConfirmation(true), c.resultat) << c.nom;
    EXPECT_EQ(Journal(), c.journal) << c.nom;
    EXPECT_EQ(charge, !c.resultat) << c.nom;  // a cancelled question keeps the base open
    EXPECT_EQ(messages.size(), c.modifiee ? 1u : 0u) << c.nom;
  }
}

// What the closing exchanges bring into the base (an automatic import) is
// saved before the base closes, unless the planner declined to save.
TEST_F(Gestionnaire, EchangesDeFermetureEnregistres) {
  echangesModifient = true;
  base = BaseFactice();
  base.modifiee = false;
  charge = true;
  EXPECT_TRUE(TGestionnaireFichier::FermerBaseApresConfirmation(true));
  const std::string journal = Journal();
  // rfind with position 0 is a prefix test: the exchanges must come before everything else.
  EXPECT_EQ(journal.rfind("Echanges 0; ", 0), 0u) << journal;
  // This also matches CommandeEnregistrer, so the test asks for a save without fixing which route
  // it takes.
  EXPECT_NE(journal.find("Enregistrer"), std::string::npos) << journal;
  EXPECT_LT(journal.find("Echanges 0"), journal.find("Fermer")) << journal;

  base = BaseFactice();
  base.modifiee = true;
  charge = true;
  // echangesModifient is still on, so the exchange dirties the base again after the No; the
  // journal must nevertheless hold no save.
  reponses = {GF_ReponseNon};
  EXPECT_TRUE(TGestionnaireFichier::FermerBaseApresConfirmation(true));
  EXPECT_EQ(Journal(), "Echanges 0; SansVerifications; Fermer; Liberer");
}

// A file that is no base, chosen while a changed base is open: refused
// before anything is asked or closed, by a message naming the file and why.
TEST_F(Gestionnaire, UnFichierIllisibleLaisseLaBaseOuverte) {
  base.enteteIllisible = true;
  base.modifiee = true;
  charge = true;
  EXPECT_FALSE(TGestionnaireFichier::OuvrirBase("/d/faux.vlt"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("/d/faux.vlt"), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find("entête illisible"), std::string::npos) << messages[0];
  EXPECT_EQ(Journal(), "");
  EXPECT_TRUE(charge);
  EXPECT_TRUE(base.modifiee);
}

TEST_F(Gestionnaire, Ouvertures) {
  // An unreadable header is told once; the open then reads nothing.
  base.enteteIllisible = true;
  {
    // The constructor itself reads the header and reports the failure, hence one message before
    // Ouvrir is called.
    TGestionnaireFichierMonoposte g("/d/Base.vlt", &base);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(g.Ouvrir());
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(Journal(), "");
  }
  // A file of a later release than the program is saved under a new name
  // first (the third numbers alone decide); refusing it empties the base.
  base = BaseFactice();
  // 7.1.0 against a 7.0.5 program sends the open through EnregistrerSous right after the read.
  base.version = TypeVersion::De("", 7, 1, 0, 0);
  base.logiciel = TypeVersion::De("", 7, 0, 5, 0);
  {
    TGestionnaireFichierMonoposte g("/d/Base.vlt", &base);
    EXPECT_TRUE(g.Ouvrir());
    EXPECT_EQ(Journal(), "Lire Base.vlt; EnregistrerSous; Anciens Nouveau.vlt 710");
    // The port receives the new name without its folder.
    EXPECT_EQ(fichierPrincipal, "Nouveau.vlt");
  }
  // Clearing just the journal keeps the two versions set above, so the second open meets the same
  // situation, this time with the save-as cancelled.
  base.journal.clear();
  base.sousAnnule = true;
  {
    TGestionnaireFichierMonoposte g("/d/Base.vlt", &base);
    EXPECT_FALSE(g.Ouvrir());
    EXPECT_EQ(Journal(), "Lire Base.vlt; EnregistrerSous; Vider");
  }
}

TEST_F(Gestionnaire, FichierCompagnonTenuAilleurs) {
  // The process number keeps test runs that go on at the same time out of each other's folder.
  const fs::path dossier = fs::temp_directory_path() / ("vt-gestionnaire-" + std::to_string(::getpid()));
  fs::create_directories(dossier);
  for (const char* f : {"Base.vlt", "Base_ancien.vlt"}) std::ofstream(dossier / f) << "x";
  const fs::path avant = fs::current_path();
  struct Cas {
    const char* ouvert;
    const char* tenu;
    const TChaineRessource& raison;
  };
  // The two files of a pair guard each other: opening either one fails while the other is held,
  // with a reason that depends on which one is held.
  const Cas cas[] = {{"Base.vlt", "Base_ancien.vlt", GestionnaireFichier_SupFichiFichierAncienUtilise},
                     {"Base_ancien.vlt", "Base.vlt", GestionnaireFichier_SupFichiFichierOriginalUtilise}};
  for (const Cas& c : cas) {
    base = BaseFactice();
    messages.clear();
    // Must be open before the manager tries, and is released by Detruire further down so that the
    // second Ouvrir can succeed.
    TFichierReseau* tenu = TFichierReseau::CreerSurFichier((dossier / c.tenu).string(), GOF_LectureEcritureExclusive,
                                                           &TBinaryFormatter::ReferenceClasse(), false, false, false);
    TGestionnaireFichierMonoposte g((dossier / c.ouvert).string(), &base);
    EXPECT_FALSE(g.Ouvrir()) << c.ouvert;
    ASSERT_EQ(messages.size(), 1u) << c.ouvert;
    const std::string fin = c.raison.Texte();
    // Compares the end of the message alone, leaving its beginning free.
    EXPECT_EQ(messages[0].substr(messages[0].size() - fin.size()), fin) << c.ouvert;
    // No Lire in the journal: the refusal comes before the base is read.
    EXPECT_EQ(Journal(), "Vider") << c.ouvert;
    Detruire(tenu);
    // Once released, the same open goes through.
    base.journal.clear();
    EXPECT_TRUE(g.Ouvrir()) << c.ouvert;
  }
  // Puts the process back in its starting folder before the temporary one is removed.
  fs::current_path(avant);
  fs::remove_all(dossier);
}

TEST_F(Gestionnaire, CopiesDeLaBase) {
  struct Cas {
    std::string choix;
    bool resultat;
    std::string journal;
  };
  const Cas cas[] = {
      {"/d/BASE.vlt", false, ""},              // the open base, in any case
      {"/d/Base_ancien.vlt", true, "Copie Base_ancien.vlt"},
      {"/e/Copie.vlt", true, "Copie Copie.vlt"},
      {"", false, ""},                          // cancelled
  };
  for (const Cas& c : cas) {
    base = BaseFactice();
    choix = c.choix;
    EXPECT_EQ(TGestionnaireFichier::CreerCopieBase(), c.resultat) << c.choix;
    EXPECT_EQ(Journal(), c.journal) << c.choix;
  }
  // The copy under the open base's own backup name is refused.
  base = BaseFactice();
  // NomFichierAncien of the target /d/Base.vlt is /d/Base_ancien.vlt, the very file open here. The
  // table above accepts the opposite pair, a copy to Base_ancien.vlt while Base.vlt is open.
  base.nom = "/d/Base_ancien.vlt";
  choix = "/d/Base.vlt";
  messages.clear();
  EXPECT_FALSE(TGestionnaireFichier::CreerCopieBase());
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(Gestionnaire, NouvelleBase) {
  const fs::path dossier = fs::temp_directory_path() / ("vt-nouvelle-" + std::to_string(::getpid()));
  fs::create_directories(dossier);
  std::ofstream(dossier / "Existante.vlt") << "ancienne";
  // These ports replace the fixture's whole set. EchangesAutomatiques is not filled in, so the
  // closing sequences below contain no Echanges entry.
  TPortsGestionnaireFichier ports;
  ports.BaseApplication = [this] { return &base; };
  ports.LibererBaseApplication = [this] { base.journal.push_back("Liberer"); };
  ports.BaseChargee = [this] { return charge; };
  ports.DefinirFichierPrincipal = [this](bool c, const std::string& n, const std::string&) {
    charge = c;
    fichierPrincipal = n;
  };
  ports.DialogueEnregistrement = [this](const std::string&, const std::string&, const std::string&, std::string& c) {
    c = choix;
    return !choix.empty();
  };
  bool grilleAcceptee = true;
  // Sets the places per hour but not the hours, so the 40 in the journals is 4 places times the 10
  // hours already in the parameters.
  ports.ParametrerCreation = [&](TSupParametrageCreationBase& p) {
    p.PlacesParHeure = 4;
    return grilleAcceptee;
  };
  InstallerPortsGestionnaireFichier(ports);
  struct Cas {
    std::string choix;
    bool grille;
    std::deque<int32_t> reponses;
    bool resultat;
    std::string journal;
  };
  // The open base is closed before the new one is settled, so a refusal at the grid or at the
  // overwrite question leaves no base open. A name without an extension receives .vlt.
  const Cas cas[] = {
      {(dossier / "Neuve").string(), true, {}, true, "SansVerifications; Fermer; Liberer; CreerVide Neuve.vlt 40"},
      {(dossier / "Neuve").string(), false, {}, false, "SansVerifications; Fermer; Liberer"},  // grid dialog cancelled
      {(dossier / "Existante.vlt").string(), true, {GF_ReponseNon}, false, "SansVerifications; Fermer; Liberer"},
      {(dossier / "Existante.vlt").string(), true, {BD_ReponseOui}, true, "SansVerifications; Fermer; Liberer; CreerVide Existante.vlt 40"},
  };
  for (const Cas& c : cas) {
    base = BaseFactice();
    // An unmodified base raises no save question, so the queued answer goes to the overwrite
    // question.
    base.modifiee = false;
    charge = true;
    choix = c.choix;
    grilleAcceptee = c.grille;
    reponses = c.reponses;
    EXPECT_EQ(TGestionnaireFichier::NouvelleBase(), c.resultat) << c.choix;
    EXPECT_EQ(Journal(), c.journal) << c.choix;
  }
  // Converting reads the chosen base into the new grid, then saves it under a new name.
  std::vector<uint32_t> cibles;
  ports.ChoisirBaseAConvertir = [](std::string& nom) {
    nom = "/d/Ancienne.vlt";
    return true;
  };
  ports.DefinirCibleConversion = [&](uint32_t places, uint32_t, uint8_t) { cibles.push_back(places); };
  // Installed again to put the two conversion ports added above into effect.
  InstallerPortsGestionnaireFichier(ports);
  base = BaseFactice();
  base.modifiee = false;
  // With nothing loaded there is no closing sequence, and the journal starts directly with
  // Liberer.
  charge = false;
  grilleAcceptee = true;
  EXPECT_TRUE(TGestionnaireFichier::ConvertirBase());
  EXPECT_EQ(Journal(), "Liberer; Conversion; Lire Ancienne.vlt; EnregistrerSous; Anciens Nouveau.vlt 707; FinConversion");
  EXPECT_EQ(cibles, (std::vector<uint32_t>{40, 0}));  // 10 hours of 4 places, then cleared

  // The replaced file was kept under its backup name.
  std::ifstream ancien(dossier / "Existante_ancien.vlt");
  // The fake writes nothing to disk, so this text can only come from the file that stood there
  // before the accepted overwrite.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(ancien), {}), "ancienne");
  fs::remove_all(dossier);
}

}  // namespace
}  // namespace vt
