#pragma once
// Occupation and availability grids: place by place, what a resource or a
// course holds (a course, how many rooms of a room group are in use, an
// unavailability or a wish, and whether that holds for all the weeks
// studied), the computations that fill them from the courses and the
// availability records, and the writers that turn an edited grid back into
// availability records through the services.
//
// Every index into the per-place arrays, the week tables and TTableauDomaine
// is checked: an index out of range raises ERangeError, never writes past
// the end. Stored places (the last place of a record, a course's place plus
// its duration) are clamped to the grid when read.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/object/Exceptions.h"
#include "foundation/services/Version.h"
#include "foundation/text/TypesValeurs.h"
#include "foundation/values/Indices.h"

namespace vt {

// ---- Occupation code ---------------------------------------------------------------------------

inline constexpr uint32_t MasqueValeurOccupation = 0x03FFFFFF;  // also "several courses"
inline constexpr uint32_t BitVoeuToutesSemaines = 1u << 27;
inline constexpr uint32_t BitVoeu = 1u << 28;
inline constexpr uint32_t BitIndispoToutesSemaines = 1u << 29;
inline constexpr uint32_t BitIndispo = 1u << 30;
inline constexpr uint32_t MasqueIndicateursOccupation =
    BitVoeuToutesSemaines | BitVoeu | BitIndispoToutesSemaines | BitIndispo;


uint32_t CoderOccupation(bool indisponible, bool indispoToutesSemaines, bool voeu, bool voeuToutesSemaines,
                         uint32_t valeur);
// Each all-weeks answer holds only with its kind bit; answers the wish-all-weeks one.
bool DecoderOccupation(uint32_t code, uint32_t& valeur, bool& indisponible, bool& indispoToutesSemaines, bool& voeu,
                       bool& voeuToutesSemaines);

// ---- Per-place arrays ---------------------------------------------------------------------------

// One occupation code per place, zeroed at creation; indices are checked.
class TTableauParPlace {
 public:
  explicit TTableauParPlace(uint32_t nombre = 0) : codes_(nombre, 0) {}
  uint32_t Nombre() const { return uint32_t(codes_.size()); }
  uint32_t Lire(uint32_t place) const;
  void Ecrire(uint32_t place, uint32_t code);
  uint32_t& operator[](uint32_t place);
  uint32_t operator[](uint32_t place) const { return Lire(place); }
  void Vider() { std::fill(codes_.begin(), codes_.end(), 0); }
  const std::vector<uint32_t>& Codes() const { return codes_; }

 private:
  std::vector<uint32_t> codes_;
};
using PTableauParPlace = std::unique_ptr<TTableauParPlace>;

// Over the number of places of the grid.
PTableauParPlace CreerTableauParPlace();
void LibererTableauParPlace(PTableauParPlace& tableau);
void ViderTableauParPlace(TTableauParPlace* tableau);
// The target takes the source's codes over the places both hold.
void CopierTableauParPlace(const TTableauParPlace& source, TTableauParPlace& cible);
PTableauParPlace CreerTableauOccupation(uint32_t nombre);
void EffacerValeursOccupation(TTableauParPlace& tableau);
void FusionnerIndicateursOccupation(const TTableauParPlace& source, TTableauParPlace& cible, bool forcer);
// Over the first n places, at most the number both arrays hold.
void CumulerOccupation(const TTableauParPlace& source, TTableauParPlace& cible, uint32_t nombre);

// ---- Week occupation tables -------------------------------------------------------------------

// Array 0 is the summary over the weeks studied, arrays 1 to 52 the weeks.
struct TypeOccupationHebdomadaire {
  TypeDomaineHebdomadaire semaines;
  std::array<TTableauParPlace, 53> tableaux;
  TTableauParPlace& Semaine(uint32_t semaine);
  const TTableauParPlace& Semaine(uint32_t semaine) const;
};
using POccupationHebdomadaire = std::unique_ptr<TypeOccupationHebdomadaire>;

POccupationHebdomadaire CreerOccupationHebdomadaire(const TypeDomaineHebdomadaire& semaines);
void LibererOccupationHebdomadaire(POccupationHebdomadaire& table);
void ViderOccupationHebdomadaire(TypeOccupationHebdomadaire& table);
void CopierOccupationHebdomadaire(const TypeOccupationHebdomadaire& source, TypeOccupationHebdomadaire& cible);
void FusionnerOccupationHebdomadaire(const TypeOccupationHebdomadaire& source, TypeOccupationHebdomadaire& cible,
                                     bool forcer);
// Zeroes the table, or creates it over weeks 1 to 52.
void PreparerOccupationHebdomadaire(POccupationHebdomadaire& table);
POccupationHebdomadaire& OccupationHebdomadaireCourante();
void LibererOccupationHebdomadaireCourante();
// The weeks in which every room of the room group is in use at some place.
TypeDomaineHebdomadaire& SemainesSalleSaturee();

// ---- Place sets -------------------------------------------------------------------------------

// Bit p for place p, low bit first in each word; NombrePlaces div 32 + 1 words.
using TypeOccupation = std::vector<uint32_t>;
void CreerOccupation(TypeOccupation& occupation);
void LibererOccupation(TypeOccupation& occupation);
void ViderOccupation(TypeOccupation& occupation);
void CopierOccupation(const TypeOccupation& source, TypeOccupation& cible);
// Places beyond the set answer false and are not set.
bool PlaceDansOccupation(const TypeOccupation& occupation, uint32_t place);
bool MarquerPlaceOccupation(TypeOccupation& occupation, uint32_t place);

// ---- TTableauDomaine ----------------------------------------------------------------------------

class TTableauDomaine {
 public:
  explicit TTableauDomaine(uint32_t nombre) : domaines_(nombre) {}
  uint32_t Nombre() const { return uint32_t(domaines_.size()); }
  const TypeDomaineHebdomadaire& Lire(uint32_t i) const;
  void Ecrire(uint32_t i, const TypeDomaineHebdomadaire& domaine);
  void Remplir(const TypeDomaineHebdomadaire& domaine);

 private:
  std::vector<TypeDomaineHebdomadaire> domaines_;
};

// ---- What the grids read and write ----------------------------------------------------------

// One availability record: genre, places first to last (as stored), weeks.
struct TypeDisponibiliteLue {
  TypeGenreDisponibilite genre = TypeGenreDisponibilite::GRDisponibilite;
  uint32_t debut = 0;
  uint32_t fin = 0;
  TypeDomaineHebdomadaire semaines;
};
// One course relation of a resource with its course, as the grids need it.
struct TypeCoursDeRessource {
  uint32_t cours = 0;
  bool pere = false;
  bool place = false;  // placed
  bool local = false;
  uint32_t placeCours = 0;
  uint32_t duree = 0;
  TypeDomaineHebdomadaire semainesRelation;
  TypeDomaineHebdomadaire domaineCours;
};

// What the grids need of resources, courses, the course sheet and the
// services; on the current resource or course. The kind and rooms of the
// resource and the availability walks default to the resource and
// availability tables; the rest has no default (a grid over an empty entry
// sees nothing, a writer over an empty entry reports failure).
struct TypePortOccupation {
  std::function<uint8_t()> GenreRessourceCourante;
  std::function<uint32_t()> NombreSallesRessourceCourante;
  std::function<void()> EmpilerPositionRessource;
  std::function<void()> DepilerPositionRessource;
  std::function<void()> AllerALaRessourcePrincipale;
  // Availability records of the current resource of a genre meeting the weeks.
  std::function<void(TypeGenreDisponibilite, const TypeDomaineHebdomadaire&,
                     const std::function<void(const TypeDisponibiliteLue&)>&)>
      DisponibilitesRessourceCourante;
  // Records of the current course (its father's) of a genre, all weeks.
  std::function<void(TypeGenreDisponibilite, const std::function<void(const TypeDisponibiliteLue&)>&)>
      DisponibilitesCoursCourant;
  // Courses of the current resource over the weeks; for a room group, also
  // those of its rooms.
  std::function<void(const TypeDomaineHebdomadaire&, bool groupeDeSalles,
                     const std::function<void(const TypeCoursDeRessource&)>&)>
      CoursDeLaRessourceCourante;
  // The current resource and its related resources, each made current in turn.
  std::function<void(const std::function<void()>&)> RessourcesLiees;
  // The course sheet's occupation of the current resource.
  std::function<void(const TypeDomaineHebdomadaire&, TTableauParPlace&, bool)> CalculerOccupationRessource;
  // Services: each answers whether the service accepted the change.
  std::function<bool()> SupprimerDisponibilitesRessource;
  std::function<bool(TypeGenreDisponibilite, uint32_t debut, uint32_t fin, const TypeDomaineHebdomadaire&)>
      AjouterDisponibiliteRessource;
  std::function<bool(TypeGenreDisponibilite)> SupprimerDisponibilitesCoursDuGenre;
  std::function<bool(TypeGenreDisponibilite, uint32_t debut, uint32_t fin, const TypeDomaineHebdomadaire&)>
      EnleverDisponibiliteCours;
  std::function<bool(TypeGenreDisponibilite, uint32_t debut, uint32_t fin, const TypeDomaineHebdomadaire&)>
      AjouterDisponibiliteCours;
  // When the place sets are laid on the grid of the grid parameters: its
  // number of places, and the conversion of a run onto the week grid.
  std::function<bool()> SurGrilleParametres;
  std::function<uint32_t()> NombrePlacesGrilleParametres;
  std::function<bool(uint32_t& debut, uint32_t& fin)> ConvertirVersGrilleSemaine;
  // The hooks that close a series of changes.
  std::function<bool(uint32_t cours)> CoursLisible;
  std::function<bool(uint32_t cours)> PereDuCoursListe;
  std::function<void(uint32_t cours, bool rafraichirFamille)> ActualiserCours;
  std::function<void()> ActualiserAffichages;
};
void InstallerPortOccupation(TypePortOccupation port);
TypePortOccupation& PortOccupation();

// ---- Computations and writers -------------------------------------------------------------

void CalculerOccupationHebdomadaire(bool avecDisponibilites, const TypeDomaineHebdomadaire& semaines,
                                    const std::function<void(bool)>& parcoursCours = nullptr);
void AjouterCoursOccupationHebdomadaire(const TypeCoursDeRessource& cours, bool groupeDeSalles);
void CalculerOccupationRessourceCourante(bool avecRessourcesLiees, const TypeDomaineHebdomadaire& semaines,
                                         TTableauParPlace& tableau);
void CalculerDisponibilitesRessourceCourante(TTableauParPlace& tableau, const TypeDomaineHebdomadaire& semaines);
// false at the first change the service refused (the rest is not written).
// `avantAppel` runs before each call (to put the resource cursor back).
bool EcrireDisponibilitesRessource(const TTableauParPlace& tableau, const std::function<void()>& avantAppel = {});
void LireDisponibilitesCours(TypeOccupation& occupation, TypeGenreDisponibilite genre);
bool EcrireDisponibilitesCours(const TypeOccupation& occupation, TypeGenreDisponibilite genre,
                               const TypeDomaineHebdomadaire& semaines);

// Courses changed outside the screens during one operation.
TypeIndices& CoursModifies();
void ViderCoursModifies();
void ActualiserCoursModifies();

// Deletes the companion files that versions before 4.0.99 (".DIS") and 7.0.0
// (".RLP") left beside a base; matched without case, nothing else deleted.
// Answers how many files went.
uint32_t SupprimerFichiersAnnexesObsoletes(const std::filesystem::path& fichierBase, const TypeVersion& version);

// The availability brush (1 unavailabilities, 0 wishes) and the colours of the grids.
struct TypeCouleurRVB {
  uint8_t r, v, b;
};
uint8_t& PinceauDisponibilite();
inline constexpr TypeCouleurRVB CouleurNeutre{128, 128, 128};
inline constexpr TypeCouleurRVB CouleurNeutre2{0, 128, 128};
inline constexpr TypeCouleurRVB CouleurIndisponibilite{255, 0, 0};
inline constexpr TypeCouleurRVB CouleurIndisponibiliteFoncee{167, 49, 46};
inline constexpr TypeCouleurRVB CouleurVoeu{0, 128, 0};
inline constexpr TypeCouleurRVB CouleurVoeuFoncee{46, 90, 48};
inline constexpr TypeCouleurRVB CouleurBlanc{255, 255, 255};

}  // namespace vt
