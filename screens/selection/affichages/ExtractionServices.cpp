/*
 * Runs a modal dialog that turns the extraction sheet's rows into one request for the teaching
 * services. The sheet holds the data: the dialog keeps only the row texts in lignes_, changes rows
 * through the ports of PortsDialogueExtraction, and reads every list again after each change. The
 * list callbacks are free functions that climb the widget tree to find their dialog and list
 * number. Pressing an operation button builds the criteria from the ports, queues the request and
 * closes with result 1, on which DefinirExtractionServices has the services display recalculate.
 */
#include "screens/selection/affichages/ExtractionServices.h"

#include <algorithm>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "foundation/text/Textes.h"
#include "screens/courses/extraction/FicheExtractionCours.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/curriculum/services/AffichageServices.h"
#include "screens/selection/ControleNomme.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/multi/MultiListes.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"

namespace vt {

VT_TEXTE(EcrExtractionServiceTitreFiche, "Extraction des services")
VT_TEXTE(EcrExtractionServiceLimiter, "Limiter la recherche aux services déjà extraits.")

namespace {

using namespace services;

// Keys other screens already give.
inline const TChaineRessource ExtServ_Matieres{"SupConstMatieres1", "Matières"};
inline const TChaineRessource ExtServ_Enseignants{"SupConstEnseignants1", "Enseignants"};
inline const TChaineRessource ExtServ_Diplomes{"SupConstDiplomes2", "Diplômes"};
inline const TChaineRessource ExtServ_Salles{"SupConstSalles1", "Salles"};
inline const TChaineRessource ExtServ_Annuler{"SupConstAnnuler1", "Annuler"};
inline const TChaineRessource ExtServ_Ajouter{"SupConstAjouter", "Ajouter"};
inline const TChaineRessource ExtServ_Enlever{"SupConstEnlever1", "Enlever"};
inline const TChaineRessource ExtServ_Extraire{"SupConstExtraire1", "Extraire"};

// List n (from 1) shows the sheet's rows of this category.
constexpr uint8_t CategoriesListes[] = {0, 1, 3, 6};
constexpr int32_t NombreListes = 4;
// Same order as CategoriesListes, since both are indexed by list number minus 1: list 3 takes
// index 2, hence category 3 and the title "Diplômes". A new list needs an entry in both arrays and
// a higher NombreListes.
const TChaineRessource* const TitresListes[] = {&ExtServ_Matieres, &ExtServ_Enseignants, &ExtServ_Diplomes,
                                                &ExtServ_Salles};
constexpr int32_t LargeurListe = 190;

// Climbs from the list to its panel, then through the parents to the dialog. numero is 0 when no
// panel is found, but it can be set even when the result is null, so callers test what they use.
TFicheExtractionService* FicheDeLaListe(TKvdCustomAbstractList* liste, int32_t& numero) {
  TQLSkinListe* s = TQLSkinListe::ListeSkinneeDe(liste);
  auto* panneau = s ? qobject_cast<TQLMultiListes*>(s->parentWidget()) : nullptr;
  numero = panneau ? panneau->IndiceListe(s) : 0;
  for (QWidget* w = panneau; w; w = w->parentWidget())
    if (auto* fiche = qobject_cast<TFicheExtractionService*>(w)) return fiche;
  return nullptr;
}

// Row 0 is the title, so data row aRow reads lignes[aRow - 1]: row 1 shows the first text. A row
// beyond the texts held is left undrawn.
void DessinerLigne(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  int32_t numero = 0;
  TFicheExtractionService* fiche = FicheDeLaListe(liste, numero);
  QPainter* p = liste->Canvas();
  if (!p || !fiche || aRow < 1) return;
  const std::vector<std::string>& lignes = fiche->Lignes(numero);
  if (size_t(aRow) > lignes.size()) return;
  QFont police = p->font();
  police.setBold(true);
  police.setPointSize(8);
  p->setFont(police);
  p->drawText(rect.adjusted(3, 0, -2, 0), int(Qt::AlignVCenter | Qt::AlignLeft),
              QString::fromStdString(lignes[size_t(aRow - 1)]));
}

// The list's title is its adding row.
void DessinerTitre(TKvdCustomAbstractList* liste, int32_t aCol, int32_t, const QRect& rect, TListKvdDrawState) {
  int32_t numero = 0;
  FicheDeLaListe(liste, numero);
  QPainter* p = liste->Canvas();
  // Both columns use this callback, but only column 0 draws; the narrow second column keeps an
  // empty title. The range test on numero protects the index into TitresListes.
  if (!p || aCol != 0 || numero < 1 || numero > NombreListes) return;
  QFont police = p->font();
  police.setPointSize(8);
  p->setFont(police);
  // The adding picture at the left, the list's title after it.
  int32_t gauche = rect.left() + 3;
  if (const QImage ajout = ImageColonne(NomImageAjoutItem); !ajout.isNull()) {
    // Centred vertically: a 16-pixel picture in a 20-pixel row starts 2 pixels down. The title
    // then starts at 3 + 16 + 3 = 22 pixels from the left, or at 3 when there is no picture.
    p->drawImage(gauche, rect.top() + (rect.height() - ajout.height()) / 2, ajout);
    gauche += ajout.width() + 3;
  }
  p->drawText(QRect(gauche, rect.top(), std::max(0, rect.right() - 2 - gauche), rect.height()),
              int(Qt::AlignVCenter | Qt::AlignLeft), Q(*TitresListes[numero - 1]));
}

// The row changes through the dialog's ModifierLigne, so continuer is false in every case, even
// when no dialog is found. aRow is passed on unchanged, with 0 for the title.
void Modifier(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, TypeToucheDeValidation&, bool& continuer) {
  continuer = false;
  int32_t numero = 0;
  if (TFicheExtractionService* fiche = FicheDeLaListe(liste, numero)) fiche->ModifierLigne(numero, aRow);
}

}  // namespace

TFicheExtractionService::TFicheExtractionService(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(EcrExtractionServiceTitreFiche), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheExtractionService");
  QWidget* client = Client();
  auto* pile = new QVBoxLayout(client);
  multi_ = Nomme(new TQLMultiListes(client), "MultiListesExtraction");
  multi_->SetListCount(NombreListes);
  multi_->SetColCount(2);
  // Clears the columns set up by SetColCount, so that the two added below, with their callbacks,
  // are the ones in use.
  multi_->SupprimerColonnes();
  multi_->AjouterColonne("1", LargeurListe, Modifier, DessinerLigne, DessinerTitre, DessinerTitre);
  multi_->AjouterColonne("2", multi_->LargeurAscenseur(), Modifier, nullptr, DessinerTitre, DessinerTitre);
  multi_->setFixedWidth(LargeurListe + multi_->LargeurAscenseur() + 3);
  // The panel reports the list concerned, not a row; SupprimerLigne finds the row from that list's
  // selection.
  multi_->SurSuppression = [this](TQLSkinListe* l) { SupprimerLigne(multi_->IndiceListe(l)); };
  pile->addWidget(multi_, 1);
  depuis_ = Nomme(new TQLSkinCheckBox(client), "BtnDepuisExtraction");
  depuis_->SetCaption(Q(EcrExtractionServiceLimiter));
  depuis_->SetCheckedSansNotification(false);
  pile->addWidget(depuis_);
  boutons_ = TBoutonsExtraction<TGenreDemandeService>(this, client, pile, "BtnRemplacer", DS_Extraire, DS_Ajouter,
                                                     DS_Enlever, [this](TGenreDemandeService b) { Valider(b); });
  // Wide enough for the limit box's sentence on one line.
  SetClientSize(360, 365);
  // Comes last because it needs multi_ and its columns. The member modeFiche_ is constructed
  // before this body runs, so the sheet is already in extraction mode when its rows are read.
  ActualiserListes();
}

void TFicheExtractionService::ActualiserListes() {
  const TPortsDialogueExtraction& p = PortsDialogueExtraction();
  // Drops all the old texts first, so a list whose port is unset ends with no rows instead of
  // stale ones.
  lignes_.assign(size_t(NombreListes), {});
  for (int32_t i = 1; i <= NombreListes; ++i) {
    if (p.Rubriques)
      for (const TypeLigneRubriqueExtraction& l : p.Rubriques(CategoriesListes[i - 1]))
        lignes_[size_t(i - 1)].push_back(l.texte);
    multi_->SetNombreLignes(i, int32_t(lignes_[size_t(i - 1)].size()));
  }
  // Rows may have moved or gone, so a selection kept from before could point at another row and be
  // removed by mistake.
  multi_->Deselectionner();
  multi_->Disposer();
  multi_->Invalider();
}

// An out-of-range number, or a call made before lignes_ is filled, gives the shared empty vector.
// The reference returned is only good until the next ActualiserListes, which rebuilds lignes_.
const std::vector<std::string>& TFicheExtractionService::Lignes(int32_t liste) const {
  static const std::vector<std::string> aucune;
  return liste >= 1 && size_t(liste) <= lignes_.size() ? lignes_[size_t(liste - 1)] : aucune;
}

void TFicheExtractionService::ModifierLigne(int32_t liste, int32_t ligne) {
  const TPortsDialogueExtraction& p = PortsDialogueExtraction();
  if (liste < 1 || liste > NombreListes || ligne < 0 || !p.ModifierRubrique) return;
  TQLMListe* l = multi_->Liste(liste);
  // The list's rectangle in screen coordinates, handed to the row editor as its anchor; it is
  // empty if the list cannot be found.
  const QRect ancre(l ? l->mapToGlobal(QPoint(0, 0)) : QPoint(), l ? l->size() : QSize());
  p.ModifierRubrique(CategoriesListes[liste - 1], uint32_t(ligne), ancre);
  ActualiserListes();
}

void TFicheExtractionService::SupprimerLigne(int32_t liste) {
  const TPortsDialogueExtraction& p = PortsDialogueExtraction();
  TQLMListe* l = liste >= 1 && liste <= NombreListes ? multi_->Liste(liste) : nullptr;
  // Only the first selected row is taken. No selection gives 0, which the next test refuses along
  // with the title row, so the title can never be removed.
  const int32_t ligne = l && l->NombreSelections() > 0 ? int32_t(l->LigneSelectionnee(1)) : 0;
  if (!l || ligne < 1 || size_t(ligne) > Lignes(liste).size() || !p.RetirerRubrique) return;
  p.RetirerRubrique(CategoriesListes[liste - 1], uint32_t(ligne));
  ActualiserListes();
}

// Reads the ports, not the displayed texts, and needs no dialog instance. Subjects have a port of
// their own; the other resources arrive mixed and are sorted out by genre. An unset port leaves
// its criteria empty.
TCriteresDemande TFicheExtractionService::CriteresDeLaFiche() {
  const TPortsDialogueExtraction& p = PortsDialogueExtraction();
  TCriteresDemande c;
  if (p.MatieresChoisies)
    for (uint32_t m : p.MatieresChoisies()) InsererTrie(c.Matieres, m);
  if (p.RessourcesChoisies)
    for (uint32_t r : p.RessourcesChoisies()) {
      TypeRessourceXi x{};
      // A resource that cannot be read has no known genre, so it is left out and the others still
      // count.
      if (!TRessource::Lire(r, x)) continue;
      // Groups, TD and options are no criterion of a request.
      switch (TypeGenreRessource(x.genre)) {
        case TypeGenreRessource::Professeur: InsererTrie(c.Enseignants, r); break;
        case TypeGenreRessource::Classe: InsererTrie(c.Diplomes, r); break;
        case TypeGenreRessource::Salle: InsererTrie(c.Salles, r); break;
        default: break;
      }
    }
  return c;
}

void TFicheExtractionService::Valider(TGenreDemandeService bouton) {
  // Disabled before the request is added, so that a second press cannot queue it twice.
  boutons_.DesactiverOperations();
  DemandesServices().Ajouter(GenreDemandeDuBouton(bouton, depuis_->Checked()), CriteresDeLaFiche());
  done(1);
}

TRangeeBoutonsExtraction::TRangeeBoutonsExtraction(QWidget* parent, QBoxLayout* pile, const char* nomExtraire) {
  pile->addLayout(LigneBoutonsSkinnes(parent, {{Annuler, Q(ExtServ_Annuler), "BtnAnnuler"},
                                               {Ajouter, Q(ExtServ_Ajouter), "BtnAjouter"},
                                               {Enlever, Q(ExtServ_Enlever), "BtnEnlever"},
                                               {Extraire, Q(ExtServ_Extraire), nomExtraire}}));
}

void DefinirExtractionServices(QWidget* parent) {
  // Stays 0 unless exec returns; only Valider closes with 1. The inner block destroys the dialog,
  // and with it the modeFiche_ guard, before the services are recalculated.
  int resultat = 0;
  {
    TFicheExtractionService fiche(parent);
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const QRect zone = ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
    // Centres the form on the usable screen area: in the 1024 by 768 fallback, whose centre is
    // (511, 383), a 400 by 400 form goes to (311, 183).
    fiche.move(zone.center() - QPoint(fiche.width() / 2, fiche.height() / 2));
    resultat = fiche.exec();
  }
  // Every button computes again, an addition of nothing too.
  if (resultat == 1)
    if (TFicheAffichageServices* services = TFicheAffichageServices::Instance()) services->Recalculer();
}

}  // namespace vt
