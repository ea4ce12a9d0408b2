#include "messaging/sms/ArchiveSMSEnvoyes.h"

#include <curl/curl.h>

#include <QDate>
#include <QDateEdit>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Sessions.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/ParametresTemps.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "messaging/rules/EnvoiSMS.h"
#include "messaging/sms/InstallationSMS.h"
#include "ui/lists/labels/TextesEleves.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

inline const TChaineRessource ArchiveSMS_Du{"SupConstDu", "Du"};
inline const TChaineRessource ArchiveSMS_Au{"SupConstAu", "au"};
inline const TChaineRessource ArchiveSMS_SansDiplome{"SupConstSansDiplome", "Sans diplôme"};

namespace {

// A row that holds only a date, for the date's label.
TLigneArchiveSMS LigneDatee(TDateTime date) {
  TLigneArchiveSMS l;
  l.Date = date;
  return l;
}

// The period, level and sort column of each archive are the planner's:
// slots 2 (teachers) and 3 (students) of the archives' parameters.
size_t Emplacement(int32_t genre) { return genre == 1 ? 3 : 2; }

TypePeriode PeriodeArchive(int32_t genre) { return ParametresUtilisateur().PeriodesArchives()[Emplacement(genre)]; }

void NoterPeriodeArchive(int32_t genre, TDateTime debut, TDateTime fin) {
  TParametresUtilisateur& u = ParametresUtilisateur();
  TypePeriodes periodes = u.PeriodesArchives();
  periodes[Emplacement(genre)] = {debut, fin};
  u.DefinirPeriodesArchives(periodes);
}

int32_t NiveauArchive(int32_t genre) {
  const uint32_t niveau = ParametresUtilisateur().OptionsArchives()[Emplacement(genre)];
  // Teachers have no class level.
  return niveau > 4 || (genre == 0 && niveau == 2) ? 0 : int32_t(niveau);
}

void NoterNiveauArchive(int32_t genre, int32_t niveau) {
  TParametresUtilisateur& u = ParametresUtilisateur();
  TypeOptionsArchives options = u.OptionsArchives();
  options[Emplacement(genre)] = uint32_t(niveau);
  u.DefinirOptionsArchives(options);
}

int32_t TriArchive(int32_t genre) {
  return ColonneArchiveSMSDepuisIdentifiant(ParametresUtilisateur().TriArchives()[Emplacement(genre)].premiere);
}

void NoterTriArchive(int32_t genre, int32_t colonne) {
  TParametresUtilisateur& u = ParametresUtilisateur();
  TypeTrisArchives tris = u.TriArchives();
  tris[Emplacement(genre)].premiere = IdentifiantColonneArchiveSMS(colonne);
  u.DefinirTriArchives(tris);
}

QDate VersQDate(TDateTime d) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(d, a, m, j);
  return QDate(a, m, j);
}
TDateTime DeQDate(const QDate& d) { return EncoderDate(d.year(), d.month(), d.day()); }

std::string Cout(double cout) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "%.3f", cout);
  return texte;
}

bool AdresseRepond(const std::string& adresse) {
  CURL* c = curl_easy_init();
  if (!c) return false;
  curl_easy_setopt(c, CURLOPT_URL, adresse.c_str());
  curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 15L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, 30L);
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  const CURLcode code = curl_easy_perform(c);
  long statut = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &statut);
  curl_easy_cleanup(c);
  return code == CURLE_OK && statut < 400;
}

}  // namespace

TPortFacturesSMS& PortFacturesSMS() {
  static TPortFacturesSMS port{AdresseRepond, [](const std::string& adresse) {
                                 return QDesktopServices::openUrl(QUrl(QString::fromStdString(adresse)));
                               }};
  return port;
}

std::string AdresseFacturesSMS(const std::string& hote, const std::string& rne) {
  if (hote.empty()) return {};
  const QByteArray code = QUrl::toPercentEncoding(QString::fromStdString(rne));
  return hote + "/4daction/html_facturation.php?RNE=" + code.toStdString();
}

bool OuvrirFacturesSMS(const std::string& rne) {
  const TParametresPasserelleSMS p = ParametresPasserelleSMS();
  for (const std::string& hote : {p.AdresseFactures, p.AdresseFacturesSecours}) {
    const std::string adresse = AdresseFacturesSMS(hote, rne);
    if (!adresse.empty() && PortFacturesSMS().Repond(adresse)) return PortFacturesSMS().Ouvrir(adresse);
  }
  AfficherBoiteDeDialogue(true, FicheFacturesSMSErreur.Texte(), "", false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
  return false;
}

TFicheListeArchiveSMS::TFicheListeArchiveSMS(QWidget* parent, int32_t genre) : QWidget(parent), genre_(genre) {
  setObjectName("TFicheListeArchiveSMS");
  auto* colonne = new QVBoxLayout(this);
  titre_ = new QLabel(Q(ArchiveSMS_Titre), this);
  QFont gras = titre_->font();
  gras.setBold(true);
  titre_->setFont(gras);
  colonne->addWidget(titre_);

  auto* ligne = new QHBoxLayout;
  ligne->addWidget(new QLabel(Q(ArchiveSMS_Du), this));
  debut_ = new QDateEdit(this);
  debut_->setObjectName("DateDebut");
  debut_->setCalendarPopup(true);
  ligne->addWidget(debut_);
  ligne->addWidget(new QLabel(Q(ArchiveSMS_Au), this));
  fin_ = new QDateEdit(this);
  fin_->setObjectName("DateFin");
  fin_->setCalendarPopup(true);
  ligne->addWidget(fin_);
  ligne->addSpacing(12);
  // Teachers have no class level: their buttons give levels 0, 1, 3, 4.
  std::vector<const TChaineRessource*> bulles{&EcrListeArchiveSMSHintBtnNiv0, &EcrListeArchiveSMSHintBtnNiv1};
  if (genre_ == 0) bulles.insert(bulles.end(), {&EcrListeArchiveSMSHintBtnNiv2bis, &EcrListeArchiveSMSHintBtnNiv4});
  else
    bulles.insert(bulles.end(),
                  {&EcrListeArchiveSMSHintBtnNiv2, &EcrListeArchiveSMSHintBtnNiv3, &EcrListeArchiveSMSHintBtnNiv4});
  for (size_t i = 0; i < bulles.size(); ++i) {
    auto* b = new QPushButton(QString::number(i), this);
    b->setObjectName(QStringLiteral("BtnNiveau%1").arg(i));
    b->setToolTip(Q(*bulles[i]));
    b->setCheckable(true);
    b->setFixedSize(26, 24);
    connect(b, &QPushButton::clicked, this, [this, i] { ChoisirNiveau(int32_t(i)); });
    niveaux_.push_back(b);
    ligne->addWidget(b);
  }
  ligne->addStretch(1);
  colonne->addLayout(ligne);

  table_ = new QTableWidget(0, 0, this);
  table_->setObjectName("ListeArchiveSMS");
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  colonne->addWidget(table_, 1);

  total_ = new QLabel(this);
  total_->setObjectName("PanelTotal");
  colonne->addWidget(total_);
  infosMaj_ = new QLabel(this);
  infosMaj_->setObjectName("PanelInformation");
  infosMaj_->setWordWrap(true);
  infosMaj_->setMinimumHeight(2 * infosMaj_->fontMetrics().lineSpacing() + 4);
  colonne->addWidget(infosMaj_);
  auto* boutons = new QHBoxLayout;
  supprimer_ = new QPushButton(Q(EcrListeArchiveSMSSupprimerSMSSelectionnes), this);
  supprimer_->setObjectName("BtnSupprimer");
  maj_ = new QPushButton(Q(EcrListeArchiveSMSMajEtat), this);
  maj_->setObjectName("BtnMajEtat");
  factures_ = new QPushButton(Q(EcrListeArchiveSMSConsulterLesFactures), this);
  factures_->setObjectName("BtnFactures");
  for (QPushButton* b : {supprimer_, maj_, factures_}) boutons->addWidget(b);
  boutons->addStretch(1);
  colonne->addLayout(boutons);

  infos_.DefinirNiveau(NiveauArchive(genre_));
  infos_.DefinirTri(TriArchive(genre_));
  {
    TypePeriode periode = PeriodeArchive(genre_);
    if (periode.debut == 0 || periode.fin == 0) periode.debut = periode.fin = std::floor(Maintenant());
    debut_->setDate(VersQDate(periode.debut));
    fin_->setDate(VersQDate(periode.fin));
  }

  connect(debut_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
    // A start later than the end becomes the end.
    DefinirPeriode(DeQDate(d), std::max(DeQDate(d), DeQDate(fin_->date())));
  });
  connect(fin_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
    DefinirPeriode(std::min(DeQDate(d), DeQDate(debut_->date())), DeQDate(d));
  });
  connect(table_, &QTableWidget::itemSelectionChanged, this, &TFicheListeArchiveSMS::SelectionChangee);
  connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int colonne) {
    const std::vector<int32_t> c = Colonnes();
    if (colonne >= 0 && size_t(colonne) < c.size()) Trier(c[size_t(colonne)]);
  });
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int ligne, int) {
    // In the tree a group row folds or unfolds.
    if (infos_.Niveau() == 0) return;
    infos_.Basculer(ligne + 1);
    Remplir();
  });
  connect(supprimer_, &QPushButton::clicked, this, [this] { Supprimer(); });
  connect(maj_, &QPushButton::clicked, this, [this] { MettreAJourEtats(); });
  connect(factures_, &QPushButton::clicked, this, [] {
    const std::string rne = NumeroRNEEtablissement();
    if (rne.empty()) {
      AfficherBoiteDeDialogue(true, EcrListeArchiveSMSNoRNENonRenseigne.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                              GB_Alerte);
      return;
    }
    OuvrirFacturesSMS(rne);
  });
}

TFicheListeArchiveSMS::~TFicheListeArchiveSMS() {
  NoterNiveauArchive(genre_, infos_.Niveau());
  NoterTriArchive(genre_, infos_.Tri());
}

std::vector<int32_t> TFicheListeArchiveSMS::Colonnes() const {
  std::vector<int32_t> c{CAS_Date, CAS_Classe, CAS_Destinataire, CAS_Modele, CAS_Telephone, CAS_Etat, CAS_Nombre, CAS_Cout};
  if (genre_ == 0) c.erase(c.begin() + 1);
  return c;
}

void TFicheListeArchiveSMS::DefinirPeriode(TDateTime debut, TDateTime fin) {
  NoterPeriodeArchive(genre_, debut, fin);
  {
    const QSignalBlocker a(debut_), b(fin_);
    debut_->setDate(VersQDate(debut));
    fin_->setDate(VersQDate(fin));
  }
  Actualiser(true);
}

void TFicheListeArchiveSMS::Actualiser(bool garderSelection) {
  const std::vector<uint32_t> selection = garderSelection ? infos_.Selection : std::vector<uint32_t>{};
  infos_.Charger(genre_, DeQDate(debut_->date()), DeQDate(fin_->date()), [](uint32_t eleve) { return TexteClassesEleve(eleve); });
  infos_.Selection = selection;
  std::erase_if(infos_.Selection, [](uint32_t n) {
    TypeSMSXi s{};
    return !TSMSEnvoye::Lire(n, s);
  });
  Remplir();
  total_->setText(Q(EcrListeArchiveSMSCoutTotal.Texte() + " " + Cout(infos_.TotalGeneral())));
  const TParametresTemps* temps = ParametresTempsDe(BaseCourante());
  const TDateTime maj = temps ? temps->DateMajSMS() : 0;
  infosMaj_->setVisible(maj != 0);
  if (maj != 0)
    infosMaj_->setText(Q(Format(EcrListeArchiveSMSInfosDerniereMajEtat1.Texte(),
                                {TInfosAffichageSMSEnvoyes::LibelleDate(LigneDatee(maj))}) +
                         " " + Format(EcrListeArchiveSMSInfosDerniereMajEtat2.Texte(), {maj_->text().toStdString()})));
}

void TFicheListeArchiveSMS::Remplir() {
  remplissage_ = true;
  const QSignalBlocker b(table_);
  const std::vector<int32_t> colonnes = Colonnes();
  table_->clear();
  table_->clearSpans();
  table_->setColumnCount(int(colonnes.size()));
  QStringList titres;
  const TChaineRessource* noms[] = {nullptr,           &ColArcSMSDate,   &ColArcSMSClasse, &ColArcSMSDestinataire,
                                    &ColArcSMSModele,  &ColArcSMSTelephone, &ColArcSMSEtat, &ColArcSMSNombre,
                                    &ColArcSMSCout};
  for (int32_t c : colonnes) titres << Q(*noms[c]);
  table_->setHorizontalHeaderLabels(titres);
  table_->setSortingEnabled(false);
  table_->setRowCount(infos_.NombreLignes());
  const bool arbre = infos_.Niveau() != 0;
  QColor couleurs[4] = {QColor(0x30, 0x50, 0x90), QColor(0xB0, 0xC4, 0xE8), QColor(0xD8, 0xE2, 0xF4),
                        QColor(0xFF, 0xFF, 0xFF)};
  for (int32_t p = 1; p <= infos_.NombreLignes(); ++p) {
    const TLigneArchiveSMS& l = *infos_.Ligne(p);
    const int r = p - 1;
    for (size_t k = 0; k < colonnes.size(); ++k) {
      std::string texte;
      switch (colonnes[k]) {
        case CAS_Date: texte = TInfosAffichageSMSEnvoyes::LibelleDate(l); break;
        case CAS_Classe:
          texte = l.Classe.empty() ? ArchiveSMS_SansDiplome.Texte() : l.Classe;
          if (l.Niveau == 1) texte.clear();
          break;
        case CAS_Destinataire: texte = l.Niveau == 3 || l.Niveau == 4 ? l.Destinataire : std::string(); break;
        case CAS_Modele: texte = l.EstGroupe() ? std::string() : l.Modele; break;
        case CAS_Telephone: texte = l.EstGroupe() ? std::string() : l.Telephone; break;
        case CAS_Etat: texte = l.EstGroupe() ? std::string() : l.Etat; break;
        case CAS_Nombre: texte = l.EstGroupe() ? std::to_string(l.Nombre) : std::string(); break;
        case CAS_Cout: texte = Cout(l.Cout); break;
      }
      auto* item = new QTableWidgetItem(Q(texte));
      item->setData(Qt::UserRole, l.NumeroSMS);
      if (colonnes[k] == CAS_Nombre || colonnes[k] == CAS_Cout) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (colonnes[k] == CAS_Modele && !l.EstGroupe()) item->setToolTip(Q(TSMSEnvoye::Texte(l.NumeroSMS)));
      if (!l.EstGroupe()) item->setToolTip(item->toolTip().isEmpty()
                                               ? Q(Format(EcrListeArchiveSMSEnvoyeA.Texte(), {l.Destinataire}))
                                               : item->toolTip());
      Qt::ItemFlags drapeaux = Qt::ItemIsEnabled;
      if (!l.EstGroupe()) drapeaux |= Qt::ItemIsSelectable;
      item->setFlags(drapeaux);
      if (l.EstGroupe()) {
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
        if (arbre) {
          item->setBackground(couleurs[l.Niveau - 1]);
          if (l.Niveau == 1) item->setForeground(Qt::white);
        }
      }
      table_->setItem(r, int(k), item);
    }
  }
  table_->resizeColumnsToContents();
  for (size_t k = 0; k < colonnes.size(); ++k) {
    if (colonnes[k] == CAS_Classe) table_->setColumnWidth(int(k), 150);
    if (colonnes[k] == CAS_Destinataire) table_->setColumnWidth(int(k), 250);
    if (colonnes[k] == CAS_Modele || colonnes[k] == CAS_Telephone) table_->setColumnWidth(int(k), 120);
  }
  for (size_t i = 0; i < niveaux_.size(); ++i) {
    const int32_t niveau = genre_ == 0 && i >= 2 ? int32_t(i) + 1 : int32_t(i);
    niveaux_[i]->setChecked(niveau == infos_.Niveau());
  }
  for (int32_t p = 1; p <= infos_.NombreLignes(); ++p)
    if (std::find(infos_.Selection.begin(), infos_.Selection.end(), infos_.Ligne(p)->NumeroSMS) !=
            infos_.Selection.end() &&
        !infos_.Ligne(p)->EstGroupe())
      table_->selectRow(p - 1);
  remplissage_ = false;
  supprimer_->setEnabled(ModeConnexion() != MC_Consultation && !infos_.Selection.empty());
}

void TFicheListeArchiveSMS::SelectionChangee() {
  if (remplissage_) return;
  std::vector<int32_t> positions;
  for (const QModelIndex& i : table_->selectionModel()->selectedRows()) positions.push_back(i.row() + 1);
  infos_.LireSelection(positions);
  supprimer_->setEnabled(ModeConnexion() != MC_Consultation && !infos_.Selection.empty());
}

void TFicheListeArchiveSMS::ChoisirNiveau(int32_t bouton) {
  const int32_t niveau = genre_ == 0 && bouton >= 2 ? bouton + 1 : bouton;
  if (niveau != infos_.Niveau()) {
    if (niveau >= 1 && niveau <= 3) infos_.Selection.clear();
    infos_.DefinirNiveau(niveau);
    NoterNiveauArchive(genre_, niveau);
  }
  Remplir();
}

void TFicheListeArchiveSMS::Trier(int32_t colonne) {
  // Sorting applies to the flat list only.
  if (infos_.Niveau() != 0) return;
  infos_.DefinirTri(colonne);
  NoterTriArchive(genre_, colonne);
  Remplir();
}

bool TFicheListeArchiveSMS::Supprimer() {
  if (ModeConnexion() == MC_Consultation) return false;
  if (!infos_.SupprimerSelection()) return false;
  Actualiser(false);
  return true;
}

bool TFicheListeArchiveSMS::MettreAJourEtats() {
  if (!MettreAJourEtatsSMSEnvoyes()) return false;
  Actualiser(true);
  AfficherBoiteDeDialogue(true, EcrListeArchiveSMSMajEffectuee.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                          GB_Information);
  return true;
}

void InstallerEcransArchiveSMS() {
  // The recipients are the students' in the students' tab, the teachers' elsewhere.
  EnregistrerCadre("TFicheListeArchiveSMS", [](QWidget* parent, TAffichage& affichage) -> QWidget* {
    const TOnglet* onglet = affichage.Onglet();
    return new TFicheListeArchiveSMS(parent, onglet && onglet->Nom() == "ETUDIANTS" ? 1 : 0);
  });
}

}  // namespace vt
