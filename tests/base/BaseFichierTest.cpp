// A base's file read and written: byte for byte, on its grid, unknown
// blocks, damaged files, other versions. The commands journalled after it
// are in JournalBaseTest.cpp; saving, copies and archives in
// EnregistrementBaseTest.cpp.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BaseDisque.h"
#include "FichierBaseEssai.h"
#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"

namespace vt::essai {
namespace {

using ::testing::HasSubstr;


TEST_F(BaseSurDisque, LeFichierOctetPourOctet) {
  auto base = BaseRemplie("Essai.vlt");
  EXPECT_TRUE(base->EstModifie());
  base->Enregistrer(nullptr);
  EXPECT_FALSE(base->EstModifie());
  EXPECT_EQ(LireOctets(Chemin("Essai.vlt")), FichierAttendu());
  EXPECT_FALSE(base->IdentifiantEnregistrement().empty());
}

TEST_F(BaseSurDisque, UneBaseEcriteEstRelueALIdentique) {
  BaseRemplie("Essai.vlt")->Enregistrer(nullptr);

  auto base = NouvelleBase();
  TProgressionEssai progression;
  EXPECT_FALSE(base->Lire(Chemin("Essai.vlt"), {}, &progression));
  EXPECT_THAT(Articles(base->Cours()), ::testing::ElementsAre("1:10:lundi", "2:20:mardi"));
  EXPECT_THAT(Articles(base->Salles()), ::testing::ElementsAre("1:7:B12"));
  EXPECT_EQ(base->Cours()->CompteurIdent, 2u);
  EXPECT_EQ(base->Parametres()->Titre, "Planning");
  EXPECT_EQ(EnTexte(base->VersionFichier(), true, 4, "Version"), "VELTARO Version 7.0.7.5");
  EXPECT_TRUE(base->EstDansEtat(EB_FichiersLus));
  EXPECT_TRUE(base->FichierOuvert());
  EXPECT_FALSE(base->EstModifie());
  EXPECT_TRUE(base->FichiersObsoletes().empty());  // the program's own version: nothing to convert
  ASSERT_FALSE(progression.Messages.empty());
  EXPECT_EQ(progression.Messages.front(), "Lecture de la base " + Chemin("Essai.vlt"));
  EXPECT_EQ(progression.Maximum, 3u);  // one file and two tables
  EXPECT_TRUE(progression.Masquee);

  // Saved again unchanged, the file is the same.
  base->Enregistrer(nullptr);
  EXPECT_EQ(LireOctets(Chemin("Essai.vlt")), FichierAttendu());
}

// The disk base with the sets that count places on the grid.
class TBaseDisqueGrille : public TBaseDisque {
  VT_CLASSE(TBaseDisqueGrille, TBaseDisque)
 public:
  void InitialiserDonnees() override {
    TBaseDisque::InitialiserDonnees();
    DictionnaireParametres()->Ajouter(Nouveau<TParametresLibelleHeure>(this));
    DictionnaireParametres()->Ajouter(Nouveau<TParametresDemiPension>(this));
  }
  TParametresLibelleHeure* Libelles() const { return ParametresLibelleHeureDe(const_cast<TBaseDisqueGrille*>(this)); }
  TParametresDemiPension* DemiPension() const { return ParametresDemiPensionDe(const_cast<TBaseDisqueGrille*>(this)); }
};

// Two bases of different grids, read one after the other by one program:
// each is read on its own grid, which becomes the program's.
TEST_F(BaseSurDisque, ChaqueBaseEstLueSurSaGrille) {
  TJoursOuvres jours;
  TTempsVT::InstallerContexte(&jours, 0, 0, 0);
  struct Fichier {
    std::string nom;
    uint32_t places, heures;
    std::string derniereFin, titre;
    uint32_t debutDemiPension = 0;
  };
  std::vector<Fichier> fichiers = {{"Vingt.vlt", 20, 10, {}, "Vingt"}, {"Trois.vlt", 24, 8, {}, "Trois"}};
  for (Fichier& f : fichiers) {
    DefinirGrille(f.places, f.heures);
    TPossede<TBaseDisqueGrille> base(Nouveau<TBaseDisqueGrille>());
    DefinirNetBaseApplication(0, base.get());
    base->CreerVide(Chemin(f.nom), {}, nullptr, nullptr);
    base->Libelles()->Initialiser();
    base->DemiPension()->Initialiser();
    base->Parametres()->DefinirTitre(f.titre);
    f.derniereFin = base->Libelles()->LireLibelle(H_Fin, f.places - 1);
    f.debutDemiPension = base->DemiPension()->Debut;
    base->Enregistrer(nullptr);
    DefinirNetBaseApplication(0, nullptr);
  }
  ASSERT_NE(fichiers[0].derniereFin, fichiers[1].derniereFin);

  // Read in the other order, each on the grid of the other one in force.
  InitialiserGrille();
  for (const Fichier& f : {fichiers[1], fichiers[0], fichiers[1]}) {
    TPossede<TBaseDisqueGrille> base(Nouveau<TBaseDisqueGrille>());
    DefinirNetBaseApplication(0, base.get());
    IPtr<IResultat> erreur = base->Lire(Chemin(f.nom), {}, nullptr);
    ASSERT_FALSE(erreur) << f.nom << " : " << Messages(erreur.get());
    EXPECT_EQ(PlacesParJour(), f.places) << f.nom;
    EXPECT_EQ(HeuresParJour(), f.heures) << f.nom;
    EXPECT_EQ(base->Libelles()->LireLibelle(H_Fin, f.places - 1), f.derniereFin) << f.nom;
    EXPECT_EQ(base->DemiPension()->Debut, f.debutDemiPension) << f.nom;
    EXPECT_EQ(base->Parametres()->Titre, f.titre) << f.nom;
    DefinirNetBaseApplication(0, nullptr);
  }

  // A file that did not record its grid is read on the starting grid, not on
  // the grid the base read last left in force (the one of Trois.vlt here).
  {
    std::string ancien = LireOctets(Chemin("Vingt.vlt"));
    const size_t grille = ancien.find(Mot(20) + Mot(10));
    ASSERT_NE(grille, std::string::npos);
    ancien.replace(grille, 8, Mot(0) + Mot(0));
    EcrireOctets(Chemin("Ancien.vlt"), ancien);
    ASSERT_EQ(PlacesParJour(), 24u);
    TPossede<TBaseDisqueGrille> base(Nouveau<TBaseDisqueGrille>());
    DefinirNetBaseApplication(0, base.get());
    IPtr<IResultat> erreur = base->Lire(Chemin("Ancien.vlt"), {}, nullptr);
    ASSERT_FALSE(erreur) << Messages(erreur.get());
    EXPECT_EQ(PlacesParJour(), PlacesParJourDefaut);
    EXPECT_EQ(HeuresParJour(), HeuresParJourDefaut);
    EXPECT_EQ(base->Libelles()->LireLibelle(H_Fin, 19), fichiers[0].derniereFin);
    EXPECT_EQ(base->Parametres()->Titre, "Vingt");
    DefinirNetBaseApplication(0, nullptr);
  }
  DefinirGrille(24, 8);

  // A grid that is not one refuses the file and leaves the grid in force.
  std::string octets = LireOctets(Chemin("Trois.vlt"));
  const size_t grille = octets.find(Mot(24) + Mot(8));
  ASSERT_NE(grille, std::string::npos);
  octets.replace(grille, 8, Mot(25) + Mot(8));
  EcrireOctets(Chemin("Faux.vlt"), octets);
  {
    TPossede<TBaseDisqueGrille> base(Nouveau<TBaseDisqueGrille>());
    DefinirNetBaseApplication(0, base.get());
    EXPECT_THROW(base->Lire(Chemin("Faux.vlt"), {}, nullptr), EExceptionNet);
    EXPECT_EQ(PlacesParJour(), 24u);
    DefinirNetBaseApplication(0, nullptr);
  }
  TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
  InitialiserGrille();
}

TEST_F(BaseSurDisque, UnBlocDUneDonneeInconnueEstSaute) {
  BaseRemplie("Essai.vlt")->Enregistrer(nullptr);
  std::string octets = LireOctets(Chemin("Essai.vlt"));
  octets.replace(octets.find(Chaine("COURS")), 9, Chaine("COURX"));
  EcrireOctets(Chemin("Essai.vlt"), octets);

  auto base = NouvelleBase();
  IPtr<IResultat> erreurs = base->Lire(Chemin("Essai.vlt"), {}, nullptr);
  EXPECT_THAT(Messages(erreurs.get()),
              HasSubstr("La netdonnee COURX est écrite dans le fichier mais n'est plus connue (peut-être normal)"));
  EXPECT_TRUE(Articles(base->Cours()).empty());
  EXPECT_THAT(Articles(base->Salles()), ::testing::ElementsAre("1:7:B12"));  // the block after it is read
}

// Damaged files: the read fails with a clear error, the base is left empty
// with its files closed, and the file on disk is not touched.
TEST_F(BaseSurDisque, UnFichierEndommageNEstNiLuNiTouche) {
  BaseRemplie("Essai.vlt")->Enregistrer(nullptr);
  const std::string bon = LireOctets(Chemin("Essai.vlt"));
  const size_t cours = bon.find(Chaine("COURS")) + Chaine("COURS").size() + Chaine("TNetEssai").size();
  auto remplacer = [&](size_t position, const std::string& par) {
    std::string f = bon;
    f.replace(position, par.size(), par);
    return f;
  };
  struct Cas {
    const char* quoi;
    std::string octets;
    std::string message;
  };
  const Cas cas[] = {
      {"plus de tables annoncees", remplacer(276, Mot(4)), "Nombre de tables lues inférieur au nombre de tables écrites"},
      {"bloc plus long que son contenu", remplacer(cours, Mot(41)),
       "Différence de taille écrite et lue de la netdonnee COURS"},
      {"fichier coupe dans une table", bon.substr(0, bon.size() - 5),
       "Différence de taille écrite et lue de la netdonnee SALLE"},
      {"fichier coupe dans les parametres", bon.substr(0, 300), "Essai.vlt : Erreur chargement"},
      {"entete coupe", bon.substr(0, 100), "Fichier invalide"},
      {"format inconnu", remplacer(0, std::string("\x0F\x0D", 2)), "Fichier invalide"},
      {"parametres d'une autre disposition", remplacer(293 + 24 + 9, Mot(61) + Mot(0)),
       "Canary non vérifié (décalage ?)"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    EcrireOctets(Chemin("Essai.vlt"), c.octets);
    auto base = NouvelleBase();
    try {
      base->Lire(Chemin("Essai.vlt"), {}, nullptr);
      ADD_FAILURE() << "lu";
    } catch (EExceptionNet& e) {
      EXPECT_THAT(Messages(e.GetResultat().get()), HasSubstr(c.message));
    }
    EXPECT_FALSE(base->FichierOuvert());
    EXPECT_FALSE(base->EstDansEtat(EB_FichiersLus));
    for (int32_t i = 0; i < base->NombreTables(); ++i) EXPECT_EQ(base->Table(i)->Xi(), nullptr);
    EXPECT_EQ(LireOctets(Chemin("Essai.vlt")), c.octets);
  }
}

TEST_F(BaseSurDisque, UneBaseDUneVersionUlterieureEstRefusee) {
  BaseRemplie("Essai.vlt")->Enregistrer(nullptr);
  std::string octets = LireOctets(Chemin("Essai.vlt"));
  octets.replace(4 + 256 + 8, 4, Mot(8));  // 7.0.8
  EcrireOctets(Chemin("Essai.vlt"), octets);
  auto base = NouvelleBase();
  try {
    base->Lire(Chemin("Essai.vlt"), {}, nullptr);
    FAIL();
  } catch (const EExceptionNet& e) {
    EXPECT_EQ(e.Message(), "Lecture de base ultérieure impossible");
  }
  EXPECT_THROW(base->Lire(Chemin("Absente.vlt"), {}, nullptr), EExceptionNet);
}

TEST_F(BaseSurDisque, UneBaseAnterieureEstConvertieSansRienPerdre) {
  BaseRemplie("Essai.vlt")->Enregistrer(nullptr);
  std::string octets = LireOctets(Chemin("Essai.vlt"));
  octets.replace(4 + 256 + 8, 4, Mot(6));  // 7.0.6
  EcrireOctets(Chemin("Essai.vlt"), octets);
  auto base = NouvelleBase();
  TProgressionEssai progression;
  base->Lire(Chemin("Essai.vlt"), {}, &progression);
  EXPECT_EQ(progression.Messages.front(), "Conversion de la base de 7.0.6.5 en 7.0.7.5");
  // The tables are made again for this version and keep their articles.
  EXPECT_EQ(EnTexte(base->VersionReference(), false, 4, ""), "7.0.7.5");
  EXPECT_THAT(Articles(base->Cours()), ::testing::ElementsAre("1:10:lundi", "2:20:mardi"));
  EXPECT_EQ(base->Cours()->CompteurIdent, 2u);
  EXPECT_TRUE(base->FichiersObsoletes().empty());  // its one file is still this version's
  base->MarquerModifie();
  base->Enregistrer(nullptr);
  EXPECT_EQ(LireOctets(Chemin("Essai.vlt")), FichierAttendu());
}

}  // namespace
}  // namespace vt::essai
