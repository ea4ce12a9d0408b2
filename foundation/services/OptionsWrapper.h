#pragma once
// Developer options: named, typed options that switch on diagnostic
// behaviour, saved in an XML file beside the program ("<Nom>.xml") and edited
// in a settings form. A subclass binds each option to a program variable in
// Declarer; the wrapper then lists, shows, edits, resets, loads and saves
// them. Options are addressed by their index in the order in which the tree
// of values enumerates them (dotted names, in name order).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/object/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/Proprietes.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(OptionsWrapper_RS_TitreModification_SS, "Modification de %s (%s)")

// The editing form's side: lets the user edit a value (offering the names of
// an enumeration or a set); true when the user accepted.
struct IOptionSaisiesDiverses : IInterface {
  VT_INTERFACE(IOptionSaisiesDiverses, "{3C0B7A52-8E1D-4F6A-9B27-5D4E1C2A7F90}")
  virtual bool Saisir(TypeValeurProp& valeur, const std::string& titre, const std::vector<std::string>& noms,
                      TObject* contexte) = 0;
};

// The name an option's kind of value is shown with ("Integer", "STRING"...).
const char* NomGenreOption(TypeGenreValeurProp genre);

class TAutreInfo : public TObject {
  VT_CLASSE(TAutreInfo, TObject)
 public:
  std::string Description;
  std::string NomType;             // an enumeration's or a set's type; empty otherwise
  std::vector<std::string> Noms;   // the names of the enumeration's values
};

class TOptionsWrapper : public TObject {
  VT_CLASSE(TOptionsWrapper, TObject)
 public:
  explicit TOptionsWrapper(std::string nom) : Nom(std::move(nom)) {}
  ~TOptionsWrapper() override;
  TOptionsWrapper(const TOptionsWrapper&) = delete;
  TOptionsWrapper& operator=(const TOptionsWrapper&) = delete;

  // Each subclass declares its options here. Declaring (false) stores each
  // variable's value and its default; applying (true) copies the stored
  // values into the variables.
  virtual void Declarer(bool appliquer) = 0;

  int32_t Nombre() const;
  void Element(int32_t index, std::string& nom, TypeValeurProp& valeur) const;
  std::string NomOption(int32_t index) const;
  std::string Description(int32_t index) const;
  std::string NomType(int32_t index) const;
  std::string ValeurEnTexte(int32_t index) const;
  bool EstValeurParDefaut(int32_t index) const;
  void Reinitialiser(int32_t index);
  // Toggles a Boolean; hands any other option to the editor. True when the
  // value changed hands (false without an editor or when the user cancelled).
  bool Modifier(int32_t index, TObject* contexte = nullptr);
  void Vider();
  void Redeclarer();
  void Appliquer() { Declarer(true); }

  std::string NomFichierOptions() const;
  // Reads the saved values and applies them. A file that cannot be read as
  // expected is kept aside (renamed with ".invalide") and the variables stay
  // as they were.
  void Charger();
  // Saves the current values; a failure raises nothing and changes nothing,
  // and is answered false for the form to tell.
  bool Enregistrer();
  void SupprimerFichier();
  // Creates an option set of that class, loads it and frees it.
  static void ChargerOptions(const TClasseObjet& classe);

  const std::string Nom;
  TProprietes Valeurs;
  TProprietes ValeursParDefaut;
  IPtr<IOptionSaisiesDiverses> Editeur;

 protected:
  void DeclarerInteger(std::string_view nom, int32_t& variable, bool appliquer, std::string_view description,
                       int32_t defaut);
  void DeclarerCardinal(std::string_view nom, uint32_t& variable, bool appliquer, std::string_view description,
                        uint32_t defaut);
  void DeclarerInt64(std::string_view nom, int64_t& variable, bool appliquer, std::string_view description,
                     int64_t defaut);
  void DeclarerExtended(std::string_view nom, long double& variable, bool appliquer, std::string_view description,
                        long double defaut);
  void DeclarerDateTime(std::string_view nom, double& variable, bool appliquer, std::string_view description,
                        double defaut);
  void DeclarerString(std::string_view nom, std::string& variable, bool appliquer, std::string_view description,
                      std::string_view defaut);
  void DeclarerBoolean(std::string_view nom, bool& variable, bool appliquer, std::string_view description,
                       bool defaut);
  // An enumeration held in one byte, stored as an Integer.
  template <class E>
    requires(sizeof(E) == 1)
  void DeclarerEnumere(std::string_view nom, E& variable, bool appliquer, std::string_view description, E defaut,
                       const TInfoType& type) {
    uint8_t octet = static_cast<uint8_t>(variable);
    DeclarerOctetEnumere(nom, octet, appliquer, description, static_cast<uint8_t>(defaut), type);
    variable = static_cast<E>(octet);
  }
  // A set of `taille` bytes, with the description of its type or without.
  void DeclarerEnsemble(std::string_view nom, uint8_t* octets, int32_t taille, bool appliquer,
                        std::string_view description, const uint8_t* defaut, const TInfoType& type);
  void DeclarerEnsembleNonType(std::string_view nom, uint8_t* octets, int32_t taille, bool appliquer,
                               std::string_view description, const uint8_t* defaut);
  // Makes sure a group of that name exists in both trees.
  void DeclarerGroupe(std::string_view nom);

 private:
  void DeclarerOctetEnumere(std::string_view nom, uint8_t& variable, bool appliquer, std::string_view description,
                            uint8_t defaut, const TInfoType& type);
  // Stores a declared option (the info, taken, is made when none is given).
  void DeclarerValeur(std::string_view nom, const TypeValeurProp& valeur, const TypeValeurProp& defaut,
                      std::string_view description, TAutreInfo* info = nullptr);
  const TAutreInfo* Information(const std::string& nom) const;

  std::vector<std::pair<std::string, TAutreInfo*>> informations_;  // in declaration order, owned
};

// The options of the foundation and database libraries. No other part of the
// program reads them in this edition.
struct TypeOptionsLibrairies {
  bool Debug;
  bool TraceActif;
  bool XiDebug;
  bool XiVerifModifie;
  bool XiVerifIndexes;
  bool XiIgnorerCourant;
  bool AssertionsPointArret;
  bool NetbaseAffichageTrace;
  bool ResultatBaseTracer;
  bool ResultatBaseTracerPile;
  int32_t ResultatBaseProfondeurPile;
};

inline constexpr TypeOptionsLibrairies OptionsLibrairiesParDefaut = {
    false, false, false, false, false, true, false, false, false, false, -1};

extern TypeOptionsLibrairies OptionsLibrairies;

class TOptionsWrapperLibrairies : public TOptionsWrapper {
  VT_CLASSE(TOptionsWrapperLibrairies, TOptionsWrapper)
 public:
  TOptionsWrapperLibrairies() : TOptionsWrapper("Options librairies") {}
  void Declarer(bool appliquer) override;
};

// Gives the library options their defaults; with debugging on by default,
// applies the debugging presets and reads the saved options.
void DemarrerOptionsLibrairies();

}  // namespace vt
