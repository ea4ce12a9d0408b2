#include "screens/settings/establishment/StatutsEnseignants.h"

#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QTableWidget>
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
#include "screens/settings/establishment/CommunEtablissement.h"
#include "screens/settings/establishment/IdentiteEtablissement.h"
#include "screens/settings/rules/ReglesStatuts.h"
#include "services/contrats/ServiceVT_ParametresBase.h"
#include "services/contrats/ServiceVT_ParametresStatutProfesseur.h"
#include "services/traitements/TraitementsVT_StatutProfesseur.h"
#include "ui/lists/logic/LogiqueStatuts.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/SaisieDuree.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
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

TParametresStatutProfesseur* ParametresStatuts() { return ParametresStatutProfesseurDe(BaseCourante()); }

bool LireStatutPage(uint32_t numero, TypeStatutProfesseurXi& s) {
  if (!XiStatutProfesseur) return false;
  TPositionXi position(XiStatutProfesseur);
  if (!XiExiste(XiStatutProfesseur, numero) || !XiLire(XiStatutProfesseur, numero)) return false;
  s = StatutProfesseurCourant();
  return true;
}

bool StatutPredefini(uint32_t numero) {
  TNetXi* table = TableDeBase(BaseCourante(), "STATUTPROFESSEUR");
  return table && table->NumeroEstArticleParDefaut(numero);
}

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

void MessageStatuts(const std::string& texte, const std::string& titre = {}) {
  AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, BD_OK, GB_Information);
}

}  // namespace

TFicheParametreCCCAStatutsEnseignants::TFicheParametreCCCAStatutsEnseignants(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheParametreCCCAStatutsEnseignants");
  const TParametresConfiguration* c = ParametresConfigurationDe(BaseCourante());
  TitrePage(this, Q(Statuts_SupConstCFA));
  cfa_ = CaseACocher(Q(EcrParametreActiverCFA), this);
  cfa_->setObjectName("checkBoxActiverCFA");
  cfa_->setGeometry(8, 30, 300, 22);
  cfa_->setEnabled(EtablissementModifiable());
  cfa_->SetCheckedSansNotification(c && c->ActivationCFA());
  connect(cfa_, &QAbstractButton::clicked, this, [this] {
    const bool activer = cfa_->isChecked();
    AppelSilencieux([&] { ServiceParametresConfiguration()->ModifierActivationCFA(activer); });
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
  liste_ = new QTableWidget(this);
  liste_->setObjectName("ListeStatuts");
  liste_->setColumnCount(NbColonnes);
  const int largeurs[NbColonnes] = {210, 75, 70, 50, 70, 50, 60, 60, 60};
  const QString titres[NbColonnes] = {Q(Statuts_SupConstNom),  Q(Statuts_SupConstApport1), Q(EcrEtatT1Annuel),
                                      "T2forf",                Q(EcrEtatT3Annuel),          Q(Statuts_SupConstCoeff),
                                      "App.h",                 "T1Max/s",                   "T1Max/c"};
  int largeur = liste_->frameWidth() * 2 + 20;
  for (int i = 0; i < NbColonnes; ++i) {
    liste_->setColumnWidth(i, largeurs[i]);
    largeur += largeurs[i];
    auto* t = new QTableWidgetItem(titres[i]);
    t->setFont(gras);
    liste_->setHorizontalHeaderItem(i, t);
  }
  liste_->horizontalHeaderItem(ColT2)->setToolTip(Q(EcrParametreCCCAT2Forfaitaire));
  liste_->horizontalHeaderItem(ColApport)->setToolTip("Apport hebdomadaire");
  liste_->horizontalHeaderItem(ColMaxSemaine)->setToolTip("T1 max par semaine");
  liste_->horizontalHeaderItem(ColMaxCycle)->setToolTip("T1 max par cycle");
  liste_->verticalHeader()->setVisible(false);
  liste_->verticalHeader()->setDefaultSectionSize(20);
  liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
  liste_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  liste_->setGeometry(8, 80, largeur, 170);
  connect(liste_, &QTableWidget::cellClicked, this, [this](int l, int col) { CelluleCliquee(l, col); });
  connect(liste_, &QTableWidget::itemSelectionChanged, this, [this] {
    if (!remplissage_) AfficherDomaine();
  });
  auto* suppression = new QShortcut(QKeySequence::Delete, liste_);
  suppression->setContext(Qt::WidgetShortcut);
  connect(suppression, &QShortcut::activated, this, [this] { SupprimerSelection(); });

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
  connect(defaut_, &QComboBox::activated, this, [this](int i) { ChoisirDefaut(i); });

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
  const TChaineRessource* libelles[NbHeuresSup] = {
      &EcrParametreCCCAHeuresSupSeuilHSACFA, &EcrParametreCCCAHeuresSupSeuilHSSCFA, &EcrParametreCCCAHeuresSupMaxHSACFA,
      &EcrParametreCCCAHeuresSupMaxHSSCFA, &EcrParametreCCCAHeuresSupT3MinHSCFA};
  const char* noms[NbHeuresSup] = {"PanelSaisieSeuilHSACFA", "PanelSaisieSeuilHSSCFA", "PanelSaisieMaxHSACFA",
                                   "PanelSaisieMaxHSSCFA", "PanelSaisieT3MinHSCFA"};
  for (int i = 0; i < NbHeuresSup; ++i) {
    const int x = 8 + (i % 2) * 340, y = 358 + (i / 2) * 26;
    auto* l = new QLabel(Q(*libelles[i]), this);
    l->setGeometry(x, y, 210, 22);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* champ = new TChampIdentite(i, this);
    champ->setObjectName(noms[i]);
    champ->setGeometry(x + 216, y, 80, 22);
    connect(champ, &TChampIdentite::Editer, this, [this, i] { EditerHeureSup(i); });
    heuresSup_.push_back(champ);
  }
  AfficherHeuresSup();
  ActiverCFA();
}

void TFicheParametreCCCAStatutsEnseignants::ActiverCFA() {
  const TParametresConfiguration* c = ParametresConfigurationDe(BaseCourante());
  actif_ = c && c->ActivationCFA() && EtablissementModifiable();
  for (QWidget* w : std::initializer_list<QWidget*>{cycle_, domaine_, defaut_}) w->setEnabled(actif_);
  for (TChampIdentite* h : heuresSup_) h->setEnabled(actif_);
  Remplir();
  RemplirStatutParDefaut();
  AfficherDomaine();
}

uint32_t TFicheParametreCCCAStatutsEnseignants::StatutDeLigne(int32_t ligne) const {
  const int32_t i = ligne - (actif_ ? 1 : 0);
  return i >= 0 && size_t(i) < statuts_.size() ? statuts_[size_t(i)] : 0;
}

int32_t TFicheParametreCCCAStatutsEnseignants::LigneDeStatut(uint32_t statut) const {
  const auto it = std::find(statuts_.begin(), statuts_.end(), statut);
  return it == statuts_.end() ? -1 : int32_t(it - statuts_.begin()) + (actif_ ? 1 : 0);
}

std::vector<uint32_t> TFicheParametreCCCAStatutsEnseignants::Selection() const {
  std::set<uint32_t> numeros;
  for (const QModelIndex& i : liste_->selectionModel()->selectedRows())
    if (const uint32_t n = StatutDeLigne(i.row())) numeros.insert(n);
  return {numeros.begin(), numeros.end()};
}

void TFicheParametreCCCAStatutsEnseignants::Remplir() {
  const std::vector<uint32_t> gardes = Selection();
  remplissage_ = true;
  statuts_.clear();
  if (XiStatutProfesseur) {
    TPositionXi position(XiStatutProfesseur);
    const uint32_t nombre = XiNombre(XiStatutProfesseur);
    for (uint32_t rang = 1; rang <= nombre; ++rang)
      statuts_.push_back(XiArticleDeRang(XiStatutProfesseur, rang, IndexStatutNom));
  }
  const int premiere = actif_ ? 1 : 0;
  liste_->clearContents();
  liste_->clearSpans();
  liste_->setRowCount(int(statuts_.size()) + premiere);
  if (actif_) {
    auto* nouveau = new QTableWidgetItem(Q(EcrParametreCCCAStatutsEnseignantsCreationStatut));
    QFont italique = nouveau->font();
    italique.setItalic(true);
    nouveau->setFont(italique);
    liste_->setItem(0, ColNom, nouveau);
    liste_->setSpan(0, 0, 1, NbColonnes);
  }
  const QBrush fondFixe = palette().brush(QPalette::Window);
  for (size_t i = 0; i < statuts_.size(); ++i) {
    TypeStatutProfesseurXi s{};
    if (!LireStatutPage(statuts_[i], s)) continue;
    const int ligne = int(i) + premiere;
    auto* nom = new QTableWidgetItem(Q(s.Nom.Texte()));
    if (StatutPredefini(statuts_[i])) nom->setBackground(fondFixe);
    liste_->setItem(ligne, ColNom, nom);
    for (int col : {ColQuotite, ColT1, ColT2, ColT3, ColApport, ColMaxSemaine, ColMaxCycle}) {
      auto* cellule = new QTableWidgetItem(TexteCentiemes(s.*ChampDeColonne(col)));
      cellule->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      liste_->setItem(ligne, col, cellule);
    }
    auto* coeff = new QTableWidgetItem(Q(TexteRapportStatutDe(statuts_[i])));
    coeff->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    coeff->setBackground(fondFixe);
    liste_->setItem(ligne, ColCoeff, coeff);
    const int32_t semaines = int32_t(std::popcount(s.DomaineApplication & TypeDomaineHebdomadaire::MasqueSemaines));
    if (ApportHebdomadaireEnEcart(semaines, s.QuotiteHebdomadaire, s.T2Forfait, s.Quotite))
      liste_->item(ligne, ColApport)->setForeground(Qt::red);
  }
  for (uint32_t n : gardes)
    if (const int32_t l = LigneDeStatut(n); l >= 0)
      liste_->selectionModel()->select(liste_->model()->index(l, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
  remplissage_ = false;
}

void TFicheParametreCCCAStatutsEnseignants::RemplirStatutParDefaut() {
  defaut_->clear();
  const uint32_t parDefaut = NumeroStatutParDefaut();
  for (uint32_t n : statuts_) {
    TypeStatutProfesseurXi s{};
    if (!LireStatutPage(n, s)) continue;
    defaut_->addItem(Q(s.Nom.Texte()), n);
    if (n == parDefaut) defaut_->setCurrentIndex(defaut_->count() - 1);
  }
}

void TFicheParametreCCCAStatutsEnseignants::ChoisirDefaut(int index) {
  if (!actif_ || index < 0 || index >= defaut_->count()) return;
  if (DefinirStatutParDefaut(defaut_->itemData(index).toUInt())) SignalerModificationBase();
  RemplirStatutParDefaut();
}

void TFicheParametreCCCAStatutsEnseignants::AfficherHeuresSup() {
  const TParametresStatutProfesseur* p = ParametresStatuts();
  cycle_->setText(p ? QString::number(p->CycleT1) : QString());
  for (int i = 0; i < NbHeuresSup; ++i)
    heuresSup_[size_t(i)]->setText(p ? TexteCentiemes(HeureSupStockee(*ParametresStatuts(), i)) : QString());
}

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

bool TFicheParametreCCCAStatutsEnseignants::AppliquerDomaine() {
  const std::vector<uint32_t> selection = Selection();
  if (!actif_ || selection.empty()) return false;
  const TModificationDomaineStatuts m = ModificationDomaineStatuts(domaine_->Domaine(), domaine_->DomaineSecondaire());
  bool fait = false;
  if (m.refusee) {
    MessageStatuts(EcrParametreCCCADomaineAuMoinsUneSemaine.Texte());
  } else {
    TPossede<TArrayOfNumero> tableau(TArrayOfNumero::Create(false, true));
    for (uint32_t n : selection) tableau->Ajouter(n);
    fait = ModifierDomaineApplicationTableauStatutsProfesseur(m.ajouter, m.enlever, tableau.get());
    if (fait) SignalerModificationBase();
  }
  Remplir();
  AfficherDomaine();
  return fait;
}

void TFicheParametreCCCAStatutsEnseignants::CelluleCliquee(int32_t ligne, int32_t colonne) {
  if (!actif_ || SaisieEnCours(false)) return;
  const uint32_t statut = StatutDeLigne(ligne);
  if (colonne == ColNom || !statut) {
    if (statut && StatutPredefini(statut)) {
      MessageStatuts(EcrParametreCCCAStatutsEnseignantsNomStatutParDefautNonModifiable.Texte(),
              Statuts_ModificationImpossible.Texte());
      return;
    }
    TypeStatutProfesseurXi s{};
    QString texte = statut && LireStatutPage(statut, s) ? Q(s.Nom.Texte()) : QString();
    const QRect rect = liste_->visualRect(liste_->model()->index(ligne, ColNom));
    if (SaisirTexteDansListe(liste_->viewport(), rect, texte, 30)) ValiderNom(ligne, texte);
    return;
  }
  int32_t TypeStatutProfesseurXi::*champ = ChampDeColonne(colonne);
  TypeStatutProfesseurXi s{};
  if (!champ || !LireStatutPage(statut, s)) return;
  int32_t minutes = int32_t(TCustomTime::CentiemesVersMinutes(s.*champ));
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  const QRect rect = liste_->visualRect(liste_->model()->index(ligne, colonne));
  if (SaisirDuree(liste_->viewport(), rect, minutes, MinutesMaximum, touche)) ValiderDuree(ligne, colonne, minutes);
}

bool TFicheParametreCCCAStatutsEnseignants::ValiderNom(int32_t ligne, const QString& texte) {
  const std::string nom = texte.trimmed().toStdString();
  const uint32_t statut = StatutDeLigne(ligne);
  if (!actif_ || nom.empty() || (statut && StatutPredefini(statut))) return false;
  const bool fait = statut ? ModifierNomStatutProfesseur(statut, nom) : CreerStatutProfesseur(nom, 0, 0, 0);
  if (!fait) {
    MessageStatuts(Statuts_NomDejaPris.Texte());
    return false;
  }
  SignalerModificationBase();
  Remplir();
  RemplirStatutParDefaut();
  // The row follows the status its name moved.
  const uint32_t suivi = statut ? statut : NumeroStatutDeNomBaseCourante(nom);
  if (const int32_t l = LigneDeStatut(suivi); l >= 0) {
    liste_->clearSelection();
    liste_->selectRow(l);
  }
  return true;
}

bool TFicheParametreCCCAStatutsEnseignants::ValiderDuree(int32_t ligne, int32_t colonne, int64_t minutes) {
  const uint32_t statut = StatutDeLigne(ligne);
  const std::optional<int32_t> centiemes = CentiemesDeMinutes(minutes);
  if (!actif_ || !statut || !centiemes) return false;
  const bool fait = ModifierColonne(colonne, statut, *centiemes);
  SignalerModificationBase();
  Remplir();
  return fait;
}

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
  const std::optional<int32_t> cycle = CycleT1Saisi(texte.toStdString(), p->CycleT1);
  if (!cycle) {
    MessageStatuts(EcrEtatNBSemainesInferieureEgal.Texte());
    return false;
  }
  const bool fait = AppelSilencieux([&] { ServiceParametresStatutProfesseur()->ModifierCycleT1(*cycle); });
  AfficherHeuresSup();
  return fait;
}

void TFicheParametreCCCAStatutsEnseignants::EditerHeureSup(int32_t i) {
  TParametresStatutProfesseur* p = ParametresStatuts();
  if (!actif_ || !p || SaisieEnCours(false)) return;
  int32_t minutes = int32_t(TCustomTime::CentiemesVersMinutes(HeureSupStockee(*p, i)));
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  TChampIdentite* champ = heuresSup_[size_t(i)];
  if (SaisirDuree(this, champ->geometry(), minutes, MinutesMaximum, touche)) ValiderHeureSup(i, minutes);
}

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
  if (!SupprimerStatuts(numeros)) return false;
  SignalerModificationBase();
  liste_->clearSelection();
  Remplir();
  RemplirStatutParDefaut();
  AfficherDomaine();
  return true;
}

}  // namespace vt
