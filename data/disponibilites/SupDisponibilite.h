#pragma once
// Availability records of resources and courses: for one owner, a genre (a
// wish or an availability), a range of places of the week grid (both ends
// included) and a week set. Two tables with the same record:
// "DISPONIBILITERESSOURCE" (".IRS") for resources and "DISPONIBILITECOURS"
// (".ICR") for courses. Index 3 (owner, then genre) keeps the records of one
// owner and one genre together; every walker uses it.

#include <cstdint>
#include <functional>

#include "data/commun/GenreTable.h"
#include "data/commun/TableEntite.h"
#include "database/verification/VerificationArticles.h"
#include "database/xi/Xi.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupDisponibiliteCours_RS_NumeroCoursIncorrect, "NumeroCours incorrect")

inline constexpr uint8_t GRVoeu = 0;
inline constexpr uint8_t GRDisponibilite = 1;

#pragma pack(push, 1)
struct TypeDisponibiliteStocke {
  uint32_t Ident;
  uint32_t IdentArticle;
  uint8_t Genre;
  uint32_t PlaceDebut;
  uint32_t PlaceFin;
  uint64_t Domaine;  // bit n: week n
};
static_assert(sizeof(TypeDisponibiliteStocke) == 25);

// Files before 6.0.99: the owner's file position, no IDENT, a 7-byte week domain.
struct TypeDisponibiliteStockeAvant7_0_0 {
  uint32_t Position;
  uint8_t Genre;
  uint8_t Inutilise[3];
  uint32_t PlaceDebut;
  uint32_t PlaceFin;
  TypeDomaineHebdomadaire Domaine;
  uint8_t Inutilise2;
};
static_assert(sizeof(TypeDisponibiliteStockeAvant7_0_0) == 24);

struct TypeDisponibiliteXi {
  uint32_t Position;
  uint32_t Ident;
  uint8_t Genre;
  uint8_t Remplissage[3];
  uint32_t Article;  // record number of the resource or course
  uint32_t PlaceDebut;
  uint32_t PlaceFin;
  uint64_t Domaine;
};
#pragma pack(pop)
static_assert(sizeof(TypeDisponibiliteXi) == 32 && offsetof(TypeDisponibiliteXi, Article) == 12 &&
              offsetof(TypeDisponibiliteXi, Domaine) == 24);

inline constexpr int32_t IndexDisponibiliteProprietaire = 3;

VT_POIGNEE_TABLE(XiDisponibiliteRessource, TypeDisponibiliteXi, DisponibiliteRessourceCourante)
VT_POIGNEE_TABLE(XiDisponibiliteCours, TypeDisponibiliteXi, DisponibiliteCoursCourante)

// What the availability tables ask of later layers; an empty entry does nothing.
struct TypePortDisponibilites {
  // The displays of that resource are to be refreshed.
  std::function<void(uint32_t ressource)> AjouterRessourceAMettreAJour;
  // The course is rewritten unchanged so that what depends on it follows.
  std::function<void(uint32_t cours)> RafraichirCours;
  // The father of a course (the course itself when it is no son).
  std::function<uint32_t(uint32_t cours)> NumeroCoursPere;
};
void InstallerPortDisponibilites(TypePortDisponibilites port);
const TypePortDisponibilites& PortDisponibilites();

// The common table; the owner table is named by the derived class.
class TNetDisponibilite : public TNetXiVT {
  VT_TABLE_XI(TNetDisponibilite, TypeDisponibiliteStocke, TypeDisponibiliteXi, 3)
 public:
  using TNetXiVT::TNetXiVT;

  // "RESSOURCE" or "COURS".
  virtual const char* NomTableProprietaire() const = 0;
  virtual const char* SuffixeSQL() const = 0;
  TNetXi* TableProprietaire() const;

 protected:
  // While the base is built on another grid, the range moves onto it; a
  // range that cannot be moved loses its owner.
  void ConvertirGrille(TypeDisponibiliteXi& d) const;
  IPtr<IResultat> LireAncien(const void* stocke, void* xi);
};

VT_CLASSE_GENRE_TABLE(TNetDisponibiliteRessource, TNetDisponibilite, TNetDisponibiliteRessourceAvant7_0_0,
                      sizeof(TypeDisponibiliteStockeAvant7_0_0),
                      const char* NomTableProprietaire() const override { return "RESSOURCE"; }
                      const char* SuffixeSQL() const override { return "RESSOURCE"; }
                      void AvantModification(uint8_t genre, uint32_t numero, const void* xi) override;
                      void ApresModification(uint8_t genre, uint32_t numero) override;)

VT_CLASSE_GENRE_TABLE(TNetDisponibiliteCours, TNetDisponibilite, TNetDisponibiliteCoursAvant7_0_0,
                      sizeof(TypeDisponibiliteStockeAvant7_0_0),
                      const char* NomTableProprietaire() const override { return "COURS"; }
                      const char* SuffixeSQL() const override { return "COURS"; }
                      void Vider() override;
                      void ApresModification(uint8_t genre, uint32_t numero) override;)

VT_CLASSE_VERIFICATEUR(TVerificateurCoursDeDisponibiliteCours, TVerificationArticleCorrectionSuppression)

TNetDisponibiliteRessource* DeclarerTableDisponibilitesRessource(TNetBase* base, const TypeVersion& version);
TNetDisponibiliteCours* DeclarerTableDisponibilitesCours(TNetBase* base, const TypeVersion& version);

// ---- Walkers ------------------------------------------------------------------------------

// The records of the owner from genre `depuis` on, in index order (an
// owner's records by genre), each to suivre(record, number) while it answers
// true; moves no cursor. What every walk of an owner's records is made of.
template <class F>
void ParcourirDisponibilitesProprietaire(void* xiDisponibilites, uint32_t proprietaire, uint8_t depuis, F&& suivre) {
  TypeDisponibiliteXi cle{};
  cle.Article = proprietaire;
  cle.Genre = depuis;
  TypeCurseurXi curseur;
  XiCurseurChercher(curseur, xiDisponibilites, IndexDisponibiliteProprietaire, &cle);
  TypeDisponibiliteXi d;
  while (XiCurseurSuivantLire(curseur, &d) && d.Article == proprietaire && suivre(d, curseur.article)) {
  }
}

// Calls the routine (which reads the record through the handle) for each
// record of the owner of that genre whose weeks meet the domain (every one
// with toutesSemaines), in index order, until it answers true; the owner's
// and the table's current records are read back after each call and at the
// end. Answers the routine's last answer.
using TRoutineDisponibilite = std::function<bool()>;
bool ParcourirDisponibilites(void* xiDisponibilites, uint32_t proprietaire, uint8_t genre, bool toutesSemaines,
                             uint64_t domaine, const TRoutineDisponibilite& routine);
// On the current resource of the resource table.
bool ParcourirDisponibilitesDeLaRessource(const TRoutineDisponibilite& routine, uint8_t genre, bool toutesSemaines,
                                          uint64_t domaine);
// On the father of the current course of the course table.
bool ParcourirDisponibilitesDuCours(const TRoutineDisponibilite& routine, uint8_t genre, bool toutesSemaines,
                                    uint64_t domaine);
// The record numbers of the owner (wishes first) whose weeks meet the domain.
TCardinalDynArray DisponibilitesSurDomaine(void* xiDisponibilites, uint32_t proprietaire, uint64_t domaine);
TCardinalDynArray DisponibilitesDeLaRessourceSurDomaine(uint32_t ressource, uint64_t domaine);
TCardinalDynArray DisponibilitesDuCoursSurDomaine(uint32_t cours, uint64_t domaine);

VT_ROUTINES_POSITION(DisponibiliteRessource)
VT_ROUTINES_POSITION(DisponibiliteCours)

// What the grid screens show when the mouse goes down on a place.
inline bool AfficherDisponibiliteALaPlace = false;
inline uint64_t DomaineDisponibiliteALaPlace = 0;
inline uint32_t PlaceDisponibiliteALaPlace = 0;
void CalculerDisponibiliteALaPlace(uint32_t place);

// Joins both tables to the product base.
void EnregistrerTablesDisponibilites();

}  // namespace vt
