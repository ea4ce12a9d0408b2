#pragma once
// Booking requests filed under sub-families: the table
// "DEMRESERVATIONFAMILLE" (one link per request and sub-family) and the
// routines that read it.

#include <cstdint>

#include "data/commun/TableEntite.h"
#include "data/commun/TablesLiens.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

VT_TEXTE(SupDemandeReservationFamille_RS_Demande, "NumeroDemandeFamille incorrect")
VT_TEXTE(SupDemandeReservationFamille_RS_SousFamille, "NumeroSousFamille incorrect")

#pragma pack(push, 1)
struct TypeDemandeReservationFamilleStocke {
  uint32_t Zero;
  uint32_t Ident;
  uint32_t IdentDemandeReservation;
  uint32_t IdentSousFamille;
};
struct TypeDemandeReservationFamilleXi {
  uint32_t Position;
  uint32_t Ident;
  uint32_t Demande;      // record numbers
  uint32_t SousFamille;
};
#pragma pack(pop)
static_assert(sizeof(TypeDemandeReservationFamilleStocke) == 16 && sizeof(TypeDemandeReservationFamilleXi) == 16);

enum : int32_t { IDRF_DemandeSousFamille = 3, IDRF_SousFamille = 4 };

VT_LIEN_DEPUIS_7_0_0(DemandeReservationFamille, TVerificateurDemandeDeDemandeFamille,
                     TVerificateurSousFamilleDeDemandeFamille)

void InitialiserDemandeReservationFamille(TypeDemandeReservationFamilleXi& lien);

class TDemandeReservationFamille : public TClasseNonInstanciable {
  VT_CLASSE(TDemandeReservationFamille, TClasseNonInstanciable)
 public:
  // Zero-filled when absent.
  static bool Lire(uint32_t n, TypeDemandeReservationFamilleXi& lien);
  // The request's links, ascending.
  static void LiensDeLaDemande(uint32_t demande, TCardinalDynArray& liens);
  // The sub-families the request is filed under, ascending, each once.
  static void SousFamillesDeLaDemande(uint32_t demande, TCardinalDynArray& sousFamilles);
  static bool SousFamilleUtilisee(uint32_t sousFamille);
};

}  // namespace vt
