/*
 * Keeps the print settings of the application's screens: named property sets plus one object of
 * common options. Screens are declared first, each key leading to the identifier of a set, whose
 * tree is created when first asked for. Sauver writes the common options and the existing sets as
 * one tree; Charger reads it back, converting or dropping older layouts by version. Loading fills
 * declared sets only, so the declarations must come before it. One instance serves the
 * application, and InstallerDefinitionImpression connects it to the user-settings stream.
 */
#include "printing/product/DefinitionImpressionVT.h"

#include <algorithm>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "database/formats/SauvegardeurTLV.h"
#include "database/model/Possede.h"
#include "printing/Cibles.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/rules/ClesImpression.h"

namespace vt {

namespace {

// The sub-tree of that name, or null.
TProprietes* SousArbre(const TProprietes& arbre, const std::string& nom) {
  TypeValeurProp v;
  if (!arbre.Chercher(nom, v)) return nullptr;
  return ValeurPropVersProprietes(v);
}

// The new key of a timetable family's settings in the older layout; empty
// when the family or the kind has none.
std::string CleAncienneDisposition(int famille, uint8_t genre, int cible) {
  // Target 1 is publishing, 0 printing. Family 0 with classes and target 1 gives
  // CLASSES.GRILLEKVD.PUBLIHTML; family 3 gives the same key for both targets.
  const bool publier = cible == 1;
  switch (famille) {
    case 0:
      switch (genre) {
        case kGenreImpProfesseur: return publier ? "PROFESSEURS.GRILLEKVD.PUBLIHTML" : "PROFESSEURS.GRILLEKVD";
        case kGenreImpGroupe: return "GROUPES.GRILLEKVD";
        case kGenreImpClasse: return publier ? "CLASSES.GRILLEKVD.PUBLIHTML" : "CLASSES.GRILLEKVD";
        case kGenreImpSalle: return publier ? "SALLES.GRILLEKVD.PUBLIHTML" : "SALLES.GRILLEKVD";
        case kGenreImpEleve: return "ETUDIANTS.GRILLEKVD";
        default: return {};
      }
    case 2: return genre == kGenreImpSalle && !publier ? "SALLES.OCCUPATION" : std::string();
    case 3:
      switch (genre) {
        case kGenreImpProfesseur: return "PROFESSEURS.PLANNINGHEBDO";
        case kGenreImpClasse: return "CLASSES.PLANNINGHEBDO";
        case kGenreImpSalle: return "SALLES.PLANNINGHEBDO";
        default: return {};
      }
    default: return {};  // family 1 is read and dropped
  }
}

const char* NomGenreAncien(uint8_t genre) {
  switch (genre) {
    case kGenreImpProfesseur: return "GenreProfesseur";
    case kGenreImpGroupe: return "GenreGroupe";
    case kGenreImpClasse: return "GenreClasse";
    case kGenreImpSalle: return "GenreSalle";
    case kGenreImpEleve: return "GenreEleve";
    default: return nullptr;
  }
}

}  // namespace

TDefinitionImpressionClientSW::TDefinitionImpressionClientSW()
    : communes_(std::make_unique<TOptionsImpressionCommun>(TPDFQuarlo::DossierPDFParDefaut())) {}

TDefinitionImpressionClientSW::~TDefinitionImpressionClientSW() = default;

void TDefinitionImpressionClientSW::DeclarerFiche(const std::string& classeFiche,
                                                  const std::vector<std::string>& parties,
                                                  const std::string& identifiantProprietes) {
  definitions_.push_back({ConstruireCle(parties), TDefFormImpression{classeFiche, identifiantProprietes}});
  // Several screens may name one identifier: the set is created for the first, and the refusal for
  // the others is ignored.
  DeclarerProprietes(identifiantProprietes);
}

void TDefinitionImpressionClientSW::DeclarerEnvoi(const std::vector<std::string>& parties) {
  clesEnvoi_.push_back(ConstruireCle(parties));
}

bool TDefinitionImpressionClientSW::DeclarerProprietes(const std::string& identifiant) {
  if (identifiant.empty() || identifiant == kImpAucunePropriete || Jeu(identifiant)) return false;
  jeux_.push_back(TJeu{identifiant, nullptr});
  return true;
}

const TDefFormImpression* TDefinitionImpressionClientSW::ChercherDefinition(const std::string& cle) const {
  // The first declaration of a key wins; a later one with the same key is not reached.
  for (const auto& [c, d] : definitions_)
    if (c == cle) return &d;
  return nullptr;
}

TDefinitionImpressionClientSW::TJeu* TDefinitionImpressionClientSW::Jeu(const std::string& identifiant) {
  for (TJeu& j : jeux_)
    if (j.Identifiant == identifiant) return &j;
  return nullptr;
}

// Null for the no-properties identifier and for one never declared. Otherwise the set still
// belongs to this object, and the pointer holds until a reset, a load or, with
// ReinitialisationParametres, the next call.
TProprietes* TDefinitionImpressionClientSW::ProprietesImpression(const std::string& identifiant) {
  if (identifiant == kImpAucunePropriete) return nullptr;
  TJeu* jeu = Jeu(identifiant);
  if (!jeu) return nullptr;
  // Debugging a screen's settings: every opening starts from nothing.
  if (OptionsDeveloppeurImpression().ReinitialisationParametres) jeu->Proprietes.reset();
  if (!jeu->Proprietes) jeu->Proprietes.reset(Nouveau<TProprietes>());
  return jeu->Proprietes.get();
}

void TDefinitionImpressionClientSW::Reinitialiser() {
  // The declarations stay and only their trees go, so the next request for a set starts from an
  // empty one.
  for (TJeu& j : jeux_) j.Proprietes.reset();
  communes_ = std::make_unique<TOptionsImpressionCommun>(TPDFQuarlo::DossierPDFParDefaut());
}

std::vector<std::string> TDefinitionImpressionClientSW::IdentifiantsProprietes() const {
  std::vector<std::string> ids;
  for (const TJeu& j : jeux_) ids.push_back(j.Identifiant);
  return ids;
}

bool TDefinitionImpressionClientSW::EstEnvoi(const std::string& cle) const {
  return std::find(clesEnvoi_.begin(), clesEnvoi_.end(), cle) != clesEnvoi_.end();
}

bool TDefinitionImpressionClientSW::Sauver(TStream& flux) {
  try {
    TPossede<TProprietes> arbre(Nouveau<TProprietes>());
    auto* impression = new TProprietes();
    arbre->DefinirValeur(kClePropsImpression, ValeurPropDepuisProprietes(impression));
    auto* communes = new TProprietes();
    impression->DefinirValeur(kClePropsImpressionCommunes, ValeurPropDepuisProprietes(communes));
    communes_->Sauver(*communes);
    // A set neither opened nor loaded has no tree and is left out. The others go in as clones,
    // since the tree written here is temporary and the original must stay with its TJeu.
    for (const TJeu& j : jeux_)
      if (!j.Identifiant.empty() && j.Proprietes)
        impression->DefinirValeur(j.Identifiant, ValeurPropDepuisProprietes(j.Proprietes->Cloner()));
    TSauvegardeurTLV::EcrireTLV(arbre.get(), flux);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

bool TDefinitionImpressionClientSW::Charger(TStream& flux, const TypeVersion& version) {
  try {
    // Version 4.0.50 stops here with nothing read, 4.2.0 goes through the conversion below, and
    // 5.1.0 is read as a single tree.
    if (EstAnterieureA(version, {4, 0, 99})) {
      // Nothing of those settings survives: the user is told they were reset.
      communes_->RemonterExceptions = true;
      communes_->ParametresPlanningPerdus = true;
      return true;
    }
    if (EstAnterieureA(version, {5, 0, 99})) {
      ConvertirAncienneDisposition(flux, version);
      return true;
    }
    TPossede<TProprietes> arbre(Nouveau<TProprietes>());
    // Reading into a local tree first leaves the current settings untouched when the stream cannot
    // be read.
    TSauvegardeurTLV::LireTLV(*arbre, flux);
    if (TProprietes* impression = SousArbre(*arbre, kClePropsImpression)) {
      if (const TProprietes* communes = SousArbre(*impression, kClePropsImpressionCommunes))
        communes_->Charger(*communes);
      // A stored set whose identifier is no longer declared stays in the
      // read tree and goes with it.
      for (TJeu& j : jeux_) {
        // Cleared even when the stream holds nothing under that identifier, so that no set from
        // before the load survives beside the loaded ones.
        j.Proprietes.reset();
        if (!j.Identifiant.empty() && impression->Existe(j.Identifiant))
          j.Proprietes.reset(impression->Extraire(j.Identifiant));
      }
    }
    return true;
  } catch (const Exception&) {
    return false;
  }
}

// Follows the key to its screen, then to that screen's set; if either is missing, the sub-tree
// stays in arbre and goes with it. Several keys can lead to one set, and the last sub-tree taken
// replaces the earlier ones.
void TDefinitionImpressionClientSW::PrendreSousArbre(TProprietes& arbre, const std::string& nom,
                                                     const std::string& cle) {
  const TDefFormImpression* definition = ChercherDefinition(cle);
  TJeu* jeu = definition ? Jeu(definition->IdentifiantProprietes) : nullptr;
  if (!jeu) return;
  if (TProprietes* sous = arbre.Extraire(nom)) jeu->Proprietes.reset(sous);
}

void TDefinitionImpressionClientSW::ConvertirAncienneDisposition(TStream& flux, const TypeVersion& version) {
  communes_->ParametresPlanningPerdus = true;
  static const char* const cibles[2] = {"CibleImprimer", "CiblePublier"};
  // The stream holds four trees in a row, one per family. Each is read even if nothing is taken
  // from it, as for family 1, because the next read starts where this one ends.
  for (int famille = 0; famille < 4; ++famille) {
    TPossede<TProprietes> arbre(Nouveau<TProprietes>());
    TSauvegardeurTLV::LireTLV(*arbre, flux);
    for (uint8_t genre = 0; genre <= kGenreImpEleve; ++genre) {
      const char* nomGenre = NomGenreAncien(genre);
      if (!nomGenre) continue;
      for (int cible = 0; cible < 2; ++cible) {
        const std::string nom = std::string(nomGenre) + "_" + cibles[cible];
        const std::string cle = CleAncienneDisposition(famille, genre, cible);
        if (!cle.empty() && arbre->Existe(nom)) PrendreSousArbre(*arbre, nom, cle);
      }
    }
  }
  if (!EstAnterieureA(version, {5, 0, 0, 3})) {
    TPossede<TProprietes> arbre(Nouveau<TProprietes>());
    TSauvegardeurTLV::LireTLV(*arbre, flux);
    if (arbre->Existe("ProprietesCommunes.RemonterExceptions"))
      communes_->RemonterExceptions = arbre->LireBoolean("ProprietesCommunes.RemonterExceptions", false);
  }
}

namespace {
std::unique_ptr<TDefinitionImpressionClientSW>& DefinitionInstallee() {
  static std::unique_ptr<TDefinitionImpressionClientSW> definition;
  return definition;
}
}  // namespace

// The definition created on first use has no declared screen, so screens must be declared on it,
// or a filled one installed, before settings are loaded.
TDefinitionImpressionClientSW& DefinitionImpressionApplication() {
  auto& d = DefinitionInstallee();
  if (!d) d = std::make_unique<TDefinitionImpressionClientSW>();
  return *d;
}

// The former definition is destroyed, so references obtained from DefinitionImpressionApplication
// before this call must not be used afterwards.
void FixerDefinitionImpressionApplication(std::unique_ptr<TDefinitionImpressionClientSW> definition) {
  DefinitionInstallee() = std::move(definition);
}

void InstallerDefinitionImpression() {
  TPortsFluxParametresUtilisateur& ports = PortsFluxParametresUtilisateur();
  // The instance is looked up at each call instead of being captured, so a definition installed
  // later is the one used.
  ports.OptionsImpression.Lire = [](TStream& flux, const TypeVersion& version) {
    return DefinitionImpressionApplication().Charger(flux, version);
  };
  ports.OptionsImpression.Ecrire = [](TStream& flux) { DefinitionImpressionApplication().Sauver(flux); };
  ports.OptionsImpression.Defaut = [] { DefinitionImpressionApplication().Reinitialiser(); };
}

}  // namespace vt
