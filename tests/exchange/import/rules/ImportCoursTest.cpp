// The course lines over the course service's base (one subject, the teacher
// DUPONT, the room B12): what each line creates, with its weeks and
// sessions, and the lines refused or ignored.

#include "exchange/import/rules/ImportCours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/Utilisateurs.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/civilites/SupPonderation.h"
#include "data/cours/EnregistrementCours.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "exchange/import/rules/RapportImport.h"
#include "services/impl/ImplServiceVT_Professeur.h"
#include "services/impl/ImplServiceVT_Salle.h"
#include "services/impl/ServiceCours.h"
#include "services/impl/ServiceRessource.h"
#include "tests/services/impl/cours/BaseServiceCours.h"

namespace vt {
namespace {

class ImportCours : public essai::ServiceCours {
 protected:
  void SetUp() override {
    ServiceCours::SetUp();
    Nouveau<TServiceProfesseur>(base_->ListeProxiesServices(), base_.get());
    // Rooms and room groups made on the way.
    Nouveau<TServiceRessource>(base_->ListeProxiesServices(), base_.get());
    Nouveau<TServiceSalle>(base_->ListeProxiesServices(), base_.get());
  }
  TCompteursImport Importer(const TLigneImport& ligne, TBaseImport* base = nullptr) {
    auto e = TExecutionImport::Ouvrir(false, base);
    EXPECT_TRUE(e);
    if (!e) return {};
    e->DebutImport();
    e->Run().DebutDeLigne();
    e->DebutDeLigne();
    e->Ligne() = ligne;
    FinDeLigneCours(*e);
    return e->Compteurs;
  }
  static TLigneImport Ligne(const std::string& domaine, int32_t seances, const std::string& profs = "DUPONT") {
    TLigneImport l;
    l.MatiereCode = "MATH";
    l.MatiereLibelle = "Mathématiques";
    l.NomsEnseignants = profs;
    l.Domaine = domaine;
    l.NombreSeances = seances;
    l.Duree = 2;
    l.Ponderation = l.PonderationT2 = PonderationUnite;
    return l;
  }
  TypeCoursXi Dernier() { return LireCours(NombreCours()); }
};

TEST_F(ImportCours, SemainesEtSeances) {
  struct Cas {
    const char* nom;
    int32_t seances;
    uint32_t nombre;
    bool mobile;
    uint64_t semaines;  // the course's weeks (a mobile course has none yet)
  } cas[] = {
      {"autant que de semaines", 0, 10, false, essai::Dom(1, 10).Semaines()},
      {"moins de seances", 6, 6, true, 0},
      {"plus de seances", 12, 12, true, 0},
  };
  for (const Cas& k : cas) {
    const TCompteursImport c = Importer(Ligne("1..10", k.seances));
    ASSERT_EQ(c.CoursCrees, 1) << k.nom;
    const TypeCoursXi cours = Dernier();
    EXPECT_EQ(cours.nombreSemaines, k.nombre) << k.nom;
    EXPECT_EQ(cours.coursMobile != 0, k.mobile) << k.nom;
    EXPECT_EQ(cours.domaineCours.semaines.Semaines(), k.semaines) << k.nom;
    EXPECT_EQ(cours.domainePotentiel.semaines.Semaines(), essai::Dom(1, 10).Semaines()) << k.nom;
    EXPECT_EQ(cours.matiere, matiere) << k.nom;
  }
  // The same line again makes another course: courses are never matched.
  const uint32_t avant = NombreCours();
  Importer(Ligne("1..10", 0));
  EXPECT_EQ(NombreCours(), avant + 1);
}

TEST_F(ImportCours, RessourcesEtRefus) {
  // A teacher not in the base is created; the room is found.
  TLigneImport l = Ligne("3..4", 0, "DUPONT+MARTIN");
  l.Salles = "<Bât B> B12";
  TCompteursImport c = Importer(l);
  EXPECT_EQ(c.CoursCrees, 1);
  EXPECT_EQ(c.ProfesseursCrees, 1);
  // The room group "Bât B", which now holds B12.
  EXPECT_EQ(c.SallesCreees, 1);
  EXPECT_EQ(ComposerRapportImport(NombresRapportCours(c), c),
            " - 1 cours a été créé\r\n - Aucune donnée n'a été modifiée\r\n\r\n"
            "Ont également été créés :\r\n - 1 enseignant\r\n - 1 salle");

  // A teacher the base knows with a code is found by name when the line
  // gives none.
  Creer(TypeGenreRessource::Professeur, "LOVELACE", "LOV");
  EXPECT_EQ(Importer(Ligne("5..6", 0, "LOVELACE")).ProfesseursCrees, 0);

  struct Cas {
    const char* nom;
    TLigneImport ligne;
    int32_t ignorees;
  } refus[] = {
      {"sans ressource", Ligne("1..2", 0, ""), 1},
      {"sans matiere", [] {
         TLigneImport s = Ligne("1..2", 0);
         s.MatiereLibelle.clear();
         s.MatiereCode.clear();
         return s;
       }(), 1},
      // An identifier no subject has, and no label to make one by: said,
      // not passed over.
      {"identifiant de matière inconnu", [] {
         TLigneImport s = Ligne("1..2", 0);
         s.MatiereLibelle.clear();
         s.MatiereIdentifiant = "INCONNU";
         return s;
       }(), 1},
      // "Lx" reads no duration: no course could be made, so neither its new
      // subject nor its new teacher is.
      {"durée illisible", [] {
         TLigneImport s = Ligne("1..2", 0, "NOUVEAU");
         s.MatiereLibelle = "Nouvelle";
         s.Duree = 0;
         return s;
       }(), 1},
  };
  const uint32_t avant = NombreCours();
  for (const Cas& k : refus) {
    const TCompteursImport r = Importer(k.ligne);
    EXPECT_EQ(r.LignesIgnorees, k.ignorees) << k.nom;
    EXPECT_EQ(r.MatieresCreees + r.ProfesseursCrees, 0) << k.nom;
    ASSERT_EQ(r.Refus.Raisons().size(), 1u) << k.nom;
  }
  EXPECT_FALSE(ChercherRessourceNommee(TypeGenreRessource::Professeur, "", "NOUVEAU", ""));
  // No weeks at all (no text, no processing weeks): nothing to give the
  // resources, the line is ignored.
  ParametresTraitement().SemainesTraitement = {};
  PortsParametresUtilisateur().SemainesVerrouillees = [] { return TypeDomaineHebdomadaire::DepuisEntier64(TypeDomaineHebdomadaire::MasqueSemaines); };
  TLigneImport sansSemaine = Ligne("", 0, "AUTRE");
  sansSemaine.MatiereLibelle = "Autre";
  c = Importer(sansSemaine);
  EXPECT_EQ(c.LignesIgnorees, 1);
  EXPECT_EQ(c.MatieresCreees + c.ProfesseursCrees, 0);
  ASSERT_EQ(c.Refus.Raisons().size(), 1u);
  EXPECT_EQ(c.Refus.Raisons()[0].Texte, EcrImportErreurLigneIgnoreeSansSemaine.Texte());
  EXPECT_EQ(c.CoursCrees, 0);
  EXPECT_EQ(NombreCours(), avant);
}

// A line whose course the course service refuses once its subject and
// resources are made (a room protected over the course's weeks, a group
// that does not exist and so no resource at all): nothing of it stays, not
// its new subject nor its new teacher, and its counts go with them; the
// report names the line with why.
TEST_F(ImportCours, CoursRefuseParLeServiceDefaitSaLigne) {
  // New subjects written straight to their table, as the subjects' service
  // would make them.
  struct BaseMatieresDirectes : TBaseImport {
    TNetXi* table = nullptr;
    uint32_t CreerMatiere(const std::string& code, const std::string& libelle) override {
      TypeMatiereXi m;
      InitialiserMatiere(m);
      m.Code.Definir(code);
      m.Libelle.Definir(libelle);
      uint32_t n = 0;
      return table->CreerArticle(&m, n) ? 0 : n;
    }
  } base;
  base.table = Table("MATIERE");
  TPortsServiceCours ports;
  ports.RessourceProtegee = [this](uint32_t ressource, uint64_t) { return ressource == salle; };
  InstallerPortsServiceCours(ports);
  struct Cas {
    const char* nom;
    std::string profs, diplomes, salles;
    const TChaineRessource& raison;
  };
  const Cas cas[] = {
      {"salle protégée", "NOUVEAU", "", "B12", EcrImportErreurLigneIgnoreeCoursRefuse},
      {"groupe inconnu", "", "[INCONNU]", "", EcrImportErreurLigneIgnoreeRessourcesIntrouvables},
  };
  for (const Cas& k : cas) {
    const uint32_t cours = NombreCours(), matieres = Table("MATIERE")->NombreArticles(),
                   ressources = Table("RESSOURCE")->NombreArticles();
    TLigneImport l = Ligne("1..4", 0, k.profs);
    l.MatiereCode = "NOUV";
    l.MatiereLibelle = "Nouvelle";
    l.LibellesDiplomes = k.diplomes;
    l.Salles = k.salles;
    const TCompteursImport c = Importer(l, &base);
    EXPECT_EQ(c.CoursCrees, 0) << k.nom;
    EXPECT_EQ(c.MatieresCreees + c.ProfesseursCrees, 0) << k.nom;
    EXPECT_EQ(c.LignesIgnorees, 1) << k.nom;
    ASSERT_EQ(c.Refus.Raisons().size(), 1u) << k.nom;
    EXPECT_EQ(c.Refus.Raisons()[0].Texte, k.raison.Texte()) << k.nom;
    EXPECT_EQ(NombreCours(), cours) << k.nom;
    EXPECT_EQ(Table("MATIERE")->NombreArticles(), matieres) << k.nom;
    EXPECT_EQ(Table("RESSOURCE")->NombreArticles(), ressources) << k.nom;
    EXPECT_FALSE(BaseImportParDefaut().ExisteMatiereDeLibelle("Nouvelle")) << k.nom;
    EXPECT_FALSE(ChercherRessourceNommee(TypeGenreRessource::Professeur, "", "NOUVEAU", "")) << k.nom;
  }
  // The room free again, the same line is imported whole: what was undone
  // is made once, and the numbers the rollback gave back are sound.
  InstallerPortsServiceCours({});
  TLigneImport l = Ligne("1..4", 0, "NOUVEAU");
  l.MatiereCode = "NOUV";
  l.MatiereLibelle = "Nouvelle";
  l.Salles = "B12";
  const TCompteursImport c = Importer(l, &base);
  EXPECT_EQ(c.CoursCrees, 1);
  EXPECT_EQ(c.MatieresCreees, 1);
  EXPECT_EQ(c.ProfesseursCrees, 1);
  EXPECT_TRUE(BaseImportParDefaut().ExisteMatiereDeLibelle("Nouvelle"));
  EXPECT_TRUE(ChercherRessourceNommee(TypeGenreRessource::Professeur, "", "NOUVEAU", ""));
  EXPECT_EQ(Dernier().matiere, BaseImportParDefaut().MatiereParCodeEtLibelle("NOUV", "Nouvelle"));
}

// The weightings a line gives: the one a new course already has is left
// as it is, another is given, each of the two on its own.
TEST_F(ImportCours, PonderationsDeLaLigne) {
  auto numero = [this](uint32_t valeur) {
    for (uint32_t rang = 1; rang <= XiNombre(XiPonderation); ++rang) {
      TypePonderationXi p{};
      if (const uint32_t n = XiLireRang(XiPonderation, IndexPonderationValeur, rang, &p); n && p.Valeur == valeur)
        return n;
    }
    TypePonderationXi p;
    InitialiserPonderation(p);
    p.Valeur = valeur;
    uint32_t n = 0;
    EXPECT_FALSE(Table("PONDERATION")->CreerArticle(&p, n));
    return n;
  };
  const uint32_t unite = numero(ValeurPonderationParDefaut), moitie = numero(18000);
  ASSERT_NE(unite, moitie);
  TLigneImport l = Ligne("1..4", 0);
  ASSERT_EQ(Importer(l).CoursCrees, 1);
  const uint32_t parDefaut = Dernier().ponderation;
  EXPECT_EQ(Dernier().ponderationT2, parDefaut);
  l.Ponderation = 18000;
  ASSERT_EQ(Importer(l).CoursCrees, 1);
  EXPECT_EQ(Dernier().ponderation, moitie);
  EXPECT_EQ(Dernier().ponderationT2, parDefaut);
  l.Ponderation = ValeurPonderationParDefaut;
  l.PonderationT2 = 18000;
  ASSERT_EQ(Importer(l).CoursCrees, 1);
  EXPECT_EQ(Dernier().ponderation, parDefaut);
  EXPECT_EQ(Dernier().ponderationT2, moitie);
}

// The owner a line names (the importing user when none) and the room
// groups named before the rooms: the rooms go to the course, the room group
// holds them and counts them, and is never a resource of the course.
TEST_F(ImportCours, ProprietaireEtGroupesDeSalles) {
  TLigneImport l = Ligne("1..4", 0);
  l.Salles = "<BAT B> B12+<BAT B> B13";
  l.Proprietaire.DepuisChaine("PLANIF");
  TCompteursImport c = Importer(l);
  ASSERT_EQ(c.CoursCrees, 1);
  // B13 and the room group; B12 is the base's.
  EXPECT_EQ(c.SallesCreees, 2);
  const uint32_t cours = NombreCours();
  const TypeCoursXi cree = Dernier();
  TypeReferenceUtilisateur proprietaire = cree.proprietaire;
  EXPECT_EQ(proprietaire.EnChaine(), "PLANIF");
  uint32_t groupe = 0, b13 = 0;
  {
    TPositionXi position(XiRessource);
    ASSERT_TRUE(ChercherRessource(essai::G::Salle, "", "BAT B", ""));
    groupe = XiArticleCourant(XiRessource);
    ASSERT_TRUE(ChercherRessource(essai::G::Salle, "", "B13", ""));
    b13 = XiArticleCourant(XiRessource);
  }
  EXPECT_TRUE(ExisteRelationEntreRessources(groupe, salle));
  EXPECT_TRUE(ExisteRelationEntreRessources(groupe, b13));
  TypeRessourceXi g{};
  ASSERT_TRUE(XiLire(XiRessource, groupe));
  g = *XiRessource;
  EXPECT_EQ(uint32_t(g.salle.nombreSalles), 2u);
  TCardinalDynArray ressources;
  RessourcesDuCours(cours, true, 0, ressources);
  auto tient = [&](uint32_t r) { return std::find(ressources.begin(), ressources.end(), r) != ressources.end(); };
  EXPECT_TRUE(tient(salle));
  EXPECT_TRUE(tient(b13));
  EXPECT_FALSE(tient(groupe));

  // Again, without an owner: nothing more made, the importing user owns it.
  l.Proprietaire = {};
  c = Importer(l);
  ASSERT_EQ(c.CoursCrees, 1);
  EXPECT_EQ(c.SallesCreees, 0);
  proprietaire = Dernier().proprietaire;
  EXPECT_EQ(proprietaire.EnChaine(), LoginCourant());
  EXPECT_FALSE(LoginCourant().empty());
}

}  // namespace
}  // namespace vt
