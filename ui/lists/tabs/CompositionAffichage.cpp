#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/ClassesLargeur.h"

#include <QLabel>
#include <QResizeEvent>
#include <algorithm>
#include <iterator>
#include <map>

#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/serialisation/Proprietes.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt {

namespace {

VT_INSTANCE_STATIQUE(Cadres, std::map<std::string, TFabriqueCadre>)

VT_INSTANCE_STATIQUE(Actions, std::map<std::string, TFabriqueActionPublipostage>)

QWidget* Cadre(QWidget* parent, const std::string& classe, TAffichage& affichage) {
  if (auto it = Cadres().find(classe); it != Cadres().end())
    if (QWidget* w = it->second(parent, affichage)) return w;
  auto* vide = new QLabel(QString::fromStdString(affichage.Libelle), parent);
  vide->setObjectName(QString::fromStdString(classe));
  vide->setAlignment(Qt::AlignCenter);
  vide->setFrameShape(QFrame::StyledPanel);
  return vide;
}

// The course list's selection is the course screens' (emptied before a
// placement run); every other list keeps its items across its frames.
bool GardeSaSelection(const IAffichageListe& liste) {
  const int32_t genre = liste.GenreListe();
  return genre > 0 && genre < NombreGenresListe && genre != 8;
}

IAffichageListe*& ListeCourante() {
  static IAffichageListe* courante = nullptr;
  return courante;
}

QObject* Action(QObject* proprietaire, const std::string& classe, const std::string& infos,
                const std::vector<uint32_t>& donnees) {
  if (classe.empty()) return nullptr;
  auto it = Actions().find(classe);
  return it == Actions().end() ? nullptr : it->second(proprietaire, infos, donnees);
}

}  // namespace

TClasseTaille ClasseTailleDe(const QSize& fenetre) {
  if (fenetre.width() < 1024 || fenetre.height() < 700) return TClasseTaille::Petite;
  return fenetre.width() >= 1600 && fenetre.height() >= 1000 ? TClasseTaille::Grande : TClasseTaille::Moyenne;
}

int32_t ClasseLargeurDe(const QSize& fenetre) {
  static constexpr int32_t seuils[] = {1, 640, 800, 1024, 1152, 1280, 1600};
  const int32_t n = int32_t(std::upper_bound(std::begin(seuils), std::end(seuils), fenetre.width()) - std::begin(seuils));
  return std::max(n, 1);
}

int32_t LargeurFicheSelonClasse(int32_t classe) {
  static constexpr int32_t largeurs[] = {400, 540, 700, 850, 950, 1050, 1300};
  return largeurs[std::clamp(classe, 1, 7) - 1];
}

IAffichageListe* AffichageListeCourant() { return ListeCourante(); }

// An empty factory takes the class out of the registry: its frames are then
// composed as placeholders, never through a call to nothing.
void EnregistrerCadre(const std::string& classe, TFabriqueCadre fabrique) {
  if (fabrique) Cadres()[classe] = std::move(fabrique);
  else Cadres().erase(classe);
}
bool CadreEnregistre(const std::string& classe) { return Cadres().count(classe) != 0; }

void EnregistrerActionPublipostage(const std::string& classe, TFabriqueActionPublipostage fabrique) {
  if (fabrique) Actions()[classe] = std::move(fabrique);
  else Actions().erase(classe);
}

TCompositionAffichage::TCompositionAffichage(QWidget* parent, TAffichage& affichage)
    : QSplitter(Qt::Horizontal, parent), affichage_(affichage) {
  setObjectName(QString::fromStdString(affichage.GetNomComplet()));
  setChildrenCollapsible(false);
  std::string liste, fiche;
  if (auto* a = dynamic_cast<TListeEtAffichageVT*>(&affichage)) {
    liste = a->ClasseListe;
    fiche = a->ClasseFiche;
  } else if (auto* v = dynamic_cast<TAffichageVT*>(&affichage)) {
    fiche = v->ClasseFiche;
  }
  if (!liste.empty()) {
    liste_ = Cadre(this, liste, affichage);
    addWidget(liste_);
    interfaceListe_ = dynamic_cast<IAffichageListe*>(liste_);
    // Current before the sheet is made: a sheet that reads its list when
    // built (the availability grid takes its genre so) met the list of the
    // display left, and showed the courses' grid beside the teachers.
    if (interfaceListe_) ListeCourante() = interfaceListe_;
  }
  // An empty sheet leaves the list alone on screen.
  if (!fiche.empty() && (fiche != FicheAffichageNulle || CadreEnregistre(fiche) || liste.empty())) {
    fiche_ = Cadre(this, fiche, affichage);
    addWidget(fiche_);
    interfaceFiche_ = dynamic_cast<IAffichageFiche*>(fiche_);
  }
  if (interfaceFiche_) interfaceFiche_->CalculerDimensions(ClasseTailleDe(window()->size()), rect(), sansSeparateur_);
  if (sansSeparateur_) {
    setHandleWidth(0);
    for (int i = 1; i < count(); ++i) handle(i)->setEnabled(false);
  } else if (liste_ && fiche_ && affichage.LargeurListe > 0) {
    setSizes({affichage.LargeurListe, std::max(1, width() - affichage.LargeurListe)});
  }
  // The user's width is kept with the display and in his properties.
  connect(this, &QSplitter::splitterMoved, this, [this](int position, int) {
    if (!liste_ || sansSeparateur_) return;
    affichage_.LargeurListe = position;
    EnregistrerLargeurListe(affichage_, ParametresUtilisateur().ProprietesAffichages());
  });
  if (auto* commun = dynamic_cast<TAffichageCommun*>(&affichage)) {
    actionCourrier_ = Action(this, commun->ClasseActionCourrier, commun->ClasseInfosPublipostage,
                             commun->DonneesActionCourrier);
    actionSMS_ = Action(this, commun->ClasseActionSMS, commun->ClasseInfosPublipostage, commun->DonneesActionSMS);
  }
  if (interfaceListe_) {
    interfaceListe_->Activer();
    // The list comes back with the items its genre kept.
    if (GardeSaSelection(*interfaceListe_))
      if (const auto& garde = InfosListe(uint8_t(interfaceListe_->GenreListe())).Selection; !garde.empty())
        interfaceListe_->SelectionnerElements(garde);
  }
  if (interfaceFiche_) {
    interfaceFiche_->Afficher();
    interfaceFiche_->Actualiser(1);
  }
}

// The sheet hears it is left while it still stands; the actions and frames
// go with their parent afterwards.
TCompositionAffichage::~TCompositionAffichage() {
  if (interfaceFiche_) interfaceFiche_->Masquer();
  if (interfaceListe_) {
    // A composition is freed once the next one stands: by then the genre's
    // items are the new list's (a resource made current on the way, for
    // one), which this list's rows must not overwrite.
    const bool courante = ListeCourante() == interfaceListe_;
    if (courante && GardeSaSelection(*interfaceListe_))
      NoterSelectionListe(uint8_t(interfaceListe_->GenreListe()), interfaceListe_->LireSelection());
    interfaceListe_->Masquer();
    if (courante) ListeCourante() = nullptr;
  }
  delete actionCourrier_;
  delete actionSMS_;
}

void TCompositionAffichage::Actualiser(int32_t code) {
  if (interfaceFiche_) interfaceFiche_->Actualiser(code);
}

void TCompositionAffichage::resizeEvent(QResizeEvent* e) {
  QSplitter::resizeEvent(e);
  if (liste_ && fiche_ && !sansSeparateur_ && affichage_.LargeurListe > 0 && e->oldSize().width() <= 0)
    setSizes({affichage_.LargeurListe, std::max(1, width() - affichage_.LargeurListe)});
  Disposer();
}

void TCompositionAffichage::Disposer() {
  if (!interfaceFiche_) return;
  const TClasseTaille classe = ClasseTailleDe(window()->size());
  bool sansSeparateur = sansSeparateur_;
  interfaceFiche_->CalculerDimensions(classe, rect(), sansSeparateur);
  interfaceFiche_->Disposer(classe, rect(), fiche_->geometry());
}

TCompositionAffichage* ComposerAffichage(QWidget* parent, TAffichage& affichage) {
  return new TCompositionAffichage(parent, affichage);
}

std::string CleLargeurListe(const TAffichage& affichage) {
  const TOnglet* onglet = affichage.Onglet();
  return (onglet ? onglet->Libelle : std::string()) + affichage.Libelle;
}

void EnregistrerLargeurListe(const TAffichage& affichage, TProprietes& proprietes) {
  try {
    proprietes.DefinirValeur(CleLargeurListe(affichage), ValeurPropDepuisInteger(affichage.LargeurListe));
  } catch (const std::exception&) {
    // A caption the property paths cannot hold (a leading dot) keeps no width.
  }
}

namespace {

template <class F>
void PourChaqueAffichage(const TGroupeDeTravail& groupe, F&& f) {
  TOnglets& onglets = groupe.Onglets();
  for (int32_t i = 0; i < onglets.Nombre(); ++i) {
    TAffichages& affichages = onglets.Element(i)->Affichages();
    for (int32_t j = 0; j < affichages.Nombre(); ++j) f(*affichages.Element(j));
  }
}

}  // namespace

void ReconstruireLargeursListes(const TGroupeDeTravail& groupe, TProprietes& proprietes) {
  proprietes.Vider();
  PourChaqueAffichage(groupe, [&](const TAffichage& a) { EnregistrerLargeurListe(a, proprietes); });
}

void RechargerLargeursListes(TGroupeDeTravail& groupe, const TProprietes& proprietes) {
  PourChaqueAffichage(groupe, [&](TAffichage& a) {
    int32_t largeur = 0;
    try {
      largeur = proprietes.LireInteger(CleLargeurListe(a), 0);
    } catch (const std::exception&) {
      largeur = 0;
    }
    a.LargeurListe = std::max(0, largeur);
  });
}

}  // namespace vt
