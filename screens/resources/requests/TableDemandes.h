#pragma once
// The request list's rows, built once per fill: one row per shown request
// with a copy of the request and the texts its cells, hints and sorts read,
// so that painting never walks the request table. Rows are read through a
// sort index that follows the list's sort column (equal keys keep the order
// rows were added in), and found by request through a unique index.
//
//   TAffichageListeDemandeReservation t;
//   t.DefinirTri(2);                                   // by requester
//   t.Remplir(etats, uniquementLesMiennes, false, UtilisateurCourantDestinataire());
//   TypeAffichageListeDemandeReservation ligne; t.LireLigne(1, ligne);

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/reservations/SupDemandeReservation.h"
#include "foundation/text/TypesValeurs.h"
#include "foundation/values/TableIndexee.h"

namespace vt {

struct TypeAffichageListeDemandeReservation {
  uint32_t Demande = 0;
  TypeDemandeReservationXi Copie{};
  std::string Regroupements;
  std::string Familles;
  std::string SallesDemandees;
  std::string SallesAffectees;
  std::string Destinataires;
  std::vector<std::string> LibellesSalles;
  std::vector<uint8_t> EtatsSalles;
  // The current user may validate or refuse it now.
  bool Traitable = false;
  // 0 nothing to compare, 1 the same rooms, 2 other rooms.
  uint8_t Comparaison = 0;
  // The text key of the sort kind in force when it reads another table
  // (requester, typology, subject, site, state, processed by), taken once;
  // a change of sort kind takes it again in place (no index reads it then).
  mutable std::string CleTri;
  // Under a text sort kind, the rank of the row's text among the texts of
  // the rows: equal texts share it, and the index compares ranks, not texts.
  mutable uint32_t RangTri = 0;
};

class TAffichageListeDemandeReservation : public _TEMPLATE_TABLE<TypeAffichageListeDemandeReservation> {
 public:
  using TLigne = TypeAffichageListeDemandeReservation;
  TAffichageListeDemandeReservation();

  // The column number of the list (1..19) that orders the rows; 0 none.
  uint8_t Tri() const noexcept { return tri_; }
  void DefinirTri(uint8_t tri);
  // The requests of those states (bit n for state n) whose weeks meet the
  // year: the extracted ones, then with `avecNonExtraites` the others; only
  // those addressed to the user or his group when asked.
  void Remplir(uint8_t etats, bool uniquementLesMiennes, bool avecNonExtraites, const TypeAdministre& utilisateur);
  // One row per request given, in that order.
  void ChargerDemandes(const std::vector<uint32_t>& demandes);
  // The requests that passed the filters at the last fill, extracted or not.
  uint32_t NombreCorrespondant() const noexcept { return correspondant_; }

  // The row at a position of the sort index from 1; an empty row (request
  // 0) outside 1..Nombre().
  bool LireLigne(int64_t position, TLigne& ligne) const;
  const TLigne* Ligne(int64_t position) const;
  static void ConstruireLigne(uint32_t demande, TLigne& ligne);
  bool AjouterDemande(uint32_t demande);
  bool ChercherLigneDemande(uint32_t demande, uint32_t& numero) const;
  // The position from 1 in the sort index.
  bool PositionDemande(uint32_t demande, uint32_t& position) const;
  // The rows of those requests built again in place (moved when their key
  // changed); a request without a row is left out.
  void ActualiserDemandes(const std::vector<uint32_t>& demandes);
  // The request numbers in the sort index's order.
  std::vector<uint32_t> DemandesDansLOrdre() const;

  // -1, 0, 1 under a sort kind (the rows' text keys taken for it).
  static int32_t ComparerLignes(uint8_t tri, const TLigne& a, const TLigne& b);
  // The text key a sort kind reads from other tables; empty for the others.
  static std::string CleTexteTri(uint8_t tri, const TLigne& ligne);
  // An integer ordering rows as ComparerLignes does under that kind (the
  // rank under a text kind), from which the sort index is rebuilt.
  static uint64_t CleEntiereTri(uint8_t tri, bool texte, const TLigne& ligne);
  // The text a text sort kind orders by; null for the other kinds.
  static const std::string* TexteDeTri(uint8_t tri, const TLigne& ligne);

 private:
  void Reconstruire();
  // Ranks every row's text under the sort kind (the sort index off).
  void Classer();
  // The rank of a text, a new one taking a free rank between its
  // neighbours (every rank given again when none is left).
  uint32_t RangDe(const std::string& texte);
  void RangerTextes();

  uint8_t tri_ = 0;
  bool triTexte_ = false;
  uint32_t correspondant_ = 0;
  // The distinct texts of the rows under a text sort kind, in collation
  // order, and their ranks (spaced, so that a new text mostly fits between).
  std::vector<std::string> textes_;
  std::unordered_map<std::string, uint32_t> rangs_;
  Index* tri_index_ = nullptr;
  Index* demandes_ = nullptr;
};

}  // namespace vt
