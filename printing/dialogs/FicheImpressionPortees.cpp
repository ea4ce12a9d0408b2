/*
 * Runs a modal print screen over one report shared by a printer target, a PDF target and a screen
 * target that yields pages as PNG. The constructor builds the controls and turns the scope counts
 * into the refusal that Ouvrir() checks before showing anything. Button clicks pass through one
 * wrapper, which closes the screen when the run answers true. A run calls Preparer() first, then
 * sets its own target on the report, then generates or sends the pages.
 */
#include "printing/dialogs/FicheImpressionPortees.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <optional>

#include "foundation/services/BoiteDeDialogue.h"
#include "printing/dialogs/ApercuImpression.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/rules/ExceptionsImpression.h"
#include "printing/rules/Unites.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/legacy/Registre.h"

namespace vt {

TFicheImpressionPortees::TFicheImpressionPortees(QWidget* parent, const QString& titre, std::vector<TPortee> portees,
                                                 int choix, const TLibelles& libelles, const char* placement)
    : QDialog(parent), cibleEcran_(rapport_), placement_(placement) {
  setWindowTitle(titre);
  {
    // The list takes ownership of both targets, so the plain pointers are read before the moves.
    auto pdf = std::make_unique<TCibleRapportPDF>(rapport_);
    auto imprimante = std::make_unique<TCibleRapportImprimante>(rapport_);
    ciblePDF_ = pdf.get();
    cibleImprimante_ = imprimante.get();
    cibles_.FixerCible(std::move(imprimante), kCibleImprimante);
    cibles_.FixerCible(std::move(pdf), kCiblePDF);
  }
  pile_ = new QVBoxLayout(this);
  // Stays true for an empty list of scopes too, which is then refused like a list of zero counts.
  bool rien = true;
  for (const TPortee& p : portees) {
    auto* bouton = new QRadioButton(QString("%1 (%2)").arg(p.libelle ? Q(*p.libelle) : QString()).arg(p.nombre), this);
    bouton->setEnabled(p.nombre > 0);
    pile_->addWidget(bouton);
    portees_.push_back(bouton);
    nombres_.push_back(p.nombre);
    rien = rien && p.nombre == 0;
  }
  // An index outside the list goes to the nearest end: with three scopes, -1 ticks the first and 7
  // the last. The empty list is excluded first because clamp needs its upper bound, here -1, not
  // to be below 0.
  if (!portees_.empty()) portees_[size_t(std::clamp(choix, 0, int(portees_.size()) - 1))]->setChecked(true);
  if (rien) MessageRefus = Q(SupImpressionAucuneDonneeAImprimer);
  auto texte = [](const TChaineRessource* t) { return t ? Q(*t) : QString(); };
  noirEtBlanc_ = new QCheckBox(texte(libelles.noirEtBlanc), this);
  pile_->addWidget(noirEtBlanc_);
  sortie_ = new TFrameImpGrilleCible(this);
  sortie_->Initialiser(cibles_, {}, {});
  sortie_->ActualiserCible();
  pile_->addWidget(sortie_);
  auto* boutons = new QDialogButtonBox(this);
  // Buttons of ActionRole emit neither accepted nor rejected, so these three close nothing by
  // themselves.
  apercu_ = boutons->addButton(texte(libelles.apercu), QDialogButtonBox::ActionRole);
  imprimer_ = boutons->addButton(texte(libelles.imprimer), QDialogButtonBox::ActionRole);
  pdf_ = boutons->addButton(texte(libelles.pdf), QDialogButtonBox::ActionRole);
  boutons->addButton(QDialogButtonBox::Close)->setText(texte(libelles.fermer));
  pile_->addWidget(boutons);
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A print failure meant for the user is shown and the screen stays open.
  auto lancer = [this](const std::function<bool()>& action) {
    // A false answer, such as cancelled print settings, leaves the screen open as well.
    try {
      if (action()) accept();
    } catch (const std::exception& e) {
      if (!TExceptionImpression::Traiter(e)) throw;
    }
  };
  connect(apercu_, &QPushButton::clicked, this, [this, lancer] { lancer([this] { return MontrerApercu(); }); });
  connect(imprimer_, &QPushButton::clicked, this, [this, lancer] { lancer([this] { return Imprimer(true); }); });
  connect(pdf_, &QPushButton::clicked, this, [this, lancer] { lancer([this] { return EcrirePDF(); }); });
  // Restores the size but not the position done() stores with it. The name is kept as a bare
  // pointer, so its text must outlive the screen.
  if (placement_)
    if (const std::optional<TPlacementFenetre> p = TRegistre().LirePlacement(placement_))
      resize(p->largeur, p->hauteur);
}

// Members die in reverse order of declaration, targets before rapport_, so the report must let go
// of its target first.
TFicheImpressionPortees::~TFicheImpressionPortees() { rapport_.FixerCible(nullptr, kCibleAucune); }

void TFicheImpressionPortees::AjouterControle(QWidget* controle, int etirement) {
  // Above the output frame and the buttons.
  pile_->insertWidget(pile_->indexOf(sortie_), controle, etirement);
}

// accept(), reject() and the window's close button all lead here, so the placement is stored
// whichever way the user leaves.
void TFicheImpressionPortees::done(int resultat) {
  if (placement_) TRegistre().EcrirePlacement(placement_, {x(), y(), width(), height(), false});
  QDialog::done(resultat);
}

bool TFicheImpressionPortees::Ouvrir() {
  if (!MessageRefus.isEmpty()) {
    AfficherBoiteDeDialogue(true, MessageRefus.toStdString(), "", false, 0, 0, 0, nullptr, BD_OK, GB_Information);
    return false;
  }
  exec();
  return true;
}

int TFicheImpressionPortees::PorteeCourante() const {
  for (size_t i = 0; i < portees_.size(); ++i)
    if (portees_[i]->isChecked()) return int(i);
  return 0;
}

std::vector<QByteArray> TFicheImpressionPortees::PagesApercu() {
  Preparer();
  rapport_.FixerCible(&cibleEcran_, kCibleAucune);
  std::vector<QByteArray> pages;
  try {
    rapport_.Generer();
    rapport_.LibererCanvas();
    // Pages are numbered from 1 and must be rendered before Liberer() gives up the run.
    for (int32_t i = 1; i <= rapport_.NombrePages(); ++i) pages.push_back(rapport_.PageEnPNG(i));
  } catch (...) {
    rapport_.Liberer();
    throw;
  }
  rapport_.Liberer();
  return pages;
}

bool TFicheImpressionPortees::MontrerApercu() {
  Preparer();
  // The pages are built for the output the preview's button sends them to:
  // the printer when the user may use no output the frame offers.
  const uint8_t genre = sortie_->CibleCourante ? sortie_->CibleCourante : kCibleImprimante;
  rapport_.FixerCible(cibles_.Cible(genre), genre);
  // Declared before the generation and the preview, so the run is released on an exception too,
  // and after the preview has been destroyed.
  struct Liberation {
    TRapport& r;
    ~Liberation() { r.Liberer(); }
  } liberation{rapport_};
  rapport_.Generer();
  TFicheApercuImp apercu(this);
  apercu.FixerRapport(rapport_);
  apercu.CibleCourante = genre;
  if (AvantApercu) AvantApercu(apercu);
  const bool sorti = apercu.exec() == QDialog::Accepted;
  // The page-range dialog may have changed the copies.
  sortie_->ActualiserCopies();
  return sorti;
}

bool TFicheImpressionPortees::Imprimer(bool reglages) {
  Preparer();
  rapport_.FixerCible(cibleImprimante_, kCibleImprimante);
  if (reglages) {
    // The dialog works on the target's own printer object, so the run uses the settings chosen
    // there.
    QPrintDialog dialogue(&cibleImprimante_->Imprimante(), this);
    if (dialogue.exec() != QDialog::Accepted) return false;
  }
  return rapport_.Executer();
}

bool TFicheImpressionPortees::EcrirePDF() {
  Preparer();
  rapport_.FixerCible(ciblePDF_, kCiblePDF);
  return rapport_.Executer();
}

}  // namespace vt
