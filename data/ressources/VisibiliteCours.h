#pragma once
// Whether a course is shown to the current user (the visible mark of the
// course record, which the course lists filter on) and the details of a
// course as seen from the resource whose timetable is displayed: its
// teachers, its public, its rooms or its sites, as the sorted positions of
// the resources in the resource table's display order (index 3), or as site
// numbers.
//
// The course table, the course relations, the subject and resource
// visibility come from other layers, through the port below; the rules of
// what is listed and of the family's shared mark are this unit's.

#include <cstdint>
#include <functional>
#include <string>

#include "data/cours/EnregistrementCours.h"  // TypeParenteCours
#include "data/ressources/AccesRessources.h"
#include "foundation/values/Indices.h"

namespace vt {

VT_TEXTE(SupConstMatière2, "Matière")
VT_TEXTE(SupConstProfesseur1, "Professeur")
VT_TEXTE(SupConstDiplomeTDOption, "Diplôme/TD/Option")
// The key holds a "/", which a name cannot.
inline const TChaineRessource SupConstTd_option4{"SupConstTd/option4", "TD/Option"};
VT_TEXTE(SupConstSalle1, "Salle")
VT_TEXTE(SupConstPondération2, "Pondération")
VT_TEXTE(SupConstMémo2, "Mémo")
VT_TEXTE(SupConstTypologie1, "Typologie")
VT_TEXTE(SupConstSite1, "Site")

struct TypePortCoursVisibilite {
  // The course table's current record: push and pop, load, its kind in
  // its family, its visible mark (read and written in the store directly).
  std::function<void()> EmpilerCours;
  std::function<void()> DepilerCours;
  std::function<bool(uint32_t cours)> LireCours;
  std::function<TypeParenteCours()> ParenteCoursCourant;
  std::function<uint8_t()> MarqueVisibleCourante;
  // The current record's number, 0 for none.
  std::function<uint32_t()> NumeroCoursCourant;
  std::function<void(uint8_t marque)> EcrireMarqueVisible;
  // The family: to the father of the current child; the children (and the
  // father first when asked) made current in turn, true stopping.
  std::function<bool()> AllerAuCoursPere;
  std::function<bool(bool avecPere, const std::function<bool()>& appel)> ParcourirCoursFils;
  // The resources of that kind tied to the current course by a relation
  // whose weeks meet the domain, each made the resource table's current
  // record; true stops.
  std::function<bool(TypeGenreRessource genre, const TypeDomaineHebdomadaire& domaine,
                     const std::function<bool()>& appel)>
      ParcourirRessourcesDuGenreDuCours;
  // The sites of the current course over the domain into the set (told
  // whether the resource is a room).
  std::function<void(bool estSalle, const TypeDomaineHebdomadaire& domaine, TypeIndices& sites)> AjouterSitesDuCours;
  // The subject of the current course exists and the user sees it.
  std::function<bool()> MatiereCouranteVisible;
  // The user's processing weeks of kind 1.
  std::function<TypeDomaineHebdomadaire()> DomaineTraitement;
  // The current resource is visible under the user's visibility management.
  std::function<bool()> RessourceCouranteVisible;
  // The subject and weighting of the current course loaded into their tables.
  std::function<bool()> LireMatiereDuCoursCourant;
  std::function<bool()> LirePonderationDuCoursCourant;
  // Whether a course relation ties the resource to the course.
  std::function<bool(uint32_t ressource, uint32_t cours)> RessourceDansCours;
};
void InstallerPortCoursVisibilite(TypePortCoursVisibilite port);
const TypePortCoursVisibilite& PortCoursVisibilite();

enum TypeDetailCours : int32_t { DC_Professeurs = 0, DC_Public = 1, DC_Salles = 2, DC_Sites = 3 };

class TPrecisionsDuCours : public TObject {
  VT_CLASSE(TPrecisionsDuCours, TObject)
 public:
  void Vider() { ReinitialiserIndices(indices_); }
  void Supprimer(uint32_t i) { SupprimerIndiceA(indices_, i); }
  void CopierDans(TypeIndices& cible) const { CopierIndices(indices_, cible); }
  uint32_t Element(uint32_t i) const { return IndiceA(indices_, i); }
  uint32_t Nombre() const { return indices_.Nombre; }

  // On the current course; resource 0: none.
  void Calculer(int32_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& domaine, bool toutPublic);
  void CalculerPourCours(int32_t genre, uint32_t cours, const TypeDomaineHebdomadaire& domaine, uint32_t ressource);
  void CalculerPourCoursToutPublic(int32_t genre, bool toutPublic, const TypeDomaineHebdomadaire& domaine,
                                   uint32_t cours);

 private:
  TypeIndices indices_;
};

// The translated title of a detail column; the text is left as it was for
// a kind of column without one.
void LibelleDetailCours(TypeGenreRessource genre, int32_t colonne, std::string& texte);
bool CoursCourantVisible();
void ActualiserVisibiliteCoursCourant();
// The refreshes of a course's visible mark, counted; the course of the last
// when the course hook made it for a course just changed (0 otherwise), so
// that a caller that has just changed the course need not work it out again.
struct TypeActualisationsVisibilite {
  uint64_t Nombre = 0;
  uint32_t Cours = 0;
};
TypeActualisationsVisibilite& ActualisationsVisibilite();
// While one lives, a refresh of a course's mark only notes the course; when
// the last one ends, each family noted is worked out once, from the state
// it then has. A run that changes a family many times in a row (a course cut
// week by week, its cuts then tied to a group) walked the whole family at
// each change, for marks that the last walk alone decides.
class TVisibiliteDifferee {
 public:
  TVisibiliteDifferee();
  ~TVisibiliteDifferee();
  TVisibiliteDifferee(const TVisibiliteDifferee&) = delete;
  TVisibiliteDifferee& operator=(const TVisibiliteDifferee&) = delete;
};
bool LireMatiereDuCoursCourant();
bool LirePonderationDuCoursCourant();
bool RessourceDansCours(uint32_t ressource, uint32_t cours);

}  // namespace vt
