#include "screens/curriculum/creation/AffichageApportMatiere.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/cursus/SupCursus.h"
#include "data/modules/SupModule.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/curriculum/creation/CreationCoursDuCursus.h"
#include "screens/curriculum/rules/ContenuModules.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/Selecteurs.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {
// A key the language module may lack: its French text stands here.
const TChaineRessource ApportMatiere_LaSelection{"SupConstLa_sélection2", "la sélection"};

constexpr uint8_t GenreListeDiplomes = 4;

// Column identifiers and title keys in declaration order.
const std::pair<const char*, const char*> Colonnes[] = {
    {"1", "SupConstDiplome2"}, {"2", "SupConstMatière2"}, {"3", "SupConstDurée2"}, {"5", "SupConstType1"},
    {"6", "SupConstModule"},   {"7", "SupConstPériode2"}, {"8", ""}};

// The column order of each grouping mode.
const char* const Ordres[3][7] = {{"6", "2", "5", "1", "8", "3", "7"},
                                  {"1", "6", "2", "5", "8", "3", "7"},
                                  {"1", "6", "5", "2", "8", "3", "7"}};

int32_t ModeCourant() { return ModeApportsUtilisateur(); }
bool AvecModules() { return ModulesApportsUtilisateur(); }

}  // namespace

TFicheAffichageApportMatiere::TFicheAffichageApportMatiere(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheAffichageApportMatiere");
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setObjectName("TitreApportMatiere");
  titre_->SetTypeTitre(EnumTypeTitre::TT_Principal);
  modes_ = new QWidget(this);
  auto* ligne = new QHBoxLayout(modes_);
  ligne->setContentsMargins(0, 0, 0, 0);
  const QString modes[] = {Q(EcrAffApportMatiereModeMatiere), Q(EcrAffApportMatiereModeDiplome),
                           Q(EcrAffApportMatiereModeType)};
  for (int32_t m = 0; m < 3; ++m) {
    auto* b = new QRadioButton(modes[m], modes_);
    b->setObjectName(QStringLiteral("RadioBtnMode%1").arg(m));
    b->setChecked(m == ModeCourant());
    connect(b, &QRadioButton::clicked, this, [this, m] { ChangerMode(m); });
    ligne->addWidget(b);
  }
  modules_ = new QCheckBox(Q(EcrParamapportMatiereAfficherLesModules), modes_);
  modules_->setObjectName("CheckBoxModule");
  modules_->setChecked(AvecModules());
  connect(modules_, &QCheckBox::clicked, this, [this](bool b) {
    ParametresUtilisateur().DefinirApportMatiereModules(b ? 1 : 0);
    Actualiser(0);
  });
  ligne->addWidget(modules_);
  compatibles_ = new QCheckBox(modes_);
  compatibles_->setObjectName("CheckBoxUECompatible");
  connect(compatibles_, &QCheckBox::clicked, this, [this](bool b) {
    ParametresUtilisateur().DefinirUECompatible(b);
    Actualiser(0);
  });
  ligne->addWidget(compatibles_);
  ligne->addStretch(1);

  liste_ = new TQLSkinListe(this);
  liste_->setObjectName("ListeApportMatiere");
  TKvdStringList* l = liste_->Liste();
  l->SetFixedRows(2);
  l->SetDefaultRowHeight(19);
  l->Editable = true;
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                 TListOption::goVertLine, TListOption::goRangeSelect});
  l->SetKvdOptions({TKvdOption::AvecMultiSelec, TKvdOption::AvecModification});
  for (const auto& [id, cle] : Colonnes) {
    const QString colonne = QString::fromLatin1(id);
    auto* c = new TInfoColonneCallbacks(TypeChaineCourte30::De(id), 100, 0, *cle ? Q(TraduireCle(cle)) : QString());
    c->ProcDessinerTitre = DessinerTitreLibelle;
    c->SurDessinerCellule = [this, colonne](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                            TListKvdDrawState etat) {
      QPainter* p = liste->Canvas();
      const int32_t i = aRow - liste->FixedRows();
      if (!p || i < 0 || i >= int32_t(montrees_.size())) return;
      const TLigneApportDiplome& x = lignes_[montrees_[size_t(i)]];
      p->save();
      if (!etat.Contient(TListKvdDrawStateItem::gdSelected) && x.Niveau < 3) {
        static const QColor fonds[] = {QColor(0x4A, 0x6E, 0x9E), QColor(0xC8, 0xD8, 0xEE), QColor(0xE4, 0xEC, 0xF6)};
        p->fillRect(rect, fonds[x.Niveau]);
        if (x.Niveau == 0) p->setPen(Qt::white);
      }
      QFont f = p->font();
      f.setBold(x.Niveau < 3);
      f.setItalic(x.Incompatible);
      p->setFont(f);
      p->drawText(rect.adjusted(2, 0, -2, 0),
                  Qt::AlignVCenter | (colonne == "3" ? Qt::AlignRight
                                      : colonne == "8" ? Qt::AlignHCenter
                                                       : Qt::AlignLeft),
                  TexteCellule(size_t(i), colonne));
      p->restore();
    };
    c->Modifiable = true;
    c->SurModifier = [this, colonne](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, TypeToucheDeValidation&,
                                     bool& continuer) {
      continuer = false;
      const int32_t i = aRow - liste->FixedRows();
      if (i >= 0 && i < int32_t(montrees_.size())) ModifierCellule(size_t(i), colonne);
    };
    liste_->AjouterInfoColonne(c);
  }
  creer_ = new TQLbsSkinButton(this);
  creer_->setObjectName("BtnCreationCours");
  creer_->SetCaption(Q(EcrAffApportMatiereCreerCours));
  connect(creer_, &QAbstractButton::clicked, this, [this] { CreerCours(); });
  message_ = new QLabel(Q(EcrAffApportMatiereAucuneSelection), this);
  message_->setObjectName("LabelMessageAucuneSelection");
  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
}

void TFicheAffichageApportMatiere::ChangerMode(int32_t mode) {
  ParametresUtilisateur().DefinirApportMatiereParDiplome(uint32_t(std::clamp(mode, 0, 2)));
  Actualiser(0);
}

void TFicheAffichageApportMatiere::Remplir() {
  // The diplomas list holds display links: their resources are the diplomas,
  // TD and options concerned.
  const std::vector<uint32_t>& liens = InfosListe(GenreListeDiplomes).SelectionRetenue;
  const TCardinalDynArray ressources =
      TRelationRessources::RessourcesDesRelations(TCardinalDynArray(liens.begin(), liens.end()));
  ressources_.assign(ressources.begin(), ressources.end());
  TReglagesApports r;
  r.Ordre = OrdreCumulApports(ModeCourant(), AvecModules());
  r.Profondeur = 3;
  r.CompatiblesSeulement = ParametresUtilisateur().UECompatible();
  lignes_ = ConstruireTableApports(FeuillesApportsDesRessources(ressources_), r, RangsApportsDesTables());
}

void TFicheAffichageApportMatiere::Montrer() {
  montrees_.clear();
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].Visible) montrees_.push_back(i);
  liste_->InitialiserNombreLignes(int32_t(montrees_.size()), 2, 0);
  liste_->Liste()->update();
}

QString TFicheAffichageApportMatiere::TexteCellule(size_t montree, const QString& colonne) const {
  if (montree >= montrees_.size()) return {};
  const TLigneApportDiplome& x = lignes_[montrees_[montree]];
  const TOrdreCumulApports ordre = OrdreCumulApports(ModeCourant(), AvecModules());
  if (colonne == "1") return Q(TexteDiplomeApport(x, ordre));
  if (colonne == "2") return Q(TexteMatiereApport(x));
  if (colonne == "3") return Q(TCustomTime::MinutesVersTexte(x.Duree));
  if (colonne == "5") return Q(TexteTypologieApport(x));
  if (colonne == "6") return Q(TexteModuleApport(x, ordre));
  if (x.Niveau != 3) return {};
  if (colonne == "7") return Q(PeriodeApport(x.Ressource, x.Apport).value_or(std::string()));
  if (colonne == "8") return CocheApport(x.Ressource, x.Apport) ? QStringLiteral("✓") : QString();
  return {};
}

void TFicheAffichageApportMatiere::ModifierCellule(size_t montree, const QString& colonne) {
  if (montree >= montrees_.size()) return;
  const size_t indice = montrees_[montree];
  const TLigneApportDiplome x = lignes_[indice];
  if (colonne != "7" && colonne != "8") {
    if (x.Niveau < 3 && BasculerDeploiement(lignes_, indice, AvecModules())) {
      SignalerModificationBase();
      Montrer();
    }
    return;
  }
  if (x.Niveau != 3 || x.Incompatible) return;
  TypeRessourceXi r{};
  if (!TRessource::Lire(x.Ressource, r)) return;
  const bool diplome = r.genre == TypeGenreRessource::Classe;
  if (!(diplome ? DroitModifierDiplomes() : DroitModifierTD())) return;
  bool fait = false;
  if (colonne == "7") {
    int32_t choix = -1;
    if (!SelectionnerPeriode(liste_, choix) || choix < 0) return;
    fait = choix == 0 ? CreerOuModifierPersonnalisationCursus(x.Ressource, x.Apport, 0, 0)
                      : CreerOuModifierPersonnalisationCursus(x.Ressource, x.Apport, r.groupe.calendrier,
                                                              uint32_t(choix));
    if (!fait)
      AfficherBoiteDeDialogue(true, EcrAffApportMataiereUneCause.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                              GB_Information);
  } else {
    if (diplome) return;  // a diploma takes every contribution: nothing to tick
    fait = CreerOuModifierCochePersonnalisationCursus(x.Ressource, x.Apport, !CocheApport(x.Ressource, x.Apport));
  }
  if (fait) SignalerModificationBase();
  liste_->Liste()->update();
}

void TFicheAffichageApportMatiere::CreerCours() {
  if (ressources_.size() != 1) return;
  AfficherCreationCoursDuCursus(ressources_.front(), EcrAffApportMatiereCreerCoursDuCursus.Texte() + " " +
                                                          LibelleRessourceSelonAffichage(ressources_.front()));
  Actualiser(0);
}

void TFicheAffichageApportMatiere::Actualiser(int32_t) {
  Remplir();
  const bool avec = !ressources_.empty();
  for (QWidget* w : std::initializer_list<QWidget*>{titre_, modes_, liste_, creer_}) w->setVisible(avec);
  message_->setVisible(!avec);
  compatibles_->setChecked(ParametresUtilisateur().UECompatible());
  modules_->setChecked(AvecModules());
  if (avec) {
    TypeRessourceXi r{};
    const bool une = ressources_.size() == 1 && TRessource::Lire(ressources_.front(), r);
    creer_->setEnabled(DroitCreerCours() && une && r.groupe.cursus != 0);
    const std::string genre = !une ? ApportMatiere_LaSelection.Texte()
                              : r.genre == TypeGenreRessource::TD     ? EcrAffApportMatiereLeTD.Texte()
                              : r.genre == TypeGenreRessource::Option ? EcrAffApportMatiereLOption.Texte()
                                                                      : EcrAffApportMatiereLeDiplome.Texte();
    compatibles_->setText(Q(EcrAffApportMatiereUECompatible.Texte() + " " + genre));
    const std::string qui =
        une ? LibelleRessourceSelonAffichage(ressources_.front())
            : TexteNombreElementsSelection(GenreListeDiplomes, ressources_, int32_t(ressources_.size()), false);
    titre_->SetCaption(Q(qui + " - " + EcrAffApportMatiereApportMatiereDe.Texte()));
  }
  const int32_t mode = ModeCourant();
  for (int32_t k = 0; k < 7; ++k) liste_->DeplacerColonne(QString::fromLatin1(Ordres[mode][k]), k);
  liste_->SetColonneVisible("6", AvecModules());
  Montrer();
}

QSize TFicheAffichageApportMatiere::CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool&) {
  const int32_t largeur = taille == TClasseTaille::Petite ? 540 : taille == TClasseTaille::Moyenne ? 700 : 850;
  return {largeur, disponible.height()};
}

void TFicheAffichageApportMatiere::Disposer(TClasseTaille, const QRect&, const QRect& zone) { setGeometry(zone); }

void TFicheAffichageApportMatiere::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const int32_t w = std::max(0, width() - 20), hTitre = 22, hModes = 24, hBouton = 26;
  titre_->setGeometry(10, 0, w, hTitre);
  modes_->setGeometry(10, hTitre + 2, w, hModes);
  const int32_t haut = hTitre + hModes + 6;
  liste_->setGeometry(10, haut, w, std::max(0, height() - haut - hBouton - 6));
  creer_->setGeometry(std::max(10, width() - 10 - 280), height() - hBouton - 2, std::min(280, w), hBouton);
  message_->setGeometry(10, hTitre, w, 40);
  // Subject and diploma share what the fixed columns leave.
  const int32_t fixes = 59 + 100 + 100 + 20 + (AvecModules() ? 150 : 0);
  const int32_t reste = std::max(120, w - TQLSkinListe::LargeurAscenseur - 4 - fixes);
  liste_->SetLargeurColonneNommee("1", reste / 2);
  liste_->SetLargeurColonneNommee("2", reste - reste / 2);
  liste_->SetLargeurColonneNommee("3", 59);
  liste_->SetLargeurColonneNommee("5", 100);
  liste_->SetLargeurColonneNommee("6", 150);
  liste_->SetLargeurColonneNommee("7", 100);
  liste_->SetLargeurColonneNommee("8", 20);
}

void InstallerAffichageApportMatiere() {
  EnregistrerCadre("TFicheAffichageApportMatiere", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheAffichageApportMatiere(parent);
  });
}

}  // namespace vt
