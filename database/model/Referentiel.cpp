/*
 * Keeps the tree of article classes known to the process, with the fields, tables, bases and
 * referencing columns of each. Noeud registers a class on demand, after the classes its fields
 * refer to and after its parent, so that the order of the tree puts referenced classes before
 * their referencers. Tables and reference columns then attach themselves to the nodes, and the
 * walks, searches, verification and XML output read what they left. Everything hangs from one
 * state object, made at first use and dropped by Finaliser; lookups made without it find nothing
 * rather than create it.
 */
#include "database/model/Referentiel.h"

#include <algorithm>
#include <map>

#include "database/model/Article.h"
#include "database/model/ChampsObjets.h"
#include "database/model/InfosAcces.h"
#include "database/model/PartiesIntegrees.h"
#include "database/model/Possede.h"
#include "database/model/Table.h"
#include "foundation/object/MetaInfo.h"
#include "foundation/services/ChainageErreurs.h"

namespace vt {

VT_TEXTE(Referentiel_RS_ClasseParent_SS, "La classe du noeud parent (%s) n'est pas un ancêtre de la classe du noeud (%s)")
VT_TEXTE(Referentiel_RS_PereMemeBase_S, "Le père du noeud devrait avoir la même base : %s")
VT_TEXTE(Referentiel_RS_FilsMemeBase_S, "Un fils du noeud ne doit pas avoir la même base : %s")
VT_TEXTE(Referentiel_RS_TableEtBaseNil_S, "Table et Base à NIL pour le noeud : %s")
VT_TEXTE(Referentiel_RS_Ordonnancement_SS, "Erreur d'ordonnancement des tables dans le référentiel : %s --> %s")
VT_TEXTE(Referentiel_RS_CheminIncorrect_SS, "L'élément (%s, %s) du chemin est incorrect")
VT_TEXTE(Referentiel_RS_Verifier, "TVerifierReferentiel.Verifier")

namespace {

// The tree under racine owns the nodes; noeuds is only an index from class to node. Both must
// receive a new node, or Trouver and the walks would disagree.
struct TEtatReferentiel {
  TNoeudReferentiel* racine = nullptr;
  IPtr<IVerifiable> verification;
  std::map<TClass, TNoeudReferentiel*> noeuds;
  // The classes being registered, in the order their registration began.
  std::vector<TClass> enCours;
  // Starts at 1, so that the 0 given by GenerationTables can only mean that no state exists.
  uint64_t generation = 1;
};

TEtatReferentiel* etat = nullptr;

TEtatReferentiel& Etat() {
  if (!etat) {
    etat = new TEtatReferentiel;
    // Registered together with the creation, so that a state that was made also gets finalised.
    TClasseNonInstanciable::EnregistrerFinalisation(TReferentiel::ReferenceClasse());
  }
  return *etat;
}

// The check switches itself off after each run; a change of the tree or of the reference columns
// calls this to have it run again. Without state there is nothing to switch on.
void ActiverVerification() {
  if (etat && etat->verification) etat->verification->SetActive(true);
}

// Gathers the tables a walk visits; without base, only the tables without
// base.
class TTrouverTables : public TCustomTraiterInstance {
  VT_CLASSE(TTrouverTables, TCustomTraiterInstance)
 public:
  explicit TTrouverTables(bool sansBaseSeulement) : TCustomTraiterInstance(false), sansBase_(sansBaseSeulement) {}
  bool Traiter(TObject* objet) override {
    auto* table = static_cast<TCustomTable*>(objet);
    if (!sansBase_ || !table->Base()) Tables.push_back(table);
    // False lets the walk go on to the next table; true would end it.
    return false;
  }
  std::vector<TCustomTable*> Tables;

 private:
  bool sansBase_;
};

// Sorts the tables a walk visits into the bases they belong to and the
// tables without base, with the classes of each, in order of first meeting.
class TGetListesBasesEtTables : public TCustomTraiterInstance {
  VT_CLASSE(TGetListesBasesEtTables, TCustomTraiterInstance)
 public:
  TGetListesBasesEtTables() : TCustomTraiterInstance(false) {}
  bool Traiter(TObject* objet) override {
    auto* table = static_cast<TCustomTable*>(objet);
    if (TBase* base = table->Base()) {
      Ajouter(Bases, base);
      Ajouter(ClassesBases, &base->ClassType());
    } else {
      TablesSansBase.push_back(table);
      Ajouter(ClassesTables, table->ClasseArticle());
    }
    return false;
  }
  std::vector<TBase*> Bases;
  std::vector<TClass> ClassesBases;
  std::vector<TCustomTable*> TablesSansBase;
  std::vector<TClass> ClassesTables;

 private:
  template <class T>
  static void Ajouter(std::vector<T>& liste, T valeur) {
    // The linear search keeps the order of first meeting, which a sorted set would lose; the XML
    // output follows that order.
    if (std::find(liste.begin(), liste.end(), valeur) == liste.end()) liste.push_back(valeur);
  }
};

// The field of that number among every field of the class, and the class
// that declares it; false when there is none.
bool ChampNumero(TClass classe, int32_t numero, TChampPublie*& champ, TClass& declarant) {
  // Fields are numbered from the root class down, inherited ones first. If the parent has 3 fields
  // and the class adds 2, the class owns numbers 3 and 4; number 1 is below its first, so the
  // search goes up to the ancestor whose range holds it. An unregistered class has no node and
  // gives false.
  for (TNoeudReferentiel* noeud = TReferentiel::Trouver(classe); noeud; noeud = noeud->Parent()) {
    int32_t premier = noeud->Parent() ? noeud->Parent()->NombreChamps() : 0;
    if (numero >= premier && numero < premier + int32_t(noeud->ChampsPropres().size())) {
      champ = noeud->ChampsPropres()[size_t(numero - premier)];
      declarant = noeud->ClasseArticle();
      return true;
    }
  }
  return false;
}

bool EstReferenceArticle(const TChampPublie* champ) {
  return champ->Type() == tkClass && champ->Classe() && champ->Classe()->HeriteDe(&TArticle::ReferenceClasse());
}

bool Herite(TClass classe, TClass ancetre) { return classe && ancetre && classe->HeriteDe(ancetre); }

// Whether each step of a derived field's path leads on from the field
// reached before it, and the last one gives a value of the field's kind.
// The faulty step when not.
bool CheminCorrect(TChampPublie* derive, TClass declarantDerive, TInfosAcces* chemin, TypeItemInfoAcces& fautif) {
  TChampPublie* precedent = derive;
  TClass declarantPrecedent = declarantDerive;
  for (int32_t i = 0, n = chemin->GetNombreElements(); i < n; ++i) {
    const TypeItemInfoAcces& etape = chemin->Element(i);
    // Set before the tests, so that at a false return it names the step that failed. An empty path
    // is correct and leaves it untouched.
    fautif = etape;
    TChampPublie* champ = nullptr;
    TClass declarant = nullptr;
    if (!ChampNumero(etape.ClasseArticle, etape.NumeroChamp, champ, declarant)) return false;
    bool reference = EstReferenceArticle(champ);
    // A step must be a reference field linked to the previous one in one of three ways: it belongs
    // to the class reached so far or an ancestor of it, it refers to such a class, or it belongs
    // to the class the previous field refers to.
    bool correct = reference && (Herite(declarantPrecedent, declarant) || Herite(declarantPrecedent, champ->Classe()) ||
                                 Herite(precedent->Classe(), declarant));
    // The last step is judged by the value it gives instead. A plain value needs the derived
    // field's own type, or a derived field that is an array; an object must be an article
    // reference, and the derived field a list of articles.
    if (i == n - 1) {
      if (champ->Type() != tkClass)
        correct = derive->Type() == champ->Type() || Herite(derive->Classe(), &TCustomArray::ReferenceClasse());
      else
        correct = reference && Herite(derive->Classe(), &TListeArticles::ReferenceClasse());
    }
    if (!correct) return false;
    precedent = champ;
    declarantPrecedent = declarant;
  }
  return true;
}

// Checks each node of the tree; every inconsistency is an error, the first
// holding the others. A faulty access path stops the walk.
class TVerifierNoeud : public TCustomTraiterInstance {
  VT_CLASSE(TVerifierNoeud, TCustomTraiterInstance)
 public:
  TVerifierNoeud() : TCustomTraiterInstance(false) {}
  TErreur* Erreur = nullptr;

  bool Traiter(TObject* objet) override {
    auto* noeud = static_cast<TNoeudReferentiel*>(objet);
    const std::string& nom = noeud->ClasseArticle()->NomClasse();
    TNoeudReferentiel* parent = noeud->Parent();
    if (parent && parent->ClasseArticle() != noeud->ClasseArticle()->Parent())
      Signaler(Format(Referentiel_RS_ClasseParent_SS.Texte(),
                      {parent->ClasseArticle()->NomClasse(), noeud->ClasseArticle()->Parent()->NomClasse()}));
    for (const TypeBaseEtTable& entree : noeud->Entrees()) {
      TypeBaseEtTable autre;
      // An entry is carried up to every ancestor when its table is registered, so a parent without
      // it means the climb was broken.
      if (entree.Base && parent && !parent->Entree(entree.Base, autre))
        Signaler(Format(Referentiel_RS_PereMemeBase_S.Texte(), {nom}));
      // A base holds a class in one table, subclasses included: once a node has its table there,
      // no child may have an entry for the same base. One error is enough, however many children
      // break the rule.
      if (entree.Base && entree.Table) {
        for (TNoeudReferentiel* fils : noeud->Fils())
          if (fils->Entree(entree.Base, autre)) {
            Signaler(Format(Referentiel_RS_FilsMemeBase_S.Texte(), {nom}));
            break;
          }
      }
      if (!entree.Base && !entree.Table) Signaler(Format(Referentiel_RS_TableEtBaseNil_S.Texte(), {nom}));
      if (entree.Table) VerifierOrdre(noeud, entree.Table);
    }
    for (TCustomTable* table : noeud->Tables())
      if (!table->Base() && !table->EstTableDeTransitoires()) VerifierOrdre(noeud, table);
    for (TChampPublie* champ : noeud->ChampsPropres()) {
      TypeItemInfoAcces fautif;
      if (champ->Chemin() && !CheminCorrect(champ, noeud->ClasseArticle(), champ->Chemin(), fautif)) {
        Signaler(Format(Referentiel_RS_CheminIncorrect_SS.Texte(),
                        {fautif.ClasseArticle ? fautif.ClasseArticle->NomClasse() : std::string("NIL"),
                         std::to_string(fautif.NumeroChamp)}));
        // Ends the whole walk; the errors gathered so far are still reported.
        return true;
      }
    }
    return false;
  }

 private:
  void Signaler(const std::string& message) {
    auto* erreur = Nouveau<TErreur>(message);
    if (Erreur) Erreur->AjouterResultat(erreur);
    else Erreur = erreur;
  }
  // A table refers to classes whose nodes come first.
  void VerifierOrdre(TNoeudReferentiel* noeud, TCustomTable* table) {
    // Only a referenced class that comes later in the tree is an error. If sibling 0 refers to
    // sibling 2, Ordre gives 1 and the table is reported; a reference to the class itself, an
    // ancestor or a descendant gives 0 and passes. The first bad column ends the check of the
    // table.
    for (int32_t i = 0; i < table->NombreColonnes(); ++i) {
      auto* colonne = dynamic_cast<TChampReference*>(table->Colonne(i));
      TNoeudReferentiel* reference = colonne ? TReferentiel::Trouver(colonne->ClasseReferencee()) : nullptr;
      if (reference && TNoeudReferentiel::Ordre(noeud, reference) == 1) {
        Signaler(Format(Referentiel_RS_Ordonnancement_SS.Texte(),
                        {noeud->ClasseArticle()->NomClasse(), reference->ClasseArticle()->NomClasse()}));
        return;
      }
    }
  }
};

class TVerifierReferentiel : public TObjetInterfacable, public TPartieVerifiable {
  VT_CLASSE(TVerifierReferentiel, TObjetInterfacable)
  VT_INTERFACES(IVerifiable)
 public:
  TVerifierReferentiel() : TObjetInterfacable(nullptr, true) {}
  TResultat* Verifier(TOptionsVerification*) override {
    TResultat* resultat = nullptr;
    if (etat && etat->racine) {
      TVerifierNoeud verificateur;
      // Without base, so that every node is visited.
      etat->racine->Parcourir(&verificateur, nullptr);
      ChainerErreur(verificateur.Erreur, resultat, Referentiel_RS_Verifier.Texte());
    }
    // The tree need not be checked again until ActiverVerification reports a change.
    SetActive(false);
    return resultat;
  }
};

void EcrireNoeud(pugi::xml_node parent, TNoeudReferentiel* noeud, TBase* base) {
  TypeBaseEtTable entree;
  // Skipping a node skips its subclasses too. Nothing is lost, since a subclass with a table in
  // the base has put an entry in each of its ancestors.
  if (base && !noeud->Entree(base, entree)) return;
  pugi::xml_node element = parent.append_child("noeud");
  element.append_attribute("classe") = noeud->ClasseArticle()->NomClasse().c_str();
  // Only the class's own fields are written; the inherited ones stand in the enclosing elements.
  for (TChampPublie* champ : noeud->ChampsPropres()) {
    pugi::xml_node xmlChamp = element.append_child("champ");
    xmlChamp.append_attribute("nom") = champ->Libelle().c_str();
    xmlChamp.append_attribute("type") = MajusculesAscii(champ->NomDuType()).c_str();
  }
  for (TNoeudReferentiel* fils : noeud->Fils()) EcrireNoeud(element, fils, base);
}

}  // namespace

// ---- TNoeudReferentiel --------------------------------------------------------------------

TNoeudReferentiel::TNoeudReferentiel(TClass classeArticle)
    : TObjetInterfacable(nullptr, false), classe_(classeArticle), entrees_(TArrayOfBaseEtTable::CreateAvecTaille(0, 10)) {
  // Entries compare by base alone, so refusing duplicates holds the list to one entry per base.
  entrees_->SetDoublonsAutorises(false);
}

// A node owns its children, its own field descriptors and its entries. Tables and referencing
// columns are only listed, and are not freed here.
TNoeudReferentiel::~TNoeudReferentiel() {
  for (TNoeudReferentiel* fils : fils_) Detruire(fils);
  for (TChampPublie* champ : champsPropres_) Detruire(champ);
  Detruire(entrees_);
}

TNoeudReferentiel* TNoeudReferentiel::Trouver(TClass classeArticle) {
  if (!classeArticle) return nullptr;
  if (classeArticle == classe_) return this;
  if (classeArticle == &TArticle::ReferenceClasse()) return parent_ ? parent_->Trouver(classeArticle) : nullptr;
  // Finds the parent class first, then looks among its children. The recursion climbs the classes
  // until it meets this node's class or the root article class, which is sought up the tree; a
  // class outside the article hierarchy ends at nil.
  TNoeudReferentiel* pere = Trouver(classeArticle->Parent());
  if (!pere) return nullptr;
  for (TNoeudReferentiel* fils : pere->fils_)
    if (fils->classe_ == classeArticle) return fils;
  return nullptr;
}

void TNoeudReferentiel::AjouterFils(TNoeudReferentiel* fils) {
  fils->parent_ = this;
  fils_.push_back(fils);
  // Renumbers everything below this node, since the child may bring its own subtree. Ordre relies
  // on the depths and sibling ranks set here.
  Numeroter();
  ActiverVerification();
}

void TNoeudReferentiel::Numeroter() {
  for (size_t i = 0; i < fils_.size(); ++i) {
    fils_[i]->profondeur_ = profondeur_ + 1;
    fils_[i]->numeroFrere_ = int32_t(i);
    fils_[i]->Numeroter();
  }
}

int32_t TNoeudReferentiel::NombreChamps() const {
  return int32_t(champsPropres_.size()) + (parent_ ? parent_->NombreChamps() : 0);
}

TListeChampsPublies* TNoeudReferentiel::ChampsPublies() const {
  // The recursion creates the list at the root and fills it on the way down, so a field's index in
  // it is the number ChampNumero understands. The caller receives a new list each time.
  TListeChampsPublies* liste = parent_ ? parent_->ChampsPublies() : Nouveau<TListeChampsPublies>(nullptr);
  for (TChampPublie* champ : champsPropres_) liste->Ajouter(champ);
  return liste;
}

bool TNoeudReferentiel::Entree(TBase* base, TypeBaseEtTable& entree) const {
  int32_t index;
  // The null table in the key does not matter, as entries are compared by base only. When nothing
  // is found, the caller's entry is left unchanged.
  if (!entrees_->Chercher(TypeBaseEtTable{base, nullptr}, index)) return false;
  entree = entrees_->Element(index);
  return true;
}

bool TNoeudReferentiel::Parcourir(TCustomTraiterInstance* visiteur, TBase* base) {
  TypeBaseEtTable entree;
  // A node without entry for the base has no table there in its whole subtree, so the branch is
  // cut.
  if (base && !Entree(base, entree)) return false;
  if (visiteur->Traiter(this)) return true;
  // A copy: a visit may register new classes.
  std::vector<TNoeudReferentiel*> fils = fils_;
  for (TNoeudReferentiel* f : fils)
    if (f->Parcourir(visiteur, base)) return true;
  return false;
}

bool TNoeudReferentiel::ParcourirTables(TCustomTraiterInstance* visiteur, TBase* base) {
  if (base) {
    TypeBaseEtTable entree;
    // The table found here ends the descent, as the subclasses have no other in that base. An
    // entry without table means that the tables lie further down, and the walk goes on to the
    // children.
    if (Entree(base, entree) && entree.Table) return visiteur->Traiter(entree.Table);
  } else {
    std::vector<TCustomTable*> tables = tables_;
    // Without base every table is visited, whether it belongs to a base or not, except the tables
    // of transients.
    for (TCustomTable* table : tables)
      if (!table->EstTableDeTransitoires() && visiteur->Traiter(table)) return true;
  }
  std::vector<TNoeudReferentiel*> fils = fils_;
  for (TNoeudReferentiel* f : fils)
    if (f->ParcourirTables(visiteur, base)) return true;
  return false;
}

int32_t TNoeudReferentiel::NombreTables(TBase* base) {
  TCompterInstances compteur(false);
  ParcourirTables(&compteur, base);
  return compteur.Nombre;
}

// Gives 1 when a comes first in the tree, -1 when b does, and 0 when either is nil, both are the
// same or one descends from the other. The deeper node climbs to the other's depth, then both
// climb until they are siblings. With a at depth 3 under sibling 0 and b at depth 1 as sibling 2,
// a climbs twice and 0 < 2 gives 1.
int8_t TNoeudReferentiel::Ordre(TNoeudReferentiel* a, TNoeudReferentiel* b) {
  if (!a || !b) return 0;
  while (a->profondeur_ > b->profondeur_) {
    if (a->parent_ == b) return 0;
    a = a->parent_;
  }
  while (b->profondeur_ > a->profondeur_) {
    if (b->parent_ == a) return 0;
    b = b->parent_;
  }
  if (a == b) return 0;
  while (a->parent_ != b->parent_) {
    a = a->parent_;
    b = b->parent_;
  }
  return a->numeroFrere_ < b->numeroFrere_ ? 1 : -1;
}


// ---- TReferentiel -----------------------------------------------------------------------------

TNoeudReferentiel* TReferentiel::Racine() {
  TEtatReferentiel& e = Etat();
  if (!e.racine) {
    // The root is stored before its fields are read, so a nested call finds it instead of making a
    // second one.
    e.racine = Nouveau<TNoeudReferentiel>(&TArticle::ReferenceClasse());
    e.noeuds[&TArticle::ReferenceClasse()] = e.racine;
    TPossede<TListeChampsPublies> champs(TArticle::ClasseArticleDe(&TArticle::ReferenceClasse()).ListeChampsPublies());
    for (int32_t i = 0, n = champs->GetNombreElements(); i < n; ++i) e.racine->champsPropres_.push_back(champs->Champ(i));
    e.verification = IPtr<IVerifiable>(Nouveau<TVerifierReferentiel>());
    TSingletonVerifiables::AjouterInterface(e.verification.get());
  }
  return e.racine;
}

IVerifiable* TReferentiel::Verification() {
  // Makes sure that the state and its check exist before they are used.
  Racine();
  return etat->verification.get();
}

// Never registers the class: nil means it is unknown so far. Noeud is the call that creates.
TNoeudReferentiel* TReferentiel::Trouver(TClass classeArticle) {
  if (!etat || !classeArticle) return nullptr;
  auto it = etat->noeuds.find(classeArticle);
  return it == etat->noeuds.end() ? nullptr : it->second;
}

// Gives the node of an article class, registering it if needed, and nil for any other class. May
// throw when the references form a cycle; nothing is attached for this class before its references
// and its parent are in place.
TNoeudReferentiel* TReferentiel::Noeud(TClass classe) {
  if (!classe || !classe->HeriteDe(&TArticle::ReferenceClasse())) return nullptr;
  if (classe == &TArticle::ReferenceClasse()) return Racine();
  if (TNoeudReferentiel* existant = Trouver(classe)) return existant;
  TEtatReferentiel& e = Etat();
  e.enCours.push_back(classe);
  // Takes the class off the list on every way out, the exception and the early return included;
  // otherwise a later registration would see a cycle that is not there.
  struct Fin {
    TEtatReferentiel& e;
    ~Fin() { e.enCours.pop_back(); }
  } fin{e};
  // The descriptors are owned until the node takes them.
  std::vector<TPossede<TChampPublie>> champs;
  {
    TPossede<TListeChampsPublies> liste(TArticle::ClasseArticleDe(classe).ListeChampsPublies());
    for (int32_t i = 0, n = liste->GetNombreElements(); i < n; ++i)
      champs.emplace_back(static_cast<TChampPublie*>(liste->Element(i)));
  }
  // The referenced classes come first, so that they precede their
  // referencers. A field of the class itself, or of one of its subclasses,
  // is served by the order of the class hierarchy; any other way back to a
  // class being registered is a cycle.
  for (const auto& champ : champs) {
    if (!champ || !EstReferenceArticle(champ.get()) || Trouver(champ->Classe())) continue;
    TClass referencee = champ->Classe();
    // If A refers to B and B back to A, registering B finds A in progress. A does not descend from
    // B, so the exception names A -> B -> A. A field of B that refers to B or to a subclass of it
    // is skipped by the test below.
    bool retour = std::any_of(e.enCours.begin(), e.enCours.end(), [&](TClass c) { return referencee->HeriteDe(c); });
    if (retour) {
      if (referencee->HeriteDe(classe)) continue;
      std::string cycle;
      for (TClass c : e.enCours) cycle += c->NomClasse() + " -> ";
      throw Exception(Format(Referentiel_RS_CycleReferences_S.Texte(), {cycle + referencee->NomClasse()}));
    }
    Noeud(referencee);
  }
  TNoeudReferentiel* parent = Noeud(classe->Parent());
  // Looked up again because the nested calls above may have registered the class; the descriptors
  // read here are then freed with champs.
  if (TNoeudReferentiel* existant = Trouver(classe)) return existant;
  auto* noeud = Nouveau<TNoeudReferentiel>(classe);
  size_t herites = size_t(parent->NombreChamps());
  // The list begins with the inherited fields, which the ancestors' nodes already hold. With 3
  // inherited out of 5, only descriptors 3 and 4 pass to the node, and the first three are freed
  // with champs.
  for (size_t i = herites; i < champs.size(); ++i) noeud->champsPropres_.push_back(champs[i].release());
  e.noeuds[classe] = noeud;
  // The new node takes the last sibling rank, hence a place after the referenced classes
  // registered before it.
  parent->AjouterFils(noeud);
  return noeud;
}

TListeChampsPublies* TReferentiel::ListeChampsPublies(TClass classeArticle) {
  TNoeudReferentiel* noeud = Trouver(classeArticle);
  return noeud ? noeud->ChampsPublies() : Nouveau<TListeChampsPublies>(nullptr);
}

TInfosAcces* TReferentiel::CheminDuChamp(TClass classeArticle, int32_t numero) {
  TChampPublie* champ = nullptr;
  TClass declarant = nullptr;
  return ChampNumero(classeArticle, numero, champ, declarant) ? champ->Chemin() : nullptr;
}

uint64_t TReferentiel::GenerationTables() noexcept { return etat ? etat->generation : 0; }

void TReferentiel::EnregistrerTable(TCustomTable* table) {
  TNoeudReferentiel* noeud = Noeud(table->ClasseArticle());
  if (!noeud) return;
  noeud->tables_.push_back(table);
  // Transient tables leave the generation as it is, here and in RetirerTable, so it changes only
  // with the tables that ParcourirTables can visit.
  if (!table->EstTableDeTransitoires()) ++etat->generation;
  TBase* base = table->Base();
  TypeBaseEtTable entree;
  // An existing entry for the base is left as it stands.
  if (!base || noeud->Entree(base, entree)) return;
  noeud->entrees_->Ajouter(TypeBaseEtTable{base, table});
  // Ancestors get an entry without table, which tells the walks that the base is used below them.
  // The climb stops at the first one that has it, since those above it have it too.
  for (TNoeudReferentiel* ancetre = noeud->parent_; ancetre && !ancetre->Entree(base, entree);
       ancetre = ancetre->parent_)
    ancetre->entrees_->Ajouter(TypeBaseEtTable{base, nullptr});
}

void TReferentiel::RetirerTable(TCustomTable* table) {
  TInfosAccesPourChamp::OublierTable(table);
  TNoeudReferentiel* noeud = Trouver(table->ClasseArticle());
  if (!noeud) return;
  auto& tables = noeud->tables_;
  tables.erase(std::remove(tables.begin(), tables.end(), table), tables.end());
  if (!table->EstTableDeTransitoires()) ++etat->generation;
  TBase* base = table->Base();
  TypeBaseEtTable entree;
  // Only the table named by the entry may change it; for another one the entries remain.
  if (!base || !noeud->Entree(base, entree) || entree.Table != table) return;
  // The entry stays, without table, while subclasses have tables there.
  noeud->entrees_->Retirer(entree);
  // The table has to leave the entry before the count below, which would otherwise still find it.
  noeud->entrees_->Ajouter(TypeBaseEtTable{base, nullptr});
  // Goes up removing entries as long as no table of the base is left underneath. If X and Y under
  // P both had a table there, removing X's clears the entry of X and stops at P, where Y still
  // counts for 1.
  for (TNoeudReferentiel* n = noeud; n && n->NombreTables(base) == 0 && n->Entree(base, entree); n = n->parent_)
    n->entrees_->Retirer(entree);
}

void TReferentiel::EnregistrerReferencant(TChampReference* colonne, TClass classeReferencee) {
  if (TNoeudReferentiel* noeud = Noeud(classeReferencee)) noeud->referencants_.push_back(colonne);
  ActiverVerification();
}

void TReferentiel::RetirerReferencant(TChampReference* colonne, TClass classeReferencee) {
  // Looks the node up without creating it, as a withdrawal must not register a class.
  TNoeudReferentiel* noeud = Trouver(classeReferencee);
  if (!noeud) return;
  auto& colonnes = noeud->referencants_;
  colonnes.erase(std::remove(colonnes.begin(), colonnes.end(), colonne), colonnes.end());
  ActiverVerification();
}

std::vector<TCustomTable*> TReferentiel::TablesDeClasse(TClass classeArticle, TBase* base) {
  TNoeudReferentiel* noeud = Trouver(classeArticle);
  if (!noeud) return {};
  // A nil base asks here for the tables without base, while the walk itself takes it as no
  // restriction; the visitor makes the difference.
  TTrouverTables trouver(base == nullptr);
  noeud->ParcourirTables(&trouver, base);
  return trouver.Tables;
}

bool TReferentiel::ParcourirTables(TCustomTraiterInstance* visiteur, TBase* base) {
  return etat && etat->racine && visiteur && etat->racine->ParcourirTables(visiteur, base);
}

void TReferentiel::SupprimerTablesDeBase(TBase* base) {
  if (!etat || !base) return;
  // Gathered first: each table unregisters itself as it goes.
  std::vector<TCustomTable*> tables;
  // Reads the nodes' own lists rather than the entries, so that the transient tables of the base
  // are found as well.
  for (const auto& [classe, noeud] : etat->noeuds)
    for (TCustomTable* table : noeud->tables_)
      if (table->Base() == base) tables.push_back(table);
  for (TCustomTable* table : tables) Detruire(table);
}

void TReferentiel::CopierBase(TBase* source, TBase* cible) {
  if (!etat || !etat->racine) return;
  TypeBaseEtTable de, vers;
  // Copies the table held at the root node, and does nothing unless both bases have one there.
  if (etat->racine->Entree(source, de) && etat->racine->Entree(cible, vers) && de.Table && vers.Table)
    vers.Table->Assign(de.Table);
}

TListeArticles* TReferentiel::Referencants(const TypeReferenceArticle& reference, TCustomFiltreArticle* filtre,
                                           bool doublonsAutorises, TBase* base) {
  TListeArticles* liste = TListeArticles::Create(true, doublonsAutorises);
  TNoeudReferentiel* noeud = reference.Table ? Trouver(reference.Table->ClasseArticle()) : nullptr;
  // A column that refers to an ancestor class can also hold this article, so the columns of every
  // ancestor are asked too. A null table leaves the list empty. The caller receives the list and
  // has to free it.
  for (TNoeudReferentiel* courant = noeud; courant; courant = courant->Parent()) {
    // A copy, so that no registration made while listing disturbs the walk.
    std::vector<TChampReference*> colonnes = courant->Referencants();
    for (TChampReference* colonne : colonnes) {
      TCustomTable* table = colonne->Table();
      // Transient copies are working copies: no deletion waits for them.
      if (filtre && filtre->IgnorerTransitoires && table->EstTableDeTransitoires()) continue;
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
  // A nil article becomes the null reference, which gives an empty list.
  return Referencants(article ? article->Reference() : ReferenceNulle, filtre, doublonsAutorises, base);
}

void TReferentiel::EcrireXML(pugi::xml_node parent, TypePartiesReferentiel parties, TBase* base) {
  if (parties.Contient(PR_Referentiel)) {
    pugi::xml_node referentiel = parent.append_child("referentiel");
    if (etat && etat->racine) EcrireNoeud(referentiel, etat->racine, base);
  }
  if (!parties.Contient(PR_Schema) && !parties.Contient(PR_Donnees)) return;
  TGetListesBasesEtTables listes;
  ParcourirTables(&listes, base);
  if (parties.Contient(PR_Schema)) {
    pugi::xml_node schema = parent.append_child("schema");
    for (TClass classe : listes.ClassesTables)
      for (TCustomTable* table : listes.TablesSansBase)
        if (table->ClasseArticle() == classe) {
          table->EcrireXML(schema, 1);
          break;
        }
    for (TClass classe : listes.ClassesBases)
      for (TBase* b : listes.Bases)
        if (&b->ClassType() == classe) {
          b->EcrireXML(schema, 1);
          break;
        }
  }
  if (parties.Contient(PR_Donnees)) {
    pugi::xml_node donnees = parent.append_child("data");
    for (TCustomTable* table : listes.TablesSansBase) table->EcrireXML(donnees, 2);
    for (TBase* b : listes.Bases) b->EcrireXML(donnees, 2);
  }
}

void TReferentiel::Finaliser() {
  // The state is detached first, so calls made while the nodes are destroyed find none and leave
  // the half-freed tree alone.
  TEtatReferentiel* e = std::exchange(etat, nullptr);
  if (!e) return;
  // The registered check must be withdrawn while it still exists, as deleting the state releases
  // the reference held on it.
  if (e->verification) TSingletonVerifiables::RetirerInterface(e->verification.get());
  Detruire(e->racine);
  delete e;
}

}  // namespace vt
