/*
 * Handles what typed parameters share: copying the common fields, streaming them ahead of the
 * value, and creating named instances through the metaclass. The value itself goes through virtual
 * methods that each typed class supplies. Ecrire and Lire must keep the same field order.
 */
#include "foundation/values/Parametres.h"

#include "foundation/serialisation/CompletionMetaInfo.h"

namespace vt {

VT_METAINFO_FAMILLE(TClasseParametre, TInstanciateurParametre, IInstanciateurParametre, MetaInfoValeur,
                    IAvecMetaInfoTypeDonnee, IAvecClasseParametre, TAvecMetaInfoTypeDonnee, TAvecClasseParametre)

void TCustomParametre::Assign(TCustomParametre* source) {
  // Etiquette keeps the target's own tag.
  Nom = source->Nom;
  LibererValeur = source->LibererValeur;
}

void TCustomParametre::Ecrire(IFormatter* formateur, TClasseFormat format) {
  TObjetSerialisable::Ecrire(formateur, format);
  formateur->EcrireString(Nom);
  formateur->EcrireBoolean(LibererValeur);
  formateur->EcrireInteger(Etiquette);
  EcrireValeur(formateur, format);
}

void TCustomParametre::Lire(IFormatter* formateur, TClasseFormat format) {
  TObjetSerialisable::Lire(formateur, format);
  // If the read leaves Nom untouched, it ends up empty instead of keeping the previous name.
  Nom.clear();
  formateur->LireString(Nom);
  formateur->LireBoolean(LibererValeur);
  formateur->LireInteger(Etiquette);
  LireValeur(formateur, format);
}

TCustomParametre* TInstanciateurParametre::Creer(const std::string& nom, bool collecte) {
  // Null when the class has no parameter metaclass; CreateNomme also answers null for an abstract
  // class.
  auto* classe = dynamic_cast<const TClasseParametre*>(Classe());
  return classe ? classe->CreateNomme(nom, collecte) : nullptr;
}

// Pairs with the header's extern declarations: a type listed there but not here would fail to
// link.
#define VT_PARAMETRE_INSTANCIE(X)                             \
  template class _PARAM_Classe<TMethodes##X, "TParametre" #X>; \
  VT_CLASSE_INSTANCIEE(_PARAM_Classe<TMethodes##X, "TParametre" #X>)
VT_PARAMETRE_INSTANCIE(Object) VT_PARAMETRE_INSTANCIE(Booleen) VT_PARAMETRE_INSTANCIE(Cardinal) VT_PARAMETRE_INSTANCIE(Int64)
VT_PARAMETRE_INSTANCIE(Integer) VT_PARAMETRE_INSTANCIE(Real) VT_PARAMETRE_INSTANCIE(Single) VT_PARAMETRE_INSTANCIE(String)
VT_PARAMETRE_INSTANCIE(DateTime) VT_PARAMETRE_INSTANCIE(WideString) VT_PARAMETRE_INSTANCIE(Interface) VT_PARAMETRE_INSTANCIE(Class)
#undef VT_PARAMETRE_INSTANCIE

}  // namespace vt
