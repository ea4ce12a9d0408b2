#include "foundation/values/Parametres.h"

#include "foundation/serialisation/CompletionMetaInfo.h"

namespace vt {

void TClasseParametre::EnregistrerInstanciateurs(IMetaInfo* meta) const {
  EnregistrerInstanciateur<TInstanciateurParametre, IInstanciateurParametre>(meta, this);
}

IPtr<IMetaInfoClasse> TClasseParametre::CompleterMetaInfo() const {
  return CompleterUneFois<IAvecMetaInfoTypeDonnee>(
      [this] { return TClasseObjetSerialisable::CompleterMetaInfo(); }, [this](IMetaInfoClasse* meta) {
        LierMetaInfos<IAvecMetaInfoTypeDonnee, IAvecClasseParametre, TAvecMetaInfoTypeDonnee, TAvecClasseParametre>(
            meta, MetaInfoValeur().get());
      });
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
