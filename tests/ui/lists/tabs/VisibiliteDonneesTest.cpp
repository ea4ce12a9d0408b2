#include "ui/lists/tabs/VisibiliteDonnees.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <memory>
#include <string>
#include <vector>

#include "data/eleves/SupEleve.h"
#include "database/xi/Xi.h"
#include "tests/data/visibilite/BaseVisibilite.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/MenuVisibilite.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

// The supervisor logged in; "PROF" (group "Profs") and "ADMIN" (group
// "Direction") own a subject each, PROF a teacher and a room too.
class VisibiliteDonnees : public Visibilite {
 protected:
  void SetUp() override {
    Visibilite::SetUp();
    Connecter("SPR");
    matiereProf_ = Matiere("Maths", "PROF");
    matiereAdmin_ = Matiere("Gestion", "ADMIN");
    prof_ = RessourceDe(G::Professeur, "Dupont", "PROF");
    salle_ = RessourceDe(G::Salle, "S12", "PROF");
  }
  uint32_t matiereProf_ = 0, matiereAdmin_ = 0, prof_ = 0, salle_ = 0;
};

TEST_F(VisibiliteDonnees, EcartsParGroupeEtParUtilisateur) {
  ASSERT_TRUE(MatiereVisible(matiereProf_));
  ASSERT_TRUE(MatiereVisible(matiereAdmin_));
  EXPECT_FALSE(ExisteEcartVisibiliteGroupe(profs_, true));
  EXPECT_FALSE(ExisteEcartVisibiliteUtilisateur("PROF", true));

  ModifierVisibiliteMatieresDuProprietaire(false, "PROF");
  EXPECT_TRUE(ExisteEcartVisibiliteGroupe(profs_, true));
  EXPECT_FALSE(ExisteEcartVisibiliteGroupe(direction_, true));
  EXPECT_TRUE(ExisteEcartVisibiliteUtilisateur("PROF", true));
  EXPECT_FALSE(ExisteEcartVisibiliteUtilisateur("ADMIN", true));
  // Against the other mode, the items still shown are the gaps.
  EXPECT_TRUE(ExisteEcartVisibiliteUtilisateur("ADMIN", false));
  // The supervisor's items never count.
  EXPECT_FALSE(ExisteEcartVisibiliteUtilisateur("SPR", false));
  // The subjects' cursor is where it was.
  XiLire(XiMatiere, matiereAdmin_);
  ExisteEcartVisibiliteGroupe(profs_, true);
  EXPECT_EQ(XiArticleCourant(XiMatiere), matiereAdmin_);
}

TEST_F(VisibiliteDonnees, CommandesSurLesDonneesDeLaListeCourante) {
  int32_t genre = 3;
  InstallerPortListeCourante({[&] { return genre; }, [] { return TCardinalDynArray{}; }});
  TCommandesVisibilite commandes(PortVisibiliteDonnees());
  // The teachers' list: teachers only.
  commandes.RendreVisibleGenreCourant(false);
  EXPECT_FALSE(RessourceVisible(prof_));
  EXPECT_TRUE(RessourceVisible(salle_));
  EXPECT_TRUE(MatiereVisible(matiereProf_));
  // The subjects' list, then the flags given to the lists with the user's filtering on.
  genre = 1;
  commandes.RendreVisibleGenreCourant(false);
  EXPECT_FALSE(MatiereVisible(matiereAdmin_));
  Gestion(true);
  commandes.ActualiserVisibiliteListes();
  XiLire(XiMatiere, matiereAdmin_);
  EXPECT_EQ(MatiereCourante().Visible, 0);
  Gestion(false);
  commandes.ActualiserVisibiliteListes();
  XiLire(XiMatiere, matiereAdmin_);
  EXPECT_EQ(MatiereCourante().Visible, 1);
}

// A list frame of subjects that writes down what it is asked.
class ListeMatieres : public QLabel, public IAffichageListe {
 public:
  ListeMatieres(QWidget* parent, std::vector<std::string>& journal) : QLabel(parent), journal_(journal) {}
  int32_t GenreListe() const override { return 1; }
  std::vector<uint32_t> LireSelection() const override { return selection; }
  void SelectionnerElements(const std::vector<uint32_t>& e) override {
    journal_.push_back("selectionner " + std::to_string(e.size()));
    selection = e;
  }
  void Actualiser(bool garder) override { journal_.push_back(garder ? "actualiser en gardant" : "actualiser"); }
  std::vector<uint32_t> selection;

 private:
  std::vector<std::string>& journal_;
};

// The subjects' display of a "MATIERES" tab whose list frame is a
// ListeMatieres; the frame class is unregistered when it goes.
struct AffichageDesMatieres {
  std::vector<std::string> journal;
  ListeMatieres* liste = nullptr;
  TGroupeDeTravailVT groupe{"PRINCIPAL"};
  TListeEtAffichageVT* affichage =
      CreerDans<TListeEtAffichageVT>(CreerDans<TOnglet>(groupe.Onglets(), "MATIERES")->Affichages(), "LISTE");
  QWidget fenetre;
  std::unique_ptr<QWidget> composition;

  AffichageDesMatieres() {
    // A fresh base: no list kept items from an earlier test.
    ViderInfosListes();
    EnregistrerCadre("TListeMatieresEssai", [this](QWidget* parent, TAffichage&) -> QWidget* {
      return liste = new ListeMatieres(parent, journal);
    });
    InstallerListeCourante();
    affichage->ClasseListe = "TListeMatieresEssai";
  }
  ~AffichageDesMatieres() {
    composition.reset();
    EnregistrerCadre("TListeMatieresEssai", {});
  }
  void Composer() { composition.reset(ComposerAffichage(&fenetre, *affichage)); }
};

// The list of the composed display is the data layer's current list; the
// commands act on its selection and give it back once the flags are applied.
TEST_F(VisibiliteDonnees, LaListeDeLAffichageComposeEstLaListeCourante) {
  AffichageDesMatieres a;
  EXPECT_EQ(GenreListeCourante(), 0);
  a.Composer();
  ListeMatieres* liste = a.liste;
  const std::vector<std::string>& journal = a.journal;
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(AffichageListeCourant(), liste);
  liste->selection = {matiereProf_};
  EXPECT_EQ(GenreListeCourante(), 1);
  EXPECT_EQ(SelectionListeCourante(), TCardinalDynArray{matiereProf_});

  TCommandesVisibilite commandes(PortVisibiliteDonnees());
  EXPECT_TRUE(commandes.SelectionCouranteAUnVisible());
  commandes.RendreVisibleSelectionCourante(false);
  EXPECT_FALSE(MatiereVisible(matiereProf_));
  EXPECT_TRUE(MatiereVisible(matiereAdmin_));
  EXPECT_TRUE(commandes.SelectionCouranteAUnMasque());
  commandes.ActualiserVisibiliteListes();
  EXPECT_EQ(journal, (std::vector<std::string>{"selectionner 1", "actualiser en gardant"}));
  EXPECT_EQ(liste->selection, std::vector<uint32_t>{matiereProf_});

  a.composition.reset();
  EXPECT_EQ(AffichageListeCourant(), nullptr);
  EXPECT_EQ(GenreListeCourante(), 0);
}

// The main menu's commands, as the program builds them, on the subjects'
// list of the composed display: each is offered when it would change
// something, and the list keeps its selection through the reload.
TEST_F(VisibiliteDonnees, MenuDuProgrammeSurLaListeDesMatieres) {
  AffichageDesMatieres m;
  m.Composer();
  ListeMatieres* liste = m.liste;
  const std::vector<std::string>& journal = m.journal;
  ASSERT_NE(liste, nullptr);
  liste->selection = {matiereProf_};
  QMenu menu;
  const TActionsVisibilite a = AjouterCommandesVisibilite(menu, CommandesVisibiliteProgramme(), {});
  emit menu.aboutToShow();
  EXPECT_TRUE(a.selectionInvisible->isEnabled());
  EXPECT_FALSE(a.selectionVisible->isEnabled());
  EXPECT_FALSE(a.toutVisible->isEnabled());
  a.selectionInvisible->trigger();
  EXPECT_FALSE(MatiereVisible(matiereProf_));
  EXPECT_TRUE(MatiereVisible(matiereAdmin_));
  EXPECT_EQ(liste->selection, std::vector<uint32_t>{matiereProf_});
  EXPECT_EQ(journal, (std::vector<std::string>{"selectionner 1", "actualiser en gardant"}));
  emit menu.aboutToShow();
  EXPECT_TRUE(a.selectionVisible->isEnabled());
  EXPECT_FALSE(a.selectionInvisible->isEnabled());
  EXPECT_TRUE(a.toutVisible->isEnabled());
  a.toutVisible->trigger();
  EXPECT_TRUE(MatiereVisible(matiereProf_));
}

// The students' list routes to the students: its queries read the selection
// and the table, and a group's command reaches the students its members own.
TEST_F(VisibiliteDonnees, ElevesDeLaListeEtDUnGroupe) {
  auto eleve = [&](const char* nom, const char* proprietaire) {
    TypeEleveXi e;
    InitialiserEleve(e);
    e.Nom.Definir(nom);
    e.Proprietaire = Proprietaire(proprietaire);
    uint32_t n = 0;
    EXPECT_FALSE(Table("ELEVE")->CreerArticle(&e, n));
    SupprimerVisibiliteEleve(n);
    InitialiserVisibiliteEleve(n);
    return n;
  };
  const uint32_t deProf = eleve("Martin", "PROF"), deAdmin = eleve("Durand", "ADMIN");
  TCardinalDynArray selection{deProf};
  InstallerPortListeCourante({[] { return 5; }, [&] { return selection; }});
  TCommandesVisibilite commandes(PortVisibiliteDonnees());
  EXPECT_TRUE(commandes.SelectionCouranteAUnVisible());
  EXPECT_FALSE(commandes.SelectionCouranteAUnMasque());
  EXPECT_FALSE(commandes.GenreCourantAUnMasque());

  commandes.RendreVisibleParGroupe(false, "Profs");
  EXPECT_TRUE(commandes.SelectionCouranteAUnMasque());
  EXPECT_FALSE(commandes.SelectionCouranteAUnVisible());
  EXPECT_TRUE(commandes.GenreCourantAUnMasque());
  selection = {deAdmin};
  EXPECT_TRUE(commandes.SelectionCouranteAUnVisible());
  EXPECT_FALSE(commandes.SelectionCouranteAUnMasque());
  // The group's subjects and resources went with its students.
  EXPECT_FALSE(MatiereVisible(matiereProf_));
  EXPECT_FALSE(RessourceVisible(salle_));
  EXPECT_TRUE(MatiereVisible(matiereAdmin_));
  // The student's cursor stays where it was.
  XiLire(XiEleve, deAdmin);
  commandes.GenreCourantAUnMasque();
  EXPECT_EQ(XiArticleCourant(XiEleve), deAdmin);
  // The selection's command reaches the selected students only.
  selection = {deProf};
  commandes.RendreVisibleSelectionCourante(true);
  EXPECT_FALSE(commandes.GenreCourantAUnMasque());
  selection = {deAdmin};
  commandes.RendreVisibleSelectionCourante(false);
  EXPECT_TRUE(commandes.SelectionCouranteAUnMasque());
  selection = {deProf};
  EXPECT_FALSE(commandes.SelectionCouranteAUnMasque());
}

}  // namespace
}  // namespace vt::essai
