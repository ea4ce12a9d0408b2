/*
 * Builds and shows the small window that lists a course's personalised subjects for as long as a
 * mouse press lasts. The press follower notes the course and the screen point, waits on a one-shot
 * timer, then asks for the window, whose inner frame loads its rows and sizes itself to them. A
 * course without rows yields no window at all. The window has no parent widget, so the follower
 * that receives it owns it and deletes it at the release or in its own destructor.
 */
#include "screens/courses/ressource/DetailMatieresPerso.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/matieres/SupMatiere.h"
#include "data/textes/TextesRessources.h"
#include "foundation/text/Textes.h"
#include "screens/courses/ListesDetailCours.h"
#include "screens/selection/FicheSelection.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

VT_TEXTE(EcrDetailCoursMatierePersoTitre, "Matières personnalisées du cours")
VT_TEXTE(SupConstDiplomeTDOption, "Diplôme, TD ou option")
VT_TEXTE(SupConstMatierePerso, "Matière personnalisée")

TCadreDetailCoursMatierePerso::TCadreDetailCoursMatierePerso(QWidget* parent) : QWidget(parent) {
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName(QStringLiteral("ListeDetailCoursMatierePerso"));
  PreparerListeDetailCours(liste_, TKvdOptions{}, TScrollStyle::ssNone,
                           [this](int32_t ligne) { return ligne >= 0 && size_t(ligne) < lignes_.size(); });
  const std::pair<const char*, const TChaineRessource*> colonnes[] = {{"ColDiplome", &SupConstDiplomeTDOption},
                                                                      {"ColMatierePerso", &SupConstMatierePerso}};
  for (const auto& [id, titre] : colonnes) {
    auto* c = new TInfoColonneCallbacks(TypeChaineCourte30::De(id), 150, 0, QString::fromStdString(titre->Texte()));
    c->ProcDessinerTitre = DessinerTitreLibelle;
    // Captured by value, since the drawing callback runs long after this loop has ended.
    const QString colonne = QString::fromLatin1(id);
    c->SurDessinerCellule = [this, colonne](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                            TListKvdDrawState) {
      // aRow counts the title rows too: with one fixed row, aRow 1 draws lignes_[0], while aRow 0
      // gives -1 and is skipped before the cast to an unsigned index.
      const int32_t i = aRow - liste->FixedRows();
      if (QPainter* p = liste->Canvas(); p && i >= 0)
        DessinerTexteAvecMarges(*p, rect, TexteCellule(size_t(i), colonne), 3, 3);
    };
    liste_->AjouterInfoColonne(c);
  }
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(liste_);
}

QString TCadreDetailCoursMatierePerso::TexteCellule(size_t ligne, const QString& colonne) const {
  if (ligne >= lignes_.size()) return {};
  // Both in the planner's display formats, as every list names them; a
  // format that writes nothing still leaves them named.
  const TLigneMatierePersoCours& l = lignes_[ligne];
  if (colonne == QLatin1String("ColDiplome")) {
    const std::string texte = LibelleDiplomeSelonAffichage(l.ressource, false, GA_Liste);
    return QString::fromStdString(texte.empty() ? NomRessource(l.ressource) : texte);
  }
  std::string texte = LibelleSelonAffichage(CR_Matieres, l.matierePerso);
  TypeMatiereXi m{};
  // The subject record is read only when the display format wrote nothing; if that read fails as
  // well, the cell stays empty.
  if (texte.empty() && TMatiere::Lire(l.matierePerso, m)) texte = m.Libelle.Texte();
  return QString::fromStdString(texte);
}

bool TCadreDetailCoursMatierePerso::Remplir(uint32_t cours) {
  lignes_ = MatieresPersoDuCours(cours, ParametresUtilisateur().SemainesSelectionnees().Semaines());
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 0, 0);
  liste_->Liste()->viewport()->update();
  // The box takes the list's whole size.
  if (!lignes_.empty()) resize(liste_->LargeurTotale(), liste_->HauteurTotale());
  return !lignes_.empty();
}

QWidget* MontrerMatieresPersoPresDeLAppui(uint32_t cours, const QPoint& appui, const QWidget& liste) {
  // A frameless window shows no title of its own: the box carries its
  // title band above the frame.
  auto* boite = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  boite->setObjectName(QStringLiteral("DetailCoursMatierePerso"));
  const QString titre = QString::fromStdString(EcrDetailCoursMatierePersoTitre.Texte());
  boite->setWindowTitle(titre);
  auto* bandeau = new TQLSkinPanelTitreDlg(boite);
  bandeau->setObjectName(QStringLiteral("TitreDetailCoursMatierePerso"));
  bandeau->SetCaption(titre);
  bandeau->setFixedHeight(bandeau->fontMetrics().height() + 8);
  auto* cadre = new TCadreDetailCoursMatierePerso(boite);
  // Filling comes before the layout and the sizing because it gives the frame the width and height
  // used below. Deleting the box also frees the band and the frame, its children.
  if (!cadre->Remplir(cours)) {
    delete boite;
    return nullptr;
  }
  auto* disposition = new QVBoxLayout(boite);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(0);
  disposition->addWidget(bandeau);
  disposition->addWidget(cadre);
  const int largeurTitre = bandeau->fontMetrics().horizontalAdvance(titre) + 24;
  boite->resize(std::max(cadre->width(), largeurTitre), bandeau->height() + cadre->height());
  const QRect zone(liste.mapToGlobal(QPoint(0, 0)), liste.size());
  // With the list's left edge at 100 and a box 300 wide, a press at x 500 puts the box at 200; a
  // press at 250 would give -50, so it is held at 100.
  const int x = std::max(appui.x() - boite->width(), zone.left());
  // The inner max covers a box taller than the list: it then starts at the list's top and runs
  // past its bottom.
  const int y = std::min(appui.y(), std::max(zone.bottom() - boite->height(), zone.top()));
  boite->move(x, y);
  boite->show();
  return boite;
}

TAppuiMatieresPerso::TAppuiMatieresPerso(const QWidget& liste, TReglage reglage)
    : liste_(liste), reglage_(std::move(reglage)), delai_(std::make_unique<QTimer>()) {
  delai_->setSingleShot(true);
  delai_->setInterval(10);
  // The timer is also the connection's context and belongs to this object, so no timeout can
  // arrive once the object is gone.
  QObject::connect(delai_.get(), &QTimer::timeout, delai_.get(), [this] { Ouvrir(); });
}

TAppuiMatieresPerso::~TAppuiMatieresPerso() { delete boite_; }

void TAppuiMatieresPerso::Suivre(const QEvent& e, QWidget& viewport) {
  switch (e.type()) {
    case QEvent::MouseMove: {
      const auto& m = static_cast<const QMouseEvent&>(e);
      if (m.buttons() == Qt::NoButton)
        viewport.setCursor(reglage_.coursSous(m.position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
      break;
    }
    case QEvent::MouseButtonPress: {
      const auto& m = static_cast<const QMouseEvent&>(e);
      if (m.button() != Qt::LeftButton || (!reglage_.avecModificateurs && m.modifiers() != Qt::NoModifier)) break;
      // A further press while the box is open or pending is ignored, so the course and point of
      // the first press stand.
      if (boite_ || delai_->isActive()) break;
      if (const uint32_t cours = reglage_.coursSous(m.position().toPoint())) {
        cours_ = cours;
        point_ = m.globalPosition().toPoint();
        delai_->start();
      }
      break;
    }
    case QEvent::MouseButtonRelease: Relacher(); break;
    default: break;
  }
}

void TAppuiMatieresPerso::Ouvrir() {
  // The course is asked for again when the delay ends, not at the press; an answer of 0 opens
  // nothing.
  const uint32_t cours = reglage_.coursDeLaBoite ? reglage_.coursDeLaBoite(cours_) : cours_;
  if (boite_ || !cours) return;
  boite_ = MontrerMatieresPersoPresDeLAppui(cours, point_, liste_);
}

void TAppuiMatieresPerso::Relacher() {
  // A release within the 10 ms must cancel the pending opening, otherwise the box would appear
  // with no press left to close it.
  delai_->stop();
  cours_ = 0;
  delete boite_;
  boite_ = nullptr;
}

}  // namespace vt
