/*
 * Lets the user choose an owner from a list of logins and assigns it to a set of items.
 * ModifierProprietaireSelection takes the selection, kind and current owner from the list's ports
 * and opens the dialog through ChoisirProprietaire. On validation TFicheProprio checks the login
 * and calls the function held in ChangementProprietaire, which by default is
 * ChangerParLesServices. The list is then refreshed and, where its sort criterion requires it,
 * sorted again.
 */
#include "screens/selection/ChoixProprietaire.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/users/Utilisateurs.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/Patience.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/rules/AffectationUtilisateurs.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "solver/screens/EcranPlacement.h"
#include "ui/lists/logic/LogiqueRubriques.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {

namespace {

bool ChangerParLesServices(uint8_t genre, const std::vector<uint32_t>& elements, const std::string& login) {
  const TCardinalDynArray numeros(elements.begin(), elements.end());
  // The subjects' service takes the login as plain text, whereas the other two need a user
  // reference built from its converted form. Any kind other than subjects and students is handled
  // as a resource.
  if (genre == PR_Matieres) return ModifierProprioTableauMatieres(numeros, login);
  TypeReferenceUtilisateur proprietaire;
  proprietaire.AffecterNomProtege(LoginCrypteDeChaine(login));
  return genre == PR_Eleves ? ModifierProprioTableauEleves(numeros, proprietaire)
                            : ModifierProprioTableauRessources(numeros, proprietaire);
}

}  // namespace

VT_INSTANCE_STATIQUE_VALEUR(ChangementProprietaire, TChangerProprietaire, ChangerParLesServices)

void AjouterLigneProprietaire(QBoxLayout* colonne, QComboBox* combo) {
  auto* ligne = new QHBoxLayout;
  // The label takes the combo's parent, so the combo must already have been created inside the
  // target window.
  ligne->addWidget(new QLabel(Q(SupConstProprietaire2), combo->parentWidget()));
  ligne->addWidget(Nomme(combo, "ComboBoxProprietaire"), 1);
  combo->setMinimumWidth(140);
  colonne->addLayout(ligne);
}

TFicheProprio::TFicheProprio(uint8_t genre, std::vector<uint32_t> elements, const std::string& proprietaireCourant,
                             QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(SupConstProprietaire2), ServicesApplicationToolkit().GetSkinData(1)),
      genre_(genre),
      elements_(std::move(elements)) {
  PreparerFicheDialogue(*this, "FicheProprio");
  auto* colonne = new QVBoxLayout(Client());
  combo_ = new TQLbsSkinComboBox(Client());
  AjouterLigneProprietaire(colonne, combo_);
  // This call supplies annuler_ and valider_, so it has to come before the connections that use
  // them.
  colonne->addLayout(LigneBoutonsSkinnes(
      Client(), {{annuler_, Q(ecrplacement::SupConstAnnuler)}, {valider_, Q(ecrplacement::SupConstValider)}}));
  connect(valider_, &QAbstractButton::clicked, this, [this] { Valider(); });
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });
  for (const std::string& login : LoginsProprietairesPossibles()) combo_->addItem(QString::fromStdString(login));
  // The entries must be loaded before the search. A login that is not among them gives -1, which
  // leaves no entry chosen.
  combo_->setCurrentIndex(combo_->findText(QString::fromStdString(proprietaireCourant)));
  combo_->setEnabled(UtilisateurCourantEstAdministrateur());
  SetClientSize(260, 80);
}

void TFicheProprio::Valider() {
  const std::string login = combo_->currentText().toStdString();
  // Without a login the dialog stays open, and the user can still choose one or cancel.
  if (login.empty()) return;
  // The search by login can move the current user record, so its number is noted first and looked
  // up again afterwards. A number of 0 means there was no current user to return to.
  const uint32_t courant = XiUtilisateurs ? XiUtilisateurs->Numero : 0;
  const bool existe = ChercherUtilisateurParLogin(LoginCrypteDeChaine(login));
  if (courant) ChercherUtilisateur(courant);
  if (existe && ChangementProprietaire())
    Patienter2(Rubriques_Traitement.Texte(), [&] { ChangementProprietaire()(genre_, elements_, login); });
  done(1);
}

bool ChoisirProprietaire(const QWidget* controle, uint8_t genre, const std::vector<uint32_t>& elements,
                         const std::string& proprietaireCourant) {
  TFicheProprio f(genre, elements, proprietaireCourant);
  // The dialog opens with its top left corner at the control's top right corner; without a control
  // its position is left to the window system.
  if (controle) f.move(controle->mapToGlobal(QPoint(controle->width(), 0)));
  return f.exec() == 1;
}

VT_INSTANCE_STATIQUE(PortsListeProprietaire, TPortsListeProprietaire)

bool ARetrierApresProprietaire(uint8_t genre, uint32_t critere) {
  // For students and subjects a new owner affects the order under a single criterion, so other
  // sorts are left alone. The remaining kinds are sorted again whatever the criterion.
  switch (genre) {
    case PR_Eleves: return critere == 12;
    case PR_Matieres: return critere == 10;
    default: return true;
  }
}

bool ModifierProprietaireSelection() {
  const auto& p = PortsListeProprietaire();
  // Each port is optional and has a fallback: no selection port means no items, and therefore no
  // dialog.
  const std::vector<uint32_t> elements = p.Selection ? p.Selection() : std::vector<uint32_t>{};
  if (elements.empty()) return false;
  const uint8_t genre = p.Genre ? p.Genre() : uint8_t(PR_Ressources);
  const bool valide = ChoisirProprietaire(p.Controle ? p.Controle() : nullptr, genre, elements,
                                          p.ProprietaireCourant ? p.ProprietaireCourant() : std::string{});
  if (valide && p.ActualiserAffichage) p.ActualiserAffichage();
  // The sort follows the refresh. A missing criterion port counts as 0, which asks for no sort of
  // students or subjects.
  if (p.Trier && ARetrierApresProprietaire(genre, p.CritereTri ? p.CritereTri() : 0)) p.Trier();
  return valide;
}

}  // namespace vt
