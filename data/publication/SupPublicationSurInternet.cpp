#include "data/publication/SupPublicationSurInternet.h"

#include "base/product/RegistresProduit.h"
#include "data/commun/RoutinesTable.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

void* XiPublicationSurInternet = nullptr;

void TNetPublicationSurInternet::DeclarerIndex() {
  auto& n = static_cast<TypePublicationSurInternetXi*>(Xi())->Noeud;
  DeclarerIndexChamps(Xi(), IndexPublicationNoeud, true,
                      {ChampCardinal(n.IdentPere), ChampTexte(n.Nom), ChampCardinal(n.Indice)});
  DeclarerIndexChamps(Xi(), IndexPublicationPere, false, {ChampCardinal(n.IdentPere)});
  DeclarerIndexChamps(Xi(), IndexPublicationPereNom, false, {ChampCardinal(n.IdentPere), ChampTexte(n.Nom)});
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
