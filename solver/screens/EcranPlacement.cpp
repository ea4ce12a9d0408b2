/*
 * Lets the user choose a fixed or variable place and one mobility level, and hands the pair back
 * only on validation. A fixed place offers levels 0 and 1 through one box; a variable place offers
 * 0, 1 and 2 through two boxes that are never both kept checked. Clicks on the radio buttons carry
 * the level from one side to the other, and the result is read from the widgets once the modal
 * loop ends.
 */
#include "solver/screens/EcranPlacement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

using namespace ecrplacement;

TFichePlacement::TFichePlacement(bool peutChangerPlace, TNiveauxMobilite autorises, bool variable, uint8_t niveau,
                                 QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(SupConstPropriétés_de_placement5), ServicesApplicationToolkit().GetSkinData(1)),
      autorises_(TNiveauxMobilite(autorises | (1u << niveau))) {
  // The current level's bit is added to the allowed set: with levels 0 allowed (binary 001) and a
  // current level of 2, the set becomes 101.
  auto* grille = new QGridLayout(Client());
  fixe_ = new QRadioButton(Q(SupConstPlace_fixe2), Client());
  variable_ = new QRadioButton(Q(SupConstPlace_variable2), Client());
  mobilesFixe_ = new QCheckBox(Q(SupConstSéances_mobiles3), Client());
  mobilesVariable_ = new QCheckBox(Q(SupConstSéances_mobiles3), Client());
  cumulables_ = new QCheckBox(Q(SupConstSéances_cumulables3), Client());
  grille->addWidget(fixe_, 0, 0);
  grille->addWidget(mobilesFixe_, 1, 0);
  grille->addWidget(variable_, 0, 1);
  grille->addWidget(mobilesVariable_, 1, 1);
  grille->addWidget(cumulables_, 2, 1);
  auto* ligne = new QHBoxLayout;
  auto* valider = new TQLbsSkinButton(Client());
  valider->setText(Q(SupConstValider));
  auto* annuler = new TQLbsSkinButton(Client());
  annuler->setText(Q(SupConstAnnuler));
  valider_ = valider;
  annuler_ = annuler;
  for (auto* b : {valider, annuler}) {
    b->setFixedSize(90, 25);
    ligne->addWidget(b);
  }
  grille->addLayout(ligne, 3, 0, 1, 2, Qt::AlignRight);
  connect(valider_, &QAbstractButton::clicked, this, [this] { done(1); });
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });

  if (variable) {
    variable_->setChecked(true);
    cumulables_->setChecked(niveau == 2);
    mobilesVariable_->setChecked(niveau == 1);
    mobilesFixe_->setEnabled(false);
    RegleVariable();
  } else {
    fixe_->setChecked(true);
    mobilesFixe_->setChecked(niveau == 1);
    // This box moves between levels 0 and 1, so it is free only when both are allowed; otherwise
    // it is frozen on the current one.
    mobilesFixe_->setEnabled(Autorise(0) && Autorise(1));
    mobilesVariable_->setEnabled(false);
    cumulables_->setEnabled(false);
  }
  fixe_->setEnabled(peutChangerPlace);
  variable_->setEnabled(peutChangerPlace);
  // The clicked signal comes from the user and not from setChecked, so the handlers can set boxes
  // without setting each other off.
  connect(fixe_, &QRadioButton::clicked, this, [this] { ChoisirPlaceFixe(); });
  connect(variable_, &QRadioButton::clicked, this, [this] { ChoisirPlaceVariable(); });
  // The two kinds of session of a variable place exclude each other.
  connect(mobilesVariable_, &QCheckBox::clicked, this, [this](bool coche) {
    if (coche) cumulables_->setChecked(false);
    RegleVariable();
  });
  connect(cumulables_, &QCheckBox::clicked, this, [this](bool coche) {
    if (coche) mobilesVariable_->setChecked(false);
    RegleVariable();
  });
  SetClientSize(340, 120);
}

// A box may be checked when level 1 is allowed, and unchecked when level 0
// is.
void TFichePlacement::RegleVariable() {
  // With levels 1 and 2 allowed but not 0, the checked box is locked and the other stays free: the
  // user can swap them but not clear both.
  for (QCheckBox* c : {mobilesVariable_, cumulables_})
    c->setEnabled(variable_->isChecked() && (c->isChecked() ? Autorise(0) : Autorise(1)));
}

void TFichePlacement::ChoisirPlaceFixe() {
  // Noted before the loop clears both boxes; ChoisirPlaceVariable needs to know which one was
  // checked.
  noteMobilesVariable_ = mobilesVariable_->isChecked();
  noteCumulables_ = cumulables_->isChecked();
  for (QCheckBox* c : {mobilesVariable_, cumulables_}) {
    c->setChecked(false);
    c->setEnabled(false);
  }
  mobilesFixe_->setEnabled(Autorise(0) && Autorise(1));
  mobilesFixe_->setChecked(noteMobilesVariable_ || noteCumulables_);
}

void TFichePlacement::ChoisirPlaceVariable() {
  // Read before the box is cleared. Level 2 turned to a fixed place becomes 1, and returns as 2 if
  // this box is still checked; unchecked meanwhile, it returns as 0.
  const bool mobile = mobilesFixe_->isChecked();
  mobilesFixe_->setChecked(false);
  mobilesFixe_->setEnabled(false);
  mobilesVariable_->setChecked(mobile && !noteCumulables_);
  cumulables_->setChecked(mobile && noteCumulables_);
  RegleVariable();
}

bool TFichePlacement::Variable() const { return variable_->isChecked(); }

uint8_t TFichePlacement::Niveau() const {
  if (!Variable()) return mobilesFixe_->isChecked() ? 1 : 0;
  if (cumulables_->isChecked()) return 2;
  return mobilesVariable_->isChecked() ? 1 : 0;
}

bool EditerProprietesPlacement(bool peutChangerPlace, TNiveauxMobilite autorises, bool& variable, uint8_t& niveau) {
  auto fiche = std::make_unique<TFichePlacement>(peutChangerPlace, autorises, variable, niveau);
  // Any result but 1 leaves the caller's variable and niveau untouched.
  if (fiche->exec() != 1) return false;
  variable = fiche->Variable();
  niveau = fiche->Niveau();
  return true;
}

}  // namespace vt
