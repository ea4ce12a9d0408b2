// The stand-in's bodies, compiled once for the program's units: made inline,
// its class and its 47 methods were compiled again in every unit using it.

#include "tests/domain/services/ServiceCoursEssai.h"

#include <stdexcept>

namespace vt::essai {

void TServiceCoursEssai::RecenserServices() {
  RecenserService(IServiceCours::IID, Nouveau<TProxyAutoServiceInvocable>());
}

// Works in a fixed order: record, refuse or fail, fill the output, then build the result. A call
// that throws is therefore recorded but leaves sortie unfilled, while a call that returns an error
// result has already filled it. With tableau {1, 2} and succes at 2, sortie gains 101 and 102 and
// the result counts two successes.
IPtr<IResultat> TServiceCoursEssai::Repondre(const char* nom, const TC* tableau, TC* sortie,
                                             TypeOptionOperationTableau option) {
  // Recorded before anything can throw, so a test can count refused and failed calls too.
  appels.push_back(nom);
  // A call without an array leaves the previous one in place. After an array call on {5} and then
  // ModifierMatiere, dernierTableau is still {5}.
  if (tableau) dernierTableau = *tableau;
  // Unlike the array, the option is overwritten on each call: methods that pass none put back
  // OOT_AnnulerSiErreur.
  derniereOption = option;
  // Compares the text, not the pointer, so refuser must be spelled exactly like the literal the
  // method passes. Tested before reponse, so a named method is refused even when reponse asks for
  // a fault.
  if (refuser == nom) throw EResultat(NouvelleErreur("refus"));
  if (reponse == Reponse::Refus) throw EResultat(NouvelleErreur("refus"));
  // A standard exception rather than an EResultat, so the caller's handling of refusals can be
  // told apart from its handling of faults.
  if (reponse == Reponse::Panne) throw std::logic_error("panne");
  // Needs both arrays. Values are appended and sortie is not cleared first, so anything the caller
  // left in it stays in front of the new numbers.
  if (sortie && tableau)
    for (uint32_t n : *tableau) sortie->push_back(100 + n);
  // Comes after the filling on purpose of order: a caller that reads the output without checking
  // the result would see plausible numbers such as 101.
  if (reponse == Reponse::Erreur) return NouvelleErreur("erreur");
  // A null result is a plain success with nothing counted, which is the default since succes
  // starts at 0.
  if (succes == 0) return nullptr;
  auto* r = Nouveau<TResultatOperationTableau>(false, false, nullptr);
  // The count comes from succes alone, not from the array's length: three courses with succes at 2
  // still give 2. A negative value runs no turn and yields a result object with no success
  // counted.
  for (int32_t i = 0; i < succes; ++i) r->CompterSucces();
  return AdopterResultat(r);
}

// Records r, the TC argument, as the last array, though this is not one of the array methods. No
// option is passed, so derniereOption becomes OOT_AnnulerSiErreur.
IPtr<IResultat> TServiceCoursEssai::Creer(uint32_t, uint32_t, const TC& r, const TDomaineDynArray&, bool, const TD&,
                                          const TD&, int32_t, bool, bool, uint32_t& cree) {
  // Set before Repondre, which may throw, so the caller's variable is defined on every path. The
  // number stays 0 even on success.
  cree = 0;
  return Repondre("Creer", &r);
}

// Pattern of the methods with an array in and an array out: the literal is the name that appels
// and refuser use, t is recorded, d receives 100 + each number, and o is kept. The other arguments
// are dropped, so a test cannot check them here.
IPtr<IResultat> TServiceCoursEssai::DupliquerTableau(const TC& t, const TD&, TC& d, OOT o) {
  return Repondre("DupliquerTableau", &t, &d, o);
}

IPtr<IResultat> TServiceCoursEssai::ModifierPonderationTableau(const TC& t, uint32_t, const TD&, TC& d, OOT o) {
  return Repondre("ModifierPonderationTableau", &t, &d, o);
}

IPtr<IResultat> TServiceCoursEssai::ModifierPonderationT2Tableau(const TC& t, uint32_t, const TD&, TC& d, OOT o) {
  return Repondre("ModifierPonderationT2Tableau", &t, &d, o);
}

IPtr<IResultat> TServiceCoursEssai::ModifierTypologieTableau(const TC& t, uint32_t, const TD&, TC& d, OOT o) {
  return Repondre("ModifierTypologieTableau", &t, &d, o);
}

IPtr<IResultat> TServiceCoursEssai::ModifierSiteTableau(const TC& t, uint32_t, const TD&, TC& d, OOT o) {
  return Repondre("ModifierSiteTableau", &t, &d, o);
}

// No array and no option reach Repondre, so only the name is recorded and the numbers given are
// lost to the test.
IPtr<IResultat> TServiceCoursEssai::ModifierProtection(uint32_t, TypeProtectionAcces, const std::string&) {
  return Repondre("ModifierProtection");
}

IPtr<IResultat> TServiceCoursEssai::CreerProtection(const uint32_t&, const TypeGenreAdministre&, const std::string&) {
  return Repondre("CreerProtection");
}

IPtr<IResultat> TServiceCoursEssai::SupprimerProtectionNumero(const uint32_t&) {
  return Repondre("SupprimerProtectionNumero");
}

IPtr<IResultat> TServiceCoursEssai::SupprimerProtections(const uint32_t&) { return Repondre("SupprimerProtections"); }

IPtr<IResultat> TServiceCoursEssai::ModifierMemoTableau(const TC& t, const std::string&, const TD&, TC& d, OOT o) {
  return Repondre("ModifierMemoTableau", &t, &d, o);
}

// The contract has no output array here. The explicit nullptr keeps o in the fourth place, where
// Repondre reads the option.
IPtr<IResultat> TServiceCoursEssai::ModifierMatiereTableauPere(const TC& t, uint32_t, OOT o) {
  return Repondre("ModifierMatiereTableauPere", &t, nullptr, o);
}

// The course number c is not recorded in dernierTableau; it can be checked only through d.
IPtr<IResultat> TServiceCoursEssai::ModifierMatiere(uint32_t c, uint32_t, const TD&, uint32_t& d) {
  // Written before Repondre, so d holds 100 + c even when the call is refused or answers an error.
  // With c = 2 under Reponse::Refus, d is 102, yet the wrapper is expected to answer 0.
  d = 100 + c;
  return Repondre("ModifierMatiere");
}

IPtr<IResultat> TServiceCoursEssai::ModifierDureeTableau(const TC& t, uint32_t, bool, bool, const TD&, TC& d, OOT o) {
  return Repondre("ModifierDureeTableau", &t, &d, o);
}

// The output d is the second parameter here, not the last, and the next unnamed number has the
// same base type, so take care with the order when changing the signature.
IPtr<IResultat> TServiceCoursEssai::ModifierPlaceSurDomaine(uint32_t c, uint32_t& d, uint32_t, TypeEtatCours, const TD&,
                                                            bool, bool, bool, TypeEnsembleEtatCours, const TD&) {
  // Set ahead of the answer, as in ModifierMatiere: course 4 gives 104 even if the result is then
  // an error.
  d = 100 + c;
  return Repondre("ModifierPlaceSurDomaine");
}

IPtr<IResultat> TServiceCoursEssai::DepositionnerTableau(const TC& t, TypeEnsembleEtatCours, const TD&, TC& d, OOT o) {
  return Repondre("DepositionnerTableau", &t, &d, o);
}

IPtr<IResultat> TServiceCoursEssai::RendreNonPlacableTableau(const TC& t, TC& d, OOT o) {
  return Repondre("RendreNonPlacableTableau", &t, &d, o);
}

IPtr<IResultat> TServiceCoursEssai::RendrePlacableTableau(const TC& t, TC& d, OOT o) {
  return Repondre("RendrePlacableTableau", &t, &d, o);
}

// With no output, a caller learns the outcome only from the result: its success count, an error,
// or an exception.
IPtr<IResultat> TServiceCoursEssai::VerrouillerTableau(const TC& t, OOT o) {
  return Repondre("VerrouillerTableau", &t, nullptr, o);
}

IPtr<IResultat> TServiceCoursEssai::DeverrouillerTableau(const TC& t, OOT o) {
  return Repondre("DeverrouillerTableau", &t, nullptr, o);
}

// Two arrays come in, but only t is recorded and echoed into d. The one passed by value is
// ignored.
IPtr<IResultat> TServiceCoursEssai::RemplacerRessourcesPourTableau(const TC& t, TC& d, uint32_t, TC, const TD&, bool,
                                                                   OOT o) {
  return Repondre("RemplacerRessourcesPourTableau", &t, &d, o);
}

IPtr<IResultat> TServiceCoursEssai::AjouterRessourceNumero(uint32_t, uint32_t, const TD&, bool) {
  return Repondre("AjouterRessourceNumero");
}

IPtr<IResultat> TServiceCoursEssai::SoustraireRessourceNumero(uint32_t, uint32_t, const TD&, const TD&, uint32_t,
                                                              bool) {
  return Repondre("SoustraireRessourceNumero");
}

// The new value is not kept; a test can check the courses and the option, not what was to be set.
IPtr<IResultat> TServiceCoursEssai::ModifierEffectifTableau(const TC& t, uint32_t, OOT o) {
  return Repondre("ModifierEffectifTableau", &t, nullptr, o);
}

IPtr<IResultat> TServiceCoursEssai::ModifierStatusExportVerdaneTableau(const TC& t, TypeStatusExportationVerdane,
                                                                       OOT o) {
  return Repondre("ModifierStatusExportVerdaneTableau", &t, nullptr, o);
}

IPtr<IResultat> TServiceCoursEssai::ModifierRegroupementDuTableau(const TC& t, uint32_t, OOT o) {
  return Repondre("ModifierRegroupementDuTableau", &t, nullptr, o);
}

IPtr<IResultat> TServiceCoursEssai::ModifierRespecterPausesTableau(const TC& t, bool, OOT o) {
  return Repondre("ModifierRespecterPausesTableau", &t, nullptr, o);
}

// The last reference is left as the caller passed it, whatever the answer.
IPtr<IResultat> TServiceCoursEssai::AjouterUneDisponibilite(const uint32_t&, const TypeGenreDisponibilite&, const TD&,
                                                            const uint32_t&, const uint32_t&, const uint32_t&,
                                                            const uint32_t&, TypeResultatModificationDisponibilite&) {
  return Repondre("AjouterUneDisponibilite");
}

// Gives its three counts fixed values that do not depend on t, on succes or on the answer asked
// for.
IPtr<IResultat> TServiceCoursEssai::AjouterUneDisponibiliteDuTableau(const TC& t, const TypeGenreDisponibilite&,
                                                                     const TD&, const uint32_t&, const uint32_t&,
                                                                     const uint32_t&, const uint32_t&, uint32_t& a,
                                                                     uint32_t& b, uint32_t& c, const OOT& o) {
  // Three different values, so counts read back in the wrong order show up. They are set before
  // Repondre and thus remain even if it throws.
  a = 1, b = 2, c = 3;
  return Repondre("AjouterUneDisponibiliteDuTableau", &t, nullptr, o);
}

IPtr<IResultat> TServiceCoursEssai::AjouterDisponibilite(const uint32_t&, const uint32_t&, const uint32_t&, const TD&,
                                                         const TypeGenreDisponibilite&) {
  return Repondre("AjouterDisponibilite");
}

IPtr<IResultat> TServiceCoursEssai::EnleverUneDisponibilite(const uint32_t&, const TypeGenreDisponibilite&, const TD&,
                                                            const uint32_t&, const uint32_t&, const uint32_t&,
                                                            const uint32_t&, TypeResultatModificationDisponibilite&) {
  return Repondre("EnleverUneDisponibilite");
}

IPtr<IResultat> TServiceCoursEssai::EnleverUneDisponibiliteDuTableau(const TC& t, const TypeGenreDisponibilite&,
                                                                     const TD&, const uint32_t&, const uint32_t&,
                                                                     const uint32_t&, const uint32_t&, uint32_t& a,
                                                                     uint32_t& b, uint32_t& c, OOT o) {
  // Differs from the values of AjouterUneDisponibiliteDuTableau, so calling the wrong one of the
  // pair shows too. The test reads them back as the digits 456.
  a = 4, b = 5, c = 6;
  return Repondre("EnleverUneDisponibiliteDuTableau", &t, nullptr, o);
}

IPtr<IResultat> TServiceCoursEssai::EnleverDisponibilite(const uint32_t&, const uint32_t&, const uint32_t&, const TD&,
                                                         const TypeGenreDisponibilite&) {
  return Repondre("EnleverDisponibilite");
}

IPtr<IResultat> TServiceCoursEssai::SupprimerDisponibilitesDuGenre(const uint32_t&, const TypeGenreDisponibilite&) {
  return Repondre("SupprimerDisponibilitesDuGenre");
}

IPtr<IResultat> TServiceCoursEssai::SupprimerTableau(const TC& t, const TD&, TypeEnsembleEtatCours, OOT o) {
  return Repondre("SupprimerTableau", &t, nullptr, o);
}

IPtr<IResultat> TServiceCoursEssai::MAJRelationsCoursPourPereNumero(const uint32_t&) {
  return Repondre("MAJRelationsCoursPourPereNumero");
}

IPtr<IResultat> TServiceCoursEssai::CompacterTableau(const TC& t, TC& d, OOT o) {
  return Repondre("CompacterTableau", &t, &d, o);
}

// Neither of the two non-const references is written, so the caller keeps the values it put there.
IPtr<IResultat> TServiceCoursEssai::Fractionner(const uint32_t&, const TD&, const uint32_t&, uint32_t&, uint32_t&) {
  return Repondre("Fractionner");
}

IPtr<IResultat> TServiceCoursEssai::AjouterGroupeDeSalles(const uint32_t&, const uint32_t&, const TD&) {
  return Repondre("AjouterGroupeDeSalles");
}

IPtr<IResultat> TServiceCoursEssai::ModifierProprietesPlacementTableau(const TC& t, const bool&,
                                                                       const TypeMobiliteCours&, OOT o) {
  return Repondre("ModifierProprietesPlacementTableau", &t, nullptr, o);
}

// Of the long list only t, d and o matter here. The wrapper's own shortcut, no call when all the
// weeks are empty, is seen by appels staying empty.
IPtr<IResultat> TServiceCoursEssai::ModifierDomainesTableau(const TC& t, const TD&, const TD&, const TD&, const TD&,
                                                            const bool&, const int32_t&, const bool&,
                                                            const TypeEnsembleEtatCours&, const bool&, const uint32_t&,
                                                            const bool&, const bool&, const TD&, TC& d, OOT o) {
  return Repondre("ModifierDomainesTableau", &t, &d, o);
}

// Here the array is the second parameter, after a number that is not recorded.
IPtr<IResultat> TServiceCoursEssai::ModifierDomaineRessourceNumeroTableau(const uint32_t&, const TC& t, const TD&,
                                                                          const TD&, const bool&, const bool&,
                                                                          const bool&, uint32_t& n, OOT o) {
  // Reports every entry as handled, independently of succes: an array of two courses gives 2. Like
  // the other scalar outputs it is set before any exception can leave Repondre.
  n = uint32_t(t.size());
  return Repondre("ModifierDomaineRessourceNumeroTableau", &t, nullptr, o);
}

// Neither of the two numbers given is recorded, so a test sees only that the call took place and
// how it was answered.
IPtr<IResultat> TServiceCoursEssai::CreerRelationCours(const uint32_t&, const uint32_t&, const TD&, const bool&,
                                                       uint32_t& n) {
  // Stays 0 even on success, so this output cannot serve to tell success from failure.
  n = 0;
  return Repondre("CreerRelationCours");
}

IPtr<IResultat> TServiceCoursEssai::ModifierRelationCours(const uint32_t&, const TD&) {
  return Repondre("ModifierRelationCours");
}

IPtr<IResultat> TServiceCoursEssai::SupprimerRelationCours(const uint32_t&, const bool&) {
  return Repondre("SupprimerRelationCours");
}

IPtr<IResultat> TServiceCoursEssai::SupprimerRelationCoursCoursEtRessource(const uint32_t&, const uint32_t&) {
  return Repondre("SupprimerRelationCoursCoursEtRessource");
}

}  // namespace vt::essai
