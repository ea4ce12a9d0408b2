#include "app/Lancement.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/ApplicationVT.h"
#include "app/ChoixArchives.h"
#include "app/EchecsEchanges.h"
#include "base/ControleBase.h"
#include "base/SessionsDeTravail.h"
#include "base/fichiers/GestionnaireFichier.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/product/SupNetBase.h"
#include "base/temps/Jours.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Sessions.h"
#include "base/users/Utilisateurs.h"
#include "data/visibilite/SupPreferenceVisibilite.h"
#include "database/bases/NetBaseApplication.h"
#include "database/model/Possede.h"
#include "domain/occupation/TauxOccupation.h"
#include "exchange/files/EchangesAutomatiques.h"
#include "foundation/object/Exceptions.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/CrochetsEcrans.h"
#include "foundation/services/IdentiteProduit.h"
#include "foundation/text/Format.h"
#include "screens/settings/establishment/ParametresGrille.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "screens/settings/users/DialogueConnexion.h"
#include "screens/settings/users/TextesAdministration.h"
#include "ui/lists/tabs/OngletsPrincipaux.h"
#include "ui/lists/tabs/AffichagesProduit.h"
#include "screens/settings/preferences/PreferenceCouleur.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/forms/DialogueFichiers.h"
#include "ui/toolkit/forms/PlacementFenetre.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "messaging/letters/FichesCourriers.h"

namespace vt {

namespace {

namespace fs = std::filesystem;

// A message that ends the start: shown, and written for whoever started the
// program without looking at the screen.
void MessageDArret(const std::string& texte) {
  std::fprintf(stderr, "%s\n", texte.c_str());
  AfficherBoiteDeDialogue(true, texte, std::string(), false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
}

// The application's base 0, made on first use.
struct TBaseProgramme {
  TPossede<TSupNetBaseMonoposte> base;
  std::unique_ptr<IBaseGeree> geree;
  bool chargee = false;
};
TBaseProgramme& BaseProgramme() {
  static TBaseProgramme b;
  return b;
}

std::string TitreConnexion() {
  return Format(EcrMenusConnexionA.Texte(), {ConstruireTexteVersion(IdentiteProduit(), true, "", 4)});
}

bool ChargerUtilisateurs() {
  const std::string fichier = NomFichierUtilisateursParDefaut();
  if (!fichier.empty()) {
    std::error_code erreur;
    const fs::path dossier = fs::path(fichier).parent_path();
    fs::create_directories(dossier, erreur);
    if (erreur) {
      MessageDArret(Format(ApplicationVT_RS_DossierUtilisateurs.Texte(), {dossier.string()}));
      return false;
    }
  }
  DemarrerUtilisateurs();
  InstallerRoutinesApresDefauts({CreerProfilServeurParDefaut, {}, CreerGroupesParDefautApplication, {}});
  DefinirNomFichierUtilisateurs(fichier);
  try {
    ChargerFichierUtilisateurs(MettreAJourDroitsGroupe);
  } catch (Exception& e) {
    // A damaged users file is left as it is: nobody could be checked against it.
    MessageDArret(e.Message());
    return false;
  }
  if (ChercherProfilServeurParNom(NomProfilServeurParDefaut)) DefinirNumeroProfilCourant(XiProfilsServeurs->Numero);
  return true;
}

}  // namespace

void RepondreConnexionDepuisEntree(TPasswordDlgSkinee& dialogue) {
  dialogue.ApresAffichage = [](TPasswordDlgSkinee& d) {
    std::string code, motDePasse;
    if (!std::getline(std::cin, code) || !std::getline(std::cin, motDePasse)) {
      d.CancelBtn()->click();
      return;
    }
    if (d.EditLogin()->isEnabled()) d.EditLogin()->setText(QString::fromStdString(code));
    d.EditMotDePasse()->setText(QString::fromStdString(motDePasse));
    motDePasse.assign(motDePasse.size(), '\0');
    d.OKBtn()->click();
  };
}

int32_t LancerSession(TApplicationVT& application, const std::string& base, const TCrochetsLancement& crochets) {
  const QScreen* ecranPhysique = QGuiApplication::primaryScreen();
  const QSize taille = crochets.TailleEcran ? crochets.TailleEcran()
                                            : (ecranPhysique ? ecranPhysique->size() : QSize());
  if (taille.width() < LargeurEcranMinimale || taille.height() < HauteurEcranMinimale) {
    MessageDArret(ApplicationVT_RS_MauvaiseResolution.Texte());
    return 1;
  }
  if (!ChargerUtilisateurs()) return 1;
  InstallerGestionnaireFichierProgramme();
  // The trees of the settings and preferences windows, kept for the run.
  InstallerContexteArbres({UtilisateurCourantEstAdministrateur, ContexteOngletsDeLaBase().ModulesEtCursusActives,
                           ContexteOngletsDeLaBase().GestionParEleves});
  ActualiserArbres();
  TEcranPrincipal* ecran = application.EcranPrincipal();
  // What the settings and preferences windows leave to the main window when
  // they close: its current list and, after a colour change, its colours.
  InstallerActualisationApresParametres([] {
    if (TApplicationVT* a = TApplicationVT::Instance()) a->EcranPrincipal()->ActualiserListeCourante();
  });
  // After an automatic placement, the resources whose occupation went stale
  // are computed again, then the current list is read again.
  InstallerActualisationAffichageCourant([] {
    MettreAJourRessources(false);
    if (TApplicationVT* a = TApplicationVT::Instance()) a->EcranPrincipal()->ActualiserListeCourante();
  });
  // A setting that changes what a tab shows: its displays' availability is
  // read again and the display shown is composed anew, when it is that tab's.
  InstallerReaffichageOnglet([](const std::string& onglet, const std::string& affichage) {
    TApplicationVT* a = TApplicationVT::Instance();
    TEcranPrincipal* ecran = a ? a->EcranPrincipal() : nullptr;
    if (!ecran) return;
    ecran->ActualiserOnglets();
    const TAffichage* courant = ecran->AffichageCompose();
    const TOnglet* ongletCourant = courant ? courant->Onglet() : nullptr;
    if (!ongletCourant || ongletCourant->Nom() != onglet) return;
    if (!affichage.empty() && courant->Nom() != affichage) return;
    ecran->AfficherParNom(courant->GetNomComplet());
  });
  InstallerActualisationCouleursPrincipales([] {
    if (TApplicationVT* a = TApplicationVT::Instance()) a->EcranPrincipal()->ActualiserCouleurs();
  });
  // The colour page gives the main window's work group its set at once.
  PortGroupePrincipal() = []() -> TGroupeDeTravail* {
    TApplicationVT* a = TApplicationVT::Instance();
    return a && a->EcranPrincipal() ? &a->EcranPrincipal()->GroupePrincipal() : nullptr;
  };
  InstallerMenusPrincipaux(*ecran);
  {
    TPasswordDlgSkinee dialogue;
    if (crochets.PreparerConnexion) crochets.PreparerConnexion(dialogue);
    if (!ConnecterUtilisateur(dialogue, TitreConnexion())) {
      MessageDArret(EcranSupPasConnection.Texte());
      return 1;
    }
  }
  // The program's windows open where the planner left them last time, the
  // main window with its size and maximised state.
  RetenirPlacementsFenetres(true);
  RestaurerPlacementFenetre(*ecran, ClePlacementPrincipal, NomsPlacementPrincipal);
  SuivrePlacementFenetre(*ecran, ClePlacementPrincipal, NomsPlacementPrincipal);
  ecran->show();
  // The exchanges' failures the planner has not seen yet, from a former run.
  MontrerEchecsEchanges(*ecran);
  if (!base.empty()) TGestionnaireFichier::OuvrirBase(base);
  return -1;
}

void InstallerGestionnaireFichierProgramme() {
  TPortsGestionnaireFichier ports;
  ports.BaseApplication = []() -> IBaseGeree* {
    TBaseProgramme& b = BaseProgramme();
    if (!b.base) {
      b.base.reset(Nouveau<TSupNetBaseMonoposte>(0, &TSupSessionDeTravailMonoposte::ReferenceClasse(),
                                                 &TSupNetControleBaseAvecParametres::ReferenceClasse()));
      DefinirNetBaseApplication(0, b.base.get());
      b.geree = BaseGereeDe(b.base.get());
    }
    return b.geree.get();
  };
  ports.LibererBaseApplication = [] {
    TBaseProgramme& b = BaseProgramme();
    DefinirNetBaseApplication(0, nullptr);
    b.geree.reset();
    b.base.reset();
    b.chargee = false;
  };
  ports.BaseChargee = [] { return BaseProgramme().chargee; };
  ports.DefinirFichierPrincipal = [](bool charge, const std::string& nom, const std::string& dossier) {
    BaseProgramme().chargee = charge;
    if (charge && !dossier.empty()) RetenirDerniereBase((std::filesystem::path(dossier) / nom).string());
    TApplicationVT* application = TApplicationVT::Instance();
    if (!application) return;
    TEcranPrincipal* ecran = application->EcranPrincipal();
    const QString titre = QString::fromStdString(ApplicationVT_RS_Titre.Texte());
    ecran->setWindowTitle(charge ? titre + " - " + QString::fromStdString(nom) : titre);
    ecran->BaseOuverte(charge);
  };
  ports.Consultation = [] { return ModeConnexion() == MC_Consultation; };
  ports.DialogueEnregistrement = DialogueEnregistrementBase;
  ports.ParametrerCreation = [](TSupParametrageCreationBase& parametres) {
    return DemanderParametresGrille(false, parametres);
  };
  // The Yes of the close question saves as the menu's command does.
  ports.CommandeEnregistrer = [] { TGestionnaireFichier::EnregistrerBase(); };
  // The per-user parameters went out with the base.
  ports.ParametresUtilisateurEnregistres = [] { ParametresUtilisateur().MarquerModifie(false); };
  ports.RafraichirMenus = ActualiserMenusPrincipaux;
  // The SQL script, then the other exchanges the base's settings ask for.
  ports.EchangesAutomatiques = ExecuterEchangesAutomatiques;
  // A new base or a conversion starts from the working days of the open
  // base, which its time parameters keep in force.
  ports.JoursOuvresCourants = [] { return TTempsVT::JoursOuvres().Jours(); };
  ports.ChoisirBaseAConvertir = [](std::string& nom) {
    const QString fichier = QFileDialog::getOpenFileName(nullptr, QString(), DossierDesBases(), "*.vlt");
    nom = fichier.toStdString();
    return !fichier.isEmpty();
  };
  // A conversion reads the base into the grid and working days chosen.
  ports.DefinirCibleConversion = DefinirCibleConversion;
  // The letter being written is kept before the base is saved.
  ports.ValiderLettreEnCours = ValiderLettreEnCours;
  InstallerPortsGestionnaireFichier(std::move(ports));
  // The visibility entries of profiles and users belong to the open base.
  InstallerBaseChargee([] { return BaseProgramme().chargee; });
}

bool DialogueEnregistrementBase(const std::string& titre, const std::string& nom, const std::string& dossier,
                                std::string& choisi) {
  QString fichier = QString::fromStdString(nom);
  TOptionsDialogueFichiers options;
  options.Filtre = "*.vlt";
  options.Titre = QString::fromStdString(titre);
  // A new base names no folder: it opens where the planner keeps his bases.
  options.DossierInitial = dossier.empty() ? DossierDesBases() : QString::fromStdString(dossier);
  options.Extension = "vlt";
  // The callers ask their own question before replacing a file.
  options.ConfirmerEcrasement = false;
  TApplicationVT* application = TApplicationVT::Instance();
  QWidget* fenetre = application && QApplication::instance() ? application->EcranPrincipal() : nullptr;
  if (!DialogueEnregistrer(fichier, options, fenetre)) return false;
  choisi = fichier.toStdString();
  return true;
}

TContexteOnglets ContexteOngletsDeLaBase() {
  TContexteOnglets c = ContexteOngletsProgramme();
  c.GestionParEleves = [] {
    const TParametresConfiguration* p = ParametresConfigurationDe(NetBaseApplication(0));
    return p && p->GestionParEleves();
  };
  c.ModulesEtCursusActives = [] {
    const TParametresConfiguration* p = ParametresConfigurationDe(NetBaseApplication(0));
    return p && p->ModulesEtCursusActives();
  };
  c.DemandesReservation = [] {
    TApplicationVT* a = TApplicationVT::Instance();
    return a && a->Fonctionnalites().DemandesReservation;
  };
  return c;
}

void ChangerConnexion(TEcranPrincipal& ecran, const TCrochetsLancement& crochets) {
  if (!TGestionnaireFichier::FermerBaseApresConfirmation(false)) return;
  FermerSessionUtilisateur();
  TPasswordDlgSkinee dialogue(&ecran);
  if (crochets.PreparerConnexion) crochets.PreparerConnexion(dialogue);
  if (!ConnecterUtilisateur(dialogue, TitreConnexion())) {
    MessageDArret(EcranSupPasConnection.Texte());
    QApplication::exit(1);
  }
}

void TerminerSession() {
  if (PortsGestionnaireFichier().LibererBaseApplication) PortsGestionnaireFichier().LibererBaseApplication();
  InstallerPortsGestionnaireFichier({});
  FermerSessionUtilisateur();
  EffacerUtilisateurCourant();
  RetenirPlacementsFenetres(false);
}

}  // namespace vt
