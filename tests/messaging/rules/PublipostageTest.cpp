#include "messaging/rules/Publipostage.h"

#include <gtest/gtest.h>

#include <map>

#include "messaging/rules/CourrierStructure.h"
#include "messaging/rules/RubriquesCourrier.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/data/ressources/BaseRessources.h"

namespace vt {
namespace {

TEST(Publipostage, NumerosDePortable) {
  struct Cas {
    const char* indicatif;
    const char* numero;
    bool valide;
    const char* international;
    // Why the planner is told it cannot be read.
    const char* raison = "";
  } cas[] = {
      {"+33", "0612345678", true, "+33612345678"},
      {"", "0612345678", true, "0612345678"},
      {"+33", "612345678", false, "612345678", "il doit compter 10 chiffres avec l'indicatif +33"},  // 9 need +212
      {"+212", "612345678", true, "+21212345678"},
      {"+212", "0612345678", true, "+212612345678"},
      {"+33", "0000000000", false, "0000000000", "il ne peut être fait que de zéros"},
      {"+33", "9999999999", false, "9999999999", "il doit commencer par 0"},  // beyond 32 bits
      {"+33", "06123456a8", false, "06123456a8", "il ne doit contenir que des chiffres"},
      {"+33", "06123456789", false, "06123456789", "il doit compter 10 chiffres avec l'indicatif +33"},
      {"", "061234567", false, "061234567", "il doit compter 10 chiffres, ou 9 avec l'indicatif +212"},
      {"+33", "", false, "", ""},  // no number: nothing to read
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ValiderNumeroPortable(c.indicatif, c.numero), c.valide) << c.indicatif << " " << c.numero;
    EXPECT_EQ(NumeroInternational(c.indicatif, c.numero), c.international) << c.indicatif << " " << c.numero;
    EXPECT_EQ(RaisonNumeroPortableIllisible(c.indicatif, c.numero), c.raison) << c.indicatif << " " << c.numero;
  }
  EXPECT_EQ(NumeroPortableNettoye("06 12-34 56-78"), "0612345678");
}

TEST(Publipostage, CategoriesEtBlocsSelonLaListe) {
  struct Cas {
    uint8_t genreListe;
    bool intervenants;
    std::map<int32_t, std::set<int32_t>> categories;
  } cas[] = {
      {GenreListeProfesseurs, false, {{0, {0, 1}}}},
      {GenreListeDiplomes, true, {{0, {0, 1}}}},
      {GenreListeDiplomes, false, {{1, {0}}}},
      {GenreListeEleves, false, {{1, {0}}}},
      {GenreListeGroupes, false, {{1, {0}}}},
      {GenreListeSalles, false, {{0, {0, 1}}}},
      {9, false, {}},
  };
  for (const Cas& c : cas) {
    TDonneesPublipostage d;
    d.GenreListe = c.genreListe;
    d.ListeIntervenants = c.intervenants;
    d.Personnes = {TCardinalDynArray{2}, TCardinalDynArray{}, TCardinalDynArray{1, 2, 3}, TCardinalDynArray{}};
    TInfosPublipostageVTListe infos(d);
    EXPECT_EQ(infos.Preparer(), 1) << int(c.genreListe);
    std::map<int32_t, std::set<int32_t>> lues;
    for (int32_t g : infos.GenresAutorises()) lues[g] = infos.CategoriesDuGenre(g);
    EXPECT_EQ(lues, c.categories) << int(c.genreListe);
    EXPECT_EQ(infos.CategorieAutorisee(0, 1), c.categories.count(0) && c.categories.at(0).count(1)) << int(c.genreListe);
  }
  // Nobody in "all": no block, even with a detail list.
  TDonneesPublipostage vide;
  vide.GenreListe = GenreListeProfesseurs;
  vide.Personnes[3] = {5};
  EXPECT_EQ(TInfosPublipostageVTListe(vide).Preparer(), 0);
  // The detail list gives a second block with one scope.
  TDonneesPublipostage detail = vide;
  detail.Personnes[2] = {1};
  TInfosPublipostageVTListe infos(detail);
  ASSERT_EQ(infos.Preparer(), 2);
  EXPECT_EQ(infos.NombrePortees(0), 3);
  EXPECT_EQ(infos.NombrePortees(1), 1);
  EXPECT_EQ(infos.Bloc(1)->Numeros[0], TCardinalDynArray{5});
  EXPECT_EQ(infos.Bloc(2), nullptr);
}

TEST(Publipostage, DestinatairesDUneListe) {
  TDonneesPublipostage d;
  d.GenreListe = GenreListeEleves;
  d.Personnes[0] = {4, 8};
  d.Personnes[2] = {4, 8, 9};
  TInfosPublipostageVTListe infos(d);
  ASSERT_EQ(infos.Preparer(), 1);
  // No student model chosen: nobody.
  EXPECT_EQ(infos.CalculerDestinataires(0, 2), 0);
  infos.ModifierModele(GenreDestinataireEtudiant, 12);
  infos.ModifierCategorie(GenreDestinataireEtudiant, 0);
  ASSERT_EQ(infos.CalculerDestinataires(0, 0), 2);
  ASSERT_EQ(infos.CalculerDestinataires(0, 2), 3);
  EXPECT_EQ(infos.Destinataire(-1), nullptr);
  EXPECT_EQ(infos.Destinataire(3), nullptr);
  EXPECT_EQ(infos.Destinataire(2)->Numero, 9u);
  EXPECT_EQ(infos.Destinataire(2)->Modele, 12);
  EXPECT_EQ(infos.Destinataire(2)->Genre(), GenreDestinataireEtudiant);
  EXPECT_EQ(infos.ChercherDestinataire(GenreDestinataireEtudiant, 8), infos.Destinataire(1));
  EXPECT_EQ(infos.ChercherDestinataire(GenreDestinataireEnseignant, 8), nullptr);
  EXPECT_EQ(infos.GenresDestinataires(), (std::set<int32_t>{1}));
  // Without an open base a person reads empty and cannot get SMS.
  EXPECT_EQ(infos.Destinataire(0)->Email(), "");
  EXPECT_FALSE(infos.Destinataire(0)->PeutRecevoirSMS());
  const auto copie = infos.Destinataire(1)->Cloner();
  EXPECT_EQ(copie->Numero, 8u);
  EXPECT_EQ(copie->Modele, 12);
  EXPECT_EQ(infos.NombreDestinataires(), 3);
  infos.RetirerDestinataire(infos.Destinataire(0));
  EXPECT_EQ(infos.NombreDestinataires(), 2);
  infos.EffacerModeles();
  EXPECT_FALSE(infos.GenreChoisi(GenreDestinataireEtudiant));
  EXPECT_EQ(infos.PremierGenreChoisi(), 0);
}

TEST(RubriquesCourrier, MenusSelonGenreEtMode) {
  struct Cas {
    int32_t genre, mode;
    int32_t groupes, entrees;
    bool separateurAvantAction;
  } cas[] = {
      // Generic fields, the title and 16 student fields, a separator, the address action.
      {1, 0, 2, 3 + 1 + 16 + 1 + 1, true},
      {0, 0, 2, 3 + 1 + 12 + 1 + 1, true},
      {0, 1, 2, 3 + 1 + 1, false},
      {1, 1, 2, 3 + 1 + 1, false},
      {5, 0, 1, 3, false},
  };
  for (const Cas& c : cas) {
    TRubriquesCourrier r;
    EXPECT_TRUE(r.Configurer(c.genre, 0, c.mode));
    EXPECT_EQ(r.NombreGroupes(), c.groupes) << c.genre << "/" << c.mode;
    const auto menu = r.ConstruireMenu();
    EXPECT_EQ(int32_t(menu.size()), c.entrees) << c.genre << "/" << c.mode;
    EXPECT_EQ(menu[0].Libelle, "Date du jour");
    if (c.separateurAvantAction) {
      EXPECT_EQ(menu[menu.size() - 2].genre, TEntreeMenuRubrique::Separateur);
      ASSERT_TRUE(menu.back().Champ);
      EXPECT_EQ(menu.back().Champ->Nature, NR_Action);
      EXPECT_EQ(menu.back().Champ->NomBalise, c.genre == 0 ? "ProfNomAdresseEnv" : "ElevNomAdresseEnv");
    }
  }
  TRubriquesCourrier r;
  EXPECT_FALSE(r.Configurer(0, 2, 0));  // an unknown category
  EXPECT_NE(r.RubriquesDuGenre(0), nullptr);
  EXPECT_EQ(r.RubriquesDuGenre(1), nullptr);
  r.Configurer(5, 0, 0);
  EXPECT_EQ(r.RubriquesDuGenre(5), nullptr);
  EXPECT_EQ(r.RubriquesDuGenre(0), nullptr);
}

TEST(RubriquesCourrier, BalisesEtCorrecteur) {
  TRubriquesCourrier r;
  r.Configurer(1, 0, 0);
  TRubriques* etudiants = r.RubriquesDuGenre(1);
  ASSERT_NE(etudiants, nullptr);
  EXPECT_EQ(etudiants->BaliseDeNom("nométu"), "«NomÉtu»");  // case-blind
  EXPECT_EQ(etudiants->RubriqueParNom("Inconnu"), nullptr);
  EXPECT_EQ(etudiants->Rubrique(-1), nullptr);
  const auto adresse = etudiants->AdresseEnveloppe();
  EXPECT_EQ(adresse[0], "«CivilitéÉtu»");
  EXPECT_EQ(adresse[1], "«NomÉtu»");
  EXPECT_EQ(adresse[5], "");
  EXPECT_EQ(adresse[9], "«CodePostalÉtu»");
  // A tag ending in a full stop also lists the word the spell checker sees.
  TRubriques* autre = new TRubriques(r, GR_Autre, "");  // owned by r
  new TRubriqueItem(*autre, "", "Fin", "Fin.");
  std::vector<std::string> balises;
  autre->ListerBalises(balises);
  EXPECT_EQ(balises, (std::vector<std::string>{"«Fin.»", "«Fin"}));

  const TBaliseIgnore& ignore = TBaliseIgnore::Partage();
  const std::string texte = "Bonjour «NOMENS», «Inconnu» «Date";
  EXPECT_EQ(ignore.Sauter(texte, texte.find("«NOMENS")), std::string("«NOMENS»").size());
  EXPECT_EQ(ignore.Sauter(texte, texte.find("«Inconnu")), 0u);
  EXPECT_EQ(ignore.Sauter(texte, texte.find("«Date")), std::string("«Date").size());  // up to the end
  EXPECT_EQ(ignore.Sauter(texte, 0), 0u);
  EXPECT_TRUE(ignore.IgnorerMot("«prénométu»"));
  EXPECT_FALSE(ignore.IgnorerMot("Prénom"));
}

// The fields' values, read from a base with a teacher.
class RubriquesAvecBase : public essai::BaseRessources {
 protected:
  void TearDown() override {
    TerminerUtilisateurs();
    BaseRessources::TearDown();
  }
  uint32_t Professeur() {
    const uint32_t n = Creer(TypeGenreRessource::Professeur, "Durand", "DU", "Jeanne");
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    r.motDePasse.Definir("s3cret");
    r.adresse1.Definir("1 rue Haute");
    r.codePostal.Definir("75001");
    EXPECT_FALSE(Ressources()->ModifierArticle(n, &r));
    return n;
  }
};

struct Releve : IRemplacementRubrique {
  std::map<std::string, std::string> valeurs;
  bool RemplacerRubrique(TRubriqueItem& r) override {
    EXPECT_NE(r.DestinataireCourant, nullptr);
    valeurs[r.NomBalise] = r.Valeur();
    return true;
  }
};

TEST_F(RubriquesAvecBase, RemplacementPourUnEnseignant) {
  const uint32_t prof = Professeur();
  const uint32_t autre = Creer(TypeGenreRessource::Professeur, "Martin", "MA", "Paul");
  struct Cas {
    bool administrateur;
    const char* motDePasse;
  } cas[] = {{true, "s3cret"}, {false, "******"}};
  for (const Cas& c : cas) {
    if (c.administrateur)
      essai::ConnecterSuperviseurEssai();
    else {
      essai::DemarrerUtilisateursParDefaut("SPR");
      essai::ConnecterEnConsultation("Lecteur");
    }
    TInfosPublipostageVTListe infos(TDonneesPublipostage{});
    TDestinataireEnseignant d(&infos, false);
    d.Numero = prof;
    TRubriquesCourrier r;
    r.Configurer(0, CategorieCourrierMotDePasse, 0);
    // The caller's current teacher is given back.
    ASSERT_TRUE(XiLire(XiRessource, autre));
    Releve releve;
    EXPECT_TRUE(r.RemplacerPourDestinataire(releve, d));
    EXPECT_EQ(XiArticleCourant(XiRessource), autre);
    EXPECT_EQ(releve.valeurs["MotDePasseEns"], c.motDePasse);
    EXPECT_EQ(releve.valeurs["NomEns"], "Durand");
    EXPECT_EQ(releve.valeurs["PrénomEns"], "Jeanne");
    EXPECT_EQ(releve.valeurs["Adresse1Ens"], "1 rue Haute");
    EXPECT_EQ(releve.valeurs["CodePostalEns"], "75001");
    EXPECT_EQ(releve.valeurs["Date"], DateCourteDuJour());
    EXPECT_EQ(releve.valeurs.count("ProfNomAdresseEnv"), 1u);
    EXPECT_EQ(d.Nom(), "Durand Jeanne");
    TerminerUtilisateurs();
  }
  // A person that no longer exists is not positioned: nothing replaced.
  TInfosPublipostageVTListe infos(TDonneesPublipostage{});
  TDestinataireEnseignant absent(&infos, false);
  absent.Numero = 999;
  TRubriquesCourrier r;
  r.Configurer(0, 0, 0);
  Releve releve;
  EXPECT_FALSE(r.RemplacerPourDestinataire(releve, absent));
  EXPECT_TRUE(releve.valeurs.empty());
}

}  // namespace
}  // namespace vt
