#include "printing/dialogs/FicheImpressionEmploi.h"

#include <QGroupBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/users/DroitsFonctionnels.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/values/TableauIndices.h"
#include "printing/dialogs/ApercuFeuille.h"
#include "printing/dialogs/ApercuImpression.h"
#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/dialogs/DispositionGrille.h"
#include "printing/dialogs/EmailEmploi.h"
#include "printing/dialogs/EnTeteEmail.h"
#include "printing/dialogs/PageGrille.h"
#include "printing/dialogs/PresentationGrille.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "printing/product/ImprimableEmploi.h"
#include "printing/product/MembresRessources.h"
#include "printing/product/RapportVT.h"
#include "printing/product/RessourcesAImprimer.h"
#include "printing/dialogs/RubriquesCours.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/rules/ExceptionsImpression.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

QString Cadre(const TChaineRessource& t) { return " " + Q(t) + " "; }

const TChaineRessource* TitreFenetre(uint8_t genre) {
  switch (genre) {
    case kListeProfesseurs: return &EcrImpressionEmploiTitreFenetreKvdEnseignants;
    case kListeClasses: return &EcrImpressionEmploiTitreFenetreKvdDiplomes;
    case kListeEleves: return &EcrImpressionEmploiTitreFenetreKvdEleves;
    case kListeGroupes: return &EcrImpressionEmploiTitreFenetreKvdRegroupements;
    default: return &EcrImpressionEmploiTitreFenetreKvdSalles;
  }
}

// The options a run changes for itself, put back after it whatever
// happens, so that the options saved are the screen's.
struct TInstantaneOptions {
  TRapport& rapport;
  TOptionsImprimableEmploi& o;
  int32_t grilles, lignes, exemplaires;
  bool modifies, saut, repetition, optimiser, optimiserLignes, vides;
  uint8_t renvois;
  uint16_t filtre;
  TInstantaneOptions(TRapport& r, TOptionsImprimableEmploi& options)
      : rapport(r),
        o(options),
        grilles(o.NbGrillesMaxParPage),
        lignes(o.NbLignesParGrille),
        exemplaires(r.Options().ExemplairesParFeuille),
        modifies(o.GenererEmploisModifies),
        saut(o.AutoriserSautPageAnticipe),
        repetition(o.AutoriserRepetitionGrilles),
        optimiser(o.OptimiserNbGrillesParPage),
        optimiserLignes(o.OptimiserNbLignesParPage),
        vides(o.IgnorerGrillesVides),
        renvois(o.GestionRenvois),
        filtre(o.FiltreCours) {}
  ~TInstantaneOptions() {
    o.NbGrillesMaxParPage = grilles;
    o.NbLignesParGrille = lignes;
    rapport.Options().ExemplairesParFeuille = exemplaires;
    o.GenererEmploisModifies = modifies;
    o.AutoriserSautPageAnticipe = saut;
    o.AutoriserRepetitionGrilles = repetition;
    o.OptimiserNbGrillesParPage = optimiser;
    o.OptimiserNbLignesParPage = optimiserLignes;
    o.IgnorerGrillesVides = vides;
    o.GestionRenvois = renvois;
    o.FiltreCours = filtre;
  }
  TInstantaneOptions(const TInstantaneOptions&) = delete;
  TInstantaneOptions& operator=(const TInstantaneOptions&) = delete;
};

}  // namespace

TFicheImpressionEmploi::TFicheImpressionEmploi(QWidget* parent) : TQLSkinFormImpression(parent) {
  PreparerFicheDialogue(*this, "FicheImpressionEmploi");
}

TFicheImpressionEmploi::~TFicheImpressionEmploi() {
  if (rapport_) rapport_->FixerCible(nullptr, kCibleAucune);
}

int TFicheImpressionEmploi::exec() {
  if (!construit_ && !Construire()) {
    AfficherBoiteDeDialogue(true, MessageRefus.toStdString(), SupImpressionImpressionImpossible.Texte(), false, 0,
                            0, 0, nullptr, BD_OK, GB_Information);
    return Rejected;
  }
  return TQLSkinFormImpression::exec();
}

bool TFicheImpressionEmploi::Construire() {
  Genre = ClesDefinition.empty() ? kListeAucune : TConvertisseurGenreImp::GenreListeDeDefinition(ClesDefinition[0]);
  // The courses' tab prints the grid the main window shows, which this
  // screen cannot reach yet: it refuses as when that grid is empty.
  if (Genre == kListeCours || TFrameImpGrilleChoixDonnees::NombreDonneesDuGenre(Genre) == 0) {
    MessageRefus = Q(ImpressionAucuneDonneeAImprimer);
    return false;
  }

  Publication = ContientCle("PUBLIHTML");
  if (Publication && !PortPublicationEmploi().CreerCible) {
    MessageRefus = Q(EcrImpressionEmploiPublicationIndisponible);
    return false;
  }
  construit_ = true;
  GenreImpression = TConvertisseurGenreImp::GenreImpressionDeListe(Genre, 0);
  SetCaption(Q(*TitreFenetre(Genre)));

  rapport_ = std::make_unique<TRapportVT>();
  emploi_ = std::make_unique<TImprimableEmploi>(*rapport_, std::make_unique<TRessourcesGrilles>(GenreImpression));
  if (!DroitCible) DroitCible = [](uint8_t genre) {
    return genre == kCibleMail ? DroitEnvoiMails() : genre == kCiblePDF ? DroitGenerationPDF() : DroitImpression();
  };
  if (Publication) {
    cibles_.FixerCible(PortPublicationEmploi().CreerCible(*rapport_, *emploi_), kCiblePublication);
    // The site is the only output: the target frame offers nothing else.
    DroitCible = [](uint8_t genre) { return genre == kCiblePublication; };
  } else {
    cibles_.FixerCible(std::make_unique<TCibleRapportImprimanteVT>(*rapport_), kCibleImprimante);
    cibles_.FixerCible(std::make_unique<TCibleRapportPDFVT>(*rapport_), kCiblePDF);
  }
  // Mail goes to teachers, diplomas' people, room managers and students.
  const bool mail = !Publication && DroitCible(kCibleMail) &&
                    (GenreImpression == kGenreImpProfesseur || GenreImpression == kGenreImpClasse ||
                     GenreImpression == kGenreImpSalle || GenreImpression == kGenreImpEleve);
  if (mail) {
    auto m = std::make_unique<TCibleMailImprimanteVTEmploi>(*rapport_);
    cibleMail_ = m.get();
    cibleMail_->Connus = &DefinitionImpressionApplication().OptionsCommunes().Email.Destinataires;
    cibles_.FixerCible(std::move(m), kCibleMail);
  }

  TOptionsImprimableEmploi& o = Emploi().OptionsEmploi();
  // Defaults a saved value replaces.
  o.NbGrillesMaxParPage = 1;
  o.NbLignesParGrille = 10;
  rapport_->Options().Titre = EcrImpressionEmploiEmploiDuTemps.Texte();
  if (cibleMail_) TextesEmailEmploiParDefaut(cibleMail_->OptionsEmail(), GenreImpression);
  // ---- Layout ----
  auto* colonne = new QVBoxLayout(Client());
  auto* haut = new QHBoxLayout;
  auto* gauche = new QVBoxLayout;
  auto* groupeDonnees = new QGroupBox(Cadre(EcrImpressionEmploiRessourcesAImprimer), Client());
  groupeDonnees->setObjectName("GroupBoxChoixDonnees");
  donnees_ = new TFrameImpGrilleChoixDonnees(groupeDonnees);
  (new QVBoxLayout(groupeDonnees))->addWidget(donnees_);
  gauche->addWidget(groupeDonnees);
  gauche->addStretch(1);
  haut->addLayout(gauche, 3);
  auto* groupeCible = new QGroupBox(Cadre(EcrImpressionEmploiSortie), Client());
  groupeCible->setObjectName("GroupBoxCible");
  cible_ = new TFrameImpGrilleCible(groupeCible);
  cible_->Droit = DroitCible;
  (new QVBoxLayout(groupeCible))->addWidget(cible_);
  haut->addWidget(groupeCible, 2);
  colonne->addLayout(haut);
  auto* groupeSemaines = new QGroupBox(Cadre(EcrImpressionEmploiDefinitionPeriodeImpression), Client());
  groupeSemaines->setObjectName("GroupBoxParSemaine");
  semaines_ = new TFrameImpDomaine(groupeSemaines);
  semaines_->setMinimumHeight(50);
  (new QVBoxLayout(groupeSemaines))->addWidget(semaines_);
  colonne->addWidget(groupeSemaines);

  auto* milieu = new QHBoxLayout;
  onglets_ = new QTabWidget(Client());
  onglets_->setObjectName("PageControl1");
  previ_ = new TQLSkinImpressionPrevi(Client());
  previ_->setObjectName("Visualisation1");
  previ_->setMinimumSize(180, 180);
  page_ = new TFrameImpGrillePage(onglets_);
  onglets_->addTab(page_, Q(EmploiSupConstPage1));
  auto* contenu = new QWidget(onglets_);
  contenu->setObjectName("Contenu");
  rubriques_ = new TCadreRubriquesCours(contenu);
  (new QVBoxLayout(contenu))->addWidget(rubriques_);
  onglets_->addTab(contenu, Q(EmploiSupImpressionContenu));
  auto* disposition = new QWidget(onglets_);
  auto* colonneDisposition = new QVBoxLayout(disposition);
  disposition_ = new TFrameImpGrilleDisposition(disposition);
  colonneDisposition->addWidget(disposition_);
  auto* groupeModes = new QGroupBox(Cadre(EcrImpressionEmploiKvdAImprimer), disposition);
  groupeModes->setObjectName("GroupBoxDispoBlocs");
  auto* colonneModes = new QVBoxLayout(groupeModes);
  const TChaineRessource* textesModes[] = {
      &EcrImpressionEmploiKvdUneGrillePourPeriodeImpression, &EcrImpressionEmploiKvdUneGrilleParKvdDifferent,
      &EcrImpressionEmploiKvdUneGrilleParSemaine, &EcrImpressionEmploiKvdUneLigneParSemaine,
      &EcrImpressionEmploiKvdUnTableauParMois};
  const char* nomsModes[] = {"RadioButton1GrilleParPeriode", "RadioButton1GrilleKvdDifferent",
                             "RadioButton1GrilleParSemaine", "RadioButton1LigneParSemaine",
                             "RadioButton1TableauParMois"};
  for (uint8_t i = 0; i < 5; ++i) {
    modes_[i] = new QRadioButton(Q(*textesModes[i]), groupeModes);
    modes_[i]->setObjectName(nomsModes[i]);
    colonneModes->addWidget(modes_[i]);
    connect(modes_[i], &QRadioButton::clicked, this, [this, i] {
      Emploi().OptionsEmploi().GrilleAImprimer = i;
      ActualiserMode();
    });
  }
  // The month tables need the month editor, which this screen has not.
  modes_[4]->setEnabled(false);
  auto* ligneParPage = new QHBoxLayout;
  libelleParPage_ = new QLabel(groupeModes);
  libelleParPage_->setObjectName("LabelNombreParPage");
  nombreParPage_ = new QComboBox(groupeModes);
  nombreParPage_->setObjectName("ComboBoxNombreGrilleParPage");
  nombreParPage_->setMaxVisibleItems(20);
  ligneParPage->addWidget(libelleParPage_);
  ligneParPage->addWidget(nombreParPage_);
  ligneParPage->addStretch(1);
  colonneModes->addLayout(ligneParPage);
  connect(nombreParPage_, &QComboBox::activated, this, [this](int i) {
    TOptionsImprimableEmploi& o = Emploi().OptionsEmploi();
    FixerNombreParPage(o, o.GrilleAImprimer, nombreParPage_->itemData(i).toInt());
    page_->ActualiserApercu();
  });
  colonneDisposition->addWidget(groupeModes);
  colonneDisposition->addStretch(1);
  onglets_->addTab(disposition, Q(EmploiSupImpressionDisposition));
  presentation_ = new TFrameImpGrillePresentation(onglets_);
  onglets_->addTab(presentation_, Q(EcrImpressionEmploiPresentation));
  if (cibleMail_) {
    email_ = new TFrameImpEnTeteEmail(onglets_);
    onglets_->addTab(email_, Q(EmploiSupImpressionEmailParametres));
  }
  milieu->addWidget(onglets_, 1);
  milieu->addWidget(previ_);
  colonne->addLayout(milieu, 1);

  auto* bas = new QHBoxLayout;
  bas->addStretch(1);
  apercu_ = AjouterBoutonSkinne(bas, Client(), Q(EmploiSupConstApercu2), {90, 25}, "ButtonApercu");
  imprimer_ = AjouterBoutonSkinne(bas, Client(), Q(EmploiSupConstImprimer), {90, 25}, "ButtonImprimer");
  fermer_ = AjouterBoutonSkinne(bas, Client(), Q(EmploiSupConstFermer), {90, 25}, "ButtonFermer");
  colonne->addLayout(bas);

  // ---- Options ----
  if (email_) email_->InitialiserGenre(cibleMail_->OptionsEmail(), Genre);
  Charger();
  o.FixerDomaine(TypeDomaineHebdomadaire::Plage(PremiereSemaineAnnee, DerniereSemaineAnnee));
  donnees_->Initialiser(Genre, false, {}, {});
  semaines_->Initialiser(o.Domaine(), false, [this] { Emploi().OptionsEmploi().FixerDomaine(semaines_->Semaines()); });
  cible_->Initialiser(cibles_, [this] { page_->ActualiserApercu(); }, [this] { page_->VerifierMarges(); });
  if (ProprietesDefinition) cible_->Charger(*ProprietesDefinition);
  cible_->ActualiserCible();
  page_->Initialiser(*rapport_, previ_, TConvertisseurGenreImp::GenreTitreDImpression(GenreImpression), {}, false);
  disposition_->Initialiser(rapport_->Options(), o, [this] { page_->ActualiserApercu(); }, previ_);
  presentation_->Initialiser(*rapport_, previ_);
  if (email_) email_->Initialiser(cibleMail_->OptionsEmail(), GenreImpression);
  ActualiserMode();

  connect(apercu_, &QAbstractButton::clicked, this, [this] {
    if (Lancer(true)) accept();
  });
  connect(imprimer_, &QAbstractButton::clicked, this, [this] {
    if (Lancer(false)) accept();
  });
  connect(fermer_, &QAbstractButton::clicked, this, [this] { reject(); });
  SetClientSize(900, 800);
  imprimer_->setFocus();
  return true;
}

void TFicheImpressionEmploi::ActualiserMode() {
  uint8_t& mode = Emploi().OptionsEmploi().GrilleAImprimer;
  if (mode > 3) mode = 0;
  for (uint8_t i = 0; i < 5; ++i) {
    const QSignalBlocker bloque(modes_[i]);
    modes_[i]->setChecked(i == mode);
  }
  // The per-page list counts lines in the week-line mode, grids otherwise;
  // a stored value the list does not offer shows no item.
  const TChaineRessource& libelle = mode == 3 ? EcrImpressionEmploiNbreLignesParPage
                                    : mode == 4 ? EcrImpressionEmploiNbreTableauxParPage
                                                : EcrImpressionEmploiNbreGrillesParPage;
  libelleParPage_->setText(Q(libelle) + " :");
  // The session date means something only on a grid of the whole period.
  rubriques_->Remplir(&Emploi().OptionsEmploi().Rendu(), [this, mode](TImpChoixRendu& c) {
    AjouterRubriquesDesRessources(c, kRubriquesTexteCours, GenreImpression, GenreImpression != kGenreImpGroupe);
    if (mode == 0) c.AjouterDateSeance();
  });
  const QSignalBlocker bloque(nombreParPage_);
  nombreParPage_->clear();
  for (int32_t n : NombresParPageProposes(mode)) nombreParPage_->addItem(QString::number(n), n);
  nombreParPage_->setCurrentIndex(nombreParPage_->findData(NombreParPage(Emploi().OptionsEmploi(), mode)));
}

void TFicheImpressionEmploi::Charger() {
  if (!ProprietesDefinition) return;
  const TProprietes& p = *ProprietesDefinition;
  try {
    rapport_->ChargerOptions(p);
    cibles_.ChargerOptions(p);
    if (email_) email_->Charger(p);
  } catch (const std::exception&) {
    // Settings of an older layout: what was read stays, the rest defaults.
  }
  const int32_t choix = p.LireInteger("ChoixDonnees", 0);
  if (choix >= 0 && choix <= 2) donnees_->Choix = uint8_t(choix);
  const int32_t onglet = p.LireInteger("NumeroOngletFiche", 0);
  if (onglet >= 0 && onglet < onglets_->count()) onglets_->setCurrentIndex(onglet);
}

void TFicheImpressionEmploi::Sauver() {
  if (!ProprietesDefinition || !rapport_) return;
  TProprietes& p = *ProprietesDefinition;
  p.Vider();
  rapport_->SauverOptions(p);
  cibles_.SauverOptions(p);
  int32_t onglet = onglets_->currentIndex(), choix = donnees_->Choix;
  p.EchangerInteger("NumeroOngletFiche", onglet, kEcrireOptions);
  p.EchangerInteger("ChoixDonnees", choix, kEcrireOptions);
  cible_->Sauver(p);
  if (email_) email_->Sauver(p);
}

void TFicheImpressionEmploi::done(int resultat) {
  if (construit_) Sauver();
  TQLSkinFormImpression::done(resultat);
}

void TFicheImpressionEmploi::Preparer() {
  TTableauIndices positions;
  ListeRessourcesAImprimer(donnees_->Choix, Genre, positions, 0);
  Emploi().SourceEmploi().FixerRessources(positions);
}

bool TFicheImpressionEmploi::Lancer(bool apercu) {
  const uint8_t genreCible = cible_->CibleCourante ? cible_->CibleCourante : kCibleImprimante;
  TCibleRapport* cible = cibles_.Cible(genreCible);
  if (!cible) return false;
  std::unique_ptr<TFicheEmailEmploi> dialogue;
  if (genreCible == kCibleMail && cibleMail_) {
    dialogue = std::make_unique<TFicheEmailEmploi>(this);
    // A diploma's timetable goes to the teachers of its team: all of them
    // to start with, then those the planner keeps.
    const bool equipes = GenreImpression == kGenreImpClasse;
    if (equipes) {
      TTableauIndices positions;
      ListeRessourcesAImprimer(donnees_->Choix, Genre, positions, 0);
      TTableCardinalObjet table;
      TMembresRessources::EnseignantsDesRessources(positions, Emploi().OptionsEmploi().Domaine(), false, table);
      cibleMail_->OptionsEmail().EnseignantsParRessource = TMembresRessources::EnListes(table);
    }
    dialogue->Initialiser(cibleMail_->OptionsEmail(), GenreImpression != kGenreImpSalle,
                          &DefinitionImpressionApplication().OptionsCommunes().Email.Destinataires, equipes);
    if (AvantEmail) AvantEmail(*dialogue);
    if (!apercu && dialogue->exec() != QDialog::Accepted) return false;
  }
  TOptionsImprimableEmploi& o = Emploi().OptionsEmploi();
  TInstantaneOptions instantane(*rapport_, o);
  Preparer();
  // Options of this run only.
  if (o.GrilleAImprimer == 3) {
    o.NbGrillesMaxParPage = 1;
    o.AutoriserRepetitionGrilles = false;
    o.AutoriserSautPageAnticipe = true;
    o.OptimiserNbGrillesParPage = false;
    o.IgnorerGrillesVides = false;
  } else {
    o.AutoriserRepetitionGrilles = false;
    o.OptimiserNbLignesParPage = false;
  }
  o.GenererEmploisModifies = false;
  // The regrouping by diploma only applies to a selection of diplomas.
  if (!(GenreImpression == kGenreImpClasse && donnees_->Choix == kChoixSelection)) o.FiltreCours &= uint16_t(~0x100u);
  // One PDF per resource: each resource starts its page, its footnotes end it.
  if (genreCible == kCiblePDF && cible->Options().UnDocumentParRessource) {
    o.AutoriserSautPageAnticipe = true;
    if (o.GestionRenvois == 3) o.GestionRenvois = 2;
  }
  rapport_->FixerCible(cible, genreCible);
  try {
    if (apercu) {
      struct Liberation {
        TRapport& r;
        ~Liberation() { r.Liberer(); }
      } liberation{*rapport_};
      rapport_->Generer();
      TFicheApercuImp fiche(this);
      fiche.FixerRapport(*rapport_);
      fiche.CibleCourante = genreCible;
      if (AvantApercu) AvantApercu(fiche);
      const bool sorti = fiche.exec() == QDialog::Accepted;
      cible_->ActualiserCopies();
      if (sorti) NoterPublication(genreCible);
      return sorti;
    }
    const bool fait = rapport_->Executer();
    if (fait) NoterPublication(genreCible);
    return fait;
  } catch (const std::exception& e) {
    // A print failure meant for the user is shown; the screen stays open.
    if (!TExceptionImpression::Traiter(e)) throw;
    return false;
  }
}

void TFicheImpressionEmploi::NoterPublication(uint8_t genreCible) {
  // The supervision follows only a run that left a site to look at.
  const auto& present = PortPublicationEmploi().SitePresent;
  PagesPubliees = genreCible == kCiblePublication && present && present();
}

TPortPublicationEmploi& PortPublicationEmploi() {
  static TPortPublicationEmploi port;
  return port;
}

void InstallerImpressionEmploi() {
  InstallerListesImpression();
  EnregistrerFicheImpression("TFicheImpressionEmploi", [](QWidget* parent) -> std::unique_ptr<TQLSkinFormImpression> {
    return std::make_unique<TFicheImpressionEmploi>(parent);
  });
}

}  // namespace vt
