#pragma once
// Booking requests and their recipients. A requesting resource asks for a
// duration at a place of the week grid over a set of weeks; the request is
// addressed to users and groups, who validate or refuse it
// ("DEMRESERVATION", ".RSA"; "DEMRESERVATIONDESTINATAIRE", ".RSD").

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "data/commun/TableEntite.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/text/LoginCrypte.h"
#include "foundation/text/Textes.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {

VT_TEXTE(SupDemandeReservation_RS_NumeroRessourceDemandeurIncorrect, "NumeroRessourceDemandeur incorrect")
VT_TEXTE(SupDemandeReservation_RS_NumeroCoursIncorrect, "NumeroCours incorrect")
VT_TEXTE(SupDemandeReservation_RS_NumeroDemandeReservationIncorrect, "NumeroDemandeReservation incorrect")

enum class TypeEtatDemandeReservation : uint8_t { tdrDemandeAttente, tdrDemandeAnnulee, tdrDemandeValidee, tdrDemandeRefusee };
enum class TypeEtatLorsDemande : uint8_t { eld_Libre, eld_Problemes };
// Bit n for value n.
using TypeEnsembleEtats = uint8_t;

// The fields both records hold alike after the site: the place, the states
// and dates of the request and of its answer, who answered.
#define VT_CHAMPS_DEMANDE_ETATS_       \
  uint32_t Place;                      \
  uint8_t EtatLorsDemande;             \
  double DateDemande;                  \
  uint8_t EtatDemande;                 \
  double DateReponse;                  \
  TypeLoginCrypte UtilisateurReponse;

#pragma pack(push, 1)
struct TypeDemandeReservationStocke {
  uint32_t Zero;
  uint32_t Ident;
  uint32_t IdentRessourceDemandeur;
  uint32_t DureeDemande;
  uint64_t DomaineDemande;
  uint32_t IdentTypologie;
  uint32_t IdentMatiere;
  uint32_t Effectif;
  uint32_t IdentSite;
  VT_CHAMPS_DEMANDE_ETATS_
  uint32_t IdentCours;
};
static_assert(sizeof(TypeDemandeReservationStocke) == 102);

struct TypeDemandeReservationXi {
  uint32_t Position;
  uint32_t Ident;
  uint32_t Demandeur;  // record numbers from here on
  uint32_t DureeDemande;
  uint64_t DomaineDemande;
  uint32_t Typologie;
  uint32_t Matiere;
  uint32_t Effectif;
  uint32_t Site;
  VT_CHAMPS_DEMANDE_ETATS_
  uint32_t Cours;
  uint8_t Extrait;  // in memory only
};

struct TypeDestinataireStocke {
  uint32_t Zero;
  uint32_t Ident;
  uint32_t IdentDemande;
  TypeAdministreTransfert Administre;
};
static_assert(sizeof(TypeDestinataireStocke) == 49);

struct TypeDestinataireXi {
  uint32_t Position;
  uint32_t Ident;
  uint32_t Demande;
  TypeAdministre Administre;
};
#pragma pack(pop)

extern void* XiDemandeReservation;
extern void* XiDemandeReservationDestinataire;

class TNetDemandeReservation : public TNetXiVT {
  VT_TABLE_XI(TNetDemandeReservation, TypeDemandeReservationStocke, TypeDemandeReservationXi, 6)
  VT_TABLE_XI_SANS_LECTEUR
  void Vider() override;
  TNetXi* TableDe(const char* nom) const;
};

class TNetDemandeReservationDestinataire : public TNetXiVT {
  VT_TABLE_XI_SANS_SQL(TNetDemandeReservationDestinataire, TypeDestinataireStocke, TypeDestinataireXi, 4)
  VT_TABLE_XI_SANS_LECTEUR
  void Vider() override;
};

VT_CLASSE_VERIFICATEUR(TVerificateurRessourceDemandeurDeDemandeReservation, TVerificationArticleCorrectionSuppression)
class TVerificateurCoursDeDemandeReservation : public TVerificationArticleCorrectionModification {
  VT_VERIFICATEUR(TVerificateurCoursDeDemandeReservation, TVerificationArticleCorrectionModification)
  void CorrigerArticle(void* xi) override;
};
VT_CLASSE_VERIFICATEUR(TVerificateurDemandeDeDemandeDestinataire, TVerificationArticleCorrectionSuppression)

void EnregistrerTablesDemandesReservation();

// A request moved onto the current grid from the grid the base is converted
// from (duration and place); a request without place keeps none.
void AdapterDemandeALaGrille(TypeDemandeReservationXi& demande);

void InitialiserDemandeReservation(TypeDemandeReservationXi& demande);
bool LireDemandeReservation(uint32_t numero, TypeDemandeReservationXi& demande);
bool ExisteDemandeReservation(uint32_t numero);
inline constexpr uint32_t PlaceAucune = 0xFFFFFFFF;
inline bool EstPlacee(const TypeDemandeReservationXi& d) { return d.Place != PlaceAucune; }
// Lists are sorted without duplicates.
std::vector<uint32_t> ListerDemandesSelonExtraction(uint8_t extrait, TypeEnsembleEtats etats, uint64_t semaines);
std::vector<uint32_t> ListerDemandesDuDomaine(TypeEnsembleEtats etats, uint64_t semaines);
std::vector<uint32_t> ListerDemandesEchues(TypeEnsembleEtats etats, uint64_t semaines, double date);
std::vector<uint32_t> ListerDemandesDesDestinataires(const std::vector<TypeAdministre>& items, uint8_t extrait,
                                                     TypeEnsembleEtats etats, uint64_t semaines, double date);
// The date of the weekday of the request's place in the last of its weeks.
double DernierJourDemande(const TypeDemandeReservationXi& demande);
bool PeutRepondre(uint32_t demande, const TypeLoginCrypte& login);
bool PeutRepondreAUneDemande(const std::vector<uint32_t>& demandes, const TypeLoginCrypte& login);
// In memory only (no modification command).
void ModifierExtraction(uint32_t demande, uint8_t valeur);
void ModifierExtractionTableau(const std::vector<uint32_t>& demandes, uint8_t valeur);
// Recipients derived from the requested rooms, and from the requester (its
// owner's group, else the first administration group); the sets receive the
// names. Answer whether either set holds a name.
bool DestinatairesDesSalles(const std::vector<uint32_t>& ressources, std::set<std::string>& groupes,
                            std::set<std::string>& utilisateurs);
bool DestinatairesDuDemandeur(uint32_t demandeur, std::set<std::string>& groupes, std::set<std::string>& utilisateurs);
uint32_t NombreDemandesEnAttente(const std::vector<uint32_t>& demandes, bool toutes, bool sansCours);
std::vector<uint32_t> ListerCoursDesDemandes(const std::vector<uint32_t>& demandes);
uint32_t CoursDeLaDemande(uint32_t demande);
// The request whose course is that one; 0 when none (or for course 0).
uint32_t DemandeDuCours(uint32_t cours);
int32_t PremiereSemaineDemande(uint32_t demande);
std::vector<uint32_t> ListerDemandeurs(const std::vector<uint32_t>& demandes);
bool ExisteAvecMatiere(uint32_t matiere);
std::string TexteEtatLorsDemande(uint8_t valeur);
std::string TexteEtatDemande(uint8_t valeur);

// Recipients.
std::vector<uint32_t> ListerDestinatairesDeLaDemande(uint32_t demande, uint8_t genres);
std::vector<uint32_t> ListerDemandesDuDestinataire(const TypeAdministre& item);
std::vector<std::string> ListerNomsDestinataires(uint32_t demande, uint8_t genres);
uint32_t NumeroDestinataire(uint32_t demande, const TypeAdministre& item);

// The numbers sorted, each once: the order the lists of this folder are answered in.
void TrierSansDoublons(std::vector<uint32_t>& numeros);

}  // namespace vt
