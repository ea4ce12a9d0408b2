/*
 * Shows the selected student on a frame with a title and two tabs, and turns each entry made there
 * into a change to that student. The frame creates the page of the chosen tab and deletes the
 * other. Both pages read the student from the current record of XiEleve, so the table is put on
 * the selected student before values are read or sent. A typed entry notes the student's number,
 * opens over its panel, makes that student current again, sends the value and then refreshes the
 * display. While a page refills its widgets it holds enMiseAJour_, so that signals from its combos
 * are not taken for choices of the user.
 */
#include "screens/resources/sheets/InfosEleve.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <map>

#include "base/temps/Jours.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/civilites/SupCivilite.h"
#include "data/commun/GenresListes.h"
#include "data/commun/TableEntite.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/lieux/SupLieu.h"
#include "data/lieux/SupModaliteAdmission.h"
#include "data/lieux/SupPays.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "foundation/calendar/Dates.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/LoginCrypte.h"
#include "screens/resources/commands/OperationsEleves.h"
#include "screens/resources/rules/ReglesEleves.h"
#include "screens/resources/sheets/InfosProfIdent.h"
#include "screens/resources/sheets/ListeEdition.h"
#include "screens/selection/Confirmation.h"
#include "services/contrats/ServiceVT_Eleve.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/labels/TextesEleves.h"
#include "ui/lists/skin/ListeLignes.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/SaisieDate.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

// The student list refreshed with its sheet; this sheet alone when no list
// shows.
void ActualiserApresChangement() {
  if (IAffichageListe* liste = AffichageListeCourant())
    liste->Actualiser(true);
  ActualiserAffichageCourant(false, false, true, 0);
}

void RefusEleveExisteDeja() {
  RefuserAvecBip(EcrAffInfosEleveIdentEleveExisteDeja.Texte());
}

QToolButton* BoutonTroisPoints(QWidget* parent, const TChaineRessource& bulle) {
  auto* b = new QToolButton(parent);
  b->setText("...");
  b->setAutoRaise(true);
  b->setToolTip(Q(bulle));
  b->setFixedSize(20, 20);
  return b;
}

// The entries of a table in an index's order, for a combo: blank first.
void RemplirCombo(QComboBox* combo, void* xi, int32_t index, const std::function<std::string(uint32_t)>& texte,
                  bool blanc) {
  // Clearing a filled combo and adding the first item to an empty one both change its current
  // index and emit currentIndexChanged. A page whose combo is already connected must therefore
  // hold enMiseAJour_ around this call.
  combo->clear();
  if (blanc) combo->addItem(QString());
  if (!xi) return;
  const uint32_t tous = XiNombre(xi);
  // Ranks start at 1, so with the blank item in front an item's index equals its entry's rank:
  // item 0 is blank, item 3 is rank 3. ItemDe and EntreeDeLItem rely on this equality, and on
  // being given the same index the combo was filled with.
  for (uint32_t rang = 1; rang <= tous; ++rang) combo->addItem(Q(texte(XiArticleDeRang(xi, rang, index))));
}

// The item that shows an entry, for a combo filled with a blank first item. No table, number 0 and
// an entry that no longer exists all give 0, the blank item.
int32_t ItemDe(void* xi, int32_t index, uint32_t numero) {
  return xi && numero && XiExiste(xi, numero) ? int32_t(XiRangArticle(xi, numero, index)) : 0;
}

// The reverse of ItemDe: item 2 gives the entry of rank 2. The blank item 0 and the -1 of an empty
// combo give 0, which the callers send on as no entry. The test on the item comes before the cast,
// which would turn -1 into a huge rank.
uint32_t EntreeDeLItem(void* xi, int32_t index, int32_t item) {
  return xi && item >= 1 ? XiArticleDeRang(xi, uint32_t(item), index) : 0;
}

std::string TexteLieu(uint32_t n) {
  TypeChaineCourte30 l;
  LibelleLieu(n, l);
  return l.Texte();
}

// More than a test: it also moves XiEleve to the selected student. The entry methods call it first
// and then take XiArticleCourant(XiEleve) as the number of the student they work on.
bool EleveSelectionne() { return PositionnerEleveSelectionne(1) != 0; }

// A student sheet's panel shows only with a student selected, and takes
// changes only from a user who may change students; whether one is.
bool MontrerPanneauEleve(QWidget& panel) {
  // This leaves XiEleve on the selected student, which is why the refresh methods can read
  // EleveCourant() as soon as the function has returned true.
  const bool selection = EleveSelectionne();
  panel.setVisible(selection);
  // Disabling the panel disables the widgets inside it too, so one call covers the fields, the
  // combos and the buttons.
  panel.setEnabled(selection && DroitModifierEtudiants());
  return selection;
}

}  // namespace

// Number 0 or a null table gives false without a read. Callers stop on false, so that a typed
// value does not go to whichever student happens to be current.
bool RelireArticleDeLaSaisie(void* xi, uint32_t article) { return article && xi && XiLire(xi, article); }

// ---- Panels and the nationality combo --------------------------------------------------------------

TPanneauValeur::TPanneauValeur(QWidget* parent) : QLabel(parent) {
  // A value is shown as typed: a name that looks like markup is no markup.
  setTextFormat(Qt::PlainText);
  setFrameShape(QFrame::StyledPanel);
  // An empty value still needs a panel tall enough to be double-clicked.
  setMinimumHeight(20);
  // A label does not fill its own background by default; with the Base role it looks like an input
  // field.
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

void TPanneauValeur::mouseDoubleClickEvent(QMouseEvent* e) {
  // The inherited handler passes the event on to mousePressEvent, so SurClic runs before
  // SurDoubleClic. On these sheets that closes an entry still open before the new one starts.
  QLabel::mouseDoubleClickEvent(e);
  if (SurDoubleClic) SurDoubleClic();
}

void TPanneauValeur::mousePressEvent(QMouseEvent* e) {
  QLabel::mousePressEvent(e);
  // The callbacks are optional: calling an empty std::function would throw, hence the test here
  // and in the double-click handler.
  if (SurClic) SurClic();
}

void RemplirComboNationalites(QComboBox* combo) {
  RemplirCombo(
      combo, XiPays, IndexPaysNationalite,
      [](uint32_t n) {
        std::string t;
        NationalitePays(n, t);
        return t;
      },
      true);
}

void SelectionnerNationalite(QComboBox* combo, uint32_t pays) {
  // A student without a country, or with one since removed, falls back on the blank item through
  // ItemDe.
  combo->setCurrentIndex(ItemDe(XiPays, IndexPaysNationalite, pays));
}

uint32_t PaysDeLItem(int32_t item) { return EntreeDeLItem(XiPays, IndexPaysNationalite, item); }

// ---- Container ----------------------------------------------------------------------------------------

TFicheAffichageInfosEleve::TFicheAffichageInfosEleve(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheAffichageInfosEleve");
  auto* colonne = new QVBoxLayout(this);
  titre_ = new QLabel(this);
  titre_->setTextFormat(Qt::PlainText);  // the student's name as it stands
  QFont gras = titre_->font();
  gras.setBold(true);
  titre_->setFont(gras);
  message_ = new QLabel(Q(EcrAffInfosEleveIdentSelectionnezEleve), this);
  message_->setFont(gras);
  message_->setAlignment(Qt::AlignCenter);
  onglets_ = new QTabWidget(this);
  // The pages are created without a parent because addTab takes them over. Their layouts stay
  // empty until PageChangee puts a frame in one of them, and it finds that layout again through
  // layout().
  pageIdentite_ = new QWidget;
  pageScolarite_ = new QWidget;
  new QVBoxLayout(pageIdentite_);
  new QVBoxLayout(pageScolarite_);
  onglets_->addTab(pageIdentite_, Q(EcrAffInfosEleveIdentite));
  onglets_->addTab(pageScolarite_, Q(EcrAffInfosEleveScolarite));
  colonne->addWidget(titre_);
  colonne->addWidget(onglets_, 1);
  // The tabs and the message have the same stretch because they replace each other: Actualiser
  // shows one or the other.
  colonne->addWidget(message_, 1);
  // No page change while an entry is open: the entry ends first.
  connect(onglets_, &QTabWidget::tabBarClicked, this, [](int) { SaisieEnCours(false); });
  // Connected only after the tabs are added, since the first addTab already changes the current
  // page and would run PageChangee. The first page is therefore built by the direct call that
  // follows.
  connect(onglets_, &QTabWidget::currentChanged, this, [this](int page) { PageChangee(page); });
  PageChangee(0);
  // The identity page has filled itself in its constructor; this call is needed for the title and
  // for the choice between tabs and message.
  Actualiser(1);
}

TFicheAffichageInfosEleve::~TFicheAffichageInfosEleve() = default;

// Rebuilds the frame of the page now shown. Both old frames are deleted and their pointers set to
// null before the new one is made, because Actualiser uses the pointers to know which page to
// refresh. Page 0 is the identity, and other values give the schooling. A frame fills itself in
// its constructor, so coming back to a tab shows the values of the moment.
void TFicheAffichageInfosEleve::PageChangee(int page) {
  delete identite_;
  identite_ = nullptr;
  delete scolarite_;
  scolarite_ = nullptr;
  if (page == 0) {
    identite_ = new TFicheAffichageInfosEleveIdent(pageIdentite_);
    pageIdentite_->layout()->addWidget(identite_);
  } else {
    scolarite_ = new TFicheAffichageInfosEleveScola(pageScolarite_);
    pageScolarite_->layout()->addWidget(scolarite_);
  }
  RedisposerAffichageCourant();
}

QSize TFicheAffichageInfosEleve::CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool&) {
  // The width is fixed, 400 for the small size class and 510 otherwise, and the height is all that
  // is available. The separator flag is left as the caller set it.
  return {taille == TClasseTaille::Petite ? 400 : 510, disponible.height()};
}

void TFicheAffichageInfosEleve::Disposer(TClasseTaille, const QRect&, const QRect& zone) { setGeometry(zone); }

void TFicheAffichageInfosEleve::Actualiser(int32_t) {
  // At most one of the two pointers is set, so only the page shown does any work.
  if (identite_) identite_->ActualiserIdentiteEleve();
  if (scolarite_) scolarite_->ActualiserAffichageInfosEleveScola();
  if (!XiEleve) return;
  TPositionXi position(XiEleve);
  // The result is the student's number, or 0 when none is selected; the three visibilities below
  // follow from it, so message and tabs never show together.
  const uint32_t eleve = PositionnerEleveSelectionne(1);
  message_->setVisible(eleve == 0);
  onglets_->setVisible(eleve != 0);
  titre_->setVisible(eleve != 0);
  if (eleve) titre_->setText(Q(LibelleEtudiantSelonAffichage(eleve) + " - " + EcrAffInfosEleveIdentIdentiteDe.Texte()));
}

// ---- Identity ------------------------------------------------------------------------------------------

TFicheAffichageInfosEleveIdent::TFicheAffichageInfosEleveIdent(QWidget* parent) : QWidget(parent) {
  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(0, 0, 0, 0);
  panel_ = new QWidget(this);
  panel_->setObjectName("PanelEleveIdent");
  racine->addWidget(panel_);
  racine->addStretch(1);
  auto* grille = new QFormLayout(panel_);
  // Common to the date and the text fields: one click on a value panel ends an entry open
  // elsewhere on the sheet.
  auto panneau = [this](const char* nom) {
    auto* p = new TPanneauValeur(panel_);
    p->setObjectName(nom);
    p->SurClic = [] { SaisieEnCours(false); };
    return p;
  };
  // Creates the panel of a text field and records in champs_ how the field is read and sent. It
  // returns the panel so that the field can be declared inside the addRow call that places it.
  auto champ = [&](const char* nom, int32_t longueur, std::function<std::string()> lire,
                   std::function<bool(const std::string&)> envoyer) {
    TChampEleve c;
    c.panneau = panneau(nom);
    c.longueur = longueur;
    c.Lire = std::move(lire);
    c.Envoyer = std::move(envoyer);
    const size_t i = champs_.size();
    // The index is captured, not the address of the TChampEleve: champs_ still grows, and a
    // push_back may move its elements. The size before the push is the new field's index, so the
    // name gets 0 and the birth name 1.
    c.panneau->SurDoubleClic = [this, i] { EditerChamp(i); };
    champs_.push_back(std::move(c));
    return champs_.back().panneau;
  };
  civilite_ = new QComboBox(panel_);
  grille->addRow(Q(SupConstCivilite2), civilite_);
  grille->addRow(Q(SupConstNom1), champ("KvdPanelNom", 25, NomEleveCourant, ModifierNomEleveCourant));
  grille->addRow(Q(EcrAffInfosEleveScolaNomJF), champ("KvdPanelNomJF", 25, NomJFEleveCourant, ModifierNomJFEleveCourant));
  grille->addRow(Q(EcrAffInfosEleveIdentPrenoms),
                 champ("KvdPanelPrenoms", 25, PrenomEleveCourant, ModifierPrenomEleveCourant));
  date_ = panneau("KvdPanelDateNaissance");
  date_->SurDoubleClic = [this] { EditerDateNaissance(); };
  grille->addRow(Q(EcrAffInfosEleveIdentDateNaiss), date_);
  // Fills the combo and button members through the references it is given, so both exist once the
  // row is built; the connections further down depend on that.
  auto ligneCombo = [&](QComboBox*& combo, QToolButton*& bouton, const TChaineRessource& bulle, const char* nom) {
    auto* ligne = new QHBoxLayout;
    combo = new QComboBox(panel_);
    bouton = BoutonTroisPoints(panel_, bulle);
    bouton->setObjectName(nom);
    ligne->addWidget(combo, 1);
    ligne->addWidget(bouton);
    return ligne;
  };
  grille->addRow(Q(EcrAffInfosEleveIdentLieuNaiss),
                 ligneCombo(lieuNaissance_, btnLieu_, EcrAffInfosEleveIdentHintEditionLieuNaissance, "BtnLieuNaissance"));
  grille->addRow(Q(EcrAffInfosEleveIdentNationalite),
                 ligneCombo(nationalite_, btnNationalite_, EcrAffInfosEleveIdentHintEditionNationalite, "BtnNationalite"));
  auto* sexe = new QGroupBox(Q(EcrAffInfosEleveIdentSexe), panel_);
  auto* ligneSexe = new QHBoxLayout(sexe);
  masculin_ = new QRadioButton(Q(EcrAffInfosEleveIdentMasculin), sexe);
  feminin_ = new QRadioButton(Q(EcrAffInfosEleveIdentFeminin), sexe);
  ligneSexe->addWidget(masculin_);
  ligneSexe->addWidget(feminin_);
  grille->addRow(sexe);
  grille->addRow(Q(EcrAffInfosEleveIdentNumNational),
                 champ("KvdPanelNumeroNational", 13, NumeroNationalEleveCourant, [this](const std::string& numero) {
                   return ModifierNumeroNationalEleveCourant(numero);
                 }));
  grille->addRow(Q(EcrAffInfosEleveIdentEmail), champ("KvdPanelEmail", 60, EmailEleveCourant, ModifierEmailEleveCourant));
  grille->addRow(Q(EcrAffInfosEleveScolaAdresse),
                 champ("KvdPanelAdresse1", 60, Adresse1EleveCourant, ModifierAdresse1EleveCourant));
  grille->addRow(QString(), champ("KvdPanelAdresse2", 60, Adresse2EleveCourant, ModifierAdresse2EleveCourant));
  grille->addRow(Q(EcrAffInfosEleveScolaCodePostal),
                 champ("KvdPanelCodePostal", 5, CodePostalEleveCourant, ModifierCodePostalEleveCourant));
  grille->addRow(Q(EcrAffInfosEleveScolaVille), ligneCombo(ville_, btnVille_, EcrAffInfosEleveIdentHintEditionVille, "BtnVille"));
  grille->addRow(Q(EcrAffInfosEleveScolaTelephone),
                 champ("KvdPanelTelephone", 20, TelephoneFixeEleveCourant, ModifierTelephoneFixeEleveCourant));
  auto* portable = new QHBoxLayout;
  TPanneauValeur* indicatif = champ("KvdPanelTelephonePortIndicatif", 20, IndicatifPortableEleveCourant,
                                    ModifierTelephonePortableIndicatifEleveCourant);
  indicatif->setToolTip(Q(SupConstIndicatif));
  indicatif->setFixedWidth(50);
  portable->addWidget(indicatif);
  portable->addWidget(champ("KvdPanelTelephonePort", 20, PortableEleveCourant, ModifierTelephonePortableEleveCourant), 1);
  sms_ = new QCheckBox(Q(SupConstSMS), panel_);
  sms_->setToolTip(Q(SupConstDestinataireDesSMS));
  portable->addWidget(sms_);
  grille->addRow(Q(EcrAffInfosEleveScolaTelephonePort), portable);

  // currentIndexChanged also fires when the code changes a combo, which is why the combo handlers
  // test enMiseAJour_. The radio buttons and the check box use clicked, which setChecked does not
  // emit.
  connect(civilite_, &QComboBox::currentIndexChanged, this, [this](int i) { ChoisirCivilite(i); });
  connect(lieuNaissance_, &QComboBox::currentIndexChanged, this, [this](int i) { ChoisirLieu(lieuNaissance_, i); });
  connect(ville_, &QComboBox::currentIndexChanged, this, [this](int i) { ChoisirLieu(ville_, i); });
  connect(nationalite_, &QComboBox::currentIndexChanged, this, [this](int i) { ChoisirLieu(nationalite_, i); });
  connect(btnLieu_, &QToolButton::clicked, this, [this] { EditerListe(lieuNaissance_); });
  connect(btnVille_, &QToolButton::clicked, this, [this] { EditerListe(ville_); });
  connect(btnNationalite_, &QToolButton::clicked, this, [this] { EditerListe(nationalite_); });
  connect(feminin_, &QRadioButton::clicked, this, [this] { ChoisirSexe(true); });
  connect(masculin_, &QRadioButton::clicked, this, [this] { ChoisirSexe(false); });
  connect(sms_, &QCheckBox::clicked, this, [this](bool b) { ChoisirSMS(b); });
  // PageChangee does not refresh the frame it creates, so the first fill has to happen here, after
  // the widgets exist.
  ActualiserIdentiteEleve();
}

// Runs at each refresh, since the entries may have changed through the list editors. The
// birthplace and the town share one table and one index, so ChoisirLieu and the refresh can treat
// their items alike. Call it with enMiseAJour_ set.
void TFicheAffichageInfosEleveIdent::RemplirCombos() {
  RemplirComboCivilites(civilite_);
  RemplirCombo(lieuNaissance_, XiLieu, IndexLieuLibelle, TexteLieu, true);
  RemplirCombo(ville_, XiLieu, IndexLieuLibelle, TexteLieu, true);
  RemplirComboNationalites(nationalite_);
}

void TFicheAffichageInfosEleveIdent::ActualiserIdentiteEleve() {
  if (!XiEleve) return;
  TPositionXi position(XiEleve);
  const bool selection = MontrerPanneauEleve(*panel_);
  // From here until the flag is lowered, refilling and selecting send nothing. Without it, showing
  // a student would be handled as a series of choices and written back to the record.
  enMiseAJour_ = true;
  // Emptied before the selection is looked at, so that no text of the previous student stays
  // behind when none is selected.
  for (TChampEleve& c : champs_) c.panneau->clear();
  date_->clear();
  sms_->setChecked(false);
  RemplirCombos();
  if (selection) {
    const TypeEleveXi& e = EleveCourant();
    // The leading space is only a margin on screen. EditerChamp starts again from Lire() and not
    // from the panel's text, so the space does not reach the data.
    for (TChampEleve& c : champs_) c.panneau->setText(" " + Q(c.Lire()));
    // A date of 0 stands for no date, and the panel then stays empty.
    if (e.NaissanceDate != 0) date_->setText(" " + Q(DateNaissanceEleveCourant()));
    sms_->setChecked(e.AvecReceptionSMS != 0);
    lieuNaissance_->setCurrentIndex(ItemDe(XiLieu, IndexLieuLibelle, e.NaissanceLieu));
    ville_->setCurrentIndex(ItemDe(XiLieu, IndexLieuLibelle, e.Lieu));
    SelectionnerNationalite(nationalite_, e.NaissancePays);
    (e.NaissanceSexe ? feminin_ : masculin_)->setChecked(true);
    SelectionnerCiviliteCombo(e.Civilite, civilite_);
  }
  enMiseAJour_ = false;
}

// Opens the entry of one text field and sends the result. Nothing is sent when the entry returns
// false, when the student is gone or when a rule below refuses the value.
void TFicheAffichageInfosEleveIdent::EditerChamp(size_t i) {
  if (i >= champs_.size() || !EleveSelectionne()) return;
  TChampEleve& c = champs_[i];
  // Noted before the entry opens: while it is open the selection may move to another student, and
  // the value must still go to this one.
  const uint32_t eleve = XiArticleCourant(XiEleve);
  QString texte = Q(c.Lire());
  if (!SaisirTexte(c.panneau, texte, c.longueur)) return;
  const std::string valeur = SansBlancsAutour(texte.toStdString());
  if (!RelireArticleDeLaSaisie(XiEleve, eleve)) return;
  // These two fields are recognised by the object names given in the constructor. Renaming a panel
  // there without changing it here would silently switch off its rule.
  const bool nom = c.panneau->objectName() == "KvdPanelNom";
  const bool numero = c.panneau->objectName() == "KvdPanelNumeroNational";
  // An emptied name is dropped without a message and the old one stays. The other fields may be
  // sent empty.
  if (nom && valeur.empty()) return;
  // Checked before sending so that a duplicate gets its own message. The student's own number is
  // passed along, since the check is about another student holding the value.
  if (numero && NumeroNationalPrisParUnAutre(valeur, eleve)) {
    AfficherInformation(EcrAffInfosEleveIdentEleveNumeroNationalExisteDeja.Texte());
    return;
  }
  // The general refusal speaks of name, first name and birth date, which would mislead for a
  // national number; that field therefore stays silent here.
  if (c.Envoyer(valeur))
    ActualiserApresChangement();
  else if (!numero)
    RefusEleveExisteDeja();
}

void TFicheAffichageInfosEleveIdent::EditerDateNaissance() {
  if (!EleveSelectionne()) return;
  const uint32_t eleve = XiArticleCourant(XiEleve);
  // The floor drops the time of day and keeps the whole day: 45000.75 becomes 45000.
  const TDateTime aujourdhui = std::floor(Maintenant());
  // Copied first: a conditional would bind a reference to the packed field.
  const TDateTime naissance = EleveCourant().NaissanceDate;
  // Without a known date the entry opens on today's date.
  TDateTime date = naissance != 0 ? naissance : aujourdhui;
  if (!SaisirDate(date_, date)) return;
  if (!RelireArticleDeLaSaisie(XiEleve, eleve)) return;
  if (ModifierDateEleveCourant(DateNaissanceSaisie(date, aujourdhui)))
    ActualiserApresChangement();
  else
    RefusEleveExisteDeja();
}

void TFicheAffichageInfosEleveIdent::ChoisirCivilite(int item) {
  // The sheet's student, the first selected in name order: the table's
  // current student is whichever the list or a creation left there.
  if (enMiseAJour_ || !XiCivilite || !EleveSelectionne()) return;
  // Item 0 is the nameless civility; a base without one takes the
  // student's civility away.
  const uint32_t civilite = CiviliteDeLItemCombo(item);
  // Read after EleveSelectionne has put the table on the selected student. The change goes to the
  // service by number and not through the current record.
  const uint32_t eleve = XiArticleCourant(XiEleve);
  if (AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierCivilite(eleve, civilite); }))
    ActualiserApresChangement();
}

// Handles three combos, told apart by their address; the birthplace is the remaining case. The
// nationality looks its item up in the countries and the other two in the places, so each item
// must be read with the table its combo was filled from. The blank item sends 0.
void TFicheAffichageInfosEleveIdent::ChoisirLieu(QComboBox* combo, int item) {
  if (enMiseAJour_ || !EleveSelectionne()) return;
  bool fait = false;
  if (combo == nationalite_)
    fait = ModifierPaysEleveCourant(PaysDeLItem(item));
  else if (combo == ville_)
    fait = ModifierVilleEleveCourant(EntreeDeLItem(XiLieu, IndexLieuLibelle, item));
  else
    fait = ModifierLieuEleveCourant(EntreeDeLItem(XiLieu, IndexLieuLibelle, item));
  if (fait) ActualiserApresChangement();
}

void TFicheAffichageInfosEleveIdent::ChoisirSexe(bool feminin) {
  // An open entry makes the click do nothing. Qt also emits clicked for a radio button that is
  // already checked, so the same value can be sent again.
  if (enMiseAJour_ || TesterSaisieEnCours() || !EleveSelectionne()) return;
  if (ModifierSexeEleveCourant(feminin)) ActualiserApresChangement();
}

void TFicheAffichageInfosEleveIdent::ChoisirSMS(bool avec) {
  if (enMiseAJour_ || TesterSaisieEnCours() || !EleveSelectionne()) return;
  if (ModifierReceptionSMSEleveCourant(avec)) ActualiserApresChangement();
}

// Opens the editor of the list behind a combo and gives the student the entry chosen there. That
// entry is not returned: it is read as the current record of XiPays or XiLieu, so nothing may move
// those tables between the editor's return and the sending.
void TFicheAffichageInfosEleveIdent::EditerListe(QComboBox* combo) {
  if (TesterSaisieEnCours() || !EleveSelectionne()) return;
  const uint32_t eleve = XiArticleCourant(XiEleve);
  QToolButton* bouton = combo == nationalite_ ? btnNationalite_ : combo == ville_ ? btnVille_ : btnLieu_;
  // The button's top right corner in screen coordinates; the button is 20 wide, so this is its
  // local point (20, 0).
  const QPoint coin = bouton->mapToGlobal(QPoint(bouton->width(), 0));
  const bool choisi = combo == nationalite_ ? EditerListeNationalites(coin)
                      : combo == ville_     ? EditerListeVilles(coin)
                                            : EditerListeLieux(coin);
  // The editor may have left XiEleve on another student, so the one noted is read again before the
  // change. If that read fails, nothing is sent.
  if (choisi && XiLire(XiEleve, eleve)) {
    if (combo == nationalite_)
      ModifierPaysEleveCourant(XiArticleCourant(XiPays));
    else if (combo == ville_)
      ModifierVilleEleveCourant(XiArticleCourant(XiLieu));
    else
      ModifierLieuEleveCourant(XiArticleCourant(XiLieu));
  }
  // Done even without a choice, because the list itself may have been edited and the combos must
  // show its present entries.
  ActualiserIdentiteEleve();
}

// ---- Schooling -----------------------------------------------------------------------------------------

TFicheAffichageInfosEleveScola::TFicheAffichageInfosEleveScola(QWidget* parent) : QWidget(parent) {
  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(0, 0, 0, 0);
  panel_ = new QWidget(this);
  panel_->setObjectName("PanelEleveScola");
  racine->addWidget(panel_);
  auto* colonne = new QVBoxLayout(panel_);

  auto* annee = new QGroupBox(Q(EcrAffInfosEleveIdentAnneeEnCours), panel_);
  auto* grilleAnnee = new QFormLayout(annee);
  classe_ = new QLabel(annee);
  classe_->setFrameShape(QFrame::StyledPanel);
  // Shown greyed because it is read-only here: the text comes from TexteClassesEleveCourant and
  // has no entry of its own.
  classe_->setEnabled(false);
  grilleAnnee->addRow(Q(SupConstDiplomes2), classe_);
  redoublant_ = new QCheckBox(Q(EcrAffInfosEleveIdentEleveRedoublant), annee);
  grilleAnnee->addRow(redoublant_);
  auto* listes = new QHBoxLayout;
  // Builds one of the two lists with its title. The flag chooses the row vector here and again in
  // the drawing callback, so a list and its rows stay paired.
  auto liste = [&](const TChaineRessource& titre, const char* nom, int32_t largeur, bool options) {
    auto* bloc = new QVBoxLayout;
    bloc->addWidget(new QLabel(Q(titre), annee));
    auto* l = new TQLSkinListe(annee);
    l->setObjectName(nom);
    // The row test below keeps a reference to this member vector and not a copy. It therefore sees
    // the rows of each refill, and the vector must live as long as the list.
    const std::vector<TLigne>& lignes = options ? lignesOptions_ : lignesParties_;
    PreparerListeLignes(l, 0, {}, TScrollStyle::ssVertical,
                        [&lignes](int32_t ligne) { return ligne >= 0 && size_t(ligne) < lignes.size(); });
    TypeChaineCourte30 id{};
    id.Definir("1");
    auto* colonne = new TInfoColonneCallbacks(id, largeur, 0, QString());
    colonne->SurDessinerCellule = [this, options](TKvdCustomAbstractList*, int32_t, int32_t ligne, const QRect& rect,
                                                  TListKvdDrawState) { DessinerPartie(options, ligne, rect); };
    l->AjouterInfoColonne(colonne);
    // The column and the bar, and the list's margin.
    l->setFixedWidth(largeur + TQLSkinListe::LargeurAscenseur + 5);
    bloc->addWidget(l);
    bloc->addStretch(1);
    listes->addLayout(bloc);
    return l;
  };
  parties_ = liste(SupConstParties, "ListeParties", 204, false);
  options_ = liste(SupConstOptions1, "ListeOptions", 200, true);
  listes->addStretch(1);
  grilleAnnee->addRow(listes);
  colonne->addWidget(annee);

  auto* admission = new QGroupBox(Q(EcrAffInfosEleveScolaEntreeDansLEtablissement), panel_);
  auto* ligneAdmission = new QHBoxLayout(admission);
  ligneAdmission->addWidget(new QLabel(Q(EcrAffInfosEleveScolaModalitesDAdmission), admission));
  modalite_ = new QComboBox(admission);
  ligneAdmission->addWidget(modalite_, 1);
  btnModalite_ = BoutonTroisPoints(admission, EcrAffInfosEleveScolaHintEditionModalite);
  ligneAdmission->addWidget(btnModalite_);
  colonne->addWidget(admission);

  auto* formation = new QGroupBox(Q(EcrAffInfosEleveScolaFormation), panel_);
  auto* grilleFormation = new QFormLayout(formation);
  cursus_ = new TPanneauValeur(formation);
  cursus_->setObjectName("KvdPanelCursus");
  cursus_->SurClic = [] { SaisieEnCours(false); };
  cursus_->SurDoubleClic = [this] { EditerCursus(); };
  grilleFormation->addRow(Q(EcrAffInfosEleveScolaCursus), cursus_);
  colonne->addWidget(formation);
  racine->addStretch(1);

  connect(redoublant_, &QCheckBox::clicked, this, [this](bool b) { ChoisirRedoublant(b); });
  connect(modalite_, &QComboBox::currentIndexChanged, this, [this](int i) { ChoisirModalite(i); });
  connect(btnModalite_, &QToolButton::clicked, this, [this] { EditerModalites(); });
  ActualiserAffichageInfosEleveScola();
}

// Rebuilds the rows of one list from the resources of the student XiEleve is on. The flag eleve
// only says whether there is such a student; without one the list ends up empty.
void TFicheAffichageInfosEleveScola::RemplirParties(bool options, bool eleve) {
  std::vector<TLigne>& lignes = options ? lignesOptions_ : lignesParties_;
  TQLSkinListe* liste = options ? options_ : parties_;
  lignes.clear();
  if (eleve && XiRessource) {
    // From here on eleve is the student's number and hides the flag of the same name.
    const uint32_t eleve = XiArticleCourant(XiEleve);
    // Each diploma once, before its parts, in the resources' partition order.
    std::map<std::pair<uint32_t, uint32_t>, TLigne> entrees;
    // Rows are sorted by the key (diploma rank, part rank). A diploma at rank 4 with parts at
    // ranks 5 and 7 gives (4,0), (4,5) and (4,7): ranks start at 1, so the 0 puts the diploma
    // ahead of its parts. The second part tries to add (4,0) again, and emplace ignores a key
    // already present.
    for (uint32_t partie : RessourcesDeLEleveDuGenre(eleve, options ? TypeGenreRessource::Option : TypeGenreRessource::TD)) {
      const uint32_t rangPartie = XiRangArticle(XiRessource, partie, IR_PartitionNom);
      uint32_t rangDiplome = 0;
      // A part with no reference resource, or that is its own reference, keeps diploma rank 0. It
      // gets no bold heading and comes before the diplomas.
      if (const uint32_t diplome = TRessource::RessourceDeReference(partie); diplome && diplome != partie) {
        rangDiplome = XiRangArticle(XiRessource, diplome, IR_PartitionNom);
        entrees.emplace(std::pair(rangDiplome, 0u), TLigne{diplome, true});
      }
      entrees.emplace(std::pair(rangDiplome, rangPartie), TLigne{partie, false});
    }
    for (const auto& [cles, entree] : entrees) lignes.push_back(entree);
  }
  liste->ViderSelection();
  liste->InitialiserNombreLignes(int32_t(lignes.size()), 0, 0);
  // Another student may have the same number of rows with other contents, so a repaint is asked
  // for explicitly.
  liste->Liste()->viewport()->update();
}

void TFicheAffichageInfosEleveScola::DessinerPartie(bool options, int32_t ligne, const QRect& rect) {
  const std::vector<TLigne>& lignes = options ? lignesOptions_ : lignesParties_;
  QPainter* p = (options ? options_ : parties_)->Canevas();
  // A row can only be drawn with a painter at hand and an index within the current rows; otherwise
  // the cell stays blank.
  if (!p || ligne < 0 || size_t(ligne) >= lignes.size()) return;
  const TLigne& l = lignes[size_t(ligne)];
  const QFont ancienne = p->font();
  QFont police = ancienne;
  police.setBold(l.diplome);
  p->setFont(police);
  // Diplomas start at the margin and parts are set in by two spaces, which with the bold type
  // shows what belongs to what.
  DessinerTexteAvecMarges(*p, rect,
                          l.diplome ? Q(LibelleDiplomeSelonAffichage(l.ressource, true, GA_Liste))
                                    : "  " + Q(LibelleTDOptionSelonAffichage(l.ressource, false, GA_Liste)),
                          2, 2);
  // The painter belongs to the list and is used beyond this cell, so the bold font must not remain
  // on it.
  p->setFont(ancienne);
}

// Both lists get the height of the longer one. With rows 17 high, six rows need 18 * 6 + 1 = 109,
// while two rows need 37 and are raised to the minimum of 17 * 4 + 4 = 72. It reads both row
// vectors, so it must run after both have been refilled.
void TFicheAffichageInfosEleveScola::CalculerHauteurListes() {
  const int32_t h = parties_->Liste()->DefaultRowHeight();
  const size_t lignes = std::max(lignesParties_.size(), lignesOptions_.size());
  const int32_t hauteur = std::max((h + 1) * int32_t(lignes) + 1, h * 4 + 4);
  for (TQLSkinListe* l : {parties_, options_}) l->setFixedHeight(hauteur);
}

void TFicheAffichageInfosEleveScola::ActualiserAffichageInfosEleveScola() {
  if (!XiEleve) return;
  TPositionXi position(XiEleve);
  const bool selection = MontrerPanneauEleve(*panel_);
  enMiseAJour_ = true;
  cursus_->clear();
  redoublant_->setChecked(false);
  // Filled even without a selection, and before the student's item is set, as that item only means
  // something once the entries are in.
  RemplirCombo(
      modalite_, XiModaliteAdmission, IndexModaliteAdmissionLibelle,
      [](uint32_t n) {
        std::string t;
        LibelleModaliteAdmission(n, t);
        return t;
      },
      true);
  classe_->clear();
  if (selection) {
    const TypeEleveXi& e = EleveCourant();
    cursus_->setText(" " + Q(CursusEleveCourant()));
    redoublant_->setChecked(e.Redoublant != 0);
    modalite_->setCurrentIndex(ItemDe(XiModaliteAdmission, IndexModaliteAdmissionLibelle, e.ModaliteAdmission));
    classe_->setText(Q(TexteClassesEleveCourant()));
  }
  // These calls read the current student of XiEleve again, so they must run while the table is
  // still on the one selected above.
  RemplirParties(false, selection);
  RemplirParties(true, selection);
  CalculerHauteurListes();
  enMiseAJour_ = false;
}

// Follows the same path as EditerChamp with a limit of 60, but the text is not trimmed and an
// empty one is sent as it is.
void TFicheAffichageInfosEleveScola::EditerCursus() {
  if (!EleveSelectionne()) return;
  const uint32_t eleve = XiArticleCourant(XiEleve);
  QString texte = Q(CursusEleveCourant());
  if (!SaisirTexte(cursus_, texte, 60) || !RelireArticleDeLaSaisie(XiEleve, eleve)) return;
  // The curriculum is kept as typed.
  if (ModifierCursusEleveCourant(texte.toStdString()))
    ActualiserApresChangement();
  else
    RefusEleveExisteDeja();
}

void TFicheAffichageInfosEleveScola::ChoisirModalite(int item) {
  // The flag stops the signals of the refill, and EleveSelectionne then puts the table on the
  // student the change is meant for.
  if (enMiseAJour_ || !EleveSelectionne()) return;
  if (ModifierModaliteAdmissionEleveCourant(EntreeDeLItem(XiModaliteAdmission, IndexModaliteAdmissionLibelle, item)))
    ActualiserApresChangement();
}

void TFicheAffichageInfosEleveScola::ChoisirRedoublant(bool redoublant) {
  if (enMiseAJour_ || TesterSaisieEnCours() || !EleveSelectionne()) return;
  if (ModifierRedoublantEleveCourant(redoublant)) ActualiserApresChangement();
}

// The counterpart of EditerListe for the admission terms: the choice is read from the current
// record of XiModaliteAdmission, after the student noted at the start has been read again.
void TFicheAffichageInfosEleveScola::EditerModalites() {
  if (TesterSaisieEnCours() || !EleveSelectionne()) return;
  const uint32_t eleve = XiArticleCourant(XiEleve);
  const QPoint coin = btnModalite_->mapToGlobal(QPoint(btnModalite_->width(), 0));
  if (EditerListeModalitesAdmission(coin) && XiLire(XiEleve, eleve))
    ModifierModaliteAdmissionEleveCourant(XiArticleCourant(XiModaliteAdmission));
  // Refreshes this page whether or not something was chosen, so that an edited list appears in the
  // combo.
  ActualiserAffichageInfosEleveScola();
}

// Must be called before a display can create the sheet under this name. The frame is created on
// demand and belongs to the parent it is given.
void EnregistrerFicheInfosEleve() {
  EnregistrerCadre("TFicheAffichageInfosEleve",
                   [](QWidget* parent, TAffichage&) -> QWidget* { return new TFicheAffichageInfosEleve(parent); });
}

}  // namespace vt
