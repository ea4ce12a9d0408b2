#include "app/Lancement.h"

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/ApplicationVT.h"
#include "base/ControleBase.h"
#include "base/SessionsDeTravail.h"
#include "base/fichiers/GestionnaireFichier.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/product/SupNetBase.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Sessions.h"
#include "base/users/Utilisateurs.h"
#include "data/visibilite/SupPreferenceVisibilite.h"
#include "database/bases/NetBaseApplication.h"
#include "database/model/Possede.h"
#include "foundation/object/Exceptions.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/CrochetsEcrans.h"
#include "foundation/services/IdentiteProduit.h"
#include "foundation/text/Format.h"
#include "screens/courses/actions/ActionsEtatCours.h"
#include "screens/courses/actions/FicheEtatCours.h"
#include "screens/courses/commandes/MenusCours.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/courses/extractionressources/FicheExtractionMatiere.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/protection/FicheProtection.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/courses/typologies/FicheEdition.h"
#include "screens/planning/calendriers/FicheCalendrier.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "screens/planning/domaines/BoutonCalendriers.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "screens/planning/occupation/InstallationOccupation.h"
#include "screens/planning/plannings/RechercheSallesLibres.h"
#include "screens/planning/zoom/CommandePlacerEtAmenager.h"
#include "ui/grid/week/PlacerEtAmenager.h"
#include "screens/settings/establishment/ParametresGrille.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "screens/settings/users/AdministrationUtilisateurs.h"
#include "screens/settings/users/DialogueConnexion.h"
#include "screens/settings/users/EcranMotDePasse.h"
#include "screens/settings/users/TextesAdministration.h"
#include "ui/lists/tabs/MenuVisibilite.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "ui/lists/tabs/OngletsPrincipaux.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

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
  // After an automatic placement, the current list is read again.
  InstallerActualisationAffichageCourant([] {
    if (TApplicationVT* a = TApplicationVT::Instance()) a->EcranPrincipal()->ActualiserListeCourante();
  });
  InstallerActualisationCouleursPrincipales([] {
    if (TApplicationVT* a = TApplicationVT::Instance()) a->EcranPrincipal()->ActualiserCouleurs();
  });
  // The course screens ask which display the main window shows.
  PortAffichagesCours().NomAffichageCourant = [] {
    TApplicationVT* a = TApplicationVT::Instance();
    const TAffichage* affichage = a ? a->EcranPrincipal()->AffichageCompose() : nullptr;
    return affichage ? affichage->Nom() : std::string();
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
  ecran->show();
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
  ports.DefinirFichierPrincipal = [](bool charge, const std::string& nom, const std::string&) {
    BaseProgramme().chargee = charge;
    TApplicationVT* application = TApplicationVT::Instance();
    if (!application) return;
    TEcranPrincipal* ecran = application->EcranPrincipal();
    const QString titre = QString::fromStdString(ApplicationVT_RS_Titre.Texte());
    ecran->setWindowTitle(charge ? titre + " - " + QString::fromStdString(nom) : titre);
    ecran->BaseOuverte(charge);
  };
  ports.Consultation = [] { return ModeConnexion() == MC_Consultation; };
  ports.DialogueEnregistrement = [](const std::string& titre, const std::string& nom, const std::string& dossier,
                                    std::string& choisi) {
    const QString fichier = QFileDialog::getSaveFileName(
        nullptr, QString::fromStdString(titre), QString::fromStdString((fs::path(dossier) / nom).string()),
        "*.vlt");
    choisi = fichier.toStdString();
    return !fichier.isEmpty();
  };
  ports.ParametrerCreation = [](TSupParametrageCreationBase& parametres) {
    return DemanderParametresGrille(false, parametres);
  };
  ports.ChoisirBaseAConvertir = [](std::string& nom) {
    const QString fichier = QFileDialog::getOpenFileName(nullptr, QString(), QString(), "*.vlt");
    nom = fichier.toStdString();
    return !fichier.isEmpty();
  };
  InstallerPortsGestionnaireFichier(std::move(ports));
  // The visibility entries of profiles and users belong to the open base.
  InstallerBaseChargee([] { return BaseProgramme().chargee; });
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

void InstallerMenusPrincipaux(TEcranPrincipal& ecran) {
  auto Q = [](const TChaineRessource& t) { return QString::fromStdString(t.Texte()); };
  QMenu* fichier = ecran.menuBar()->addMenu(Q(EcrMenusFichier));
  fichier->addAction(Q(EcrMenusNouvelleBase), [] { TGestionnaireFichier::NouvelleBase(); });
  fichier->addAction(Q(EcrMenusOuvrirBase), [&ecran] {
    const QString nom = QFileDialog::getOpenFileName(&ecran, QString(), QString(), "*.vlt");
    if (!nom.isEmpty()) TGestionnaireFichier::OuvrirBase(nom.toStdString());
  });
  QAction* enregistrer = fichier->addAction(Q(EcrMenusEnregistrer), [] { TGestionnaireFichier::EnregistrerBase(); });
  fichier->addSeparator();
  fichier->addAction(Q(EcrMenusQuitter), [&ecran] { ecran.close(); });
  QMenu* utilisateur = ecran.menuBar()->addMenu(Q(EcrMenusUtilisateur));
  utilisateur->addAction(Q(EcrMenusChangerConnexion), [&ecran] { ChangerConnexion(ecran); });
  QAction* motDePasse =
      utilisateur->addAction(Q(EcrMenusChangerMotDePasse), [&ecran] { ChangerSonMotDePasse(&ecran); });
  // One entry per group and per tab; each carries the codes it opens on.
  auto menuArbre = [](QMenu* menu, TArbreOnglets& arbre, bool parametres) {
    TCollectionAffichage& groupes = arbre.Groupes();
    for (int32_t i = 0; i < groupes.Nombre(); ++i) {
      auto* groupe = static_cast<TGroupeDeTravail*>(groupes.Element(i));
      QMenu* sous = menu->addMenu(QString::fromStdString(groupe->Libelle));
      QAction* entree = sous->addAction(QString::fromStdString(groupe->Libelle));
      entree->setData(QStringList{QString::fromStdString(groupe->Nom()), QString()});
      sous->addSeparator();
      for (int32_t j = 0; j < groupe->Onglets().Nombre(); ++j) {
        TOnglet* onglet = groupe->Onglets().Element(j);
        QAction* a = sous->addAction(QString::fromStdString(onglet->Libelle));
        a->setData(QStringList{QString::fromStdString(groupe->Nom()), QString::fromStdString(onglet->Nom())});
      }
      QObject::connect(sous, &QMenu::aboutToShow, sous, [sous, &arbre] {
        ActualiserArbres();
        for (QAction* a : sous->actions()) {
          const QStringList codes = a->data().toStringList();
          if (codes.size() != 2 || codes[1].isEmpty()) continue;
          const TGroupeDeTravail* g = arbre.Groupe(codes[0].toStdString());
          const TOnglet* t = g ? g->Onglets().Rechercher(codes[1].toStdString()) : nullptr;
          a->setVisible(t && t->Visible);
        }
      });
      QObject::connect(sous, &QMenu::triggered, sous, [parametres](QAction* a) {
        const QStringList codes = a->data().toStringList();
        if (codes.size() != 2) return;
        if (parametres) OuvrirFicheParametres(false, codes[0].toStdString(), codes[1].toStdString());
        else OuvrirFichePreference(false, codes[0].toStdString(), codes[1].toStdString());
      });
    }
  };
  // The sheet of the current courses, shown even when it holds none.
  QMenu* cours = ecran.menuBar()->addMenu(Q(EcrMenusCours));
  cours->addAction(Q(EcrMenusFicheCours), [] { AfficherFicheCours(false); });
  // Course creation.
  cours->addAction(Q(EcrMenusNouveauCours), [] { OuvrirFicheCreation(); });
  // The calendar editor, page "CALENDRIER" of the settings window; the
  // creation dialog's shortcuts to the typology, weighting and site pages.
  EnregistrerPage("CALENDRIER", CreerFicheCalendrier);
  PortsCreation().Parametres = [](int32_t page) {
    OuvrirFicheParametres(false, page == 3 ? "OPT" : "AUT", page == 1 ? "TYPE" : page == 2 ? "POND" : "SITE");
  };
  // The calendars button of the week editors opens the same page.
  PortAfficherCalendriers() = [] {
    OuvrirFicheParametres(false, "AUT", "CALENDRIER");
    ActualiserBarreDomaines();
  };
  // The period and the protection of the sheet's courses.
  cours->addAction(Q(EcrMenusPeriodeCours), [] { SaisirPeriodeCoursFiche(); });
  cours->addAction(Q(EcrMenusProtectionCours), [] { OuvrirFicheProtection(false); });
  cours->addAction(Q(EcrMenusProtectionSalles), [] { OuvrirFicheProtection(true); });
  cours->addAction(Q(edition::EcrMenusTypologiesCours), [] { OuvrirFicheEdition(1); });
  cours->addAction(Q(extraction::EcrMenusExtractionMatieres), [] { DefinirExtractionMatieres(); });
  // The course list and the zoomed timetable are displays of the main tabs.
  cours->addAction(Q(EcrMenusListeCours), [&ecran] { ecran.AfficherParNom("PRINCIPAL.COURS.LISTE"); });
  cours->addAction(Q(EcrMenusEmploiDuTempsZoom),
                   [&ecran] { ecran.AfficherParNom("PRINCIPAL.PROFESSEURS.GRILLEEDT"); });
  // The changes of state and the deletion of the selected courses.
  cours->addSeparator();
  cours->addAction(Q(EcrMenusModifierEtatCours), [] { ChoisirEtatCours(false); });
  cours->addAction(Q(EcrMenusDepositionnerSelection), [] { ConfirmerActionEtat(MEC_Depositionner, true, false); });
  cours->addAction(Q(EcrMenusVerrouillerSelection), [] { ConfirmerActionEtat(MEC_Verrouiller, true, false); });
  cours->addAction(Q(EcrMenusDeverrouillerSelection), [] { ConfirmerActionEtat(MEC_Deverrouiller, true, false); });
  cours->addAction(Q(EcrMenusSupprimerCours), [] { ConfirmerSuppressionCours(false, false, false); });
  QMenu* occupation = ecran.menuBar()->addMenu(Q(EcrMenusTauxOccupation));
  occupation->addAction(Q(EcrMenusTauxOccupationEnseignants), [&ecran] { OuvrirAffichageOccupation(3, &ecran); });
  occupation->addAction(Q(EcrMenusTauxOccupationDiplomes), [&ecran] { OuvrirAffichageOccupation(4, &ecran); });
  occupation->addAction(Q(EcrMenusTauxOccupationSalles), [&ecran] { OuvrirAffichageOccupation(7, &ecran); });
  // The extraction works on the occupation display the planner has open.
  occupation->addSeparator();
  occupation->addAction(Q(EcrMenusExtraireRessourcesSurOccupees), [] { ExtraireRessourcesSurOccupees(); });
  // The general planning and the free rooms are displays of the tabs: the
  // entries switch to them (the rooms' tab when the courses' one refuses).
  {
    QAction* general = cours->addAction(Q(EcrMenusAfficherPlanningGeneral),
                                        [&ecran] { ecran.AfficherParNom("PRINCIPAL.COURS.PLANNINGRESS"); });
    QAction* libres = cours->addAction(Q(EcrMenusSalleLibreCours), [&ecran] {
      if (!ecran.AfficherParNom("PRINCIPAL.COURS.RESERVATIONSALLE")) ecran.AfficherParNom("PRINCIPAL.SALLES.RESERVATIONSALLE");
    });
    QObject::connect(cours, &QMenu::aboutToShow, cours, [general, libres] {
      general->setEnabled(BaseProgramme().chargee);
      libres->setEnabled(BaseProgramme().chargee);
    });
  }
  {
    // Place and arrange works on the grid of the planning screen shown; the
    // entry waits for one, with a base open.
    QAction* placer = cours->addAction(Q(SupConstPlacerEtAmenager), [] { CommandePlacerEtAmenager(); });
    placer->setObjectName("CmdPlacerEtAmenager");
    QObject::connect(cours, &QMenu::aboutToShow, cours,
                     [placer] { placer->setEnabled(BaseProgramme().chargee && GrillePlacerEtAmenager()); });
  }
  {
    // A course placed or created from the free rooms becomes the course
    // list's only selected and kept course, and its tab shows its timetable.
    TFicRechercheSallesLibres::ApresPlacement() = [&ecran](uint32_t c, const std::string& affichage) {
      CoursSelectionnes() = {c};
      CoursConserves() = {c};
      ActualiserAffichagesCoursDepuisEnsemble(CoursSelectionnes(), false);
      if (!affichage.empty()) ecran.AfficherParNom(affichage);
    };
  }
  // Extraction, named extractions, commands on the sheet's courses, display choices.
  AjouterMenusCours(cours, &ecran);
  {
    // The course list's right-click menu repeats the entries on the selected
    // courses: state changes (group 5) and deletion (group 7).
    const std::pair<const TChaineRessource*, int32_t> groupes[] = {{&EcrMenusDepositionnerSelection, 5},
                                                                   {&EcrMenusVerrouillerSelection, 5},
                                                                   {&EcrMenusDeverrouillerSelection, 5},
                                                                   {&EcrMenusSupprimerCours, 7}};
    for (QAction* a : cours->actions())
      for (const auto& [texte, groupe] : groupes)
        if (a->text() == Q(*texte)) InscrireMenuContextuel(a, groupe);
  }
  {
    // Hiding and showing the current list's items (subjects, students,
    // resources); the lists then take the flags again.
    QMenu* visibilite = ecran.menuBar()->addMenu(Q(EcrMenusVisibilite));
    AjouterCommandesVisibilite(*visibilite, CommandesVisibiliteProgramme(), [] { return BaseProgramme().chargee; });
  }
  menuArbre(ecran.menuBar()->addMenu(Q(EcrMenusParametres)), GroupesParametres(), true);
  menuArbre(ecran.menuBar()->addMenu(Q(EcrMenusPreferences)), GroupesPreferences(), false);
  // The entries follow the state of the base and of the user each time a
  // menu opens; the commands check again by themselves.
  QObject::connect(fichier, &QMenu::aboutToShow, fichier, [enregistrer] {
    enregistrer->setEnabled(BaseProgramme().chargee && ModeConnexion() == MC_Modification);
  });
  QObject::connect(utilisateur, &QMenu::aboutToShow, utilisateur,
                   [motDePasse] { motDePasse->setEnabled(MotDePasseModifiableCourant()); });
  {
    // Users administration: the entry is greyed for a user who is no
    // administrator; the window checks the user and his password itself.
    utilisateur->addSeparator();
    QAction* administration = utilisateur->addAction(Q(EcrMenusAdministrationUtilisateurs),
                                                     [&ecran] { OuvrirAdministrationUtilisateurs(&ecran); });
    administration->setObjectName("CmdAdministrationUtilisateurs");
    QObject::connect(utilisateur, &QMenu::aboutToShow, utilisateur, [administration] {
      administration->setEnabled(UtilisateurConnecte() && UtilisateurCourantEstAdministrateur());
    });
  }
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
}

}  // namespace vt
