/*
 * Creates, edits and deletes the nodes of the publication settings, each node naming its parent by
 * number. The setters share one path: read the record, compare it with what is asked, and write it
 * only if something differs. A node carries a current value, a default value and a modified flag,
 * and Creer and ModifierValeur keep the three in step.
 */
#include "services/impl/ImplServiceVT_PublicationSurInternet.h"

#include "base/product/RegistresProduit.h"
#include "data/publication/SupPublicationSurInternet.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/FabriqueService.h"

namespace vt {

// Gives the methods below their access to the table, through Noeuds().
VT_TABLE_SERVICE(Noeuds, "PUBLICATIONSURINTERNET")

VT_RECENSER_PAR_TABLES(TServicePublicationSurInternet, IServicePublicationSurInternet,
    {"PUBLICATIONSURINTERNET", {"ANumeroCree", "ANumeroPublicationSurInternet"}})

IPtr<IResultat> TServicePublicationSurInternet::Creer(uint32_t AIdentPere, const std::string& ANom, uint32_t AIndice,
                                                      const std::string& AValeur, TypeHttpVariable ATypeVariable,
                                                      uint32_t& ANumeroCree, bool APublie, bool AModifie) {
  ANumeroCree = 0;
  TNetXi* table = Noeuds();
  TypePublicationSurInternetXi x;
  InitialiserPublicationSurInternet(x);
  TypePublicationSurInternetStocke& n = x.Noeud;
  n.IdentPere = AIdentPere;
  n.Nom.Definir(ANom);
  n.Indice = AIndice;
  n.Valeur.Definir(AValeur);
  // Copied from the stored value, so it has to follow the line that sets it; both then hold the
  // same short string.
  n.ValeurParDefaut = n.Valeur;
  n.TypeVariable = ATypeVariable;
  n.Publie = APublie;
  n.Modifie = AModifie;
  CreerArticle(table, &x, ANumeroCree);
  // Done after the creation, which supplies the number to mark. When the table is of another class
  // the cast gives null and the marking is skipped.
  if (auto* publication = dynamic_cast<TNetPublicationSurInternet*>(table))
    publication->NoeudsConserves.Marquer(ANumeroCree);
  return nullptr;
}

IPtr<IResultat> TServicePublicationSurInternet::ModifierValeur(uint32_t ANumeroPublicationSurInternet,
                                                               const std::string& AValeur, bool AModifie) {
  TNetXi* table = Noeuds();
  TypePublicationSurInternetXi x;
  LireArticleVerifie(table, ANumeroPublicationSurInternet, 0, &x);
  TypePublicationSurInternetStocke& n = x.Noeud;
  // Converted to the stored form first, so that the comparison is made on what would really be
  // written.
  const TypeChaineCourte255 valeur = TypeChaineCourte255::De(AValeur);
  // Both must match to skip the write. A node holding 8 with the flag set, called with 8 and
  // AModifie false, still goes on: 8 becomes the default and the flag is cleared.
  if (Egal(n.Valeur, valeur) && (n.Modifie != 0) == AModifie) return nullptr;
  n.Valeur = valeur;
  // A value flagged as modified leaves the former default in place.
  if (!AModifie) n.ValeurParDefaut = valeur;
  n.Modifie = AModifie;
  ModifierArticle(table, ANumeroPublicationSurInternet, &x);
  return nullptr;
}

IPtr<IResultat> TServicePublicationSurInternet::ModifierIndice(uint32_t ANumeroPublicationSurInternet,
                                                               uint32_t AIndice) {
  TNetXi* table = Noeuds();
  TypePublicationSurInternetXi x;
  LireArticleVerifie(table, ANumeroPublicationSurInternet, 0, &x);
  // An unchanged index costs no write.
  if (x.Noeud.Indice == AIndice) return nullptr;
  x.Noeud.Indice = AIndice;
  ModifierArticle(table, ANumeroPublicationSurInternet, &x);
  return nullptr;
}

IPtr<IResultat> TServicePublicationSurInternet::ModifierPublie(uint32_t ANumeroPublicationSurInternet, bool APublie,
                                                               bool AModifie) {
  TNetXi* table = Noeuds();
  TypePublicationSurInternetXi x;
  LireArticleVerifie(table, ANumeroPublicationSurInternet, 0, &x);
  // The stored flag is reduced to true or false before comparing, so any non-zero value counts as
  // published.
  if ((x.Noeud.Publie != 0) == APublie) return nullptr;
  x.Noeud.Publie = APublie;
  x.Noeud.Modifie = AModifie;
  ModifierArticle(table, ANumeroPublicationSurInternet, &x);
  return nullptr;
}

IPtr<IResultat> TServicePublicationSurInternet::Supprimer(uint32_t ANumeroPublicationSurInternet) {
  TNetXi* table = Noeuds();
  // The number is checked before the deletion is asked for.
  VerifierArticle(table, ANumeroPublicationSurInternet, 0);
  SupprimerArticle(table, ANumeroPublicationSurInternet);
  return nullptr;
}

VT_ENREGISTRER_SERVICE(ServicePublicationSurInternet)

}  // namespace vt
