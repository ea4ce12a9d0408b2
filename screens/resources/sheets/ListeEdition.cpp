#include "screens/resources/sheets/ListeEdition.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/commun/TableEntite.h"
#include "data/lieux/SupLieu.h"
#include "data/lieux/SupModaliteAdmission.h"
#include "data/lieux/SupPays.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/LoginCrypte.h"
#include "screens/resources/rules/ListesEdition.h"
#include "screens/selection/ControleNomme.h"
#include "services/traitements/TraitementsVT_Lieu.h"
#include "services/traitements/TraitementsVT_ModaliteAdmission.h"
#include "services/traitements/TraitementsVT_Pays.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/PlacementEcran.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

using GL = TGenreListeEdition;

void* TableDe(GL genre) {
  switch (genre) {
    case GL::Lieux: return XiLieu;
    case GL::Pays: return XiPays;
    case GL::Modalites: return XiModaliteAdmission;
  }
  return nullptr;
}

int32_t IndexDe(GL genre) {
  switch (genre) {
    case GL::Lieux: return IndexLieuLibelle;
    case GL::Pays: return IndexPaysNom;
    case GL::Modalites: return IndexModaliteAdmissionLibelle;
  }
  return 1;
}

// Character width of the lists' font: 9 pixels at every display size.
constexpr int32_t LargeurCaractereListe = 9;

std::vector<int32_t> LargeursColonnes(GL genre) {
  const int32_t fleche = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  switch (genre) {
    case GL::Lieux: return {fleche + 30 * LargeurCaractereListe};
    case GL::Pays: return {50, 200, 200};
    case GL::Modalites: return {fleche + 60 * LargeurCaractereListe};
  }
  return {};
}

void InformerListeEdition(const std::string& texte, const std::string& titre = {}) {
  QApplication::beep();
  AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, BD_OK, GB_Information);
}

std::string TexteLigne(GL genre, uint32_t n, int32_t colonne) {
  switch (genre) {
    case GL::Lieux: {
      TypeChaineCourte30 libelle;
      LibelleLieu(n, libelle);
      return libelle.Texte();
    }
    case GL::Modalites: {
      std::string texte;
      LibelleModaliteAdmission(n, texte);
      return texte;
    }
    case GL::Pays: {
      std::string texte;
      if (colonne == 0) CodePays(n, texte);
      else if (colonne == 1) NomPays(n, texte);
      else NationalitePays(n, texte);
      return texte;
    }
  }
  return {};
}

}  // namespace

TFicheListeEdition::TFicheListeEdition(GL genre, const QString& titre, QWidget* parent)
    : TQLSkinFormArrondie(parent, titre, ServicesApplicationToolkit().GetSkinData(1)), genre_(genre) {
  PreparerFicheDialogue(*this, "FicheListeEdition");
  auto* colonne = new QVBoxLayout(Client());
  colonne->setContentsMargins(0, 0, 0, 0);
  liste_ = Nomme(new QTableWidget(Client()), "ListeEdition");
  const std::vector<int32_t> largeurs = LargeursColonnes(genre);
  liste_->setColumnCount(int(largeurs.size()));
  for (size_t c = 0; c < largeurs.size(); ++c) liste_->setColumnWidth(int(c), largeurs[c]);
  liste_->verticalHeader()->setVisible(false);
  liste_->verticalHeader()->setDefaultSectionSize(19);
  liste_->horizontalHeader()->setVisible(genre == GL::Pays);
  if (genre == GL::Pays)
    liste_->setHorizontalHeaderLabels(
        {Q(SupConstCode), Q(SupAffInfosEleveIdentPays), Q(SupAffInfosEleveIdentNationalite)});
  liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  colonne->addWidget(liste_, 1);
  colonne->addLayout(LigneBoutonsSkinnes(Client(), {{quitter_, Q(EcrLstEditionFermer)}, {valider_, Q(EcrLstEditionValider)}},
                                         QSize(75, 25)));
  connect(quitter_, &QAbstractButton::clicked, this, [this] { done(2); });
  connect(valider_, &QAbstractButton::clicked, this, [this] { done(1); });
  connect(liste_, &QTableWidget::cellClicked, this, [this](int l, int c) { EditerCellule(l, c); });
  auto* suppression = new QShortcut(QKeySequence::Delete, liste_);
  suppression->setContext(Qt::WidgetShortcut);
  connect(suppression, &QShortcut::activated, this, [this] { SupprimerSelection(); });
  Remplir();
  Ajuster();
}

void TFicheListeEdition::Remplir() {
  lignes_.clear();
  if (void* xi = TableDe(genre_)) {
    TPositionXi position(xi);
    const uint32_t tous = XiNombre(xi);
    for (uint32_t rang = 1; rang <= tous; ++rang)
      if (const uint32_t n = XiArticleDeRang(xi, rang, IndexDe(genre_))) lignes_.push_back(n);
  }
  liste_->clearContents();
  liste_->setRowCount(int(lignes_.size()) + 1);
  // The creation row: the texts of the keys, and, for a country being made,
  // the code and name typed so far.
  const bool pays = genre_ == GL::Pays;
  auto* nouveau = new QTableWidgetItem(
      Q(pays ? SupConstNouvelleListe : SupConstNouveauListe));
  QFont italique = nouveau->font();
  italique.setItalic(true);
  nouveau->setFont(italique);
  nouveau->setToolTip(Q(genre_ == GL::Lieux     ? EcrLstEditionNouveau
                        : genre_ == GL::Pays    ? EcrLstEditionNouvelleNationalite
                                                : EcrLstEditionNouvelleAdmission));
  liste_->setItem(0, 0, nouveau);
  for (size_t i = 0; i < lignes_.size(); ++i)
    for (int c = 0; c < liste_->columnCount(); ++c)
      liste_->setItem(int(i) + 1, c, new QTableWidgetItem(Q(TexteLigne(genre_, lignes_[i], c))));
}

void TFicheListeEdition::Ajuster() {
  TMesuresListeEdition m;
  m.hauteurLigne = liste_->verticalHeader()->defaultSectionSize();
  m.legende = 0;  // the skinned title band is part of the client frame here
  m.cadreVertical = m.cadreHorizontal = liste_->frameWidth();
  m.largeurBarre = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int32_t lignesFixes = genre_ == GL::Pays ? 2 : 1;
  const TGeometrieListeEdition g =
      GeometrieListeEdition(int32_t(lignes_.size()) + lignesFixes, LargeursColonnes(genre_), m);
  liste_->setVerticalScrollBarPolicy(g.barreVerticale ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  liste_->setFixedSize(g.largeurListe, g.hauteurListe);
  SetClientSize(g.largeurFenetre, g.hauteurListe + m.hauteurBoutons + 10);
}

void TFicheListeEdition::Placer(const QPoint& coin) { move(CoinSurEcran(coin, size())); }

int32_t TFicheListeEdition::LigneDe(uint32_t numero) const {
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i] == numero) return int32_t(i) + 1;
  return -1;
}

uint32_t TFicheListeEdition::EntreeDeLigne(int32_t ligne) const {
  return ligne >= 1 && size_t(ligne) <= lignes_.size() ? lignes_[size_t(ligne - 1)] : 0;
}

void TFicheListeEdition::Selectionner(uint32_t numero) {
  const int32_t l = LigneDe(numero);
  if (l < 0) return;
  liste_->selectRow(l);
  liste_->scrollToItem(liste_->item(l, 0));
}

bool TFicheListeEdition::SaisirCellule(int32_t ligne, int32_t colonne, QString& texte, int32_t longueur,
                                       bool* normal) {
  const QRect rect = liste_->visualRect(liste_->model()->index(ligne, colonne));
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  const bool garde = SaisirTexteDansListe(liste_->viewport(), rect, texte, touche, {}, 0, longueur);
  if (normal) *normal = garde && touche != TypeToucheDeValidation::tvAucune;
  return garde;
}

void TFicheListeEdition::EditerCellule(int32_t ligne, int32_t colonne) {
  if (ligne < 0 || ligne > int32_t(lignes_.size())) return;
  if (genre_ == GL::Pays)
    EditerPays(ligne, colonne);
  else
    EditerLieuOuModalite(ligne);
  Ajuster();
}

void TFicheListeEdition::EditerLieuOuModalite(int32_t ligne) {
  const bool lieu = genre_ == GL::Lieux;
  void* xi = TableDe(genre_);
  if (!xi) return;
  TPositionXi position(xi);
  const uint32_t entree = EntreeDeLigne(ligne);
  QString texte = entree ? Q(TexteLigne(genre_, entree, 0)) : QString();
  if (!SaisirCellule(ligne, 0, texte, lieu ? 30 : 60)) return;
  // Places are trimmed; a modality is kept as typed.
  const std::string valeur = lieu ? SansBlancsAutour(texte.toStdString()) : texte.toStdString();
  if (entree) {
    // The row keeps its place until the list is opened again.
    if (lieu ? ModifierLibelleLieu(entree, valeur) : ModifierLibelleModaliteAdmission(entree, valeur))
      liste_->item(ligne, 0)->setText(Q(TexteLigne(genre_, entree, 0)));
    return;
  }
  if (!(lieu ? CreerLieu(valeur, 0) : CreerModaliteAdmission(valeur))) {
    InformerListeEdition(SupConstNomDejaDansListe.Texte());
    return;
  }
  const uint32_t cree = XiArticleCourant(xi);
  SignalerModificationBase();
  Remplir();
  // The new entry chosen, as validating now would take it.
  Selectionner(cree);
}

void TFicheListeEdition::EditerPays(int32_t ligne, int32_t colonne) {
  if (!XiPays) return;
  TPositionXi position(XiPays);
  const uint32_t entree = EntreeDeLigne(ligne);
  const int32_t longueurs[3] = {3, 30, 30};
  if (entree) {
    QString texte = Q(TexteLigne(genre_, entree, colonne));
    if (!SaisirCellule(ligne, colonne, texte, longueurs[colonne])) return;
    const std::string valeur = texte.toStdString();
    if (colonne == 0) {
      ModifierCodePays(entree, valeur);
    } else if (colonne == 1) {
      ModifierNomPays(entree, valeur);
    } else if (entree == NumeroPaysParDefaut()) {
      InformerListeEdition(EcrLstSelectionRefPaysParDefaut.Texte() + "\r\n" +
                           EcrLstSelectionModificationImpossible.Texte());
      return;
    } else if (!ModifierNationalitePays(entree, valeur)) {
      InformerListeEdition(SupConstNomDejaDansListe.Texte());
      return;
    } else {
      SignalerModificationBase();
    }
    for (int c = 0; c < 3; ++c) liste_->item(ligne, c)->setText(Q(TexteLigne(genre_, entree, c)));
    return;
  }
  // A new country, column by column: the code, then the name, then the
  // nationality, which creates it. Escape or leaving the field stops.
  bool normal = false;
  QString code, nom, nationalite;
  if (!SaisirCellule(0, 0, code, 3, &normal) || !normal) return;
  codeEnCours_ = code.toStdString().substr(0, 3);
  liste_->item(0, 0)->setText(Q(codeEnCours_));
  // The code typed so far sits at the right of its cell, the name that
  // follows at the left, so that the two read as one line being made.
  liste_->item(0, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (!SaisirCellule(0, 1, nom, 30, &normal) || !normal) {
    Remplir();
    return;
  }
  nomEnCours_ = nom.toStdString();
  liste_->setItem(0, 1, new QTableWidgetItem(Q(nomEnCours_)));
  if (!SaisirCellule(0, 2, nationalite, 30)) {
    Remplir();
    return;
  }
  if (!CreerPays(nomEnCours_, nationalite.toStdString(), codeEnCours_)) {
    Remplir();
    InformerListeEdition(SupConstNomDejaDansListe.Texte());
    return;
  }
  const uint32_t cree = XiArticleCourant(XiPays);
  SignalerModificationBase();
  Remplir();
  Selectionner(cree);
}

bool TFicheListeEdition::SupprimerSelection() {
  const QList<QTableWidgetSelectionRange> plages = liste_->selectedRanges();
  if (plages.isEmpty()) return false;
  const uint32_t entree = EntreeDeLigne(plages.first().topRow());
  void* xi = TableDe(genre_);
  if (!entree || !xi) return false;
  TPositionXi position(xi);
  if (!XiLire(xi, entree)) return false;
  const bool utilise = genre_ == GL::Lieux  ? LieuCourantUtilise()
                       : genre_ == GL::Pays ? PaysCourantUtilise()
                                            : ModaliteAdmissionCouranteUtilisee();
  if (utilise) {
    const TChaineRessource& refus = genre_ == GL::Lieux  ? EcrLstSelectionSuppressionImpossible4
                                    : genre_ == GL::Pays ? EcrLstSelectionSuppressionImpossible2
                                                         : EcrLstSelectionSuppressionImpossible5;
    AfficherBoiteDeDialogue(true, refus.Texte(), EcrLstSelectionSuppressionImpossible3.Texte(), false, 0, 0, 0,
                            nullptr, BD_OK, GB_Information);
    return false;
  }
  const TChaineRessource& question = genre_ == GL::Lieux  ? SupAffInfosEleveIdentLieuConfirmerSuppressionLieu
                                     : genre_ == GL::Pays ? EcrLstSelectionSupprimerPays
                                                          : SupAffInfosEleveIdentLieuConfirmerSuppressionModaliteAdmission;
  if (AfficherBoiteDeDialogue(true, question.Texte(), std::string(), false, 0, 0, 0, nullptr,
                              BD_Oui | BD_Non | BD_DefautRefus, GB_Confirmation) != BD_ReponseOui)
    return false;
  const bool fait = genre_ == GL::Lieux  ? SupprimerLieu(entree)
                    : genre_ == GL::Pays ? SupprimerPays(entree)
                                         : SupprimerModaliteAdmission(entree);
  if (!fait) return false;
  SignalerModificationBase();
  Remplir();
  if (genre_ != GL::Modalites) liste_->clearSelection();
  Ajuster();
  return true;
}

uint32_t TFicheListeEdition::ChoisirSelection() {
  const QList<QTableWidgetSelectionRange> plages = liste_->selectedRanges();
  if (plages.isEmpty()) return 0;
  const uint32_t entree = EntreeDeLigne(plages.first().topRow());
  void* xi = TableDe(genre_);
  return entree && xi && XiLire(xi, entree) ? entree : 0;
}

int32_t OuvrirListeEdition(GL genre, const QString& titre, const QPoint& coin) {
  TFicheListeEdition fiche(genre, titre);
  fiche.Placer(coin);
  const int32_t resultat = fiche.exec();
  if (resultat != 1) return 2;
  return fiche.ChoisirSelection() ? 1 : 2;
}

bool EditerListeLieux(const QPoint& coin) { return OuvrirListeEdition(GL::Lieux, Q(EcrLstEditionLieux), coin) == 1; }
bool EditerListeVilles(const QPoint& coin) {
  return OuvrirListeEdition(GL::Lieux, Q(EcrLstEditionVilles), coin) == 1;
}
bool EditerListeNationalites(const QPoint& coin) {
  return OuvrirListeEdition(GL::Pays, Q(EcrLstEditionNationalites), coin) == 1;
}
bool EditerListeModalitesAdmission(const QPoint& coin) {
  return OuvrirListeEdition(GL::Modalites, Q(EcrLstEditionModaliteAdmission), coin) == 1;
}

}  // namespace vt
