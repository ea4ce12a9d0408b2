#pragma once
// Traces of objects: a tracer numbers, stamps and indents lines and writes
// them to a stream; a traceable object (ITracable) describes itself as a block
// of lines through a tracer. Every operation also answers the text it
// produced, which is how objects give their trace text (EnTexte). Operations
// given no tracer use the default one, which writes to memory.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "foundation/object/ObjetInterfacable.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/text/Format.h"

namespace vt {

class TCustomTraceur : public TObject {
  VT_CLASSE(TCustomTraceur, TObject)
 public:
  using TEvenementLigne = std::function<void(TCustomTraceur& traceur, const std::string& ligne)>;

  // An empty name writes to memory. A file is opened anew: an existing one is
  // emptied first, so that no tail of an older trace remains after the new
  // lines. A file that cannot be opened or created gives a memory stream.
  explicit TCustomTraceur(const std::string& nomFichier = "");
  ~TCustomTraceur() override;
  TCustomTraceur(const TCustomTraceur&) = delete;
  TCustomTraceur& operator=(const TCustomTraceur&) = delete;

  // Each answers the lines it wrote, each ending with CRLF; empty when nothing
  // was written.
  virtual std::string OuvrirBloc(std::string_view nom, std::string_view valeur);
  virtual std::string Ligne(std::string_view texte);
  virtual std::string LigneFmt(std::string_view motif, std::initializer_list<TArgFormat> arguments);
  virtual std::string FermerBloc(std::string_view nom);
  virtual std::string Propriete(std::string_view nom, std::string_view valeur);

  bool Actif = true;
  int32_t TailleIndentation = 2;
  int32_t Compteur = 0;
  bool Numeroter = false;
  bool Horodater = false;
  TEvenementLigne OnLigne;

  int32_t Niveau() const noexcept { return niveau_; }
  // A negative level stores 0.
  void SetNiveau(int32_t niveau) noexcept { niveau_ = niveau < 0 ? 0 : niveau; }
  TStream& Flux() noexcept { return *flux_; }

 private:
  int32_t niveau_ = 0;
  TStream* flux_;
};

// Indents by one level inside each block it opens.
class TTraceurTexte : public TCustomTraceur {
  VT_CLASSE(TTraceurTexte, TCustomTraceur)
 public:
  using TCustomTraceur::TCustomTraceur;
  std::string OuvrirBloc(std::string_view nom, std::string_view valeur) override;
  std::string FermerBloc(std::string_view nom) override;
};

// Holder of the default tracer, created at first use, freed at program end.
class TTraceurParDefaut : public TClasseFinalisable {
  VT_CLASSE(TTraceurParDefaut, TClasseFinalisable)
 public:
  static TCustomTraceur& Traceur();
  static void Finaliser();
};
inline TCustomTraceur& TraceurParDefaut() { return TTraceurParDefaut::Traceur(); }

struct ITracable : IInterface {
  VT_INTERFACE(ITracable, "{454F9B8B-6D59-4B4D-A0D5-0B40AFB5F880}")
  virtual bool GetTraceActive() = 0;
  virtual void SetTraceActive(bool valeur) = 0;
  // A nil tracer means the default one; detail is handed on to traced parts.
  virtual std::string TracerProprietes(TCustomTraceur* traceur) = 0;
  virtual std::string TracerParametres(uint8_t detail, TCustomTraceur* traceur) = 0;
  virtual std::string Tracer(uint8_t detail, TCustomTraceur* traceur) = 0;
  virtual std::string EnTexte() = 0;
};

// The block around a traced part: OuvrirBloc(nom, libelle), one level more for
// the part's text, FermerBloc(nom); the texts joined.
template <class Corps>
std::string TracerBloc(TCustomTraceur& traceur, std::string_view nom, std::string_view libelle, Corps&& corps) {
  std::string texte = traceur.OuvrirBloc(nom, libelle);
  traceur.SetNiveau(traceur.Niveau() + 1);
  struct Retour {
    TCustomTraceur& t;
    ~Retour() { t.SetNiveau(t.Niveau() - 1); }
  };
  {
    Retour retour{traceur};
    texte += corps(traceur);
  }
  texte += traceur.FermerBloc(nom);
  return texte;
}

// The class block of a traceable object: empty when its trace is off;
// otherwise the "classe" block labelled with the class name around its
// properties' then its parameters' text.
std::string TracerClasse(ITracable& objet, std::string_view nomClasse, uint8_t detail, TCustomTraceur* traceur);

// The trace switch of an object that holds it itself (its member
// bool traceActive_), and its trace: the class block (TracerClasse).
#define VT_TRACE_ACTIVE_PROPRE                                                       \
  bool GetTraceActive() override { return traceActive_; }                            \
  void SetTraceActive(bool valeur) override { traceActive_ = valeur; }               \
  std::string Tracer(uint8_t detail, ::vt::TCustomTraceur* traceur) override {       \
    return ::vt::TracerClasse(*this, ClassName(), detail, traceur);                  \
  }

// A traceable object of its own, and the trace part of objects that delegate
// their trace switch. Its four texts are empty but for the class block.
class TCustomTracable : public TObjetInterfacable, public ITracable {
  VT_CLASSE(TCustomTracable, TObjetInterfacable)
  VT_INTERFACES(ITracable)
 public:
  TCustomTracable() : TObjetInterfacable(nullptr, false) {}
  VT_TRACE_ACTIVE_PROPRE
  std::string TracerProprietes(TCustomTraceur*) override { return {}; }
  std::string TracerParametres(uint8_t, TCustomTraceur*) override { return {}; }
  std::string EnTexte() override { return {}; }

 private:
  bool traceActive_ = true;
};

// A node of a tree of services' structures (collectables, verifiables): a
// list of its children that answers for a controller when it has one, and
// whose trace switch is that of a TCustomTracable part made on first use.
// VT_NOEUD_TRACABLE opens the class's public part, VT_NOEUD_TRACABLE_FIN
// declares its trace and opens its private part with the controller, the
// trace part and the child at a position; VT_NOEUD_TRACABLE_DEFINI, in the
// unit, defines its destructor, its interfaces (its own, then the list's),
// its trace part and its trace (the class block, with its children's traces
// as its parameters; its properties are its own TracerProprietes):
//   class TCustomVerifiable : public TListeObjetsInterfacable, public ITracable, public IVerifiable {
//     VT_NOEUD_TRACABLE(TCustomVerifiable)
//     ...
//     VT_NOEUD_TRACABLE_FIN(TCustomVerifiable)
//     bool verificationActive_ = true;
//   };
//   VT_NOEUD_TRACABLE_DEFINI(TCustomVerifiable, IVerifiable)
#define VT_NOEUD_TRACABLE(Nom)                                                                   \
  VT_CLASSE(Nom, ::vt::TListeObjetsInterfacable)                                                 \
 public:                                                                                         \
  explicit Nom(bool proprietaireObjets = true, ::vt::IInterface* controleur = nullptr)           \
      : TListeObjetsInterfacable(proprietaireObjets, controleur), controleur_(controleur) {}     \
  ~Nom() override;                                                                               \
  HRESULT QueryInterface(const ::vt::TGUID& iid, void** obj) override;                           \
  int32_t _AddRef() override { return TListeObjetsInterfacable::_AddRef(); }                     \
  int32_t _Release() override { return TListeObjetsInterfacable::_Release(); }
#define VT_NOEUD_TRACABLE_FIN(Nom)                                                               \
  bool GetTraceActive() override { return Tracable().GetTraceActive(); }                         \
  void SetTraceActive(bool valeur) override { Tracable().SetTraceActive(valeur); }               \
  std::string TracerProprietes(::vt::TCustomTraceur* traceur) override;                          \
  std::string TracerParametres(uint8_t detail, ::vt::TCustomTraceur* traceur) override;          \
  std::string Tracer(uint8_t detail, ::vt::TCustomTraceur* traceur) override;                    \
  std::string EnTexte() override;                                                                \
                                                                                                 \
 private:                                                                                        \
  ::vt::TCustomTracable& Tracable();                                                             \
  Nom* Enfant(int32_t i) const { return dynamic_cast<Nom*>(Items(i)); }                          \
  ::vt::IInterface* controleur_;                                                                 \
  ::vt::TCustomTracable* tracable_ = nullptr;
#define VT_NOEUD_TRACABLE_DEFINI(Nom, I)                                                         \
  Nom::~Nom() { ::vt::Detruire(tracable_); }                                                     \
  HRESULT Nom::QueryInterface(const ::vt::TGUID& iid, void** obj) {                              \
    if (controleur_) return controleur_->QueryInterface(iid, obj);                               \
    *obj = nullptr;                                                                              \
    if (::vt::ChercherParmi<Nom, ::vt::ITracable, I>(this, iid, obj)) return S_OK;               \
    return TListeObjetsInterfacable::QueryInterface(iid, obj);                                   \
  }                                                                                              \
  ::vt::TCustomTracable& Nom::Tracable() {                                                       \
    if (!tracable_) tracable_ = ::vt::Nouveau<::vt::TCustomTracable>();                          \
    return *tracable_;                                                                           \
  }                                                                                              \
  std::string Nom::TracerParametres(uint8_t detail, ::vt::TCustomTraceur* traceur) {             \
    if (!GetTraceActive()) return {};                                                            \
    std::string texte;                                                                           \
    for (int32_t i = 0; i < Count(); ++i)                                                        \
      if (auto* enfant = Enfant(i)) texte += enfant->Tracer(detail, traceur);                    \
    return texte;                                                                                \
  }                                                                                              \
  std::string Nom::Tracer(uint8_t detail, ::vt::TCustomTraceur* traceur) {                       \
    return ::vt::TracerClasse(*this, ClassName(), detail, traceur);                              \
  }                                                                                              \
  std::string Nom::EnTexte() { return GetTraceActive() ? Tracer(0, nullptr) : std::string(); }

// Units hand their start and end messages here; nothing is written.
inline void TracerFinalisationModule(std::string_view) {}

}  // namespace vt
