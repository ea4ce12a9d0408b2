/*
 * Runs a dialog that creates several TD or options at once for the given diplomas, from a number,
 * a code and a name. The flag td_ picks the variant: TD mode adds a list of partitions to choose
 * from and edit in place, while option mode works on the unnamed partition of each diploma.
 * MettreAJourDefinition turns the chosen rows into partitions and enables the launch button;
 * Valider then hands those partitions and the fields to the creation. Rows are indices into the
 * shared ListesParties() list, so after a partition changes that list is refilled first, then the
 * row count is set, then the rows are chosen again.
 */
#include "screens/selection/affichages/CreationComposant.h"

#include <QCheckBox>
#include <algorithm>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRegularExpressionValidator>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/ressources/MarquesRessources.h"
#include "data/ressources/Partitions.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "foundation/text/Format.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/affichages/AffichageParties.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/PanelTitre.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

inline const TChaineRessource Creation_Code{"SupConstCode1", "Code"};
inline const TChaineRessource Creation_Fermer{"SupConstFermer", "Fermer"};
inline const TChaineRessource Creation_Nouveau{"SupConstNouveau1", "Nouveau"};
inline const TChaineRessource Creation_Nom{"SupConstNom", "Nom"};

// Enter moves on to the next field, as a tab would.
class TEntreeSuivante : public QObject {
 public:
  using QObject::QObject;
  // The Tab is sent to the same field, which lets Qt move the focus as if the key had been
  // pressed. Returning true swallows Enter, so neither the field nor the dialog sees it; the
  // number field therefore ends its editing by losing the focus. The event can live on the stack
  // because sendEvent delivers it before returning.
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      const int touche = static_cast<QKeyEvent*>(e)->key();
      if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(objet, &tab);
        return true;
      }
    }
    return false;
  }
};

}  // namespace

// The order of construction matters: choosing rows ends in MettreAJourDefinition, which uses
// definition_ and valider_, so the rows are chosen only after every widget exists. In TD mode the
// partitions passed in are replaced by those of the rows as soon as at least one valid row is
// given.
TFicheCreationComposant::TFicheCreationComposant(QWidget* parent, bool td, const std::vector<size_t>& lignes,
                                                 const std::vector<uint32_t>& partitions,
                                                 const std::vector<uint32_t>& diplomes)
    : TQLSkinFormArrondie(parent, QString(), ServicesApplicationToolkit().GetSkinData(1)),
      td_(td),
      diplomes_(diplomes),
      choisies_(partitions) {
  PreparerFicheDialogue(*this, "FicheCreationComposant");
  SetAide(true);
  SetIdentifiantAide(td ? "MFicheCreationTD" : "MFicheCreationOption");
  // Options have no partition list: the form narrows by its width and
  // shortens by the partition's box.
  const int32_t decalage = td ? 0 : 70;
  // The client area is 490 by 315 for TD and 310 by 245 for options. The same two offsets move and
  // shorten the group box: it starts at 188 with a height of 250, or at 8 with a height of 180.
  const int32_t gauche = td ? 180 : 0;
  SetClientSize(310 + gauche, 315 - decalage);
  QWidget* client = Client();

  if (td) {
    auto* label = new QLabel(Q(EcrCrComPartitionEnTD), client);
    label->setGeometry(10, 8, 160, 18);
    liste_ = new TQLSkinListe(client);
    liste_->setObjectName("ListeChoixPartition");
    liste_->setGeometry(10, 30, 154, 240);
    TKvdStringList* l = liste_->Liste();
    l->SetDefaultRowHeight(19);
    l->SetOptions({TListOption::goHorzLine, TListOption::goRangeSelect});
    // Partitions are created and renamed in place, as in the parts display.
    l->Editable = true;
    l->SetKvdOptions({TKvdOption::AvecMultiSelec, TKvdOption::AvecCreation, TKvdOption::AvecModification});
    liste_->SetLibelleCreationCourt(Q(Creation_Nouveau));
    liste_->SetLibelleCreationLong(Q(Creation_Nouveau));
    // Creating and renaming a partition here depend on the rights over TD, asked each time the
    // list makes the request.
    l->SurRequeteCreation = [](TKvdCustomAbstractList*, TListCoord) { return DroitCreerTD(); };
    l->SurRequeteModification = [](TKvdCustomAbstractList*, TListCoord) { return DroitModifierTD(); };
    auto* c = new TInfoColonneCallbacks(TypeChaineCourte30::De("1"), 150, 0, Q(Creation_Nom));
    c->ProcDessinerTitre = DessinerTitreLibelle;
    c->SurDessinerCellule = [this](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                   TListKvdDrawState) {
      QPainter* p = liste->Canvas();
      // Two rows are fixed, so row 2 is partition 0, and the title and creation rows give a
      // negative index that draws nothing here. The upper bound covers a list whose row count does
      // not match the shared partitions.
      const int32_t d = aRow - liste->FixedRows();
      const auto& partitions = ListesParties().Partitions;
      if (!p || d < 0 || size_t(d) >= partitions.size()) return;
      p->save();
      QFont f = p->font();
      // Bold marks a name that the diplomas of the dialog have in common. The painter is saved and
      // restored around it so that the bold font does not reach the next cells.
      f.setBold(PartitionCommuneAuxDiplomes(partitions[size_t(d)].Nom, diplomes_));
      p->setFont(f);
      p->drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                  Q(::vt::NomPartition(partitions[size_t(d)].Partition)));
      p->restore();
    };
    c->SurModifier = [this](TKvdCustomAbstractList*, int32_t, int32_t aRow, TypeToucheDeValidation&,
                            bool& continuer) { SaisirPartition(aRow, continuer); };
    liste_->AjouterInfoColonne(c);
    // Only rows backed by a partition qualify; the title and creation rows fail the test with a
    // negative index.
    liste_->SurAccederAuPremier = [](TQLSkinListe* liste, TListCoord c) {
      const int32_t d = c.Y - liste->Liste()->FixedRows();
      return d >= 0 && size_t(d) < ListesParties().Partitions.size();
    };
    liste_->SurAvancer = liste_->SurAccederAuPremier;
    // The list numbers its selected rows from 1 and lignes_ from 0, so row 3 becomes index 2. The
    // test on r keeps a 0 from wrapping round to a huge unsigned index.
    liste_->SurSelection = [this](TQLSkinListe*) {
      std::vector<size_t> choisies;
      for (int32_t i = 1; i <= liste_->NombreSelections(); ++i)
        if (const uint32_t r = liste_->LigneSelectionnee(i); r >= 1) choisies.push_back(r - 1);
      lignes_ = choisies;
      MettreAJourDefinition();
    };
  }

  definition_ = new QGroupBox(client);
  definition_->setObjectName("GroupBox1");
  definition_->setGeometry(gauche + 8, 8, 294, 250 - decalage);
  auto* labelNombre = new QLabel(Q(EcrCrComNombre), definition_);
  labelNombre->setGeometry(10, 22, 200, 20);
  nombre_ = new QLineEdit("1", definition_);
  nombre_->setObjectName("EditNombre");
  // Two digits at most, so the number cannot exceed 99. The validator lets the field be empty
  // while it is typed; QuitterNombre deals with that when it is left.
  nombre_->setMaxLength(2);
  nombre_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), nombre_));
  nombre_->setGeometry(214, 22, 40, 20);
  auto* labelCode = new QLabel(Q(Creation_Code) + " :", definition_);
  labelCode->setGeometry(10, 50, 60, 20);
  code_ = new QLineEdit(definition_);
  code_->setObjectName("EditCode");
  code_->setGeometry(74, 50, 120, 20);
  codeDiplome_ = new QCheckBox(Q(EcrCrComChoixCodePromotion), definition_);
  codeDiplome_->setObjectName("cbChCodePromotion");
  codeDiplome_->setGeometry(10, 74, 280, 20);
  auto* labelNom = new QLabel(Q(EcrCrComNom) + " :", definition_);
  labelNom->setGeometry(10, 102, 60, 20);
  nom_ = new QLineEdit(definition_);
  nom_->setObjectName("EditNom");
  auto* prefixe = new QLabel(Q(EcrCrComPrefixePar), definition_);
  prefixe->setGeometry(10, 128, 200, 20);
  nomDiplome_ = new QCheckBox(Q(EcrCrComChoixNomPromotion), definition_);
  nomDiplome_->setObjectName("cbChNomPromotion");
  nomDiplome_->setGeometry(20, 150, 260, 20);
  nomPartition_ = new QCheckBox(Q(EcrCrComChoixNomPartition), definition_);
  nomPartition_->setObjectName("cbChNomPartition");
  nomPartition_->setGeometry(20, 172, 260, 20);
  horsEnseignement_ = new QCheckBox(Q(EcrCrComMessage3), definition_);
  horsEnseignement_->setObjectName("CheckBoxHorsEnseignement");
  horsEnseignement_->setGeometry(10, 198, 280, 20);
  horsEnseignement2_ = new QLabel(Q(EcrCrComMessage6), definition_);
  horsEnseignement2_->setGeometry(28, 218, 260, 18);
  nom_->setGeometry(74, 102, 200, 20);
  // Options have no partition nor services' count: the name, its prefix and
  // the diploma's box keep their places, the group ends under them.
  if (!td) {
    nomPartition_->hide();
    horsEnseignement_->hide();
    horsEnseignement2_->hide();
  }

  annuler_ = new TQLbsSkinButton(client);
  annuler_->setObjectName("BtnAnnuler");
  annuler_->SetCaption(Q(Creation_Fermer));
  annuler_->setGeometry(gauche + 60, ClientHeight() - 40, 110, 28);
  // Closing answers 2, which tells it apart from the 1 given after a launch.
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });
  valider_ = new TQLbsSkinButton(client);
  valider_->setObjectName("BtnValider");
  valider_->SetCaption(Q(td ? EcrCrComLancer : EcrCrComLancerOption));
  valider_->setGeometry(gauche + 180, ClientHeight() - 40, 120, 28);
  connect(valider_, &QAbstractButton::clicked, this, [this] {
    Valider();
    done(1);
  });

  auto* entree = new TEntreeSuivante(this);
  for (QLineEdit* e : {nombre_, code_, nom_}) e->installEventFilter(entree);
  // The clicked and textEdited signals come from user actions only. Restoring the saved choices
  // and the default name below triggers neither, which is why the constructor calls Coche itself
  // at the end.
  for (QCheckBox* b : {codeDiplome_, nomDiplome_, nomPartition_})
    connect(b, &QCheckBox::clicked, this, [this] { Coche(); });
  connect(code_, &QLineEdit::textEdited, this, [this] { Saisie(); });
  connect(nom_, &QLineEdit::textEdited, this, [this] { Saisie(); });
  connect(nombre_, &QLineEdit::editingFinished, this, [this] { QuitterNombre(); });

  // What the user chose last time.
  const TChoixCreationComposant c = ChoixDeOctet(ParametresUtilisateur().OptionsCreationComposant()[td ? 0 : 1], td);
  // The saved byte is at index 0 for TD and 1 for options, the same places Valider writes to.
  codeDiplome_->setChecked(c.CodeDiplome);
  nomDiplome_->setChecked(c.NomDiplome);
  nomPartition_->setChecked(c.NomPartition);
  horsEnseignement_->setChecked(c.HorsEnseignement);
  // These limits hold only until Coche sets those that suit the ticked boxes. They come before the
  // default name because a QLineEdit cuts text longer than its maximum.
  code_->setMaxLength(16);
  nom_->setMaxLength(30);
  nom_->setText(Q((td ? EcrCrComRadicalTD : EcrCrComRadicalOptions).Texte() + "##"));

  // The caption begins with the number of diplomas when there are several, with the label of the
  // diploma when there is one, and with nothing when there is none.
  std::string titre;
  if (diplomes_.size() > 1)
    titre = std::to_string(diplomes_.size()) + " " + SupConstDiplomes1.Texte() + " - ";
  else if (diplomes_.size() == 1)
    titre = LibelleDiplomeSelonAffichage(diplomes_.front(), false, GA_Liste) + " - ";
  SetCaption(Q(titre + (td ? EcrCrComTitreFenetre : EcrCrComTitreFenetreOption).Texte()));
  // The caption stands on one line: the form widens by what its title lacks.
  if (TQLCustomPanelTitre* bandeau = PanelTitre(); bandeau && bandeau->Libelle()) {
    // The band is sized and laid out by hand so that its label has its real width when it is
    // measured.
    bandeau->resize(std::max(0, width() - 8), bandeau->height());
    bandeau->Disposer();
    const QLabel* libelle = bandeau->Libelle();
    // A text of 300 pixels in a label of 280 lacks 300 + 2 - 280 = 22, and the form widens by 22.
    // A zero or negative result leaves the width alone.
    const int32_t manque = libelle->fontMetrics().horizontalAdvance(libelle->text()) + 2 - libelle->width();
    if (manque > 0) SetClientSize(ClientWidth() + manque, ClientHeight());
  }

  RemplirListePartitionsParties(diplomes_);
  if (liste_) {
    TKvdStringList* l = liste_->Liste();
    // The rows must exist before they can be fixed, even when there is no partition at all.
    if (l->RowCount() < 2) l->SetRowCount(2);
    // The title row, then the creation row.
    l->SetFixedRows(2);
    liste_->InitialiserNombreLignes(int32_t(ListesParties().Partitions.size()), 2, 0);
    ChoisirLignes(lignes);
  } else {
    MettreAJourDefinition();
  }
  Coche();
}

TFicheCreationComposant::~TFicheCreationComposant() = default;

// Takes indices from 0 and adds 1 for the list's own selection. Indices past the end are dropped:
// with three partitions, {0, 7} selects the first row only. The argument must not be lignes_
// itself, since that is emptied first.
void TFicheCreationComposant::ChoisirLignes(const std::vector<size_t>& lignes) {
  lignes_.clear();
  if (liste_) {
    liste_->ViderSelection();
    for (size_t i : lignes)
      if (i < ListesParties().Partitions.size()) {
        liste_->AjouterSelection(uint32_t(i + 1));
        lignes_.push_back(i);
      }
    liste_->Liste()->viewport()->update();
  }
  MettreAJourDefinition();
}

// Keeps the group title, choisies_ and the launch button in step with the chosen rows. Options
// need no row, so their button stays enabled; a TD needs at least one.
void TFicheCreationComposant::MettreAJourDefinition() {
  if (!td_) {
    definition_->setTitle(Q(EcrCrComDefinitionPartiesOptions));
    valider_->setEnabled(true);
    return;
  }
  if (lignes_.empty()) {
    definition_->setTitle(Q(EcrCrComDefinitionParties));
    valider_->setEnabled(false);
    return;
  }
  // One row gathers the partitions of that name across the diplomas, so choisies_ can hold more
  // entries than lignes_. The title below indexes the shared list without a check, so lignes_ must
  // match its current content.
  choisies_ = PartitionsDesLignes(lignes_, diplomes_);
  definition_->setTitle(
      lignes_.size() == 1
          ? Q(ListesParties().Partitions[lignes_.front()].Nom + " - " + EcrCrComDefinitionParties.Texte())
          : Q(Format(EcrCrComDefinitionPartiesSurMultiSelection.Texte(), {int32_t(lignes_.size())})));
  valider_->setEnabled(true);
}

// Rows above the data, once the fixed rows are counted off, stand for the creation row and become
// -1, the value ValiderPartition expects for a new partition. With two fixed rows, row 1 gives -1
// and row 4 gives 2.
void TFicheCreationComposant::SaisirPartition(int32_t aRow, bool& continuer) {
  continuer = false;
  TKvdStringList* l = liste_->Liste();
  const bool creation = aRow < l->FixedRows();
  const int32_t ligne = creation ? -1 : aRow - l->FixedRows();
  const auto& partitions = ListesParties().Partitions;
  if (!creation && size_t(ligne) >= partitions.size()) return;
  // The chosen partitions are read again from the rows once the entry ends.
  choisies_.clear();
  QString texte = creation ? QString() : Q(partitions[size_t(ligne)].Nom);
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  // The entry runs its own loop: the dialog may be closed meanwhile.
  QPointer<TFicheCreationComposant> vivante(this);
  const bool saisi = SaisirTexteDansListe(l, l->RectangleCellule(l->Courante().X, aRow), texte, touche, {}, 0, 30);
  if (!vivante) return;
  // A successful entry has already refreshed the definition through ChoisirLignes. A cancelled or
  // refused one has not, and choisies_ was emptied above, so it is rebuilt here from the rows
  // still chosen.
  if (!saisi || !ValiderPartition(ligne, texte)) MettreAJourDefinition();
}

// The choice is carried over by name because refilling the shared list can move the rows. If A and
// C are chosen and A is renamed D, the names become D and C, and both are found again wherever the
// new list puts them.
bool TFicheCreationComposant::ValiderPartition(int32_t ligne, const QString& texte) {
  if (!liste_) return false;
  const auto& partitions = ListesParties().Partitions;
  std::vector<std::string> noms;
  for (size_t i : lignes_)
    if (i < partitions.size()) noms.push_back(partitions[i].Nom);
  // This is a copy, needed because the list it comes from is refilled before the method ends.
  const std::string ancien = ligne >= 0 && size_t(ligne) < partitions.size() ? partitions[size_t(ligne)].Nom : "";
  // A new partition goes to every diploma of the dialog that lacks it.
  const std::string nom = EnregistrerPartitionSaisie(ligne, texte, diplomes_, true);
  // An empty name means that nothing was changed, so the list and the choice are left alone.
  if (nom.empty()) return false;
  // The click on the creation row emptied the choice: the new partition is
  // the one chosen, to make its TD; a renamed one stays chosen.
  if (ligne < 0) noms = {nom};
  for (std::string& n : noms)
    if (!ancien.empty() && n == ancien) n = nom;
  RemplirListePartitionsParties(diplomes_);
  liste_->InitialiserNombreLignes(int32_t(ListesParties().Partitions.size()), 2, 0);
  std::vector<size_t> lignes;
  for (size_t i = 0; i < ListesParties().Partitions.size(); ++i)
    if (std::find(noms.begin(), noms.end(), ListesParties().Partitions[i].Nom) != noms.end()) lignes.push_back(i);
  ChoisirLignes(lignes);
  return true;
}

// The two boxes that exist only for TD are masked for options: hidden, they may still be ticked,
// and that must not reach the creation or the saved byte.
TChoixCreationComposant TFicheCreationComposant::Choix() const {
  TChoixCreationComposant c;
  c.CodeDiplome = codeDiplome_->isChecked();
  c.NomDiplome = nomDiplome_->isChecked();
  c.NomPartition = td_ && nomPartition_->isChecked();
  c.HorsEnseignement = td_ && horsEnseignement_->isChecked();
  return c;
}

// Applies only which boxes are available; the length limits in the state are left to Coche.
void TFicheCreationComposant::AppliquerEtat(const TEtatModeles& e) {
  codeDiplome_->setEnabled(e.CodeDiplomeActif);
  nomDiplome_->setEnabled(e.NomDiplomeActif);
  nomPartition_->setEnabled(e.NomPartitionActif);
}

// The ticked boxes decide how long the code and the name may be. A lower limit cuts text already
// in the field, as QLineEdit does when its maximum shrinks.
void TFicheCreationComposant::Coche() {
  const TEtatModeles e = EtatApresCoche(Choix(), int32_t(nom_->text().size()));
  code_->setMaxLength(e.LongueurCode);
  nom_->setMaxLength(e.LongueurNom);
  nomDiplome_->setEnabled(e.NomDiplomeActif);
  nomPartition_->setEnabled(e.NomPartitionActif);
}

// The reverse of Coche: here the lengths already typed decide which boxes can still be ticked, and
// the limits of the fields do not move.
void TFicheCreationComposant::Saisie() {
  TEtatModeles e;
  EtatApresSaisie(Choix(), int32_t(code_->text().size()), int32_t(nom_->text().size()), e);
  AppliquerEtat(e);
}

// An empty field goes back to 1 silently, while a number that cannot be accepted is reported
// first.
void TFicheCreationComposant::QuitterNombre() {
  int32_t n = 0;
  if (nombre_->text().trimmed().isEmpty()) {
    nombre_->setText("1");
  } else if (!LireNombreComposants(nombre_->text().toStdString(), n)) {
    AfficherInformation(EcrCrComNBPartiesErrone.Texte());
    nombre_->setText("1");
  }
}

// Answers how many components were made, or 0 when the name or the number is refused. The choices
// are saved before these checks, so they are remembered even after a refusal.
int32_t TFicheCreationComposant::Valider() {
  const TChoixCreationComposant c = Choix();
  std::array<uint8_t, 2> options = ParametresUtilisateur().OptionsCreationComposant();
  // Only the byte of the current kind is replaced in the copy, so the choices for the other kind
  // are kept.
  options[td_ ? 0 : 1] = OctetChoix(c, td_);
  ParametresUtilisateur().DefinirOptionsCreationComposant(options);
  if (nom_->text().trimmed().isEmpty()) {
    AfficherInformation(EcrCrComNomPartiesErrone.Texte());
    return 0;
  }
  int32_t nombre = 0;
  if (!LireNombreComposants(nombre_->text().toStdString(), nombre)) {
    AfficherInformation(EcrCrComNBPartiesErrone.Texte());
    return 0;
  }
  // A TD goes into the partitions of the chosen rows, an option into the unnamed partition of its
  // diploma. A diploma for which PartitionSansNom gives 0 is skipped and does not count in the
  // total below.
  std::vector<uint32_t> partitions;
  if (td_) {
    partitions = choisies_;
  } else {
    for (uint32_t d : diplomes_)
      if (uint32_t p = PartitionSansNom(d)) partitions.push_back(p);
  }
  std::vector<uint32_t> crees;
  int32_t faits = 0;
  // The work fills faits and crees by reference, and both are read as soon as the waiting ends.
  Patienter2(Parties_TraitementEnCours.Texte(), [&] {
    faits = CreerComposantsAutomatiquement(c, code_->text().toStdString(), nom_->text().toStdString(), nombre,
                                           partitions, td_, crees);
  });
  // What was just created is ticked, so that it is marked once the dialog closes.
  for (uint32_t n : crees) CocherRessource(n, true);
  // The message sets what was made against what was asked: 3 components over 4 partitions ask for
  // 12, so 10 successes are shown as 10 and 12.
  AfficherInformation(Format((td_ ? EcrCrComResultatCreationTD : EcrCrComResultatCreationOpt).Texte(),
                  {faits, nombre * int32_t(partitions.size())}));
  return faits;
}

}  // namespace vt
