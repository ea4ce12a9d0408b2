#pragma once
// A display of the diplomas tab composed as the main window composes it:
// the diploma list on the left, the display's sheet beside it. The tests of
// the sheets shown beside the diploma list start from here.

#include <gtest/gtest.h>

#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "data/ressources/Curseurs.h"
#include "database/xi/Xi.h"
#include "screens/resources/lists/ListeClasse.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/AffichagesProduit.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/lists/tabs/ObjetsAffichage.h"

namespace vt::essai {

class TAffichageListeClasse {
 public:
  // code: the display's code in the "CLASSES" tab; classeFiche: the class
  // its sheet is registered under. Both frames must be registered.
  TAffichageListeClasse(const char* code, const char* classeFiche, int largeur, int hauteur) {
    TOnglet* onglet = CreerDans<TOnglet>(groupe_.Onglets(), "CLASSES");
    affichage_ = CreerDans<TListeEtAffichageVT>(onglet->Affichages(), code);
    affichage_->ClasseListe = "TFicheListeClasse";
    affichage_->ClasseFiche = classeFiche;
    fenetre.resize(largeur, hauteur);
    composition.reset(ComposerAffichage(&fenetre, *affichage_));
    composition->resize(largeur, hauteur);
    fenetre.show();
    liste = dynamic_cast<TFicheListeClasse*>(AffichageListeCourant());
  }
  ~TAffichageListeClasse() { composition.reset(); }

  template <class F>
  F* Fiche() const {
    return composition->findChild<F*>();
  }
  // Selects the diploma's row in the list as a click would; false when the
  // list does not show it.
  bool SelectionnerDiplome(uint32_t diplome, bool actualiserFiche) {
    if (!liste) return false;
    int32_t ligne = 0;
    for (int32_t l = 1; l <= liste->NombreLignesDonnees() && ligne == 0; ++l)
      if (liste->PositionnerLigne(l) && XiArticleCourant(XiRessource) == diplome) ligne = l;
    if (ligne == 0) return false;
    liste->Liste()->AjouterSelection(uint32_t(ligne));
    liste->SelectionChangee(actualiserFiche);
    return true;
  }

  QWidget fenetre;
  std::unique_ptr<TCompositionAffichage> composition;
  TFicheListeClasse* liste = nullptr;

 private:
  TGroupeDeTravailVT groupe_{"PRINCIPAL"};
  TListeEtAffichageVT* affichage_ = nullptr;
};

}  // namespace vt::essai
