// The print definitions of the program: the table of print keys, the key of
// what the main window shows, the opening of screens by their class, and
// the settings in the per-user stream, older layouts included.
#include <gtest/gtest.h>

#include <QTimer>
#include <algorithm>
#include <set>

#include "database/formats/SauvegardeurTLV.h"
#include "database/model/Possede.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "printing/rules/ClesImpression.h"
#include "printing/screens/definitions/DefinitionImpressionGraphique.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt {
namespace {

// While this object lives, dialog boxes are recorded instead of shown and each is answered OK, so
// no modal box stops a test. The installed handler captures this, so the object must stay in place
// until its destructor puts the previous handler back.
struct Boites {
  std::vector<std::pair<std::string, std::string>> vues;  // caption, text
  TBoiteDeDialogue ancienne;
  Boites() {
    ancienne = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string& titre, bool, int32_t,
                                               int32_t, int32_t, TObject*, uint32_t, uint8_t) {
      // The handler receives the text before the caption, but the pair is stored caption first,
      // the order the expected pairs use.
      vues.push_back({titre, texte});
      return BD_ReponseOK;
    });
  }
  ~Boites() { InstallerBoiteDeDialogue(ancienne); }
};

// The main window showing a tab and a display.
struct Ecran {
  // The three ports are copied by the member initialisers, before the constructor body calls
  // Montrer, so the destructor gives back what stood before the test. A test may therefore also
  // change PortsDefinitionImpression freely while an Ecran is alive.
  TPortAffichageCourant ancienOnglet = PortAffichageCourant();
  TPortsColonnesProduit ancienAffichage = PortsColonnesProduit();
  TPortsDefinitionImpression anciensPorts = PortsDefinitionImpression();
  Ecran(std::string onglet, std::string affichage) { Montrer(std::move(onglet), std::move(affichage)); }
  // The names are captured by value, so a test can call this again to switch tab and display; the
  // saved ports are not touched.
  void Montrer(std::string onglet, std::string affichage) {
    PortAffichageCourant().NomOngletCourant = [onglet] { return onglet; };
    PortsColonnesProduit().NomAffichageCourant = [affichage] { return affichage; };
  }
  ~Ecran() {
    PortAffichageCourant() = ancienOnglet;
    PortsColonnesProduit() = ancienAffichage;
    PortsDefinitionImpression() = anciensPorts;
  }
};

// Each test works on its own declared table, so settings changed in one do not reach another.
std::unique_ptr<TDefinitionImpressionClientGraphique> Declaree() {
  auto d = std::make_unique<TDefinitionImpressionClientGraphique>();
  d->Declarer();
  return d;
}

TEST(ClesImpression, ConstruitesEtDecoupees) {
  // Empty parts disappear in both directions, so building and splitting are not exact inverses:
  // SALLES, GRILLEKVD and an empty part give "SALLES.GRILLEKVD", which splits into two parts, not
  // three.
  struct Cas {
    std::vector<std::string> parties;
    std::string cle;
  } cas[] = {
      {{"PROFESSEURS", "LISTE"}, "PROFESSEURS.LISTE"},
      {{"PROFESSEURS", "", "LISTE"}, "PROFESSEURS.LISTE"},  // an empty middle part is skipped
      {{"CLASSES", "COURSRESSOURCE", "IMPCOURSDERESSOURCE"}, "CLASSES.COURSRESSOURCE.IMPCOURSDERESSOURCE"},
      {{"SALLES", "GRILLEKVD", ""}, "SALLES.GRILLEKVD"},
      {{}, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(ConstruireCle(c.parties), c.cle);
  EXPECT_EQ(DecouperCle("PROFESSEURS.LISTE"), (std::vector<std::string>{"PROFESSEURS", "LISTE"}));
  EXPECT_EQ(DecouperCle(".A..B."), (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(DecouperCle("").empty());
}

TEST(TableImpression, LignesClesEnvoiEtIdentifiantsDansLOrdre) {
  auto d = Declaree();
  // Adding or removing a row changes this count, and usually the number of identifiers checked
  // further down. The first and last rows are pinned because the order of the table also decides
  // the order of the mailing keys and of the identifiers.
  ASSERT_EQ(d->Definitions().size(), 81u);
  EXPECT_EQ(d->Definitions().front().first, "MATIERES.LISTE");
  EXPECT_EQ(d->Definitions().back().first, "DEMANDE.LISTE");
  const TDefFormImpression* liste = d->ChercherDefinition("MATIERES.LISTE");
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(liste->ClasseFiche, "TFicheImpMatiereListe");
  EXPECT_EQ(liste->IdentifiantProprietes, "ImpListeMatiere");
  EXPECT_EQ(d->ChercherDefinition("MATIERES.INCONNU"), nullptr);
  // A key of three parts has a row of its own; it is not looked up through its first two parts.
  EXPECT_EQ(d->ChercherDefinition("PROFESSEURS.GRILLEINDISPO.INDISPOSPLANNING")->ClasseFiche,
            "TFicheImpressionOccupation");

  EXPECT_EQ(d->ClesEnvoi(),
            (std::vector<std::string>{"PROFESSEURS.COURSRESSOURCE", "PROFESSEURS.GRILLEKVD",
                                      "PROFESSEURS.PLANNINGHEBDO", "CLASSES.COURSRESSOURCE", "CLASSES.GRILLEKVD",
                                      "CLASSES.PLANNINGHEBDO", "ETUDIANTS.COURSRESSOURCE", "ETUDIANTS.GRILLEKVD",
                                      "GROUPES.GRILLEKVD", "SALLES.GRILLEKVD", "SALLES.PLANNINGHEBDO",
                                      "COURS.GRILLEKVD"}));

  // Every set once, in the order of the table, the manual export's alone
  // before the reservation requests; no set for the screens that keep none.
  const std::vector<std::string> ids = d->IdentifiantsProprietes();
  // A std::set drops duplicates, so equal sizes prove that no identifier is listed twice.
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
  EXPECT_EQ(std::count(ids.begin(), ids.end(), kImpAucunePropriete), 0);
  EXPECT_EQ(ids.size(), 77u);  // 81 rows, 5 without settings, and the manual export's
  EXPECT_EQ(ids.front(), "ImpListeMatiere");
  EXPECT_EQ(ids[ids.size() - 2], "ImpExportManuelVerdane");
  EXPECT_EQ(ids.back(), "ImpDemandeReservationListe");
  // An identifier that is already declared is refused, as is an empty one. This is what keeps each
  // set unique when several rows name the same settings.
  EXPECT_FALSE(d->DeclarerProprietes("ImpListeMatiere"));
  EXPECT_FALSE(d->DeclarerProprietes(""));
}

TEST(TableImpression, JeuxDeProprietesPretesEtReinitialisees) {
  auto d = Declaree();
  TProprietes* p = d->ProprietesImpression("ImpListeMatiere");
  ASSERT_NE(p, nullptr);
  // The set is given a value so that the empty set handed out under the debug option can be told
  // from this one.
  p->DefinirValeur("Orientation", ValeurPropDepuisInteger(1));
  // Asking again must give the same object, since a screen receives this pointer and its changes
  // have to land in the set that is saved.
  EXPECT_EQ(d->ProprietesImpression("ImpListeMatiere"), p);
  EXPECT_EQ(d->ProprietesImpression(kImpAucunePropriete), nullptr);
  EXPECT_EQ(d->ProprietesImpression("ImpJamaisDeclaree"), nullptr);
  // These five rows exist in the table but have no set behind their identifier, so a caller has to
  // accept a null pointer for them.
  for (const char* cle : {"COURS.GRILLEKVD", "PROFESSEURS.COURSRESSOURCE", "CLASSES.COURSRESSOURCE",
                          "ETUDIANTS.COURSRESSOURCE", "GROUPES.COURSRESSOURCE"})
    EXPECT_EQ(d->ProprietesImpression(d->ChercherDefinition(cle)->IdentifiantProprietes), nullptr) << cle;

  // The debug option hands out a fresh empty set at each request.
  OptionsDeveloppeurImpression().ReinitialisationParametres = true;
  TProprietes* neuve = d->ProprietesImpression("ImpListeMatiere");
  EXPECT_EQ(neuve->NombreProprietes(), 0);
  // The option is global. Left on, it would make the next requests return empty sets, so the check
  // after Reinitialiser would pass without proving anything, and later tests would be affected.
  OptionsDeveloppeurImpression().ReinitialisationParametres = false;

  d->ProprietesImpression("ImpCalendrier")->DefinirValeur("X", ValeurPropDepuisInteger(2));
  d->OptionsCommunes().AlerteLimite = 7;
  // Resetting empties the sets but keeps them declared: ImpCalendrier is still found afterwards,
  // with no property left. The shared options return to their defaults too, here from 7 to 100.
  d->Reinitialiser();
  EXPECT_EQ(d->ProprietesImpression("ImpCalendrier")->NombreProprietes(), 0);
  EXPECT_EQ(d->OptionsCommunes().AlerteLimite, 100);
}

// Makers registered for some screen classes, the registry given back after.
struct Enregistrees {
  // The whole registry is copied before the constructor adds its makers, so the destructor also
  // removes the classes that were not registered before.
  std::map<std::string, TFabriqueFicheImpression> anciennes = FabriquesFichesImpression();
  explicit Enregistrees(std::initializer_list<const char*> classes) {
    // One plain form serves for every class, because the test only asks whether a maker exists and
    // never opens a screen.
    for (const char* c : classes)
      EnregistrerFicheImpression(c, [](QWidget* parent) { return std::make_unique<TQLSkinFormImpression>(parent); });
  }
  ~Enregistrees() { FabriquesFichesImpression() = anciennes; }
};

TEST(DefinitionGraphique, CleCouranteSelonOngletAffichageEtOptions) {
  Ecran ecran("", "");
  auto d = Declaree();
  // The rooms' list has no screen registered: its key is known, not printable.
  Enregistrees fiches{"TFicheImpMatiereListe", "TFicheImpChoixRessourceCours", "TFicheImpCoursDeRessource",
                      "TFicheImpressionOccupation", "TFicheImpressionEmploi"};
  bool enPlanning = false;
  // The port reads the local variable by reference, so each case switches the display by assigning
  // enPlanning, without installing the port again.
  PortsDefinitionImpression().IndisponibilitesEnPlanning = [&] { return enPlanning; };
  // The expected key follows the display and the options. PROFESSEURS with COURSRESSOURCE is
  // mailable while the choice is on; with it off, the key gains IMPCOURSDERESSOURCE, which is not
  // among the mailing keys, so it prints but cannot be mailed. The planning option changes
  // GRILLEINDISPO and leaves GRILLEKVD as it is.
  struct Cas {
    std::string onglet, affichage;
    bool sansChoixProfesseurs, enPlanning;
    std::string cle;
    bool imprimable, envoi;
  } cas[] = {
      {"MATIERES", "LISTE", false, false, "MATIERES.LISTE", true, false},
      {"PROFESSEURS", "COURSRESSOURCE", false, false, "PROFESSEURS.COURSRESSOURCE", true, true},
      {"PROFESSEURS", "COURSRESSOURCE", true, false, "PROFESSEURS.COURSRESSOURCE.IMPCOURSDERESSOURCE", true, false},
      {"CLASSES", "COURSRESSOURCE", true, false, "CLASSES.COURSRESSOURCE", true, true},  // the diplomas' choice stays
      {"GROUPES", "COURSRESSOURCE", false, false, "GROUPES.COURSRESSOURCE", true, false},
      {"SALLES", "GRILLEINDISPO", false, false, "SALLES.GRILLEINDISPO", true, false},
      {"SALLES", "GRILLEINDISPO", false, true, "SALLES.GRILLEINDISPO.INDISPOSPLANNING", true, false},
      {"SALLES", "GRILLEKVD", false, true, "SALLES.GRILLEKVD", true, true},
      {"SALLES", "LISTE", false, false, "SALLES.LISTE", false, false},
      {"MATIERES", "INCONNU", false, false, "MATIERES.INCONNU", false, false},
      {"", "", false, false, "", false, false},
  };
  for (const Cas& c : cas) {
    ecran.Montrer(c.onglet, c.affichage);
    // The column says "without choice" and the option holds "with choice", hence the negation.
    // Index 0 concerns the teachers only: the CLASSES case passes the same false and keeps its
    // key.
    d->OptionsCommunes().FixerChoixRessourceCours(0, !c.sansChoixProfesseurs);
    enPlanning = c.enPlanning;
    EXPECT_EQ(d->CleCourante(), c.cle);
    EXPECT_EQ(d->ImpressionPossible(), c.imprimable) << c.cle;
    EXPECT_EQ(d->EnvoiPossible(), c.envoi) << c.cle;
  }
  // The zoomed timetable of the courses prints only with an element shown.
  ecran.Montrer("COURS", "GRILLEKVD");
  // A registered screen and a mailing key are not enough for this display; the answer changes only
  // once GrilleZoomAvecElement says that an element is shown.
  EXPECT_FALSE(d->ImpressionPossible());
  PortsDefinitionImpression().GrilleZoomAvecElement = [] { return true; };
  EXPECT_TRUE(d->ImpressionPossible());
  EXPECT_TRUE(d->EnvoiPossible());
}

// A print screen that records what it was given.
struct Fiches {
  // Registers a form that closes itself, so a modal opening returns without a user. The makers
  // capture this, so the registry must be put back before the object goes, which the destructor
  // does.
  std::map<std::string, TFabriqueFicheImpression> anciennes = FabriquesFichesImpression();
  std::vector<std::string> parties;
  TProprietes* proprietes = nullptr;
  const void* parametre = nullptr;
  int montrees = 0;
  QString refus;
  bool publiee = false;
  Fiches() {
    // The refusal is read when the form is made, so a test sets refus before it asks for the
    // print.
    EnregistrerFicheImpression("TFicheImpMatiereListe", [this](QWidget* parent) {
      auto f = std::make_unique<TQLSkinFormImpression>(parent);
      f->MessageRefus = refus;
      // The values are read when the form finishes, since the opener fills them in after the maker
      // has returned. A form that is refused never finishes, so montrees counts only the screens
      // really run.
      QObject::connect(f.get(), &QDialog::finished, [this, ecran = f.get()] {
        ++montrees;
        parties = ecran->ClesDefinition;
        proprietes = ecran->ProprietesDefinition;
        parametre = ecran->ValeurInitiale;
      });
      // The call waits for the event loop, so it runs once the form is open. The form is the
      // timer's context: if a refusal destroys it first, the call is dropped. PagesPubliees is set
      // before accept so that the opener finds it on return.
      QTimer::singleShot(0, f.get(), [this, ecran = f.get()] {
        ecran->PagesPubliees = publiee;
        ecran->accept();
      });
      return f;
    });
    // The second class shares the same maker, and so the same counter and records; the GRILLEKVD
    // keys open through it.
    EnregistrerFicheImpression("TFicheImpressionEmploi", FabriquesFichesImpression()["TFicheImpMatiereListe"]);
  }
  ~Fiches() { FabriquesFichesImpression() = anciennes; }
};

TEST(DefinitionGraphique, OuvertureSansImprimanteAvecRefusSansFabrique) {
  Boites boites;
  Fiches fiches;
  Ecran ecran("MATIERES", "LISTE");
  int pagesPubliees = 0;
  PortsDefinitionImpression().AfficherPagesPubliees = [&] { ++pagesPubliees; };
  auto d = Declaree();

  // Shown, with its key's parts, its set and the caller's parameter.
  int parametre = 5;
  // The address itself is compared below: the caller's parameter must reach the screen as the same
  // pointer.
  EXPECT_TRUE(d->ImprimerDefinition({"MATIERES", "LISTE"}, &parametre));
  EXPECT_EQ(fiches.montrees, 1);
  EXPECT_EQ(fiches.parties, (std::vector<std::string>{"MATIERES", "LISTE"}));
  EXPECT_EQ(fiches.proprietes, d->ProprietesImpression("ImpListeMatiere"));
  EXPECT_EQ(fiches.parametre, &parametre);
  // Without a key, Imprimer takes the one of the tab and display shown by ecran, here
  // MATIERES.LISTE, and so reaches the same maker.
  EXPECT_TRUE(d->Imprimer());
  EXPECT_EQ(fiches.montrees, 2);
  EXPECT_TRUE(boites.vues.empty());

  // An unregistered key, or a row with no maker: nothing opens, "Imprimer"
  // is not offered, and the row's settings stay.
  EXPECT_FALSE(d->ImprimerDefinition({"MATIERES", "AUTRE"}));
  EXPECT_FALSE(d->ImprimerDefinition({"SALLES", "LISTE"}));
  EXPECT_NE(d->ProprietesImpression("ImpSalleListe"), nullptr);
  ecran.Montrer("SALLES", "LISTE");
  EXPECT_FALSE(d->ImpressionPossible());
  EXPECT_FALSE(d->Imprimer());
  // An e-mail key whose screen is not registered is not offered for mailing.
  ecran.Montrer("ETUDIANTS", "GRILLEKVD");
  EXPECT_TRUE(d->EnvoiPossible());
  // The maker is copied before it is erased, so that registering it again brings back the one tied
  // to fiches and its counter.
  const TFabriqueFicheImpression emploi = FabriquesFichesImpression()["TFicheImpressionEmploi"];
  FabriquesFichesImpression().erase("TFicheImpressionEmploi");
  EXPECT_FALSE(d->EnvoiPossible());
  EXPECT_FALSE(d->ImpressionPossible());
  EnregistrerFicheImpression("TFicheImpressionEmploi", emploi);
  ecran.Montrer("MATIERES", "LISTE");
  EXPECT_EQ(fiches.montrees, 2);
  EXPECT_TRUE(boites.vues.empty());

  // The refusal replaces the screen.
  fiches.refus = "Aucune donnée à imprimer";
  // The result is true although no screen is shown: the message counts as handling the request,
  // whereas false means that the key has no row or no maker.
  EXPECT_TRUE(d->Imprimer());
  EXPECT_EQ(fiches.montrees, 2);
  ASSERT_EQ(boites.vues.size(), 1u);
  EXPECT_EQ(boites.vues[0], std::make_pair(std::string("Impression impossible"),
                                           std::string("Aucune donnée à imprimer")));
  // Left in place, the text would refuse the next openings as well, and no publication would be
  // seen.
  fiches.refus.clear();

  // The supervision form follows a publication, for the web keys only.
  fiches.publiee = true;
  // The form reports published pages in both calls, so only the PUBLIHTML part of the key makes
  // the difference.
  EXPECT_TRUE(d->ImprimerDefinition({"SALLES", "GRILLEKVD"}));
  EXPECT_EQ(pagesPubliees, 0);
  EXPECT_TRUE(d->ImprimerDefinition({"SALLES", "GRILLEKVD", "PUBLIHTML"}));
  EXPECT_EQ(pagesPubliees, 1);

  // No printer: the message, and nothing opens.
  auto liste = ListeImprimantes();
  // The printer list is global and is restored by hand at the end. The checks in between are
  // EXPECT, which let the test run on to that line; an ASSERT could leave later tests without a
  // printer.
  ListeImprimantes() = [] { return QStringList(); };
  const int avant = fiches.montrees;
  d->Imprimer();
  EXPECT_EQ(fiches.montrees, avant);
  // The last box is read because the earlier refusal is still first in the list.
  EXPECT_EQ(boites.vues.back().second, "Aucune imprimante n'est disponible");
  ListeImprimantes() = liste;
}

const TypeVersion kVersion = TypeVersion::De("", 7, 0, 7, 5);

TEST(ReglagesImpression, EcritsPuisRelusEtIdentifiantsInconnusAbandonnes) {
  auto d = Declaree();
  // The dots in a name make levels in the tree, so this value is stored under an OptionsRapport
  // branch of the set.
  d->ProprietesImpression("ImpListeMatiere")->DefinirValeur("OptionsRapport.Orientation", ValeurPropDepuisInteger(1));
  d->ProprietesImpression("ImpSalleKVD")->DefinirValeur("FiltreCours", ValeurPropDepuisInteger(3));
  d->OptionsCommunes().AlerteLimite = 12;
  TMemoryStream flux;
  ASSERT_TRUE(d->Sauver(flux));

  // A stored set whose identifier is gone is dropped.
  flux.Seek(0, TOrigineFlux::Debut);
  // The saved stream is read back as a plain tree to add a set that the table does not declare,
  // then written again. Stored sets sit under PropsImpression, followed by their identifier.
  TProprietes arbre;
  TSauvegardeurTLV::LireTLV(arbre, flux);
  arbre.DefinirValeur("PropsImpression.ImpDisparue.X", ValeurPropDepuisInteger(1));
  TMemoryStream modifie;
  TSauvegardeurTLV::EcrireTLV(&arbre, modifie);
  modifie.Seek(0, TOrigineFlux::Debut);

  // A second object is loaded, so the values found in it can only come from the stream.
  auto relue = Declaree();
  ASSERT_TRUE(relue->Charger(modifie, kVersion));
  EXPECT_EQ(relue->OptionsCommunes().AlerteLimite, 12);
  EXPECT_EQ(relue->ProprietesImpression("ImpListeMatiere")->LireInteger("OptionsRapport.Orientation", 0), 1);
  EXPECT_EQ(relue->ProprietesImpression("ImpSalleKVD")->LireInteger("FiltreCours", 0), 3);
  EXPECT_EQ(relue->ProprietesImpression("ImpDisparue"), nullptr);
  EXPECT_EQ(relue->ProprietesImpression("ImpCalendrier")->NombreProprietes(), 0);
  // Not finding the unknown set is not enough, as it could still be carried along and written
  // back; saving again and searching the tree rules that out.
  TMemoryStream encore;
  ASSERT_TRUE(relue->Sauver(encore));
  encore.Seek(0, TOrigineFlux::Debut);
  TProprietes final;
  TSauvegardeurTLV::LireTLV(final, encore);
  EXPECT_FALSE(final.Existe("PropsImpression.ImpDisparue"));

  // A damaged block answers false; the port then puts the defaults back.
  TMemoryStream abime;
  // The 12 bytes are the letters and spaces of the text, without its final zero.
  abime.Write("pas un arbre", 12);
  abime.Seek(0, TOrigineFlux::Debut);
  EXPECT_FALSE(relue->Charger(abime, kVersion));
}

// The older layout: four trees of print families, then the shared one.
void EcrireAncienneDisposition(TMemoryStream& flux, bool avecCommunes) {
  // The trees follow one another in the stream and only their position tells the family. The same
  // name stands in families 1 and 2 with the values 5 and 6, so a reader that confuses the two is
  // noticed.
  for (int famille = 0; famille < 4; ++famille) {
    TProprietes arbre;
    // Each entry gets a different number, which shows in the converted set where it came from.
    auto ajouter = [&](const std::string& nom, int32_t valeur) {
      arbre.DefinirValeur(nom + ".Famille", ValeurPropDepuisInteger(valeur));
    };
    if (famille == 0) {
      ajouter("GenreProfesseur_CibleImprimer", 1);
      ajouter("GenreProfesseur_CiblePublier", 2);
      ajouter("GenreGroupe_CiblePublier", 3);
      ajouter("GenreEleve_CibleImprimer", 4);
    }
    if (famille == 1) ajouter("GenreSalle_CibleImprimer", 5);  // dropped
    if (famille == 2) ajouter("GenreSalle_CibleImprimer", 6);
    if (famille == 3) ajouter("GenreClasse_CiblePublier", 7);
    TSauvegardeurTLV::EcrireTLV(&arbre, flux);
  }
  if (avecCommunes) {
    TProprietes communes;
    communes.DefinirValeur("ProprietesCommunes.RemonterExceptions", ValeurPropDepuisBoolean(true));
    TSauvegardeurTLV::EcrireTLV(&communes, flux);
  }
  flux.Seek(0, TOrigineFlux::Debut);
}

TEST(ReglagesImpression, DispositionsAnciennesConverties) {
  TMemoryStream flux;
  EcrireAncienneDisposition(flux, true);
  auto d = Declaree();
  ASSERT_TRUE(d->Charger(flux, TypeVersion::De("", 5, 0, 0, 4)));
  // Gives 0 when the set holds no Famille, so 0 means that nothing was converted into it. The row
  // and its set are used without a test for null, so pass only keys that have both.
  auto famille = [&](const char* cle) {
    TProprietes* p = d->ProprietesImpression(d->ChercherDefinition(cle)->IdentifiantProprietes);
    return p->LireInteger("Famille", 0);
  };
  EXPECT_EQ(famille("PROFESSEURS.GRILLEKVD"), 1);
  // For teachers the published target goes to the PUBLIHTML key, while for groups it goes to the
  // plain GRILLEKVD key, with the value 3.
  EXPECT_EQ(famille("PROFESSEURS.GRILLEKVD.PUBLIHTML"), 2);
  EXPECT_EQ(famille("GROUPES.GRILLEKVD"), 3);
  EXPECT_EQ(famille("ETUDIANTS.GRILLEKVD"), 4);
  // The 5 of family 1 must not arrive here; the 6 of family 2, stored under the same name, goes to
  // the occupation print instead.
  EXPECT_EQ(famille("SALLES.GRILLEKVD"), 0);
  EXPECT_EQ(famille("SALLES.OCCUPATION"), 6);
  EXPECT_EQ(famille("CLASSES.PLANNINGHEBDO"), 7);
  EXPECT_TRUE(d->OptionsCommunes().ParametresPlanningPerdus);
  EXPECT_TRUE(d->OptionsCommunes().RemonterExceptions);

  // Before 5.0.0.3 there is no shared tree after the families.
  TMemoryStream sansCommunes;
  EcrireAncienneDisposition(sansCommunes, false);
  auto avant = Declaree();
  ASSERT_TRUE(avant->Charger(sansCommunes, TypeVersion::De("", 4, 5, 0, 0)));
  // With no shared tree to read, this option keeps its default, unlike in the previous case, where
  // the tree set it to true.
  EXPECT_FALSE(avant->OptionsCommunes().RemonterExceptions);
  EXPECT_TRUE(avant->OptionsCommunes().ParametresPlanningPerdus);

  // Before 4.0.99 nothing is read and the user is told everything was reset.
  TMemoryStream vide;
  auto ancienne = Declaree();
  // The stream is empty and loading still succeeds, because at this version the number alone
  // decides. Both flags then come from the conversion, not from stored data.
  ASSERT_TRUE(ancienne->Charger(vide, TypeVersion::De("", 4, 0, 5, 0)));
  EXPECT_TRUE(ancienne->OptionsCommunes().RemonterExceptions);
  EXPECT_TRUE(ancienne->OptionsCommunes().ParametresPlanningPerdus);
}

}  // namespace
}  // namespace vt
