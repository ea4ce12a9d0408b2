/*
 * Fills a teacher's identity sheet from the current XiRessource record and sends each edit
 * straight to a service function that works on that same record. Each edit therefore starts with
 * PositionnerProfesseur, which makes the list's teacher current, and the entries that wait for the
 * user note the record number first and read it again before sending. Actualiser rewrites the
 * controls from the record while enMiseAJour_ is raised, so that the combos' change signals are
 * not taken for choices of the user. The combo helpers translate between item positions and ranks
 * in the tables' label order, and both directions must keep the same offset.
 */
#include "screens/resources/sheets/InfosProfIdent.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLocale>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <cmath>

#include "base/temps/Jours.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/civilites/SupCivilite.h"
#include "data/commun/GenresListes.h"
#include "data/commun/TableEntite.h"
#include "data/lieux/SupLieu.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/LoginCrypte.h"
#include "screens/resources/rules/ReglesEleves.h"
#include "screens/resources/sheets/ListeEdition.h"
#include "screens/selection/Confirmation.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/MessageAucuneSelection.h"
#include "ui/toolkit/forms/SaisieDate.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

// The teacher the sheet shows: the resource of the list's first selected
// row, made the current record; 0 when no row is selected.
uint32_t PositionnerProfesseur() {
  // A non-zero result means that XiRessource holds that teacher, so callers may read its fields
  // directly. Besides the empty selection, a failed read or a resource of another kind also gives
  // 0. The current record moves as a side effect.
  if (!XiRessource) return 0;
  const TInfosListe& infos = InfosListe(GenreListeProfesseurs);
  if (infos.Selection.empty() || infos.ElementCourant == 0) return 0;
  if (!XiLire(XiRessource, infos.ElementCourant) || XiRessource->genre != TypeGenreRessource::Professeur) return 0;
  return infos.ElementCourant;
}

// The list refreshed with its sheet; this sheet alone when no list shows.
void ActualiserApresChangementProf() {
  // With a list on screen the refresh goes through it; the second branch serves the case where
  // AffichageListeCourant returns null.
  if (IAffichageListe* liste = AffichageListeCourant())
    liste->Actualiser(true);
  else
    ActualiserAffichageCourant(false, false, true, 0);
}

// Shown by the text and date entries whenever their service function returns false.
void RefusProfesseur() {
  RefuserAvecBip(EcrAffInfosProfIdentProfExisteDeja.Texte());
}

// A date of 0 or less stands for no birth date and gives an empty text. Other dates follow the
// short format of the user's system, so the text is for display and is not meant to be read back.
std::string TexteNaissanceProf(double date) {
  if (date <= 0) return {};
  return QLocale::system().toString(DateQt(date), QLocale::ShortFormat).toStdString();
}

}  // namespace

// ---- Combos shared by the identity sheets -----------------------------------------------------------

void RemplirComboCivilites(QComboBox* combo) {
  // The items carry no data of their own: an item is tied to its civility by position alone, rank
  // 1 in name order being item 0. Filling in another order would break SelectionnerCiviliteCombo
  // and CiviliteDeLItemCombo.
  combo->clear();
  if (!XiCivilite) return;
  const uint32_t toutes = XiNombre(XiCivilite);
  for (uint32_t rang = 1; rang <= toutes; ++rang) {
    std::string nom;
    NomCivilite(XiArticleDeRang(XiCivilite, rang, IndexCiviliteNom), nom);
    combo->addItem(Q(nom));
  }
}

void SelectionnerCiviliteCombo(uint32_t civilite, QComboBox* combo) {
  const bool connue = civilite && XiCivilite && XiExiste(XiCivilite, civilite);
  // Ranks start at 1 and items at 0, so the civility of rank 3 is item 2. The lower bound keeps a
  // rank of 0 from giving -1, which would leave the combo without a choice.
  combo->setCurrentIndex(connue ? std::max(int32_t(XiRangArticle(XiCivilite, civilite, IndexCiviliteNom)) - 1, 0) : 0);
}

uint32_t CiviliteDeLItemCombo(int item) {
  if (!XiCivilite) return 0;
  TPositionXi position(XiCivilite);
  // The reverse of the selection: item 2 reads rank 3. An item of -1, a combo without a choice, is
  // raised to 0 and reads rank 1 like the first item.
  const uint32_t civilite = XiArticleDeRang(XiCivilite, uint32_t(std::max(item, 0) + 1), IndexCiviliteNom);
  // Rank 1 counts as a civility here only when its name is empty. If the first one in name order
  // has a name, item 0 gives 0, no civility.
  if (item <= 0 && civilite) {
    std::string nom;
    NomCivilite(civilite, nom);
    if (!nom.empty()) return 0;
  }
  return civilite;
}

void RemplirComboLieux(QComboBox* combo) {
  combo->clear();
  // This blank item takes position 0, so places need no shift: the place of rank 4 is item 4,
  // whereas the civility of rank 4 is item 3. It is added before the table is tested, so the combo
  // has its "none" item even without places.
  combo->addItem(QString());
  if (!XiLieu) return;
  TPositionXi position(XiLieu);
  const uint32_t tous = XiNombre(XiLieu);
  for (uint32_t rang = 1; rang <= tous; ++rang) {
    TypeChaineCourte30 libelle;
    LibelleLieu(XiArticleDeRang(XiLieu, rang, IndexLieuLibelle), libelle);
    combo->addItem(Q(libelle.Texte()));
  }
}

void SelectionnerLieuCombo(uint32_t lieu, QComboBox* combo) {
  const bool connu = lieu && XiLieu && XiExiste(XiLieu, lieu);
  // The rank is used as it is because of the blank item at 0. A place that no longer exists shows
  // as that blank item.
  combo->setCurrentIndex(connu ? int32_t(XiRangArticle(XiLieu, lieu, IndexLieuLibelle)) : 0);
}

// The panel's own handling of the release finishes before SurRelache runs, as the callback may
// open an entry on top of this same panel.
void TPanneauSaisie::mouseReleaseEvent(QMouseEvent* e) {
  TPanneauValeur::mouseReleaseEvent(e);
  if (SurRelache) SurRelache();
}

// ---- The sheet ------------------------------------------------------------------------------------------

TFicheAffichageInfosProfIdent::TFicheAffichageInfosProfIdent(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheAffichageInfosProfIdent");
  QFont gras = font();
  gras.setBold(true);
  titre_ = new QLabel(this);
  titre_->setObjectName("PanelTitreProf");
  titre_->setTextFormat(Qt::PlainText);  // the teacher's name as it stands
  titre_->setFont(gras);
  titre_->setFixedHeight(24);
  titre_->setIndent(6);
  titre_->setAutoFillBackground(true);
  titre_->setBackgroundRole(QPalette::Mid);
  message_ = NouveauMessageAucuneSelection(this, Q(EcrAffInfosProfIdentSelectionnezProf));
  panel_ = new QWidget(this);
  panel_->setObjectName("PanelProf");
  identite_ = new QGroupBox(" " + Q(EcrAffInfosProfIdentIdent) + " ", panel_);
  identite_->setGeometry(3, 0, 494, 356);

  // The design's places, in the group box's client area.
  constexpr int x0 = 8, y0 = 18;
  // Positions are given relative to the group box's client area: (70, 2) lands at (78, 20) in the
  // box.
  auto etiquette = [this](const TChaineRessource& texte, int x, int y) {
    auto* l = new QLabel(Q(texte), identite_);
    l->move(x0 + x, y0 + y);
    return l;
  };
  auto placer = [](QWidget* w, int x, int y, int largeur) { w->setGeometry(x0 + x, y0 + y, largeur, 22); };
  auto panneau = [&](const char* nom, int x, int y, int largeur) {
    auto* p = new TPanneauSaisie(identite_);
    p->setObjectName(nom);
    placer(p, x, y, largeur);
    // A click on any panel ends the entry open elsewhere, as validated.
    p->SurClic = [] { SaisieEnCours(false); };
    return p;
  };
  // Creates a panel and registers it with the functions that read and send its text. A new field
  // needs just one such call to be shown, cleared, refreshed and edited, since Actualiser and
  // EditerChamp work from champs_.
  auto champ = [&](const char* nom, int x, int y, int largeur, int32_t longueur, std::function<std::string()> lire,
                   std::function<bool(const std::string&)> envoyer, bool vide = true) {
    TChampProfesseur c;
    c.panneau = panneau(nom, x, y, largeur);
    c.longueur = longueur;
    c.Lire = std::move(lire);
    c.Envoyer = std::move(envoyer);
    c.vide = vide;
    // The position is taken before the push, so it is that of the new element. The callback keeps
    // this index rather than an address, because a vector that grows moves its elements; the
    // fields are never reordered or removed, so the index stays right.
    const size_t i = champs_.size();
    c.panneau->SurRelache = [this, i] { EditerChamp(i); };
    champs_.push_back(std::move(c));
  };
  // Builds a reader from a pointer to a record member. The member is looked up at each call, on
  // whichever record is then current, so the teacher must be positioned before Lire is called. The
  // generic parameter lets members of different string types share it.
  auto texte = [](auto TypeRessourceXi::*membre) {
    return [membre] { return XiRessource ? (XiRessource->*membre).Texte() : std::string(); };
  };

  etiquette(SupConstCivilite2, 0, 2);
  etiquette(SupConstNom1, 70, 2);
  etiquette(EcrAffInfosEleveScolaNomJF, 274, 2);
  etiquette(EcrAffInfosEleveIdentPrenoms, 0, 42);
  etiquette(EcrAffInfosEleveIdentDateNaiss, 0, 86);
  // The resource's text is replaced at once by a fixed "Email".
  etiquette(EcrAffInfosEleveIdentEmail, 0, 130)->setText("Email");
  etiquette(EcrAffInfosEleveScolaAdresse, 0, 170);
  etiquette(EcrAffInfosEleveScolaCodePostal, 0, 236);
  etiquette(EcrAffInfosEleveScolaVille, 238, 236);
  etiquette(EcrAffInfosEleveScolaTelephone, 0, 276);
  etiquette(EcrAffInfosEleveScolaTelephonePort, 238, 276);

  civilite_ = new QComboBox(identite_);
  civilite_->setObjectName("CBCivilite");
  civilite_->setMaxVisibleItems(16);
  placer(civilite_, 0, 14, 65);
  // The name is the resource's; the others the teacher's.
  champ("EditNom", 70, 15, 200, 30, texte(&TypeRessourceXi::nom), ModifierNomRessourceCourante, false);
  champ("EditNomJF", 274, 15, 200, 30, texte(&TypeRessourceXi::nomJF), ModifierNomJFProfesseurCourant);
  champ("EditPrenoms", 0, 55, 470, 30, texte(&TypeRessourceXi::prenom), ModifierPrenomProfesseurCourant);
  // The date has its own panel outside champs_, because it is entered as a date and not as text;
  // it opens on a double click, not on the release of a button.
  date_ = panneau("EditDateNaissance", 0, 99, 111);
  date_->SurDoubleClic = [this] { EditerDateNaissance(); };
  champ("EditEmail", 0, 143, 472, 50, texte(&TypeRessourceXi::email), ModifierEmailProfesseurCourant);
  champ("EditAdresse1", 0, 183, 472, 60, texte(&TypeRessourceXi::adresse1), ModifierAdresse1ProfesseurCourant);
  champ("EditAdresse2", 0, 209, 472, 60, texte(&TypeRessourceXi::adresse2), ModifierAdresse2ProfesseurCourant);
  champ("EditCodePostal", 2, 249, 230, 5, texte(&TypeRessourceXi::codePostal), ModifierCodePostalProfesseurCourant);
  champ("EditTelephone", 2, 296, 230, 20, texte(&TypeRessourceXi::telephoneFixe),
        ModifierTelephoneFixeProfesseurCourant);
  ville_ = new QComboBox(identite_);
  ville_->setObjectName("CBVille");
  ville_->setMaxVisibleItems(16);
  placer(ville_, 238, 249, 209);
  btnVille_ = new QToolButton(identite_);
  btnVille_->setObjectName("BtnVille");
  btnVille_->setText("...");
  btnVille_->setAutoRaise(true);
  btnVille_->setToolTip(Q(EcrAffInfosProfIdentHintEditionVille));
  btnVille_->setGeometry(x0 + 454, y0 + 249, 20, 20);
  champ("EditTelephonePortIndicatif", 238, 296, 38, 20, texte(&TypeRessourceXi::telephonePortableIndicatif),
        ModifierTelephonePortableIndicatifProfesseurCourant);
  // Applies to the field added last, so this line must stay right after the creation of the
  // dialling code's panel.
  champs_.back().panneau->setToolTip(Q(SupConstIndicatif));
  champ("EditTelephonePort", 280, 296, 142, 20, texte(&TypeRessourceXi::telephonePortableNumero),
        ModifierTelephonePortableProfesseurCourant);
  sms_ = new QCheckBox(Q(SupConstSMS), identite_);
  sms_->setObjectName("CheckBoxSMS");
  sms_->setToolTip(Q(SupConstDestinataireDesSMS));
  placer(sms_, 428, 296, 50);

  // The tab order of the design.
  QWidget* ordre[] = {civilite_,      Champ("EditNom"),        Champ("EditNomJF"),      date_,
                      Champ("EditPrenoms"), Champ("EditEmail"), Champ("EditAdresse1"), Champ("EditAdresse2"),
                      Champ("EditCodePostal"), Champ("EditTelephone"), ville_, Champ("EditTelephonePort"),
                      Champ("EditTelephonePortIndicatif"), sms_};
  // Links each control to the next, 13 links for the 14 controls. The panels are looked up by
  // object name, so they must exist by now and a renamed one must be renamed in the array too.
  for (size_t i = 0; i + 1 < std::size(ordre); ++i) setTabOrder(ordre[i], ordre[i + 1]);

  // The combos' signal also fires when code changes the index, hence the enMiseAJour_ test in
  // their handlers. The check box uses clicked, which setChecked does not emit.
  connect(civilite_, &QComboBox::currentIndexChanged, this, [this](int i) { ChoisirCivilite(i); });
  connect(ville_, &QComboBox::currentIndexChanged, this, [this](int i) { ChoisirVille(i); });
  connect(btnVille_, &QToolButton::clicked, this, [this] { EditerVilles(); });
  connect(sms_, &QCheckBox::clicked, this, [this](bool b) { ChoisirSMS(b); });
  // The signals are already connected, and adding the first item to an empty combo changes its
  // current index. Without the flag this filling would run the choice handlers.
  enMiseAJour_ = true;
  RemplirComboCivilites(civilite_);
  RemplirComboLieux(ville_);
  enMiseAJour_ = false;
  resize(500, 397);
  Actualiser(1);
}

// Finds a panel by its object name, the date's included although it is not in champs_. An unknown
// name gives null.
TPanneauSaisie* TFicheAffichageInfosProfIdent::Champ(const char* nom) const {
  for (const TChampProfesseur& c : champs_)
    if (c.panneau->objectName() == nom) return c.panneau;
  return nom == std::string("EditDateNaissance") ? date_ : nullptr;
}

// Asks for the full height available and a width of 400 in the small class, 510 otherwise. The
// last parameter is left as the caller set it.
QSize TFicheAffichageInfosProfIdent::CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool&) {
  return {taille == TClasseTaille::Petite ? 400 : 510, disponible.height()};
}

void TFicheAffichageInfosProfIdent::Disposer(TClasseTaille, const QRect&, const QRect& zone) {
  setGeometry(zone);
  titre_->setGeometry(0, 0, zone.width(), titre_->height());
  // The panel starts 6 pixels below the title: with a title of 24 and a zone of 600 it begins at
  // 30 and is 570 high. A zone lower than the title gives a height of 0 rather than a negative
  // one.
  panel_->setGeometry(0, titre_->height() + 6, zone.width(), std::max(zone.height() - titre_->height() - 6, 0));
  // The message lies over the panel's area; Actualiser shows one or the other, never both.
  message_->setGeometry(0, zone.height() / 2, zone.width(), std::max(message_->sizeHint().height(), 40));
}

void TFicheAffichageInfosProfIdent::Actualiser(int32_t) {
  // Empties the controls first, then fills them if there is a teacher, so nothing of the previous
  // one remains. The code passed in plays no part.
  if (!XiRessource) return;
  TPositionXi position(XiRessource);
  const uint32_t professeur = PositionnerProfesseur();
  if (professeur)
    titre_->setText(Q(LibelleEnseignantSelonAffichage(professeur, GA_Liste) + " - " +
                      EcrAffInfosEleveIdentIdentiteDe.Texte()));
  // Without the right to modify teachers the values are still shown, but the panel is disabled and
  // its controls take no input.
  panel_->setEnabled(professeur && DroitModifierEnseignants());
  message_->setVisible(!professeur);
  titre_->setVisible(professeur);
  panel_->setVisible(professeur);

  // Held from the first clearing to the last selection: each index change below would otherwise
  // reach ChoisirCivilite or ChoisirVille and write to the teacher being shown.
  enMiseAJour_ = true;
  for (TChampProfesseur& c : champs_) c.panneau->clear();
  date_->clear();
  // Both combos are rebuilt at each refresh, because their positions depend on the order of the
  // tables, which a created or renamed entry changes.
  RemplirComboCivilites(civilite_);
  RemplirComboLieux(ville_);
  civilite_->setCurrentIndex(-1);
  ville_->setCurrentIndex(-1);
  // The teacher is positioned again right before the fields are read, since each Lire takes its
  // value from the current record.
  if (professeur && PositionnerProfesseur()) {
    const TypeRessourceXi& r = *XiRessource;
    for (TChampProfesseur& c : champs_) c.panneau->setText(Q(c.Lire()));
    date_->setText(Q(TexteNaissanceProf(r.infoNaissanceDate)));
    {
      // Keeps the check box silent while it takes the record's value, whatever signal may be
      // connected to it.
      const QSignalBlocker bloque(sms_);
      sms_->setChecked(r.avecReceptionSMS != 0);
    }
    SelectionnerLieuCombo(r.lieu, ville_);
    SelectionnerCiviliteCombo(r.prof.civilite, civilite_);
  }
  enMiseAJour_ = false;
}

// Runs one text entry from start to end: note the teacher, let the user type, find the teacher
// again, send, refresh. An index out of range, an entry already open or no teacher ends it before
// anything opens.
void TFicheAffichageInfosProfIdent::EditerChamp(size_t i) {
  if (i >= champs_.size() || TesterSaisieEnCours() || !PositionnerProfesseur()) return;
  TChampProfesseur& c = champs_[i];
  const uint32_t professeur = XiArticleCourant(XiRessource);
  QString texte = Q(c.Lire());
  if (!SaisirTexte(c.panneau, texte, c.longueur)) return;
  const std::string valeur = SansBlancsAutour(texte.toStdString());
  // Envoyer acts on the current teacher, so the one noted before the entry is passed for rereading
  // first; if that fails the typed text is dropped without a message. The emptiness test comes
  // after trimming, so a name made of blanks is dropped as well.
  if (!RelireArticleDeLaSaisie(XiRessource, professeur) || (!c.vide && valeur.empty())) return;
  if (c.Envoyer(valeur))
    ActualiserApresChangementProf();
  else
    RefusProfesseur();
}

void TFicheAffichageInfosProfIdent::EditerDateNaissance() {
  if (TesterSaisieEnCours() || !PositionnerProfesseur()) return;
  const uint32_t professeur = XiArticleCourant(XiRessource);
  // The whole part of a TDateTime is the day and the fraction the time: 45000.75 becomes 45000.
  // Day and birth date can then be compared as plain days.
  const TDateTime aujourdhui = std::floor(Maintenant());
  // A copy of the packed field: a conditional over two lvalues would bind to it in place.
  const TDateTime naissance = XiRessource->infoNaissanceDate;
  // With no birth date recorded the entry opens on today's date.
  TDateTime date = naissance > 0 ? naissance : aujourdhui;
  if (!SaisirDate(date_, date) || !RelireArticleDeLaSaisie(XiRessource, professeur)) return;
  if (ModifierDateProfesseurCourant(DateNaissanceSaisie(std::floor(date), aujourdhui)))
    ActualiserApresChangementProf();
  else
    RefusProfesseur();
}

void TFicheAffichageInfosProfIdent::ChoisirCivilite(int item) {
  // The flag is tested first, so a change caused by a refill neither moves the current record nor
  // writes to it.
  if (enMiseAJour_ || !XiCivilite || !PositionnerProfesseur()) return;
  if (ModifierCiviliteProfesseurCourant(CiviliteDeLItemCombo(item))) ActualiserApresChangementProf();
}

void TFicheAffichageInfosProfIdent::ChoisirVille(int item) {
  if (enMiseAJour_ || !XiLieu || !PositionnerProfesseur()) return;
  // Stays 0, no town, for the blank item as for -1. Other items are the rank itself: item 4 reads
  // the place of rank 4.
  uint32_t lieu = 0;
  if (item >= 1) {
    TPositionXi position(XiLieu);
    lieu = XiArticleDeRang(XiLieu, uint32_t(item), IndexLieuLibelle);
  }
  if (ModifierVilleProfesseurCourant(lieu)) ActualiserApresChangementProf();
}

void TFicheAffichageInfosProfIdent::EditerVilles() {
  // A click that ends an entry does nothing more.
  if (SaisieEnCours(false) || !PositionnerProfesseur()) return;
  // Noted because the list is a modal window: the teacher is read again after it closes, before
  // the change and before the combo is set.
  const uint32_t professeur = XiArticleCourant(XiRessource);
  // The upper right corner of the button, in screen coordinates, where the list is to open.
  const QPoint coin = btnVille_->mapToGlobal(QPoint(btnVille_->width(), 0));
  // A true result means that a place was validated and read, so the current record of XiLieu is
  // the chosen one. The teacher must be current again before the change is sent.
  if (EditerListeVilles(coin) && XiLire(XiRessource, professeur)) ModifierVilleProfesseurCourant(XiArticleCourant(XiLieu));
  // Done whether or not a place was chosen: entries may have been created, renamed or deleted
  // before the list was closed, and the combo's positions would no longer match the table.
  enMiseAJour_ = true;
  RemplirComboLieux(ville_);
  if (XiLire(XiRessource, professeur)) SelectionnerLieuCombo(XiRessource->lieu, ville_);
  enMiseAJour_ = false;
}

void TFicheAffichageInfosProfIdent::ChoisirSMS(bool avec) {
  // As with the towns button, a click that ends an entry elsewhere goes no further.
  if (SaisieEnCours(false) || enMiseAJour_ || !PositionnerProfesseur()) return;
  if (ModifierReceptionSMSProfesseurCourant(avec)) ActualiserApresChangementProf();
}

void EnregistrerFicheInfosProfIdent() {
  // Registers a function that builds the sheet on demand; the parent it receives owns the sheet,
  // as usual with Qt widgets.
  EnregistrerCadre("TFicheAffichageInfosProfIdent",
                   [](QWidget* parent, TAffichage&) -> QWidget* { return new TFicheAffichageInfosProfIdent(parent); });
}

}  // namespace vt
