#pragma once
// The legend of the course sheet: a small floating window, above the other
// windows and shown without taking the focus, that explains the sheet's
// colours, pictures and signs. It reads no course data. The sheet's legend
// button shows it beside the sheet and hides it; its own close box releases
// that button.

#include <QRect>

#include "foundation/text/Textes.h"
#include "screens/courses/rules/MarquesDiagnostic.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QLabel;

namespace vt {

VT_TEXTE(EcrFicheCoursLegendeTitre, "Légende de la fiche cours")
VT_TEXTE(SupConstMatiere7, "Matière")
VT_TEXTE(EcrFicheCoursVoeuCours, "Vœu du cours")
VT_TEXTE(EcrFicheCoursIndispoCours, "Indisponibilité du cours")
VT_TEXTE(EcrFicheCoursJoursFeries, "Jours fériés")
VT_TEXTE(SupConstRessources10, "Ressources")
VT_TEXTE(EcrFicheCoursRessourceRouge, "Ressource")
VT_TEXTE(EcrFicheCoursRessourceRougeInfo, "en rouge : ressource occupée ou indisponible")
VT_TEXTE(EcrFicheCoursRessourceVerrouilleeRougeInfo, "occupée par un cours verrouillé")
VT_TEXTE(EcrFicheCoursRessourceProtegeeRougeInfo, "occupée par un cours protégé")
VT_TEXTE(EcrFicheCoursVoeuRessource, "Vœu de la ressource")
VT_TEXTE(EcrFicheCoursIndispoRessource, "Indisponibilité de la ressource")
VT_TEXTE(EcrFicheCoursIntercours, "Intercours")
VT_TEXTE(EcrFicheCoursIncompatibiliteSite, "Incompatibilité de site")
VT_TEXTE(EcrFicheCoursIncompatibiliteMatiere, "Incompatibilité de matière")
VT_TEXTE(EcrFicheCoursMHRessource, "Maximum horaire de la ressource")
VT_TEXTE(EcrFicheCoursMHMatiere, "Maximum horaire de la matière")
VT_TEXTE(EcrFicheCoursParJour, "par jour")
VT_TEXTE(EcrFicheCoursParSemaine, "par semaine")
VT_TEXTE(EcrFicheCoursLabelMaxEnseignant, "Maximum de l'enseignant")
VT_TEXTE(EcrFicheCoursLabelMaxJoursParSemaine, "jours/sem.")
VT_TEXTE(EcrFicheCoursLabelMaxJoursParAn, "jours/an")
VT_TEXTE(EcrFicheCoursLabelMaxDemiJourParSemaine, "demi-journées par semaine")
VT_TEXTE(EcrFicheCoursCapaciteSalleInsuffisanteInfo, "Capacité de la salle insuffisante")
VT_TEXTE(EcrFicheCoursLegendeGroupeSalle, "Salle appartenant à un groupe de salles")
VT_TEXTE(EcrFicheCoursEffectifLegende, "Effectifs")
VT_TEXTE(EcrParametrePreferencesGeneralesAffichageDetailsEffectifs,
         "Effectif calculé de la ressource / effectif des étudiants présents dans le cours")
VT_TEXTE(EcrParametrePreferencesGeneralesAffichageDetailsEffectifs2,
         "Effectif saisi de la ressource / effectif des étudiants présents dans le cours")
VT_TEXTE(EcrFicheCoursSiteLegende, "Sites")
VT_TEXTE(EcrFicheCoursSiteLegendeDetails, "La couleur de la ressource est celle de son site ; un site différent de celui du cours la fait apparaître")
VT_TEXTE(EcrFicheCoursSiteLegendeDetails2, "site imposé par une ressource du cours")

// Also a key of the establishment pages, which lie above this layer.
namespace legende {
VT_TEXTE(SupConstPause_déjeuner3, "Pause déjeuner")
}  // namespace legende

class TFicheLegende : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheLegende(QWidget* parent = nullptr);
  ~TFicheLegende() override;

  // Its label by published name, for the tests.
  QLabel* Libelle(const char* nom) const;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
};

// Places the legend beside the sheet's bounds (screen coordinates) within
// the monitor nearest to their top-left corner; unless forced, a legend
// that does not meet the sheet stays where it is.
void PositionnerFicheLegende(QWidget& fiche, const QRect& ancre, bool force);

// The legend of the course sheet: shown beside it (made on first use) and
// hidden; freed with the application.
void AfficherLegendeFicheCours(const QRect& fiche);
void MasquerLegendeFicheCours();
TFicheLegende* LegendeFicheCours();

}  // namespace vt
