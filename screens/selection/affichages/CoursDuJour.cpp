/*
 * Asks for one date in a small modal dialog, then either extracts the courses of that day or
 * narrows the marked resources to those with a course on it. ExtraireDuJour runs the dialog, reads
 * its date only once it closes as accepted, and branches on the mode. Dates travel as day counts
 * held in doubles and become QDate only around the entry and its messages. The dialog keeps the
 * last date that passed its check, so a refused entry has something to return to. After an
 * extraction the day's week is added to the weeks shown, before the list is refreshed.
 */
#include "screens/selection/affichages/CoursDuJour.h"

#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/temps/Jours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/MarquesRessources.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Textes.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/Selecteurs.h"
#include "screens/selection/affichages/rules/CoursDuJour.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SaisieDate.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {

VT_TEXTE(EcrCrsJrExtraction, "Extraction...")
VT_TEXTE(EcrCrsJrExtraireCoursJours, "Extraire les cours du jour :")
VT_TEXTE(EcrCrsJrExtraireRessourcesJours, "Extraire les ressources du jour :")
VT_TEXTE(EcrCrsJrJourEstDimanche, "Ce jour n'est pas un jour ouvré.")
VT_TEXTE(EcrCrsJrDateHorsLimites, "La date doit être comprise dans l'année de la base")
inline const TChaineRessource CoursDuJour_SupConstAnnuler1{"SupConstAnnuler1", "Annuler"};
inline const TChaineRessource CoursDuJour_SupConstValider1{"SupConstValider1", "Valider"};

namespace {

// A day's extraction in a week not shown would leave the planner nothing to
// see: the week joins the weeks shown, as when ticked in the week bar.
void MontrerSemaineDuJour(double date) {
  // Both ports are optional: without either one the weeks shown stay as they are.
  const TPortsExtractionCours& p = PortsExtractionCours();
  if (!p.SemainesUtilisateur || !p.ChangerSemainesUtilisateur) return;
  const int32_t semaine = JourExtrait(date, TTempsVT::PremiereDate()).semaine;
  TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::DepuisEntier64(p.SemainesUtilisateur());
  // With weeks 3 and 4 shown, a day in week 7 leads to 3, 4 and 7, while a day in week 4 calls
  // nothing. A week outside 1 to 52 is ignored.
  if (semaine < 1 || semaine > 52 || semaines.Contient(semaine)) return;
  p.ChangerSemainesUtilisateur(semaines.Inclure(semaine).Semaines());
}

// Day 0 is 30 December 1899, so 2 is 1 January 1900. The cast drops any time of day: 2.75 gives
// the same date as 2.
QDate VersQDate(double d) { return QDate(1899, 12, 30).addDays(qint64(d)); }
double DepuisQDate(const QDate& d) { return double(QDate(1899, 12, 30).daysTo(d)); }

}  // namespace

// The proposed date counts as accepted from the start, without passing ControlerSaisie, so that a
// first refusal already has a date to fall back on.
TFicheCoursDuJour::TFicheCoursDuJour(TModeDuJour mode, double proposee, QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(EcrCrsJrExtraction), ServicesApplicationToolkit().GetSkinData(1)),
      acceptee_(proposee) {
  PreparerFicheDialogue(*this, "FicheCoursDuJour");
  auto* colonne = new QVBoxLayout(Client());
  colonne->setContentsMargins(8, 8, 8, 8);
  auto* label = Nomme(new QLabel(Q(mode == MJ_Cours ? EcrCrsJrExtraireCoursJours : EcrCrsJrExtraireRessourcesJours),
                                 Client()), "Label1");
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  colonne->addWidget(label);
  saisie_ = Nomme(new TQLbsSkinDateEdit(Client()), "SaisieDateDuJour");
  saisie_->setLocale(LocaleProgramme());
  saisie_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  saisie_->setCalendarPopup(true);
  saisie_->AffecterDateSansEvenement(VersQDate(proposee));
  colonne->addWidget(saisie_, 0, Qt::AlignHCenter);
  // Typing is free; the date is checked when the entry is left.
  connect(saisie_, &QDateEdit::editingFinished, this, [this] { ControlerSaisie(); });
  // LigneBoutonsSkinnes fills both pointers, so naming and connecting the buttons must come after
  // it.
  TQLbsSkinButton* annuler = nullptr;
  colonne->addStretch(1);
  colonne->addLayout(
      LigneBoutonsSkinnes(Client(), {{annuler, Q(CoursDuJour_SupConstAnnuler1)}, {valider_, Q(CoursDuJour_SupConstValider1)}}));
  annuler->setObjectName(QStringLiteral("BtnAnnule"));
  valider_->setObjectName(QStringLiteral("BtnValider"));
  connect(annuler, &QAbstractButton::clicked, this, &QDialog::reject);
  // The date is checked again here, and a refusal leaves the dialog open.
  connect(valider_, &QAbstractButton::clicked, this, [this] {
    if (ControlerSaisie()) accept();
  });
  SetClientSize(205, 124);
  // The centring uses width() and height(), so it has to follow SetClientSize.
  const QRect principale = RectangleFenetrePrincipale();
  if (!principale.isEmpty()) move(principale.center() - QPoint(width() / 2, height() / 2));
}

// Only a date without refusal replaces acceptee_; the two refusals show their message, then share
// the restoring of the entry below.
bool TFicheCoursDuJour::ControlerSaisie() {
  const double date = DepuisQDate(saisie_->date());
  switch (ControlerDateDuJour(date)) {
    case RD_Aucun: acceptee_ = date; return true;
    case RD_JourNonOuvre:
      AfficherBoiteDeDialogue(true, EcrCrsJrJourEstDimanche.Texte(), "", false, 0, 0, 0, nullptr, BD_OK, 0);
      break;
    case RD_HorsLimites: {
      const QLocale f = LocaleProgramme();
      const std::string limites = " (" + f.toString(VersQDate(TTempsVT::PremiereDate()), "dd/MM/yyyy").toStdString() +
                                  " - " + f.toString(VersQDate(TTempsVT::DerniereDate()), "dd/MM/yyyy").toStdString() +
                                  ").";
      AfficherBoiteDeDialogue(true, EcrCrsJrDateHorsLimites.Texte() + limites, "", false, 0, 0, 0, nullptr, BD_OK, 0);
      break;
    }
  }
  // The entry shows again the date that stands.
  saisie_->AffecterDateSansEvenement(VersQDate(acceptee_));
  return false;
}

bool ExtraireDuJour(TModeDuJour mode, QWidget* parent) {
  const double aujourdhui = DepuisQDate(QDate::currentDate());
  TFicheCoursDuJour fiche(mode, DateDuJourProposee(aujourdhui), parent);
  if (fiche.exec() != QDialog::Accepted) return false;
  const double date = fiche.DateAcceptee();
  if (mode == MJ_Cours) {
    ExtraireCoursDuJour(date);
    MontrerSemaineDuJour(date);
    if (PortsExtractionCours().ActualiserListeCours) PortsExtractionCours().ActualiserListeCours();
    return true;
  }
  // The resources of the current list's kind still shown keep their mark
  // when they have a course that day.
  IAffichageListe* liste = AffichageListeCourant();
  // True tells that the date was confirmed, even when no list with a kind is there to act on.
  if (!liste || !liste->GenreListe()) return true;
  const TypeGenreRessource genre = GenreRessourceDeListe(uint8_t(liste->GenreListe()));
  TCardinalDynArray toutes;
  TRessource::RessourcesDuGenre(genre, toutes);
  // Only resources already marked are candidates, so the day can narrow the marks but not widen
  // them: with 2 and 4 marked and a course for 4 and 5, only 4 is kept.
  std::vector<uint32_t> marquees;
  for (uint32_t r : toutes)
    if (RessourceMarquee(r)) marquees.push_back(r);
  CocherRessourcesDuTableau(genre, RessourcesDuJour(marquees, date));
  MontrerSemaineDuJour(date);
  liste->Actualiser(false);
  return true;
}

}  // namespace vt
