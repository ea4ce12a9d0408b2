// Labels the program gives the layers below once its start has run: the
// subjects and resources of a programme's texts, and a student's timetable,
// each in the user's list format rather than as the plain stored name.

#include <gtest/gtest.h>

#include <string>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/product/SupNetBase.h"
#include "data/eleves/SupEleve.h"
#include "data/programmes/SupProgramme.h"
#include "database/stores/NetXi.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "tests/app/ProgrammeCoursEssai.h"
#include "ui/lists/labels/FormatsAffichage.h"
#include "ui/lists/labels/LibellesElements.h"

namespace vt {
namespace {

class CrochetsLibelles : public essai::ProgrammeAvecCours {
 protected:
  // Formats that the plain stored names cannot stand for.
  void FormatsDeListe() {
    TypeEtatListes& etat = ParametresUtilisateur().EtatListes();
    ASSERT_TRUE(SetFormatAffichageGenre(etat, CR_Matieres, GA_Liste, Format({PAI_Code, PAI_Nom})));
    ASSERT_TRUE(SetFormatAffichageGenre(etat, CR_Enseignants, GA_Liste, Format({PAI_Nom, PAI_Prenom})));
    ASSERT_TRUE(SetFormatAffichageGenre(etat, CR_Diplomes, GA_Liste, Format({PAI_CodeDiplome, PAI_NomDiplome})));
    ASSERT_TRUE(SetFormatAffichageGenre(etat, CR_Etudiants, GA_Liste, Format({PAI_Nom, PAI_Prenom})));
  }
  uint32_t Creer(const char* table, void* article) {
    uint32_t n = 0;
    EXPECT_FALSE(base_->TableParNom(table)->CreerArticle(article, n)) << table;
    return n;
  }
};

// The service text of a programme names its subject, its other resources and
// its teachers as the lists show them.
TEST_F(CrochetsLibelles, LesTextesDesProgrammesSuiventLesFormatsDesListes) {
  FormatsDeListe();
  const uint32_t professeur = Professeur("DUPONT");
  const uint32_t classe = Classe("3A");
  TypeProgrammeXi p;
  InitialiserProgramme(p);
  p.Nom.Definir("Algèbre");
  p.Ressource = classe;
  p.Matiere = Matiere();
  const uint32_t programme = Creer("PRO", &p);
  ASSERT_NE(programme, 0u);
  for (uint32_t ressource : {classe, professeur}) {
    TypeRelationProgrammeRessourceXi r;
    InitialiserRelationProgrammeRessource(r);
    r.Programme = programme;
    r.Ressource = ressource;
    ASSERT_NE(Creer("RELATIONPROGRAMMERESSOURCE", &r), 0u);
  }
  const std::string matiere = LibelleSelonAffichage(CR_Matieres, Matiere());
  const std::string enseignant = LibelleSelonAffichage(CR_Enseignants, professeur);
  const std::string diplome = LibelleSelonAffichage(CR_Diplomes, classe);
  EXPECT_EQ(matiere, "MATH - Mathématiques");
  EXPECT_EQ(enseignant, "DUPONT Jean");
  EXPECT_FALSE(diplome.empty());
  EXPECT_EQ(TexteMatiereProgramme(programme), matiere);
  EXPECT_EQ(TexteServiceProgramme(programme), "(" + matiere + " - " + diplome + " - " + enseignant + ")");
}

// A student's timetable is titled by the student's list label; a student
// that is gone has no timetable.
TEST_F(CrochetsLibelles, LEmploiDuTempsDUnEleveLeNommeCommeLaListe) {
  FormatsDeListe();
  TypeEleveXi e;
  InitialiserEleve(e);
  e.Nom.Definir("MARTIN");
  e.Prenom.Definir("Paul");
  const uint32_t eleve = Creer("ELEVE", &e);
  ASSERT_NE(eleve, 0u);
  const TPortZoom& zoom = PortZoom();
  ASSERT_TRUE(zoom.LibelleEleve && zoom.EleveExiste);
  EXPECT_EQ(zoom.LibelleEleve(eleve), "MARTIN Paul");
  EXPECT_TRUE(zoom.EleveExiste(eleve));
  EXPECT_FALSE(zoom.EleveExiste(eleve + 100));
  EXPECT_FALSE(zoom.EleveExiste(0));
}

}  // namespace
}  // namespace vt
