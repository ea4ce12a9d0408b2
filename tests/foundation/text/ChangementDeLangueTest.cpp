/*
 * Checks how the program picks, downloads and loads a language module. The configuration text is
 * parsed by static functions tested on literal strings. Loading first asks the registered
 * listeners, any of which can refuse, then switches the resources and tells them afterwards.
 * Downloads go through an installable hook, tried against a one-request server on the loopback,
 * and a module on disk is replaced only by a complete, valid answer. Listeners, hooks and the
 * dialog box are global state, so each test that changes them puts them back.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/telechargement/TelechargementHttp.h"
#include "foundation/text/ChangementDeLangue.h"
#include "tests/foundation/services/FenetreEchangeEssai.h"

namespace vt {
namespace {

// The first line whose name is the full locale, its language or Defaut gives the value. For fr-FR,
// "fr=" placed before "fr-FR=" therefore wins, and so does a leading Defaut. A line without an
// equals sign is passed over, and no match gives an empty text.
TEST(ChangementDeLangue, ModuleChosenByConfig) {
  struct {
    const char* config;
    const char* locale;
    const char* attendu;
  } cas[] = {
      {"fr=Fr.lng\r\nfr-FR=FrFr.lng\r\n", "fr-FR", "Fr.lng"},  // the first line wins, not the closest
      {"fr-FR=FrFr.lng\r\nfr=Fr.lng", "fr_FR.UTF-8", "FrFr.lng"},
      {"FR-fr=FrFr.lng\r\nDefaut=D.lng", "fr-FR", "D.lng"},    // names compare exactly
      {"Defaut=D.lng\r\nfr-FR=FrFr.lng", "fr-FR", "D.lng"},
      {"de=De.lng\r\nfr= Fr.lng \r\n", "fr-BE", " Fr.lng "},    // the value as it stands
      {"de=De.lng\nfr=Fr.lng\n", "fr", "Fr.lng"},               // line feeds alone end lines too
      {"de=De.lng\r\n", "fr-FR", ""},
      {"sans egal\r\nfr", "fr", ""},
      {"", "fr", ""},
      {"Defaut=D.lng", "C", "D.lng"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TImplChangementDeLangue::ValeurModule(c.config, TLocale::Depuis(c.locale)), c.attendu)
        << c.config << " / " << c.locale;
}

TEST(ChangementDeLangue, SettingsAreNeverReadFromTheFirstLine) {
  // A setting counts only after a line break, so the same text on the first line is ignored. The
  // menu's value must also match in case: "visible" does not show it.
  EXPECT_EQ(TImplChangementDeLangue::ValeurMiseAJour("CheminMiseAJour=http://a/"), "");
  EXPECT_EQ(TImplChangementDeLangue::ValeurMiseAJour("fr=F.lng\r\nCheminMiseAJour=http://a/\r\nx=y"), "http://a/");
  EXPECT_EQ(TImplChangementDeLangue::ValeurMiseAJour("fr=F.lng\nCheminMiseAJour=http://b/"), "http://b/");
  EXPECT_FALSE(TImplChangementDeLangue::MenuVisible("MenuChangementDeLangue=Visible"));
  EXPECT_FALSE(TImplChangementDeLangue::MenuVisible("a=b\r\nMenuChangementDeLangue=visible"));
  EXPECT_TRUE(TImplChangementDeLangue::MenuVisible("a=b\r\nMenuChangementDeLangue=Visible\r\n"));
}

// The language menu's entries: each language named, once, in file order; not
// the other settings nor the module for any other locale.
TEST(ChangementDeLangue, LanguagesOfTheMenu) {
  // A line with no equals sign or with an empty name gives no entry, and the second fr line is
  // dropped.
  EXPECT_EQ(TImplChangementDeLangue::LanguesDe("fr=Francais.lng\r\nDefaut=Francais.lng\r\nCheminMiseAJour=http://a/\r\n"
                                               "MenuChangementDeLangue=Visible\r\nen-GB=Anglais.lng\r\nfr=Autre.lng\r\n"
                                               "sans egal\r\n=vide"),
            (std::vector<std::string>{"fr", "en-GB"}));
  EXPECT_TRUE(TImplChangementDeLangue::LanguesDe("").empty());
}

class TEcouteurLangue : public TObjetInterfacable, public INotifiableChangementDeLangue {
  VT_CLASSE(TEcouteurLangue, TObjetInterfacable)
  VT_INTERFACES(INotifiableChangementDeLangue)
 public:
  explicit TEcouteurLangue(bool accepte) : accepte_(accepte) {}
  bool AvantChangementDeLangue(TypeHandleModule) override {
    ++avant;
    return accepte_;
  }
  void ApresChangementDeLangue(TypeHandleModule) override { ++apres; }
  int avant = 0, apres = 0;

 private:
  bool accepte_;
};

std::string Fichier(const std::string& nom, const std::string& contenu) {
  auto chemin = std::filesystem::temp_directory_path() / ("vt_langue_" + std::to_string(::getpid()) + nom);
  // The process id keeps test programs running at the same time apart. The temporary stream closes
  // at the end of this statement, so the file is complete on return; an existing file of that name
  // is overwritten.
  std::ofstream(chemin, std::ios::binary) << contenu;
  return chemin.string();
}

std::string Lire(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(ChangementDeLangue, ARefusalChangesNothing) {
  TEcouteurLangue premier(true), second(false);
  TChangementDeLangue::AjouterNotifiable(&premier);
  TChangementDeLangue::AjouterNotifiable(&second);
  TypeHandleModule avant = ModuleRessources(ModuleProgramme());
  std::string module = Fichier("refus.lng", "<chaine cle=\"A\">a</chaine>");
  // premier accepts and is asked first, then second refuses: the load stops there, nobody gets the
  // call that follows a change and the resources stay as they were.
  EXPECT_FALSE(TImplChangementDeLangue::ChargerModule(module, ""));
  EXPECT_EQ(premier.avant, 1);
  EXPECT_EQ(premier.apres, 0);
  EXPECT_EQ(ModuleRessources(ModuleProgramme()), avant);
  EXPECT_FALSE(TImplChangementDeLangue::ChargerModule(module + ".absent", ""));
  // An absent file fails before any listener is asked, so the count has not moved.
  EXPECT_EQ(premier.avant, 1);
  EXPECT_TRUE(TChangementDeLangue::RetirerNotifiable(&second));
  EXPECT_FALSE(TChangementDeLangue::RetirerNotifiable(&second));
  EXPECT_TRUE(TImplChangementDeLangue::ChargerModule(module, ""));
  EXPECT_EQ(premier.apres, 1);
  // Compared in canonical form, since the temporary folder may be reached through a symbolic link.
  EXPECT_EQ(CheminModule(ModuleRessources(ModuleProgramme())), std::filesystem::canonical(module).string());
  // The list of listeners is static and premier is on the stack, so it must be removed before the
  // test ends.
  TChangementDeLangue::RetirerNotifiable(&premier);
}

// Answers one HTTP request on the loopback with a canned answer; with an
// empty one it keeps the connection open and never answers.
class TServeurUnique {
 public:
  explicit TServeurUnique(std::string reponse) : reponse_(std::move(reponse)) {
    ecoute_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(ecoute_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    // The address was bound with port 0, which lets the system choose a free port; getsockname
    // reads back which one.
    socklen_t l = sizeof a;
    ::getsockname(ecoute_, reinterpret_cast<sockaddr*>(&a), &l);
    port_ = ntohs(a.sin_port);
    ::listen(ecoute_, 1);
    // Started once the socket is listening, so a client can connect as soon as the constructor
    // returns, even before accept is reached.
    fil_ = std::thread([this] {
      int c = ::accept(ecoute_, nullptr, nullptr);
      if (c < 0) return;
      char tampon[4096];
      std::string requete;
      // TCP may deliver the request in pieces, so reading goes on until the blank line that ends
      // the headers.
      while (requete.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = ::recv(c, tampon, sizeof tampon, 0);
        if (n <= 0) break;
        requete.append(tampon, size_t(n));
      }
      requete_ = requete;
      // The silent server reads until the client closes its side, which keeps the connection open
      // without an answer. When it does answer, MSG_NOSIGNAL prevents SIGPIPE if the client has
      // already gone.
      if (reponse_.empty())
        while (::recv(c, tampon, sizeof tampon, 0) > 0) {
        }
      else
        ::send(c, reponse_.data(), reponse_.size(), MSG_NOSIGNAL);
      ::close(c);
    });
  }
  ~TServeurUnique() {
    ::shutdown(ecoute_, SHUT_RDWR);
    // If no client ever came, the thread is still blocked in accept; the shutdown above wakes it,
    // so this join can return. The socket is closed only after that.
    if (fil_.joinable()) fil_.join();
    ::close(ecoute_);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/langues/"; }
  std::string Requete() {
    // Joining first makes requete_ complete and readable from this thread. Call it once, and only
    // after a client has connected: it waits for the server's exchange to end.
    fil_.join();
    fil_ = std::thread();
    return requete_;
  }

 private:
  std::string reponse_, requete_;
  int ecoute_;
  uint16_t port_ = 0;
  std::thread fil_;
};

// The announced length is separate from the body, so a test can promise more bytes than it sends.
std::string Reponse(const std::string& corps, size_t longueurAnnoncee) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(longueurAnnoncee) +
         "\r\nConnection: close\r\n\r\n" + corps;
}

// The program's transfer installed for the time of a test, as its
// registration installs it; the one before put back after.
class TelechargementDuProgramme : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before installing, because TearDown puts these back.
    avant_ = CrochetsChangementDeLangue();
    InstallerTelechargementHttp();
  }
  void TearDown() override { InstallerCrochetsChangementDeLangue(avant_); }

 private:
  TCrochetsChangementDeLangue avant_;
};

TEST_F(TelechargementDuProgramme, DownloadReplacesOnlyAWholeModule) {
  const std::string ancien = "<chaine cle=\"A\">ancien</chaine>";
  const std::string nouveau = "<chaine cle=\"A\">nouveau</chaine>";
  std::string chemin = Fichier("maj.lng", ancien);
  {
    TServeurUnique s(Reponse(nouveau, nouveau.size()));
    EXPECT_TRUE(TImplChangementDeLangue::TelechargerModule(chemin, s.Url()));
    std::string requete = s.Requete();
    // The file's own name is appended to the location, which ends with a slash.
    EXPECT_NE(requete.find("GET /langues/" + std::filesystem::path(chemin).filename().string()), std::string::npos);
    EXPECT_NE(requete.find("User-Agent: Module de traduction Quarlo"), std::string::npos);
  }
  EXPECT_EQ(Lire(chemin), nouveau);
  // Each answer fails for one reason. The HTML page contains a well-formed entry, the cut one
  // sends 10 bytes while announcing the full length, and the 404 carries a valid module that its
  // status alone rules out.
  struct {
    const char* cas;
    std::string reponse;
  } refus[] = {
      {"HTML page", Reponse("<!DOCTYPE html><chaine cle=\"A\">x</chaine>", 41)},
      {"cut short", Reponse(ancien.substr(0, 10), ancien.size())},
      {"not a module", Reponse("rien", 4)},
      {"not found", "HTTP/1.1 404 Not Found\r\nContent-Length: " + std::to_string(nouveau.size()) +
                        "\r\nConnection: close\r\n\r\n" + nouveau},
  };
  // The successful download above replaced the file, so the old content is put back first.
  Fichier("maj.lng", ancien);
  for (const auto& r : refus) {
    TServeurUnique s(r.reponse);
    EXPECT_FALSE(TImplChangementDeLangue::TelechargerModule(chemin, s.Url())) << r.cas;
    EXPECT_EQ(Lire(chemin), ancien) << r.cas;
  }
  // The module is loaded all the same after a failed download.
  TServeurUnique s(Reponse("<!DOCTYPE html>", 15));
  EXPECT_TRUE(TImplChangementDeLangue::ChargerModule(chemin, s.Url()));
  EXPECT_EQ(Lire(chemin), ancien);
}

// An update location that takes the request and never answers: the
// transfer runs off the calling thread; the wait window's button stops it at
// once and nothing more is said, its time limit stops it with a box naming
// the location. Either way the module is loaded as it stands.
TEST_F(TelechargementDuProgramme, ALocationThatNeverAnswers) {
  const std::string ancien = "<chaine cle=\"A\">ancien</chaine>";
  const std::string chemin = Fichier("muet.lng", ancien);
  struct Cas {
    const char* nom;
    bool interrompre;
    int32_t delai;
    std::vector<std::string> boites;
  } cas[] = {
      {"interrupted from the wait window", true, DelaiTelechargementHttp, {}},
      {"out of time", false, 1, {"/langues/" + std::filesystem::path(chemin).filename().string() +
                                 "\r\nLe serveur n'a pas répondu dans le délai de 1 secondes."}},
  };
  for (const Cas& k : cas) {
    TServeurUnique muet("");
    const int32_t delai = k.delai;
    // Replaces the hook installed by the fixture with one that uses this case's time limit, held
    // by copy in the lambda. TearDown restores the earlier hooks.
    InstallerCrochetsChangementDeLangue(
        {[delai](const std::string& url, std::string& octets) { return TelechargerHttp(url, octets, delai); }});
    essai::TFenetreEchangeEssai fenetre;
    fenetre.interrompre = k.interrompre;
    std::vector<std::string> boites;
    const TBoiteDeDialogue boiteAvant = InstallerBoiteDeDialogue(
        [&](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t, TObject*, uint32_t, uint8_t) {
          // The location's host and port vary: the path and the reason are kept.
          const size_t chemin = texte.find("/langues/");
          boites.push_back(chemin == std::string::npos ? texte : texte.substr(chemin));
          return int32_t(BD_ReponseOK);
        });
    const auto debut = std::chrono::steady_clock::now();
    EXPECT_TRUE(TImplChangementDeLangue::ChargerModule(chemin, muet.Url())) << k.nom;
    const auto duree = std::chrono::steady_clock::now() - debut;
    InstallerBoiteDeDialogue(boiteAvant);
    EXPECT_EQ(fenetre.textes, std::vector<std::string>{TelechargementHttp_RS_EnCours.Texte()}) << k.nom;
    EXPECT_EQ(boites, k.boites) << k.nom;
    // A wide bound over the 1 second limit: it catches a transfer that hangs without failing on a
    // slow machine.
    EXPECT_LT(duree, std::chrono::seconds(10)) << k.nom;
    EXPECT_EQ(Lire(chemin), ancien) << k.nom;
    // Requete joins the server's thread, and the silent server ends only when the client's side
    // closes. Its return therefore also shows that the abandoned transfer dropped its connection.
    EXPECT_NE(muet.Requete().find("GET /langues/"), std::string::npos) << k.nom;
  }
}

// A tool that installs no transfer (veltaro-fet) asks nothing of the update
// location and loads the module as it stands.
TEST(ChangementDeLangue, WithoutATransferTheModuleIsLoadedAsItStands) {
  const TCrochetsChangementDeLangue avant = InstallerCrochetsChangementDeLangue({});
  const std::string ancien = "<chaine cle=\"A\">ancien</chaine>";
  const std::string chemin = Fichier("sans.lng", ancien);
  TServeurUnique s(Reponse("<chaine cle=\"A\">nouveau</chaine>", 32));
  // With no hook the server is never contacted, so Requete must not be called here: it would wait
  // for a client forever. The destructor ends the waiting thread instead.
  EXPECT_FALSE(TImplChangementDeLangue::TelechargerModule(chemin, s.Url()));
  EXPECT_TRUE(TImplChangementDeLangue::ChargerModule(chemin, s.Url()));
  EXPECT_EQ(Lire(chemin), ancien);
  InstallerCrochetsChangementDeLangue(avant);
}

TEST(ChangementDeLangue, Locales) {
  // The encoding and the modifier are cut off. A locale without a country leaves pays empty, and
  // POSIX names no language at all.
  TLocale l = TLocale::Depuis("fr_FR.UTF-8@euro");
  EXPECT_EQ(l.langue, "fr");
  EXPECT_EQ(l.pays, "FR");
  EXPECT_EQ(TLocale::Depuis("de").pays, "");
  EXPECT_EQ(TLocale::Depuis("POSIX").langue, "");
}

}  // namespace
}  // namespace vt
