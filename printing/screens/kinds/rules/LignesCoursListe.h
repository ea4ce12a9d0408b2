#pragma once
// The course list print's rows, without widgets: which courses are printed,
// how a course is cut into periods and lines, and how its blocks are fitted
// to the pages. The values of a course come ready from a reader over the
// tables (EcrImpCoursListe); here they are laid out in blocks of lines.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"

namespace vt::impcours {

// The ordinals of the course states as the tables and the saved set keep them.
enum class Etat : uint8_t { EnEchec, Impose, Pose, APoser, NonPlacable };
// A set of states is one byte, bit n for the state of ordinal n.
// Every state by default: the courses of the data choice print whole, the
// failed and the unplaced ones with the others, until the planner narrows them.
inline constexpr uint8_t EtatsParDefaut = 0x1F;
constexpr bool EtatDansEnsemble(uint8_t etats, Etat e) { return (etats >> uint8_t(e)) & 1u; }

enum class Famille : uint8_t { Simple, Pere, Fils };

// Positions of the course column set.
enum Colonne : int {
  ColBidon, ColRegroupement, ColDuree, ColDureePlaceeSurPeriode, ColDureeAnnuelle, ColPeriode, ColJourHeure,
  ColFractionnement, ColMobile, ColNbSeance, ColEtat, ColTypologie, ColCouleur, ColMatiere, ColProf, ColClasse,
  ColSalle, ColSite, ColEff, ColEffCalcule, ColPond, ColPondT2, ColProprietaire, ColProfil, ColMemo,
  ColDemandeReservation, ColStatusExport, ColDernierModifiant, ColDateModif, ColDerniereModif, ColRespecterPause,
  NombreColonnes
};

// The position of a column identifier in the course column set; ColBidon
// for an unknown one.
Colonne PositionColonne(std::string_view identifiant);
// Whether a printed column has a drawing routine (the placeholder, the
// session count and the profile have none).
bool ColonneImprimee(Colonne c);
struct ConditionsColonnes {
  bool avecSites = false, consulterEnseignants = true, ponderationT2 = false, demandesReservation = false;
};
bool ColonneDisponible(std::string_view identifiant, const ConditionsColonnes& conditions);
bool ColonneObligatoire(std::string_view identifiant);
// The text of the column held in a row, -1 for a column without one.
int TexteDeColonne(Colonne c);

// The texts of a row, in the order of the row record.
enum Texte : int {
  TxLibelle, TxDuree, TxDureePlacee, TxDureeAnnuelle, TxPeriode, TxJourHeure, TxMobilite, TxTypologie, TxMatiere,
  TxProf, TxClasse, TxSalle, TxEff, TxEffCalcule, TxPond, TxPondT2, TxProprietaire, TxMemo, TxModifiant,
  TxDateModif, TxDerniereModif, TxFixeVariable, TxEtat, TxSite, NombreTextes
};

// Colours as the tables keep them, 0x00BBGGRR.
inline constexpr uint32_t Blanc = 0xFFFFFF, Noir = 0, Gris = 0x808080, Argent = 0xC0C0C0, Rouge = 0x0000FF;
// The family bracket of the duration column, by what the family can be merged on.
inline constexpr uint32_t CouleurCrochet = 0xE8B753, CouleurNonEvaluable = 0x5913EA,
                          CouleurNonCompactable = 0x1094F7;
// Font styles of a cell: a set, 1 bold, 2 italic, 4 underline.
inline constexpr uint8_t Gras = 1, Italique = 2, Souligne = 4;

// Sides of a block's frame: 8 top, 4 right, 2 bottom, 1 left.
inline constexpr uint8_t CadrePlein = 15, CadreSansBas = 13, CadreCotes = 5, CadreSansHaut = 7;

enum class GenreLigne : uint8_t { Premiere, Suivante, Remplissage };

// Everything one printed line shows: its texts, styles, colours and marks.
// The course's values (CoursLu::valeurs) are one; a printed line's is made
// only when it is drawn (LignesCours::Ligne).
struct LigneCours {
  int32_t numero = 0;
  GenreLigne genre = GenreLigne::Premiere;
  std::array<std::string, NombreTextes> textes;
  uint32_t couleurSite = Blanc;
  bool siteReel = false, siteConnu = false, siteItalique = false, capaciteDepassee = false, fixe = false,
       protege = false, fermeUtilisateur = false, iconeFixeVariable = false, iconeEtat = false,
       respecterPauses = false;
  Etat etat = Etat::EnEchec;
  std::array<uint8_t, NombreColonnes> styles{};
  std::array<uint32_t, NombreColonnes> couleursPolice{};
  std::array<uint32_t, NombreColonnes> couleursFond{};
  uint32_t couleurTypologie = Blanc, couleurMatiere = Blanc;
  // 0 simple, 1 father, 2 son, 3 the last son of its family on its last period.
  uint8_t positionFamille = 0;
  int32_t lignesCouvertes = 1;
  uint8_t cadre = CadrePlein;
  bool finDePage = false;
  std::string imageExport, imageReservation;

  LigneCours() { Effacer(); }
  // Texts empty, backgrounds white, fonts black and plain.
  void Effacer();
};

// A teacher, class or room of a course with the weeks it attends (within the
// course's weeks). Rooms with the same identifier are one room listed twice.
struct RessourceCours {
  uint32_t identifiant = 0;
  std::string texte;
  uint8_t style = 0;  // class column: bold+underline a group, bold+italic a TD or option
  TypeDomaineHebdomadaire semaines{};
};

// One course as the reader gives it.
struct CoursLu {
  uint32_t numero = 0;  // the course in the tables, for the calendar texts
  int32_t jour = 0;     // the day of its place, for the day of each session
  Famille famille = Famille::Simple;
  bool dernierFils = false;  // a son followed in the display order by a course that is no son
  Etat etat = Etat::Pose;
  bool nonFractionnable = false, mobile = false;
  int nombreSemaines = 0;  // NOMBRESEMAINES, for the mobile-sessions text
  bool nonEvaluable = false, nonCompactable = false;  // the family's COMPACTABILITE
  uint32_t couleurEtat = Noir;                       // the course list's colour of the state
  bool capaciteDepassee = false, respecterPauses = false;
  TypeDomaineHebdomadaire domaine{};  // the course's weeks
  std::vector<RessourceCours> profs, classes, salles;
  // The values of the course's first line, state colours included (the
  // reader applies AppliquerCouleursEtat before filling them).
  LigneCours valeurs;
};

// What the lines are cut and written by.
struct OptionsLignes {
  int lignesParPage = 40;
  bool parSeance = false, parPeriode = false, redondance = false;
  bool colProf = true, colClasse = true, colSalle = true, colPeriode = true;
  TypeDomaineHebdomadaire semainesTraitement = DomainePlein;
  // Calendar texts of a course: the dates of a set of weeks ("<first> au
  // <last>"), the dates of one week, the course's day in one week ("le dd mmm").
  std::function<std::string(const CoursLu&, const TypeDomaineHebdomadaire&)> textePeriode;
  std::function<std::string(const CoursLu&, int)> texteSemaine;
  std::function<std::string(const CoursLu&, int)> texteJourDansSemaine;
  std::string seanceMobile, seancesMobiles;  // the translated words after the count
};

// Where a printed line stands: its kind, block and frame.
struct PlaceLigne {
  GenreLigne genre = GenreLigne::Premiere;
  uint32_t rang = 1;            // its line within its period's block, from 1
  int32_t lignesCouvertes = 1;  // on a first line, the lines its block spans on the page
  uint8_t cadre = CadrePlein;
  uint8_t positionFamille = 0;  // as LigneCours::positionFamille
  bool finDePage = false;
};

// The courses to print, as ascending positions of the display order: the
// candidates whose state is in `etats`, each son preceded by its father
// (pere answers -1 for a course that is no son), every position once.
std::vector<int> PositionsAImprimer(const std::vector<int>& candidats, uint8_t etats,
                                    const std::function<Etat(int)>& etat, const std::function<int(int)>& pere);

// Weeks of a placed course: its state fixes them.
bool SemainesDeterminees(const CoursLu& c);
bool MobileNonPlace(const CoursLu& c);

// Runs of consecutive weeks.
std::vector<TypeDomaineHebdomadaire> Plages(const TypeDomaineHebdomadaire& d);
// Detail by period: the runs of `w`, each cut where a resource starts or stops
// attending, plus the resources' weeks of `domaine` outside them, by first week.
std::vector<TypeDomaineHebdomadaire> PeriodesParPeriode(const TypeDomaineHebdomadaire& w,
                                                        const TypeDomaineHebdomadaire& domaine,
                                                        const std::vector<TypeDomaineHebdomadaire>& ressources);
// Detail by session: the weeks of `w`, a new period at each week whose set of
// attending resources differs from the week before.
std::vector<TypeDomaineHebdomadaire> PeriodesParSeance(const TypeDomaineHebdomadaire& w,
                                                       const std::vector<TypeDomaineHebdomadaire>& ressources);
// The frame of period `i` out of `n`.
uint8_t CadrePeriode(int i, int n);

// Font colour of every column from the state, and the family's bracket.
void AppliquerCouleursEtat(LigneCours& l, const CoursLu& c);

// The lines of the courses, in order, fillers included. They are kept as
// blocks, one per period of a course and one per run of fillers: a line's
// place follows from its block, and its texts from its course and period
// when it is drawn, so that the lines cost what their blocks cost.
class LignesCours {
 public:
  LignesCours() = default;
  LignesCours(std::vector<CoursLu> cours, OptionsLignes options);

  size_t size() const noexcept { return nombre_; }
  bool empty() const noexcept { return nombre_ == 0; }
  // Where line k (from 0) stands.
  PlaceLigne Place(size_t k) const;
  // What line k shows, made now: the course's values on a first line that
  // opens a block, the period's teacher, class and room of its rank, the
  // period's or the session's dates.
  LigneCours Ligne(size_t k) const;

 private:
  struct Bloc {
    uint64_t semaines = 0;  // the period's weeks
    uint32_t debut = 0;     // its first line
    uint32_t cours = 0;
    int32_t lignes = 0;
    int32_t couvertes = 0;  // what its first line spans
    uint8_t cadre = CadrePlein;
    uint8_t positionFamille = 0;
    bool remplissage = false;
    bool coupe = false;       // longer than a page: a first line opens each page it reaches
    bool derniereFermee = false;  // the next block closed its last line's frame at a page end
  };

  void Disposer(uint32_t cours);
  void Ecrire(Bloc b, uint8_t cadrePeriode, bool detail);
  const Bloc& BlocDe(size_t k) const;
  bool SeancesEnLignes(const CoursLu& c) const;
  std::string TextePeriode(const CoursLu& c, uint64_t semaines, uint32_t rang) const;
  void Ressources(LigneCours& l, const CoursLu& c, uint64_t semaines, uint32_t rang) const;

  OptionsLignes options_;
  std::vector<CoursLu> cours_;
  std::vector<Bloc> blocs_;
  size_t nombre_ = 0;
  // Reused from course to course while the lines are laid out.
  std::vector<TypeDomaineHebdomadaire> decoupe_, presences_;
};

// The lines of the courses, in order.
LignesCours ConstruireLignes(std::vector<CoursLu> cours, const OptionsLignes& o);

}  // namespace vt::impcours
