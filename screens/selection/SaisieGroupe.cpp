#include "screens/selection/SaisieGroupe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "screens/selection/ControleNomme.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {

namespace {

inline const TChaineRessource SaisieGroupe_Affecter{"SupConstAffecter", "Affecter"};
inline const TChaineRessource SaisieGroupe_Valider{"SupConstValider", "Valider"};
inline const TChaineRessource SaisieGroupe_Fermer{"SupConstFermer", "Fermer"};

}  // namespace

TFicheSaisieGroupe::TFicheSaisieGroupe(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(SaisieGroupe_Affecter), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheSaisieGroupe");
  auto* colonne = new QVBoxLayout(Client());
  auto* ligne = new QHBoxLayout;
  label_ = Nomme(new QLabel(Q(EcrSSGrpSaisissezNomGroupe), Client()), "LabelAffecter");
  saisie_ = Nomme(new TQLbsSkinEdit(Client()), "SaisieNomGroupe");
  saisie_->setMaxLength(LongueurNom);
  saisie_->setFixedWidth(248);
  ligne->addWidget(label_);
  ligne->addWidget(saisie_);
  colonne->addLayout(ligne);
  // Fermer then Valider, the default, at the bottom right.
  colonne->addLayout(LigneBoutonsSkinnes(Client(), {{annuler_, Q(SaisieGroupe_Fermer), "CancelBtn"},
                                                    {ok_, Q(SaisieGroupe_Valider), "OKBtn"}}));
  ok_->SetDefault(true);
  connect(ok_, &QAbstractButton::clicked, this, [this] { done(1); });
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });
  connect(saisie_, &QLineEdit::returnPressed, this, [this] { done(1); });
}

void TFicheSaisieGroupe::showEvent(QShowEvent* e) {
  TQLSkinFormArrondie::showEvent(e);
  saisie_->setFocus();
}

std::string SaisirNomGroupe(const std::string& initial) {
  TFicheSaisieGroupe f;
  f.SaisieNomGroupe()->setText(Q(initial));
  f.LabelAffecter()->adjustSize();
  f.SetClientWidth(f.LabelAffecter()->width() + f.SaisieNomGroupe()->width() + 15 + 24);
  if (f.exec() != 1) return {};
  return f.SaisieNomGroupe()->text().trimmed().toStdString();
}

}  // namespace vt
