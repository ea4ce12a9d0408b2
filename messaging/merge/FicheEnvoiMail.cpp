/*
 * Runs the command that e-mails the people of the displayed list. CommandeEnvoiMail turns the
 * list's kind and the display's name into a mode, checks rights and data, gathers the people and
 * opens the dialog modally. The dialog hands the mode and data to a TFrameChoixDestinataires; on
 * sending, Envoyer asks that frame for its scope, ListeEnvoiMail turns the people into a recipient
 * list, and TEnvoiMail sends it. Subject and body are read from the registry on opening and
 * written back on closing, under a key the mode decides.
 */
#include "messaging/merge/FicheEnvoiMail.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/users/DroitsFonctionnels.h"
#include "data/eleves/SupEleve.h"
#include "data/reservations/SupDemandeReservation.h"
#include "data/ressources/AccesRessources.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "messaging/mail/ChampFichiersJoints.h"
#include "messaging/mail/FicheEnvoiMessAlerte.h"
#include "messaging/mail/ParametresCourrier.h"
#include "messaging/merge/ActionsPublipostage.h"
#include "messaging/merge/ChoixDestinataires.h"
#include "messaging/merge/LigneBoutons.h"
#include "messaging/rules/DonneesPublipostage.h"
#include "messaging/rules/EnvoiCourriers.h"
#include "messaging/rules/ListeDestinataires.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/legacy/Registre.h"
#include "ui/toolkit/skin/ServicesApplication.h"

namespace vt {

namespace {

// The stored subject and body of a mode.
std::string CleTextes(uint8_t mode) {
  // The key depends on the table name, not on the mode alone, so modes with the same table share
  // their texts: 5 and 7 both use "ContenuMailCommun.ListeIntervenant".
  std::string cle = "ContenuMailCommun.";
  cle.append(TableTextesEnvoiMail(mode));
  return cle;
}

// Exact comparison, case included.
bool Parmi(const std::string& affichage, std::initializer_list<const char*> affichages) {
  return std::any_of(affichages.begin(), affichages.end(), [&](const char* a) { return affichage == a; });
}

bool AUnDuGenre(TypeGenreRessource genre) { return CompterRessourcesDuGenre(genre) > 0; }
bool AUnEleve() { return NombreEleves(0) > 0; }

}  // namespace

// Uses the same mode numbers as ModeChoixDestinataires, because the result is given to the scope
// frame, but decides by the display's name. Rooms shown as "INTERVENANT" give 7, as "LISTE" 6, and
// in a display not named here 0, which turns the command off.
uint8_t ModeEnvoiMail(uint8_t genreListe, const std::string& affichage) {
  switch (genreListe) {
    case GenreListeProfesseurs:
      return Parmi(affichage, {"LISTE", "GRILLEKVD", "PLANNINGJOUR", "PRESENCE", "PLANNINGHEBDO", "PLANNINGRESS",
                               "COURSRESSOURCE", "CFASUIVIHEBDO", "CFABASESTATUTAIRE", "CFAECARTST3", "CFARECAPANNUEL",
                               "GRILLEINDISPO"})
                 ? 1
                 : 0;
    case GenreListeDiplomes: return affichage == "LISTEELEVES" ? 4 : affichage == "INTERVENANT" ? 5 : 0;
    case GenreListeEleves:
      return Parmi(affichage, {"LISTE", "GRILLEKVD", "COMPOSANTE", "COURSRESSOURCE", "IDENTITE"}) ? 2 : 0;
    case GenreListeGroupes: return affichage == "LISTEELEVES" ? 3 : 0;
    case GenreListeSalles:
      if (affichage == "INTERVENANT") return 7;
      return Parmi(affichage, {"LISTE", "GRILLEKVD", "PLANNINGJOUR", "PLANNINGHEBDO", "PLANNINGRESS", "GRILLEINDISPO"})
                 ? 6
                 : 0;
    case GenreListeDemandesReservation: return affichage == "LISTE" ? 8 : 0;
    default: return 0;
  }
}

// Tells whether there is anyone to write to. The student modes 2 to 4 also require
// GestionParEleves, and 3 and 4 need both a student and a row of their kind.
bool EnvoiMailDisponible(uint8_t mode) {
  using G = TypeGenreRessource;
  switch (mode) {
    case 1: return AUnDuGenre(G::Professeur);
    case 2: return GestionParEleves() && AUnEleve();
    case 3: return GestionParEleves() && AUnDuGenre(G::Groupe) && AUnEleve();
    case 4: return GestionParEleves() && AUnDuGenre(G::Classe) && AUnEleve();
    case 5: return AUnDuGenre(G::Classe);
    case 6:
    case 7: return AUnDuGenre(G::Salle);
    // Requests are judged by the list on screen, which may be absent, hence the null test before
    // its rows are counted.
    case 8: return AffichageListeCourant() && AffichageListeCourant()->NombreLignesDonnees() > 0;
    default: return false;
  }
}

std::string TableTextesEnvoiMail(uint8_t mode) {
  switch (mode) {
    case 1: return "ListeEnseignant";
    case 6: return "ListeSalle";
    case 5:
    case 7: return "ListeIntervenant";
    default: return "ListeEtudiant";
  }
}

// Turns the numbers of a scope into a list of the kind the mode addresses. Modes 1 and 8 keep the
// initial kind, teachers.
TListeDestinataires ListeEnvoiMail(uint8_t mode, const TCardinalDynArray& personnes) {
  uint8_t genre = GD_Enseignants;
  TCardinalDynArray numeros = personnes;
  switch (mode) {
    case 2:
    case 3:
    case 4: genre = GD_Etudiants; break;
    case 5:
    case 7: genre = GD_EquipePedagogique; break;
    case 6: genre = GD_ResponsablesDeSalle; break;
    case 8: {
      // In mode 8 the numbers received are those of requests, so they are replaced by the people
      // who made them before the list is filled.
      const std::vector<uint32_t> demandeurs = ListerDemandeurs({personnes.begin(), personnes.end()});
      numeros.assign(demandeurs.begin(), demandeurs.end());
      break;
    }
    default: break;
  }
  TListeDestinataires liste(genre);
  for (uint32_t n : numeros) liste.Ajouter(n);
  return liste;
}

TFicheEnvoiMail::TFicheEnvoiMail(QWidget* parent, uint8_t mode, const TDonneesPublipostage& donnees)
    : TQLSkinFormArrondie(parent, Q(EcrEnvoiMailEnvoiUnemail), ServicesApplicationToolkit().GetSkinData(1)),
      mode_(mode),
      donnees_(donnees) {
  PreparerFicheDialogue(*this, "FicheEnvoiMail");
  auto* colonne = new QVBoxLayout(Client());
  auto* panneau = new QWidget(Client());
  panneau->setObjectName("PanelContainer");
  auto* lp = new QVBoxLayout(panneau);
  lp->setContentsMargins(0, 0, 0, 0);
  choix_ = new TFrameChoixDestinataires(panneau);
  lp->addWidget(choix_);
  // Must precede Initialiser, which picks captions, counts and visible buttons from Mode.
  choix_->Mode = mode;
  // The frame keeps this address for its later clicks, so it gets the dialog's member. Addresses
  // are required, and no callback is needed because Envoyer reads the choice when it runs.
  choix_->Initialiser(&donnees_, true, {});
  colonne->addWidget(panneau);
  auto* ligneObjet = new QHBoxLayout;
  ligneObjet->addWidget(new QLabel(Q(EcrEnvoiMailObjet) + " :", Client()));
  objet_ = new QLineEdit(Client());
  objet_->setObjectName("EditObjet");
  ligneObjet->addWidget(objet_, 1);
  colonne->addLayout(ligneObjet);
  corps_ = new QPlainTextEdit(Client());
  corps_->setObjectName("MemoCorpsMessage");
  corps_->setMinimumSize(420, 160);
  colonne->addWidget(corps_, 1);
  auto* lignePieces = new QHBoxLayout;
  auto* joindre = new QLabel(Q(EcrEnvoiMailJoindre) + " ", Client());
  joindre->setObjectName("LabelJoindre");
  lignePieces->addWidget(joindre);
  auto* piecesJointesTexte = new QLineEdit(Client());
  piecesJointesTexte->setObjectName("MemoPieceJointe");
  piecesJointes_ = new TChampFichiersJoints(piecesJointesTexte);
  lignePieces->addWidget(piecesJointesTexte, 1);
  auto* trombone = new QPushButton(QStringLiteral("..."), Client());
  trombone->setObjectName("BtnPieceJointe");
  trombone->setToolTip(Q(EcrEnvoiMailInsererFichier));
  lignePieces->addWidget(trombone);
  colonne->addLayout(lignePieces);
  fermerFenetre_ = new QCheckBox(Q(EcrEnvoiMessAlerteFermerFenetre), Client());
  fermerFenetre_->setObjectName("CheckBoxFermerFenetre");
  // Set before the toggled signal is connected below, so restoring the preference does not write
  // it back.
  fermerFenetre_->setChecked(TDemandeParametresInternet::FermerFenetreApresEnvoi());
  colonne->addWidget(fermerFenetre_);
  // Has to come before the connect calls below, which use envoyer_ and fermer_.
  colonne->addLayout(LigneBoutonsPied(Client(), {{envoyer_, Q(EcrEnvoiMailEnvoyerlemail), "ButtonProfesseurEleve"},
                                                  {fermer_, Q(EcrEnvoiMailAnnuler), "ButtonFermer"}}));
  const std::string cle = CleTextes(mode);
  objet_->setText(Q(TRegistre().LireChaine(cle, "Objet")));
  corps_->setPlainText(Q(TRegistre().LireChaine(cle, "Contenu")));
  connect(fermerFenetre_, &QCheckBox::toggled, this,
          [](bool coche) { TDemandeParametresInternet::DefinirFermerFenetreApresEnvoi(coche); });
  connect(fermer_, &QPushButton::clicked, this, &QDialog::reject);
  connect(envoyer_, &QPushButton::clicked, this, [this] {
    // The dialog stays open after a failed sending, so the text can be corrected and sent again.
    // Closing through reject passes through done, which saves the texts.
    if (Envoyer() && fermerFenetre_->isChecked()) reject();
  });
  connect(trombone, &QPushButton::clicked, this, [this] { piecesJointes_->Choisir(this); });
  // Measured last, once every widget and text is in the layout.
  const QSize voulue = Client()->layout()->sizeHint();
  SetClientSize(voulue.width(), voulue.height());
}

void TFicheEnvoiMail::AjouterPiecesJointes(const QStringList& chemins) { piecesJointes_->Ajouter(chemins); }

// Sends to the scope chosen at this moment and returns what TEnvoiMail reports. The recipients
// fill one of two arguments, the second for students and the first for all other kinds, and the
// other is null.
bool TFicheEnvoiMail::Envoyer() {
  const TListeDestinataires liste = ListeEnvoiMail(mode_, donnees_.PersonnesDe(choix_->Choix()));
  const bool etudiants = liste.Genre() == GD_Etudiants;
  // The body's lines end with CR LF, as the mail road breaks them.
  return TEnvoiMail::Envoyer(etudiants ? nullptr : &liste, etudiants ? &liste : nullptr, false,
                             &piecesJointes_->Chemins(), corps_->toPlainText().replace("\n", "\r\n").toStdString(),
                             objet_->text().toStdString());
}

// Stores the body with the editor's plain line ends, not the CR LF made for sending, so it goes
// back into the editor unchanged.
void TFicheEnvoiMail::EnregistrerTextes() {
  const std::string cle = CleTextes(mode_);
  TRegistre().EcrireChaine(cle, "Objet", objet_->text().toStdString());
  TRegistre().EcrireChaine(cle, "Contenu", corps_->toPlainText().toStdString());
}

// Saving is done here and in done so that either way of closing keeps the texts. If a close passes
// through both, the second write just stores the same texts again.
void TFicheEnvoiMail::closeEvent(QCloseEvent* e) {
  EnregistrerTextes();
  TQLSkinFormArrondie::closeEvent(e);
}

void TFicheEnvoiMail::done(int resultat) {
  EnregistrerTextes();
  TQLSkinFormArrondie::done(resultat);
}

// With requete set it only answers whether the command is available and opens nothing. Otherwise
// true means the command was handled, even if nothing was sent.
bool CommandeEnvoiMail(bool requete, const std::string& affichage) {
  IAffichageListe* liste = AffichageListeCourant();
  const uint8_t genre = liste ? uint8_t(liste->GenreListe()) : 0;
  const uint8_t mode = ModeEnvoiMail(genre, affichage);
  if (mode == 0 || !DroitEnvoiMails() || !EnvoiMailDisponible(mode)) return false;
  if (requete) return true;
  // The flag is true for modes 5 and 7, the two that address the teachers of the listed rows
  // instead of students or room managers.
  const TDonneesPublipostage donnees = DonneesListeAffichee(liste, mode == 5 || mode == 7);
  // Scope 2 covers the whole list, so without an address there no other row scope could be sent
  // to. The frame leaves its "all" button enabled without testing addresses, which makes this the
  // place where that case is caught.
  if (!donnees.AUnEmail(2)) {
    AfficherBoiteDeDialogue(true, SupMailAucunDestinataireAvecAdresse, "", false, 0, 0, 0, nullptr, BD_OK,
                            GB_Information);
    return true;
  }
  TFicheEnvoiMail fiche(nullptr, mode, donnees);
  // exec blocks until the dialog closes, so the local donnees outlives it. The result is not
  // needed: sending happens inside the dialog.
  fiche.exec();
  return true;
}

}  // namespace vt
