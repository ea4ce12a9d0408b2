#include "printing/dialogs/EnTeteEmail.h"

#include <QActionGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "printing/product/rules/GenresImpression.h"
#include "printing/rules/TextesImpression.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace enteteemail {

std::string LibelleDestinataire(uint8_t genre) {
  switch (genre) {
    case kDestinataireEleve: return ImpressionEtudiants.Texte();
    case kDestinataireProfesseur: return ImpressionEnseignants.Texte();
    case kDestinataireResponsableSalle: return FrameImpressionEnTeteEmail_RS_ResponsablesSalle.Texte();
    case kDestinataireAutre: return EcrImpressionEmploiAutres.Texte();
    default: return {};
  }
}

void AjouterBalises(TOptionsEmail& options, uint8_t genreListe) {
  auto ajouter = [&](std::initializer_list<uint8_t> genres, uint8_t famille, uint8_t type) {
    for (uint8_t g : genres)
      if (!options.Balises(g).ContientBalise(famille, type)) options.Balises(g).Ajouter(famille, type);
  };
  switch (genreListe) {
    case kListeProfesseurs: ajouter({kDestinataireAutre}, 0, 22); break;
    case kListeClasses: ajouter({kDestinataireEleve, kDestinataireProfesseur, kDestinataireAutre}, 2, 23); break;
    case kListeEleves: ajouter({kDestinataireAutre}, 5, 21); break;
    case kListeSalles: ajouter({kDestinataireResponsableSalle, kDestinataireAutre}, 3, 24); break;
    default: break;
  }
}

uint8_t DestinataireCourant(const TOptionsEmail& options, const std::string& texteCombo) {
  if (options.NombreDestinatairesPossibles() == 1) {
    for (int g = 3; g >= 0; --g)
      if ((options.DestinatairesPossibles >> g) & 1) return uint8_t(g);
  }
  if (options.NombreDestinatairesPossibles() == 0) return kDestinataireProfesseur;
  for (uint8_t g : {kDestinataireEleve, kDestinataireProfesseur, kDestinataireAutre, kDestinataireResponsableSalle})
    if (texteCombo == LibelleDestinataire(g)) return g;
  return kDestinataireProfesseur;
}

std::string LibelleInsertion(const TImpBaliseListe& balises) {
  if (balises.Dernier() != 0) return {};
  if (balises.ContientBalise(2, 23)) return FrameImpressionEnTeteEmail_RS_InsererPromotion.Texte();
  if (balises.ContientBalise(5, 21)) return FrameImpressionEnTeteEmail_RS_InsererEtudiant.Texte();
  if (balises.ContientBalise(0, 22)) return FrameImpressionEnTeteEmail_RS_InsererEnseignant.Texte();
  if (balises.ContientBalise(3, 24)) return FrameImpressionEnTeteEmail_RS_InsererSalle.Texte();
  return FrameImpressionEnTeteEmail_RS_Inserer.Texte();
}

}  // namespace enteteemail

TFrameImpEnTeteEmail::TFrameImpEnTeteEmail(QWidget* parent) : TQLSkinFrame(parent) {
  auto* fond = new QVBoxLayout(this);
  fond->setContentsMargins(0, 0, 0, 0);
  boite_ = new QGroupBox(this);
  boite_->setObjectName("GBEnteteEmail");
  fond->addWidget(boite_);
  auto* pile = new QVBoxLayout(boite_);
  panelDestinataires_ = new QWidget(boite_);
  panelDestinataires_->setObjectName("PanelDestinataires");
  auto* ligne = new QHBoxLayout(panelDestinataires_);
  ligne->setContentsMargins(0, 0, 0, 0);
  ligne->setSpacing(10);
  libelleDestinataire_ = new QLabel(panelDestinataires_);
  libelleDestinataire_->setObjectName("LabelChoixDestinataire");
  combo_ = new QComboBox(panelDestinataires_);
  combo_->setObjectName("ComboBoxDestinataire");
  ligne->addWidget(libelleDestinataire_);
  ligne->addWidget(combo_);
  ligne->addStretch(1);
  pile->addWidget(panelDestinataires_);
  auto* ligneObjet = new QHBoxLayout;
  inserer_ = new QPushButton(boite_);
  inserer_->setObjectName("ButtonInserer");
  // The memos keep the focus the tag goes in at.
  inserer_->setFocusPolicy(Qt::NoFocus);
  inserer_->setEnabled(false);
  inserer_->installEventFilter(this);
  libelleObjet_ = new QLabel(boite_);
  libelleObjet_->setObjectName("LabelEMailObjet");
  ligneObjet->addWidget(libelleObjet_);
  ligneObjet->addStretch(1);
  ligneObjet->addWidget(inserer_);
  pile->addLayout(ligneObjet);
  objet_ = new QPlainTextEdit(boite_);
  objet_->setObjectName("MemoEMailObjet");
  objet_->setLineWrapMode(QPlainTextEdit::NoWrap);
  objet_->setFixedHeight(28);
  contenu_ = new QPlainTextEdit(boite_);
  contenu_->setObjectName("MemoEMailContenu");
  contenu_->setLineWrapMode(QPlainTextEdit::NoWrap);
  for (QPlainTextEdit* m : {objet_, contenu_}) m->installEventFilter(this);
  pile->addWidget(objet_);
  pile->addWidget(contenu_, 1);
  menu_ = new QMenu(this);
  menu_->setObjectName("PopUpInserer");

  connect(combo_, &QComboBox::activated, this, [this](int i) {
    Onglet = i;
    AfficherTextes();
  });
  connect(objet_, &QPlainTextEdit::textChanged, this, [this] {
    // A subject holds at most 250 characters.
    if (objet_->toPlainText().size() > 250) {
      QString t = objet_->toPlainText().left(250);
      objet_->setPlainText(t);
      return;
    }
    if (affichage_ || !options_) return;
    const uint8_t g = TypeDestinataireCourant();
    const auto& t = options_->Textes(g);
    options_->FixerTextes(g, objet_->toPlainText().toStdString(), t.Contenu, t.Titre);
  });
  connect(contenu_, &QPlainTextEdit::textChanged, this, [this] {
    if (affichage_ || !options_) return;
    const uint8_t g = TypeDestinataireCourant();
    const auto& t = options_->Textes(g);
    options_->FixerTextes(g, t.Objet, contenu_->toPlainText().toStdString(), t.Titre);
  });
}

void TFrameImpEnTeteEmail::Charger(const TProprietes& p) {
  TypeValeurProp v;
  if (p.Chercher("FrameEnTeteEmail.Onglet", v)) Onglet = ValeurPropVersInteger(v);
}

void TFrameImpEnTeteEmail::Sauver(TProprietes& p) const {
  p.DefinirValeur("FrameEnTeteEmail", ValeurPropDepuisProprietes(new TProprietes()));
  p.DefinirValeur("FrameEnTeteEmail.Onglet", ValeurPropDepuisInteger(Onglet));
}

void TFrameImpEnTeteEmail::Initialiser(TOptionsEmail& options, uint8_t genreImpression) {
  InitialiserGenre(options, TConvertisseurGenreImp::GenreListeDImpression(genreImpression));
}

void TFrameImpEnTeteEmail::InitialiserGenre(TOptionsEmail& options, uint8_t genreListe) {
  options_ = &options;
  libelleDestinataire_->setText(Q(FrameImpressionEnTeteEmail_RS_Destinataires));
  libelleObjet_->setText(Q(FrameImpressionEnTeteEmail_RS_Objet) + " :");
  boite_->setTitle(" " + Q(FrameImpressionEnTeteEmail_RS_EnTete) + " ");
  if (options.NombreDestinatairesPossibles() != 1) {
    combo_->clear();
    for (uint8_t g = 0; g < 4; ++g)
      if ((options.DestinatairesPossibles >> g) & 1) combo_->addItem(Q(enteteemail::LibelleDestinataire(g)));
    combo_->setCurrentIndex(Onglet >= 0 && Onglet < combo_->count() ? Onglet : 0);
    panelDestinataires_->setVisible(true);
  } else {
    panelDestinataires_->setVisible(false);
    panelDestinataires_->setFixedHeight(0);
  }
  enteteemail::AjouterBalises(options, genreListe);
  AfficherTextes();
}

uint8_t TFrameImpEnTeteEmail::TypeDestinataireCourant() const {
  if (!options_) return kDestinataireProfesseur;
  return enteteemail::DestinataireCourant(*options_, combo_->currentText().toStdString());
}

void TFrameImpEnTeteEmail::AfficherTextes() {
  if (!options_) return;
  const uint8_t g = TypeDestinataireCourant();
  affichage_ = true;
  objet_->setPlainText(Q(options_->Textes(g).Objet));
  contenu_->setPlainText(Q(options_->Textes(g).Contenu));
  affichage_ = false;
  const TImpBaliseListe& balises = options_->Balises(g);
  inserer_->setVisible(balises.Dernier() >= 0);
  const std::string libelle = enteteemail::LibelleInsertion(balises);
  if (balises.Dernier() >= 1) {
    inserer_->setText(Q(FrameImpressionEnTeteEmail_RS_Inserer));
    inserer_->setFixedWidth(70);
  } else if (balises.Dernier() == 0) {
    inserer_->setText(Q(libelle));
    inserer_->setMinimumWidth(0);
    inserer_->setMaximumWidth(QWIDGETSIZE_MAX);
  }
}

void TFrameImpEnTeteEmail::InsererBalise(const TImpBaliseListe& balises, int32_t i) {
  if (i < 0 || i > balises.Dernier()) return;
  QPlainTextEdit* memo = objet_->hasFocus() ? objet_ : contenu_->hasFocus() ? contenu_ : nullptr;
  if (!memo) return;
  memo->insertPlainText(Q(balises.TexteBalise(i)));
}

void TFrameImpEnTeteEmail::CliquerInserer() {
  if (!options_) return;
  const TImpBaliseListe& balises = options_->Balises(TypeDestinataireCourant());
  if (balises.Dernier() < 1) {
    InsererBalise(balises, 0);
    return;
  }
  menu_->clear();
  auto* groupe = new QActionGroup(menu_);
  for (int32_t i = 0; i <= balises.Dernier(); ++i) {
    QAction* a = menu_->addAction(Q(balises.Description(i)));
    a->setCheckable(true);
    a->setActionGroup(groupe);
    connect(a, &QAction::triggered, this, [this, i] {
      if (options_) InsererBalise(options_->Balises(TypeDestinataireCourant()), i);
    });
  }
  menu_->popup(inserer_->mapToGlobal(QPoint(0, inserer_->height() + 5)));
}

bool TFrameImpEnTeteEmail::eventFilter(QObject* objet, QEvent* e) {
  if ((objet == objet_ || objet == contenu_) && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
    if (e->type() == QEvent::FocusIn || static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
      inserer_->setEnabled(e->type() == QEvent::FocusIn);
  } else if (objet == inserer_ && e->type() == QEvent::MouseButtonRelease && inserer_->isEnabled() &&
             static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    CliquerInserer();
    return true;
  }
  return TQLSkinFrame::eventFilter(objet, e);
}

}  // namespace vt
