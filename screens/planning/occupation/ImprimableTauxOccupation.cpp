#include "screens/planning/occupation/ImprimableTauxOccupation.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/services/BoiteDeDialogue.h"
#include "printing/dialogs/ApercuImpression.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/rules/Unites.h"
#include "screens/planning/occupation/ListeTauxOccupation.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/legacy/Registre.h"

namespace vt {

std::string TitreImpressionOccupation(uint8_t genreListe) {
  const TChaineRessource& titre = genreListe == GenreListeProfesseurs ? EcrImpEnseignantTauxOccupationTauxOccupationProf
                                  : genreListe == GenreListeDiplomes
                                      ? EcrImpDiplomeTauxOccupationTauxOccupationDiplome
                                      : EcrImpSalleTauxOccupationTauxOCcupationSalle;
  return titre.Texte();
}

// ---- the printable

void TImprimableTauxOccupation::DefinirDonnees(const TTableOccupation& table, std::vector<uint32_t> ressources,
                                               std::string titre, bool noirEtBlanc,
                                               std::function<QDate(int)> premierJour) {
  table_ = &table;
  ressources_ = std::move(ressources);
  titre_ = std::move(titre);
  noirEtBlanc_ = noirEtBlanc;
  premierJour_ = std::move(premierJour);
}

void TImprimableTauxOccupation::Debuter() {
  TImprimable::Debuter();
  page_ = 0;
  nombre_ = -1;
}

TypeOptionsImpressionOccupation TImprimableTauxOccupation::OptionsPage() const {
  TypeOptionsImpressionOccupation o;
  o.noirEtBlanc = noirEtBlanc_;
  o.PremierJour = premierJour_;
  o.ressources = ressources_;
  o.police = QFont(QString::fromStdString(Options().Police.Nom));
  o.police.setPixelSize(std::max(Options().Police.TailleSouhaiteePixels(), 1));
  return o;
}

void TImprimableTauxOccupation::DimensionnerBloc(bool debutPage, bool avecRenvois, QSize& taille,
                                                 uint32_t& drapeaux) {
  TImprimable::DimensionnerBloc(debutPage, avecRenvois, taille, drapeaux);
  // Every block is a page of its own.
  if (!debutPage) drapeaux |= kBlocNouvellePage;
}

bool TImprimableTauxOccupation::ImprimerBloc(TBlocImpression& bloc, bool) {
  if (!table_) return false;
  const TypeOptionsImpressionOccupation o = OptionsPage();
  const QRect zone = VersQRect(bloc.Rect());
  if (nombre_ < 0) nombre_ = NombrePagesOccupation(*table_, zone.size(), o);
  if (page_ >= nombre_) return false;
  DessinerPageOccupation(PeintreDuBloc(bloc), zone, *table_, titre_, o, page_);
  bloc.HauteurUtilisee = bloc.Hauteur();
  return true;
}

// ---- the print screen

TFicheImpTauxOccupation::TFicheImpTauxOccupation(const TTableOccupation& table, std::vector<uint32_t> selection,
                                                 std::vector<uint32_t> extraction, QWidget* parent)
    : QDialog(parent),
      table_(table),
      imprimable_(new TImprimableTauxOccupation(rapport_)),
      cibleEcran_(rapport_) {
  {
    auto pdf = std::make_unique<TCibleRapportPDF>(rapport_);
    auto imprimante = std::make_unique<TCibleRapportImprimante>(rapport_);
    ciblePDF_ = pdf.get();
    cibleImprimante_ = imprimante.get();
    cibles_.FixerCible(std::move(imprimante), kCibleImprimante);
    cibles_.FixerCible(std::move(pdf), kCiblePDF);
  }
  for (const TypeRessourceOccupation& r : table.Ressources()) portees_[0].push_back(r.numero);
  portees_[1] = std::move(selection);
  portees_[2] = std::move(extraction);
  const uint8_t genre = table.GenreListe();
  setWindowTitle(Q(genre == GenreListeProfesseurs ? EcrImpEnseignantTauxOccupationTitreFenetre
                   : genre == GenreListeDiplomes  ? EcrImpDiplomeTauxOccupationTitreFenetre
                                                  : EcrImpSalleTauxOccupationTitreFenetre));
  if (portees_[0].empty() && portees_[1].empty() && portees_[2].empty())
    MessageRefus = Q(SupImpressionAucuneDonneeAImprimer);
  rapport_.Options().Titre = TitreImpressionOccupation(genre);
  rapport_.Options().Orientation = 1;  // landscape: the weeks run across

  auto* pile = new QVBoxLayout(this);
  const TChaineRessource* noms[3] = {&EcrImpTauxOccupationTout, &EcrImpTauxOccupationSelection,
                                     &EcrImpTauxOccupationExtraction};
  for (int i = 0; i < 3; ++i) {
    perimetres_[i] = new QRadioButton(QString("%1 (%2)").arg(Q(*noms[i])).arg(portees_[i].size()), this);
    perimetres_[i]->setEnabled(!portees_[i].empty());
    pile->addWidget(perimetres_[i]);
  }
  // The selection when there is one, else everything.
  perimetres_[portees_[1].empty() ? 0 : 1]->setChecked(true);
  noirEtBlanc_ = new QCheckBox(Q(EcrImpTauxOccupationNoirEtBlanc), this);
  pile->addWidget(noirEtBlanc_);
  sortie_ = new TFrameImpGrilleCible(this);
  sortie_->Initialiser(cibles_, {}, {});
  sortie_->ActualiserCible();
  pile->addWidget(sortie_);
  auto* boutons = new QDialogButtonBox(this);
  apercu_ = boutons->addButton(Q(EcrImpTauxOccupationApercu), QDialogButtonBox::ActionRole);
  imprimer_ = boutons->addButton(Q(EcrSalleTauxOccupationImprimer), QDialogButtonBox::ActionRole);
  pdf_ = boutons->addButton(Q(EcrImpTauxOccupationPDF), QDialogButtonBox::ActionRole);
  boutons->addButton(QDialogButtonBox::Close)->setText(Q(EcrImpTauxOccupationFermer));
  pile->addWidget(boutons);
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A print failure meant for the user is shown and the screen stays open.
  auto lancer = [this](const std::function<bool()>& action) {
    try {
      if (action()) accept();
    } catch (const std::exception& e) {
      if (!TExceptionImpression::Traiter(e)) throw;
    }
  };
  connect(apercu_, &QPushButton::clicked, this, [this, lancer] {
    lancer([this] { return MontrerApercu(); });
  });
  connect(imprimer_, &QPushButton::clicked, this, [this, lancer] { lancer([this] { return Imprimer(true); }); });
  connect(pdf_, &QPushButton::clicked, this, [this, lancer] { lancer([this] { return EcrirePDF(); }); });
  if (const std::optional<TPlacementFenetre> p = TRegistre().LirePlacement(NomPlacement))
    resize(p->largeur, p->hauteur);
}

TFicheImpTauxOccupation::~TFicheImpTauxOccupation() { rapport_.FixerCible(nullptr, kCibleAucune); }

void TFicheImpTauxOccupation::done(int resultat) {
  TRegistre().EcrirePlacement(NomPlacement, {x(), y(), width(), height(), false});
  QDialog::done(resultat);
}

bool TFicheImpTauxOccupation::Ouvrir() {
  if (!MessageRefus.isEmpty()) {
    AfficherBoiteDeDialogue(true, MessageRefus.toStdString(), "", false, 0, 0, 0, nullptr, BD_OK, GB_Information);
    return false;
  }
  exec();
  return true;
}

std::vector<uint32_t> TFicheImpTauxOccupation::Ressources() const {
  for (int i = 0; i < 3; ++i)
    if (perimetres_[i]->isChecked()) return portees_[i];
  return portees_[0];
}

void TFicheImpTauxOccupation::Preparer() {
  imprimable_->DefinirDonnees(table_, Ressources(), TitreImpressionOccupation(table_.GenreListe()),
                              noirEtBlanc_->isChecked(), PortAffichageOccupation().PremierJourSemaine);
}

std::vector<QByteArray> TFicheImpTauxOccupation::PagesApercu() {
  Preparer();
  rapport_.FixerCible(&cibleEcran_, kCibleAucune);
  std::vector<QByteArray> pages;
  try {
    rapport_.Generer();
    rapport_.LibererCanvas();
    for (int32_t i = 1; i <= rapport_.NombrePages(); ++i) pages.push_back(rapport_.PageEnPNG(i));
  } catch (...) {
    rapport_.Liberer();
    throw;
  }
  rapport_.Liberer();
  return pages;
}

bool TFicheImpTauxOccupation::MontrerApercu() {
  Preparer();
  // The pages are built for the printer the preview's button prints to.
  // The printer when the user may use no output the frame offers.
  const uint8_t genre = sortie_->CibleCourante ? sortie_->CibleCourante : kCibleImprimante;
  rapport_.FixerCible(cibles_.Cible(genre), genre);
  struct Liberation {
    TRapport& r;
    ~Liberation() { r.Liberer(); }
  } liberation{rapport_};
  rapport_.Generer();
  TFicheApercuImp apercu(this);
  apercu.FixerRapport(rapport_);
  apercu.CibleCourante = genre;
  if (AvantApercu) AvantApercu(apercu);
  const bool sorti = apercu.exec() == QDialog::Accepted;
  // The page-range dialog may have changed the copies.
  sortie_->ActualiserCopies();
  return sorti;
}

bool TFicheImpTauxOccupation::Imprimer(bool reglages) {
  Preparer();
  rapport_.FixerCible(cibleImprimante_, kCibleImprimante);
  if (reglages) {
    QPrintDialog dialogue(&cibleImprimante_->Imprimante(), this);
    if (dialogue.exec() != QDialog::Accepted) return false;
  }
  return rapport_.Executer();
}

bool TFicheImpTauxOccupation::EcrirePDF() {
  Preparer();
  rapport_.FixerCible(ciblePDF_, kCiblePDF);
  return rapport_.Executer();
}

namespace {
struct TCleOccupation {
  uint8_t genre;
  const char* cle;
};
constexpr TCleOccupation ClesOccupation[] = {{GenreListeProfesseurs, "ImpEnseignantTauxOccupation"},
                                             {GenreListeDiplomes, "ImpDiplomeTauxOccupation"},
                                             {GenreListeSalles, "ImpSalleTauxOccupation"}};
}  // namespace

std::string CleImpressionOccupation(uint8_t genreListe) {
  for (const TCleOccupation& c : ClesOccupation)
    if (c.genre == genreListe) return c.cle;
  return {};
}

uint8_t GenreDeCleImpressionOccupation(const std::string& cle) {
  for (const TCleOccupation& c : ClesOccupation)
    if (cle == c.cle) return c.genre;
  return 0;
}

}  // namespace vt
