/*
 * Lets the planner pick a model SMS, edit its text and send it to the people of a mail merge.
 * After construction, DefinirPublipostage must supply the merge; it sets the kinds to list and
 * runs the first Rafraichir. From then on table_.NumeroSelection is the selected model for the
 * display code: AfficherSelection loads its text and AfficherComptes puts it on the merge and
 * recomputes the recipients. A click on either send button goes through CliquerEnvoi to Envoyer,
 * which works on the recipients left by that last computation and on the text in the editor,
 * stored or not.
 */
#include "messaging/sms/FicheEditionEtEnvoiSMS.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "base/users/DroitsFonctionnels.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "messaging/merge/ActionsPublipostage.h"
#include "messaging/merge/ChoixDestinataires.h"
#include "messaging/merge/FichePublipostage.h"
#include "messaging/rules/EnvoiSMS.h"
#include "messaging/rules/PasserelleSMS.h"
#include "messaging/rules/Publipostage.h"
#include "messaging/sms/FichesSMSType.h"
#include "messaging/sms/ListeSMSType.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "screens/selection/ControleNomme.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

inline const TChaineRessource FicheSMS_Annuler{"SupConstAnnuler", "Annuler"};
inline const TChaineRessource FicheSMS_Fermer{"SupConstFermer", "Fermer"};


TFicheEditionEtEnvoiSMS::TFicheEditionEtEnvoiSMS(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(EcrEditionEtEnvoiSMSTitre), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheEditionEtEnvoiSMS");
  // The right is read once for what the form shows; AfficherComptes and SupprimerSelection ask for
  // it again when they run.
  const bool droit = DroitLettresEtSMSTypes();
  auto* colonne = new QVBoxLayout(Client());
  conteneur_ = Nomme(new QWidget(Client()), "PanelContainer");
  new QVBoxLayout(conteneur_);
  conteneur_->layout()->setContentsMargins(0, 0, 0, 0);
  // Stays hidden unless DefinirPublipostage finds a real choice of recipients to offer.
  conteneur_->hide();
  colonne->addWidget(conteneur_);

  auto* milieu = new QHBoxLayout;
  auto* gauche = new QVBoxLayout;
  titreListe_ = Nomme(new QLabel(Q(EcrEditionEtEnvoiSMSSelectionner), Client()), "PanelDroiteSMSType");
  gauche->addWidget(titreListe_);
  liste_ = Nomme(new TQLSkinListe(Client()), "ListeSMS");
  modeles_ = std::make_unique<TListeSMSType>(liste_, table_, false, false);
  liste_->setFixedWidth(234 + 20);
  gauche->addWidget(liste_, 1);
  compteur_ = Nomme(new QLabel(Client()), "CompteurListeSMS");
  gauche->addWidget(compteur_);
  milieu->addLayout(gauche);

  auto* droite = new QVBoxLayout;
  surSelection_ = Nomme(new QWidget(Client()), "PanelSurSelection");
  auto* edition = new QVBoxLayout(surSelection_);
  edition->setContentsMargins(0, 0, 0, 0);
  titreEdition_ = Nomme(new QLabel(surSelection_), "PanelTitreEditionSMS");
  QFont gras = titreEdition_->font();
  gras.setBold(true);
  titreEdition_->setFont(gras);
  edition->addWidget(titreEdition_);
  panelBalises_ = Nomme(new QWidget(surSelection_), "PanelBalises");
  auto* balises = new QHBoxLayout(panelBalises_);
  balises->setContentsMargins(0, 0, 0, 0);
  ajoutNom_ = Nomme(new TQLbsSkinButton(panelBalises_), "BtnAjoutNom");
  ajoutNom_->setFixedHeight(25);
  ajoutNom_->setMinimumWidth(200);
  balises->addWidget(ajoutNom_);
  balises->addStretch(1);
  panelBalises_->setVisible(droit);
  edition->addWidget(panelBalises_);
  memo_ = Nomme(new QPlainTextEdit(surSelection_), "MemoTexte");
  memo_->setReadOnly(!droit);
  edition->addWidget(memo_, 1);
  infosSMS_ = Nomme(new QLabel(surSelection_), "PanelInfosSMS");
  infosSMS_->setWordWrap(true);
  edition->addWidget(infosSMS_);
  panelInfosDest_ = Nomme(new QWidget(surSelection_), "PanelInfosDest");
  auto* dest = new QVBoxLayout(panelInfosDest_);
  dest->setContentsMargins(0, 6, 0, 0);
  nbDestinataires_ = Nomme(new QLabel(panelInfosDest_), "LabelNbDestinataires");
  nbSansSMS_ = Nomme(new QLabel(panelInfosDest_), "LabelNbDestinatairesSansSMS");
  nbSMS_ = Nomme(new QLabel(panelInfosDest_), "LabelNbSMS");
  for (QLabel* l : {nbDestinataires_, nbSansSMS_, nbSMS_}) dest->addWidget(l);
  edition->addWidget(panelInfosDest_);
  droite->addWidget(surSelection_, 1);
  milieu->addLayout(droite, 1);
  colonne->addLayout(milieu, 1);

  // Cancel, save-and-send and send at the foot, as the planner knows them.
  auto* boutons = new QWidget(Client());
  boutons->setObjectName("PanelBoutons");
  boutons->setFixedHeight(31);
  annuler_ = Nomme(new TQLbsSkinButton(boutons), "BtnAnnuler");
  annuler_->setText(Q(FicheSMS_Annuler));
  annuler_->setGeometry(344, 3, 70, 25);
  enregistrerEtEnvoyer_ = Nomme(new TQLbsSkinButton(boutons), "BtnEnregistrerEtEnvoyer");
  enregistrerEtEnvoyer_->setText(Q(EcrEditionEtEnvoiSMSEnregEtEnvoi));
  enregistrerEtEnvoyer_->setGeometry(420, 3, 150, 25);
  envoyer_ = Nomme(new TQLbsSkinButton(boutons), "BtnEnvoyer");
  envoyer_->setText(Q(EcrEditionEtEnvoiSMSEnvoyer));
  envoyer_->setGeometry(576, 3, 80, 25);
  colonne->addWidget(boutons);

  // The index is the kind of recipient, 0 for teachers and 1 for students, and InsererNom relies
  // on this match when it picks an entry.
  for (int32_t g : {0, 1}) rubriques_[g].Configurer(g, 0, 1);

  // Closes with reject even when the button reads "Fermer", so OuvrirFicheSMS then returns false
  // whatever was sent before.
  connect(annuler_, &QAbstractButton::clicked, this, [this] { reject(); });
  connect(envoyer_, &QAbstractButton::clicked, this, [this] { CliquerEnvoi(false); });
  connect(enregistrerEtEnvoyer_, &QAbstractButton::clicked, this, [this] { CliquerEnvoi(true); });
  connect(ajoutNom_, &QAbstractButton::clicked, this, [this] { InsererNom(); });
  connect(memo_, &QPlainTextEdit::textChanged, this, [this] { TexteModifie(); });
  // The table takes the selection first, because AfficherSelection and AfficherComptes read the
  // model from it and not from the list.
  modeles_->SurSelection = [this] {
    table_.NumeroSelection = ModeleSelectionne();
    table_.GenreSelection = TSMSType::Genre(table_.NumeroSelection);
    AfficherSelection();
    AfficherComptes();
  };
  // Both values are captured by copy since the call runs later, and the form is the context
  // object, so Qt drops the call if the form is destroyed in between.
  modeles_->SurLibelle = [this](uint32_t modele, bool cree) {
    // The list is rebuilt after the entry: not from inside the list's own edit.
    QMetaObject::invokeMethod(this, [this, modele, cree] { LibelleModifie(modele, cree); }, Qt::QueuedConnection);
  };
  modeles_->SurSuppression = [this] { SupprimerSelection(); };
  // The foot buttons have fixed positions and the last one ends at 576 + 80 = 656, so this width
  // must keep room for that plus the layout's margins.
  SetClientSize(680, 460);
}

TFicheEditionEtEnvoiSMS::~TFicheEditionEtEnvoiSMS() = default;

// The merge is only pointed to and must outlive the form; OuvrirFicheSMS meets this by running
// modally on its caller's object.
void TFicheEditionEtEnvoiSMS::DefinirPublipostage(TInfosPublipostage* infos) {
  infos_ = infos;
  bloc_ = portee_ = 0;
  const auto* liste = dynamic_cast<TInfosPublipostageVTListe*>(infos);
  // The chooser needs the data that only the list merge gives here, and appears when there is
  // something to choose: one block with two scopes shows it, one block with one scope does not.
  if (infos && liste && (infos->NombreBlocs() > 1 || infos->NombrePortees(0) > 1)) {
    choix_ = new TFrameChoixDestinataires(conteneur_);
    conteneur_->layout()->addWidget(choix_);
    choix_->Mode = ModeChoixDestinataires(liste->Donnees());
    choix_->Initialiser(&liste->Donnees(), false, [this] { ChoixDestinatairesModifie(); });
    conteneur_->show();
  }
  if (infos) {
    // The kinds are set before Rafraichir fills the table, so the first model selected is one the
    // merge can address.
    table_.AppliquerGenres(infos->GenresAutorises());
    // Such a merge keeps the form open after a sending, so the button closes the form and no
    // longer cancels anything.
    if (infos->MultiDestinataire) annuler_->setText(Q(FicheSMS_Fermer));
  }
  Rafraichir(true);
}

// Choice 3 addresses the second block (index 1) and the other choices the first. Without a chooser
// both indexes keep the 0 given by DefinirPublipostage, and only the counts are redone.
void TFicheEditionEtEnvoiSMS::ChoixDestinatairesModifie() {
  if (choix_) {
    bloc_ = choix_->Choix() == 3 ? 1 : 0;
    portee_ = PorteeDeChoix(choix_->Choix());
  }
  AfficherComptes();
}

uint32_t TFicheEditionEtEnvoiSMS::ModeleSelectionne() const { return modeles_->ModeleSelectionne(); }

// Also rewrites the counter, shown models over all models, for example "3 / 10"; filling the list
// without passing here would leave the old figures.
void TFicheEditionEtEnvoiSMS::RemplirListe() {
  modeles_->Remplir();
  compteur_->setText(QStringLiteral("%1 / %2").arg(table_.NombreModelesAffiches()).arg(table_.NombreModeles()));
}

// Reloads the table while keeping the selection. Unless it is the first fill, the selection is
// read back from the list before anything is refilled, so a caller that wants another model must
// select it in the list first.
void TFicheEditionEtEnvoiSMS::Rafraichir(bool premier) {
  if (!premier) {
    table_.NumeroSelection = ModeleSelectionne();
    table_.GenreSelection = TSMSType::Genre(table_.NumeroSelection);
  }
  table_.Remplir();
  if (premier) table_.SelectionnerPremier();
  RemplirListe();
  modeles_->SelectionnerModeles({table_.NumeroSelection});
  // A model that is no longer in the refilled table is dropped, and AfficherSelection then hides
  // the right-hand side.
  if (!table_.PositionDe(table_.NumeroSelection)) table_.NumeroSelection = 0;
  AfficherSelection();
  AfficherComptes();
}

void TFicheEditionEtEnvoiSMS::AfficherSelection() {
  const uint32_t modele = table_.NumeroSelection;
  TypeSMSTypeXi m{};
  // Zero or a model that can no longer be read both count as no selection.
  const bool selection = modele && TSMSType::Lire(modele, m);
  surSelection_->setVisible(selection);
  // This exit skips TexteModifie and so the counts, which is why callers run AfficherComptes
  // themselves afterwards.
  if (!selection) return;
  titreEdition_->setText(Q(Format(EcrAffSMSEditionTitre.Texte(), {m.Libelle.Texte()})));
  {
    // Without the blocker the loading would already trigger TexteModifie; it is called once at the
    // end, when the button is up to date too.
    const QSignalBlocker b(memo_);
    memo_->setPlainText(Q(m.Texte.Texte()));
  }
  const int32_t genre = m.GenreDestinataire;
  // InsererNom reads the kind back from this property.
  ajoutNom_->setProperty("tag", genre);
  ajoutNom_->setText(Q(genre == 0 ? EcrAffSMSAjoutNomEnseignant : EcrAffSMSAjoutNomEtudiant));
  TexteModifie();
}

// Recomputes the recipients for the selected model, shows their counts and enables the send
// buttons. It is more than display: Envoyer uses the recipients this leaves in the merge. It runs
// at each change of text, selection or choice of recipients.
void TFicheEditionEtEnvoiSMS::AfficherComptes() {
  const uint32_t modele = table_.NumeroSelection;
  const bool visible = modele && infos_;
  panelInfosDest_->setVisible(visible);
  int32_t avecSMS = 0;
  if (visible) {
    const int32_t genre = TSMSType::Genre(modele);
    // The merge is cleared before the model is set, so that going from a teachers' model to a
    // students' one does not leave the earlier model in place.
    infos_->EffacerModeles();
    infos_->ModifierModele(genre, int32_t(modele));
    infos_->ModifierCategorie(genre, 0);
    const int32_t nombre = infos_->CalculerDestinataires(bloc_, portee_);
    avecSMS = infos_->NombreDestinatairesSMS();
    const std::string nom = TexteGenreSMS(genre);
    nbDestinataires_->setText(Q(Format(EcrEditionEtEnvoiSMSNbConcernes.Texte(), {nom, nombre})));
    // With 12 people concerned of whom 9 can get an SMS, this line says 3 and the next says 9.
    nbSansSMS_->setText(Q(Format(EcrEditionEtEnvoiSMSNbSansSMS.Texte(), {nom, nombre - avecSMS})));
    nbSMS_->setText(Q(Format(EcrEditionEtEnvoiSMSNbSMSEnvoyes.Texte(), {avecSMS})));
  }
  // Without a model or a merge avecSMS is still 0, so both buttons are disabled.
  const bool actif = modele && avecSMS > 0 && !memo_->toPlainText().isEmpty() && DroitLettresEtSMSTypes();
  envoyer_->setEnabled(actif);
  enregistrerEtEnvoyer_->setEnabled(actif);
}

void TFicheEditionEtEnvoiSMS::TexteModifie() {
  bool trop = false;
  infosSMS_->setText(Q(InfosCaracteres(memo_->toPlainText().toStdString(), trop)));
  // Black is set explicitly because the style stays on the label from one call to the next.
  infosSMS_->setStyleSheet(trop ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
  AfficherComptes();
}

void TFicheEditionEtEnvoiSMS::InsererNom() {
  const int32_t genre = ajoutNom_->property("tag").toInt();
  // The kind indexes rubriques_, which has two entries, so another value must stop here.
  if (genre != 0 && genre != 1) return;
  // The insertion raises textChanged, so the characters left and the counts follow without a call
  // here.
  memo_->insertPlainText(Q(BaliseNomSMS(rubriques_[genre], genre)));
  memo_->setFocus();
}

void TFicheEditionEtEnvoiSMS::CliquerEnvoi(bool enregistrer) {
  // The recipients are recomputed from the chooser's present state, since Envoyer takes them as it
  // finds them.
  ChoixDestinatairesModifie();
  const uint32_t modele = table_.NumeroSelection;
  // The model keeps the new text even when the gateway then refuses.
  if (enregistrer && modele) TSMSType::ModifierTexte(modele, memo_->toPlainText().toStdString());
  // Envoyer comes first in the condition so that it runs in every case. The form stays open when
  // it returns false, as after a refusal or a No, and when the merge allows several sendings.
  if (Envoyer() && infos_ && !infos_->MultiDestinataire) accept();
}

namespace {

// "« text »" with non-breaking blanks: a line of the box is never broken
// between a guillemet and what it quotes.
std::string EntreGuillemets(const std::string& texte) { return "«\u00A0" + texte + "\u00A0»"; }

}  // namespace

// Nothing leaves before lot.Envoyer(). A missing RNE, an empty list of recipients or a No returns
// false earlier, while unreadable numbers only give a warning and the others can still be served.
bool TFicheEditionEtEnvoiSMS::Envoyer() {
  if (NumeroRNEEtablissement().empty()) {
    AfficherBoiteDeDialogue(true, EcrEditionEtEnvoiSMSNoRNENonRenseigne.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                            GB_Alerte);
    return false;
  }
  if (!infos_ || infos_->NombreDestinataires() == 0) return false;
  // A number given but not readable is no "no mobile": the planner is told
  // whose and why, so as to correct it.
  std::string illisibles;
  for (int32_t i = 0; i < infos_->NombreDestinataires(); ++i) {
    TDestinataire* d = infos_->Destinataire(i);
    // People who do not accept SMS are passed over, as correcting their number would change
    // nothing for this sending.
    if (!d || !d->AccepteSMS()) continue;
    const std::string raison = RaisonNumeroPortableIllisible(d->IndicatifPortable(), d->NumeroPortable());
    // Each person takes one line with name, prefix and number between guillemets, then the reason;
    // without a prefix the number stands alone, with no leading blank.
    if (!raison.empty())
      illisibles += "\r\n\t" + d->Nom() + " : " + EntreGuillemets(d->IndicatifPortable() +
                                                           (d->IndicatifPortable().empty() ? "" : " ") +
                                                           d->NumeroPortable()) +
                    ", " + raison;
  }
  if (!illisibles.empty())
    AfficherBoiteDeDialogue(true, SupEditionEtEnvoiSMSNumerosIllisibles.Texte() + illisibles, "", false, 0, 0, 0,
                            nullptr, BD_OK, GB_Alerte);
  // Tested after the warning, so that when every number is unreadable the planner has still been
  // told why nothing leaves.
  if (infos_->NombreDestinatairesSMS() == 0) return false;
  std::string question = Format(SupEditionEtEnvoiSMSConfirmerEnvoi.Texte(), {infos_->NombreDestinatairesSMS()});
  // What the gateway's encoding cannot carry is said before anything leaves.
  std::vector<TRemplacementSMS> remplaces;
  // Only the list of replacements is wanted here; the lot below is given the editor's text as
  // typed.
  TexteSMSTransmissible(memo_->toPlainText().toStdString(), &remplaces);
  if (!remplaces.empty()) {
    std::string liste;
    for (const TRemplacementSMS& r : remplaces)
      liste += (liste.empty() ? "" : ", ") + EntreGuillemets(r.caractere) + "\u00A0→ " + EntreGuillemets(r.par);
    question += "\r\n\r\n" + Format(SupEditionEtEnvoiSMSCaracteresRemplaces_S.Texte(), {liste});
  }
  // SMS that leave cannot be called back, and they are paid for: No is the
  // default answer.
  if (AfficherBoiteDeDialogue(true, question, "", false, 0, 0, 0, nullptr, BD_Oui | BD_Non | BD_DefautRefus,
                              GB_Confirmation) != BD_ReponseOui)
    return false;
  // The text comes from the editor and not from the model, so the plain send button sends unsaved
  // changes without storing them.
  TEnvoiSMS_VT lot(memo_->toPlainText().toStdString());
  lot.Vider();
  for (int32_t i = 0; i < infos_->NombreDestinataires(); ++i)
    if (TDestinataire* d = infos_->Destinataire(i); d && d->PeutRecevoirSMS()) lot.AjouterDestinataire(*d);
  const bool ok = lot.Envoyer();
  if (!ok) {
    // The requests the gateway took before the one that failed have left and
    // stay archived: the planner is told they went, so as not to send them
    // again believing nothing left.
    const auto partis = std::count_if(lot.Lignes().begin(), lot.Lignes().end(), [](const TypeLigneSMS& l) {
      // A line counts as gone when it has an identifier and a number other than 0 can be drawn
      // from it.
      return !l.Identifiant.empty() && TSMSEnvoye::NumeroDeIdentifiant(l.Identifiant) != 0;
    });
    if (partis > 0) {
      // The two figures are positional, gone first and total second: 20 gone out of 50 reads "20
      // SMS sur 50".
      const std::string texte = Format(SupEditionEtEnvoiSMSEnvoiInterrompu_DD.Texte(), {int32_t(partis), lot.Nombre()});
      AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
    }
  }
  if (ok) {
    const int32_t envoyes = lot.NombreEnvoyes();
    // Only exactly 1 takes the singular sentence; any other count goes through the plural format.
    const std::string texte = envoyes == 1 ? SupEditionEtEnvoiSMS1EnvoisCorrect.Texte()
                                           : Format(SupEditionEtEnvoiSMSNbEnvoisCorrects.Texte(), {envoyes});
    AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr, BD_OK, GB_Information);
  }
  return ok;
}

// A created model has to be in the list and selected there before Rafraichir(false), which reads
// the selection back from the list; otherwise the model selected before would return. A renamed
// one only needs the refresh.
void TFicheEditionEtEnvoiSMS::LibelleModifie(uint32_t modele, bool cree) {
  if (cree) {
    table_.NumeroSelection = modele;
    table_.GenreSelection = TSMSType::Genre(modele);
    table_.Remplir();
    RemplirListe();
    modeles_->SelectionnerModeles({modele});
  }
  Rafraichir(false);
}

void TFicheEditionEtEnvoiSMS::SupprimerSelection() {
  const uint32_t modele = ModeleSelectionne();
  if (!modele || !DroitLettresEtSMSTypes()) return;
  // Refused, the model may be gone all the same: the list shows the base.
  if (table_.SupprimerAvecConfirmation(table_.GenreDe(modele), modele) != TIssueSuppressionSMS::Abandonnee) {
    // The list's selection is emptied before Rafraichir(false), which would otherwise read the
    // deleted model's number back from it.
    modeles_->SelectionnerModeles({});
    table_.NumeroSelection = 0;
    Rafraichir(false);
  }
}

// True needs one complete sending on a merge that does not allow several; with MultiDestinataire
// the form's sending code never accepts, so the result is false even if SMS left.
bool OuvrirFicheSMS(TInfosPublipostage& infos) {
  TFicheEditionEtEnvoiSMS fiche(QApplication::activeWindow());
  fiche.DefinirPublipostage(&infos);
  return fiche.exec() == QDialog::Accepted;
}

void OuvrirSMSFicheCours() {
  TInfosPublipostageVTCours infos;
  const TypeFicheCours& fiche = FicheCours();
  TCardinalDynArray cours;
  for (uint32_t i = 0; i < fiche.Cours.Nombre; ++i) cours.push_back(fiche.Cours.Bloc[i]);
  // Courses and flags are set before Preparer, whose result decides whether there is anybody to
  // write to.
  infos.ModifierCours(cours);
  infos.EstSMS = true;
  infos.MultiDestinataire = true;
  // Zero and negative results are treated alike: a box is shown and the form does not open.
  if (infos.Preparer() <= 0) {
    AfficherBoiteDeDialogue(true, EcrPublipostageSMSAucunDestinataire.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                            GB_Information);
    return;
  }
  OuvrirFicheSMS(infos);
}

}  // namespace vt
