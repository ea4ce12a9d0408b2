#pragma once
// Named sets of base parameters (time grid, tasks, establishment ...): each
// set writes and reads itself in the parameter block of the base file,
// journals each change as a TCommandeModificationParametreBase ("MP")
// holding only the values that changed, keeps its previous state in every
// open transaction so that a rollback restores it, and replays journalled
// changes. The data object "PARAMBASE" is the name under which the commands
// travel. The concrete sets and their values belong to the upper layers.
//
// A set changes one group of values at a time:
//   1. compare the new values with the current ones and add a typed
//      parameter (under a short key) for each that differs;
//   2. nothing differs: stop;
//   3. SauvegarderPourAnnulation;
//   4. take the new values;
//   5. Journaliser (the group's code, the changed parameters).
// Replaying calls AppliquerModification, which copies the current group,
// overwrites the values present and sets the group again the same way.
//
// Canaries (a fixed 32-bit value) between groups catch a reader whose layout
// differs from the writer's at the first group that moved.

#include <cstdint>
#include <string>

#include "database/formats/StructuresSQL.h"
#include "database/stores/NetDonnee.h"
#include "database/transactions/CommandeModification.h"
#include "database/transactions/NetBaseTrans.h"
#include "foundation/text/DictionnaireParametres.h"
#include "foundation/values/Association.h"
#include "foundation/values/Parametres.h"
#include "foundation/values/TableauDomaines.h"

namespace vt {

VT_TEXTE(ParametresBase_RS_NomIncorrect, "Nom de paramètres de base incorrect (décalage ?)")
VT_TEXTE(ParametresBase_RS_CanaryNonVerifie, "Canary non vérifié (décalage ?)")

inline constexpr const char* NomDonneeParametresBase = "PARAMBASE";
inline constexpr const char* NomInfosRollbackParametresBase = "INFOSTRANSPARAMBASE";
inline constexpr uint32_t ValeurCanary = 0xFFEFCDAB;

class TParametresBase : public TObjetInterfacable {
  VT_CLASSE(TParametresBase, TObjetInterfacable)
 public:
  TParametresBase(std::string nom, TNetBase* base);
  ~TParametresBase() override;

  // Lets commands carry the typed parameters.
  static void RecenserClassesParametres();
  virtual void Initialiser() = 0;
  // Reads the name and checks it (without regard to case); descendants read
  // their values after it. A wrong name raises EExceptionLectureFichier.
  virtual void LireNom(IFormatter* formateur);
  // Writes the name; descendants write their values after it.
  virtual void EcrireNom(IFormatter* formateur);
  // Applies a journalled change of the group of that code.
  virtual void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) = 0;

  // Every open transaction keeps the set's state before its first change.
  void SauvegarderPourAnnulation();
  void Journaliser(int32_t code, const TDictionnaireParametres& parametres, bool force);
  // True when the base does not journal; the work session is then marked
  // modified (not while the base reads its files).
  bool SignalerModification();

  // Typed parameters for a command, named by their key.
  static TCustomParametre* ParametreBooleen(bool valeur, const std::string& cle);
  static TCustomParametre* ParametreEntier(int32_t valeur, const std::string& cle);
  static TCustomParametre* ParametreCardinal(uint32_t valeur, const std::string& cle);
  static TCustomParametre* ParametreChaine(const std::string& valeur, const std::string& cle);
  static TCustomParametre* ParametreDateTime(double valeur, const std::string& cle);
  static TCustomParametre* ParametreDomaine(const TypeDomaineHebdomadaire& valeur, const std::string& cle);
  // Stores the parameter under its name; answers the count.
  static int32_t AjouterParametre(TDictionnaireParametres& parametres, TCustomParametre* parametre);

  static void EcrireCanary(IFormatter* formateur);
  // EExceptionLectureFichier when the value read is not the canary.
  static void VerifierCanary(IFormatter* formateur);

  const std::string Nom;
  TNetBase* const Base;
};

// The description of a set as an SQL table, for the SQL export.
struct IDescriptionSQL : IInterface {
  VT_INTERFACE(IDescriptionSQL, "{16A6B774-8459-4E04-A99C-1C4498A56BFF}")
  // False: no table.
  virtual bool StructureSQL(TStructureTable& structure) = 0;
  // Fills row number ligne (from 1).
  virtual void RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) = 0;
  virtual int32_t NombreLignesSQL() = 0;
};

class TParametresBaseVT : public TParametresBase, public IDescriptionSQL {
  VT_CLASSE(TParametresBaseVT, TParametresBase)
  VT_INTERFACES(IDescriptionSQL)
 public:
  // Out of line: inline, every unit that declares a parameter set compiled
  // them again, with the virtual table (its members are all written here).
  TParametresBaseVT(std::string nom, TNetBase* base);
  ~TParametresBaseVT() override;
  bool StructureSQL(TStructureTable&) override { return false; }
  void RemplirLigneSQL(TDictionnaireStructureChamp&, int32_t) override {}
  int32_t NombreLignesSQL() override { return 1; }
};

// Opens a parameter set of a base: its class reference, its constructor on
// the base, and the six routines every stored set defines for itself (the
// defaults, reading and writing its stored form, a change by code, and the
// SQL description and row). What a set adds follows it.
//
//   class TParametresDemiPension : public TParametresBaseVT {
//     VT_PARAMETRES_BASE(TParametresDemiPension)
//     void ModifierActivation(bool valeur);
//   };
#define VT_PARAMETRES_BASE(Nom)                                                                         \
  VT_CLASSE(Nom, TParametresBaseVT)                                                                    \
 public:                                                                                               \
  explicit Nom(TNetBase* base);                                                                        \
  void Initialiser() override;                                                                         \
  void LireNom(IFormatter* formateur) override;                                                        \
  void EcrireNom(IFormatter* formateur) override;                                                      \
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;        \
  bool StructureSQL(TStructureTable& structure) override;                                              \
  void RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) override;

class TCommandeModificationParametreBase : public TCommandeModification {
  VT_CLASSE(TCommandeModificationParametreBase, TCommandeModification)
 public:
  using TCommandeModification::TCommandeModification;
  // Copies the parameters.
  TCommandeModificationParametreBase(TCustomNetDonnee* donnee, std::string nomParametres, int32_t code,
                                     const TDictionnaireParametres& parametres);
  static IPtr<IMetaInfo> MetaInfoAlias();

  // After the name: the set's name, the code, the count, then each
  // parameter's name and the parameter in element form.
  void EcrireRequete(IFormatter* formateur, TClasseFormat format) override;
  void LireRequete(IFormatter* formateur, TClasseFormat format) override;

  std::string NomParametres;
  int32_t Code = 0;
  TDictionnaireParametres& Parametres() { return *parametres_; }

 private:
  TPossede<TDictionnaireParametres> parametres_{Nouveau<TDictionnaireParametres>(true)};
};

// The state of each set before its first change under a transaction.
class TInfosRollbackParametresBase : public TInfosTransactionSupplementaire {
  VT_CLASSE(TInfosRollbackParametresBase, TInfosTransactionSupplementaire)
 public:
  TInfosRollbackParametresBase() : TInfosTransactionSupplementaire(NomInfosRollbackParametresBase) {}
  // Keeps the set's state, once per set.
  void Sauvegarder(TParametresBase* parametres);
  // Every set kept that the base still has reads its state back.
  void Annuler(TNetBaseTrans* base) override;
  int32_t NombreEtats() const { return etats_.NombreElements(); }

 private:
  TAssociationStringObject etats_{true};  // set name -> binary formatter over its state
};

// The data object "PARAMBASE": the name under which the base parameters are
// journalled and replayed. It reads and writes nothing itself (the sets
// travel in the parameter block of the file).
class TNetParametresBase : public TCustomNetDonnee {
  VT_CLASSE(TNetParametresBase, TCustomNetDonnee)
 public:
  // Stored in the file that keeps the parameters.
  explicit TNetParametresBase(TNetBase* base);
  ~TNetParametresBase() override;

  // Journals the change while the base journals (or when forced).
  void JournaliserParametres(const std::string& nomParametres, int32_t code, bool force,
                             const TDictionnaireParametres& parametres);
  // The set of that name applies the change; a set the base does not have is
  // ignored. Never an error.
  IPtr<IResultat> TraiterCommande(TCommandeModification* commande) override;

  // The base's parameter sets, bound by the base when it rebuilds its structures.
  TDictionnaireParametresBase* Dictionnaire = nullptr;
};

class TNetParametresBaseVT : public TNetParametresBase {
  VT_CLASSE(TNetParametresBaseVT, TNetParametresBase)
 public:
  explicit TNetParametresBaseVT(TNetBase* base);
  ~TNetParametresBaseVT() override;
};

}  // namespace vt
