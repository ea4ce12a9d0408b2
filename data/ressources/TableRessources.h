#pragma once
// The resource table: teachers, student groups, classes, TD groups, options
// and rooms in one table of the base ("RESSOURCE"). Each record carries its
// kind and a part that depends on it. The stored record (678 bytes) is the
// base file's and the journal's form; the memory record holds references as
// record numbers and keeps a few working totals that are never stored.
//
// The layers above give what this table needs of them through the port
// (TypePortRessources): configuration switches, the time grid when a base is
// read under a grid conversion, the defaults of other tables, the hooks of
// resource visibility and of the computed values, and the room-site change of
// the room service.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "data/commun/TableEntite.h"
#include "database/formats/NetXiVT.h"
#include "database/services/TypesNoyau.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/text/TypesValeurs.h"
#include "base/users/Utilisateurs.h"

namespace vt {

VT_TEXTE(SupRessource_RS_SalleSiteDifferent1, "La salle")
VT_TEXTE(SupRessource_RS_SalleSiteDifferent2, "n'a pas le même site que son groupe de salles")

inline constexpr uint32_t NombreGenresRessource = 6;

#pragma pack(push, 1)

// The stored record, byte for byte.
struct TypeRessourceStockee {
  uint32_t ident;
  TypeChaineCourte80 identifiant;
  TypeChaineCourte30 nom;
  TypeChaineCourte16 code;
  uint32_t identPartition;
  int32_t tauxOccupation;
  uint32_t effectifSaisi;
  uint32_t effectifCalcule;
  uint32_t famille;
  uint8_t estPublie;
  uint8_t horsEnseignement;
  uint32_t maxHeuresJour;
  uint32_t maxHeuresHebdo;
  uint8_t domaineModifie[8];
  TypeLoginCrypte proprietaire;
  TypeGenreRessource genre;
  int32_t quotiteService;
  int32_t quotiteT1;
  int32_t quotiteT1MaxHebdo;
  int32_t quotiteT1MaxCycle;
  int32_t quotiteT2;
  int32_t quotiteT3;
  int32_t nombreMoisDeTravail;
  int32_t quotiteMensuelle;
  TypeModeCalculHS modeCalculHS;
  uint32_t identCivilite;
  uint32_t identStatut;
  TypeChaineCourte30 motDePasse;
  TypeChaineCourte30 prenom;
  TypeChaineCourte50 email;
  TypeChaineCourte30 nomJF;
  TypeChaineCourte<60> adresse1;
  TypeChaineCourte<60> adresse2;
  TypeChaineCourte5 codePostal;
  uint32_t identLieu;
  TypeChaineCourte20 telephoneFixe;
  TypeChaineCourte20 telephonePortableIndicatif;
  TypeChaineCourte20 telephonePortableNumero;
  double infoNaissanceDate;
  uint32_t identCalendrier;
  uint32_t identCursus;
  uint8_t liensSelonEleves;
  uint32_t nombreSalles;
  TypeProtectionAcces protection;
  uint32_t identSite;
  TypeChaineCourte50 emailResponsable;
  int32_t joursParAnMaximum;
  int32_t joursParSemaineMaximum;
  int32_t demiJoursParSemaineMaximum;
  uint8_t avecReceptionSMS;
};
static_assert(sizeof(TypeRessourceStockee) == 678);
static_assert(offsetof(TypeRessourceStockee, identPartition) == 133);
static_assert(offsetof(TypeRessourceStockee, domaineModifie) == 163);
static_assert(offsetof(TypeRessourceStockee, genre) == 207);
static_assert(offsetof(TypeRessourceStockee, motDePasse) == 249);
static_assert(offsetof(TypeRessourceStockee, infoNaissanceDate) == 588);
static_assert(offsetof(TypeRessourceStockee, nombreSalles) == 605);
static_assert(offsetof(TypeRessourceStockee, emailResponsable) == 614);
static_assert(offsetof(TypeRessourceStockee, avecReceptionSMS) == 677);

// The kind-dependent zone of the memory record.
struct TypeZoneProfesseur {
  uint32_t civilite;  // record numbers
  uint32_t statut;
  int32_t quotiteService;  // hundredths of an hour
  int32_t quotiteT1;
  int32_t quotiteT1MaxHebdo;
  int32_t quotiteT1MaxCycle;
  int32_t quotiteT2;
  int32_t quotiteT3;
  int32_t nombreMoisDeTravail;
  int32_t quotiteMensuelle;
  TypeModeCalculHS modeCalculHS;
  // Working totals of the occupation computation: the service done, in
  // minutes, and a second one; never stored.
  int32_t serviceFait;
  int32_t totalProfesseur2;
};
struct TypeZoneGroupe {
  uint32_t calendrier;  // record numbers
  uint32_t cursus;
  uint8_t liensSelonEleves;
};
struct TypeZoneSalle {
  uint32_t nombreSalles;
  uint32_t protection;  // a TypeProtectionAcces held in a 32-bit word
  uint32_t site;        // record number
  // A TypeChaineCourte50 held as bytes, so that the zone stays a plain union.
  uint8_t emailResponsable[51];

  TypeChaineCourte50 EmailResponsable() const {
    TypeChaineCourte50 c;
    std::memcpy(&c, emailResponsable, sizeof c);
    return c;
  }
  void DefinirEmailResponsable(const TypeChaineCourte50& c) { std::memcpy(emailResponsable, &c, sizeof c); }
};

// The memory record of the store.
struct TypeRessourceXi {
  uint32_t position;
  uint32_t ident;
  TypeChaineCourte80 identifiant;
  TypeChaineCourte16 code;
  TypeChaineCourte30 nom;
  // The partition's IDENT, kept as an IDENT (not a record number).
  uint32_t identPartition;
  // Working totals of the occupation computation; never stored.
  uint32_t total1;
  uint32_t total2;
  uint32_t maxHeuresJour;  // places of the time grid
  uint32_t maxHeuresHebdo;
  uint32_t effectifSaisi;
  uint32_t effectifCalcule;
  uint8_t estPublie;
  uint8_t horsEnseignement;
  uint8_t domaineModifie[8];
  TypeReferenceUtilisateur proprietaire;
  TypeGenreRessource genre;
  union {
    TypeZoneProfesseur prof{};
    TypeZoneGroupe groupe;
    TypeZoneSalle salle;
  };
  TypeChaineCourte30 motDePasse;
  TypeChaineCourte30 prenom;
  TypeChaineCourte50 email;
  TypeChaineCourte30 nomJF;
  TypeChaineCourte<60> adresse1;
  TypeChaineCourte<60> adresse2;
  TypeChaineCourte5 codePostal;
  uint32_t lieu;  // record number
  TypeChaineCourte20 telephoneFixe;
  TypeChaineCourte20 telephonePortableIndicatif;
  TypeChaineCourte20 telephonePortableNumero;
  double infoNaissanceDate;
  int32_t joursParAnMaximum;
  int32_t joursParSemaineMaximum;
  int32_t demiJoursParSemaineMaximum;
  uint8_t avecReceptionSMS;

  TypeDomaineHebdomadaire Domaine() const;
  void DefinirDomaine(const TypeDomaineHebdomadaire& domaine);
};
static_assert(offsetof(TypeRessourceXi, ident) == 4);
static_assert(sizeof(TypeRessourceXi::prof) == 49 && sizeof(TypeRessourceXi::salle) == 63);

#pragma pack(pop)

// Index numbers of the store.
enum IndexRessource : int32_t {
  IR_Creation = 0,
  IR_Ident = 1,
  IR_Position = 2,
  IR_GenrePartitionNomPrenomCode = 3,
  IR_GenrePartitionCodeNom = 4,
  IR_GenrePrenomNom = 5,
  IR_GenreEmail = 6,
  IR_PartitionNom = 7,
  IR_Nom = 8,
  IR_GenreNom = 9,
  IR_GenreNomCodePartition = 10,
  IR_GenreIdent = 11,
  IR_GenreCode = 12,
  IR_Identifiant = 13,
  IR_GenreIdentifiant = 14,
  IR_Proprietaire = 15,
  IR_GenreEmailResponsable = 16,
};

// The current record of the table; nil until a base makes the table.
extern TypeRessourceXi* XiRessource;

// ---- What this table asks of other tables and of the layers above ----------

// The time grid of a base read under a grid conversion: places per hour of
// the current grid and of the file, places per day and per week of the
// current grid, working days of the week.
struct TypeGrilleConversion {
  uint32_t placesParHeure = 0;
  uint32_t placesParHeureFichier = 0;
  uint32_t placesParJour = 0;
  uint32_t placesParSemaine = 0;
  uint32_t joursOuvres = 0;
};

// The quotas that a teacher status gives a new teacher.
struct TypeQuotitesStatut {
  int32_t quotite = 0;  // the status's service quota
  int32_t t1 = 0;
  int32_t t1MaxHebdo = 0;
  int32_t t1MaxCycle = 0;
  int32_t t2Forfait = 0;
};

struct TypePortRessources {
  // Configuration switches of the base.
  std::function<bool()> GestionParEleves;
  std::function<bool()> GestionEffectifSaisi;
  std::function<std::string()> IndicatifSMSDefaut;
  // True while a base verification runs.
  std::function<bool()> VerificationEnCours;
  // Defaults of other tables (record numbers, 0 when none); empty entries
  // ask the civility and status tables.
  std::function<uint32_t()> CiviliteParDefaut;       // the civility whose short form is empty
  std::function<uint32_t()> StatutLePlusProche;      // the status nearest to 4887
  std::function<uint32_t()> StatutParDefaut;        // the status marked as default
  std::function<uint32_t()> SiteParDefaut;          // the base's default site
  std::function<bool(uint32_t statut, TypeQuotitesStatut&)> QuotitesStatut;
  // The T2 that the status table derives from a status and a T1.
  std::function<int32_t(uint32_t statut, int32_t t1)> T2DuStatut;
  // Teacher-status parameters: the default number of months.
  std::function<int32_t()> NbMoisParDefaut;
  // The user's preferences: headcount of a new class, capacity of a new room.
  std::function<uint32_t()> EffectifClasseParDefaut;
  std::function<uint32_t()> CapaciteSalleParDefaut;
  // The visibility entry of a resource (created, deleted) and the set of
  // resources whose computed values must be refreshed.
  std::function<void(uint32_t numero)> CreerVisibilite;
  std::function<void(uint32_t numero)> SupprimerVisibilite;
  std::function<void(uint32_t numero)> ValeursARafraichir;
  // The room service's change of site (room, site record number).
  std::function<IPtr<IResultat>(uint32_t salle, uint32_t site)> ModifierSiteSalle;
  // The owner of a new resource: the logged-in user.
  std::function<TypeReferenceUtilisateur()> UtilisateurConnecte;
};
void InstallerPortRessources(TypePortRessources port);
const TypePortRessources& PortRessources();

// ---- The table ----------------------------------------------------------------

class TNetRessource : public TNetXiVT {
  VT_TABLE_XI(TNetRessource, TypeRessourceStockee, TypeRessourceXi, 16)
 public:
  using TNetXiVT::TNetXiVT;

  // The reader of a file of that version (first three numbers compared).
  static const TClasseNetXi& Table(const TypeVersion& version);

  void Vider() override;
  void ApresLecture() override;
  void AvantModification(uint8_t genre, uint32_t numero, const void* xi) override;
  void ApresModification(uint8_t genre, uint32_t numero) override;
  bool EstArticleParDefaut(const void* xi) override;
  bool NumeroEstArticleParDefaut(uint32_t numero) override;

  // One SQL row from a stored record.
  static void RemplirLigneDepuisStocke(TDictionnaireStructureChamp& ligne, const TypeRessourceStockee& s);

 protected:
  // A reference of another table of the base: the record number of an
  // IDENT, or of a file position (older layouts), following the rule given.
  struct TypeRegleReference {
    bool zeroManquant;   // 0 counts as missing
    uint32_t defaut;     // answered for a missing one when tolerant
    bool tolerant;       // else 0 and an error
  };
  uint32_t ReferenceDepuisIdent(std::string_view table, uint32_t ident, const TypeRegleReference& regle,
                                IPtr<IResultat>& erreur);
  uint32_t ReferenceDepuisPosition(std::string_view table, uint32_t position, const TypeRegleReference& regle,
                                   IPtr<IResultat>& erreur);
  uint32_t ReferenceVersIdent(std::string_view table, uint32_t numero, IPtr<IResultat>& erreur);
  // Rescales the hour limits when the base is read under a grid conversion.
  void AjusterSiConversionGrille(TypeRessourceXi& r);
};

// The readers of older layouts.
class TNetRessourceAncienne : public TNetRessource {
  VT_LECTEUR_ANCIEN(TNetRessourceAncienne, TNetRessource, Lecteur().disposition->taille)
  // Where each field lies in an older layout; -1 when it has none.
  struct TypeDisposition {
    uint32_t taille;
    int32_t ident, identifiant, nom, code, partition, effectifSaisi, effectifSaisiEleves, effectifCalcule,
        estPublie, horsEnseignement, maxHeuresJour, maxHeuresHebdo, domaine, proprietaire, genre;
    int32_t mot1, mot2, mot3;  // the three kind words of a teacher, group or room
    int32_t quotiteT1MaxCycle, modeCalculHS, civilite, statut, motDePasse, prenom, email, nomJF, adresse1,
        adresse2, codePostal, lieu, telephoneFixe, telephonePortableNumero, naissance;
    // The fifth layout's own places.
    int32_t calendrier, cursus, liensSelonEleves, nombreSalles, protection, site, emailResponsable, joursAn,
        joursSemaine, demiJours;
    bool domaine7;        // a 7-byte week set
    bool references7;     // references are IDENTs (else file positions)
  };
  // The conversion rules of one reader.
  struct TypeLecteur {
    const TypeDisposition* disposition;
    bool estPublieVrai;        // every resource published
    bool liensSelonElevesVrai; // every group linked by its students
    bool lieuErreur;           // a town not found is reported
    bool civiliteNomVide;      // the default civility for an empty name
    bool calendrierZeroDefaut; // position 0 gives article 1 too
    bool siteParDefaut;        // rooms take the base's default site
    bool siteDuMot3;           // the site IDENT is the third kind word
    bool ajusterGrille;
  };
  virtual const TypeLecteur& Lecteur() const = 0;
};

#define VT_LECTEUR_RESSOURCE(Nom)                                                                   \
  class Nom : public TNetRessourceAncienne {                                                        \
    VT_CLASSE(Nom, TNetRessourceAncienne)                                                           \
   public:                                                                                          \
    using TNetRessourceAncienne::TNetRessourceAncienne;                                             \
    const TypeLecteur& Lecteur() const override;                                                    \
  };
VT_LECTEUR_RESSOURCE(TNetRessourceAvant4_0_2)
VT_LECTEUR_RESSOURCE(TNetRessourceAvant4_0_5)
VT_LECTEUR_RESSOURCE(TNetRessourceAvant4_0_9)
VT_LECTEUR_RESSOURCE(TNetRessourceAvant4_0_99)
VT_LECTEUR_RESSOURCE(TNetRessourceAvant5_0_99)
VT_LECTEUR_RESSOURCE(TNetRessourceAvant7_0_0)
VT_LECTEUR_RESSOURCE(TNetRessourceAvant7_0_2)
#undef VT_LECTEUR_RESSOURCE

// A room of a room group whose site is not the group's.
VT_CLASSE_VERIFICATEUR_CORRIGEANT(TVerificateurSiteDeSalle, TVerificationArticle)

// ---- Routines ------------------------------------------------------------------

// Registers the table with the product base.
void EnregistrerTableRessources();
// The base's resource table (nil without one).
TNetRessource* TableRessources();

// The value's name; empty for a value out of range.
std::string TexteGenreRessource(uint8_t genre);
std::string TexteModeCalculHS(uint8_t mode);
std::string TexteProtectionAcces(uint8_t protection);

// Initial values of a new resource of that kind with that headcount.
void InitialiserRessource(TypeRessourceXi& r, TypeGenreRessource genre, uint32_t effectif);

// The current record is the first resource of that kind with an empty name.
bool ChercherRessourceParDefautDuGenre(TypeGenreRessource genre);
// The same with the cursor kept; 0 when none.
uint32_t NumeroRessourceParDefautDuGenre(TypeGenreRessource genre);
// The first resource of the kind in name order into the buffer (left as it
// was when the first record reached has another kind).
void LirePremiereRessourceDuGenre(TypeGenreRessource genre, TypeRessourceXi& tampon);
// Its record number; unchanged when none.
void NumeroPremiereRessourceDuGenre(TypeGenreRessource genre, uint32_t& numero);
// Every kind without a default article gets one, as internal processing.
void CreerRessourcesParDefaut();
void CreerRessourcesParDefaut(TNetRessource* table);
// Answers of this table to the reference tables' port: a teacher's status
// and own contribution; whether a resource refers to article n of that data
// object (CIVILITE, STATUTPROFESSEUR, LIEU, SITE, CALENDRIER, CURSUS).
bool LireProfesseurPourStatuts(uint32_t professeur, uint32_t& statut, int32_t& apport);
bool RessourceReferenceArticle(std::string_view reference, uint32_t numero);
// Rescales the hour limits from the file's places per hour to the grid's.
void AjusterLimitesSelonGrille(TypeRessourceXi& r, const TypeGrilleConversion& grille);

}  // namespace vt
