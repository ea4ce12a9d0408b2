#include "exchange/import/ApercuImport.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>

#include "exchange/catalogue/CatalogueImportExport.h"

namespace vt {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int32_t ChampMotDePasse = 28;
constexpr int32_t MargeTexte = 5, HauteurLigne = 18;
const QColor FondNonImporte(0xE8, 0xE8, 0xE8);

QFont Gras(QFont f) {
  f.setBold(true);
  return f;
}

}  // namespace

inline const TChaineRessource SupConstVide2{"SupConst<vide>2", "<vide>"};

// ---- The hint ----

TBulleErreurImport::TBulleErreurImport(QWidget* parent) : QWidget(parent, Qt::ToolTip) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setObjectName("BulleErreurImport");
  setPalette(QPalette(QColor(0xFF, 0xFF, 0xE1)));
  setAutoFillBackground(true);
}

void TBulleErreurImport::DefinirTexte(const QString& texte) {
  qsizetype n = texte.indexOf(QLatin1String("\r\n"));
  qsizetype saut = 2;
  if (n < 0) {
    n = texte.indexOf('\n');
    saut = 1;
  }
  titre_ = n < 0 ? texte : texte.left(n);
  corps_ = n < 0 ? QString() : texte.mid(n + saut);
  resize(TailleTexte(LargeurMax));
  update();
}

QSize TBulleErreurImport::TailleTexte(int32_t largeurMax) const {
  const QRect limite(0, 0, largeurMax, 10000);
  const QRect t = QFontMetrics(Gras(font())).boundingRect(limite, Qt::TextWordWrap, titre_);
  const QRect c = corps_.isEmpty() ? QRect() : QFontMetrics(font()).boundingRect(limite, Qt::TextWordWrap, corps_);
  return {std::max(t.width(), c.width()) + 6, t.height() + c.height() + 4};
}

void TBulleErreurImport::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QColor(Qt::black));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.setFont(Gras(font()));
  p.drawText(rect().adjusted(2, 2, 0, 0), Qt::TextWordWrap, titre_);
  if (corps_.isEmpty()) return;
  const int32_t hauteurTitre =
      QFontMetrics(Gras(font())).boundingRect(QRect(0, 0, LargeurMax, 10000), Qt::TextWordWrap, titre_).height();
  p.setFont(font());
  p.drawText(rect().adjusted(2, 2 + hauteurTitre, 0, 0), Qt::TextWordWrap, corps_);
}

// ---- The model ----

void TModeleApercuImport::Definir(const TCellulesImport* cellules, int32_t lignes, int32_t colonnes,
                                  TChampDePosition champ) {
  beginResetModel();
  cellules_ = cellules;
  lignes_ = std::max(0, lignes);
  // The engine's bound: a hostile line of separators adds no more columns.
  colonnes_ = std::clamp(colonnes, 0, int32_t(TKvdFichierImportExport::NbColonnesMax));
  champ_ = std::move(champ);
  endResetModel();
}

bool TModeleApercuImport::ColonneImportee(int32_t colonne) const { return champ_ && champ_(colonne + 1); }

bool TModeleApercuImport::ColonneMasquee(int32_t colonne) const {
  const TChampImportExport* c = champ_ ? champ_(colonne + 1) : nullptr;
  if (!c || c->Identifiant != ChampMotDePasse) return false;
  const auto* donnee = dynamic_cast<const TDonneeImportExport*>(c->Conteneur);
  // The automatic import's teachers hide it the same way.
  return donnee && (donnee->Type == DIE_Professeurs || donnee->Type == DIE_ProfesseursAuto);
}

TEntreeJournalImport TModeleApercuImport::Cellule(int32_t ligne, int32_t colonne) const {
  if (cellules_)
    if (auto c = cellules_->Chercher(uint32_t(ligne + 1), uint32_t(colonne + 1))) return *c;
  TEntreeJournalImport vide;
  vide.Ligne = uint32_t(ligne + 1);
  vide.Colonne = uint32_t(colonne + 1);
  vide.Genre = ColonneImportee(colonne) ? 0 : 1;
  return vide;
}

QString TModeleApercuImport::Titre(int32_t colonne) const {
  const TChampImportExport* c = champ_ ? champ_(colonne + 1) : nullptr;
  return c ? Q(Libelle(c, 2, GIE_Import)) : Q(VclImportExportChampIgnore.Texte());
}

QString TModeleApercuImport::Bulle(int32_t ligne, int32_t colonne) const {
  const TEntreeJournalImport c = Cellule(ligne, colonne);
  if (c.Genre == 1 || !(c.Corrige || c.Ignore)) return {};
  QString texte = Q(c.Message);
  // A password's hint says why the value was changed, never the value.
  if (ColonneMasquee(colonne) && !c.Ignore) {
    const qsizetype n = texte.indexOf(QLatin1String("\r\n"));
    texte = n < 0 ? texte : texte.left(n);
  }
  return texte;
}

QVariant TModeleApercuImport::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const TEntreeJournalImport c = Cellule(index.row(), index.column());
  const bool nonImporte = c.Genre == 1;
  switch (role) {
    case Qt::DisplayRole: {
      if (c.Corrige && c.Source.empty()) return Q(SupConstVide2.Texte());
      if (ColonneMasquee(index.column()) && !c.Source.empty())
        return QString(int(NombreCaracteres(c.Source)), QChar('*'));
      return Q(c.Source);
    }
    case Qt::BackgroundRole: return nonImporte ? QColor(FondNonImporte) : QColor(Qt::white);
    case Qt::ForegroundRole:
      return c.Ignore || (c.Corrige && !nonImporte) ? QColor(Qt::red) : QColor(Qt::black);
    case Qt::FontRole: {
      QFont f;
      if (c.Ignore) f.setBold(true);
      else if (c.Corrige && !nonImporte) f.setItalic(true);
      return f;
    }
    default: return {};
  }
}

QVariant TModeleApercuImport::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
  if (role == Qt::DisplayRole) return Titre(section);
  if (role == Qt::FontRole) return Gras(QFont());
  return {};
}

// ---- The grid ----

TGrilleApercuImport::TGrilleApercuImport(QWidget* parent)
    : QTableView(parent), modele_(new TModeleApercuImport(this)), bulle_(new TBulleErreurImport(this)) {
  setObjectName("AffListe");
  setModel(modele_);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setMouseTracking(true);
  verticalHeader()->setDefaultSectionSize(HauteurLigne);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(false);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { redimensionne_ = true; });
  connect(horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int) { redimensionne_ = false; });
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
    // The release that ends a resize is no choice of a field.
    if (redimensionne_) {
      redimensionne_ = false;
      return;
    }
    emit TitreClique(section + 1);
  });
}

void TGrilleApercuImport::Definir(const TCellulesImport* cellules, int32_t lignes, int32_t colonnes,
                                  TModeleApercuImport::TChampDePosition champ) {
  bulle_->hide();
  derniereCellule_ = {-1, -1};
  modele_->Definir(cellules, lignes, colonnes, std::move(champ));
  const QFontMetrics titre(Gras(font()));
  // The header's text, and room for the menu's mark.
  for (int32_t c = 0; c < modele_->columnCount(); ++c)
    setColumnWidth(c, titre.horizontalAdvance(modele_->Titre(c)) + 50);
  redimensionne_ = false;
}

QPoint TGrilleApercuImport::SousLeTitre(int32_t colonne) const {
  const int32_t x = columnViewportPosition(colonne - 1);
  return viewport()->mapToGlobal(QPoint(std::max(0, x), 0));
}

void TGrilleApercuImport::MontrerBulle(const QPoint& point) {
  const QModelIndex index = indexAt(point);
  if (!index.isValid()) {
    bulle_->hide();
    derniereCellule_ = {-1, -1};
    return;
  }
  const QPoint cellule(index.column(), index.row());
  if (cellule == derniereCellule_ && bulle_->isVisible()) return;
  const QString texte = modele_->Bulle(index.row(), index.column());
  if (texte.isEmpty()) {
    bulle_->hide();
    derniereCellule_ = {-1, -1};
    return;
  }
  derniereCellule_ = cellule;
  bulle_->DefinirTexte(texte);
  const QRect r = visualRect(index);
  bulle_->move(viewport()->mapToGlobal(r.bottomLeft() + QPoint(8, 4)));
  bulle_->show();
}

bool TGrilleApercuImport::viewportEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::ToolTip:
      MontrerBulle(static_cast<QHelpEvent*>(e)->pos());
      return true;
    case QEvent::Leave:
      bulle_->hide();
      derniereCellule_ = {-1, -1};
      break;
    default: break;
  }
  return QTableView::viewportEvent(e);
}

// ---- The column menu ----

TMenuChoixColonne::TMenuChoixColonne(TListeDonneesImportExport& liste, QWidget* parent) : QMenu(parent), liste_(liste) {
  setObjectName("PopupChoixColonne");
  QAction* ignore = addAction(Q(SupImportExportChampIgnore.Texte()));
  ignore->setObjectName("CmpChampNonImporte");
  ignore->setData(0);
  addSeparator();
  for (const auto& [libelle, donnee] : liste.RemplirChoixDonnees(GIE_Import)) {
    // Every field, offered or not: what the base offers may change.
    donnee->ParcourirGenre(GIE_Import, true, true, true, [&, d = donnee](TChampImportExport& champ) {
      QAction* a = addAction(Q(Libelle(&champ, 2, GIE_Import)));
      a->setData(d->Type * 256 + champ.Identifiant);
      a->setVisible(false);
      return false;
    });
  }
  connect(this, &QMenu::triggered, this, [this](QAction* a) { emit ChampChoisi(a->data().toInt()); });
}

void TMenuChoixColonne::MontrerDonnee(int32_t type) {
  for (QAction* a : actions()) {
    const int32_t numero = a->data().toInt();
    if (a->isSeparator() || numero == 0) continue;
    // A field the base does not offer (no sites, no apprenticeship centre,
    // a password without the administrator's right) is not offered either.
    TDonneeImportExport* donnee = numero / 256 == type ? liste_.ChercherDonnee(type) : nullptr;
    TChampImportExport* champ = donnee ? donnee->ChercherChampParIdentifiant(numero % 256) : nullptr;
    a->setVisible(champ && champ->Disponible[GIE_Import]);
  }
}

QAction* TMenuChoixColonne::Action(int32_t numero) const {
  for (QAction* a : actions())
    if (!a->isSeparator() && a->data().toInt() == numero) return a;
  return nullptr;
}

}  // namespace vt
