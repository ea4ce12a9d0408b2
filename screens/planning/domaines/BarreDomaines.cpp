/*
 * Stacks the week editors of a course sheet in one object and keeps them in step with the data
 * behind PortSaisieDomaines. Actualiser brings weeks from the port into the editors. An edit goes
 * the other way: the pre-modification event hands the editor's state to DebutModificationDomaine,
 * the post-modification event runs Fin, which calls FinModificationDomaine and then Actualiser.
 * numeros_ turns an editor kind into its row number, and actualisation_ keeps a refresh from being
 * taken for an edit.
 */
#include "screens/planning/domaines/BarreDomaines.h"

#include <QFontMetrics>
#include <QPointer>
#include <algorithm>
#include <QVBoxLayout>

#include "base/temps/Jours.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/object/InstanceStatique.h"
#include "screens/planning/ParametrageDomaines.h"
#include "screens/planning/calendriers/CalendriersObjet.h"
#include "screens/planning/domaines/AppelPort.h"
#include "screens/planning/domaines/FicheSaisieDomaine.h"
#include "screens/selection/ControleNomme.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"

namespace vt {

namespace {
using D = TypeDomaineHebdomadaire;

// The QPointer turns null by itself when Qt destroys the bar with its parent, so
// CreerBarreDomaines can then build another and ActualiserBarreDomaines does nothing.
VT_INSTANCE_STATIQUE(Principale, QPointer<TBarreDomaines>)

D SansVerrouillees() {
  // With weeks 5 and 6 locked, the mask clears just those two from the full domain. An unfilled
  // port answers an empty domain, so nothing counts as locked.
  const D verrouillees = AppelerPort(PortSaisieDomaines().SemainesVerrouillees);
  return D::DepuisEntier64(DomainePlein.Semaines() & ~verrouillees.Semaines());
}
}  // namespace

TBarreDomaines::TBarreDomaines(QWidget* parent, bool potentielAffiche)
    : QWidget(parent), numeros_(NumeroterEditeursDomaine(potentielAffiche)) {
  setObjectName("BarreDomaines");
  auto* pile = new QVBoxLayout(this);
  pile->setContentsMargins(0, 2, 0, 2);
  objet_ = Nomme(new TQLSkinObjetDomaine(this), "ObjetDomaine");
  objet_->SetOptionDomaine(OdEdition);
  objet_->SetOrientationBoutons(ObDroite);
  objet_->SetAfficherTotal(true);
  objet_->SetCellHint(true);
  objet_->SetSur1Chiffre(true);
  objet_->SetLeftDomaines(90);
  // The resource row is the top one, so its number is also the number of rows.
  const int32_t nombre = numeros_[GenreEditeurRessource];
  ParametrerObjetDomaineEtCouleurs(*objet_, nombre, 1, {}, TCouleur(0x90FB90));
  libelles_.assign(static_cast<size_t>(nombre), std::string());
  // Row numbers start at 1 and the labels at 0, hence the - 1. The potential's number is tested
  // first because that row may be absent.
  libelles_[size_t(numeros_[1] - 1)] = EcrBarreDomainesTravail.Texte();
  if (numeros_[2] > 0) libelles_[size_t(numeros_[2] - 1)] = SupConstPotentiel1.Texte();
  libelles_[size_t(numeros_[3] - 1)] = EcrBarreDomainesCours.Texte();
  // The strips start where the longest label ends: after the week count
  // (21 pixels), the label and, on the potential's row, its value box (32).
  int32_t texte = 0;
  for (const std::string& l : libelles_) texte = std::max(texte, int32_t(objet_->fontMetrics().horizontalAdvance(QString::fromStdString(l))));
  // With a longest label of 60 pixels, the potential row gives 21 + 60 + 6 + 32 = 119. Without it
  // the sum is 87 and the floor of 90 applies.
  objet_->SetLeftDomaines(std::max(90, 21 + texte + 6 + (numeros_[2] > 0 ? 32 : 0)));
  objet_->SurAccederInfoFantome = [](QObject*, TQLSkinCustomDomaine*, int32_t semaine) {
    return TexteSemaineCellule(semaine);
  };
  // The handlers are the week-domain entry's; the bar only tells them which
  // editor changes and what it holds.
  objet_->SurPreModificationDomaine = [this](QObject*, int32_t numero) {
    if (actualisation_) return;
    // The row number only has a meaning with this bar's numbering, so the numbering is put in the
    // shared state before the handler is called.
    EtatBarreDomaines().numeros = numeros_;
    const TQLSkinCustomDomaine* e = objet_->Domaine(numero);
    if (e) DebutModificationDomaine(numero, Etat(e), e->EditionDomaine());
  };
  objet_->SurPostModificationDomaine = [this](QObject*, int32_t) {
    if (!actualisation_) Fin();
  };
  objet_->SurSaisieValeurHorsInterval = [this](QObject*, int32_t) { HorsIntervalle(); };
  pile->addWidget(objet_);
  // Four rows make 112 pixels, three rows 88.
  setFixedHeight(16 + 24 * nombre);
  Actualiser();
}

TBarreDomaines::~TBarreDomaines() = default;

TQLSkinCustomDomaine* TBarreDomaines::EditeurDuGenre(int32_t genre) const {
  // The range is tested before the lookup, so a kind such as 5 never indexes past the five entries
  // of numeros_.
  if (genre < 1 || genre > 4 || numeros_[size_t(genre)] < 1) return nullptr;
  return objet_->Domaine(numeros_[size_t(genre)]);
}

TypeEtatEditeurDomaine TBarreDomaines::Etat(const TQLSkinCustomDomaine* e) const {
  TypeEtatEditeurDomaine etat;
  etat.semaines = e->Domaine();
  etat.secondaires = e->DomaineSecondaire();
  etat.editables = e->DomaineActif();
  etat.editionValeur = e->EditionValeur();
  etat.valeur = e->Valeur();
  etat.minimum = e->ValeurMinimale();
  etat.maximum = e->ValeurMaximale();
  // Only the resource row carries a resource number; the other rows answer 0.
  etat.ressource = e == EditeurDuGenre(GenreEditeurRessource) ? ressource_ : 0;
  return etat;
}

// Closes the edit using the kind held in the shared state, not the row number of the event. When
// that kind has no editor, the state is reset and no handler is called.
void TBarreDomaines::Fin() {
  const int32_t genre = EtatBarreDomaines().genre;
  const TQLSkinCustomDomaine* e = EditeurDuGenre(genre);
  if (!e) {
    EtatBarreDomaines().genre = GenreEditeurAucun;
    return;
  }
  const TQLSkinCustomDomaine* potentiel = EditeurDuGenre(GenreEditeurPotentiel);
  const TypeEtatEditeurDomaine etat = Etat(e);
  // Without a potential row, the edited row's own state stands in for the potential's.
  FinModificationDomaine(etat, e->EditionDomaine(), potentiel ? Etat(potentiel) : etat);
  // Refused or partial changes leave the services' weeks, which the bar
  // shows again.
  Actualiser();
}

void TBarreDomaines::HorsIntervalle() {
  auto& port = PortSaisieDomaines();
  const std::vector<uint32_t> cours = AppelerPort(port.CoursFiche);
  TypeCoursSaisie c;
  // True only when the sheet has exactly one course, the port could read it and it is placed; no
  // course or several give false.
  const bool place = cours.size() == 1 && port.LireCours && port.LireCours(cours.front(), c) && c.place;
  const TQLSkinCustomDomaine* potentiel = EditeurDuGenre(GenreEditeurPotentiel);
  SignalerValeurHorsIntervalle(uint32_t(cours.size()), place, potentiel ? potentiel->ValeurMinimale() : 0);
}

void TBarreDomaines::Actualiser() {
  actualisation_ = true;
  // The destructor lowers the flag however the method is left, even by an exception; a flag left
  // up would make the bar ignore later edits.
  struct Fin {
    bool& drapeau;
    ~Fin() { drapeau = false; }
  } fin{actualisation_};
  auto& port = PortSaisieDomaines();
  objet_->SetDatePremierJour(TTempsVT::PremiereDate());
  const D editables = SansVerrouillees();
  if (TQLSkinCustomDomaine* t = EditeurDuGenre(GenreEditeurTravail)) {
    // The working weeks stay editable over the whole year, locked weeks included, unlike the rows
    // below.
    t->SetDomaineActif(DomainePlein);
    t->SetDomaine(AppelerPort(port.SemainesTravail));
  }
  const TypeSemainesFicheSaisie fiche = AppelerPort(port.SemainesFiche);
  const bool avecCours = fiche.nombreCours > 0;
  // Rows without courses or resource keep their label but no editable week.
  if (TQLSkinCustomDomaine* p = EditeurDuGenre(GenreEditeurPotentiel)) {
    p->SetDomaineActif(avecCours ? editables : D{});
    p->SetDomaineSecondaire(fiche.differencesPotentiel);
    p->SetDomaine(fiche.unionPotentiel);
    // One course: its number of sessions is typed beside its potential weeks.
    const bool valeur = fiche.nombreCours == 1 && !fiche.avecPere;
    p->SetEditionValeur(valeur);
    if (valeur) {
      // Both bounds are raised to at least 1: a sheet answering 0 and 0 gives the range 1 to 1.
      p->SetValeurMinimale(std::max(fiche.minimumSeances, 1));
      p->SetValeurMaximale(std::max(fiche.maximumSeances, 1));
      const auto cours = AppelerPort(port.CoursFiche);
      TypeCoursSaisie c;
      if (cours.size() == 1 && port.LireCours && port.LireCours(cours.front(), c))
        p->SetValeur(int32_t(c.nombreSeances));
    }
  }
  if (TQLSkinCustomDomaine* c = EditeurDuGenre(GenreEditeurCours)) {
    c->SetDomaineActif(avecCours ? editables : D{});
    c->SetDomaineSecondaire(fiche.differencesCours);
    c->SetDomaine(fiche.unionCours);
  }
  if (TQLSkinCustomDomaine* r = EditeurDuGenre(GenreEditeurRessource)) {
    TypeRessourceFicheSaisie res;
    const bool avecRessource = avecCours && port.RessourceSelectionnee && port.RessourceSelectionnee(res);
    const bool uneLigne = avecRessource && res.lignes == 1;
    // Several selected rows still show the union of their weeks, but none is editable and no
    // resource number is kept, as an edit needs a single target.
    ressource_ = uneLigne ? res.ressource : 0;
    const D autorisees = FicheCours().Synthese.SemainesAutorisees;
    // Weeks 1 to 10 allowed with week 5 locked leave 1 to 4 and 6 to 10 editable.
    r->SetDomaineActif(uneLigne ? D::DepuisEntier64(autorisees.Semaines() & editables.Semaines()) : D{});
    // The counts of several rows of one course take the place of the week numbers.
    const bool valeurs = avecRessource && static_cast<bool>(res.valeurCellule);
    r->SetOptions(TypeOptionCustomDomaine(valeurs ? r->Options() | Ocd_Nombres : r->Options() & ~Ocd_Nombres));
    // The handler holds its own copy of the function, because res is gone when this block ends
    // while the editor may ask for cell values at each later paint.
    r->SurAccederValeurCellule = valeurs ? [v = res.valeurCellule](QObject*, int32_t s) { return v(s); } : TChaineEvent();
    r->SetDomaineSecondaire(avecRessource ? res.differencesSemaines : D{});
    r->SetDomaine(avecRessource ? res.unionSemaines : D{});
    libelles_[size_t(numeros_[GenreEditeurRessource] - 1)] =
        avecRessource && !res.libelle.empty() ? res.libelle : EcrBarreDomainesRessource.Texte();
    // The constructor's labels also reach the object here, through its first call to Actualiser.
    objet_->SetLibelleDomaines(libelles_);
  }
  objet_->update();
}

TBarreDomaines* BarreDomainesPrincipale() { return Principale().data(); }

TBarreDomaines* CreerBarreDomaines(QWidget* parent) {
  // Later calls return the existing bar and ignore their parent.
  if (!Principale()) {
    Principale() = new TBarreDomaines(parent);
    // The main window is no skinned form the bar could take its skin from:
    // it is given the main window's own, like the week bars of the forms.
    if (TQLbsSkinData* skin = ServicesApplicationToolkit().GetSkinData(0)) Principale()->Objet()->SetQLSkinData(skin);
  }
  return Principale().data();
}

void ActualiserBarreDomaines() {
  if (TBarreDomaines* b = Principale().data()) b->Actualiser();
}

}  // namespace vt
