#include "screens/courses/occurrences/FenetreDetailPlaceCours.h"

#include "foundation/object/InstanceStatique.h"
#include "foundation/services/CrochetsEcrans.h"

#include <QIcon>
#include <QPixmap>

#include "screens/courses/actions/ChoixEtatsCours.h"
#include "ui/lists/columns/ColonnesProduit.h"

#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/serialisation/Proprietes.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Sessions.h"
#include "domain/services/TraitementsCours.h"
#include "screens/courses/actions/ProprietesCours.h"
#include "screens/courses/commandes/CommandesCours.h"
#include "screens/courses/actions/ChoixEtatsCours.h"
#include "screens/courses/detail/ChoixColonnes.h"
#include "screens/selection/SaisiesSimples.h"
#include "screens/selection/Selecteurs.h"
#include "printing/DessinImp.h"
#include "screens/courses/documents/FenetreDocumentsJoints.h"
#include "screens/planning/occupation/ListeTauxOccupation.h"
#include "ui/toolkit/forms/Curseurs.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

// The text colour of a course by its state.
QColor CouleurEtat(TypeEtatCours etat) {
  switch (etat) {
    case TypeEtatCours::EnEchec: return Qt::red;
    case TypeEtatCours::APoser: return Qt::blue;
    case TypeEtatCours::NonPlacable: return Qt::gray;
    default: return Qt::black;
  }
}

constexpr int ColonneContenu = 7;
constexpr int RoleDocuments = Qt::UserRole + 1;
constexpr int HauteurLigneOccurrence = 19;

// The content cut at its spaces into the lines of a width, as the cell draws them.
QStringList LignesDuContenu(const QFont& police, const QString& texte, int largeur) {
  QImage support(1, 1, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&support);
  p.setFont(police);
  QStringList lignes;
  TDessinImp::DecouperTexte(p, texte, lignes, " ", std::max(1, largeur));
  return lignes;
}

// The width left to the content's text once the paperclip is drawn.
int LargeurTexteContenu(int largeurColonne, bool documents) {
  return largeurColonne - 4 - (documents ? ImageColonne("Trombone").width() + 2 : 0);
}

// The content cell: the paperclip 3 pixels from the left when the week's
// contents have documents, then the text on as many lines as it needs.
class TDelegueContenu : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    const QString texte = o.text;
    o.text.clear();
    const QWidget* w = o.widget;
    (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
    const bool documents = index.data(RoleDocuments).toBool();
    int gauche = option.rect.left() + 3;
    p->save();
    if (documents) {
      const QImage trombone = ImageColonne("Trombone");
      p->drawImage(QPoint(gauche, option.rect.top() + (HauteurLigneOccurrence - trombone.height()) / 2), trombone);
      gauche += trombone.width() + 2;
    }
    p->setFont(o.font);
    p->setPen(o.state & QStyle::State_Selected ? o.palette.color(QPalette::HighlightedText)
                                               : index.data(Qt::ForegroundRole).value<QBrush>().color());
    const QStringList lignes = LignesDuContenu(o.font, texte, LargeurTexteContenu(option.rect.width(), documents));
    for (int i = 0; i < lignes.size(); ++i)
      p->drawText(QRect(gauche, option.rect.top() + i * HauteurLigneOccurrence, option.rect.right() - gauche, HauteurLigneOccurrence),
                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, lignes[i]);
    p->restore();
  }
};

QDate DateQt(TDateTime date) {
  int32_t a, m, j;
  DecoderDate(date, a, m, j);
  return QDate(a, m, j);
}

}  // namespace

const char* const TFicheDetailPlaceCours::Identifiants[NombreColonnes] = {
    "JourHeureDate", "Duree", "Type", "Enseignant", "Diplome", "Salle", "Memo", "Contenu"};
const int TFicheDetailPlaceCours::LargeursParDefaut[NombreColonnes] = {140, 40, 80, 125, 125, 125, 170, 170};

TFicheDetailPlaceCours::TFicheDetailPlaceCours(std::vector<TypeEntreeDetailPlaceCours> entrees,
                                               const TypeFiltresDetailPlaceCours& filtres, QWidget* parent)
    : QDialog(parent), entrees_(std::move(entrees)), filtres_(filtres) {
  setWindowTitle(Q(EcrDetailPlaceCoursTitreFenetre));
  liste_ = new QTableWidget(this);
  liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  liste_->verticalHeader()->hide();
  liste_->verticalHeader()->setDefaultSectionSize(HauteurLigneOccurrence);
  liste_->setItemDelegateForColumn(ColonneContenu, new TDelegueContenu(liste_));
  // Over a content that opens its documents, the double-click cursor.
  liste_->setMouseTracking(true);
  connect(liste_, &QTableWidget::cellEntered, this, [this](int ligne, int colonne) {
    if (colonne == ColonneContenu && size_t(ligne) < lignes_.size() && !lignes_[size_t(ligne)].contenu.empty())
      liste_->viewport()->setCursor(CurseurApplication(CurseurDoubleClic));
    else
      liste_->viewport()->unsetCursor();
  });
  // The columns' widths are those of the course lists, which use a small font.
  QFont police = liste_->font();
  police.setPointSizeF(std::max(6.0, police.pointSizeF() - 1.5));
  liste_->setFont(police);
  liste_->horizontalHeader()->setSectionsMovable(true);
  liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
  fermer_ = new QPushButton(Q(SupConstFermer1), this);
  connect(fermer_, &QPushButton::clicked, this, &QDialog::reject);
  boutonColonnes_ = new QToolButton(this);
  boutonColonnes_->setText("...");
  boutonColonnes_->setToolTip(Q(EcrDetailPlaceCoursColonnes));
  connect(boutonColonnes_, &QToolButton::clicked, this, [this] {
    bool largeurs = false;
    if (!ChoisirColonnes(colonnes_, false, largeurs, this)) return;
    if (largeurs)
      for (size_t p = 1; p <= colonnes_.Nombre(); ++p) colonnes_.Colonne(p).largeur = uint32_t(LargeursParDefaut[p - 1]);
    AppliquerColonnes();
  });
  connect(liste_, &QTableWidget::cellClicked, this, [this](int ligne, int colonne) { Modifier(ligne, colonne); });
  connect(liste_->horizontalHeader(), &QHeaderView::sectionMoved, this, [this] {
    if (application_) return;
    for (int c = 0; c < NombreColonnes; ++c) colonnes_.Colonne(size_t(c + 1)).rang = uint32_t(liste_->horizontalHeader()->visualIndex(c));
  });
  connect(liste_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int largeur) {
    if (!application_ && largeur > 0) colonnes_.Colonne(size_t(c + 1)).largeur = uint32_t(largeur);
  });
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(liste_, 1);
  auto* bas = new QHBoxLayout;
  bas->addWidget(boutonColonnes_);
  bas->addStretch();
  bas->addWidget(fermer_);
  principal->addLayout(bas);
  const TChaineRessource* titres[NombreColonnes] = {&SupConstDate1,   &SupConstDuree,  &SupConstType1,
                                                    &SupConstEnseignant1, &SupConstDiplome2, &FenetreDetailPlaceCours_SupConstSalle1,
                                                    &SupConstMemo1,   &SupConstContenu1};
  for (int c = 0; c < NombreColonnes; ++c)
    colonnes_.Ajouter(Identifiants[c], titres[c]->Texte(), "", uint32_t(c), true, uint32_t(LargeursParDefaut[c]));
  int largeur = 0;
  for (int l : LargeursParDefaut) largeur += l;
  int hauteur = 360;
  largeur += 30;
  TypeValeurProp entree;
  if (ParametresUtilisateur().ProprietesSupplementaires().Chercher(ProprietesDetailPlaceCours, entree) &&
      entree.genre == tvProprietes && entree.proprietes) {
    const TProprietes& p = *entree.proprietes;
    colonnes_.Charger(p);
    // A size of another kind (a damaged file) keeps the default rather than stop the window.
    auto lire = [&p](const char* cle, int defaut) {
      TypeValeurProp v;
      return p.Chercher(cle, v) && v.genre == tvInteger ? int(v.entier) : defaut;
    };
    hauteur = std::clamp(lire("HauteurFenetre", hauteur), 100, 4000);
    largeur = std::clamp(lire("LargeurFenetre", largeur), 100, 8000);
  }
  Actualiser();
  resize(largeur, hauteur);
}

void TFicheDetailPlaceCours::AppliquerColonnes() {
  application_ = true;
  QHeaderView* entete = liste_->horizontalHeader();
  const std::vector<size_t> ordre = colonnes_.PositionsAffichees();
  int visuel = 0;
  for (size_t p : ordre) entete->moveSection(entete->visualIndex(int(p - 1)), visuel++);
  for (size_t p = 1; p <= colonnes_.Nombre(); ++p) {
    const TColonneFenetre& c = colonnes_.Colonne(p);
    liste_->setColumnHidden(int(p - 1), !c.visible);
    if (c.visible) liste_->setColumnWidth(int(p - 1), int(std::min<uint32_t>(c.largeur, 2000)));
  }
  application_ = false;
}

void TFicheDetailPlaceCours::done(int resultat) {
  auto* p = Nouveau<TProprietes>();
  colonnes_.Sauver(*p);
  p->AjouterValeur("HauteurFenetre", ValeurPropDepuisInteger(height()));
  p->AjouterValeur("LargeurFenetre", ValeurPropDepuisInteger(width()));
  ParametresUtilisateur().ProprietesSupplementaires().Placer(
      ProprietesDetailPlaceCours, new TProprietes::TValeurProp(ValeurPropDepuisProprietes(p)), true);
  ParametresUtilisateur().MarquerModifie(true);
  QDialog::done(resultat);
}

void TFicheDetailPlaceCours::Actualiser() {
  lignes_ = CalculerLignesDetail(entrees_, filtres_);
  const TChaineRessource* titres[NombreColonnes] = {&SupConstDate1,   &SupConstDuree,  &SupConstType1,
                                                    &SupConstEnseignant1, &SupConstDiplome2, &FenetreDetailPlaceCours_SupConstSalle1,
                                                    &SupConstMemo1,   &SupConstContenu1};
  liste_->clearContents();
  liste_->setColumnCount(NombreColonnes);
  liste_->setRowCount(int(lignes_.size()));
  QFont gras = liste_->horizontalHeader()->font();
  gras.setBold(true);
  liste_->horizontalHeader()->setFont(gras);
  for (int c = 0; c < NombreColonnes; ++c) liste_->setHorizontalHeaderItem(c, new QTableWidgetItem(Q(*titres[c])));
  AppliquerColonnes();
  const QLocale locale;
  // Cells the user cannot change share the list's background; the editable ones stay white.
  const QColor fond = palette().color(QPalette::Window);
  for (int i = 0; i < int(lignes_.size()); ++i) {
    const TypeAffichageDetailPlaceCours& l = lignes_[size_t(i)];
    const bool place = !l.nomJour.empty();
    QString date;
    QString bulleDate;
    if (place) {
      date = Q(l.nomJour) + locale.toString(DateQt(l.date), "dd MMM") + Q(l.heure);
      bulleDate = date;
    } else {
      date = QString::number(l.semaine);
      bulleDate = Q(SupConstNon_placeE3) + " " + QString::number(l.semaine);
    }
    const QString textes[NombreColonnes] = {date, Q(l.duree).trimmed(), Q(l.nomTypologie),
                                            Q(l.enseignants), Q(l.diplomes), Q(l.salles),
                                            Q(l.memoPremiereLigne), Q(l.contenu)};
    const bool modifiable[NombreColonnes] = {false, !l.approximative, true, false, false, false, true, true};
    for (int c = 0; c < NombreColonnes; ++c) {
      auto* e = new QTableWidgetItem(textes[c]);
      e->setForeground(CouleurEtat(l.etat));
      e->setBackground(modifiable[c] ? QColor(Qt::white) : fond);
      if (c == 1) {
        e->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (l.approximative) {
          QFont italique = e->font();
          italique.setItalic(true);
          e->setFont(italique);
          e->setToolTip(Q(l.duree) + " : " + Q(EcrDetailPlaceCoursExplicationArrondi));
        }
      }
      if (c == 0) e->setToolTip(bulleDate);
      // An unplaced course shows its state's picture before its week.
      if (c == 0 && !place) e->setIcon(QIcon(QPixmap::fromImage(ImageColonne(ImageEtatCours(uint8_t(l.etat))))));
      if (c == 6) e->setToolTip(Q(l.memo));
      if (c == ColonneContenu) e->setData(RoleDocuments, l.avecDocuments);
      liste_->setItem(i, c, e);
    }
  }
  AjusterHauteursLignes(liste_->columnWidth(ColonneContenu));
}

void TFicheDetailPlaceCours::AjusterHauteursLignes(int largeur) {
  for (int i = 0; i < int(lignes_.size()); ++i) {
    const TypeAffichageDetailPlaceCours& l = lignes_[size_t(i)];
    const int n = int(LignesDuContenu(liste_->font(), Q(l.contenu), LargeurTexteContenu(largeur, l.avecDocuments)).size());
    const int hauteur = HauteurLigneOccurrence * std::max(1, n);
    if (liste_->rowHeight(i) < hauteur) liste_->setRowHeight(i, hauteur);
  }
}

VT_INSTANCE_STATIQUE(EditionDetailPlaceCours, TypeEditionDetailPlaceCours)

void TFicheDetailPlaceCours::Modifier(int ligne, int colonne) {
  if (ligne < 0 || size_t(ligne) >= lignes_.size() || colonne < 0 || colonne >= NombreColonnes) return;
  const TypeAffichageDetailPlaceCours l = lignes_[size_t(ligne)];
  const std::string id = Identifiants[colonne];
  const TypeEditionDetailPlaceCours& e = EditionDetailPlaceCours();
  coursEdite_ = l.cours;
  semaineEditee_ = l.semaine;
  bool change = false;
  if (id == "Type") {
    uint32_t typologie = l.typologie;
    if (e.ChoisirTypologie && e.ModifierTypologie && e.ChoisirTypologie(typologie)) {
      e.ModifierTypologie(l.cours, typologie, l.semaine);
      change = true;
    }
  } else if (id == "Duree") {
    uint32_t duree = 0;
    if (!l.approximative && e.ChoisirDuree && e.ModifierDuree && e.ChoisirDuree(duree) && duree > 0) {
      e.ModifierDuree(l.cours, duree, l.semaine);
      change = true;
    }
  } else if (id == "Memo") {
    const bool modifiable = e.PeutModifier && e.PeutModifier();
    std::string memo = l.memoPremiereLigne;
    if (e.SaisirMemo && e.SaisirMemo(memo, modifiable) && modifiable && e.ModifierMemo) {
      e.ModifierMemo(l.cours, memo, l.semaine);
      change = true;
    }
  } else if (id == "Contenu") {
    // Documents may be attached or detached there: the rows are read again.
    if (!l.contenus.empty() && e.OuvrirDocuments) {
      e.OuvrirDocuments(l.contenus, this);
      change = true;
    }
  }
  if (!change) return;
  Actualiser();
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].cours == coursEdite_ && lignes_[i].semaine == semaineEditee_) liste_->selectRow(int(i));
}

void AfficherDetailPlaceCoursListe(const std::vector<TypeEntreeDetailPlaceCours>& entrees,
                                   const TypeFiltresDetailPlaceCours& filtres, QWidget* parent) {
  {
    TFicheDetailPlaceCours fiche(entrees, filtres, parent);
    fiche.exec();
  }
  ActualiserAffichageCourant();
}

void AfficherDetailPlaceCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool avecJoursFeries,
                              bool avecCoursNonPlaces, QWidget* parent) {
  TypeFiltresDetailPlaceCours filtres;
  filtres.avecJoursFeries = avecJoursFeries;
  filtres.avecCoursNonPlaces = avecCoursNonPlaces;
  AfficherDetailPlaceCoursListe({{cours, semaines}}, filtres, parent);
}

void InstallerEcransOccurrences() {
  TypeEditionDetailPlaceCours& e = EditionDetailPlaceCours();
  e.ChoisirTypologie = [](uint32_t& typologie) {
    const auto& choisir = PortsCommandesCours().ChoisirTypologie;
    return choisir && choisir(typologie);
  };
  // The duration picker's row r is r + 1 places.
  e.ChoisirDuree = [](uint32_t& duree) {
    int32_t ligne = 0;
    if (!SelectionnerDuree(nullptr, ligne) || ligne < 0) return false;
    duree = uint32_t(ligne) + 1;
    return true;
  };
  e.SaisirMemo = [](std::string& memo, bool modifiable) {
    return SaisirMemo(SupConstAffecter.Texte(), SupAffCoursModificationMemoLabel.Texte(), 0, 0, 255, memo, modifiable);
  };
  e.PeutModifier = [] { return DroitModifierCours() && ModeConnexion() != MC_Consultation; };
  e.ModifierTypologie = [](uint32_t cours, uint32_t typologie, int semaine) {
    ModifierTypologieCoursParService(cours, typologie, TypeDomaineHebdomadaire::Plage(semaine, semaine));
  };
  e.ModifierDuree = [](uint32_t cours, uint32_t duree, int semaine) {
    TCardinalDynArray liste, refuses;
    liste.push_back(cours);
    ModifierDureeTableauParService(liste, duree, false, false, TypeDomaineHebdomadaire::Plage(semaine, semaine),
                                   refuses);
  };
  e.ModifierMemo = [](uint32_t cours, const std::string& memo, int semaine) {
    TCardinalDynArray liste;
    liste.push_back(cours);
    ModifierMemoCours(liste, memo, TypeDomaineHebdomadaire::Plage(semaine, semaine));
  };
  e.OuvrirDocuments = [](const std::vector<uint32_t>& contenus, QWidget* parent) {
    TFicheSelectionDocumentJoint fiche(0, contenus, ModeConnexion() == MC_Consultation, PortDocumentsJointsDeLaBase(),
                                       ActionsDocumentsJointsDuProgramme(), parent);
    if (fiche.Remplir()) fiche.exec();
  };
  PortAffichageOccupation().DetailCours = [](const std::vector<uint32_t>& cours, const TypeDomaineHebdomadaire& s) {
    std::vector<TypeEntreeDetailPlaceCours> entrees;
    for (uint32_t c : cours) entrees.push_back({c, s});
    TypeFiltresDetailPlaceCours filtres;
    filtres.avecJoursFeries = ParametresUtilisateur().OccupationJoursFeries();
    filtres.avecCoursNonPlaces = ParametresUtilisateur().CompterCoursNonPlaces();
    filtres.horsPlacesNonComptees = true;
    AfficherDetailPlaceCoursListe(entrees, filtres);
  };
}

}  // namespace vt
