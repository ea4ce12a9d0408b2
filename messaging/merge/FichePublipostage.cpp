/*
 * Runs a mail merge from one dialog: the user picks letter models, recipients and a target, and a
 * report object fills the letter for each recipient, then draws or mails it and archives it. The
 * dialog writes the chosen models into the shared infos, has the recipients calculated, then hands
 * over to the report, which walks them by index. The report keeps printed and mailed letters in
 * two lists indexed like the recipients, so archiving must happen before the recipients are
 * calculated again. Address labels can follow once at least one letter has left.
 */
#include "messaging/merge/FichePublipostage.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "base/temps/Jours.h"
#include "base/users/Utilisateurs.h"
#include "foundation/calendar/Dates.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "messaging/letters/Courrier.h"
#include "messaging/merge/ActionsPublipostage.h"
#include "messaging/merge/ChoixDestinataires.h"
#include "messaging/merge/FicheImpressionEtiquette.h"
#include "messaging/merge/LigneBoutons.h"
#include "printing/CibleImprimante.h"
#include "printing/Cibles.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/dialogs/EmailEmploi.h"
#include "printing/product/CibleMailImprimanteVT.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "printing/product/ImprimableEtiquette.h"
#include "printing/rules/ExceptionsImpression.h"
#include "messaging/rules/CourrierStructure.h"
#include "messaging/rules/CourriersEnvoyes.h"
#include "messaging/rules/EnvoiCourriers.h"
#include "messaging/rules/LettresTypes.h"
#include "messaging/rules/Mime.h"
#include "services/contrats/Accesseurs.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/FichePatience.h"
#include "ui/toolkit/skin/ServicesApplication.h"

#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

void Avertir(const std::string& texte) {
  AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
}


// The separator goes in only once the result holds something: "a" and "b" joined by ", " give "a,
// b", while an empty first text leaves no leading separator.
std::string Joindre(const std::vector<std::string>& textes, const char* separateur) {
  std::string r;
  for (const std::string& t : textes) r += (r.empty() ? "" : separateur) + t;
  return r;
}

// Pixel height of a list row. The list's rows and the fixed height worked out in ConstruireModeles
// both use it, so they stay in step.
constexpr int HauteurLigne = 19;

// The wait screen "Publipostage en cours..." of a run, with its stop
// button, shown from Afficher to Masquer or the end of the run.
class TPatienceRapport {
 public:
  // The report only borrows the wait screen through its Progression pointer. The destructor calls
  // Masquer so that no return path, early ones included, leaves the report pointing at a released
  // screen. Showing twice or hiding twice does nothing.
  explicit TPatienceRapport(TRapportPublipostage& rapport) : rapport_(rapport) {}
  ~TPatienceRapport() { Masquer(); }
  void Afficher() {
    if (patience_) return;
    patience_ = CreerPatienceSkinnee(EcrPublipostageEnCours.Texte(), QLPOAvecInterruption);
    rapport_.Progression = patience_.get();
    patience_->Afficher();
  }
  void Masquer() {
    if (!patience_) return;
    // The report's pointer is cleared before the reference is released; in the other order it
    // would dangle.
    rapport_.Progression = nullptr;
    patience_->Masquer();
    patience_ = IPtr<IProgression>();
  }

 private:
  TRapportPublipostage& rapport_;
  IPtr<IProgression> patience_;
};

// The merge's e-mail target: its recipients come from the merge, not from
// printed resources; the output frame and the mail screen edit its options.
class TCibleImprimanteMailPublipostage : public TCibleMailImprimanteVT {
 public:
  using TCibleMailImprimanteVT::TCibleMailImprimanteVT;

 protected:
  void RessourcesDestinataires(int32_t, uint32_t& ressource, uint8_t& genreImpression) override {
    ressource = 0;
    genreImpression = 0;
  }
};

}  // namespace

// Choices 1 and 2 are scopes of the same number. Any other choice gives scope 0, including 3,
// which Initialiser's callback turns into block 1 instead.
int32_t PorteeDeChoix(uint8_t choix) { return choix == 1 || choix == 2 ? choix : 0; }

// ---- The report ---------------------------------------------------------------------------

TRapportPublipostage::TRapportPublipostage()
    : editeur_(std::make_unique<QTextEdit>()), courrier_(std::make_unique<TCourrierVT>(editeur_.get(), false)) {}

// The letter was built on the raw pointer of the editor, so it is destroyed first and the editor
// after it.
TRapportPublipostage::~TRapportPublipostage() {
  courrier_.reset();
  editeur_.reset();
}

// Decides who gets a paper letter on the e-mail target. Mode 1 prints only for recipients whose
// address is empty once trimmed, mode 2 for everyone, any other mode for nobody. Construire does
// not ask this on the printer target.
bool TRapportPublipostage::ImprimerDestinataire(TDestinataire& d) const {
  switch (ModeEmail) {
    case 1: return RognerEspaces(d.Email()).empty();
    case 2: return true;
    default: return false;
  }
}

void TRapportPublipostage::DebuterProgression(const std::string& texte, int32_t n) {
  if (!Progression) return;
  Progression->SetMessage(texte);
  Progression->SetValeurMin(0);
  // At least 1, so that the range is never empty and a negative count cannot become a huge
  // unsigned one.
  Progression->SetValeurMax(uint32_t(std::max(n, 1)));
  Progression->SetValeur(0);
}

bool TRapportPublipostage::Interrompu() {
  // Without a wait screen there is no stop button, so the run cannot be interrupted and no events
  // are processed.
  if (!Progression) return false;
  // The wait screen's button is heard between two letters.
  QCoreApplication::processEvents();
  return Progression->Interrompu();
}

// A negative Modele means no letter model is set for the recipient; the letter is then left
// untouched and the answer is false. Both callers treat false as a failure of the whole run, not
// as a recipient to skip.
bool TRapportPublipostage::Preparer(TDestinataire& d) {
  return d.Modele >= 0 && courrier_->PreparerPourDestinataire(d, true);
}

// Fills one letter per recipient and keeps its stream in flux_ at the recipient's own index;
// skipped recipients keep an empty slot. With three recipients in mail mode 1, the second alone
// having an address, slots 0 and 2 are filled and lettres is 2. A null device builds the streams
// without drawing. Returns null on success, otherwise an error, with flux_ emptied.
IPtr<IResultat> TRapportPublipostage::Construire(QPagedPaintDevice* peripherique, int32_t& lettres) {
  lettres = 0;
  const int32_t n = infos_ ? infos_->NombreDestinataires() : 0;
  flux_.assign(size_t(n), std::nullopt);
  if (n == 0) return new TErreur(EcrPublipostageAucunDestinataire.Texte());
  QPainter p;
  // A run that fails leaves no letter to archive.
  auto echec = [this, n](const std::string& texte) -> IPtr<IResultat> {
    flux_.assign(size_t(n), std::nullopt);
    return new TErreur(texte);
  };
  DebuterProgression(EcrPublipostageEnCours.Texte(), n);
  for (int32_t i = 0; i < n; ++i) {
    if (Progression && i > 0) Progression->Avancer(1);
    if (Interrompu()) {
      flux_.assign(size_t(n), std::nullopt);
      return new TErreurAnnulation(ImpressionUtil_RS_InterruptionImpression.Texte());
    }
    TDestinataire& d = *infos_->Destinataire(i);
    if (Cible != CiblePublipostageImprimante && !ImprimerDestinataire(d)) continue;
    if (!Preparer(d)) return echec(Format(EcrPublipostageLettreIllisible.Texte(), {d.Nom()}));
    flux_[size_t(i)] = courrier_->EcrireFlux();
    if (peripherique) {
      // Each letter sets its page size before the page it starts on.
      courrier_->MettreEnPagePeripherique(*peripherique);
      // The test is on lettres and not on i, because the first recipients may have been skipped.
      // The painter starts only at the first letter drawn, once that letter's page setup is on the
      // device; later letters ask for a new page instead.
      if (lettres == 0) {
        if (!p.begin(peripherique)) return echec(EcrPublipostageImprimanteIndisponible.Texte());
      } else {
        peripherique->newPage();
      }
      courrier_->DessinerPages(p, *peripherique);
    }
    ++lettres;
  }
  // The painter was never started when there was no device or when every recipient was skipped.
  if (p.isActive()) p.end();
  return nullptr;
}

// Works in two stages: the loop only prepares the mails, and Envoyer sends them as one batch.
// fluxEnvoyes_ is emptied first, so any return before the batch result is read leaves no letter
// marked as sent. Recipients without an address are passed over silently.
IPtr<IResultat> TRapportPublipostage::EnvoyerCourriers() {
  const int32_t n = infos_ ? infos_->NombreDestinataires() : 0;
  fluxEnvoyes_.assign(size_t(n), std::nullopt);
  TEnvoiCourriersHtml envoi("Publipostage", "Veltaro");
  // Grows in step with adresses: entry k of both is the same mail. The recipient's index is kept
  // because recipients without an address make the two numberings differ.
  std::vector<std::pair<int32_t, std::string>> envois;  // recipient, letter
  std::vector<std::string> adresses;
  DebuterProgression(SupImpressionPublipostage_RS_EnvoiMail.Texte(), n);
  for (int32_t i = 0; i < n; ++i) {
    // Nothing has left yet: a stop here sends nothing.
    if (Progression && i > 0) Progression->Avancer(1);
    if (Interrompu()) return new TErreurAnnulation(ImpressionUtil_RS_InterruptionImpression.Texte());
    TDestinataire& d = *infos_->Destinataire(i);
    const std::string adresse = RognerEspaces(d.Email());
    if (adresse.empty()) continue;
    if (!Preparer(d)) return new TErreur(Format(EcrPublipostageLettreIllisible.Texte(), {d.Nom()}));
    TCourrierHtml& mail = envoi.NouveauCourrier();
    mail.Destinataires(DEST_A).push_back(FormaterAdresse(d.Nom(), "", adresse));
    mail.Sujet = SupImpressionPublipostage_RS_ObjetMail;
    // The letter is the mail's HTML part; its pictures go beside it as parts
    // of the same related body.
    courrier_->VersMhtml(mail.PartieCorps(), true);
    envois.emplace_back(i, courrier_->EcrireFlux());
    adresses.push_back(adresse);
  }
  IPtr<IResultat> resultat = envoi.Envoyer();
  // Only a batch result says which mails left; any other answer is a
  // failure of the whole batch.
  auto* bilan = dynamic_cast<TResultatEnvoiCourriersHtml*>(resultat.get());
  if (!bilan) return resultat;
  // The batch names a failed mail by its whole address: one address that
  // holds another ("paul@..." in "jean-paul@...") is not the same person.
  for (size_t k = 0; k < envois.size(); ++k)
    if (!bilan->DestinatairesEnEchec.count(adresses[k]))
      fluxEnvoyes_[size_t(envois[k].first)] = std::move(envois[k].second);
  return resultat;
}

// Null for an index out of range or a recipient whose letter was not built. The pointer leads into
// flux_ and must not be kept past the next Construire, which refills that list.
const std::string* TRapportPublipostage::FluxDestinataire(int32_t i) const {
  return i >= 0 && size_t(i) < flux_.size() && flux_[size_t(i)] ? &*flux_[size_t(i)] : nullptr;
}

const std::string* TRapportPublipostage::FluxEnvoye(int32_t i) const {
  return i >= 0 && size_t(i) < fluxEnvoyes_.size() && fluxEnvoyes_[size_t(i)] ? &*fluxEnvoyes_[size_t(i)] : nullptr;
}

// Reads the streams by recipient index, so the recipients must still be those the letters were
// built for. It clears nothing: a second call would archive the same letters again. A letter that
// cannot be created is left out of the count and the loop goes on.
int32_t TRapportPublipostage::Archiver() {
  int32_t archives = 0;
  const int32_t n = infos_ ? infos_->NombreDestinataires() : 0;
  // Taken once, so that all the letters archived by one call carry the same date and time.
  const TDateTime maintenant = Maintenant();
  for (int32_t i = 0; i < n; ++i) {
    TDestinataire& d = *infos_->Destinataire(i);
    // A letter both mailed and printed left twice: archived twice.
    for (const std::string* flux : {FluxDestinataire(i), FluxEnvoye(i)}) {
      if (!flux || d.Modele < 0) continue;
      const bool enseignant = d.Genre() == GenreDestinataireEnseignant;
      uint32_t cree = 0;
      if (TCourrierEnvoye::Creer(NomFichierArchiveCourrier(d.Genre()), *flux, d.Numero, !enseignant, d.Genre(),
                                 maintenant, "", uint32_t(d.Modele), cree))
        ++archives;
    }
  }
  return archives;
}

// ---- The screen ---------------------------------------------------------------------------

TFichePublipostage::TFichePublipostage(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(EcrPublipostageTitre), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FichePublipostage");
  auto* colonne = new QVBoxLayout(Client());
  auto* haut = new QHBoxLayout;
  auto* panneauListe = new QWidget(Client());
  panneauListe->setObjectName("PanelListeInfos");
  auto* colonneListe = new QVBoxLayout(panneauListe);
  colonneListe->setContentsMargins(0, 0, 0, 0);
  modeles_ = new TQLSkinListe(panneauListe);
  modeles_->setObjectName("ListeModeleCourrier");
  {
    TKvdStringList* l = modeles_->Liste();
    // The title is row 0 of the list, so entry i of lignes_ is list row i + 1. The selection,
    // drawing and click code all rely on this shift.
    l->SetFixedRows(1);
    l->SetDefaultRowHeight(HauteurLigne);
    TypeChaineCourte30 id{};
    id.Definir("LibelleLettreType");
    auto* colonne = new TInfoColonneCallbacks(id, 200, 0, Q(EcrPublipostageTitreLettreType));
    colonne->SurDessinerTitre = [](TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& rect,
                                   TListKvdDrawState) {
      QPainter* p = liste->Canvas();
      if (!p) return;
      QFont gras = p->font();
      gras.setBold(true);
      p->save();
      p->setFont(gras);
      p->drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, Q(EcrPublipostageTitreLettreType));
      p->restore();
    };
    colonne->SurDessinerCellule = [this](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                         TListKvdDrawState) { DessinerModele(rect, aRow - liste->FixedRows()); };
    modeles_->AjouterInfoColonne(colonne);
  }
  // Lets the list reach rows that have an entry in lignes_. With 5 entries, row 5 gives 4 and
  // passes, row 6 gives 5 and does not; the title row gives -1 and passes too.
  modeles_->SurAccederAuPremier = [this](TQLSkinListe* s, TListCoord c) {
    return c.Y - s->Liste()->FixedRows() < int32_t(lignes_.size());
  };
  modeles_->SurAvancer = modeles_->SurAccederAuPremier;
  // Only model rows can be selected.
  modeles_->SurRequeteSelection = [this](TQLSkinListe* s, TListCoord c) {
    const int32_t r = c.Y - s->Liste()->FixedRows();
    // The bounds come first because the title row gives r = -1, which must not be used as an
    // index.
    return r >= 0 && r < int32_t(lignes_.size()) && !lignes_[size_t(r)].EnTete;
  };
  modeles_->SurSelection = [this](TQLSkinListe*) { ActualiserBoutons(); };
  // ModeleClique does the sorting out: it ignores the title row, the headings, clicks below the
  // last row and merges that do not handle several recipients.
  modeles_->OnMouseUp = [this](TQLSkinListe* s, QMouseEvent* e) {
    TKvdStringList* l = s->Liste();
    const QPoint p = e->position().toPoint();
    const TListCoord c = l->SourisVersCellule(p.x(), p.y());
    ModeleClique(c.Y - l->FixedRows());
  };
  modeles_->setFixedWidth(200 + TQLSkinListe::LargeurAscenseur + 4 * TQLSkinListe::LargeurBordure + 4);
  colonneListe->addWidget(modeles_);
  aucun_ = new QLabel(panneauListe);
  aucun_->setObjectName("LabelAucun");
  aucun_->setWordWrap(true);
  aucun_->hide();
  colonneListe->addWidget(aucun_);
  haut->addWidget(panneauListe);
  panneauDirect_ = new QWidget(Client());
  panneauDirect_->setObjectName("PanelDestinataires");
  new QVBoxLayout(panneauDirect_);
  panneauDirect_->layout()->setContentsMargins(0, 0, 0, 0);
  panneauDirect_->hide();
  haut->addWidget(panneauDirect_);
  colonne->addLayout(haut);
  panneauChoix_ = new QWidget(Client());
  panneauChoix_->setObjectName("PanelContainer");
  new QVBoxLayout(panneauChoix_);
  panneauChoix_->layout()->setContentsMargins(0, 0, 0, 0);
  colonne->addWidget(panneauChoix_);
  auto* cible = new QWidget(Client());
  cible->setObjectName("PanelPrint");
  auto* ligneCible = new QVBoxLayout(cible);
  ligneCible->setContentsMargins(0, 0, 0, 0);
  // Both targets are built on this one engine, so it has to exist before them.
  moteur_ = std::make_unique<TRapport>();
  cibles_.FixerCible(std::make_unique<TCibleRapportImprimante>(*moteur_), kCibleImprimante);
  {
    auto mail = std::make_unique<TCibleImprimanteMailPublipostage>(*moteur_);
    // The plain pointer is taken before the move, which hands ownership to cibles_. ConfirmerEmail
    // later reaches the mail options through it.
    cibleMail_ = mail.get();
    cibles_.FixerCible(std::move(mail), kCibleMail);
  }
  cible_ = new TFrameImpGrilleCible(cible);
  cible_->setObjectName("FrameCible");
  ligneCible->addWidget(cible_);
  colonne->addWidget(cible);
  auto* panneauEtiquette = new QWidget(Client());
  panneauEtiquette->setObjectName("PanelEtiquette");
  auto* ligneEtiquette = new QHBoxLayout(panneauEtiquette);
  ligneEtiquette->setContentsMargins(0, 0, 0, 0);
  avecEtiquettes_ = new QCheckBox(Q(EcrPublipostageImprimerEtiquettesCorrespondantes), panneauEtiquette);
  avecEtiquettes_->setObjectName("CheckBoxAvecEtiquettes");
  configurerEtiquettes_ = new QPushButton(Q(PublipostageConfigurer1), panneauEtiquette);
  configurerEtiquettes_->setObjectName("BtnConfigurerEtiquettes");
  configurerEtiquettes_->setToolTip(Q(PublipostageConfigurer1));
  ligneEtiquette->addWidget(avecEtiquettes_);
  ligneEtiquette->addWidget(configurerEtiquettes_);
  ligneEtiquette->addStretch();
  colonne->addWidget(panneauEtiquette);
  // Ticked from the common options without running its handler.
  const bool etiquettes = DefinitionImpressionApplication().OptionsCommunes().PublipostageAvecEtiquettes;
  avecEtiquettes_->setChecked(etiquettes);
  // The handler that keeps this button in step with the box is connected only further down, so its
  // first state is set by hand.
  configurerEtiquettes_->setEnabled(etiquettes);
  colonne->addLayout(LigneBoutonsPied(Client(), {{fermer_, Q(EcrPublipostageFermer), "BtnFermer"},
                                                  {apercu_, Q(SupConstApercu2), "BtnApercu"},
                                                  {imprimer_, Q(SupConstImprimer1), "BtnImprimer"}}));
  connect(fermer_, &QPushButton::clicked, this, &QDialog::reject);
  connect(avecEtiquettes_, &QCheckBox::toggled, this, [this](bool avec) {
    DefinitionImpressionApplication().OptionsCommunes().PublipostageAvecEtiquettes = avec;
    configurerEtiquettes_->setEnabled(avec);
  });
  // The set-up of the labels, without merge.
  connect(configurerEtiquettes_, &QPushButton::clicked, this,
          [] { DefinitionImpressionApplication().ImprimerDefinition({"SPECIAL", "ETIQUETTE"}); });
  connect(apercu_, &QPushButton::clicked, this, [this] { ApercuOuImprimer(true); });
  connect(imprimer_, &QPushButton::clicked, this, [this] { ApercuOuImprimer(false); });
  // The printer current; what concerns pictures and paper stays hidden: a
  // letter carries its own page.
  cible_->CibleCourante = kCibleImprimante;
  cible_->Initialiser(cibles_, {}, [this] { ChangerCible(); });
  cible_->ActualiserCible();
}

TFichePublipostage::~TFichePublipostage() = default;

// Keeps the pointer without owning it: infos must outlive the screen's use of it. Several blocks
// or scopes on a list merge bring up the choice frame; otherwise a direct list of recipients
// appears when the merge allows it and there is more than one to choose from. Each call that needs
// a frame creates a new one, so this is meant to run once per screen.
void TFichePublipostage::Initialiser(TInfosPublipostage* infos) {
  infos_ = infos;
  rapport_.ModifierInfos(infos);
  const auto* liste = dynamic_cast<TInfosPublipostageVTListe*>(infos);
  if (infos && (infos->NombreBlocs() > 1 || infos->NombrePortees(0) > 1) && liste) {
    choix_ = new TFrameChoixDestinataires(panneauChoix_);
    panneauChoix_->layout()->addWidget(choix_);
    choix_->Mode = ModeChoixDestinataires(liste->Donnees());
    choix_->Initialiser(&liste->Donnees(), false, [this] {
      // Choice 3 gives block 1, scope 0; choice 2 gives block 0, scope 2. PreparerDestinataires
      // reads both values at the next run.
      bloc_ = choix_->Choix() == 3 ? 1 : 0;
      portee_ = PorteeDeChoix(choix_->Choix());
    });
  } else if (infos) {
    bloc_ = portee_ = 0;
    if (infos->ChoixDirect && infos->CalculerDestinataires(0, 0) > 1) {
      direct_ = new TFrameChoixDestinataireDirect(panneauDirect_);
      panneauDirect_->layout()->addWidget(direct_);
      direct_->Initialiser(infos);
      panneauDirect_->show();
    }
  }
  ConstruireModeles();
  SetIdentifiantAide(infos && infos->MultiDestinataire ? "MFichePublipostageMultiDestinataire"
                                                       : "MFichePublipostageMonoDestinataire");
  // The form takes the room its client's content asks for.
  const QSize voulue = Client()->layout()->sizeHint();
  // The width never goes below 420 pixels, whatever the content asks for.
  SetClientSize(std::max(voulue.width(), 420), voulue.height());
}

// Rebuilds the rows from the letter models that are not obsolete, can be read and are allowed for
// this merge and user. Without infos no model is accepted, and the "none" label takes the list's
// place.
void TFichePublipostage::ConstruireModeles() {
  lignes_.clear();
  modeles_->ViderSelection();
  const std::set<uint32_t> obsoletes = TLettreType::ModelesObsoletes();
  const bool administrateur = UtilisateurCourantEstAdministrateur();
  std::set<int32_t> genresCoches;
  int32_t premierDefaut = -1;
  int32_t genrePrecedent = -1;
  for (uint32_t modele : TLettreType::Liste()) {
    TypeLettreTypeXi l;
    if (obsoletes.count(modele) || !TLettreType::Lire(modele, l)) continue;
    if (!infos_ || !infos_->CategorieAutorisee(l.Destinataire, l.Categorie)) continue;
    if (l.Categorie == 1 && !administrateur) continue;  // password letters
    // A heading is added each time the recipient kind changes, so models must come grouped by kind
    // for each heading to appear once. Two models of one kind then one of another give five rows.
    // The filters run before this, so a kind with no usable model gets no heading.
    if (l.Destinataire != genrePrecedent) {
      lignes_.push_back({0, l.Destinataire, 0, true, false});
      genrePrecedent = l.Destinataire;
    }
    const auto destinataire = l.Destinataire;  // packed field: copied before it is bound to a reference
    // Insertion succeeds only the first time a kind is seen, so when several models of one kind
    // are defaults only the first is ticked. EstDefaut is tested first, otherwise an ordinary
    // model would use up its kind's place.
    const bool coche = l.EstDefaut && genresCoches.insert(destinataire).second;
    // Read after the heading may have been added and before the model is, so the size is the index
    // this model is about to take.
    if (l.EstDefaut && premierDefaut < 0) premierDefaut = int32_t(lignes_.size());
    lignes_.push_back({modele, l.Destinataire, l.Categorie, false, coche});
  }
  const bool multi = infos_ && infos_->MultiDestinataire;
  modeles_->InitialiserNombreLignes(int32_t(lignes_.size()), 0, 0);
  // The count is of the models, heading rows left out.
  modeles_->LibelleExtraction().Automatique = false;
  modeles_->LibelleExtraction().SetCaption(
      QString::number(std::count_if(lignes_.begin(), lignes_.end(), [](const TLigneModele& l) { return !l.EnTete; })));
  if (lignes_.empty()) {
    modeles_->hide();
    imprimer_->setEnabled(false);
    apercu_->setEnabled(false);
    std::vector<std::string> categories;
    // A set, because two recipient kinds may share a category: it is named once, and the singular
    // or plural text follows the number of distinct categories.
    std::set<int32_t> toutes;
    if (infos_)
      for (int32_t g : infos_->GenresAutorises())
        for (int32_t c : infos_->CategoriesDuGenre(g)) toutes.insert(c);
    for (int32_t c : toutes) categories.push_back(LibelleCategorieCourrier(c));
    aucun_->setText(Q(Format(toutes.size() > 1 ? EcrPublipostageAucuneLettreTypeMCat.Texte() : EcrPublipostageAucuneLettreType.Texte(),
                             {Joindre(categories, ", ")})));
    aucun_->show();
    return;
  }
  const int n = int(lignes_.size());
  // 15 rows high beyond 9 rows, else the rows and at least 4, below the title row.
  modeles_->setFixedHeight(((n > 9 ? 15 : std::max(4, n)) + 1) * HauteurLigne + TQLSkinListe::HauteurAscenseur +
                           4 * TQLSkinListe::LargeurBordure);
  // Only a single-recipient merge chooses by selection; with several recipients the ticks set
  // above decide. The 1 added skips the title row.
  if (!multi && premierDefaut >= 0) modeles_->AjouterSelection(uint32_t(premierDefaut + 1));
  modeles_->Liste()->viewport()->update();
  ActualiserBoutons();
}

void TFichePublipostage::DessinerModele(const QRect& rect, int32_t ligne) {
  QPainter* p = modeles_->Canevas();
  if (!p || ligne < 0 || size_t(ligne) >= lignes_.size()) return;
  const TLigneModele& l = lignes_[size_t(ligne)];
  // The clipping and the bold font of headings must not carry over to the cells drawn next, hence
  // the save and the restore at the end.
  p->save();
  p->setClipRect(rect);
  if (l.EnTete) {
    // A heading row: bold on the skin's heading colour.
    p->fillRect(rect, VersQColor(TQLSkinListe::CouleurNiveau(modeles_->Liste(), 1)));
    QFont gras = p->font();
    gras.setBold(true);
    p->setFont(gras);
    p->drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                Q(l.Genre == GenreDestinataireEnseignant ? EcrPublipostageTypeTitreEnseignants.Texte()
                                                         : EcrPublipostageTypeTitreEtudiants.Texte()));
  } else {
    int32_t gauche = rect.left() + 2;
    if (infos_ && infos_->MultiDestinataire) {
      // A band as wide as the tick plus 10 pixels, the tick drawn when ticked.
      const QImage coche = ImageColonne("CocheVerte");
      if (l.Coche) p->drawImage(gauche + 2, rect.top() + (rect.height() - coche.height()) / 2, coche);
      // The band is added for unticked models too, so that all the names line up.
      gauche += coche.width() + 10;
    }
    p->drawText(QRect(gauche, rect.top(), rect.right() - gauche, rect.height()), Qt::AlignVCenter | Qt::AlignLeft,
                Q(TLettreType::Libelle(l.Modele)));
  }
  p->restore();
}

// Selections are counted from 1 and give list rows, hence the 1 added to compare with an index in
// lignes_.
bool TFichePublipostage::LigneSelectionnee(int32_t ligne) const {
  for (int32_t i = 1; i <= modeles_->NombreSelections(); ++i)
    if (int32_t(modeles_->LigneSelectionnee(i)) == ligne + 1) return true;
  return false;
}

bool TFichePublipostage::ModeleCoche(int32_t ligne) const {
  return ligne >= 0 && size_t(ligne) < lignes_.size() && lignes_[size_t(ligne)].Coche;
}

// Does by code what a mouse click does: the row is selected first, then its tick is changed.
// Headings and rows out of range are ignored.
void TFichePublipostage::CliquerModele(int32_t ligne) {
  if (ligne < 0 || size_t(ligne) >= lignes_.size() || lignes_[size_t(ligne)].EnTete) return;
  modeles_->CliquerLigne(uint32_t(ligne + 1));
  ModeleClique(ligne);
}

void TFichePublipostage::ModeleClique(int ligne) {
  if (!infos_ || !infos_->MultiDestinataire || ligne < 0 || size_t(ligne) >= lignes_.size()) return;
  TLigneModele& cliquee = lignes_[size_t(ligne)];
  if (cliquee.EnTete) return;
  // Remembered before the loop, which clears the clicked row along with the others of its kind. At
  // most one model per kind stays ticked, and clicking a ticked one leaves its kind with none.
  const bool avant = cliquee.Coche;
  for (TLigneModele& l : lignes_)
    if (!l.EnTete && l.Genre == cliquee.Genre) l.Coche = false;
  cliquee.Coche = !avant;
  modeles_->Liste()->viewport()->update();
  ActualiserBoutons();
}

// The ticks decide when the merge handles several recipients, the list's selection otherwise.
// Models come out in row order.
std::vector<uint32_t> TFichePublipostage::ModelesChoisis() const {
  std::vector<uint32_t> choisis;
  const bool multi = infos_ && infos_->MultiDestinataire;
  for (size_t i = 0; i < lignes_.size(); ++i) {
    const TLigneModele& l = lignes_[i];
    if (l.EnTete) continue;
    if (multi ? l.Coche : LigneSelectionnee(int32_t(i))) choisis.push_back(l.Modele);
  }
  return choisis;
}

void TFichePublipostage::ActualiserBoutons() {
  const bool possible = !lignes_.empty() && !ModelesChoisis().empty();
  imprimer_->setEnabled(possible);
  apercu_->setEnabled(possible);
}

void TFichePublipostage::ChangerCible() {
  for (QWidget* w : std::initializer_list<QWidget*>{cible_->CopiesTriees(), cible_->FormatPapier(),
                                                    cible_->LabelFormatPapier(), cible_->PanelEmail(),
                                                    cible_->PanelFormat()})
    w->hide();
  const bool email = cible_->CibleCourante == kCibleMail;
  // ExecuterSur and Construire look at this copy rather than at the frame, so it must follow every
  // change of target.
  rapport_.Cible = email ? CiblePublipostageEmail : CiblePublipostageImprimante;
  imprimer_->setText(Q(email ? SupImpressionImprimerMailer.Texte() : SupConstImprimer1.Texte()));
}

// Needs the recipients already calculated, since it reads their kinds. Each kind present sets one
// bit, so a merge to both students and teachers offers both in the dialog. The mode starts again
// at mail and print on each call, and the report receives the chosen mode only when the dialog is
// accepted.
bool TFichePublipostage::ConfirmerEmail() {
  TOptionsEmail& o = cibleMail_->OptionsEmail();
  uint8_t genres = 0;
  for (int32_t i = 0; infos_ && i < infos_->NombreDestinataires(); ++i)
    genres |= uint8_t(1u << (infos_->Destinataire(i)->Genre() == GenreDestinataireEnseignant ? kDestinataireProfesseur
                                                                                               : kDestinataireEleve));
  o.DestinatairesPossibles = genres;
  o.FixerDestinataires(genres);
  o.TexteImpression = false;
  o.Mode = kModeEmailEtImpression;
  TFicheEmailEmploi dialogue(this);
  dialogue.Initialiser(o, false);
  // A hook that, when set, receives the filled dialog just before it is shown.
  if (AvantEmail) AvantEmail(dialogue);
  if (dialogue.exec() != QDialog::Accepted) return false;
  rapport_.ModeEmail = o.Mode;
  return true;
}

// Pushes the screen's choices into infos and returns the number of recipients, warning the user
// when it is 0. Old models are erased first, so a kind unticked since the last run does not keep
// its letter.
int32_t TFichePublipostage::PreparerDestinataires() {
  if (!infos_) return 0;
  infos_->EffacerModeles();
  const std::vector<uint32_t> choisis = ModelesChoisis();
  for (const TLigneModele& l : lignes_)
    if (!l.EnTete && std::find(choisis.begin(), choisis.end(), l.Modele) != choisis.end()) {
      infos_->ModifierModele(l.Genre, int32_t(l.Modele));
      infos_->ModifierCategorie(l.Genre, l.Categorie);
    }
  int32_t n = infos_->CalculerDestinataires(bloc_, portee_);
  // The direct choice applies to the recipients just calculated, so it comes after, and its count
  // replaces theirs.
  if (direct_) n = direct_->Appliquer();
  if (n == 0) Avertir(EcrPublipostageAucunDestinataire);
  return n;
}

// One full run: recipients, mail options, mails, paper letters, archive. True as soon as one
// letter was mailed or built, even if the printing that followed failed. The recipients come
// before ConfirmerEmail, which reads them.
bool TFichePublipostage::ExecuterSur(QPagedPaintDevice* peripherique) {
  // What an earlier run built or mailed is not this run's to archive.
  rapport_.Oublier();
  if (PreparerDestinataires() == 0) return false;
  if (rapport_.Cible == CiblePublipostageEmail && !ConfirmerEmail()) return false;
  TPatienceRapport patience(rapport_);
  bool parti = false;
  if (rapport_.Cible == CiblePublipostageEmail) {
    patience.Afficher();
    IPtr<IResultat> envoi = rapport_.EnvoyerCourriers();
    patience.Masquer();
    if (dynamic_cast<TErreurAnnulation*>(envoi.get())) return false;
    if (envoi) AfficherBoiteDeDialogue(true, envoi->Message(), "", false, 0, 0, 0, nullptr, BD_OK,
                                       envoi->EstErreur() ? GB_Alerte : GB_Information);
    for (int32_t i = 0; i < infos_->NombreDestinataires(); ++i) parti = parti || rapport_.FluxEnvoye(i);
    if (rapport_.ModeEmail == 0) peripherique = nullptr;
  }
  int32_t lettres = 0;
  if (rapport_.Cible == CiblePublipostageImprimante || rapport_.ModeEmail != 0) {
    // Kept alive until the letters are built, because the file name it sets lasts only as long as
    // it does. A device that is not a printer gives a null pointer here, for which no name is
    // asked.
    const TSortieNommeePourUnTirage sortie(dynamic_cast<QPrinter*>(peripherique), EcrPublipostageTitre.Texte());
    // Without a file name nothing is printed, but mails sent just before still have to be archived
    // and still count as a successful run.
    if (!sortie.Nommee()) {
      if (parti) rapport_.Archiver();
      return parti;
    }
    patience.Afficher();
    IPtr<IResultat> erreur = rapport_.Construire(peripherique, lettres);
    patience.Masquer();
    // On an error Construire has emptied its own streams, so archiving here stores only the mailed
    // letters.
    if (erreur) {
      // A stop asked on the wait screen ends the run without a word.
      if (!dynamic_cast<TErreurAnnulation*>(erreur.get())) Avertir(erreur->Message());
      // Mails that left are archived all the same.
      if (parti) rapport_.Archiver();
      return parti;
    }
    parti = parti || lettres > 0;
  }
  rapport_.Archiver();
  return parti;
}

void TFichePublipostage::ApercuOuImprimer(bool apercu) {
  bool parti = false;
  if (apercu) {
    QPrinter imprimante(QPrinter::HighResolution);
    // The preview builds the letters without archiving; printing from it
    // is a run of its own.
    QPrintPreviewDialog dialogue(&imprimante, this);
    connect(&dialogue, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
      if (PreparerDestinataires() == 0) return;
      int32_t lettres = 0;
      const int32_t cible = rapport_.Cible;
      // The preview shows every letter whatever the target. Left on e-mail, Construire would skip
      // recipients according to the mail mode, so the target is switched for the build and put
      // back afterwards.
      rapport_.Cible = CiblePublipostageImprimante;
      TPatienceRapport patience(rapport_);
      patience.Afficher();
      rapport_.Construire(p, lettres);
      rapport_.Cible = cible;
    });
    // Archives the streams of the last build the preview asked for; they are still in the report
    // after the dialog closes.
    if (dialogue.exec() == QDialog::Accepted) parti = rapport_.Archiver() > 0;
    if (parti) ImprimerEtiquettes(2);
  } else {
    // The printer the output frame set up (its name, copies and paper); the
    // mail mode says whether it prints anything on the e-mail target.
    TCibleRapportImprimante* imprimante = cible_->CibleImprimante();
    imprimante->AppliquerReglages();
    parti = ExecuterSur(&imprimante->Imprimante());
    // Labels follow the letters: every one on the printer, by the mail mode
    // on the mail target.
    if (parti) ImprimerEtiquettes(rapport_.Cible == CiblePublipostageImprimante ? 2 : rapport_.ModeEmail);
  }
  // The screen closes only when something has left; otherwise it stays open so the choices can be
  // changed.
  if (parti) accept();
}

// Returns the number of labels printed, or 0 when the box is unticked, the user declines, nobody
// needs a label or the printing fails. Mode 2 takes every recipient and mode 1 only those without
// an address, the same rule as for the paper letters, so that labels match the envelopes.
int32_t TFichePublipostage::ImprimerEtiquettes(int32_t mode) {
  const int32_t n = infos_ ? infos_->NombreDestinataires() : 0;
  if (!avecEtiquettes_->isChecked() || mode == 0 || n <= 0) return 0;
  if (AfficherBoiteDeDialogue(true,
                              EcrPublipostage_RS_EngagerEtiquettes.Texte() + "\n\n" +
                                  EcrPublipostage_RS_ConfirmerEtiquettes.Texte(),
                              EcrPublipostage_RS_TitreEtiquettes.Texte(), false, 0, 0, 0, nullptr, 1 | 2,
                              GB_Confirmation) != BD_ReponseOui)
    return 0;
  TTableRessourcesImp table(16);
  for (int32_t i = 0; i < n; ++i) {
    TDestinataire& d = *infos_->Destinataire(i);
    if (mode == 2 || RognerEspaces(d.Email()).empty()) table.Ajouter(d.Numero, GenreImpressionDestinataire(d.Genre()));
  }
  if (table.Nombre() == 0) return 0;
  return ImprimerEtiquettesPublipostage()(table) ? table.Nombre() : 0;
}

// Returns a reference to the one shared function, so assigning to it replaces how labels are
// printed for every later run. The default loads the saved sheet options when there are any and
// otherwise keeps those a new TImpressionEtiquettes starts with.
std::function<bool(const TTableRessourcesImp&)>& ImprimerEtiquettesPublipostage() {
  static std::function<bool(const TTableRessourcesImp&)> imprimer = [](const TTableRessourcesImp& table) {
    TImpressionEtiquettes etiquettes;
    if (TProprietes* p = DefinitionImpressionApplication().ProprietesImpression("EtiquettesPublipostage"))
      ChargerOptionsEtiquettes(etiquettes, *p);
    return ImprimerEtiquettesOuDire(etiquettes, &table, false);
  };
  return imprimer;
}

// Blocks until the screen closes, so infos need only live as long as the call. True means a run
// sent or printed something, since closing by the button rejects the dialog.
bool OuvrirFichePublipostage(TInfosPublipostage& infos) {
  TFichePublipostage fiche;
  fiche.Initialiser(&infos);
  return fiche.exec() == QDialog::Accepted;
}

}  // namespace vt
