#include "screens/resources/sheets/OccupationMatiere.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <bit>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "domain/occupation/TauxOccupation.h"
#include "domain/relations/SupRelationCours.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/services/Patience.h"
#include "screens/courses/occurrences/FenetreDetailPlaceCours.h"
#include "screens/planning/occupation/BandeMois.h"
#include "screens/resources/rules/Diplomes.h"
#include "screens/selection/FicheSelection.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/PanelTitre.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

constexpr int32_t FixesOccMat = 2;
constexpr int32_t LargeurSemaineOccMat = 44;
const TChaineRessource OccMat_Titre{"SupConstOccupationMatiere", "Occupation des matières"};
const TChaineRessource OccMat_Totaux{"EcrAffServicesLabelTotaux", "Totaux :"};
const TChaineRessource OccMat_Matieres{"SupConstMatieres1", "Matières"};
const TChaineRessource OccMat_Total{"SupConstTotal1", "Total"};
const TChaineRessource OccMat_Valider{"SupConstValider", "Valider"};
const TChaineRessource OccMat_Annuler{"SupConstAnnuler", "Annuler"};
const TChaineRessource OccMat_Preferences{"SupConstPreferencesDeCalcul", "Préférences de calcul"};
const TChaineRessource OccMat_JoursFeries{"SupConstComptabiliser_les_jours_fériés6", "Comptabiliser les jours fériés"};
// The totals' band: dark blue under white text.
const QColor FondTotauxOccMat(0, 64, 128);

TFicheAffichageOccupationMatiere*& InstanceOccupationMatiere() {
  static TFicheAffichageOccupationMatiere* fiche = nullptr;
  return fiche;
}

uint8_t GenreCourantOccMat() {
  IAffichageListe* l = AffichageListeCourant();
  return l ? uint8_t(l->GenreListe()) : 0;
}

const TLigneOccupationMatiere* LigneOccMat(int32_t aRow) {
  TFicheAffichageOccupationMatiere* f = InstanceOccupationMatiere();
  if (!f) return nullptr;
  const int32_t i = aRow - FixesOccMat;
  const auto& lignes = f->Occupation().Lignes();
  return i >= 0 && i < int32_t(lignes.size()) ? &lignes[size_t(i)] : nullptr;
}

void TexteFigureOccMat(QPainter& p, const QRect& rect, const QString& texte, bool gras = false) {
  p.save();
  if (gras) {
    QFont police = p.font();
    police.setBold(true);
    p.setFont(police);
  }
  DessinerTexteAvecMarges(p, rect.adjusted(0, 2, -3, 0), texte, 0, 0, Qt::AlignRight);
  p.restore();
}

QString MinutesOccMat(int64_t minutes) { return Q(TexteHeuresMinutes(minutes)); }

void FondOccMat(TKvdCustomAbstractList* liste, QPainter& p, const QRect& rect, TListKvdDrawState etat) {
  if (!etat.Contient(TListKvdDrawStateItem::gdSelected)) p.fillRect(rect, VersQColor(TQLSkinListe::CouleurFond(liste)));
}

void CelluleCompleOccMat(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) {
  QPainter* p = liste->Canvas();
  const TLigneOccupationMatiere* l = LigneOccMat(aRow);
  if (!p || !l || !InstanceOccupationMatiere()->Occupation().Periode()) return;
  if (aCol == 0) {
    FondOccMat(liste, *p, rect, etat);
    DessinerTexteAvecMarges(*p, rect, Q(LibelleSelonAffichage(CR_Matieres, l->matiere, GA_Liste)), 3, 2);
  } else {
    TexteFigureOccMat(*p, rect, MinutesOccMat(l->total), true);
  }
}

void CelluleVolumeOccMat(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) {
  QPainter* p = liste->Canvas();
  TFicheAffichageOccupationMatiere* f = InstanceOccupationMatiere();
  const TLigneOccupationMatiere* l = LigneOccMat(aRow);
  if (!p || !l || !f) return;
  const int semaine = f->SemaineDeColonne(aCol);
  if (semaine == 0) return;
  FondOccMat(liste, *p, rect, etat);
  TexteFigureOccMat(*p, rect, MinutesOccMat(l->semaines[size_t(semaine)]));
}

void CelluleTotauxOccMat(TKvdCustomAbstractList* liste, int32_t aCol, int32_t, const QRect& rect, TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  TFicheAffichageOccupationMatiere* f = InstanceOccupationMatiere();
  if (!p || !f) return;
  p->fillRect(rect, FondTotauxOccMat);
  p->setPen(Qt::white);
  const int semaine = f->SemaineDeColonne(aCol);
  if (semaine) TexteFigureOccMat(*p, rect, MinutesOccMat(f->Occupation().TotauxSemaines()[size_t(semaine)]));
}

void CelluleTotalGeneralOccMat(TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& rect, TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  TFicheAffichageOccupationMatiere* f = InstanceOccupationMatiere();
  if (!p || !f || !f->Occupation().Periode()) return;
  p->fillRect(rect, FondTotauxOccMat);
  p->setPen(Qt::white);
  TexteFigureOccMat(*p, rect, MinutesOccMat(f->Occupation().TotalGeneral()));
}

void TitreCompleOccMat(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  if (!p || aRow != 1) return;
  // The title spans both title rows.
  DessinerTitreGras(*p, rect.adjusted(0, -rect.height(), 0, 0), Q(aCol == 0 ? OccMat_Matieres : OccMat_Total));
}

void TitreSemaineOccMat(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  TFicheAffichageOccupationMatiere* f = InstanceOccupationMatiere();
  if (!p || !f || aRow != 1) return;
  const int semaine = f->SemaineDeColonne(aCol);
  if (semaine == 0) return;
  DessinerTitreGras(*p, rect, Q(TMethodesCalendrier::LibelleSemaine(semaine, ParametresUtilisateur().AffichageSemaines(),
                                                                     TTempsVT::PremiereDate())));
}

// A double click on a figure: the courses behind it.
void DetailFigureOccMat(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, TypeToucheDeValidation& touche,
                  bool& continuer) {
  continuer = false;
  touche = TypeToucheDeValidation::tvAucune;
  TFicheAffichageOccupationMatiere* f = InstanceOccupationMatiere();
  if (!f) return;
  auto* skin = TQLSkinListe::ListeSkinneeDe(liste);
  if (skin == f->ListeComple()) f->OuvrirDetail(aRow - FixesOccMat, -1);
  else if (skin == f->ListeVolume()) f->OuvrirDetail(aRow - FixesOccMat, aCol);
  else if (skin == f->ListeTotaux()) f->OuvrirDetail(-1, aCol);
  else f->OuvrirDetail(-1, -1);
}

TQLSkinListe* NouvelleListeOccMat(QWidget* parent, const char* nom, int32_t fixes) {
  auto* s = new TQLSkinListe(parent);
  s->setObjectName(nom);
  TKvdStringList* l = s->Liste();
  l->SetFixedRows(fixes);
  l->SetDefaultRowHeight(19);
  l->Editable = true;
  l->SetKvdOptions({TKvdOption::AvecModification});
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                 TListOption::goVertLine, TListOption::goRangeSelect});
  l->ShowKvdHint = true;
  return s;
}

}  // namespace

// ---- Options -----------------------------------------------------------------------------------

TFicheParametreOccupationMatiere::TFicheParametreOccupationMatiere(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FicheParametreOccupationMatiere"));
  setWindowTitle(Q(EcrParametresOccupationMatiereTitre));
  resize(424, 139);
  auto* boite = new QGroupBox(Q(OccMat_Preferences.Texte() + " "), this);
  boite->setObjectName(QStringLiteral("GBPrefCalcul"));
  const TOptionsOccupationMatiere o = OptionsOccupationMatiereUtilisateur();
  extraits_ = new QCheckBox(Q(EcrParametresTauxOccupationCBCoursExtrait), boite);
  extraits_->setObjectName(QStringLiteral("CheckBoxOccupationCoursExtrait"));
  extraits_->setChecked(o.extraitsSeulement);
  feries_ = new QCheckBox(Q(OccMat_JoursFeries), boite);
  feries_->setObjectName(QStringLiteral("CheckBoxOccupationJoursFeries"));
  feries_->setChecked(o.avecJoursFeries);
  nonPlaces_ = new QCheckBox(Q(SupConstComptabiliserCoursNonPlaces), boite);
  nonPlaces_->setObjectName(QStringLiteral("CheckBoxOccupationCoursNonPlaces"));
  nonPlaces_->setChecked(o.avecNonPlaces);
  auto* cases = new QVBoxLayout(boite);
  for (QCheckBox* c : {extraits_, feries_, nonPlaces_}) cases->addWidget(c);
  auto* boutons = new QDialogButtonBox(this);
  QPushButton* valider = boutons->addButton(Q(OccMat_Valider), QDialogButtonBox::AcceptRole);
  valider->setObjectName(QStringLiteral("BtnValider"));
  boutons->addButton(Q(OccMat_Annuler), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("BtnAnnuler"));
  connect(boutons, &QDialogButtonBox::accepted, this, [this] {
    Valider();
    accept();
  });
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* tout = new QVBoxLayout(this);
  tout->addWidget(boite);
  tout->addWidget(boutons);
}

void TFicheParametreOccupationMatiere::Valider() {
  DefinirOptionsOccupationMatiereUtilisateur({extraits_->isChecked(), feries_->isChecked(), nonPlaces_->isChecked()});
}

// ---- The sheet ---------------------------------------------------------------------------------

TFicheAffichageOccupationMatiere* TFicheAffichageOccupationMatiere::Courante() { return InstanceOccupationMatiere(); }

TFicheAffichageOccupationMatiere::TFicheAffichageOccupationMatiere(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheAffichageOccupationMatiere"));
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setObjectName(QStringLiteral("PanelTitreOccMat"));
  titre_->SetCaption(Q(OccMat_Titre));
  titre_->SetBoutonConfiguration(true);
  titre_->SetBoutonConfigurationEnabled(true);
  titre_->SetHintIcone(Q(EcrParametresOccupationMatiereTitre));
  if (TQLFlatBoutonImage* b = titre_->BoutonConfigurationControle()) b->OnClick = [this] { Parametrer(); };
  message_ = new QLabel(Q(EcrAffOccupationMatiereMessageAucuneSelection), this);
  message_->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
  message_->hide();
  panel_ = new QWidget(this);
  panel_->setObjectName(QStringLiteral("PanelListeOccMat"));
  comple_ = NouvelleListeOccMat(panel_, "ListeComple", FixesOccMat);
  comple_->Liste()->SetKvdOptions({TKvdOption::AvecMultiSelec, TKvdOption::AvecModification});
  comple_->SetNombreTris(1);
  volume_ = NouvelleListeOccMat(panel_, "ListeVolume", FixesOccMat);
  totaux_ = NouvelleListeOccMat(panel_, "ListeTotaux", 0);
  totaux_->Liste()->SetKvdOptions({TKvdOption::AvecModification, TKvdOption::SansSelection});
  totalGeneral_ = NouvelleListeOccMat(panel_, "ListeTotalGeneral", 0);
  totalGeneral_->Liste()->SetKvdOptions({TKvdOption::AvecModification, TKvdOption::SansSelection});
  for (TQLSkinListe* l : {totaux_, totalGeneral_}) {
    l->setFixedHeight(22);
    l->Liste()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->Liste()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  comple_->Liste()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  labelTotaux_ = new QLabel(Q(OccMat_Totaux), panel_);
  labelTotaux_->setObjectName(QStringLiteral("LabelTotaux"));
  QFont gras = labelTotaux_->font();
  gras.setBold(true);
  labelTotaux_->setFont(gras);
  // The month band over the week titles, moved with the first week shown.
  mois_ = new QWidget(panel_);
  mois_->setObjectName(QStringLiteral("PanelMois"));
  mois_->installEventFilter(this);
  for (TQLSkinListe* l : {comple_, volume_}) {
    l->SurAccederAuPremier = [](TQLSkinListe*, TListCoord c) { return LigneOccMat(c.Y) != nullptr; };
    l->SurAvancer = l->SurAccederAuPremier;
    l->SurSelection = [this, l](TQLSkinListe*) { SynchroniserSelection(l); };
    l->OnTopLeftChanged = [this, l](TQLSkinListe*) { SynchroniserDefilement(l); };
  }
  comple_->SurTrierColonnes = [this](TQLSkinListe*, TypeTrisChanges) { TrierSelonCurseur(); };
  comple_->SurAccederHint = [](TQLSkinListe*, uint32_t colonne, uint32_t ligne, QString&, int32_t&) {
    const TLigneOccupationMatiere* l = LigneOccMat(int32_t(ligne));
    if (!l) return QString();
    return colonne == 0 ? Q(LibelleSelonAffichage(CR_Matieres, l->matiere, GA_Liste)) : MinutesOccMat(l->total);
  };
  volume_->SurAccederHint = [this](TQLSkinListe* s, uint32_t colonne, uint32_t ligne, QString& nom, int32_t&) {
    nom = s->IdentifiantColonneAffichee(int32_t(colonne) + 1);
    const TLigneOccupationMatiere* l = LigneOccMat(int32_t(ligne));
    const int semaine = SemaineDeColonne(int32_t(colonne));
    return l && semaine ? MinutesOccMat(l->semaines[size_t(semaine)]) : QString();
  };
  InstanceOccupationMatiere() = this;
}

TFicheAffichageOccupationMatiere::~TFicheAffichageOccupationMatiere() {
  if (InstanceOccupationMatiere() == this) InstanceOccupationMatiere() = nullptr;
}

int TFicheAffichageOccupationMatiere::SemaineDeColonne(int colonne) const {
  return colonne >= 0 && colonne < nombreSemaines_ ? NiemeSemaineDe(occupation_.Periode(), colonne + 1) : 0;
}

QSize TFicheAffichageOccupationMatiere::CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool&) {
  const int32_t largeur = taille == TClasseTaille::Petite ? 400 : taille == TClasseTaille::Moyenne ? 700 : 1050;
  return {largeur, disponible.height()};
}

void TFicheAffichageOccupationMatiere::Disposer(TClasseTaille, const QRect&, const QRect& zone) {
  setGeometry(zone);
  Placer();
}

void TFicheAffichageOccupationMatiere::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Placer();
}

void TFicheAffichageOccupationMatiere::Placer() {
  const int32_t hTitre = titre_->sizeHint().height() > 0 ? titre_->sizeHint().height() : 24;
  titre_->setGeometry(0, 0, width(), hTitre);
  panel_->setGeometry(0, hTitre, width(), std::max(0, height() - hTitre));
  message_->setGeometry(0, (height() - 32) / 2, std::max(0, width() - 4), 32);
  const int32_t hTotaux = totaux_->height();
  const int32_t largeurComple = 192 + LargeurSemaineOccMat + 20 + 4;
  const int32_t hListes = std::max(0, panel_->height() - 6 - hTotaux - 18);
  mois_->setGeometry(largeurComple - 1, 6, std::max(0, panel_->width() - largeurComple + 1), 18);
  comple_->setGeometry(0, 24, largeurComple, hListes);
  volume_->setGeometry(largeurComple - 1, 24, std::max(0, panel_->width() - largeurComple + 1), hListes);
  const int32_t barre = volume_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  totaux_->setGeometry(largeurComple - 1, 24 + hListes, std::max(0, volume_->width() - barre), hTotaux);
  totalGeneral_->setGeometry(192, 24 + hListes, LargeurSemaineOccMat + 20 + 4, hTotaux);
  labelTotaux_->adjustSize();
  labelTotaux_->move(192 - labelTotaux_->width() - 6, 24 + hListes + 5);
}

std::vector<uint32_t> TFicheAffichageOccupationMatiere::RessourcesRetenues() const {
  const uint8_t genre = GenreCourantOccMat();
  std::vector<uint32_t> ressources;
  if (genre == 0) return ressources;
  // A row whose link leads to no resource is left out.
  for (uint32_t lien : InfosListe(genre).Selection)
    if (const uint32_t r = ElementDeLaListe(genre, lien)) ressources.push_back(r);
  return ressources;
}

void TFicheAffichageOccupationMatiere::DeclarerColonnes() {
  for (TQLSkinListe* l : {comple_, volume_, totaux_, totalGeneral_}) l->SupprimerColonnes();
  nombreSemaines_ = std::popcount(occupation_.Periode());
  comple_->AjouterColonne("Matiere", 192, QString(), nullptr, CelluleCompleOccMat, nullptr, TitreCompleOccMat);
  comple_->AjouterColonne("TotalPrMat", LargeurSemaineOccMat + 20, QString(), DetailFigureOccMat, CelluleCompleOccMat, nullptr,
                          TitreCompleOccMat);
  totalGeneral_->AjouterColonne("TotalGeneral", LargeurSemaineOccMat + 20, QString(), DetailFigureOccMat, CelluleTotalGeneralOccMat);
  if (nombreSemaines_ == 0) {
    volume_->AjouterColonne("Bidon", 0, QString());
    totaux_->AjouterColonne("Bidon", 0, QString());
  }
  for (int32_t i = 1; i <= nombreSemaines_; ++i) {
    volume_->AjouterColonne(QString("Occ%1").arg(i), LargeurSemaineOccMat, QString(), DetailFigureOccMat, CelluleVolumeOccMat, nullptr,
                            TitreSemaineOccMat);
    totaux_->AjouterColonne(QString("TotalHebdo%1").arg(i), LargeurSemaineOccMat, QString(), DetailFigureOccMat, CelluleTotauxOccMat);
  }
  for (TQLSkinListe* l : {comple_, volume_, totaux_, totalGeneral_}) {
    int32_t n = 0;
    for (int32_t c = 0; c < l->NombreColonnes(); ++c)
      if (l->Liste()->ColonneALaPosition(c)) l->SetOrdreEdition(c, ++n);
  }
}

void TFicheAffichageOccupationMatiere::Masquer() {
  occupation_ = TOccupationMatieres{};
}

void TFicheAffichageOccupationMatiere::Actualiser(int32_t) {
  titre_->hide();
  panel_->hide();
  const std::vector<uint32_t> ressources = RessourcesRetenues();
  const uint8_t genre = GenreCourantOccMat();
  if (ressources.empty()) {
    occupation_ = TOccupationMatieres{};
    DeclarerColonnes();
    message_->show();
    return;
  }
  message_->hide();
  // A diploma whose parts the list folds counts their courses too.
  std::vector<bool> avecParties;
  for (uint32_t r : ressources)
    avecParties.push_back(TRessource::Genre(r) == TypeGenreRessource::Classe && !ComposantesDiplomeAffichees(r));
  std::string titre;
  if (ressources.size() == 1) {
    titre = LibelleDiplomeSelonAffichage(ressources.front(), true, GA_Liste);
    if (avecParties.front()) titre += " " + SupAffCoursDeRessourceEtSesParties.Texte();
  } else {
    const std::vector<uint32_t>& retenue = InfosListe(genre).SelectionRetenue;
    titre = TexteNombreElementsSelection(genre, retenue, int32_t(retenue.size()), false);
  }
  titre_->SetCaption(Q(titre + " - " + OccMat_Titre.Texte()));
  const uint64_t periode = ParametresUtilisateur().SemainesSelectionnees().Semaines();
  Patienter2(SupConstCalculDesOccupationMatiereEnCours.Texte(), [&] {
    occupation_.Calculer(ressources, periode, OptionsOccupationMatiereUtilisateur(), avecParties);
  });
  DeclarerColonnes();
  const int32_t n = int32_t(occupation_.Lignes().size());
  comple_->InitialiserNombreLignes(n, 2, 1);
  volume_->InitialiserNombreLignes(n, 2, 1);
  totaux_->InitialiserNombreLignes(1, 2, 1);
  totalGeneral_->InitialiserNombreLignes(1, 2, 1);
  TrierSelonCurseur();
  titre_->show();
  panel_->show();
  Placer();
}

void TFicheAffichageOccupationMatiere::TrierSelonCurseur() {
  occupation_.Trier(comple_->GetColonneTri(1) == QLatin1String("TotalPrMat"));
  SynchroniserSelection(comple_);
  for (TQLSkinListe* l : {comple_, volume_, totaux_}) l->Liste()->viewport()->update();
}

void TFicheAffichageOccupationMatiere::SynchroniserSelection(TQLSkinListe* source) {
  if (synchronisation_) return;
  synchronisation_ = true;
  TQLSkinListe* autre = source == comple_ ? volume_ : comple_;
  autre->ViderSelection();
  for (int32_t i = 1; i <= source->NombreSelections(); ++i) autre->AjouterSelection(source->LigneSelectionnee(i));
  autre->Liste()->viewport()->update();
  synchronisation_ = false;
}

void TFicheAffichageOccupationMatiere::SynchroniserDefilement(TQLSkinListe* source) {
  if (synchronisation_) return;
  synchronisation_ = true;
  const int32_t haut = source->Liste()->LigneHaut();
  for (TQLSkinListe* l : {comple_, volume_})
    if (l != source && l->Liste()->LigneHaut() != haut) l->Liste()->SetLigneHaut(haut);
  if (source == volume_) {
    const int32_t gauche = volume_->Liste()->ColonneGauche();
    if (totaux_->Liste()->ColonneGauche() != gauche) totaux_->Liste()->SetColonneGauche(gauche);
    mois_->update();
  }
  synchronisation_ = false;
}

bool TFicheAffichageOccupationMatiere::eventFilter(QObject* objet, QEvent* e) {
  if (objet == mois_ && e->type() == QEvent::Paint) {
    QPainter p(mois_);
    p.fillRect(mois_->rect(), mois_->palette().color(QPalette::Window));
    const int32_t premiere = volume_->Liste()->ColonneGauche();
    DessinerBandeMois(p, mois_->palette(), mois_->height(), nombreSemaines_ - premiere, LargeurSemaineOccMat + 1,
                      [this, premiere](int c) { return SemaineDeColonne(c + premiere); });
    return true;
  }
  return QWidget::eventFilter(objet, e);
}

void TFicheAffichageOccupationMatiere::EntreesDetail(int32_t ligne, int32_t colonne, std::vector<uint32_t>& cours,
                                                     std::vector<uint64_t>& semaines) const {
  cours.clear();
  semaines.clear();
  const uint64_t periode = occupation_.Periode();
  const uint64_t w = colonne < 0 ? periode : (SemaineDeColonne(colonne) ? uint64_t(1) << SemaineDeColonne(colonne) : 0);
  const auto& lignes = occupation_.Lignes();
  if (ligne < 0) cours = occupation_.TousLesCours();
  else if (ligne < int32_t(lignes.size())) cours = lignes[size_t(ligne)].cours;
  const std::vector<uint32_t> ressources = RessourcesRetenues();
  // Without a retained resource there are no weeks to show.
  if (ressources.empty()) {
    cours.clear();
    return;
  }
  for (uint32_t c : cours) {
    uint64_t dans = 0;
    DomaineRessourceDansCours(ressources.front(), c, true, dans, false, false);
    semaines.push_back(dans & w);
  }
}

void TFicheAffichageOccupationMatiere::OuvrirDetail(int32_t ligne, int32_t colonne) {
  std::vector<uint32_t> cours;
  std::vector<uint64_t> semaines;
  EntreesDetail(ligne, colonne, cours, semaines);
  if (cours.empty()) return;
  std::vector<TypeEntreeDetailPlaceCours> entrees;
  for (size_t i = 0; i < cours.size(); ++i)
    entrees.push_back({cours[i], TypeDomaineHebdomadaire::DepuisEntier64(semaines[i])});
  const TOptionsOccupationMatiere o = OptionsOccupationMatiereUtilisateur();
  TypeFiltresDetailPlaceCours filtres;
  filtres.avecJoursFeries = o.avecJoursFeries;
  filtres.avecCoursNonPlaces = o.avecNonPlaces;
  AfficherDetailPlaceCoursListe(entrees, filtres, window());
  Actualiser(0);
}

void TFicheAffichageOccupationMatiere::Parametrer() {
  TFicheParametreOccupationMatiere dialogue(window());
  if (dialogue.exec() == QDialog::Accepted) Actualiser(0);
}

void InstallerOccupationMatiere() {
  EnregistrerCadre("TFicheAffichageOccupationMatiere", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheAffichageOccupationMatiere(parent);
  });
}

}  // namespace vt
