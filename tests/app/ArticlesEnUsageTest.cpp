// Once the program has registered its tables, each table that names the
// articles of another answers whether it uses them: a calendar, status,
// civility, subject, weighting or course type in use is known as such, and
// the calendar list deletes only the calendars nothing follows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/calendrier/SupCalendrier.h"
#include "data/commun/PortsTables.h"
#include "data/cours/EnregistrementCours.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/TableRessources.h"
#include "domain/acces/AccesCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "services/contrats/ServiceVT_Calendrier.h"
#include "services/contrats/ServiceVT_Classe.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/contrats/ServiceVT_Matiere.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "tests/app/ProgrammeEssai.h"
#include "ui/lists/logic/LogiqueCalendriers.h"

namespace vt {
namespace {

class ArticlesEnUsage : public essai::ProgrammeSurDisque {
 protected:
  TListeProxiesServicesInvocables* Proxies() { return base_->ListeProxiesServices(); }
  TypeRessourceXi Ressource(uint32_t n) {
    TypeRessourceXi r{};
    EXPECT_TRUE(XiLireDans(XiRessource, n, &r));
    return r;
  }
};

TEST_F(ArticlesEnUsage, ChaqueTableDitCeQuElleNomme) {
  uint32_t prof = 0, classe = 0, matiere = 0, autreMatiere = 0, cours = 0, calendrier = 0;
  ASSERT_FALSE(ServiceProfesseurDeListe(Proxies())->Creer("DUP", "Dupont", "Jean", prof));
  ASSERT_FALSE(ServiceClasseDeListe(Proxies())->Creer("3A", "3A", 25, classe));
  ASSERT_FALSE(ServiceMatiereDeListe(Proxies())->Creer("MATH", "Mathématiques", matiere));
  ASSERT_FALSE(ServiceMatiereDeListe(Proxies())->Creer("HIST", "Histoire", autreMatiere));
  ASSERT_FALSE(ServiceCalendrierDeListe(Proxies())->Creer("Second", 0, calendrier));
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Plage(1, 10);
  TCardinalDynArray ressources{prof, classe};
  std::vector<TypeDomaineHebdomadaire> domaines(2, semaines);
  ASSERT_FALSE(ServiceCoursDeListe(Proxies())->Creer(matiere, 2, ressources, domaines, true, semaines, semaines,
                                                     NombreSemainesDomaine(semaines), false, false, cours));
  TypeCoursXi c{};
  ASSERT_TRUE(TCours::Lire(cours, c));
  const TypeRessourceXi p = Ressource(prof), k = Ressource(classe);
  ASSERT_NE(k.groupe.calendrier, calendrier);

  struct Cas {
    const char* reference;
    uint32_t numero;
    const char* referencant;
    bool utilise;
  };
  const Cas cas[] = {
      {"CALENDRIER", k.groupe.calendrier, "RESSOURCE", true},
      {"CALENDRIER", calendrier, "RESSOURCE", false},
      {"STATUTPROFESSEUR", p.prof.statut, "RESSOURCE", true},
      {"CIVILITE", p.prof.civilite, "RESSOURCE", true},
      {"MATIERE", matiere, "COURS", true},
      {"MATIERE", autreMatiere, "COURS", false},
      {"PONDERATION", c.ponderation, "COURS", true},
      {"TYPOLOGIECOURS", c.typologie, "COURS", true},
      // Nothing asks for the subject, and no contribution names it.
      {"MATIERE", matiere, "DEMRESERVATION", false},
      {"MATIERE", matiere, "APPORTMATIERE", false},
      // A table answers only for what it names.
      {"CALENDRIER", k.groupe.calendrier, "COURS", false},
  };
  for (const Cas& e : cas)
    EXPECT_EQ(ArticleReferenceAilleurs(e.reference, e.numero, e.referencant), e.utilise)
        << e.reference << " " << e.numero << " par " << e.referencant;
  EXPECT_TRUE(MatiereUtilisee(matiere));
  EXPECT_FALSE(MatiereUtilisee(autreMatiere));
}

// Deleting the class's calendar with an unused one: the user is told one is
// in use, and only the unused one goes.
TEST_F(ArticlesEnUsage, LaListeNeSupprimeQueLesCalendriersInutilises) {
  uint32_t classe = 0, calendrier = 0;
  ASSERT_FALSE(ServiceClasseDeListe(Proxies())->Creer("3A", "3A", 25, classe));
  ASSERT_FALSE(ServiceCalendrierDeListe(Proxies())->Creer("Second", 0, calendrier));
  const uint32_t suivi = Ressource(classe).groupe.calendrier;
  ASSERT_NE(suivi, calendrier);
  std::vector<std::string> questions;
  const auto ancienne = InstallerBoiteDeDialogue([&](const std::string& texte, const std::string&, bool, int32_t,
                                                     int32_t, int32_t, TObject*, uint32_t boutons, uint8_t) {
    questions.push_back(texte);
    return boutons == BD_OK ? BD_ReponseOK : BD_ReponseOui;
  });
  const bool supprime = SupprimerCalendriers({suivi, calendrier});
  InstallerBoiteDeDialogue(ancienne);
  EXPECT_TRUE(supprime);
  ASSERT_FALSE(questions.empty());
  EXPECT_NE(questions.front().find(Calendriers_UnSur.Texte()), std::string::npos) << questions.front();
  EXPECT_TRUE(base_->TableParNom("CALENDRIER")->ArticleExiste(suivi));
  EXPECT_FALSE(base_->TableParNom("CALENDRIER")->ArticleExiste(calendrier));
}

}  // namespace
}  // namespace vt
