/*
 * Turns the title text of a print, in which tags stand for a resource, dates, weeks or days, into
 * the title of one resource or one set of days. Charger must run before Initialiser, which puts a
 * default title only if none was read and registers the tags allowed for that print. Developper
 * and DevelopperJour then replace the registered tags in a copy of the text. The AvecBalise flags
 * record which tags the title holds, and expansion consults them to avoid repeating a name or the
 * dates.
 */
#include "printing/product/rules/OptionsTitre.h"

#include <vector>

#include "data/calendrier/SupCalendrier.h"
#include "data/commun/TableEntite.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/libelles/SupLibelles.h"
#include "data/ressources/AccesRessources.h"
#include "data/textes/TextesRessources.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/calendar/TextesSemainesJours.h"

namespace vt {

// Includes the weeks from premiere to derniere, both counted: bounds 5 and 9 give five weeks. A
// month below 1 gives the empty set.
TypeDomaineHebdomadaire DomaineDuMois(int32_t mois) {
  TypeDomaineHebdomadaire d;
  if (mois < 1) return d;
  int32_t premiere = 0, derniere = 0;
  TMethodesCalendrier::SemainesDuMois(mois, true, TTempsVT::PremiereDate(), premiere, derniere);
  for (int32_t s = premiere; s <= derniere; ++s) d.Inclure(s);
  return d;
}

namespace {

std::string T(uint8_t type) { return TImpBalise::TexteBalise(type); }

// The search resumes after the inserted value, so a value holding its own tag is not expanded
// again: tag ab and value abc turn ab-ab into abc-abc. An empty tag is refused because find would
// match it everywhere and the loop would not end.
void Remplacer(std::string& texte, const std::string& balise, const std::string& valeur) {
  if (balise.empty()) return;
  for (size_t p = texte.find(balise); p != std::string::npos; p = texte.find(balise, p + valeur.size()))
    texte.replace(p, balise.size(), valeur);
}

std::string NomMoisDuRang(int32_t mois, TDateTime debut) {
  if (mois < 1) return {};
  int32_t annee = 0, numero = 0;
  TMethodesCalendrier::AnneeEtMois(mois, debut, annee, numero);
  return TMethodesCalendrier::NomDuMois(numero, true, false);
}

std::string NomSelonFamille(uint8_t famille, uint32_t n) {
  switch (famille) {
    case kBaliseProfesseur: return NomCompletProfesseur(n, false, false);
    case kBaliseEleve: return NomEleve(n);
    default: return NomRessource(n);
  }
}

}  // namespace

void TOptionsTitre::Charger(const TProprietes& p) {
  TypeValeurProp v;
  // Records that the key exists, not that its text is filled: a title saved empty stays empty,
  // while a missing key lets Initialiser put the default.
  TexteTitreLu = p.Chercher("TexteTitre", v);
  if (TexteTitreLu) TexteTitre = ValeurPropVersString(v);
  if (p.Chercher("AvecReglette", v)) AvecReglette = ValeurPropVersBoolean(v);
  if (p.Chercher("AvecDateSurReglette", v)) AvecDateSurReglette = ValeurPropVersBoolean(v);
  if (p.Chercher("AvecSemaineSurReglette", v)) AvecSemaineSurReglette = ValeurPropVersBoolean(v);
}

void TOptionsTitre::Sauver(TProprietes& p) const {
  p.DefinirValeur("TexteTitre", ValeurPropDepuisString(TexteTitre));
  p.DefinirValeur("AvecReglette", ValeurPropDepuisBoolean(AvecReglette));
  p.DefinirValeur("AvecDateSurReglette", ValeurPropDepuisBoolean(AvecDateSurReglette));
  p.DefinirValeur("AvecSemaineSurReglette", ValeurPropDepuisBoolean(AvecSemaineSurReglette));
}

// Kind and print name together decide the tags: groups get theirs on the grids alone, pupils on
// GRILLEEDT alone, and day plannings have no resource tag. Both are stored first because
// TitreParDefaut reads them.
void TOptionsTitre::Initialiser(uint8_t genre, const std::string& nom) {
  GenreTitre = genre;
  NomImpression = nom;
  const bool planningJour = nom == "PLANNINGJOUR" || nom == "PLANNINGRESS";
  const bool hebdo = nom == "PLANNINGHEBDO";
  const bool grille = nom == "GRILLEEDT" || nom == "GRILLEINDISPO";
  if (planningJour || hebdo || grille) {
    auto ajouter = [&](uint8_t famille, std::initializer_list<uint8_t> types) {
      FamilleBalises = famille;
      for (uint8_t t : types) Balises.Ajouter(famille, t);
    };
    if (!planningJour) {
      if (genre == kTitreProfesseurs)
        ajouter(kBaliseProfesseur, {0, 1, 2, 3, 4});
      else if (genre == kTitreRegroupements && grille)
        ajouter(kBaliseGroupe, {0, 25});
      else if (genre == kTitrePromotions || genre == kTitreTDOptions)
        ajouter(kBaliseClasse, {0, 25, 5, 6});
      else if (genre == kTitreSalles)
        ajouter(kBaliseSalle, {0, 25, 5, 7, 8, 9});
      else if (genre == kTitreEleves && nom == "GRILLEEDT") {
        ajouter(kBaliseEleve, {1, 2, 3});
        for (uint8_t t = 14; t <= 20; ++t) Balises.AjouterAvecIndicateur(kBaliseClasse, t, 0);
      }
    }
    Balises.Ajouter(kBaliseDomaine, 10);
    Balises.Ajouter(kBaliseDomaine, 11);
    if (planningJour)
      Balises.Ajouter(kBaliseDomaine, 12);
    else if (genre == kTitrePromotions)
      Balises.Ajouter(kBaliseDomaine, 13);
  }
  if (!TexteTitreLu) TexteTitre = TitreParDefaut();
  // Comes last, as it needs both the registered tags and the final title.
  RecenserBalises();
}

std::string TOptionsTitre::TitreParDefaut() const {
  if (NomImpression == "PLANNINGJOUR") return T(12) + " " + T(10);
  if (NomImpression == "PLANNINGRESS") return SupConstPlanning1.Texte() + " " + T(10);
  switch (GenreTitre) {
    case kTitreProfesseurs: return T(1) + " " + T(2) + " - " + T(10);
    case kTitreRegroupements:
    case kTitrePromotions:
    case kTitreTDOptions:
    case kTitreSalles: return T(25) + " - " + T(10);
    case kTitreEleves: return T(2) + " " + T(3) + " (" + T(14) + ") - " + T(10);
    default: return {};
  }
}

// Tags 2 and 25 share one flag, which the later of them would overwrite; Initialiser registers at
// most one of the two for a print. A tag that is not registered leaves its flag unchanged.
void TOptionsTitre::RecenserBalises() {
  for (int32_t i = 0; i <= Balises.Dernier(); ++i) {
    const bool present = Balises.EstDansTexte(i, TexteTitre);
    switch (Balises.Type(i)) {
      case 10: AvecBaliseDate = present; break;
      case 11: AvecBaliseSemaine = present; break;
      case 13: AvecBalisePeriode = present; break;
      case 12: AvecBaliseJour = present; break;
      case 2:
      case 25: AvecBaliseNom = present; break;
      default: break;
    }
  }
}

// Tags are handled in order of registration, which matters because ValeurRessource can change
// AvecBaliseNom for the tags after it. The vt:: prefix reaches the free function, hidden here by
// the member of the same name.
template <class Valeur>
void TOptionsTitre::Remplacer(std::string& texte, Valeur&& valeur) {
  for (int32_t i = 0; i <= Balises.Dernier(); ++i)
    if (Balises.EstDansTexte(i, texte)) vt::Remplacer(texte, Balises.TexteBalise(i), valeur(i));
}

void TOptionsTitre::Developper(uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                               bool numerotationCalendaire, int32_t niveau, int32_t premierJourUtile,
                               int32_t dernierJourUtile, uint8_t periode, std::string& texte) {
  texte = TexteTitre;
  // The flags are taken afresh because ValeurRessource may have set AvecBaliseNom while expanding
  // the title of the previous resource.
  RecenserBalises();
  Remplacer(texte, [&](int32_t i) {
    return Balises.Famille(i) == kBaliseDomaine
               ? ValeurPeriode(Balises.Type(i), ressource, semaines, numerotationCalendaire, niveau,
                               premierJourUtile, dernierJourUtile, periode)
               : ValeurRessource(i, ressource);
  });
}

void TOptionsTitre::DevelopperJour(const TypeDomaineHebdomadaire& semaines, TypeEnsembleJours jours,
                                   bool numerotationCalendaire, int32_t niveau, std::string& texte) {
  texte = TexteTitre;
  RecenserBalises();
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  const int32_t premierJour = TJourVT::PremierJourEnsemble(jours);
  // An empty set has no last day, so day 1 stands in. Both days then become ranks among the open
  // days, which TexteDates turns back into days with JourDIndice.
  const int32_t dernierJour = jours == 0 ? 1 : TJourVT::DernierJourEnsemble(jours);
  const int32_t premier = ouvres.RangJourOuvre(premierJour, ouvres.PremierJour());
  const int32_t dernier = ouvres.RangJourOuvre(dernierJour, ouvres.PremierJour());
  Remplacer(texte, [&](int32_t i) {
    std::string valeur;
    // Period tags are worked out with resource 0 and month 0; a resource tag comes out empty
    // through the default case of ValeurPeriode.
    if (Balises.Type(i) == 12)
      TexteJours(jours, valeur);
    else
      valeur = ValeurPeriode(Balises.Type(i), 0, semaines, numerotationCalendaire, niveau, premier, dernier, 0);
    return valeur;
  });
}

void TOptionsTitre::TexteJours(TypeEnsembleJours jours, std::string& texte) const {
  texte.clear();
  if (!JoursAutorises) return;
  std::vector<int32_t> liste;
  for (int32_t j = 1; j <= 7; ++j)
    if (jours & (1u << j)) liste.push_back(j);
  if (liste.empty()) return;
  auto nom = [](int32_t j) { return TJourVT::NomJour(j, true, false, true); };
  // The days are consecutive when count + first = last + 1: days 2, 3 and 4 give 3 + 2 = 4 + 1 and
  // print as a range, while 1 and 3 give 3 against 4 and are listed with commas.
  if (liste.size() == 1) {
    texte = nom(liste.front());
  } else if (int32_t(liste.size()) + liste.front() == liste.back() + 1) {
    texte = nom(liste.front()) + " - " + nom(liste.back());
  } else {
    for (int32_t j : liste) texte += (texte.empty() ? "" : ", ") + nom(j);
  }
}

std::string TOptionsTitre::ValeurRessource(int32_t i, uint32_t n) {
  const uint8_t famille = Balises.Famille(i);
  const uint8_t type = Balises.Type(i);
  auto nom = [&] {
    AvecBaliseNom = true;
    return Rogner(NomSelonFamille(famille, n));
  };
  switch (type) {
    case 0: {
      // A missing code falls back to the name, unless the title already holds or has received one.
      // Since nom() sets the flag, a class with neither code nor long label prints its name for
      // tag 0, and tag 5, registered later, stays empty.
      std::string code = Rogner(CodeRessource(n));
      return code.empty() && !AvecBaliseNom ? nom() : code;
    }
    case 1:
      AvecBaliseNom = true;
      return famille == kBaliseProfesseur ? CiviliteRessource(n) : famille == kBaliseEleve ? CiviliteEleve(n) : "";
    case 2:
    case 25: return nom();
    case 3:
      return famille == kBaliseProfesseur ? PrenomRessource(n) : famille == kBaliseEleve ? PrenomEleve(n) : "";
    case 4: return MatieresRessource(n);
    case 5: {
      std::string libelle = famille == kBaliseClasse   ? Rogner(NomCompletClasseDeRessource(n))
                            : famille == kBaliseSalle ? Rogner(NomCompletSalleDeRessource(n))
                                                      : std::string();
      return libelle.empty() && !AvecBaliseNom ? nom() : libelle;
    }
    case 6: return TRessource::Existe(n) ? std::to_string(EffectifRessource(n)) : std::string();
    case 7: return TRessource::Existe(n) ? std::to_string(CapaciteRessource(n)) : std::string();
    case 8: return TexteNombreSallesGroupe(n);
    case 9: return NomRessourcePrincipale(n);
    default: return type >= 14 && type <= 20 ? PromotionsEleve(n, type) : std::string();
  }
}

// The type must lie in 14 .. 20, which ValeurRessource checks, as it picks the row type - 14: 17
// takes row 3, code and name. A promotion whose article cannot be read is left out.
std::string TOptionsTitre::PromotionsEleve(uint32_t eleve, uint8_t type) {
  // Which parts each tag writes: code, name, long label.
  static const bool parties[7][3] = {{false, true, false}, {true, false, false}, {false, false, true},
                                     {true, true, false},  {true, false, true},  {false, true, true},
                                     {true, true, true}};
  const bool* p = parties[type - 14];
  std::vector<uint32_t> promotions;
  ParcourirRessourcesDeLEleve(eleve, [&] {
    if (XiRessource) promotions.push_back(XiArticleCourant(XiRessource));
    return false;
  });
  std::string texte;
  for (uint32_t r : promotions) {
    TypeRessourceXi article{};
    if (!TRessource::LireArticle(r, article)) continue;
    bool nomEcrit = false;
    std::vector<std::string> morceaux;
    const std::string nomPromotion = Rogner(article.nom.Texte());
    if (p[0]) {
      std::string code = Rogner(article.code.Texte());
      // The name replaces an empty code and is then marked as written: type 17 without a code
      // prints the name once, and type 20 without code or label also gives the name alone.
      if (code.empty()) {
        code = nomPromotion;
        nomEcrit = true;
      }
      morceaux.push_back(code);
    }
    if (p[1] && !nomEcrit) {
      morceaux.push_back(nomPromotion);
      nomEcrit = true;
    }
    if (p[2]) {
      std::string libelle = Rogner(NomCompletClasseDeRessource(r));
      if (libelle.empty() && !nomEcrit) libelle = nomPromotion;
      morceaux.push_back(libelle);
    }
    std::string partie;
    for (const std::string& m : morceaux)
      if (!m.empty()) partie += (partie.empty() ? "" : " ") + m;
    texte += (texte.empty() ? "" : ", ") + partie;
  }
  return texte;
}

std::string TOptionsTitre::TexteDates(const TypeDomaineHebdomadaire& semaines, int32_t niveau, int32_t premier,
                                      int32_t dernier) const {
  // A higher niveau gives a shorter date, from 0 to 2; any other value takes the longest form, so
  // 5 gives "duau dd mmmm yyyy".
  static const char* const formats[] = {"dd mmmm yyyy", "dd mmm yy", "dd mm yy"};
  const std::string format = std::string("duau ") + formats[niveau >= 0 && niveau <= 2 ? niveau : 0];
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  std::string texte;
  TMethodesDomaineVT::LibelleDomaineDates(semaines, ouvres.JourDIndice(premier), texte, format,
                                          ouvres.JourDIndice(dernier), TTempsVT::PremiereDate());
  return texte;
}

std::string TOptionsTitre::ValeurPeriode(uint8_t type, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                         bool numerotationCalendaire, int32_t niveau, int32_t premier,
                                         int32_t dernier, uint8_t periode) const {
  const TDateTime debut = TTempsVT::PremiereDate();
  switch (type) {
    case 10:
      // Tag 13 itself falls back to the dates, so beside it tag 10 is left empty to avoid writing
      // them twice. With DatesAutorisees off, tag 13 prints nothing and tag 10 keeps its text.
      if (AvecBalisePeriode && DatesAutorisees) return {};
      // With an empty week set, periode becomes the source: the name of its month replaces the
      // dates here, and tag 11 uses the weeks of that month.
      return semaines.EstVide() ? NomMoisDuRang(periode, debut) : TexteDates(semaines, niveau, premier, dernier);
    case 11:
      if (!SemainesAutorisees) return {};
      return TMethodesDomaine::LibelleSemaines(semaines.EstVide() ? DomaineDuMois(periode) : semaines,
                                               numerotationCalendaire, debut);
    case 13: {
      if (!DatesAutorisees) return {};
      std::string nom;
      return NomPeriodeDomaine(semaines, ressource, nom) ? nom : TexteDates(semaines, niveau, premier, dernier);
    }
    default: return {};
  }
}

}  // namespace vt
