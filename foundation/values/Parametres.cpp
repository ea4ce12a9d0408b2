#include "foundation/values/Parametres.h"

#include "foundation/serialisation/CompletionMetaInfo.h"

namespace vt {

VT_METAINFO_FAMILLE(TClasseParametre, TInstanciateurParametre, IInstanciateurParametre, MetaInfoValeur,
                    IAvecMetaInfoTypeDonnee, IAvecClasseParametre, TAvecMetaInfoTypeDonnee, TAvecClasseParametre)

void TCustomParametre::Assign(TCustomParametre* source) {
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
  Nom.clear();
  formateur->LireString(Nom);
  formateur->LireBoolean(LibererValeur);
  formateur->LireInteger(Etiquette);
  LireValeur(formateur, format);
}

TCustomParametre* TInstanciateurParametre::Creer(const std::string& nom, bool collecte) {
  auto* classe = dynamic_cast<const TClasseParametre*>(Classe());
  return classe ? classe->CreateNomme(nom, collecte) : nullptr;
}

}  // namespace vt
