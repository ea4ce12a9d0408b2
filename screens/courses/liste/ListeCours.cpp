#include "screens/courses/liste/ListeCours.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/Sessions.h"
#include "data/cours/EnregistrementCours.h"
#include "data/commun/TableEntite.h"
#include "data/cours/SupRelationParenteCours.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/actions/ActionsEtatCours.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/liste/ColonnesListeCours.h"
#include "screens/courses/liste/InfosListeCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/SkinCtrls.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

constexpr int32_t IndexListeCours = 5;

bool ConserverSelectionListe() {
  const auto& f = PortAffichagesCours().ConserverSelection;
  return f && f();
}

TFicheListeCours2*& InstanceListe() {
  static TFicheListeCours2* instance = nullptr;
  return instance;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(const TChaineRessource& t) { return QString::fromStdString(t.Texte()); }

// Every cell: the text of its column for the course of its row, in the
// colour of the course's state unless the row is selected; fathers in
// italic, sons indented.
void DessinerCelluleCours(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                          TListKvdDrawState etat) {
  QPainter* p = liste->Canvas();
  const auto* colonnes = dynamic_cast<const TKvdStringList*>(liste);
  if (!p || !colonnes) return;
  const uint32_t cours = TFicheListeCours2::CoursDeLaLigne(uint32_t(aRow - liste->FixedRows() + 1));
  TypeCoursXi c;
  if (!cours || !XiLireDans(XiCours, cours, &c)) return;
  const std::string id = colonnes->IdentifiantColonneAffichee(aCol + 1).toStdString();
  std::string texte;
  for (const TColonneListeCours& col : ColonnesListeCours())
    if (id == col.Identifiant) texte = col.Texte(cours);
  p->save();
  if (!etat.Contient(TListKvdDrawStateItem::gdSelected)) {
    const uint32_t bgr = CouleurEtatCours(c.etat);
    p->setPen(QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)));
  }
  QFont f = p->font();
  f.setItalic(Parente(c) == TypeParenteCours::CoursPere);
  p->setFont(f);
  const int32_t retrait = Parente(c) == TypeParenteCours::CoursFils && aCol == 0 ? 12 : 0;
  p->drawText(rect.adjusted(4 + retrait, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, Q(texte));
  p->restore();
}

// The titles: the column's title, bold, centred.
void DessinerTitreCours(TKvdCustomAbstractList* liste, int32_t aCol, int32_t, const QRect& rect, TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  const auto* colonnes = dynamic_cast<const TKvdStringList*>(liste);
  if (!p || !colonnes) return;
  const std::string id = colonnes->IdentifiantColonneAffichee(aCol + 1).toStdString();
  for (const TColonneListeCours& col : ColonnesListeCours())
    if (id == col.Identifiant) {
      p->save();
      QFont f = p->font();
      f.setBold(true);
      p->setFont(f);
      p->drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignCenter, TitreColonneCours(col));
      p->restore();
    }
}

}  // namespace

TFicheListeCours2::TFicheListeCours2(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheListeCours2");
  InstanceListe() = this;
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setObjectName("PanelTitreCours");
  titre_->SetTypeTitre(EnumTypeTitre::TT_Principal);
  titre_->SetCaption(Q(SupConstCoursListe));
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName("ListeCours");
  liste_->SetHintBoutonCle(Q(SupConstPersonnaliserLesColonnesDeLaListe));
  TKvdStringList* l = liste_->Liste();
  l->SetDefaultRowHeight(19);
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                 TListOption::goVertLine, TListOption::goRangeSelect, TListOption::goColSizing,
                 TListOption::goColMoving, TListOption::goThumbTracking});
  liste_->SurAccederAuPremier = [](TQLSkinListe* s, TListCoord c) {
    return c.Y - s->Liste()->FixedRows() < s->Liste()->RowCount() - s->Liste()->FixedRows();
  };
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  // Whether Ctrl was down at the last mouse event over the list decides how
  // a selection among father and son courses is corrected.
  // The list selects on the press itself: the modifiers are read before it.
  liste_->Liste()->viewport()->installEventFilter(this);
  liste_->SurSelection = [this](TQLSkinListe*) { AppliquerSelectionListeCours(); };
  // Rows dragged out or deleted: the courses go through the deletion of the
  // selected courses, which refreshes the list itself.
  liste_->SurRequeteSuppression = [](TQLSkinListe*, TListCoord) {
    ConfirmerSuppressionCours(false, false, false);
    return false;
  };
  liste_->SurAfficherInfos = [this](TQLSkinListe*) { AfficherInfosListeCours(); };
  InitialiserListeCours();
}

TFicheListeCours2::~TFicheListeCours2() {
  if (InstanceListe() == this) InstanceListe() = nullptr;
  MasquerFicheCours();
}

TFicheListeCours2* TFicheListeCours2::Instance() { return InstanceListe(); }

uint32_t TFicheListeCours2::CoursDeLaLigne(uint32_t ligne) {
  if (!XiCours || ligne == 0 || ligne > NombreCours()) return 0;
  return XiArticleDeRang(XiCours, ligne, IndexListeCours);
}

void TFicheListeCours2::InitialiserListeCours() {
  liste_->hide();
  TKvdStringList* l = liste_->Liste();
  const bool consultation = ModeConnexion() == MC_Consultation;
  l->SetKvdOptions(consultation ? TKvdOptions{TKvdOption::AvecMultiSelec}
                                : TKvdOptions{TKvdOption::AvecMultiSelec, TKvdOption::AvecSuppression});
  liste_->SupprimerColonnes();
  for (const TColonneListeCours& c : ColonnesListeCours())
    liste_->AjouterColonne(c.Identifiant, c.Largeur, TitreColonneCours(c), nullptr, DessinerCelluleCours, nullptr,
                           DessinerTitreCours);
  Actualiser(false);
  liste_->show();
}

void TFicheListeCours2::AfficherInfosListeCours() {
  const TInfosListeCours i = InfosListeCours(CompterCoursListe());
  titre_->SetCaption(Q(i.Titre));
  liste_->LibelleExtraction().SetCaption(Q(i.Extraction));
  uint32_t simples = 0;
  for (uint32_t c : LireSelection()) {
    TypeCoursXi k;
    if (XiLireDans(XiCours, c, &k) && Parente(k) != TypeParenteCours::CoursPere) ++simples;
  }
  liste_->LibelleSelection().SetCaption(QString::number(simples));
}

std::vector<uint32_t> TFicheListeCours2::LireSelection() const {
  std::vector<uint32_t> cours;
  for (int32_t i = 1; i <= liste_->NombreSelections(); ++i)
    if (const uint32_t c = CoursDeLaLigne(liste_->LigneSelectionnee(i))) cours.push_back(c);
  return cours;
}

void TFicheListeCours2::SelectionnerElements(const std::vector<uint32_t>& cours) {
  liste_->ViderSelection();
  TypeCoursXi k;
  for (uint32_t c : cours)
    if (XiCours && XiLireDans(XiCours, c, &k) && k.filtre && k.periode && k.extraction)
      liste_->AjouterSelection(XiRangArticle(XiCours, c, IndexListeCours));
  liste_->MontrerSelection();
  liste_->Liste()->update();
}

void TFicheListeCours2::Actualiser(bool garderSelection) {
  if (ConserverSelectionListe()) {
    const auto s = LireSelection();
    CoursConserves() = std::set<uint32_t>(s.begin(), s.end());
  }
  liste_->InitialiserNombreLignes(int32_t(XiCours ? NombreCours() : 0), 0, 0);
  const std::set<uint32_t>& garde = CoursSelectionnes();
  SelectionnerElements(std::vector<uint32_t>(garde.begin(), garde.end()));
  AfficherInfosListeCours();
  if (garderSelection) AppliquerSelectionListeCours();
}

void TFicheListeCours2::Activer() {
  InitialiserListeCours();
  const std::set<uint32_t>& s = CoursSelectionnes();
  SelectionnerElements(std::vector<uint32_t>(s.begin(), s.end()));
  AfficherFicheCours(true);
}

void TFicheListeCours2::AppliquerSelectionListeCours() {
  if (ctrl_) {
    std::set<uint32_t> s;
    for (uint32_t c : LireSelection()) s.insert(c);
    TCardinalDynArray fiche;
    IndicesVersTableau(FicheCours().Cours, fiche);
    std::vector<TFamilleCours> familles;
    TypeCoursXi k;
    for (uint32_t c : fiche) {
      if (!XiLireDans(XiCours, c, &k) || Parente(k) != TypeParenteCours::CoursPere) continue;
      TFamilleCours f{c, {}, (k.compactabilite & 4) != 0};
      TCardinalDynArray fils;
      TCours::ListeFils(c, fils);
      TypeCoursXi kf;
      for (uint32_t x : fils)
        if (XiLireDans(XiCours, x, &kf) && kf.filtre && kf.periode && kf.extraction) f.Fils.push_back(x);
      familles.push_back(std::move(f));
    }
    const size_t avant = s.size();
    CorrigerSelectionFamilles(s, familles);
    if (s.size() != avant) SelectionnerElements(std::vector<uint32_t>(s.begin(), s.end()));
  }
  ChargerFicheDepuisListeCours();
}

void TFicheListeCours2::ChargerFicheDepuisListeCours() {
  MasquerBlocsDesGrilles();
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  std::set<uint32_t> s;
  for (uint32_t c : LireSelection()) s.insert(c);
  const std::set<uint32_t> lue = s;
  CompleterCoursAvecFils(s);
  CoursSelectionnes() = s;
  {
    TPositionXi position(XiCours);
    ActualiserAffichagesCoursDepuisEnsemble(s, true);
  }
  SelectionnerElements(std::vector<uint32_t>(s.begin(), s.end()));
  if (ConserverSelectionListe()) CoursConserves() = s;
  if (s != lue) liste_->Liste()->update();
  AfficherInfosListeCours();
  // The display beside the list follows the sheet.
  if (PortAffichagesCours().ActualiserAffichageCourant) PortAffichagesCours().ActualiserAffichageCourant();
  else if (TFicheAffichageGrilleZoom* z = TFicheAffichageGrilleZoom::Instance()) z->Actualiser(0);
  AfficherFicheCours(true);
}

bool TFicheListeCours2::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonPress)
    ctrl_ = static_cast<QMouseEvent*>(e)->modifiers() & Qt::ControlModifier;
  return QWidget::eventFilter(o, e);
}

void TFicheListeCours2::Disposer() {
  titre_->setGeometry(0, 0, width(), 22);
  liste_->setGeometry(0, 22 + 6, width(), std::max(0, height() - 28));
}

void TFicheListeCours2::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposer();
}

}  // namespace vt
