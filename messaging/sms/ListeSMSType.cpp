#include "messaging/sms/ListeSMSType.h"

#include <QApplication>
#include <QMenu>
#include <QSignalBlocker>
#include <QTableWidget>

#include "base/users/DroitsFonctionnels.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "messaging/rules/EnvoiSMS.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

inline const TChaineRessource ListeSMS_Nouveau{"SupConstNouveau1", "Nouveau"};
inline const TChaineRessource ListeSMS_Cliquez{"EcrListeSMSCliquez", "Cliquez ici pour créer un SMS type"};
inline const TChaineRessource ListeSMS_NomDejaDansLaListe{"SupConstCe_nom_est_deja_dans_la_liste",
                                                          "Ce nom est déjà dans la liste."};
inline const TChaineRessource ListeSMS_Categorie{"SupConstCategorie", "Catégorie"};

void RemplirListeSMSType(QTableWidget* liste, const TTableAffSMSType& table, bool creation) {
  const QSignalBlocker b(liste);
  liste->clearContents();
  liste->clearSpans();
  liste->setRowCount(0);
  const bool deux = liste->columnCount() > 1;
  const bool droit = DroitLettresEtSMSTypes();
  auto ajouter = [&](QTableWidgetItem* libelle, QTableWidgetItem* genre) {
    const int r = liste->rowCount();
    liste->insertRow(r);
    liste->setItem(r, 0, libelle);
    if (deux) liste->setItem(r, 1, genre);
    else delete genre;
    return r;
  };
  for (int32_t p = 1; p <= table.NombreLignesAffichees(); ++p) {
    const TAffSMSType& l = *table.LigneAffichee(p);
    auto* item = new QTableWidgetItem;
    auto* genre = new QTableWidgetItem;
    item->setData(RoleModeleSMS, l.NumeroArticle);
    genre->setData(RoleModeleSMS, l.NumeroArticle);
    if (l.LigneCumul()) {
      item->setText(Q(TTableAffSMSType::LibelleGenre(l.GenreDestinataire)));
      QFont f = item->font();
      f.setBold(true);
      item->setFont(f);
      for (QTableWidgetItem* i : {item, genre}) {
        i->setBackground(liste->palette().color(QPalette::Mid));
        i->setFlags(Qt::ItemIsEnabled);
      }
      const int r = ajouter(item, genre);
      if (deux) liste->setSpan(r, 0, 1, 2);
      continue;
    }
    item->setText(Q(l.Libelle));
    const QString bulle = Q(l.Libelle + " - " + TexteGenreSMS(l.GenreDestinataire));
    item->setToolTip(bulle);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | (droit ? Qt::ItemIsEditable : Qt::NoItemFlags));
    genre->setText(Q(TexteGenreSMS(l.GenreDestinataire)));
    genre->setToolTip(bulle);
    genre->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (p % 2) genre->setBackground(liste->palette().color(QPalette::Base));
    ajouter(item, genre);
  }
  if (creation && droit) {
    auto* item = new QTableWidgetItem(Q(ListeSMS_Nouveau));
    item->setData(RoleModeleSMS, 0u);
    item->setToolTip(Q(ListeSMS_Cliquez));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
    auto* genre = new QTableWidgetItem(QString::fromUtf8("\u2026"));
    genre->setFlags(Qt::ItemIsEnabled);
    for (QTableWidgetItem* i : {item, genre}) i->setBackground(QColor(0xF4, 0xF4, 0xE8));
    ajouter(item, genre);
  }
}

uint32_t ModeleDeLigne(const QTableWidget* liste, int ligne) {
  const QTableWidgetItem* it = liste->item(ligne, 0);
  return it ? it->data(RoleModeleSMS).toUInt() : 0;
}

uint32_t ModeleSelectionne(const QTableWidget* liste) {
  for (const QModelIndex& i : liste->selectionModel()->selectedRows())
    if (const uint32_t n = ModeleDeLigne(liste, i.row())) return n;
  return 0;
}

void SelectionnerModele(QTableWidget* liste, const TTableAffSMSType& table, uint32_t modele) {
  const QSignalBlocker b(liste);
  liste->clearSelection();
  if (const int32_t p = table.PositionDe(modele)) {
    liste->selectRow(p - 1);
    liste->scrollToItem(liste->item(p - 1, 0));
  }
}

uint32_t ModifierLibelleSMSType(QWidget* parent, QTableWidget* liste, const TTableAffSMSType& table, int ligne,
                                std::string texte) {
  const QTableWidgetItem* item = liste->item(ligne, 0);
  if (!item || !DroitLettresEtSMSTypes()) return 0;
  const uint32_t modele = item->data(RoleModeleSMS).toUInt();
  while (!texte.empty() && texte.back() == ' ') texte.pop_back();
  if (texte.empty()) return 0;
  uint32_t resultat = 0;
  if (modele) {
    if (texte == TSMSType::Libelle(modele)) return 0;
    if (TSMSType::ModifierLibelle(modele, texte)) resultat = modele;
  } else {
    if (texte == ListeSMS_Nouveau.Texte()) return 0;
    int32_t genre = -1;
    const std::set<int32_t>& genres = table.Genres();
    if (genres.size() == 1) {
      genre = *genres.begin();
    } else {
      // Several kinds shown: the planner picks the new model's.
      QMenu menu(parent);
      menu.setTitle(Q(ListeSMS_Categorie));
      for (int32_t g : genres) menu.addAction(Q(TexteGenreSMS(g)))->setData(g);
      const QRect r = liste->visualItemRect(item);
      if (QAction* a = menu.exec(liste->viewport()->mapToGlobal(r.bottomLeft()))) genre = a->data().toInt();
    }
    if (genre < 0) return 0;
    uint32_t cree = 0;
    if (TSMSType::Creer(genre, 0, texte, cree)) {
      if (!TSMSType::GroupeAvecDefaut(genre, 0)) TSMSType::ModifierEstDefaut(cree, true);
      resultat = cree;
    }
  }
  if (!resultat) {
    QApplication::beep();
    AfficherBoiteDeDialogue(true, ListeSMS_NomDejaDansLaListe.Texte(), "", false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
  }
  return resultat;
}

}  // namespace vt
