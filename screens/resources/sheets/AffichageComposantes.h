#pragma once
// The components display of the groups tab ("COMPOSANTE"): beside the group
// list, the diplomas, TD groups and options of the one group selected, with
// their headcounts. The creation line opens the choice of diplomas and parts
// to add; rows dragged out leave the group. Anything but one group selected
// shows a message instead of the list.

#include <QWidget>
#include <cstdint>
#include <vector>

#include "foundation/text/Textes.h"
#include "ui/lists/tabs/CompositionAffichage.h"

class QLabel;

namespace vt {

class TQLSkinListe;
class TQLSkinPanelTitre;

inline const TChaineRessource Composantes_FicheGroupe{"EcrAffComposanteFicheGroupe", "Composantes du regroupement"};
inline const TChaineRessource Composantes_AucuneSelection{"EcrAffComposanteAucuneSelection",
                                                          "Sélectionnez un regroupement"};
inline const TChaineRessource Composantes_Ajouter{"SupAffRessourceAjouter", "Ajouter"};
inline const TChaineRessource Composantes_CliquezAjouter{"EcrAffComposanteAjouter",
                                                         "Cliquez ici pour ajouter des composantes"};
inline const TChaineRessource Composantes_ComposantesDe{"EcrAffComposanteComposantesDe", "composantes"};
inline const TChaineRessource Composantes_Composantes{"SupConstComposantes1", "Composantes"};
inline const TChaineRessource Composantes_Nom{"SupConstNom", "Nom"};
inline const TChaineRessource Composantes_Eff{"SupConstEff.2", "Eff."};

class TFicheAffichageComposantes : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  explicit TFicheAffichageComposantes(QWidget* parent = nullptr);
  ~TFicheAffichageComposantes() override;

  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille taille, const QRect& disponible, const QRect& zone) override;
  void Actualiser(int32_t code) override;

  // The group shown (0 none) and its components in the resources' order.
  uint32_t Groupe() const noexcept { return groupe_; }
  const std::vector<uint32_t>& Composantes() const noexcept { return composantes_; }
  TQLSkinListe* ListeComposantes() const { return liste_; }
  TQLSkinPanelTitre* Titre() const { return titre_; }
  QLabel* LabelMessageAucuneSelection() const { return message_; }

  // The chosen diplomas, TD groups and options join the group (each refusal
  // explained), then the lists follow.
  void AjouterComposantes(const std::vector<uint32_t>& choisies);
  // The selected rows leave the group, once the planner said yes.
  void RetirerSelection();
  // The choice window over the list, then AjouterComposantes.
  void ChoisirComposantes();
  // The sheet being shown (the list's cell routines are plain functions).
  static TFicheAffichageComposantes* Courante();

 private:
  bool Remplir(const std::vector<uint32_t>& ressources);
  void ApresChangement();
  TQLSkinPanelTitre* titre_ = nullptr;
  TQLSkinListe* liste_ = nullptr;
  QLabel* message_ = nullptr;
  uint32_t groupe_ = 0;
  std::vector<uint32_t> composantes_;
};

}  // namespace vt
