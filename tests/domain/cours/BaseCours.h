#pragma once
// A base in memory holding the course table (of the reader a file version
// calls for), the weighting table it refers to, and the parameter data
// object; the application's base while it lives.

#include <cstring>
#include <string>
#include <vector>

#include "database/bases/NetBaseApplication.h"
#include "database/bases/NetFichier.h"
#include "domain/cours/Cours.h"
#include "tests/database/BaseEssai.h"

namespace vt::essai {

// A weighting table whose article of code 1 is the default one.
class TNetPonderationEssai : public TNetEssai {
  VT_CLASSE(TNetPonderationEssai, TNetEssai)
 public:
  explicit TNetPonderationEssai(TNetBase* base) : TNetEssai(base, NomTablePonderations) {}
  bool NumeroEstArticleParDefaut(uint32_t numero) override { return Lire(numero).s.code == 1; }
};

struct BaseCours {
  explicit BaseCours(const TypeVersion& version = TypeVersion::De("", 7, 0, 0, 0)) {
    base = Nouveau<TNetBaseMonoFichier>(0, &TSessionEssai::ReferenceClasse());
    fichier = Nouveau<TNetFichierParametres>(base, "cours.vlt");
    fichier->DefinirFlux(new TMemoryStream());
    base->DefinirFichierBase(fichier);
    base->EnregistrerDonnee(Nouveau<TNetParametresBaseVT>(base));
    ponderations = Nouveau<TNetPonderationEssai>(base);
    base->EnregistrerTable(ponderations, "");
    table = static_cast<TNetCours*>(DeclarerTableCours(base, version));
    base->InitialiserDonnees();
    table->Vider();
    DefinirNetBaseApplication(0, base);
  }
  ~BaseCours() {
    DefinirNetBaseApplication(0, nullptr);
    Detruire(base);
    XiCours = nullptr;
  }
  BaseCours(const BaseCours&) = delete;
  BaseCours& operator=(const BaseCours&) = delete;

  // A new course on the table's defaults, changed by the caller; its number.
  template <class F>
  uint32_t Creer(F&& changer) {
    TypeCoursXi c;
    InitialiserCours(*table, c);
    changer(c);
    uint32_t numero = 0;
    return table->CreerArticle(&c, numero) ? 0 : numero;
  }
  uint32_t Creer() {
    return Creer([](TypeCoursXi&) {});
  }
  TypeCoursXi Lire(uint32_t numero) const {
    TypeCoursXi c{};
    XiLireDans(table->Xi(), numero, &c);
    return c;
  }

  TNetBaseMonoFichier* base;
  TNetFichierParametres* fichier;
  TNetPonderationEssai* ponderations;
  TNetCours* table;
};

// Little-endian fields written at literal offsets of a stored record.
struct OctetsEnregistrement {
  explicit OctetsEnregistrement(size_t taille) : v(taille, 0) {}
  OctetsEnregistrement& U8(size_t decalage, uint8_t valeur) {
    v.at(decalage) = valeur;
    return *this;
  }
  OctetsEnregistrement& U16(size_t decalage, uint16_t valeur) { return Brut(decalage, &valeur, 2); }
  OctetsEnregistrement& U32(size_t decalage, uint32_t valeur) { return Brut(decalage, &valeur, 4); }
  OctetsEnregistrement& F64(size_t decalage, double valeur) { return Brut(decalage, &valeur, 8); }
  OctetsEnregistrement& Texte(size_t decalage, const std::string& texte) {
    U8(decalage, uint8_t(texte.size()));
    return Brut(decalage + 1, texte.data(), texte.size());
  }
  OctetsEnregistrement& Brut(size_t decalage, const void* octets, size_t n) {
    if (decalage + n > v.size()) throw std::out_of_range("décalage");
    std::memcpy(v.data() + decalage, octets, n);
    return *this;
  }
  uint32_t LireU32(size_t decalage) const {
    uint32_t valeur;
    std::memcpy(&valeur, v.data() + decalage, 4);
    return valeur;
  }
  std::vector<uint8_t> v;
};

}  // namespace vt::essai
