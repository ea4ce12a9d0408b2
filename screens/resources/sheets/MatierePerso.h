#pragma once
// The personalised subjects display of the diplomas tab ("MATIEREPERSO"):
// beside the diploma list, every subject with the personalised subject the
// selected diplomas share for it ("XXX" when they differ). The planner
// personalises the selected subjects by picking the subject to show instead
// (the subject itself removes the personalisation), or removes their links
// with the deletion key. A box keeps only the subjects the diplomas' courses
// teach.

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
class TQLSkinCheckBox;
class TQLSkinPopupMenu;

VT_TEXTE(EcrAffLibelleMatiereUDuDiplome, "Uniquement les matières du diplôme")
VT_TEXTE(EcrAffLibelleMatiereAucuneSelection, "Sélectionnez un ou plusieurs diplômes")
VT_TEXTE(EcrAffMatierePersoDejaMatierePerso, "Cette matière est déjà une matière personnalisée de la sélection")
VT_TEXTE(EcrAffMatiereMenusPersonnalisation, "Personnaliser la matière...")
VT_TEXTE(EcrAffMatiereMenusDepersonnalisation, "Supprimer la personnalisation")
VT_TEXTE(EcrAffMatiereConfirmationSuppression, "Voulez-vous supprimer la personnalisation des matières sélectionnées ?")
VT_TEXTE(EcrAffLibelleLongMatiereTitreLibelle, "Matière personnalisée")

class TFicheAffichageMatierePerso : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  explicit TFicheAffichageMatierePerso(QWidget* parent = nullptr);
  ~TFicheAffichageMatierePerso() override;

  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille taille, const QRect& disponible, const QRect& zone) override;
  void Actualiser(int32_t code) override;

  const std::vector<TLigneMatierePerso>& Lignes() const noexcept { return lignes_; }
  // The resources behind the diploma list's retained rows; a row that leads
  // to no resource is left out.
  std::vector<uint32_t> Diplomes() const;
  // The subjects of the selected rows, in selection order.
  std::vector<uint32_t> MatieresSelectionnees() const;
  const TLigneMatierePerso* Ligne(int32_t aRow) const;
  TQLSkinListe* ListeMatierePerso() const { return liste_; }
  TQLSkinCheckBox* CheckBoxMatiereDuDiplome() const { return case_; }
  TQLSkinPanelTitre* Titre() const { return titre_; }
  QLabel* LabelMessageAucuneSelection() const { return message_; }
  // The text a personalised-subject cell shows.
  static QString TexteCellulePerso(int64_t perso);

  // The selected subjects shown as `perso` by every diploma (0: as themselves).
  void Personnaliser(uint32_t perso);
  // The picker, then Personnaliser; nothing unless a personalisation is possible.
  void ChoisirEtPersonnaliser();
  // The selected subjects' links of the diplomas removed once the planner said yes.
  void Depersonnaliser();
  static TFicheAffichageMatierePerso* Courante();

 private:
  TQLSkinPanelTitre* titre_ = nullptr;
  TQLSkinCheckBox* case_ = nullptr;
  QWidget* panel_ = nullptr;
  TQLSkinListe* liste_ = nullptr;
  QLabel* message_ = nullptr;
  TQLSkinPopupMenu* menu_ = nullptr;
  std::vector<TLigneMatierePerso> lignes_;
};

void InstallerMatierePerso();

}  // namespace vt
