#pragma once
// The product's single-user base with the reference tables registered, on
// disk in a folder of each test's own; the base is the application's while
// it lives. Helpers read literal stored records.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/product/RegistresProduit.h"
#include "base/product/SupNetBase.h"
#include "data/commun/EnregistrementTables.h"
#include "data/commun/PortsTables.h"
#include "tests/base/BaseDisque.h"

namespace vt::essai {

class TBaseTables : public TSupNetBaseMonoposte {
  VT_CLASSE(TBaseTables, TSupNetBaseMonoposte)
 public:
  TBaseTables()
      : TSupNetBaseMonoposte(0, &TSupSessionDeTravailMonoposte::ReferenceClasse(),
                             &TSupNetControleBaseAvecParametres::ReferenceClasse()) {}
};

// The resource table, as its unit will register it: teachers are its
// articles (a code and a name).
class TTableRessourcesEssai : public TNetEssai {
  VT_CLASSE(TTableRessourcesEssai, TNetEssai)
 public:
  TTableRessourcesEssai(TNetBase* base, std::string, std::string nom, void**) : TNetEssai(base, std::move(nom)) {}
  static const TClasseNetXi& Table(const TypeVersion&) { return ReferenceClasse(); }
};

class BaseTables : public BaseSurDisque {
 protected:
  void SetUp() override {
    BaseSurDisque::SetUp();
    EnregistrerClasseTable("RESSOURCE", TTableRessourcesEssai::ReferenceClasse(), nullptr);
    EnregistrerTablesReference();
    base_.reset(Nouveau<TBaseTables>());
    DefinirNetBaseApplication(0, base_.get());
    base_->CreerVide(Chemin("Base.vlt"), {}, nullptr, nullptr);
  }
  void TearDown() override {
    base_.reset();
    InstallerPortsTables({});
    OublierRegistresProduit();
    BaseSurDisque::TearDown();
  }
  TNetXi* Table(const std::string& nom) const { return base_->TableParNom(nom); }
  // Saved, then read again in a new base: the processing after reading runs.
  void Relire() {
    base_->Enregistrer(nullptr);
    base_.reset();
    base_.reset(Nouveau<TBaseTables>());
    DefinirNetBaseApplication(0, base_.get());
    IPtr<IResultat> erreurs = base_->Lire(Chemin("Base.vlt"), {}, nullptr);
    ASSERT_EQ(Messages(erreurs.get()), "");
  }

  TPossede<TBaseTables> base_;
};

// Literal bytes of stored records.
inline std::string Octets(std::initializer_list<std::string> morceaux) {
  std::string s;
  for (const std::string& m : morceaux) s += m;
  return s;
}
inline std::string Octet(uint8_t o) { return std::string(1, char(o)); }
inline std::string Mot64(uint64_t v) { return std::string(reinterpret_cast<const char*>(&v), 8); }
// A short string of capacity n: its length byte, its characters, zeros.
inline std::string Courte(const std::string& texte, size_t n) {
  std::string s(1, char(texte.size()));
  s += texte;
  s.resize(n + 1, '\0');
  return s;
}
inline std::string Zeros(size_t n) { return std::string(n, '\0'); }
template <class T>
std::string OctetsDe(const T& valeur) {
  return std::string(reinterpret_cast<const char*>(&valeur), sizeof valeur);
}

// The stored form of record n through the table's own conversion.
inline std::string Stocke(TNetXi* table, uint32_t numero) {
  std::string s(table->TailleEnregistrement(), '\0');
  uint32_t ident = 0;
  table->EnregistrementDepuisNumero(numero, ident, s.data());
  return s;
}
// The Xi record a reader makes of literal stored bytes (kind 0, reading).
inline std::vector<uint8_t> Converti(TNetXi* lecteur, const std::string& octets, IPtr<IResultat>* erreur = nullptr) {
  std::vector<uint8_t> xi(lecteur->TailleXi());
  IPtr<IResultat> e = lecteur->EnregistrementVersXi(octets.data(), xi.data(), 0);
  if (erreur) *erreur = e;
  return xi;
}
// A reader of that version for the table, on its own store, on the base.
inline TPossede<TNetXi> Lecteur(TNetBase* base, const TClasseNetXi& table, uint32_t a, uint32_t b, uint32_t c) {
  const TClasseNetXi& classe = table.Table(TypeVersion::De("VELTARO", a, b, c, 0));
  return TPossede<TNetXi>(classe.CreerTable(base, "", "LECTEUR", nullptr));
}

}  // namespace vt::essai
