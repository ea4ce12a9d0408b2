/*
 * Holds the rules behind the user's preferences: which values the writers accept, how a new week
 * selection spreads to other settings, and how the list states and property trees go to and from
 * TLV streams. Writers first bring a value into range, then compare it with the stored one, so the
 * change flag reflects what is really kept. Questions for the upper layers go through a shared set
 * of callbacks, each tested before use because it may be unset. The week selection links the two
 * current objects: changing it in the preferences also narrows the processing weeks.
 */
#include "base/parametres/ParametresUtilisateur.h"

#include <cmath>
#include <memory>

#include "database/formats/SauvegardeurTLV.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/text/Cp1252.h"

namespace vt {

namespace {

TPortsParametresUtilisateur& Ports() { return PortsParametresUtilisateur(); }

// A short string of 255 characters: longer texts are cut.
std::string ChaineCourte(const std::string& texte) {
  // The limit counts code page bytes, not UTF-8 bytes: 200 "é" take 400 bytes in UTF-8 but 200
  // here, so they stay whole. Cutting in a one-byte code page also cannot split a character.
  const std::string octets = Utf8VersCp1252(texte);
  return octets.size() <= 255 ? texte : Cp1252VersUtf8(std::string_view(octets).substr(0, 255));
}

// Gives 0 for an empty set, which is no week number; AjusterPeriode tests for an empty selection
// before calling.
int32_t PremiereSemaine(const TypeDomaineHebdomadaire& d) {
  for (int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
    if (d.Contient(s)) return s;
  return 0;
}
int32_t DerniereSemaine(const TypeDomaineHebdomadaire& d) {
  for (int32_t s = DerniereSemaineAnnee; s >= PremiereSemaineAnnee; --s)
    if (d.Contient(s)) return s;
  return 0;
}

}  // namespace

VT_INSTANCE_STATIQUE(PortsParametresUtilisateur, TPortsParametresUtilisateur)

TParametresUtilisateur::TParametresUtilisateur()
    : proprietesAffichages_(Nouveau<TProprietes>()), proprietesSupplementaires_(Nouveau<TProprietes>()) {
  const TJoursOuvres& jours = TTempsVT::JoursOuvres();
  premierJourAffiche_ = uint8_t(jours.PremierJour());
  dernierJourAffiche_ = uint8_t(jours.DernierJour());
  // Both ends count, hence the + 1: ranks 1 and 5 give 5 days. The + 1 makes no sense in a week
  // without working days, so that case is forced to 0 just after.
  nombreJoursAffiches_ =
      uint32_t(jours.RangJourOuvre(jours.DernierJour(), 1) - jours.RangJourOuvre(jours.PremierJour(), 1) + 1);
  if (jours.Nombre() == 0) nombreJoursAffiches_ = 0;
  // Whole days only: the time of day is dropped, and each archive period starts as today to today.
  // The fields are set directly, not through their writers, which would raise the change flag.
  const TDateTime aujourdhui = std::floor(Maintenant());
  for (TypePeriode& p : PeriodesArchives_) p = {aujourdhui, aujourdhui};
  TriArchives_ = {TypeTriArchiveUtilisateur{"ColArcCourrierDestinataire", "ColArcCourrierDate"},
                  TypeTriArchiveUtilisateur{"ColArcCourrierClasse", "ColArcCourrierDestinataire"},
                  TypeTriArchiveUtilisateur{"ColArcSMSDate", "ColArcSMSClasse"}, TypeTriArchiveUtilisateur{"ColArcSMSDate", "ColArcSMSClasse"}};
  // Fresh preferences show the default display formats and are not yet modified.
  ReinitialiserEtatListes();
  // The defaults callback receives the whole structure and may raise this byte, which alone would
  // make EstModifie answer true.
  etatListes_.change = 0;
}

// Changer passes false when nothing differs and nothing was modified before; the change byte is
// then already 0, so clearing it loses nothing. Passing true leaves that byte as it is.
void TParametresUtilisateur::MarquerModifie(bool modifie) noexcept {
  modifie_ = modifie;
  if (!modifie) etatListes_.change = 0;
}

void TParametresUtilisateur::DefinirPremierJourAffiche(uint8_t jour) {
  const TJoursOuvres& jours = TTempsVT::JoursOuvres();
  // Replaced before the comparison in Changer: if day 7 is not worked and the stored day is
  // already the first working day, asking for 7 does not raise the flag.
  if (!jours.EstJourOuvre(jour)) jour = uint8_t(jours.PremierJour());
  Changer(premierJourAffiche_, jour);
}

void TParametresUtilisateur::DefinirDernierJourAffiche(uint8_t jour) {
  const TJoursOuvres& jours = TTempsVT::JoursOuvres();
  if (!jours.EstJourOuvre(jour)) jour = uint8_t(jours.DernierJour());
  Changer(dernierJourAffiche_, jour);
}

void TParametresUtilisateur::DefinirNombreJoursAffiches(uint32_t nombre) {
  Changer(nombreJoursAffiches_, std::min(nombre, uint32_t(TTempsVT::JoursOuvres().Nombre())));
}

// Bit j stands for weekday j and bit 0 stays unused: days 1 to 5, all worked, give 0b111110. A
// first day after the last gives an empty set, since the two writers do not compare their days
// with each other.
TypeEnsembleJours TParametresUtilisateur::JoursAffiches() const noexcept {
  const TJoursOuvres& jours = TTempsVT::JoursOuvres();
  TypeEnsembleJours ensemble = 0;
  for (int32_t j = premierJourAffiche_; j <= dernierJourAffiche_ && j <= 7; ++j)
    if (jours.EstJourOuvre(j)) ensemble = TypeEnsembleJours(ensemble | (1u << j));
  return ensemble;
}

void TParametresUtilisateur::DefinirPoidsPlacement(int32_t index, int32_t poids) {
  if (index < 0 || index >= int32_t(poidsPlacement_.size())) return;
  Changer(poidsPlacement_[size_t(index)], poids);
}

uint8_t TParametresUtilisateur::OptionGenre(int32_t genre) const noexcept {
  return genre >= 0 && genre < 4 ? optionGenre_[size_t(genre)] : 0;
}

void TParametresUtilisateur::DefinirOptionGenre(int32_t genre, uint8_t option) {
  if (genre < 0 || genre >= 4) return;
  MarquerModifie(true);
  optionGenre_[size_t(genre)] = option;
}

void TParametresUtilisateur::DefinirOptionsGenre(uint32_t options) {
  MarquerModifie(true);
  // Lowest byte first: 0x01020202 gives {2, 2, 2, 1}.
  for (size_t i = 0; i < 4; ++i) optionGenre_[i] = uint8_t(options >> (8 * i));
}

void TParametresUtilisateur::InitialiserOptionsGenre() { optionGenre_ = {2, 2, 2, 1}; }

void TParametresUtilisateur::DefinirOptionsCreationComposant(std::array<uint8_t, 2> options) {
  // The second kind of component has no partition: its options 2 and 3 go.
  if (options[1] & 0b1100) options[1] &= 0b0011;
  Changer(optionsCreationComposant_, options);
}

// The text is cut before it is compared, so giving the same overlong code twice does not count as
// a second change.
void TParametresUtilisateur::DefinirOngletCourant(const std::string& code) { Changer(ongletCourant_, ChaineCourte(code)); }
void TParametresUtilisateur::DefinirAffichageCourant(const std::string& code) {
  Changer(affichageCourant_, ChaineCourte(code));
}

uint8_t TParametresUtilisateur::AffichageSites() const {
  // Only the answer changes: the stored choice stays 2 and takes effect again once the base uses
  // sites. An unset callback counts as no sites.
  if (CouleurCours_ == 2 && !(Ports().AvecSites && Ports().AvecSites())) return 0;
  return CouleurCours_;
}

std::string TParametresUtilisateur::NomJeuCouleurs(int32_t jeu) const {
  return Ports().NomJeuCouleurs ? Ports().NomJeuCouleurs(jeu) : std::string();
}

void TParametresUtilisateur::JeuCouleurs(int32_t jeu, const std::string& nom) {
  if (Ports().ChoisirJeuCouleurs) Ports().ChoisirJeuCouleurs(jeu, nom);
}

// Keeps the weekdays of the period and moves them to the first and last selected weeks. With weeks
// 5, 6 and 9 selected, a Wednesday to Friday period becomes Wednesday of week 5 to Friday of week
// 9. An empty selection sets both dates to 0, which forgets the weekdays.
void TParametresUtilisateur::AjusterPeriode(TypePeriode& periode) const {
  const TypeDomaineHebdomadaire& s = semainesSelectionnees_;
  if (s.EstVide()) {
    periode = {};
    return;
  }
  const TJoursOuvres& jours = TTempsVT::JoursOuvres();
  // A date of 0 means none, so the period then runs from the first to the last working day.
  const int32_t jourDebut = periode.debut == 0 ? jours.PremierJour() : TJourVT::JourDeLaDate(periode.debut);
  const int32_t jourFin = periode.fin == 0 ? jours.DernierJour() : TJourVT::JourDeLaDate(periode.fin);
  const TDateTime premiere = TTempsVT::PremiereDate();
  periode.debut = std::floor(TJourVT::DateJourSemaine(jourDebut, PremiereSemaine(s), premiere));
  periode.fin = std::floor(TJourVT::DateJourSemaine(jourFin, DerniereSemaine(s), premiere));
}

void TParametresUtilisateur::DefinirSemainesSelectionnees(const TypeDomaineHebdomadaire& semaines) {
  const TypeDomaineHebdomadaire selection = TypeDomaineHebdomadaire::DepuisEntier64(semaines.Semaines());
  // Must come before the assignment, as it compares with the old selection.
  MarquerModifie(EstModifie() || selection.Semaines() != semainesSelectionnees_.Semaines());
  // Stored before the periods are adjusted, because AjusterPeriode reads this field.
  semainesSelectionnees_ = selection;
  TParametresTraitement& traitement = ParametresTraitement();
  // An intersection, so processing weeks can only be lost here: 3 to 6 with a selection of 5 to 10
  // leaves 5 and 6, and a wider selection later does not bring 3 and 4 back. If nothing is left,
  // DomaineTraitement falls back to the user's selection.
  traitement.SemainesTraitement = TypeDomaineHebdomadaire::DepuisEntier64(
      traitement.SemainesTraitement.Semaines() & selection.Semaines());
  for (TypePeriode& p : DatesPeriodes_) AjusterPeriode(p);
  for (TypePeriode& p : PeriodesArchives_) AjusterPeriode(p);
}

namespace {

// These names are the keys in the stream, and their positions are the indexes into the list
// states. Renaming one makes data already written read as not shown; the assertions below check
// the counts, not the order.
constexpr const char* NomsCategories[] = {"CR_Matieres", "CR_Enseignants",   "CR_Diplomes", "CR_Etudiants",
                                          "CR_Regroupements", "CR_Salles", "CR_Cursus",  "CR_Modules"};
constexpr const char* NomsGenres[] = {"GA_Liste", "GA_FicheCours", "GA_Grille"};
constexpr const char* NomsParametres[] = {
    "PAI_Couleur",     "PAI_Civilite",         "PAI_Code",         "PAI_LibelleLong",       "PAI_Nom",
    "PAI_Prenom",      "PAI_Site",             "PAI_Partition",    "PAI_Diplome",           "PAI_CodeTDOpt",
    "PAI_NomTDOpt",    "PAI_LibelleLongTDOpt", "PAI_CodeDiplome",  "PAI_NomDiplome",        "PAI_LibelleLongDiplome",
    "PAI_InitialeDuPrenom", "PAI_PrenomComplet", "PAI_EnMajuscule", "PAI_GroupeSalle"};
static_assert(std::size(NomsCategories) == NombreCategoriesRessource);
static_assert(std::size(NomsParametres) == PAI_GroupeSalle + 1);

// NomEtat(5, 2, 2) gives "CR_Salles.GA_Grille.PAI_Code", the key of bit 2 of affiches[5][2].
std::string NomEtat(size_t c, size_t g, size_t p) {
  return std::string(NomsCategories[c]) + "." + NomsGenres[g] + "." + NomsParametres[p];
}

bool LireArbre(TProprietes& arbre, TStream& flux) {
  try {
    TSauvegardeurTLV::LireTLV(arbre, flux);
    return true;
  } catch (const std::exception&) {
    // A failure may come after part of the tree was filled; emptying it keeps half-read properties
    // from being used.
    arbre.Vider();
    return false;
  }
}

}  // namespace

void TParametresUtilisateur::EcrireProprietesAffichages(TStream& flux) const {
  TSauvegardeurTLV::EcrireTLV(proprietesAffichages_.get(), flux);
}
bool TParametresUtilisateur::LireProprietesAffichages(TStream& flux) { return LireArbre(*proprietesAffichages_, flux); }
void TParametresUtilisateur::EcrireProprietesSupplementaires(TStream& flux) const {
  TSauvegardeurTLV::EcrireTLV(proprietesSupplementaires_.get(), flux);
}
bool TParametresUtilisateur::LireProprietesSupplementaires(TStream& flux) {
  return LireArbre(*proprietesSupplementaires_, flux);
}

// Writes a flag for each combination, shown or not: 8 categories x 3 kinds x 19 parameters, 456 in
// all. The change byte is not stored.
void EcrireEtatListesTLV(const TypeEtatListes& etat, TStream& flux) {
  TPossede<TProprietes> arbre(Nouveau<TProprietes>());
  for (size_t c = 0; c < NombreCategoriesRessource; ++c)
    for (size_t g = 0; g < NombreGenresAffichage; ++g)
      for (size_t p = 0; p < std::size(NomsParametres); ++p)
        arbre->DefinirValeur(NomEtat(c, g, p), ValeurPropDepuisBoolean((etat.affiches[c][g] >> p) & 1));
  TSauvegardeurTLV::EcrireTLV(arbre.get(), flux);
}

bool LireEtatListesTLV(TypeEtatListes& etat, TStream& flux) {
  TPossede<TProprietes> arbre(Nouveau<TProprietes>());
  etat = {};
  if (!LireArbre(*arbre, flux)) return false;
  try {
    for (size_t c = 0; c < NombreCategoriesRessource; ++c)
      for (size_t g = 0; g < NombreGenresAffichage; ++g)
        for (size_t p = 0; p < std::size(NomsParametres); ++p)
          if (arbre->LireBoolean(NomEtat(c, g, p), false)) etat.affiches[c][g] |= 1u << p;
  } catch (const std::exception&) {
    // Drops the bits set before the failure, so the states are either read in full or empty.
    etat = {};
    return false;
  }
  return true;
}

void TParametresUtilisateur::EcrireEtatListes(TStream& flux) const { EcrireEtatListesTLV(etatListes_, flux); }

bool TParametresUtilisateur::LireEtatListes(TStream& flux) {
  const bool lu = LireEtatListesTLV(etatListes_, flux);
  // Runs whether or not the read worked; the result still reports the read alone, so false can
  // come with usable default states.
  if (Ports().DefautsEtatListes) Ports().DefautsEtatListes(etatListes_);
  return lu;
}

void TParametresUtilisateur::ReinitialiserEtatListes() {
  etatListes_ = {};
  if (Ports().DefautsEtatListes) Ports().DefautsEtatListes(etatListes_);
}

TypeDomaineHebdomadaire TParametresTraitement::DomaineTraitement(bool selectionPropre) const {
  const uint64_t propres = SemainesTraitement.Semaines();
  uint64_t choisies = selectionPropre && propres ? propres : ParametresUtilisateur().SemainesSelectionnees().Semaines();
  // Locked weeks are removed after the choice between the two selections: own weeks 3 and 4 with 4
  // locked give 3, while own weeks that are all locked give an empty set, not the user's
  // selection.
  if (Ports().SemainesVerrouillees) choisies &= ~Ports().SemainesVerrouillees().Semaines();
  return TypeDomaineHebdomadaire::DepuisEntier64(choisies & TypeDomaineHebdomadaire::MasqueSemaines);
}

namespace {
struct TCourants {
  std::unique_ptr<TParametresTraitement, DetruireObjetModele> traitement;
  std::unique_ptr<TParametresUtilisateur, DetruireObjetModele> utilisateur;
};
VT_INSTANCE_STATIQUE(Courants, TCourants)
}  // namespace

// The constructor reads the working days and the defaults callback at this first call, so both
// should be set up before it; the object does not follow later changes to them.
TParametresUtilisateur& ParametresUtilisateur() {
  if (!Courants().utilisateur) Courants().utilisateur.reset(Nouveau<TParametresUtilisateur>());
  return *Courants().utilisateur;
}

TParametresTraitement& ParametresTraitement() {
  if (!Courants().traitement) Courants().traitement.reset(Nouveau<TParametresTraitement>());
  return *Courants().traitement;
}

void ReinitialiserParametresUtilisateur() {
  // Both old objects go before either new one is built, so references obtained earlier are
  // dangling from here on.
  Courants().utilisateur.reset();
  Courants().traitement.reset();
  Courants().utilisateur.reset(Nouveau<TParametresUtilisateur>());
  Courants().traitement.reset(Nouveau<TParametresTraitement>());
}

}  // namespace vt
