/*
 * Two halves of a file chooser meet through one signal. The tree keeps each folder's cleaned path
 * on its node and reads sub-folders one level ahead of what is open; when the current node
 * changes, it emits DossierChange. Once joined to a tree by Lier, the list passes that path to
 * SetDossier, which moves the folder watcher and calls Lire. Lire rebuilds the sorted vector that
 * drawing, name lookups and the selection all index by row. Paths are compared as plain text, so
 * both sides depend on the same cleaning.
 */
#include "ui/lists/files/ListesFichiers.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

#include "foundation/text/Textes.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/SaisieDate.h"

namespace vt {

VT_TEXTE(ListesFichiers_Bureau, "Bureau")
VT_TEXTE(ListesFichiers_DossierPersonnel, "Dossier personnel")
VT_TEXTE(ListesFichiers_Nom, "Nom")
VT_TEXTE(ListesFichiers_Taille, "Taille")
VT_TEXTE(ListesFichiers_Date, "Modifié le")

namespace {

// Both roles sit on column 0 of a node: the first holds its cleaned path, the second turns true
// once its sub-folders have been read.
constexpr int RoleCheminDossier = Qt::UserRole + 1;
constexpr int RoleDossierLu = Qt::UserRole + 2;

QString TexteFichiers(const TChaineRessource& texte) { return QString::fromStdString(texte.Texte()); }

// Gives one spelling per path, since nodes are matched by string: "/home/a/../b/" becomes
// "/home/b". Symbolic links are not resolved, so a link and its target stay two different folders.
QString CheminPropre(const QString& dossier) { return QDir::cleanPath(QFileInfo(dossier).absoluteFilePath()); }

// Whether a folder lies in another (or is it).
bool DansDossier(const QString& dossier, const QString& racine) {
  if (dossier == racine) return true;
  // The slash keeps "/home/ab" from counting as inside "/home/a". The root already ends with one,
  // and a second would match nothing.
  const QString prefixe = racine.endsWith('/') ? racine : racine + '/';
  return dossier.startsWith(prefixe);
}

// Names sorted as the planner reads them: case aside, then case.
bool AvantNomFichier(const QString& a, const QString& b) {
  // Names that differ only by case fall back to the exact comparison, so their order does not
  // depend on how the disk lists them.
  const int c = QString::compare(a, b, Qt::CaseInsensitive);
  return c != 0 ? c < 0 : a < b;
}

// 0 bytes give 0, 1 to 1024 give 1, and 1025 gives 2.
QString TexteTailleFichier(qint64 octets) {
  // Rounded up as file managers show them: a non-empty file is never "0 Ko".
  return LocaleProgramme().toString((octets + 1023) / 1024) + QStringLiteral(" Ko");
}

// The tree's column fitted to its nodes once, when the branches being read
// are, not at each node: the root's branches, a thousand folders under the
// temporary folder, took seconds. Nested, the outer one fits.
class TColonneFigee {
 public:
  // Reading the mode through entete_ relies on entete_ being declared before mode_, as members are
  // initialised in declaration order.
  explicit TColonneFigee(QTreeView& arbre) : entete_(*arbre.header()), mode_(entete_.sectionResizeMode(0)) {
    entete_.setSectionResizeMode(0, QHeaderView::Interactive);
  }
  // A nested instance saved Interactive, so it puts back Interactive and measures nothing; only
  // the outermost one restores the mode the tree had.
  ~TColonneFigee() { entete_.setSectionResizeMode(0, mode_); }
  TColonneFigee(const TColonneFigee&) = delete;
  TColonneFigee& operator=(const TColonneFigee&) = delete;

 private:
  QHeaderView& entete_;
  QHeaderView::ResizeMode mode_;
};

}  // namespace

// ---- The folder tree ------------------------------------------------------------------

TQLbsSkinDirTreeView::TQLbsSkinDirTreeView(QWidget* parent) : TQLSkinTreeControl(parent) {
  setObjectName("TreeView");
  RemplissageProgressif = true;
  SetAvecChoixReduction(true);
  SetAvecScrollBarHorizontal(true);
  Arbre()->setHeaderHidden(true);
  // Every row of one height: Qt lays out a thousand-folder branch without
  // measuring each node.
  Arbre()->setUniformRowHeights(true);
  const QString maison = CheminPropre(QDir::homePath());
  const QString bureau = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  // The desktop first, as the file dialogs open there; a home folder that is
  // the desktop is shown once.
  if (!bureau.isEmpty() && QFileInfo(bureau).isDir() && CheminPropre(bureau) != maison)
    AjouterDossier(nullptr, TexteFichiers(ListesFichiers_Bureau), CheminPropre(bureau));
  AjouterDossier(nullptr, TexteFichiers(ListesFichiers_DossierPersonnel), maison);
  AjouterDossier(nullptr, QDir::rootPath(), CheminPropre(QDir::rootPath()));
  // The expansion handler fills the children of the node that opens, never the node itself, so the
  // top nodes must be filled here to get an expand button.
  for (int i = 0; i < Arbre()->topLevelItemCount(); ++i) Remplir(Arbre()->topLevelItem(i));
  connect(Arbre(), &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* noeud) {
    // Held across the whole loop: each Remplir has its own, and without this one the column would
    // be fitted once per child.
    const TColonneFigee figee(*Arbre());
    for (int i = 0; i < noeud->childCount(); ++i) Remplir(noeud->child(i));
  });
  // When no node is current any more, the path sent is empty, which empties a list that follows
  // the tree.
  connect(Arbre(), &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* noeud) { emit DossierChange(DossierDuNoeud(noeud)); });
  // This emits DossierChange while nothing outside can be connected yet, so a list joined later
  // has to ask for Dossier() itself.
  Arbre()->setCurrentItem(Arbre()->topLevelItem(0));
}

QString TQLbsSkinDirTreeView::DossierDuNoeud(const QTreeWidgetItem* noeud) {
  return noeud ? noeud->data(0, RoleCheminDossier).toString() : QString();
}

QString TQLbsSkinDirTreeView::Dossier() const { return DossierDuNoeud(Arbre()->currentItem()); }

QTreeWidgetItem* TQLbsSkinDirTreeView::AjouterDossier(QTreeWidgetItem* parent, const QString& texte,
                                                      const QString& chemin) {
  QTreeWidgetItem* n = AjouterNoeudDossier(parent, texte);
  n->setData(0, RoleCheminDossier, chemin);
  n->setToolTip(0, chemin);
  return n;
}

void TQLbsSkinDirTreeView::Remplir(QTreeWidgetItem* noeud) {
  if (!noeud || noeud->data(0, RoleDossierLu).toBool()) return;
  // Marked even when the folder turns out empty or unreadable, so it is not read again. A
  // sub-folder created afterwards is therefore missing until ChoisirDossier adds it.
  noeud->setData(0, RoleDossierLu, true);
  const QString chemin = DossierDuNoeud(noeud);
  // Hidden folders stay out, as in the file dialogs.
  QStringList noms = QDir(chemin).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
  std::sort(noms.begin(), noms.end(), AvantNomFichier);
  const TColonneFigee figee(*Arbre());
  // The path is built with filePath just as ChoisirDossier builds it; Enfant finds the node only
  // if both strings are identical.
  for (const QString& nom : noms) AjouterDossier(noeud, nom, QDir(chemin).filePath(nom));
}

QTreeWidgetItem* TQLbsSkinDirTreeView::Enfant(QTreeWidgetItem* noeud, const QString& chemin) const {
  for (int i = 0; i < noeud->childCount(); ++i)
    if (DossierDuNoeud(noeud->child(i)) == chemin) return noeud->child(i);
  return nullptr;
}

QTreeWidgetItem* TQLbsSkinDirTreeView::Noeud(const QString& dossier) const {
  const QString cible = CheminPropre(dossier);
  // Walks the nodes already made, in closed branches too, and reads no folder. A folder present
  // twice, such as the desktop and its copy under the home folder, gives the first in tree order,
  // the top node.
  for (QTreeWidgetItemIterator it(Arbre()); *it; ++it)
    if (DossierDuNoeud(*it) == cible) return *it;
  return nullptr;
}

bool TQLbsSkinDirTreeView::ChoisirDossier(const QString& dossier) {
  if (!QFileInfo(dossier).isDir()) return false;
  const QString cible = CheminPropre(dossier);
  // From the deepest top node that holds it: the desktop before the home
  // folder, the home folder before the root.
  QTreeWidgetItem* noeud = nullptr;
  for (int i = 0; i < Arbre()->topLevelItemCount(); ++i) {
    QTreeWidgetItem* haut = Arbre()->topLevelItem(i);
    // The longest path that holds the target wins. For "/home/a/Bureau/x", the tops
    // "/home/a/Bureau", "/home/a" and "/" all match and the first is kept.
    if (DansDossier(cible, DossierDuNoeud(haut)) && (!noeud || DossierDuNoeud(haut).size() > DossierDuNoeud(noeud).size()))
      noeud = haut;
  }
  // No top node holds the path, for instance a folder on another drive than the root's.
  if (!noeud) return false;
  const TColonneFigee figee(*Arbre());
  // Each turn goes down one path component, and since the target lies under the node the loop ends
  // on it. From "/home/a" to "/home/a/x/y", the rest is "x/y", its first part "x", and the next
  // node "/home/a/x".
  while (DossierDuNoeud(noeud) != cible) {
    Remplir(noeud);
    const QString base = DossierDuNoeud(noeud);
    const QString reste = cible.mid(base.endsWith('/') ? base.size() : base.size() + 1);
    const QString chemin = QDir(base).filePath(reste.section('/', 0, 0));
    QTreeWidgetItem* suivant = Enfant(noeud, chemin);
    // Added after its siblings, out of the sorted order. It is done before the branch expands so
    // that the expansion handler sees the new child too.
    if (!suivant) suivant = AjouterDossier(noeud, reste.section('/', 0, 0), chemin);
    noeud->setExpanded(true);
    noeud = suivant;
  }
  // Its expand button shows at once, as on a branch opened by hand.
  Remplir(noeud);
  // The current-item signal sends DossierChange from here; if the node was current already,
  // nothing is emitted.
  Arbre()->setCurrentItem(noeud);
  Arbre()->scrollToItem(noeud);
  return true;
}

// ---- The file list --------------------------------------------------------------------

TQLbsSkinFileListView::TQLbsSkinFileListView(QWidget* parent) : TQLSkinListe(parent) {
  setObjectName("bsSkinFileListView1");
  veilleur_ = new QFileSystemWatcher(this);
  connect(veilleur_, &QFileSystemWatcher::directoryChanged, this, [this] { Lire(true); });
  TKvdStringList* l = Liste();
  l->SetDefaultRowHeight(19);
  // Leaves at least one row below the title row that is made fixed next.
  if (l->RowCount() <= 1) l->SetRowCount(2);
  l->SetFixedRows(1);
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                 TListOption::goVertLine, TListOption::goRangeSelect});
  l->SetKvdOptions(TKvdOptions{TKvdOption::AvecMultiSelec});
  LibelleSelection().SetVisible(false);
  LibelleExtraction().SetVisible(false);
  SetScrollBars(TScrollStyle::ssBoth);
  // There is no record cursor to move, as cells find their file by row number; the answer is only
  // whether the row has a file.
  SurAccederAuPremier = [this](TQLSkinListe*, TListCoord c) { return FichierDeRangee(c.Y) != nullptr; };
  SurAvancer = SurAccederAuPremier;
  // No type-ahead search: the rows are no table's.
  SurParseur = [](TQLSkinListe*, const QString&) { return 0; };
  struct Definition {
    const char* id;
    int32_t largeur;
    const TChaineRessource* titre;
    Qt::Alignment alignement;
  };
  // The cell drawing below picks its text by these ids, and any id other than "Nom" and "Taille"
  // shows the date. Change both places together.
  const Definition colonnes[] = {{"Nom", 220, &ListesFichiers_Nom, Qt::AlignLeft},
                                 {"Taille", 80, &ListesFichiers_Taille, Qt::AlignRight},
                                 {"Date", 120, &ListesFichiers_Date, Qt::AlignLeft}};
  for (const Definition& d : colonnes) {
    TypeChaineCourte30 id{};
    id.Definir(d.id);
    auto* colonne = new TInfoColonneCallbacks(id, d.largeur, 0, TexteFichiers(*d.titre));
    colonne->SurDessinerTitre = [titre = TexteFichiers(*d.titre)](TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& rect,
                                                     TListKvdDrawState) {
      if (QPainter* p = liste->Canvas()) DessinerTexteAvecMarges(*p, rect, titre, 3, 2);
    };
    // Copied, like the alignment, because the definitions vanish when the constructor ends while
    // the drawing callbacks live on.
    const QString champ = QString::fromLatin1(d.id);
    colonne->SurDessinerCellule = [this, champ, alignement = d.alignement](
                                      TKvdCustomAbstractList* liste, int32_t, int32_t rangee, const QRect& rect,
                                      TListKvdDrawState etat) {
      QPainter* p = liste->Canvas();
      const Fichier* f = FichierDeRangee(rangee);
      if (!p || !f) return;
      const bool choisi = etat.Contient(TListKvdDrawStateItem::gdSelected);
      // A window left unskinned keeps the list's own background.
      const TCouleur fond = EstSkinnee() ? TQLSkinListe::CouleurFond(liste) : liste->CouleurFondListe();
      p->fillRect(rect, VersQColor(choisi ? liste->CouleurSelection() : fond));
      p->save();
      p->setPen(choisi ? QColor(Qt::white) : QColor(Qt::black));
      const QString texte = champ == "Nom" ? f->nom : champ == "Taille" ? TexteTailleFichier(f->taille) : f->date;
      DessinerTexteAvecMarges(*p, rect, texte, 3, 3, alignement);
      p->restore();
    };
    AjouterInfoColonne(colonne);
  }
  InitialiserNombreLignes(0, 0, 0);
}

void TQLbsSkinFileListView::SetMasque(const QStringList& masque) {
  masque_ = masque;
  Lire(false);
}

void TQLbsSkinFileListView::SetDossier(const QString& dossier) {
  // The old path must be dropped before dossier_ is overwritten, or the former folder would go on
  // triggering reads.
  if (!dossier_.isEmpty()) veilleur_->removePath(dossier_);
  // A path that is no folder is still kept and returned by Dossier(); it is not watched and the
  // list shows no file.
  dossier_ = dossier.isEmpty() ? QString() : CheminPropre(dossier);
  if (!dossier_.isEmpty() && QFileInfo(dossier_).isDir()) veilleur_->addPath(dossier_);
  Lire(false);
}

void TQLbsSkinFileListView::Lier(TQLbsSkinDirTreeView* arbre) {
  connect(arbre, &TQLbsSkinDirTreeView::DossierChange, this, [this](const QString& d) { SetDossier(d); });
  // The signal only tells of later changes, so the folder already current is fetched once.
  SetDossier(arbre->Dossier());
}

void TQLbsSkinFileListView::Lire(bool garderSelection) {
  QStringList choisis;
  // Rows are remembered by name, before the vector that gives the names is cleared, because row
  // numbers shift: if "a.txt" appears, "b.txt" goes from row 1 to row 2. A file that has gone
  // finds row 0 below and is not chosen again.
  if (garderSelection)
    for (int32_t i = 1; i <= NombreSelections(); ++i) choisis << NomFichier(int32_t(LigneSelectionnee(i)));
  fichiers_.clear();
  if (!dossier_.isEmpty()) {
    QDir d(dossier_);
    d.setNameFilters(masque_);
    for (const QFileInfo& info : d.entryInfoList(QDir::Files, QDir::NoSort))
      fichiers_.push_back({info.fileName(), info.size(), LocaleProgramme().toString(info.lastModified(), QLocale::ShortFormat)});
  }
  std::sort(fichiers_.begin(), fichiers_.end(), [](const Fichier& a, const Fichier& b) { return AvantNomFichier(a.nom, b.nom); });
  ViderSelection();
  InitialiserNombreLignes(NombreFichiers(), 0, 1);
  for (const QString& nom : choisis)
    if (const int32_t ligne = LigneDuFichier(nom)) AjouterSelection(uint32_t(ligne));
  // After a renaming the row count may be the same while the texts differ, so a repaint is asked
  // for in each case.
  Liste()->viewport()->update();
}

const TQLbsSkinFileListView::Fichier* TQLbsSkinFileListView::FichierDeRangee(int32_t rangee) const {
  // With one fixed row, row 1 is index 0 and the title row gives -1, hence null. The pointer
  // returned is good only until the next Lire.
  const int32_t i = rangee - Liste()->FixedRows();
  return i >= 0 && i < NombreFichiers() ? &fichiers_[size_t(i)] : nullptr;
}

QString TQLbsSkinFileListView::NomFichier(int32_t ligne) const {
  return ligne >= 1 && ligne <= NombreFichiers() ? fichiers_[size_t(ligne - 1)].nom : QString();
}

int32_t TQLbsSkinFileListView::LigneDuFichier(const QString& nom) const {
  // The match is exact, case included, unlike the mask.
  for (size_t i = 0; i < fichiers_.size(); ++i)
    if (fichiers_[i].nom == nom) return int32_t(i + 1);
  return 0;
}

std::vector<std::string> TQLbsSkinFileListView::FichiersSelectionnes() const {
  std::vector<int32_t> lignes;
  for (int32_t i = 1; i <= NombreSelections(); ++i) lignes.push_back(int32_t(LigneSelectionnee(i)));
  // Rows may have been chosen in another order; sorting their numbers gives the paths in the order
  // shown.
  std::sort(lignes.begin(), lignes.end());
  std::vector<std::string> chemins;
  for (int32_t ligne : lignes)
    if (ligne >= 1 && ligne <= NombreFichiers())
      chemins.push_back(QDir(dossier_).filePath(fichiers_[size_t(ligne - 1)].nom).toStdString());
  return chemins;
}

}  // namespace vt
