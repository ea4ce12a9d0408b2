/*
 * Keeps one base's configuration values: mode switches, the HTML site's file name, journal
 * retention, a pair of days and the SMS prefix. Values come in by three ways: Initialiser sets
 * defaults, LireNom reads the binary stream, and the setters change one value under the change
 * rule. A setter's kind number lets AppliquerModification replay its command through that same
 * setter. For SQL, StructureSQL declares the columns and RemplirLigneSQL fills them by name. The
 * effects of the CFA mode on other data go through installed ports, each tested before it is
 * called.
 */
#include "base/parametres/ParametresConfiguration.h"

#include <cmath>

#include "base/parametres/ModificationParametres.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/DossiersApplication.h"

namespace vt {

namespace {

// These numbers travel in the queued commands and choose the setter in AppliquerModification.
// Renumbering one would send a command queued under the old number to another setter, so a new
// kind takes the next free number.
enum : int32_t {
  GenreLiens = 0,
  GenreModules = 1,
  GenreSuiviHTML = 2,
  GenreCFA = 3,
  GenreNomEtablissement = 4,
  GenreFichierHTML = 5,
  GenreGestionParEleves = 6,
  GenreGestionEffectif = 7,
  GenreConserverTrace = 8,
  GenreJoursJournaux = 9,
  GenreIndicatifSMS = 10
};

VT_INSTANCE_STATIQUE(PortsParametresConfiguration, TPortsConfiguration)

size_t DebutNom(const std::string& nom) {
  // Accepts both separators, whichever comes last. "a/b\c.htm" gives 4, the index of "c"; a name
  // with no separator gives 0, and one ending in a separator gives the string's length.
  const size_t separateur = nom.find_last_of("/\\");
  return separateur == std::string::npos ? 0 : separateur + 1;
}

}  // namespace

// Replaces the whole set of ports: a member left empty in the argument ends up empty here, even if
// it was filled before. To change one port, start from a copy of PortsConfiguration().
void InstallerPortsConfiguration(TPortsConfiguration ports) { PortsParametresConfiguration() = std::move(ports); }

// ---- Full file names -------------------------------------------------------------------------

std::string TNomFichierComplet::Extension() const {
  const size_t point = Nom.find_last_of('.');
  // A dot before the last separator belongs to a folder: in "site.v2/index" the dot is at 4 and
  // the name starts at 8, so the extension is empty. The dot is kept in the result: "index.htm"
  // gives ".htm".
  if (point == std::string::npos || point < DebutNom(Nom)) return {};
  return Nom.substr(point);
}

std::string TNomFichierCompletHTML::Dossier() const {
  const size_t debut = DebutNom(Nom);
  // The separator itself is dropped: "site/index.htm" has its name at 5, so the first 4
  // characters, "site", are returned. A bare file name has no folder and gives an empty string.
  return debut == 0 ? std::string() : Nom.substr(0, debut - 1);
}

std::string TNomFichierCompletHTML::NomParDefaut(const std::string& nomFichierBase) {
  // The base's name becomes the site's folder: "bases/Lycee .abc" is cut to "Lycee .abc", then
  // "Lycee ", then "Lycee". The extension must go before the trailing spaces, which are not at the
  // end until then.
  std::string nom = nomFichierBase.substr(DebutNom(nomFichierBase));
  const size_t point = nom.find_last_of('.');
  if (point != std::string::npos) nom.erase(point);
  while (!nom.empty() && nom.back() == ' ') nom.pop_back();
  // The site is written by the user: it lives in the user's data folder.
  return RepertoireDonneesUtilisateur() + "Dossier_HTML/" + nom + "/index.htm";
}

// ---- The set ---------------------------------------------------------------------------------

TParametresConfiguration::TParametresConfiguration(TNetBase* base)
    : TParametresBaseVT(NomParametresConfiguration, base) {}

// Stores straight into the fields, so defaults are neither kept for rollback nor signalled as a
// change.
void TParametresConfiguration::Initialiser() {
  lienSelonAutresClasses_ = modulesEtCursusActives_ = suiviModificationPageHTML_ = activationCFA_ = false;
  nomEtablissementSPR_.clear();
  // The default site name comes from the application's base 0, which may differ from the Base this
  // set belongs to; with no such base, an empty file name is used.
  TNetBase* base0 = NetBaseApplication(0);
  nomFichierCompletHTML_.Nom = TNomFichierCompletHTML::NomParDefaut(base0 ? base0->NomFichier() : std::string());
  conserverTrace_ = false;
  joursConservationJournaux_ = 5;
  oldEffectifDesCoursCalcule_ = true;
  gestionParEleves_ = gestionEffectifSaisi_ = true;
  indicatifSMSDefaut_ = "+33";
  // The floor drops the fraction: 45000.75 gives 45000. Both days therefore start on the same
  // whole number.
  premierJourFormateurs_ = dernierJourFormateurs_ = uint32_t(std::floor(Maintenant()));
  drapeauConserve_ = false;
}

// The conversion named last must agree with the type AppliquerModification looks up for the same
// kind, here Booleen with ChercherBooleen; otherwise a replayed command would not find its value.
VT_MODIFIER_PARAMETRE(TParametresConfiguration, ModifierLiensSelonAutresClasses, bool, lienSelonAutresClasses_, GenreLiens, Booleen)
VT_MODIFIER_PARAMETRE(TParametresConfiguration, ModifierModulesEtCursusActives, bool, modulesEtCursusActives_, GenreModules, Booleen)
VT_MODIFIER_PARAMETRE(TParametresConfiguration, ModifierSuiviModificationPageHTML, bool, suiviModificationPageHTML_, GenreSuiviHTML, Booleen)
void TParametresConfiguration::ModifierActivationCFA(bool v) {
  // Leaving here on an equal value also spares the families and the occupation rates from being
  // redone.
  if (v == activationCFA_) return;
  // The families follow the mode on a loaded base; a base being read gets
  // them as they were saved.
  const bool chargee = Base && Base->EstDansEtat(EB_FichiersLus) && !Base->EstDansEtat(EB_LectureFichiers);
  // Must precede the store, so that an open transaction keeps the old mode for its rollback.
  SauvegarderPourAnnulation();
  activationCFA_ = v;
  // Runs once the new mode is stored and before the command is signalled.
  if (chargee && PortsParametresConfiguration().PreparerFamillesCFA) PortsParametresConfiguration().PreparerFamillesCFA(Base, v);
  TDictionnaireParametres valeurs;
  AjouterParametre(valeurs, ParametreBooleen(v, ""));
  parametres::Signaler(*this, GenreCFA, valeurs);
  // Comes last, so the rates are computed with the new mode and the prepared families in place.
  if (chargee && PortsParametresConfiguration().RecalculerTauxOccupation)
    PortsParametresConfiguration().RecalculerTauxOccupation(ParametresConfiguration_RS_CalculTauxOccupation.Texte());
}
VT_MODIFIER_PARAMETRE(TParametresConfiguration, ModifierNomEtablissement, const std::string&, nomEtablissementSPR_, GenreNomEtablissement, Chaine)
VT_MODIFIER_PARAMETRE(TParametresConfiguration, ModifierFichierHTML, const std::string&, nomFichierCompletHTML_.Nom, GenreFichierHTML, Chaine)
VT_MODIFIER_PARAMETRE(TParametresConfiguration, ModifierGestionParEleves, bool, gestionParEleves_, GenreGestionParEleves, Booleen)
VT_MODIFIER_PARAMETRE(TParametresConfiguration, ModifierGestionEffectifSaisi, bool, gestionEffectifSaisi_, GenreGestionEffectif, Booleen)
VT_MODIFIER_PARAMETRE(TParametresConfiguration, ModifierConserverTrace, bool, conserverTrace_, GenreConserverTrace, Booleen)
VT_MODIFIER_PARAMETRE(TParametresConfiguration, ModifierJoursConservationJournaux, uint32_t, joursConservationJournaux_, GenreJoursJournaux, Cardinal)
VT_MODIFIER_PARAMETRE(TParametresConfiguration, ModifierIndicatifSMSDefaut, const std::string&, indicatifSMSDefaut_, GenreIndicatifSMS, Chaine)

void TParametresConfiguration::ModifierDatesFormateurs(uint32_t premier, uint32_t dernier) {
  // The days are compared and stored as a pair: changing both makes one saved state and one
  // signal, and a difference in either is enough.
  if (premier == premierJourFormateurs_ && dernier == dernierJourFormateurs_) return;
  SauvegarderPourAnnulation();
  premierJourFormateurs_ = premier;
  dernierJourFormateurs_ = dernier;
  SignalerModification();
}

// Replays a command. The empty key finds the value because the setters queue it unnamed. A missing
// value or an unknown code changes nothing, and a value already held stops in the setter.
void TParametresConfiguration::AppliquerModification(int32_t code, const TDictionnaireParametres& p) {
  bool b = false;
  uint32_t c = 0;
  std::string s;
  switch (code) {
    case GenreLiens: if (p.ChercherBooleen("", b)) ModifierLiensSelonAutresClasses(b); break;
    case GenreModules: if (p.ChercherBooleen("", b)) ModifierModulesEtCursusActives(b); break;
    case GenreSuiviHTML: if (p.ChercherBooleen("", b)) ModifierSuiviModificationPageHTML(b); break;
    case GenreCFA: if (p.ChercherBooleen("", b)) ModifierActivationCFA(b); break;
    case GenreNomEtablissement: if (p.ChercherChaine("", s)) ModifierNomEtablissement(s); break;
    case GenreFichierHTML: if (p.ChercherChaine("", s)) ModifierFichierHTML(s); break;
    case GenreGestionParEleves: if (p.ChercherBooleen("", b)) ModifierGestionParEleves(b); break;
    case GenreGestionEffectif: if (p.ChercherBooleen("", b)) ModifierGestionEffectifSaisi(b); break;
    case GenreConserverTrace: if (p.ChercherBooleen("", b)) ModifierConserverTrace(b); break;
    case GenreJoursJournaux: if (p.ChercherCardinal("", c)) ModifierJoursConservationJournaux(c); break;
    case GenreIndicatifSMS: if (p.ChercherChaine("", s)) ModifierIndicatifSMSDefaut(s); break;
    default: break;
  }
}

// The fields carry no names in the stream: their order is the format, and LireNom must follow it
// exactly. A new field goes at the end, with a version test on the reading side.
void TParametresConfiguration::EcrireNom(IFormatter* f) {
  TParametresBaseVT::EcrireNom(f);
  f->EcrireBoolean(lienSelonAutresClasses_);
  f->EcrireBoolean(modulesEtCursusActives_);
  f->EcrireBoolean(suiviModificationPageHTML_);
  f->EcrireBoolean(activationCFA_);
  f->EcrireString(nomFichierCompletHTML_.Nom);
  f->EcrireBoolean(gestionParEleves_);
  f->EcrireBoolean(gestionEffectifSaisi_);
  f->EcrireBoolean(conserverTrace_);
  f->EcrireCardinal(joursConservationJournaux_);
  f->EcrireCardinal(premierJourFormateurs_);
  f->EcrireCardinal(dernierJourFormateurs_);
  f->EcrireString(indicatifSMSDefaut_);
  f->EcrireBoolean(drapeauConserve_);
}

// Stores into the fields without the setters, so loading signals no change. A value that stops
// short raises the read error, and the fields read before it keep their new values.
void TParametresConfiguration::LireNom(IFormatter* f) {
  using namespace parametres;
  TParametresBaseVT::LireNom(f);
  lienSelonAutresClasses_ = LireBooleen(f);
  modulesEtCursusActives_ = LireBooleen(f);
  suiviModificationPageHTML_ = LireBooleen(f);
  activationCFA_ = LireBooleen(f);
  nomFichierCompletHTML_.Nom = LireChaine(f);
  gestionParEleves_ = LireBooleen(f);
  gestionEffectifSaisi_ = LireBooleen(f);
  conserverTrace_ = LireBooleen(f);
  joursConservationJournaux_ = LireCardinal(f);
  premierJourFormateurs_ = LireCardinal(f);
  dernierJourFormateurs_ = LireCardinal(f);
  const TypeVersion version = Base ? Base->VersionFichier() : TypeVersion{};
  // Reading a field the file lacks would consume the bytes that follow. A 7.0.1 file has neither
  // of the last two fields, 7.0.6 has the prefix only, and 7.0.7 has both; an absent one keeps the
  // value the set already held.
  if (!EstAnterieureA(version, {7, 0, 2})) indicatifSMSDefaut_ = LireChaine(f);
  if (!EstAnterieureA(version, {7, 0, 7})) drapeauConserve_ = LireBooleen(f);
}

// Each name here must match the one in RemplirLigneSQL letter for letter, since a name the row
// lacks is skipped there without an error.
bool TParametresConfiguration::StructureSQL(TStructureTable& s) {
  s.Nom = "VLT_PARAMETRESBASES_CONFIG";
  for (const char* nom : {"LIENSELONAUTRESCLASSES", "MODULESETCURSUSACTIVES", "SUIVIMODIFICATIONPAGEHTML", "ACTIVATIONCFA"})
    s.AjouterChamp(Nouveau<TStructureChampBoolean>(nom));
  s.AjouterChamp(Nouveau<TStructureChampChaine>("NOMETABLISSEMENTSPR", 255));
  s.AjouterChamp(Nouveau<TStructureChampChaine>("NOMFICHIERCOMPLETHTML", 255));
  s.AjouterChamp(Nouveau<TStructureChampBoolean>("CONSERVERTRACE"));
  s.AjouterChamp(Nouveau<TStructureChampCardinal>("JOURSCONSERVATIONJOURNAUX"));
  s.AjouterChamp(Nouveau<TStructureChampBoolean>("OLDEFFECTIFDESCOURSCALCULE"));
  s.AjouterChamp(Nouveau<TStructureChampCardinal>("PREMIERJOURFORMATEURS"));
  s.AjouterChamp(Nouveau<TStructureChampCardinal>("DERNIERJOURFORMATEURS"));
  s.AjouterChamp(Nouveau<TStructureChampBoolean>("GESTIONPARELEVES"));
  s.AjouterChamp(Nouveau<TStructureChampBoolean>("GESTIONEFFECTIFSAISI"));
  s.AjouterChamp(Nouveau<TStructureChampChaine>("INDICATIFSMSDEFAUT", 50));
  s.AjouterChamp(Nouveau<TStructureChampBoolean>("DRAPEAUCONSERVE"));
  return true;
}

// The row number is ignored: the values are the same whatever row is asked for.
void TParametresConfiguration::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t) {
  using parametres::Colonne;
  auto booleen = [&](const char* nom, bool v) { Colonne(ligne, nom, [&](TStructureChamp& c) { c.DefinirBooleen(v); }); };
  auto cardinal = [&](const char* nom, uint32_t v) { Colonne(ligne, nom, [&](TStructureChamp& c) { c.DefinirCardinal(v); }); };
  auto chaine = [&](const char* nom, const std::string& v) { Colonne(ligne, nom, [&](TStructureChamp& c) { c.DefinirChaine(v); }); };
  booleen("LIENSELONAUTRESCLASSES", lienSelonAutresClasses_);
  booleen("MODULESETCURSUSACTIVES", modulesEtCursusActives_);
  booleen("SUIVIMODIFICATIONPAGEHTML", suiviModificationPageHTML_);
  booleen("ACTIVATIONCFA", activationCFA_);
  chaine("NOMETABLISSEMENTSPR", nomEtablissementSPR_);
  chaine("NOMFICHIERCOMPLETHTML", nomFichierCompletHTML_.Nom);
  booleen("CONSERVERTRACE", conserverTrace_);
  cardinal("JOURSCONSERVATIONJOURNAUX", joursConservationJournaux_);
  booleen("OLDEFFECTIFDESCOURSCALCULE", oldEffectifDesCoursCalcule_);
  cardinal("PREMIERJOURFORMATEURS", premierJourFormateurs_);
  cardinal("DERNIERJOURFORMATEURS", dernierJourFormateurs_);
  booleen("GESTIONPARELEVES", gestionParEleves_);
  booleen("GESTIONEFFECTIFSAISI", gestionEffectifSaisi_);
  chaine("INDICATIFSMSDEFAUT", indicatifSMSDefaut_);
  booleen("DRAPEAUCONSERVE", drapeauConserve_);
}

// Gives null for a null base, a base without a parameter dictionary, or a set of another type
// under that name, so callers must test the result.
TParametresConfiguration* ParametresConfigurationDe(TNetBase* base) {
  if (!base || !base->DictionnaireParametres()) return nullptr;
  return dynamic_cast<TParametresConfiguration*>(
      base->DictionnaireParametres()->Parametres(NomParametresConfiguration));
}

const TPortsConfiguration& PortsConfiguration() { return PortsParametresConfiguration(); }

}  // namespace vt
