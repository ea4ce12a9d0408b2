/*
 * Shows and edits the teacher statuses of the current base, with the CFA switch that decides
 * whether the page can be changed. ActiverCFA sets actif_, rebuilds the list through Remplir, then
 * refreshes the default status box and the weeks ruler; the editing methods test actif_ again
 * before they write. Remplir copies the table into lignes_, and list rows, selection and drawing
 * are resolved against that copy, so a change to the table must be followed by Remplir. Edits run
 * in two steps, an entry opened over the cell or field, then a Valider method that converts,
 * writes and displays the stored values again.
 */
#include "screens/settings/establishment/StatutsEnseignants.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QScreen>
#include <QPainter>
#include <algorithm>
#include <bit>
#include <set>

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "data/commun/TablesLiens.h"
#include "data/statuts/SupStatut.h"
#include "data/textes/TextesRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/model/Possede.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/planning/ParametrageDomaines.h"
#include "screens/selection/Confirmation.h"
#include "screens/settings/establishment/CommunEtablissement.h"
#include "screens/settings/establishment/IdentiteEtablissement.h"
#include "screens/settings/rules/ReglesStatuts.h"
#include "screens/settings/users/CommunAdministration.h"
#include "services/contrats/ServiceVT_ParametresBase.h"
#include "services/contrats/ServiceVT_ParametresStatutProfesseur.h"
#include "services/traitements/TraitementsVT_StatutProfesseur.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/logic/LogiqueStatuts.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/SaisieDuree.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/BoutonAide.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

namespace vt {

namespace {

inline const TChaineRessource Statuts_SupConstNom{"SupConstNom", "Nom"};
inline const TChaineRessource Statuts_SupConstApport1{"SupConstApport1", "Apport"};
inline const TChaineRessource Statuts_SupConstCoeff{"SupConstCoeff.2", "Coeff"};
inline const TChaineRessource Statuts_SupConstCFA{"SupConstCFA", "CFA"};
inline const TChaineRessource Statuts_NomDejaPris{"SupConstCe_nom_est_déjà_dans_la_liste.10",
                                                 "Ce nom est déjà dans la liste."};
inline const TChaineRessource Statuts_ModificationImpossible{"SupEditeModificationImpossible",
                                                            "Modification impossible"};

// Fetched from the current base at each call, not kept by the page. The result can be null, and
// callers test it before use.
TParametresStatutProfesseur* ParametresStatuts() { return ParametresStatutProfesseurDe(BaseCourante()); }

// The default status's list drops under its box, from its left edge (above
// it when the screen lacks room below): opened on the current status, the
// style laid it over the ruler and the statuses list above.
class TListeSousBoiteStatut : public QObject {
 public:
  // The box is also the QObject parent, so the filter is destroyed with it and boite_ stays valid
  // as long as the filter lives.
  explicit TListeSousBoiteStatut(QComboBox* boite) : QObject(boite), boite_(boite) {}
  // Acts on Show alone, when the list already has its height, and returns false so that the event
  // still reaches the list.
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (e->type() != QEvent::Show) return false;
    auto* liste = static_cast<QWidget*>(objet);
    QPoint coin = boite_->mapToGlobal(QPoint(0, boite_->height()));
    if (const QScreen* ecran = boite_->screen()) {
      const QRect zone = ecran->availableGeometry();
      // QRect::bottom() is the last row inside the area, hence the + 1. With an area from 0 to
      // 1079, a list 200 high placed at 880 ends exactly at 1080 and stays below; at 881 it goes
      // above the box, but no higher than the top of the area.
      if (coin.y() + liste->height() > zone.bottom() + 1)
        coin.setY(std::max(zone.top(), boite_->mapToGlobal(QPoint(0, 0)).y() - liste->height()));
    }
    liste->move(coin);
    return false;
  }

 private:
  QComboBox* boite_;
};

// Copies the status record into s, and leaves s untouched when it returns false, which happens
// with no open table or with a number that does not exist or cannot be read. Callers must test the
// result before using s.
bool LireStatutPage(uint32_t numero, TypeStatutProfesseurXi& s) {
  if (!XiStatutProfesseur) return false;
  TPositionXi position(XiStatutProfesseur);
  if (!XiExiste(XiStatutProfesseur, numero) || !XiLire(XiStatutProfesseur, numero)) return false;
  s = StatutProfesseurCourant();
  return true;
}

// A missing table counts as "not predefined". The answer blocks renaming in both ModifierCellule
// and ValiderNom, and decides the background of the name cell.
bool StatutPredefini(uint32_t numero) {
  TNetXi* table = TableDeBase(BaseCourante(), "STATUTPROFESSEUR");
  return table && table->NumeroEstArticleParDefaut(numero);
}

// Ties a duration column to the record field it shows. ColApport is the weekly value,
// QuotiteHebdomadaire, while Quotite belongs to ColQuotite. The name and the coefficient have no
// such field and give null, which must be tested before the pointer is applied to a record.
int32_t TypeStatutProfesseurXi::*ChampDeColonne(int colonne) {
  using F = TFicheParametreCCCAStatutsEnseignants;
  switch (colonne) {
    case F::ColQuotite: return &TypeStatutProfesseurXi::Quotite;
    case F::ColT1: return &TypeStatutProfesseurXi::T1;
    case F::ColT2: return &TypeStatutProfesseurXi::T2Forfait;
    case F::ColT3: return &TypeStatutProfesseurXi::T3;
    case F::ColApport: return &TypeStatutProfesseurXi::QuotiteHebdomadaire;
    case F::ColMaxSemaine: return &TypeStatutProfesseurXi::MaxT1ParSemaine;
    case F::ColMaxCycle: return &TypeStatutProfesseurXi::MaxT1ParCycle;
    default: return nullptr;
  }
}

// The writing side of ChampDeColonne: both switches must pair a column with the same field,
// otherwise a cell would show one value and change another. The value is in hundredths, as stored,
// not in the minutes that were typed.
bool ModifierColonne(int colonne, uint32_t statut, int32_t valeur) {
  using F = TFicheParametreCCCAStatutsEnseignants;
  switch (colonne) {
    case F::ColQuotite: return ModifierQuotiteStatutProfesseur(statut, valeur);
    case F::ColT1: return ModifierT1StatutProfesseur(statut, valeur);
    case F::ColT2: return ModifierT2ForfaitStatutProfesseur(statut, valeur);
    case F::ColT3: return ModifierT3StatutProfesseur(statut, valeur);
    case F::ColApport: return ModifierQuotiteHebdoStatutProfesseur(statut, valeur);
    case F::ColMaxSemaine: return ModifierMaxT1ParSemaineStatutProfesseur(statut, valeur);
    case F::ColMaxCycle: return ModifierMaxT1ParCycleStatutProfesseur(statut, valeur);
    default: return false;
  }
}

// The index is also the position of the field in heuresSup_. The default case takes the last
// entry, the T3 minimum, and would take an index out of range as well, so a new threshold needs
// its own case here and in EnregistrerHeureSup.
int32_t& HeureSupStockee(TParametresStatutProfesseur& p, int32_t i) {
  using F = TFicheParametreCCCAStatutsEnseignants;
  switch (i) {
    case F::HSSeuilAnnee: return p.SeuilHSA;
    case F::HSSeuilSemaine: return p.SeuilHSS;
    case F::HSMaxAnnee: return p.MaxHSA;
    case F::HSMaxSemaine: return p.MaxHSS;
    default: return p.T3MinParDefaut;
  }
}

// Writes go through the service rather than through the reference HeureSupStockee returns, which
// the page uses only to read. The cases must stay in step with that function.
void EnregistrerHeureSup(int32_t i, int32_t valeur) {
  using F = TFicheParametreCCCAStatutsEnseignants;
  IPtr<IServiceParametresStatutProfesseur> s = ServiceParametresStatutProfesseur();
  switch (i) {
    case F::HSSeuilAnnee: s->ModifierSeuilHSA(valeur); break;
    case F::HSSeuilSemaine: s->ModifierSeuilHSS(valeur); break;
    case F::HSMaxAnnee: s->ModifierMaxHSA(valeur); break;
    case F::HSMaxSemaine: s->ModifierMaxHSS(valeur); break;
    default: s->ModifierT3MinParDefaut(valeur); break;
  }
}

QString TexteCentiemes(int32_t centiemes) { return Q(TCustomTime::FormaterDuree(centiemes)); }

}  // namespace

// Builds the widgets first and gives them their state last: ActiverCFA uses the list, the ruler,
// the default box, the cycle field, the help buttons and heuresSup_, so it can only run once they
// all exist.
TFicheParametreCCCAStatutsEnseignants::TFicheParametreCCCAStatutsEnseignants(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheParametreCCCAStatutsEnseignants");
  const TParametresConfiguration* c = ParametresConfigurationDe(BaseCourante());
  TitrePage(this, Q(Statuts_SupConstCFA));
  cfa_ = CaseACocher(Q(EcrParametreActiverCFA), this);
  cfa_->setObjectName("checkBoxActiverCFA");
  cfa_->setGeometry(8, 30, 300, 22);
  cfa_->setEnabled(EtablissementModifiable());
  cfa_->SetCheckedSansNotification(c && c->ActivationCFA());
  // Qt emits clicked for a click but not when the state is set by code, so putting the box back
  // below does not run this handler again.
  connect(cfa_, &QAbstractButton::clicked, this, [this] {
    const bool activer = cfa_->isChecked();
    AppelSilencieux([&] { ServiceParametresConfiguration()->ModifierActivationCFA(activer); });
    // The configuration is read again after the call and the box takes the stored value. If the
    // change was not made, the tick falls back instead of showing a state the base does not have.
    const TParametresConfiguration* conf = ParametresConfigurationDe(BaseCourante());
    cfa_->SetCheckedSansNotification(conf && conf->ActivationCFA());
    SignalerModificationBase();
    ActiverCFA();
  });

  auto* titreListe = new QLabel(Q(SupConstStatuts_des_enseignants3), this);
  titreListe->setGeometry(8, 58, 300, 20);
  QFont gras = titreListe->font();
  gras.setBold(true);
  titreListe->setFont(gras);
  aideStatut_ = NouveauBoutonAide(this, "MFicheCCCAStatut");
  aideStatut_->setObjectName("BtnAideCCCAStatut");
  // The button is placed after the measured width of the title, so the bold font has to be set
  // before this line; measured in the normal font, the title would run closer to the button or
  // under it.
  aideStatut_->move(8 + titreListe->fontMetrics().horizontalAdvance(titreListe->text()) + 8, 59);
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName("ListeStatuts");
  TKvdStringList* l = liste_->Liste();
  l->SetDefaultRowHeight(19);
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goHorzLine, TListOption::goVertLine});
  liste_->SetLibelleCreationLong(Q(EcrParametreCCCAStatutsEnseignantsCreationStatut));
  liste_->SetLibelleCreationCourt(Q(EcrParametreCCCAStatutsEnseignantsCreationStatut));
  DeclarerColonnes();
  // The ruler below takes the same width as the list. The total is known only once
  // DeclarerColonnes has added the columns.
  const int largeur = liste_->LargeurTotale();
  liste_->setGeometry(8, 80, largeur, 170);
  // Ignored while remplissage_ is set: during a refill the rows and lignes_ may not match yet, and
  // the ruler would be computed from a passing selection.
  liste_->SurSelection = [this](TQLSkinListe*) {
    if (!remplissage_) AfficherDomaine();
  };
  liste_->SurSuppression = [this](TQLSkinListe*) { SupprimerSelection(); };
  // Only rows that carry a status are accepted; the title and creation rows give null in Ligne and
  // are refused. Moving forward uses the same test.
  liste_->SurAccederAuPremier = [this](TQLSkinListe*, TListCoord c) { return Ligne(c.Y) != nullptr; };
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  liste_->SurAccederInfoFantome = [this](TQLSkinListe*, int32_t, int32_t r) {
    const TLigneStatut* ligne = Ligne(r);
    return ligne ? ligne->textes[ColNom] : QString();
  };
  liste_->SurParseur = [](TQLSkinListe*, const QString&) { return 0; };

  domaine_ = new TQLSkinCustomDomaine(this);
  domaine_->setObjectName("DomaineApplication");
  ParametrerEditeurDomaine(*domaine_, 0x90FB90, {});
  domaine_->SetDatePremierJour(TTempsVT::PremiereDate());
  domaine_->SetSur1Chiffre(true);
  domaine_->SetSemainesCalendaires(ParametresUtilisateur().AffichageSemaines());
  domaine_->SetEditionDomaine(true);
  domaine_->setGeometry(8, 256, largeur, 36);
  domaine_->SurPostModificationDomaine = [this](QObject*) { AppliquerDomaine(); };

  auto* libelleDefaut = new QLabel(Q(EcrParametreCCCAStatutParDefaut), this);
  libelleDefaut->setGeometry(8, 300, 150, 22);
  defaut_ = new TQLbsSkinComboBox(this);
  defaut_->setObjectName("IEbsSkinComboBoxSatutParDefaut");
  defaut_->setGeometry(160, 300, 220, 22);
  // Qt emits activated for a choice made by the user, not for setCurrentIndex, so
  // RemplirStatutParDefaut can refill the box without coming back through ChoisirDefaut.
  connect(defaut_, &QComboBox::activated, this, [this](int i) { ChoisirDefaut(i); });
  // The filter sits on the window that holds the drop-down view, since that window is what is
  // shown and has to be moved.
  defaut_->view()->window()->installEventFilter(new TListeSousBoiteStatut(defaut_));

  auto* libelleCycle = new QLabel(Q(EcrParametreCCCACycleT1), this);
  libelleCycle->setObjectName("LabelCycleT1CFA");
  libelleCycle->setGeometry(400, 300, 180, 22);
  cycle_ = new TChampIdentite(0, this);
  cycle_->setObjectName("PanelSaisieCycleT1CFA");
  cycle_->setGeometry(584, 300, 50, 22);
  connect(cycle_, &TChampIdentite::Editer, this, [this] { EditerCycleT1(); });

  auto* titreHS = new QLabel(Q(EcrParametreCCCAHeuresSup) + " - " + Q(EcrParametreCCCAHeuresSupSeuilDeclenchement), this);
  titreHS->setFont(gras);
  titreHS->setGeometry(8, 334, 500, 20);
  aideHeuresSup_ = NouveauBoutonAide(this, "MFicheCCCAHeureSup");
  aideHeuresSup_->setObjectName("BtnAideCCAHeuresSup");
  aideHeuresSup_->move(8 + titreHS->fontMetrics().horizontalAdvance(titreHS->text()) + 8, 335);
  const TChaineRessource* libelles[NbHeuresSup] = {
      &EcrParametreCCCAHeuresSupSeuilHSACFA, &EcrParametreCCCAHeuresSupSeuilHSSCFA, &EcrParametreCCCAHeuresSupMaxHSACFA,
      &EcrParametreCCCAHeuresSupMaxHSSCFA, &EcrParametreCCCAHeuresSupT3MinHSCFA};
  const char* noms[NbHeuresSup] = {"PanelSaisieSeuilHSACFA", "PanelSaisieSeuilHSSCFA", "PanelSaisieMaxHSACFA",
                                   "PanelSaisieMaxHSSCFA", "PanelSaisieT3MinHSCFA"};
  for (int i = 0; i < NbHeuresSup; ++i) {
    // Two fields per line, filled from left to right: index 3 gives x = 8 + 340 = 348 and y = 358
    // + 26 = 384, and index 4 starts a third line at x = 8, y = 410.
    const int x = 8 + (i % 2) * 340, y = 358 + (i / 2) * 26;
    auto* l = new QLabel(Q(*libelles[i]), this);
    l->setGeometry(x, y, 210, 22);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* champ = new TChampIdentite(i, this);
    champ->setObjectName(noms[i]);
    champ->setGeometry(x + 216, y, 80, 22);
    // The index is captured by value because the loop variable is gone by the time the field is
    // clicked. It must equal the position the field takes in heuresSup_ just below.
    connect(champ, &TChampIdentite::Editer, this, [this, i] { EditerHeureSup(i); });
    heuresSup_.push_back(champ);
  }
  AfficherHeuresSup();
  ActiverCFA();
}

// Editing needs both the CFA switch and an establishment that may be modified. Run at construction
// and after each click on the switch, since the number of fixed rows, and so the meaning of a grid
// row, depends on it.
void TFicheParametreCCCAStatutsEnseignants::ActiverCFA() {
  const TParametresConfiguration* c = ParametresConfigurationDe(BaseCourante());
  actif_ = c && c->ActivationCFA() && EtablissementModifiable();
  for (QWidget* w : std::initializer_list<QWidget*>{cycle_, domaine_, defaut_, aideStatut_, aideHeuresSup_})
    w->setEnabled(actif_);
  for (TChampIdentite* h : heuresSup_) h->setEnabled(actif_);
  // Active, the list has its creation row and lets statuses be created,
  // changed and deleted; otherwise it can only be read.
  TKvdStringList* l = liste_->Liste();
  remplissage_ = true;
  l->SetKvdOptions(actif_ ? TKvdOptions{TKvdOption::AvecMultiSelec, TKvdOption::AvecCreation,
                                        TKvdOption::AvecSuppression, TKvdOption::AvecModification}
                          : TKvdOptions{TKvdOption::AvecMultiSelec});
  // The list gets at least two rows before two of them may become fixed: the titles and the
  // creation row. When it can only be read, the titles alone are fixed.
  if (l->RowCount() < 2) l->SetRowCount(2);
  l->SetFixedRows(actif_ ? 2 : 1);
  // Cleared before Remplir, which sets and clears the flag itself. The last step then shows the
  // weeks of whatever selection is left, as selection events were ignored meanwhile.
  remplissage_ = false;
  Remplir();
  RemplirStatutParDefaut();
  AfficherDomaine();
}

// Converts a grid row into an entry of lignes_. With two fixed rows, grid row 4 is entry 2, and
// row 1 gives -1, hence null, as does a row past the end. The pointer goes stale at the next
// Remplir, which clears the vector, so it must not be kept across a refill.
const TFicheParametreCCCAStatutsEnseignants::TLigneStatut* TFicheParametreCCCAStatutsEnseignants::Ligne(
    int32_t ligne) const {
  const int32_t i = ligne - liste_->Liste()->FixedRows();
  return i >= 0 && size_t(i) < lignes_.size() ? &lignes_[size_t(i)] : nullptr;
}

// 0 stands for "no status on this row"; callers use it to tell the creation row from a status.
uint32_t TFicheParametreCCCAStatutsEnseignants::StatutDeLigne(int32_t ligne) const {
  const TLigneStatut* l = Ligne(ligne);
  return l ? l->numero : 0;
}

int32_t TFicheParametreCCCAStatutsEnseignants::LigneDeStatut(uint32_t statut) const {
  return LigneDuNumero(liste_, lignes_.size(), [this](size_t r) { return lignes_[r].numero; }, statut);
}

// Returns status numbers, not rows: numbers still mean the same statuses after a refill has
// changed the order of the rows.
std::vector<uint32_t> TFicheParametreCCCAStatutsEnseignants::Selection() const {
  return NumerosSelectionnes(liste_, lignes_.size(), [this](size_t r) { return lignes_[r].numero; });
}

void TFicheParametreCCCAStatutsEnseignants::SelectionnerStatuts(const std::vector<uint32_t>& statuts) {
  ReselectionnerLignes(liste_, statuts, [this](uint32_t n) { return LigneDeStatut(n); });
  AfficherDomaine();
}

// Widths, titles and tooltips are parallel arrays indexed by the Col constants, so adding or
// moving a column means changing all three together with the constants.
void TFicheParametreCCCAStatutsEnseignants::DeclarerColonnes() {
  const int32_t largeurs[NbColonnes] = {210, 75, 70, 50, 70, 50, 60, 60, 60};
  const QString titres[NbColonnes] = {Q(Statuts_SupConstNom), Q(Statuts_SupConstApport1), Q(EcrEtatT1Annuel),
                                      "T2forf",               Q(EcrEtatT3Annuel),          Q(Statuts_SupConstCoeff),
                                      "App.h",                "T1Max/s",                   "T1Max/c"};
  const QString bulles[NbColonnes] = {{}, {}, {}, Q(EcrParametreCCCAT2Forfaitaire), {}, {}, "Apport hebdomadaire",
                                      "T1 max par semaine", "T1 max par cycle"};
  liste_->SupprimerColonnes();
  for (int col = 0; col < NbColonnes; ++col) {
    // The identifiers are the column index plus one, as text: "1" for index 0. The tooltips given
    // at the end use the same numbering to find their column.
    const std::string id = std::to_string(col + 1);
    auto* c = NouvelleColonneAdministration(id.c_str(), largeurs[col], titres[col]);
    // The handlers use the captured index and leave the column passed by the list unnamed, so
    // drawing and editing always refer to the declared column.
    c->SurDessinerCellule = [this, col](TKvdCustomAbstractList*, int32_t, int32_t aRow, const QRect& rect,
                                        TListKvdDrawState etat) {
      DessinerCellule(col, aRow, rect, etat.Contient(TListKvdDrawStateItem::gdSelected));
    };
    // The coefficient is computed: nothing to type.
    if (col != ColCoeff)
      c->SurModifier = [this, col](TKvdCustomAbstractList*, int32_t, int32_t aRow, TypeToucheDeValidation& touche,
                                   bool& continuer) { ModifierCellule(col, aRow, touche, continuer); };
    liste_->AjouterInfoColonne(c);
  }
  std::vector<std::pair<QString, QString>> aides;
  for (int col = 0; col < NbColonnes; ++col) aides.emplace_back(QString::number(col + 1), bulles[col]);
  DonnerBullesColonnes(liste_, std::move(aides));
}

// Draws nothing on a row without a status. Because the red pen is set between save and restore, it
// does not spill over into the cells drawn next.
void TFicheParametreCCCAStatutsEnseignants::DessinerCellule(int colonne, int32_t aRow, const QRect& rect,
                                                           bool selectionnee) {
  const TLigneStatut* l = Ligne(aRow);
  QPainter* p = liste_->Canevas();
  if (!l || !p) return;
  // What cannot be typed shows the list's own background.
  if (!selectionnee && (colonne == ColCoeff || (colonne == ColNom && l->predefini)))
    p->fillRect(rect, VersQColor(TQLSkinListe::CouleurFond(liste_->Liste())));
  p->save();
  if (colonne == ColApport && l->apportEnEcart) p->setPen(Qt::red);
  const QRect texte = rect.adjusted(3, colonne == ColNom ? 0 : 2, -3, 0);
  p->drawText(texte, Qt::AlignVCenter | (colonne == ColNom ? Qt::AlignLeft : Qt::AlignRight), l->textes[colonne]);
  p->restore();
}

// Rebuilds lignes_ in the order of the name index and keeps the selection by number. It does not
// refresh the default status box or the ruler; callers do so when their change affects them.
void TFicheParametreCCCAStatutsEnseignants::Remplir() {
  const std::vector<uint32_t> gardes = Selection();
  remplissage_ = true;
  lignes_.clear();
  if (XiStatutProfesseur) {
    // The numbers are collected in a first pass and the records read in a second, so that reading
    // a record cannot disturb the walk through the index. Ranks start at 1.
    std::vector<uint32_t> numeros;
    {
      TPositionXi position(XiStatutProfesseur);
      const uint32_t nombre = XiNombre(XiStatutProfesseur);
      for (uint32_t rang = 1; rang <= nombre; ++rang)
        numeros.push_back(XiArticleDeRang(XiStatutProfesseur, rang, IndexStatutNom));
    }
    for (uint32_t n : numeros) {
      TypeStatutProfesseurXi s{};
      if (!LireStatutPage(n, s)) continue;
      TLigneStatut l;
      l.numero = n;
      l.predefini = StatutPredefini(n);
      l.textes[ColNom] = Q(s.Nom.Texte());
      // ChampDeColonne is applied here without a null test, so this list may hold only columns
      // that it maps to a field; adding the name or the coefficient would dereference a null
      // member pointer.
      for (int col : {ColQuotite, ColT1, ColT2, ColT3, ColApport, ColMaxSemaine, ColMaxCycle})
        l.textes[col] = TexteCentiemes(s.*ChampDeColonne(col));
      l.textes[ColCoeff] = Q(TexteRapportStatutDe(n));
      // The mask keeps only the week bits of the domain before counting: ten bits left set give 10
      // weeks. That count is compared with the weekly value, the T2 value and the quota to decide
      // whether the cell is drawn in red.
      const int32_t semaines =
          int32_t(std::popcount(s.DomaineApplication & TypeDomaineHebdomadaire::MasqueSemaines));
      l.apportEnEcart = ApportHebdomadaireEnEcart(semaines, s.QuotiteHebdomadaire, s.T2Forfait, s.Quotite);
      lignes_.push_back(std::move(l));
    }
  }
  // The row count must be right before the selection is restored, as LigneDeStatut returns rows of
  // the new list. The flag is lowered only afterwards, so restoring does not trigger
  // AfficherDomaine.
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 2, 0);
  ReselectionnerLignes(liste_, gardes, [this](uint32_t n) { return LigneDeStatut(n); });
  remplissage_ = false;
}

// Built from lignes_, so it must come after Remplir. Each item carries its status number as data,
// which is what ChoisirDefaut reads back, the names being for display only.
void TFicheParametreCCCAStatutsEnseignants::RemplirStatutParDefaut() {
  defaut_->clear();
  const uint32_t parDefaut = NumeroStatutParDefaut();
  for (const TLigneStatut& l : lignes_) {
    defaut_->addItem(l.textes[ColNom], l.numero);
    if (l.numero == parDefaut) defaut_->setCurrentIndex(defaut_->count() - 1);
  }
}

void TFicheParametreCCCAStatutsEnseignants::ChoisirDefaut(int index) {
  if (!actif_ || index < 0 || index >= defaut_->count()) return;
  if (DefinirStatutParDefaut(defaut_->itemData(index).toUInt())) SignalerModificationBase();
  // Refilled whether or not the choice was accepted, so that after a refusal the box returns to
  // the default actually stored.
  RemplirStatutParDefaut();
}

// Without parameters the fields are emptied. The cycle is a plain number, while the other fields
// are durations stored in hundredths and formatted as such.
void TFicheParametreCCCAStatutsEnseignants::AfficherHeuresSup() {
  const TParametresStatutProfesseur* p = ParametresStatuts();
  cycle_->setText(p ? QString::number(p->CycleT1) : QString());
  for (int i = 0; i < NbHeuresSup; ++i)
    heuresSup_[size_t(i)]->setText(p ? TexteCentiemes(HeureSupStockee(*ParametresStatuts(), i)) : QString());
}

// Merges the weeks of the selected statuses into a main and a secondary domain. Statuses that
// cannot be read are left out; if none remains, or the page is inactive, the active domain is
// empty.
void TFicheParametreCCCAStatutsEnseignants::AfficherDomaine() {
  std::vector<TypeDomaineHebdomadaire> domaines;
  for (uint32_t n : Selection()) {
    TypeStatutProfesseurXi s{};
    if (LireStatutPage(n, s)) domaines.push_back(TypeDomaineHebdomadaire::DepuisEntier64(s.DomaineApplication));
  }
  const TDomainesStatuts d = DomainesDesStatuts(domaines);
  domaine_->SetLibelle("semaines : ");
  domaine_->SetDomaine(d.domaine);
  domaine_->SetDomaineSecondaire(d.secondaire);
  domaine_->SetDomaineActif(actif_ && !domaines.empty() ? DomainePlein : DomaineVide);
}

// Sends the weeks to add and the weeks to remove, not a complete domain, and applies them to every
// selected status in one call. A refused change writes nothing and tells the user that at least
// one week must stay.
bool TFicheParametreCCCAStatutsEnseignants::AppliquerDomaine() {
  const std::vector<uint32_t> selection = Selection();
  if (!actif_ || selection.empty()) return false;
  const TModificationDomaineStatuts m = ModificationDomaineStatuts(domaine_->Domaine(), domaine_->DomaineSecondaire());
  bool fait = false;
  if (m.refusee) {
    AfficherInformation(EcrParametreCCCADomaineAuMoinsUneSemaine.Texte());
  } else {
    TPossede<TArrayOfNumero> tableau(TArrayOfNumero::Create(false, true));
    for (uint32_t n : selection) tableau->Ajouter(n);
    fait = ModifierDomaineApplicationTableauStatutsProfesseur(m.ajouter, m.enlever, tableau.get());
    if (fait) SignalerModificationBase();
  }
  // Run after a refusal too: the ruler then shows the stored weeks again. The list is rebuilt
  // because the number of weeks also decides which weekly values are red.
  Remplir();
  AfficherDomaine();
  return fait;
}

// Opens the entry for one cell and hands the result to ValiderNom or ValiderDuree. A row above the
// first status counts as the creation row, where only the name can be typed. continuer tells the
// list whether to go on with another entry.
void TFicheParametreCCCAStatutsEnseignants::ModifierCellule(int colonne, int32_t aRow,
                                                           TypeToucheDeValidation& touche, bool& continuer) {
  TKvdStringList* l = liste_->Liste();
  const bool creation = aRow < l->FixedRows();
  const uint32_t statut = StatutDeLigne(aRow);
  if (!actif_ || (!creation && !statut)) {
    continuer = false;
    return;
  }
  // The rectangle comes from the list's current column, not from the colonne argument, so the
  // entry opens over the cell being edited.
  const QRect rect = l->RectangleCellule(l->Courante().X, aRow);
  if (colonne == ColNom) {
    if (statut && StatutPredefini(statut)) {
      continuer = false;
      AfficherInformation(EcrParametreCCCAStatutsEnseignantsNomStatutParDefautNonModifiable.Texte(),
                          Statuts_ModificationImpossible.Texte());
      return;
    }
    const TLigneStatut* ligne = Ligne(aRow);
    QString texte = ligne ? ligne->textes[ColNom] : QString();
    if (!SaisirTexteDansListe(l, rect, texte, touche, {}, 0, 30)) {
      continuer = false;
      return;
    }
    const bool fait = ValiderNom(aRow, texte);
    // On the creation row the list goes on with another status, unless the
    // entry was refused or left for good.
    continuer = creation && fait && !(EtatSaisie() & (SaisieAnnulee | 0x10));
    if (!creation) continuer = false;
    return;
  }
  // Durations are typed on a status's own row only.
  if (creation) return;
  // Durations are read afresh from the table instead of being parsed from the displayed text. They
  // are stored in hundredths but typed in minutes, and ValiderDuree converts them back.
  int32_t TypeStatutProfesseurXi::*champ = ChampDeColonne(colonne);
  TypeStatutProfesseurXi s{};
  continuer = false;
  if (!champ || !LireStatutPage(statut, s)) return;
  int32_t minutes = int32_t(TCustomTime::CentiemesVersMinutes(s.*champ));
  if (SaisirDuree(l, rect, minutes, MinutesMaximum, touche)) ValiderDuree(aRow, colonne, minutes);
}

// Creates a status when the row carries none, otherwise renames the one on it. The name is trimmed
// first, so one made only of spaces is refused without a message, as is a predefined status.
bool TFicheParametreCCCAStatutsEnseignants::ValiderNom(int32_t ligne, const QString& texte) {
  const std::string nom = texte.trimmed().toStdString();
  const uint32_t statut = StatutDeLigne(ligne);
  if (!actif_ || nom.empty() || (statut && StatutPredefini(statut))) return false;
  const bool fait = statut ? ModifierNomStatutProfesseur(statut, nom) : CreerStatutProfesseur(nom, 0, 0, 0);
  if (!fait) {
    AfficherInformation(Statuts_NomDejaPris.Texte());
    return false;
  }
  SignalerModificationBase();
  Remplir();
  RemplirStatutParDefaut();
  // The row follows the status its name moved.
  const uint32_t suivi = statut ? statut : NumeroStatutDeNomBaseCourante(nom);
  if (LigneDeStatut(suivi) >= 0) ReselectionnerLignes(liste_, {suivi}, [this](uint32_t n) { return LigneDeStatut(n); });
  return true;
}

// Minutes that CentiemesDeMinutes cannot convert are refused before anything is written. The
// refill also recomputes the coefficient and the red mark, which are not stored in the edited
// field.
bool TFicheParametreCCCAStatutsEnseignants::ValiderDuree(int32_t ligne, int32_t colonne, int64_t minutes) {
  const uint32_t statut = StatutDeLigne(ligne);
  const std::optional<int32_t> centiemes = CentiemesDeMinutes(minutes);
  if (!actif_ || !statut || !centiemes) return false;
  const bool fait = ModifierColonne(colonne, statut, *centiemes);
  SignalerModificationBase();
  Remplir();
  return fait;
}

// Opens nothing while another entry is in progress. The text typed is checked in ValiderCycleT1,
// not here.
void TFicheParametreCCCAStatutsEnseignants::EditerCycleT1() {
  const TParametresStatutProfesseur* p = ParametresStatuts();
  if (!actif_ || !p || SaisieEnCours(false)) return;
  QString texte = QString::number(p->CycleT1);
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  if (SaisirNombre(cycle_, texte, "99", touche)) ValiderCycleT1(texte);
}

bool TFicheParametreCCCAStatutsEnseignants::ValiderCycleT1(const QString& texte) {
  const TParametresStatutProfesseur* p = ParametresStatuts();
  if (!actif_ || !p) return false;
  // The current cycle is passed along with the text. An empty result means the text was not
  // accepted: the message is shown and the stored cycle stays as it was.
  const std::optional<int32_t> cycle = CycleT1Saisi(texte.toStdString(), p->CycleT1);
  if (!cycle) {
    AfficherInformation(EcrEtatNBSemainesInferieureEgal.Texte());
    return false;
  }
  const bool fait = AppelSilencieux([&] { ServiceParametresStatutProfesseur()->ModifierCycleT1(*cycle); });
  // Reads the stored value back into the field, so a failed call does not leave the typed number
  // on display.
  AfficherHeuresSup();
  return fait;
}

void TFicheParametreCCCAStatutsEnseignants::EditerHeureSup(int32_t i) {
  TParametresStatutProfesseur* p = ParametresStatuts();
  if (!actif_ || !p || SaisieEnCours(false)) return;
  int32_t minutes = int32_t(TCustomTime::CentiemesVersMinutes(HeureSupStockee(*p, i)));
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  TChampIdentite* champ = heuresSup_[size_t(i)];
  // The field's geometry is relative to the page, which is why the page itself, and not the field,
  // is given as the parent of the entry.
  if (SaisirDuree(this, champ->geometry(), minutes, MinutesMaximum, touche)) ValiderHeureSup(i, minutes);
}

// Takes minutes and stores hundredths, like ValiderDuree, but the fields are displayed again from
// the parameters and the list is left alone.
bool TFicheParametreCCCAStatutsEnseignants::ValiderHeureSup(int32_t i, int64_t minutes) {
  const std::optional<int32_t> centiemes = CentiemesDeMinutes(minutes);
  if (!actif_ || !centiemes) return false;
  const bool fait = AppelSilencieux([&] { EnregistrerHeureSup(i, *centiemes); });
  AfficherHeuresSup();
  return fait;
}

bool TFicheParametreCCCAStatutsEnseignants::SupprimerSelection() {
  const std::vector<uint32_t> selection = Selection();
  if (!actif_ || selection.empty()) return false;
  TCardinalDynArray numeros(selection.begin(), selection.end());
  // The count taken before tells a partial refusal from a total one. With 10 statuses and 3
  // selected, one of them refused, the count falls to 8: the display is refreshed though the
  // result is false. If it is still 10, nothing was deleted and the method stops there.
  const uint32_t avant = XiNombre(XiStatutProfesseur);
  const bool fait = SupprimerStatuts(numeros);
  // A refusal in part still took the others: the list shows what the table
  // holds, the refusal itself told by the deletion.
  if (!fait && XiNombre(XiStatutProfesseur) == avant) return false;
  SignalerModificationBase();
  // Emptied before Remplir, which would otherwise take the deleted numbers as the selection to
  // restore.
  liste_->ViderSelection();
  Remplir();
  RemplirStatutParDefaut();
  AfficherDomaine();
  return fait;
}

}  // namespace vt
