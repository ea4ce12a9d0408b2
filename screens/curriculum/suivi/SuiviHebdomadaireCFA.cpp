#include "screens/curriculum/suivi/SuiviHebdomadaireCFA.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "data/commun/TableEntite.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/statuts/SupQuotite.h"
#include "data/statuts/SupStatut.h"
#include "database/xi/Xi.h"
#include "domain/occupation/TauxOccupation.h"
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/Domaine.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "services/contrats/Accesseurs.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/SaisieDuree.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

using C = ColonneSuiviCFA;

TFicheSuiviHebdomadaireCFA* instance = nullptr;

// The highlight of done weeks.
const QColor CouleurRealise(0xFF, 0xF2, 0xCC);

uint32_t Drapeaux() { return ParametresUtilisateur().ColonnesSuiviHebdomadaireCFA(); }

// The teacher made current, his occupation brought up to date so that the
// family cumulation follows his courses.
bool RendreCourant(uint32_t professeur) {
  if (!XiRessource || !XiLire(XiRessource, professeur)) return false;
  MettreAJourRessourceCouranteSiNecessaire();
  return XiRessource->genre == TypeGenreRessource::Professeur;
}

// The weeks of each month of the year, by the calendar's rule.
std::vector<TypeDomaineHebdomadaire> SemainesDesMois() {
  std::vector<TypeDomaineHebdomadaire> mois;
  for (int32_t m = 1; m <= 13; ++m) {
    int32_t premiere = 0, derniere = 0;
    TMethodesCalendrier::SemainesDuMois(m, true, TTempsVT::PremiereDate(), premiere, derniere);
    mois.push_back(premiere >= 1 && derniere >= premiere ? TypeDomaineHebdomadaire::Plage(premiere, derniere)
                                                         : DomaineVide);
  }
  return mois;
}

int32_t NiveauDeTaille(TClasseTaille taille) {
  return taille == TClasseTaille::Petite ? 2 : taille == TClasseTaille::Moyenne ? 3 : 4;
}

}  // namespace

TFicheSuiviHebdomadaireCFA* TFicheSuiviHebdomadaireCFA::Instance() { return instance; }

TFicheSuiviHebdomadaireCFA::TFicheSuiviHebdomadaireCFA(QWidget* parent) : QWidget(parent) {
  instance = this;
  setObjectName(QStringLiteral("TFicheSuiviHebdomadaireCFA"));
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setFixedHeight(23);
  titre_->SetBoutonConfiguration(true);
  titre_->SetHintIcone(Q(EcrParamSuiviHebdomadaireCFAParametresDuRealise));
  titre_->OnConfigurationClick = [this](QObject*) { OuvrirParametres(); };
  message_ = new QLabel(Q(EcrAffSuiviHebdomadaireCFAAucuneSelection), this);
  message_->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
  QFont gras = message_->font();
  gras.setBold(true);
  message_->setFont(gras);
  message_->hide();
  auto preparer = [this](QTableWidget* t, const char* nom) {
    t->setObjectName(QString::fromLatin1(nom));
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(19);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    QFont g = t->horizontalHeader()->font();
    g.setBold(true);
    t->horizontalHeader()->setFont(g);
  };
  liste_ = new QTableWidget(this);
  preparer(liste_, "ListeSuiviHebdomadaireCFA");
  liste_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  totaux_ = new QTableWidget(this);
  preparer(totaux_, "ListeTotauxSuiviHebdomadaireCFA");
  totaux_->horizontalHeader()->hide();
  totaux_->setSelectionMode(QAbstractItemView::NoSelection);
  connect(liste_, &QTableWidget::itemSelectionChanged, this, [this] {
    if (!remplissage_ && (Drapeaux() & DSC_TotalSelection)) RemplirTotaux();
  });
  connect(liste_, &QTableWidget::cellDoubleClicked, this, [this](int ligne, int colonne) {
    if (size_t(colonne) < colonnes_.size() && colonnes_[size_t(colonne)] == C::Quotite) SaisirQuotiteDeLaLigne(ligne + 1);
  });
  // The totals follow the list's horizontal scroll.
  connect(totaux_->horizontalScrollBar(), &QScrollBar::valueChanged, liste_->horizontalScrollBar(),
          &QScrollBar::setValue);
  connect(liste_->horizontalScrollBar(), &QScrollBar::valueChanged, totaux_->horizontalScrollBar(),
          &QScrollBar::setValue);
}

TFicheSuiviHebdomadaireCFA::~TFicheSuiviHebdomadaireCFA() {
  if (instance == this) instance = nullptr;
}

QSize TFicheSuiviHebdomadaireCFA::CalculerDimensions(TClasseTaille taille, const QRect& disponible,
                                                     bool& sansSeparateur) {
  static const int32_t largeurs[7] = {400, 540, 700, 850, 950, 950, 950};
  sansSeparateur = false;
  niveau_ = NiveauDeTaille(taille);
  return {largeurs[niveau_ - 1], disponible.height()};
}

void TFicheSuiviHebdomadaireCFA::Disposer(TClasseTaille taille, const QRect&, const QRect& zone) {
  niveau_ = NiveauDeTaille(taille);
  setGeometry(zone);
  DisposerElements();
}

void TFicheSuiviHebdomadaireCFA::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  DisposerElements();
}

void TFicheSuiviHebdomadaireCFA::Actualiser(int32_t) {
  // The list's selection holds each teacher's link to himself.
  std::vector<uint32_t> professeurs;
  if (IAffichageListe* liste = AffichageListeCourant())
    for (uint32_t lien : liste->LireSelection())
      if (const uint32_t r = Ressource2Existante(lien)) professeurs.push_back(r);
  AfficherProfesseurs(professeurs);
}

void TFicheSuiviHebdomadaireCFA::AfficherProfesseurs(const std::vector<uint32_t>& professeurs) {
  professeurs_.clear();
  for (uint32_t p : professeurs) {
    TypeRessourceXi r{};
    if (LireEnregistrement(XiRessource, p, &r, sizeof r) && r.genre == TypeGenreRessource::Professeur)
      professeurs_.push_back(p);
  }
  const bool aucune = professeurs_.empty();
  message_->setVisible(aucune);
  titre_->setVisible(!aucune);
  liste_->setVisible(!aucune);
  totaux_->setVisible(!aucune);
  ChargerQuotites();
  Remplir();
}

void TFicheSuiviHebdomadaireCFA::ChargerQuotites() {
  std::vector<TFixedArrayOfValeurHebdomadaire> quotites;
  contexte_ = TContexteSuiviCFA{};
  suivi_ = TResultatsSuiviCFA{};
  titreProfesseurs_.clear();
  if (!XiRessource) return;
  TPositionXi position(XiRessource);
  TPositionXi positionQuotites(XiQuotitesProfesseur);
  bool mensuel = false;
  for (uint32_t p : professeurs_) {
    if (!RendreCourant(p)) continue;
    TFixedArrayOfValeurHebdomadaire q;
    if (ProfesseurCourantAvecQuotites()) q.Assigner(QuotitesProfesseurCourantes().Quotites);
    if (quotites.empty()) {
      titreProfesseurs_ = Q(LibelleEnseignantSelonAffichage(p, GA_Liste));
      contexte_.quotiteT1MaxHebdo = XiRessource->prof.quotiteT1MaxHebdo;
      mensuel = XiRessource->prof.quotiteMensuelle > 0;
      if (CalculerSuiviHebdomadaireCFA(true)) suivi_ = SuiviCFA();
    }
    quotites.push_back(q);
  }
  if (quotites.size() > 1)
    titreProfesseurs_ = QStringLiteral("%1 %2").arg(quotites.size()).arg(Q(SuiviCFA_Enseignants));
  contexte_.quotites = FusionnerQuotitesSuiviCFA(quotites);
  contexte_.unProfesseur = quotites.size() == 1;
  contexte_.suivi = &suivi_;
  contexte_.semainesDuMois = SemainesDesMois();
  colonnes_ = ColonnesSuiviCFA(Drapeaux(), contexte_.unProfesseur && mensuel);
  lignesTotaux_ = LignesTotauxSuiviCFA(Drapeaux());
}

int32_t TFicheSuiviHebdomadaireCFA::SemaineDeLaLigne(int32_t ligne) const {
  return SemaineDeLaLigneSuiviCFA(ligne, Drapeaux(), FiltreTravailCFA());
}

TypeDomaineHebdomadaire TFicheSuiviHebdomadaireCFA::SemainesSelectionnees() const {
  TypeDomaineHebdomadaire semaines;
  for (const QModelIndex& i : liste_->selectionModel()->selectedRows()) semaines.Inclure(SemaineDeLaLigne(i.row() + 1));
  return semaines;
}

void TFicheSuiviHebdomadaireCFA::Remplir() {
  remplissage_ = true;
  const uint32_t drapeaux = Drapeaux();
  const bool avecHCM = !colonnes_.empty() && colonnes_.back() == C::HCM;
  const std::vector<int32_t> largeurs = LargeursColonnesSuiviCFA(colonnes_, drapeaux, avecHCM, niveau_);
  titre_->SetCaption(titreProfesseurs_ + QStringLiteral(" - ") + Q(SupConstSuivi_par_semaine_de_lenseignant));
  liste_->clearSpans();
  liste_->setColumnCount(int(colonnes_.size()));
  QStringList titres;
  for (C c : colonnes_) titres << Q(TitreColonneSuiviCFA(c));
  liste_->setHorizontalHeaderLabels(titres);
  const int32_t lignes = NombreLignesSuiviCFA(drapeaux, FiltreTravailCFA());
  liste_->setRowCount(lignes);
  const TypeDomaineHebdomadaire faites = suivi_.semainesRealisees;
  const TDateTime debut = TTempsVT::PremiereDate();
  QFont gras = liste_->font();
  gras.setBold(true);
  for (int32_t r = 0; r < lignes; ++r) {
    const int32_t semaine = SemaineDeLaLigne(r + 1);
    for (size_t k = 0; k < colonnes_.size(); ++k) {
      auto* item = new QTableWidgetItem;
      const C c = colonnes_[k];
      if (c == C::Semaine) {
        item->setText(Q(TMethodesCalendrier::LibelleSemaine(semaine, false, debut)));
        item->setFont(gras);
      } else if (c != C::HCM) {
        const TCelluleSuiviCFA cellule = CelluleSuiviCFA(c, semaine, contexte_);
        item->setText(Q(cellule.texte));
        if (cellule.rouge) item->setForeground(Qt::red);
      }
      if (c != C::Semaine) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (faites.Contient(semaine)) item->setBackground(CouleurRealise);
      liste_->setItem(r, int(k), item);
    }
  }
  // One block per month over its weeks: the month, and its complementary hours.
  if (avecHCM && contexte_.unProfesseur) {
    const int k = int(colonnes_.size()) - 1;
    int32_t r = 0;
    while (r < lignes) {
      int32_t position = 0, mois = 0, premiere = 0, derniere = 0;
      TMethodesCalendrier::MoisDeLaSemaine(SemaineDeLaLigne(r + 1), debut, position, mois, premiere, derniere);
      int32_t fin = r;
      while (fin + 1 < lignes && SemaineDeLaLigne(fin + 2) <= derniere) ++fin;
      QTableWidgetItem* item = liste_->item(r, k);
      const bool toutesFaites = premiere >= 1 && (TypeDomaineHebdomadaire::Plage(premiere, derniere).Semaines() &
                                                  ~faites.Semaines()) == 0;
      const int32_t hcm = position >= 1 && position <= 13 ? suivi_.heuresComplementairesMois.Lire(position) : 0;
      item->setText(QStringLiteral("%1  %2").arg(Q(TMethodesCalendrier::NomDuMois(mois, false, true)),
                                                 Q(TexteHeuresPositivesCFA(hcm))));
      item->setBackground(toutesFaites ? QColor(145, 255, 145) : QColor(200, 200, 200));
      if (fin > r) liste_->setSpan(r, k, fin - r + 1, 1);
      r = fin + 1;
    }
  }
  for (size_t k = 0; k < largeurs.size(); ++k) liste_->setColumnWidth(int(k), largeurs[k]);
  remplissage_ = false;
  RemplirTotaux();
  DisposerElements();
}

void TFicheSuiviHebdomadaireCFA::RemplirTotaux() {
  const bool avecHCM = !colonnes_.empty() && colonnes_.back() == C::HCM;
  const std::vector<int32_t> largeurs = LargeursColonnesSuiviCFA(colonnes_, Drapeaux(), avecHCM, niveau_);
  totaux_->setColumnCount(int(colonnes_.size()));
  totaux_->setRowCount(int(lignesTotaux_.size()));
  QFont gras = totaux_->font();
  gras.setBold(true);
  gras.setPointSize(8);
  for (size_t l = 0; l < lignesTotaux_.size(); ++l) {
    const int32_t genre = lignesTotaux_[l];
    const TypeDomaineHebdomadaire semaines =
        genre == 1 ? suivi_.semainesRealisees : genre == 2 ? SemainesSelectionnees() : DomainePlein;
    const QColor fond = genre == 1 ? CouleurRealise : genre == 2 ? palette().highlight().color() : palette().base().color();
    for (size_t k = 0; k < colonnes_.size(); ++k) {
      auto* item = new QTableWidgetItem;
      if (colonnes_[k] == C::Semaine) {
        item->setText(Q(genre == 1 ? EcrQuotiteCFATitreLigneTotauxRealise : genre == 2 ? SuiviCFA_Selection : SuiviCFA_Total));
        item->setFont(gras);
      } else {
        const TCelluleSuiviCFA cellule = CelluleTotalSuiviCFA(colonnes_[k], semaines, contexte_);
        item->setText(Q(cellule.texte));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (cellule.rouge) item->setForeground(Qt::red);
        else if (genre == 2) item->setForeground(palette().highlightedText().color());
      }
      item->setBackground(fond);
      totaux_->setItem(int(l), int(k), item);
    }
  }
  for (size_t k = 0; k < largeurs.size(); ++k) totaux_->setColumnWidth(int(k), largeurs[k]);
}

void TFicheSuiviHebdomadaireCFA::DisposerElements() {
  const int l = width(), h = height();
  message_->setGeometry(4, h / 2 - 16, std::max(0, l - 8), 32);
  titre_->setGeometry(0, 0, l, titre_->height());
  int total = 2;
  for (int k = 0; k < liste_->columnCount(); ++k) total += liste_->columnWidth(k);
  total += liste_->verticalScrollBar()->sizeHint().width();
  const int largeur = std::min(l, total);
  const int hauteurTotaux =
      lignesTotaux_.empty() ? 0 : (liste_->verticalHeader()->defaultSectionSize() + 1) * int(lignesTotaux_.size()) + 3 +
                                      (l < total ? totaux_->horizontalScrollBar()->sizeHint().height() : 0);
  const int haut = titre_->height() + 6;
  liste_->setGeometry(0, haut, largeur, std::max(0, h - haut - hauteurTotaux));
  totaux_->setGeometry(0, h - hauteurTotaux, largeur, hauteurTotaux);
  totaux_->setVisible(!lignesTotaux_.empty() && !professeurs_.empty());
}

int32_t TFicheSuiviHebdomadaireCFA::QuotiteDuStatut() const {
  if (professeurs_.empty()) return 0;
  TypeRessourceXi r{};
  if (!LireEnregistrement(XiRessource, professeurs_.front(), &r, sizeof r) || !r.prof.statut) return 0;
  TypeStatutProfesseurXi s{};
  if (!LireEnregistrement(XiStatutProfesseur, r.prof.statut, &s, sizeof s)) return 0;
  // A status applied to no week proposes its whole quota.
  const int32_t semaines = NombreSemainesDomaine(TypeDomaineHebdomadaire::DepuisEntier64(s.DomaineApplication));
  return semaines > 0 ? s.Quotite / semaines : s.Quotite;
}

void TFicheSuiviHebdomadaireCFA::EcrireQuotite(int32_t centiemes, const TypeDomaineHebdomadaire& semaines) {
  // A refusal is not reported: the reload shows the stored quotas.
  for (uint32_t p : professeurs_)
    AppelerService<IServiceProfesseur>(
        [&](IServiceProfesseur& s) { return s.ModifierQuotiteHebdomadaire(p, uint32_t(centiemes), semaines); });
}

void TFicheSuiviHebdomadaireCFA::SaisirQuotiteDeLaLigne(int32_t ligne) {
  const int32_t semaine = SemaineDeLaLigne(ligne);
  if (semaine < 1 || professeurs_.empty()) return;
  const int32_t commune = contexte_.quotites.Lire(semaine);
  int32_t minutes = CentiemesEnMinutesCFA(commune < 0 ? QuotiteDuStatut() : commune);
  int k = 0;
  while (k < int(colonnes_.size()) && colonnes_[size_t(k)] != C::Quotite) ++k;
  const QRect rect = liste_->visualRect(liste_->model()->index(ligne - 1, k));
  TypeToucheDeValidation touche{};
  if (SaisirDuree(liste_->viewport(), rect, minutes, 50000000, touche)) {
    int32_t centiemes = 0;
    if (QuotiteSaisieEnCentiemes(minutes, centiemes)) EcrireQuotite(centiemes, TypeDomaineHebdomadaire::Plage(semaine, semaine));
  }
  ChargerQuotites();
  Remplir();
}

void TFicheSuiviHebdomadaireCFA::ModifierQuotiteSemainesSelectionnees() {
  if (professeurs_.empty()) return;
  const TypeDomaineHebdomadaire semaines = SemainesSelectionnees();
  int32_t valeur = QuotiteDuStatut();
  if (NombreSemainesDomaine(semaines) == 1) {
    const int32_t q = contexte_.quotites.Lire(PremiereSemaineDomaine(semaines));
    if (q >= 0) valeur = q;
  }
  if (!SaisirQuotite(valeur) || semaines.EstVide()) return;
  EcrireQuotite(valeur, semaines);
  ChargerQuotites();
  Remplir();
}

void TFicheSuiviHebdomadaireCFA::OuvrirParametres() {
  {
    TFicheParamSuiviHebdomadaireCFA fiche(window());
    fiche.exec();
  }
  Actualiser(0);
}

// ---- The parameters dialog --------------------------------------------------------------------

TFicheParamSuiviHebdomadaireCFA::TFicheParamSuiviHebdomadaireCFA(QWidget* parent)
    : TQLSkinFormArrondie(parent, QString(), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheParamSuiviHebdomadaireCFA");
  setWindowTitle(Q(EcrParamSuiviHebdomadaireCFAParametresDuRealise));
  SetCaption(Q(EcrParamSuiviHebdomadaireCFAParametresDuRealise));
  auto* colonne = new QVBoxLayout(Client());
  auto ajouter = [&](uint32_t drapeau, const TChaineRessource& texte, const char* nom) {
    auto* c = new TQLSkinCheckBox(Client());
    c->setObjectName(QString::fromLatin1(nom));
    c->SetCaption(Q(texte));
    c->SetChecked(Drapeaux() & drapeau);
    c->OnClick = [c, drapeau](QObject*) {
      const uint32_t d = ParametresUtilisateur().ColonnesSuiviHebdomadaireCFA();
      ParametresUtilisateur().DefinirColonnesSuiviHebdomadaireCFA(c->Checked() ? d | drapeau : d & ~drapeau);
    };
    colonne->addWidget(c);
    cases_.emplace_back(drapeau, c);
  };
  ajouter(DSC_PeriodeTravail, EcrParamSuiviHebdomadaireCFAPeriodeActive, "CheckBoxPeriode");
  ajouter(DSC_T2Theorique, EcrParamQuotiteCFACheckBoxT2Th, "CheckBoxT2Th");
  ajouter(DSC_T2Programme, EcrParamQuotiteCFACheckBoxT2Programme, "CheckBoxT2Programme");
  ajouter(DSC_T2Realise, EcrParamQuotiteCFACheckBoxT2Attribue, "CheckBoxT2Realise");
  ajouter(DSC_EcartT2, EcrParamQuotiteCFACheckBoxEcartT2, "CheckBoxEcartT2");
  ajouter(DSC_TotalRealise, EcrParamQuotiteCFACheckBoxRealise, "CheckBoxRealise");
  const TChaineRessource* textes[3] = {&EcrParamQuotiteCFARBSemainePrecedente, &EcrParamQuotiteCFARBSemaineCourante,
                                       &EcrParamQuotiteCFARBSemaineFiltre};
  const uint8_t mode = ModeSemainesRealiseesCFA();
  for (uint8_t m = 0; m < 3; ++m) {
    modes_[m] = new QRadioButton(Q(*textes[m]), Client());
    modes_[m]->setObjectName(QStringLiteral("RBSemaine%1").arg(m));
    modes_[m]->setChecked(m == mode);
    connect(modes_[m], &QRadioButton::clicked, this, [m] { DefinirModeSemainesRealiseesCFA(m); });
    auto* ligne = new QHBoxLayout;
    ligne->addSpacing(20);
    ligne->addWidget(modes_[m]);
    colonne->addLayout(ligne);
  }
  ajouter(DSC_TotalSelection, EcrParamQuotiteCFACheckBoxSelection, "CheckBoxSelection");
  ajouter(DSC_TotalAnnee, EcrParamQuotiteCFACheckBoxTotal, "CheckBoxTotal");
  colonne->addLayout(LigneBoutonsSkinnes(Client(), {{fermer_, Q(ParametresSuiviCFA_Fermer), "BtnFermer"}}));
  connect(fermer_, &QAbstractButton::clicked, this, [this] { done(2); });
  resize(409, 312);
}

TQLSkinCheckBox* TFicheParamSuiviHebdomadaireCFA::Case(uint32_t drapeau) const {
  for (const auto& [d, c] : cases_)
    if (d == drapeau) return c;
  return nullptr;
}

// ---- The quota dialog -------------------------------------------------------------------------

TFicheSaisieQuotite::TFicheSaisieQuotite(QWidget* parent, int32_t centiemes)
    : TQLSkinFormArrondie(parent, QString(), ServicesApplicationToolkit().GetSkinData(1)), valeur_(centiemes) {
  PreparerFicheDialogue(*this, "FicheSaisieQuotite");
  SetCaption(Q(EcrSaisieQuotiteSaisirUnApport));
  auto* colonne = new QVBoxLayout(Client());
  panneau_ = new QLabel(Q(FormaterDureeCFA(valeur_, false)), Client());
  panneau_->setObjectName(QStringLiteral("PanelSaisieQuotite"));
  panneau_->setAlignment(Qt::AlignCenter);
  panneau_->setFrameShape(QFrame::Panel);
  QFont gras = panneau_->font();
  gras.setBold(true);
  panneau_->setFont(gras);
  panneau_->installEventFilter(this);
  colonne->addWidget(panneau_);
  colonne->addLayout(LigneBoutonsSkinnes(Client(), {{annuler_, Q(ParametresSuiviCFA_Annuler), "BtnAnnuler"},
                                                    {valider_, Q(ParametresSuiviCFA_Valider), "BtnValider"}}));
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });
  connect(valider_, &QAbstractButton::clicked, this, [this] { done(1); });
  resize(190, 81);
}

bool TFicheSaisieQuotite::DefinirMinutes(int64_t minutes) {
  int32_t centiemes = 0;
  if (!QuotiteSaisieEnCentiemes(minutes, centiemes)) {
    QApplication::beep();
    return false;
  }
  valeur_ = centiemes;
  panneau_->setText(Q(FormaterDureeCFA(valeur_, false)));
  return true;
}

bool TFicheSaisieQuotite::eventFilter(QObject* o, QEvent* e) {
  if (o == panneau_ && e->type() == QEvent::MouseButtonRelease) {
    int32_t minutes = CentiemesEnMinutesCFA(valeur_);
    TypeToucheDeValidation touche{};
    if (SaisirDuree(panneau_, panneau_->rect(), minutes, 2147483647, touche)) DefinirMinutes(minutes);
    valider_->setFocus();
    return true;
  }
  return TQLSkinFormArrondie::eventFilter(o, e);
}

bool SaisirQuotite(int32_t& centiemes) {
  TFicheSaisieQuotite fiche(QApplication::activeWindow(), centiemes);
  if (fiche.exec() != 1) return false;
  centiemes = fiche.Valeur();
  return true;
}

void InstallerSuiviHebdomadaireCFA() {
  EnregistrerCadre("TFicheSuiviHebdomadaireCFA",
                   [](QWidget* parent, TAffichage&) -> QWidget* { return new TFicheSuiviHebdomadaireCFA(parent); });
}

}  // namespace vt
