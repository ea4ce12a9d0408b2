/*
 * Checks that user settings survive a trip through their binary stream, and that older, short or
 * altered streams give defined results. Free helpers build streams by hand: a 256-byte header,
 * sized blocks, and a whole 5.0.0 stream. The fixture installs a time context and ports whose
 * lambdas record calls in its own members, so a test can see what reading did beside the settings.
 * The typical path is set, write, rewind, read, compare. Settings, screen states and ports are
 * global, so SetUp and TearDown reset them around each test, and the context must be installed
 * before the settings are reset.
 */
#include "base/parametres/FluxParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/calendar/Dates.h"
#include "tests/base/BaseDisque.h"

namespace vt {
namespace {

// A Monday, so the context that starts here and ends 364 days later starts on a week boundary and
// is 52 whole weeks further on.
const TDateTime Lundi = EncoderDate(2024, 9, 2);

using essai::Mot;
// A sized block of n bytes of that value.
std::string Bloc(size_t n, char valeur = 0) { return Mot(uint32_t(n)) + std::string(n, valeur); }
// Builds a header of 256 zero bytes with the three version numbers at offsets 0, 4 and 8. Extra
// words are given as byte offset and value, and are copied last, so they would win over a version
// number at the same place. An offset above 252 would write past the string.
std::string Entete(uint32_t a, uint32_t b, uint32_t c, std::initializer_list<std::pair<int, uint32_t>> mots = {}) {
  std::string e(256, '\0');
  for (auto [decalage, valeur] : std::initializer_list<std::pair<int, uint32_t>>{{0, a}, {4, b}, {8, c}})
    std::memcpy(e.data() + decalage, &valeur, 4);
  for (auto [decalage, valeur] : mots) std::memcpy(e.data() + decalage, &valeur, 4);
  return e;
}
// The literal is split because F is a hexadecimal digit: joined up, the escape would swallow it
// and the byte 3 would be lost. The mark takes eight bytes, a size word of 4, then the length 3
// and its three letters.
const std::string FinFlux = Mot(4) + "\x03" "FIN";

// A stream of version 5.0.0 as that version wrote it, with its old print
// settings and no section port: block 12 (a flag) can be stored with another
// size.
std::string Flux500(uint32_t tailleBloc12 = 1) {
  // The word at 24 is the position state and the one at 96 the weighting format. Both hold values
  // the reader replaces: 7 is expected back as 2, and 0 as 6.
  std::string f = Entete(5, 0, 0, {{104, 1}, {96, 0}, {24, 7}});
  f += Bloc(7) + Bloc(64) + Bloc(4) + Bloc(4) + Bloc(256) + Bloc(64) + Bloc(6) + Bloc(36);
  f += Bloc(2840) + Bloc(7808) + Bloc(4428) + Bloc(604) + Bloc(6) + Bloc(256) + Bloc(256);
  // These 16 bytes, a word 1, a word 8 and eight letters, are recognisable on purpose: tests look
  // for them unchanged, both words included, after a read and after a save.
  const std::string planning = Mot(1) + Mot(8) + "PLANNING";
  f += planning;
  for (int t = 0; t < 8; ++t) f += Mot(0) + Mot(0) + Mot(8);
  f += Mot(0) + Mot(124);
  f += Mot(1) + Mot(2004) + std::string(2004, '\0');
  // Nine blocks of one byte take 9 * (4 + 1) = 45 bytes, the size later expected for the list
  // sorts, which are kept with their size words.
  for (int i = 0; i < 9; ++i) f += Bloc(1, 3);
  f += Bloc(10);
  // The size word and the content grow together, so a size of 4 still leaves a well-formed stream:
  // a reader that trusts the size word lands on the next block, while one that assumes a single
  // byte would be three bytes off from here on.
  f += Bloc(tailleBloc12) + Bloc(1) + Bloc(1) + Bloc(4) + Bloc(1);
  for (int i = 0; i < 3; ++i) f += Mot(0) + Mot(8);
  f += Mot(0) + Mot(12);
  f += Bloc(1) + Bloc(1) + Bloc(1) + Bloc(4) + Bloc(1) + Bloc(1) + Bloc(1) + Bloc(1008) + Bloc(1) + Bloc(1);
  f += Bloc(1, 1) + Bloc(1);  // two old list flags
  f += Bloc(1) + Bloc(1) + Bloc(1) + Bloc(1) + Bloc(4) + Bloc(1) + Bloc(1) + Bloc(1) + Bloc(1) + Bloc(1) + Bloc(1);
  f += Bloc(1) + Bloc(1, 1);  // two more
  f += Bloc(1) + Bloc(4) + Bloc(1) + Bloc(4) + Bloc(4) + Bloc(4) + Bloc(4);
  f += Bloc(1, 0);  // FermerApresImportExport
  // The print settings are raw letters with no size word in front, directly followed by the end
  // mark.
  f += "IMPRESSIONS" + FinFlux;
  return f;
}

// Writing leaves the position at the end, so the stream is rewound before it is returned and
// callers can read it at once.
TMemoryStream FluxDe(const std::string& octets) {
  TMemoryStream flux;
  flux.Write(octets.data(), int64_t(octets.size()));
  flux.SetPosition(0);
  return flux;
}
// Copies the whole buffer whatever the current position, and does not move it. The copy stays
// valid if the stream is changed later.
std::string Octets(TMemoryStream& flux) {
  return std::string(reinterpret_cast<const char*>(flux.Memory()), size_t(flux.Size()));
}

// Shared setting for the stream tests. The port lambdas capture this object, so they must not stay
// installed once it is destroyed.
class FluxParametres : public ::testing::Test {
 protected:
  void SetUp() override {
    TTempsVT::InstallerContexte(&jours_, Lundi, Lundi + 364, 0);
    ReinitialiserParametresUtilisateur();
    TPortsFluxParametresUtilisateur& ports = PortsFluxParametresUtilisateur();
    // The subjects' extraction states: three articles, identifiers 100, 200, 300.
    ports.TablesExtraction[0] = {[this] {
                                   std::vector<std::pair<uint32_t, uint32_t>> a;
                                   // Each pair is an identifier and the article's number: with
                                   // matieres_ at 2 the list is {100, 1}, {200, 2}. Raising
                                   // matieres_ makes an article appear between a write and a read.
                                   for (uint32_t n = 1; n <= matieres_; ++n) a.push_back({100 * n, n});
                                   return a;
                                 },
                                 [this](uint32_t n) { return std::array<uint8_t, 2>{extraits_[n], 0}; },
                                 [this](uint32_t n, const std::array<uint8_t, 2>& d) { extraits_[n] = d[0]; },
                                 [this](uint32_t n) {
                                   extraits_[n] = 1;
                                   // Counting the calls separates an article that was extracted
                                   // from one whose saved flag was simply put back to 1.
                                   ++extractions_;
                                 },
                                 nullptr};
    ports.AnciensDrapeauxListes = [this](const std::array<bool, 5>& d) { drapeaux_ = d; };
    ports.CompleterVisibilites = [this] { ++visibilites_; };
    // The two calendar ports are inverses, so a number survives the trip: calendar 4 has rank 40,
    // and 40 / 10 gives 4 again.
    ports.RangCalendrier = [](uint32_t n) { return n * 10; };
    ports.CalendrierDuRang = [](uint32_t r) { return r / 10; };
  }
  void TearDown() override {
    // Emptying the ports drops the lambdas that point at this fixture. It comes before the last
    // reset, which therefore runs with neither ports nor working days.
    PortsFluxParametresUtilisateur() = {};
    EtatsEcransParametres() = {};
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    ReinitialiserParametresUtilisateur();
  }
  // A section port that writes its name and reads it back.
  TypeSectionParametres Section(const std::string& nom) {
    // The reader takes as many bytes as the name has and fails on a short read or on other bytes,
    // so a section read at the wrong place is noticed. Names are appended on success alone, which
    // makes sectionsLues_ a record of the reading order. The name is captured by value because the
    // port outlives the argument.
    return {[this, nom](TStream& f, const TypeVersion&) {
              std::string lu(nom.size(), '\0');
              const bool ok = f.Read(lu.data(), int64_t(lu.size())) == int64_t(lu.size()) && lu == nom;
              if (ok) sectionsLues_ += nom;
              return ok;
            },
            [nom](TStream& f) { f.Write(nom.data(), int64_t(nom.size())); }, [] {}};
  }
  // The time context holds a pointer to this member, so TearDown removes the context before the
  // fixture is destroyed.
  TJoursOuvres jours_{JoursLundiASamedi};
  int extractions_ = 0, visibilites_ = 0;
  uint32_t matieres_ = 2;
  // Indexed by article number from 1 to 3; slot 0 is unused, so matieres_ must not exceed 3.
  std::array<uint8_t, 4> extraits_{};
  std::array<bool, 5> drapeaux_{};
  std::string sectionsLues_;
};

TEST_F(FluxParametres, WrittenThenReadFieldByField) {
  TPortsFluxParametresUtilisateur& ports = PortsFluxParametresUtilisateur();
  ports.ChoixAffichagePlanning = Section("8");
  ports.ColonnesListes = Section("10");
  ports.TriListes = Section("11");
  ports.Visibilites = Section("17");
  ports.TauxOccupation = Section("25");
  ports.OptionsImpression = Section("87");
  TParametresUtilisateur& p = ParametresUtilisateur();
  p.DefinirRessourceListeEtudiants(-1);
  p.DefinirNombreJoursAffiches(3);
  p.DefinirJoursVerticaux(true);
  p.DefinirDateDansHintGrille(true);
  p.DefinirPremierJourAffiche(2);
  p.DefinirVerrouillageSouple(2);
  p.DefinirVerrouillageSoupleMono(0);
  p.DefinirEtatPosition(1);
  p.DefinirEffectifSalleParDefaut(45);
  p.DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::Plage(3, 9));
  p.DefinirPoidsPlacement(4, -7);
  p.DefinirCalendrierCourant(4);
  p.DefinirSuiviCFAParSemaine(false);
  p.DefinirFermerApresImportExport(false);
  p.DefinirCodeMatiereFacultatif(true);
  p.DefinirOngletCourant("COURS");
  p.DefinirAffichageParente({1, 0, 1});
  p.DefinirCouleurFondPeriode(0x123456);
  p.DefinirOptionsCreationComposant({1, 1});
  p.DefinirNumeroOrdreSeance(true);
  p.DefinirMessageEdt(false);
  // The sorts are set as a whole array: one entry is changed in a copy, and entry 0 keeps its
  // default, which is checked after the read.
  TypeTrisArchives tris = p.TriArchives();
  tris[2] = {"ColA", "ColB"};
  p.DefinirTriArchives(tris);
  p.ProprietesSupplementaires();
  EtatsEcransParametres().FormatPonderations = 3;
  EtatsEcransParametres().CriteresTri[5] = 0;
  EtatsEcransParametres().FamillesAffichees[6] = 9;

  TMemoryStream flux;
  EcrireParametresUtilisateur(flux);
  // Screen states are global, so they are cleared between write and read; otherwise the values set
  // above could pass the checks without having been in the stream.
  EtatsEcransParametres() = {};
  flux.SetPosition(0);
  essai::TProgressionEssai progression;
  LireParametresUtilisateur(flux, &progression);

  TParametresUtilisateur& l = ParametresUtilisateur();
  EXPECT_EQ(l.RessourceListeEtudiants(), -1);
  EXPECT_EQ(l.NombreJoursAffiches(), 3u);
  EXPECT_TRUE(l.JoursVerticaux());
  EXPECT_TRUE(l.DateDansHintGrille());
  EXPECT_EQ(l.PremierJourAffiche(), 2);
  EXPECT_EQ(l.VerrouillageSouple(), 2);
  EXPECT_EQ(l.VerrouillageSoupleMono(), 0);
  EXPECT_EQ(l.EtatPosition(), 1);
  EXPECT_EQ(l.EffectifSalleParDefaut(), 45u);
  EXPECT_EQ(l.SemainesSelectionnees().EnEntier64(), TypeDomaineHebdomadaire::Plage(3, 9).EnEntier64());
  EXPECT_EQ(l.PoidsPlacement()[4], -7);
  EXPECT_EQ(l.CalendrierCourant(), 4u);
  EXPECT_FALSE(l.SuiviCFAParSemaine());
  EXPECT_FALSE(l.FermerApresImportExport());
  EXPECT_TRUE(l.CodeMatiereFacultatif());
  EXPECT_EQ(l.OngletCourant(), "COURS");
  EXPECT_EQ(l.AffichageCourant(), "LISTE");
  EXPECT_EQ(l.AffichageParente(), (TypeTroisOctets{1, 0, 1}));
  EXPECT_EQ(l.CouleurFondPeriode(), 0x123456u);
  EXPECT_EQ(l.OptionsCreationComposant(), (std::array<uint8_t, 2>{1, 1}));
  EXPECT_TRUE(l.NumeroOrdreSeance());
  EXPECT_FALSE(l.MessageEdt());
  EXPECT_EQ(l.TriArchives()[2], (TypeTriArchiveUtilisateur{"ColA", "ColB"}));
  EXPECT_EQ(l.TriArchives()[0].premiere, "ColArcCourrierDestinataire");
  EXPECT_EQ(EtatsEcransParametres().FormatPonderations, 3);
  EXPECT_EQ(EtatsEcransParametres().CriteresTri[5], 2u);  // a 0 is written as its slot's value
  EXPECT_EQ(EtatsEcransParametres().FamillesAffichees[6], 9u);
  // The names 8, 10, 11, 17, 25 and 87 joined in reading order: every section was read once, in
  // full, and in that sequence.
  EXPECT_EQ(sectionsLues_, "81011172587");
  EXPECT_EQ(visibilites_, 1);
  EXPECT_EQ(progression.Valeur, 9u);  // all but the end mark, which is not read
  EXPECT_EQ(Octets(flux).substr(size_t(flux.Size()) - 8), FinFlux);
}

// Patches header words in a stream that was just written, so everything around them stays valid
// and the reader's range handling is tested by itself.
TEST_F(FluxParametres, HeaderValuesOutOfRange) {
  TMemoryStream flux;
  EcrireParametresUtilisateur(flux);
  std::string octets = Octets(flux);
  const uint32_t sept = 7, zero = 0;
  std::memcpy(octets.data() + 24, &sept, 4);   // EtatPosition
  std::memcpy(octets.data() + 96, &zero, 4);   // weighting format
  std::memcpy(octets.data() + 244, &zero, 4);  // no student-list resource
  TMemoryStream relu = FluxDe(octets);
  LireParametresUtilisateur(relu, nullptr);
  EXPECT_EQ(ParametresUtilisateur().EtatPosition(), 2);
  EXPECT_EQ(EtatsEcransParametres().FormatPonderations, 6);
  EXPECT_EQ(ParametresUtilisateur().RessourceListeEtudiants(), -1);
}

// Runs one check list over several byte strings. The first three are refused and must give the
// defaults; the two 5.0.0 streams are read, and differ in the size of one block.
TEST_F(FluxParametres, OlderAndDamagedStreams) {
  struct Cas {
    const char* quoi;
    std::string octets;
    bool defauts;         // the defaults without a stream
    bool suiviParSemaine;
    bool fermerApresImportExport;
  };
  const Cas cas[] = {
      {"empty", "", true, true, true},
      {"shorter than the header", std::string(100, '\x07'), true, true, true},
      {"before 3.1.99", Entete(3, 1, 0) + Bloc(8), true, true, true},
      {"5.0.0", Flux500(), false, false, false},
      // A one-byte block stored with 4 bytes is skipped whole; it takes its
      // default and the next blocks are read.
      {"5.0.0 with a block of another size", Flux500(4), false, true, false},
  };
  // Settings are not reset between cases. The 5.0.0 case leaves SuiviCFAParSemaine false and the
  // next expects true, so the read itself must restore the default of a block it skips.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    drapeaux_ = {};
    TMemoryStream flux = FluxDe(c.octets);
    LireParametresUtilisateur(flux, nullptr);
    const TParametresUtilisateur& p = ParametresUtilisateur();
    EXPECT_EQ(p.SuiviCFAParSemaine(), c.suiviParSemaine);
    EXPECT_EQ(p.FermerApresImportExport(), c.fermerApresImportExport);
    EXPECT_FALSE(p.CodeMatiereFacultatif());
    EXPECT_EQ(p.OngletCourant(), "MATIERES");
    EXPECT_EQ(p.AffichageCourant(), "LISTE");
    EXPECT_EQ(p.AffichageJours(), 1);
    // Older streams leave the words of the days' direction and the hint's date at zero.
    EXPECT_FALSE(p.JoursVerticaux());
    EXPECT_FALSE(p.DateDansHintGrille());
    if (c.defauts) continue;
    EXPECT_EQ(p.EtatPosition(), 2);
    EXPECT_EQ(EtatsEcransParametres().FormatPonderations, 6);
    // The two pairs of old list flags in the stream hold 1, 0 and 0, 1, which matches the last
    // four entries here.
    EXPECT_EQ(drapeaux_, (std::array<bool, 5>{true, true, false, false, true}));
    EXPECT_EQ(EtatsEcransParametres().ChoixAffichagePlanning, Mot(1) + Mot(8) + "PLANNING");
  }
}

TEST_F(FluxParametres, SectionsWithoutTheirLayerAreKept) {
  // Written with no layer's section (their empty forms), read back whole.
  const TypeTableExtraction matieres = PortsFluxParametresUtilisateur().TablesExtraction[0];
  PortsFluxParametresUtilisateur().TablesExtraction[0] = {};
  ParametresUtilisateur().DefinirOngletCourant("COURS");
  TMemoryStream neuf;
  EcrireParametresUtilisateur(neuf);
  neuf.SetPosition(0);
  LireParametresUtilisateur(neuf, nullptr);
  EXPECT_EQ(ParametresUtilisateur().OngletCourant(), "COURS");
  PortsFluxParametresUtilisateur().TablesExtraction[0] = matieres;

  TMemoryStream ancien = FluxDe(Flux500());
  LireParametresUtilisateur(ancien, nullptr);
  TMemoryStream flux;
  EcrireParametresUtilisateur(flux);
  const std::string octets = Octets(flux);
  // The planning choices read come back at their place and are read again
  // by this version; the print settings of that version's own layout are not
  // written under this one.
  EXPECT_NE(octets.find(Mot(1) + Mot(8) + "PLANNING"), std::string::npos);
  EXPECT_EQ(octets.find("IMPRESSIONS"), std::string::npos);
  EtatsEcransParametres() = {};
  flux.SetPosition(0);
  LireParametresUtilisateur(flux, nullptr);
  EXPECT_EQ(EtatsEcransParametres().ChoixAffichagePlanning, Mot(1) + Mot(8) + "PLANNING");
  // Nine sort blocks of five bytes, a size word plus one byte, carried over from the 5.0.0 stream.
  EXPECT_EQ(EtatsEcransParametres().TriListes.size(), 9u * 5);
  EXPECT_EQ(EtatsEcransParametres().EtatsExtraction[0], "");  // the subjects' layer has its port
  // A table without a port is kept in its empty form, a count of 0 and a record size of 8.
  EXPECT_EQ(EtatsEcransParametres().EtatsExtraction[3], Mot(0) + Mot(8));
  EXPECT_FALSE(EtatsEcransParametres().OptionsImpression.empty());
  // A stream of this version keeps its print settings through a save.
  EtatsEcransParametres().OptionsImpression += "X";
  const std::string garde = EtatsEcransParametres().OptionsImpression;
  TMemoryStream encore;
  EcrireParametresUtilisateur(encore);
  encore.SetPosition(0);
  LireParametresUtilisateur(encore, nullptr);
  EXPECT_EQ(EtatsEcransParametres().OptionsImpression, garde);
}

TEST_F(FluxParametres, ExtractionStatesOfTheArticles) {
  extraits_ = {0, 0, 1, 0};
  TMemoryStream flux;
  EcrireParametresUtilisateur(flux);
  const std::string octets = Octets(flux);
  // A subject made after the stream was written is extracted; the others
  // take their saved flags.
  matieres_ = 3;
  // The live flags are the reverse of the saved ones. After the read, articles 1 and 2 must be
  // back at 0 and 1, and article 3, absent from the stream, is extracted, which gives {0, 0, 1, 1}
  // and one extraction.
  extraits_ = {0, 1, 0, 0};
  TMemoryStream relu = FluxDe(octets);
  LireParametresUtilisateur(relu, nullptr);
  EXPECT_EQ(extraits_, (std::array<uint8_t, 4>{0, 0, 1, 1}));
  EXPECT_EQ(extractions_, 1);
  // A record size of 12: no subject record applied, every subject extracted;
  // the stream goes on after the record size.
  const size_t position = octets.find(Mot(2) + Mot(8));
  ASSERT_NE(position, std::string::npos);
  std::string abime = octets;
  const uint32_t douze = 12;
  std::memcpy(abime.data() + position + 4, &douze, 4);
  extraits_ = {0, 0, 0, 0};
  extractions_ = 0;
  TMemoryStream lu = FluxDe(abime);
  LireParametresUtilisateur(lu, nullptr);
  EXPECT_EQ(extractions_, 3);
  EXPECT_EQ(extraits_, (std::array<uint8_t, 4>{0, 1, 1, 1}));
}

}  // namespace
}  // namespace vt
