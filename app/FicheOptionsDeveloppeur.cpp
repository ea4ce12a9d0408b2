/*
 * Runs a modal table form over one set of developer options. The form owns the set and plugs into
 * it an input helper, through which the set can ask for a new value. Edits go through the set's
 * own methods, and the table is then filled again from the set, so the cells never hold state of
 * their own. Values reach the program only through the save button, and closing the form by the
 * other one drops them with the set.
 */
#include "app/FicheOptionsDeveloppeur.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <charconv>
#include <string>
#include <vector>

#include "foundation/object/ObjetInterfacable.h"
#include "foundation/text/Format.h"
#include "foundation/text/Nombres.h"
#include "screens/selection/Confirmation.h"

namespace vt {

namespace {

// The whole text must be the number: from_chars stops at the first character it can't use, so
// "12a" leaves p short of the end and is refused. An empty text, a leading space or plus sign, a
// minus sign for an unsigned type and a number too large for T are refused too.
template <class T>
bool LireEntierOption(const std::string& texte, T& valeur) {
  const char* fin = texte.data() + texte.size();
  auto [p, erreur] = std::from_chars(texte.data(), fin, valeur);
  return erreur == std::errc() && p == fin;
}

// The form's side of the options' editing: the new value typed, or chosen
// among the names of an enumeration. A text that is not of the option's type
// is refused in words and asked again.
class TSaisieOptionDeveloppeur : public TObjetInterfacable, public IOptionSaisiesDiverses {
  VT_CLASSE(TSaisieOptionDeveloppeur, TObjetInterfacable)
  VT_INTERFACES(IOptionSaisiesDiverses)
 public:
  // Held by the options' set alone, and freed with its last reference.
  explicit TSaisieOptionDeveloppeur(QWidget* parent) : TObjetInterfacable(nullptr, true), parent_(parent) {}
  // Returns true only when valeur has been replaced; on a cancel it is left as it came.
  bool Saisir(TypeValeurProp& valeur, const std::string& titre, const std::vector<std::string>& noms,
              TObject*) override {
    const QString t = QString::fromStdString(titre);
    // An enumeration comes as an integer whose value is the index into noms.
    if (valeur.genre == tvInteger && !noms.empty()) {
      QStringList liste;
      for (const std::string& n : noms) liste << QString::fromStdString(n);
      // An index outside the names opens the list on the first one: with 3 names, 2 preselects the
      // last, while 3 or -1 gives 0.
      const int courant = valeur.entier >= 0 && valeur.entier < int64_t(noms.size()) ? int(valeur.entier) : 0;
      bool ok = false;
      const QString choisi = QInputDialog::getItem(parent_, t, t, liste, courant, false, &ok);
      if (!ok) return false;
      // The choice is turned back into an index by its text, so the names need to be distinct.
      valeur = ValeurPropDepuisInteger(int32_t(liste.indexOf(choisi)));
      return true;
    }
    std::string texte = TexteDe(valeur);
    // texte keeps what was typed, so after a refusal the next prompt shows the refused text, ready
    // to be corrected.
    for (;;) {
      bool ok = false;
      texte = QInputDialog::getText(parent_, t, t, QLineEdit::Normal, QString::fromStdString(texte), &ok).toStdString();
      if (!ok) return false;
      if (Lire(texte, valeur)) return true;
      AfficherInformation(Format(EcrOptionsDevValeurInvalide.Texte(), {texte, std::string(NomGenreOption(valeur.genre))}));
    }
  }

 private:
  static std::string TexteDe(const TypeValeurProp& v) {
    switch (v.genre) {
      case tvString: return v.chaine;
      case tvExtended: return NombreGeneral(v.reel);
      case tvDateTime: return NombreGeneral(v.dateTime);
      default: return std::to_string(v.entier);
    }
  }
  // Reads the text by the kind v already has and rebuilds v with that same kind; v is written only
  // once the text has been accepted.
  static bool Lire(const std::string& texte, TypeValeurProp& v) {
    switch (v.genre) {
      case tvInteger: {
        int32_t n = 0;
        if (!LireEntierOption(texte, n)) return false;
        v = ValeurPropDepuisInteger(n);
        return true;
      }
      case tvCardinal: {
        uint32_t n = 0;
        if (!LireEntierOption(texte, n)) return false;
        v = ValeurPropDepuisCardinal(n);
        return true;
      }
      case tvInt64: {
        int64_t n = 0;
        if (!LireEntierOption(texte, n)) return false;
        v = ValeurPropDepuisInt64(n);
        return true;
      }
      case tvExtended:
      // A date-time is typed as the plain number that TexteDe shows, not as a calendar date.
      case tvDateTime: {
        double d = 0;
        if (!LireNombreDecimal(texte, d)) return false;
        v = v.genre == tvExtended ? ValeurPropDepuisExtended(d) : ValeurPropDepuisDateTime(d);
        return true;
      }
      case tvString: v = ValeurPropDepuisString(texte); return true;
      default: return false;
    }
  }
  QWidget* parent_;
};

}  // namespace

TFicheOptionsDeveloppeur::TFicheOptionsDeveloppeur(std::unique_ptr<TOptionsWrapper> options, QWidget* parent)
    : QDialog(parent), options_(std::move(options)) {
  setObjectName("FicheOptionsDeveloppeur");
  setWindowTitle(QString::fromStdString(options_->Nom));
  // The helper keeps a plain pointer to this form as the parent of its prompts, which is why the
  // destructor takes it out of the set.
  options_->Editeur = IPtr<IOptionSaisiesDiverses>(Nouveau<TSaisieOptionDeveloppeur>(this));
  options_->Redeclarer();

  liste_ = new QTableWidget(0, 4, this);
  liste_->setHorizontalHeaderLabels({QString::fromStdString(EcrOptionsDevColonneOption.Texte()), QString::fromStdString(EcrOptionsDevColonneType.Texte()),
                                     QString::fromStdString(EcrOptionsDevColonneValeur.Texte()), QString::fromStdString(EcrOptionsDevColonneDescription.Texte())});
  liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  liste_->verticalHeader()->hide();
  liste_->horizontalHeader()->setStretchLastSection(true);
  connect(liste_, &QTableWidget::cellDoubleClicked, this, [this] { ModifierCourante(); });

  modifier_ = new QPushButton(QString::fromStdString(EcrOptionsDevModifier.Texte()), this);
  parDefaut_ = new QPushButton(QString::fromStdString(EcrOptionsDevParDefaut.Texte()), this);
  enregistrer_ = new QPushButton(QString::fromStdString(EcrOptionsDevEnregistrer.Texte()), this);
  auto* fermer = new QPushButton(QString::fromStdString(EcrOptionsDevFermer.Texte()), this);
  connect(modifier_, &QPushButton::clicked, this, [this] { ModifierCourante(); });
  connect(parDefaut_, &QPushButton::clicked, this, [this] { ReinitialiserCourante(); });
  connect(enregistrer_, &QPushButton::clicked, this, [this] { Enregistrer(); });
  connect(fermer, &QPushButton::clicked, this, &QDialog::reject);
  // The buttons that act on an option need one chosen.
  connect(liste_, &QTableWidget::itemSelectionChanged, this, [this] {
    // The table can keep a current row with nothing selected, so both are tested.
    const bool choisie = liste_->currentRow() >= 0 && !liste_->selectedItems().isEmpty();
    modifier_->setEnabled(choisie);
    parDefaut_->setEnabled(choisie);
  });

  auto* boutons = new QHBoxLayout;
  boutons->addWidget(modifier_);
  boutons->addWidget(parDefaut_);
  boutons->addStretch();
  boutons->addWidget(enregistrer_);
  boutons->addWidget(fermer);
  auto* disposition = new QVBoxLayout(this);
  disposition->addWidget(liste_);
  disposition->addLayout(boutons);
  Remplir();
  // The first fill selects no row, so no selection signal comes to disable these two.
  modifier_->setEnabled(false);
  parDefaut_->setEnabled(false);
  resize(900, 420);
}

// Runs before the members and the dialog base are destroyed, so the set lets go of the helper
// while the form it points to still exists.
TFicheOptionsDeveloppeur::~TFicheOptionsDeveloppeur() { options_->Editeur = nullptr; }

// Rebuilds every cell from the set, then selects the former row again if it still exists, so that
// an edit doesn't lose the planner's place. On the first fill the current row is -1 and nothing is
// selected.
void TFicheOptionsDeveloppeur::Remplir() {
  const int courante = liste_->currentRow();
  liste_->setRowCount(options_->Nombre());
  for (int32_t i = 0; i < options_->Nombre(); ++i) {
    const std::string cellules[] = {options_->NomOption(i), options_->NomType(i), options_->ValeurEnTexte(i),
                                    options_->Description(i)};
    const bool defaut = options_->EstValeurParDefaut(i);
    for (int c = 0; c < 4; ++c) {
      auto* cellule = new QTableWidgetItem(QString::fromStdString(cellules[c]));
      QFont police = cellule->font();
      police.setBold(!defaut);
      cellule->setFont(police);
      // The table owns the cell and deletes the one it replaces.
      liste_->setItem(i, c, cellule);
    }
  }
  liste_->resizeColumnsToContents();
  if (courante >= 0 && courante < liste_->rowCount()) liste_->selectRow(courante);
}

void TFicheOptionsDeveloppeur::ModifierCourante() {
  const int i = liste_->currentRow();
  if (i < 0) return;
  std::string nom;
  TypeValeurProp v;
  options_->Element(i, nom, v);
  // These kinds have no single value to type, so they are refused before the set is asked to
  // change anything.
  if (v.genre == tvProprietes || v.genre == tvSet || v.genre == tvBlob) {
    AfficherInformation(Format(EcrOptionsDevNonModifiable.Texte(), {options_->NomType(i)}));
    return;
  }
  // The refill updates both the value and its bold mark; a cancelled edit needs none.
  if (options_->Modifier(i, nullptr)) Remplir();
}

void TFicheOptionsDeveloppeur::ReinitialiserCourante() {
  const int i = liste_->currentRow();
  if (i < 0) return;
  // Changes the set alone; the program sees the default only once Appliquer runs.
  options_->Reinitialiser(i);
  Remplir();
}

void TFicheOptionsDeveloppeur::Enregistrer() {
  // Applied before the write, so a failed save can't keep the values from the program; the form
  // closes either way.
  options_->Appliquer();
  // The program's folder may be read-only: the values still apply to this
  // run, and the planner hears that they will not outlive it.
  if (!options_->Enregistrer())
    AfficherInformation(Format(EcrOptionsDevEnregistrementImpossible.Texte(), {options_->NomFichierOptions()}));
  accept();
}

// Blocks until the form is closed; the set is destroyed with the form on return.
void ModifierOptionsDeveloppeur(std::unique_ptr<TOptionsWrapper> options, QWidget* parent) {
  TFicheOptionsDeveloppeur fiche(std::move(options), parent);
  fiche.exec();
}

}  // namespace vt
