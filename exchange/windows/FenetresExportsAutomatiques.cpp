/*
 * Builds the settings windows of the automatic exports, to Verdane and to an SQL script, and runs
 * the commands that open them. The base class lays out the path line and the trigger, the derived
 * constructor adds its own controls to Pile, and TerminerReglages closes the layout, so it has to
 * come last. A command loads the window from the open base's task settings, shows it, then stores
 * the record that Parametres() returns. That record changes only in the loading method, which
 * Valider calls again with what it read from the controls.
 */
#include "exchange/windows/FenetresExportsAutomatiques.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "exchange/files/EchangesAutomatiques.h"
#include "exchange/windows/DeclenchementEchange.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Fichiers.h"
#include "services/contrats/ServiceVT_ParametresTaches.h"
#include "ui/toolkit/forms/ChoixRepertoire.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/DialogueFichiers.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/PuceTitre.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

const TChaineRessource AutoValider{"SupConstValider", "Valider"};
const TChaineRessource AutoAnnuler{"SupConstAnnuler", "Annuler"};

// "D:/Export" becomes "D:/Export/" and "D:/Export/" stays as it is. An empty folder stays empty,
// since a lone "/" would name the root.
QString AvecBarreQt(QString dossier) {
  if (!dossier.isEmpty() && !dossier.endsWith('/')) dossier += '/';
  return dossier;
}

// The folder edit and its browse button on one line.
QLineEdit* LigneChemin(QWidget* parent, QVBoxLayout* pile, const QString& libelle, TQLFlatBoutonImage*& parcourir) {
  // `parcourir` is an output: the caller gets the new button through it to attach the click. The
  // line's layout passes to `pile`, which then owns it.
  pile->addWidget(new QLabel(libelle, parent));
  auto* ligne = new QHBoxLayout;
  auto* edit = new QLineEdit(parent);
  edit->setObjectName("EditChemin1Etab");
  edit->setMinimumWidth(360);
  parcourir = new TQLFlatBoutonImage(parent);
  parcourir->setObjectName("ParcourirOne");
  parcourir->ChargerPNG("Btn3PointsPetit");
  parcourir->setFixedSize(parcourir->size());  // one state of its picture's strip, as loaded
  ligne->addWidget(edit, 1);
  ligne->addWidget(parcourir);
  pile->addLayout(ligne);
  return edit;
}

// The settings' folder while it exists, else the open base's.
std::string DossierOuBaseOuverte(const std::string& dossier) {
  // The result may still be empty, when the folder is gone and no base with a file name is open.
  return TDirectory::Existe(dossier) ? dossier : DossierBaseOuverte();
}

}  // namespace

// A base stored as "D:/Bases/lycee.dat" gives "D:/Bases/". An open base whose file name is empty
// gives the same empty result as no base.
std::string DossierBaseOuverte() {
  TNetBase* base = BaseCourante();
  if (!base || base->NomFichier().empty()) return {};
  return AvecBarreQt(QFileInfo(QString::fromStdString(base->NomFichier())).absolutePath()).toStdString();
}

// Only the first "%s" is replaced, by cutting the text around it. The path goes in as it is, so a
// "%" in it is not read as a format. A format without "%s" comes back unchanged.
std::string FormaterChemin(const std::string& format, const std::string& chemin) {
  const size_t s = format.find("%s");
  return s == std::string::npos ? format : format.substr(0, s) + chemin + format.substr(s + 2);
}

void SignalerDossierInexistant(const std::string& format, const std::string& titre, const std::string& chemin) {
  AfficherBoiteDeDialogue(true, FormaterChemin(format, chemin), titre, false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
}

// ---- The windows' frame ------------------------------------------------------------------------

TFicheReglagesExport::TFicheReglagesExport(QWidget* parent, const QString& titre, const char* nom,
                                           const QString& libelle, const std::function<void()>& parcourir,
                                           const TTextesDeclenchement& textes)
    : TQLSkinFormArrondie(parent, titre, ServicesApplicationToolkit().GetSkinData(1)) {
  // `parcourir` captures the derived window, whose own part is not built yet at this point. It is
  // only stored here and runs at a click, so it must not be called from this constructor.
  PreparerFicheDialogue(*this, nom);
  Pile = new QVBoxLayout(Client());
  TQLFlatBoutonImage* bouton = nullptr;
  EditChemin1Etab = LigneChemin(Client(), Pile, libelle, bouton);
  bouton->OnClick = parcourir;
  Declenchement = new TDeclenchementEchange(Client(), textes);
  Pile->addWidget(Declenchement);
}

// The foot is appended under whatever Pile holds by now, and SurActivation must already be set for
// the first activation update to reach the window's own controls. Valider is virtual, so the
// button runs the derived window's version.
void TFicheReglagesExport::TerminerReglages() {
  PiedValiderFermer(*this, Pile, BtnValider, BtnFermer, Q(AutoValider), Q(AutoAnnuler), [this] { Valider(); });
  Declenchement->MettreAJourActivation();
}

void TFicheReglagesExport::showEvent(QShowEvent* e) {
  DonnerPlaceAuContenu(*this);
  TQLSkinFormArrondie::showEvent(e);
}

// ---- Verdane ---------------------------------------------------------------------------------------

TFicheExportationAutoVerdane::TFicheExportationAutoVerdane(QWidget* parent)
    : TFicheReglagesExport(
          parent, Q(EcrExportationAutoVerdaneTitre), "FicheExportationAutoVerdane",
          Q(EcrExportationAutoVerdaneLabelCheminGeneral),
          [this] {
            // `dossier` goes in with the edit's text and comes back with the choice; when the
            // chooser answers false, the edit keeps its text.
            std::string dossier = EditChemin1Etab->text().toStdString();
            if (ChoisirRepertoire(dossier, EcrExportationAutoVerdaneChoisirRep.Texte(), AutoValider.Texte()))
              EditChemin1Etab->setText(AvecBarreQt(QString::fromStdString(dossier)));
          },
          {Q(EcrExportationAutoVerdaneActiver), Q(EcrExportationAutoVerdaneFermeture), Q(EcrExportationAutoVerdaneSave),
           Q(EcrExportationAutoVerdaneHeureFixe), Q(EcrExportationAutoVerdaneIntervalle)}) {
  auto* titreGroupe = new TQLSkinPuceTitre(Client(), Q(EcrExportationAutoVerdaneCreationRegroupement) + " ");
  titreGroupe->setObjectName("PuceTitreGroupe");
  Pile->addWidget(titreGroupe);
  auto* commentaire = new QLabel(Q(EcrExportataionAutoVerdaneComment), Client());
  commentaire->setObjectName("LabelCommentaire");
  commentaire->setWordWrap(true);
  Pile->addWidget(commentaire);
  auto* titreCours = new TQLSkinPuceTitre(Client(), Q(EcrExportationAutoVerdaneCoursExportes) + " ");
  titreCours->setObjectName("PuceTitreCours");
  Pile->addWidget(titreCours);
  LabelModification = new QLabel(Q(EcrExportationAutoVerdaneLabelModif), Client());
  LabelModification->setObjectName("LabelModification");
  Pile->addWidget(LabelModification);
  // A group of their own, apart from the trigger's.
  auto* groupes = new QButtonGroup(this);
  RadioConserver = new QRadioButton(Q(EcrExportationAutoVerdaneConserver), Client());
  RadioConserver->setObjectName("RadioConserver");
  RadioSupprimer = new QRadioButton(Q(EcrExportationAutoVerdaneSupprimer), Client());
  RadioSupprimer->setObjectName("RadioSupprimer");
  // A QButtonGroup is exclusive by default: checking one radio unchecks the other, which the
  // loading method relies on.
  groupes->addButton(RadioConserver);
  groupes->addButton(RadioSupprimer);
  Pile->addWidget(RadioConserver);
  Pile->addWidget(RadioSupprimer);
  Declenchement->SurActivation = [this](bool actif) {
    for (QWidget* w : {static_cast<QWidget*>(LabelModification), static_cast<QWidget*>(RadioConserver),
                       static_cast<QWidget*>(RadioSupprimer)})
      w->setEnabled(actif);
  };
  TerminerReglages();
}

// Serves both the first load and the end of Valider. The record is kept as received, while the
// edit shows the open base's folder when the stored one does not exist, so Annuler hands back the
// stored folder and not the one shown. A GestionGroupe other than GGEP_Suppression checks
// RadioConserver.
void TFicheExportationAutoVerdane::ChargerParametresExportVerdane(const TParametresExportAutoVerdane& parametres) {
  parametres_ = parametres;
  EditChemin1Etab->setText(QString::fromStdString(DossierOuBaseOuverte(parametres.Repertoire)));
  ChargerDeclenchement(*Declenchement, parametres);
  (parametres.GestionGroupe == GGEP_Suppression ? RadioSupprimer : RadioConserver)->setChecked(true);
}

// The answer does not depend on the trigger, only the message does: Valider uses the silent false
// to close the window when the export is off.
bool TFicheExportationAutoVerdane::VerifierRepertoireExport(const std::string& dossier) {
  if (TDirectory::Existe(dossier)) return true;
  if (Declenchement->Actif())
    SignalerDossierInexistant(EcrExportationAutoVerdaneRepInexistant.Texte(),
                              EcrExportationAutoVerdaneTitreRepInexistant.Texte(), dossier);
  return false;
}

void TFicheExportationAutoVerdane::Valider() {
  const std::string dossier = EditChemin1Etab->text().toStdString();
  if (!VerifierRepertoireExport(dossier)) {
    // Off, the window closes and hands back the settings it was loaded with.
    if (!Declenchement->Actif()) accept();
    // With the export on, the window stays open after the message so that the path can be
    // corrected.
    return;
  }
  // A new record is filled from the controls, and parametres_ stays untouched until the folder has
  // been checked.
  TParametresExportAutoVerdane p;
  p.Repertoire = dossier;
  LireDeclenchement(*Declenchement, p);
  p.GestionGroupe = RadioSupprimer->isChecked() ? GGEP_Suppression : GGEP_ConservationDansListeGroupe;
  ChargerParametresExportVerdane(p);
  accept();
}

// ---- SQL -------------------------------------------------------------------------------------------

TFicheExportAutoSQL::TFicheExportAutoSQL(QWidget* parent)
    : TFicheReglagesExport(
          parent, Q(EcrExportAutoSQLTitre), "FicheExportAutoSQL", Q(EcrExportAutoSQLLabelChemin),
          [this] {
            // For "D:/Export/cours.sql" the dialog is given "D:/Export/" as its first folder.
            const QFileInfo actuel(EditChemin1Etab->text());
            QString fichier = EditChemin1Etab->text();
            TOptionsDialogueFichiers o;
            o.Filtre = Q(EcrExportAutoSQLFiltre);
            o.Extension = "sql";
            o.Titre = Q(EcrExportAutoSQLChoisir);
            o.DossierInitial = AvecBarreQt(actuel.path());
            if (DialogueEnregistrer(fichier, o, this)) EditChemin1Etab->setText(fichier);
          },
          {Q(EcrExportAutoSQLActiver), Q(EcrExportAutoSQLFermeture), Q(EcrExportAutoSQLSave),
           Q(EcrExportAutoSQLHeureFixe), Q(EcrExportAutoSQLIntervalle)}) {
  auto* ligne = new QHBoxLayout;
  LabelFormat = new QLabel(Q(EcrExportAutoSQLFormat), Client());
  LabelFormat->setObjectName("LabelFormat");
  CBFormat = new QComboBox(Client());
  CBFormat->setObjectName("CBFormat");
  // The order matters: the loading method and Valider both take index 0 for MySQL and index 1 for
  // Oracle.
  CBFormat->addItems({Q(SupConstMySQL), Q(SupConstOracle)});
  CBFormat->setCurrentIndex(-1);
  ligne->addWidget(LabelFormat);
  ligne->addWidget(CBFormat, 1);
  Pile->addLayout(ligne);
  Declenchement->SurActivation = [this](bool actif) {
    LabelFormat->setEnabled(actif);
    CBFormat->setEnabled(actif);
  };
  TerminerReglages();
}

void TFicheExportAutoSQL::ChargerParametresExportSQL(const TParametresExportAutoSQL& parametres) {
  parametres_ = parametres;
  // The folder and the file name are stored apart and joined only for the edit: "D:/Export/" and
  // "cours.sql" show as "D:/Export/cours.sql", which Valider splits again. With neither an
  // existing folder nor an open base, the file name stands alone.
  EditChemin1Etab->setText(AvecBarreQt(QString::fromStdString(DossierOuBaseOuverte(parametres.Repertoire))) +
                           QString::fromStdString(parametres.NomFichier));
  ChargerDeclenchement(*Declenchement, parametres);
  // Formats other than Oracle, FSSQL_Aucun included, show the MySQL row.
  CBFormat->setCurrentIndex(parametres.Format == FSSQL_Oracle ? 1 : 0);
}

void TFicheExportAutoSQL::Valider() {
  const QString texte = EditChemin1Etab->text();
  const QFileInfo fichier(texte);
  // QFileInfo::path() answers "." for a bare "cours.sql", which would pass for the current
  // directory. Without a "/" in the text, the folder is left empty instead.
  const std::string dossier = texte.contains('/') ? AvecBarreQt(fichier.path()).toStdString() : std::string();
  if (!TDirectory::Existe(dossier)) {
    // With the export off, a missing folder does not hold the user back: the window closes and
    // parametres_ keeps the settings it was loaded with.
    if (!Declenchement->Actif()) {
      accept();
      return;
    }
    SignalerDossierInexistant(EcrExportAutoSQLRepInexistant.Texte(), EcrExportAutoSQLTitreRepInexistant.Texte(),
                              texte.toStdString());
    return;
  }
  TParametresExportAutoSQL p;
  p.Repertoire = dossier;
  LireDeclenchement(*Declenchement, p);
  // Index -1, when no row is selected, gives FSSQL_Aucun.
  p.Format = CBFormat->currentIndex() == 0 ? FSSQL_MySQL : CBFormat->currentIndex() == 1 ? FSSQL_Oracle : FSSQL_Aucun;
  p.NomFichier = fichier.fileName().toStdString();
  ChargerParametresExportSQL(p);
  accept();
}

// ---- Commands --------------------------------------------------------------------------------------

void CommandeExportAutoVerdane(QWidget* parent) {
  // The template deals with the missing base, the display and the storing. The two lambdas supply
  // what is particular to this export: its part of the task settings and its service call, made
  // once the window has closed.
  CommandeReglagesEchange<TFicheExportationAutoVerdane>(
      parent, EcrExportationAutoVerdaneTitre.Texte(),
      [](TFicheExportationAutoVerdane& fiche, const TParametresParametresTaches& taches) {
        fiche.ChargerParametresExportVerdane(taches.ExportVerdane());
      },
      [](const TParametresExportAutoVerdane& p) {
        ServiceParametresTaches()->ModifierParametresExportationVerdane(p.Repertoire, p.Actif, p.Frequence, p.Heure,
                                                                         p.Intervalle, p.GestionGroupe);
      });
}

void CommandeExportAutoSQL(QWidget* parent) {
  CommandeReglagesEchange<TFicheExportAutoSQL>(
      parent, EcrExportAutoSQLTitre.Texte(),
      [](TFicheExportAutoSQL& fiche, const TParametresParametresTaches& taches) {
        fiche.ChargerParametresExportSQL(taches.ExportSQL());
      },
      [](const TParametresExportAutoSQL& p) {
        ServiceParametresTaches()->ModifierParametresExportAutoSQL(p.Repertoire, p.Actif, p.Frequence, p.Heure,
                                                                    p.Intervalle, p.Format, p.NomFichier);
      });
}

}  // namespace vt
