#pragma once
// The services of the subject contributions of cursus and modules, of the
// calendars and of the civilities. They keep no state. Refusals are raised
// (and roll back the method's transaction when it has one); the other
// contracts they change are called through ports that default to the
// contracts of the service's own list.

#include <functional>

#include "services/contrats/ServiceVT_ApportMatiere.h"
#include "services/contrats/ServiceVT_Calendrier.h"
#include "services/contrats/ServiceVT_Civilite.h"
#include "services/impl/ServicesVT.h"

namespace vt {


// The changes these services make through other contracts; a refused one
// is raised, so that nothing of the method stays.
struct TPortsServicesCurriculumReference {
  // IServicePersonnalisationCursus.EnleverTousDApport / EnleverTousDeCalendrier (OOT_AnnulerSiErreur).
  std::function<void(TListeProxiesServicesInvocables* proxies, uint32_t apport)> EnleverPersonnalisationsDApport;
  std::function<void(TListeProxiesServicesInvocables* proxies, uint32_t calendrier)>
      EnleverPersonnalisationsDeCalendrier;
  // IServiceRessource.ModifierCalendrier.
  std::function<void(TListeProxiesServicesInvocables* proxies, uint32_t ressource, uint32_t calendrier)>
      ModifierCalendrierRessource;
  // IServiceProfesseur.ModifierCiviliteDuTableau and IServiceEleve.ModifierCiviliteTableau (OOT_AnnulerSiErreur).
  std::function<void(TListeProxiesServicesInvocables* proxies, const TCardinalDynArray& professeurs, uint32_t civilite)>
      ModifierCiviliteProfesseurs;
  std::function<void(TListeProxiesServicesInvocables* proxies, const TCardinalDynArray& eleves, uint32_t civilite)>
      ModifierCiviliteEleves;
};
void InstallerPortsServicesCurriculumReference(TPortsServicesCurriculumReference ports);
const TPortsServicesCurriculumReference& PortsServicesCurriculumReference();

class TServiceApportMatiere : public TServicesVT, public IServiceApportMatiere {
  VT_SERVICE_VT(TServiceApportMatiere, IServiceApportMatiere)
  IPtr<IResultat> AjouterApportALaMatierePourLElementDuGenre(int32_t AQuotite, uint32_t ANumeroMatiere,
                                                             TNumeroEtGenreApport* ANumeroEtGenreApport,
                                                             bool AAvecAjout, uint32_t& ANumeroCree,
                                                             uint32_t ANumeroType) override;
  IPtr<IResultat> Modifier(uint32_t ANumeroApportMatiere, int32_t AQuotite, uint32_t ANumeroMatiere,
                           TNumeroEtGenreApport* ANumeroEtGenreApport, uint32_t ANumeroType) override;
  IPtr<IResultat> ModifierQuotite(uint32_t ANumeroApportMatiere, int32_t ADuree) override;
  IPtr<IResultat> ModifierType(uint32_t ANumeroApportMatiere, uint32_t ANumeroType) override;
  IPtr<IResultat> ModifierMatiere(uint32_t ANumeroApportMatiere, uint32_t ANumeroMatiere) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroApportMatiere) override;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauApportsMatiere,
                                   TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> SupprimerApportsDeLElementDuGenre(TNumeroEtGenreApport* ANumeroEtGenreApport,
                                                    TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> SupprimerApportALaMatiereDeLElementDuGenre(uint32_t ANumeroMatiere,
                                                             TNumeroEtGenreApport* ANumeroEtGenreApport) override;

 private:
  // The pair is refused when a contribution of one of the cursus, or of one
  // of their modules, already carries it.
  void VerifierCoupleMatiereTypeUnique(uint32_t matiere, uint32_t type, const TCardinalDynArray& cursus);
  // A changed typology of another structure drops the contribution's cursus personalisations.
  void EnleverPersonnalisationsSiStructureChange(uint32_t apport, uint32_t ancienType, uint32_t nouveauType);
};

class TServiceCalendrier : public TServicesVT, public IServiceCalendrier {
  VT_SERVICE_VT(TServiceCalendrier, IServiceCalendrier)
  IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t ANumeroModele, uint32_t& ANumeroCree) override;
  // The record must be a calendar's; its IDENT is not taken.
  IPtr<IResultat> Modifier(uint32_t ANumeroCalendrier, TObjetNetArticle* ACalendrier) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroCalendrier, const std::string& ALibelle) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroCalendrier) override;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauCalendriers,
                                   TypeOptionOperationTableau AOption) override;
};

class TServiceCivilite : public TServicesVT, public IServiceCivilite {
  VT_SERVICE_VT(TServiceCivilite, IServiceCivilite)
  IPtr<IResultat> Creer(const std::string& ANom, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroCivilite, const std::string& ANom) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroCivilite) override;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauCivilites, TypeOptionOperationTableau AOption) override;
};

// The three services join the product base's factories.
void EnregistrerServicesCurriculumReference();

}  // namespace vt
