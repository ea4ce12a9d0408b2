/*
 * Answers which resources a booking request asks for and in what state, and whether a resource is
 * named by a request. The listings clear the caller's array, walk the request's rows through index
 * 3, filter them on the resource's kind and the row's state, then sort the result. The use test
 * goes through index 4 instead, and registration places it in the port of the resource table. Rows
 * are converted between stored identifiers and record numbers, and their state is written to SQL
 * as a name.
 */
#include "data/reservations/SupDemandeReservationRessource.h"

#include <algorithm>
#include <cstring>

#include "base/product/RegistresProduit.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "data/reservations/SupDemandeReservation.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBase.h"
#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {

// The rows of the request, in index 3 order.
template <class F>
void ParcourirLignesDemande(uint32_t demande, F&& f) {
  // Request 0 means no request. Leaving here makes the listings answer empty for it, since they
  // clear their array before the walk.
  if (demande == 0) return;
  ParcourirLiensDe(XiDemandeReservationRessource, IDRR_Demande, &TypeDemandeReservationRessourceXi::Demande, demande,
                   std::forward<F>(f));
}

// The filtered walk shared by the listings: a row counts when its resource
// still exists with a kind of `genres` and its state is in `etats`.
template <class F>
void ParcourirLignesFiltrees(uint32_t demande, TypeListeGenreRessource genres,
                             TDemandeReservationRessource::TE etats, F&& f) {
  // The returns inside this lambda skip one row and let the walk go on to the next.
  ParcourirLignesDemande(demande, [&](uint32_t n, const TypeDemandeReservationRessourceXi& r) {
    TypeRessourceXi ressource{};
    // The resource has to be read first because the row holds its number but not its kind. The
    // kind is tested after a successful read, so a zero-filled record is never taken for a
    // resource of kind 0.
    if (!TRessource::Lire(r.Ressource, ressource) || !genres.Contient(ressource.genre)) return;
    if (!etats.Contient(TypeEtatRessourceDemande(r.Etat))) return;
    f(n, r);
  });
}

}  // namespace

void TNetDemandeReservationRessource::DeclarerIndex() {
  auto& r = *static_cast<TypeDemandeReservationRessourceXi*>(Xi());
  // The key is the request alone, so it sets no order by resource or row number within a request;
  // the listings sort for that reason.
  DeclarerIndexChamps(Xi(), IDRR_Demande, false, {ChampCardinal(r.Demande)});
  DeclarerIndexChamps(Xi(), IDRR_Ressource, false, {ChampCardinal(r.Ressource)});
}

VT_VIDER_AVEC_VERIFICATEURS(TNetDemandeReservationRessource, TNetXiVT,
                            TVerificateurDemandeDeDemandeRessource, TVerificateurRessourceDeDemandeRessource)

namespace {
using LienStocke = TypeDemandeReservationRessourceStocke;
using LienXi = TypeDemandeReservationRessourceXi;
// Each entry ties a stored identifier to the record number that replaces it in memory and to the
// table where the two are matched. The state is no reference and so is not listed here.
constexpr TypeReferenceLien<LienStocke, LienXi> ReferencesDemandeReservationRessource[] = {
    {&LienStocke::IdentDemandeReservation, &LienXi::Demande, "DEMRESERVATION"},
    {&LienStocke::IdentRessource, &LienXi::Ressource, "RESSOURCE"}};
}  // namespace

VT_DEFINIR_CONVERSIONS(TNetDemandeReservationRessource, LienVersXi, XiVersLien, ReferencesDemandeReservationRessource,
                       Etat)

bool TNetDemandeReservationRessource::StructureSQL(TStructureTable& t) {
  OuvrirTableSQL(t, "VLT_DEMANDERESERVATIONRESS");
  // The two reference columns are kept in variables because the foreign keys below are built on
  // them, so they must be added first.
  auto* demande = AjouterColonne<TStructureChampReference>(t, true, "IDENTDEMANDERESERVATION");
  auto* ressource = AjouterColonne<TStructureChampReference>(t, true, "IDENTRESSOURCE");
  // The state is a byte in the record but text here; the longest name, "erd_InitialProblemes",
  // takes 20 of the 50 characters.
  AjouterColonne<TStructureChampChaine>(t, false, "ETATRESSOURCEDEMANDE", 50);
  AjouterCleEtrangere(t, "FK_DEMANDERESRESSEDEMANDERES", demande, "DEMRESERVATION");
  AjouterCleEtrangere(t, "FK_DEMANDERESERVATIONRESSRESS", ressource, "RESSOURCE");
  return true;
}

VT_LIGNE_SQL(TNetDemandeReservationRessource, TypeDemandeReservationRessourceStocke, s) {
  ValeurCardinal(ligne, "IDENTDEMANDERESERVATION", s.IdentDemandeReservation);
  ValeurCardinal(ligne, "IDENTRESSOURCE", s.IdentRessource);
  // State 1 is written as "erd_InitialProblemes". Changing a string in NomEtatRessourceDemande
  // therefore changes what goes into the database, and a state out of range gives an empty text.
  ValeurTexte(ligne, "ETATRESSOURCEDEMANDE", NomEtatRessourceDemande(s.Etat));
}

VT_VERIFIER_LIEN(TVerificateurDemandeDeDemandeRessource, TNetDemandeReservationRessource,
                 &TypeDemandeReservationRessourceXi::Demande, "DEMRESERVATION",
                 SupDemandeReservation_RS_NumeroDemandeReservationIncorrect)

VT_VERIFIER_LIEN(TVerificateurRessourceDeDemandeRessource, TNetDemandeReservationRessource,
                 &TypeDemandeReservationRessourceXi::Ressource, "RESSOURCE",
                 SupDemandeReservationRessource_RS_Ressource)

void EnregistrerTableDemandeReservationRessource() {
  EnregistrerClasseTable("DEMRESERVATIONRESSOURCE", TNetDemandeReservationRessource::ReferenceClasse(),
                         &XiDemandeReservationRessource);
  // The port is taken as it stands, one entry is replaced and the whole is installed again.
  // Starting from a blank port would drop the entries other tables may have set.
  TypePortAccesRessources port = PortAccesRessources();
  port.RessourceReservee = [](uint32_t ressource) {
    return TDemandeReservationRessource::EstRessourceDemandee(ressource);
  };
  InstallerPortAccesRessources(std::move(port));
}

void ViderDemandeReservationRessource(TypeDemandeReservationRessourceXi& ligne) { ligne = {}; }

std::string NomEtatRessourceDemande(uint8_t etat) {
  // There is no default case: a byte above 2 matches nothing and falls through to the empty string
  // after the switch.
  switch (TypeEtatRessourceDemande(etat)) {
    case TypeEtatRessourceDemande::erd_InitialLibre: return "erd_InitialLibre";
    case TypeEtatRessourceDemande::erd_InitialProblemes: return "erd_InitialProblemes";
    case TypeEtatRessourceDemande::erd_Affectes: return "erd_Affectes";
  }
  return {};
}

bool TDemandeReservationRessource::Lire(uint32_t n, TypeDemandeReservationRessourceXi& ligne) {
  return LireEnregistrement(XiDemandeReservationRessource, n, &ligne, sizeof ligne);
}

void TDemandeReservationRessource::LignesDeLaDemande(uint32_t demande, TCardinalDynArray& numeros) {
  numeros.clear();
  // The resource is not read here, so rows whose resource has been deleted are listed too, unlike
  // in the two filtered listings.
  ParcourirLignesDemande(demande, [&](uint32_t n, const TypeDemandeReservationRessourceXi&) { numeros.push_back(n); });
  std::sort(numeros.begin(), numeros.end());
}

void TDemandeReservationRessource::ListerArticlesDemande(uint32_t demande, TypeListeGenreRessource genres, TE etats,
                                                         TCardinalDynArray& numeros) {
  numeros.clear();
  ParcourirLignesFiltrees(demande, genres, etats,
                          [&](uint32_t n, const TypeDemandeReservationRessourceXi&) { numeros.push_back(n); });
  TrierSansDoublons(numeros);
}

void TDemandeReservationRessource::ListerRessourcesDemande(uint32_t demande, TypeListeGenreRessource genres,
                                                           TE etats, TCardinalDynArray& numeros) {
  numeros.clear();
  ParcourirLignesFiltrees(demande, genres, etats, [&](uint32_t, const TypeDemandeReservationRessourceXi& r) {
    // Several rows may name the same resource, so duplicates are removed after the walk. Rows
    // naming resources 8, 3 and 8 give 3, 8.
    numeros.push_back(r.Ressource);
  });
  TrierSansDoublons(numeros);
}

bool TDemandeReservationRessource::DemandesOntRessources(const TCardinalDynArray& demandes,
                                                         TypeListeGenreRessource genres, TE etats) {
  TCardinalDynArray lignes;
  for (uint32_t demande : demandes) {
    // The array can serve for all the requests because the listing clears it at each call. The
    // loop stops at the first request with a matching row, leaving the later ones unread.
    ListerArticlesDemande(demande, genres, etats, lignes);
    if (!lignes.empty()) return true;
  }
  return false;
}

bool TDemandeReservationRessource::EstRessourceDemandee(uint32_t ressource) {
  // Neither the state nor the request is looked at: a resource assigned at validation counts as
  // much as one still being asked for.
  return ValeurNommee(XiDemandeReservationRessource, IDRR_Ressource, &TypeDemandeReservationRessourceXi::Ressource,
                      ressource);
}

}  // namespace vt
