#include "database/model/Referentiel.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "database/model/Article.h"
#include "database/model/ChampsObjets.h"
#include "database/model/ListeArticles.h"
#include "database/model/Table.h"

namespace vt {

namespace {

struct TNoeud {
  TClass classe = nullptr;
  TNoeud* parent = nullptr;
  // The descriptors the class adds to its parent's; owned.
  std::vector<TChampPublie*> champsPropres;
  std::vector<TCustomTable*> tables;
  std::vector<TChampReference*> referencants;

  ~TNoeud() {
    for (TChampPublie* champ : champsPropres) Detruire(champ);
  }
  int32_t NombreChamps() const { return int32_t(champsPropres.size()) + (parent ? parent->NombreChamps() : 0); }
  void AjouterChamps(TListeChampsPublies& liste) const {
    if (parent) parent->AjouterChamps(liste);
    for (TChampPublie* champ : champsPropres) liste.Ajouter(champ);
  }
};

struct Liberateur {
  void operator()(TObject* objet) const noexcept { Detruire(objet); }
};

struct TArbre {
  std::map<TClass, std::unique_ptr<TNoeud>> noeuds;
  std::set<TClass> enCours;
};

TArbre* arbre = nullptr;

TArbre& Arbre() {
  if (!arbre) {
    arbre = new TArbre;
    TClasseNonInstanciable::EnregistrerFinalisation(TReferentiel::ReferenceClasse());
  }
  return *arbre;
}

TNoeud* Trouver(TClass classe) {
  if (!arbre || !classe) return nullptr;
  auto it = arbre->noeuds.find(classe);
  return it == arbre->noeuds.end() ? nullptr : it->second.get();
}

// Whether registering the class now would come back to a class being
// registered (itself, or one of its ancestors, through reference fields).
bool RameneAUneClasseEnCours(const TArbre& a, TClass classe) {
  for (TClass enCours : a.enCours)
    if (classe->HeriteDe(enCours)) return true;
  return false;
}

TNoeud* Noeud(TClass classe) {
  if (!classe || !classe->HeriteDe(&TArticle::ReferenceClasse())) return nullptr;
  if (TNoeud* existant = Trouver(classe)) return existant;
  TArbre& a = Arbre();
  a.enCours.insert(classe);
  std::unique_ptr<TListeChampsPublies, Liberateur> champs(TArticle::ClasseArticleDe(classe).ListeChampsPublies());
  // The referenced classes come first, so that they precede their
  // referencers; a cycle of reference fields is followed once.
  for (int32_t i = 0, n = champs->GetNombreElements(); i < n; ++i) {
    TChampPublie* champ = champs->Champ(i);
    if (champ && champ->Type() == tkClass && champ->Classe() &&
        champ->Classe()->HeriteDe(&TArticle::ReferenceClasse()) && !RameneAUneClasseEnCours(a, champ->Classe()))
      Noeud(champ->Classe());
  }
  TNoeud* parent = classe == &TArticle::ReferenceClasse() ? nullptr : Noeud(classe->Parent());
  auto noeud = std::make_unique<TNoeud>();
  noeud->classe = classe;
  noeud->parent = parent;
  int32_t herites = parent ? parent->NombreChamps() : 0;
  for (int32_t i = 0, n = champs->GetNombreElements(); i < n; ++i) {
    auto* champ = static_cast<TChampPublie*>(champs->Element(i));
    if (i < herites) Detruire(champ);
    else noeud->champsPropres.push_back(champ);
  }
  a.enCours.erase(classe);
  return (a.noeuds[classe] = std::move(noeud)).get();
}

template <class T>
void Retirer(std::vector<T*>& liste, T* element) {
  liste.erase(std::remove(liste.begin(), liste.end(), element), liste.end());
}

}  // namespace

bool TReferentiel::ClasseEnregistree(TClass classeArticle) { return Noeud(classeArticle) != nullptr; }

TListeChampsPublies* TReferentiel::ListeChampsPublies(TClass classeArticle) {
  auto* liste = Nouveau<TListeChampsPublies>(nullptr);
  if (TNoeud* noeud = Trouver(classeArticle)) noeud->AjouterChamps(*liste);
  return liste;
}

TInfosAcces* TReferentiel::CheminDuChamp(TClass classeArticle, int32_t numero) {
  std::unique_ptr<TListeChampsPublies, Liberateur> champs(ListeChampsPublies(classeArticle));
  TChampPublie* champ = numero >= 0 && numero < champs->GetNombreElements() ? champs->Champ(numero) : nullptr;
  return champ ? champ->Chemin() : nullptr;
}

void TReferentiel::EnregistrerTable(TCustomTable* table) {
  if (TNoeud* noeud = Noeud(table->ClasseArticle())) noeud->tables.push_back(table);
}

void TReferentiel::RetirerTable(TCustomTable* table) {
  if (TNoeud* noeud = Trouver(table->ClasseArticle())) Retirer(noeud->tables, table);
}

void TReferentiel::EnregistrerReferencant(TChampReference* colonne, TClass classeReferencee) {
  if (TNoeud* noeud = Noeud(classeReferencee)) noeud->referencants.push_back(colonne);
}

void TReferentiel::RetirerReferencant(TChampReference* colonne, TClass classeReferencee) {
  if (TNoeud* noeud = Trouver(classeReferencee)) Retirer(noeud->referencants, colonne);
}

TListeArticles* TReferentiel::Referencants(const TypeReferenceArticle& reference, TCustomFiltreArticle* filtre,
                                           bool doublonsAutorises, TBase* base) {
  TListeArticles* liste = TListeArticles::Create(true, doublonsAutorises);
  TNoeud* noeud = reference.Table ? Trouver(reference.Table->ClasseArticle()) : nullptr;
  for (TNoeud* courant = noeud; courant; courant = courant->parent) {
    // A copy, so that no registration made while listing disturbs the walk.
    std::vector<TChampReference*> colonnes = courant->referencants;
    for (TChampReference* colonne : colonnes) {
      TCustomTable* table = colonne->Table();
      if (filtre && filtre->IgnorerTransitoires && table->EstTableDeTransitoires() &&
          table->ClasseArticle() == courant->classe)
        continue;
      if (base && table->Base() != base) continue;
      TListeArticles* trouves = colonne->Referencants(reference, filtre);
      liste->AjouterTableau(trouves);
      Detruire(trouves);
    }
  }
  return liste;
}

TListeArticles* TReferentiel::ReferencantsArticle(TArticle* article, TCustomFiltreArticle* filtre,
                                                  bool doublonsAutorises, TBase* base) {
  return Referencants(article ? article->Reference() : ReferenceNulle, filtre, doublonsAutorises, base);
}

void TReferentiel::Finaliser() {
  delete arbre;
  arbre = nullptr;
}

}  // namespace vt
