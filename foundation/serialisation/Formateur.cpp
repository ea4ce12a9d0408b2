/*
 * Writes an object as the name of its meta-information followed by content that a format class
 * produces, and rebuilds it in the same order. EcrireObjet and LireObjet handle the name, then
 * hand control to the format, which receives this formatter and may call back into it for nested
 * objects. The encoding of typed values such as strings is left to derived formatters. The
 * VerrouMetaInfo taken around the name is released before the content is handled.
 */
#include "foundation/serialisation/Formateur.h"

#include <filesystem>

#include "foundation/serialisation/Formats.h"
#include "foundation/text/Cp1252.h"
#include "foundation/text/Format.h"

namespace vt {

TClasseFormatSerialisation::TClasseFormatSerialisation(std::string_view nom, TClass parent, Fabrique fabrique,
                                                       std::span<const TDeclarationPropriete> proprietesPropres)
    : TClasseObjet(nom, parent, fabrique, proprietesPropres) {}
TClasseFormatSerialisation::~TClasseFormatSerialisation() = default;

IInterface* InterfaceObjet(TObject* objet) noexcept {
  if (!objet) return nullptr;
  if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(objet)) return interfacable->Identite();
  // A serialisable object outside that family (an exception) has several
  // IInterface: its content's is the one that writes it.
  if (auto* contenu = dynamic_cast<IContenuSerialisable*>(objet)) return contenu;
  // The cast answers null when the object has no IInterface, and also when it has several and the
  // choice is ambiguous.
  return dynamic_cast<IInterface*>(objet);
}

TObject* ObjetInterface(IInterface* interface) noexcept { return interface ? dynamic_cast<TObject*>(interface) : nullptr; }

int64_t OctetsRestants(IFormatter* formateur) {
  TStream* flux = formateur ? formateur->Flux() : nullptr;
  return flux ? flux->Restant() : INT64_MAX;
}

// ---- TCustomFormatter ----------------------------------------------------------

TCustomFormatter::TCustomFormatter(TStream* flux, IInterface* controleur, bool possedeFlux)
    : TObjetInterfacable(controleur, false), flux_(flux), possedeFlux_(possedeFlux) {
  // A stream made here is owned whatever possedeFlux said, so the destructor frees it.
  if (!flux_) {
    flux_ = new TMemoryStream();
    possedeFlux_ = true;
  }
}

TCustomFormatter::~TCustomFormatter() {
  if (possedeFlux_) Detruire(flux_);
}

TStream* TCustomFormatter::OuvrirFichier(const std::string& nomFichier, uint16_t mode) {
  std::error_code erreur;
  // The temporary stream creates the file and closes it at once, since modes other than fmCreate
  // need an existing file.
  if (!std::filesystem::exists(nomFichier, erreur)) TFileStream(nomFichier, fmCreate);
  return new TFileStream(nomFichier, mode);
}

int32_t TCustomFormatter::Echec(const TChaineRessource& message) {
  if (LeverExceptions) throw EReadError(message.Texte());
  return -1;
}

int32_t TCustomFormatter::EcrireMetaInfo(IMetaInfo* meta) { return EcrireString(meta ? meta->Nom() : "NIL"); }

int32_t TCustomFormatter::LireMetaInfo(IPtr<IMetaInfo>& meta) {
  meta = nullptr;
  std::string nom;
  int32_t n = LireString(nom);
  if (nom == "NIL") return n;
  meta = TSingletonMetaInfo::MetaInfoParNom(nom);
  if (!meta) throw Exception(Format(MetaInfo_RS_MetaInfoIncomplete_S.Texte(), {nom}));
  return n;
}

int32_t TCustomFormatter::EcrireClasse(TClass classe) {
  // Declared before meta so that it outlives that reference: locals are destroyed in reverse
  // order.
  VerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> meta = TSingletonMetaInfo::MetaInfoClasse(classe);
  return EcrireMetaInfo(meta.get());
}

int32_t TCustomFormatter::LireClasse(TClass& classe) {
  classe = nullptr;
  VerrouMetaInfo verrou;
  IPtr<IMetaInfo> meta;
  int32_t n = LireMetaInfo(meta);
  // A name whose meta-information does not describe a class leaves classe null, yet n still counts
  // the bytes read.
  if (auto metaClasse = meta.Query<IMetaInfoClasse>()) classe = metaClasse->Classe();
  return n;
}

void TCustomFormatter::EcrireObjet(IInterface* objet, TClasseFormat format) {
  if (!format) format = ClasseFormat<TFSComplet>();
  if (!objet) {
    EcrireMetaInfo(nullptr);
    return;
  }
  IPtr<ISerialisable> serialisable;
  // Without ISerialisable nothing is written, not even the "NIL" name.
  if (!Supports(objet, serialisable)) return;
  {
    VerrouMetaInfo verrou;
    EcrireMetaInfo(serialisable->MetaInfo().get());
  }
  format->Ecrire(objet, this);
}

void TCustomFormatter::EcrireInstance(TObject* objet, TClasseFormat format) {
  if (!objet) {
    EcrireObjet(nullptr, format);
    return;
  }
  if (IInterface* i = InterfaceObjet(objet)) EcrireObjet(i, format);
}

TObject* TCustomFormatter::LireObjet(TClasseFormat format) {
  if (!format) format = ClasseFormat<TFSComplet>();
  // Counts the LireObjet calls in progress: 256 may nest, and the 257th is refused before it reads
  // anything.
  if (profondeurObjets_ >= ProfondeurObjetsMax) {
    Echec(Flux_RS_ErreurLecture);
    return nullptr;
  }
  // Restores the depth on every exit, exceptions included, so a failed read does not use up the
  // limit for later ones.
  struct Profondeur {
    int32_t& p;
    explicit Profondeur(int32_t& v) : p(v) { ++p; }
    ~Profondeur() { --p; }
  } profondeur(profondeurObjets_);

  TObject* objet = nullptr;
  {
    VerrouMetaInfo verrou;
    IPtr<IMetaInfo> meta;
    LireMetaInfo(meta);
    IPtr<IInstanciateur> instanciateur;
    if (meta && Supports(meta, instanciateur)) objet = instanciateur->CreerInstance();
  }
  if (!objet) return nullptr;
  // The format may point objet at another object, so the one created here is remembered for the
  // cleanup.
  TObject* cree = objet;
  try {
    format->LireObjet(objet, this);
  } catch (...) {
    // The caller would have owned the new object; a registered object that
    // replaced it is not ours to free.
    if (objet == cree) Detruire(cree);
    throw;
  }
  return objet;
}

IPtr<IInterface> TCustomFormatter::LireInterface(TClasseFormat format) {
  return IPtr<IInterface>(InterfaceObjet(LireObjet(format)));
}

VT_INTERFACES_DEFINIES(TCustomFormatter, IFormatter)
VT_CLASSE_INSTANCIEE(TCustomFormatter)

template class IPtr<IFormatter>;

}  // namespace vt
