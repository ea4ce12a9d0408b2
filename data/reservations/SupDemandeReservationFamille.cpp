#include "data/reservations/SupDemandeReservationFamille.h"

#include <algorithm>
#include <cstring>

#include "base/product/RegistresProduit.h"
#include "data/commun/PortsTables.h"
#include "database/bases/NetBase.h"
#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"

namespace vt {

void* XiDemandeReservationFamille = nullptr;

namespace {

// The links of index 3 or 4 whose first key field is that value.
template <class F>
void ParcourirLiens(int32_t index, uint32_t valeur, F&& f) {
  TypeDemandeReservationFamilleXi cle{};
  if (index == IDRF_DemandeSousFamille) cle.Demande = valeur;
  else cle.SousFamille = valeur;
  ParcourirDepuisCle(
      XiDemandeReservationFamille, index, cle,
      [&](const TypeDemandeReservationFamilleXi& l) {
        return (index == IDRF_DemandeSousFamille ? l.Demande : l.SousFamille) == valeur;
      },
      f);
}

}  // namespace

TNetXi* TNetDemandeReservationFamille::TableDe(const char* nom) const {
  return Base() ? Base()->TableParNom(nom) : nullptr;
}

void TNetDemandeReservationFamille::DeclarerIndex() {
  auto& l = *static_cast<TypeDemandeReservationFamilleXi*>(Xi());
  XiDeclarerIndex(Xi(), IDRF_DemandeSousFamille, 2, true);
  XiDeclarerChampIndex(Xi(), IDRF_DemandeSousFamille, 1, &l.Demande, 4, ComparerCardinal);
  XiDeclarerChampIndex(Xi(), IDRF_DemandeSousFamille, 2, &l.SousFamille, 4, ComparerCardinal);
  XiDeclarerIndex(Xi(), IDRF_SousFamille, 1, false);
  XiDeclarerChampIndex(Xi(), IDRF_SousFamille, 1, &l.SousFamille, 4, ComparerCardinal);
}

void TNetDemandeReservationFamille::Vider() {
  TNetXiVT::Vider();
  AjouterVerification(Nouveau<TVerificateurDemandeDeDemandeFamille>());
  AjouterVerification(Nouveau<TVerificateurSousFamilleDeDemandeFamille>());
}

IPtr<IResultat> TNetDemandeReservationFamille::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  TypeDemandeReservationFamilleStocke s;
  std::memcpy(&s, stocke, sizeof s);
  TypeDemandeReservationFamilleXi l{};
  IPtr<IResultat> erreur;
  l.Ident = s.Ident;
  l.Demande = ReferenceVersNumero(TableDe("DEMRESERVATION"), s.IdentDemandeReservation, erreur, this);
  if (!erreur) l.SousFamille = ReferenceVersNumero(TableDe("SOUSFAMILLE"), s.IdentSousFamille, erreur, this);
  if (erreur) return erreur;
  std::memcpy(xi, &l, sizeof l);
  return nullptr;
}

IPtr<IResultat> TNetDemandeReservationFamille::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  TypeDemandeReservationFamilleXi l;
  std::memcpy(&l, xi, sizeof l);
  TypeDemandeReservationFamilleStocke s{};
  IPtr<IResultat> erreur;
  s.Ident = l.Ident;
  s.IdentDemandeReservation = ReferenceVersIdent(TableDe("DEMRESERVATION"), l.Demande, erreur, this);
  if (!erreur) s.IdentSousFamille = ReferenceVersIdent(TableDe("SOUSFAMILLE"), l.SousFamille, erreur, this);
  std::memcpy(stocke, &s, sizeof s);
  return erreur;
}

bool TNetDemandeReservationFamille::StructureSQL(TStructureTable& s) {
  s.Nom = "VLT_DEMANDERESERVATIONFAMILLE";
  auto* ident = AjouterColonne<TStructureChampCardinal>(s, true, "IDENT");
  auto* demande = AjouterColonne<TStructureChampReference>(s, true, "IDENTDEMANDERESERVATION");
  auto* sousFamille = AjouterColonne<TStructureChampReference>(s, true, "IDENTSOUSFAMILLE");
  DefinirClePrimaire(s, "PK_VLT_DEMRESFAMILLE", {ident});
  AjouterCleEtrangere(s, "FK_DEMRESFAMILLEDEMRES", demande, "DEMRESERVATION");
  AjouterCleEtrangere(s, "FK_DEMRESFAMILLESOUSFAMILLE", sousFamille, "SOUSFAMILLE");
  AjouterIndexUnique(s, "IX_VLT_DEMRESFAMILLE", {demande, sousFamille});
  return true;
}

void TNetDemandeReservationFamille::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) {
  std::vector<uint8_t> octets;
  if (!EnregistrementDeLigneSQL(*this, numeroLigne, octets)) return;
  TypeDemandeReservationFamilleStocke s;
  std::memcpy(&s, octets.data(), sizeof s);
  ValeurCardinal(ligne, "IDENT", s.Ident);
  ValeurCardinal(ligne, "IDENTDEMANDERESERVATION", s.IdentDemandeReservation);
  ValeurCardinal(ligne, "IDENTSOUSFAMILLE", s.IdentSousFamille);
}

IPtr<IResultat> TVerificateurDemandeDeDemandeFamille::VerifierArticle(TOptionsVerificationArticle*) {
  auto* table = dynamic_cast<TNetDemandeReservationFamille*>(Table);
  if (!table) return nullptr;
  const uint32_t demande = static_cast<const TypeDemandeReservationFamilleXi*>(table->Xi())->Demande;
  TNetXi* demandes = table->TableDe("DEMRESERVATION");
  if (demandes && demandes->ArticleExiste(demande)) return nullptr;
  return CreerErreur(SupDemandeReservationFamille_RS_Demande.Texte());
}

IPtr<IResultat> TVerificateurSousFamilleDeDemandeFamille::VerifierArticle(TOptionsVerificationArticle*) {
  auto* table = dynamic_cast<TNetDemandeReservationFamille*>(Table);
  if (!table) return nullptr;
  const uint32_t sousFamille = static_cast<const TypeDemandeReservationFamilleXi*>(table->Xi())->SousFamille;
  TNetXi* sousFamilles = table->TableDe("SOUSFAMILLE");
  if (sousFamilles && sousFamilles->ArticleExiste(sousFamille)) return nullptr;
  return CreerErreur(SupDemandeReservationFamille_RS_SousFamille.Texte());
}

void EnregistrerTableDemandeReservationFamille() {
  EnregistrerClasseTable("DEMRESERVATIONFAMILLE", TNetDemandeReservationFamille::ReferenceClasse(),
                         &XiDemandeReservationFamille);
  // The sub-family table refuses to delete a sub-family a request is filed under.
  EnregistrerReferencant("DEMRESERVATIONFAMILLE", [](std::string_view reference, uint32_t numero) {
    return reference == "SOUSFAMILLE" && TDemandeReservationFamille::SousFamilleUtilisee(numero);
  });
}

void InitialiserDemandeReservationFamille(TypeDemandeReservationFamilleXi& lien) { lien = {}; }

bool TDemandeReservationFamille::Lire(uint32_t n, TypeDemandeReservationFamilleXi& lien) {
  return LireEnregistrement(XiDemandeReservationFamille, n, &lien, sizeof lien);
}

void TDemandeReservationFamille::LiensDeLaDemande(uint32_t demande, TCardinalDynArray& liens) {
  liens.clear();
  ParcourirLiens(IDRF_DemandeSousFamille, demande, [&](uint32_t n, const TypeDemandeReservationFamilleXi&) {
    liens.push_back(n);
  });
  std::sort(liens.begin(), liens.end());
}

void TDemandeReservationFamille::SousFamillesDeLaDemande(uint32_t demande, TCardinalDynArray& sousFamilles) {
  sousFamilles.clear();
  // Index 3 gives them in ascending order, each once.
  ParcourirLiens(IDRF_DemandeSousFamille, demande, [&](uint32_t, const TypeDemandeReservationFamilleXi& l) {
    sousFamilles.push_back(l.SousFamille);
  });
}

bool TDemandeReservationFamille::SousFamilleUtilisee(uint32_t sousFamille) {
  if (!XiDemandeReservationFamille || sousFamille == 0) return false;
  TypeDemandeReservationFamilleXi cle{};
  cle.SousFamille = sousFamille;
  return XiTrouverEgal(XiDemandeReservationFamille, IDRF_SousFamille, &cle) != 0;
}

}  // namespace vt
