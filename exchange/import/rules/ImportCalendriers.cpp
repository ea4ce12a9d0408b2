#include "exchange/import/rules/ImportCalendriers.h"

#include "data/calendrier/SupCalendrier.h"
#include "data/commun/TableEntite.h"
#include "database/xi/Xi.h"
#include "exchange/catalogue/ColonnesCalendriersStatutaire.h"
#include "exchange/files/FichierImportExport.h"
#include "foundation/text/LoginCrypte.h"
#include "services/traitements/TraitementsVT_Parametres.h"

namespace vt {

namespace {

// The calendar of that label, created when none has it: a new calendar's
// weeks all go to its first period, which the file's first line then sets.
uint32_t CalendrierDeLibelle(const std::string& libelle) {
  if (ChercherCalendrierParLibelle(libelle)) return XiArticleCourant(XiCalendrier);
  if (!CreerCalendrier(libelle, 0)) return 0;
  const uint32_t n = XiArticleCourant(XiCalendrier);
  TypeCalendrierXi c{};
  if (!n || !TCalendrier::Lire(n, c)) return 0;
  for (int32_t i = 1; i < NombreMaxPeriodes; ++i) c.Periodes[i] = 0;
  return ModifierCalendrier(n, &c) ? n : 0;
}

// The weeks of the line; false when a text is given that names no week.
bool SemainesDeLaLigne(const std::string& texte, const std::string& separateur, uint64_t& semaines) {
  semaines = SemainesCalendrierDepuisTexte(texte, separateur).EnEntier64();
  return semaines != 0 || RognerBlancs(texte).empty();
}

}  // namespace

void TImportCalendrier::Reinitialiser(const std::string& separateur, bool premier) {
  separateur_ = separateur;
  TLigneCalendrierImport& ligne = LigneCalendrierImport();
  precedent_ = premier ? std::string() : ligne.Calendrier;
  ligne = {};
}

bool TImportCalendrier::NouveauCalendrier() const { return LigneCalendrierImport().Calendrier != precedent_; }

bool TImportCalendrier::ImporterLigne(int32_t periode, int32_t& crees, int32_t& modifies) {
  if (!XiCalendrier || periode < 0 || periode >= NombreMaxPeriodes) return false;
  const TLigneCalendrierImport& ligne = LigneCalendrierImport();
  uint64_t semaines = 0;
  if (!SemainesDeLaLigne(ligne.Semaines, separateur_, semaines)) return false;
  TPositionXi position(XiCalendrier);
  const uint32_t n = CalendrierDeLibelle(ligne.Calendrier);
  TypeCalendrierXi c{};
  if (!n || !TCalendrier::Lire(n, c)) return false;
  const std::string nom = c.LibellesPeriodes[periode].Texte();
  const uint64_t avant = c.Periodes[periode];
  // The weeks are compared as weeks, not as texts: "1..3" and "1,2,3" name
  // the same period.
  if (nom == ligne.Periode && avant == semaines) return true;
  c.LibellesPeriodes[periode].Definir(ligne.Periode);
  c.Periodes[periode] = semaines;
  if (!ModifierCalendrier(n, &c)) return false;
  ++(nom.empty() ? crees : modifies);
  return true;
}

namespace {

// What the kind keeps from the run's start to its end.
struct TEtatCalendriers {
  std::unique_ptr<TImportCalendrier> importeur;
  bool premiereLigne = true;
  int32_t periode = 0;
};

void FinDeLigneCalendrier(TExecutionImport& e, TEtatCalendriers& etat) {
  const bool nouveau = etat.premiereLigne || etat.importeur->NouveauCalendrier();
  etat.premiereLigne = false;
  // A refused line keeps its place: the next line of the calendar fills
  // the period after it.
  etat.periode = nouveau ? 0 : etat.periode + 1;
  if (LigneCalendrierImport().Periode.empty()) {
    e.RefuserLigne(EcrImportErreurLigneIgnoreeLibellePeriodeVide);
    return;
  }
  if (e.Apercu()) return;
  // A calendar has five periods: a sixth line of one calendar has no place
  // and changes nothing.
  if (etat.periode >= NombreMaxPeriodes ||
      !etat.importeur->ImporterLigne(etat.periode, e.Compteurs.CalendriersCrees, e.Compteurs.CalendriersModifies))
    e.IgnorerLigne();
}

}  // namespace

void LierImportCalendriers(TExecutionImport& e, TKvdFichierImport& lecteur) {
  auto etat = std::make_shared<TEtatCalendriers>();
  AjouterApres(lecteur.SurDebutImport, [etat](TKvdFichierImportExport& l, const std::string&) {
    if (!etat->importeur) etat->importeur = std::make_unique<TImportCalendrier>(l.Separateur());
    etat->importeur->Reinitialiser(l.Separateur(), true);
    etat->premiereLigne = true;
    etat->periode = 0;
  });
  AjouterApres(lecteur.SurDebutDeLigne, [etat](TKvdFichierImportExport& l, const std::string&) {
    if (!etat->importeur) etat->importeur = std::make_unique<TImportCalendrier>(l.Separateur());
    etat->importeur->Reinitialiser(l.Separateur(), false);
  });
  lecteur.SurFinDeLigne = [&e, etat](TKvdFichierImportExport&, const std::string&) { FinDeLigneCalendrier(e, *etat); };
}

std::vector<int32_t> NombresRapportCalendriers(const TCompteursImport& c) {
  return {c.CalendriersCrees, 70, 71, c.CalendriersModifies, 72, 73};
}

}  // namespace vt
