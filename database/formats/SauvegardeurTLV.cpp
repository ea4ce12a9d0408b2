/*
 * Converts a property tree to and from its binary stream form. Ecrire walks the properties by
 * index and Lire rebuilds them in stream order; both call themselves for a sub-tree, which carries
 * its own header and count. The two small wrappers over the stream turn a short transfer into an
 * exception, so neither function tests results. Values go out as they lie in memory, which gives
 * the little-endian format on a little-endian machine. TexteValeurType stands apart: it reads a
 * value in memory through its type description and touches no stream.
 */
#include "database/formats/SauvegardeurTLV.h"

#include <cstring>

#include "foundation/text/Cp1252.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {

// Six characters without a terminating zero, so they are compared with memcmp over exactly 6
// bytes. Nested trees begin with them too.
constexpr char EnTete[6] = {'T', 'L', 'V', 't', 'l', 'v'};
// Deeper nesting than any tree the program writes is a damaged stream.
constexpr int ProfondeurMaximale = 64;

// Sizes of the kinds with a fixed one; 0 for the others.
constexpr int32_t TailleFixe[NombreGenresValeurProp] = {4, 4, 8, 10, 0, 1, 0, 32, 0, 8};

class TEcrivain {
 public:
  explicit TEcrivain(TStream& flux) : flux_(flux) {}
  void Octets(const void* p, size_t n) {
    // An empty text or blob makes no call to the stream; its length of 0 is then all that is
    // written.
    if (n && flux_.Write(p, int64_t(n)) != int64_t(n)) throw EWriteError("Erreur d'écriture dans le flux");
  }
  template <class T>
  void Valeur(T v) {
    Octets(&v, sizeof v);
  }
  void Entier(int32_t v) { Valeur(v); }

 private:
  TStream& flux_;
};

class TLecteur {
 public:
  explicit TLecteur(TStream& flux) : flux_(flux) {}
  void Octets(void* p, int64_t n) {
    // A read of 0 bytes succeeds even at the end of the stream, as an empty text in last position
    // requires.
    if (n > 0 && flux_.Read(p, n) != n) throw EReadError(SauvegardeurTLV_RS_ErreurLecture.Texte());
  }
  template <class T>
  T Valeur() {
    T v{};
    Octets(&v, sizeof v);
    return v;
  }
  // A length read from the stream is never trusted beyond what remains.
  std::string Chaine(int32_t n) {
    // Tested before the allocation, so that a damaged length cannot reserve gigabytes. Negative
    // lengths are refused by Lire beforehand; converted to size_t they would become huge.
    if (n > flux_.Restant()) throw EReadError(SauvegardeurTLV_RS_ErreurLecture.Texte());
    std::string s(size_t(n), '\0');
    Octets(s.data(), n);
    return s;
  }
  void Sauter(int32_t n) {
    if (n > flux_.Restant()) throw EReadError(SauvegardeurTLV_RS_ErreurLecture.Texte());
    flux_.Seek(n, TOrigineFlux::Courant);
  }

 private:
  TStream& flux_;
};

// Writes as it goes: an exception midway leaves the header, the count and the earlier entries in
// the stream.
void Ecrire(const TProprietes& arbre, TEcrivain& e) {
  e.Octets(EnTete, sizeof EnTete);
  e.Entier(arbre.NombreProprietes());
  for (int32_t i = 0; i < arbre.NombreProprietes(); ++i) {
    std::string nom;
    TypeValeurProp v;
    arbre.ProprieteA(i, nom, v);
    // Lire refuses a name length below 1, so an empty name would make the whole stream unreadable.
    if (nom.empty()) throw EExceptionSauvegardeurTLV(SauvegardeurTLV_RS_NomVide.Texte());
    if (v.genre >= NombreGenresValeurProp)
      throw EExceptionSauvegardeurTLV(Format(SauvegardeurTLV_RS_TagInconnu_D.Texte(), {int(v.genre)}));
    // Converted first because the length counts the stored bytes: "é" takes two bytes in UTF-8 but
    // one in Windows-1252.
    std::string octetsNom = Utf8VersCp1252(nom);
    e.Entier(int32_t(octetsNom.size()));
    e.Octets(octetsNom.data(), octetsNom.size());
    e.Valeur(uint8_t(v.genre));
    if (v.genre == tvProprietes) {
      Ecrire(*v.proprietes, e);
      continue;
    }
    // For the kinds of fixed size, n must equal the entry in TailleFixe; Lire skips a value of
    // another length.
    auto valeur = [&](const void* p, size_t n) {
      e.Entier(int32_t(n));
      e.Octets(p, n);
    };
    switch (v.genre) {
      case tvInteger:
      case tvCardinal: {
        // The low 32 bits serve both kinds: -1 and 4294967295 are both written FF FF FF FF, and
        // the kind byte tells them apart.
        uint32_t x = uint32_t(v.entier);
        valeur(&x, 4);
        break;
      }
      case tvInt64: valeur(&v.entier, 8); break;
      case tvExtended: {
        // The 80-bit extended value is the first 10 bytes of a long double here.
        static_assert(sizeof(long double) >= 10);
        valeur(&v.reel, 10);
        break;
      }
      case tvString: {
        // The text stops at its first zero character; without one, find gives npos and substr
        // keeps everything.
        std::string t = Utf8VersCp1252(v.chaine.substr(0, v.chaine.find('\0')));
        valeur(t.data(), t.size());
        break;
      }
      case tvBoolean: {
        uint8_t b = v.entier ? 1 : 0;
        valeur(&b, 1);
        break;
      }
      case tvSet: valeur(v.ensemble.Octets(), 32); break;
      case tvBlob: valeur(v.blob.data(), v.blob.size()); break;
      case tvDateTime: valeur(&v.dateTime, 8); break;
      case tvProprietes: break;
    }
  }
}

// The root is at depth 0, so a tree at depth 64 is still read and one at depth 65 is refused.
int32_t Lire(TProprietes& arbre, TLecteur& l, int profondeur) {
  if (profondeur > ProfondeurMaximale) throw EExceptionSauvegardeurTLV(SauvegardeurTLV_RS_ImbricationCorrompue.Texte());
  // Done before the header is checked: a stream with a wrong header leaves the tree empty, not as
  // it was.
  arbre.Vider();
  char entete[6];
  l.Octets(entete, 6);
  if (std::memcmp(entete, EnTete, 6) != 0) {
    static constexpr char Chiffres[] = "0123456789ABCDEF";
    std::string hexa;
    for (unsigned char c : entete) {
      // High half first: 'T', 0x54, adds "54".
      hexa += Chiffres[c >> 4];
      hexa += Chiffres[c & 15];
    }
    throw EExceptionSauvegardeurTLV(Format(SauvegardeurTLV_RS_Header_SS.Texte(), {"TLVtlv", hexa}));
  }
  int32_t nombre = l.Valeur<int32_t>();
  // A count that is too large needs no test here, since reading an entry past the end raises.
  if (nombre < 0) throw EExceptionSauvegardeurTLV(Format(SauvegardeurTLV_RS_NombreCorrompu_D.Texte(), {nombre}));
  int32_t inconnues = 0;
  for (int32_t i = 0; i < nombre; ++i) {
    int32_t longueurNom = l.Valeur<int32_t>();
    if (longueurNom < 1) throw EExceptionSauvegardeurTLV(SauvegardeurTLV_RS_NomCorrompu.Texte());
    std::string nom = Cp1252VersUtf8(l.Chaine(longueurNom));
    uint8_t genre = l.Valeur<uint8_t>();
    if (genre == tvProprietes) {
      // Held here so that the sub-tree is freed if the nested read raises; release gives it up
      // once it is complete.
      auto sousArbre = std::unique_ptr<TProprietes>(Nouveau<TProprietes>());
      inconnues += Lire(*sousArbre, l, profondeur + 1);
      arbre.Placer(nom, Nouveau<TProprietes::TValeurProp>(ValeurPropDepuisProprietes(sousArbre.release())), false);
      continue;
    }
    // Read before the kind is judged, because the length is what allows an unknown kind to be
    // skipped.
    int32_t longueur = l.Valeur<int32_t>();
    if (longueur < 0) throw EExceptionSauvegardeurTLV(SauvegardeurTLV_RS_TailleCorrompue.Texte());
    if (genre >= NombreGenresValeurProp) {
      ++inconnues;
      l.Sauter(longueur);
      continue;
    }
    int32_t taille = TailleFixe[genre];
    if (taille && longueur != taille) {
      // Written by another version: skipped.
      l.Sauter(longueur);
      // Not added to inconnues: the kind is known, only its size differs.
      continue;
    }
    TypeValeurProp v;
    switch (TypeGenreValeurProp(genre)) {
      case tvInteger: v = ValeurPropDepuisInteger(l.Valeur<int32_t>()); break;
      case tvCardinal: v = ValeurPropDepuisCardinal(l.Valeur<uint32_t>()); break;
      case tvInt64: v = ValeurPropDepuisInt64(l.Valeur<int64_t>()); break;
      case tvExtended: {
        // Cleared first, since the 10 bytes read need not cover the whole long double.
        long double x = 0;
        l.Octets(&x, 10);
        v = ValeurPropDepuisExtended(x);
        break;
      }
      case tvString: v = ValeurPropDepuisString(Cp1252VersUtf8(l.Chaine(longueur))); break;
      case tvBoolean: v = ValeurPropDepuisBoolean(l.Valeur<uint8_t>() != 0); break;
      case tvSet: {
        uint8_t octets[32];
        l.Octets(octets, 32);
        v = ValeurPropDepuisEnsemble(octets, 32);
        break;
      }
      case tvBlob: {
        std::string octets = l.Chaine(longueur);
        v = ValeurPropDepuisBlob(octets.data(), uint32_t(octets.size()));
        break;
      }
      case tvDateTime: v = ValeurPropDepuisDateTime(l.Valeur<double>()); break;
      case tvProprietes: break;
    }
    arbre.Placer(nom, Nouveau<TProprietes::TValeurProp>(v), false);
  }
  return inconnues;
}

}  // namespace

// A null tree does not even produce a header, which LireTLV would require.
void TSauvegardeurTLV::EcrireTLV(const TProprietes* arbre, TStream& flux) {
  if (!arbre) return;
  TEcrivain e(flux);
  Ecrire(*arbre, e);
}

// Starts at the stream's current position and stops after the last entry, so other data may
// follow.
int32_t TSauvegardeurTLV::LireTLV(TProprietes& arbre, TStream& flux) {
  TLecteur l(flux);
  return Lire(arbre, l, 0);
}

void TSauvegardeurTLV::TexteValeurType(const void* adresse, const TInfoType* info, std::string& texte) {
  if (!info) {
    texte.clear();
    return;
  }
  // A value beyond the known names is shown as its number: with three names, 5 gives "5".
  auto nomValeur = [](const TInfoType& e, unsigned n) {
    return n < e.noms.size() ? std::string(e.noms[n]) : std::to_string(n);
  };
  if (info->genre == tkEnumeration) {
    texte = nomValeur(*info, *static_cast<const uint8_t*>(adresse));
  } else if (info->genre == tkSet && info->typeElement && info->typeElement->genre == tkEnumeration) {
    const auto* octets = static_cast<const uint8_t*>(adresse);
    texte.assign(1, '[');  // assigning a literal trips a false -Wrestrict in this compiler
    bool premier = true;
    // Element n is bit n % 8 of byte n / 8: element 10 is bit 2 of byte 1. Bits past the last name
    // are not looked at.
    for (unsigned n = 0; n < info->typeElement->noms.size(); ++n)
      if ((octets[n / 8] >> (n % 8)) & 1) {
        if (!premier) texte += ", ";
        texte += nomValeur(*info->typeElement, n);
        premier = false;
      }
    texte += "]";
  } else {
    texte = SauvegardeurTLV_RS_TypeInconnu.Texte();
  }
}

}  // namespace vt
