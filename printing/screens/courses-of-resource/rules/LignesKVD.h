#pragma once
// The timetable as a list without widgets: its options, the courses of one
// resource as entries (a course over one run of consecutive weeks, or one
// week), and the printed rows: headings by subject or by dates, a framed
// block per entry kept whole on a page when it fits, continued under a
// repeated heading when it does not, component rows, a page counter per
// resource. Also its columns, widths, header rows and default mail texts.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/rules/TextesImpression.h"
#include "printing/screens/courses-of-resource/rules/ModeleCoursDeRessource.h"

namespace vt {

class TOptionsEmail;

VT_TEXTE(SupConstPonderation, "Pondération")
VT_TEXTE(EcrCoursAffSiteAucunAvecIncohérence, "Aucun site")
VT_TEXTE(SupImpCoursDeRessourceSeanceCumulable, "séance cumulable")
VT_TEXTE(SupImpCoursDeRessourceSeancesCumulables, "séances cumulables")
VT_TEXTE(SupImpCoursDeRessourceSeanceMobile, "séance mobile")
VT_TEXTE(SupImpCoursDeRessourceSeancesMobiles, "séances mobiles")

namespace coursressource {

// States of a course (bit n of a set for state n).
inline constexpr uint8_t kEtatEnEchec = 0, kEtatImpose = 1, kEtatPose = 2, kEtatAPoser = 3, kEtatNonPlacable = 4;

// What the list prints of a course: on/off switches and label bits (1 code,
// 2 name, 4 long label) where a kind of resource is labelled.
struct TRenduKVD {
  bool Matiere = true;
  uint8_t BitsMatiere = 2;
  bool Enseignant = true;
  uint8_t BitsEnseignant = 2;
  bool Salle = true;
  uint8_t BitsSalle = 2;
  bool Diplome = true;
  uint8_t BitsDiplome = 2;
  bool Site = false, Typologie = false, Ponderation = false, Memo = false, Effectif = false;
};

class TOptionsKVD : public TOptionsCoursDeRessource {
 public:
  TRenduKVD Rendu;
  uint8_t TriCours = 0;  // 0 headings by subject, 1 by date range
  bool AvecParSeanceEnseignement = false;
  bool AvecCodeEnseignant = false, AvecCiviliteEnseignant = true, AvecNomEnseignant = true;
  bool AvecTitreCode = false, AvecTitreNom = true, AvecTitreLibelleLong = false;
  bool AvecPourDiplomeCoursDiplome = true, AvecPourDiplomeCoursTD = false, AvecPourDiplomeCoursOption = false;
  bool AvecPourTDCoursDiplome = false, AvecPourTDCoursPartiesLies = false;
  bool AvecPourOptionCoursDiplome = false, AvecPourOptionCoursPartiesLies = false;
  bool AvecKVDDetailComposante = false;
  uint8_t EtatsCoursImprimes = (1 << kEtatImpose) | (1 << kEtatPose);

  void Charger(const TProprietes& p) override;
  void Sauver(TProprietes& p) const override;
  bool EtatImprime(uint8_t etat) const { return etat < 8 && (EtatsCoursImprimes >> etat) & 1; }
};

// Resource kinds as the tables give them.
inline constexpr uint8_t kRessourceEnseignant = 0, kRessourceGroupe = 1, kRessourceDiplome = 2, kRessourceTD = 3,
                         kRessourceOption = 4;

// The relations the gathering of a resource's courses walks.
struct TRelationsKVD {
  std::function<uint8_t(uint32_t)> Genre;                            // resource kind
  std::function<std::vector<uint32_t>(uint32_t)> Composantes;        // of a group
  std::function<std::vector<uint32_t>(uint32_t)> TDs, Options;       // of a diploma
  std::function<std::vector<uint32_t>(uint32_t)> Diplomes;           // of a TD group or an option
  std::function<std::vector<uint32_t>(uint32_t)> PartiesLiees;       // of a TD group or an option
  std::function<std::vector<uint32_t>(uint32_t)> RessourcesEleve;    // a student's diplomas, TDs, options, groups
};
// The resources whose courses a resource's list takes (each once, in the
// order met).
std::vector<uint32_t> RessourcesParcourues(uint8_t genre, uint32_t ressource, const TOptionsKVD& o,
                                           const TRelationsKVD& relations);

// A course linked to a walked resource, as the list needs it.
struct TCoursKVD {
  uint32_t Cours = 0;
  uint32_t Matiere = 0;
  bool MatiereImprimable = true;  // the subject exists and may be printed
  std::string LibelleMatiere;
  uint8_t Etat = kEtatPose;
  bool Pere = false;
  bool Placee = false;
  bool Mobile = false;
  bool Cumulable = false;
  int32_t NombreSeances = 0;  // occurrences to place of a mobile course
  int32_t Place = 0;
  int32_t Jour = 0;     // weekday (1..7) of a placed course
  int32_t Creneau = 0;  // slot of the day of a placed course
  int32_t Duree = 0;    // in places
  int64_t DureeSecondes = 0;
  double Coefficient = 1.0;  // of its weighting
  uint64_t Semaines = 0;     // the weeks the resource attends it
  uint64_t SemainesPotentielles = 0;
  std::string TexteHoraire;  // "de 8h00 à 10h00" of a placed course
  std::string TextePonderation, TexteTypologie, TexteEffectif;
  std::vector<std::string> Ressources, Salles, Sites, Memo;
  std::vector<uint32_t> Groupes;  // the groups among its resources
};

struct TEntreeKVD {
  std::shared_ptr<const TCoursKVD> Cours;
  uint32_t Ressource = 0;
  std::string LibelleRessource;
  double DateDebut = 0, DateFin = 0;
  uint64_t Semaines = 0;
  int32_t Creneau = 0;
  int32_t NombreSeances = 0;
  int32_t NombreSemainesEntree = 0;
  bool MobileNonPlace() const { return Cours && !Cours->Placee && Cours->Mobile; }
};

// The calendar the list reads.
struct TCalendrierKVD {
  bool CompterFeries = false;
  std::function<bool(int32_t semaine)> SemaineFeriee;                 // a holiday throughout
  std::function<bool(int32_t semaine, int32_t jour)> JourFerie;       // that weekday of the week
  std::function<double(int32_t semaine, int32_t jour)> Date;          // date of that weekday
  std::function<double(int32_t semaine)> PremierJour, DernierJour;    // first and last working day
};

// The courses of one resource over the options' weeks and dates, in the
// walk order of the options' sort.
class TListeCours {
 public:
  TListeCours(uint8_t genre, const TOptionsKVD& options, const TCalendrierKVD& calendrier,
              const std::vector<std::pair<uint32_t, std::vector<TCoursKVD>>>& coursParRessource,
              const std::function<std::string(uint32_t)>& libelleEntree = {});
  bool EstVide() const { return entrees_.empty(); }
  const std::vector<TEntreeKVD>& Entrees() const { return entrees_; }
  bool PlusieursRessources() const { return plusieurs_; }
  const std::vector<uint32_t>& GroupesRencontres() const { return groupes_; }
  // Whether entry i opens a new heading.
  bool NouveauGroupe(size_t i) const;
  // Rows the entry takes: at least 1, its longest list of resources, rooms
  // or sites, with its memo lines when asked.
  int32_t NombreLignes(size_t i, bool avecMemo) const;
  // The heading's duration text of the group that entry i opens (headings
  // by subject only).
  std::string TexteDureeGroupe(size_t i) const;

 private:
  const TOptionsKVD& options_;
  std::vector<TEntreeKVD> entrees_;
  std::vector<uint32_t> groupes_;
  bool plusieurs_ = false;
};

inline constexpr uint8_t kKVDVide = 0, kKVDTitre = 1, kKVDCours = 3, kKVDSuite = 4, kKVDComposante = 5, kKVDMemo = 6;

struct TypeImpressionKVD {
  int32_t Numero = 0;
  int32_t LignesCadre = 0;
  int32_t PageRessource = 0;
  uint32_t Ressource = 0;
  uint8_t Nature = kKVDVide;
  uint8_t Etat = 0;
  uint64_t Semaines = 0;
  uint8_t Jour = 0;
  int32_t Place = 0;
  int32_t Duree = 0;
  bool NonPlace = false;  // the course is not placed
  bool Mobile = false;
  double DateDebut = 0, DateFin = 0;
  std::string TexteHoraire, LibelleMatiere, LibelleRessources, Texte, LibelleSalles, LibelleSites, TextePonderation,
      TexteTypologie, LibelleEntree, TexteEffectif;
  uint32_t DestinataireEtudiant = 0, DestinataireEnseignant = 0;
};

// A paper copy's addressee (one of the two is set).
struct TDestinataireCopie {
  uint32_t Etudiant = 0, Enseignant = 0;
};

// What the builder asks of the program.
struct TSourceKVD {
  TCalendrierKVD Calendrier;
  TRelationsKVD Relations;
  // The courses linked to a walked resource in the options' weeks.
  std::function<std::vector<TCoursKVD>(uint32_t ressource)> Cours;
  // The label of a walked resource (diploma and group prints); unset: empty.
  std::function<std::string(uint32_t ressource)> LibelleEntree;
  // Whether the mail (passe 0) or the paper copies (passe 1) take the resource; unset: all.
  std::function<bool(uint32_t ressource, int32_t passe)> Retenue;
  // The paper copies of a diploma, one per addressee.
  std::function<std::vector<TDestinataireCopie>(uint32_t diplome)> CopiesDiplome;
  // A group's name, then " : " and its components' names when it has any.
  std::function<std::string(uint32_t groupe)> TexteComposantes;
  // A group's components' names joined by ", ", and their number.
  std::function<std::pair<std::string, int32_t>(uint32_t groupe)> ComposantesGroupe;
  // The heading of a date range: the weeks of the entry as dates.
  std::function<std::string(const TEntreeKVD& entree)> LibelleDates;
};

class TConstructeurKVD : public TConstructeurLignes<TypeImpressionKVD> {
 public:
  TConstructeurKVD(TOptionsKVD& options, uint8_t genre, TSourceKVD source)
      : options_(options), genre_(genre), source_(std::move(source)) {}

  void AjouterLignesVides(int32_t n) override;
  TClePage CleDePage(int32_t page) const;
  // The last page of the resource of row n, counted within that resource.
  int32_t DernierePageRessource(int32_t n) const;
  void Construire(int32_t passe, const std::vector<uint32_t>& ressources, int32_t lignesParPage);

 private:
  void BatirRessource(uint32_t ressource, const TDestinataireCopie& destinataire);
  void AjouterTitre(const TListeCours& liste, size_t i, bool suite, uint32_t ressource, int32_t premierePage,
                    const TDestinataireCopie& d);

  TOptionsKVD& options_;
  uint8_t genre_;
  TSourceKVD source_;
};

// "7h05" from seconds; empty for none.
std::string TexteHeuresMinutes(int64_t secondes);
// "n séance(s) mobile(s)" or "cumulable(s)" of a mobile course not placed.
std::string TexteSeances(int32_t nombre, bool cumulable);

// Column kinds: 0 frame and headings (whole width), 1 dates, 2 day and
// hours, 3 resource reached, 4 head count, 5 weighting, 6 type, 7 subject,
// 8 other resources, 9 rooms, 10 sites.
std::vector<int32_t> ColonnesKVD(const TOptionsKVD& o, uint8_t genre);
int32_t PoidsColonneKVD(int32_t colonne);
std::vector<int32_t> LargeursKVD(const std::vector<int32_t>& colonnes, int32_t largeurMm);
int32_t LignesEnteteKVD(const TOptionsKVD& o, uint8_t genre, int32_t passe);
// The head count of a course row: "1 étudiant", "12 étudiants", or their
// short forms when the long one is too wide; empty for none or "-".
std::string TexteEffectifKVD(const std::string& effectif, bool court);

void TextesEmailKVD(TOptionsEmail& o, uint8_t genre);

}  // namespace coursressource
}  // namespace vt
