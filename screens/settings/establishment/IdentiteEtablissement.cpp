/*
 * Shows the identity fields and the type of the main establishment and saves each field as soon as
 * its entry ends. The Champs table describes the fields, and the tag ties a field to the value
 * read by Valeur and to the service call made by Enregistrer. After a save attempt Actualiser
 * reads the record again, so the page shows what is stored and not what was typed. Editer runs one
 * entry at a time and then opens the next field, either the one clicked or the one that follows in
 * the table.
 */
#include "screens/settings/establishment/IdentiteEtablissement.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QTimer>
#include <utility>

#include "data/etablissements/SupEtablissement.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "screens/selection/FicheSelection.h"
#include "screens/settings/establishment/CommunEtablissement.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "screens/settings/rules/ReglesEtablissement.h"
#include "services/contrats/ServiceVT_Etablissement.h"
#include "solver/screens/TextesCalcul.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

// One field of the page. The tag identifies it and is not its position in the table: 9 comes right
// after 6. A null libelle means no caption, as for the second address line, and longueur is the
// limit in characters for both the entry and the saved text.
struct TChampDecrit {
  int32_t tag;
  const TChaineRessource* libelle;
  int32_t longueur;
  int32_t x, y, largeur;
};
// Tab order: name, number, the address lines, postal code, town, telephone, fax.
const TChampDecrit Champs[] = {{1, &EcrIdentiteNom, 255, 150, 40, 420},    {2, &EcrIdentiteNumero, 8, 150, 70, 120},
                               {3, &EcrIdentiteAdresse, 40, 150, 130, 420}, {4, nullptr, 215, 150, 156, 420},
                               {5, &EcrIdentiteCodePostal, 5, 150, 186, 80}, {6, &EcrIdentiteVille, 30, 330, 186, 240},
                               {9, &EcrIdentiteTelephone, 20, 150, 216, 160}, {11, &EcrIdentiteFax, 20, 410, 216, 160}};

bool LireEtablissement(uint32_t numero, TypeEtablissementXi& e) {
  // Fails without reading when the table is not available or when numero is 0, which stands for no
  // establishment.
  return XiEtablissement && numero && TEtablissement::Lire(numero, e);
}

std::string Valeur(const TypeEtablissementXi& e, int32_t tag) {
  switch (tag) {
    case 1: return e.Nom.Texte();
    case 2: return e.NumeroRNE.Texte();
    // The address is one stored text, shown as two fields; tags 3 and 4 each read their part of
    // it.
    case 3: return Ligne1Adresse(e.Adresse.Texte());
    case 4: return Ligne2Adresse(e.Adresse.Texte());
    case 5: return e.CP.Texte();
    case 6: return e.Ville.Texte();
    case 9: return e.TelSecretariat.Texte();
    case 11: return e.Fax.Texte();
    default: return {};
  }
}

// The first characters of a text, as many as the stored field holds.
std::string Coupe(const std::string& t, int32_t longueur) {
  // Cuts by QString characters and not by bytes, so an accented letter is never split in the
  // middle of its UTF-8 form.
  return QString::fromStdString(t).left(longueur).toStdString();
}

// A null result counts as success; only a result that reports an error is a failure.
bool Reussi(const IPtr<IResultat>& r) { return !r || !r->EstErreur(); }

// The label of the type at a rank of the type table's label order; "Aucun"
// for the type without label.
QString LibelleType(uint32_t rang) {
  TypeGenreEtablissementXi g;
  // Ranks start at 1. A rank that cannot be read gives a null string, which Actualiser tells apart
  // from "Aucun" with isNull.
  if (!XiGenreEtablissement || !XiLireRang(XiGenreEtablissement, IndexGenreEtablissementLibelle, rang, &g))
    return {};
  const std::string l = g.Libelle.Texte();
  return l.empty() ? Q(EcrIdentiteAucun) : Q(l);
}

void DessinerType(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  // The fixed rows carry no type. With one fixed row, grid row 1 gives r = 0 and so the type of
  // rank 1.
  const int32_t r = aRow - liste->FixedRows();
  if (!p || r < 0) return;
  p->drawText(rect.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, LibelleType(uint32_t(r + 1)));
}

}  // namespace

TChampIdentite::TChampIdentite(int32_t tag, QWidget* parent) : QLabel(parent), Tag(tag) {
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  setTextInteractionFlags(Qt::NoTextInteraction);
}

void TChampIdentite::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && isEnabled()) emit Editer(this);
}

TFrameParametreEtablissementIdentite::TFrameParametreEtablissementIdentite(QWidget* parent) : QWidget(parent) {
  setObjectName("FrameParametreEtablissementIdentite");
  modifiable_ = EtablissementModifiable();
  TitrePage(this, Q(EcrIdentiteTitre));
  for (const TChampDecrit& c : Champs) {
    if (c.libelle) {
      auto* l = new QLabel(Q(*c.libelle), this);
      // The caption ends 4 pixels before its field. Tags 6 and 11 sit in the right-hand column and
      // have less room: the town field at 330 has its caption from 260 to 326, the name field at
      // 150 from 10 to 146.
      l->setGeometry(c.x - (c.tag == 6 || c.tag == 11 ? 70 : 140), c.y, c.tag == 6 || c.tag == 11 ? 66 : 136, 22);
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto* champ = new TChampIdentite(c.tag, this);
    champ->setGeometry(c.x, c.y, c.largeur, 22);
    if (c.tag == 2) champ->setToolTip(Q(EcrIdentiteNumeroIndice));
    connect(champ, &TChampIdentite::Editer, this, &TFrameParametreEtablissementIdentite::Editer);
    champs_.push_back(champ);
  }
  auto* type = new QLabel(Q(EcrIdentiteType), this);
  type->setGeometry(10, 100, 136, 22);
  type->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  types_ = new TQLbsSkinComboBox(this);
  types_->setObjectName("CBTypeEtablissement");
  types_->setGeometry(150, 100, 240, 22);
  // activated is emitted only when the user picks an item, so the selection made by Actualiser
  // does not save anything.
  connect(types_, &QComboBox::activated, this, [this](int i) {
    if (!modifiable_ || !XiGenreEtablissement) return;
    TypeGenreEtablissementXi g;
    // Item i is read as rank i + 1 of the label order. The call gives the number of the type, or 0
    // when there is none to save.
    const uint32_t genre = XiLireRang(XiGenreEtablissement, IndexGenreEtablissementLibelle, uint32_t(i + 1), &g);
    if (genre) EnregistrerType(genre);
  });
  boutonType_ = new TQLbsSkinButton(this);
  boutonType_->setObjectName("BtnTypeEtablissement");
  boutonType_->setText("...");
  boutonType_->setGeometry(394, 100, 26, 22);
  connect(boutonType_, &QAbstractButton::clicked, this, [this] {
    SaisieEnCours(false);
    ChoisirType();
    Actualiser();
  });
  // Must come before Actualiser, which reads the record with this number.
  if (XiEtablissement) TEtablissement::ChercherPrincipal(etablissement_);
  Actualiser();
}

TChampIdentite* TFrameParametreEtablissementIdentite::Champ(int32_t tag) const {
  for (TChampIdentite* c : champs_)
    if (c->Tag == tag) return c;
  return nullptr;
}

void TFrameParametreEtablissementIdentite::Actualiser() {
  TypeEtablissementXi e{};
  // When the record cannot be read, the fields are emptied and disabled along with the type
  // controls.
  const bool lu = LireEtablissement(etablissement_, e);
  for (TChampIdentite* c : champs_) {
    c->setEnabled(lu && modifiable_);
    const std::string v = lu ? Valeur(e, c->Tag) : std::string();
    // The panel shows characters 41 to 80 of the address; the entry has it whole.
    c->setText(Q(c->Tag == 4 ? Coupe(v, 40) : v));
  }
  types_->setEnabled(lu && modifiable_);
  boutonType_->setEnabled(lu && modifiable_);
  // Emptying and refilling the box changes its current item several times; its signals stay
  // blocked until the method returns.
  const QSignalBlocker bloque(types_);
  types_->clear();
  if (!XiGenreEtablissement) return;
  const uint32_t n = XiNombre(XiGenreEtablissement);
  for (uint32_t rang = 1; rang <= n; ++rang)
    if (const QString l = LibelleType(rang); !l.isNull()) types_->addItem(l);
  // The rank of the record's type gives the item to select: rank 3 selects item 2. An unknown type
  // gives 0 and falls back on the first item.
  const uint32_t rang = lu ? XiRangArticle(XiGenreEtablissement, e.GenreEtablissement, IndexGenreEtablissementLibelle) : 0;
  types_->setCurrentIndex(rang ? int(rang) - 1 : 0);
}

bool TFrameParametreEtablissementIdentite::EnregistrerType(uint32_t genre) {
  const bool fait = AppelSilencieux([&] {
    // Throwing inside the silent call is how a refused change turns into a false result.
    if (!Reussi(ServiceEtablissement()->ModifierGenreEtablissement(etablissement_, genre))) throw 0;
  });
  if (fait) SignalerModificationBase();
  // Also runs after a failure, which puts the box back on the stored type.
  Actualiser();
  return fait;
}

void TFrameParametreEtablissementIdentite::ChoisirType() {
  TypeEtablissementXi e{};
  if (!modifiable_ || !XiGenreEtablissement || !LireEtablissement(etablissement_, e)) return;
  const uint32_t n = XiNombre(XiGenreEtablissement);
  // The selection window is a shared instance, so it is hidden, set up again and cleared of its
  // former columns before use.
  TFicheSelection& f = TFicheSelection::Instance();
  f.hide();
  f.InitialiserSelection(GS_Liste, false, false, false, 0, false);
  f.SetCaption(Q(EcrIdentiteTypesEtablissement));
  f.BoutonAnnuler()->SetCaption(Q(ecrcalcu::SupConstFermer));
  TQLSkinListe* l = f.ListeSelection();
  l->SupprimerColonnes();
  l->AjouterColonne("1", 240, "", TFicheSelection::ModifierCellule, DessinerType);
  l->Liste()->SetOptions({TListOption::goFixedHorzLine, TListOption::goHorzLine});
  l->Liste()->SetKvdOptions({TKvdOption::AvecModification});
  // Beside the button, as large as the page.
  const QRect ancre(boutonType_->mapToGlobal(QPoint(0, 0)), size());
  // Only a confirmed window with at least one selected row goes further.
  if (f.AfficherSelection(ancre, int32_t(n), {}, {}, true, false) != 1 || l->NombreSelections() == 0) return;
  const uint32_t rang = l->LigneSelectionnee(1);
  TypeGenreEtablissementXi g;
  uint32_t genre = rang <= n ? XiLireRang(XiGenreEtablissement, IndexGenreEtablissementLibelle, rang, &g) : 0;
  // A row past the types stands for no type: the type without label.
  if (!genre)
    for (uint32_t r = 1; r <= n && !genre; ++r)
      if (XiLireRang(XiGenreEtablissement, IndexGenreEtablissementLibelle, r, &g) && g.Libelle.Texte().empty())
        genre = XiLireRang(XiGenreEtablissement, IndexGenreEtablissementLibelle, r, &g);
  if (genre) EnregistrerType(genre);
}

// Returns true only when a new value was written; an unchanged or refused one gives false.
bool TFrameParametreEtablissementIdentite::Enregistrer(int32_t tag, const std::string& saisi) {
  TypeEtablissementXi e{};
  if (!modifiable_ || !LireEtablissement(etablissement_, e)) return false;
  // Stays 0 for a tag missing from the table: the text is then cut to nothing, equals the empty
  // result of Valeur and is not sent.
  int32_t longueur = 0;
  for (const TChampDecrit& c : Champs)
    if (c.tag == tag) longueur = c.longueur;
  const std::string valeur = Coupe(saisi, longueur);
  // Compared after the cut: "750012" typed over a stored "75001" is cut to the same five
  // characters and causes no write.
  if (valeur == Valeur(e, tag)) return false;
  const uint32_t n = etablissement_;
  const std::string adresse = e.Adresse.Texte();
  bool fait = AppelSilencieux([&] {
    IPtr<IServiceEtablissement> s = ServiceEtablissement();
    IPtr<IResultat> r;
    switch (tag) {
      case 1: r = s->ModifierNom(n, valeur); break;
      case 2: r = s->ModifierNumeroRNE(n, valeur); break;
      // Each line keeps the other whole.
      case 3: r = s->ModifierAdresse(n, AdresseAvecLigne1(adresse, valeur)); break;
      case 4: r = s->ModifierAdresse(n, AdresseAvecLigne2(adresse, valeur)); break;
      case 5: r = s->ModifierCP(n, valeur); break;
      case 6: r = s->ModifierVille(n, valeur); break;
      case 9: r = s->ModifierTelSecretariat(n, valeur); break;
      case 11: r = s->ModifierFax(n, valeur); break;
      default: throw 0;
    }
    // Gives fait the value false, so that the base is not marked as modified.
    if (!Reussi(r)) throw 0;
  });
  Actualiser();
  if (fait) SignalerModificationBase();
  return fait;
}

// Opens the entry of a field, saves its text and moves on. It can be entered again while
// SaisirTexteDansListe is still running: that inner call only notes the clicked field in clique_
// and returns, and the outer call opens it once the first entry has ended.
void TFrameParametreEtablissementIdentite::Editer(TChampIdentite* champ) {
  if (!modifiable_) return;
  // A click on another field while one is open leaves the open one as a
  // click elsewhere does (its text kept, no walk to the next field) and
  // opens the field clicked: ended as by Enter, the walk opened the field
  // after the open one, and the text typed then went there.
  if (enSaisie_) {
    if (champ != enSaisie_ && QuitterEditeurOuvert()) clique_ = champ;
    return;
  }
  TypeEtablissementXi e{};
  if (SaisieEnCours(false) || !LireEtablissement(etablissement_, e)) return;
  int32_t longueur = 0;
  for (const TChampDecrit& c : Champs)
    if (c.tag == champ->Tag) longueur = c.longueur;
  QString texte = Q(Valeur(e, champ->Tag));
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  // Set only for the time of the entry, which is how a click on another field is recognised as
  // coming in the middle of it.
  enSaisie_ = champ;
  clique_ = nullptr;
  const bool garde = SaisirTexteDansListe(this, champ->geometry(), texte, touche, {}, 0, longueur);
  enSaisie_ = nullptr;
  // Taken and cleared in one step, so that an old click cannot direct a later entry. A clicked
  // field wins over the next one in the table.
  TChampIdentite* suivant = std::exchange(clique_, nullptr);
  // Saved before the next field opens; a text that was given up is dropped.
  if (garde) Enregistrer(champ->Tag, texte.toStdString());
  // Enter and Tab walk on to the next field, whose entry opens at once.
  if (!suivant && (touche == TypeToucheDeValidation::tvRetour || touche == TypeToucheDeValidation::tvTabulationAvant))
    for (size_t i = 0; i + 1 < champs_.size(); ++i)
      if (champs_[i] == champ) suivant = champs_[i + 1];
  // The zero timer opens the next entry after this call has returned, so a walk through the fields
  // does not nest one call in another. With the page as its context, the timer does nothing if the
  // page is destroyed first. After the last field there is no next one and the walk stops.
  if (suivant) QTimer::singleShot(0, this, [this, suivant] { Editer(suivant); });
}

}  // namespace vt
