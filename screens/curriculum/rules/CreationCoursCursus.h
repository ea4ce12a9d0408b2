#pragma once
// The course-creation screen of a cursus without its window: one subject
// line per contribution of the resource's cursus (a heading) and its period
// lines (the courses to create), their sessions, copies, weeks and placement
// properties as the planner edits them, and the creation of one course per
// copy of each checked period line. Durations of lines are hundredths of an
// hour; those of courses and typologies are places.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {

VT_TEXTE(EcrLstCreationCoursDuCursusPerso, "Perso")
inline const TChaineRessource CreationCours_Semaines{"SupConstSemaine(s)", "semaine(s)"};
VT_TEXTE(EcrLstCreationCoursDuCursusPersoARenseigner, "A renseigner")
VT_TEXTE(EcrLstCreationCoursDuCursusAucuneMatiereAffectee, "Aucune matière du cursus ne peut donner de cours")
VT_TEXTE(EcrLstCreationCoursDuCursusAuDiplomeSelectionne, "au diplôme sélectionné.")
VT_TEXTE(EcrLstCreationCoursDuCursusAuTdSelectionne, "au TD sélectionné.")
VT_TEXTE(EcrLstCreationCoursDuCursusALOptionSelectionnee, "à l'option sélectionnée.")
inline const TChaineRessource CreationCours_Impossible{"EcrCreatCreationDeCoursImpossible", "Création de cours impossible"};
VT_TEXTE(EcrLstCreationCoursDuCursusDomaineEgalNbSeance,
         "Le nombre de séances d'un cours à semaines fixes est son nombre de semaines.")
VT_TEXTE(EcrLstCreationCoursDuCursusAlerte1,
         "Un cours mobile ne peut avoir moins de semaines que de séances : ses semaines sont gardées.")
inline const TChaineRessource CreationCours_DomaineVide{"EcrLibreDomaineDoitPasEtreVide", "Le domaine ne doit pas être vide."};
inline const TChaineRessource CreationCours_ModificationImpossible{"SupEditeModificationImpossible", "Modification impossible"};
VT_TEXTE(EcrLstCreationCoursDuCursusExemplairePositif, "Le nombre d'exemplaires doit être positif.")
VT_TEXTE(EcrLstCreationCoursDuCursusAucuneLigneCochee, "Aucune ligne cochée n'a de semaines.")
VT_TEXTE(EcrLstCreationCoursDuCursusLigneSansDomaine,
         "Des lignes cochées n'ont pas de semaines : elles ne donneront pas de cours. Continuer ?")

inline constexpr int32_t LigneMatiereCreation = 1;  // a heading
inline constexpr int32_t LignePeriodeCreation = 2;  // a course to create

struct TLigneCreationCours {
  int32_t Genre = LignePeriodeCreation;
  bool Coche = false;
  bool CochePartielle = false;  // subject line: some of its period lines only
  bool SansPeriode = true;      // neither period nor weeks
  uint32_t NumeroModule = 0;    // 0 for a contribution of the cursus itself
  uint32_t NumeroTypologie = 0;
  uint32_t NumeroMatiere = 0;
  int32_t NumeroPeriode = 0;  // 1 to 5 in the resource's calendar, 0 none
  TypeDomaineHebdomadaire Domaine{};
  int32_t NombreSemaines = 0;
  int32_t NombreSeances = 0;
  int32_t DureeSeance = 0;
  int32_t NombreExemplaires = 1;
  int32_t DureeTotale = 0;
  int32_t DureeCoursExistants = 0;
  int32_t DureeCursus = 0;
  int32_t Ecart = 0;
  int32_t EstVariable = 0;
  TypeMobiliteCours Mobilite = TypeMobiliteCours::Determine;
  std::string Libelle;  // subject, a blank, typology: first sort key
  std::string Rang;     // "0" on subject lines, "1", "2"... on period lines

  bool EstMatiere() const { return Genre == LigneMatiereCreation; }
  bool EstPeriode() const { return Genre == LignePeriodeCreation; }
  bool MemeMatiereEtType(const TLigneCreationCours& l) const {
    return NumeroMatiere == l.NumeroMatiere && NumeroTypologie == l.NumeroTypologie;
  }
  // A checked period line with a period or weeks: what the pencils act on.
  bool Qualifiee() const { return EstPeriode() && Coche && !SansPeriode; }
};

// One contribution of the cursus (or of one of its modules) as the lines
// need it, read from the base by the screen.
struct TApportCreationCours {
  uint32_t Apport = 0;
  uint32_t Module = 0;  // 0 for a contribution of the cursus itself
  uint32_t Matiere = 0, Typologie = 0;
  int32_t Duree = 0;  // hundredths asked by the contribution
  bool TypologieTrouvee = false;
  TypeStructureTypologie Structure = TypeStructureTypologie::ST_Aucune;
  int32_t DureeTypologie = 0;  // places
  // The resource's personalisation of the contribution.
  bool Personnalise = false, CochePerso = false;
  int32_t Periode = 0;
  TypeDomaineHebdomadaire DomainePeriode{};
  int32_t DureeCoursExistants = 0;  // hundredths already given by courses
  std::string Libelle;              // subject, a blank, typology
};

// q = (d - c) / (s x copies) when at least 1; else one session and no copy.
// A session duration of 0 gives one session and no copy too, never a division.
int32_t CalculerNombreSeances(int32_t duree, int32_t existants, int32_t dureeSeance, int32_t& exemplaires);

// The contribution gives lines to a resource of that genre: its typology's
// structure fits (or has none, or is missing), and a TD or option has ticked it.
bool ApportDonneLignes(const TApportCreationCours& a, TypeGenreRessource genre);
// Hundredths of one session: the typology's duration, 0 without typology.
int32_t DureeSeanceTypologie(const TApportCreationCours& a, int32_t placesParHeure);

// Places and hundredths (whole divisions, as the durations of courses are).
inline int32_t PlacesVersCentiemes(int64_t places, int32_t placesParHeure) {
  return placesParHeure > 0 ? int32_t(places * 100 / placesParHeure) : 0;
}
inline int32_t CentiemesVersPlaces(int64_t centiemes, int32_t placesParHeure) {
  return int32_t(placesParHeure * centiemes / 100);
}

// The placement choice of a line's properties dialog.
struct TChoixPlacement {
  bool Variable = false;
  TypeMobiliteCours Mobilite = TypeMobiliteCours::Determine;
};

// What the week editor shows for the selected lines.
struct TEtatEditeurCreation {
  TypeDomaineHebdomadaire Domaine{};     // union of the lines' weeks
  TypeDomaineHebdomadaire Secondaire{};  // weeks only some lines have
  bool SemainesModifiables = false;      // a period line is selected
  bool EditionValeur = false;
  int32_t Valeur = 0;  // sessions, -1 when they differ
  bool Crayons = false;
  bool LibelleCours = false;  // every selected line is Determine
};

// Why an edit of the weeks was refused for some lines.
struct TBilanDomaine {
  bool Alerte = false;  // a mobile line would have fewer weeks than sessions
  bool Vide = false;    // a line would have no week
};

class TListeCreationCours {
 public:
  int32_t Nombre() const { return int32_t(lignes_.size()); }
  TLigneCreationCours& Ligne(int32_t i) { return lignes_[size_t(i)]; }
  const TLigneCreationCours& Ligne(int32_t i) const { return lignes_[size_t(i)]; }
  const std::vector<TLigneCreationCours>& Lignes() const { return lignes_; }
  int32_t Ajouter(TLigneCreationCours l) {
    lignes_.push_back(std::move(l));
    return Nombre() - 1;
  }
  void Supprimer(int32_t i) { lignes_.erase(lignes_.begin() + i); }
  bool EstRemplie() const { return remplie_; }
  void MarquerRemplie() { remplie_ = true; }
  // By label then rank, case ignored; a stable sort keeps the order the
  // contributions came in among equal keys.
  void Trier();

  // The first subject line of the line's subject and typology (-1 none).
  int32_t LigneMatiereDe(int32_t i) const;
  int32_t NombreLignesPeriode(const TLigneCreationCours& l) const;

  // A contribution's period line, appended unsorted unless its hours are
  // covered and it is not forced; answers its position or -1.
  int32_t AjouterLignePeriode(const TApportCreationCours& a, int32_t placesParHeure, bool forcer);
  // Menu on a subject line: a forced period line, the list sorted; answers
  // the new line's position.
  int32_t AjouterLignePeriodeSelectionnee(const TApportCreationCours& a, int32_t placesParHeure);
  void AjouterLigneMatiere(const TApportCreationCours& a, int32_t placesParHeure);

  void CalculerTotalLigne(int32_t i);
  void RecalculerLigne(int32_t i);

  // A click in the check column on line i.
  void BasculerCoche(int32_t i);
  // Menu: a copy of period line i (checked, no existing or cursus hours),
  // answers its position after the sort.
  int32_t DupliquerLignePeriode(int32_t i);
  // After a period line was added for the subject line S's contribution.
  void AccorderMatiereApresAjout(int32_t nouvelle);
  void SupprimerLignePeriode(int32_t i);

  // Edits over the selection (positions in selection order).
  TEtatEditeurCreation EtatEditeur(const std::vector<int32_t>& selection) const;
  // The number of sessions typed in the editor or a pencil: answers whether
  // a Determine line was met (its sessions are its weeks).
  bool AppliquerSeances(const std::vector<int32_t>& selection, int32_t valeur, bool seulementQualifiees);
  // The editor's new weeks: `domaine` and `secondaire` as the editor holds
  // them after the planner's change.
  TBilanDomaine AppliquerDomaine(const std::vector<int32_t>& selection, const TypeDomaineHebdomadaire& domaine,
                                 const TypeDomaineHebdomadaire& secondaire);
  // Placement properties chosen for one line (cell) or the qualifying lines.
  void AppliquerPlacement(int32_t i, const TChoixPlacement& choix);
  void AppliquerPlacementSelection(const std::vector<int32_t>& selection, const TChoixPlacement& choix);
  // A session duration in places for every selected period line.
  bool AppliquerDureeSeance(const std::vector<int32_t>& selection, int32_t places, int32_t placesParHeure);
  void AppliquerExemplaires(const std::vector<int32_t>& selection, int32_t exemplaires);
  // The inline entry of copies: a value <= 0 is refused (answers false) and
  // sets 1, as does a text that is not a whole number.
  bool SaisirExemplaires(int32_t i, const std::string& texte);

 private:
  std::vector<TLigneCreationCours> lignes_;
  bool remplie_ = false;
};

// Every line of the contributions that give lines (module contributions
// first, as the cursus lists them), sorted.
TListeCreationCours RemplirLignes(const std::vector<TApportCreationCours>& apports, TypeGenreRessource genre,
                                  int32_t placesParHeure);

// The period column: `periode` gives the name and weeks of a period of the
// resource's calendar.
struct TPeriodeCalendrier {
  std::string Nom;
  TypeDomaineHebdomadaire Domaine{};
};
std::string TextePeriode(const TLigneCreationCours& l,
                         const std::function<TPeriodeCalendrier(int32_t periode)>& periode);

// The message of a screen with no line, by the resource's genre.
std::string TexteAucuneLigne(TypeGenreRessource genre);

// Validation.
struct TEtatValidation {
  bool AvecSemaines = false;  // a checked period line has weeks
  bool SansSemaines = false;  // a checked period line has none
};
TEtatValidation EtatValidation(const TListeCreationCours& liste);

// The calls that create the courses, one service call each.
struct TPortsCreationCours {
  // A course with fixed weeks; answers the new course or nothing.
  std::function<std::optional<uint32_t>(uint32_t matiere, uint32_t duree, uint32_t ressource,
                                        const TypeDomaineHebdomadaire& semaines, bool variable)>
      CreerCours;
  // A mobile course of `seances` weeks within `semaines`.
  std::function<std::optional<uint32_t>(uint32_t matiere, uint32_t duree, uint32_t ressource, bool cumulable,
                                        int32_t seances, const TypeDomaineHebdomadaire& semaines, bool variable)>
      CreerCoursMobile;
  std::function<void(uint32_t cours, uint32_t typologie, const TypeDomaineHebdomadaire& semaines)> ModifierTypologie;
};
struct TBilanCreationCours {
  std::vector<uint32_t> Crees;
  int32_t Refus = 0;  // copies the service refused
};
// One course per copy of each checked period line with sessions, weeks and
// copies, typed over the unlocked weeks; a refused copy leaves the others.
TBilanCreationCours CreerCoursDesLignes(const TListeCreationCours& liste, uint32_t ressource,
                                          int32_t placesParHeure, const TypeDomaineHebdomadaire& verrouillees,
                                          const TPortsCreationCours& ports);

}  // namespace vt

namespace vt {

// Read from the base: the contributions of the resource's cursus (those of
// its modules first, then its own) with the resource's personalisation and
// the hours its courses already give, and the periods of its calendar.
std::vector<TApportCreationCours> ApportsCreationCoursDeLaRessource(uint32_t ressource);
TPeriodeCalendrier PeriodeCalendrierDeLaRessource(uint32_t ressource, int32_t periode);
// The whole list for a resource; empty (not filled) without cursus.
TListeCreationCours LignesCreationCoursDeLaRessource(uint32_t ressource);

}  // namespace vt
