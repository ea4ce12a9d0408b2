#include "messaging/letters/ArchiveCourriers.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <bit>
#include <cstdio>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Sessions.h"
#include "data/courrier/SupCourrier.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/textes/TextesRessources.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "messaging/letters/CadreLettre.h"
#include "messaging/letters/Courrier.h"
#include "messaging/letters/FichesCourriers.h"
#include "messaging/rules/LettresTypes.h"
#include "screens/resources/rules/ArchiveCourrier.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_Courrier.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

TFicheListeArchiveCourriers*& ListeCourante() {
  static TFicheListeArchiveCourriers* liste = nullptr;
  return liste;
}

TFicheAffichageArchiveCourrier*& VisionneuseCourante() {
  static TFicheAffichageArchiveCourrier* fiche = nullptr;
  return fiche;
}

// A student's diplomas as the archive writes them.
std::string ClassesEleve(uint32_t eleve) {
  std::string texte;
  for (uint32_t c : RessourcesDeLEleveDuGenre(eleve, TypeGenreRessource::Classe))
    texte += (texte.empty() ? "" : ", ") + NomRessource(c);
  return texte;
}

std::string DateCourte(TDateTime date) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(date, annee, mois, jour);
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", jour, mois, annee);
  return texte;
}

bool Confirmer(const std::string& question) {
  return AfficherBoiteDeDialogue(true, question, "", false, 0, 0, 0, nullptr, 1 | 2, GB_Confirmation) ==
         BD_ReponseOui;
}

// The model of a sent letter is missing or its file is gone.
bool ModeleAbsent(uint32_t courrier) {
  TypeCourrierEnvoyeXi c{};
  return !LireCourrierEnvoye(courrier, c) || !c.LettreType || !TLettreType::FichierPresent(c.LettreType);
}

// The kept range, level and sort columns of a recipient kind, in the
// planner's parameters.
std::string Cle(int32_t genre, const char* nom) { return "ArchiveCourrier" + std::to_string(genre) + "." + nom; }

TDateTime LireDate(const TProprietes& p, const std::string& cle) {
  TypeValeurProp v;
  return p.Chercher(cle, v) && v.genre == tvDateTime ? v.dateTime : 0;
}

// The first and last week of the planner's week selection; 0 for none.
void BornesSelection(int32_t& premiere, int32_t& derniere) {
  const uint64_t semaines = ParametresUtilisateur().SemainesSelectionnees().Semaines();
  premiere = semaines ? std::countr_zero(semaines) : 0;
  derniere = semaines ? 63 - std::countl_zero(semaines) : 0;
}

void Remplir(QComboBox* combo, const TJoursOuvresSemaine& jours, std::vector<TDateTime>& dates) {
  const QSignalBlocker bloque(combo);
  combo->clear();
  for (const std::string& t : jours.textes) combo->addItem(Q(t));
  dates = jours.dates;
  combo->setEnabled(jours.actif);
  if (jours.choisi >= 0) combo->setCurrentIndex(jours.choisi);
}

enum : int { ColClasse, ColDestinataire, ColDate, ColModele, ColCategorie, ColCumul, NombreColonnes };

}  // namespace

// ---- The list ---------------------------------------------------------------------------------

TFicheListeArchiveCourriers::TFicheListeArchiveCourriers(QWidget* parent, int32_t genre)
    : QWidget(parent), genre_(genre) {
  setObjectName("FicheListeArchiveCourriers");
  ListeCourante() = this;
  auto* colonne = new QVBoxLayout(this);
  titre_ = new QLabel(Q(TraduireCle("SupConstListeArchiveCourrier")), this);
  titre_->setObjectName("PanelTitreCourriers");
  QFont gras = titre_->font();
  gras.setBold(true);
  titre_->setFont(gras);
  colonne->addWidget(titre_);
  niveaux_ = new QComboBox(this);
  niveaux_->setObjectName("ComboNiveaux");
  for (const TChaineRessource* t : {&EcrListeArchiveCourrierHintBtnCumul, &EcrListeArchiveCourrierHintBtnNiv1,
                                    &EcrListeArchiveCourrierHintBtnNiv2, &EcrListeArchiveCourrierHintBtnNiv3})
    niveaux_->addItem(Q(*t));
  // Teachers have no class: their list is flat.
  niveaux_->setVisible(genre_ == 1);
  colonne->addWidget(niveaux_);
  auto* dates = new QWidget(this);
  dates->setObjectName("PanelDates");
  auto* ligneDates = new QHBoxLayout(dates);
  ligneDates->setContentsMargins(0, 0, 0, 0);
  auto* du = new QLabel(Q(ArchiveCourrierDu), dates);
  du->setObjectName("LabelDu");
  comboDebut_ = new QComboBox(dates);
  comboDebut_->setObjectName("ComboDateDebut");
  auto* au = new QLabel(Q(ArchiveCourrierAu), dates);
  au->setObjectName("LabelAu");
  comboFin_ = new QComboBox(dates);
  comboFin_->setObjectName("ComboDateFin");
  for (QWidget* w : std::initializer_list<QWidget*>{du, comboDebut_, au, comboFin_}) ligneDates->addWidget(w);
  ligneDates->addStretch();
  colonne->addWidget(dates);
  panneauTri_ = new QWidget(this);
  panneauTri_->setObjectName("PanelTri");
  auto* ligneTri = new QHBoxLayout(panneauTri_);
  ligneTri->setContentsMargins(0, 0, 0, 0);
  comboTri1_ = new QComboBox(panneauTri_);
  comboTri1_->setObjectName("CurseurTri1");
  comboTri2_ = new QComboBox(panneauTri_);
  comboTri2_->setObjectName("CurseurTri2");
  // The columns a cursor sorts on: the class first for students.
  QStringList colonnesTri;
  if (genre_ == 1) colonnesTri << "Classe";
  colonnesTri << "Destinataire" << "Date" << "Modèle" << "Catégorie";
  comboTri1_->addItems(colonnesTri);
  comboTri2_->addItems(colonnesTri);
  ligneTri->addWidget(new QLabel(Q(ArchiveCourrierTri1), panneauTri_));
  ligneTri->addWidget(comboTri1_);
  ligneTri->addWidget(new QLabel(Q(ArchiveCourrierTri2), panneauTri_));
  ligneTri->addWidget(comboTri2_);
  ligneTri->addStretch();
  colonne->addWidget(panneauTri_);
  {
    const TProprietes& p = ParametresUtilisateur().ProprietesSupplementaires();
    debut_ = LireDate(p, Cle(genre_, "Debut"));
    fin_ = LireDate(p, Cle(genre_, "Fin"));
    const int32_t colonnes = int32_t(colonnesTri.size());
    tri1_ = std::clamp(p.LireInteger(Cle(genre_, "Tri1"), 1), 1, colonnes);
    tri2_ = std::clamp(p.LireInteger(Cle(genre_, "Tri2"), 2), 1, colonnes);
    niveau_ = genre_ == 1 ? std::clamp(p.LireInteger(Cle(genre_, "Niveau"), 0), 0, 3) : 0;
    const QSignalBlocker b1(comboTri1_), b2(comboTri2_), b3(niveaux_);
    comboTri1_->setCurrentIndex(tri1_ - 1);
    comboTri2_->setCurrentIndex(tri2_ - 1);
    niveaux_->setCurrentIndex(niveau_);
  }
  table_ = new QTableWidget(this);
  table_->setObjectName("ListeArchive");
  table_->setColumnCount(NombreColonnes);
  table_->setHorizontalHeaderLabels({"Classe", "Destinataire", "Date", "Modèle", "Catégorie", "Cumul"});
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(19);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setColumnHidden(ColClasse, genre_ != 1);
  colonne->addWidget(table_, 1);
  auto* boutons = new QHBoxLayout;
  supprimer_ = new QPushButton(Q(EcrListeArchiveCourrierSupprimerLaSelection), this);
  supprimer_->setObjectName("BtnSupprimer");
  reimprimer_ = new QPushButton(Q(EcrListeArchiveCourrierReimprimerLaSelection), this);
  reimprimer_->setObjectName("BtnReimprimer");
  boutons->addWidget(supprimer_);
  boutons->addWidget(reimprimer_);
  colonne->addLayout(boutons);
  connect(niveaux_, &QComboBox::currentIndexChanged, this, [this](int n) { ChoisirNiveau(n); });
  connect(comboDebut_, &QComboBox::currentIndexChanged, this, [this](int i) { ChoisirDebut(i); });
  connect(comboFin_, &QComboBox::currentIndexChanged, this, [this](int i) { ChoisirFin(i); });
  connect(comboTri1_, &QComboBox::currentIndexChanged, this, [this](int i) { ChoisirTri(1, i + 1); });
  connect(comboTri2_, &QComboBox::currentIndexChanged, this, [this](int i) { ChoisirTri(2, i + 1); });
  connect(table_, &QTableWidget::cellClicked, this, [this](int ligne, int) { Basculer(ligne); });
  connect(table_, &QTableWidget::itemSelectionChanged, this, [this] { SelectionChangee(); });
  connect(supprimer_, &QPushButton::clicked, this, [this] { Supprimer(true); });
  connect(reimprimer_, &QPushButton::clicked, this, [this] { Reimprimer(true); });
  RemplirDates();
  Reconstruire();
}

TFicheListeArchiveCourriers::~TFicheListeArchiveCourriers() {
  if (ListeCourante() == this) ListeCourante() = nullptr;
  NoterParametres();
  LibererLignesArchiveCourrier();
}

TFicheListeArchiveCourriers* TFicheListeArchiveCourriers::Courante() { return ListeCourante(); }

void TFicheListeArchiveCourriers::RemplirDates() {
  int32_t premiere = 0, derniere = 0;
  BornesSelection(premiere, derniere);
  // By default the first working day of the first week and the last of
  // the last week.
  const TJoursOuvresSemaine jours = JoursSemaine(premiere, 0);
  const TBornePeriode debut = AjusterJourPeriode(jours.jours.empty() ? 1 : jours.jours.front(), premiere, 0, debut_);
  const TBornePeriode fin = AjusterJourPeriode(7, derniere, debut.date, fin_);
  Remplir(comboDebut_, debut.jours, datesDebut_);
  Remplir(comboFin_, fin.jours, datesFin_);
  if (premiere != 0) {
    debut_ = debut.date;
    fin_ = fin.date;
  }
}

void TFicheListeArchiveCourriers::NoterParametres() const {
  TParametresUtilisateur& u = ParametresUtilisateur();
  TProprietes& p = u.ProprietesSupplementaires();
  p.DefinirValeur(Cle(genre_, "Debut"), ValeurPropDepuisDateTime(debut_));
  p.DefinirValeur(Cle(genre_, "Fin"), ValeurPropDepuisDateTime(fin_));
  p.DefinirValeur(Cle(genre_, "Tri1"), ValeurPropDepuisInteger(tri1_));
  p.DefinirValeur(Cle(genre_, "Tri2"), ValeurPropDepuisInteger(tri2_));
  p.DefinirValeur(Cle(genre_, "Niveau"), ValeurPropDepuisInteger(niveau_));
  u.MarquerModifie(true);
}

void TFicheListeArchiveCourriers::ChoisirDebut(int32_t item) {
  if (item < 0 || size_t(item) >= datesDebut_.size()) return;
  debut_ = fin_ != 0 && datesDebut_[size_t(item)] > fin_ ? fin_ : datesDebut_[size_t(item)];
  NoterParametres();
  RemplirDates();
  Reconstruire();
}

void TFicheListeArchiveCourriers::ChoisirFin(int32_t item) {
  if (item < 0 || size_t(item) >= datesFin_.size()) return;
  fin_ = datesFin_[size_t(item)] < debut_ ? debut_ : datesFin_[size_t(item)];
  NoterParametres();
  RemplirDates();
  Reconstruire();
}

void TFicheListeArchiveCourriers::ChoisirTri(int32_t curseur, int32_t colonne) {
  QComboBox* combo = CurseurTri(curseur);
  if (colonne < 1 || colonne > combo->count()) return;
  (curseur == 2 ? tri2_ : tri1_) = colonne;
  if (combo->currentIndex() != colonne - 1) {
    const QSignalBlocker bloque(combo);
    combo->setCurrentIndex(colonne - 1);
  }
  if (TLignesArchiveCourrier* lignes = LignesArchiveCourrier()) {
    lignes->CalculerTextesTri(curseur, colonne, genre_ == 1);
    Afficher();
  }
  NoterParametres();
}

void TFicheListeArchiveCourriers::Reconstruire() {
  TLignesArchiveCourrier& lignes = CreerLignesArchiveCourrier();
  // The letters of the range; every letter while no week is selected.
  const bool periode = debut_ != 0 && fin_ != 0 && comboDebut_->isEnabled();
  lignes.Construire(genre_, periode ? debut_ : 0, periode ? fin_ : 2958465.0, ClassesEleve);
  const bool avecClasse = genre_ == 1;
  lignes.CalculerTextesTri(1, tri1_, avecClasse);
  lignes.CalculerTextesTri(2, tri2_, avecClasse);
  const size_t n = lignes.Nombre();
  ouvert_.assign(n, 1);
  visible_.assign(n, 1);
  for (size_t i = 0; i < n; ++i) {
    const int32_t g = lignes.Lignes()[i].genreLigne;
    visible_[i] = niveau_ == 0 ? g == ArchiveCourrier : g <= niveau_;
    ouvert_[i] = niveau_ != 0 && g < niveau_;
  }
  Afficher();
}

void TFicheListeArchiveCourriers::Afficher() {
  const std::vector<uint32_t> selection = LireSelection();
  // The sort cursors sort the flat list only.
  panneauTri_->setVisible(niveau_ == 0);
  const TLignesArchiveCourrier* lignes = LignesArchiveCourrier();
  affichees_.clear();
  if (lignes)
    for (size_t i : lignes->Ordre(niveau_ == 0 ? 3 : 1))
      if (visible_[i]) affichees_.push_back(i);
  const QSignalBlocker bloque(table_);
  table_->clearContents();
  table_->setRowCount(int(affichees_.size()));
  table_->setColumnHidden(ColCumul, niveau_ == 0);
  for (int r = 0; r < int(affichees_.size()); ++r) {
    const TLigneArchiveCourrier& l = lignes->Lignes()[affichees_[size_t(r)]];
    const bool lettre = l.lettre != 0;
    const bool absent = lettre && ModeleAbsent(l.courrier);
    const std::string modele = l.modele.empty() && lettre ? SupListeArchiveCourrierModeleSupprime.Texte() : l.modele;
    const std::string textes[NombreColonnes] = {
        l.genreLigne <= ArchiveTotalClasse || niveau_ == 0 ? l.classe : "",
        l.genreLigne >= ArchiveTotalPersonne ? l.nom + " " + l.prenom : "",
        lettre ? DateCourte(l.date) : "",
        lettre ? modele : "",
        lettre ? TexteColonneArchive(l, genre_ == 1 ? 5 : 4, genre_ == 1) : "",
        lettre ? "" : std::to_string(l.nombre)};
    for (int c = 0; c < NombreColonnes; ++c) {
      auto* item = new QTableWidgetItem(Q(textes[c]));
      QFont f = item->font();
      f.setBold(!lettre);
      if (c == ColModele && absent) {
        f.setItalic(true);
        item->setForeground(QColor(0xFF, 0, 0));
      }
      item->setFont(f);
      if (c == ColDate || c == ColCumul) item->setTextAlignment(Qt::AlignCenter);
      if (lettre && c != ColCumul) item->setToolTip(item->text());
      table_->setItem(r, c, item);
    }
    if (lettre && std::binary_search(selection.begin(), selection.end(), l.courrier)) table_->selectRow(r);
  }
  SelectionChangee();
}

int32_t TFicheListeArchiveCourriers::LigneDuMagasin(int32_t ligne) const {
  return ligne >= 0 && size_t(ligne) < affichees_.size() ? int32_t(affichees_[size_t(ligne)]) : -1;
}

std::vector<uint32_t> TFicheListeArchiveCourriers::LireSelection() const {
  std::vector<uint32_t> courriers;
  const TLignesArchiveCourrier* lignes = LignesArchiveCourrier();
  if (!lignes) return courriers;
  for (const QModelIndex& i : table_->selectionModel()->selectedRows()) {
    const int32_t n = LigneDuMagasin(i.row());
    if (n >= 0 && lignes->Lignes()[size_t(n)].lettre) courriers.push_back(lignes->Lignes()[size_t(n)].courrier);
  }
  std::sort(courriers.begin(), courriers.end());
  return courriers;
}

int32_t TFicheListeArchiveCourriers::NombreLignesDonnees() const { return int32_t(affichees_.size()); }

void TFicheListeArchiveCourriers::Actualiser(bool) { Reconstruire(); }

void TFicheListeArchiveCourriers::ChoisirNiveau(int32_t niveau) {
  niveau_ = std::clamp(niveau, 0, 3);
  if (niveaux_->currentIndex() != niveau_) {
    const QSignalBlocker bloque(niveaux_);
    niveaux_->setCurrentIndex(niveau_);
  }
  if (niveau_ == 1 || niveau_ == 2) table_->clearSelection();
  NoterParametres();
  Reconstruire();
}

void TFicheListeArchiveCourriers::Basculer(int32_t ligne) {
  const int32_t n = LigneDuMagasin(ligne);
  const TLignesArchiveCourrier* lignes = LignesArchiveCourrier();
  if (niveau_ == 0 || n < 0 || !lignes) return;
  const TLigneArchiveCourrier& groupe = lignes->Lignes()[size_t(n)];
  if (groupe.lettre) return;
  const bool ouvrir = !ouvert_[size_t(n)];
  ouvert_[size_t(n)] = ouvrir;
  for (size_t i = 0; i < lignes->Nombre(); ++i) {
    const TLigneArchiveCourrier& l = lignes->Lignes()[i];
    if (l.classe != groupe.classe) continue;
    if (groupe.genreLigne == ArchiveTotalPersonne && (l.nom != groupe.nom || l.prenom != groupe.prenom)) continue;
    if (l.genreLigne == groupe.genreLigne + 1) {
      visible_[i] = ouvrir;
      if (!ouvrir) ouvert_[i] = 0;
    } else if (l.genreLigne > groupe.genreLigne + 1 && !ouvrir) {
      visible_[i] = 0;
    }
  }
  Afficher();
}

void TFicheListeArchiveCourriers::SelectionChangee() {
  const std::vector<uint32_t> courriers = LireSelection();
  const bool uneLigne = table_->selectionModel()->selectedRows().size() == 1;
  supprimer_->setEnabled(!courriers.empty() && ModeConnexion() != MC_Consultation);
  reimprimer_->setEnabled(!courriers.empty() && DroitImpression());
  NoterSelectionListe(uint8_t(GenreListeArchiveCourriers), courriers);
  if (TFicheAffichageArchiveCourrier* v = TFicheAffichageArchiveCourrier::Courante()) {
    v->SelectionChangee(courriers, uneLigne);
    // A letter that cannot be read is not reprinted.
    if (courriers.size() == 1 && v->CourrierAffiche() == 0) reimprimer_->setEnabled(false);
  }
}

bool TFicheListeArchiveCourriers::Supprimer(bool confirmer) {
  const std::vector<uint32_t> courriers = LireSelection();
  if (courriers.empty()) return false;
  if (confirmer && !Confirmer(EcrListeArchiveCourrierConfirmationMultiSuppression)) return false;
  const TCardinalDynArray tableau(courriers.begin(), courriers.end());
  const bool ok = AppelerService<IServiceCourrierEnvoye>(
      [&](IServiceCourrierEnvoye& s) { return s.SupprimerTableau(tableau, TypeOptionOperationTableau{}); });
  if (!ok)
    AfficherBoiteDeDialogue(true, SupConstLettreTypeErreurSuppression, "", false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
  Reconstruire();
  return ok;
}

bool TFicheListeArchiveCourriers::Reimprimer(bool confirmer) {
  const std::vector<uint32_t> courriers = LireSelection();
  if (courriers.empty()) return false;
  if (confirmer && !Confirmer(EcrListeArchiveCourrierConfirmationMultiImpression)) return false;
  QPrinter imprimante(QPrinter::HighResolution);
  QPrintDialog choix(&imprimante, this);
  if (choix.exec() != QDialog::Accepted) return false;
  QPainter p;
  int imprimees = 0;
  for (uint32_t n : courriers) {
    TCourrierVT lettre(nullptr, true);
    if (!lettre.ChargerCourrierEnvoye(n)) continue;  // letters that cannot be read are skipped
    lettre.MettreEnPagePeripherique(imprimante);
    if (imprimees == 0) {
      if (!p.begin(&imprimante)) return false;
    } else {
      imprimante.newPage();
    }
    lettre.DessinerPages(p, imprimante);
    ++imprimees;
  }
  if (p.isActive()) p.end();
  return imprimees > 0;
}

// ---- The viewer -------------------------------------------------------------------------------

TFicheAffichageArchiveCourrier::TFicheAffichageArchiveCourrier(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheAffichageArchiveCourrier");
  VisionneuseCourante() = this;
  auto* colonne = new QVBoxLayout(this);
  aucune_ = new QLabel(Q(EcrAffCourrierMessageAucuneSelection), this);
  aucune_->setObjectName("LabelMessageAucuneSelection");
  aucune_->setAlignment(Qt::AlignCenter);
  colonne->addWidget(aucune_);
  modele_ = new QWidget(this);
  modele_->setObjectName("PanelModele");
  auto* dedans = new QVBoxLayout(modele_);
  dedans->setContentsMargins(0, 0, 0, 0);
  cadre_ = new TFrameRichTextWPTools(modele_);
  // Rulers and toolbar hidden; the letter is never changed here.
  cadre_->ChoisirElementsVisibles(1);
  cadre_->AutoriserModification(false);
  cadre_->hide();
  dedans->addWidget(cadre_, 1);
  absente_ = new QLabel(Q(EcrAffArchiveCourrierArchiveNonPresente), modele_);
  absente_->setObjectName("LabelMessageArchiveAbsente");
  absente_->setAlignment(Qt::AlignCenter);
  absente_->hide();
  dedans->addWidget(absente_);
  colonne->addWidget(modele_, 1);
  modele_->hide();
  if (TFicheListeArchiveCourriers* liste = TFicheListeArchiveCourriers::Courante())
    SelectionChangee(liste->LireSelection(), liste->Table()->selectionModel()->selectedRows().size() == 1);
}

TFicheAffichageArchiveCourrier::~TFicheAffichageArchiveCourrier() {
  if (VisionneuseCourante() == this) VisionneuseCourante() = nullptr;
}

TFicheAffichageArchiveCourrier* TFicheAffichageArchiveCourrier::Courante() { return VisionneuseCourante(); }

void TFicheAffichageArchiveCourrier::Masquer() {
  modele_->hide();
  charge_ = 0;
}

void TFicheAffichageArchiveCourrier::Actualiser(int32_t) {
  if (TFicheListeArchiveCourriers* liste = TFicheListeArchiveCourriers::Courante())
    SelectionChangee(liste->LireSelection(), liste->Table()->selectionModel()->selectedRows().size() == 1);
}

void TFicheAffichageArchiveCourrier::SelectionChangee(const std::vector<uint32_t>& courriers, bool uneLigne) {
  if (!uneLigne || courriers.size() != 1) {
    modele_->hide();
    aucune_->setVisible(!uneLigne);
    charge_ = 0;
    return;
  }
  aucune_->hide();
  modele_->show();
  if (charge_ == courriers[0]) return;
  charge_ = 0;
  const bool lu = cadre_->Courrier().ChargerCourrierEnvoye(courriers[0]);
  cadre_->setVisible(lu);
  absente_->setVisible(!lu);
  if (lu) {
    charge_ = courriers[0];
    cadre_->AfficherOptionsLettre();
  }
}

// ---- Registration -----------------------------------------------------------------------------

void InstallerEcransArchiveCourriers() {
  // The recipients are the students' in the students' tab, the teachers' elsewhere.
  EnregistrerCadre("TFicheListeArchiveCourriers", [](QWidget* parent, TAffichage& affichage) -> QWidget* {
    const TOnglet* onglet = affichage.Onglet();
    return new TFicheListeArchiveCourriers(parent, onglet && onglet->Nom() == "ETUDIANTS" ? 1 : 0);
  });
  EnregistrerCadre("TFicheAffichageArchiveCourrier", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheAffichageArchiveCourrier(parent);
  });
}

}  // namespace vt
