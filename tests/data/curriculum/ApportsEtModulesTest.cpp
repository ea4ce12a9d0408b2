/*
 * Checks the contributions of a subject to modules and cursus, the links between cursus and
 * modules, and the personalisations that tie a resource to a contribution. The fixture creates the
 * subject, typologies, module and cursus, and its helpers add linked articles through the real
 * tables, so a refusal by a table shows as 0. Stored records are built byte by byte and converted,
 * to see which references are refused and which are dropped quietly. The remaining tests cover
 * uniqueness, walks, searches and verifiers.
 */
#include <gtest/gtest.h>
#include "tests/Valeur.h"

#include "data/calendrier/SupCalendrier.h"
#include "data/matieres/SupMatiere.h"
#include "data/typologies/SupTypologieCours.h"
#include "tests/data/curriculum/BaseCurriculum.h"

namespace vt::essai {
namespace {

// Holds the record numbers of the shared articles. The helpers return record numbers, whereas
// stored records name articles by ident, so Ident must be used whenever bytes are built by hand.
class ApportsEtModules : public BaseCurriculum {
 protected:
  void SetUp() override {
    // The base must be open before any table is used, and the default typologies must exist before
    // they are looked up by name.
    BaseCurriculum::SetUp();
    CreerTypologiesParDefautSiAbsentes();
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir("MATH");
    m.Libelle.Definir("Mathématiques");
    ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, matiere_));
    cours_ = NumeroTypologieCoursParNom("Cours");
    td_ = NumeroTypologieCoursParNom("TD");
    ASSERT_NE(cours_, 0u);
    ASSERT_NE(td_, 0u);
    module_ = Module("Analyse", "AN");
    TypeCursusXi c;
    InitialiserCursus(c);
    c.libelle.Definir("Licence");
    ASSERT_FALSE(Table("CURSUS")->CreerArticle(&c, cursus_));
  }
  // Gives 0 when the table refuses the module, as the helpers for links, contributions and
  // personalisations do for their own articles.
  uint32_t Module(const std::string& libelle, const std::string& code) {
    TypeModuleXi m;
    InitialiserModule(m);
    m.Libelle.Definir(libelle);
    m.Code.Definir(code);
    uint32_t n = 0;
    return Table("MODULE")->CreerArticle(&m, n) ? 0 : n;
  }
  uint32_t Lien(uint32_t cursus, uint32_t module) {
    TypeRelationCursusModuleXi r;
    InitialiserRelationCursusModule(r);
    r.Cursus = cursus;
    r.Module = module;
    uint32_t n = 0;
    return Table("RELATIONCURSUSMODULE")->CreerArticle(&r, n) ? 0 : n;
  }
  // The subject is the fixture's own, so two calls with the same kind, element and typology
  // describe the same contribution. The default amount of 10 enters the volume checked below.
  uint32_t Apport(TypeGenreApport genre, uint32_t element, uint32_t type, int32_t quotite = 10) {
    TypeApportMatiereXi a;
    InitialiserApportMatiere(a);
    a.GenreApport = genre;
    a.Element = element;
    a.Matiere = matiere_;
    a.Type = type;
    a.Apport = quotite;
    uint32_t n = 0;
    return Table("APPORTMATIERE")->CreerArticle(&a, n) ? 0 : n;
  }
  uint32_t Personnalisation(uint32_t ressource, uint32_t apport, bool coche, uint32_t calendrier = 0) {
    TypeRelationApportPeriodeXi p;
    InitialiserRelationApportPeriode(p);
    p.Ressource = ressource;
    p.Apport = apport;
    p.EstCoche = coche;
    p.Calendrier = calendrier;
    // A period goes with a calendar: 2 when one is given, 0 otherwise.
    p.Periode = calendrier ? 2 : 0;
    uint32_t n = 0;
    return Table("RELATIONAPPORTPERIODE")->CreerArticle(&p, n) ? 0 : n;
  }
  uint32_t Ident(const char* table, uint32_t numero) {
    IPtr<IResultat> erreur;
    return Table(table)->ConvertirNumeroEnIdent(numero, true, 0, false, erreur, nullptr);
  }
  // The message of the first verifier of that class on personalisation n; empty when it holds.
  template <class V>
  std::string Verifier(uint32_t n) {
    // The verifier is given its table and the record is made current before the check, because
    // VerifierArticle receives no article number.
    TPossede<V> v(Nouveau<V>());
    v->Table = dynamic_cast<TNetXiVT*>(Table("RELATIONAPPORTPERIODE"));
    XiLire(XiRelationApportPeriode, n);
    IPtr<IResultat> r = v->VerifierArticle(nullptr);
    return r ? Messages(r.get()) : std::string();
  }

  uint32_t matiere_ = 0, cours_ = 0, td_ = 0, module_ = 0, cursus_ = 0;
};

// Stored records of contributions, current and older, through the reader
// each file version calls for.
TEST_F(ApportsEtModules, EnregistrementsEtAnciensFormats) {
  const uint32_t identMatiere = Ident("MATIERE", matiere_), identModule = Ident("MODULE", module_),
                 identTd = Ident("TYPOLOGIECOURS", td_);
  // The current layout takes 21 bytes: ident, amount and subject on 4 each, the kind on 1, then
  // element and typology on 4 each. References are idents here, not record numbers.
  auto courant = [&](uint8_t genre, uint32_t element, uint32_t type) {
    return Octets({OctetsDe(uint32_t(40)), OctetsDe(int32_t(12)), OctetsDe(identMatiere), Octet(genre),
                   OctetsDe(element), OctetsDe(type)});
  };
  // One reading: the file version that selects the reader, the bytes, and the element and typology
  // numbers expected after conversion.
  struct Cas {
    const char* nom;
    uint32_t version[3];
    std::string octets;
    uint32_t element, type;
    std::string erreur;  // a part of the reading's message; empty for none
  };
  // The 4.0.5 layout has 16 bytes, with neither ident nor typology; 5.0.0 adds 4 bytes for the
  // typology, making 20. Subject 999 and element 888 do not exist, so the message must name 999
  // and the element must come back as 0.
  const std::string ancien = Octets({OctetsDe(int32_t(12)), OctetsDe(uint32_t(999)), Octet(2), Zeros(3),
                                     OctetsDe(uint32_t(888))});
  // A typology that is gone becomes 0 without an error, whereas a contribution to a class is
  // refused with a message. A 4.0.5 record, having no typology of its own, receives the Cours one;
  // a 5.0.0 record with a stored 0 keeps 0.
  for (const Cas& c : {
           Cas{"module", {7, 0, 0}, courant(GA_ApportModule, identModule, identTd), module_, td_, ""},
           Cas{"typologie disparue", {7, 0, 0}, courant(GA_ApportModule, identModule, 7777), module_, 0, ""},
           Cas{"sans typologie", {7, 0, 0}, courant(GA_ApportModule, identModule, 0), module_, 0, ""},
           Cas{"classe", {7, 0, 0}, courant(GA_ApportClasse, 5, identTd), 0, td_,
               "Plus d'apport de classe dans RelationApportMatiere"},
           Cas{"4.0.5", {4, 0, 5}, ancien, 0, cours_, "999"},
           Cas{"5.0.0", {5, 0, 0}, ancien + OctetsDe(uint32_t(0)), 0, 0, "999"},
           Cas{"5.0.0 classe", {5, 0, 0}, Octets({OctetsDe(int32_t(12)), OctetsDe(uint32_t(999)), Octet(1), Zeros(3),
                                                  OctetsDe(uint32_t(4)), OctetsDe(uint32_t(0))}),
               0, 0, "Plus d'apport de classe dans RelationApportMatiere"},
       }) {
    TPossede<TNetXi> lecteur =
        Lecteur(base_.get(), TNetApportMatiere::ReferenceClasse(), c.version[0], c.version[1], c.version[2]);
    // The size is compared first, so that a wrong layout stops the test before any field is read
    // from misaligned bytes.
    ASSERT_EQ(lecteur->TailleEnregistrement(), c.octets.size()) << c.nom;
    IPtr<IResultat> erreur;
    const std::vector<uint8_t> xi = Converti(lecteur.get(), c.octets, &erreur);
    const auto& a = *reinterpret_cast<const TypeApportMatiereXi*>(xi.data());
    // The amount survives in every case, even when the reading reports an error on another field.
    EXPECT_EQ(Valeur(a.Apport), 12) << c.nom;
    EXPECT_EQ(Valeur(a.Element), Valeur(c.element)) << c.nom;
    EXPECT_EQ(Valeur(a.Type), Valeur(c.type)) << c.nom;
    const std::string message = erreur ? Messages(erreur.get()) : "";
    if (c.erreur.empty())
      EXPECT_EQ(message, "") << c.nom;
    else
      EXPECT_NE(message.find(c.erreur), std::string::npos) << c.nom << ": " << message;
  }
  // Written back, a current record is the same bytes.
  const uint32_t n = Apport(GA_ApportModule, module_, td_, 12);
  const std::string stocke = Stocke(Table("APPORTMATIERE"), n);
  // The first four bytes are skipped because they hold the ident: 40 in the bytes built by hand,
  // but one given by the table in the record written.
  EXPECT_EQ(stocke.substr(4), courant(GA_ApportModule, identModule, identTd).substr(4));
}

TEST_F(ApportsEtModules, UnApportParMatiereEtTypologie) {
  EXPECT_NE(Apport(GA_ApportModule, module_, cours_), 0u);
  // Same element, subject and typology: refused. Changing the typology, or the kind and element,
  // as in the next calls, is enough for acceptance.
  EXPECT_EQ(Apport(GA_ApportModule, module_, cours_), 0u);
  const uint32_t td = Apport(GA_ApportModule, module_, td_, 4);
  EXPECT_NE(td, 0u);
  EXPECT_NE(Apport(GA_ApportCursus, cursus_, cours_), 0u);
  EXPECT_EQ(NombreApportsDeLElement(module_, GA_ApportModule), 2);
  EXPECT_EQ(ApportExact(GA_ApportModule, module_, matiere_, td_), td);
  XiLire(XiModule, module_);
  // The volume adds the amounts of the module's two contributions, 10 and 4; the cursus
  // contribution of 10 stays out.
  EXPECT_EQ(VolumeModuleCourant(), 14);
  EXPECT_EQ(TexteGenreApport(GA_ApportModule), "ApportModule");
}

TEST_F(ApportsEtModules, ApportsQuiAtteignentUneRessource) {
  // Without this link the class would have no path from its cursus to the module's contributions.
  ASSERT_NE(Lien(cursus_, module_), 0u);
  const uint32_t pourClasse = Apport(GA_ApportModule, module_, cours_);
  const uint32_t pourTd = Apport(GA_ApportModule, module_, td_);
  // Creates the resource, then reads it back whole before changing its cursus, so that the
  // modification keeps the other fields.
  auto avecCursus = [&](TypeGenreRessource genre, const std::string& nom) {
    const uint32_t n = Creer(genre, nom);
    TypeRessourceXi r;
    TRessource::Lire(n, r);
    r.groupe.cursus = cursus_;
    EXPECT_FALSE(Ressources()->ModifierArticle(n, &r));
    return n;
  };
  const uint32_t classe = avecCursus(TypeGenreRessource::Classe, "L1");
  const uint32_t td = avecCursus(TypeGenreRessource::TD, "TD1");
  auto recus = [&](uint32_t ressource) {
    TCardinalDynArray apports;
    ParcourirApportsDeLaRessource(ressource, [&] {
      // The walk makes each contribution current before the call, and returning false asks for the
      // next one.
      apports.push_back(XiArticleCourant(XiApportMatiere));
      return false;
    });
    return apports;
  };
  EXPECT_EQ(recus(classe), TCardinalDynArray{pourClasse});
  // Sharing the cursus is enough for the class to receive the Cours contribution, but the TD gets
  // nothing, not even the one of its own typology, until a ticked personalisation is added.
  EXPECT_TRUE(recus(td).empty());
  Personnalisation(td, pourTd, true);
  EXPECT_EQ(recus(td), TCardinalDynArray{pourTd});
}

TEST_F(ApportsEtModules, LiensEtPersonnalisationsUniques) {
  const uint32_t autre = Module("Algèbre", "");
  EXPECT_NE(Lien(cursus_, module_), 0u);
  EXPECT_EQ(Lien(cursus_, module_), 0u);
  EXPECT_NE(Lien(cursus_, autre), 0u);
  TCardinalDynArray liens;
  ListerRelationsDuCursus(cursus_, liens);
  ListerRelationsDuCursus(cursus_, liens);
  // The function appends without clearing: two links listed twice give 4. A caller that reuses an
  // array must empty it first.
  EXPECT_EQ(liens.size(), 4u);
  EXPECT_TRUE(ModuleDansUnCursus(autre));
  const uint32_t td = Creer(TypeGenreRessource::TD, "TD1");
  const uint32_t apport = Apport(GA_ApportModule, module_, td_);
  EXPECT_NE(Personnalisation(td, apport, true), 0u);
  // Uniqueness rests on the resource and the contribution; a different tick does not make another
  // personalisation.
  EXPECT_EQ(Personnalisation(td, apport, false), 0u);
  EXPECT_EQ(NumeroPersonnalisation(td, apport), 1u);
  // Incremental search beyond every label: the last entry of index 5.
  EXPECT_TRUE(ChercherModuleParLibelle("zzz"));
  TypeModuleXi dernier{};
  // The count of records is used as the rank, which gives the last entry of the selection index to
  // compare with the module found.
  XiLireRang(XiModule, IndexModuleSelection, XiNombre(XiModule), &dernier);
  EXPECT_EQ(ModuleCourant().Libelle.Texte(), dernier.Libelle.Texte());
  // Neither text has the case of the stored code or label, and the search must still stop on the
  // right module of the two.
  EXPECT_TRUE(ChercherModuleParLibelleEtCode("an", "ANALYSE"));
  EXPECT_EQ(XiArticleCourant(XiModule), module_);
}

TEST_F(ApportsEtModules, PersonnalisationsVerifiees) {
  const uint32_t td = Creer(TypeGenreRessource::TD, "TD1");
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t deClasse = Apport(GA_ApportModule, module_, cours_);
  const uint32_t deTd = Apport(GA_ApportModule, module_, td_);
  // Three personalisations are stored to separate the verifiers: a TD with a TD contribution, a TD
  // with a Cours contribution, and a teacher.
  const uint32_t bonne = Personnalisation(td, deTd, true);
  const uint32_t mauvaiseStructure = Personnalisation(td, deClasse, true);
  const uint32_t duProfesseur = Personnalisation(prof, deTd, false);
  EXPECT_EQ(Verifier<TVerificateurCocheRelationApportPeriode>(bonne), "");
  // A ticked TD does not fit a contribution of the Cours typology, so the tick verifier reports
  // the structure.
  EXPECT_NE(Verifier<TVerificateurCocheRelationApportPeriode>(mauvaiseStructure)
                .find("Structure d'apport période incompatible"),
            std::string::npos);
  EXPECT_NE(Verifier<TVerificateurRessourceRelationApportPeriode>(duProfesseur).find("Genre de ressource incompatible"),
            std::string::npos);
  EXPECT_EQ(Verifier<TVerificateurRessourceRelationApportPeriode>(bonne), "");

  // A calendar that is gone reads back as none, with no period.
  const std::string stocke = Octets({OctetsDe(uint32_t(9)), OctetsDe(Ident("RESSOURCE", td)),
                                     OctetsDe(Ident("APPORTMATIERE", deTd)), OctetsDe(uint32_t(4242)),
                                     OctetsDe(uint32_t(3)), Octet(1)});
  IPtr<IResultat> erreur;
  const std::vector<uint8_t> xi = Converti(Table("RELATIONAPPORTPERIODE"), stocke, &erreur);
  const auto& p = *reinterpret_cast<const TypeRelationApportPeriodeXi*>(xi.data());
  EXPECT_EQ(erreur ? Messages(erreur.get()) : "", "");
  // Calendar 4242 does not exist. It becomes 0, and the stored period 3 is cleared with it because
  // a period means nothing without its calendar; no error is reported.
  EXPECT_EQ(Valeur(p.Calendrier), 0u);
  EXPECT_EQ(Valeur(p.Periode), 0u);
  EXPECT_EQ(Valeur(p.Ressource), td);
}

TEST_F(ApportsEtModules, LienLuEnEntierMalgreUnRefus) {
  // An unknown cursus is refused, yet the module after it is still read and
  // the record written: the refusals of a link are chained, never cut short.
  const std::string stocke = Octets({OctetsDe(uint32_t(7)), OctetsDe(uint32_t(4242)), OctetsDe(Ident("MODULE", module_))});
  IPtr<IResultat> erreur;
  const std::vector<uint8_t> xi = Converti(Table("RELATIONCURSUSMODULE"), stocke, &erreur);
  const auto& r = *reinterpret_cast<const TypeRelationCursusModuleXi*>(xi.data());
  // The refusal concerns cursus 4242 alone: that field becomes 0, while the ident 7 before it and
  // the module after it are kept.
  EXPECT_NE(erreur, nullptr);
  EXPECT_EQ(Valeur(r.Ident), 7u);
  EXPECT_EQ(Valeur(r.Cursus), 0u);
  EXPECT_EQ(Valeur(r.Module), module_);
}

}  // namespace
}  // namespace vt::essai
