/*
 * Links booking requests to the sub-families they are filed under and reads the links back through
 * two indexes: request then sub-family for the listings, sub-family alone for the use test. Shared
 * macros produce the conversions and the checks from the two references named here. The read
 * routines all go through the global XiDemandeReservationFamille, whose address registration hands
 * over with the table's class.
 */
#include "data/reservations/SupDemandeReservationFamille.h"

#include <algorithm>
#include <cstring>

#include "base/product/RegistresProduit.h"
#include "data/commun/CorpsLiens.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/PortsTables.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "database/bases/NetBase.h"
#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"

namespace vt {

void TNetDemandeReservationFamille::DeclarerIndex() {
  auto& l = *static_cast<TypeDemandeReservationFamilleXi*>(Xi());
  // The order of the two fields matters: with the request first, one request's links lie together
  // and come out by sub-family, which SousFamillesDeLaDemande relies on instead of sorting.
  DeclarerIndexChamps(Xi(), IDRF_DemandeSousFamille, true, {ChampCardinal(l.Demande), ChampCardinal(l.SousFamille)});
  // The sub-family comes second in the pair above, so finding a sub-family without knowing the
  // request needs this index of its own.
  DeclarerIndexChamps(Xi(), IDRF_SousFamille, false, {ChampCardinal(l.SousFamille)});
}

VT_VIDER_AVEC_VERIFICATEURS(TNetDemandeReservationFamille, TNetXiVT,
                            TVerificateurDemandeDeDemandeFamille, TVerificateurSousFamilleDeDemandeFamille)

VT_LIEN_DEUX_REFERENCES(DemandeReservationFamille, LienVersXi, XiVersLien,
                        "VLT_DEMANDERESERVATIONFAMILLE", "PK_VLT_DEMRESFAMILLE", "IX_VLT_DEMRESFAMILLE",
                        (IdentDemandeReservation, Demande, "DEMRESERVATION", "IDENTDEMANDERESERVATION", "FK_DEMRESFAMILLEDEMRES"),
                        (IdentSousFamille, SousFamille, "SOUSFAMILLE", "IDENTSOUSFAMILLE", "FK_DEMRESFAMILLESOUSFAMILLE"))

VT_VERIFIER_LIEN(TVerificateurDemandeDeDemandeFamille, TNetDemandeReservationFamille,
                 &TypeDemandeReservationFamilleXi::Demande, "DEMRESERVATION", SupDemandeReservationFamille_RS_Demande)

VT_VERIFIER_LIEN(TVerificateurSousFamilleDeDemandeFamille, TNetDemandeReservationFamille,
                 &TypeDemandeReservationFamilleXi::SousFamille, "SOUSFAMILLE",
                 SupDemandeReservationFamille_RS_SousFamille)

void EnregistrerTableDemandeReservationFamille() {
  EnregistrerClasseTable("DEMRESERVATIONFAMILLE", TNetDemandeReservationFamille::ReferenceClasse(),
                         &XiDemandeReservationFamille);
  // The sub-family table refuses to delete a sub-family a request is filed under.
  EnregistrerReferencant("DEMRESERVATIONFAMILLE", [](std::string_view reference, uint32_t numero) {
    // For a reference to any other table the answer is false without a lookup, so this table holds
    // back no deletion but that of a sub-family.
    return reference == "SOUSFAMILLE" && TDemandeReservationFamille::SousFamilleUtilisee(numero);
  });
}

void InitialiserDemandeReservationFamille(TypeDemandeReservationFamilleXi& lien) { lien = {}; }

bool TDemandeReservationFamille::Lire(uint32_t n, TypeDemandeReservationFamilleXi& lien) {
  return LireEnregistrement(XiDemandeReservationFamille, n, &lien, sizeof lien);
}

void TDemandeReservationFamille::LiensDeLaDemande(uint32_t demande, TCardinalDynArray& liens) {
  liens.clear();
  // The walk yields links by sub-family, not by record number, hence the sort below. If record 1
  // files request 7 under sub-family 9 and record 2 files it under 4, the walk gives 2, 1 and the
  // caller receives 1, 2.
  ParcourirLiensDe(XiDemandeReservationFamille, IDRF_DemandeSousFamille, &TypeDemandeReservationFamilleXi::Demande,
                   demande, [&](uint32_t n, const TypeDemandeReservationFamilleXi&) { liens.push_back(n); });
  std::sort(liens.begin(), liens.end());
}

void TDemandeReservationFamille::SousFamillesDeLaDemande(uint32_t demande, TCardinalDynArray& sousFamilles) {
  sousFamilles.clear();
  // Index 3 gives them in ascending order, each once.
  ParcourirLiensDe(XiDemandeReservationFamille, IDRF_DemandeSousFamille, &TypeDemandeReservationFamilleXi::Demande,
                   demande, [&](uint32_t, const TypeDemandeReservationFamilleXi& l) {
                     sousFamilles.push_back(l.SousFamille);
                   });
}

bool TDemandeReservationFamille::SousFamilleUtilisee(uint32_t sousFamille) {
  return ValeurNommee(XiDemandeReservationFamille, IDRF_SousFamille, &TypeDemandeReservationFamilleXi::SousFamille,
                      sousFamille);
}

}  // namespace vt
