// The SMS edit-and-send form over a base of teachers and students, sending
// to the gateway stand-in on loopback; offscreen.

#include "messaging/sms/FicheEditionEtEnvoiSMS.h"

#include <QComboBox>

#include "data/ressources/AccesRessources.h"
#include "messaging/sms/ArchiveSMSEnvoyes.h"
#include "messaging/letters/PlageJours.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "messaging/sms/FichesSMSType.h"
#include "base/temps/Jours.h"
#include "domain/ParametresTemps.h"
#include "database/bases/NetBaseApplication.h"
#include <QPushButton>

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/eleves/SupEleve.h"
#include "data/sms/SupSMS.h"
#include "messaging/rules/EnvoiSMS.h"
#include "messaging/rules/Publipostage.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/messaging/rules/BaseSMS.h"
#include "tests/foundation/services/FenetreEchangeEssai.h"
#include "tests/messaging/rules/PairSmtp.h"
#include "tests/messaging/rules/PasserelleEssai.h"
#include "foundation/services/Patience.h"
#include "foundation/services/BoiteDeDialogue.h"
#include <chrono>
#include "tests/screens/courses/colonnes/FrappeEnLigne.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt {
namespace {

using essai::PasserelleEssai;
using G = TypeGenreRessource;

class FicheSMS : public essai::BaseSMS {
 protected:
  uint32_t Professeur(const std::string& nom, const std::string& numero) {
    return ProfesseurAvecPortable(nom, numero);
  }
  uint32_t Modele(int32_t genre, const std::string& libelle, const std::string& texte, bool defaut) {
    uint32_t n = 0;
    EXPECT_TRUE(TSMSType::Creer(genre, 0, libelle, n));
    EXPECT_TRUE(TSMSType::ModifierTexte(n, texte));
    if (defaut) {
      EXPECT_TRUE(TSMSType::ModifierEstDefaut(n, true));
    }
    return n;
  }
  static std::vector<std::string> Lignes(TListeSMSType& l) { return l.Textes(); }
  // The list's creation row stands under its titles.
  static bool AvecCreation(TListeSMSType& l) { return l.Liste()->Liste()->FixedRows() == 2; }
};

TEST_F(FicheSMS, ComptesEtEnvoiAuxEnseignants) {
  PasserelleEssai passerelle(R"([{}, {"statut": 500}])");
  Etablissement("0750001A");
  const uint32_t rappel = Modele(0, "Rappel", "Bonjour " + TexteBalise("CivNomEns"), true);
  Modele(0, "Annulation", "Cours annulé", false);
  Modele(1, "Absence", "Absent", true);
  TDonneesPublipostage donnees;
  donnees.GenreListe = GenreListeProfesseurs;
  for (int i = 0; i < 20; ++i)
    donnees.Personnes[0].push_back(Professeur("P" + std::to_string(i), i % 2 ? "0612345678" : ""));
  donnees.Personnes[2] = donnees.Personnes[0];
  TInfosPublipostageVTListe infos(donnees);
  ASSERT_GT(infos.Preparer(), 0);
  TFicheEditionEtEnvoiSMS fiche;
  fiche.DefinirPublipostage(&infos);
  fiche.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
  vt::essai::GarderCapture(fiche.grab(), "vt_fiche_sms.png");

  // Teachers only; the default model is selected; the creation row last.
  EXPECT_EQ(Lignes(fiche.ListeSMS()), (std::vector<std::string>{"SMS pour les enseignants", "Annulation", "Rappel"}));
  EXPECT_TRUE(AvecCreation(fiche.ListeSMS()));
  EXPECT_EQ(fiche.ListeSMS().ModeleSelectionne(), rappel);
  EXPECT_EQ(fiche.MemoTexte()->toPlainText().toStdString(), "Bonjour " + TexteBalise("CivNomEns"));
  EXPECT_EQ(fiche.BtnAjoutNom()->text().toStdString(), "Insérer le nom de l'enseignant");
  EXPECT_EQ(fiche.LabelNbDestinataires()->text().toStdString(), "Enseignants concernés : 20");
  EXPECT_NE(fiche.LabelNbDestinatairesSansSMS()->text().toStdString().find(": 10"), std::string::npos);
  EXPECT_EQ(fiche.LabelNbSMS()->text().toStdString(), "Nombre de SMS à envoyer : 10");
  EXPECT_TRUE(fiche.BtnEnvoyer()->isEnabled());

  // An empty text keeps both send buttons off; the name button puts the tag back.
  fiche.MemoTexte()->clear();
  EXPECT_FALSE(fiche.BtnEnvoyer()->isEnabled());
  EXPECT_FALSE(fiche.BtnEnregistrerEtEnvoyer()->isEnabled());
  QTest::mouseClick(fiche.BtnAjoutNom(), Qt::LeftButton);
  EXPECT_EQ(fiche.MemoTexte()->toPlainText().toStdString(), TexteBalise("CivNomEns"));
  EXPECT_TRUE(fiche.BtnEnvoyer()->isEnabled());
  EXPECT_EQ(fiche.PanelInfosSMS()->text().toStdString(), "Un SMS est limité à 160 caractères.");

  // Sent: one question, ten SMS stored as sent, the form closes.
  fiche.MemoTexte()->setPlainText("Réunion demain");
  EXPECT_NE(fiche.PanelInfosSMS()->text().toStdString().find("Il reste 146"), std::string::npos);
  QTest::mouseClick(fiche.BtnEnvoyer(), Qt::LeftButton);
  ASSERT_EQ(passerelle.Messages.size(), 2u);
  EXPECT_NE(passerelle.Messages[0].find("Confirmez-vous l'envoi de 10 SMS"), std::string::npos);
  EXPECT_NE(passerelle.Messages[1].find("10 SMS ont été envoyés"), std::string::npos);
  EXPECT_EQ(fiche.result(), QDialog::Accepted);
  EXPECT_EQ(TSMSEnvoye::NumerosDuGenre(0).size(), 10u);
  ASSERT_EQ(passerelle.Requetes().size(), 1u);
  EXPECT_NE(passerelle.Requetes()[0].document.find("ETABLISSEMENT=\"0750001A\""), std::string::npos);
  EXPECT_EQ(PasserelleEssai::Compter(passerelle.Requetes()[0].document, ">Réunion demain</SMS>"), 10);

  // Save-and-send refused by the gateway: the model keeps the new text,
  // nothing more is archived, the form stays open.
  TFicheEditionEtEnvoiSMS autre;
  autre.DefinirPublipostage(&infos);
  autre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&autre));
  autre.MemoTexte()->setPlainText("Nouveau texte");
  ASSERT_TRUE(autre.BtnEnregistrerEtEnvoyer()->isEnabled());
  QTest::mouseClick(autre.BtnEnregistrerEtEnvoyer(), Qt::LeftButton);
  EXPECT_EQ(TSMSType::Texte(rappel), "Nouveau texte");
  EXPECT_EQ(TSMSEnvoye::NumerosDuGenre(0).size(), 10u);
  EXPECT_TRUE(autre.isVisible());
  EXPECT_NE(passerelle.Messages.back().find("HTTP 500"), std::string::npos) << passerelle.Messages.back();
}

TEST_F(FicheSMS, EtudiantsSeulsEtSansRNE) {
  PasserelleEssai passerelle;
  Modele(0, "Rappel", "Bonjour", true);
  Modele(1, "Absence", "Absent", true);
  TypeEleveXi e;
  InitialiserEleve(e);
  e.Nom.Definir("MARTIN");
  uint32_t eleve = 0;
  ASSERT_FALSE(Table("ELEVE")->CreerArticle(&e, eleve));
  TDonneesPublipostage donnees;
  donnees.GenreListe = GenreListeEleves;
  donnees.Personnes[0] = donnees.Personnes[2] = {eleve};
  TInfosPublipostageVTListe infos(donnees);
  ASSERT_GT(infos.Preparer(), 0);
  TFicheEditionEtEnvoiSMS fiche;
  fiche.DefinirPublipostage(&infos);
  EXPECT_EQ(Lignes(fiche.ListeSMS()), (std::vector<std::string>{"SMS pour les étudiants", "Absence"}));
  EXPECT_EQ(fiche.BtnAjoutNom()->text().toStdString(), "Insérer le nom de l'étudiant");
  // Nobody can receive an SMS: nothing to send.
  EXPECT_FALSE(fiche.BtnEnvoyer()->isEnabled());
  // Without the establishment's number, nothing is asked nor sent.
  EXPECT_FALSE(fiche.Envoyer());
  ASSERT_EQ(passerelle.Messages.size(), 1u);
  EXPECT_NE(passerelle.Messages[0].find("RNE"), std::string::npos);
  EXPECT_TRUE(passerelle.Requetes().empty());
}

TEST_F(FicheSMS, ListeEtEditeurDesModeles) {
  const uint32_t rappel = Modele(0, "Rappel", "Bonjour", true);
  const uint32_t annulation = Modele(0, "Annulation", "Cours annulé", false);
  Modele(1, "Absence", "Absent", true);
  QWidget fenetre;
  auto* liste = new TFicheListeSMS(&fenetre);
  auto* editeur = new TFicheAffichageSMS(&fenetre);
  liste->setGeometry(0, 0, 260, 300);
  editeur->setGeometry(270, 0, 400, 300);
  fenetre.resize(680, 300);
  fenetre.show();
  liste->Activer();
  // Students are not managed one by one: two filter items, no student model.
  EXPECT_EQ(liste->Filtre()->count(), 2);
  EXPECT_EQ(Lignes(liste->Modeles()), (std::vector<std::string>{"SMS pour les enseignants", "Annulation", "Rappel"}));
  EXPECT_EQ(liste->Compteur()->text().toStdString(), "2 / 3");
  EXPECT_TRUE(editeur->MessageAucuneSelection()->isVisible());

  // Selecting a model shows it; typing then selecting another stores the
  // text in the first.
  liste->SelectionnerElements({annulation});
  ASSERT_EQ(editeur->ModeleCharge(), annulation);
  EXPECT_EQ(editeur->MemoTexte()->toPlainText().toStdString(), "Cours annulé");
  EXPECT_EQ(editeur->Titre()->text().toStdString(), "Rédaction du SMS « Annulation »");
  editeur->MemoTexte()->setPlainText(std::string(165, 'x').c_str());
  EXPECT_NE(editeur->PanelInfosSMS()->text().toStdString().find("5 caractères en trop"), std::string::npos);
  liste->SelectionnerElements({rappel});
  EXPECT_EQ(TSMSType::Texte(annulation), std::string(160, 'x'));  // stored cut to 160
  EXPECT_EQ(editeur->MemoTexte()->toPlainText().toStdString(), "Bonjour");
  vt::essai::GarderCapture(fenetre.grab(), "vt_liste_sms.png");

  // A label typed on the creation row (clicked) makes a teachers' model,
  // selected and shown beside.
  {
    essai::Frappe frappe({"Convocation"}, true);
    TKvdStringList* grille = liste->Modeles().Liste()->Liste();
    QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, grille->RectangleCellule(0, 1).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Lignes(liste->Modeles()).size() == 4u; }, 5000));
  }
  EXPECT_EQ(Lignes(liste->Modeles()),
            (std::vector<std::string>{"SMS pour les enseignants", "Annulation", "Convocation", "Rappel"}));
  EXPECT_EQ(editeur->Titre()->text().toStdString(), "Rédaction du SMS « Convocation »");
  EXPECT_EQ(TSMSType::NumerosDuGroupe(0, 0).size(), 3u);

  // Students managed: three items, and the students' filter shows theirs.
  TypePortRessources port = PortRessources();
  port.GestionParEleves = [] { return true; };
  InstallerPortRessources(port);
  liste->Activer();
  ASSERT_EQ(liste->Filtre()->count(), 3);
  liste->Filtrer(2);
  EXPECT_EQ(Lignes(liste->Modeles()), (std::vector<std::string>{"SMS pour les étudiants", "Absence"}));
}

TEST_F(FicheSMS, ArchiveMiseAJourEtFactures) {
  PasserelleEssai passerelle(R"([{"etats": {"STATUT": "0", "COUT": "0,065"}}])");
  Etablissement("0750001A");
  const uint32_t p = Professeur("DURAND", "0612345678");
  const TDateTime aujourdhui = std::floor(Maintenant());
  for (int i = 0; i < 3; ++i) {
    uint32_t n = 0;
    ASSERT_TRUE(TSMSEnvoye::Creer(CreerIdentifiantSMS(i + 1, aujourdhui - i), 0, false, aujourdhui - i + 0.4, p, 0,
                                  "+33612345678", "Rappel " + std::to_string(i), n));
    ASSERT_TRUE(TSMSEnvoye::ModifierEtat(n, -1, "", 0));
  }
  // No week selected: the period is the one given, not the selected weeks'
  // days, which fresh settings place in the base's year, whatever today is.
  ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire{});
  TFicheListeArchiveSMS archive(nullptr, 0);
  archive.resize(900, 500);
  archive.show();
  archive.DefinirPeriode(aujourdhui - 2, aujourdhui);
  archive.ChoisirNiveau(0);
  ASSERT_EQ(archive.NombreLignesDonnees(), 3);
  EXPECT_EQ(archive.Liste()->NombreColonnes(), 7);  // no class column for teachers
  EXPECT_FALSE(archive.ColonneAffichee(CAS_Classe));
  EXPECT_EQ(archive.TexteCellule(0, CAS_Etat).toStdString(), "Envoyé");
  // The flat list sorts on a column; a sort on the cost is kept.
  EXPECT_EQ(archive.Liste()->NombreTris(), 1);
  archive.Trier(CAS_Cout);
  EXPECT_EQ(archive.Liste()->GetColonneTri(1), QString("ColArcSMSCout"));

  // The update asks the three states at once and writes them back.
  QTest::mouseClick(archive.BoutonMaj(), Qt::LeftButton);
  ASSERT_EQ(passerelle.Requetes().size(), 1u);
  EXPECT_EQ(PasserelleEssai::Compter(passerelle.Requetes()[0].document, "<SMS "), 3);
  EXPECT_EQ(archive.TexteCellule(0, CAS_Etat).toStdString(), "Reçu");
  EXPECT_EQ(archive.Total()->text().toStdString(), "Coût total : 0,195");
  EXPECT_TRUE(archive.InfosMaj()->isVisible());
  EXPECT_NE(passerelle.Messages.back().find("mise à jour de l'état des SMS a été effectuée"), std::string::npos);
  ASSERT_NE(ParametresTempsDe(BaseCourante()), nullptr);
  EXPECT_NE(ParametresTempsDe(BaseCourante())->DateMajSMS(), 0);
  // Nothing left awaiting a state: the gateway client says so.
  EXPECT_FALSE(archive.MettreAJourEtats());
  EXPECT_NE(passerelle.Messages.back().find("Aucun SMS à mettre à jour"), std::string::npos);

  // Level 1: the month; the teachers' third button is the recipients' level.
  archive.ChoisirNiveau(2);
  EXPECT_EQ(archive.Infos().Niveau(), 3);
  archive.ChoisirNiveau(3);
  EXPECT_EQ(archive.Liste()->NombreTris(), 0);
  // Detail of the SMS: the month row, the recipient row, the three SMS.
  ASSERT_EQ(archive.NombreLignesDonnees(), 5);
  EXPECT_EQ(archive.TexteCellule(0, CAS_Nombre), QString("3"));
  EXPECT_EQ(archive.TexteCellule(1, CAS_Destinataire).toStdString().rfind("DURAND", 0), 0u);
  // A click on the month row folds it.
  TKvdStringList* grille = archive.Liste()->Liste();
  QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, grille->RectangleCellule(1, 1).center());
  EXPECT_EQ(archive.NombreLignesDonnees(), 1);
  QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, grille->RectangleCellule(1, 1).center());
  EXPECT_EQ(archive.NombreLignesDonnees(), 2);
  vt::essai::GarderCapture(archive.grab(), "vt_archive_sms.png");

  // The invoices: the fallback host when the first does not answer.
  std::vector<std::string> demandees, ouvertes;
  PortFacturesSMS() = {[&](const std::string& a) {
                         demandees.push_back(a);
                         return a.rfind("http://secours", 0) == 0;
                       },
                       [&](const std::string& a) {
                         ouvertes.push_back(a);
                         return true;
                       }};
  TParametresPasserelleSMS parametres = ParametresPasserelleSMS();
  parametres.AdresseFactures = "http://principal";
  parametres.AdresseFacturesSecours = "http://secours";
  InstallerPortsPasserelleSMS({[parametres] { return parametres; }, {}});
  QTest::mouseClick(archive.BoutonFactures(), Qt::LeftButton);
  EXPECT_EQ(demandees.size(), 2u);
  EXPECT_EQ(ouvertes, std::vector<std::string>{"http://secours/4daction/html_facturation.php?RNE=0750001A"});
  PortFacturesSMS() = {};
}

// Invoice pages that take the request and never answer, asked off the
// screens' thread under a wait window. Its interrupt button stops the ask
// at once: the fallback is not tried and no box follows, the planner having
// asked. Left to their time limit, each page is given up with a box naming
// it, then the planner is told that neither answered. Nothing opens.
TEST_F(FicheSMS, FacturesQuiNeRepondentPas) {
  Etablissement("0750001A");
  essai::TPairSmtp muet;  // accepts and never answers, one request after the other
  muet.Accueil = "";
  muet.Demarrer();
  const std::string hote = "http://127.0.0.1:" + std::to_string(muet.Port()), secours = hote + "/secours";
  TParametresPasserelleSMS parametres;
  parametres.AdresseFactures = hote;
  parametres.AdresseFacturesSecours = secours;
  InstallerPortsPasserelleSMS({[parametres] { return parametres; }, {}});
  const TPortFacturesSMS portAvant = PortFacturesSMS();
  const std::string delai = "\r\nLe serveur n'a pas répondu dans le délai de 1 secondes.";
  struct Cas {
    const char* nom;
    bool interrompre;
    std::vector<std::string> demandees, boites;
  } cas[] = {
      {"interrupted from the wait window", true, {AdresseFacturesSMS(hote, "0750001A")}, {}},
      {"out of time",
       false,
       {AdresseFacturesSMS(hote, "0750001A"), AdresseFacturesSMS(secours, "0750001A")},
       {AdresseFacturesSMS(hote, "0750001A") + delai, AdresseFacturesSMS(secours, "0750001A") + delai,
        FicheFacturesSMSErreur.Texte()}},
  };
  for (const Cas& k : cas) {
    std::vector<std::string> demandees, ouvertes, boites;
    // The program's own check: 30 s at most, or 1 s for the time limit's case.
    PortFacturesSMS() = {[&](const std::string& a) {
                           demandees.push_back(a);
                           return k.interrompre ? AdresseFacturesSMSRepond(a) : PageFacturesSMSRepond(a, 1);
                         },
                         [&](const std::string& a) {
                           ouvertes.push_back(a);
                           return true;
                         }};
    essai::TFenetreEchangeEssai fenetre;
    fenetre.interrompre = k.interrompre;
    const TBoiteDeDialogue boiteAvant = InstallerBoiteDeDialogue(
        [&](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t, TObject*, uint32_t, uint8_t) {
          boites.push_back(texte);
          return int32_t(BD_ReponseOK);
        });
    TFicheListeArchiveSMS archive(nullptr, 0);
    archive.show();
    const auto debut = std::chrono::steady_clock::now();
    QTest::mouseClick(archive.BoutonFactures(), Qt::LeftButton);
    const auto duree = std::chrono::steady_clock::now() - debut;
    InstallerBoiteDeDialogue(boiteAvant);
    EXPECT_EQ(demandees, k.demandees) << k.nom;
    EXPECT_EQ(fenetre.textes, std::vector<std::string>(k.demandees.size(), FicheFacturesSMSRecherche.Texte())) << k.nom;
    EXPECT_EQ(boites, k.boites) << k.nom;
    EXPECT_TRUE(ouvertes.empty()) << k.nom;
    EXPECT_LT(duree, std::chrono::seconds(15)) << k.nom;
  }
  EXPECT_EQ(muet.Connexions(), 3);
  PortFacturesSMS() = portAvant;
  InstallerPortsPasserelleSMS({});
}

TEST_F(FicheSMS, ArchiveKeepsThePlannersSettingsPerRecipientKind) {
  const TDateTime aujourdhui = std::floor(Maintenant());
  // The days kept are those the pickers show (the same weekdays in the
  // planner's first and last selected weeks, when weeks are selected).
  TypePeriode montree{};
  {
    TFicheListeArchiveSMS eleves(nullptr, 1);
    eleves.DefinirPeriode(aujourdhui - 30, aujourdhui - 1);
    montree = {eleves.Plage()->Debut(), eleves.Plage()->Fin()};
    eleves.ChoisirNiveau(0);
    eleves.Trier(CAS_Cout);
  }
  TParametresUtilisateur& u = ParametresUtilisateur();
  EXPECT_NE(montree.debut, 0);
  EXPECT_LE(montree.debut, montree.fin);
  EXPECT_EQ(u.PeriodesArchives()[3], montree);
  EXPECT_EQ(u.OptionsArchives()[3], 0u);
  EXPECT_EQ(u.TriArchives()[3].premiere, "ColArcSMSCout");
  // The teachers' archive keeps its own.
  EXPECT_EQ(u.TriArchives()[2].premiere, "ColArcSMSDate");
  {
    TFicheListeArchiveSMS eleves(nullptr, 1);
    EXPECT_EQ(eleves.Infos().Tri(), CAS_Cout);
    EXPECT_EQ(eleves.Infos().Niveau(), 0);
    eleves.ChoisirNiveau(4);
  }
  EXPECT_EQ(u.OptionsArchives()[3], 4u);
  TFicheListeArchiveSMS eleves(nullptr, 1);
  EXPECT_EQ(eleves.Infos().Niveau(), 4);
  // An identifier the archive does not know sorts on the date.
  TypeTrisArchives tris = u.TriArchives();
  tris[3].premiere = "ColInconnue";
  u.DefinirTriArchives(tris);
  EXPECT_EQ(ColonneArchiveSMSDepuisIdentifiant(u.TriArchives()[3].premiere), CAS_Date);
}

}  // namespace
}  // namespace vt
