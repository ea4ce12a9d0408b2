/*
 * Moves the common mail and print settings between memory and a property tree addressed by dotted
 * keys. Loading overwrites a setting when its key is present and otherwise keeps the current
 * value, so defaults must be set beforehand. Saving creates the needed sub-sets first, then writes
 * the settings below them. The print settings hold the mail settings, which hold the recipients,
 * and each level loads and saves the next through the sub-set it is given. Developer flags are
 * declared separately, on one shared instance.
 */
#include "printing/product/rules/OptionsCommunes.h"

#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {

// The sub-set under the key, created (or emptied) when asked to write.
TProprietes& SousEnsemble(TProprietes& p, std::string_view cle) {
  TypeValeurProp v;
  // An existing sub-set is returned with its content, so callers that need it empty must call
  // Vider. A missing key or a value of another kind is replaced by a new set.
  if (p.Chercher(cle, v) && v.genre == tvProprietes && v.proprietes) return *v.proprietes;
  auto* sous = new TProprietes();
  // The new set is handed over to the value stored in p and is not deleted here; the returned
  // reference designates that same object.
  p.DefinirValeur(cle, ValeurPropDepuisProprietes(sous));
  return *sous;
}

// The sub-set under the key, or null when absent; another kind raises.
const TProprietes* SousEnsembleLu(const TProprietes& p, std::string_view cle) {
  TypeValeurProp v;
  if (!p.Chercher(cle, v)) return nullptr;
  return ValeurPropVersProprietes(v);
}

void LireTexte(const TProprietes& p, std::string_view cle, std::string& texte) {
  TypeValeurProp v;
  // An absent key leaves texte as it was, which is how defaults survive a load.
  if (p.Chercher(cle, v)) texte = ValeurPropVersString(v);
}
void LireBooleen(const TProprietes& p, std::string_view cle, bool& b) {
  TypeValeurProp v;
  if (p.Chercher(cle, v)) b = ValeurPropVersBoolean(v);
}

// The position is the usage number, shared with objets_ and contenus_. Reordering the names would
// attach saved texts to other usages.
const char* const kUsagesMail[kNombreUsagesMail] = {"ListeEtudiant", "ListeEnseignant", "FicheCours", "ListeSalle",
                                                    "ListeIntervenant"};
const char kCleChoix[] = "ImpCoursDeRessource.ChoixRessourceCours";

// Number 0 gives "ImpCoursDeRessource.ChoixRessourceCours.0".
std::string CleChoix(int32_t n) {
  std::string cle = kCleChoix;
  cle += '.';
  cle += std::to_string(n);
  return cle;
}

}  // namespace

// ---- TTableEmailDestinataires ----

bool TTableEmailDestinataires::Existe(const std::string& email) const {
  for (const auto& [nom, adresse] : paires_)
    if (adresse == email) return true;
  return false;
}

bool TTableEmailDestinataires::Ajouter(const std::string& nom, const std::string& email) {
  // The address is the unique key, compared exactly, and the first name wins: adding A then B with
  // the same address returns false for B, and NomDe still answers A.
  if (email.empty() || Existe(email)) return false;
  paires_.emplace_back(nom, email);
  return true;
}

std::string TTableEmailDestinataires::NomDe(const std::string& email) const {
  for (const auto& [nom, adresse] : paires_)
    if (adresse == email) return nom;
  // An unknown address and one stored without a name both give an empty text.
  return {};
}

void TTableEmailDestinataires::Charger(const TProprietes& p) {
  const TProprietes* liste = SousEnsembleLu(p, "EmailsDestinataires");
  if (!liste) return;
  for (int32_t i = 0; i < liste->NombreProprietes(); ++i) {
    std::string nom;
    TypeValeurProp v;
    liste->ProprieteA(i, nom, v);
    // Entries are read by position, whatever their key; those that are not sub-sets are skipped.
    if (v.genre != tvProprietes || !v.proprietes) continue;
    // Goes through Ajouter, so empty and repeated addresses are dropped. The table is not emptied
    // first: loaded pairs join those already held.
    Ajouter(v.proprietes->LireString("Nom", ""), v.proprietes->LireString("Email", ""));
  }
}

void TTableEmailDestinataires::Sauver(TProprietes& p) const {
  TProprietes& liste = SousEnsemble(p, "EmailsDestinataires");
  // Without this, a list shortened from three pairs to one would leave No1 and No2 in the tree,
  // and the next load would bring them back.
  liste.Vider();
  for (size_t i = 0; i < paires_.size(); ++i) {
    const std::string cle = "No" + std::to_string(i);
    liste.DefinirValeur(cle + ".Nom", ValeurPropDepuisString(paires_[i].first));
    liste.DefinirValeur(cle + ".Email", ValeurPropDepuisString(paires_[i].second));
  }
}

// ---- TOptionsEmailCommun ----

std::string TOptionsEmailCommun::Objet(int32_t usage) const {
  // An unknown usage reads as empty, and the setters ignore it.
  return usage >= 0 && usage < kNombreUsagesMail ? objets_[size_t(usage)] : std::string();
}
void TOptionsEmailCommun::FixerObjet(int32_t usage, const std::string& texte) {
  if (usage >= 0 && usage < kNombreUsagesMail) objets_[size_t(usage)] = texte;
}
std::string TOptionsEmailCommun::Contenu(int32_t usage) const {
  return usage >= 0 && usage < kNombreUsagesMail ? contenus_[size_t(usage)] : std::string();
}
void TOptionsEmailCommun::FixerContenu(int32_t usage, const std::string& texte) {
  if (usage >= 0 && usage < kNombreUsagesMail) contenus_[size_t(usage)] = texte;
}

void TOptionsEmailCommun::Charger(const TProprietes& p) {
  Destinataires.Charger(p);
  for (int32_t u = 0; u < kNombreUsagesMail; ++u) {
    const std::string cle = std::string("ContenuMailCommun.") + kUsagesMail[u];
    LireTexte(p, cle + ".Objet", objets_[size_t(u)]);
    LireTexte(p, cle + ".Contenu", contenus_[size_t(u)]);
  }
  LireTexte(p, "ContenuMailCommun.ObjetCoursSansInfos", ObjetCoursSansInfos);
  LireTexte(p, "ContenuMailCommun.ContenuCoursSansInfos", ContenuCoursSansInfos);
  TypeValeurProp v;
  // Keeps its former number when the key is absent, like the texts above.
  if (p.Chercher("ContenuMailCommun.IdentCoursSansInfos", v)) IdentCoursSansInfos = ValeurPropVersCardinal(v);
}

void TOptionsEmailCommun::Sauver(TProprietes& p) const {
  Destinataires.Sauver(p);
  // Called for its effect: the sub-set must exist before the dotted keys below are written.
  SousEnsemble(p, "ContenuMailCommun");
  for (int32_t u = 0; u < kNombreUsagesMail; ++u) {
    const std::string cle = std::string("ContenuMailCommun.") + kUsagesMail[u];
    SousEnsemble(p, cle);
    p.DefinirValeur(cle + ".Objet", ValeurPropDepuisString(objets_[size_t(u)]));
    p.DefinirValeur(cle + ".Contenu", ValeurPropDepuisString(contenus_[size_t(u)]));
    // These three settings belong to no single usage; they are written once, during the course
    // sheet's turn, beside the usage sub-sets.
    if (u == kMailFicheCours) {
      p.DefinirValeur("ContenuMailCommun.ObjetCoursSansInfos", ValeurPropDepuisString(ObjetCoursSansInfos));
      p.DefinirValeur("ContenuMailCommun.ContenuCoursSansInfos", ValeurPropDepuisString(ContenuCoursSansInfos));
      p.DefinirValeur("ContenuMailCommun.IdentCoursSansInfos", ValeurPropDepuisCardinal(IdentCoursSansInfos));
    }
  }
}

// ---- TOptionsImpressionCommun ----

TOptionsImpressionCommun::TOptionsImpressionCommun(std::string dossierParDefaut)
    : Repertoire(std::move(dossierParDefaut)) {
  // Every choice starts accepted, so one missing from the saved settings stays true after a load.
  choix_.fill(true);
}

bool TOptionsImpressionCommun::ChoixRessourceCours(int32_t n) const {
  // A number out of range counts as chosen, while FixerChoixRessourceCours ignores it.
  return n < 0 || n >= kNombreChoixRessourceCours || choix_[size_t(n)];
}

void TOptionsImpressionCommun::FixerChoixRessourceCours(int32_t n, bool choix) {
  if (n >= 0 && n < kNombreChoixRessourceCours) choix_[size_t(n)] = choix;
}

void TOptionsImpressionCommun::Charger(const TProprietes& p) {
  // The mail settings receive their own sub-set, so their keys are relative to "OptionsEmail";
  // without it they stay unchanged.
  if (const TProprietes* email = SousEnsembleLu(p, "OptionsEmail")) Email.Charger(*email);
  LireBooleen(p, "RemonterExceptions", RemonterExceptions);
  LireBooleen(p, "ParametresPlanningPerdus", ParametresPlanningPerdus);
  for (int32_t n = 0; n < kNombreChoixRessourceCours; ++n)
    LireBooleen(p, CleChoix(n), choix_[size_t(n)]);
  LireBooleen(p, "AlerteImpression.Declencher", AlerteDeclencher);
  TypeValeurProp v;
  if (p.Chercher("AlerteImpression.Limite", v)) AlerteLimite = ValeurPropVersInteger(v);
  LireTexte(p, "Repertoire", Repertoire);
  LireBooleen(p, "PublipostageAvecEtiquettes", PublipostageAvecEtiquettes);
}

void TOptionsImpressionCommun::Sauver(TProprietes& p) const {
  Email.Sauver(SousEnsemble(p, "OptionsEmail"));
  p.DefinirValeur("RemonterExceptions", ValeurPropDepuisBoolean(RemonterExceptions));
  p.DefinirValeur("ParametresPlanningPerdus", ValeurPropDepuisBoolean(ParametresPlanningPerdus));
  SousEnsemble(p, "ImpCoursDeRessource");
  // The outer set is created on the line before, then the one that holds the numbered choices.
  SousEnsemble(p, kCleChoix);
  for (int32_t n = 0; n < kNombreChoixRessourceCours; ++n)
    p.DefinirValeur(CleChoix(n), ValeurPropDepuisBoolean(choix_[size_t(n)]));
  SousEnsemble(p, "AlerteImpression");
  p.DefinirValeur("AlerteImpression.Declencher", ValeurPropDepuisBoolean(AlerteDeclencher));
  p.DefinirValeur("AlerteImpression.Limite", ValeurPropDepuisInteger(AlerteLimite));
  p.DefinirValeur("Repertoire", ValeurPropDepuisString(Repertoire));
  p.DefinirValeur("PublipostageAvecEtiquettes", ValeurPropDepuisBoolean(PublipostageAvecEtiquettes));
}

// ---- Developer flags ----

VT_INSTANCE_STATIQUE(OptionsDeveloppeurImpression, TOptionsDeveloppeurImpression)

void TOptionsWrapperImpressionVT::Declarer(bool appliquer) {
  // Both flags live in the shared instance, so what is declared here is what the print code reads
  // through OptionsDeveloppeurImpression.
  TOptionsDeveloppeurImpression& o = OptionsDeveloppeurImpression();
  DeclarerBoolean("TraceCadre", o.TraceCadre, appliquer, "trace les cadres d'impression", false);
  DeclarerBoolean("ReinitialisationParametres", o.ReinitialisationParametres, appliquer,
                  "Réinitialise parametres à chaque ouverture de fiche d'impression", false);
}

void DemarrerOptionsImpressionDeveloppeur() {
  // Takes the wrapper's class reference, not an object: no wrapper is built here.
  TOptionsWrapper::ChargerOptions(TOptionsWrapperImpressionVT::ReferenceClasse());
}

}  // namespace vt
