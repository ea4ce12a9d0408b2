#pragma once
// Personalised subjects: a resource (a class, TD group or option, mostly)
// may see a subject under a subject of its own. One link per (resource,
// subject); the personalised subject may be 0 (the link without one).

#include <cstdint>
#include <functional>
#include <vector>

#include "data/commun/TableEntite.h"
#include "database/services/TypesNoyau.h"
#include "database/verification/VerificationArticles.h"

namespace vt {

VT_TEXTE(SupRelationRessourceMatiere_RS_Matiere, "NumeroMatiere incorrect")
VT_TEXTE(SupRelationRessourceMatiere_RS_Ressource, "NumeroRessource incorrect")

#pragma pack(push, 1)
struct TypeRelationRessourceMatiereStocke {
  uint32_t Ident;
  TypeGenreRessource Genre;
  uint32_t IdentRessource;
  uint32_t IdentMatiere;
  uint32_t IdentMatierePerso;
};
#pragma pack(pop)
// The in-memory record keeps its fields aligned.
struct TypeRelationRessourceMatiereXi {
  uint32_t Position;
  uint32_t Ident;
  TypeGenreRessource Genre;
  uint8_t Remplissage[3];
  uint32_t Ressource;  // record numbers
  uint32_t Matiere;
  uint32_t MatierePerso;
};
#pragma pack(push, 1)
// Files before 6.0.99: the kind, 3 unused bytes, the file positions of the
// resource and of the subject.
struct TypeRelationRessourceMatiereAncienne {
  uint8_t Genre;
  uint8_t Inutilise[3];
  uint32_t PositionRessource;
  uint32_t PositionMatiere;
};
#pragma pack(pop)
static_assert(sizeof(TypeRelationRessourceMatiereStocke) == 17 && sizeof(TypeRelationRessourceMatiereXi) == 24 &&
              offsetof(TypeRelationRessourceMatiereXi, Ressource) == 12 &&
              sizeof(TypeRelationRessourceMatiereAncienne) == 12);

enum : int32_t {
  IndexPersoRessource = 3,     // kind, resource, subject (unique)
  IndexPersoMatiere = 4,       // subject, kind, resource
  IndexPersoGenre = 5,         // kind, subject
  IndexPersoMatierePerso = 6,  // personalised subject, kind, resource
  IndexPersoMatiereSeule = 7,  // subject
};

VT_POIGNEE_TABLE(XiRelationRessourceMatiere, TypeRelationRessourceMatiereXi, RelationRessourceMatiereCourante)

class TNetRelationRessourceMatiere : public TNetXiVT {
  VT_TABLE_XI(TNetRelationRessourceMatiere, TypeRelationRessourceMatiereStocke, TypeRelationRessourceMatiereXi, 7)
  VT_TABLE_XI_LECTEURS

  void Vider() override;

 protected:
  TNetXi* TableDe(const char* donnee) const;
};

VT_CLASSE_LECTEUR_ANCIEN(TNetRelationRessourceMatiereAvant7_0_0, TNetRelationRessourceMatiere,
                         sizeof(TypeRelationRessourceMatiereAncienne))

// The subject must be live, then the resource; the personalised subject is
// not checked.
VT_CLASSE_VERIFICATEUR(TVerificateurRessourceEtMatiere, TVerificationArticleCorrectionSuppression)

// What a course holds that the personalised subjects need: its subject and
// its relations (resource, weeks as a 64-bit set) in their order. The course
// layer installs it; without it no course can be read.
struct TypeCoursPourMatierePerso {
  uint32_t matiere = 0;
  std::vector<std::pair<uint32_t, uint64_t>> ressources;
};
using TLecteurCoursMatierePerso = std::function<bool(uint32_t cours, TypeCoursPourMatierePerso& cours_)>;
void InstallerLecteurCoursMatierePerso(TLecteurCoursMatierePerso lecteur);

struct TRelationRessourceMatiere {
  // The personalised subject of the resource's link for the subject (0 when
  // the link has none); without a link the subject itself with the
  // fallback, else 0.
  static uint32_t MatierePerso(uint32_t ressource, uint32_t matiere, bool repli);
  // The subject that the course shows for `qui` (a resource, or a student
  // when pourEleve) on the weeks of `domaine`; 0 when the course cannot be read.
  static uint32_t MatiereDuCoursPourRessource(bool pourEleve, uint32_t qui, uint64_t domaine, uint32_t cours);
  // The same for a resource when the caller has read the course's own
  // subject: nothing more is read of the course.
  static uint32_t MatiereDuCoursLuPourRessource(uint32_t ressource, uint32_t matiere);
  // The same when the caller knows the resource's genre.
  static uint32_t MatiereDuCoursLuPourRessource(uint32_t ressource, TypeGenreRessource genre, uint32_t matiere);
};

void EnregistrerTableRelationRessourceMatiere();
void InitialiserRelationRessourceMatiere(TypeRelationRessourceMatiereXi& relation);
VT_ROUTINES_POSITION(RelationRessourceMatiere)
uint32_t LireRelationRessourceMatiere(TypeGenreRessource genre, uint32_t ressource, uint32_t matiere,
                                      TypeRelationRessourceMatiereXi& relation);
bool ChercherRelationRessourceMatiere(uint32_t matiere, TypeGenreRessource genre, uint32_t ressource);
bool ChercherRelationParMatierePerso(uint32_t matierePerso, TypeGenreRessource genre, uint32_t ressource);
bool ExisteRelationRessourceMatiere(uint32_t matiere, uint32_t ressource);
bool ExisteRelationParMatierePerso(uint32_t matierePerso, uint32_t ressource);
uint32_t RelationsDeLaRessource(uint32_t ressource, TCardinalDynArray& relations);
void RelationsDeLaMatiere(uint32_t matiere, TCardinalDynArray& relations);
uint32_t NombreRelationsDuGenre(TypeGenreRessource genre);
// Each link of the resource (of the subject, of the kind) with its subject
// (its resource) current in the subject (resource) table; the next link is
// taken before the call; positions restored; true stops.
bool ParcourirMatieresDeLaRessource(TypeGenreRessource genre, uint32_t ressource, const std::function<bool()>& routine);
bool ParcourirRessourcesDeLaMatiere(uint32_t matiere, const std::function<bool()>& routine);
bool ParcourirMatieresDuGenre(TypeGenreRessource genre, const std::function<bool()>& routine);
// The same walks for the resource table's current resource and the subject
// table's current subject; false when there is none.
bool ParcourirMatieresDeLaRessourceCourante(const std::function<bool()>& routine);
bool ParcourirRessourcesDeLaMatiereCourante(const std::function<bool()>& routine);

}  // namespace vt
