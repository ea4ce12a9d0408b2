/*
 * Reads and writes the user's settings as one binary stream: a 256-byte header, then blocks in a
 * fixed order, then an end mark. Reading starts from the defaults, takes the version from the
 * header into VersionLue, and lets version tests decide which blocks are expected; writing knows
 * the newest form alone. Sections that belong to other layers go through ports, and when a port is
 * absent their bytes are kept in EtatsEcransParametres and written back. Blocks carry a size but
 * no name, so LireBlocs and EcrireParametresUtilisateur must keep the same order.
 */
#include "base/parametres/FluxParametresUtilisateur.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/product/SupNetBase.h"
#include "base/temps/Jours.h"
#include "database/formats/SauvegardeurTLV.h"
#include "database/model/Possede.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/serialisation/Proprietes.h"
#include "foundation/object/ChaineCourte.h"
#include "foundation/serialisation/Formateur.h"

namespace vt {

namespace {

// The version of the last stream read, shared by all the version tests below. It must be set
// before the header is applied or a block is read.
VT_INSTANCE_STATIQUE(VersionLue, TypeVersion)

TypeVersion Version(uint32_t a, uint32_t b, uint32_t c, uint32_t d = 0) { return TypeVersion::De("", a, b, c, d); }

// The reader of a stream: sized blocks, version gates, progress.
class TLecteurParametres {
 public:
  // The size is taken once. Bounds and progress are measured from the start of the stream, header
  // included.
  TLecteurParametres(TStream& flux, IProgression* progression)
      : flux_(flux), taille_(flux.Size()), progression_(progression) {}

  TStream& Flux() { return flux_; }
  bool Avant(std::initializer_list<uint32_t> version) const { return EstAnterieureA(VersionLue(), version); }

  // A sized block of exactly that size into the buffer; another stored size
  // is skipped whole and fails, as does a short read.
  bool Bloc(void* tampon, uint32_t taille) {
    // With 8 bytes expected and 12 stored, the 12 are passed over and the call fails, yet the next
    // block is still read from its own start. That is why one block of an unexpected size costs
    // one value and not the rest of the stream.
    uint32_t stocke = 0;
    bool lu = false;
    if (flux_.Read(&stocke, 4) == 4) {
      if (stocke == taille) {
        lu = flux_.Read(tampon, taille) == int64_t(taille);
      } else {
        const int64_t fin = flux_.Position() + int64_t(stocke);
        // A damaged size could point past the end, so the move stops there and the reads that
        // follow fail into their defaults.
        flux_.Seek(std::min(fin, taille_), TOrigineFlux::Debut);
      }
    }
    Progresser();
    return lu;
  }
  template <class T>
  bool Valeur(T& valeur) {
    // Read into a local first: a short read may fill part of the buffer, and the caller's value
    // must stay whole. T is filled byte by byte, so it has to be a plain type with the same layout
    // as the one written.
    T lu{};
    if (!Bloc(&lu, sizeof lu)) return false;
    valeur = lu;
    return true;
  }
  // A one-byte block as a flag; the default when it fails.
  bool Drapeau(bool defaut) {
    uint8_t octet = 0;
    // A value other than 0 or 1 still counts as true.
    return Bloc(&octet, 1) ? octet != 0 : defaut;
  }
  uint8_t Octet(uint8_t defaut) {
    uint8_t octet = defaut;
    return Valeur(octet) ? octet : defaut;
  }
  uint32_t Mot(uint32_t defaut) {
    uint32_t mot = defaut;
    return Valeur(mot) ? mot : defaut;
  }
  // A 255-character short string block; false when it fails.
  bool Chaine(std::string& texte) {
    TypeChaineCourte<255> c{};
    if (!Bloc(&c, sizeof c)) return false;
    texte = c.Texte();
    return true;
  }
  void Progresser() {
    // Runs from 0 to 10 in whole steps: half-way through the stream gives 5. The product comes
    // before the division, which would otherwise give 0 until the end.
    if (progression_ && taille_ > 0) progression_->SetValeur(uint32_t(10 * flux_.Position() / taille_));
  }
  int64_t Taille() const { return taille_; }

 private:
  TStream& flux_;
  int64_t taille_;
  IProgression* progression_;
};

// The counterpart of Bloc: a four-byte size, then the bytes.
void EcrireBloc(TStream& flux, const void* donnees, uint32_t taille) {
  flux.Write(&taille, 4);
  flux.Write(donnees, taille);
}
template <class T>
void EcrireValeur(TStream& flux, const T& valeur) {
  // The stored size is that of the type, and Bloc refuses another one. Changing the type of a
  // setting therefore changes the format.
  EcrireBloc(flux, &valeur, sizeof valeur);
}
// Forces one byte whatever type the getter returns, since Drapeau and Octet accept nothing else.
void EcrireOctet(TStream& flux, uint8_t valeur) { EcrireValeur(flux, valeur); }
void EcrireChaine(TStream& flux, const std::string& texte) {
  // The whole fixed-size string is written whatever the length of the text, because Chaine expects
  // exactly that size.
  TypeChaineCourte<255> c{};
  c.Definir(texte);
  EcrireValeur(flux, c);
}

// ---- Sections kept while their layer is absent ---------------------------------------

// Copies the bytes from `debut` to the stream's position into the kept text.
void Garder(TStream& flux, int64_t debut, std::string& garde) {
  // The end is noted first and restored last, so the caller goes on behind the section as if
  // nothing had been read twice.
  const int64_t fin = flux.Position();
  garde.assign(size_t(std::max<int64_t>(fin - debut, 0)), '\0');
  flux.Seek(debut, TOrigineFlux::Debut);
  if (!garde.empty()) flux.Read(garde.data(), int64_t(garde.size()));
  flux.Seek(fin, TOrigineFlux::Debut);
}

// Moves over n bytes; false when the stream holds fewer.
bool Sauter(TLecteurParametres& l, uint64_t n) {
  TStream& f = l.Flux();
  const int64_t fin = f.Position() + int64_t(n);
  // n may be a product too large for a signed number, which would make fin look small; comparing n
  // itself with the size catches it. On failure the stream is left at its end, so later reads fail
  // and give their defaults.
  if (n > uint64_t(l.Taille()) || fin > l.Taille()) {
    f.Seek(l.Taille(), TOrigineFlux::Debut);
    return false;
  }
  return f.Seek(fin, TOrigineFlux::Debut) == fin;
}

// A count, a record size, the records (the form of the planning choices and
// of the list columns).
bool SauterEnregistrements(TLecteurParametres& l) {
  uint32_t nombre = 0, taille = 0;
  if (l.Flux().Read(&nombre, 4) != 4 || l.Flux().Read(&taille, 4) != 4) return false;
  // The product is widened first: 65536 records of 65536 bytes would give 0 in 32 bits and nothing
  // would be skipped.
  return Sauter(l, uint64_t(nombre) * taille);
}

// Nine one-byte values of the list sorting, each a sized block.
bool SauterTriListes(TLecteurParametres& l) {
  for (int i = 0; i < 9; ++i) {
    // The stored sizes are followed as they are, without requiring 1, so that empty blocks pass
    // too.
    uint32_t taille = 0;
    if (l.Flux().Read(&taille, 4) != 4 || !Sauter(l, taille)) return false;
  }
  return true;
}

bool SauterBloc(TLecteurParametres& l) {
  uint32_t taille = 0;
  return l.Flux().Read(&taille, 4) == 4 && Sauter(l, taille);
}

// The print options close the stream: everything up to the end mark.
bool SauterJusquALaMarqueDeFin(TLecteurParametres& l) {
  // Exactly the bytes that the last EcrireValeur of the writer produces: a block size of 4, then
  // the length 3 and the letters.
  static const uint8_t marque[8] = {4, 0, 0, 0, 3, 'F', 'I', 'N'};
  int64_t fin = l.Taille();
  // The mark is looked for at the very end and left out of the section, since the writer adds its
  // own. Without this the kept bytes would gain one more mark at each reading and writing. A
  // stream that has no mark gives the section everything up to its end.
  if (fin - l.Flux().Position() >= 8) {
    uint8_t queue[8];
    const int64_t position = l.Flux().Position();
    l.Flux().Seek(fin - 8, TOrigineFlux::Debut);
    if (l.Flux().Read(queue, 8) == 8 && std::memcmp(queue, marque, 8) == 0) fin -= 8;
    // Back to the start of the section, from which the caller's copy and the final move are
    // reckoned.
    l.Flux().Seek(position, TOrigineFlux::Debut);
  }
  return l.Flux().Seek(fin, TOrigineFlux::Debut) == fin;
}

// Reads a section through its port, or keeps its bytes as its framing gives
// them; false when it fell back to its defaults.
bool LireSection(TLecteurParametres& l, const TypeSectionParametres& port, std::string& garde,
                 bool (*sauter)(TLecteurParametres&)) {
  // Cleared even when a port exists, so bytes of an earlier stream cannot be written back later.
  garde.clear();
  bool lu;
  if (port.Lire) {
    // The port receives the bare stream and does its own framing. It must leave the position at
    // the end of its section, because the next block is read from wherever it stops.
    lu = port.Lire(l.Flux(), VersionLue());
    if (!lu && port.Defaut) port.Defaut();
  } else {
    const int64_t debut = l.Flux().Position();
    lu = sauter(l);
    Garder(l.Flux(), debut, garde);
  }
  l.Progresser();
  return lu;
}

void EcrireSection(TStream& flux, const TypeSectionParametres& port, const std::string& garde,
                   const std::string& vide) {
  // The port's live data come first, then the bytes kept from reading, then the empty form.
  // Something has to stand in the section's place, or the reader would take the next block for it.
  if (port.Ecrire) {
    port.Ecrire(flux);
    return;
  }
  const std::string& octets = garde.empty() ? vide : garde;
  if (!octets.empty()) flux.Write(octets.data(), int64_t(octets.size()));
}

void DefautSection(const TypeSectionParametres& port, std::string& garde) {
  // Dropping the kept bytes makes a later write use the empty form instead of the old section.
  garde.clear();
  if (port.Defaut) port.Defaut();
}

// The empty forms written for a section never read: each reads back as its
// layer's defaults.
std::string VideEnregistrements(uint32_t taille) {
  // A count of 0 followed by the record size: for 8 the bytes are 0 0 0 0 8 0 0 0, which
  // SauterEnregistrements passes over in full.
  std::string s(8, '\0');
  std::memcpy(s.data() + 4, &taille, 4);
  return s;
}
// Nine sized blocks without a byte: each fails to read and its choice keeps its default.
std::string VideTriListes() { return std::string(9 * 4, '\0'); }
// An empty property tree as a TLV property file.
std::string VideOptionsImpression() {
  TMemoryStream flux;
  TPossede<TProprietes> vide(Nouveau<TProprietes>());
  TSauvegardeurTLV::EcrireTLV(vide.get(), flux);
  // The bytes are copied out before the memory stream goes away with the function.
  return std::string(reinterpret_cast<const char*>(flux.Memory()), size_t(flux.Size()));
}
std::string VideTauxOccupation() {
  // One sized block of 1008 zero bytes, 1012 with its size, in the framing that SauterBloc
  // follows.
  std::string s(4 + 1008, '\0');
  const uint32_t taille = 1008;
  std::memcpy(s.data(), &taille, 4);
  return s;
}

// ---- Extraction states (block 9) ---------------------------------------------------------

constexpr uint32_t TailleEtatExtraction = 8;

// One table: the count, (before 6.0.99 a value ignored), the record size,
// the records. A table of the stream whose record size is not 8 has none
// read, and the next table's values follow its record size. Through its
// port, a table takes the flags of the articles the stream names (from
// 6.0.99 on) and extracts the others; without one, its bytes are kept.
void LireTableExtraction(TLecteurParametres& l, const TypeTableExtraction& port, std::string& garde) {
  TStream& f = l.Flux();
  const int64_t debut = f.Position();
  garde.clear();
  // Starts with the articles present, identifier to number, and loses each one the stream names.
  // With articles 10, 20 and 30 and a record for 20 alone, 10 and 30 are left and get extracted at
  // the end.
  std::map<uint32_t, uint32_t> restants;
  if (port.Articles)
    for (const auto& [ident, numero] : port.Articles()) restants[ident] = numero;
  uint32_t nombre = 0, ignore = 0, taille = 0;
  // The middle value is read for streams before 6.0.99 alone, through the short-circuit. A header
  // cut short leads to no record being applied, so through a full port every article ends up
  // extracted.
  const bool entete = f.Read(&nombre, 4) == 4 && (!l.Avant({6, 0, 99}) || f.Read(&ignore, 4) == 4) &&
                      f.Read(&taille, 4) == 4;
  if (entete && taille == TailleEtatExtraction) {
    const int64_t premier = f.Position();
    for (uint32_t i = 0; i < nombre; ++i) {
      uint8_t enregistrement[TailleEtatExtraction];
      if (f.Read(enregistrement, TailleEtatExtraction) != TailleEtatExtraction) {
        // Goes to where the table should end according to its count, or to the end of the stream
        // if that comes first.
        const int64_t fin = std::min<int64_t>(premier + int64_t(nombre) * TailleEtatExtraction, l.Taille());
        f.Seek(fin, TOrigineFlux::Debut);
        break;
      }
      // The record has been read all the same, because the next table starts behind the last one.
      if (!port.Appliquer || l.Avant({6, 0, 99})) continue;
      uint32_t ident = 0;
      std::memcpy(&ident, enregistrement, 4);
      const auto trouve = restants.find(ident);
      // The identifier names no article present, or one already served by an earlier record: of
      // two records for the same article the first wins.
      if (trouve == restants.end()) continue;
      // Bytes 0 to 3 hold the identifier, 4 and 5 the two flags; 6 and 7 are not looked at.
      port.Appliquer(trouve->second, {enregistrement[4], enregistrement[5]});
      restants.erase(trouve);
    }
  }
  if (!port.Appliquer) {
    // The records of streams before 6.0.99 are not applied, and their
    // layout is not this version's: the empty form says the same.
    if (!l.Avant({6, 0, 99})) Garder(f, debut, garde);
    return;
  }
  // Runs for old streams as well: their records removed nothing from the map, so all the articles
  // are extracted.
  if (port.Extraire)
    for (const auto& [ident, numero] : restants) port.Extraire(numero);
  if (port.Terminer) port.Terminer();
}

void LireEtatsExtraction(TLecteurParametres& l) {
  const TPortsFluxParametresUtilisateur& ports = PortsFluxParametresUtilisateur();
  TypeEtatsEcransParametres& etats = EtatsEcransParametres();
  // Older streams hold the first four tables and nothing for the others. Asking for more would
  // read the next section as a table.
  const size_t tables = l.Avant({4, 0, 99}) ? 4 : NombreTablesExtraction;
  for (size_t t = 0; t < NombreTablesExtraction; ++t) {
    const TypeTableExtraction& port = ports.TablesExtraction[t];
    if (t < tables) {
      LireTableExtraction(l, port, etats.EtatsExtraction[t]);
    } else {
      // Not in streams before 4.0.99: everything extracted.
      etats.EtatsExtraction[t].clear();
      if (port.Articles && port.Extraire)
        for (const auto& [ident, numero] : port.Articles()) port.Extraire(numero);
      // Called for a table absent from the stream too, so the layer can finish its work in both
      // cases.
      if (port.Terminer) port.Terminer();
    }
  }
  l.Progresser();
}

void EcrireEtatsExtraction(TStream& flux) {
  const TPortsFluxParametresUtilisateur& ports = PortsFluxParametresUtilisateur();
  const TypeEtatsEcransParametres& etats = EtatsEcransParametres();
  for (size_t t = 0; t < NombreTablesExtraction; ++t) {
    const TypeTableExtraction& port = ports.TablesExtraction[t];
    // Live writing needs both the list and the flags. Otherwise the bytes kept by
    // LireTableExtraction go out, or a table with no record but the right record size.
    if (!port.Articles || !port.Drapeaux) {
      const std::string& garde = etats.EtatsExtraction[t];
      const std::string vide = VideEnregistrements(TailleEtatExtraction);
      const std::string& octets = garde.empty() ? vide : garde;
      flux.Write(octets.data(), int64_t(octets.size()));
      continue;
    }
    // The count and the loop use the same list, so the number written agrees with the records that
    // follow.
    const auto articles = port.Articles();
    const uint32_t nombre = uint32_t(articles.size());
    flux.Write(&nombre, 4);
    flux.Write(&TailleEtatExtraction, 4);
    for (const auto& [ident, numero] : articles) {
      // Zeroed first, so the two bytes behind the flags are written as 0.
      uint8_t enregistrement[TailleEtatExtraction] = {};
      std::memcpy(enregistrement, &ident, 4);
      const std::array<uint8_t, 2> drapeaux = port.Drapeaux(numero);
      enregistrement[4] = drapeaux[0];
      enregistrement[5] = drapeaux[1];
      flux.Write(enregistrement, TailleEtatExtraction);
    }
  }
}

// Without a stream: the subjects, resources, courses and programmes extracted.
void ToutExtraire() {
  const TPortsFluxParametresUtilisateur& ports = PortsFluxParametresUtilisateur();
  // The kept bytes of all the tables are dropped, while the loop below extracts the articles of
  // four of them.
  EtatsEcransParametres().EtatsExtraction = {};
  for (size_t t : {size_t(0), size_t(1), size_t(2), size_t(7)}) {
    const TypeTableExtraction& port = ports.TablesExtraction[t];
    if (port.Articles && port.Extraire)
      for (const auto& [ident, numero] : port.Articles()) port.Extraire(numero);
    if (port.Terminer) port.Terminer();
  }
}

// ---- Old print settings (streams before 5.0.99): skipped -----------------------------

void SauterAnciennesImpressions1(TLecteurParametres& l) {
  // Nothing read here is used; the purpose is to bring the stream to the section that follows. As
  // Bloc also passes over a block of another size, the number of calls for each version matters
  // more than the sizes.
  std::vector<uint8_t> tampon;
  auto bloc = [&](uint32_t taille) {
    tampon.resize(taille);
    l.Bloc(tampon.data(), taille);
  };
  // The limits rise, and the first one above the version wins: 4.0.9 passes 4.0.1, 4.0.7 and 4.0.8
  // and stops at 4.0.11, which gives 4508.
  auto taille4 = [&]() -> uint32_t {
    if (l.Avant({4, 0, 1})) return 4480;
    if (l.Avant({4, 0, 7})) return 4488;
    if (l.Avant({4, 0, 8})) return 4500;
    if (l.Avant({4, 0, 11})) return 4508;
    if (l.Avant({4, 0, 13})) return 4516;
    return 4520;
  };
  const bool depuis4 = !l.Avant({4, 0, 0});
  if (depuis4 && l.Avant({4, 0, 99})) bloc(taille4());
  if (depuis4) {
    // The size for the newest of these streams, lowered for older ones: 4.0.12 gives 2812. The
    // last step looks at the fourth number of the version as well.
    uint32_t t = 2844;
    if (l.Avant({4, 0, 11})) t = 2808;
    else if (l.Avant({4, 0, 13})) t = 2812;
    else if (l.Avant({4, 0, 99})) t = 2816;
    else if (EstAnterieureA(VersionLue(), {5, 0, 0, 2})) t = 2840;
    bloc(t);
    bloc(7808);
  }
  bloc(4428);
  if (depuis4) bloc(604);
  bloc(6);
  bloc(256);
  if (depuis4) bloc(256);
  // Before 4.0.99 the group ends with this block. Streams from 4.0.0 up to there have one of the
  // same size at the front too, while those before 4.0.0 have this one alone.
  if (l.Avant({4, 0, 99})) bloc(l.Avant({4, 0, 1}) ? 4480 : taille4());
}

void SauterAnciennesImpressions2(TLecteurParametres& l) {
  uint32_t nombre = 0, taille = 0;
  if (l.Flux().Read(&nombre, 4) != 4 || l.Flux().Read(&taille, 4) != 4) return;
  // The record size depends on the version: three records of a 4.0.3 stream take 3 times 1004, or
  // 3012 bytes. With another size the records are not passed over, and reading goes on right
  // behind the two words.
  const uint32_t attendue = l.Avant({4, 0, 4}) ? 1004 : 2004;
  if (taille != attendue) return;
  Sauter(l, uint64_t(nombre) * taille);
}

void SauterAnciennesImpressions3(TLecteurParametres& l) {
  // Large enough for both sizes; the content is discarded.
  uint8_t tampon[10];
  l.Bloc(tampon, l.Avant({4, 0, 99}) ? 8 : 10);
}

// ---- The header ---------------------------------------------------------------------

struct TypeEntete {
  // The functions below name a word by its byte offset, always a multiple of 4: offset 196 is word
  // 49.
  uint32_t mots[64];
};
// The header is read as two halves of 128 bytes and written in one piece, so its size is part of
// the format.
static_assert(sizeof(TypeEntete) == 256);

// The criteria taken when the stream holds 0. The table after it serves for writing a 0 held in
// memory; the two differ in the sixth value alone, 3 when read and 2 when written.
constexpr uint32_t DefautsCriteres[12] = {13, 15, 3, 2, 2, 3, 2, 2, 2, 2, 1, 2};
constexpr uint32_t EcritsPourZero[12] = {13, 15, 3, 2, 2, 2, 2, 2, 2, 2, 1, 2};

// The stored values 1, 2 and 4 all become 2, and anything else, 3 included, becomes 0. The setters
// thus receive one of two values.
uint8_t Verrouillage(uint32_t stocke) { return stocke == 1 || stocke == 2 || stocke == 4 ? 2 : 0; }

// Depends on VersionLue, since some words changed meaning or moved to a block of their own. Flags
// written as 1 are tested against 1, so another value counts as false.
void AppliquerEntete(const TypeEntete& e) {
  TParametresUtilisateur& p = ParametresUtilisateur();
  auto mot = [&](uint32_t decalage) { return e.mots[decalage / 4]; };
  p.DefinirVerrouillageSouple(Verrouillage(mot(16)));
  p.DefinirArretSurUnEchec(mot(20) == 1);
  const uint8_t position = uint8_t(mot(24));
  // Only 1 and 2 are accepted; a stored 0 or 7 becomes 2.
  p.DefinirEtatPosition(position == 1 || position == 2 ? position : 2);
  p.DefinirModeOccupation(mot(32) == 1);
  p.DefinirAffichageSemaines(mot(36) == 1);
  p.DefinirCouleurCours(uint8_t(mot(48)));
  p.DefinirAffichageCFA(mot(52) == 1);
  p.DefinirAutoriserCalculateur(mot(56) == 1);
  // From 7.0.6 on this setting has its own block near the end of the stream, and the header word
  // stays 0. Reading it then would replace the default with false.
  if (EstAnterieureA(VersionLue(), {7, 0, 6})) p.DefinirNumeroOrdreSeance(mot(60) == 1);
  p.DefinirAfficherTousLesFils(mot(64) == 1);
  p.DefinirEffectifClasseParDefaut(mot(68));
  p.DefinirEffectifSalleParDefaut(mot(72));
  // Before 4.0.99 the days were working-day indexes.
  auto jour = [&](uint32_t valeur) -> uint8_t {
    if (EstAnterieureA(VersionLue(), {4, 0, 99})) return uint8_t(TTempsVT::JoursOuvres().JourDIndice(valeur));
    return uint8_t(valeur);
  };
  p.DefinirPremierJourAffiche(jour(mot(76)));
  p.DefinirDernierJourAffiche(jour(mot(80)));
  p.DefinirNombreJoursAffiches(mot(84));
  p.DefinirComptabiliserJoursFeries(mot(88) == 1);
  p.DefinirPasSansRubrique(mot(92) == 1);
  const uint8_t format = uint8_t(mot(96));
  // An unset word stands for 6, so the state never holds 0 after reading.
  EtatsEcransParametres().FormatPonderations = format == 0 ? 6 : format;
  p.DefinirSansColonneMatiere(mot(100) == 1);
  EtatsEcransParametres().AnciensDrapeauxListes[0] = EstAnterieureA(VersionLue(), {6, 0, 99}) && mot(104) != 0;
  // Word 108 tells whether word 252 was written at all. When it was not, the message is on,
  // instead of being turned off by a 0 that nobody chose.
  p.DefinirMessageEdt(mot(108) == 1 ? mot(252) != 0 : true);
  // Two words that older streams leave at zero, the defaults of both.
  p.DefinirJoursVerticaux(mot(112) == 1);
  p.DefinirDateDansHintGrille(mot(116) == 1);
  p.DefinirOptionAffichageGenerale(mot(128) == 1);
  p.DefinirUniquementCoursExtraits(mot(144) == 1);
  for (int i = 0; i < 12; ++i) {
    // The twelve words run from offset 196 to 240, right before the resource pair at 244.
    const uint32_t v = mot(196 + 4 * i);
    EtatsEcransParametres().CriteresTri[size_t(i)] = v == 0 ? DefautsCriteres[i] : v;
  }
  // The first word tells whether a resource is chosen and the second gives it; -1 stands for none.
  p.DefinirRessourceListeEtudiants(mot(244) != 0 ? int32_t(mot(248)) : -1);
}

TypeEntete Entete() {
  TParametresUtilisateur& p = ParametresUtilisateur();
  const TypeEtatsEcransParametres& etats = EtatsEcransParametres();
  // All the words start at 0, so those not set below go out as 0. Offsets 60 and 104, read from
  // older streams, are among them.
  TypeEntete e{};
  auto mot = [&](uint32_t decalage, uint32_t valeur) { e.mots[decalage / 4] = valeur; };
  mot(0, 7);
  mot(4, 0);
  mot(8, 7);
  mot(16, p.VerrouillageSouple() ? 2 : 0);
  mot(20, p.ArretSurUnEchec());
  mot(24, p.EtatPosition());
  mot(28, 5);
  mot(32, p.ModeOccupation());
  mot(36, p.AffichageSemaines());
  mot(48, p.AffichageSites() & 0x7F);
  mot(52, p.AffichageCFA());
  mot(56, p.AutoriserCalculateur());
  mot(64, p.AfficherTousLesFils());
  mot(68, p.EffectifClasseParDefaut());
  mot(72, p.EffectifSalleParDefaut());
  mot(76, p.PremierJourAffiche());
  mot(80, p.DernierJourAffiche());
  mot(84, p.NombreJoursAffiches());
  mot(88, p.ComptabiliserJoursFeries());
  mot(92, p.PasSansRubrique());
  mot(96, etats.FormatPonderations);
  mot(100, p.SansColonneMatiere());
  mot(108, 1);
  mot(112, p.JoursVerticaux());
  mot(116, p.DateDansHintGrille());
  mot(128, p.OptionAffichageGenerale());
  mot(144, p.UniquementCoursExtraits());
  for (int i = 0; i < 12; ++i) {
    const uint32_t v = etats.CriteresTri[size_t(i)];
    mot(196 + 4 * i, v == 0 ? EcritsPourZero[i] : v);
  }
  mot(244, p.RessourceListeEtudiants() != -1 ? 1 : 0);
  // Without a resource this word holds -1 as 0xFFFFFFFF, and the 0 at 244 makes the reader ignore
  // it.
  mot(248, uint32_t(p.RessourceListeEtudiants()));
  mot(252, p.MessageEdt());
  return e;
}

const TypeTriArchiveUtilisateur TrisArchivesParDefaut[4] = {{"ColArcCourrierDestinataire", "ColArcCourrierDate"},
                                                 {"ColArcCourrierClasse", "ColArcCourrierDestinataire"},
                                                 {"ColArcSMSDate", "ColArcSMSClasse"},
                                                 {"ColArcSMSDate", "ColArcSMSClasse"}};

#pragma pack(push, 1)
// Packed because the stream holds the strings without gaps: two of 31 bytes make 62, and four
// pairs make the 248 checked below.
struct TypeTriArchiveStocke {
  TypeChaineCourte30 premiere, seconde;
};
#pragma pack(pop)
static_assert(sizeof(TypeTriArchiveStocke) * 4 == 248);

// The values of the processing before any block is read: the defaults the
// blocks give when absent, where they differ from the class's own.
void DefautsDesBlocs() {
  TParametresUtilisateur& p = ParametresUtilisateur();
  p.DefinirFermerApresImportExport(true);
  p.DefinirAffichageJours(1);
  TypePeriodes archives;
  // The cast drops the fraction, so 45000.75 becomes 45000. Each archive period begins and ends on
  // that value.
  const double aujourdhui = double(int64_t(Maintenant()));
  for (TypePeriode& periode : archives) periode = {aujourdhui, aujourdhui};
  p.DefinirPeriodesArchives(archives);
  TypeTrisArchives tris;
  for (size_t i = 0; i < 4; ++i) tris[i] = TrisArchivesParDefaut[i];
  p.DefinirTriArchives(tris);
  p.DefinirOccupationMatiere({0, 0, 1});
  // Comes after the setters, so that filling in defaults does not count as a change by the user.
  p.MarquerModifie(false);
}

void ReinitialiserEtats() {
  TypeEtatsEcransParametres& etats = EtatsEcransParametres();
  // Also empties the kept sections, so nothing of an earlier stream survives into the next write.
  etats = TypeEtatsEcransParametres{};
}

// ---- Reading ---------------------------------------------------------------------------

void LireBlocs(TLecteurParametres& l, bool ancienneListe28) {
  // The order of the calls is the format itself. A block has to be consumed even when its value
  // goes nowhere, and a new one needs a version test here and the same place in the writer. A
  // block that fails gives the default passed to it or leaves what DefautsDesBlocs and the reset
  // had set.
  TParametresUtilisateur& p = ParametresUtilisateur();
  TypeEtatsEcransParametres& etats = EtatsEcransParametres();
  const TPortsFluxParametresUtilisateur& ports = PortsFluxParametresUtilisateur();

  // 1: the selected weeks, 7 bytes before 6.0.99.
  uint64_t semaines = 0;
  // Seven bytes fill the low part of a number zeroed beforehand, which leaves the eighth at 0. The
  // port is told after the weeks are in place, and not at all if the block failed.
  if (l.Bloc(&semaines, l.Avant({6, 0, 99}) ? 7 : 8)) {
    p.DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::DepuisEntier64(semaines));
    if (ports.SemainesLues) ports.SemainesLues();
  }
  TypeCouleursPersonnalisees couleurs;
  if (l.Valeur(couleurs)) p.DefinirCouleursPersonnalisees(couleurs);
  uint32_t colonnes = 0;
  if (l.Valeur(colonnes)) p.DefinirColonnesSuiviHebdomadaireCFA(colonnes);
  if (l.Valeur(colonnes)) p.DefinirColonnesRecapitulatifAnnuelCFA(colonnes);
  if (l.Avant({6, 0, 99})) {
    // A block of older streams without use now: it is read to reach the next one.
    uint8_t obsolete[256];
    l.Bloc(obsolete, sizeof obsolete);
  }
  TypePeriodes periodes;
  if (l.Valeur(periodes)) p.DefinirDatesPeriodes(periodes);
  l.Valeur(etats.CompositionAffichages);
  std::array<int32_t, 9> poids;
  if (l.Valeur(poids)) p.DefinirPoidsPlacement(poids);
  if (l.Avant({5, 0, 99})) SauterAnciennesImpressions1(l);
  LireSection(l, ports.ChoixAffichagePlanning, etats.ChoixAffichagePlanning, SauterEnregistrements);
  LireEtatsExtraction(l);
  LireSection(l, ports.ColonnesListes, etats.ColonnesListes, SauterEnregistrements);
  // Called after the columns are read, kept or reset, whichever LireSection did.
  if (ports.ColonnesServicesReconstruites) ports.ColonnesServicesReconstruites();
  if (l.Avant({5, 0, 99})) SauterAnciennesImpressions2(l);
  LireSection(l, ports.TriListes, etats.TriListes, SauterTriListes);
  if (l.Avant({5, 0, 99})) SauterAnciennesImpressions3(l);
  p.DefinirSuiviCFAParSemaine(l.Drapeau(true));
  p.DefinirSuiviCFAEnVolume(l.Drapeau(false));
  p.DefinirNiveauCoursDeRessource(l.Octet(0));
  const uint32_t rang = l.Mot(0);
  // The stream holds the calendar's rank, which the port turns into the value kept in memory. Rank
  // 0, or no port, means no calendar.
  p.DefinirCalendrierCourant(rang != 0 && ports.CalendrierDuRang ? ports.CalendrierDuRang(rang) : 0);
  p.DefinirRessourcesVisualisables(l.Octet(0));
  // The four groups form one section: if one cannot be passed over, the others are not tried.
  LireSection(l, ports.Visibilites, etats.Visibilites, [](TLecteurParametres& lecteur) {
    // Subjects, resources, students, preferences: four blocks of entries.
    for (int i = 0; i < 4; ++i)
      if (!SauterEnregistrements(lecteur)) return false;
    return true;
  });
  p.DefinirReserve(0);
  // Steps over a byte whose value is not used; the writer puts a 0 there.
  l.Octet(0);
  p.DefinirTypeAffichageCoursDeRessource(l.Octet(1));
  p.DefinirColonnesCoursDeRessource(l.Octet(15));
  p.DefinirOptionListeTauxOccupation(l.Mot(1));
  p.DefinirFermerFenetreEnvoi(l.Drapeau(false));
  etats.ColonnesDureesParFamille = l.Octet(0);
  // From here on, two cases differ: a block the version does not have leaves the setting
  // untouched, while a block that is expected but fails sets the default given in the call.
  if (!l.Avant({4, 0, 2})) p.DefinirOptionCourrierHtml(l.Drapeau(true));
  if (!l.Avant({4, 0, 4})) LireSection(l, ports.TauxOccupation, etats.TauxOccupation, SauterBloc);
  else if (ports.TauxOccupation.Defaut) ports.TauxOccupation.Defaut();
  if (!l.Avant({4, 0, 5})) p.DefinirFractionnerFixes(l.Drapeau(false));
  if (!l.Avant({4, 0, 10})) p.DefinirCompterCoursNonPlaces(l.Drapeau(true));
  // These streams carry separate list flags instead of a list-state block. The flags are gathered
  // along the way, in stream order, and applied further down.
  const bool anciennesListes = l.Avant({6, 0, 99});
  if (!l.Avant({4, 0, 99})) {
    if (anciennesListes) {
      etats.AnciensDrapeauxListes[1] = l.Drapeau(false);
      etats.AnciensDrapeauxListes[2] = l.Drapeau(false);
    }
    p.DefinirModeCalculOccupation(l.Octet(1));
    p.DefinirModeCalculVolumeHoraire(l.Octet(1));
    p.DefinirOptionTauxOccupation(l.Octet(1));
    p.DefinirPlacementAutoAvecResoluteur(l.Drapeau(false));
    p.DefinirApportMatiereParDiplome(l.Mot(1));
    p.DefinirOccupationCoursExtraits(l.Drapeau(false));
    p.DefinirOccupationJoursFeries(l.Drapeau(false));
    p.DefinirOccupationCoursNonPlaces(l.Drapeau(true));
    p.DefinirComptabiliserCoursExtraits(l.Drapeau(false));
    p.DefinirPublicationAfficherModifies(l.Drapeau(true));
    p.DefinirPublicationAfficherAJour(l.Drapeau(true));
    if (anciennesListes) {
      etats.AnciensDrapeauxListes[3] = l.Drapeau(false);
      etats.AnciensDrapeauxListes[4] = l.Drapeau(false);
    }
    p.DefinirApportMatiereModules(l.Octet(1));
    p.DefinirAffichageApportMatiere(l.Mot(3));
    p.DefinirUECompatible(l.Drapeau(false));
    p.DefinirAffichageModules(l.Mot(2));
    p.DefinirAffichageCursus(l.Mot(3));
    p.DefinirAffichageCursusDiplomes(l.Mot(2));
    p.DefinirAffichageSelectionCursus(l.Mot(1));
    p.DefinirFermerApresImportExport(l.Drapeau(true));
  } else {
    // Streams this old keep a single flag in the header at offset 28, and it serves for both
    // entries.
    etats.AnciensDrapeauxListes[1] = etats.AnciensDrapeauxListes[2] = ancienneListe28;
  }
  if (!l.Avant({5, 0, 1})) p.DefinirCodeMatiereFacultatif(l.Drapeau(false));
  if (!l.Avant({5, 0, 99})) {
    p.DefinirAffichageJours(l.Octet(1));
    TypeTroisOctets parente{};
    // Three blocks of one byte, each with its own default of 1, so one that fails does not affect
    // the others.
    for (uint8_t& o : parente) o = l.Octet(1);
    p.DefinirAffichageParente(parente);
  }
  if (!l.Avant({5, 0, 5})) {
    etats.TriSelection = l.Mot(0);
    etats.VarianteTriSelection = l.Mot(0);
  }
  if (!l.Avant({5, 0, 99})) {
    std::string texte;
    p.DefinirOngletCourant(l.Chaine(texte) ? texte : "MATIERES");
    p.DefinirAffichageCourant(l.Chaine(texte) ? texte : "LISTE");
    // A name that cannot be read leaves the colour set as it is. The sets in the stream are 0, 1
    // and 3, with the grid choice between the last two.
    if (l.Chaine(texte)) p.JeuCouleurs(0, texte);
    if (l.Chaine(texte)) p.JeuCouleurs(1, texte);
    p.DefinirChoixAffichageGrille(l.Octet(0));
    if (l.Chaine(texte)) p.JeuCouleurs(3, texte);
    if (!l.Valeur(etats.FamillesAffichees)) etats.FamillesAffichees = {1, 1, 1, 1, 1, 1, 1};
    // Reads straight from the stream with a framing of its own, outside the block methods; hence
    // the explicit progress call after it.
    p.LireProprietesAffichages(l.Flux());
    l.Progresser();
    p.DefinirAfficherHintGrille(l.Drapeau(false));
  }
  if (!l.Avant({6, 0, 1})) {
    p.DefinirModeTauxOccupation(l.Octet(0));
    p.DefinirCouleurFondPeriode(l.Mot(0xF0F0F0));
  }
  // The default goes through the same conversion as a stored word, so a failed block gives 2.
  if (!l.Avant({6, 0, 3})) p.DefinirVerrouillageSoupleMono(Verrouillage(l.Mot(2)));
  if (!l.Avant({6, 0, 6})) p.DefinirRattacherTdOptions(l.Drapeau(false));
  if (!anciennesListes) {
    p.DefinirMatiereDuDiplome(l.Drapeau(false));
    std::array<uint8_t, 4> genres{2, 2, 2, 1};
    if (!l.Valeur(genres)) genres = {2, 2, 2, 1};
    // The first byte goes lowest: the defaults 2, 2, 2, 1 give 0x01020202. The writer takes the
    // four apart again with OptionGenre.
    p.DefinirOptionsGenre(uint32_t(genres[0]) | uint32_t(genres[1]) << 8 | uint32_t(genres[2]) << 16 |
                          uint32_t(genres[3]) << 24);
    TypeTroisOctets occupation{0, 0, 1};
    // The array holds the defaults beforehand, and each byte that fails keeps its own.
    for (size_t i = 0; i < 3; ++i) occupation[i] = l.Octet(occupation[i]);
    p.DefinirOccupationMatiere(occupation);
    p.LireProprietesSupplementaires(l.Flux());
    l.Progresser();
    etats.TriDemandesReservation = l.Mot(1);
    p.DefinirEtatsDemandesAffiches(l.Octet(15));
    p.DefinirOptionDemandesReservation(l.Octet(0));
    etats.TriImpressionDemandesReservation = l.Mot(2);
    p.DefinirPositionSeparateurProgramme(l.Mot(0));
    p.LireEtatListes(l.Flux());
    l.Progresser();
    p.DefinirOptionSallesLibres(l.Octet(0));
    TypePeriodes archives;
    if (l.Valeur(archives)) p.DefinirPeriodesArchives(archives);
    TypeOptionsArchives options{};
    p.DefinirOptionsArchives(l.Valeur(options) ? options : TypeOptionsArchives{});
  } else {
    // No list-state block: the old flags go onto the defaults.
    p.ReinitialiserEtatListes();
    if (ports.AnciensDrapeauxListes) ports.AnciensDrapeauxListes(etats.AnciensDrapeauxListes);
  }
  if (!l.Avant({7, 0, 1})) p.DefinirInverserCoursDeRessource(l.Drapeau(false));
  if (!l.Avant({7, 0, 2})) {
    TypeTriArchiveStocke stockes[4];
    // All four pairs come in one block, so either all are replaced or the default sorts stay.
    if (l.Bloc(stockes, sizeof stockes)) {
      TypeTrisArchives tris;
      for (size_t i = 0; i < 4; ++i) tris[i] = {stockes[i].premiere.Texte(), stockes[i].seconde.Texte()};
      p.DefinirTriArchives(tris);
    }
  }
  if (!l.Avant({7, 0, 4})) {
    std::array<uint8_t, 2> options{l.Octet(0), 0};
    options[1] = l.Octet(0);
    p.DefinirOptionsCreationComposant(options);
  }
  // The current value serves as the default, so a failed block changes nothing. Older streams gave
  // this setting in the header.
  if (!l.Avant({7, 0, 6})) p.DefinirNumeroOrdreSeance(l.Drapeau(p.NumeroOrdreSeance()));
  LireSection(l, ports.OptionsImpression, etats.OptionsImpression, SauterJusquALaMarqueDeFin);
  // Before 5.0.99 the print settings had layouts of their own, which only the
  // print layer converts: they cannot be written back under this version.
  if (l.Avant({5, 0, 99})) etats.OptionsImpression.clear();
}

// What follows the last block (and the defaults).
void VerifierCoursVidesExtraits(const TypeVersion& version) {
  const TPortsFluxParametresUtilisateur& ports = PortsFluxParametresUtilisateur();
  // Called for every version, defaults included. The signal below goes out for 6.0.4 and 6.0.5
  // streams alone: 6.0.6 already fails the second test.
  if (ports.CompleterVisibilites) ports.CompleterVisibilites();
  if (!EstAnterieureA(version, {6, 0, 4}) && EstAnterieureA(version, {6, 0, 6}) && ports.SignalerCoursVidesExtraits)
    ports.SignalerCoursVidesExtraits();
}

}  // namespace

// The table of functions through which other layers take part. Each entry is tested before it is
// called, so a layer may leave out the ones it does not provide; to be used, an entry must be in
// place before the reading or writing starts.
VT_INSTANCE_STATIQUE(PortsFluxParametresUtilisateur, TPortsFluxParametresUtilisateur)

VT_INSTANCE_STATIQUE(EtatsEcransParametres, TypeEtatsEcransParametres)

const TypeVersion& VersionParametresLus() { return VersionLue(); }
// Must change together with the words that Entete writes. It has to lie past every version test of
// LireBlocs that expects a block the writer produces.
TypeVersion VersionParametresEcrits() { return Version(7, 0, 7, 5); }

// Used on its own and also when a stream is refused, so it repeats the full reset and does not
// rely on what the reader did before.
void ParametresUtilisateurParDefaut() {
  const TPortsFluxParametresUtilisateur& ports = PortsFluxParametresUtilisateur();
  ReinitialiserParametresUtilisateur();
  ReinitialiserEtats();
  DefautsDesBlocs();
  // Defaults count as settings of the present version; the number of an earlier or refused stream
  // would otherwise still steer the check of empty courses below.
  VersionLue() = VersionParametresEcrits();
  if (ports.ListesARetrier) ports.ListesARetrier();
  ToutExtraire();
  TypeEtatsEcransParametres& etats = EtatsEcransParametres();
  DefautSection(ports.ChoixAffichagePlanning, etats.ChoixAffichagePlanning);
  DefautSection(ports.ColonnesListes, etats.ColonnesListes);
  DefautSection(ports.TriListes, etats.TriListes);
  DefautSection(ports.Visibilites, etats.Visibilites);
  DefautSection(ports.TauxOccupation, etats.TauxOccupation);
  if (ports.ColonnesServicesReconstruites) ports.ColonnesServicesReconstruites();
  VerifierCoursVidesExtraits(VersionLue());
  DefautSection(ports.OptionsImpression, etats.OptionsImpression);
}

void LireParametresUtilisateur(TStream& flux, IProgression* progression) {
  if (progression) progression->SetValeur(0);
  const TPortsFluxParametresUtilisateur& ports = PortsFluxParametresUtilisateur();
  // The defaults go in before the first read, because blocks missing from an old stream are simply
  // not set later.
  ReinitialiserParametresUtilisateur();
  ReinitialiserEtats();
  DefautsDesBlocs();
  if (ports.OptionsImpression.Defaut) ports.OptionsImpression.Defaut();
  TypeEntete e{};
  // The first half holds the version words. The version is worked out before the second half is
  // asked for.
  if (flux.Read(&e, 128) != 128) return ParametresUtilisateurParDefaut();
  const bool avecBuild = !EstAnterieureA(Version(e.mots[0], e.mots[1], e.mots[2]), {5, 0, 0});
  VersionLue() = Version(e.mots[0], e.mots[1], e.mots[2], avecBuild ? e.mots[7] : 0);
  // A header cut short or a version before 3.1.99 gives the defaults, which also replace the
  // version just stored.
  if (flux.Read(reinterpret_cast<uint8_t*>(&e) + 128, 128) != 128 || EstAnterieureA(VersionLue(), {3, 1, 99}))
    return ParametresUtilisateurParDefaut();
  AppliquerEntete(e);
  if (ports.ListesARetrier) ports.ListesARetrier();
  TLecteurParametres lecteur(flux, progression);
  // The stream now stands at byte 256, right behind the header, where the first block begins. The
  // flag is used for streams before 4.0.99 alone.
  LireBlocs(lecteur, e.mots[7] == 1);
  VerifierCoursVidesExtraits(VersionLue());
}

void EcrireParametresUtilisateur(TStream& flux) {
  const TPortsFluxParametresUtilisateur& ports = PortsFluxParametresUtilisateur();
  // First: with the display properties, the main window gives its current
  // tab and display, written before them.
  if (ports.ReconstruireProprietesAffichages) ports.ReconstruireProprietesAffichages();
  TParametresUtilisateur& p = ParametresUtilisateur();
  const TypeEtatsEcransParametres& etats = EtatsEcransParametres();
  // Built after the port above has run, so the header and the blocks describe the same state.
  const TypeEntete e = Entete();
  flux.Write(&e, sizeof e);
  EcrireValeur(flux, p.SemainesSelectionnees().EnEntier64());
  EcrireValeur(flux, p.CouleursPersonnalisees());
  EcrireValeur(flux, p.ColonnesSuiviHebdomadaireCFA());
  EcrireValeur(flux, p.ColonnesRecapitulatifAnnuelCFA());
  EcrireValeur(flux, p.DatesPeriodes());
  EcrireValeur(flux, etats.CompositionAffichages);
  EcrireValeur(flux, p.PoidsPlacement());
  EcrireSection(flux, ports.ChoixAffichagePlanning, etats.ChoixAffichagePlanning, VideEnregistrements(8));
  EcrireEtatsExtraction(flux);
  EcrireSection(flux, ports.ColonnesListes, etats.ColonnesListes, VideEnregistrements(124));
  EcrireSection(flux, ports.TriListes, etats.TriListes, VideTriListes());
  EcrireOctet(flux, p.SuiviCFAParSemaine());
  EcrireOctet(flux, p.SuiviCFAEnVolume());
  EcrireOctet(flux, p.NiveauCoursDeRessource());
  // The rank is written instead of the value in memory, the reverse of CalendrierDuRang; 0 when no
  // calendar is current or nothing can give its rank.
  EcrireValeur(flux, p.CalendrierCourant() != 0 && ports.RangCalendrier ? ports.RangCalendrier(p.CalendrierCourant())
                                                                        : uint32_t(0));
  EcrireOctet(flux, p.RessourcesVisualisables());
  std::string visibilitesVides;
  // Four empty groups in a row, with record sizes 8, 8, 8 and 12, to match the four that the
  // reader passes over.
  for (int i = 0; i < 4; ++i) visibilitesVides += VideEnregistrements(i == 3 ? 12 : 8);
  EcrireSection(flux, ports.Visibilites, etats.Visibilites, visibilitesVides);
  // Holds the place of the byte that the reader steps over.
  EcrireOctet(flux, 0);
  EcrireOctet(flux, p.TypeAffichageCoursDeRessource());
  EcrireOctet(flux, p.ColonnesCoursDeRessource());
  EcrireValeur(flux, p.OptionListeTauxOccupation());
  EcrireOctet(flux, p.FermerFenetreEnvoi());
  EcrireOctet(flux, etats.ColonnesDureesParFamille);
  EcrireOctet(flux, p.OptionCourrierHtml());
  EcrireSection(flux, ports.TauxOccupation, etats.TauxOccupation, VideTauxOccupation());
  EcrireOctet(flux, p.FractionnerFixes());
  EcrireOctet(flux, p.CompterCoursNonPlaces());
  EcrireOctet(flux, p.ModeCalculOccupation());
  EcrireOctet(flux, p.ModeCalculVolumeHoraire());
  EcrireOctet(flux, p.OptionTauxOccupation());
  EcrireOctet(flux, p.PlacementAutoAvecResoluteur());
  EcrireValeur(flux, p.ApportMatiereParDiplome());
  EcrireOctet(flux, p.OccupationCoursExtraits());
  EcrireOctet(flux, p.OccupationJoursFeries());
  EcrireOctet(flux, p.OccupationCoursNonPlaces());
  EcrireOctet(flux, p.ComptabiliserCoursExtraits());
  EcrireOctet(flux, p.PublicationAfficherModifies());
  EcrireOctet(flux, p.PublicationAfficherAJour());
  EcrireOctet(flux, p.ApportMatiereModules());
  EcrireValeur(flux, p.AffichageApportMatiere());
  EcrireOctet(flux, p.UECompatible());
  EcrireValeur(flux, p.AffichageModules());
  EcrireValeur(flux, p.AffichageCursus());
  EcrireValeur(flux, p.AffichageCursusDiplomes());
  EcrireValeur(flux, p.AffichageSelectionCursus());
  EcrireOctet(flux, p.FermerApresImportExport());
  EcrireOctet(flux, p.CodeMatiereFacultatif());
  EcrireOctet(flux, p.AffichageJours());
  // One block for each element, as the reader asks for them one by one; a single block of three
  // bytes would shift what follows.
  for (uint8_t o : p.AffichageParente()) EcrireOctet(flux, o);
  EcrireValeur(flux, etats.TriSelection);
  EcrireValeur(flux, etats.VarianteTriSelection);
  EcrireChaine(flux, p.OngletCourant());
  EcrireChaine(flux, p.AffichageCourant());
  EcrireChaine(flux, p.NomJeuCouleurs(0));
  EcrireChaine(flux, p.NomJeuCouleurs(1));
  EcrireOctet(flux, p.ChoixAffichageGrille());
  EcrireChaine(flux, p.NomJeuCouleurs(3));
  EcrireValeur(flux, etats.FamillesAffichees);
  p.EcrireProprietesAffichages(flux);
  EcrireOctet(flux, p.AfficherHintGrille());
  EcrireOctet(flux, p.ModeTauxOccupation());
  EcrireValeur(flux, p.CouleurFondPeriode());
  // Written as a full word, because the reader uses Mot; both 2 and 0 come through Verrouillage
  // unchanged.
  EcrireValeur(flux, uint32_t(p.VerrouillageSoupleMono() ? 2 : 0));
  EcrireOctet(flux, p.RattacherTdOptions());
  EcrireOctet(flux, p.MatiereDuDiplome());
  const std::array<uint8_t, 4> genres{p.OptionGenre(0), p.OptionGenre(1), p.OptionGenre(2), p.OptionGenre(3)};
  EcrireValeur(flux, genres);
  for (uint8_t o : p.OccupationMatiere()) EcrireOctet(flux, o);
  p.EcrireProprietesSupplementaires(flux);
  EcrireValeur(flux, etats.TriDemandesReservation);
  EcrireOctet(flux, p.EtatsDemandesAffiches());
  EcrireOctet(flux, p.OptionDemandesReservation());
  EcrireValeur(flux, etats.TriImpressionDemandesReservation);
  EcrireValeur(flux, p.PositionSeparateurProgramme());
  p.EcrireEtatListes(flux);
  EcrireOctet(flux, p.OptionSallesLibres());
  EcrireValeur(flux, p.PeriodesArchives());
  EcrireValeur(flux, p.OptionsArchives());
  EcrireOctet(flux, p.InverserCoursDeRessource());
  // Gathered into one array, so the four pairs go out as a single 248-byte block.
  TypeTriArchiveStocke tris[4];
  for (size_t i = 0; i < 4; ++i) {
    tris[i].premiere.Definir(p.TriArchives()[i].premiere);
    tris[i].seconde.Definir(p.TriArchives()[i].seconde);
  }
  EcrireValeur(flux, tris);
  for (uint8_t o : p.OptionsCreationComposant()) EcrireOctet(flux, o);
  EcrireOctet(flux, p.NumeroOrdreSeance());
  // Has to stay the last section: without its port the reader knows its end only by the mark that
  // follows.
  EcrireSection(flux, ports.OptionsImpression, etats.OptionsImpression, VideOptionsImpression());
  const TypeChaineCourte<3> fin = TypeChaineCourte<3>::De("FIN");
  EcrireValeur(flux, fin);
}

void InstallerFluxParametresUtilisateur() {
  // Starts from a copy of the providers already installed and replaces three of them, so the
  // others stay in force. Installing a table made from scratch would lose them.
  TypeFournisseursBase fournisseurs = FournisseursBase();
  fournisseurs.ParametresUtilisateurParDefaut = [](TSupNetBase&) { ParametresUtilisateurParDefaut(); };
  fournisseurs.LireParametresUtilisateur = [](TSupNetBase&, IFormatter* formateur) -> int32_t {
    // No progress is shown on this path. Without a formatter or a stream the defaults are set, and
    // the result is still 0.
    if (formateur && formateur->Flux()) LireParametresUtilisateur(*formateur->Flux(), nullptr);
    else ParametresUtilisateurParDefaut();
    return 0;
  };
  fournisseurs.EcrireParametresUtilisateur = [](TSupNetBase&, IFormatter* formateur) -> int32_t {
    // Without a stream nothing is written, and this too returns 0.
    if (formateur && formateur->Flux()) EcrireParametresUtilisateur(*formateur->Flux());
    return 0;
  };
  InstallerFournisseursBase(std::move(fournisseurs));
}

}  // namespace vt
