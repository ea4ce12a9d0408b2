#include "screens/selection/affichages/CoursDuJour.h"

#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/temps/Jours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/MarquesRessources.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Textes.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/selection/affichages/rules/CoursDuJour.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SaisieDate.h"

namespace vt {

VT_TEXTE(EcrCrsJrExtraction, "Extraction...")
VT_TEXTE(EcrCrsJrExtraireCoursJours, "Extraire les cours du jour :")
VT_TEXTE(EcrCrsJrExtraireRessourcesJours, "Extraire les ressources du jour :")
VT_TEXTE(EcrCrsJrJourEstDimanche, "Ce jour n'est pas un jour ouvré.")
VT_TEXTE(EcrCrsJrDateHorsLimites, "La date doit être comprise dans l'année de la base")
inline const TChaineRessource CoursDuJour_SupConstAnnuler1{"SupConstAnnuler1", "Annuler"};
inline const TChaineRessource CoursDuJour_SupConstValider1{"SupConstValider1", "Valider"};

namespace {

QDate VersQDate(double d) { return QDate(1899, 12, 30).addDays(qint64(d)); }
double DepuisQDate(const QDate& d) { return double(QDate(1899, 12, 30).daysTo(d)); }

}  // namespace

TFicheCoursDuJour::TFicheCoursDuJour(TModeDuJour mode, double proposee, QWidget* parent)
    : QDialog(parent), acceptee_(proposee) {
  setObjectName(QStringLiteral("FicheCoursDuJour"));
  setWindowTitle(Q(EcrCrsJrExtraction));
  auto* label = new QLabel(Q(mode == MJ_Cours ? EcrCrsJrExtraireCoursJours : EcrCrsJrExtraireRessourcesJours), this);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  saisie_ = new QDateEdit(VersQDate(proposee), this);
  saisie_->setObjectName(QStringLiteral("SaisieDateDuJour"));
  saisie_->setLocale(LocaleProgramme());
  saisie_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  saisie_->setCalendarPopup(true);
  // Typing is free; the date is checked when the entry is left.
  connect(saisie_, &QDateEdit::editingFinished, this, [this] { ControlerSaisie(); });
  auto* annuler = new QPushButton(Q(CoursDuJour_SupConstAnnuler1), this);
  valider_ = new QPushButton(Q(CoursDuJour_SupConstValider1), this);
  valider_->setObjectName(QStringLiteral("BtnValider"));
  valider_->setDefault(true);
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
  connect(valider_, &QPushButton::clicked, this, [this] {
    if (ControlerSaisie()) accept();
  });
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(label);
  principal->addWidget(saisie_);
  auto* boutons = new QHBoxLayout;
  boutons->addWidget(annuler);
  boutons->addWidget(valider_);
  principal->addLayout(boutons);
}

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
  QSignalBlocker bloque(saisie_);
  saisie_->setDate(VersQDate(acceptee_));
  return false;
}

bool ExtraireDuJour(TModeDuJour mode, QWidget* parent) {
  const double aujourdhui = DepuisQDate(QDate::currentDate());
  TFicheCoursDuJour fiche(mode, DateDuJourProposee(aujourdhui), parent);
  if (fiche.exec() != QDialog::Accepted) return false;
  const double date = fiche.DateAcceptee();
  if (mode == MJ_Cours) {
    ExtraireCoursDuJour(date);
    if (PortsExtractionCours().ActualiserListeCours) PortsExtractionCours().ActualiserListeCours();
    return true;
  }
  // The resources of the current list's kind still shown keep their mark
  // when they have a course that day.
  IAffichageListe* liste = AffichageListeCourant();
  if (!liste || !liste->GenreListe()) return true;
  const TypeGenreRessource genre = GenreRessourceDeListe(uint8_t(liste->GenreListe()));
  TCardinalDynArray toutes;
  TRessource::RessourcesDuGenre(genre, toutes);
  std::vector<uint32_t> marquees;
  for (uint32_t r : toutes)
    if (RessourceMarquee(r)) marquees.push_back(r);
  CocherRessourcesDuTableau(genre, RessourcesDuJour(marquees, date));
  liste->Actualiser(false);
  return true;
}

}  // namespace vt
