// The base verification over real tables, beyond the table of damages: a
// run stopped after the availabilities, damaged records among sound ones,
// duplicate relations, family relations and the tests' service, and the
// check of a course's student groups.

#include <gtest/gtest.h>

#include "tests/services/impl/verification/BaseVerifiee.h"

namespace vt::essai {
namespace {

TEST_F(BaseVerifiee, ArretApresLesDisponibilites) {
  Disponibilite(salle, 10, 20);
  Disponibilite(salle, 15, 25);
  Abimer(cours, [](TypeCoursXi& c) { c.duree = 0; });
  EXPECT_FALSE(VerifierToutesLesDonnees(AvecArret));
  EXPECT_TRUE(EtatVerification().Contient(34));
  EXPECT_FALSE(EtatVerification().Contient(3));
  EXPECT_TRUE(EtatVerification().Cours().empty());
  EXPECT_EQ(Plages(salle).size(), 2u);  // nothing repaired
  // One course alone by number, with repair.
  EXPECT_FALSE(VerifierCoursNumero(cours, true));
  EXPECT_EQ(Valeur(LireCours(cours).duree), PlacesParHeure());
  EXPECT_TRUE(VerifierCoursNumero(cours, false));
}

// One damaged availability beside sound ones of the same room: the repair
// deletes the damaged one alone, whether it comes first or last, and the
// report names it.
TEST_F(BaseVerifiee, DisponibiliteAbimeeParmiDesSaines) {
  for (bool abimeeDabord : {true, false}) {
    const uint32_t salle2 = Nommee(G::Salle, abimeeDabord ? "C1" : "C2");
    const uint32_t nombre = NombrePlaces();
    uint32_t abimee = abimeeDabord ? Disponibilite(salle2, 10, nombre + 0x01000000) : 0;
    Disponibilite(salle2, 10, 20);
    Disponibilite(salle2, 30, 40);
    if (!abimeeDabord) abimee = Disponibilite(salle2, 2, nombre + 0x01000000);
    const uint32_t ident = Table("DISPONIBILITERESSOURCE")->IdentDeNumero(abimee);
    EXPECT_FALSE(VerifierToutesLesDonnees(AvecReparation));
    EXPECT_TRUE(EtatVerification().Contient(34));
    using P = std::vector<std::pair<uint32_t, uint32_t>>;
    EXPECT_EQ(Plages(salle2), (P{{10, 20}, {30, 40}})) << abimeeDabord;
    ASSERT_EQ(EtatVerification().Suppressions().size(), 1u);
    EXPECT_EQ(EtatVerification().Suppressions()[0].Ident, ident);
    const std::string rapport = TexteSuppressionsVerification(EtatVerification());
    EXPECT_NE(rapport.find("DISPONIBILITERESSOURCE n° " + std::to_string(ident)), std::string::npos) << rapport;
    EXPECT_TRUE(VerifierToutesLesDonnees(AvecExtraction)) << EtatVerification().Ensemble();
  }
}

// Two relations of a course to one teacher, the first damaged (it names a
// kind that is not the teacher's): the damaged one goes and the sound one
// keeps the weeks, whatever their order.
TEST_F(BaseVerifiee, DoublonDeRelationGardeLaSaine) {
  const uint32_t autre = CoursFixe(Sem(1, 10));
  const uint32_t abimee = Relation(autre, prof, Sem(1, 10));
  const uint32_t saine = Relation(autre, prof, Sem(1, 10));
  TypeRelationCoursXi r{};
  ASSERT_TRUE(TRelationCours::Lire(abimee, r));
  r.genre = G::Classe;
  ASSERT_TRUE(XiModifierArticle(XiRelationCours, abimee, &r));
  EXPECT_FALSE(VerifierToutesLesDonnees(AvecReparation));
  EXPECT_TRUE(EtatVerification().Contient(24));
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(autre, relations);
  EXPECT_EQ(relations, TCardinalDynArray{saine});
  EXPECT_EQ(SemainesRelations(autre), (std::vector<uint64_t>{Sem(1, 10)}));
  ASSERT_EQ(EtatVerification().Suppressions().size(), 1u);
  EXPECT_EQ(EtatVerification().Suppressions()[0].Table, "RELATIONCOURS");
}

// Two availabilities of one course from a small base: one record of another
// course had its course number changed on disk, so that it names this one.
// The record that disagrees with the course it now names (weeks the course
// never has, a place it holds barred) is the damaged one: it goes, and the
// course's own record keeps its places, whatever their order. Where nothing
// tells two records apart, the first keeps its places as before; the report
// says, each time, which was kept and why.
TEST_F(BaseVerifiee, DisponibiliteDUnAutreCoursNeChassePasCelleDuCours) {
  auto disponibilite = [&](uint32_t c, uint32_t debut, uint32_t fin, uint64_t semaines) {
    TypeDisponibiliteXi d{};
    d.Article = c;
    d.Genre = GRDisponibilite;
    d.PlaceDebut = debut;
    d.PlaceFin = fin;
    d.Domaine = semaines;
    uint32_t n = 0;
    EXPECT_FALSE(Table("DISPONIBILITECOURS")->CreerArticle(&d, n));
    return n;
  };
  auto plages = [&](uint32_t c) {
    std::vector<std::pair<uint32_t, uint32_t>> p;
    for (uint32_t n : DisponibilitesDuCoursSurDomaine(c, Sem(1, 52))) {
      TypeDisponibiliteXi d{};
      XiLireDans(XiDisponibiliteCours, n, &d);
      p.emplace_back(Valeur(d.PlaceDebut), Valeur(d.PlaceFin));
    }
    std::sort(p.begin(), p.end());
    return p;
  };
  TNetXi* table = Table("DISPONIBILITECOURS");
  using P = std::vector<std::pair<uint32_t, uint32_t>>;
  // Course 83 (weeks 1 to 10, unplaced) barred from places 4 to 12, in its
  // weeks, or in every week; course 91 (weeks 11 to 20) placed at 10 and
  // barred from 0 to 5. The first record tells itself apart by its weeks,
  // the second by barring the place course 91 holds.
  const uint32_t c83 = cours;
  for (const uint64_t semaines83 : {Sem(1, 10), Sem(1, 52)}) {
    const uint32_t c91 = CoursFixe(Sem(11, 20));
    Relation(c91, prof, Sem(11, 20));
    Abimer(c91, [](TypeCoursXi& c) {
      c.etat = uint8_t(TypeEtatCours::Pose);
      c.place = 10;
    });
    const uint32_t de83 = disponibilite(c83, 4, 12, semaines83);
    const uint32_t de91 = disponibilite(c91, 0, 5, Sem(11, 20));
    // The damage: the record of course 83 names course 91.
    TypeDisponibiliteXi d{};
    ASSERT_TRUE(XiLireDans(XiDisponibiliteCours, de83, &d));
    d.Article = c91;
    ASSERT_TRUE(XiModifierArticle(XiDisponibiliteCours, de83, &d));
    const uint32_t identAbimee = table->IdentDeNumero(de83), identSaine = table->IdentDeNumero(de91);

    EXPECT_FALSE(VerifierToutesLesDonnees(AvecReparation));
    EXPECT_TRUE(EtatVerification().Contient(34));
    EXPECT_EQ(plages(c91), (P{{0, 5}})) << semaines83;
    ASSERT_EQ(EtatVerification().Suppressions().size(), 1u);
    EXPECT_EQ(EtatVerification().Suppressions()[0].Ident, identAbimee);
    const std::string rapport = TexteSuppressionsVerification(EtatVerification());
    EXPECT_NE(rapport.find("Gardé : DISPONIBILITECOURS n° " + std::to_string(identSaine) + " ("), std::string::npos)
        << rapport;
    EXPECT_NE(rapport.find("s'accorde avec le cours"), std::string::npos) << rapport;
  }

  // Two records of course 83 alike in everything, both fitting it: either
  // may be the damaged one, so both stay whole and the report names the
  // pair for the planner to choose; the next run finds it again.
  const uint32_t premiere = disponibilite(c83, 20, 30, Sem(1, 10));
  const uint32_t seconde = disponibilite(c83, 25, 35, Sem(1, 10));
  EXPECT_FALSE(VerifierToutesLesDonnees(AvecReparation));
  EXPECT_EQ(plages(c83), (P{{20, 30}, {25, 35}}));
  EXPECT_TRUE(EtatVerification().Suppressions().empty());
  const std::string rapport = TexteSuppressionsVerification(EtatVerification());
  EXPECT_NE(rapport.find("À choisir : DISPONIBILITECOURS n° " + std::to_string(table->IdentDeNumero(premiere)) +
                         " et n° " + std::to_string(table->IdentDeNumero(seconde))),
            std::string::npos)
      << rapport;
  EXPECT_FALSE(VerifierToutesLesDonnees(AvecExtraction));
  EXPECT_TRUE(EtatVerification().Contient(34));
}

// Family relations of a kind their family refuses, or of a subject that is
// gone, are deleted by the family service under the wait screen, in repair
// mode only; the sound one stays. Without the service they stay and the
// run goes on.
TEST_F(BaseVerifiee, RelationsDeFamilleParLeService) {
  TypeMatiereXi m;
  InitialiserMatiere(m);
  m.Code.Definir("MATH");
  m.Libelle.Definir("MATH");
  uint32_t matiere = 0, famille = 0;
  ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, matiere));
  const uint32_t sousFamille = SousFamille(TypeGenresFamilles{GF_Matieres, GF_Salles}, famille);
  // Written straight into the store, each with an identifier of its own.
  uint32_t ident = 100;
  const auto relation = [&](uint32_t element, TypeGenreFamilles genre) {
    const TypeRelationFamilleXi r{0, ++ident, element, genre, famille, sousFamille};
    return XiAjouterDepuis(XiRelationFamille, &r);
  };
  const uint32_t saine = relation(matiere, GF_Matieres);
  relation(salle, GF_Salles);
  relation(prof, GF_Professeurs);
  relation(classe, GF_Classes);
  relation(matiere + 1000, GF_Matieres);
  EnregistrerAttentes();

  EXPECT_TRUE(VerifierToutesLesDonnees(AvecExtraction));
  EXPECT_EQ(NombreEnregistrements(XiRelationFamille), 5u);
  EXPECT_TRUE(attentes.empty());

  EXPECT_TRUE(VerifierToutesLesDonnees(AvecReparation));
  EXPECT_EQ(NombreEnregistrements(XiRelationFamille), 5u) << "no service, nothing deleted";

  AvecServiceFamille();
  attentes.clear();
  EXPECT_TRUE(VerifierToutesLesDonnees(AvecReparation));
  EXPECT_EQ(NombreEnregistrements(XiRelationFamille), 2u);
  EXPECT_TRUE(XiExiste(XiRelationFamille, saine));
  EXPECT_EQ(attentes, (std::vector<std::string>{SupConstTraitementEnCours.Texte()}));

  attentes.clear();
  EXPECT_TRUE(VerifierToutesLesDonnees(AvecReparation));
  EXPECT_TRUE(attentes.empty()) << "nothing left to delete, no wait screen";
}

// The verification as the user's command runs it: through the tests
// service, under the wait screen when asked. A repair lists what it
// repaired and refreshes the courses the course sheet showed before it;
// the report of the run lands in the log beside the base. A refusal or a
// failure answers false; a report that cannot be written is dropped.
TEST_F(BaseVerifiee, VerificationParLeServiceDesTests) {
  base_->DictionnaireParametres()->Ajouter(Nouveau<TParametresVerification>(base_.get()));
  Nouveau<TServiceTests>(base_->ListeProxiesServices(), base_.get());
  EnregistrerAttentes();
  std::vector<std::vector<uint32_t>> rafraichis;
  InstallerPortFicheVerification({[this] { return std::vector<uint32_t>{cours, 4242}; },
                                  [&](const std::vector<uint32_t>& c) { rafraichis.push_back(c); }});
  Abimer(cours, [](TypeCoursXi& c) { c.duree = 0; });

  std::vector<uint32_t> liste{77};
  EXPECT_FALSE(VerifierBaseParService(AvecReparation, true, liste));
  EXPECT_EQ(liste, (std::vector<uint32_t>{cours}));
  EXPECT_EQ(Valeur(LireCours(cours).duree), PlacesParHeure());
  EXPECT_EQ(attentes, (std::vector<std::string>{VerificationBase_SupTestsVerificationEnCours.Texte()}));
  EXPECT_EQ(rafraichis, (std::vector<std::vector<uint32_t>>{{cours, 4242}}));
  EXPECT_GT(InfosVerificationDe(base_.get()).DerniereReparation, 0);

  EcrireInfosVerificationsParService();
  std::ifstream f(Chemin("Base.LOG"), std::ios::binary);
  std::ostringstream journal;
  journal << f.rdbuf();
  EXPECT_NE(journal.str().find("\tDureeInvalide"), std::string::npos) << journal.str();

  // Nothing left: true, no list; an extraction refreshes nothing, and
  // without the wait screen asked none shows.
  attentes.clear();
  rafraichis.clear();
  EXPECT_TRUE(VerifierBaseParService(AvecExtraction, false, liste));
  EXPECT_TRUE(liste.empty());
  EXPECT_TRUE(attentes.empty());
  EXPECT_TRUE(rafraichis.empty());

  // A log that cannot be written leaves the caller untouched.
  std::filesystem::remove(Chemin("Base.LOG"));
  std::filesystem::create_directory(Chemin("Base.LOG"));
  EXPECT_NO_THROW(EcrireInfosVerificationsParService());

  // A pass that fails, then a user who may only consult: false, nothing repaired.
  Abimer(cours, [](TypeCoursXi& c) { c.duree = 0; });
  TPortsVerification ports;
  ports.VerifierCours = [] { throw std::runtime_error("panne"); };
  InstallerPortsVerification(ports);
  EXPECT_FALSE(VerifierBaseParService(AvecReparation, true, liste));
  InstallerVerificationDonnees();
  ConnecterEnConsultation("LECTEUR");
  EXPECT_FALSE(VerifierBaseParService(AvecReparation, false, liste));
  EXPECT_EQ(Valeur(LireCours(cours).duree), 0u);
}

}  // namespace

namespace {


// The check of a course's student groups, case by case: what it answers
// before correcting (nothing changed), what the correction leaves of the
// course's groups, and that a second check finds nothing.
struct CasGroupes {
  const char* nom;
  bool correction;
  // Answers the course to check.
  std::function<uint32_t(BaseVerifiee&, uint32_t td1, uint32_t td2, uint32_t groupe)> preparer;
  std::vector<uint64_t> groupesApres;
};

std::ostream& operator<<(std::ostream& os, const CasGroupes& c) { return os << c.nom; }

const CasGroupes CasGroupes_[] = {
    {"groupe de ses deux TD", false,
     [](BaseVerifiee& b, uint32_t td1, uint32_t td2, uint32_t groupe) -> uint32_t {
       b.Relation(b.cours, td1, Sem(1, 10));
       b.Relation(b.cours, td2, Sem(1, 10));
       b.Relation(b.cours, groupe, Sem(1, 10));
       return b.cours;
     },
     {Sem(1, 10)}},
    {"groupe autre que celui des parties, aux mêmes composantes", false,
     [](BaseVerifiee& b, uint32_t td1, uint32_t td2, uint32_t) -> uint32_t {
       b.Relation(b.cours, td1, Sem(1, 10));
       b.Relation(b.cours, td2, Sem(1, 10));
       b.Relation(b.cours, b.Groupe("GR2", {td2, td1}), Sem(1, 10));
       return b.cours;
     },
     {Sem(1, 10)}},
    {"deux groupes dans ses semaines", true,
     [](BaseVerifiee& b, uint32_t td1, uint32_t td2, uint32_t groupe) -> uint32_t {
       b.Relation(b.cours, td1, Sem(1, 10));
       b.Relation(b.cours, td2, Sem(1, 10));
       b.Relation(b.cours, groupe, Sem(1, 10));
       b.Relation(b.cours, b.Groupe("GR2", {td1}), Sem(3, 4));
       return b.cours;
     },
     {}},
    {"groupe présent où un TD manque", true,
     [](BaseVerifiee& b, uint32_t td1, uint32_t td2, uint32_t groupe) -> uint32_t {
       // Mobile: its relations may hold weeks beyond its potential ones.
       const uint32_t n = b.Cours(0, Sem(1, 10), TypeEtatCours::APoser, true);
       b.Relation(n, td1, Sem(1, 10));
       b.Relation(n, td2, Sem(1, 6));
       b.Relation(n, groupe, Sem(1, 12));
       return n;
     },
     // Its weeks outside the course's stay; inside, those common to both TD.
     {Sem(1, 6) | Sem(11, 12)}},
    {"groupe sans aucune partie", true,
     [](BaseVerifiee& b, uint32_t, uint32_t, uint32_t groupe) -> uint32_t {
       b.Relation(b.cours, groupe, Sem(1, 10));
       return b.cours;
     },
     {}},
    {"groupe d'autres parties que les siennes", true,
     [](BaseVerifiee& b, uint32_t td1, uint32_t, uint32_t groupe) -> uint32_t {
       b.Relation(b.cours, td1, Sem(1, 10));
       b.Relation(b.cours, groupe, Sem(1, 10));
       return b.cours;
     },
     {}},
    {"groupe hors de ses semaines, parties ailleurs", false,
     [](BaseVerifiee& b, uint32_t td1, uint32_t, uint32_t groupe) -> uint32_t {
       b.Relation(b.cours, td1, Sem(1, 10));
       b.Relation(b.cours, groupe, Sem(20, 22));
       return b.cours;
     },
     {Sem(20, 22)}},
};

class GroupesDuCours : public BaseVerifiee, public testing::WithParamInterface<CasGroupes> {};

TEST_P(GroupesDuCours, VerificationEtCorrection) {
  const CasGroupes& c = GetParam();
  const uint32_t td1 = Partie(classe, G::TD, "G1"), td2 = Partie(classe, G::TD, "G2");
  const uint32_t groupe = Groupe("GR", {td1, td2});
  const uint32_t n = c.preparer(*this, td1, td2, groupe);
  const std::vector<uint64_t> avant = SemainesRelations(n);
  EXPECT_EQ(VerifierGroupesDuCoursNumero(n, false), c.correction);
  // The same on the current course.
  ASSERT_TRUE(XiLire(XiCours, n));
  EXPECT_EQ(VerifierGroupesDuCours(false), c.correction);
  EXPECT_EQ(SemainesRelations(n), avant) << "checked only";
  EXPECT_EQ(VerifierGroupesDuCoursNumero(n, true), c.correction);
  EXPECT_EQ(SemainesGroupes(n), c.groupesApres);
  EXPECT_FALSE(VerifierGroupesDuCoursNumero(n, true)) << "left to correct";
}

INSTANTIATE_TEST_SUITE_P(Cas, GroupesDuCours, testing::ValuesIn(CasGroupes_));

// A father is checked through its children; a course that is gone, never.
TEST_F(BaseVerifiee, GroupesDUnPereOuDUnCoursAbsent) {
  const uint32_t groupe = Groupe("GR", {Partie(classe, G::TD, "G1")});
  const uint32_t a = CoursFixe(Sem(1, 5)), b = CoursFixe(Sem(6, 10));
  const uint32_t pere = Famille({a, b});
  Relation(pere, groupe, Sem(1, 10));
  EXPECT_FALSE(VerifierGroupesDuCoursNumero(pere, true));
  EXPECT_EQ(SemainesGroupes(pere), (std::vector<uint64_t>{Sem(1, 10)}));
  EXPECT_FALSE(VerifierGroupesDuCoursNumero(987654, true));
}

// A course without weeks is looked for in the whole family of the course
// verified: verifying one child deletes its empty brother.
TEST_F(BaseVerifiee, CoursSansRessourceDansLaFamille) {
  const uint32_t a = CoursFixe(Sem(1, 5)), b = CoursFixe(Sem(6, 10)), vide = Cours(0, 0);
  Relation(a, prof, Sem(1, 5));
  Relation(b, salle, Sem(6, 10));
  const uint32_t pere = Famille({a, b, vide});
  Relation(pere, prof, Sem(1, 5));
  Relation(pere, salle, Sem(6, 10));
  EXPECT_FALSE(VerifierCoursNumero(a, false));
  EXPECT_TRUE(EtatVerification().Contient(16));
  EXPECT_TRUE(TCours::Existe(vide)) << "found, not repaired";
  EXPECT_FALSE(VerifierCoursNumero(a, true));
  EXPECT_FALSE(TCours::Existe(vide));
  // The rest of the family stays (the course service compacts it again).
  EXPECT_TRUE(TCours::Existe(pere));
}

}  // namespace
}  // namespace vt::essai
