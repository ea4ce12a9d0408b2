#include "foundation/values/Parametres.h"

namespace vt {

void TClasseParametre::EnregistrerInstanciateurs(IMetaInfo* meta) const {
  meta->AjouterExtension(IInstanciateur::IID, Nouveau<TInstanciateurParametre>(this));
  meta->AjouterExtension(IInstanciateurParametre::IID, Nouveau<TInstanciateurParametre>(this));
}

IPtr<IMetaInfoClasse> TClasseParametre::CompleterMetaInfo() const {
  VerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> meta = TClasseObjetSerialisable::CompleterMetaInfo();
  if (!Supports<IAvecMetaInfoTypeDonnee>(meta.get()))
    LierMetaInfos<IAvecMetaInfoTypeDonnee, IAvecClasseParametre, TAvecMetaInfoTypeDonnee, TAvecClasseParametre>(
        meta.get(), MetaInfoValeur().get());
  return meta;
}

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
