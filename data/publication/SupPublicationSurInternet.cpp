#include "data/publication/SupPublicationSurInternet.h"

#include "base/product/RegistresProduit.h"
#include "data/commun/RoutinesTable.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

void* XiPublicationSurInternet = nullptr;

void TNetPublicationSurInternet::DeclarerIndex() {
  auto& n = static_cast<TypePublicationSurInternetXi*>(Xi())->Noeud;
  DeclarerIndexChamps(Xi(), IndexPublicationNoeud, true,
                      {TypeChampIndex{&n.IdentPere, 4, ComparerCardinal}, ChampTexte(n.Nom), TypeChampIndex{&n.Indice, 4, ComparerCardinal}});
  DeclarerIndexChamps(Xi(), IndexPublicationPere, false, {TypeChampIndex{&n.IdentPere, 4, ComparerCardinal}});
  DeclarerIndexChamps(Xi(), IndexPublicationPereNom, false, {TypeChampIndex{&n.IdentPere, 4, ComparerCardinal}, ChampTexte(n.Nom)});
}

IPtr<IResultat> TNetPublicationSurInternet::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  std::memcpy(static_cast<uint8_t*>(xi) + 4, stocke, sizeof(TypePublicationSurInternetStocke));
  return nullptr;
}

IPtr<IResultat> TNetPublicationSurInternet::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  std::memcpy(stocke, static_cast<const uint8_t*>(xi) + 4, sizeof(TypePublicationSurInternetStocke));
  return nullptr;
}

void EnregistrerTablePublicationSurInternet() {
  EnregistrerClasseTable("PUBLICATIONSURINTERNET", TNetPublicationSurInternet::ReferenceClasse(),
                         &XiPublicationSurInternet);
}

void InitialiserPublicationSurInternet(TypePublicationSurInternetXi& noeud) { noeud = TypePublicationSurInternetXi{}; }

bool LirePublicationSurInternet(uint32_t numero, TypePublicationSurInternetXi& noeud) {
  return LireEnregistrement(XiPublicationSurInternet, numero, &noeud, sizeof noeud);
}

uint32_t ChercherNoeud(uint32_t pere, const std::string& nom, uint32_t indice) {
  if (!XiPublicationSurInternet) return 0;
  TPositionXi position(XiPublicationSurInternet);
  auto& cle = static_cast<TypePublicationSurInternetXi*>(XiPublicationSurInternet)->Noeud;
  cle.IdentPere = pere;
  cle.Nom.Definir(nom);
  cle.Indice = indice;
  return ChercherExact(XiPublicationSurInternet, IndexPublicationNoeud) ? XiArticleCourant(XiPublicationSurInternet)
                                                                          : 0;
}

}  // namespace vt
