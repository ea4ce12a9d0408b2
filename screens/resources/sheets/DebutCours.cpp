#include "screens/resources/sheets/DebutCours.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "base/temps/Jours.h"
#include "data/commun/GenresListes.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "foundation/calendar/Dates.h"
#include "screens/resources/lists/ListeClasse.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

enum ColonneDebutCours { cMatiere, cDebut, cPeriode, cFin, cDuree, cSeances, cNombre };

// The period cell: the weeks of the row, one box a week, the weeks of the
// course filled; the months' first weeks marked by a taller tick.
class TDelegueSemainesDebutCours : public QStyledItemDelegate {
 public:
  TDelegueSemainesDebutCours(QObject* parent, const TAffichageDebutCours& table) : QStyledItemDelegate(parent), table_(table) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool choisie = option.state & QStyle::State_Selected;
    p->fillRect(option.rect, choisie ? option.palette.highlight() : option.palette.base());
    if (size_t(index.row()) >= table_.Nombre()) return;
    const uint64_t semaines = table_.Ligne(size_t(index.row())).semaines;
    const QRect r = option.rect.adjusted(2, 3, -2, -3);
    const double pas = r.width() / 52.0;
    int32_t moisPrecedent = 0;
    for (int32_t s = 1; s <= 52; ++s) {
      const int x0 = r.left() + int(pas * (s - 1)), x1 = r.left() + int(pas * s);
      int32_t annee = 0, mois = 0, jour = 0;
      DecoderDate(TJourVT::DateJourSemaine(0, s, TTempsVT::PremiereDate()), annee, mois, jour);
      if (mois != moisPrecedent) {
        p->setPen(option.palette.color(QPalette::Mid));
        p->drawLine(x0, option.rect.top() + 1, x0, option.rect.bottom() - 1);
        moisPrecedent = mois;
      }
      if (semaines >> s & 1) p->fillRect(QRect(x0 + 1, r.top(), std::max(x1 - x0 - 1, 1), r.height()), QColor(0, 0, 160));
    }
  }

 private:
  const TAffichageDebutCours& table_;
};

}  // namespace

TFicheAffichageDebutCours::TFicheAffichageDebutCours(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheAffichageDebutCours");
  IAffichageListe* liste = AffichageListeCourant();
  genreListe_ = liste ? uint8_t(liste->GenreListe()) : 0;
  QFont gras = font();
  gras.setBold(true);
  titre_ = new QLabel(Q(SupConstDebutDesCours), this);
  titre_->setObjectName("TitreGeneralDebutCours");
  titre_->setFont(gras);
  titre_->setFixedHeight(24);
  titre_->setIndent(6);
  titre_->setAutoFillBackground(true);
  titre_->setBackgroundRole(QPalette::Mid);
  message_ = new QLabel(
      Q(genreListe_ == GenreListeProfesseurs ? EcrAffDebutCoursProfAucuneSelection : EcrAffDebutCoursDiplomeAucuneSelection),
      this);
  message_->setObjectName("LabelMessageAucuneSelection");
  message_->setFont(gras);
  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
  liste_ = new QTableWidget(0, cNombre, this);
  liste_->setObjectName("ListeDebutCours");
  liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
  liste_->verticalHeader()->hide();
  liste_->verticalHeader()->setDefaultSectionSize(19);
  liste_->setHorizontalHeaderLabels(QStringList{Q(genreListe_ == GenreListeProfesseurs ? SupConstClasse : SupConstMatiere2),
                                     Q(SupConstDebut), Q(SupConstPeriode2), Q(SupConstFin), Q(SupConstDuree2),
                                     Q(SupConstNbSeance)});
  liste_->setItemDelegateForColumn(cPeriode, new TDelegueSemainesDebutCours(liste_, table_));
  Actualiser(1);
}

QSize TFicheAffichageDebutCours::CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool&) {
  const int largeur = taille == TClasseTaille::Petite ? 400 : taille == TClasseTaille::Moyenne ? 700 : 1050;
  return {largeur, disponible.height()};
}

void TFicheAffichageDebutCours::Disposer(TClasseTaille, const QRect&, const QRect& zone) {
  setGeometry(zone);
  titre_->setGeometry(0, 0, zone.width(), titre_->height());
  liste_->setGeometry(0, titre_->height() + 6, zone.width(), std::max(zone.height() - titre_->height() - 6, 0));
  message_->setGeometry(0, zone.height() / 2, zone.width(), std::max(message_->sizeHint().height(), 40));
  Ajuster();
}

void TFicheAffichageDebutCours::Ajuster() {
  const TLargeursDebutCours l =
      LargeursDebutCours(liste_->width(), style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  liste_->setColumnWidth(cMatiere, l.matiere);
  liste_->setColumnWidth(cDebut, LargeursFixesDebutCours[0]);
  liste_->setColumnWidth(cPeriode, l.periode);
  liste_->setColumnWidth(cFin, LargeursFixesDebutCours[1]);
  liste_->setColumnWidth(cDuree, LargeursFixesDebutCours[2]);
  liste_->setColumnWidth(cSeances, LargeursFixesDebutCours[3]);
}

void TFicheAffichageDebutCours::Actualiser(int32_t) {
  const TInfosListe& infos = InfosListe(genreListe_);
  const uint32_t ressource = infos.Selection.size() == 1 ? ElementDeLaListe(genreListe_, infos.Selection.front()) : 0;
  TypeRessourceXi r{};
  const bool une = ressource && TRessource::Lire(ressource, r);
  table_.Vider();
  if (une) {
    const TAffichageDebutCours::TTexteLigne texte = [](const TLigneDebutCours& l) -> std::string {
      return l.diplome ? LibelleRessourceSelonAffichage(l.diplome)
                       : LibelleSelonAffichage(CR_Matieres, l.matiere);
    };
    table_.AjouterCoursDeRessource(ressource, texte);
    // A folded diploma lists the courses of its parts too.
    const bool replie = r.genre == TypeGenreRessource::Classe && !DiplomesDeployes();
    if (replie) {
      TCardinalDynArray liees;
      RessourcesLiees(ressource, false, liees);
      for (uint32_t l : liees)
        if (l != ressource) table_.AjouterCoursDeRessource(l, texte);
    }
    std::string titre = LibelleRessourceSelonAffichage(ressource);
    if (replie) titre += " " + SupAffCoursDeRessourceEtSesParties.Texte();
    titre_->setText(Q(titre + " - " + SupConstDebutDesCours.Texte()));
  }
  message_->setVisible(!une);
  titre_->setVisible(une);
  liste_->setVisible(une);
  liste_->setRowCount(int(table_.Nombre()));
  for (size_t i = 0; i < table_.Nombre(); ++i) {
    const int ligne = int(i);
    auto cellule = [&](int colonne, const std::string& texte, Qt::Alignment alignement) {
      auto* item = new QTableWidgetItem(Q(texte));
      item->setTextAlignment(alignement | Qt::AlignVCenter);
      item->setToolTip(Q(texte));
      liste_->setItem(ligne, colonne, item);
    };
    cellule(cMatiere, table_.Ligne(i).texte, Qt::AlignLeft);
    cellule(cDebut, table_.TexteDateDebut(i), Qt::AlignLeft);
    cellule(cPeriode, std::string(), Qt::AlignLeft);
    cellule(cFin, table_.TexteDateFin(i), Qt::AlignLeft);
    cellule(cDuree, table_.TexteDuree(i), Qt::AlignRight);
    cellule(cSeances, table_.TexteNombreSeances(i), Qt::AlignRight);
  }
  Ajuster();
}

void EnregistrerFicheDebutCours() {
  EnregistrerCadre("TFicheAffichageDebutCours",
                   [](QWidget* parent, TAffichage&) -> QWidget* { return new TFicheAffichageDebutCours(parent); });
}

}  // namespace vt
