// The main menu's commands on the teachers selected in the teacher list of
// the program: each entry's dialog answered as a planner answers it, and
// what the teachers hold afterwards.

#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "data/commun/GenresListes.h"
#include "data/matieres/SupMatiere.h"
#include "data/visibilite/SupVisibiliteMatiere.h"
#include "database/xi/Xi.h"
#include "screens/resources/commands/CommandesRessources.h"
#include "screens/selection/SaisiesSimples.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "screens/selection/SelectionCoches.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/tabs/InfosListes.h"
#include "screens/selection/FicheSelection.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "tests/Captures.h"

namespace vt {
namespace {

using essai::ListeProfesseurs;
using essai::Programme;

TypeRessourceXi Lire(uint32_t n) {
  TypeRessourceXi r{};
  TRessource::Lire(n, r);
  return r;
}

class CommandesRessources : public ListeProfesseurs {
 protected:
  // Two teachers become the teacher list's selection, as a click and a
  // shift-click on their rows record it.
  TCardinalDynArray SelectionnerDeux(TFicheListeProfesseur*) {
    TCardinalDynArray profs;
    RessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, profs);
    std::vector<uint32_t> liens;
    for (size_t i = 0; i < profs.size() && i < 2; ++i) {
      TCardinalDynArray l;
      TRelationRessources::RelationsDeLaRessource(profs[i], l);
      for (uint32_t n : l)
        if (TRelationRessources::Ressource2(n) == profs[i]) {
          liens.push_back(n);
          break;
        }
    }
    std::sort(liens.begin(), liens.end());
    NoterSelectionListe(3, liens);
    return RessourcesSelectionCourante();
  }
};

// A typed password shorter than the stored length (unset: 12) is refused
// in words that give 12; one of 12 characters goes to both teachers. The
// generated ones take the chosen length.
TEST_F(CommandesRessources, MotsDePasseSaisisEtGeneres) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  const TCardinalDynArray profs = SelectionnerDeux(liste);
  ASSERT_EQ(profs.size(), 2u);
  // The password entry's answer: the text typed, then Return.
  auto taper = [](const QString& texte) {
    return [texte](QWidget* w) {
      auto* f = qobject_cast<TFicheTexteSkin*>(w);
      ASSERT_NE(f, nullptr) << w->metaObject()->className();
      EXPECT_EQ(f->EditTexte()->echoMode(), QLineEdit::Password);
      QTest::keyClicks(f->EditTexte(), texte);
      QTest::keyClick(f->EditTexte(), Qt::Key_Return);
    };
  };
  const std::string avant = Lire(profs[0]).motDePasse.Texte();
  {
    TRepondeur repondeur({taper("abcdefghijk")});
    Commande("CmdAffecterMotDePasse")->trigger();
    Attendre();
    EXPECT_TRUE(repondeur.Fini());
  }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("12"), std::string::npos) << messages[0];
  EXPECT_EQ(Lire(profs[0]).motDePasse.Texte(), avant);
  {
    TRepondeur repondeur({taper("abcdefghijkl")});
    Commande("CmdAffecterMotDePasse")->trigger();
    EXPECT_TRUE(repondeur.Fini());
  }
  EXPECT_EQ(Lire(profs[0]).motDePasse.Texte(), "abcdefghijkl");
  EXPECT_EQ(Lire(profs[1]).motDePasse.Texte(), "abcdefghijkl");

  // The refresh took the selection from the rows the list shows.
  SelectionnerDeux(liste);
  {
    TRepondeur repondeur({[](QWidget* w) {
      auto* f = qobject_cast<TFicheChangerMotDePasse*>(w);
      ASSERT_NE(f, nullptr) << w->metaObject()->className();
      f->RadioButtonLongueur(8)->SetChecked(true);
      QTest::mouseClick(f->ButtonValider(), Qt::LeftButton);
    }});
    Commande("CmdGenererMotPasse")->trigger();
    Attendre();
    EXPECT_TRUE(repondeur.Fini());
  }
  EXPECT_EQ(messages.size(), 1u);
  for (uint32_t p : profs) {
    EXPECT_EQ(Lire(p).motDePasse.Texte().size(), 8u);
    EXPECT_NE(Lire(p).motDePasse.Texte(), "abcdefghijkl");
  }
  ecran_->close();
}

// The subjects of two teachers: a subject one of them teaches is grey, one
// neither teaches is blank; a click on the blank one and Valider give it
// to both.
TEST_F(CommandesRessources, MatieresDesEnseignants) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  const TCardinalDynArray profs = SelectionnerDeux(liste);
  ASSERT_EQ(profs.size(), 2u);
  uint32_t nouvelle = 0;
  std::vector<uint8_t> etats;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheSelectionMatieres*>(w);
    ASSERT_NE(f, nullptr) << w->metaObject()->className();
    const auto& lignes = f->Affichees();
    for (size_t i = 0; i < lignes.size(); ++i) {
      if (lignes[i].EstRubrique()) continue;
      etats.push_back(f->EtatCoche(lignes[i].Matiere));
      if (!nouvelle && f->EtatCoche(lignes[i].Matiere) == 0) {
        nouvelle = lignes[i].Matiere;
        f->ListeSelection()->CliquerLigne(uint32_t(i + 1));
      }
    }
    Capturer("i99_matieres_enseignants.png");
    vt::essai::GarderCapture(f->grab(), "i99_matieres_enseignants_fiche.png");
    QTest::mouseClick(f->BoutonValider(), Qt::LeftButton);
  }});
  Commande("CmdModifierMatiere")->trigger();
  EXPECT_TRUE(repondeur.Fini());
  ASSERT_NE(nouvelle, 0u);
  EXPECT_NE(std::count(etats.begin(), etats.end(), uint8_t(0)), 0);
  for (uint32_t p : profs) {
    const std::vector<uint32_t> m = MatieresDeLaRessource(p);
    EXPECT_NE(std::find(m.begin(), m.end(), nouvelle), m.end()) << p;
  }
  ecran_->close();
}

// A subject the user hides is not offered for the teachers while his lists
// are reduced to what he shows; without the reduction it is. The window
// offered every subject of the base.
TEST_F(CommandesRessources, MatiereMasqueeHorsDuChoixDesEnseignants) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  ASSERT_EQ(SelectionnerDeux(liste).size(), 2u);
  ASSERT_GE(XiNombre(XiMatiere), 2u);
  const uint32_t masquee = XiArticleDeRang(XiMatiere, XiNombre(XiMatiere), 1);
  {
    TPositionXi position(XiMatiere);
    ASSERT_TRUE(XiLire(XiMatiere, masquee) && ChercherVisibiliteMatiereCourante());
    ASSERT_TRUE(ModifierVisibiliteMatiereCourante(false));
  }
  auto offerte = [&] {
    // The refresh after the window took the selection from the rows shown.
    SelectionnerDeux(liste);
    bool vue = false;
    TRepondeur repondeur({[&](QWidget* w) {
      auto* f = qobject_cast<TFicheSelectionMatieres*>(w);
      ASSERT_NE(f, nullptr) << w->metaObject()->className();
      for (const TLigneMatiere& l : f->Affichees())
        if (!l.EstRubrique() && l.Matiere == masquee) vue = true;
      QTest::mouseClick(f->BoutonAnnuler(), Qt::LeftButton);
    }});
    Commande("CmdModifierMatiere")->trigger();
    Attendre();
    EXPECT_TRUE(repondeur.Fini());
    return vue;
  };
  const uint8_t avant = ParametresUtilisateur().RessourcesVisualisables();
  ParametresUtilisateur().DefinirRessourcesVisualisables(1);
  EXPECT_FALSE(offerte()) << "a hidden subject offered";
  ParametresUtilisateur().DefinirRessourcesVisualisables(0);
  EXPECT_TRUE(offerte()) << "without the reduction every subject is offered";
  ParametresUtilisateur().DefinirRessourcesVisualisables(avant);
  ecran_->close();
}

// A command whose values the selection's resources do not take says so:
// a site on the teacher list, a teachers' limit of days on the diploma
// list. Both ended in silence.
TEST_F(CommandesRessources, UneCommandeSansRessourceConcerneeLeDit) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  ASSERT_EQ(SelectionnerDeux(liste).size(), 2u);
  messages.clear();
  Commande("CmdModifierUnSiteSalle")->trigger();
  Attendre();
  EXPECT_EQ(messages, std::vector<std::string>{EcrRessoSelectionSansRessourceConcernee.Texte()});

  TCardinalDynArray diplomes;
  RessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, diplomes);
  ASSERT_FALSE(diplomes.empty());
  ChoisirDansLaListe<TFicheListeRessource>("PRINCIPAL.CLASSES.LISTE", diplomes.front());
  ASSERT_FALSE(InfosListe(GenreListeDiplomes).Selection.empty());
  messages.clear();
  Commande("CmdAffecterJoursParAnMax")->trigger();
  Attendre();
  EXPECT_EQ(messages, std::vector<std::string>{EcrRessoSelectionSansRessourceConcernee.Texte()});
  ecran_->close();
}

// The days-a-year limit of two teachers from the main menu: the entry starts
// from the first one's own limit; 365 is refused in words and the entry
// stays open; 200 then goes to both.
TEST_F(CommandesRessources, JoursParAnMaximumDeDeuxEnseignants) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  const TCardinalDynArray profs = SelectionnerDeux(liste);
  ASSERT_EQ(profs.size(), 2u);
  ASSERT_TRUE(ModifierJoursParAnMaximumTableauProfesseurs({profs[0]}, 120));
  QString depart;
  bool resteOuverte = false;
  TRepondeur repondeur({[&](QWidget* w) {
    QPointer<TFicheFenetreSaisie> f = qobject_cast<TFicheFenetreSaisie*>(w);
    ASSERT_NE(f, nullptr) << w->metaObject()->className();
    depart = f->PanelApport()->text();
    auto taper = [&f](const char* valeur) {
      f->PanelApport()->selectAll();
      QTest::keyClicks(f->PanelApport(), valeur);
      // Enter reads the value; a refusal's box is answered by the pilot.
      QTest::keyClick(f->PanelApport(), Qt::Key_Return);
    };
    taper("365");
    resteOuverte = f && f->isVisible();
    taper("200");
    // The offscreen platform activates no window once the refusal's box
    // closes, and a skinned button takes no press it cannot take the focus
    // for: the entry is activated as a window manager does on a click.
    QApplication::setActiveWindow(f);
    QTest::mouseClick(f->BtnValider(), Qt::LeftButton);
    // Whatever went wrong above, the dialog never stays open.
    if (f && f->isVisible()) f->done(2);
  }});
  Commande("CmdAffecterJoursParAnMax")->trigger();
  Attendre();
  EXPECT_TRUE(repondeur.Fini());
  EXPECT_EQ(depart, "120");
  EXPECT_TRUE(resteOuverte);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("364"), std::string::npos) << messages[0];
  for (uint32_t p : profs) EXPECT_EQ(int(Lire(p).joursParAnMaximum), 200) << p;
  ecran_->close();
}

}  // namespace
}  // namespace vt
