/*
 * Keeps a base's calendar settings and pushes them into the program-wide time context through
 * Publier. Creation, reading, the two date setters and the choice of working days each end in
 * Publier, while locked weeks and automatic closing are stored without it because the context does
 * not receive them. Journalled changes come back through AppliquerModification, which calls the
 * same setters as a direct change. The context is given the address of this object's working days,
 * so the object must outlive its installation or withdraw it, which the destructor does.
 */
#include "domain/ParametresTemps.h"

#include <cmath>

#include "base/creation/ParametrageCreation.h"
#include "base/parametres/ModificationParametres.h"
#include "base/temps/Grille.h"

namespace vt {

namespace {

enum : int32_t { GenrePremiereDate = 0, GenreDomaine = 1, GenreCloture = 2, GenreDateMajSMS = 3 };

}  // namespace

TParametresTemps::TParametresTemps(TNetBase* base) : TParametresBaseVT(NomParametresTemps, base) { Publier(); }

// The address comparison limits the withdrawal to the set whose working days are installed;
// destroying another base's set leaves the context as it is.
TParametresTemps::~TParametresTemps() {
  // The context must not keep the working days that go with this set.
  if (Base && TTempsVT::ContexteInstalle() && &TTempsVT::JoursOuvres() == &joursOuvres_)
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
}

void TParametresTemps::Initialiser() {
  // The floor drops the time of day, so the first date falls at midnight. A day numbered 3 then
  // goes back 2 days, and a day numbered 1 stays where it is.
  const TDateTime aujourdhui = std::floor(Maintenant());
  // The Monday on or before today.
  premiereDate_ = aujourdhui - (TJourVT::JourDeLaDate(aujourdhui) - 1);
  domaineVerrouillage_ = {};
  clotureAutomatique_ = false;
  joursOuvres_ = TJoursOuvres();
  dateMajSMS_ = Maintenant();
  Publier();
}

// No field carries a tag, so LireNom must read the same fields in the same order and with the same
// widths.
void TParametresTemps::EcrireNom(IFormatter* f) {
  TParametresBaseVT::EcrireNom(f);
  f->EcrireDouble(premiereDate_);
  f->EcrireInt64(int64_t(domaineVerrouillage_.EnEntier64()));
  f->EcrireBoolean(clotureAutomatique_);
  f->EcrireCardinal(TJourVT::EnsembleEnEntier(joursOuvres_.Jours()));
  f->EcrireDouble(dateMajSMS_);
}

// Fields are assigned directly rather than through the setters, so reading a file journals
// nothing. Publishing waits until the last field is read, so the context gets one consistent
// frame.
void TParametresTemps::LireNom(IFormatter* f) {
  TParametresBaseVT::LireNom(f);
  premiereDate_ = parametres::LireDouble(f);
  int64_t semaines = 0;
  parametres::Lu(f->LireInt64(semaines), 8);
  domaineVerrouillage_ = TypeDomaineHebdomadaire::DepuisEntier64(uint64_t(semaines));
  clotureAutomatique_ = parametres::LireBooleen(f);
  joursOuvres_.SetJours(TJourVT::EntierEnEnsemble(parametres::LireCardinal(f)));
  dateMajSMS_ = parametres::LireDouble(f);
  Publier();
}

// Each value is looked up under the empty name, the one the setters journal it with. A missing
// value or an unknown code changes nothing.
void TParametresTemps::AppliquerModification(int32_t code, const TDictionnaireParametres& p) {
  switch (code) {
    case GenrePremiereDate: {
      TDateTime date = 0;
      if (p.ChercherDateTime("", date)) ModifierPremiereDate(date);
      break;
    }
    case GenreDomaine: {
      TypeDomaineHebdomadaire domaine;
      if (p.ChercherDomaine("", domaine)) ModifierDomaineVerrouillage(domaine);
      break;
    }
    case GenreCloture: {
      bool cloture = false;
      if (p.ChercherBooleen("", cloture)) ModifierClotureAutomatique(cloture);
      break;
    }
    case GenreDateMajSMS: {
      TDateTime date = 0;
      if (p.ChercherDateTime("", date)) ModifierDateMajSMS(date);
      break;
    }
    default:
      break;
  }
}

void TParametresTemps::ModifierPremiereDate(TDateTime date) {
  parametres::Modifier(*this, premiereDate_, date, GenrePremiereDate, &parametres::Date);
  Publier();
}

void TParametresTemps::ModifierDateMajSMS(TDateTime date) {
  parametres::Modifier(*this, dateMajSMS_, date, GenreDateMajSMS, &parametres::Date);
  Publier();
}

void TParametresTemps::ModifierDomaineVerrouillage(const TypeDomaineHebdomadaire& domaine) {
  if (domaine.Semaines() == domaineVerrouillage_.Semaines()) return;
  // The undo copy must be taken before the assignment, otherwise it would hold the new weeks.
  SauvegarderPourAnnulation();
  domaineVerrouillage_ = domaine;
  TDictionnaireParametres valeurs;
  AjouterParametre(valeurs, ParametreDomaine(domaine, ""));
  parametres::Signaler(*this, GenreDomaine, valeurs);
}

void TParametresTemps::ModifierClotureAutomatique(bool cloture) {
  parametres::Modifier(*this, clotureAutomatique_, cloture, GenreCloture, &parametres::Booleen);
}

void TParametresTemps::DefinirJoursOuvres(TypeEnsembleJours jours) {
  // Kept as reading the file will give them back.
  joursOuvres_.SetJours(TJourVT::EntierEnEnsemble(jours));
  Publier();
}

// With a first date of 100, day 106.9 gives week 1, day 107 week 2 and day 99 week 0. Rounding
// down matters before the first date: truncating -1/7 would put day 99 in week 1.
int32_t TParametresTemps::SemaineDeLaDate(TDateTime date) const noexcept {
  const double jours = std::floor(date) - std::floor(premiereDate_);
  return int32_t(std::floor(jours / 7.0)) + 1;
}

// A set without a base publishes nothing. The grid is computed after the installation because its
// places follow the working days just installed.
void TParametresTemps::Publier() {
  if (!Base) return;
  TTempsVT::InstallerContexte(&joursOuvres_, premiereDate_, DerniereDate(), dateMajSMS_);
  CalculerGrille();
}

// Column names must match those RemplirLigneSQL fills. The last two columns come from the grid,
// not from fields of this set.
bool TParametresTemps::StructureSQL(TStructureTable& s) {
  s.Nom = "VLT_PARAMETRESBASES_TEMPS";
  s.AjouterChamp(Nouveau<TStructureChampDate>("PREMIEREDATE"));
  s.AjouterChamp(Nouveau<TStructureChampDomaine>("DOMAINEVERROUILLAGE"));
  s.AjouterChamp(Nouveau<TStructureChampBoolean>("CLOTUREAUTOMATIQUE"));
  s.AjouterChamp(Nouveau<TStructureChampChaine>("JOURSOUVRES", 84));
  s.AjouterChamp(Nouveau<TStructureChampDate>("DATEMAJSMS"));
  s.AjouterChamp(Nouveau<TStructureChampCardinal>("PLACESPARJOUR"));
  s.AjouterChamp(Nouveau<TStructureChampCardinal>("HEURESPARJOUR"));
  return true;
}

void TParametresTemps::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t) {
  using parametres::Colonne;
  Colonne(ligne, "PREMIEREDATE", [&](TStructureChamp& c) { c.DefinirReel(premiereDate_); });
  Colonne(ligne, "DOMAINEVERROUILLAGE", [&](TStructureChamp& c) { c.DefinirDomaine(domaineVerrouillage_.Semaines()); });
  Colonne(ligne, "CLOTUREAUTOMATIQUE", [&](TStructureChamp& c) { c.DefinirBooleen(clotureAutomatique_); });
  Colonne(ligne, "JOURSOUVRES", [&](TStructureChamp& c) { c.DefinirChaine(joursOuvres_.TexteJours()); });
  Colonne(ligne, "DATEMAJSMS", [&](TStructureChamp& c) { c.DefinirReel(dateMajSMS_); });
  Colonne(ligne, "PLACESPARJOUR", [&](TStructureChamp& c) { c.DefinirCardinal(PlacesParJour()); });
  Colonne(ligne, "HEURESPARJOUR", [&](TStructureChamp& c) { c.DefinirCardinal(HeuresParJour()); });
}

TParametresTemps* ParametresTempsDe(TNetBase* base) {
  // Null comes back for a missing base, a base without a parameter dictionary, or a set of another
  // type under this name.
  if (!base || !base->DictionnaireParametres()) return nullptr;
  return dynamic_cast<TParametresTemps*>(base->DictionnaireParametres()->Parametres(NomParametresTemps));
}

void AbonnerCreationParametresTemps() {
  AbonnerCreationBase([](TNetBase& base, const TSupParametrageCreationBase& creation) {
    if (TParametresTemps* temps = ParametresTempsDe(&base)) temps->DefinirJoursOuvres(creation.JoursOuvres);
  });
}

}  // namespace vt
