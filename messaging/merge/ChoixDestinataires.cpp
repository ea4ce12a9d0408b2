/*
 * Gives the sending screens two recipient pickers and the wording they show. In the scope frame
 * the mode number selects texts and counts; Initialiser stores the data, enables the usable scopes
 * and picks a first one, then each click goes through a Choisir method that sets choix_ and ends
 * in Notifier. Scope numbers are shared by all of it: 0 selected, 1 extracted, 2 all, 3 the names
 * picked in the detail list. The direct list copies a merge's recipients into lignes_, which
 * drawing, clicks and Appliquer index by row; the merge itself changes only in Appliquer.
 */
#include "messaging/merge/ChoixDestinataires.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "messaging/rules/DonneesPublipostage.h"
#include "messaging/rules/EnvoiCourriers.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/Couleurs.h"

#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

// A key declared by a layer this one does not link, with its default.
std::string Texte(const char* cle, const char* defaut) {
  // An empty translation counts as a missing one, so the caller shows its default instead of a
  // blank.
  std::string t = TraduireCle(cle);
  return t.empty() ? defaut : t;
}

// Modes whose scopes count list rows rather than people, and which therefore need the description
// and the detail-list choice. Mode 6 is left out although its rows are rooms: its scopes count
// people directly.
bool AvecSousListe(uint8_t mode) { return mode == 3 || mode == 4 || mode == 5 || mode == 7; }

// Of diplomas with their parts, or of groups: masculine words.
bool Masculin(uint8_t mode, bool deployee) { return mode <= 3 || ((mode == 4 || mode == 5) && deployee); }

// Used both as the list's row height and to compute the frame's fixed height, so the two cannot
// drift apart.
constexpr int32_t HauteurLigneDirecte = 19;

}  // namespace

// Diplomas and rooms each give two modes, told apart by EstListeIntervenants: a room list gives 7
// when it is set and 6 otherwise. Any kind not listed gives 0.
uint8_t ModeChoixDestinataires(const TDonneesPublipostage& d) {
  switch (d.GenreListe) {
    case GenreListeProfesseurs: return 1;
    case GenreListeDiplomes: return d.EstListeIntervenants() ? 5 : 4;
    case GenreListeEleves: return 2;
    case GenreListeGroupes: return 3;
    case GenreListeSalles: return d.EstListeIntervenants() ? 7 : 6;
    case GenreListeDemandesReservation: return 8;
    default: return 0;
  }
}

// Builds the caption with a blank on either side, or an empty string for an unknown mode. Mode 4
// with an expanded list, no names picked and no labels gives " Envoi aux étudiants des promotions,
// TD, options ... ".
std::string TitreChoixDestinataires(uint8_t mode, const TDonneesPublipostage& d, bool etiquettes) {
  // Scope 3 holds the names picked in the detail list. When there are some, the caption stops at
  // the people, because the radio buttons below then carry the rest of the sentence.
  const bool sousListe = d.NombrePersonnes(3) > 0;
  const bool parties = d.ListeDeployee;
  std::string titre;
  switch (mode) {
    case 1: titre = etiquettes ? "Etiquettes des enseignants ..." : FrameChoixDestinatairesEnvoiAuxEnseignants.Texte(); break;
    case 2: titre = etiquettes ? "Etiquettes des étudiants ..." : FrameChoixDestinatairesEnvoiAuxEtudiants.Texte(); break;
    case 6:
      titre = etiquettes ? "Etiquettes des responsables des salles ..."
                         : FrameChoixDestinatairesEnvoiAuxResponsablesDeSalle.Texte();
      break;
    case 8:
      if (etiquettes) return {};  // the caption stays as designed
      titre = "Envoi aux enseignants à l'origine des demandes de réservation ...";
      break;
    case 3:
    case 4:
    case 5:
    case 7: {
      const std::string debut = etiquettes ? "Etiquettes des " : "Envoi aux ";
      const std::string personnes = mode == 5 || mode == 7 ? "intervenants" : "étudiants";
      if (sousListe) {
        titre = debut + personnes + " ...";
        break;
      }
      std::string lignes;
      if (mode == 3) lignes = parties ? "regroupements, promotions, TD, options" : "regroupements";
      else if (mode == 7) lignes = "salles";
      else lignes = parties ? "promotions, TD, options" : "promotions";
      titre = debut + personnes + " des " + lignes + " ...";
      break;
    }
    default: return {};
  }
  return " " + titre + " ";
}

std::string LibelleRessourcesChoix(uint8_t mode, bool deployee) {
  switch (mode) {
    case 3: return deployee ? "... des regroupements, promotions, TD, options" : "... des regroupements";
    case 4:
    case 5: return deployee ? "... des promotions, TD, options" : "... des promotions";
    case 7: return "... des salles";
    default: return {};
  }
}

// The word agrees in gender with the rows, and the number counts rows in the sub-list modes and
// people in the others. Mode 1 with five teachers in scope 2 gives "Tous (5)"; mode 4, not
// expanded, with twelve diplomas gives "Toutes (12)".
std::string LibellePorteeChoix(uint8_t mode, const TDonneesPublipostage& d, int32_t portee) {
  static const TChaineRessource* const masculins[] = {&FrameChoixDestinatairesSelectionnes,
                                                       &FrameChoixDestinatairesExtraits, &FrameChoixDestinatairesTous};
  static const TChaineRessource* const feminins[] = {&FrameChoixDestinatairesSelectionnees,
                                                      &FrameChoixDestinatairesExtraites, &FrameChoixDestinatairesToutes};
  // The scope indexes the three-entry tables below, so 3 must be stopped here; Initialiser writes
  // that button's text itself.
  if (portee < 0 || portee > 2) return {};
  const std::string mot = (Masculin(mode, d.ListeDeployee) ? masculins : feminins)[portee]->Texte();
  const uint32_t nombre = AvecSousListe(mode) ? d.NombreRessources(portee) : d.NombrePersonnes(portee);
  return mot + " (" + std::to_string(nombre) + ")";
}

// Describes a scope in up to two parts: the kinds of rows, for an expanded list only, then the
// people. With 30 students and no breakdown the result is " 30 étudiants"; after a breakdown the
// same count is put in parentheses.
std::string DescriptionPorteeChoix(uint8_t mode, const TDonneesPublipostage& d, int32_t portee) {
  if (!AvecSousListe(mode)) return {};
  std::string texte;
  if (d.ListeDeployee) {
    // Kinds with a zero count are dropped, and the comma is added only once something precedes, so
    // counts of 0, 2, 1 and 0 give two items and one comma.
    const auto ajouter = [&](uint32_t n, const std::string& un, const std::string& plusieurs) {
      if (n == 0) return;
      if (!texte.empty()) texte += ", ";
      texte += std::to_string(n) + " " + (n == 1 ? un : plusieurs);
    };
    ajouter(d.NombreGroupes(portee), SupConstRegroupement, SupConstRegroupements);
    ajouter(d.NombreDiplomes(portee), SupConstPromotionMin, SupConstDiplomes1);
    ajouter(d.NombreTD(portee), SupConstTd2, SupConstTd2);
    ajouter(d.NombreOptions(portee), SupConstOption2, SupConstOptions2);
  }
  // Remembered before the text grows: after the next line it is never empty, and the closing
  // parenthesis must match the opening one.
  const bool parenthese = !texte.empty();
  texte += parenthese ? " (" : " ";
  const uint32_t personnes = d.NombrePersonnes(portee);
  const bool intervenants = mode == 5 || mode == 7;
  if (personnes == 0)
    texte += intervenants ? EcrEnvoiMailAucunIntervenant.Texte() : FrameChoixDestinatairesAucunEtudiant.Texte();
  else if (personnes == 1)
    texte += "1 " + (intervenants ? FrameChoixDestinatairesUnIntervenant.Texte() : SupConstEtudiant.Texte());
  else
    texte += std::to_string(personnes) + " " +
             (intervenants ? FrameChoixDestinatairesPlusieursIntervenants.Texte()
                           : FrameChoixDestinatairesPlusieursEtudiants.Texte());
  if (parenthese) texte += ")";
  return texte;
}

// ---- The scope frame ---------------------------------------------------------------------

TFrameChoixDestinataires::TFrameChoixDestinataires(QWidget* parent, bool etiquettes)
    : TQLSkinFrame(parent), etiquettes_(etiquettes) {
  setObjectName(etiquettes ? "FrameChoixDestinatairesEtiquette" : "FrameChoixDestinataires");
  // Mode is not known yet during construction, so every widget is created here and Initialiser
  // hides the ones the mode does not use.
  groupe_ = new QGroupBox(this);
  groupe_->setObjectName("GroupBoxDestinataire");
  auto* dehors = new QVBoxLayout(this);
  dehors->setContentsMargins(0, 0, 0, 0);
  dehors->addWidget(groupe_);
  auto* dedans = new QVBoxLayout(groupe_);
  ressource_ = new QRadioButton(groupe_);
  ressource_->setObjectName("RadioButtonRessource");
  dedans->addWidget(ressource_);
  panneauPortees_ = new QWidget(groupe_);
  panneauPortees_->setObjectName("PanelSElExtTous");
  auto* portees = new QHBoxLayout(panneauPortees_);
  // The left margin sets the three scopes in under the rows' radio button.
  portees->setContentsMargins(16, 0, 0, 0);
  selection_ = new QRadioButton(panneauPortees_);
  selection_->setObjectName("RadioButtonSelection");
  extraction_ = new QRadioButton(panneauPortees_);
  extraction_->setObjectName("RadioButtonExtraction");
  tout_ = new QRadioButton(panneauPortees_);
  tout_->setObjectName("RadioButtonTout");
  for (QRadioButton* b : {selection_, extraction_, tout_}) {
    // Automatic exclusion is switched off because ChoisirPortee sets the three states itself. With
    // it on, Qt would group these siblings and refuse to uncheck the current one directly.
    b->setAutoExclusive(false);
    portees->addWidget(b);
  }
  portees->addStretch();
  dedans->addWidget(panneauPortees_);
  descriptif_ = new QLabel(groupe_);
  descriptif_->setObjectName("LabelDescriptif");
  dedans->addWidget(descriptif_);
  sousListe_ = new QRadioButton(groupe_);
  sousListe_->setObjectName("RadioButtonSelectionEtudiants");
  dedans->addWidget(sousListe_);
  // clicked is emitted for a user's click but not for setChecked, so the Choisir methods can set
  // the buttons without calling themselves again.
  connect(selection_, &QRadioButton::clicked, this, [this] { ChoisirPortee(0); });
  connect(extraction_, &QRadioButton::clicked, this, [this] { ChoisirPortee(1); });
  connect(tout_, &QRadioButton::clicked, this, [this] { ChoisirPortee(2); });
  connect(ressource_, &QRadioButton::clicked, this, [this] { ChoisirRessources(); });
  connect(sousListe_, &QRadioButton::clicked, this, [this] { ChoisirSousListe(); });
}

// A scope needs at least one person and, when addresses are required, at least one with an e-mail.
// Scope 2 is exempt from the address test, so a caller that needs an address there has to check
// for it beforehand, as CommandeEnvoiMail does.
bool TFrameChoixDestinataires::PorteeActivable(int32_t portee) const {
  if (!donnees_ || donnees_->NombrePersonnes(portee) == 0) return false;
  return portee == 2 || !avecEmail_ || donnees_->AUnEmail(portee);
}

void TFrameChoixDestinataires::ActiverPortees() {
  selection_->setEnabled(PorteeActivable(0));
  extraction_->setEnabled(PorteeActivable(1));
  tout_->setEnabled(PorteeActivable(2));
}

void TFrameChoixDestinataires::Initialiser(const TDonneesPublipostage* donnees, bool avecEmail,
                                           std::function<void()> surChangement) {
  // The frame keeps the pointer and reads it again on later clicks, so the data must outlive the
  // frame or be replaced by another call. It has to be stored before ActiverPortees, which reads
  // donnees_ and avecEmail_.
  donnees_ = donnees;
  avecEmail_ = avecEmail;
  surChangement_ = std::move(surChangement);
  // Stands in for null data so that the captions can still be built. donnees_ itself stays null,
  // which disables all three scopes, so no scope is chosen below.
  static const TDonneesPublipostage vide;
  const TDonneesPublipostage& d = donnees ? *donnees : vide;
  ActiverPortees();
  groupe_->setTitle(Q(TitreChoixDestinataires(Mode, d, etiquettes_)));
  if (!AvecSousListe(Mode)) {
    ressource_->hide();
    sousListe_->hide();
    descriptif_->hide();
    reduction_ = 55;
  } else if (d.NombrePersonnes(3) > 0) {
    // With names picked in the detail list the frame offers two alternatives, the rows or those
    // names, and starts on the rows.
    ressource_->setChecked(true);
    ressource_->setText(Q(LibelleRessourcesChoix(Mode, d.ListeDeployee)));
    sousListe_->setText(Q(" ... " + FrameChoixDestinatairesDontNomSelectionnes.Texte() + " (" +
                          std::to_string(d.NombrePersonnes(3)) + ")"));
    sousListe_->setEnabled(!avecEmail || d.AUnEmail(3));
  } else {
    ressource_->hide();
    sousListe_->hide();
    reduction_ = 40;
  }
  for (int32_t p = 0; p < 3; ++p)
    (p == 0 ? selection_ : p == 1 ? extraction_ : tout_)->setText(Q(LibellePorteeChoix(Mode, d, p)));
  // The first enabled scope wins, in the order selected, extracted, all: with 0 selected, 40
  // extracted and 200 in all, and addresses present, choix_ becomes 1. ChoisirPortee notifies, so
  // the screen's callback can run before Initialiser returns and must cope with that.
  for (uint8_t p = 0; p < 3; ++p) {
    QRadioButton* b = p == 0 ? selection_ : p == 1 ? extraction_ : tout_;
    if (b->isEnabled()) {
      ChoisirPortee(p);
      break;
    }
  }
  adjustSize();
}

// Common end of every scope choice, whether from a click, from Initialiser or from
// ChoisirRessources. choix_ is set first because the callback run by Notifier may read Choix().
void TFrameChoixDestinataires::ChoisirPortee(uint8_t portee) {
  choix_ = portee;
  // All three states are written each time: a click on the button already checked has just
  // unchecked it, and this checks it again.
  selection_->setChecked(portee == 0);
  extraction_->setChecked(portee == 1);
  tout_->setChecked(portee == 2);
  if (AvecSousListe(Mode) && donnees_) descriptif_->setText(Q(DescriptionPorteeChoix(Mode, *donnees_, portee)));
  Notifier();
}

// Returns from the detail-list choice to the rows. The scopes were disabled meanwhile, so they are
// enabled again by the same rule as at the start.
void TFrameChoixDestinataires::ChoisirRessources() {
  ressource_->setChecked(true);
  sousListe_->setChecked(false);
  ActiverPortees();
  // ChoisirSousListe disables the scope buttons without unchecking them, so the scope used before
  // is still readable here. With none checked, the choice falls back to 0.
  const uint8_t portee = extraction_->isChecked() ? 1 : tout_->isChecked() ? 2 : 0;
  ChoisirPortee(portee);
}

// Switches to scope 3. The description is cleared because it spoke of a row scope, and the scope
// buttons are disabled since they no longer decide who is addressed.
void TFrameChoixDestinataires::ChoisirSousListe() {
  ressource_->setChecked(false);
  sousListe_->setChecked(true);
  choix_ = 3;
  descriptif_->clear();
  for (QRadioButton* b : {selection_, extraction_, tout_}) b->setEnabled(false);
  Notifier();
}

void TFrameChoixDestinataires::Notifier() {
  // Calling an empty std::function throws, and a screen may pass none: TFicheEnvoiMail does, as it
  // reads Choix() only on sending.
  if (surChangement_) surChangement_();
}

// ---- The direct list ---------------------------------------------------------------------

TFrameChoixDestinataireDirect::TFrameChoixDestinataireDirect(QWidget* parent) : TQLSkinFrame(parent) {
  setObjectName("FrameChoixDestinataireDirect");
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName("ListeDestinataire");
  TKvdStringList* l = liste_->Liste();
  // Headings are ordinary rows of lignes_, not fixed ones. The handlers below still subtract
  // FixedRows, so their row numbers always refer to lignes_.
  l->SetFixedRows(0);
  l->SetDefaultRowHeight(HauteurLigneDirecte);
  // The tick and the name: a heading row spans both.
  const std::pair<const char*, int32_t> colonnes[] = {{"Coche", 20}, {"Nom", 150}};
  for (const auto& [nom, largeur] : colonnes) {
    TypeChaineCourte30 id{};
    id.Definir(nom);
    auto* colonne = new TInfoColonneCallbacks(id, largeur, 0, QString());
    // Worked out once per column and captured by value, as the loop variable is gone by the time
    // the cell is drawn.
    const bool estCoche = std::string_view(nom) == "Coche";
    colonne->SurDessinerCellule = [this, estCoche](TKvdCustomAbstractList* liste, int32_t, int32_t aRow,
                                                   const QRect& rect, TListKvdDrawState) {
      const int32_t ligne = aRow - liste->FixedRows();
      // The list may ask for a cell with no row behind it, for instance while the rows are being
      // replaced, and DessinerLigne indexes lignes_ without a check.
      if (ligne < 0 || size_t(ligne) >= lignes_.size()) return;
      DessinerLigne(rect, ligne, estCoche);
    };
    liste_->AjouterInfoColonne(colonne);
  }
  liste_->SurAccederAuPremier = [this](TQLSkinListe* s, TListCoord c) {
    return c.Y - s->Liste()->FixedRows() < int32_t(lignes_.size());
  };
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  // A click anywhere on a recipient's row turns its tick over.
  liste_->SurRequeteSelection = [](TQLSkinListe*, TListCoord) { return false; };
  liste_->OnMouseUp = [this](TQLSkinListe* s, QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const TListCoord c = s->Liste()->SourisVersCellule(p.x(), p.y());
    // A click below the last row or on a heading needs no test at this point, since Basculer
    // ignores both.
    Basculer(c.Y - s->Liste()->FixedRows());
  };
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(liste_);
}

// Draws one cell, called once for each column of a row. The caller guarantees that the row number
// is valid.
void TFrameChoixDestinataireDirect::DessinerLigne(const QRect& rect, int32_t ligne, bool coche) {
  QPainter* p = liste_->Canevas();
  if (!p) return;
  const TLigne& l = lignes_[size_t(ligne)];
  // Clip and bold font are changed below; save and restore keep them from leaking into the next
  // cells.
  p->save();
  p->setClipRect(rect);
  if (!l.Destinataire) {
    // The heading row: the kind's title, bold on the skin's heading
    // colour across both cells, its text in the name's.
    p->fillRect(rect, VersQColor(TQLSkinListe::CouleurNiveau(liste_->Liste(), 1)));
    if (!coche) {
      QFont gras = p->font();
      gras.setBold(true);
      p->setFont(gras);
      p->drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                  Q(l.Genre == GenreDestinataireEnseignant ? SupConstEnseignants1.Texte()
                                                            : Texte("SupConstMajEtudiants", "Étudiants")));
    }
  } else if (coche) {
    if (l.Coche) {
      const QImage image = ImageColonne("CocheVerte");
      // Centres the image in the cell: one 16 pixels wide in the 20-pixel column would start 2
      // pixels in.
      p->drawImage(rect.left() + (rect.width() - image.width()) / 2, rect.top() + (rect.height() - image.height()) / 2,
                   image);
    }
  } else {
    p->drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, Q(l.Destinataire->Nom()));
  }
  p->restore();
}

TFrameChoixDestinataireDirect::~TFrameChoixDestinataireDirect() = default;

// Rebuilds the rows from the merge, all ticked, so earlier unticking is lost. Null leaves an empty
// list, and Appliquer then returns 0. The merge is kept by pointer and must stay alive until
// Appliquer has run.
void TFrameChoixDestinataireDirect::Initialiser(TInfosPublipostage* infos) {
  infos_ = infos;
  lignes_.clear();
  // The list's row count is brought to zero along with lignes_, so that it does not go on showing
  // rows that are gone, even on the early return.
  liste_->InitialiserNombreLignes(0, 0, 0);
  if (!infos) return;
  struct TCle {
    int32_t Genre;
    uint32_t Rang;
    TDestinataire* Destinataire;
  };
  std::vector<TCle> cles;
  for (int32_t i = 0; i < infos->NombreDestinataires(); ++i) {
    TDestinataire* d = infos->Destinataire(i);
    cles.push_back({d->Genre(), d->Rang(), d});
  }
  // Puts each kind in one block, which the headings below depend on, ordered by rank inside it.
  // The sort is stable, so equal ranks keep the merge's order.
  std::stable_sort(cles.begin(), cles.end(),
                   [](const TCle& a, const TCle& b) { return std::tie(a.Genre, a.Rang) < std::tie(b.Genre, b.Rang); });
  int32_t genrePrecedent = -1;
  for (const TCle& c : cles) {
    // A change of kind opens a new block: sorted kinds 1, 2, 2 give heading, recipient, heading,
    // recipient, recipient, five rows in all.
    if (c.Genre != genrePrecedent) {
      lignes_.push_back({c.Genre, nullptr, false});
      genrePrecedent = c.Genre;
    }
    // The row owns a clone, so it stays valid when Appliquer takes the original out of the merge.
    lignes_.push_back({c.Genre, c.Destinataire->Cloner(), true});
  }
  const int32_t n = int32_t(lignes_.size());
  liste_->InitialiserNombreLignes(n, 0, 0);
  // Height in rows: 2 rows give 4, 9 give 9, and 10 or more give 15.
  lignesVisibles_ = n > 9 ? 15 : std::max(4, n);
  liste_->setFixedHeight(lignesVisibles_ * HauteurLigneDirecte + TQLSkinListe::HauteurAscenseur +
                         4 * TQLSkinListe::LargeurBordure);
  // 20 and 150 are the widths of the two columns declared in the constructor and must change with
  // them.
  setFixedWidth(20 + 150 + TQLSkinListe::LargeurAscenseur + 4 * TQLSkinListe::LargeurBordure + 4);
  liste_->Liste()->viewport()->update();
}

bool TFrameChoixDestinataireDirect::Coche(int32_t i) const {
  return i >= 0 && size_t(i) < lignes_.size() && lignes_[size_t(i)].Destinataire && lignes_[size_t(i)].Coche;
}

// Out-of-range numbers are ignored, so mouse positions can be passed in unchecked. The tick
// changes only lignes_; the merge is untouched until Appliquer.
void TFrameChoixDestinataireDirect::Basculer(int32_t i) {
  if (i < 0 || size_t(i) >= lignes_.size() || !lignes_[size_t(i)].Destinataire) return;
  TLigne& l = lignes_[size_t(i)];
  l.Coche = !l.Coche;
  liste_->Liste()->viewport()->update();
}

int32_t TFrameChoixDestinataireDirect::NombreLignes() const { return int32_t(lignes_.size()); }

int32_t TFrameChoixDestinataireDirect::Appliquer() {
  if (!infos_) return 0;
  // Rows hold clones, so each unticked one is looked up in the merge by kind and number, and
  // skipped if it is not found. Removing while looping is possible because the loop runs over
  // lignes_, not over the merge.
  for (const TLigne& l : lignes_)
    if (l.Destinataire && !l.Coche)
      if (TDestinataire* d = infos_->ChercherDestinataire(l.Genre, l.Destinataire->Numero)) infos_->RetirerDestinataire(d);
  return infos_->NombreDestinataires();
}

}  // namespace vt
