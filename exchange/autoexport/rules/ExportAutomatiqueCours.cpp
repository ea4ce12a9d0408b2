#include "exchange/autoexport/rules/ExportAutomatiqueCours.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <exception>
#include <map>
#include <set>
#include <span>
#include <tuple>
#include <unordered_map>

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "data/cours/EnregistrementCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/acces/AccesCours.h"
#include "domain/sites/SingletonSites.h"
#include "domain/textes/TextesCours.h"
#include "exchange/export/rules/ColonnesExport.h"
#include "exchange/files/EchangesAutomatiques.h"
#include "foundation/calendar/DomaineDates.h"
#include "foundation/text/Fichiers.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

// The Cap Valley layout's columns, in their order.
constexpr int32_t ColonnesCapValley[] = {CEA_CodeMatiere, CEA_DateDebut, CEA_HeureDebut,       CEA_HeureFin,
                                         CEA_Professeur,  CEA_Salle,     CEA_CapValleyDiplome, CEA_CapValleyOption};

std::string DossierDe(std::string_view chemin) {
  const size_t barre = chemin.find_last_of('/');
  return barre == std::string_view::npos ? std::string() : std::string(chemin.substr(0, barre + 1));
}

std::string AvecBarre(std::string dossier) {
  if (!dossier.empty() && dossier.back() != '/') dossier += '/';
  return dossier;
}

bool FichierExiste(const std::string& chemin) {
  FILE* f = std::fopen(chemin.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

// The resources read during one export, each once: a course's lines read
// the same few records again and again.
// Kept at namespace scope, as the other memories of a run below: a
// function's own static is checked at every call, and they are asked for
// several times a column.
std::unordered_map<uint32_t, TypeRessourceXi> ressourcesLues;
std::unordered_map<uint32_t, TypeRessourceXi>& RessourcesLues() { return ressourcesLues; }

const TypeRessourceXi& Ressource(uint32_t n) {
  auto [it, nouvelle] = RessourcesLues().try_emplace(n);
  if (nouvelle) TRessource::Lire(n, it->second);
  return it->second;
}

// The texts made from the resources and dates met during one export, each
// made once: a resource's names are converted from their stored code page
// at each reading.
std::unordered_map<uint64_t, std::string> textesFaits;
std::unordered_map<uint64_t, std::string>& TextesFaits() { return textesFaits; }
enum : uint32_t { TF_Professeur = 0x10, TF_Salle = 0x20, TF_Diplome = 0x30, TF_Date = 0x40 };
template <class F>
const std::string& TexteFait(uint32_t sorte, uint32_t n, F faire) {
  auto [it, nouveau] = TextesFaits().try_emplace((uint64_t(sorte) << 32) | n);
  if (nouveau) it->second = faire();
  return it->second;
}

TypeCoursXi CoursDe(const TParcoursExport& p) {
  TypeCoursXi c{};
  TCours::Lire(p.NumeroCourant(), c);
  return c;
}

// The course made the course table's current record, for the course texts
// that read it; the walk keeps the table's cursor around the run.
bool AllerAuCours(const TParcoursExport& p) { return XiCours && XiLire(XiCours, p.NumeroCourant()); }

bool Fixe(const TParcoursExport& p) { return p.Options.TypeFormat == 1; }

std::string Justifie(const TParcoursExport& p, const std::string& texte, int32_t largeur) {
  return JustifierExport(texte, largeur, p.Options.TypeFormat);
}

// The relations of the courses, read once a run from their index in the
// order of the relation walks (course, genre, resource, then relation
// number): the shared walk of a course's relations copies, sorts and loads
// each one, and reading them course by course cost more than the rest of a
// course's export.
struct TRelationLigne {
  uint32_t cours;
  G genre;
  uint32_t ressource;
  uint64_t semaines;
  uint32_t numero;
};
bool operator<(const TRelationLigne& a, const TRelationLigne& b) {
  return std::tie(a.cours, a.genre, a.ressource, a.numero) < std::tie(b.cours, b.genre, b.ressource, b.numero);
}
struct TRelationParCours {
  bool operator()(const TRelationLigne& r, uint32_t cours) const { return r.cours < cours; }
  bool operator()(uint32_t cours, const TRelationLigne& r) const { return cours < r.cours; }
};
struct TRelationsDuCours {
  bool lues = false;
  std::vector<TRelationLigne> toutes;
  uint32_t cours = 0;
  std::span<const TRelationLigne> relations;
};
TRelationsDuCours relationsMemorisees;
TRelationsDuCours& RelationsMemorisees() { return relationsMemorisees; }
std::span<const TRelationLigne> RelationsDuCours(uint32_t cours) {
  TRelationsDuCours& m = RelationsMemorisees();
  if (!m.lues) {
    m.lues = true;
    const TypeRelationCoursXi* sansCle = nullptr;
    ParcourirIndex(XiRelationCours, IRC_CoursGenreRessource, sansCle, [&](const TypeRelationCoursXi& r, uint32_t n) {
      m.toutes.push_back({uint32_t(r.cours), r.genre, uint32_t(r.ressource), uint64_t(r.semaines), n});
      return true;
    });
    if (!std::is_sorted(m.toutes.begin(), m.toutes.end())) std::sort(m.toutes.begin(), m.toutes.end());
  }
  if (m.cours != cours) {
    m.cours = cours;
    const auto [debut, fin] = std::equal_range(m.toutes.begin(), m.toutes.end(), cours, TRelationParCours{});
    m.relations = std::span<const TRelationLigne>(m.toutes).subspan(size_t(debut - m.toutes.begin()),
                                                                    size_t(fin - debut));
  }
  return m.relations;
}

// The lists of resources a line asks for: teachers, rooms, groups, and
// classes with their TD groups and options.
enum TListeRessources : uint8_t { LR_Professeurs, LR_Salles, LR_Groupes, LR_Parties, LR_Nombre };
constexpr uint32_t Masque(G genre) { return 1u << (uint32_t(genre) & 31); }
constexpr uint32_t MasquesListes[LR_Nombre] = {Masque(G::Professeur), Masque(G::Salle), Masque(G::Groupe),
                                               Masque(G::Classe) | Masque(G::TD) | Masque(G::Option)};

// The course's resources of a list meeting the weeks, each once, in the
// relations' order (RessourcesCours of the export walks). The lists are kept
// while the relations meeting the line's weeks stay the same: each column
// and the line count ask them again, and by session the next week's line
// most often meets the same relations.
struct TRessourcesMemorisees {
  uint32_t cours = 0;
  uint64_t semaines = 0;
  // The relations meeting the weeks, a bit each; the weeks themselves for a
  // course of more than 64 relations.
  uint64_t rencontrees = 0;
  bool valide = false;
  std::array<bool, LR_Nombre> faites{};
  std::array<std::vector<uint32_t>, LR_Nombre> listes;
};
TRessourcesMemorisees ressourcesMemorisees;
TRessourcesMemorisees& RessourcesMemorisees() { return ressourcesMemorisees; }

// The memory made current for the course and weeks: its lists kept while
// the same relations meet them.
TRessourcesMemorisees& RessourcesMemoriseesPour(uint32_t cours, uint64_t semaines) {
  TRessourcesMemorisees& m = RessourcesMemorisees();
  if (!m.valide || m.cours != cours || m.semaines != semaines) {
    const std::span<const TRelationLigne> relations = RelationsDuCours(cours);
    uint64_t rencontrees = semaines;
    if (relations.size() <= 64) {
      rencontrees = 0;
      for (size_t i = 0; i < relations.size(); ++i)
        if (relations[i].semaines & semaines) rencontrees |= uint64_t(1) << i;
    }
    if (!m.valide || m.cours != cours || m.rencontrees != rencontrees) {
      m.cours = cours;
      m.rencontrees = rencontrees;
      m.faites = {};
      m.valide = true;
    }
    m.semaines = semaines;
  }
  return m;
}

const std::vector<uint32_t>& FaireRessourcesDuCours(uint32_t cours, TListeRessources liste, uint64_t semaines) {
  TRessourcesMemorisees& m = RessourcesMemoriseesPour(cours, semaines);
  std::vector<uint32_t>& ressources = m.listes[liste];
  if (m.faites[liste]) return ressources;
  ressources.clear();
  const uint32_t masque = MasquesListes[liste];
  for (const TRelationLigne& r : RelationsDuCours(cours))
    if ((masque & Masque(r.genre)) && (r.semaines & semaines) &&
        std::find(ressources.begin(), ressources.end(), r.ressource) == ressources.end())
      ressources.push_back(r.ressource);
  m.faites[liste] = true;
  return ressources;
}
// Asked several times a line: the kept list at once, made otherwise.
inline const std::vector<uint32_t>& RessourcesDuCours(uint32_t cours, TListeRessources liste, uint64_t semaines) {
  const TRessourcesMemorisees& m = ressourcesMemorisees;
  if (m.valide && m.cours == cours && m.semaines == semaines && m.faites[liste]) return m.listes[liste];
  return FaireRessourcesDuCours(cours, liste, semaines);
}

// The line's resources of those genres: with deployed courses the one of
// the line only. A view of the kept list, valid for the line.
std::span<const uint32_t> RessourcesLigne(const TParcoursExport& p, TListeRessources genres) {
  const std::vector<uint32_t>& r = RessourcesDuCours(p.NumeroCourant(), genres, p.Etat.DomaineLigne);
  if (!p.Options.CoursDeployes) return r;
  const size_t ligne = size_t(std::max(p.Etat.IndiceSousLigne, 1));
  return ligne <= r.size() ? std::span<const uint32_t>(r).subspan(ligne - 1, 1) : std::span<const uint32_t>();
}

// The texts of resources joined by ", ", each text made once per export.
template <class F>
std::string Joindre(std::span<const uint32_t> ressources, F texte) {
  std::string r;
  for (uint32_t n : ressources) {
    const std::string& t = texte(n);
    if (!r.empty()) r += ", ";
    r += t;
  }
  return r;
}

// A resource's value: 0 its name, 1 its code, 2 both, 3 its identifier.
std::string Valeur(const TypeRessourceXi& r, int32_t forme) {
  switch (forme) {
    case 0: return r.nom.Texte();
    case 1: return r.code.Texte();
    case 2: return r.code.Texte() + " " + r.nom.Texte();
    default: return r.identifiant.Texte();
  }
}

// A group or class as itself; a TD group or option, with full names, after
// its class and its partition when that has a name.
std::string FormeDiplome(const TParcoursExport& p, uint32_t n, int32_t forme) {
  const TypeRessourceXi& r = Ressource(n);
  if (forme == 0 && r.nom.Texte().empty()) return {};
  const std::string propre = Valeur(r, forme);
  if (!p.Options.NomsComplets || forme == 3 || (r.genre != G::TD && r.genre != G::Option)) return propre;
  TypePartitionXi partition{};
  if (!TPartition::LireParIdent(r.identPartition, partition)) return propre;
  const std::string classe = Valeur(Ressource(partition.classe), forme);
  const std::string nomPartition = partition.nom.Texte();
  return "<" + classe + ">" + (nomPartition.empty() ? std::string() : "<" + nomPartition + ">") + propre;
}

// The course's groups over the line's weeks, or when it has none its
// classes, TD groups and options.
std::string Diplomes(const TParcoursExport& p, int32_t forme) {
  const bool groupes = !RessourcesDuCours(p.NumeroCourant(), LR_Groupes, p.Etat.DomaineLigne).empty();
  std::string t = Joindre(groupes ? RessourcesLigne(p, LR_Groupes) : RessourcesLigne(p, LR_Parties),
                          [&](uint32_t n) -> const std::string& {
                            return TexteFait(TF_Diplome + uint32_t(forme), n, [&] { return FormeDiplome(p, n, forme); });
                          });
  return t.empty() ? " " : t;
}

std::string CapValley(const TParcoursExport& p, bool option) {
  return CodesCapValleyExport(RessourcesLigne(p, LR_Parties), option);
}

// The course's working day (-1: not placed), read once for all the lines
// of the course rather than twice a line.
struct TJourDuCours {
  uint32_t cours = 0;
  int32_t jour = -1;
};
TJourDuCours jourMemorise;
TJourDuCours& JourMemorise() { return jourMemorise; }

// The dates written during one export, by working day and week: by
// session each line asks for one, and a table is read faster than the texts
// made of resources.
constexpr size_t JoursDatesFaites = 8;
std::array<std::string, JoursDatesFaites * 64> datesFaites;
std::array<bool, JoursDatesFaites * 64> datesFaitesValides;
void OublierDatesFaites() { datesFaitesValides.fill(false); }

// The date of the course's day in the first (last) week of the line, kept
// for the export.
const std::string& DateLigne(const TParcoursExport& p, bool fin) {
  const uint64_t semaines = p.Etat.DomaineLigne;
  if (!semaines) {
    static const std::string aucune;
    return aucune;
  }
  const TJoursOuvres& jours = TTempsVT::JoursOuvres();
  TJourDuCours& memoire = JourMemorise();
  const uint32_t cours = p.NumeroCourant();
  if (memoire.cours != cours || memoire.cours == 0) {
    const TypeCoursXi c = CoursDe(p);
    memoire.cours = cours;
    memoire.jour = EstPlace(c.etat) ? int32_t(jours.JourDeLaPlace(c.place)) : -1;
  }
  const int32_t semaine = fin ? 63 - std::countl_zero(semaines) : std::countr_zero(semaines);
  const int32_t jourOuvre = memoire.jour >= 0 ? memoire.jour : (fin ? jours.DernierJour() : jours.PremierJour());
  auto faire = [&] { return TexteDateExport(TJourVT::DateJourSemaine(jourOuvre, semaine, TTempsVT::PremiereDate())); };
  if (jourOuvre < 0 || size_t(jourOuvre) >= JoursDatesFaites)
    return TexteFait(TF_Date, uint32_t(jourOuvre) * 64 + uint32_t(semaine), faire);
  const size_t i = size_t(jourOuvre) * 64 + size_t(semaine);
  if (!datesFaitesValides[i]) {
    datesFaites[i] = faire();
    datesFaitesValides[i] = true;
  }
  return datesFaites[i];
}

std::string NombreOuTiret(uint32_t n) { return n ? std::to_string(n) : "-"; }

// 0 the label, 1 the code, 2 the name, 3 the first name, 4 the identifier.
std::string Professeurs(const TParcoursExport& p, int32_t quoi) {
  return Joindre(RessourcesLigne(p, LR_Professeurs), [&](uint32_t n) -> const std::string& {
    return TexteFait(TF_Professeur + uint32_t(quoi), n, [&] {
      const TypeRessourceXi& r = Ressource(n);
      switch (quoi) {
        case 0: return TexteProfesseurExport(r, p.Options.FormatNomsProfs);
        case 1: return r.code.Texte();
        case 2: return r.nom.Texte();
        case 3: return r.prenom.Texte();
        default: return r.identifiant.Texte();
      }
    });
  });
}

// 0 the name, 1 the code, 2 the identifier.
std::string Salles(const TParcoursExport& p, int32_t quoi) {
  return Joindre(RessourcesLigne(p, LR_Salles), [&](uint32_t n) -> const std::string& {
    return TexteFait(TF_Salle + uint32_t(quoi), n, [&] {
      const TypeRessourceXi& r = Ressource(n);
      return quoi == 0 ? r.nom.Texte() : quoi == 1 ? r.code.Texte() : r.identifiant.Texte();
    });
  });
}

// Which exported columns list resources, looked up once for a run.
struct TColonnesRessources {
  bool professeurs = false, salles = false, diplomes = false, capValley = false;
  TColonnesRessources(const std::set<int32_t>& colonnes, bool capValleyActif) {
    auto exportee = [&](std::initializer_list<int32_t> numeros) {
      return std::any_of(numeros.begin(), numeros.end(), [&](int32_t n) { return colonnes.count(n) != 0; });
    };
    professeurs = exportee({CEA_Professeur, 28});
    salles = exportee({CEA_Salle});
    capValley = capValleyActif && exportee({CEA_CapValleyDiplome, CEA_CapValleyOption});
    diplomes = capValley || exportee({14, 18, 19});
  }
};

// The lines of a course or week with deployed courses: the most resources
// of a kind an exported column lists, at least 1.
int32_t NombreLignes(const TParcoursExport& p, const TColonnesRessources& colonnes) {
  const uint32_t cours = p.NumeroCourant();
  const uint64_t semaines = p.Etat.DomaineLigne;
  size_t n = 1;
  if (colonnes.professeurs) n = std::max(n, RessourcesDuCours(cours, LR_Professeurs, semaines).size());
  if (colonnes.salles) n = std::max(n, RessourcesDuCours(cours, LR_Salles, semaines).size());
  if (colonnes.diplomes) {
    const size_t groupes = RessourcesDuCours(cours, LR_Groupes, semaines).size();
    n = std::max(n, groupes && !colonnes.capValley
                        ? groupes
                        : RessourcesDuCours(cours, LR_Parties, semaines).size());
  }
  return int32_t(n);
}

std::string Site(const TParcoursExport& p) { return AllerAuCours(p) ? TexteSiteCoursExport() : std::string(); }

// The automatic export's own values, where they differ from the export
// screen's: the line's weeks (its dates: RoutineDirecte), the groups or
// else the parts, the Cap Valley codes, and the columns that screen does
// not write.
using TValeur = std::function<std::string(TParcoursExport&, int32_t)>;
const std::map<int32_t, std::pair<TValeur, bool>>& ValeursPropres() {
  static const std::map<int32_t, std::pair<TValeur, bool>> valeurs = [] {
    std::map<int32_t, std::pair<TValeur, bool>> v;
    v[4] = {[](TParcoursExport& p, int32_t) { return AllerAuCours(p) ? TTextesCours::TexteTypologie() : ""; }, false};
    v[9] = {[](TParcoursExport& p, int32_t) {
              const std::string n = std::to_string(std::popcount(p.Etat.DomaineLigne));
              return Fixe(p) ? Justifie(p, n, 6) : n;
            }, false};
    static const std::pair<int32_t, int32_t> professeurs[] = {{13, 0}, {25, 1}, {28, 2}, {29, 3}, {33, 4}};
    for (auto [numero, quoi] : professeurs)
      v[numero] = {[quoi](TParcoursExport& p, int32_t) { return Professeurs(p, quoi); }, true};
    static const std::pair<int32_t, int32_t> salles[] = {{15, 0}, {26, 1}, {35, 2}};
    for (auto [numero, quoi] : salles)
      v[numero] = {[quoi](TParcoursExport& p, int32_t) { return Salles(p, quoi); }, true};
    static const std::pair<int32_t, int32_t> diplomes[] = {{14, 0}, {18, 1}, {19, 2}, {34, 3}};
    for (auto [numero, forme] : diplomes)
      v[numero] = {[forme](TParcoursExport& p, int32_t) { return Diplomes(p, forme); }, true};
    v[16] = {[](TParcoursExport& p, int32_t) {
               return Justifie(p, AllerAuCours(p) ? TTextesCours::TextePonderation() : "", 9);
             }, false};
    v[CEA_PonderationT2] = {[](TParcoursExport& p, int32_t) {
                              return Justifie(p, AllerAuCours(p) ? TTextesCours::TextePonderationT2() : "", 9);
                            }, false};
    v[17] = {[](TParcoursExport& p, int32_t) { return AllerAuCours(p) ? TTextesCours::TexteProprietaire() : ""; },
             false};
    v[30] = {[](TParcoursExport& p, int32_t) { return NombreOuTiret(CoursDe(p).effectif); }, false};
    v[31] = {[](TParcoursExport& p, int32_t) { return AllerAuCours(p) ? NombreOuTiret(EffectifCalcule()) : ""; },
             false};
    v[CEA_CapValleyDiplome] = {[](TParcoursExport& p, int32_t) { return CapValley(p, false); }, true};
    v[CEA_CapValleyOption] = {[](TParcoursExport& p, int32_t) { return CapValley(p, true); }, true};
    v[CEA_Site] = {[](TParcoursExport& p, int32_t) { return Site(p); }, false};
    return v;
  }();
  return valeurs;
}

// The routines of the columns asked at almost every line (the number, the
// dates by session), written straight into the column's text rather than
// through a value function and a text handed back; none for the others.
TFonctionColonne RoutineDirecte(int32_t numero, TParcoursExport& parcours) {
  switch (numero) {
    case CEA_Numero:
      return [&parcours](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& texte,
                         bool&) { NumeroCoursDans(parcours, texte); };
    case CEA_DateDebut:
    case CEA_DateFin:
      return [&parcours, fin = numero == CEA_DateFin](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t,
                                                      bool&, std::string& texte,
                                                      bool&) { texte = DateLigne(parcours, fin); };
    default: return {};
  }
}

// What a column's text depends on besides the options: the course alone
// (its subject, place, duration ...), the course and the line's weeks, the
// course's relations meeting those weeks (its resources, and a deployed
// line's one by its rank), or the line itself (the number). A course spans
// dozens of lines by session and deployed, most weeks meeting the same
// relations; a text is made once for what it depends on.
enum class TPorteeColonne { Ligne, Semaines, Relations, Cours };
TPorteeColonne PorteeColonne(int32_t numero) {
  switch (numero) {
    case 2: case 4: case 5: case 6: case 10: case 11: case 12: case 16: case 17: case 24: case 27: case 30: case 31:
    case 32: case 36: case 39:
      return TPorteeColonne::Cours;
    case 3: case 7: case 8: case 9: case 37: case 38: case 40:
      return TPorteeColonne::Semaines;
    case 13: case 14: case 15: case 18: case 19: case 20: case 22: case 25: case 26: case 28: case 29: case 33:
    case 34: case 35:
      return TPorteeColonne::Relations;
    default: return TPorteeColonne::Ligne;  // the number, and any column not known here
  }
}

// What the line being written depends on, each part numbered anew when it
// changes: the course, its weeks, the relations meeting them (with a deployed
// line's rank). Worked out once a line by the walk's events; a column's kept
// text then stands while the number of what it depends on stays the same,
// without each column comparing the line's course, weeks and relations again.
struct TLigneSuivie {
  bool valide = false;
  uint32_t cours = 0;
  uint64_t semaines = 0;
  uint64_t rencontrees = 0;
  int32_t sousLigne = 0;
  // The weeks every relation of the course holds, and the relations met by
  // a line within them (all of them; known for 64 relations at most).
  uint64_t communes = 0;
  uint64_t toutes = 0;
  bool toutesConnues = false;
  // The resource lines of the relations met (NombreLignes).
  int32_t nombreLignes = 1;
  std::array<uint32_t, 4> versions{};  // by TPorteeColonne
};
TLigneSuivie ligneSuivie;
TLigneSuivie& LigneSuivie() { return ligneSuivie; }

// Called at each line the walk gives, before its columns are written.
void SuivreLigne(TParcoursExport& p, const TColonnesRessources& colonnes) {
  TLigneSuivie& l = LigneSuivie();
  const uint32_t cours = p.NumeroCourant();
  const uint64_t semaines = p.Etat.DomaineLigne;
  const int32_t sousLigne = p.Options.CoursDeployes ? p.Etat.IndiceSousLigne : 0;
  const bool autreCours = !l.valide || l.cours != cours;
  bool autresRelations = autreCours;
  if (autreCours) {
    l.valide = true;
    l.cours = cours;
    ++l.versions[size_t(TPorteeColonne::Cours)];
    // By session each line has other weeks, most often met by every
    // relation: those lines need not go through the relations again.
    const std::span<const TRelationLigne> relations = RelationsDuCours(cours);
    l.communes = ~uint64_t(0);
    for (const TRelationLigne& r : relations) l.communes &= r.semaines;
    l.toutesConnues = relations.size() <= 64;
    l.toutes = relations.size() >= 64 ? ~uint64_t(0) : (uint64_t(1) << relations.size()) - 1;
  }
  if (autreCours || l.semaines != semaines) {
    l.semaines = semaines;
    ++l.versions[size_t(TPorteeColonne::Semaines)];
    const uint64_t rencontrees = l.toutesConnues && semaines && !(semaines & ~l.communes)
                                     ? l.toutes
                                     : RessourcesMemoriseesPour(cours, semaines).rencontrees;
    autresRelations = autresRelations || rencontrees != l.rencontrees;
    l.rencontrees = rencontrees;
  }
  if (autresRelations) l.nombreLignes = NombreLignes(p, colonnes);
  if (autresRelations || l.sousLigne != sousLigne) {
    l.sousLigne = sousLigne;
    ++l.versions[size_t(TPorteeColonne::Relations)];
  }
  ++l.versions[size_t(TPorteeColonne::Ligne)];
  // The first line of a course or of a week: its resource lines counted.
  if (p.Etat.IndiceSousLigne == 1) p.Etat.NombreLignesRessources = l.nombreLignes;
}

// The number of what a column's text depends on, for the writer: while it
// stays the same, the column's text and field are left as they are.
const uint32_t* VersionColonne(TPorteeColonne portee) {
  return portee == TPorteeColonne::Ligne ? nullptr : &ligneSuivie.versions[size_t(portee)];
}

// The courses of the table in its index 5, fathers left out (their sons
// are the lines).
std::vector<TEntreeListeExport> CoursExportables() {
  std::vector<TEntreeListeExport> entrees;
  const TypeCoursXi* sansCle = nullptr;
  ParcourirIndex(XiCours, 5, sansCle, [&](const TypeCoursXi& c, uint32_t n) {
    if (Parente(c) != TypeParenteCours::CoursPere) entrees.push_back({n});
    return true;
  });
  return entrees;
}

// What one export kept of the courses, their lines and the texts it made:
// forgotten before a run, so that nothing of the base's earlier state is
// written again, and after it, so that the memory goes.
void OublierMemoiresExport() {
  RelationsMemorisees() = {};
  RessourcesMemorisees() = {};
  LigneSuivie() = {};
  JourMemorise() = {};
  OublierDatesFaites();
  RessourcesLues().clear();
  TextesFaits().clear();
}

}  // namespace

TPortsExportAutomatique& PortsExportAutomatique() {
  static TPortsExportAutomatique ports;
  return ports;
}

std::string FiltrerNomFichierExport(std::string_view nom) {
  static constexpr std::string_view interdits = "\"*,./:<>?\\|~";
  std::string r;
  // Multi-byte characters have no US-ASCII form and go, as the reserved ones do.
  for (unsigned char ch : nom)
    if (ch >= 32 && ch < 127 && interdits.find(char(ch)) == std::string_view::npos) r += char(ch);
  if (RognerBlancs(r).empty()) return NomFichierExportAutoParDefaut;
  return r;
}

std::string FichierSortieExportAuto(const TParametresExportAutoASCII& parametres, bool dBase) {
  return AvecBarre(parametres.Repertoire) + FiltrerNomFichierExport(parametres.NomFichier) + (dBase ? ".DBF" : ".TXT");
}

TExportAutomatiqueCours::TExportAutomatiqueCours(TListeDonneesImportExportVT& catalogue) : Catalogue(catalogue) {}

void TExportAutomatiqueCours::ChargerParametres(const TParametresExportAutoASCII& parametres) {
  Parametres = parametres;
  Parametres.NomFichier = FiltrerNomFichierExport(parametres.NomFichier);
}

void TExportAutomatiqueCours::InitialiserExport() {
  if (!TDirectory::Existe(Parametres.Repertoire)) {
    TNetBase* base = BaseCourante();
    if (base) Parametres.Repertoire = DossierDe(base->NomFichier());
  }
  const auto& ports = PortsExportAutomatique();
  std::string format = ports.LireFormat ? ports.LireFormat() : std::string();
  if (RognerBlancs(format).empty()) format = AvecBarre(Parametres.Repertoire) + NomFormatExportAutoParDefaut;
  FichierFormat = format;
  if (FichierExiste(format)) Catalogue.ChargerFormat(GIE_Export, format);
  if (Catalogue.ExportCapValley) AppliquerCapValley();
  AppliquerDisponibilites();
  FormatModifie = false;
}

void TExportAutomatiqueCours::AppliquerDisponibilites() {
  TDonneeImportExport* cours = Cours();
  if (!cours) return;
  TNetBase* base = BaseCourante();
  const TParametresConfiguration* configuration = base ? ParametresConfigurationDe(base) : nullptr;
  auto offrir = [&](int32_t numero, bool offert) {
    if (TChampImportExport* c = cours->ChercherChampParIdentifiant(numero)) c->ModifierDisponible(GIE_Export, offert);
  };
  offrir(CEA_Etudiants, configuration && configuration->GestionParEleves());
  // The second weighting goes with the apprenticeship-centre follow-up.
  offrir(CEA_PonderationT2, configuration && configuration->ActivationCFA());
  offrir(CEA_CapValleyDiplome, Catalogue.ExportCapValley);
  offrir(CEA_CapValleyOption, Catalogue.ExportCapValley);
  offrir(CEA_Site, base && Sites().GestionSitesActive());
  cours->NormaliserPositions(GIE_Export, 0);
}

void TExportAutomatiqueCours::AppliquerCapValley() {
  Catalogue.ExportCapValley = true;
  Catalogue.OptionsCapValley();
  Parametres.Extension = ".TXT";
  TDonneeImportExport* cours = Cours();
  if (!cours) return;
  for (int32_t i = 0; i < cours->NombreChampsListe(); ++i) cours->ChampListe(i).ModifierPosition(GIE_Export, 0, 0);
  int32_t position = 0;
  for (int32_t numero : ColonnesCapValley)
    if (TChampImportExport* c = cours->ChercherChampParIdentifiant(numero)) {
      c->ModifierDisponible(GIE_Export, true);
      c->ModifierPosition(GIE_Export, 0, ++position);
    }
}

bool TExportAutomatiqueCours::ChargerFormat(const std::string& chemin) {
  // A file that is no format leaves the columns the planner has.
  if (!TListeDonneesImportExport::EstFormat(chemin) || !Catalogue.ChargerFormat(GIE_Export, chemin)) return false;
  FichierFormat = chemin;
  if (Catalogue.ExportCapValley) AppliquerCapValley();
  AppliquerDisponibilites();
  if (PortsExportAutomatique().EcrireFormat) PortsExportAutomatique().EcrireFormat(chemin);
  FormatModifie = false;
  return true;
}

bool TExportAutomatiqueCours::SauverFormat(const std::string& chemin) {
  if (!Catalogue.SauverFormat(GIE_Export, chemin)) return false;
  FichierFormat = chemin;
  if (PortsExportAutomatique().EcrireFormat) PortsExportAutomatique().EcrireFormat(chemin);
  FormatModifie = false;
  return true;
}

std::string TExportAutomatiqueCours::Separateur() const {
  if (Catalogue.TypeFormat != 2) return {};
  if (Catalogue.ExportCapValley) return "\t";
  return Catalogue.Separateur ? std::string(1, Catalogue.Separateur) : std::string();
}

bool TExportAutomatiqueCours::Exporter(TApercuExport* apercu, int32_t limite) {
  TDonneeImportExport* cours = Cours();
  if (!cours) return false;
  const auto& ports = PortsExportAutomatique();
  const bool attente = apercu && limite == 0 && ports.Attente.Ouvrir;
  if (attente) ports.Attente.Ouvrir(TraduireCle("SupConstTraitement_en_cours_...7"));
  // The wait screen closes however the export ends.
  struct FinAttente {
    bool ouverte;
    void Fermer() {
      if (ouverte && PortsExportAutomatique().Attente.Fermer) PortsExportAutomatique().Attente.Fermer();
      ouverte = false;
    }
    ~FinAttente() { Fermer(); }
  } finAttente{attente};

  TKvdFichierExport fichier;
  fichier.Destination = apercu ? 1 : 0;
  fichier.ModifierNomFichier(FichierSortie());
  fichier.FormatSortie = !apercu && Catalogue.TypeFormat == 0 ? 1 : 0;
  fichier.ModifierSeparateur(Separateur());
  fichier.ModifierAvecEntete(Catalogue.AvecEntete || (apercu && Catalogue.TypeFormat == 0));

  cours->FichierExport = &fichier;
  cours->PreparerColonnes(GIE_Export, -1, {}, 0);
  cours->FichierExport = nullptr;

  TParcoursExport parcours(TypeDonneeExport::Cours, Catalogue,
                           TEcranExport{.SemainesSelectionnees = ParametresUtilisateur().SemainesSelectionnees().Semaines()});
  // The routines of the columns, in their export order: the export's own
  // values where it has them, the catalogue's otherwise. The walk counts no
  // resource lines itself (its set of columns stays empty): they are counted
  // here over the course's relations read once.
  const auto& propres = ValeursPropres();
  std::set<int32_t> numeros;
  OublierMemoiresExport();
  for (int32_t position = 1; position <= fichier.NombreColonnes(); ++position) {
    TChampImportExport* champ = cours->ChercherChampParPosition(GIE_Export, 0, position);
    TColonneFichier* colonne = fichier.Colonne(position);
    if (!champ || !colonne) continue;
    numeros.insert(champ->Identifiant);
    if (champ->Identifiant == CEA_Duree || champ->Identifiant == CEA_DureeAnnuelle)
      colonne->Type = Catalogue.DureesEnDecimal ? TCF_Reel : TCF_Texte;
    if (auto it = propres.find(champ->Identifiant); it != propres.end())
      colonne->Fonction = FonctionExport(parcours, TColonneExport{it->second.first, it->second.second});
    if (TFonctionColonne directe = RoutineDirecte(champ->Identifiant, parcours)) colonne->Fonction = std::move(directe);
    // A dBase date field holds eight digits, year first.
    if (fichier.FormatSortie == 1 && colonne->Type == TCF_Date) {
      colonne->Largeur = 8;
      colonne->Fonction = [routine = colonne->Fonction](TKvdFichierImportExport& f, int32_t n, int32_t& type,
                                                        int32_t largeur, int32_t donnee, bool& continuer,
                                                        std::string& texte, bool& ecrire) {
        if (routine) routine(f, n, type, largeur, donnee, continuer, texte, ecrire);
        texte = texte.size() == 10 ? texte.substr(6, 4) + texte.substr(3, 2) + texte.substr(0, 2) : std::string();
      };
    }
    // A dBase number field holds digits or nothing: the text file's dash for
    // "none" (a headcount not given) is left blank there, as readers of the
    // table expect of a missing number.
    if (fichier.FormatSortie == 1 && (colonne->Type == TCF_Entier || colonne->Type == TCF_Reel)) {
      colonne->Fonction = [routine = colonne->Fonction](TKvdFichierImportExport& f, int32_t n, int32_t& type,
                                                        int32_t largeur, int32_t donnee, bool& continuer,
                                                        std::string& texte, bool& ecrire) {
        if (routine) routine(f, n, type, largeur, donnee, continuer, texte, ecrire);
        if (texte == "-") texte.clear();
      };
    }
  }
  for (int32_t position = 1; position <= fichier.NombreColonnes(); ++position)
    if (TChampImportExport* champ = cours->ChercherChampParPosition(GIE_Export, 0, position))
      if (TColonneFichier* colonne = fichier.Colonne(position))
        colonne->Version = VersionColonne(PorteeColonne(champ->Identifiant));
  parcours.Entrees = CoursExportables();
  parcours.Apercu = apercu;
  parcours.Lier(fichier);
  // The lines the walk gave: the preview keeps a line when the next one is
  // asked, so the last line of a limited preview is kept here.
  size_t produites = 0;
  int32_t montree = -1;
  const TColonnesRessources colonnesRessources(numeros, Catalogue.ExportCapValley);
  auto compter = [&] {
    if (parcours.EntreeCourante()) SuivreLigne(parcours, colonnesRessources);
  };
  // The walk's own steps called straight, the count of a line after each.
  fichier.SurAccederAuPremier = [&](TKvdFichierImportExport&) {
    const bool ligne = parcours.AccederAuPremier(fichier);
    if (ligne) compter();
    produites += ligne;
    return ligne;
  };
  fichier.SurAvancer = [&](TKvdFichierImportExport&) {
    const bool ligne = parcours.Avancer(fichier);
    if (ligne) compter();
    produites += ligne;
    // The screen follows the courses read, not each of their lines.
    if (attente && ports.Attente.Progresser && parcours.Progression != montree) {
      montree = parcours.Progression;
      ports.Attente.Progresser(parcours.Progression, parcours.ProgressionMax);
    }
    return ligne;
  };
  {
    const TExportCatalogue enCours(parcours);
    fichier.Exporter(0, limite);
  }
  OublierMemoiresExport();
  if (apercu) {
    const size_t entete = fichier.AvecEntete() ? 1 : 0;
    if (apercu->Lignes().size() < produites + entete) apercu->Ajouter(fichier.LigneCourante);
  }
  finAttente.Fermer();
  if (fichier.Statut == SF_EchecFichier) {
    if (ports.Signaler) ports.Signaler(EcrExportFichierDejaOuvert.Texte());
    return false;
  }
  return true;
}

bool LancerExportAutomatique(const TParametresExportAutoASCII& parametres, TypeFrequenceImportExport declencheur) {
  if (!parametres.Actif || parametres.Frequence != declencheur ||
      (declencheur != FE_Fermeture && declencheur != FE_Enregistrement) || !TDirectory::Existe(parametres.Repertoire))
    return false;
  // A file that could not be written has had its box (`Signaler`); the
  // journal keeps it, and the planner sees it again on the main window.
  std::string raison;
  try {
    TExportAutomatiqueCours exportCours;
    exportCours.ChargerParametres(parametres);
    exportCours.InitialiserExport();
    if (exportCours.Exporter(nullptr, 0)) return true;
    raison = EcrExportFichierDejaOuvert.Texte();
  } catch (const std::exception& e) {
    raison = e.what();
  } catch (...) {
  }
  SignalerEchecEchangeAutomatique(ExportAutoCours_RS_Echange.Texte(), raison);
  return false;
}

void InstallerExportAutomatiqueCours() {
  EchangesAutomatiquesInstalles().ExportCours =
      EchangeSurTachesDeLaBase(&TParametresParametresTaches::ExportASCII, &LancerExportAutomatique);
}

}  // namespace vt
