#pragma once
// The translation dictionary: every user text by key, shared by the whole
// program. It is filled from the "CHAINES" resource of the language module
// (entries <chaine cle="Key">Text</chaine>) and from the resource-string
// lists of the modules ("#define NAME NUMBER" lines and a STRINGTABLE): the
// program's list is made of the keys declared in the code (VT_TEXTE) with
// their default texts, so a key that the module lacks answers its default.
//
// Lookups convert the stored UTF-8 text to the code page asked for (0: the
// program's UTF-8). An unknown key gives an empty text.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/object/ObjetInterfacable.h"
#include "foundation/object/SectionCritiqueGlobale.h"
#include "foundation/serialisation/EntitesSgml.h"
#include "foundation/text/ChaineUnicode.h"
#include "foundation/text/ChangementDeLangue.h"
#include "foundation/text/Format.h"
#include "foundation/values/TableIndexee.h"

namespace vt {

// One entry. It owns its two text objects, freed when the table releases it.
struct TypeTraduction {
  std::string cle;                  // the key, or the resource-string name
  int32_t numero = 0;               // resource-string number; 0 when none
  TypeHandleModule module = 0;      // module of the resource string; 0 when none
  TChaineUnicode* texte = nullptr;  // held in its UTF-8 form
  TNoeudTexteSgml* html = nullptr;  // HTML form, made on first request
};

// The entries with two lookups, ties in entry order (so a lookup finds the
// entry loaded first): by key, compared without case, through a hash; by
// resource, the number then the module, through an ascending index made at
// the first lookup by resource (the program's texts are looked up by key, so
// most runs never make it). The table owns the entries' text objects.
class TTableTraductions : public _TEMPLATE_TABLE<TypeTraduction> {
 public:
  TTableTraductions();
  ~TTableTraductions() override { LibererEnregistrements(); }
  TTableTraductions(const TTableTraductions&) = delete;
  TTableTraductions& operator=(const TTableTraductions&) = delete;

  void LibererEnregistrement(TypeTraduction& entree) override;
  // The first entry of a key or of a resource, with its number, or nullptr.
  const TypeTraduction* ChercherCle(std::string_view cle, uint32_t* numero = nullptr) const;
  const TypeTraduction* ChercherRessource(int32_t numeroRessource, TypeHandleModule module,
                                          uint32_t* numero = nullptr) const;
  // Runs the binding of a resource-string list, which numbers most entries:
  // the index by resource is sorted once, at the next lookup by resource,
  // instead of moving each entry. Lookups by resource find nothing meanwhile.
  void LierEnBloc(const std::function<void()>& lier);
  // Room in the hash for that many keys in all, taken at once.
  void ReserverCles(size_t nombre);

 private:
  class TParCleSansCasse;
  Index* parRessource_;
  bool enBloc_ = false;
  // Every text of the program looks its key up here: a hash of the keys
  // folded like the index's comparison, made again after any change.
  TParCleSansCasse* parCleSansCasse_;
};

class TDictionnaire : public TObjetInterfacable, public INotifiableChangementDeLangue {
  VT_CLASSE(TDictionnaire, TObjetInterfacable)
  VT_INTERFACES(INotifiableChangementDeLangue)
 public:
  // The shared dictionary, created when there is none; one more user.
  static TDictionnaire* Acquerir();
  // One user less; frees the dictionary when it was the last after Terminer.
  static void Relacher();
  // Asks for the end: frees the dictionary now when unused.
  static void Terminer();

  // The text object of an entry (owned by the entry), or nullptr.
  TChaineUnicode* Chercher(std::string_view cle);
  TChaineUnicode* ChercherRessource(int32_t numero, TypeHandleModule module);
  TNoeudTexteSgml* ChercherHtml(std::string_view cle);
  // Whether the current texts hold entries read from a language module.
  bool ChainesChargees();

  bool AvantChangementDeLangue(TypeHandleModule nouveauModule) override;
  void ApresChangementDeLangue(TypeHandleModule nouveauModule) override;

  // The text of a key in a code page, found under the dictionary's lock.
  static bool Traduire(std::string_view cle, int32_t pageDeCode, std::string& texte);

  // Reading the sources. ParcourirChaines calls f(key, text) for each entry
  // of a "CHAINES" text (keys and texts decoded, line breaks as CR LF) and
  // answers their number.
  using TRecepteurChaine = std::function<void(std::string&& cle, std::string&& texte)>;
  static int32_t ParcourirChaines(std::string_view chaines, const TRecepteurChaine& f);
  static int32_t ChargerChaines(TypeHandleModule module, TTableTraductions& table);
  static void ChargerDRCModules(TTableTraductions& table);
  // Raises EConvertError when a number is not five decimal digits.
  static void ChargerDRC(TTableTraductions& table, std::string_view liste, TypeHandleModule module);
  // The text of a name in the STRINGTABLE, searched from the cursor, which
  // moves past it; false when the line is not there.
  static bool LireTexteDRC(std::string_view nom, std::string_view liste, size_t& curseur, std::string& texte);

  TDictionnaire();
  ~TDictionnaire() override;

 private:
  TTableTraductions* table_;
  TTableTraductions* tableEnAttente_ = nullptr;
  TypeHandleModule module_ = 0;
  TypeHandleModule moduleEnAttente_ = 0;
  int32_t nombreChaines_ = 0;  // entries read from the module's "CHAINES"
  int32_t nombreChainesEnAttente_ = 0;
  // Made for the first HTML form asked: most runs ask none.
  std::unique_ptr<TEntitesHtml> entites_;
};

// Frees the dictionary at the end of the program.
class TDictionnaireFinalisation : public TClasseFinalisable {
  VT_CLASSE(TDictionnaireFinalisation, TClasseFinalisable)
 public:
  static void Finaliser() { TDictionnaire::Terminer(); }
};

// The keys declared in the code with their defaults, in the order of the
// program's resource-string list (TexteDRCProgramme); a key stays declared for
// the whole run, so its view stays valid. Kept in Textes.cpp.
std::vector<std::pair<std::string_view, const char*>> TextesDeclares();

std::string TraduireCleDefaut(std::string_view cle);
// The text of the key used as a format pattern (the safe formatter).
std::string TraduireCleFormat(std::string_view cle, std::initializer_list<TArgFormat> arguments);
// The HTML form: "&", "<", ">" as entities, and what the code page lacks too.
std::string TraduireCleHtml(std::string_view cle, int32_t pageDeCode = 0);
std::string TraduireRessource(int32_t numero, TypeHandleModule module);
std::string TraduireRessourcePageDeCode(int32_t numero, TypeHandleModule module, int32_t pageDeCode);
// The start-up test: the program's resource strings are known and the
// language module gave texts.
bool TraductionsDisponibles();

// Loads the language module of the user's locale, once per process, before
// the dictionary reads its texts. Resource strings are keys declared in the
// code and answered by TraduireCle, so no loader needs redirecting.
enum TypeNatureExecutable : uint8_t {
  NE_NonPrepare = 0,      // the module is loaded at the first need
  NE_Installe = 2,        // it was loaded
  NE_EchecModule = 5,     // it could not be loaded
};
void InstallerHooksTraduction();
TypeNatureExecutable NatureExecutable() noexcept;

}  // namespace vt
