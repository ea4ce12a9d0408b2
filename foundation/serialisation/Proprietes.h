#pragma once
// TProprietes: a tree of named, typed values addressed by dotted paths
// ("OptionsReport.CiblePDF"), for settings saved as a whole (print options,
// export and publishing settings, developer options, per-user parameters).
// Names compare without case. TSauvegardeurXML writes a tree to XML and
// rebuilds it; the TLV files of the database kernel are its binary form.

#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/object/Exceptions.h"
#include "foundation/object/ObjetInterfacable.h"
#include "foundation/text/Textes.h"
#include "foundation/text/Utilitaires.h"

namespace vt {

VT_TEXTE(Proprietes_RS_TypeMismatch_DD, "Type mismatch : %d attendu %d trouvé")
VT_TEXTE(Proprietes_RS_NonTrouvee_S, "Propriété non trouvée : %s")
VT_TEXTE(Proprietes_RS_IndexHorsLimites_D, "Index propriété hors limites (%d)")
VT_TEXTE(Proprietes_RS_SeparateurMalPlace_SS, "Séparateur \"%s\" mal placé dans \"%s\"")
VT_TEXTE(Proprietes_RS_PathInvalideEcriture_DD, "Path invalide : sous-propriete de type %d et non %d (tvProprietes)")
VT_TEXTE(Proprietes_RS_PathInvalideLecture_DD, "Path invalide : sous-propriété de type %d et non %d (tvProprietes)")
VT_TEXTE(Proprietes_RS_Doublon, "Liste de chaînes n'autorise pas les doublons")
VT_TEXTE(SauvegardeurXML_RS_TagInconnu_S, "Tag de type inconnu : %s")

VT_EXCEPTION(EExceptionPropriete, Exception)
VT_EXCEPTION(EExceptionProprieteTypeMismatch, EExceptionPropriete)
VT_EXCEPTION(EExceptionProprieteInexistante, EExceptionPropriete)
VT_EXCEPTION(EExceptionProprietePathInvalide, EExceptionPropriete)
VT_EXCEPTION(EExceptionSauvegardeurXML, EExceptionPropriete)

enum TypeGenreValeurProp : uint8_t {
  tvInteger = 0,
  tvCardinal = 1,
  tvInt64 = 2,
  tvExtended = 3,
  tvString = 4,
  tvBoolean = 5,
  tvProprietes = 6,
  tvSet = 7,
  tvBlob = 8,
  tvDateTime = 9,
};
inline constexpr int NombreGenresValeurProp = 10;

class TProprietes;

// One value. Texts, sets and blobs are held by value; a sub-tree is
// referenced: the tree that stores the value takes it, and a record that was
// never stored is freed with LibererValeurProp.
struct TypeValeurProp {
  TypeGenreValeurProp genre = tvInteger;
  int64_t entier = 0;                // Integer, Cardinal, Int64, Boolean (0 or 1)
  long double reel = 0;              // Extended (80-bit on this platform)
  double dateTime = 0;               // TDateTime
  std::string chaine;                // String
  TypeEnsembleOctets ensemble;       // Set
  std::string blob;                  // Blob bytes
  TProprietes* proprietes = nullptr; // sub-tree
};

TypeValeurProp ValeurPropDepuisInteger(int32_t v);
TypeValeurProp ValeurPropDepuisCardinal(uint32_t v);
TypeValeurProp ValeurPropDepuisInt64(int64_t v);
TypeValeurProp ValeurPropDepuisExtended(long double v);
TypeValeurProp ValeurPropDepuisString(std::string_view v);
TypeValeurProp ValeurPropDepuisBoolean(bool v);
TypeValeurProp ValeurPropDepuisProprietes(TProprietes* v);
TypeValeurProp ValeurPropDepuisDateTime(double v);
TypeValeurProp ValeurPropDepuisEnsemble(const uint8_t* octets, int32_t nombre);
TypeValeurProp ValeurPropDepuisBlob(const void* octets, uint32_t taille);

// The value, after checking the kind (EExceptionProprieteTypeMismatch).
int32_t ValeurPropVersInteger(const TypeValeurProp& v);
uint32_t ValeurPropVersCardinal(const TypeValeurProp& v);
int64_t ValeurPropVersInt64(const TypeValeurProp& v);
long double ValeurPropVersExtended(const TypeValeurProp& v);
std::string ValeurPropVersString(const TypeValeurProp& v);
bool ValeurPropVersBoolean(const TypeValeurProp& v);
TProprietes* ValeurPropVersProprietes(const TypeValeurProp& v);
double ValeurPropVersDateTime(const TypeValeurProp& v);
TypeEnsembleOctets ValeurPropVersEnsemble(const TypeValeurProp& v);
// Frees what the record holds (a sub-tree it references included) and empties it.
void LibererValeurProp(TypeValeurProp& v);

// Same kind and value; a sub-tree is equal only to itself.
bool ValeursEgales(const TypeValeurProp& a, const TypeValeurProp& b);

// "a.b.c" → ("a", "b.c"); no dot → (path, ""). A leading dot raises.
std::pair<std::string, std::string> SeparerChemin(std::string_view chemin);

// The general format with 15 significant digits and "." ("0.5", "1E20").
std::string TexteReelGeneral(long double v);
// A number written with "."; EConvertError when it is not one.
long double LireReel(std::string_view texte);
// A decimal integer with an optional sign, or hexadecimal after "$" or "0x";
// EConvertError when it is not one.
int64_t LireEntier(std::string_view texte);

class TProprietes : public TObject {
  VT_CLASSE(TProprietes, TObject)
 public:
  // A stored value; it owns its sub-tree.
  class TValeurProp : public TObject {
    VT_CLASSE(TValeurProp, TObject)
   public:
    explicit TValeurProp(const TypeValeurProp& valeur) : valeur_(valeur) {}
    ~TValeurProp() override;
    TValeurProp(const TValeurProp&) = delete;
    TValeurProp& operator=(const TValeurProp&) = delete;
    static TValeurProp* CreateEnsemble(const uint8_t* octets, int32_t nombre);
    static TValeurProp* CreateBlob(const void* octets, uint32_t taille);
    const TypeValeurProp& Valeur() const noexcept { return valeur_; }

   private:
    friend class TProprietes;
    TypeValeurProp valeur_;
  };

  struct TypeCoupleEnumere {
    std::string nom;
    TypeValeurProp valeur;
  };

  // Walks the leaves, depth first, in name order; a sub-tree gives its leaves
  // under its dotted path.
  class TEnumerateurProprietes : public TObject {
    VT_CLASSE(TEnumerateurProprietes, TObject)
   public:
    TEnumerateurProprietes(const TProprietes& arbre, std::string prefixe = {});
    bool Suivant();
    void Courant(TypeCoupleEnumere& couple) const;

   private:
    const TProprietes& arbre_;
    int32_t position_ = -1;
    std::string prefixe_;
    std::unique_ptr<TEnumerateurProprietes> sousEnumerateur_;
  };

  TProprietes() = default;
  ~TProprietes() override;
  TProprietes(const TProprietes&) = delete;
  TProprietes& operator=(const TProprietes&) = delete;

  void Vider();
  // Stores the value under the path, creating the sub-trees on the way; the
  // tree takes the value in every case (it is freed when this raises).
  void Placer(std::string_view chemin, TValeurProp* valeur, bool remplacer);
  void AjouterValeur(std::string_view chemin, const TypeValeurProp& valeur);
  void DefinirValeur(std::string_view chemin, const TypeValeurProp& valeur);
  void AjouterEnsemble(std::string_view chemin, const uint8_t* octets, int32_t nombre);

  // A copy of the value (a sub-tree stays the tree's).
  bool Chercher(std::string_view chemin, TypeValeurProp& valeur) const;
  void LireValeur(std::string_view chemin, TypeValeurProp& valeur) const;
  bool Existe(std::string_view chemin) const;

  int32_t LireInteger(std::string_view chemin, int32_t defaut) const;
  uint32_t LireCardinal(std::string_view chemin, uint32_t defaut) const;
  bool LireBoolean(std::string_view chemin, bool defaut) const;
  std::string LireString(std::string_view chemin, std::string_view defaut) const;
  bool LireEnsemble(std::string_view chemin, uint8_t* destination, int32_t nombre) const;

  // Mode 0 reads into the variable when the path exists; mode 1 adds the
  // variable's value; other modes do nothing.
  void EchangerInteger(std::string_view chemin, int32_t& variable, int32_t mode);
  void EchangerCardinal(std::string_view chemin, uint32_t& variable, int32_t mode);
  void EchangerInt64(std::string_view chemin, int64_t& variable, int32_t mode);
  void EchangerExtended(std::string_view chemin, long double& variable, int32_t mode);
  void EchangerDateTime(std::string_view chemin, double& variable, int32_t mode);
  void EchangerString(std::string_view chemin, std::string& variable, int32_t mode);
  void EchangerBoolean(std::string_view chemin, bool& variable, int32_t mode);
  // Stored as an Integer; read back as the low byte of whatever is stored.
  void EchangerOctet(std::string_view chemin, uint8_t& variable, int32_t mode);
  void EchangerEnsemble(std::string_view chemin, uint8_t* octets, int32_t mode, int32_t nombre);

  // Removes the entry and hands its sub-tree to the caller (nullptr when
  // absent, or when the entry was not a sub-tree, whose value is freed).
  TProprietes* Extraire(std::string_view chemin);
  TProprietes* Cloner() const;

  int32_t NombreProprietes() const noexcept { return int32_t(entrees_.size()); }
  void ProprieteA(int32_t index, std::string& nom, TypeValeurProp& valeur) const;
  // A new enumerator, owned by the caller.
  TEnumerateurProprietes* Enumerateur() const { return new TEnumerateurProprietes(*this); }

 private:
  using TEntree = std::pair<std::string, std::unique_ptr<TValeurProp>>;
  // The position of a name, or of its place; true when found.
  bool Position(std::string_view nom, size_t& position) const;
  const TValeurProp* Entree(std::string_view nom) const;
  std::vector<TEntree> entrees_;  // sorted by name, without case
};

// XML form of a tree: one element per entry named by its kind ("Integer",
// "String", "Proprietes" ...), with the attributes "nom" and "val"; texts,
// sets and blobs as the element's text, sub-trees as child elements.
class TSauvegardeurXML : public TClasseNonInstanciable {
  VT_CLASSE(TSauvegardeurXML, TClasseNonInstanciable)
 public:
  static void Sauvegarder(const TProprietes& arbre, pugi::xml_node noeud);
  // Empties the tree and fills it from the node's child elements; on an
  // error the entries read so far stay.
  static void Charger(TProprietes& arbre, pugi::xml_node noeud);
  static TypeGenreValeurProp GenreDeBalise(std::string_view nom);
  static const char* NomBalise(TypeGenreValeurProp genre);
};

}  // namespace vt
