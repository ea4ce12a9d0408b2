#include "printing/listes/ListeParametrable.h"

#include <QFrame>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <cmath>

#include "foundation/services/BoiteDeDialogue.h"
#include "printing/listes/GestionnaireColonnes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
constexpr int32_t kBord = 5;
}

TQLSkinListeParametrable::TQLSkinListeParametrable(QWidget* parent) : QGroupBox(parent) {
  setObjectName("QLSkinListeParametrable");
  setTitle(" " + Q(QLSkinListeParametrableTitre) + " ");
  auto* pile = new QVBoxLayout(this);
  pile->setContentsMargins(kBord, kBord, kBord, kBord);
  auto* bande = new QWidget(this);
  bande->setFixedHeight(19);
  zone_ = new QLabel(bande);
  zone_->setObjectName("LibelleZone");
  zone_->setAlignment(Qt::AlignCenter);
  QFont gras = zone_->font();
  gras.setBold(true);
  gras.setPointSize(10);
  zone_->setFont(gras);
  zone_->setStyleSheet("QLabel { border-left: 2px solid black; border-right: 2px solid black; }");
  horsZone_ = new QLabel(bande);
  horsZone_->setStyleSheet("QLabel { background: #d0d0d0; }");
  pile->addWidget(bande);
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName("ListeColonnes");
  liste_->setMinimumHeight(60);
  pile->addWidget(liste_, 1);
  marqueur_ = new QFrame(this);
  marqueur_->setObjectName("MarqueurZone");
  marqueur_->setStyleSheet("QFrame { background: black; }");
  marqueur_->setFixedWidth(2);
  auto* haut = new QLabel("- " + Q(VclQrListeParametrableInfoHaut), this);
  auto* bas = new QLabel("- " + Q(VclQrListeParametrableInfoBas), this);
  for (QLabel* l : {haut, bas}) {
    l->setWordWrap(true);
    pile->addWidget(l);
  }
  if (TKvdStringList* l = liste_->Liste()) {
    l->OnColumnMoved = [this](TKvdDrawAbstractList*, int32_t, int32_t) {
      Signaler();
      if (gestionnaire_) gestionnaire_->SurColonneDeplacee();
    };
    l->OnColWidthsChanged = [this](TKvdCustomAbstractList*) { SurLargeursChangees(); };
  }
  zone_->setText(TexteZone());
}

void TQLSkinListeParametrable::FixerRapportPositionHorsZone(double r) {
  if (!(r > 0 && r <= 1)) return;
  rapport_ = r;
  Disposer();
  Signaler();
}

QString TQLSkinListeParametrable::TexteZone() const {
  return Q(VclQrListeParametrableZoneImprimee) + " " + QString::number(std::lround(double(echelle_.mm))) + " " +
         Q(VclQrListeParametrableMM);
}

void TQLSkinListeParametrable::FixerLargeurZone(long double mm) {
  const long double ancienne = echelle_.mm;
  echelle_.mm = mm;
  zone_->setText(TexteZone());
  if (mm == ancienne || ancienne <= 0) return;
  // Each column keeps its width in millimetres on the new scale.
  enCours_ = true;
  liste_->hide();
  for (int32_t c = 1; c <= liste_->NombreColonnes(); ++c)
    liste_->SetLargeurColonne(c, std::max(1, echelle_.Reechelonner(liste_->LargeurColonne(c), ancienne)));
  liste_->show();
  enCours_ = false;
  Signaler();
  AjusterZone();
}

std::vector<int32_t> TQLSkinListeParametrable::ColonnesVisibles() const {
  std::vector<int32_t> v;
  for (int32_t rang = 1; rang <= liste_->NombreColonnes(); ++rang) {
    const int32_t c = liste_->ColonneDeRang(rang);
    if (c > 0 && liste_->EstColonneAffichee(c)) v.push_back(c);
  }
  return v;
}

int32_t TQLSkinListeParametrable::NombreColonnesVisibles() const { return int32_t(ColonnesVisibles().size()); }

int32_t TQLSkinListeParametrable::NombreColonnesDansZone() const {
  std::vector<int32_t> pixels, dixiemes;
  for (int32_t c : ColonnesVisibles()) {
    pixels.push_back(liste_->LargeurColonne(c));
    dixiemes.push_back(liste_->ValeurColonne(c));
  }
  // Before the editor was ever laid out its pixels mean nothing.
  if (echelle_.pixels <= 0) return impliste::ColonnesDansZoneMm(dixiemes, echelle_.mm);
  return impliste::ColonnesDansZone(pixels, echelle_.pixels);
}

QString TQLSkinListeParametrable::IdentifiantColonne(int32_t position) const {
  const auto v = ColonnesVisibles();
  return position >= 1 && size_t(position) <= v.size() ? liste_->IdentifiantColonne(v[size_t(position - 1)]) : QString();
}

int32_t TQLSkinListeParametrable::LargeurColonnePixels(int32_t position) const {
  const auto v = ColonnesVisibles();
  return position >= 1 && size_t(position) <= v.size() ? liste_->LargeurColonne(v[size_t(position - 1)]) : 0;
}

int32_t TQLSkinListeParametrable::LargeurColonneDixiemes(int32_t position) const {
  const auto v = ColonnesVisibles();
  return position >= 1 && size_t(position) <= v.size() ? liste_->ValeurColonne(v[size_t(position - 1)]) : 0;
}

int32_t TQLSkinListeParametrable::LargeurColonneImprimee(int32_t position) const {
  std::vector<int32_t> dixiemes;
  for (int32_t c : ColonnesVisibles()) dixiemes.push_back(liste_->ValeurColonne(c));
  return impliste::LargeurImprimee(dixiemes, NombreColonnesDansZone(), position, echelle_.mm);
}

bool TQLSkinListeParametrable::SaisirLargeurColonne(int32_t position, const QString& texte) {
  const auto v = ColonnesVisibles();
  if (position < 1 || size_t(position) > v.size()) return false;
  int32_t mm = 0;
  switch (impliste::LireLargeurSaisie(texte.toStdString(), mm)) {
    case impliste::TLectureLargeur::Nulle:
      AfficherBoiteDeDialogue(true, VclQrListeParametrableColonneNulle.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                              GB_Information);
      return false;
    case impliste::TLectureLargeur::PasEntiere:
      AfficherBoiteDeDialogue(true, VclQrListeParametrableColonneEntiere.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                              GB_Information);
      return false;
    case impliste::TLectureLargeur::Acceptee: break;
  }
  const int32_t c = v[size_t(position - 1)];
  enCours_ = true;
  liste_->SetLargeurColonne(c, std::max(1, echelle_.MillimetresVersPixels(mm) - 1));
  liste_->SetValeurColonne(c, mm * 10);
  enCours_ = false;
  Signaler();
  AjusterZone();
  return true;
}

void TQLSkinListeParametrable::AppliquerLargeursImprimees() {
  enCours_ = true;
  for (int32_t c = 1; c <= liste_->NombreColonnes(); ++c)
    if (const int32_t d = liste_->ValeurColonne(c); d > 0)
      liste_->SetLargeurColonne(c, std::max(1, echelle_.DixiemesVersPixels(d) - 1));
  enCours_ = false;
  AjusterZone();
}

void TQLSkinListeParametrable::SurLargeursChangees() {
  if (enCours_) return;
  // A column sized with the mouse before it had a printed width takes the
  // millimetres it now shows.
  for (int32_t c : ColonnesVisibles())
    if (liste_->ValeurColonne(c) == 0)
      liste_->SetValeurColonne(
          c, int32_t(std::lround(double(echelle_.PixelsVersMillimetres(liste_->LargeurColonne(c))))) * 10);
  Signaler();
  AjusterZone();
}

void TQLSkinListeParametrable::AjusterZone() {
  std::vector<int32_t> pixels, dixiemes;
  for (int32_t c : ColonnesVisibles()) {
    pixels.push_back(liste_->LargeurColonne(c));
    dixiemes.push_back(liste_->ValeurColonne(c));
  }
  if (!pixels.empty()) largeurLibelle_ = impliste::LargeurLibelleZone(pixels, dixiemes, echelle_.mm, largeurLibelle_);
  const int32_t gauche = liste_->x();
  zone_->setGeometry(0, 0, std::max(0, largeurLibelle_), 19);
  horsZone_->setGeometry(zone_->width(), 0, std::max(0, width() - 2 * kBord - zone_->width()), 19);
  marqueur_->setGeometry(gauche + zone_->width(), liste_->y(), 2, std::max(0, liste_->height() - 3));
  marqueur_->raise();
}

void TQLSkinListeParametrable::Disposer() {
  const int32_t disponible = width() - 2 * kBord;
  largeurLibelle_ = int32_t(std::lround(disponible * rapport_));
  echelle_.pixels = largeurLibelle_ + 1;
  AjusterZone();
}

void TQLSkinListeParametrable::resizeEvent(QResizeEvent* e) {
  QGroupBox::resizeEvent(e);
  Disposer();
  // The printed widths stay; the pixels follow the new scale.
  AppliquerLargeursImprimees();
}

void TQLSkinListeParametrable::Signaler() {
  if (gestionnaire_) gestionnaire_->ActualiserPointeurInfosColonne();
}

}  // namespace vt
