#pragma once
// Article classes and a table for the tests of the article tables: services,
// agents that reference them through one column of each deletion rule,
// badges that keep their holder, trees, and posts whose derived fields
// follow their agent.

#include <set>
#include <string>

#include "database/model/Article.h"
#include "database/model/ChampsObjets.h"
#include "database/model/InfosAcces.h"
#include "database/model/ListeArticles.h"
#include "database/model/Table.h"

namespace vt::essai {

class TService : public TArticle {
  VT_CLASSE(TService, TArticle)
  VT_PROPRIETES(prop::String("Nom", 0), prop::Integer("Etage", 1))
 public:
  using TArticle::TArticle;
};

// "Service" cascades, "Bureau" keeps the default rule (replace), "Tutelle"
// forbids; "Tutelle" refuses null.
class TAgent : public TArticle {
  VT_CLASSE(TAgent, TArticle)
  VT_PROPRIETES(prop::String("Nom", 0), prop::Objet<TService>("Service", 1), prop::Objet<TService>("Bureau", 2),
                prop::Objet<TService>("Tutelle", 3))
 public:
  using TArticle::TArticle;
  static TListeChampsPublies* ListeChampsPublies(TClass classe) {
    TListeChampsPublies* champs = TArticle::ListeChampsPublies(classe);
    champs->Champ(1)->RegleSuppression = RegleCascade;
    champs->Champ(3)->RegleSuppression = RegleInterdiction;
    champs->Champ(3)->NullAutorise = 0;
    return champs;
  }
};

// Derived fields: the agent's name, the agents reached (a list, since the
// agents' column 1 is a reference), and the floors of the agents' services.
class TPoste : public TArticle {
  VT_CLASSE(TPoste, TArticle)
  VT_PROPRIETES(prop::String("Titre", 0), prop::Objet<TAgent>("Agent", 1), prop::String("NomAgent", 2),
                prop::Objet<TListeArticles>("Agents", 3), prop::Objet<TArrayOfInteger>("Etages", 4))
 public:
  using TArticle::TArticle;
  static TListeChampsPublies* ListeChampsPublies(TClass classe) {
    TListeChampsPublies* champs = TArticle::ListeChampsPublies(classe);
    auto chemin = [&](int32_t champ, std::initializer_list<std::pair<TClass, int32_t>> etapes) {
      TInfosAcces* c = TInfosAcces::Create();
      for (auto [classeEtape, numero] : etapes) c->AjouterEtape(classeEtape, numero);
      champs->Champ(champ)->DefinirChemin(c);
    };
    TClass poste = &TPoste::ReferenceClasse(), agent = &TAgent::ReferenceClasse();
    chemin(2, {{poste, 1}, {agent, 0}});
    chemin(3, {{poste, 1}});
    chemin(4, {{poste, 1}, {agent, 1}, {&TService::ReferenceClasse(), 1}});
    return champs;
  }
};

// A badge forbids its holder to go.
class TBadge : public TArticle {
  VT_CLASSE(TBadge, TArticle)
  VT_PROPRIETES(prop::Objet<TAgent>("Porteur", 0))
 public:
  using TArticle::TArticle;
  static TListeChampsPublies* ListeChampsPublies(TClass classe) {
    TListeChampsPublies* champs = TArticle::ListeChampsPublies(classe);
    champs->Champ(0)->RegleSuppression = RegleInterdiction;
    return champs;
  }
};

// A node of a tree, deleted with its parent.
class TNoeud : public TArticle {
  VT_CLASSE(TNoeud, TArticle)
  VT_PROPRIETES(prop::Objet<TNoeud>("Parent", 0))
 public:
  using TArticle::TArticle;
  static TListeChampsPublies* ListeChampsPublies(TClass classe) {
    TListeChampsPublies* champs = TArticle::ListeChampsPublies(classe);
    champs->Champ(0)->RegleSuppression = RegleCascade;
    return champs;
  }
};

// A table that deletes as indexed tables do: the article must accept its
// deletion, and its referencing articles go first. The rows listed in
// Refusees fail their deletion itself, to break a cascade part-way.
class TTableEssai : public TCustomTable {
  VT_CLASSE(TTableEssai, TCustomTable)
 public:
  using TCustomTable::TCustomTable;
  bool EstTableDeTransitoires() override { return false; }
  std::string TexteErreur() override { return TexteDansTable(TCustomTable::TexteErreur()); }
  bool Supprimer(TArticle* article) override {
    if (!article || !LigneExiste(article->Ligne())) {
      DefinirCodeErreur(ErreurArticleInexistant);
      return false;
    }
    int32_t ligne = article->Ligne();
    if (Refusees.count(ligne) || article->TesterSuppression()) {
      DefinirCodeErreur(ErreurSuppressionImpossible);
      return false;
    }
    return DetruireReferencants(ligne) && SupprimerNumero(ligne + 1);
  }
  bool SupprimerParNumero(int32_t numero) override { return Supprimer(ArticleDeLigne(numero - 1)); }

  std::set<int32_t> Refusees;
};

// Counts the notifications it receives.
class TCompteur : public TObjetAbonne {
  VT_CLASSE(TCompteur, TObjetAbonne)
 public:
  bool Recevoir(TObject*, TypeEventId, TObject*) override {
    ++Nombre;
    return true;
  }
  int32_t Nombre = 0;
};

template <class A>
TTableEssai* NouvelleTable() {
  return Nouveau<TTableEssai>(&A::ReferenceClasse(), nullptr);
}

inline TChampReference* ColonneReference(TCustomTable* table, int32_t numero) {
  return dynamic_cast<TChampReference*>(table->Colonne(numero));
}

}  // namespace vt::essai
