#include "printing/screens/kinds/ImpressionServices.h"

#include <QPainter>
#include <algorithm>
#include <set>
#include <string_view>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "database/model/Possede.h"
#include "foundation/text/MethodesChaine.h"
#include "printing/dialogs/DispositionGrille.h"
#include "printing/dialogs/FicheImpressionPortees.h"
#include "printing/listes/FinDeRapport.h"
#include "printing/listes/GestionnaireColonnes.h"
#include "printing/listes/ListeParametrable.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/screens/kinds/EcrImpServiceEnseignant.h"
#include "printing/screens/kinds/EcrImpServiceMatiere.h"
#include "printing/screens/kinds/rules/ServicesImprimes.h"
#include "printing/screens/kinds/ImpressionListeRessources.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/DonneesCatalogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinData.h"

namespace vt {

using impservices::TColonneVariable;
using impservices::TLigneService;

namespace {
const TChaineRessource ServicesPlaces{"SupConstPlacés2", "Placés"};
// The display's column kinds whose titles head the print's columns, and the
// print's own.
constexpr uint8_t kSorteAffichageEnseignants = 18, kSorteImpressionEnseignants = 19;
constexpr uint8_t kSorteAffichageMatieres = 16, kSorteImpressionMatieres = 17;
constexpr uint8_t kSorteAffichageSalles = 22, kSorteImpressionSalles = 23;
constexpr uint8_t kSorteAffichageDiplomes = 20, kSorteImpressionDiplomes = 21;
constexpr int32_t kLargeurLibelleDiplomes = 176, kColonnesDiplomesParPage = 4;
constexpr int32_t kLargeurLibelleEnseignants = 200, kLargeurLibelleMatieres = 240, kLargeurDuree = 120;
constexpr int32_t kLargeurLibelleSalles = 260, kLargeurDureeSalles = 200;

TColonneServiceImp Libelle(const char* id, int32_t largeur, int32_t position) {
  return {id, id, largeur, true, position};
}
TColonneServiceImp Duree(const char* id) { return {id, id, kLargeurDuree, false, 0}; }
}  // namespace

uint32_t TeinteJeuEcrans(int32_t n) {
  TQLbsSkinData* skin = ServicesApplicationToolkit().GetSkinData(0);
  const TJeuxCouleurs jeu = skin && !skin->SkinJeuxCouleurs().EstVide() ? skin->SkinJeuxCouleurs() : JeuCouleursDefaut();
  return jeu.Teinte(n);
}

namespace {
// The print kind's column definitions as the synchronisation sees them,
// numbered by their place in the catalogue's list, with their identifiers;
// the catalogue's own list, all offered and printed, when the table holds
// none of that kind.
struct TDefinitionsServices {
  std::vector<impservices::TDefinitionService> Definitions;
  std::vector<std::string> Identifiants;  // by column number
};
TDefinitionsServices DefinitionsServices(uint8_t sorte) {
  TDefinitionsServices d;
  if (const catalogue::TypeListeCatalogue* liste = catalogue::ListeDeLaSorte(sorte))
    for (std::string_view id : liste->identifiants) d.Identifiants.emplace_back(id);
  std::vector<TypeDefinitionColonne> table = DefinitionsDeLaSorte(sorte);
  if (table.empty()) {
    for (size_t n = 1; n < d.Identifiants.size(); ++n)
      d.Definitions.push_back({int32_t(n), impservices::kOfferte | impservices::kImprimee, int32_t(n)});
    return d;
  }
  for (const TypeDefinitionColonne& c : table) {
    const uint32_t numero = NumeroColonne(sorte, c.Identifiant.Octets());
    if (numero == 0) continue;
    d.Definitions.push_back({int32_t(numero), uint32_t(c.Indicateurs), int32_t(uint32_t(c.Rang))});
  }
  return d;
}
// The changes of the synchronisation go back into the user's definitions.
void EnregistrerDefinitionsServices(uint8_t sorte, const TDefinitionsServices& d) {
  for (const impservices::TDefinitionService& c : d.Definitions) {
    if (!c.modifiee || size_t(c.numero) >= d.Identifiants.size()) continue;
    std::optional<TypeDefinitionColonne> def = RechercherDefinitionColonne(sorte, d.Identifiants[size_t(c.numero)]);
    if (!def) continue;
    def->Indicateurs = uint8_t(c.drapeaux);
    def->Rang = uint32_t(c.rang);
    ModifierDefinitionColonne(*def);
  }
}
// The offered and printed columns, in their order.
std::vector<std::pair<int32_t, std::string>> ColonnesImprimees(const TDefinitionsServices& d) {
  std::vector<impservices::TDefinitionService> ordre = d.Definitions;
  std::stable_sort(ordre.begin(), ordre.end(), [](const auto& a, const auto& b) { return a.rang < b.rang; });
  std::vector<std::pair<int32_t, std::string>> colonnes;
  const uint32_t imprimee = impservices::kOfferte | impservices::kImprimee;
  for (const auto& c : ordre)
    if ((c.drapeaux & imprimee) == imprimee && size_t(c.numero) < d.Identifiants.size())
      colonnes.emplace_back(c.numero, d.Identifiants[size_t(c.numero)]);
  return colonnes;
}
// The display's place of one of its columns (0 without definition).
int32_t RangAffichage(uint8_t sorte, std::string_view id) {
  const auto d = RechercherDefinitionColonne(sorte, id);
  return d ? int32_t(uint32_t(d->Rang)) : 0;
}
// The diplomas' columns that stay printed: the labels and the placed
// duration, and the holidays' one when they are counted.
bool ColonneServiceDiplomeObligatoire(std::string_view id, bool feries) {
  return id == "ColFamilleSC" || id == "ColDiplomeSC" || id == "ColMatiereSC" || id == "ColProfesseurSC" ||
         id == "ColDureeEnseigneeSC" || (feries && id == "ColDureeSurFeriesSC");
}

// The families of a genre, their names trimmed, with their rubrics in name
// order: what the family columns of a service print stand for.
std::vector<TFamilleServiceImprimee> FamillesServicesDuGenre(TypeGenreFamilles genre) {
  std::vector<TFamilleServiceImprimee> familles;
  TPossede<TArrayOfNumero> numeros(TArrayOfNumero::Create(false, false));
  FamillesDuGenre(genre, numeros.get());
  for (int32_t i = 0; i < numeros->GetNombreElements(); ++i) {
    TFamilleServiceImprimee f;
    f.Numero = numeros->Element(i);
    f.Nom = NomFamille(f.Numero);
    TMethodesChaine::SupprimerEspaces(f.Nom);
    TPossede<TArrayOfNumero> sousFamilles(TArrayOfNumero::Create(false, false));
    SousFamillesDeLaFamille(f.Numero, sousFamilles.get());
    TypeChaineCourte30 nom;
    for (int32_t j = 0; j < sousFamilles->GetNombreElements(); ++j)
      if (NomSousFamille(sousFamilles->Element(j), nom)) f.SousFamilles.emplace_back(sousFamilles->Element(j), nom.Texte());
    std::stable_sort(f.SousFamilles.begin(), f.SousFamilles.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    familles.push_back(std::move(f));
  }
  std::stable_sort(familles.begin(), familles.end(), [](const auto& a, const auto& b) { return a.Nom < b.Nom; });
  return familles;
}

// The print kind's family columns follow the families: a family that has
// rubrics and no column gets one, named after it, offered but not printed
// (flags 13), after the last position; an existing one is offered again; the
// column of a family not among them is withdrawn. Nothing without a column
// table of that kind.
void DefinirColonnesFamillesServices(uint8_t sorte, const std::vector<TFamilleServiceImprimee>& familles) {
  const std::vector<TypeDefinitionColonne> definitions = DefinitionsDeLaSorte(sorte);
  if (definitions.empty()) return;
  uint32_t dernier = 0;
  for (const TypeDefinitionColonne& d : definitions) dernier = std::max(dernier, d.Rang);
  std::set<std::string> tenues;
  for (const TFamilleServiceImprimee& f : familles) {
    if (std::optional<TypeDefinitionColonne> d = RechercherDefinitionColonne(sorte, f.Nom)) {
      tenues.insert(d->Identifiant.Texte());
      if ((d->Indicateurs & ColonneDisponible) && d->Famille == f.Numero) continue;
      d->Indicateurs = uint8_t(d->Indicateurs | ColonneDisponible);
      d->Famille = f.Numero;
      ModifierDefinitionColonne(*d);
      continue;
    }
    if (f.SousFamilles.empty()) continue;
    TypeDefinitionColonne d = DefinitionVide(sorte, f.Nom);
    d.Impression = 1;
    d.Indicateurs = uint8_t(impservices::kDrapeauxColonneFamille);
    ModifierLibelleCourtColonne(d, QString::fromStdString(f.Nom).left(5).toStdString());
    ModifierLibelleLongColonne(d, f.Nom);
    d.Rang = ++dernier;
    d.Famille = f.Numero;
    d.Largeurs = catalogue::LargeursParDefaut(d.Identifiant.Texte());
    d.Largeurs[7] = kLargeurDuree;
    if (AjouterDefinitionColonne(d)) tenues.insert(d.Identifiant.Texte());
  }
  for (TypeDefinitionColonne d : definitions)
    if (d.Famille != 0 && (d.Indicateurs & ColonneDisponible) && !tenues.count(d.Identifiant.Texte())) {
      d.Indicateurs = uint8_t(d.Indicateurs & ~ColonneDisponible);
      ModifierDefinitionColonne(d);
    }
}

// What walks into the variable columns past the fixed ones (catalogue
// numbers up to dernierFixe), in the print kind's order: its offered and
// printed columns, a family column with its family's rubrics. Without
// definitions of that kind, the catalogue's columns, then every family.
std::vector<impservices::TSourceVariable> SourcesVariablesServices(uint8_t sorte, int32_t dernierFixe,
                                                                   const std::vector<TFamilleServiceImprimee>& familles) {
  std::vector<impservices::TSourceVariable> sources;
  const std::vector<TypeDefinitionColonne> definitions = DefinitionsDeLaSorte(sorte);
  const uint8_t imprimee = ColonneDisponible | ColonneAffichee;
  if (definitions.empty()) {
    if (const catalogue::TypeListeCatalogue* liste = catalogue::ListeDeLaSorte(sorte))
      for (size_t n = size_t(dernierFixe) + 1; n < liste->identifiants.size(); ++n)
        sources.push_back({false, 0, std::string(liste->identifiants[n]), {}});
    for (const TFamilleServiceImprimee& f : familles)
      if (!f.SousFamilles.empty()) sources.push_back({true, f.Numero, f.Nom, f.SousFamilles});
    return sources;
  }
  for (const TypeDefinitionColonne& d : definitions) {
    if ((d.Indicateurs & imprimee) != imprimee) continue;
    const std::string id = d.Identifiant.Texte();
    if (d.Famille == 0) {
      if (int32_t(NumeroColonne(sorte, id)) > dernierFixe) sources.push_back({false, 0, id, {}});
      continue;
    }
    const auto f = std::find_if(familles.begin(), familles.end(), [&](const TFamilleServiceImprimee& x) {
      return TypeChaineCourte30::De(x.Nom).Texte() == id;
    });
    if (f != familles.end() && !f->SousFamilles.empty()) sources.push_back({true, f->Numero, f->Nom, f->SousFamilles});
  }
  return sources;
}
// The families whose columns a print offers: those the table names, else
// the base's of the genre (none without one).
std::vector<TFamilleServiceImprimee> FamillesServices(const TTableServicesImprimee& table,
                                                      std::optional<TypeGenreFamilles> genre) {
  if (!table.Familles.empty()) return table.Familles;
  return genre ? FamillesServicesDuGenre(*genre) : std::vector<TFamilleServiceImprimee>{};
}
TColonneServiceImp ColonneService(const std::string& id, int32_t largeurLibelle, int32_t& positionLibelle,
                                  bool libelle) {
  if (libelle) return {id, id, largeurLibelle, true, positionLibelle++};
  return {id, id, kLargeurDuree, false, 0};
}
}  // namespace

// The columns come from the catalogue's teachers' service print kind, kept in
// step with the display's own kind: its label columns in the display's order,
// its grouping columns by the display's second grouping.
TMiseEnPageServices MiseEnPageServicesEnseignants(const TTableServicesImprimee& table, bool feries) {
  TMiseEnPageServices m;
  m.Genre = TGenreServicesImp::Enseignants;
  m.Feries = feries;
  TDefinitionsServices d = DefinitionsServices(kSorteImpressionEnseignants);
  std::vector<int32_t> rangs(d.Identifiants.size(), 0);
  for (size_t n = 1; n < d.Identifiants.size(); ++n) rangs[n] = RangAffichage(kSorteAffichageEnseignants, d.Identifiants[n]);
  const int32_t numeroMatiere = int32_t(NumeroColonneServiceProfesseur("ColMatiereSP"));
  const int32_t numeroDiplome = int32_t(NumeroColonneServiceProfesseur("ColDiplomeSP"));
  // Without the display's choice, the one of the two it places first.
  const int32_t second = table.SecondRegroupement != 0 ? table.SecondRegroupement
                         : rangs[size_t(numeroMatiere)] <= rangs[size_t(numeroDiplome)] ? 2
                                                                                          : 4;
  impservices::SynchroniserServiceEnseignant(d.Definitions, feries, rangs, second == 4 ? 4 : 2);
  EnregistrerDefinitionsServices(kSorteImpressionEnseignants, d);
  // The family columns of the genre the display chose for its own, none
  // when it shows none.
  const uint8_t choix = ChoixColonnesFamilles();
  const std::vector<TFamilleServiceImprimee> familles = FamillesServices(
      table, choix == 1 ? std::optional(GF_Matieres) : choix == 2 ? std::optional(GF_Classes) : std::nullopt);
  DefinirColonnesFamillesServices(kSorteImpressionEnseignants, familles);
  int32_t position = 1;
  // Columns 1 to 6 are repeated on every page; the totals and family
  // columns walk into the variable ones, five a page.
  const int32_t dernierFixe = int32_t(NumeroColonneServiceProfesseur("ColDureeSurFeriesSP"));
  const int32_t premiereDuree = int32_t(NumeroColonneServiceProfesseur("ColDureeEnseigneeSP"));
  for (const auto& [numero, id] : ColonnesImprimees(d))
    if (numero <= dernierFixe) m.Fixes.push_back(ColonneService(id, kLargeurLibelleEnseignants, position, numero < premiereDuree));
  m.Variables = impservices::ConstruireColonnesVariables(
      SourcesVariablesServices(kSorteImpressionEnseignants, dernierFixe, familles));
  m.PagesColonnes = impservices::NombrePagesColonnes(m.Variables);
  return m;
}

// The columns come from the catalogue's subjects' service print kind, kept
// in step with the display: the teacher and diploma columns in the display's
// order, the subject column with its subject level, the holidays' column
// when they are counted.
TMiseEnPageServices MiseEnPageServicesMatieres(const TTableServicesImprimee& table, bool feries) {
  TMiseEnPageServices m;
  m.Feries = feries;
  TDefinitionsServices d = DefinitionsServices(kSorteImpressionMatieres);
  impservices::SynchroniserServiceMatiere(d.Definitions, table.AvecMatiere, feries,
                                          RangAffichage(kSorteAffichageMatieres, "ColProfesseurSM"),
                                          RangAffichage(kSorteAffichageMatieres, "ColDiplomeSM"));
  EnregistrerDefinitionsServices(kSorteImpressionMatieres, d);
  int32_t position = 1;
  const int32_t premiereDuree = int32_t(NumeroColonneServiceMatiere("ColDureeEnseigneeSM"));
  for (const auto& [numero, id] : ColonnesImprimees(d))
    m.Fixes.push_back(ColonneService(id, kLargeurLibelleMatieres, position, numero < premiereDuree));
  return m;
}

TMiseEnPageServices MiseEnPageServicesSalles() {
  TMiseEnPageServices m;
  m.Genre = TGenreServicesImp::Salles;
  const int32_t l = kLargeurLibelleSalles;
  m.Fixes = {Libelle("ColFamilleSS", l, 1), Libelle("ColSalleSS", l, 2), Libelle("ColMatiereSS", l, 3),
             Libelle("ColProfesseurSS", l, 4), Libelle("ColDiplomeSS", l, 5)};
  // The five label columns are always printed and keep their place; the
  // durations are those the planner keeps, in their order.
  TDefinitionsServices d = DefinitionsServices(kSorteImpressionSalles);
  const int32_t dernierLibelle = int32_t(NumeroColonneServiceSalle("ColDiplomeSS"));
  for (impservices::TDefinitionService& c : d.Definitions) {
    if (c.numero < 1 || c.numero > dernierLibelle || !(c.drapeaux & impservices::kOfferte)) continue;
    const uint32_t drapeaux = (c.drapeaux | impservices::kImprimee) & ~impservices::kDeplacable;
    if (drapeaux != c.drapeaux) {
      c.drapeaux = drapeaux;
      c.modifiee = true;
    }
  }
  EnregistrerDefinitionsServices(kSorteImpressionSalles, d);
  for (const auto& [numero, id] : ColonnesImprimees(d))
    if (numero > dernierLibelle) m.Fixes.push_back({id, id, kLargeurDureeSalles, false, 0});
  return m;
}

TMiseEnPageServices MiseEnPageServicesDiplomes(const TTableServicesImprimee& table, bool feries) {
  TMiseEnPageServices m;
  m.Genre = TGenreServicesImp::Diplomes;
  m.Feries = feries;
  m.ColonnesParPage = kColonnesDiplomesParPage;
  const int32_t l = kLargeurLibelleDiplomes;
  m.Fixes = {Libelle("ColFamilleSC", l, 1), Libelle("ColDiplomeSC", l, 2)};
  // The first grouping's column comes third, as the display places it.
  const bool professeurDabord = table.SecondRegroupement == 4;
  m.Fixes.push_back(Libelle(professeurDabord ? "ColProfesseurSC" : "ColMatiereSC", l, 3));
  m.Fixes.push_back(Libelle(professeurDabord ? "ColMatiereSC" : "ColProfesseurSC", l, 4));
  m.Fixes.push_back(Duree("ColDureeEnseigneeSC"));
  if (feries) m.Fixes.push_back(Duree("ColDureeSurFeriesSC"));
  // The label columns and the placed durations are always printed, at the
  // display's places; the component's column never is; the not-placed and
  // total columns are those the planner keeps.
  TDefinitionsServices d = DefinitionsServices(kSorteImpressionDiplomes);
  std::vector<int32_t> rangs(d.Identifiants.size(), 0);
  for (size_t n = 1; n < d.Identifiants.size(); ++n) rangs[n] = RangAffichage(kSorteAffichageDiplomes, d.Identifiants[n]);
  impservices::SynchroniserServiceDiplome(d.Definitions, feries, rangs, professeurDabord);
  EnregistrerDefinitionsServices(kSorteImpressionDiplomes, d);
  // The rubric columns are those of the subject families the planner
  // keeps, in the order of the not-placed and total columns.
  const std::vector<TFamilleServiceImprimee> familles = FamillesServices(table, GF_Matieres);
  DefinirColonnesFamillesServices(kSorteImpressionDiplomes, familles);
  std::vector<impservices::TColonneSupplementaire> extra;
  const int32_t dernierFixe = int32_t(NumeroColonneServiceClasse("ColDureeSurFeriesSC"));
  for (const impservices::TSourceVariable& s : SourcesVariablesServices(kSorteImpressionDiplomes, dernierFixe, familles)) {
    if (!s.famille) {
      extra.push_back({0, s.identifiant});
      continue;
    }
    for (const auto& [numero, nom] : s.sousFamilles) {
      std::string cle = s.identifiant + "/" + nom;
      if (cle.size() > 30) cle.resize(30);
      extra.push_back({s.numeroFamille, cle});
    }
  }
  const impservices::TGroupesPages groupes = impservices::RepartirColonnes(std::move(extra));
  for (const auto& c : groupes.Colonnes)
    m.Variables.push_back({c.Groupe, c.Place, c.Rang, c.Famille, 0, c.Cle});
  m.PagesColonnes = std::max(1, groupes.Nombre());
  return m;
}

// ---- The printable ------------------------------------------------------------------------------

class TImprimableServices : public TImprimableOldListe {
 public:
  using TImprimableOldListe::TImprimableOldListe;
  TTableServicesImprimee Table;
  TMiseEnPageServices Mise;
  std::vector<TLigneService> Lignes;

  void DeclarerColonnes() override {
    const size_t premiere = size_t(std::max(0, ListeOld().LigneCourante));
    page_ = premiere < Lignes.size() ? Lignes[premiere].pageColonnes : 1;
    nombreLibelles_ = int32_t(std::count_if(Mise.Fixes.begin(), Mise.Fixes.end(), [](auto& c) { return c.Libelle; }));
    const int32_t largeur = int32_t(LargeurUtileMm());
    colonnesPage_.clear();
    if (Mise.Genre == TGenreServicesImp::Salles) {
      // The printed label columns share the room of all five.
      std::vector<impservices::TColonneServiceSalle> imprimees;
      for (size_t i = 0; i < Mise.Fixes.size(); ++i) imprimees.push_back({int32_t(i) + 1, Mise.Fixes[i].Largeur});
      const std::vector<int32_t> largeurs = impservices::LargeursServiceSalle(imprimees, largeur * 10);
      for (size_t i = 0; i < Mise.Fixes.size(); ++i) Declarer(largeurs[i], &Mise.Fixes[i], nullptr);
      return;
    }
    double f = 1, part = 1;
    if (Mise.Genre == TGenreServicesImp::Diplomes) {
      int64_t fixes = 0;
      for (const auto& c : Mise.Fixes) fixes += c.Largeur;
      const int32_t variables = Mise.PagesColonnes > 1 ? Mise.ColonnesParPage
                                                       : impservices::NombreColonnesDeLaPage(Mise.Variables, 1);
      f = impservices::FacteurLargeur(largeur, fixes + int64_t(variables) * impservices::kLargeurColonneVariable);
    } else if (Mise.Genre == TGenreServicesImp::Enseignants) {
      int64_t fixes = 0;
      for (const auto& c : Mise.Fixes) fixes += c.Largeur;
      f = impservices::FacteurServiceEnseignant(largeur, fixes, impservices::NombreColonnesDeLaPage(Mise.Variables, 1),
                                                Mise.PagesColonnes);
    } else {
      std::vector<impservices::TColonneLargeur> largeurs;
      for (const auto& c : Mise.Fixes) largeurs.push_back({c.Libelle, c.Largeur});
      f = impservices::FacteurServiceMatiere(largeur, largeurs);
      part = impservices::PartLibelle(largeurs);
    }
    for (size_t i = 0; i < Mise.Fixes.size(); ++i) {
      const auto& c = Mise.Fixes[i];
      Declarer(int32_t(c.Largeur * f * (c.Libelle ? part : 1.0)), &c, nullptr);
    }
    int32_t variables = 0;
    for (const TColonneVariable& v : Mise.Variables)
      if (v.page == page_) {
        Declarer(int32_t(impservices::kLargeurColonneVariable * f), nullptr, &v);
        ++variables;
      }
    // Several column pages: each page keeps the room of a whole one.
    if (Mise.PagesColonnes > 1)
      for (; variables < Mise.ColonnesParPage; ++variables)
        Declarer(int32_t(impservices::kLargeurColonneVariable * f), nullptr, nullptr);
  }
  void PositionnerArticle(int32_t numero) override { courante_ = numero; }

 private:
  struct TColonnePage {
    const TColonneServiceImp* fixe = nullptr;
    const TColonneVariable* variable = nullptr;
  };
  void Declarer(int32_t largeur, const TColonneServiceImp* fixe, const TColonneVariable* variable) {
    const int32_t indice = int32_t(colonnesPage_.size());
    colonnesPage_.push_back({fixe, variable});
    AjouterColonneRoutine(
        [this, indice](TImprimableOldListe&, int32_t ligne, uint16_t nature, int32_t, const TRectImp& r, QPainter& p) {
          Dessiner(indice, ligne, nature, r, p);
        },
        largeur);
  }
  std::string IdColonne(const TColonnePage& c) const {
    return c.fixe ? c.fixe->Id : c.variable ? c.variable->identifiant : std::string();
  }
  QString TitreColonne(const TColonnePage& c, int32_t largeur, const QFontMetrics& mesure) const {
    const std::string id = IdColonne(c);
    uint8_t affichage = kSorteAffichageMatieres, impression = kSorteImpressionMatieres;
    switch (Mise.Genre) {
      case TGenreServicesImp::Enseignants: affichage = kSorteAffichageEnseignants, impression = kSorteImpressionEnseignants; break;
      case TGenreServicesImp::Salles: affichage = kSorteAffichageSalles, impression = kSorteImpressionSalles; break;
      case TGenreServicesImp::Diplomes: affichage = kSorteAffichageDiplomes, impression = kSorteImpressionDiplomes; break;
      case TGenreServicesImp::Matieres: break;
    }
    QString t = TitreCatalogue(affichage, id, largeur, mesure);
    if (t.isEmpty()) t = TitreCatalogue(impression, id, largeur, mesure);
    return t;
  }
  void Titre(QPainter& p, const TRectImp& r, const QString& texte) {
    EcrireCellule(p, r, true, kCouleurNoire, kStyleGras, kCouleurArgent, 15, Qt::AlignCenter, texte);
  }
  int32_t IndiceDe(const char* id) const {
    for (size_t i = 0; i < colonnesPage_.size(); ++i)
      if (IdColonne(colonnesPage_[i]) == id) return int32_t(i);
    return -1;
  }
  void DessinerTitre(int32_t indice, int32_t ligne, const TRectImp& r, QPainter& p) {
    const TColonnePage& c = colonnesPage_[size_t(indice)];
    if (ligne == 0) {
      if (indice != 0) return;
      // The period the display computed, over every column of the page.
      TRectImp periode = r;
      ColonnesRect(periode, 1, int32_t(colonnesPage_.size()));
      const QString texte = Q(ImpressionSupConstDu) + " " + Q(Table.Debut) + " " + Q(ImpressionSupConstAu) + " " +
                            Q(Table.Fin);
      EcrireCellule(p, periode, true, kCouleurNoire, kStyleGras, kCouleurBlanche, 0, Qt::AlignCenter, texte);
      return;
    }
    TRectImp deux = r;
    LignesRect(deux, 1, 2);
    if (!c.fixe && !c.variable) return;
    const std::string id = IdColonne(c);
    // With public holidays counted, the placed durations are headed by one
    // title over the working days' and the holidays' columns.
    const bool enseignee = id.rfind("ColDureeEnseignee", 0) == 0;
    const bool placeEnDeux = Mise.Feries && (enseignee || id.rfind("ColDureeSurFeries", 0) == 0);
    if (placeEnDeux) {
      if (ligne == 2) {
        Titre(p, r, TitreColonne(c, r.Droite - r.Gauche, p.fontMetrics()));
      } else if (enseignee) {
        TRectImp groupe = r;
        ColonnesRect(groupe, indice + 1, indice + 2);
        Titre(p, groupe, Q(ServicesPlaces));
      }
      return;
    }
    if (c.variable && c.variable->famille != 0) {
      if (ligne == 2) {
        Titre(p, r, Q(impservices::NomSousFamilleColonne(c.variable->identifiant)));
        return;
      }
      // The family's name over its columns of the page, drawn by the first.
      if (c.variable->suite != 0) return;
      int32_t fin = indice;
      while (size_t(fin + 1) < colonnesPage_.size() && colonnesPage_[size_t(fin + 1)].variable &&
             colonnesPage_[size_t(fin + 1)].variable->famille == c.variable->famille &&
             colonnesPage_[size_t(fin + 1)].variable->suite != 0)
        ++fin;
      TRectImp groupe = r;
      ColonnesRect(groupe, indice + 1, fin + 1);
      Titre(p, groupe, Q(impservices::NomFamilleColonne(c.variable->identifiant)));
      return;
    }
    if (ligne == 1) Titre(p, deux, TitreColonne(c, r.Droite - r.Gauche, p.fontMetrics()));
  }

  // The row's background and font by its level.
  struct TStyleNiveau {
    uint32_t fond = kCouleurBlanche, texte = kCouleurNoire;
    int32_t style = 0;
  };
  static TStyleNiveau StyleNiveau(int32_t niveau) {
    switch (niveau) {
      case 0: return {TeinteJeuEcrans(6), kCouleurBlanche, kStyleGras};
      case 1: return {TeinteJeuEcrans(5), kCouleurNoire, kStyleGras};
      case 2: return {TeinteJeuEcrans(3), kCouleurNoire, kStyleGras};
      case impservices::kNiveauTotaux: return {TeinteJeuEcrans(7), kCouleurBlanche, kStyleGras};
      default: return {};
    }
  }

  void DessinerLigne(int32_t indice, const TRectImp& r, QPainter& p) {
    if (courante_ < 1 || size_t(courante_) > Lignes.size()) return;
    const TLigneService& l = Lignes[size_t(courante_ - 1)];
    if (l.vide) return;
    const TColonnePage& c = colonnesPage_[size_t(indice)];
    const bool totaux = l.niveau == impservices::kNiveauTotaux;
    const TLigneServiceImprimee* source =
        !totaux && l.ligne >= 0 && size_t(l.ligne) < Table.Lignes.size() ? &Table.Lignes[size_t(l.ligne)] : nullptr;
    if (!totaux && !source) return;
    auto texte = [&](const std::string& id) -> QString {
      const auto& textes = totaux ? Table.Totaux : source->Textes;
      const auto it = textes.find(id);
      return it == textes.end() ? QString() : Q(it->second);
    };
    const TStyleNiveau style = StyleNiveau(l.niveau);
    if (!c.fixe || !c.fixe->Libelle) {
      if (!c.fixe && !c.variable) return;
      const std::string id = IdColonne(c);
      uint32_t couleur = style.texte;
      // The weightings of the detail rows stand out in red.
      if (l.niveau == 3 && Table.Ponderations && (id == "ColDureePondereeSP" || id == "ColDureePondereeSM"))
        couleur = kCouleurRouge;
      EcrireCellule(p, r, true, couleur, style.style, style.fond, 15, Qt::AlignRight | Qt::AlignVCenter, texte(id));
      return;
    }
    const int32_t position = c.fixe->Position, n = nombreLibelles_;
    if (totaux) {
      if (position != 1) return;
      TRectImp tout = r;
      ColonnesRect(tout, indice + 1, indice + n);
      EcrireCellule(p, tout, true, style.texte, style.style, style.fond, 15, Qt::AlignLeft | Qt::AlignVCenter,
                    Q(EcrImpServiceEnseignantTotaux));
      return;
    }
    // The groups above the row continue in their columns; the row's own
    // grouping spans the columns after them, or, on the detail rows, is
    // framed in the last one.
    const int32_t continues = std::min(l.niveau, n - 1);
    // On the detail rows each grouping past the continuing ones has its own
    // cell.
    const QString propre = texte(c.fixe->Id);
    if (position <= continues) {
      const bool ecrit = l.reprise || (l.niveau == 1 && position == 1);
      const int32_t cotes = 1 | 4 | (l.dernierDePage ? 8 : 0);
      EcrireCellule(p, r, true, kCouleurGrise, l.niveau == 3 ? 0 : kStyleGras, kCouleurBlanche, cotes,
                    Qt::AlignLeft | Qt::AlignVCenter, ecrit ? propre : QString());
      return;
    }
    if (l.niveau < 3 && l.niveau < n - 1) {
      if (position != continues + 1) return;
      TRectImp span = r;
      ColonnesRect(span, indice + 1, indice + n - position + 1);
      EcrireCellule(p, span, true, style.texte, style.style, style.fond, 15, Qt::AlignLeft | Qt::AlignVCenter,
                    propre);
      return;
    }
    EcrireCellule(p, r, true, style.texte, style.style, style.fond, 15, Qt::AlignLeft | Qt::AlignVCenter, propre);
  }

  void Dessiner(int32_t indice, int32_t ligne, uint16_t nature, const TRectImp& r, QPainter& p) {
    if (nature & kNatureTitre)
      DessinerTitre(indice, ligne, r, p);
    else
      DessinerLigne(indice, r, p);
  }

  std::vector<TColonnePage> colonnesPage_;
  int32_t page_ = 1, nombreLibelles_ = 0, courante_ = 0;
};

// ---- The screens --------------------------------------------------------------------------------

TGestionnaireColonnesServices::TGestionnaireColonnesServices(TQLSkinTransfert* transfert, TGenreServicesImp genre)
    : TGestionnaireColonnes(transfert,
                            genre == TGenreServicesImp::Enseignants ? kSorteImpressionEnseignants
                            : genre == TGenreServicesImp::Salles    ? kSorteImpressionSalles
                            : genre == TGenreServicesImp::Diplomes  ? kSorteImpressionDiplomes
                                                                    : kSorteImpressionMatieres,
                            nullptr),
      genreServices_(genre),
      feries_(ParametresUtilisateur().ComptabiliserJoursFeries()) {}

uint32_t TGestionnaireColonnesServices::Numero(const TypeDefinitionColonne& colonne) const {
  const std::string id = colonne.Identifiant.Texte();
  switch (genreServices_) {
    case TGenreServicesImp::Enseignants: return NumeroColonneServiceProfesseur(id);
    case TGenreServicesImp::Salles: return NumeroColonneServiceSalle(id);
    case TGenreServicesImp::Diplomes: return NumeroColonneServiceClasse(id);
    default: return NumeroColonneServiceMatiere(id);
  }
}

bool TGestionnaireColonnesServices::EstDisponible(const TypeDefinitionColonne& colonne) const {
  // The table's placeholder is never a column.
  const std::string id = colonne.Identifiant.Texte();
  // The diplomas' print has no column for a group's component.
  if (id == "ColComposanteSC") return false;
  return id != "ColBidonSP" && id != "ColBidonSM" && id != "ColBidonSS" && id != "ColBidonSC" &&
         TGestionnaireColonnes::EstDisponible(colonne);
}

bool TGestionnaireColonnesServices::EstObligatoire(const TypeDefinitionColonne& colonne) const {
  const uint32_t numero = Numero(colonne);
  // The rooms' five label columns share their room: none may go.
  if (genreServices_ == TGenreServicesImp::Salles) return numero >= 1 && numero <= NumeroColonneServiceSalle("ColDiplomeSS");
  if (genreServices_ == TGenreServicesImp::Diplomes)
    return ColonneServiceDiplomeObligatoire(colonne.Identifiant.Texte(), feries_);
  const uint32_t placee = genreServices_ == TGenreServicesImp::Enseignants
                              ? NumeroColonneServiceProfesseur("ColDureeEnseigneeSP")
                              : NumeroColonneServiceMatiere("ColDureeEnseigneeSM");
  return (numero >= 1 && numero <= placee) || (feries_ && numero == placee + 1);
}

void TGestionnaireColonnesServices::AdapterColonne(uint32_t numero) {
  TypeDefinitionColonne d;
  if (!TInfosColonneImp::Lire(numero, d)) return;
  const std::string id = d.Identifiant.Texte();
  if (id != "ColDureeEnseigneeSP" && id != "ColDureeEnseigneeSM" && id != "ColDureeEnseigneeSC") return;
  // Counted apart, the holidays leave the working days to this column.
  ModifierLibelleCourtColonne(d, feries_ ? SupColonSurOuvresC.Texte() : ServicesPlaces.Texte());
  ModifierLibelleLongColonne(d, feries_ ? SupColonSurOuvresL.Texte() : ServicesPlaces.Texte());
  ModifierDefinitionColonne(d);
}

TFicheImpTableServices::TFicheImpTableServices(QWidget* parent, TGenreServicesImp genre)
    : TFicheImpressionOldListe(parent), genre_(genre) {
  Taille = {555, 428};
  AvecChoixDonnees = false;
  AvecContenu = true;
  if (Table().Lignes.empty()) MessageRefus = Q(SupImpressionAucuneDonneeAImprimer);
}

void TFicheImpTableServices::ApresChargement() {
  if (!AvecContenu) return;
  // The definitions in step with the display, so that the lists show what
  // a run would print.
  const bool feries = ParametresUtilisateur().ComptabiliserJoursFeries();
  if (genre_ == TGenreServicesImp::Enseignants) MiseEnPageServicesEnseignants(Table(), feries);
  else if (genre_ == TGenreServicesImp::Salles) MiseEnPageServicesSalles();
  else if (genre_ == TGenreServicesImp::Diplomes) MiseEnPageServicesDiplomes(Table(), feries);
  else MiseEnPageServicesMatieres(Table(), feries);
  // No layout editor: the columns are laid out to fill the page.
  if (Panneau()->ListeParametrable()) Panneau()->ListeParametrable()->hide();
  auto gestionnaire = TGestionnaireColonnes::Creer<TGestionnaireColonnesServices>(Panneau()->Transfert(), genre_);
  gestionnaire->ConstruireListes();
  FixerGestionnaire(std::move(gestionnaire));
}

TTableServicesImprimee TFicheImpTableServices::Table() const {
  switch (genre_) {
    case TGenreServicesImp::Enseignants: return TableServicesImprimee(TypeGenreRessource::Professeur);
    case TGenreServicesImp::Salles: return TableServicesImprimee(TypeGenreRessource::Salle);
    case TGenreServicesImp::Diplomes: return TableServicesImprimee(TypeGenreRessource::Classe);
    case TGenreServicesImp::Matieres: break;
  }
  return TableServicesMatieresImprimee();
}

std::unique_ptr<TRapportListeVT> TFicheImpTableServices::CreerRapport() {
  return CreerRapportEtImprimable(imprimable_);
}

bool TFicheImpTableServices::Imprimer(int numeroBouton) {
  Construire();
  TRapportOldListeVT& rapport = *Rapport();
  const TFinDeRapport fin{rapport, [&i = *imprimable_] {
    i.Lignes.clear();
    i.Table = {};
  }};
  imprimable_->OptionsOld().LignesEntete = 3;
  rapport.Mesurer();
  const int32_t L = imprimable_->OptionsOld().LignesParPage;
  return rapport.ExecuterAvecPatience(numeroBouton == 1, [&] {
    TImprimableServices& i = *imprimable_;
    i.Table = Table();
    const bool feries = ParametresUtilisateur().ComptabiliserJoursFeries();
    switch (genre_) {
      case TGenreServicesImp::Enseignants: i.Mise = MiseEnPageServicesEnseignants(i.Table, feries); break;
      case TGenreServicesImp::Salles: i.Mise = MiseEnPageServicesSalles(); break;
      case TGenreServicesImp::Diplomes: i.Mise = MiseEnPageServicesDiplomes(i.Table, feries); break;
      case TGenreServicesImp::Matieres: i.Mise = MiseEnPageServicesMatieres(i.Table, feries); break;
    }
    std::vector<int32_t> niveaux;
    for (const auto& l : i.Table.Lignes) niveaux.push_back(l.Niveau);
    // The teachers' rows once a column page, with the totals; the diplomas'
    // once a column page, blank rows ending the last block; the others in
    // order, the same group marks.
    if (genre_ == TGenreServicesImp::Enseignants) {
      i.Lignes = impservices::OrdonnerLignesServiceEnseignant(niveaux, L, i.Mise.PagesColonnes);
    } else if (genre_ == TGenreServicesImp::Diplomes) {
      i.Lignes.clear();
      for (const auto& d : impservices::LignesServiceDiplome(niveaux, L, i.Mise.PagesColonnes)) {
        TLigneService l;
        l.ligne = d.Ligne;
        l.vide = d.Ligne < 0;
        l.niveau = l.vide ? 0 : niveaux[size_t(d.Ligne)];
        l.pageColonnes = d.Groupe;
        l.suite = d.Compte;
        l.dernierDePage = d.DernierDuBloc;
        l.reprise = d.DebutPage;
        i.Lignes.push_back(l);
      }
    } else {
      i.Lignes = impservices::OrdonnerLignesServiceMatiere(niveaux, L);
    }
    rapport.PreparerImpression(int32_t(i.Lignes.size()));
  });
}

TFicheimpServiceEnseignant::TFicheimpServiceEnseignant(QWidget* parent)
    : TFicheImpTableServices(parent, TGenreServicesImp::Enseignants) {
  Intituler("FicheimpServiceEnseignant", EcrImpServiceEnseignantTitreFenetre, EcrImpServiceEnseignantTitrePage);
}

TFicheimpServiceMatiere::TFicheimpServiceMatiere(QWidget* parent)
    : TFicheImpTableServices(parent, TGenreServicesImp::Matieres) {
  Intituler("FicheimpServiceMatiere", EcrImpServiceMatiereTitreFenetre, EcrImpServiceMatiereTitrePage);
}

TFicheimpServiceSalle::TFicheimpServiceSalle(QWidget* parent) : TFicheImpTableServices(parent, TGenreServicesImp::Salles) {
  Intituler("FicheimpServiceSalle", EcrImpServiceSalleTitreFenetre, EcrImpServiceSalleTitrePage);
}

}  // namespace vt
