// A base file of courses with groupings, sites and parent links written and
// read back whole: what the tables keep of each other goes through IDENTs.

#include <gtest/gtest.h>

#include "data/cours/SupRegroupementCours.h"
#include "data/cours/SupRelationParenteCours.h"
#include "database/xi/Xi.h"
#include "domain/cours/Cours.h"
#include "domain/cours/OperationUtilisateur.h"
#include "domain/sites/Sites.h"
#include "tests/base/BaseDisqueModele.h"
#include "tests/foundation/DossierEssai.h"

namespace vt {
namespace {

// A small single-file base, with just the tables that courses refer to, is filled, saved and
// destroyed, then read into a second object. Record numbers belong to one object, so after reading
// the test finds courses by IDENT, in their order of creation, and follows their links to names
// and parents. The application's current base is global: it is set before the tables are used and
// cleared before each object goes.
class TBaseCoursDisque : public TNetBaseMonoFichier {
  VT_CLASSE(TBaseCoursDisque, TNetBaseMonoFichier)
 public:
  TBaseCoursDisque()
      : TNetBaseMonoFichier(0, &TSupSessionDeTravailMonoposte::ReferenceClasse(),
                            &TSupNetControleBaseAvecParametres::ReferenceClasse()) {}

 protected:
  // Sites and groupings come before the courses that refer to them, and the parent links come
  // after the courses they join.
  void CreerDonnees() override {
    EnregistrerDonnee(Nouveau<TNetParametresBaseVT>(this));
    CreerTableSites(this, VersionFichier());
    CreerTableTrajetsSites(this, VersionFichier());
    DeclarerTableRegroupementsCours(this, VersionFichier());
    DeclarerTableCours(this, VersionFichier());
    DeclarerTableRelationParenteCours(this, VersionFichier());
  }
  int32_t VerifierVersionLecture(int32_t reponse, const TClasseNetFormatter* classe, std::string& erreur,
                                 const TypeVersion& version) override {
    // A refusal from the inherited check is returned unchanged. Otherwise the result is 2 only for
    // an answer of 1 with the single-file formatter named here, and 0 in all other cases.
    if (int32_t refus = TNetBaseMonoFichier::VerifierVersionLecture(reponse, classe, erreur, version)) return refus;
    return reponse == 1 && classe == &TSupFormatterSMPMonoFichier::ReferenceClasse() ? 2 : 0;
  }
};

TEST(AllerRetourBase, CoursRegroupementsSitesEtFamilles) {
  essai::DossierEssai dossier;
  const std::string fichier = dossier / "Cours.vlt";
  uint32_t pere = 0, fils = 0, simple = 0, groupe = 0, site = 0;
  {
    TPossede<TBaseCoursDisque> base(Nouveau<TBaseCoursDisque>());
    DefinirNetBaseApplication(0, base.get());
    base->CreerVide(fichier, {}, nullptr, nullptr);
    TypeRegroupementCoursXi r;
    InitialiserRegroupementCours(r);
    r.nom.Definir("TP");
    base->TableParNom("REGROUPEMENTCOURS")->CreerArticle(&r, groupe);
    TypeSiteXi s{};
    s.nom.Definir("Annexe");
    TableSites()->CreerArticle(&s, site);
    TNetCours* cours = TableCours(base.get());
    DefinirLoginCourant("DUPONT");
    // Held while the courses are created: its kind, with the login set just before, is what the
    // test later reads as last change and modifier.
    auto operation = TOperationUtilisateur::CreerNotifieur(OU_Fractionnement, cours);
    const auto creer = [&](TypeParenteCours parente, uint32_t duree) {
      TypeCoursXi c;
      InitialiserCours(*cours, c);
      c.parente = uint8_t(parente);
      c.duree = duree;
      c.regroupement = groupe;
      c.site = site;
      // Set to someone other than the login, so that owner and modifier cannot be confused after
      // reading.
      c.proprietaire.DepuisChaine("SPR");
      uint32_t numero = 0;
      EXPECT_FALSE(cours->CreerArticle(&c, numero));
      return numero;
    };
    simple = creer(TypeParenteCours::CoursSimple, 1);
    pere = creer(TypeParenteCours::CoursPere, 4);
    // Created third, so it is the course looked up as IDENT 3 after reading; the father is IDENT
    // 2.
    fils = creer(TypeParenteCours::CoursFils, 2);
    TypeRelationParenteCoursXi l{};
    l.coursPere = pere;
    l.coursFils = fils;
    uint32_t lien = 0;
    ASSERT_FALSE(base->TableParNom("RELATIONPARENTECOURS")->CreerArticle(&l, lien));
    // Ends the operation before the base is saved.
    operation = nullptr;
    base->Enregistrer(nullptr);
    // The global keeps a bare pointer, so it is cleared before the block destroys the base.
    DefinirNetBaseApplication(0, nullptr);
  }
  TPossede<TBaseCoursDisque> base(Nouveau<TBaseCoursDisque>());
  DefinirNetBaseApplication(0, base.get());
  base->Lire(fichier, {GOF_LectureSeule}, nullptr);
  TNetCours* cours = TableCours(base.get());
  ASSERT_EQ(XiNombre(cours->Xi()), 3u);
  // The site table made its default site after reading.
  EXPECT_NE(NumeroSiteParDefaut(), 0u);
  TypeCoursXi c{};
  ASSERT_TRUE(XiLireDans(cours->Xi(), cours->NumeroDIdent(3), &c));
  EXPECT_EQ(+c.duree, 2u);
  // The site is checked by name through the number just read, not against the number it had in the
  // first base.
  EXPECT_EQ(LireNomSite(c.site), "Annexe");
  TypeRegroupementCoursXi r{};
  XiLireDans(XiRegroupementCours, c.regroupement, &r);
  EXPECT_EQ(r.nom.Texte(), "TP");
  EXPECT_EQ(+c.derniereModif, uint32_t(OU_Fractionnement));
  EXPECT_EQ(c.modificateur.EnChaine(), "DUPONT");
  EXPECT_EQ(c.proprietaire.EnChaine(), "SPR");
  EXPECT_EQ(+c.extraction, 0);
  // The functions on fathers and sons take no number and answer for the current course, hence the
  // read before each.
  XiLire(XiCours, cours->NumeroDIdent(3));
  EXPECT_EQ(NumeroCoursPere(), cours->NumeroDIdent(2));
  XiLire(XiCours, cours->NumeroDIdent(2));
  EXPECT_EQ(NombreCoursFils(), 1u);
  EXPECT_NE(simple + pere + fils, 0u);
  // The login is global too, and is cleared so that it does not reach the tests that follow.
  EffacerUtilisateurCourant();
  DefinirNetBaseApplication(0, nullptr);
}

}  // namespace
}  // namespace vt
