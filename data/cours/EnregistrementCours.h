#pragma once
// The course record as every layer reads it: its enumerations, the stored
// record of the current format and of the two older ones, and the memory
// record held in the course table's store (references as article numbers,
// with the view flags, working zones and local-course mark that exist in
// memory only). The course table itself is the timetable domain's.

#include <cstddef>
#include <cstdint>

#include "base/users/Utilisateurs.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/LoginCrypte.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {

// ---- Enumerations held in the record (one byte each) --------------------------------

// The kinds of a course family (PARENTECOURS).
enum class TypeParenteCours : uint8_t { CoursPere, CoursFils, CoursSimple };
enum class TypeFractionnement : uint8_t { NonFractionnable, SansSuperposition, Superposable };
enum class TypeCompactabilite : uint8_t { NonIdentique, NonCompactable, NonEvaluable };
enum class TypeRaisonEchec : uint8_t {
  Indetermine,
  AucuneSolution,
  TropDIndisponibilites,
  PasAssezPlacesDisponibles,
  DebordementMHH,
  DebordementMHJ,
  DebordementMMH,
  DebordementMMJ,
  TropDeCoursMemeMatiere
};

// ---- Records ------------------------------------------------------------------------

#pragma pack(push, 1)

// A week set as the records hold it: 7 bytes of weeks and one byte that no
// week uses.
struct TypeDomaineCours {
  TypeDomaineHebdomadaire semaines;
  uint8_t reste = 0;
};
static_assert(sizeof(TypeDomaineCours) == 8);

// The stored record of the current format (from 6.0.99).
struct TypeCoursStocke {
  uint32_t ident;
  uint8_t parente;
  uint8_t etat;
  TypeDomaineCours domaineCours;
  TypeDomaineCours domainePotentiel;
  uint8_t coursMobile;
  uint8_t compactabilite;
  uint8_t fractionnement;
  uint32_t place;
  uint32_t duree;
  uint32_t nombreSemaines;
  uint32_t identMatiere;
  uint32_t identPonderation;
  uint32_t identPonderationT2;
  uint32_t identTypologie;
  uint32_t reserve53;
  uint32_t identRegroupement;
  uint8_t raisonEchec;
  int32_t couleur;
  uint8_t reserve66;
  uint8_t protection;
  TypeLoginCrypte proprietaire;
  uint32_t identMemo;
  uint32_t effectif;
  TypeLoginCrypte modificateur;
  double dateModif;
  uint32_t derniereModif;
  uint32_t identSite;
  uint8_t statusExportationVerdane;
  uint8_t respecterPauses;
};
static_assert(sizeof(TypeCoursStocke) == 166);
static_assert(offsetof(TypeCoursStocke, place) == 25 && offsetof(TypeCoursStocke, identRegroupement) == 57);
static_assert(offsetof(TypeCoursStocke, couleur) == 62 && offsetof(TypeCoursStocke, proprietaire) == 68);
static_assert(offsetof(TypeCoursStocke, modificateur) == 112 && offsetof(TypeCoursStocke, dateModif) == 148);
static_assert(offsetof(TypeCoursStocke, identSite) == 160 && offsetof(TypeCoursStocke, respecterPauses) == 165);

// The stored records of older files; references are file positions, the
// week sets 7 bytes, places and durations 16 bits, user names short strings
// of at most 3 characters. Files before 4.0.99:
struct TypeCoursStockeAvant4_0_99 {
  uint8_t parente;
  uint8_t etat;
  TypeDomaineHebdomadaire domaineCours;
  TypeDomaineHebdomadaire domainePotentiel;
  uint8_t nonLu16;
  uint8_t coursMobile;
  uint8_t compactabilite;
  uint8_t fractionnement;
  uint16_t place;
  uint16_t duree;
  uint16_t nombreSemaines;
  uint8_t nonLu26[2];
  uint32_t positionMatiere;
  uint32_t positionPonderation;
  uint32_t positionPonderationT2;
  int32_t positionTypologie;
  uint8_t nonLu44[4];
  uint32_t positionRegroupement;
  uint8_t nonLu52[17];
  int32_t couleur;
  uint8_t nonLu73;
  uint8_t protection;
  TypeChaineCourte3 proprietaire;
  uint32_t identMemo;
  uint32_t effectif;
  TypeChaineCourte3 modificateur;
  double dateModif;
  uint32_t derniereModif;
};
static_assert(sizeof(TypeCoursStockeAvant4_0_99) == 103);
static_assert(offsetof(TypeCoursStockeAvant4_0_99, positionMatiere) == 28);
static_assert(offsetof(TypeCoursStockeAvant4_0_99, couleur) == 69 && offsetof(TypeCoursStockeAvant4_0_99, identMemo) == 79);
static_assert(offsetof(TypeCoursStockeAvant4_0_99, derniereModif) == 99);

// Files from 4.0.99 to before 6.0.99.
struct TypeCoursStockeAvant7_0_0 {
  uint8_t parente;
  uint8_t etat;
  TypeDomaineHebdomadaire domaineCours;
  TypeDomaineHebdomadaire domainePotentiel;
  uint8_t coursMobile;
  uint8_t compactabilite;
  uint8_t fractionnement;
  uint16_t place;
  uint16_t duree;
  uint16_t nombreSemaines;
  uint8_t nonLu25[2];
  uint32_t positionMatiere;
  uint32_t positionPonderation;
  uint32_t positionPonderationT2;
  int32_t positionTypologie;
  uint8_t nonLu43[4];
  uint32_t positionRegroupement;
  uint8_t nonLu51[13];
  int32_t couleur;
  uint8_t nonLu68;
  uint8_t protection;
  TypeChaineCourte3 proprietaire;
  uint32_t identMemo;
  uint32_t effectif;
  TypeChaineCourte3 modificateur;
  double dateModif;
  uint32_t derniereModif;
  uint32_t identSite;
};
static_assert(sizeof(TypeCoursStockeAvant7_0_0) == 102);
static_assert(offsetof(TypeCoursStockeAvant7_0_0, positionMatiere) == 27);
static_assert(offsetof(TypeCoursStockeAvant7_0_0, couleur) == 64 && offsetof(TypeCoursStockeAvant7_0_0, identMemo) == 74);
static_assert(offsetof(TypeCoursStockeAvant7_0_0, derniereModif) == 94 && offsetof(TypeCoursStockeAvant7_0_0, identSite) == 98);

// The memory record, in the table's store.
struct TypeCoursXi {
  uint32_t position;  // of the stored record in the file read, 0 for a course created since
  uint32_t ident;
  uint8_t parente;
  uint8_t etat;
  TypeDomaineCours domaineCours;
  TypeDomaineCours domainePotentiel;
  // In the displayed period; in the current extraction; through the visibility filter.
  uint8_t periode;
  uint8_t extraction;
  uint8_t filtre;
  uint8_t coursMobile;
  uint8_t compactabilite;
  uint8_t fractionnement;
  uint32_t secondePlace;
  uint32_t place;
  uint32_t duree;
  uint32_t nombreSemaines;
  uint32_t matiere;
  uint32_t ponderation;
  uint32_t ponderationT2;
  uint32_t typologie;
  uint32_t regroupement;
  int32_t clesTri[5];      // written by the list sorting
  uint8_t travail[12];     // written by the placement search
  int32_t couleur;
  uint8_t drapeauxTravail;  // extraction and deployment of courses
  uint8_t protection;
  TypeReferenceUtilisateur proprietaire;
  uint32_t memo;
  uint32_t effectif;
  TypeReferenceUtilisateur modificateur;
  double dateModif;
  uint32_t derniereModif;
  uint8_t anomalies[5];
  uint32_t site;
  // A copy made by the placement engine for its own work, never stored.
  uint8_t coursLocal;
  uint32_t coursSource;
  uint8_t statusExportationVerdane;
  uint8_t respecterPauses;
};
#pragma pack(pop)
static_assert(sizeof(TypeCoursXi) == 222);
static_assert(offsetof(TypeCoursXi, ident) == 4 && offsetof(TypeCoursXi, domaineCours) == 10);
static_assert(offsetof(TypeCoursXi, periode) == 26 && offsetof(TypeCoursXi, secondePlace) == 32);
static_assert(offsetof(TypeCoursXi, place) == 36 && offsetof(TypeCoursXi, matiere) == 48);
static_assert(offsetof(TypeCoursXi, clesTri) == 68 && offsetof(TypeCoursXi, couleur) == 100);
static_assert(offsetof(TypeCoursXi, proprietaire) == 106 && offsetof(TypeCoursXi, memo) == 146);
static_assert(offsetof(TypeCoursXi, modificateur) == 154 && offsetof(TypeCoursXi, dateModif) == 194);
static_assert(offsetof(TypeCoursXi, anomalies) == 206 && offsetof(TypeCoursXi, site) == 211);
static_assert(offsetof(TypeCoursXi, coursLocal) == 215 && offsetof(TypeCoursXi, respecterPauses) == 221);

inline TypeParenteCours Parente(const TypeCoursXi& c) noexcept { return TypeParenteCours(c.parente); }
inline TypeEtatCours Etat(const TypeCoursXi& c) noexcept { return TypeEtatCours(c.etat); }
// Placed: locked or placed.
inline bool EstPlace(uint8_t etat) noexcept {
  return etat == uint8_t(TypeEtatCours::Impose) || etat == uint8_t(TypeEtatCours::Pose);
}

// The handle of the course table (its current record).
inline void* XiCours = nullptr;
inline TypeCoursXi& CoursCourant() { return *static_cast<TypeCoursXi*>(XiCours); }

}  // namespace vt
