#pragma once
// The incompatibilities display of the subjects tab ("CONTRAINTES"): beside
// the subject list, one row per incompatibility of each selected subject
// (with a subject that must not be taught the same day), grouped by selected
// subject in label order. The creation line picks subjects made
// incompatible with every selected one; the deletion key removes a row's
// incompatibility once the planner said yes. A subject incompatible with
// itself is struck out while it has a daily maximum, which then rules.

#include <QWidget>
#include <cstdint>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/resources/rules/ReglesMatieres.h"
#include "ui/lists/tabs/CompositionAffichage.h"

class QLabel;

namespace vt {

class TQLSkinListe;
class TQLSkinPanelTitre;

VT_TEXTE(EcrAffContraintesMatiereIncompatiblesMemeJournee, "Matières incompatibles dans la même journée")
VT_TEXTE(EcrAffContraintesMatiereAucuneSelection, "Sélectionnez une ou plusieurs matières")
VT_TEXTE(EcrAffContraintesMatiereAjouter, "Cliquez ici pour ajouter des matières incompatibles")
VT_TEXTE(EcrAffContraintesMatiereContrainteIgnoree,
         "Contrainte ignorée : la matière a un maximum d'heures par jour")
VT_TEXTE(EcrAffContraintesMatieresIncompatibles, "matières incompatibles")
VT_TEXTE(EcrAffContraintesMatieresDansLaMemeJournee, "dans la même journée")
VT_TEXTE(EcrImportMatieresP, "matières")
VT_TEXTE(SupAffContraintesMatiereSuppressionLaContrainte, "la contrainte ?")
VT_TEXTE(SupAffContraintesMatiereSuppressionDesContraintes, "l'incompatibilité entre ces matières ?")
inline const TChaineRessource ContraintesMat_SelectionTitre{"SupConstMatière_sélection4", "Matière sélectionnée"};
inline const TChaineRessource ContraintesMat_IncompatibleTitre{"SupConstMatière_incompatible3",
                                                               "Matière incompatible"};
inline const TChaineRessource ContraintesMat_VoulezVous{"SupConstVoulez-vous_supprimer3", "Voulez-vous supprimer"};

// The service's creation and removal of an incompatibility; false on a
// refusal or a failure.
bool CreerIncompatibiliteMatieres(uint32_t premiere, uint32_t seconde);
bool RendreMatieresCompatibles(uint32_t premiere, uint32_t seconde);
// The question asked before a removal: of one subject with itself, or of two.
std::string QuestionSuppressionContrainte(uint32_t premiere, uint32_t seconde);

class TFicheAffichageContraintesMatiere : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  explicit TFicheAffichageContraintesMatiere(QWidget* parent = nullptr);
  ~TFicheAffichageContraintesMatiere() override;

  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille taille, const QRect& disponible, const QRect& zone) override;
  void Actualiser(int32_t code) override;

  const std::vector<TLigneContrainteMatiere>& Lignes() const noexcept { return lignes_; }
  TQLSkinListe* ListeContraintesMatiere() const { return liste_; }
  TQLSkinPanelTitre* Titre() const { return titre_; }
  QLabel* LabelMessageAucuneSelection() const { return message_; }
  // The row of list row `aRow` (title and creation rows first); null past them.
  const TLigneContrainteMatiere* Ligne(int32_t aRow) const;
  // The title: the one subject retained, or their count, then the words.
  QString TexteTitre() const;

  // Each chosen subject made incompatible with each retained subject.
  void AjouterIncompatibilites(const std::vector<uint32_t>& choisies);
  // The picker over the list, then AjouterIncompatibilites.
  void ChoisirMatieres();
  // The first selected row's incompatibility removed once the planner said yes.
  void SupprimerSelection();
  static TFicheAffichageContraintesMatiere* Courante();

 private:
  TQLSkinPanelTitre* titre_ = nullptr;
  TQLSkinListe* liste_ = nullptr;
  QLabel* message_ = nullptr;
  std::vector<TLigneContrainteMatiere> lignes_;
};

void InstallerContraintesMatiere();

}  // namespace vt
