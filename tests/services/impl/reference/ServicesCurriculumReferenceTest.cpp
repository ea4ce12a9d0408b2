/*
 * Exercises the services for subject contributions, calendars and civilities against a test base,
 * through their contracts. The fixture replaces the calls these services make to other services
 * with functions that write to a journal, so a test can check which of them ran, with which
 * numbers and in what order. Refusals are raised as EResultat, and the tests compare the class
 * name of the result carried. Most checks then read the record back from its table. Users and
 * ports are installed in SetUp and must be undone in TearDown, because they outlive a single
 * service call.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/civilites/SupCivilite.h"
#include "data/matieres/SupMatiere.h"
#include "data/typologies/SupTypologieCours.h"
#include "services/impl/Refus.h"
#include "services/impl/ServicesCurriculumReference.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/data/curriculum/ArticlesCurriculum.h"
#include "tests/data/curriculum/BaseCurriculum.h"
#include "tests/Valeur.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

// The class of the result a call raises; "" when it raises nothing.
template <class F>
std::string Refus(F&& appel) {
  try {
    appel();
  } catch (EResultat& e) {
    // Holds a reference to the result while its class name is read; a result that is not a TObject
    // gives "?", which still differs from the empty string of a call that passed.
    IPtr<IResultat> r = e.GetResultat();
    auto* objet = dynamic_cast<TObject*>(r.get());
    return objet ? std::string(objet->ClassName()) : "?";
  }
  return "";
}

class ServicesReference : public BaseCurriculum {
 protected:
  void SetUp() override {
    BaseCurriculum::SetUp();
    DemarrerUtilisateursParDefaut("SPR");
    TListeProxiesServicesInvocables* proxies = base_->ListeProxiesServices();
    // The new services are not kept here: they are reached through the proxy list just below, the
    // same list the ports receive.
    Nouveau<TServiceApportMatiere>(proxies, base_.get());
    Nouveau<TServiceCalendrier>(proxies, base_.get());
    Nouveau<TServiceCivilite>(proxies, base_.get());
    apports = ServiceApportMatiereDeListe(proxies);
    calendriers = ServiceCalendrierDeListe(proxies);
    civilites = ServiceCiviliteDeListe(proxies);
    // Each port adds one entry ending in a space, so consecutive calls stay separable: moving
    // resource 4 to calendar 1 would give "cal4>1 ". The functions for teachers and students
    // record only how many numbers they were given.
    InstallerPortsServicesCurriculumReference(
        {[this](TListeProxiesServicesInvocables*, uint32_t a) { journal += "-perso" + std::to_string(a) + " "; },
         [this](TListeProxiesServicesInvocables*, uint32_t c) { journal += "-persoCal" + std::to_string(c) + " "; },
         [this](TListeProxiesServicesInvocables*, uint32_t r, uint32_t c) {
           // Raised before the entry is written, so a refused move leaves no trace in the journal.
           if (refuserRessource) RefuserSurTable<TResultatBaseModificationImpossible>(Ressources());
           journal += "cal" + std::to_string(r) + ">" + std::to_string(c) + " ";
         },
         [this](TListeProxiesServicesInvocables*, const TCardinalDynArray& p, uint32_t c) {
           journal += "prof" + std::to_string(p.size()) + ">" + std::to_string(c) + " ";
         },
         [this](TListeProxiesServicesInvocables*, const TCardinalDynArray& e, uint32_t c) {
           journal += "eleves" + std::to_string(e.size()) + ">" + std::to_string(c) + " ";
         }});
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Libelle.Definir("Maths");
    ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, matiere));
    // Two typologies share the class structure and one has another, so a test can change the
    // typology with or without changing the structure.
    classe = Typologie("Magistral", TypeStructureTypologie::ST_Classe);
    autreClasse = Typologie("Amphi", TypeStructureTypologie::ST_Classe);
    td = Typologie("Groupes", TypeStructureTypologie::ST_Td);
  }
  void TearDown() override {
    apports = nullptr;
    calendriers = nullptr;
    civilites = nullptr;
    // The installed functions capture this, so they must be replaced before the fixture is
    // destroyed.
    InstallerPortsServicesCurriculumReference({});
    TerminerUtilisateurs();
    BaseCurriculum::TearDown();
  }
  uint32_t Typologie(const std::string& nom, TypeStructureTypologie structure) {
    TypeTypologieCoursXi t;
    InitialiserTypologieCours(t);
    t.Nom.Definir(nom);
    t.Structure = structure;
    uint32_t n = 0;
    EXPECT_FALSE(Table("TYPOLOGIECOURS")->CreerArticle(&t, n));
    return n;
  }
  // Adds through the service; the number, 0 when refused.
  uint32_t Ajouter(uint8_t genre, uint32_t element, uint32_t type, int32_t quotite = 10, bool avecAjout = false) {
    // The element's number comes first and its genre second, the reverse of this helper's own
    // parameters.
    TNumeroEtGenreApport e(element, genre);
    uint32_t n = 0;
    try {
      apports->AjouterApportALaMatierePourLElementDuGenre(quotite, matiere, &e, avecAjout, n, type);
    } catch (EResultat&) {
      // Returns 0 and not n, whatever the call may have put in n before it was refused.
      return 0;
    }
    return n;
  }
  TypeApportMatiereXi Lire(uint32_t n) {
    TypeApportMatiereXi a{};
    EXPECT_TRUE(XiLireDans(XiApportMatiere, n, &a));
    return a;
  }

  IPtr<IServiceApportMatiere> apports;
  IPtr<IServiceCalendrier> calendriers;
  IPtr<IServiceCivilite> civilites;
  uint32_t matiere = 0, classe = 0, autreClasse = 0, td = 0;
  std::string journal;
  // Makes the port that moves a resource to another calendar refuse; set back to false before a
  // removal that should succeed.
  bool refuserRessource = false;
};

TEST_F(ServicesReference, AddingToWhatTheElementCarries) {
  const uint32_t cursus = curriculum::Cursus("Licence");
  const uint32_t n = Ajouter(TNumeroEtGenreApport::GA_Cursus, cursus, classe, 10);
  ASSERT_NE(n, 0u);
  struct Cas {
    int32_t quotite;
    bool avecAjout;
    int32_t attendu;  // -1: refused
  };
  // The cases run in order on one contribution that starts at 10: adding 0 is refused and leaves
  // 10, adding 3 gives 13, and 7 without adding replaces the 13.
  for (const Cas& c : {Cas{0, true, -1}, Cas{3, true, 13}, Cas{7, false, 7}}) {
    SCOPED_TRACE(c.quotite);
    TNumeroEtGenreApport e(cursus, TNumeroEtGenreApport::GA_Cursus);
    uint32_t cree = 0;
    const std::string refus = Refus([&] {
      apports->AjouterApportALaMatierePourLElementDuGenre(c.quotite, matiere, &e, c.avecAjout, cree, classe);
    });
    if (c.attendu < 0) {
      EXPECT_EQ(refus, "TResultatBaseCreationImpossible");
    } else {
      EXPECT_EQ(refus, "");
      // The existing contribution is updated in place, so the number returned is the first one.
      EXPECT_EQ(cree, n);
      EXPECT_EQ(Lire(n).Apport, c.attendu);
    }
  }
  // An element that does not exist is refused; nothing is made.
  EXPECT_EQ(Ajouter(TNumeroEtGenreApport::GA_Module, 999, classe), 0u);
  EXPECT_EQ(Table("APPORTMATIERE")->NombreArticles(), 1u);
}

TEST_F(ServicesReference, ASubjectAndTypologyOncePerCursusAndItsModules) {
  const uint32_t c1 = curriculum::Cursus("L1"), c2 = curriculum::Cursus("L2");
  // The module belongs to both cursus, so the check has to look beyond the first one: the
  // conflicts below are all found through c2.
  const uint32_t module = curriculum::Module("Analyse", {c1, c2});
  const uint32_t autre = curriculum::Module("Algebre", {c2});
  const uint32_t dernier = curriculum::Module("Geometrie", {c2});
  // Carried by the last cursus that holds the module, or by the last module of that cursus.
  for (auto [genre, element] : {std::pair<uint8_t, uint32_t>{TNumeroEtGenreApport::GA_Cursus, c2},
                                {TNumeroEtGenreApport::GA_Module, dernier}}) {
    SCOPED_TRACE(element);
    const uint32_t existant = Ajouter(genre, element, td);
    ASSERT_NE(existant, 0u);
    TNumeroEtGenreApport e(module, TNumeroEtGenreApport::GA_Module);
    uint32_t n = 0;
    EXPECT_EQ(Refus([&] { apports->AjouterApportALaMatierePourLElementDuGenre(5, matiere, &e, false, n, td); }),
              "TResultatBaseCreationImpossible");
    // Removed so that the second pass is refused because of its own carrier, and so that the td
    // contribution added after the loop is free.
    apports->Supprimer(existant);
  }
  // Another typology is free; a class contribution of older bases is not checked.
  EXPECT_NE(Ajouter(TNumeroEtGenreApport::GA_Module, autre, td), 0u);
  EXPECT_NE(Ajouter(TNumeroEtGenreApport::GA_Module, module, classe), 0u);
  const uint32_t ressource = Creer(G::Classe, "6A");
  EXPECT_NE(Ajouter(TNumeroEtGenreApport::GA_Ressource, ressource, td), 0u);
}

TEST_F(ServicesReference, ChangesKeepOrRemoveThePersonalisations) {
  const uint32_t cursus = curriculum::Cursus("Licence");
  const uint32_t n = Ajouter(TNumeroEtGenreApport::GA_Cursus, cursus, classe);
  TNumeroEtGenreApport e(cursus, TNumeroEtGenreApport::GA_Cursus);
  // Only the quantity: no check, the personalisations stay.
  apports->Modifier(n, 25, matiere, &e, classe);
  EXPECT_EQ(Lire(n).Apport, 25);
  EXPECT_EQ(journal, "");
  struct Cas {
    uint32_t type;
    const char* journal;
  };
  // From classe to autreClasse the structure stays the same and nothing is removed; from
  // autreClasse to td it changes, and the personalisations go. The second case depends on the
  // first having been applied.
  for (const Cas& c : {Cas{autreClasse, ""}, Cas{td, "-perso"}}) {
    journal.clear();
    apports->ModifierType(n, c.type);
    EXPECT_EQ(Valeur(Lire(n).Type), c.type);
    // The number is expected only when an entry is: an empty expectation must stay entirely empty.
    EXPECT_EQ(journal, c.journal + (std::strlen(c.journal) ? std::to_string(n) + " " : std::string()));
  }
  // A typology of 0 is not a typology for a change.
  EXPECT_EQ(Refus([&] { apports->ModifierType(n, 0); }), "TResultatBaseArticleInexistant");
  journal.clear();
  apports->Supprimer(n);
  EXPECT_EQ(journal, "-perso" + std::to_string(n) + " ");
  EXPECT_FALSE(Table("APPORTMATIERE")->ArticleExiste(n));
}

TEST_F(ServicesReference, Calendars) {
  uint32_t cal = 0;
  calendriers->Creer("Semestres", 0, cal);
  ASSERT_NE(cal, 0u);
  const uint32_t identStocke = Table("CALENDRIER")->IdentDeNumero(cal);
  // A whole record: its IDENT is not taken, the rest is.
  TypeCalendrierXi c{};
  XiLireDans(XiCalendrier, cal, &c);
  // Made different from the stored value, so that the check below can tell an ignored IDENT from
  // one that was copied.
  c.Ident = identStocke + 1000;
  c.Libelle.Definir("Trimestres");
  TObjetNetArticle article(std::string("CALENDRIER"), static_cast<const void*>(&c));
  calendriers->Modifier(cal, &article);
  TypeCalendrierXi lu{};
  XiLireDans(XiCalendrier, cal, &lu);
  EXPECT_EQ(lu.Ident, identStocke);
  EXPECT_EQ(lu.Libelle.Texte(), "Trimestres");
  // Holds the same record under another table's name, so the refusal comes from the name and not
  // from the contents.
  TObjetNetArticle autre(std::string("CIVILITE"), static_cast<const void*>(&c));
  EXPECT_EQ(Refus([&] { calendriers->Modifier(cal, &autre); }), "TResultatBaseModificationImpossible");

  EXPECT_EQ(Refus([&] { calendriers->Supprimer(NumeroCalendrierParDefaut()); }), "TResultatBaseArticleParDefaut");
  // Its resources go back to the default first; a refusal there deletes nothing.
  const uint32_t r = Creer(G::Classe, "6A");
  TypeRessourceXi x{};
  TRessource::Lire(r, x);
  x.groupe.calendrier = cal;
  // Written straight to the table, without the service, so the journal gets no entry from this
  // step.
  ASSERT_FALSE(Ressources()->ModifierArticle(r, &x));
  refuserRessource = true;
  EXPECT_NE(Refus([&] { calendriers->Supprimer(cal); }), "");
  EXPECT_TRUE(Table("CALENDRIER")->ArticleExiste(cal));
  refuserRessource = false;
  journal.clear();
  calendriers->Supprimer(cal);
  // The order matters: the resource is moved to the default calendar first, then the calendar's
  // personalisations are removed. With resource 4, calendar 7 and default 1 the journal would read
  // "cal4>1 -persoCal7 ".
  EXPECT_EQ(journal, "cal" + std::to_string(r) + ">" + std::to_string(NumeroCalendrierParDefaut()) + " -persoCal" +
                         std::to_string(cal) + " ");
  EXPECT_FALSE(Table("CALENDRIER")->ArticleExiste(cal));
}

TEST_F(ServicesReference, Civilities) {
  uint32_t n = 0;
  civilites->Creer("Madame", n);
  TypeCiviliteXi c{};
  XiLireDans(XiCivilite, n, &c);
  EXPECT_EQ(c.Nom.Texte(), "Madam");  // cut to 5 characters
  civilites->ModifierNom(n, "Réverend");
  XiLireDans(XiCivilite, n, &c);
  EXPECT_EQ(c.Nom.Texte(), "Réver");  // 5 characters of the stored form, not 5 bytes
  EXPECT_EQ(Refus([&] { civilites->Supprimer(NumeroCiviliteVide()); }), "TResultatBaseArticleParDefaut");
  // In a batch that continues on error, the protected civility is counted as a failure in the
  // returned result and not raised, and n is still deleted: one success, one failure.
  IPtr<IResultat> r = civilites->SupprimerTableau({n, NumeroCiviliteVide()}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 1);
  EXPECT_EQ(tableau->NumerosEchecs()->GetNombreElements(), 1);
  EXPECT_FALSE(Table("CIVILITE")->ArticleExiste(n));
}

}  // namespace
}  // namespace vt::essai
