#pragma once
// The resources a booking request asks for: the table
// "DEMRESERVATIONRESSOURCE", one row per requested resource with what became
// of it (free or in conflict when asked for, room assigned at validation),
// and the routines that read it. The request service writes the rows; the
// screens and the resource table's use test only read them.

#include <cstdint>
#include <string>

#include "data/commun/TableEntite.h"
#include "data/commun/TablesLiens.h"
#include "database/services/TypesNoyau.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/object/Ensemble.h"
#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

VT_TEXTE(SupDemandeReservationRessource_RS_Ressource, "NumeroRessource incorrect")

// The state of a requested resource (one byte).
enum class TypeEtatRessourceDemande : uint8_t { erd_InitialLibre, erd_InitialProblemes, erd_Affectes };
using TypeEnsembleEtatsRessourceDemande = TEnsemble<TypeEtatRessourceDemande, 8>;

inline constexpr TypeEnsembleEtatsRessourceDemande EtatsRessourcesDemandees{
    TypeEtatRessourceDemande::erd_InitialLibre, TypeEtatRessourceDemande::erd_InitialProblemes};
inline constexpr TypeEnsembleEtatsRessourceDemande EtatsRessourcesAffectees{TypeEtatRessourceDemande::erd_Affectes};
inline constexpr TypeEnsembleEtatsRessourceDemande TousEtatsRessourceDemande{
    TypeEtatRessourceDemande::erd_InitialLibre, TypeEtatRessourceDemande::erd_InitialProblemes,
    TypeEtatRessourceDemande::erd_Affectes};
inline constexpr TypeListeGenreRessource TousGenresRessource{
    TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
    TypeGenreRessource::TD,         TypeGenreRessource::Option, TypeGenreRessource::Salle};

#pragma pack(push, 1)
struct TypeDemandeReservationRessourceStocke {
  uint32_t Zero;
  uint32_t Ident;
  uint32_t IdentDemandeReservation;
  uint32_t IdentRessource;
  uint8_t Etat;
};
struct TypeDemandeReservationRessourceXi {
  uint32_t Position;
  uint32_t Ident;
  uint32_t Demande;  // record numbers
  uint32_t Ressource;
  uint8_t Etat;
};
#pragma pack(pop)
static_assert(sizeof(TypeDemandeReservationRessourceStocke) == 17 && sizeof(TypeDemandeReservationRessourceXi) == 17);

// Index 3: request (a request's rows are walked through it); index 4: resource.
enum : int32_t { IDRR_Demande = 3, IDRR_Ressource = 4 };

// A row whose request or resource is gone is deleted by the base verification.
// The registration also answers the resource table's use test: a resource a
// request still names is in use.
VT_LIEN_DEPUIS_7_0_0(DemandeReservationRessource, TVerificateurDemandeDeDemandeRessource,
                     TVerificateurRessourceDeDemandeRessource)

void ViderDemandeReservationRessource(TypeDemandeReservationRessourceXi& ligne);
// "erd_InitialLibre", "erd_InitialProblemes", "erd_Affectes"; empty out of range.
std::string NomEtatRessourceDemande(uint8_t etat);

class TDemandeReservationRessource : public TClasseNonInstanciable {
  VT_CLASSE(TDemandeReservationRessource, TClasseNonInstanciable)
 public:
  using TE = TypeEnsembleEtatsRessourceDemande;
  // Zero-filled when absent.
  static bool Lire(uint32_t n, TypeDemandeReservationRessourceXi& ligne);
  // Every row of the request, ascending, whatever its resource and state.
  static void LignesDeLaDemande(uint32_t demande, TCardinalDynArray& numeros);
  // The request's rows whose resource is of one of `genres` and whose state is
  // one of `etats`, ascending: as row numbers, or as resource numbers (each
  // once). A row whose resource is gone matches no kind.
  static void ListerArticlesDemande(uint32_t demande, TypeListeGenreRessource genres, TE etats,
                                    TCardinalDynArray& numeros);
  static void ListerRessourcesDemande(uint32_t demande, TypeListeGenreRessource genres, TE etats,
                                      TCardinalDynArray& numeros);
  // Whether one of the requests has a row that matches; false for none.
  static bool DemandesOntRessources(const TCardinalDynArray& demandes, TypeListeGenreRessource genres, TE etats);
  static bool EstRessourceDemandee(uint32_t ressource);
};

}  // namespace vt
