/*
 * Holds a base's settings for scheduled tasks (exports, imports, backups, archiving) and gives
 * them defaults, a stored form, journalled changes and an SQL row. A setter for a whole record
 * compares the new record with the stored one, saves the undo state, stores it and journals the
 * values that differ; AppliquerModification replays such a command through the same setters. The
 * single-user automatic backup is changed field by field, without a journal. Field lists shared by
 * comparison and replay, and a column list shared by SQL description and row, keep each pair in
 * step. The end of the file checks export paths, declares the debug options and registers the
 * parameter set.
 */
#include "domain/ParametresTaches.h"

#include <cmath>
#include <filesystem>
#include <type_traits>

#include "base/creation/ParametrageCreation.h"
#include "base/parametres/ModificationParametres.h"
#include "base/product/RegistresProduit.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBase.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/Version.h"
#include "foundation/text/Format.h"

namespace vt {

namespace fs = std::filesystem;

namespace {

// The kind under which a record's changes are journalled, which comes back as the code in
// AppliquerModification. Renumbering one would send commands already journalled to the wrong
// record.
enum : int32_t {
  GenreVerdane = 0,
  GenreSauvegarde = 1,
  GenreArchivage = 2,
  GenreExportASCII = 3,
  GenreImportASCII = 4,
  GenreExportSQL = 5
};

// Dates count in days, so a millisecond is 1/86400000 of a day and 18:00 is 0.75.
constexpr double UneMilliseconde = 1.0 / 86400000.0;
constexpr TDateTime DixHuitHeures = 18.0 / 24.0;
constexpr TDateTime HuitHeures = 8.0 / 24.0;

// Cuts blanks, tabs and line ends from both ends and leaves inner ones alone; a text made only of
// them gives an empty string.
std::string Elague(std::string texte) {
  const auto debut = texte.find_first_not_of(" \t\r\n");
  if (debut == std::string::npos) return {};
  // Cannot fail here: a character worth keeping was found above, so the length below is at least
  // 1.
  const auto fin = texte.find_last_not_of(" \t\r\n");
  return texte.substr(debut, fin - debut + 1);
}

// A bare file name has no folder and gives an empty string.
std::string DossierDe(const std::string& nomFichier) { return fs::path(nomFichier).parent_path().string(); }

// The folder under which a server keeps a base's backups or archives: the
// base's folder, the kind's folder, then the base's name.
std::string DossierTache(const std::string& nomFichierBase, const std::string& sousDossier) {
  // stem() drops only the last extension: "/data/annee.v1.ext" with "Sauv" gives
  // "/data/Sauv/annee.v1". Two bases in one folder thus get separate folders, unless their names
  // differ only by that extension.
  const fs::path base(nomFichierBase);
  return (base.parent_path() / sousDossier / base.stem()).string();
}

// Collects the values of a record that differ, each under its name.
class Differences {
 public:
  // Only a reference is kept, so the caller's dictionary must outlive this object, and must start
  // empty for Vide to mean that nothing differs.
  explicit Differences(TDictionnaireParametres& valeurs) : valeurs_(valeurs) {}
  void Booleen(const char* nom, bool ancien, bool nouveau) {
    if (ancien != nouveau) TParametresBase::AjouterParametre(valeurs_, TParametresBase::ParametreBooleen(nouveau, nom));
  }
  void Chaine(const char* nom, const std::string& ancien, const std::string& nouveau) {
    if (ancien != nouveau) TParametresBase::AjouterParametre(valeurs_, TParametresBase::ParametreChaine(nouveau, nom));
  }
  void Cardinal(const char* nom, uint32_t ancien, uint32_t nouveau) {
    if (ancien != nouveau)
      TParametresBase::AjouterParametre(valeurs_, TParametresBase::ParametreCardinal(nouveau, nom));
  }
  void Entier(const char* nom, int32_t ancien, int32_t nouveau) {
    if (ancien != nouveau) TParametresBase::AjouterParametre(valeurs_, TParametresBase::ParametreEntier(nouveau, nom));
  }
  void Date(const char* nom, TDateTime ancien, TDateTime nouveau) {
    // Dates are floating-point days, so differences under a millisecond are taken as rounding and
    // not as a change.
    if (std::fabs(ancien - nouveau) >= UneMilliseconde)
      TParametresBase::AjouterParametre(valeurs_, TParametresBase::ParametreDateTime(nouveau, nom));
  }
  bool Vide() const { return valeurs_.NombreElements() == 0; }
  const TDictionnaireParametres& Valeurs() const { return valeurs_; }

 private:
  TDictionnaireParametres& valeurs_;
};

// Declared ahead because Changer calls it, while its definition needs the Champs lists that come
// further down.
template <class T>
void Comparer(const T& ancien, const T& nouveau, Differences& d);

// The journalled change of a record: nothing when no value differs.
template <class T>
void Changer(TParametresBase& set, T& stocke, const T& nouveau, int32_t genre) {
  // The comparison must run before the record is overwritten, and the undo state must be saved
  // before the assignment, or it would already hold the new values. An unchanged record returns
  // early and leaves no undo step, no modified mark and no command.
  TDictionnaireParametres valeurs;
  Differences d(valeurs);
  Comparer(stocke, nouveau, d);
  if (d.Vide()) return;
  set.SauvegarderPourAnnulation();
  stocke = nouveau;
  // A base that does not journal is marked modified; the command is forced,
  // so that a base that journals queues it in any case.
  set.SignalerModification();
  set.Journaliser(genre, d.Valeurs(), true);
}

template <class E>
void LireEnum(const TDictionnaireParametres& p, const char* nom, E& champ) {
  // The number is read into a temporary, so a name the command does not carry leaves the field as
  // it was. Only the low eight bits are kept, and the value is not checked against the
  // enumeration.
  uint32_t c = 0;
  if (p.ChercherCardinal(nom, c)) champ = E(uint8_t(c));
}

bool Anterieure(TNetBase* base, std::initializer_list<uint32_t> version) {
  // Without a base the answer is false, so the readers then expect the full current layout.
  return base && EstAnterieureA(base->VersionFichier(), version);
}

// The four scheduling fields of an import or export, stored in a row.
template <class T>
void EcrirePlanification(IFormatter* f, const T& r) {
  // The order and widths here are the stored format: LirePlanification must read the same four
  // fields in the same order.
  f->EcrireBoolean(r.Actif);
  f->EcrireByte(r.Frequence);
  f->EcrireDouble(r.Heure);
  f->EcrireInteger(r.Intervalle);
}
template <class T>
void LirePlanification(IFormatter* f, T& r) {
  using namespace parametres;
  // One statement per field, because each read moves the formatter forward and the order has to
  // match EcrirePlanification.
  r.Actif = LireBooleen(f);
  r.Frequence = TypeFrequenceImportExport(LireOctet(f));
  r.Heure = LireDouble(f);
  r.Intervalle = int32_t(LireCardinal(f));
}

}  // namespace

// The name given here is the one ParametresTachesDe looks the set up by.
TParametresParametresTaches::TParametresParametresTaches(TNetBase* base)
    : TParametresBaseVT(NomParametresTaches, base) {}

// Turns a position in the list of choices into hours: index 3 gives 6, index 5 gives 24, and
// anything from 6 up falls back to 1.
uint32_t TParametresParametresTaches::HeuresFrequenceSauvegarde(uint32_t index) {
  static const uint32_t heures[] = {1, 2, 4, 6, 12, 24};
  return index < 6 ? heures[index] : 1;
}

// The braces fill the records by position, so a field inserted in the middle of one of these types
// shifts the values after it. The backup and archive defaults are in their own methods because
// base creation runs them again with the chosen file name.
void TParametresParametresTaches::Initialiser() {
  const std::string nom = Base ? Base->NomFichier() : std::string();
  exportVerdane_ = {"", false, FE_Fermeture, DixHuitHeures, 12, GGEP_ConservationDansListeGroupe};
  exportASCII_ = {"", "EXPAUTO_CRS", ".TXT", false, FE_Fermeture, DixHuitHeures, 12};
  importASCII_ = {"", false, FE_Fermeture, DixHuitHeures, 12};
  InitialiserSauvegardeEtArchivage(nom);
  InitialiserSauvegardeAutomatique(nom);
  exportSQL_ = {"", false, FE_Fermeture, DixHuitHeures, 12, FSSQL_Aucun, "_VT_SQL.SQL"};
}

// Overwrites both records directly, with no undo step and no journal, which suits setting defaults
// but not a user's change.
void TParametresParametresTaches::InitialiserSauvegardeEtArchivage(const std::string& nomFichierBase) {
  const TDateTime maintenant = Maintenant();
  sauvegarde_.Active = true;
  sauvegarde_.Frequence = 4;
  sauvegarde_.Repertoire = DossierTache(nomFichierBase, ParametresTaches_EcrArchivageEtSauvegardeRepSauvegarde.Texte());
  // The first backup falls one period from now: the 4 hours repeat the Frequence set above, so the
  // two should change together.
  sauvegarde_.DateProchaine = maintenant + 4.0 / 24.0;

  archivage_.Active = true;
  archivage_.AvecFichierExterne = false;
  archivage_.Heure = HuitHeures;
  archivage_.NombreArchives = 15;
  archivage_.Repertoire = DossierTache(nomFichierBase, ParametresTaches_EcrArchivageEtSauvegardeRepArchive.Texte());
  // floor keeps the day and drops the time, giving today at 08:00. At 07:00 the next archive is
  // today at 08:00; at 09:00, or at 08:00 exactly, one day is added and it is tomorrow.
  const TDateTime aujourdhui = std::floor(maintenant) + HuitHeures;
  archivage_.DateProchaine = aujourdhui - maintenant > UneMilliseconde ? aujourdhui : aujourdhui + 1;
}

// Like the method above, writes the defaults directly and can be run again for another file name.
void TParametresParametresTaches::InitialiserSauvegardeAutomatique(const std::string& nomFichierBase) {
  sauvegardeAuto_.Active = true;
  std::string dossier = DossierDe(nomFichierBase);
  // The folder is kept with one trailing separator. A root folder already ends with it and is not
  // given a second, and an empty folder stays empty instead of turning into the root.
  if (!dossier.empty() && dossier.back() != fs::path::preferred_separator) dossier += fs::path::preferred_separator;
  sauvegardeAuto_.Repertoire = dossier;
  sauvegardeAuto_.Frequence = 0;
  // The first backup is one hour away, or one minute (1/1440 of a day) when the debug option is
  // on. The option is read now, so changing it later does not move a date already set.
  sauvegardeAuto_.DateProchaine = Maintenant() + (OptionsDebug().SauvegardeEnMinutes ? 1.0 / 1440.0 : 1.0 / 24.0);
}

// ---- Stored form ---------------------------------------------------------------------------

void TParametresParametresTaches::EcrireNom(IFormatter* f) {
  // Always writes the whole current layout, with no test of the version. LireNom has to follow the
  // same order, canaries included; a new field needs a version test there so that older files can
  // still be read.
  TParametresBaseVT::EcrireNom(f);
  f->EcrireString(exportVerdane_.Repertoire);
  EcrirePlanification(f, exportVerdane_);
  f->EcrireByte(exportVerdane_.GestionGroupe);
  EcrireCanary(f);
  f->EcrireBoolean(sauvegarde_.Active);
  f->EcrireCardinal(sauvegarde_.Frequence);
  // Trimmed here as well as on reading, since the setters store the folder as it was given.
  f->EcrireString(Elague(sauvegarde_.Repertoire));
  f->EcrireDouble(sauvegarde_.DateProchaine);
  EcrireCanary(f);
  f->EcrireBoolean(archivage_.Active);
  f->EcrireDouble(archivage_.Heure);
  f->EcrireCardinal(archivage_.NombreArchives);
  f->EcrireString(Elague(archivage_.Repertoire));
  f->EcrireDouble(archivage_.DateProchaine);
  f->EcrireBoolean(archivage_.AvecFichierExterne);
  EcrireCanary(f);
  f->EcrireString(exportASCII_.Repertoire);
  f->EcrireString(exportASCII_.NomFichier);
  f->EcrireString(exportASCII_.Extension);
  EcrirePlanification(f, exportASCII_);
  f->EcrireString(importASCII_.Repertoire);
  EcrirePlanification(f, importASCII_);
  f->EcrireBoolean(sauvegardeAuto_.Active);
  f->EcrireString(sauvegardeAuto_.Repertoire);
  f->EcrireCardinal(sauvegardeAuto_.Frequence);
  f->EcrireDouble(sauvegardeAuto_.DateProchaine);
  f->EcrireString(exportSQL_.Repertoire);
  EcrirePlanification(f, exportSQL_);
  f->EcrireByte(exportSQL_.Format);
  f->EcrireString(exportSQL_.NomFichier);
}

// LireNom calls this only for files from 5.0.4 on.
void TParametresParametresTaches::LireExportVerdane(IFormatter* f) {
  using namespace parametres;
  exportVerdane_.Repertoire = LireChaine(f);
  LirePlanification(f, exportVerdane_);
  // Files from 5.0.4 up to 6.0.5 have this record without its group byte. Reading one there would
  // consume the start of the canary, so the default is set instead.
  if (Anterieure(Base, {6, 0, 5})) exportVerdane_.GestionGroupe = GGEP_ConservationDansListeGroupe;
  else exportVerdane_.GestionGroupe = TypeGestionGroupeExportVersVerdane(LireOctet(f));
}

void TParametresParametresTaches::LireSauvegardeServeur(IFormatter* f) {
  using namespace parametres;
  sauvegarde_.Active = LireBooleen(f);
  sauvegarde_.Frequence = LireCardinal(f);
  sauvegarde_.Repertoire = Elague(LireChaine(f));
  sauvegarde_.DateProchaine = LireDouble(f);
  // A stored zero becomes 1, so the period is at least 1 after a read.
  if (sauvegarde_.Frequence == 0) sauvegarde_.Frequence = 1;
}

void TParametresParametresTaches::LireArchivageServeur(IFormatter* f) {
  using namespace parametres;
  archivage_.Active = LireBooleen(f);
  archivage_.Heure = LireDouble(f);
  archivage_.NombreArchives = LireCardinal(f);
  archivage_.Repertoire = Elague(LireChaine(f));
  archivage_.DateProchaine = LireDouble(f);
  // The flag was not stored before 7.0.0; the conditional then skips the read altogether, which
  // keeps the formatter in place for the canary that follows.
  archivage_.AvecFichierExterne = Anterieure(Base, {7, 0, 0}) ? false : LireBooleen(f);
}

// Reads the fields as stored, without the trimming or the minimum period applied to the server
// backup. LireNom calls it only for files from 7.0.7 on.
void TParametresParametresTaches::LireSauvegardeAutomatique(IFormatter* f) {
  using namespace parametres;
  sauvegardeAuto_.Active = LireBooleen(f);
  sauvegardeAuto_.Repertoire = LireChaine(f);
  sauvegardeAuto_.Frequence = LireCardinal(f);
  sauvegardeAuto_.DateProchaine = LireDouble(f);
}

void TParametresParametresTaches::LireNom(IFormatter* f) {
  using namespace parametres;
  TParametresBaseVT::LireNom(f);
  if (!Anterieure(Base, {5, 0, 4})) LireExportVerdane(f);
  // The canary stands in the file even when the section before it does not, so it is checked
  // outside the version test. The checks stop a shifted read near where it began.
  VerifierCanary(f);
  LireSauvegardeServeur(f);
  VerifierCanary(f);
  LireArchivageServeur(f);
  VerifierCanary(f);
  if (!Anterieure(Base, {7, 0, 0})) {
    exportASCII_.Repertoire = LireChaine(f);
    exportASCII_.NomFichier = LireChaine(f);
    exportASCII_.Extension = LireChaine(f);
    LirePlanification(f, exportASCII_);
    importASCII_.Repertoire = LireChaine(f);
    LirePlanification(f, importASCII_);
  }
  if (!Anterieure(Base, {7, 0, 7})) {
    LireSauvegardeAutomatique(f);
    exportSQL_.Repertoire = LireChaine(f);
    LirePlanification(f, exportSQL_);
    exportSQL_.Format = TypeFormatSpecifiqueSQL(LireOctet(f));
    exportSQL_.NomFichier = LireChaine(f);
  }
}

// ---- Journalled setters --------------------------------------------------------------------

namespace {

// Each journalled record described once, its fields under their journal
// names in the order a command lists them: the comparison that builds a
// command and the replay that applies one both walk this list, so that the
// two can never disagree on a name.
#define VT_CHAMPS_TACHE(Type, ...)  \
  template <class V>                 \
  void Champs(V&& v, const Type*) { \
    using T = Type;                  \
    __VA_ARGS__;                     \
  }
// The quoted names are what a command carries, so renaming one would cut off commands already
// journalled. A field missing from its list would be neither detected as changed nor replayed.
VT_CHAMPS_TACHE(TParametresExportAutoVerdane,
                v("AC", &T::Actif), v("REP", &T::Repertoire), v("FR", &T::Frequence), v("GG", &T::GestionGroupe),
                v("H", &T::Heure), v("INT", &T::Intervalle))
VT_CHAMPS_TACHE(TypeParametresSauvegarde,
                v("AC", &T::Active), v("FREQ", &T::Frequence), v("REP", &T::Repertoire), v("DATE", &T::DateProchaine))
VT_CHAMPS_TACHE(TypeParametresArchivage,
                v("AC", &T::Active), v("H", &T::Heure), v("NB", &T::NombreArchives), v("REP", &T::Repertoire),
                v("DATE", &T::DateProchaine), v("Ext", &T::AvecFichierExterne))
VT_CHAMPS_TACHE(TParametresExportAutoASCII,
                v("AC", &T::Actif), v("REP", &T::Repertoire), v("NF", &T::NomFichier), v("EXT", &T::Extension),
                v("FR", &T::Frequence), v("H", &T::Heure), v("INT", &T::Intervalle))
VT_CHAMPS_TACHE(TParametresImportAutoASCII,
                v("AC", &T::Actif), v("REP", &T::Repertoire), v("FR", &T::Frequence), v("H", &T::Heure),
                v("INT", &T::Intervalle))
VT_CHAMPS_TACHE(TParametresExportAutoSQL,
                v("AC", &T::Actif), v("REP", &T::Repertoire), v("FR", &T::Frequence), v("H", &T::Heure),
                v("INT", &T::Intervalle), v("FO", &T::Format), v("FI", &T::NomFichier))
#undef VT_CHAMPS_TACHE

// The values of `nouveau` that differ from `ancien`, each by the kind of its
// field (an enumeration travels as a number).
template <class T>
void Comparer(const T& ancien, const T& nouveau, Differences& d) {
  // The null pointer only selects the Champs overload for T and is never dereferenced.
  Champs(
      [&]<class C>(const char* nom, C T::*champ) {
        const C& a = ancien.*champ;
        const C& n = nouveau.*champ;
        // The branch follows the exact type of the field. Whatever matches none before the last is
        // sent as a 32-bit number, which is meant for enumerations and uint32_t; a field of a
        // wider type would need its own branch.
        if constexpr (std::is_same_v<C, bool>) d.Booleen(nom, a, n);
        else if constexpr (std::is_same_v<C, std::string>) d.Chaine(nom, a, n);
        else if constexpr (std::is_same_v<C, TDateTime>) d.Date(nom, a, n);
        else if constexpr (std::is_same_v<C, int32_t>) d.Entier(nom, a, n);
        else d.Cardinal(nom, uint32_t(a), uint32_t(n));
      },
      static_cast<const T*>(nullptr));
}

// The record with the values a command carries; the others unchanged.
template <class T>
T Relire(T v, const TDictionnaireParametres& p) {
  // Works on a copy, so the stored record stays as it was and the setter called next can still see
  // what differs.
  Champs(
      [&]<class C>(const char* nom, C T::*champ) {
        C& c = v.*champ;
        // These branches mirror those of Comparer, so each value is looked up by the kind it was
        // journalled as. A new kind of field has to be added in both places.
        if constexpr (std::is_same_v<C, bool>) p.ChercherBooleen(nom, c);
        else if constexpr (std::is_same_v<C, std::string>) p.ChercherChaine(nom, c);
        else if constexpr (std::is_same_v<C, TDateTime>) p.ChercherDateTime(nom, c);
        else if constexpr (std::is_same_v<C, int32_t>) p.ChercherEntier(nom, c);
        else if constexpr (std::is_same_v<C, uint32_t>) p.ChercherCardinal(nom, c);
        else LireEnum(p, nom, c);
      },
      static_cast<const T*>(nullptr));
  return v;
}

}  // namespace

// One rule for every record: the names and values its Comparer finds changed.
template <class T>
int32_t ValeursModifiees(const T& ancien, const T& nouveau, TDictionnaireParametres& valeurs) {
  // The result counts everything in the dictionary, including what the caller had put there, so it
  // is the number of changes only if the dictionary came in empty.
  Differences d(valeurs);
  Comparer(ancien, nouveau, d);
  return valeurs.NombreElements();
}
template <class T>
bool MemesValeurs(const T& a, const T& b) {
  // Two records are the same by the rule the setters use, so dates less than a millisecond apart
  // count as equal.
  TDictionnaireParametres valeurs;
  return ValeursModifiees(a, b, valeurs) == 0;
}
// Each journalled record: the two comparisons instantiated, and its setter
// (a change of the record as a whole, journalled under the record's kind).
#define VT_TACHE_JOURNALISEE(T, Methode, champ, genre)                                \
  template int32_t ValeursModifiees<T>(const T&, const T&, TDictionnaireParametres&); \
  template bool MemesValeurs<T>(const T&, const T&);                                  \
  void TParametresParametresTaches::Methode(const T& v) { Changer(*this, champ, v, genre); }
// The templates are defined in this source, so these explicit instantiations are what lets other
// sources link to them. A new journalled record needs a line here, a Champs list, a kind and a
// case in AppliquerModification.
VT_TACHE_JOURNALISEE(TParametresExportAutoSQL, ModifierExportSQL, exportSQL_, GenreExportSQL)
VT_TACHE_JOURNALISEE(TParametresExportAutoVerdane, ModifierExportVerdane, exportVerdane_, GenreVerdane)
VT_TACHE_JOURNALISEE(TParametresExportAutoASCII, ModifierExportASCII, exportASCII_, GenreExportASCII)
VT_TACHE_JOURNALISEE(TParametresImportAutoASCII, ModifierImportASCII, importASCII_, GenreImportASCII)
VT_TACHE_JOURNALISEE(TypeParametresSauvegarde, ModifierSauvegardeServeur, sauvegarde_, GenreSauvegarde)
VT_TACHE_JOURNALISEE(TypeParametresArchivage, ModifierArchivageServeur, archivage_, GenreArchivage)
#undef VT_TACHE_JOURNALISEE

template <class T>
void TParametresParametresTaches::ModifierChamp(T& champ, const T& valeur) {
  // The test is plain equality, with no millisecond tolerance for the date. An equal value leaves
  // no undo step; otherwise the undo state is saved before the field changes.
  if (champ == valeur) return;
  SauvegarderPourAnnulation();
  champ = valeur;
  SignalerModification();
}

// The automatic backup's fields, one by one and not journalled.
#define VT_MODIFIER_SAUVEGARDE_AUTO(Methode, Type, Champ) \
  void TParametresParametresTaches::Methode(Type v) { ModifierChamp(sauvegardeAuto_.Champ, v); }
// Each call is a change of its own: setting all four fields to new values saves the undo state
// four times.
VT_MODIFIER_SAUVEGARDE_AUTO(ModifierSauvegardeAutomatiqueActive, bool, Active)
VT_MODIFIER_SAUVEGARDE_AUTO(ModifierRepertoireSauvegardeAutomatique, const std::string&, Repertoire)
VT_MODIFIER_SAUVEGARDE_AUTO(ModifierFrequenceSauvegardeAutomatique, uint32_t, Frequence)
VT_MODIFIER_SAUVEGARDE_AUTO(ModifierDateProchaineSauvegardeAutomatique, TDateTime, DateProchaine)
#undef VT_MODIFIER_SAUVEGARDE_AUTO

void TParametresParametresTaches::AppliquerModification(int32_t code, const TDictionnaireParametres& p) {
  // Each case lays the command's values over the stored record and hands the result to the usual
  // setter. Replaying a command whose values already stand therefore changes nothing, and an
  // unknown code is ignored.
  switch (code) {
    case GenreVerdane: ModifierExportVerdane(Relire(exportVerdane_, p)); break;
    case GenreSauvegarde: ModifierSauvegardeServeur(Relire(sauvegarde_, p)); break;
    case GenreArchivage: ModifierArchivageServeur(Relire(archivage_, p)); break;
    case GenreExportASCII: ModifierExportASCII(Relire(exportASCII_, p)); break;
    case GenreImportASCII: ModifierImportASCII(Relire(importASCII_, p)); break;
    case GenreExportSQL: ModifierExportSQL(Relire(exportSQL_, p)); break;
    default: break;
  }
}

// ---- SQL -----------------------------------------------------------------------------------

const char* NomFrequenceImportExport(TypeFrequenceImportExport frequence) {
  // Indexed by the enumeration's value, so the names must stay in its order. A value beyond the
  // list, which a file or a command can bring in since neither is range-checked, gives an empty
  // name.
  static const char* const noms[] = {"FE_Fermeture", "FE_Enregistrement", "FE_HeureFixe", "FE_IntervalleRegulier"};
  return frequence < 4 ? noms[frequence] : "";
}
const char* NomGestionGroupe(TypeGestionGroupeExportVersVerdane gestion) {
  return gestion == GGEP_Suppression ? "GGEP_Suppression"
         : gestion == GGEP_ConservationDansListeGroupe ? "GGEP_ConservationDansListeGroupe"
                                                       : "";
}
const char* NomFormatSQL(TypeFormatSpecifiqueSQL format) {
  static const char* const noms[] = {"FSSQL_Aucun", "FSSQL_MySQL", "FSSQL_Oracle"};
  return format < 3 ? noms[format] : "";
}

namespace {

// The name of an enumerated value in its SQL column (50 characters wide; a
// folder or file name column is 255).
struct NomSQL {
  // Being a type apart from std::string is what lets the visitors choose the narrower column. It
  // only points at the text, here the literals returned by the functions above.
  const char* texte;
};

// The columns every scheduled import or export has after its own, under its
// prefix.
template <class V, class T>
void ColonnesPlanification(V& v, const std::string& prefixe, const T& r) {
  // With the prefix "EXPORTAUTOSQL" the first column is EXPORTAUTOSQL_ACTIF. The record may be any
  // type that has these four fields.
  v(prefixe + "_ACTIF", r.Actif);
  v(prefixe + "_FREQUENCE", NomSQL{NomFrequenceImportExport(r.Frequence)});
  v(prefixe + "_HEURE", r.Heure);
  v(prefixe + "_INTERVALLE", r.Intervalle);
}

// Every column of the SQL row in order with the value it holds: the table's
// description and its row both walk this list.
template <class V>
void ColonnesSQL(const TParametresParametresTaches& t, V&& v) {
  // The visitor gets each column's name and value, and the static type of the value decides the
  // type of the column. Changing a field's type in a record therefore changes the SQL table too.
  const auto& verdane = t.ExportVerdane();
  v("EXPORTAUTOVERDANE_REPERTOIRE", verdane.Repertoire);
  ColonnesPlanification(v, "EXPORTAUTOVERDANE", verdane);
  v("EXPORTAUTOVERDANE_GESTIONGP", NomSQL{NomGestionGroupe(verdane.GestionGroupe)});
  const auto& sauvegarde = t.SauvegardeServeur();
  v("SAUVSERVEUR_SAUVEGARDEACTIVE", sauvegarde.Active);
  v("SAUVSERVEUR_FREQUENCESAUV", sauvegarde.Frequence);
  v("SAUVSERVEUR_REPERTOIRESAUV", sauvegarde.Repertoire);
  v("SAUVSERVEUR_DATEPROCHAINESAUV", sauvegarde.DateProchaine);
  const auto& archivage = t.ArchivageServeur();
  v("ARCHSERVEUR_ARCHIVAGEACTIF", archivage.Active);
  v("ARCHSERVEUR_HEUREARCHIVAGE", archivage.Heure);
  v("ARCHSERVEUR_NOMBREARCHIVES", archivage.NombreArchives);
  v("ARCHSERVEUR_REPERTOIREARCH", archivage.Repertoire);
  v("ARCHSERVEUR_DATEPROCHAINARCH", archivage.DateProchaine);
  v("ARCHSERVEUR_AVECFICHIEREXTERNE", archivage.AvecFichierExterne);
  const auto& exportASCII = t.ExportASCII();
  v("EXPORTAUTOASCII_REPERTOIRE", exportASCII.Repertoire);
  v("EXPORTAUTOASCII_NOMFICHIER", exportASCII.NomFichier);
  v("EXPORTAUTOASCII_EXTENSION", exportASCII.Extension);
  ColonnesPlanification(v, "EXPORTAUTOASCII", exportASCII);
  v("IMPORTAUTOASCII_REPERTOIRE", t.ImportASCII().Repertoire);
  ColonnesPlanification(v, "IMPORTAUTOASCII", t.ImportASCII());
  const auto& exportSQL = t.ExportSQL();
  v("EXPORTAUTOSQL_REPERTOIRE", exportSQL.Repertoire);
  ColonnesPlanification(v, "EXPORTAUTOSQL", exportSQL);
  v("EXPORTAUTOSQL_FORMAT", NomSQL{NomFormatSQL(exportSQL.Format)});
  v("EXPORTAUTOSQL_NOMFICHIER", exportSQL.NomFichier);
  // A column older exports had, always empty.
  v("EXPORTAUTOSQL_EXTENTION", std::string());
}

}  // namespace

// Uses only the names and types that ColonnesSQL passes; the values themselves are ignored.
bool TParametresParametresTaches::StructureSQL(TStructureTable& s) {
  s.Nom = "VLT_PARAMETRESBASES_TACHES";
  ColonnesSQL(*this, [&]<class C>(const std::string& nom, const C&) {
    if constexpr (std::is_same_v<C, std::string>) s.AjouterChamp(Nouveau<TStructureChampChaine>(nom, 255));
    else if constexpr (std::is_same_v<C, NomSQL>) s.AjouterChamp(Nouveau<TStructureChampChaine>(nom, 50));
    else if constexpr (std::is_same_v<C, bool>) s.AjouterChamp(Nouveau<TStructureChampBoolean>(nom));
    else if constexpr (std::is_same_v<C, TDateTime>) s.AjouterChamp(Nouveau<TStructureChampDate>(nom));
    else if constexpr (std::is_same_v<C, int32_t>) s.AjouterChamp(Nouveau<TStructureChampInteger>(nom));
    else s.AjouterChamp(Nouveau<TStructureChampCardinal>(nom));
  });
  return true;
}

// The branches must match those of StructureSQL, so that each value is set in the form its column
// was declared with. The set fills a single row, hence the unused number.
void TParametresParametresTaches::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t) {
  ColonnesSQL(*this, [&]<class C>(const std::string& nom, const C& v) {
    parametres::Colonne(ligne, nom, [&](TStructureChamp& c) {
      if constexpr (std::is_same_v<C, std::string>) c.DefinirChaine(v);
      else if constexpr (std::is_same_v<C, NomSQL>) c.DefinirChaine(v.texte);
      else if constexpr (std::is_same_v<C, bool>) c.DefinirBooleen(v);
      else if constexpr (std::is_same_v<C, TDateTime>) c.DefinirReel(v);
      else if constexpr (std::is_same_v<C, int32_t>) c.DefinirEntier(v);
      else c.DefinirCardinal(v);
    });
  });
}

// Gives null without a base, without its dictionary, or when the entry is absent or of another
// class, so callers have to test the result.
TParametresParametresTaches* ParametresTachesDe(TNetBase* base) {
  if (!base || !base->DictionnaireParametres()) return nullptr;
  return dynamic_cast<TParametresParametresTaches*>(base->DictionnaireParametres()->Parametres(NomParametresTaches));
}

// ---- Export files ----------------------------------------------------------------------------

void VerifierDossierEtNomExport(const std::string& repertoire, const std::string& nomFichier) {
  // Both slashes are refused on every platform, because the name must be a plain file name and not
  // a path. An empty name passes this test.
  if (nomFichier == "." || nomFichier == ".." || nomFichier.find_first_of("/\\") != std::string::npos)
    throw Exception(Format(ParametresTaches_NomAvecSeparateur_S.Texte(), {nomFichier}));
  // With an error code, is_directory answers false instead of throwing its own exception, so a
  // folder that cannot be examined is reported like a missing one. An empty folder is accepted
  // without a check.
  std::error_code erreur;
  if (!repertoire.empty() && !fs::is_directory(fs::path(repertoire), erreur))
    throw Exception(Format(ParametresTaches_DossierInexistant_S.Texte(), {repertoire}));
}

// Throws as the check does, before any path is built. An empty folder gives the file name alone,
// which is relative to the current directory.
std::string CheminFichierExport(const std::string& repertoire, const std::string& nomFichier) {
  VerifierDossierEtNomExport(repertoire, nomFichier);
  return (fs::path(repertoire) / nomFichier).string();
}

// ---- Debug options ---------------------------------------------------------------------------

VT_INSTANCE_STATIQUE(OptionsDebug, TOptionsDebug)

void TOptionsWrapperDebug::Declarer(bool appliquer) {
  // Every option is bound to a field of the one OptionsDebug() object, the same one
  // InitialiserSauvegardeAutomatique reads.
  TOptionsDebug& o = OptionsDebug();
  DeclarerBoolean("NumeroCoursDansColonne", o.NumeroCoursDansColonne, appliquer,
                  "Active une colonne dans la liste avec le numéro du cours", false);
  DeclarerBoolean("NumeroCoursDansBloc", o.NumeroCoursDansBloc, appliquer, "Ajoute dans chaque bloc le numéro du cours",
                  false);
  DeclarerBoolean("NumeroCoursDansFicheCours", o.NumeroCoursDansFicheCours, appliquer,
                  "Ajoute le numéro du cours et la place du gabarit dans le titre de la fiche cours", false);
  DeclarerBoolean("SauvegardeEnMinutes", o.SauvegardeEnMinutes, appliquer,
                  "Remplace les heures par des minutes dans les fréquences des sauvegardes (monoposte et serveur)",
                  false);
  DeclarerBoolean("NouveauCalculateurPermutationsEtCreationManuelle",
                  o.NouveauCalculateurPermutationsEtCreationManuelle, appliquer,
                  "Active le nouveau calculateur pour les permutations et la création manuelle", true);
  DeclarerInteger("LimiteNbMessagesNouveauCalculateur", o.LimiteNbMessagesNouveauCalculateur, appliquer,
                  "Limite le nb de messages (place, semaine) si l'évaluation diffère entre ancien et nouveau", 0);
  DeclarerBoolean("NumeroMemoCours", o.NumeroMemoCours, appliquer,
                  "Affiche le numéro article du mémo cours dans la cellule mémo avant le mémo", false);
}

void DemarrerOptionsDebugDeveloppeur(bool numeroMemoCours) {
  TOptionsDebug& o = OptionsDebug();
  o.NumeroCoursDansColonne = o.NumeroCoursDansBloc = o.NumeroCoursDansFicheCours = true;
  o.SauvegardeEnMinutes = false;
  o.NouveauCalculateurPermutationsEtCreationManuelle = true;
  o.LimiteNbMessagesNouveauCalculateur = 2;
  o.NumeroMemoCours = numeroMemoCours;
  // Comes after the assignments, so that whatever is loaded is applied over the developer values
  // and not overwritten by them.
  TOptionsWrapper::ChargerOptions(TOptionsWrapperDebug::ReferenceClasse());
}

// Has to run before a base is created or its parameters are built, since it registers what both of
// those call.
void EnregistrerParametresTaches() {
  // A new base takes the backup and archive folders of its chosen name.
  AbonnerCreationBase([](TNetBase& base, const TSupParametrageCreationBase& creation) {
    // The folders were first derived from the name the base had when Initialiser ran. Both methods
    // run again with the chosen name, which also recomputes the next dates and resets the other
    // fields of those records.
    if (TParametresParametresTaches* taches = ParametresTachesDe(&base)) {
      taches->InitialiserSauvegardeEtArchivage(creation.NomFichier);
      taches->InitialiserSauvegardeAutomatique(creation.NomFichier);
    }
  });
  EnregistrerFabriqueParametres("TParametresParametresTaches", [](TNetBase* base) -> TParametresBase* {
    return Nouveau<TParametresParametresTaches>(base);
  });
}

}  // namespace vt
