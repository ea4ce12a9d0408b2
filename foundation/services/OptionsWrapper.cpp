/*
 * Holds a set of options as two property trees, current values and defaults, beside a list of
 * descriptions and value names. A derived class lists its options in Declarer, which works in two
 * directions: with appliquer false the variables are copied into the trees, with true the stored
 * values go back into the variables. The indexed methods show, edit and reset entries in the
 * tree's enumeration order and change the tree, not the variables. Charger reads an XML file into
 * the tree and applies it; Enregistrer writes the tree out. The library options at the end are one
 * such set.
 */
#include "foundation/services/OptionsWrapper.h"

#include <filesystem>
#include <functional>
#include <sstream>

#include "foundation/calendar/Dates.h"
#include "foundation/serialisation/EntitesSgml.h"
#include "foundation/text/Fichiers.h"
#include "foundation/text/Format.h"
#include "foundation/text/ModulesRessources.h"

namespace vt {

VT_TEXTE(OptionsLibrairies_RS_Debug, "active le mode de debug (accès aux menus + infos détaillées)")
VT_TEXTE(OptionsLibrairies_RS_PointArret, "point d'arrêt automatique sur assertion fausse")
VT_TEXTE(OptionsLibrairies_RS_TraceActif, "activation des traces")
VT_TEXTE(OptionsLibrairies_RS_XiDebug, "debug des xi")
VT_TEXTE(OptionsLibrairies_RS_XiVerifModifie, "vérification de non validation")
VT_TEXTE(OptionsLibrairies_RS_XiVerifIndexes, "vérification des indexes")
VT_TEXTE(OptionsLibrairies_RS_XiIgnorerCourant, "ignore interdiction usage article \"courant\"")
VT_TEXTE(OptionsLibrairies_RS_NetbaseAffichageTrace, "Affichage du compte rendu de la lecture et écriture")
VT_TEXTE(OptionsLibrairies_RS_ResultatBaseTracer, "trace la levée d'un TResultatBase dans le journal d'événements du débogueur")
VT_TEXTE(OptionsLibrairies_RS_ResultatBaseTracerPile,
         "trace la pile d'appels dans le journal d'événements du débogueur après la levée d'un TResultatBase")
VT_TEXTE(OptionsLibrairies_RS_ProfondeurPile, "Profondeur pile d'appels (-1 pour tracer la pile complète)")

TypeOptionsLibrairies OptionsLibrairies = OptionsLibrairiesParDefaut;

namespace {
// The start of the unit.
[[maybe_unused]] const bool OptionsLibrairiesDemarrees = (DemarrerOptionsLibrairies(), true);
}  // namespace

namespace {

// Indexed by TypeGenreValeurProp: the names must stay in the order of that enumeration, because
// NomGenreOption and NomType use the genre directly as the position.
constexpr const char* NomsTypes[NombreGenresValeurProp] = {"Integer", "Cardinal",   "Int64", "Extended", "STRING",
                                                           "Boolean", "Proprietes", "Set",   "Blob",     "TDateTime"};

}  // namespace

const char* NomGenreOption(TypeGenreValeurProp genre) { return genre < NombreGenresValeurProp ? NomsTypes[genre] : ""; }

namespace {

std::vector<std::string> NomsDe(const TInfoType& type) {
  return std::vector<std::string>(type.noms.begin(), type.noms.end());
}

}  // namespace

TOptionsWrapper::~TOptionsWrapper() { Vider(); }

// Stores the value and the default under the same name and takes ownership of info, making an
// empty one when it is null. Declaring a name again replaces its value, default and information,
// but keeps its place in informations_.
void TOptionsWrapper::DeclarerValeur(std::string_view nom, const TypeValeurProp& valeur, const TypeValeurProp& defaut,
                                     std::string_view description, TAutreInfo* info) {
  Valeurs.DefinirValeur(nom, valeur);
  ValeursParDefaut.DefinirValeur(nom, defaut);
  if (!info) info = Nouveau<TAutreInfo>();
  info->Description = description;
  std::string cle(nom);
  for (auto& [n, i] : informations_)
    if (n == cle) {
      // The new information takes the slot before the old one is freed, so the list does not keep
      // a pointer to a freed object.
      Detruire(std::exchange(i, info));
      return;
    }
  informations_.emplace_back(cle, info);
}

namespace {
// Declares, or applies the stored value to the variable.
template <class T, class Depuis, class Vers>
void DeclarerType(TProprietes& valeurs, std::string_view nom, T& variable, bool appliquer, Depuis depuis, Vers vers,
                  const std::function<void(const TypeValeurProp&)>& declarer) {
  // Applying only reads the tree: the description and the default are not used, and nothing is
  // declared.
  if (appliquer) {
    TypeValeurProp v;
    // A name absent from the tree leaves the variable as it was.
    if (valeurs.Chercher(nom, v)) variable = T(vers(v));
    return;
  }
  // The variable's present value goes into the tree, not its default; the two may already differ
  // at declaration.
  declarer(depuis(variable));
}
}  // namespace

// Each use below generates one typed method. Depuis and Vers convert to and from TypeValeurProp,
// and TDefaut is separate from T so that a string option can take its default as a string_view.
// The lambda runs only when declaring, and before the method returns, so its captures by reference
// stay valid.
#define VT_DECLARER(Methode, T, TDefaut, Depuis, Vers)                                                        \
  void TOptionsWrapper::Methode(std::string_view nom, T& variable, bool appliquer, std::string_view description, \
                                TDefaut defaut) {                                                              \
    DeclarerType(Valeurs, nom, variable, appliquer, Depuis, Vers, [&](const TypeValeurProp& v) {               \
      DeclarerValeur(nom, v, Depuis(defaut), description);                                                    \
    });                                                                                                        \
  }
VT_DECLARER(DeclarerInteger, int32_t, int32_t, ValeurPropDepuisInteger, ValeurPropVersInteger)
VT_DECLARER(DeclarerCardinal, uint32_t, uint32_t, ValeurPropDepuisCardinal, ValeurPropVersCardinal)
VT_DECLARER(DeclarerInt64, int64_t, int64_t, ValeurPropDepuisInt64, ValeurPropVersInt64)
VT_DECLARER(DeclarerExtended, long double, long double, ValeurPropDepuisExtended, ValeurPropVersExtended)
VT_DECLARER(DeclarerDateTime, double, double, ValeurPropDepuisDateTime, ValeurPropVersDateTime)
VT_DECLARER(DeclarerString, std::string, std::string_view, ValeurPropDepuisString, ValeurPropVersString)
VT_DECLARER(DeclarerBoolean, bool, bool, ValeurPropDepuisBoolean, ValeurPropVersBoolean)
#undef VT_DECLARER

void TOptionsWrapper::DeclarerOctetEnumere(std::string_view nom, uint8_t& variable, bool appliquer,
                                           std::string_view description, uint8_t defaut, const TInfoType& type) {
  if (appliquer) {
    TypeValeurProp v;
    // The enumerated byte is kept in the tree as an Integer, so the stored number must lie in
    // 0..255 to come back unchanged.
    if (Valeurs.Chercher(nom, v)) variable = uint8_t(ValeurPropVersInteger(v));
    return;
  }
  // The type's names go with the option so that ValeurEnTexte can show a name in place of the
  // number, and Modifier can offer the names to the editor.
  auto* info = Nouveau<TAutreInfo>();
  info->NomType = type.nom;
  info->Noms = NomsDe(type);
  DeclarerValeur(nom, ValeurPropDepuisInteger(variable), ValeurPropDepuisInteger(defaut), description, info);
}

void TOptionsWrapper::DeclarerEnsemble(std::string_view nom, uint8_t* octets, int32_t taille, bool appliquer,
                                       std::string_view description, const uint8_t* defaut, const TInfoType& type) {
  if (appliquer) {
    Valeurs.LireEnsemble(nom, octets, taille);
    return;
  }
  auto* info = Nouveau<TAutreInfo>();
  info->NomType = type.nom;
  // A set takes its names from its element type. Without one, Noms stays empty and ValeurEnTexte
  // leaves the text to TEncodageSetOf.
  if (type.typeElement) info->Noms = NomsDe(*type.typeElement);
  DeclarerValeur(nom, ValeurPropDepuisEnsemble(octets, taille), ValeurPropDepuisEnsemble(defaut, taille), description,
                 info);
}

void TOptionsWrapper::DeclarerEnsembleNonType(std::string_view nom, uint8_t* octets, int32_t taille, bool appliquer,
                                              std::string_view description, const uint8_t* defaut) {
  if (appliquer) {
    Valeurs.LireEnsemble(nom, octets, taille);
    return;
  }
  // No information is passed, so DeclarerValeur makes one without type name or value names, and
  // NomType answers the general name of the genre.
  DeclarerValeur(nom, ValeurPropDepuisEnsemble(octets, taille), ValeurPropDepuisEnsemble(defaut, taille), description);
}

void TOptionsWrapper::DeclarerGroupe(std::string_view nom) {
  // Each tree gets its own TProprietes node, since the two are filled and emptied separately. A
  // group that already exists is left with its content, which makes a second declaration harmless.
  for (TProprietes* arbre : {&Valeurs, &ValeursParDefaut})
    if (!arbre->Existe(nom)) arbre->AjouterValeur(nom, ValeurPropDepuisProprietes(Nouveau<TProprietes>()));
}

const TAutreInfo* TOptionsWrapper::Information(const std::string& nom) const {
  // The pointer returned still belongs to the wrapper: it holds until the option is declared again
  // or Vider runs.
  for (const auto& [n, i] : informations_)
    if (n == nom) return i;
  return nullptr;
}

// Counts with the same enumerator that Element walks, so the valid indexes are 0 to Nombre() - 1
// as long as the tree does not change in between.
int32_t TOptionsWrapper::Nombre() const {
  std::unique_ptr<TProprietes::TEnumerateurProprietes> e(Valeurs.Enumerateur());
  int32_t n = 0;
  while (e->Suivant()) ++n;
  return n;
}

void TOptionsWrapper::Element(int32_t index, std::string& nom, TypeValeurProp& valeur) const {
  std::unique_ptr<TProprietes::TEnumerateurProprietes> e(Valeurs.Enumerateur());
  // The enumerator starts before the first entry: index 0 takes one Suivant, index 2 takes three.
  // Running out of entries on the way raises the exception. Each call walks again from the start,
  // so an index means something only for the tree's present content.
  for (int32_t i = 0; i <= index; ++i)
    if (!e->Suivant())
      throw EExceptionProprieteInexistante(Format(Proprietes_RS_IndexHorsLimites_D.Texte(), {index}));
  TProprietes::TypeCoupleEnumere c;
  e->Courant(c);
  nom = c.nom;
  valeur = c.valeur;
}

std::string TOptionsWrapper::NomOption(int32_t index) const {
  std::string nom;
  TypeValeurProp v;
  Element(index, nom, v);
  return nom;
}

std::string TOptionsWrapper::Description(int32_t index) const {
  const TAutreInfo* i = Information(NomOption(index));
  return i ? i->Description : std::string();
}

std::string TOptionsWrapper::NomType(int32_t index) const {
  std::string nom;
  TypeValeurProp v;
  Element(index, nom, v);
  const TAutreInfo* i = Information(nom);
  // The name given by a declared enumerated or set type comes first; plain options have none and
  // show their genre.
  if (i && !i->NomType.empty()) return i->NomType;
  return NomsTypes[v.genre];
}

std::string TOptionsWrapper::ValeurEnTexte(int32_t index) const {
  std::string nom;
  TypeValeurProp v;
  Element(index, nom, v);
  const TAutreInfo* info = Information(nom);
  static const std::vector<std::string> Aucun;
  // Both branches are existing lists, so the reference copies nothing; the static empty list lets
  // the cases below test noms without asking whether info exists.
  const std::vector<std::string>& noms = info ? info->Noms : Aucun;
  switch (v.genre) {
    case tvInteger:
      // With the names A, B, C, the value 1 gives "B", while 5 or -1 has no name and is written as
      // a number.
      if (v.entier >= 0 && size_t(v.entier) < noms.size()) return noms[size_t(v.entier)];
      return std::to_string(v.entier);
    case tvCardinal:
    case tvInt64: return std::to_string(v.entier);
    case tvExtended: return Format("%g", {double(v.reel)});
    case tvString: return v.chaine;
    case tvBoolean: return v.entier ? "TRUE" : "FALSE";
    case tvProprietes: return "...";
    case tvSet: {
      if (noms.empty()) return TEncodageSetOf::EnTexte(v.ensemble);
      std::string t;
      // Members come out in ascending order, and those beyond the names as numbers: 0, 2 and 7
      // with the names A, B, C give "[A, C, 7]".
      for (int n = 0; n < 256; ++n)
        if (v.ensemble.Contient(uint8_t(n))) {
          if (!t.empty()) t += ", ";
          t += size_t(n) < noms.size() ? noms[size_t(n)] : std::to_string(n);
        }
      return "[" + t + "]";
    }
    case tvBlob: return "Blob";
    case tvDateTime: return TexteJJMMAAAA(v.dateTime);
  }
  return {};
}

bool TOptionsWrapper::EstValeurParDefaut(int32_t index) const {
  std::string nom;
  TypeValeurProp v, d;
  Element(index, nom, v);
  // An option without a stored default answers false.
  return ValeursParDefaut.Chercher(nom, d) && ValeursEgales(v, d);
}

void TOptionsWrapper::Reinitialiser(int32_t index) {
  std::string nom = NomOption(index);
  TypeValeurProp d;
  // Only the tree is reset; the variable keeps its value until the options are applied. Without a
  // stored default, nothing changes.
  if (ValeursParDefaut.Chercher(nom, d)) Valeurs.DefinirValeur(nom, d);
}

// Answers true only after storing a value in the tree. A boolean is simply inverted, without the
// editor; other genres need Editeur, and without one the call answers false. The option's variable
// is not touched here.
bool TOptionsWrapper::Modifier(int32_t index, TObject* contexte) {
  std::string nom;
  TypeValeurProp v;
  Element(index, nom, v);
  if (v.genre == tvBoolean) {
    Valeurs.DefinirValeur(nom, ValeurPropDepuisBoolean(v.entier == 0));
    return true;
  }
  if (!Editeur) return false;
  const TAutreInfo* info = Information(nom);
  std::vector<std::string> noms = info ? info->Noms : std::vector<std::string>();
  // The editor works on the local v, so a refused entry leaves the tree as it was.
  if (!Editeur->Saisir(v, Format(OptionsWrapper_RS_TitreModification_SS.Texte(), {nom, NomType(index)}), noms, contexte))
    return false;
  Valeurs.DefinirValeur(nom, v);
  return true;
}

void TOptionsWrapper::Vider() {
  Valeurs.Vider();
  ValeursParDefaut.Vider();
  // The list holds plain pointers that it owns, so each one is freed before the list is cleared.
  for (auto& [n, i] : informations_) Detruire(i);
  informations_.clear();
}

// Rebuilds both trees from the declarations. The values come from the variables, so tree changes
// that were not applied are lost.
void TOptionsWrapper::Redeclarer() {
  Vider();
  Declarer(false);
}

std::string TOptionsWrapper::NomFichierOptions() const { return CheminProgramme() + Nom + ".xml"; }

void TOptionsWrapper::Charger() {
  const std::string fichier = NomFichierOptions();
  // Having no file is a normal case: the declared values stay in force.
  if (!TFile::Existe(fichier)) return;
  try {
    pugi::xml_document document;
    pugi::xml_parse_result lu = document.load_file(fichier.c_str());
    // A file that parses but has no root element is treated like a damaged one and goes to the
    // handler below.
    if (!lu || !document.document_element()) throw EReadError(lu.description());
    TSauvegardeurXML::Charger(Valeurs, document.document_element());
    Appliquer();
  } catch (const std::exception&) {
    // A damaged file is kept aside for whoever wants to see why.
    std::error_code erreur;
    // This form of rename reports through erreur instead of throwing, so a failed rename does not
    // reach the caller either.
    std::filesystem::rename(fichier, fichier + ".invalide", erreur);
  }
}

bool TOptionsWrapper::Enregistrer() {
  try {
    pugi::xml_document document;
    pugi::xml_node racine;
    if (TUtilitaireXML::InitialiserDocument(document, "Options", racine)) return false;
    TSauvegardeurXML::Sauvegarder(Valeurs, racine);
    // The whole document is turned into text in memory first, so an exception while building it
    // comes before the file is written.
    std::ostringstream texte;
    document.save(texte, "  ", pugi::format_indent);
    return TFile::EcrireEnRemplacant(NomFichierOptions(), texte.str());
  } catch (const std::exception&) {
    // Saving is a convenience for developers: a failure changes nothing.
    return false;
  }
}

void TOptionsWrapper::SupprimerFichier() { TFile::Supprimer(NomFichierOptions()); }

// The instance serves only to run Charger and is freed at once, so the loaded values last only in
// variables that live outside it, as OptionsLibrairies does. An object of a class that does not
// derive from TOptionsWrapper is created and freed without effect.
void TOptionsWrapper::ChargerOptions(const TClasseObjet& classe) {
  TObject* objet = classe.Instancier();
  if (auto* options = dynamic_cast<TOptionsWrapper*>(objet)) options->Charger();
  Detruire(objet);
}

// The names are the keys of the trees, and through them of the saved file: after a renaming, a
// value saved under the old name no longer reaches its variable.
void TOptionsWrapperLibrairies::Declarer(bool appliquer) {
  TypeOptionsLibrairies& o = OptionsLibrairies;
  const TypeOptionsLibrairies& d = OptionsLibrairiesParDefaut;
  DeclarerBoolean("debug", o.Debug, appliquer, OptionsLibrairies_RS_Debug.Texte(), d.Debug);
  DeclarerGroupe("assertions");
  DeclarerBoolean("assertions.asm_int_3", o.AssertionsPointArret, appliquer, OptionsLibrairies_RS_PointArret.Texte(),
                  d.AssertionsPointArret);
  DeclarerGroupe("trace");
  DeclarerBoolean("trace.actif", o.TraceActif, appliquer, OptionsLibrairies_RS_TraceActif.Texte(), d.TraceActif);
  DeclarerGroupe("xi");
  DeclarerBoolean("xi.debugxi", o.XiDebug, appliquer, OptionsLibrairies_RS_XiDebug.Texte(), d.XiDebug);
  DeclarerBoolean("xi.verifximodifie", o.XiVerifModifie, appliquer, OptionsLibrairies_RS_XiVerifModifie.Texte(),
                  d.XiVerifModifie);
  DeclarerBoolean("xi.checkIndexes", o.XiVerifIndexes, appliquer, OptionsLibrairies_RS_XiVerifIndexes.Texte(),
                  d.XiVerifIndexes);
  DeclarerBoolean("xi.IgnoreCheckCurrent", o.XiIgnorerCourant, appliquer, OptionsLibrairies_RS_XiIgnorerCourant.Texte(),
                  d.XiIgnorerCourant);
  DeclarerBoolean("netbase.affichageTrace", o.NetbaseAffichageTrace, appliquer,
                  OptionsLibrairies_RS_NetbaseAffichageTrace.Texte(), d.NetbaseAffichageTrace);
  DeclarerGroupe("resultatbase");
  DeclarerBoolean("resultatbase.tracer", o.ResultatBaseTracer, appliquer, OptionsLibrairies_RS_ResultatBaseTracer.Texte(),
                  d.ResultatBaseTracer);
  DeclarerBoolean("resultatbase.tracerpileappel", o.ResultatBaseTracerPile, appliquer,
                  OptionsLibrairies_RS_ResultatBaseTracerPile.Texte(), d.ResultatBaseTracerPile);
  DeclarerInteger("resultatbase.profondeurpileappels", o.ResultatBaseProfondeurPile, appliquer,
                  OptionsLibrairies_RS_ProfondeurPile.Texte(), d.ResultatBaseProfondeurPile);
}

void DemarrerOptionsLibrairies() {
  OptionsLibrairies = OptionsLibrairiesParDefaut;
  // When Debug is off by default, the options stay at their defaults and the options file is not
  // read.
  if (!OptionsLibrairiesParDefaut.Debug) return;
  // These debug settings come before the load below, so a value found in the file replaces them.
  OptionsLibrairies.XiDebug = true;
  OptionsLibrairies.XiVerifModifie = true;
  OptionsLibrairies.XiVerifIndexes = false;
  OptionsLibrairies.XiIgnorerCourant = false;
  OptionsLibrairies.AssertionsPointArret = true;
  OptionsLibrairies.NetbaseAffichageTrace = true;
  OptionsLibrairies.ResultatBaseTracer = true;
  OptionsLibrairies.ResultatBaseTracerPile = false;
  OptionsLibrairies.ResultatBaseProfondeurPile = 5;
  TOptionsWrapper::ChargerOptions(TOptionsWrapperLibrairies::ReferenceClasse());
}

}  // namespace vt
