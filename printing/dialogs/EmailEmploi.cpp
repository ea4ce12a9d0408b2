/*
 * Lets the user decide who receives timetables by e-mail, then mails and prints them. The
 * recipients dialog edits one TOptionsEmail in place and opens two others on it: extra addresses,
 * which leads on to the address book, and the teachers of each group. TCibleMailImprimanteVTEmploi
 * then reads those options: Executer mails first, prints if the mode asks for it, and works from a
 * saved copy of the listed positions, because both steps replace those of the shared grid source.
 * Options changed for one step are held by scope guards, which put them back on every way out.
 */
#include "printing/dialogs/EmailEmploi.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "base/users/DroitsFonctionnels.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "data/ressources/AccesRessources.h"
#include "data/textes/TextesRessources.h"
#include "printing/rules/ExceptionsImpression.h"
#include "printing/product/MembresRessources.h"
#include "foundation/text/LoginCrypte.h"
#include "database/xi/Xi.h"
#include "data/eleves/SupEleve.h"
#include "foundation/values/TableauIndices.h"
#include "printing/product/AccesRapport.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/product/rules/RessourcesParGrille.h"
#include "printing/rules/TextesImpression.h"
#include "ui/lists/columns/ColonnesDessinees.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

// Every address of a ";" list, trimmed, the empty ones left out.
std::vector<std::string> Adresses(std::string liste) {
  // The list is taken by value because ExtraireAdresse eats into it: the loop ends when nothing is
  // left of `liste`. Blank entries are dropped, so "A; ;B" gives two addresses.
  std::vector<std::string> resultat;
  while (!liste.empty()) {
    std::string a = ExtraireAdresse(liste);
    if (!a.empty()) resultat.push_back(a);
  }
  return resultat;
}

QPushButton* Bouton(QBoxLayout* ligne, QWidget* parent, const QString& texte, const char* nom) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(nom);
  ligne->addWidget(b);
  return b;
}

// The dialog's bottom row: "Annuler" closes it, "OK" (answered) is given back.
QPushButton* LigneAnnulerOK(TQLSkinFormArrondie& fiche, QBoxLayout* colonne) {
  auto* bas = new QHBoxLayout;
  bas->addStretch(1);
  auto* annuler = Bouton(bas, fiche.Client(), Q(EmailEmploiAnnuler), "ButtonAnnuler");
  QPushButton* ok = Bouton(bas, fiche.Client(), Q(EmailEmploiValider), "ButtonOK");
  colonne->addLayout(bas);
  QObject::connect(annuler, &QPushButton::clicked, &fiche, [&fiche] { fiche.done(QDialog::Rejected); });
  return ok;
}

// The hooks of a list of ticked rows below its title rows: a row is reached
// while it stands in `lignes`, its ghost text is `texte` of it, and a left
// press in the tick column (any column without one) ticks the row, or every
// row from the title.
template <class Ligne, class Texte>
void BrancherLignesCochees(TQLSkinListe* liste, const std::vector<Ligne>& lignes, Texte texte,
                           std::function<void(int32_t)> basculer, const char* colonneCoche) {
  // `lignes` is captured by reference, so the vector must live as long as the list. Both callers
  // pass their own member, and the hooks therefore see rows added or removed later without being
  // set again.
  liste->SurAccederAuPremier = [&lignes](TQLSkinListe* l, TListCoord c) {
    const int32_t r = c.Y - l->Liste()->FixedRows();
    return r >= 0 && r < int32_t(lignes.size());
  };
  liste->SurAvancer = liste->SurAccederAuPremier;
  liste->SurAccederInfoFantome = [&lignes, texte](TQLSkinListe* l, int32_t, int32_t aRow) {
    const int32_t r = aRow - l->Liste()->FixedRows();
    return r < 0 || r >= int32_t(lignes.size()) ? QString() : QString::fromStdString(texte(lignes[size_t(r)]));
  };
  // Row 0 passes -1 to `basculer`, and data rows pass their index from 0. With two title rows, a
  // press on row 1, the creation row, does nothing here. No upper limit is checked: a press below
  // the last row passes an index past the end, which `basculer` has to ignore. Double clicks have
  // another event type and are left out.
  liste->OnMouseDown = [basculer = std::move(basculer), colonneCoche](TQLSkinListe* s, QMouseEvent* e) {
    if (e->type() != QEvent::MouseButtonPress || e->button() != Qt::LeftButton) return;
    const TListCoord c = s->Liste()->SourisVersCellule(e->position().toPoint().x(), e->position().toPoint().y());
    if (colonneCoche && s->IdentifiantColonneAffichee(c.X + 1) != colonneCoche) return;
    if (c.Y == 0) basculer(-1);
    else if (c.Y >= s->Liste()->FixedRows()) basculer(c.Y - s->Liste()->FixedRows());
  };
}

}  // namespace

void TextesEmailEmploiParDefaut(TOptionsEmail& o, uint8_t genre) {
  // Subject and attachment "Emploi du temps X", body "Veuillez trouver
  // l'emploi du temps X."
  TextesEmailGrilleParDefaut(o, genre,
                             {EmailEmploiEmploiDuTemps.Texte(), EmailEmploiVeuillez.Texte(),
                              EmailEmploiVotreEmploi.Texte(), EmailEmploiVeuillezVotre.Texte()},
                             true);
}

// Sets which recipients the kind of grid offers, which are ticked at first, and the three texts of
// each: subject, body, attachment name. The <<...>> marks are stored as they stand. Offered and
// ticked differ: a room grid offers room managers and other addresses but ticks the managers
// alone.
void TextesEmailGrilleParDefaut(TOptionsEmail& o, uint8_t genre, const TMotsEmailGrille& mots, bool avecEleves) {
  auto autre = [&](uint8_t destinataire, const std::string& x) {
    o.FixerTextes(destinataire, mots.document + " " + x, mots.veuillez + " " + x + ".", mots.document + " " + x);
  };
  // The person's own grid.
  auto personnel = [&](uint8_t destinataire, const std::string& balise) {
    o.FixerTextes(destinataire, mots.votre, mots.veuillezVotre,
                  mots.document + " " + SupImpressionEmploiDuTempsDe.Texte() + " " + balise);
  };
  // A kind without recipients offers and presets none.
  auto aucun = [&] {
    o.DestinatairesPossibles = 0;
    o.FixerDestinataires(0);
  };
  // One bit per recipient kind, at the position given by its constant. The dialog and the e-mail
  // target test the same bits with (Destinataires >> k) & 1, so the constants must stay within 0
  // to 3 for the masks with 15 to hold them.
  const uint8_t E = 1 << kDestinataireEleve, P = 1 << kDestinataireProfesseur,
                S = 1 << kDestinataireResponsableSalle, A = 1 << kDestinataireAutre;
  switch (genre) {
    case kGenreImpProfesseur:
      o.DestinatairesPossibles = P | A;
      o.FixerDestinataires(P);
      personnel(kDestinataireProfesseur, "<<NomEnseignant>>");
      autre(kDestinataireAutre, SupImpressionEmailDeLEnseignant.Texte() + " <<NomEnseignant>>");
      break;
    case kGenreImpClasse:
      o.DestinatairesPossibles = E | P | A;
      o.FixerDestinataires(E | P);
      for (uint8_t d : {kDestinataireEleve, kDestinataireProfesseur, kDestinataireAutre})
        autre(d, "<<NomPromotion/TD/option>>");
      break;
    case kGenreImpSalle:
      o.DestinatairesPossibles = S | A;
      o.FixerDestinataires(S);
      for (uint8_t d : {kDestinataireResponsableSalle, kDestinataireAutre})
        autre(d, EmailEmploiDeLaSalle.Texte() + " <<NomSalle>>");
      break;
    case kGenreImpEleve:
      // The caller says whether student grids may be mailed at all. Without that, this kind is
      // treated like one that has no recipients, and no texts are set for it.
      if (!avecEleves) {
        aucun();
        break;
      }
      o.DestinatairesPossibles = E | A;
      o.FixerDestinataires(E);
      personnel(kDestinataireEleve, "<<NomEtudiant>>");
      autre(kDestinataireAutre,
            SupImpressionEmailDeLEtudiant.Texte() + " <<NomEtudiant>>, <<NomPromotion/TD/option>>");
      break;
    default:
      aucun();
      break;
  }
}

// ---- Other addresses --------------------------------------------------------------------------

TFicheEmailAdresse::TFicheEmailAdresse(QWidget* parent) : TQLSkinFormArrondie(parent) {
  PreparerFicheDialogue(*this, "FicheEmailAdresse");
  SetCaption(Q(EmailEmploiSaisieAutres));
  auto* colonne = new QVBoxLayout(Client());
  const TChaineRessource* legendes[] = {&EmailEmploiA, &EmailEmploiCc, &EmailEmploiCci};
  const TChaineRessource* bulles[] = {&SupImpressionEmailDestinataires, &EmailEmploiEnCopie,
                                      &EmailEmploiEnCopieCachee};
  const char* noms[] = {"MemoDirect", "MemoEnCopie", "MemoEnCopieCachee"};
  for (int i = 0; i < 3; ++i) {
    auto* ligne = new QHBoxLayout;
    const char* nomsBoutons[] = {"BtnDirect", "BtnCopie", "BtnCopieCachee"};
    boutons_[i] = new QPushButton(Q(*legendes[i]), Client());
    boutons_[i]->setObjectName(nomsBoutons[i]);
    boutons_[i]->setToolTip(Q(*bulles[i]));
    boutons_[i]->setFixedWidth(40);
    ligne->addWidget(boutons_[i], 0, Qt::AlignTop);
    // `i` is captured by value because each button must keep its own row number after the loop has
    // moved on. The number is also the index used by options_->Adresses and FixerAdresses: 0
    // direct, 1 copy, 2 hidden copy.
    connect(boutons_[i], &QPushButton::clicked, this, [this, i] { OuvrirListe(uint8_t(i)); });
    memos_[i] = new QPlainTextEdit(Client());
    memos_[i]->setObjectName(noms[i]);
    memos_[i]->setFixedHeight(40);
    ligne->addWidget(memos_[i], 1);
    colonne->addLayout(ligne);
    // One line of addresses per memo: a typed line break is a separator.
    connect(memos_[i], &QPlainTextEdit::textChanged, this, [this, i] {
      // Pasting two lines "A" and "B" leaves "A;B", and carriage returns are dropped. The signal
      // is blocked so that this replacement does not run the handler again, and the cursor is
      // moved because setPlainText puts it back at the start.
      const std::string texte = memos_[i]->toPlainText().toStdString();
      if (texte.find('\n') == std::string::npos) return;
      std::string ligne;
      for (char c : texte)
        if (c != '\r') ligne += c == '\n' ? ';' : c;
      const QSignalBlocker bloque(memos_[i]);
      memos_[i]->setPlainText(QString::fromStdString(ligne));
      memos_[i]->moveCursor(QTextCursor::End);
    });
  }
  ok_ = LigneAnnulerOK(*this, colonne);
  // The options receive the three lists here and nowhere else in this dialog, so cancelling leaves
  // them as they were. The table of known addresses is different: Initialiser and OuvrirListe have
  // already added to it by then.
  connect(ok_, &QPushButton::clicked, this, [this] {
    EnregistrerAdresses();
    if (options_)
      for (uint8_t i = 0; i < 3; ++i) options_->FixerAdresses(i, memos_[i]->toPlainText().trimmed().toStdString());
    done(Accepted);
  });
  SetClientSize(420, 190);
}

// Keeps pointers to both arguments, which must outlive the dialog's use. `connus` may be null, in
// which case nothing is recorded as known. Addresses already in the options are added to the table
// at once, so that the address book can show them.
void TFicheEmailAdresse::Initialiser(TOptionsEmail& options, TTableEmailDestinataires* connus) {
  options_ = &options;
  connus_ = connus;
  for (uint8_t i = 0; i < 3; ++i) memos_[i]->setPlainText(QString::fromStdString(options.Adresses(i)));
  EnregistrerAdresses();
}

void TFicheEmailAdresse::OuvrirListe(uint8_t ligne) {
  // What has been typed must be recorded first: the address book builds its rows from the known
  // table, and `choisis` only decides which of them are ticked.
  EnregistrerAdresses();
  TTableEmailDestinataires local, choisis;
  TTableEmailDestinataires& connus = connus_ ? *connus_ : local;
  for (const std::string& a : Adresses(memos_[ligne]->toPlainText().toStdString())) choisis.Ajouter(connus.NomDe(a), a);
  TFicheEmailListeDestinataire liste(this);
  liste.Initialiser(connus, choisis);
  // Called between the filling of the dialog and the blocking exec, so the hook receives a dialog
  // with its rows in place.
  if (AvantListe) AvantListe(liste);
  if (liste.exec() != Accepted) return;
  // On acceptance the address book has rewritten `choisis` with its ticked rows. The memo is
  // rebuilt from that table, so an address unticked or deleted there leaves this line, while the
  // other two memos are not touched.
  std::string texte;
  for (int32_t i = 0; i < choisis.Nombre(); ++i) texte += (i ? "; " : "") + choisis.Email(i);
  memos_[ligne]->setPlainText(QString::fromStdString(texte));
}

// Unknown addresses are added with an empty name, to be filled in later in the address book. Known
// ones are skipped, so a name already entered is kept.
void TFicheEmailAdresse::EnregistrerAdresses() {
  if (!connus_) return;
  for (QPlainTextEdit* m : memos_)
    for (const std::string& a : Adresses(m->toPlainText().toStdString()))
      if (!connus_->Existe(a)) connus_->Ajouter("", a);
}

// ---- Address book -----------------------------------------------------------------------------

namespace {

constexpr int ColSelection = 0, ColNom = 1, ColEmail = 2;
// Length limits handed to the in-place editor. Rows loaded by Initialiser do not go through it and
// are not cut to these lengths.
constexpr int32_t LongueurNom = 50, LongueurEmail = 75;

void Refuser() {
  QApplication::beep();
  AfficherBoiteDeDialogue(true, EmailEmploiDestinataireDejaPresent.Texte(), {}, false, 0, 0, 0, nullptr, BD_OK,
                          GB_Information);
}

// Trimming matters for the checks that follow: an entry made of spaces becomes empty, and
// ModifierEmail then rejects it.
std::string Rogner(const QString& texte) { return texte.trimmed().toStdString(); }

void DessinerCocheVerte(QPainter& p, const QRect& rect) {
  // The picture is loaded at the first drawing and kept for the rest of the program. If it cannot
  // be found, ticked rows are simply drawn without a mark.
  static const QImage coche = ImageColonne("CocheVerte");
  if (!coche.isNull()) p.drawImage(rect.center() - QPoint(coche.width() / 2, coche.height() / 2), coche);
}

}  // namespace

TFicheEmailListeDestinataire::TFicheEmailListeDestinataire(QWidget* parent) : TQLSkinFormArrondie(parent) {
  PreparerFicheDialogue(*this, "FicheEmailListeDestinataire");
  SetCaption(Q(EmailEmploiListeDestinataires));
  auto* colonne = new QVBoxLayout(Client());
  liste_ = new TQLSkinListe(Client());
  liste_->setObjectName("ListeDestinataire");
  TKvdStringList* l = liste_->Liste();
  l->SetDefaultRowHeight(19);
  // Row 0 carries the titles and row 1 creates a recipient. Saisir takes a row below FixedRows as
  // the creation row, and Actualiser passes the same 2 to InitialiserNombreLignes, so the two
  // values must change together.
  l->SetFixedRows(2);
  l->SetKvdOptions({TKvdOption::AvecCreation, TKvdOption::AvecSuppression, TKvdOption::AvecModification});
  liste_->SetLibelleCreationCourt(Q(EmailEmploiNouveau));
  liste_->SetLibelleCreationLong(Q(EmailEmploiCreerDestinataire));
  const struct {
    const char* id;
    int32_t largeur;
    QString titre;
  } colonnes[] = {{"ColSelection", 17, QString()},
                  {"ColNom", 125, Q(ImpressionNom)},
                  {"ColEmail", 205, Q(EmailEmploiEmail)}};
  for (int c = 0; c < 3; ++c) {
    TypeChaineCourte30 id{};
    id.Definir(colonnes[c].id);
    auto* info = new TInfoColonneCallbacks(id, colonnes[c].largeur, 0, colonnes[c].titre);
    // Copied out of the local array because the drawing callback runs long after the constructor
    // has returned.
    const QString titre = colonnes[c].titre;
    info->SurDessinerTitre = [this, c, titre](TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& rect,
                                              TListKvdDrawState) {
      QPainter* p = liste->Canvas();
      if (!p) return;
      p->save();
      if (c == ColSelection) {
        // std::all_of answers true for an empty range, hence the first test: an empty address book
        // would otherwise show its title as ticked.
        const bool toutes = !lignes_.empty() && std::all_of(lignes_.begin(), lignes_.end(),
                                                            [](const TLigne& x) { return x.coche; });
        if (toutes) DessinerCocheVerte(*p, rect);
      } else {
        DessinerTitreGrasAGauche(*p, rect, titre);
      }
      p->restore();
    };
    info->SurDessinerCellule = [this, c](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                         TListKvdDrawState etat) {
      QPainter* p = liste->Canvas();
      const int32_t r = aRow - liste->FixedRows();
      if (!p || r < 0 || r >= int32_t(lignes_.size())) return;
      const TLigne& ligne = lignes_[size_t(r)];
      p->save();
      if (etat.Contient(TListKvdDrawStateItem::gdSelected)) p->setPen(Qt::white);
      if (c == ColSelection) {
        if (ligne.coche) DessinerCocheVerte(*p, rect);
      } else {
        p->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                    QString::fromStdString(c == ColNom ? ligne.nom : ligne.email));
      }
      p->restore();
    };
    // The tick column gets no editor, since its state changes through the mouse hook set by
    // BrancherLignesCochees.
    if (c != ColSelection)
      info->SurModifier = [this, c](TKvdCustomAbstractList*, int32_t, int32_t aRow, TypeToucheDeValidation& touche,
                                    bool& continuer) { Saisir(c, aRow, touche, continuer); };
    liste_->AjouterInfoColonne(info);
  }
  liste_->SetColonneTri(0, "ColNom");
  liste_->SurTrierColonnes = [this](TQLSkinListe* l, TypeTrisChanges) { TrierParEmail(l->GetColonneTri(0) == "ColEmail"); };
  liste_->SurSuppression = [this](TQLSkinListe* l) {
    // Deletion acts on exactly one selected row. The list counts rows from 1 here and lignes_ from
    // 0, hence the subtraction.
    if (l->NombreSelections() == 1) Supprimer(int32_t(l->LigneSelectionnee(1)) - 1);
  };
  BrancherLignesCochees(
      liste_, lignes_, [](const TLigne& l) { return l.nom; }, [this](int32_t ligne) { Basculer(ligne); },
      "ColSelection");
  colonne->addWidget(liste_, 1);
  ok_ = LigneAnnulerOK(*this, colonne);
  connect(ok_, &QPushButton::clicked, this, [this] {
    // Both tables are emptied and written again from the rows, which is how deletions and
    // renamings reach the caller. Until then the edits live in lignes_ alone, so cancelling drops
    // them. The tables come out in the order currently displayed.
    if (connus_ && choisis_) {
      connus_->Vider();
      choisis_->Vider();
      for (const TLigne& l : lignes_) {
        connus_->Ajouter(l.nom, l.email);
        if (l.coche) choisis_->Ajouter(l.nom, l.email);
      }
    }
    done(Accepted);
  });
  SetClientSize(400, 300);
}

void TFicheEmailListeDestinataire::Initialiser(TTableEmailDestinataires& connus, TTableEmailDestinataires& choisis) {
  connus_ = &connus;
  choisis_ = &choisis;
  lignes_.clear();
  // The rows are a working copy of the known table. Entries without an address are left out, and
  // for a repeated address the first entry wins: "X" and "Y" holding the same address give one row
  // named "X". LigneDeEmail can work as a duplicate check because the rows are added one by one.
  for (int32_t i = 0; i < connus.Nombre(); ++i)
    if (!connus.Email(i).empty() && LigneDeEmail(connus.Email(i)) < 0)
      lignes_.push_back({choisis.Existe(connus.Email(i)), connus.Nom(i), connus.Email(i)});
  Actualiser();
}

// The comparison is exact, so two spellings that differ by case count as two addresses. Answers -1
// when no row has the address.
int32_t TFicheEmailListeDestinataire::LigneDeEmail(const std::string& email) const {
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].email == email) return int32_t(i);
  return -1;
}

// Sorting moves the rows, so an index or reference into lignes_ taken before this call may point
// to another recipient afterwards. The second sort key settles ties: two rows named "X" are
// ordered by address.
void TFicheEmailListeDestinataire::Actualiser() {
  std::stable_sort(lignes_.begin(), lignes_.end(), [this](const TLigne& a, const TLigne& b) {
    return parEmail_ ? std::tie(a.email, a.nom) < std::tie(b.email, b.nom)
                     : std::tie(a.nom, a.email) < std::tie(b.nom, b.email);
  });
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 2, 0);
  liste_->Liste()->viewport()->update();
}

void TFicheEmailListeDestinataire::TrierParEmail(bool parEmail) {
  parEmail_ = parEmail;
  Actualiser();
}

void TFicheEmailListeDestinataire::Basculer(int32_t ligne) {
  if (ligne < 0) {
    // With two rows of three ticked, a click on the title ticks the third, and a second click
    // clears them all. The title is drawn as ticked under the same "all ticked" condition.
    const bool toutes = std::all_of(lignes_.begin(), lignes_.end(), [](const TLigne& l) { return l.coche; });
    for (TLigne& l : lignes_) l.coche = !toutes;
  } else if (ligne < int32_t(lignes_.size())) {
    lignes_[size_t(ligne)].coche = !lignes_[size_t(ligne)].coche;
  }
  liste_->Liste()->viewport()->update();
}

bool TFicheEmailListeDestinataire::ModifierNom(int32_t ligne, const std::string& nom) {
  // A negative index stands for the creation row. There is no row to name yet, so the name waits
  // in nomCree_ until ModifierEmail creates the recipient.
  if (ligne < 0) {
    nomCree_ = nom;
    return true;
  }
  if (ligne >= int32_t(lignes_.size())) return false;
  TLigne& l = lignes_[size_t(ligne)];
  for (const TLigne& autre : lignes_)
    if (&autre != &l && autre.nom == nom && autre.email == l.email) {
      Refuser();
      return false;
    }
  l.nom = nom;
  Actualiser();
  return true;
}

// An address identifies its row, so it must be present and unique. An empty one is turned down
// without a message, a duplicate with one. On an existing row, entering its own address again is
// accepted because `existante` is then that same row.
bool TFicheEmailListeDestinataire::ModifierEmail(int32_t ligne, const std::string& email) {
  if (email.empty()) return false;
  const int32_t existante = LigneDeEmail(email);
  if (ligne < 0) {
    if (existante >= 0) {
      Refuser();
      return false;
    }
    // A recipient just created is ticked from the start. nomCree_ is cleared after success alone:
    // when the address is refused, the name stays ready for another try.
    lignes_.push_back({true, nomCree_, email});
    nomCree_.clear();
  } else {
    if (ligne >= int32_t(lignes_.size())) return false;
    if (existante >= 0 && existante != ligne) {
      Refuser();
      return false;
    }
    lignes_[size_t(ligne)].email = email;
  }
  Actualiser();
  return true;
}

void TFicheEmailListeDestinataire::Supprimer(int32_t ligne) {
  if (ligne < 0 || ligne >= int32_t(lignes_.size())) return;
  lignes_.erase(lignes_.begin() + ligne);
  // The selection is dropped because the remaining rows have moved up and the selected position
  // would now designate another recipient.
  liste_->ViderSelection();
  Actualiser();
}

void TFicheEmailListeDestinataire::Saisir(int colonne, int32_t aRow, TypeToucheDeValidation& touche,
                                          bool& continuer) {
  TKvdStringList* l = liste_->Liste();
  const bool creation = aRow < l->FixedRows();
  const int32_t ligne = creation ? -1 : aRow - l->FixedRows();
  // The list may ask for a row past the last recipient. Stopping here keeps the reads of lignes_
  // below within bounds.
  if (!creation && ligne >= int32_t(lignes_.size())) {
    continuer = false;
    return;
  }
  // A copy, not a reference: ModifierNom and ModifierEmail end by sorting the rows, and the test
  // on `avant` comes after them. For example, filling an empty name leads on to the address, while
  // changing "X" to "Y" ends the entry.
  const std::string avant = creation ? (colonne == ColNom ? std::string() : nomCree_)
                                     : (colonne == ColNom ? lignes_[size_t(ligne)].nom : lignes_[size_t(ligne)].email);
  QString texte = creation && colonne == ColEmail ? QString() : QString::fromStdString(avant);
  const QRect rect = l->RectangleCellule(l->Courante().X, aRow);
  // When the editor reports that the entry was given up, the row keeps its text and the entry does
  // not move on to another field.
  if (!SaisirTexteDansListe(l, rect, texte, touche, {}, 0, colonne == ColNom ? LongueurNom : LongueurEmail)) {
    continuer = false;
    return;
  }
  const std::string saisi = Rogner(texte);
  const bool fait = colonne == ColNom ? ModifierNom(ligne, saisi) : ModifierEmail(ligne, saisi);
  // The entry walks on only into a field that was empty; the creation
  // row's name always leads to its e-mail.
  continuer = fait && ((creation && colonne == ColNom) || (!creation && avant.empty()));
}

// ---- The teachers of the teams ----------------------------------------------------------------

namespace {

// A resource as the lists show it; its name where no display format gives
// it a label.
std::string LibelleMembre(uint32_t ressource) {
  // A number can outlive its resource, in which case the label is empty and no other lookup is
  // made.
  if (!TRessource::Existe(ressource)) return {};
  std::string libelle = LibelleRessourceSelonAffichage(ressource);
  return libelle.empty() ? NomRessource(ressource) : libelle;
}

}  // namespace

TFicheEmailSelecProfesseur::TFicheEmailSelecProfesseur(QWidget* parent) : TQLSkinFormArrondie(parent) {
  PreparerFicheDialogue(*this, "FicheEmailSelecProfesseur");
  SetCaption(Q(EmailEmploiChoixEnseignants));
  auto* colonne = new QVBoxLayout(Client());
  liste_ = new TQLSkinListe(Client());
  liste_->setObjectName("ListeSelection");
  TKvdStringList* l = liste_->Liste();
  l->SetDefaultRowHeight(19);
  l->SetFixedRows(1);
  const struct {
    const char* id;
    int32_t largeur;
  } colonnes[] = {{"1", 17}, {"2", 184}};
  for (int c = 0; c < 2; ++c) {
    TypeChaineCourte30 id{};
    id.Definir(colonnes[c].id);
    auto* info = new TInfoColonneCallbacks(id, colonnes[c].largeur, 0, c == 1 ? Q(ImpressionNom) : QString());
    info->SurDessinerTitre = [this, c](TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& rect,
                                       TListKvdDrawState) {
      QPainter* p = liste->Canvas();
      if (!p) return;
      p->save();
      if (c == 0) {
        // Here one ticked row is enough to mark the title, unlike in the address book. It matches
        // Basculer, where a title click clears everything as soon as one row is ticked.
        if (std::any_of(lignes_.begin(), lignes_.end(), [](const TLigne& x) { return x.coche; }))
          DessinerCocheVerte(*p, rect);
      } else {
        DessinerTitreGrasAGauche(*p, rect, Q(ImpressionNom));
      }
      p->restore();
    };
    info->SurDessinerCellule = [this, c](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                         TListKvdDrawState) {
      QPainter* p = liste->Canvas();
      const int32_t r = aRow - liste->FixedRows();
      if (!p || r < 0 || r >= int32_t(lignes_.size())) return;
      const TLigne& ligne = lignes_[size_t(r)];
      p->save();
      // Group rows stand out on the skin's third shade, in bold (italic
      // for TD groups and options).
      p->fillRect(rect, ligne.groupe ? VersQColor(ServicesApplicationToolkit().GetJeuxCouleurs().Teinte(3))
                                     : QColor(Qt::white));
      if (c == 0) {
        if (ligne.coche) DessinerCocheVerte(*p, rect);
      } else {
        QFont f = p->font();
        f.setBold(ligne.groupe);
        f.setItalic(ligne.groupe && (ligne.genre == kGenreImpTD || ligne.genre == kGenreImpOption));
        p->setFont(f);
        p->setPen(Qt::black);
        p->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(ligne.texte));
      }
      p->restore();
    };
    liste_->AjouterInfoColonne(info);
  }
  // No tick column is named, so a press anywhere on a row ticks it.
  BrancherLignesCochees(
      liste_, lignes_, [](const TLigne& l) { return l.texte; }, [this](int32_t ligne) { Basculer(ligne); }, nullptr);
  colonne->addWidget(liste_, 1);
  ok_ = LigneAnnulerOK(*this, colonne);
  connect(ok_, &QPushButton::clicked, this, [this] {
    if (choisis_) {
      // The lists are emptied but the groups stay as keys, so a group with no teacher chosen
      // remains in the table with an empty list. Only teacher rows are written back. A teacher who
      // belongs to two groups has a row under each and can be kept for one and not for the other.
      for (auto& [groupe, enseignants] : *choisis_) enseignants.clear();
      for (const TLigne& l : lignes_)
        if (!l.groupe && l.coche) (*choisis_)[l.ressourceGroupe].push_back(l.personne);
    }
    done(Accepted);
  });
  SetClientSize(250, 397);
}

// `tous` gives the rows and `choisis` the initial ticks. `choisis` is kept by pointer and
// rewritten on OK, so it must outlive the dialog. A group absent from `choisis` starts with no
// teacher ticked.
void TFicheEmailSelecProfesseur::Initialiser(const TTableEquipes& tous, TTableEquipes& choisis) {
  choisis_ = &choisis;
  lignes_.clear();
  uint64_t rangGroupe = 0;
  for (const auto& [groupe, enseignants] : tous) {
    ++rangGroupe;
    const auto it = choisis.find(groupe);
    uint64_t rang = 0;
    for (uint32_t p : enseignants) {
      const bool coche = it != choisis.end() && std::find(it->second.begin(), it->second.end(), p) != it->second.end();
      // The key places teachers below their group: the second group has 2000000 and its third
      // teacher 2000003. The order therefore holds for up to 999999 teachers in a group.
      lignes_.push_back({coche, false, 0, groupe, p, "  " + LibelleMembre(p), rangGroupe * 1000000 + ++rang});
    }
    std::string texte = LibelleMembre(groupe);
    if (enseignants.empty()) texte += " (" + EmailEmploiAucunProfesseur.Texte() + ")";
    const uint8_t genre = TRessource::Existe(groupe) ? uint8_t(TRessource::Genre(groupe)) : kGenreImpClasse;
    // The group row is added after its teachers, and the final sort brings it above them.
    // AccorderGroupe must come after both, since it reads the teachers' ticks and writes the
    // group's.
    lignes_.push_back({false, true, genre, groupe, groupe, texte, rangGroupe * 1000000});
    AccorderGroupe(groupe);
  }
  std::sort(lignes_.begin(), lignes_.end(), [](const TLigne& a, const TLigne& b) { return a.cle < b.cle; });
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 1, 0);
  liste_->Liste()->viewport()->update();
}

// A group row is ticked exactly when all its teachers are; a group without
// teachers never is.
void TFicheEmailSelecProfesseur::AccorderGroupe(uint32_t groupe) {
  // `tous` starts true and would stay so for a group without teachers. `aucun` tells that case
  // apart and keeps the row unticked.
  bool aucun = true, tous = true;
  for (const TLigne& l : lignes_)
    if (!l.groupe && l.ressourceGroupe == groupe) {
      aucun = false;
      tous = tous && l.coche;
    }
  for (TLigne& l : lignes_)
    if (l.groupe && l.ressourceGroupe == groupe) l.coche = !aucun && tous;
}

void TFicheEmailSelecProfesseur::Basculer(int32_t ligne) {
  if (ligne < 0) {
    // One ticked row anywhere makes the title click clear everything, and only a list with no tick
    // at all gets fully ticked.
    const bool une = std::any_of(lignes_.begin(), lignes_.end(), [](const TLigne& l) { return l.coche; });
    for (TLigne& l : lignes_) l.coche = !une;
    // The line above has ticked the group rows too, including those without teachers, so each
    // group is settled again from its teachers. The loop reads a copy because AccorderGroupe
    // writes to lignes_.
    for (const TLigne& l : std::vector<TLigne>(lignes_))
      if (l.groupe) AccorderGroupe(l.ressourceGroupe);
  } else if (ligne < int32_t(lignes_.size())) {
    TLigne& l = lignes_[size_t(ligne)];
    if (l.groupe) {
      // The new state is worked out before the loop and given to the teachers alone;
      // AccorderGroupe then derives the group's own tick. A group with two teachers of three
      // ticked is itself unticked, so the click ticks the third.
      const bool coche = !l.coche;
      for (TLigne& e : lignes_)
        if (!e.groupe && e.ressourceGroupe == l.ressourceGroupe) e.coche = coche;
    } else {
      l.coche = !l.coche;
    }
    AccorderGroupe(l.ressourceGroupe);
  }
  liste_->Liste()->viewport()->update();
}

// ---- Recipients -------------------------------------------------------------------------------

TFicheEmailEmploi::TFicheEmailEmploi(QWidget* parent) : TQLSkinFormArrondie(parent) {
  PreparerFicheDialogue(*this, "FicheEmailEmploi");
  auto* colonne = new QVBoxLayout(Client());
  panelDest_ = new QWidget(Client());
  panelDest_->setObjectName("PanelDestinataire");
  auto* ligne = new QHBoxLayout(panelDest_);
  ligne->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(Q(SupImpressionEmailDestinataires) + " :", panelDest_);
  label->setObjectName("LabelDestinataire");
  ligne->addWidget(label);
  // In the order of the row: room managers, students, teachers, others.
  const uint8_t ordre[] = {kDestinataireResponsableSalle, kDestinataireEleve, kDestinataireProfesseur,
                           kDestinataireAutre};
  const TChaineRessource* legendes[] = {&ImpressionEtudiants, &ImpressionEnseignants,
                                        &EmailEmploiResponsablesSalle, &EcrImpressionEmploiAutres};
  const char* noms[] = {"CBDestEleve", "CBDestProfesseur", "CBDestResponsableSalle", "CBDestAutres"};
  for (uint8_t k : ordre) {
    panels_[k] = new QWidget(panelDest_);
    auto* l = new QHBoxLayout(panels_[k]);
    l->setContentsMargins(0, 0, 0, 0);
    dest_[k] = new QCheckBox(Q(*legendes[k]), panels_[k]);
    dest_[k]->setObjectName(noms[k]);
    l->addWidget(dest_[k]);
    // `clicked` fires for the user's clicks and not for setChecked, so code that ticks a box
    // itself, such as OuvrirAutres, has to call ActualiserOK.
    connect(dest_[k], &QCheckBox::clicked, this, [this] { ActualiserOK(); });
    if (k == kDestinataireProfesseur) {
      professeurs_ = new QPushButton("...", panels_[k]);
      professeurs_->setObjectName("BtnProfesseur");
      professeurs_->setToolTip(Q(EmailEmploiSelectionnezProfesseurs));
      professeurs_->setFixedWidth(24);
      l->addWidget(professeurs_);
      nombreProfesseurs_ = new QLabel(panels_[k]);
      nombreProfesseurs_->setObjectName("LabelNombreProfesseur");
      l->addWidget(nombreProfesseurs_);
      connect(professeurs_, &QPushButton::clicked, this, [this] { OuvrirProfesseurs(); });
    }
    if (k == kDestinataireAutre) {
      autres_ = new QPushButton("...", panels_[k]);
      autres_->setObjectName("BtnAutres");
      autres_->setToolTip(Q(EmailEmploiSaisirAdresses));
      autres_->setFixedWidth(24);
      l->addWidget(autres_);
      aucun_ = new QLabel(Q(EmailEmploiAucun), panels_[k]);
      aucun_->setObjectName("LabelAutreAucun");
      l->addWidget(aucun_);
      connect(autres_, &QPushButton::clicked, this, [this] { OuvrirAutres(); });
    }
    ligne->addWidget(panels_[k]);
  }
  ligne->addStretch(1);
  colonne->addWidget(panelDest_);
  const TChaineRessource* textesModes[] = {&EmailEmploiMailerSeul, &EmailEmploiMailerOuImprimer,
                                           &EmailEmploiMailerEtImprimer};
  const char* nomsModes[] = {"RBMailer", "RBMailerOUImprimer", "RBMailerETImprimer"};
  // The index is the value Valider stores in Mode, so captions and names must stay in the order of
  // the mode constants. The buttons share one parent, which is what makes Qt treat them as
  // mutually exclusive.
  for (int i = 0; i < 3; ++i) {
    modes_[i] = new QRadioButton(Q(*textesModes[i]), Client());
    modes_[i]->setObjectName(nomsModes[i]);
    colonne->addWidget(modes_[i]);
  }
  texte_ = new QCheckBox(Q(EmailEmploiTexteImpression), Client());
  texte_->setObjectName("CBTxtImpression");
  colonne->addWidget(texte_);
  ok_ = LigneAnnulerOK(*this, colonne);
  connect(ok_, &QPushButton::clicked, this, [this] {
    Valider();
    done(Accepted);
  });
}

// The options are kept by pointer and must outlive the dialog. Recipients, mode and printed text
// are written back on OK, whereas the two dialogs opened from here write addresses and teachers as
// soon as they are accepted themselves.
void TFicheEmailEmploi::Initialiser(TOptionsEmail& options, bool avecTexteImpression,
                                    TTableEmailDestinataires* connus, bool avecChoixProfesseurs) {
  options_ = &options;
  avecTexteImpression_ = avecTexteImpression;
  connus_ = connus;
  avecChoixProfesseurs_ = avecChoixProfesseurs;
  // The teams found on entry become the full list. This copy lets the selection dialog offer again
  // a teacher unticked earlier, and gives the total shown beside the button.
  if (avecChoixProfesseurs) reference_ = options.EnseignantsParRessource;
  Afficher();
}

void TFicheEmailEmploi::AfficherNombreProfesseurs() {
  if (!avecChoixProfesseurs_ || !options_) return;
  // Teachers are counted per group, so one who is in two groups counts twice on both sides. Three
  // kept out of five shows "(3/5)". Zero is tested first, so empty teams read as none and not as
  // all.
  size_t choisis = 0, tous = 0;
  for (const auto& [groupe, enseignants] : options_->EnseignantsParRessource) choisis += enseignants.size();
  for (const auto& [groupe, enseignants] : reference_) tous += enseignants.size();
  nombreProfesseurs_->setText(choisis == 0      ? Q(EmailEmploiAucun)
                              : choisis == tous ? Q(EmailEmploiTous)
                                                : QString("(%1/%2)").arg(choisis).arg(tous));
  dest_[kDestinataireProfesseur]->setEnabled(choisis > 0);
}

void TFicheEmailEmploi::OuvrirProfesseurs() {
  TFicheEmailSelecProfesseur choix(this);
  choix.Initialiser(reference_, options_->EnseignantsParRessource);
  if (AvantProfesseurs) AvantProfesseurs(choix);
  // The answer is not needed: the selection dialog changes the options on OK alone, and refreshing
  // after a cancel shows the same figures.
  choix.exec();
  AfficherNombreProfesseurs();
  ActualiserOK();
}

void TFicheEmailEmploi::showEvent(QShowEvent* e) {
  TQLSkinFormArrondie::showEvent(e);
}

// The lists are parsed instead of being tested for emptiness, so a text made of separators and
// spaces counts as no address.
bool TFicheEmailEmploi::AvecAdresses() const {
  for (uint8_t i = 0; i < 3; ++i)
    if (!Adresses(options_->Adresses(i)).empty()) return true;
  return false;
}

void TFicheEmailEmploi::Afficher() {
  if (!options_) return;
  TOptionsEmail& o = *options_;
  int hauteur = 200;
  if (DroitImpression()) {
    SetCaption(Q(EmailEmploiImprimerMailer));
  } else {
    // Mail only: nothing may go to the printer.
    SetCaption(Q(EmailEmploiMailer));
    // The mode is forced in the options themselves and not just on screen, so it is already mail
    // only before OK is pressed.
    o.Mode = kModeEmailSeul;
    modes_[1]->setEnabled(false);
    modes_[2]->setEnabled(false);
    texte_->hide();
  }
  // Subtracting 1 and masking removes the lowest bit set, which leaves zero when there was just
  // one: 0100 & 0011 gives 0, but 0110 & 0101 gives 0100. A hidden row keeps its boxes, and their
  // state still counts for the OK button.
  const uint8_t possibles = o.DestinatairesPossibles & 15;
  // One kind allowed: nothing to choose, the row goes.
  const bool seul = possibles != 0 && (possibles & (possibles - 1)) == 0;
  panelDest_->setVisible(!seul);
  if (seul) hauteur -= 24;
  for (uint8_t k = 0; k < 4; ++k) panels_[k]->setVisible((possibles >> k) & 1);
  if (!avecTexteImpression_) {
    texte_->hide();
    hauteur -= 20;
  }
  const bool adresses = AvecAdresses();
  aucun_->setVisible(!adresses);
  for (uint8_t k = 0; k < 4; ++k) {
    const QSignalBlocker bloque(dest_[k]);
    bool coche = ((possibles >> k) & 1) && ((o.Destinataires >> k) & 1);
    // The box for other addresses can be ticked only when there is an address to write to,
    // whatever the options say.
    if (k == kDestinataireAutre) coche = coche && adresses;
    dest_[k]->setChecked(coche);
  }
  dest_[kDestinataireAutre]->setEnabled(adresses);
  for (uint8_t m = 0; m < 3; ++m) {
    const QSignalBlocker bloque(modes_[m]);
    // A mode above 2 is shown as the first choice, mail only, so that one button is selected even
    // with an unexpected value.
    modes_[m]->setChecked(m == (o.Mode > 2 ? 0 : o.Mode));
  }
  {
    const QSignalBlocker bloque(texte_);
    texte_->setChecked(o.TexteImpression);
  }
  professeurs_->setVisible(avecChoixProfesseurs_);
  nombreProfesseurs_->setVisible(avecChoixProfesseurs_);
  AfficherNombreProfesseurs();
  SetClientSize(605, hauteur);
  ActualiserOK();
}

// OK needs at least one recipient kind that is offered, ticked and enabled. The last condition
// matters for teachers and other addresses, whose boxes can stay ticked while disabled.
void TFicheEmailEmploi::ActualiserOK() {
  if (!options_) return;
  const uint8_t possibles = options_->DestinatairesPossibles & 15;
  bool ok = false;
  for (uint8_t k = 0; k < 4; ++k)
    ok = ok || (((possibles >> k) & 1) && dest_[k]->isChecked() && dest_[k]->isEnabled());
  ok_->setEnabled(ok);
}

void TFicheEmailEmploi::OuvrirAutres() {
  TFicheEmailAdresse adresses(this);
  // Stands in for the caller's table when there is none, so that addresses typed in the dialog can
  // still be listed in its address book. Its contents are lost on return.
  TTableEmailDestinataires local;
  adresses.Initialiser(*options_, connus_ ? connus_ : &local);
  if (AvantAdresses) AvantAdresses(adresses);
  adresses.exec();
  // The box follows the addresses now in the options, however the dialog was closed: ticked when
  // there is at least one, cleared and disabled otherwise.
  const bool avec = AvecAdresses();
  aucun_->setVisible(!avec);
  dest_[kDestinataireAutre]->setEnabled(avec);
  dest_[kDestinataireAutre]->setChecked(avec);
  ActualiserOK();
}

void TFicheEmailEmploi::Valider() {
  TOptionsEmail& o = *options_;
  const uint8_t possibles = o.DestinatairesPossibles & 15;
  // Built again from zero, so a bit left in the options for a kind that is not offered disappears.
  uint8_t choisis = 0;
  for (uint8_t k = 0; k < 4; ++k)
    if (((possibles >> k) & 1) && dest_[k]->isChecked()) choisis |= uint8_t(1 << k);
  o.Destinataires = choisis;
  for (uint8_t m = 0; m < 3; ++m)
    if (modes_[m]->isChecked()) o.Mode = m;
  o.TexteImpression = texte_->isChecked();
}

// ---- The e-mail target ------------------------------------------------------------------------

namespace {

// Options changed for a step of the run, put back whatever happens.
template <class T>
struct TGardeValeur {
  // Held by reference: the option must outlive the guard. Guards on the same option may be nested,
  // because they are destroyed in reverse order and each restores what it found. Copying is
  // disabled, as a copy would restore the value a second time.
  T& valeur;
  T avant;
  TGardeValeur(T& v, T nouvelle) : valeur(v), avant(v) { v = nouvelle; }
  ~TGardeValeur() { valeur = avant; }
  TGardeValeur(const TGardeValeur&) = delete;
  TGardeValeur& operator=(const TGardeValeur&) = delete;
};

// The grid source prints these positions for a while, then its own again.
struct TGardeRessources {
  TRessourcesGrilles& source;
  std::unique_ptr<TTableauIndices> avant;
  // The copy is taken before any step changes the source. It can be null, which the destructor and
  // Executer both test.
  explicit TGardeRessources(TRessourcesGrilles& s) : source(s), avant(s.CopieRessources()) {}
  ~TGardeRessources() {
    if (avant) source.FixerRessources(*avant);
  }
};

// Replaces what the grid source will print. Callers pass `trie` as false for students, whose
// positions are then appended in the order given.
void FixerPositions(TRessourcesGrilles& source, const std::vector<uint32_t>& positions, bool trie) {
  TTableauIndices t;
  for (uint32_t p : positions) {
    if (trie)
      t.Ajouter(p);
    else
      t.AjouterFin(p);
  }
  source.FixerRessources(t);
}

}  // namespace

TCibleMailImprimanteVTEmploi::TCibleMailImprimanteVTEmploi(TRapport& rapport, QPrinter* imprimante)
    : TCibleMailImprimanteVT(rapport, imprimante) {}

void TCibleMailImprimanteVTEmploi::RessourcesDestinataires(int32_t page, uint32_t& ressource, uint8_t& genre) {
  TRessourcesGrilles& source = ImprimableEmploiRapport(Rapport()).SourceEmploi();
  ressource = source.RessourceDeLaPage(uint32_t(page));
  genre = source.Genre;
}

// Keeps the positions whose resource is concerned by the step: Mailer passes 0 and Imprimer 1. For
// students the element itself is tested. For other kinds RessourcesParGrille first gives the
// resource behind each grid, but the grid's position is returned, since that is what
// FixerPositions expects.
std::vector<uint32_t> TCibleMailImprimanteVTEmploi::FiltrerRessources(const TTableauIndices& positions,
                                                                       uint8_t genre, int32_t etape) const {
  std::vector<uint32_t> gardees;
  // OptionsEmail is not a const method, hence the cast. The options are only read here.
  const TOptionsEmail& o = const_cast<TCibleMailImprimanteVTEmploi*>(this)->OptionsEmail();
  if (genre == kGenreImpEleve) {
    for (int32_t i = 1; i <= positions.Nombre(); ++i)
      if (o.RessourceConcernee(positions.Element(i), genre, etape)) gardees.push_back(positions.Element(i));
    return gardees;
  }
  // Groups have no recipients of their own.
  if (genre == kGenreImpGroupe) return gardees;
  TypeRessourcesParGrille grilles;
  RessourcesParGrille(positions, 0, false, grilles);
  for (const TypeRessourcesParGrilleElt& g : grilles)
    if (g.Numero && o.RessourceConcernee(g.Numero, genre, etape)) gardees.push_back(g.Position);
  return gardees;
}

// The early page break is allowed for the length of the generation. Executer sets the same option
// for its whole run, because Imprimer calls TCibleRapportImprimante::Generer by its qualified name
// and so does not pass through here.
void TCibleMailImprimanteVTEmploi::Generer() {
  TOptionsImprimableEmploi& o = OptionsEmploiRapport(Rapport());
  TGardeValeur<bool> saut(o.AutoriserSautPageAnticipe, true);
  TCibleMailImprimanteVT::Generer();
}

void TCibleMailImprimanteVTEmploi::GenererImagesPNG(TGestionnaireEmailRessource& gestionnaire, bool imprimable) {
  // The printable version (MHTML) is made of the same pictures as the
  // mail's body.
  TOptionsImprimableEmploi& o = OptionsEmploiRapport(Rapport());
  // One grid per picture, so that a picture belongs to one resource.
  TGardeValeur<int32_t> exemplaires(Rapport().Options().ExemplairesParFeuille, 1);
  TGardeValeur<int32_t> grilles(o.NbGrillesMaxParPage, 1);
  TGardeValeur<bool> optimiser(o.OptimiserNbGrillesParPage, true);
  TGardeValeur<bool> repetition(o.AutoriserRepetitionGrilles, false);
  // Must run while the four guards above are alive, since they restore the user's layout as soon
  // as this method returns.
  TCibleMailImprimanteVT::GenererImagesPNG(gestionnaire, imprimable);
}

// Answers true when at least one mail was sent. Otherwise it tells the user that no mail left and
// answers whether something was printed. An empty list ends the run at once, without that message.
bool TCibleMailImprimanteVTEmploi::Executer() {
  TRapport& r = Rapport();
  r.LibererPages();
  TOptionsImprimableEmploi& o = OptionsEmploiRapport(r);
  TGardeValeur<bool> saut(o.AutoriserSautPageAnticipe, true);
  TRessourcesGrilles& source = ImprimableEmploiRapport(r).SourceEmploi();
  // Mailer and Imprimer each put their own filtered positions in the source. Both therefore start
  // from garde.avant, and the source gets the full list back when this method ends.
  TGardeRessources garde(source);
  if (!garde.avant || garde.avant->Nombre() == 0) return false;
  const uint8_t genre = source.Genre;
  // A group's timetable goes to its students: the members of every listed
  // group, read now.
  if (genre >= kGenreImpClasse && genre <= kGenreImpOption &&
      ((OptionsEmail().Destinataires >> kDestinataireEleve) & 1)) {
    // Needed before both steps: ImprimerPourLesMembres looks up each group's students in this
    // table. It is refreshed only when students are among the recipients.
    TTableCardinalObjet table;
    TMembresRessources::EtudiantsDesRessources(*garde.avant, table);
    OptionsEmail().EtudiantsParRessource = TMembresRessources::EnListes(table);
  }
  const bool envoye = Mailer(*garde.avant, genre);
  bool imprime = false;
  // Printing does not depend on the result of the mailing: when no mail could be sent, the paper
  // copies are still made.
  if (OptionsEmail().Mode != kModeEmailSeul) imprime = Imprimer(*garde.avant, genre);
  if (envoye) return true;
  AfficherBoiteDeDialogue(true, EmailEmploiAucunCourrier.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                          GB_Information);
  return imprime;
}

bool TCibleMailImprimanteVTEmploi::Mailer(const TTableauIndices& positions, uint8_t genre) {
  const std::vector<uint32_t> gardees = FiltrerRessources(positions, genre, 0);
  if (gardees.empty()) return false;
  TRapport& r = Rapport();
  // The pages made for the mails carry neither date nor page number. Both settings return when
  // this method ends, before Imprimer runs.
  TGardeValeur<bool> date(r.Options().Date, false);
  TGardeValeur<bool> numero(r.Options().NumPage, false);
  FixerPositions(ImprimableEmploiRapport(r).SourceEmploi(), gardees, genre != kGenreImpEleve);
  TGestionnaireEmailRessource gestionnaire(OptionsEmail(), genre, Connus);
  if (!gestionnaire.Disponible()) {
    gestionnaire.Envoyer();  // tells the user why
    return false;
  }
  // The order counts: the attachments are handed to the manager first, the mails are prepared
  // next, and only then can the batch be counted. There may be no batch at all, which counts as
  // zero mails.
  GenererPiecesJointes(gestionnaire);
  gestionnaire.PreparerCourriers();
  const int32_t nombre = gestionnaire.Lot() ? gestionnaire.Lot()->NombreCourriers() : 0;
  if (nombre == 0) return false;
  r.AfficherMessageProgression(SupEmailEmploi_RS_EnvoiEmail.Texte());
  const TResultatEnvoiImpression resultat = gestionnaire.Envoyer();
  // Handing the batch over is not sending it: what counts is what the
  // server accepted, also when some other mail of the batch failed (its
  // report said so already).
  return resultat.Envoyes > 0;
}

bool TCibleMailImprimanteVTEmploi::Imprimer(const TTableauIndices& positions, uint8_t genre) {
  TRapport& r = Rapport();
  r.FixerCible(this, kCibleMail);
  r.AfficherMessageProgression(TraduireCle("SupImpressionGenerationEnCours"));
  std::vector<uint32_t> gardees;
  // In this mode the filter for step 1 picks the positions to print. In the other printing mode
  // every listed position is kept, including those just mailed.
  if (OptionsEmail().Mode == kModeEmailEtImpressionSansAdresse) {
    gardees = FiltrerRessources(positions, genre, 1);
  } else {
    for (int32_t i = 1; i <= positions.Nombre(); ++i) gardees.push_back(positions.Element(i));
  }
  const uint8_t choisis = OptionsEmail().Destinataires;
  // The range test relies on the group kinds having consecutive values from kGenreImpClasse to
  // kGenreImpOption, as in Executer. For these kinds the copies are made per member, and all the
  // pages are then sent in a single Executer call.
  if (genre >= kGenreImpClasse && genre <= kGenreImpOption && !gardees.empty()) {
    ImprimerPourLesMembres(gardees);
    if (r.NombrePages() == 0) {
      r.LibererPages();
      return false;
    }
    return TCibleRapportImprimante::Executer();
  }
  // Teachers, students and rooms print their own timetables; groups have no
  // recipients.
  const bool imprimable = (genre == kGenreImpProfesseur && ((choisis >> kDestinataireProfesseur) & 1)) ||
                          (genre == kGenreImpEleve && ((choisis >> kDestinataireEleve) & 1)) ||
                          (genre == kGenreImpSalle && ((choisis >> kDestinataireResponsableSalle) & 1));
  // Nothing is printed for a kind whose own recipient box is unticked: a room grid, for instance,
  // needs the room managers chosen.
  if (gardees.empty() || !imprimable) {
    r.LibererPages();
    return false;
  }
  FixerPositions(ImprimableEmploiRapport(r).SourceEmploi(), gardees, genre != kGenreImpEleve);
  TCibleRapportImprimante::Generer();
  if (r.NombrePages() == 0) {
    r.Liberer();
    return false;
  }
  return TCibleRapportImprimante::Executer();
}

// A paper copy of each group's timetable for each of its students, then for
// each chosen teacher of its team, that the mode prints: those without an
// address, or everyone in mode 2. Each copy starts its page and may name its
// addressee.
void TCibleMailImprimanteVTEmploi::ImprimerPourLesMembres(const std::vector<uint32_t>& positions) {
  TRapport& r = Rapport();
  TImprimableEmploi& emploi = ImprimableEmploiRapport(r);
  TOptionsEmail& o = OptionsEmail();
  const std::string avant = emploi.Commentaire();
  // Restores the comment on leaving, also when Generer throws an exception that is not caught
  // below.
  struct TGardeCommentaire {
    TImprimableEmploi& e;
    std::string texte;
    ~TGardeCommentaire() { e.FixerCommentaire(texte); }
  } garde{emploi, avant};
  auto imprimer = [&](uint32_t position, const std::string& adresse, const std::string& nom) {
    // A member with an address gets paper only in the mode that mails and prints. A member without
    // one gets a copy in both printing modes.
    if (!adresse.empty() && o.Mode != kModeEmailEtImpression) return;
    // One position at a time, so that each copy holds one group's timetable and can carry its own
    // comment. When no notice is wanted, the original comment is set again.
    FixerPositions(emploi.SourceEmploi(), {position}, true);
    emploi.FixerCommentaire(o.TexteImpression ? EmailEmploiAttention.Texte() + " " + nom : avant);
    try {
      TCibleRapportImprimante::Generer();
    } catch (const EExceptionImpressionAucuneDonnee&) {
      // A group with nothing to print gives no copy.
    }
  };
  TTableauIndices t;
  for (uint32_t p : positions) t.Ajouter(p);
  TypeRessourcesParGrille grilles;
  RessourcesParGrille(t, 0, false, grilles);
  TPositionXi positionRessources(XiRessource), positionEleves(XiEleve);
  // A student or teacher attached to two of the printed groups gets one copy for each. Grids
  // without a resource number have no members to look up and are skipped.
  for (const TypeRessourcesParGrilleElt& g : grilles) {
    if (!g.Numero) continue;
    if ((o.Destinataires >> kDestinataireEleve) & 1) {
      const auto it = o.EtudiantsParRessource.find(g.Numero);
      if (it != o.EtudiantsParRessource.end())
        for (uint32_t eleve : it->second) {
          // XiLire must succeed first: the two calls below take no argument and read the student
          // it has just made current. A student who can no longer be read is skipped.
          if (!XiEleve || !XiLire(XiEleve, eleve)) continue;
          imprimer(g.Position, SansBlancsAutour(EmailEleveCourant()), NomPrenomEleveCourant());
        }
    }
    if ((o.Destinataires >> kDestinataireProfesseur) & 1) {
      const auto it = o.EnseignantsParRessource.find(g.Numero);
      if (it != o.EnseignantsParRessource.end())
        for (uint32_t professeur : it->second) {
          TypeRessourceXi p{};
          // The table holds bare numbers, so each is read again and dropped if the resource is
          // gone or is not a teacher.
          if (!TRessource::Lire(professeur, p) || p.genre != TypeGenreRessource::Professeur) continue;
          imprimer(g.Position, SansBlancsAutour(p.email.Texte()), LibelleMembre(professeur));
        }
    }
  }
}

}  // namespace vt
