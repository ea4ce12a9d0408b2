/*
 * Builds the controls that decide when an automatic exchange runs, with helpers for its windows:
 * footer buttons, sizing, file choice, hour texts and wait screen. Settings enter through Charger
 * and leave through the getters, the widgets being the only place they are held in between. After
 * a load or a click on the activation box, MettreAJourActivation greys what does not apply and
 * passes the state on through SurActivation. The hour travels as the text of its field in both
 * directions, so it is kept to the minute.
 */
#include "exchange/windows/DeclenchementEchange.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "foundation/services/Progression.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/DialogueFichiers.h"
#include "ui/toolkit/forms/FichePatience.h"
#include "ui/toolkit/forms/FormeArrondie.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

TDeclenchementEchange::TDeclenchementEchange(QWidget* parent, const TTextesDeclenchement& textes) : QWidget(parent) {
  auto* pile = new QVBoxLayout(this);
  pile->setContentsMargins(0, 0, 0, 0);
  CheckBoxActiver = new QCheckBox(textes.activer, this);
  CheckBoxActiver->setObjectName("CheckBoxActiver");
  pile->addWidget(CheckBoxActiver);
  groupe_ = new QButtonGroup(this);
  // Takes the member pointer by reference to fill it. The shared group makes the four triggers
  // exclude one another, and the order of the calls is their order on screen.
  auto radio = [&](QRadioButton*& r, const QString& texte, const char* nom) {
    r = new QRadioButton(texte, this);
    r->setObjectName(nom);
    groupe_->addButton(r);
    pile->addWidget(r);
  };
  radio(RadioFermeture, textes.fermeture, "RadioFermeture");
  radio(RadioSave, textes.enregistrement, "RadioSave");
  radio(RadioHeureFixe, textes.heureFixe, "RadioHeureFixe");
  PanelHeureExport = new QLineEdit(this);
  PanelHeureExport->setObjectName("PanelHeureExport");
  pile->addWidget(PanelHeureExport);
  radio(RadioIntervalleHeures, textes.intervalle, "RadioIntervalleHeures");
  CBFrequence = new QComboBox(this);
  CBFrequence->setObjectName("CBFrequence");
  pile->addWidget(CBFrequence);
  // Only the triggers on closing and on saving are offered; the interval
  // list stays empty while hidden.
  for (QWidget* w : {static_cast<QWidget*>(RadioHeureFixe), static_cast<QWidget*>(PanelHeureExport),
                     static_cast<QWidget*>(RadioIntervalleHeures), static_cast<QWidget*>(CBFrequence)})
    w->setVisible(false);
  // QCheckBox::clicked is emitted for the user's clicks, not for setChecked, so code that changes
  // a box or a trigger must call MettreAJourActivation itself, as Charger does.
  connect(CheckBoxActiver, &QCheckBox::clicked, this, [this] { MettreAJourActivation(); });
  connect(RadioHeureFixe, &QRadioButton::clicked, this, [this] { MettreAJourActivation(); });
  connect(RadioIntervalleHeures, &QRadioButton::clicked, this, [this] { MettreAJourActivation(); });
}

void TDeclenchementEchange::Charger(bool actif, TypeFrequenceImportExport frequence, TDateTime heure,
                                    int32_t intervalle) {
  CheckBoxActiver->setChecked(actif);
  // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
  // while the four are cleared. Otherwise the previous trigger would survive a frequency that no
  // case below handles.
  groupe_->setExclusive(false);
  for (QRadioButton* r : {RadioFermeture, RadioSave, RadioHeureFixe, RadioIntervalleHeures}) r->setChecked(false);
  groupe_->setExclusive(true);
  switch (frequence) {
    case FE_Fermeture: RadioFermeture->setChecked(true); break;
    case FE_Enregistrement: RadioSave->setChecked(true); break;
    case FE_HeureFixe: RadioHeureFixe->setChecked(true); break;
    case FE_IntervalleRegulier: RadioIntervalleHeures->setChecked(true); break;
  }
  PanelHeureExport->setText(TexteHeure(heure));
  // Item 0 stands for an interval of 2, so 5 selects item 3 if the list has it. An interval beyond
  // the list selects nothing.
  CBFrequence->setCurrentIndex(intervalle - 2 < CBFrequence->count() ? intervalle - 2 : -1);
  // While inactive, a hidden trigger gives way to closing: FE_HeureFixe loaded with actif false
  // reads back as FE_Fermeture. While active, the hidden trigger stays checked and Frequence()
  // returns it.
  if (!actif && !RadioFermeture->isChecked() && !RadioSave->isChecked()) RadioFermeture->setChecked(true);
  MettreAJourActivation();
}

void TDeclenchementEchange::MettreAJourActivation() {
  const bool actif = CheckBoxActiver->isChecked();
  for (QRadioButton* r : {RadioFermeture, RadioSave, RadioHeureFixe, RadioIntervalleHeures}) r->setEnabled(actif);
  PanelHeureExport->setEnabled(actif && RadioHeureFixe->isChecked());
  CBFrequence->setEnabled(actif && RadioIntervalleHeures->isChecked());
  // Called last, when the controls above are already up to date, and on every pass even if the box
  // has not changed, so a handler must bear being repeated.
  if (SurActivation) SurActivation(actif);
}

bool TDeclenchementEchange::Actif() const { return CheckBoxActiver->isChecked(); }

TypeFrequenceImportExport TDeclenchementEchange::Frequence() const {
  if (RadioFermeture->isChecked()) return FE_Fermeture;
  if (RadioSave->isChecked()) return FE_Enregistrement;
  if (RadioHeureFixe->isChecked()) return FE_HeureFixe;
  if (RadioIntervalleHeures->isChecked()) return FE_IntervalleRegulier;
  return FE_Fermeture;
}

TDateTime TDeclenchementEchange::Heure() const { return HeureDepuisTexte(PanelHeureExport->text()); }

int32_t TDeclenchementEchange::Intervalle() const { return CBFrequence->currentIndex() + 2; }

void PiedValiderFermer(TQLSkinFormArrondie& fiche, QBoxLayout* pile, TQLbsSkinButton*& valider,
                       TQLbsSkinButton*& fermer, const QString& texteValider, const QString& texteFermer,
                       const std::function<void()>& surValider) {
  pile->addLayout(LigneBoutonsSkinnes(fiche.Client(), {{valider, texteValider, "BtnValider"},
                                                       {fermer, texteFermer, "BtnFermer"}}));
  // The connections come after the button row because that call fills the two pointers. surValider
  // is copied into its connection, so the caller may pass a temporary.
  QObject::connect(valider, &QAbstractButton::clicked, &fiche, surValider);
  QObject::connect(fermer, &QAbstractButton::clicked, &fiche, [&fiche] { fiche.reject(); });
}

void DonnerPlaceAuContenu(TQLSkinFormArrondie& fiche, QSize minimum) {
  QWidget* client = fiche.Client();
  if (!client || !client->layout()) return;
  // Only missing space is added. With a client area of 500 by 200 and a wish of 480 by 260, the
  // target is 500 by 260 and the window gains 60 in height; the frame around the client keeps its
  // thickness.
  const QSize voulue = client->layout()->sizeHint().expandedTo(minimum);
  if (client->width() < voulue.width() || client->height() < voulue.height())
    fiche.resize(fiche.size() + voulue.expandedTo(client->size()) - client->size());
}

QGroupBox* GroupeEchange(QWidget* parent, const QString& titre, const char* nom) {
  auto* g = new QGroupBox(" " + titre + " ", parent);
  g->setObjectName(nom);
  return g;
}

QPushButton* BoutonEchange(QWidget* parent, const QString& texte, const char* nom) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(nom);
  return b;
}

bool ChoisirFichierFormatEchange(bool enregistrer, const std::string& initial, const QString& libelle,
                                 const char* extension, std::string& choisi) {
  QString fichier = QString::fromStdString(initial);
  TOptionsDialogueFichiers o;
  o.Filtre = QString("%1 (*.%2)").arg(libelle, extension);
  o.Extension = extension;
  o.DossierInitial = QFileInfo(fichier).path() + "/";
  o.ConfirmerEcrasement = false;
  bool ok = false;
  if (enregistrer) {
    ok = DialogueEnregistrer(fichier, o, nullptr);
  } else {
    fichier = QFileDialog::getOpenFileName(nullptr, QString(), o.DossierInitial, o.Filtre);
    ok = !fichier.isEmpty();
  }
  // On cancel `choisi` keeps its former value, so the caller may pass the path it already holds.
  if (ok) choisi = fichier.toStdString();
  return ok;
}

QString TexteHeure(TDateTime heure) {
  double jour = 0;
  // Only the fraction of the day counts: 0.3125 * 1440 gives 450 minutes, "07:30". The modulo
  // handles a fraction just under 1, which rounds to 1440 and must read "00:00", not "24:00".
  const int32_t minutes = int32_t(std::lround(std::modf(double(heure), &jour) * 1440)) % 1440;
  return QString::asprintf("%02d:%02d", minutes / 60, minutes % 60);
}

TDateTime HeureDepuisTexte(const QString& texte) {
  const QStringList parties = texte.split(':');
  bool okH = false, okM = false;
  // value() gives an empty string for a missing part, so a text without a colon fails its
  // conversion instead of reading past the list. "7:05" gives 425 / 1440; "24:00" gives 0, the
  // same value as midnight.
  const int h = parties.value(0).toInt(&okH), m = parties.value(1).toInt(&okM);
  if (parties.size() != 2 || !okH || !okM || h < 0 || h > 23 || m < 0 || m > 59) return 0;
  return TDateTime((h * 60 + m) / 1440.0);
}

void InstallerAttenteSkinnee(TAttenteEchange& attente) {
  // Shared by the three callbacks, which capture nothing and so do not depend on `attente` staying
  // alive. It is null outside Ouvrir and Fermer, when progress and closing do nothing.
  static IPtr<IProgression> ecran;
  attente.Ouvrir = [](const std::string& texte) {
    ecran = CreerPatienceSkinnee(texte, TQLPatienceOptions(QLPOChiffreProgression));
    ecran->Afficher();
  };
  attente.Progresser = [](int32_t fait, int32_t total) {
    if (!ecran) return;
    // The maximum is set before the value. Negative counts are brought to 0 before the unsigned
    // casts, where they would become huge; 250 done out of 200 shows as 200.
    ecran->SetValeurMax(uint32_t(std::max(total, 0)));
    ecran->SetValeur(uint32_t(std::clamp(fait, 0, std::max(total, 0))));
  };
  attente.Fermer = [] {
    if (!ecran) return;
    ecran->Masquer();
    ecran = IPtr<IProgression>();
  };
}

}  // namespace vt
