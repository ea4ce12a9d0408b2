#include "publishing/site/RepertoireDestination.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "base/parametres/ParametresConfiguration.h"
#include "base/users/Sessions.h"
#include "base/users/Utilisateurs.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "publishing/rules/DossierProvisoire.h"
#include "publishing/rules/DossierSite.h"
#include "services/contrats/ServiceVT_ParametresBase.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/DialogueFichiers.h"
#include "ui/toolkit/forms/SaisieDossier.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

QString DossierDe(const std::string& fichier) { return QFileInfo(QString::fromStdString(fichier)).absolutePath(); }

// A change of the configuration that fails leaves the dialog as it was.
void Silencieux(const std::function<void()>& appel) {
  try {
    appel();
  } catch (...) {
  }
}

}  // namespace

TypeChangementRacine ChangementRacine(const std::string& ancienneRacine, bool ancienneExiste,
                                      const std::string& nouvelleRacine) {
  if (!ancienneExiste) return TypeChangementRacine::Rien;
  const QString ancien = DossierDe(ancienneRacine), nouveau = DossierDe(nouvelleRacine);
  if (QString::compare(ancien, nouveau, Qt::CaseInsensitive) == 0)
    return QFileInfo(QString::fromStdString(ancienneRacine)).fileName() !=
                   QFileInfo(QString::fromStdString(nouvelleRacine)).fileName()
               ? TypeChangementRacine::Renommer
               : TypeChangementRacine::Rien;
  return SiteExiste(nouveau.toStdString()) ? TypeChangementRacine::Rien
                                                      : TypeChangementRacine::ProposerCopie;
}

TFicheRepertoireDestination::TDialogues& TFicheRepertoireDestination::Dialogues() {
  static TDialogues dialogues{
      [](const std::string& initial, std::string& choisi) {
        QString fichier = QString::fromStdString(initial);
        TOptionsDialogueFichiers o;
        o.Filtre = Q(EcrParametrePreferenceDossierHTMLFilter);
        o.Extension = Q(EcrParametrePreferenceDossierHTMLDefaultExt);
        o.Titre = Q(EcrParametrePreferenceDossierHTMLEnregistrerSous);
        o.TexteOK = Q(RepDestValider);
        o.DossierInitial = DossierDe(initial) + "/";
        o.ConfirmerEcrasement = false;
        if (!DialogueEnregistrer(fichier, o, QApplication::activeWindow())) return false;
        choisi = fichier.toStdString();
        return true;
      },
      [] {
        // The copy writes over the same-named files of the new folder: Return
        // by habit must leave them.
        return AfficherBoiteDeDialogue(true, EcrParametrePreferenceDossierHTMLVoulezVousCopier.Texte(),
                                       EcrRepDestTitre.Texte(), false, 0, 0, 0, nullptr,
                                       BD_Oui | BD_Non | BD_DefautRefus, GB_Confirmation) == BD_ReponseOui;
      },
      [](const std::string& racine) {
        try {
          ServiceParametresConfiguration()->ModifierFichierRacineHTML(racine);
        } catch (const std::exception& e) {
          return std::string(e.what());
        }
        return std::string();
      },
      [](bool suivi) { Silencieux([&] { ServiceParametresConfiguration()->ModifierSuiviModificationPageHTML(suivi); }); },
  };
  return dialogues;
}

TFicheRepertoireDestination::TFicheRepertoireDestination(const TNomFichierCompletHTML& fichier, QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(EcrRepDestTitre), ServicesApplicationToolkit().GetSkinData(1)),
      fichier_(fichier),
      racine_(fichier.Nom) {
  PreparerFicheDialogue(*this, "FicheRepertoireDestination");
  auto* pile = new QVBoxLayout(Client());
  auto* info1 = new QLabel(Q(EcrParametrePreferenceDossierHTMLInfoPath), Client());
  info1->setObjectName("LabelInfo1");
  pile->addWidget(info1);
  auto* ligne = new QHBoxLayout;
  editPath_ = new QLineEdit(Client());
  editPath_->setObjectName("EditPath");
  editPath_->setMinimumWidth(360);
  modifier_ = new TQLFlatBoutonImage(Client());
  modifier_->setObjectName("BtnModifier");
  modifier_->ChargerPNG("Btn3PointsPetit");
  modifier_->setFixedSize(modifier_->size());  // one state of its picture's strip, as loaded
  modifier_->OnClick = [this] { Modifier(); };
  connect(editPath_, &QLineEdit::editingFinished, this, [this] { DossierTape(); });
  ligne->addWidget(editPath_, 1);
  ligne->addWidget(modifier_);
  pile->addLayout(ligne);
  auto* ligneRacine = new QHBoxLayout;
  auto* info3 = new QLabel(Q(EcrParametrePreferenceHTMLFichierRacine), Client());
  info3->setObjectName("LabelInfo3");
  labelRacine_ = new QLabel(Client());
  labelRacine_->setObjectName("LabelRacine");
  ligneRacine->addWidget(info3);
  ligneRacine->addWidget(labelRacine_, 1);
  pile->addLayout(ligneRacine);
  auto* info2 = new QLabel(Q(EcrParametrePreferenceTitreHTMLActiveSuivi), Client());
  info2->setObjectName("LabelInfo2");
  pile->addWidget(info2);
  suivi_ = new TQLSkinCheckBox(Client());
  suivi_->setObjectName("CheckBoxSuiviModification");
  suivi_->SetCaption(Q(EcrParametrePreferenceHTMLActiveSuivi));
  suivi_->OnClick = [this](QObject*) {
    if (Dialogues().EnregistrerSuivi) Dialogues().EnregistrerSuivi(suivi_->Checked());
  };
  pile->addWidget(suivi_);
  pile->addLayout(LigneBoutonsSkinnes(Client(), {{fermer_, Q(RepDestFermer), "ButtonFermer"}}));
  connect(fermer_, &QAbstractButton::clicked, this, [this] { done(2); });
}

void TFicheRepertoireDestination::showEvent(QShowEvent* e) {
  // Only an administrator working on the base may move the site.
  const bool autorise = UtilisateurCourantEstAdministrateur() && ModeConnexion() != 2;
  for (QWidget* w : {static_cast<QWidget*>(modifier_), static_cast<QWidget*>(suivi_),
                     static_cast<QWidget*>(editPath_)})
    w->setEnabled(autorise);
  MettreAJourAffichage();
  TQLSkinFormArrondie::showEvent(e);
}

void TFicheRepertoireDestination::MettreAJourAffichage() {
  const QFileInfo racine(QString::fromStdString(racine_));
  editPath_->setText(QDir::toNativeSeparators(racine.absolutePath()));
  labelRacine_->setText(racine.fileName());
  const TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante());
  suivi_->SetCheckedSansNotification(configuration && configuration->SuiviModificationPageHTML());
}

void TFicheRepertoireDestination::Modifier() {
  TDossierProvisoire cree(DossierDe(racine_).toStdString());
  std::string choisi;
  const bool choix = Dialogues().ChoisirFichier && Dialogues().ChoisirFichier(racine_, choisi);
  // A folder made only to open the dialog in goes again when it was left,
  // with the parents made for it, and only while empty: nothing the user
  // put there is removed.
  cree.Retirer(choix ? DossierDe(choisi).toStdString() : std::string());
  if (choix) Appliquer(choisi);
}

void TFicheRepertoireDestination::DossierTape() {
  // The message box takes the focus from the field, which ends its entry
  // again: that second end is not another entry.
  if (dansSaisie_ || editPath_->text() == QDir::toNativeSeparators(DossierDe(racine_))) return;
  dansSaisie_ = true;
  std::string raison;
  const std::string dossier = DossierSaisi(editPath_->text().toStdString(), raison);
  if (dossier.empty()) {
    AfficherBoiteDeDialogue(true, raison, EcrRepDestTitre.Texte(), false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
    MettreAJourAffichage();
  } else {
    const std::string choisi = dossier + QFileInfo(QString::fromStdString(racine_)).fileName().toStdString();
    // By their paths: pages not yet written have no canonical path, which
    // QFileInfo would find equal.
    if (QDir::cleanPath(QFileInfo(QString::fromStdString(choisi)).absoluteFilePath()) ==
        QDir::cleanPath(QFileInfo(QString::fromStdString(racine_)).absoluteFilePath()))
      MettreAJourAffichage();
    else
      Appliquer(choisi);
  }
  dansSaisie_ = false;
}

void TFicheRepertoireDestination::Appliquer(const std::string& choisi) {
  const bool existe = QFileInfo::exists(QString::fromStdString(racine_));
  const TypeChangementRacine changement = ChangementRacine(racine_, existe, choisi);
  switch (changement) {
    case TypeChangementRacine::Renommer:
      // A page already there under the new name is not taken over: the site
      // would write its root page over the planner's file at the next
      // publication, the old root left behind.
      if (!QFile::rename(QString::fromStdString(racine_), QString::fromStdString(choisi))) {
        AfficherBoiteDeDialogue(true, Format(EcrRepDestRenommageImpossible_SS.Texte(), {racine_, choisi}),
                                EcrRepDestTitre.Texte(), false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
        return;
      }
      break;
    case TypeChangementRacine::ProposerCopie:
      if (Dialogues().ConfirmerCopie && Dialogues().ConfirmerCopie()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const std::vector<std::string> manques = CopierSite(racine_, choisi);
        QApplication::restoreOverrideCursor();
        // The new folder is taken all the same, as chosen; the planner is
        // told which pages it lacks rather than believing the site copied.
        if (!manques.empty()) {
          std::string liste;
          for (const std::string& m : manques) liste += "\n" + m;
          AfficherBoiteDeDialogue(true, EcrRepDestCopieIncomplete.Texte() + liste, EcrRepDestTitre.Texte(), false, 0,
                                  0, 0, nullptr, BD_OK, GB_Alerte);
        }
      }
      break;
    case TypeChangementRacine::Rien: break;
  }
  modifier_->setEnabled(false);
  const std::string refus = Dialogues().EnregistrerRacine ? Dialogues().EnregistrerRacine(choisi) : std::string();
  modifier_->setEnabled(true);
  if (!refus.empty()) {
    // The base keeps its root page: so do the disk and the dialog, and the
    // planner is told why.
    if (changement == TypeChangementRacine::Renommer)
      QFile::rename(QString::fromStdString(choisi), QString::fromStdString(racine_));
    AfficherBoiteDeDialogue(true, refus, EcrRepDestTitre.Texte(), false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
    MettreAJourAffichage();
    return;
  }
  racine_ = choisi;
  MettreAJourAffichage();
  SignalerModificationBase();
}

}  // namespace vt
