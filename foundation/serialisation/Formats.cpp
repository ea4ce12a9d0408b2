/*
 * Chooses which content interface of an object does the writing or reading, and hands it the
 * formatter and the format in use. Calls arrive through a class reference, which passes itself as
 * soi to the static operations; these try their own interface through Par and mostly fall back to
 * TFSComplet. The two network formats also work with the identifier registry, since reading may
 * replace the caller's object by one already registered.
 */
#include "foundation/serialisation/Formats.h"

#include "foundation/serialisation/IdentificationReseau.h"

namespace vt {

namespace {

// Runs one method of content interface I on the object; false when the object
// does not implement I.
template <class I>
bool Par(IInterface* objet, void (I::*methode)(IFormatter*, TClasseFormat), IFormatter* f, TClasseFormat soi) {
  // This reference is held until the method returns. A null object answers false, as does one
  // without the interface.
  IPtr<I> contenu;
  if (!objet || !Supports(objet, contenu)) return false;
  (contenu.get()->*methode)(f, soi);
  // True means that the method was found and run, not that the formatter succeeded; callers use it
  // only to decide on a fall-back.
  return true;
}

// Each format class is known to the registry from the start.
[[maybe_unused]] const bool formatsEnregistres = [] {
  // The lock is held over the whole loop, so the formats are registered as one step.
  VerrouMetaInfo verrou;
  for (TClass c : std::initializer_list<TClass>{&TFSComplet::ReferenceClasse(), &TFSElements::ReferenceClasse(), &TFSModeRequete::ReferenceClasse(),
                   &TFSModeReponse::ReferenceClasse(), &TFSTraceInfoInvocation::ReferenceClasse(),
                   &TFSObjetParReference::ReferenceClasse(), &TFSContenuObjet::ReferenceClasse(),
                   &TFSDeclarationObjet::ReferenceClasse()})
    TSingletonMetaInfo::MetaInfoClasse(c);
  return true;
}();

}  // namespace

void TClasseFormatSerialisation::EcrireInstance(TObject* objet, IFormatter* f) const { Ecrire(InterfaceObjet(objet), f); }

void TClasseFormatSerialisation::LireInstance(TObject* objet, IFormatter* f) const { Lire(InterfaceObjet(objet), f); }

void TCustomFormatSerialisation::LireObjet(TObject*& objet, IFormatter* f, TClasseFormat soi) {
  // Goes through soi rather than this class's own empty Lire, so the format in use does the
  // reading. The caller's pointer is never replaced here.
  soi->Lire(InterfaceObjet(objet), f);
}

void TFSComplet::Ecrire(IInterface* objet, IFormatter* f, TClasseFormat soi) {
  Par(objet, &IContenuSerialisable::EcrireContenu, f, soi);
}
void TFSComplet::Lire(IInterface* objet, IFormatter* f, TClasseFormat soi) {
  Par(objet, &IContenuSerialisable::LireContenu, f, soi);
}

// A format that writes and reads through its own interface when the object
// has it, and completely otherwise.
#define VT_FORMAT_OU_COMPLET(Format, Interface, MethodeEcrire, MethodeLire)                           \
  void Format::Ecrire(IInterface* objet, IFormatter* f, TClasseFormat soi) {                         \
    if (!Par(objet, &Interface::MethodeEcrire, f, soi)) TFSComplet::Ecrire(objet, f, soi);          \
  }                                                                                                  \
  void Format::Lire(IInterface* objet, IFormatter* f, TClasseFormat soi) {                           \
    if (!Par(objet, &Interface::MethodeLire, f, soi)) TFSComplet::Lire(objet, f, soi);              \
  }

// An object with IContenuSerialisable but no IValeurSerialisable gets EcrireContenu with soi still
// set to TFSElements, so its content can tell which format was asked for.
VT_FORMAT_OU_COMPLET(TFSElements, IValeurSerialisable, EcrireValeur, LireValeur)

VT_FORMAT_OU_COMPLET(TFSModeRequete, ISerialisationRequete, EcrireRequete, LireRequete)

VT_FORMAT_OU_COMPLET(TFSModeReponse, ISerialisationReponse, EcrireReponse, LireReponse)

void TFSTraceInfoInvocation::Ecrire(IInterface* objet, IFormatter* f, TClasseFormat soi) {
  // Written out without the macro because only writing falls back; this format's Lire is empty.
  if (!Par(objet, &ISerialisationTraceInfoInvocation::EcrireTraceInfoInvocation, f, soi))
    TFSComplet::Ecrire(objet, f, soi);
}

VT_FORMAT_OU_COMPLET(TFSObjetParReference, ISerialisationObjetParReference, EcrireReference, LireReference)

void TFSObjetParReference::LireObjet(TObject*& objet, IFormatter* f, TClasseFormat soi) {
  // A null object, or one without a network identity, returns before anything is read from the
  // stream.
  auto* identite = dynamic_cast<IIdentiteReseau*>(objet);
  if (!identite) return;
  TObject* cree = objet;
  // The new object registered itself under an identifier of its own: it leaves
  // the registry before the identifier of the stream is read into it.
  TGestionnaireIdentificationReseau::Desenregistrer(cree);
  // Names its own Lire instead of calling soi->Lire. With soi set to TFSContenuObjet, that call
  // would also read the content, into an object that may be destroyed below, and
  // TFSContenuObjet::LireObjet would then read content a second time.
  TFSObjetParReference::Lire(InterfaceObjet(cree), f, soi);
  TGUID identifiant;
  identite->Identifiant(identifiant);
  TObject* existant = identifiant.EstNul() ? nullptr : TGestionnaireIdentificationReseau::Chercher(identifiant);
  // If the stream names identifier A and X is registered under A, the caller's variable ends up on
  // X and the new object is destroyed. The test against cree keeps the object from being destroyed
  // in favour of itself.
  if (existant && existant != cree) {
    identite->DefinirIdentifiant(GUID_NUL);
    // The variable is redirected before the destruction, so it never holds a destroyed object.
    objet = existant;
    Detruire(cree);
  } else {
    // Enregistrer keeps the identifier just read, or gives a new one if it is still null.
    TGestionnaireIdentificationReseau::Enregistrer(cree);
  }
}

void TFSContenuObjet::Ecrire(IInterface* objet, IFormatter* f, TClasseFormat soi) {
  // Identity comes first, then content; Lire and LireObjet depend on this order.
  TFSObjetParReference::Ecrire(objet, f, soi);
  Par(objet, &ISerialisationContenuObjet::EcrireContenuObjet, f, soi);
}
void TFSContenuObjet::Lire(IInterface* objet, IFormatter* f, TClasseFormat soi) {
  TFSObjetParReference::Lire(objet, f, soi);
  Par(objet, &ISerialisationContenuObjet::LireContenuObjet, f, soi);
}
void TFSContenuObjet::LireObjet(TObject*& objet, IFormatter* f, TClasseFormat soi) {
  if (!dynamic_cast<IIdentiteReseau*>(objet)) return;
  TFSObjetParReference::LireObjet(objet, f, soi);
  // Uses objet as the identity step left it: when a registered object took over, the content is
  // read into that one and updates it in place.
  Par(InterfaceObjet(objet), &ISerialisationContenuObjet::LireContenuObjet, f, soi);
}

VT_FORMAT_OU_COMPLET(TFSDeclarationObjet, ISerialisationDeclarationObjet, EcrireDeclaration, LireDeclaration)

VT_CLASSE_INSTANCIEE(TCustomFormatSerialisation)
VT_CLASSE_INSTANCIEE(TFSComplet)
VT_CLASSE_INSTANCIEE(TFSElements)

#undef VT_FORMAT_OU_COMPLET

}  // namespace vt
