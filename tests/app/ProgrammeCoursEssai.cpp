/*
 * Builds the courses of a test through the base's own services, then alters their records directly
 * where a test needs a placed one. The creators hand back the number the service wrote, and
 * courses are built on those numbers. Checks are EXPECT, so a refused creation marks the test
 * failed but still returns, with 0 if no number was written.
 */
#include "tests/app/ProgrammeCoursEssai.h"

#include <utility>

#include "services/contrats/ServiceVT_Classe.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/contrats/ServiceVT_Matiere.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "services/contrats/ServiceVT_Salle.h"
#include "services/contrats/ServiceVT_Tests.h"

namespace vt::essai {

// Asked of base_ at each call, since Relire replaces that object.
TListeProxiesServicesInvocables* ProgrammeAvecCours::Proxies() { return base_->ListeProxiesServices(); }

uint32_t ProgrammeAvecCours::Professeur(const char* code) {
  uint32_t n = 0;
  EXPECT_FALSE(ServiceProfesseurDeListe(Proxies())->Creer(code, code, "Jean", n));
  return n;
}

uint32_t ProgrammeAvecCours::Salle(const char* code, uint32_t capacite) {
  uint32_t n = 0;
  EXPECT_FALSE(ServiceSalleDeListe(Proxies())->Creer(code, code, capacite, n));
  return n;
}

uint32_t ProgrammeAvecCours::Classe(const char* code) {
  uint32_t n = 0;
  EXPECT_FALSE(ServiceClasseDeListe(Proxies())->Creer(code, code, 25, n));
  return n;
}

uint32_t ProgrammeAvecCours::Matiere() {
  // 0 means not made yet; later courses reuse the same subject.
  if (matiere_ == 0) {
    EXPECT_FALSE(ServiceMatiereDeListe(Proxies())->Creer("MATH", "Mathématiques", matiere_));
  }
  return matiere_;
}

uint32_t ProgrammeAvecCours::CoursAPoser(std::vector<uint32_t> ressources, TypeDomaineHebdomadaire semaines,
                                         uint32_t duree) {
  TCardinalDynArray liste(ressources.begin(), ressources.end());
  // One entry per resource, in step with liste: three resources give three equal domains.
  std::vector<TypeDomaineHebdomadaire> domaines(ressources.size(), semaines);
  uint32_t cours = 0;
  EXPECT_FALSE(ServiceCoursDeListe(Proxies())->Creer(Matiere(), duree, liste, domaines, true, semaines, semaines,
                                                    NombreSemainesDomaine(semaines), false, false, cours));
  return cours;
}

uint32_t ProgrammeAvecCours::CoursPlace(std::vector<uint32_t> ressources, TypeDomaineHebdomadaire semaines,
                                        uint32_t place, uint32_t duree, uint32_t effectif) {
  const uint32_t cours = CoursAPoser(std::move(ressources), semaines, duree);
  TypeCoursXi c{};
  // Read first, because ModifierArticle is given the whole record and the fields not set below
  // must keep their values.
  EXPECT_TRUE(TCours::Lire(cours, c));
  c.etat = uint8_t(TypeEtatCours::Pose);
  c.place = place;
  c.duree = duree;
  c.effectif = effectif;
  EXPECT_FALSE(base_->TableParNom("COURS")->ModifierArticle(cours, &c));
  return cours;
}

void ProgrammeAvecCours::Reparer() {
  TCardinalDynArray repares;
  bool propre = false;
  // Only the returned result is checked; repares and propre are dropped, so a base reported as not
  // clean fails nothing here.
  EXPECT_FALSE(ServiceTestsDeListe(Proxies())->VerifierBase(AvecReparation, repares, propre));
}

TypeCoursXi ProgrammeAvecCours::Lu(uint32_t cours) {
  TypeCoursXi c{};
  EXPECT_TRUE(TCours::Lire(cours, c));
  return c;
}

}  // namespace vt::essai
