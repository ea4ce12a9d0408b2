#include "screens/courses/detail/ChoixColonnes.h"

#include <QPainter>
#include <algorithm>

#include "screens/planning/occupation/ParametresTauxOccupation.h"
#include "ui/lists/multi/Transfert.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

constexpr int32_t LargeurClient = 467, HauteurClient = 430, HauteurBas = 26;

TFicheChoixColonne* Fiche(const TKvdCustomAbstractList* liste) {
  return liste ? qobject_cast<TFicheChoixColonne*>(liste->window()) : nullptr;
}

// The column of the set a row of either list stands for (nothing for a
// row without one).
const TColonneFenetre* ColonneDeLigne(TKvdCustomAbstractList* liste, int32_t aRow, TQLSkinListe** skinnee = nullptr) {
  TFicheChoixColonne* f = Fiche(liste);
  TQLSkinListe* s = TQLSkinListe::ListeSkinneeDe(liste);
  if (skinnee) *skinnee = s;
  if (!f || !s) return nullptr;
  const uint32_t p = f->Transfert()->ElementDe(s, aRow - liste->FixedRows() + 1);
  return p >= 1 && p <= f->Colonnes().Nombre() ? &f->Colonnes().Colonne(p) : nullptr;
}

// Column "1" the short title, column "2" the title, on the list's background.
void DessinerCelluleChoix(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                          TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  const TColonneFenetre* c = ColonneDeLigne(liste, aRow);
  if (!p || !c) return;
  const bool courte = static_cast<TKvdStringList*>(liste)->IdentifiantColonneAffichee(aCol + 1) == "1";
  p->drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
              QString::fromStdString(courte ? c->titreCourt : c->titre));
}

// One bold title centred over the title cells of both columns, each cell
// drawing its part of it, so that the short and the long title read as one.
void DessinerTitreChoix(TKvdCustomAbstractList* liste, int32_t aCol, int32_t, const QRect& rect, TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  TFicheChoixColonne* f = Fiche(liste);
  TQLSkinListe* s = TQLSkinListe::ListeSkinneeDe(liste);
  if (!p || !f || !s) return;
  const auto* kvd = static_cast<TKvdStringList*>(liste);
  const QString titre = Q(s == f->Transfert()->Destination() ? EcrColonneAffichees : EcrColonneDisponibles);
  // One column alone: its cell holds the whole title.
  const bool courte = f->DeuxColonnes() && kvd->IdentifiantColonneAffichee(aCol + 1) == "1";
  const int32_t autre = f->DeuxColonnes() ? kvd->LargeurColonneNommee(courte ? "2" : "1") : -1;
  DessinerTitreSurDeuxCellules(*p, rect, autre, courte || !f->DeuxColonnes(), titre);
}

}  // namespace

TFicheChoixColonne::TFicheChoixColonne(const TColonnes& colonnes, bool deuxColonnes, QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(EcrColonneFicheEditionDesListes), ServicesApplicationToolkit().GetSkinData(1)),
      colonnes_(colonnes),
      deuxColonnes_(deuxColonnes) {
  setModal(true);
  IdentifiantAide = "MFichePersonnaliserLaListe";
  SetAide(true);
  SetFermer(true);
  SetConfiguration(false);
  SetClientSize(LargeurClient, HauteurClient);
  QWidget* c = Client();
  transfert_ = new TQLSkinTransfert(c);
  transfert_->setObjectName("KvdSelectionColonnes");
  transfert_->setGeometry(9, 2, 448, HauteurClient - HauteurBas - 2 - 8);
  transfert_->BoutonTous()->SetCaption(Q(SupConstTous1));
  transfert_->BoutonAucun()->SetCaption(Q(ChoixColonnesAucun));
  const auto bouton = [c](const char* nom, const QString& texte, int32_t x, int32_t largeur) {
    auto* b = new TQLbsSkinButton(c);
    b->setObjectName(nom);
    b->SetCaption(texte);
    b->setGeometry(x, HauteurClient - HauteurBas + 2, largeur, 22);
    return b;
  };
  largeurs_ = bouton("LargeursParDefaut", Q(EcrColonneLargeursParDefaut), 70, 225);
  annuler_ = bouton("BtnAnnuler", Q(::vt::SupConstAnnuler), 295, 82);
  valider_ = bouton("BtnFermer", Q(SupConstValider), 377, 79);
  // The request reaches the caller only if the user validates afterwards.
  largeurs_->OnClick = [this](QObject*) { largeursParDefaut_ = true; };
  annuler_->OnClick = [this](QObject*) { reject(); };
  valider_->OnClick = [this](QObject*) { accept(); };

  for (TQLSkinListe* l : {transfert_->Origine(), transfert_->Destination()}) {
    if (deuxColonnes_) l->AjouterColonne("1", 45, "", nullptr, DessinerCelluleChoix, nullptr, DessinerTitreChoix);
    l->AjouterColonne("2", deuxColonnes_ ? 137 : 182, "", nullptr, DessinerCelluleChoix, nullptr, DessinerTitreChoix);
  }
  transfert_->SurChange = [this] { ApresPassage(); };
  // The transfer panel has already swapped the two rows: only their order
  // numbers follow, and the moved row stays selected.
  const auto echanger = [this](uint32_t dessus, uint32_t dessous) {
    TColonneFenetre& a = colonnes_.Colonne(dessus);
    TColonneFenetre& b = colonnes_.Colonne(dessous);
    std::swap(a.rang, b.rang);
    // Two shown columns with one order number keep the move visible.
    if (a.rang >= b.rang) b.rang = a.rang + 1;
  };
  transfert_->SurClicUp = echanger;
  transfert_->SurClicDown = echanger;
  Remplir();
}

void TFicheChoixColonne::Remplir() {
  const auto elements = [](const std::vector<size_t>& positions) {
    return std::vector<uint32_t>(positions.begin(), positions.end());
  };
  transfert_->ElementsOrigine() = elements(colonnes_.PositionsDisponibles());
  transfert_->ElementsDestination() = elements(colonnes_.PositionsAffichees());
  transfert_->Actualiser();
}

void TFicheChoixColonne::ApresPassage() {
  const std::vector<uint32_t>& affichees = transfert_->ElementsDestination();
  for (size_t p = 1; p <= colonnes_.Nombre(); ++p)
    colonnes_.Colonne(p).visible = std::find(affichees.begin(), affichees.end(), uint32_t(p)) != affichees.end();
  // A column shown again keeps its order number and so takes its place by it.
  Remplir();
}

bool ChoisirColonnes(TColonnes& colonnes, bool deuxColonnes, bool& largeursParDefaut, QWidget* parent) {
  TFicheChoixColonne fiche(colonnes, deuxColonnes, parent);
  if (fiche.exec() != QDialog::Accepted) {
    largeursParDefaut = false;
    return false;
  }
  colonnes = fiche.Colonnes();
  largeursParDefaut = fiche.LargeursParDefautDemandees();
  return true;
}

}  // namespace vt
