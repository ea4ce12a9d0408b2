/*
 * Writes the timetable as seventeen dBase tables for Verdane, from a base that is altered for the
 * run and then put back. The manual and automatic exports both go through ExecuterExportVerdane,
 * which chains Preparer, Ecrire and Restaurer inside ExecuterSansTrace. Preparer cuts the courses
 * into single weeks and makes the groups they need; Ecrire relies on that state and on the cuts
 * noted in coursPrepares_. Groups to be kept are made again after the rollback, from a list held
 * outside the transaction. Numeric links between tables are ranks given by Rang, except for
 * partitions, which go by record number.
 */
#include "exchange/verdane/ExportVerdane.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>

#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "data/civilites/SupCivilite.h"
#include "data/commun/PointeursTables.h"
#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/lieux/SupLieu.h"
#include "data/lieux/SupPays.h"
#include "data/matieres/SupMatiere.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/CompositionGroupes.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/VisibiliteCours.h"
#include "data/statuts/SupStatut.h"
#include "database/transactions/NetBaseTrans.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/StatusExportVerdane.h"
#include "domain/relations/SupRelationCours.h"
#include "domain/services/TraitementsCours.h"
#include "exchange/dbase/rules/DBase.h"
#include "exchange/dbase/rules/PortsVerdane.h"
#include "exchange/files/EchangesAutomatiques.h"
#include "foundation/services/IdentiteProduit.h"
#include "foundation/text/Fichiers.h"
#include "services/traitements/TraitementsVT_Ressource.h"

namespace vt {

namespace {

using G = TypeGenreRessource;
// Stands for "no minute": MinutesDePlace returns it for a place outside the grid, and
// MinutesDeDuree turns the same value into 0.
constexpr uint32_t AucuneMinute = 0xFFFFFFFFu;
// Bits 1 to 52: (1 << 53) - 1 fills bits 0 to 52, then bit 0 is removed because weeks are counted
// from 1.
constexpr uint64_t Semaines1A52 = ((uint64_t(1) << 53) - 1) & ~uint64_t(1);

// The records of a table in the order of one of its indexes.
std::vector<uint32_t> ArticlesDansIndex(void* xi, int32_t index) {
  // The numbers are gathered before anything is done with them, so callers can read or change the
  // table without a cursor under way. A null table gives an empty list.
  std::vector<uint32_t> articles;
  if (!xi) return articles;
  TypeCurseurXi curseur;
  XiCurseurPremier(curseur, xi, index);
  while (XiCurseurSuivant(curseur) && curseur.article) articles.push_back(curseur.article);
  return articles;
}


// The states are named one by one, so a value outside these three gives false.
bool EtatNonPlace(uint8_t etat) {
  return etat == uint8_t(TypeEtatCours::EnEchec) || etat == uint8_t(TypeEtatCours::APoser) ||
         etat == uint8_t(TypeEtatCours::NonPlacable);
}

// Bits outside weeks 1 to 52 are dropped here, so that they upset neither the count of weeks nor
// the search for the last one.
uint64_t SemainesCours(const TypeCoursXi& c) { return c.domaineCours.semaines.Semaines() & Semaines1A52; }

// Position of the highest set bit: weeks 3 and 7 make the mask 136, which has 56 leading zeros,
// and 63 - 56 = 7. The result 0 means no week, as real weeks start at 1.
int DerniereSemaine(uint64_t semaines) { return semaines ? 63 - std::countl_zero(semaines) : 0; }

// A field of a table as Verdane reads it.
struct TypeChampVerdane {
  const char* nom;
  TypeGenreChampDBase genre;
  uint8_t largeur;
};
constexpr auto C = GCD_Caractere;
constexpr auto N = GCD_Numerique;
constexpr auto D = GCD_Date;

void Declarer(TypeTableDBase& t, std::initializer_list<TypeChampVerdane> champs) {
  for (const auto& c : champs) DBaseAjouterChamp(c.nom, c.genre, c.largeur, t);
}

// The overloads that take a name suit the small tables. Those that take a TChampDBase work on a
// field found beforehand and serve the tables of courses and of their relations, which write the
// same fields for many records.
void Chaine(TypeTableDBase& t, const char* champ, const std::string& texte) { DBaseEcrireChaine(t, champ, texte, true); }
void Nombre(TypeTableDBase& t, std::string_view champ, double valeur) { DBaseEcrireNombre(t, champ, valeur); }
void Chaine(TypeTableDBase& t, TChampDBase champ, const std::string& texte) { DBaseEcrireChaine(t, champ, texte, true); }
void Nombre(TypeTableDBase& t, TChampDBase champ, double valeur) { DBaseEcrireNombre(t, champ, valeur); }

// The records given by `articles`, one per call of the fill routine.
void EcrireArticles(TypeTableDBase& t, const std::vector<uint32_t>& articles,
                    const std::function<void(uint32_t)>& remplir) {
  // The position lives outside the callback, which is called again for each record: true says the
  // list is finished, false that a record was filled. An empty list therefore ends at the first
  // call.
  size_t i = 0;
  DBaseEcrireTable(t, {}, [&](TypeTableDBase&) {
    if (i >= articles.size()) return true;
    remplir(articles[i++]);
    return false;
  }, {});
}

// The resources of one or more genres, in the resource walking index.
std::vector<uint32_t> RessourcesDesGenres(std::initializer_list<G> genres) {
  // When several genres are asked for, the result follows the index and not the order of the
  // genres passed.
  std::vector<uint32_t> r;
  // The default article of each kind (empty code and name) is no resource
  // of the timetable: it is left out, as every walk of one kind does.
  for (uint32_t n : ArticlesDansIndex(XiRessource, IR_GenrePartitionNomPrenomCode))
    if (std::find(genres.begin(), genres.end(), TRessource::Genre(n)) != genres.end() &&
        !TRessource::EstRessourceParDefautNumero(n))
      r.push_back(n);
  return r;
}

// Resources hold the identifier of their partition while KVD_PARTITION is written with record
// numbers, so the one is converted into the other. 0 means no partition and stays 0 without a
// search.
uint32_t NumeroPartition(uint32_t identPartition) {
  return identPartition ? NumeroPartitionParIdent(identPartition) : 0;
}

std::string NomRessource(uint32_t n) {
  TypeRessourceXi r{};
  return TRessource::Lire(n, r) ? r.nom.Texte() : std::string();
}

}  // namespace

// EcrireTable uses entry numero - 1, so this order must follow the cases of its switch: number 10
// is KVD_COURS.DBF. A table added or moved here has to be moved there too.
const char* const TablesVerdane[17] = {
    "KVD_MATIERE.DBF",  "KVD_CIVILITE.DBF",   "KVD_PROFESSEUR.DBF",   "KVD_GROUPE.DBF",
    "KVD_CLASSE.DBF",   "KVD_PARTITION.DBF",  "KVD_PARTIE.DBF",       "KVD_SALLE.DBF",
    "KVD_RELATIONRESSOURCE.DBF", "KVD_COURS.DBF", "KVD_RELATIONCOURS.DBF", "KVD_JOURFERIE.DBF",
    "KVD_CONSTANTE.DBF", "KVD_LIBELLEHEURE.DBF", "KVD_LIEU.DBF", "KVD_PAYS.DBF", "KVD_ELEVE.DBF"};

// One set of functions for the program. Each may be left unset, which is why the code below tests
// a port before calling it.
TypePortsExportVerdane& PortsExportVerdane() {
  static TypePortsExportVerdane ports;
  return ports;
}

const char* TexteGenreVerdane(uint8_t genre) {
  switch (genre & 0x7F) {
    case 0: return "Professeur";
    case 1: return "Groupe";
    case 2: return "Classe";
    case 3:
    case 4: return "PartieDivision";
    case 5: return "Salle";
    default: return "???";
  }
}

// A label read as 8 hours 30 gives 8 * 60 + 30 = 510. A negative part counts as 0, since the cast
// to unsigned would make a huge number of it.
uint32_t MinuteDebutJournee(const std::string& libelle) {
  int32_t heures = 0, minutes = 0;
  DecomposerHoraire(libelle, heures, minutes);
  return uint32_t(std::max(0, heures) * 60 + std::max(0, minutes));
}

// Takes a copy of the current base's time grid, which the two conversions below then use without
// reading the settings again.
TTempsVerdane TTempsVerdane::DeLaBase() {
  TTempsVerdane t;
  t.placesParJour = PlacesParJour();
  const uint32_t parHeure = PlacesParHeure();
  // Four places an hour give 15 minutes each. The test avoids a division by zero, and a grid
  // without places per hour then converts durations to 0.
  t.minutesParPlace = parHeure ? 60 / parHeure : 0;
  t.nombrePlaces = NombrePlaces();
  t.jours = TTempsVT::JoursOuvres();
  // The day starts at the hour shown for its first place. Without label settings minuteDebut keeps
  // its initial value.
  if (const TParametresLibelleHeure* libelles = ParametresLibelleHeureDe(BaseCourante()))
    t.minuteDebut = MinuteDebutJournee(libelles->LireLibelle(H_Debut, 0));
  return t;
}

uint32_t TTempsVerdane::MinutesDeDuree(uint32_t places) const {
  return places == AucuneMinute ? 0 : places * minutesParPlace;
}

// Minutes are counted from midnight of day 1 of the week. With 40 places a day of 15 minutes and a
// day starting at minute 480, place 45 on day 2 gives 5 * 15 + 1440 + 480 = 1995.
uint32_t TTempsVerdane::MinutesDePlace(uint32_t place) const {
  // Leaving here also protects the modulo and the division by day from a grid with no place in a
  // day.
  if (place >= nombrePlaces || placesParJour == 0) return AucuneMinute;
  return (place % placesParJour) * minutesParPlace + uint32_t(jours.JourDeLaPlace(place) - 1) * 1440 + minuteDebut;
}

// ---- Cutting and groups ------------------------------------------------------------------------

void DecouperCoursParSemaine(uint32_t cours, std::vector<uint32_t>& coupes) {
  // A split makes two cuts (a simple course becomes the father of both):
  // the one of a single week is done, the cut goes on with the other.
  auto semainesDe = [](uint32_t n) {
    // The weeks are read from the base at each call because a split changes them. A course that
    // cannot be read counts as having no week, which ends the loop.
    TypeCoursXi c{};
    return TCours::Lire(n, c) ? SemainesCours(c) : 0;
  };
  uint32_t courant = cours;
  TDecoupeParSemaine decoupe;
  for (;;) {
    const uint64_t semaines = semainesDe(courant);
    if (std::popcount(semaines) <= 1) break;
    // Everything but the last week goes to one side. Weeks 2, 3 and 5 are split into {2, 3} and
    // {5}, and 5 is recorded; then {2} and {3} are split, 2 is recorded and 3 is left for the line
    // after the loop. The cuts thus come out as 5, 2, 3.
    const uint64_t scission = semaines & ~(uint64_t(1) << DerniereSemaine(semaines));
    uint32_t dans = 0, hors = 0;
    // A refused split ends the cutting without an error: what remains is kept as one cut, even if
    // it still covers several weeks.
    if (!FractionnerCoursParService(courant, TypeDomaineHebdomadaire::DepuisEntier64(scission), 0, dans, hors) ||
        !dans || !hors)
      break;
    // The side down to one week is finished and the other goes on. When both are, the second is
    // seen as finished at the next turn and recorded after the loop.
    const bool dansFini = std::popcount(semainesDe(dans)) <= 1;
    coupes.push_back(dansFini ? dans : hors);
    courant = dansFini ? hors : dans;
  }
  // Reached on every path, so the caller gets at least one number, that of the course itself when
  // there was nothing to cut.
  coupes.push_back(courant);
}

TExportVerdane::TExportVerdane(std::string dossier, TDateTime date) : dossier_(std::move(dossier)), date_(date) {}

// A course goes out in one of two ways: as a cut noted by Preparer whose diagnosis does not block
// it, or as an unplaced course marked for the services. The first depends on coursPrepares_, so
// the answer is meaningful only after Preparer.
bool TExportVerdane::CoursAExporter(uint32_t cours) const {
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return false;
  if (coursPrepares_.count(cours) && !CoursNonExportableVerdane(DiagnosticExportVerdaneCours(cours))) return true;
  return EtatNonPlace(c.etat) &&
         c.statusExportationVerdane == uint8_t(TypeStatusExportationVerdane::SVD_ExporterNotation);
}

// Works in three passes: choose the courses, cut them, then group the resources of each cut. The
// choice is complete before the first cut, so the walk does not meet the courses that the cutting
// creates.
void TExportVerdane::Preparer(TListeGroupesVerdane& groupes) {
  // The sets of the run are emptied, but groupes is not: new groups are added behind whatever the
  // caller already had there.
  coursPrepares_.clear();
  relationsTemporaires_.clear();
  groupesFaits_.clear();
  groupesParComposition_ = {};
  TPositionXi position(XiCours);
  const int32_t dernierJour = TTempsVT::JoursOuvres().DernierJour();
  const TDateTime debut = TTempsVT::PremiereDate();
  std::vector<uint32_t> choisis;
  for (uint32_t n : ArticlesDansIndex(XiCours, 3)) {
    TypeCoursXi c{};
    // Fathers are passed over because their sons appear in the same walk and are judged one by
    // one.
    if (!TCours::Lire(n, c) || c.parente == uint8_t(TypeParenteCours::CoursPere) || !EstPlace(c.etat) ||
        c.statusExportationVerdane == uint8_t(TypeStatusExportationVerdane::SVD_NonExporte))
      continue;
    // What counts is the last working day of the course's last week: a course already over by the
    // export date is left out, and one still running is kept with its earlier weeks too. A course
    // without any week is dropped as well.
    const int derniere = DerniereSemaine(SemainesCours(c));
    if (derniere == 0 || TJourVT::DateJourSemaine(dernierJour, derniere, debut) < date_) continue;
    choisis.push_back(n);
  }
  std::sort(choisis.begin(), choisis.end());
  // Each cut and each relation made changes the course's family, whose
  // shared mark the last change alone decides: worked out once a family.
  TVisibiliteDifferee visibilite;
  std::vector<uint32_t> coupes;
  for (uint32_t n : choisis) {
    coupes.clear();
    DecouperCoursParSemaine(n, coupes);
    coursPrepares_.insert(coupes.begin(), coupes.end());
  }
  // Grouping works on the cuts and not on the courses chosen, so each cut is grouped from the
  // resources present in its own week.
  for (uint32_t n : coursPrepares_) RegrouperRessourcesDuCours(n, groupes);
}

// Gives a cut attended by parts or by several classes one group that holds them all. A group with
// exactly those members is looked for first, so cuts with the same audience share it; only when
// there is none is a group made and recorded in groupes.
void TExportVerdane::RegrouperRessourcesDuCours(uint32_t cours, TListeGroupesVerdane& groupes) {
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return;
  const uint64_t semaines = c.domaineCours.semaines.Semaines();
  std::set<uint32_t> classes, parties, groupesDuCours;
  ParcourirRelationsDuCours(cours, [&] {
    const TypeRelationCoursXi& r = RelationCoursCourante();
    const uint32_t ressource = r.ressource;
    // Groups are noted before the week test, unlike classes and parts: a group attached to the
    // course for any week is enough to avoid a second relation at the end.
    if (r.genre == G::Groupe) groupesDuCours.insert(ressource);
    if (!(r.semaines & semaines)) return false;
    if (r.genre == G::Classe) classes.insert(ressource);
    if (r.genre == G::TD || r.genre == G::Option) parties.insert(ressource);
    return false;
  }, true);
  // A single class needs no group, but a single part does: one TD is enough to go on.
  if (parties.empty() && classes.size() <= 1) return;
  // Passing through a set sorts the members, so the same audience gives the same list whatever the
  // order of the relations.
  std::set<uint32_t> membres = classes;
  membres.insert(parties.begin(), parties.end());
  const TCardinalDynArray composition(membres.begin(), membres.end());
  uint32_t groupe = groupesParComposition_.Chercher(composition);
  if (!groupe) {
    // Only a name already taken moves on to the next number: a creation
    // refused for another reason gives that group up.
    char nom[16];
    // The number is padded to five digits, so 7 gives "_GR_00007". With the limit at 99999 the
    // name never exceeds nine characters and fits in the buffer.
    for (int32_t i = 1; i <= 99999 && !groupe; ++i) {
      std::snprintf(nom, sizeof nom, "_GR_%.5d", i);
      if (CompterHomonymes(G::Groupe, nom) > 0) continue;
      groupe = CreerGroupe("", nom, 0);
      if (!groupe) return;
    }
    // Still 0 only when the 99999 names are taken; the cut then keeps its resources without a
    // common group.
    if (!groupe) return;
    groupesFaits_.insert(groupe);
    // The entry holds the name and the members, not the group's number: that number vanishes with
    // the rollback, and RecreerGroupesVerdane makes a new group from the rest.
    groupes.push_back({NomRessource(groupe), composition});
    for (uint32_t membre : composition) AjouterComposanteGroupe(membre, groupe);
    // Comes after the members are attached, since only the group's number is passed. Later cuts
    // with the same audience can then find it.
    groupesParComposition_.Noter(groupe);
  }
  if (groupesDuCours.count(groupe)) return;
  // The number of the new relation is read from the table's current record, so nothing may move
  // XiRelationCours between the creation and this read.
  if (CreerRelationCoursParService(cours, groupe, c.domaineCours.semaines))
    relationsTemporaires_.insert(XiArticleCourant(XiRelationCours));
}

// Undoes by hand what Preparer did, the added relations first and then the cuts, when the base has
// no transaction to do it. ExecuterSansTrace calls it once the calculation has been left.
void TExportVerdane::Restaurer() {
  // The run's transaction, rolled back right after this in a transactional
  // base, puts back the relations and the courses cut week by week: removing
  // the one and compacting the other first was most of the run's time (the
  // cuts of 1,800 courses over 30 weeks compacted again, 9 tenths of three
  // minutes), for a state the rollback then replaced.
  if (BaseTransactionnelle(BaseCourante())) {
    relationsTemporaires_.clear();
    return;
  }
  // A relation that no longer exists by now is passed over.
  for (uint32_t relation : relationsTemporaires_)
    if (XiExiste(XiRelationCours, relation)) SupprimerRelationCoursParService(relation, false);
  relationsTemporaires_.clear();
  // While a placement calculation runs the course wrapper compacts nothing;
  // the transaction around the run puts the courses back all the same.
  const TCardinalDynArray prepares(coursPrepares_.begin(), coursPrepares_.end());
  TCardinalDynArray compactes;
  CompacterTableauParService(prepares, compactes);
}

// ---- The tables --------------------------------------------------------------------------------

uint32_t TExportVerdane::Rang(void* xi, uint32_t numero) {
  // A null table, a number 0 or a record absent from the index gives 0, so a missing link is
  // written as 0 and not as an error.
  if (!xi || !numero) return 0;
  // Ranks are worked out at the first request for a table and kept until Ecrire clears them, so no
  // record may be added or removed while the tables are being written.
  auto [table, nouvelle] = rangs_.try_emplace(xi);
  if (nouvelle) {
    // The place of a record in the walking index is its rank there: one walk
    // gives every rank, where each asked alone searched the index.
    uint32_t rang = 0;
    // Ranks start at 1: if the index yields records 12, 4 and 9, record 4 has rank 2. Index 3 is
    // used whatever the table, so a rank need not follow the order in which a table's records are
    // written.
    for (uint32_t n : ArticlesDansIndex(xi, 3)) table->second[n] = ++rang;
  }
  const auto r = table->second.find(numero);
  return r == table->second.end() ? 0 : r->second;
}

bool TExportVerdane::Ecrire(std::string& erreur) {
  // The grid, the verdicts and the ranks describe the base as Preparer left it, so they are
  // renewed before the first table.
  temps_ = TTempsVerdane::DeLaBase();
  coursJuges_.clear();
  rangs_.clear();
  SauverPointeursTables();
  bool ecrit = true;
  // The first table that fails stops the loop, and its message is returned in erreur. The tables
  // written before it are not removed. Table 10 has to come before table 11, which reuses its
  // verdicts on the courses.
  for (int32_t numero = 1; numero <= 17 && ecrit; ++numero) {
    try {
      EcrireTable(numero);
    } catch (const EDBError& e) {
      erreur = e.what();
      ecrit = false;
    }
  }
  RestaurerPointeursTables();
  return ecrit;
}

// Writes one table: its fields are declared, then one record is filled for each number in a list.
// numero must lie between 1 and 17, because it indexes TablesVerdane before the switch could
// refuse it.
void TExportVerdane::EcrireTable(int32_t numero) {
  TypeTableDBase t;
  // Frees the table on any way out of the function, including an exception during a write. It is
  // declared after t, so it is destroyed while t still exists.
  struct Liberation {
    TypeTableDBase& t;
    ~Liberation() { DBaseLibererTable(t); }
  } liberation{t};
  std::string nom = dossier_;
  // The slash is added only when missing: "out" and "out/" both lead to "out/KVD_COURS.DBF", and
  // an empty folder leaves the bare file name.
  if (!nom.empty() && nom.back() != '/') nom += '/';
  DBaseInitialiserTable(nom + TablesVerdane[numero - 1], t);
  const TTempsVerdane& tp = temps_;
  switch (numero) {
    case 1:
      Declarer(t, {{"IDENT", N, 6}, {"CODE", C, 16}, {"LIBELLE", C, 30}, {"LIBLONG", C, 65}, {"MH", N, 10},
                   {"MHHEBDO", N, 10}, {"COULEUR", N, 10}});
      EcrireArticles(t, ArticlesDansIndex(XiMatiere, IndexMatiereLibelleCode), [&](uint32_t n) {
        TypeMatiereXi m{};
        XiLireDans(XiMatiere, n, &m);
        Nombre(t, "IDENT", Rang(XiMatiere, n));
        Chaine(t, "CODE", m.Code.Texte());
        Chaine(t, "LIBELLE", m.Libelle.Texte());
        Chaine(t, "LIBLONG", m.NomComplet.Texte());
        // The limits are converted from places to minutes like a duration: with 15-minute places,
        // 24 gives 360. The value 0xFFFFFFFF goes out as 0.
        Nombre(t, "MH", tp.MinutesDeDuree(uint32_t(m.MaxHeuresJour)));
        Nombre(t, "MHHEBDO", tp.MinutesDeDuree(uint32_t(m.MaxHeuresHebdo)));
        // The colour passes through a signed 32-bit integer, so a value with its top bit set is
        // written as a negative number: 0xFFFFFFFF becomes -1.
        Nombre(t, "COULEUR", int32_t(uint32_t(m.Couleur)));
      });
      break;
    case 2:
      Declarer(t, {{"IDENT", N, 6}, {"NOM", C, 5}});
      EcrireArticles(t, ArticlesDansIndex(XiCivilite, IndexCiviliteNom), [&](uint32_t n) {
        TypeCiviliteXi c{};
        XiLireDans(XiCivilite, n, &c);
        Nombre(t, "IDENT", Rang(XiCivilite, n));
        Chaine(t, "NOM", c.Nom.Texte());
      });
      break;
    case 3:
      Declarer(t, {{"IDENT", N, 6}, {"CIVILITE", N, 6}, {"NOM", C, 30}, {"PRENOM", C, 30}, {"QUOTITE", N, 6},
                   {"MH", N, 10}, {"STATUT", C, 12}, {"INFOSPROF", C, 10}, {"NBOCCUR", N, 5}});
      EcrireArticles(t, RessourcesDesGenres({G::Professeur}), [&](uint32_t n) {
        TypeRessourceXi r{};
        TRessource::Lire(n, r);
        Nombre(t, "IDENT", Rang(XiRessource, n));
        // The teacher's record holds the civility's record number; its rank is written so that it
        // matches IDENT in KVD_CIVILITE.
        Nombre(t, "CIVILITE", Rang(XiCivilite, uint32_t(r.prof.civilite)));
        Chaine(t, "NOM", r.nom.Texte());
        Chaine(t, "PRENOM", r.prenom.Texte());
        Nombre(t, "QUOTITE", int32_t(r.prof.quotiteService));
        Nombre(t, "MH", tp.MinutesDeDuree(uint32_t(r.maxHeuresJour)));
        TypeStatutProfesseurXi s{};
        const uint32_t statut = r.prof.statut;
        // The status goes out by name, not by rank, and the field is written only when the teacher
        // has a status that can be read.
        if (statut && XiStatutProfesseur && XiLireDans(XiStatutProfesseur, statut, &s)) Chaine(t, "STATUT", s.Nom.Texte());
        // The teacher record keeps no 10-character information text: the
        // field stays blank.
        Nombre(t, "NBOCCUR", 1);
      });
      break;
    case 4:
      Declarer(t, {{"IDENT", N, 6}, {"NOM", C, 30}, {"EFFECTIF", N, 4}});
      EcrireArticles(t, RessourcesDesGenres({G::Groupe}), [&](uint32_t n) {
        Nombre(t, "IDENT", Rang(XiRessource, n));
        Chaine(t, "NOM", NomRessource(n));
        Nombre(t, "EFFECTIF", EffectifRessource(n));
      });
      break;
    case 5:
      Declarer(t, {{"IDENT", N, 6}, {"NOM", C, 30}, {"EFFECTIF", N, 3}, {"NIVEAUCP", N, 2}, {"PPRINCIP1", N, 6},
                   {"PPRINCIP2", N, 6}, {"MH", N, 10}});
      EcrireArticles(t, RessourcesDesGenres({G::Classe}), [&](uint32_t n) {
        TypeRessourceXi r{};
        TRessource::Lire(n, r);
        Nombre(t, "IDENT", Rang(XiRessource, n));
        Chaine(t, "NOM", r.nom.Texte());
        Nombre(t, "EFFECTIF", EffectifRessource(n));
        Nombre(t, "NIVEAUCP", 0);
        Nombre(t, "PPRINCIP1", 0);
        Nombre(t, "PPRINCIP2", 0);
        Nombre(t, "MH", tp.MinutesDeDuree(uint32_t(r.maxHeuresJour)));
      });
      break;
    case 6:
      Declarer(t, {{"IDENT", N, 6}, {"NOM", C, 30}, {"CLASSE", N, 6}});
      EcrireArticles(t, ArticlesDansIndex(XiPartition, IP_ClasseNom), [&](uint32_t n) {
        TypePartitionXi p{};
        TPartition::Lire(n, p);
        // The record number itself, not a rank: NumeroPartition supplies the same number to the
        // tables of parts and of resource relations, and the two must stay in step.
        Nombre(t, "IDENT", n);
        Chaine(t, "NOM", p.nom.Texte());
        Nombre(t, "CLASSE", Rang(XiRessource, uint32_t(p.classe)));
      });
      break;
    case 7:
      Declarer(t, {{"IDENT", N, 6}, {"NOM", C, 30}, {"EFFECTIF", N, 3}, {"PARTITION", N, 6}});
      EcrireArticles(t, RessourcesDesGenres({G::TD, G::Option}), [&](uint32_t n) {
        TypeRessourceXi r{};
        TRessource::Lire(n, r);
        Nombre(t, "IDENT", Rang(XiRessource, n));
        Chaine(t, "NOM", r.nom.Texte());
        Nombre(t, "EFFECTIF", EffectifRessource(n));
        Nombre(t, "PARTITION", NumeroPartition(uint32_t(r.identPartition)));
      });
      break;
    case 8:
      Declarer(t, {{"IDENT", N, 6}, {"NOM", C, 30}, {"CAPACITE", N, 3}, {"NBOCCUR", N, 5}});
      EcrireArticles(t, RessourcesDesGenres({G::Salle}), [&](uint32_t n) {
        Nombre(t, "IDENT", Rang(XiRessource, n));
        Chaine(t, "NOM", NomRessource(n));
        // For a room, EffectifRessource supplies the capacity; the same call gives the headcount
        // of a class or a group.
        Nombre(t, "CAPACITE", EffectifRessource(n));
        Nombre(t, "NBOCCUR", TSalle::NombreSalles(n));
      });
      break;
    case 9:
      Declarer(t, {{"IDENT", N, 6}, {"RESSOURCE1", N, 6}, {"GENRE1", C, 15}, {"RESSOURCE2", N, 6},
                   {"GENRE2", C, 15}, {"PARTITION", N, 6}});
      EcrireArticles(t, ArticlesDansIndex(XiRelationRessources, IRR_Ressource1Ressource2), [&](uint32_t n) {
        TypeRelationRessourcesXi l{};
        XiLireDans(XiRelationRessources, n, &l);
        const uint32_t r1 = l.ressource1, r2 = l.ressource2;
        // PARTITION describes the second resource of the pair, so only that one is read in full.
        TypeRessourceXi second{};
        TRessource::Lire(r2, second);
        Nombre(t, "IDENT", Rang(XiRelationRessources, n));
        Nombre(t, "RESSOURCE1", Rang(XiRessource, r1));
        Chaine(t, "GENRE1", TexteGenreVerdane(uint8_t(TRessource::Genre(r1))));
        Nombre(t, "RESSOURCE2", Rang(XiRessource, r2));
        Chaine(t, "GENRE2", TexteGenreVerdane(uint8_t(TRessource::Genre(r2))));
        Nombre(t, "PARTITION", NumeroPartition(uint32_t(second.identPartition)));
      });
      break;
    case 10: {
      Declarer(t, {{"IDENT", N, 6}, {"STATUT", C, 20}, {"ETAT", C, 10}, {"PLACEMN", N, 10}, {"DUREEMN", N, 10},
                   {"PLACE", N, 10}, {"DUREE", N, 10}, {"PERIODE", C, 15}, {"MATIERE", N, 6},
                   {"DISCIPLINE", N, 6}, {"MODEREPART", C, 15}, {"PARENTE", C, 15}, {"COURSPERE", N, 6},
                   {"PONDERAT", N, 6}, {"TRAITAF", N, 1}});
      // The fields D_1 to D_52 follow the fixed ones, one digit for each week.
      for (int s = 1; s <= 52; ++s) DBaseAjouterChamp("D_" + std::to_string(s), N, 1, t);
      // The fields found once for the table's records: each course puts 68.
      std::array<TChampDBase, 53> semaines;
      // Entry 0 of the array stays unused, so that the subscript is the week number.
      for (int s = 1; s <= 52; ++s) semaines[size_t(s)] = DBaseChamp(t, "D_" + std::to_string(s));
      const TChampDBase ident = DBaseChamp(t, "IDENT"), statut = DBaseChamp(t, "STATUT"), etat = DBaseChamp(t, "ETAT"),
                        placeMn = DBaseChamp(t, "PLACEMN"), dureeMn = DBaseChamp(t, "DUREEMN"),
                        place = DBaseChamp(t, "PLACE"), duree = DBaseChamp(t, "DUREE"),
                        periode = DBaseChamp(t, "PERIODE"), matiere = DBaseChamp(t, "MATIERE"),
                        modeRepart = DBaseChamp(t, "MODEREPART"), parente = DBaseChamp(t, "PARENTE"),
                        coursPere = DBaseChamp(t, "COURSPERE"), traitAf = DBaseChamp(t, "TRAITAF");
      std::vector<uint32_t> cours;
      for (uint32_t n : ArticlesDansIndex(XiCours, 3)) {
        const bool exporte = CoursAExporter(n);
        // The verdict is kept even when it is negative: table 11 looks it up for each relation
        // instead of having the course judged again.
        coursJuges_[n] = exporte;
        if (exporte) cours.push_back(n);
      }
      // Indexed by the state's number, so the order must follow those values: 2 writes "Pose". The
      // test below leaves ETAT unwritten for a number beyond the list.
      static const char* const etats[] = {"Echec", "Impose", "Pose", "APoser", "NonPlacable"};
      EcrireArticles(t, cours, [&](uint32_t n) {
        TypeCoursXi c{};
        TCours::Lire(n, c);
        const uint32_t position = Rang(XiCours, n);
        Nombre(t, ident, position);
        Chaine(t, statut, "Enseignement");
        if (c.etat < 5) Chaine(t, etat, etats[c.etat]);
        // A place outside the grid comes back as 0xFFFFFFFF and is written as 4294967295, ten
        // digits that just fill the field.
        Nombre(t, placeMn, tp.MinutesDePlace(uint32_t(c.place)));
        Nombre(t, dureeMn, tp.MinutesDeDuree(uint32_t(c.duree)));
        Nombre(t, place, uint32_t(c.place));
        Nombre(t, duree, uint32_t(c.duree));
        Chaine(t, periode, "SemaineAB");
        Nombre(t, matiere, Rang(XiMatiere, uint32_t(c.matiere)));
        Chaine(t, modeRepart, "");
        Chaine(t, parente, "");
        // Each course is given as its own father, so a cut stands as an independent course and its
        // real father is not mentioned.
        Nombre(t, coursPere, position);
        // Only the two low bits of the status are kept, so the value lies between 0 and 3 and fits
        // in the single digit of the field.
        Nombre(t, traitAf, c.statusExportationVerdane & 3);
        const uint64_t domaine = c.domaineCours.semaines.Semaines();
        // Bit s of the mask is week s: weeks 3 and 7 put 1 in D_3 and D_7 and 0 in the other
        // fields.
        for (int s = 1; s <= 52; ++s) Nombre(t, semaines[size_t(s)], (domaine >> s) & 1);
      });
      break;
    }
    case 11: {
      Declarer(t, {{"IDENT", N, 6}, {"RESSOURCE", N, 6}, {"GENRE", C, 15}, {"COURS", N, 6}, {"NOMGROUPE", C, 16},
                   {"MATIERE", N, 6}, {"ALTERNANCE", N, 6}, {"PONDERAT", N, 6}, {"OBLIGAT", N, 1}});
      std::vector<uint32_t> relations;
      for (uint32_t n : ArticlesDansIndex(XiRelationCours, IRC_RessourceCours)) {
        TypeRelationCoursXi r{};
        XiLireDans(XiRelationCours, n, &r);
        const uint32_t cours = r.cours;
        // A verdict from table 10 is taken as it is. A course not met there is judged now and
        // remembered, so a course with ten relations is judged once, not ten times.
        auto [it, nouveau] = coursJuges_.try_emplace(cours, false);
        if (nouveau) it->second = CoursAExporter(cours);
        if (it->second) relations.push_back(n);
      }
      const TChampDBase ident = DBaseChamp(t, "IDENT"), ressourceR = DBaseChamp(t, "RESSOURCE"),
                        genre = DBaseChamp(t, "GENRE"), coursR = DBaseChamp(t, "COURS"),
                        nomGroupe = DBaseChamp(t, "NOMGROUPE"), matiere = DBaseChamp(t, "MATIERE");
      EcrireArticles(t, relations, [&](uint32_t n) {
        TypeRelationCoursXi r{};
        XiLireDans(XiRelationCours, n, &r);
        const uint32_t cours = r.cours, ressource = r.ressource;
        // The subject written beside a relation is that of its course, hence this second read.
        TypeCoursXi c{};
        TCours::Lire(cours, c);
        Nombre(t, ident, Rang(XiRelationCours, n));
        Nombre(t, ressourceR, Rang(XiRessource, ressource));
        Chaine(t, genre, TexteGenreVerdane(uint8_t(r.genre)));
        Nombre(t, coursR, Rang(XiCours, cours));
        Chaine(t, nomGroupe, "");
        Nombre(t, matiere, Rang(XiMatiere, uint32_t(c.matiere)));
      });
      break;
    }
    case 12:
      Declarer(t, {{"IDENT", N, 6}, {"DEBUT", D, 8}, {"FIN", D, 8}});
      EcrireArticles(t, ArticlesDansIndex(XiJourFerie, IndexJourFerieDebut), [&](uint32_t n) {
        TypeJourFerieXi j{};
        XiLireDans(XiJourFerie, n, &j);
        Nombre(t, "IDENT", Rang(XiJourFerie, n));
        DBaseEcrireDate(t, "DEBUT", double(j.DateDebut));
        DBaseEcrireDate(t, "FIN", double(j.DateFin));
      });
      break;
    case 13: {
      Declarer(t, {{"PREMDATE", D, 8}, {"DERDATE", D, 8}, {"LUNDI", N, 1}, {"MARDI", N, 1}, {"MERCREDI", N, 1},
                   {"JEUDI", N, 1}, {"VENDREDI", N, 1}, {"SAMEDI", N, 1}, {"DIMANCHE", N, 1},
                   {"DEBPENSION", N, 2}, {"FINPENSION", N, 2}, {"PLACEPARJ", N, 6}, {"PLACEPARH", N, 6},
                   {"DEBMNPENSI", N, 5}, {"FINMNPENSI", N, 5}, {"VERPROD", C, 255}, {"VERVERS", N, 4},
                   {"VERSOUS", N, 4}, {"VERREAL", N, 4}, {"VERSSRE", N, 4}, {"IMPDATE", D, 8}});
      static const char* const jours[] = {"LUNDI", "MARDI", "MERCREDI", "JEUDI", "VENDREDI", "SAMEDI", "DIMANCHE"};
      // A list holding one number produces one record; the number itself is not used.
      EcrireArticles(t, {1}, [&](uint32_t) {
        const TDateTime premiere = TTempsVT::PremiereDate();
        DBaseEcrireDate(t, "PREMDATE", premiere);
        // 52 weeks of 7 days make 364 days, the first one included, so the last is 363 days later.
        DBaseEcrireDate(t, "DERDATE", premiere + 363);
        // Day 1 goes with LUNDI, so the names must stay in the order of the day numbers.
        for (int j = 1; j <= 7; ++j) Nombre(t, jours[j - 1], tp.jours.EstJourOuvre(j) ? 1 : 0);
        uint32_t debut = 0, fin = 0;
        // Without half-board settings both limits stay at place 0, and the two minute fields then
        // give the start of the first day.
        if (const TParametresDemiPension* dp = ParametresDemiPensionDe(BaseCourante())) {
          debut = dp->Debut;
          fin = dp->Fin;
        }
        Nombre(t, "DEBPENSION", debut);
        Nombre(t, "FINPENSION", fin);
        Nombre(t, "PLACEPARJ", PlacesParJour());
        Nombre(t, "PLACEPARH", PlacesParHeure());
        Nombre(t, "DEBMNPENSI", tp.MinutesDePlace(debut));
        Nombre(t, "FINMNPENSI", tp.MinutesDePlace(fin));
        TypeVersion identite;
        RemplirIdentiteProduit(identite);
        Chaine(t, "VERPROD", identite.Nom.Texte());
        Nombre(t, "VERVERS", identite.Composantes[0]);
        Nombre(t, "VERSOUS", identite.Composantes[1]);
        Nombre(t, "VERREAL", identite.Composantes[2]);
        Nombre(t, "VERSSRE", identite.Composantes[3]);
        // The date of the run after its correction in ExecuterExportVerdane, which is not
        // necessarily the date that was asked for.
        DBaseEcrireDate(t, "IMPDATE", date_);
      });
      break;
    }
    case 14: {
      Declarer(t, {{"STRHEURDEB", C, 6}, {"HEUREDEB", D, 8}, {"ECRANDEB", N, 1}, {"IMPRDEB", N, 1},
                   {"STRHEURFIN", C, 6}, {"HEUREFIN", D, 8}, {"ECRANFIN", N, 1}, {"IMPRFIN", N, 1},
                   {"NOMSEQ", C, 6}, {"ECRANSEQ", N, 1}, {"IMPRSEQ", N, 1}, {"AFFICHSEQ", N, 1}});
      // One record for each place of a day: the list holds places and not record numbers, from 0
      // to 19 when a day has 20.
      std::vector<uint32_t> places(PlacesParJour());
      for (uint32_t i = 0; i < places.size(); ++i) places[i] = i;
      const TParametresLibelleHeure* l = ParametresLibelleHeureDe(BaseCourante());
      const uint32_t heures = HeuresParJour();
      EcrireArticles(t, places, [&](uint32_t i) {
        // Without label settings the records are still written, only without their hour texts and
        // visibility marks.
        if (l) {
          Chaine(t, "STRHEURDEB", l->LireLibelle(H_Debut, i));
          Nombre(t, "ECRANDEB", l->EstVisibleEcran(H_Debut, i) ? 1 : 0);
          Nombre(t, "IMPRDEB", l->EstVisibleImpression(H_Debut, i) ? 1 : 0);
          Chaine(t, "STRHEURFIN", l->LireLibelle(H_Fin, i));
          Nombre(t, "ECRANFIN", l->EstVisibleEcran(H_Fin, i) ? 1 : 0);
          Nombre(t, "IMPRFIN", l->EstVisibleImpression(H_Fin, i) ? 1 : 0);
        }
        // Only the first HeuresParJour places are named: with 10 hours, places 0 to 9 receive "1"
        // to "10" and the following ones a single space.
        Chaine(t, "NOMSEQ", i < heures ? std::to_string(i + 1) : std::string(" "));
        Nombre(t, "ECRANSEQ", 0);
        Nombre(t, "IMPRSEQ", 0);
        Nombre(t, "AFFICHSEQ", 0);
      });
      break;
    }
    case 15:
      Declarer(t, {{"NDEP", N, 6}, {"PAYS", C, 30}, {"LIBELLE", C, 30}});
      EcrireArticles(t, ArticlesDansIndex(XiLieu, IndexLieuLibelle), [&](uint32_t n) {
        TypeLieuXi l{};
        XiLireDans(XiLieu, n, &l);
        TypePaysXi p{};
        const uint32_t pays = l.Pays;
        // A location without a country leaves p blank, and PAYS is then written empty.
        if (pays && XiPays) XiLireDans(XiPays, pays, &p);
        Nombre(t, "NDEP", 0);
        Chaine(t, "PAYS", p.Nom.Texte());
        Chaine(t, "LIBELLE", l.Libelle.Texte());
      });
      break;
    case 16:
      Declarer(t, {{"CODE", C, 3}, {"NOM", C, 30}, {"NAT", C, 30}});
      EcrireArticles(t, ArticlesDansIndex(XiPays, IndexPaysNom), [&](uint32_t n) {
        TypePaysXi p{};
        XiLireDans(XiPays, n, &p);
        Chaine(t, "CODE", p.Code.Texte());
        Chaine(t, "NOM", p.Nom.Texte());
        Chaine(t, "NAT", p.Nationalite.Texte());
      });
      break;
    case 17: {
      Declarer(t, {{"IDENT", N, 6}, {"NOM", C, 25}, {"PRENOM", C, 25}, {"NNA", C, 16}, {"DATEN", D, 8},
                   {"LIEUN", C, 30}, {"NAT", C, 30}, {"SEXE", N, 1}, {"RED", N, 1}, {"MAIL", C, 60},
                   {"ICLASSE", N, 6}});
      // The groups are counted at this moment, those made by Preparer included, and as many fields
      // IG1, IG2 and so on are added. The width of this table therefore changes from one run to
      // another.
      const uint32_t nombreGroupes = uint32_t(RessourcesDesGenres({G::Groupe}).size());
      for (uint32_t k = 1; k <= nombreGroupes; ++k) DBaseAjouterChamp("IG" + std::to_string(k), N, 6, t);
      EcrireArticles(t, ArticlesDansIndex(XiEleve, IndexEleveNomPrenomDate), [&](uint32_t n) {
        TypeEleveXi e{};
        XiLireDans(XiEleve, n, &e);
        Nombre(t, "IDENT", Rang(XiEleve, n));
        Chaine(t, "NOM", e.Nom.Texte());
        Chaine(t, "PRENOM", e.Prenom.Texte());
        Chaine(t, "NNA", e.NumeroNational.Texte());
        const double naissance = e.NaissanceDate;
        // A birth date of 0 counts as unknown: writing it would give the student a real but wrong
        // date.
        if (naissance != 0) DBaseEcrireDate(t, "DATEN", naissance);
        TypeLieuXi lieu{};
        const uint32_t lieuNaissance = e.NaissanceLieu, paysNaissance = e.NaissancePays;
        if (lieuNaissance && XiLieu && XiLireDans(XiLieu, lieuNaissance, &lieu)) Chaine(t, "LIEUN", lieu.Libelle.Texte());
        TypePaysXi pays{};
        if (paysNaissance && XiPays && XiLireDans(XiPays, paysNaissance, &pays)) Chaine(t, "NAT", pays.Nom.Texte());
        Nombre(t, "SEXE", uint8_t(e.NaissanceSexe));
        Nombre(t, "RED", uint8_t(e.Redoublant));
        Chaine(t, "MAIL", e.Email.Texte());
        // The links of the student: the last class found, the groups in
        // ascending record number.
        uint32_t classe = 0;
        std::set<uint32_t> groupes;
        if (XiRelationRessourceEleve) {
          TypeRelationRessourceEleveXi cle{};
          cle.Eleve = n;
          for (G genre : {G::Classe, G::Groupe}) {
            // The key holds only the student and the genre, so each search starts at the first
            // link of that pair.
            cle.Genre = genre;
            TypeCurseurXi curseur;
            XiCurseurChercher(curseur, XiRelationRessourceEleve, IndexAppartenanceGenre, &cle);
            while (XiCurseurSuivant(curseur) && curseur.article) {
              TypeRelationRessourceEleveXi a{};
              XiLireDans(XiRelationRessourceEleve, curseur.article, &a);
              // Once the links of this student and genre are used up, the cursor goes on to those
              // of the next pair, so the first one that differs ends the walk.
              if (a.Genre != genre || uint32_t(a.Eleve) != n) break;
              if (genre == G::Classe) classe = a.Ressource;
              else groupes.insert(uint32_t(a.Ressource));
            }
          }
        }
        // A student without a class still has 0 here, which Rang hands back as 0.
        Nombre(t, "ICLASSE", Rang(XiRessource, classe));
        uint32_t k = 0;
        for (uint32_t g : groupes) {
          // Only the IG fields declared above exist, so a group beyond their number is dropped and
          // not written to an unknown field.
          if (++k > nombreGroupes) break;
          Nombre(t, ("IG" + std::to_string(k)).c_str(), Rang(XiRessource, g));
        }
      });
      break;
    }
    default: break;
  }
}

// ---- The runs ----------------------------------------------------------------------------------

namespace {

// Patienter receives the routine itself, so whatever is installed there has to call it for the
// step to take place. Without the port the step runs directly.
void Etape(TypeEtapeExportVerdane etape, const std::function<void()>& routine) {
  if (PortsExportVerdane().Patienter)
    PortsExportVerdane().Patienter(etape, routine);
  else
    routine();
}

// The transaction of a run, rolled back on every way out.
struct TAnnulationVerdane {
  TNetTransaction* transaction = nullptr;
  // With a base that has no transactions the pointer stays null, the destructor does nothing, and
  // putting the base back falls to Restaurer.
  TAnnulationVerdane() {
    if (TNetBaseTrans* base = BaseTransactionnelle(BaseCourante())) transaction = base->DebuterTransaction();
  }
  ~TAnnulationVerdane() {
    if (transaction) transaction->Annuler();
  }
};

// The run inside its transaction; the groups made are recorded in `groupes`.
bool ExecuterExportVerdane(const std::string& dossier, TDateTime date, TListeGroupesVerdane& groupes,
                           std::string& erreur) {
  const TDateTime premiere = TTempsVT::PremiereDate(), derniere = TTempsVT::DerniereDate();
  // A date outside the base's period, before or after, becomes its first day. A date past the end
  // therefore does not discard the courses as already over.
  if (date > derniere || date < premiere) date = premiere;
  bool ecrit = false;
  // Declared outside the routines because the three steps share its sets: Ecrire and Restaurer
  // need what Preparer noted.
  TExportVerdane run(dossier, date);
  // Restaurer is passed as the second function, so it runs while the transaction is still open. If
  // Preparer or Ecrire raises, it is skipped and only the rollback acts.
  ExecuterSansTrace([&] {
    Etape(EEV_Preparation, [&] { run.Preparer(groupes); });
    Etape(EEV_Ecriture, [&] { ecrit = run.Ecrire(erreur); });
  }, [&] { Etape(EEV_Restauration, [&] { run.Restaurer(); }); });
  return ecrit;
}

}  // namespace

// Runs the routine so that its changes to a transactional base do not last. The locals are
// destroyed in reverse order: the calculation is left before the transaction is cancelled, also
// when the routine raises.
void ExecuterSansTrace(const std::function<void()>& routine, const std::function<void()>& apres) {
  TPositionXi position(XiCours);
  TAnnulationVerdane annulation;
  struct Calcul {
    // Lets Sortir act once: it is called before apres, and again by the destructor, which must not
    // leave the calculation twice.
    bool dedans = true;
    Calcul() { EntrerCalcul(); }
    void Sortir() {
      if (dedans) SortirCalcul();
      dedans = false;
    }
    ~Calcul() { Sortir(); }
  } calcul;
  routine();
  // The calculation has to be left before apres, because Restaurer compacts the courses and the
  // course service compacts nothing while one runs.
  calcul.Sortir();
  if (apres) apres();
}

// To be called once the run's transaction is over; groups made inside it would be cancelled with
// the rest. A group that is refused is passed over and the following ones are still made.
void RecreerGroupesVerdane(const TListeGroupesVerdane& groupes) {
  for (const TGroupeEtComposition& g : groupes) {
    const uint32_t groupe = CreerGroupe("", g.Nom, 0);
    if (!groupe) continue;
    for (uint32_t membre : g.Composition) AjouterComposanteGroupe(membre, groupe);
  }
}

bool ExporterVersVerdane(const std::string& dossier, int32_t gestionGroupes, TListeGroupesVerdane& groupes,
                         TDateTime date, std::string& erreur) {
  // The caller's list may already hold groups, so only the entries beyond this size belong to the
  // present run.
  const size_t avant = groupes.size();
  const bool ecrit = ExecuterExportVerdane(dossier, date, groupes, erreur);
  // The transaction took the groups away with the rest: those kept are made
  // again from their list.
  const TListeGroupesVerdane faits(groupes.begin() + std::ptrdiff_t(avant), groupes.end());
  bool garder = gestionGroupes == GroupesVerdaneConserver;
  // The question is put only if the run made groups. They are kept by default: with no port to
  // ask, or no answer from it, they stay, and only a confirmed deletion drops them.
  if (gestionGroupes == GroupesVerdaneDemander && !faits.empty()) {
    bool supprimer = false;
    garder = true;
    if (PortsExportVerdane().ConfirmerGroupes && PortsExportVerdane().ConfirmerGroupes(supprimer)) garder = !supprimer;
  }
  // Does not depend on ecrit: the groups to be kept are made again even when a table could not be
  // written.
  if (garder && !faits.empty()) RecreerGroupesVerdane(faits);
  if (!ecrit && PortsExportVerdane().SignalerErreur) PortsExportVerdane().SignalerErreur(erreur);
  return ecrit;
}

bool ExporterAutomatiquementVersVerdane(const TParametresExportAutoVerdane& parametres,
                                        TypeFrequenceImportExport evenement) {
  // The settings and the folder are checked before the base is touched. A false returned from here
  // means there was nothing to run, and nothing is reported.
  if (!parametres.Actif || parametres.Frequence != evenement ||
      (evenement != FE_Fermeture && evenement != FE_Enregistrement) ||
      (parametres.GestionGroupe != GGEP_Suppression && parametres.GestionGroupe != GGEP_ConservationDansListeGroupe) ||
      !TDirectory::Existe(parametres.Repertoire) || !BaseCourante())
    return false;
  // Nobody waits on this run: a table not written, or a run that raised,
  // goes to the journal and to the main window's line for the planner.
  TListeGroupesVerdane groupes;
  std::string erreur;
  // Stays false when the run raises, so an exception and a table not written end in the same
  // report below.
  bool ecrit = false;
  try {
    ecrit = ExecuterExportVerdane(parametres.Repertoire, Maintenant(), groupes, erreur);
  } catch (const std::exception& e) {
    erreur = e.what();
  } catch (...) {
    // An exception of an unknown type offers no text, so the failure is reported with an empty
    // reason.
    erreur.clear();
  }
  // The rollback is over by now, even after an exception, so the groups recorded before a failure
  // are made again as well.
  if (parametres.GestionGroupe == GGEP_ConservationDansListeGroupe) RecreerGroupesVerdane(groupes);
  if (!ecrit) SignalerEchecEchangeAutomatique(ExportVerdane_RS_Echange.Texte(), erreur);
  return ecrit;
}

void InstallerExportVerdane() {
  // The port takes the date before the way of handling groups, and ExporterVersVerdane after it,
  // so the arguments change places here.
  PortsVerdane().Exporter = [](const std::string& dossier, TDateTime date, int32_t gestion, std::string& erreur) {
    // This list lasts for one call: it lets the groups be made again after the rollback and is not
    // handed back to the port's caller.
    TListeGroupesVerdane groupes;
    return ExporterVersVerdane(dossier, gestion, groupes, date, erreur);
  };
  EchangesAutomatiquesInstalles().ExportVerdane =
      EchangeSurTachesDeLaBase(&TParametresParametresTaches::ExportVerdane, &ExporterAutomatiquementVersVerdane);
}

}  // namespace vt
