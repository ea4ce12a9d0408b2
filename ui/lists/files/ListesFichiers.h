#pragma once
// The skinned file choice of the internal windows: a folder tree over the
// skinned tree, opened branch by branch from the desktop, the home folder and
// the file system's root, and a skinned list of the files of the tree's
// current folder that match a mask, sorted by name, several chosen at once.

#include <QStringList>
#include <string>
#include <vector>

#include "ui/lists/multi/ArbreSkinne.h"
#include "ui/lists/skin/ListeSkinnee.h"

class QFileSystemWatcher;

namespace vt {

class TQLbsSkinDirTreeView : public TQLSkinTreeControl {
  Q_OBJECT
 public:
  explicit TQLbsSkinDirTreeView(QWidget* parent = nullptr);

  // The folder of the current node; empty when none is current.
  QString Dossier() const;
  // Opens the branches down to a folder and makes it current (the branch of
  // a hidden folder is added for it); false for a path that is no folder.
  bool ChoisirDossier(const QString& dossier);
  // The node of a folder the tree shows already, or null.
  QTreeWidgetItem* Noeud(const QString& dossier) const;
  static QString DossierDuNoeud(const QTreeWidgetItem* noeud);

 signals:
  void DossierChange(const QString& dossier);

 private:
  QTreeWidgetItem* AjouterDossier(QTreeWidgetItem* parent, const QString& texte, const QString& chemin);
  // A node's sub-folders, read once: a branch shows its expand button only
  // once its children are known, so a branch that opens reads one level
  // further.
  void Remplir(QTreeWidgetItem* noeud);
  QTreeWidgetItem* Enfant(QTreeWidgetItem* noeud, const QString& chemin) const;
};

class TQLbsSkinFileListView : public TQLSkinListe {
  Q_OBJECT
 public:
  explicit TQLbsSkinFileListView(QWidget* parent = nullptr);

  // The names shown, as Qt's wildcards compared without regard to case;
  // empty: every file.
  void SetMasque(const QStringList& masque);
  // The files of a folder; the selection is emptied. The list reads the
  // folder again when its files change, keeping the files chosen.
  void SetDossier(const QString& dossier);
  QString Dossier() const { return dossier_; }
  // Follows the tree's current folder.
  void Lier(TQLbsSkinDirTreeView* arbre);

  int32_t NombreFichiers() const { return int32_t(fichiers_.size()); }
  // The name shown on a data row (from 1); empty out of range.
  QString NomFichier(int32_t ligne) const;
  // The data row (from 1) of a file name, 0 when not shown.
  int32_t LigneDuFichier(const QString& nom) const;
  // The full paths of the files chosen, in the list's order.
  std::vector<std::string> FichiersSelectionnes() const;

 private:
  struct Fichier {
    QString nom;
    qint64 taille = 0;
    QString date;
  };
  void Lire(bool garderSelection);
  const Fichier* FichierDeRangee(int32_t rangee) const;

  QString dossier_;
  QStringList masque_;
  std::vector<Fichier> fichiers_;
  QFileSystemWatcher* veilleur_;
};

}  // namespace vt
