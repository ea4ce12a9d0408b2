#include "ui/lists/tabs/VisibiliteDonnees.h"

#include <gtest/gtest.h>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/Utilisateurs.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/matieres/SupMatiere.h"
#include "data/visibilite/BlocVisibilite.h"
#include "data/visibilite/EnregistrementVisibilite.h"
#include "data/visibilite/SupPreferenceVisibilite.h"
#include "data/visibilite/SupVisibiliteMatiere.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "database/xi/Xi.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/data/familles/BaseFamilles.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

// The supervisor logged in; "PROF" in the group "Profs" and "ADMIN" in
// "Direction" own a subject and a teacher each.
class VisibiliteDonnees : public BaseFamilles {
 protected:
  void SetUp() override {
    profil_ = DemarrerUtilisateursParDefaut("SPR");
    profs_ = Groupe("Profs");
    direction_ = Groupe("Direction");
    Utilisateur("PROF", profs_);
    Utilisateur("ADMIN", direction_);
    BaseFamilles::SetUp();
    ReinitialiserParametresUtilisateur();
    DefinirLoginCourant("SPR");
    CreerPreferencesVisibilite();
    SynchroniserPreferencesVisibilite();
    matiereProf_ = Matiere("Maths", "PROF");
    matiereAdmin_ = Matiere("Gestion", "ADMIN");
    prof_ = RessourceDe(G::Professeur, "Dupont", "PROF");
    salle_ = RessourceDe(G::Salle, "S12", "PROF");
  }
  void EnregistrerAutresTables() override {
    BaseFamilles::EnregistrerAutresTables();
    InstallerVisibilites();
  }
  void TearDown() override {
    InstallerVisibiliteInitialeEleve({});
    InstallerPortListeCourante({});
    PortsFluxParametresUtilisateur() = {};
    EtatsEcransParametres() = {};
    BaseFamilles::TearDown();
    DetruirePreferencesVisibilite();
    DetruireVisibilitesMatieres();
    DetruireVisibiliteRessource();
    ReinitialiserParametresUtilisateur();
    TerminerUtilisateurs();
  }
  uint32_t Groupe(const std::string& nom) {
    EXPECT_TRUE(AjouterGroupeUtilisateurs(nom));
    return XiGroupesUtilisateurs->Numero;
  }
  void Utilisateur(const std::string& login, uint32_t groupe) {
    EXPECT_TRUE(AjouterUtilisateur(login));
    EXPECT_TRUE(AffecterUtilisateur(XiUtilisateurs->Numero, groupe, profil_));
  }
  static TypeReferenceUtilisateur Proprietaire(const std::string& login) {
    TypeReferenceUtilisateur r{};
    r.DepuisChaine(login);
    return r;
  }
  uint32_t Matiere(const std::string& libelle, const std::string& proprietaire) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Libelle.Definir(libelle);
    m.Proprietaire = Proprietaire(proprietaire);
    uint32_t n = 0;
    return Table("MATIERE")->CreerArticle(&m, n) ? 0 : n;
  }
  uint32_t RessourceDe(G genre, const std::string& nom, const std::string& proprietaire) {
    const uint32_t n = Creer(genre, nom);
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    r.proprietaire = Proprietaire(proprietaire);
    EXPECT_FALSE(Ressources()->ModifierArticle(n, &r));
    SupprimerVisibiliteRessource(n);
    InitialiserVisibiliteRessource(n);
    return n;
  }
  uint32_t profil_ = 0, profs_ = 0, direction_ = 0, matiereProf_ = 0, matiereAdmin_ = 0, prof_ = 0, salle_ = 0;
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
  ParametresUtilisateur().DefinirRessourcesVisualisables(1);
  commandes.ActualiserVisibiliteListes();
  XiLire(XiMatiere, matiereAdmin_);
  EXPECT_EQ(MatiereCourante().Visible, 0);
  ParametresUtilisateur().DefinirRessourcesVisualisables(0);
  commandes.ActualiserVisibiliteListes();
  XiLire(XiMatiere, matiereAdmin_);
  EXPECT_EQ(MatiereCourante().Visible, 1);
}

}  // namespace
}  // namespace vt::essai
