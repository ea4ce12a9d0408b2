#pragma once
// TServiceLettreType: letter templates, whose documents are external files
// of kind 2 of the base. No right is tested.
//
// A file name given to the service names a file inside the kind's folder, and
// nothing else: an empty name, ".", "..", a separator or a NUL is refused
// before anything is written, as is the model lookup under such a name.
// Deleting a template gives its sent letters no template first, in the same
// transaction; when one of them cannot be changed the deletion is refused and
// everything stays as it was, so that no letter names a template that is gone.

#include <cstdint>
#include <string>

#include "data/commun/TableEntite.h"
#include "services/contrats/ServiceVT_Courrier.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TNetFichierExterne;
class TProxyAutoService;

// Refuses (TResultatBaseContexteIncorrect) a document name that could leave
// its folder.
void VerifierNomDocument(const std::string& nom);
// The base's external-file table; refused without one.
TNetFichierExterne* FichiersExternesService(TServicesBaseTransactionnel* service);
// The content of that external file in the caller's stream, left at its
// start: how the letter models, the sent letters and the attached documents
// hand their files back.
void RendreFichierExterne(TServicesBaseTransactionnel* service, uint32_t fichier, TFluxSerialisable& flux);
// The external file a record names (its FichierExterne), the record read
// and refused as the options say.
template <class Article>
uint32_t FichierExterneLu(TNetXi* table, uint32_t numero, uint32_t options) {
  Article article;
  TServicesBaseTransactionnel::LireArticleVerifie(table, numero, options, &article);
  return ChampDe(article, &Article::FichierExterne);
}
// The records of that genre whose external file is missing from its folder.
void FichiersObsoletesDuGenre(TServicesBaseTransactionnel* service, uint32_t genre, TCardinalDynArray& liste);

// The invocation mode of the two methods of the letter contracts that hand a
// document or a list back (RecupererStreamFichier and
// RecupererFichiersObsoletesDuGenre): the proxy sends it with every order
// of those methods.
inline constexpr uint32_t ModeInvocationDocumentsRendus = 6;
void ModeDocumentsRendus(TProxyAutoService& proxy);

class TServiceLettreType : public TServicesVT, public IServiceLettreType {
  VT_SERVICE_VT(TServiceLettreType, IServiceLettreType)

  IPtr<IResultat> Creer(const std::string& ANomDuFichier, TFluxSerialisable* AStream, const std::string& ALibelle,
                        int32_t ACategorie, int32_t ADestinataire, TDateTime ADateCreation, bool AEstModifiable,
                        bool AEstDefaut, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierNomFichier(uint32_t ANumeroLettreType, const std::string& ANomLettreType) override;
  IPtr<IResultat> ModifierEstDefaut(uint32_t ANumeroLettreType, bool AEstDefaut) override;
  IPtr<IResultat> ModifierEstDefautTableau(const TCardinalDynArray& ATableauLettresType, bool AEstDefaut,
                                           TypeOptionOperationTableau AOption) override;
  // The force flag is not consulted.
  IPtr<IResultat> Supprimer(uint32_t ANumeroLettreType, bool AForcerSiParDefaut) override;
  IPtr<IResultat> ModifierFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStream) override;
  IPtr<IResultat> RecupererStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStream) override;
  IPtr<IResultat> RecupererFichiersObsoletesDuGenre(uint32_t AGenre, TCardinalDynArray& AListeLettresObsoletes) override;
  // A delivered template takes the content of the model file of its name in
  // the folder "Courrier" beside the program; nothing happens when that file
  // is missing or unreadable.
  IPtr<IResultat> RestaurerLettreModele(uint32_t ANumeroLettreType) override;
  IPtr<IResultat> RestaurerTableauModeles(const TCardinalDynArray& ATableauModelesTypes,
                                          TypeOptionOperationTableau AOption) override;

  // The folder of the model letters; the program's "Courrier" folder unless
  // set (tests).
  static std::string& DossierModeles();
};

void EnregistrerServiceLettreType();

}  // namespace vt
