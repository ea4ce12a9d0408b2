/*
 * Runs the manual export to Verdane, from the choice of date and folder to the call of the export
 * port. The window keeps an accepted date and folder apart from what its fields show, and Valider
 * reconciles the two when the user confirms. The saved options are loaded when the window is
 * shown, so Proprietes must be set between construction and exec(). Each accepted date refreshes
 * the course counts. The export itself starts only after the window has closed with acceptance.
 */
#include "exchange/windows/ExportManuelVerdane.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "base/temps/Jours.h"
#include "domain/cours/StatusExportVerdane.h"
#include "exchange/dbase/rules/PortsVerdane.h"
#include "exchange/windows/DeclenchementEchange.h"
#include "exchange/windows/FenetresExportsAutomatiques.h"
#include "foundation/serialisation/Proprietes.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/toolkit/forms/ChoixRepertoire.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/SaisieDate.h"
#include "ui/toolkit/forms/SaisieDossier.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {

namespace {

const TChaineRessource VerdaneAnnuler{"SupConstAnnuler1", "Annuler"};
const TChaineRessource VerdaneExporter{"SupConstExporter", "Exporter"};
const TChaineRessource VerdaneValider{"SupConstValider", "Valider"};
const TChaineRessource VerdaneExporterDans{"EcrExportExporterDans", "Exporter dans :"};

// The two dotted paths below repeat this name and end with the entry names written by
// EnregistrerOptionsExport; changing one without the other would lose the saved options.
constexpr const char* OptionsVerdane = "OptionsExportManuelVerdane";
// The two saved options, read back by their dotted paths.
constexpr const char* CleRepertoireVerdane = "OptionsExportManuelVerdane.Repertoire";
constexpr const char* CleDateVerdane = "OptionsExportManuelVerdane.DateSaisie";

// The resource text is itself the printf format, so any wording of it must keep two %d, the count
// first and the total second. The casts give asprintf the int that %d expects. With 3 and 12, the
// last status line reads "3 cours sur 12 non exportés" after seven blanks.
std::string LigneStatut(const TChaineRessource& format, uint32_t nombre, uint32_t total) {
  return std::string(7, ' ') + QString::asprintf(format.Texte().c_str(), int(nombre), int(total)).toStdString() +
         "\r\n";
}

QLabel* Image(QWidget* parent, const char* nom, const std::string& image) {
  auto* l = new QLabel(parent);
  l->setObjectName(nom);
  l->setPixmap(QPixmap::fromImage(ImageColonne(image)));
  return l;
}

// Both ends are inside the calendar. The upper bound is compared through JourEntier on both sides,
// so that the hour carried by a value such as Maintenant() does not weigh against the last day.
bool DansLeCalendrier(TDateTime date) {
  return date >= TTempsVT::PremiereDate() && JourEntier(date) <= JourEntier(TTempsVT::DerniereDate());
}

}  // namespace

// Starts from today and the folder of the open base. Proprietes is still null here, so saved
// options cannot be read until showEvent.
TFicheExportManuelVerdane::TFicheExportManuelVerdane(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(EcrExportManuelVerdaneExportVerdane), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheExportManuelVerdane");
  auto* pile = new QVBoxLayout(Client());
  auto* entete = new QWidget(Client());
  entete->setObjectName("pnlEntete");
  auto* pileEntete = new QVBoxLayout(entete);
  pileEntete->addWidget(new QLabel(Q(EcrExportManuelVerdaneToutesLesDonnees), entete));
  pileEntete->addWidget(new QLabel(Q(EcrExportManuelVerdaneChoisissezLaDate), entete));
  auto* ligneDate = new QHBoxLayout;
  ligneDate->addWidget(new QLabel(Q(EcrExportManuelVerdaneCadLaDateAPartir), entete));
  // The program's date edit: typed day by day as "dd/mm/yyyy", or chosen
  // in its calendar.
  SaisieDateDuJour = new TQLbsSkinDateEdit(entete);
  SaisieDateDuJour->setObjectName("SaisieDateDuJour");
  ligneDate->addWidget(SaisieDateDuJour, 1);
  pileEntete->addLayout(ligneDate);
  pile->addWidget(entete);

  auto* statut = new QWidget(Client());
  statut->setObjectName("pnlStatusExport");
  auto* pileStatut = new QVBoxLayout(statut);
  LabelTitre = new QLabel(statut);
  LabelTitre->setObjectName("LabelTitre");
  pileStatut->addWidget(LabelTitre);
  auto* ligneStatut = new QHBoxLayout;
  auto* images = new QVBoxLayout;
  // The three pictures serve as a legend for the lines of LabelMessage and follow the same order
  // as AfficherStatutExport: services only, with the timetable, not exported.
  images->addWidget(Image(statut, "imgService", "CoursExportVDCoursEtService"));
  images->addWidget(Image(statut, "imgKVD", "CoursExportVDCours"));
  images->addWidget(Image(statut, "imgPasExporter", "CocheCroixRouge"));
  images->addStretch();
  ligneStatut->addLayout(images);
  LabelMessage = new QLabel(statut);
  LabelMessage->setObjectName("LabelMessage");
  LabelMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ligneStatut->addWidget(LabelMessage, 1);
  pileStatut->addLayout(ligneStatut);
  pile->addWidget(statut);

  auto* rep = new QWidget(Client());
  rep->setObjectName("pnlRep");
  auto* ligneRep = new QHBoxLayout(rep);
  ligneRep->addWidget(new QLabel(Q(VerdaneExporterDans), rep));
  EditRepertoire = new QLineEdit(rep);
  EditRepertoire->setObjectName("EditRepertoire");
  // Typed or pasted as well as chosen: checked when Exporter is clicked.
  ligneRep->addWidget(EditRepertoire, 1);
  auto* parcourir = new TQLFlatBoutonImage(rep);
  parcourir->setObjectName("Parcourir");
  parcourir->ChargerPNG("Btn3PointsPetit");
  parcourir->setFixedSize(parcourir->size());  // one state of its picture's strip, as loaded
  parcourir->OnClick = [this] {
    // The chooser starts from the last folder kept, not from text typed since, which has not been
    // checked yet. Giving up the choice leaves both the field and the folder as they were.
    std::string dossier = repertoire_;
    if (ChoisirRepertoire(dossier, EcrMenusTitreCmdexportVerdane.Texte(), VerdaneValider.Texte()))
      DefinirRepertoire(dossier);
  };
  ligneRep->addWidget(parcourir);
  pile->addWidget(rep);
  pile->addLayout(LigneBoutonsSkinnes(Client(), {{BtnAnnule, Q(VerdaneAnnuler), "BtnAnnule"},
                                                 {BtnValider, Q(VerdaneExporter), "BtnValider"}}));
  connect(BtnAnnule, &QAbstractButton::clicked, this, [this] { reject(); });
  // The order matters: a refusal returns before anything is stored, and the options are written
  // from the date and folder that Valider has just accepted.
  connect(BtnValider, &QAbstractButton::clicked, this, [this] {
    if (!Valider()) return;
    EnregistrerOptionsExport(Proprietes);
    accept();
  });
  // While the field shows a day outside the calendar, date_ and the counts stay on the last valid
  // day. Coming back to that day needs no new count, hence the equality test.
  connect(SaisieDateDuJour, &QDateEdit::dateChanged, this, [this](const QDate& d) {
    // Only a day of the calendar, the field left as typed: setting it again
    // would put the caret back at its start after each figure. A day outside
    // is said by Exporter.
    if (d == DateQt(date_) || !DansLeCalendrier(DateProgramme(d))) return;
    date_ = DateProgramme(d);
    AfficherStatutExport();
  });

  // Comes last because DefinirDate writes to the date field and to both status labels, which must
  // exist by then.
  DefinirDate(Maintenant());
  DefinirRepertoire(DossierBaseOuverte());
}

void TFicheExportManuelVerdane::showEvent(QShowEvent* e) {
  // A starting size that DonnerPlaceAuContenu can only enlarge, when the layout asks for more.
  resize(515, 290);
  DonnerPlaceAuContenu(*this);
  ChargerOptionsExport(Proprietes);
  // The field takes any day, so that a date is typed figure by figure
  // through the days it passes (the month before the year); Exporter
  // refuses one outside the base's calendar.
  TQLSkinFormArrondie::showEvent(e);
}

void TFicheExportManuelVerdane::DefinirDate(TDateTime date) {
  date_ = DansLeCalendrier(date) ? date : TTempsVT::PremiereDate();
  // Keeps setDate from running the dateChanged handler. The status is refreshed directly instead,
  // which also covers a field already showing that day, for which no signal would come.
  const QSignalBlocker bloque(SaisieDateDuJour);
  SaisieDateDuJour->setDate(DateQt(date_));
  AfficherStatutExport();
}

// The date is checked before the folder, and the first refusal ends the check. date_ need not be
// assigned here: whenever the field holds a day of the calendar, the dateChanged handler or
// DefinirDate has already put it there.
bool TFicheExportManuelVerdane::Valider() {
  // Returns false so that each check can refuse in a single return. The focus moves to the field
  // at fault after the message.
  auto refuser = [this](const std::string& raison, QWidget* champ) {
    AfficherBoiteDeDialogue(true, raison, EcrExportManuelVerdaneExportVerdane.Texte(), false, 0, 0, 0, nullptr, BD_OK,
                            GB_Alerte);
    champ->setFocus();
    return false;
  };
  // A date left half typed, or outside the calendar, is not the one the
  // counts were made for.
  if (!SaisieDateDuJour->hasAcceptableInput() || !DansLeCalendrier(DateProgramme(SaisieDateDuJour->date())))
    return refuser(Format(EcrExportManuelVerdaneDateHorsCalendrier_SS.Texte(),
                          {DateQt(TTempsVT::PremiereDate()).toString("dd/MM/yyyy").toStdString(),
                           DateQt(TTempsVT::DerniereDate()).toString("dd/MM/yyyy").toStdString()}),
                   SaisieDateDuJour);
  std::string raison;
  const std::string dossier = DossierSaisi(EditRepertoire->text().toStdString(), raison);
  // An empty result means refusal, with the reason filled in. repertoire_ changes only past this
  // point, so a refused text never replaces the folder kept.
  if (dossier.empty()) return refuser(raison, EditRepertoire);
  repertoire_ = dossier;
  EditRepertoire->setText(Q(dossier));
  return true;
}

void TFicheExportManuelVerdane::DefinirRepertoire(const std::string& dossier) {
  // The field shows the folder kept even when it was typed otherwise.
  repertoire_ = dossier;
  EditRepertoire->setText(Q(dossier));
}

// The options are read independently: a missing one leaves the constructor's value in place. A
// saved date that is no longer in the calendar becomes the first date, through DefinirDate.
void TFicheExportManuelVerdane::ChargerOptionsExport(const TProprietes* proprietes) {
  if (!proprietes) return;
  TypeValeurProp v;
  if (proprietes->Chercher(CleRepertoireVerdane, v))
    DefinirRepertoire(ValeurPropVersString(v));
  if (proprietes->Chercher(CleDateVerdane, v)) DefinirDate(ValeurPropVersDateTime(v));
}

void TFicheExportManuelVerdane::EnregistrerOptionsExport(TProprietes* proprietes) const {
  if (!proprietes) return;
  // The record is created on the first save, then looked up again below, so that both cases fill
  // the one found in `proprietes`.
  if (!proprietes->Existe(OptionsVerdane)) proprietes->AjouterValeur(OptionsVerdane, ValeurPropDepuisProprietes(new TProprietes));
  TypeValeurProp v;
  proprietes->Chercher(OptionsVerdane, v);
  TProprietes* options = ValeurPropVersProprietes(v);
  if (!options) return;
  // Emptied first, so that the record ends with these two entries alone.
  options->Vider();
  options->AjouterValeur("Repertoire", ValeurPropDepuisString(repertoire_));
  options->AjouterValeur("DateSaisie", ValeurPropDepuisDateTime(date_));
}

void TFicheExportManuelVerdane::AfficherStatutExport() {
  // Counts from date_, not from the field, so the figures always belong to the date that would be
  // exported.
  const TypeComptesExportVerdane c = CompterCoursExportVerdane(date_);
  LabelTitre->setText(Q(EcrExportationTextTitreStatusVERDANE));
  LabelMessage->setText(Q(LigneStatut(EcrExportationTextMessageVERDANEService, c.servicesSeuls, c.total) +
                          LigneStatut(EcrExportationTextMessageVERDANEKVD, c.avecEmploiDuTemps, c.total) +
                          LigneStatut(EcrExportationTextMessageVERDANEPasExporter, c.nonExportes, c.total)));
}

// `date` and `dossier` are written only on acceptance; on cancel the caller's values stay
// untouched.
bool ExecuterExportManuelVerdane(QWidget* parent, TDateTime& date, std::string& dossier) {
  TFicheExportManuelVerdane fiche(parent);
  fiche.Proprietes = DefinitionImpressionApplication().ProprietesImpression(kImpExportManuel);
  if (fiche.exec() != QDialog::Accepted) return false;
  date = fiche.Date();
  dossier = fiche.Repertoire();
  return true;
}

void CommandeExporterVersVerdane(QWidget* parent) {
  // The port is a function that may not be installed; an empty one ends the command with a
  // message.
  auto& exporter = PortsVerdane().Exporter;
  // Said before any choice: nothing the planner types would be used.
  if (!exporter) {
    AfficherBoiteDeDialogue(true, EcrExportManuelVerdaneIndisponible.Texte(),
                            EcrExportManuelVerdaneExportVerdane.Texte(), false, 0, 0, 0, nullptr, BD_OK,
                            GB_Information);
    return;
  }
  TDateTime date = 0;
  std::string dossier;
  if (!ExecuterExportManuelVerdane(parent, date, dossier)) return;
  std::string erreur;
  // The window is already destroyed when the export runs, having been local to
  // ExecuterExportManuelVerdane. A failure is reported with the text left in `erreur`; success
  // shows nothing here.
  if (!exporter(dossier, date, GroupesVerdaneDemander, erreur))
    AfficherBoiteDeDialogue(true, FormaterChemin(EcrExportManuelVerdaneEchec.Texte(), erreur),
                            EcrExportManuelVerdaneExportVerdane.Texte(), false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
}

}  // namespace vt
