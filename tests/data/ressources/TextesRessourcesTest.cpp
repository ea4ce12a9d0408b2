/*
 * Tests the texts shown for a resource: composed names, labels, phone, email and durations, and
 * the lists of its diplomas, subjects and students. The functions for the current resource read
 * the one under the XiRessource cursor, which the tests place with XiLire or through Sur; the
 * forms that take a number put the cursor back. MatieresDeRessource extends the fixture
 * TextesRessources with subjects, families and students. Some texts come from functions installed
 * by other layers, and the tests replace these with small ones that echo their argument.
 */
#include "data/textes/TextesRessources.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/temps/Grille.h"
#include "data/civilites/SupCivilite.h"
#include "data/libelles/SupLibelles.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/familles/EnregistrementFamilles.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/SupRelationProfesseurDiplome.h"
#include "data/ressources/TableRessources.h"
#include "tests/data/ressources/BaseRessources.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

class TextesRessources : public BaseRessources {
 protected:
  void EnregistrerAutresTables() override {
    EnregistrerTablesLibelles();
    EnregistrerTableRelationProfesseurDiplome();
  }
  // The installed functions are shared by all tests, so both are removed here and none stays in
  // place for the next test.
  void TearDown() override {
    InstallerPortTextesRessources({});
    InstallerConstructionLibelleAffichage({});
    BaseRessources::TearDown();
  }
  // Reads the whole record, lets the caller change it and writes it back, so fields that are not
  // touched keep their values. A failed ASSERT leaves this helper only; the calling test goes on.
  void Changer(uint32_t n, const std::function<void(TypeRessourceXi&)>& changement) {
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    changement(r);
    ASSERT_EQ(Ressources()->ModifierArticle(n, &r), nullptr);
  }
  // Attaches a free label to a resource in the given label table, and returns its number, or 0
  // when it is refused.
  uint32_t Libeller(const char* table, uint32_t ressource, const std::string& nom) {
    TypeLibelleXi l;
    InitialiserLibelleClasse(l);
    l.Ressource = ressource;
    l.NomComplet.Definir(nom);
    uint32_t n = 0;
    return Table(table)->CreerArticle(&l, n) ? 0 : n;
  }
  // Does not check that the diploma exists: the tests use it with an unknown number too.
  void Preferer(uint32_t professeur, uint32_t diplome) {
    TypeRelationProfesseurDiplomeXi l{};
    l.Professeur = professeur;
    l.Diplome = diplome;
    uint32_t n = 0;
    ASSERT_EQ(Table("RELPROFDIPLOME")->CreerArticle(&l, n), nullptr);
  }
  // Places the cursor on n before calling texte, and leaves it there.
  static std::string Sur(uint32_t n, const std::function<std::string()>& texte) {
    XiLire(XiRessource, n);
    return texte();
  }
};

TEST_F(TextesRessources, ComposedNamesAndLabels) {
  // The blanks around Anne must be gone from the composed name.
  const uint32_t durand = Creer(G::Professeur, "Durand", "DUR", "  Anne ");
  // The default civilities have consecutive numbers, so three after the empty one is Mme.
  const uint32_t mme = NumeroCiviliteVide() + 3;  // the default civilities: "", "M.", "Mlle", "Mme"
  Changer(durand, [&](TypeRessourceXi& r) { r.prof.civilite = mme; });
  const uint32_t sansCode = Creer(G::Professeur, "Martin");
  const uint32_t bts = Creer(G::Classe, "BTS1", "B1");
  // The TD belongs to the partition Langues of the class, hence the <BTS1> <Langues> in front of
  // its name.
  const uint32_t td = Creer(G::TD, "Gr1", "G1", "", Partition(bts, "Langues"));
  const uint32_t classe = Creer(G::Classe, "Seconde");
  Libeller("LIBELLECLASSE", classe, "Seconde générale");
  const uint32_t bloc = Salle("Bloc A", 3);
  const uint32_t s1 = Salle("S1");
  // As a component of the group, s1 is shown as S1 (Bloc A), while the group itself is shown by
  // its name alone.
  ASSERT_NE(Lier(bloc, s1), 0u);
  Libeller("LIBELLESALLE", s1, " Labo ");

  // Each text is asked with the cursor on ressource. A function used on a kind it is not for gives
  // an empty text, as for the calendar of a teacher. Some empty values have a text of their own
  // instead: a single space for the identifier, a dash for a quota of 0. A separator gets a space
  // on each side, so "-" gives "DUR - Durand".
  struct Cas {
    const char* quoi;
    uint32_t ressource;
    std::function<std::string()> texte;
    std::string attendu;
  } cas[] = {
      {"teacher, civility and first name", durand, [] { return NomCompletProfesseurCourant(true, true); },
       "Mme Durand Anne"},
      {"teacher, name alone", durand, [] { return NomCompletProfesseurCourant(false, false); }, "Durand"},
      {"teacher's name of a class", bts, [] { return NomCompletProfesseurCourant(true, true); }, ""},
      {"TD with code, partition and class", td, [] { return NomGroupeCourant(true, true, true); },
       "<BTS1> <Langues> G1 Gr1"},
      {"TD plain", td, [] { return NomGroupeCourant(false, false, false); }, "Gr1"},
      {"room with its group", s1, [] { return NomSalleCourante(true); }, "S1 (Bloc A)"},
      {"group of rooms itself", bloc, [] { return NomSalleCourante(true); }, "Bloc A"},
      {"teacher label, code and name", durand, [] { return LibelleProfesseurCourant(true, true, "-", false, false); },
       "DUR - Durand"},
      {"teacher label, code only", durand, [] { return LibelleProfesseurCourant(true, false, "-", false, false); },
       "DUR"},
      {"teacher label without code falls back on the name", sansCode,
       [] { return LibelleProfesseurCourant(true, false, "-", false, false); }, "Martin"},
      {"class label: its free label replaces the name", classe,
       [] { return LibelleGroupeCourant(true, false, true, "/", false, false); }, "Seconde générale"},
      {"class label, name forced", classe, [] { return LibelleGroupeCourant(true, true, true, "/", false, false); },
       "Seconde / Seconde générale"},
      {"room label trimmed", s1, [] { return LibelleSalleCourante(false, true, true, "-", false); }, "S1 - Labo"},
      {"kind that does not fit", s1, [] { return LibelleGroupeCourant(true, true, true, "-", false, false); }, ""},
      {"calendar with an empty name", bts, [] { return NomCalendrierCourant(); }, "Défaut"},
      {"no identifier", durand, [] { return IdentifiantRessourceCourante(); }, " "},
      {"quota 0", durand, [] { return TexteQuotiteServiceCourante(false, ""); }, "-"},
      {"calendar of a teacher", durand, [] { return NomCalendrierCourant(); }, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(Sur(c.ressource, c.texte), c.attendu) << c.quoi;

  // The number forms restore the cursor; an unknown number answers nothing.
  XiLire(XiRessource, s1);
  EXPECT_EQ(NomCompletProfesseur(durand, false, true), "Durand Anne");
  EXPECT_EQ(LibelleGroupe(999, true, true, true, "-", false, false), "");
  EXPECT_EQ(XiArticleCourant(XiRessource), s1);
  // Display labels go to the list layer when it is installed.
  InstallerConstructionLibelleAffichage([](int32_t genre) { return "affichage " + std::to_string(genre); });
  // The function returns the number it was given, so the text shows what the label layer receives
  // for a TD.
  EXPECT_EQ(LibelleAffichageGroupe(td), "affichage 2");
  // The preferred diplomas of a teacher, in the relation's order; the
  // sub-families come from a later layer.
  InstallerConstructionLibelleAffichage({});
  // The class Seconde is preferred first but comes out second, so the order of creation does not
  // decide. BTS1 has a code and is shown with it; Seconde has none and is shown by its name alone.
  Preferer(durand, classe);
  Preferer(durand, bts);
  Preferer(durand, 999);
  InstallerPortTextesRessources({[](int32_t item) { return "familles " + std::to_string(item); }});
  EXPECT_EQ(LibellesDiplomesProfesseur(durand), "B1 - BTS1, Seconde") << "a diploma that does not exist is left out";
  // A class is no teacher and has no preferred diploma.
  EXPECT_EQ(LibellesDiplomesProfesseur(bts), "");
  EXPECT_EQ(Sur(s1, [] { return LibelleSousFamillesRessourceCourante(); }), "familles 4");
}

TEST_F(TextesRessources, PhoneMasksAndDurations) {
  // A first name of 40 letters, to see it cut in the composed name.
  const uint32_t p = Creer(G::Professeur, "Petit", "", std::string(40, 'e'));
  Changer(p, [](TypeRessourceXi& r) {
    // The blanks around the number are removed in the text.
    r.telephonePortableNumero.Definir(" 0612 ");
    r.telephonePortableIndicatif.Definir("+33");
    r.avecReceptionSMS = 1;
    r.email.Definir("é@x.fr");
    r.prof.quotiteService = 1850;  // 18.5 hours
    r.maxHeuresJour = 15;          // places
  });
  XiLire(XiRessource, p);
  EXPECT_EQ(TelephonePortableCompletCourant(true, true), "(+33) 0612 - destinataire SMS");
  EXPECT_EQ(TelephonePortableCompletCourant(false, true), "0612 - destinataire SMS");
  EXPECT_EQ(TelephonePortableCompletCourant(true, false), "(+33) 0612");
  // The address has 6 characters. Its é counts for one star, although it takes two bytes in UTF-8.
  EXPECT_EQ(EmailMasqueRessourceCourante(true), "******") << "one star per stored character";
  EXPECT_EQ(NomCompletProfesseurCourant(false, true), "Petit " + std::string(30, 'e')) << "first name cut to 30";
  // The quota is held in hundredths of an hour: 1850 is 18 hours and half an hour, so 18:30, or
  // 18,50 in decimal form.
  EXPECT_EQ(TexteQuotiteServiceCourante(false, ""), "18:30");
  EXPECT_EQ(TexteQuotiteServiceCourante(true, ""), "18,50");
  const uint32_t parHeure = PlacesParHeure();
  // The limit is held in places, so its duration depends on the grid: with 4 places an hour, 15
  // places are 15 * 3600 / 4 = 13500 seconds, or 3h45. Multiplying first keeps the integer
  // division from losing seconds.
  EXPECT_EQ(TexteMaxHeuresJourCourant(false, ""), SecondesVersTexte(15 * 3600 / parHeure, false, "h"));
  struct Cas {
    int64_t secondes;
    bool decimal;
    const char* attendu;
  } cas[] = {{0, false, "0h00"}, {3660, false, "1h01"}, {5400, true, "1,50"}, {-1800, true, "-0,50"},
             {3599, true, "0,99"}};
  // 3660 seconds are one hour and one minute. In decimal form -1800 keeps its sign although its
  // hour part is 0, and 3599 / 3600 = 0.9997 is cut to 0,99, not rounded up to 1,00.
  for (const Cas& c : cas) EXPECT_EQ(SecondesVersTexte(c.secondes, c.decimal, "h"), c.attendu) << c.secondes;
}

TEST(DureesEnTexte, MinutesEtCentiemesArrondisEtSignes) {
  struct Cas {
    int64_t centiemes, minutes;
    const char* texte;
  } cas[] = {{0, 0, "0h00"},      {150, 90, "1h30"},      {-50, -30, "-0h30"}, {1, 1, "0h01"},
             {-1, -1, "-0h01"},   {2, 1, "0h01"},         {1850, 1110, "18h30"}, {-12525, -7515, "-125h15"}};
  // A hundredth of an hour is 0.6 minute, and the result is rounded to the nearest: 1 gives 0.6,
  // so 1 minute, and 2 gives 1.2, so 1 minute as well. The sign goes in front of the whole text:
  // -12525 is -7515 minutes, and 7515 = 125 * 60 + 15 gives -125h15.
  for (const Cas& c : cas) {
    EXPECT_EQ(TCustomTime::CentiemesVersMinutes(c.centiemes), c.minutes) << c.centiemes;
    EXPECT_EQ(TCustomTime::FormaterDuree(c.centiemes), c.texte) << c.centiemes;
  }
  // Back to hundredths, to the nearest: 1 minute is 1.67 hundredths.
  EXPECT_EQ(TCustomTime::MinutesVersCentiemes(1), 2);
  EXPECT_EQ(TCustomTime::MinutesVersCentiemes(-90), -150);
  // 65 minutes are 1 hour and 5 minutes, with the minutes padded to two digits.
  EXPECT_EQ(TCustomTime::MinutesVersTexte(65, ":"), "1:05");
}

}  // namespace
}  // namespace vt::essai

namespace vt::essai {
namespace {

class MatieresDeRessource : public TextesRessources {
 protected:
  // Calls the parent first, so the label and diploma tables stay registered beside the new ones.
  void EnregistrerAutresTables() override {
    TextesRessources::EnregistrerAutresTables();
    EnregistrerTableRelationRessourceMatiere();
    EnregistrerTablesFamillesEtEleves();
  }
  uint32_t Eleve(const std::string& nom) {
    TypeEleveXi e;
    InitialiserEleve(e);
    e.Nom.Definir(nom);
    uint32_t n = 0;
    return Table("ELEVE")->CreerArticle(&e, n) ? 0 : n;
  }
  // The link carries the genre of its resource as well as its number, so the resource must exist
  // before anyone is enrolled in it.
  void Inscrire(uint32_t eleve, uint32_t ressource) {
    TypeRelationRessourceEleveXi a;
    InitialiserRelationRessourceEleve(a);
    a.Genre = TRessource::Genre(ressource);
    a.Ressource = ressource;
    a.Eleve = eleve;
    uint32_t n = 0;
    ASSERT_EQ(Table("RelationRessourceEleve")->CreerArticle(&a, n), nullptr);
  }
  // The full name is the label followed by " complet", which lets a test tell from the text which
  // of the two was used.
  uint32_t Matiere(const std::string& code, const std::string& libelle) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir(code);
    m.Libelle.Definir(libelle);
    m.NomComplet.Definir(libelle + " complet");
    uint32_t n = 0;
    return Table("MATIERE")->CreerArticle(&m, n) ? 0 : n;
  }
  // Links a resource to a subject. It hides the Lier of BaseRessources, so tests of this fixture
  // that tie a component to a group have to write BaseRessources::Lier.
  void Lier(uint32_t ressource, uint32_t matiere) {
    TypeRelationRessourceMatiereXi l;
    InitialiserRelationRessourceMatiere(l);
    l.Genre = TRessource::Genre(ressource);
    l.Ressource = ressource;
    l.Matiere = matiere;
    uint32_t n = 0;
    ASSERT_EQ(Table("RELATIONRESSOURCEMATIERE")->CreerArticle(&l, n), nullptr);
  }
};

TEST_F(MatieresDeRessource, SubjectsInTheOrderOfTheirLabels) {
  const uint32_t p = Creer(G::Professeur, "Prof");
  // Physique is made and linked before Anglais, so the expected order can only come from the
  // labels. Français is linked to nobody and must not appear.
  const uint32_t physique = Matiere("PH", "Physique"), anglais = Matiere("AN", "Anglais");
  Matiere("FR", "Français");
  Lier(p, physique);
  Lier(p, anglais);
  XiLire(XiRessource, p);
  EXPECT_EQ(NomsMatieresRessourceCourante(), "Anglais, Physique");
  EXPECT_EQ(CodesMatieresRessourceCourante(), "AN, PH");
  EXPECT_EQ(LibellesMatieresRessourceCourante(), "Anglais complet, Physique complet");
  // Neither making a teacher nor asking for subjects by number may move the cursor away from p;
  // the next check depends on it.
  EXPECT_EQ(MatieresRessource(Creer(G::Professeur, "Sans")), "");
  EXPECT_EQ(XiArticleCourant(XiRessource), p);
}

}  // namespace
}  // namespace vt::essai

namespace vt::essai {
namespace {

TEST_F(MatieresDeRessource, StudentsOfAResourceAndOfTheComponentsOfAGroup) {
  const uint32_t a = Creer(G::Classe, "A"), b = Creer(G::Classe, "B"), groupe = Creer(G::Groupe, "AB");
  ASSERT_NE(BaseRessources::Lier(groupe, a), 0u);
  ASSERT_NE(BaseRessources::Lier(groupe, b), 0u);
  Inscrire(Eleve("Martin"), a);
  Inscrire(Eleve("Bernard"), a);
  Inscrire(Eleve("Petit"), b);
  XiLire(XiRessource, a);
  // The test does not fix the order of students inside a class, so the text is kept as found and
  // reused as the beginning of the text of the group.
  const std::string classeA = ElevesRessourceCourante();
  EXPECT_TRUE(classeA == "Martin, Bernard" || classeA == "Bernard, Martin") << classeA;
  XiLire(XiRessource, groupe);
  // The students of A, in the same order as for A alone, come before those of B.
  EXPECT_EQ(ElevesComposantesGroupeCourant(), classeA + ", Petit") << "component after component";
  XiLire(XiRessource, a);
  EXPECT_EQ(ElevesComposantesGroupeCourant(), "") << "a class is no group";
}

}  // namespace
}  // namespace vt::essai
