#pragma once
// A stand-in course contract: every call recorded, answered as asked
// (success, an error result, a refusal raised, a fault), outputs filled with
// 100 + each input. A test refuses one method alone by naming it.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "database/services/ServicesBaseTransactionnel.h"
#include "services/contrats/ServiceVT_Cours.h"

namespace vt::essai {

using TC = TCardinalDynArray;

// What the stand-in does on a call.
enum class Reponse { Succes, Erreur, Refus, Panne };

class TServiceCoursEssai : public TServicesBaseTransactionnel, public IServiceCours {
  VT_CLASSE(TServiceCoursEssai, TServicesBaseTransactionnel)
  VT_INTERFACES(IServiceCours)
 public:
  using TServicesBaseTransactionnel::TServicesBaseTransactionnel;
  void RecenserServices() override { RecenserService(IServiceCours::IID, Nouveau<TProxyAutoServiceInvocable>()); }

  Reponse reponse = Reponse::Succes;
  std::string refuser;  // the one method refused, whatever reponse says
  int32_t succes = 0;  // the array result's success count; none when 0
  std::vector<std::string> appels;
  TC dernierTableau;
  TypeOptionOperationTableau derniereOption = OOT_AnnulerSiErreur;

  // Records the call and answers as asked; outputs get 100 + each input.
  IPtr<IResultat> Repondre(const char* nom, const TC* tableau = nullptr, TC* sortie = nullptr,
                           TypeOptionOperationTableau option = OOT_AnnulerSiErreur) {
    appels.push_back(nom);
    if (tableau) dernierTableau = *tableau;
    derniereOption = option;
    if (refuser == nom) throw EResultat(NouvelleErreur("refus"));
    if (reponse == Reponse::Refus) throw EResultat(NouvelleErreur("refus"));
    if (reponse == Reponse::Panne) throw std::logic_error("panne");
    if (sortie && tableau)
      for (uint32_t n : *tableau) sortie->push_back(100 + n);
    if (reponse == Reponse::Erreur) return NouvelleErreur("erreur");
    if (succes == 0) return nullptr;
    auto* r = Nouveau<TResultatOperationTableau>(false, false, nullptr);
    for (int32_t i = 0; i < succes; ++i) r->CompterSucces();
    return AdopterResultat(r);
  }

  using TD = TypeDomaineHebdomadaire;
  using OOT = TypeOptionOperationTableau;
  // Public so that a stand-in may record and refuse its own versions.
  IPtr<IResultat> Creer(uint32_t, uint32_t, const TC& r, const TDomaineDynArray&, bool, const TD&, const TD&, int32_t,
                        bool, bool, uint32_t& cree) override {
    cree = 0;
    return Repondre("Creer", &r);
  }
  IPtr<IResultat> DupliquerTableau(const TC& t, const TD&, TC& d, OOT o) override { return Repondre("DupliquerTableau", &t, &d, o); }
  IPtr<IResultat> ModifierPonderationTableau(const TC& t, uint32_t, const TD&, TC& d, OOT o) override {
    return Repondre("ModifierPonderationTableau", &t, &d, o);
  }
  IPtr<IResultat> ModifierPonderationT2Tableau(const TC& t, uint32_t, const TD&, TC& d, OOT o) override {
    return Repondre("ModifierPonderationT2Tableau", &t, &d, o);
  }
  IPtr<IResultat> ModifierTypologieTableau(const TC& t, uint32_t, const TD&, TC& d, OOT o) override {
    return Repondre("ModifierTypologieTableau", &t, &d, o);
  }
  IPtr<IResultat> ModifierSiteTableau(const TC& t, uint32_t, const TD&, TC& d, OOT o) override {
    return Repondre("ModifierSiteTableau", &t, &d, o);
  }
  IPtr<IResultat> ModifierProtection(uint32_t, TypeProtectionAcces, const std::string&) override { return Repondre("ModifierProtection"); }
  IPtr<IResultat> CreerProtection(const uint32_t&, const TypeGenreAdministre&, const std::string&) override { return Repondre("CreerProtection"); }
  IPtr<IResultat> SupprimerProtectionNumero(const uint32_t&) override { return Repondre("SupprimerProtectionNumero"); }
  IPtr<IResultat> SupprimerProtections(const uint32_t&) override { return Repondre("SupprimerProtections"); }
  IPtr<IResultat> ModifierMemoTableau(const TC& t, const std::string&, const TD&, TC& d, OOT o) override {
    return Repondre("ModifierMemoTableau", &t, &d, o);
  }
  IPtr<IResultat> ModifierMatiereTableauPere(const TC& t, uint32_t, OOT o) override {
    return Repondre("ModifierMatiereTableauPere", &t, nullptr, o);
  }
  IPtr<IResultat> ModifierMatiere(uint32_t c, uint32_t, const TD&, uint32_t& d) override {
    d = 100 + c;
    return Repondre("ModifierMatiere");
  }
  IPtr<IResultat> ModifierDureeTableau(const TC& t, uint32_t, bool, bool, const TD&, TC& d, OOT o) override {
    return Repondre("ModifierDureeTableau", &t, &d, o);
  }
  IPtr<IResultat> ModifierPlaceSurDomaine(uint32_t c, uint32_t& d, uint32_t, TypeEtatCours, const TD&, bool, bool, bool,
                                          TypeEnsembleEtatCours, const TD&) override {
    d = 100 + c;
    return Repondre("ModifierPlaceSurDomaine");
  }
  IPtr<IResultat> DepositionnerTableau(const TC& t, TypeEnsembleEtatCours, const TD&, TC& d, OOT o) override {
    return Repondre("DepositionnerTableau", &t, &d, o);
  }
  IPtr<IResultat> RendreNonPlacableTableau(const TC& t, TC& d, OOT o) override { return Repondre("RendreNonPlacableTableau", &t, &d, o); }
  IPtr<IResultat> RendrePlacableTableau(const TC& t, TC& d, OOT o) override { return Repondre("RendrePlacableTableau", &t, &d, o); }
  IPtr<IResultat> VerrouillerTableau(const TC& t, OOT o) override { return Repondre("VerrouillerTableau", &t, nullptr, o); }
  IPtr<IResultat> DeverrouillerTableau(const TC& t, OOT o) override { return Repondre("DeverrouillerTableau", &t, nullptr, o); }
  IPtr<IResultat> RemplacerRessourcesPourTableau(const TC& t, TC& d, uint32_t, TC, const TD&, bool, OOT o) override {
    return Repondre("RemplacerRessourcesPourTableau", &t, &d, o);
  }
  IPtr<IResultat> AjouterRessourceNumero(uint32_t, uint32_t, const TD&, bool) override { return Repondre("AjouterRessourceNumero"); }
  IPtr<IResultat> SoustraireRessourceNumero(uint32_t, uint32_t, const TD&, const TD&, uint32_t, bool) override {
    return Repondre("SoustraireRessourceNumero");
  }
  IPtr<IResultat> ModifierEffectifTableau(const TC& t, uint32_t, OOT o) override { return Repondre("ModifierEffectifTableau", &t, nullptr, o); }
  IPtr<IResultat> ModifierStatusExportVerdaneTableau(const TC& t, TypeStatusExportationVerdane, OOT o) override {
    return Repondre("ModifierStatusExportVerdaneTableau", &t, nullptr, o);
  }
  IPtr<IResultat> ModifierRegroupementDuTableau(const TC& t, uint32_t, OOT o) override {
    return Repondre("ModifierRegroupementDuTableau", &t, nullptr, o);
  }
  IPtr<IResultat> ModifierRespecterPausesTableau(const TC& t, bool, OOT o) override {
    return Repondre("ModifierRespecterPausesTableau", &t, nullptr, o);
  }
  IPtr<IResultat> AjouterUneDisponibilite(const uint32_t&, const TypeGenreDisponibilite&, const TD&, const uint32_t&,
                                          const uint32_t&, const uint32_t&, const uint32_t&,
                                          TypeResultatModificationDisponibilite&) override {
    return Repondre("AjouterUneDisponibilite");
  }
  IPtr<IResultat> AjouterUneDisponibiliteDuTableau(const TC& t, const TypeGenreDisponibilite&, const TD&, const uint32_t&,
                                                   const uint32_t&, const uint32_t&, const uint32_t&, uint32_t& a,
                                                   uint32_t& b, uint32_t& c, const OOT& o) override {
    a = 1, b = 2, c = 3;
    return Repondre("AjouterUneDisponibiliteDuTableau", &t, nullptr, o);
  }
  IPtr<IResultat> AjouterDisponibilite(const uint32_t&, const uint32_t&, const uint32_t&, const TD&,
                                       const TypeGenreDisponibilite&) override {
    return Repondre("AjouterDisponibilite");
  }
  IPtr<IResultat> EnleverUneDisponibilite(const uint32_t&, const TypeGenreDisponibilite&, const TD&, const uint32_t&,
                                          const uint32_t&, const uint32_t&, const uint32_t&,
                                          TypeResultatModificationDisponibilite&) override {
    return Repondre("EnleverUneDisponibilite");
  }
  IPtr<IResultat> EnleverUneDisponibiliteDuTableau(const TC& t, const TypeGenreDisponibilite&, const TD&, const uint32_t&,
                                                   const uint32_t&, const uint32_t&, const uint32_t&, uint32_t& a,
                                                   uint32_t& b, uint32_t& c, OOT o) override {
    a = 4, b = 5, c = 6;
    return Repondre("EnleverUneDisponibiliteDuTableau", &t, nullptr, o);
  }
  IPtr<IResultat> EnleverDisponibilite(const uint32_t&, const uint32_t&, const uint32_t&, const TD&,
                                       const TypeGenreDisponibilite&) override {
    return Repondre("EnleverDisponibilite");
  }
  IPtr<IResultat> SupprimerDisponibilitesDuGenre(const uint32_t&, const TypeGenreDisponibilite&) override {
    return Repondre("SupprimerDisponibilitesDuGenre");
  }
  IPtr<IResultat> SupprimerTableau(const TC& t, const TD&, TypeEnsembleEtatCours, OOT o) override {
    return Repondre("SupprimerTableau", &t, nullptr, o);
  }
  IPtr<IResultat> MAJRelationsCoursPourPereNumero(const uint32_t&) override { return Repondre("MAJRelationsCoursPourPereNumero"); }
  IPtr<IResultat> CompacterTableau(const TC& t, TC& d, OOT o) override { return Repondre("CompacterTableau", &t, &d, o); }
  IPtr<IResultat> Fractionner(const uint32_t&, const TD&, const uint32_t&, uint32_t&, uint32_t&) override {
    return Repondre("Fractionner");
  }
  IPtr<IResultat> AjouterGroupeDeSalles(const uint32_t&, const uint32_t&, const TD&) override { return Repondre("AjouterGroupeDeSalles"); }
  IPtr<IResultat> ModifierProprietesPlacementTableau(const TC& t, const bool&, const TypeMobiliteCours&, OOT o) override {
    return Repondre("ModifierProprietesPlacementTableau", &t, nullptr, o);
  }
  IPtr<IResultat> ModifierDomainesTableau(const TC& t, const TD&, const TD&, const TD&, const TD&, const bool&,
                                          const int32_t&, const bool&, const TypeEnsembleEtatCours&, const bool&,
                                          const uint32_t&, const bool&, const bool&, const TD&, TC& d, OOT o) override {
    return Repondre("ModifierDomainesTableau", &t, &d, o);
  }
  IPtr<IResultat> ModifierDomaineRessourceNumeroTableau(const uint32_t&, const TC& t, const TD&, const TD&, const bool&,
                                                        const bool&, const bool&, uint32_t& n, OOT o) override {
    n = uint32_t(t.size());
    return Repondre("ModifierDomaineRessourceNumeroTableau", &t, nullptr, o);
  }
  IPtr<IResultat> CreerRelationCours(const uint32_t&, const uint32_t&, const TD&, const bool&, uint32_t& n) override {
    n = 0;
    return Repondre("CreerRelationCours");
  }
  IPtr<IResultat> ModifierRelationCours(const uint32_t&, const TD&) override { return Repondre("ModifierRelationCours"); }
  IPtr<IResultat> SupprimerRelationCours(const uint32_t&, const bool&) override { return Repondre("SupprimerRelationCours"); }
  IPtr<IResultat> SupprimerRelationCoursCoursEtRessource(const uint32_t&, const uint32_t&) override {
    return Repondre("SupprimerRelationCoursCoursEtRessource");
  }
};

}  // namespace vt::essai
