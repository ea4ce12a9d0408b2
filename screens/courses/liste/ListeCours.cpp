#include "screens/courses/liste/ListeCours.h"

#include "screens/selection/ControleNomme.h"
#include "ui/toolkit/forms/Curseurs.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>

#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "database/bases/NetBaseApplication.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Sessions.h"
#include "data/cours/EnregistrementCours.h"
#include "data/commun/TableEntite.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/actions/ActionsEtatCours.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/liste/InfosListeCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/zoom/Bloc.h"
#include "ui/grid/zoom/GrilleZoom.h"
#include "domain/sites/SingletonSites.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "ui/lists/columns/ApplicationColonnes.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/columns/TriCours.h"
#include "data/visibilite/BlocVisibilite.h"
#include "screens/planning/rules/CalendrierFiche.h"
#include "ui/lists/skin/BulleTitre.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/BoutonReductionListe.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteQt.h"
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

uint8_t ClasseLargeurListe() {
  const auto& p = PortsEditeurColonnes().ClasseLargeur;
  return p ? p() : 0;
}

QString IdentifiantQ(uint8_t numero) { return Q(IdentifiantColonneCours(numero)); }

// What the base and the user allow among the conditional columns.
TypeConditionsColonnesCours ConditionsListeCours() {
  TypeConditionsColonnesCours k;
  k.consulterEnseignants = DroitConsulterEnseignants();
  k.avecSites = XiCours && Sites().AvecSites();
  // The pause rule of a course concerns the groups' lunch breaks.
  TNetBase* base = BaseCourante();
  const TParametresDemiPension* dp = base ? ParametresDemiPensionDe(base) : nullptr;
  k.pausesDesGroupes = dp && dp->GenresRessources.Contient(TypeGenreRessource::Groupe);
  return k;
}

}  // namespace

TFicheListeCours2::TFicheListeCours2(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheListeCours2");
  InstanceListe() = this;
  titre_ = Nomme(new TQLSkinPanelTitre(this), "PanelTitreCours");
  titre_->SetTypeTitre(EnumTypeTitre::TT_Principal);
  titre_->SetCaption(Q(SupConstCoursListe));
  liste_ = Nomme(new TQLSkinListe(this), "ListeCours");
  // The hint goes to the button, which must exist first.
  liste_->SetAvecBouton(TBoutonListe::Cle, true);
  liste_->SetHintBoutonCle(Q(SupConstPersonnaliserLesColonnesDeLaListe));
  liste_->OnBoutonCleClick = [this](TQLSkinListe*) { EditerColonnes(); };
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
  // The cursor is set once the list has done with the move: its own handler
  // gives the plain cursor back wherever no column edge lies under the mouse.
  liste_->Liste()->OnMouseMove = [this](TKvdDrawAbstractList*, QMouseEvent* e) {
    ActualiserCurseur(e->position().toPoint());
  };
  // A selection made here is no longer the grid's.
  liste_->SurSelection = [this](TQLSkinListe*) {
    SelectionSurGrille() = false;
    AppliquerSelectionListeCours();
    // One course picked: the week bar takes the calendar of its public.
    if (FicheCours().Cours.Nombre == 1) SynchroniserCalendrierFicheCours(FicheCours());
  };
  // Rows dropped outside the list, or the Delete key: the courses go through
  // the deletion of the selected courses, which asks first and refreshes the
  // list itself. Not on the request, which the list makes as soon as a drag
  // starts, the button still held.
  liste_->SurSuppression = [](TQLSkinListe*) { ConfirmerSuppressionCours(false, false, false); };
  // The ghost under rows being dragged out.
  liste_->SurAccederInfoFantome = [](TQLSkinListe*, int32_t, int32_t) { return Q(ListeCours_Selection); };
  liste_->SurAfficherInfos = [this](TQLSkinListe*) { AfficherInfosListeCours(); };
  liste_->SurTrierColonnes = [this](TQLSkinListe*, TypeTrisChanges tris) { TrierSelonCurseurs(tris); };
  // The user's widths and order go into the column table, for the next opening.
  liste_->SurTailleColonneChangee = [](TQLSkinListe* s, int32_t n) {
    auto d = RechercherDefinitionColonne(SorteColonnesListeCours, s->IdentifiantColonne(n).toStdString());
    if (!d) return;
    d->Largeurs[std::min<uint8_t>(ClasseLargeurListe(), 6)] = s->LargeurColonne(n);
    ModifierDefinitionColonne(*d);
  };
  liste_->OnColumnMoved = [](TQLSkinListe* s, int32_t, int32_t) {
    ReporterRangsColonnes(SorteColonnesListeCours, *s);
  };
  // The commands of the main menu that act on the selected courses.
  liste_->MenuContextuel()->AjouterElements(GroupesMenuListeCours);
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
  // Under consultation the list is read only: no deletion, no in-place change.
  const bool consultation = ModeConnexion() == MC_Consultation;
  TKvdOptions options{TKvdOption::AvecMultiSelec};
  if (!consultation) {
    options.Inclure(TKvdOption::AvecSuppression);
    if (DroitModifierCours()) options.Inclure(TKvdOption::AvecModification);
  }
  l->SetKvdOptions(options);
  liste_->SupprimerColonnes();
  DeclarerColonnesCours(*liste_, &ecran_, ConditionsListeCours());
  InstallerBullesColonnesCours(*liste_, &ecran_);
  liste_->SetNombreTris(2);
  liste_->SetLibelleTri(1, Q(EcrCoursTri1));
  liste_->SetLibelleTri(2, Q(EcrCoursTri2));
  ChoisirColonnesDepuisTable(false);
  Actualiser(false);
  liste_->show();
}

void TFicheListeCours2::ChoisirColonnesDepuisTable(bool garder) {
  liste_->hide();
  if (!garder) AppliquerTableColonnes(*liste_, SorteColonnesListeCours, ClasseLargeurListe());
  // Whatever the table says, a user who may not consult teachers never sees them.
  if (!DroitConsulterEnseignants()) liste_->SetColonneVisible(IdentifiantQ(CC_Prof), false);
  TypeEtatTriCours& e = EtatTriCours();
  auto visible = [this](uint8_t n) {
    const QString id = IdentifiantQ(n);
    return liste_->IndiceColonne(id) >= 0 && liste_->EstColonneVisible(id);
  };
  // A criterion on a hidden column falls back to the subject, or to the
  // teacher when the other criterion is the subject.
  bool attente = false;
  auto corriger = [&](uint8_t& critere, uint8_t autre, bool marquer) {
    if (visible(critere)) return;
    critere = autre == CC_Matiere ? CC_Prof : CC_Matiere;
    attente = attente || marquer;
  };
  corriger(e.Premier, e.Second, true);
  corriger(e.Second, e.Premier, true);
  corriger(e.Premier0, e.Second0, false);
  corriger(e.Second0, e.Premier0, false);
  if (attente && XiCours) TrierListeCours(attente, 2, false, false, false);
  liste_->SetColonneTri(1, IdentifiantQ(e.Premier));
  liste_->SetColonneTri(2, IdentifiantQ(e.Second));
  liste_->show();
}

void TFicheListeCours2::TrierSelonCurseurs(TypeTrisChanges tris) {
  if (!XiCours) return;
  TypeEtatTriCours& e = EtatTriCours();
  bool attente = false;
  for (int32_t i = 1; i <= 2; ++i) {
    if (!tris.Contient(i)) continue;
    const uint32_t n = NumeroColonneCours(liste_->GetColonneTri(i).toStdString());
    if (n == 0 || n >= NombreColonnesCours) continue;
    (i == 1 ? e.Premier : e.Second) = uint8_t(n);
    attente = true;
  }
  // A double click on a cursor sorts again on the same columns.
  if (tris.EstVide()) attente = true;
  // With Ctrl held the list is shown from its last row to its first.
  e.Inverse = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
  TrierListeCours(attente, 2, true, false, true);
  Actualiser(false);
}

void TFicheListeCours2::ApresModificationColonne(uint8_t colonne) {
  const TypeEtatTriCours& e = EtatTriCours();
  if (XiCours && (colonne == e.Premier || colonne == e.Second)) {
    bool attente = true;
    TrierListeCours(attente, 2, false, false, true);
  }
  Actualiser(true);
}

void TFicheListeCours2::EditerColonnes() {
  if (SaisieEnCours(false)) return;
  SorteListeEditee() = SorteColonnesListeCours;
  TFicheEditionDesListes fiche(window(), liste_);
  fiche.exec();
  ChoisirColonnesDepuisTable(true);
  Actualiser(false);
}

uint32_t TEcranListeCoursFiche::AllerALaLigne(int32_t ligne) {
  return ligne > 0 ? TFicheListeCours2::CoursDeLaLigne(uint32_t(ligne)) : 0;
}

TypeContexteCelluleCours TEcranListeCoursFiche::Contexte(int32_t, uint32_t cours) {
  TypeContexteCelluleCours x;
  x.cours = cours;
  TypeCoursXi c{};
  if (TCours::Lire(cours, c)) {
    x.presentSurSemaines = c.periode != 0;
    // The sort writes each row's band colour into the record.
    x.couleurBande = uint32_t(c.couleur);
  }
  x.triParRegroupement = EtatTriCours().Premier == CC_Regroupement;
  x.consultation = ModeConnexion() == MC_Consultation;
  return x;
}

void TEcranListeCoursFiche::Actualiser(uint8_t colonneModifiee) { fiche_->ApresModificationColonne(colonneModifiee); }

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
  // The eye of the list reduction, while the user's reduction is on.
  AccorderBoutonReductionListe(*liste_, boutonReduction_, GestionVisibiliteActive());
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
  // The rows are painted in the list's viewport: the list's own update left
  // every selected row but the current one drawn as it was.
  liste_->Liste()->InvaliderListe();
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
  if (ChargementSousAttente(uint32_t(std::max(0, liste_->NombreSelections())), FicheCours().Cours.Nombre))
    Patienter(EcrCoursSelectionEnCours.Texte(), [this] { ChargerFicheDepuisListeCours(); });
  else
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
  if (s != lue) liste_->Liste()->InvaliderListe();
  AfficherInfosListeCours();
  // The display beside the list follows the sheet.
  if (PortAffichagesCours().ActualiserAffichageCourant) PortAffichagesCours().ActualiserAffichageCourant();
  else if (TFicheAffichageGrilleZoom* z = TFicheAffichageGrilleZoom::Instance()) z->Actualiser(0);
  AfficherFicheCours(true);
}

bool TFicheListeCours2::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonPress)
    ctrl_ = static_cast<QMouseEvent*>(e)->modifiers() & Qt::ControlModifier;
  // Over the titles, each column's own hint; elsewhere the cells'.
  if (e->type() == QEvent::ToolTip &&
      MontrerBulleTitre(liste_->Liste(), static_cast<QHelpEvent*>(e), [](const std::string& id) {
        return Q(BulleTitreListeCours(id));
      }))
    return true;
  return QWidget::eventFilter(o, e);
}

std::string BulleTitreListeCours(const std::string& identifiant) {
  for (const TypeDeclarationColonneCours& d : DeclarationsColonnesCours())
    if (IdentifiantColonneCours(d.numero) == identifiant)
      return BulleTitreColonneCours(d.numero, ParametresUtilisateur().AffichageSites(),
                                    PortRessources().GestionParEleves && PortRessources().GestionParEleves());
  return {};
}

void TFicheListeCours2::ActualiserCurseur(const QPoint& p) {
  TKvdStringList* l = liste_->Liste();
  const TListCoord c = l->CelluleSousPoint(p.x(), p.y(), l->CalculerInfosDessin());
  // A double click on the day and hour opens the session detail: the
  // cursor says so over the data rows of that column.
  const bool jourHeure = c.Y >= l->FixedRows() && l->IdentifiantColonneAffichee(c.X + 1) == "ColCoursJourHeure";
  if (jourHeure) l->viewport()->setCursor(CurseurApplication(CurseurDoubleClic));
  else l->viewport()->unsetCursor();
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
