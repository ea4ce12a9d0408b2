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

// A traceable object of its own, and the trace part of objects that delegate
// their trace switch. Its four texts are empty but for the class block.
class TCustomTracable : public TObjetInterfacable, public ITracable {
  VT_CLASSE(TCustomTracable, TObjetInterfacable)
  VT_INTERFACES(ITracable)
 public:
  TCustomTracable() : TObjetInterfacable(nullptr, false) {}
  bool GetTraceActive() override { return traceActive_; }
  void SetTraceActive(bool valeur) override { traceActive_ = valeur; }
  std::string TracerProprietes(TCustomTraceur*) override { return {}; }
  std::string TracerParametres(uint8_t, TCustomTraceur*) override { return {}; }
  std::string Tracer(uint8_t detail, TCustomTraceur* traceur) override {
    return TracerClasse(*this, ClassName(), detail, traceur);
  }
  std::string EnTexte() override { return {}; }

 private:
  bool traceActive_ = true;
};

// Units hand their start and end messages here; nothing is written.
inline void TracerFinalisationModule(std::string_view) {}

}  // namespace vt
