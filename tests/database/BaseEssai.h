#pragma once
// A small single-file base for the tests of transactions and base files: one
// table "ESSAI" of 16-byte records (IDENT, a unique code, a name), the
// "PARAMBASE" data object and one parameter set, stored in a file kept in
// memory. The table writes and reads its records as the entity tables do:
// its 8-byte header, then its stored records in IDENT order.

#include <algorithm>
#include <cstring>
#include <string>

#include "database/bases/NetBaseApplication.h"
#include "database/bases/NetFichier.h"
#include "database/bases/ParametresBase.h"
#include "database/formats/NetXiVT.h"
#include "database/transactions/NetBaseTrans.h"
#include "database/transactions/ResultatsBase.h"
#include "database/xi/Xi.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/MethodesMathematique.h"

namespace vt::essai {

#pragma pack(push, 1)
struct TypeEssaiStocke {
  uint32_t ident;
  uint32_t code;
  char nom[8];
};
struct TypeEssaiXi {
  uint32_t position;
  TypeEssaiStocke s;
};
#pragma pack(pop)

class TNetEssai : public TNetXiVT {
  VT_CLASSE(TNetEssai, TNetXiVT)
 public:
  TNetEssai(TNetBase* base, std::string nom = "ESSAI") : TNetXiVT(base, "", std::move(nom)) {}
  uint32_t TailleEnregistrement() const override { return sizeof(TypeEssaiStocke); }
  int32_t NombreIndex() const override { return 3; }
  void DeclarerIndex() override {
    XiDeclarerIndex(Xi(), 3, 1, true);
    XiDeclarerChampIndex(Xi(), 3, 1, &Courant().s.code, 4, ComparerCardinal);
  }

  IPtr<IResultat> EcrireDonnees(IFormatter* f) override {
    auto binaire = IPtr<IFormatter>(f).Query<IFormatterBinaire>();
    TypeEssaiXi xi;
    for (uint32_t rang = 1; XiLireRang(Xi(), 1, rang, &xi) != 0; ++rang) binaire->EcrireDonnee(&xi.s, sizeof xi.s);
    return nullptr;
  }
  IPtr<IResultat> LireDonnees(IFormatter* f) override {
    auto binaire = IPtr<IFormatter>(f).Query<IFormatterBinaire>();
    for (uint32_t i = 0; i < NombreArticlesEnregistres; ++i) {
      TypeEssaiXi xi{};
      xi.position = uint32_t(f->Flux()->Position());
      if (binaire->LireDonnee(&xi.s, sizeof xi.s) != int32_t(sizeof xi.s)) return NouvelleErreurEssai();
      XiAjouterDepuis(Xi(), &xi);
    }
    return nullptr;
  }

  TypeEssaiXi& Courant() const { return *static_cast<TypeEssaiXi*>(Xi()); }
  // Creates an article; 0 when refused.
  uint32_t Creer(uint32_t code, const char* nom) {
    TypeEssaiXi xi{};
    xi.s.code = code;
    std::memcpy(xi.s.nom, nom, std::min(std::strlen(nom), sizeof xi.s.nom));  // a fixed field, not a C string
    uint32_t numero = 0;
    return CreerArticle(&xi, numero) ? 0 : numero;
  }
  TypeEssaiXi Lire(uint32_t numero) const {
    TypeEssaiXi xi{};
    XiLireDans(Xi(), numero, &xi);
    return xi;
  }

 private:
  static IPtr<IResultat> NouvelleErreurEssai();
};

// A set of two groups: the duration (code 1, key "D") and the title (code 2, key "T").
class TParametresEssai : public TParametresBaseVT {
  VT_CLASSE(TParametresEssai, TParametresBaseVT)
 public:
  explicit TParametresEssai(TNetBase* base, std::string nom = "ESSAI") : TParametresBaseVT(std::move(nom), base) {
    Initialiser();
  }
  void Initialiser() override {
    Duree = 60;
    Titre = "Emploi du temps";
  }
  void EcrireNom(IFormatter* f) override {
    TParametresBaseVT::EcrireNom(f);
    f->EcrireInteger(Duree);
    EcrireCanary(f);
    f->EcrireString(Titre);
    EcrireCanary(f);
  }
  void LireNom(IFormatter* f) override {
    TParametresBaseVT::LireNom(f);
    f->LireInteger(Duree);
    VerifierCanary(f);
    f->LireString(Titre);
    VerifierCanary(f);
  }
  void DefinirDuree(int32_t duree) {
    TDictionnaireParametres modifies;
    if (duree != Duree) AjouterParametre(modifies, ParametreEntier(duree, "D"));
    if (modifies.NombreElements() == 0) return;
    SauvegarderPourAnnulation();
    Duree = duree;
    Journaliser(1, modifies, false);
  }
  void DefinirTitre(const std::string& titre) {
    TDictionnaireParametres modifies;
    if (titre != Titre) AjouterParametre(modifies, ParametreChaine(titre, "T"));
    if (modifies.NombreElements() == 0) return;
    SauvegarderPourAnnulation();
    Titre = titre;
    Journaliser(2, modifies, false);
  }
  void AppliquerModification(int32_t code, const TDictionnaireParametres& p) override {
    if (code == 1) p.ChercherEntier("D", Duree);
    if (code == 2) p.ChercherChaine("T", Titre);
  }

  int32_t Duree = 0;
  std::string Titre;
};

inline IPtr<IResultat> TNetEssai::NouvelleErreurEssai() { return NouvelleErreur("lecture"); }

// A session that changes mark modified, as the product's does.
class TSessionEssai : public TNetSessionDeTravail {
  VT_CLASSE(TSessionEssai, TNetSessionDeTravail)
 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutEtreModifiee() override { return true; }
};

// The base, its file in memory, its table and its parameter set; the
// application's base while it lives.
struct BaseEssai {
  BaseEssai() {
    base = Nouveau<TNetBaseMonoFichier>(0, &TSessionEssai::ReferenceClasse());
    fichier = Nouveau<TNetFichierParametres>(base, "essai.vlt");
    fichier->DefinirFlux(new TMemoryStream());
    base->DefinirFichierBase(fichier);
    base->EnregistrerDonnee(Nouveau<TNetParametresBaseVT>(base));
    table = Nouveau<TNetEssai>(base);
    base->EnregistrerTable(table, "");
    base->InitialiserDonnees();
    parametres = Nouveau<TParametresEssai>(base);
    base->DictionnaireParametres()->Ajouter(parametres);
    DefinirNetBaseApplication(0, base);
  }
  ~BaseEssai() {
    DefinirNetBaseApplication(0, nullptr);
    Detruire(base);
  }
  BaseEssai(const BaseEssai&) = delete;
  BaseEssai& operator=(const BaseEssai&) = delete;

  // The bytes of the file.
  std::string Octets() const { return static_cast<TMemoryStream*>(fichier->Flux())->Octets(); }

  TNetBaseMonoFichier* base;
  TNetFichierParametres* fichier;
  TNetEssai* table;
  TParametresEssai* parametres;
};

// Little-endian fragments of expected file contents.
inline std::string Mot(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
inline std::string Chaine(const std::string& s) { return Mot(uint32_t(s.size())) + s; }
// A transaction as a commit appends it: its head, then its command blocks.
inline std::string Transaction(uint32_t nombre, const std::string& blocs) {
  const std::string tete = Chaine("MT") + std::string(1, '\0') + Chaine("") + Mot(nombre) +
                           Mot(uint32_t(blocs.size())) + Mot(TMethodesMathematique::Crc32(blocs.data(), blocs.size()));
  return Chaine("CMD") + Mot(uint32_t(tete.size())) + tete + blocs;
}
inline std::string Stocke(uint32_t ident, uint32_t code, const char* nom) {
  TypeEssaiStocke s{ident, code, {}};
  std::strncpy(s.nom, nom, sizeof s.nom);
  return std::string(reinterpret_cast<const char*>(&s), sizeof s);
}

}  // namespace vt::essai
