#pragma once
// The courses of one printed grid of the product: which courses of the
// grid's resources are drawn and where (tranche, first horaire, duration cut
// to the shown hours), the colours of a block, its texts in the order and
// styles the user chose, and the lesson number a one-week grid marks; the
// tranches of a timetable grid (days, weeks or the days of a month) and its
// hour and day labels.
//
// Every operation reads the current records of the course, resource and
// relation tables and restores the cursors it moves, also on an exception.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "foundation/values/TableauIndices.h"
#include "printing/product/rules/OptionsGrilleVT.h"
#include "printing/rules/grille/ContenuGrille.h"

namespace vt {

VT_TEXTE(SupImpressionContenuGrilleVT_RS_UnEtudiant, "1 étudiant")
VT_TEXTE(SupImpressionContenuGrilleVT_RS_Etudiants, "%s étudiants")

// The labels of a block's resources as the course-text choice asks. They are
// built by the display labels of the lists, above this library: the print
// layer fills the table at start. An empty member writes the plain name.
struct TPortsLibellesRendu {
  std::function<std::string(uint32_t ressource, uint8_t rendu)> Enseignant;
  std::function<std::string(uint32_t ressource, uint8_t rendu)> Regroupement;
  std::function<std::string(uint32_t ressource, uint8_t rendu)> Salle;
  std::function<std::string(uint32_t matiere, uint8_t rendu)> Matiere;
  // A class, TD group or option under the rendering's sets.
  std::function<std::string(uint32_t ressource, const TRenduCoursVT& rendu, uint8_t variante)> Partie;
  // A planning row's resource under the title sets of teachers, classes and
  // rooms.
  std::function<std::string(uint32_t ressource, uint8_t enseignants, uint8_t classes, uint8_t salles)> Titre;
};
TPortsLibellesRendu& PortsLibellesRendu();

// Kinds of the items of a block: how an item joins the one before it.
inline constexpr uint8_t kInfoDates = 0, kInfoEnseignants = 1, kInfoRegroupements = 2, kInfoDiplomes = 3,
                         kInfoTD = 4, kInfoOptions = 5, kInfoSalles = 6, kInfoSites = 7, kInfoAutre = 8;

// The days (0 to 2), the weeks (3) or the days of a month (4) of a
// timetable grid.
inline constexpr uint8_t kGrilleSemaineUnique = 0, kGrilleSemainesIdentiques = 1, kGrilleParSemaine = 2,
                         kGrilleSemainesEnLignes = 3, kGrilleParMois = 4;

class TCoordsUtilesGrilleVT : public TCoordsUtilesGrille {
 public:
  // Horaires are places of the day when the weeks are empty, else they run
  // across the week (weeks as lines).
  explicit TCoordsUtilesGrilleVT(const TypeDomaineHebdomadaire& domaine);

  // The base's hour label when forced or printed; an end that is also the
  // next start is written once; "08h00" is written "8h00".
  std::string LibelleHoraire(int32_t genre, uint32_t horaire, bool force) override;
  // The name of the working day of that index.
  std::string LibelleJour(uint32_t jour, bool formeLongue) override;

  const TypeDomaineHebdomadaire Domaine;
};

class TCoordsUtilesEmploi : public TCoordsUtilesGrilleVT {
 public:
  TCoordsUtilesEmploi(const TypeDomaineHebdomadaire& domaine, int32_t periode)
      : TCoordsUtilesGrilleVT(domaine), Periode(periode) {}
  void ListerTranches(const TOptionsImprimableGrille& options, std::vector<int32_t>& tranches) override;

  const int32_t Periode;
};

// The lesson-number mark of a block: drawn by the printable over the block's
// bottom right corner.
struct TypeEtiquetteSeance {
  int32_t Numero = 0;  // 0: no mark
  uint8_t Style = kStyleGras;
  uint32_t CouleurTexte = 0x990000, CouleurFond = 0x3399FF;
  uint8_t Forme = 1, Coin = 3;  // a triangle in the bottom right corner
};

class TCoursDansGrilleVT : public TCoursDansGrille {
 public:
  explicit TCoursDansGrilleVT(const TypeDomaineHebdomadaire& domaineCours) : domaineCours_(domaineCours) {}

  void Couleurs(const TOptionsImprimableGrille& options, uint32_t& fond, uint32_t& texte) override;
  void InfosCours(const TOptionsImprimableGrille& options, TypeInfosCours& infos) override;
  // The mark of the current course: its lesson number in the one week of
  // the grid, when the rendering asks for it.
  TypeEtiquetteSeance EtiquetteSeance(const TOptionsImprimableGrille& options);

  // The printed resource, or student.
  virtual uint32_t Ressource() const = 0;
  // The weeks in which the current course is looked at.
  virtual void DomaineCours(const TOptionsImprimableGrille& options, TypeDomaineHebdomadaire& semaines);
  // The rendering of the current course; a planning's rows of other kinds
  // take their own.
  virtual const TRenduCoursVT& RenduCours(const TOptionsImprimableGrille& options) const;

  const TypeDomaineHebdomadaire& DomaineDesCours() const noexcept { return domaineCours_; }
  bool GrilleEtudiant = false;
  bool ArretAuPremier = false;

 protected:
  // The resource whose courses are walked, with its display rank (the
  // second sort key of its courses); set before its walk.
  struct TypeRessourceParcourue {
    uint32_t Numero = 0, Rang = 0;
    // A teacher's or room's weeks in each of its courses (the union of its
    // relations), read once for the walk, by course.
    std::vector<std::pair<uint32_t, uint64_t>> SemainesParCours;
    bool AvecSemainesParCours = false;
  };
  static TypeRessourceParcourue RessourceParcourue(uint32_t ressource);
  // Adds a course of the resource walked; false when it is left out.
  // `grille` is the options' GrilleAImprimer.
  bool AjouterCours(const TOptionsImprimableGrille& options, const TypeRessourceParcourue& ressource,
                    uint32_t cours, uint8_t grille, int32_t semaineCourante);
  // The tranche and first horaire of a course kept, from its day (a working
  // day's position) and its slot already cut to the shown hours; false drops
  // it. `dansSemaine`: the course has the walked week (weeks as lines and
  // months). The default places it in a timetable grid.
  virtual bool Placer(TypeCoursDansGrille& g, uint32_t jour, uint32_t creneau, uint8_t grille,
                      int32_t semaineCourante, bool dansSemaine);
  // The printed resource changed (the rows of a planning): its genre is read
  // again.
  void OublierGenreRessource() { genreRessource_ = -1; }
  TypeDomaineHebdomadaire domaineCours_;

 private:
  // Read once for a grid: the printed resource's genre and whether each
  // subject met is printed.
  bool SujetImprimable(uint32_t matiere);
  int32_t genreRessource_ = -1;
  std::vector<std::pair<uint32_t, bool>> matieresImprimables_;
};

class TCoursDansGrilleEmploi : public TCoursDansGrilleVT {
 public:
  // Empty weeks: the weeks of the month `periode`. With the weeks as lines,
  // horaires run across the week and tranches are weeks; otherwise with
  // empty weeks tranches are the days of the month.
  TCoursDansGrilleEmploi(bool grilleEtudiant, uint8_t periode, const TypeDomaineHebdomadaire& semaines,
                         bool semainesEnLignes, const TTableauIndices& ressources, uint32_t ressource);

  void Remplir(const TOptionsImprimableGrille& options, bool arretAuPremier) override;
  uint32_t Ressource() const override { return ressource_; }
  void DomaineCours(const TOptionsImprimableGrille& options, TypeDomaineHebdomadaire& semaines) override;
  uint8_t Periode() const noexcept { return periode_; }

 private:
  uint32_t ressource_;
  TTableauIndices ressources_;
  uint8_t periode_ = 0;
};

}  // namespace vt
