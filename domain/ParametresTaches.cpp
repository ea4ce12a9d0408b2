#include "domain/ParametresTaches.h"

#include <cmath>
#include <filesystem>

#include "base/creation/ParametrageCreation.h"
#include "base/parametres/ModificationParametres.h"
#include "base/product/RegistresProduit.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBase.h"
#include "foundation/services/Version.h"
#include "foundation/text/Format.h"

namespace vt {

namespace fs = std::filesystem;

namespace {

enum : int32_t {
  GenreVerdane = 0,
  GenreSauvegarde = 1,
  GenreArchivage = 2,
  GenreExportASCII = 3,
  GenreImportASCII = 4,
  GenreExportSQL = 5
};

constexpr double UneMilliseconde = 1.0 / 86400000.0;
constexpr TDateTime DixHuitHeures = 18.0 / 24.0;
constexpr TDateTime HuitHeures = 8.0 / 24.0;

std::string Elague(std::string texte) {
  const auto debut = texte.find_first_not_of(" \t\r\n");
  if (debut == std::string::npos) return {};
  const auto fin = texte.find_last_not_of(" \t\r\n");
  return texte.substr(debut, fin - debut + 1);
}

std::string DossierDe(const std::string& nomFichier) { return fs::path(nomFichier).parent_path().string(); }

// The folder under which a server keeps a base's backups or archives: the
// base's folder, the kind's folder, then the base's name.
std::string DossierTache(const std::string& nomFichierBase, const std::string& sousDossier) {
  const fs::path base(nomFichierBase);
  return (base.parent_path() / sousDossier / base.stem()).string();
}

// Collects the values of a record that differ, each under its name.
class Differences {
 public:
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
    if (std::fabs(ancien - nouveau) >= UneMilliseconde)
      TParametresBase::AjouterParametre(valeurs_, TParametresBase::ParametreDateTime(nouveau, nom));
  }
  bool Vide() const { return valeurs_.NombreElements() == 0; }
  const TDictionnaireParametres& Valeurs() const { return valeurs_; }

 private:
  TDictionnaireParametres& valeurs_;
};

// The journalled change of a record: nothing when no value differs.
template <class T>
void Changer(TParametresBase& set, T& stocke, const T& nouveau, int32_t genre, const Differences& d) {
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
  uint32_t c = 0;
  if (p.ChercherCardinal(nom, c)) champ = E(uint8_t(c));
}

bool Anterieure(TNetBase* base, std::initializer_list<uint32_t> version) {
  return base && EstAnterieureA(base->VersionFichier(), version);
}

}  // namespace

TParametresParametresTaches::TParametresParametresTaches(TNetBase* base)
    : TParametresBaseVT(NomParametresTaches, base) {}

uint32_t TParametresParametresTaches::HeuresFrequenceSauvegarde(uint32_t index) {
  static const uint32_t heures[] = {1, 2, 4, 6, 12, 24};
  return index < 6 ? heures[index] : 1;
}

void TParametresParametresTaches::Initialiser() {
  const std::string nom = Base ? Base->NomFichier() : std::string();
  exportVerdane_ = {"", false, FE_Fermeture, DixHuitHeures, 12, GGEP_ConservationDansListeGroupe};
  exportASCII_ = {"", "EXPAUTO_CRS", ".TXT", false, FE_Fermeture, DixHuitHeures, 12};
  importASCII_ = {"", false, FE_Fermeture, DixHuitHeures, 12};
  InitialiserSauvegardeEtArchivage(nom);
  InitialiserSauvegardeAutomatique(nom);
  exportSQL_ = {"", false, FE_Fermeture, DixHuitHeures, 12, FSSQL_Aucun, "_VT_SQL.SQL"};
}

void TParametresParametresTaches::InitialiserSauvegardeEtArchivage(const std::string& nomFichierBase) {
  const TDateTime maintenant = Maintenant();
  sauvegarde_.Active = true;
  sauvegarde_.Frequence = 4;
  sauvegarde_.Repertoire = DossierTache(nomFichierBase, ParametresTaches_EcrArchivageEtSauvegardeRepSauvegarde.Texte());
  sauvegarde_.DateProchaine = maintenant + 4.0 / 24.0;

  archivage_.Active = true;
  archivage_.AvecFichierExterne = false;
  archivage_.Heure = HuitHeures;
  archivage_.NombreArchives = 15;
  archivage_.Repertoire = DossierTache(nomFichierBase, ParametresTaches_EcrArchivageEtSauvegardeRepArchive.Texte());
  const TDateTime aujourdhui = std::floor(maintenant) + HuitHeures;
  archivage_.DateProchaine = aujourdhui - maintenant > UneMilliseconde ? aujourdhui : aujourdhui + 1;
}

void TParametresParametresTaches::InitialiserSauvegardeAutomatique(const std::string& nomFichierBase) {
  sauvegardeAuto_.Active = true;
  std::string dossier = DossierDe(nomFichierBase);
  if (!dossier.empty() && dossier.back() != fs::path::preferred_separator) dossier += fs::path::preferred_separator;
  sauvegardeAuto_.Repertoire = dossier;
  sauvegardeAuto_.Frequence = 0;
  sauvegardeAuto_.DateProchaine = Maintenant() + (OptionsDebug().SauvegardeEnMinutes ? 1.0 / 1440.0 : 1.0 / 24.0);
}

// ---- Stored form ---------------------------------------------------------------------------

void TParametresParametresTaches::EcrireNom(IFormatter* f) {
  TParametresBaseVT::EcrireNom(f);
  f->EcrireString(exportVerdane_.Repertoire);
  f->EcrireBoolean(exportVerdane_.Actif);
  f->EcrireByte(exportVerdane_.Frequence);
  f->EcrireDouble(exportVerdane_.Heure);
  f->EcrireInteger(exportVerdane_.Intervalle);
  f->EcrireByte(exportVerdane_.GestionGroupe);
  EcrireCanary(f);
  f->EcrireBoolean(sauvegarde_.Active);
  f->EcrireCardinal(sauvegarde_.Frequence);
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
  f->EcrireBoolean(exportASCII_.Actif);
  f->EcrireByte(exportASCII_.Frequence);
  f->EcrireDouble(exportASCII_.Heure);
  f->EcrireInteger(exportASCII_.Intervalle);
  f->EcrireString(importASCII_.Repertoire);
  f->EcrireBoolean(importASCII_.Actif);
  f->EcrireByte(importASCII_.Frequence);
  f->EcrireDouble(importASCII_.Heure);
  f->EcrireInteger(importASCII_.Intervalle);
  f->EcrireBoolean(sauvegardeAuto_.Active);
  f->EcrireString(sauvegardeAuto_.Repertoire);
  f->EcrireCardinal(sauvegardeAuto_.Frequence);
  f->EcrireDouble(sauvegardeAuto_.DateProchaine);
  f->EcrireString(exportSQL_.Repertoire);
  f->EcrireBoolean(exportSQL_.Actif);
  f->EcrireByte(exportSQL_.Frequence);
  f->EcrireDouble(exportSQL_.Heure);
  f->EcrireInteger(exportSQL_.Intervalle);
  f->EcrireByte(exportSQL_.Format);
  f->EcrireString(exportSQL_.NomFichier);
}

void TParametresParametresTaches::LireExportVerdane(IFormatter* f) {
  using namespace parametres;
  exportVerdane_.Repertoire = LireChaine(f);
  exportVerdane_.Actif = LireBooleen(f);
  exportVerdane_.Frequence = TypeFrequenceImportExport(LireOctet(f));
  exportVerdane_.Heure = LireDouble(f);
  exportVerdane_.Intervalle = int32_t(LireCardinal(f));
  if (Anterieure(Base, {6, 0, 5})) exportVerdane_.GestionGroupe = GGEP_ConservationDansListeGroupe;
  else exportVerdane_.GestionGroupe = TypeGestionGroupeExportVersVerdane(LireOctet(f));
}

void TParametresParametresTaches::LireSauvegardeServeur(IFormatter* f) {
  using namespace parametres;
  sauvegarde_.Active = LireBooleen(f);
  sauvegarde_.Frequence = LireCardinal(f);
  sauvegarde_.Repertoire = Elague(LireChaine(f));
  sauvegarde_.DateProchaine = LireDouble(f);
  if (sauvegarde_.Frequence == 0) sauvegarde_.Frequence = 1;
}

void TParametresParametresTaches::LireArchivageServeur(IFormatter* f) {
  using namespace parametres;
  archivage_.Active = LireBooleen(f);
  archivage_.Heure = LireDouble(f);
  archivage_.NombreArchives = LireCardinal(f);
  archivage_.Repertoire = Elague(LireChaine(f));
  archivage_.DateProchaine = LireDouble(f);
  archivage_.AvecFichierExterne = Anterieure(Base, {7, 0, 0}) ? false : LireBooleen(f);
}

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
  VerifierCanary(f);
  LireSauvegardeServeur(f);
  VerifierCanary(f);
  LireArchivageServeur(f);
  VerifierCanary(f);
  if (!Anterieure(Base, {7, 0, 0})) {
    exportASCII_.Repertoire = LireChaine(f);
    exportASCII_.NomFichier = LireChaine(f);
    exportASCII_.Extension = LireChaine(f);
    exportASCII_.Actif = LireBooleen(f);
    exportASCII_.Frequence = TypeFrequenceImportExport(LireOctet(f));
    exportASCII_.Heure = LireDouble(f);
    exportASCII_.Intervalle = int32_t(LireCardinal(f));
    importASCII_.Repertoire = LireChaine(f);
    importASCII_.Actif = LireBooleen(f);
    importASCII_.Frequence = TypeFrequenceImportExport(LireOctet(f));
    importASCII_.Heure = LireDouble(f);
    importASCII_.Intervalle = int32_t(LireCardinal(f));
  }
  if (!Anterieure(Base, {7, 0, 7})) {
    LireSauvegardeAutomatique(f);
    exportSQL_.Repertoire = LireChaine(f);
    exportSQL_.Actif = LireBooleen(f);
    exportSQL_.Frequence = TypeFrequenceImportExport(LireOctet(f));
    exportSQL_.Heure = LireDouble(f);
    exportSQL_.Intervalle = int32_t(LireCardinal(f));
    exportSQL_.Format = TypeFormatSpecifiqueSQL(LireOctet(f));
    exportSQL_.NomFichier = LireChaine(f);
  }
}

// ---- Journalled setters --------------------------------------------------------------------

namespace {
void Comparer(const TParametresExportAutoVerdane& s, const TParametresExportAutoVerdane& v, Differences& d) {
  d.Booleen("AC", s.Actif, v.Actif);
  d.Chaine("REP", s.Repertoire, v.Repertoire);
  d.Cardinal("FR", s.Frequence, v.Frequence);
  d.Cardinal("GG", s.GestionGroupe, v.GestionGroupe);
  d.Date("H", s.Heure, v.Heure);
  d.Entier("INT", s.Intervalle, v.Intervalle);
}
}  // namespace

namespace {
void Comparer(const TypeParametresSauvegarde& s, const TypeParametresSauvegarde& v, Differences& d) {
  d.Booleen("AC", s.Active, v.Active);
  d.Cardinal("FREQ", s.Frequence, v.Frequence);
  d.Chaine("REP", s.Repertoire, v.Repertoire);
  d.Date("DATE", s.DateProchaine, v.DateProchaine);
}
}  // namespace

namespace {
void Comparer(const TypeParametresArchivage& s, const TypeParametresArchivage& v, Differences& d) {
  d.Booleen("AC", s.Active, v.Active);
  d.Date("H", s.Heure, v.Heure);
  d.Cardinal("NB", s.NombreArchives, v.NombreArchives);
  d.Chaine("REP", s.Repertoire, v.Repertoire);
  d.Date("DATE", s.DateProchaine, v.DateProchaine);
  d.Booleen("Ext", s.AvecFichierExterne, v.AvecFichierExterne);
}
}  // namespace

namespace {
void Comparer(const TParametresExportAutoASCII& s, const TParametresExportAutoASCII& v, Differences& d) {
  d.Booleen("AC", s.Actif, v.Actif);
  d.Chaine("REP", s.Repertoire, v.Repertoire);
  d.Chaine("NF", s.NomFichier, v.NomFichier);
  d.Chaine("EXT", s.Extension, v.Extension);
  d.Cardinal("FR", s.Frequence, v.Frequence);
  d.Date("H", s.Heure, v.Heure);
  d.Entier("INT", s.Intervalle, v.Intervalle);
}
}  // namespace

namespace {
void Comparer(const TParametresImportAutoASCII& s, const TParametresImportAutoASCII& v, Differences& d) {
  d.Booleen("AC", s.Actif, v.Actif);
  d.Chaine("REP", s.Repertoire, v.Repertoire);
  d.Cardinal("FR", s.Frequence, v.Frequence);
  d.Date("H", s.Heure, v.Heure);
  d.Entier("INT", s.Intervalle, v.Intervalle);
}
}  // namespace

namespace {
void Comparer(const TParametresExportAutoSQL& s, const TParametresExportAutoSQL& v, Differences& d) {
  d.Booleen("AC", s.Actif, v.Actif);
  d.Chaine("REP", s.Repertoire, v.Repertoire);
  d.Cardinal("FR", s.Frequence, v.Frequence);
  d.Date("H", s.Heure, v.Heure);
  d.Entier("INT", s.Intervalle, v.Intervalle);
  d.Cardinal("FO", s.Format, v.Format);
  d.Chaine("FI", s.NomFichier, v.NomFichier);
}
}  // namespace

// One rule for every record: the names and values its Comparer finds changed.
template <class T>
int32_t ValeursModifiees(const T& ancien, const T& nouveau, TDictionnaireParametres& valeurs) {
  Differences d(valeurs);
  Comparer(ancien, nouveau, d);
  return valeurs.NombreElements();
}
template <class T>
bool MemesValeurs(const T& a, const T& b) {
  TDictionnaireParametres valeurs;
  return ValeursModifiees(a, b, valeurs) == 0;
}
#define VT_VALEURS_TACHE(T)                                                                        \
  template int32_t ValeursModifiees<T>(const T&, const T&, TDictionnaireParametres&); \
  template bool MemesValeurs<T>(const T&, const T&);
VT_VALEURS_TACHE(TParametresExportAutoSQL)
VT_VALEURS_TACHE(TParametresExportAutoVerdane)
VT_VALEURS_TACHE(TParametresExportAutoASCII)
VT_VALEURS_TACHE(TParametresImportAutoASCII)
VT_VALEURS_TACHE(TypeParametresSauvegarde)
VT_VALEURS_TACHE(TypeParametresArchivage)
#undef VT_VALEURS_TACHE

void TParametresParametresTaches::ModifierExportVerdane(const TParametresExportAutoVerdane& v) {
  TDictionnaireParametres valeurs;
  Differences d(valeurs);
  Comparer(exportVerdane_, v, d);
  Changer(*this, exportVerdane_, v, GenreVerdane, d);
}
void TParametresParametresTaches::ModifierSauvegardeServeur(const TypeParametresSauvegarde& v) {
  TDictionnaireParametres valeurs;
  Differences d(valeurs);
  Comparer(sauvegarde_, v, d);
  Changer(*this, sauvegarde_, v, GenreSauvegarde, d);
}
void TParametresParametresTaches::ModifierArchivageServeur(const TypeParametresArchivage& v) {
  TDictionnaireParametres valeurs;
  Differences d(valeurs);
  Comparer(archivage_, v, d);
  Changer(*this, archivage_, v, GenreArchivage, d);
}
void TParametresParametresTaches::ModifierExportASCII(const TParametresExportAutoASCII& v) {
  TDictionnaireParametres valeurs;
  Differences d(valeurs);
  Comparer(exportASCII_, v, d);
  Changer(*this, exportASCII_, v, GenreExportASCII, d);
}
void TParametresParametresTaches::ModifierImportASCII(const TParametresImportAutoASCII& v) {
  TDictionnaireParametres valeurs;
  Differences d(valeurs);
  Comparer(importASCII_, v, d);
  Changer(*this, importASCII_, v, GenreImportASCII, d);
}
void TParametresParametresTaches::ModifierExportSQL(const TParametresExportAutoSQL& v) {
  TDictionnaireParametres valeurs;
  Differences d(valeurs);
  Comparer(exportSQL_, v, d);
  Changer(*this, exportSQL_, v, GenreExportSQL, d);
}

template <class T>
void TParametresParametresTaches::ModifierChamp(T& champ, const T& valeur) {
  if (champ == valeur) return;
  SauvegarderPourAnnulation();
  champ = valeur;
  SignalerModification();
}

void TParametresParametresTaches::ModifierSauvegardeAutomatiqueActive(bool active) {
  ModifierChamp(sauvegardeAuto_.Active, active);
}
void TParametresParametresTaches::ModifierRepertoireSauvegardeAutomatique(const std::string& repertoire) {
  ModifierChamp(sauvegardeAuto_.Repertoire, repertoire);
}
void TParametresParametresTaches::ModifierFrequenceSauvegardeAutomatique(uint32_t index) {
  ModifierChamp(sauvegardeAuto_.Frequence, index);
}
void TParametresParametresTaches::ModifierDateProchaineSauvegardeAutomatique(TDateTime date) {
  ModifierChamp(sauvegardeAuto_.DateProchaine, date);
}

void TParametresParametresTaches::AppliquerModification(int32_t code, const TDictionnaireParametres& p) {
  switch (code) {
    case GenreVerdane: {
      TParametresExportAutoVerdane v = exportVerdane_;
      p.ChercherBooleen("AC", v.Actif);
      p.ChercherChaine("REP", v.Repertoire);
      LireEnum(p, "FR", v.Frequence);
      LireEnum(p, "GG", v.GestionGroupe);
      p.ChercherDateTime("H", v.Heure);
      p.ChercherEntier("INT", v.Intervalle);
      ModifierExportVerdane(v);
      break;
    }
    case GenreSauvegarde: {
      TypeParametresSauvegarde v = sauvegarde_;
      p.ChercherBooleen("AC", v.Active);
      p.ChercherCardinal("FREQ", v.Frequence);
      p.ChercherChaine("REP", v.Repertoire);
      p.ChercherDateTime("DATE", v.DateProchaine);
      ModifierSauvegardeServeur(v);
      break;
    }
    case GenreArchivage: {
      TypeParametresArchivage v = archivage_;
      p.ChercherBooleen("AC", v.Active);
      p.ChercherDateTime("H", v.Heure);
      p.ChercherCardinal("NB", v.NombreArchives);
      p.ChercherChaine("REP", v.Repertoire);
      p.ChercherDateTime("DATE", v.DateProchaine);
      p.ChercherBooleen("Ext", v.AvecFichierExterne);
      ModifierArchivageServeur(v);
      break;
    }
    case GenreExportASCII: {
      TParametresExportAutoASCII v = exportASCII_;
      p.ChercherBooleen("AC", v.Actif);
      p.ChercherChaine("REP", v.Repertoire);
      p.ChercherChaine("NF", v.NomFichier);
      p.ChercherChaine("EXT", v.Extension);
      LireEnum(p, "FR", v.Frequence);
      p.ChercherDateTime("H", v.Heure);
      p.ChercherEntier("INT", v.Intervalle);
      ModifierExportASCII(v);
      break;
    }
    case GenreImportASCII: {
      TParametresImportAutoASCII v = importASCII_;
      p.ChercherBooleen("AC", v.Actif);
      p.ChercherChaine("REP", v.Repertoire);
      LireEnum(p, "FR", v.Frequence);
      p.ChercherDateTime("H", v.Heure);
      p.ChercherEntier("INT", v.Intervalle);
      ModifierImportASCII(v);
      break;
    }
    case GenreExportSQL: {
      TParametresExportAutoSQL v = exportSQL_;
      p.ChercherBooleen("AC", v.Actif);
      p.ChercherChaine("REP", v.Repertoire);
      LireEnum(p, "FR", v.Frequence);
      p.ChercherDateTime("H", v.Heure);
      p.ChercherEntier("INT", v.Intervalle);
      LireEnum(p, "FO", v.Format);
      p.ChercherChaine("FI", v.NomFichier);
      ModifierExportSQL(v);
      break;
    }
    default:
      break;
  }
}

// ---- SQL -----------------------------------------------------------------------------------

const char* NomFrequenceImportExport(TypeFrequenceImportExport frequence) {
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

bool TParametresParametresTaches::StructureSQL(TStructureTable& s) {
  s.Nom = "VLT_PARAMETRESBASES_TACHES";
  auto chaine = [&](const char* nom, int32_t longueur) { s.AjouterChamp(Nouveau<TStructureChampChaine>(nom, longueur)); };
  auto booleen = [&](const char* nom) { s.AjouterChamp(Nouveau<TStructureChampBoolean>(nom)); };
  auto date = [&](const char* nom) { s.AjouterChamp(Nouveau<TStructureChampDate>(nom)); };
  auto entier = [&](const char* nom) { s.AjouterChamp(Nouveau<TStructureChampInteger>(nom)); };
  auto cardinal = [&](const char* nom) { s.AjouterChamp(Nouveau<TStructureChampCardinal>(nom)); };
  chaine("EXPORTAUTOVERDANE_REPERTOIRE", 255);
  booleen("EXPORTAUTOVERDANE_ACTIF");
  chaine("EXPORTAUTOVERDANE_FREQUENCE", 50);
  date("EXPORTAUTOVERDANE_HEURE");
  entier("EXPORTAUTOVERDANE_INTERVALLE");
  chaine("EXPORTAUTOVERDANE_GESTIONGP", 50);
  booleen("SAUVSERVEUR_SAUVEGARDEACTIVE");
  cardinal("SAUVSERVEUR_FREQUENCESAUV");
  chaine("SAUVSERVEUR_REPERTOIRESAUV", 255);
  date("SAUVSERVEUR_DATEPROCHAINESAUV");
  booleen("ARCHSERVEUR_ARCHIVAGEACTIF");
  date("ARCHSERVEUR_HEUREARCHIVAGE");
  cardinal("ARCHSERVEUR_NOMBREARCHIVES");
  chaine("ARCHSERVEUR_REPERTOIREARCH", 255);
  date("ARCHSERVEUR_DATEPROCHAINARCH");
  booleen("ARCHSERVEUR_AVECFICHIEREXTERNE");
  chaine("EXPORTAUTOASCII_REPERTOIRE", 255);
  chaine("EXPORTAUTOASCII_NOMFICHIER", 255);
  chaine("EXPORTAUTOASCII_EXTENSION", 255);
  booleen("EXPORTAUTOASCII_ACTIF");
  chaine("EXPORTAUTOASCII_FREQUENCE", 50);
  date("EXPORTAUTOASCII_HEURE");
  entier("EXPORTAUTOASCII_INTERVALLE");
  chaine("IMPORTAUTOASCII_REPERTOIRE", 255);
  booleen("IMPORTAUTOASCII_ACTIF");
  chaine("IMPORTAUTOASCII_FREQUENCE", 50);
  date("IMPORTAUTOASCII_HEURE");
  entier("IMPORTAUTOASCII_INTERVALLE");
  chaine("EXPORTAUTOSQL_REPERTOIRE", 255);
  booleen("EXPORTAUTOSQL_ACTIF");
  chaine("EXPORTAUTOSQL_FREQUENCE", 50);
  date("EXPORTAUTOSQL_HEURE");
  entier("EXPORTAUTOSQL_INTERVALLE");
  chaine("EXPORTAUTOSQL_FORMAT", 50);
  chaine("EXPORTAUTOSQL_NOMFICHIER", 255);
  chaine("EXPORTAUTOSQL_EXTENTION", 255);
  return true;
}

void TParametresParametresTaches::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t) {
  using parametres::Colonne;
  auto chaine = [&](const char* nom, std::string_view v) { Colonne(ligne, nom, [&](TStructureChamp& c) { c.DefinirChaine(v); }); };
  auto booleen = [&](const char* nom, bool v) { Colonne(ligne, nom, [&](TStructureChamp& c) { c.DefinirBooleen(v); }); };
  auto date = [&](const char* nom, double v) { Colonne(ligne, nom, [&](TStructureChamp& c) { c.DefinirReel(v); }); };
  auto entier = [&](const char* nom, int32_t v) { Colonne(ligne, nom, [&](TStructureChamp& c) { c.DefinirEntier(v); }); };
  auto cardinal = [&](const char* nom, uint32_t v) { Colonne(ligne, nom, [&](TStructureChamp& c) { c.DefinirCardinal(v); }); };
  chaine("EXPORTAUTOVERDANE_REPERTOIRE", exportVerdane_.Repertoire);
  booleen("EXPORTAUTOVERDANE_ACTIF", exportVerdane_.Actif);
  chaine("EXPORTAUTOVERDANE_FREQUENCE", NomFrequenceImportExport(exportVerdane_.Frequence));
  date("EXPORTAUTOVERDANE_HEURE", exportVerdane_.Heure);
  entier("EXPORTAUTOVERDANE_INTERVALLE", exportVerdane_.Intervalle);
  chaine("EXPORTAUTOVERDANE_GESTIONGP", NomGestionGroupe(exportVerdane_.GestionGroupe));
  booleen("SAUVSERVEUR_SAUVEGARDEACTIVE", sauvegarde_.Active);
  cardinal("SAUVSERVEUR_FREQUENCESAUV", sauvegarde_.Frequence);
  chaine("SAUVSERVEUR_REPERTOIRESAUV", sauvegarde_.Repertoire);
  date("SAUVSERVEUR_DATEPROCHAINESAUV", sauvegarde_.DateProchaine);
  booleen("ARCHSERVEUR_ARCHIVAGEACTIF", archivage_.Active);
  date("ARCHSERVEUR_HEUREARCHIVAGE", archivage_.Heure);
  cardinal("ARCHSERVEUR_NOMBREARCHIVES", archivage_.NombreArchives);
  chaine("ARCHSERVEUR_REPERTOIREARCH", archivage_.Repertoire);
  date("ARCHSERVEUR_DATEPROCHAINARCH", archivage_.DateProchaine);
  booleen("ARCHSERVEUR_AVECFICHIEREXTERNE", archivage_.AvecFichierExterne);
  chaine("EXPORTAUTOASCII_REPERTOIRE", exportASCII_.Repertoire);
  chaine("EXPORTAUTOASCII_NOMFICHIER", exportASCII_.NomFichier);
  chaine("EXPORTAUTOASCII_EXTENSION", exportASCII_.Extension);
  booleen("EXPORTAUTOASCII_ACTIF", exportASCII_.Actif);
  chaine("EXPORTAUTOASCII_FREQUENCE", NomFrequenceImportExport(exportASCII_.Frequence));
  date("EXPORTAUTOASCII_HEURE", exportASCII_.Heure);
  entier("EXPORTAUTOASCII_INTERVALLE", exportASCII_.Intervalle);
  chaine("IMPORTAUTOASCII_REPERTOIRE", importASCII_.Repertoire);
  booleen("IMPORTAUTOASCII_ACTIF", importASCII_.Actif);
  chaine("IMPORTAUTOASCII_FREQUENCE", NomFrequenceImportExport(importASCII_.Frequence));
  date("IMPORTAUTOASCII_HEURE", importASCII_.Heure);
  entier("IMPORTAUTOASCII_INTERVALLE", importASCII_.Intervalle);
  chaine("EXPORTAUTOSQL_REPERTOIRE", exportSQL_.Repertoire);
  booleen("EXPORTAUTOSQL_ACTIF", exportSQL_.Actif);
  chaine("EXPORTAUTOSQL_FREQUENCE", NomFrequenceImportExport(exportSQL_.Frequence));
  date("EXPORTAUTOSQL_HEURE", exportSQL_.Heure);
  entier("EXPORTAUTOSQL_INTERVALLE", exportSQL_.Intervalle);
  chaine("EXPORTAUTOSQL_FORMAT", NomFormatSQL(exportSQL_.Format));
  chaine("EXPORTAUTOSQL_NOMFICHIER", exportSQL_.NomFichier);
  chaine("EXPORTAUTOSQL_EXTENTION", "");
}

TParametresParametresTaches* ParametresTachesDe(TNetBase* base) {
  if (!base || !base->DictionnaireParametres()) return nullptr;
  return dynamic_cast<TParametresParametresTaches*>(base->DictionnaireParametres()->Parametres(NomParametresTaches));
}

// ---- Export files ----------------------------------------------------------------------------

void VerifierDossierEtNomExport(const std::string& repertoire, const std::string& nomFichier) {
  if (nomFichier == "." || nomFichier == ".." || nomFichier.find_first_of("/\\") != std::string::npos)
    throw Exception(Format(ParametresTaches_NomAvecSeparateur_S.Texte(), {nomFichier}));
  std::error_code erreur;
  if (!repertoire.empty() && !fs::is_directory(fs::path(repertoire), erreur))
    throw Exception(Format(ParametresTaches_DossierInexistant_S.Texte(), {repertoire}));
}

std::string CheminFichierExport(const std::string& repertoire, const std::string& nomFichier) {
  VerifierDossierEtNomExport(repertoire, nomFichier);
  return (fs::path(repertoire) / nomFichier).string();
}

// ---- Debug options ---------------------------------------------------------------------------

TOptionsDebug& OptionsDebug() {
  static TOptionsDebug options;
  return options;
}

void TOptionsWrapperDebug::Declarer(bool appliquer) {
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
  TOptionsWrapper::ChargerOptions(TOptionsWrapperDebug::ReferenceClasse());
}

void EnregistrerParametresTaches() {
  // A new base takes the backup and archive folders of its chosen name.
  AbonnerCreationBase([](TNetBase& base, const TSupParametrageCreationBase& creation) {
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
