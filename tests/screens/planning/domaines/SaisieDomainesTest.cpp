// Changing the weeks of the sheet's courses from a week editor, over a fake
// port: which courses reach the service, what the confirmation says, what
// the period dialog receives and gives back; the domain bar's bookkeeping;
// and the period dialog itself on the offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <map>

#include "screens/planning/domaines/FicheSaisieDomaine.h"
#include "screens/planning/domaines/PlaceFuture.h"
#include "screens/planning/domaines/BoutonCalendriers.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "tests/domain/SemainesEssai.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using D = TypeDomaineHebdomadaire;

constexpr uint8_t EtatImpose = 1, EtatPose = 2, EtatAPoser = 3;

// A sheet of courses and a record of what the rules asked.
struct Scene {
  std::map<uint32_t, TypeCoursSaisie> cours;
  std::vector<uint32_t> fiche;
  TypeSemainesFicheSaisie semainesFiche;
  std::map<uint32_t, uint8_t> evaluation;  // absent: 0
  uint8_t consequences = 0;
  uint8_t etatsVerrouilles = 0;
  bool droit = true;
  bool reponseConfirmation = true;
  bool reponseDialogue = true;
  std::function<void(TypeSaisiePeriode&)> dialogue;
  bool coche = false;
  D verrouillees;
  TypeRessourceFicheSaisie ressource;
  std::map<uint32_t, D> liens;

  std::vector<std::string> informations, confirmations;
  std::vector<TypeSaisiePeriode> dialogues;
  std::vector<std::vector<uint32_t>> envoyes, supprimes, extraits, cumulables;
  std::vector<TypeParametresModificationDomaines> demandes;
  std::vector<TypeDemandeModificationDomaineRessource> demandesRessource;
  std::vector<D> semainesTravail;
  int succes = 0, echecs = 0, fichesMarquees = 0;

  void Installer() {
    TypePortSaisieDomaines p;
    p.DroitModifierCours = [this] { return droit; };
    p.CoursFiche = [this] { return fiche; };
    p.SemainesFiche = [this] { return semainesFiche; };
    p.LireCours = [this](uint32_t n, TypeCoursSaisie& c) {
      auto it = cours.find(n);
      if (it == cours.end()) return false;
      c = it->second;
      return true;
    };
    p.Evaluer = [this](uint32_t n, TypeParametresModificationDomaines&) {
      auto it = evaluation.find(n);
      return it == evaluation.end() ? uint8_t(0) : it->second;
    };
    p.Consequences = [this](uint32_t, const TypeParametresModificationDomaines&) { return consequences; };
    p.EtatsVerrouilles = [this](bool) { return etatsVerrouilles; };
    p.SemainesTravail = [] { return essai::Semaines({1, 2, 3, 4}); };
    p.SemainesVerrouillees = [this] { return verrouillees; };
    p.NombrePlaces = [] { return 100u; };
    p.RessourceSelectionnee = [this](TypeRessourceFicheSaisie& r) {
      r = ressource;
      return ressource.ressource != 0;
    };
    p.SemainesRessourceDansCours = [this](uint32_t, uint32_t c) { return liens[c]; };
    p.RessourceLibre = [](uint32_t, uint32_t, const D&) { return true; };
    p.AjoutRessourceRefuse = [this](uint32_t, uint32_t c) { return cours[c].protege; };
    p.RetraitRessourceRefuse = [this](uint32_t, uint32_t c) { return cours[c].protege; };
    p.SaisirPeriode = [this](TypeSaisiePeriode& s) {
      dialogues.push_back(s);
      if (dialogue) dialogue(s);
      return reponseDialogue;
    };
    p.Informer = [this](const std::string& t, const std::string& titre) {
      informations.push_back(titre.empty() ? t : titre + "|" + t);
    };
    p.Confirmer = [this](const std::string& t) {
      confirmations.push_back(t);
      return reponseConfirmation;
    };
    p.InformerAvecCoche = [this](const std::string& t, const std::string&, const std::string&) {
      informations.push_back(t);
      return coche;
    };
    p.ModifierDomaines = [this](const std::vector<uint32_t>& c, const TypeParametresModificationDomaines& d) {
      envoyes.push_back(c);
      demandes.push_back(d);
      return uint32_t(c.size());
    };
    p.Supprimer = [this](const std::vector<uint32_t>& c, const D&, uint8_t) {
      supprimes.push_back(c);
      return uint32_t(c.size());
    };
    p.RendreCumulables = [this](const std::vector<uint32_t>& c) { cumulables.push_back(c); };
    p.ModifierDomaineRessource = [this](uint32_t, const std::vector<uint32_t>& c,
                                        const TypeDemandeModificationDomaineRessource& d) {
      envoyes.push_back(c);
      demandesRessource.push_back(d);
      return uint32_t(c.size());
    };
    p.ModifierSemainesTravail = [this](const D& s) { semainesTravail.push_back(s); };
    p.ExtraireCours = [this](const std::vector<uint32_t>& c) { extraits.push_back(c); };
    p.MarquerFicheARecalculer = [this] { ++fichesMarquees; };
    p.ApresSucces = [this](int32_t) { ++succes; };
    p.ApresEchec = [this] { ++echecs; };
    PortSaisieDomaines() = std::move(p);
  }

  void Cours(uint32_t n, uint8_t etat, D semaines, D potentiel, uint32_t seances = 4) {
    TypeCoursSaisie c;
    c.numero = n;
    c.etat = etat;
    c.impose = etat == EtatImpose;
    c.place = etat == EtatImpose || etat == EtatPose;
    c.semainesCours = semaines;
    c.potentiel = potentiel;
    c.nombreSeances = seances;
    cours[n] = c;
    fiche.push_back(n);
    semainesFiche.nombreCours = uint32_t(fiche.size());
  }
};

class SaisieDomaines : public ::testing::Test {
 protected:
  void SetUp() override { EtatBarreDomaines() = {}; }
  void TearDown() override { PortSaisieDomaines() = {}; }
  Scene scene;
};

TypeEtatEditeurDomaine Editeur(D semaines, D editables = DomainePlein) {
  TypeEtatEditeurDomaine e;
  e.semaines = semaines;
  e.editables = editables;
  return e;
}

// Every mode of the entry against the states of the course it meets.
TEST_F(SaisieDomaines, ModesAndCourseStatesDecideWhatReachesTheService) {
  struct Cas {
    const char* nom;
    int32_t genre;
    bool valeur;
    uint8_t etat;
    bool protege;
    uint8_t verrouilles;  // states the placement option locks
    int32_t nouvelleValeur;
    bool envoye;
    const char* texte;  // part of the confirmation or of the box
  };
  const Cas cas[] = {
      {"course weeks of a course to place", GenreEditeurCours, false, EtatAPoser, false, 0, 0, true,
       "Confirmez-vous"},
      {"potential weeks of a placed course", GenreEditeurPotentiel, false, EtatPose, false, 0, 0, true,
       "Confirmez-vous"},
      {"one more session on a placed course", GenreEditeurPotentiel, true, EtatPose, false, 0, 5, true,
       "ajouter une séance non placée"},
      {"three more sessions on a placed course", GenreEditeurPotentiel, true, EtatPose, false, 0, 7, true,
       "ajouter des séances non placées"},
      {"imposed course locked by the placement option", GenreEditeurCours, false, EtatImpose, false,
       uint8_t(1u << EtatImpose), 0, false, "Aucun des cours sélectionnés"},
      {"imposed course the option leaves free", GenreEditeurCours, false, EtatImpose, false, 0, 0, true,
       "Confirmez-vous"},
      {"protected course", GenreEditeurCours, false, EtatAPoser, true, 0, 0, false, "Aucun des cours sélectionnés"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    scene = Scene{};
    scene.Cours(7, c.etat, essai::Semaines({1, 2}), essai::Semaines({1, 2, 3, 4}));
    scene.cours[7].protege = c.protege;
    scene.etatsVerrouilles = c.verrouilles;
    scene.Installer();
    TypeEtatEditeurDomaine e = Editeur(essai::Semaines({1, 2, 3}));
    e.editionValeur = c.valeur;
    e.valeur = c.nouvelleValeur;
    int32_t genre = c.genre;
    AppliquerModificationDomaine(c.valeur, genre, e, false, e);
    EXPECT_EQ(genre, 0);
    EXPECT_EQ(scene.envoyes.size(), c.envoye ? 1u : 0u);
    std::string tout;
    for (const auto& t : scene.confirmations) tout += t;
    for (const auto& t : scene.informations) tout += t;
    EXPECT_NE(tout.find(c.texte), std::string::npos) << tout;
    if (c.valeur && c.envoye) {
      EXPECT_EQ(scene.demandes[0].ANouvNbSeances, c.nouvelleValeur);
    }
  }
}

TEST_F(SaisieDomaines, WeeksToAddLeaveOutCommonWeeksAndAPeriodReplacesAll) {
  TypeSemainesFicheSaisie fiche;
  fiche.unionCours = essai::Semaines({1, 2, 3, 4});
  fiche.differencesCours = essai::Semaines({3, 4});  // weeks 1 and 2 are in every course
  TypeParametresModificationDomaines p;
  TypeEtatEditeurDomaine e = Editeur(essai::Semaines({1, 2, 3, 5}), essai::Semaines({1, 2, 3, 4, 5, 6}));
  e.secondaires = essai::Semaines({3});
  RemplirDemandeDepuisEditeur(p, GenreEditeurCours, false, e, fiche, essai::Semaines({9}));
  EXPECT_EQ(p.ADCAAjouter, essai::Semaines({5}));  // 3 is secondary, 1 and 2 already everywhere
  EXPECT_EQ(p.ADCAEnlever, essai::Semaines({4}));  // 6 belongs to no course
  EXPECT_EQ(p.APeriodeAffichage, essai::Semaines({9}));
  EXPECT_FALSE(p.ADAffecteViaPeriode);

  e.viaPeriode = true;
  RemplirDemandeDepuisEditeur(p, GenreEditeurCours, false, e, fiche, essai::Semaines({9}));
  EXPECT_EQ(p.ADCAAjouter, essai::Semaines({1, 2, 5}));
  EXPECT_EQ(p.ADCAEnlever.Semaines(), DomainePlein.Semaines() & ~essai::Semaines({1, 2, 5}).Semaines());
  EXPECT_TRUE(p.ADAffecteViaPeriode);

  fiche.unionPotentiel = essai::Semaines({1, 7});
  RemplirDemandeDepuisEditeur(p, GenreEditeurPotentiel, false, Editeur(essai::Semaines({2}), essai::Semaines({1, 2})), fiche, essai::Semaines({9}));
  EXPECT_EQ(p.ADPAAjouter, essai::Semaines({2}));
  EXPECT_EQ(p.ADPAEnlever, essai::Semaines({1}));  // 7 is not editable
  EXPECT_EQ(p.APeriodeAffichage, DomainePlein);
  EXPECT_TRUE(p.ADCAAjouter.EstVide());
}

TEST_F(SaisieDomaines, ConfirmationTextFollowsTheConsequenceFlags) {
  struct Cas {
    uint8_t drapeaux;
    bool periode, place;
    std::vector<const char*> contient;
  };
  const Cas cas[] = {
      {0, false, false, {"Confirmez-vous"}},
      {ImpactUneSeanceNonPlacee | ImpactUneSeancePlacee, false, true,
       {"Cette modification va\n   - ajouter une séance non placée\n   - placer une séance supplémentaire à la place "
        "diagnostiquée.\n"}},
      {ImpactSeancesPlacees | ImpactContrainteSecondairePartielle | ImpactSeancesFeriees, true, false,
       {"Les semaines vont être remplacées en plaçant des séances dont certaines",
        "Certaines séances tombent un jour férié.\nConfirmez-vous"}},
  };
  for (const Cas& c : cas) {
    const std::string t = TexteConfirmationDomaines(c.drapeaux, c.periode, c.place);
    for (const char* morceau : c.contient) EXPECT_NE(t.find(morceau), std::string::npos) << t;
  }
  EXPECT_EQ(DrapeauxNouveauNombreSeances(4, 5), ImpactUneSeanceNonPlacee);
  EXPECT_EQ(DrapeauxNouveauNombreSeances(4, 6), ImpactSeancesNonPlacees);
  EXPECT_EQ(DrapeauxNouveauNombreSeances(4, 4), 0);
  EXPECT_EQ(DrapeauxNouveauNombreSeances(4, 0), 0);
}

TEST_F(SaisieDomaines, WithoutTheRightNothingIsSent) {
  scene.Cours(7, EtatAPoser, essai::Semaines({1}), essai::Semaines({1, 2}));
  scene.droit = false;
  scene.Installer();
  int32_t genre = GenreEditeurCours;
  EXPECT_TRUE(AppliquerModificationDomaine(false, genre, Editeur(essai::Semaines({1, 2})), false, Editeur(essai::Semaines({1, 2}))));
  ASSERT_EQ(scene.informations.size(), 1u);
  EXPECT_EQ(scene.informations[0].rfind("Modification impossible|", 0), 0u);
  EXPECT_TRUE(scene.envoyes.empty());
}

TEST_F(SaisieDomaines, OneProblemCourseOpensThePeriodDialogAndItsAnswerRebuildsTheRequest) {
  scene.Cours(7, EtatPose, essai::Semaines({1, 2}), essai::Semaines({1, 2, 3}));
  scene.evaluation[7] = ModificationIncoherente;
  scene.Installer();
  PortSaisieDomaines().Diagnostic = [](uint32_t) {
    TypeDiagnosticPeriode d;
    d.occupees = essai::Semaines({3});
    return d;
  };
  scene.dialogue = [](TypeSaisiePeriode& s) { s.semaines = essai::Semaines({2, 3}); };
  const TypeEtatEditeurDomaine e = Editeur(DomaineVide, essai::Semaines({1, 2, 3, 4}));
  int32_t genre = GenreEditeurCours;
  EXPECT_TRUE(AppliquerModificationDomaine(false, genre, e, false, e));
  ASSERT_EQ(scene.dialogues.size(), 1u);
  EXPECT_EQ(scene.dialogues[0].mode, 3);
  EXPECT_TRUE(scene.dialogues[0].diagnostic);
  EXPECT_EQ(scene.dialogues[0].croix, essai::Semaines({3}));
  ASSERT_EQ(scene.demandes.size(), 1u);
  EXPECT_EQ(scene.demandes[0].ADCAAjouter, essai::Semaines({3}));
  EXPECT_EQ(scene.demandes[0].ADCAEnlever, essai::Semaines({1}));
  EXPECT_EQ(scene.demandes[0].ANouvNbSeances, 0);
}

TEST_F(SaisieDomaines, DialogEndingsCancelRemoveOrLeaveEverything) {
  struct Cas {
    const char* nom;
    bool ok, enlever, cumulable;
    D semaines;
    size_t envoyes, supprimes, cumulables;
  };
  const Cas cas[] = {
      {"cancelled", false, false, false, essai::Semaines({2}), 0, 0, 0},
      {"same weeks, nothing ticked", true, false, false, essai::Semaines({1, 2}), 0, 0, 0},
      {"same weeks made cumulable", true, false, true, essai::Semaines({1, 2}), 1, 0, 1},
      {"emptied and removed", true, true, false, DomaineVide, 0, 1, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    scene = Scene{};
    scene.Cours(7, EtatAPoser, essai::Semaines({1, 2}), essai::Semaines({1, 2, 3}));
    scene.evaluation[7] = ModificationIncoherente;
    scene.reponseDialogue = c.ok;
    scene.dialogue = [&c](TypeSaisiePeriode& s) {
      s.semaines = c.semaines;
      s.enlever = c.enlever;
      s.cumulable = c.cumulable;
    };
    scene.Installer();
    int32_t genre = GenreEditeurCours;
    const TypeEtatEditeurDomaine e = Editeur(DomaineVide);
    AppliquerModificationDomaine(false, genre, e, false, e);
    EXPECT_EQ(scene.envoyes.size(), c.envoyes);
    EXPECT_EQ(scene.supprimes.size(), c.supprimes);
    EXPECT_EQ(scene.cumulables.size(), c.cumulables);
    if (!c.envoyes && !c.supprimes) {
      EXPECT_GE(scene.fichesMarquees, 1);
    }
  }
}

TEST_F(SaisieDomaines, ProblemsAmongSeveralCoursesChangeNothingAndMayBeExtracted) {
  for (bool coche : {false, true}) {
    scene = Scene{};
    scene.Cours(7, EtatAPoser, essai::Semaines({1}), essai::Semaines({1}));
    scene.Cours(8, EtatAPoser, essai::Semaines({1}), essai::Semaines({1}));
    scene.evaluation[8] = ModificationIncoherente;
    scene.coche = coche;
    scene.Installer();
    int32_t genre = GenreEditeurCours;
    const TypeEtatEditeurDomaine e = Editeur(DomaineVide);
    EXPECT_FALSE(AppliquerModificationDomaine(false, genre, e, false, e));
    EXPECT_TRUE(scene.envoyes.empty());
    EXPECT_TRUE(scene.dialogues.empty());
    EXPECT_EQ(scene.extraits.size(), coche ? 1u : 0u);
    EXPECT_EQ(scene.echecs, 1);
  }
}

TEST_F(SaisieDomaines, OneResourcesWeeksSkipLockedWeeksAndProtectedCourses) {
  scene.Cours(7, EtatAPoser, essai::Semaines({1, 2, 3, 4}), essai::Semaines({1, 2, 3, 4}));
  scene.Cours(8, EtatAPoser, essai::Semaines({1, 2, 3, 4}), essai::Semaines({1, 2, 3, 4}));
  scene.cours[8].protege = true;
  scene.ressource.ressource = 30;
  scene.ressource.unionSemaines = essai::Semaines({1, 2, 3});
  scene.ressource.differencesSemaines = essai::Semaines({3});
  scene.verrouillees = essai::Semaines({4});
  scene.Installer();
  int32_t genre = GenreEditeurRessource;
  const TypeEtatEditeurDomaine e = Editeur(essai::Semaines({1, 4}), essai::Semaines({1, 2, 3, 4}));
  EXPECT_TRUE(AppliquerModificationDomaine(false, genre, e, true, e));
  ASSERT_EQ(scene.demandesRessource.size(), 1u);
  EXPECT_TRUE(scene.demandesRessource[0].aAjouter.EstVide());      // 4 is locked, 1 everywhere already
  EXPECT_EQ(scene.demandesRessource[0].aEnlever, essai::Semaines({2, 3}));
  EXPECT_EQ(scene.envoyes[0], std::vector<uint32_t>{7});
}

TEST_F(SaisieDomaines, EmptyResourceWeeksOnOneCourseAskThePeriodInModeFour) {
  scene.Cours(7, EtatPose, essai::Semaines({1, 2}), essai::Semaines({1, 2}));
  scene.ressource.ressource = 30;
  scene.ressource.libelle = "Salle 12";
  scene.ressource.unionSemaines = essai::Semaines({1, 2});
  scene.ressource.retirable = false;
  scene.dialogue = [](TypeSaisiePeriode& s) { s.semaines = essai::Semaines({2}); };
  scene.Installer();
  int32_t genre = GenreEditeurRessource;
  const TypeEtatEditeurDomaine e = Editeur(DomaineVide, essai::Semaines({1, 2}));
  AppliquerModificationDomaine(false, genre, e, true, e);
  ASSERT_EQ(scene.dialogues.size(), 1u);
  EXPECT_EQ(scene.dialogues[0].mode, 4);
  EXPECT_TRUE(scene.dialogues[0].masquerEnlever);
  EXPECT_FALSE(scene.dialogues[0].stockerNombre);
  ASSERT_EQ(scene.demandesRessource.size(), 1u);
  EXPECT_EQ(scene.demandesRessource[0].aEnlever, essai::Semaines({1}));
}

TEST_F(SaisieDomaines, DomainBarNumbersItsEditorsAndAppliesOnlyRealChanges) {
  EXPECT_EQ(NumeroterEditeursDomaine(true), (std::array<int32_t, 5>{0, 1, 2, 3, 4}));
  EXPECT_EQ(NumeroterEditeursDomaine(false), (std::array<int32_t, 5>{0, 1, -1, 2, 3}));

  scene.Installer();
  EtatBarreDomaines().numeros = NumeroterEditeursDomaine(true);
  // Working weeks unchanged: forgotten.
  DebutModificationDomaine(1, Editeur(essai::Semaines({1, 2})), true);
  EXPECT_EQ(EtatBarreDomaines().genre, GenreEditeurTravail);
  FinModificationDomaine(Editeur(essai::Semaines({1, 2})), true, {});
  EXPECT_TRUE(scene.semainesTravail.empty());
  EXPECT_EQ(EtatBarreDomaines().genre, 0);
  // Changed: applied.
  DebutModificationDomaine(1, Editeur(essai::Semaines({1, 2})), true);
  FinModificationDomaine(Editeur(essai::Semaines({3})), true, {});
  ASSERT_EQ(scene.semainesTravail.size(), 1u);
  EXPECT_EQ(scene.semainesTravail[0], essai::Semaines({3}));
  // A value typed out of bounds: the post-modification does nothing.
  TypeEtatEditeurDomaine v = Editeur(essai::Semaines({1}));
  v.editionValeur = true;
  v.valeur = 3;
  DebutModificationDomaine(2, v, false);
  SignalerValeurHorsIntervalle(1, true, 3);
  v.valeur = 1;
  FinModificationDomaine(v, false, v);
  EXPECT_TRUE(scene.envoyes.empty());
  EXPECT_EQ(EtatBarreDomaines().genre, 0);
  ASSERT_EQ(scene.informations.size(), 1u);
}

TEST_F(SaisieDomaines, TheMenuAsksThePeriodOfTheSheetsCourses) {
  scene.Cours(7, EtatAPoser, essai::Semaines({1, 2}), essai::Semaines({1, 2, 3}));
  scene.semainesFiche.unionCours = essai::Semaines({1, 2});
  scene.verrouillees = essai::Semaines({9});
  scene.dialogue = [](TypeSaisiePeriode& s) { s.semaines = essai::Semaines({1, 2, 3}); };
  scene.Installer();
  EXPECT_TRUE(SaisirPeriodeCoursFiche());
  ASSERT_EQ(scene.dialogues.size(), 1u);
  EXPECT_EQ(scene.dialogues[0].mode, 3);
  EXPECT_FALSE(scene.dialogues[0].source.editables.Contient(9));
  ASSERT_EQ(scene.demandes.size(), 1u);
  EXPECT_EQ(scene.demandes[0].ADCAAjouter, essai::Semaines({3}));
  EXPECT_TRUE(scene.demandes[0].ADCAEnlever.EstVide());

  scene = Scene{};
  scene.Installer();
  EXPECT_FALSE(SaisirPeriodeCoursFiche());
  EXPECT_EQ(scene.informations, std::vector<std::string>{SupAffDomaineAucunCoursAModifier.Texte()});
}

TEST_F(SaisieDomaines, OutOfBoundsTextsBySelectionAndState) {
  EXPECT_EQ(TexteValeurHorsIntervalle(0, true, 2), "");
  EXPECT_EQ(TexteValeurHorsIntervalle(2, true, 2), SupAffDomaineUnCoursPoseProbleme.Texte());
  EXPECT_EQ(TexteValeurHorsIntervalle(1, false, 2), SupConstLe_nombre_de_seances_doit_etre_stricteme9.Texte());
  EXPECT_EQ(TexteValeurHorsIntervalle(1, true, 1),
            SupAffDomaineNbSeanceEntre.Texte() + " " + SupAffDomainePasvaleurInferieure.Texte());
  EXPECT_NE(TexteValeurHorsIntervalle(1, true, 4).find("4 séances"), std::string::npos);
}

// ---- The dialog ----

TEST_F(SaisieDomaines, DialogByModeAndWhatItsButtonsAllow) {
  scene.Installer();
  TypeSaisiePeriode s;
  s.mode = 3;
  s.cours.numero = 7;
  s.cours.semainesCours = essai::Semaines({1, 2});
  s.semaines = essai::Semaines({1, 2, 5});
  s.source = Editeur(essai::Semaines({1, 2}));
  s.diagnostic = true;
  s.croix = essai::Semaines({5});
  s.croixSouples = essai::Semaines({2});
  TFicheSaisieDomaine fiche;
  fiche.InitialiserSaisieDomaine(s);
  fiche.VerifierValidationPossible();
  EXPECT_EQ(fiche.DomaineEnSaisie()->NombreDomaines(), 2);
  EXPECT_EQ(fiche.DomaineEnSaisie()->Domaine(1)->Valeur(), 3);
  EXPECT_EQ(fiche.DomaineEnSaisie()->Domaine(2)->DomaineCroix(), essai::Semaines({5}));
  EXPECT_TRUE(fiche.BoutonValider()->isEnabled());
  EXPECT_FALSE(fiche.BtnEnlever()->isEnabled());
  EXPECT_NE(fiche.LabelMessage()->text().toStdString().find(EcrSaisieDomaineInfo34.Texte()), std::string::npos);
  fiche.resize(800, 300);
  vt::essai::GarderCapture(fiche.grab(), "saisie_domaine_mode3.png");

  // A period the course refuses: only ticking cumulable enables OK.
  scene.evaluation[7] = ModificationRefusee;
  scene.Installer();
  fiche.VerifierValidationPossible();
  EXPECT_FALSE(fiche.BoutonValider()->isEnabled());
  fiche.CheckBoxRendreCumulable()->setChecked(true);
  fiche.VerifierValidationPossible();
  EXPECT_TRUE(fiche.BoutonValider()->isEnabled());

  // An empty period: only remove and cancel.
  fiche.DomaineEnSaisie()->Domaine(1)->SetDomaine(DomaineVide);
  fiche.VerifierValidationPossible();
  EXPECT_FALSE(fiche.BoutonValider()->isEnabled());
  EXPECT_TRUE(fiche.BtnEnlever()->isEnabled());
  EXPECT_TRUE(fiche.BoutonAnnuler()->isEnabled());

  // One resource: its name in the title, no cumulable box, remove hidden
  // when the resource may not leave the course.
  TypeSaisiePeriode r;
  r.mode = 4;
  r.libelleRessource = "Salle 12";
  r.masquerEnlever = true;
  r.semaines = essai::Semaines({3});
  r.source = Editeur(essai::Semaines({3}));
  TFicheSaisieDomaine ressource;
  ressource.InitialiserSaisieDomaine(r);
  ressource.VerifierValidationPossible();
  EXPECT_EQ(ressource.Caption().toStdString(), EcrSaisieDomaineTitreRessource.Texte() + " Salle 12");
  EXPECT_TRUE(ressource.CheckBoxRendreCumulable()->isHidden());
  EXPECT_TRUE(ressource.BtnEnlever()->isHidden());
  EXPECT_TRUE(ressource.BoutonValider()->isEnabled());
  EXPECT_EQ(ressource.DomaineEnSaisie()->NombreDomaines(), 1);
}

TEST_F(SaisieDomaines, PlacedCourseSessionBoundsInModeTwo) {
  scene.Installer();
  struct Cas {
    int32_t donne;
    int32_t minimum, maximum, valeur;
  };
  // A placed course of 4 sessions; the source editor allows up to 9.
  const Cas cas[] = {{0, 4, 4, 4}, {6, 4, 9, 6}};
  for (const Cas& c : cas) {
    TypeSaisiePeriode s;
    s.mode = 2;
    s.cours.place = true;
    s.cours.nombreSeances = 4;
    s.nombreSeances = c.donne;
    s.semaines = essai::Semaines({1, 2, 3, 4});
    s.source = Editeur(essai::Semaines({1, 2, 3, 4}));
    s.source.minimum = 1;
    s.source.maximum = 9;
    TFicheSaisieDomaine fiche;
    fiche.InitialiserSaisieDomaine(s);
    const TQLSkinCustomDomaine* r = fiche.DomaineEnSaisie()->Domaine(1);
    EXPECT_TRUE(r->EditionValeur());
    EXPECT_EQ(r->ValeurMinimale(), c.minimum);
    EXPECT_EQ(r->ValeurMaximale(), c.maximum);
    EXPECT_EQ(r->Valeur(), c.valeur);
  }
}

// Where new sessions go: the timetable display's grids alone when it is
// shown (a block still on its start gives no place), else the first planning
// with a moving block shown; 99 stands for "not placed".
TEST(PlaceFuture, TargetOfTheBlockBeingMoved) {
  using B = TypeBlocMobileGrille;
  struct Cas {
    const char* nom;
    std::vector<B> grilles;
    uint32_t attendu;
  };
  const std::vector<Cas> cas = {
      {"no grid", {}, 99},
      {"no block shown", {{false, false, 5, 3}}, 99},
      {"a planning's block", {{false, false, 7, 7}, {false, true, 5, 5}, {false, true, 8, 1}}, 5},
      {"a zoom block moved", {{true, false, 4, 2}, {true, true, 6, 2}}, 6},
      {"a zoom block on its start", {{true, true, 2, 2}, {true, true, 6, 3}}, 99},
      {"the zoom hides the plannings", {{true, false, 6, 3}, {false, true, 5, 1}}, 99},
  };
  for (const Cas& c : cas) EXPECT_EQ(PlaceFutureDesBlocs(c.grilles, 99), c.attendu) << c.nom;
}

// After the calendars display the chosen calendar stays chosen at its new
// position, and a calendar deleted meanwhile leaves no item chosen.
TEST(BoutonCalendriers, TheChosenCalendarFollowsTheNewList) {
  struct Cas {
    std::vector<uint32_t> avant;
    int32_t item;
    std::vector<uint32_t> apres;
    int32_t attendu;
  };
  for (const Cas& c : std::vector<Cas>{{{1, 4, 7}, 1, {1, 4, 7}, 1},
                                       {{1, 4, 7}, 2, {1, 9, 4, 7}, 3},
                                       {{1, 4, 7}, 1, {1, 7}, -1},
                                       {{1, 4}, -1, {1, 4}, -1},
                                       {{1}, 3, {1}, -1}})
    EXPECT_EQ(ItemCalendrierApres(c.avant, c.item, c.apres), c.attendu) << c.item;

  // The button is usable only once the program gives the display, and each
  // click opens it.
  TQLSkinObjetDomaine objet;
  PortAfficherCalendriers() = nullptr;
  BrancherBoutonCalendriers(objet, false);
  EXPECT_FALSE(objet.BoutonCalendrier2Enabled());
  int ouvertures = 0;
  PortAfficherCalendriers() = [&] { ++ouvertures; };
  BrancherBoutonCalendriers(objet, false);
  EXPECT_TRUE(objet.BoutonCalendrier2Enabled());
  objet.SurClickBoutonCalendrier2(nullptr);
  EXPECT_EQ(ouvertures, 1);
  PortAfficherCalendriers() = nullptr;
}

}  // namespace
}  // namespace vt::essai
