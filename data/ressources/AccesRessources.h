#pragma once
// How the rest of the program reads resources: the static classes TRessource,
// TSalle, TClasse and TGroupe answer questions about one resource given its
// record number; the routines below act on the current record (XiRessource),
// search it by key, list, walk and count resources, handle room groups and
// sites and compute a few figures.
//
// Walks of one kind visit every resource of that kind except its default
// article (the one with an empty code and name): they skip only what
// TRessource::EstRessourceParDefaut accepts, never "the first one", so that a
// base whose default article went missing loses no real resource from them.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "foundation/values/Indices.h"
#include "foundation/values/Liste.h"

namespace vt {

// What these routines ask of the course, student, family and status layers.
struct TypePortAccesRessources {
  // Whether a course relation of the resource leads to an existing course
  // (all weeks).
  std::function<bool(uint32_t ressource)> RessourceAvecCours;
  // Whether a room-reservation request names the resource.
  std::function<bool(uint32_t ressource)> RessourceReservee;
  // Whether the resource has a course in those weeks.
  std::function<bool(uint32_t ressource, const TypeDomaineHebdomadaire& semaines)> RessourceAvecCoursSurDomaine;
  // The course links of a room in weeks 1 to 52, and whether two placed
  // courses of it that are not father courses overlap.
  std::function<uint32_t(uint32_t salle)> NombreCoursDeLaSalle;
  std::function<bool(uint32_t salle)> ChevauchementCoursDeLaSalle;
  // The number of rooms a room group needs at once.
  std::function<uint32_t(uint32_t groupe)> SallesNecessairesDuGroupe;
  // The sub-families of the room family kind of an element.
  std::function<TCardinalDynArray(uint32_t salle)> SousFamillesDeLaSalle;
  // The resources of a student, in the order of the membership table.
  std::function<TCardinalDynArray(uint32_t eleve)> RessourcesDeLEleve;
  // The weeks of the user's preferences.
  std::function<TypeDomaineHebdomadaire()> SemainesPreferences;
  // The status table: the ratio of a status, and its flat T2.
  std::function<double(uint32_t statut)> RatioStatut;
  std::function<int32_t(uint32_t statut)> T2ForfaitStatut;
  // The user table: the name of a protected login.
  std::function<std::string(const TypeReferenceUtilisateur&)> NomUtilisateur;
  // The base marked modified.
  std::function<void()> SignalerModificationBase;
  // The placed courses of a resource that are not father courses in the
  // weeks given: for each, its day and its weeks (the course's, its
  // relation's and the given ones in common).
  std::function<void(uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                     const std::function<void(uint32_t jour, const TypeDomaineHebdomadaire&)>& visiter)>
      CoursPlacesDeLaRessource;
  // The courses of a room (weeks 1 to 52) without a site of their own, and
  // the course routine that refreshes them.
  std::function<TCardinalDynArray(uint32_t salle)> CoursSansSiteDeLaSalle;
  std::function<void(const TCardinalDynArray& cours)> ActualiserSiteDesCours;
};
void InstallerPortAccesRessources(TypePortAccesRessources port);
const TypePortAccesRessources& PortAccesRessources();

class TRessource : public TClasseNonInstanciable {
  VT_CLASSE(TRessource, TClasseNonInstanciable)
 public:
  // False and a zero-filled buffer when n is not a record of the table.
  static bool Lire(uint32_t n, TypeRessourceXi& r);
  static bool LireArticle(uint32_t n, TypeRessourceXi& r) { return Lire(n, r); }
  static bool Existe(uint32_t n);
  // A kind up to Salle with an empty code and an empty name (exact).
  static bool EstRessourceParDefaut(const TypeRessourceXi& r);
  static bool EstRessourceParDefautNumero(uint32_t n);
  static uint32_t RessourceDeReference(uint32_t n);
  // Professeur when n does not exist.
  static TypeGenreRessource Genre(uint32_t n);
  // Sorted by number.
  static void RessourcesDuGenre(TypeGenreRessource genre, TCardinalDynArray& ressources);
};

class TSalle : public TClasseNonInstanciable {
  VT_CLASSE(TSalle, TClasseNonInstanciable)
 public:
  static uint32_t GroupeDeLaSalle(uint32_t n);
  static bool EnregistrementEstGroupeDeSalles(const TypeRessourceXi& r);
  static bool EstGroupeDeSalles(uint32_t n);
  static uint32_t NombreSalles(uint32_t n);
  static void SallesDuGroupe(uint32_t n, TCardinalDynArray& salles);
  static void SallesCorrespondantes(uint32_t site, uint32_t capacite, const TCardinalDynArray& sousFamilles,
                                    TCardinalDynArray& salles);
  static bool SallesCorrespondent(const TCardinalDynArray& salles, uint32_t site, uint32_t capacite,
                                  const TCardinalDynArray& sousFamilles);
};

class TClasse : public TClasseNonInstanciable {
  VT_CLASSE(TClasse, TClasseNonInstanciable)
 public:
  static void TDEtOptionsDeLaClasse(uint32_t n, TCardinalDynArray& parties);
};

class TGroupe : public TClasseNonInstanciable {
  VT_CLASSE(TGroupe, TClasseNonInstanciable)
 public:
  static void ComposantesDuGroupe(uint32_t n, TCardinalDynArray& composantes);
};

// ---- Cursor and searches --------------------------------------------------------------

VT_ROUTINES_POSITION(Ressource)
void PositionnerSurPremiereRessourceDuGenre(TypeGenreRessource genre);
// Each makes the resource current on an exact match, else reloads the former one.
bool ChercherRessource(TypeGenreRessource genre, const std::string& code, const std::string& nom,
                       const std::string& prenom);
bool ChercherRessourceParCode(TypeGenreRessource genre, const std::string& code, const std::string& nom);
bool ChercherRessourceParNomPrenom(TypeGenreRessource genre, const std::string& nom, const std::string& prenom);
bool ChercherRessourceDeLaPartition(TypeGenreRessource genre, const std::string& code, const std::string& nom,
                                    uint32_t identPartition);
bool ChercherRessourceParIdentifiant(TypeGenreRessource genre, const std::string& identifiant);
uint32_t NumeroRessourceParIdentifiant(TypeGenreRessource genre, const std::string& identifiant);
bool IdentifiantLibrePourClasses(const std::string& identifiant);
TypeGenreRessource GenreRessource(uint32_t n);
// A room's capacity (its entered head count); 0 for any other resource.
uint32_t CapaciteRessource(uint32_t n);
uint32_t SiteDeLaSalleCourante();
uint32_t SiteDeLaSalle(uint32_t n);

// ---- Lists (each empties its output first) ----------------------------------------------

uint32_t RessourcesDuCalendrier(uint32_t calendrier, TCardinalDynArray& ressources);
uint32_t ProfesseursDeLaCivilite(uint32_t civilite, TCardinalDynArray& ressources);
uint32_t RessourcesDuCursus(uint32_t cursus, TCardinalDynArray& ressources);
uint32_t SallesDuSite(uint32_t site, TCardinalDynArray& ressources);
uint32_t ProfesseursDuStatut(uint32_t statut, TCardinalDynArray& ressources);
uint32_t RessourcesDeLEleve(uint32_t eleve, TCardinalDynArray& ressources);
void RessourcesDeLaPartition(uint32_t identPartition, TCardinalDynArray& ressources);
uint32_t PartiesDeLaClasse(TypeGenreRessource genre, uint32_t classe, TCardinalDynArray& parties);
uint32_t TDDeLaClasse(uint32_t classe, TCardinalDynArray& parties);
uint32_t OptionsDeLaClasse(uint32_t classe, TCardinalDynArray& parties);
uint32_t OptionDeLaClasseParNomEtCode(uint32_t classe, const std::string& nom, const std::string& code);
uint32_t RessourcesDuGenreHorsDefaut(TypeGenreRessource genre, TCardinalDynArray& ressources);
void ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource genre, TCardinalDynArray& ressources);

// ---- Walkers (the callback reads XiRessource; true stops) -----------------------------------

bool ParcourirRessources(const TAppelParcours& appel);
bool ParcourirRessourcesDuGenre(TypeGenreRessource genre, const TAppelParcours& appel);
bool ParcourirPartiesDeLaClasse(TypeGenreRessource genre, uint32_t classe, const TAppelParcours& appel);
bool ParcourirOptionsDeLaClasse(uint32_t classe, const TAppelParcours& appel);
bool ParcourirTDDeLaClasse(uint32_t classe, const TAppelParcours& appel);
bool ParcourirTDDeLaRessourceCourante(const TAppelParcours& appel);
bool ParcourirProfesseursDeLaCivilite(uint32_t civilite, const TAppelParcours& appel);
bool ParcourirProfesseursDuStatut(uint32_t statut, const TAppelParcours& appel);
bool ParcourirRessourcesDuCalendrier(uint32_t calendrier, const TAppelParcours& appel);
bool ParcourirClassesDuCursus(uint32_t cursus, const TAppelParcours& appel);
bool ParcourirProfesseursDuLieu(uint32_t lieu, const TAppelParcours& appel);
bool ParcourirRessourcesFiltrees(const std::function<bool(const TypeRessourceXi&)>& filtre,
                                 const TAppelParcours& appel);
bool EstSalleDuSite(const TypeRessourceXi& r, uint32_t site);
bool ParcourirRessourcesParNomEtCode(TypeGenreRessource genre, const std::string& code, const std::string& nom,
                                     const TAppelParcours& appel);
bool ParcourirRessourcesParNomEtPrenom(TypeGenreRessource genre, const std::string& nom, const std::string& prenom,
                                       const TAppelParcours& appel);

// ---- Counts ----------------------------------------------------------------------------------

uint32_t CompterRessourcesDuGenre(TypeGenreRessource genre);
uint32_t CompterRessourcesParNomEtCode(TypeGenreRessource genre, const std::string& code, const std::string& nom);
uint32_t CompterRessourcesParNomEtPrenom(TypeGenreRessource genre, const std::string& nom, const std::string& prenom);
uint32_t CompterHomonymes(TypeGenreRessource genre, const std::string& nom);

// ---- Accessors of the current record ------------------------------------------------------------

uint32_t EffectifDeLaRessource(const TypeRessourceXi& r);
uint32_t EffectifRessourceCourante();
uint32_t EffectifRessource(uint32_t n);
bool EstPublieRessourceCourante();
bool AvecReceptionSMSRessourceCourante();
bool EstTDOuOptionCourant();
bool EstSalleSimpleCourante();
bool EstSalleDUnGroupeCourante();
bool EstSalleDUnGroupe(uint32_t n);
bool RessourceCouranteUtilisee();
bool RessourceUtilisee(uint32_t n);
bool RessourceAvecLienObligatoire(uint32_t n);
bool RessourceCouranteAvecLienObligatoire();
double RatioStatutProfesseurCourant();
uint32_t RangDansLaPartitionCourant();
double HeuresSupplementairesCourantes();
// A teacher's gap between his contribution and his occupation, in hundredths
// of an hour, over the weeks of the preferences.
double HeuresSupplementaires(const TypeRessourceXi& r);
bool EstProprietaireRessourceCourante(const TypeReferenceUtilisateur& utilisateur);
std::string NomProprietaireRessourceCourante();

// ---- Callbacks for the walkers (each answers false, so that the walk goes on) ----

// The current record number added to (or looked for in) an index set.
TAppelParcours AjouterNumeroCourant(TypeIndices& indices);
// Answers whether the current number is in the set: a walk stops on the first one.
TAppelParcours ChercherNumeroCourant(const TypeIndices& indices);
TAppelParcours AjouterAEnsemble(TEnsembleCardinal& ensemble);
TAppelParcours AjouterATableauIndices(TCardinalDynArray& tableau);
// The current record's place in index 3 (display order) added or removed;
// its place in index 8 (name order) added.
TAppelParcours AjouterRangCourant(TypeIndices& indices);
TAppelParcours EnleverRangCourant(TypeIndices& indices);
TAppelParcours AjouterRangNomCourant(TypeIndices& indices);
// The number added when the kind is a class, TD group or option; a group.
TAppelParcours AjouterSiClasse(TypeIndices& indices);
TAppelParcours AjouterSiGroupe(TypeIndices& indices);

// ---- Further routines -------------------------------------------------------------------------------

// Whether the number of rooms of n may become k: the code of the situation.
int32_t ControleNombreSalles(uint32_t n, uint32_t k);
bool SalleCorrespond(uint32_t salle, uint32_t site, uint32_t capacite, const TCardinalDynArray& sousFamilles);
void AffecterSiteParDefautAuxSalles();
void InverserLiensObligatoires(uint32_t n);
void EquilibrerQuotitesCFA();
using TypePresenceParJour = std::array<TypeDomaineHebdomadaire, 7>;
TypePresenceParJour PresenceParJourCourante();
uint32_t NombreJoursDePresenceCourant();
bool RessourceAvecCoursSurDomaine(uint32_t n, const TypeDomaineHebdomadaire& semaines);
void MettreAJourSiteDesCoursDeLaSalle(uint32_t salle);

}  // namespace vt
