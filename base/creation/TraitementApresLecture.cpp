/*
 * Brings a base that has just been read up to date by running a fixed sequence of steps, many of
 * them gated by the file's version, the conversion state or the configuration. The work is done by
 * ports kept in one shared table, which other layers fill beforehand, and an empty port is passed
 * over. Two results come out separately: the repaired courses go back to the caller, while the
 * base's own modified mark is decided at the very end. The processing is reached through the
 * base's providers, once it has been registered there.
 */
#include "base/creation/TraitementApresLecture.h"

#include <algorithm>

#include "base/parametres/ParametresConfiguration.h"
#include "base/product/SupNetBase.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "foundation/services/Version.h"

namespace vt {

namespace {

VT_INSTANCE_STATIQUE(PortsApresLecture, TPortsTraitementApresLecture)

template <class F, class... A>
auto Appeler(const F& port, A&&... arguments) {
  using R = decltype(port(std::forward<A>(arguments)...));
  if constexpr (std::is_void_v<R>) {
    if (port) port(std::forward<A>(arguments)...);
  } else {
    // An empty port answers with a default value, false for a bool, so a caller testing the result
    // sees a step that changed nothing.
    return port ? port(std::forward<A>(arguments)...) : R{};
  }
}

}  // namespace

// Replaces the whole table: ports filled earlier through PortsTraitementApresLecture are lost, so
// this comes before the layers add theirs.
void InstallerPortsTraitementApresLecture(TPortsTraitementApresLecture ports) { PortsApresLecture() = std::move(ports); }
TPortsTraitementApresLecture& PortsTraitementApresLecture() { return PortsApresLecture(); }

void TraiterBaseApresLecture(TSupNetBase& base, bool& modifiee, std::vector<uint32_t>& coursRepares) {
  const TPortsTraitementApresLecture& p = PortsApresLecture();
  const TypeVersion version = base.VersionFichier();
  auto avant = [&](std::initializer_list<uint32_t> v) { return EstAnterieureA(version, v); };
  const bool conversion = base.EstDansEtat(EB_ConstructionNouvelle);
  TParametresConfiguration* configuration = ParametresConfigurationDe(&base);
  modifiee = false;
  coursRepares.clear();
  // What the steps write to bring the derived data in line (head counts,
  // availabilities of TD groups and options, calendars, the default
  // documents) is written again at every read: it leaves the session as the
  // read left it, and "Quitter" right after an open asks nothing. Only the
  // steps that change what the planner keeps ask for a save.
  const bool dejaModifiee = base.EstModifie();
  bool aEnregistrer = false;

  std::string texte = TraitementApresLecture_SupFichiLectureDe.Texte();
  if (base.EstDansEtat(EB_Convertie)) texte += " " + TraitementApresLecture_SupFichiPeutEtreLong.Texte();
  Patienter(texte, [&] {
    Appeler(p.ReinitialiserPlacement, base);
    if (Appeler(p.SupprimerRelationsFamilleZero, base)) aEnregistrer = true;
    if (avant({6, 0, 6})) Appeler(p.EtendreFamillesClassesAuxEleves, base);
    Appeler(p.SupprimerDisponibilitesTDOptions, base);
    try {
      Appeler(p.MettreAJourEffectifsGroupes, base);
    } catch (...) {
      // The headcounts are computed again on the next change.
    }
    // Comes before the switch to yearly figures, which tests the activation set here.
    if (avant({5, 0, 99}) && configuration && Appeler(p.FamilleCFAExiste, base)) configuration->ModifierActivationCFA(true);
    if (conversion && Appeler(p.SupprimerDisponibilitesSansProprietaire, base)) aEnregistrer = true;
    if (configuration && configuration->ActivationCFA() && Appeler(p.PasserStatutsEnAnnuel, base)) aEnregistrer = true;
    if (Appeler(p.CorrigerPlacesCours, base, conversion)) aEnregistrer = true;
    if (avant({4, 0, 99})) Appeler(p.ConvertirRelationsEnLiensParties, base);
    if (avant({5, 0, 1})) Appeler(p.ConvertirAppartenanceEleves, base);
    if (avant({5, 0, 1})) Appeler(p.ConvertirApportsEnApportsDeModule, base);
    // The port is tested directly: through Appeler, an empty one would answer false and turn the
    // setting off instead of leaving it alone.
    if (avant({5, 0, 6}) && configuration && p.ModulesOuCursusExistent)
      configuration->ModifierModulesEtCursusActives(p.ModulesOuCursusExistent(base));
    if (avant({7, 0, 7}) && p.VerifierAvecReparation) {
      std::vector<uint32_t> repares;
      if (p.VerifierAvecReparation(base, repares)) {
        Appeler(p.EcrireInfosVerification, base);
        // unique drops only adjacent duplicates, hence the sort first: 7, 3, 7 becomes 3, 7.
        std::sort(repares.begin(), repares.end());
        repares.erase(std::unique(repares.begin(), repares.end()), repares.end());
        if (!repares.empty()) modifiee = true;
        coursRepares = std::move(repares);
      }
    }
    Appeler(p.RemplirCalendriers, base);
    // Both bounds matter: a 6.0.4 file is repaired, a 6.0.6 one is not.
    if (!EstAnterieureOuEgaleA(version, {6, 0, 3, 1}) && avant({6, 0, 6})) Appeler(p.ReparerCoursFilsMobiles, base);
    if (avant({7, 0}) && Appeler(p.LiensClassesIncoherents, base))
      AfficherBoiteDeDialogue(true, TraitementApresLecture_SupFichiIncoherencesLiensEnFonctionDesEleves.Texte(),
                              std::string(), false, 0, 0, 0, nullptr, BD_OK, GB_Information);
    if (avant({4, 0, 3}) && configuration && configuration->OldEffectifDesCoursCalcule())
      Appeler(p.RecalculerEffectifsCours, base);
    Appeler(p.PreparerEtatTravail, base);
    Appeler(p.CreerDocumentsParDefaut, base);
  });
  if (conversion) Appeler(p.CompacterCoursApresConversion, base);
  // Set last, so that it overrides any mark the steps left; a base already modified on entry stays
  // modified.
  if (aEnregistrer || dejaModifiee) base.MarquerModifie();
  else base.MarquerEnregistre();
}

void EnregistrerTraitementApresLecture() {
  // Starts from the providers already installed, so that putting the set back changes this one
  // entry and keeps the others.
  TypeFournisseursBase fournisseurs = FournisseursBase();
  fournisseurs.TraiterApresLecture = &TraiterBaseApresLecture;
  InstallerFournisseursBase(std::move(fournisseurs));
}

}  // namespace vt
