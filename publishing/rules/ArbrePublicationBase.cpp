// The publication tree over a base's table and service: every change goes
// through the service like a planner's; a refusal or an error leaves the node
// as it was, and the reconciliation goes on.
#include "data/commun/TableEntite.h"
#include "data/etablissements/SupEtablissement.h"
#include "data/publication/SupPublicationSurInternet.h"
#include "database/bases/NetBase.h"
#include "database/xi/Xi.h"
#include "foundation/text/Textes.h"
#include "publishing/rules/ArbrePublication.h"

namespace vt {

namespace {

// Looked up anew for each change: through the base's own proxy list when the table has a base,
// otherwise through the lookup without argument.
IPtr<IServicePublicationSurInternet> Service(TNetPublicationSurInternet& table) {
  TNetBase* base = table.Base();
  return base ? ServicePublicationSurInternetDeListe(base->ListeProxiesServices()) : ServicePublicationSurInternet();
}

// Turns the outcome of one service call into a bool. A null result counts as success; a result
// that reports an error, or an exception of any type, gives false, so nothing thrown by the call
// reaches the reconciliation.
template <class F>
bool Appeler(F&& appel) {
  try {
    IPtr<IResultat> r = appel();
    return !(r && r->EstErreur());
  } catch (...) {
    return false;
  }
}

}  // namespace

// The callbacks keep a bare pointer to the table, so the returned store must not outlive it. They
// ask for its Xi() at each call instead of keeping the handle, and without one a read finds
// nothing, a search gives 0 and the list is empty.
TypeMagasinArbre MagasinArbreDeLaTable(TNetPublicationSurInternet& table) {
  TypeMagasinArbre m;
  TNetPublicationSurInternet* t = &table;
  m.Lire = [t](uint32_t numero) -> std::optional<TypeNoeudArbre> {
    TypePublicationSurInternetXi xi{};
    if (!t->Xi() || !LireEnregistrement(t->Xi(), numero, &xi, sizeof xi)) return std::nullopt;
    const TypePublicationSurInternetStocke& n = xi.Noeud;
    TypeNoeudArbre r;
    r.numero = numero;
    r.pere = uint32_t(n.IdentPere);
    r.nom = n.Nom.Texte();
    r.indice = uint32_t(n.Indice);
    r.valeur = n.Valeur.Texte();
    r.genre = TypeHttpVariable(n.TypeVariable);
    r.publie = n.Publie != 0;
    r.modifie = n.Modifie != 0;
    return r;
  };
  m.Chercher = [t](uint32_t pere, const std::string& nom, uint32_t indice) -> uint32_t {
    return t->Xi() ? ChercherNoeud(pere, nom, indice, t->Xi()) : 0;
  };
  m.Creer = [t](const TypeNoeudArbre& n) -> uint32_t {
    // Filled by the service through its reference. It is handed on only when the call succeeded,
    // so a number set before an error still comes back as 0.
    uint32_t cree = 0;
    const bool fait = Appeler([&] {
      return Service(*t)->Creer(n.pere, n.nom, n.indice, n.valeur, n.genre, cree, n.publie, n.modifie);
    });
    return fait ? cree : 0;
  };
  m.ModifierValeur = [t](uint32_t numero, const std::string& valeur, bool modifie) {
    Appeler([&] { return Service(*t)->ModifierValeur(numero, valeur, modifie); });
  };
  m.ModifierPublie = [t](uint32_t numero, bool publie, bool modifie) {
    Appeler([&] { return Service(*t)->ModifierPublie(numero, publie, modifie); });
  };
  m.Supprimer = [t](uint32_t numero) { Appeler([&] { return Service(*t)->Supprimer(numero); }); };
  // The numbers are copied out before the caller acts on them: deleting nodes while going through
  // the list does not disturb the index walk.
  m.Numeros = [t] {
    std::vector<uint32_t> numeros;
    void* xi = t->Xi();
    if (!xi) return numeros;
    TPositionXi position(xi);
    for (bool encore = XiPremier(xi, 1); encore; encore = XiSuivant(xi, 1)) numeros.push_back(XiArticleCourant(xi));
    return numeros;
  };
  return m;
}

// The context is rebuilt at each run of the step, so the establishment's name and the file version
// are those of the moment. Without a base the version test is skipped and the flag stays false.
void InstallerArbrePublication() {
  ApresLecturePublicationSurInternet() = [](TNetPublicationSurInternet& table) {
    TypeContexteArbre c;
    TEtablissement::NomPrincipal(c.nomEtablissement);
    const TNetBase* base = table.Base();
    c.avant6_0_99 = base && EstAnterieureA(base->VersionFichier(), {6, 0, 99});
    c.traduire = [](std::string_view cle) { return TraduireCle(cle); };
    ReconcilierArbreParDefaut(MagasinArbreDeLaTable(table), c);
  };
}

}  // namespace vt
