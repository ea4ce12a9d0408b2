/*
 * Stands in for the course service by plain public state: a test sets reponse, refuser and succes,
 * runs the code under test, then reads appels, dernierTableau and derniereOption. Each contract
 * method passes its name, and its array and option where it has them, to Repondre, which makes the
 * record and chooses the answer. A few methods also set scalar outputs themselves, before that
 * call. The settings hold until the test changes them; appels grows with each call, while the
 * other two records keep only the latest value. The object must be registered under the contract's
 * identifier to be found, which RecenserServices does.
 */
#pragma once
// A stand-in course contract: every call recorded, answered as asked
// (success, an error result, a refusal raised, a fault), outputs filled with
// 100 + each input. A test refuses one method alone by naming it. Its bodies
// are in ServiceCoursEssai.cpp.

#include <string>
#include <vector>

#include "database/services/ServicesBaseTransactionnel.h"
#include "services/contrats/ServiceVT_Cours.h"

namespace vt::essai {

using TC = TCardinalDynArray;

// What the stand-in does on a call.
enum class Reponse { Succes, Erreur, Refus, Panne };

// Joins the service base, which supplies the constructors, to the contract under test. The
// overrides may stand in another order than the contract's, since C++ takes the virtual slots from
// the interface, but each signature must match exactly or override stops the build.
class TServiceCoursEssai : public TServicesBaseTransactionnel, public IServiceCours {
  VT_CLASSE(TServiceCoursEssai, TServicesBaseTransactionnel)
  VT_INTERFACES(IServiceCours)
 public:
  using TServicesBaseTransactionnel::TServicesBaseTransactionnel;
  // Replaces the base's registration step with a single entry, the course contract.
  void RecenserServices() override;

  // Applies to all methods at once and may be changed between two calls in the same test.
  Reponse reponse = Reponse::Succes;
  // Compared with the literal each method gives to Repondre, for example "CompacterTableau". A
  // misspelt name refuses nothing and raises no complaint.
  std::string refuser;  // the one method refused, whatever reponse says
  // Read only when the call neither throws nor answers an error. It need not match the array's
  // size, which lets a test tell a returned count from a returned length.
  int32_t succes = 0;  // the array result's success count; none when 0
  // Method names in call order, repeats included. An empty list proves that a wrapper answered
  // without reaching the service.
  std::vector<std::string> appels;
  // A copy, so it stays valid after the caller's array is gone. Calls that carry no array do not
  // clear it.
  TC dernierTableau;
  // Reset to this same default by methods that pass no option, so read it right after the call of
  // interest.
  TypeOptionOperationTableau derniereOption = OOT_AnnulerSiErreur;

  // Records the call and answers as asked; outputs get 100 + each input.
  IPtr<IResultat> Repondre(const char* nom, const TC* tableau = nullptr, TC* sortie = nullptr,
                           TypeOptionOperationTableau option = OOT_AnnulerSiErreur);

  using TD = TypeDomaineHebdomadaire;
  using OOT = TypeOptionOperationTableau;
  // Public so that a stand-in may record and refuse its own versions.
  IPtr<IResultat> Creer(uint32_t, uint32_t, const TC& r, const TDomaineDynArray&, bool, const TD&, const TD&, int32_t,
                        bool, bool, uint32_t& cree) override;
  // For methods shaped like this one, t is recorded and d is appended to, not replaced: with d
  // holding 7 and t holding 1, d becomes 7, 101. Emptying it beforehand is the caller's part.
  IPtr<IResultat> DupliquerTableau(const TC& t, const TD&, TC& d, OOT o) override;
  IPtr<IResultat> ModifierPonderationTableau(const TC& t, uint32_t, const TD&, TC& d, OOT o) override;
  IPtr<IResultat> ModifierPonderationT2Tableau(const TC& t, uint32_t, const TD&, TC& d, OOT o) override;
  IPtr<IResultat> ModifierTypologieTableau(const TC& t, uint32_t, const TD&, TC& d, OOT o) override;
  IPtr<IResultat> ModifierSiteTableau(const TC& t, uint32_t, const TD&, TC& d, OOT o) override;
  // The protection methods leave no trace but their name in appels.
  IPtr<IResultat> ModifierProtection(uint32_t, TypeProtectionAcces, const std::string&) override;
  IPtr<IResultat> CreerProtection(const uint32_t&, const TypeGenreAdministre&, const std::string&) override;
  IPtr<IResultat> SupprimerProtectionNumero(const uint32_t&) override;
  IPtr<IResultat> SupprimerProtections(const uint32_t&) override;
  IPtr<IResultat> ModifierMemoTableau(const TC& t, const std::string&, const TD&, TC& d, OOT o) override;
  // Has no output array, so the outcome is read from the result alone.
  IPtr<IResultat> ModifierMatiereTableauPere(const TC& t, uint32_t, OOT o) override;
  // Works on one course: d becomes 100 + c, and c goes into no record.
  IPtr<IResultat> ModifierMatiere(uint32_t c, uint32_t, const TD&, uint32_t& d) override;
  IPtr<IResultat> ModifierDureeTableau(const TC& t, uint32_t, bool, bool, const TD&, TC& d, OOT o) override;
  // d, the second parameter, becomes 100 + c whatever answer was asked for.
  IPtr<IResultat> ModifierPlaceSurDomaine(uint32_t c, uint32_t& d, uint32_t, TypeEtatCours, const TD&, bool, bool, bool,
                                          TypeEnsembleEtatCours, const TD&) override;
  IPtr<IResultat> DepositionnerTableau(const TC& t, TypeEnsembleEtatCours, const TD&, TC& d, OOT o) override;
  IPtr<IResultat> RendreNonPlacableTableau(const TC& t, TC& d, OOT o) override;
  IPtr<IResultat> RendrePlacableTableau(const TC& t, TC& d, OOT o) override;
  IPtr<IResultat> VerrouillerTableau(const TC& t, OOT o) override;
  IPtr<IResultat> DeverrouillerTableau(const TC& t, OOT o) override;
  // Only the first array is recorded; the one passed by value is dropped.
  IPtr<IResultat> RemplacerRessourcesPourTableau(const TC& t, TC& d, uint32_t, TC, const TD&, bool, OOT o) override;
  IPtr<IResultat> AjouterRessourceNumero(uint32_t, uint32_t, const TD&, bool) override;
  IPtr<IResultat> SoustraireRessourceNumero(uint32_t, uint32_t, const TD&, const TD&, uint32_t, bool) override;
  IPtr<IResultat> ModifierEffectifTableau(const TC& t, uint32_t, OOT o) override;
  IPtr<IResultat> ModifierStatusExportVerdaneTableau(const TC& t, TypeStatusExportationVerdane, OOT o) override;
  IPtr<IResultat> ModifierRegroupementDuTableau(const TC& t, uint32_t, OOT o) override;
  IPtr<IResultat> ModifierRespecterPausesTableau(const TC& t, bool, OOT o) override;
  // Leaves its last parameter untouched, as does EnleverUneDisponibilite.
  IPtr<IResultat> AjouterUneDisponibilite(const uint32_t&, const TypeGenreDisponibilite&, const TD&, const uint32_t&,
                                          const uint32_t&, const uint32_t&, const uint32_t&,
                                          TypeResultatModificationDisponibilite&) override;
  // Always sets a, b and c to 1, 2 and 3. The option comes by const reference here but by value in
  // EnleverUneDisponibiliteDuTableau; override ties both to the contract's exact types.
  IPtr<IResultat> AjouterUneDisponibiliteDuTableau(const TC& t, const TypeGenreDisponibilite&, const TD&, const uint32_t&,
                                                   const uint32_t&, const uint32_t&, const uint32_t&, uint32_t& a,
                                                   uint32_t& b, uint32_t& c, const OOT& o) override;
  IPtr<IResultat> AjouterDisponibilite(const uint32_t&, const uint32_t&, const uint32_t&, const TD&,
                                       const TypeGenreDisponibilite&) override;
  IPtr<IResultat> EnleverUneDisponibilite(const uint32_t&, const TypeGenreDisponibilite&, const TD&, const uint32_t&,
                                          const uint32_t&, const uint32_t&, const uint32_t&,
                                          TypeResultatModificationDisponibilite&) override;
  // Always sets a, b and c to 4, 5 and 6, so its counts cannot be mistaken for those of
  // AjouterUneDisponibiliteDuTableau.
  IPtr<IResultat> EnleverUneDisponibiliteDuTableau(const TC& t, const TypeGenreDisponibilite&, const TD&, const uint32_t&,
                                                   const uint32_t&, const uint32_t&, const uint32_t&, uint32_t& a,
                                                   uint32_t& b, uint32_t& c, OOT o) override;
  IPtr<IResultat> EnleverDisponibilite(const uint32_t&, const uint32_t&, const uint32_t&, const TD&,
                                       const TypeGenreDisponibilite&) override;
  IPtr<IResultat> SupprimerDisponibilitesDuGenre(const uint32_t&, const TypeGenreDisponibilite&) override;
  IPtr<IResultat> SupprimerTableau(const TC& t, const TD&, TypeEnsembleEtatCours, OOT o) override;
  IPtr<IResultat> MAJRelationsCoursPourPereNumero(const uint32_t&) override;
  IPtr<IResultat> CompacterTableau(const TC& t, TC& d, OOT o) override;
  // Writes neither of its two output references, so initialise them before calling.
  IPtr<IResultat> Fractionner(const uint32_t&, const TD&, const uint32_t&, uint32_t&, uint32_t&) override;
  IPtr<IResultat> AjouterGroupeDeSalles(const uint32_t&, const uint32_t&, const TD&) override;
  IPtr<IResultat> ModifierProprietesPlacementTableau(const TC& t, const bool&, const TypeMobiliteCours&, OOT o) override;
  IPtr<IResultat> ModifierDomainesTableau(const TC& t, const TD&, const TD&, const TD&, const TD&, const bool&,
                                          const int32_t&, const bool&, const TypeEnsembleEtatCours&, const bool&,
                                          const uint32_t&, const bool&, const bool&, const TD&, TC& d, OOT o) override;
  // n becomes the size of t, even when succes says otherwise.
  IPtr<IResultat> ModifierDomaineRessourceNumeroTableau(const uint32_t&, const TC& t, const TD&, const TD&, const bool&,
                                                        const bool&, const bool&, uint32_t& n, OOT o) override;
  // n becomes 0, on success as on failure.
  IPtr<IResultat> CreerRelationCours(const uint32_t&, const uint32_t&, const TD&, const bool&, uint32_t& n) override;
  IPtr<IResultat> ModifierRelationCours(const uint32_t&, const TD&) override;
  IPtr<IResultat> SupprimerRelationCours(const uint32_t&, const bool&) override;
  IPtr<IResultat> SupprimerRelationCoursCoursEtRessource(const uint32_t&, const uint32_t&) override;
};

}  // namespace vt::essai
