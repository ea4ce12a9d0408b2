#pragma once
// The formatter contract: typed write and read pairs over a stream, and the
// writing and reading of whole objects, which travel as the name of their
// class's meta-information followed by their content. Which part of an
// object's content goes into the stream is decided by a serialisation format
// (a class derived from TCustomFormatSerialisation, see Formats.h), passed as
// a class reference to every object operation. The content interfaces below
// are how an object takes part in each format.
//
// Writing operations answer the bytes written, reading ones the bytes read,
// or -1 on failure; with LeverExceptions set a failure raises EReadError.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/object/Exceptions.h"
#include "foundation/object/MetaInfo.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(MetaInfo_RS_MetaInfoIncomplete_S, "Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.")
VT_TEXTE(Flux_RS_ErreurLecture, "Erreur de lecture du flux")
VT_TEXTE(Flux_RS_ErreurEcriture, "Erreur d'écriture dans le flux")

class TClasseFormatSerialisation;
// A serialisation format, given as its class reference (&TFSComplet::ReferenceClasse()).
using TClasseFormat = const TClasseFormatSerialisation*;

// The typed values of the formatter contract, each a pair EcrireNom(written
// type) / LireNom(read type&): X(Nom, written type, read type). The lists are
// split where the formatters write values alike: the integers narrower than 64
// bits, then the fixed-width values (copied as their bytes by the binary
// formatters), then the values each formatter converts by its own routine.
// A Char is one byte of the single-byte code page; texts are UTF-8 in the
// program and Windows-1252 in the stream.
#define VT_ENTIERS_FORMATEUR(X)                                                                   \
  X(ShortInt, int8_t, int8_t) X(SmallInt, int16_t, int16_t) X(Integer, int32_t, int32_t)          \
  X(Byte, uint8_t, uint8_t) X(Word, uint16_t, uint16_t) X(Cardinal, uint32_t, uint32_t)
#define VT_VALEURS_FIXES_FORMATEUR(X) \
  X(Char, char, char) VT_ENTIERS_FORMATEUR(X) X(Int64, int64_t, int64_t) X(Double, double, double)
#define VT_VALEURS_CONVERTIES_FORMATEUR(X)                                                            \
  X(Extended, long double, long double) X(String, std::string_view, std::string)                     \
  X(WideString, std::u16string_view, std::u16string) X(Guid, const TGUID&, TGUID)
#define VT_VALEURS_FORMATEUR(X) \
  X(Boolean, bool, bool) VT_VALEURS_FIXES_FORMATEUR(X) VT_VALEURS_CONVERTIES_FORMATEUR(X) X(Classe, TClass, TClass)

// One pair of the list declared: pure in the contract, an override written
// out of line in a formatter.
#define VT_VALEUR_FORMATEUR_PURE(Nom, Ecrit, Lu) \
  virtual int32_t Ecrire##Nom(Ecrit valeur) = 0;   \
  virtual int32_t Lire##Nom(Lu& valeur) = 0;
#define VT_VALEUR_FORMATEUR(Nom, Ecrit, Lu)     \
  int32_t Ecrire##Nom(Ecrit valeur) override; \
  int32_t Lire##Nom(Lu& valeur) override;

struct IFormatter : IInterface {
  VT_INTERFACE(IFormatter, "{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}")
  // Objects: the name of the class's meta-information ("NIL" for nil), then
  // the content as the format decides. A nil format means TFSComplet. An
  // object that nothing references yet and that frees itself at zero
  // references must be held by the caller while it is written.
  virtual void EcrireObjet(IInterface* objet, TClasseFormat format) = 0;
  virtual IPtr<IInterface> LireInterface(TClasseFormat format) = 0;
  // An object given as a plain reference: written through its IInterface;
  // nil as "NIL"; an object without IInterface writes nothing.
  virtual void EcrireInstance(TObject* objet, TClasseFormat format) = 0;
  // The object named by the stream, created by its class's factory and owned
  // by the caller; nil for "NIL" or a name without factory.
  virtual TObject* LireObjet(TClasseFormat format) = 0;

  VT_VALEURS_FORMATEUR(VT_VALEUR_FORMATEUR_PURE)
  virtual int32_t OuvrirBloc(std::string_view nom) = 0;
  virtual int32_t LireOuvertureBloc(std::string& nom) = 0;
  virtual int32_t FermerBloc() = 0;
  virtual int32_t LireFermetureBloc() = 0;

  virtual TStream* Flux() = 0;
};

// The content interfaces: each format looks for one of them.
#define VT_INTERFACE_CONTENU(Nom, Guid, Ecrire, Lire)                    \
  struct Nom : IInterface {                                               \
    VT_INTERFACE(Nom, Guid)                                               \
    virtual void Ecrire(IFormatter* formateur, TClasseFormat format) = 0; \
    virtual void Lire(IFormatter* formateur, TClasseFormat format) = 0;   \
  };

// The whole content (TFSComplet).
VT_INTERFACE_CONTENU(IContenuSerialisable, "{F6766612-2D48-4121-A057-46E58AF0585A}", EcrireContenu, LireContenu)
// The value alone (TFSElements).
VT_INTERFACE_CONTENU(IValeurSerialisable, "{AAFF827C-3801-422D-9B48-C8EE525F3E50}", EcrireValeur, LireValeur)
// Network orders: the request and the response.
VT_INTERFACE_CONTENU(ISerialisationRequete, "{3F828176-B7DA-4D94-90E9-EB1D10C367B5}", EcrireRequete, LireRequete)
VT_INTERFACE_CONTENU(ISerialisationReponse, "{6B787D55-DE66-44C9-B1AD-CD53F57D8B4D}", EcrireReponse, LireReponse)
// Service proxies and their descriptions, written to the invocation trace.
VT_INTERFACE_CONTENU(ISerialisationTraceInfoInvocation, "{D4A6F564-CD4E-408B-98B6-96CCB6025934}",
                     EcrireTraceInfoInvocation, LireTraceInfoInvocation)
// Network objects: their identity, their content, their declaration.
VT_INTERFACE_CONTENU(ISerialisationObjetParReference, "{EDEF1829-D118-44B3-9D10-F5B43F1970D9}", EcrireReference,
                     LireReference)
VT_INTERFACE_CONTENU(ISerialisationContenuObjet, "{2595DF3D-448F-478D-BF87-9A6E9583632C}", EcrireContenuObjet,
                     LireContenuObjet)
VT_INTERFACE_CONTENU(ISerialisationDeclarationObjet, "{70BE343D-8445-4E96-8D70-F5A4BD382C9D}", EcrireDeclaration,
                     LireDeclaration)

#undef VT_INTERFACE_CONTENU

// The metaclass of serialisation formats: a format is used as a class, never
// instantiated; its operations are these virtual class methods.
class TClasseFormatSerialisation : public TClasseObjet {
 public:
  // Out of line: each family's metaclasses inherit them.
  TClasseFormatSerialisation(std::string_view nom, TClass parent, Fabrique fabrique,
                             std::span<const TDeclarationPropriete> proprietesPropres);
  ~TClasseFormatSerialisation() override;
  virtual void Ecrire(IInterface* objet, IFormatter* formateur) const = 0;
  virtual void Lire(IInterface* objet, IFormatter* formateur) const = 0;
  // Reads into the object the variable holds; may replace it.
  virtual void LireObjet(TObject*& objet, IFormatter* formateur) const = 0;
  // The object given as a plain reference.
  void EcrireInstance(TObject* objet, IFormatter* formateur) const;
  void LireInstance(TObject* objet, IFormatter* formateur) const;
};

// An object's IInterface, without taking a reference; nil for nil or for an
// object that has none.
IInterface* InterfaceObjet(TObject* objet) noexcept;
// The object behind an interface, or nil.
TObject* ObjetInterface(IInterface* interface) noexcept;

class TCustomFormatter : public TObjetInterfacable, public IFormatter {
  VT_CLASSE(TCustomFormatter, TObjetInterfacable)
  VT_INTERFACES_HORS_LIGNE()
 public:
  // With no stream the formatter makes a memory stream and owns it. A
  // formatter is freed by whoever created it.
  explicit TCustomFormatter(TStream* flux = nullptr, IInterface* controleur = nullptr, bool possedeFlux = false);
  ~TCustomFormatter() override;

  // A formatter of class F over a file it owns; the file is created empty first
  // when it does not exist.
  template <class F>
  static F* CreateFichier(const std::string& nomFichier, uint16_t mode, IInterface* controleur = nullptr) {
    return Nouveau<F>(OuvrirFichier(nomFichier, mode), controleur, true);
  }
  static TStream* OuvrirFichier(const std::string& nomFichier, uint16_t mode);

  TStream* Flux() override { return flux_; }
  bool PossedeFlux() const noexcept { return possedeFlux_; }
  bool LeverExceptions = false;

  // The meta-information's name, "NIL" for none.
  virtual int32_t EcrireMetaInfo(IMetaInfo* meta);
  // "NIL" gives nil; a name that no meta-information holds raises Exception
  // (MetaInfo_RS_MetaInfoIncomplete_S).
  virtual int32_t LireMetaInfo(IPtr<IMetaInfo>& meta);
  virtual int32_t Version() { return 0; }

  void EcrireObjet(IInterface* objet, TClasseFormat format) override;
  IPtr<IInterface> LireInterface(TClasseFormat format) override;
  void EcrireInstance(TObject* objet, TClasseFormat format) override;
  TObject* LireObjet(TClasseFormat format) override;
  int32_t EcrireClasse(TClass classe) override;
  int32_t LireClasse(TClass& classe) override;

  IFormatter* Formateur() noexcept { return this; }

  // Objects nested deeper than this in a stream are refused: a damaged stream
  // must not exhaust the call stack.
  static constexpr int32_t ProfondeurObjetsMax = 256;

 protected:
  // -1, or EReadError when LeverExceptions is set.
  int32_t Echec(const TChaineRessource& message);

 private:
  TStream* flux_;
  bool possedeFlux_;
  int32_t profondeurObjets_ = 0;
};

// The bytes left to read in the formatter's stream, to bound the counts read
// from it; unbounded when it has no stream.
int64_t OctetsRestants(IFormatter* formateur);

// Generated once, in Formateur.cpp.
VT_CLASSE_EXTERNE(TCustomFormatter)

// Counted references generated once, in Formateur.cpp.
extern template class IPtr<IFormatter>;

}  // namespace vt
